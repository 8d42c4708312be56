// The smooth picture: the last frame's canvas calls and the constructions'
// over it, drawn again by the core at the device's resolution, antialiased,
// the path through its unrounded points (src/web/PageSmooth.h).
"use strict";

window.ZirkotaSmooth = {
  // Draws the core's picture of `width` x `height` pixels, `scale` device
  // pixels each, centred on the canvas of the 2D context `g`, inside the
  // bevel frame's two lines as the classic picture's white leaves them to
  // the frame. The core draws it in bands of rows, each put as it comes.
  draw(g, core, width, height, scale) {
    const canvas = g.canvas;
    const inset = 2 * Math.round(devicePixelRatio);
    const left = (canvas.width - scale * width) / 2, top = (canvas.height - scale * height) / 2;
    const rows = core._zirkota_smooth_band_rows(canvas.width);
    g.setTransform(1, 0, 0, 1, 0, 0);
    for (let first = 0; first < canvas.height; first += rows) {
      const band = Math.min(rows, canvas.height - first);
      const at = core._zirkota_smooth_band(canvas.width, canvas.height, scale, left, top, inset, first);
      const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, at, 4 * canvas.width * band);
      g.putImageData(new ImageData(bytes, canvas.width, band), 0, first);
    }
  },
};
