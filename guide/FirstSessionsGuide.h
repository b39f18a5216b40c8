#pragma once

#include "checking/LessonAdvice.h"

#include <QObject>
#include <QString>

class TrainerSettings;

// The main window's guide through a learner's first sessions: what to do
// now (copy on paper, check the copy, add a character at 90 % or repeat)
// and why the copy is hidden while the Morse plays. It follows the session
// and the check as they happen, and offers "Hide" as the display delay once,
// at the first session, when another delay is chosen; the stored default and
// the list stay as they are, and only the learner's own answer changes the
// control. The guide is for the first few characters of the lesson: it shows
// while the lesson holds at most GuidedCharacters and the learner has not
// put it away. Put away and the offer answered are kept in the settings.
class FirstSessionsGuide : public QObject {
    Q_OBJECT
public:
    // The lesson sizes the guide shows with: the first two characters and
    // the next two that join.
    static constexpr int GuidedCharacters = 4;
    // The display delay's item that hides the copy until the session ends.
    static constexpr int HideItem = 0;

    enum class Step {
        Copy,      // no session yet (or a new character joined): start one and copy on paper
        Copying,   // a session runs
        Check,     // a session has ended: check the copy
        AddNext,   // checked at 90 % or better: add the next character
        Repeat,    // checked below 90 %: repeat the session
    };

    // settings must outlive it. displayDelayItem and characterCount: the
    // lesson's controls as they stand.
    FirstSessionsGuide(TrainerSettings& settings, int displayDelayItem, int characterCount,
                       QObject* parent = nullptr);

    Step step() const { return Step_; }
    // Whether the guide is shown at all.
    bool shown() const;
    // Whether the lesson is one the guide is for, dismissed or not.
    bool guidedLesson() const { return CharacterCount <= GuidedCharacters; }
    // Whether "Hide" is offered now.
    bool offersHide() const;

    // What to do now, one short paragraph; the heading names the three steps.
    QString heading() const;
    QString text() const;
    // Why the copy is hidden, and the offer, while it is made.
    QString hideText() const;

public slots:
    // What happens to the session, the check and the controls.
    void sessionRunningChanged(bool running);
    void sessionEnded();
    void copyChecked(LessonAdvice advice);
    void displayDelayChanged(int item);
    void characterCountChanged(int count);

    // The learner's answers.
    void chooseHide();       // takes "Hide": HideChosen asks the window's list for it
    void keepDisplayDelay();  // keeps the delay chosen
    void setDismissed(bool dismissed);

signals:
    // Anything shown changed: the step, whether it shows, the offer.
    void Changed();
    // The learner took "Hide": the display delay's list is to show it.
    void HideChosen();

private:
    void answerOffer();
    void moveTo(Step step);

    TrainerSettings& Settings;
    Step Step_ = Step::Copy;
    int DisplayDelayItem;
    int CharacterCount;
    bool Dismissed;
    bool HideChoiceMade;
};
