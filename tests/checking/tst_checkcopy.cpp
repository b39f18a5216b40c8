// Checking the copy after a session: the lesson rule, the dialog's marks and
// offer, the session kept in the history, the progress window and the
// lesson's characters beside the count.
#include "alphabet/window/TDefineMorseForm.h"
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/Waits.h"
#include "history/SessionHistory.h"
#include "checking/LessonAdvice.h"
#include "progress/SessionJournal.h"
#include "checking/window/TCheckCopyForm.h"
#include "progress/window/TProgressForm.h"
#include "session/CharacterPreview.h"
#include "widgets/LessonCharactersLabel.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <cmath>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

using namespace MainWindowTest;

Q_DECLARE_METATYPE(LessonAdvice)

namespace {

// A copy of `sent` with `mistakes` characters changed, from the end.
QString copyWithMistakes(const QString& sent, int mistakes)
{
    QString copy = sent.trimmed();
    for (int i = int(copy.size()) - 1; i >= 0 && mistakes > 0; --i)
        if (copy[i] != QLatin1Char(' ')) {
            copy[i] = QLatin1Char('#');
            --mistakes;
        }
    return copy;
}

void runShortSession(Window& w)
{
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 30, LongWait);
    w->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
}

}  // namespace

class CheckCopyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        wipeConfig();
        boxes() = {};
        store("Pause", 0);
    }

    void lessonRule_data();
    void lessonRule();
    void dialogMarksAndOffers();
    void checkKeepsTheWindowAndTakesTheKey();
    void marksFollowThePalette_data();
    void marksFollowThePalette();
    void marksFollowAPaletteChange();
    void countLineWithExtras();
    void oversizedPasteRefused();
    void sessionKeptCheckedAndCharted();
    void clearedCopyAreaKeepsTheWholeSession();
    void textSessionScoredWithoutOffer();
    void oneFigureEverywhere();
    void characterAxisTicks_data();
    void characterAxisTicks();
    void lessonBesideTheCount();
    void guidanceAndCharactersToHear();
    void brokenHistoryReportedOnceAndKept();
    void missingModuleReportedAndCopyStillChecked();
    void exportThatCannotBeWrittenIsReported_data();
    void exportThatCannotBeWrittenIsReported();
};

void CheckCopyTest::lessonRule_data()
{
    QTest::addColumn<bool>("randomGroups");
    QTest::addColumn<int>("mistakes");  // of 20 characters
    QTest::addColumn<int>("count");
    QTest::addColumn<LessonAdvice>("advice");
    QTest::newRow("all right") << true << 0 << 2 << LessonAdvice::AddNextCharacter;
    QTest::newRow("exactly 90 %") << true << 2 << 5 << LessonAdvice::AddNextCharacter;
    QTest::newRow("85 %") << true << 3 << 5 << LessonAdvice::Repeat;
    QTest::newRow("90 % with every character") << true << 2 << 40 << LessonAdvice::LessonComplete;
    QTest::newRow("word list, all right") << false << 0 << 40 << LessonAdvice::NoLesson;
    QTest::newRow("word list, poor") << false << 10 << 40 << LessonAdvice::NoLesson;
}

void CheckCopyTest::lessonRule()
{
    QFETCH(bool, randomGroups);
    QFETCH(int, mistakes);
    QFETCH(int, count);
    QFETCH(LessonAdvice, advice);
    const QString sent20 = "kmrsu aptlo wijef km";  // 20 characters with the spaces
    const CopyScore score = CopyScore::score(sent20, copyWithMistakes(sent20, mistakes));
    QCOMPARE(adviseLesson(randomGroups, score, count, 40), advice);

    TCheckCopyForm form;
    form.SetSession({sent20, randomGroups, count, 40});
    form.CopyEdit->setPlainText(copyWithMistakes(sent20, mistakes));
    form.CheckButtonClick();
    QCOMPARE(form.advice(), advice);
    QCOMPARE(form.AddCharacterButton->isVisibleTo(&form), advice == LessonAdvice::AddNextCharacter);
    QCOMPARE(form.AdviceLabel->text().contains("repeat"), advice == LessonAdvice::Repeat);
}

void CheckCopyTest::dialogMarksAndOffers()
{
    TCheckCopyForm form;
    form.SetSession({"kmk mmk ", true, 2, 40});
    form.CopyEdit->setPlainText("kmr mk");  // one wrong, one missed
    form.CheckButtonClick();
    QVERIFY(form.AccuracyLabel->text().startsWith("Accuracy: 71.4 %"));
    const QString html = TCheckCopyForm::markedHtml(form.score());
    QVERIFY(html.contains("text-decoration:underline;\">k</span><sub"));   // wrong k, with what was written
    QVERIFY(html.contains("text-decoration:line-through;\">m</span>"));   // missed m
    QVERIFY(form.MistakesLabel->text().contains("Missed most: m"));
    QVERIFY(form.MistakesLabel->text().contains("k written as r"));
    QCOMPARE(form.advice(), LessonAdvice::Repeat);
    QCOMPARE(form.MarkedText->accessibleDescription(),
             QString("character 3: k written as r; character 5: m missed"));

    // A copy far longer than the session is refused, not scored.
    form.CopyEdit->setPlainText(QString("km ").repeated(100));
    form.CheckButtonClick();
    QVERIFY(form.AccuracyLabel->text().contains("far more than the 7 sent"));
    form.CopyEdit->setPlainText("kmr mk");
    form.CheckButtonClick();

    // Reopening the same session keeps the typed copy; another clears it.
    form.SetSession({"kmk mmk ", true, 2, 40});
    QCOMPARE(form.CopyEdit->toPlainText(), QString("kmr mk"));
    form.SetSession({"mmm ", true, 2, 40});
    QVERIFY(form.CopyEdit->toPlainText().isEmpty());
    QVERIFY(form.AccuracyLabel->text().isEmpty());
    // So does a later session that happened to send the same text.
    form.CopyEdit->setPlainText("mmm");
    form.SetSession({"mmm ", true, 2, 40, 1});
    QVERIFY(form.CopyEdit->toPlainText().isEmpty());
}

void CheckCopyTest::checkKeepsTheWindowAndTakesTheKey()
{
    TCheckCopyForm form;
    form.SetSession({"kmrsu aptlo wijef km kmrsu aptlo wijef km ", false, 40, 40});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    form.CopyEdit->setFocus();
    const int width = form.width();
    // Typed, then Ctrl+Enter at once: the first press checks.
    QTest::keyClicks(form.CopyEdit, "kmrsu aptlo wijef km kmrsu aptlo");
    QTest::keyClick(form.CopyEdit, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(form.AccuracyLabel->text().startsWith("Accuracy:"));
    QCOMPARE(form.CopyEdit->toPlainText(), QString("kmrsu aptlo wijef km kmrsu aptlo"));  // no line added
    QVERIFY(form.CountsLabel->text().contains("word spaces between words included"));
    // A word session below 90 % is told what to do.
    QVERIFY(form.AdviceLabel->text().contains("speed"));
    // The results wrap inside the window instead of widening it.
    QCoreApplication::processEvents();
    QCOMPARE(form.width(), width);
    QVERIFY(form.minimumSizeHint().width() <= width);
}

void CheckCopyTest::marksFollowThePalette_data()
{
    QTest::addColumn<QPalette>("palette");
    auto baseAndText = [](QColor base, QColor text) {
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        return palette;
    };
    QTest::newRow("light") << baseAndText(Qt::white, Qt::black);
    QTest::newRow("dark") << baseAndText(QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee));
    // A dark desktop theme's palette, every role of it dark.
    QPalette theme = baseAndText(QColor(35, 35, 35), Qt::white);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase, QPalette::Midlight})
        theme.setColor(role, QColor(53, 53, 53));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText})
        theme.setColor(role, Qt::white);
    theme.setColor(QPalette::Mid, QColor(45, 45, 45));
    QTest::newRow("dark theme") << theme;
    QTest::newRow("dark, dim text") << baseAndText(QColor(0x35, 0x35, 0x35), QColor(0xb0, 0xb0, 0xb0));
    QTest::newRow("light, grey text") << baseAndText(QColor(0xf4, 0xf4, 0xf4), QColor(0x40, 0x40, 0x40));
}

// Each mark's box stays on the side of the window's own background, and every
// mark's text reads on what is under it as well as body text must (4.5 to 1,
// by relative luminance): a missed character is as legible as the rest.
void CheckCopyTest::marksFollowThePalette()
{
    QFETCH(QPalette, palette);
    const QColor base = palette.color(QPalette::Base);
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a) + 0.05;
        const double lb = luminance(b) + 0.05;
        return std::max(la, lb) / std::min(la, lb);
    };
    // An extra q, a wrong k (with the r written) and a missed m.
    const QString html = TCheckCopyForm::markedHtml(CopyScore::score("kmk mmk", "qkmr mk"), palette);
    const QRegularExpression colours("color:(#[0-9a-f]{6});( background-color:(#[0-9a-f]{6}))?");
    int boxes = 0;
    int marks = 0;
    for (auto match = colours.globalMatch(html); match.hasNext(); ++marks) {
        const QRegularExpressionMatch mark = match.next();
        const QColor foreground(mark.captured(1));
        const bool boxed = !mark.captured(3).isEmpty();
        const QColor background = boxed ? QColor(mark.captured(3)) : base;
        if (boxed) {
            ++boxes;
            QCOMPARE(background.lightness() < 128, base.lightness() < 128);
            QVERIFY2(std::abs(foreground.lightness() - background.lightness()) >= 60, qPrintable(mark.captured(0)));
        }
        QVERIFY2(contrast(foreground, background) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(mark.captured(0)).arg(contrast(foreground, background))));
    }
    QCOMPARE(boxes, 2);  // the wrong k and the missed m
    QCOMPARE(marks, 4);  // and the r written for k, and the extra q
}

// The window follows a palette that changes while it is open (a desktop
// switching to its dark theme): the marks and the legend's samples take it.
void CheckCopyTest::marksFollowAPaletteChange()
{
    TCheckCopyForm form;
    form.SetSession({"kmk mmk ", true, 2, 40});
    form.CopyEdit->setPlainText("kmr mk");
    form.CheckButtonClick();
    const QString lightHtml = form.MarkedText->toHtml();
    const QString lightLegend = form.LegendLabel->text();
    QPalette dark = form.palette();
    dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    form.setPalette(dark);
    QTRY_VERIFY(form.MarkedText->toHtml() != lightHtml);
    // The missed m now white on its shaded box, as markedHtml gives it for this palette.
    const QRegularExpression missed("color:(#[0-9a-f]{6}); background-color:(#[0-9a-f]{6}); text-decoration:line-through");
    const QRegularExpressionMatch now = missed.match(TCheckCopyForm::markedHtml(form.score(), form.MarkedText->palette()));
    QVERIFY(now.hasMatch());
    QCOMPARE(now.captured(1), QString("#ffffff"));
    QVERIFY(form.MarkedText->toHtml().contains(now.captured(2)));
    QVERIFY(form.LegendLabel->text() != lightLegend);
    QVERIFY(form.LegendLabel->text().contains("struck through"));
}

// Extra characters lower the accuracy but leave the sent characters that
// were copied right counted as right.
void CheckCopyTest::countLineWithExtras()
{
    TCheckCopyForm form;
    form.SetSession({"kmk mmk ", true, 2, 40});
    form.CopyEdit->setPlainText("kmkxxxx mmkyyyyyy");  // 7 right, 10 extra
    form.CheckButtonClick();
    QCOMPARE(form.AccuracyLabel->text(), QString("Accuracy: 0.0 %"));
    QVERIFY2(form.CountsLabel->text().startsWith("7 of 7 characters right"), qPrintable(form.CountsLabel->text()));
    QVERIFY(form.CountsLabel->text().contains("0 wrong, 0 missed, 10 extra"));
    form.CopyEdit->setPlainText("kxk mmkqqq");  // 1 wrong, 3 extra
    form.CheckButtonClick();
    QVERIFY2(form.CountsLabel->text().startsWith("6 of 7 characters right"), qPrintable(form.CountsLabel->text()));
    QVERIFY(form.CountsLabel->text().contains("1 wrong, 0 missed, 3 extra"));
}

// A paste that would make the copy far longer than the session is refused
// before the field takes it; one that fits goes in where the cursor is.
void CheckCopyTest::oversizedPasteRefused()
{
    TCheckCopyForm form;
    form.SetSession({"kmk mmk ", true, 2, 40});
    form.CopyEdit->setPlainText("kmk");
    form.CopyEdit->moveCursor(QTextCursor::End);
    const QString tooMany[] = {QString("km ").repeated(80), QString(" ").repeated(1000) + "k"};
    for (const QString& pasted : tooMany) {
        QGuiApplication::clipboard()->setText(pasted);
        form.CopyEdit->paste();
        QCOMPARE(form.CopyEdit->toPlainText(), QString("kmk"));
        QVERIFY2(form.AccuracyLabel->text().startsWith("Not pasted. Your copy has "), qPrintable(form.AccuracyLabel->text()));
    }
    QGuiApplication::clipboard()->setText(" mmk");
    form.CopyEdit->paste();
    QCOMPARE(form.CopyEdit->toPlainText(), QString("kmk mmk"));
    // Pasting over a selection measures what the copy becomes.
    form.CopyEdit->selectAll();
    QGuiApplication::clipboard()->setText(QString("k").repeated(200));
    form.CopyEdit->paste();
    QCOMPARE(form.CopyEdit->toPlainText(), QString("k").repeated(200));
}

// Clearing the copy area during a session loses nothing of what the history
// keeps and Check Copy scores: both take the text as sent.
void CheckCopyTest::clearedCopyAreaKeepsTheWholeSession()
{
    auto log = std::make_shared<DeviceLog>();
    MainWindowTest::services().waveDevice = [log] {
        return std::unique_ptr<WaveOut::Device>(new CheckingDevice(WaveOut::createDevice(), log));
    };
    Window w;
    MainWindowTest::services().waveDevice = {};
    w->CharacterCountSpinEdit->setValue(5);
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 15, LongWait);
    w->Clear1Click();
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 30, LongWait);
    w->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);

    QString sent;
    for (const QByteArray& text : log->texts)
        sent += QString::fromLatin1(text);
    const SessionHistory::Session kept = w.trainer->journal().history()->session(w.trainer->journal().lastSessionId());
    QCOMPARE(kept.sentText, sent);
    QVERIFY2(w->CopyText().size() < sent.size(), qPrintable(w->CopyText()));
    QVERIFY(sent.endsWith(w->CopyText()));
    w->openCheckCopy();
    w->checkCopyForm()->CopyEdit->setPlainText(sent);
    w->checkCopyForm()->CheckButtonClick();
    QCOMPARE(w->checkCopyForm()->score().errors(), 0);
}

void CheckCopyTest::sessionKeptCheckedAndCharted()
{
    // The progress window's save dialog names the export file.
    QTemporaryDir dir;
    const QString csv = dir.filePath("history.csv");
    MainWindowTest::services().progress.saveFile = [csv](QWidget*) { return csv; };
    Window w;
    MainWindowTest::services().progress = {};
    QVERIFY(!w->checkCopyAction->isEnabled());
    w->CharacterCountSpinEdit->setValue(5);
    runShortSession(w);
    QVERIFY(w->checkCopyAction->isEnabled());
    QVERIFY(QFile::exists(SessionHistory::defaultFileName()));
    const QString sent = w->CopyText();

    SessionHistory::Session kept = w.trainer->journal().history()->session(w.trainer->journal().lastSessionId());
    QCOMPARE(kept.mode, QString("Random groups"));
    QCOMPARE(kept.characterCount, 5);
    QCOMPARE(kept.lesson, QString("kmrsu"));
    QCOMPARE(kept.characterWpm, 25);
    QCOMPARE(kept.sentText, sent);
    QCOMPARE(kept.charactersSent, w.trainer->session().sentCount());
    QVERIFY(!kept.checked);

    // A copy with two mistakes in a text of at least 30 characters passes.
    w->openCheckCopy();
    TCheckCopyForm* form = w->checkCopyForm();
    QVERIFY(form && form->isVisible());
    form->CopyEdit->setPlainText(copyWithMistakes(sent, 2));
    form->CheckButtonClick();
    QVERIFY(form->score().passes());
    QCOMPARE(form->score().errors(), 2);
    kept = w.trainer->journal().history()->session(w.trainer->journal().lastSessionId());
    QVERIFY(kept.checked);
    QCOMPARE(kept.accuracy, form->score().accuracy());
    QVERIFY(!w.trainer->journal().history()->tallies(w.trainer->journal().lastSessionId()).isEmpty());

    // The offer raises the count as the spinner does: the lesson grows.
    QVERIFY(form->AddCharacterButton->isVisible());
    form->AddCharacterButton->click();
    QCOMPARE(w->CharacterCountSpinEdit->value(), 6);
    QCOMPARE(w.trainer->session().characterList().count(), 7);
    QVERIFY2(form->AdviceLabel->text().startsWith("Added: a (.-)"), qPrintable(form->AdviceLabel->text()));
    QCOMPARE(stored("Session1"), 0x3F);
    form->close();

    // Check Copy is off while the next session runs, and the progress window charts both.
    w->StartButtonClick();
    QVERIFY(!w->checkCopyAction->isEnabled());
    w->StopButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->isIdle(), LongWait);
    QTRY_VERIFY_WITH_TIMEOUT(w->checkCopyAction->isEnabled(), LongWait);
    w->openProgress();
    TProgressForm* progress = w->progressForm();
    QVERIFY(progress && progress->isVisible());
    QCOMPARE(progress->CountSeries->count(), 2);
    QCOMPARE(progress->CountSeries->at(0).y(), 5.0);
    QCOMPARE(progress->CountSeries->at(1).y(), 6.0);
    QCOMPARE(progress->AccuracySeries->count(), 1);
    // Only the checked session is on the accuracy line, at its date, marked as random groups.
    QCOMPARE(progress->AccuracySeries->at(0).y(), kept.accuracy);
    QCOMPARE(qint64(progress->AccuracySeries->at(0).x()), kept.startedAt.toMSecsSinceEpoch());
    QCOMPARE(progress->TypeSeries.size(), 3);
    QCOMPARE(progress->TypeSeries[0]->name(), QString("Random groups"));
    QCOMPARE(progress->TypeSeries[0]->count(), 1);
    QCOMPARE(progress->TypeSeries[1]->count() + progress->TypeSeries[2]->count(), 0);
    QVERIFY(progress->CharacterTable->height() >= 8 * progress->CharacterTable->verticalHeader()->defaultSectionSize());
    QVERIFY(progress->CharacterTable->rowCount() > 0);
    QVERIFY(boxes().texts.isEmpty());

    // Export to the file the dialog names.
    progress->ExportButton->click();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 3);  // a header and two sessions
}

void CheckCopyTest::textSessionScoredWithoutOffer()
{
    Window w;
    w->CharacterCountSpinEdit->setValue(w->CharacterCountSpinEdit->maximum());
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QVERIFY(w->BeginTextFileSession({"cq de", "test"}));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    QCOMPARE(w.trainer->journal().history()->session(w.trainer->journal().lastSessionId()).mode, QString("Text file"));
    w->openCheckCopy();
    w->checkCopyForm()->CopyEdit->setPlainText("CQ DE TEST");
    w->checkCopyForm()->CheckButtonClick();
    QCOMPARE(w->checkCopyForm()->score().accuracy(), 100.0);
    QCOMPARE(w->checkCopyForm()->advice(), LessonAdvice::NoLesson);
    QVERIFY(!w->checkCopyForm()->AddCharacterButton->isVisible());
    QVERIFY(w.trainer->journal().history()->session(w.trainer->journal().lastSessionId()).checked);
}

// 2 of 3 right is 66.67 %: the dialog, the result read out and the history's
// export all give it as 66.6 (cut, as 89.96 must not read as 90.0), while the
// history keeps the value itself.
void CheckCopyTest::oneFigureEverywhere()
{
    Window w;
    w->CharacterCountSpinEdit->setValue(w->CharacterCountSpinEdit->maximum());
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QVERIFY(w->BeginTextFileSession({"kmk"}));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    w->openCheckCopy();
    TCheckCopyForm* form = w->checkCopyForm();
    form->CopyEdit->setPlainText("kxk");
    form->CheckButtonClick();
    QCOMPARE(form->score().sentLength(), 3);
    QCOMPARE(form->AccuracyLabel->text(), QString("Accuracy: 66.6 %"));
    QCOMPARE(form->CountingLabel->text(),
             QString("(3 sent \u2212 1 mistake) \u00f7 3 = 66.6 %: each wrong, missed or extra character is a mistake."));
    QVERIFY2(w->ResultsNotice->text().startsWith("Accuracy 66.6 percent."), qPrintable(w->ResultsNotice->text()));

    HistoryStore* history = w.trainer->journal().history();
    QCOMPARE(history->session(w.trainer->journal().lastSessionId()).accuracy, 200.0 / 3);
    QBuffer csv;
    QVERIFY(csv.open(QIODevice::WriteOnly));
    QVERIFY(history->exportCsv(csv));
    const QList<QByteArray> lines = csv.data().split('\n');
    QVERIFY2(lines.value(1).contains(",66.6,"), lines.value(1).constData());
}

void CheckCopyTest::characterAxisTicks_data()
{
    QTest::addColumn<int>("maximumCount");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("top");
    QTest::newRow("two") << 2 << 1 << 3;
    QTest::newRow("nine") << 9 << 1 << 10;
    QTest::newRow("ten") << 10 << 2 << 12;
    QTest::newRow("every built-in character") << 40 << 5 << 45;
    QTest::newRow("with one of your own") << 41 << 5 << 45;
    QTest::newRow("all 64") << 64 << 10 << 70;
}

// Whole-number steps of 1, 2 or 5 times a power of ten, at most ten of them.
void CheckCopyTest::characterAxisTicks()
{
    QFETCH(int, maximumCount);
    QFETCH(int, step);
    QFETCH(int, top);
    const TProgressForm::CountTicks ticks = TProgressForm::countAxisTicks(maximumCount);
    QCOMPARE(ticks.step, step);
    QCOMPARE(ticks.top, top);
}

void CheckCopyTest::lessonBesideTheCount()
{
    storeString("Content", ".-.-.", "MorseLetter1");
    storeString("Display", "AR", "MorseLetter1");
    Window w;
    const QRect spinner = w->CharacterCountSpinEdit->geometry();
    QCOMPARE(w->LessonLabel->property("lesson").toString(), QString("km"));
    QVERIFY(w->LessonLabel->text().contains("<u>m</u>"));  // the newest is marked
    w->CharacterCountSpinEdit->setValue(4);
    QCOMPARE(w->LessonLabel->property("lesson").toString(), QString("kmrs"));
    QVERIFY(w->LessonLabel->text().contains("<u>s</u>"));
    QVERIFY(w->LessonLabel->toolTip().contains("k m r s"));
    // A long lesson shows its newest characters, and the count's controls stay put.
    w->CharacterCountSpinEdit->setValue(w->CharacterCountSpinEdit->maximum() - 1);
    QVERIFY(w->LessonLabel->text().contains("<b><u>x</u></b>"));
    QCOMPARE(w->CharacterCountSpinEdit->geometry(), spinner);
    QVERIFY(w->LessonLabel->geometry().top() > spinner.bottom());
    // A newest character of two letters is marked whole, and no line splits it.
    w->CharacterCountSpinEdit->setValue(w->CharacterCountSpinEdit->maximum());
    const QString label = w->LessonLabel->text();
    QVERIFY2(label.contains("<b><u>AR</u></b>"), qPrintable(label));
    const QStringList lines = label.split("<br>");
    for (const QString& line : lines)
        QVERIFY2(!line.endsWith(">A</a>") && !line.contains("\">R</a>"), qPrintable(line));
}

void CheckCopyTest::guidanceAndCharactersToHear()
{
    Window w;
    QCOMPARE(w->HintPanel->text(), TDorvaneMainForm::LaunchHint());
    // A click on a character of the lesson plays it and shows its code.
    emit w->LessonLabel->linkActivated("1");
    QVERIFY(w.trainer->characterPreview().isPlaying());
    QCOMPARE(w->HintPanel->text(), QString("m is -- (dah-dah)"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->characterPreview().isPlaying(), LongWait);
    emit w->LessonLabel->linkActivated("0");
    QCOMPARE(w->HintPanel->text(), QString("k is -.- (dah-di-dah)"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->characterPreview().isPlaying(), LongWait);

    // The editor's Play sounds the code being edited.
    TDefineMorseForm* editor = w->defineMorseForm();
    editor->show();
    editor->NewButtonClick();
    editor->ContentEdit->setText(".-.-.");
    editor->ContentEditChange();
    QVERIFY(editor->PlayButton->isEnabled());
    editor->PlayButton->click();
    QCOMPARE(w->HintPanel->text(), QString("New is .-.-. (di-dah-di-dah-dit)"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.trainer->characterPreview().isPlaying(), LongWait);
    editor->DeleteButtonClick();
    QVERIFY(!editor->PlayButton->isEnabled());  // nothing left to play
    editor->hide();

    // During a session nothing else sounds; its end says where to check.
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    QVERIFY(w->HintPanel->text().isEmpty());
    emit w->LessonLabel->linkActivated("1");
    QVERIFY(!w.trainer->characterPreview().isPlaying());
    QVERIFY(w->HintPanel->text().contains("between sessions"));
    QTRY_VERIFY_WITH_TIMEOUT(w.trainer->session().sentCount() >= 10, LongWait);
    w->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    QVERIFY(w->HintPanel->text().contains("Check Copy"));
}

void CheckCopyTest::brokenHistoryReportedOnceAndKept()
{
    const QString fileName = SessionHistory::defaultFileName();
    QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray garbage = QByteArray("not a history ").repeated(100);
    file.write(garbage);
    file.close();

    Window w;
    runShortSession(w);
    QTRY_COMPARE_WITH_TIMEOUT(boxes().texts.size(), 1, LongWait);
    QCOMPARE(boxes().captions[0], QString("Session History"));
    QVERIFY(boxes().texts[0].contains(fileName));
    runShortSession(w);
    w->openCheckCopy();  // checking still works, without history
    w->checkCopyForm()->CopyEdit->setPlainText(w->CopyText());
    w->checkCopyForm()->CheckButtonClick();
    QCOMPARE(w->checkCopyForm()->score().accuracy(), 100.0);
    w->openProgress();
    QVERIFY(w->progressForm()->SummaryLabel->text().contains("not available"));
    QCoreApplication::processEvents();
    QCOMPARE(boxes().texts.size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), garbage);
}

void CheckCopyTest::missingModuleReportedAndCopyStillChecked()
{
    const QString reason = QStringLiteral("libdorvane-progress.so is not installed (looked in /nowhere)");
    const ProgressModuleSource linked = services().progressModule;
    services().progressModule = [reason](QString* error) -> const ProgressModule* {
        *error = reason;
        return nullptr;
    };
    {
        Window w;
        runShortSession(w);
        // The session's result is not lost silently: the box names the reason.
        QTRY_COMPARE_WITH_TIMEOUT(boxes().texts.size(), 1, LongWait);
        QCOMPARE(boxes().captions[0], QString("Session History"));
        QVERIFY2(boxes().texts[0].contains(reason), qPrintable(boxes().texts[0]));
        QCOMPARE(w.trainer->journal().lastSessionId(), qint64(-1));
        w->openCheckCopy();
        w->checkCopyForm()->CopyEdit->setPlainText(w->CopyText());
        w->checkCopyForm()->CheckButtonClick();
        QCOMPARE(w->checkCopyForm()->score().accuracy(), 100.0);
        w->openProgress();
        QCOMPARE(boxes().texts.size(), 2);
        QCOMPARE(boxes().captions[1], QString("Progress"));
        QVERIFY(boxes().texts[1].contains("not available") && boxes().texts[1].contains(reason));
        QVERIFY(!w->progressForm());
        QVERIFY(!QFileInfo::exists(SessionHistory::defaultFileName()));
    }
    services().progressModule = linked;
}

void CheckCopyTest::exportThatCannotBeWrittenIsReported_data()
{
    QTest::addColumn<QString>("name");   // %1 is a fresh folder holding fifo, a FIFO
    QTest::addColumn<QString>("named");  // in the message
    QTest::newRow("a folder nobody may write") << "/proc/dorvane-export.csv" << "/proc/dorvane-export.csv";
    // The FIFO is neither written to nor replaced by the export.
    QTest::newRow("a link to a FIFO") << "%1/export.csv" << "%1/fifo is not a regular file";
}

void CheckCopyTest::exportThatCannotBeWrittenIsReported()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a folder nobody may write, as /proc on Linux, and FIFOs");
#else
    QFETCH(QString, name);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link(fifo, dir.filePath("export.csv")));
    SessionHistory history(dir.filePath("history.sqlite"));
    QVERIFY(history.open());
    SessionHistory::Session session;
    session.mode = "Random groups";
    session.sentText = "km";
    QVERIFY(history.addSession(session) > 0);
    QStringList messages;
    TProgressForm::Services services;
    services.message = [&messages](const QString&, const QString& text) { messages << text; };
    const QString fileName = QString(name).replace("%1", dir.path());
    services.saveFile = [fileName](QWidget*) { return fileName; };
    TProgressForm form(&history, nullptr, services);
    form.ExportButton->click();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(fileName), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(named.replace("%1", dir.path())), qPrintable(messages[0]));
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
#endif
}

QTEST_MAIN(CheckCopyTest)
#include "tst_checkcopy.moc"
