/*
 * Builds a word-wrapped label, changing only the weight of its font.
 */
#include "widgets/BoldLabel.h"

#include <QLabel>

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setWordWrap(true);
    return label;
}
