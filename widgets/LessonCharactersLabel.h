#pragma once

#include <QLabel>
#include <QStringList>

// The lesson's characters under a control (the character count), inside the
// control's group but outside its layout, so nothing else moves; it follows
// the group and the control as they are resized or moved. As many characters
// as the room holds, the newest last, bold and underlined; when the lesson is
// longer its newest characters are the ones shown, after an ellipsis. A
// character of several letters ("AR") is never split across lines. Each
// character is a link to its index in the lesson (linkActivated), looking
// like the rest of the text, and at least MinimumTarget pixels wide.
class LessonCharactersLabel : public QLabel {
public:
    static constexpr int MinimumTarget = 20;  // pixels across each character's link

    explicit LessonCharactersLabel(QWidget* anchor);

    // The lesson's display texts, oldest first; none clears the label. The
    // property "lesson" holds the last lesson shown, joined.
    void setLesson(const QStringList& characters);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* anchor_;
    QStringList lesson_;
};
