#pragma once

#include "practice/CharacterWeights.h"
#include "progress/ProgressModule.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QLocale;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;
class HistoryStore;

class QChartView;
class QLineSeries;
class QScatterSeries;

// The learner's progress: accuracy and character count over the sessions
// kept in the history, per-character accuracy over the last checked sessions
// (weakest first), and an export of the whole history to CSV.
//
// It lives in the progress module with the SQLite history (Qt Charts and Qt
// SQL are loaded with it); the main window knows it as a ProgressWindow.
class TProgressForm : public QDialog, public ProgressWindow {
    Q_OBJECT
public:
    static constexpr int RecentSessions = 20;

    using SaveFileFunction = ProgressWindow::SaveFileFunction;
    using MessageFunction = ProgressWindow::MessageFunction;
    using Services = ProgressWindow::Services;
    using Lesson = ProgressWindow::Lesson;

    // The history must outlive the window; it may be closed (nothing to show).
    explicit TProgressForm(HistoryStore* history, QWidget* parent = nullptr, Services services = {});

    QDialog* dialog() override { return this; }
    // The window's pages: copying, practice, sending, the sessions kept.
    QTabWidget* Pages = nullptr;
    // Reads the history again into the chart and the table.
    void Reload() override;
    void SetLesson(const Lesson& lesson) override;
    QTableWidget* WeightTable = nullptr;
    QLabel* WeightLabel = nullptr;
    // The drill's latest median recognition time per character, against the limit.
    QChartView* RecognitionChartView = nullptr;
    class QBarSet* RecognitionSet = nullptr;
    class QBarCategoryAxis* RecognitionAxis = nullptr;
    QLineSeries* LimitSeries = nullptr;
    // The latest drill of short words and of call signs, kept apart from the characters' chart.
    QLabel* DrillKindsLabel = nullptr;

    QChartView* ChartView = nullptr;
    QLineSeries* AccuracySeries = nullptr;
    QLineSeries* CountSeries = nullptr;
    QLineSeries* GoalSeries = nullptr;  // the 90 % that adds a character
    // The checked sessions' accuracy again, one series per type of session
    // (random groups, words and contacts, text files), each its own marker.
    QList<QScatterSeries*> TypeSeries;

    // A chart's dates: from the first to the last session (none: now), with a
    // little room either side; shown by the day, or by the hour within a few days.
    struct DateSpan {
        QDateTime first;
        QDateTime last;
        static DateSpan around(const QDateTime* firstAt, const QDateTime* lastAt);
        void showOn(class QDateTimeAxis* axis) const;
    };
    // The date axes' labels as the locale writes a day and its month, with
    // the time unless byDay: "d MMM" and "d MMM hh:mm" in English, "d. MMM"
    // and "d. MMM HH:mm" in German. The axis takes the locale's month names.
    static QString axisFormat(const QLocale& locale, bool byDay);
    // The character axis: a whole-number step that fits, and the top it reaches.
    struct CountTicks {
        int step;
        int top;
    };
    static CountTicks countAxisTicks(int maximumCount);
    QTableWidget* CharacterTable = nullptr;
    QLabel* SummaryLabel = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // Sending practices over time (TProgressFormSending.cpp): speed on the
    // left axis; the dash-to-dot ratio and the character and word spaces, in
    // units, on the right.
    QChartView* SendingChartView = nullptr;
    QLineSeries* SendingSpeedSeries = nullptr;
    QLineSeries* DashRatioSeries = nullptr;
    QLineSeries* CharacterSpaceSeries = nullptr;
    QLineSeries* WordSpaceSeries = nullptr;
    QLabel* SendingLabel = nullptr;

    // Every session kept, newest first (TProgressFormSessions.cpp); the
    // chosen ones can be deleted, or the whole history started afresh.
    QTableView* SessionTable = nullptr;
    QLabel* SessionsLabel = nullptr;
    QPushButton* DeleteSessionsButton = nullptr;
    QPushButton* StartAfreshButton = nullptr;
    // The ids of the sessions chosen in the table.
    QList<qint64> chosenSessions() const;

public slots:
    void ExportButtonClick();
    void DeleteSessionsClick();
    void StartAfreshClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showMessage(const QString& caption, const QString& text);
    // The lesson's weights (TProgressFormPractice.cpp).
    void BuildPracticeArea(class QBoxLayout* column);
    void ReloadPractice();
    void BuildSendingArea(class QBoxLayout* column);
    void ReloadSending();
    void BuildSessionsArea(QBoxLayout* column);
    void ReloadSessions(const QList<HistoryStore::ProgressPoint>& points);
    // A page of the window, scrolled when the window is smaller than it; its column.
    QBoxLayout* addPage(const QString& title, const QString& description);
    void followPalette();
    bool confirm(const QString& caption, const QString& text);

    Lesson Lesson_;

    HistoryStore* History;
    Services Services_;
    class SessionListModel* SessionModel = nullptr;
};
