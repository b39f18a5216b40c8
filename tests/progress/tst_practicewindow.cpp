// The window's teaching aids: weak characters drawn more and their weights
// in Progress.
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/Waits.h"
#include "history/SessionHistory.h"
#include "progress/TProgressForm.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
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

QTEST_MAIN(PracticeWindowTest)
#include "tst_practicewindow.moc"
