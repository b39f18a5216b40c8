// The copy display's layout: one paragraph per display line, broken where
// word wrap would break, the text itself unchanged.
#include "widgets/TCopyLines.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Groups as a session sends them: one character at a time, a space after each group.
QString groups(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString(QLatin1Char(char('A' + i % 26))).repeated(1 + i % 8) + QLatin1Char(' ');
    return text;
}

struct Layout {
    int blocks = 0;
    int wrappedBlocks = 0;  // paragraphs the box itself had to wrap
    int brokenInsideWord = 0;
};

Layout layoutOf(QTextEdit& edit)
{
    Layout result;
    QTextDocument* document = edit.document();
    document->documentLayout()->documentSize();  // lays out every block
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        ++result.blocks;
        if (block.layout()->lineCount() > 1)
            ++result.wrappedBlocks;
        const QTextBlock next = block.next();
        if (next.isValid() && !block.text().endsWith(QLatin1Char(' ')) && !next.text().startsWith(QLatin1Char(' ')))
            ++result.brokenInsideWord;
    }
    return result;
}

}  // namespace

class TestCopyLines : public QObject {
    Q_OBJECT
private slots:
    void appendsBreakAtBlanksAndKeepTheText_data();
    void appendsBreakAtBlanksAndKeepTheText();
    void widthAndFontChangesLayOutAnew();
    void realLineBreaksAndLongWordsSurvive();
    void aRunBreaksWhereCharactersOneByOneWould_data();
    void aRunBreaksWhereCharactersOneByOneWould();
};

void TestCopyLines::appendsBreakAtBlanksAndKeepTheText_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneCharacterAtATime");
    QTest::newRow("narrow, characters") << 180 << true;
    QTest::newRow("wide, characters") << 700 << true;
    QTest::newRow("narrow, whole words") << 180 << false;
}

void TestCopyLines::appendsBreakAtBlanksAndKeepTheText()
{
    QFETCH(int, width);
    QFETCH(bool, oneCharacterAtATime);
    QTextEdit edit;
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // as in the main window
    edit.resize(width, 300);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    TCopyLines lines(&edit);

    const QString sent = groups(300);
    if (oneCharacterAtATime) {
        for (QChar c : sent)
            lines.Append(QString(c));
    } else {
        for (const QString& word : sent.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            lines.Append(word + QLatin1Char(' '));
    }
    QCOMPARE(lines.Text(), sent);
    const Layout layout = layoutOf(edit);
    QVERIFY2(layout.blocks > 10, qPrintable(QString::number(layout.blocks)));
    QCOMPARE(layout.wrappedBlocks, 0);
    QCOMPARE(layout.brokenInsideWord, 0);
    // The box keeps showing the newest text.
    QCOMPARE(edit.textCursor().position(), edit.document()->characterCount() - 1);
}

void TestCopyLines::widthAndFontChangesLayOutAnew()
{
    QTextEdit edit;
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // as in the main window
    edit.resize(200, 300);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    TCopyLines lines(&edit);
    const QString sent = groups(200);
    lines.Append(sent);
    const int narrowBlocks = layoutOf(edit).blocks;

    edit.resize(600, 300);
    QTRY_VERIFY(layoutOf(edit).blocks < narrowBlocks);
    QCOMPARE(lines.Text(), sent);
    QCOMPARE(layoutOf(edit).wrappedBlocks, 0);

    const int wideBlocks = layoutOf(edit).blocks;
    QFont bigger = edit.font();
    bigger.setPointSize(bigger.pointSize() * 2);
    edit.setFont(bigger);
    QTRY_VERIFY(layoutOf(edit).blocks > wideBlocks);
    QCOMPARE(lines.Text(), sent);
    QCOMPARE(layoutOf(edit).wrappedBlocks, 0);
}

void TestCopyLines::realLineBreaksAndLongWordsSurvive()
{
    QTextEdit edit;
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // as in the main window
    edit.resize(150, 300);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    TCopyLines lines(&edit);
    edit.setPlainText(QStringLiteral("first line\nsecond line"));
    const QString word = QString(QLatin1Char('W')).repeated(80);
    lines.Append(QStringLiteral(" ") + word + QStringLiteral(" end"));
    QCOMPARE(lines.Text(), QStringLiteral("first line\nsecond line ") + word + QStringLiteral(" end"));
    QCOMPARE(layoutOf(edit).wrappedBlocks, 0);
    edit.clear();
    QCOMPARE(lines.Text(), QString());
}

void TestCopyLines::aRunBreaksWhereCharactersOneByOneWould_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("chunk");  // characters per append; 0: all at once
    for (int width : {120, 180, 700}) {
        for (int chunk : {3, 29, 0})
            QTest::addRow("width %d, chunks of %d", width, chunk) << width << chunk;
    }
}

// The display takes what came during a frame in one append: its lines must
// be those of the characters appended one by one, with runs of blanks, line
// ends and a word longer than the line among them.
void TestCopyLines::aRunBreaksWhereCharactersOneByOneWould()
{
    QFETCH(int, width);
    QFETCH(int, chunk);
    const QString sent = groups(40) + QStringLiteral("   \n") + QString(QLatin1Char('W')).repeated(70)
                         + QStringLiteral(" X \n\nEND  ") + groups(60);
    auto linesOf = [&](int step) {
        QTextEdit edit;
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit.resize(width, 300);
        edit.show();
        TCopyLines lines(&edit);
        const int size = int(sent.size());
        for (int at = 0; at < size; at += step)
            lines.Append(sent.mid(at, step));
        QStringList blocks;
        for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
            blocks << block.text();
        return std::pair{blocks, lines.Text()};
    };
    const auto [single, singleText] = linesOf(1);
    const auto [batched, batchedText] = linesOf(chunk > 0 ? chunk : int(sent.size()));
    QCOMPARE(singleText, sent);
    QCOMPARE(batchedText, sent);
    QVERIFY(single.size() > 3);
    QCOMPARE(batched, single);
}

QTEST_MAIN(TestCopyLines)
#include "tst_copylines.moc"
