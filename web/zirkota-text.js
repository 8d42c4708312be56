// The page's texts, by their rows in the table of texts: the build writes the
// table into zirkota-texts.js (window.zirkotaTexts), which loads before this.
// pageText(key, a, b) fills "{0}", "{1}" in any order as text::Format does
// ("{{" stands for "{", a placeholder without a value stays); pageTextCount
// picks a plural row's form by the count first, as text::FormatCount does.
"use strict";

(function () {
  function fill(pattern, values) {
    return pattern.replace(/\{\{|\{(\d+)\}/g, (whole, index) => {
      if (whole === "{{") return "{";
      return Number(index) < values.length ? String(values[Number(index)]) : whole;
    });
  }
  function row(key) {
    if (!Object.prototype.hasOwnProperty.call(window.zirkotaTexts, key)) throw new Error("no text " + key);
    return window.zirkotaTexts[key];
  }
  window.pageText = (key, ...values) => {
    const shown = row(key);
    return fill(Array.isArray(shown) ? shown[1] : shown, values);
  };
  window.pageTextCount = (key, count, ...values) => {
    const shown = row(key);
    return fill(Array.isArray(shown) ? shown[count === 1 ? 0 : 1] : shown, values);
  };
})();
