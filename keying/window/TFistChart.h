#pragma once

#include "keying/FistStatistics.h"

#include <QWidget>

// The fist at a glance: one row per kind (dots, dashes and the three spaces),
// a bar to its mean in units, a whisker for its spread and a mark at the
// ideal; the speed and the dash-to-dot ratio above.
class TFistChart : public QWidget {
    Q_OBJECT
public:
    explicit TFistChart(QWidget* parent = nullptr);
    void setStatistics(const FistStatistics& statistics);
    const FistStatistics& statistics() const { return statistics_; }
    QString summary() const;  // the text above the rows, also its accessible description
    QSize sizeHint() const override { return {360, 170}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FistStatistics statistics_;
};
