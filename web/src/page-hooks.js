// The hooks the core calls (src/web/PageHooks.h), linked into the module with
// --js-library. Each hands its call on to Module.page, which the page's script
// passes in when it creates the module.
mergeInto(LibraryManager.library, {
  zirkota_page_enable_button: function (button, enabled) {
    Module.page.enableButton(UTF8ToString(button), enabled !== 0);
  },
  zirkota_page_restart_timer: function (running, interval) {
    Module.page.restartTimer(running !== 0, interval >>> 0);
  },
  zirkota_page_speed: function () {
    return Module.page.speed();
  },
  // Entry texts go in as single bytes; a character beyond Latin-1 becomes "?",
  // as the desktop window converts it.
  zirkota_page_entry_text: function (edit, buffer, capacity) {
    var text = Module.page.entryText(UTF8ToString(edit));
    var count = Math.min(text.length, capacity);
    for (var k = 0; k < count; ++k) {
      var code = text.charCodeAt(k);
      HEAPU8[buffer + k] = code > 255 ? 63 : code;
    }
    return text.length;
  },
  zirkota_page_set_display: function (edit, text) {
    Module.page.setDisplay(UTF8ToString(edit), UTF8ToString(text));
  },
  zirkota_page_message: function (error, title, text) {
    Module.page.message(error !== 0, UTF8ToString(title), UTF8ToString(text));
  },
  zirkota_page_clear_picture: function () {
    Module.page.clearPicture();
  },
  zirkota_page_show_rect: function (x, y, width, height) {
    Module.page.showRect(x, y, width, height);
  },
});
