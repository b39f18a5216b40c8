#pragma once

#include <QString>

#include <algorithm>
#include <cmath>

// An accuracy as the trainer shows, says and exports it, wherever it stands
// (Check Copy, the results read out, the history's export): per cent with
// one decimal, cut rather than rounded, so that a copy below 90 % never reads
// as 90.0 ("89.9"). The allowance keeps a quotient such as 100.0 * 41 / 100,
// a hair under 41 in binary, from losing a tenth.
inline QString accuracyFigure(double percent)
{
    const double tenths = std::floor(std::max(0.0, percent) * 10.0 + 1e-6);
    return QString::number(tenths / 10.0, 'f', 1);
}
