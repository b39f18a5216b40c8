// CPU per character of a whole session in the window on the unpaced virtual
// backend (virtual-fast): random groups of all 40 characters at 80 wpm, as
// fast as they can be made, the copy display and the sent count shown. Also
// counts how often the copy display painted, per second of wall time. Targets:
// at most 0.15 ms of CPU per character, at most about 60 paints a second.
//
//   build/tests/benchmarks/bench_fastsession [minutes of audio, default 5]

#include "app/TDorvaneMainForm.h"
#include "tests/common/MainWindowTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    QTemporaryDir data;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DORVANE_AUDIO", "virtual-fast");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int minutes = argc > 1 ? std::atoi(argv[1]) : 5;

    using namespace MainWindowTest;
    store("Pause", 0);
    store("Letters", 40);
    store("Speed", 13);  // 80 wpm
    store("Session", minutes);
    Trainer trainer(services());
    TDorvaneMainForm form(trainer);
    form.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    form.Sent->viewport()->installEventFilter(&counter);
    QObject::connect(&form, &TDorvaneMainForm::SessionEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    form.StartButtonClick();
    app.exec();
    const double cpu = cpuSeconds() - before;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const int characters = trainer.session().sentCount();
    form.CloseNow();
    if (characters <= 0) {
        std::fprintf(stderr, "bench_fastsession: nothing was sent\n");
        return 2;
    }
    std::printf("bench_fastsession: %d characters of %d minutes at 80 wpm in %.2f s: CPU %.3f s = %.3f ms per "
                "character (target at most 0.15); copy display painted %d times, %.0f a second\n",
                characters, minutes, elapsed, cpu, 1000.0 * cpu / characters, counter.paints,
                double(counter.paints) / elapsed);
    return 0;
}
