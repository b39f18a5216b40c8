// The main window as the user and other programs meet it: its caption and
// toolbar, the close rule in every way of closing, the size limit, the tray,
// start and stop by message or command, and CloseNow.
#include "app/TDorvaneMainForm.h"
#include "widgets/TRadioGroup.h"
#include "common/MainWindowTestSupport.h"
#include "settings/window/TConfigureForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace MainWindowTest;

namespace {
// Works the main window through its controls, posted messages and remote commands, and reads the
// outcome from the stored settings, the session and the sound device. Tests that run a session put
// in a manual device first: its buffers stay queued until the test completes one, so a session
// moves on only by completeNext() followed by pump(). pump() delivers posted events alone, in four
// rounds, without waiting for the window system. Stored values and the device factory are set
// before the Trainer is built, and init() resets them for the next test.
void pump()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

// Returns a bare pointer for the test to steer by, while the factory hands ownership to whoever
// asks for a device. The factory captures that one object, so it can serve only one request: a
// second would wrap the same pointer again. Once the device may have been closed the pointer must
// not be used; tests that look past a close take device->report beforehand.
ManualDevice* useManualDevice()
{
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    return device;
}
}  // namespace

// The underscore keeps the class apart from the namespace MainWindowTest, which a class of the
// same name would clash with.
class MainWindowTest_ : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        wipeConfig();
        boxes() = {};
        // A factory left by the previous test would still hold the pointer to that test's device,
        // which has already been given away.
        MainWindowTest::services().waveDevice = {};
        // Without a countdown the first buffers are queued as soon as a start has been pumped.
        store("Pause", 0);
    }

    void captionToolbarAndMenus();
    void controlsHoldTheStoredRanges();
    void closeRule_data();
    void closeRule();
    void closeAfterRestoreFromTrayNeedsOneRequest();
    void resizeStopsAtTheMinimum();
    void radioCaptionsShowWhole_data();
    void radioCaptionsShowWhole();
    void minimisingWithoutTrayKeepsTheWindow();
    void messagesStartAndStop();
    void remoteCommands();
    void closeNowDuringSessionSavesAndCloses();
    void closeNowWhileHiddenInTheTray();
    void trayHintShowsLastGroup();
    void singleWordsOnlyLeavesTrayHintOfWordLists();
    void delayChangeEmptiesTheDisplayAndKeepsPending();
    void keysReachingTheWindowAreDiscarded();
};

// A lesson rendered without the window takes the stored values through the
// same lists and ranges as these controls: they must agree.
void MainWindowTest_::controlsHoldTheStoredRanges()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    QCOMPARE(w.RadioGroup1->Count(), TrainerSettings::SpeedItems);
    QCOMPARE(w.CodeSpeedRadioGroup->Count(), TrainerSettings::DelayItems);
    QCOMPARE(w.DisplayDelayComboBox->count(), TrainerSettings::DisplayDelayItems);
    // Index 0 hides the copy, so index n stands for a delay of n - 1 up to index 11, which is 10;
    // index 12 then jumps to 20. The captions on both sides of each change of step are checked.
    QCOMPARE(w.DisplayDelayComboBox->itemText(0), QString("Hide"));
    QCOMPARE(w.DisplayDelayComboBox->itemText(1), QString("0"));
    QCOMPARE(w.DisplayDelayComboBox->itemText(11), QString("10"));
    QCOMPARE(w.DisplayDelayComboBox->itemText(12), QString("20"));
    QCOMPARE(w.NoiseRadioGroup->Count(), TrainerSettings::NoiseLevelItems);
    QCOMPARE(w.SignalRadioGroup->Count(), TrainerSettings::SignalLevelItems);
    QCOMPARE(w.QSBModeRadioGroup->Count(), TrainerSettings::QsbModeItems);
    QCOMPARE(w.QSBTypeRadioGroup->Count(), TrainerSettings::QsbTypeItems);
    QCOMPARE(w.PitchSpinner->minimum(), TrainerSettings::PitchMinimum);
    QCOMPARE(w.PitchSpinner->maximum(), TrainerSettings::PitchMaximum);
    QCOMPARE(w.configureForm()->SessionLengthSpinEdit->minimum(), TrainerSettings::SessionMinimum);
    QCOMPARE(w.configureForm()->SessionLengthSpinEdit->maximum(), TrainerSettings::SessionMaximum);
    w.CloseNow();
}

void MainWindowTest_::captionToolbarAndMenus()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    QCOMPARE(w.windowTitle(), QString("Dorvane Method CW Trainer - Pardune"));
    QStringList captions;
    // Separators are left out here, whereas the menus below keep them as "-", so that their
    // grouping is checked too.
    for (QAction* action : w.ToolBar1->actions())
        if (!action->isSeparator())
            captions << action->text();
    // The progress and practice buttons come after the session's own.
    QCOMPARE(captions, (QStringList{"Start", "Text FIle", "Words", "QSO's", "Stop", "Setup", "Finish", "Check Copy",
                                    "Progress", "Sending Practice"}));
    QCOMPARE(w.ToolBar1->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(!w.ToolButton4->isEnabled());
    QCOMPARE(w.ToolButton3->toolTip(), QString("Click here to listen to random groups of Morse"));
    QVERIFY(w.ToolButton7->defaultAction()->menu() == w.WordsPopupMenu);
    QVERIFY(w.ToolButton8->defaultAction()->menu() == w.QSOPopupMenu);
    QStringList top;
    for (QAction* action : w.menuBar()->actions())
        top << action->text();
    QCOMPARE(top, (QStringList{"&File", "&Progress", "&Help"}));
    QStringList help;
    for (QAction* action : w.HelpMenu->actions())
        help << (action->isSeparator() ? QString("-") : action->text());
    QCOMPARE(help, (QStringList{"&Help", "First Sessions &Guide", "-", "About"}));
    QStringList file;
    for (QAction* action : w.File1->actions())
        file << (action->isSeparator() ? QString("-") : action->text());
    QCOMPARE(file, (QStringList{"&Setup", "-", "&Open Lesson...", "Save &Lesson...", "Record Audio File", "-", "&Exit"}));
    // Captions are compared letter for letter: the blank after "Clear" belongs to it.
    QStringList popup;
    for (QAction* action : w.PopupMenu1->actions())
        popup << (action->isSeparator() ? QString("-") : action->text());
    QCOMPARE(popup, (QStringList{"Select Font", "-", "Single Words Only", "-", "Clear ", "-", "Save To File"}));
    QStringList delays;
    for (int i = 0; i < w.DisplayDelayComboBox->count(); ++i)
        delays << w.DisplayDelayComboBox->itemText(i);
    QCOMPARE(delays, (QStringList{"Hide", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20"}));
    QCOMPARE(w.RadioGroup1->Count(), 14);
    QCOMPARE(w.RadioGroup1->ItemCaption(13), QString("80"));
    QCOMPARE(w.PitchSpinner->minimum(), 350);
    QCOMPARE(w.PitchSpinner->maximum(), 1500);
    QVERIFY(w.Sent->isReadOnly());
    // The timer has its interval from the start, but must not run while no session does.
    QCOMPARE(trainer.session().timer().interval(), 50);
    QVERIFY(!trainer.session().timer().isActive());
}

void MainWindowTest_::closeRule_data()
{
    // Picks the branch of the request lambda in closeRule: 0 closes the window itself, 1 triggers
    // the menu action, 2 clicks the toolbar button.
    QTest::addColumn<int>("way");
    QTest::newRow("close box") << 0;
    QTest::newRow("Exit") << 1;
    QTest::newRow("Finish") << 2;
}

// A close asked for during a session takes three requests, whichever way it is asked: the first
// ends the sending, the second is refused while the last buffers are out, the third goes through.
void MainWindowTest_::closeRule()
{
    QFETCH(int, way);
    // A known value to compare with: 750 read back after the refused requests shows that nothing
    // was saved, 900 after the third shows that the close did save.
    store("Pitch", 750);
    ManualDevice* device = useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    auto request = [&] {
        if (way == 0)
            w.close();
        else if (way == 1)
            w.Exit1->trigger();
        else
            w.ToolButton10->click();
    };
    w.StartButtonClick();
    pump();
    // The session keeps two buffers in flight, the one being heard and the next.
    QCOMPARE(device->queued(), 2);
    w.PitchSpinner->setValue(900);  // kept only by a close that goes through

    request();  // while sending: the session winds down, the window stays
    QVERIFY(w.isVisible());
    QCOMPARE(trainer.session().sessionPhase(), 1);
    request();  // during the last two characters: still refused, and Start
    QVERIFY(w.isVisible());  // waits for the last buffers
    QVERIFY(!w.ToolButton3->isEnabled());
    QCOMPARE(stored("Pitch"), 750);
    // Taken before the request that closes, because the device itself may be gone afterwards; the
    // report can still be read.
    const auto report = device->report;
    request();  // a third request closes
    QVERIFY(!w.isVisible());
    QCOMPARE(stored("Pitch"), 900);
    QVERIFY(report->closed);
    QCOMPARE(report->queuedAtClose, 0);  // reset before the device closed
}

// Counterpart to closeRule: coming back from the tray during a session turns mayClose() from false
// to true, so a single close() is enough where three requests were needed.
void MainWindowTest_::closeAfterRestoreFromTrayNeedsOneRequest()
{
    useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    w.StartButtonClick();
    pump();
    QVERIFY(!trainer.session().mayClose());
    w.hide();
    w.TrayIcon1Click();
    QVERIFY(w.isVisible());
    QVERIFY(trainer.session().mayClose());
    w.close();
    QVERIFY(!w.isVisible());
}

void MainWindowTest_::resizeStopsAtTheMinimum()
{
    int width = 300;
    int height = 900;
    // Each side is limited by itself: the width of 300 is raised to 651, while the height of 900
    // is already above its minimum and passes unchanged.
    TDorvaneMainForm::FormCanResize(width, height);
    QCOMPARE(width, 651);
    QCOMPARE(height, 900);
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QCOMPARE(w.size(), QSize(668, 535));
    w.resize(400, 300);
    // The limits are checked on the frame, title bar and borders included, not on the client size
    // that resize() sets.
    const QSize outer = w.frameGeometry().size();
    QVERIFY2(outer.width() >= 651 && outer.height() >= 508,
             qPrintable(QString("%1 x %2").arg(outer.width()).arg(outer.height())));
}

void MainWindowTest_::radioCaptionsShowWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(668, 535);
    // Far below the minimum, so the window ends up at the smallest size it allows.
    QTest::newRow("smallest") << QSize(1, 1);
}

void MainWindowTest_::radioCaptionsShowWhole()
{
    QFETCH(QSize, size);
    store("QSB", 1);  // its two lists show only with fading on
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    w.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.QSBTypeRadioGroup->isVisible());
    const QList<QRadioButton*> buttons = w.findChildren<QRadioButton*>();
    // Keeps the loop below from passing with nothing to check.
    QVERIFY(buttons.size() >= 4);
    for (const QRadioButton* button : buttons) {
        // Buttons in a hidden group have no layout worth measuring.
        if (!button->isVisibleTo(&w))
            continue;
        const QString name = button->text();
        // Wide enough for its caption, and not cut off by its group.
        QVERIFY2(button->width() >= button->sizeHint().width(),
                 qPrintable(QString("%1: %2 < %3").arg(name).arg(button->width()).arg(button->sizeHint().width())));
        // A child's geometry is given in its parent's coordinates, as is the parent's
        // contentsRect, so the two compare without mapping.
        const QWidget* group = button->parentWidget();
        QVERIFY2(group->contentsRect().contains(button->geometry()),
                 qPrintable(QString("%1: %2,%3 %4x%5 in %6x%7").arg(name).arg(button->x()).arg(button->y())
                                .arg(button->width()).arg(button->height())
                                .arg(group->contentsRect().width()).arg(group->contentsRect().height())));
    }
}

void MainWindowTest_::minimisingWithoutTrayKeepsTheWindow()
{
    // The rule holds only where there is no tray to go to.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("a system tray is present here");
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    w.showMinimized();
    pump();
    // pump() covers posted events only; this lets the window system's events through as well, so
    // that a late hide would still be caught below.
    QCoreApplication::processEvents();
    QVERIFY(w.isVisible());
    QVERIFY(w.isMinimized());
}

// Walks one session from start to idle by posted messages alone. Nothing happens at postEvent();
// each message takes effect in the pump() after it.
void MainWindowTest_::messagesStartAndStop()
{
    ManualDevice* device = useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QCoreApplication::postEvent(&w, new WindowMessageEvent(WM_STARTSESSION, 7, 9));
    pump();
    QVERIFY(!trainer.isIdle());
    QCOMPARE(device->queued(), 2);
    QVERIFY(!w.ToolButton3->isEnabled());
    // A second start while sending is ignored: still two in flight.
    QCoreApplication::postEvent(&w, new WindowMessageEvent(WM_STARTSESSION, 0, 0));
    pump();
    QCOMPARE(device->queued(), 2);
    // One buffer done makes the session queue the next, so the count returns to two.
    device->completeNext();
    pump();
    QCOMPARE(device->queued(), 2);
    QCoreApplication::postEvent(&w, new WindowMessageEvent(WM_STOPSESSION, 0, 0));
    pump();
    // Phase 1 is the winding down: nothing new is queued, so completing the two buffers still in
    // flight brings the trainer to idle.
    QCOMPARE(trainer.session().sessionPhase(), 1);
    device->completeNext();
    pump();
    device->completeNext();
    pump();
    QVERIFY(trainer.isIdle());
    // One character completed while sending and two after the stop: 1 + 2 = 3.
    QCOMPARE(w.CopyText().size(), 3);
}

// RemoteCommand answers at once, with an empty string when the request is taken and the reason
// when it is not. Taken requests are posted, so their effect shows only after pump().
void MainWindowTest_::remoteCommands()
{
    useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QCOMPARE(w.RemoteCommand("dance", {}), QString("not supported"));
    // The setup dialog stops sessions and keeps the window's buttons from
    // starting one; so it keeps requests from starting one too, also a start
    // asked for just before it opened.
    QCoreApplication::postEvent(&w, new WindowMessageEvent(WM_STARTSESSION, 0, 0));
    w.configureForm()->show();
    QCOMPARE(w.RemoteCommand("start", {}), QString("the setup dialog is open"));
    QCOMPARE(w.RemoteCommand("play", "/tmp/lesson.txt"), QString("the setup dialog is open"));
    // Delivers the start posted before the dialog opened; it has to be dropped here, not kept
    // until the dialog closes.
    pump();
    QVERIFY(trainer.isIdle());
    w.configureForm()->hide();
    QCOMPARE(w.RemoteCommand("start", {}), QString());
    QVERIFY(trainer.isIdle());  // posted, not run yet
    pump();
    QVERIFY(!trainer.isIdle());
    // Whatever is asked while a session runs, the refusal reads the same.
    QCOMPARE(w.RemoteCommand("start", {}), QString("a session is already running"));
    QCOMPARE(w.RemoteCommand("play", "/tmp/lesson.txt"), QString("a session is already running"));
    // The running session refuses "start" and "play" but still takes "stop", which leads to the
    // winding down and not straight to idle.
    QCOMPARE(w.RemoteCommand("stop", {}), QString());
    pump();
    QCOMPARE(trainer.session().sessionPhase(), 1);
}

// CloseNow() goes past the close rule: one call in the middle of sending closes the window, saves
// the settings and the form's state, and empties the device's queue before closing it.
void MainWindowTest_::closeNowDuringSessionSavesAndCloses()
{
    ManualDevice* device = useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    w.StartButtonClick();
    pump();
    // Changed after the start, so that the 4 can be in the store only if CloseNow() saved it.
    w.NoiseRadioGroup->SetItemIndex(4);
    const auto report = device->report;
    w.CloseNow();
    QVERIFY(!w.isVisible());
    QCOMPARE(stored("Noise Level"), 4);
    QCOMPARE(stored("Saved", 0, "FormState"), 1);
    QVERIFY(report->closed);
    QCOMPARE(report->queuedAtClose, 0);
    pump();  // the buffers handed back by the reset change nothing
    QCOMPARE(stored("Noise Level"), 4);
}

// Saving and closing must not depend on the window being visible. The pitch is changed while
// hidden, so 1234 in the store can only come from CloseNow().
void MainWindowTest_::closeNowWhileHiddenInTheTray()
{
    ManualDevice* device = useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    w.StartButtonClick();
    pump();
    w.hide();
    w.PitchSpinner->setValue(1234);
    const auto report = device->report;
    w.CloseNow();
    QCOMPARE(stored("Pitch"), 1234);
    QVERIFY(report->closed);
    w.TrayIcon1Click();  // nothing comes back after the close
    QVERIFY(!w.isVisible());
}

// Collects what the device was given to play and expects the last whole group of it as the hint,
// in the session and on the tray icon alike.
void MainWindowTest_::trayHintShowsLastGroup()
{
    ManualDevice* device = useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    w.StartButtonClick();
    pump();
    QString heard;
    // Goes on until the text holds two spaces and ends in one: "ab cd" continues, "ab cd " stops.
    // The space at the end makes sure the last group is complete; in the middle of a group the
    // hint would still name the one before.
    while (!heard.endsWith(' ') || heard.count(' ') < 2) {
        heard += QString::fromLatin1(device->completeNext());
        pump();
    }
    // SkipEmptyParts drops the empty piece after the closing space, which would otherwise be
    // last().
    const QStringList groups = heard.split(' ', Qt::SkipEmptyParts);
    QCOMPARE(trainer.session().trayHint(), groups.last());
    QCOMPARE(w.TrayIcon1->toolTip(), groups.last());
    w.CloseNow();
}

// With single words only, the hint stays empty even though words are being completed; switching
// that off during the session makes the hint follow again.
void MainWindowTest_::singleWordsOnlyLeavesTrayHintOfWordLists()
{
    // Word lists play only when the lesson holds all 40 characters.
    store("Letters", 40);
    ManualDevice* device = useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    w.SingleWordsOnly1->trigger();
    QVERIFY(trainer.lessonSettings().values().singleWordOnly);
    QVERIFY(w.BeginWordListSession({"CQ"}, false));
    pump();
    // Eight buffers are enough for the word to have been shown twice, as the copy text confirms,
    // so an empty hint is not just a matter of too little sound.
    for (int i = 0; i < 8; ++i) {
        device->completeNext();
        pump();
    }
    QVERIFY(w.CopyText().startsWith(" cq cq"));
    QCOMPARE(trainer.session().trayHint(), QString());
    w.SingleWordsOnly1->trigger();
    // Three more buffers are enough for the next word to end and reach the hint.
    for (int i = 0; i < 3; ++i) {
        device->completeNext();
        pump();
    }
    QCOMPARE(trainer.session().trayHint(), QString("cq"));
    w.CloseNow();
}

void MainWindowTest_::delayChangeEmptiesTheDisplayAndKeepsPending()
{
    // Index 4 of the list is a delay of 3, since index 0 is "Hide" and index 1 is 0.
    store("Display Delay", 4);  // three items behind
    ManualDevice* device = useManualDevice();
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    w.StartButtonClick();
    pump();
    for (int i = 0; i < 6; ++i) {
        device->completeNext();
        pump();
    }
    // Six heard less three held back leaves three on display.
    QCOMPARE(w.CopyText().size(), 3);
    w.DisplayDelayComboBox->setCurrentIndex(1);  // delay 0
    // Emptying the display must not lose the items held back; the next buffer brings them out.
    QCOMPARE(w.CopyText(), QString());
    // The seventh buffer. texts[0] to texts[2] were on display before the change and do not
    // return; texts[3] to texts[5] were held back, and texts[6] is the new one.
    device->completeNext();
    pump();
    // The three held back and the one just heard follow at once.
    QCOMPARE(w.CopyText(), QString::fromLatin1(device->texts[3] + device->texts[4] + device->texts[5] +
                                               device->texts[6]));
    w.StopButtonClick();
    w.StopButtonClick();
    w.CloseNow();
}

// An accepted key event does not travel on to anyone else, and the letter must not end up in the
// copy text either.
void MainWindowTest_::keysReachingTheWindowAreDiscarded()
{
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    // Sent straight to the window, not to a control that could make use of the letter.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&w, &press);
    QVERIFY(press.isAccepted());
    QCOMPARE(w.CopyText(), QString());
}

QTEST_MAIN(MainWindowTest_)
#include "tst_mainwindow.moc"
