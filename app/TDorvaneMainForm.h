#pragma once

#include "alphabet/CharacterTable.h"
#include "app/DropRule.h"
#include "app/TextLoader.h"
#include "app/TrainerServices.h"
#include "platform/RigPort.h"
#include "session/LessonSession.h"
#include "session/LessonSettings.h"
#include "store/TrainerSettings.h"
#include "recording/RecordingName.h"
#include "recording/RecordingTargets.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class IniFile;
class RandomNumber;
class TCWSender;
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
class HistoryStore;
class ProgressWindow;
class TAboutForm;
class TCheckCopyForm;
class TConfigureForm;
class TCopyLines;
class TDefineMorseForm;
class CharacterPreview;
struct MorseEntry;
class TMP3RecordingForm;
class TProgressForm;
class TRecognitionForm;
class ResultSummary;
class SpeechOutput;
class CopyScore;
class TRadioGroup;
class TSendingPracticeForm;
struct MorseEntry;

// The program's one working window: lesson and signal controls, the toolbar
// that starts and stops sessions, and the copy area. It shows what its
// LessonSession emits and passes on what the learner changes; everything here
// runs on the user-interface thread.
class TDorvaneMainForm : public QMainWindow {
    Q_OBJECT
public:
    using SendModes = LessonSession::SendModes;
    static constexpr std::uint32_t DataBlockBytes = LessonSession::DataBlockBytes;
    static constexpr int HeaderCount = LessonSession::HeaderCount;

    explicit TDorvaneMainForm(TrainerServices services = {}, QWidget* parent = nullptr);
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

    // State, read by tests and by the other parts of the window.
    LessonSession& session() const { return *Session; }
    // Idle: no countdown, no session, no buffer of an earlier session still
    // out, and no file being loaded for one.
    bool isIdle() const { return Session->isIdle() && !LoadingFile; }
    bool isLoadingFile() const { return LoadingFile; }
    int sessionPhase() const { return Session->sessionPhase(); }
    SendModes sendMode() const { return Session->sendMode(); }
    qsizetype sessionTextLines() const { return Session->sessionTextLines(); }  // kept only while a session runs
    QString CopyText() const;
    QString StatusText() const;
    QString TrayHint() const { return Session->trayHint(); }
    int sentCount() const { return Session->sentCount(); }
    int displayDelay() const { return Session->displayDelay(); }
    bool mayClose() const { return Session->mayClose(); }
    bool firstShowDone() const { return FirstShowDone; }
    int headerIndex() const { return Session->headerIndex(); }
    int buffersInFlight() const { return Session->buffersInFlight(); }
    // The lesson the controls and the copied setup values make.
    const LessonSettings& lessonSettings() const { return Lesson; }
    int rigPortNumber() const { return Port; }
    const RigPort::Devices& rigPortDevices() const { return PortDevices; }
    const RigPort* rigPort() const { return RigPort_.get(); }  // null unless "Port" named one
    const CharacterList& characterList() const { return Session->characterList(); }
    const CharacterTable& characterTable() const { return Session->characterTable(); }
    // Made at their first showing (or first asking).
    TConfigureForm* configureForm() { return EnsureConfigureForm(); }
    TAboutForm* aboutForm() { return EnsureAboutForm(); }
    TDefineMorseForm* defineMorseForm() { return EnsureDefineMorseForm(); }
    const WaveOut::Header& header(int slot) const { return Session->header(slot); }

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
    QSystemTrayIcon* TrayIcon1 = nullptr;

public slots:
    void StartButtonClick();
    void StopButtonClick();
    void FinishButtonClick();
    void Exit1Click();
    void Timer1Timer();  // one 50 ms tick of the session's timer, as the timer makes it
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
    // The session has ended: the copy display holds the whole session.
    void SessionEnded();

public:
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
    QString RemoteRequest(const QString& command, const QString& argument);
    // Opens the lesson's device; a failure is told (box and stderr) when `tell`.
    void openDevice(bool tell = true);
    void applyMinimumSize();

    // Session control (TDorvaneMainFormSession.cpp): the session made, its
    // signals shown, the controls passed in as they change.
    void CreateSession();
    void ConnectSession();
    void PassControls();
    void SetRunningControls(bool running);
    void ShowRunning(bool running, bool startOffered);
    void ModeSpinEditChange();
    void LoadCharacterTable();
    void BuildCharacterList();
    void ShowTextSources(bool shown);
    void IncludeWholeLesson();
    // Copy display (TDorvaneMainFormCopyDisplay.cpp).
    void ShowSentCount(int count);
    void ShowHideNotice();
    void MoveCopyCursorToEnd();
    void ShowMessage(const QString& caption, const QString& text, bool error = false);

    // Steps called at their places in the session: recording
    // (TDorvaneMainFormRecording.cpp), rig (TDorvaneMainFormRig.cpp) and
    // text sources (their own file).
    void CloseRecordingHook(const QString& problem);
    void OpenRigPortHook();
    void RaiseRigLineHook();
    void ReleaseRigLineHook();
    void CloseRigPortHook();
    void LookForMp3EncoderHook();
    void SendFileClick();
    void ToolButton7Click();
    void ToolButton8Click();
    void RecordAudioFile1Click();
    void About1Click();

    // Text sources (TDorvaneMainFormTextSources.cpp): word lists, sample
    // contacts, and text files from the open dialog, a drop or the command line.
public:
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
    // Loads a file and hands the result to use: at once for a small file
    // (use's answer is returned), else from the loader's thread when it is
    // done (later is true; "" is returned).
    using LoadedUse = std::function<QString(TextLoader::Result result, bool later)>;
    QString LoadThen(const TextLoader::Request& request, const LoadedUse& use);
    // Ends a load still running (Stop, a close) and shows the window idle.
    void EndLoading();
    void ShowLoadRefusal(const QString& reason);
    TextLoader* Loader = nullptr;
    bool LoadingFile = false;
    QString LoadingStatusBefore;
    QString SourcePath;
    bool IsWordFile = false;
    DropRule DnDForm1;

    TrainerServices Services;
    std::unique_ptr<IniFile> IniFile_;
    TrainerSettings Settings_{*IniFile_};  // every key, on the window's own store
    TConfigureForm* ConfigureForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    TDefineMorseForm* DefineMorseForm = nullptr;
    TConfigureForm* EnsureConfigureForm();
    TAboutForm* EnsureAboutForm();
    TDefineMorseForm* EnsureDefineMorseForm();
    std::unique_ptr<RandomNumber> Random;
    // Declared after the settings and the random source it refers to.
    std::unique_ptr<LessonSession> Session;

    // The controls' values and the copied setup values, on the window's store.
    LessonSettings Lesson{Settings_};

    // Settings copied at creation.
    int Port = 0;
    RigPort::Devices PortDevices;
    std::unique_ptr<RigPort> RigPort_;

    bool FirstShowDone = false;
    bool Closing = false;      // FormClose has run; device notifications are ignored
    bool ForceClose = false;   // CloseNow: skip the close rule
    bool OneEntryOnly = false;  // the next word-list session sends one entry
    QLabel* StatusPanel = nullptr;
    bool PlainTextMode = false;

    std::array<QAction*, 7> toolActions_{};

    // On an unpaced device the session's time is the audio that has played:
    // the clock, the length limit and the 50 ms ticks follow it, so a session
    // there runs as fast as it can be made.
public:
    // True while the session's time is the played audio.
    bool onAudioClock() const { return Session->onAudioClock(); }
    std::int64_t playedMilliseconds() const { return Session->playedMilliseconds(); }
private:
    void AppendCopy(const QString& text);
    void ClearCopy();
    // However fast characters come (an unpaced output sends hundreds a
    // second), the copy display and the sent count take them at most once
    // per frame: what came meanwhile waits here.
    void ScheduleDisplay();
    void FlushDisplay();
    TCopyLines* CopyLines = nullptr;
    QTimer* DisplayFrame = nullptr;
    QElapsedTimer LastDisplayFlush;  // since the copy display was last brought up to date
    QString PendingCopy;
    bool PendingCursorToEnd = false;
    bool PendingSentCount = false;
    int SentCountShown = 0;
    // Recording (TDorvaneMainFormRecording.cpp): the armed targets, the
    // encoder found at the first showing and the MP3 help dialog.
public:
    using SaveChoice = TrainerServices::SaveChoice;
    // Arms a recording as the dialog would with that name and the filter its
    // extension names. Empty when armed, else the reason.
    QString RecordNamedFile(const QString& fileName);
    const RecordingTargets& recording() const { return Recording; }
    bool mp3Offered() const { return Recording.mp3Available(); }
    QFileDialog* WaveSaveDialog = nullptr;  // made at the first Record Audio File
    TMP3RecordingForm* MP3RecordingForm = nullptr;
    // The status bar's recording line: where the armed recording goes, then
    // where the finished one and its copy text were saved.
    QLabel* RecordingPanel = nullptr;
public slots:
    void ShowMp3RecordingHelp();
private:
    void CreateRecordingDialogs();  // once, from the constructor
    void CreateWaveSaveDialog();    // WaveSaveDialog, at the first Record Audio File
    // lead + folder + tail, the folder cut from its start when there is no room.
    void ShowRecordingStatus(const QString& lead, const QString& folder, const QString& tail, const QString& details);
    void ShowArmedRecording();
    void ShowSavedRecording(const QString& problem, bool copySaved);
    QString ArmedWavFile;  // the armed targets' files, "" when none
    QString ArmedMp3File;
    QString LastRecordingFolder;  // where the save dialog opens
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
    QStringList ShownLesson;        // its display texts, oldest first
    TCheckCopyForm* checkCopyForm() const { return CheckCopyForm; }
    // The progress window once it has been opened (the module's TProgressForm).
    TProgressForm* progressForm() const;
    QAction* InstantRecognition1 = nullptr;  // "Instant Recognition", Progress menu
    TRecognitionForm* recognitionForm() const { return RecognitionForm; }
    HistoryStore* sessionHistory() const { return History.get(); }
    qint64 lastSessionId() const { return LastSessionId; }
    // The chosen word list as a path; empty when the choice cannot be resolved.
    QString ResolvedWordFile() const;
public slots:
    void CheckCopy1Click();
    void Progress1Click();
    void InstantRecognition1Click();
signals:
    // A checked session's or a drill's result, as one text to read out.
    void ResultsDue(const QString& text);
private:
    void ConnectProgress();  // once, from the constructor

    // Guidance (TDorvaneMainFormGuidance.cpp): how to begin, the end of a
    // session, and characters to listen to.
public:
    static QString LaunchHint();
    // Plays one character between sessions and shows its code in the status line.
    void PlayCharacter(const MorseEntry& entry);
    CharacterPreview* characterPreview() const { return Preview; }
    QLabel* HintPanel = nullptr;  // in the status bar, beside the count
private:
    void ConnectGuidance();  // once, from the constructor, after ConnectProgress
    void ConnectDefineMorseForm();  // once the character editor is made
    void ShowSessionEndHint();
    CharacterPreview* Preview = nullptr;
    void KeepEndedSession(const SessionRecord& record);
    void ShowLesson();       // after every BuildCharacterList
    void PlaceLessonLabel();
    // The progress module, loaded at its first need; null once it failed
    // (the reason is in ModuleProblem).
    const ProgressModule* Module();
    bool OpenHistory();
    // The weights of weak characters for the lesson as it stands, from the history.
    CharacterWeights WeakCharacterWeights();
    void ReportHistoryFailure();
    std::shared_ptr<HistoryStore> History;
    bool HistoryReported = false;
    bool ModuleAsked = false;
    const ProgressModule* Module_ = nullptr;
    QString ModuleProblem;
    qint64 LastSessionId = -1;
    QString LastSentText;
    bool LastRandomGroups = false;
    bool HaveEndedSession = false;
    int EndedSessions = 0;
    TCheckCopyForm* CheckCopyForm = nullptr;
    ProgressWindow* ProgressForm = nullptr;
    TRecognitionForm* RecognitionForm = nullptr;

    // Sending practice (TDorvaneMainFormSending.cpp): the window, made at
    // its first opening.
public:
    QAction* SendingPractice1 = nullptr;  // "Sending Practice", menu and toolbar
    QAction* SendItBack1 = nullptr;       // "Send It Back", menu; on when Check Copy is
    TSendingPracticeForm* sendingPracticeForm() const { return SendingPracticeForm; }
public slots:
    void SendingPractice1Click();
    void SendItBack1Click();
private:
    void ConnectSending();  // once, from the constructor
    void KeepSendingPractice(const TSendingPracticeForm::PracticeSummary& practice);
    TSendingPracticeForm* SendingPracticeForm = nullptr;

    // Eyes-free results (TDorvaneMainFormResults.cpp): at the end of a check
    // or a drill the result is spoken (setting "Speak Results"), sent in
    // Morse ("Send Results in Morse") and shown in a notice that screen
    // readers announce.
public:
    QLabel* ResultsNotice = nullptr;  // in the status bar; hidden until a result
    SpeechOutput* speechOutput() const { return Speech; }
    // Says, sends and shows a result.
    void AnnounceResults(const ResultSummary& result);
private:
    void ConnectResults();  // once, from the constructor
    void AnnounceCheckResults(const QString& copy, const CopyScore& score);
    void AnnounceDrillResults();
    SpeechOutput* EnsureSpeech();
    void ConnectSpeakResultsBox();  // once the setup dialog is made
    void ShowSpeechStatus();
    SpeechOutput* Speech = nullptr;  // made when first needed
    bool PlayingResults = false;     // the preview plays a result in Morse

    // Shared lessons (TDorvaneMainFormLessons.cpp): Save Lesson writes the
    // lesson as it stands; a lesson file plays with its own settings, the
    // window's controls left as they are.
public:
    QAction* SaveLesson1 = nullptr;
    QAction* OpenLesson1 = nullptr;
    // Plays a lesson file; empty when it started, else why not.
    QString PlayLessonFile(const QString& fileName);
    bool playsLesson() const { return PlayingLesson.has_value(); }
    // The lesson file Save Lesson would write now; problem set when it cannot.
    SharedLesson CurrentLesson(QString* problem);
public slots:
    void SaveLesson1Click();
    void OpenLesson1Click();
private:
    void ConnectLessons();  // once, from the constructor
    void EndSharedLesson();
    std::optional<SharedLesson> PlayingLesson;
    // What the last session played, for Save Lesson.
    struct PlayedSource {
        SessionRecord::Mode mode = SessionRecord::Mode::RandomGroups;
        bool sampleContact = false;
        QString path;
    };
    PlayedSource LastSource;

    // The session's interfering stations.
public:
    TCWSender* cwSender1() const { return Session->cwSender1(); }
    TCWSender* cwSender2() const { return Session->cwSender2(); }

    // Sound output device (TDorvaneMainFormSoundOutput.cpp): the lesson and
    // both interfering stations play on the one chosen in the setup dialog.
public:
    // What the status bar's tooltip says about the device in use.
    QString SoundOutputText() const;
    // "No sound output" in the status bar, shown while no device is open.
    QLabel* SoundPanel = nullptr;
private:
    void ApplySoundOutput(const QString& name);
    // A session needs an open device: a failed one is opened again (a sound
    // server may have started since). False, with the reason, when it still fails.
    bool SoundOutputReady(QString* reason);
    // Start refused for want of a device: one box saying why and what to do.
    void TellNoSoundOutput();
    void ShowSoundOutputState();
    QString SoundOutputProblem;  // the last open failure, "" while the device is open
    bool SoundOutputTried = false;  // the device has been opened (or tried) once
public:
    static constexpr int DeviceOpenDelayMilliseconds = 150;  // after the first showing
    // The start's opening of the sound output (once; nothing when it has
    // been opened or tried already), with its box when it fails. Runs by
    // itself after the first showing; tests call it to have it at once.
    void OpenSoundOutputAtStart();
    bool soundOutputTried() const { return SoundOutputTried; }
private:
    // Tooltip, and the one message when the chosen device is gone.
    void NoteSoundOutput();
    QString FallbackNoticeFor;  // the chosen device whose fallback has been reported
};
