// The copy display: what the session shows of the copy, the sent count, the
// display delay, and the copy text saved at the end of a session.
#include "app/TDorvaneMainForm.h"

#include "widgets/TCopyLines.h"

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>

namespace {
const char* const HideNoticeFirst = "Display will reveal at the end of the training session.";
const char* const HideNoticeSecond = "(Display Delay 'Hide' option selected).";
}  // namespace

QString TDorvaneMainForm::CopyText() const
{
    return CopyLines->Text();
}

QString TDorvaneMainForm::StatusText() const
{
    return StatusPanel->text();
}

void TDorvaneMainForm::ShowSentCount(int count)
{
    StatusPanel->setText(count > 0 ? QString::asprintf("  %d characters sent", count) : QString());
    QFont font("MS Sans Serif");
    font.setPointSize(12);
    font.setBold(true);
    if (StatusBar1->font() != font)
        StatusBar1->setFont(font);
}

void TDorvaneMainForm::ShowHideNotice()
{
    if (Sent->document()->blockCount() == 2)
        return;
    Sent->setPlainText(QString::fromLatin1(HideNoticeFirst) + '\n' + QString::fromLatin1(HideNoticeSecond));
}

void TDorvaneMainForm::MoveCopyCursorToEnd()
{
    QTextCursor cursor = Sent->textCursor();
    cursor.movePosition(QTextCursor::End);
    Sent->setTextCursor(cursor);
}

void TDorvaneMainForm::AppendCopy(const QString& text)
{
    CopyLines->Append(text);
}

void TDorvaneMainForm::ClearCopy()
{
    Sent->clear();
}

void TDorvaneMainForm::DisplayDelayComboBoxChange()
{
    ClearCopy();
    const int item = DisplayDelayComboBox->currentIndex();
    int delay = 0;
    if (item == 0)
        delay = -1;
    else if (item > 0)
        delay = DisplayDelayComboBox->itemText(item).toInt();
    Session->SetDisplayDelay(delay);
}
