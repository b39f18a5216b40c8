#include "sources/DropRule.h"

#include <QDir>

DropRule::Decision DropRule::DnDFinish(int characterCount, int characterCountMaximum, bool idle) const
{
    Decision decision;
    // A second set of buffers on top of a running session would overrun the ring.
    if (!idle) {
        decision.reason = QStringLiteral("A session is already running.");
        return decision;
    }
    if (characterCount != characterCountMaximum) {
        decision.reason = QStringLiteral("Text files are played once the lesson holds every character.");
        return decision;
    }
    if (droppedFileName_.isEmpty()) {
        decision.reason = QStringLiteral("No file was dropped.");
        return decision;
    }
    if (!droppedFileName_.toUpper().contains(QLatin1String(".TXT"))) {
        decision.reason =
            QStringLiteral("\"%1\" is not a text file (.txt).").arg(QDir::toNativeSeparators(droppedFileName_));
        return decision;
    }
    decision.play = true;
    decision.fileName = droppedFileName_;
    return decision;
}
