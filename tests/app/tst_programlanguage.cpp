// The program speaks the desktop's language on the terminal: the first
// language of LANGUAGE that is English or has a translation. Each case is a
// process of its own, since the locale reads LANGUAGE once per process. A
// running trainer's refusal crosses the socket in English (scripts read it)
// and is translated only where the client prints it for a person.
#include "common/TrainerProcess.h"
#include "platform/LocalControl.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestProgramLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void terminalFollowsTheDesktop_data();
    void terminalFollowsTheDesktop();

private:
    QTemporaryDir config;
    QTemporaryDir runtime;
    QString refusal;  // what the stand-in trainer answers "start" with
    QStringList requests;
};

void TestProgramLanguage::initTestCase()
{
    QVERIFY(config.isValid() && runtime.isValid());
    // The socket folder the program looks in is ours too.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
}

void TestProgramLanguage::terminalFollowsTheDesktop_data()
{
    QTest::addColumn<QString>("language");     // LANGUAGE
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer");       // a stand-in trainer's refusal of "start"; "" for no trainer
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");     // each in what the program printed
    QTest::addColumn<QStringList>("unsaid");   // none of these in it

    const QStringList help{"--help"};
    // Qt's own words of the help come from Qt's translation, ours from the
    // trainer's; option names stay as they are.
    QTest::newRow("help, German") << "de" << help << "" << 0
                                  << QStringList{"Optionen:", "Morsezeichen nach Gehör", "--render <OUT>", "--lesson"}
                                  << QStringList{"Options:", "Start a random-group session"};
    QTest::newRow("help, Spanish") << "es" << help << "" << 0
                                   << QStringList{"Opciones:", "código Morse de oído", "--render <OUT>"}
                                   << QStringList{"Options:", "Start a random-group session"};
    QTest::newRow("help, English listed first") << "en:de" << help << "" << 0
                                                << QStringList{"Options:", "learn to copy Morse code by ear."}
                                                << QStringList{"Optionen:", "Morsezeichen"};
    QTest::newRow("help, an untranslated language passed over") << "fr:es" << help << "" << 0
                                                                << QStringList{"código Morse de oído"}
                                                                << QStringList{"learn to copy Morse"};

    QTest::newRow("usage error, German") << "de" << QStringList{"--minutes", "3"} << "" << 2
                                         << QStringList{"--minutes braucht --render."} << QStringList{"needs"};
    QTest::newRow("usage error, Spanish") << "es" << QStringList{"--weak"} << "" << 2
                                          << QStringList{"--weak necesita --render."} << QStringList{"needs"};
    QTest::newRow("nothing running, German") << "de" << QStringList{"--stop"} << "" << 1
                                             << QStringList{"Es läuft kein Dorvane-Trainer."}
                                             << QStringList{"running"};

    const QStringList start{"--start"};
    QTest::newRow("refused, German") << "de" << start << "a session is already running" << 1
                                     << QStringList{"Abgelehnt: es läuft bereits eine Übung\n"}
                                     << QStringList{"Refused", "already"};
    QTest::newRow("refused, Spanish") << "es" << start << "a session is already running" << 1
                                      << QStringList{"Rechazado: ya hay una sesión en marcha\n"}
                                      << QStringList{"Refused", "already"};
    QTest::newRow("refused, English listed first") << "en:de" << start << "a session is already running" << 1
                                                   << QStringList{"Refused: a session is already running\n"}
                                                   << QStringList{"Abgelehnt"};
    // A reason with a file name in it has no translation: it is given as it came.
    QTest::newRow("refused, a reason of its own") << "de" << start << "cannot open /tmp/x.wav" << 1
                                                  << QStringList{"Abgelehnt: cannot open /tmp/x.wav\n"}
                                                  << QStringList{"Refused"};
}

void TestProgramLanguage::terminalFollowsTheDesktop()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);

    requests.clear();
    refusal = answer;
    LocalControlServer trainer([this](const QString& command, const QString&) {
        requests << command;
        return command == QLatin1String("start") ? refusal : QStringLiteral("not supported");
    });
    if (!answer.isEmpty()) {
        QString problem;
        const QString socket = LocalControl::socketPath(&problem);
        QVERIFY2(!socket.isEmpty(), qPrintable(problem));
        QCOMPARE(trainer.listen(socket), LocalControlServer::ListenResult::Listening);
    }

    QProcessEnvironment env = TrainerProcess::environment(config.path(), runtime.path(), QStringLiteral("offscreen"),
                                                          QStringLiteral("virtual"));
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(TrainerProcess::binary(), arguments);
    QVERIFY(program.waitForStarted());
    // The stand-in trainer answers from this loop while the program runs.
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 30000);
    const QString output = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(output));
    for (const QString& text : said)
        QVERIFY2(output.contains(text), qPrintable(QStringLiteral("\"%1\" not in:\n%2").arg(text, output)));
    for (const QString& text : unsaid)
        QVERIFY2(!output.contains(text), qPrintable(QStringLiteral("\"%1\" in:\n%2").arg(text, output)));
    if (!answer.isEmpty())
        QCOMPARE(requests, QStringList{"start"});
}

QTEST_MAIN(TestProgramLanguage)
#include "tst_programlanguage.moc"
