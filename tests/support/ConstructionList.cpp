// Prints the registry of constructions for the screen tests, one line each in
// the menus' order: its key, its shortcut, its access key and the hex RGB of
// its colours, separated by spaces:
//   velocity Ctrl+Alt+V v 00767D B074A7 FF3CEF B800AD
#include <cctype>
#include <cstdio>
#include <string_view>

#include "model/Constructions.h"

int main() {
    for (const zirkota::Construction* construction : zirkota::ConstructionsInMenuOrder()) {
        const std::string_view menu = zirkota::text::Get(construction->menuText);
        const std::size_t mark = menu.find('&');
        const char access =
            mark + 1 < menu.size()
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(menu[mark + 1])))
                : '-';
        std::printf("%.*s %.*s %c", static_cast<int>(construction->key.size()),
                    construction->key.data(), static_cast<int>(construction->shortcut.size()),
                    construction->shortcut.data(), access);
        for (const zirkota::ConstructionColor& color : construction->colors)
            std::printf(" %06X", static_cast<unsigned>(zirkota::Rgb(color.pen)));
        std::printf("\n");
    }
    return 0;
}
