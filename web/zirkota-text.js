// The page's texts, by their rows in the table of texts: the build writes the
// table into zirkota-texts.js (window.zirkotaTexts, and each shipped
// catalogue's translations in window.zirkotaTranslations), which loads
// before this. pageText(key, a, b) fills "{0}", "{1}" in any order as
// text::Format does ("{{" stands for "{", a placeholder without a value
// stays); pageTextCount picks a plural row's form by the count first, as
// text::FormatCount does.
//
// The language: "lang=de" in the address, else the first of the browser's
// languages that is shipped, else English. The markup the build wrote in
// English is put into it here, before the other scripts run, and <html lang>
// says which it is; zirkota.js hands it to the core.
"use strict";

(function () {
  const translations = window.zirkotaTranslations || {};
  const base = (code) => String(code || "").toLowerCase().split(/[-_.@]/)[0];
  const shipped = (code) => code === "en" || Object.prototype.hasOwnProperty.call(translations, code);
  function chosen() {
    const asked = base(new URLSearchParams(location.search).get("lang"));
    if (shipped(asked)) return asked;
    for (const code of navigator.languages || [navigator.language]) if (shipped(base(code))) return base(code);
    return "en";
  }
  const language = chosen();
  const translated = language === "en" ? {} : translations[language];
  window.pageLanguage = language;
  document.documentElement.lang = language;

  function fill(pattern, values) {
    return pattern.replace(/\{\{|\{(\d+)\}/g, (whole, index) => {
      if (whole === "{{") return "{";
      return Number(index) < values.length ? String(values[Number(index)]) : whole;
    });
  }
  function row(key) {
    if (!Object.prototype.hasOwnProperty.call(window.zirkotaTexts, key)) throw new Error("no text " + key);
    return Object.prototype.hasOwnProperty.call(translated, key) ? translated[key] : window.zirkotaTexts[key];
  }
  window.pageText = (key, ...values) => {
    const shown = row(key);
    return fill(Array.isArray(shown) ? shown[1] : shown, values);
  };
  window.pageTextCount = (key, count, ...values) => {
    const shown = row(key);
    return fill(Array.isArray(shown) ? shown[count === 1 ? 0 : 1] : shown, values);
  };

  // The markup's texts, by their English as the build wrote them ('&' dropped).
  if (language === "en") return;
  const keyOf = new Map();
  for (const [key, english] of Object.entries(window.zirkotaTexts)) {
    if (Array.isArray(english) || english.includes("{") || !/[A-Za-z]{2}/.test(english)) continue;
    const shown = english.replace("&", "");
    if (!keyOf.has(shown)) keyOf.set(shown, key);
  }
  const inLanguage = (text) => {
    const key = keyOf.get(text.trim());
    return key === undefined ? null : text.replace(text.trim(), pageText(key).replace("&", ""));
  };
  // An entry with an access key: its text and its underlined letter.
  for (const item of document.querySelectorAll("[data-access-key]")) {
    const label = item.querySelector(".text") || item;  // beside its shortcut
    const key = keyOf.get(label.textContent.trim());
    if (key === undefined) continue;
    const text = pageText(key);
    const mark = text.indexOf("&");
    label.textContent = "";
    if (mark < 0) {
      label.textContent = text;
      continue;
    }
    const underlined = document.createElement("u");
    underlined.textContent = text.charAt(mark + 1);
    label.append(text.slice(0, mark), underlined, text.slice(mark + 2));
    item.dataset.accessKey = text.charAt(mark + 1).toLowerCase();
  }
  const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = inLanguage(node.nodeValue);
    if (text !== null) node.nodeValue = text;
  }
  for (const element of document.querySelectorAll("[aria-label], [title], meta[name=description]")) {
    for (const name of ["aria-label", "title", "content"]) {
      const value = element.getAttribute(name);
      const text = value === null ? null : inLanguage(value);
      if (text !== null) element.setAttribute(name, text);
    }
  }
})();
