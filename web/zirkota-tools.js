// The toolbar by the picture, for a finger: a toggle for each construction,
// a frame back and forward while the run is stopped, and the plots, the
// link and the picture's PNG, each doing what the picture menu's row of the
// same name does, and greyed where that row is.
"use strict";

// `menu` is the picture menu (zirkota-menu.js), `handlers` runs the core's
// handlers (zirkota-handlers.js).
window.ZirkotaTools = function (menu, handlers) {
  const bar = document.getElementById("PictureTools");
  const toggles = Array.from(bar.querySelectorAll("[data-view-option]"));
  const steps = Array.from(bar.querySelectorAll("[data-step]"));
  const commands = Array.from(bar.querySelectorAll("[data-command]"));
  const stop = document.getElementById(ZirkotaForm.buttons.stop);
  const menuItem = (command) => document.querySelector("#PictureMenu [data-command='" + command + "']");
  let core = null;

  bar.addEventListener("click", (event) => {
    const button = event.target.closest("button");
    if (!button || !core || button.disabled) return;
    if (button.dataset.viewOption) menu.toggleViewOption(button.dataset.viewOption);
    else if (button.dataset.step) handlers.handle(() => core._zirkota_step(Number(button.dataset.step)));
    else menu.runCommand(button.dataset.command);
  });

  // After every handler: the toggles as the options stand, the steps while
  // a frame stands still, the commands as their menu rows.
  function follow() {
    if (!core) return;
    const on = core._zirkota_view_options();
    for (const toggle of toggles)
      toggle.setAttribute("aria-pressed", String((on & menu.viewOptionBit(toggle.dataset.viewOption)) !== 0));
    const still = stop.disabled && core._zirkota_shown_frame() >= 0;
    for (const step of steps) setEnabled(step, still);
    for (const command of commands) setEnabled(command, menuItem(command.dataset.command).getAttribute("aria-disabled") !== "true");
  }
  // A button that goes while it has the focus hands it to the picture,
  // where the arrow keys step on.
  function setEnabled(button, enabled) {
    if (button.disabled === !enabled) return;
    const focused = document.activeElement === button;
    button.disabled = !enabled;
    if (focused && !enabled) document.getElementById(ZirkotaForm.picture).focus();
  }

  return {
    follow,
    start(module) {
      core = module;
      follow();
    },
  };
};
