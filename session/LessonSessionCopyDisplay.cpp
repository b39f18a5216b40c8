#include "session/LessonSession.h"

#include "audio/WindowMessage.h"
#include "recording/RecordingTargets.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The copy display: delayed or hidden text, the sent count, the tray hint and
// the end of a session.

void LessonSession::SentCountStep()
{
    SentCount += 1;
    emit SentCountChanged(SentCount);
}

void LessonSession::DisplayStep(const char* text)
{
    if (SendMode == SendModes::RandomGroups) {
        if (text)
            PendingDisplay.append(QString::fromLatin1(text));
        if (DisplayDelay != -1)
            QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SHOWPENDING, 1, 1));
        else
            emit HideNoticeDue();
        return;
    }
    if (!text)
        return;
    DisplayWord += QString::fromLatin1(text);
    if (DisplayDelay != -1) {
        if (DisplayWord.endsWith(' ')) {
            PendingDisplay.append(DisplayWord);
            DisplayWord.clear();
            QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SHOWPENDING, 0, 0));
        }
    } else {
        emit HideNoticeDue();
    }
}

void LessonSession::ShowPending()
{
    // A request posted before a change to Hide must not reveal what Hide holds back.
    if (DisplayDelay < 0)
        return;
    emit CopyCursorToEnd();
    while (PendingDisplay.size() > DisplayDelay) {
        const QString entry = PendingDisplay.first();
        AppendCopy(entry);
        if (!(Parameters.singleWordOnly && SendMode == SendModes::WordList)) {
            TrayWord += entry;
            if (entry.endsWith(' ')) {
                TrayHintText = TrayWord.trimmed();
                emit TrayHintChanged(TrayHintText);
                TrayWord.clear();
            }
        }
        PendingDisplay.removeFirst();
    }
}

void LessonSession::EndPhaseDisplayStep(const char* text)
{
    emit CopyCursorToEnd();
    if (!text)
        return;
    if (SendMode == SendModes::RandomGroups)
        PendingDisplay.append(QString::fromLatin1(text));
    else
        DisplayWord += QString::fromLatin1(text);
}

void LessonSession::AppendCopy(const QString& text)
{
    SentText += text;
    emit CopyAppended(text);
}

void LessonSession::ClearCopy()
{
    emit CopyCleared();
}

void LessonSession::EndSession(const char* text)
{
    EndPhaseDisplayStep(text);
    if (DisplayDelay == -1)
        ClearCopy();
    for (const QString& entry : std::as_const(PendingDisplay))
        AppendCopy(entry);
    PendingDisplay.clear();
    AppendCopy(DisplayWord);
    DisplayWord.clear();

    SetRunning(false);
    emit RecordingEnded(Recording ? Recording->end() : QString());
    emit KeyingEnded();
    CloseInterferingStations();
    MayClose = true;
    ReleaseSessionText();

    SessionRecord record;
    const int elapsed = qMax(0, elapsedSeconds());
    record.startedAt = QDateTime::currentDateTime().addSecs(-elapsed);
    record.mode = SessionRecord::Mode(int(SendMode));
    record.characterWpm = Parameters.characterWpm;
    record.effectiveWpm = Parameters.characterWpm * Parameters.effectiveThousandths / 1000;
    record.characterCount = LessonCount;
    for (int i = 1; i < CharacterList_.count(); ++i)
        record.lesson += QString::fromLatin1(CharacterList_.at(i).display);
    record.durationSeconds = elapsed;
    record.charactersSent = qMax(0, SentCount);
    record.sentText = SentText;
    emit Ended(record);
}

void LessonSession::ReleaseSessionText()
{
    // A text file's lines may run to tens of megabytes; they are not kept
    // between sessions. A fresh list, since clear() keeps the capacity.
    SendText = QStringList();
    SendTextIndex = 0;
    SendTextPos = 0;
#if defined(__GLIBC__)
    // The lines were many small blocks, which glibc keeps for reuse rather
    // than give back; without this the resident size stays at its peak.
    malloc_trim(0);
#endif
}

