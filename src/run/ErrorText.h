#pragma once

#include <string>

namespace zirkota {

// The text of the error box for an error that ends a handler: its message,
// with a full stop added when the last character's code lies above that of
// "." (so "Floating point overflow" reads "Floating point overflow.").
inline std::string ErrorBoxText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

}  // namespace zirkota
