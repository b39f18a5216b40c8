// Session control of the main window: start, countdown, clock, stop, and the
// word-list and text-file starts.
#include "app/TDorvaneMainForm.h"

#include "widgets/TRadioGroup.h"
#include "platform/WindowMessage.h"
#include "settings/IniFile.h"
#include "settings/TConfigureForm.h"
#include "signal/MorseCode.h"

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

namespace {
const QString Setup = QStringLiteral("Setup");
constexpr double TwoPi = 6.283185307179586;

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

std::int64_t TDorvaneMainForm::NowSeconds() const
{
    // Whole seconds of a steady clock: a session may run across midnight.
    return MillisecondClock() / 1000;
}

int TDorvaneMainForm::ElapsedSeconds() const
{
    return int(NowSeconds() - StartSecond);
}

void TDorvaneMainForm::SetRunningControls(bool running)
{
    Running = running;
    // The last buffers of a stopped session may still play; a start is
    // refused until they are back, so it is not offered either
    // (SendNextBuffer offers it again).
    const bool startable = isIdle();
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
    if (running)
        Timer1->start();
    else
        Timer1->stop();
}

void TDorvaneMainForm::StartButtonClick()
{
    // Also refused while a session stopped twice still has buffers out.
    if (!isIdle() || Closing)
        return;
    // The dialog's spinner goes to 60 seconds; a stored value beyond it would
    // make a countdown that never ends. Zero or less still starts at once.
    const int pause = qMin(IniFile_->ReadInteger(Setup, "Pause", 1), 60);
    if (pause > 0) {
        TickCount = 1;
        Countdown = pause;
        Label1->setText(QString::number(pause));
    } else {
        SendMode = SendModes::RandomGroups;
        if (!BeginSending())
            return;
    }
    SetRunningControls(true);
    Sent->setFocus();
}

bool TDorvaneMainForm::BeginSending()
{
    if (CharacterList_.count() <= 1)
        return false;
    // Buffers of a session stopped twice may still be out; a new pair now would
    // hand the device a header it still holds.
    if (InFlight + PendingPrimes > 0)
        return false;
    StartSecond = NowSeconds();
    NextAudioTick = playedMilliseconds() + 50;
    MayClose = false;
    JoinCount = 0;
    SetVariableWeight(WeightingCheckBox->isChecked());
    SetFistQuality(StraightKeyFist);
    BuildCharacterList();
    SentCount = -2;
    StatusPanel->clear();
    GroupCountdown = Random->Next(8) + 1;
    ClearCopy();
    SessionPhase = 0;
    CurrentEntry = nullptr;
    TickCount = 1;
    Label1->setText("00:00");
    DisplayWord.clear();
    RaiseRigLineHook();
    PrimeSendCycle();
    if (QRMCheckBox->isChecked())
        StartInterferingStationsHook();
    return true;
}

void TDorvaneMainForm::AdvanceFadePhases()
{
    FastFadePhase += 0.05;
    if (FastFadePhase > TwoPi)
        FastFadePhase -= TwoPi;
    SlowFadePhase += 0.008;
    if (SlowFadePhase > TwoPi)
        SlowFadePhase -= TwoPi;
}

void TDorvaneMainForm::Timer1Timer()
{
    AdvanceFadePhases();

    if (TickCount % 20 == 0) {
        if (Countdown > 0) {
            Countdown -= 1;
            if (Countdown == 0) {
                TickCount = 0;
                SendMode = SendModes::RandomGroups;
                if (!BeginSending())
                    ImmediateStop();
            } else {
                Label1->setText(QString::number(Countdown));
            }
        } else {
            const int elapsed = ElapsedSeconds();
            Label1->setText(QString::asprintf("%02d:%02d", elapsed / 60, elapsed % 60));
            if (SendMode == SendModes::RandomGroups &&
                elapsed >= ConfigureForm->SessionLengthSpinEdit->value() * 60) {
                StopButtonClick();
                Timer1->stop();
            }
        }
    }
    TickCount += 1;
}

void TDorvaneMainForm::StopButtonClick()
{
    if (QRMCheckBox->isChecked())
        CloseInterferingStationsHook();
    if (SessionPhase == 0 && Countdown == 0) {
        SessionPhase = 1;
        return;
    }
    ImmediateStop();
}

void TDorvaneMainForm::ImmediateStop()
{
    // Stations started in the countdown must not outlive a session that never began.
    CloseInterferingStationsHook();
    MayClose = true;
    update();
    Countdown = 0;
    SetRunningControls(false);
}

void TDorvaneMainForm::RadioGroup1Click()
{
    const int item = qMax(0, RadioGroup1->ItemIndex());
    CharacterWpm = 15 + 5 * item;
    SpeedStepCheckBox->setEnabled(false);
    if (item > 0 && CodeSpeedRadioGroup->ItemIndex() == 0)
        SpeedStepCheckBox->setEnabled(true);
    static const int fractions[] = {875, 750, 625, 500, 375, 250, 125};
    CodeSpeedRadioGroup->SetItemCaption(0, QString::number(CharacterWpm));
    for (int i = 1; i < 8; ++i)
        CodeSpeedRadioGroup->SetItemCaption(i, QString::number(CharacterWpm * fractions[i - 1] / 1000));
    CodeSpeedRadioGroup->SetItemIndex(0);
    CodeSpeedRadioGroup->update();
    EffectiveThousandths = 1000;
}

void TDorvaneMainForm::CodeSpeedRadioGroupClick()
{
    SpeedStepCheckBox->setEnabled(false);
    const int item = qMax(0, CodeSpeedRadioGroup->ItemIndex());
    EffectiveThousandths = 1000 - 125 * item;
    if (item == 0 && RadioGroup1->ItemIndex() > 0)
        SpeedStepCheckBox->setEnabled(true);
    if (FirstShowDone)
        ModeSpinEditChange();
}

void TDorvaneMainForm::CharacterCountSpinEditChange()
{
    IncludeWholeLesson();
    ModeSpinEditChange();
}

void TDorvaneMainForm::IncludeWholeLesson()
{
    InclusionBits::write(*IniFile_, InclusionBits::forCount(CharacterCountSpinEdit->value()));
    IniFile_->Flush();
}

void TDorvaneMainForm::ModeSpinEditChange()
{
    if (!FirstShowDone)
        return;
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
    CharacterTable_.load(UseMfjOrder, *IniFile_);
    if (ConfigureForm)
        for (int p = 1; p < CharacterTable_.count(); ++p)
            ConfigureForm->SetCharacterBoxCaption(p - 1, QString::fromLatin1(CharacterTable_.at(p).display));
    // Lowering the maximum lowers a count above it, which raises the change handler.
    CharacterCountSpinEdit->setMaximum(qMax(2, CharacterTable_.count() - 1));
    ShowTextSources(CharacterCountSpinEdit->value() == CharacterCountSpinEdit->maximum());
}

void TDorvaneMainForm::BuildCharacterList()
{
    if (CharacterTable_.count() == 0)
        return;
    CharacterList_.build(CharacterTable_, CharacterCountSpinEdit->value(), CharacterCountSpinEdit->maximum(),
                         InclusionBits::read(*IniFile_));
    ShowLesson();
}

// Word-list and text-file starts.

bool TDorvaneMainForm::BeginWordListSession(const QStringList& entries, bool oneEntryOnly)
{
    // The text sources rely on the lesson holding the whole table, position for position.
    if (!isIdle() || Closing || !FirstShowDone ||
        CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return false;
    IncludeWholeLesson();
    ModeSpinEditChange();
    SentCount = -2;
    SendMode = SendModes::WordList;
    OneEntryOnly = oneEntryOnly;
    SendText = entries;
    if (SendText.isEmpty()) {
        Sent->setFocus();
        return false;
    }
    SetRunningControls(true);
    TickCount = 1;
    ClearCopy();
    SendTextIndex = 0;
    SendTextPos = 1000;
    EntryDrawn = false;
    SessionPhase = 0;
    CurrentEntry = nullptr;
    if (!BeginSending()) {
        SessionPhase = 2;  // nothing was queued
        ImmediateStop();
        return false;
    }
    CharacterCountSpinEdit->setEnabled(false);
    Sent->setFocus();
    return true;
}

bool TDorvaneMainForm::BeginTextFileSession(const QStringList& lines)
{
    // An empty file would leave the cycle reading a line that is not there.
    if (!isIdle() || Closing || !FirstShowDone || lines.isEmpty() ||
        CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return false;
    SentCount = -2;
    SendMode = SendModes::TextFile;
    SetRunningControls(true);
    TickCount = 1;
    SendText = lines;
    ClearCopy();
    SendTextIndex = 0;
    SendTextPos = 0;
    SessionPhase = 0;
    CurrentEntry = nullptr;
    IncludeWholeLesson();
    ModeSpinEditChange();
    if (!BeginSending()) {
        SessionPhase = 2;  // nothing was queued
        ImmediateStop();
        return false;
    }
    return true;
}
