#pragma once

#include "alphabet/MorseEntry.h"
#include "session/SessionParameters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class CharacterTable;

// A session written down so that another trainer plays exactly it: the
// lesson's characters (with any user-defined ones), every setting that
// changes the sound, the random seed and, for a text source, the file's name
// and checksum. A small text file of "name = value" lines.
struct SharedLesson {
    static constexpr int FormatVersion = 1;
    static constexpr qint64 MaximumFileBytes = 64 * 1024;
    static constexpr const char* Suffix = "lesson";

    enum class Source { RandomGroups, TextFile, WordList, SampleContact };

    Source source = Source::RandomGroups;
    QString sourceName;          // file name only, for a named source
    QByteArray sourceChecksum;   // SHA-256 of the file's bytes, hex
    std::uint32_t seed = 0;
    bool useMfjOrder = false;
    int characterCount = 2;
    quint64 inclusionBits = ~quint64(0);
    std::vector<MorseEntry> userCharacters;  // the table's user-defined entries, in order
    QStringList characters;      // display texts of the lesson, as a check
    SessionParameters parameters;
    bool chirp = false;
    int pause = 1;               // seconds the fading runs before the first character
    quint32 wordFilter = 0x3FFFFFF;
    int maxWordLength = 20;
    int commonWordsSize = 0;
    // With parameters.weakFirst: the weights the groups were drawn by.
    std::vector<std::int64_t> weights;
    int pairFirst = 0;
    int pairSecond = 0;

    QByteArray toText() const;

    // A lesson, or why it is refused.
    struct Parsed;
    static Parsed parse(const QByteArray& text);
    static Parsed read(const QString& path);

    // For a named source: the file beside the lesson file, else in the
    // folder given (the word lists' or contacts'), with the same checksum.
    // A file larger than maximumBytes (the text files' own limit) is not
    // read at all. Its path, or empty with the refusal set.
    QString locateSource(const QString& lessonPath, const QString& dataFolder, qint64 maximumBytes,
                         QString* refusal) const;

    static QByteArray checksum(const QByteArray& bytes);
    // A file's checksum, hashed as it is read in pieces; none (with the
    // reason) for a file that cannot be read or holds more than maximumBytes,
    // which is measured before anything is read.
    struct FileChecksum {
        QByteArray checksum;  // empty when there is none
        bool tooLarge = false;
        QString reason;
    };
    static FileChecksum checksumOfFile(const QString& path, qint64 maximumBytes);
    static QString sourceWord(Source source);
};

struct SharedLesson::Parsed {
    std::optional<SharedLesson> lesson;
    QString refusal;
};
