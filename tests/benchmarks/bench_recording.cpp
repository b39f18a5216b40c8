// What the recording hook costs inside a send step, per character buffer, and
// whole-lesson MP3 throughput in seconds of audio per CPU second:
//   bench_recording --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// When ebook2cw (a command-line text-to-MP3 Morse converter) is installed, it
// encodes a lesson of the same length at the same bit rate in the same run;
// its rate counts the CPU time of its process.
#include "alphabet/CharacterTable.h"
#include "alphabet/LearningOrder.h"
#include "platform/Mp3EncoderLibrary.h"
#include "recording/Mp3Target.h"
#include "recording/WavFile.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#ifdef DORVANE_HAVE_BENCHMARK
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int Pitch = 750;
constexpr double FramesPerSecond = 44100;
// Long enough that starting a converter process weighs little in its rate.
constexpr double LessonSeconds = 300;

// One character buffer as the send cycle queues it: "q" (--.-), level S9, no noise.
std::vector<std::int16_t> characterBuffer(int wpm)
{
    const MorseEntry* q = nullptr;
    for (const MorseEntry& entry : LearningOrder::standard())
        if (QByteArray(entry.display) == "q")
            q = &entry;
    MorseCode code(*q, wpm, Pitch, 1000);
    std::vector<std::int16_t> values(size_t(code.SlotLength()));
    code.MixInto(values.data(), 0, false, 100);
    return values;
}

// A lesson of random groups over every built-in character, one buffer a character.
std::vector<std::vector<std::int16_t>> lesson(int wpm, double seconds, QByteArray* text)
{
    const auto& order = LearningOrder::standard();
    const RandomNumber random(20261221);
    int countdown = random.Next(8) + 1;
    std::vector<std::vector<std::int16_t>> buffers;
    double frames = 0;
    while (frames < seconds * FramesPerSecond) {
        const int item = NextGroupItem(countdown, random, int(order.size()), false);
        MorseCode code(order[size_t(item)], wpm, Pitch, 1000);
        std::vector<std::int16_t> values(size_t(code.SlotLength()));
        code.MixInto(values.data(), 0, false, 100);
        frames += double(values.size()) / 2;
        buffers.push_back(std::move(values));
        if (text)
            *text += item == 0 ? QByteArray(" ") : QByteArray(order[size_t(item)].display).toUpper();
    }
    return buffers;
}

void reportAudio(benchmark::State& state, double framesPerIteration)
{
    const double audioSeconds = double(state.iterations()) * framesPerIteration / FramesPerSecond;
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
    state.counters["buffer_ms"] = framesPerIteration / FramesPerSecond * 1000;
}

void BM_WavAppendPerCharacter(benchmark::State& state)
{
    const auto buffer = characterBuffer(int(state.range(0)));
    QTemporaryDir dir;
    auto file = std::make_unique<WavFile>(dir.filePath("bench.wav"));
    std::uint64_t written = 0;
    for (auto _ : state) {
        // Stay well inside the 4 GB a WAV file can hold.
        if (written > (1u << 30)) {
            file = std::make_unique<WavFile>(dir.filePath("bench.wav"));
            written = 0;
        }
        file->Write(buffer.data(), std::uint32_t(buffer.size() * 2));
        written += buffer.size() * 2;
    }
    reportAudio(state, double(buffer.size()) / 2);
}

std::unique_ptr<Mp3EncoderLibrary>& encoderLibrary()
{
    static std::unique_ptr<Mp3EncoderLibrary> library = Mp3EncoderLibrary::load();
    return library;
}

void BM_Mp3EncodePerCharacter(benchmark::State& state)
{
    if (!encoderLibrary()) {
        state.SkipWithError("libmp3lame.so.0 is not installed");
        return;
    }
    const auto buffer = characterBuffer(int(state.range(0)));
    QTemporaryDir dir;
    Mp3Target target(encoderLibrary()->entryPoints());
    target.open(dir.filePath("bench.mp3"));
    for (auto _ : state)
        target.encode(buffer.data(), std::uint32_t(buffer.size() * 2));
    target.finish();
    reportAudio(state, double(buffer.size()) / 2);
}

void BM_Mp3WholeLesson(benchmark::State& state)
{
    if (!encoderLibrary()) {
        state.SkipWithError("libmp3lame.so.0 is not installed");
        return;
    }
    const auto buffers = lesson(25, LessonSeconds, nullptr);
    double frames = 0;
    for (const auto& b : buffers)
        frames += double(b.size()) / 2;
    QTemporaryDir dir;
    for (auto _ : state) {
        Mp3Target target(encoderLibrary()->entryPoints());
        target.open(dir.filePath("lesson.mp3"));
        for (const auto& b : buffers)
            target.encode(b.data(), std::uint32_t(b.size() * 2));
        target.finish();
    }
    reportAudio(state, frames);
}

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
         + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The same lesson text through ebook2cw at 25 wpm, 44100 Hz, 32 kbit/s.
void BM_Ebook2cwWholeLesson(benchmark::State& state)
{
    const QString program = QStandardPaths::findExecutable("ebook2cw");
    if (program.isEmpty()) {
        state.SkipWithError("ebook2cw is not installed");
        return;
    }
    QByteArray text;
    lesson(25, LessonSeconds, &text);
    QTemporaryDir dir;
    QFile input(dir.filePath("lesson.txt"));
    input.open(QIODevice::WriteOnly);
    input.write(text + "\n");
    input.close();
    double audioSeconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        QProcess process;
        // Its own home: it writes a configuration folder there on first use.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
        const double before = childCpuSeconds();
        process.start(program, {"-w", "25", "-f", QString::number(Pitch), "-s", "44100", "-b", "32",
                                "-o", "out", input.fileName()});
        process.waitForFinished(-1);
        const double used = childCpuSeconds() - before;
        cpuSeconds += used;
        state.SetIterationTime(used);
        const QFileInfo mp3(dir.filePath("out0000.mp3"));
        audioSeconds += double(mp3.size()) * 8 / 32000;  // constant 32 kbit/s
    }
    state.counters["audio_s_per_cpu_s"] = cpuSeconds > 0 ? audioSeconds / cpuSeconds : 0;
}

}  // namespace

BENCHMARK(BM_WavAppendPerCharacter)->Arg(25)->Arg(80);
BENCHMARK(BM_Mp3EncodePerCharacter)->Arg(25)->Arg(80);
BENCHMARK(BM_Mp3WholeLesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ebook2cwWholeLesson)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();

#else
#include <cstdio>
int main()
{
    std::puts("bench_recording: built without Google Benchmark");
    return 0;
}
#endif
