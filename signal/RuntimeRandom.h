#pragma once

#include <cstdint>

// The process's one pseudo-random generator: a 32-bit linear congruential
// state, s = s * 22695477 + 1, each draw giving bits 16..30 (0..32767).
// RandomNumber seeds it; the renderer and the mixer draw on it too.
namespace RuntimeRandom {
void seed(std::uint32_t value);      // sets the state, then discards one draw
int draw();                          // 0..32767
std::uint32_t state();               // for tests
void setState(std::uint32_t value);  // sets the state as it is, no draw
}  // namespace RuntimeRandom
