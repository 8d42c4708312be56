// The smooth picture: the last frame's canvas calls and the constructions'
// over it, drawn again by the core at the device's resolution, antialiased,
// the path through its unrounded points (src/web/PageSmooth.h).
"use strict";

window.ZirkotaSmooth = {
  // Draws the core's picture of `width` x `height` pixels, `scale` device
  // pixels each, centred on the canvas of the 2D context `g`, inside the
  // bevel frame's two lines as the classic picture's white leaves them to
  // the frame: where the calls draw otherwise than those the canvas shows,
  // or wholly on a canvas just cleared (`whole`). The core draws that part
  // in bands of rows, each put as it comes.
  draw(g, core, width, height, scale, whole) {
    const canvas = g.canvas;
    const inset = 2 * Math.round(devicePixelRatio);
    const left = (canvas.width - scale * width) / 2, top = (canvas.height - scale * height) / 2;
    const at = core._zirkota_smooth_changes(canvas.width, canvas.height, scale, left, top, inset, whole ? 1 : 0);
    const [x, y, partWidth, partHeight, rows] = new Int32Array(core.HEAPU8.buffer, at, 5);
    if (partWidth <= 0) return;
    for (let first = y; first < y + partHeight; first += rows) {
      const band = Math.min(rows, y + partHeight - first);
      const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, core._zirkota_smooth_band(first), 4 * partWidth * band);
      g.putImageData(new ImageData(bytes, partWidth, band), x, first);
    }
  },
};
