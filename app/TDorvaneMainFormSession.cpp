// Session control of the main window: the trainer's session shown, start,
// stop, the controls passed on as they change, and the word-list and
// text-file starts.
#include "app/TDorvaneMainForm.h"

#include "progress/SessionJournal.h"
#include "session/LessonSession.h"
#include "settings/TConfigureForm.h"
#include "soundoutput/SoundOutputState.h"
#include "sources/SharedLessonPlayer.h"
#include "widgets/SteadyLabel.h"
#include "widgets/TRadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTextEdit>
#include <QToolButton>

namespace {

void setToolEnabled(QToolButton* button, bool enabled)
{
    if (button && button->defaultAction())
        button->defaultAction()->setEnabled(enabled);
}

void setToolVisible(QToolButton* button, bool visible)
{
    if (button && button->defaultAction())
        button->defaultAction()->setVisible(visible);
}

}  // namespace

void TDorvaneMainForm::ConnectSession()
{
    LessonSession* session = &trainer_.session();
    connect(session, &LessonSession::RunningChanged, this, &TDorvaneMainForm::ShowRunning);
    connect(session, &LessonSession::ClockText, this, [this](const QString& text) { setSteadyText(Label1, text); });
    connect(session, &LessonSession::SentCountChanged, this, &TDorvaneMainForm::ShowSentCount);
    connect(session, &LessonSession::CopyAppended, this, &TDorvaneMainForm::AppendCopy);
    connect(session, &LessonSession::CopyCleared, this, &TDorvaneMainForm::ClearCopy);
    connect(session, &LessonSession::CopyCursorToEnd, this, &TDorvaneMainForm::MoveCopyCursorToEnd);
    connect(session, &LessonSession::HideNoticeDue, this, &TDorvaneMainForm::ShowHideNotice);
    connect(session, &LessonSession::TrayHintChanged, this,
            [this](const QString& hint) { TrayIcon1->setToolTip(hint); });
    connect(session, &LessonSession::LessonChanged, this, &TDorvaneMainForm::ShowLesson);
    connect(session, &LessonSession::MessageDue, this,
            [this](const QString& caption, const QString& text) { ShowMessage(caption, text); });
    // Kept by the trainer's journal first, then offered to be checked.
    connect(session, &LessonSession::Ended, this, [this] {
        ShowEndedSession();
        emit SessionEnded();
    });
}

void TDorvaneMainForm::ShowRunning(bool running, bool startable)
{
    StartButton->setEnabled(startable);
    setToolEnabled(ToolButton3, startable);
    StopButton->setEnabled(running);
    setToolEnabled(ToolButton4, running);
    SendFile->setEnabled(startable);
    CommonWords->setEnabled(startable);
    QSOFiles->setEnabled(startable);
    setToolEnabled(ToolButton6, startable);
    setToolEnabled(ToolButton7, startable);
    setToolEnabled(ToolButton8, startable);
    CharacterCountSpinEdit->setEnabled(!running);
    if (!running)
        update();
    // A shared lesson's table and settings give way to the window's own once it is over.
    trainer_.lessonPlayer().RunningShown(running);
}

void TDorvaneMainForm::StartButtonClick()
{
    if (!trainer_.isIdle() || trainer_.closing())
        return;
    // A session nobody hears is not run: one box says why instead.
    if (!trainer_.soundOutput().ready(nullptr)) {
        trainer_.soundOutput().tellNotReady();
        return;
    }
    if (trainer_.startRandomGroups())
        Sent->setFocus();
}

void TDorvaneMainForm::StopButtonClick()
{
    trainer_.stop();
}

void TDorvaneMainForm::RadioGroup1Click()
{
    const int item = qMax(0, RadioGroup1->ItemIndex());
    const int characterWpm = trainer_.lessonSettings().characterWpm();
    SpeedStepCheckBox->setEnabled(false);
    if (item > 0 && CodeSpeedRadioGroup->ItemIndex() == 0)
        SpeedStepCheckBox->setEnabled(true);
    static const char* const fractionNames[] = {"7/8", "3/4", "5/8", "1/2", "3/8", "1/4", "1/8"};
    // The screen shows the speeds; a screen reader hears the fraction too.
    CodeSpeedRadioGroup->SetItemCaption(0, QString::number(characterWpm));
    CodeSpeedRadioGroup->Button(0)->setAccessibleName(QStringLiteral("Full, %1 WPM").arg(characterWpm));
    for (int i = 1; i < 8; ++i) {
        const int wpm = characterWpm * LessonSettings::effectiveThousandths(i) / 1000;
        CodeSpeedRadioGroup->SetItemCaption(i, QString::number(wpm));
        CodeSpeedRadioGroup->Button(i)->setAccessibleName(QStringLiteral("%1, %2 WPM").arg(fractionNames[i - 1]).arg(wpm));
    }
    CodeSpeedRadioGroup->SetItemIndex(0);
    CodeSpeedRadioGroup->update();
    trainer_.passParameters();
}

void TDorvaneMainForm::CodeSpeedRadioGroupClick()
{
    SpeedStepCheckBox->setEnabled(false);
    const int item = qMax(0, CodeSpeedRadioGroup->ItemIndex());
    if (item == 0 && RadioGroup1->ItemIndex() > 0)
        SpeedStepCheckBox->setEnabled(true);
    trainer_.passParameters();
    if (FirstShowDone)
        ModeSpinEditChange();
}

void TDorvaneMainForm::CharacterCountSpinEditChange()
{
    trainer_.includeWholeLesson(CharacterCountSpinEdit->value());
    ModeSpinEditChange();
}

void TDorvaneMainForm::ModeSpinEditChange()
{
    if (!FirstShowDone)
        return;
    if (ConfigureForm)
        ConfigureForm->ShowCharacterBoxes(CharacterCountSpinEdit->value());
    BuildCharacterList();
    ShowTextSources(CharacterCountSpinEdit->value() == CharacterCountSpinEdit->maximum());
}

void TDorvaneMainForm::ShowTextSources(bool shown)
{
    SendFile->setVisible(shown);
    setToolVisible(ToolButton6, shown);
    setToolVisible(ToolButton7, shown);
    setToolVisible(ToolButton8, shown);
    ToolButton12->setVisible(shown);
    ToolButton13->setVisible(shown);
    ToolButton14->setVisible(shown);
    if (!shown) {
        CommonWords->setVisible(false);
        QSOFiles->setVisible(false);
    }
}

void TDorvaneMainForm::LoadCharacterTable()
{
    trainer_.session().LoadCharacterTable(trainer_.lessonSettings().values().useMfjOrder);
    const CharacterTable& table = trainer_.session().characterTable();
    if (ConfigureForm)
        for (int p = 1; p < table.count(); ++p)
            ConfigureForm->SetCharacterBoxCaption(p - 1, QString::fromLatin1(table.at(p).display));
    // Lowering the maximum lowers a count above it, which raises the change handler.
    CharacterCountSpinEdit->setMaximum(qMax(2, table.count() - 1));
    ShowTextSources(CharacterCountSpinEdit->value() == CharacterCountSpinEdit->maximum());
}

void TDorvaneMainForm::BuildCharacterList()
{
    trainer_.session().BuildCharacterList(CharacterCountSpinEdit->value(), CharacterCountSpinEdit->maximum());
}

// Word-list and text-file starts.

bool TDorvaneMainForm::BeginWordListSession(const QStringList& entries, bool oneEntryOnly)
{
    // The text sources rely on the lesson holding the whole table, position for position.
    if (!trainer_.isIdle() || trainer_.closing() || !FirstShowDone ||
        CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return false;
    if (!trainer_.soundOutput().ready(nullptr))
        return false;
    trainer_.includeWholeLesson(CharacterCountSpinEdit->value());
    ModeSpinEditChange();
    trainer_.passParameters();
    switch (trainer_.session().BeginWordList(entries, oneEntryOnly)) {
    case LessonSession::Begun::Empty:
        Sent->setFocus();
        return false;
    case LessonSession::Begun::Failed:
    case LessonSession::Begun::Refused:
        return false;
    case LessonSession::Begun::Started:
        break;
    }
    CharacterCountSpinEdit->setEnabled(false);
    Sent->setFocus();
    return true;
}

bool TDorvaneMainForm::BeginTextFileSession(const QStringList& lines)
{
    if (!trainer_.isIdle() || trainer_.closing() || !FirstShowDone || lines.isEmpty() ||
        CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return false;
    if (!trainer_.soundOutput().ready(nullptr))
        return false;
    // The lesson is made whole before the session takes it; nothing of the
    // session's own state depends on the lesson until it begins sending.
    trainer_.includeWholeLesson(CharacterCountSpinEdit->value());
    ModeSpinEditChange();
    trainer_.passParameters();
    return trainer_.session().BeginTextFile(lines);
}

void TDorvaneMainForm::Timer1Timer()
{
    trainer_.session().Timer1Timer();
}
