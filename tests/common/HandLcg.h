#pragma once

#include <cstdint>

// The runtime generator written out from its formula, to predict draws.
struct HandLcg {
    std::uint32_t s;
    static HandLcg seeded(std::uint32_t seed)
    {
        HandLcg g{seed};
        g.next();
        return g;
    }
    int next()
    {
        s = s * 22695477u + 1u;
        return int((s >> 16) & 0x7FFFu);
    }
    // DrawRandom / Next: the draw modulo n, 0 for n == 0.
    int below(int n) { return n == 0 ? 0 : next() % n; }
};
