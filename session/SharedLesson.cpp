/*
 * Turns a SharedLesson into "name = value" lines, reads such text back with strict checks, and
 * finds the text file a lesson was made from. toText and parse both walk the table from numbers(),
 * so a number added there is written, range-checked and required without further code; the
 * remaining entries are handled by name in both. read fetches a file's bytes for parse.
 * locateSource then uses the parsed name and checksum, comparing with what checksumOfFile gives.
 */
#include "session/SharedLesson.h"

#include "recording/RegularFile.h"
#include "session/LessonSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <functional>
#include <limits>

namespace {

// Spaces separate the parts of a value and line ends separate entries, so neither may survive
// inside a name or character: "MY WORDS" becomes "MY%20WORDS". "%" is encoded too, which lets
// decoded() undo it.
QByteArray encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text, QByteArray(), QByteArray(" =#"));
}

QString decoded(const QByteArray& text)
{
    return QUrl::fromPercentEncoding(text);
}

// Both limits are inclusive, and parse tests them before calling set, so the narrowing casts in
// the setters receive values that fit. get reads the finished parameters; set may write the Values
// they are made from.
struct Number {
    const char* key;
    qint64 minimum;
    qint64 maximum;
    std::function<qint64(const SharedLesson&)> get;
    // An entry of the session's parameters is read into the lesson's values,
    // from which LessonSettings makes the parameters once every entry is in.
    std::function<void(SharedLesson&, LessonSettings::Values&, qint64)> set;
};

// Every number of a lesson, by its key; each must be present once.
const std::vector<Number>& numbers()
{
    using L = SharedLesson;
    using V = LessonSettings::Values;
    // Built once, on the first call. toText writes in this order, while parse takes these entries
    // in whatever order they follow the format line. A key added here makes parse refuse files
    // written without it, so it bears on FormatVersion as well. The seed's upper limit exceeds
    // int, hence qint64.
    static const std::vector<Number> table = {
        {"seed", 0, 0xFFFFFFFFll, [](const L& l) { return qint64(l.seed); }, [](L& l, V&, qint64 v) { l.seed = std::uint32_t(v); }},
        {"mfj order", 0, 1, [](const L& l) { return qint64(l.useMfjOrder); }, [](L& l, V&, qint64 v) { l.useMfjOrder = v; }},
        {"character count", 1, 64, [](const L& l) { return qint64(l.characterCount); }, [](L& l, V&, qint64 v) { l.characterCount = int(v); }},
        {"character wpm", 15, 80, [](const L& l) { return qint64(l.parameters.characterWpm); },
         [](L&, V& p, qint64 v) { p.speedItem = LessonSettings::speedItemOf(int(v)); }},
        {"effective thousandths", 125, 1000, [](const L& l) { return qint64(l.parameters.effectiveThousandths); },
         [](L&, V& p, qint64 v) { p.delayItem = LessonSettings::delayItemOf(int(v)); }},
        {"pitch", 350, 1500, [](const L& l) { return qint64(l.parameters.pitch); }, [](L&, V& p, qint64 v) { p.pitch = int(v); }},
        {"noise", 0, 4, [](const L& l) { return qint64(l.parameters.noiseItem); }, [](L&, V& p, qint64 v) { p.noiseItem = int(v); }},
        {"signal", 0, 7, [](const L& l) { return qint64(l.parameters.signalItem); }, [](L&, V& p, qint64 v) { p.signalItem = int(v); }},
        {"fading", 0, 1, [](const L& l) { return qint64(l.parameters.qsb); }, [](L&, V& p, qint64 v) { p.qsb = v; }},
        {"fading slow", 0, 1, [](const L& l) { return qint64(l.parameters.qsbModeItem); }, [](L&, V& p, qint64 v) { p.qsbModeItem = int(v); }},
        {"fading deep", 0, 1, [](const L& l) { return qint64(l.parameters.qsbTypeItem); }, [](L&, V& p, qint64 v) { p.qsbTypeItem = int(v); }},
        {"straight key", 0, 1, [](const L& l) { return qint64(l.parameters.straightKey); }, [](L&, V& p, qint64 v) { p.straightKey = v; }},
        {"straight key fist", 0, 1, [](const L& l) { return qint64(l.parameters.straightKeyFist); }, [](L&, V& p, qint64 v) { p.straightKeyFist = int(v); }},
        {"speed dither", 0, 1, [](const L& l) { return qint64(l.parameters.speedStep); }, [](L&, V& p, qint64 v) { p.speedStep = v; }},
        {"speed dither size", 0, 1, [](const L& l) { return qint64(l.parameters.speedDitherSize); }, [](L&, V& p, qint64 v) { p.speedDitherSize = int(v); }},
        {"pitch dither", 0, 1, [](const L& l) { return qint64(l.parameters.pitchDither); }, [](L&, V& p, qint64 v) { p.pitchDither = v; }},
        {"variable weighting", 0, 1, [](const L& l) { return qint64(l.parameters.weighting); }, [](L&, V& p, qint64 v) { p.weighting = v; }},
        {"chirp", 0, 1, [](const L& l) { return qint64(l.chirp); }, [](L& l, V&, qint64 v) { l.chirp = v; }},
        {"interfering stations", 0, 1, [](const L& l) { return qint64(l.parameters.qrm); }, [](L&, V& p, qint64 v) { p.qrm = v; }},
        {"favour recent", 0, 1, [](const L& l) { return qint64(l.parameters.favourRecent); }, [](L&, V& p, qint64 v) { p.favourRecent = v; }},
        {"weak characters", 0, 1, [](const L& l) { return qint64(l.parameters.weakFirst); }, [](L&, V& p, qint64 v) { p.weakFirst = v; }},
        {"minutes", 1, 60, [](const L& l) { return qint64(l.parameters.sessionMinutes); }, [](L&, V& p, qint64 v) { p.sessionMinutes = int(v); }},
        {"pause", 0, 60, [](const L& l) { return qint64(l.pause); }, [](L& l, V&, qint64 v) { l.pause = int(v); }},
        {"word filter", 0, 0x3FFFFFF, [](const L& l) { return qint64(l.wordFilter); }, [](L& l, V&, qint64 v) { l.wordFilter = quint32(v); }},
        {"max word length", 2, 100, [](const L& l) { return qint64(l.maxWordLength); }, [](L& l, V&, qint64 v) { l.maxWordLength = int(v); }},
        {"number of words", 0, 3, [](const L& l) { return qint64(l.commonWordsSize); }, [](L& l, V&, qint64 v) { l.commonWordsSize = int(v); }},
    };
    return table;
}

// Written into lesson files as they stand; translated only where a message shows them.
const char* const SourceWords[] = {QT_TRANSLATE_NOOP("SharedLesson", "random groups"), QT_TRANSLATE_NOOP("SharedLesson", "text file"),
                                   QT_TRANSLATE_NOOP("SharedLesson", "word list"), QT_TRANSLATE_NOOP("SharedLesson", "sample contact")};

SharedLesson::Parsed refused(const QString& reason)
{
    return {std::nullopt, reason};
}

// Accepts 1 to 10 dots, dashes and spaces. parse copies the code into entry.code without a further
// length test, so this limit bounds that copy.
bool validCode(const QByteArray& code)
{
    if (code.isEmpty() || code.size() > 10)
        return false;
    for (char c : code)
        if (c != '.' && c != '-' && c != ' ')
            return false;
    return true;
}

}  // namespace

// The enum value indexes SourceWords, and parse casts a matching index back, so the words must
// stay in the order of Source: TextFile is 1 and gives "text file".
QString SharedLesson::sourceWord(Source source)
{
    return QString::fromLatin1(SourceWords[int(source)]);
}

QByteArray SharedLesson::checksum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Hashes the file in pieces of 64 KB, so a large text is not held in memory whole. On failure the
// checksum stays empty; tooLarge lets locateSource tell the size limit from other failures.
SharedLesson::FileChecksum SharedLesson::checksumOfFile(const QString& path, qint64 maximumBytes)
{
    FileChecksum result;
    // A size of 0 means the file outgrew the limit during reading, so its size is unknown. Sizes
    // round up: 1048577 bytes show as 2 MB, so a file just over a 1 MB limit is not reported as 1
    // MB.
    const auto tooLarge = [&result, maximumBytes](qint64 size) {
        result.tooLarge = true;
        result.reason = size > 0 ? QCoreApplication::translate("SharedLesson", "it is too large (%1 MB); files of up to %2 MB are read")
                                       .arg((size + 1024 * 1024 - 1) / (1024 * 1024))
                                       .arg(maximumBytes / (1024 * 1024))
                                 : QCoreApplication::translate("SharedLesson", "it is too large; files of up to %1 MB are read")
                                       .arg(maximumBytes / (1024 * 1024));
        return result;
    };
    QFile file;
    if (const QString error = RegularFile::openForReading(file, path); !error.isEmpty()) {
        result.reason = error;
        return result;
    }
    if (file.size() > maximumBytes)
        return tooLarge(file.size());
    // In pieces up to the limit and one byte past it: a file may grow after it was measured.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(1 << 16, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // The request shrinks to stop one byte past the limit. With a limit of 100000 the first
        // read asks for 65536 bytes and the second for 34465. A file of exactly 100000 gives 34464
        // there, then 0 on the next read, which ends the loop.
        const qint64 got = file.read(piece.data(), qMin<qint64>(piece.size(), maximumBytes + 1 - total));
        if (got < 0) {
            result.reason = file.errorString();
            return result;
        }
        if (got == 0)
            break;
        total += got;
        if (total > maximumBytes)
            return tooLarge(0);
        hash.addData(QByteArrayView(piece.constData(), got));
    }
    result.checksum = hash.result().toHex();
    return result;
}

// The format has to be the first entry, or parse refuses the text; the "#" line above it is
// skipped there.
QByteArray SharedLesson::toText() const
{
    QByteArray text = "# A Dorvane trainer lesson: the same session, sample for sample, on every trainer.\n";
    text += "format = " + QByteArray::number(FormatVersion) + '\n';
    text += "source = " + sourceWord(source).toLatin1() + '\n';
    if (source != Source::RandomGroups) {
        text += "file = " + encoded(sourceName) + '\n';
        text += "sha256 = " + sourceChecksum + '\n';
    }
    for (const Number& number : numbers())
        text += QByteArray(number.key) + " = " + QByteArray::number(number.get(*this)) + '\n';
    text += "included = " + QByteArray::number(inclusionBits, 16) + '\n';
    // One line for each user-defined character. Both halves are encoded, so the space between them
    // is the value's sole space even when a code contains spaces.
    for (const MorseEntry& entry : userCharacters)
        text += "user character = " + encoded(QString::fromLatin1(entry.display)) + ' ' +
                encoded(QString::fromLatin1(entry.code)) + '\n';
    QByteArrayList shown;
    for (const QString& character : characters)
        shown << encoded(character);
    text += "characters = " + shown.join(' ') + '\n';
    if (parameters.weakFirst && !weights.empty()) {
        QByteArrayList values;
        for (std::int64_t weight : weights)
            values << QByteArray::number(weight);
        text += "weights = " + values.join(' ') + '\n';
        // A first position of 0 means there is no pair, which is also what parse leaves when the
        // entry is absent.
        if (pairFirst > 0)
            text += "confused pair = " + QByteArray::number(pairFirst) + ' ' + QByteArray::number(pairSecond) + '\n';
    }
    return text;
}

// Stops at the first faulty line. What can be judged only with the whole text in, such as missing
// entries, speeds and the number of weights, is checked after the loop.
SharedLesson::Parsed SharedLesson::parse(const QByteArray& text)
{
    SharedLesson lesson;
    LessonSettings::Values values;
    QSet<QByteArray> seen;
    bool haveFormat = false;
    bool haveCharacters = false;
    int lineNumber = 0;
    for (QByteArray line : text.split('\n')) {
        ++lineNumber;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return refused(QCoreApplication::translate("SharedLesson", "line %1 is not \"name = value\"").arg(lineNumber));
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        // Tested before other entries, so a file in a newer format is refused for its version and
        // not for an entry unknown here.
        if (!haveFormat) {
            if (key != "format")
                return refused(QCoreApplication::translate("SharedLesson", "it does not start with its format; it is not a lesson file"));
            // Digits (with a sign) are a number, however many; only a
            // number from 1 to the largest int is a format.
            const qsizetype signs = value.startsWith('-') || value.startsWith('+') ? 1 : 0;
            // An empty value or a lone sign is "not a number". "-5" and "99999999999" pass here
            // and are refused below as out of range, one for being under 1, the other because it
            // does not fit an int.
            bool digits = value.size() > signs;
            for (qsizetype i = signs; i < value.size() && digits; ++i)
                digits = value.at(i) >= '0' && value.at(i) <= '9';
            if (!digits)
                return refused(QCoreApplication::translate("SharedLesson", "its format \"%1\" is not a number").arg(QString::fromLatin1(value)));
            bool ok = false;
            const int format = value.toInt(&ok);
            if (!ok || format < 1)
                return refused(QCoreApplication::translate("SharedLesson", "its format \"%1\" is out of range (formats are whole numbers from 1 "
                                              "to %2)").arg(QString::fromLatin1(value)).arg(std::numeric_limits<int>::max()));
            if (format > FormatVersion)
                return refused(QCoreApplication::translate("SharedLesson", "it was written by a newer trainer (lesson format %1; this trainer reads "
                                              "format %2)").arg(format).arg(FormatVersion));
            haveFormat = true;
            seen.insert(key);
            continue;
        }
        // User characters may repeat, one line each. The format is in seen as well, so a second
        // format line is refused here.
        if (key != "user character" && seen.contains(key))
            return refused(QCoreApplication::translate("SharedLesson", "line %1 gives \"%2\" a second time").arg(lineNumber).arg(QString::fromLatin1(key)));
        seen.insert(key);

        const Number* number = nullptr;
        for (const Number& candidate : numbers())
            if (key == candidate.key)
                number = &candidate;
        if (number) {
            bool ok = false;
            // Base 10 is fixed, so "0x10" is refused and not read as 16. The seed, up to
            // 4294967295, needs the wider type.
            const qint64 v = value.toLongLong(&ok, 10);
            if (!ok || v < number->minimum || v > number->maximum)
                return refused(QCoreApplication::translate("SharedLesson", "line %1: \"%2\" must be a whole number from %3 to %4")
                                   .arg(lineNumber).arg(QString::fromLatin1(key)).arg(number->minimum).arg(number->maximum));
            number->set(lesson, values, v);
        } else if (key == "source") {
            int found = -1;
            for (int s = 0; s < 4; ++s)
                if (value == SourceWords[s])
                    found = s;
            if (found < 0)
                return refused(QCoreApplication::translate("SharedLesson", "line %1: unknown source \"%2\"").arg(lineNumber).arg(QString::fromLatin1(value)));
            lesson.source = Source(found);
        } else if (key == "file") {
            lesson.sourceName = decoded(value);
        } else if (key == "sha256") {
            // toHex gives lower case, and locateSource compares the bytes as they stand.
            lesson.sourceChecksum = value.toLower();
        } else if (key == "included") {
            bool ok = false;
            lesson.inclusionBits = value.toULongLong(&ok, 16);
            if (!ok)
                return refused(QCoreApplication::translate("SharedLesson", "line %1: \"included\" is not a hexadecimal number").arg(lineNumber));
        } else if (key == "user character") {
            // Exactly one space may stand between display text and code. With more or fewer parts
            // the code stays empty and validCode refuses the line. A space within a code arrives
            // as %20, decoded after the split.
            const QByteArrayList parts = value.split(' ');
            const QByteArray display = parts.value(0).isEmpty() ? QByteArray() : decoded(parts.value(0)).toLatin1();
            const QByteArray code = parts.size() == 2 ? decoded(parts[1]).toLatin1() : QByteArray();
            // The copies below have no length check of their own, so the display text is held to 9
            // bytes here. Testing the count before the push stops the list at
            // MaxUserDefinedEntries.
            if (display.isEmpty() || display.size() > 9 || !validCode(code) ||
                lesson.userCharacters.size() >= size_t(MaxUserDefinedEntries))
                return refused(QCoreApplication::translate("SharedLesson", "line %1: not a character of the lesson").arg(lineNumber));
            MorseEntry entry{};
            std::copy(display.cbegin(), display.cend(), entry.display);
            std::copy(code.cbegin(), code.cend(), entry.code);
            lesson.userCharacters.push_back(entry);
        } else if (key == "characters") {
            haveCharacters = true;
            for (const QByteArray& part : value.split(' '))
                if (!part.isEmpty())
                    lesson.characters << decoded(part);
        } else if (key == "weights") {
            for (const QByteArray& part : value.split(' ')) {
                bool ok = false;
                const qint64 weight = part.toLongLong(&ok);
                // The upper limit is 4294967296, so even thousands of weights add up far below
                // what 64 bits hold. Doubled spaces make an empty part, which is refused here but
                // passed over in "characters".
                if (!ok || weight < 1 || weight > (qint64(1) << 32))
                    return refused(QCoreApplication::translate("SharedLesson", "line %1: the weights must be whole numbers above 0").arg(lineNumber));
                lesson.weights.push_back(weight);
            }
        } else if (key == "confused pair") {
            const QByteArrayList parts = value.split(' ');
            if (parts.size() != 2)
                return refused(QCoreApplication::translate("SharedLesson", "line %1: the confused pair is two positions").arg(lineNumber));
            lesson.pairFirst = parts[0].toInt();
            lesson.pairSecond = parts[1].toInt();
        } else {
            return refused(QCoreApplication::translate("SharedLesson", "line %1: unknown entry \"%2\"").arg(lineNumber).arg(QString::fromLatin1(key)));
        }
    }
    if (!haveFormat)
        return refused(QCoreApplication::translate("SharedLesson", "it is empty; it is not a lesson file"));
    // A missing number is refused and not filled from a default, which could make the session
    // differ from the one written down.
    for (const Number& number : numbers())
        if (!seen.contains(number.key))
            return refused(QCoreApplication::translate("SharedLesson", "it has no \"%1\" entry").arg(QString::fromLatin1(number.key)));
    // A speed within the table's limits may still not be on offer; a negative item stands for
    // that. The test has to come before parametersOf takes the items.
    if (values.speedItem < 0 || values.delayItem < 0)
        return refused(QCoreApplication::translate("SharedLesson", "its speeds are not ones the trainer offers"));
    lesson.parameters = LessonSettings::parametersOf(values);
    if (!haveCharacters || lesson.characters.isEmpty())
        return refused(QCoreApplication::translate("SharedLesson", "it names no characters"));
    if (lesson.source != Source::RandomGroups) {
        // locateSource appends this name to a folder, so it must be a bare file name.
        // "../words.txt" fails because its fileName() is "words.txt"; ".." and "." equal their own
        // fileName() and need their own tests.
        const QString name = lesson.sourceName;
        if (name.isEmpty() || name != QFileInfo(name).fileName() || name == QLatin1String("..") ||
            name == QLatin1String("."))
            return refused(QCoreApplication::translate("SharedLesson", "its text file must be named by its file name alone"));
        if (lesson.sourceChecksum.size() != 64)
            return refused(QCoreApplication::translate("SharedLesson", "it has no checksum of its text file"));
    }
    // Weights belong to characters by position, so the counts must agree: 12 characters need 12
    // weights. Other sources do not draw groups by them.
    if (lesson.parameters.weakFirst && lesson.source == Source::RandomGroups &&
        lesson.weights.size() != size_t(lesson.characters.size()))
        return refused(QCoreApplication::translate("SharedLesson", "its weights do not match its characters"));
    return {lesson, QString()};
}

SharedLesson::Parsed SharedLesson::read(const QString& path)
{
    QFile file;
    if (const QString error = RegularFile::openForReading(file, path); !error.isEmpty())
        return refused(QCoreApplication::translate("SharedLesson", "it cannot be read: %1").arg(error));
    if (file.size() > MaximumFileBytes)
        return refused(QCoreApplication::translate("SharedLesson", "it is larger than a lesson file can be"));
    const QByteArray text = file.read(MaximumFileBytes + 1);
    // A lesson file has no zero bytes. A UTF-16 text, for example, has one beside each Latin
    // letter and is refused here.
    if (text.contains('\0'))
        return refused(QCoreApplication::translate("SharedLesson", "it is not a text file"));
    return parse(text);
}

// Returns the first candidate whose checksum matches; a file of the right name with other contents
// does not end the search. refusal is written only when nothing matches, and must not be null
// because it is not tested.
QString SharedLesson::locateSource(const QString& lessonPath, const QString& dataFolder, qint64 maximumBytes,
                                   QString* refusal) const
{
    QStringList candidates{QFileInfo(lessonPath).dir().filePath(sourceName)};
    // QDir takes an empty name as the current directory, so without this test that folder would be
    // searched.
    if (!dataFolder.isEmpty())
        candidates << QDir(dataFolder).filePath(sourceName);
    bool found = false;
    QString tooLarge;
    for (const QString& candidate : candidates) {
        const FileChecksum read = checksumOfFile(candidate, maximumBytes);
        // Keeps the first such reason. It is shown only when no candidate could be hashed: a
        // differing file outranks one that is too large, and "missing" comes last.
        if (read.tooLarge && tooLarge.isEmpty())
            tooLarge = read.reason;
        if (read.checksum.isEmpty())
            continue;
        found = true;
        if (read.checksum == sourceChecksum)
            return candidate;
    }
    // A file too large to be read cannot be the one the lesson was made with.
    const QString shownSource = QCoreApplication::translate("SharedLesson", SourceWords[int(source)]);
    *refusal = found ? QCoreApplication::translate("SharedLesson", "its %1 %2 differs from the one the lesson was made with (its checksum does not match)")
                           .arg(shownSource, sourceName)
             : !tooLarge.isEmpty() ? QCoreApplication::translate("SharedLesson", "its %1 %2 cannot be used: %3").arg(shownSource, sourceName, tooLarge)
                     : QCoreApplication::translate("SharedLesson", "its %1 %2 is missing; put it beside the lesson file").arg(shownSource, sourceName);
    return QString();
}
