// The lesson's characters under the count: each is a target a click finds
// easily, at least MinimumTarget pixels across, and a click anywhere on a
// row plays the character under it (or the nearest one), never a neighbour.
#include "widgets/LessonCharactersLabel.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <map>

namespace {

// The count's group as the main window has it: its font, its size, the
// spinner at the top and the characters under it.
struct CountGroup {
    QGroupBox group{QStringLiteral("Characters")};
    QSpinBox* spinner = new QSpinBox(&group);
    LessonCharactersLabel* label = nullptr;

    CountGroup()
    {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        group.setFont(font);
        auto* layout = new QVBoxLayout(&group);
        layout->addWidget(spinner);
        layout->addStretch();
        label = new LessonCharactersLabel(spinner);
        group.resize(88, 92);
        group.show();
    }
};

// The character a click at each x of a row's middle plays: index -> its
// leftmost and rightmost x.
std::map<int, std::pair<int, int>> targetsOnRow(LessonCharactersLabel* label, int y)
{
    std::map<int, std::pair<int, int>> spans;
    QSignalSpy activated(label, &QLabel::linkActivated);
    for (int x = 0; x < label->width(); ++x) {
        activated.clear();
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(x, y));
        if (activated.isEmpty())
            continue;
        const int index = activated.first().first().toString().toInt();
        auto [at, fresh] = spans.try_emplace(index, x, x);
        if (!fresh)
            at->second.second = x;
    }
    return spans;
}

}  // namespace

class LessonCharactersLabelTest : public QObject {
    Q_OBJECT
private slots:
    void everyCharacterIsAComfortableTarget_data();
    void everyCharacterIsAComfortableTarget();
};

void LessonCharactersLabelTest::everyCharacterIsAComfortableTarget_data()
{
    QTest::addColumn<QStringList>("lesson");
    QTest::newRow("the first two") << QStringList{"k", "m"};
    QTest::newRow("narrow letters side by side") << QStringList{"k", "m", "r", "s", "i", "l", "t"};
    QTest::newRow("wide letters") << QStringList{"m", "w", "m", "w", "m", "w"};
    QTest::newRow("signs and one of two letters") << QStringList{"k", ".", ",", "/", "AR", "?"};
    QTest::newRow("a long lesson shows its newest")
        << QStringList{"k", "m", "r", "s", "u", "a", "p", "t", "l", "o", "w", "i", ".", "n", "j", "e", "f", "0", "y"};
}

void LessonCharactersLabelTest::everyCharacterIsAComfortableTarget()
{
    QFETCH(QStringList, lesson);
    CountGroup count;
    count.label->setLesson(lesson);
    QVERIFY(QTest::qWaitForWindowExposed(&count.group));
    QFont bold = count.label->font();
    bold.setBold(true);
    const int line = QFontMetrics(bold).lineSpacing();
    const int rows = count.label->text().count(QStringLiteral("<br>")) + 1;
    std::map<int, std::pair<int, int>> all;
    for (int row = 0; row < rows; ++row) {
        const auto spans = targetsOnRow(count.label, row * line + line / 2);
        QVERIFY2(!spans.empty(), qPrintable(QStringLiteral("row %1 plays nothing").arg(row)));
        int lastRight = -1;
        int lastIndex = -1;
        for (const auto& [index, span] : spans) {
            // Left to right in lesson order, each one span, none cut short.
            QVERIFY2(index > lastIndex && span.first > lastRight,
                     qPrintable(QStringLiteral("%1 is not after %2").arg(lesson[index], lesson.value(lastIndex))));
            const int wide = span.second - span.first + 1;
            QVERIFY2(wide >= LessonCharactersLabel::MinimumTarget,
                     qPrintable(QStringLiteral("%1: %2 px").arg(lesson[index]).arg(wide)));
            lastRight = span.second;
            lastIndex = index;
            all[index] = span;
        }
    }
    // The newest is always among them; what is shown runs on to it.
    QVERIFY(all.count(int(lesson.size()) - 1));
    QCOMPARE(all.rbegin()->first, int(lesson.size()) - 1);
    for (auto it = all.begin(); std::next(it) != all.end(); ++it)
        QCOMPARE(std::next(it)->first, it->first + 1);
}

QTEST_MAIN(LessonCharactersLabelTest)
#include "tst_lessoncharacterslabel.moc"
