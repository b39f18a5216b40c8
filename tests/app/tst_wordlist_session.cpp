// Files through to sessions: the shipped word list and contacts, and a text
// file with awkward bytes, prepared here and sent by the main window.
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "settings/window/TConfigureForm.h"
#include "signal/RandomNumber.h"
#include "sources/PlainTextFile.h"
#include "sources/WordList.h"

#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowTest;

namespace {

QString shipped(const QString& relative)
{
    return QStringLiteral(DORVANE_SOURCE_DIR "/data/") + relative;
}
}  // namespace

class TestWordListSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        wipeConfig();
        store("Letters", 40);
        store("Display Delay", 1);  // "0": each word shown once heard
    }

    void contactFromTheShippedFile();
    void wordsFromTheShippedListStayWithinTheCap();
    void textFileWithCrOnlyLinesAndHighBytes();
};

void TestWordListSession::contactFromTheShippedFile()
{
    const RandomNumber random(21);
    const WordList::Prepared prepared =
        WordList::prepareFile(shipped("QSO Files/QSO.txt"), false, WordList::Settings{}, random);
    QVERIFY2(prepared.status == PlainTextFile::Status::Ok, qPrintable(prepared.reason));

    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QVERIFY(w->BeginWordListSession(prepared.entries, true));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);

    // A word space, one whole contact, a closing word space; the copy shows
    // letters in lower case and a prosign with "^" before it.
    const QString copy = w->CopyText();
    QVERIFY2(copy.startsWith(' ') && copy.endsWith(' '), qPrintable(copy));
    QStringList contacts;
    for (const QString& contact : prepared.entries)
        contacts << contact.toLower();
    QVERIFY2(contacts.contains(copy.mid(1, copy.size() - 2)), qPrintable(copy));
    QVERIFY(boxes().texts.isEmpty());
}

void TestWordListSession::wordsFromTheShippedListStayWithinTheCap()
{
    const RandomNumber random(5);
    WordList::Settings settings;
    settings.commonWordsSize = 3;
    const WordList::Prepared prepared =
        WordList::prepareFile(shipped("Word Files/1000 Common Words.txt"), true, settings, random);
    QCOMPARE(prepared.entries.size(), 100);

    Window w;
    w->configureForm()->SessionLengthSpinEdit->setValue(1);
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QVERIFY(w->BeginWordListSession(prepared.entries, false));
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 60, 20000);
    QCOMPARE(ended.count(), 0);
    w.now = 61 * 1000;  // past the session length: the word in progress finishes
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);

    const QStringList words = w->CopyText().split(' ', Qt::SkipEmptyParts);
    QVERIFY(words.size() >= 5);
    for (const QString& word : words)
        QVERIFY2(prepared.entries.contains(word), qPrintable(word));
}

void TestWordListSession::textFileWithCrOnlyLinesAndHighBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("mac.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("CQ CQ\r\rDE \xe9\xff K\r");
    file.close();
    const PlainTextFile::ReadResult read = PlainTextFile::readForPlaying(path);
    QVERIFY2(read.ok(), qPrintable(read.reason));

    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QVERIFY(w->BeginTextFileSession(read.lines));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    // Bytes without a definition become one word space with their neighbours.
    QCOMPARE(w->CopyText(), QStringLiteral("cq cq de k"));
}

QTEST_MAIN(TestWordListSession)
#include "tst_wordlist_session.moc"
