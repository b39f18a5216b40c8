#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the command line asks for, and what to do about it once we know
// whether a trainer already runs for this user.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action {
        Run,          // plain start
        Start,        // --start
        Stop,         // --stop
        Play,         // FILE
        Record,       // --record FILE.wav|FILE.mp3
        ShowVersion,  // --version
        ShowHelp,     // --help
        Render,       // --render OUT: a lesson written to a file, no window
        PlayLesson,   // --lesson FILE: a shared lesson played by the trainer
        Invalid,      // a usage or file error, see message()
    };

    // How the running trainer took our request.
    enum class Peer {
        NoneRunning,
        Accepted,     // "ok", or for Run: a trainer answered the connection
        Refused,      // reason given
        NoAnswer,     // connected but no usable reply
        Unreachable,  // no safe socket folder; reason given
    };

    struct Outcome {
        bool openWindow = false;  // start the trainer; then windowCommand() after its first showing
        int exitStatus = 0;       // when not opening a window
        QString standardOutput;   // each ends with a newline when not empty
        QString standardError;
    };

    // arguments as from QCoreApplication::arguments() (program name first);
    // a relative FILE is taken from workingFolder.
    static CommandLine parse(const QStringList& arguments, const QString& workingFolder);

    Action action() const { return chosen; }
    QString filePath() const { return file; }  // absolute, for Play and Record
    QString message() const { return text; }   // help, version or error text
    int errorStatus() const { return status; }

    // The line for a running trainer: "show" for Run (the running window is
    // brought to the front), "start", "stop", "open <path>" for FILE (played
    // as a file dropped on the window, the window brought to the front),
    // "record <path>", "lesson <path>"; "" for actions that ask nothing.
    QString request() const;
    bool asksRunningTrainer() const;

    // For a trainer we start ourselves: the remote command to give it after
    // its first showing, or "" for none.
    QString windowCommand() const;
    QString windowArgument() const;

    // Help, version and usage errors, decided without asking anyone.
    Outcome immediate() const;
    Outcome decide(Peer peer, const QString& reason = QString()) const;

    // The version alone ("9.1.8"), and what --version prints: the program's
    // name and version, then the copyright and licence lines.
    static QString versionText();
    // A trainer's refusal as the socket carries it (always in English, for
    // scripts), in the interface's language for a person to read; a reason
    // without a translation is given as it came.
    static QString shownRefusal(const QString& reason);
    static QString versionMessage();

    // --seed N, for Render and for a trainer started now.
    bool hasSeed() const { return seeded; }
    quint32 seed() const { return seedValue; }

    // Render: what to send and where to.
    enum class Source { RandomGroups, TextFile, WordList, SampleQso };
    QString renderPath() const { return output; }    // absolute, ends in .wav
    QString copyTextPath() const;                    // renderPath() with .txt
    int renderMinutes() const { return minutes; }    // 0: the stored "Session"
    Source renderSource() const { return source; }
    // --weak: random groups drawn by the weights of weak characters.
    bool renderWeak() const { return weak; }
    // --lesson FILE: absolute, for PlayLesson and for Render; empty otherwise.
    QString lessonPath() const { return lesson; }
    QString sourcePath() const { return file; }      // absolute, for a named source

private:
    static CommandLine parseRender(CommandLine result, const QString& out, const QString& lessonFile, const QString& minutesText,
                                   const QStringList& files, const QString& words, const QString& qso,
                                   const QString& workingFolder);
    Action chosen = Action::Run;
    bool seeded = false;
    quint32 seedValue = 0;
    QString output;
    int minutes = 0;
    bool weak = false;
    QString lesson;
    Source source = Source::RandomGroups;
    QString file;
    QString text;
    int status = 0;
};
