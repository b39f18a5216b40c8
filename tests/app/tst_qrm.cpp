// The interfering stations as the window drives them: where they sit for a lesson, how the
// QRM box, Stop and the session end start and close them, that a text ending
// in the wind-down gets no successor, and that a captured session holds the
// lesson and both stations mixed.
#include "app/TDorvaneMainForm.h"
#include "common/Waits.h"
#include "common/MainWindowTestSupport.h"
#include "sender/TCWSender.h"

#include <QCheckBox>
#include <QFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace MainWindowTest;

namespace {

// Sends the events already posted without entering the event loop, so timers do not run here and a
// test can follow a manual device step by step.
void pump()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

// Power of one frequency over the left channel of 16-bit stereo frames.
double goertzel(const std::int16_t* frames, qsizetype frameCount, double hertz)
{
    // For 700 Hz the angle per sample is 2 pi x 700 / 44100 = 0.0997, which makes the coefficient
    // about 1.990. The samples must be at 44100 Hz, or the filter listens at another frequency.
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * hertz / 44100.0);
    double s1 = 0.0;
    double s2 = 0.0;
    for (qsizetype i = 0; i < frameCount; ++i) {
        // Left and right samples alternate, so the left ones sit at the even indexes. Only the
        // last two states are kept from one sample to the next.
        const double s0 = frames[2 * i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // For a steady tone this still grows with the length, so only results over the same frameCount
    // can be compared. It must be above zero, since an empty run divides 0 by 0.
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(frameCount);
}

// Where the samples start in a captured file. An offset wrong by two bytes would swap left and
// right in each frame.
constexpr qint64 WavHeaderBytes = 46;
}  // namespace

// The tests work the window's buttons and box, then look at the session's two stations directly.
// Settings are stored before a Window is built, because the window reads them as it comes up.
class QrmTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        // Wiping comes first, or it would take the stored pause with it. With a pause of 0, Start
        // begins the session at once instead of counting down.
        wipeConfig();
        boxes() = {};
        store("Pause", 0);
        MainWindowTest::services().waveDevice = {};
    }
    // Some tests install a factory that hands out one particular device by raw pointer. Left in
    // place, it would give a later window a device that has already been deleted.
    void cleanup() { MainWindowTest::services().waveDevice = {}; }

    void setUpFromTheLesson_data();
    void setUpFromTheLesson();
    void idleWindowStartsNoStation();
    void boxOffAndOnDuringASession();
    void stopClosesBothAtOnce();
    void textEndingInTheWindDownGetsNoSuccessor();
    void sessionEndClosesBoth();
    void countdownThatStartsNoSessionClosesBoth();
    void callbackSettingReachesBothStations();
    void capturedSessionHoldsLessonAndBothStations();
};

// The stations lie 150 and 100 Hz above a lesson below 700 Hz, and as far below it from 700 Hz on:
// 699 gives 849 and 799, 700 gives 550 and 600. In these rows they send 5 wpm slower than the
// lesson, except that a 15 wpm lesson gets 25. Item 3, for instance, is 15 + 5 x 3 = 30 wpm, so
// the stations send at 25.
void QrmTest::setUpFromTheLesson_data()
{
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("speedItem");  // character speed 15 + 5 x item
    QTest::addColumn<int>("pitch1");
    QTest::addColumn<int>("pitch2");
    QTest::addColumn<int>("speed");
    QTest::newRow("650 Hz, 15 wpm") << 650 << 0 << 800 << 750 << 25;
    QTest::newRow("699 Hz, 20 wpm") << 699 << 1 << 849 << 799 << 15;
    QTest::newRow("700 Hz, 30 wpm") << 700 << 3 << 550 << 600 << 25;
    QTest::newRow("700 Hz, 35 wpm") << 700 << 4 << 550 << 600 << 30;
}

void QrmTest::setUpFromTheLesson()
{
    QFETCH(int, pitch);
    QFETCH(int, speedItem);
    QFETCH(int, pitch1);
    QFETCH(int, pitch2);
    QFETCH(int, speed);
    store("Pitch", pitch);
    store("Speed", speedItem);
    store("QRM", 1);
    Window w(Window::Clock::Real);
    TCWSender* s1 = w.trainer->session().interferingStation(0);
    TCWSender* s2 = w.trainer->session().interferingStation(1);
    QVERIFY(!s1->Connected());
    QVERIFY(!s2->Connected());
    QSignalSpy texts1(s1, &TCWSender::OnStart);
    QSignalSpy texts2(s2, &TCWSender::OnStart);

    w->StartButtonClick();
    // Phase 0 is a session that is sending. Stop takes it to phase 1, in which the buffers already
    // handed out play to their end.
    QCOMPARE(w.trainer->session().sessionPhase(), 0);
    QVERIFY(s1->Connected());
    QVERIFY(s2->Connected());
    QCOMPARE(s1->Pitch(), pitch1);
    QCOMPARE(s2->Pitch(), pitch2);
    QCOMPARE(s1->Speed(), speed);
    QCOMPARE(s2->Speed(), speed);
    // The form's station set-up: S6, no noise, no carrier.
    QCOMPARE(s1->ToneLevel(), 3750);
    QCOMPARE(s2->Noise(), 0);
    QCOMPARE(s1->QRMToneAmplitude(), 0);
    // No event loop has run since the click, so the first text of each station was started within
    // Start itself.
    QCOMPARE(texts1.count(), 1);
    QCOMPARE(texts2.count(), 1);
    // While the session sends, each finished text is followed by a new one.
    QTRY_VERIFY_WITH_TIMEOUT(texts1.count() >= 3 && texts2.count() >= 3, LongWait);
    QVERIFY(boxes().captions.isEmpty());
}

void QrmTest::idleWindowStartsNoStation()
{
    store("QRM", 1);
    Window w(Window::Clock::Real);
    QVERIFY(w->QRMCheckBox->isChecked());
    // setChecked signals only a change of state, so the box has to go off before the second call
    // counts as switching it on.
    w->QRMCheckBox->setChecked(false);
    w->QRMCheckBox->setChecked(true);
    pump();
    QVERIFY(!w.trainer->session().interferingStation(0)->Connected());
    QVERIFY(!w.trainer->session().interferingStation(1)->Connected());
}

void QrmTest::boxOffAndOnDuringASession()
{
    Window w(Window::Clock::Real);
    TCWSender* s1 = w.trainer->session().interferingStation(0);
    TCWSender* s2 = w.trainer->session().interferingStation(1);
    w->StartButtonClick();
    // The wiped settings leave the box unchecked, so the session starts without stations.
    QVERIFY(!s1->Connected());

    w->QRMCheckBox->setChecked(true);
    QVERIFY(s1->Connected());
    QVERIFY(s2->Connected());
    // Waits until the first station is inside its text, or already past it, so that the box goes
    // off on a station that is really sending.
    QTRY_VERIFY_WITH_TIMEOUT(s1->CharIndex() > 0 || s1->TextToSend().isEmpty(), LongWait);

    w->QRMCheckBox->setChecked(false);
    QVERIFY(!s1->Connected());
    QVERIFY(!s2->Connected());
    QCOMPARE(w.trainer->session().sessionPhase(), 0);

    // These spies begin after the first switch-on, so a count of 1 below belongs to the restart
    // alone.
    QSignalSpy texts1(s1, &TCWSender::OnStart);
    QSignalSpy texts2(s2, &TCWSender::OnStart);
    w->QRMCheckBox->setChecked(true);
    QVERIFY(s1->Connected());
    QVERIFY(s2->Connected());
    QCOMPARE(texts1.count(), 1);
    QCOMPARE(texts2.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(texts1.count() >= 2 && texts2.count() >= 2, LongWait);
}

void QrmTest::stopClosesBothAtOnce()
{
    store("QRM", 1);
    // The window's side takes ownership through the unique_ptr. The test keeps the raw pointer to
    // return buffers by hand, and may use it only while the window's audio output still holds the
    // device.
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Window w(Window::Clock::Real);
    w->StartButtonClick();
    pump();
    QVERIFY(w.trainer->session().interferingStation(0)->Connected());
    w->StopButtonClick();
    // The lesson still has its two buffers out; the stations are already gone.
    QCOMPARE(w.trainer->session().sessionPhase(), 1);
    QCOMPARE(device->queued(), 2);
    QVERIFY(!w.trainer->session().interferingStation(0)->Connected());
    QVERIFY(!w.trainer->session().interferingStation(1)->Connected());
    // The session becomes idle only when both buffers are back. Each pump passes the return on to
    // the window before the next buffer follows.
    device->completeNext();
    pump();
    device->completeNext();
    pump();
    QVERIFY(w.trainer->isIdle());
}

void QrmTest::textEndingInTheWindDownGetsNoSuccessor()
{
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Window w(Window::Clock::Real);
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    pump();
    w->StopButtonClick();
    QCOMPARE(w.trainer->session().sessionPhase(), 1);

    // The box checked while the session winds down: the stations start, but
    // the text each finishes is the last until the session end closes them.
    TCWSender* s1 = w.trainer->session().interferingStation(0);
    TCWSender* s2 = w.trainer->session().interferingStation(1);
    QSignalSpy texts1(s1, &TCWSender::OnStart);
    QSignalSpy sent1(s1, &TCWSender::MorseSent);
    QSignalSpy sent2(s2, &TCWSender::MorseSent);
    w->QRMCheckBox->setChecked(true);
    QVERIFY(s1->Connected());
    // The lesson's device returns nothing during this wait, so the session stays in phase 1
    // however long the stations need for their texts.
    QTRY_VERIFY_WITH_TIMEOUT(sent1.count() >= 1 && sent2.count() >= 1, LongWait);
    // Gives a following text the chance to start before the counts are read, or its absence would
    // prove nothing.
    pump();
    QCOMPARE(texts1.count(), 1);
    QVERIFY(s1->TextToSend().isEmpty());
    QVERIFY(s2->TextToSend().isEmpty());
    QVERIFY(s1->Connected());
    QVERIFY(s2->Connected());
    QCOMPARE(sent1.count(), 1);

    // One of the two buffers is back: the session is still winding down and the stations stay
    // open. The second one ends it.
    device->completeNext();
    pump();
    QVERIFY(s1->Connected());
    device->completeNext();
    pump();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!s1->Connected());
    QVERIFY(!s2->Connected());
}

void QrmTest::sessionEndClosesBoth()
{
    // A text-file session ends by itself, without Stop.
    store("Letters", 40);
    store("QRM", 1);
    Window w(Window::Clock::Real);
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QVERIFY(w->BeginTextFileSession({"cq de test", "k"}));
    QVERIFY(w.trainer->session().interferingStation(0)->Connected());
    QVERIFY(w.trainer->session().interferingStation(1)->Connected());
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    QVERIFY(!w.trainer->session().interferingStation(0)->Connected());
    QVERIFY(!w.trainer->session().interferingStation(1)->Connected());
    QVERIFY(w.trainer->isIdle());
}

void QrmTest::countdownThatStartsNoSessionClosesBoth()
{
    // Only the word space in the lesson: the countdown runs out without a session.
    store("Pause", 1);
    store("Session1", 0);
    store("Session2", 0);
    Window w(Window::Clock::Real);
    w->StartButtonClick();
    QVERIFY(!w.trainer->isIdle());
    // The stations join during the countdown. As no session follows, no session end can close
    // them, and the end of the countdown has to do it.
    w->QRMCheckBox->setChecked(true);
    QVERIFY(w.trainer->session().interferingStation(0)->Connected());
    QVERIFY(w.trainer->session().interferingStation(1)->Connected());
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), 3000);
    QVERIFY(!w.trainer->session().interferingStation(0)->Connected());
    QVERIFY(!w.trainer->session().interferingStation(1)->Connected());
}

void QrmTest::callbackSettingReachesBothStations()
{
    {
        // This window is gone before the setting is stored, so the next one shows what the setting
        // changes.
        Window w(Window::Clock::Real);
        QVERIFY(!w.trainer->session().interferingStation(0)->UseCallbacks());
        QVERIFY(!w.trainer->session().interferingStation(1)->UseCallbacks());
    }
    store("Callback", 1);
    store("QRM", 1);
    Window w(Window::Clock::Real);
    QVERIFY(w.trainer->session().interferingStation(0)->UseCallbacks());
    QVERIFY(w.trainer->session().interferingStation(1)->UseCallbacks());
    // In callback mode the stations still follow one text with the next.
    QSignalSpy texts2(w.trainer->session().interferingStation(1), &TCWSender::OnStart);
    w->StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(texts2.count() >= 3, LongWait);
    w->StopButtonClick();
    // Checked directly after Stop, without a wait: in callback mode too the station closes with
    // the click and not with the session's end.
    QVERIFY(!w.trainer->session().interferingStation(1)->Connected());
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), LongWait);
}

void QrmTest::capturedSessionHoldsLessonAndBothStations()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("session.wav");
    const QByteArray previous = qgetenv("DORVANE_AUDIO");
    // Has to be set before the window is built, so that the session's sound goes to the file. The
    // old value is put back once the window is gone.
    qputenv("DORVANE_AUDIO", ("virtual-fast:" + path).toLocal8Bit());
    store("QRM", 1);  // lesson at 750 Hz, 25 wpm: stations at 600 and 650 Hz, 20 wpm
    QByteArray wav;
    {
        Window w(Window::Clock::Real);
        w->StartButtonClick();
        QCOMPARE(w.trainer->session().interferingStation(0)->Pitch(), 600);
        QCOMPARE(w.trainer->session().interferingStation(1)->Pitch(), 650);
        // A few seconds of mixed audio, then the wind-down.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() >= WavHeaderBytes + 4 * WaveOut::BytesPerSecond, LongWait);
        w->StopButtonClick();
        QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), LongWait);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        wav = file.readAll();
    }
    qputenv("DORVANE_AUDIO", previous);

    QVERIFY(wav.size() > WavHeaderBytes + 4 * WaveOut::BytesPerSecond);
    // The part sent with the stations on: the first four seconds.
    const auto* frames = reinterpret_cast<const std::int16_t*>(wav.constData() + WavHeaderBytes);
    // The size check above makes sure that this many four-byte frames are there. At 44100 Hz it is
    // 176400 frames, the same span for each frequency measured.
    const qsizetype frameCount = 4 * WaveOut::SampleRate;
    const double far = goertzel(frames, frameCount, 1300.0);
    // 700 Hz lies midway between the lesson and the nearer station, and 1300 Hz far from all three
    // tones, so the two show what is there without a tone.
    const double between = goertzel(frames, frameCount, 700.0);
    const double lesson = goertzel(frames, frameCount, 750.0);
    const double station1 = goertzel(frames, frameCount, 600.0);
    const double station2 = goertzel(frames, frameCount, 650.0);
    qInfo("power: 600 Hz %.3g, 650 Hz %.3g, 750 Hz %.3g, 700 Hz %.3g, 1300 Hz %.3g", station1, station2,
          lesson, between, far);
    // Keying a tone on and off spreads some of its power to nearby frequencies, so the gap at 700
    // Hz has to be only 10 times weaker, the distant one 100 times.
    for (double tone : {lesson, station1, station2}) {
        QVERIFY2(tone > 100.0 * far, qPrintable(QString::number(tone / far)));
        QVERIFY2(tone > 10.0 * between, qPrintable(QString::number(tone / between)));
    }
    QVERIFY(boxes().captions.isEmpty());
}

QTEST_MAIN(QrmTest)
#include "tst_qrm.moc"
