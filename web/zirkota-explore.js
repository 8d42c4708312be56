// The explore strip under the picture, shown on demand from the picture
// menu and remembered: a slider for l1 and one for l2 in whole units (the
// arrows a unit, Shift with them or Page Up and Page Down a larger step, a
// sweep one change to undo), and the ratio control that steps v/w through the fractions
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
    followEntries();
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

  // --- The length sliders. A sweep's values come faster than frames: the
  // last one is taken at the next frame, and the sweep is one change. ---
  const sliders = Array.from(strip.querySelectorAll(".explore-length input"));
  const entryOf = (slider) => document.getElementById(ZirkotaForm.entries[Number(slider.dataset.field)]);
  const lengthText = (slider) => () =>
    slider.dataset.valueName + " = " + entryOf(slider).value + " " + pageText("LengthUnit");
  let sweep = null; // { slider, pointerId } while a pointer moves one
  let pendingLength = null; // the slider whose value waits for a frame
  // The scene's texts, which a handler may have changed before the page's
  // entries show them.
  function followEntries() {
    if (!core) return;
    for (const slider of sliders) {
      if (sweep && sweep.slider === slider) continue;
      const text = core.UTF8ToString(core._zirkota_entry_text(Number(slider.dataset.field)));
      const length = Number(text);
      const shown = String(Math.round(length));
      if (text.trim() !== "" && Number.isFinite(length) && slider.value !== shown) slider.value = shown;
    }
  }
  function exploreLength(slider, sweeping) {
    if (!core) return;
    if (!sweeping) drag.takeEntries();
    let taken = 0;
    handlers.handle(() => (taken = core._zirkota_explore_length(Number(slider.dataset.field), Number(slider.value))));
    drag.explored(lengthText(slider), slider, sweeping);
    if (!taken) followEntries();
    describe();
  }
  function takePendingLength() {
    const slider = pendingLength;
    pendingLength = null;
    if (slider) exploreLength(slider, sweep !== null);
  }
  for (const slider of sliders) {
    slider.addEventListener("pointerdown", (event) => {
      if (!core || sweep || (event.pointerType === "mouse" && event.button !== 0)) return;
      drag.takeEntries();
      sweep = { slider, pointerId: event.pointerId };
      core._zirkota_begin_gesture();
    });
    slider.addEventListener("input", () => {
      if (!sweep) {
        exploreLength(slider, false);
        return;
      }
      if (pendingLength === null) requestAnimationFrame(takePendingLength);
      pendingLength = slider;
    });
    slider.addEventListener("keydown", (event) => {
      const page = Number(slider.dataset.pageStep);
      const steps = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1, PageUp: page, PageDown: -page }[event.key];
      const ends = { Home: Number(slider.min), End: Number(slider.max) }[event.key];
      if ((steps === undefined && ends === undefined) || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      const to = ends ?? Number(slider.value) + steps * (event.shiftKey && Math.abs(steps) === 1 ? page : 1);
      const clamped = Math.min(Number(slider.max), Math.max(Number(slider.min), to));
      if (clamped === Number(slider.value)) return;
      slider.value = String(clamped);
      exploreLength(slider, false);
    });
  }
  const endSweep = (event) => {
    if (!sweep || event.pointerId !== sweep.pointerId) return;
    takePendingLength();
    sweep = null;
    core._zirkota_end_gesture();
    drag.explored(null, null);
    followEntries();
  };
  window.addEventListener("pointerup", endSweep, true);
  window.addEventListener("pointercancel", endSweep, true);

  return {
    toggle: () => show(strip.hidden, true),
    // The largest w the strip steps through, for the family map's clicks.
    largestDenominator,
    // After every handler: the lengths and the ratio of the curve on the
    // screen.
    afterHandler() {
      if (strip.hidden) return;
      followEntries();
      describe();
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
