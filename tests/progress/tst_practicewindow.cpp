// The window's teaching aids: weak characters drawn more and their weights
// in Progress.
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/TrainerProcess.h"
#include "common/Waits.h"
#include "history/SessionHistory.h"
#include "progress/TProgressForm.h"
#include "session/SharedLesson.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowTest;

namespace {

// k missed half the time in the last checks, and taken for r most.
void keepHistoryMissingK()
{
    QFile::remove(SessionHistory::defaultFileName());
    SessionHistory history;
    QVERIFY2(history.open(), qPrintable(history.errorString()));
    SessionHistory::Session session;
    session.mode = "Random groups";
    session.lesson = "kmrs";
    const qint64 id = history.addSession(session);
    QVERIFY(history.storeCheck(id, "x", 80.0, {{"k", 90, 45, 45, 0}, {"m", 90, 90, 0, 0}}, {{"k", "r", 30}}));
}

}  // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        wipeConfig();
        boxes() = {};
        store("Pause", 0);
        store("Letters", 4);
    }

    void weakCharactersDrawnMoreWhenTicked();
    void savedLessonPlaysAsItsRender();
};

void PracticeWindowTest::weakCharactersDrawnMoreWhenTicked()
{
    keepHistoryMissingK();
    {
        // Off: the session never sees weights, whatever the history says.
        Window w;
        w->StartButtonClick();
        QVERIFY(w->session().characterWeights().isEmpty());
        QVERIFY(!w->session().parameters().weakFirst);
        w->StopButtonClick();
        QTRY_VERIFY_WITH_TIMEOUT(w->isIdle(), LongWait);
    }
    store("Weak Characters First", 1);
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    const CharacterWeights& weights = w->session().characterWeights();
    QVERIFY(w->session().parameters().weakFirst);
    QCOMPARE(weights.count(), 4);
    QVERIFY(qAbs(weights.share(1) - 0.55) < 0.001);
    QVERIFY(qAbs(weights.share(4) - 0.25) < 0.001);
    QCOMPARE(weights.pairFirst(), 1);
    QCOMPARE(weights.pairSecond(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(w->sentCount() >= 400, LongWait);
    w->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    const QString sent = w->sessionHistory()->session(w->lastSessionId()).sentText;
    const double k = double(sent.count('k')) / double(sent.size() - sent.count(' '));
    QVERIFY2(k > 0.45, qPrintable(QString::number(k)));

    // Progress shows the lesson's weights, the confused pair named.
    w->Progress1Click();
    TProgressForm* progress = w->progressForm();
    QCOMPARE(progress->WeightTable->rowCount(), 4);
    QCOMPARE(progress->WeightTable->item(0, 0)->text(), QString("k"));
    QCOMPARE(progress->WeightTable->item(0, 1)->text(), QString("55.0 %"));
    QCOMPARE(progress->WeightTable->item(0, 2)->text(), QString("25.0 %"));
    QCOMPARE(progress->WeightTable->item(3, 1)->text(), QString("25.0 %"));
    QVERIFY(progress->WeightLabel->text().contains("is on"));
    QVERIFY(progress->WeightLabel->text().contains("k and r"));
    QVERIFY(boxes().texts.isEmpty());
}

void PracticeWindowTest::savedLessonPlaysAsItsRender()
{
    store("Letters", 5);
    store("Speed", 3);
    store("Noise Level", 1);
    store("Pitch", 700);
    store("Session", 1);
    QTemporaryDir dir;
    const QString path = dir.filePath("class.lesson");
    MainWindowTest::services().saveLessonFile = [&dir](QWidget*) { return dir.filePath("class"); };
    Window w(Window::Clock::Real);  // the session on the played audio, as a render is
    MainWindowTest::services().saveLessonFile = {};
    w->SaveLesson1Click();
    const SharedLesson::Parsed parsed = SharedLesson::read(path);  // ".lesson" added to the name
    QVERIFY2(parsed.lesson, qPrintable(parsed.refusal));
    QCOMPARE(parsed.lesson->characters, QStringList({"k", "m", "r", "s", "u"}));
    QCOMPARE(parsed.lesson->parameters.characterWpm, 30);
    QCOMPARE(parsed.lesson->parameters.pitch, 700);
    QCOMPARE(parsed.lesson->parameters.sessionMinutes, 1);
    QCOMPARE(parsed.lesson->source, SharedLesson::Source::RandomGroups);

    // Another machine renders it with a fresh configuration.
    QTemporaryDir fresh;
    QProcessEnvironment env = TrainerProcess::environment(fresh.path(), fresh.path(), QString(), "virtual-fast");
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const TrainerProcess::Result rendered =
        TrainerProcess::run({"--render", dir.filePath("class.wav"), "--lesson", path}, env, dir.path(), LongWait);
    QVERIFY2(rendered.exitCode == 0, qPrintable(rendered.standardError));
    QFile copy(dir.filePath("class.txt"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QString renderedText = QString::fromLatin1(copy.readAll()).trimmed();

    // The window's own controls say otherwise; the lesson plays as written.
    w->PitchSpinner->setValue(900);
    w->CharacterCountSpinEdit->setValue(3);
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QCOMPARE(w->PlayLessonFile(path), QString());
    QVERIFY(w->playsLesson());
    QCOMPARE(w->characterList().count(), 6);
    QCOMPARE(w->session().parameters().pitch, 700);
    QVERIFY(w->PlayLessonFile(path).contains("already running"));
    w->PitchSpinner->setValue(950);  // a control changed meanwhile changes nothing
    QCOMPARE(w->session().parameters().pitch, 700);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    QCOMPARE(w->sessionHistory()->session(w->lastSessionId()).sentText.trimmed(), renderedText);
    // Then the window's own lesson and controls again.
    QTRY_VERIFY_WITH_TIMEOUT(!w->playsLesson(), LongWait);
    QCOMPARE(w->characterList().count(), 4);
    QCOMPARE(w->session().parameters().pitch, 950);
    QCOMPARE(stored("Pitch"), 700);  // nothing stored by the lesson

    // A lesson from a newer trainer is refused with the reason.
    QFile newer(dir.filePath("newer.lesson"));
    QVERIFY(newer.open(QIODevice::WriteOnly));
    newer.write(parsed.lesson->toText().replace("format = 1", "format = 2"));
    newer.close();
    QVERIFY(w->PlayLessonFile(newer.fileName()).contains("newer trainer"));
    QVERIFY(!w->playsLesson());
    QVERIFY(boxes().texts.isEmpty());
}

QTEST_MAIN(PracticeWindowTest)
#include "tst_practicewindow.moc"
