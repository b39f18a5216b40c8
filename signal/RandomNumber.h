#pragma once

#include <cstdint>

// The main window's random source; draws on the runtime generator.
class RandomNumber {
public:
    RandomNumber();                             // seeded from a steady millisecond clock
    explicit RandomNumber(std::uint32_t seed);  // for tests
    int Next(int n) const;                      // 0 when n is 0, else draw % n
};

// The next item of a random-groups session: an index into CharacterList
// (0 the word space). listCount is the count of CharacterList.
int NextGroupItem(int& groupCountdown, const RandomNumber& random, int listCount, bool favourRecent);
