#include "outputs/CurveDesign.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "arithmetic/ExtendedMath.h"
#include "model/Kinematics.h"
#include "outputs/Trochoid.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"

namespace zirkota {

namespace {

// The arm's length against the crank's, as a fraction of small numbers.
struct Ratio {
    std::int64_t arm, crank;
};

// The lengths tried for each train, in the order they are preferred: the
// cusped one, then on either side of it, then fixed proportions (the roses,
// the limaçons' regions).
std::vector<Ratio> RatiosToTry(std::int64_t a, std::int64_t b) {
    const std::int64_t cuspArm = a, cuspCrank = std::llabs(b);
    std::vector<Ratio> ratios;
    const Ratio factors[] = {{1, 1}, {2, 1}, {1, 2}, {4, 3}, {3, 4}, {4, 1}, {1, 4}};
    for (const Ratio& f : factors) ratios.push_back({cuspArm * f.arm, cuspCrank * f.crank});
    const Ratio fixed[] = {{1, 1}, {1, 2}, {2, 1}, {1, 5}, {5, 1}, {3, 8}, {8, 3}, {3, 4}, {4, 3}};
    for (const Ratio& r : fixed) ratios.push_back(r);
    return ratios;
}

// A length of `units` ten-thousandths as a decimal text ("66.6668", "75").
std::string TenThousandths(std::int64_t units) {
    std::string digits = std::to_string(units);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - 4) + "." + digits.substr(digits.size() - 4);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The lengths in the ratio, exact decimals whose sum is the radius within
// half a ten-thousandth for each part.
DesignCandidate WithLengths(std::int64_t v, std::int64_t w, const Ratio& ratio, Extended radius) {
    const std::int64_t g = GreatestCommonDivisor(ratio.arm, ratio.crank);
    const std::int64_t arm = ratio.arm / g, crank = ratio.crank / g;
    const std::int64_t unit = std::max<std::int64_t>(
        TruncateToInt64(RoundToEven(radius * 10000 / static_cast<Extended>(arm + crank))), 1);
    return {v, w, TenThousandths(unit * crank), TenThousandths(unit * arm)};
}

// The candidate read back through GO: whether it is what the wish asks for.
bool Gives(const CurveWish& wish, const DesignCandidate& c) {
    TextEntries texts(std::to_string(c.v), std::to_string(c.w), c.l1, c.l2, nullptr);
    try {
        const AcceptedState applied = ApplyEntryTexts(texts);
        if (!applied.accepted) return false;
        const CurveRecognition r = RecogniseCurve(applied.state, c.l1, c.l2);
        if (wish.named && !NameMatches(*wish.named, r.name)) return false;
        if (wish.lobes != 0 && r.lobes != wish.lobes) return false;
        if (wish.kind && r.curveClass != *wish.kind) return false;
        if (wish.inflections &&
            (PathKinematicsOf(applied.state).inflections > 0) != *wish.inflections)
            return false;
        return true;
    } catch (const FloatingPointError&) {
        return false;
    }
}

}  // namespace

std::vector<DesignCandidate> DesignCurves(const CurveWish& wish) {
    const std::int64_t most = std::max<std::int64_t>(wish.lobes, 12);
    std::vector<DesignCandidate> found;
    std::set<std::tuple<std::int64_t, std::int64_t, std::string, std::string>> listed;
    const auto add = [&](const DesignCandidate& c) {
        if (listed.insert({c.v, c.w, c.l1, c.l2}).second) found.push_back(c);
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> trains;  // (w', v')
    for (std::int64_t w = 1; w <= wish.turns; ++w)
        for (std::int64_t lobes = 1; lobes <= most; ++lobes) {
            if (wish.lobes != 0 && lobes != wish.lobes) continue;
            if (GreatestCommonDivisor(lobes, w) != 1) continue;
            trains.push_back({w, -lobes});
            trains.push_back({w, lobes});
        }
    for (const auto& [w, v] : trains) {
        const std::int64_t b = w - v;
        if (b == 0) {  // the translation: every length gives the circle
            const DesignCandidate c = WithLengths(v, w, {1, 4}, wish.radius);
            if (Gives(wish, c)) add(c);
            continue;
        }
        for (const Ratio& ratio : RatiosToTry(w, b)) {
            const DesignCandidate c = WithLengths(v, w, ratio, wish.radius);
            if (!Gives(wish, c)) continue;
            add(c);
            // The other generation: the lengths exchanged.
            const std::int64_t sign = b > 0 ? 1 : -1;
            const DesignCandidate second{-v * sign, std::llabs(b), c.l2, c.l1};
            if (Gives(wish, second)) add(second);
            break;
        }
        if (found.size() >= kMostDesigns) break;
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const DesignCandidate& x, const DesignCandidate& y) { return x.w < y.w; });
    if (found.size() > kMostDesigns) found.resize(kMostDesigns);
    return found;
}

std::string DesignListText(const std::vector<DesignCandidate>& candidates) {
    std::string out;
    for (const DesignCandidate& c : candidates)
        out += std::to_string(c.v) + " " + std::to_string(c.w) + " " + c.l1 + " " + c.l2 + "\n";
    return out;
}

}  // namespace zirkota
