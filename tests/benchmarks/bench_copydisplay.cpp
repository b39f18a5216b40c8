// Cost of showing one more sent character in the copy display, with the text
// it already holds: laid out one paragraph per line (as the trainer does) and,
// for comparison, as one growing paragraph. The first must cost the same at
// the 10,000th character as at the 100th; the second grows with the text.
//
//   build/tests/benchmarks/bench_copydisplay

#include "widgets/TCopyLines.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

QChar sentCharacter(long i)
{
    return i % 6 == 5 ? QLatin1Char(' ') : QLatin1Char(char('A' + i % 26));
}

void appendOneParagraph(QTextEdit& edit, const QString& text)
{
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    edit.setTextCursor(cursor);
}

// state.range(0): characters already shown; state.range(1): 1 one paragraph
// per line, 0 one growing paragraph.
void BM_ShowCharacter(benchmark::State& state)
{
    QTextEdit edit;
    edit.setReadOnly(true);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.resize(600, 300);
    edit.show();
    TCopyLines lines(&edit);
    const bool perLine = state.range(1) != 0;
    auto append = [&](long i) {
        const QString text(sentCharacter(i));
        if (perLine)
            lines.Append(text);
        else
            appendOneParagraph(edit, text);
    };
    long i = 0;
    for (; i < state.range(0); ++i)
        append(i);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        append(i++);
        QCoreApplication::processEvents();  // layout and paint, as between two characters
    }
    state.SetLabel(perLine ? "paragraph per line" : "one paragraph");
}
BENCHMARK(BM_ShowCharacter)
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
