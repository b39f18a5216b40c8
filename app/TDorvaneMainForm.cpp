// The main window as a whole: its making, loading, showing and closing, the
// window's own events, the remote commands, the setup dialog, the About box
// and the character editor, and the simple handlers of the controls.
#include "app/TDorvaneMainForm.h"

#include "about/AboutText.h"
#include "about/window/TAboutForm.h"
#include "alphabet/MorseEntry.h"
#include "alphabet/window/TDefineMorseForm.h"
#include "audio/WindowMessage.h"
#include "progress/ResultsAnnouncer.h"
#include "session/LessonSession.h"
#include "settings/window/TConfigureForm.h"
#include "signal/MorseCode.h"
#include "soundoutput/SoundOutputState.h"
#include "sources/ProgramFolder.h"
#include "store/TrainerSettings.h"
#include "widgets/CopyDisplay.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TWindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstring>

TDorvaneMainForm::TDorvaneMainForm(Trainer& trainer, QWidget* parent) : QMainWindow(parent), trainer_(trainer)
{
    setWindowTitle("Dorvane Method CW Trainer - Pardune");
    QFont windowFont("MS Sans Serif");
    windowFont.setPixelSize(11);
    setFont(windowFont);
    buildToolBar();
    buildMenus();
    buildControls();
    copyDisplay_ = new CopyDisplay(Sent, StatusBar1, StatusPanel);
    SetUpKeyboardAndAccessibility();
    resize(668, 535);
    applyMinimumSize();
    TWindowPlacement::keepContentsWide(this);
    ConnectSession();
    ConnectTextSources();

    FormCreate();
    ConnectProgress();
    // The setup dialog, the About box, the character editor and the windows
    // after a session are made at their first showing.
}

// The feature windows end while this window is whole: a sending practice or
// a drill they finish then is kept by the journal, whose signals this window
// follows, and not told to a window already half gone.
TDorvaneMainForm::~TDorvaneMainForm()
{
    delete SendingPracticeForm;
    delete RecognitionForm;
}

// Loading at creation, in its fixed order: a stored value that differs from
// the control's raises the control's handler, as a click would.
void TDorvaneMainForm::FormCreate()
{
    // A copy: the handlers the controls raise change the lesson as they run.
    const LessonSettings::Values stored = trainer_.lessonSettings().values();
    PitchSpinner->setValue(stored.pitch);
    CharacterCountSpinEdit->setValue(stored.characterCount);
    RadioGroup1->SetItemIndex(stored.speedItem);
    CodeSpeedRadioGroup->SetItemIndex(stored.delayItem);
    {
        // The list's item is set without raising its handler, which runs below.
        const QSignalBlocker blocker(DisplayDelayComboBox);
        DisplayDelayComboBox->setCurrentIndex(stored.displayDelayItem);
    }
    NoiseRadioGroup->SetItemIndex(stored.noiseItem);
    ChirpCheckBox->setChecked(stored.chirp);
    HandSentCheckBox->setChecked(stored.straightKey);
    QRMCheckBox->setChecked(stored.qrm);
    SignalRadioGroup->SetItemIndex(stored.signalItem);
    QSBCheckBox->setChecked(stored.qsb);
    QSBModeRadioGroup->SetItemIndex(stored.qsbModeItem);
    QSBTypeRadioGroup->SetItemIndex(stored.qsbTypeItem);
    SpeedStepCheckBox->setChecked(stored.speedStep);
    PitchDitherCheckBox->setChecked(stored.pitchDither);
    WeightingCheckBox->setChecked(stored.weighting);

    SingleWordsOnly1->setChecked(stored.singleWordOnly);
    DisplayDelayComboBoxChange();
    CodeSpeedRadioGroupClick();
    trainer_.passParameters();
    connect(CharacterCountSpinEdit, &QSpinBox::valueChanged, this,
            &TDorvaneMainForm::CharacterCountSpinEditChange);
}

void TDorvaneMainForm::ShowMessage(const QString& caption, const QString& text, bool error)
{
    if (trainer_.services().messageBox)
        trainer_.services().messageBox(caption, text);
    else if (error)
        QMessageBox::critical(this, caption, text);
    else
        QMessageBox::information(nullptr, caption, text);
}

void TDorvaneMainForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QMainWindow::showEvent(event);
    // The frame is known once the window system has placed the window.
    applyMinimumSize();
    QTimer::singleShot(0, this, [this] { applyMinimumSize(); });
}

void TDorvaneMainForm::FormShow()
{
    restorePlacement();
    trainer_.session().SetMayClose(true);
    QFont font = Sent->font();
    const int size = trainer_.settings().fontSize();
    if (size > 0)
        font.setPointSize(size);
    font.setFamily(trainer_.settings().fontName());
    Sent->setFont(font);
    if (!FirstShowDone) {
        FirstShowDone = true;
        if (const QString setAside = trainer_.settingsSetAside(); !setAside.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(setAside));
            std::fflush(stderr);
            showNotice(tr("Settings"), setAside, this);
        }
        LoadCharacterTable();
        BuildCharacterList();
        LookForMp3EncoderHook();
        // Finding the sound devices takes longer than making the window
        // (PortAudio opens every ALSA device it is told of, and the plugins
        // they need): done once the window is up and has been drawn, and a
        // request already waiting on the socket has been answered. Whatever
        // needs sound before then opens the device itself (SoundOutputState::ready).
        trainer_.soundOutput().openSoon();
    }
}

void TDorvaneMainForm::restorePlacement()
{
    TrainerSettings& settings = trainer_.settings();
    const QRect current = normalGeometry().isValid() ? normalGeometry() : geometry();
    // Stored values may be anything: kept to what a window can be, and the
    // sizes worked out in 64 bits.
    static constexpr qint64 Limit = QWIDGETSIZE_MAX;
    auto coordinate = [](qint64 value) { return int(std::clamp(value, -Limit, Limit)); };
    auto extent = [](qint64 value) { return int(std::clamp<qint64>(value, 1, Limit)); };
    const int left = coordinate(settings.formLeft(current.left()));
    const int top = coordinate(settings.formTop(current.top()));
    const qint64 right = settings.formRight(left + current.width());
    const qint64 bottom = settings.formBottom(top + current.height());
    TWindowPlacement::place(this, QRect(QPoint(left, top), QSize(extent(right - left), extent(bottom - top))));
    if (settings.formMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TDorvaneMainForm::savePlacement()
{
    TrainerSettings& settings = trainer_.settings();
    // Qt places a window by its client rectangle, so that is what is kept.
    const QRect rect = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    settings.setFormMaximized(isMaximized());
    settings.setFormLeft(rect.left());
    settings.setFormTop(rect.top());
    settings.setFormRight(rect.left() + rect.width());
    settings.setFormBottom(rect.top() + rect.height());
    settings.setFormSaved(true);
}

void TDorvaneMainForm::closeEvent(QCloseEvent* event)
{
    if (trainer_.closing()) {
        event->accept();
        return;
    }
    if (!ForceClose && !trainer_.session().mayClose()) {
        // The close rule: stop the session and keep the window open.
        StopButtonClick();
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    if (TrayIcon1)
        TrayIcon1->hide();
}

void TDorvaneMainForm::FormClose()
{
    if (trainer_.closing())
        return;
    trainer_.beginClosing();
    savePlacement();
    TrainerSettings& settings = trainer_.settings();
    settings.setFontSize(Sent->font().pointSize());
    trainer_.storeControls();
    // One write for the placement and the controls: each write of the store
    // waits for the disk twice (its lock and the file), which under load
    // costs a close hundreds of milliseconds.
    if (!settings.flush()) {
        // Closing never waits for a person: a signal or a remote stop may be
        // what closes, and nobody may be there to answer a box.
        const QString text =
            tr("The window placement could not be saved: the settings store cannot be written.");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::fflush(stderr);
        // Without a parent it outlives the window; the program ends once it is closed.
        if (!ForceClose)
            showNotice(tr("Error"), text, nullptr);
    }
    trainer_.shutDown();
}

void TDorvaneMainForm::showNotice(const QString& caption, const QString& text, QWidget* parent)
{
    if (trainer_.services().messageBox) {
        trainer_.services().messageBox(caption, text);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void TDorvaneMainForm::CloseNow()
{
    ForceClose = true;
    if (!trainer_.closing())
        FormClose();
    close();
}

void TDorvaneMainForm::FinishButtonClick()
{
    trainer_.session().SetRunning(false);
    close();
}

void TDorvaneMainForm::Exit1Click()
{
    close();
}

void TDorvaneMainForm::FormCanResize(int& newWidth, int& newHeight)
{
    newWidth = qMax(newWidth, MinimumOuterWidth);
    newHeight = qMax(newHeight, MinimumOuterHeight);
}

void TDorvaneMainForm::applyMinimumSize()
{
    // The rule is on the outer size; Qt limits the client size.
    const QSize frame = frameGeometry().size() - geometry().size();
    int width = 0;
    int height = 0;
    FormCanResize(width, height);
    setMinimumSize(qMax(1, width - frame.width()), qMax(1, height - frame.height()));
}

void TDorvaneMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || trainer_.closing())
        return;
    // A window manager that minimises a dialog's whole group (the setup
    // dialog has no minimise button of its own to offer) would leave the
    // dialog waiting over a window hidden in the tray: the dialog brings
    // both back, and the window stays where it is meanwhile.
    if (QApplication::activeModalWidget())
        return;
    // Without a tray there is no way back from hiding: stay minimised then.
    if (QSystemTrayIcon::isSystemTrayAvailable() && TrayIcon1 && TrayIcon1->isVisible())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                hide();
        });
}

void TDorvaneMainForm::TrayIcon1Click()
{
    if (trainer_.closing() || (isVisible() && !isMinimized()))
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TDorvaneMainForm::keyPressEvent(QKeyEvent* event)
{
    // FormKeyPress: keys that reach the window itself are discarded.
    event->accept();
}

void TDorvaneMainForm::Clear1Click()
{
    copyDisplay_->clear();
}

void TDorvaneMainForm::SaveToFile1Click()
{
    QFileDialog dialog(this, tr("Save To File"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    dialog.setNameFilter(tr("Text Files (*.txt)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    Sent->setAcceptRichText(false);
    QFile file(dialog.selectedFiles().first());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(CopyText().toLatin1());
}

void TDorvaneMainForm::DecreadFontSize1Click()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, Sent->font(), this);
    if (!ok)
        return;
    Sent->setFont(chosen);
    trainer_.settings().setFontSize(chosen.pointSize());
    trainer_.settings().setFontName(chosen.family());
    trainer_.settings().flush();
}

void TDorvaneMainForm::SingleWordsOnly1Click()
{
    trainer_.controlChanged(LessonSettings::Control::SingleWordOnly, SingleWordsOnly1->isChecked());
}

void TDorvaneMainForm::PitchComboBoxChange()
{
    if (FirstShowDone)
        RadioGroup1Click();
}

void TDorvaneMainForm::QSBCheckBoxClick()
{
    const bool on = QSBCheckBox->isChecked();
    QSBModeRadioGroup->setVisible(on);
    QSBTypeRadioGroup->setVisible(on);
}

void TDorvaneMainForm::ChirpCheckBoxClick()
{
    RendererOptions::Chirp = ChirpCheckBox->isChecked();
}

void TDorvaneMainForm::WeightingCheckBoxClick()
{
    trainer_.session().SetVariableWeighting(WeightingCheckBox->isChecked());
}

void TDorvaneMainForm::QRMCheckBoxClick()
{
    trainer_.session().SetQrm(QRMCheckBox->isChecked());
}

void TDorvaneMainForm::SetupButtonClick()
{
    // A press queued while the dialog was already up.
    if (configureForm()->isVisible())
        return;
    StopButtonClick();
    ConfigureForm->CharacterBoxCount = CharacterCountSpinEdit->value();
    ConfigureForm->SetCommonWordsPageVisible(ToolButton6->defaultAction()->isVisible());
    ConfigureForm->SetSpeechStatus(trainer_.resultsAnnouncer().speechStatus());
    ConfigureForm->exec();
    // Whatever the window manager did to the window while the dialog stood.
    if (!trainer_.closing() && (isMinimized() || isHidden()))
        TrayIcon1Click();
    trainer_.lessonSettings().setupClosed({ConfigureForm->mfjOrder(), ConfigureForm->favourRecent(),
                                           ConfigureForm->weakCharactersFirst(), ConfigureForm->wordFilter(),
                                           ConfigureForm->maxWordLength()});
    trainer_.soundOutput().choose(ConfigureForm->SoundOutput());
    trainer_.passParameters();
    LoadCharacterTable();
    BuildCharacterList();
}

void TDorvaneMainForm::About1Click()
{
    TAboutForm* about = aboutForm();
    if (about->isVisible())
        return;
    about->exec();
}

// Once made, the dialog's session length and character boxes stay live
// while it is hidden; until then they are what the settings and the table say.
TConfigureForm* TDorvaneMainForm::configureForm()
{
    if (ConfigureForm)
        return ConfigureForm;
    ConfigureForm = new TConfigureForm(this, trainer_.services().setup);
    // The editor is modal over the setup dialog, from its "Define" button.
    connect(ConfigureForm, &TConfigureForm::DefineRequested, this, [this] { defineMorseForm()->exec(); });
    // The session length is read live by a running session.
    trainer_.lessonSettings().setSessionLength(ConfigureForm->sessionLength());
    connect(ConfigureForm, &TConfigureForm::SessionLengthChanged, this, [this](int minutes) {
        trainer_.lessonSettings().setSessionLength(minutes);
        trainer_.passParameters();
    });
    // Ticking the box connects at once, so the dialog can say whether it works.
    connect(ConfigureForm->SpeakResultsCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            trainer_.resultsAnnouncer().prepareSpeech();
    });
    const CharacterTable& table = trainer_.session().characterTable();
    for (int p = 1; p < table.count(); ++p)
        ConfigureForm->SetCharacterBoxCaption(p - 1, QString::fromLatin1(table.at(p).display));
    if (FirstShowDone)
        ConfigureForm->ShowCharacterBoxes(CharacterCountSpinEdit->value());
    return ConfigureForm;
}

TAboutForm* TDorvaneMainForm::aboutForm()
{
    if (!AboutForm) {
        AboutForm = new TAboutForm(this, trainer_.aboutServices());
        AboutForm->HelpPage = AboutText::helpPagePath(ProgramFolder::dataFolder());
        connect(AboutForm, &TAboutForm::Mp3RecordingRequested, this, &TDorvaneMainForm::ShowMp3RecordingHelp);
    }
    return AboutForm;
}

TDefineMorseForm* TDorvaneMainForm::defineMorseForm()
{
    if (!DefineMorseForm) {
        DefineMorseForm = new TDefineMorseForm(configureForm());
        connect(DefineMorseForm, &TDefineMorseForm::PlayRequested, this,
                [this](const QString& display, const QString& code) {
                    // As the table stores it: at most 9 display and 10 code characters.
                    MorseEntry entry{};
                    const QByteArray shown = display.left(9).toLatin1();
                    const QByteArray keyed = code.left(10).toLatin1();
                    std::memcpy(entry.display, shown.constData(), size_t(shown.size()));
                    std::memcpy(entry.code, keyed.constData(), size_t(keyed.size()));
                    PlayCharacter(entry);
                });
    }
    return DefineMorseForm;
}

QString TDorvaneMainForm::RemoteCommand(const QString& command, const QString& argument)
{
    // The dialog has stopped any session and holds the window's own buttons;
    // a session started behind it would run unseen.
    const bool setupOpen = ConfigureForm && ConfigureForm->isVisible();
    const bool start = command == QLatin1String("start");
    if (setupOpen && (start || command == QLatin1String("play")))
        return QStringLiteral(QT_TRANSLATE_NOOP("Refusal", "the setup dialog is open"));
    const QString refusal = trainer_.remoteRequest(command, argument);
    // Started and stopped as the window's own buttons do, once the request has been answered.
    if (refusal.isEmpty() && (start || command == QLatin1String("stop")))
        QCoreApplication::postEvent(this, new WindowMessageEvent(start ? WM_STARTSESSION : WM_STOPSESSION, 0, 0));
    return refusal;
}

bool TDorvaneMainForm::event(QEvent* event)
{
    if (!WindowMessageEvent::isWindowMessage(event))
        return QMainWindow::event(event);
    const auto* message = static_cast<const WindowMessageEvent*>(event);
    switch (message->message) {
    case WM_STARTSESSION:
        // Another set of buffers while two are in flight would overrun the ring.
        if (trainer_.isIdle() && !trainer_.closing() && !(ConfigureForm && ConfigureForm->isVisible()))
            StartButtonClick();
        return true;
    case WM_STOPSESSION:
        if (!trainer_.closing())
            StopButtonClick();
        return true;
    default:
        return QMainWindow::event(event);
    }
}
