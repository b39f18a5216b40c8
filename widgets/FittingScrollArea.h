#pragma once

#include <QScrollArea>

// A frameless scroll area that shows its page whole, asking for the page's
// own minimum size, while that fits the room the window gives it; a page
// taller than the room scrolls. Beside a tab widget's other pages it looks
// as a plain page does.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FittingScrollArea(QWidget* parent = nullptr);

    // The most height the page may ask for; <= 0: no limit.
    void setRoomHeight(int height);
    // The room height that lets `window`, framed, stand wholly in its
    // screen's available area with `area` in it.
    static int roomIn(const QWidget* window, const FittingScrollArea* area);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize pageMinimum() const;
    int roomHeight_ = 0;
};
