#include "ui/PictureMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "canvas/PngWriter.h"
#include "canvas/SvgCanvas.h"
#include "form/AcceptedCurve.h"
#include "form/AddressQuery.h"
#include "form/ConstructionFigure.h"
#include "form/FormDescription.h"
#include "form/GifJob.h"
#include "form/Lesson.h"
#include "form/ViewOptionList.h"
#include "form/WriteJob.h"
#include "outputs/CurveFacts.h"
#include "outputs/FileOutput.h"
#include "outputs/KinematicsCsv.h"
#include "outputs/PathSvg.h"
#include "outputs/PrintableText.h"
#include "run/ErrorText.h"
#include "text/Texts.h"
#include "ui/CurveFactsBox.h"
#include "ui/DesignPanel.h"
#include "ui/FamilyMapPanel.h"
#include "ui/FolderRefusal.h"
#include "ui/HelpWindow.h"
#include "ui/LanguageMenu.h"
#include "ui/LessonBar.h"
#include "ui/PlotsWindow.h"
#include "ui/SaveDialog.h"
#include "ui/ScreenFit.h"
#include "ui/ShowMenu.h"
#include "ui/ShownText.h"
#include "ui/StandardButtons.h"
#include "ui/Unit1.h"
#include "ui/ViewOptionSettings.h"

namespace zirkota {

namespace {

// Where the page lives, as the build was told (ZIRKOTA_PAGE_ADDRESS); the
// window's link is this with the curve's query after it.
constexpr const char* kPageAddress = ZIRKOTA_PAGE_ADDRESS;

// The action joins the window as well as the menu because a shortcut works through the widgets
// that hold the action, and the menu is hidden most of the time. The window owns it.
QAction* AddAction(QWidget& window, QMenu& menu, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    menu.addAction(action);
    return action;
}

// The name a file of the last accepted curve is first offered under.
QString CurveName(const form::Scene& scene, const std::string& ending,
                  const std::string& fallback = "zirkota") {
    return QString::fromStdString(scene.CurveFileName(ending, fallback));
}

// Wide enough for a window manager to show the whole title in its frame,
// beside its icon and buttons, in a bold font somewhat larger than ours.
void FitTitle(QWidget& window) {
    QFont titleFont = window.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    const int title = QFontMetrics(titleFont).horizontalAdvance(window.windowTitle());
    // A title 200 pixels wide asks for at least 360; a larger minimum already set is kept.
    window.setMinimumWidth(std::max(window.minimumWidth(), title + 160));
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What each command of the menu does.
void (PictureMenu::*Handler(form::Command command))() {
    switch (command) {
        case form::Command::CopyPicture:
            return &PictureMenu::CopyPicture;
        case form::Command::SavePicture:
            return &PictureMenu::SavePicture;
        case form::Command::SavePathSvg:
            return &PictureMenu::SavePathSvg;
        case form::Command::SaveRunGif:
            return &PictureMenu::SaveRunGif;
        case form::Command::KinematicsPlots:
            return &PictureMenu::ShowKinematicsPlots;
        case form::Command::SaveKinematicsCsv:
            return &PictureMenu::SaveKinematicsCsv;
        case form::Command::SaveConstructionFigure:
            return &PictureMenu::SaveConstructionFigure;
        case form::Command::SmoothPicture:
            return &PictureMenu::ChooseSmoothPicture;
        case form::Command::ExploreStrip:
            return &PictureMenu::ChooseExploreStrip;
        case form::Command::OpenLesson:
            return &PictureMenu::OpenLesson;
        case form::Command::NextCurve:
            return &PictureMenu::NextCurve;
        case form::Command::PreviousCurve:
            return &PictureMenu::PreviousCurve;
        case form::Command::CopyCommandLine:
            return &PictureMenu::CopyCommandLine;
        case form::Command::Help:
            return &PictureMenu::ShowHelp;
        case form::Command::SaveLesson:
            return &PictureMenu::SaveLesson;
        case form::Command::CopyLink:
            return &PictureMenu::CopyLink;
        case form::Command::CurveFamily:
            return &PictureMenu::ShowCurveFamily;
        case form::Command::DesignCurve:
            return &PictureMenu::ShowDesignPanel;
        case form::Command::CurveFacts:
            break;
    }
    return &PictureMenu::ShowCurveFacts;
}

}  // namespace

PictureMenu::PictureMenu(TForm1& form)
    : QObject(&form),
      form_(form),
      menu_(new QMenu(&form)),
      gifPoll_(new QTimer(this)),
      writePoll_(new QTimer(this)) {
    menu_->setObjectName(QStringLiteral("PictureMenu"));
    // The entries keep Ctrl+C, Ctrl+A and the other editing keys for themselves.
    for (const form::MenuCommand& command : form::kPictureMenu) {
        if (command.startsGroup) menu_->addSeparator();
        const QKeySequence keys = QKeySequence::fromString(Text(command.shortcut));
        // The lesson's keys are the picture's (LessonBar): the menu shows them.
        const bool lessonKey = command.command == form::Command::NextCurve ||
                               command.command == form::Command::PreviousCurve;
        QAction* action = lessonKey ? AddAction(form, *menu_,
                                                ShownText(command.text) + QLatin1Char('\t') +
                                                    keys.toString(QKeySequence::NativeText),
                                                QKeySequence())
                                    : AddAction(form, *menu_, ShownText(command.text), keys);
        if (lessonKey) lessonSteps_.push_back(action);
        connect(action, &QAction::triggered, this, Handler(command.command));
        if (command.command == form::Command::SaveRunGif) runGif_ = action;
        if (command.command == form::Command::SmoothPicture) smooth_ = action;
        if (command.command == form::Command::ExploreStrip) explore_ = action;
        action->setCheckable(command.checkable);
        if (command.afterGo) {
            action->setEnabled(false);
            afterGo_.push_back(action);
        }
    }

    ShowLessonSteps();
    connect(form.Lessons(), &LessonBar::Opened, this, &PictureMenu::ShowLessonSteps);
    // The constructions to show over the picture, after the commands.
    menu_->addSeparator();
    showMenu_ = new ShowMenu(form, *menu_);
    new LanguageMenu(*this, *menu_);

    form.PaintBox1->installEventFilter(this);
    for (const std::string_view key : form::kPictureMenuKeys) {
        const QKeySequence keys = QKeySequence::fromString(Text(key));
        const bool menuKey = keys == QKeySequence(Qt::Key_Menu);
        connect(new QShortcut(keys, &form), &QShortcut::activated, this,
                [this, menuKey] { OpenFromKeyboard(menuKey); });
    }
    connect(&form, &TForm1::GoAccepted, this, &PictureMenu::Accept);
    connect(gifPoll_, &QTimer::timeout, this, &PictureMenu::PollGif);
    connect(writePoll_, &QTimer::timeout, this, &PictureMenu::PollWrites);
    connect(&form, &TForm1::GoAccepted, this, &PictureMenu::FollowAcceptedCurve);
    // A drag or undo leaves a new accepted curve, as GO does.
    connect(&form, &TForm1::CurveExplored, this, &PictureMenu::Accept);
    connect(&form, &TForm1::CurveExplored, this, &PictureMenu::FollowAcceptedCurve);
    connect(&form, &TForm1::PictureStyleChanged, this, &PictureMenu::ShowPictureStyle);
    ShowPictureStyle();
    connect(&form, &TForm1::ExploreStripChanged, this, &PictureMenu::ShowExploreStrip);
}

// Defined here, where GifJob is a complete type; the header only declares it, and the unique_ptr
// needs the whole type to delete the job.
PictureMenu::~PictureMenu() = default;

bool PictureMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.PaintBox1 && event->type() == QEvent::ContextMenu) {
        OpenAt(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Returning true ends the event here: the picture does not get it, nor does it pass on to
        // the parent.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PictureMenu::OpenFromKeyboard(bool menuKey) {
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        menuKey && edit != nullptr && form_.isAncestorOf(edit)) {
        // The menu key belongs to the entry: its own editing menu.
        const QPoint at = edit->rect().center();
        // The shortcut has already taken the key press, so the entry would not open its menu by
        // itself. sendEvent delivers before it returns, which lets the event live on the stack.
        QContextMenuEvent own(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &own);
        return;
    }
    const QWidget* picture = form_.PaintBox1;
    // There is no pointer position to go by, so the menu opens at the middle of the picture.
    OpenAt(picture->mapToGlobal(picture->rect().center()));
}

void PictureMenu::OpenAt(const QPoint& globalPosition) {
    menu_->popup(globalPosition);
}

// GO has accepted entries: the commands on the accepted curve are offered,
// the GIF once the one being written is done.
void PictureMenu::Accept() {
    for (QAction* action : afterGo_) action->setEnabled(true);
    // This has to follow the loop, which enables the GIF command too if it is among those waiting
    // for GO; a job still running takes it back.
    runGif_->setEnabled(gif_ == nullptr);
}

// One help window at a time, raised when asked again.
void PictureMenu::ShowHelp() {
    if (!help_) {
        help_ = new HelpWindow(&form_);
        help_->show();
    }
    help_->raise();
    help_->activateWindow();
}

// One panel of each at a time, raised when asked again.
void PictureMenu::ShowCurveFamily() {
    if (!form_.Scene().Accepted()) return;
    if (!family_) {
        family_ = new FamilyMapPanel(form_);
        family_->show();
    }
    family_->raise();
    family_->activateWindow();
}

void PictureMenu::ShowDesignPanel() {
    if (!design_) {
        design_ = new DesignPanel(form_);
        design_->show();
    }
    design_->raise();
    design_->activateWindow();
}

// A lesson file: its first curve goes on at once.
void PictureMenu::OpenLesson() {
    const QString path = AskOpenPath(&form_, Text(text::Get(text::Id::LessonOpenTitle)),
                                     Text(text::Get(text::Id::LessonFilter)));
    if (path.isEmpty()) return;
    form_.Lessons()->Open(path);
}

void PictureMenu::NextCurve() {
    form_.Lessons()->Next();
}

void PictureMenu::PreviousCurve() {
    form_.Lessons()->Previous();
}

void PictureMenu::ShowLessonSteps() {
    for (QAction* action : lessonSteps_) action->setEnabled(!form_.Lessons()->Current().Empty());
}

// The command line that opens the window on the accepted curve, for a
// student's shell or a worksheet.
void PictureMenu::CopyCommandLine() {
    if (!form_.Scene().Accepted()) return;
    QApplication::clipboard()->setText(
        QString::fromLatin1(form::CommandLineOf(form_.Scene().Accepted()->entries).c_str()));
}

// The curves GO showed, as a lesson file that opens them again.
void PictureMenu::SaveLesson() {
    const std::vector<form::LessonCurve>& curves = form_.Lessons()->Visited().Curves();
    if (curves.empty()) return;
    const std::optional<SaveTarget> target =
        AskSavePath(&form_, ShownText(text::Id::LessonSaveTitle), QStringLiteral("curves.lesson"),
                    {KindOf(text::Id::FileLesson, QStringLiteral("lesson"))});
    if (!target) return;
    StartWrite(target->path, form::LessonText(curves));
}

// The page's address of the accepted curve, as the page's own link gives
// it: the entries, the speed and the constructions shown, with GO.
void PictureMenu::CopyLink() {
    const std::optional<form::AcceptedGo>& accepted = form_.Scene().Accepted();
    if (!accepted) return;
    AcceptedEntries texts;
    for (const form::EntryOption& entry : form::kEntryOptions)
        texts.Text(entry.field) =
            QString::fromLatin1(accepted->entries.Text(entry.field).c_str()).toUtf8().toStdString();
    const std::string query =
        form::CurveQuery(texts, form_.TrackBar1->value(), form::ViewOptionList(form_.Options()));
    QApplication::clipboard()->setText(QString::fromUtf8(kPageAddress) +
                                       QString::fromStdString(query));
}

// The picture as the screen shows it, with the constructions shown over it;
// in the smooth picture its classic pixels, as a PNG saved takes them.
void PictureMenu::CopyPicture() {
    const PixelCanvas& picture = form_.PaintBox1->Shown();
    const QImage shown(reinterpret_cast<const uchar*>(picture.Pixels()), picture.Width(),
                       picture.Height(), picture.Width() * 4, QImage::Format_RGB32);
    // `shown` only refers to the canvas's memory, four bytes a pixel. The deep copy gives the
    // clipboard pixels of its own, which later drawing cannot change.
    QApplication::clipboard()->setImage(shown.copy());
}

// Chosen here, the style shows at once and is kept for the next start.
void PictureMenu::ChooseSmoothPicture() {
    const form::PictureStyle style =
        smooth_->isChecked() ? form::PictureStyle::Smooth : form::PictureStyle::Classic;
    form_.SetPictureStyle(style);
    RememberPictureStyle(style);
}

// Chosen here, the strip shows or hides at once and is kept for the next start.
void PictureMenu::ChooseExploreStrip() {
    form_.SetExploreStripShown(explore_->isChecked());
    RememberExploreStrip(explore_->isChecked());
}

void PictureMenu::ShowExploreStrip() {
    explore_->setChecked(form_.ExploreStripShown());
}

void PictureMenu::ShowPictureStyle() {
    smooth_->setChecked(form_.PictureStyle() == form::PictureStyle::Smooth);
}

void PictureMenu::SavePicture() {
    const std::optional<SaveTarget> target =
        AskSavePath(&form_, ShownText(text::Id::DialogSavePicture), PictureName(),
                    {KindOf(text::Id::FilePng, QStringLiteral("png")),
                     KindOf(text::Id::FileSvg, QStringLiteral("svg"))});
    if (!target) return;
    // A PNG is what the screen shows; the vector shapes are the frame's with
    // the constructions shown over it.
    const PixelCanvas& picture = form_.PaintBox1->Shown();
    if (target->kind == 0) {
        Expected<std::string> png = EncodePng(picture);
        if (!png) return EndSave(target->path, png.Error());
        return StartWrite(target->path, std::move(*png));
    }
    StartWrite(target->path, ScreenSvg(picture.Width(), picture.Height(), form_.LastFrame().Calls(),
                                       form_.PaintBox1->OverlayCalls()));
}

void PictureMenu::SavePathSvg() {
    const std::optional<MechanismState> state = AcceptedCurve();
    if (!state) return;
    const std::optional<SaveTarget> target = AskSavePath(
        &form_, ShownText(text::Id::DialogSavePathSvg), CurveName(form_.Scene(), "-path.svg"),
        {KindOf(text::Id::FileSvg, QStringLiteral("svg"))});
    if (!target) return;
    const Expected<std::string> document = PathSvgDocument(*state, PathSvgOptions{});
    if (!document) return ReportFailure(document.Error());
    StartWrite(target->path, *document);
}

void PictureMenu::SaveRunGif() {
    if (gif_) return;
    const std::optional<MechanismState> state = AcceptedCurve();
    if (!state) return;
    // With constructions shown the GIF keeps them, unless the dialog's box
    // says to leave them out.
    const ViewOptions shown = form_.Scene().Options();
    const std::optional<SaveTarget> target =
        AskSavePath(&form_, ShownText(text::Id::DialogSaveRunGif), CurveName(form_.Scene(), ".gif"),
                    {KindOf(text::Id::FileGif, QStringLiteral("gif"))},
                    shown.Any() ? ShownText(text::Id::GifLeaveConstructionsOut) : QString());
    if (!target) return;
    gif_ = std::make_unique<GifJob>(form_.Scene().Accepted()->entries, target->path,
                                    target->choice ? ViewOptions{} : shown);
    runGif_->setEnabled(false);
    progress_ = new QProgressDialog(
        QString::fromStdString(text::FormatCount(text::Id::GifProgress, GifJob::kFrames,
                                                 {std::to_string(GifJob::kFrames)})),
        ShownText(text::Id::ButtonCancel), 0, GifJob::kFrames, &form_);
    progress_->setWindowTitle(ShownText(text::Id::GifProgressTitle));
    FitTitle(*progress_);
    // The window goes on meanwhile: the run may be started, stopped or watched.
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        if (gif_) gif_->Cancel();
    });
    progress_->show();
    gifPoll_->start(50);
}

QString PictureMenu::PictureName() const {
    const std::int32_t number = form_.LastFrame().Number();
    const std::string frame = number >= 0 ? "-frame" + std::to_string(number) : std::string();
    return CurveName(form_.Scene(), frame + ".png", "zirkota.png");
}

void PictureMenu::PollGif() {
    if (!gif_) return;
    if (progress_ && !gif_->Cancelled()) progress_->setValue(gif_->FramesDone());
    // Made, it waits for a program to read its FIFO: said in the box, whose
    // Cancel still ends it.
    if (progress_ && gif_->WaitingForReader() && !gif_->Cancelled()) {
        const QString waiting = Text(text::Get(text::Id::GifWaitingForReader));
        if (progress_->windowTitle() != waiting) {
            progress_->setWindowTitle(waiting);
            progress_->setLabelText(Text(text::Format(text::Id::WaitingForReaderInWindow,
                                                      {std::string_view(gif_->Path())})));
        }
    }
    if (gif_->Finished()) EndGif();
}

void PictureMenu::EndGif() {
    gifPoll_->stop();
    const std::string failure = gif_->Failure();
    const std::string path = gif_->Path();
    const bool cancelled = gif_->Cancelled();
    gif_.reset();
    if (progress_) progress_->deleteLater();
    runGif_->setEnabled(form_.Scene().Accepted().has_value());
    if (!cancelled) EndSave(path, failure);
}

bool PictureMenu::SavingGif() const {
    return gif_ != nullptr && !gif_->Cancelled();
}

bool PictureMenu::AgreeToCloseDuringGif() {
    if (!SavingGif()) return true;
    const QString question = ShownText(text::Id::GifCloseQuestion,
                                       {QFile::decodeName(gif_->Path().c_str()).toStdString()});
    const bool stop =
        AskYesNo(&form_, QMessageBox::Question, ShownText(text::Id::GifCloseTitle), question);
    if (!stop || !gif_) return stop;
    // The job writes nothing once cancelled; its end waits for the thread.
    gif_->Cancel();
    EndGif();
    return true;
}

void PictureMenu::StartWrite(const std::string& path, std::string contents) {
    writes_.push_back(std::make_unique<WriteJob>(path, std::move(contents)));
    writePoll_->start(20);
}

// The ends are told once the list is right again: an error box runs events
// of its own, this poll among them.
void PictureMenu::PollWrites() {
    std::vector<std::pair<std::string, std::string>> ended;  // path, failure
    for (auto job = writes_.begin(); job != writes_.end();) {
        if (!(*job)->Finished()) {
            ++job;
            continue;
        }
        ended.emplace_back((*job)->Path(), (*job)->Failure());
        job = writes_.erase(job);
    }
    if (writes_.empty()) writePoll_->stop();
    for (const auto& [path, failure] : ended) EndSave(path, failure);
}

void PictureMenu::ShowCurveFacts() {
    const std::optional<MechanismState> state = AcceptedCurve();
    if (!state) return;
    (new CurveFactsBox(&form_, FactsBoxLines(*state, FactsText(FactsOf(*state)))))->show();
}

// The kinematics of the accepted curve: its plots in a window of their own
// (one at a time), and the table of the run's frames as zirkota-render
// --kinematics-csv writes it.
void PictureMenu::ShowKinematicsPlots() {
    if (!form_.Scene().Accepted()) return;
    if (plots_) {
        plots_->raise();
        plots_->activateWindow();
        return;
    }
    const std::optional<MechanismState> state = AcceptedCurve();
    if (!state) return;
    try {
        plots_ =
            new PlotsWindow(form_, *state, CurveName(form_.Scene(), "-plots"),
                            [this](const std::string& path, const Expected<std::string>& contents) {
                                if (!contents) return EndSave(path, contents.Error());
                                StartWrite(path, *contents);
                            });
    } catch (const std::exception& error) {
        return ReportFailure(error.what());
    }
    // Beside the window where the screen has room, never over GO and STOP.
    plots_->adjustSize();
    const QRect buttons(
        form_.Button1->mapToGlobal(QPoint()),
        form_.Button2->mapToGlobal(QPoint(form_.Button2->width(), form_.Button2->height())));
    plots_->move(PlaceBeside(form_.frameGeometry(), buttons, plots_->size() + FrameAllowance(),
                             form_.screen()->availableGeometry()));
    plots_->show();
}

void PictureMenu::FollowAcceptedCurve() {
    if (!plots_) return;
    const std::optional<MechanismState> state = AcceptedCurve();
    if (!state) return;
    try {
        plots_->ShowCurve(*state, CurveName(form_.Scene(), "-plots"));
    } catch (const std::exception& error) {
        plots_->close();
        ReportFailure(error.what());
    }
}

void PictureMenu::SaveKinematicsCsv() {
    const std::optional<MechanismState> state = AcceptedCurve();
    if (!state) return;
    const std::optional<SaveTarget> target =
        AskSavePath(&form_, ShownText(text::Id::DialogSaveKinematicsCsv),
                    CurveName(form_.Scene(), "-kinematics.csv"),
                    {KindOf(text::Id::FileCsv, QStringLiteral("csv"))});
    if (!target) return;
    std::string table;
    try {
        table = KinematicsCsvOfRun(*state);
    } catch (const std::exception& error) {
        return ReportFailure(error.what());
    }
    StartWrite(target->path, std::move(table));
}

void PictureMenu::SaveConstructionFigure() {
    const std::optional<MechanismState> state = AcceptedCurve();
    if (!state) return;
    const std::optional<SaveTarget> target =
        AskSavePath(&form_, ShownText(text::Id::DialogSaveConstructionFigure),
                    CurveName(form_.Scene(), "-construction.svg"),
                    {KindOf(text::Id::FileSvg, QStringLiteral("svg"))});
    if (!target) return;
    Expected<std::string> figure = Expected<std::string>::Failure(std::string());
    try {
        figure = form::ConstructionFigureOnScreen(form_.Scene(), *state);
    } catch (const std::exception& error) {
        return ReportFailure(error.what());
    }
    if (!figure) return ReportFailure(figure.Error());
    StartWrite(target->path, std::move(*figure));
}

std::optional<MechanismState> PictureMenu::AcceptedCurve() {
    const std::optional<form::AcceptedGo>& accepted = form_.Scene().Accepted();
    if (!accepted) return std::nullopt;
    const Expected<MechanismState> state = form::AcceptedCurve(accepted->entries);
    if (!state) {
        ReportFailure(state.Error());
        return std::nullopt;
    }
    return *state;
}

// The other overload takes an empty text as success, so an error has to carry a text to be
// reported.
void PictureMenu::EndSave(const std::string& path, const Status& status) {
    EndSave(path, status ? std::string() : status.Error());
}

// A save's end: on success the next dialog opens in its folder; otherwise a
// refusing folder is named with the system's reason, where the write's own
// reason would name only the file.
void PictureMenu::EndSave(const std::string& path, const std::string& failure) {
    if (failure.empty()) return RememberSaveFolder(path);
    // The folder is examined only after a write has failed; an empty answer means it is not to
    // blame, and the write's own reason is shown.
    const std::string folder = FolderRefusal(path);
    ReportFailure(folder.empty() ? failure : folder);
}

// Also on standard error, for whoever started the window from a terminal.
void PictureMenu::ReportFailure(const std::string& failure) {
    if (failure.empty()) return;
    const std::string text = ErrorBoxText(failure);
    SayLine(stderr, "zirkota", text);
    form_.Presenter().ShowError(ProgramTitle(), QString::fromStdString(text));
}

}  // namespace zirkota
