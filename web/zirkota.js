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
  // Opaque: white is white in every colour scheme and in a saved picture.
  // Transparent where the picture's place is larger than the picture (it
  // shows the place's white); the picture itself comes opaque from the core.
  const picture2d = paintBox.getContext("2d", { alpha: true });
  picture2d.fillStyle = "#ffffff";
  picture2d.fillRect(0, 0, paintBox.width, paintBox.height);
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
    placeBox();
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
      if (pictureSmooth) pictureChanged = true;
      else picture2d.fillRect(0, 0, paintBox.width, paintBox.height);
      pictureEdge.clear();
    },
    showRect(x, y, width, height) {
      if (pictureSmooth) pictureChanged = true;
      else picture2d.putImageData(image, 0, 0, x, y, width, height);
      pictureEdge.show(x, y, width, height);
    },
  };

  // --- The picture's edge over the bevel frame. ---
  // The picture is opaque and the bevel frame lies over its outer two rows
  // and columns; what is drawn there covers the frame again, as drawing onto
  // the window does. A canvas in the bevel holds the edge's drawn pixels.
  const pictureEdge = (function () {
    const edgeWidth = 2;
    const canvas = document.createElement("canvas");
    canvas.width = paintBox.width;
    canvas.height = paintBox.height;
    canvas.setAttribute("aria-hidden", "true");
    document.getElementById("Bevel1").appendChild(canvas);
    const edge2d = canvas.getContext("2d");
    const w = canvas.width, h = canvas.height;
    const strips = [[0, 0, w, edgeWidth], [0, h - edgeWidth, w, edgeWidth], [0, 0, edgeWidth, h], [w - edgeWidth, 0, edgeWidth, h]];
    return {
      clear: () => edge2d.clearRect(0, 0, w, h),
      show(x, y, width, height) {
        for (const [sx, sy, sw, sh] of strips) {
          const left = Math.max(x, sx), top = Math.max(y, sy);
          const right = Math.min(x + width, sx + sw), bottom = Math.min(y + height, sy + sh);
          if (left >= right || top >= bottom) continue;
          const part = new ImageData(right - left, bottom - top);
          for (let row = top; row < bottom; ++row) {
            for (let column = left; column < right; ++column) {
              const from = (row * w + column) * 4;
              const white = image.data[from] === 255 && image.data[from + 1] === 255 && image.data[from + 2] === 255;
              if (!white) part.data.set(image.data.subarray(from, from + 4), ((row - top) * (right - left) + column - left) * 4);
            }
          }
          edge2d.putImageData(part, left, top);
        }
      },
    };
  })();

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
    if (plots) followAcceptedCurve();
    if (pictureChanged) drawSmooth();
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
  const tabOrder = Array.from(form.querySelectorAll("[data-tab-order]")).sort((a, b) => a.dataset.tabOrder - b.dataset.tabOrder);
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey || box.open) return;
    const enabled = tabOrder.filter((control) => !control.disabled && !control.inert);
    if (enabled.length === 0) return;
    event.preventDefault();
    const at = enabled.indexOf(document.activeElement);
    let next;
    if (at < 0) next = event.shiftKey ? enabled[enabled.length - 1] : enabled[0];
    else next = enabled[(at + (event.shiftKey ? enabled.length - 1 : 1)) % enabled.length];
    next.focus();
    if (next.classList.contains("edit")) next.select();
  });

  // --- The message box: centred on the form, as the window's boxes are,
  // never over an entry (in the touch layout the form is taller than the
  // view: then over the picture, or at the top of the view). ---
  function placeBox() {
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
                    centredOn(visible(document.getElementById("Bevel1").getBoundingClientRect())),
                    { left: Math.round((innerWidth - width) / 2), top: 0 }];
    const at = places.find(clear) || places[0];
    box.style.left = Math.max(0, Math.min(at.left, innerWidth - width)) + "px";
    box.style.top = Math.max(0, Math.min(at.top, innerHeight - height)) + "px";
  }

  // --- The picture on every screen. "Classic pixels": the core's picture,
  // each of its pixels a whole number of device pixels (one at 125 % to
  // 175 %, two at 200 %), centred in its place, so that every one-pixel line
  // is equally wide. "Smooth": the last frame's canvas calls drawn again with
  // the 2D canvas at the device's resolution, antialiased, for a place the
  // classic picture would fill too little of (a phone held upright). The
  // choice is remembered; without one the page picks. ---
  const frame = document.getElementById("Bevel1");
  const viewChoices = document.querySelectorAll("#PictureView input");
  const viewKey = "zirkota.pictureView";
  let pictureSmooth = false;
  let pictureChanged = false;
  let smoothScale = 1;

  function storedView() {
    try {
      return localStorage.getItem(viewKey);
    } catch (blocked) {
      return null;
    }
  }

  function fitPicture() {
    if (!image) return;
    const ratio = devicePixelRatio;
    const place = frame.getBoundingClientRect();
    const origin = form.getBoundingClientRect();
    const deviceWidth = place.width * ratio, deviceHeight = place.height * ratio;
    const fitting = Math.floor(Math.min(deviceWidth / image.width, deviceHeight / image.height));
    // The classic form's place is the picture's own size: there the classic
    // picture always fills enough; elsewhere it must fill 3/4 of the width.
    const classicForm = getComputedStyle(form).display !== "grid";
    const fills = fitting >= 1 && (classicForm || (fitting * image.width) / deviceWidth >= 0.75);
    // Classic pixels need a place at least as large as the picture.
    const chosen = fitting >= 1 ? storedView() : "smooth";
    const smooth = chosen ? chosen === "smooth" : !fills;
    for (const choice of viewChoices) {
      choice.checked = choice.value === (smooth ? "smooth" : "classic");
      choice.disabled = choice.value === "classic" && fitting < 1;
    }
    // The canvas in whole CSS pixels that are whole device pixels too:
    // Chromium places and scales it exactly only then. In classic pixels
    // its store may have a few columns or rows to spare on the right and at
    // the bottom, transparent, so that its size comes out so.
    const whole = (css) => Math.abs(css * ratio - Math.round(css * ratio)) < 1e-6;
    const atLeast = (css) => {
      let n = Math.ceil(css - 1e-6);
      while (!whole(n) || (!smooth && Math.round(n * ratio) % times !== 0)) ++n;
      return n;
    };
    const nearest = (css) => {
      for (let step = 0; step < 64; ++step) {
        for (const n of [Math.round(css) - step, Math.round(css) + step]) if (whole(n)) return n;
      }
      return Math.round(css);
    };
    const times = Math.max(1, fitting);
    const shown = smooth ? [Math.floor(place.width), Math.floor(place.height)]
                         : [(times * image.width) / ratio, (times * image.height) / ratio];
    const atMost = (css) => {
      let n = Math.floor(css);
      while (n > 1 && !whole(n)) --n;
      return n;
    };
    const cssWidth = smooth ? atMost(shown[0]) : atLeast(shown[0]);
    const cssHeight = smooth ? atMost(shown[1]) : atLeast(shown[1]);
    const left = nearest(place.left - origin.left + (place.width - shown[0]) / 2);
    const top = nearest(place.top - origin.top + (place.height - shown[1]) / 2);
    const width = Math.round(cssWidth * ratio), height = Math.round(cssHeight * ratio);
    smoothScale = Math.min(width / image.width, height / image.height);
    const style = paintBox.style;
    const classicAtOne = !smooth && classicForm && width === times * image.width && times === ratio;
    // Only the classic picture at one to one lies under the bevel frame, its
    // edge shown over the frame; any other fills a place of its own.
    form.classList.toggle("scaled-picture", !classicAtOne);
    // At a whole ratio in the classic form the generated place stands as it is.
    style.left = classicAtOne ? "" : left + "px";
    style.top = classicAtOne ? "" : top + "px";
    style.width = classicAtOne ? "" : cssWidth + "px";
    style.height = classicAtOne ? "" : cssHeight + "px";
    const canvasWidth = smooth ? width : width / times, canvasHeight = smooth ? height : height / times;
    if (smooth !== pictureSmooth || paintBox.width !== canvasWidth || paintBox.height !== canvasHeight) {
      pictureSmooth = smooth;
      paintBox.width = canvasWidth; // a new size clears the canvas
      paintBox.height = canvasHeight;
      paintBox.classList.toggle("smooth", smooth);
      picture2d.fillStyle = "#ffffff"; // a new size resets the context
      if (smooth) drawSmooth();
      else picture2d.putImageData(image, 0, 0);
    }
  }

  // The calls as the core's canvases take them (src/model/Canvas.h): a pixel
  // (x, y) is the square from (x, y) to (x + 1, y + 1), lines join the
  // centres of their end pixels, an ellipse's box covers columns x1..x2-1 and
  // rows y1..y2-1 and is filled white; every line one picture pixel wide,
  // rounded to whole device pixels.
  function drawSmooth() {
    pictureChanged = false;
    if (!core || !pictureSmooth) return;
    const g = picture2d;
    const scale = smoothScale;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.clearRect(0, 0, paintBox.width, paintBox.height);
    // Inside the bevel frame's two lines, as the classic picture's white
    // leaves them to the frame.
    const inset = 2 * Math.round(devicePixelRatio);
    g.save();
    g.beginPath();
    g.rect(inset, inset, paintBox.width - 2 * inset, paintBox.height - 2 * inset);
    g.clip();
    g.setTransform(scale, 0, 0, scale, (paintBox.width - scale * image.width) / 2,
                   (paintBox.height - scale * image.height) / 2);
    g.lineWidth = Math.max(1, Math.round(scale)) / scale;
    g.lineJoin = "round";
    g.lineCap = "butt";
    // The frame, then the constructions shown over it, whose ellipses are
    // outlines that leave the frame under them in sight.
    replayCalls(g, core._zirkota_frame_calls(), core._zirkota_frame_call_count(), true);
    replayCalls(g, core._zirkota_overlay_calls(), core._zirkota_overlay_call_count(), false);
    g.restore();
  }

  // Draws COUNT canvas calls of five words each, from the core's memory at
  // ADDRESS, with the 2D context G; the ellipses filled white when FILLED.
  function replayCalls(g, address, count, filled) {
    const calls = new Int32Array(core.HEAPU8.buffer, address, count * 5);
    let colour = "#000000";
    g.strokeStyle = colour;
    let x = 0, y = 0;
    let open = false;
    const stroke = () => {
      if (open) g.stroke();
      open = false;
    };
    for (let k = 0; k < count * 5; k += 5) {
      const kind = calls[k], a = calls[k + 1], b = calls[k + 2], c = calls[k + 3], d = calls[k + 4];
      if (kind === 0) {
        stroke();
        colour = "#" + (a >>> 0).toString(16).padStart(6, "0");
        g.strokeStyle = colour;
      } else if (kind === 1) {
        stroke();
        const left = Math.min(a, c), right = Math.max(a, c), top = Math.min(b, d), bottom = Math.max(b, d);
        if (right - left <= 0 || bottom - top <= 0) continue;
        if (right - left <= 2 || bottom - top <= 2) {
          g.fillStyle = colour;
          g.fillRect(left, top, right - left, bottom - top);
          continue;
        }
        g.beginPath();
        g.ellipse((left + right) / 2, (top + bottom) / 2, (right - left - 1) / 2, (bottom - top - 1) / 2, 0, 0, 2 * Math.PI);
        if (filled) {
          g.fillStyle = "#ffffff";
          g.fill();
        }
        g.stroke();
      } else if (kind === 2) {
        x = a;
        y = b;
      } else if (kind === 3) {
        if (a !== x || b !== y) {
          if (!open) {
            g.beginPath();
            open = true;
          }
          g.moveTo(x + 0.5, y + 0.5);
          g.lineTo(a + 0.5, b + 0.5);
        }
        x = a;
        y = b;
      }
    }
    stroke();
  }

  for (const choice of viewChoices) {
    choice.addEventListener("change", () => {
      try {
        localStorage.setItem(viewKey, choice.value);
      } catch (blocked) {
        // Not remembered, but taken all the same.
      }
      fitPicture();
    });
  }
  new ResizeObserver(fitPicture).observe(frame);
  // A new zoom or screen changes the device pixel ratio, not always a size.
  (function watchRatio() {
    matchMedia("(resolution: " + devicePixelRatio + "dppx)").addEventListener("change", () => {
      fitPicture();
      drawSpeedBar();
      watchRatio();
    }, { once: true });
  })();

  // --- The speed bar as the window's style draws it: a sunken slot, a
  // raised thumb pointing down at its position's tick, a tick at each
  // position. In the classic form at a whole device pixel ratio it is the
  // window's bar pixel for pixel, enlarged; elsewhere the ticks stand a whole
  // number of device pixels apart, one unit wide, the thumb's point on the
  // tick of its position, as the window draws them at fractional scales. ---
  const speedFace = document.createElement("canvas");
  speedFace.setAttribute("aria-hidden", "true");
  speed.before(speedFace);
  const speed2d = speedFace.getContext("2d");
  const classicBar = [121, 25]; // the bar's size in the classic form

  // Where the window's style puts a position on a slot `span` long
  // (QStyle::sliderPositionFromValue, rounding as it does).
  function slotPosition(step, steps, span) {
    const quotient = Math.floor(span / steps), remainder = span % steps;
    return step * quotient + Math.floor((2 * step * remainder + steps) / (2 * steps));
  }

  function drawSpeedBar() {
    const ratio = devicePixelRatio;
    const cssWidth = speed.offsetWidth, cssHeight = speed.offsetHeight;
    const width = Math.round(cssWidth * ratio), height = Math.round(cssHeight * ratio);
    if (width === 0 || height === 0) return;
    speedFace.width = width;
    speedFace.height = height;
    const exact = cssWidth === classicBar[0] && cssHeight === classicBar[1] && ratio === Math.floor(ratio);
    const unit = Math.max(1, Math.floor(height / classicBar[1])); // device pixels per classic pixel
    const steps = highest - lowest, step = Number(speed.value) - lowest;
    const thumbWidth = 11 * unit;
    let tickAt;
    if (exact) {
      tickAt = (k) => unit * (5 + slotPosition(k, steps, classicBar[0] - 11));
    } else {
      const spacing = Math.floor((width - thumbWidth) / steps);
      const first = Math.floor((width - steps * spacing - unit) / 2);
      tickAt = (k) => first + k * spacing;
    }
    const top = Math.floor((height - classicBar[1] * unit) / 2);
    const colours = { face: "#d4d0c8", light: "#ffffff", shadow: "#808080", dark: "#404040", ink: "#000000" };
    const g = speed2d;
    // A rectangle in classic pixels from the top of the drawing, `x` in device pixels.
    const fill = (colour, x, y, w, h) => {
      g.fillStyle = colours[colour];
      g.fillRect(x, top + y * unit, w, h * unit);
    };
    g.fillStyle = colours.face;
    g.fillRect(0, 0, width, height);
    // The slot: classic rows 6 to 9 across the whole bar.
    const u = unit, right = width - u;
    fill("shadow", 0, 6, right, 1);
    fill("shadow", 0, 6, u, 3);
    fill("dark", u, 7, right - 2 * u, 1);
    fill("light", 0, 9, width, 1);
    fill("light", right, 6, u, 4);
    // The thumb, its point on the tick of its position.
    const left = tickAt(step) - 5 * u;
    fill("face", left, 0, thumbWidth, 14);
    fill("light", left, 0, 10 * u, 1);
    fill("light", left, 1, u, 13);
    fill("shadow", left + 9 * u, 1, u, 13);
    fill("dark", left + 10 * u, 0, u, 14);
    for (let row = 0; row < 4; ++row) {
      fill("face", left + (row + 2) * u, 14 + row, (6 - 2 * row) * u, 1);
      fill("light", left + (row + 1) * u, 14 + row, u, 1);
      fill("shadow", left + (8 - row) * u, 14 + row, u, 1);
      fill("dark", left + (9 - row) * u, 14 + row, u, 1);
    }
    fill("dark", left + 5 * u, 18, u, 1);
    // The ticks, classic rows 20 to 24.
    for (let k = 0; k <= steps; ++k) fill("ink", tickAt(k), 20, u, 5);
  }
  // Every change of the position redraws the bar, whoever makes it.
  const valueProperty = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
  Object.defineProperty(speed, "value", {
    get() {
      return valueProperty.get.call(this);
    },
    set(text) {
      valueProperty.set.call(this, text);
      drawSpeedBar();
    },
  });
  speed.addEventListener("input", drawSpeedBar);
  new ResizeObserver(drawSpeedBar).observe(speed);
  drawSpeedBar();

  // --- A lesson in the address: ?v=5&w=3&l1=60&l2=40&speed=20&go ---
  // The core reads it as both command lines read theirs (the entries' keys
  // are the options the generated form names on them), once it is ready:
  // what applies, and the notice below the form that names what was left out.
  const entryOf = new Map();
  for (const edit of form.querySelectorAll("input[data-option]")) entryOf.set(edit.dataset.option, edit);
  const longestEntry = 64;
  const notice = document.getElementById("AddressNotice");

  function readAddress(query) {
    const size = core.lengthBytesUTF8(query) + 1;
    const text = core._malloc(size);
    core.stringToUTF8(query, text, size);
    const lesson = JSON.parse(core.UTF8ToString(core._zirkota_read_address(text)));
    core._free(text);
    return lesson;
  }

  // An entry the user has typed into already keeps what was typed.
  function startLesson() {
    const lesson = readAddress(location.search);
    for (const [option, text] of Object.entries(lesson.entries)) {
      const edit = entryOf.get(option);
      if (edit.value === edit.defaultValue) edit.value = text;
    }
    if (lesson.speed !== null) speed.value = String(lesson.speed);
    if (lesson.show !== null) showViewOptions(lesson.show, false);
    if (lesson.notice !== "") notice.textContent = lesson.notice;
    if (lesson.go) buttons[1].click();
  }

  // --- For assistive technology: the picture in words, the displays, the speed. ---
  // The picture's text follows the run at most once a second; i and lambda
  // are said once GO has shown them; the speed bar says its interval.
  const pictureText = document.getElementById("PictureText");
  const displaysText = document.getElementById("DisplaysText");
  // Each look comes a second after the last one ran, however late that was.
  function describePicture() {
    const text = core.UTF8ToString(core._zirkota_picture_text());
    if (pictureText.textContent !== text) pictureText.textContent = text;
    setTimeout(describePicture, 1000);
  }
  let displaysPending = false;
  const showDisplay = page.setDisplay;
  page.setDisplay = (number, text) => {
    showDisplay(number, text);
    if (displaysPending) return;
    displaysPending = true;
    queueMicrotask(() => {
      displaysPending = false;
      displaysText.textContent = "i = " + edits[3].value + ", lambda = " + edits[6].value;
    });
  };
  const speedTexts = speed.dataset.valueTexts.split("|");
  function sayInterval() {
    speed.setAttribute("aria-valuetext", speedTexts[Number(speed.value) - lowest]);
  }
  speed.addEventListener("input", sayInterval);
  speed.addEventListener("keydown", sayInterval);
  sayInterval();


  // --- The picture menu: the constructions shown over the picture, the
  // page's own commands, the legend, and the step keys. ---
  // The menu and the legend are written from the form's description; each
  // entry names its option (data-view-option) or its command (data-command).
  // It opens with a right click on the picture, or with the context-menu key
  // or Shift+F10 anywhere; closed, it leaves the focus on the picture, where
  // Left and Right step a paused run a frame back and forward.
  const menu = document.getElementById("PictureMenu");
  const menuItems = Array.from(menu.querySelectorAll("[role^='menuitem']"));
  const optionItems = menuItems.filter((item) => item.dataset.viewOption);
  const legendEntries = Array.from(document.querySelectorAll("#OverlayLegend li"));
  const optionsKey = "zirkota.show"; // local storage: the list, as the address writes it
  const optionBit = new Map();

  function parseViewOptions(list) {
    return core.ccall("zirkota_parse_view_options", "number", ["string"], [list]);
  }
  function viewOptionList(bits) {
    return core.UTF8ToString(core._zirkota_view_option_list(bits));
  }
  // Sets the options in the core (which redraws the picture's layer at once),
  // then the menu's checks and the legend; `remember` keeps them for the next visit.
  function showViewOptions(bits, remember) {
    handle(() => core._zirkota_set_view_options(bits));
    const on = core._zirkota_view_options();
    for (const item of optionItems) item.setAttribute("aria-checked", String((on & optionBit.get(item.dataset.viewOption)) !== 0));
    for (const entry of legendEntries) entry.hidden = (on & optionBit.get(entry.dataset.viewOption)) === 0;
    if (!remember) return;
    try {
      localStorage.setItem(optionsKey, viewOptionList(on));
    } catch (unavailable) {
      // Without storage the choice lasts for this visit only.
    }
  }
  function toggleViewOption(item) {
    showViewOptions(core._zirkota_view_options() ^ optionBit.get(item.dataset.viewOption), true);
  }

  // The address of the curve on the screen: the entries as they stand, the
  // speed and the options; it presses GO when opened.
  function curveAddress() {
    const query = [];
    for (const [option, edit] of entryOf) query.push(option + "=" + encodeURIComponent(edit.value));
    query.push("speed=" + speed.value, "show=" + viewOptionList(core._zirkota_view_options()), "go");
    return location.origin + location.pathname + "?" + query.join("&");
  }
  function copyLink() {
    const link = curveAddress();
    const say = (text) => (notice.textContent = text + link);
    say("Link to this curve: ");
    if (navigator.clipboard) navigator.clipboard.writeText(link).then(() => say("Copied to the clipboard: "), () => {});
  }
  // The commands on the accepted curve: greyed until the first accepted GO;
  // the plots panel follows the frame on the screen after every handler.
  let plots = null;
  let afterGoItems = menuItems.filter((item) => item.hasAttribute("data-after-go"));
  function followAcceptedCurve() {
    if (afterGoItems.length && core._zirkota_accepted_generation() > 0) {
      for (const item of afterGoItems) item.removeAttribute("aria-disabled");
      afterGoItems = []; // enabled once, for good
    }
    plots.follow();
  }
  const commands = new Map([
    ["copy-link", copyLink],
    ["plots", () => plots.open()],
    ["kinematics-csv", () => plots.saveCsv()],
  ]);

  function openMenu(x, y) {
    menu.hidden = false;
    menu.style.left = Math.max(0, Math.min(x, innerWidth - menu.offsetWidth)) + "px";
    menu.style.top = Math.max(0, Math.min(y, innerHeight - menu.offsetHeight)) + "px";
    menuItems[0].focus();
  }
  function closeMenu() {
    if (menu.hidden) return;
    menu.hidden = true;
    paintBox.focus();
  }
  function choose(item) {
    if (item.getAttribute("aria-disabled") === "true") return;
    closeMenu();
    if (item.dataset.viewOption) toggleViewOption(item);
    else commands.get(item.dataset.command)();
  }
  // "Ctrl+Alt+V" against a key press; the key by its place, so that the
  // keyboard's layout does not change it.
  function matchesShortcut(event, shortcut) {
    const parts = shortcut.split("+");
    const key = parts.pop();
    return event.ctrlKey === parts.includes("Ctrl") && event.altKey === parts.includes("Alt") &&
      event.shiftKey === parts.includes("Shift") && !event.metaKey &&
      (event.code === "Key" + key || event.code === "Digit" + key || event.key === key);
  }

  paintBox.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    if (core) openMenu(event.clientX, event.clientY);
  });
  menu.addEventListener("click", (event) => {
    const item = event.target.closest("[role^='menuitem']");
    if (item) choose(item);
  });
  menu.addEventListener("focusout", (event) => {
    if (!menu.contains(event.relatedTarget)) menu.hidden = true;
  });
  menu.addEventListener("keydown", (event) => {
    const at = menuItems.indexOf(document.activeElement);
    const count = menuItems.length;
    let next = null;
    if (event.key === "ArrowDown") next = menuItems[(at + 1) % count];
    else if (event.key === "ArrowUp") next = menuItems[(at + count - 1) % count];
    else if (event.key === "Home") next = menuItems[0];
    else if (event.key === "End") next = menuItems[count - 1];
    else if (event.key === "Escape" || event.key === "Tab" || (event.key === "F10" && event.shiftKey)) closeMenu();
    else if ((event.key === "Enter" || event.key === " ") && at >= 0) choose(menuItems[at]);
    else {
      const item = menuItems.find((candidate) => candidate.dataset.accessKey === event.key.toLowerCase());
      if (!item || event.ctrlKey || event.altKey || event.metaKey) return;
      choose(item);
    }
    if (next) next.focus();
    event.preventDefault();
    event.stopPropagation();
  });
  document.addEventListener("keydown", (event) => {
    if (!core || box.open || !menu.hidden) return;
    if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey && !event.ctrlKey && !event.altKey)) {
      event.preventDefault();
      const picture = paintBox.getBoundingClientRect();
      openMenu(picture.left + 16, picture.top + 16);
      return;
    }
    const item = menuItems.find((candidate) => candidate.dataset.shortcut && matchesShortcut(event, candidate.dataset.shortcut));
    if (!item) return;
    event.preventDefault();
    choose(item);
  });
  paintBox.addEventListener("keydown", (event) => {
    const direction = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
    if (!direction || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    handle(() => core._zirkota_step(direction));
  });

  // Once the core is there: each option's bit, the options of the last
  // visit (the address may set others after), and the picture takes the
  // focus by a click (it stays out of the Tab round: the menu's keys reach it).
  function startPictureMenu() {
    for (const item of optionItems) optionBit.set(item.dataset.viewOption, parseViewOptions(item.dataset.viewOption));
    let stored = null;
    try {
      stored = localStorage.getItem(optionsKey);
    } catch (unavailable) {
      // No storage: the options start off.
    }
    const bits = stored === null || stored.length > longestEntry ? -1 : parseViewOptions(stored);
    if (bits > 0) showViewOptions(bits, false);
    plots = window.ZirkotaPlots(core, (text) => (notice.textContent = text));
    paintBox.tabIndex = -1;
    paintBox.title = "Right click, or Shift+F10: what to show over the picture";
    // For tests and measurements: the number of the frame on the screen, -1 for none.
    window.zirkotaShownFrame = () => core._zirkota_shown_frame();
  }

  // --- Loading: the form says so until the core is ready. ---
  function endLoading() {
    for (const control of form.querySelectorAll("[inert]")) control.inert = false;
    form.removeAttribute("aria-busy");
    document.getElementById("Loading").hidden = true;
    describePicture();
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
    fitPicture();
    handle(() => core._zirkota_activate());
    endLoading();
    buttons[1].focus();
    startPictureMenu();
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
