// A lesson in the address, ?v=5&w=3&l1=60&l2=40&speed=20&go, and the
// address of the curve on the screen. The core reads the lesson as both
// command lines read theirs (the entries' keys are the options the generated
// form names on them): a text goes into its entry as a plain value, just as
// if typed, and GO checks it as always; whatever the address holds that the
// page cannot take is left out and named in the notice below the form.
"use strict";

// `form` is the page's form, `speed` its track bar (zirkota-speed.js). The
// lesson waits for the core (start); an entry the user has typed into
// already keeps what was typed.
window.ZirkotaAddress = function (form, speed) {
  // Maps, not objects: a key such as "__proto__" must find nothing.
  const entryOf = new Map();
  for (const edit of form.querySelectorAll("input[data-option]")) entryOf.set(edit.dataset.option, edit);
  const longestEntry = 64;
  const notice = document.getElementById("AddressNotice");
  const say = (text) => (notice.textContent = text);

  // What the core makes of the query: the entries, the speed, the options'
  // bits, go, and the notice (src/web/PageExports.cpp).
  function readAddress(core, query) {
    const size = core.lengthBytesUTF8(query) + 1;
    const text = core._malloc(size);
    core.stringToUTF8(query, text, size);
    const lesson = JSON.parse(core.UTF8ToString(core._zirkota_read_address(text)));
    core._free(text);
    return lesson;
  }

  // The address of the curve on the screen, from the path on: the entries as
  // they stand, the speed and the options (`shown`, their list); GO once opened.
  // The core writes it (form::CurveQuery), as the window's Copy link does.
  let core = null;
  function curveAddress(shown) {
    if (!core) return location.pathname + location.search;  // before the core is there
    // In the form's order, v, w, l1, l2: the export's.
    const texts = Array.from(entryOf.values(), (edit) => edit.value);
    const query = core.ccall("zirkota_curve_query", "string",
      ["string", "string", "string", "string", "number", "string"], [...texts, speed.position(), shown]);
    return location.pathname + query;
  }

  return {
    longestEntry,
    curveAddress,
    say,
    // The lesson once the core is there: the entries, the speed and the
    // options (`menu`, zirkota-menu.js), then GO if the address asks.
    // It gives back the lesson's curves (lesson=) and whether GO is asked.
    start(started, menu, goButton) {
      core = started;
      const lesson = readAddress(core, location.search);
      for (const [option, text] of Object.entries(lesson.entries)) {
        const edit = entryOf.get(option);
        if (edit.value === edit.defaultValue) edit.value = text;
      }
      if (lesson.speed !== null) speed.setPosition(lesson.speed);
      if (lesson.show !== null) menu.showViewOptions(lesson.show, false);
      if (lesson.notice !== "") say(lesson.notice);
      if (lesson.go && !lesson.curves.length) goButton.click();
      return { curves: lesson.curves, go: lesson.go };
    },
    // The address of the curve on the screen, `shown` the options' list: the
    // entries as they stand, the speed and the options; it presses GO when
    // opened. Said in the notice, and copied where the browser lets it.
    copyLink(shown) {
      const link = location.origin + curveAddress(shown);
      say(pageText("PageLinkToCurve", link));
      if (navigator.clipboard) navigator.clipboard.writeText(link).then(() => say(pageText("PageLinkCopied", link)), () => {});
    },
  };
};
