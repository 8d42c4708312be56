#include "form/DesignProposals.h"

#include "form/CurveWish.h"
#include "outputs/CurveDesign.h"
#include "run/HeadlessRun.h"
#include "text/Texts.h"

namespace zirkota::form {

std::string CurveClassText(CurveClass curveClass) {
    switch (curveClass) {
        case CurveClass::kCurtate:
            return std::string(text::Get(text::Id::CurveClassCurtate));
        case CurveClass::kCusped:
            return std::string(text::Get(text::Id::CurveClassCusped));
        case CurveClass::kLooped:
            return std::string(text::Get(text::Id::CurveClassLooped));
        case CurveClass::kTranslation:
            break;
    }
    return std::string(text::Get(text::Id::CurveClassTranslation));
}

std::string DesignWords(const DesignChoice& choice) {
    std::string words =
        choice.named.empty() ? "lobes=" + std::to_string(choice.lobes) : choice.named;
    if (choice.named.empty() && choice.kind) words += " " + std::string(ClassKey(*choice.kind));
    if (choice.named.empty() && choice.inflections)
        words += *choice.inflections ? " inflections" : " no-inflections";
    // A radius with a blank or an equals sign in it is refused by the words'
    // grammar, as it would be on the command line.
    return words + " radius=" + choice.radius;
}

Expected<std::vector<DesignProposal>> ProposeDesigns(const DesignChoice& choice) {
    using Proposals = Expected<std::vector<DesignProposal>>;
    const Expected<CurveWish> wish = ReadCurveWish(DesignWords(choice));
    if (!wish) return Proposals::Failure(wish.Error());
    const std::vector<DesignCandidate> candidates = DesignCurves(*wish);
    if (candidates.empty())
        return Proposals::Failure(
            text::Format(text::Id::DesignNoTrain, {std::to_string(wish->turns)}));
    std::vector<DesignProposal> proposals;
    for (const DesignCandidate& c : candidates) {
        DesignProposal p;
        p.entries.Text(EntryField::V) = std::to_string(c.v);
        p.entries.Text(EntryField::W) = std::to_string(c.w);
        p.entries.Text(EntryField::L1) = c.l1;
        p.entries.Text(EntryField::L2) = c.l2;
        TextEntries texts = p.entries.Entries();
        p.state = ApplyEntryTexts(texts).state;
        const CurveRecognition r = RecogniseCurve(p.state, c.l1, c.l2);
        p.name = CurveNameText(r.name);
        const std::string lobes =
            text::FormatCount(text::Id::DesignLobes, r.lobes, {std::to_string(r.lobes)});
        p.summary = p.name.empty() ? text::Format(text::Id::DesignSummary,
                                                  {CurveClassText(r.curveClass), lobes})
                                   : text::Format(text::Id::DesignNamedSummary,
                                                  {p.name, CurveClassText(r.curveClass), lobes});
        proposals.push_back(std::move(p));
    }
    return proposals;
}

std::string NamedKeyText(const NamedKey& key) {
    if (key.anyCusps && key.name.kind == CurveKind::kEpicycloid)
        return std::string(text::Get(text::Id::DesignAnyEpicycloid));
    if (key.anyCusps) return std::string(text::Get(text::Id::DesignAnyHypocycloid));
    if (key.anyRose) return std::string(text::Get(text::Id::DesignAnyRose));
    return CurveNameText(key.name);
}

}  // namespace zirkota::form
