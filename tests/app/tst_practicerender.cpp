// Lessons rendered from the learner's history (--weak) and from shared
// lesson files (--lesson), with the program run as a learner would run it.
#include "app/CommandLine.h"
#include "common/TrainerProcess.h"
#include "common/Waits.h"
#include "history/SessionHistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Share of `character` among the characters of a copy text.
double shareOf(const QByteArray& text, char character)
{
    int characters = 0;
    int found = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n')
            continue;
        ++characters;
        found += c == character;
    }
    return characters > 0 ? double(found) / characters : 0.0;
}

}  // namespace

class TestPracticeRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void weakOption_data();
    void weakOption();
    void weakCharacterIsSentMore();

private:
    TrainerProcess::Result render(const QStringList& arguments) const;
    void storeSettings(const QByteArray& setup) const;
    QString historyFile() const { return data.filePath("Pardune Morse Trainer/history.sqlite"); }

    QTemporaryDir files;
    QTemporaryDir config;
    QTemporaryDir data;
    QTemporaryDir runtime;
};

void TestPracticeRender::initTestCase()
{
    QVERIFY(files.isValid() && config.isValid() && data.isValid() && runtime.isValid());
    writeFile(files.filePath("lesson.txt"), "cq cq de test\n");
}

TrainerProcess::Result TestPracticeRender::render(const QStringList& arguments) const
{
    QProcessEnvironment env = TrainerProcess::environment(config.path(), runtime.path(), QString(), "portaudio");
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    return TrainerProcess::run(QStringList{"--render"} + arguments, env, files.path(), LongWait);
}

void TestPracticeRender::storeSettings(const QByteArray& setup) const
{
    QDir(config.path()).removeRecursively();
    QVERIFY(QDir().mkpath(config.filePath("Pardune Software")));
    writeFile(config.filePath("Pardune Software/Dorvane Morse Trainer.conf"), "[Setup]\n" + setup);
}

void TestPracticeRender::weakOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::newRow("random groups") << QStringList{"--render", "a.wav", "--weak", "--minutes", "2"} << true;
    QTest::newRow("a text file") << QStringList{"--render", "a.wav", "--weak", "lesson.txt"} << false;
    QTest::newRow("a word list") << QStringList{"--render", "a.wav", "--weak", "--words", "lesson.txt"} << false;
    QTest::newRow("without --render") << QStringList{"--weak"} << false;
}

void TestPracticeRender::weakOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    const CommandLine line = CommandLine::parse(QStringList{"dorvane-trainer"} + arguments, files.path());
    QCOMPARE(line.action() == CommandLine::Action::Render, valid);
    QCOMPARE(line.renderWeak(), valid);
    if (!valid)
        QCOMPARE(line.errorStatus(), 2);
}

void TestPracticeRender::weakCharacterIsSentMore()
{
    // Four characters at 50 wpm; no history yet: the usual lesson, and no history made.
    storeSettings("Letters=4\nSpeed=7\n");
    TrainerProcess::Result result = render({"usual.wav", "--minutes", "2", "--seed", "9"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    result = render({"nohistory.wav", "--minutes", "2", "--seed", "9", "--weak"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QVERIFY(result.standardError.contains("No session history yet"));
    QVERIFY(!QFileInfo::exists(historyFile()));
    QVERIFY(readAll(files.filePath("nohistory.wav")) == readAll(files.filePath("usual.wav")));

    // m, the second character, missed half the time in the last checks.
    {
        SessionHistory history(historyFile());
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        for (int check = 0; check < 3; ++check) {
            SessionHistory::Session session;
            session.mode = "Random groups";
            session.lesson = "kmrs";
            const qint64 id = history.addSession(session);
            QVERIFY(history.storeCheck(id, "x", 80.0, {{"k", 30, 30, 0, 0}, {"m", 30, 15, 15, 0}, {"r", 30, 30, 0, 0}}));
        }
    }
    const QByteArray historyBefore = readAll(historyFile());
    result = render({"weak.wav", "--minutes", "2", "--seed", "9", "--weak"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    // m: 1 + 10 * 45 / 100 = 5.5 times its weight, the newest kept at a
    // quarter: 0.55 of the characters against 0.25.
    const double usual = shareOf(readAll(files.filePath("usual.txt")), 'm');
    const double weak = shareOf(readAll(files.filePath("weak.txt")), 'm');
    QVERIFY2(usual > 0.18 && usual < 0.32, qPrintable(QString::number(usual)));
    QVERIFY2(weak > 0.48 && weak < 0.62, qPrintable(QString::number(weak)));
    QVERIFY2(shareOf(readAll(files.filePath("weak.txt")), 's') > 0.19, "the newest keeps its share");
    QCOMPARE(readAll(historyFile()), historyBefore);

    // The stored box does the same as --weak.
    storeSettings("Letters=4\nSpeed=7\nWeak%20Characters%20First=1\n");
    result = render({"stored.wav", "--minutes", "2", "--seed", "9"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
    QVERIFY(readAll(files.filePath("stored.wav")) == readAll(files.filePath("weak.wav")));
}

QTEST_GUILESS_MAIN(TestPracticeRender)
#include "tst_practicerender.moc"
