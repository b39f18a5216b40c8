// Cost of one send-cycle step on the user-interface thread: the returned
// buffer is counted and shown, the next random-group item is chosen,
// rendered, mixed at its level with noise and queued. The device is a
// hand-driven stand-in, so only the window's own work is timed. A step must
// finish well inside the character that is playing meanwhile (60 ms for an
// 'e' at 80 wpm).
//
//   build/tests/benchmarks/bench_sendcycle --benchmark_repetitions=5

#include "app/TDorvaneMainForm.h"
#include "widgets/TRadioGroup.h"
#include "tests/common/MainWindowTestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace MainWindowTest;

namespace {
void step(ManualDevice& device)
{
    device.completeNext();
    QCoreApplication::sendPostedEvents();  // WM_SENDNEXT: one step
    QCoreApplication::sendPostedEvents();  // WM_SHOWPENDING
}

// state.range(0): character speed item (0 = 15 wpm, 13 = 80 wpm);
// state.range(1): noise item (0 Off .. 4 S9).
void BM_SendStep(benchmark::State& state)
{
    wipeConfig();
    store("Pause", 0);
    store("Letters", 40);
    store("Speed", int(state.range(0)));
    store("Noise Level", int(state.range(1)));
    auto* device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([device] { return std::unique_ptr<WaveOut::Device>(device); });
    Trainer trainer(MainWindowTest::services());
    TDorvaneMainForm form(trainer);
    form.show();
    form.StartButtonClick();
    QCoreApplication::sendPostedEvents();
    for (auto _ : state)
        step(*device);
    state.SetItemsProcessed(state.iterations());
    form.CloseNow();
    MainWindowTest::services().waveDevice = {};
}
BENCHMARK(BM_SendStep)
    ->Args({0, 0})
    ->Args({0, 4})
    ->Args({2, 4})
    ->Args({13, 4})
    ->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    MainWindowTest::services().messageBox = ([](const QString&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
