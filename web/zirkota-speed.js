// The speed track bar: its keys, its face as the window's style draws it,
// and its interval said to a screen reader.
"use strict";

window.ZirkotaSpeed = function () {
  const speed = document.querySelector("#" + ZirkotaForm.speed.id + " input");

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

  // The bar as the window's style draws it: a sunken slot, a raised thumb
  // pointing down at its position's tick, a tick at each position. In the
  // classic form at a whole device pixel ratio it is the window's bar pixel
  // for pixel, enlarged; elsewhere the ticks stand a whole number of device
  // pixels apart, one unit wide, the thumb's point on the tick of its
  // position, as the window draws them at fractional scales.
  const speedFace = document.createElement("canvas");
  speedFace.setAttribute("aria-hidden", "true");
  speed.before(speedFace);
  const speed2d = speedFace.getContext("2d");
  const classicBar = [ZirkotaForm.speed.width, ZirkotaForm.speed.height]; // in the classic form

  // Where the window's style puts a position on a slot `span` long
  // (QStyle::sliderPositionFromValue, rounding as it does).
  function slotPosition(step, steps, span) {
    const quotient = Math.floor(span / steps), remainder = span % steps;
    return step * quotient + Math.floor((2 * step * remainder + steps) / (2 * steps));
  }

  function draw() {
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
      draw();
    },
  });
  speed.addEventListener("input", draw);
  new ResizeObserver(draw).observe(speed);
  draw();

  // The interval the position stands for, as the form's description names it,
  // in the language shown.
  const intervals = speed.dataset.intervals.split("|");
  function sayInterval() {
    speed.setAttribute("aria-valuetext", pageText("PageSpeedValue", intervals[Number(speed.value) - lowest]));
  }
  speed.addEventListener("input", sayInterval);
  speed.addEventListener("keydown", sayInterval);
  window.addEventListener("zirkota-language", sayInterval);

  return {
    lowest,
    highest,
    position: () => Number(speed.value),
    // A position from the address, before any is said.
    setPosition: (position) => (speed.value = String(position)),
    draw,
    sayInterval,
  };
};
