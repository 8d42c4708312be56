// The help: what the controls do, the constructions in one line each (the
// menu's texts and the legend's, so that nothing is written twice), and a
// lesson's address with an example to copy. The Help button and the "?" key
// (outside the entries) open it; Esc and Close shut it.
"use strict";

// `say(text)` puts a line into the page's notice.
window.ZirkotaHelp = function (say) {
  const panel = document.getElementById("HelpPanel");
  const example = document.getElementById("HelpLinkExample");
  const options = Array.from(document.querySelectorAll("#PictureMenu [data-view-option]"));

  const list = document.getElementById("HelpConstructions");
  function listConstructions() {
    list.replaceChildren(...options.map((item) => {
      const key = item.dataset.viewOption;
      const colours = Array.from(document.querySelectorAll("#OverlayLegend li[data-view-option='" + key + "']"),
        (entry) => entry.textContent.trim());
      const line = document.createElement("li");
      line.textContent = pageText("PageHelpConstruction", item.querySelector(".text").textContent.trim(), key,
        colours.join(pageText("PageHelpColoursJoin")));
      return line;
    }));
  }
  listConstructions();
  window.addEventListener("zirkota-language", listConstructions);
  const query = "?v=5&w=3&l1=60&l2=40&speed=20" + (options.length ? "&show=" + options[0].dataset.viewOption : "") + "&go";
  example.textContent = location.origin + location.pathname + query;

  function open() {
    if (!panel.open) panel.showModal();
  }
  document.getElementById("HelpButton").addEventListener("click", open);
  document.getElementById("HelpClose").addEventListener("click", () => panel.close());
  document.getElementById("HelpCopyLink").addEventListener("click", () => {
    if (!navigator.clipboard) return;
    navigator.clipboard.writeText(example.textContent).then(() => say(pageText("PageLinkCopied", example.textContent)), () => {});
  });
  document.addEventListener("keydown", (event) => {
    if (event.key !== "?" || event.ctrlKey || event.altKey || event.metaKey || panel.open) return;
    if (event.target.closest && event.target.closest("input, dialog[open]")) return;
    event.preventDefault();
    open();
  });
  return { open };
};
