// Session control of the main window and its copy display: the trainer's
// session shown (the clock, the copy, the sent count, the tray's hint), the
// sound output's tooltip, panel and boxes, start, stop, the controls passed
// on as they change, and the word-list and text-file starts.
#include "app/TDorvaneMainForm.h"

#include "checking/window/TCheckCopyForm.h"
#include "session/LessonSession.h"
#include "settings/window/TConfigureForm.h"
#include "soundoutput/SoundOutputState.h"
#include "sources/SharedLessonPlayer.h"
#include "widgets/LessonCharactersLabel.h"
#include "widgets/CopyDisplay.h"
#include "widgets/SteadyLabel.h"
#include "widgets/TRadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QToolButton>

namespace {

const char* const HideNoticeFirst = QT_TRANSLATE_NOOP("TDorvaneMainForm", "Display will reveal at the end of the training session.");
const char* const HideNoticeSecond = QT_TRANSLATE_NOOP("TDorvaneMainForm", "(Display Delay 'Hide' option selected).");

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
    connect(session, &LessonSession::SentCountChanged, copyDisplay_, &CopyDisplay::showSentCount);
    connect(session, &LessonSession::CopyAppended, copyDisplay_, &CopyDisplay::append);
    connect(session, &LessonSession::CopyCleared, copyDisplay_, &CopyDisplay::clear);
    connect(session, &LessonSession::CopyCursorToEnd, copyDisplay_, &CopyDisplay::moveCursorToEnd);
    connect(session, &LessonSession::HideNoticeDue, this, [this] {
        copyDisplay_->flush();
        if (Sent->document()->blockCount() == 2)
            return;
        Sent->setPlainText(tr(HideNoticeFirst) + '\n' + tr(HideNoticeSecond));
    });
    connect(session, &LessonSession::TrayHintChanged, this,
            [this](const QString& hint) { TrayIcon1->setToolTip(hint); });
    connect(session, &LessonSession::LessonChanged, this, [this] {
        QStringList characters;
        const CharacterList& lesson = trainer_.session().characterList();
        for (int i = 1; i < lesson.count(); ++i)
            characters << QString::fromLatin1(lesson.at(i).display);
        LessonLabel->setLesson(characters);
    });
    connect(session, &LessonSession::MessageDue, this,
            [this](const QString& caption, const QString& text) { ShowMessage(caption, text); });
    // Kept by the trainer's journal first, then offered to be checked.
    connect(session, &LessonSession::Ended, this, [this] {
        checkCopyAction->setEnabled(toolActions_[0]->isEnabled());
        if (CheckCopyForm && CheckCopyForm->isVisible())
            CheckCopyForm->close();
        HintPanel->setText(tr("Ended: Check Copy scores your paper copy."));
        emit SessionEnded();
    });

    // The lesson's device, on which the interfering stations play too.
    SoundOutputState* output = &trainer_.soundOutput();
    connect(output, &SoundOutputState::deviceTextChanged, StatusBar1, &QStatusBar::setToolTip);
    connect(output, &SoundOutputState::outputMissingChanged, this, [this](bool missing, const QString& why) {
        if (!SoundPanel) {
            // A permanent widget: the session's messages beside it never hide it.
            SoundPanel = new QLabel(tr("No sound output"), StatusBar1);
            SoundPanel->setObjectName("SoundPanel");
            QFont font = SoundPanel->font();
            font.setBold(true);
            SoundPanel->setFont(font);
            SoundPanel->setAccessibleName(SoundPanel->text());
            StatusBar1->addPermanentWidget(SoundPanel);
        }
        SoundPanel->setVisible(missing);
        SoundPanel->setToolTip(why);
        SoundPanel->setAccessibleDescription(why);
    });
    connect(output, &SoundOutputState::message, this,
            [this](const QString& caption, const QString& text) { ShowMessage(caption, text); });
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
    CodeSpeedRadioGroup->Button(0)->setAccessibleName(tr("Full, %1 WPM").arg(characterWpm));
    for (int i = 1; i < 8; ++i) {
        const int wpm = characterWpm * LessonSettings::effectiveThousandths(i) / 1000;
        CodeSpeedRadioGroup->SetItemCaption(i, QString::number(wpm));
        CodeSpeedRadioGroup->Button(i)->setAccessibleName(tr("%1, %2 WPM").arg(fractionNames[i - 1]).arg(wpm));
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

// A word list or a text file begins only from idle, once the window has been
// shown, with the whole table in the lesson (the text sources rely on it,
// position for position) and on an open sound output; the lesson is then made
// whole and the session given the controls.
bool TDorvaneMainForm::PrepareTextSession()
{
    if (!trainer_.isIdle() || trainer_.closing() || !FirstShowDone ||
        CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return false;
    if (!trainer_.soundOutput().ready(nullptr))
        return false;
    trainer_.includeWholeLesson(CharacterCountSpinEdit->value());
    ModeSpinEditChange();
    trainer_.passParameters();
    return true;
}

bool TDorvaneMainForm::BeginWordListSession(const QStringList& entries, bool oneEntryOnly)
{
    if (!PrepareTextSession())
        return false;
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
    // The lesson is made whole before the session takes it; nothing of the
    // session's own state depends on the lesson until it begins sending.
    if (lines.isEmpty() || !PrepareTextSession())
        return false;
    return trainer_.session().BeginTextFile(lines);
}

void TDorvaneMainForm::Timer1Timer()
{
    trainer_.session().Timer1Timer();
}

// The copy display.

QString TDorvaneMainForm::CopyText() const
{
    return copyDisplay_->text();
}

QString TDorvaneMainForm::StatusText() const
{
    return copyDisplay_->statusText();
}

void TDorvaneMainForm::DisplayDelayComboBoxChange()
{
    copyDisplay_->clear();
    trainer_.session().SetDisplayDelay(trainer_.lessonSettings().displayDelay());
}
