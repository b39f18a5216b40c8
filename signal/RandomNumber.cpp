/*
 * Turns draws of the process-wide generator into bounded numbers and group items; the object
 * itself holds no state, so constructing another one reseeds every user of that generator.
 */
#include "signal/RandomNumber.h"

#include "signal/RuntimeRandom.h"

#include <chrono>

RandomNumber::RandomNumber()
{
    // Milliseconds of a steady clock (time since boot), cut to 32 bits.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    RuntimeRandom::seed(std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

RandomNumber::RandomNumber(std::uint32_t seed)
{
    RuntimeRandom::seed(seed);
}

int RandomNumber::Next(int n) const
{
    if (n == 0)
        return 0;
    return RuntimeRandom::draw() % n;
}

int NextGroupItem(int& groupCountdown, const RandomNumber& random, int listCount, bool favourRecent)
{
    const int old = groupCountdown;
    groupCountdown = old - 1;
    if (old <= 0) {
        // A countdown of 3 gives three items, then a word space when it reaches 0.
        groupCountdown = random.Next(8) + 1;
        return 0;
    }
    const int characters = listCount - 1;
    const int k = random.Next(characters) + 1;
    if (!favourRecent)
        return k;
    // With 10 characters and k = 4 the result is 7 to 10, so later entries come up more often.
    return characters - random.Next(k);
}
