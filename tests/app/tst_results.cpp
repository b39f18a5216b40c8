// The end of a check and of a drill told without the screen, from the main
// window: a check in Check Copy and a finished drill reach the results
// announcer (tests/progress/tst_resultsannouncer.cpp tests it on its own),
// whose result shows in the window's notice, is spoken through a stand-in for
// speech-dispatcher and sent in Morse on the preview's device at the lesson's
// speed; the setup dialog says whether speech works.
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/MorseBursts.h"
#include "common/Waits.h"
#include "alphabet/CharacterTable.h"
#include "platform/SpeechOutput.h"
#include "progress/ResultSummary.h"
#include "progress/ResultsAnnouncer.h"
#include "checking/window/TCheckCopyForm.h"
#include "practice/window/TRecognitionForm.h"
#include "session/CharacterPreview.h"
#include "settings/window/TConfigureForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace MainWindowTest;

namespace {

QStringList logged(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        recordMessageBoxes();
        QVERIFY(dir.isValid());
    }
    void init()
    {
        wipeConfig();
        boxes() = {};
        store("Pause", 0);
        log = dir.filePath(QString("calls-%1.log").arg(++run));
        qputenv("FAKE_SPEECHD_LOG", log.toLocal8Bit());
        played = std::make_shared<Played>();
        services().speechLibrary = FAKE_SPEECHD_LIBRARY;
        services().characterDevice = [p = played] { return std::make_unique<CapturingDevice>(p); };
    }
    void cleanup()
    {
        services().speechLibrary.clear();
        services().characterDevice = {};
        services().recognition = {};
    }

    void checkedCopySpokenSentAndShown();
    void drillResultSpoken();
    void speechStatusShownInSetup();

private:
    // Ends a short session and checks a copy of the first word only.
    ResultSummary endAndCheck(Window& w);

    QTemporaryDir dir;
    QString log;
    int run = 0;
    std::shared_ptr<Played> played;
};

ResultSummary ResultsTest::endAndCheck(Window& w)
{
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 12, LongWait); }();
    w->StopButtonClick();
    [&] { QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait); }();
    w->openCheckCopy();
    TCheckCopyForm* form = w->checkCopyForm();
    const QString sent = form->session().sentText;
    form->CopyEdit->setPlainText(sent.section(' ', 0, 0, QString::SectionSkipEmpty));
    form->CheckButtonClick();
    return ResultSummary::fromCheck(form->score(), form->advice(), form->session().randomGroups,
                                    form->session().newest);
}

void ResultsTest::checkedCopySpokenSentAndShown()
{
    store("Speak Results", 1);
    store("Send Results in Morse", 1);
    Window w;
    const ResultSummary expected = endAndCheck(w);
    QVERIFY(expected.accuracyPercent() < 90);
    QVERIFY(!expected.missedMost().isEmpty());
    // Shown in the notice, and its text is what a screen reader is given.
    QVERIFY(w->ResultsNotice->isVisible());
    QCOMPARE(w->ResultsNotice->text(), expected.spoken());
    QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("say 2 " + expected.spoken()), LongWait);

    // One buffer: the Morse text at the window's character speed (25), spaced as 10 WPM.
    QCOMPARE(int(played->buffers.size()), 1);
    QVERIFY(w.trainer->characterPreview().isPlaying());
    const std::vector<std::int16_t>& values = played->buffers.front();
    const int dot = MorseBursts::dotFrames(w.trainer->lessonSettings().characterWpm());
    // Each character's units (its elements, its two trailing gaps; seven a word space) at the stretched unit.
    const int spacing = dot * 1000 / (10 * 1000 / w.trainer->lessonSettings().characterWpm());
    long long frames = 0;
    CharacterTable table;
    table.load(false, std::vector<MorseEntry>{});
    for (const QChar c : expected.morse())
        frames += MorseBursts::characterFrames(table.at(table.LookUpCharacter(c.toLower().toLatin1())).code, 1) * spacing;
    QCOMPARE((long long)values.size() / 2, frames);
    played->device->completeNext();
    QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->characterPreview().isPlaying(), LongWait);

    // The next session hides the notice and stops the voice.
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    QVERIFY(!w->ResultsNotice->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(logged(log).last(), QString("cancel"), LongWait);
    w->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    QVERIFY(boxes().texts.isEmpty());
}

void ResultsTest::drillResultSpoken()
{
    store("Speak Results", 1);
    store("Letters", 2);
    std::int64_t clock = 1000000;
    const TRecognitionForm::Services drill = drillOnClock(clock);
    services().recognition = drill;
    Window w;
    w->openInstantRecognition();
    TRecognitionForm* form = w->recognitionForm();
    QTest::keyClick(form, Qt::Key_Space);
    std::vector<std::int16_t> period(2 * 256, 0);
    // Every item answered right as soon as its sound has been made.
    for (int answers = 0; !form->drill()->finished(); ++answers) {
        QVERIFY(answers < 100);
        QTRY_VERIFY_WITH_TIMEOUT(form->voice().playing(), LongWait);
        while (form->voice().playing()) {
            form->voice().addInto(period.data(), 256, clock);
            clock += 5805;
        }
        QTest::keyClick(form, form->drill()->current().at(0).toLatin1());
    }
    const ResultSummary expected = ResultSummary::fromDrill(form->drill()->results(), 1000);
    QCOMPARE(expected.spoken(), QString("Drill accuracy 100 percent. Advice: every character was recognised at once."));
    QCOMPARE(w->ResultsNotice->text(), expected.spoken());
    QTRY_VERIFY_WITH_TIMEOUT(logged(log).contains("say 2 " + expected.spoken()), LongWait);
    QVERIFY(played->buffers.empty());  // Morse is off
    form->close();
}

void ResultsTest::speechStatusShownInSetup()
{
    // The dialog says at its showing whether results can be spoken.
    services().speechLibrary = dir.filePath("libspeechd-missing.so.2");
    store("Speak Results", 1);
    Window w;
    QVERIFY(!w.trainer->resultsAnnouncer().speech());  // nothing loaded until asked
    TConfigureForm* dialog = w->configureForm();
    QString shown;
    QTimer::singleShot(0, dialog, [dialog, &shown] {
        shown = dialog->SpeechStatusLabel->text();
        QVERIFY(dialog->SpeakResultsCheckBox->isChecked());
        dialog->OkayButton->click();
    });
    w->SetupButtonClick();
    QVERIFY2(shown.contains("not installed"), qPrintable(shown));
    QCOMPARE(dialog->SpeechStatusLabel->accessibleName(), shown);
    QCOMPARE(w.trainer->resultsAnnouncer().speech()->state(), SpeechOutput::State::NoLibrary);
    QVERIFY(boxes().texts.isEmpty());
}

QTEST_MAIN(ResultsTest)
#include "tst_results.moc"
