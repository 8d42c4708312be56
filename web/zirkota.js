// The page's glue: it hands the window's events to the core (the five
// handlers of run control, compiled to WebAssembly) and carries out what the
// core asks of the page through Module.page (src/web/PageHooks.h).
"use strict";

(function () {
  const form = document.getElementById("Form1");
  const buttons = [null, "Button1", "Button2", "Button3"].map((id) => id && document.getElementById(id));
  const edits = {};
  for (const n of [1, 2, 3, 4, 5, 6]) edits[n] = document.getElementById("Edit" + n);
  const speed = document.querySelector("#TrackBar1 input");
  const paintBox = document.getElementById("PaintBox1");
  const picture2d = paintBox.getContext("2d", { alpha: true });
  const box = document.getElementById("MessageBox");
  const boxTitle = document.getElementById("MessageTitle");
  const boxText = document.getElementById("MessageText");
  const boxOk = document.getElementById("MessageOk");

  let core = null;
  let image = null; // the core's screen pixels as the canvas takes them

  // --- The message boxes: shown one after the other, each modal. ---
  const pendingBoxes = [];
  function showNextBox() {
    if (box.open || pendingBoxes.length === 0) return;
    const next = pendingBoxes.shift();
    box.className = next.error ? "error" : "warning";
    boxTitle.textContent = next.title;
    boxText.textContent = next.text;
    box.showModal();
    boxOk.focus();
  }
  boxOk.addEventListener("click", () => box.close());
  box.addEventListener("close", showNextBox);

  // --- The frame timer: one countdown, no backlog of missed ticks. ---
  let timerId = 0;
  let timerRunning = false;
  let timerInterval = 100;
  let restartedInTick = false;
  function restartTimer(running, interval) {
    clearTimeout(timerId);
    timerId = 0;
    timerRunning = running;
    timerInterval = interval;
    restartedInTick = true;
    if (running) timerId = setTimeout(onTimer, interval);
  }
  function onTimer() {
    timerId = 0;
    const started = performance.now();
    restartedInTick = false;
    handle(() => core._zirkota_tick());
    // The next tick comes one interval after this one was delivered, unless
    // the tick itself set a new interval and so started the countdown anew.
    if (timerRunning && !restartedInTick) {
      timerId = setTimeout(onTimer, Math.max(0, started + timerInterval - performance.now()));
    }
  }

  // --- What the core asks of the page. ---
  const page = {
    enableButton(number, enabled) {
      const button = buttons[number];
      // A disabled button gives the focus back to the window itself.
      if (!enabled && document.activeElement === button) button.blur();
      button.disabled = !enabled;
    },
    restartTimer,
    speed: () => Number(speed.value),
    entryText: (number) => edits[number].value,
    setDisplay(number, text) {
      edits[number].value = text;
    },
    message(error, title, text) {
      pendingBoxes.push({ error, title, text });
    },
    clearPicture() {
      picture2d.clearRect(0, 0, paintBox.width, paintBox.height);
    },
    showRect(x, y, width, height) {
      picture2d.putImageData(image, 0, 0, x, y, width, height);
    },
  };

  // --- The lines under the picture: GO's line and the readouts. ---
  // The readouts follow every tick for the eye; the live region that a
  // screen reader announces takes them at most once a second, and the last
  // ones always (after STOP it ends with the frame on the screen).
  const goLine = document.getElementById("GoStatus");
  const readouts = document.getElementById("Readouts");
  const readoutsLive = document.getElementById("ReadoutsLive");
  const liveInterval = 1000;
  let liveTimer = 0;
  let liveAt = -Infinity;
  function coreText(pointer) {
    let end = pointer;
    while (core.HEAPU8[end] !== 0) ++end;
    return new TextDecoder().decode(core.HEAPU8.subarray(pointer, end));
  }
  function announceReadouts() {
    liveTimer = 0;
    liveAt = performance.now();
    if (readoutsLive.textContent !== readouts.textContent) readoutsLive.textContent = readouts.textContent;
  }
  function showLines() {
    const go = coreText(core._zirkota_go_line());
    if (goLine.textContent !== go) goLine.textContent = go;
    const shown = coreText(core._zirkota_readout_line());
    if (readouts.textContent === shown) return;
    readouts.textContent = shown;
    if (liveTimer !== 0) return;
    const wait = liveAt + liveInterval - performance.now();
    if (wait <= 0) announceReadouts();
    else liveTimer = setTimeout(announceReadouts, wait);
  }

  // Runs one handler to completion, then shows the lines and the boxes it
  // asked for.
  function handle(handler) {
    handler();
    showLines();
    showNextBox();
  }

  // --- Events of the controls. ---
  buttons[1].addEventListener("click", () => handle(() => core._zirkota_go()));
  buttons[2].addEventListener("click", () => handle(() => core._zirkota_stop()));
  buttons[3].addEventListener("click", () => handle(() => core._zirkota_refresh()));

  // The track bar's keys: arrows by a step, Page Up and Page Down by a page,
  // Home and End to the ends; left and up towards the slowest. The range and
  // the steps are the form's, written into the bar's attributes.
  const lowest = Number(speed.min), highest = Number(speed.max);
  const singleStep = Number(speed.step), pageStep = Number(speed.dataset.pageStep);
  const speedKeys = { ArrowLeft: -singleStep, ArrowUp: -singleStep, ArrowRight: singleStep, ArrowDown: singleStep, PageUp: -pageStep, PageDown: pageStep };
  speed.addEventListener("keydown", (event) => {
    let position = Number(speed.value);
    if (event.key in speedKeys) position += speedKeys[event.key];
    else if (event.key === "Home") position = lowest;
    else if (event.key === "End") position = highest;
    else return;
    event.preventDefault();
    speed.value = String(Math.min(highest, Math.max(lowest, position)));
  });

  // Tab and Shift+Tab go round the enabled controls in tab order; an entry
  // reached this way has its whole text selected.
  const tabOrder = Array.from(form.querySelectorAll("[tabindex]")).sort((a, b) => a.tabIndex - b.tabIndex);
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey || box.open) return;
    const enabled = tabOrder.filter((control) => !control.disabled);
    if (enabled.length === 0) return;
    event.preventDefault();
    const at = enabled.indexOf(document.activeElement);
    let next;
    if (at < 0) next = event.shiftKey ? enabled[enabled.length - 1] : enabled[0];
    else next = enabled[(at + (event.shiftKey ? enabled.length - 1 : 1)) % enabled.length];
    next.focus();
    if (next.classList.contains("edit")) next.select();
  });

  // Tick marks under the slot, one at each position.
  (function drawTicks() {
    const ticks = document.querySelector("#TrackBar1 .ticks");
    const first = 12;
    const span = ticks.offsetWidth - 2 * first - 1;
    const positions = highest - lowest;
    for (let k = 0; k <= positions; ++k) {
      const tick = document.createElement("span");
      tick.style.left = Math.round(first + (span * k) / positions) + "px";
      ticks.appendChild(tick);
    }
  })();

  // --- A lesson in the address: ?v=5&w=3&l1=60&l2=40&speed=20&go ---
  // The entries' keys are the options the generated form names on them. A
  // text goes into its entry as a plain value, just as if typed, and GO
  // checks it as always; '+' stays a plus. Whatever the address holds that
  // the page cannot take is left out and named in the notice below the form.
  // Maps, not objects: a key such as "__proto__" must find nothing.
  const entryOf = new Map();
  for (const edit of form.querySelectorAll("input[data-option]")) entryOf.set(edit.dataset.option, edit);
  const longestEntry = 64;
  const notice = document.getElementById("AddressNotice");

  function readAddress(query) {
    const parts = query.replace(/^\?/, "").split("&").filter((part) => part !== "");
    const keyOf = (part) => part.split("=", 1)[0];
    const counts = new Map();
    for (const part of parts) counts.set(keyOf(part), (counts.get(keyOf(part)) || 0) + 1);
    const lesson = { entries: new Map(), speed: null, go: false, ignored: [] };
    const ignore = (text, why) => {
      const shown = text.length > 24 ? text.slice(0, 24) + "\u2026" : text;
      lesson.ignored.push(shown + " (" + why + ")");
    };
    const reported = new Set();
    for (const part of parts) {
      const key = keyOf(part);
      const hasValue = part.length > key.length;
      let value;
      try {
        value = decodeURIComponent(part.slice(key.length + 1));
      } catch (malformed) {
        ignore(part, "not decodable");
        continue;
      }
      if (counts.get(key) > 1) {
        if (!reported.has(key)) ignore(key, "repeated");
        reported.add(key);
      } else if (entryOf.has(key)) {
        if (!hasValue) ignore(key, "no value");
        else if (value.length > longestEntry) ignore(part, "longer than " + longestEntry + " characters");
        else if (/[\u0000-\u001f\u007f]/.test(value)) ignore(part, "control characters");
        else lesson.entries.set(key, value);
      } else if (key === "speed") {
        const position = /^[0-9]{1,3}$/.test(value) ? Number(value) : NaN;
        if (position >= Number(speed.min) && position <= Number(speed.max)) lesson.speed = position;
        else ignore(part, "not a whole number from " + speed.min + " to " + speed.max);
      } else if (key === "go") {
        if (hasValue) ignore(part, "go takes no value");
        else lesson.go = true;
      } else {
        ignore(part, "unknown");
      }
    }
    return lesson;
  }

  function startLesson() {
    const lesson = readAddress(location.search);
    for (const [option, text] of lesson.entries) entryOf.get(option).value = text;
    if (lesson.speed !== null) speed.value = String(lesson.speed);
    if (lesson.ignored.length > 0) notice.textContent = "Ignored in the address: " + lesson.ignored.join(", ");
    if (lesson.go) buttons[1].click();
  }

  // --- Start-up: the core, then the first activation; GO has the focus. ---
  // The core's code was compiled on the way (index.html); should that have
  // failed (a server that sends another type), the core loads it itself.
  function instantiateWasm(imports, receive) {
    Promise.resolve(window.zirkotaCoreCompiling)
      .then((compiled) => WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)))
      .catch(() => ZirkotaCore({ page }).then(takeCore));
    return {};
  }
  ZirkotaCore({ page, instantiateWasm }).then(takeCore);
  function takeCore(module) {
    core = module;
    const width = core._zirkota_picture_width();
    const height = core._zirkota_picture_height();
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._zirkota_picture(), width * height * 4);
    image = new ImageData(pixels, width, height);
    handle(() => core._zirkota_activate());
    form.inert = false;
    buttons[1].focus();
    startLesson();
    performance.mark("zirkota-usable");
    // For tests and measurements: how many frames the run has drawn.
    window.zirkotaFrameCount = () => core._zirkota_frame_count();
    // Works offline after the first visit, from the files kept by the worker;
    // registered once the window is usable, so that keeping the files does
    // not hold up the start.
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
