// The lesson session on its own: no window, a device the test hands buffers
// back from, and a clock the test sets.

#include "common/MainWindowTestSupport.h"
#include "common/Waits.h"
#include "platform/WaveOut.h"
#include "session/LessonSession.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using MainWindowTest::CheckingDevice;
using MainWindowTest::DeviceLog;
using MainWindowTest::ManualDevice;
using Phase = LessonSession::Phase;

// Lets a Phase travel in a QVariant. The macro specialises a template of Qt's, so it must stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(LessonSession::Phase)

namespace {

// A hand-driven device that also keeps a copy of every buffer's samples.
class CapturingDevice : public ManualDevice {
public:
    WaveOut::Result write(WaveOut::Header* h) override
    {
        // A deep copy, because the session uses its few headers again once they come back. One
        // entry is added per write, so samples[i] belongs to the same buffer as texts[i].
        samples.push_back(QByteArray(h->data, int(h->bufferLength)));
        return ManualDevice::write(h);
    }
    std::vector<QByteArray> samples;
};

// Runs everything already posted and what that posts in turn: the device's
// notification, the send step it causes and the copy display's step after it.
void settle()
{
    // Only posted events are delivered and the event loop does not run, so ordinary timers do not
    // fire here; tests that need clock ticks call tick. The fixed number of passes keeps the
    // function from looping for ever if events keep posting others.
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::sendPostedEvents();
}

// The default count is the largest size_t, so the size of the list is then the only bound and
// everything is joined.
QString joined(const std::vector<QByteArray>& texts, size_t count = size_t(-1))
{
    QString all;
    for (size_t i = 0; i < texts.size() && i < count; ++i)
        all += QString::fromLatin1(texts[i]);
    return all;
}

// One session on a hand-driven device and a clock the test sets, with what
// it has told its listeners.
struct Harness {
    // The session is built from settings, random and now, so these must be declared before it:
    // members are constructed in order of declaration and destroyed in reverse.
    TrainerSettings settings;
    RandomNumber random;
    // Milliseconds on the session's clock. The clock function reads this through the harness's own
    // address, so a harness must stay where it was constructed.
    std::int64_t now = 0;
    LessonSession session;
    // Not owned: the session takes the device in open or openChecked, and this pointer is kept
    // only to drive it.
    ManualDevice* device = nullptr;

    QStringList appended;  // CopyAppended, in order (empty appends left out)
    // Unlike appended, this is emptied when the session clears the copy, and a test may empty it
    // as a listener would.
    QString display;       // what a listener's copy display would show
    QStringList clock;
    QList<Phase> phases;
    int cleared = 0;
    int hideNotices = 0;
    int ended = 0;
    SessionRecord record;
    QList<std::pair<bool, bool>> running;  // RunningChanged(running, startOffered)

    // A fixed default seed makes the characters of a session the same on every run.
    explicit Harness(std::uint32_t seed = 7, LessonSession::Services services = {})
        : random(seed), session(settings, random, SessionClock::wall([this] { return now; }), std::move(services))
    {
        QObject::connect(&session, &LessonSession::CopyAppended, [this](const QString& text) {
            if (!text.isEmpty())
                appended << text;
            display += text;
        });
        QObject::connect(&session, &LessonSession::CopyCleared, [this] {
            ++cleared;
            display.clear();
        });
        QObject::connect(&session, &LessonSession::HideNoticeDue, [this] { ++hideNotices; });
        QObject::connect(&session, &LessonSession::ClockText, [this](const QString& text) { clock << text; });
        QObject::connect(&session, &LessonSession::PhaseChanged, [this](Phase phase) { phases << phase; });
        QObject::connect(&session, &LessonSession::RunningChanged,
                         [this](bool on, bool offered) { running.append({on, offered}); });
        QObject::connect(&session, &LessonSession::Ended, [this](const SessionRecord& r) {
            // Counted rather than flagged, so that a session which reports its end twice is
            // noticed.
            ++ended;
            record = r;
        });
    }

    void open(std::unique_ptr<ManualDevice> manual = std::make_unique<ManualDevice>(), bool callbacks = false)
    {
        // Taken before the move, which leaves manual null. A failing QVERIFY in this helper marks
        // the test as failed but returns only from the helper.
        device = manual.get();
        QVERIFY(session.OpenDevice(std::move(manual), callbacks));
    }
    // Opens the hand-driven device behind the two-in-flight check.
    void openChecked(const std::shared_ptr<DeviceLog>& log, bool callbacks)
    {
        auto manual = std::make_unique<ManualDevice>();
        // Points at the inner device, not at the checking wrapper, because the tests hand buffers
        // back through the inner one.
        device = manual.get();
        QVERIFY(session.OpenDevice(std::make_unique<CheckingDevice>(std::move(manual), log), callbacks));
    }
    // The lesson's first `count` characters; the whole table when count is 0.
    void lesson(int count = 0)
    {
        session.LoadCharacterTable(false);
        // The longest list has one entry fewer than the table, so count() itself would be out of
        // range as a lesson length.
        const int maximum = session.characterTable().count() - 1;
        session.BuildCharacterList(count > 0 ? count : maximum, maximum);
    }
    // Covers everything written since the device was opened, so after a second session on the same
    // device it holds the texts of both.
    QString written() const { return joined(device->texts); }
    QString returnOne()
    {
        const QString text = QString::fromLatin1(device->completeNext());
        // Lets the session react before the caller looks: with a window target the return arrives
        // only as a posted event, and the next write follows from it.
        settle();
        return text;
    }
    // Hands back whatever is out until the session has ended; false when
    // buffers ran out first or it took more than `limit` returns.
    bool finish(int limit = 200)
    {
        for (int i = 0; i < limit && ended == 0; ++i) {
            // An empty queue may only mean that posted work has not run yet, as right after a
            // start. It is settled once before the loop concludes that the buffers have run out.
            if (device->queued() == 0)
                settle();
            if (device->queued() == 0)
                return ended != 0;
            returnOne();
        }
        return ended != 0;
    }
    void tick(int times)
    {
        // Calls the timer's handler directly, so the test decides how many ticks pass and need not
        // wait for them. Twenty ticks make one second of the countdown.
        for (int i = 0; i < times; ++i)
            session.Timer1Timer();
    }
};

// A station's device: keeps what it is given and plays nothing; a reset hands
// everything back as done, as a device does.
class HeldDevice : public WaveOut::Device {
public:
    WaveOut::Result openWindow(QObject* target) override
    {
        // Whichever of the two open calls was used decides how reset reports a finished buffer: by
        // posted event here, or by direct call after openCallback.
        target_ = target;
        open_ = true;
        return WaveOut::Result::success();
    }
    WaveOut::Result openCallback(WaveOut::Callback callback, void* instance) override
    {
        callback_ = callback;
        instance_ = instance;
        open_ = true;
        return WaveOut::Result::success();
    }
    WaveOut::Result prepare(WaveOut::Header* h) override
    {
        h->flags |= WaveOut::HeaderPrepared;
        return WaveOut::Result::success();
    }
    WaveOut::Result unprepare(WaveOut::Header* h) override
    {
        // A header still in the queue cannot be released; the owner has to reset the device first.
        if (h->flags & WaveOut::HeaderInQueue)
            return WaveOut::Result::failure("still queued");
        h->flags &= ~WaveOut::HeaderPrepared;
        return WaveOut::Result::success();
    }
    WaveOut::Result write(WaveOut::Header* h) override
    {
        if (!open_)
            return WaveOut::Result::failure("The device is not open.");
        // Marks the header as queued and clears the done mark of its previous use in one step, so
        // the two flags are never set together.
        h->flags = (h->flags | WaveOut::HeaderInQueue) & ~WaveOut::HeaderDone;
        queue_.push_back(h);
        ++writes;
        return WaveOut::Result::success();
    }
    WaveOut::Result reset() override
    {
        for (WaveOut::Header* h : queue_) {
            // The flags change before the notification, so a receiver already finds the header
            // done and out of the queue.
            h->flags = (h->flags & ~WaveOut::HeaderInQueue) | WaveOut::HeaderDone;
            const auto header = reinterpret_cast<std::uintptr_t>(h);
            if (callback_)
                callback_(this, MM_WOM_DONE, instance_, header, 0);
            else if (target_)
                QCoreApplication::postEvent(target_,
                                            new WindowMessageEvent(MM_WOM_DONE, std::uintptr_t(this), header));
        }
        queue_.clear();
        return WaveOut::Result::success();
    }
    WaveOut::Result close() override
    {
        // Hands nothing back; buffers still held are returned only by reset.
        open_ = false;
        return WaveOut::Result::success();
    }
    bool isOpen() const override { return open_; }
    int queued() const { return int(queue_.size()); }
    int writes = 0;

private:
    QObject* target_ = nullptr;
    WaveOut::Callback callback_ = nullptr;
    void* instance_ = nullptr;
    bool open_ = false;
    // Headers belong to the station that wrote them; the device merely remembers them until the
    // reset.
    std::vector<WaveOut::Header*> queue_;
};

// The interfering stations' devices, as the session's stations make them.
struct StationDevices {
    // Plain pointers to devices that the stations own. sounding follows every one of them, so it
    // may be called only while those devices exist.
    std::vector<HeldDevice*> made;
    LessonSession::Services services()
    {
        TCWSender::Services station;
        // The factory keeps the address of this object, so the object must outlive the session
        // that receives the services and must not be moved.
        station.deviceFactory = [this]() -> std::unique_ptr<WaveOut::Device> {
            auto device = std::make_unique<HeldDevice>();
            made.push_back(device.get());
            return device;
        };
        LessonSession::Services given;
        given.stations = station;
        return given;
    }
    int sounding() const
    {
        int count = 0;
        // A device counts as sounding when it is open and holds at least one buffer; the condition
        // adds 0 or 1.
        for (const HeldDevice* device : made)
            count += device->isOpen() && device->queued() > 0;
        return count;
    }
};

}  // namespace

class LessonSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so no configuration carries
    // over from one to the next.
    void init() { MainWindowTest::wipeConfig(); }

    // Two buffers out from the start, one more for each one back, and a stop
    // that lets the two in flight play out before the session ends.
    void sendCycleAndStop_data()
    {
        QTest::addColumn<bool>("callbacks");
        QTest::addColumn<int>("returnsBeforeStop");
        // Nine returns make eleven writes, enough to go round the ring of four headers more than
        // twice. The rows with 0 and 1 stop before the ring has come round once.
        QTest::newRow("window, stop after 9") << false << 9;
        QTest::newRow("callbacks, stop after 9") << true << 9;
        QTest::newRow("window, stop at once") << false << 0;
        QTest::newRow("callbacks, stop after 1") << true << 1;
    }
    void sendCycleAndStop()
    {
        QFETCH(bool, callbacks);
        QFETCH(int, returnsBeforeStop);
        auto log = std::make_shared<DeviceLog>();
        Harness h;
        h.openChecked(log, callbacks);
        h.lesson(4);

        QVERIFY(h.session.Start(0));
        QVERIFY2(!h.session.startOffered(), "a start must not be offered while a session sends");
        settle();
        QCOMPARE(int(h.device->texts.size()), 2);
        QCOMPARE(h.session.buffersInFlight(), 2);
        // The index names the header for the next write: 0 and 1 are out, so 2 is next.
        QCOMPARE(h.session.headerIndex(), 2);

        for (int r = 1; r <= returnsBeforeStop; ++r) {
            h.returnOne();
            // Each return triggers exactly one write, so two buffers stay out. After 9 returns 11
            // have been written and the index is 11 % 4 = 3.
            QVERIFY2(int(h.device->texts.size()) == 2 + r,
                     qPrintable(QString("after %1 returns %2 buffers were written, expected %3")
                                    .arg(r).arg(h.device->texts.size()).arg(2 + r)));
            QCOMPARE(h.device->queued(), 2);
            QCOMPARE(h.session.headerIndex(), (2 + r) % LessonSession::HeaderCount);
        }
        // The headers go round the ring of four in order.
        for (size_t i = 0; i < log->writes.size(); ++i)
            QVERIFY2(log->writes[i] == &h.session.header(int(i % LessonSession::HeaderCount)),
                     qPrintable(QString("write %1 did not use header %2").arg(i).arg(i % 4)));

        const int writtenAtStop = int(h.device->texts.size());
        // Stopping writes nothing more. The first of the two returns below moves the session to
        // Finished, and only the second ends it, so the final sound is not cut off.
        h.session.Stop();
        QCOMPARE(h.session.phase(), Phase::LastQueued);
        QVERIFY2(!h.session.isIdle() && !h.session.startOffered(), "idle while two buffers are out");

        h.returnOne();
        QCOMPARE(h.session.phase(), Phase::Finished);
        QCOMPARE(h.ended, 0);
        QVERIFY2(!h.session.isIdle() && !h.session.startOffered(), "idle while the last buffer is out");
        h.returnOne();
        QCOMPARE(h.ended, 1);
        QVERIFY(h.session.isIdle());
        QVERIFY(h.session.startOffered());
        QVERIFY(!h.session.isRunning());
        QCOMPARE(h.running.last(), std::make_pair(false, true));

        // Runs any event still waiting, which shows that neither a late write nor a second end
        // follows.
        settle();
        QCOMPARE(h.ended, 1);
        QVERIFY2(int(h.device->texts.size()) == writtenAtStop,
                 qPrintable(QString("%1 buffers written after the stop").arg(int(h.device->texts.size()) - writtenAtStop)));
        QCOMPARE(h.device->queued(), 0);
        QCOMPARE(h.phases, (QList<Phase>{Phase::Sending, Phase::LastQueued, Phase::Finished}));
        // The log sees each write from outside the session: never more than two buffers out, and
        // none of them written again while still queued.
        QCOMPARE(log->maxInFlight.load(), 2);
        QCOMPARE(log->rewrittenWhileQueued.load(), 0);

        QCOMPARE(h.record.mode, SessionRecord::Mode::RandomGroups);
        // Every buffer holds one character, so the number of buffers is also the number of
        // characters in the record.
        QCOMPARE(h.record.charactersSent, writtenAtStop);
        QCOMPARE(h.record.sentText, h.written());
        QCOMPARE(h.record.lesson, QString("kmrs"));
        QCOMPARE(h.record.characterCount, 4);
    }

    // A stop before the first buffers are even written ends without sound.
    void stopBeforeTheFirstBuffer()
    {
        Harness h;
        h.open();
        h.lesson(4);
        QVERIFY(h.session.Start(0));
        // Start has only posted the first send step, and without a settle in between the stop
        // overtakes it. The session still counts as ended, unlike a stop during the countdown.
        h.session.Stop();
        settle();
        QCOMPARE(h.ended, 1);
        QVERIFY(h.device->texts.empty());
        QVERIFY(h.session.isIdle());
        QVERIFY(h.session.startOffered());
        QCOMPARE(h.record.sentText, QString());
    }

    // A new start waits until every buffer of the last session is back,
    // whether that session was stopped once (winding down) or twice (controls idle).
    void startRefusedWhileBuffersAreOut_data()
    {
        QTest::addColumn<int>("stops");
        QTest::newRow("stopped once") << 1;
        QTest::newRow("stopped twice") << 2;
    }
    void startRefusedWhileBuffersAreOut()
    {
        QFETCH(int, stops);
        Harness h;
        h.open();
        h.lesson(4);
        QVERIFY(h.session.Start(0));
        settle();
        QVERIFY2(!h.session.Start(0), "a second start was taken while a session sends");
        // Makes three writes in all and leaves two buffers out when the stops come.
        h.returnOne();
        for (int i = 0; i < stops; ++i)
            h.session.Stop();
        // The first stop leaves the session running until its buffers are back; the second makes
        // it report that it no longer runs. A new start is withheld in both cases.
        QCOMPARE(h.session.isRunning(), stops == 1);
        QVERIFY(!h.session.startOffered());
        const size_t writes = h.device->texts.size();

        h.returnOne();
        // One buffer is still out. A start now would mix two sessions in the same ring of headers.
        QVERIFY2(!h.session.Start(0), "a start was taken with a buffer of the last session still out");
        settle();
        QCOMPARE(h.device->texts.size(), writes);
        QCOMPARE(h.device->queued(), 1);

        h.returnOne();
        QCOMPARE(h.ended, 1);
        QVERIFY(h.session.startOffered());
        QVERIFY(h.session.Start(0));
        settle();
        // The refused starts wrote nothing, so only the two opening buffers of the new session are
        // added.
        QCOMPARE(h.device->texts.size(), writes + 2);
        QCOMPARE(h.device->queued(), 2);
    }

    // The countdown's seconds come every 20 ticks; sending begins on the last.
    void countdown_data()
    {
        QTest::addColumn<int>("pause");
        QTest::addColumn<QStringList>("seconds");
        QTest::newRow("3 s") << 3 << QStringList{"3", "2", "1"};
        QTest::newRow("1 s") << 1 << QStringList{"1"};
    }
    void countdown()
    {
        QFETCH(int, pause);
        QFETCH(QStringList, seconds);
        Harness h;
        h.open();
        h.lesson(4);
        QVERIFY(h.session.Start(pause));
        QVERIFY(h.session.isRunning());
        for (int second = 0; second < pause; ++second) {
            // The first number appears with Start itself, before any tick. With a pause of 3, the
            // second round expects "3" and "2".
            QCOMPARE(h.clock, seconds.mid(0, second + 1));
            // Nineteen ticks must change nothing; the one after them brings the next number or, in
            // the last round, starts the sending.
            h.tick(19);
            settle();
            QVERIFY2(h.clock.size() == second + 1,
                     qPrintable(QString("the clock changed before the 20th tick: %1").arg(h.clock.join(' '))));
            QVERIFY2(h.device->texts.empty(), "sound during the countdown");
            h.tick(1);
        }
        QCOMPARE(h.clock, seconds + QStringList{"00:00"});
        QCOMPARE(h.session.phase(), Phase::Sending);
        settle();
        QCOMPARE(int(h.device->texts.size()), 2);
    }

    void stopDuringCountdown()
    {
        Harness h;
        h.open();
        h.lesson(4);
        QVERIFY(h.session.Start(3));
        // One full second and five ticks, so the clock has shown 3 and 2 and the stop falls
        // between two numbers.
        h.tick(25);
        h.session.Stop();
        settle();
        QVERIFY(!h.session.isRunning());
        QVERIFY(h.session.isIdle());
        QVERIFY(h.session.startOffered());
        QCOMPARE(h.session.countdown(), 0);
        // Nothing was sent, so no end is reported and no record is made.
        QCOMPARE(h.ended, 0);
        QVERIFY2(h.phases.isEmpty(), "the phase changed although nothing was sent");
        QVERIFY(h.device->texts.empty());
        QCOMPARE(h.clock, (QStringList{"3", "2"}));
    }

    void startWithoutPauseSendsAtOnce()
    {
        Harness h;
        h.open();
        h.lesson(4);
        QVERIFY(h.session.Start(0));
        // A pause of 0 shows no number at all; the running clock's first text comes straight away.
        QCOMPARE(h.clock, QStringList{"00:00"});
        settle();
        QCOMPARE(int(h.device->texts.size()), 2);
    }

    // A random-group session stops itself at the first whole-second check
    // that finds the session length passed on its clock.
    void timedEndOnTheWallClock_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<qint64>("startedAt");
        QTest::addColumn<qint64>("endsAt");  // the first clock reading that ends it
        QTest::newRow("1 minute") << 1 << qint64(0) << qint64(60000);
        QTest::newRow("3 minutes") << 3 << qint64(5000) << qint64(185000);
        // Whole seconds of the clock are compared.
        QTest::newRow("started mid-second") << 1 << qint64(123456) << qint64(183000);
    }
    void timedEndOnTheWallClock()
    {
        QFETCH(int, minutes);
        QFETCH(qint64, startedAt);
        QFETCH(qint64, endsAt);
        Harness h;
        h.open();
        h.lesson(4);
        SessionParameters parameters;
        parameters.sessionMinutes = minutes;
        h.session.SetParameters(parameters);
        h.now = startedAt;
        QVERIFY(h.session.Start(0));
        settle();
        for (int i = 0; i < 5; ++i)
            h.returnOne();

        h.now = endsAt - 1;
        // Forty ticks include two whole-second checks, both at the last millisecond that must not
        // end the session. In the row started mid-second, 182999 counts as second 182, which is 59
        // after second 123.
        h.tick(40);
        QVERIFY2(h.session.phase() == Phase::Sending,
                 qPrintable(QString("stopped at clock %1 ms, before the session length").arg(h.now)));
        QVERIFY(h.session.timerActive());
        const QString before = h.clock.last();

        h.now = endsAt;
        // The check comes once in 20 ticks, so up to 20 may be needed. The loop leaves on the tick
        // that stops the session, so the clock text read below is the one set by that tick.
        for (int i = 0; i < 20 && h.session.phase() == Phase::Sending; ++i)
            h.tick(1);
        QVERIFY2(h.session.phase() == Phase::LastQueued,
                 qPrintable(QString("still sending 20 ticks after the length passed; clock %1").arg(h.clock.last())));
        QVERIFY2(!h.session.timerActive(), "the clock runs on after the length passed");
        QCOMPARE(h.clock.last(), QString::asprintf("%02d:00", minutes));
        QVERIFY(before != h.clock.last());
        QVERIFY(h.finish());
        // The session length is recorded, not the time from start to end; the row started
        // mid-second ends after 59544 ms and still gives 60.
        QCOMPARE(h.record.durationSeconds, minutes * 60);
        QCOMPARE(h.record.sentText, h.written());
    }

    // On an output that plays as fast as it is fed the played audio is the
    // clock: a one-minute session ends after a minute of sound.
    void timedEndOnTheAudioClock()
    {
        // Built by hand because the harness always gives its session a wall clock.
        TrainerSettings settings;
        RandomNumber random(11);
        LessonSession session(settings, random, SessionClock::audio(), LessonSession::Services{});
        std::unique_ptr<WaveOut::Device> device = WaveOut::createDevice("virtual-fast");
        QVERIFY(device);
        QVERIFY(session.OpenDevice(std::move(device), false));
        QVERIFY(session.onAudioClock());
        session.LoadCharacterTable(false);
        session.BuildCharacterList(6, session.characterTable().count() - 1);
        SessionParameters parameters;
        parameters.sessionMinutes = 1;
        session.SetParameters(parameters);

        std::int64_t longest = 0;
        for (int i = 0; i < session.characterList().count(); ++i) {
            // Renders each character with the session's own parameters to find how far the stop
            // may overshoot: the minute can pass in the middle of a character.
            MorseCode renderer(session.characterList().at(i), parameters.characterWpm, parameters.pitch,
                               parameters.effectiveThousandths);
            // Bytes turned into milliseconds; the added 1 makes up for the fraction lost in the
            // integer division.
            longest = qMax<std::int64_t>(longest, renderer.PlayedBytes(false) * 1000 / WaveOut::BytesPerSecond + 1);
        }

        // Stays at -1 if the session never reaches LastQueued, and the lower bound below then
        // fails.
        std::int64_t playedAtStop = -1;
        QObject::connect(&session, &LessonSession::PhaseChanged, [&](Phase phase) {
            // Read inside the signal because audio goes on playing afterwards, and a value taken
            // after the wait would include the last buffer.
            if (phase == Phase::LastQueued)
                playedAtStop = session.playedMilliseconds();
        });
        QSignalSpy ended(&session, &LessonSession::Ended);
        QVERIFY(session.Start(0));
        QVERIFY(ended.wait(LongWait));
        const std::int64_t played = session.playedMilliseconds();
        QVERIFY2(playedAtStop >= 60000 && playedAtStop < 60000 + longest,
                 qPrintable(QString("stopped after %1 ms of audio (longest character %2 ms)").arg(playedAtStop).arg(longest)));
        // The buffer still in flight at the stop plays out.
        QVERIFY2(played > playedAtStop && played <= playedAtStop + longest,
                 qPrintable(QString("ended after %1 ms of audio, stopped at %2 ms").arg(played).arg(playedAtStop)));
        // The overshoot does not count: the record gives the session length of 60 seconds.
        QCOMPARE(ended.first().first().value<SessionRecord>().durationSeconds, 60);
        QVERIFY(session.isIdle());
    }

    // On the wall clock the fading turns with every 50 ms that passed, also
    // between the once-a-second ticks: a character rendered 0.4 s after the
    // first is louder on the rising half of a deep fast fade.
    void fadingTurnsBetweenSecondsOnTheWallClock()
    {
        Harness h(5);
        auto owned = std::make_unique<CapturingDevice>();
        // The harness knows only the base class, so a pointer to the capturing type is kept before
        // ownership passes on.
        CapturingDevice* device = owned.get();
        h.open(std::move(owned));
        h.lesson(6);
        SessionParameters parameters;
        parameters.qsb = true;
        parameters.qsbModeItem = 0;  // fast: 0.05 rad a tick
        parameters.qsbTypeItem = 1;  // deep: 70 %
        h.session.SetParameters(parameters);
        QVERIFY(h.session.Start(0));
        settle();
        QVERIFY(!device->texts.empty());
        const int first = device->peaks.front();
        QVERIFY(first > 0);
        QElapsedTimer waited;
        waited.start();
        // Unlike settle, this runs the event loop, so the session's real timer fires. 400 ms are
        // eight steps of 50 ms, which turn the fade by 8 * 0.05 = 0.4 rad.
        QTest::qWait(400);
        const std::size_t before = device->texts.size();
        // Goes on until a buffer written after the wait holds a character. A word space has no
        // tone, so its peak would say nothing about the fade.
        while (device->texts.size() == before || std::string(device->texts.back()) == " ")
            h.returnOne();
        const int later = device->peaks.back();
        // Past pi (about 3 s of ticks) the fade would be falling again.
        if (waited.elapsed() > 2500)
            QSKIP("the machine stalled the wait past the rising half of the fade");
        // Asks for more than a tenth above the first peak, in whole numbers: a first peak of 1000
        // needs at least 1101.
        QVERIFY2(later > first * 11 / 10,
                 qPrintable(QString("peak %1 at the start, %2 after %3 ms").arg(first).arg(later).arg(waited.elapsed())));
    }

    // The countdown and the clock still move once a second on the wall clock.
    void secondsComeOnTimeOnTheWallClock()
    {
        Harness h;
        h.open();
        h.lesson(6);
        QElapsedTimer since;
        since.start();
        QVERIFY(h.session.Start(2));
        QCOMPARE(h.clock, QStringList{"2"});
        // Asks for at least three texts rather than exactly three, since a slow machine may see
        // more by the time the condition is tested.
        QTRY_VERIFY_WITH_TIMEOUT(h.clock.size() >= 3, LongWait);
        // Two seconds less 50 ms, the length of one tick, as allowance for the timer.
        QVERIFY2(since.elapsed() >= 1950, qPrintable(QString::number(since.elapsed())));
        QCOMPARE(h.clock.mid(0, 3), (QStringList{"2", "1", "00:00"}));
        QVERIFY(h.session.phase() == Phase::Sending);
        QTRY_VERIFY_WITH_TIMEOUT(h.clock.size() >= 4, LongWait);
        QVERIFY2(since.elapsed() >= 2950, qPrintable(QString::number(since.elapsed())));
    }

    // The copy display: every returned character, held back by the delay,
    // hidden until the end with -1, the rest shown when the session ends. A
    // delay changed midway applies from the next returned character.
    void copyDisplay_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("changeAt");  // returns before the change; -1 none
        QTest::addColumn<int>("newDelay");
        QTest::addColumn<int>("clearAt");  // returns before the listener clears its display; -1 never
        QTest::newRow("no delay") << 0 << -1 << 0 << -1;
        QTest::newRow("delay 1") << 1 << -1 << 0 << -1;
        QTest::newRow("delay 3") << 3 << -1 << 0 << -1;
        QTest::newRow("delay 20, longer than the session") << 20 << -1 << 0 << -1;
        QTest::newRow("hidden") << -1 << -1 << 0 << -1;
        QTest::newRow("no delay, display cleared") << 0 << -1 << 0 << 6;
        QTest::newRow("delay 2, display cleared") << 2 << -1 << 0 << 7;
        QTest::newRow("0 to 3 midway") << 0 << 5 << 3 << -1;
        QTest::newRow("4 to 0 midway") << 4 << 6 << 0 << -1;
        QTest::newRow("0 to hidden midway") << 0 << 5 << -1 << -1;
        QTest::newRow("hidden to 0 midway") << -1 << 5 << 0 << -1;
    }
    void copyDisplay()
    {
        QFETCH(int, delay);
        QFETCH(int, changeAt);
        QFETCH(int, newDelay);
        QFETCH(int, clearAt);
        Harness h;
        h.open();
        h.lesson(6);
        h.session.SetDisplayDelay(delay);
        QVERIFY(h.session.Start(0));
        settle();
        QCOMPARE(h.cleared, 1);  // the copy of the last session goes

        constexpr int Returns = 14;
        // Holds the largest number reached so far. With a delay of 3, five returns show two
        // characters.
        int shown = 0;  // characters of the written ones the display should hold
        int shownAtClear = 0;
        for (int r = 1; r <= Returns; ++r) {
            // The listener empties its display when it changes the delay, too.
            if (r - 1 == clearAt || r - 1 == changeAt) {
                h.display.clear();  // the listener empties its own display
                // Remembers how much had been shown, because the session does not repeat it and
                // the display then starts from that point.
                shownAtClear = shown;
            }
            if (r - 1 == changeAt) {
                delay = newDelay;
                // Set after r - 1 returns, so return r is the first to follow the new delay.
                h.session.SetDisplayDelay(delay);
            }
            const int hiddenBefore = h.hideNotices;
            h.returnOne();
            if (delay >= 0)
                shown = qMax(shown, r - delay);
            else
                QVERIFY2(h.hideNotices > hiddenBefore, "no notice that the copy is hidden");
            QVERIFY2(h.appended.join(QString()) == joined(h.device->texts, size_t(shown)),
                     qPrintable(QString("after %1 returns the copy was \"%2\", expected \"%3\"")
                                    .arg(r).arg(h.appended.join(QString()), joined(h.device->texts, size_t(shown)))));
            QCOMPARE(h.session.sentText(), h.appended.join(QString()));
        }
        if (delay == -1 && changeAt == -1)
            QVERIFY(h.appended.isEmpty());

        h.session.Stop();
        QVERIFY(h.finish());
        const QString sent = h.written();
        QVERIFY2(h.record.sentText == sent,
                 qPrintable(QString("record \"%1\", written \"%2\"").arg(h.record.sentText, sent)));
        // Whatever the delay held back is appended at the end, so the appends together give the
        // whole text exactly once.
        QCOMPARE(h.appended.join(QString()), sent);
        // A hidden copy is shown afresh at the end.
        QCOMPARE(h.cleared, delay == -1 ? 2 : 1);
        // If five characters had been shown when the display was emptied, it must now hold the
        // text from the sixth on. With no clearing the count is 0 and the display holds
        // everything.
        QVERIFY2(h.display == sent.mid(joined(h.device->texts, size_t(shownAtClear)).size()),
                 qPrintable(QString("the display holds \"%1\" of \"%2\"").arg(h.display, sent)));
    }

    // Before the first write the device hears of the shortest buffer the
    // session can write, and again when the speed changes; none written is
    // shorter.
    void shortestBufferToldBeforeTheFirstWrite_data()
    {
        QTest::addColumn<bool>("words");
        QTest::addColumn<int>("wpm");
        QTest::addColumn<int>("shortest");  // frames
        QTest::addColumn<int>("laterWpm");
        QTest::addColumn<int>("laterShortest");
        // A dot of 2116 frames at 25 wpm: 'e' and its gaps are four, two when run into the next.
        QTest::newRow("groups") << false << 25 << 8464 << 80 << 2644;
        // At 40 wpm a dot is 1323 frames and two make 2646. In the row above, 80 wpm gives 661
        // frames and four make 2644.
        QTest::newRow("word list, joins") << true << 25 << 4232 << 40 << 2646;
    }
    void shortestBufferToldBeforeTheFirstWrite()
    {
        QFETCH(bool, words);
        QFETCH(int, wpm);
        QFETCH(int, shortest);
        QFETCH(int, laterWpm);
        QFETCH(int, laterShortest);
        Harness h;
        h.open();
        h.lesson();
        SessionParameters parameters;
        parameters.characterWpm = wpm;
        h.session.SetParameters(parameters);
        if (words)
            QCOMPARE(h.session.BeginWordList({"e^e", "test"}, false), LessonSession::Begun::Started);
        else
            QVERIFY(h.session.Start(0));
        settle();
        QVERIFY(h.device->queued() > 0);
        const auto toldBefore = [&](std::size_t writes) {
            std::uint32_t last = 0;
            // Each entry pairs the number of writes made so far with the length announced. The
            // last one at or before the given count is what the device knew at that point, and 0
            // means that it had been told nothing.
            for (const auto& [made, frames] : h.device->told) {
                if (made <= writes)
                    last = frames;
            }
            return last;
        };
        QCOMPARE(toldBefore(0), std::uint32_t(shortest));
        for (int i = 0; i < 30; ++i)
            h.returnOne();
        // The index of the first buffer written after the change, which separates the two limits
        // in the loop below.
        const std::size_t atChange = h.device->lengths.size();
        parameters.characterWpm = laterWpm;
        h.session.SetParameters(parameters);
        // Compared before any further buffer comes back, so the new length must be announced by
        // SetParameters itself.
        QCOMPARE(h.device->told.back().second, std::uint32_t(laterShortest));
        for (int i = 0; i < 30; ++i)
            h.returnOne();
        for (std::size_t i = 0; i < h.device->lengths.size(); ++i) {
            const std::uint32_t limit = i < atChange ? std::uint32_t(shortest) : std::uint32_t(laterShortest);
            // Limits are in frames and recorded lengths in bytes, hence the factor.
            QVERIFY2(h.device->lengths[i] >= limit * WaveOut::BytesPerFrame,
                     qPrintable(QString("buffer %1 (\"%2\") holds %3 bytes")
                                    .arg(i)
                                    .arg(QString::fromLatin1(h.device->texts[i]))
                                    .arg(h.device->lengths[i])));
        }
        h.session.Stop();
        QVERIFY(h.finish());
    }

    // A control changed during a session is heard from the next character
    // rendered on; what is already written keeps the old value.
    void liveChangeFromTheNextCharacter_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("pitch") << "pitch";
        QTest::newRow("character speed") << "speed";
    }
    void liveChangeFromTheNextCharacter()
    {
        QFETCH(QString, control);
        SessionParameters before;
        before.pitch = 600;
        SessionParameters after = before;
        if (control == "pitch")
            after.pitch = 900;
        else
            after.characterWpm = 35;
        constexpr int ChangeAt = 6;  // buffers written before the change
        constexpr int Writes = 14;

        // Three sessions with the same seed: the old value throughout, a change midway, and the
        // new value throughout. They send the same characters, so the changed one can be compared
        // buffer by buffer with the other two.
        const Captured oldThroughout = capture(before, before, -1, Writes);
        const Captured changed = capture(before, after, ChangeAt, Writes);
        const Captured newThroughout = capture(after, after, -1, Writes);
        // The texts must agree first; otherwise a difference in samples could come from a
        // different character.
        QCOMPARE(changed.texts, oldThroughout.texts);
        QCOMPARE(changed.texts, newThroughout.texts);
        for (int i = 0; i < Writes; ++i) {
            // Buffers 0 to 5 must match the old sound and 6 to 13 the new one, with no buffer in
            // between.
            const Captured& expected = i < ChangeAt ? oldThroughout : newThroughout;
            QVERIFY2(changed.samples[size_t(i)] == expected.samples[size_t(i)],
                     qPrintable(QString("buffer %1 (\"%2\") does not sound as with the %3 value")
                                    .arg(i).arg(changed.texts[i], i < ChangeAt ? "old" : "new")));
        }
        QVERIFY2(oldThroughout.samples[ChangeAt + 1] != newThroughout.samples[ChangeAt + 1],
                 "the two values render alike; the comparison shows nothing");
    }

    // Noise switched on midway fills the silence of the characters rendered
    // after it, and only of those.
    void noiseSwitchedOnMidway()
    {
        SessionParameters quiet;
        SessionParameters noisy = quiet;
        noisy.noiseItem = 4;
        constexpr int ChangeAt = 10;
        // Long enough for word spaces to turn up after the change; the count at the end fails the
        // test if none did.
        constexpr int Writes = 40;
        const Captured plain = capture(quiet, quiet, -1, Writes);
        const Captured changed = capture(quiet, noisy, ChangeAt, Writes);
        int spacesAfter = 0;
        for (int i = 0; i < Writes; ++i) {
            if (i < ChangeAt) {
                QVERIFY2(changed.samples[size_t(i)] == plain.samples[size_t(i)],
                         qPrintable(QString("buffer %1, written before the change, differs").arg(i)));
            } else if (changed.texts[i] == " ") {
                ++spacesAfter;
                // A word space carries no tone, so a peak above zero can only be noise.
                QVERIFY2(changed.peaks[size_t(i)] > 0,
                         qPrintable(QString("word space %1, rendered after the change, is silent").arg(i)));
            }
        }
        QVERIFY2(spacesAfter > 0, "no word space after the change to listen to");
    }

    // QRM switched during a session starts or closes every station at once.
    void qrmSwitchedMidway()
    {
        // Declared before the harness and so destroyed after it, because the session's station
        // services refer back to this object.
        StationDevices stations;
        Harness h(7, stations.services());
        // Every station connected (or every one closed), in table order.
        auto each = [&h](bool connected) {
            for (int i = 0; i < InterferingStationCount; ++i)
                if (h.session.interferingStation(i)->Connected() != connected)
                    return false;
            return true;
        };
        h.open();
        h.lesson(4);
        // Without a running session this only sets the option; it is taken back so that the
        // session starts without stations.
        h.session.SetQrm(true);
        QVERIFY2(!h.session.interferingStation(0)->Connected(), "a station started while no session runs");
        h.session.SetQrm(false);
        QVERIFY(h.session.Start(0));
        settle();
        h.returnOne();
        QVERIFY(!h.session.interferingStation(0)->Connected());

        h.session.SetQrm(true);
        QVERIFY2(each(true), "QRM switched on during a session did not start every station");
        // Looks at the devices as well as the stations' own state: each station must have an open
        // device with a buffer in it.
        QCOMPARE(stations.sounding(), InterferingStationCount);
        QVERIFY(h.session.parameters().qrm);
        h.returnOne();
        h.returnOne();
        QCOMPARE(h.device->queued(), 2);  // the lesson's own cycle goes on beside them

        h.session.SetQrm(false);
        QVERIFY2(each(false), "QRM switched off during a session left a station sending");
        QCOMPARE(stations.sounding(), 0);
        // Switched on again so that the end of the session, and not SetQrm, has to close the
        // stations.
        h.session.SetQrm(true);
        QVERIFY(h.session.interferingStation(0)->Connected());
        h.session.Stop();
        QVERIFY(h.finish());
        QVERIFY2(each(false), "a station outlived the session");
        QCOMPARE(h.record.sentText, h.written());
    }

    // A one-entry word list sends one entry between word spaces and ends by itself.
    void oneWordListEntry_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("one entry") << QStringList{"paris"};
        QTest::newRow("one of three") << QStringList{"cq", "de", "test"};
        QTest::newRow("entry with a space") << QStringList{"cq dx"};
    }
    void oneWordListEntry()
    {
        QFETCH(QStringList, entries);
        Harness h;
        h.open();
        h.lesson();
        SessionParameters parameters;
        parameters.characterWpm = 30;
        h.session.SetParameters(parameters);
        QCOMPARE(h.session.BeginWordList(entries, true), LessonSession::Begun::Started);
        // finish settles before it gives up on an empty queue, so the first buffers need no
        // separate settle here.
        QVERIFY2(h.finish(), "the session did not end by itself");
        const QString sent = h.written();
        // The entry is drawn at random, so any from the list will do once the surrounding word
        // spaces are trimmed.
        QVERIFY2(entries.contains(sent.trimmed()),
                 qPrintable(QString("sent \"%1\", not one of the entries").arg(sent)));
        QVERIFY2(sent.startsWith(' ') && sent.endsWith(' '), qPrintable(QString("sent \"%1\"").arg(sent)));
        QCOMPARE(h.record.sentText, sent);
        QCOMPARE(h.record.mode, SessionRecord::Mode::WordList);
        // Word spaces count as characters: " paris " makes seven buffers and is recorded as 7.
        QCOMPARE(h.record.charactersSent, int(h.device->texts.size()));
        QCOMPARE(h.record.characterWpm, 30);
        QCOMPARE(h.record.lesson.size(), h.session.characterTable().count() - 1);
        QVERIFY(h.session.isIdle());
        QVERIFY(h.session.startOffered());
    }

    // A word list or a text file is refused while a session sends or winds
    // down: the running session keeps its mode, phase and record.
    void textSourcesRefusedWhileASessionRuns_data()
    {
        QTest::addColumn<bool>("wordList");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("word list, sending") << true << false;
        QTest::newRow("word list, winding down") << true << true;
        QTest::newRow("text file, sending") << false << false;
        QTest::newRow("text file, winding down") << false << true;
    }
    void textSourcesRefusedWhileASessionRuns()
    {
        QFETCH(bool, wordList);
        QFETCH(bool, stopped);
        Harness h;
        h.open();
        h.lesson(4);
        QVERIFY(h.session.Start(0));
        settle();
        h.returnOne();
        if (stopped)
            h.session.Stop();
        // Taken after the optional stop, so the refused call is compared with the state just
        // before it, whether sending or winding down.
        const int phase = h.session.sessionPhase();
        const int sent = h.session.sentCount();
        const bool running = h.session.isRunning();
        if (wordList)
            QCOMPARE(h.session.BeginWordList({"ab"}, true), LessonSession::Begun::Refused);
        else
            QVERIFY(!h.session.BeginTextFile({"ab"}));
        QCOMPARE(h.session.sendMode(), LessonSession::SendModes::RandomGroups);
        QCOMPARE(h.session.sessionPhase(), phase);
        QCOMPARE(h.session.sentCount(), sent);
        QCOMPARE(h.session.isRunning(), running);
        // A second stop in the rows already stopped. The buffers are then handed back by hand, and
        // the session must still end exactly once, as random groups.
        h.session.Stop();
        while (h.device->queued() > 0)
            h.returnOne();
        QCOMPARE(h.ended, 1);
        QCOMPARE(h.record.mode, SessionRecord::Mode::RandomGroups);
    }

    void emptyWordListStartsNothing()
    {
        Harness h;
        h.open();
        h.lesson();
        QCOMPARE(h.session.BeginWordList({}, true), LessonSession::Begun::Empty);
        settle();
        QVERIFY(h.device->texts.empty());
        QVERIFY(!h.session.isRunning());
        QVERIFY(h.session.isIdle());
        QCOMPARE(h.ended, 0);
        // The refused list must leave nothing behind that blocks an ordinary start.
        QVERIFY(h.session.Start(0));
    }

    // A text file: its characters in order, one word space for every run of
    // spaces, line ends and blank lines; the session ends with the text.
    void textFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("sent");
        QTest::newRow("two lines") << QStringList{"cq cq", "de g4"} << "cq cq de g4";
        // Two line ends and two blank lines between the words still give a single word space.
        QTest::newRow("blank lines") << QStringList{"ab", "", "", "cd"} << "ab cd";
        QTest::newRow("runs of spaces") << QStringList{"ab   cd", "ef"} << "ab cd ef";
        QTest::newRow("line ending in a space") << QStringList{"ab ", "cd"} << "ab cd";
        QTest::newRow("one character") << QStringList{"e"} << "e";
    }
    void textFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, sent);
        Harness h;
        h.open();
        h.lesson();
        QVERIFY(h.session.BeginTextFile(lines));
        QVERIFY2(h.finish(), "the session did not end with the text");
        QVERIFY2(h.written() == sent, qPrintable(QString("sent \"%1\", expected \"%2\"").arg(h.written(), sent)));
        QCOMPARE(h.record.sentText, sent);
        QCOMPARE(h.record.mode, SessionRecord::Mode::TextFile);
        // One buffer for each character of the expected text, so collapsed spaces are not counted
        // either.
        QCOMPARE(h.record.charactersSent, int(sent.size()));
        QCOMPARE(h.record.characterWpm, SessionParameters{}.characterWpm);
        QCOMPARE(h.phases.last(), Phase::Finished);
        QVERIFY(h.session.isIdle());
        // Without any line there is nothing to send, and the call reports false although the
        // session is idle.
        QVERIFY(!h.session.BeginTextFile({}));
    }

private:
    // Three lists in step: entry i of each describes the same buffer.
    struct Captured {
        QStringList texts;
        std::vector<QByteArray> samples;
        std::vector<int> peaks;
    };
    // A session with the same seed each time, `after` passed once `changeAt`
    // buffers are written, until `writes` buffers are.
    static Captured capture(const SessionParameters& before, const SessionParameters& after, int changeAt, int writes)
    {
        Captured result;
        // The seed is the same in every call, which is what makes two captures comparable.
        Harness h(1234);
        auto owned = std::make_unique<CapturingDevice>();
        CapturingDevice* device = owned.get();
        h.open(std::move(owned));
        h.lesson(6);
        h.session.SetParameters(before);
        // A refused start gives an empty result, without the entries that the callers index.
        if (!h.session.Start(0))
            return result;
        settle();
        while (int(device->texts.size()) < writes) {
            // Each return adds one buffer, so every count from 2 up is met once and buffer
            // changeAt is the first one made with the new values. Two buffers are out before the
            // loop, so a smaller changeAt never matches; callers pass -1 for no change.
            if (int(device->texts.size()) == changeAt)
                h.session.SetParameters(after);
            h.returnOne();
        }
        h.session.Stop();
        // Plays out the last two buffers so that the session has ended before the harness is
        // destroyed.
        h.finish();
        for (int i = 0; i < writes; ++i)
            result.texts << QString::fromLatin1(device->texts[size_t(i)]);
        // Cut to the same number of buffers as the texts, whatever else the device was given.
        result.samples.assign(device->samples.begin(), device->samples.begin() + writes);
        result.peaks.assign(device->peaks.begin(), device->peaks.begin() + writes);
        return result;
    }
};

QTEST_GUILESS_MAIN(LessonSessionTest)
#include "tst_lessonsession.moc"
