#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define DORVANE_MIX_SSE2 1
#endif

// The mixer's inner step, out = clip(source * level / 100 + add, +-32000),
// with the division truncating toward zero.
namespace MixKernel {

constexpr int Clip = 32000;

// Levels whose products stay below 2^24, so the single-precision quotient
// truncates to exactly the integer quotient: |q| < 2^24 / 100 keeps the
// rounding error under 1/128, and a quotient that is not whole lies at
// least 1/100 from the nearest whole number.
constexpr int MaxFastLevel = 512;

inline std::int16_t one(int source, int level, int add)
{
    return std::int16_t(std::clamp(source * level / 100 + add, -Clip, Clip));
}

inline void scalar(const std::int16_t* source, std::int16_t* out, int count, int level, int add)
{
    for (int i = 0; i < count; ++i)
        out[i] = one(source[i], level, add);
}

#ifdef DORVANE_MIX_SSE2
// Eight values; level within +-MaxFastLevel, add within +-2^20.
inline __m128i eight(__m128i source, __m128i level, __m128 hundred, __m128i add)
{
    const __m128i low = _mm_mullo_epi16(source, level);
    const __m128i high = _mm_mulhi_epi16(source, level);
    const __m128i products0 = _mm_unpacklo_epi16(low, high);
    const __m128i products1 = _mm_unpackhi_epi16(low, high);
    const __m128i q0 = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(products0), hundred));
    const __m128i q1 = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(products1), hundred));
    // Saturating to 16 bits first leaves the clip at +-32000 unchanged.
    const __m128i packed = _mm_packs_epi32(_mm_add_epi32(q0, add), _mm_add_epi32(q1, add));
    return _mm_max_epi16(_mm_min_epi16(packed, _mm_set1_epi16(Clip)), _mm_set1_epi16(-Clip));
}
#endif

// count values; level within +-MaxFastLevel and add within +-2^20.
inline void fast(const std::int16_t* source, std::int16_t* out, int count, int level, int add)
{
    int i = 0;
#ifdef DORVANE_MIX_SSE2
    const __m128i levels = _mm_set1_epi16(std::int16_t(level));
    const __m128 hundred = _mm_set1_ps(100.0f);
    const __m128i adds = _mm_set1_epi32(add);
    for (; i + 8 <= count; i += 8) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), eight(s, levels, hundred, adds));
    }
#endif
    scalar(source + i, out + i, count - i, level, add);
}

// Sixteen values that hold one noise offset: a silent stretch is the offset alone.
inline void block16(const std::int16_t* source, std::int16_t* out, int level, int add)
{
    std::uint64_t words[4];
    std::memcpy(words, source, sizeof words);
    if ((words[0] | words[1] | words[2] | words[3]) == 0) {
        const std::int16_t value = std::int16_t(std::clamp(add, -Clip, Clip));
        std::int16_t fill[16];
        std::fill(fill, fill + 16, value);
        std::memcpy(out, fill, sizeof fill);
        return;
    }
    fast(source, out, 16, level, add);
}

// out = clip(source * level / 100 + out); level within +-100, out within +-32000.
inline void scaleAddClipped(const std::int16_t* source, std::int16_t* out, int count, int level)
{
    int i = 0;
#ifdef DORVANE_MIX_SSE2
    const __m128i levels = _mm_set1_epi16(std::int16_t(level));
    const __m128 hundred = _mm_set1_ps(100.0f);
    for (; i + 8 <= count; i += 8) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i low = _mm_mullo_epi16(s, levels);
        const __m128i high = _mm_mulhi_epi16(s, levels);
        const __m128i q0 = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(low, high)), hundred));
        const __m128i q1 = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(low, high)), hundred));
        const __m128i o0 = _mm_srai_epi32(_mm_unpacklo_epi16(o, o), 16);
        const __m128i o1 = _mm_srai_epi32(_mm_unpackhi_epi16(o, o), 16);
        const __m128i packed = _mm_packs_epi32(_mm_add_epi32(q0, o0), _mm_add_epi32(q1, o1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_max_epi16(_mm_min_epi16(packed, _mm_set1_epi16(Clip)), _mm_set1_epi16(-Clip)));
    }
#endif
    for (; i < count; ++i)
        out[i] = one(source[i], level, out[i]);
}

// One noise run: count values (16, or fewer at the end) of one value.
inline void fillRun(std::int16_t* out, int count, std::int16_t value)
{
    if (count == 16) {
#ifdef DORVANE_MIX_SSE2
        const __m128i v = _mm_set1_epi16(value);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), v);
#else
        std::int16_t run[16];
        std::fill(run, run + 16, value);
        std::memcpy(out, run, sizeof run);
#endif
        return;
    }
    for (int i = 0; i < count; ++i)
        out[i] = value;
}

// out = clip(values + out), both within 16 bits: a saturated sum clips the same.
inline void addClipped(const std::int16_t* values, std::int16_t* out, int count)
{
    int i = 0;
#ifdef DORVANE_MIX_SSE2
    const __m128i high = _mm_set1_epi16(Clip);
    const __m128i low = _mm_set1_epi16(-Clip);
    for (; i + 8 <= count; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i sum = _mm_adds_epi16(a, b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_max_epi16(_mm_min_epi16(sum, high), low));
    }
#endif
    for (; i < count; ++i)
        out[i] = std::int16_t(std::clamp(int(values[i]) + int(out[i]), -Clip, Clip));
}

// out (stereo pairs) += each mono value on both channels, modulo 2^16: a sum
// that leaves 16 bits wraps around instead of being limited.
inline void addWrappedStereo(const std::int16_t* mono, std::int16_t* out, int frames)
{
    int i = 0;
#ifdef DORVANE_MIX_SSE2
    for (; i + 8 <= frames; i += 8) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mono + i));
        auto* target = reinterpret_cast<__m128i*>(out + 2 * i);
        const __m128i o0 = _mm_loadu_si128(target);
        const __m128i o1 = _mm_loadu_si128(target + 1);
        _mm_storeu_si128(target, _mm_add_epi16(o0, _mm_unpacklo_epi16(m, m)));
        _mm_storeu_si128(target + 1, _mm_add_epi16(o1, _mm_unpackhi_epi16(m, m)));
    }
#endif
    for (; i < frames; ++i) {
        const auto v = std::uint16_t(mono[i]);
        out[2 * i] = std::int16_t(std::uint16_t(std::uint16_t(out[2 * i]) + v));
        out[2 * i + 1] = std::int16_t(std::uint16_t(std::uint16_t(out[2 * i + 1]) + v));
    }
}

// out = clip(values + add, +-32000); add within +-32000.
inline void addConstClipped(const std::int16_t* values, std::int16_t* out, int count, std::int16_t add)
{
    int i = 0;
#ifdef DORVANE_MIX_SSE2
    const __m128i high = _mm_set1_epi16(Clip);
    const __m128i low = _mm_set1_epi16(-Clip);
    const __m128i offset = _mm_set1_epi16(add);
    for (; i + 8 <= count; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
        const __m128i sum = _mm_adds_epi16(a, offset);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_max_epi16(_mm_min_epi16(sum, high), low));
    }
#endif
    for (; i < count; ++i)
        out[i] = std::int16_t(std::clamp(int(values[i]) + int(add), -Clip, Clip));
}

// out (stereo pairs) = each mono value on both channels.
inline void storeStereo(const std::int16_t* mono, std::int16_t* out, int frames)
{
    int i = 0;
#ifdef DORVANE_MIX_SSE2
    for (; i + 8 <= frames; i += 8) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mono + i));
        auto* target = reinterpret_cast<__m128i*>(out + 2 * i);
        _mm_storeu_si128(target, _mm_unpacklo_epi16(m, m));
        _mm_storeu_si128(target + 1, _mm_unpackhi_epi16(m, m));
    }
#endif
    for (; i < frames; ++i)
        out[2 * i] = out[2 * i + 1] = mono[i];
}

// The i-th 16-bit value at a buffer that need not be aligned.
inline std::int32_t valueAt(const char* source, std::size_t i)
{
    std::int16_t value;
    std::memcpy(&value, source + i * 2, 2);
    return value;
}

// out[i] = the sum of the i-th 16-bit values of the count sources (which
// need not be aligned), limited to -32768..32767; count at least 1.
inline void sumLimitedScalar(const char* const* sources, int count, std::int16_t* out, std::size_t from,
                             std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        std::int32_t sum = 0;
        for (int k = 0; k < count; ++k)
            sum += valueAt(sources[k], i);
        out[i] = std::int16_t(std::clamp<std::int32_t>(sum, -32768, 32767));
    }
}

#ifdef DORVANE_MIX_SSE2
// Stretch values from i of the sum below; false where a partial sum left 16
// bits. Fixed counts (Count > 0) keep the sources in registers.
template <int Count>
inline bool sumStretch16(const char* const* sources, int count, std::int16_t* out, std::size_t i,
                         std::size_t stretch)
{
    const int n = Count > 0 ? Count : count;
    const char* s[Count > 0 ? Count : 1];
    if constexpr (Count > 0) {
        for (int k = 0; k < Count; ++k)
            s[k] = sources[k] + i * 2;
    }
    auto at = [&](int k, std::size_t j) {
        const char* base = Count > 0 ? s[k] : sources[k] + i * 2;
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + j * 2));
    };
    __m128i overflow = _mm_setzero_si128();
    for (std::size_t j = 0; j < stretch; j += 8) {
        __m128i sum = at(0, j);
        for (int k = 1; k + 1 < n; ++k) {
            const __m128i v = at(k, j);
            const __m128i next = _mm_add_epi16(sum, v);
            // Signed overflow: the result's sign differs from both operands'.
            overflow = _mm_or_si128(overflow, _mm_and_si128(_mm_xor_si128(sum, next), _mm_xor_si128(v, next)));
            sum = next;
        }
        if (n > 1)
            sum = _mm_adds_epi16(sum, at(n - 1, j));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + j), sum);
    }
    // The sign bit of each 16-bit lane is the top bit of its odd byte.
    return (_mm_movemask_epi8(overflow) & 0xAAAA) == 0;
}
#endif

inline void sumLimited(const char* const* sources, int count, std::int16_t* out, int values)
{
    std::size_t i = 0;
    const auto n = std::size_t(values);
#ifdef DORVANE_MIX_SSE2
    // In 16 bits: every partial sum but the last wraps, and the last adds
    // with saturation. That is the limited sum wherever no partial sum left
    // 16 bits; a stretch where one did is summed again in 32 bits.
    constexpr std::size_t Stretch = 64;
    for (; i + Stretch <= n; i += Stretch) {
        bool exact = false;
        switch (count) {
        case 2: exact = sumStretch16<2>(sources, count, out, i, Stretch); break;
        case 3: exact = sumStretch16<3>(sources, count, out, i, Stretch); break;
        default: exact = sumStretch16<0>(sources, count, out, i, Stretch); break;
        }
        if (!exact)
            sumLimitedScalar(sources, count, out, i, i + Stretch);
    }
#endif
    sumLimitedScalar(sources, count, out, i, n);
}

}  // namespace MixKernel
