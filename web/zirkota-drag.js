// Exploring by dragging: the tracer and the planet centre on the picture are
// handles that a mouse, a finger or the keyboard moves; the core sets l2 or
// l1 from the handle's new place exactly as the window's drag does, and the
// page shows what the scene then holds (the entries' texts, the displays, the
// picture). Undo and redo step through the changes of the entries, and the
// address follows the curve on the screen.
"use strict";

// `form` is the page's form, `picture` the picture (zirkota-picture.js),
// `handlers` the form's handlers (zirkota-handlers.js), `boxes` the message
// boxes, `address` the page's address (zirkota-address.js) and
// `shownOptions()` the list of constructions shown, as the address names it.
window.ZirkotaDrag = function (form, picture, handlers, boxes, address, shownOptions) {
  const handles = Array.from(form.querySelectorAll(".drag-handle"));
  const entries = ZirkotaForm.entries.map((id) => document.getElementById(id));
  const undoButton = document.getElementById(ZirkotaForm.history.undo);
  const redoButton = document.getElementById(ZirkotaForm.history.redo);
  const spoken = document.getElementById("DragText");
  let core = null;

  // --- What the scene holds, shown on the page. ---

  function coreText(pointer) {
    return core.UTF8ToString(pointer);
  }
  // The entries as the scene holds them, after a drag, a nudge, undo or redo.
  function showEntries() {
    entries.forEach((edit, field) => {
      const text = coreText(core._zirkota_entry_text(field));
      if (edit.value !== text) edit.value = text;
    });
  }
  // The typed texts go to the scene before it changes one of them, as the
  // window's typing reaches it at once.
  function takeEntries() {
    entries.forEach((edit, field) => {
      const size = core.lengthBytesUTF8(edit.value) + 1;
      const text = core._malloc(size);
      core.stringToUTF8(edit.value, text, size);
      core._zirkota_set_entry_text(field, text);
      core._free(text);
    });
  }

  // Each handle, named by the entry it sets, lies over its point of the frame on the screen, hidden
  // while there is none; its value is the entry it sets.
  function placeHandles() {
    if (!core) return;
    const origin = form.getBoundingClientRect();
    for (const handle of handles) {
      const field = Number(handle.dataset.field);
      const x = core._zirkota_handle_x(field), y = core._zirkota_handle_y(field);
      const shown = x !== kNoPlace && !boxes.isOpen();
      if (handle.hidden === shown) handle.hidden = !shown;
      if (!shown) continue;
      // The point drawn at pixel (x, y) covers the square to (x + 1, y + 1).
      const at = picture.toClient(x + 0.5, y + 0.5);
      handle.style.left = at.x - origin.left - form.clientLeft + "px";
      handle.style.top = at.y - origin.top - form.clientTop + "px";
    }
  }
  const kNoPlace = -2147483648;

  function showHistory() {
    undoButton.disabled = !core || core._zirkota_can_undo() === 0;
    redoButton.disabled = !core || core._zirkota_can_redo() === 0;
  }

  // After a change of the entries: their texts, the handles, the buttons,
  // the announcement and the address of the curve now on the screen.
  function afterChange(field) {
    showEntries();
    placeHandles();
    showHistory();
    announce(field >= 0 ? () => valueText(field) : null);
  }

  // --- The value in words for a screen reader: at most once a second while
  // it changes, and the last one always. `saying` gives the text of the
  // value that changed last. ---
  const announceInterval = 1000;
  let announceTimer = 0;
  let announcedAt = -Infinity;
  let saying = null;
  let sayingOn = null; // the control whose value it is, when not a handle
  function valueText(field) {
    const handle = handles.find((h) => Number(h.dataset.field) === field);
    return handle.dataset.valueName + " = " + entries[field].value + " " + pageText("LengthUnit");
  }
  function sayValue(handle) {
    const field = Number(handle.dataset.field);
    handle.setAttribute("aria-valuenow", Number(entries[field].value) || 0);
    handle.setAttribute("aria-valuetext", valueText(field));
  }
  function sayNow() {
    announceTimer = 0;
    announcedAt = performance.now();
    for (const handle of handles) sayValue(handle);
    if (saying) spoken.textContent = saying();
    if (saying && sayingOn) sayingOn.setAttribute("aria-valuetext", spoken.textContent);
  }
  function announce(text, control = null) {
    if (text) {
      saying = text;
      sayingOn = control;
    }
    if (announceTimer !== 0) return;
    const wait = announcedAt + announceInterval - performance.now();
    if (wait <= 0) sayNow();
    else announceTimer = setTimeout(sayNow, wait);
  }

  // The address names the curve on the screen, replaced in the history, never
  // added to it: Back leaves the page as it would have before.
  function followAddress() {
    history.replaceState(history.state, "", address.curveAddress(shownOptions()));
  }

  // --- Dragging with a mouse or one finger. Pointer events that come faster
  // than the display's frames are coalesced: the last place wins and is
  // drawn at the next frame. ---
  let drag = null; // { handle: the field, pointerId }
  let pending = null; // the last place not yet drawn, in picture pixels
  let pendingSince = 0; // the time of the oldest pointer move it stands for
  let frameRequested = false;

  // For measurements (bench/web/measure_page_drag.py): each drag step's
  // milliseconds from the pointer's place to the picture painted and the
  // page's texts shown (`work`), and from the oldest move it took to then
  // (`since`, the wait for the display's frame included), and the pointer
  // moves that came.
  const stepTimes = [];
  let moves = 0;
  window.zirkotaDragSteps = () => {
    const taken = { steps: stepTimes.splice(0), moves };
    moves = 0;
    return taken;
  };
  function dragTo(place, since) {
    const started = performance.now();
    handlers.handle(() => core._zirkota_drag_to(Math.floor(place.x), Math.floor(place.y)));
    afterChange(drag.handle);
    const ended = performance.now();
    stepTimes.push({ work: ended - started, since: ended - since });
  }
  function drawPending() {
    frameRequested = false;
    if (!drag || !pending) return;
    const place = pending;
    pending = null;
    dragTo(place, pendingSince);
  }
  function endDrag(event) {
    if (!drag || event.pointerId !== drag.pointerId) return;
    if (pending) drawPending(); // the last place, before the drag ends
    const field = drag.handle;
    drag = null;
    handlers.handle(() => core._zirkota_end_drag());
    afterChange(field);
    followAddress();
  }

  for (const handle of handles) {
    const field = Number(handle.dataset.field);
    handle.addEventListener("pointerdown", (event) => {
      if (!core || drag || boxes.isOpen() || (event.pointerType === "mouse" && event.button !== 0)) return;
      event.preventDefault();
      handle.focus({ preventScroll: true, focusVisible: false }); // no ring for a pointer
      takeEntries();
      let began = 0;
      handlers.handle(() => (began = core._zirkota_begin_drag(field)));
      if (!began) return;
      handle.setPointerCapture(event.pointerId);
      drag = { handle: field, pointerId: event.pointerId };
    });
    handle.addEventListener("pointermove", (event) => {
      if (!drag || event.pointerId !== drag.pointerId) return;
      ++moves;
      if (!pending) pendingSince = event.timeStamp;
      pending = picture.toPicture(event.clientX, event.clientY);
      if (!frameRequested) {
        frameRequested = true;
        requestAnimationFrame(drawPending);
      }
    });
    handle.addEventListener("pointerup", endDrag);
    handle.addEventListener("pointercancel", endDrag);
    handle.addEventListener("lostpointercapture", endDrag);

    // The arrows nudge the value by one step of the drawing, Shift by ten.
    handle.addEventListener("keydown", (event) => {
      const direction = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[event.key];
      if (!core || direction === undefined || event.altKey || event.ctrlKey || event.metaKey || boxes.isOpen()) return;
      event.preventDefault();
      takeEntries();
      handlers.handle(() => core._zirkota_nudge(field, direction * (event.shiftKey ? 10 : 1)));
      afterChange(field);
      followAddress();
    });
  }

  // --- Undo and redo: the keys where no entry has the focus (there they
  // undo the typing), and the two buttons. ---
  function undo(forward) {
    if (!core || boxes.isOpen()) return;
    takeEntries();
    handlers.handle(() => (forward ? core._zirkota_redo() : core._zirkota_undo()));
    afterChange(-1);
    followAddress();
  }
  undoButton.addEventListener("click", () => undo(false));
  redoButton.addEventListener("click", () => undo(true));
  document.addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.target.classList?.contains("edit")) return;
    const key = event.key.toLowerCase();
    if (key !== "z" && key !== "y") return;
    event.preventDefault();
    undo(key === "y" || event.shiftKey);
  });

  new ResizeObserver(placeHandles).observe(form);

  return {
    takeEntries,
    followAddress,
    // After `control` changed the entries: what the scene holds, its value
    // said by `text()` at most once a second, and the address unless
    // `sweeping` (a sweep's address follows when it ends).
    explored(text, control, sweeping = false) {
      afterChange(-1);
      announce(text, control);
      if (!sweeping) followAddress();
    },
    // After every handler: the handles follow the frame on the screen, and
    // an accepted GO is a step to undo.
    afterHandler() {
      placeHandles();
      showHistory();
    },
    start(module) {
      core = module;
      for (const handle of handles) sayValue(handle);
      placeHandles();
      showHistory();
    },
  };
};
