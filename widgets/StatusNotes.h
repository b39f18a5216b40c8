#pragma once

#include <QString>
#include <QWidget>

#include <tuple>

class QLabel;

// Lines under the main window's copy area, each shown whole: wrapped to the
// window's width (a long path breaks at its separators), never widening the
// window, and shown only while it has something to say. What to do next (the
// hint, which keeps a line's height so that the copy area does not jump as it
// is cleared), the result of the last check or drill (a notice, which screen
// readers announce as it appears), and where a recording goes or went.
class StatusNotes : public QWidget {
public:
    explicit StatusNotes(QWidget* parent);

    QLabel* hint() const { return Hint; }
    QLabel* results() const { return Results; }
    QLabel* recording() const { return Recording; }
    // The three, in that order.
    std::tuple<QLabel*, QLabel*, QLabel*> lines() const { return {Hint, Results, Recording}; }

    // The recording's line: its text whole, its details as tooltip and
    // description; none hides it.
    static void showRecording(QLabel* line, const QString& text, const QString& details);
    // text with a chance to break after each folder separator.
    static QString breakablePath(const QString& text);

private:
    QLabel* Hint;
    QLabel* Results;
    QLabel* Recording;
};
