// Sessions end to end: start, countdown, sending, the length limit, stop and
// wind-down, the copy display and its delays, and the send cycle's two
// buffers in flight in both notification modes.
#include "app/TDorvaneMainForm.h"
#include "common/Waits.h"
#include "widgets/TRadioGroup.h"
#include "common/MainWindowTestSupport.h"
#include "platform/WaveOut.h"
#include "settings/window/TConfigureForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <climits>

using namespace MainWindowTest;

namespace {
// A window with a hand-set clock (milliseconds), shown so that the lesson exists.

QString joined(const std::vector<QByteArray>& texts, size_t count)
{
    QString all;
    for (size_t i = 0; i < count && i < texts.size(); ++i)
        all += QString::fromLatin1(texts[i]);
    return all;
}

void pump()
{
    // Posted steps and display updates; each step posts at most one more.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}
}  // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        wipeConfig();
        boxes() = {};
        MainWindowTest::services().waveDevice = {};
    }
    void cleanup() { MainWindowTest::services().waveDevice = {}; }

    void randomGroupsRunToTheLengthLimit();
    void countdownShowsSecondsThenStarts();
    void pauseBeyondTheSpinnerCountsFromItsTop_data();
    void pauseBeyondTheSpinnerCountsFromItsTop();
    void stopDuringCountdownStartsNothing();
    void stopWhileSendingWindsDownThenSecondStopIsImmediate();
    void displayDelay_data();
    void displayDelay();
    void twoInFlightAndRingOrder_data();
    void twoInFlightAndRingOrder();
    void textSources_data();
    void textSources();
    void wordSessionEndsBetweenEntriesAfterTheLength();
    void changeToHideKeepsPendingForTheEnd();
    void signalLevel_data();
    void signalLevel();
    void withoutSoundOutputNothingStarts();
    void soundOutputOpensOnceTheWindowIsUp();
    void emptyLessonDoesNotStart();
};

void SessionTest::randomGroupsRunToTheLengthLimit()
{
    store("Pause", 0);
    Window w;
    QCOMPARE(w->configureForm()->SessionLengthSpinEdit->value(), 5);
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);

    w->StartButtonClick();
    QVERIFY(!w.trainer->isIdle());
    QCOMPARE(w->Label1->text(), QString("00:00"));
    QVERIFY(!w->ToolButton3->isEnabled());
    QVERIFY(w->ToolButton4->isEnabled());
    QVERIFY(!w->CharacterCountSpinEdit->isEnabled());
    QVERIFY(!w.trainer->session().mayClose());

    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 20, LongWait);
    QVERIFY(w->isVisible());
    w.now = 299 * 1000 + 999;  // not yet five minutes
    QTRY_COMPARE_WITH_TIMEOUT(w->Label1->text(), QString("04:59"), LongWait);
    QCOMPARE(w.trainer->session().sessionPhase(), 0);
    w.now = 300 * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    QCOMPARE(w->Label1->text(), QString("05:00"));
    QVERIFY(w.trainer->isIdle());
    QVERIFY(w.trainer->session().mayClose());
    QVERIFY(!w.trainer->session().timer().isActive());
    QVERIFY(w->ToolButton3->isEnabled());
    QVERIFY(!w->ToolButton4->isEnabled());

    // Every item heard reached the display, in groups of one to eight from k and m.
    const QString copy = w->CopyText();
    QCOMPARE(copy.size(), w.trainer->session().sentCount());
    QCOMPARE(w->StatusText(), QString("  %1 characters sent").arg(w.trainer->session().sentCount()));
    const QStringList groups = copy.split(' ');
    for (int i = 0; i + 1 < groups.size(); ++i) {
        QVERIFY2(groups[i].size() >= 1 && groups[i].size() <= 8, qPrintable(copy));
        QVERIFY2(QRegularExpression("^[km]+$").match(groups[i]).hasMatch(), qPrintable(copy));
    }
    QVERIFY(boxes().captions.isEmpty());
}

void SessionTest::countdownShowsSecondsThenStarts()
{
    store("Pause", 3);
    Window w;
    w->StartButtonClick();
    QCOMPARE(w->Label1->text(), QString("3"));
    QVERIFY(!w->ToolButton3->isEnabled());
    QCOMPARE(w.trainer->session().buffersInFlight(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(w->Label1->text(), QString("2"), 3000);
    QCOMPARE(w.trainer->session().sentCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(w->Label1->text(), QString("1"), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() > 0, 3000);
    QCOMPARE(w->Label1->text(), QString("00:00"));
    w->StopButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), LongWait);
}

void SessionTest::pauseBeyondTheSpinnerCountsFromItsTop_data()
{
    QTest::addColumn<QString>("pause");
    QTest::newRow("61") << "61";
    QTest::newRow("largest") << QString::number(INT_MAX);
    QTest::newRow("beyond an int") << "2147483648";
    QTest::newRow("far beyond") << "+99999999999999999999999";
}

void SessionTest::pauseBeyondTheSpinnerCountsFromItsTop()
{
    QFETCH(QString, pause);
    storeString("Pause", pause);
    Window w;
    w->StartButtonClick();
    QCOMPARE(w->Label1->text(), QString("60"));
    w->StopButtonClick();
    QVERIFY(w.trainer->isIdle());
}

void SessionTest::stopDuringCountdownStartsNothing()
{
    store("Pause", 1);
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Window w;
    w->StartButtonClick();
    QVERIFY(!w.trainer->isIdle());
    w->StopButtonClick();
    QVERIFY(w.trainer->isIdle());
    QVERIFY(!w.trainer->session().timer().isActive());
    QVERIFY(w->ToolButton3->isEnabled());
    // The timer that would end the countdown is off; ticks that were already
    // due change nothing either.
    for (int tick = 0; tick < 40; ++tick)
        w->Timer1Timer();
    pump();
    QCOMPARE(int(device->texts.size()), 0);
    QVERIFY(w.trainer->isIdle());
    QVERIFY(w.trainer->session().mayClose());
}

void SessionTest::stopWhileSendingWindsDownThenSecondStopIsImmediate()
{
    store("Pause", 0);
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    pump();
    QCOMPARE(device->queued(), 2);
    for (int i = 0; i < 5; ++i) {
        device->completeNext();
        pump();
        QCOMPARE(device->queued(), 2);
    }
    w->StopButtonClick();
    QCOMPARE(w.trainer->session().sessionPhase(), 1);
    QVERIFY(!w.trainer->isIdle());
    device->completeNext();
    pump();
    QCOMPARE(device->queued(), 1);
    QCOMPARE(w.trainer->session().sessionPhase(), 2);

    // A second Stop ends the session for the learner at once; the last
    // buffer still plays, and until it is back Start is neither offered nor
    // taken.
    w->StopButtonClick();
    QVERIFY(w.trainer->session().mayClose());
    QVERIFY(!w.trainer->isIdle());
    QVERIFY(!w->ToolButton4->isEnabled());
    for (QAction* start : {w->ToolButton3->defaultAction(), w->ToolButton7->defaultAction()})
        QVERIFY2(!start->isEnabled(), qPrintable(start->text()));
    QVERIFY(!w->StartButton->isEnabled());
    w->StartButtonClick();
    pump();
    QCOMPARE(device->queued(), 1);
    QCOMPARE(ended.count(), 0);
    device->completeNext();
    pump();
    QCOMPARE(ended.count(), 1);
    QVERIFY(w.trainer->isIdle());
    QVERIFY(w->ToolButton3->isEnabled());
    QVERIFY(w->StartButton->isEnabled());
    QCOMPARE(device->queued(), 0);
    // All seven queued items were heard and shown.
    QCOMPARE(w->CopyText(), joined(device->texts, 7));
    QCOMPARE(w->StatusText(), QString("  7 characters sent"));
}

void SessionTest::displayDelay_data()
{
    QTest::addColumn<int>("item");    // of the "Display Delay" list
    QTest::addColumn<int>("behind");  // items held back, -1 Hide
    QTest::newRow("delay 0") << 1 << 0;
    QTest::newRow("delay 3") << 4 << 3;
    QTest::newRow("delay 20") << 12 << 20;
    QTest::newRow("hide") << 0 << -1;
}

void SessionTest::displayDelay()
{
    QFETCH(int, item);
    QFETCH(int, behind);
    store("Pause", 0);
    store("Display Delay", item);
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Window w;
    QCOMPARE(w.trainer->session().displayDelay(), behind);
    w->StartButtonClick();
    pump();
    QCOMPARE(w->StatusText(), QString());
    for (int heard = 1; heard <= 30; ++heard) {
        device->completeNext();
        pump();
        QCOMPARE(w->StatusText(), QString("  %1 characters sent").arg(heard));
        if (behind < 0) {
            QCOMPARE(w->CopyText(), QString("Display will reveal at the end of the training session.\n"
                                            "(Display Delay 'Hide' option selected)."));
        } else {
            QCOMPARE(w->CopyText(), joined(device->texts, size_t(qMax(0, heard - behind))));
        }
    }
    w->StopButtonClick();
    device->completeNext();
    pump();
    device->completeNext();
    pump();
    QVERIFY(w.trainer->isIdle());
    QCOMPARE(w->CopyText(), joined(device->texts, 32));
}

void SessionTest::twoInFlightAndRingOrder_data()
{
    QTest::addColumn<bool>("callback");
    QTest::newRow("window messages") << false;
    QTest::newRow("callback") << true;
}

void SessionTest::twoInFlightAndRingOrder()
{
    QFETCH(bool, callback);
    store("Pause", 0);
    store("Callback", callback ? 1 : 0);
    auto log = std::make_shared<DeviceLog>();
    MainWindowTest::services().waveDevice = ([log] {
        return std::unique_ptr<WaveOut::Device>(new CheckingDevice(WaveOut::createDevice(), log));
    });
    Window w;
    QCOMPARE(w.trainer->lessonSettings().values().useCallbacks, callback);
    QVERIFY(boxes().captions.isEmpty());
    size_t total = 0;
    for (int session = 0; session < 2; ++session) {
        QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
        w->StartButtonClick();
        QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 41 + session * 2, LongWait);  // the ring wraps several times
        w->StopButtonClick();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
        QCOMPARE(log->inFlight.load(), 0);
        // Never more than two. In callback mode the unpaced output may hand
        // the first buffer back on its own thread before the second primed
        // step has written: two are then never out at the same moment.
        if (callback)
            QVERIFY2(log->maxInFlight.load() >= 1 && log->maxInFlight.load() <= 2,
                     qPrintable(QString::number(log->maxInFlight.load())));
        else
            QCOMPARE(log->maxInFlight.load(), 2);
        QCOMPARE(log->rewrittenWhileQueued.load(), 0);
        // One buffer per item heard; the ring order carries over between sessions.
        QCOMPARE(log->writes.size() - total, size_t(w.trainer->session().sentCount()));
        total = log->writes.size();
        for (size_t i = 0; i < total; ++i)
            QCOMPARE(log->writes[i], &w.trainer->session().header(int(i % 4)));
        QCOMPARE(w.trainer->session().headerIndex(), int(total % 4));
    }
}

void SessionTest::textSources_data()
{
    QTest::addColumn<bool>("textFile");
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QStringList>("sent");  // display texts in queue order; empty: not checked

    QTest::newRow("word list drops the apostrophe")
        << false << QStringList{"DON'T"} << QString(" dont ") << QStringList{" ", "d", "o", "n", "t", " "};
    QTest::newRow("text file turns it into a space")
        << true << QStringList{"DON'T"} << QString("don t") << QStringList{"d", "o", "n", " ", "t"};
    QTest::newRow("joined run in a word list")
        << false << QStringList{"^SK"} << QString(" ^sk ") << QStringList{" ", "^s", "k", " "};
    QTest::newRow("joined run ends at the space")
        << true << QStringList{"^SK E"} << QString("^sk e") << QStringList{"^s", "k", " ", "e"};
    QTest::newRow("single line AB") << true << QStringList{"AB"} << QString("ab") << QStringList{"a", "b"};
    QTest::newRow("empty line and line ends collapse")
        << true << QStringList{"CQ CQ", "", "DE"} << QString("cq cq de")
        << QStringList{"c", "q", " ", "c", "q", " ", "d", "e"};
    QTest::newRow("spaces collapse") << true << QStringList{"A  ?  B"} << QString("a ? b")
                                     << QStringList{"a", " ", "?", " ", "b"};
    QTest::newRow("empty contact sends two spaces") << false << QStringList{""} << QString("  ")
                                                    << QStringList{" ", " "};
    QTest::newRow("a contact of 999 characters still ends the session")
        << false << QStringList{QString(999, 'e')} << (" " + QString(999, 'e') + " ") << QStringList{};
}

void SessionTest::textSources()
{
    QFETCH(bool, textFile);
    QFETCH(QStringList, source);
    QFETCH(QString, copy);
    QFETCH(QStringList, sent);
    store("Letters", 40);
    store("Display Delay", 3);  // two words behind, then revealed
    auto log = std::make_shared<DeviceLog>();
    MainWindowTest::services().waveDevice = ([log] {
        return std::unique_ptr<WaveOut::Device>(new CheckingDevice(WaveOut::createDevice(), log));
    });
    Window w;
    QCOMPARE(w->CharacterCountSpinEdit->value(), 40);
    QVERIFY(w->ToolButton6->defaultAction()->isVisible());
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    const bool started = textFile ? w->BeginTextFileSession(source) : w->BeginWordListSession(source, true);
    QVERIFY(started);
    QVERIFY(!w.trainer->isIdle());
    QVERIFY(!w->ToolButton7->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    QCOMPARE(w->CopyText(), copy);
    if (!sent.isEmpty()) {
        QStringList queued;
        for (const QByteArray& t : log->texts)
            queued << QString::fromLatin1(t);
        QCOMPARE(queued, sent);
    }
    QCOMPARE(log->inFlight.load(), 0);
    QVERIFY(log->maxInFlight.load() <= 2);
    QVERIFY(w.trainer->isIdle());
    QVERIFY(w->ToolButton7->isEnabled());
    QVERIFY(w->CharacterCountSpinEdit->isEnabled());
}

void SessionTest::wordSessionEndsBetweenEntriesAfterTheLength()
{
    store("Letters", 40);
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Window w;
    w->configureForm()->SessionLengthSpinEdit->setValue(1);
    QVERIFY(w->BeginWordListSession({"PARIS"}, false));
    pump();
    for (int i = 0; i < 9; ++i) {  // space, P A R I S, space, P A
        device->completeNext();
        pump();
    }
    QCOMPARE(w.trainer->session().sessionPhase(), 0);
    w.now = 60 * 1000;  // the minute is up in the middle of the second word
    while (w.trainer->session().sessionPhase() == 0) {
        device->completeNext();
        pump();
    }
    device->completeNext();
    pump();
    device->completeNext();
    pump();
    QVERIFY(w.trainer->isIdle());
    QCOMPARE(w->CopyText(), QString(" paris paris "));
}

void SessionTest::changeToHideKeepsPendingForTheEnd()
{
    store("Pause", 0);
    store("Display Delay", 4);  // three behind
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Window w;
    w->StartButtonClick();
    pump();
    for (int i = 0; i < 6; ++i) {
        device->completeNext();
        pump();
    }
    QCOMPARE(w->CopyText(), joined(device->texts, 3));
    device->completeNext();
    QCoreApplication::sendPostedEvents();  // the done notification
    QCoreApplication::sendPostedEvents();  // the step, which asks for a display update
    w->DisplayDelayComboBox->setCurrentIndex(0);
    pump();
    QCOMPARE(w->CopyText(), QString());
    device->completeNext();
    pump();
    QVERIFY(w->CopyText().startsWith("Display will reveal"));
    w->StopButtonClick();
    device->completeNext();
    pump();
    device->completeNext();
    pump();
    QVERIFY(w.trainer->isIdle());
    // Emptied by the change; everything held back then and since is revealed.
    const std::vector<QByteArray> later(device->texts.begin() + 3, device->texts.end());
    QCOMPARE(w->CopyText(), joined(later, later.size()));
}

void SessionTest::signalLevel_data()
{
    QTest::addColumn<int>("signal");  // item: S1..S7, S9
    QTest::addColumn<int>("qsbType");  // -1 no fading, 0 shallow, 1 deep
    QTest::addColumn<int>("level");    // percent the mixer is given
    QTest::newRow("S9") << 7 << -1 << 100;
    QTest::newRow("S1") << 0 << -1 << 12;
    QTest::newRow("S5") << 4 << -1 << 62;
    QTest::newRow("S9 deep fade at its trough") << 7 << 1 << 30;
    QTest::newRow("S9 shallow fade at its trough") << 7 << 0 << 70;
}

// Levels compared by the peak of the same character ('m' at the same speed
// and pitch, no noise) against a reference session at S9 without fading.
void SessionTest::signalLevel()
{
    QFETCH(int, signal);
    QFETCH(int, qsbType);
    QFETCH(int, level);
    store("Letters", 40);
    auto peakOf = [](int signalItem, int fading) {
        auto* device = new ManualDevice;
        MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
        Window w;
        w->SignalRadioGroup->SetItemIndex(signalItem);
        if (fading >= 0) {
            w->QSBCheckBox->setChecked(true);
            w->QSBModeRadioGroup->SetItemIndex(0);  // fast
            w->QSBTypeRadioGroup->SetItemIndex(fading);
            for (int tick = 0; tick < 94; ++tick)  // 4.70 rad: sin is -1 there, the deepest point
                w->Timer1Timer();
        }
        w->BeginTextFileSession({"MM"});
        pump();
        const int peak = device->peaks.at(0);
        return peak;
    };
    const int reference = peakOf(7, -1);
    QVERIFY(reference > 1000);
    const int peak = peakOf(signal, qsbType);
    QVERIFY2(qAbs(peak * 100 - reference * level) <= reference,
             qPrintable(QString("peak %1 of %2").arg(peak).arg(reference)));
}

// Without a sound output the window says what to do, keeps saying it in the
// status bar, and starts nothing that nobody would hear; once a device opens
// (a sound server has been started) Start plays.
void SessionTest::withoutSoundOutputNothingStarts()
{
    store("Pause", 0);
    bool serverUp = false;
    MainWindowTest::services().waveDevice = ([&serverUp]() -> std::unique_ptr<WaveOut::Device> {
        if (serverUp)
            return std::make_unique<ManualDevice>();
        return WaveOut::createDevice("no-such-backend");
    });
    Window w;
    QCOMPARE(boxes().captions, QStringList{"waveOutOpen"});
    QVERIFY2(boxes().texts.first().contains("DORVANE_AUDIO=virtual"), qPrintable(boxes().texts.first()));
    QVERIFY(w->SoundPanel->isVisible());
    QCOMPARE(w->SoundPanel->text(), QString("No sound output"));

    w->StartButtonClick();
    pump();
    QCOMPARE(boxes().captions, (QStringList{"waveOutOpen", "No sound output"}));
    QVERIFY(boxes().texts.last().contains("cannot start"));
    QVERIFY(w.trainer->isIdle());
    QVERIFY(!w.trainer->session().timer().isActive());
    QVERIFY(w->ToolButton3->isEnabled());
    QVERIFY(!w->ToolButton4->isEnabled());
    // Asked from the command line: refused with the reason, no box.
    const QString refusal = w->RemoteCommand("start", {});
    QVERIFY2(refusal.startsWith("no sound output (") && refusal.contains("DORVANE_AUDIO=virtual"), qPrintable(refusal));
    pump();
    QVERIFY(w.trainer->isIdle());
    QCOMPARE(boxes().captions.size(), 2);
    QVERIFY(w->SoundPanel->isVisible());

    serverUp = true;
    w->StartButtonClick();
    pump();
    QVERIFY(!w.trainer->isIdle());
    QVERIFY(!w->SoundPanel->isVisible());
    QCOMPARE(boxes().captions.size(), 2);
}

// The device is not opened while the window is made and first shown (finding
// the sound devices is slow); it opens by itself a moment later, or at once
// when a session is asked for before then, and only once.
void SessionTest::soundOutputOpensOnceTheWindowIsUp()
{
    store("Pause", 0);
    int opened = 0;
    MainWindowTest::services().waveDevice = ([&opened]() -> std::unique_ptr<WaveOut::Device> {
        ++opened;
        return std::make_unique<ManualDevice>();
    });
    {
        Trainer trainer(MainWindowTest::services());
        TDorvaneMainForm w(trainer);
        w.show();
        QCOMPARE(opened, 0);
        QVERIFY(!trainer.session().deviceOpen());
        QTRY_VERIFY(trainer.session().deviceOpen());
        QCOMPARE(opened, 1);
        w.CloseNow();
    }
    opened = 0;
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm w(trainer);
    w.show();
    QCOMPARE(w.RemoteCommand("start", {}), QString());
    QCOMPARE(opened, 1);
    QTRY_VERIFY(!trainer.isIdle());
    QTest::qWait(2 * SoundOutputState::OpenDelayMilliseconds);
    QCOMPARE(opened, 1);
    QVERIFY(boxes().captions.isEmpty());
    w.CloseNow();
}

void SessionTest::emptyLessonDoesNotStart()
{
    store("Pause", 0);
    store("Session1", 0);
    store("Session2", 0);
    Window w;
    QCOMPARE(w.trainer->session().characterList().count(), 1);
    w->StartButtonClick();
    QVERIFY(w.trainer->isIdle());
    QVERIFY(w->ToolButton3->isEnabled());
    QVERIFY(!w.trainer->session().timer().isActive());
    // With a countdown the window returns to idle when it runs out.
    store("Pause", 1);
    w->StartButtonClick();
    QVERIFY(!w.trainer->isIdle());
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), 3000);
    QVERIFY(w->ToolButton3->isEnabled());
    QVERIFY(boxes().captions.isEmpty());
}

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
