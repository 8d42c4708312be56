#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/MechanismState.h"

namespace zirkota {

// Which classic curve a train's path is, decided exactly from the entries.
//
// With the ratio reduced to v'/w' the path is A·e^{j·a·t} + B·e^{j·b·t}
// with a = w' (the crank's turns), b = w' - v' (the arm's), A = l1, B = l2.
// The two terms are the two generations of the curve: the train with l1 and
// l2 exchanged and the ratio -v'/(w' - v') traces the same points, so every
// condition below is stated for the pair of terms, never for one of them.
//  - b = 0: the arm keeps its direction, the planet translates and the
//    tracer runs on a circle.
//  - |a|·|A| = |b|·|B|: the speeds of the two terms are equal, the velocity
//    vanishes |a - b| = |v'| times: cusped.
//  - otherwise the path loops in every lobe when the term that turns faster
//    also moves faster, and is curtate when it moves slower; with |a| = |b|
//    (i = 2) it is an ellipse. In the crank's terms: with |1 - i| > 1 loops
//    come when λ* = |1 - i|·|l2|/|l1| > 1, with |1 - i| < 1 (0 < i < 2) when
//    λ* < 1.
// The names: an epicycloid (a and b of one sign) or hypocycloid (of
// opposite signs) of n = |a - b| cusps when cusped with one of |a|, |b|
// equal to 1; the limaçons when {|a|, |b|} = {1, 2} of one sign, by the
// length F of the twice-turning term against S of the other (convex for
// 4F <= S, dimpled up to 2F < S, the cardioid at 2F = S, the trisectrix at
// F = S, an inner loop otherwise); the ellipse and Cardan's straight line
// (|A| = |B|) for a = -b; and with |A| = |B| the roses: the path is
// 2A·cos((a - b)t/2)·e^{j(a + b)t/2}, that is r = cos(nθ) with
// n = (a - b)/(a + b).
enum class CurveClass { kCurtate, kCusped, kLooped, kTranslation };

enum class CurveKind {
    kNone,
    kCircle,
    kEllipse,
    kCardanLine,
    kEpicycloid,   // named for 1, 2 and 5 cusps
    kHypocycloid,  // named for 3 and 4 cusps
    kConvexLimacon,
    kDimpledLimacon,
    kLoopedLimacon,
    kTrisectrix,
    kRose,  // named for n = 3, 2 and 1/2
};

struct NamedCurve {
    CurveKind kind = CurveKind::kNone;
    std::int64_t cusps = 0;             // of an epicycloid or hypocycloid
    std::int64_t roseP = 0, roseQ = 1;  // |n| = p/q of a rose
    bool operator==(const NamedCurve&) const = default;
};

// The train that traces the same curve with the two lengths exchanged.
struct SecondTrain {
    std::int64_t v = 0, w = 1;
    std::string l1, l2;
};

struct CurveRecognition {
    CurveClass curveClass = CurveClass::kCurtate;
    std::int64_t lobes = 0;  // |v'|; none for the translation
    NamedCurve name;         // what the entries give exactly
    // A named curve whose condition the entries miss by less than half a
    // pixel of the drawing: the arm would be `armMiss` shorter for it.
    std::optional<NamedCurve> closeTo;
    double armMiss = 0;
    double pixelMiss = 0;
    std::optional<SecondTrain> second;  // none for the translation
};

// The recognition of accepted entries from their length texts as typed.
// `state` is what GO made of them (the reduced ratio and the drawing scale).
CurveRecognition RecogniseCurve(const MechanismState& state, std::string_view l1Text,
                                std::string_view l2Text);

// The same from the stored lengths, read as the shortest decimals that give
// them back: what the user typed whenever it had 17 digits or fewer.
CurveRecognition RecogniseCurve(const MechanismState& state);

// "looped", "cusped", ...: the words the facts print.
std::string_view ClassKey(CurveClass curveClass);

// The name as a person reads it ("astroid", "epicycloid of 7 cusps"), ""
// for none.
std::string CurveNameText(const NamedCurve& name);

// The name, or the sentence about the near miss, as the facts show it.
std::string RecognitionNameText(const CurveRecognition& recognition);

// The curve a design asks for by its key ("astroid", "rose"): the kind and,
// for the named members of a family, their cusps or petals.
struct NamedKey {
    std::string_view key;
    NamedCurve name;
    bool anyCusps = false;  // "epicycloid", "hypocycloid": any count
    bool anyRose = false;   // "rose": any n
};
std::optional<NamedKey> NamedCurveKey(std::string_view key);
// Every key a design takes, in the order the design panels offer them.
std::span<const NamedKey> NamedCurveKeys();

// Whether `name` is what `key` asks for.
bool NameMatches(const NamedKey& key, const NamedCurve& name);

}  // namespace zirkota
