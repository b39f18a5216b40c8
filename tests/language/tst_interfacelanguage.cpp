// The interface's language: a choice loads its translation and makes its
// locale the default for what is shown; English and unknown choices load none.
#include "common/TranslatorTestSupport.h"
#include "language/InterfaceLanguage.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTranslator>

class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private:
    const QString folder = QStringLiteral(DORVANE_BINARY_DIR "/translations");

private slots:
    void initTestCase()
    {
        QFile::remove(IniFile::StorePath());
        QFile::remove(IniFile::StorePath() + ".unreadable");
    }
    void cleanup() { TranslatorTest::removeTranslators(); }

    void choiceLoadsItsTranslationAndLocale_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("system");  // the list's first caption as shown
        QTest::addColumn<QString>("number");  // 1234.5 as shown
        QTest::newRow("German") << "de" << "de" << "Wie das System" << "1234,5";
        QTest::newRow("Spanish") << "es" << "es" << "Como el sistema" << "1234,5";
        QTest::newRow("English") << "en" << "" << "System" << "1234.5";
        QTest::newRow("pseudo") << "pseudo" << "pseudo" << "[Sýstém~]" << "";
    }
    void choiceLoadsItsTranslationAndLocale()
    {
        QFETCH(QString, choice);
        QFETCH(QString, loaded);
        QFETCH(QString, system);
        QFETCH(QString, number);
        QCOMPARE(InterfaceLanguage::install(*QCoreApplication::instance(), choice, folder), loaded);
        QCOMPARE(QCoreApplication::translate("InterfaceLanguage", InterfaceLanguage::choices().first().caption),
                 system);
        if (!number.isEmpty())
            QCOMPARE(QLocale().toString(1234.5, 'f', 1), number);
    }

    // A stored code the trainer has no translation for, or one of another
    // program's making, is no choice: the desktop's language stays.
    void unknownOrMissingChoiceLoadsNothing()
    {
        QCOMPARE(InterfaceLanguage::install(*QCoreApplication::instance(), "de", QDir::tempPath() + "/none"),
                 QString());
        QCOMPARE(InterfaceLanguage::install(*QCoreApplication::instance(), "../../etc/passwd", folder),
                 InterfaceLanguage::install(*QCoreApplication::instance(), "", folder));
    }

    // Reading the stored choice leaves the store as it was, an unreadable
    // one included, and the settings opened after it still find it unreadable.
    void storedChoiceIsReadWithoutWriting()
    {
        {
            IniFile ini;
            TrainerSettings(ini).setLanguage("es");
            QVERIFY(ini.Flush());
        }
        QCOMPARE(InterfaceLanguage::storedChoice(), QString("es"));
        if (IniFile::StorePath().isEmpty())
            QSKIP("the store is the registry here: there is no file to spoil");
        const QByteArray garbage("[Setup]\nLanguage=de\n[Broken\n\x01\xff=\n");
        QFile store(IniFile::StorePath());
        QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
        store.write(garbage);
        store.close();
        QCOMPARE(InterfaceLanguage::storedChoice(), QString("de"));
        QVERIFY(store.open(QIODevice::ReadOnly));
        QCOMPARE(store.readAll(), garbage);
        store.close();
        QVERIFY(!QFile::exists(store.fileName() + ".unreadable"));
        IniFile settings;
        QCOMPARE(settings.SetAsideFile(), store.fileName() + ".unreadable");
    }
};

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
