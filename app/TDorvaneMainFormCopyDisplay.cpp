// The copy display: delayed or hidden text, the sent count, the tray hint and
// the end of a session.
#include "app/TDorvaneMainForm.h"

#include "widgets/TRadioGroup.h"
#include "platform/WindowMessage.h"
#include "settings/IniFile.h"
#include "settings/TConfigureForm.h"
#include "signal/MorseCode.h"
#include "widgets/TCopyLines.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
const char* const HideNoticeFirst = "Display will reveal at the end of the training session.";
const char* const HideNoticeSecond = "(Display Delay 'Hide' option selected).";

}  // namespace

QString TDorvaneMainForm::CopyText() const
{
    return CopyDetached ? DetachedCopy : CopyLines->Text();
}

QString TDorvaneMainForm::StatusText() const
{
    return StatusPanel->text();
}

void TDorvaneMainForm::SentCountStep()
{
    SentCount += 1;
    StatusPanel->setText(SentCount > 0 ? QString::asprintf("  %d characters sent", SentCount) : QString());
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

void TDorvaneMainForm::DisplayStep(const char* text)
{
    if (SendMode == SendModes::RandomGroups) {
        if (text)
            PendingDisplay.append(QString::fromLatin1(text));
        if (DisplayDelay != -1)
            QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SHOWPENDING, 1, 1));
        else
            ShowHideNotice();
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
        ShowHideNotice();
    }
}

void TDorvaneMainForm::ShowPending()
{
    // A request posted before a change to Hide must not reveal what Hide holds back.
    if (DisplayDelay < 0)
        return;
    QTextCursor cursor = Sent->textCursor();
    cursor.movePosition(QTextCursor::End);
    Sent->setTextCursor(cursor);
    while (PendingDisplay.size() > DisplayDelay) {
        const QString entry = PendingDisplay.first();
        AppendCopy(entry);
        if (!(SingleWordOnly && SendMode == SendModes::WordList)) {
            TrayWord += entry;
            if (entry.endsWith(' ')) {
                TrayHintText = TrayWord.trimmed();
                TrayIcon1->setToolTip(TrayHintText);
                TrayWord.clear();
            }
        }
        PendingDisplay.removeFirst();
    }
}

void TDorvaneMainForm::EndPhaseDisplayStep(const char* text)
{
    QTextCursor cursor = Sent->textCursor();
    cursor.movePosition(QTextCursor::End);
    Sent->setTextCursor(cursor);
    if (!text)
        return;
    if (SendMode == SendModes::RandomGroups)
        PendingDisplay.append(QString::fromLatin1(text));
    else
        DisplayWord += QString::fromLatin1(text);
}

void TDorvaneMainForm::EndSession(const char* text)
{
    EndPhaseDisplayStep(text);
    if (DisplayDelay == -1)
        ClearCopy();
    for (const QString& entry : std::as_const(PendingDisplay))
        AppendCopy(entry);
    PendingDisplay.clear();
    AppendCopy(DisplayWord);
    DisplayWord.clear();

    SetRunningControls(false);
    CloseRecordingHook();
    if (!CopyTextFile.isEmpty()) {
        PlainTextMode = true;
        Sent->setAcceptRichText(false);
        QFile file(CopyTextFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            file.write(CopyText().toLatin1() + '\n');
        CopyTextFile.clear();
    }
    ReleaseRigLineHook();
    CloseInterferingStationsHook();
    MayClose = true;
    ReleaseSessionText();
    emit SessionEnded();
}

void TDorvaneMainForm::ReleaseSessionText()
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

void TDorvaneMainForm::DisplayDelayComboBoxChange()
{
    ClearCopy();
    const int item = DisplayDelayComboBox->currentIndex();
    if (item == 0)
        DisplayDelay = -1;
    else if (item > 0)
        DisplayDelay = DisplayDelayComboBox->itemText(item).toInt();
    else
        DisplayDelay = 0;
}
