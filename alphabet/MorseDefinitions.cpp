/*
 * Keeps the learner's own characters in numbered store sections and offers an editor that works on
 * a copy of them. Load fills the list, the edits change only that list, and Save writes it back
 * and empties it. Each Save therefore needs a Load before it: saving an empty list erases every
 * section.
 */
#include "alphabet/MorseDefinitions.h"

#include "store/TrainerSettings.h"

namespace MorseDefinitionStore {

QString sectionName(int number)
{
    return TrainerSettings::morseLetterSection(number);
}

std::vector<MorseDefinition> read(TrainerSettings& settings)
{
    std::vector<MorseDefinition> definitions;
    for (int n = 1; n <= MaxDefinitions; ++n) {
        // The code decides whether a slot is filled, so a definition with only a display text is
        // passed over and its slot is cleared or reused at the next write.
        const QString code = settings.morseLetterContent(n);
        if (code.isEmpty())
            continue;
        definitions.push_back({settings.morseLetterDisplay(n), code});
    }
    return definitions;
}

std::vector<MorseDefinition> read(IniFile& ini)
{
    TrainerSettings settings(ini);
    return read(settings);
}

void write(TrainerSettings& settings, const std::vector<MorseDefinition>& definitions)
{
    int n = 0;
    for (const MorseDefinition& definition : definitions) {
        // Definitions beyond the 24th are dropped without an error.
        if (++n > MaxDefinitions)
            break;
        settings.setMorseLetterContent(n, definition.Content);
        settings.setMorseLetterDisplay(n, definition.Display);
    }
    // The loop above leaves n at the last section written, so after three definitions this erases
    // 4 to 24, and after none 1 to 24.
    for (++n; n <= MaxDefinitions; ++n)
        settings.eraseMorseLetter(n);
    settings.flush();
}

void write(IniFile& ini, const std::vector<MorseDefinition>& definitions)
{
    TrainerSettings settings(ini);
    write(settings, definitions);
}

}  // namespace MorseDefinitionStore

void MorseDefinitionEditor::Load(TrainerSettings& settings)
{
    Definitions = MorseDefinitionStore::read(settings);
    CurrentDefinition = Definitions.empty() ? -1 : 0;
}

void MorseDefinitionEditor::Save(TrainerSettings& settings)
{
    MorseDefinitionStore::write(settings, Definitions);
    Definitions.clear();
    CurrentDefinition = -1;
}

void MorseDefinitionEditor::Load(IniFile& ini)
{
    TrainerSettings settings(ini);
    Load(settings);
}

void MorseDefinitionEditor::Save(IniFile& ini)
{
    TrainerSettings settings(ini);
    Save(settings);
}

QStringList MorseDefinitionEditor::DisplayTexts() const
{
    QStringList texts;
    for (const MorseDefinition& definition : Definitions)
        texts << definition.Display;
    return texts;
}

bool MorseDefinitionEditor::Select(int index)
{
    // Also refuses the -1 that a combo box reports when nothing is selected.
    if (index < 0 || index >= Count())
        return false;
    CurrentDefinition = index;
    return true;
}

void MorseDefinitionEditor::SetDisplay(const QString& text)
{
    if (CurrentDefinition >= 0)
        Definitions[size_t(CurrentDefinition)].Display = text;
}

void MorseDefinitionEditor::SetContent(const QString& text)
{
    if (CurrentDefinition >= 0)
        Definitions[size_t(CurrentDefinition)].Content = text;
}

bool MorseDefinitionEditor::AddNew()
{
    if (!NewEnabled())
        return false;
    // The new definition goes to the end, so the indexes of the others stay as they are.
    Definitions.push_back({QStringLiteral("New"), QStringLiteral("-.-.-")});
    CurrentDefinition = Count() - 1;
    return true;
}

void MorseDefinitionEditor::Remove(int index)
{
    if (index >= 0 && index < Count())
        Definitions.erase(Definitions.begin() + index);
    // Reset even when nothing was removed, since after an erase the old index could point past the
    // end or at another definition.
    CurrentDefinition = Definitions.empty() ? -1 : 0;
}
