// The picture menu: the constructions shown over the picture (the view
// options), the page's own commands, the legend, and the step keys. The
// menu and the legend are written from the form's description; each entry
// names its option (data-view-option) or its command (data-command). It
// opens with a right click or a long press on the picture, the menu button,
// or with the context-menu key or Shift+F10 anywhere; closed, it leaves the focus on the picture, where Left
// and Right step a paused run a frame back and forward.
"use strict";

// `handlers` runs the core's handlers (zirkota-handlers.js), `boxes` are the
// message boxes, `address` the lesson and the curve's link
// (zirkota-address.js).
window.ZirkotaMenu = function (handlers, boxes, address) {
  const paintBox = document.getElementById(ZirkotaForm.picture);
  const menu = document.getElementById("PictureMenu");
  const menuItems = Array.from(menu.querySelectorAll("[role^='menuitem']"));
  const optionItems = menuItems.filter((item) => item.dataset.viewOption);
  const legendEntries = Array.from(document.querySelectorAll("#OverlayLegend li"));
  const optionsKey = "zirkota.show"; // local storage: the list, as the address writes it
  const optionBit = new Map();
  let core = null;

  function parseViewOptions(list) {
    return core.ccall("zirkota_parse_view_options", "number", ["string"], [list]);
  }
  function viewOptionList(bits) {
    return core.UTF8ToString(core._zirkota_view_option_list(bits));
  }
  // Sets the options in the core (which redraws the picture's layer at once),
  // then the menu's checks and the legend; `remember` keeps them for the next visit.
  function showViewOptions(bits, remember) {
    handlers.handle(() => core._zirkota_set_view_options(bits));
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

  // The commands on the accepted curve: greyed until the first accepted GO;
  // the plots panel follows the frame on the screen after every handler.
  let plots = null;
  let gif = null;
  let afterGoItems = menuItems.filter((item) => item.hasAttribute("data-after-go"));
  function followAcceptedCurve() {
    if (!plots) return;
    if (afterGoItems.length && core._zirkota_accepted_generation() > 0) {
      for (const item of afterGoItems) item.removeAttribute("aria-disabled");
      afterGoItems = []; // enabled once, for good
    }
    plots.follow();
  }
  const commands = new Map([
    ["copy-link", () => address.copyLink(viewOptionList(core._zirkota_view_options()))],
    ["plots", () => plots.open()],
    ["kinematics-csv", () => plots.saveCsv()],
    ["copy-picture", () => plots.copyPicture()],
    ["save-picture", () => plots.savePicturePng()],
    ["save-picture-svg", () => plots.savePictureSvg()],
    ["path-svg", () => plots.savePathSvg()],
    ["construction-figure", () => plots.saveConstructionFigure()],
    ["run-gif", () => gif.start()],
    ["facts", () => plots.showFacts()],
  ]);

  const menuButton = document.getElementById("MenuButton");
  function openMenu(x, y) {
    menu.hidden = false;
    menuButton.setAttribute("aria-expanded", "true");
    menu.style.left = Math.max(0, Math.min(x, innerWidth - menu.offsetWidth)) + "px";
    menu.style.top = Math.max(0, Math.min(y, innerHeight - menu.offsetHeight)) + "px";
    menuItems[0].focus();
  }
  function closeMenu() {
    if (menu.hidden) return;
    hideMenu();
    paintBox.focus();
  }
  function hideMenu() {
    menu.hidden = true;
    menuButton.setAttribute("aria-expanded", "false");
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
    // A long press that opened the menu already may bring this event too.
    if (longPress.opened && !menu.hidden) return;
    if (core) openMenu(event.clientX, event.clientY);
  });
  menu.addEventListener("click", (event) => {
    const item = event.target.closest("[role^='menuitem']");
    if (item) choose(item);
  });
  menu.addEventListener("focusout", (event) => {
    if (!menu.contains(event.relatedTarget)) hideMenu();
  });

  // By touch: the menu button beside the picture's view, and a long press on
  // the picture, watched here, since some browsers send no context-menu
  // event for one. A finger that moves or lifts early is no long press.
  menuButton.addEventListener("click", () => {
    if (!core) return;
    const place = menuButton.getBoundingClientRect();
    openMenu(place.left, place.bottom);
  });
  const longPress = { timer: 0, x: 0, y: 0, opened: false };
  const longPressTime = 500; // ms, as phones take a long press
  const longPressSlack = 10; // CSS px a finger may wander
  function endLongPress() {
    clearTimeout(longPress.timer);
    longPress.timer = 0;
  }
  paintBox.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse" || !core) return;
    endLongPress();
    Object.assign(longPress, { x: event.clientX, y: event.clientY, opened: false });
    longPress.timer = setTimeout(() => {
      longPress.timer = 0;
      longPress.opened = true;
      openMenu(longPress.x, longPress.y);
    }, longPressTime);
  });
  paintBox.addEventListener("pointermove", (event) => {
    if (longPress.timer && Math.hypot(event.clientX - longPress.x, event.clientY - longPress.y) > longPressSlack) endLongPress();
  });
  for (const type of ["pointerup", "pointercancel"]) paintBox.addEventListener(type, endLongPress);
  // The finger that opened the menu lifts without a click, which would take
  // the focus from the menu and close it.
  paintBox.addEventListener("touchend", (event) => {
    if (longPress.opened && !menu.hidden) event.preventDefault();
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
    if (!core || boxes.isOpen() || !menu.hidden) return;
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
    handlers.handle(() => core._zirkota_step(direction));
  });

  return {
    // A command of the page's parts that come after the menu.
    addCommand: (name, run) => commands.set(name, run),
    // For the toolbar: a command by its name, an option by its key and its bit.
    runCommand: (name) => commands.get(name)(),
    toggleViewOption: (key) => showViewOptions(core._zirkota_view_options() ^ optionBit.get(key), true),
    viewOptionBit: (key) => optionBit.get(key),
    parseViewOptions,
    showViewOptions,
    followAcceptedCurve,
    // Once the core is there: each option's bit, the options of the last
    // visit (the address may set others after), and the picture takes the
    // focus by a click (it stays out of the Tab round: the menu's keys
    // reach it).
    start(module) {
      core = module;
      for (const item of optionItems) optionBit.set(item.dataset.viewOption, parseViewOptions(item.dataset.viewOption));
      let stored = null;
      try {
        stored = localStorage.getItem(optionsKey);
      } catch (unavailable) {
        // No storage: the options start off.
      }
      const bits = stored === null || stored.length > address.longestEntry ? -1 : parseViewOptions(stored);
      if (bits > 0) showViewOptions(bits, false);
      plots = window.ZirkotaPlots(core, address.say);
      gif = window.ZirkotaGif(core, address.say, plots.save);
      paintBox.tabIndex = -1;
      paintBox.title = pageText("PageMenuHint");
      window.addEventListener("zirkota-language", () => (paintBox.title = pageText("PageMenuHint")));
      // For tests and measurements: the number of the frame on the screen, -1 for none.
      window.zirkotaShownFrame = () => core._zirkota_shown_frame();
    },
  };
};
