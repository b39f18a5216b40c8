/*
 * Draws a check box whose caption wraps beside the indicator once the widget is narrower than its
 * one-line hint. That plain width is the switch: from it upwards height, painting and hit testing
 * are the base class's, below it they change. Measuring and painting share wrappedText() and
 * TextFlags, so the height reported matches the lines drawn.
 */
#include "widgets/WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int PreferredCharacters = 40;

}  // namespace

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingCheckBox::oneLine() const
{
    return QCheckBox::sizeHint();
}

int WrappingCheckBox::textLeft() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).left();
}

QRect WrappingCheckBox::wrappedText(int width) const
{
    const int left = textLeft();
    // At least 1 wide, even where width is less than textLeft(), and tall enough not to limit the
    // lines.
    const QRect room(left, 0, std::max(1, width - left), QWIDGETSIZE_MAX / 2);
    QRect text = fontMetrics().boundingRect(room, TextFlags, this->text());
    // The first line sits where a plain check box puts its one line.
    text.moveTop(std::max(0, (oneLine().height() - fontMetrics().height()) / 2));
    return text;
}

QSize WrappingCheckBox::sizeHint() const
{
    const QSize plain = oneLine();
    const int preferred = textLeft() + fontMetrics().averageCharWidth() * PreferredCharacters;
    if (plain.width() <= preferred)
        return plain;
    // Wrapped lines may all end short of the preferred width, so the hint shrinks to the longest
    // of them.
    const int width = std::min(plain.width(), textLeft() + wrappedText(preferred).width() + rightMargin());
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    const QSize plain = oneLine();
    int widest = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, fontMetrics().horizontalAdvance(word));
    // One line high, as a wrapped label is: the layout asks for the height
    // at the width it gives.
    return {std::min(plain.width(), textLeft() + widest + rightMargin()), plain.height()};
}

int WrappingCheckBox::rightMargin() const
{
    // What the plain hint holds beyond the text: a hint 120 wide, with text starting at 20 and 96
    // wide, leaves 4.
    return std::max(0, oneLine().width() - textLeft() - fontMetrics().horizontalAdvance(text()));
}

bool WrappingCheckBox::hasHeightForWidth() const
{
    return true;
}

int WrappingCheckBox::heightForWidth(int width) const
{
    const QSize plain = oneLine();
    if (width >= plain.width())
        return plain.height();
    const QRect text = wrappedText(width);
    // The gap above the text is repeated below it: top 3 and height 40 give bottom 42, so 42 + 1 +
    // 3 = 46.
    return std::max(plain.height(), text.bottom() + 1 + text.top());
}

void WrappingCheckBox::paintEvent(QPaintEvent* event)
{
    if (width() >= oneLine().width()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Kept before the option's text is cleared, which leaves the style only the indicator to draw.
    const QString caption = option.text;
    // The indicator on the first line's row, the caption wrapped beside it.
    option.text.clear();
    option.rect.setHeight(oneLine().height());
    painter.drawControl(QStyle::CE_CheckBox, option);
    const QRect text = wrappedText(width());
    style()->drawItemText(&painter, text, TextFlags, palette(), isEnabled(), caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = text.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const
{
    // When wrapped, the whole widget takes the click, lower lines included.
    return width() >= oneLine().width() ? QCheckBox::hitButton(pos) : rect().contains(pos);
}
