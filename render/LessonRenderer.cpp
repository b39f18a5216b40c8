#include "render/LessonRenderer.h"

#include "commandline/CommandLine.h"
#include "history/HistoryStore.h"
#include "language/InterfaceLanguage.h"
#include "platform/Mp3EncoderLibrary.h"
#include "platform/ProcessInfo.h"
#include "platform/SignalWatcher.h"
#include "platform/VirtualOutput.h"
#include "progress/ProgressModule.h"
#include "recording/ByteSink.h"
#include "recording/Mp3Stretches.h"
#include "recording/Mp3Tag.h"
#include "recording/Mp3Target.h"
#include "recording/RegularFile.h"
#include "recording/WavHeader.h"
#include "sender/TCWSender.h"
#include "session/LessonSession.h"
#include "session/LessonSettings.h"
#include "session/SharedLesson.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "sources/PlainTextFile.h"
#include "sources/ProgramFolder.h"
#include "sources/WordList.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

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

QString clock(std::int64_t milliseconds)
{
    const std::int64_t seconds = milliseconds / 1000;
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}

// Why an existing file at path is not to be replaced: it is read-only, to
// this user or by its own permissions (marked so, whoever runs the program).
// Empty when it may be written. OUT and its copy text are treated alike.
QString readOnlyRefusal(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || (info.isWritable() && (info.permissions() & QFile::WriteOwner)))
        return {};
    return LessonRenderer::tr("Cannot write %1: Existing file %1 is not writable\n").arg(path);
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
#ifndef _WIN32
    // (lame_enc.dll takes one channel's samples in mono mode, and the capture
    // holds two: on Windows the lesson stays joint stereo.)
    config.set32(EncoderConfig::Mode, EncoderConfig::MonoMode);
#endif
    if (!noise)
        config.set32(EncoderConfig::Lowpass, 3000);
    return config;
}

// An MP3 lesson is cut into stretches of 20 seconds, each cut moved to where
// it is quietest within a few seconds: the same cuts, and so the same bytes,
// on every machine; the cores only decide how many are encoded at once.
constexpr std::int64_t StretchFrames = 20 * 44100;

// The threads that encode an MP3 lesson: one per core, or as many as
// DORVANE_RENDER_THREADS says (1 or more).
int encoderThreads()
{
    bool ok = false;
    const int chosen = qEnvironmentVariableIntValue("DORVANE_RENDER_THREADS", &ok);
    if (ok && chosen > 0)
        return chosen;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

// The stretches of an MP3 lesson, read from the capture open as `descriptor`
// and written to `sink` in order as each is final, so that neither the
// capture nor the stream is held in memory. expectedFrames: the lesson's
// length when it is known (0 when not).
std::unique_ptr<Mp3Stretches::Pipeline> lessonStretches(const Mp3Encoder::EntryPoints& encoder,
                                                        const EncoderConfig& config, int descriptor,
                                                        std::int64_t expectedFrames, ByteSink* sink)
{
    // Copied, not mapped: a mapping of the whole capture would be as large.
    auto read = [descriptor](std::int64_t first, std::int64_t frames, std::int16_t* scratch) -> const std::int16_t* {
        return RegularFile::readAt(descriptor, scratch, std::size_t(frames) * 4, WavHeaderBytes + first * 4) ? scratch
                                                                                                               : nullptr;
    };
    auto stretches = std::make_unique<Mp3Stretches::Pipeline>(encoder, config, read, encoderThreads(), StretchFrames,
                                                              expectedFrames, &interrupted);
    stretches->writeTo([sink](const char* data, qsizetype size) { return sink->write(data, std::size_t(size)); });
    return stretches;
}

// Finishes the MP3 lesson from the complete capture at wavPath into the
// temporary file at path beside out (which `stretches`, when given, has been
// writing to through `sink`), tagged with out's name. Gives that file's name,
// "!" and the reason when it could not be written, or nothing when the
// encoder failed; the file is gone then.
QString encodeCapture(const QString& wavPath, qint64 dataBytes, const QString& out,
                      const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config,
                      Mp3Stretches::Pipeline* stretches, const QString& path, std::unique_ptr<FileSink>& sink,
                      qint64* outBytes)
{
    auto fail = [&path, &sink](const QString& reason) {
        sink.reset();  // Windows removes no file that is still open
        QFile::remove(path);
        return reason;
    };
    if (!sink || !sink->isOpen())
        return fail(QStringLiteral("!") + (sink ? sink->errorString() : QString()));
    QFile wav(wavPath);
    if (!wav.open(QIODevice::ReadOnly) || !wav.seek(WavHeaderBytes))
        return fail(QStringLiteral("!") + wav.errorString());

    // On every core at once, in stretches cut in the silence and joined
    // frame for frame (most of them encoded and written while the lesson was
    // rendered); one encoder after the other only where that fails.
    std::unique_ptr<Mp3Stretches::Pipeline> own;
    if (!stretches) {
        own = lessonStretches(encoder, config, wav.handle(), dataBytes / 4, sink.get());
        stretches = own.get();
    }
    const Mp3Stretches::Result encoded = stretches->finish(dataBytes / 4);
    own.reset();
    if (interrupted())
        return fail(QStringLiteral("!interrupted"));
    if (!sink->errorString().isEmpty())
        return fail(QStringLiteral("!") + sink->errorString());
    if (encoded.ok) {
        const auto tag = Mp3Tag::build(out);
        if (!sink->write(tag.data(), tag.size()) || !sink->close())
            return fail(QStringLiteral("!") + sink->errorString());
        sink.reset();
        *outBytes = QFileInfo(path).size();
        return path;
    }
    // Started again, in a file emptied.
    sink = std::make_unique<FileSink>(path);
    if (!sink->isOpen())
        return fail(QStringLiteral("!") + sink->errorString());
    if (!wav.seek(WavHeaderBytes))
        return fail(QStringLiteral("!") + wav.errorString());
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
    LessonRenderer renderer(commandLine);
    renderer.startApplication(argc, argv);
    if (const Outcome ended = renderer.readLesson())
        return *ended;
    if (const Outcome ended = renderer.prepareOutput())
        return *ended;
    renderer.setUpDevices();
    if (const Outcome ended = renderer.prepareCharacters())
        return *ended;
    renderer.run();
    if (const Outcome ended = renderer.write())
        return *ended;
    return renderer.report();
}

LessonRenderer::LessonRenderer(const CommandLine& commandLine) : commandLine_(commandLine) {}

LessonRenderer::~LessonRenderer() = default;

void LessonRenderer::startApplication(int& argc, char** argv)
{
    // Every returned buffer is a posted event. Qt's own event dispatcher
    // wakes its loop once for all that are posted meanwhile; GLib's, the
    // default, makes a system call for each. Chosen for this application
    // object only: the variable is put back once it is made.
    const bool glibChosen = qEnvironmentVariableIsSet("QT_NO_GLIB");
    const QByteArray glibChoice = qgetenv("QT_NO_GLIB");
    qputenv("QT_NO_GLIB", "1");
    app_ = std::make_unique<QCoreApplication>(argc, argv);
    if (glibChosen)
        qputenv("QT_NO_GLIB", glibChoice);
    else
        qunsetenv("QT_NO_GLIB");
    InterfaceLanguage::install(*app_, InterfaceLanguage::storedChoice(),
                               InterfaceLanguage::translationsFolder(ProgramFolder::dataFolder()));
    // SIGINT, SIGTERM and SIGHUP end the render at once; nothing it wrote is
    // left behind.
    signalWatcher_ = std::make_unique<SignalWatcher>();
    QObject::connect(signalWatcher_.get(), &SignalWatcher::terminationRequested, app_.get(), &QCoreApplication::quit);
#ifdef SIGXFSZ
    // A file size limit fails the write that reaches it (and is said so)
    // instead of ending the process with the partial file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    wallClock_.start();
}

LessonRenderer::Outcome LessonRenderer::readLesson()
{
    out_ = commandLine_.renderPath();
    copyPath_ = commandLine_.copyTextPath();
    // A shared lesson is checked whole before anything is written.
    if (!commandLine_.lessonPath().isEmpty()) {
        const QString lessonPath = commandLine_.lessonPath();
        SharedLesson::Parsed parsed = SharedLesson::read(lessonPath);
        QString refusal = parsed.refusal;
        if (parsed.lesson && parsed.lesson->source != SharedLesson::Source::RandomGroups) {
            const QString folder = parsed.lesson->source == SharedLesson::Source::TextFile ? QString()
                : QDir(ProgramFolder::dataFolder())
                      .filePath(parsed.lesson->source == SharedLesson::Source::WordList ? ProgramFolder::WordFolderName
                                                                                        : ProgramFolder::QsoFolderName);
            sharedSource_ = parsed.lesson->locateSource(lessonPath, folder, PlainTextFile::MaximumBytes, &refusal);
        }
        if (!refusal.isEmpty()) {
            say(stderr, tr("Cannot play %1: %2.\n").arg(lessonPath, refusal));
            return 1;
        }
        shared_ = std::move(parsed.lesson);
    }
    source_ = shared_ ? sourceOf(shared_->source) : commandLine_.renderSource();
    sourcePath_ = shared_ ? sharedSource_ : commandLine_.sourcePath();

    // A file is no reason to key the rig, and a running trainer may hold the
    // port: no rig port is opened here at all.
    settings_ = std::make_unique<TrainerSettings>();
    const int minutes = commandLine_.renderMinutes();
    if (shared_) {
        // A shared lesson in place of the stored settings: nothing of the
        // user's settings changes what it sounds like.
        lesson_.parameters = shared_->parameters;
        if (minutes > 0)
            lesson_.parameters.sessionMinutes = minutes;
        lesson_.useMfjOrder = shared_->useMfjOrder;
        lesson_.chirp = shared_->chirp;
        lesson_.characterCount = shared_->characterCount;
        lesson_.pause = shared_->pause;
        lesson_.words.wordFilter = shared_->wordFilter;
        lesson_.words.maxWordLength = shared_->maxWordLength;
        lesson_.words.commonWordsSize = shared_->commonWordsSize;
        return std::nullopt;
    }
    // The session as the window sets it up from the stored settings when it
    // is made and first shown.
    storedValues_ = LessonSettings::fromStore(*settings_);
    if (minutes > 0)
        storedValues_.sessionMinutes = minutes;
    lesson_.parameters = LessonSettings::parametersOf(storedValues_);
    lesson_.displayDelay = LessonSettings::displayDelay(storedValues_.displayDelayItem);
    // Window mode whatever "Callback" says, so that a seeded render is the same file each time.
    lesson_.useCallbacks = false;
    lesson_.useMfjOrder = storedValues_.useMfjOrder;
    lesson_.chirp = storedValues_.chirp;
    lesson_.characterCount = storedValues_.characterCount;
    // As the window counts down: the ticks turn the fading for every second of it, 60 at most.
    lesson_.pause = storedValues_.pause;
    lesson_.words.wordFilter = storedValues_.wordFilter;
    lesson_.words.maxWordLength = storedValues_.maxWordLength;
    lesson_.words.commonWordsSize = storedValues_.commonWordsSize;
    return std::nullopt;
}

LessonRenderer::Outcome LessonRenderer::prepareOutput()
{
    // An MP3 lesson is the same capture, encoded once it is complete, so that
    // the interfering stations are in it as heard.
    mp3_ = QFileInfo(out_).suffix().compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0;
    if (mp3_) {
        QString problem;
        encoderLibrary_ = Mp3EncoderLibrary::load(QString(), &problem);
        if (!encoderLibrary_ || !encoderLibrary_->entryPoints().complete()) {
#ifdef _WIN32
            const QString why = problem.isEmpty() ? tr(", which was not found. Put it there")
                                                  : tr(": %1. Put a working one there").arg(problem);
            say(stderr, tr("Cannot render %1: MP3 needs LAME's %2 beside the program%3 or render to a "
                                       ".wav file.\n")
                            .arg(out_, QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName), why));
#else
            say(stderr, tr("Cannot render %1: MP3 needs the LAME encoder library (%2), which was not "
                                       "found. Install it (Debian: libmp3lame0) or render to a .wav file.\n")
                            .arg(out_, QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName)));
#endif
            return 2;
        }
    }
    // A FIFO or a device in OUT's place (or the copy's) would be replaced by
    // the finished file, never written to: refused before anything is done.
    for (const QString& path : {out_, copyPath_}) {
        if (!RegularFile::isRegularOrMissing(path)) {
            say(stderr, tr("Cannot write %1: it is not a regular file (a FIFO or a device?)\n").arg(path));
            return 1;
        }
        // A link of that name is followed: what it ends in must be a file too.
        if (const QString refusal = RegularFile::target(path).error; !refusal.isEmpty()) {
            say(stderr, tr("Cannot write %1: %2\n").arg(path, refusal));
            return 1;
        }
        if (const QString refusal = readOnlyRefusal(path); !refusal.isEmpty()) {
            say(stderr, refusal);
            return 1;
        }
    }
    // Written under a temporary name beside OUT and renamed when complete, so
    // that a failure leaves nothing behind.
    const QFileInfo outInfo(out_);
    partial_ = std::make_unique<QTemporaryFile>(
        outInfo.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(outInfo.fileName())));
    if (!partial_->open()) {
        say(stderr, tr("Cannot write %1: %2\n").arg(out_, partial_->errorString()));
        return 1;
    }
    partialPath_ = partial_->fileName();
    partial_->close();
    return std::nullopt;
}

void LessonRenderer::reportProblem(const QString& caption, const QString& text)
{
    failed_ = true;
    say(stderr, QStringLiteral("%1: %2\n").arg(caption, text));
}

void LessonRenderer::setUpDevices()
{
    // The unpaced virtual output, captured to the partial file.
    output_.paced = false;
    output_.capturePath = partialPath_;
    lessonMilliseconds_ = std::int64_t(lesson_.parameters.sessionMinutes) * 60000;
    encoderConfig_ = lessonEncoderConfig(lesson_.parameters.noiseItem > 0);
    // An MP3 lesson is encoded while it is rendered, each stretch as soon as
    // the capture has written its audio, and written to its own temporary
    // file beside OUT as soon as it and those before it are encoded.
    captureReader_ = std::make_unique<QFile>(partialPath_);
    feedStretches_ = std::make_unique<QTimer>();
    if (mp3_) {
        // Each stretch's encoder takes large blocks on one thread or another,
        // and gives them back when it is done: kept in pools they would grow
        // with the lesson.
        ProcessInfo::giveLargeBlocksBack();
        const QFileInfo outInfo(out_);
        {
            // Closed before the sink opens it: Windows renames or removes no open file.
            QTemporaryFile partial(outInfo.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(outInfo.fileName())));
            partial.setAutoRemove(false);
            if (partial.open())
                mp3Path_ = partial.fileName();
        }
        if (!mp3Path_.isEmpty())
            mp3Sink_ = std::make_unique<FileSink>(mp3Path_);
    }
    if (mp3Sink_ && mp3Sink_->isOpen() && captureReader_->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const bool timed = source_ == CommandLine::Source::RandomGroups;
        const std::int64_t expected = timed ? lessonMilliseconds_ * 441 / 10 : 0;
        stretches_ = lessonStretches(encoderLibrary_->entryPoints(), encoderConfig_, captureReader_->handle(),
                                     expected, mp3Sink_.get());
        feedStretches_->setInterval(20);
        QObject::connect(feedStretches_.get(), &QTimer::timeout, [this] {
            stretches_->grow(WaveOut::captureWritten(partialPath_) / 4, true);
        });
        feedStretches_->start();
    }

    random_ = shared_                   ? std::make_unique<RandomNumber>(shared_->seed)
              : commandLine_.hasSeed() ? std::make_unique<RandomNumber>(commandLine_.seed())
                                       : std::make_unique<RandomNumber>();
    LessonSession::Services services;
    TCWSender::Services stationServices;
    const WaveOut::VirtualOutputConfig output = output_;
    stationServices.deviceFactory = [output] { return WaveOut::createVirtualDevice(output); };
    stationServices.messageBox = [this](const QString& caption, const QString& text, bool, bool) {
        reportProblem(caption, text);
    };
    services.stations = stationServices;
    session_ = std::make_unique<LessonSession>(*settings_, *random_, SessionClock::audio(), services);
    QObject::connect(session_.get(), &LessonSession::MessageDue,
                     [this](const QString& caption, const QString& text) { reportProblem(caption, text); });
    session_->SetParameters(lesson_.parameters);
    RendererOptions::Chirp = lesson_.chirp;
    const WaveOut::Result opened = session_->OpenDevice(WaveOut::createVirtualDevice(output_), lesson_.useCallbacks);
    if (!opened)
        reportProblem(QStringLiteral("waveOutOpen"), opened.message);
    session_->SetDisplayDelay(lesson_.displayDelay);
    session_->SetMayClose(true);
}

LessonRenderer::Outcome LessonRenderer::prepareCharacters()
{
    // A count above what the table holds comes down to it and takes the
    // whole lesson, as the count's change does on the window; the text
    // sources send the whole table.
    if (shared_) {
        if (const QString refusal = session_->UseSharedLesson(&*shared_); !refusal.isEmpty()) {
            say(stderr, tr("Cannot play %1: %2.\n").arg(commandLine_.lessonPath(), refusal));
            return 1;
        }
        if (shared_->parameters.weakFirst && source_ == CommandLine::Source::RandomGroups)
            session_->SetCharacterWeights(
                CharacterWeights::fromWeights(shared_->weights, shared_->pairFirst, shared_->pairSecond));
        return std::nullopt;
    }
    session_->LoadCharacterTable(lesson_.useMfjOrder);
    const int maximum = qMax(2, session_->characterTable().count() - 1);
    const int count =
        source_ == CommandLine::Source::RandomGroups ? qMin(lesson_.characterCount, maximum) : maximum;
    if (source_ != CommandLine::Source::RandomGroups || count != lesson_.characterCount)
        settings_->setInclusionBits(InclusionBits::forCount(count));
    session_->BuildCharacterList(count, maximum);
    if ((storedValues_.weakFirst || commandLine_.renderWeak()) && source_ == CommandLine::Source::RandomGroups) {
        // The weights the window would draw by now; without a history every
        // character keeps its usual weight.
        // Named as the window's process is.
        QCoreApplication::setApplicationName(QStringLiteral("Pardune Morse Trainer"));
        PracticeEvidence evidence;
        const QString historyFile = HistoryStore::existingFileName();
        QString problem;
        if (!QFileInfo::exists(historyFile)) {
            say(stderr, tr("No session history yet: every character keeps its usual weight.\n"));
        } else if (const ProgressModule* module = ProgressModule::load(&problem)) {
            // Read as it is: a render never migrates, journals or otherwise writes the history.
            const std::unique_ptr<HistoryStore> history = module->history(historyFile);
            if (history->openForReading())
                evidence = history->practiceEvidence(CharacterWeights::RecentSessions);
            else
                say(stderr, tr("No history for weak characters: %1\n").arg(history->errorString()));
        } else {
            say(stderr, tr("No history for weak characters: %1\n").arg(problem));
        }
        evidence.recognitionLimitMilliseconds = settings_->recognitionLimit();
        session_->SetCharacterWeights(CharacterWeights::compute(LessonCharacters(session_->characterList()),
                                                                storedValues_.favourRecent, evidence));
        storedValues_.weakFirst = true;
        lesson_.parameters = LessonSettings::parametersOf(storedValues_);
        session_->SetParameters(lesson_.parameters);
    }
    return std::nullopt;
}

void LessonRenderer::run()
{
    if (!failed_) {
        switch (source_) {
        case CommandLine::Source::RandomGroups:
            started_ = session_->StartWithoutCountdown(lesson_.pause);
            if (!started_)
                refusal_ = tr("the lesson holds no character");
            break;
        case CommandLine::Source::TextFile: {
            const PlainTextFile::ReadResult file = PlainTextFile::readForPlaying(
                sourcePath_, PlainTextFile::MaximumBytes, nullptr, EightBitText::Held(session_->characterTable()));
            if (!file.ok()) {
                reportProblem(tr("Error"), file.reason);
                break;
            }
            started_ = session_->BeginTextFile(file.lines);
            if (!started_)
                refusal_ = tr("The session could not start.");
            break;
        }
        case CommandLine::Source::WordList:
        case CommandLine::Source::SampleQso: {
            const bool sampleContact = source_ == CommandLine::Source::SampleQso;
            const QString path = sourcePath_;
            if (!path.isEmpty() && QFileInfo::exists(path)) {
                const WordList::Settings words = lesson_.words;
                const WordList::Prepared prepared = WordList::prepareFile(
                    path, !sampleContact, words, *random_, EightBitText::Held(session_->characterTable()));
                if (prepared.status != PlainTextFile::Status::Ok) {
                    reportProblem(tr("Error"), prepared.reason);
                } else {
                    started_ = session_->BeginWordList(prepared.entries, sampleContact) == LessonSession::Begun::Started;
                }
            }
            if (!started_)
                refusal_ = tr("no entry of %1 is left to send").arg(path);
            break;
        }
        }
    }

    if (started_ && !failed_ && !interrupted()) {
        // Progress only for a person watching: a line rewritten in place.
        std::unique_ptr<QTimer> progress;
        if (ProcessInfo::standardErrorIsTerminal()) {
            progress = std::make_unique<QTimer>();
            progress->setInterval(100);
            const bool timed = source_ == CommandLine::Source::RandomGroups;
            QObject::connect(progress.get(), &QTimer::timeout, [this, timed] {
                const QString played = clock(session_->playedMilliseconds());
                say(stderr, QLatin1Char('\r') + (timed ? tr("Rendering %1: %2 / %3").arg(out_, played, clock(lessonMilliseconds_))
                                                     : tr("Rendering %1: %2 of audio").arg(out_, played)));
            });
            progress->start();
        }
        // Stopped once it is longer than the file can hold, rather than cut
        // off there unnoticed.
        QTimer limit;
        limit.setInterval(50);
        QObject::connect(&limit, &QTimer::timeout, app_.get(), [this] {
            if (session_->playedMilliseconds() > WavLimitMilliseconds) {
                tooLong_ = true;
                QCoreApplication::quit();
            } else if (captureFailed()) {
                QCoreApplication::quit();
            }
        });
        limit.start();
        QObject::connect(session_.get(), &LessonSession::Ended, app_.get(),
                         [this](const SessionRecord& record) { copyText_ = record.sentText; });
        QObject::connect(session_.get(), &LessonSession::Ended, app_.get(), &QCoreApplication::quit,
                         Qt::QueuedConnection);
        app_->exec();
        if (progress)
            say(stderr, QStringLiteral("\r\x1b[K"));
    }

    played_ = session_->playedMilliseconds();
    // Closing the devices stops the shared output, which completes the capture.
    session_->ShutDown();
    session_.reset();
}

bool LessonRenderer::captureFailed()
{
    captureFailure_ = WaveOut::captureFailure(partialPath_);
    tooLong_ = tooLong_ || captureFailure_.tooLong;
    return captureFailure_.failed;
}

void LessonRenderer::discard()
{
    // Its readers go first: Windows removes no file that is still open.
    feedStretches_->stop();
    stretches_.reset();
    captureReader_->close();
    partial_.reset();  // which removes the capture
    QFile::remove(partialPath_);
    mp3Sink_.reset();
    if (!mp3Path_.isEmpty())
        QFile::remove(mp3Path_);
    mp3Path_.clear();
}

int LessonRenderer::interruptedExit()
{
    discard();
    const int number = SignalWatcher::caughtSignal();
    say(stderr, tr("Interrupted by %1: nothing was written to %2.\n")
                    .arg(QString::fromLatin1(SignalWatcher::signalName(number)), out_));
    return 128 + number;
}

LessonRenderer::Outcome LessonRenderer::write()
{
    if (interrupted())
        return interruptedExit();
    captureFailed();
    if (tooLong_ || played_ > WavLimitMilliseconds) {
        discard();
        say(stderr, tr("Cannot write %1: the lesson is longer than the %2 minutes of audio a WAV file can "
                                   "hold%3.\n")
                        .arg(out_, QLocale().toString(WavLimitMilliseconds / 60000),
                             mp3_ ? tr(" (an MP3 lesson is encoded from one)") : QString()));
        return 1;
    }
    if (!started_) {
        discard();
        // A refusal the window showed has been said already.
        if (!refusal_.isEmpty() && !failed_) {
            const QString stop = refusal_.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
            say(stderr, tr("Nothing rendered: %1%2\n").arg(refusal_, stop));
        }
        return 1;
    }
    if (captureFailure_.failed) {
        discard();
        say(stderr, tr("Cannot write %1: %2\n").arg(out_, captureFailure_.reason));
        return 1;
    }
    const qint64 dataBytes = capturedBytes(partialPath_);
    if (failed_ || dataBytes <= 0) {
        discard();
        if (!failed_)
            say(stderr, tr("Cannot write %1: the audio did not reach the disk (is it full?)\n").arg(out_));
        return 1;
    }

    outBytes_ = dataBytes + WavHeaderBytes;
    if (mp3_) {
        const QString encoded = encodeCapture(partialPath_, dataBytes, out_, encoderLibrary_->entryPoints(),
                                              encoderConfig_, stretches_.get(), mp3Path_, mp3Sink_, &outBytes_);
        // Removed already when it failed; else it is the file to put in OUT's place.
        mp3Path_.clear();
        discard();
        if (interrupted()) {
            if (!encoded.startsWith(QLatin1Char('!')))
                QFile::remove(encoded);
            return interruptedExit();
        }
        if (encoded.isEmpty()) {
            say(stderr, tr("Cannot write %1: the MP3 encoder failed\n").arg(out_));
            return 1;
        }
        if (encoded.startsWith(QLatin1Char('!'))) {
            say(stderr, tr("Cannot write %1: %2\n").arg(out_, encoded.mid(1)));
            return 1;
        }
        partialPath_ = encoded;
    }

    if (interrupted())
        return interruptedExit();
    // Either may have been made read-only while the lesson rendered.
    for (const QString& path : {out_, copyPath_}) {
        if (const QString refusal = readOnlyRefusal(path); !refusal.isEmpty()) {
            discard();
            say(stderr, refusal);
            return 1;
        }
    }
    // The copy text goes to the end of its name's links: the summary names it
    // as written only when that is a regular file, or a new one.
    if (const QString refusal = RegularFile::target(copyPath_).error; !refusal.isEmpty()) {
        discard();
        say(stderr, tr("Cannot write %1: %2\n").arg(copyPath_, refusal));
        return 1;
    }
    // One line end on every system: the same bytes as on Linux.
    QSaveFile copy(copyPath_);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(copyText_.toLatin1() + '\n') < 0
        || !copy.commit()) {
        discard();
        say(stderr, tr("Cannot write %1: %2\n").arg(copyPath_, copy.errorString()));
        return 1;
    }
    // A temporary file keeps its handle until it is gone; Windows renames no open file.
    if (partial_) {
        partial_->setAutoRemove(false);
        partial_.reset();
    }
    QFile::setPermissions(partialPath_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (const QString reason = RegularFile::replace(partialPath_, out_); !reason.isEmpty()) {
        discard();
        QFile::remove(copyPath_);
        say(stderr, tr("Cannot write %1: %2\n").arg(out_, reason));
        return 1;
    }
    return std::nullopt;
}

int LessonRenderer::report()
{
    const double seconds = wallClock_.elapsed() / 1000.0;
    const double cpu = ProcessInfo::cpuSeconds();
    const QLocale locale;
    say(stdout, tr("Wrote %1 (%2 of audio, %3 MB) and %4 in %5 s, %6 s of CPU\n")
                    .arg(out_, clock(played_), locale.toString(outBytes_ / 1e6, 'f', 1), copyPath_,
                         locale.toString(seconds, 'f', 2), locale.toString(cpu, 'f', 2)));
    return 0;
}
