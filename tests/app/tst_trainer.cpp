// The trainer without a window: its features wired to its session (a
// session that ends is kept by the journal, a new one withdraws the last
// result), the controls' values stored at a close and read back at the next
// start, and nothing of a text source started while no window shows it.
#include "app/Trainer.h"
#include "common/MainWindowTestSupport.h"
#include "progress/ResultsAnnouncer.h"
#include "progress/SessionJournal.h"
#include "session/LessonSession.h"
#include "soundoutput/SoundOutputState.h"
#include "sources/SharedLessonPlayer.h"
#include "sources/TextSources.h"
#include "store/TrainerSettings.h"

#include "store/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace MainWindowTest;

class TrainerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        wipeConfig();
        boxes() = {};
        store("Pause", 0);
    }

    void endedSessionIsKeptAndANewOneWithdrawsTheResult();
    void storedControlsAreReadBackAtTheNextStart();
    void textSourcesStartNothingWithoutAWindow();
    void aStoreThatIsNoFileIsSaidAtTheStart();
};

void TrainerTest::endedSessionIsKeptAndANewOneWithdrawsTheResult()
{
    Trainer trainer(services());
    // The lesson as a window makes it at its first showing.
    trainer.session().LoadCharacterTable(false);
    trainer.session().BuildCharacterList(2, trainer.session().characterTable().count() - 1);
    trainer.soundOutput().openAtStart();
    QSignalSpy hidden(&trainer.resultsAnnouncer(), &ResultsAnnouncer::NoticeHidden);
    QVERIFY(trainer.startRandomGroups());
    QVERIFY(hidden.count() >= 1);
    QTRY_VERIFY_WITH_TIMEOUT(trainer.session().sentCount() >= 6, 20000);
    trainer.stop();
    QTRY_VERIFY_WITH_TIMEOUT(trainer.isIdle(), 20000);
    const std::optional<SessionRecord>& kept = trainer.journal().lastSession();
    QVERIFY(kept);
    QCOMPARE(kept->mode, SessionRecord::Mode::RandomGroups);
    QCOMPARE(kept->sentText, trainer.session().sentText());
    QCOMPARE(trainer.journal().endedSessions(), 1);
    QVERIFY(trainer.journal().lastSessionId() >= 0);
    trainer.shutDown();
}

void TrainerTest::storedControlsAreReadBackAtTheNextStart()
{
    using Control = LessonSettings::Control;
    // Every control away from its default, each to a value of its own.
    const std::vector<std::pair<Control, int>> changes{
        {Control::CharacterSpeed, 5}, {Control::EffectiveSpeed, 3}, {Control::DisplayDelay, 7},
        {Control::Pitch, 911},        {Control::CharacterCount, 9}, {Control::Noise, 3},
        {Control::Signal, 4},         {Control::Fading, 1},         {Control::FadingSpeed, 1},
        {Control::FadingType, 1},     {Control::Chirp, 1},          {Control::StraightKey, 1},
        {Control::InterferingStations, 1}, {Control::SpeedDither, 1}, {Control::PitchDither, 1},
        {Control::VariableWeighting, 1},   {Control::SingleWordOnly, 1}};
    {
        Trainer trainer(services());
        for (const auto& [control, value] : changes)
            trainer.controlChanged(control, value);
        trainer.storeControls();
        QVERIFY(trainer.settings().flush());
    }
    Trainer again(services());
    const LessonSettings::Values read = again.lessonSettings().values();
    QCOMPARE(read.speedItem, 5);
    QCOMPARE(read.delayItem, 3);
    QCOMPARE(read.displayDelayItem, 7);
    QCOMPARE(read.pitch, 911);
    QCOMPARE(read.characterCount, 9);
    QCOMPARE(read.noiseItem, 3);
    QCOMPARE(read.signalItem, 4);
    QVERIFY(read.qsb && read.chirp && read.straightKey && read.qrm && read.speedStep && read.pitchDither &&
            read.weighting && read.singleWordOnly);
    QCOMPARE(read.qsbModeItem, 1);
    QCOMPARE(read.qsbTypeItem, 1);
    // The display delay is kept under both of its keys.
    QCOMPARE(stored("Display"), 7);
    QCOMPARE(stored("Display Delay"), 7);
}

void TrainerTest::textSourcesStartNothingWithoutAWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString text = dir.filePath("calls.txt");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("cq de test k\n");
    file.close();

    Trainer trainer(services());
    trainer.textSources().setSourceFolder(QStringLiteral(DORVANE_SOURCE_DIR "/data"));
    trainer.soundOutput().openAtStart();
    QVERIFY(!trainer.textSources().PlayNamedFile(text).isEmpty());
    trainer.textSources().playChoice(TextSources::List::Words);
    trainer.textSources().DropItem(text);
    trainer.textSources().DropFinished();
    QCoreApplication::processEvents();
    QVERIFY(!trainer.lessonPlayer().playsLesson());
    QVERIFY(trainer.isIdle());
    QCOMPARE(trainer.session().sentCount(), 0);
    trainer.shutDown();
}

// A FIFO in the settings' place is neither read nor written: the start says
// so, beside the report of a store set aside.
void TrainerTest::aStoreThatIsNoFileIsSaidAtTheStart()
{
#ifdef Q_OS_UNIX
    const QString path = IniFile::StorePath();
    QFile::remove(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    {
        Trainer trainer(services());
        QCOMPARE(trainer.settingsSetAside(),
                 path + " is not a regular file. The settings start from their defaults and are kept for this run "
                        "only.");
        trainer.shutDown();
    }
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    QFile::remove(path);
#else
    QSKIP("needs FIFOs");
#endif
}

QTEST_MAIN(TrainerTest)
#include "tst_trainer.moc"
