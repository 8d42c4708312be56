// The lines under the picture and the legend, beside the picture where the
// layout puts them there (zirkota.css: a wide screen, a phone held
// sideways). Sideways they stand under the run controls, whose place this
// part keeps in --controls-left and --controls-bottom as the form's size
// changes.
"use strict";

// `form` is the page's form.
window.ZirkotaBeside = function (form) {
  const beside = document.getElementById("Beside");
  const controls = Array.from(form.querySelectorAll(".groupbox, .button, .trackbar"));
  function place() {
    const places = controls.map((control) => control.getBoundingClientRect());
    beside.style.setProperty("--controls-left", Math.floor(Math.min(...places.map((r) => r.left)) + scrollX) + "px");
    beside.style.setProperty("--controls-bottom", Math.ceil(Math.max(...places.map((r) => r.bottom)) + scrollY) + "px");
  }
  new ResizeObserver(place).observe(form);
  place();
};
