#include "form/DesignSpec.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "form/NumberGrammar.h"
#include "text/Texts.h"

namespace zirkota::form {

namespace {

constexpr WholeRange kLobes{1, 1000}, kTurns{1, 12};

Expected<DesignSpec> Refused(std::string reason) {
    return Expected<DesignSpec>::Failure(std::move(reason));
}

}  // namespace

Expected<DesignSpec> ReadDesignSpec(std::string_view text) {
    using text::Id;
    DesignSpec spec;
    // Commas part the words as blanks do, so a spec needs no quotes.
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream words{spaced};
    std::set<std::string> seen;
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        const std::string_view value = equals == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(word).substr(equals + 1);
        const bool kindWord = key == "curtate" || key == "cusped" || key == "looped";
        const bool inflectionWord = key == "inflections" || key == "no-inflections";
        const std::optional<NamedKey> named = NamedCurveKey(key);
        const std::string slot = kindWord         ? "curtate|cusped|looped"
                                 : inflectionWord ? "inflections|no-inflections"
                                 : named          ? "NAME"
                                                  : key;
        if (!seen.insert(slot).second) return Refused(text::Format(Id::DesignTwice, {slot}));
        const bool valued = equals != std::string::npos;
        if ((key == "lobes" || key == "turns") && valued) {
            const WholeRange range = key == "lobes" ? kLobes : kTurns;
            const Expected<int> n = ReadWhole(key, value, range);
            if (!n) return Refused(n.Error());
            (key == "lobes" ? spec.lobes : spec.turns) = *n;
        } else if (key == "radius" && valued) {
            const std::optional<Extended> r = ReadDecimalNumber(value, 0, PowerOfTen(9));
            if (!r || !(*r > 0)) return Refused(std::string(text::Get(Id::DesignRadius)));
            spec.radius = *r;
        } else if (valued || !(kindWord || inflectionWord || named)) {
            return Refused(text::Format(Id::DesignUnknownWord, {word}));
        } else if (kindWord) {
            spec.kind = key == "curtate"  ? CurveClass::kCurtate
                        : key == "cusped" ? CurveClass::kCusped
                                          : CurveClass::kLooped;
        } else if (inflectionWord) {
            spec.inflections = key == "inflections";
        } else {
            spec.named = named;
        }
    }
    if (!spec.named && spec.lobes == 0)
        return Refused(std::string(text::Get(Id::DesignNeedsShape)));
    return spec;
}

}  // namespace zirkota::form
