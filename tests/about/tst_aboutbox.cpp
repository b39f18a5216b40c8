// The about box: its version text, the help page its link opens, and the
// MP3 Recording button.
#include "about/AboutText.h"
#include "about/window/TAboutForm.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void versionText_data();
    void versionText();
    void showsTheBuildVersionAndTheHelp();
    void linkOpensTheShippedHelpPage();
    void mp3ButtonAsksForTheMp3Help();
#ifdef Q_OS_WIN
    void versionComesFromTheProgramFile();
#endif
};

void AboutBoxTest::versionText_data()
{
    QTest::addColumn<quint32>("most");
    QTest::addColumn<quint32>("least");
    QTest::addColumn<QString>("text");
    // The high half of `most` is 9 and its low half 1; the high half of `least` is 8. The low half
    // of `least`, here 0, is the build number.
    QTest::newRow("9.1.8.0") << 0x00090001u << 0x00080000u << "Version 9.1.8";
    // Only the low half of `least` differs from the row above: 0xFFFF in place of 0, with the same
    // text.
    QTest::newRow("the build number is never shown") << 0x00090001u << 0x0008FFFFu << "Version 9.1.8";
    // 0xFFFF reads as -1, 0x8000 as -32768 and 0x7FFF as 32767; read unsigned, the first two would
    // show as 65535 and 32768.
    QTest::newRow("numbers are signed 16-bit") << 0xFFFF8000u << 0x7FFF0001u << "Version -1.-32768.32767";
}

void AboutBoxTest::versionText()
{
    QFETCH(quint32, most);
    QFETCH(quint32, least);
    QFETCH(QString, text);
    QCOMPARE(AboutText::versionText({most, least}), text);
}

void AboutBoxTest::showsTheBuildVersionAndTheHelp()
{
    TAboutForm about;
    QCOMPARE(about.windowTitle(), QString("About Dorvane Method Trainer"));
    // The label is spoilt before each show, so the text must be written anew whenever the box
    // opens, not once in the constructor. The second round opens the same form after BitBtn1 has
    // hidden it.
    for (int round = 0; round < 2; ++round) {
        about.VersionLabel->setText("stale");
        about.show();
        QCOMPARE(about.VersionText, QString("Version 9.1.8"));
        QCOMPARE(about.VersionLabel->text(), QString("Version 9.1.8"));
        about.BitBtn1->click();
        QVERIFY(!about.isVisible());
    }
    QVERIFY(about.Memo1->isReadOnly());
    const QString help = about.Memo1->toPlainText();
    // At least 80 line breaks, so a help text cut to a few lines fails even if the phrases below
    // are in it.
    QVERIFY(help.count('\n') >= 80);
    for (const char* point : {"90 percent", "five minutes", "two", "call signs", "luck"})
        QVERIFY2(help.contains(QLatin1String(point)), point);
    QVERIFY(!about.Image2->text().isEmpty());
}

void AboutBoxTest::linkOpensTheShippedHelpPage()
{
    // The build puts the data folder, help page included, beside the program.
    const QString page = AboutText::helpPagePath(QStringLiteral(DORVANE_BINARY_DIR));
    QVERIFY2(QFile::exists(page), qPrintable(page));
    QList<QUrl> opened;
    // The callback collects each URL the form asks to open. It holds a reference to `opened`,
    // which is declared first and so outlives the form.
    TAboutForm about(nullptr, {[&](const QUrl& url) { opened << url; }});
    about.HelpPage = page;
    about.show();
    QTest::mouseClick(about.Label4, Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].isLocalFile());
    QCOMPARE(opened[0].toLocalFile(), page);
    // Only the left button follows the link: the count stays at 1.
    QTest::mouseClick(about.Label4, Qt::RightButton);
    QCOMPARE(opened.size(), 1);
    QTest::keyClick(about.Label4, Qt::Key_Space);  // from the keyboard
    QCOMPARE(opened.size(), 2);
}

void AboutBoxTest::mp3ButtonAsksForTheMp3Help()
{
    TAboutForm about;
    about.show();
    // A spy counts from its creation on, so it stands before the click.
    QSignalSpy asked(&about, &TAboutForm::Mp3RecordingRequested);
    about.Button1->click();
    QCOMPARE(asked.count(), 1);
    QVERIFY(about.isVisible());  // the box stays open under the MP3 help
}

#ifdef Q_OS_WIN
void AboutBoxTest::versionComesFromTheProgramFile()
{
    // The trainer's own file carries the version information the box shows.
    AboutText::FileVersion version;
    const QString program = QStringLiteral(DORVANE_BINARY_DIR "/dorvane-trainer.exe");
    QVERIFY2(AboutText::readFileVersion(program, &version), qPrintable(program));
    QCOMPARE(version.mostSignificant, 0x00090001u);
    QCOMPARE(version.leastSignificant, 0x00080000u);
    QCOMPARE(AboutText::versionText(version), QString("Version 9.1.8"));

    // A file without it, or none at all, gives nothing; this test program has
    // none, and the box shows the build's numbers.
    AboutText::FileVersion untouched{1, 2};
    QVERIFY(!AboutText::readFileVersion(QCoreApplication::applicationFilePath(), &untouched));
    QVERIFY(!AboutText::readFileVersion(QStringLiteral(DORVANE_BINARY_DIR "/no-such-program.exe"), &untouched));
    // Both failed reads must leave the 1 and 2 alone, so a caller can put defaults in before the
    // call.
    QCOMPARE(untouched.mostSignificant, 1u);
    QCOMPARE(untouched.leastSignificant, 2u);
    QCOMPARE(AboutText::programFileVersion().mostSignificant, 0x00090001u);
    QCOMPARE(AboutText::programFileVersion().leastSignificant, 0x00080000u);
}
#endif

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
