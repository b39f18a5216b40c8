// The mixer of every open device and the devices on it, over engines the
// test stands in for: buffers handed back, voices held, live sources added.
#include "common/Waits.h"
#include "common/WaveDeviceRecorders.h"
#include "signal/OutputMixer.h"
#include "signal/OutputMixerDevice.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace WaveOut;

namespace {

// Adds a constant and counts the mixes it took part in.
struct Constant final : LiveSource {
    Constant(int v = 1) : value(v) {}
    int value;
    std::atomic<int> calls{0};
    std::int64_t heard = -1;  // the last heardAt, kept until the next mix
    std::int64_t made = -1;
    void heardAt(std::int64_t microseconds) noexcept override { heard = microseconds; }
    void addInto(std::int16_t* out, int frames, std::int64_t now) noexcept override
    {
        made = now;
        calls.fetch_add(1);
        for (int i = 0; i < frames * Channels; ++i)
            out[i] = std::int16_t(std::clamp(out[i] + value, -32768, 32767));
    }
};

// Rests as it is told, and notes what it is told of the output.
struct Resting final : LiveSource {
    std::atomic<bool> rests{true};
    int restedCalls = 0;
    void addInto(std::int16_t*, int, std::int64_t) noexcept override {}
    bool resting() const noexcept override { return rests.load(); }
    void rested() noexcept override { ++restedCalls; }
};

}  // namespace

class TestOutputMixer : public QObject {
    Q_OBJECT

private slots:
    void resetWorksOnAStalledStream();
    void shortestBuffersReachTheEngine();
    void aHeldMixerPlaysSilenceAndKeepsItsBuffers();
    void mixedAfterTheVoices();
    void toldWhenThePeriodIsHeard();
    void detachWhileMixing();
    void restsWhileItsLiveSourcesRest();
    void detachWaitsForAHolder();
};

// A stream whose callbacks have stopped coming (a sound server that hangs,
// a device unplugged): reset still gives every buffer back, close still works.
void TestOutputMixer::resetWorksOnAStalledStream()
{
    struct StalledEngine : OutputEngine {};
    auto engine = std::make_shared<StalledEngine>();
    EventRecorder window;
    Buffer a = ramp(100, 0), b = ramp(100, 1);
    auto device = createMixerDevice([engine](std::shared_ptr<OutputEngine>& out) {
        out = engine;
        return Result::success();
    });
    QVERIFY(device->openWindow(&window));
    for (Buffer* buffer : {&a, &b}) {
        QVERIFY(device->prepare(&buffer->header));
        QVERIFY(device->write(&buffer->header));
    }
    QVERIFY(!device->close());
    QVERIFY(device->reset());
    QVERIFY(device->close());
    QTRY_COMPARE_WITH_TIMEOUT(window.notices.size(), std::size_t(2), LongWait);
    QCOMPARE(window.notices[0].header, std::uintptr_t(&a.header));
    QCOMPARE(window.notices[1].header, std::uintptr_t(&b.header));
}

// What each open device says of its buffers: the engine hears of each
// opening and each change, and the mixer's answer is the shortest, or unknown while one has not said.
void TestOutputMixer::shortestBuffersReachTheEngine()
{
    struct CountingEngine : OutputEngine {
        int changes = 0;
        void shortestBufferChanged() override { ++changes; }
    };
    auto engine = std::make_shared<CountingEngine>();
    auto source = [engine](std::shared_ptr<OutputEngine>& out) {
        out = engine;
        return Result::success();
    };
    EventRecorder window;
    auto first = createMixerDevice(source);
    auto second = createMixerDevice(source);
    QCOMPARE(engine->mixer().shortestBuffer(), 0u);
    first->setShortestBuffer(6000);  // kept for the opening
    QVERIFY(first->openWindow(&window));
    QCOMPARE(engine->mixer().shortestBuffer(), 6000u);
    QVERIFY(second->openWindow(&window));
    QCOMPARE(engine->mixer().shortestBuffer(), 0u);
    QCOMPARE(engine->changes, 2);
    second->setShortestBuffer(9000);
    second->setShortestBuffer(9000);
    QCOMPARE(engine->changes, 3);
    QCOMPARE(engine->mixer().shortestBuffer(), 6000u);
    QVERIFY(first->close());
    QCOMPARE(engine->mixer().shortestBuffer(), 9000u);
    second->setShortestBuffer(3000);
    QCOMPARE(engine->changes, 4);
    QCOMPARE(engine->mixer().shortestBuffer(), 3000u);
    QVERIFY(second->close());
    QVERIFY(first->openWindow(&window));
    QCOMPARE(engine->mixer().shortestBuffer(), 6000u);
    QVERIFY(first->close());
}

// While a caller holds the mixer every mix is silence and takes nothing:
// the buffer goes on where it was, and the frames since the last sound count
// only what was mixed from the voices.
void TestOutputMixer::aHeldMixerPlaysSilenceAndKeepsItsBuffers()
{
    OutputMixer mixer;
    MixerVoice* voice = mixer.bind();
    Buffer a = ramp(100, 1);
    voice->queued.fetch_add(1);
    voice->submitted.push(&a.header);
    std::vector<std::int16_t> out(120 * Channels, -1);
    mixer.mix(out.data(), 10);
    QCOMPARE(out[9 * 2], std::int16_t(10));
    QCOMPARE(mixer.quietFrames(), 0u);
    QVERIFY(mixer.hold());
    QVERIFY(!mixer.hold());
    QVERIFY(!mixer.takeOver());
    mixer.mix(out.data(), 30);
    QVERIFY(std::all_of(out.begin(), out.begin() + 30 * Channels, [](std::int16_t v) { return v == 0; }));
    mixer.release();
    mixer.mix(out.data(), 120);
    QCOMPARE(out[0], std::int16_t(11));
    QCOMPARE(out[89 * 2 + 1], std::int16_t(100));
    QCOMPARE(out[90 * 2], std::int16_t(0));
    QCOMPARE(voice->queued.load(), 0u);
    QCOMPARE(mixer.quietFrames(), 0u);
    mixer.mix(out.data(), 40);
    QCOMPARE(mixer.quietFrames(), 40u);
}

// Added after the voices, with the 16-bit limit, and not after detaching.
void TestOutputMixer::mixedAfterTheVoices()
{
    OutputMixer mixer;
    MixerVoice* voice = mixer.bind();
    std::vector<std::int16_t> buffer(64 * Channels, 30000);
    Header header{reinterpret_cast<char*>(buffer.data()), std::uint32_t(buffer.size() * 2)};
    voice->queued.fetch_add(1);
    voice->submitted.push(&header);
    Constant live(5000);
    QVERIFY(mixer.attachLive(&live));
    std::vector<std::int16_t> out(128 * Channels, -1);
    mixer.mix(out.data(), 128);
    QCOMPARE(out[0], std::int16_t(32767));     // the voice and the source, limited
    QCOMPARE(out[127 * 2], std::int16_t(5000));  // the source over the voice's silence
    mixer.detachLive(&live);
    mixer.mix(out.data(), 128);
    QCOMPARE(out[0], std::int16_t(0));
    QCOMPARE(live.calls.load(), 1);
    Constant more[OutputMixer::MaxLiveSources + 1];
    for (int i = 0; i < OutputMixer::MaxLiveSources; ++i)
        QVERIFY(mixer.attachLive(&more[i]));
    QVERIFY(!mixer.attachLive(&more[OutputMixer::MaxLiveSources]));
    for (Constant& c : more)
        mixer.detachLive(&c);
    QVERIFY(!mixer.hasLive());
}

// Where the output says when a period is heard, a live source is told
// just before it adds into that period; where it does not, never.
void TestOutputMixer::toldWhenThePeriodIsHeard()
{
    OutputMixer mixer;
    Constant live(1);
    QVERIFY(mixer.attachLive(&live));
    std::vector<std::int16_t> out(256 * Channels, 0);
    mixer.mix(out.data(), 256);
    QCOMPARE(live.heard, std::int64_t(-1));
    mixer.mix(out.data(), 256, 25000);
    QCOMPARE(live.heard, live.made + 25000);
    mixer.detachLive(&live);
}

// Detaching while the audio side mixes without a pause returns, and
// the source is not called after it has.
void TestOutputMixer::detachWhileMixing()
{
    OutputMixer mixer;
    std::atomic<bool> stop{false};
    std::thread audio([&] {
        std::vector<std::int16_t> out(256 * Channels);
        while (!stop.load())
            mixer.mix(out.data(), 256);
    });
    for (int round = 0; round < 200; ++round) {
        Constant live(1);
        QVERIFY(mixer.attachLive(&live));
        while (live.calls.load() == 0)
            std::this_thread::yield();
        mixer.detachLive(&live);
        const int calls = live.calls.load();
        std::this_thread::yield();
        QCOMPARE(live.calls.load(), calls);
    }
    stop = true;
    audio.join();
}

// Idle counts any live source attached; resting only one that does not
// rest. A voice with a buffer queued keeps both from being true, and every
// source attached is told of the rest.
void TestOutputMixer::restsWhileItsLiveSourcesRest()
{
    OutputMixer mixer;
    Resting quiet;
    Resting keyed;
    keyed.rests = false;
    std::vector<std::int16_t> out(256 * Channels, 0);
    QVERIFY(mixer.idle() && mixer.resting());
    QVERIFY(mixer.attachLive(&quiet));
    QVERIFY(!mixer.idle());
    QVERIFY(mixer.resting());
    mixer.mix(out.data(), 256);
    QVERIFY(mixer.restingAtLastMix());
    QVERIFY(mixer.attachLive(&keyed));
    QVERIFY(!mixer.resting());
    mixer.mix(out.data(), 256);
    QVERIFY(!mixer.restingAtLastMix());
    keyed.rests = true;
    QVERIFY(mixer.resting());
    MixerVoice* voice = mixer.bind();
    std::vector<std::int16_t> buffer(64 * Channels, 100);
    Header header{reinterpret_cast<char*>(buffer.data()), std::uint32_t(buffer.size() * 2)};
    voice->queued.fetch_add(1);
    voice->submitted.push(&header);
    QVERIFY(!mixer.resting());
    mixer.mix(out.data(), 256);  // played to its end and handed back
    QVERIFY(mixer.resting());
    QVERIFY(mixer.hold());
    mixer.restLive();
    mixer.release();
    QCOMPARE(quiet.restedCalls, 1);
    QCOMPARE(keyed.restedCalls, 1);
    mixer.detachLive(&quiet);
    mixer.detachLive(&keyed);
    OutputMixer::release(voice);
}

// A holder looks at the live sources (whether they rest, telling them of
// the rest): a detach returns only once it lets go, so that the source can
// be destroyed.
void TestOutputMixer::detachWaitsForAHolder()
{
    OutputMixer mixer;
    Resting source;
    QVERIFY(mixer.attachLive(&source));
    QVERIFY(mixer.hold());
    std::atomic<bool> detached{false};
    std::thread control([&] {
        mixer.detachLive(&source);
        detached = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QVERIFY(!detached.load());
    mixer.release();
    control.join();
    QVERIFY(detached.load());
    QVERIFY(!mixer.hasLive());
}

QTEST_GUILESS_MAIN(TestOutputMixer)
#include "tst_outputmixer.moc"
