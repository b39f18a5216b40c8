// Save Lesson's flow: the name offered after the lesson, the folder the
// dialog starts in (the last one used while it is there, else the user's
// documents, else home), the file written and what is said then.
#include "session/SharedLesson.h"
#include "sources/LessonFileSaver.h"
#include "store/TrainerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(SharedLesson::Source)

namespace {

SharedLesson lessonOf(SharedLesson::Source source, const QString& sourceName, int count, int wpm, int thousandths)
{
    SharedLesson lesson;
    lesson.source = source;
    lesson.sourceName = sourceName;
    lesson.characterCount = count;
    lesson.parameters.characterWpm = wpm;
    lesson.parameters.effectiveThousandths = thousandths;
    lesson.seed = 1234;
    lesson.characters = {"k", "m"};
    return lesson;
}

}  // namespace

class TestLessonFileSaver : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void namedAfterTheLesson_data();
    void namedAfterTheLesson();
    void startsInTheLastFolderElseDocuments();
    void savedFileIsConfirmedAndItsFolderKept();
    void fileThatCannotBeWrittenKeepsTheFolder();

private:
    QTemporaryDir home_;
    QByteArray homeBefore_;
};

void TestLessonFileSaver::init()
{
    // Documents and home are the test's own: $HOME/Documents unless the
    // user's folder list names another, and the test's has none.
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
    homeBefore_ = qgetenv("HOME");
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
}

void TestLessonFileSaver::cleanup()
{
    qputenv("HOME", homeBefore_);
}

void TestLessonFileSaver::namedAfterTheLesson_data()
{
    using S = SharedLesson::Source;
    QTest::addColumn<SharedLesson::Source>("source");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<int>("thousandths");
    QTest::addColumn<QString>("name");
    QTest::newRow("random groups") << S::RandomGroups << QString() << 1000
                                   << "Random groups, 12 characters, 25 wpm.lesson";
    // 25 * 750 / 1000, as the speed buttons show it.
    QTest::newRow("slower effective speed") << S::RandomGroups << QString() << 750
                                            << "Random groups, 12 characters, 25 wpm (18 effective).lesson";
    QTest::newRow("word list") << S::WordList << "1000 Common Words.txt" << 1000 << "1000 Common Words, 25 wpm.lesson";
    QTest::newRow("contacts, the last suffix only") << S::SampleContact << "QSO.v2.txt" << 1000
                                                    << "QSO.v2, 25 wpm.lesson";
    // Named on Linux, opened on Windows: no character either refuses.
    QTest::newRow("characters no file name takes") << S::TextFile << "a:b?c*d|e\"f<g>h\\i.txt" << 1000
                                                   << "a_b_c_d_e_f_g_h_i, 25 wpm.lesson";
}

void TestLessonFileSaver::namedAfterTheLesson()
{
    QFETCH(SharedLesson::Source, source);
    QFETCH(QString, sourceName);
    QFETCH(int, thousandths);
    QTEST(LessonFileSaver::suggestedName(lessonOf(source, sourceName, 12, 25, thousandths)), "name");
}

void TestLessonFileSaver::startsInTheLastFolderElseDocuments()
{
    TrainerSettings settings;
    LessonFileSaver saver(settings);
    const SharedLesson lesson = lessonOf(SharedLesson::Source::RandomGroups, {}, 2, 20, 1000);
    const QString name = LessonFileSaver::suggestedName(lesson);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(documents, QDir(home_.path()).filePath("Documents"));

    // No documents folder yet: home, never the working folder.
    QCOMPARE(saver.suggestedPath(lesson), QDir(home_.path()).filePath(name));
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(saver.suggestedPath(lesson), QDir(documents).filePath(name));
    const QString last = QDir(home_.path()).filePath("lessons for the club");
    QVERIFY(QDir().mkpath(last));
    settings.setLessonFolder(last);
    QCOMPARE(saver.suggestedPath(lesson), QDir(last).filePath(name));
    // A kept folder that has gone: the documents again.
    QVERIFY(QDir(last).removeRecursively());
    QCOMPARE(saver.suggestedPath(lesson), QDir(documents).filePath(name));
}

void TestLessonFileSaver::savedFileIsConfirmedAndItsFolderKept()
{
    TrainerSettings settings;
    LessonFileSaver saver(settings);
    QTemporaryDir dir;
    const SharedLesson groups = lessonOf(SharedLesson::Source::RandomGroups, {}, 2, 20, 1000);
    const LessonFileSaver::Saved saved = saver.save(groups, dir.filePath("club"));
    QCOMPARE(saved.fileName, dir.filePath("club.lesson"));  // the suffix added
    QVERIFY(saved.problem.isEmpty());
    QVERIFY(saved.handOn.isEmpty());
    QCOMPARE(saved.confirmation,
             QStringLiteral("Lesson saved as club.lesson in %1").arg(QDir::toNativeSeparators(dir.path())));
    const SharedLesson::Parsed parsed = SharedLesson::read(saved.fileName);
    QVERIFY2(parsed.lesson, qPrintable(parsed.refusal));
    QCOMPARE(parsed.lesson->seed, 1234u);
    // Kept in the store, for the next start of the dialog.
    QCOMPARE(TrainerSettings().lessonFolder(), dir.path());
    QCOMPARE(saver.suggestedPath(groups), dir.filePath(LessonFileSaver::suggestedName(groups)));

    // A suffix in any case is kept; a named source is to be passed on with it.
    const SharedLesson words = lessonOf(SharedLesson::Source::WordList, "500 Words.txt", 40, 20, 1000);
    const LessonFileSaver::Saved named = saver.save(words, dir.filePath("words.LESSON"));
    QCOMPARE(named.fileName, dir.filePath("words.LESSON"));
    QCOMPARE(named.handOn, QString("Hand 500 Words.txt on together with the lesson file: the lesson plays only "
                                   "with that file beside it."));
}

void TestLessonFileSaver::fileThatCannotBeWrittenKeepsTheFolder()
{
    TrainerSettings settings;
    LessonFileSaver saver(settings);
    QTemporaryDir dir;
    settings.setLessonFolder(dir.path());
    const QString target = dir.filePath("no such folder/club.lesson");
    const LessonFileSaver::Saved saved = saver.save(lessonOf(SharedLesson::Source::RandomGroups, {}, 2, 20, 1000), target);
    QVERIFY(saved.fileName.isEmpty());
    QVERIFY(saved.confirmation.isEmpty());
    QVERIFY2(saved.problem.startsWith(target + " cannot be written: "), qPrintable(saved.problem));
    QCOMPARE(settings.lessonFolder(), dir.path());
    QVERIFY(!QFileInfo::exists(target));
}

QTEST_GUILESS_MAIN(TestLessonFileSaver)
#include "tst_lessonfilesaver.moc"
