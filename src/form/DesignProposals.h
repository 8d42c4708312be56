#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/AcceptedEntries.h"
#include "model/Expected.h"
#include "model/MechanismState.h"
#include "outputs/NamedCurve.h"

namespace zirkota::form {

// What the design panels of the window and the page ask for: a named curve
// (a key of NamedCurveKeys) and the outer radius, or the number of lobes,
// the kind, with or without inflection points and the outer radius.
struct DesignChoice {
    std::string named;  // a key, or empty for a curve by its shape
    int lobes = 3;
    std::optional<CurveClass> kind;   // none: any
    std::optional<bool> inflections;  // none: either
    std::string radius = "100";
};

// The words of zirkota-render --design for the choice ("astroid
// radius=100"), so that the panels and the command line read one grammar.
std::string DesignWords(const DesignChoice& choice);

// A design proposed: the entries as GO takes them, what GO makes of them,
// and the curve's name as the facts say it ("" for none) with its class
// and lobes.
struct DesignProposal {
    AcceptedEntries entries;
    MechanismState state;
    std::string name;
    std::string summary;  // "astroid: cusped, 4 lobes"
};

// The proposals for the choice, best first (DesignCurves), or why there are
// none in the words the renderer uses.
Expected<std::vector<DesignProposal>> ProposeDesigns(const DesignChoice& choice);

// "curtate", "cusped", ... as a person reads them.
std::string CurveClassText(CurveClass curveClass);

// The text a person reads for a key of the design panels' list: the curve's
// name, or the family's for the keys that take any member.
std::string NamedKeyText(const NamedKey& key);

}  // namespace zirkota::form
