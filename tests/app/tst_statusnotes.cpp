// The lines under the copy area show what they are given whole at the
// window's default size and at its smallest: a long result, a long hint and
// a recording in a deep folder wrap instead of being cut off, and never make
// the window wider. The result stays a notice a screen reader is told of.
#include "common/MainWindowTestSupport.h"
#include "progress/ResultsAnnouncer.h"

#include <QAccessible>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

using namespace MainWindowTest;

namespace {

// Every line of the label's text fits inside it, as the label lays it out.
bool shownWhole(const QLabel* label, QString* why)
{
    if (!label->isVisible()) {
        *why = label->objectName() + " is hidden";
        return false;
    }
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    const int width = label->contentsRect().width();
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    *why = QStringLiteral("%1: %2x%3 needed, %4x%5 given")
               .arg(label->objectName())
               .arg(widest)
               .arg(height)
               .arg(width)
               .arg(label->contentsRect().height());
    return widest <= width + 1 && height <= label->contentsRect().height() + 1;
}

}  // namespace

class StatusNotesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        wipeConfig();
        recordMessageBoxes();
    }
    void longLinesShownWhole_data();
    void longLinesShownWhole();
};

void StatusNotesTest::longLinesShownWhole_data()
{
    QTest::addColumn<QSize>("size");  // the window's client size; empty: its default
    QTest::newRow("default size") << QSize();
    QTest::newRow("smallest") << QSize(1, 1);
}

void StatusNotesTest::longLinesShownWhole()
{
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString folder = dir.filePath("Morse lessons/DorvaneMorse_2027-01-04_evening-practice");
    QVERIFY(QDir().mkpath(folder));
    Window w;
    if (!size.isEmpty())
        w->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    const int width = w->width();
    const QString result = QStringLiteral("Accuracy 96 percent. Missed most: question mark, slash, comma. "
                                          "Advice: add the next character, then drill it until you know it.");
    emit w.trainer->resultsAnnouncer().NoticeShown(result);
    const QString wav = folder + "/DorvaneMorse_2027-01-04_recording-of-the-evening-session.wav";
    QCOMPARE(w->RemoteCommand("record", wav), QString());
    w->HintPanel->setText(TDorvaneMainForm::LaunchHint() + " " + TDorvaneMainForm::LaunchHint());
    QTest::qWait(0);  // the layout takes the new texts
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QLabel* line : {w->HintPanel, w->ResultsNotice, w->RecordingPanel}) {
        QString why;
        QVERIFY2(shownWhole(line, &why), qPrintable(why));
        QVERIFY(w->rect().contains(QRect(line->mapTo(w.form.get(), QPoint()), line->size())));
    }
    QCOMPARE(w->width(), width);
    // What a screen reader is given: the result itself, and the recording's whole path.
    QCOMPARE(w->ResultsNotice->text(), result);
    QCOMPARE(QAccessible::queryAccessibleInterface(w->ResultsNotice)->role(), QAccessible::Notification);
    QCOMPARE(w->RecordingPanel->accessibleName(), "Recording to " + wav);
}

QTEST_MAIN(StatusNotesTest)
#include "tst_statusnotes.moc"
