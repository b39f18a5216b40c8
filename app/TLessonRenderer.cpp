/*
 * Renders one session of the main window to an audio file without a display, and writes the copy
 * text to a second file. Run points the device factories of the window and the sender at a virtual
 * device capturing to a temporary file, starts the chosen source and lets the event loop run until
 * the session ends. Once the window is destroyed, the capture's header is checked, an MP3 is
 * encoded from it if wanted, and the results are moved into place. Message boxes are turned into
 * lines on stderr that set one shared failed flag, which later steps test.
 */
#include "app/TLessonRenderer.h"

#include "app/CommandLine.h"
#include "app/TDorvaneMainForm.h"
#include "platform/Mp3EncoderLibrary.h"
#include "platform/WaveOut.h"
#include "recording/ByteSink.h"
#include "recording/Mp3Target.h"
#include "sender/TCWSender.h"
#include "settings/IniFile.h"
#include "settings/TConfigureForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// RIFF header 12, fmt chunk 8 + 18, data chunk header 8: the samples start at byte 46, and their
// count is the last four bytes of the header.
constexpr int WavHeaderBytes = 46;

void say(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    // Flushed at once because the progress line carries no newline, and so that output appears in
    // the order it was said.
    std::fflush(stream);
}

// User and system time of the whole process, all threads together, so it can exceed the wall-clock
// time.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QString clock(std::int64_t milliseconds)
{
    // Part seconds are dropped and minutes run on past 59: 125900 ms gives 02:05, 3725000 ms gives
    // 62:05.
    const std::int64_t seconds = milliseconds / 1000;
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}

// Bytes of sample data the capture's header counts; -1 when it is not a
// complete capture.
qint64 capturedBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(WavHeaderBytes);
    if (header.size() != WavHeaderBytes || !header.startsWith("RIFF"))
        return -1;
    const auto* at = reinterpret_cast<const unsigned char*>(header.constData() + 42);
    // Little-endian, each byte widened before its shift so that a high top byte cannot turn the
    // count negative. Bytes 10 B1 02 00 (hex) give 16 + 45312 + 131072 = 176400.
    const qint64 data = qint64(at[0]) | qint64(at[1]) << 8 | qint64(at[2]) << 16 | qint64(at[3]) << 24;
    // The size must match exactly: a count of 176400 needs a file of 176446 bytes. A capture cut
    // short, or one whose header was not brought up to date, gives -1.
    return file.size() == WavHeaderBytes + data ? data : -1;
}

// Encodes the complete capture at wavPath into a temporary MP3 file beside
// out, tagged with out's name. Gives that file's name, "!" and the reason when
// it could not be written, or nothing when the encoder failed.
QString encodeCapture(const QString& wavPath, qint64 dataBytes, const QString& out,
                      const Mp3Encoder::EntryPoints& encoder, qint64* outBytes)
{
    const QFileInfo outInfo(out);
    QTemporaryFile partial(outInfo.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(outInfo.fileName())));
    // The file has to outlive this function, as the caller renames it. From here on a failure must
    // delete it by hand, which is what fail does.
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
    Mp3Target target(encoder);
    // The target is told the final name but writes through the sink, so nothing appears under that
    // name yet.
    if (target.open(out, std::move(sink)) != Mp3Target::OpenResult::Opened)
        return fail(QString());
    // Whole seconds of frames at a time; the target cuts them into chunks.
    std::vector<char> block(176400 * 4);
    qint64 left = dataBytes;
    while (left > 0 && !target.writeFailed()) {
        // For 1000000 bytes of samples the reads are 705600 and then 294400; the limit by left
        // keeps the loop to the bytes the header counted.
        const qint64 got = wav.read(block.data(), std::min<qint64>(left, qint64(block.size())));
        // An early end of file counts as a failure too; going on with 0 bytes would leave left
        // unchanged and never end the loop.
        if (got <= 0)
            return fail(QStringLiteral("!") + wav.errorString());
        target.encode(block.data(), std::uint32_t(got));
        left -= got;
    }
    // Finished before the last checks, so that a write or encoder error in the closing step is
    // caught as well.
    target.finish();
    if (target.writeFailed())
        return fail(QStringLiteral("!") + target.errorString());
    if (target.lastResult() != Mp3Encoder::Success)
        return fail(QString());
    *outBytes = QFileInfo(path).size();
    return path;
}

}  // namespace

// Gives 0 when both files are in place, 2 when MP3 is asked for without a usable encoder, and 1
// for the other failures. Once the temporary file exists, each failing return removes it through
// discard first.
int TLessonRenderer::Run(int& argc, char** argv, const CommandLine& commandLine)
{
    // The window is never shown: the offscreen platform needs no display, and
    // the same window runs the same session as on the screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Comes before the window is made and before the Port value is written below, which must not
    // reach the user's settings.
    IniFile::SetReadOnly(true);
    QApplication app(argc, argv);
    QElapsedTimer wallClock;
    wallClock.start();

    const QString out = commandLine.renderPath();
    const QString copyPath = commandLine.copyTextPath();
    // An MP3 lesson is the same capture, encoded once it is complete, so that
    // the interfering stations are in it as heard.
    const bool mp3 = QFileInfo(out).suffix().compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0;
    // Held for the whole of Run, since its entry points are used only after the session, when the
    // capture is encoded.
    std::unique_ptr<Mp3EncoderLibrary> encoderLibrary;
    if (mp3) {
        // Looked for before anything is created or played, so a missing encoder costs no rendering
        // time and needs no cleaning up.
        encoderLibrary = Mp3EncoderLibrary::load();
        if (!encoderLibrary || !encoderLibrary->entryPoints().complete()) {
            say(stderr, QStringLiteral("Cannot render %1: MP3 needs the LAME encoder library (%2), which was not "
                                       "found. Install it (Debian: libmp3lame0) or render to a .wav file.\n")
                            .arg(out, QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName)));
            return 2;
        }
    }
    // Written under a temporary name beside OUT and renamed when complete, so
    // that a failure leaves nothing behind.
    const QFileInfo outInfo(out);
    // For lesson.wav the name is .lesson.wav. and six random characters. Being in the same folder
    // keeps it on the same file system, which the final rename needs.
    QTemporaryFile partial(outInfo.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(outInfo.fileName())));
    if (!partial.open()) {
        say(stderr, QStringLiteral("Cannot write %1: %2\n").arg(out, partial.errorString()));
        return 1;
    }
    QString partialPath = partial.fileName();
    partial.close();

    bool failed = false;
    // Stands in for the message boxes, which nobody could close here. A single message is enough
    // to make the whole render fail, even if the session then runs to its end.
    auto report = [&failed](const QString& caption, const QString& text) {
        failed = true;
        say(stderr, QStringLiteral("%1: %2\n").arg(caption, text));
    };
    // Both factories below get this same string, so the window's and the sender's devices end up
    // in one capture.
    const QString backend = QStringLiteral("virtual-fast:") + partialPath;
    TDorvaneMainForm::SetMessageBoxFunction(report);
    TDorvaneMainForm::SetDeviceFactory([backend] { return WaveOut::createDevice(backend); });
    // The sender's earlier hooks are kept and put back at the end; the box hook set here refers to
    // the local report and must not outlive it.
    const TCWSender::DeviceFactory senderFactory =
        TCWSender::SetDeviceFactory([backend] { return WaveOut::createDevice(backend); });
    const TCWSender::MessageBoxFunction senderBoxes = TCWSender::SetMessageBoxFunction(
        [&report](const QString& caption, const QString& text, bool, bool) { report(caption, text); });
    if (commandLine.hasSeed())
        TDorvaneMainForm::SetRandomSeed(commandLine.seed());

    {
        // A file is no reason to key the rig, and a running trainer may hold
        // the port: no rig port for this process (kept in memory only).
        IniFile settings;
        settings.WriteInteger(QStringLiteral("Setup"), QStringLiteral("Port"), 0);
    }
    auto window = std::make_unique<TDorvaneMainForm>();
    window->PrepareWithoutShowing();
    window->SetCopyDetached(true);
    if (commandLine.renderMinutes() > 0)
        window->configureForm()->SessionLengthSpinEdit->setValue(commandLine.renderMinutes());
    // Read back from the spin box rather than the command line: without a length given the
    // configured one holds, and the box limits a given one to its range. 5 minutes make 300000 ms.
    const std::int64_t lessonMilliseconds = std::int64_t(window->configureForm()->SessionLengthSpinEdit->value()) * 60000;

    bool started = false;
    QString refusal;
    // Making the window may already have reported a problem; then no session is started, and the
    // exit below adds no second message.
    if (!failed) {
        const CommandLine::Source source = commandLine.renderSource();
        if (source != CommandLine::Source::RandomGroups) {
            // The text sources send the whole table.
            window->CharacterCountSpinEdit->setValue(window->CharacterCountSpinEdit->maximum());
        }
        switch (source) {
        case CommandLine::Source::RandomGroups:
            started = window->BeginRandomGroupSession();
            if (!started)
                refusal = QStringLiteral("the lesson holds no character");
            break;
        case CommandLine::Source::TextFile:
            // Unlike the other sources this one answers with a reason, and an empty reason means
            // that it started.
            refusal = window->PlayTextFile(commandLine.sourcePath());
            started = refusal.isEmpty();
            break;
        case CommandLine::Source::WordList:
        case CommandLine::Source::SampleQso:
            started = window->BeginWordSource(commandLine.sourcePath(),
                                              source == CommandLine::Source::SampleQso);
            if (!started)
                refusal = QStringLiteral("no entry of %1 is left to send").arg(commandLine.sourcePath());
            break;
        }
    }

    if (started && !failed) {
        // Progress only for a person watching: a line rewritten in place.
        std::unique_ptr<QTimer> progress;
        if (::isatty(STDERR_FILENO)) {
            progress = std::make_unique<QTimer>();
            progress->setInterval(100);
            const bool timed = commandLine.renderSource() == CommandLine::Source::RandomGroups;
            QObject::connect(progress.get(), &QTimer::timeout, [&] {
                QString line = QStringLiteral("\rRendering %1: %2").arg(out, clock(window->playedMilliseconds()));
                line += timed ? QStringLiteral(" / ") + clock(lessonMilliseconds) : QStringLiteral(" of audio");
                say(stderr, line);
            });
            progress->start();
        }
        // Queued, so that quit runs from the event loop after the code that ended the session has
        // returned.
        QObject::connect(window.get(), &TDorvaneMainForm::SessionEnded, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        app.exec();
        // Goes back to the start of the line and erases it, so that the closing message does not
        // run into the progress text.
        if (progress)
            say(stderr, QStringLiteral("\r\x1b[K"));
    }

    // Both values are taken now because the window is gone by the time they are written out.
    const QString copyText = window->CopyText();
    const std::int64_t played = window->playedMilliseconds();
    // Closing the devices stops the shared output, which completes the capture.
    window->CloseNow();
    window.reset();
    TDorvaneMainForm::SetDeviceFactory({});
    // Restored only after the window is destroyed, so that a sender's message during closing still
    // reaches report.
    TCWSender::SetDeviceFactory(senderFactory);
    TCWSender::SetMessageBoxFunction(senderBoxes);

    // Holds partialPath by reference: it deletes the WAV capture at first, and the encoded MP3
    // once partialPath has been changed to that.
    auto discard = [&partialPath] { QFile::remove(partialPath); };
    if (!started) {
        discard();
        // A refusal the window showed has been said already.
        if (!refusal.isEmpty() && !failed) {
            const QString stop = refusal.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
            say(stderr, QStringLiteral("Nothing rendered: %1%2\n").arg(refusal, stop));
        }
        return 1;
    }
    const qint64 dataBytes = capturedBytes(partialPath);
    // Tested again because closing may have reported a problem. An empty capture (0) is refused
    // like an incomplete one (-1).
    if (failed || dataBytes <= 0) {
        discard();
        if (!failed)
            say(stderr, QStringLiteral("Cannot write %1: the audio did not reach the disk (is it full?)\n").arg(out));
        return 1;
    }

    // The size for a WAV; encodeCapture replaces it with the MP3 file's size on success.
    qint64 outBytes = dataBytes + WavHeaderBytes;
    if (mp3) {
        const QString encoded = encodeCapture(partialPath, dataBytes, out, encoderLibrary->entryPoints(), &outBytes);
        // The capture is no longer needed whether or not encoding worked, so it goes before the
        // result is looked at.
        discard();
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

    // The text is committed before the audio is renamed, so OUT appears last and its presence
    // means the text was written too.
    QSaveFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Text) || copy.write(copyText.toLatin1() + '\n') < 0
        || !copy.commit()) {
        discard();
        say(stderr, QStringLiteral("Cannot write %1: %2\n").arg(copyPath, copy.errorString()));
        return 1;
    }
    // Temporary files are created for their owner alone; this gives the result the usual
    // rw-r--r--.
    QFile::setPermissions(partialPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Replaces an existing OUT in one step, where QFile::rename would refuse. If it fails, the
    // text just committed is removed as well, so that it does not stand without its audio.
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
