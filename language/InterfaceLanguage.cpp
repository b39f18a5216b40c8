#include "language/InterfaceLanguage.h"

#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace InterfaceLanguage {

namespace {

const QString ProgramPrefix = QStringLiteral("dorvane");
const QString PseudoCode = QStringLiteral("pseudo");

QLocale withoutGroupSeparators(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// The locale of a chosen language: the desktop's own when it speaks that
// language (its country's conventions), else the language's usual one.
QLocale localeOf(const QString& code)
{
    const QLocale system = QLocale::system();
    const QLocale chosen(code);
    if (system.language() == chosen.language())
        return system;
    return chosen;
}

bool loadInto(QCoreApplication& application, QTranslator* translator, bool loaded)
{
    if (!loaded) {
        delete translator;
        return false;
    }
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator);
    return true;
}

// The first of the locale's interface languages with a translation there.
bool loadFor(QCoreApplication& application, const QLocale& locale, const QString& prefix, const QString& folder)
{
    auto* translator = new QTranslator;
    return loadInto(application, translator, translator->load(locale, prefix, QStringLiteral("_"), folder));
}

}  // namespace

const QList<Choice>& choices()
{
    static const QList<Choice> list{
        {"", QT_TRANSLATE_NOOP("InterfaceLanguage", "System"), true},
        {"en", "English", false},
        {"de", "Deutsch", false},
        {"es", "Español", false},
    };
    return list;
}

QString storedChoice()
{
    return IniFile::PeekString(TrainerSettings::LanguageSection, TrainerSettings::LanguageKey).trimmed();
}

QString install(QCoreApplication& application, const QString& choice, const QString& translationsFolder)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (choice == PseudoCode) {
        QLocale::setDefault(withoutGroupSeparators(QLocale::system()));
        auto* translator = new QTranslator;
        const bool loaded = translator->load(ProgramPrefix + QStringLiteral("_") + PseudoCode, translationsFolder);
        return loadInto(application, translator, loaded) ? PseudoCode : QString();
    }
    bool known = false;
    for (const Choice& c : choices())
        known = known || (!choice.isEmpty() && choice == QLatin1String(c.code));
    // An unknown stored code is taken as no choice at all.
    QLocale::setDefault(withoutGroupSeparators(known ? localeOf(choice) : QLocale::system()));
    // The desktop may list several languages (LANGUAGE=de:es): the first
    // that is English or has a translation wins.
    const QStringList wanted = known ? QStringList{choice} : QLocale::system().uiLanguages();
    for (const QString& name : wanted) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return {};
        if (!loadFor(application, language, ProgramPrefix, translationsFolder))
            continue;
        // Qt's own dialogs and buttons, when its translations are installed
        // (or shipped beside the trainer's, as on Windows).
        if (!loadFor(application, language, QStringLiteral("qtbase"), qtFolder))
            loadFor(application, language, QStringLiteral("qtbase"), translationsFolder);
        return QLocale::languageToCode(language.language());
    }
    return {};
}

QString loaded()
{
    // Read from the application's translators rather than kept aside: the
    // window's and the progress module's code run with copies of their own
    // of this file's variables, while the application object is one.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return {};
    const QString prefix = ProgramPrefix + QStringLiteral("_");
    for (const QTranslator* translator :
         application->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = QFileInfo(translator->filePath()).completeBaseName();
        if (name.startsWith(prefix))
            return name.mid(prefix.size()).section(QLatin1Char('_'), 0, 0);  // dorvane_de_DE: "de"
    }
    return {};
}

QString translationsFolder(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("translations"));
}

}  // namespace InterfaceLanguage
