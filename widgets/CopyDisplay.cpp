#include "widgets/CopyDisplay.h"

#include "widgets/SteadyLabel.h"
#include "widgets/TCopyLines.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

// About one frame of a 60 Hz screen.
constexpr int FrameMilliseconds = 16;

QString sentCountText(int count)
{
    return count > 0 ? QCoreApplication::translate("CopyDisplay", "  %n characters sent", nullptr, count) : QString();
}

}  // namespace

CopyDisplay::CopyDisplay(QTextEdit* copyArea, QStatusBar* statusBar, QLabel* count)
    : QObject(copyArea), copyArea_(copyArea), statusBar_(statusBar), count_(count), lines_(new TCopyLines(copyArea))
{
}

void CopyDisplay::append(const QString& text)
{
    pendingCopy_ += text;
    schedule();
}

void CopyDisplay::moveCursorToEnd()
{
    pendingCursorToEnd_ = true;
    schedule();
}

void CopyDisplay::showSentCount(int count)
{
    countShown_ = count;
    pendingCount_ = true;
    schedule();
}

void CopyDisplay::clear()
{
    pendingCopy_.clear();
    pendingCursorToEnd_ = false;
    copyArea_->clear();
}

QString CopyDisplay::text() const
{
    return lines_->Text() + pendingCopy_;
}

QString CopyDisplay::statusText() const
{
    return pendingCount_ ? sentCountText(countShown_) : count_->text();
}

void CopyDisplay::schedule()
{
    if (!frame_) {
        frame_ = new QTimer(this);
        frame_->setSingleShot(true);
        frame_->setInterval(FrameMilliseconds);
        connect(frame_, &QTimer::timeout, this, &CopyDisplay::flush);
    }
    if (frame_->isActive())
        return;
    // At once (after the event that brought it) when nothing was shown in the
    // last frame: a character that comes alone then costs no wake-up of its
    // own. Else at the end of that frame, with whatever else comes meanwhile.
    const qint64 since = lastFlush_.isValid() ? lastFlush_.elapsed() : FrameMilliseconds;
    frame_->start(int(qBound<qint64>(0, qint64(FrameMilliseconds) - since, qint64(FrameMilliseconds))));
}

void CopyDisplay::flush()
{
    if (frame_)
        frame_->stop();
    lastFlush_.start();
    if (pendingCount_) {
        pendingCount_ = false;
        // The font first: the count keeps the size its text needs in it.
        QFont font("MS Sans Serif");
        font.setPointSize(12);
        font.setBold(true);
        if (statusBar_->font() != font)
            statusBar_->setFont(font);
        setSteadyText(count_, sentCountText(countShown_));
    }
    if (!pendingCopy_.isEmpty()) {
        const QString text = pendingCopy_;
        pendingCopy_.clear();
        lines_->Append(text);  // ends with the cursor at the end
        pendingCursorToEnd_ = false;
    }
    if (pendingCursorToEnd_) {
        pendingCursorToEnd_ = false;
        QTextCursor cursor = copyArea_->textCursor();
        cursor.movePosition(QTextCursor::End);
        copyArea_->setTextCursor(cursor);
    }
}
