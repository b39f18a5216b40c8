/*
 * Turns the program's arguments into one chosen action with its operands, and then, once the
 * caller knows how a running trainer responded, into an Outcome: texts to print, an exit status
 * and whether to open a window. parse() settles help and version first, checks which options go
 * together, and hands --render to parseRender(). The caller sends request() to the trainer and
 * passes the answer to decide(), which leaves actions that need no trainer to immediate(). Nothing
 * here prints, connects or exits. Wrong usage gives status 2; a file that cannot be used, or a
 * trainer that fails a request, gives 1.
 */
#include "commandline/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

// Options that QApplication takes for itself when a window opens. Listed so
// that they are not reported as unknown; a client run simply ignores them.
void addHiddenToolkitOptions(QCommandLineParser& parser)
{
    // These names must be declared as taking a value. In "-platform offscreen", a plain flag would
    // leave "offscreen" among the positional arguments, and it would be taken for a FILE to play.
    const char* withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                               "qwindowgeometry", "qwindowicon", "qwindowtitle", "display",
                               "geometry", "title", "name", "icon", "style", "stylesheet", "session"};
    const char* flags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};
    for (const char* name : withValue) {
        // The third argument, a non-empty value name, is what makes the parser expect a value
        // after the option; the flags below are built without it.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A file named for reading; empty when it can be read, else the reason.
QString readableFileProblem(const QString& path)
{
    // The tests run from general to particular, so that a folder is reported as "Not a file" and
    // not as unreadable.
    const QFileInfo info(path);
    if (!info.exists())
        return CommandLine::tr("No such file: %1").arg(path);
    if (!info.isFile())
        return CommandLine::tr("Not a file: %1").arg(path);
    if (!info.isReadable())
        return CommandLine::tr("Cannot read %1").arg(path);
    return QString();
}

// The macro marks the text for translation but leaves it in English; tr(RenderUsage) looks it up
// at the moment of an error, when a translator can be installed. The context has to stay
// "CommandLine", the one tr() uses in this class.
const char* const RenderUsage = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: dorvane-trainer --render OUT.wav [--minutes N] [--seed N] [--weak] [FILE.txt | --words FILE | --qso FILE]\n"
    "       dorvane-trainer --render OUT.wav --lesson FILE.lesson");

}  // namespace

CommandLine CommandLine::parse(const QStringList& arguments, const QString& workingFolder)
{
    CommandLine result;
    // Returns a copy of result turned into an error. Fields filled before the failure stay as they
    // are, so a caller has to look at the action before it uses them.
    auto fail = [&result](const QString& message, int status) {
        result.chosen = Action::Invalid;
        result.text = message;
        result.status = status;
        return result;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Dorvane Method CW Trainer: learn to copy Morse code by ear."));
    // Makes "-minutes 5" the same as "--minutes 5". By default Qt would read it as a run of
    // one-letter options, and the toolkit's own options, usually written with one dash, would fail
    // too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption startOption(QStringLiteral("start"),
        tr("Start a random-group session in the running trainer, "
                       "or start the trainer and then a session."));
    const QCommandLineOption stopOption(QStringLiteral("stop"),
        tr("Stop the session of the running trainer."));
    const QCommandLineOption versionOption(QStringLiteral("version"),
        tr("Show the version and exit."));
    const QCommandLineOption renderOption(QStringLiteral("render"),
        tr("Write one lesson with the stored settings to OUT.wav (and its copy text "
                       "to OUT.txt) as fast as the machine allows, then exit. Needs no display, "
                       "no sound card and no running trainer."),
        QStringLiteral("OUT"));
    const QCommandLineOption minutesOption(QStringLiteral("minutes"),
        tr("With --render: minutes of audio, 1 to 60 (default the stored session length)."),
        QStringLiteral("N"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
        tr("Fix the random source (0 to 4294967295), for --render or for a trainer "
                       "started now: the same seed and settings send the same lesson."),
        QStringLiteral("N"));
    const QCommandLineOption wordsOption(QStringLiteral("words"),
        tr("With --render: send words drawn from this word list."), QStringLiteral("FILE"));
    const QCommandLineOption qsoOption(QStringLiteral("qso"),
        tr("With --render: send one sample contact from this file."), QStringLiteral("FILE"));
    const QCommandLineOption weakOption(QStringLiteral("weak"),
        tr("With --render: random groups send the characters the history shows weak more often."));
    const QCommandLineOption lessonOption(QStringLiteral("lesson"),
        tr("Play a shared lesson file in the running trainer (or one started for it), or "
                       "with --render write it to OUT: the same session, sample for sample."),
        QStringLiteral("FILE"));
    const QCommandLineOption recordOption(QStringLiteral("record"),
        tr("Arm the running trainer (or one started for it) to record the next "
                       "session to FILE, a .wav or .mp3 file, with the copy text beside it."),
        QStringLiteral("FILE"));
    parser.addOption(startOption);
    parser.addOption(stopOption);
    parser.addOption(recordOption);
    parser.addOption(versionOption);
    parser.addOption(renderOption);
    parser.addOption(minutesOption);
    parser.addOption(seedOption);
    parser.addOption(wordsOption);
    parser.addOption(qsoOption);
    parser.addOption(weakOption);
    parser.addOption(lessonOption);
    const QCommandLineOption helpOption = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        tr("A text file to play in Morse, or a lesson file, in the running trainer "
                       "(brought to the front) or in one started for it."),
        QStringLiteral("[FILE]"));
    addHiddenToolkitOptions(parser);

    // parse() reports a problem by returning false, whereas process() would print and end the
    // program itself. An unknown option is therefore refused even when --help stands beside it.
    if (!parser.parse(arguments))
        return fail(parser.errorText() + tr("\nTry --help."), 2);
    // --help-all is Qt's longer help; ours has nothing more to add.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        result.chosen = Action::ShowHelp;
        result.text = parser.helpText();
        return result;
    }
    // Help and version return before any check of combinations, so "--version --start --stop"
    // still shows the version. The status stays 0.
    if (parser.isSet(versionOption)) {
        result.chosen = Action::ShowVersion;
        result.text = versionMessage();
        return result;
    }

    const QStringList files = parser.positionalArguments();
    const bool start = parser.isSet(startOption);
    const bool stop = parser.isSet(stopOption);
    // Read before the branches below because rendering, playing, starting and recording can all
    // carry a seed. With --seed alone the action stays Run and the seed goes with it.
    if (parser.isSet(seedOption)) {
        bool ok = false;
        // Parsed in 64 bits so that 4294967296 arrives whole and is refused by the range test; the
        // cast to 32 bits further down then loses nothing. Base 10 is fixed, so "0x10" is an error
        // and "010" means ten.
        const qulonglong value = parser.value(seedOption).toULongLong(&ok, 10);
        if (!ok || value > 0xFFFFFFFFull)
            return fail(tr("--seed takes a whole number from 0 to 4294967295."), 2);
        if (stop)
            return fail(tr("--seed cannot be used with --stop."), 2);
        result.seeded = true;
        result.seedValue = quint32(value);
    }
    // Rendering leaves the function here, so the checks further down concern a trainer with a
    // window. The seed and the weak flag travel inside result.
    if (parser.isSet(renderOption)) {
        if (start || stop || parser.isSet(recordOption))
            return fail(tr("--render cannot be combined with --start, --stop or --record."), 2);
        if (parser.isSet(weakOption)) {
            if (!parser.positionalArguments().isEmpty() || parser.isSet(wordsOption) || parser.isSet(qsoOption))
                return fail(tr("--weak applies to random groups only.") + QLatin1Char('\n') + tr(RenderUsage), 2);
            result.weak = true;
        }
        // Minutes go over as a null string when the option is absent, which parseRender() tests
        // with isNull(). The lesson, words and qso values are tested for being empty instead,
        // which is what value() returns for an option not given.
        return parseRender(result, parser.value(renderOption), parser.value(lessonOption),
                           parser.isSet(minutesOption) ? parser.value(minutesOption) : QString(), files,
                           parser.value(wordsOption), parser.value(qsoOption), workingFolder);
    }
    // Reached without --render. The first option of this list that is set gets named, as in
    // "--minutes needs --render."; --seed and --lesson are not in it because they also work with a
    // trainer.
    for (const QCommandLineOption* only : {&minutesOption, &wordsOption, &qsoOption, &weakOption}) {
        if (parser.isSet(*only))
            return fail(tr("--%1 needs --render.").arg(only->names().first()), 2);
    }
    if (parser.isSet(lessonOption)) {
        if (start || stop || parser.isSet(recordOption) || !files.isEmpty() || result.seeded)
            return fail(tr("--lesson is given on its own (or with --render)."), 2);
        // The path must be absolute because a running trainer may have another working folder.
        // From /home/a, "../b/x.lesson" becomes /home/b/x.lesson; a path that is already absolute
        // keeps its folder.
        const QString path = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(parser.value(lessonOption)));
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
            return fail(tr("File names with line breaks are not supported."), 1);
        // Checked before any trainer is asked, so a mistyped name is reported here with status 1.
        if (const QString problem = readableFileProblem(path); !problem.isEmpty())
            return fail(problem, 1);
        result.chosen = Action::PlayLesson;
        result.lesson = path;
        return result;
    }
    // From here on the action is Run, Start, Stop, Play or Record. These checks leave at most one
    // of start, stop, a FILE and record, so the order of the branches below does not decide
    // between them.
    if (start && stop)
        return fail(tr("--start and --stop cannot be used together."), 2);
    if (files.size() > 1)
        return fail(tr("Only one FILE can be played at a time."), 2);
    if (!files.isEmpty() && (start || stop))
        return fail(tr("A FILE cannot be combined with --start or --stop."), 2);
    const bool record = parser.isSet(recordOption);
    if (record && (start || stop || !files.isEmpty()))
        return fail(tr("--record is given on its own; start the session with a second call."), 2);

    // No test that the file exists: it is one to be written, unlike the names given for playing.
    if (record) {
        // The trainer checks the extension and the folder; it may run elsewhere in time.
        const QString path = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(parser.value(recordOption)));
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
            return fail(tr("File names with line breaks are not supported."), 1);
        result.chosen = Action::Record;
        result.file = path;
    } else if (start) {
        result.chosen = Action::Start;
    } else if (stop) {
        result.chosen = Action::Stop;
    } else if (!files.isEmpty()) {
        const QString path = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(files.first()));
        // A request is one line; a name with a line break in it could not be sent whole.
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
            return fail(tr("File names with line breaks are not supported."), 1);
        // The same three tests in the same order as readableFileProblem(), with the same messages;
        // a change to one belongs in the other as well.
        const QFileInfo info(path);
        if (!info.exists())
            return fail(tr("No such file: %1").arg(path), 1);
        if (!info.isFile())
            return fail(tr("Not a file: %1").arg(path), 1);
        if (!info.isReadable())
            return fail(tr("Cannot read %1").arg(path), 1);
        result.chosen = Action::Play;
        result.file = path;
    }
    // With no action asked for, chosen still has its default, Run.
    return result;
}

// Completes a result in which parse() has already set seeded and weak. It settles OUT first, then
// either the lesson file, which excludes every other source, or one named source, or random groups
// when nothing is named. Line breaks in names are not refused here, since a Render action sends no
// request line.
CommandLine CommandLine::parseRender(CommandLine result, const QString& out, const QString& lessonFile, const QString& minutesText,
                                     const QStringList& files, const QString& words, const QString& qso,
                                     const QString& workingFolder)
{
    // Unlike the helper in parse(), this one adds the usage lines to errors of status 2. A file
    // problem, status 1, is shown alone because the usage would not help with it.
    auto fail = [&result](const QString& message, int status) {
        result.chosen = Action::Invalid;
        result.text = status == 2 ? message + QLatin1Char('\n') + tr(RenderUsage) : message;
        result.status = status;
        return result;
    };
    const QDir folder(workingFolder);
    // Lower case lets "OUT.WAV" pass; the output path itself keeps the spelling given.
    const QString suffix = QFileInfo(out).suffix().toLower();
    // The second test catches a name such as "takes/", which has a folder but no file part.
    if (out.isEmpty() || QFileInfo(out).fileName().isEmpty())
        return fail(tr("--render needs a file name ending in .wav or .mp3."), 2);
    if (suffix != QLatin1String("wav") && suffix != QLatin1String("mp3"))
        return fail(tr("--render writes .wav or .mp3 files: %1").arg(out), 2);
    // Set before the sources are looked at, because copyTextPath() derives its name from output
    // and the overwrite checks below compare against both.
    result.output = QDir::cleanPath(folder.absoluteFilePath(out));

    if (!lessonFile.isEmpty()) {
        // The lesson names everything the session needs.
        if (!files.isEmpty() || !words.isEmpty() || !qso.isEmpty() || !minutesText.isNull() || result.seeded ||
            result.weak)
            return fail(tr("--lesson takes its source, length and seed from the lesson file."), 2);
        result.lesson = QDir::cleanPath(folder.absoluteFilePath(lessonFile));
        if (const QString problem = readableFileProblem(result.lesson); !problem.isEmpty())
            return fail(problem, 1);
        // Rendering writes two files, so both are compared. With OUT "x.wav" a lesson named
        // "x.txt" is refused, as the copy text would land on it. Both sides are absolute, cleaned
        // paths, so "./x.txt" matches as well.
        if (result.lesson == result.output || result.lesson == result.copyTextPath())
            return fail(tr("OUT and its .txt must not overwrite the lesson file."), 2);
        result.chosen = Action::Render;
        return result;
    }
    // Counts kinds of source, not files: two FILEs count as one kind, hence the separate test of
    // files.size().
    const int named = int(!files.isEmpty()) + int(!words.isEmpty()) + int(!qso.isEmpty());
    if (files.size() > 1 || named > 1)
        return fail(tr("--render sends one source: a FILE, --words or --qso."), 2);
    // Without the option minutes stays 0, which stands for the stored session length. That is why
    // 0 cannot be accepted as a value here.
    if (!minutesText.isNull()) {
        bool ok = false;
        const int value = minutesText.toInt(&ok, 10);
        if (!ok || value < 1 || value > 60)
            return fail(tr("--minutes takes a whole number from 1 to 60."), 2);
        // Comes after the range test, so "--minutes 99" with a FILE is told about the range first.
        if (!files.isEmpty() || !qso.isEmpty())
            return fail(tr("--minutes applies to random groups and word lists only."), 2);
        result.minutes = value;
    }

    // At most one of the three is set after the count above, so the order of these branches does
    // not matter. If none is, source stays RandomGroups and file stays empty.
    QString named_;
    if (!files.isEmpty()) {
        result.source = Source::TextFile;
        named_ = files.first();
    } else if (!words.isEmpty()) {
        result.source = Source::WordList;
        named_ = words;
    } else if (!qso.isEmpty()) {
        result.source = Source::SampleQso;
        named_ = qso;
    }
    if (!named_.isEmpty()) {
        result.file = QDir::cleanPath(folder.absoluteFilePath(named_));
        if (const QString problem = readableFileProblem(result.file); !problem.isEmpty())
            return fail(problem, 1);
    }
    // For example, "--render talk.wav talk.txt" is refused, because the copy text would replace
    // the file being sent. Random groups have no file and skip the test.
    if (!result.file.isEmpty() && (result.file == result.output || result.file == result.copyTextPath()))
        return fail(tr("OUT and its .txt must not overwrite the file to send."), 2);
    result.chosen = Action::Render;
    return result;
}

// Replaces the last suffix alone: "day.1.wav" gives "day.1.txt". It needs output to be set;
// parseRender() calls it on its unfinished result for that reason.
QString CommandLine::copyTextPath() const
{
    const QFileInfo info(output);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt"));
}

// Each arg() fills the lowest-numbered place still open, so the three calls must stay in this
// order.
QString CommandLine::versionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(DORVANE_VERSION_MAJOR)
        .arg(DORVANE_VERSION_MINOR)
        .arg(DORVANE_VERSION_PATCH);
}

// Not passed through tr(), so the output is the same in every language. It has no final newline;
// immediate() adds it.
QString CommandLine::versionMessage()
{
    // As GNU programs give it: the name and the version on the first line,
    // for scripts; then who holds the rights and under what terms.
    return QStringLiteral("dorvane-trainer %1\n"
                          "Copyright (C) 2006-2026 Pardune Software\n"
                          "License: proprietary. The program is given free of charge; Pardune Software\n"
                          "keep every right to it, its word lists, sample contacts and help page.\n"
                          "There is NO WARRANTY, to the extent permitted by law.")
        .arg(versionText());
}

// The reason itself is the lookup key, in the context "Refusal", so it must match the source text
// of the translation exactly. The translation tools find no literal here; refusal texts have to be
// marked for them where they are written.
QString CommandLine::shownRefusal(const QString& reason)
{
    return QCoreApplication::translate("Refusal", reason.toUtf8().constData());
}

// True for exactly the actions that have a line in request(). A new action that talks to the
// trainer has to be added to both, and to decide() if the general handling there does not suit it.
bool CommandLine::asksRunningTrainer() const
{
    return chosen == Action::Run || chosen == Action::Start || chosen == Action::Stop
        || chosen == Action::Play || chosen == Action::Record || chosen == Action::PlayLesson;
}

// The path follows the keyword and one space, unquoted. parse() has refused names with line breaks
// for Play, Record and PlayLesson, which keeps each request on one line.
QString CommandLine::request() const
{
    switch (chosen) {
    case Action::Run:
        return QStringLiteral("show");
    case Action::Start:
        return QStringLiteral("start");
    case Action::Stop:
        return QStringLiteral("stop");
    case Action::Play:
        return QStringLiteral("open ") + file;
    case Action::Record:
        return QStringLiteral("record ") + file;
    case Action::PlayLesson:
        return QStringLiteral("lesson ") + lesson;
    default:
        return QString();
    }
}

// Uses the keywords of request() but gives the path separately, through windowArgument(). Run
// needs nothing beyond the window itself, and for Stop decide() never opens one.
QString CommandLine::windowCommand() const
{
    switch (chosen) {
    case Action::Start:
        return QStringLiteral("start");
    case Action::Play:
        return QStringLiteral("open");
    case Action::Record:
        return QStringLiteral("record");
    case Action::PlayLesson:
        return QStringLiteral("lesson");
    default:
        return QString();
    }
}

// A lesson has a field of its own, while Play and Record share file. The action is tested because
// a Render may also have filled these fields, and that is no argument for a window.
QString CommandLine::windowArgument() const
{
    if (chosen == Action::PlayLesson)
        return lesson;
    return chosen == Action::Play || chosen == Action::Record ? file : QString();
}

// Help text may already end in a newline and the version text does not; the test gives both an
// ending newline without doubling it. Render, like the actions that ask a trainer, gets an empty
// Outcome with status 0, so the caller has to deal with it separately.
CommandLine::Outcome CommandLine::immediate() const
{
    Outcome outcome;
    switch (chosen) {
    case Action::ShowHelp:
    case Action::ShowVersion:
        outcome.standardOutput = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
        break;
    case Action::Invalid:
        outcome.standardError = text + QLatin1Char('\n');
        outcome.exitStatus = status;
        break;
    default:
        break;
    }
    return outcome;
}

// Combines the action with what became of the request. Stop is settled first, then the cases where
// no trainer can be talked to, then those where one was reached. The reason is read for Refused
// and Unreachable.
CommandLine::Outcome CommandLine::decide(Peer peer, const QString& reason) const
{
    if (!asksRunningTrainer())
        return immediate();

    Outcome outcome;
    auto failWith = [&outcome](const QString& message) {
        outcome.standardError = message + QLatin1Char('\n');
        outcome.exitStatus = 1;
        return outcome;
    };

    // Stop has its own table because it must not open a window: with no trainer running there is
    // nothing to stop, and that is an error, whereas the other actions then start one.
    if (chosen == Action::Stop) {
        switch (peer) {
        case Peer::NoneRunning:
            return failWith(tr("No Dorvane trainer is running."));
        case Peer::Accepted:
            return outcome;
        case Peer::Refused:
            return failWith(tr("Refused: %1").arg(shownRefusal(reason)));
        case Peer::NoAnswer:
            return failWith(tr("The running Dorvane trainer did not answer."));
        case Peer::Unreachable:
            // This reason is shown as it came; shownRefusal() is for what a trainer sent back.
            return failWith(tr("Cannot reach a running trainer: %1").arg(reason));
        }
        return outcome;
    }

    // For what remains, no reachable trainer means opening a window here. The status stays 0 even
    // when Unreachable leaves a note on standard error.
    switch (peer) {
    case Peer::NoneRunning:
        outcome.openWindow = true;
        return outcome;
    case Peer::Unreachable:
        // Without a safe folder nobody can listen, so none can be running
        // that we could talk to; the trainer still works without remote control.
        outcome.openWindow = true;
        outcome.standardError = tr("Remote control is off: %1").arg(reason) + QLatin1Char('\n');
        return outcome;
    case Peer::Accepted:
    case Peer::Refused:
    case Peer::NoAnswer:
        break;
    }

    // Stands before the tests for Refused and NoAnswer: for a plain start it is enough that a
    // trainer is there, whatever it answered, so the result is a message and status 0, not a
    // failure.
    if (chosen == Action::Run) {
        outcome.standardOutput = tr("A Dorvane trainer is already running.") + QLatin1Char('\n');
        return outcome;
    }
    if (peer == Peer::Refused)
        return failWith(tr("Refused: %1").arg(shownRefusal(reason)));
    if (peer == Peer::NoAnswer)
        return failWith(tr("The running Dorvane trainer did not answer."));
    // The trainer accepted the request: no output, no window, status 0.
    return outcome;
}
