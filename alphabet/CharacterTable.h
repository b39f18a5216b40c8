#pragma once

#include "alphabet/LearningOrder.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class IniFile;
class TrainerSettings;

// Every character the program knows: the built-in order, then the
// user-defined entries of the "MorseLetter%d" store, which the table owns.
// It is the lesson's alphabet, by lesson position. Two other tables map
// text and codes for other ends: the interfering stations key their calls
// from a fixed alphabet of their own (CWCharacterTable, text to code), and
// the sending-practice decoder reads codes back to text (MorseCodebook,
// made from this table and the prosigns).
class CharacterTable {
public:
    // Rebuilds the table: the built-in order, then the filled store slots 1..24.
    void load(bool useMfjOrder, TrainerSettings& settings);
    void load(bool useMfjOrder, IniFile& ini);  // the settings of that store
    // The built-in order, then these user-defined entries (a shared lesson's).
    void load(bool useMfjOrder, const std::vector<MorseEntry>& userDefined);
    int count() const { return int(entries_.size()); }
    const MorseEntry& at(int position) const { return *entries_[size_t(position)]; }
    bool usesMfjOrder() const { return useMfjOrder_; }

    // A text character to a table position, JoinMarker or NoCharacter.
    std::uint8_t LookUpCharacter(unsigned char code) const;

private:
    bool useMfjOrder_ = false;
    std::vector<const MorseEntry*> entries_;
    std::vector<std::unique_ptr<MorseEntry>> userDefined_;
};

// The lesson: the word space, then the included characters in table order.
// Refers into a CharacterTable and owns nothing.
class CharacterList {
public:
    void build(const CharacterTable& table, int characterCount, int countMaximum,
               quint64 inclusionBits);
    int count() const { return int(entries_.size()); }
    const MorseEntry& at(int index) const { return *entries_[size_t(index)]; }
    bool isEmpty() const { return entries_.empty(); }

private:
    std::vector<const MorseEntry*> entries_;
};

// The 64-bit lesson selection kept as "Session1" (bits 0..31) and "Session2" (32..63).
namespace InclusionBits {
quint64 read(TrainerSettings& settings);
void write(TrainerSettings& settings, quint64 bits);
quint64 read(IniFile& ini);  // the settings of that store
void write(IniFile& ini, quint64 bits);
quint64 forCount(int characterCount);  // exactly bits 0..count-1
}  // namespace InclusionBits
