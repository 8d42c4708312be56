/*
 * Maps a pen colour to its fixed lower-case name through a switch with no default, so a compiler
 * can warn when a new enumerator lacks a case; a number cast to PenColor that matches no
 * enumerator yields "?".
 */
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
        case PenColor::Velocity:
            return "velocity";
        case PenColor::Acceleration:
            return "acceleration";
        case PenColor::Pole:
            return "pole";
        case PenColor::FixedCentrode:
            return "fixed-centrode";
        case PenColor::Curvature:
            return "curvature";
        case PenColor::InflectionCircle:
            return "inflection-circle";
    }
    return "?";
}

}  // namespace zirkota
