#include "widgets/TRadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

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
        // Exclusivity is ours: the group may select nothing.
        button->setAutoExclusive(false);
        keepCaptionWhole(button);
        grid->addWidget(button, i / perColumnRow, i % perColumnRow);
        connect(button, &QRadioButton::clicked, this, [this, i] { SetItemIndex(i); });
        buttons_.push_back(button);
    }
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
    for (int i = 0; i < Count(); ++i)
        buttons_[size_t(i)]->setChecked(i == itemIndex_);
}
