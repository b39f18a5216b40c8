#pragma once

#include "alphabet/CharacterTable.h"
#include "app/DropRule.h"
#include "app/RandomNumber.h"
#include "platform/RigPort.h"
#include "platform/WaveOut.h"
#include "recording/RecordingName.h"
#include "recording/RecordingTargets.h"
#include "sender/TCWSender.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class IniFile;
class Mp3EncoderLibrary;
class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QSystemTrayIcon;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
class SessionHistory;
class TAboutForm;
class TCheckCopyForm;
class TConfigureForm;
class TCopyLines;
class TDefineMorseForm;
class TMP3RecordingForm;
class TProgressForm;
class TRadioGroup;
struct MorseEntry;

// The program's one working window: lesson and signal controls, the toolbar
// that starts and stops sessions, the copy area, and every session's state.
// Everything here runs on the user-interface thread; only WaveOutDone may be
// called from the device's thread, and it only posts.
class TDorvaneMainForm : public QMainWindow {
    Q_OBJECT
public:
    enum class SendModes { RandomGroups, WordList, TextFile };

    // Bytes of one audio data block: 12.5 s of 16-bit stereo at 44100 Hz.
    static constexpr std::uint32_t DataBlockBytes = 2205000;
    static constexpr int HeaderCount = 4;

    explicit TDorvaneMainForm(QWidget* parent = nullptr);
    ~TDorvaneMainForm() override;

    // Commands from the local socket: "start", "stop", "play <file>". Empty when
    // accepted, else the reason.
    QString RemoteCommand(const QString& command, const QString& argument);
    // SIGINT/SIGTERM: settings saved as at a normal close, devices closed, window closed.
    void CloseNow();

    // Word-list and sample-contact sessions: entries already prepared, Latin-1
    // text (one QChar per byte). Starts only from idle with the whole lesson.
    bool BeginWordListSession(const QStringList& entries, bool oneEntryOnly);
    // Text-file playback of the file's lines. Refuses an empty list.
    bool BeginTextFileSession(const QStringList& lines);

    // Injection points for tests and for the platform.
    using MessageBoxFunction = std::function<void(const QString& caption, const QString& text)>;
    using DeviceFactory = std::function<std::unique_ptr<WaveOut::Device>()>;
    static void SetMessageBoxFunction(MessageBoxFunction function);  // empty: the real box
    static void SetDeviceFactory(DeviceFactory factory);             // empty: createDevice()
    using SerialLinesFactory = std::function<std::unique_ptr<SerialLines>()>;
    static void SetSerialLinesFactory(SerialLinesFactory factory);   // empty: createSerialLines()
    // Milliseconds of a steady clock; the session's elapsed seconds derive from it.
    std::function<std::int64_t()> MillisecondClock;

    // State, read by tests and by the other parts of the window.
    // Idle: no countdown, no session, and no buffer of an earlier session still out.
    bool isIdle() const { return !Running && InFlight + PendingPrimes == 0; }
    int sessionPhase() const { return SessionPhase; }
    SendModes sendMode() const { return SendMode; }
    qsizetype sessionTextLines() const { return SendText.size(); }  // kept only while a session runs
    QString CopyText() const;
    QString StatusText() const;
    QString TrayHint() const { return TrayHintText; }
    int sentCount() const { return SentCount; }
    int displayDelay() const { return DisplayDelay; }
    int characterWpm() const { return CharacterWpm; }
    int effectiveThousandths() const { return EffectiveThousandths; }
    bool mayClose() const { return MayClose; }
    bool firstShowDone() const { return FirstShowDone; }
    int headerIndex() const { return HeaderIndex; }
    int buffersInFlight() const { return InFlight; }
    bool useCallbacks() const { return UseCallbacks; }
    bool useMfjOrder() const { return UseMfjOrder; }
    int rigPortNumber() const { return Port; }
    const RigPort::Devices& rigPortDevices() const { return PortDevices; }
    const RigPort* rigPort() const { return RigPort_.get(); }  // null unless "Port" named one
    const CharacterList& characterList() const { return CharacterList_; }
    const CharacterTable& characterTable() const { return CharacterTable_; }
    TConfigureForm* configureForm() const { return ConfigureForm; }
    TAboutForm* aboutForm() const { return AboutForm; }
    TDefineMorseForm* defineMorseForm() const { return DefineMorseForm; }
    const WaveOut::Header& header(int slot) const { return HeaderRing[size_t(slot)].header; }

    // Copies of settings, loaded at creation and after the setup dialog.
    int SpeedDitherSizeSetting = 0;
    int StraightKeyFist = 0;
    bool FavourRecent = false;
    quint32 WordFilter = 0x3FFFFFF;
    bool SingleWordOnly = false;
    int MaxWordLength = 20;
    QString WordFilePath;
    QString QsoFilePath;
    QString CopyTextFile;  // copy display saved here at session end when set

    // Controls, by their roles.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton3 = nullptr;   // "Start"
    QToolButton* ToolButton6 = nullptr;   // "Text FIle"
    QToolButton* ToolButton7 = nullptr;   // "Words"
    QToolButton* ToolButton8 = nullptr;   // "QSO's"
    QToolButton* ToolButton4 = nullptr;   // "Stop"
    QToolButton* ToolButton1 = nullptr;   // "Setup"
    QToolButton* ToolButton10 = nullptr;  // "Finish"
    QAction* ToolButton12 = nullptr;      // separators around the text sources
    QAction* ToolButton13 = nullptr;
    QAction* ToolButton14 = nullptr;
    QMenu* WordsPopupMenu = nullptr;
    QMenu* QSOPopupMenu = nullptr;
    QMenu* File1 = nullptr;
    QAction* Setup1 = nullptr;
    QAction* RecordAudioFile1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* About1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* DecreadFontSize1 = nullptr;
    QAction* SingleWordsOnly1 = nullptr;
    QAction* Clear1 = nullptr;
    QAction* SaveToFile1 = nullptr;

    // Kept hidden in the layout but switched with the toolbar.
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* FinishButton = nullptr;
    QPushButton* SetupButton = nullptr;
    QPushButton* SendFile = nullptr;     // "Play Text File"
    QPushButton* CommonWords = nullptr;  // "Common Words"
    QPushButton* QSOFiles = nullptr;     // "Sample QSO"

    QLabel* Label1 = nullptr;  // countdown, then the clock
    QComboBox* DisplayDelayComboBox = nullptr;
    QSpinBox* PitchSpinner = nullptr;
    QSpinBox* CharacterCountSpinEdit = nullptr;
    TRadioGroup* NoiseRadioGroup = nullptr;
    TRadioGroup* SignalRadioGroup = nullptr;
    QGroupBox* QSBGroup = nullptr;
    QCheckBox* QSBCheckBox = nullptr;
    TRadioGroup* QSBModeRadioGroup = nullptr;
    TRadioGroup* QSBTypeRadioGroup = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;          // character speed
    TRadioGroup* CodeSpeedRadioGroup = nullptr;  // effective speed
    QCheckBox* ChirpCheckBox = nullptr;
    QCheckBox* HandSentCheckBox = nullptr;
    QCheckBox* QRMCheckBox = nullptr;
    QCheckBox* SpeedStepCheckBox = nullptr;
    QCheckBox* PitchDitherCheckBox = nullptr;
    QCheckBox* WeightingCheckBox = nullptr;
    QTextEdit* Sent = nullptr;  // the copy area
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;

public slots:
    void StartButtonClick();
    void StopButtonClick();
    void FinishButtonClick();
    void Exit1Click();
    void Timer1Timer();
    void SetupButtonClick();
    void TrayIcon1Click();
    void Clear1Click();
    void SaveToFile1Click();
    void DecreadFontSize1Click();
    void SingleWordsOnly1Click();
    void DisplayDelayComboBoxChange();
    void RadioGroup1Click();
    void CodeSpeedRadioGroupClick();
    void PitchComboBoxChange();
    void CharacterCountSpinEditChange();
    void QSBCheckBoxClick();
    void ChirpCheckBoxClick();
    void WeightingCheckBoxClick();
    void QRMCheckBoxClick();

signals:
    // EndSession has run: the copy display holds the whole session.
    void SessionEnded();

public:
    // Posts WM_SENDNEXT for a device notification; any thread.
    void WaveOutDone(int message, std::uintptr_t wParam, std::uintptr_t lParam);
    // Outer-size rule for resizing: raises width below 651 and height below 508.
    static void FormCanResize(int& newWidth, int& newHeight);
    static constexpr int MinimumOuterWidth = 651;
    static constexpr int MinimumOuterHeight = 508;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Slot {
        WaveOut::Header header;
        std::unique_ptr<char[]> block;
        char text[16];  // zero-terminated display text of the queued character
    };

    // Controls, toolbar and menus (TDorvaneMainFormLayout.cpp).
    void buildControls();
    void buildToolBar();
    void buildMenus();
    // Shortcuts, copy-area keys, accessible names (TDorvaneMainFormAccessibility.cpp).
    void SetUpKeyboardAndAccessibility();
    // Loading, showing, closing and the simple handlers (TDorvaneMainForm.cpp).
    void FormCreate();
    void FormShow();
    void FormClose();
    void restorePlacement();
    void savePlacement();
    void reportSetAsideSettings();
    void ReleaseSessionText();
    void reportUnsavedSettings();
    void showNotice(const QString& caption, const QString& text, QWidget* parent);
    void openDevice();
    void closeDevice();
    void applyMinimumSize();

    // Session control (TDorvaneMainFormSession.cpp).
    bool BeginSending();
    void ImmediateStop();
    void SetRunningControls(bool running);
    void ModeSpinEditChange();
    void LoadCharacterTable();
    void BuildCharacterList();
    void ShowTextSources(bool shown);
    std::int64_t NowSeconds() const;
    int ElapsedSeconds() const;
    void IncludeWholeLesson();
    // Send cycle (TDorvaneMainFormSendCycle.cpp).
    void PrimeSendCycle();
    void SendNextBuffer(std::uintptr_t lParam);
    int NextItem();
    int NextWordListItem();
    int NextTextFileItem();
    std::uint8_t MapCharacter(QChar character) const;
    void DitherDraw();
    void RenderAndQueue(int item);
    int SignalLevel() const;
    // Copy display and session end (TDorvaneMainFormCopyDisplay.cpp).
    void SentCountStep();
    void DisplayStep(const char* text);
    void EndPhaseDisplayStep(const char* text);
    void ShowHideNotice();
    void ShowPending();
    void EndSession(const char* text);
    void ShowMessage(const QString& caption, const QString& text, bool error = false);

    // Steps called at their places in the session: recording
    // (TDorvaneMainFormRecording.cpp), rig (TDorvaneMainFormRig.cpp),
    // interfering stations and text sources (their own files).
    void RecordBufferHook(const char* data, std::uint32_t byteCount);
    void CloseRecordingHook();
    void OpenRigPortHook();
    void RaiseRigLineHook();
    void ReleaseRigLineHook();
    void CloseRigPortHook();
    void StartInterferingStationsHook();
    void CloseInterferingStationsHook();
    void SetSenderCallbacksHook(bool useCallbacks);
    void LookForMp3EncoderHook();
    void SendFileClick();
    void ToolButton7Click();
    void ToolButton8Click();
    void RecordAudioFile1Click();
    void About1Click();

    // Text sources (TDorvaneMainFormTextSources.cpp): word lists, sample
    // contacts, and text files from the open dialog, a drop or the command line.
public:
    // Runs the open dialog; the chosen file's full name, empty when cancelled.
    using OpenFileFunction = std::function<QString(QWidget* parent)>;
    static void SetOpenFileFunction(OpenFileFunction function);  // empty: the real dialog
    // Folder holding "Word Files" and "QSO Files"; empty: ProgramFolder::dataFolder().
    QString TextSourceFolder;
    // Loads the file and starts its session. Empty when it started, else the
    // reason, which has also been shown in a box when the file was refused.
    QString PlayTextFile(const QString& fileName);
    // A file named on the command line, taken as a drop of that one file;
    // the reason when nothing plays, not shown.
    QString PlayNamedFile(const QString& fileName);
    const QString& sourcePath() const { return SourcePath; }
    bool isWordFile() const { return IsWordFile; }
    bool oneEntryOnly() const { return OneEntryOnly; }
    const QString& droppedFileName() const { return DnDForm1.DroppedFileName(); }
public slots:
    void WordsPopupMenuPopup();
    void QSOPopupMenuPopup();
    void WordPopupMenuItem1Click(const QString& fileName);
    void QSOPopupMenu1Click(const QString& fileName);
    void CommonWordsClick();
    void DnDForm1DnDItem(const QString& item);
    void DnDForm1DnDFinish();
protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
private:
    void ConnectTextSources();  // once, from the constructor
    QString LoadAndPlay(const QString& fileName, bool showRefusal);
    QString SourcePath;
    bool IsWordFile = false;
    DropRule DnDForm1;

    static void WaveOutCallback(WaveOut::Device* device, int message, void* instance,
                                std::uintptr_t param1, std::uintptr_t param2);

    std::unique_ptr<IniFile> IniFile_;
    TConfigureForm* ConfigureForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    TDefineMorseForm* DefineMorseForm = nullptr;
    CharacterTable CharacterTable_;
    CharacterList CharacterList_;
    std::unique_ptr<RandomNumber> Random;
    std::unique_ptr<WaveOut::Device> WaveOutHandle;
    std::array<Slot, HeaderCount> HeaderRing{};

    // Settings copied at creation.
    bool UseMfjOrder = false;
    bool UseCallbacks = false;
    int Port = 0;
    RigPort::Devices PortDevices;
    std::unique_ptr<RigPort> RigPort_;

    // Session control.
    bool Running = false;
    bool FirstShowDone = false;
    bool MayClose = false;
    bool Closing = false;      // FormClose has run; device notifications are ignored
    bool ForceClose = false;   // CloseNow: skip the close rule
    int SessionPhase = 2;      // nothing sending at program start
    int Countdown = 0;
    int TickCount = 0;
    std::int64_t StartSecond = 0;
    SendModes SendMode = SendModes::RandomGroups;
    int CharacterWpm = 25;
    int EffectiveThousandths = 1000;
    double FastFadePhase = 0.0;
    double SlowFadePhase = 0.0;

    // Send cycle.
    int HeaderIndex = 0;
    int InFlight = 0;       // buffers written and not yet returned
    int PendingPrimes = 0;  // priming steps posted and not yet run
    const MorseEntry* CurrentEntry = nullptr;
    int JoinCount = 0;
    int GroupCountdown = 0;
    int SpeedDither = 0;
    int PitchDither = 25;
    bool OneEntryOnly = false;
    bool EntryDrawn = false;  // the word-list session has drawn its first entry
    bool AfterSpace = false;
    QStringList SendText;
    int SendTextIndex = 0;
    int SendTextPos = 0;

    // Copy display.
    int SentCount = 0;
    int DisplayDelay = 0;
    QStringList PendingDisplay;
    QString DisplayWord;
    QString TrayWord;
    QString TrayHintText;
    QLabel* StatusPanel = nullptr;
    bool PlainTextMode = false;

    std::array<QAction*, 7> toolActions_{};

    // Sessions on an unpaced device and lessons rendered to a file
    // (TDorvaneMainFormRender.cpp). On an unpaced device the session's time is
    // the audio that has played: the clock, the length limit and the 50 ms
    // ticks follow it, so a session there runs as fast as it can be made.
public:
    // Seeds the random source of every window made from now on; none: the clock.
    static void SetRandomSeed(std::optional<std::uint32_t> seed);
    // True while the session's time is the played audio.
    bool onAudioClock() const;
    std::int64_t playedMilliseconds() const;
    // A window that is never shown: runs the first showing's set-up.
    void PrepareWithoutShowing();
    // Copy text kept as plain text only, never laid out: for a window nobody sees.
    void SetCopyDetached(bool detached);
    // Starts a random-group session at once, without the starting delay but
    // with the fading where that delay would have left it.
    bool BeginRandomGroupSession();
    // A word-list (or, sampleContact, one-contact) session from any file;
    // false when it did not start (a refusal has been shown).
    bool BeginWordSource(const QString& path, bool sampleContact);
private:
    struct SessionClock;
    void AdvanceFadePhases();  // one 50 ms tick of fading
    void UseSessionClock();
    static std::unique_ptr<RandomNumber> MakeRandomSource();
    void AudioClockStep(std::uint32_t bytes);
    void AppendCopy(const QString& text);
    void ClearCopy();
    TCopyLines* CopyLines = nullptr;
    bool AudioClockDevice = false;  // the device plays unpaced
    bool CopyDetached = false;
    QString DetachedCopy;
    std::uint64_t PlayedBytes = 0;      // of every buffer returned so far
    std::int64_t NextAudioTick = 0;     // played milliseconds of the next 50 ms tick
    // Recording (TDorvaneMainFormRecording.cpp): the armed targets, the
    // encoder found at the first showing and the MP3 help dialog.
public:
    // What the save dialog gave: accepted, the full name and the 0-based filter.
    struct SaveChoice {
        bool accepted = false;
        QString fileName;
        int filterIndex = 0;
    };
    using SaveDialogFunction = std::function<SaveChoice(QFileDialog& dialog)>;
    static void SetSaveDialogFunction(SaveDialogFunction function);  // empty: the real dialog
    // Replaces the library look-up of the first showing; empty: load the library.
    using EncoderLookupFunction = std::function<Mp3Encoder::EntryPoints()>;
    static void SetEncoderLookupFunction(EncoderLookupFunction function);
    // Arms a recording as the dialog would with that name and the filter its
    // extension names. Empty when armed, else the reason.
    QString RecordNamedFile(const QString& fileName);
    const RecordingTargets& recording() const { return Recording; }
    bool mp3Offered() const { return Recording.mp3Available(); }
    QFileDialog* WaveSaveDialog = nullptr;
    TMP3RecordingForm* MP3RecordingForm = nullptr;
public slots:
    void ShowMp3RecordingHelp();
private:
    void CreateRecordingDialogs();  // once, from the constructor
    QString ArmRecording(const QString& chosenName, RecordingName::Kind kind);
    void FinishRecordingAtClose();
    void ShowError(const QString& caption, const QString& text);
    std::unique_ptr<Mp3EncoderLibrary> EncoderLibrary;
    RecordingTargets Recording;

    // Checking the copy after a session, the session history and the lesson
    // in sight (TDorvaneMainFormProgress.cpp). All of it runs after EndSession.
public:
    QAction* CheckCopy1 = nullptr;  // "Check Copy", menu and toolbar
    QAction* Progress1 = nullptr;   // "Progress", menu and toolbar
    QLabel* LessonLabel = nullptr;  // the lesson's characters, beside the count
    TCheckCopyForm* checkCopyForm() const { return CheckCopyForm; }
    TProgressForm* progressForm() const { return ProgressForm; }
    SessionHistory* sessionHistory() const { return History.get(); }
    qint64 lastSessionId() const { return LastSessionId; }
public slots:
    void CheckCopy1Click();
    void Progress1Click();
private:
    void ConnectProgress();  // once, from the constructor
    void KeepEndedSession();
    void ShowLesson();       // after every BuildCharacterList
    void PlaceLessonLabel();
    bool OpenHistory();
    void ReportHistoryFailure();
    std::shared_ptr<SessionHistory> History;
    bool HistoryReported = false;
    qint64 LastSessionId = -1;
    QString LastSentText;
    bool LastRandomGroups = false;
    bool HaveEndedSession = false;
    int EndedSessions = 0;
    TCheckCopyForm* CheckCopyForm = nullptr;
    TProgressForm* ProgressForm = nullptr;

    // Interfering stations (TDorvaneMainFormQrm.cpp). Made with the window
    // and declared after its wave device, so that destroying the window
    // closes them before anything else of the sound side goes.
public:
    TCWSender* cwSender1() const { return CWSender1.get(); }
    TCWSender* cwSender2() const { return CWSender2.get(); }
public slots:
    void CWSender1MorseSent(TCWSender* sender);
    void CWSender2MorseSent(TCWSender* sender);
private:
    std::unique_ptr<TCWSender> CreateInterferingStation(void (TDorvaneMainForm::*morseSent)(TCWSender*));
    std::unique_ptr<TCWSender> CWSender1 = CreateInterferingStation(&TDorvaneMainForm::CWSender1MorseSent);
    std::unique_ptr<TCWSender> CWSender2 = CreateInterferingStation(&TDorvaneMainForm::CWSender2MorseSent);

    // Sound output device (TDorvaneMainFormSoundOutput.cpp): the lesson and
    // both interfering stations play on the one chosen in the setup dialog.
public:
    // What the status bar's tooltip says about the device in use.
    QString SoundOutputText() const;
private:
    void ApplySoundOutput(const QString& name);
    // Tooltip, and the one message when the chosen device is gone.
    void NoteSoundOutput();
    QString FallbackNoticeFor;  // the chosen device whose fallback has been reported
};
