#pragma once

#include <QDateTime>
#include <QString>

// One ended session as the history keeps it: what was sent, in the text it
// was shown in, whatever the copy display was cleared to meanwhile.
struct SessionRecord {
    enum class Mode { RandomGroups, WordList, TextFile };
    QDateTime startedAt;
    Mode mode = Mode::RandomGroups;
    int characterWpm = 0;
    int effectiveWpm = 0;
    int characterCount = 0;   // the lesson's character count
    QString lesson;           // the lesson's characters in order
    int durationSeconds = 0;  // on the session's clock
    int charactersSent = 0;
    QString sentText;
};
