#pragma once

#include <QtGlobal>

namespace zirkota {

// Where no display can be opened the toolkit gives up with a fatal message of
// several lines and aborts, leaving exit status 134 and a core dump. While the
// application object is made this holds the toolkit's messages back: a fatal
// one ends the program with one line that says what to run instead and exit
// status 69 (kUnavailable). Release, once the display is open, lets the
// held messages out as they would have gone.
class NoDisplayReport {
  public:
    NoDisplayReport();
    ~NoDisplayReport();  // releases
    NoDisplayReport(const NoDisplayReport&) = delete;
    NoDisplayReport& operator=(const NoDisplayReport&) = delete;

    void Release();

  private:
    QtMessageHandler previous_;
    bool released_ = false;
};

// The line written in place of the toolkit's own.
extern const char* const kNoDisplayMessage;

}  // namespace zirkota
