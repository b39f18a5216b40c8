// The send cycle: two buffers in flight, one step per returned buffer.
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

// The `instance` pointer given to the device is the window itself, and `param1` carries the
// address of the buffer's header. That address travels as `lParam` into WaveOutDone and is cast
// back to a header in SendNextBuffer.
void TDorvaneMainForm::WaveOutCallback(WaveOut::Device* device, int message, void* instance,
                                       std::uintptr_t param1, std::uintptr_t param2)
{
    Q_UNUSED(device);
    Q_UNUSED(param2);
    static_cast<TDorvaneMainForm*>(instance)->WaveOutDone(message, 0, param1);
}

// Posting returns at once, so the next step runs from the window's event loop and not inside the
// device's own call. The event goes on the heap because Qt's queue takes ownership of it.
void TDorvaneMainForm::WaveOutDone(int message, std::uintptr_t wParam, std::uintptr_t lParam)
{
    // The device's open and close notifications are of no interest.
    if (message == MM_WOM_DONE)
        QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SENDNEXT, wParam, lParam));
}

// Starts the cycle with two made-up completions whose `lParam` of 0 says that no buffer came back.
// Each one lets SendNextBuffer queue a buffer, which is how two come to be in flight. They are
// counted before they are posted, since SendNextBuffer counts them down again.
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
    // A header means a played buffer, zero a prime. The counting comes before the Closing test, so
    // both counts keep falling while the window closes.
    if (lParam != 0)
        InFlight = qMax(0, InFlight - 1);
    else
        PendingPrimes = qMax(0, PendingPrimes - 1);
    if (Closing)
        return;
    const auto* returned = reinterpret_cast<const WaveOut::Header*>(lParam);
    const char* text = returned ? reinterpret_cast<const char*>(returned->user) : nullptr;
    // The played audio is counted before the step, so timer ticks that fell within this buffer run
    // ahead of whatever the step does.
    if (returned)
        AudioClockStep(returned->bufferLength);

    SentCountStep();
    // Phases 1 and 2 drain the buffers still out. If a word list sets phase 1 while queueing its
    // last space, the buffer already in flight returns first and moves the phase to 2, then the
    // space returns and ends the session.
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
    // A stopped session's last buffer is back: starting is offered again.
    if (!Running && isIdle() && !StartButton->isEnabled())
        SetRunningControls(false);
}

void TDorvaneMainForm::DitherDraw()
{
    // Next(n) gives 0 to n - 1, and the result is later taken off CharacterWpm. At 25 WPM (item 2)
    // with a nonzero size setting the speed falls between 15 and 25; at 20 WPM it falls between 15
    // and 20.
    if (SpeedStepCheckBox->isChecked())
        SpeedDither = SpeedDitherSizeSetting != 0 && RadioGroup1->ItemIndex() >= 2 ? Random->Next(11)
                                                                                    : Random->Next(6);
    else
        SpeedDither = 0;
    // RenderAndQueue adds 25 and subtracts this, so a fixed 25 leaves the pitch as set, while a
    // draw of 0 to 49 moves it from 25 above to 24 below.
    PitchDither = PitchDitherCheckBox->isChecked() ? Random->Next(50) : 25;
}

// Gives an index into CharacterList_, where 0 is the space, or -1 when there is nothing to queue.
// Random groups draw a new dither for each item, the text sources only at spaces, so a word keeps
// one speed and pitch.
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
    // Without this test the cast would keep only the low byte: code 321 would become 65 and be
    // looked up as "A".
    if (character.unicode() > 255)
        return NoCharacter;
    return CharacterTable_.LookUpCharacter(static_cast<unsigned char>(character.unicode()));
}

int TDorvaneMainForm::NextWordListItem()
{
    if (SendText.isEmpty())
        return -1;
    for (;;) {
        // The position counts from 1 and moves before it is read. For "AB" it reads 1 and 2, and
        // at 3 it is past the end, which gives the space and draws the next entry.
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
            // The time is looked at only between entries, so a word is never cut short. The entry
            // just drawn is then not sent.
            if (!OneEntryOnly && ElapsedSeconds() >= ConfigureForm->SessionLengthSpinEdit->value() * 60)
                SessionPhase = 1;
            JoinCount = 0;
            DitherDraw();
            return 0;
        }
        const std::uint8_t mapped = MapCharacter(entry[SendTextPos - 1]);
        // The marker makes no sound itself. It sets JoinCount, and the characters after it are
        // rendered joined until a space or an unknown character clears it.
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

// Reads the lines in order, with a line end counting as a space. AfterSpace folds a run of spaces,
// line ends and unknown characters into one, so "A", two spaces and "B" send a single space.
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
                // Nothing is queued here, so phase 1 is passed over and the next buffer back ends
                // the session. The index is now past the last line, so this method must not be
                // called again for this text.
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
    // Each signal step is worth 12.5, and no selection counts as the first.
    double base = (qMax(0, SignalRadioGroup->ItemIndex()) + 1) * 25 * 0.5;
    if (QSBCheckBox->isChecked()) {
        const double phase = QSBModeRadioGroup->ItemIndex() == 1 ? SlowFadePhase : FastFadePhase;
        // `q` runs from 0 to 1, so a depth of 70 fades the level to between 100 and 30 percent: a
        // base of 50 drops to 15 at the deepest point.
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
    // Slots are taken in turn, so this is the one filled longest ago. Two buffers can be out at
    // once, so the ring needs at least two slots.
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
    // The length is bounded by the array, so a display text that fills it without a terminator is
    // not read past its end.
    const size_t length = strnlen(display, sizeof(CurrentEntry->display));
    size_t at = 0;
    // Only the first character of a joined run gets the mark: a marker followed by A and R gives
    // "^A" and then "R", as JoinCount goes from 1 to 2.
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
    // Only an accepted buffer is counted, because a refused one would not come back to be counted
    // off.
    if (written)
        InFlight += 1;
    else
        ShowMessage("waveOutWrite", written.message);
}
