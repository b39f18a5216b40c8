#pragma once

#include "app/Trainer.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct RecordingStatus;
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
class ProgressWindow;
class TAboutForm;
class TCheckCopyForm;
class TConfigureForm;
class TCopyLines;
class TDefineMorseForm;
struct MorseEntry;
class TMP3RecordingForm;
class TProgressForm;
class TRecognitionForm;
class TRadioGroup;
class TSendingPracticeForm;

// The program's one working window: lesson and signal controls, the toolbar
// that starts and stops sessions, and the copy area. It is a view of a
// Trainer it does not own: it shows what the trainer's session and features
// emit and passes on what the learner changes; everything here runs on the
// user-interface thread.
class TDorvaneMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TDorvaneMainForm(Trainer& trainer, QWidget* parent = nullptr);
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

    // What the copy display and the status line show.
    QString CopyText() const;
    QString StatusText() const;
    // Made at their first showing (or first asking).
    TConfigureForm* configureForm();
    TAboutForm* aboutForm();
    TDefineMorseForm* defineMorseForm();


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
    void reportUnsavedSettings();
    void showNotice(const QString& caption, const QString& text, QWidget* parent);
    QString RemoteRequest(const QString& command, const QString& argument);
    void applyMinimumSize();

    // Session control (TDorvaneMainFormSession.cpp): the session's signals
    // shown, the controls passed on as they change.
    void ConnectSession();
    void ShowRunning(bool running, bool startOffered);
    void ModeSpinEditChange();
    void LoadCharacterTable();
    void BuildCharacterList();
    void ShowTextSources(bool shown);
    // Copy display (TDorvaneMainFormCopyDisplay.cpp).
    void ShowSentCount(int count);
    void ShowHideNotice();
    void MoveCopyCursorToEnd();
    void ShowMessage(const QString& caption, const QString& text, bool error = false);

    // Steps called at their places in the session: recording
    // (TDorvaneMainFormRecording.cpp) and text sources (their own file).
    void LookForMp3EncoderHook();
    void SendFileClick();
    void ToolButton7Click();
    void ToolButton8Click();
    void RecordAudioFile1Click();
    void About1Click();

    // Text sources (TDorvaneMainFormTextSources.cpp): the buttons, menus,
    // open dialog and drops of word lists, sample contacts and text files;
    // their flow and loading are TextSources'.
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
    // Once, from the constructor before the controls are loaded: what the
    // text sources and the lesson player show, and what the trainer asks of
    // the window.
    void ConnectTextSources();

    Trainer& trainer_;
    TConfigureForm* ConfigureForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    TDefineMorseForm* DefineMorseForm = nullptr;

    bool FirstShowDone = false;
    bool ForceClose = false;   // CloseNow: skip the close rule
    QLabel* StatusPanel = nullptr;

    std::array<QAction*, 7> toolActions_{};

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
    // Recording (TDorvaneMainFormRecording.cpp): the save dialog, the MP3
    // help dialog and the status line, over the trainer's recorder.
public:
    using SaveChoice = TrainerServices::SaveChoice;
    QFileDialog* WaveSaveDialog = nullptr;  // made at the first Record Audio File
    TMP3RecordingForm* MP3RecordingForm = nullptr;
    // The status bar's recording line: where the armed recording goes, then
    // where the finished one and its copy text were saved.
    QLabel* RecordingPanel = nullptr;
public slots:
    void ShowMp3RecordingHelp();
private:
    void ConnectRecording();      // once, from the constructor
    void CreateWaveSaveDialog();  // WaveSaveDialog, at the first Record Audio File
    // The recorder's status, its folder cut from its start when there is no room.
    void ShowRecordingStatus(const RecordingStatus& status);

    // Checking the copy after a session, the progress window, the drill and
    // the lesson in sight (TDorvaneMainFormProgress.cpp), over what the
    // session journal keeps: every ended session, check, drill and sending
    // practice.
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
public slots:
    void CheckCopy1Click();
    void Progress1Click();
    void InstantRecognition1Click();
private:
    void ConnectProgress();  // once, from the constructor

    // Guidance (TDorvaneMainFormGuidance.cpp): how to begin, the end of a
    // session, and characters to listen to.
public:
    static QString LaunchHint();
    // Plays one character between sessions and shows its code in the status line.
    void PlayCharacter(const MorseEntry& entry);
    QLabel* HintPanel = nullptr;  // in the status bar, beside the count
private:
    void ConnectGuidance();  // once, from the constructor, after ConnectProgress
    void ConnectDefineMorseForm();  // once the character editor is made
    // After the journal has kept an ended session: Check Copy offered, the hint shown.
    void ShowEndedSession();
    void ShowLesson();       // after every BuildCharacterList
    void PlaceLessonLabel();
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
    TSendingPracticeForm* SendingPracticeForm = nullptr;

    // Eyes-free results (TDorvaneMainFormResults.cpp): at the end of a check
    // or a drill the results announcer speaks the result (setting "Speak
    // Results") and sends it in Morse ("Send Results in Morse"); the window
    // shows it in a notice that screen readers announce.
public:
    QLabel* ResultsNotice = nullptr;  // in the status bar; hidden until a result
private:
    void ConnectResults();  // once, from the constructor, after ConnectGuidance
    void ConnectSpeakResultsBox();  // once the setup dialog is made
    void ShowSpeechStatus();

    // Shared lessons (TDorvaneMainFormLessons.cpp): Save Lesson writes the
    // lesson as it stands; a lesson file plays with its own settings
    // (SharedLessonPlayer), the window's controls left as they are.
public:
    QAction* SaveLesson1 = nullptr;
    QAction* OpenLesson1 = nullptr;
public slots:
    void SaveLesson1Click();
    void OpenLesson1Click();
private:
    void ConnectLessons();  // once, from the constructor

    // Sound output device (TDorvaneMainFormSoundOutput.cpp): the trainer's
    // SoundOutputState opens the lesson's device, on which the interfering
    // stations play too, and tells of it; the window shows its tooltip,
    // panel and boxes.
public:
    // "No sound output" in the status bar, shown while no device is open.
    QLabel* SoundPanel = nullptr;
private:
    void ConnectSoundOutput();  // once, from the constructor
    void ShowSoundOutputMissing(bool missing, const QString& why);
};
