/*
 * Rescales ten-step moves to the page step.
 */
#include "widgets/PagedSpinBox.h"

PagedSpinBox::PagedSpinBox(int pageStep, QWidget* parent) : QSpinBox(parent), pageStep_(pageStep) {}

void PagedSpinBox::stepBy(int steps)
{
    // With pageStep_ 5 and single step 1, 10 becomes 5.
    if (steps == 10 || steps == -10)
        steps = steps / 10 * pageStep_ / qMax(1, singleStep());
    QSpinBox::stepBy(steps);
}
