#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines when its row is too
// narrow for it, as a word-wrapped label does. While the caption fits on one
// line it looks and measures as a plain check box; its preferred width is at
// most about forty characters, and it can be narrowed to its longest word.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QSize oneLine() const;  // the plain check box's size
    int textLeft() const;   // where the caption starts, past the indicator
    int rightMargin() const;  // what the style leaves after a one-line caption
    QRect wrappedText(int width) const;  // the caption wrapped for a box `width` wide
};
