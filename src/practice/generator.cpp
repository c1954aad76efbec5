#include "practice/generator.h"

namespace {

constexpr quint64 Golden = 0x9e3779b97f4a7c15ULL;

} // namespace

quint64 SplitMix64(quint64 state)
{
    quint64 z = state + Golden;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

quint64 MixSeed(quint64 seed, quint64 value)
{
    return SplitMix64(SplitMix64(seed) ^ value);
}

Generator::Generator(quint64 seed)
    : m_state(seed)
{}

quint64 Generator::next()
{
    const quint64 output = SplitMix64(m_state);
    m_state += Golden;
    return output;
}

int Generator::below(int bound)
{
    // Rejects the top of the range that a bound does not divide, so every value is as likely.
    const quint64 range = quint64(bound);
    const quint64 limit = ~quint64(0) - (~quint64(0) % range);
    quint64 value = next();
    while (value >= limit)
        value = next();
    return int(value % range);
}
