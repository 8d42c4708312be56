// A lesson on the page: a file of curves (the window's lesson format, read by
// the core as the window reads it) opened by the file picker or dropped on
// the page, or the address's lesson= with several curves. The bar under the
// lines shows "curve 3 of 8" with the line's comment between Previous and
// Next; Page Down and Page Up step too, but in an entry or on the speed bar,
// which keep those keys. Each step puts the curve's texts in the entries and
// presses GO, from the start, as the window does.
"use strict";

// `say(text)` puts a line into the page's notice.
window.ZirkotaLesson = function (say) {
  const bar = document.getElementById("LessonBar");
  const position = document.getElementById("LessonPosition");
  const previous = document.getElementById("LessonPrevious");
  const next = document.getElementById("LessonNext");
  const picker = document.getElementById("LessonFile");
  // The entries by their options' names, "v" to "l2", as the address has them.
  const entries = {};
  for (const edit of document.querySelectorAll("#Form1 input[data-option]")) entries[edit.dataset.option] = edit;
  let core = null;
  let curves = [];
  let index = 0;

  function showPosition() {
    const where = pageText("LessonPosition", index + 1, curves.length);
    const comment = curves[index].comment;
    position.textContent = comment ? pageText("LessonPositionWithComment", where, comment) : where;
    previous.disabled = index === 0;
    next.disabled = index + 1 === curves.length;
    bar.hidden = false;
  }

  // The curve's texts in the entries, after STOP and REFRESH where they can
  // be pressed; then GO, where `go`.
  function showCurve(go) {
    const click = (name) => {
      const button = document.getElementById(ZirkotaForm.buttons[name]);
      if (!button.disabled) button.click();
    };
    click("stop");
    click("refresh");
    for (const [key, edit] of Object.entries(entries)) edit.value = curves[index][key];
    showPosition();
    if (go) click("go");
  }

  function move(direction) {
    const to = index + direction;
    if (!curves.length || to < 0 || to >= curves.length) return false;
    index = to;
    showCurve(true);
    return true;
  }

  // Takes `read` ({curves, problems}, as the core reads a file) and shows
  // its first curve; a file without a curve is said in the notice.
  function take(read, name, go) {
    if (read.problems && read.problems.length) say(read.problems.join(" "));
    if (!read.curves.length) {
      say(pageText("LessonNoCurve", name));
      return false;
    }
    curves = read.curves;
    index = 0;
    showCurve(go);
    return true;
  }

  function readFile(file) {
    file.text().then((text) => {
      const size = core.lengthBytesUTF8(text) + 1;
      const buffer = core._malloc(size);
      core.stringToUTF8(text, buffer, size);
      const name = core.lengthBytesUTF8(file.name) + 1;
      const nameBuffer = core._malloc(name);
      core.stringToUTF8(file.name, nameBuffer, name);
      const read = JSON.parse(core.UTF8ToString(core._zirkota_read_lesson(buffer, nameBuffer)));
      core._free(buffer);
      core._free(nameBuffer);
      take(read, file.name, true);
    }, () => say(pageText("LessonCannotRead", file.name, "")));
  }

  previous.addEventListener("click", () => move(-1));
  next.addEventListener("click", () => move(1));
  document.getElementById("LessonOpen").addEventListener("click", () => picker.click());
  picker.addEventListener("change", () => {
    if (core && picker.files.length) readFile(picker.files[0]);
    picker.value = "";
  });
  // A file dragged over the page is taken anywhere but in an entry.
  const filesIn = (event) => event.dataTransfer && Array.from(event.dataTransfer.types || []).includes("Files");
  document.addEventListener("dragover", (event) => {
    if (!filesIn(event) || !core) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (event) => {
    if (!filesIn(event) || !core) return;
    event.preventDefault();
    if (event.dataTransfer.files.length) readFile(event.dataTransfer.files[0]);
  });
  document.addEventListener("keydown", (event) => {
    if (event.key !== "PageDown" && event.key !== "PageUp") return;
    if (!curves.length || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
    if (event.target.closest && event.target.closest("input, [role='slider'], dialog[open]")) return;
    event.preventDefault();
    move(event.key === "PageDown" ? 1 : -1);
  });

  return {
    // Once the core is there: the address's lesson, `go` whether it presses GO.
    start(started, addressCurves, go) {
      core = started;
      if (addressCurves && addressCurves.length) take({ curves: addressCurves, problems: [] }, "", go);
    },
  };
};
