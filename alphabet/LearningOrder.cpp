/*
 * Holds two fixed teaching orders of the same 40 characters and turns each into a lookup from
 * character code to position. An entry's index is its position in the lesson order, so moving one
 * changes what learners meet first and which character a stored selection bit means. The maps are
 * derived from the arrays and follow such a change by themselves.
 */
#include "alphabet/LearningOrder.h"

#include <cstddef>

namespace {

using Order = std::array<MorseEntry, BuiltInEntryCount>;

const Order standardOrder = {{
    {" ", " "},       {"k", "-.-"},    {"m", "--"},     {"r", ".-."},    {"s", "..."},
    {"u", "..-"},     {"a", ".-"},     {"p", ".--."},   {"t", "-"},      {"l", ".-.."},
    {"o", "---"},     {"w", ".--"},    {"i", ".."},     {".", ".-.-.-"}, {"n", "-."},
    {"j", ".---"},    {"e", "."},      {"f", "..-."},   {"0", "-----"},  {"y", "-.--"},
    {"v", "...-"},    {",", "--..--"}, {"g", "--."},    {"5", "....."},  {"/", "-..-."},
    {"q", "--.-"},    {"9", "----."},  {"z", "--.."},   {"h", "...."},   {"3", "...--"},
    {"8", "---.."},   {"b", "-..."},   {"?", "..--.."}, {"4", "....-"},  {"2", "..---"},
    {"7", "--..."},   {"c", "-.-."},   {"1", ".----"},  {"d", "-.."},    {"6", "-...."},
    {"x", "-..-"},
}};

const Order mfjOrder = {{
    {" ", " "},       {"w", ".--"},    {"b", "-..."},   {"m", "--"},     {"h", "...."},
    {"a", ".-"},      {"t", "-"},      {"j", ".---"},   {"s", "..."},    {"n", "-."},
    {"i", ".."},      {"o", "---"},    {"d", "-.."},    {"e", "."},      {"l", ".-.."},
    {"k", "-.-"},     {"z", "--.."},   {"g", "--."},    {"c", "-.-."},   {"u", "..-"},
    {"q", "--.-"},    {"r", ".-."},    {"v", "...-"},   {"f", "..-."},   {"p", ".--."},
    {"y", "-.--"},    {"x", "-..-"},   {"5", "....."},  {".", ".-.-.-"}, {"7", "--..."},
    {"/", "-..-."},   {"9", "----."},  {",", "--..--"}, {"1", ".----"},  {"6", "-...."},
    {"8", "---.."},   {"?", "..--.."}, {"2", "..---"},  {"0", "-----"},  {"4", "....-"},
    {"3", "...--"},
}};

// Inverts an order. In the standard one "k" has index 1, so both 'k' and 'K' map to 1; in the
// other order they map to 15.
CharacterMap buildMap(const Order& order, bool tildeJoins)
{
    CharacterMap map;
    map.fill(NoCharacter);
    for (int index = 0; index < BuiltInEntryCount; ++index) {
        const char* text = order[std::size_t(index)].display;
        // Takes only texts of exactly one character. An order with too few initialisers ends in
        // zero-filled entries, and these are skipped here as empty.
        if (text[0] == '\0' || text[1] != '\0')
            continue;
        const auto c = static_cast<unsigned char>(text[0]);
        if (c >= 128)
            continue;
        map[c] = std::uint8_t(index);
        // Entries are in lower case, so the capital gets the same index and text can be looked up
        // in either case.
        if (c >= 'a' && c <= 'z')
            map[std::size_t(c - 'a' + 'A')] = std::uint8_t(index);
    }
    // Set after the loop, so the marker would replace an entry displayed as '^'.
    map['^'] = JoinMarker;
    if (tildeJoins)
        map['~'] = JoinMarker;
    return map;
}

}  // namespace

namespace LearningOrder {
const std::array<MorseEntry, BuiltInEntryCount>& standard() { return standardOrder; }
const std::array<MorseEntry, BuiltInEntryCount>& mfj418() { return mfjOrder; }
}  // namespace LearningOrder

const CharacterMap& characterMap(bool useMfjOrder)
{
    // Both maps are built once, at the first call, and the references returned stay valid until
    // the program ends.
    static const CharacterMap standardMap = buildMap(standardOrder, false);
    static const CharacterMap mfjMap = buildMap(mfjOrder, true);
    return useMfjOrder ? mfjMap : standardMap;
}
