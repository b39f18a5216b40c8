// Instant Recognition and Sending Practice in German and in Spanish: a few
// captions of each as they read there, written out here (not read from the
// translations, which would pass whatever they hold); in English as they
// always read. The fist's numbers as the language's locale writes them.
#include "app/TDorvaneMainForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/TranslatorTestSupport.h"
#include "keying/FistStatistics.h"
#include "keying/window/TFistChart.h"
#include "keying/window/TSendingPracticeForm.h"
#include "language/InterfaceLanguage.h"
#include "practice/window/TRecognitionForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>

using namespace MainWindowTest;

namespace {

// Checks captions of the two practice windows, and the words and numbers describing a measured
// fist, in German, Spanish and English. Each test installs its language first and only then builds
// the windows or the chart, so that their texts are made in it. captions() says how to read each
// caption, and a data row lists what should be read; the two are matched by position alone. The
// fist is made up from fixed intervals, so its figures are known beforehand.
struct Windows {
    TRecognitionForm* recognition = nullptr;
    TSendingPracticeForm* sending = nullptr;  // sending a session's text back
};

// A caption as it is shown, its accelerator's mark left out.
QString shown(QString text)
{
    // Every & goes, so "&Score" and "S&core" both read "Score" and a translation may place its
    // mark where it likes.
    text.remove(QLatin1Char('&'));
    return text;
}

struct Caption {
    // Used only to name the caption in the failure message.
    const char* what;
    // Called when the comparison is made, so it sees the window as it stands then and both
    // pointers must be set.
    std::function<QString(Windows&)> read;
};

// The columns of the table below, in its order.
const QList<Caption>& captions()
{
    // An entry added or moved here needs the same change in each language's row. Item and column
    // numbers count from 0, so itemText(2) is the third entry.
    static const QList<Caption> list{
        {"Instant Recognition: title", [](Windows& w) { return w.recognition->windowTitle(); }},
        {"Instant Recognition: start cue", [](Windows& w) { return w.recognition->PromptLabel->text(); }},
        {"Instant Recognition: call signs", [](Windows& w) { return w.recognition->KindCombo->itemText(2); }},
        {"Instant Recognition: median column",
         [](Windows& w) { return w.recognition->ResultTable->horizontalHeaderItem(2)->text(); }},
        {"Instant Recognition: Start Again", [](Windows& w) { return w.recognition->StartButton->text(); }},
        {"Sending Practice: title", [](Windows& w) { return w.sending->windowTitle(); }},
        {"Sending Practice: paddle", [](Windows& w) { return w.sending->InputBox->itemText(1); }},
        {"Sending Practice: speed", [](Windows& w) { return w.sending->SpeedSpin->suffix(); }},
        {"Sending Practice: sidetone", [](Windows& w) { return w.sending->SidetoneCheck->text(); }},
        {"Sending Practice: Score", [](Windows& w) { return w.sending->ScoreButton->text(); }},
        {"Sending Practice: advice", [](Windows& w) { return w.sending->AdviceLabel->text(); }},
    };
    return list;
}

void install(const QString& language)
{
    // Translators add up in the application. Without this, those of the row before would still
    // answer, above all for English, which reports no translation installed.
    TranslatorTest::removeTranslators();
    const QString folder = QStringLiteral(DORVANE_BINARY_DIR "/translations");
    // A failure here returns only from this function; the calling test goes on.
    QCOMPARE(InterfaceLanguage::install(*QCoreApplication::instance(), language, folder),
             language == QLatin1String("en") ? QString() : language);
}

// A fist at 20 wpm, dots of one unit, dashes of three, its character spaces
// two units where three are ideal.
FistStatistics shortCharacterSpaces()
{
    // By the usual count of 50 units to a word, a unit is 1200 / 20 = 60 ms at 20 wpm.
    constexpr std::int64_t Unit = 60000;  // microseconds at 20 wpm
    using Kind = KeyedInterval::Kind;
    FistStatistics fist;
    // Each round adds the same five intervals, so averaging changes nothing: a dash is 180000 /
    // 60000 = 3.0 dots and a character space 120000 / 60000 = 2.0 units.
    for (int i = 0; i < 5; ++i) {
        fist.add({Kind::Dot, Unit});
        fist.add({Kind::Dash, 3 * Unit});
        fist.add({Kind::ElementSpace, Unit});
        // The only interval off its ideal length, which is why the test can expect exactly one
        // piece of advice.
        fist.add({Kind::CharacterSpace, 2 * Unit});
        fist.add({Kind::WordSpace, 7 * Unit});
    }
    return fist;
}

}  // namespace

class PracticeTranslatedTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { recordMessageBoxes(); }
    void init()
    {
        // init() runs before each data row, so nothing one language's windows stored reaches the
        // next.
        wipeConfig();
        store("Pause", 0);
    }
    // install() clears only what an earlier row left, so the last row's translators are taken off
    // here.
    void cleanupTestCase() { TranslatorTest::removeTranslators(); }

    void captionsReadInTheLanguage_data();
    void captionsReadInTheLanguage();
    void fistInTheLanguage_data();
    void fistInTheLanguage();
};

void PracticeTranslatedTest::captionsReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");  // one a caption of captions(), in its order
    // The unit keeps its leading space because it is the spin box's suffix and follows the number
    // directly.
    QTest::newRow("German") << "de"
                            << QStringList{"Sofort erkennen", "Zum Starten Leertaste oder Eingabe drücken",
                                           "Rufzeichen", "Median der Zeit", "Neu starten",
                                           "Gebeübung - Zurückgeben", "Tastatur: Paddle", " WpM", "Mithörton",
                                           "Bewerten",
                                           "Geben Sie ein paar Wörter, um Ihre Handschrift messen zu lassen."};
    QTest::newRow("Spanish") << "es"
                             << QStringList{"Reconocimiento instantáneo", "Pulse Espacio o Intro para empezar",
                                            "Indicativos", "Tiempo mediano", "Volver a empezar",
                                            "Transmisión - Retransmitir", "Teclado: manipulador de paletas", " PPM",
                                            "Tono local", "Puntuar", "Manipule unas palabras para que se mida su mano."};
    // Guards the source texts themselves, read with no translation installed.
    QTest::newRow("English") << "en"
                             << QStringList{"Instant Recognition", "Press Space or Enter to start", "Call signs",
                                            "Median time", "Start Again", "Sending Practice - Send It Back",
                                            "Keyboard: paddle", " wpm", "Sidetone", "Score",
                                            "Key a few words to have your fist measured."};
}

void PracticeTranslatedTest::captionsReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    // The loop below indexes `expected` by caption, so a row of another length must stop here and
    // not read past its end.
    QCOMPARE(expected.size(), captions().size());
    // Has to come before the main window and the practice windows are made.
    install(language);
    Window main;
    Windows w;
    main->openInstantRecognition();
    w.recognition = main->recognitionForm();
    QVERIFY(w.recognition);
    main->openSendingPractice();
    w.sending = main->sendingPracticeForm();
    QVERIFY(w.sending);
    // Gives the window a text to send back; the expected title is the one for that state, so this
    // must precede the reading.
    w.sending->SendBack(QStringLiteral("kmr ^BT mrk"));

    // Every caption that reads otherwise, in one message.
    QStringList wrong;
    // Differences are collected instead of stopping at the first, so one run shows every wrong
    // caption of a language.
    for (int i = 0; i < captions().size(); ++i) {
        const QString read = shown(captions()[i].read(w));
        if (read != expected[i])
            wrong << QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(captions()[i].what, read, expected[i]);
    }
    // Closed before the check, because a failing QVERIFY2 leaves the method at once and would skip
    // these calls.
    w.recognition->close();
    w.sending->close();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void PracticeTranslatedTest::fistInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("summary");  // the chart's line above its rows
    QTest::addColumn<QString>("advice");  // words and numbers of the language
    // The same 20 and 3 in each row, but with a decimal comma in German and Spanish and a point in
    // English.
    QTest::newRow("German") << "de" << "Tempo 20,0 WpM, Strich 3,0 Punktlängen"
                            << "Ihre Zeichenpausen sind zu kurz: 2,0 Einheiten statt 3.";
    QTest::newRow("Spanish") << "es" << "Velocidad 20,0 PPM, raya 3,0 veces un punto"
                             << "Sus espacios entre caracteres son cortos: 2,0 unidades en lugar de 3.";
    QTest::newRow("English") << "en" << "Speed 20.0 wpm, dash 3.0 times a dot"
                             << "Your character spaces are short: 2.0 units instead of 3.";
}

void PracticeTranslatedTest::fistInTheLanguage()
{
    QFETCH(QString, language);
    install(language);
    const FistStatistics fist = shortCharacterSpaces();
    TFistChart chart;
    chart.setStatistics(fist);
    // QTEST compares with the row's column of that name directly, so no fetch is needed.
    QTEST(chart.summary(), "summary");
    // A screen reader is given the same translated line that the chart shows.
    QCOMPARE(chart.accessibleDescription(), chart.summary());
    QFETCH(QString, advice);
    // The whole list is compared, so a second piece of advice would fail as surely as a wrong one.
    QCOMPARE(fist.advice(), QStringList{advice});
}

// Widgets are created here, so a full application is needed.
QTEST_MAIN(PracticeTranslatedTest)
#include "tst_practicetranslated.moc"
