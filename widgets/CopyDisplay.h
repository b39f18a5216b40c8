#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;
class QTextEdit;
class QTimer;
class TCopyLines;

// The copy area and the status line's count of characters sent, as a
// session fills them. However fast characters come (an unpaced output sends
// hundreds a second), both take them at most once per frame: what came
// meanwhile waits here. The count is shown large and bold, and the status bar
// takes that font with the first count.
class CopyDisplay : public QObject {
public:
    // A child of copyArea; count is the status bar's label that shows the count.
    CopyDisplay(QTextEdit* copyArea, QStatusBar* statusBar, QLabel* count);

    void append(const QString& text);
    void moveCursorToEnd();
    void showSentCount(int count);
    // The area emptied, with what of the copy waits; a count that waits stays.
    void clear();
    // What waits, shown now.
    void flush();

    // The copy as shown and waiting, without the area's line breaks.
    QString text() const;
    // The status line, with a count that waits.
    QString statusText() const;

private:
    void schedule();

    QTextEdit* copyArea_;
    QStatusBar* statusBar_;
    QLabel* count_;
    TCopyLines* lines_;
    QTimer* frame_ = nullptr;
    QElapsedTimer lastFlush_;  // since the display was last brought up to date
    QString pendingCopy_;
    bool pendingCursorToEnd_ = false;
    bool pendingCount_ = false;
    int countShown_ = 0;
};
