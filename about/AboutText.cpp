/*
 * Supplies what an about box shows or opens: the version, the guide, the report address and the
 * path of the help page. The version takes two steps: programFileVersion packs four 16-bit numbers
 * into two 32-bit words, and versionText unpacks three of them for display. The remaining
 * functions need no order of calls. Results are not cached, so text is translated with whatever
 * translation is loaded at the moment of the call.
 */
#include "about/AboutText.h"

#include "BuildInfo.h"
#include "language/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_WIN
#include <string>
#include <vector>

#include <windows.h>
#endif

namespace AboutText {

#ifdef Q_OS_WIN
// Asks Windows for the size of the version block, loads the block, then finds the fixed part
// inside it. Each step depends on the one before, and a failure at any of them returns false with
// *version untouched, which lets programFileVersion go on with its own numbers. The version
// pointer is not checked, so it must not be null.
bool readFileVersion(const QString& path, FileVersion* version)
{
    // The string must outlive both calls below, since they read it through c_str().
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(name.c_str(), &handle);
    // A size of 0 is how the call reports failure, including a file without version information.
    if (size == 0)
        return false;
    std::vector<char> block(size);
    if (!GetFileVersionInfoW(name.c_str(), 0, size, block.data()))
        return false;
    // VerQueryValueW copies nothing: value will point into block, so it may be used only while
    // block exists. The path of a single backslash selects the root of the version information,
    // which is the VS_FIXEDFILEINFO. The length check makes sure the whole structure is there
    // before its fields are read.
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return false;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // The signature Windows defines for this structure; anything else means the bytes are not a
    // VS_FIXEDFILEINFO and its version fields mean nothing.
    if (fixed->dwSignature != 0xFEEF04BD)
        return false;
    // The two words are copied out here, before block is freed on return. They already have the
    // layout of FileVersion, so no repacking is needed.
    version->mostSignificant = fixed->dwFileVersionMS;
    version->leastSignificant = fixed->dwFileVersionLS;
    return true;
}
#endif

// On Windows the program file is tried first and the build's constants are reached only when its
// path or its version cannot be had. Elsewhere the constants are the only source. There is thus no
// failure for a caller to handle.
FileVersion programFileVersion()
{
    FileVersion version;
#ifdef Q_OS_WIN
    wchar_t program[MAX_PATH + 1] = {};
    // A null module handle means the running program itself, not a DLL.
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    // A length of 0 is a failure, and a path too long for the buffer comes back cut off with the
    // length equal to the size passed in. With MAX_PATH at 260, a length of 259 is accepted and
    // 260 is refused, so a truncated path is never used to look for a version.
    if (length > 0 && length < MAX_PATH
        && readFileVersion(QString::fromWCharArray(program, int(length)), &version))
        return version;
#endif
    // The shift binds tighter than the bitwise or, so no brackets are needed. Version 9.1 gives
    // 0x00090001. Each number must fit in 16 bits: a minor number above 65535 would spill into the
    // major one. The casts keep the shift in unsigned arithmetic.
    version.mostSignificant = quint32(DORVANE_VERSION_MAJOR) << 16 | quint32(DORVANE_VERSION_MINOR);
    version.leastSignificant = quint32(DORVANE_VERSION_PATCH) << 16 | quint32(DORVANE_VERSION_TWEAK);
    return version;
}

// Undoes the packing for the first three numbers. The low half of leastSignificant, the build
// number, is left out.
QString versionText(const FileVersion& version)
{
    // The inner cast keeps 16 bits and the outer one reads them as signed. 0x00090001 gives 9 here
    // and 1 on the next line, while a half of 0xFFFF would show as -1.
    const int major = qint16(quint16(version.mostSignificant >> 16));
    const int minor = qint16(quint16(version.mostSignificant & 0xFFFF));
    const int release = qint16(quint16(version.leastSignificant >> 16));
    // Each arg() fills the lowest-numbered marker still left, so a translation may move %1, %2 and
    // %3 about but must keep all three.
    return QCoreApplication::translate("AboutText", "Version %1.%2.%3").arg(major).arg(minor).arg(release);
}

// Decides between translating and showing verbatim by comparing the configured text with the
// default sentence.
QString reportAddress()
{
    // The build's own address; the default sentence is translated, an
    // address given at build time is shown as it is.
    static const char* const defaultAddress = QT_TRANSLATE_NOOP("AboutText", "See \"Reporting problems\" in the README");
    // The contents are compared, not the pointers, and must match to the letter. If the default in
    // the build configuration is reworded, the sentence here has to change with it, or it will be
    // shown untranslated.
    if (qstrcmp(DORVANE_REPORT_ADDRESS, defaultAddress) == 0)
        return QCoreApplication::translate("AboutText", defaultAddress);
    // QStringLiteral needs DORVANE_REPORT_ADDRESS to be a string literal at compile time.
    return QStringLiteral(DORVANE_REPORT_ADDRESS);
}

// Takes the language loaded now, so a path kept by the caller does not follow a later change of
// language.
QString helpPagePath(const QString& dataFolder)
{
    return helpPagePath(dataFolder, InterfaceLanguage::loaded());
}

// The translated page is returned only if it exists; the plain index.html is returned without a
// check, so the result may name a file that is not there.
QString helpPagePath(const QString& dataFolder, const QString& language)
{
    const QDir help(QDir(dataFolder).filePath(QStringLiteral("help")));
    // An empty language goes straight to index.html; otherwise the name tried would be
    // "index..html".
    if (!language.isEmpty()) {
        // For the data folder "/data" and the language "de" this is /data/help/index.de.html. A
        // directory of that name does not count, because isFile() is false for it.
        const QString translated = help.filePath(QStringLiteral("index.%1.html").arg(language));
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return help.filePath(QStringLiteral("index.html"));
}

// The array holds the English source texts, which are also the keys for looking up translations.
// Changing even a line break inside a paragraph makes a new key, and that paragraph then appears
// in English until its translation is updated. A new paragraph needs the same macro with the same
// context, "AboutText", to be picked up for translation.
QString helpText()
{
    // A paragraph each, so that each is translated as a whole; the lines are
    // broken to the width of the about box's text field.
    static const char* const paragraphs[] = {
        QT_TRANSLATE_NOOP("AboutText",
                          "How to learn Morse code with this trainer"),
        QT_TRANSLATE_NOOP("AboutText",
                          "The Dorvane method teaches you to copy Morse by ear\n"
                          "one character at a time, and always at the speed you\n"
                          "mean to reach in the end."),
        QT_TRANSLATE_NOOP("AboutText",
                          "1. Choose your target character speed under\n"
                          "\"Actual Character Speed\". Start at that speed from\n"
                          "the very first lesson. Slow characters teach you to\n"
                          "count dots and dashes, and that habit has to be\n"
                          "unlearned later. At full speed each character is a\n"
                          "sound of its own, and that is what you want to hear."),
        QT_TRANSLATE_NOOP("AboutText",
                          "2. Set the number of characters to two. The lesson\n"
                          "then holds the first two characters of the learning\n"
                          "order."),
        QT_TRANSLATE_NOOP("AboutText",
                          "3. Set \"Display Delay\" to Hide, so that the text\n"
                          "shows only when the session is over and you cannot\n"
                          "read ahead of your paper copy. Press Start (F5), and\n"
                          "once the Morse begins, write down on paper every\n"
                          "character you hear. If you miss one, leave a gap and\n"
                          "go straight on to the next; do not stop to think.\n"
                          "The session stops by itself after five minutes."),
        QT_TRANSLATE_NOOP("AboutText",
                          "4. Press Check Copy (toolbar or Progress menu), type\n"
                          "in what you wrote and press Check (Ctrl+Enter). The\n"
                          "trainer marks every wrong, missed and extra character\n"
                          "and works out the percentage you copied correctly."),
        QT_TRANSLATE_NOOP("AboutText",
                          "5. If you copied 90 percent or better, press \"Add the\n"
                          "next character\" (or raise the character spinner by\n"
                          "one). The next character of the order joins the\n"
                          "lesson; click it under the count to hear it and see\n"
                          "its dots and dashes. If you copied less, repeat the\n"
                          "session with the same characters."),
        QT_TRANSLATE_NOOP("AboutText",
                          "6. Expect your accuracy to drop each time a new\n"
                          "character joins the lesson, and expect it to recover\n"
                          "after a few sessions. This is normal and is part of\n"
                          "how the method works."),
        QT_TRANSLATE_NOOP("AboutText",
                          "How fast will you progress? Everyone is different.\n"
                          "Some learners add a new character after one or two\n"
                          "sessions, others need many more. After the first\n"
                          "few characters you can estimate your own rate as a\n"
                          "number of hours per character, and from it the time\n"
                          "you will need for the whole alphabet. Do not compare\n"
                          "yourself with anyone else."),
        QT_TRANSLATE_NOOP("AboutText",
                          "The method rewards you all the time. You always copy\n"
                          "most of what you hear, and each step forward is a\n"
                          "single character, so the goal is never far away."),
        QT_TRANSLATE_NOOP("AboutText",
                          "It only works if you test yourself honestly. Count\n"
                          "every character you missed or wrote wrongly, and\n"
                          "only move on when you really reach 90 percent.\n"
                          "Keep each session at least five minutes long: a\n"
                          "shorter one does not tell you whether you can keep\n"
                          "up your copy."),
        QT_TRANSLATE_NOOP("AboutText",
                          "The groups of characters have random lengths, from\n"
                          "one to eight characters. This gets you used to the\n"
                          "irregular rhythm of real text and makes the step\n"
                          "from groups to words much easier."),
        QT_TRANSLATE_NOOP("AboutText",
                          "If the full speed is too much at first, leave the\n"
                          "character speed where it is and choose a lower\n"
                          "\"Effective Code Speed\". Characters keep their full\n"
                          "speed and only the gaps between them grow longer.\n"
                          "Close the gaps again as your copy improves."),
        QT_TRANSLATE_NOOP("AboutText",
                          "Practise a little every day rather than a lot once a\n"
                          "week. Two or three sessions a day, with a short rest\n"
                          "between them, work better than an hour at a time."),
        QT_TRANSLATE_NOOP("AboutText",
                          "When copying in quiet conditions becomes easy, add\n"
                          "noise, a weaker signal, fading or the interfering\n"
                          "stations. Real signals are seldom clean, and the\n"
                          "practice will pay off when you listen on the bands."),
        QT_TRANSLATE_NOOP("AboutText",
                          "Once you know every character, the Words and QSO's\n"
                          "buttons appear on the toolbar. Practise on common\n"
                          "words first, then on sample contacts. In contacts,\n"
                          "pay special attention to call signs, locations and\n"
                          "numerals: they cannot be guessed from the context,\n"
                          "so you have to copy every character of them."),
        QT_TRANSLATE_NOOP("AboutText",
                          "Progress (toolbar or Progress menu) charts the\n"
                          "accuracy of your checked sessions by date and the\n"
                          "characters you have learnt, lists your weakest\n"
                          "characters, and exports every session to a CSV file\n"
                          "for a spreadsheet."),
        QT_TRANSLATE_NOOP("AboutText",
                          "The keys: F5 Start, Esc Stop, F6 Words, F7 QSO's,\n"
                          "Ctrl+O Text File, Ctrl+R Record Audio File, Ctrl+,\n"
                          "Setup, F1 Help, Ctrl+Q Finish. Tab moves between\n"
                          "the controls and the arrow keys within a group."),
        QT_TRANSLATE_NOOP("AboutText",
                          "No sound? Choose the sound card under \"Sound\n"
                          "Output\" on the setup dialog's General Setup page."),
        QT_TRANSLATE_NOOP("AboutText",
                          "The trainer can also be run from the command line:\n"
                          "dorvane-trainer --start starts a session in the\n"
                          "running trainer, --stop stops it, --record FILE\n"
                          "records the next one, and --render writes a lesson\n"
                          "to a sound file; --help lists them all."),
        QT_TRANSLATE_NOOP("AboutText",
                          "When you can copy words and contacts at your target\n"
                          "speed, go on the air and listen to real stations."),
        QT_TRANSLATE_NOOP("AboutText",
                          "Good luck with your Morse, and enjoy it!"),
    };
    // QT_TRANSLATE_NOOP only marks the texts; the translation happens in this loop, in array
    // order. A paragraph without a translation comes back as its source text, so a partly
    // translated guide shows both languages.
    QStringList shown;
    for (const char* paragraph : paragraphs)
        shown << QCoreApplication::translate("AboutText", paragraph);
    // A blank line stands between paragraphs, and a single newline ends the text.
    return shown.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

}  // namespace AboutText
