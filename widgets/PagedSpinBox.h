#pragma once

#include <QSpinBox>

// A spinner whose page keys step by pageStep instead of ten single steps.
class PagedSpinBox : public QSpinBox {
public:
    PagedSpinBox(int pageStep, QWidget* parent);
    void stepBy(int steps) override;

private:
    int pageStep_;
};
