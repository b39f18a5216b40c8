// Key edge to sound: a sidetone keyed through the PortAudio backend into a
// private PulseAudio null sink. Each key-down is stamped with the steady
// clock as the edge would be; the figure is that stamp against the making of
// the period that holds the tone's first non-zero frame, the moment it is
// handed to the device. Reports the median with min and max over the presses;
// the target is 15 ms. Measured twice: with rests of 0.6 s between presses,
// within which the output keeps running, and with rests of 1.5 s, after
// which the output has stopped asking for periods (the tone resting) and the
// press has to start it again.
//
//   build/tests/benchmarks/bench_sidetone [presses]

#include "keying/KeyEdge.h"
#include "keying/Sidetone.h"
#include "platform/WaveOut.h"
#include "tests/common/PulseServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace WaveOut;

namespace {

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    double median = 0, least = 0, most = 0;
    int count = 0;
};

Figures measure(Sidetone& tone, int presses, int restMilliseconds)
{
    std::mt19937 random(21);
    std::uniform_int_distribution<int> offset(0, 23);  // edges anywhere in a period
    const std::size_t before = tone.latencyCount();
    for (int i = 0; i < presses; ++i) {
        tone.key(true, Keying::SteadyClock::microseconds());
        pause(60);
        tone.key(false, Keying::SteadyClock::microseconds());
        // A rest, so that every press starts afresh as the first after a pause.
        pause(restMilliseconds + offset(random));
    }
    std::vector<double> ms;
    for (std::size_t i = before; i < tone.latencyCount(); ++i)
        ms.push_back(double(tone.latencyAt(i)) / 1000.0);
    Figures f;
    f.count = int(ms.size());
    if (ms.empty())
        return f;
    std::sort(ms.begin(), ms.end());
    f.median = ms[ms.size() / 2];
    f.least = ms.front();
    f.most = ms.back();
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 40;

    PulseServer server;
    QString error;
    if (!server.start(&error) || !server.startRecording(QStringLiteral("/dev/null"), &error)) {
        std::fprintf(stderr, "bench_sidetone: %s\n", qPrintable(error));
        return 2;
    }
    std::unique_ptr<Device> device = createDevice(QStringLiteral("portaudio"));
    QObject target;
    if (Result opened = device->openWindow(&target); !opened) {
        std::fprintf(stderr, "bench_sidetone: open failed: %s\n", qPrintable(opened.message));
        return 2;
    }
    // The null sink takes a while to pick a new stream up.
    pause(2500);

    Sidetone tone(700);
    if (!device->attachLive(&tone)) {
        std::fprintf(stderr, "bench_sidetone: the output takes no live source\n");
        return 2;
    }
    pause(1000);
    const Figures live = measure(tone, presses, 600);
    const Figures woken = measure(tone, presses, 1500);
    device->detachLive(&tone);

    device->close();

    std::printf("bench_sidetone: key edge to first non-zero frame handed to the device, %d presses\n", live.count);
    std::printf("bench_sidetone: 256-frame periods: median %.1f ms (min %.1f, max %.1f); target 15 ms\n",
                live.median, live.least, live.most);
    std::printf("bench_sidetone: after 1.5 s rests, the output started again by the press: median %.1f ms "
                "(min %.1f, max %.1f); target 15 ms (median)\n",
                woken.median, woken.least, woken.most);
    return live.count == presses && live.most <= 15.0 && woken.count == presses && woken.median <= 15.0 ? 0 : 1;
}
