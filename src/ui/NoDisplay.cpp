/*
 * Queues Qt's messages between the construction of a NoDisplayReport and its Release, and ends the
 * process on a fatal one. The queue is a single vector at file level, because a Qt message handler
 * is a plain function with no object to store into.
 */
#include "ui/NoDisplay.h"

#include <unistd.h>

#include <QString>

#include <cstdio>
#include <vector>

#include "form/ExitStatus.h"

namespace zirkota {

const char* const kNoDisplayMessage =
    "zirkota: cannot open a display for the window (is DISPLAY or WAYLAND_DISPLAY set?); "
    "zirkota-render draws the same pictures without one, see zirkota-render --help\n";

namespace {

// A message held back, with the parts of its context that outlive it: the
// toolkit's file, function and category names are literals.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayMessage, stderr);
        // Leaves at once, without destructors or exit handlers, before Qt reaches its own abort.
        _exit(kUnavailable);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

NoDisplayReport::NoDisplayReport() : previous_(qInstallMessageHandler(Hold)) {}

NoDisplayReport::~NoDisplayReport() {
    Release();
}

void NoDisplayReport::Release() {
    if (released_) return;
    released_ = true;
    // The old handler must be back before the replay, or each message would land in Hold again and
    // grow the vector being walked.
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace zirkota
