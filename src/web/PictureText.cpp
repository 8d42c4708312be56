#include "PictureText.h"

#include "text/Texts.h"

namespace zirkota::web {

namespace {

std::string_view TrainInWords(TrainMode mode) {
    switch (mode) {
        case kExternalPair:
            return text::Get(text::Id::PageTrainExternal);
        case kSunIdlerPlanet:
            return text::Get(text::Id::PageTrainIdler);
        case kNoTrainYet:
            break;
    }
    return text::Get(text::Id::PageNoTrain);
}

}  // namespace

std::string PictureText(const MechanismState& state, const std::optional<AcceptedEntries>& accepted,
                        int shownFrame) {
    if (shownFrame < 0 || !accepted) return std::string(text::Get(text::Id::PagePictureBlank));
    return text::Format(text::Id::PagePictureFrame,
                        {std::to_string(shownFrame), std::to_string(state.framesPerRun),
                         accepted->Text(EntryField::V), accepted->Text(EntryField::W),
                         accepted->Text(EntryField::L1), accepted->Text(EntryField::L2),
                         TrainInWords(state.trainMode)});
}

}  // namespace zirkota::web
