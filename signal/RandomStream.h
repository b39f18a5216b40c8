#pragma once

#include "signal/RuntimeRandom.h"

#include <cstdint>

// A run of draws on the runtime generator kept in a register: takes the state
// when made and puts it back when destroyed. Gives exactly the values that the
// same number of RuntimeRandom::draw() calls would.
class RandomStream {
public:
    RandomStream() : state_(RuntimeRandom::state()) {}
    ~RandomStream() { RuntimeRandom::setState(state_); }
    RandomStream(const RandomStream&) = delete;
    RandomStream& operator=(const RandomStream&) = delete;

    int draw()
    {
        state_ = state_ * Multiplier + 1u;
        return int((state_ >> 16) & 0x7FFFu);
    }

    // The next four draws at once: each is worked out from the state before
    // them, so that they do not wait for one another.
    void draw4(int* out)
    {
        const std::uint32_t s = state_;
        out[0] = int(((s * M1 + C1) >> 16) & 0x7FFFu);
        out[1] = int(((s * M2 + C2) >> 16) & 0x7FFFu);
        out[2] = int(((s * M3 + C3) >> 16) & 0x7FFFu);
        state_ = s * M4 + C4;
        out[3] = int((state_ >> 16) & 0x7FFFu);
    }

private:
    // k steps of state * Multiplier + 1 are state * Mk + Ck (modulo 2^32).
    static constexpr std::uint32_t Multiplier = 22695477u;
    static constexpr std::uint32_t M1 = Multiplier, C1 = 1u;
    static constexpr std::uint32_t M2 = M1 * Multiplier, C2 = C1 * Multiplier + 1u;
    static constexpr std::uint32_t M3 = M2 * Multiplier, C3 = C2 * Multiplier + 1u;
    static constexpr std::uint32_t M4 = M3 * Multiplier, C4 = C3 * Multiplier + 1u;

    std::uint32_t state_;
};

// draw % n for a fixed n > 0 without a division per draw. Exact for every
// dividend below 2^15 and every n below 2^17: the error of the rounded-up
// reciprocal stays under 1/n.
class DrawModulo {
public:
    explicit DrawModulo(int n) : n_(std::uint32_t(n)), reciprocal_((std::uint64_t(1) << 32) / n_ + 1) {}
    int operator()(int value) const
    {
        const auto v = std::uint32_t(value);
        const auto quotient = std::uint32_t((v * reciprocal_) >> 32);
        return int(v - quotient * n_);
    }

private:
    std::uint32_t n_;
    std::uint64_t reciprocal_;
};
