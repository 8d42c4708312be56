// The picture on every screen. "Classic pixels": the core's picture, each of
// its pixels a whole number of device pixels (one at 125 % to 175 %, two at
// 200 %), centred in its place, so that every one-pixel line is equally
// wide. "Smooth": the picture drawn again from its canvas calls
// (zirkota-smooth.js), for a place the classic picture would fill too little
// of (a phone held upright, the classic form zoomed to 150 % or 175 %). The
// choice is remembered; without one the page picks.
"use strict";

// `form` is the page's form.
window.ZirkotaPicture = function (form) {
  const paintBox = document.getElementById(ZirkotaForm.picture);
  const frame = document.getElementById(ZirkotaForm.frame);
  // Opaque: white is white in every colour scheme and in a saved picture.
  // Transparent where the picture's place is larger than the picture (it
  // shows the place's white); the picture itself comes opaque from the core.
  const picture2d = paintBox.getContext("2d", { alpha: true });
  picture2d.fillStyle = "#ffffff";
  picture2d.fillRect(0, 0, paintBox.width, paintBox.height);
  const viewChoices = document.querySelectorAll("#PictureView input");
  const viewKey = "zirkota.pictureView";
  let core = null;
  let image = null; // the core's screen pixels as the canvas takes them
  let pictureSmooth = false;
  let pictureChanged = false;
  let smoothScale = 1;

  // The picture's edge over the bevel frame. The picture is opaque and the
  // bevel frame lies over its outer two rows and columns; what is drawn
  // there covers the frame again, as drawing onto the window does. A canvas
  // in the bevel holds the edge's drawn pixels.
  const pictureEdge = (function () {
    const edgeWidth = 2;
    const canvas = document.createElement("canvas");
    canvas.width = paintBox.width;
    canvas.height = paintBox.height;
    canvas.setAttribute("aria-hidden", "true");
    frame.appendChild(canvas);
    const edge2d = canvas.getContext("2d");
    const w = canvas.width, h = canvas.height;
    const strips = [[0, 0, w, edgeWidth], [0, h - edgeWidth, w, edgeWidth], [0, 0, edgeWidth, h], [w - edgeWidth, 0, edgeWidth, h]];
    return {
      clear: () => edge2d.clearRect(0, 0, w, h),
      show(x, y, width, height) {
        for (const [sx, sy, sw, sh] of strips) {
          const left = Math.max(x, sx), top = Math.max(y, sy);
          const right = Math.min(x + width, sx + sw), bottom = Math.min(y + height, sy + sh);
          if (left >= right || top >= bottom) continue;
          const part = new ImageData(right - left, bottom - top);
          for (let row = top; row < bottom; ++row) {
            for (let column = left; column < right; ++column) {
              const from = (row * w + column) * 4;
              const white = image.data[from] === 255 && image.data[from + 1] === 255 && image.data[from + 2] === 255;
              if (!white) part.data.set(image.data.subarray(from, from + 4), ((row - top) * (right - left) + column - left) * 4);
            }
          }
          edge2d.putImageData(part, left, top);
        }
      },
    };
  })();

  function storedView() {
    try {
      return localStorage.getItem(viewKey);
    } catch (blocked) {
      return null;
    }
  }

  function fit() {
    if (!image) return;
    const ratio = devicePixelRatio;
    const place = frame.getBoundingClientRect();
    const origin = form.getBoundingClientRect();
    const deviceWidth = place.width * ratio, deviceHeight = place.height * ratio;
    const fitting = Math.floor(Math.min(deviceWidth / image.width, deviceHeight / image.height));
    // Classic pixels must fill 3/4 of the place's width, or the picture
    // would not grow with the zoom: at 150 % and 175 % the classic form's
    // place is half as wide again as one device pixel a picture pixel.
    const classicForm = getComputedStyle(form).display !== "grid";
    const fills = fitting >= 1 && (fitting * image.width) / deviceWidth >= 0.75;
    // Classic pixels need a place at least as large as the picture.
    const chosen = fitting >= 1 ? storedView() : "smooth";
    const smooth = chosen ? chosen === "smooth" : !fills;
    for (const choice of viewChoices) {
      choice.checked = choice.value === (smooth ? "smooth" : "classic");
      choice.disabled = choice.value === "classic" && fitting < 1;
    }
    // The canvas in whole CSS pixels that are whole device pixels too:
    // Chromium places and scales it exactly only then. In classic pixels
    // its store may have a few columns or rows to spare on the right and at
    // the bottom, transparent, so that its size comes out so.
    const whole = (css) => Math.abs(css * ratio - Math.round(css * ratio)) < 1e-6;
    const atLeast = (css) => {
      let n = Math.ceil(css - 1e-6);
      while (!whole(n) || (!smooth && Math.round(n * ratio) % times !== 0)) ++n;
      return n;
    };
    const nearest = (css) => {
      for (let step = 0; step < 64; ++step) {
        for (const n of [Math.round(css) - step, Math.round(css) + step]) if (whole(n)) return n;
      }
      return Math.round(css);
    };
    const times = Math.max(1, fitting);
    const shown = smooth ? [Math.floor(place.width), Math.floor(place.height)]
                         : [(times * image.width) / ratio, (times * image.height) / ratio];
    const atMost = (css) => {
      let n = Math.floor(css);
      while (n > 1 && !whole(n)) --n;
      return n;
    };
    const cssWidth = smooth ? atMost(shown[0]) : atLeast(shown[0]);
    const cssHeight = smooth ? atMost(shown[1]) : atLeast(shown[1]);
    const left = nearest(place.left - origin.left + (place.width - shown[0]) / 2);
    const top = nearest(place.top - origin.top + (place.height - shown[1]) / 2);
    const width = Math.round(cssWidth * ratio), height = Math.round(cssHeight * ratio);
    smoothScale = Math.min(width / image.width, height / image.height);
    const style = paintBox.style;
    const classicAtOne = !smooth && classicForm && width === times * image.width && times === ratio;
    // Only the classic picture at one to one lies under the bevel frame, its
    // edge shown over the frame; any other fills a place of its own.
    form.classList.toggle("scaled-picture", !classicAtOne);
    // At a whole ratio in the classic form the generated place stands as it is.
    style.left = classicAtOne ? "" : left + "px";
    style.top = classicAtOne ? "" : top + "px";
    style.width = classicAtOne ? "" : cssWidth + "px";
    style.height = classicAtOne ? "" : cssHeight + "px";
    const canvasWidth = smooth ? width : width / times, canvasHeight = smooth ? height : height / times;
    if (smooth !== pictureSmooth || paintBox.width !== canvasWidth || paintBox.height !== canvasHeight) {
      pictureSmooth = smooth;
      paintBox.width = canvasWidth; // a new size clears the canvas
      paintBox.height = canvasHeight;
      paintBox.classList.toggle("smooth", smooth);
      picture2d.fillStyle = "#ffffff"; // a new size resets the context
      if (smooth) drawSmooth(true);
      else picture2d.putImageData(image, 0, 0);
    }
  }

  // The whole picture on a canvas just cleared, else where it changed.
  function drawSmooth(whole) {
    pictureChanged = false;
    if (!core || !pictureSmooth) return;
    ZirkotaSmooth.draw(picture2d, core, image.width, image.height, smoothScale, whole);
  }

  for (const choice of viewChoices) {
    choice.addEventListener("change", () => {
      try {
        localStorage.setItem(viewKey, choice.value);
      } catch (blocked) {
        // Not remembered, but taken all the same.
      }
      fit();
    });
  }
  new ResizeObserver(fit).observe(frame);

  // Where a point of the core's picture (in its pixels, fractions allowed)
  // lies on the page, in CSS pixels of the viewport, and back.
  function pictureToCanvas() {
    if (!pictureSmooth) return { scale: 1, left: 0, top: 0 };
    return { scale: smoothScale, left: (paintBox.width - smoothScale * image.width) / 2,
             top: (paintBox.height - smoothScale * image.height) / 2 };
  }
  function toClient(x, y) {
    const box = paintBox.getBoundingClientRect();
    const to = pictureToCanvas();
    return { x: box.left + ((to.left + to.scale * x) * box.width) / paintBox.width,
             y: box.top + ((to.top + to.scale * y) * box.height) / paintBox.height };
  }
  function toPicture(clientX, clientY) {
    const box = paintBox.getBoundingClientRect();
    const to = pictureToCanvas();
    return { x: (((clientX - box.left) * paintBox.width) / box.width - to.left) / to.scale,
             y: (((clientY - box.top) * paintBox.height) / box.height - to.top) / to.scale };
  }

  return {
    fit,
    toClient,
    toPicture,
    // What the core asks of the picture: a smooth picture is drawn anew
    // once the handler has ended (redrawIfChanged).
    clear() {
      if (pictureSmooth) pictureChanged = true;
      else picture2d.fillRect(0, 0, paintBox.width, paintBox.height);
      pictureEdge.clear();
    },
    showRect(x, y, width, height) {
      if (pictureSmooth) pictureChanged = true;
      else picture2d.putImageData(image, 0, 0, x, y, width, height);
      pictureEdge.show(x, y, width, height);
    },
    // The coarse picture of a drag gives way to the exact one when it ends.
    redrawIfChanged() {
      if (pictureChanged || (pictureSmooth && core && core._zirkota_smooth_coarse())) drawSmooth(false);
    },
    // The core's pixels, shown from now on.
    start(module) {
      core = module;
      const width = core._zirkota_picture_width();
      const height = core._zirkota_picture_height();
      const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._zirkota_picture(), width * height * 4);
      image = new ImageData(pixels, width, height);
      fit();
    },
  };
};
