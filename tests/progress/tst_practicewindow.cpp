// The window's teaching aids: weak characters drawn more and their weights
// in Progress.
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/TrainerProcess.h"
#include "common/Waits.h"
#include "history/SessionHistory.h"
#include "checking/LessonAdvice.h"
#include "progress/SessionJournal.h"
#include "progress/window/TProgressForm.h"
#include "practice/window/TRecognitionForm.h"
#include "checking/CopyScore.h"
#include "session/SharedLesson.h"
#include "settings/window/TConfigureForm.h"
#include "signal/RandomNumber.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QPushButton>
#include <QSpinBox>
#include <QLineSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QBarSet>
#include <QChartView>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace MainWindowTest;

Q_DECLARE_METATYPE(LessonAdvice)

namespace {

// A drill of k and m on its own window, on the test's clock.
TRecognitionForm::Lesson twoCharacterLesson()
{
    TRecognitionForm::Lesson lesson;
    lesson.characters = {{"k", "-.-"}, {"m", "--"}};
    lesson.alphabet = lesson.characters;
    return lesson;
}

// Plays the voice's item out, one 256-frame period every 5.805 ms of the clock.
struct VoiceFeeder {
    DrillVoice& voice;
    std::int64_t& clock;
    std::int64_t made = 0;
    std::vector<std::int16_t> period = std::vector<std::int16_t>(2 * 256, 0);

    void feed()
    {
        voice.addInto(period.data(), 256, clock);
        made += 256;
        clock += 5805;
    }
    void untilQuiet()
    {
        while (voice.playing())
            feed();
    }
    // Until `frames` after the item's end, the key coming as the last period
    // is made: its first frame is the one heard at the key.
    std::int64_t keyAfter(std::int64_t frames)
    {
        while (made < voice.soundEndFrame() + frames)
            feed();
        clock -= 5805;
        return made - 256;
    }
};

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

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
    void drillTimesFromTheVoicesFrames();
    void wordDrillTimedToTheFirstKey();
    void callSignsAndTheLimitInTheDrillWindow();
    void drillOutlivesATableReload();
    void drillWindowOffersEachKind_data();
    void drillWindowOffersEachKind();
    void drillWaitsForItsStartAndPlaysAgain();
    void unfinishedDrillIsKept_data();
    void unfinishedDrillIsKept();
    void drillWindowByKeyboard();
    void adviceWeighsTheDrill_data();
    void adviceWeighsTheDrill();
};

void PracticeWindowTest::weakCharactersDrawnMoreWhenTicked()
{
    keepHistoryMissingK();
    {
        // Off: the session never sees weights, whatever the history says.
        Window w;
        w->StartButtonClick();
        QVERIFY(w.trainer->session().characterWeights().isEmpty());
        QVERIFY(!w.trainer->session().parameters().weakFirst);
        w->StopButtonClick();
        QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), LongWait);
    }
    store("Weak Characters First", 1);
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    const CharacterWeights& weights = w.trainer->session().characterWeights();
    QVERIFY(w.trainer->session().parameters().weakFirst);
    QCOMPARE(weights.count(), 4);
    // k weighs 5.5 times m and r; r follows k a third of the time, and the
    // newest is raised until it keeps its usual quarter of what is sent.
    QVERIFY(qAbs(weights.sentShare(1) - 0.47) < 0.001);
    QVERIFY(qAbs(weights.sentShare(4) - 0.25) < 0.001);
    QCOMPARE(weights.pairFirst(), 1);
    QCOMPARE(weights.pairSecond(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 400, LongWait);
    w->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    const QString sent = w.trainer->journal().history()->session(w.trainer->journal().lastSessionId()).sentText;
    // The table gives k 47 % against the usual 25 %; where the session stops varies, so the
    // share of a few hundred characters is only held well clear of the usual one.
    const double k = double(sent.count('k')) / double(sent.size() - sent.count(' '));
    QVERIFY2(k > 0.37, qPrintable(QString::number(k)));

    // Progress shows the lesson's weights, the confused pair named.
    w->openProgress();
    TProgressForm* progress = w->progressForm();
    QCOMPARE(progress->WeightTable->rowCount(), 4);
    QCOMPARE(progress->WeightTable->item(0, 0)->text(), QString("k"));
    QCOMPARE(progress->WeightTable->item(0, 1)->text(), QString("47.0 %"));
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
    QString saveAs = dir.filePath("class");
    MainWindowTest::services().saveLessonFile = [&saveAs](QWidget*, const QString&) { return saveAs; };
    Window w(Window::Clock::Real);  // the session on the played audio, as a render is
    MainWindowTest::services().saveLessonFile = {};
    w->saveLesson();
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
    QCOMPARE(w.trainer->textSources().PlayLessonFile(path), QString());
    QVERIFY(w.trainer->lessonPlayer().playsLesson());
    QCOMPARE(w.trainer->session().characterList().count(), 6);
    QCOMPARE(w.trainer->session().parameters().pitch, 700);
    QVERIFY(w.trainer->textSources().PlayLessonFile(path).contains("already running"));
    w->PitchSpinner->setValue(950);  // a control changed meanwhile changes nothing
    QCOMPARE(w.trainer->session().parameters().pitch, 700);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    QCOMPARE(w.trainer->journal().history()->session(w.trainer->journal().lastSessionId()).sentText.trimmed(), renderedText);
    // Then the window's own lesson and controls again.
    QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->lessonPlayer().playsLesson(), LongWait);
    QCOMPARE(w.trainer->session().characterList().count(), 4);
    QCOMPARE(w.trainer->session().parameters().pitch, 950);
    QCOMPARE(stored("Pitch"), 700);  // nothing stored by the lesson

    // A lesson from a newer trainer is refused with the reason.
    QFile newer(dir.filePath("newer.lesson"));
    QVERIFY(newer.open(QIODevice::WriteOnly));
    newer.write(parsed.lesson->toText().replace("format = 1", "format = 2"));
    newer.close();
    QVERIFY(w.trainer->textSources().PlayLessonFile(newer.fileName()).contains("newer trainer"));
    QVERIFY(!w.trainer->lessonPlayer().playsLesson());
    QVERIFY(boxes().texts.isEmpty());

#ifdef Q_OS_UNIX
    // A FIFO in the lesson's place is neither written nor replaced: the box says why.
    const QString fifo = dir.filePath("pipe.lesson");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    saveAs = fifo;
    w->saveLesson();
    QCOMPARE(boxes().texts, QStringList{fifo + " cannot be written: Not a regular file"});
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
#endif
}

void PracticeWindowTest::drillTimesFromTheVoicesFrames()
{
    QFile::remove(SessionHistory::defaultFileName());
    // No sound card: the test is the audio side, handing the voice its periods.
    std::int64_t clock = 7000000;
    const TRecognitionForm::Services drill = drillOnClock(clock);
    MainWindowTest::services().recognition = drill;
    store("Letters", 2);
    Window w;
    MainWindowTest::services().recognition = {};
    w->openInstantRecognition();
    TRecognitionForm* form = w->recognitionForm();
    QVERIFY(form && form->isVisible());
    QSignalSpy results(form, &TRecognitionForm::DrillFinished);
    DrillVoice& voice = form->voice();
    QVERIFY(form->ready());
    QTest::keyClick(form, Qt::Key_Space);
    std::vector<std::int16_t> period(2 * 256, 0);
    std::int64_t made = 0;
    auto feed = [&] {
        voice.addInto(period.data(), 256, clock);
        made += 256;
    };
    bool missedOnce = false;
    int answers = 0;
    while (!form->drill()->finished()) {
        QTRY_VERIFY_WITH_TIMEOUT(voice.playing(), LongWait);
        while (voice.playing()) {
            feed();
            clock += 5805;
        }
        const std::int64_t end = voice.soundEndFrame();
        QVERIFY(end > 0 && end <= made);
        // k answered at once after its sound, m 1.2 s after: slow, so it comes again.
        const QString item = form->drill()->current();
        const std::int64_t wait = item == "k" ? 8820 : 52920;
        while (made < end + wait) {
            feed();
            clock += 5805;
        }
        clock -= 5805;  // the key comes as the last period is made: its first frame
        const std::int64_t press = made - 256;
        const QChar key = item == "k" && !missedOnce ? QChar('m') : item[0];
        missedOnce = missedOnce || item == "k";
        QTest::keyClick(form, key.toLatin1());
        clock += 5805;
        const RecognitionDrill::Answer& answer = form->drill()->answers().last();
        QCOMPARE(answer.milliseconds, RecognitionDrill::milliseconds(end, press));
        QCOMPARE(answer.right, key == item[0]);
        QVERIFY(++answers < 200);
    }
    QVERIFY(answers > TRecognitionForm::DrillLength);  // the missed and the slow came again
    QCOMPARE(results.count(), 1);
    // m is slow; k, missed once, may be named too when it came only a few times.
    const QString summary = results[0][0].toString();
    QVERIFY2(summary.contains(QRegularExpression("Practise (k, )?m(, k)? more")), qPrintable(summary));
    const QList<SessionHistory::Recognition> kept = w.trainer->journal().history()->latestRecognition();
    QCOMPARE(kept.size(), 2);
    for (const SessionHistory::Recognition& r : kept)
        QVERIFY2(r.character == "k" ? r.medianMilliseconds < 250 : r.medianMilliseconds > 1150,
                 qPrintable(QStringLiteral("%1 %2").arg(r.character).arg(r.medianMilliseconds)));
    form->close();
    // Charted in Progress, each character's latest median.
    w->openProgress();
    QCOMPARE(w->progressForm()->RecognitionSet->count(), 2);
    QVERIFY(w->progressForm()->RecognitionChartView->isVisibleTo(w->progressForm()->Pages->widget(1)));  // on Practice
}

void PracticeWindowTest::wordDrillTimedToTheFirstKey()
{
    QFile::remove(SessionHistory::defaultFileName());
    QTemporaryDir source;
    QVERIFY(QDir(source.path()).mkpath("Word Files"));
    QFile list(source.filePath("Word Files/drill words.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Arm\r\nus\r\nmask\r\nramrod\r\nsum\r\nto\r\nmarks\r\nk\r\n");
    list.close();
    storeString("Common Word File", "Word Files\\drill words.txt");
    store("Letters", 6);  // k m r s u a
    std::int64_t clock = 7000000;
    const TRecognitionForm::Services drill = drillOnClock(clock);
    MainWindowTest::services().recognition = drill;
    Window w(source.path());
    MainWindowTest::services().recognition = {};
    w->openInstantRecognition();
    TRecognitionForm* form = w->recognitionForm();
    QVERIFY(form);
    form->SetKind(DrillKind::Words);
    form->StartButton->click();
    QVERIFY2(form->drill(), qPrintable(form->FeedbackLabel->text()));
    QTest::keyClick(form, Qt::Key_Return);
    QSignalSpy results(form, &TRecognitionForm::DrillFinished);
    DrillVoice& voice = form->voice();
    std::vector<std::int16_t> period(2 * 256, 0);
    std::int64_t made = 0;
    auto feedUntil = [&](std::int64_t frame) {
        while (made < frame) {
            voice.addInto(period.data(), 256, clock);
            made += 256;
            clock += 5805;
        }
    };
    const QStringList words{"arm", "us", "mask", "sum", "marks"};
    bool correctedOnce = false;
    bool missedOnce = false;
    int answers = 0;
    while (!form->drill()->finished()) {
        QTRY_VERIFY_WITH_TIMEOUT(voice.playing(), LongWait);
        while (voice.playing())
            feedUntil(made + 256);
        const std::int64_t end = voice.soundEndFrame();
        const QString item = form->drill()->current();
        QVERIFY2(words.contains(item), qPrintable(item));
        // The first key 0.3 s after the sound, as its last period is made;
        // the rest of the word typed a second later does not count.
        feedUntil(end + 13230);
        clock -= 5805;
        const std::int64_t press = made - 256;
        QString typed = item;
        if (!correctedOnce) {
            QTest::keyClick(form, 'k');  // a slip, taken back
            QTest::keyClick(form, Qt::Key_Backspace);
            correctedOnce = true;
        } else if (item == "us" && !missedOnce) {
            typed = "ua";
            missedOnce = true;
        }
        QTest::keyClick(form, typed[0].toLatin1());
        clock += 5805;
        feedUntil(made + 44100);
        for (qsizetype i = 1; i < typed.size(); ++i)
            QTest::keyClick(form, typed[i].toLatin1());
        QCOMPARE(form->drill()->answers().size(), answers);  // nothing answered before Enter
        QTest::keyClick(form, Qt::Key_Return);
        QCOMPARE(form->drill()->answers().size(), ++answers);
        const RecognitionDrill::Answer& answer = form->drill()->answers().last();
        QCOMPARE(answer.milliseconds, RecognitionDrill::milliseconds(end, press));
        QCOMPARE(answer.right, typed == item);
        QVERIFY(answers < 200);
    }
    QCOMPARE(results.count(), 1);
    // Kept as words; the characters' medians, the advice's and the weights', untouched.
    HistoryStore* history = w.trainer->journal().history();
    QVERIFY(history->latestRecognition().isEmpty());
    const QList<SessionHistory::Recognition> kept = history->latestRecognition(DrillKind::Words);
    QVERIFY(!kept.isEmpty());
    for (const SessionHistory::Recognition& r : kept)  // 0.3 s to the period the key came in
        QVERIFY2(r.medianMilliseconds >= 294 && r.medianMilliseconds <= 306, qPrintable(r.character));
    form->close();
    w->openProgress();
    QVERIFY(!w->progressForm()->RecognitionChartView->isVisibleTo(w->progressForm()->Pages->widget(1)));
    QVERIFY2(w->progressForm()->DrillKindsLabel->text().contains(
                 QRegularExpression("short words: \\d+ % right, median time to the first key (29|30)\\d ms")),
             qPrintable(w->progressForm()->DrillKindsLabel->text()));
}

void PracticeWindowTest::callSignsAndTheLimitInTheDrillWindow()
{
    QFile::remove(SessionHistory::defaultFileName());
    const TRecognitionForm::Services drill = drillWithoutSound();
    MainWindowTest::services().recognition = drill;
    store("Letters", 4);  // k m r s: no digit yet
    store("Recognition Limit", 800);
    QTemporaryDir source;
    QVERIFY(QDir(source.path()).mkpath("Word Files"));
    QFile list(source.filePath("Word Files/1000 Common Words.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("the\ncat\n");
    list.close();
    Window w(source.path());
    MainWindowTest::services().recognition = {};
    w->openInstantRecognition();
    TRecognitionForm* form = w->recognitionForm();
    QVERIFY(form);
    QCOMPARE(form->LimitSpin->value(), 800);
    QCOMPARE(form->drill()->limit(), 800);
    // The digit comes from all ten, spelt from the whole table: it sounds.
    form->SetKind(DrillKind::CallSigns);
    form->StartButton->click();
    QVERIFY(form->drill());
    QVERIFY2(QRegularExpression("^[kmrs]{1,2}[0-9][kmrs]{1,3}$").match(form->drill()->current()).hasMatch(),
             qPrintable(form->drill()->current()));
    QVERIFY(!form->voice().playing());  // ready: it waits for the start key
    QTest::keyClick(form, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(form->voice().playing(), LongWait);
    // Typing goes to the drill even with the focus on a control.
    form->LimitSpin->setFocus();
    QTest::keyClick(form->LimitSpin, '7');
    QCOMPARE(form->LimitSpin->value(), 800);
    QCOMPARE(form->PromptLabel->text(), QString("7"));

    // The limit: kept as the setting at once, used by the running drill,
    // and held to its range.
    form->LimitSpin->setValue(1500);
    QCOMPARE(form->drill()->limit(), 1500);
    QCOMPARE(TrainerSettings().recognitionLimit(), 1500);
    form->LimitSpin->setValue(9000);
    QCOMPARE(form->LimitSpin->value(), TrainerSettings::RecognitionLimitMaximum);
    form->LimitSpin->setValue(10);
    QCOMPARE(form->LimitSpin->value(), TrainerSettings::RecognitionLimitMinimum);
    QCOMPARE(TrainerSettings().recognitionLimit(), 200);
    form->LimitSpin->setValue(1200);
    w->openProgress();
    QCOMPARE(w->progressForm()->LimitSeries->at(0).y(), 1200.0);

    // Words of a lesson that makes none: the reason, no drill.
    form->SetKind(DrillKind::Words);
    store("Letters", 2);
    w->openInstantRecognition();
    QVERIFY(!form->drill());
    QVERIFY2(form->FeedbackLabel->text().contains("No word of 2 to 5 letters"), qPrintable(form->FeedbackLabel->text()));
}

void PracticeWindowTest::drillOutlivesATableReload()
{
    // A learner's own character in the lesson: the setup's OK loads the
    // table again, and the drill, still open, plays on from its own copy.
    {
        IniFile ini;
        ini.WriteString("MorseLetter1", "Content", ".-.-");
        ini.WriteString("MorseLetter1", "Display", "ae");
        ini.Flush();
    }
    store("Letters", 41);
    TRecognitionForm::Services drill = drillWithoutSound();
    drill.pauseMilliseconds = 0;
    MainWindowTest::services().recognition = drill;
    Window w;
    MainWindowTest::services().recognition = {};
    w->openInstantRecognition();
    TRecognitionForm* form = w->recognitionForm();
    QVERIFY(form && form->drill());
    TConfigureForm* dialog = w->configureForm();
    bool ran = false;
    QTimer::singleShot(0, dialog, [&] {
        ran = true;
        dialog->OkayButton->click();
    });
    w->SetupButtonClick();
    QVERIFY(ran);
    // Every item of a drill of the lesson still sounds, "ae" among them
    // (one drill in 41 starts with it).
    for (int i = 0; i < 1000; ++i) {
        form->StartButton->click();
        QTest::keyClick(form, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(form->voice().playing(), LongWait);
        if (form->drill()->current() == "ae")
            break;
    }
    QCOMPARE(form->drill()->current(), QString("ae"));
}

void PracticeWindowTest::drillWindowOffersEachKind_data()
{
    QTest::addColumn<DrillKind>("kind");
    QTest::addColumn<QString>("column");  // the results' item column
    QTest::addColumn<QString>("summary");
    QTest::newRow("characters") << DrillKind::Characters << "Character" << "Every character recognised at once.";
    QTest::newRow("words") << DrillKind::Words << "Short word" << "Every word recognised at once.";
    QTest::newRow("call signs") << DrillKind::CallSigns << "Call sign" << "Every call sign recognised at once.";
}

void PracticeWindowTest::drillWindowOffersEachKind()
{
    // The drill window on its own: what it offers, and a drill of each kind
    // answered right at once, a character by its key, a word or call sign
    // typed in full and ended with Enter.
    QFETCH(DrillKind, kind);
    QFETCH(QString, column);
    QFETCH(QString, summary);
    RandomNumber random(21);
    std::int64_t clock = 7000000;
    TRecognitionForm form(random, nullptr, drillOnClock(clock));
    QCOMPARE(form.KindCombo->count(), 3);
    QCOMPARE(form.KindCombo->itemText(0), QString("Characters"));
    QCOMPARE(form.KindCombo->itemText(1), QString("Short words"));
    QCOMPARE(form.KindCombo->itemText(2), QString("Call signs"));
    QCOMPARE(form.KindCombo->toolTip(),
             QString("What the drill plays: the lesson's characters, short words of them (2 to 5 letters, from the "
                     "word list) or call signs made of them"));
    QCOMPARE(form.kind(), DrillKind::Characters);

    TRecognitionForm::Lesson lesson;
    lesson.characters = {{"k", "-.-"}, {"m", "--"}, {"a", ".-"}, {"r", ".-."}, {"5", "....."}};
    lesson.alphabet = lesson.characters;
    lesson.wordLines = [](QString*) { return QStringList{"mark", "am", "arm"}; };
    form.SetKind(kind);
    QCOMPARE(form.kind(), kind);
    form.show();
    QVERIFY(form.StartDrill(lesson));
    QCOMPARE(form.ResultTable->horizontalHeaderItem(0)->text(), column);
    QCOMPARE(form.PromptLabel->text(), QString("Press Space or Enter to start"));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.PromptLabel);
    QTest::keyClick(&form, Qt::Key_Return);
    int answers = 0;
    while (!form.drill()->finished()) {
        // The next item asked for once the pause after an answer is over.
        QTRY_VERIFY_WITH_TIMEOUT(form.PromptLabel->text().startsWith('?') && form.voice().playing(), LongWait);
        const QString item = form.drill()->current();
        for (QChar c : item)
            QTest::keyClick(&form, c.toLatin1());
        if (kind != DrillKind::Characters)
            QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(form.drill()->answers().size(), ++answers);
        QVERIFY(form.drill()->answers().last().right);
    }
    QCOMPARE(answers, TRecognitionForm::DrillLength);
    QVERIFY2(form.summary().endsWith(" " + summary), qPrintable(form.summary()));
}

void PracticeWindowTest::drillWaitsForItsStartAndPlaysAgain()
{
    RandomNumber random(3);
    std::int64_t clock = 7000000;
    TRecognitionForm form(random, nullptr, drillOnClock(clock));
    form.show();
    QVERIFY(form.StartDrill(twoCharacterLesson()));
    DrillVoice& voice = form.voice();
    VoiceFeeder feeder{voice, clock};
    // Ready: nothing sounds and a letter answers nothing until the start key.
    QVERIFY(form.ready());
    QTest::qWait(20);
    QVERIFY(!voice.playing());
    QTest::keyClick(&form, 'k');
    QVERIFY(form.drill()->answers().isEmpty());
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(!form.ready());
    QTRY_VERIFY_WITH_TIMEOUT(voice.playing(), LongWait);
    feeder.untilQuiet();
    const std::int64_t firstEnd = voice.soundEndFrame();

    // Space plays it again; the time runs from the end of that playing, and
    // the answer, right and 1.2 s after it, is slow and heard twice.
    feeder.keyAfter(22050);
    clock += 5805;
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(voice.playing());
    QTest::keyClick(&form, Qt::Key_Space);  // while it sounds: nothing more
    QCOMPARE(form.drill()->currentReplays(), 1);
    feeder.untilQuiet();
    const std::int64_t lastEnd = voice.soundEndFrame();
    QVERIFY(lastEnd > firstEnd + 22050);
    const QString item = form.drill()->current();
    std::int64_t press = feeder.keyAfter(52920);
    QTest::keyClick(&form, item[0].toLatin1());
    clock += 5805;
    RecognitionDrill::Answer answer = form.drill()->answers().last();
    QVERIFY(answer.right);
    QCOMPARE(answer.milliseconds, RecognitionDrill::milliseconds(lastEnd, press));
    QCOMPARE(answer.replays, 1);
    QVERIFY(answer.slow);
    const QString slowFeedback = QStringLiteral("%1: right, %2 ms, slow: over the 1000 ms limit, heard 2 times")
                                     .arg(item)
                                     .arg(answer.milliseconds);
    QCOMPARE(form.FeedbackLabel->text(), slowFeedback);
    QCOMPARE(accessibleName(form.FeedbackLabel), slowFeedback);

    // The rest right at once, up to the end; what the summary says of the slow one.
    while (!form.drill()->finished()) {
        QTRY_VERIFY_WITH_TIMEOUT(voice.playing(), LongWait);
        feeder.untilQuiet();
        press = feeder.keyAfter(4410);
        QTest::keyClick(&form, form.drill()->current()[0].toLatin1());
        clock += 5805;
        answer = form.drill()->answers().last();
        if (!form.drill()->finished())
            QCOMPARE(form.FeedbackLabel->text(),
                     QStringLiteral("%1: right, %2 ms").arg(answer.item).arg(answer.milliseconds));
    }
    QVERIFY2(form.summary().contains(" 1 answer was slower than the 1000 ms limit. 1 answer was given after hearing "
                                     "the item again."),
             qPrintable(form.summary()));
    QCOMPARE(accessibleName(form.FeedbackLabel), form.summary());
    QCOMPARE(form.ResultTable->columnCount(), 4);
    QCOMPARE(form.ResultTable->horizontalHeaderItem(3)->text(), QString("At once"));

    // The next drill's first answer is read as itself, not as that summary.
    form.StartButton->click();
    QTest::keyClick(&form, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(voice.playing(), LongWait);
    QTest::keyClick(&form, form.drill()->current() == "k" ? 'm' : 'k');
    QVERIFY(form.FeedbackLabel->text().contains(", not "));
    QCOMPARE(accessibleName(form.FeedbackLabel), form.FeedbackLabel->text());
}

void PracticeWindowTest::unfinishedDrillIsKept_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Start Again") << "start" << false;
    QTest::newRow("another kind") << "kind" << false;
    QTest::newRow("Esc") << "escape" << true;
    QTest::newRow("Close") << "close" << true;
    QTest::newRow("the trainer closes") << "delete" << true;
}

void PracticeWindowTest::unfinishedDrillIsKept()
{
    // Two answers given, then the drill is interrupted: they are handed on
    // to be kept, once, with the kind they were drilled as, and the window says so.
    QFETCH(QString, how);
    QFETCH(bool, closes);
    RandomNumber random(4);
    std::int64_t clock = 7000000;
    auto owned = std::make_unique<TRecognitionForm>(random, nullptr, drillOnClock(clock));
    TRecognitionForm& form = *owned;
    QSignalSpy kept(&form, &TRecognitionForm::DrillRecorded);
    QSignalSpy finished(&form, &TRecognitionForm::DrillFinished);
    form.show();
    TRecognitionForm::Lesson lesson = twoCharacterLesson();
    lesson.wordLines = [](QString*) { return QStringList{"mk", "km"}; };
    QVERIFY(form.StartDrill(lesson));
    form.StartButton->click();  // nothing answered yet: nothing to keep
    QCOMPARE(kept.count(), 0);
    QTest::keyClick(&form, Qt::Key_Space);
    for (int i = 0; i < 2; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(form.PromptLabel->text().startsWith('?') && form.voice().playing(), LongWait);
        QTest::keyClick(&form, form.drill()->current()[0].toLatin1());
    }
    QVERIFY(form.drill()->unfinished());
    // The third item waits for its answer: Esc is no answer.
    QTRY_VERIFY_WITH_TIMEOUT(form.PromptLabel->text().startsWith('?') && form.voice().playing(), LongWait);
    if (how == "start") {
        form.StartButton->click();
    } else if (how == "kind") {
        form.KindCombo->setCurrentIndex(form.KindCombo->findData(int(DrillKind::Words)));
        emit form.KindCombo->activated(form.KindCombo->currentIndex());
    } else if (how == "escape") {
        QTest::keyClick(&form, Qt::Key_Escape);
    } else if (how == "close") {
        form.CloseButton->click();
    } else {
        owned.reset();
    }
    if (owned)
        QCOMPARE(form.isVisible(), !closes);
    QCOMPARE(kept.count(), 1);
    QCOMPARE(finished.count(), 0);  // not a finished drill: nothing is announced
    const auto drill = kept[0][0].value<HistoryStore::Drill>();
    QCOMPARE(drill.kind, DrillKind::Characters);
    int attempts = 0;
    for (const HistoryStore::Recognition& r : drill.items)
        attempts += r.attempts;
    QCOMPARE(attempts, 2);
    if (!closes) {
        QVERIFY(form.ready());
        QCOMPARE(form.PromptLabel->text(), QString("Press Space or Enter to start"));
        // (This test has no sound output, which the line says too.)
        QVERIFY2(form.FeedbackLabel->text().startsWith("Kept: the 2 answers of the unfinished drill."),
                 qPrintable(form.FeedbackLabel->text()));
    }
    if (!owned)
        return;
    // Not kept twice: the window opened again starts afresh.
    QVERIFY(form.StartDrill(lesson));
    form.close();
    QCOMPARE(kept.count(), 1);
}

void PracticeWindowTest::drillWindowByKeyboard()
{
    // Tab walks every control of the drill window and leaves the results
    // table again, Close among them; typing answers with the focus on any.
    RandomNumber random(5);
    std::int64_t clock = 7000000;
    TRecognitionForm form(random, nullptr, drillOnClock(clock));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.StartDrill(twoCharacterLesson()));
    QList<QWidget*> walked{QApplication::focusWidget()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget();
    }
    const QList<QWidget*> expected{form.PromptLabel, form.ResultTable, form.StartButton, form.CloseButton,
                                   form.KindCombo,   form.LimitSpin,   form.PromptLabel};
    QCOMPARE(walked, expected);
    QCOMPARE(accessibleName(form.KindCombo), QString("Drill"));
    // Space or Enter on the table or a spinner starts; a letter on the Close button answers.
    form.ResultTable->setFocus();
    QTest::keyClick(form.ResultTable, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(form.voice().playing(), LongWait);
    form.CloseButton->setFocus();
    QTest::keyClick(form.CloseButton, form.drill()->current()[0].toLatin1());
    QCOMPARE(form.drill()->answers().size(), 1);
    QVERIFY(form.isVisible());
    // Space on the focused Close button is the button's.
    QTest::keyClick(form.CloseButton, Qt::Key_Space);
    QVERIFY(!form.isVisible());
}

void PracticeWindowTest::adviceWeighsTheDrill_data()
{
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("median");
    QTest::addColumn<LessonAdvice>("advice");
    QTest::newRow("never drilled") << 0 << 0 << 0 << LessonAdvice::AddNextCharacter;
    QTest::newRow("quick and right") << 10 << 9 << 999 << LessonAdvice::AddNextCharacter;
    QTest::newRow("at the limit") << 10 << 10 << 1000 << LessonAdvice::DrillFirst;
    QTest::newRow("quick but wrong") << 10 << 8 << 300 << LessonAdvice::DrillFirst;
}

void PracticeWindowTest::adviceWeighsTheDrill()
{
    QFETCH(int, attempts);
    QFETCH(int, right);
    QFETCH(int, median);
    QFETCH(LessonAdvice, advice);
    const CopyScore passed = CopyScore::score("kmkm kmmk", "kmkm kmmk");
    QCOMPARE(adviseLesson(true, passed, 4, 40, {"s", attempts, right, median, 1000}), advice);
    // A copy below 90 % is repeated, a full lesson complete, whatever the drill says.
    QCOMPARE(adviseLesson(true, CopyScore::score("kmkm kmmk", "k"), 4, 40, {"s", attempts, right, median, 1000}),
             LessonAdvice::Repeat);
    QCOMPARE(adviseLesson(true, passed, 40, 40, {"s", attempts, right, median, 1000}), LessonAdvice::LessonComplete);
}

QTEST_MAIN(PracticeWindowTest)
#include "tst_practicewindow.moc"
