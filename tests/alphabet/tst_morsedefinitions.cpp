// The learner's own characters: the editor's list and the "MorseLetter%d"
// store it loads at every showing and writes back, without gaps, at every hiding.
#include "alphabet/MorseDefinitions.h"
#include "store/IniFile.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace {

// A second view of the store that does not go through IniFile, so that the checks see what was
// really written. One instance serves the whole run; call sync() before reading to pick up
// changes.
QSettings* raw()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                              QStringLiteral("Dorvane Morse Trainer"));
    return &settings;
}

// "n=content|display" for section n; an empty content is written as given.
void fill(const QStringList& sections)
{
    // Only the first = and the first | divide a section string, so a display text may contain
    // either sign. "1=|a" gives section 1 an empty code and the display a.
    IniFile ini;
    for (const QString& s : sections) {
        const int n = s.section('=', 0, 0).toInt();
        const QString value = s.section('=', 1);
        const QString section = MorseDefinitionStore::sectionName(n);
        ini.WriteString(section, "Content", value.section('|', 0, 0));
        ini.WriteString(section, "Display", value.section('|', 1));
    }
    // The editor under test reads through another IniFile, so the sections are written out before
    // this one goes.
    ini.Flush();
}

// Every stored "MorseLetter" section in the form fill() takes, in number order.
QStringList stored()
{
    raw()->sync();
    QStringList result;
    // Goes past the 24 sections the editor can fill, so that a section written beyond them would
    // show up in the comparison.
    for (int n = 1; n <= 30; ++n) {
        const QString section = QStringLiteral("MorseLetter%1").arg(n);
        if (!raw()->childGroups().contains(section))
            continue;
        // The two texts go into one arg() call, which replaces both places in a single pass; a
        // percent sign in a code could otherwise be taken for a place marker.
        result << QStringLiteral("%1=%2|%3")
                      .arg(n)
                      .arg(raw()->value(section + "/Content").toString(),
                           raw()->value(section + "/Display").toString());
    }
    return result;
}

// Steps: "new", "select N", "delete N", "display TEXT", "code TEXT", and
// "reopen" (the editor hidden and shown again).
void run(MorseDefinitionEditor& editor, IniFile& ini, const QStringList& steps)
{
    // QFAIL leaves only this function, so after an unknown step the caller goes on with its
    // checks, though the test already counts as failed.
    for (const QString& step : steps) {
        const QString verb = step.section(' ', 0, 0);
        // Everything after the first space, further spaces included. "code " with nothing behind
        // it gives an empty argument and so empties the code.
        const QString argument = step.section(' ', 1);
        if (verb == "new")
            editor.AddNew();
        else if (verb == "select")
            editor.Select(argument.toInt());
        else if (verb == "delete")
            editor.Remove(argument.toInt());
        else if (verb == "display")
            editor.SetDisplay(argument);
        else if (verb == "code")
            editor.SetContent(argument);
        else if (verb == "reopen") {
            // Save() empties the editor, so Load() has to come second to bring the definitions
            // back from the store.
            editor.Save(ini);
            editor.Load(ini);
        } else
            QFAIL(qPrintable("unknown step " + step));
    }
}

QStringList repeated(const QString& text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << text;
    return list;
}

// The store after 24 presses of New, with the code and display text AddNew() gives a fresh
// definition.
QStringList twentyFourNews()
{
    QStringList list;
    for (int n = 1; n <= 24; ++n)
        list << QStringLiteral("%1=-.-.-|New").arg(n);
    return list;
}

}  // namespace

class TestMorseDefinitions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // This check must precede the removal: an empty path would mean the current directory.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty());
        QDir(config).removeRecursively();
    }
    void init()
    {
        raw()->clear();
        raw()->sync();
    }
    void editAndWriteBack_data();
    void editAndWriteBack();
    void noCurrentDefinitionChangesNothing();
};

void TestMorseDefinitions::editAndWriteBack_data()
{
    QTest::addColumn<QStringList>("before");     // the store when the editor is shown
    QTest::addColumn<QStringList>("loaded");     // display texts after loading
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("newEnabled");        // after the steps
    QTest::addColumn<QStringList>("after");      // the store once the editor is hidden

    QTest::newRow("empty store, nothing done") << QStringList{} << QStringList{} << QStringList{} << true
                                               << QStringList{};
    // The 25th AddNew() adds nothing, and NewEnabled() is false as long as 24 definitions are
    // there.
    QTest::newRow("24 News fill the store, a 25th is refused")
        << QStringList{} << QStringList{} << repeated("new", 25) << false << twentyFourNews();
    // Steps count from 0 and sections from 1, so "delete 1" removes section 2. The third
    // definition is then written as section 2, and section 3 disappears.
    QTest::newRow("deleting the second of three renumbers the third")
        << QStringList{"1=.-.-|<AR>", "2=-...-|<BT>", "3=...-.-|<SK>"} << QStringList{"<AR>", "<BT>", "<SK>"}
        << QStringList{"delete 1"} << true << QStringList{"1=.-.-|<AR>", "2=...-.-|<SK>"};
    QTest::newRow("an emptied code is written empty, then gone at the next showing")
        << QStringList{"1=.-.-|a", "2=-...-|b", "3=...-.-|c"} << QStringList{"a", "b", "c"}
        << QStringList{"select 0", "code "} << true << QStringList{"1=|a", "2=-...-|b", "3=...-.-|c"};
    // The reopen writes section 1 with its empty code, and loading skips it. b and c become
    // indexes 0 and 1, so the last Save() writes them as sections 1 and 2.
    QTest::newRow("the next writing moves the rest one number lower")
        << QStringList{"1=.-.-|a", "2=-...-|b", "3=...-.-|c"} << QStringList{"a", "b", "c"}
        << QStringList{"select 0", "code ", "reopen"} << true << QStringList{"1=-...-|b", "2=...-.-|c"};
    QTest::newRow("sections 1 and 3 with 2 empty load as two and close the gap")
        << QStringList{"1=.-.-|a", "2=|orphan", "3=...-.-|c"} << QStringList{"a", "c"} << QStringList{}
        << true << QStringList{"1=.-.-|a", "2=...-.-|c"};
    // The editor neither shortens nor filters a code, so the twelve elements, the letters and the
    // space reach the store whole.
    QTest::newRow("letters in a code and long texts are stored as typed")
        << QStringList{"1=.-|x"} << QStringList{"x"}
        << QStringList{"select 0", "code .-x-A .-.-.-.-.-.-", "display \u00c5ngstr"} << true
        << QStringList{"1=.-x-A .-.-.-.-.-.-|\u00c5ngstr"};
    // The delete leaves 23 definitions. The new one is added at the end and becomes current, so
    // the code and display steps change number 24 and not the first.
    QTest::newRow("New after a full store's delete, current is the new one")
        << twentyFourNews() << repeated("New", 24) << QStringList{"delete 0", "new", "code ...", "display E3"}
        << false << (twentyFourNews().mid(0, 23) << "24=...|E3");
    // Section 5 loads as index 0. After the first delete there is no current definition, so the
    // second delete and the code step do nothing, and Save() leaves no section behind.
    QTest::newRow("deleting the only one, then a delete with none left")
        << QStringList{"5=...|s"} << QStringList{"s"} << QStringList{"delete 0", "delete 0", "code --"} << true
        << QStringList{};
}

void TestMorseDefinitions::editAndWriteBack()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, steps);
    QFETCH(bool, newEnabled);
    QFETCH(QStringList, after);

    fill(before);
    IniFile ini;
    MorseDefinitionEditor editor;
    editor.Load(ini);
    QCOMPARE(editor.DisplayTexts(), loaded);
    // Loading selects the first definition, or -1 when there is none.
    QCOMPARE(editor.Current(), loaded.isEmpty() ? -1 : 0);
    run(editor, ini, steps);
    // Has to be asked before Save(), which empties the list the answer depends on.
    QCOMPARE(editor.NewEnabled(), newEnabled);
    editor.Save(ini);
    QCOMPARE(stored(), after);
    // Nothing survives in memory between showings.
    QCOMPARE(editor.Count(), 0);
    QCOMPARE(editor.Current(), -1);
}

// With no current definition the setters and Remove() do nothing and Select() returns false, so
// callers need not check for an empty list first.
void TestMorseDefinitions::noCurrentDefinitionChangesNothing()
{
    IniFile ini;
    MorseDefinitionEditor editor;
    editor.Load(ini);
    QVERIFY(!editor.Select(0));
    editor.SetDisplay("x");
    editor.SetContent("...");
    editor.Remove(0);
    QCOMPARE(editor.Count(), 0);
    QCOMPARE(editor.Current(), -1);
    QVERIFY(editor.AddNew());
    // A selection outside the list keeps the current definition.
    QVERIFY(!editor.Select(1));
    // With one definition 0 is the only valid index; a refused selection returns false and leaves
    // Current() at 0.
    QVERIFY(!editor.Select(-1));
    QCOMPARE(editor.Current(), 0);
    QCOMPARE(editor.At(0).Display, QString("New"));
    QCOMPARE(editor.At(0).Content, QString("-.-.-"));
}

QTEST_GUILESS_MAIN(TestMorseDefinitions)
#include "tst_morsedefinitions.moc"
