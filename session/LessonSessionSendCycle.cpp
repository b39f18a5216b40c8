/*
 * Turns each returned sound buffer into the next character: the return is counted and its text
 * displayed, an entry of CharacterList_ is drawn for the session's mode, and that entry is
 * rendered, labelled with its text and written to the device. Two priming messages without a
 * buffer start the loop, and the return of each written buffer carries it on. SessionPhase steers
 * it: 0 draws and queues, 1 means the last item is queued, and 2 ends the session at the next
 * return. Drawing sets JoinCount and the dithers that rendering reads, so it has to come first.
 */
#include "session/LessonSession.h"

#include "alphabet/EightBitText.h"
#include "audio/WindowMessage.h"
#include "recording/RecordingTargets.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"

#include <QCoreApplication>

#include <cmath>
#include <cstring>

// The send cycle: two buffers in flight, one step per returned buffer.

void LessonSession::PrimeSendCycle()
{
    // Counted before either message goes out, so that a prime handled at once already finds itself
    // in the count.
    PendingPrimes += 2;
    for (int i = 0; i < 2; ++i) {
        if (UseCallbacks)
            WaveOutDone(MM_WOM_DONE, 0, 0);
        else
            QCoreApplication::postEvent(this, new WindowMessageEvent(MM_WOM_DONE, 0, 0));
    }
}

void LessonSession::SendNextBuffer(std::uintptr_t lParam)
{
    // A prime carries 0, a played buffer the address of its header. The counts fall before the
    // test of Closing, so they still run down while the session closes.
    if (lParam != 0)
        InFlight = qMax(0, InFlight - 1);
    else
        PendingPrimes = qMax(0, PendingPrimes - 1);
    if (Closing)
        return;
    // The text is the one RenderAndQueue hung on the header; a prime has none, and the display
    // steps accept null.
    const auto* returned = reinterpret_cast<const WaveOut::Header*>(lParam);
    const char* text = returned ? reinterpret_cast<const char*>(returned->user) : nullptr;
    if (returned)
        AudioClockStep(returned->bufferLength);

    SentCountStep();
    switch (SessionPhase) {
    case 0: {
        DisplayStep(text);
        const int item = NextItem();
        // A negative item queues nothing, which leaves one buffer fewer in flight.
        if (item >= 0)
            RenderAndQueue(item);
        break;
    }
    // The last item is still playing; this return is the buffer before it. Nothing more is queued,
    // so the next return reaches EndSession.
    case 1:
        EndPhaseDisplayStep(text);
        SessionPhase = 2;
        emit PhaseChanged(Phase::Finished);
        break;
    default:
        EndSession(text);
        break;
    }
    // A stopped session's last buffer is back: starting is offered again.
    if (!Running && isIdle() && !StartOffered)
        SetRunning(false);
}

void LessonSession::AudioClockStep(std::uint32_t bytes)
{
    PlayedBytes += bytes;
    if (!onAudioClock())
        return;
    // The ticks the timer would have made while this buffer played, in order.
    const std::int64_t played = playedMilliseconds();
    while (NextAudioTick <= played) {
        // Moved on even when the handler is not called, so ticks that pass during the countdown or
        // while closing are dropped, not made up later.
        NextAudioTick += TickMilliseconds;
        if (Timer1.isActive() && Countdown == 0 && !Closing)
            Timer1Timer();
    }
}

// Random groups draw afresh for each item; the word and text modes draw only at a space, so that a
// word keeps one speed and pitch. The wider speed draw needs speedItem 2, which is 25 words per
// minute, or more. A PitchDither of 25 means no shift, since the renderer is given pitch + 25 -
// PitchDither.
void LessonSession::DitherDraw()
{
    if (Parameters.speedStep)
        SpeedDither = Parameters.speedDitherSize != 0 && Parameters.speedItem >= 2 ? Random.Next(11)
                                                                                   : Random.Next(6);
    else
        SpeedDither = 0;
    PitchDither = Parameters.pitchDither ? Random.Next(50) : 25;
}

int LessonSession::NextItem()
{
    switch (SendMode) {
    case SendModes::RandomGroups: {
        JoinCount = 0;
        // Entry 0 is the space and has no weight, hence the count less one. Weights that do not
        // fit the current list are passed over for the plain draw.
        const bool weighted =
            Parameters.weakFirst && Weights.count() == CharacterList_.count() - 1 && !Weights.isUsual();
        const int item = weighted ? NextWeightedGroupItem(GroupCountdown, PreviousItem, Random, Weights)
                                  : NextGroupItem(GroupCountdown, Random, CharacterList_.count(), Parameters.favourRecent);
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

// Gives the index in the character table, or NoCharacter where the character has no eight-bit
// code.
std::uint8_t LessonSession::MapCharacter(QChar character) const
{
    const int code = EightBitText::codeOf(character.unicode());
    if (code < 0)
        return NoCharacter;
    return CharacterTable_.LookUpCharacter(static_cast<unsigned char>(code));
}

int LessonSession::NextWordListItem()
{
    if (SendText.isEmpty())
        return -1;
    for (;;) {
        SendTextPos += 1;
        const QString& entry = SendText[SendTextIndex];
        // SendTextPos counts from 1: for the entry "ab", 1 and 2 give its letters and 3 finds it
        // finished.
        if (entry.size() < SendTextPos) {
            // The session's first step opens with a space; any later finished
            // entry ends a one-entry session, however long it was.
            if (OneEntryOnly && EntryDrawn) {
                SessionPhase = 1;
                emit PhaseChanged(Phase::LastQueued);
            }
            EntryDrawn = true;
            SendTextPos = 0;
            SendTextIndex = Random.Next(int(SendText.size()));
            // The time is looked at only between entries, so no word is cut short; 5 minutes end
            // at the first entry finished after 300 seconds. The space returned below is then the
            // last item queued.
            if (!OneEntryOnly && elapsedSeconds() >= Parameters.sessionMinutes * 60) {
                SessionPhase = 1;
                emit PhaseChanged(Phase::LastQueued);
            }
            JoinCount = 0;
            DitherDraw();
            return 0;
        }
        const std::uint8_t mapped = MapCharacter(entry[SendTextPos - 1]);
        // The marker itself is not sent. It starts a run of joined characters, which lasts until a
        // space or an unmapped character sets JoinCount back to 0.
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

// Plays the lines in order, with a line's end counting as a space. The end of the text goes
// straight to phase 2, since no closing item is queued as in a word list.
int LessonSession::NextTextFileItem()
{
    if (SendText.isEmpty()) {
        SessionPhase = 2;
        emit PhaseChanged(Phase::Finished);
        return -1;
    }
    for (;;) {
        SendTextPos += 1;
        if (SendText[SendTextIndex].size() < SendTextPos) {
            SendTextPos = 0;
            SendTextIndex += 1;
            if (SendTextIndex >= SendText.size()) {
                SessionPhase = 2;
                emit PhaseChanged(Phase::Finished);
                return -1;
            }
            // Runs of spaces and line ends shrink to one space: the lines "a", "" and "b" give a,
            // one space, b.
            if (AfterSpace)
                continue;
            AfterSpace = true;
            JoinCount = 0;
            DitherDraw();
            return 0;
        }
        std::uint8_t mapped = MapCharacter(SendText[SendTextIndex][SendTextPos - 1]);
        // An unmapped character separates words here, whereas a word list skips it.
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

// Item 7 gives 8 * 25 * 0.5 = 100 and item 0 gives 12 after truncation. With fading, q swings
// between 0 and 1, so a level of 100 sinks to about 30 when deep and about 70 when shallow.
int LessonSession::SignalLevel() const
{
    double base = (qMax(0, Parameters.signalItem) + 1) * 25 * 0.5;
    if (Parameters.qsb) {
        const double phase = Parameters.qsbModeItem == 1 ? SlowFadePhase : FastFadePhase;
        const double q = (1 - std::sin(phase)) * 0.5;
        const int depth = Parameters.qsbTypeItem == 1 ? 70 : 30;
        base = base * (100 - depth * q) * 0.01;
    }
    return int(base);
}

// The quickest entry of the lesson at the character speed (the speed dither
// only slows), run into the next where the mode joins characters.
std::uint32_t LessonSession::ShortestBufferFrames() const
{
    const bool joins = SendMode != SendModes::RandomGroups;
    int shortest = 0;
    for (int i = 0; i < CharacterList_.count(); ++i) {
        for (const bool joined : {false, true}) {
            if (joined && !joins)
                continue;
            // Entries without a length are left out; 0 in shortest means none found yet, and stays
            // the result for an empty list.
            const int bytes = MorseCode::PlayedBytesOf(CharacterList_.at(i), Parameters.characterWpm,
                                                       Parameters.effectiveThousandths, joined);
            if (bytes > 0 && (shortest == 0 || bytes < shortest))
                shortest = bytes;
        }
    }
    return std::uint32_t(shortest) / WaveOut::BytesPerFrame;
}

void LessonSession::TellShortestBuffer()
{
    if (WaveOutHandle && DeviceOpen)
        WaveOutHandle->setShortestBuffer(ShortestBufferFrames());
}

void LessonSession::RenderAndQueue(int item)
{
    if (item < 0 || item >= CharacterList_.count())
        return;
    // The fading as the timer's ticks have turned it by now.
    RunDueTicks(false);
    CurrentEntry = &CharacterList_.at(item);
    // Slots are taken in turn, so a buffer must be back before HeaderCount further ones are
    // rendered, or its samples and text would be overwritten while in use.
    Slot& slot = HeaderRing[size_t(HeaderIndex)];
    WaveOut::Header* h = &slot.header;
    HeaderIndex = (HeaderIndex + 1) % HeaderCount;

    if (WaveOutHandle && (h->flags & WaveOut::HeaderPrepared) && !WaveOutHandle->unprepare(h))
        emit MessageDue(tr("Information"), tr("waveOutUnprepareHeader Failed"));

    const int level = SignalLevel();
    MorseCode renderer(*CurrentEntry, Parameters.characterWpm - SpeedDither,
                       Parameters.pitch + 25 - PitchDither, Parameters.effectiveThousandths);
    // Set for each character, before its length is asked for, so a change of the box takes effect
    // at the next one.
    RendererOptions::StraightKey = Parameters.straightKey;
    const bool joined = JoinCount != 0;
    const int bytes = renderer.PlayedBytes(joined);
    if (bytes <= 0 || std::uint32_t(bytes) > DataBlockBytes)
        return;  // cannot happen for the renderer's longest character; never overrun the block
    renderer.MixInto(reinterpret_cast<std::int16_t*>(h->data), qMax(0, Parameters.noiseItem) * 3200, joined, level);
    h->bufferLength = std::uint32_t(bytes);

    // Comes before the test for a device, so a session without one is recorded all the same.
    if (Recording)
        Recording->record(h->data, h->bufferLength);

    // The header carries its own copy of the text, so a later rebuild of the
    // table cannot leave it pointing at a released entry.
    char* text = slot.text;
    const char* display = CurrentEntry->display;
    const size_t length = strnlen(display, sizeof(CurrentEntry->display));
    size_t at = 0;
    // Only the first character of a joined run shows the '^': "k" becomes "^k" with its closing
    // zero at index 2. Longer text is cut to leave room for that zero.
    if (JoinCount == 1)
        text[at++] = '^';
    std::memcpy(text + at, display, qMin(length, sizeof(slot.text) - 1 - at));
    text[qMin(at + length, sizeof(slot.text) - 1)] = 0;
    h->user = reinterpret_cast<std::uintptr_t>(text);
    // From 2 on, characters stay joined but get no further '^'.
    if (JoinCount != 0)
        JoinCount += 1;

    if (!WaveOutHandle)
        return;
    WaveOut::Result prepared = WaveOutHandle->prepare(h);
    if (!prepared)
        emit MessageDue(tr("Information"), tr("waveOutPrepareHeader Failed"));
    WaveOut::Result written = WaveOutHandle->write(h);
    // Only an accepted buffer comes back to be taken off again; counting a refused one would leave
    // InFlight too high.
    if (written)
        InFlight += 1;
    else
        emit MessageDue("waveOutWrite", written.message);
}

