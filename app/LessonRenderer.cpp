#include "app/LessonRenderer.h"

#include "app/CommandLine.h"
#include "app/PlainTextFile.h"
#include "app/ProgramFolder.h"
#include "app/WordList.h"
#include "history/HistoryStore.h"
#include "platform/Mp3EncoderLibrary.h"
#include "platform/SignalWatcher.h"
#include "platform/VirtualOutput.h"
#include "progress/ProgressModule.h"
#include "recording/ByteSink.h"
#include "recording/Mp3Stretches.h"
#include "recording/Mp3Tag.h"
#include "recording/Mp3Target.h"
#include "recording/WavHeader.h"
#include "sender/TCWSender.h"
#include "session/LessonSession.h"
#include "session/LessonSettings.h"
#include "session/SharedLesson.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int WavHeaderBytes = 46;
constexpr std::int64_t BytesPerSecond = 44100 * 4;
// The capture counts its bytes, header included, in 32 bits: 405 minutes and
// 47 seconds of this audio.
constexpr std::int64_t WavLimitMilliseconds = (std::int64_t(0xFFFFFFFFu) - WavHeaderBytes) * 1000 / BytesPerSecond;

bool interrupted()
{
    return SignalWatcher::caughtSignal() != 0;
}

void say(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QString clock(std::int64_t milliseconds)
{
    const std::int64_t seconds = milliseconds / 1000;
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}

// Nothing at path, a regular file or a symbolic link (which the finished file
// replaces as it would a file).
bool isRegularOrMissing(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

// Bytes of sample data the capture's header counts; -1 when it is not a
// complete capture.
qint64 capturedBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(WavHeaderBytes);
    const WavHeader::Parsed parsed = WavHeader::parse(
        {reinterpret_cast<const std::uint8_t*>(header.constData()), size_t(header.size())}, std::uint64_t(file.size()));
    if (parsed.status != WavHeader::Status::Ok)
        return -1;
    const qint64 data = parsed.dataSize;
    return file.size() == WavHeaderBytes + data ? data : -1;
}

// One channel: the two are equal, and a mono MP3 plays everywhere. Without
// noise a lesson holds only tones of 1.7 kHz at most (the highest pitch with
// its chirp and dither, the stations just above it) and their keying edges,
// so the encoder keeps 3 kHz and the rest of its band (up to 3.4 kHz): that
// decodes within 66 dB of what its own filter keeps, 40 dB below its coding
// error, for about a fourteenth less work. Noise fills the whole band.
EncoderConfig lessonEncoderConfig(bool noise)
{
    EncoderConfig config = EncoderConfig::forRecording();
    config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
    if (!noise)
        config.set32(EncoderConfig::Lowpass, 3000);
    return config;
}

// Encodes the complete capture at wavPath into a temporary MP3 file beside
// out, tagged with out's name. Gives that file's name, "!" and the reason when
// it could not be written, or nothing when the encoder failed.
QString encodeCapture(const QString& wavPath, qint64 dataBytes, const QString& out,
                      const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config,
                      Mp3Stretches::Pipeline* stretches, qint64* outBytes)
{
    const QFileInfo outInfo(out);
    QTemporaryFile partial(outInfo.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(outInfo.fileName())));
    partial.setAutoRemove(false);
    if (!partial.open())
        return QStringLiteral("!") + partial.errorString();
    const QString path = partial.fileName();
    partial.close();
    auto fail = [&path](const QString& reason) {
        QFile::remove(path);
        return reason;
    };

    QFile wav(wavPath);
    if (!wav.open(QIODevice::ReadOnly) || !wav.seek(WavHeaderBytes))
        return fail(QStringLiteral("!") + wav.errorString());
    auto sink = std::make_unique<FileSink>(path);
    if (!sink->isOpen())
        return fail(QStringLiteral("!") + sink->errorString());

    // On every core at once, in stretches cut in the silence and joined
    // frame for frame (most of them encoded while the lesson was rendered);
    // one encoder after the other only where that fails.
    const uchar* mapped = wav.map(WavHeaderBytes, dataBytes);
    if (mapped && quintptr(mapped) % 2 != 0) {
        wav.unmap(const_cast<uchar*>(mapped));
        mapped = nullptr;
    }
    if (stretches || mapped) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(mapped);
        Mp3Stretches::Reader complete;
        if (samples)
            complete = [samples](std::int64_t first, std::int64_t, std::int16_t*) { return samples + 2 * first; };
        const Mp3Stretches::Result encoded = stretches
            ? stretches->finish(dataBytes / 4, std::move(complete))
            : Mp3Stretches::encode(encoder, config, samples, dataBytes / 4, 0, 20, &interrupted);
        if (mapped)
            wav.unmap(const_cast<uchar*>(mapped));
        if (interrupted())
            return fail(QStringLiteral("!interrupted"));
        if (encoded.ok) {
            const auto tag = Mp3Tag::build(out);
            if (!sink->write(encoded.frames.constData(), std::size_t(encoded.frames.size()))
                || !sink->write(tag.data(), tag.size()) || !sink->close())
                return fail(QStringLiteral("!") + sink->errorString());
            *outBytes = QFileInfo(path).size();
            return path;
        }
    }
    Mp3Target target(encoder, config);
    if (target.open(out, std::move(sink)) != Mp3Target::OpenResult::Opened)
        return fail(QString());
    // Whole seconds of frames at a time; the target cuts them into chunks.
    std::vector<char> block(176400 * 4);
    qint64 left = dataBytes;
    while (left > 0 && !target.writeFailed() && !interrupted()) {
        const qint64 got = wav.read(block.data(), std::min<qint64>(left, qint64(block.size())));
        if (got <= 0)
            return fail(QStringLiteral("!") + wav.errorString());
        target.encode(block.data(), std::uint32_t(got));
        left -= got;
    }
    target.finish();
    if (interrupted())
        return fail(QStringLiteral("!interrupted"));
    if (target.writeFailed())
        return fail(QStringLiteral("!") + target.errorString());
    if (target.lastResult() != Mp3Encoder::Success)
        return fail(QString());
    *outBytes = QFileInfo(path).size();
    return path;
}

}  // namespace

namespace {

// The session as the window sets it up from the stored settings when it is
// made and first shown, as LessonSettings takes them from the store.
struct StoredLesson {
    SessionParameters parameters;
    int displayDelay = 0;
    bool useCallbacks = false;
    bool useMfjOrder = false;
    bool chirp = false;
    int characterCount = 2;
    int pause = 1;
    WordList::Settings words;
};

StoredLesson storedLesson(const LessonSettings::Values& values)
{
    StoredLesson lesson;
    lesson.parameters = LessonSettings::parametersOf(values);
    lesson.displayDelay = LessonSettings::displayDelay(values.displayDelayItem);
    lesson.useCallbacks = values.useCallbacks;
    lesson.useMfjOrder = values.useMfjOrder;
    lesson.chirp = values.chirp;
    lesson.characterCount = values.characterCount;
    // As stored: the countdown's ticks turn the fading for every second of it.
    lesson.pause = values.pause;
    lesson.words.wordFilter = values.wordFilter;
    lesson.words.maxWordLength = values.maxWordLength;
    lesson.words.commonWordsSize = values.commonWordsSize;
    return lesson;
}

// A shared lesson in place of the stored settings: nothing of the user's
// settings changes what it sounds like.
StoredLesson sharedLesson(const SharedLesson& shared)
{
    StoredLesson lesson;
    lesson.parameters = shared.parameters;
    lesson.useMfjOrder = shared.useMfjOrder;
    lesson.chirp = shared.chirp;
    lesson.characterCount = shared.characterCount;
    lesson.pause = shared.pause;
    lesson.words.wordFilter = shared.wordFilter;
    lesson.words.maxWordLength = shared.maxWordLength;
    lesson.words.commonWordsSize = shared.commonWordsSize;
    return lesson;
}

CommandLine::Source sourceOf(SharedLesson::Source source)
{
    switch (source) {
    case SharedLesson::Source::RandomGroups:
        return CommandLine::Source::RandomGroups;
    case SharedLesson::Source::TextFile:
        return CommandLine::Source::TextFile;
    case SharedLesson::Source::WordList:
        return CommandLine::Source::WordList;
    case SharedLesson::Source::SampleContact:
        return CommandLine::Source::SampleQso;
    }
    return CommandLine::Source::RandomGroups;
}

}  // namespace

int LessonRenderer::Run(int& argc, char** argv, const CommandLine& commandLine)
{
    // No window and no display: the session itself, on the audio clock.
    IniFile::SetReadOnly(true);
    // Every returned buffer is a posted event. Qt's own event dispatcher
    // wakes its loop once for all that are posted meanwhile; GLib's, the
    // default, makes a system call for each. Chosen for this application
    // object only: the variable is put back once it is made.
    const bool glibChosen = qEnvironmentVariableIsSet("QT_NO_GLIB");
    const QByteArray glibChoice = qgetenv("QT_NO_GLIB");
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    if (glibChosen)
        qputenv("QT_NO_GLIB", glibChoice);
    else
        qunsetenv("QT_NO_GLIB");
    // SIGINT, SIGTERM and SIGHUP end the render at once; nothing it wrote is
    // left behind.
    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::terminationRequested, &app, &QCoreApplication::quit);
#ifdef SIGXFSZ
    // A file size limit fails the write that reaches it (and is said so)
    // instead of ending the process with the partial file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QElapsedTimer wallClock;
    wallClock.start();

    const QString out = commandLine.renderPath();
    const QString copyPath = commandLine.copyTextPath();
    // A shared lesson is checked whole before anything is written.
    std::optional<SharedLesson> shared;
    QString sharedSource;
    if (!commandLine.lessonPath().isEmpty()) {
        const QString lessonPath = commandLine.lessonPath();
        SharedLesson::Parsed parsed = SharedLesson::read(lessonPath);
        QString refusal = parsed.refusal;
        if (parsed.lesson && parsed.lesson->source != SharedLesson::Source::RandomGroups) {
            const QString folder = parsed.lesson->source == SharedLesson::Source::TextFile ? QString()
                : QDir(ProgramFolder::dataFolder())
                      .filePath(parsed.lesson->source == SharedLesson::Source::WordList ? ProgramFolder::WordFolderName
                                                                                        : ProgramFolder::QsoFolderName);
            sharedSource = parsed.lesson->locateSource(lessonPath, folder, &refusal);
        }
        if (!refusal.isEmpty()) {
            say(stderr, QStringLiteral("Cannot play %1: %2.\n").arg(lessonPath, refusal));
            return 1;
        }
        shared = std::move(parsed.lesson);
    }
    // An MP3 lesson is the same capture, encoded once it is complete, so that
    // the interfering stations are in it as heard.
    const bool mp3 = QFileInfo(out).suffix().compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<Mp3EncoderLibrary> encoderLibrary;
    if (mp3) {
        encoderLibrary = Mp3EncoderLibrary::load();
        if (!encoderLibrary || !encoderLibrary->entryPoints().complete()) {
            say(stderr, QStringLiteral("Cannot render %1: MP3 needs the LAME encoder library (%2), which was not "
                                       "found. Install it (Debian: libmp3lame0) or render to a .wav file.\n")
                            .arg(out, QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName)));
            return 2;
        }
    }
    // A FIFO or a device in OUT's place (or the copy's) would be replaced by
    // the finished file, never written to: refused before anything is done.
    for (const QString& path : {out, copyPath}) {
        if (!isRegularOrMissing(path)) {
            say(stderr, QStringLiteral("Cannot write %1: it is not a regular file (a FIFO or a device?)\n").arg(path));
            return 1;
        }
    }
    // Written under a temporary name beside OUT and renamed when complete, so
    // that a failure leaves nothing behind.
    const QFileInfo outInfo(out);
    QTemporaryFile partial(outInfo.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(outInfo.fileName())));
    if (!partial.open()) {
        say(stderr, QStringLiteral("Cannot write %1: %2\n").arg(out, partial.errorString()));
        return 1;
    }
    QString partialPath = partial.fileName();
    partial.close();

    bool failed = false;
    auto report = [&failed](const QString& caption, const QString& text) {
        failed = true;
        say(stderr, QStringLiteral("%1: %2\n").arg(caption, text));
    };
    // The unpaced virtual output, captured to the partial file.
    WaveOut::VirtualOutputConfig output;
    output.paced = false;
    output.capturePath = partialPath;

    // A file is no reason to key the rig, and a running trainer may hold the
    // port: no rig port is opened here at all.
    TrainerSettings settings;
    LessonSettings::Values storedValues;
    if (!shared) {
        storedValues = LessonSettings::fromStore(settings);
        if (commandLine.renderMinutes() > 0)
            storedValues.sessionMinutes = commandLine.renderMinutes();
    }
    StoredLesson stored = shared ? sharedLesson(*shared) : storedLesson(storedValues);
    if (shared && commandLine.renderMinutes() > 0)
        stored.parameters.sessionMinutes = commandLine.renderMinutes();
    const std::int64_t lessonMilliseconds = std::int64_t(stored.parameters.sessionMinutes) * 60000;
    const EncoderConfig encoderConfig = lessonEncoderConfig(stored.parameters.noiseItem > 0);
    // An MP3 lesson is encoded while it is rendered: each stretch as soon as
    // the capture holds its audio (its size tells how far it has got).
    QFile captureReader(partialPath);
    std::unique_ptr<Mp3Stretches::Pipeline> stretches;
    QTimer feedStretches;
    if (mp3 && captureReader.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const int descriptor = captureReader.handle();
        // Copied, not mapped: a file that is still growing could be cut short under a mapping.
        auto read = [descriptor](std::int64_t first, std::int64_t frames, std::int16_t* scratch) -> const std::int16_t* {
            auto* into = reinterpret_cast<char*>(scratch);
            std::size_t left = std::size_t(frames) * 4;
            off_t at = off_t(WavHeaderBytes + first * 4);
            while (left > 0) {
                const ssize_t got = ::pread(descriptor, into, left, at);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    return nullptr;
                into += got;
                left -= std::size_t(got);
                at += got;
            }
            return scratch;
        };
        const bool timed = (shared ? sourceOf(shared->source) : commandLine.renderSource())
                           == CommandLine::Source::RandomGroups;
        const std::int64_t expected = timed ? lessonMilliseconds * 441 / 10 : 0;
        const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
        // Stretches of at least 20 s, a few for each core.
        const std::int64_t stretch = std::max<std::int64_t>(
            20 * 44100, expected > 0 ? expected / (threads * Mp3Stretches::StretchesPerThread) : 60 * 44100);
        stretches = std::make_unique<Mp3Stretches::Pipeline>(encoderLibrary->entryPoints(), encoderConfig, read,
                                                             threads, stretch, expected, &interrupted);
        feedStretches.setInterval(20);
        QObject::connect(&feedStretches, &QTimer::timeout, [descriptor, &stretches] {
            struct stat status {};
            if (::fstat(descriptor, &status) == 0 && status.st_size > WavHeaderBytes)
                stretches->grow((std::int64_t(status.st_size) - WavHeaderBytes) / 4);
        });
        feedStretches.start();
    }

    RandomNumber random = shared                  ? RandomNumber(shared->seed)
                          : commandLine.hasSeed() ? RandomNumber(commandLine.seed())
                                                  : RandomNumber();
    LessonSession::Services services;
    TCWSender::Services stationServices;
    stationServices.deviceFactory = [output] { return WaveOut::createVirtualDevice(output); };
    stationServices.messageBox = [&report](const QString& caption, const QString& text, bool, bool) {
        report(caption, text);
    };
    services.stations = stationServices;
    auto session = std::make_unique<LessonSession>(settings, random, SessionClock::audio(), services);
    QObject::connect(session.get(), &LessonSession::MessageDue, report);
    session->SetParameters(stored.parameters);
    RendererOptions::Chirp = stored.chirp;
    const WaveOut::Result opened = session->OpenDevice(WaveOut::createVirtualDevice(output), stored.useCallbacks);
    if (!opened)
        report(QStringLiteral("waveOutOpen"), opened.message);
    session->SetDisplayDelay(stored.displayDelay);
    session->SetMayClose(true);

    // The lesson. A count above what the table holds comes down to it and
    // takes the whole lesson, as the count's change does on the window; the
    // text sources send the whole table.
    const CommandLine::Source source = shared ? sourceOf(shared->source) : commandLine.renderSource();
    const QString sourcePath = shared ? sharedSource : commandLine.sourcePath();
    if (shared) {
        if (const QString refusal = session->UseSharedLesson(&*shared); !refusal.isEmpty()) {
            say(stderr, QStringLiteral("Cannot play %1: %2.\n").arg(commandLine.lessonPath(), refusal));
            return 1;
        }
        if (shared->parameters.weakFirst && source == CommandLine::Source::RandomGroups)
            session->SetCharacterWeights(
                CharacterWeights::fromWeights(shared->weights, shared->pairFirst, shared->pairSecond));
    } else {
        session->LoadCharacterTable(stored.useMfjOrder);
        const int maximum = qMax(2, session->characterTable().count() - 1);
        const int count = source == CommandLine::Source::RandomGroups ? qMin(stored.characterCount, maximum) : maximum;
        if (source != CommandLine::Source::RandomGroups || count != stored.characterCount)
            settings.setInclusionBits(InclusionBits::forCount(count));
        session->BuildCharacterList(count, maximum);
    }
    if (!shared && (stored.parameters.weakFirst || commandLine.renderWeak())
        && source == CommandLine::Source::RandomGroups) {
        // The weights the window would draw by now; without a history every
        // character keeps its usual weight.
        // The window's data folder is named after the program's title.
        QCoreApplication::setApplicationName(QStringLiteral("Pardune Morse Trainer"));
        PracticeEvidence evidence;
        const QString historyFile = HistoryStore::defaultFileName();
        QString problem;
        if (!QFileInfo::exists(historyFile)) {
            say(stderr, QStringLiteral("No session history yet: every character keeps its usual weight.\n"));
        } else if (const ProgressModule* module = ProgressModule::load(&problem)) {
            const std::unique_ptr<HistoryStore> history = module->history(historyFile);
            if (history->open())
                evidence = history->practiceEvidence(CharacterWeights::RecentSessions);
            else
                say(stderr, QStringLiteral("No history for weak characters: %1\n").arg(history->errorString()));
        } else {
            say(stderr, QStringLiteral("No history for weak characters: %1\n").arg(problem));
        }
        evidence.recognitionLimitMilliseconds = settings.recognitionLimit();
        session->SetCharacterWeights(
            CharacterWeights::compute(LessonCharacters(session->characterList()), stored.parameters.favourRecent, evidence));
        storedValues.weakFirst = true;
        stored.parameters = LessonSettings::parametersOf(storedValues);
        session->SetParameters(stored.parameters);
    }

    bool started = false;
    QString refusal;
    if (!failed) {
        switch (source) {
        case CommandLine::Source::RandomGroups:
            started = session->StartWithoutCountdown(stored.pause);
            if (!started)
                refusal = QStringLiteral("the lesson holds no character");
            break;
        case CommandLine::Source::TextFile: {
            const PlainTextFile::ReadResult file = PlainTextFile::readForPlaying(sourcePath);
            if (!file.ok()) {
                report(QStringLiteral("Error"), file.reason);
                break;
            }
            started = session->BeginTextFile(file.lines);
            if (!started)
                refusal = QStringLiteral("The session could not start.");
            break;
        }
        case CommandLine::Source::WordList:
        case CommandLine::Source::SampleQso: {
            const bool sampleContact = source == CommandLine::Source::SampleQso;
            const QString path = sourcePath;
            if (!path.isEmpty() && QFileInfo::exists(path)) {
                const WordList::Settings words = stored.words;
                const WordList::Prepared prepared = WordList::prepareFile(path, !sampleContact, words, random);
                if (prepared.status != PlainTextFile::Status::Ok) {
                    report(QStringLiteral("Error"), prepared.reason);
                } else {
                    started = session->BeginWordList(prepared.entries, sampleContact) == LessonSession::Begun::Started;
                }
            }
            if (!started)
                refusal = QStringLiteral("no entry of %1 is left to send").arg(path);
            break;
        }
        }
    }

    QString copyText;
    bool tooLong = false;
    // A block of the capture that could not be written ends the render.
    WaveOut::CaptureFailure captureFailure;
    auto captureFailed = [&] {
        captureFailure = WaveOut::captureFailure(partialPath);
        tooLong = tooLong || captureFailure.tooLong;
        return captureFailure.failed;
    };
    if (started && !failed && !interrupted()) {
        // Progress only for a person watching: a line rewritten in place.
        std::unique_ptr<QTimer> progress;
        if (::isatty(STDERR_FILENO)) {
            progress = std::make_unique<QTimer>();
            progress->setInterval(100);
            const bool timed = source == CommandLine::Source::RandomGroups;
            QObject::connect(progress.get(), &QTimer::timeout, [&] {
                QString line = QStringLiteral("\rRendering %1: %2").arg(out, clock(session->playedMilliseconds()));
                line += timed ? QStringLiteral(" / ") + clock(lessonMilliseconds) : QStringLiteral(" of audio");
                say(stderr, line);
            });
            progress->start();
        }
        // Stopped once it is longer than the file can hold, rather than cut
        // off there unnoticed.
        QTimer limit;
        limit.setInterval(50);
        QObject::connect(&limit, &QTimer::timeout, &app, [&] {
            if (session->playedMilliseconds() > WavLimitMilliseconds) {
                tooLong = true;
                QCoreApplication::quit();
            } else if (captureFailed()) {
                QCoreApplication::quit();
            }
        });
        limit.start();
        QObject::connect(session.get(), &LessonSession::Ended, &app,
                         [&copyText](const SessionRecord& record) { copyText = record.sentText; });
        QObject::connect(session.get(), &LessonSession::Ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        app.exec();
        if (progress)
            say(stderr, QStringLiteral("\r\x1b[K"));
    }

    const std::int64_t played = session->playedMilliseconds();
    // Closing the devices stops the shared output, which completes the capture.
    session->ShutDown();
    session.reset();

    auto discard = [&partialPath] { QFile::remove(partialPath); };
    auto interruptedExit = [&] {
        discard();
        const int number = SignalWatcher::caughtSignal();
        say(stderr, QStringLiteral("Interrupted by %1: nothing was written to %2.\n")
                        .arg(QString::fromLatin1(number == SIGINT    ? "SIGINT"
                                                 : number == SIGHUP ? "SIGHUP"
                                                                    : "SIGTERM"),
                             out));
        return 128 + number;
    };
    if (interrupted())
        return interruptedExit();
    captureFailed();
    if (tooLong || played > WavLimitMilliseconds) {
        discard();
        say(stderr, QStringLiteral("Cannot write %1: the lesson is longer than the %2 minutes of audio a WAV file can "
                                   "hold%3.\n")
                        .arg(out, QString::number(WavLimitMilliseconds / 60000),
                             mp3 ? QStringLiteral(" (an MP3 lesson is encoded from one)") : QString()));
        return 1;
    }
    if (!started) {
        discard();
        // A refusal the window showed has been said already.
        if (!refusal.isEmpty() && !failed) {
            const QString stop = refusal.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
            say(stderr, QStringLiteral("Nothing rendered: %1%2\n").arg(refusal, stop));
        }
        return 1;
    }
    if (captureFailure.failed) {
        discard();
        say(stderr, QStringLiteral("Cannot write %1: %2\n").arg(out, captureFailure.reason));
        return 1;
    }
    const qint64 dataBytes = capturedBytes(partialPath);
    if (failed || dataBytes <= 0) {
        discard();
        if (!failed)
            say(stderr, QStringLiteral("Cannot write %1: the audio did not reach the disk (is it full?)\n").arg(out));
        return 1;
    }

    qint64 outBytes = dataBytes + WavHeaderBytes;
    if (mp3) {
        const QString encoded = encodeCapture(partialPath, dataBytes, out, encoderLibrary->entryPoints(), encoderConfig,
                                              stretches.get(), &outBytes);
        discard();
        if (interrupted()) {
            if (!encoded.startsWith(QLatin1Char('!')))
                QFile::remove(encoded);
            return interruptedExit();
        }
        if (encoded.isEmpty()) {
            say(stderr, QStringLiteral("Cannot write %1: the MP3 encoder failed\n").arg(out));
            return 1;
        }
        if (encoded.startsWith(QLatin1Char('!'))) {
            say(stderr, QStringLiteral("Cannot write %1: %2\n").arg(out, encoded.mid(1)));
            return 1;
        }
        partialPath = encoded;
    }

    if (interrupted())
        return interruptedExit();
    QSaveFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Text) || copy.write(copyText.toLatin1() + '\n') < 0
        || !copy.commit()) {
        discard();
        say(stderr, QStringLiteral("Cannot write %1: %2\n").arg(copyPath, copy.errorString()));
        return 1;
    }
    QFile::setPermissions(partialPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(partialPath).constData(), QFile::encodeName(out).constData()) != 0) {
        discard();
        QFile::remove(copyPath);
        say(stderr, QStringLiteral("Cannot write %1: %2\n").arg(out, QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }

    const double seconds = wallClock.elapsed() / 1000.0;
    const double cpu = cpuSeconds();
    say(stdout, QStringLiteral("Wrote %1 (%2 of audio, %3 MB) and %4 in %5 s, %6 s of CPU\n")
                    .arg(out, clock(played), QString::number(outBytes / 1e6, 'f', 1),
                         copyPath, QString::number(seconds, 'f', 2), QString::number(cpu, 'f', 2)));
    return 0;
}
