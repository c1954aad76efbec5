#pragma once

#include <QList>
#include <QtGlobal>

// The program's own random numbers, the same on every compiler and standard library: SplitMix64,
// with an unbiased draw below a bound and a Fisher–Yates shuffle written here. Nothing in a
// series depends on the standard library's distributions, which differ between libraries.

// One SplitMix64 output for a state: mixes a 64-bit number thoroughly.
quint64 SplitMix64(quint64 state);

// A seed made of several numbers (a series' seed, a pupil, an exercise's place).
quint64 MixSeed(quint64 seed, quint64 value);

class Generator
{
public:
    explicit Generator(quint64 seed);

    quint64 next();
    // Uniform in 0 to bound − 1, bound > 0.
    int below(int bound);

    template <typename T> const T &pick(const QList<T> &items)
    {
        return items.at(below(int(items.size())));
    }

    template <typename T> void shuffle(QList<T> &items)
    {
        for (qsizetype i = items.size() - 1; i > 0; --i)
            items.swapItemsAt(i, below(int(i + 1)));
    }

private:
    quint64 m_state;
};
