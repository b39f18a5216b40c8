#pragma once

#include <QObject>
#include <QString>

class QTextEdit;

// Lays appended text into a text box one paragraph per display line, breaking
// at the last blank that fits as word wrap would. The box lays out only the
// paragraph that changed, so an append costs the same at the 10,000th
// character as at the 100th; one growing paragraph would be laid out whole on
// every append. The breaks are the box's own: Text() gives the text without
// them. A change of width or font lays the text out anew.
class TCopyLines : public QObject {
public:
    explicit TCopyLines(QTextEdit* edit);  // a child of edit

    void Append(const QString& text);
    // The box's text with the line breaks of this layout taken out; real line
    // breaks (written by others, as in a notice) stay.
    QString Text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendCharacter(QChar character, qreal width);
    qreal lineWidth() const;
    void reflow();

    QTextEdit* edit_;
    QObject* viewport_;  // compared only, never called
    int laidOutWidth_ = -1;
};
