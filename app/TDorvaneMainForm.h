#pragma once

#include "app/Trainer.h"

#include <QMainWindow>
#include <QStringList>

#include <array>

class CopyDisplay;
class LessonCharactersLabel;
class ProgressWindow;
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
class TAboutForm;
class TCheckCopyForm;
class TConfigureForm;
class TDefineMorseForm;
class TMP3RecordingForm;
class TProgressForm;
class TRadioGroup;
class TRecognitionForm;
class TSendingPracticeForm;
struct MorseEntry;

// The program's one working window: lesson and signal controls, the toolbar
// that starts and stops sessions, and the copy area. It is a view of a
// Trainer it does not own: it shows what the trainer's session and features
// emit and passes on what the learner changes. The trainer outlives it, and
// closes the rig port and the device when it ends unless the window's close
// did. Everything here runs on the user-interface thread.
class TDorvaneMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TDorvaneMainForm(Trainer& trainer, QWidget* parent = nullptr);
    ~TDorvaneMainForm() override;

    // Commands from the local socket: "start", "stop", "play <file>",
    // "record <file>", "lesson <file>". Empty when accepted, else the reason.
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
    TCheckCopyForm* checkCopyForm() const { return CheckCopyForm; }
    // The progress window once it has been opened (the module's TProgressForm).
    TProgressForm* progressForm() const;
    TRecognitionForm* recognitionForm() const { return RecognitionForm; }
    TSendingPracticeForm* sendingPracticeForm() const { return SendingPracticeForm; }

    // Outer-size rule for resizing: raises width below 651 and height below 508.
    static void FormCanResize(int& newWidth, int& newHeight);
    static constexpr int MinimumOuterWidth = 651;
    static constexpr int MinimumOuterHeight = 508;
    // The status line's hint before the first session.
    static QString LaunchHint();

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
    QAction* openLessonAction = nullptr;  // plays a lesson file with its own settings
    QAction* saveLessonAction = nullptr;  // writes the lesson as it stands
    QAction* RecordAudioFile1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HelpAction = nullptr;  // "Help", F1: the help page, in the browser or in the program
    QAction* About1 = nullptr;
    QAction* checkCopyAction = nullptr;  // "Check Copy", menu and toolbar
    QAction* progressAction = nullptr;   // "Progress", menu and toolbar
    QAction* instantRecognitionAction = nullptr;  // "Instant Recognition", Progress menu
    QAction* sendingPracticeAction = nullptr;  // "Sending Practice", menu and toolbar
    QAction* sendItBackAction = nullptr;       // "Send It Back", menu; on when Check Copy is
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
    LessonCharactersLabel* LessonLabel = nullptr;  // the lesson's characters, under the count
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
    // Under the copy area, each whole (StatusNotes): how to begin, what to do
    // after a session, the code of a character heard; the result of the last
    // check or drill, hidden until one; where the armed recording goes, then
    // where the finished one and its copy text were saved.
    QLabel* HintPanel = nullptr;
    QLabel* ResultsNotice = nullptr;
    QLabel* RecordingPanel = nullptr;
    // Permanent in the status bar: "No sound output", shown while no device is open. Made when first needed.
    QLabel* SoundPanel = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    // Record Audio File's save dialog (made at its first use) and the MP3 help.
    using SaveChoice = TrainerServices::SaveChoice;
    QFileDialog* WaveSaveDialog = nullptr;
    TMP3RecordingForm* MP3RecordingForm = nullptr;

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
    // Text sources: the Words and QSO's menus, the word lists and sample
    // contacts, drops on the window.
    void WordsPopupMenuPopup();
    void QSOPopupMenuPopup();
    void WordPopupMenuItem1Click(const QString& fileName);
    void QSOPopupMenu1Click(const QString& fileName);
    void CommonWordsClick();
    void DnDForm1DnDItem(const QString& item);
    void DnDForm1DnDFinish();
    void saveLesson();
    void openLesson();
    void ShowMp3RecordingHelp();
    // After a session: checking the copy, the progress window, the drill and
    // sending practice, over what the trainer's journal keeps.
    void openCheckCopy();
    void openProgress();
    void openInstantRecognition();
    void openSendingPractice();
    void sendItBack();

signals:
    // The session has ended: the copy display holds the whole session.
    void SessionEnded();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Controls, toolbar, menus, shortcuts and accessible names
    // (TDorvaneMainFormLayout.cpp).
    void buildToolBar();
    void buildMenus();
    void buildControls();
    void SetUpKeyboardAndAccessibility();

    // Loading, showing, closing, the remote commands and the simple handlers (TDorvaneMainForm.cpp).
    void FormCreate();
    void FormShow();
    void FormClose();
    void restorePlacement();
    void savePlacement();
    void ShowMessage(const QString& caption, const QString& text, bool error = false);
    // A box without a loop of its own, so that a signal is still served while it stands.
    void showNotice(const QString& caption, const QString& text, QWidget* parent);
    void applyMinimumSize();
    void About1Click();

    // Session control and the copy display (TDorvaneMainFormSession.cpp): the
    // session's signals shown, the controls passed on as they change.
    void ConnectSession();  // once, from the constructor
    void ShowRunning(bool running, bool startOffered);
    void ModeSpinEditChange();
    bool PrepareTextSession();  // the guard and set-up word lists and text files share
    void LoadCharacterTable();
    void BuildCharacterList();
    void ShowTextSources(bool shown);

    // Text sources, lesson files and recording (TDorvaneMainFormTextSources.cpp):
    // the buttons, menus, dialogs and drops; their flows are the trainer's.
    void ConnectTextSources();  // once, from the constructor before the controls are loaded
    void LookForMp3EncoderHook();  // at the first showing
    void SendFileClick();
    void ToolButton7Click();
    void ToolButton8Click();
    void RecordAudioFile1Click();

    // Checking, progress, the drill, sending practice and guidance
    // (TDorvaneMainFormProgress.cpp).
    void ConnectProgress();  // once, from the constructor
    // Plays one character between sessions and shows its code in the status line.
    void PlayCharacter(const MorseEntry& entry);

    Trainer& trainer_;
    TConfigureForm* ConfigureForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    TDefineMorseForm* DefineMorseForm = nullptr;
    TCheckCopyForm* CheckCopyForm = nullptr;
    ProgressWindow* ProgressForm = nullptr;
    TRecognitionForm* RecognitionForm = nullptr;
    TSendingPracticeForm* SendingPracticeForm = nullptr;
    std::array<QAction*, 7> toolActions_{};

    bool FirstShowDone = false;
    bool ForceClose = false;  // CloseNow: skip the close rule
    QLabel* StatusPanel = nullptr;
    CopyDisplay* copyDisplay_ = nullptr;  // the copy area and the sent count in StatusPanel
};
