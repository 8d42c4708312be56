#include "model/Canvas.h"

#include <cstdio>

#include "model/Constructions.h"

namespace zirkota {

std::string CssColor(PenColor color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(Rgb(color)));
    return text;
}

std::string_view ColorName(PenColor color) {
    switch (color) {
        case PenColor::White:
            return "white";
        case PenColor::Black:
            return "black";
        case PenColor::Red:
            return "red";
        case PenColor::Blue:
            return "blue";
    }
    if (color == kLetterInk) return "letters";
    const ConstructionColor* construction = ConstructionColorOf(color);
    return construction ? construction->name : "?";
}

}  // namespace zirkota
