/*
 * Assembles the table of known characters and picks a lesson from it. CharacterTable points at the
 * static built-in entries first and at its own heap copies of the user-defined ones after them;
 * CharacterList points into that table. Each load frees the previous user-defined entries, so a
 * list built earlier must be built again before it is used. InclusionBits stores the selection
 * that CharacterList::build reads.
 */
#include "alphabet/CharacterTable.h"

#include "alphabet/MorseDefinitions.h"
#include "store/TrainerSettings.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies at most maxChars characters as 8-bit text and zero-fills the rest of the field.
template <size_t N>
void fillField(char (&field)[N], const QString& text, int maxChars)
{
    std::memset(field, 0, N);
    const QByteArray bytes = text.left(maxChars).toLatin1();
    // Stopping at N - 1 leaves the last byte zero, so the field is terminated whatever the text's
    // length.
    std::memcpy(field, bytes.constData(), std::min(size_t(bytes.size()), N - 1));
}

}  // namespace

void CharacterTable::load(bool useMfjOrder, IniFile& ini)
{
    TrainerSettings settings(ini);
    load(useMfjOrder, settings);
}

void CharacterTable::load(bool useMfjOrder, TrainerSettings& settings)
{
    useMfjOrder_ = useMfjOrder;
    entries_.clear();
    userDefined_.clear();
    for (const MorseEntry& entry : LearningOrder::of(useMfjOrder))
        entries_.push_back(&entry);

    // The same reading rule as the character editor's.
    for (const MorseDefinition& definition : MorseDefinitionStore::read(settings)) {
        auto entry = std::make_unique<MorseEntry>();
        fillField(entry->code, definition.Content, 10);
        // Ten display characters would leave no room for the terminator.
        fillField(entry->display, definition.Display, 9);
        // The pointer is taken before the move empties the unique_ptr. It stays valid when
        // userDefined_ grows, because the entry itself stays put on the heap.
        entries_.push_back(entry.get());
        userDefined_.push_back(std::move(entry));
    }
}

void CharacterTable::load(bool useMfjOrder, const std::vector<MorseEntry>& userDefined)
{
    useMfjOrder_ = useMfjOrder;
    entries_.clear();
    userDefined_.clear();
    for (const MorseEntry& entry : LearningOrder::of(useMfjOrder))
        entries_.push_back(&entry);
    for (const MorseEntry& given : userDefined) {
        auto entry = std::make_unique<MorseEntry>(given);
        // The caller's arrays may be filled to the last byte, so both get a terminator here.
        entry->code[sizeof(entry->code) - 1] = 0;
        entry->display[sizeof(entry->display) - 1] = 0;
        entries_.push_back(entry.get());
        userDefined_.push_back(std::move(entry));
    }
}

std::uint8_t CharacterTable::LookUpCharacter(unsigned char code) const
{
    // The map has 128 elements, so higher codes must not index it; they can still match a
    // user-defined entry below.
    std::uint8_t result = code >= 128 ? NoCharacter : characterMap(useMfjOrder_)[code];
    // Built-in characters win over user-defined ones. Code 0 stops here because it would match the
    // terminator of an empty display text.
    if (result != NoCharacter || code == 0)
        return result;
    for (int position = FirstUserDefinedPosition; position < count(); ++position) {
        // Only the first display character counts, and of several entries that share it the lowest
        // position wins.
        if (static_cast<unsigned char>(entries_[size_t(position)]->display[0]) == code)
            return std::uint8_t(position);
    }
    return result;
}

void CharacterList::build(const CharacterTable& table, int characterCount, int countMaximum,
                          quint64 inclusionBits)
{
    entries_.clear();
    if (table.count() == 0)
        return;
    entries_.push_back(&table.at(0));
    // Position 0 is the word space, so bit i stands for position i + 1: bits 101 with a count of 3
    // select positions 1 and 3. The limit of 64 keeps the shift inside the 64-bit mask, and a
    // limit of zero or less leaves the word space alone.
    const int last = std::min({characterCount, countMaximum, table.count() - 1, 64});
    for (int i = 0; i < last; ++i) {
        if (inclusionBits & (quint64(1) << i))
            entries_.push_back(&table.at(i + 1));
    }
}

namespace InclusionBits {

quint64 read(TrainerSettings& settings)
{
    return settings.inclusionBits();
}

void write(TrainerSettings& settings, quint64 bits)
{
    settings.setInclusionBits(bits);
}

quint64 read(IniFile& ini)
{
    TrainerSettings settings(ini);
    return read(settings);
}

void write(IniFile& ini, quint64 bits)
{
    TrainerSettings settings(ini);
    write(settings, bits);
}

quint64 forCount(int characterCount)
{
    if (characterCount <= 0)
        return 0;
    // Shifting a 64-bit value by 64 is undefined, so the full mask is returned directly.
    if (characterCount >= 64)
        return ~quint64(0);
    // A count of 3 gives 8 - 1 = 7, the lowest three bits.
    return (quint64(1) << characterCount) - 1;
}

}  // namespace InclusionBits
