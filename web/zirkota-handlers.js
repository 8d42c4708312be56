// The form's handlers as the window runs them: the frame timer (one
// countdown, no backlog of missed ticks), each handler run to completion and
// followed by what the page shows after one, the buttons, and the Tab round.
"use strict";

// `form` is the page's form, `boxes` its message boxes, `afterHandler()`
// shows what a handler asked for (the lines, the picture, the boxes).
window.ZirkotaHandlers = function (form, boxes, afterHandler) {
  const go = document.getElementById(ZirkotaForm.buttons.go);
  const stop = document.getElementById(ZirkotaForm.buttons.stop);
  const refresh = document.getElementById(ZirkotaForm.buttons.refresh);
  let tick = null;

  // A handler that disables the button with the focus hands the focus on:
  // from GO to STOP as a run starts, from STOP to GO as it stops or ends.
  function handle(handler) {
    const focused = document.activeElement;
    handler();
    afterHandler();
    if (document.activeElement === focused || !(focused === go || focused === stop)) return;
    if (focused === go && !stop.disabled) stop.focus();
    else if (!go.disabled) go.focus();
  }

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
    handle(tick);
    // The next tick comes one interval after this one was delivered, unless
    // the tick itself set a new interval and so started the countdown anew.
    if (timerRunning && !restartedInTick) {
      timerId = setTimeout(onTimer, Math.max(0, started + timerInterval - performance.now()));
    }
  }

  // `id` names the button, as the form's description does.
  function enableButton(id, enabled) {
    const button = document.getElementById(id);
    // A disabled button gives the focus back to the window itself.
    if (!enabled && document.activeElement === button) button.blur();
    button.disabled = !enabled;
  }

  // Tab and Shift+Tab go round the enabled controls in tab order, then the
  // picture's view (its chosen button; the arrows choose), the menu
  // button, the toolbar by the picture and a GIF's Cancel, then the undo
  // and redo buttons and the explore strip under the form; an entry reached
  // this way has its whole text selected.
  const tabOrder = Array.from(form.querySelectorAll("[data-tab-order]")).sort((a, b) => a.dataset.tabOrder - b.dataset.tabOrder);
  const afterForm = () => [document.querySelector("#PictureView input:checked") || document.querySelector("#PictureView input"),
    document.getElementById("MenuButton"), ...document.querySelectorAll("#PictureTools button, #GifCancel")];
  const underForm = Array.from(document.querySelectorAll("[data-tab-order]")).filter((control) => !form.contains(control))
    .sort((a, b) => a.dataset.tabOrder - b.dataset.tabOrder);
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey || boxes.isOpen()) return;
    const enabled = tabOrder.concat(afterForm(), underForm)
      .filter((control) => control && !control.disabled && !control.inert && !control.closest("[hidden]"));
    if (enabled.length === 0) return;
    event.preventDefault();
    const at = enabled.indexOf(document.activeElement);
    let next;
    if (at < 0) next = event.shiftKey ? enabled[enabled.length - 1] : enabled[0];
    else next = enabled[(at + (event.shiftKey ? enabled.length - 1 : 1)) % enabled.length];
    next.focus();
    if (next.classList.contains("edit")) next.select();
  });

  // Enter in an entry presses GO (while GO can be pressed).
  for (const edit of form.querySelectorAll("input.edit:not([disabled])")) {
    edit.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || event.isComposing) return;
      event.preventDefault();
      if (!go.disabled) go.click();
    });
  }

  return {
    handle,
    restartTimer,
    enableButton,
    goButton: go,
    // The buttons' handlers and the timer's, once the core is there.
    start(core) {
      tick = () => core._zirkota_tick();
      go.addEventListener("click", () => handle(() => core._zirkota_go()));
      stop.addEventListener("click", () => handle(() => core._zirkota_stop()));
      refresh.addEventListener("click", () => handle(() => core._zirkota_refresh()));
    },
  };
};
