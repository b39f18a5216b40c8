// A label whose text changes often: a text that fits the room it has lays
// nothing out again, and no text is ever cut.
#include "widgets/SteadyLabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Layout requests delivered to any widget of the application.
class LayoutRequests : public QObject {
public:
    LayoutRequests() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

// A window as the trainer has them: a label in a group box, one in the status bar.
struct Window {
    QMainWindow window;
    QLabel* clock = nullptr;
    QLabel* status = nullptr;

    Window()
    {
        auto* central = new QWidget(&window);
        auto* column = new QVBoxLayout(central);
        auto* group = new QGroupBox(QStringLiteral("Time"), central);
        auto* groupLayout = new QVBoxLayout(group);
        clock = new QLabel(QStringLiteral("00:00"), group);
        groupLayout->addWidget(clock, 0, Qt::AlignCenter);
        column->addWidget(group);
        column->addStretch();
        window.setCentralWidget(central);
        status = new QLabel(window.statusBar());
        window.statusBar()->addWidget(status, 1);
        window.resize(400, 200);
        window.show();
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}  // namespace

class TestSteadyLabel : public QObject {
    Q_OBJECT
private slots:
    void aTextThatFitsLaysNothingOut_data();
    void aTextThatFitsLaysNothingOut();
};

// Texts set one after another; whether the last one may lay the window out.
void TestSteadyLabel::aTextThatFitsLaysNothingOut_data()
{
    QTest::addColumn<bool>("inStatusBar");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("laysOut");
    QTest::newRow("clock ticks") << false << QStringList{"00:01", "00:02", "00:03", "00:04"} << false;
    QTest::newRow("clock past 99 minutes") << false << QStringList{"99:58", "99:59", "100:00"} << true;
    QTest::newRow("count goes on") << true
                                   << QStringList{"  11 characters sent", "  12 characters sent", "  13 characters sent",
                                                  "  14 characters sent"}
                                   << false;
    QTest::newRow("count grows a digit") << true
                                         << QStringList{"  1 characters sent", "  1000 characters sent"} << true;
    QTest::newRow("long notice, then a count") << true
                                               << QStringList{"  Loading a-word-list-with-a-long-name.txt ...",
                                                              "  1 characters sent"}
                                               << true;
    QTest::newRow("count after a slightly longer notice") << true
                                                          << QStringList{"  Loading a-list.txt ...", "  1 characters sent"}
                                                          << false;
}

void TestSteadyLabel::aTextThatFitsLaysNothingOut()
{
    QFETCH(bool, inStatusBar);
    QFETCH(QStringList, texts);
    QFETCH(bool, laysOut);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QLabel* label = inStatusBar ? w.status : w.clock;
    LayoutRequests requests;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        settle();
        requests.count = 0;
        setSteadyText(label, texts[i]);
        settle();
        QCOMPARE(label->text(), texts[i]);
        // Never cut: the label is as large as its text asks.
        QVERIFY2(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height(),
                 qPrintable(QStringLiteral("%1: %2x%3 for a text of %4x%5")
                                .arg(texts[i])
                                .arg(label->width())
                                .arg(label->height())
                                .arg(label->sizeHint().width())
                                .arg(label->sizeHint().height())));
        if (i > 0 && i + 1 < texts.size())
            QVERIFY2(requests.count == 0, qPrintable(texts[i]));
    }
    QCOMPARE(requests.count > 0, laysOut);
    // Setting the same text again does nothing at all.
    requests.count = 0;
    setSteadyText(label, texts.last());
    settle();
    QCOMPARE(requests.count, 0);
}

QTEST_MAIN(TestSteadyLabel)
#include "tst_steadylabel.moc"
