#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QRadioButton;
class QGridLayout;

// A captioned group of radio items laid out in columns. ItemIndex -1 selects
// nothing. Click is raised whenever the selection changes, by the user or by
// SetItemIndex, so a stored item that differs runs the group's handler.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns,
                QWidget* parent = nullptr);

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);  // outside 0..Count()-1 selects nothing
    int Count() const { return int(buttons_.size()); }
    QString ItemCaption(int index) const;
    void SetItemCaption(int index, const QString& caption);
    QRadioButton* Button(int index) const { return buttons_[size_t(index)]; }

signals:
    void Click();

private:
    void showSelection();
    static void keepCaptionWhole(QRadioButton* button);

    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
};
