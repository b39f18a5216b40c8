#include "alphabet/MorseDefinitions.h"

#include "settings/IniFile.h"

namespace {
const QString Content = QStringLiteral("Content");
const QString Display = QStringLiteral("Display");
}  // namespace

namespace MorseDefinitionStore {

QString sectionName(int number)
{
    return QStringLiteral("MorseLetter%1").arg(number);
}

std::vector<MorseDefinition> read(IniFile& ini)
{
    std::vector<MorseDefinition> definitions;
    for (int n = 1; n <= MaxDefinitions; ++n) {
        const QString section = sectionName(n);
        const QString code = ini.ReadString(section, Content, QString());
        if (code.isEmpty())
            continue;
        definitions.push_back({ini.ReadString(section, Display, QString()), code});
    }
    return definitions;
}

void write(IniFile& ini, const std::vector<MorseDefinition>& definitions)
{
    int n = 0;
    for (const MorseDefinition& definition : definitions) {
        if (++n > MaxDefinitions)
            break;
        ini.WriteString(sectionName(n), Content, definition.Content);
        ini.WriteString(sectionName(n), Display, definition.Display);
    }
    for (++n; n <= MaxDefinitions; ++n)
        ini.EraseSection(sectionName(n));
    ini.Flush();
}

}  // namespace MorseDefinitionStore

void MorseDefinitionEditor::Load(IniFile& ini)
{
    Definitions = MorseDefinitionStore::read(ini);
    CurrentDefinition = Definitions.empty() ? -1 : 0;
}

void MorseDefinitionEditor::Save(IniFile& ini)
{
    MorseDefinitionStore::write(ini, Definitions);
    Definitions.clear();
    CurrentDefinition = -1;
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
    Definitions.push_back({QStringLiteral("New"), QStringLiteral("-.-.-")});
    CurrentDefinition = Count() - 1;
    return true;
}

void MorseDefinitionEditor::Remove(int index)
{
    if (index >= 0 && index < Count())
        Definitions.erase(Definitions.begin() + index);
    CurrentDefinition = Definitions.empty() ? -1 : 0;
}
