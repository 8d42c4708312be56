// The panels of the named curves, opened from the picture menu as the
// window's are: "Curve family…" shows the family map the core draws (the
// renderer's own drawing, as SVG), where a click or a drag sets v, w and l2
// of the accepted curve (the core snaps them as the window does, one step
// of undo per press) and the pointer over a named point, or the arrow keys,
// show its name and path; "Design a curve…" lists the trains the core
// proposes for a wished curve, each with its path, and choosing one puts its
// entries into the form and presses GO.
"use strict";

// `handlers` runs the core's handlers, `drag` shows what an explored change
// did (zirkota-drag.js), `denominators` gives the explore strip's largest w.
window.ZirkotaCurves = function (handlers, drag, denominators) {
  const familyPanel = document.getElementById("FamilyPanel");
  const map = document.getElementById("FamilyMap");
  const pointText = document.getElementById("FamilyPoint");
  const pointPicture = document.getElementById("FamilyThumbnail");
  const designPanel = document.getElementById("DesignPanel");
  const designForm = document.getElementById("DesignForm");
  const named = document.getElementById("DesignNamed");
  const list = document.getElementById("DesignList");
  const refusal = document.getElementById("DesignRefusal");
  let core = null;
  let points = [];
  let shownPoint = -1;
  let mapSize = { width: 1, height: 1 };

  // --- The family map. ---
  function drawMap() {
    const drawn = JSON.parse(core.UTF8ToString(core._zirkota_family_map()));
    map.innerHTML = drawn.svg;
    const svg = map.querySelector("svg");
    svg.setAttribute("viewBox", "0 0 " + drawn.width + " " + drawn.height);
    svg.removeAttribute("width");
    svg.removeAttribute("height");
    svg.setAttribute("aria-hidden", "true");
    mapSize = { width: drawn.width, height: drawn.height };
    points = drawn.points;
  }
  // The map's pixel under a pointer.
  function mapPlace(event) {
    const box = map.getBoundingClientRect();
    return { x: (event.clientX - box.left) * mapSize.width / box.width,
             y: (event.clientY - box.top) * mapSize.height / box.height };
  }
  function showPoint(index) {
    if (index === shownPoint) return;
    shownPoint = index;
    const point = points[index];
    pointText.textContent = point ? point.text : pageText("FamilyPanelNoPoint");
    pointPicture.innerHTML = point ? point.thumbnail : "";
  }
  function pointNear(place) {
    const radius = 8; // the map's pixels, as the window takes them
    let best = -1, bestDistance = radius * radius;
    points.forEach((point, k) => {
      const d = (point.x - place.x) ** 2 + (point.y - place.y) ** 2;
      if (d <= bestDistance) {
        best = k;
        bestDistance = d;
      }
    });
    return best;
  }
  function explored(change) {
    drag.takeEntries();
    handlers.handle(change);
    drag.explored(null, null);
    drawMap();
  }
  let pressed = null; // the pointer's id while it presses
  function pick(event) {
    const place = mapPlace(event);
    explored(() => core._zirkota_family_pick(place.x, place.y, denominators()));
  }
  map.addEventListener("pointerdown", (event) => {
    if (!core || event.button !== 0) return;
    pressed = event.pointerId;
    map.setPointerCapture(event.pointerId);
    core._zirkota_begin_gesture();
    pick(event);
    event.preventDefault();
  });
  map.addEventListener("pointermove", (event) => {
    if (!core) return;
    if (pressed === event.pointerId) return pick(event);
    const near = pointNear(mapPlace(event));
    if (near >= 0) showPoint(near);
  });
  function release(event) {
    if (pressed !== event.pointerId) return;
    pressed = null;
    explored(() => core._zirkota_end_gesture());
  }
  map.addEventListener("pointerup", release);
  map.addEventListener("pointercancel", release);
  map.addEventListener("keydown", (event) => {
    const count = points.length;
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
    if (step) showPoint(shownPoint < 0 ? (step > 0 ? 0 : count - 1) : (shownPoint + step + count) % count);
    else if (event.key === "Enter" && shownPoint >= 0) {
      const p = points[shownPoint];
      explored(() => core.ccall("zirkota_explore_entries", "number", ["string", "string", "string", "string"],
                                [p.v, p.w, p.l1, p.l2]));
    } else return;
    event.preventDefault();
  });
  document.getElementById("FamilyClose").addEventListener("click", () => familyPanel.close());

  // --- The designs. ---
  function shapeApplies() {
    const byName = designForm.elements.DesignBy.value === "name";
    named.disabled = !byName;
    for (const id of ["DesignLobes", "DesignKind", "DesignInflections"]) document.getElementById(id).disabled = byName;
  }
  let proposals = [];
  function propose() {
    const byName = designForm.elements.DesignBy.value === "name";
    const answer = JSON.parse(core.UTF8ToString(core.ccall("zirkota_design", "number",
      ["string", "number", "number", "number", "string"],
      [byName ? named.value : "", Number(document.getElementById("DesignLobes").value) || 0,
       Number(document.getElementById("DesignKind").value), Number(document.getElementById("DesignInflections").value),
       document.getElementById("DesignRadius").value.trim()])));
    refusal.textContent = answer.refusal || "";
    proposals = answer.proposals || [];
    list.replaceChildren(...proposals.map((p, k) => {
      const item = document.createElement("li");
      item.setAttribute("role", "option");
      item.id = "DesignProposal" + k;
      item.innerHTML = p.thumbnail;
      item.querySelector("svg").setAttribute("aria-hidden", "true");
      item.append(document.createTextNode(p.text));
      item.addEventListener("click", () => select(k));
      item.addEventListener("dblclick", () => use(k));
      return item;
    }));
    if (proposals.length) {
      select(0);
      list.focus();
    }
  }
  let selected = -1;
  function select(k) {
    selected = k;
    Array.from(list.children).forEach((item, n) => item.setAttribute("aria-selected", String(n === k)));
    if (k >= 0) list.setAttribute("aria-activedescendant", "DesignProposal" + k);
  }
  // The entries put in and GO pressed, as a user would: the run stopped and
  // rewound first, as the window's design panel does.
  function use(k) {
    const p = proposals[k];
    if (!p) return;
    for (const id of [ZirkotaForm.buttons.stop, ZirkotaForm.buttons.refresh]) {
      const button = document.getElementById(id);
      if (!button.disabled) button.click();
    }
    [p.v, p.w, p.l1, p.l2].forEach((text, field) => { document.getElementById(ZirkotaForm.entries[field]).value = text; });
    handlers.goButton.click();
  }
  list.addEventListener("keydown", (event) => {
    const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (step && proposals.length) select(Math.min(proposals.length - 1, Math.max(0, selected + step)));
    else if (event.key === "Enter") use(selected);
    else return;
    event.preventDefault();
  });
  designForm.addEventListener("change", shapeApplies);
  designForm.addEventListener("submit", (event) => {
    event.preventDefault();
    propose();
  });
  document.getElementById("DesignUse").addEventListener("click", () => use(selected));
  document.getElementById("DesignClose").addEventListener("click", () => designPanel.close());

  // The named curves the design offers, in the core's language.
  function nameTheCurves() {
    const chosen = named.value;
    const keys = JSON.parse(core.UTF8ToString(core._zirkota_design_keys()));
    named.replaceChildren(...keys.map((key) => new Option(key.text, key.key)));
    if (chosen) named.value = chosen;
  }

  return {
    openFamily() {
      if (!core || core._zirkota_accepted_generation() === 0) return;
      drawMap();
      if (!familyPanel.open) familyPanel.show();
      map.focus();
    },
    openDesign() {
      if (!core) return;
      if (!designPanel.open) designPanel.show();
      named.focus();
    },
    // After every handler: the map's marker follows the accepted curve.
    afterHandler() {
      if (core && familyPanel.open && pressed === null) drawMap();
    },
    start(module) {
      core = module;
      nameTheCurves();
      shapeApplies();
      // Another language: the curves' names again, in it, the choice kept.
      window.addEventListener("zirkota-language", nameTheCurves);
    },
  };
};
