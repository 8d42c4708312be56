#include <QApplication>
#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "form/ExitStatus.h"
#include "form/Lesson.h"
#include "form/WindowCommandLine.h"
#include "outputs/PrintableText.h"
#include "text/Language.h"
#include "ui/ClassicLook.h"
#include "ui/CloseOnSignal.h"
#include "ui/ImageTransfer.h"
#include "ui/LanguageMenu.h"
#include "ui/LessonBar.h"
#include "ui/NoDisplay.h"
#include "ui/PressGoOnceShown.h"
#include "ui/TextFitLog.h"
#include "ui/Unit1.h"
#include "ui/ViewOptionSettings.h"

namespace {

// Puts the command line's texts, speed, view options and picture style into the window,
// and has GO pressed once the window is shown.
void ApplyOptions(const zirkota::WindowOptions& options, zirkota::TForm1& form) {
    const auto put = [](zirkota::TEdit* edit, const std::optional<std::string>& text) {
        if (text) edit->setText(QString::fromLocal8Bit(text->c_str()));
    };
    for (const zirkota::form::EntryOption& entry : zirkota::form::kEntryOptions)
        put(form.EntryEdit(entry.field), options.entryTexts[zirkota::EntryIndex(entry.field)]);
    if (options.speed) form.TrackBar1->setValue(*options.speed);
    // --show is for this start; the menu's choices are kept for the next.
    form.SetViewOptions(options.show.value_or(zirkota::RememberedViewOptions()));
    form.SetPictureStyle(options.picture.value_or(zirkota::RememberedPictureStyle()));
    form.SetExploreStripShown(zirkota::RememberedExploreStrip());
    if (options.go || options.lesson) new zirkota::PressGoOnceShown(form);
}

// The lesson file of --lesson, read before the window opens so that a file
// that cannot be read or holds no curve is told in one line.
std::optional<std::string> ReadLessonFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "zirkota: cannot read %s: %s\n", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    if (zirkota::form::Lesson(text, path).Empty()) {
        std::fprintf(stderr, "zirkota: %s holds no curve\n", path.c_str());
        return std::nullopt;
    }
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto options = zirkota::ParseWindowOptions({argv, argv + argc});
    if (!options) {
        zirkota::SayLine(stderr, "zirkota", options.Error());
        std::fputs(zirkota::WindowUsage().c_str(), stderr);
        return zirkota::kUsage;
    }
    if (options->action == zirkota::WindowOptions::Action::Help) {
        std::fputs(zirkota::WindowUsage().c_str(), stdout);
        return 0;
    }
    if (options->action == zirkota::WindowOptions::Action::Version) {
        std::puts("zirkota " ZIRKOTA_VERSION);
        return 0;
    }
    std::optional<std::string> lesson;
    if (options->lesson && !(lesson = ReadLessonFile(*options->lesson))) return zirkota::kNoInput;
    // The toolkit sees only its own options.
    std::vector<std::string> toolkitArgs = options->toolkitArgs;
    std::vector<char*> toolkitArgv;
    for (std::string& arg : toolkitArgs) toolkitArgv.push_back(arg.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArgs.size());

    zirkota::PreferSocketImageTransfer();
    zirkota::NoDisplayReport noDisplay;
    QApplication application(toolkitArgc, toolkitArgv.data());
    noDisplay.Release();
    // The window carries the program's icon; the desktop file name lets a
    // Wayland compositor match the window to the menu entry.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zirkota-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zirkota.Zirkota"));
    zirkota::InstallClassicLook(application);
    zirkota::LogTextFitIfAsked();
    // The texts' language before any is made: --lang, else the menu's kept
    // choice, else the system's locale.
    const std::string kept = zirkota::RememberedLanguage();
    zirkota::text::SetLanguage(options->language.value_or(
        kept.empty() ? std::string(zirkota::text::LanguageFromEnvironment()) : kept));
    zirkota::TForm1 form;
    form.FitToScreen();
    ApplyOptions(*options, form);
    if (lesson) form.Lessons()->Take(*lesson, *options->lesson);
    zirkota::CloseOnTerminationSignals(form);
    form.show();
    return application.exec();
}
