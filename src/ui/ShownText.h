#pragma once

#include <QString>

#include <initializer_list>
#include <string_view>

#include "text/Texts.h"

namespace zirkota {

// A text of the table as the toolkit takes it.
inline QString ShownText(text::Id id) {
    const std::string_view shown = text::Get(id);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

// The text with its placeholders filled (text::Format).
inline QString ShownText(text::Id id, std::initializer_list<std::string_view> values) {
    return QString::fromStdString(text::Format(id, values));
}

}  // namespace zirkota
