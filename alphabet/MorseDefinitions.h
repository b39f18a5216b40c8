#pragma once

#include "store/TrainerSettings.h"

#include <QString>
#include <QStringList>

#include <vector>

class IniFile;

// One character of the learner's own: neither field is checked.
struct MorseDefinition {
    QString Display;  // shown in the copy display and on the setup dialog's box
    QString Content;  // the code as typed: "." a dot, "-" a dash
};

// The store: sections "MorseLetter1".."MorseLetter24", values "Content" and
// "Display". A section with an empty "Content" holds no definition.
namespace MorseDefinitionStore {
constexpr int MaxDefinitions = TrainerSettings::MorseLetterCount;
QString sectionName(int number);  // "MorseLetter%d"
// The filled sections 1..24 in the order of their numbers; gaps are skipped.
std::vector<MorseDefinition> read(TrainerSettings& settings);
std::vector<MorseDefinition> read(IniFile& ini);
// Numbered from 1 without gaps; every section above the last one written is removed.
void write(TrainerSettings& settings, const std::vector<MorseDefinition>& definitions);
void write(IniFile& ini, const std::vector<MorseDefinition>& definitions);
// The IniFile forms work on the settings of that store.
}  // namespace MorseDefinitionStore

// What the character editor works on between its showing and its hiding.
// Current() is -1 while no definition is current; the edits then change nothing.
class MorseDefinitionEditor {
public:
    static constexpr int MaxDisplayLength = 6;

    void Load(TrainerSettings& settings);  // a new list from the store; the first one current
    void Save(TrainerSettings& settings);  // writes the list back and empties it
    void Load(IniFile& ini);
    void Save(IniFile& ini);

    int Count() const { return int(Definitions.size()); }
    const MorseDefinition& At(int index) const { return Definitions[size_t(index)]; }
    QStringList DisplayTexts() const;
    int Current() const { return CurrentDefinition; }
    bool NewEnabled() const { return Count() < MorseDefinitionStore::MaxDefinitions; }

    // An index outside the list changes nothing; returns whether it was taken.
    bool Select(int index);
    void SetDisplay(const QString& text);
    void SetContent(const QString& text);
    // Appends "New" / "-.-.-" and makes it current; refused when the list is full.
    bool AddNew();
    // Removes the definition at index (outside the list: nothing) and makes the
    // first one current, or none when the list is now empty.
    void Remove(int index);

private:
    std::vector<MorseDefinition> Definitions;
    int CurrentDefinition = -1;
};
