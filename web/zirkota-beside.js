// What stands by the picture where the layout moves it there (zirkota.css):
// the lines under the picture and the legend beside it (a wide screen, a
// phone held sideways: then under the run controls, whose place this part
// keeps in --controls-left and --controls-bottom), and the toolbar right
// under the picture on a screen held upright (its place in --picture-bottom,
// the room it takes in --tools-room), as the form's size changes.
"use strict";

// `form` is the page's form.
window.ZirkotaBeside = function (form) {
  const beside = document.getElementById("Beside");
  const tools = document.getElementById("PictureTools");
  const frame = document.getElementById(ZirkotaForm.frame);
  const controls = Array.from(form.querySelectorAll(".groupbox, .button, .trackbar"));
  function place() {
    const places = controls.map((control) => control.getBoundingClientRect());
    beside.style.setProperty("--controls-left", Math.floor(Math.min(...places.map((r) => r.left)) + scrollX) + "px");
    beside.style.setProperty("--controls-bottom", Math.ceil(Math.max(...places.map((r) => r.bottom)) + scrollY) + "px");
    document.body.style.setProperty("--picture-bottom", Math.ceil(frame.getBoundingClientRect().bottom + scrollY) + "px");
    document.body.style.setProperty("--tools-room", tools.offsetHeight + "px");
  }
  const observer = new ResizeObserver(place);
  observer.observe(form);
  observer.observe(tools);
  place();
};
