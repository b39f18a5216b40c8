/*
 * Decides at the end of a drop whether the file named last is played, giving the reason for the
 * first condition that fails.
 */
#include "sources/DropRule.h"

#include <QCoreApplication>
#include <QDir>

DropRule::Decision DropRule::DnDFinish(int characterCount, int characterCountMaximum, bool idle) const
{
    // Starts as a refusal, so each early return has only its reason to fill in.
    Decision decision;
    // A second set of buffers on top of a running session would overrun the ring.
    if (!idle) {
        decision.reason = QCoreApplication::translate("DropRule", "A session is already running.");
        return decision;
    }
    if (characterCount != characterCountMaximum) {
        decision.reason = QCoreApplication::translate("DropRule", "Text files are played once the lesson holds every character.");
        return decision;
    }
    if (droppedFileName_.isEmpty()) {
        decision.reason = QCoreApplication::translate("DropRule", "No file was dropped.");
        return decision;
    }
    // A test of the whole name, not of its suffix: "notes.txt" passes, and so does
    // "notes.txt.bak".
    if (!droppedFileName_.toUpper().contains(QLatin1String(".TXT"))) {
        decision.reason =
            QCoreApplication::translate("DropRule", "\"%1\" is not a text file (.txt).").arg(QDir::toNativeSeparators(droppedFileName_));
        return decision;
    }
    // The name goes out as dropped; the upper-case copy served only the test.
    decision.play = true;
    decision.fileName = droppedFileName_;
    return decision;
}
