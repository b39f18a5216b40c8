#pragma once

#include <QList>
#include <QString>

class QCoreApplication;
class TrainerSettings;

// The language the trainer speaks to its user: the desktop's (LANGUAGE,
// LC_MESSAGES, LANG) unless a language is chosen on the General Setup page.
// The choice takes effect when the program starts. Files the trainer writes
// (settings, lesson files, copy texts, history, tags) are never translated.
namespace InterfaceLanguage {

struct Choice {
    const char* code;     // "" for the desktop's language; stored as it stands
    const char* caption;  // shown in the list; a language's own name is not translated
    bool translated;      // the caption goes through the translation
};

// System, English, Deutsch, Español, in the list's order.
const QList<Choice>& choices();

// The stored choice, read without writing or moving anything in the store
// (a client or a render must not disturb a running trainer's settings).
QString storedChoice();

// Loads the trainer's translation and Qt's own for the chosen language (or
// the desktop's), from translationsFolder and Qt's translations folder, and
// makes that language's locale the default for numbers, dates and times on
// screen (without group separators, as the English texts write numbers).
// "pseudo" loads the lengthened test translation, keeping the desktop's locale.
// The translators live as long as the application object. Returns the
// language whose translation was loaded ("" for none: English).
QString install(QCoreApplication& application, const QString& choice, const QString& translationsFolder);

// The language of the trainer's translation installed now: "de", "es",
// "pseudo", or "" for none (English). The help page and the spoken results
// follow it.
QString loaded();

// Where the trainer's translations are: translations/ in the program's
// data folder.
QString translationsFolder(const QString& dataFolder);

}  // namespace InterfaceLanguage
