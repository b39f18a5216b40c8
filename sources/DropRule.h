#pragma once

#include <QString>

// Which dropped file, if any, is played: the drop target reports every file
// of a drop in order (DnDItem), then once that the drop is over (DnDFinish).
class DropRule {
public:
    struct Decision {
        bool play = false;
        QString fileName;  // the name as dropped, when play is true
        QString reason;    // why nothing plays; empty when play is true
    };

    // Each name replaces the one before: of several files only the last counts.
    void DnDItem(const QString& fileName) { droppedFileName_ = fileName; }

    // Plays when idle, the character count is at its maximum and the name,
    // in upper case, contains ".TXT" anywhere.
    Decision DnDFinish(int characterCount, int characterCountMaximum, bool idle) const;

    const QString& DroppedFileName() const { return droppedFileName_; }

private:
    QString droppedFileName_;
};
