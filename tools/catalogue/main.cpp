// zirkota-catalogue template            the template of a catalogue, to standard output
// zirkota-catalogue check LANG.po...    each catalogue against the table of texts
//
// check ends with 1 when a catalogue is at fault (an entry no row uses,
// placeholders that differ from the English, ...), with 77 when the only
// thing wanting is rows left in English (a test reads 77 as skipped: rows
// arrive in the table before their translations), and with 0 otherwise.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "CatalogueCheck.h"
#include "PoTemplate.h"
#include "text/Texts.h"

namespace {

constexpr int kUntranslated = 77;

int Check(int argc, char** argv) {
    bool fault = false;
    bool wanting = false;
    for (int k = 2; k < argc; ++k) {
        std::ifstream in(argv[k], std::ios::binary);
        if (!in) {
            std::cerr << "zirkota-catalogue: cannot read " << argv[k] << "\n";
            fault = true;
            continue;
        }
        std::ostringstream po;
        po << in.rdbuf();
        std::string name = argv[k];
        name = name.substr(name.find_last_of('/') + 1);
        const zirkota::catalogue::CheckResult result =
            zirkota::catalogue::CheckCatalogue(po.str(), name);
        for (const std::string& f : result.faults) std::cerr << f << "\n";
        std::cout << name << ": " << result.translated << " of " << zirkota::text::kCount
                  << " texts translated\n";
        for (const std::string& u : result.untranslated)
            std::cout << name << ": in English: " << u << "\n";
        fault = fault || !result.faults.empty();
        wanting = wanting || !result.untranslated.empty();
    }
    return fault ? 1 : wanting ? kUntranslated : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "template" && argc == 2) {
        std::cout << zirkota::catalogue::PoTemplate();
        return 0;
    }
    if (command == "check" && argc > 2) return Check(argc, argv);
    std::cerr << "usage: zirkota-catalogue template | check LANG.po...\n";
    return 2;
}
