#pragma once

#include "alphabet/MorseEntry.h"

#include <array>
#include <cstdint>

// The two built-in learning orders, 41 entries each, index 0 the word space.
namespace LearningOrder {
const std::array<MorseEntry, BuiltInEntryCount>& standard();
const std::array<MorseEntry, BuiltInEntryCount>& mfj418();
inline const std::array<MorseEntry, BuiltInEntryCount>& of(bool useMfjOrder)
{
    return useMfjOrder ? mfj418() : standard();
}
}  // namespace LearningOrder

constexpr std::uint8_t JoinMarker = 254;
constexpr std::uint8_t NoCharacter = 255;

// 7-bit character code to table index, JoinMarker or NoCharacter.
using CharacterMap = std::array<std::uint8_t, 128>;
const CharacterMap& characterMap(bool useMfjOrder);
