// The run of the accepted curve saved as GIF, as the window's "Save run as
// GIF" does: the core draws the run's frames a few at a time, and between
// the slices the page has its turn, so that it answers while the file is
// made. A line with a progress bar and Cancel says how far it has come; the
// file is the renderer's --gif of the same entries, byte for byte.
"use strict";

// `core` is the page's core, `say(text)` puts a line into the page's
// notice, `save(bytes, name, type)` hands a file to the browser's downloads.
window.ZirkotaGif = function (core, say, save) {
  const line = document.getElementById("GifProgress");
  const bar = document.getElementById("GifBar");
  const count = document.getElementById("GifCount");
  const cancelButton = document.getElementById("GifCancel");
  const frames = core._zirkota_gif_frames();
  const sliceTime = 8; // ms of drawing before the page has its turn
  let job = 0; // the save under way, 0 for none
  let jobs = 0;
  let name = "";
  bar.max = frames;

  const reason = () => core.UTF8ToString(core._zirkota_document());
  function show(done) {
    bar.value = done;
    count.textContent = pageText("PageGifProgress", done, frames);
  }
  function end(message) {
    const hadFocus = line.contains(document.activeElement);
    job = 0;
    line.hidden = true;
    say(message);
    if (hadFocus) document.getElementById(ZirkotaForm.picture).focus();
  }
  function slice(id) {
    if (id !== job) return; // cancelled meanwhile
    const until = performance.now() + sliceTime;
    let done = 0;
    do done = core._zirkota_gif_advance(1);
    while (done >= 0 && !core._zirkota_gif_drawn() && performance.now() < until);
    if (done < 0) return end(pageText("PageCouldNotMake", pageText("PageTheGif"), reason()));
    show(done);
    if (!core._zirkota_gif_drawn()) {
      setTimeout(() => slice(id), 0);
      return;
    }
    if (!core._zirkota_gif_finish()) return end(pageText("PageCouldNotMake", pageText("PageTheGif"), reason()));
    const start = core._zirkota_document();
    save(core.HEAPU8.slice(start, start + core._zirkota_document_length()), name, "image/gif");
    end(pageText("PageGifSaved", name));
  }

  function start() {
    if (job) return; // one at a time, as in the window
    if (!core._zirkota_gif_begin()) {
      say(pageText("PageCouldNotMake", pageText("PageTheGif"), reason()));
      return;
    }
    // The accepted curve's name now, whatever GO accepts meanwhile.
    name = core.UTF8ToString(core._zirkota_file_stem()) + ".gif";
    job = ++jobs;
    show(0);
    line.hidden = false;
    const id = job;
    setTimeout(() => slice(id), 0);
  }
  function cancel() {
    if (!job) return;
    core._zirkota_gif_cancel();
    end(pageText("PageGifCancelled"));
  }
  cancelButton.addEventListener("click", cancel);
  line.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    cancel();
  });
  return { start, cancel, busy: () => job !== 0 };
};
