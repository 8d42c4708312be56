#include "model/Canvas.h"

namespace zirkota {

const char* ColorName(PenColor color) {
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
    return "?";
}

}  // namespace zirkota
