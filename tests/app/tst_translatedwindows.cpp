// The windows in German and in Spanish: a few captions of the main window,
// the setup dialog, Check Copy and Progress as they read there, written out
// here (not read from the translations, which would pass whatever they
// hold); in English as they always read. Numbers and dates on screen as the
// language's locale writes them.
#include "app/TDorvaneMainForm.h"
#include "checking/window/TCheckCopyForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/TranslatorTestSupport.h"
#include "common/Waits.h"
#include "history/SessionHistory.h"
#include "language/InterfaceLanguage.h"
#include "progress/window/TProgressForm.h"
#include "settings/window/TConfigureForm.h"

#include <QAction>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>

using namespace MainWindowTest;

namespace {

// The windows whose captions are read: the main window after a session, its
// setup dialog, Check Copy after a check, Progress.
struct Windows {
    // Building a Windows value builds the main window at once, so the language has to be installed
    // before one is declared.
    Window main;
    // These three start null and are filled in by the test as it obtains each window from main.
    // The struct never deletes them.
    TConfigureForm* setup = nullptr;
    TCheckCopyForm* check = nullptr;
    TProgressForm* progress = nullptr;
};

// A caption as it is shown, its accelerator's mark left out.
QString shown(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as \x01 while the single marks
    // are removed, then put back. "A && &B" becomes "A \x01 &B", then "A \x01 B", then "A & B".
    // Removing the marks first would lose the real ampersand too.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// what only names the caption in a failure message. read fetches the text from the live windows
// when it is called, so a Caption can exist before any window does.
struct Caption {
    const char* what;
    std::function<QString(Windows&)> read;
};

// The columns of the table below, in its order.
const QList<Caption>& captions()
{
    // Built once and shared by the rows: the lambdas capture nothing and get their windows as an
    // argument. A caption is matched to its expected text by position alone, so an entry added or
    // moved here needs the same change in each language's list.
    static const QList<Caption> list{
        {"main window: Stop", [](Windows& w) { return w.main->ToolButton4->text(); }},
        {"main window: Setup", [](Windows& w) { return w.main->ToolButton1->text(); }},
        {"main window: File menu", [](Windows& w) { return w.main->File1->title(); }},
        {"main window: Help menu", [](Windows& w) { return w.main->HelpMenu->title(); }},
        {"main window: Check Copy", [](Windows& w) { return w.main->checkCopyAction->text(); }},
        {"setup: title", [](Windows& w) { return w.setup->windowTitle(); }},
        {"setup: characters page", [](Windows& w) { return w.setup->PageControl->tabText(0); }},
        {"setup: general page", [](Windows& w) { return w.setup->PageControl->tabText(1); }},
        {"setup: words page", [](Windows& w) { return w.setup->PageControl->tabText(2); }},
        {"Check Copy: title", [](Windows& w) { return w.check->windowTitle(); }},
        {"Check Copy: Check", [](Windows& w) { return w.check->CheckButton->text(); }},
        {"Check Copy: Close", [](Windows& w) { return w.check->CloseButton->text(); }},
        {"Progress: title", [](Windows& w) { return w.progress->dialog()->windowTitle(); }},
        {"Progress: Close", [](Windows& w) { return w.progress->CloseButton->text(); }},
    };
    return list;
}

// Puts one language in place for the windows built after it. It returns void because QCOMPARE
// leaves a failing function with a plain return.
void install(const QString& language)
{
    // The rows share one application object, so a translator left by the German row could still
    // answer in a later one.
    TranslatorTest::removeTranslators();
    const QString folder = QStringLiteral(DORVANE_BINARY_DIR "/translations");
    // The language code is expected back, "de" for "de", but an empty string for "en".
    QCOMPARE(InterfaceLanguage::install(*QCoreApplication::instance(), language, folder),
             language == QLatin1String("en") ? QString() : language);
}

// Every text the chart's scene draws: its axes' labels among them.
QStringList chartTexts(QChartView* view)
{
    QStringList texts;
    // items() also returns nested items, which is how labels inside the axes are reached. The two
    // text classes share only the QGraphicsItem base and name their text getters differently,
    // hence the two casts.
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    return texts;
}

}  // namespace

// Both tests are table driven. Qt Test calls init() before each row, so the settings are prepared
// afresh for each language, while the translators stay until the next install() or
// cleanupTestCase().
class TranslatedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        wipeConfig();
        store("Pause", 0);
    }
    void cleanupTestCase() { TranslatorTest::removeTranslators(); }

    void captionsReadInTheLanguage_data();
    void captionsReadInTheLanguage();
    void numbersAndDatesAsTheLocaleWritesThem_data();
    void numbersAndDatesAsTheLocaleWritesThem();
};

void TranslatedWindowsTest::captionsReadInTheLanguage_data()
{
    // The column names and types must match the QFETCH lines of the test, which looks them up by
    // name at run time.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");  // one a caption of captions(), in its order
    QTest::newRow("German") << "de"
                            << QStringList{"Stopp", "Einstellungen", "Datei", "Hilfe", "Mitschrift prüfen",
                                           "Zeichen und Einstellungen", "Morsezeichen", "Allgemein",
                                           "Häufige Wörter", "Mitschrift prüfen", "Prüfen", "Schließen",
                                           "Fortschritt", "Schließen"};
    QTest::newRow("Spanish") << "es"
                             << QStringList{"Detener", "Configurar", "Archivo", "Ayuda", "Comprobar copia",
                                            "Caracteres y ajustes", "Caracteres Morse", "General",
                                            "Palabras comunes", "Comprobar copia", "Comprobar", "Cerrar",
                                            "Progreso", "Cerrar"};
    QTest::newRow("English") << "en"
                             << QStringList{"Stop", "Setup", "File", "Help", "Check Copy", "Configure Codes",
                                            "Morse Character Setup", "General Setup", "Common Words", "Check Copy",
                                            "Check", "Close", "Progress", "Close"};
}

void TranslatedWindowsTest::captionsReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    // The loop below indexes expected by the position in captions(), so a list of another length
    // must stop the test here.
    QCOMPARE(expected.size(), captions().size());
    install(language);
    Windows w;
    w.setup = w.main->configureForm();
    // The spy is attached before the session starts, so the end signal cannot be missed.
    QSignalSpy ended(w.main.form.get(), &TDorvaneMainForm::SessionEnded);
    w.main->StartButtonClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.main.trainer->session().sentCount() >= 10, LongWait);
    w.main->StopButtonClick();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LongWait);
    // The form is fetched only after the call that opens it, and checked for null before its
    // fields are used.
    w.main->openCheckCopy();
    w.check = w.main->checkCopyForm();
    QVERIFY(w.check);
    w.check->CopyEdit->setPlainText(w.main->CopyText());
    w.check->CheckButtonClick();
    w.main->openProgress();
    QVERIFY(w.main->progressForm());
    w.progress = w.main->progressForm();

    // Every caption that reads otherwise, in one message.
    QStringList wrong;
    // Mismatches are collected because a QCOMPARE in the loop would stop at the first and hide the
    // others.
    for (int i = 0; i < captions().size(); ++i) {
        const QString read = shown(captions()[i].read(w));
        if (read != expected[i])
            wrong << QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(captions()[i].what, read, expected[i]);
    }
    // Closed before the verdict, since a failing QVERIFY2 returns at once.
    w.check->close();
    w.progress->dialog()->close();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TranslatedWindowsTest::numbersAndDatesAsTheLocaleWritesThem_data()
{
    QTest::addColumn<QString>("language");
    // 5 right of 7 is 71.43, shown as 71.4.
    QTest::addColumn<QString>("accuracy");  // of a check of 7 characters, one wrong and one missed
    QTest::addColumn<QString>("share");     // a character's share of the draw in Progress
    QTest::addColumn<QString>("october");   // the date axis's month
    QTest::newRow("German") << "de" << "71,4 %" << "25,0 %" << "Okt.";
    QTest::newRow("English") << "en" << "71.4 %" << "25.0 %" << "Oct";
}

void TranslatedWindowsTest::numbersAndDatesAsTheLocaleWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, accuracy);
    QFETCH(QString, share);
    QFETCH(QString, october);
    install(language);

    TCheckCopyForm form;
    // The copy has r for the third k and lacks one m of "mmk". The 7 characters are the six
    // letters and the space between the groups; the trailing space is not counted, as 6 of 8 would
    // give 75.0.
    form.SetSession({"kmk mmk ", true, 2, 40});
    form.CopyEdit->setPlainText("kmr mk");
    form.CheckButtonClick();
    // What reads otherwise, in one message.
    QStringList wrong;
    if (!form.AccuracyLabel->text().contains(accuracy))
        wrong << QStringLiteral("Check Copy's accuracy reads \"%1\"").arg(form.AccuracyLabel->text());
    // Only the English row also pins the words in front of the number.
    if (language == QLatin1String("en"))
        QVERIFY(form.AccuracyLabel->text().startsWith("Accuracy: 71.4 %"));

    // Checked sessions over three weeks of October: the axis is by the day.
    QFile::remove(SessionHistory::defaultFileName());
    {
        // The inner block ends this object's life before the main window is built.
        SessionHistory history;
        QVERIFY2(history.open(), qPrintable(history.errorString()));
        // Gives days 1, 6, 11, 16 and 21, all in October, so a month label can name no other
        // month.
        for (int day = 1; day <= 21; day += 5) {
            SessionHistory::Session session;
            session.startedAt = QDateTime(QDate(2026, 10, day), QTime(19, 30));
            session.mode = "Random groups";
            session.characterCount = 4;
            session.lesson = "kmrs";
            session.sentText = "kmrs ";
            const qint64 id = history.addSession(session);
            QVERIFY(history.storeCheck(id, "kmrs", 80.0, {{"k", 10, 8, 1, 1}, {"m", 10, 10, 0, 0}}));
        }
    }
    // Stored before the window is built. The expected 25.0 is 100 / 4, an equal share for each of
    // four characters, although k was stored with a poorer result than m.
    store("Letters", 4);
    store("Weak Characters First", 0);
    Window w;
    w->openProgress();
    TProgressForm* progress = w->progressForm();
    QVERIFY(progress);
    QVERIFY(QTest::qWaitForWindowExposed(progress->dialog()));
    // item(0, 2) is null in an empty table, so a row must exist before its text is read.
    QVERIFY(progress->WeightTable->rowCount() > 0);
    if (progress->WeightTable->item(0, 2)->text() != share)
        wrong << QStringLiteral("Progress's share reads \"%1\"").arg(progress->WeightTable->item(0, 2)->text());
    const QStringList texts = chartTexts(progress->ChartView);
    bool month = false;
    // A label may hold more than the month, such as a day, so containing it is enough.
    for (const QString& text : texts)
        month = month || text.contains(october);
    if (!month)
        wrong << QStringLiteral("the chart reads %1").arg(texts.join(QStringLiteral(" | ")));
    progress->dialog()->close();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(TranslatedWindowsTest)
#include "tst_translatedwindows.moc"
