// CPU cost of playing: two-in-flight 80 wpm 'e' buffers (60 ms each, the
// shortest character the trainer sends at its top speed) through the
// PortAudio backend into a private PulseAudio null sink for 20 s. Reports the
// process's user + system time as a share of one core; the target is 2 %.
//
//   build/tests/benchmarks/bench_playback [seconds]

#include "audio/WindowMessage.h"
#include "platform/WaveOut.h"
#include "tests/common/MorseBursts.h"
#include "tests/common/PulseServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <array>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

using namespace WaveOut;

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Four buffers, two in flight; each one returned goes straight back in.
class Player : public QObject {
public:
    explicit Player(Device& device) : device_(device)
    {
        std::vector<std::int16_t> values;
        MorseBursts::render(".", MorseBursts::dotFrames(80), 700, values);
        for (Slot& slot : ring_) {
            slot.values = values;
            slot.header.data = reinterpret_cast<char*>(slot.values.data());
            slot.header.bufferLength = std::uint32_t(slot.values.size() * 2);
        }
    }
    bool queue()
    {
        Slot& slot = ring_[std::size_t(next_++ % 4)];
        return device_.unprepare(&slot.header) && device_.prepare(&slot.header) && device_.write(&slot.header);
    }
    bool stopping = false;
    long returned = 0;
    QElapsedTimer clock;
    bool failed = false;

protected:
    bool event(QEvent* e) override
    {
        if (!WindowMessageEvent::isWindowMessage(e))
            return QObject::event(e);
        ++returned;
        if (!stopping)
            failed |= !queue();
        return true;
    }

private:
    struct Slot {
        std::vector<std::int16_t> values;
        Header header;
    };
    Device& device_;
    std::array<Slot, 4> ring_;
    long next_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;

    PulseServer server;
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "bench_playback: %s\n", qPrintable(error));
        return 2;
    }

    // An idle null sink renders in blocks of up to 2 s and only picks a new
    // stream up at the next one; a low-latency listener keeps it as quick to
    // answer as a sound card.
    if (!server.startRecording(QStringLiteral("/dev/null"), &error)) {
        std::fprintf(stderr, "bench_playback: %s\n", qPrintable(error));
        return 2;
    }

    const double beforeOpen = cpuSeconds();
    std::unique_ptr<Device> device = createDevice(QStringLiteral("portaudio"));
    Player player(*device);
    if (Result opened = device->openWindow(&player); !opened) {
        std::fprintf(stderr, "bench_playback: open failed: %s\n", qPrintable(opened.message));
        return 2;
    }
    const double openCost = cpuSeconds() - beforeOpen;

    // Measured from the second return on: the null sink takes up to 2 s to
    // pick a new stream up, which says nothing about the cost of playing.
    player.clock.start();
    if (!player.queue() || !player.queue()) {
        std::fprintf(stderr, "bench_playback: write failed\n");
        return 2;
    }
    {
        QEventLoop warmUp;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &warmUp, [&] {
            if (player.returned >= 2 || player.clock.elapsed() > 10000)
                warmUp.quit();
        });
        poll.start(1);
        warmUp.exec();
    }
    const double startUp = player.clock.nsecsElapsed() / 1e6;
    const long returnedBefore = player.returned;

    const double start = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpuSeconds() - start;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const long returned = player.returned - returnedBefore;

    player.stopping = true;
    device->reset();
    const std::uint64_t underruns = device->underruns();
    device->close();

    const double percent = 100.0 * cpu / elapsed;
    std::printf("bench_playback: %.1f s of 80 wpm 'e' buffers, %ld returned (%.0f expected), %llu underruns\n",
                elapsed, returned, elapsed * SampleRate / MorseBursts::characterFrames(".", MorseBursts::dotFrames(80)),
                (unsigned long long)underruns);
    std::printf("bench_playback: second buffer back %.0f ms after the first write\n", startUp);
    std::printf("bench_playback: CPU %.3f s (user + system) = %.2f %% of one core (target 2 %%); "
                "opening the output took %.3f s of CPU\n",
                cpu, percent, openCost);
    if (player.failed)
        std::fprintf(stderr, "bench_playback: a refill failed\n");
    return percent <= 2.0 && !player.failed ? 0 : 1;
}
