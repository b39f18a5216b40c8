/*
 * Hands file names to a DropRule one by one through DnDItem, then asks DnDFinish whether the last
 * of them is played. Each table row gives the names, a character count and an idle flag, with the
 * file name expected back; an empty one stands for a refusal. A further test keeps one rule
 * through several finishes, because the name outlives a refusal.
 */
#include "sources/DropRule.h"

#include <QTest>

// Which dropped file is played.
class TestDropRule : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void nameKeptUntilNextDrop();
};

void TestDropRule::decision_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<int>("characterCount");
    QTest::addColumn<bool>("idle");
    QTest::addColumn<QString>("played");  // empty: nothing plays
    const int maximum = 40;
    QTest::newRow("Notes.txt") << QStringList{"/home/op/Notes.txt"} << maximum << true << "/home/op/Notes.txt";
    QTest::newRow("NOTES.TXT.bak") << QStringList{"/home/op/NOTES.TXT.bak"} << maximum << true
                                   << "/home/op/NOTES.TXT.bak";
    QTest::newRow("mixed case") << QStringList{"/tmp/a.TxT"} << maximum << true << "/tmp/a.TxT";
    QTest::newRow("notes.doc") << QStringList{"/home/op/notes.doc"} << maximum << true << "";
    QTest::newRow("txt without dot") << QStringList{"/home/op/notestxt"} << maximum << true << "";
    // The last name decides: b.doc replaces a.txt and nothing plays, while the next row's reverse
    // order plays a.txt.
    QTest::newRow("a.txt then b.doc") << QStringList{"/tmp/a.txt", "/tmp/b.doc"} << maximum << true << "";
    QTest::newRow("b.doc then a.txt") << QStringList{"/tmp/b.doc", "/tmp/a.txt"} << maximum << true << "/tmp/a.txt";
    // The match covers the whole path, so the folder old.txt lets notes.doc through.
    QTest::newRow(".txt in a folder name") << QStringList{"/home/op/old.txt/notes.doc"} << maximum << true
                                           << "/home/op/old.txt/notes.doc";
    // 39 of 40: one character short of the maximum refuses even a .txt file.
    QTest::newRow("count below maximum") << QStringList{"/tmp/a.txt"} << maximum - 1 << true << "";
    QTest::newRow("session running") << QStringList{"/tmp/a.txt"} << maximum << false << "";
    QTest::newRow("nothing dropped") << QStringList{} << maximum << true << "";
    QTest::newRow("empty name") << QStringList{""} << maximum << true << "";
}

void TestDropRule::decision()
{
    QFETCH(QStringList, dropped);
    QFETCH(int, characterCount);
    QFETCH(bool, idle);
    QFETCH(QString, played);
    DropRule rule;
    for (const QString& name : dropped)
        rule.DnDItem(name);
    const DropRule::Decision decision = rule.DnDFinish(characterCount, 40, idle);
    QCOMPARE(decision.play, !played.isEmpty());
    QCOMPARE(decision.fileName, played);
    // A refusal always says why (the command line prints it).
    QCOMPARE(decision.reason.isEmpty(), decision.play);
}

void TestDropRule::nameKeptUntilNextDrop()
{
    DropRule rule;
    rule.DnDItem("/tmp/a.txt");
    QVERIFY(!rule.DnDFinish(10, 40, true).play);
    QCOMPARE(rule.DroppedFileName(), QStringLiteral("/tmp/a.txt"));
    // No new DnDItem is needed: the name refused at 10 of 40 is still held and plays at 40.
    QVERIFY(rule.DnDFinish(40, 40, true).play);
    rule.DnDItem("/tmp/b.doc");
    QCOMPARE(rule.DroppedFileName(), QStringLiteral("/tmp/b.doc"));
    QVERIFY(!rule.DnDFinish(40, 40, true).play);
}

QTEST_APPLESS_MAIN(TestDropRule)
#include "tst_droprule.moc"
