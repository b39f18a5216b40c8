#pragma once

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

// An accuracy as the trainer shows, says and exports it, wherever it stands
// (Check Copy, the results read out, the history's export): per cent with
// one decimal, cut rather than rounded, so that a copy below 90 % never reads
// as 90.0 ("89.9"). The allowance keeps a quotient such as 100.0 * 41 / 100,
// a hair under 41 in binary, from losing a tenth.
inline double accuracyTenths(double percent)
{
    return std::floor(std::max(0.0, percent) * 10.0 + 1e-6) / 10.0;
}

// The figure as files take it, in every language: "89.9".
inline QString accuracyFigure(double percent)
{
    return QString::number(accuracyTenths(percent), 'f', 1);
}

// The same figure as the interface's locale writes it on screen and in
// speech: "89.9" in English, "89,9" in German.
inline QString shownAccuracyFigure(double percent)
{
    return QLocale().toString(accuracyTenths(percent), 'f', 1);
}
