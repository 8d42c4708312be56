// The page's texts, by their rows in the table of texts: the build writes the
// table into zirkota-texts.js (window.zirkotaTexts, each shipped catalogue's
// translations and the pseudo-language's in window.zirkotaTranslations, the
// languages' own names in window.zirkotaLanguageNames), which loads before
// this. pageText(key, a, b) fills "{0}", "{1}" in any order as text::Format
// does ("{{" stands for "{", a placeholder without a value stays);
// pageTextCount picks a plural row's form by the count first, as
// text::FormatCount does.
//
// The language: "lang=de" in the address, else the one picked on an earlier
// visit (kept in the browser's storage), else the first of the browser's
// languages that is shipped, else English. The markup the build wrote in
// English is put into it here, before the other scripts run, and <html lang>
// and the title say which it is. pageLanguageChoice(code) switches while the
// page runs: the markup's texts change in place and the "zirkota-language"
// event tells the parts whose texts the script makes (zirkota.js hands the
// language to the core there).
"use strict";

(function () {
  const translations = window.zirkotaTranslations || {};
  const names = window.zirkotaLanguageNames || { en: "English" };
  const has = (object, key) => Object.prototype.hasOwnProperty.call(object, key);
  const storageKey = "zirkota-language";
  const base = (code) => String(code || "").toLowerCase().split(/[-_.@]/)[0];
  const shipped = (code) => code === "en" || has(translations, code);
  function kept() {
    try {
      return localStorage.getItem(storageKey);
    } catch (unavailable) {
      return null;  // no storage: the browser's languages decide
    }
  }
  function chosen() {
    const asked = base(new URLSearchParams(location.search).get("lang"));
    if (shipped(asked)) return asked;
    if (shipped(base(kept()))) return base(kept());
    for (const code of navigator.languages || [navigator.language]) if (shipped(base(code))) return base(code);
    return "en";
  }
  let translated = {};

  function fill(pattern, values) {
    return pattern.replace(/\{\{|\{(\d+)\}/g, (whole, index) => {
      if (whole === "{{") return "{";
      return Number(index) < values.length ? String(values[Number(index)]) : whole;
    });
  }
  function row(key) {
    if (!has(window.zirkotaTexts, key)) throw new Error("no text " + key);
    return has(translated, key) ? translated[key] : window.zirkotaTexts[key];
  }
  window.pageText = (key, ...values) => {
    const shown = row(key);
    return fill(Array.isArray(shown) ? shown[1] : shown, values);
  };
  window.pageTextCount = (key, count, ...values) => {
    const shown = row(key);
    return fill(Array.isArray(shown) ? shown[count === 1 ? 0 : 1] : shown, values);
  };

  // The markup's texts, found once by their English as the build wrote them
  // ('&' dropped), each kept with its row so that any language can replace it.
  const keyOf = new Map();
  for (const [key, english] of Object.entries(window.zirkotaTexts)) {
    if (Array.isArray(english) || english.includes("{") || !/[A-Za-z]{2}/.test(english)) continue;
    const shown = english.replace("&", "");
    if (!keyOf.has(shown)) keyOf.set(shown, key);
  }
  const places = [];  // each a function that writes its text in the language in force
  // An entry with an access key: its text and its underlined letter.
  const accessItems = new Set(document.querySelectorAll("[data-access-key]"));
  for (const item of accessItems) {
    const label = item.querySelector(".text") || item;  // beside its shortcut
    const key = keyOf.get(label.textContent.trim());
    if (key === undefined) continue;
    places.push(() => {
      const text = pageText(key);
      const mark = text.indexOf("&");
      if (mark < 0) {
        label.textContent = text;
        return;
      }
      const underlined = document.createElement("u");
      underlined.textContent = text.charAt(mark + 1);
      label.replaceChildren(text.slice(0, mark), underlined, text.slice(mark + 2));
      item.dataset.accessKey = text.charAt(mark + 1).toLowerCase();
    });
  }
  const inside = (node) => Array.from(accessItems).some((item) => item.contains(node));
  const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const english = node.nodeValue.trim();
    const key = keyOf.get(english);
    if (key === undefined || inside(node)) continue;
    const [before, after] = node.nodeValue.split(english);
    places.push(() => (node.nodeValue = before + pageText(key).replace("&", "") + after));
  }
  for (const element of document.querySelectorAll("[aria-label], [title], meta[name=description]")) {
    for (const name of ["aria-label", "title", "content"]) {
      const value = element.getAttribute(name);
      const key = value === null ? undefined : keyOf.get(value.trim());
      if (key !== undefined) places.push(() => element.setAttribute(name, pageText(key).replace("&", "")));
    }
  }

  function show(language) {
    translated = language === "en" ? {} : translations[language];
    window.pageLanguage = language;
    document.documentElement.lang = language;
    for (const place of places) place();
  }
  const first = chosen();
  if (first !== "en") show(first);
  else window.pageLanguage = "en";

  // The languages a person can pick, by their own names; the pseudo-language
  // is not among them.
  window.pageLanguages = () => Object.entries(names).filter(([code]) => shipped(code));
  // A language picked: shown at once, kept for the next visit, and named in
  // the address where the address names one (the address wins on a reload).
  window.pageLanguageChoice = (language) => {
    if (!shipped(language) || language === window.pageLanguage) return;
    try {
      localStorage.setItem(storageKey, language);
    } catch (unavailable) {
      // No storage: the choice holds for this visit.
    }
    const named = new URL(location.href);
    named.search = location.search.replace(/([?&]lang=)[^&]*/, "$1" + language);
    if (named.href !== location.href) history.replaceState(history.state, "", named.href);
    show(language);
    window.dispatchEvent(new CustomEvent("zirkota-language", { detail: language }));
  };

  // The choice in the page's header: the languages by their own names, the
  // pseudo-language only while it is shown.
  const picker = document.getElementById("LanguageChoice");
  const offered = window.pageLanguages();
  if (!offered.some(([code]) => code === window.pageLanguage)) offered.push([window.pageLanguage, window.pageLanguage]);
  for (const [code, name] of offered) {
    const option = new Option(name, code);
    option.lang = code;
    picker.add(option);
  }
  picker.value = window.pageLanguage;
  picker.addEventListener("change", () => window.pageLanguageChoice(picker.value));
})();
