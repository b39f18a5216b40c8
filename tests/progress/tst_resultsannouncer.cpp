// The results announcer without a window: a result shown in the notice,
// spoken through a stand-in for speech-dispatcher and sent in Morse on a
// character preview's device, as the settings ask, and never over a session.
#include "alphabet/CharacterTable.h"
#include "common/ManualDevice.h"
#include "common/MorseBursts.h"
#include "common/Waits.h"
#include "platform/SpeechOutput.h"
#include "checking/CopyScore.h"
#include "checking/LessonAdvice.h"
#include "progress/ResultSummary.h"
#include "progress/ResultsAnnouncer.h"
#include "session/CharacterPreview.h"
#include "store/TrainerSettings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

using MainWindowTest::CapturingDevice;
using MainWindowTest::Played;

namespace {

QStringList logged(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

const CharacterTable& standardTable()
{
    static const CharacterTable table = [] {
        CharacterTable t;
        t.load(false, std::vector<MorseEntry>{});
        return t;
    }();
    return table;
}

// The characters of a recording, read from its tone bursts: a dash is three
// dots long, a gap of more than three dots ends a character. Word spaces
// are left out.
QString decoded(const std::vector<std::int16_t>& values, int wpm)
{
    const CharacterTable& table = standardTable();
    std::map<std::string, QChar> codes;
    for (int i = 1; i < table.count(); ++i)
        codes[table.at(i).code] = QChar(table.at(i).display[0]).toUpper();
    const int dot = MorseBursts::dotFrames(wpm);
    const auto bursts = MorseBursts::find(values.data(), (long long)values.size() / 2);
    QString text;
    std::string code;
    for (size_t i = 0; i < bursts.size(); ++i) {
        code += bursts[i].length > 2 * dot ? '-' : '.';
        const bool last = i + 1 == bursts.size();
        if (last || bursts[i + 1].start - (bursts[i].start + bursts[i].length) > 3 * dot) {
            text += codes.count(code) ? codes[code] : QChar('#');
            code.clear();
        }
    }
    return text;
}

// A copy of the first group only: below 90 %, with characters missed.
ResultSummary poorCheck()
{
    const CopyScore score = CopyScore::score("kmrs mkrs skmr ", "kmrs");
    return ResultSummary::fromCheck(score, adviseLesson(true, score, 4, 40), true);
}

}  // namespace

class ResultsAnnouncerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void init()
    {
        log = dir.filePath(QString("calls-%1.log").arg(++run));
        qputenv("FAKE_SPEECHD_LOG", log.toLocal8Bit());
        played = std::make_shared<Played>();
        preview = std::make_unique<CharacterPreview>([p = played] { return std::make_unique<CapturingDevice>(p); });
        settings = std::make_unique<TrainerSettings>();
        settings->setSpeakResults(false);
        settings->setSendResultsInMorse(false);
        lesson = {&standardTable(), 25, 750};
    }
    void cleanup()
    {
        preview.reset();
        settings.reset();
    }

    void resultSpokenSentAndShown_data();
    void resultSpokenSentAndShown();
    void offSaysNothing();
    void missingLibraryTold();
    void morseNeverOverAnotherSound_data();
    void morseNeverOverAnotherSound();
    void sessionStartStopsOnlyAResult();

private:
    std::unique_ptr<ResultsAnnouncer> makeAnnouncer(const QString& library = FAKE_SPEECHD_LIBRARY)
    {
        return std::make_unique<ResultsAnnouncer>(*settings, *preview, [this] { return lesson; }, library);
    }

    QTemporaryDir dir;
    QString log;
    int run = 0;
    std::shared_ptr<Played> played;
    std::unique_ptr<CharacterPreview> preview;
    std::unique_ptr<TrainerSettings> settings;
    ResultsAnnouncer::MorseLesson lesson;
};

void ResultsAnnouncerTest::resultSpokenSentAndShown_data()
{
    // The lesson's character speed; the gaps as 10 WPM effective, never
    // closer than the lesson's own.
    QTest::addColumn<int>("characterWpm");
    QTest::addColumn<int>("thousandths");  // of the dot, the spacing unit
    QTest::newRow("25 WPM, spaced out") << 25 << 400;
    QTest::newRow("12 WPM, spaced out a little") << 12 << 833;
    QTest::newRow("8 WPM, as the lesson") << 8 << 1000;
}

void ResultsAnnouncerTest::resultSpokenSentAndShown()
{
    QFETCH(int, characterWpm);
    QFETCH(int, thousandths);
    settings->setSpeakResults(true);
    settings->setSendResultsInMorse(true);
    lesson.characterWpm = characterWpm;
    const auto announcer = makeAnnouncer();
    QSignalSpy shown(announcer.get(), &ResultsAnnouncer::NoticeShown);
    const ResultSummary expected = poorCheck();
    QVERIFY(expected.accuracyPercent() < 90);
    QVERIFY(!expected.missedMost().isEmpty());
    announcer->announce(expected);

    // Shown in the notice, and its text is what a screen reader is given.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].toString(), expected.spoken());
    QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("say 2 " + expected.spoken()), LongWait);

    // One buffer: the Morse text at the character speed, spaced as 10 WPM.
    QCOMPARE(int(played->buffers.size()), 1);
    QVERIFY(preview->isPlaying());
    const std::vector<std::int16_t>& values = played->buffers.front();
    QString withoutSpaces = expected.morse();
    withoutSpaces.remove(' ');
    QCOMPARE(decoded(values, characterWpm), withoutSpaces);
    const int dot = MorseBursts::dotFrames(characterWpm);
    // Each character's units (its elements, its two trailing gaps; seven a word space) at the stretched unit.
    const int spacing = dot * 1000 / thousandths;
    long long frames = 0;
    const CharacterTable& table = standardTable();
    for (const QChar c : expected.morse())
        frames += MorseBursts::characterFrames(table.at(table.LookUpCharacter(c.toLower().toLatin1())).code, 1) * spacing;
    QCOMPARE((long long)values.size() / 2, frames);
    played->device->completeNext();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->isPlaying(), LongWait);
}

void ResultsAnnouncerTest::offSaysNothing()
{
    // The settings' defaults: shown for a screen reader, neither spoken nor sent.
    const auto announcer = makeAnnouncer();
    QSignalSpy shown(announcer.get(), &ResultsAnnouncer::NoticeShown);
    const ResultSummary expected = poorCheck();
    announcer->announce(expected);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].toString(), expected.spoken());
    QTest::qWait(100);
    QVERIFY(logged(log).isEmpty());
    QVERIFY(played->buffers.empty());
    QVERIFY(!announcer->speech());  // the library not even loaded
}

void ResultsAnnouncerTest::missingLibraryTold()
{
    settings->setSpeakResults(true);
    const auto announcer = makeAnnouncer(dir.filePath("libspeechd-missing.so.2"));
    QSignalSpy shown(announcer.get(), &ResultsAnnouncer::NoticeShown);
    const ResultSummary expected = poorCheck();
    announcer->announce(expected);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].toString(), expected.spoken());
    QVERIFY(announcer->speech());
    QCOMPARE(announcer->speech()->state(), SpeechOutput::State::NoLibrary);
    const QString status = announcer->speechStatus();
    QVERIFY2(status.contains("not installed"), qPrintable(status));
}

void ResultsAnnouncerTest::morseNeverOverAnotherSound_data()
{
    QTest::addColumn<bool>("sessionRuns");
    QTest::addColumn<bool>("characterSounds");
    QTest::newRow("a session runs") << true << false;
    QTest::newRow("a character still sounds") << false << true;
}

void ResultsAnnouncerTest::morseNeverOverAnotherSound()
{
    QFETCH(bool, sessionRuns);
    QFETCH(bool, characterSounds);
    settings->setSpeakResults(true);
    settings->setSendResultsInMorse(true);
    if (sessionRuns)
        lesson.table = nullptr;
    const auto announcer = makeAnnouncer();
    QSignalSpy shown(announcer.get(), &ResultsAnnouncer::NoticeShown);
    if (characterSounds)
        QVERIFY(preview->Play(standardTable().at(1), 25, 750));
    const std::size_t before = played->buffers.size();
    const ResultSummary expected = poorCheck();
    announcer->announce(expected);
    // Still shown and spoken: only the Morse waits for nothing.
    QCOMPARE(shown.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("say 2 " + expected.spoken()), LongWait);
    QCOMPARE(played->buffers.size(), before);
    // What sounded is not cut off.
    QCOMPARE(preview->isPlaying(), characterSounds);
}

void ResultsAnnouncerTest::sessionStartStopsOnlyAResult()
{
    settings->setSpeakResults(true);
    settings->setSendResultsInMorse(true);
    const auto announcer = makeAnnouncer();
    QSignalSpy hidden(announcer.get(), &ResultsAnnouncer::NoticeHidden);
    const ResultSummary result = poorCheck();
    announcer->announce(result);
    QVERIFY(preview->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("say 2 " + result.spoken()), LongWait);
    // A session's end changes nothing.
    announcer->sessionRunningChanged(false);
    QVERIFY(hidden.isEmpty());
    QVERIFY(preview->isPlaying());

    // The next session hides the notice, stops the voice and the result in Morse.
    announcer->sessionRunningChanged(true);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!preview->isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(logged(log).last(), QString("cancel"), LongWait);

    // A result that has played to its end is over: a character heard after
    // it is the learner's, and a session's start leaves it be.
    announcer->announce(poorCheck());
    QVERIFY(preview->isPlaying());
    played->device->completeNext();
    QTRY_VERIFY_WITH_TIMEOUT(!preview->isPlaying(), LongWait);
    QVERIFY(preview->Play(standardTable().at(1), 25, 750));
    announcer->sessionRunningChanged(true);
    QVERIFY(preview->isPlaying());
    QCOMPARE(hidden.count(), 2);
}

QTEST_MAIN(ResultsAnnouncerTest)
#include "tst_resultsannouncer.moc"
