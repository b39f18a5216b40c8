// The sound output as the trainer tells of it, over a backend and a lesson
// device the test stands in for: the tooltip's text, a failed opening told
// and tried again, a gone device told once, the opening a moment after the
// window first shows.
#include "platform/WaveOut.h"
#include "soundoutput/SoundOutputState.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using WaveOut::OutputInUse;
using WaveOut::Result;

namespace {

// Lists one card and says what plays as the test sets it.
struct FakeBackend final : WaveOut::SoundBackend {
    OutputInUse use{QStringLiteral("Card"), false};
    Result acquireEngine(std::shared_ptr<WaveOut::OutputEngine>&) const override
    {
        return Result::failure(QStringLiteral("not opened here"));
    }
    QStringList devices() const override { return {QStringLiteral("Card")}; }
    OutputInUse inUse() const override { return use; }
};

// The lesson's device: opens when `failure` is empty, and counts the openings.
struct FakeDevice {
    QString failure;
    bool open = false;
    int openings = 0;
    Result tryOpen()
    {
        ++openings;
        open = failure.isEmpty();
        return open ? Result::success() : Result::failure(failure);
    }
};

struct Fixture {
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
    FakeDevice device;
    SoundOutputState state{[this] { return device.tryOpen(); }, [this] { return device.open; }, backend};
    QSignalSpy messages{&state, &SoundOutputState::message};
    QSignalSpy missing{&state, &SoundOutputState::outputMissingChanged};
    QSignalSpy texts{&state, &SoundOutputState::deviceTextChanged};
};

}  // namespace

class SoundOutputStateTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { WaveOut::chooseOutputDevice(QString()); }
    void deviceTextSaysWhatPlays_data();
    void deviceTextSaysWhatPlays();
    void aFailedOpeningIsToldAndTriedAgain();
    void aGoneDeviceIsToldOncePerChoice();
    void opensAMomentAfterTheFirstShowing();
};

void SoundOutputStateTest::deviceTextSaysWhatPlays_data()
{
    QTest::addColumn<QString>("playing");
    QTest::addColumn<bool>("fellBack");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing open") << QString() << false << QString()
                                  << "Sound output: none (the sound device could not be opened)";
    QTest::newRow("the default") << "Card" << false << QString() << "Sound output: Card (the system default)";
    QTest::newRow("the chosen") << "USB Headset" << false << "USB Headset" << "Sound output: USB Headset";
    QTest::newRow("the default for a gone one")
        << "Card" << true << "USB Headset"
        << "Sound output: Card, the system default (\"USB Headset\" is not connected)";
}

void SoundOutputStateTest::deviceTextSaysWhatPlays()
{
    QFETCH(QString, playing);
    QFETCH(bool, fellBack);
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    Fixture f;
    f.backend->use = {playing, fellBack};
    f.state.choose(chosen);
    QCOMPARE(f.state.deviceText(), text);
    QCOMPARE(f.texts.size(), 1);
    QCOMPARE(f.texts.at(0).at(0).toString(), text);
}

// Opening at start fails: the panel says why and what to do, one box (and
// stderr) says so. Sound wanted later opens again and gives the reason, with
// no box of its own; a refused start says it in one box; once the device
// opens the panel goes.
void SoundOutputStateTest::aFailedOpeningIsToldAndTriedAgain()
{
    Fixture f;
    const QString advice = WaveOut::openFailureAdvice();
    f.device.failure = QStringLiteral("no sound output device");
    f.state.openAtStart();
    QVERIFY(f.state.tried());
    QCOMPARE(f.state.problem(), QString("no sound output device"));
    QCOMPARE(f.missing.size(), 1);
    QCOMPARE(f.missing.at(0).at(0).toBool(), true);
    QCOMPARE(f.missing.at(0).at(1).toString(),
             "The sound output could not be opened (no sound output device). " + advice);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.at(0).at(0).toString(), QString("waveOutOpen"));
    QCOMPARE(f.messages.at(0).at(1).toString(), "no sound output device\n\n" + advice);

    QString reason;
    QVERIFY(!f.state.ready(&reason));
    // Refused on the command line with the advice the box gives.
    QCOMPARE(reason, "no sound output (no sound output device). " + advice);
    QCOMPARE(f.device.openings, 2);
    QCOMPARE(f.messages.size(), 1);
    f.state.tellNotReady();
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(f.messages.at(1).at(0).toString(), QString("No sound output"));
    QCOMPARE(f.messages.at(1).at(1).toString(),
             "The session cannot start: the sound output could not be opened (no sound output device).\n\n" +
                 advice);

    f.device.failure.clear();
    QVERIFY(f.state.ready(&reason));
    QCOMPARE(f.device.openings, 3);
    QCOMPARE(f.missing.last().at(0).toBool(), false);
    QCOMPARE(f.missing.last().at(1).toString(), QString());
    QCOMPARE(f.state.problem(), QString());
    QCOMPARE(f.texts.last().at(0).toString(), QString("Sound output: Card (the system default)"));
    QVERIFY(f.state.ready(nullptr));
    f.state.openAtStart();
    QCOMPARE(f.device.openings, 3);
    QCOMPARE(f.messages.size(), 2);
}

// A chosen device that is gone plays on the default: told once for that
// choice, again for another gone one, never for one that plays.
void SoundOutputStateTest::aGoneDeviceIsToldOncePerChoice()
{
    Fixture f;
    f.backend->use = {QStringLiteral("Card"), true};
    f.state.choose(QStringLiteral("USB Headset"));
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.at(0).at(0).toString(), QString("Sound Output"));
    QCOMPARE(f.messages.at(0).at(1).toString(),
             QString("The sound output \"USB Headset\" is not connected. The Morse plays on the system default "
                     "(\"Card\") instead."));
    f.state.choose(QStringLiteral("USB Headset"));
    f.state.openAtStart();
    QCOMPARE(f.messages.size(), 1);
    f.state.choose(QStringLiteral("Other Card"));
    QCOMPARE(f.messages.size(), 2);
    QVERIFY(f.messages.at(1).at(1).toString().contains("\"Other Card\" is not connected"));
    f.backend->use = {QStringLiteral("Card"), false};
    f.state.choose(QString());
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(f.texts.last().at(0).toString(), QString("Sound output: Card (the system default)"));
}

// The opening at start comes OpenDelayMilliseconds after it is asked for,
// once; sound wanted before then opens at once and the opening does not
// come again; a closing window cancels it.
void SoundOutputStateTest::opensAMomentAfterTheFirstShowing()
{
    {
        Fixture f;
        QElapsedTimer clock;
        clock.start();
        f.state.openSoon();
        QCOMPARE(f.device.openings, 0);
        QTRY_COMPARE(f.device.openings, 1);
        QVERIFY2(clock.elapsed() >= SoundOutputState::OpenDelayMilliseconds - 5,
                 qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(2 * SoundOutputState::OpenDelayMilliseconds);
        QCOMPARE(f.device.openings, 1);
    }
    {
        Fixture f;
        f.state.openSoon();
        QVERIFY(f.state.ready(nullptr));
        QCOMPARE(f.device.openings, 1);
        QTest::qWait(2 * SoundOutputState::OpenDelayMilliseconds);
        QCOMPARE(f.device.openings, 1);
    }
    {
        Fixture f;
        f.state.openSoon();
        f.state.cancelOpeningAtStart();
        QTest::qWait(2 * SoundOutputState::OpenDelayMilliseconds);
        QCOMPARE(f.device.openings, 0);
        QVERIFY(!f.state.tried());
    }
}

QTEST_GUILESS_MAIN(SoundOutputStateTest)
#include "tst_soundoutputstate.moc"
