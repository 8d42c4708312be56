#include "outputs/NamedCurve.h"

#include <algorithm>
#include <cstdlib>

#include "arithmetic/ExtendedMath.h"
#include "outputs/ExactDecimal.h"
#include "outputs/Trochoid.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

// The exact relations between the two terms' lengths that the names need:
// whether the speeds are equal (cusps), the lengths are (a rose), and for
// the limaçons 2F and 4F against S (F the twice-turning term's length, S
// the other's).
struct Relations {
    bool cusped = false;
    bool rose = false;
    int twiceF = 0;
    int fourTimesF = 0;
};

bool IsLimaconPair(std::int64_t a, std::int64_t b) {
    return (a == 1 && b == 2) || (a == 2 && b == 1);
}

NamedCurve Rose(std::int64_t a, std::int64_t b) {
    std::int64_t p = std::llabs(a - b), q = std::llabs(a + b);
    const std::int64_t g = GreatestCommonDivisor(p, q);
    return {CurveKind::kRose, 0, p / g, q / g};
}

// The name of the terms' frequencies a (> 0) and b with the relations given.
NamedCurve NameOf(std::int64_t a, std::int64_t b, const Relations& r) {
    if (b == 0) return {CurveKind::kCircle};
    if (a == -b) return {r.rose ? CurveKind::kCardanLine : CurveKind::kEllipse};
    const std::int64_t slower = std::min<std::int64_t>(a, std::llabs(b));
    if (r.cusped && slower == 1)
        return {b > 0 ? CurveKind::kEpicycloid : CurveKind::kHypocycloid, std::llabs(a - b)};
    if (IsLimaconPair(a, b)) {
        if (r.rose) return {CurveKind::kTrisectrix};
        if (r.fourTimesF <= 0) return {CurveKind::kConvexLimacon};
        if (r.twiceF < 0) return {CurveKind::kDimpledLimacon};
        if (r.twiceF > 0) return {CurveKind::kLoopedLimacon};
    }
    if (r.rose) return Rose(a, b);
    return {};
}

// Names that one exact equation between the lengths gives, the points of the
// family rather than its regions: the only ones a near miss can be close to.
bool IsPointName(const NamedCurve& name) {
    switch (name.kind) {
        case CurveKind::kCardanLine:
        case CurveKind::kEpicycloid:
        case CurveKind::kHypocycloid:
        case CurveKind::kTrisectrix:
        case CurveKind::kRose:
            return true;
        default:
            return false;
    }
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

ExactDecimal ExactOf(std::string_view text, double stored) {
    if (std::optional<ExactDecimal> exact = ParseExactDecimal(text)) return *exact;
    return *ParseExactDecimal(ShortestText(stored));
}

}  // namespace

CurveRecognition RecogniseCurve(const MechanismState& state, std::string_view l1Text,
                                std::string_view l2Text) {
    const Trochoid path = TrochoidOf(state);
    const std::int64_t a = path.crankTurns;
    const std::int64_t b = path.armTurns;
    CurveRecognition result;
    if (b == 0) {
        result.curveClass = CurveClass::kTranslation;
        result.name = {CurveKind::kCircle};
        return result;
    }
    result.lobes = std::llabs(a - b);
    const ExactDecimal x = ExactOf(l1Text, state.l1);
    const ExactDecimal y = ExactOf(l2Text, state.l2);
    const auto absB = static_cast<std::uint32_t>(std::llabs(b));
    const auto absA = static_cast<std::uint32_t>(a);
    const int crankAgainstArm = CompareScaled(x, absA, y, absB);  // the two speeds

    Relations relations;
    relations.cusped = crankAgainstArm == 0;
    relations.rose = CompareScaled(x, 1, y, 1) == 0;
    if (IsLimaconPair(a, b)) {
        const ExactDecimal& once = a == 1 ? x : y;
        const ExactDecimal& twice = a == 1 ? y : x;
        relations.twiceF = CompareScaled(twice, 2, once, 1);
        relations.fourTimesF = CompareScaled(twice, 4, once, 1);
    }
    if (relations.cusped)
        result.curveClass = CurveClass::kCusped;
    else if (absA == absB)
        result.curveClass = CurveClass::kCurtate;
    else
        result.curveClass =
            (crankAgainstArm > 0) == (absA > absB) ? CurveClass::kLooped : CurveClass::kCurtate;
    result.name = NameOf(a, b, relations);

    // The point names the entries just miss: the arm that would give each,
    // the crank held, and the drawing's largest distance from it in pixels.
    if (!IsPointName(result.name)) {
        const Extended crank = Abs(Extended{state.l1});
        const Extended arm = Abs(Extended{state.l2});
        const auto consider = [&](Relations hypothetical, Extended armWanted) {
            const NamedCurve near = NameOf(a, b, hypothetical);
            if (!IsPointName(near)) return;
            const Extended miss = arm - armWanted;
            const Extended pixels = Abs(miss) * Abs(Extended{state.scale});
            if (!(pixels * 2 < 1)) return;
            if (result.closeTo && !(pixels < Extended{result.pixelMiss})) return;
            result.closeTo = near;
            result.armMiss = StoreDouble(miss);
            result.pixelMiss = StoreDouble(pixels);
        };
        Relations cusped = relations;
        cusped.cusped = true;
        cusped.rose = false;
        consider(cusped, crank * static_cast<Extended>(absA) / static_cast<Extended>(absB));
        Relations rose = relations;
        rose.cusped = false;
        rose.rose = true;
        consider(rose, crank);
    }

    // The other generation: the lengths exchanged, the arm's turns as the
    // crank's (made positive, the ratio's sign following).
    const std::int64_t sign = b > 0 ? 1 : -1;
    const std::int64_t v = state.v / GreatestCommonDivisor(state.v, state.w);
    result.second = SecondTrain{-v * sign, std::llabs(b), std::string(Trimmed(l2Text)),
                                std::string(Trimmed(l1Text))};
    return result;
}

CurveRecognition RecogniseCurve(const MechanismState& state) {
    return RecogniseCurve(state, ShortestText(state.l1), ShortestText(state.l2));
}

std::string_view ClassKey(CurveClass curveClass) {
    switch (curveClass) {
        case CurveClass::kCurtate:
            return "curtate";
        case CurveClass::kCusped:
            return "cusped";
        case CurveClass::kLooped:
            return "looped";
        case CurveClass::kTranslation:
            return "translation";
    }
    return "";
}

std::string CurveNameText(const NamedCurve& name) {
    using text::Id;
    const auto get = [](Id id) { return std::string(text::Get(id)); };
    switch (name.kind) {
        case CurveKind::kNone:
            return "";
        case CurveKind::kCircle:
            return get(Id::CurveCircle);
        case CurveKind::kEllipse:
            return get(Id::CurveEllipse);
        case CurveKind::kCardanLine:
            return get(Id::CurveCardanLine);
        case CurveKind::kEpicycloid:
            if (name.cusps == 1) return get(Id::CurveCardioid);
            if (name.cusps == 2) return get(Id::CurveNephroid);
            if (name.cusps == 5) return get(Id::CurveRanunculoid);
            return text::Format(Id::CurveEpicycloid, {std::to_string(name.cusps)});
        case CurveKind::kHypocycloid:
            if (name.cusps == 3) return get(Id::CurveDeltoid);
            if (name.cusps == 4) return get(Id::CurveAstroid);
            return text::Format(Id::CurveHypocycloid, {std::to_string(name.cusps)});
        case CurveKind::kConvexLimacon:
            return get(Id::CurveConvexLimacon);
        case CurveKind::kDimpledLimacon:
            return get(Id::CurveDimpledLimacon);
        case CurveKind::kLoopedLimacon:
            return get(Id::CurveLoopedLimacon);
        case CurveKind::kTrisectrix:
            return get(Id::CurveTrisectrix);
        case CurveKind::kRose:
            if (name.roseQ == 1 && name.roseP == 3) return get(Id::CurveTrifolium);
            if (name.roseQ == 1 && name.roseP == 2) return get(Id::CurveQuadrifolium);
            if (name.roseQ == 2 && name.roseP == 1) return get(Id::CurveDurerFolium);
            return text::Format(Id::CurveRose,
                                {(name.roseP == 1 ? "" : std::to_string(name.roseP)) + "θ" +
                                 (name.roseQ == 1 ? "" : "/" + std::to_string(name.roseQ))});
    }
    return "";
}

std::string RecognitionNameText(const CurveRecognition& recognition) {
    if (!recognition.closeTo) return CurveNameText(recognition.name);
    return text::Format(
        text::Id::CurveCloseTo,
        {CurveNameText(*recognition.closeTo), ScientificText(Extended{recognition.armMiss}, 2),
         ScientificText(Extended{recognition.pixelMiss}, 2)});
}

namespace {

// clang-format off
constexpr NamedKey kKeys[] = {
    {"circle", {CurveKind::kCircle}},
    {"ellipse", {CurveKind::kEllipse}},
    {"cardan", {CurveKind::kCardanLine}},
    {"cardioid", {CurveKind::kEpicycloid, 1}},
    {"nephroid", {CurveKind::kEpicycloid, 2}},
    {"ranunculoid", {CurveKind::kEpicycloid, 5}},
    {"epicycloid", {CurveKind::kEpicycloid}, true},
    {"deltoid", {CurveKind::kHypocycloid, 3}},
    {"astroid", {CurveKind::kHypocycloid, 4}},
    {"hypocycloid", {CurveKind::kHypocycloid}, true},
    {"convex-limacon", {CurveKind::kConvexLimacon}},
    {"dimpled-limacon", {CurveKind::kDimpledLimacon}},
    {"looped-limacon", {CurveKind::kLoopedLimacon}},
    {"trisectrix", {CurveKind::kTrisectrix}},
    {"trifolium", {CurveKind::kRose, 0, 3, 1}},
    {"quadrifolium", {CurveKind::kRose, 0, 2, 1}},
    {"durer-folium", {CurveKind::kRose, 0, 1, 2}},
    {"rose", {CurveKind::kRose}, false, true},
};
// clang-format on

}  // namespace

std::optional<NamedKey> NamedCurveKey(std::string_view key) {
    for (const NamedKey& row : kKeys)
        if (row.key == key) return row;
    return std::nullopt;
}

std::span<const NamedKey> NamedCurveKeys() {
    return kKeys;
}

bool NameMatches(const NamedKey& key, const NamedCurve& name) {
    if (key.anyCusps || key.anyRose) return name.kind == key.name.kind;
    return name == key.name;
}

}  // namespace zirkota
