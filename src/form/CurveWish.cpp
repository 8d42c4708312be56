#include "form/CurveWish.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "form/NumberGrammar.h"
#include "text/Texts.h"

namespace zirkota::form {

namespace {

constexpr WholeRange kLobes{1, 1000}, kTurns{1, 12};

Expected<CurveWish> Refused(std::string reason) {
    return Expected<CurveWish>::Failure(std::move(reason));
}

}  // namespace

Expected<CurveWish> ReadCurveWish(std::string_view text) {
    using text::Id;
    CurveWish wish;
    // Commas part the words as blanks do, so a wish needs no quotes.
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
            (key == "lobes" ? wish.lobes : wish.turns) = *n;
        } else if (key == "radius" && valued) {
            const std::optional<Extended> r = ReadDecimalNumber(value, 0, PowerOfTen(9));
            if (!r || !(*r > 0)) return Refused(std::string(text::Get(Id::DesignRadius)));
            wish.radius = *r;
        } else if (valued || !(kindWord || inflectionWord || named)) {
            return Refused(text::Format(Id::DesignUnknownWord, {word}));
        } else if (kindWord) {
            wish.kind = key == "curtate"  ? CurveClass::kCurtate
                        : key == "cusped" ? CurveClass::kCusped
                                          : CurveClass::kLooped;
        } else if (inflectionWord) {
            wish.inflections = key == "inflections";
        } else {
            wish.named = named;
        }
    }
    if (!wish.named && wish.lobes == 0)
        return Refused(std::string(text::Get(Id::DesignNeedsShape)));
    return wish;
}

}  // namespace zirkota::form
