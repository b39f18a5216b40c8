#include "widgets/SteadyLabel.h"

#include <QLabel>
#include <QString>

#include <algorithm>

void setSteadyText(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    const bool fixed = label->minimumSize() == label->maximumSize();
    const QSize held = label->minimumSize();
    if (fixed) {
        const QMargins margins = label->contentsMargins();
        const int width = label->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right()
                          + 2 * label->margin();
        if (2 * width > held.width()) {
            // At a fixed size the label asks its layout for nothing.
            label->setText(text);
            // The text's own size, or the one held where that is larger.
            const QSize hint = label->sizeHint();
            if (hint.width() > held.width() || hint.height() > held.height())
                label->setFixedSize(hint.expandedTo(held));
            return;
        }
        // Far shorter: the room is let go, so that the hint is the text's own.
        label->setMinimumSize(0, 0);
        label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    label->setText(text);
    QSize wanted = label->sizeHint();
    if (label->isVisible())
        wanted.setHeight(std::max(wanted.height(), label->height()));
    label->setFixedSize(wanted);
}
