/*
 * Keeps the learner's place in a cycle of copying, checking and then adding a character or
 * repeating, and gives the texts that fit it. The slots take in events from the session, the check
 * and the controls, and Changed() tells the window to read the state again. Whether the guide
 * shows is worked out afresh from the character count and the dismissed flag, so the step goes on
 * being followed while it is hidden.
 */
#include "guide/FirstSessionsGuide.h"

#include "store/TrainerSettings.h"

// The two stored flags are read once, here; later changes go to the member and the settings
// together.
FirstSessionsGuide::FirstSessionsGuide(TrainerSettings& settings, int displayDelayItem, int characterCount,
                                       QObject* parent)
    : QObject(parent),
      Settings(settings),
      DisplayDelayItem(displayDelayItem),
      CharacterCount(characterCount),
      Dismissed(settings.guideDismissed()),
      HideChoiceMade(settings.hideChoiceMade())
{
}

bool FirstSessionsGuide::shown() const
{
    return !Dismissed && guidedLesson();
}

// Limited to the steps before and during a session, so sessionEnded() must ask before it moves on.
bool FirstSessionsGuide::offersHide() const
{
    return shown() && !HideChoiceMade && DisplayDelayItem != HideItem
           && (Step_ == Step::Copy || Step_ == Step::Copying);
}

QString FirstSessionsGuide::heading() const
{
    return tr("First sessions: copy on paper, check your copy, add a character at 90 % or better.");
}

QString FirstSessionsGuide::text() const
{
    switch (Step_) {
    case Step::Copy:
        //: %1: the sentence on clicking the newest character (with a space after it), or nothing
        return tr("%1Press Start (F5) and write down on paper every character you hear; for one "
                  "you miss, leave a gap and go straight on.")
            .arg(CharacterCount > TrainerSettings::LettersDefault
                     ? tr("Click the newest character under the count to hear it. ")
                     : QString());
    case Step::Copying:
        return tr("Write down on paper every character you hear; for one you miss, leave a gap "
                  "and go straight on. Do not stop to think.");
    case Step::Check:
        return tr("Now press Check Copy, type in what you wrote and press Check (Ctrl+Enter): "
                  "it marks every wrong, missed and extra character and gives your percentage.");
    case Step::AddNext:
        return tr("90 % or better: add the next character as Check Copy offers (or raise "
                  "Characters by one). Your accuracy drops as a character joins, and recovers.");
    case Step::Repeat:
        return tr("Below 90 %: repeat the session with the same characters (F5). Count every "
                  "miss honestly, and move on only when you really reach 90 %.");
    }
    return {};
}

// Explains the hiding if "Hide" is already set, or makes the offer if it is open. It is empty when
// the learner has answered and kept another delay.
QString FirstSessionsGuide::hideText() const
{
    if (!shown() || (Step_ != Step::Copy && Step_ != Step::Copying))
        return {};
    if (DisplayDelayItem == HideItem)
        return tr("The text stays hidden until the session is over (Display Delay \"Hide\"), so "
                  "you cannot read ahead of your copy.");
    if (offersHide())
        return tr("The method hides the text until the session is over, so you cannot read "
                  "ahead of your copy.");
    return {};
}

// The end of a session may be reported before or after sessionEnded(). If before, the step falls
// back to Copy and sessionEnded() still moves it to Check; if after, the step is no longer Copying
// and nothing happens.
void FirstSessionsGuide::sessionRunningChanged(bool running)
{
    if (running)
        moveTo(Step::Copying);
    else if (Step_ == Step::Copying)
        moveTo(Step::Copy);  // stopped before it ended, in its countdown
}

void FirstSessionsGuide::sessionEnded()
{
    // The offer is made at the first session: once it has been heard the
    // learner has kept the delay, and is not asked again.
    if (offersHide())
        answerOffer();
    moveTo(Step::Check);
}

void FirstSessionsGuide::copyChecked(LessonAdvice advice)
{
    // A check counts once a session has ended. AddNext and Repeat are let through so that checking
    // again can change the verdict.
    if (Step_ != Step::Check && Step_ != Step::AddNext && Step_ != Step::Repeat)
        return;
    switch (advice) {
    case LessonAdvice::AddNextCharacter:
    case LessonAdvice::LessonComplete:
    case LessonAdvice::DrillFirst:
        moveTo(Step::AddNext);
        break;
    case LessonAdvice::Repeat:
        moveTo(Step::Repeat);
        break;
    case LessonAdvice::NoLesson:
        break;
    }
}

void FirstSessionsGuide::displayDelayChanged(int item)
{
    DisplayDelayItem = item;
    // A delay chosen on the list itself while the guide shows is the answer.
    if (shown())
        answerOffer();
    emit Changed();
}

void FirstSessionsGuide::characterCountChanged(int count)
{
    if (count == CharacterCount)
        return;
    // The step is set directly, not through moveTo(), so that Changed() goes out once, and also
    // when the step stays the same: the count alone can show or hide the guide. A running session
    // keeps its step.
    CharacterCount = count;
    // Another lesson: it begins with a session to copy.
    if (Step_ != Step::Copying)
        Step_ = Step::Copy;
    emit Changed();
}

// The answer is stored before HideChosen goes out, so a displayDelayChanged() that comes back from
// it finds the offer closed.
void FirstSessionsGuide::chooseHide()
{
    answerOffer();
    emit HideChosen();
    emit Changed();
}

void FirstSessionsGuide::keepDisplayDelay()
{
    answerOffer();
    emit Changed();
}

// Works both ways: false brings the guide back at its current step, if the lesson is still small
// enough.
void FirstSessionsGuide::setDismissed(bool dismissed)
{
    if (dismissed == Dismissed)
        return;
    Dismissed = dismissed;
    Settings.setGuideDismissed(dismissed);
    Settings.flush();
    emit Changed();
}

// Does not emit Changed(); the callers do so, directly or through moveTo(). Later calls return at
// once, so the settings are written a single time.
void FirstSessionsGuide::answerOffer()
{
    if (HideChoiceMade)
        return;
    HideChoiceMade = true;
    Settings.setHideChoiceMade(true);
    Settings.flush();
}

void FirstSessionsGuide::moveTo(Step step)
{
    if (step == Step_)
        return;
    Step_ = step;
    emit Changed();
}
