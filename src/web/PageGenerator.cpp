// Writes the page's form from the form's description at build time:
//   zirkota-page-markup TEMPLATE OUT_FOLDER
// makes OUT_FOLDER/index.html (TEMPLATE with the controls put in),
// OUT_FOLDER/zirkota-form.css (their places), OUT_FOLDER/zirkota-form.js
// (what the page's script takes from the form), OUT_FOLDER/form.json (the
// description, which the page's test compares the browser's layout with) and
// OUT_FOLDER/zirkota-texts.js (the table of texts, for the page's script).
// Under emscripten it runs in node on the real file system.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "FormJson.h"
#include "PageMarkup.h"
#include "PageStyle.h"
#include "TextsScript.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zirkota-page-markup TEMPLATE OUT_FOLDER\n";
        return 64;
    }
    try {
        const std::string folder = std::string(argv[2]) + "/";
        WriteFile(folder + "index.html", zirkota::web::PageFromTemplate(ReadFile(argv[1])));
        WriteFile(folder + "zirkota-form.css", zirkota::web::FormStyle());
        WriteFile(folder + "zirkota-form.js", zirkota::web::PageFormScript());
        WriteFile(folder + "form.json", zirkota::web::FormJson());
        WriteFile(folder + "zirkota-texts.js", zirkota::web::TextsScript());
    } catch (const std::exception& error) {
        std::cerr << "zirkota-page-markup: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
