// The explore strip under the picture, shown on demand from the picture
// menu and remembered: the ratio control steps v/w through the fractions
// whose denominators go up to the strip's entry, below and above in their
// order, by its buttons, the arrows (Shift: five steps), the mouse wheel and
// a sideways drag. The core takes each step as the window's strip does, so
// that GO never sees a ratio it would refuse.
"use strict";

// `handlers` runs the core's handlers, `drag` shows what an explored change
// did (zirkota-drag.js).
window.ZirkotaExplore = function (handlers, drag) {
  const strip = document.getElementById("ExploreStrip");
  const control = document.getElementById("RatioControl");
  const denominators = document.getElementById("RatioDenominators");
  const v = document.getElementById(ZirkotaForm.entries[0]);
  const w = document.getElementById(ZirkotaForm.entries[1]);
  const shownKey = "zirkota.exploreStrip";
  const dragStep = 16; // CSS px of a sideways drag for one step
  let core = null;
  let pendingSteps = 0; // wheel turns and drag moves not yet taken
  let frameRequested = false;

  function largestDenominator() {
    const n = Math.floor(Number(denominators.value));
    return Number.isFinite(n) ? Math.min(Number(denominators.max), Math.max(Number(denominators.min), n)) : 12;
  }
  function valueText() {
    const turns = core ? core._zirkota_closing_turns() : 0;
    if (turns === 0) return "";
    return pageText("RatioValue", v.value, w.value, turns);
  }
  function describe() {
    const text = valueText();
    control.textContent = text;
    control.setAttribute("aria-valuenow", Number(v.value) / Number(w.value) || 0);
  }
  window.addEventListener("zirkota-language", () => {
    if (!strip.hidden) describe();
  });
  // `steps` steps down (negative) or up, with those still waiting for a
  // frame, one change to undo.
  function step(steps) {
    if (!core) return;
    drag.takeEntries();
    steps += pendingSteps;
    pendingSteps = 0;
    handlers.handle(() => {
      core._zirkota_begin_gesture();
      for (let k = 0; k < Math.abs(steps); ++k) if (!core._zirkota_step_ratio(Math.sign(steps), largestDenominator())) break;
      core._zirkota_end_gesture();
    });
    drag.explored(valueText, control);
    describe();
  }

  function show(on, remember) {
    strip.hidden = !on;
    describe();
    if (!remember) return;
    try {
      localStorage.setItem(shownKey, on ? "1" : "0");
    } catch (unavailable) {
      // Kept for this visit only.
    }
  }

  document.getElementById("RatioDown").addEventListener("click", () => step(-1));
  document.getElementById("RatioUp").addEventListener("click", () => step(1));
  control.addEventListener("keydown", (event) => {
    const direction = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[event.key];
    if (direction === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    step(direction * (event.shiftKey ? 5 : 1));
  });
  // Wheel turns and drag moves that come faster than the display's frames
  // are summed and taken once a frame.
  function later(steps) {
    pendingSteps += steps;
    if (frameRequested) return;
    frameRequested = true;
    requestAnimationFrame(() => {
      frameRequested = false;
      if (pendingSteps !== 0) step(0);
    });
  }
  control.addEventListener("wheel", (event) => {
    if (event.deltaY === 0) return;
    event.preventDefault();
    later(event.deltaY < 0 ? 1 : -1);
  }, { passive: false });
  let grab = null; // { pointerId, x }: where the last whole step was taken
  control.addEventListener("pointerdown", (event) => {
    if (!core || grab || (event.pointerType === "mouse" && event.button !== 0)) return;
    event.preventDefault();
    control.focus({ preventScroll: true, focusVisible: false });
    control.setPointerCapture(event.pointerId);
    grab = { pointerId: event.pointerId, x: event.clientX };
    core._zirkota_begin_gesture(); // the whole sweep is one change to undo
  });
  control.addEventListener("pointermove", (event) => {
    if (!grab || event.pointerId !== grab.pointerId) return;
    const steps = Math.trunc((event.clientX - grab.x) / dragStep);
    if (steps === 0) return;
    grab.x += steps * dragStep;
    later(steps);
  });
  const letGo = (event) => {
    if (!grab || event.pointerId !== grab.pointerId) return;
    grab = null;
    if (pendingSteps !== 0) step(0); // the last steps, before the sweep ends
    core._zirkota_end_gesture();
    drag.explored(valueText, control);
  };
  control.addEventListener("pointerup", letGo);
  control.addEventListener("pointercancel", letGo);

  return {
    toggle: () => show(strip.hidden, true),
    // The largest w the strip steps through, for the family map's clicks.
    largestDenominator,
    // After every handler: the ratio of the curve on the screen.
    afterHandler() {
      if (!strip.hidden) describe();
    },
    start(module) {
      core = module;
      let stored = null;
      try {
        stored = localStorage.getItem(shownKey);
      } catch (unavailable) {
        // No storage: the strip starts hidden.
      }
      show(stored === "1", false);
    control.setAttribute("aria-valuetext", valueText());
    },
  };
};
