#include "app/TDorvaneMainForm.h"

#include "about/AboutText.h"
#include "about/TAboutForm.h"
#include "alphabet/TDefineMorseForm.h"
#include "app/ProgramFolder.h"
#include "widgets/TRadioGroup.h"
#include "platform/Mp3EncoderLibrary.h"
#include "platform/WindowMessage.h"
#include "settings/IniFile.h"
#include "settings/RigPortDevices.h"
#include "settings/TConfigureForm.h"
#include "signal/MorseCode.h"
#include "widgets/TCopyLines.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cstdio>

namespace {
const QString Setup = QStringLiteral("Setup");
const QString FormState = QStringLiteral("FormState");

TDorvaneMainForm::MessageBoxFunction& messageBoxFunction()
{
    static TDorvaneMainForm::MessageBoxFunction function;
    return function;
}

TDorvaneMainForm::DeviceFactory& deviceFactory()
{
    static TDorvaneMainForm::DeviceFactory factory;
    return factory;
}

// Stored list items outside the list fall back to the default.
int itemOrDefault(int value, int count, int defaultValue)
{
    return value >= 0 && value < count ? value : defaultValue;
}
}  // namespace

void TDorvaneMainForm::SetMessageBoxFunction(MessageBoxFunction function)
{
    messageBoxFunction() = std::move(function);
}

void TDorvaneMainForm::SetDeviceFactory(DeviceFactory factory)
{
    deviceFactory() = std::move(factory);
}

TDorvaneMainForm::TDorvaneMainForm(QWidget* parent)
    : QMainWindow(parent), IniFile_(std::make_unique<IniFile>())
{
    UseSessionClock();

    setWindowTitle("Dorvane Method CW Trainer - Pardune");
    QFont windowFont("MS Sans Serif");
    windowFont.setPixelSize(11);
    setFont(windowFont);
    buildToolBar();
    buildMenus();
    buildControls();
    CopyLines = new TCopyLines(Sent);
    SetUpKeyboardAndAccessibility();
    resize(668, 535);
    applyMinimumSize();

    FormCreate();

    // The other windows of the program start, created hidden after the main window.
    ConfigureForm = new TConfigureForm(this);
    AboutForm = new TAboutForm(this);
    AboutForm->HelpPage = AboutText::helpPagePath(ProgramFolder::dataFolder());
    // The editor is modal over the setup dialog, from its "Define" button.
    DefineMorseForm = new TDefineMorseForm(ConfigureForm);
    connect(ConfigureForm, &TConfigureForm::DefineRequested, DefineMorseForm, &QDialog::exec);
    CreateRecordingDialogs();
    connect(AboutForm, &TAboutForm::Mp3RecordingRequested, this, &TDorvaneMainForm::ShowMp3RecordingHelp);
    ConnectTextSources();
    ConnectProgress();
}

TDorvaneMainForm::~TDorvaneMainForm()
{
    if (!Closing) {
        CloseRigPortHook();
        closeDevice();
    }
}


// Loading at creation, in its fixed order: a stored value that differs from
// the control's raises the control's handler, as a click would.
void TDorvaneMainForm::FormCreate()
{
    IniFile& ini = *IniFile_;
    PitchSpinner->setValue(ini.ReadInteger(Setup, "Pitch", 750));
    CharacterCountSpinEdit->setValue(ini.ReadInteger(Setup, "Letters", 2));
    RadioGroup1->SetItemIndex(itemOrDefault(ini.ReadInteger(Setup, "Speed", 2), RadioGroup1->Count(), 2));
    CodeSpeedRadioGroup->SetItemIndex(
        itemOrDefault(ini.ReadInteger(Setup, "Delay", 0), CodeSpeedRadioGroup->Count(), 0));
    {
        // The list's item is set without raising its handler; step 7 runs it.
        const QSignalBlocker blocker(DisplayDelayComboBox);
        const int count = DisplayDelayComboBox->count();
        DisplayDelayComboBox->setCurrentIndex(itemOrDefault(ini.ReadInteger(Setup, "Display", 1), count, 1));
        DisplayDelayComboBox->setCurrentIndex(
            itemOrDefault(ini.ReadInteger(Setup, "Display Delay", 1), count, 1));
    }
    UseMfjOrder = ini.ReadInteger(Setup, "Use MFJ", 0) != 0;
    UseCallbacks = ini.ReadInteger(Setup, "Callback", 0) != 0;
    Port = ini.ReadInteger(Setup, "Port", 0);
    NoiseRadioGroup->SetItemIndex(
        itemOrDefault(ini.ReadInteger(Setup, "Noise Level", 0), NoiseRadioGroup->Count(), 0));
    ChirpCheckBox->setChecked(ini.ReadInteger(Setup, "Chirp", 0) != 0);
    HandSentCheckBox->setChecked(ini.ReadInteger(Setup, "Straight Key", 0) != 0);
    QRMCheckBox->setChecked(ini.ReadInteger(Setup, "QRM", 0) != 0);
    SignalRadioGroup->SetItemIndex(
        itemOrDefault(ini.ReadInteger(Setup, "Signal Level", 7), SignalRadioGroup->Count(), 7));
    QSBCheckBox->setChecked(ini.ReadInteger(Setup, "QSB", 0) != 0);
    QSBModeRadioGroup->SetItemIndex(
        itemOrDefault(ini.ReadInteger(Setup, "QSB Mode", 0), QSBModeRadioGroup->Count(), 0));
    QSBTypeRadioGroup->SetItemIndex(
        itemOrDefault(ini.ReadInteger(Setup, "QSB Type", 0), QSBTypeRadioGroup->Count(), 0));
    SpeedStepCheckBox->setChecked(ini.ReadInteger(Setup, "Speed Step", 0) != 0);
    PitchDitherCheckBox->setChecked(ini.ReadInteger(Setup, "Pitch Dither", 0) != 0);
    WeightingCheckBox->setChecked(ini.ReadInteger(Setup, "Variable Weighting", 0) != 0);
    SpeedDitherSizeSetting = ini.ReadInteger(Setup, "Speed Dither Size", 0);
    StraightKeyFist = ini.ReadInteger(Setup, "Straight Key Fist", 0);
    FavourRecent = ini.ReadInteger(Setup, "Favour Recent", 0) != 0;
    WordFilter = quint32(ini.ReadInteger(Setup, "Word Filter", 0x3FFFFFF));
    SingleWordOnly = ini.ReadInteger(Setup, "Single Word Only", 0) != 0;
    MaxWordLength = ini.ReadInteger(Setup, "Max Word Length", 20);
    WordFilePath = ini.ReadString(Setup, "Common Word File", "Word Files\\1000 Common Words.txt");
    QsoFilePath = ini.ReadString(Setup, "QSO File", "QSO Files\\QSO.txt");
    if (RigPortDevices::Named)
        PortDevices = RigPortDevices::Read(ini);

    SingleWordsOnly1->setChecked(SingleWordOnly);
    SetSenderCallbacksHook(UseCallbacks);
    CharacterWpm = 15 + 5 * qMax(0, RadioGroup1->ItemIndex());
    Random = MakeRandomSource();
    WaveOut::chooseOutputDevice(ini.ReadString(Setup, "Sound Output", QString()));
    openDevice();
    NoteSoundOutput();
    DisplayDelayComboBoxChange();
    CodeSpeedRadioGroupClick();
    if (Port > 0)
        OpenRigPortHook();
    PendingDisplay.clear();
    PitchDither = 25;
    SpeedDither = 0;
    connect(CharacterCountSpinEdit, &QSpinBox::valueChanged, this,
            &TDorvaneMainForm::CharacterCountSpinEditChange);
}

void TDorvaneMainForm::openDevice()
{
    WaveOutHandle = deviceFactory() ? deviceFactory()() : WaveOut::createDevice();
    WaveOut::Result result = WaveOut::Result::failure("No wave output device is available.");
    if (WaveOutHandle) {
        result = UseCallbacks ? WaveOutHandle->openCallback(&TDorvaneMainForm::WaveOutCallback, this)
                              : WaveOutHandle->openWindow(this);
    }
    if (!result)
        ShowMessage("waveOutOpen", result.message);
    AudioClockDevice = result && !WaveOutHandle->paced();
    for (Slot& slot : HeaderRing) {
        slot.header = WaveOut::Header{};
        slot.block.reset(new char[DataBlockBytes]);
        slot.header.data = slot.block.get();
        slot.text[0] = 0;
    }
}

void TDorvaneMainForm::closeDevice()
{
    if (!WaveOutHandle)
        return;
    // Reset first so that the device holds no buffer when it closes.
    WaveOutHandle->reset();
    for (Slot& slot : HeaderRing)
        if (slot.header.flags & WaveOut::HeaderPrepared)
            WaveOutHandle->unprepare(&slot.header);
    WaveOutHandle->close();
    WaveOutHandle.reset();
    InFlight = 0;
}

void TDorvaneMainForm::ShowMessage(const QString& caption, const QString& text, bool error)
{
    if (messageBoxFunction())
        messageBoxFunction()(caption, text);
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
    MayClose = true;
    QFont font = Sent->font();
    const int size = IniFile_->ReadInteger(Setup, "FontSize", 10);
    if (size > 0)
        font.setPointSize(size);
    font.setFamily(IniFile_->ReadString(Setup, "Font Name", "Arial"));
    Sent->setFont(font);
    if (!FirstShowDone) {
        FirstShowDone = true;
        reportSetAsideSettings();
        LoadCharacterTable();
        BuildCharacterList();
        LookForMp3EncoderHook();
    }
}

void TDorvaneMainForm::restorePlacement()
{
    IniFile& ini = *IniFile_;
    const QRect current = normalGeometry().isValid() ? normalGeometry() : geometry();
    // Stored values may be anything: kept to what a window can be, and the
    // sizes worked out in 64 bits.
    static constexpr qint64 Limit = QWIDGETSIZE_MAX;
    auto coordinate = [](qint64 value) { return int(std::clamp(value, -Limit, Limit)); };
    auto extent = [](qint64 value) { return int(std::clamp<qint64>(value, 1, Limit)); };
    const int left = coordinate(ini.ReadInteger(FormState, "Left", current.left()));
    const int top = coordinate(ini.ReadInteger(FormState, "Top", current.top()));
    const qint64 right = ini.ReadInteger(FormState, "Right", left + current.width());
    const qint64 bottom = ini.ReadInteger(FormState, "Bottom", top + current.height());
    const QRect rect(QPoint(left, top), QSize(extent(right - left), extent(bottom - top)));
    setGeometry(rect);
    if (!QGuiApplication::screenAt(rect.topLeft())) {
        // Off every monitor: the window's outer corner goes to the screen origin.
        const QScreen* primary = QGuiApplication::primaryScreen();
        move(primary ? primary->geometry().topLeft() : QPoint(0, 0));
    }
    if (ini.ReadBool(FormState, "Maximized", false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TDorvaneMainForm::savePlacement()
{
    IniFile& ini = *IniFile_;
    // Qt places a window by its client rectangle, so that is what is kept.
    const QRect rect = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    ini.WriteBool(FormState, "Maximized", isMaximized());
    ini.WriteInteger(FormState, "Left", rect.left());
    ini.WriteInteger(FormState, "Top", rect.top());
    ini.WriteInteger(FormState, "Right", rect.left() + rect.width());
    ini.WriteInteger(FormState, "Bottom", rect.top() + rect.height());
    ini.WriteBool(FormState, "Saved", true);
}

void TDorvaneMainForm::closeEvent(QCloseEvent* event)
{
    if (Closing) {
        event->accept();
        return;
    }
    if (!ForceClose && !MayClose) {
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
    if (Closing)
        return;
    Closing = true;
    Timer1->stop();
    savePlacement();
    IniFile& ini = *IniFile_;
    if (!ini.Flush())
        reportUnsavedSettings();
    const int delayItem = DisplayDelayComboBox->currentIndex();
    ini.WriteInteger(Setup, "Letters", CharacterCountSpinEdit->value());
    ini.WriteInteger(Setup, "Speed", RadioGroup1->ItemIndex());
    ini.WriteInteger(Setup, "Delay", CodeSpeedRadioGroup->ItemIndex());
    ini.WriteInteger(Setup, "Pitch", PitchSpinner->value());
    ini.WriteInteger(Setup, "Display", delayItem);
    ini.WriteInteger(Setup, "FontSize", Sent->font().pointSize());
    ini.WriteInteger(Setup, "Display Delay", delayItem);
    ini.WriteInteger(Setup, "Noise Level", NoiseRadioGroup->ItemIndex());
    ini.WriteInteger(Setup, "Chirp", ChirpCheckBox->isChecked() ? 1 : 0);
    ini.WriteInteger(Setup, "Straight Key", HandSentCheckBox->isChecked() ? 1 : 0);
    ini.WriteInteger(Setup, "QRM", QRMCheckBox->isChecked() ? 1 : 0);
    ini.WriteInteger(Setup, "Signal Level", SignalRadioGroup->ItemIndex());
    ini.WriteInteger(Setup, "QSB", QSBCheckBox->isChecked() ? 1 : 0);
    ini.WriteInteger(Setup, "QSB Mode", QSBModeRadioGroup->ItemIndex());
    ini.WriteInteger(Setup, "QSB Type", QSBTypeRadioGroup->ItemIndex());
    ini.WriteInteger(Setup, "Speed Step", SpeedStepCheckBox->isChecked() ? 1 : 0);
    ini.WriteInteger(Setup, "Pitch Dither", PitchDitherCheckBox->isChecked() ? 1 : 0);
    ini.WriteInteger(Setup, "Variable Weighting", WeightingCheckBox->isChecked() ? 1 : 0);
    ini.WriteInteger(Setup, "Single Word Only", SingleWordOnly ? 1 : 0);
    ini.Flush();
    CloseRigPortHook();
    CloseInterferingStationsHook();
    closeDevice();
    FinishRecordingAtClose();
}

void TDorvaneMainForm::reportSetAsideSettings()
{
    QString text;
    if (!IniFile_->SetAsideFile().isEmpty())
        text = QStringLiteral("The settings could not be read and start from their defaults. "
                              "The unreadable file was kept as %1.").arg(IniFile_->SetAsideFile());
    else if (!IniFile_->SetAsideError().isEmpty())
        text = IniFile_->SetAsideError() + QStringLiteral(". The settings start from their defaults.");
    if (text.isEmpty())
        return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    showNotice("Settings", text, this);
}

// Closing never waits for a person: a signal or a remote stop may be what
// closes, and nobody may be there to answer a box.
void TDorvaneMainForm::reportUnsavedSettings()
{
    const QString text =
        QStringLiteral("The window placement could not be saved: the settings store cannot be written.");
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    // Without a parent it outlives the window; the program ends once it is closed.
    if (!ForceClose)
        showNotice("Error", text, nullptr);
}

// A box without a loop of its own, so that a signal is still served while
// it stands.
void TDorvaneMainForm::showNotice(const QString& caption, const QString& text, QWidget* parent)
{
    if (messageBoxFunction()) {
        messageBoxFunction()(caption, text);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void TDorvaneMainForm::CloseNow()
{
    ForceClose = true;
    if (!Closing)
        FormClose();
    close();
}

void TDorvaneMainForm::FinishButtonClick()
{
    SetRunningControls(false);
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
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || Closing)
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
    if (Closing || (isVisible() && !isMinimized()))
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
    ClearCopy();
}

void TDorvaneMainForm::SaveToFile1Click()
{
    QFileDialog dialog(this, "Save To File");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    dialog.setNameFilter("Text Files (*.txt)");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    PlainTextMode = true;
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
    IniFile_->WriteInteger(Setup, "FontSize", chosen.pointSize());
    IniFile_->WriteString(Setup, "Font Name", chosen.family());
    IniFile_->Flush();
}

void TDorvaneMainForm::SingleWordsOnly1Click()
{
    SingleWordOnly = SingleWordsOnly1->isChecked();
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
    if (CharacterList_.count() > 0)
        SetVariableWeight(WeightingCheckBox->isChecked());
}

void TDorvaneMainForm::QRMCheckBoxClick()
{
    if (QRMCheckBox->isChecked()) {
        if (!StartButton->isEnabled())
            StartInterferingStationsHook();
    } else {
        CloseInterferingStationsHook();
    }
}

void TDorvaneMainForm::SetupButtonClick()
{
    StopButtonClick();
    ConfigureForm->CharacterBoxCount = CharacterCountSpinEdit->value();
    ConfigureForm->SetCommonWordsPageVisible(ToolButton6->defaultAction()->isVisible());
    ConfigureForm->exec();
    UseMfjOrder = ConfigureForm->MFJOrderCheckBox->isChecked();
    FavourRecent = ConfigureForm->RecentAdditionsCheckBox->isChecked();
    WordFilter = ConfigureForm->WordFilter;
    MaxWordLength = ConfigureForm->WordLengthSpinEdit->value();
    ApplySoundOutput(ConfigureForm->SoundOutput());
    LoadCharacterTable();
    BuildCharacterList();
}

void TDorvaneMainForm::About1Click()
{
    AboutForm->exec();
}

QString TDorvaneMainForm::RemoteCommand(const QString& command, const QString& argument)
{
    if (command == QLatin1String("start")) {
        if (!isIdle())
            return "a session is already running";
        QCoreApplication::postEvent(this, new WindowMessageEvent(WM_STARTSESSION, 0, 0));
        return {};
    }
    if (command == QLatin1String("stop")) {
        QCoreApplication::postEvent(this, new WindowMessageEvent(WM_STOPSESSION, 0, 0));
        return {};
    }
    if (command == QLatin1String("play")) {
        // Our working folder is not the sender's: a relative name could
        // play some other file.
        if (!QDir::isAbsolutePath(argument))
            return QStringLiteral("not an absolute path: %1").arg(argument);
        return PlayNamedFile(argument);
    }
    if (command == QLatin1String("record"))
        return RecordNamedFile(argument);
    return "not supported";
}

bool TDorvaneMainForm::event(QEvent* event)
{
    if (!WindowMessageEvent::isWindowMessage(event))
        return QMainWindow::event(event);
    const auto* message = static_cast<const WindowMessageEvent*>(event);
    switch (message->message) {
    case MM_WOM_DONE:
        WaveOutDone(message->message, message->wParam, message->lParam);
        return true;
    case WM_STARTSESSION:
        // Another set of buffers while two are in flight would overrun the ring.
        if (isIdle() && !Closing)
            StartButtonClick();
        return true;
    case WM_STOPSESSION:
        if (!Closing)
            StopButtonClick();
        return true;
    case WM_SENDNEXT:
        SendNextBuffer(message->lParam);
        return true;
    case WM_SHOWPENDING:
        ShowPending();
        return true;
    default:
        return QMainWindow::event(event);
    }
}
