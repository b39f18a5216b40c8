// Session control, the send cycle and the copy display of the main window.
#include "app/TDorvaneMainForm.h"

#include "app/TRadioGroup.h"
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
const char* const HideNoticeFirst = "Display will reveal at the end of the training session.";
const char* const HideNoticeSecond = "(Display Delay 'Hide' option selected).";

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

void appendAtEnd(QTextEdit* edit, const QString& text)
{
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    edit->setTextCursor(cursor);
}
}  // namespace

// ---- Session control ------------------------------------------------------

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
    StartButton->setEnabled(!running);
    setToolEnabled(ToolButton3, !running);
    StopButton->setEnabled(running);
    setToolEnabled(ToolButton4, running);
    SendFile->setEnabled(!running);
    CommonWords->setEnabled(!running);
    QSOFiles->setEnabled(!running);
    setToolEnabled(ToolButton6, !running);
    setToolEnabled(ToolButton7, !running);
    setToolEnabled(ToolButton8, !running);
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
    const int pause = IniFile_->ReadInteger(Setup, "Pause", 1);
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
    MayClose = false;
    JoinCount = 0;
    SetVariableWeight(WeightingCheckBox->isChecked());
    SetFistQuality(StraightKeyFist);
    BuildCharacterList();
    SentCount = -2;
    StatusPanel->clear();
    GroupCountdown = Random->Next(8) + 1;
    Sent->clear();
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

void TDorvaneMainForm::Timer1Timer()
{
    FastFadePhase += 0.05;
    if (FastFadePhase > TwoPi)
        FastFadePhase -= TwoPi;
    SlowFadePhase += 0.008;
    if (SlowFadePhase > TwoPi)
        SlowFadePhase -= TwoPi;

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
}

// ---- Word-list and text-file starts -----------------------------------------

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
    Sent->clear();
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
    Sent->clear();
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

// ---- Send cycle -------------------------------------------------------------

void TDorvaneMainForm::WaveOutCallback(WaveOut::Device* device, int message, void* instance,
                                       std::uintptr_t param1, std::uintptr_t param2)
{
    Q_UNUSED(device);
    Q_UNUSED(param2);
    static_cast<TDorvaneMainForm*>(instance)->WaveOutDone(message, 0, param1);
}

void TDorvaneMainForm::WaveOutDone(int message, std::uintptr_t wParam, std::uintptr_t lParam)
{
    // The device's open and close notifications are of no interest.
    if (message == MM_WOM_DONE)
        QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SENDNEXT, wParam, lParam));
}

void TDorvaneMainForm::PrimeSendCycle()
{
    PendingPrimes += 2;
    for (int i = 0; i < 2; ++i) {
        if (UseCallbacks)
            WaveOutDone(MM_WOM_DONE, 0, 0);
        else
            QCoreApplication::postEvent(this, new WindowMessageEvent(MM_WOM_DONE, 0, 0));
    }
}

void TDorvaneMainForm::SendNextBuffer(std::uintptr_t lParam)
{
    if (lParam != 0)
        InFlight = qMax(0, InFlight - 1);
    else
        PendingPrimes = qMax(0, PendingPrimes - 1);
    if (Closing)
        return;
    const auto* returned = reinterpret_cast<const WaveOut::Header*>(lParam);
    const char* text = returned ? reinterpret_cast<const char*>(returned->user) : nullptr;

    SentCountStep();
    switch (SessionPhase) {
    case 0: {
        DisplayStep(text);
        const int item = NextItem();
        if (item >= 0)
            RenderAndQueue(item);
        break;
    }
    case 1:
        EndPhaseDisplayStep(text);
        SessionPhase = 2;
        break;
    default:
        EndSession(text);
        break;
    }
}

void TDorvaneMainForm::DitherDraw()
{
    if (SpeedStepCheckBox->isChecked())
        SpeedDither = SpeedDitherSizeSetting != 0 && RadioGroup1->ItemIndex() >= 2 ? Random->Next(11)
                                                                                    : Random->Next(6);
    else
        SpeedDither = 0;
    PitchDither = PitchDitherCheckBox->isChecked() ? Random->Next(50) : 25;
}

int TDorvaneMainForm::NextItem()
{
    switch (SendMode) {
    case SendModes::RandomGroups: {
        JoinCount = 0;
        const int item = NextGroupItem(GroupCountdown, *Random, CharacterList_.count(), FavourRecent);
        DitherDraw();
        return item;
    }
    case SendModes::WordList:
        return NextWordListItem();
    case SendModes::TextFile:
        return NextTextFileItem();
    }
    return -1;
}

std::uint8_t TDorvaneMainForm::MapCharacter(QChar character) const
{
    if (character.unicode() > 255)
        return NoCharacter;
    return CharacterTable_.LookUpCharacter(static_cast<unsigned char>(character.unicode()));
}

int TDorvaneMainForm::NextWordListItem()
{
    if (SendText.isEmpty())
        return -1;
    for (;;) {
        SendTextPos += 1;
        const QString& entry = SendText[SendTextIndex];
        if (entry.size() < SendTextPos) {
            // The session's first step opens with a space; any later finished
            // entry ends a one-entry session, however long it was.
            if (OneEntryOnly && EntryDrawn)
                SessionPhase = 1;
            EntryDrawn = true;
            SendTextPos = 0;
            SendTextIndex = Random->Next(int(SendText.size()));
            if (!OneEntryOnly && ElapsedSeconds() >= ConfigureForm->SessionLengthSpinEdit->value() * 60)
                SessionPhase = 1;
            JoinCount = 0;
            DitherDraw();
            return 0;
        }
        const std::uint8_t mapped = MapCharacter(entry[SendTextPos - 1]);
        if (mapped == JoinMarker) {
            JoinCount = 1;
            continue;
        }
        if (mapped == 0 || mapped == NoCharacter)
            JoinCount = 0;
        if (mapped == NoCharacter)
            continue;
        return mapped;
    }
}

int TDorvaneMainForm::NextTextFileItem()
{
    if (SendText.isEmpty()) {
        SessionPhase = 2;
        return -1;
    }
    for (;;) {
        SendTextPos += 1;
        if (SendText[SendTextIndex].size() < SendTextPos) {
            SendTextPos = 0;
            SendTextIndex += 1;
            if (SendTextIndex >= SendText.size()) {
                SessionPhase = 2;
                return -1;
            }
            if (AfterSpace)
                continue;
            AfterSpace = true;
            JoinCount = 0;
            DitherDraw();
            return 0;
        }
        std::uint8_t mapped = MapCharacter(SendText[SendTextIndex][SendTextPos - 1]);
        if (mapped == NoCharacter)
            mapped = 0;
        if (mapped == JoinMarker) {
            JoinCount = 1;
            continue;
        }
        if (mapped == 0) {
            JoinCount = 0;
            DitherDraw();
            if (AfterSpace)
                continue;
            AfterSpace = true;
            return 0;
        }
        AfterSpace = false;
        return mapped;
    }
}

int TDorvaneMainForm::SignalLevel() const
{
    double base = (qMax(0, SignalRadioGroup->ItemIndex()) + 1) * 25 * 0.5;
    if (QSBCheckBox->isChecked()) {
        const double phase = QSBModeRadioGroup->ItemIndex() == 1 ? SlowFadePhase : FastFadePhase;
        const double q = (1 - std::sin(phase)) * 0.5;
        const int depth = QSBTypeRadioGroup->ItemIndex() == 1 ? 70 : 30;
        base = base * (100 - depth * q) * 0.01;
    }
    return int(base);
}

void TDorvaneMainForm::RenderAndQueue(int item)
{
    if (item < 0 || item >= CharacterList_.count())
        return;
    CurrentEntry = &CharacterList_.at(item);
    Slot& slot = HeaderRing[size_t(HeaderIndex)];
    WaveOut::Header* h = &slot.header;
    HeaderIndex = (HeaderIndex + 1) % HeaderCount;

    if (WaveOutHandle && (h->flags & WaveOut::HeaderPrepared) && !WaveOutHandle->unprepare(h))
        ShowMessage("Information", "waveOutUnprepareHeader Failed");

    const int level = SignalLevel();
    MorseCode renderer(*CurrentEntry, CharacterWpm - SpeedDither, PitchSpinner->value() + 25 - PitchDither,
                       EffectiveThousandths);
    RendererOptions::StraightKey = HandSentCheckBox->isChecked();
    const bool joined = JoinCount != 0;
    const int bytes = renderer.PlayedBytes(joined);
    if (bytes <= 0 || std::uint32_t(bytes) > DataBlockBytes)
        return;  // cannot happen for the renderer's longest character; never overrun the block
    renderer.MixInto(reinterpret_cast<std::int16_t*>(h->data), qMax(0, NoiseRadioGroup->ItemIndex()) * 3200,
                     joined, level);
    h->bufferLength = std::uint32_t(bytes);

    RecordBufferHook(h->data, h->bufferLength);

    // The header carries its own copy of the text, so a later rebuild of the
    // table cannot leave it pointing at a released entry.
    char* text = slot.text;
    const char* display = CurrentEntry->display;
    const size_t length = strnlen(display, sizeof(CurrentEntry->display));
    size_t at = 0;
    if (JoinCount == 1)
        text[at++] = '^';
    std::memcpy(text + at, display, qMin(length, sizeof(slot.text) - 1 - at));
    text[qMin(at + length, sizeof(slot.text) - 1)] = 0;
    h->user = reinterpret_cast<std::uintptr_t>(text);
    if (JoinCount != 0)
        JoinCount += 1;

    if (!WaveOutHandle)
        return;
    WaveOut::Result prepared = WaveOutHandle->prepare(h);
    if (!prepared)
        ShowMessage("Information", "waveOutPrepareHeader Failed");
    WaveOut::Result written = WaveOutHandle->write(h);
    if (written)
        InFlight += 1;
    else
        ShowMessage("waveOutWrite", written.message);
}

// ---- Copy display -----------------------------------------------------------

QString TDorvaneMainForm::CopyText() const
{
    return Sent->toPlainText();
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
        appendAtEnd(Sent, entry);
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
        Sent->clear();
    for (const QString& entry : std::as_const(PendingDisplay))
        appendAtEnd(Sent, entry);
    PendingDisplay.clear();
    appendAtEnd(Sent, DisplayWord);
    DisplayWord.clear();

    SetRunningControls(false);
    CloseRecordingHook();
    if (!CopyTextFile.isEmpty()) {
        PlainTextMode = true;
        Sent->setAcceptRichText(false);
        QFile file(CopyTextFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            file.write(Sent->toPlainText().toLatin1() + '\n');
        CopyTextFile.clear();
    }
    ReleaseRigLineHook();
    CloseInterferingStationsHook();
    MayClose = true;
    emit SessionEnded();
}

void TDorvaneMainForm::DisplayDelayComboBoxChange()
{
    Sent->clear();
    const int item = DisplayDelayComboBox->currentIndex();
    if (item == 0)
        DisplayDelay = -1;
    else if (item > 0)
        DisplayDelay = DisplayDelayComboBox->itemText(item).toInt();
    else
        DisplayDelay = 0;
}
