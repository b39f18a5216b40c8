// Check Copy, the progress window and the results in the learner's
// language, with figures and dates as that locale writes them, while what
// goes into a file or out in Morse stays as the English trainer writes it.
#include "checking/CopyScore.h"
#include "checking/window/TCheckCopyForm.h"
#include "history/SessionHistory.h"
#include "language/InterfaceLanguage.h"
#include "progress/ResultSummary.h"
#include "progress/window/TProgressForm.h"
#include "common/TranslatorTestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

const QString Folder = QStringLiteral(DORVANE_BINARY_DIR "/translations");

// "" is English: no translation, and the locale of the tests' environment.
void useLanguage(const QString& language)
{
    TranslatorTest::removeTranslators();
    if (language.isEmpty()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    QVERIFY(!InterfaceLanguage::install(*QCoreApplication::instance(), language, Folder).isEmpty());
}

// What a person reads in a window: its title, labels, buttons and page titles.
QSet<QString> textsOf(QWidget& window)
{
    QSet<QString> texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            texts << button->text();
        else if (auto* pages = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < pages->count(); ++i)
                texts << pages->tabText(i) << pages->tabToolTip(i);
    }
    texts.remove(QString());
    return texts;
}

SessionHistory::Session session(const QString& mode, const QDateTime& startedAt)
{
    SessionHistory::Session s;
    s.startedAt = startedAt;
    s.mode = mode;
    s.characterWpm = 25;
    s.effectiveWpm = 18;
    s.characterCount = 3;
    s.lesson = QStringLiteral("kmr");
    s.durationSeconds = 300;
    s.sentText = QStringLiteral("kmk rmk \"x\"");
    s.charactersSent = int(s.sentText.size());
    return s;
}

// A history with a checked session whose accuracy has a tenth to cut (66.66…)
// and a copy with a comma and a quote in it, as the CSV has to quote them.
void fill(SessionHistory& history)
{
    const QDateTime at(QDate(2026, 12, 20), QTime(21, 5));
    const qint64 id = history.addSession(session(QStringLiteral("Random groups"), at));
    QVERIFY(id > 0);
    QVERIFY(history.storeCheck(id, QStringLiteral("kxk, \"rmk\""), 200.0 / 3, {{"k", 3, 3, 0, 0}, {"m", 3, 1, 1, 1}}));
    QVERIFY(history.addSession(session(QStringLiteral("Word list"), at.addDays(5))) > 0);
}

using WindowMaker = std::function<std::unique_ptr<QWidget>(SessionHistory*)>;

}  // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestProgressTranslated : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        history_ = std::make_unique<SessionHistory>(dir_->filePath("history.sqlite"));
        QVERIFY(history_->open());
        fill(*history_);
    }
    void cleanup()
    {
        history_.reset();
        useLanguage({});
    }

    // Each window speaks the language throughout: none of its English texts
    // is left, and a few captions read as a radio amateur of that language
    // expects them.
    void windowsShowTranslatedCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QStringList>("expected");
        const WindowMaker checkCopy = [](SessionHistory*) { return std::make_unique<TCheckCopyForm>(); };
        const WindowMaker progress = [](SessionHistory* history) {
            return std::unique_ptr<QWidget>(std::make_unique<TProgressForm>(history));
        };
        const WindowMaker noHistory = [](SessionHistory*) {
            return std::unique_ptr<QWidget>(std::make_unique<TProgressForm>(nullptr));
        };
        QTest::newRow("Check Copy, German")
            << "de" << checkCopy << QStringList{"Mitschrift prüfen", "&Prüfen", "Nächstes Zeichen &hinzufügen", "Schließen"};
        QTest::newRow("Check Copy, Spanish")
            << "es" << checkCopy << QStringList{"Comprobar copia", "&Comprobar", "&Añadir el siguiente carácter", "Cerrar"};
        QTest::newRow("Progress, German")
            << "de" << progress
            << QStringList{"Fortschritt", "&Mitschrift", "&Training", "&Geben", "&Verlauf", "Als CSV &exportieren...",
                           "Gewählte Übungen &löschen...", "Schließen", "2 Übungen gespeichert, davon 1 geprüft."};
        QTest::newRow("Progress, Spanish")
            << "es" << progress
            << QStringList{"Progreso", "&Copia", "&Práctica", "&Transmisión", "&Historial", "&Exportar a CSV...",
                           "Empezar el historial de &nuevo...", "Cerrar", "2 sesiones guardadas, 1 de ellas comprobadas."};
        QTest::newRow("Progress without a history, German")
            << "de" << noHistory << QStringList{"Der Übungsverlauf ist nicht verfügbar."};
    }
    void windowsShowTranslatedCaptions()
    {
        QFETCH(QString, language);
        QFETCH(WindowMaker, make);
        QFETCH(QStringList, expected);
        const QSet<QString> english = textsOf(*make(history_.get()));
        useLanguage(language);
        const QSet<QString> translated = textsOf(*make(history_.get()));
        for (const QString& text : expected)
            QVERIFY2(translated.contains(text), qPrintable(text + " in " + QStringList(translated.values()).join(" | ")));
        const QSet<QString> left = english & translated;
        QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.values()).join(" | ")));
    }

    // The accuracy is the same cut figure in every language, written as the
    // locale writes it on screen and in speech; the result in Morse is the
    // same in every language.
    void accuracyReadsAsTheLocaleWritesIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("counting");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("English") << ""
                                 << "Accuracy: 66.6 %"
                                 << "(3 sent \u2212 1 mistake) \u00f7 3 = 66.6 %: each wrong, missed or extra character is a mistake."
                                 << "Accuracy 66.6 percent. Missed most: M. Advice: repeat this lesson before adding a character.";
        QTest::newRow("German") << "de"
                                << "Trefferquote: 66,6 %"
                                << "(3 gesendet \u2212 1 Fehler) \u00f7 3 = 66,6 %: Jedes falsche, fehlende oder überzählige Zeichen ist ein Fehler."
                                << "Trefferquote 66,6 Prozent. Am häufigsten verfehlt: M. Rat: Wiederholen Sie diese Lektion, bevor ein Zeichen hinzukommt.";
        QTest::newRow("Spanish") << "es"
                                 << "Precisión: 66,6 %"
                                 << "(3 enviados \u2212 1 error) \u00f7 3 = 66,6 %: cada carácter erróneo, omitido o sobrante es un error."
                                 << "Precisión 66,6 por ciento. Más fallados: M. Consejo: repita esta lección antes de añadir un carácter.";
    }
    void accuracyReadsAsTheLocaleWritesIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, accuracy);
        QFETCH(QString, counting);
        QFETCH(QString, spoken);
        useLanguage(language);
        TCheckCopyForm form;
        TCheckCopyForm::Session s;
        s.sentText = QStringLiteral("kmk");
        s.characterCount = 2;
        s.countMaximum = 5;
        form.SetSession(s);
        form.findChild<QPlainTextEdit*>("CopyEdit")->setPlainText(QStringLiteral("kxk"));
        form.CheckButtonClick();
        QCOMPARE(form.findChild<QLabel*>("AccuracyLabel")->text(), accuracy);
        QCOMPARE(form.findChild<QLabel*>("CountingLabel")->text(), counting);

        const CopyScore score = CopyScore::score(s.sentText, QStringLiteral("kxk"));
        QCOMPARE(score.accuracyText(), QStringLiteral("66.6"));  // the file's figure in any language
        const ResultSummary result = ResultSummary::fromCheck(score, LessonAdvice::Repeat, true);
        QCOMPARE(result.spoken(), spoken);
        QCOMPARE(result.morse(), QStringLiteral("66 PCT MISSED M REPEAT"));
    }

    // The export is the English trainer's, byte for byte, under any language.
    void csvStaysAsInEnglish()
    {
        QBuffer english;
        QVERIFY(english.open(QIODevice::WriteOnly));
        QVERIFY(history_->exportCsv(english));
        QVERIFY(english.data().contains(",66.6,"));
        QVERIFY(english.data().contains("Random groups"));
        for (const QString language : {"de", "es"}) {
            useLanguage(language);
            QBuffer translated;
            QVERIFY(translated.open(QIODevice::WriteOnly));
            QVERIFY(history_->exportCsv(translated));
            QCOMPARE(translated.data(), english.data());
        }
    }

    // The date axes write a day and its month as the locale does, with its
    // own month names; English keeps its formats.
    void dateAxesFollowTheLocale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("byDay");
        QTest::addColumn<QString>("byHour");
        QTest::addColumn<QString>("shown");  // 4 January 2027, 07:05, by the hour
        QTest::newRow("English") << "" << "d MMM" << "d MMM hh:mm" << "4 Jan 07:05";
        QTest::newRow("German") << "de" << "d. MMM" << "d. MMM HH:mm" << "4. Jan. 07:05";
        QTest::newRow("Spanish") << "es" << "d 'de' MMM" << "d 'de' MMM H:mm" << "4 de ene 7:05";
    }
    void dateAxesFollowTheLocale()
    {
        QFETCH(QString, language);
        QFETCH(QString, byDay);
        QFETCH(QString, byHour);
        QFETCH(QString, shown);
        useLanguage(language);
        QCOMPARE(TProgressForm::axisFormat(QLocale(), true), byDay);
        QCOMPARE(TProgressForm::axisFormat(QLocale(), false), byHour);
        const QDateTime at(QDate(2027, 1, 4), QTime(7, 5));
        QCOMPARE(QLocale().toString(at, byHour), shown);
        // Both charts with dates take the format and the locale's month names.
        TProgressForm form(history_.get());
        for (const char* name : {"ChartView", "SendingChartView"}) {
            QChart* chart = form.findChild<QChartView*>(name)->chart();
            QCOMPARE(chart->locale(), QLocale());
            const auto axes = chart->axes(Qt::Horizontal);
            QCOMPARE(axes.size(), 1);
            auto* dates = qobject_cast<QDateTimeAxis*>(axes.first());
            QVERIFY(dates);
            QCOMPARE(dates->format(), name == QByteArray("ChartView") ? byDay : byHour);
        }
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SessionHistory> history_;
};

QTEST_MAIN(TestProgressTranslated)
#include "tst_progresstranslated.moc"
