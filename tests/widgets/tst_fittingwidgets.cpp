// The helpers that let windows take longer captions: a check box that wraps,
// a page that scrolls only when the screen is too short for it, and a main
// window that widens when its toolbar or a group's title runs short of room.
#include "widgets/FittingScrollArea.h"
#include "widgets/TWindowPlacement.h"
#include "widgets/WrappingCheckBox.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

class FittingWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void checkBoxWrapsOnlyWhenNarrow_data();
    void checkBoxWrapsOnlyWhenNarrow();
    void pageScrollsOnlyWhenTallerThanItsRoom();
    void mainWindowWidensForItsToolbar();
};

void FittingWidgetsTest::checkBoxWrapsOnlyWhenNarrow_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wraps");  // at its preferred width
    QTest::newRow("short") << QStringLiteral("Speak results") << false;
    QTest::newRow("some words") << QStringLiteral("Use MFJ 418 Learning Order") << false;
    QTest::newRow("long") << QStringLiteral("[Práçtísé wéák çháráçtérs móré~~~~~~ ~~~~~~ ~~~~~~ ~~~~~~ ~~~~~~ ~~]")
                          << true;
}

// A caption that fits is measured as a plain check box's; a longer one asks
// for about forty characters and the lines it takes there, and can be
// narrowed to its longest word. Laid out, it gets its lines, and its last
// line toggles it as its first does.
void FittingWidgetsTest::checkBoxWrapsOnlyWhenNarrow()
{
    QFETCH(QString, caption);
    QFETCH(bool, wraps);
    QCheckBox plain(caption);
    WrappingCheckBox box(caption);
    const QSize line = plain.sizeHint();
    QCOMPARE(box.sizeHint().width() < line.width(), wraps);
    QCOMPARE(box.sizeHint().height() > line.height(), wraps);
    QCOMPARE(box.heightForWidth(line.width()), line.height());
    QCOMPARE(box.heightForWidth(box.sizeHint().width()), box.sizeHint().height());
    if (!wraps)
        QCOMPARE(box.sizeHint(), line);
    QVERIFY(box.minimumSizeHint().width() < box.sizeHint().width());
    QVERIFY(box.heightForWidth(box.minimumSizeHint().width()) > line.height());
    QCOMPARE(box.minimumSizeHint().height(), line.height());

    QWidget window;
    window.resize(600, 400);
    auto* holder = new QWidget(&window);
    const int width = box.sizeHint().width();
    holder->setGeometry(0, 0, width, 400);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    auto* inLayout = new WrappingCheckBox(caption, holder);
    column->addWidget(inLayout);
    column->addStretch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(inLayout->width(), width);
    QCOMPARE(inLayout->height(), box.sizeHint().height());
    QTest::mouseClick(inLayout, Qt::LeftButton, {}, QPoint(width / 2, inLayout->height() - 4));
    QVERIFY(inLayout->isChecked());
}

// The page's own minimum while the room holds it; taller, the room's height
// and a scroll bar's width more, with the page still whole inside.
void FittingWidgetsTest::pageScrollsOnlyWhenTallerThanItsRoom()
{
    FittingScrollArea area;
    auto* page = new QWidget;
    page->setMinimumSize(300, 500);
    area.setWidget(page);
    QCOMPARE(area.minimumSizeHint(), QSize(300, 500));
    area.setRoomHeight(600);
    QCOMPARE(area.minimumSizeHint(), QSize(300, 500));
    area.setRoomHeight(200);
    QCOMPARE(area.minimumSizeHint(), QSize(300 + area.verticalScrollBar()->sizeHint().width(), 200));
    area.resize(area.minimumSizeHint());
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QTRY_VERIFY(area.verticalScrollBar()->isVisible());
    QCOMPARE(page->height(), 500);
    QVERIFY(page->width() >= 300);
}

// Buttons shown later widen the window to the toolbar's full width, no wider
// than the screen; a window whose toolbar and groups fit is left as it is.
void FittingWidgetsTest::mainWindowWidensForItsToolbar()
{
    QMainWindow window;
    auto* bar = window.addToolBar(QStringLiteral("Tools"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto* central = new QWidget(&window);
    auto* column = new QVBoxLayout(central);
    column->addWidget(new QGroupBox(QStringLiteral("Time"), central));
    window.setCentralWidget(central);
    QList<QAction*> later;
    for (int i = 0; i < 7; ++i) {
        QAction* action = bar->addAction(QStringLiteral("Command %1").arg(i));
        if (i >= 2) {
            action->setVisible(false);
            later << action;
        }
    }
    window.setMinimumSize(100, 100);
    window.resize(bar->sizeHint().width() + 40, 300);
    TWindowPlacement::keepContentsWide(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = window.width();
    QTest::qWait(20);
    QCOMPARE(window.width(), before);

    for (QAction* action : later)
        action->setVisible(true);
    const int room = window.screen()->availableGeometry().width();
    const int wanted = qMin(bar->sizeHint().width(), room);
    QVERIFY(wanted > before);
    QTRY_COMPARE(window.width(), wanted);
    if (bar->sizeHint().width() <= room) {
        const auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!more || !more->isVisible());
    }
}

QTEST_MAIN(FittingWidgetsTest)
#include "tst_fittingwidgets.moc"
