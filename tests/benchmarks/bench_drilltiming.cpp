// The recognition drill's time against the sound as it really ended: the
// drill plays through the PortAudio backend into a private PulseAudio null
// sink while parec records the sink's monitor here, stamping each block with
// the steady clock as it arrives. The earliest arrival of any block, less its
// frames at 44100 a second, ties the monitor's frame count to the steady
// clock; the last non-zero frame of each item on the monitor is then the
// moment its sound ended. A key is sent a known time after that moment, and
// the drill's own figure for the answer (from its frame count) is compared
// with the time that truly passed. Reports the error's median with min and
// max; the target is under 5 ms either way. Keys that come more than a
// second after the end, when the output has stopped asking for periods while
// the voice rests, are reported apart.
//
//   build/tests/benchmarks/bench_drilltiming [items] [characters|calls]

#include "alphabet/LearningOrder.h"
#include "platform/WaveOut.h"
#include "practice/window/TRecognitionForm.h"
#include "signal/RandomNumber.h"
#include "tests/common/PulseServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::int64_t steadyMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The monitor, read as it comes. Finds each item's end: the frame after its
// last non-zero frame, once `silence` frames of nothing follow it.
class MonitorReader {
public:
    MonitorReader(int silenceFrames, int latencyMilliseconds)
        : silence_(silenceFrames), latency_(QByteArray("--latency-msec=") + QByteArray::number(latencyMilliseconds))
    {
    }
    ~MonitorReader() { stop(); }

    bool start()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        char* arguments[] = {const_cast<char*>("parec"), const_cast<char*>("--device=dorvane_null.monitor"),
                             const_cast<char*>("--format=s16le"), const_cast<char*>("--rate=44100"),
                             const_cast<char*>("--channels=2"), const_cast<char*>("--raw"),
                             latency_.data(), nullptr};
        const int spawned = ::posix_spawnp(&recorder_, "parec", &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (spawned != 0) {
            ::close(ends[0]);
            recorder_ = -1;
            return false;
        }
        fd_ = ends[0];
        thread_ = std::thread([this] { run(); });
        return true;
    }

    void stop()
    {
        if (recorder_ <= 0)
            return;
        // The reader sees the pipe end once parec has gone.
        ::kill(recorder_, SIGTERM);
        ::waitpid(recorder_, nullptr, 0);
        recorder_ = -1;
        if (thread_.joinable())
            thread_.join();
        ::close(fd_);
    }

    // The steady time (microseconds) at which monitor frame 0 was made.
    std::int64_t origin() const { return origin_.load(); }
    std::int64_t frames() const { return frames_.load(); }
    // Sound ends found since the last call, as monitor frames.
    std::vector<std::int64_t> takeEnds()
    {
        std::lock_guard lock(mutex_);
        std::vector<std::int64_t> ends(ends_.begin(), ends_.end());
        ends_.clear();
        return ends;
    }

private:
    void run()
    {
        std::vector<char> block(4096);
        std::int64_t frame = 0;
        std::int64_t lastLoud = -1;
        bool ended = true;
        int carry = 0;
        char partial[4];
        for (;;) {
            const ssize_t got = ::read(fd_, block.data(), block.size());
            const std::int64_t arrived = steadyMicroseconds();
            if (got <= 0)
                break;
            for (ssize_t i = 0; i < got; ++i) {
                partial[carry++] = block[std::size_t(i)];
                if (carry < 4)
                    continue;
                carry = 0;
                std::int16_t left;
                std::int16_t right;
                std::memcpy(&left, partial, 2);
                std::memcpy(&right, partial + 2, 2);
                if (left != 0 || right != 0) {
                    lastLoud = frame;
                    ended = false;
                } else if (!ended && frame - lastLoud >= silence_) {
                    ended = true;
                    std::lock_guard lock(mutex_);
                    ends_.push_back(lastLoud + 1);
                }
                ++frame;
            }
            frames_ = frame;
            // A block is made no later than it arrives: the earliest arrival
            // against its frames bounds the monitor's clock most tightly.
            const std::int64_t origin = arrived - frame * 1000000 / 44100;
            if (origin < origin_.load())
                origin_ = origin;
        }
    }

    const int silence_;
    QByteArray latency_;
    pid_t recorder_ = -1;
    int fd_ = -1;
    std::thread thread_;
    std::atomic<std::int64_t> origin_{INT64_MAX};
    std::atomic<std::int64_t> frames_{0};
    std::mutex mutex_;
    std::deque<std::int64_t> ends_;
};

struct Figures {
    double median = 0, least = 0, most = 0;
};

Figures figuresOf(std::vector<double> values)
{
    Figures f;
    if (values.empty())
        return f;
    std::sort(values.begin(), values.end());
    f.median = values[values.size() / 2];
    f.least = values.front();
    f.most = values.back();
    return f;
}

void sendKey(QWidget* to, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &release);
}

// A new drill, begun with its start key as the learner begins it.
void startDrill(TRecognitionForm& form, const TRecognitionForm::Lesson& lesson)
{
    form.StartDrill(lesson);
    sendKey(&form, Qt::Key_Space, QStringLiteral(" "));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int wanted = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const bool calls = argc > 2 && std::strcmp(argv[2], "calls") == 0;

    PulseServer server;
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "bench_drilltiming: %s\n", qPrintable(error));
        return 2;
    }
    // Between a call sign's characters the sink is silent for three dots
    // (144 ms at 25 wpm): its end is only taken after longer silence.
    const int monitorLatency = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    MonitorReader monitor(calls ? 44100 * 3 / 10 : 44100 * 6 / 100, monitorLatency);
    if (!monitor.start()) {
        std::fprintf(stderr, "bench_drilltiming: parec did not start\n");
        return 2;
    }

    RandomNumber random(20);
    TRecognitionForm::Services services;
    services.device = [] { return WaveOut::createDevice(QStringLiteral("portaudio")); };
    services.pauseMilliseconds = 500;
    TRecognitionForm form(random, nullptr, services);
    form.show();
    TRecognitionForm::Lesson lesson;
    const auto& order = LearningOrder::standard();
    for (int i = 1; i <= 12; ++i)
        lesson.characters.push_back(order[std::size_t(i)]);
    lesson.alphabet.assign(order.begin(), order.end());
    lesson.characterWpm = 25;
    lesson.pitch = 700;
    lesson.limitMilliseconds = 5000;  // every answer quick enough: no item comes again
    form.SetKind(calls ? DrillKind::CallSigns : DrillKind::Characters);

    // The null sink takes a while to pick a new stream up: a first drill
    // opens the output and is thrown away.
    startDrill(form, lesson);
    pause(3000);
    monitor.takeEnds();

    // Keys at these times after the end (ms), each with up to 23 ms more, so
    // that they fall anywhere in the output's periods.
    const int delays[] = {120, 250, 400, 650, 900, 1600, 3000};
    constexpr int RestedAfter = 1500;  // the output has stopped by then
    std::srand(21);
    std::vector<double> errors;
    std::vector<double> truths;
    std::vector<double> restedErrors;
    int missed = 0;
    startDrill(form, lesson);
    while (int(errors.size()) < wanted && missed < 5) {
        if (!form.drill() || form.drill()->finished()) {
            startDrill(form, lesson);
            monitor.takeEnds();
        }
        // The item's end on the monitor.
        std::vector<std::int64_t> ends;
        QElapsedTimer waited;
        waited.start();
        while (ends.empty() && waited.elapsed() < 8000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            ends = monitor.takeEnds();
        }
        if (ends.empty()) {
            ++missed;
            std::fprintf(stderr, "bench_drilltiming: no item ended on the monitor\n");
            startDrill(form, lesson);
            continue;
        }
        const std::int64_t endFrame = ends.back();
        const std::int64_t endTime = monitor.origin() + endFrame * 1000000 / 44100;
        const int delay = delays[errors.size() % std::size(delays)] + std::rand() % 24;
        const std::int64_t at = endTime + std::int64_t(delay) * 1000;
        while (steadyMicroseconds() < at - 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        while (steadyMicroseconds() < at) {
        }
        const QString item = form.drill()->current();
        const int before = int(form.drill()->answers().size());
        const std::int64_t sent = steadyMicroseconds();
        if (calls) {
            sendKey(&form, Qt::Key_A, item.left(1));
            for (qsizetype i = 1; i < item.size(); ++i)
                sendKey(&form, Qt::Key_A, item.mid(i, 1));
            sendKey(&form, Qt::Key_Return, QStringLiteral("\r"));
        } else {
            sendKey(&form, Qt::Key_A, item);
        }
        if (int(form.drill()->answers().size()) != before + 1) {
            ++missed;
            std::fprintf(stderr, "bench_drilltiming: the drill took no answer\n");
            continue;
        }
        const double truth = double(sent - endTime) / 1000.0;
        const int measured = form.drill()->answers().last().milliseconds;
        errors.push_back(measured - truth);
        truths.push_back(truth);
        if (delay >= RestedAfter)
            restedErrors.push_back(measured - truth);
    }
    form.close();
    monitor.stop();

    const Figures e = figuresOf(errors);
    const Figures r = figuresOf(restedErrors);
    const Figures t = figuresOf(truths);
    std::printf("bench_drilltiming: %s, %d answers; keys %.0f to %.0f ms after the sound ended on the monitor\n",
                calls ? "call signs (time to the first key)" : "characters", int(errors.size()), t.least, t.most);
    std::printf("bench_drilltiming: drill's time minus true time: median %.1f ms (min %.1f, max %.1f); "
                "target within 5 ms\n",
                e.median, e.least, e.most);
    std::printf("bench_drilltiming: of them %d keys after the output stopped: median %.1f ms (min %.1f, max %.1f)\n",
                int(restedErrors.size()), r.median, r.least, r.most);
    const bool within = !errors.empty() && std::max(std::abs(e.least), std::abs(e.most)) < 5.0;
    return int(errors.size()) == wanted && within ? 0 : 1;
}
