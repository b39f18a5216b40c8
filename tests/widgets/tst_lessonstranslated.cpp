// The lessons' windows and messages in the learner's language, while what
// goes into a lesson file stays as the English trainer writes it.
#include "alphabet/window/TDefineMorseForm.h"
#include "language/InterfaceLanguage.h"
#include "recording/window/TMP3RecordingForm.h"
#include "session/SharedLesson.h"
#include "widgets/CopyDisplay.h"
#include "common/TranslatorTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

const QString Folder = QStringLiteral(DORVANE_BINARY_DIR "/translations");

void useLanguage(const QString& language)
{
    TranslatorTest::removeTranslators();
    if (!language.isEmpty())
        QVERIFY(!InterfaceLanguage::install(*QCoreApplication::instance(), language, Folder).isEmpty());
}

// Every text a person reads in a window: its title, labels, buttons, group
// titles, tool tips and the paragraphs of a text browser.
QSet<QString> textsOf(QWidget& window)
{
    QSet<QString> texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* browser = qobject_cast<QTextBrowser*>(widget))
            for (const QString& paragraph : browser->toPlainText().split(QLatin1Char('\n')))
                texts << paragraph;
    }
    texts.remove(QString());
    return texts;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

SharedLesson textFileLesson()
{
    SharedLesson lesson;
    lesson.source = SharedLesson::Source::TextFile;
    lesson.sourceName = QStringLiteral("story.txt");
    lesson.sourceChecksum = SharedLesson::checksum("a story\n");
    lesson.characters = {"k", "m"};
    return lesson;
}

}  // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestLessonsTranslated : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { useLanguage({}); }

    // Each window speaks the language throughout: no English text of it is
    // left (only what reads the same in both), and a few captions are as a
    // radio amateur of that language expects them.
    void windowsLeaveNoEnglishText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QStringList>("expected");
        const WindowMaker editor = [] { return std::make_unique<TDefineMorseForm>(); };
        const WindowMaker mp3Help = [] {
            auto form = std::make_unique<TMP3RecordingForm>();
            form->SetEncoderFound(false, QStringLiteral("libmp3lame.so.0"));
            return std::unique_ptr<QWidget>(std::move(form));
        };
        QTest::newRow("character editor, German")
            << "de" << editor << QStringList{"Neue Morsezeichen festlegen", "Schritt 1", "Neu", "Löschen", "&Anhören", "Fertig"};
        QTest::newRow("character editor, Spanish")
            << "es" << editor << QStringList{"Definir caracteres Morse nuevos", "Paso 1", "Nuevo", "Borrar", "&Escuchar", "Terminar"};
        QTest::newRow("MP3 help, German")
            << "de" << mp3Help
            << QStringList{"MP3-Aufnahme", "MP3-Unterstützung",
                           "Die Encoder-Bibliothek (libmp3lame.so.0) wurde nicht gefunden: Nur WAV-Aufnahme wird angeboten."};
        QTest::newRow("MP3 help, Spanish")
            << "es" << mp3Help
            << QStringList{"Grabación en MP3", "Soporte de MP3", "Aceptar",
                           "No se encontró la biblioteca del codificador (libmp3lame.so.0): solo se ofrece la grabación WAV."};
    }
    void windowsLeaveNoEnglishText()
    {
        QFETCH(QString, language);
        QFETCH(WindowMaker, make);
        QFETCH(QStringList, expected);
        const QSet<QString> english = textsOf(*make());
        useLanguage(language);
        const QSet<QString> translated = textsOf(*make());
        for (const QString& text : expected)
            QVERIFY2(translated.contains(text), qPrintable(text));
        QSet<QString> left = english & translated;
        left.remove(QStringLiteral("OK"));  // German's own word for it
        QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.values()).join(" | ")));
        // The help's link is made from the address in the paragraph's text.
        if (translated.contains(QStringLiteral("MP3-Unterstützung")) || translated.contains(QStringLiteral("Soporte de MP3"))) {
            auto help = make();
            QVERIFY(help->findChild<QTextBrowser*>()->toHtml().contains("href=\"https://lame.sourceforge.io\""));
        }
    }

    // The count under the copy takes the language's singular and plural; in
    // English it reads as it always has.
    void sentCountTakesTheLanguagesPlural_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English, one") << "" << 1 << "  1 characters sent";
        QTest::newRow("English, many") << "" << 22 << "  22 characters sent";
        QTest::newRow("German, one") << "de" << 1 << "  1 Zeichen gesendet";
        QTest::newRow("Spanish, one") << "es" << 1 << "  1 carácter enviado";
        QTest::newRow("Spanish, many") << "es" << 1234 << "  1234 caracteres enviados";
        QTest::newRow("none shown") << "es" << 0 << "";
    }
    void sentCountTakesTheLanguagesPlural()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, shown);
        useLanguage(language);
        QTextEdit copyArea;
        QStatusBar statusBar;
        auto* label = new QLabel(&statusBar);
        CopyDisplay display(&copyArea, &statusBar, label);
        display.showSentCount(count);
        display.flush();
        QCOMPARE(label->text(), shown);
    }

    // A lesson file written under another language is byte for byte the
    // English trainer's: its source word stays "text file". The refusal of a
    // lesson whose text is missing names that source in the language.
    void lessonFileStaysEnglishWhileItsRefusalIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("German") << "de" << "ihre Textdatei story.txt fehlt; legen Sie sie neben die Lektionsdatei";
        QTest::newRow("Spanish") << "es" << "falta su archivo de texto story.txt; póngalo junto al archivo de lección";
    }
    void lessonFileStaysEnglishWhileItsRefusalIsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, refusal);
        const QByteArray english = textFileLesson().toText();
        QVERIFY(english.contains("\nsource = text file\n"));
        useLanguage(language);
        QCOMPARE(textFileLesson().toText(), english);
        const SharedLesson::Parsed parsed = SharedLesson::parse(english);
        QVERIFY2(parsed.lesson, qPrintable(parsed.refusal));
        QTemporaryDir folder;
        QString shown;
        QCOMPARE(parsed.lesson->locateSource(folder.filePath("story.lesson"), {}, 1024, &shown), QString());
        QCOMPARE(shown, refusal);
    }
};

QTEST_MAIN(TestLessonsTranslated)
#include "tst_lessonstranslated.moc"
