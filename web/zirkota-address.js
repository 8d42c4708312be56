// A lesson in the address, ?v=5&w=3&l1=60&l2=40&speed=20&go, and the
// address of the curve on the screen. The entries' keys are the options the
// generated form names on them. A text goes into its entry as a plain value,
// just as if typed, and GO checks it as always; '+' stays a plus. Whatever
// the address holds that the page cannot take is left out and named in the
// notice below the form.
"use strict";

// `form` is the page's form, `speed` its track bar (zirkota-speed.js). The
// entries and the speed go in at once, while the core loads; an entry the
// user has typed into already keeps what was typed. GO and the options wait
// for the core (start).
window.ZirkotaAddress = function (form, speed) {
  // Maps, not objects: a key such as "__proto__" must find nothing.
  const entryOf = new Map();
  for (const edit of form.querySelectorAll("input[data-option]")) entryOf.set(edit.dataset.option, edit);
  const longestEntry = 64;
  const notice = document.getElementById("AddressNotice");
  const say = (text) => (notice.textContent = text);
  const shorten = (text) => (text.length > 24 ? text.slice(0, 24) + "\u2026" : text);

  function readAddress(query) {
    const parts = query.replace(/^\?/, "").split("&").filter((part) => part !== "");
    const keyOf = (part) => part.split("=", 1)[0];
    const counts = new Map();
    for (const part of parts) counts.set(keyOf(part), (counts.get(keyOf(part)) || 0) + 1);
    const lesson = { entries: new Map(), speed: null, show: null, go: false, ignored: [] };
    const ignore = (text, why) => lesson.ignored.push(shorten(text) + " (" + why + ")");
    const reported = new Set();
    for (const part of parts) {
      const key = keyOf(part);
      const hasValue = part.length > key.length;
      let value;
      try {
        value = decodeURIComponent(part.slice(key.length + 1));
      } catch (malformed) {
        ignore(part, "not decodable");
        continue;
      }
      if (counts.get(key) > 1) {
        if (!reported.has(key)) ignore(key, "repeated");
        reported.add(key);
      } else if (entryOf.has(key)) {
        if (!hasValue) ignore(key, "no value");
        else if (value.length > longestEntry) ignore(part, "longer than " + longestEntry + " characters");
        else if (/[\u0000-\u001f\u007f]/.test(value)) ignore(part, "control characters");
        else lesson.entries.set(key, value);
      } else if (key === "speed") {
        const position = /^[0-9]{1,3}$/.test(value) ? Number(value) : NaN;
        if (position >= speed.lowest && position <= speed.highest) lesson.speed = position;
        else ignore(part, "not a whole number from " + speed.lowest + " to " + speed.highest);
      } else if (key === "show") {
        // Read by the core once it is ready (start).
        if (!hasValue) ignore(key, "no value");
        else if (value.length > longestEntry) ignore(part, "longer than " + longestEntry + " characters");
        else {
          lesson.show = value;
          lesson.showPart = part; // as the address has it, for the notice
        }
      } else if (key === "go") {
        if (hasValue) ignore(part, "go takes no value");
        else lesson.go = true;
      } else {
        ignore(part, "unknown");
      }
    }
    return lesson;
  }

  const lesson = readAddress(location.search);
  for (const [option, text] of lesson.entries) {
    const edit = entryOf.get(option);
    if (edit.value === edit.defaultValue) edit.value = text;
  }
  if (lesson.speed !== null) speed.setPosition(lesson.speed);
  const sayIgnored = () => say("Ignored in the address: " + lesson.ignored.join(", "));
  if (lesson.ignored.length > 0) sayIgnored();

  return {
    longestEntry,
    say,
    // The options in the address, read by the core as both command lines
    // read them (`menu`, zirkota-menu.js), then GO if the address asks.
    start(menu, goButton) {
      if (lesson.show !== null) {
        const bits = menu.parseViewOptions(lesson.show);
        if (bits >= 0) menu.showViewOptions(bits, false);
        else lesson.ignored.push(shorten(lesson.showPart) + " (" + menu.refusal + ")");
        if (lesson.ignored.length > 0) sayIgnored();
      }
      if (lesson.go) goButton.click();
    },
    // The address of the curve on the screen, `shown` the options' list: the
    // entries as they stand, the speed and the options; it presses GO when
    // opened. Said in the notice, and copied where the browser lets it.
    copyLink(shown) {
      const query = [];
      for (const [option, edit] of entryOf) query.push(option + "=" + encodeURIComponent(edit.value));
      query.push("speed=" + speed.position(), "show=" + shown, "go");
      const link = location.origin + location.pathname + "?" + query.join("&");
      say("Link to this curve: " + link);
      if (navigator.clipboard) navigator.clipboard.writeText(link).then(() => say("Copied to the clipboard: " + link), () => {});
    },
  };
};
