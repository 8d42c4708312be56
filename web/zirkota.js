// The page's glue: it loads the core (the handlers of run control, compiled
// to WebAssembly), hands it what it asks of the page through Module.page
// (src/web/PageHooks.h), and starts the page's parts once it is there. The
// parts load before this script, each a file of its own: what the script
// takes from the form's description (zirkota-form.js, written by the build),
// the message boxes,
// the handlers and the timer, the lines under the picture, the picture and
// its smooth drawing, the speed bar, the address, the picture menu and the
// handles a drag moves, the explore strip, the panels of the named curves,
// the toolbar by the picture and the lesson.
"use strict";

(function () {
  const form = document.getElementById("Form1");
  const boxes = ZirkotaBoxes(form);
  const lines = ZirkotaLines();
  const picture = ZirkotaPicture(form);
  ZirkotaBeside(form);
  let core = null;
  let menu = null;
  let drag = null;
  let explore = null;
  let curves = null;
  let tools = null;
  // After each handler: the lines, the plots, the smooth picture, the
  // handles over it and the boxes it asked for.
  const handlers = ZirkotaHandlers(form, boxes, () => {
    lines.show(core);
    menu.followAcceptedCurve();
    picture.redrawIfChanged();
    drag.afterHandler();
    explore.afterHandler();
    curves.afterHandler();
    tools.follow();
    boxes.showNext();
  });
  const speed = ZirkotaSpeed();
  const address = ZirkotaAddress(form, speed);
  speed.sayInterval();
  menu = ZirkotaMenu(handlers, boxes, address);
  drag = ZirkotaDrag(form, picture, handlers, boxes, address,
                     () => core.UTF8ToString(core._zirkota_view_option_list(core._zirkota_view_options())));
  explore = ZirkotaExplore(handlers, drag);
  menu.addCommand("explore", explore.toggle);
  curves = ZirkotaCurves(handlers, drag, explore.largestDenominator);
  menu.addCommand("curve-family", curves.openFamily);
  menu.addCommand("design-curve", curves.openDesign);
  tools = ZirkotaTools(menu, handlers);
  ZirkotaHelp(address.say);
  const lesson = ZirkotaLesson(address.say);

  // What the core asks of the page.
  const page = {
    enableButton: handlers.enableButton,
    restartTimer: handlers.restartTimer,
    speed: speed.position,
    // Entries and displays by their ids in the form's description.
    entryText: (id) => document.getElementById(id).value,
    setDisplay(id, text) {
      document.getElementById(id).value = text;
      lines.sayDisplays();
    },
    message: boxes.push,
    clearPicture: picture.clear,
    showRect: picture.showRect,
  };

  // A new zoom or screen changes the device pixel ratio, not always a size.
  (function watchRatio() {
    matchMedia("(resolution: " + devicePixelRatio + "dppx)").addEventListener("change", () => {
      picture.fit();
      speed.draw();
      watchRatio();
    }, { once: true });
  })();

  // Loading: the form says so until the core is ready, with how much of it
  // has come, in tenths so that a screen reader is not kept talking. The
  // buttons are greyed and announced as not ready; a GO pressed meanwhile is
  // kept and carried out once the core is there.
  const loading = document.getElementById("Loading");
  const loadingBar = document.querySelector("#LoadingProgress span");
  let goWaiting = false;
  const loadingText = (tenths) =>
    (goWaiting ? pageText("PageLoadingGoKept", tenths * 10) : pageText("PageLoadingProgress", tenths * 10));
  let loadedTenths = 0;
  window.zirkotaLoadProgress = (fraction) => {
    loadingBar.style.width = Math.round(fraction * 100) + "%";
    const tenths = Math.floor(fraction * 10);
    if (tenths !== loadedTenths) loading.textContent = loadingText((loadedTenths = tenths));
  };
  function keepGo() {
    if (core) return;
    goWaiting = true;
    loading.textContent = loadingText(loadedTenths);
  }
  handlers.goButton.addEventListener("click", keepGo);
  function endLoading() {
    for (const control of form.querySelectorAll("[inert]")) control.inert = false;
    for (const control of form.querySelectorAll("[data-waits-for-core]")) {
      control.removeAttribute("data-waits-for-core");
      control.removeAttribute("aria-disabled");
    }
    handlers.goButton.removeEventListener("click", keepGo);
    form.removeAttribute("aria-busy");
    loading.hidden = true;
    document.getElementById("LoadingProgress").hidden = true;
    lines.describePicture(core);
  }

  // The form's face, Liberation Serif (the metrics of Times New Roman), is
  // fetched once the core is there; until then the same face installed on
  // the system, or Times New Roman, stands in.
  function loadFonts() {
    const faces = [["LiberationSerif-Bold.ttf", "normal"], ["LiberationSerif-BoldItalic.ttf", "italic"]];
    window.zirkotaFontsLoaded = Promise.all(faces.map(([file, style]) =>
      new FontFace("Zirkota Serif", "url(fonts/" + file + ")", { weight: "bold", style }).load()
        .then((face) => document.fonts.add(face))))
      .catch(() => {});
  }

  // Start-up: the core, then the first activation; GO has the focus.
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
    // The texts the core makes in the page's language (zirkota-text.js),
    // and in the one picked later, the lines under the picture at once.
    core.ccall("zirkota_set_language", null, ["string"], [window.pageLanguage]);
    window.addEventListener("zirkota-language", () => {
      core.ccall("zirkota_set_language", null, ["string"], [window.pageLanguage]);
      lines.show(core);  // the picture in words follows within a second
    });
    picture.start(core);
    handlers.start(core);
    handlers.handle(() => core._zirkota_activate());
    endLoading();
    handlers.goButton.focus();
    menu.start(core);
    drag.start(core);
    explore.start(core);
    curves.start(core);
    tools.start(core);
    const addressLesson = address.start(core, menu, handlers.goButton);
    lesson.start(core, addressLesson.curves, addressLesson.go);
    if (goWaiting && !handlers.goButton.disabled) handlers.goButton.click();
    performance.mark("zirkota-usable");
    loadFonts();
    // For tests and measurements: how many frames the run has drawn.
    window.zirkotaFrameCount = () => core._zirkota_frame_count();
    // Works offline after the first visit, from the files kept by the worker;
    // registered once the window is usable, so that keeping the files does
    // not hold up the start.
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
