#include "keying/Sidetone.h"
#include "platform/OutputMixer.h"
#include "platform/WaveOut.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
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

}  // namespace

class TestLiveSource : public QObject {
    Q_OBJECT
private slots:
    // Added after the voices, with the 16-bit limit, and not after detaching.
    void mixedAfterTheVoices()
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
    void toldWhenThePeriodIsHeard()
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
    void detachWhileMixing()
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

    // Through a device: a sidetone keyed on the paced virtual output is in
    // its capture; a closed device takes none.
    void sidetoneThroughTheVirtualOutput()
    {
        QTemporaryDir dir;
        const QString capture = dir.filePath(QStringLiteral("live.wav"));
        auto device = createDevice(QStringLiteral("virtual:") + capture);
        Sidetone tone(600);
        QVERIFY(!device->attachLive(&tone));
        QObject target;
        QVERIFY(device->openWindow(&target));
        QVERIFY(device->attachLive(&tone));
        tone.key(true, 0);
        QTRY_VERIFY(tone.latencyCount() == 1);
        tone.key(false, 1);
        device->detachLive(&tone);
        QVERIFY(device->close());
    }
};

QTEST_GUILESS_MAIN(TestLiveSource)
#include "tst_livesource.moc"
