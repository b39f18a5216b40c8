#pragma once

#include "sources/PlainTextFile.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class RandomNumber;

// Turning a word-list or sample-contact file into the entries of a word or
// contact session.
namespace WordList {

constexpr std::uint32_t DefaultWordFilter = 0x3FFFFFF;  // bits 0..25: A to Z
constexpr int DefaultMaxWordLength = 20;

// Codes 0..32 off both ends.
QString trimmed(const QString& text);

// The filter bit a first character selects: ((code OR 0x20) - 0x61) mod 32.
// A..Z and a..z give 0..25; other characters land where the same arithmetic
// puts them (digits on 15..24, "!" on 0, some punctuation on 26..31).
int filterBit(QChar first);

// Kept when the first character's bit is set and the entry has at most
// maxWordLength characters. An empty entry has no first character and is dropped.
bool passesFilter(const QString& entry, std::uint32_t wordFilter, int maxWordLength);

// "Common Words Size": 0 no cap, 1 500, 2 250, 3 100, anything else no cap.
// -1 means no cap.
int capForSize(int commonWordsSize);

// Sorted without regard to letter case, each spelling once; of entries
// that differ only in case the one loaded first survives.
QStringList sortedUnique(const QStringList& lines, const Cancellation* cancellation = nullptr);

// Deletes the entry at RandomNumber Next(count) until cap entries are left;
// the survivors keep their order. cap < 0 keeps everything.
void applyCap(QStringList& entries, int cap, const RandomNumber& random);

// A word list: sorted and de-duplicated as loaded, then trimmed, filtered
// and capped.
QStringList prepareWords(const QStringList& lines, std::uint32_t wordFilter, int maxWordLength,
                         int commonWordsSize, const RandomNumber& random);

// The part of prepareWords that needs no random source, for a thread of its
// own: sorted, de-duplicated, trimmed and filtered, not yet capped.
QStringList filterWords(const QStringList& lines, std::uint32_t wordFilter, int maxWordLength,
                        const Cancellation* cancellation = nullptr);

// A contact file: every line trimmed, order, duplicates and empty lines kept.
QStringList prepareContacts(const QStringList& lines);

struct Settings {
    std::uint32_t wordFilter = DefaultWordFilter;  // "Word Filter"
    int maxWordLength = DefaultMaxWordLength;      // "Max Word Length"
    int commonWordsSize = 0;                       // "Common Words Size", read when preparing
};

struct Prepared {
    PlainTextFile::Status status = PlainTextFile::Status::Missing;
    QString reason;       // why no session can be made of the file; empty when status is Ok
    QStringList entries;  // at least one that is not empty when status is Ok
};

// Reads and prepares one file: a word list when isWordFile, else contacts.
// A file that leaves nothing to send (blank, or no word through the filter)
// is Status::Empty with its reason. held: as for PlainTextFile::read, the
// codes above 127 of the table that sends the entries.
Prepared prepareFile(const QString& path, bool isWordFile, const Settings& settings,
                     const RandomNumber& random, const EightBitText::Held& held = {});

// prepareFile in two halves. The first reads and filters, and may run on
// any thread; the random cap (a word list with a "Common Words Size") is
// left to the second, on the thread that owns the random source. With a
// cancellation, the first throws Cancellation::Cancelled once it is raised.
Prepared readAndFilter(const QString& path, bool isWordFile, const Settings& settings,
                       const Cancellation* cancellation = nullptr, const EightBitText::Held& held = {});
void finishPrepared(Prepared& prepared, bool isWordFile, const Settings& settings, const RandomNumber& random);

}  // namespace WordList
