/*
 * Drives virtual sound outputs from createDevice and checks what comes back to the caller and what
 * lands in their WAV captures. A buffer is prepared, written, handed back with MM_WOM_DONE and
 * then unprepared, and it has to stay alive and in place until it is back, since the device works
 * on its header. In window mode the notices are posted events, seen once the test's event loop
 * runs; in callback mode they are direct calls on a thread of the device. Unpaced outputs run as
 * fast as they can, paced ones in real time, so tests that need a buffer still queued use a paced
 * output and seconds of sound. Captures are read after the device is closed.
 */
#include "common/Waits.h"
#include "common/WaveDeviceRecorders.h"
#include "platform/WaveOut.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

using namespace WaveOut;

namespace {

// Returns the sample bytes of a WAV capture, or nothing if the file can't be opened or is shorter
// than its header. The header takes 46 bytes: 12 for RIFF and WAVE, 8 + 18 for the format chunk, 8
// for the start of the data chunk. The fields themselves are checked in
// captureHoldsWhatWasWritten().
QByteArray captureData(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    if (all.size() < 46)
        return {};
    return all.mid(46);
}

}  // namespace

// Each slot creates its own devices, recorders and buffers; the temporary directory is what they
// share.
class TestVirtualWaveOut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void doneNotificationsComeInWriteOrder_data();
    void doneNotificationsComeInWriteOrder();
    void twoInFlightRefillLoop_data();
    void twoInFlightRefillLoop();
    void callbackModeRunsOnTheDeviceThread();
    void callbackMayRefillAndCloseOnTheDeviceThread();
    void anIdleDeviceDoesNotHoldOthersBack();
    void resetReturnsEveryQueuedBuffer_data();
    void resetReturnsEveryQueuedBuffer();
    void closeRefusesWhileQueuedUntilReset();
    void destroyingAnOpenDeviceReturnsItsBuffers();
    void captureHoldsWhatWasWritten_data();
    void captureHoldsWhatWasWritten();
    void devicesAreMixedWithSaturation();
    void pacedCaptureKeepsTheSilenceOfAnIdleOutput();
    void callsReportTheirFailure_data();
    void callsReportTheirFailure();
    void unknownBackendFailsToOpen();
    void valuesPickTheirBackend_data();
    void valuesPickTheirBackend();

private:
    // Holds the captures and removes them with the test object. File names differ from test to
    // test, so one test can't read the sound of another.
    QTemporaryDir dir_;
};

// Starts from an empty configuration. The directory goes with everything in it, so XDG_CONFIG_HOME
// has to name one kept for the tests; when it is unset, nothing is removed.
void TestVirtualWaveOut::initTestCase()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty())
        QDir(config).removeRecursively();
    QVERIFY(dir_.isValid());
}

void TestVirtualWaveOut::doneNotificationsComeInWriteOrder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("unpaced") << "virtual-fast";
    QTest::newRow("paced") << "virtual";
}

// Lengths include an empty buffer and one with a trailing part-frame.
void TestVirtualWaveOut::doneNotificationsComeInWriteOrder()
{
    QFETCH(QString, backend);
    // The recorder and the buffers are declared before the device and so destroyed after it. A
    // failed check returns early, and the device then still finds the headers of whatever it has
    // queued.
    EventRecorder window;
    std::vector<std::unique_ptr<Buffer>> buffers;
    auto device = createDevice(backend);
    QVERIFY(device->openWindow(&window));
    for (int frames : {300, 0, 1, 2000, 17, 441})
        buffers.push_back(std::make_unique<Buffer>(frames, [](int i) { return i; }));
    // Index 4 is the 17-frame buffer: 68 bytes become 70, which is 17 frames and half of another.
    // It must come back like the rest.
    buffers[4]->header.bufferLength += 2;
    for (auto& buffer : buffers) {
        QVERIFY(device->prepare(&buffer->header));
        QVERIFY(device->write(&buffer->header));
    }
    // The wait runs the event loop, which delivers the posted notices. Since the first notice must
    // already be the first buffer's MM_WOM_DONE, opening in window mode may not leave a notice of
    // its own.
    QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), buffers.size(), LongWait);
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        const Notice& notice = window.notices[i];
        QCOMPARE(notice.message, MM_WOM_DONE);
        QCOMPARE(notice.device, std::uintptr_t(device.get()));
        QCOMPARE(notice.header, std::uintptr_t(&buffers[i]->header));
        QCOMPARE(notice.thread, QThread::currentThread());
        // A returned buffer is done and out of the queue but still prepared; releasing it is left
        // to the caller, which the unprepare loop below does.
        QCOMPARE(buffers[i]->header.flags & (HeaderDone | HeaderInQueue | HeaderPrepared),
                 HeaderDone | HeaderPrepared);
    }
    for (auto& buffer : buffers)
        QVERIFY(device->unprepare(&buffer->header));
    QVERIFY(device->close());
    QVERIFY(!device->isOpen());
}

void TestVirtualWaveOut::twoInFlightRefillLoop_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("callbackMode");
    QTest::newRow("unpaced, window") << "virtual-fast" << false;
    QTest::newRow("unpaced, callback") << "virtual-fast" << true;
    QTest::newRow("paced, window") << "virtual" << false;
    QTest::newRow("paced, callback") << "virtual" << true;
}

// The send cycle's pattern: four buffers, two in flight, each returned one
// refilled and queued again from the event loop.
void TestVirtualWaveOut::twoInFlightRefillLoop()
{
    QFETCH(QString, backend);
    QFETCH(bool, callbackMode);
    const QString capture = dir_.filePath(QStringLiteral("refill-%1-%2.wav").arg(backend).arg(callbackMode));

    // Receives the notices and refills the ring. Its members are touched on the test's thread
    // alone: window mode posts events to it, and the callback posts one too instead of working on
    // the members from the device's thread.
    struct Loop : QObject {
        Device* device = nullptr;
        std::vector<std::unique_ptr<Buffer>> ring;
        std::vector<std::uintptr_t> returned;
        QByteArray written;
        // Counts the buffers queued so far, and its remainder by 4 picks the slot. With two in
        // flight, the return of buffer k finds next at k + 2, so the slot refilled came back two
        // returns ago and is not in the queue.
        int next = 0;
        int toWrite = 0;
        bool failed = false;
        QEventLoop waiting;

        // Fills the next slot, queues it and adds its bytes to what the capture must hold. The
        // caller checks that there is something left to write.
        void queueNext()
        {
            Buffer& buffer = *ring[std::size_t(next % 4)];
            const int start = next * 1000;
            // Left and right get the same value, and the remainder keeps it within 16 bits. The
            // values run on from next * 1000, so neighbouring buffers differ and a swapped or
            // repeated one shows in the capture.
            for (std::size_t i = 0; i < buffer.values.size() / 2; ++i)
                buffer.values[i * 2] = buffer.values[i * 2 + 1] = std::int16_t((start + int(i)) % 30000);
            // Lengths vary like characters do: 1000 to 1999 frames.
            buffer.header.bufferLength = std::uint32_t((1000 + (next * 397) % 1000) * BytesPerFrame);
            // The length was just set: for next = 3, 3 * 397 = 1191 leaves 191, so 1191 frames,
            // within the 2000 allocated. In the first round unprepare meets buffers that were
            // never prepared and must succeed as well. One failure stays in the flag until the
            // end, where it is checked.
            failed |= !device->unprepare(&buffer.header) || !device->prepare(&buffer.header)
                      || !device->write(&buffer.header);
            written += buffer.bytes();
            ++next;
            --toWrite;
        }
        bool event(QEvent* e) override
        {
            if (!WindowMessageEvent::isWindowMessage(e))
                return QObject::event(e);
            auto* message = static_cast<WindowMessageEvent*>(e);
            if (message->message == MM_WOM_DONE) {
                returned.push_back(message->lParam);
                // One return queues one buffer, which keeps two in flight. After the two initial
                // writes 38 of the 40 are left; returns 1 to 38 queue them, return 39 finds 39 !=
                // 40, and return 40 ends the wait.
                if (toWrite > 0)
                    queueNext();
                else if (returned.size() == std::size_t(next))
                    waiting.quit();
            }
            return true;
        }
        // Callback mode hands the notification over to the loop's thread, as the main window does.
        static void callback(Device*, int message, void* instance, std::uintptr_t header, std::uintptr_t)
        {
            // This runs on the device's thread. postEvent may be called from any thread and takes
            // ownership of the event, so it must be allocated with new.
            if (message == MM_WOM_DONE)
                QCoreApplication::postEvent(static_cast<Loop*>(instance),
                                            new WindowMessageEvent(MM_WOM_DONE, 0, header));
        }
    } loop;
    auto device = createDevice(backend + ':' + capture);
    loop.device = device.get();
    for (int i = 0; i < 4; ++i)
        loop.ring.push_back(std::make_unique<Buffer>(2000, [](int) { return 0; }));
    QVERIFY(callbackMode ? device->openCallback(&Loop::callback, &loop) : device->openWindow(&loop));
    // Must be set before the first queueNext(), which counts it down. No notice is handled until
    // the event loop below runs, so these two calls can't overlap with event().
    loop.toWrite = 40;
    loop.queueNext();
    loop.queueNext();
    // A loop of its own: QTRY_* sleeps between rounds, longer than a paced buffer may wait.
    QTimer::singleShot(30000, &loop.waiting, &QEventLoop::quit);
    // Ends at the fortieth return, or after 30 seconds if buffers got lost; the count below then
    // fails instead of the test hanging.
    loop.waiting.exec();
    QCOMPARE(loop.returned.size(), std::size_t(40));
    QVERIFY(!loop.failed);
    for (std::size_t i = 0; i < loop.returned.size(); ++i)
        QCOMPARE(loop.returned[i], std::uintptr_t(&loop.ring[i % 4]->header));
    QVERIFY(device->close());

    // Unpaced, the capture must equal the written bytes exactly: refilling from the event loop may
    // not leave a gap. Paced, real time may pass before the first write and after the last, so the
    // stream only has to appear in one piece.
    const QByteArray data = captureData(capture);
    if (backend == QLatin1String("virtual-fast")) {
        QCOMPARE(data, loop.written);
    } else {
        // Paced: silence while nothing was queued, never inside the stream.
        QVERIFY(data.contains(loop.written));
    }
}

// In callback mode opening and closing are reported too, so two buffers give four calls: open,
// done, done, close. They must all come from one thread, and not from the test's.
void TestVirtualWaveOut::callbackModeRunsOnTheDeviceThread()
{
    CallbackRecorder recorder;
    Buffer a = ramp(500, 0), b = ramp(700, 1);
    auto device = createDevice(QStringLiteral("virtual-fast"));
    QVERIFY(device->openCallback(&CallbackRecorder::callback, &recorder));
    for (Buffer* buffer : {&a, &b}) {
        QVERIFY(device->prepare(&buffer->header));
        QVERIFY(device->write(&buffer->header));
    }
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(MM_WOM_DONE), 2, LongWait);
    QVERIFY(device->close());
    // Taken right after close() without waiting, so the MM_WOM_CLOSE call has to be made before
    // close() returns.
    const std::vector<Notice> notices = recorder.snapshot();
    QCOMPARE(notices.size(), std::size_t(4));
    QCOMPARE(notices[0].message, MM_WOM_OPEN);
    QCOMPARE(notices[1].header, std::uintptr_t(&a.header));
    QCOMPARE(notices[2].header, std::uintptr_t(&b.header));
    QCOMPARE(notices[3].message, MM_WOM_CLOSE);
    for (const Notice& notice : notices) {
        QCOMPARE(notice.device, std::uintptr_t(device.get()));
        QVERIFY(notice.thread != QThread::currentThread());
        QCOMPARE(notice.thread, notices[0].thread);
    }
}

// The literal callback mode: the callback itself refills and queues on the
// device's thread, and closes the device from there after the last buffer.
void TestVirtualWaveOut::callbackMayRefillAndCloseOnTheDeviceThread()
{
    // Keeps the whole refill cycle inside the callback. The mutex guards every member the callback
    // and the test both use; closed separates calls made during close() from calls that come after
    // it.
    struct Refiller {
        // The first two writes race the first callbacks; recursive, since
        // close() makes its MM_WOM_CLOSE call from inside the callback.
        std::recursive_mutex mutex;
        Device* device = nullptr;
        std::array<std::unique_ptr<Buffer>, 4> ring;
        int next = 0;
        int returned = 0;
        int closes = 0;
        int lateCalls = 0;
        bool closed = false;
        bool failed = false;

        // To be called with the mutex held. As in the event loop version, two in flight on a ring
        // of four mean that the slot taken here is already back.
        void queueNext()
        {
            Buffer& buffer = *ring[std::size_t(next++ % 4)];
            failed |= !device->unprepare(&buffer.header) || !device->prepare(&buffer.header)
                      || !device->write(&buffer.header);
        }
        static void callback(Device* device, int message, void* instance, std::uintptr_t, std::uintptr_t)
        {
            auto* self = static_cast<Refiller*>(instance);
            std::lock_guard lock(self->mutex);
            // A device may make no call once close() has returned. Such a call would be counted
            // here, and the test expects none.
            if (self->closed) {
                ++self->lateCalls;
                return;
            }
            // This call comes nested inside the close() further down, before closed is set, so it
            // counts as a close and not as a late call. The opening call passes through without
            // effect.
            if (message == MM_WOM_CLOSE)
                ++self->closes;
            if (message != MM_WOM_DONE)
                return;
            // Returns 1 to 28 queue buffers 3 to 30, return 29 finds next at 30 and queues
            // nothing, and return 30 goes on to close. By then the queue is empty, as close()
            // refuses while buffers are queued.
            if (++self->returned < 30) {
                if (self->next < 30)
                    self->queueNext();
                return;
            }
            self->failed |= !device->close();
            self->closed = true;
        }
    } refiller;
    for (auto& slot : refiller.ring)
        slot = std::make_unique<Buffer>(700, [](int i) { return i; });
    auto device = createDevice(QStringLiteral("virtual-fast"));
    refiller.device = device.get();
    QVERIFY(device->openCallback(&Refiller::callback, &refiller));
    {
        // Holding the mutex over both writes makes a callback for the first buffer wait until the
        // second is queued. Otherwise queueNext() could run on both threads at once.
        std::lock_guard lock(refiller.mutex);
        refiller.queueNext();
        refiller.queueNext();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!device->isOpen(), LongWait);
    // isOpen() can turn false while the callback is still inside close(). Taking the mutex waits
    // for that callback to finish, so failed and closed have their final values.
    std::lock_guard lock(refiller.mutex);
    QVERIFY(!refiller.failed);
    QCOMPARE(refiller.returned, 30);
    QCOMPARE(refiller.closes, 1);
    QCOMPARE(refiller.lateCalls, 0);
}

// Unpaced, an open device with nothing queued holds the clock back only for
// a moment; the other device's buffers still come back.
void TestVirtualWaveOut::anIdleDeviceDoesNotHoldOthersBack()
{
    // Both devices report to the same window, but idle gets no buffer, so the two notices must be
    // those of busy, in write order. The idle device stays open until the test ends.
    EventRecorder window;
    Buffer a = ramp(300, 0), b = ramp(300, 7);
    auto idle = createDevice(QStringLiteral("virtual-fast"));
    auto busy = createDevice(QStringLiteral("virtual-fast"));
    QVERIFY(idle->openWindow(&window));
    QVERIFY(busy->openWindow(&window));
    for (Buffer* buffer : {&a, &b}) {
        QVERIFY(busy->prepare(&buffer->header));
        QVERIFY(busy->write(&buffer->header));
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), std::size_t(2), LongWait);
    QCOMPARE(window.notices[0].header, std::uintptr_t(&a.header));
    QCOMPARE(window.notices[1].header, std::uintptr_t(&b.header));
}

void TestVirtualWaveOut::resetReturnsEveryQueuedBuffer_data()
{
    QTest::addColumn<bool>("callbackMode");
    QTest::newRow("window") << false;
    QTest::newRow("callback") << true;
}

// Paced, so that the long buffers are still queued when reset comes.
void TestVirtualWaveOut::resetReturnsEveryQueuedBuffer()
{
    QFETCH(bool, callbackMode);
    EventRecorder window;
    CallbackRecorder recorder;
    std::vector<std::unique_ptr<Buffer>> buffers;
    Buffer again = ramp(100, 0);
    auto device = createDevice(QStringLiteral("virtual"));
    QVERIFY(callbackMode ? device->openCallback(&CallbackRecorder::callback, &recorder)
                         : device->openWindow(&window));
    for (int i = 0; i < 4; ++i) {
        // Four buffers of 5 seconds make 20 seconds of sound, far more than passes before the
        // reset.
        buffers.push_back(std::make_unique<Buffer>(SampleRate * 5, [](int) { return 1000; }));
        QVERIFY(device->prepare(&buffers.back()->header));
        QVERIFY(device->write(&buffers.back()->header));
    }
    QVERIFY(device->reset());
    // Checked straight after reset() without running the event loop: the flags must be settled
    // when it returns, so that the buffers can be unprepared at once.
    for (auto& buffer : buffers) {
        QCOMPARE(buffer->header.flags & (HeaderDone | HeaderInQueue), HeaderDone);
        QVERIFY(device->unprepare(&buffer->header));
    }
    // Callback mode: made before reset returned. Window mode: posted by then.
    std::vector<Notice> notices = recorder.snapshot();
    // Delivers what is already posted and waits for nothing more, so a notice posted only after
    // reset() returned could be missed and fail the count.
    if (!callbackMode) {
        QCoreApplication::sendPostedEvents(&window);
        notices = window.notices;
    }
    std::vector<std::uintptr_t> done;
    // The callback recorder also holds the opening call, so only the done notices are compared. A
    // reset returns the buffers in the order they were written, the one playing first.
    for (const Notice& notice : notices)
        if (notice.message == MM_WOM_DONE)
            done.push_back(notice.header);
    QCOMPARE(done.size(), buffers.size());
    for (std::size_t i = 0; i < buffers.size(); ++i)
        QCOMPARE(done[i], std::uintptr_t(&buffers[i]->header));

    // The device plays on after a reset.
    QVERIFY(device->prepare(&again.header));
    QVERIFY(device->write(&again.header));
    // Four returns from the reset and one from the buffer written after it.
    if (callbackMode)
        QTRY_COMPARE_WITH_TIMEOUT(recorder.count(MM_WOM_DONE), 5, LongWait);
    else
        QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), std::size_t(5), LongWait);
    QVERIFY(device->close());
}

void TestVirtualWaveOut::closeRefusesWhileQueuedUntilReset()
{
    EventRecorder window;
    Buffer buffer(SampleRate * 10, [](int) { return 0; });
    auto device = createDevice(QStringLiteral("virtual"));
    QVERIFY(device->openWindow(&window));
    QVERIFY(device->prepare(&buffer.header));
    QVERIFY(device->write(&buffer.header));
    // The refusal must change nothing: the device stays open with its 10-second buffer queued. The
    // reset hands the buffer back, and the same call then succeeds.
    const Result refused = device->close();
    QVERIFY(!refused);
    QCOMPARE(refused.message, QStringLiteral("buffer still queued"));
    QVERIFY(device->isOpen());
    QVERIFY(device->reset());
    QVERIFY(device->close());
    QVERIFY(!device->isOpen());
    // The event loop first runs here, after the device was closed, so a posted notice outlives the
    // closing. Exactly one is expected: the refused close, the open and the successful close add
    // none.
    QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), std::size_t(1), LongWait);
    // Closed devices can be opened again.
    QVERIFY(device->openWindow(&window));
    QVERIFY(device->close());
}




// Destroying an open device has to do what reset and close do: return the 10-second buffer that is
// playing and the one waiting behind it, then report the close. The counts are read without a
// wait, so all calls must be over when the destructor ends. Recorder and buffers live outside the
// inner scope for that reason.
void TestVirtualWaveOut::destroyingAnOpenDeviceReturnsItsBuffers()
{
    CallbackRecorder recorder;
    Buffer a(SampleRate * 10, [](int) { return 0; }), b = ramp(100, 0);
    {
        auto device = createDevice(QStringLiteral("virtual"));
        QVERIFY(device->openCallback(&CallbackRecorder::callback, &recorder));
        for (Buffer* buffer : {&a, &b}) {
            QVERIFY(device->prepare(&buffer->header));
            QVERIFY(device->write(&buffer->header));
        }
    }
    QCOMPARE(recorder.count(MM_WOM_DONE), 2);
    QCOMPARE(recorder.count(MM_WOM_CLOSE), 1);
    QVERIFY(!(a.header.flags & HeaderInQueue));
    QVERIFY(!(b.header.flags & HeaderInQueue));
}

// Bytes and order exactly as written, and the header of the WAV file.
void TestVirtualWaveOut::captureHoldsWhatWasWritten_data()
{
    // The rows give 5 * 1000 + 333 * 10 = 8330 frames, or 33320 bytes, and 12 * 70001 + 333 * 66 =
    // 861990 frames, or 3447960 bytes.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("frames");  // of the first buffer; each further one 333 more
    QTest::newRow("a few short buffers") << 5 << 1000;
    // About 3.4 MB: the capture is written in several blocks, whose ends
    // fall inside buffers; a block lost or written twice shows.
    QTest::newRow("across write blocks") << 12 << 70001;
}

void TestVirtualWaveOut::captureHoldsWhatWasWritten()
{
    QFETCH(int, count);
    QFETCH(int, frames);
    // Both rows write to this name, so opening must start the file anew; leftovers would break the
    // exact size check.
    const QString path = dir_.filePath(QStringLiteral("capture.wav"));
    EventRecorder window;
    std::vector<std::unique_ptr<Buffer>> buffers;
    auto device = createDevice(QStringLiteral("virtual-fast:") + path);
    QVERIFY(device->openWindow(&window));
    QByteArray written;
    for (int i = 0; i < count; ++i) {
        // Every frame of the capture different from its neighbours' and
        // from those a block away.
        buffers.push_back(std::make_unique<Buffer>(frames + i * 333, [i](int f) { return (i * 5000 + f) % 32749; }));
        written += buffers.back()->bytes();
        QVERIFY(device->prepare(&buffers.back()->header));
        QVERIFY(device->write(&buffers.back()->header));
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), buffers.size(), LongWait);
    QVERIFY(device->close());

#ifdef Q_OS_LINUX
    // No more of the disk is kept than the file holds (the blocks taken
    // ahead of the writes are given back).
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    // st_blocks counts units of 512 bytes. The limit is the file size rounded up to 64 KiB: for
    // the first row 33320 + 46 = 33366 bytes may take up to 65536 on disk.
    QVERIFY2(qint64(status.st_blocks) * 512 <= (qint64(status.st_size) + 65535) / 65536 * 65536,
             qPrintable(QStringLiteral("%1 bytes on disk for %2").arg(qint64(status.st_blocks) * 512).arg(status.st_size)));
#endif

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    // The sizes stored at 4 and 42 must match the finished file. The format chunk is 18 bytes
    // long, which puts the data chunk at 38 and the samples at 46. It declares PCM, two channels,
    // 44100 frames a second, 4 bytes a frame and so 176400 bytes a second.
    QCOMPARE(all.size(), 46 + written.size());
    const char* h = all.constData();
    QCOMPARE(QByteArray(h, 4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(h + 4), quint32(all.size() - 8));
    QCOMPARE(QByteArray(h + 8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint32>(h + 16), 18u);
    QCOMPARE(qFromLittleEndian<quint16>(h + 20), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(h + 22), quint16(2));
    QCOMPARE(qFromLittleEndian<quint32>(h + 24), 44100u);
    QCOMPARE(qFromLittleEndian<quint32>(h + 28), 176400u);
    QCOMPARE(qFromLittleEndian<quint16>(h + 32), quint16(4));
    QCOMPARE(qFromLittleEndian<quint16>(h + 34), quint16(16));
    QCOMPARE(QByteArray(h + 38, 4), QByteArray("data"));
    QCOMPARE(qFromLittleEndian<quint32>(h + 42), quint32(written.size()));
    QCOMPARE(all.mid(46), written);
}

// Both devices open before either writes, so the unpaced clock lines their
// first buffers up; each device's buffers follow each other without a gap.
void TestVirtualWaveOut::devicesAreMixedWithSaturation()
{
    const QString path = dir_.filePath(QStringLiteral("mixed.wav"));
    EventRecorder window;
    Buffer a1(1000, [](int i) { return i % 2 ? -30000 : 30000; });
    Buffer a2(500, [](int i) { return i; });
    Buffer b1(600, [](int i) { return i % 2 ? -10000 : 10000; });
    Buffer b2(900, [](int) { return -7; });
    // Two devices with the same capture path are mixed into one file, so both have to be closed
    // before it is read.
    auto first = createDevice(QStringLiteral("virtual-fast:") + path);
    auto second = createDevice(QStringLiteral("virtual-fast:") + path);
    QVERIFY(first->openWindow(&window));
    QVERIFY(second->openWindow(&window));
    for (auto [device, buffer] : {std::pair{first.get(), &a1}, {first.get(), &a2},
                                  {second.get(), &b1}, {second.get(), &b2}}) {
        QVERIFY(device->prepare(&buffer->header));
        QVERIFY(device->write(&buffer->header));
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), std::size_t(4), LongWait);
    QVERIFY(first->close());
    QVERIFY(second->close());

    // First stream: 1000 + 500 frames; second: 600 + 900.
    std::vector<int> expected;
    // Both streams are 1500 frames long. Up to frame 599 the sums are 40000 and -40000 and are
    // clipped to 32767 and -32768; up to 999 they are 29993 and -30007; from 1000 on the ramp less
    // 7 starts at -7. Wrapping instead of clipping would show in the first part.
    for (int f = 0; f < 1500; ++f) {
        const int a = f < 1000 ? (f % 2 ? -30000 : 30000) : f - 1000;
        const int b = f < 600 ? (f % 2 ? -10000 : 10000) : -7;
        expected.push_back(std::clamp(a + b, -32768, 32767));
    }
    const QByteArray data = captureData(path);
    QCOMPARE(data.size(), qsizetype(expected.size() * 4));
    const auto* values = reinterpret_cast<const std::int16_t*>(data.constData());
    for (std::size_t f = 0; f < expected.size(); ++f) {
        QCOMPARE(int(values[f * 2]), expected[f]);
        QCOMPARE(int(values[f * 2 + 1]), expected[f]);
    }
}

// An idle paced output sleeps instead of playing silence step by step; its
// capture still holds the silence, so what is written after a pause is
// where it played.
void TestVirtualWaveOut::pacedCaptureKeepsTheSilenceOfAnIdleOutput()
{
    const QString path = dir_.filePath(QStringLiteral("paced-pause.wav"));
    EventRecorder window;
    // Each buffer lasts 100 ms and has one constant value, so every captured frame can be told as
    // first, second or silence.
    Buffer first(4410, [](int) { return 1111; });
    Buffer second(4410, [](int) { return 2222; });
    auto device = createDevice(QStringLiteral("virtual:") + path);
    QVERIFY(device->openWindow(&window));
    QVERIFY(device->prepare(&first.header));
    QVERIFY(device->write(&first.header));
    QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), std::size_t(1), LongWait);
    QElapsedTimer pause;
    pause.start();
    QTest::qSleep(600);
    QVERIFY(device->prepare(&second.header));
    QVERIFY(device->write(&second.header));
    QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), std::size_t(2), LongWait);
    // Measured up to the return of the second buffer, so it includes the time that buffer played
    // and serves as an upper limit for the silence.
    const qint64 paused = pause.elapsed();
    QVERIFY(device->close());

    const QByteArray data = captureData(path);
    const auto* values = reinterpret_cast<const std::int16_t*>(data.constData());
    const qsizetype frames = data.size() / 4;
    qsizetype firstEnd = -1, secondStart = -1, secondEnd = -1;
    for (qsizetype f = 0; f < frames; ++f) {
        const std::int16_t v = values[2 * f];
        QCOMPARE(values[2 * f + 1], v);
        QVERIFY2(v == 0 || v == 1111 || v == 2222, qPrintable(QString::number(v)));
        if (v == 1111) {
            // No frame of the first buffer may come after the second has started. firstEnd and
            // secondEnd point one past the last frame of their buffer.
            QCOMPARE(secondStart, -1);
            firstEnd = f + 1;
        } else if (v == 2222) {
            if (secondStart < 0)
                secondStart = f;
            secondEnd = f + 1;
        }
    }
    QVERIFY(firstEnd > 0 && secondStart > 0);
    QCOMPARE(secondEnd - secondStart, qsizetype(4410));
    // Silence for the pause, to within a step of the clock and the wait for the first return.
    const qsizetype silence = secondStart - firstEnd;
    // A millisecond is 44.1 frames, hence 441 / 10. The lower limit is 26460 frames for the 600 ms
    // slept, less 441 for 10 ms, so 26019; the upper one allows 20 ms beyond the measured time.
    QVERIFY2(silence >= 600 * 441 / 10 - 441, qPrintable(QString::number(silence)));
    QVERIFY2(silence <= (paused + 20) * 441 / 10, qPrintable(QStringLiteral("%1 frames for %2 ms")
                                                                 .arg(silence).arg(paused)));
}

void TestVirtualWaveOut::callsReportTheirFailure_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message");
    QTest::newRow("prepare, closed device") << "prepare closed" << "device not open";
    QTest::newRow("write, closed device") << "write closed" << "device not open";
    QTest::newRow("reset, closed device") << "reset closed" << "device not open";
    QTest::newRow("close, closed device") << "close closed" << "device not open";
    QTest::newRow("write unprepared") << "write unprepared" << "buffer not prepared";
    QTest::newRow("write twice") << "write twice" << "buffer already queued";
    QTest::newRow("unprepare queued") << "unprepare queued" << "buffer still queued";
    QTest::newRow("open twice") << "open twice" << "device already open";
    QTest::newRow("no buffer") << "write null" << "no buffer given";
}

void TestVirtualWaveOut::callsReportTheirFailure()
{
    QFETCH(QString, call);
    QFETCH(QString, message);
    EventRecorder window;
    // Ten seconds on a paced device keep the buffer queued while the second call is made. When the
    // test ends the device is destroyed first and returns it.
    Buffer buffer(SampleRate * 10, [](int) { return 0; });
    auto device = createDevice(QStringLiteral("virtual"));
    Result result;
    if (call == QLatin1String("prepare closed")) {
        result = device->prepare(&buffer.header);
    } else if (call == QLatin1String("write closed")) {
        result = device->write(&buffer.header);
    } else if (call == QLatin1String("reset closed")) {
        result = device->reset();
    } else if (call == QLatin1String("close closed")) {
        result = device->close();
    } else {
        QVERIFY(device->openWindow(&window));
        if (call == QLatin1String("write unprepared")) {
            result = device->write(&buffer.header);
        } else if (call == QLatin1String("open twice")) {
            result = device->openWindow(&window);
        } else if (call == QLatin1String("write null")) {
            result = device->write(nullptr);
        } else {
            // The two calls left, a second write and an unprepare, both need a buffer that is in
            // the queue.
            QVERIFY(device->prepare(&buffer.header));
            QVERIFY(device->write(&buffer.header));
            result = call == QLatin1String("write twice") ? device->write(&buffer.header)
                                                          : device->unprepare(&buffer.header);
        }
    }
    QVERIFY(!result);
    QCOMPARE(result.message, message);
}

// createDevice gives a device even for a name it doesn't know; the error comes from opening it.
// The message quotes the name and lists the accepted values, so a new backend changes this text
// too.
void TestVirtualWaveOut::unknownBackendFailsToOpen()
{
    EventRecorder window;
    auto device = createDevice(QStringLiteral("speakers"));
    const Result result = device->openWindow(&window);
    QVERIFY(!result);
    QVERIFY(result.message.contains(QStringLiteral("speakers")));
    QCOMPARE(result.message, QStringLiteral("unknown sound output \"speakers\" (DORVANE_AUDIO takes portaudio, "
                                            "virtual, virtual:FILE.wav, virtual-fast or virtual-fast:FILE.wav)"));
    QVERIFY(!device->isOpen());
    QVERIFY(!createDevice(QStringLiteral("virtual-fast:"))->openWindow(&window));
}

// Each value of DORVANE_AUDIO picks its backend by name, with an argument
// only where the backend takes one: whether its devices open, whether it is
// paced, and the devices it lists. PortAudio's are not opened here.
void TestVirtualWaveOut::valuesPickTheirBackend_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("paced");
    const QString capture = dir_.filePath(QStringLiteral("picked.wav"));
    QTest::newRow("virtual") << QStringLiteral("virtual") << true << true;
    QTest::newRow("virtual-fast") << QStringLiteral("virtual-fast") << true << false;
    QTest::newRow("virtual capture") << QStringLiteral("virtual:") + capture << true << true;
    QTest::newRow("virtual-fast capture") << QStringLiteral("virtual-fast:") + capture << true << false;
    // A colon without a file name does not open, yet the pacing still follows the name before it.
    // Values that pick no backend count as paced.
    QTest::newRow("virtual, no file") << QStringLiteral("virtual:") << false << true;
    QTest::newRow("virtual-fast, no file") << QStringLiteral("virtual-fast:") << false << false;
    QTest::newRow("portaudio with a file") << QStringLiteral("portaudio:x.wav") << false << true;
    QTest::newRow("letter case") << QStringLiteral("Virtual") << false << true;
    QTest::newRow("unknown") << QStringLiteral("speakers") << false << true;
}

void TestVirtualWaveOut::valuesPickTheirBackend()
{
    QFETCH(QString, value);
    QFETCH(bool, opens);
    QFETCH(bool, paced);
    EventRecorder window;
    auto device = createDevice(value);
    const Result result = device->openWindow(&window);
    QCOMPARE(bool(result), opens);
    // The message must quote the whole value, including what follows the colon. Pacing is asked
    // both by value and from the backend object, and the two must agree for values that don't open
    // as well.
    if (result)
        QVERIFY(device->close());
    else
        QVERIFY2(result.message.startsWith(QStringLiteral("unknown sound output \"%1\"").arg(value)),
                 qPrintable(result.message));
    QCOMPARE(backendIsPaced(value), paced);
    QCOMPARE(backend(value)->paced(), paced);
    if (opens)
        QCOMPARE(backend(value)->devices(), QStringList{QStringLiteral("Virtual output")});
    QVERIFY(backendIsPaced(QString()));
    QVERIFY(backendIsPaced(QStringLiteral("portaudio")));
}

// No GUI application is needed: a window here is a QObject that takes posted events, as Loop does.
QTEST_GUILESS_MAIN(TestVirtualWaveOut)
#include "tst_virtualwaveout.moc"
