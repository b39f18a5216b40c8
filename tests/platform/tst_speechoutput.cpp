// Speech through a stand-in for speech-dispatcher's client library that
// writes down every call; a missing library and a missing server are silent
// and say so. The voice speaks the interface's language.
#include "platform/SpeechOutput.h"

#include "language/InterfaceLanguage.h"

#include "common/TranslatorTestSupport.h"
#include "common/Waits.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Gives one entry per logged call, oldest first. A log that does not exist yet reads as an empty
// list, so a test can poll before the first call. Skipping empty parts drops the piece after the
// final newline, which keeps last() on the latest call.
QStringList logged(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class SpeechOutputTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        log = dir.filePath(QString("calls-%1.log").arg(++run));
        qputenv("FAKE_SPEECHD_LOG", log.toLocal8Bit());
        qunsetenv("FAKE_SPEECHD_NO_SERVER");
        qunsetenv("FAKE_SPEECHD_OPEN_MS");
    }
    void speaksTheLatestText();
    void noLibraryIsSilent();
    void noServerIsSilentAndTriedAgain();
    void slowServerHoldsNothingUp();
    void voiceSpeaksTheInterfaceLanguage_data();
    void voiceSpeaksTheInterfaceLanguage();

private:
    QTemporaryDir dir;
    QString log;
    int run = 0;
};

void SpeechOutputTest::speaksTheLatestText()
{
    {
        // The inner block destroys the object before the check for "close" below it.
        SpeechOutput speech(FAKE_SPEECHD_LIBRARY);
        QCOMPARE(speech.state(), SpeechOutput::State::NotConnected);
        speech.say("Accuracy 92 percent. Missed most: Q, Y.");
        QTRY_COMPARE_WITH_TIMEOUT(speech.state(), SpeechOutput::State::Ready, LongWait);
        // Waited for separately, since the state can be Ready before the text has reached the log.
        QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("say 2 Accuracy 92 percent. Missed most: Q, Y."), LongWait);
        QCOMPARE(logged(log).first(), QString("open dorvane-trainer mode=0 autospawn=1"));
        // A new text cuts off the one before.
        speech.say("Drill accuracy 100 percent.");
        QTRY_COMPARE_WITH_TIMEOUT(logged(log).last(), QString("say 2 Drill accuracy 100 percent."), LongWait);
        const QStringList calls = logged(log);
        // With the new text last in the log, the entry just before it must be the cancel.
        QCOMPARE(calls.at(calls.size() - 2), QString("cancel"));
        QVERIFY(speech.stateText().contains("spoken through speech-dispatcher"));
    }
    // Closed with the object, connected once.
    QTRY_COMPARE_WITH_TIMEOUT(logged(log).last(), QString("close"), LongWait);
    // Two texts were spoken, yet one open is logged: the second reused the connection.
    QCOMPARE(logged(log).filter(QRegularExpression("^open")).size(), 1);
}

void SpeechOutputTest::noLibraryIsSilent()
{
    // Nothing creates this path in the temporary directory, so loading fails even where the real
    // library is installed.
    SpeechOutput speech(dir.filePath("libspeechd-missing.so.2"));
    QCOMPARE(speech.state(), SpeechOutput::State::NoLibrary);
    QVERIFY2(speech.stateText().contains("not installed"), qPrintable(speech.stateText()));
    QVERIFY(speech.stateText().contains("libspeechd-missing.so.2 was not found"));
    speech.prepare();
    speech.say("Accuracy 50 percent.");
    speech.cancel();
    // A call that must not happen cannot be polled for, so a late one gets 50 ms to show up.
    QTest::qWait(50);
    QCOMPARE(speech.state(), SpeechOutput::State::NoLibrary);
    QVERIFY(logged(log).isEmpty());
}

void SpeechOutputTest::noServerIsSilentAndTriedAgain()
{
    qputenv("FAKE_SPEECHD_NO_SERVER", "1");
    SpeechOutput speech(FAKE_SPEECHD_LIBRARY);
    // Set up before the first say() so that the change to connecting is counted too.
    QSignalSpy changes(&speech, &SpeechOutput::StateChanged);
    speech.say("Accuracy 50 percent.");
    QTRY_COMPARE_WITH_TIMEOUT(speech.state(), SpeechOutput::State::NoServer, LongWait);
    QVERIFY2(speech.stateText().contains("cannot connect to the socket"), qPrintable(speech.stateText()));
    QVERIFY(logged(log).filter("say").isEmpty());
    // A server that has started since is found by the next text.
    qunsetenv("FAKE_SPEECHD_NO_SERVER");
    speech.say("Accuracy 60 percent.");
    QTRY_COMPARE_WITH_TIMEOUT(speech.state(), SpeechOutput::State::Ready, LongWait);
    QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("say 2 Accuracy 60 percent."), LongWait);
    // The text that met no server is dropped, not kept and spoken after the reconnect.
    QCOMPARE(logged(log).filter("say").size(), 1);
    QVERIFY(changes.count() >= 4);  // connecting, no server, connecting, ready
}

void SpeechOutputTest::slowServerHoldsNothingUp()
{
    // The open takes 1.5 s: the calls return before it, and an object
    // destroyed meanwhile leaves the thread to close the connection itself.
    qputenv("FAKE_SPEECHD_OPEN_MS", "1500");
    auto speech = std::make_unique<SpeechOutput>(FAKE_SPEECHD_LIBRARY);
    speech->say("Accuracy 70 percent.");
    speech->say("Accuracy 71 percent.");
    QTRY_COMPARE_WITH_TIMEOUT(speech->state(), SpeechOutput::State::Connecting, LongWait);
    // Still empty while connecting, so both say() calls returned before the open was logged.
    QVERIFY(logged(log).isEmpty());
    speech.reset();
    QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("close"), LongWait);
    // Neither waiting text is spoken once its object is gone.
    QVERIFY(logged(log).filter("say").isEmpty());
}

void SpeechOutputTest::voiceSpeaksTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("choice");    // the stored language choice
    QTest::addColumn<QString>("language");  // asked of the server; empty: nothing asked
    QTest::newRow("German") << "de" << "de";
    QTest::newRow("Spanish") << "es" << "es";
    // English texts in an English voice, even on a desktop of another language.
    QTest::newRow("English") << "en" << "en";
    QTest::newRow("the pseudo-translation leaves the server's voice") << "pseudo" << "";
}

void SpeechOutputTest::voiceSpeaksTheInterfaceLanguage()
{
    QFETCH(QString, choice);
    QFETCH(QString, language);
    InterfaceLanguage::install(*QCoreApplication::instance(), choice,
                               QStringLiteral(DORVANE_BINARY_DIR "/translations"));
    {
        SpeechOutput speech(FAKE_SPEECHD_LIBRARY);
        speech.say("Accuracy 80 percent.");
        QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("say 2 Accuracy 80 percent."), LongWait);
    }
    TranslatorTest::removeTranslators();
    QLocale::setDefault(QLocale::system());
    // Set once, on the connection, before anything is said.
    const QStringList calls = logged(log);
    const QStringList set = calls.filter(QRegularExpression("^language"));
    if (language.isEmpty()) {
        QVERIFY2(set.isEmpty(), qPrintable(set.join(", ")));
    } else {
        QCOMPARE(set, QStringList{"language " + language});
        QCOMPARE(calls.indexOf(set.first()), 1);  // right after the open
    }
}

QTEST_GUILESS_MAIN(SpeechOutputTest)
#include "tst_speechoutput.moc"
