// The kinematics plots of the accepted curve in a panel of the page, as the
// window shows them in a window of their own: the renderer's drawing, made
// once by the core for each accepted curve, and its cursor alone at the
// crank angle of the frame on the screen, put in place after every handler.
// Its buttons download the renderer's files at that angle and copy the
// plots as shown; the picture menu's entries download the run's table, the
// picture on the screen and the path, copy the picture and show the facts.
"use strict";

// `core` is the page's core, `say(text)` puts a line into the page's notice.
window.ZirkotaPlots = function (core, say) {
  const panel = document.getElementById("PlotsPanel");
  const holder = document.getElementById("PlotsPicture");
  const svgNamespace = "http://www.w3.org/2000/svg";
  const documents = { plots: 1, cursor: 2, plotsSvg: 3, plotsPdf: 4, kinematicsCsv: 5, picturePng: 6, pictureSvg: 7,
    pathSvg: 8, facts: 9, constructionFigure: 10 };
  let shownGeneration = -1; // the accepted curve whose plots the panel holds
  let shownAngle = null; // the cursor's angle, "" for none
  let cursor = null; // the <g> that holds the cursor's elements
  let returnFocus = null;
  let lastDownload = null;

  // The core's document as bytes (a copy), or null with the reason said.
  function make(kind, what) {
    const made = core._zirkota_make_document(kind);
    const start = core._zirkota_document();
    const bytes = core.HEAPU8.slice(start, start + core._zirkota_document_length());
    if (made) return bytes;
    say(pageText("PageCouldNotMake", what, new TextDecoder().decode(bytes)));
    return null;
  }
  const text = (pointer) => core.UTF8ToString(pointer);
  const parse = (markup) => new DOMParser().parseFromString(markup, "image/svg+xml").documentElement;

  function showPlots() {
    const generation = core._zirkota_accepted_generation();
    if (generation === shownGeneration) return;
    const bytes = make(documents.plots, "the plots");
    if (!bytes) return;
    shownGeneration = generation;
    const svg = document.importNode(parse(new TextDecoder().decode(bytes)), true);
    svg.removeAttribute("width");
    svg.removeAttribute("height");
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", pageText("PagePlotsLabel"));
    cursor = document.createElementNS(svgNamespace, "g");
    cursor.id = "PlotsCursor";
    svg.appendChild(cursor);
    holder.replaceChildren(svg);
    shownAngle = null;
  }

  // Only the cursor changes from frame to frame.
  function showCursor() {
    const angle = text(core._zirkota_plots_angle());
    if (angle === shownAngle || !cursor) return;
    const bytes = make(documents.cursor, "the cursor");
    if (!bytes) return;
    shownAngle = angle;
    const elements = parse("<svg xmlns=\"" + svgNamespace + "\">" + new TextDecoder().decode(bytes) + "</svg>");
    cursor.replaceChildren(...Array.from(elements.children, (element) => document.importNode(element, true)));
    panel.dataset.angle = angle;
  }

  function follow() {
    if (panel.hidden) return;
    showPlots();
    showCursor();
  }
  // Another language: the plots are drawn again in it, now or when opened.
  window.addEventListener("zirkota-language", () => {
    shownGeneration = -1;
    follow();
  });

  function open() {
    if (panel.hidden) returnFocus = document.activeElement;
    panel.hidden = false;
    follow();
    // In the page's flow (no room beside the form) the page scrolls to it.
    panel.focus({ preventScroll: true });
    if (getComputedStyle(panel).position !== "fixed") panel.scrollIntoView({ block: "nearest" });
  }
  function close() {
    if (panel.hidden) return;
    panel.hidden = true;
    const back = returnFocus && returnFocus.isConnected ? returnFocus : document.getElementById(ZirkotaForm.picture);
    back.focus();
  }

  // A file of the curve (or of the picture, `stem` its name) into the
  // browser's downloads, under the name the window proposes.
  function download(kind, what, ending, type, stem = core._zirkota_file_stem) {
    const bytes = make(kind, what);
    if (bytes) save(bytes, text(stem()) + ending, type);
  }
  function save(bytes, name, type) {
    // The last download has its bytes by now: its address goes.
    if (lastDownload) URL.revokeObjectURL(lastDownload);
    lastDownload = URL.createObjectURL(new Blob([bytes], { type }));
    const link = document.createElement("a");
    link.href = lastDownload;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
  }

  // The plots as shown, cursor and all, as a PNG image of the drawing's size.
  function pngOfShown() {
    const svg = holder.querySelector("svg");
    const [width, height] = svg.getAttribute("viewBox").split(" ").slice(2).map(Number);
    const copy = svg.cloneNode(true);
    copy.setAttribute("width", width);
    copy.setAttribute("height", height);
    const picture = new Image(width, height);
    const address = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(copy)], { type: "image/svg+xml" }));
    return new Promise((resolve, reject) => {
      picture.onload = () => {
        const canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        canvas.getContext("2d").drawImage(picture, 0, 0);
        URL.revokeObjectURL(address);
        canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no image"))), "image/png");
      };
      picture.onerror = () => reject(new Error("the drawing did not load"));
      picture.src = address;
    });
  }
  // `png` is a promise of the image; the notices say that this browser
  // cannot, that it did, or why it failed.
  function copyImage(png, cannot, copied, failed) {
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === "undefined") {
      say(cannot);
      return;
    }
    navigator.clipboard.write([new ClipboardItem({ "image/png": png })]).then(
      () => say(copied),
      (error) => say(failed(error && error.message ? error.message : error)));
  }
  const copy = () =>
    copyImage(pngOfShown(), pageText("PageCannotCopyPlots"), pageText("PagePlotsCopied"),
      (why) => pageText("PageCopyPlotsFailed", why));

  // The curve's facts in a box of their own, as the window shows them.
  const factsBox = document.getElementById("FactsBox");
  document.getElementById("FactsClose").addEventListener("click", () => factsBox.close());
  function showFacts() {
    const bytes = make(documents.facts, pageText("PageTheFacts"));
    if (!bytes) return;
    document.getElementById("FactsText").textContent = new TextDecoder().decode(bytes);
    factsBox.showModal();
  }

  document.getElementById("PlotsSaveSvg").addEventListener("click", () =>
    download(documents.plotsSvg, pageText("PagePlotsAsSvg"), "-plots.svg", "image/svg+xml"));
  document.getElementById("PlotsSavePdf").addEventListener("click", () =>
    download(documents.plotsPdf, pageText("PagePlotsAsPdf"), "-plots.pdf", "application/pdf"));
  document.getElementById("PlotsCopy").addEventListener("click", copy);
  document.getElementById("PlotsClose").addEventListener("click", close);
  // Esc closes; Tab and Shift+Tab go round the panel's buttons.
  const panelButtons = Array.from(panel.querySelectorAll("button"));
  panel.addEventListener("keydown", (event) => {
    if (event.key === "Escape") close();
    else if (event.key === "Tab" && !event.altKey && !event.ctrlKey && !event.metaKey) {
      const at = panelButtons.indexOf(document.activeElement);
      const count = panelButtons.length;
      const next = at < 0 ? (event.shiftKey ? count - 1 : 0) : (at + (event.shiftKey ? count - 1 : 1)) % count;
      panelButtons[next].focus();
    } else return;
    event.preventDefault();
    event.stopPropagation();
  });

  return {
    open,
    follow,
    saveCsv: () => download(documents.kinematicsCsv, pageText("PageKinematicsTable"), "-kinematics.csv", "text/csv"),
    // The picture menu's other files: the picture on the screen, the path, the facts.
    savePicturePng: () =>
      download(documents.picturePng, pageText("PageThePicture"), ".png", "image/png", core._zirkota_picture_stem),
    savePictureSvg: () => download(documents.pictureSvg, pageText("PagePictureAsSvg"), ".svg", "image/svg+xml",
      core._zirkota_picture_stem),
    savePathSvg: () => download(documents.pathSvg, pageText("PagePathAsSvg"), "-path.svg", "image/svg+xml"),
    // The renderer's construction figure at the frame on the screen.
    saveConstructionFigure: () =>
      download(documents.constructionFigure, pageText("PageConstructionFigure"), "-construction.svg",
        "image/svg+xml"),
    copyPicture() {
      const bytes = make(documents.picturePng, pageText("PageThePicture"));
      if (!bytes) return;
      copyImage(Promise.resolve(new Blob([bytes], { type: "image/png" })), pageText("PageCannotCopyPicture"),
        pageText("PagePictureCopied"), (why) => pageText("PageCopyPictureFailed", why));
    },
    showFacts,
    // Bytes made elsewhere (the GIF) into the downloads under `name`.
    save,
  };
};
