#include "widgets/TRadioGroup.h"

#include <QApplication>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    const int perColumnRow = qMax(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Auto-exclusive, as a desktop radio group is: screen readers are
        // told of radio buttons, and the arrow keys move the choice within
        // the group. Selecting nothing is handled in showSelection.
        button->setAutoExclusive(true);
        keepCaptionWhole(button);
        grid->addWidget(button, i / perColumnRow, i % perColumnRow);
        connect(button, &QRadioButton::clicked, this, [this, i] { SetItemIndex(i); });
        buttons_.push_back(button);
    }
    showSelection();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < 0 || index >= Count())
        index = -1;
    if (index == itemIndex_) {
        showSelection();
        return;
    }
    itemIndex_ = index;
    showSelection();
    emit Click();
}

QString TRadioGroup::ItemCaption(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return buttons_[size_t(index)]->text();
}

void TRadioGroup::SetItemCaption(int index, const QString& caption)
{
    if (index >= 0 && index < Count()) {
        buttons_[size_t(index)]->setText(caption);
        keepCaptionWhole(buttons_[size_t(index)]);
    }
}

void TRadioGroup::keepCaptionWhole(QRadioButton* button)
{
    // A radio button gives no minimum of its own, so a tight layout squeezes
    // it down to the bare circle.
    button->setMinimumWidth(button->sizeHint().width());
}

void TRadioGroup::showSelection()
{
    for (int i = 0; i < Count(); ++i) {
        QRadioButton* button = buttons_[size_t(i)];
        if (i == itemIndex_) {
            button->setChecked(true);
        } else if (button->isChecked()) {
            // An exclusive button refuses to be unchecked while it is the checked one.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
    // One Tab stop per group, on the chosen item (the first when none is):
    // Tab enters and leaves the group, the arrows move inside it. While the
    // focus is inside, Qt keeps the stop on the focused item itself.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && std::find(buttons_.begin(), buttons_.end(), focus) != buttons_.end())
        return;
    const int stop = itemIndex_ >= 0 ? itemIndex_ : 0;
    for (int i = 0; i < Count(); ++i)
        buttons_[size_t(i)]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
