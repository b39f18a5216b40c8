// Building the main window's controls, toolbar, menus and status line, and
// keyboard and screen-reader access to them: shortcuts for every toolbar
// command, the copy area reachable and copyable from the keyboard, and an
// accessible name and description on every control. The controls' hints
// serve as descriptions; the clock and the status line keep their text as
// their accessible name, so that each change is announced.
#include "app/TDorvaneMainForm.h"

#include "guide/window/FirstSessionsGuidePanel.h"
#include "help/HelpPageOpener.h"
#include "store/TrainerSettings.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/LessonCharactersLabel.h"
#include "widgets/PagedSpinBox.h"
#include "widgets/StatusNotes.h"
#include "widgets/TRadioGroup.h"
#include "widgets/ToolIcons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

// Fills toolActions_ and ToolBar1, on which the other builders rely. The order is fixed:
// buildMenus appends to this toolbar, buildControls inserts into the Help menu that buildMenus
// makes, and SetUpKeyboardAndAccessibility dereferences the controls and actions of all three. A
// builder run too early would follow a null pointer.
void TDorvaneMainForm::buildToolBar()
{
    ToolBar1 = addToolBar("ToolBar1");
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(32, 32));

    // The slot is the action's index in toolActions_: 0 Start, 1 Text File, 2 Words, 3 QSO's, 4
    // Stop, 5 Setup, 6 Finish. The connections below and the shortcuts use these numbers directly,
    // so a new tool needs its own slot and a larger array. QToolBar makes a QToolButton for a
    // plain action, which is why the cast result is used without a check; the toolbar owns that
    // button.
    auto addTool = [this](int slot, const QString& caption, const QString& hint, const QIcon& icon) {
        QAction* action = ToolBar1->addAction(icon, caption);
        action->setToolTip(hint);
        toolActions_[size_t(slot)] = action;
        auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action));
        button->setMinimumSize(48, 52);
        return button;
    };
    ToolButton3 = addTool(0, tr("Start"), tr("Click here to listen to random groups of Morse"),
                          ToolIcons::tool("start"));
    // The returned action is the only handle on a separator: hiding or showing the line goes
    // through it. The separators after Stop and Setup keep no handle and stay put.
    ToolButton12 = ToolBar1->addSeparator();
    ToolButton6 = addTool(1, tr("Text FIle"), tr("Click here to listen to a text file in Morse"),
                          ToolIcons::tool("textfile"));
    ToolButton13 = ToolBar1->addSeparator();
    WordsPopupMenu = new QMenu(this);
    WordsPopupMenu->setObjectName("WordsPopupMenu");
    toolActions_[2] = nullptr;
    ToolButton7 = addTool(2, tr("Words"), tr("Click here to listen to random words"),
                          ToolIcons::tool("words"));
    // The menu hangs on the action and the toolbar's button takes it from there. MenuButtonPopup
    // splits the button: its body triggers the action, its arrow opens the menu. With Qt's default
    // mode the menu would open only on a long press. The menu is still empty at this point.
    toolActions_[2]->setMenu(WordsPopupMenu);
    ToolButton7->setPopupMode(QToolButton::MenuButtonPopup);
    QSOPopupMenu = new QMenu(this);
    QSOPopupMenu->setObjectName("QSOPopupMenu");
    ToolButton8 = addTool(3, tr("QSO's"), tr("Click here to listen to random QSO's"),
                          ToolIcons::tool("qso"));
    toolActions_[3]->setMenu(QSOPopupMenu);
    ToolButton8->setPopupMode(QToolButton::MenuButtonPopup);
    ToolButton14 = ToolBar1->addSeparator();
    ToolButton4 = addTool(4, tr("Stop"), tr("Click here to stop the current operation"),
                          ToolIcons::tool("stop"));
    // Stop starts disabled, and so does its twin StopButton in the hidden strip. A disabled action
    // ignores its shortcut too, so Escape does nothing here until the action is enabled.
    toolActions_[4]->setEnabled(false);
    ToolBar1->addSeparator();
    ToolButton1 = addTool(5, tr("Setup"), tr("Click here to configure the software"),
                          ToolIcons::tool("setup"));
    ToolBar1->addSeparator();
    ToolButton10 = addTool(6, tr("Finish"), tr("Click here to stop the current session or close the application"),
                           ToolIcons::tool("finish"));

    // Connected to the actions, not to their buttons, so that a click and a shortcut take the same
    // path.
    connect(toolActions_[0], &QAction::triggered, this, &TDorvaneMainForm::StartButtonClick);
    connect(toolActions_[1], &QAction::triggered, this, [this] { SendFileClick(); });
    connect(toolActions_[2], &QAction::triggered, this, [this] { ToolButton7Click(); });
    connect(toolActions_[3], &QAction::triggered, this, [this] { ToolButton8Click(); });
    connect(toolActions_[4], &QAction::triggered, this, &TDorvaneMainForm::StopButtonClick);
    // Queued: the press returns before the modal dialog runs its own loop,
    // so a screen reader's "press" gets its answer.
    connect(toolActions_[5], &QAction::triggered, this, &TDorvaneMainForm::SetupButtonClick, Qt::QueuedConnection);
    // Delivered directly, unlike Setup: the handler has run by the time the press returns.
    connect(toolActions_[6], &QAction::triggered, this, &TDorvaneMainForm::FinishButtonClick);
}

// Builds the File, Progress and Help menus and the copy area's context menu, and adds three more
// buttons to ToolBar1. It must run after buildToolBar, and before buildControls, which places the
// guide's entry in HelpMenu.
void TDorvaneMainForm::buildMenus()
{
    File1 = menuBar()->addMenu(tr("&File"));
    Setup1 = File1->addAction(tr("&Setup"));
    File1->addSeparator();
    // Made with the window as parent because addActions below takes no ownership, whereas
    // addAction with a caption creates an action the menu owns. The order of that addActions list,
    // not the order of creation, puts Open Lesson above Save Lesson.
    saveLessonAction = new QAction(tr("Save &Lesson..."), this);
    saveLessonAction->setObjectName("saveLessonAction");
    saveLessonAction->setToolTip(tr("Write this lesson to a file that plays the same session on any trainer"));
    openLessonAction = new QAction(tr("&Open Lesson..."), this);
    openLessonAction->setObjectName("openLessonAction");
    openLessonAction->setToolTip(tr("Play a lesson file: the same session as the one who wrote it heard"));
    // Beside "Record Audio File", the other file a session makes.
    File1->addActions({openLessonAction, saveLessonAction});
    RecordAudioFile1 = File1->addAction(tr("Record Audio File"));
    File1->addSeparator();
    Exit1 = File1->addAction(tr("&Exit"));
    // The same slot and the same queued delivery as the toolbar's Setup, so the menu has finished
    // with the click before the slot runs.
    connect(Setup1, &QAction::triggered, this, &TDorvaneMainForm::SetupButtonClick, Qt::QueuedConnection);
    connect(RecordAudioFile1, &QAction::triggered, this, [this] { RecordAudioFile1Click(); });
    connect(saveLessonAction, &QAction::triggered, this, &TDorvaneMainForm::saveLesson);
    connect(openLessonAction, &QAction::triggered, this, &TDorvaneMainForm::openLesson);
    connect(Exit1, &QAction::triggered, this, &TDorvaneMainForm::Exit1Click);

    // Belongs to no menu bar and is opened by no widget on its own; buildControls pops it up when
    // the copy area is right-clicked.
    PopupMenu1 = new QMenu(this);
    DecreadFontSize1 = PopupMenu1->addAction(tr("Select Font"));
    PopupMenu1->addSeparator();
    SingleWordsOnly1 = PopupMenu1->addAction(tr("Single Words Only"));
    // A checkable action flips its tick before it emits triggered, so SingleWordsOnly1Click
    // already finds the new state in isChecked().
    SingleWordsOnly1->setCheckable(true);
    PopupMenu1->addSeparator();
    Clear1 = PopupMenu1->addAction(tr("Clear "));
    PopupMenu1->addSeparator();
    SaveToFile1 = PopupMenu1->addAction(tr("Save To File"));
    connect(DecreadFontSize1, &QAction::triggered, this, &TDorvaneMainForm::DecreadFontSize1Click);
    connect(SingleWordsOnly1, &QAction::triggered, this, &TDorvaneMainForm::SingleWordsOnly1Click);
    connect(Clear1, &QAction::triggered, this, &TDorvaneMainForm::Clear1Click);
    connect(SaveToFile1, &QAction::triggered, this, &TDorvaneMainForm::SaveToFile1Click);

    // After a session: checking, progress, the drill and sending practice.
    QMenu* menu = menuBar()->addMenu(tr("&Progress"));
    menu->setObjectName("ProgressMenu");
    checkCopyAction = menu->addAction(ToolIcons::progress(QColor(0, 130, 120), QStringLiteral("\u2713")), tr("Check Copy"));
    checkCopyAction->setObjectName("checkCopyAction");
    checkCopyAction->setToolTip(tr("Type in what you copied and see how well you did"));
    // Set before Send It Back is made further down, because that action copies this state.
    checkCopyAction->setEnabled(false);
    progressAction = menu->addAction(ToolIcons::progress(QColor(70, 70, 160), QStringLiteral("\u2197")), tr("Progress"));
    progressAction->setObjectName("progressAction");
    progressAction->setToolTip(tr("Your sessions so far: accuracy and characters learnt"));
    ToolBar1->addSeparator();
    // The same action objects serve the menu and the toolbar, so enabling or disabling one
    // switches both places at once. The minimum size repeats the one addTool gives, which keeps
    // the buttons even.
    for (QAction* action : {checkCopyAction, progressAction}) {
        ToolBar1->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action)))
            button->setMinimumSize(48, 52);
    }
    connect(checkCopyAction, &QAction::triggered, this, &TDorvaneMainForm::openCheckCopy);
    connect(progressAction, &QAction::triggered, this, &TDorvaneMainForm::openProgress);
    instantRecognitionAction = menu->addAction(tr("&Instant Recognition"));
    instantRecognitionAction->setObjectName("instantRecognitionAction");
    instantRecognitionAction->setToolTip(tr("A drill of the lesson's characters, one at a time, timed from their sound to your key"));
    connect(instantRecognitionAction, &QAction::triggered, this, &TDorvaneMainForm::openInstantRecognition);

    sendingPracticeAction = menu->addAction(ToolIcons::key(), tr("Sending Practice"));
    sendingPracticeAction->setObjectName(QStringLiteral("sendingPracticeAction"));
    // This action is not in toolActions_, so the loops in SetUpKeyboardAndAccessibility pass it
    // by; its key, accessible name and description are therefore set here. The key appears a
    // second time as plain text in the description below, and the two must be changed together.
    sendingPracticeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    sendingPracticeAction->setShortcutContext(Qt::WindowShortcut);
    sendingPracticeAction->setToolTip(tr("Key with a straight key, a paddle or the keyboard and see how you send"));
    ToolBar1->addAction(sendingPracticeAction);
    if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(sendingPracticeAction))) {
        button->setMinimumSize(48, 52);
        button->setAccessibleName(tr("Sending Practice"));
        button->setAccessibleDescription(sendingPracticeAction->toolTip() + QStringLiteral(" (Ctrl+K)"));
    }
    connect(sendingPracticeAction, &QAction::triggered, this, &TDorvaneMainForm::openSendingPractice);

    sendItBackAction = menu->addAction(tr("Send It Back"));
    sendItBackAction->setObjectName(QStringLiteral("sendItBackAction"));
    sendItBackAction->setToolTip(tr("Key the session's text back and have it scored as a copy is"));
    // Copies the state once and does not bind the two. Code that later enables or disables
    // checkCopyAction has to do the same for this action to keep them in step.
    sendItBackAction->setEnabled(checkCopyAction->isEnabled());
    connect(sendItBackAction, &QAction::triggered, this, &TDorvaneMainForm::sendItBack);

    // Last, as desktops place it: the help page, the guide (added with its panel) and About.
    HelpMenu = menuBar()->addMenu(tr("&Help"));
    HelpAction = HelpMenu->addAction(tr("&Help"));
    HelpMenu->addSeparator();
    About1 = HelpMenu->addAction(tr("About"));
    // Goes straight to the trainer's page opener, with no handler of the window in between. The
    // trainer outlives the window, so the receiver exists for as long as the action does.
    connect(HelpAction, &QAction::triggered, &trainer_.helpPage(), &HelpPageOpener::open);
    connect(About1, &QAction::triggered, this, [this] { About1Click(); }, Qt::QueuedConnection);
}

// Builds the central column from top to bottom, then the status bar and the tray icon, and
// connects the controls last. That order matters: the starting values set on the way, such as
// pitch 750 and count 2, emit their change signals before anything listens, so they never reach
// the trainer as if the learner had chosen them.
void TDorvaneMainForm::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    // The push buttons that repeat the toolbar live in a hidden strip.
    auto* hiddenButtons = new QWidget(central);
    // These buttons keep their own enabled state while hidden, but the Alt keys marked in their
    // captions do not respond, since Qt skips the shortcuts of widgets that are not visible.
    auto* hiddenRow = new QHBoxLayout(hiddenButtons);
    StartButton = new QPushButton(tr("&Start"), hiddenButtons);
    StopButton = new QPushButton(tr("Sto&p"), hiddenButtons);
    StopButton->setEnabled(false);
    SendFile = new QPushButton(tr("Play Text File"), hiddenButtons);
    CommonWords = new QPushButton(tr("Common Words"), hiddenButtons);
    QSOFiles = new QPushButton(tr("Sample QSO"), hiddenButtons);
    SetupButton = new QPushButton(tr("Setu&p"), hiddenButtons);
    FinishButton = new QPushButton(tr("Finish"), hiddenButtons);
    for (QPushButton* b : {StartButton, StopButton, SendFile, CommonWords, QSOFiles, SetupButton, FinishButton})
        hiddenRow->addWidget(b);
    // An explicit hide on the parent covers all seven buttons and lasts when the window itself is
    // shown. The strip still joins the column at the end, where a hidden widget takes no room.
    hiddenButtons->hide();
    // Each push button runs the handler of its toolbar counterpart, so both routes behave alike;
    // Setup is queued here as well.
    connect(StartButton, &QPushButton::clicked, this, &TDorvaneMainForm::StartButtonClick);
    connect(StopButton, &QPushButton::clicked, this, &TDorvaneMainForm::StopButtonClick);
    connect(SendFile, &QPushButton::clicked, this, [this] { SendFileClick(); });
    connect(CommonWords, &QPushButton::clicked, this, [this] { ToolButton7Click(); });
    connect(QSOFiles, &QPushButton::clicked, this, [this] { ToolButton8Click(); });
    connect(SetupButton, &QPushButton::clicked, this, &TDorvaneMainForm::SetupButtonClick, Qt::QueuedConnection);
    connect(FinishButton, &QPushButton::clicked, this, &TDorvaneMainForm::FinishButtonClick);

    // Row of small groups, then noise, signal and fading.
    auto* top = new QHBoxLayout;
    auto* timeGroup = new QGroupBox(tr("Time"), central);
    auto* timeLayout = new QVBoxLayout(timeGroup);
    Label1 = new QLabel("00:00", timeGroup);
    QFont clockFont = Label1->font();
    clockFont.setBold(true);
    // Sized in pixels, not points, so the size does not depend on the screen's dots per inch.
    clockFont.setPixelSize(16);
    Label1->setFont(clockFont);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setToolTip(tr("Countdown to the start of a training session or the elapsed time into this session."));
    // Centred: the clock keeps a fixed size while it ticks (setSteadyText).
    timeLayout->addWidget(Label1, 0, Qt::AlignCenter);
    top->addWidget(timeGroup);

    auto* delayGroup = new QGroupBox(tr("Display Delay"), central);
    auto* delayLayout = new QVBoxLayout(delayGroup);
    DisplayDelayComboBox = new QComboBox(delayGroup);
    // The position in this list, not its text, is what the trainer is told. Hide is item 0, a
    // delay of n characters is item n + 1 up to 10, and 20 is item 12; choosing "3" therefore
    // passes on 4. Inserting or reordering items changes what each index means to the trainer.
    QStringList delays{tr("Hide")};
    for (int i = 0; i <= 10; ++i)
        delays << QString::number(i);
    delays << "20";
    // Filling an empty combo box selects its first item, so the box stands at Hide until another
    // item is set.
    DisplayDelayComboBox->addItems(delays);
    DisplayDelayComboBox->setToolTip(
        tr("Delay, in characters, between the sound and the tex, or select Hide to only display the "
           "text at the end of the lesson"));
    delayLayout->addWidget(DisplayDelayComboBox);
    top->addWidget(delayGroup);

    auto* pitchGroup = new QGroupBox(tr("Pitch"), central);
    auto* pitchLayout = new QVBoxLayout(pitchGroup);
    PitchSpinner = new PagedSpinBox(50, pitchGroup);
    // The range has to come before the value. A QSpinBox starts with 0 to 99 and cuts a value to
    // its range, so 750 set first would end up as 99.
    PitchSpinner->setRange(TrainerSettings::PitchMinimum, TrainerSettings::PitchMaximum);
    PitchSpinner->setSingleStep(1);
    PitchSpinner->setValue(750);
    PitchSpinner->setToolTip(tr("Set the pitch of the Morse being sent"));
    pitchLayout->addWidget(PitchSpinner);
    top->addWidget(pitchGroup);

    auto* countGroup = new QGroupBox(tr("Characters"), central);
    auto* countLayout = new QVBoxLayout(countGroup);
    CharacterCountSpinEdit = new PagedSpinBox(1, countGroup);
    CharacterCountSpinEdit->setRange(TrainerSettings::LettersMinimum, TrainerSettings::LettersMaximum);
    CharacterCountSpinEdit->setValue(2);
    CharacterCountSpinEdit->setToolTip(tr("Select the number of characters in the session"));
    countLayout->addWidget(CharacterCountSpinEdit);
    top->addWidget(countGroup);

    // As with the delays, the trainer receives the item's index: Off is 0, S3 is 1 and S9 is 4.
    // New levels cannot be slipped in between without changing the meaning of those after them.
    NoiseRadioGroup = new TRadioGroup(tr("Noise Level"), {tr("Off"), "S3", "S5", "S7", "S9"}, 2, central);
    NoiseRadioGroup->setToolTip(tr("Add Random Noise to the Morse"));
    top->addWidget(NoiseRadioGroup);
    // The list steps from S7 to S9, so index 7 stands for S9 and the index is not simply the S
    // number less one.
    SignalRadioGroup =
        new TRadioGroup(tr("Signal Strength"), {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S9"}, 2, central);
    SignalRadioGroup->setToolTip(tr("Modify the siignal strength of the Morse"));
    top->addWidget(SignalRadioGroup);

    QSBGroup = new QGroupBox(tr("QSB"), central);
    auto* qsbLayout = new QVBoxLayout(QSBGroup);
    QSBCheckBox = new QCheckBox(tr("Enable"), QSBGroup);
    QSBCheckBox->setToolTip(tr("Enable the QSB (fading) feature."));
    qsbLayout->addWidget(QSBCheckBox);
    // Stacked: side by side their captions do not fit the window's width.
    auto* qsbRow = new QVBoxLayout;
    QSBModeRadioGroup = new TRadioGroup(tr("Speed"), {tr("Fast"), tr("Slow")}, 1, QSBGroup);
    QSBModeRadioGroup->setToolTip(tr("Select the speed at which the QSB occurs."));
    QSBTypeRadioGroup = new TRadioGroup(tr("Type"), {tr("Shallow"), tr("Deep")}, 1, QSBGroup);
    QSBTypeRadioGroup->setToolTip(tr("Select the style of QSB"));
    // Both groups start hidden, which matches a check box that starts unticked. Later toggles of
    // the box go to QSBCheckBoxClick.
    QSBModeRadioGroup->hide();
    QSBTypeRadioGroup->hide();
    // Tight margins, so that "Shallow" fits the column the window leaves.
    qsbLayout->setContentsMargins(3, 3, 3, 3);
    qsbLayout->setSpacing(2);
    // The two inner groups have layouts with margins of their own, so these are cut down as well.
    // This relies on TRadioGroup having its layout as soon as it is constructed.
    for (TRadioGroup* group : {QSBModeRadioGroup, QSBTypeRadioGroup})
        group->layout()->setContentsMargins(2, 1, 2, 1);
    qsbRow->addWidget(QSBModeRadioGroup);
    qsbRow->addWidget(QSBTypeRadioGroup);
    qsbLayout->addLayout(qsbRow);
    top->addWidget(QSBGroup);
    // Takes up the spare width, so the groups stay together at the left when the window is
    // widened.
    top->addStretch();
    column->addLayout(top);

    // The two speed lists with the effect boxes to their right.
    auto* middle = new QHBoxLayout;
    auto* speeds = new QVBoxLayout;
    // Item i reads 15 + 5i: item 0 is 15, item 5 is 40 and item 13, the last, is 80. The ampersand
    // marks the Alt digit, and each digit is used once: 25 takes its 5 because 20 already has the
    // 2, and 35 gets none because both its digits are taken.
    QStringList wpm{"&15", "&20", "2&5", "&30", "35", "&40"};
    for (int w = 45; w <= 80; w += 5)
        wpm << QString::number(w);
    RadioGroup1 = new TRadioGroup(tr("Actual Character Speed (WPM)"), wpm, 7, central);
    RadioGroup1->setToolTip(tr("Select the characer transmission speed"));
    speeds->addWidget(RadioGroup1);
    // The captions fall by an eighth per item, so item i reads (8 - i)/8: item 0 is Full, item 2
    // is 6/8 or 3/4, and item 6 is 2/8 or 1/4. Only the index is passed on; the caption is never
    // parsed.
    CodeSpeedRadioGroup = new TRadioGroup(tr("Effective Code Speed (WPM)"),
                                          {tr("Full"), "7/8", "3/4", "5/8", "1/2", "3/8", "1/4", "1/8"}, 8, central);
    CodeSpeedRadioGroup->setToolTip(
        tr("Select the overall code speed, this changes the gap between Morse characters."));
    speeds->addWidget(CodeSpeedRadioGroup);
    // The stretch factor gives the speed lists all the spare width, while the effect boxes keep
    // the width they need.
    middle->addLayout(speeds, 1);

    auto* effects = new QGridLayout;
    ChirpCheckBox = new QCheckBox(tr("Chirp"), central);
    ChirpCheckBox->setToolTip(tr("Add Chirp to the Morse Code"));
    HandSentCheckBox = new QCheckBox(tr("Straight Key"), central);
    HandSentCheckBox->setToolTip(tr("Listen to an emulation of Morse being sent using a straight key"));
    QRMCheckBox = new QCheckBox(tr("QRM"), central);
    QRMCheckBox->setToolTip(tr("Add QRM to the session"));
    SpeedStepCheckBox = new QCheckBox(tr("Speed Dither"), central);
    SpeedStepCheckBox->setToolTip(tr("Dither the Morse speed by up to 5 WPM"));
    PitchDitherCheckBox = new QCheckBox(tr("Pitch Dither"), central);
    PitchDitherCheckBox->setToolTip(tr("Dither the Pitch by +/- 25Hz"));
    WeightingCheckBox = new QCheckBox(tr("Variable Weight"), central);
    WeightingCheckBox->setToolTip(tr("Randomly vary the element weighting"));
    // Placed down the first column and then the second, in the order the boxes were created. Tab
    // follows the order of creation, so a box moved in the grid should be moved above as well.
    effects->addWidget(ChirpCheckBox, 0, 0);
    effects->addWidget(HandSentCheckBox, 1, 0);
    effects->addWidget(QRMCheckBox, 2, 0);
    effects->addWidget(SpeedStepCheckBox, 0, 1);
    effects->addWidget(PitchDitherCheckBox, 1, 1);
    effects->addWidget(WeightingCheckBox, 2, 1);
    middle->addLayout(effects);
    column->addLayout(middle);

    Sent = new QTextEdit(central);
    Sent->setObjectName("Sent");
    // Read-only stops typing by the user; the program can still insert text.
    // SetUpKeyboardAndAccessibility later widens this to selection by keyboard.
    Sent->setReadOnly(true);
    // The trainer writes every character; an undo step kept for each would
    // grow the window for as long as the session runs.
    Sent->setUndoRedoEnabled(false);
    // A bar that came only when needed would narrow the text area at that moment and wrap the
    // whole copy anew.
    Sent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // It takes the height the controls, the guide and the notes leave.
    Sent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    Sent->setToolTip(tr("Right-Click here for options."));
    // Replaces QTextEdit's own context menu with the customContextMenuRequested signal, which is
    // connected below to PopupMenu1.
    Sent->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont copyFont("Arial", 10);
    copyFont.setBold(true);
    Sent->setFont(copyFont);
    column->addWidget(Sent, 1);
    // Under the copy area, after it in reading order: the guide, then the notes.
    auto* guide = new FirstSessionsGuidePanel(trainer_.guide(), central);
    column->addWidget(guide);
    // At this point the Help menu holds Help, a separator and About, so item 1 is the separator
    // and the guide's entry lands between it and Help. value() gives null when there is no such
    // item, and insertAction then appends instead of failing.
    HelpMenu->insertAction(HelpMenu->actions().value(1), guide->menuAction());
    auto* notes = new StatusNotes(central);
    column->addWidget(notes);
    column->addWidget(hiddenButtons);
    // For a scroll area the position arrives in the viewport's coordinates, so the viewport does
    // the mapping; mapping through Sent itself would be off by the width of the frame. The tray
    // icon's click handler runs first, then popup() opens the menu and returns without waiting for
    // a choice.
    connect(Sent, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        TrayIcon1Click();
        PopupMenu1->popup(Sent->viewport()->mapToGlobal(at));
    });

    // QMainWindow creates its status bar at the first call. StatusPanel must be made here, since
    // the accessibility set-up dereferences it.
    StatusBar1 = statusBar();
    StatusPanel = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel, 1);

    LessonLabel = new LessonCharactersLabel(CharacterCountSpinEdit);
    LessonLabel->setObjectName("LessonLabel");
    // Their texts are their accessible names, so each change is announced.
    std::tie(HintPanel, ResultsNotice, RecordingPanel) = notes->lines();
    // Has to follow the assignment above, which gives HintPanel its label. All three notes are of
    // one type, so a different order in lines() would still compile and would put this hint in the
    // wrong note.
    HintPanel->setText(LaunchHint());

    TrayIcon1 = new QSystemTrayIcon(ToolIcons::program(), this);
    setWindowIcon(TrayIcon1->icon());
    // The activation reason is ignored: a single click, a double click or a request for a context
    // menu all end in the same handler.
    connect(TrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason) {
        TrayIcon1Click();
    });
    // On X11 the icon is shown even before a tray exists, so that a tray host
    // that starts later (at login) picks it up; minimising hides the window
    // only while one runs.
    if (QSystemTrayIcon::isSystemTrayAvailable() || QGuiApplication::platformName() == QLatin1String("xcb"))
        TrayIcon1->show();

    // Every control tells the trainer's lesson its new value first (one the
    // session reads is passed into the session too), so that its handler and
    // the next character see the same value.
    using Control = LessonSettings::Control;
    // Qt calls the slots of one signal in the order they were connected, so these connections must
    // stay above the handlers bound below. DisplayDelayComboBoxChange, for one, reads the delay
    // back from the trainer's settings and would otherwise pass the previous one to the session.
    connect(PitchSpinner, &QSpinBox::valueChanged, this,
            [this](int hertz) { trainer_.controlChanged(Control::Pitch, hertz); });
    connect(CharacterCountSpinEdit, &QSpinBox::valueChanged, this,
            [this](int count) { trainer_.controlChanged(Control::CharacterCount, count); });
    connect(DisplayDelayComboBox, &QComboBox::currentIndexChanged, this,
            [this](int item) { trainer_.controlChanged(Control::DisplayDelay, item); });
    // The group and its control are captured by value, because the loop variables are gone when a
    // click comes. The signal brings no index, so ItemIndex() is read at that moment.
    for (auto [group, control] : {std::pair{NoiseRadioGroup, Control::Noise}, {SignalRadioGroup, Control::Signal},
                                  {QSBModeRadioGroup, Control::FadingSpeed}, {QSBTypeRadioGroup, Control::FadingType},
                                  {RadioGroup1, Control::CharacterSpeed}, {CodeSpeedRadioGroup, Control::EffectiveSpeed}})
        connect(group, &TRadioGroup::Click, this,
                [this, group, control] { trainer_.controlChanged(control, group->ItemIndex()); });
    // toggled also fires when the program changes a tick, not only on a click, so a box set from
    // code reaches the trainer by the same route. Setting a box to the state it already has emits
    // nothing.
    for (auto [box, control] : {std::pair{QSBCheckBox, Control::Fading}, {HandSentCheckBox, Control::StraightKey},
                                {SpeedStepCheckBox, Control::SpeedDither}, {PitchDitherCheckBox, Control::PitchDither},
                                {WeightingCheckBox, Control::VariableWeighting},
                                {QRMCheckBox, Control::InterferingStations}, {ChirpCheckBox, Control::Chirp}})
        connect(box, &QCheckBox::toggled, this, [this, control](bool on) { trainer_.controlChanged(control, on); });

    // Handlers bound at design; the count spinner's is attached after loading.
    connect(DisplayDelayComboBox, &QComboBox::currentIndexChanged, this,
            &TDorvaneMainForm::DisplayDelayComboBoxChange);
    // Noise, signal strength, fading speed and type, and the two dither boxes have no handler in
    // this list; from here they act only through controlChanged above.
    connect(PitchSpinner, &QSpinBox::valueChanged, this, &TDorvaneMainForm::PitchComboBoxChange);
    connect(RadioGroup1, &TRadioGroup::Click, this, &TDorvaneMainForm::RadioGroup1Click);
    connect(CodeSpeedRadioGroup, &TRadioGroup::Click, this, &TDorvaneMainForm::CodeSpeedRadioGroupClick);
    connect(QSBCheckBox, &QCheckBox::toggled, this, &TDorvaneMainForm::QSBCheckBoxClick);
    connect(ChirpCheckBox, &QCheckBox::toggled, this, &TDorvaneMainForm::ChirpCheckBoxClick);
    // Shares the chirp box's handler, so ChirpCheckBoxClick runs for a change of either box and
    // must not assume which one it was.
    connect(HandSentCheckBox, &QCheckBox::toggled, this, &TDorvaneMainForm::ChirpCheckBoxClick);
    connect(QRMCheckBox, &QCheckBox::toggled, this, &TDorvaneMainForm::QRMCheckBoxClick);
    connect(WeightingCheckBox, &QCheckBox::toggled, this, &TDorvaneMainForm::WeightingCheckBoxClick);
}

// Runs after the three builders, since it reads the tooltips they set and turns them into
// descriptions. Within it the shortcuts come first, because the toolbar descriptions further down
// quote them.
void TDorvaneMainForm::SetUpKeyboardAndAccessibility()
{
    // Shortcuts: none of them is a key the spinners, the list or the copy
    // area use themselves (arrows, page keys, digits, Ctrl+A, Ctrl+C).
    toolActions_[0]->setShortcut(QKeySequence(Qt::Key_F5));                // Start
    toolActions_[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));      // Text File
    toolActions_[2]->setShortcut(QKeySequence(Qt::Key_F6));                // Words
    toolActions_[3]->setShortcut(QKeySequence(Qt::Key_F7));                // QSO's
    toolActions_[4]->setShortcut(QKeySequence(Qt::Key_Escape));            // Stop
    // Ctrl+Q runs the Finish handler, not the File menu's Exit action, which has no key set here.
    toolActions_[6]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));      // Finish
    // Slot 5 is left out above because the key sits on the menu item alone. Were the toolbar
    // action given the same key, Qt would find it ambiguous within the window and trigger neither.
    Setup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));           // the menu item shows it
    RecordAudioFile1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    HelpAction->setShortcut(QKeySequence(Qt::Key_F1));
    // The keys work wherever the focus lies inside this window, but not while another window, such
    // as an open dialog, is active.
    for (QAction* action : toolActions_)
        action->setShortcutContext(Qt::WindowShortcut);
    // Shift+F6 and Shift+F7 open the Words and QSO's file menus, which
    // otherwise only the buttons' arrows reach; only while the buttons show.
    for (auto [key, slot] : {std::pair{Qt::Key_F6, 2}, std::pair{Qt::Key_F7, 3}}) {
        auto* open = new QAction(this);
        open->setShortcut(QKeySequence(Qt::SHIFT | key));
        // The action appears in no menu or toolbar; adding it to the window is what makes its
        // shortcut live.
        addAction(open);
        QAction* command = toolActions_[size_t(slot)];
        // A shortcut of its own does not follow the tool's state, so visibility and enabling are
        // checked at each press. With the text sources hidden or disabled the key does nothing.
        connect(open, &QAction::triggered, this, [this, command] {
            if (command->isVisible() && command->isEnabled())
                if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(command)))
                    button->showMenu();
        });
    }

    // The copy area: read-only, selectable and copyable from the keyboard;
    // Tab leaves it instead of being swallowed.
    Sent->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Sent->setFocusPolicy(Qt::StrongFocus);
    Sent->setTabChangesFocus(true);
    // Appends the tooltip, so the full description ends with "Right-Click here for options." and
    // follows any change made to that hint.
    AccessibleRoles::describe(Sent, tr("Sent text"), tr("The text that was sent, for checking your copy. %1").arg(Sent->toolTip()));
    AccessibleRoles::describe(Sent->verticalScrollBar(), tr("Sent text scroll bar"), tr("Scrolls the sent text"));

    // The toolbar's window title is the name screen readers are given.
    ToolBar1->setWindowTitle(tr("Session"));
    ToolBar1->setAccessibleName(tr("Session"));
    ToolBar1->setAccessibleDescription(tr("Start and stop sessions, set up the trainer or finish"));
    // A screen reader hears the button's key with its hint.
    for (QAction* action : toolActions_) {
        // Start's description, for example, becomes "Click here to listen to random groups of
        // Morse (F5)". The tooltip on the action is left as it is; only the button's accessible
        // text gains the key.
        QString description = action->toolTip();
        // Setup's key belongs to its menu item, which shows it there.
        const QKeySequence key = action == toolActions_[5] ? Setup1->shortcut() : action->shortcut();
        // A tool without a key keeps its plain hint instead of ending in empty brackets.
        if (!key.isEmpty())
            description += QStringLiteral(" (%1)").arg(key.toString(QKeySequence::NativeText));
        if (QWidget* button = ToolBar1->widgetForAction(action))
            AccessibleRoles::describe(button, action->text(), description);
    }

    // The clock's and status line's names are their text; the group tells
    // what the clock is.
    Label1->setAccessibleDescription(Label1->toolTip());
    // Depends on the clock having its group box as direct parent. With a plain widget in between,
    // the cast gives null and the group is silently left without a description.
    if (auto* group = qobject_cast<QGroupBox*>(Label1->parentWidget()))
        AccessibleRoles::describe(group, group->title(), Label1->toolTip());
    StatusPanel->setAccessibleDescription(tr("Session status"));
    StatusBar1->setAccessibleName(tr("Status"));
    StatusBar1->setAccessibleDescription(tr("Session status and the sound output in use"));

    AccessibleRoles::describeGroupOf(DisplayDelayComboBox, tr("Display Delay"));
    AccessibleRoles::nameComboBox(DisplayDelayComboBox, tr("Display Delay"));
    AccessibleRoles::describeGroupOf(PitchSpinner, tr("Pitch"));
    AccessibleRoles::describeGroupOf(CharacterCountSpinEdit, tr("Characters"));
    // Includes the two fading groups although they start hidden, so their texts are in place
    // whenever they are shown.
    for (TRadioGroup* group : {NoiseRadioGroup, SignalRadioGroup, QSBModeRadioGroup, QSBTypeRadioGroup, RadioGroup1,
                               CodeSpeedRadioGroup})
        AccessibleRoles::describeRadioGroup(group);
    // The group has no tooltip of its own, so it borrows the one on its check box.
    AccessibleRoles::describe(QSBGroup, tr("QSB"), QSBCheckBox->toolTip());
    // "Enable" says nothing once it is heard outside its group, so that box gets a fuller name. It
    // is recognised by its pointer and not by its caption, which keeps the test working when the
    // caption is translated.
    for (QCheckBox* box : {QSBCheckBox, ChirpCheckBox, HandSentCheckBox, QRMCheckBox, SpeedStepCheckBox,
                           PitchDitherCheckBox, WeightingCheckBox})
        AccessibleRoles::describe(box, box == QSBCheckBox ? tr("Enable QSB") : box->text(), box->toolTip());
}
