// The smooth picture: the last frame's canvas calls and the constructions'
// over it, drawn again with the 2D canvas at the device's resolution,
// antialiased.
"use strict";

// The calls as the core's canvases take them (src/model/Canvas.h): a pixel
// (x, y) is the square from (x, y) to (x + 1, y + 1), lines join the
// centres of their end pixels, an ellipse's box covers columns x1..x2-1 and
// rows y1..y2-1 and is filled white, its outline the core's (the window's
// smooth picture's); every line one picture pixel wide, rounded to whole
// device pixels.
window.ZirkotaSmooth = {
  // Draws the core's picture of `width` x `height` pixels, `scale` device
  // pixels each, centred on the canvas of the 2D context `g`.
  draw(g, core, width, height, scale) {
    const canvas = g.canvas;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.clearRect(0, 0, canvas.width, canvas.height);
    // Inside the bevel frame's two lines, as the classic picture's white
    // leaves them to the frame.
    const inset = 2 * Math.round(devicePixelRatio);
    g.save();
    g.beginPath();
    g.rect(inset, inset, canvas.width - 2 * inset, canvas.height - 2 * inset);
    g.clip();
    g.setTransform(scale, 0, 0, scale, (canvas.width - scale * width) / 2, (canvas.height - scale * height) / 2);
    g.lineWidth = Math.max(1, Math.round(scale)) / scale;
    g.lineJoin = "round";
    g.lineCap = "butt";
    // The frame, then the constructions shown over it, whose ellipses are
    // outlines that leave the frame under them in sight.
    this.replay(g, core, core._zirkota_frame_calls(), core._zirkota_frame_call_count(), true);
    this.replay(g, core, core._zirkota_overlay_calls(), core._zirkota_overlay_call_count(), false);
    g.restore();
  },

  // Draws COUNT canvas calls of five words each, from the core's memory at
  // ADDRESS, with the 2D context G; the ellipses filled white when FILLED.
  replay(g, core, address, count, filled) {
    const calls = new Int32Array(core.HEAPU8.buffer, address, count * 5);
    let colour = "#000000";
    g.strokeStyle = colour;
    let x = 0, y = 0;
    let open = false;
    const stroke = () => {
      if (open) g.stroke();
      open = false;
    };
    for (let k = 0; k < count * 5; k += 5) {
      const kind = calls[k], a = calls[k + 1], b = calls[k + 2], c = calls[k + 3], d = calls[k + 4];
      if (kind === 0) {
        stroke();
        colour = "#" + (a >>> 0).toString(16).padStart(6, "0");
        g.strokeStyle = colour;
      } else if (kind === 1) {
        stroke();
        const left = Math.min(a, c), right = Math.max(a, c), top = Math.min(b, d), bottom = Math.max(b, d);
        if (right - left <= 0 || bottom - top <= 0) continue;
        // The outline as the window's smooth picture has it, cut at a far
        // circle around the picture; none for a box too thin for an inside.
        const corners = core._zirkota_ellipse_outline(a, b, c, d);
        if (corners === 0) {
          g.fillStyle = colour;
          g.fillRect(left, top, right - left, bottom - top);
          continue;
        }
        const points = new Float64Array(core.HEAPU8.buffer, core._zirkota_outline(), 2 * corners);
        g.beginPath();
        g.moveTo(points[0], points[1]);
        for (let p = 2; p < 2 * corners; p += 2) g.lineTo(points[p], points[p + 1]);
        g.closePath();
        if (filled) {
          g.fillStyle = "#ffffff";
          g.fill();
        }
        g.stroke();
      } else if (kind === 2) {
        x = a;
        y = b;
      } else if (kind === 3) {
        if (a !== x || b !== y) {
          if (!open) {
            g.beginPath();
            open = true;
          }
          g.moveTo(x + 0.5, y + 0.5);
          g.lineTo(a + 0.5, b + 0.5);
        }
        x = a;
        y = b;
      }
    }
    stroke();
  },
};
