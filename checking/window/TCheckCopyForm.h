#pragma once

#include "checking/CopyScore.h"
#include "checking/LessonAdvice.h"

#include <QDialog>
#include <QPalette>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

// "Check Copy": the learner types or pastes what they copied; the dialog
// marks the sent text, gives the accuracy and the characters missed or
// confused most, and for random groups what to do with the lesson.
class TCheckCopyForm : public QDialog {
    Q_OBJECT
public:
    struct Session {
        QString sentText;
        bool randomGroups = true;
        int characterCount = 2;  // the lesson's count when the check is made
        int countMaximum = 2;
        int serial = 0;  // tells sessions with the same text apart
        NewestRecognition newest;  // the drill's word on the newest character
    };

    explicit TCheckCopyForm(QWidget* parent = nullptr);

    // The session to check; another session than before clears the copy and the result.
    void SetSession(const Session& session);
    const Session& session() const { return Current; }
    const CopyScore& score() const { return Score; }
    LessonAdvice advice() const { return Advice; }
    // Longest copy that is scored: twice the sent text and a little.
    static qsizetype MaximumCopyLength(qsizetype sentLength) { return 2 * sentLength + 200; }
    // Why a copy is refused as far too long for the session; empty when it is not.
    QString CopyRefusal(const QString& copy) const;
    // The sent text marked up, with a cue besides colour for every mark.
    // Colours from the palette; the application's unless given.
    static QString markedHtml(const CopyScore& score, const QPalette& palette = QPalette());
    // How the accuracy was counted, in one line with this check's numbers:
    // "(22 sent − 13 mistakes) ÷ 22 = 40.9 %: each wrong, ...".
    static QString countingText(const CopyScore& score);
    // Each mistake in words, for a screen reader: "character 6: m missed; ...".
    static QString mistakeList(const CopyScore& score);
    // "Missed most: ..." and "Confused most: ..." lines, empty when all is right.
    static QString mistakeSummary(const CopyScore& score);

    QPlainTextEdit* CopyEdit = nullptr;
    QPushButton* CheckButton = nullptr;
    QTextBrowser* MarkedText = nullptr;
    QLabel* AccuracyLabel = nullptr;
    QLabel* CountsLabel = nullptr;  // what was counted, and how many of each
    QLabel* CountingLabel = nullptr;  // how the accuracy is worked out from them
    QLabel* LegendLabel = nullptr;  // what each mark means, drawn as the marks are
    QLabel* MistakesLabel = nullptr;
    QLabel* AdviceLabel = nullptr;
    QPushButton* AddCharacterButton = nullptr;
    QPushButton* CloseButton = nullptr;

public slots:
    void CheckButtonClick();
    void AddCharacterButtonClick();
    // After AddNextCharacter: which character joined, with its code.
    void ShowAddedCharacter(const QString& display, const QString& code, int count);

signals:
    void CopyChecked(const QString& copy, const CopyScore& score);
    void AddNextCharacter();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The legend and the marked text in the palette's colours.
    void ShowMarks();

    Session Current;
    CopyScore Score;
    LessonAdvice Advice = LessonAdvice::NoLesson;
};
