#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/AcceptedEntries.h"
#include "form/Lesson.h"
#include "model/EntryForm.h"
#include "model/ViewOverlay.h"

namespace zirkota::form {

// A lesson in the page's address, "?v=5&w=3&l1=60&l2=40&speed=20&show=pole&go&lang=de":
// the keys are the command lines' options without "--" (the entries', speed
// and show) and go, which takes no value. An entry's text is taken as typed
// (GO checks it as always; '+' stays a plus), a number and a list as the
// command lines take them. What the page cannot take is left out and named,
// with the command lines' words; the rest still applies.
struct AddressLesson {
    std::vector<std::pair<EntryField, std::string>> entries;  // in the address's order
    std::optional<int> speed;
    std::optional<ViewOptions> show;
    bool go = false;
    // A lesson of several curves ("lesson=3,1,80,40,three%20cusps;-5,2,60,30"):
    // its curves in order, the first one's texts in the entries.
    std::vector<LessonCurve> curves;
    // The texts' language the address asks for ("lang=de"), as a shipped one.
    std::optional<std::string> language;
    // What is left out, each as "PART (WHY)": "speed=21 (speed takes a whole
    // number from 0 to 20)", "v (repeated)".
    std::vector<std::string> ignored;
};

// The longest entry text the address puts into an entry, in UTF-16 units as
// the page's entries count them.
inline constexpr std::size_t kLongestAddressEntry = 64;

// Reads a query as the browser gives it (with or without its '?'), each
// value percent-decoded.
AddressLesson ReadAddress(std::string_view query);

// The line under the page that names what was left out, "" when nothing was.
std::string IgnoredNotice(const AddressLesson& lesson);

// The address's key of an entry ("v" for --v).
std::string_view AddressKey(EntryField field);

// The page's address of a curve, after its path: "?v=5&w=3&l1=60&l2=40&
// speed=20&show=pole&go", the entries' texts (UTF-8) percent-encoded as a
// browser's encodeURIComponent does, `shown` the constructions' list as
// ViewOptionList writes it ("none" for none). The page's "Copy link to this curve" and the window's
// give this same text.
std::string CurveQuery(const AcceptedEntries& entries, int speed, std::string_view shown);

// A lesson in the address: "?lesson=" and the curves, ';' between them, each
// "v,w,l1,l2" with ",comment" after it where it has one, every part
// percent-encoded, so that a ',' or ';' of a text stays in it; then "&go".
std::string LessonQuery(const std::vector<LessonCurve>& curves);

}  // namespace zirkota::form
