#include "outputs/CurveFacts.h"

#include <cstdlib>

#include "outputs/SelfCrossings.h"
#include "outputs/Trochoid.h"

namespace zirkota {

CurveFacts FactsOf(const MechanismState& state) {
    return FactsOf(state, ShortestText(state.l1), ShortestText(state.l2));
}

CurveFacts FactsOf(const MechanismState& state, std::string_view l1Text, std::string_view l2Text) {
    const Trochoid path = TrochoidOf(state);
    const std::int64_t a = path.crankTurns;
    const std::int64_t b = path.armTurns;
    const std::int64_t g = GreatestCommonDivisor(state.v, state.w);

    CurveFacts facts;
    facts.ratioV = state.v / g;
    facts.ratioW = a;
    facts.trainMode = state.trainMode;
    facts.r1 = state.r1;
    facts.r2 = state.r2;
    facts.closingTurns = a;
    facts.retraces = state.w > a;
    facts.throughPivot = SameLength(path.l1, path.l2);
    facts.selfCrossings = SelfCrossings(path);
    facts.kinematics = PathKinematicsOf(state);
    facts.recognition = RecogniseCurve(state, l1Text, l2Text);

    const Extended crankSpeed = static_cast<Extended>(a) * Abs(path.l1);
    const Extended armSpeed = Abs(static_cast<Extended>(b)) * Abs(path.l2);
    const std::int64_t lobes = std::llabs(a - b);  // = |v'|
    if (SameLength(crankSpeed, armSpeed)) {
        facts.cusps = lobes;
        return facts;
    }
    const bool crankLeads = crankSpeed > armSpeed;
    facts.turning = crankLeads ? a : b;
    const std::int64_t absA = a;
    const std::int64_t absB = std::llabs(b);
    if (absA == absB || absB == 0) return facts;  // an ellipse or a circle
    const bool crankIsFaster = absA > absB;
    if (crankLeads == crankIsFaster) facts.prolateLoops = lobes;
    return facts;
}

namespace {

// The kinematic facts; a value the train does not define (i = 1) as "none".
void AppendKinematicsFacts(std::string& out, const PathKinematics& k) {
    const auto line = [&out](const char* name, const std::optional<double>& value) {
        out += std::string(name) + " " + (value ? ShortestText(*value) : "none") + "\n";
    };
    line("speed-min", k.minSpeed);
    line("speed-max", k.maxSpeed);
    out += "inflections " + std::to_string(k.inflections) + "\n";
    line("instant-centre-radius", k.fixedCentrodeRadius);
    line("fixed-centrode-radius", k.fixedCentrodeRadius);
    line("moving-centrode-radius", k.movingCentrodeRadius);
    line("inflection-diameter", k.inflectionDiameter);
}

// The named curve: "second-train v w l1 l2" in the entry list's form.
void AppendRecognition(std::string& out, const CurveRecognition& r) {
    out += "class " + std::string(ClassKey(r.curveClass)) + "\n";
    out += "lobes " + std::to_string(r.lobes) + "\n";
    out += "name " + RecognitionNameText(r) + "\n";
    out += "second-train ";
    out += r.second ? std::to_string(r.second->v) + " " + std::to_string(r.second->w) + " " +
                          r.second->l1 + " " + r.second->l2
                    : "none";
    out += "\n";
}

}  // namespace

std::string ShortestDecimal(double value) {
    return ShortestText(value);
}

std::string FactsText(const CurveFacts& facts) {
    auto yesNo = [](bool value) { return value ? "yes" : "no"; };
    std::string out;
    out += "ratio " + std::to_string(facts.ratioV) + "/" + std::to_string(facts.ratioW) + "\n";
    out += std::string("train ") +
           (facts.trainMode == kExternalPair ? "external pair" : "sun, idler and planet") + "\n";
    out += "r1 " + ShortestDecimal(facts.r1) + "\n";
    out += "r2 " + ShortestDecimal(facts.r2) + "\n";
    out += "closing-turns " + std::to_string(facts.closingTurns) + "\n";
    out += std::string("retraces ") + yesNo(facts.retraces) + "\n";
    out += "cusps " + std::to_string(facts.cusps) + "\n";
    out += "prolate-loops " + std::to_string(facts.prolateLoops) + "\n";
    out += "self-crossings " + std::to_string(facts.selfCrossings) + "\n";
    out += std::string("through-pivot ") + yesNo(facts.throughPivot) + "\n";
    AppendKinematicsFacts(out, facts.kinematics);
    AppendRecognition(out, facts.recognition);
    return out;
}

}  // namespace zirkota
