// A large word list (31 MB, about 3.4 million lines of random words): how
// long reading and preparing it takes (the time it held the window when it
// ran there), and how soon a load cancelled part way gives its thread back
// (what a signal or Stop waits for now). Medians of five runs, min-max.
//
//   build/tests/benchmarks/bench_textloading [megabytes]

#include "sources/TextLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Spread {
    double median, low, high;
};

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 31;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("words.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        QRandomGenerator random(1);
        QByteArray bytes;
        bytes.reserve(qsizetype(megabytes) << 20);
        while (bytes.size() < (qsizetype(megabytes) << 20)) {
            const int length = 3 + int(random.bounded(8));
            for (int i = 0; i < length; ++i)
                bytes += char('a' + random.bounded(26));
            bytes += "\r\n";
        }
        file.write(bytes);
    }
    TextLoader::Request request{path, TextLoader::Kind::Words, {}};

    std::vector<double> whole;
    qsizetype entries = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const TextLoader::Result result = TextLoader::load(request);
        whole.push_back(double(timer.nsecsElapsed()) / 1e6);
        entries = result.entries.size();
    }

    // Cancelled at several points of the job: reading, splitting, sorting.
    std::vector<double> cancels;
    for (const int after : {50, 200, 400, 800, 1200}) {
        TextLoader loader;
        bool called = false;
        loader.start(request, [&called](TextLoader::Result) { called = true; });
        QThread::msleep(after);
        QElapsedTimer timer;
        timer.start();
        loader.cancel();
        cancels.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
        if (called)
            std::fprintf(stderr, "bench_textloading: a cancelled load reported its result\n");
    }
    const Spread load = spread(whole);
    const Spread cancel = spread(cancels);
    std::printf("bench_textloading: %d MB word list, %lld entries: read and prepared in %.0f ms (%.0f-%.0f)\n",
                megabytes, static_cast<long long>(entries), load.median, load.low, load.high);
    std::printf("bench_textloading: a cancelled load ends in %.1f ms (%.1f-%.1f), cancelled 50 to 1200 ms in\n",
                cancel.median, cancel.low, cancel.high);
    return 0;
}
