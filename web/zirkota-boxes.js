// The message boxes the core asks for: shown one after the other, each
// modal, centred on the form as the window's boxes are, never over an entry.
"use strict";

// `form` is the page's form, whose entries a box must leave in sight.
window.ZirkotaBoxes = function (form) {
  const box = document.getElementById("MessageBox");
  const boxTitle = document.getElementById("MessageTitle");
  const boxText = document.getElementById("MessageText");
  const boxOk = document.getElementById("MessageOk");
  const pending = [];

  function showNext() {
    if (box.open || pending.length === 0) return;
    const next = pending.shift();
    box.className = next.error ? "error" : "warning";
    boxTitle.textContent = next.title;
    boxText.textContent = next.text;
    box.showModal();
    place();
    boxOk.focus();
  }
  boxOk.addEventListener("click", () => box.close());
  box.addEventListener("close", showNext);

  // In the touch layout the form is taller than the view: then over the
  // picture, or at the top of the view.
  function place() {
    box.style.margin = "0";
    const width = box.offsetWidth, height = box.offsetHeight;
    const view = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    const visible = (r) => ({
      left: Math.max(r.left, view.left), top: Math.max(r.top, view.top),
      right: Math.min(r.right, view.right), bottom: Math.min(r.bottom, view.bottom),
    });
    const centredOn = (r) => ({
      left: Math.round((r.left + r.right - width) / 2), top: Math.round((r.top + r.bottom - height) / 2),
    });
    const entries = Array.from(form.querySelectorAll(".edit")).map((edit) => edit.getBoundingClientRect());
    const clear = (at) => entries.every((r) => at.left >= r.right || at.left + width <= r.left ||
                                               at.top >= r.bottom || at.top + height <= r.top);
    const places = [centredOn(visible(form.getBoundingClientRect())),
                    centredOn(visible(document.getElementById(ZirkotaForm.frame).getBoundingClientRect())),
                    { left: Math.round((innerWidth - width) / 2), top: 0 }];
    const at = places.find(clear) || places[0];
    box.style.left = Math.max(0, Math.min(at.left, innerWidth - width)) + "px";
    box.style.top = Math.max(0, Math.min(at.top, innerHeight - height)) + "px";
  }

  return {
    // Queued; shown once the handler that asked for it has ended.
    push: (error, title, text) => pending.push({ error, title, text }),
    showNext,
    isOpen: () => box.open,
  };
};
