#pragma once
// A sender on the devices DORVANE_AUDIO selects; any failure box fails the test.

#include "platform/WaveOut.h"
#include "sender/TCWSender.h"

#include <QTest>

inline TCWSender::Services platformServices()
{
    return {[] { return WaveOut::createDevice(); },
            [](const QString& caption, const QString& text, bool, bool) {
                QFAIL(qPrintable(caption + ": " + text));
            }};
}
