#pragma once

// One character definition: what the copy display shows and the elements to key.
struct MorseEntry {
    char display[10];  // zero-terminated, lower case for letters
    char code[22];     // zero-terminated '.', '-' and ' ' (one word gap)
};

constexpr int BuiltInEntryCount = 41;      // the word space and 40 characters
constexpr int MaxUserDefinedEntries = 24;
constexpr int FirstUserDefinedPosition = 41;
constexpr int MaxTablePositions = BuiltInEntryCount + MaxUserDefinedEntries;
