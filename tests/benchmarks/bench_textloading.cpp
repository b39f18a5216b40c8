// A large word list (31 MB, about 3.4 million lines of random words): how
// long reading and preparing it takes (the time it held the window when it
// ran there), the same for a list in UTF-8 with an accented letter in every
// word, and how soon a load cancelled part way gives its thread back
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

// Random words of 3 to 10 letters, CR LF after each; with accented, one
// letter of each word is one of UTF-8's two-byte letters.
bool writeList(const QString& path, int megabytes, bool accented)
{
    static const char* const Accented[] = {"\xC3\xA9", "\xC3\xBC", "\xC3\xB6", "\xC3\xA4", "\xC3\x9F", "\xC3\xA7"};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(1);
    QByteArray bytes;
    bytes.reserve(qsizetype(megabytes) << 20);
    while (bytes.size() < (qsizetype(megabytes) << 20)) {
        const int length = 3 + int(random.bounded(8));
        const int special = accented ? int(random.bounded(length)) : -1;
        for (int i = 0; i < length; ++i) {
            if (i == special)
                bytes += Accented[random.bounded(6)];
            else
                bytes += char('a' + random.bounded(26));
        }
        bytes += "\r\n";
    }
    return file.write(bytes) == bytes.size();
}

// Five loads: the median time with its range, and the entries.
Spread timeLoads(const TextLoader::Request& request, qsizetype& entries)
{
    std::vector<double> whole;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const TextLoader::Result result = TextLoader::load(request);
        whole.push_back(double(timer.nsecsElapsed()) / 1e6);
        entries = result.entries.size();
    }
    return spread(whole);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 31;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("words.txt"));
    const QString accentedPath = folder.filePath(QStringLiteral("accented.txt"));
    if (!writeList(path, megabytes, false) || !writeList(accentedPath, megabytes, true))
        return 2;
    TextLoader::Request request{path, TextLoader::Kind::Words, {}};

    qsizetype entries = 0;
    const Spread load = timeLoads(request, entries);
    qsizetype accentedEntries = 0;
    const Spread accented = timeLoads({accentedPath, TextLoader::Kind::Words, {}}, accentedEntries);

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
    const Spread cancel = spread(cancels);
    std::printf("bench_textloading: %d MB word list, %lld entries: read and prepared in %.0f ms (%.0f-%.0f)\n",
                megabytes, static_cast<long long>(entries), load.median, load.low, load.high);
    std::printf("bench_textloading: %d MB word list in UTF-8, %lld entries: read and prepared in %.0f ms (%.0f-%.0f)\n",
                megabytes, static_cast<long long>(accentedEntries), accented.median, accented.low, accented.high);
    std::printf("bench_textloading: a cancelled load ends in %.1f ms (%.1f-%.1f), cancelled 50 to 1200 ms in\n",
                cancel.median, cancel.low, cancel.high);
    return 0;
}
