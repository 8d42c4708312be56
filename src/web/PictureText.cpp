#include "PictureText.h"

namespace zirkota::web {

namespace {

std::string TrainInWords(TrainMode mode) {
    switch (mode) {
        case kExternalPair:
            return "sun and planet wheel in external mesh";
        case kSunIdlerPlanet:
            return "sun, idler and planet wheel";
        case kNoTrainYet:
            break;
    }
    return "no train";
}

}  // namespace

std::string PictureText(const MechanismState& state, const std::optional<AcceptedEntries>& accepted,
                        int shownFrame) {
    if (shownFrame < 0 || !accepted) return "The picture is blank.";
    return "Frame " + std::to_string(shownFrame) + " of " + std::to_string(state.framesPerRun) +
           ": v " + accepted->Text(EntryField::V) + ", w " + accepted->Text(EntryField::W) +
           ", l1 " + accepted->Text(EntryField::L1) + ", l2 " + accepted->Text(EntryField::L2) +
           "; " + TrainInWords(state.trainMode) + ", crank, arm and the tracer's path.";
}

}  // namespace zirkota::web
