#include "about/AboutText.h"

#include "BuildInfo.h"

#include <QDir>

namespace AboutText {

FileVersion programFileVersion()
{
    FileVersion version;
    version.mostSignificant = quint32(DORVANE_VERSION_MAJOR) << 16 | quint32(DORVANE_VERSION_MINOR);
    version.leastSignificant = quint32(DORVANE_VERSION_PATCH) << 16 | quint32(DORVANE_VERSION_TWEAK);
    return version;
}

QString versionText(const FileVersion& version)
{
    const int major = qint16(quint16(version.mostSignificant >> 16));
    const int minor = qint16(quint16(version.mostSignificant & 0xFFFF));
    const int release = qint16(quint16(version.leastSignificant >> 16));
    return QString::asprintf("Version %d.%d.%d", major, minor, release);
}

QString reportAddress()
{
    return QStringLiteral(DORVANE_REPORT_ADDRESS);
}

QString helpPagePath(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("help/index.html"));
}

QString helpText()
{
    return QStringLiteral(
        "How to learn Morse code with this trainer\n"
        "\n"
        "The Dorvane method teaches you to copy Morse by ear\n"
        "one character at a time, and always at the speed you\n"
        "mean to reach in the end.\n"
        "\n"
        "1. Choose your target character speed under\n"
        "\"Actual Character Speed\". Start at that speed from\n"
        "the very first lesson. Slow characters teach you to\n"
        "count dots and dashes, and that habit has to be\n"
        "unlearned later. At full speed each character is a\n"
        "sound of its own, and that is what you want to hear.\n"
        "\n"
        "2. Set the number of characters to two. The lesson\n"
        "then holds the first two characters of the learning\n"
        "order.\n"
        "\n"
        "3. Press Start, and once the Morse begins, write down\n"
        "on paper every character you hear. If you miss one,\n"
        "leave a gap and go straight on to the next; do not\n"
        "stop to think. The session stops by itself after\n"
        "five minutes.\n"
        "\n"
        "4. Compare your paper with the text on the screen and\n"
        "work out the percentage you copied correctly.\n"
        "\n"
        "5. If you copied 90 percent or better, raise the\n"
        "number of characters by one with the character\n"
        "spinner. This adds the next character of the order\n"
        "to the lesson. If you copied less, repeat the\n"
        "session with the same characters.\n"
        "\n"
        "6. Expect your accuracy to drop each time a new\n"
        "character joins the lesson, and expect it to recover\n"
        "after a few sessions. This is normal and is part of\n"
        "how the method works.\n"
        "\n"
        "How fast will you progress? Everyone is different.\n"
        "Some learners add a new character after one or two\n"
        "sessions, others need many more. After the first\n"
        "few characters you can estimate your own rate as a\n"
        "number of hours per character, and from it the time\n"
        "you will need for the whole alphabet. Do not compare\n"
        "yourself with anyone else.\n"
        "\n"
        "The method rewards you all the time. You always copy\n"
        "most of what you hear, and each step forward is a\n"
        "single character, so the goal is never far away.\n"
        "\n"
        "It only works if you test yourself honestly. Count\n"
        "every character you missed or wrote wrongly, and\n"
        "only move on when you really reach 90 percent.\n"
        "Keep each session at least five minutes long: a\n"
        "shorter one does not tell you whether you can keep\n"
        "up your copy.\n"
        "\n"
        "The groups of characters have random lengths, from\n"
        "one to eight characters. This gets you used to the\n"
        "irregular rhythm of real text and makes the step\n"
        "from groups to words much easier.\n"
        "\n"
        "If the full speed is too much at first, leave the\n"
        "character speed where it is and choose a lower\n"
        "\"Effective Code Speed\". Characters keep their full\n"
        "speed and only the gaps between them grow longer.\n"
        "Close the gaps again as your copy improves.\n"
        "\n"
        "Practise a little every day rather than a lot once a\n"
        "week. Two or three sessions a day, with a short rest\n"
        "between them, work better than an hour at a time.\n"
        "\n"
        "When copying in quiet conditions becomes easy, add\n"
        "noise, a weaker signal, fading or the interfering\n"
        "stations. Real signals are seldom clean, and the\n"
        "practice will pay off when you listen on the bands.\n"
        "\n"
        "Once you know every character, the Words and QSO's\n"
        "buttons appear on the toolbar. Practise on common\n"
        "words first, then on sample contacts. In contacts,\n"
        "pay special attention to call signs, locations and\n"
        "numerals: they cannot be guessed from the context,\n"
        "so you have to copy every character of them.\n"
        "\n"
        "When you can copy words and contacts at your target\n"
        "speed, go on the air and listen to real stations.\n"
        "\n"
        "Good luck with your Morse, and enjoy it!\n");
}

}  // namespace AboutText
