// The texts of the run: the lines under the picture (GO's line and the
// readouts), and for a screen reader the picture in words and the displays.
"use strict";

window.ZirkotaLines = function () {
  // The readouts follow every tick for the eye; the live region that a
  // screen reader announces takes them at most once a second, and the last
  // ones always (after STOP it ends with the frame on the screen).
  const goLine = document.getElementById("GoStatus");
  const readouts = document.getElementById("Readouts");
  const readoutsLive = document.getElementById("ReadoutsLive");
  const liveInterval = 1000;
  let liveTimer = 0;
  let liveAt = -Infinity;
  function coreText(core, pointer) {
    let end = pointer;
    while (core.HEAPU8[end] !== 0) ++end;
    return new TextDecoder().decode(core.HEAPU8.subarray(pointer, end));
  }
  function announceReadouts() {
    liveTimer = 0;
    liveAt = performance.now();
    if (readoutsLive.textContent !== readouts.textContent) readoutsLive.textContent = readouts.textContent;
  }
  function show(core) {
    const go = coreText(core, core._zirkota_go_line());
    if (goLine.textContent !== go) goLine.textContent = go;
    const shown = coreText(core, core._zirkota_readout_line());
    if (readouts.textContent === shown) return;
    readouts.textContent = shown;
    if (liveTimer !== 0) return;
    const wait = liveAt + liveInterval - performance.now();
    if (wait <= 0) announceReadouts();
    else liveTimer = setTimeout(announceReadouts, wait);
  }

  // The picture's text follows the run at most once a second; each look
  // comes a second after the last one ran, however late that was.
  const pictureText = document.getElementById("PictureText");
  function describePicture(core) {
    const text = core.UTF8ToString(core._zirkota_picture_text());
    if (pictureText.textContent !== text) pictureText.textContent = text;
    setTimeout(() => describePicture(core), 1000);
  }

  // The ratio displays are said once GO has shown them ("i = 3.0000,
  // lambda = 4.0000"), once for all the displays a handler sets.
  const displaysText = document.getElementById("DisplaysText");
  const displays = ZirkotaForm.displays.map(({ id, name }) => ({ name, edit: document.getElementById(id) }));
  let displaysPending = false;
  function sayDisplays() {
    if (displaysPending) return;
    displaysPending = true;
    queueMicrotask(() => {
      displaysPending = false;
      displaysText.textContent = displays.map(({ name, edit }) => pageText("PageDisplay", name, edit.value)).join(pageText("PageDisplaysJoin"));
    });
  }

  return { show, describePicture, sayDisplays };
};
