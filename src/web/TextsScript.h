#pragma once

#include <string>

namespace zirkota::web {

// The table of texts as the page's script that holds it (zirkota-texts.js):
// window.zirkotaTexts maps each row's key to its text, a plural row's to its
// two forms [one, other]. web/zirkota-text.js reads it for pageText().
std::string TextsScript();

}  // namespace zirkota::web
