#include "outputs/PdfDate.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zirkota {

std::string PdfCreationDate() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || *epoch == '\0') return {};
    long long seconds = 0;
    for (const char* digit = epoch; *digit != '\0'; ++digit) {
        // Beyond year 9999 the date has no four-digit year.
        if (*digit < '0' || *digit > '9' || seconds > 253402300799LL / 10) return {};
        seconds = seconds * 10 + (*digit - '0');
    }
    if (seconds > 253402300799LL) return {};
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (!gmtime_r(&time, &utc)) return {};
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace zirkota
