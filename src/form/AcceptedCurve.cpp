#include "form/AcceptedCurve.h"

#include <exception>

#include "arithmetic/ExtendedMath.h"
#include "run/ErrorText.h"
#include "run/HeadlessRun.h"
#include "text/Texts.h"

namespace zirkota::form {

Expected<MechanismState> AcceptedCurve(const AcceptedEntries& entries) {
    TextEntries texts = entries.Entries();
    try {
        const AcceptedState applied = ApplyEntryTexts(texts);
        if (applied.accepted) return applied.state;
        return Expected<MechanismState>::Failure(std::string(text::Get(text::Id::EntriesRefused)));
    } catch (const std::exception& error) {
        return Expected<MechanismState>::Failure(ErrorBoxText(error.what()));
    }
}

std::string CurveFileName(const MechanismState& state, const std::string& ending) {
    return "zirkota-v" + std::to_string(state.v) + "-w" + std::to_string(state.w) + "-l" +
           ShortestText(state.l1) + "-l" + ShortestText(state.l2) + ending;
}

}  // namespace zirkota::form
