// The setup dialog in German and Spanish: its pages show translated captions
// and the General Setup page, the fullest, still fits a 1024x768 screen
// with every caption whole.
//
// DORVANE_SHOT_DIR, when set, is where each page is saved as
// setup-LANG-PAGE.png, for a person to look at (run under a real X server).
#include "language/InterfaceLanguage.h"
#include "settings/window/TConfigureForm.h"
#include "widgets/TRadioGroup.h"
#include "common/TranslatorTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Reader = std::function<QString(const TConfigureForm&)>;

// Starts from the parent, so a group box handed in is not its own answer, and stops at the nearest
// QGroupBox above the control. With no group box up to the top window the title is empty, which
// fails against a non-empty caption.
QString groupTitle(const QWidget* inside)
{
    for (const QWidget* up = inside->parentWidget(); up; up = up->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(up))
            return group->title();
    return {};
}

// What each row reads from the dialog.
const QHash<QString, Reader>& readers()
{
    // Built at the first call and kept for the run. The lambdas read the dialog passed to them,
    // not one captured when the table was made, so one table serves both languages. The keys must
    // match the control names in captionsAreTranslated_data(), letter for letter.
    static const QHash<QString, Reader> table{
        {"title", [](const TConfigureForm& d) { return d.windowTitle(); }},
        {"OK", [](const TConfigureForm& d) { return d.OkayButton->text(); }},
        {"characters page", [](const TConfigureForm& d) { return d.PageControl->tabText(0); }},
        {"Define", [](const TConfigureForm& d) { return d.BitBtn2->text(); }},
        {"Check All", [](const TConfigureForm& d) { return d.CheckButton->text(); }},
        {"general page", [](const TConfigureForm& d) { return d.PageControl->tabText(1); }},
        {"session group", [](const TConfigureForm& d) { return groupTitle(d.SessionLengthSpinEdit); }},
        {"session name", [](const TConfigureForm& d) { return d.SessionLengthSpinEdit->accessibleName(); }},
        {"weak characters", [](const TConfigureForm& d) { return d.WeakCharactersCheckBox->text(); }},
        {"dither item", [](const TConfigureForm& d) { return d.SpeedDitherSize->ItemCaption(1); }},
        {"fist group", [](const TConfigureForm& d) { return d.StraightKeyFistRadioGroup->title(); }},
        {"rig port group", [](const TConfigureForm& d) { return d.ComPortRadioGroup->title(); }},
        {"rig port none", [](const TConfigureForm& d) { return d.ComPortRadioGroup->ItemCaption(0); }},
        {"system default", [](const TConfigureForm& d) { return d.SoundOutputComboBox->itemText(0); }},
        {"speak results", [](const TConfigureForm& d) { return d.SpeakResultsCheckBox->text(); }},
        {"words page", [](const TConfigureForm& d) { return d.PageControl->tabText(2); }},
        {"words group", [](const TConfigureForm& d) { return d.CommonWordsGroupBox->title(); }},
        {"all words", [](const TConfigureForm& d) { return d.CommonWordsGroupBox->ItemCaption(0); }},
        {"word length", [](const TConfigureForm& d) { return d.WordLengthSpinEdit->accessibleName(); }},
    };
    return table;
}

}  // namespace

// Translators and the default locale belong to the whole process, so a row that installs German
// would colour the next one. Each row therefore makes a dialog of its own through shownIn(), and
// cleanup() takes the language out again.
class SetupDialogLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void captionsAreTranslated_data();
    void captionsAreTranslated();
    void generalPageFitsTheSmallestScreen_data();
    void generalPageFitsTheSmallestScreen();

private:
    // The dialog as it first shows under language, its pages laid out.
    std::unique_ptr<TConfigureForm> shownIn(const QString& language);
    static void saveShots(TConfigureForm& dialog, const QString& language);
};

// The translation goes in before the dialog is constructed, so captions set during construction
// already come out in that language. Null means the wanted translation did not load; callers must
// test for it before they use the dialog.
std::unique_ptr<TConfigureForm> SetupDialogLanguagesTest::shownIn(const QString& language)
{
    const QString folder = QStringLiteral(DORVANE_BINARY_DIR "/translations");
    // English is the source text: no translation is loaded for it.
    const QString loaded = InterfaceLanguage::install(*QCoreApplication::instance(), language, folder);
    // For "de" the answer has to be "de"; for "en" it has to be empty. A "de" answered with an
    // empty string ends here, rather than as a row of English captions compared with German ones.
    if (loaded != (language == QLatin1String("en") ? QString() : language))
        return nullptr;
    TConfigureForm::Services services;
    // Fixed device and port names keep the two lists the same on whatever machine runs the test,
    // with or without a sound card or a serial port.
    services.outputDeviceNames = [] { return QStringList{"default", "HDA Intel PCH: ALC3246 Analog (hw:0,0)"}; };
    services.rigPort.portList = [] { return std::vector<SerialPortEntry>{{"/dev/ttyUSB0", "FT232R USB UART"}}; };
    auto dialog = std::make_unique<TConfigureForm>(nullptr, services);
    // Set before show(), so the dialog has it when it first appears.
    dialog->CharacterBoxCount = 40;
    dialog->show();
    return dialog;
}

// QtTest calls this after each data row, also after one that failed half way, so the next row
// starts without a translator and with the system's locale.
void SetupDialogLanguagesTest::cleanup()
{
    TranslatorTest::removeTranslators();
    QLocale::setDefault(QLocale::system());
}

void SetupDialogLanguagesTest::captionsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    // One line holds both languages. The loop below turns it into two rows, so the 19 controls
    // give 38 rows, named like "de: title" and "es: title".
    const struct {
        const char* control;
        const char* german;
        const char* spanish;
    } rows[] = {
        {"title", "Zeichen und Einstellungen", "Caracteres y ajustes"},
        {"OK", "OK", "Aceptar"},
        {"characters page", "Morsezeichen", "Caracteres Morse"},
        {"Define", "Festlegen", "Definir"},
        {"Check All", "Alle wählen", "Marcar todos"},
        {"general page", "Allgemein", "General"},
        {"session group", "Übungsdauer", "Duración de la sesión"},
        {"session name", "Übungsdauer in Minuten", "Duración de la sesión en minutos"},
        {"weak characters", "Schwache Zeichen öfter üben", "Practicar más los caracteres flojos"},
        {"dither item", "10 WpM", "10 PPM"},
        {"fist group", "Handschrift der Handtaste", "Mano en el manipulador vertical"},
        {"rig port group", "Schnittstelle zur Funkgerätesteuerung", "Puerto de control del equipo"},
        {"rig port none", "Keine", "Ninguno"},
        {"system default", "Systemvorgabe", "Predeterminada del sistema"},
        {"speak results", "Ergebnisse ansagen", "Decir los resultados en voz alta"},
        {"words page", "Häufige Wörter", "Palabras comunes"},
        {"words group", "Anzahl der Wörter", "Número de palabras"},
        {"all words", "Alle", "Todas"},
        {"word length", "Größte Wortlänge", "Longitud máxima de palabra"},
    };
    for (const auto& row : rows) {
        QTest::addRow("de: %s", row.control) << "de" << row.control << QString::fromUtf8(row.german);
        QTest::addRow("es: %s", row.control) << "es" << row.control << QString::fromUtf8(row.spanish);
    }
}

void SetupDialogLanguagesTest::captionsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    const std::unique_ptr<TConfigureForm> dialog = shownIn(language);
    QVERIFY2(dialog, "the translation is not in the build");
    // Looked up first because value() gives an empty function for an unknown key, and calling that
    // throws instead of failing the row with a readable message.
    QVERIFY(readers().contains(control));
    QCOMPARE(readers().value(control)(*dialog), caption);
}

// English goes through the same checks without a translator, so a page too wide in its source text
// shows up as well.
void SetupDialogLanguagesTest::generalPageFitsTheSmallestScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
    QTest::newRow("English") << "en";
}

// The window manager's frame takes about 10 pixels a side and 30 for the title.
void SetupDialogLanguagesTest::generalPageFitsTheSmallestScreen()
{
    QFETCH(QString, language);
    const std::unique_ptr<TConfigureForm> dialog = shownIn(language);
    QVERIFY2(dialog, "the translation is not in the build");
    // The controls of a tab that is not current are hidden, and the loop below passes over hidden
    // ones. Without this step the General Setup page would go unchecked.
    dialog->PageControl->setCurrentWidget(dialog->GeneralSetupPage);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The larger of the layout's minimum and the one set on the dialog, taken for width and height
    // apart: 900x700 and 950x600 would give 950x700. It must stay within 1004x728, the screen less
    // the frame.
    const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
    QVERIFY2(least.width() <= 1024 - 20 && least.height() <= 768 - 40,
             qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
    // The captions are measured at the size the dialog would like, cut down to what the small
    // screen leaves, not at whatever size it happened to open with.
    dialog->resize(dialog->sizeHint().boundedTo(QSize(1024 - 20, 768 - 40)));
    // Lets pending resize and layout events through, so that the widths read below belong to the
    // new size.
    QCoreApplication::processEvents();

    // Every caption that does not wrap is shown whole.
    for (QWidget* control : dialog->GeneralSetupPage->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const auto* label = qobject_cast<QLabel*>(control);
        // Check boxes and radio buttons are QAbstractButtons too, so they count here. A label that
        // wraps is let off, since a narrower width gives it more lines and does not by itself cut
        // it.
        const bool fixedLine = (label && !label->wordWrap()) || qobject_cast<QAbstractButton*>(control);
        if (fixedLine)
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 is cut: %2 of %3 pixels")
                                    .arg(label ? label->text() : qobject_cast<QAbstractButton*>(control)->text())
                                    .arg(control->width())
                                    .arg(control->sizeHint().width())));
        // A group box is measured by its title's text alone; its size hint also covers its
        // contents.
        if (auto* group = qobject_cast<QGroupBox*>(control))
            QVERIFY2(group->width() >= group->fontMetrics().horizontalAdvance(group->title()),
                     qPrintable(group->title()));
    }
    // Comes last because it changes the current page. A failed check above returns first, so a
    // failing row leaves no pictures.
    saveShots(*dialog, language);
}

void SetupDialogLanguagesTest::saveShots(TConfigureForm& dialog, const QString& language)
{
    // An unset variable reads as an empty string, so an ordinary run leaves here and writes
    // nothing.
    const QString folder = qEnvironmentVariable("DORVANE_SHOT_DIR");
    if (folder.isEmpty())
        return;
    // In the order of the tabs. value() below gives an empty name past the end, so a fourth tab
    // would be saved as setup-de-.png instead of stopping the test.
    const QStringList pages{"characters", "general", "words"};
    for (int page = 0; page < dialog.PageControl->count(); ++page) {
        dialog.PageControl->setCurrentIndex(page);
        // The new page needs the event loop to be painted before the screen is read.
        QTest::qWait(200);
        // Window 0 stands for the whole screen, so the picture holds whatever else is on it
        // besides the dialog.
        const QPixmap shot = dialog.screen()->grabWindow(0);
        shot.save(QDir(folder).filePath(QStringLiteral("setup-%1-%2.png").arg(language, pages.value(page))));
    }
}

QTEST_MAIN(SetupDialogLanguagesTest)
#include "tst_setupdialog_languages.moc"
