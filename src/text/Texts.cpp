#include "text/Texts.h"

#include <array>

namespace zirkota::text {

namespace {

struct Row {
    std::string_view key;
    std::string_view english;
};

constexpr std::array<Row, kCount> kRows{{
#define ZIRKOTA_TEXT(id, english) {#id, english},
#include "text/Texts.def"
#undef ZIRKOTA_TEXT
}};

const Row& RowOf(Id id) {
    return kRows[static_cast<std::size_t>(id)];
}

}  // namespace

std::string_view Get(Id id) {
    return RowOf(id).english;
}

std::string_view English(Id id) {
    return RowOf(id).english;
}

std::string_view Key(Id id) {
    return RowOf(id).key;
}

std::string Format(Id id, std::initializer_list<std::string_view> values) {
    return Format(Get(id), values);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char c = pattern[k];
        if (c == '{' && k + 1 < pattern.size() && pattern[k + 1] == '{') {
            out += '{';
            ++k;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', k);
            const std::string_view inside = close == std::string_view::npos
                                                ? std::string_view{}
                                                : pattern.substr(k + 1, close - k - 1);
            std::size_t index = 0;
            bool digits = !inside.empty();
            for (const char d : inside) {
                if (d < '0' || d > '9') {
                    digits = false;
                    break;
                }
                index = index * 10 + static_cast<std::size_t>(d - '0');
            }
            if (digits && index < values.size()) {
                out += *(values.begin() + index);
                k = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace zirkota::text
