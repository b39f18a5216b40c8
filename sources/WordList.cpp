#include "sources/WordList.h"

#include "signal/RandomNumber.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <numeric>
#include <vector>

namespace WordList {

namespace {

// Counts the entries still present, so that the k-th survivor is found
// in log time: deleting by position from a large list stays n log n.
class SurvivorIndex {
public:
    explicit SurvivorIndex(int size) : tree_(size_t(size) + 1, 0), size_(size)
    {
        for (int i = 1; i <= size; ++i) {
            tree_[size_t(i)] += 1;
            const int parent = i + (i & -i);
            if (parent <= size)
                tree_[size_t(parent)] += tree_[size_t(i)];
        }
        step_ = 1;
        while (step_ * 2 <= size)
            step_ *= 2;
    }

    // Removes the survivor at 0-based position k and returns its original index.
    int removeAt(int k)
    {
        int position = 0;
        int remaining = k + 1;
        for (int step = step_; step > 0; step /= 2) {
            const int next = position + step;
            if (next <= size_ && tree_[size_t(next)] < remaining) {
                position = next;
                remaining -= tree_[size_t(next)];
            }
        }
        for (int i = position + 1; i <= size_; i += i & -i)
            tree_[size_t(i)] -= 1;
        return position;
    }

private:
    std::vector<int> tree_;
    int size_;
    int step_;
};

}  // namespace

QString trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

int filterBit(QChar first)
{
    return ((int(first.unicode()) | 0x20) - 0x61) & 31;
}

bool passesFilter(const QString& entry, std::uint32_t wordFilter, int maxWordLength)
{
    if (entry.isEmpty())
        return false;
    if (((wordFilter >> filterBit(entry.at(0))) & 1U) == 0)
        return false;
    return entry.size() <= maxWordLength;
}

int capForSize(int commonWordsSize)
{
    switch (commonWordsSize) {
    case 1: return 500;
    case 2: return 250;
    case 3: return 100;
    default: return -1;
    }
}

QStringList sortedUnique(const QStringList& lines, const Cancellation* cancellation)
{
    // Sorting on the first eight folded characters, packed into two words,
    // keeps most comparisons off the strings themselves; only equal prefixes
    // compare whole lines. The load index breaks ties, so of spellings that
    // compare equal the first loaded leads its run.
    struct Item {
        std::uint64_t high;
        std::uint64_t low;
        qsizetype index;
    };
    std::vector<Item> items;
    items.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        std::uint64_t packed[2] = {0, 0};
        const qsizetype prefix = std::min<qsizetype>(line.size(), 8);
        for (qsizetype k = 0; k < prefix; ++k)
            packed[k / 4] |= std::uint64_t(line.at(k).toCaseFolded().unicode()) << (48 - 16 * (k % 4));
        items.push_back({packed[0], packed[1], i});
        if ((i & 0xFFFF) == 0)
            Cancellation::check(cancellation);
    }
    // A cancelled sort leaves by the exception, which std::sort lets through
    // with the items merely out of order.
    std::sort(items.begin(), items.end(), [&lines, cancellation](const Item& a, const Item& b) {
        Cancellation::check(cancellation);
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const int order = QString::compare(lines.at(a.index), lines.at(b.index), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.index < b.index;
    });
    QStringList result;
    result.reserve(lines.size());
    const Item* previous = nullptr;
    for (const Item& item : items) {
        if (previous && previous->high == item.high && previous->low == item.low
            && QString::compare(lines.at(previous->index), lines.at(item.index), Qt::CaseInsensitive) == 0)
            continue;
        result.append(lines.at(item.index));
        previous = &item;
    }
    return result;
}

void applyCap(QStringList& entries, int cap, const RandomNumber& random)
{
    const int count = int(entries.size());
    if (cap < 0 || count <= cap)
        return;
    SurvivorIndex survivors(count);
    std::vector<bool> removed(size_t(count), false);
    for (int left = count; left > cap; --left)
        removed[size_t(survivors.removeAt(random.Next(left)))] = true;
    QStringList kept;
    kept.reserve(cap);
    for (int i = 0; i < count; ++i) {
        if (!removed[size_t(i)])
            kept.append(entries.at(i));
    }
    entries = std::move(kept);
}

QStringList filterWords(const QStringList& lines, std::uint32_t wordFilter, int maxWordLength,
                        const Cancellation* cancellation)
{
    // Duplicates are found as the lines are loaded, before trimming.
    const QStringList sorted = sortedUnique(lines, cancellation);
    QStringList entries;
    entries.reserve(sorted.size());
    for (const QString& line : sorted) {
        QString entry = trimmed(line);
        if (passesFilter(entry, wordFilter, maxWordLength))
            entries.append(std::move(entry));
        if ((entries.size() & 0xFFFF) == 0)
            Cancellation::check(cancellation);
    }
    return entries;
}

QStringList prepareWords(const QStringList& lines, std::uint32_t wordFilter, int maxWordLength,
                         int commonWordsSize, const RandomNumber& random)
{
    QStringList entries = filterWords(lines, wordFilter, maxWordLength);
    applyCap(entries, capForSize(commonWordsSize), random);
    return entries;
}

QStringList prepareContacts(const QStringList& lines)
{
    QStringList entries;
    entries.reserve(lines.size());
    for (const QString& line : lines)
        entries.append(trimmed(line));
    return entries;
}

Prepared readAndFilter(const QString& path, bool isWordFile, const Settings& settings,
                       const Cancellation* cancellation, const EightBitText::Held& held)
{
    // Letters are brought to the table's text before the filter sees them:
    // "Äpfel" is filtered, sorted and counted as "Apfel" is.
    PlainTextFile::ReadResult file = PlainTextFile::read(path, PlainTextFile::MaximumBytes, cancellation, held);
    Prepared prepared;
    prepared.status = file.status;
    prepared.reason = file.reason;
    if (!file.ok())
        return prepared;
    prepared.entries = isWordFile ? filterWords(file.lines, settings.wordFilter, settings.maxWordLength, cancellation)
                                  : prepareContacts(file.lines);
    // Entries are trimmed, so a blank one is empty. A session of nothing
    // would run silent; say why instead.
    if (std::all_of(prepared.entries.cbegin(), prepared.entries.cend(),
                    [](const QString& entry) { return entry.isEmpty(); })) {
        const QString name = QDir::toNativeSeparators(path);
        prepared.status = PlainTextFile::Status::Empty;
        const bool blank = std::all_of(file.lines.cbegin(), file.lines.cend(),
                                       [](const QString& line) { return trimmed(line).isEmpty(); });
        prepared.reason = isWordFile && !blank
            ? QCoreApplication::translate("WordList", "No word of \"%1\" passes the word filter and length of the setup dialog.").arg(name)
            : QCoreApplication::translate("WordList", "\"%1\" is empty: there is nothing to send.").arg(name);
        prepared.entries.clear();
    }
    return prepared;
}

void finishPrepared(Prepared& prepared, bool isWordFile, const Settings& settings, const RandomNumber& random)
{
    // The cap keeps at least 100 entries of a list that has any, so it
    // cannot leave an empty one.
    if (isWordFile && prepared.status == PlainTextFile::Status::Ok)
        applyCap(prepared.entries, capForSize(settings.commonWordsSize), random);
}

Prepared prepareFile(const QString& path, bool isWordFile, const Settings& settings,
                     const RandomNumber& random, const EightBitText::Held& held)
{
    Prepared prepared = readAndFilter(path, isWordFile, settings, nullptr, held);
    finishPrepared(prepared, isWordFile, settings, random);
    return prepared;
}

}  // namespace WordList
