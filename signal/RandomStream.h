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
        state_ = state_ * 22695477u + 1u;
        return int((state_ >> 16) & 0x7FFFu);
    }

private:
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
