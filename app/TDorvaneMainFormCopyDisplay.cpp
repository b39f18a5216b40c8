// The copy display: what the session shows of the copy, the sent count, the
// display delay, and the copy text saved at the end of a session.
#include "app/TDorvaneMainForm.h"

#include "session/LessonSession.h"
#include "widgets/SteadyLabel.h"
#include "widgets/TCopyLines.h"

#include <QLabel>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {
const char* const HideNoticeFirst = "Display will reveal at the end of the training session.";
const char* const HideNoticeSecond = "(Display Delay 'Hide' option selected).";
}  // namespace

namespace {
// About one frame of a 60 Hz screen.
constexpr int FrameMilliseconds = 16;

QString sentCountText(int count)
{
    return count > 0 ? QString::asprintf("  %d characters sent", count) : QString();
}
}  // namespace

QString TDorvaneMainForm::CopyText() const
{
    return CopyLines->Text() + PendingCopy;
}

QString TDorvaneMainForm::StatusText() const
{
    return PendingSentCount ? sentCountText(SentCountShown) : StatusPanel->text();
}

void TDorvaneMainForm::ScheduleDisplay()
{
    if (!DisplayFrame) {
        DisplayFrame = new QTimer(this);
        DisplayFrame->setSingleShot(true);
        DisplayFrame->setInterval(FrameMilliseconds);
        connect(DisplayFrame, &QTimer::timeout, this, &TDorvaneMainForm::FlushDisplay);
    }
    if (DisplayFrame->isActive())
        return;
    // At once (after the event that brought it) when nothing was shown in the
    // last frame: a character that comes alone then costs no wake-up of its
    // own. Else at the end of that frame, with whatever else comes meanwhile.
    const qint64 since = LastDisplayFlush.isValid() ? LastDisplayFlush.elapsed() : FrameMilliseconds;
    DisplayFrame->start(int(qBound<qint64>(0, qint64(FrameMilliseconds) - since, qint64(FrameMilliseconds))));
}

void TDorvaneMainForm::FlushDisplay()
{
    if (DisplayFrame)
        DisplayFrame->stop();
    LastDisplayFlush.start();
    if (PendingSentCount) {
        PendingSentCount = false;
        // The font first: the count keeps the size its text needs in it.
        QFont font("MS Sans Serif");
        font.setPointSize(12);
        font.setBold(true);
        if (StatusBar1->font() != font)
            StatusBar1->setFont(font);
        setSteadyText(StatusPanel, sentCountText(SentCountShown));
    }
    if (!PendingCopy.isEmpty()) {
        const QString text = PendingCopy;
        PendingCopy.clear();
        CopyLines->Append(text);  // ends with the cursor at the end
        PendingCursorToEnd = false;
    }
    if (PendingCursorToEnd) {
        PendingCursorToEnd = false;
        QTextCursor cursor = Sent->textCursor();
        cursor.movePosition(QTextCursor::End);
        Sent->setTextCursor(cursor);
    }
}

void TDorvaneMainForm::ShowSentCount(int count)
{
    SentCountShown = count;
    PendingSentCount = true;
    ScheduleDisplay();
}

void TDorvaneMainForm::ShowHideNotice()
{
    FlushDisplay();
    if (Sent->document()->blockCount() == 2)
        return;
    Sent->setPlainText(QString::fromLatin1(HideNoticeFirst) + '\n' + QString::fromLatin1(HideNoticeSecond));
}

void TDorvaneMainForm::MoveCopyCursorToEnd()
{
    PendingCursorToEnd = true;
    ScheduleDisplay();
}

void TDorvaneMainForm::AppendCopy(const QString& text)
{
    PendingCopy += text;
    ScheduleDisplay();
}

void TDorvaneMainForm::ClearCopy()
{
    PendingCopy.clear();
    PendingCursorToEnd = false;
    Sent->clear();
}

void TDorvaneMainForm::DisplayDelayComboBoxChange()
{
    ClearCopy();
    trainer_.session().SetDisplayDelay(trainer_.lessonSettings().displayDelay());
}
