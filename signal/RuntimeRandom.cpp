#include "signal/RuntimeRandom.h"

#include "signal/RandomStream.h"

#include <atomic>

namespace {
// Relaxed loads and stores only: a sender on a device thread may draw too, and
// a lost update there is harmless, but the audio path must never wait.
std::atomic<std::uint32_t> generatorState{0};
}  // namespace

namespace RuntimeRandom {

void seed(std::uint32_t value)
{
    generatorState.store(value, std::memory_order_relaxed);
    draw();
}

int draw()
{
    RandomStream stream;
    return stream.draw();
}

std::uint32_t state()
{
    return generatorState.load(std::memory_order_relaxed);
}

void setState(std::uint32_t value)
{
    generatorState.store(value, std::memory_order_relaxed);
}

}  // namespace RuntimeRandom
