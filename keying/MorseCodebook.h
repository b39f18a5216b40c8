#pragma once

#include <QHash>
#include <QString>

class CharacterTable;

// Codes to what the decoder shows: the built-in characters, the learner's own
// definitions and the prosigns. A code is a string of '.' and '-'. The
// reverse of the CharacterTable (text by lesson position to code), made from it.
class MorseCodebook {
public:
    // Adds or replaces one code; a code holding anything but dots and dashes
    // (a word gap, a stray character) is passed over.
    void add(const QString& code, const QString& text);
    // The text for a code; empty when the code is not known.
    QString lookUp(const QString& code) const { return codes_.value(code); }
    bool isEmpty() const { return codes_.isEmpty(); }

    // The prosigns, then every character of the table: the learner's own
    // definitions (which the table holds after the built-in ones) win.
    static MorseCodebook forTable(const CharacterTable& table);
    // The built-in characters and the prosigns.
    static MorseCodebook standard();

    // Shown as "<AR>"; sent as the letters joined, "^AR" in a text.
    static constexpr const char* Prosigns[][2] = {
        {"<AR>", ".-.-."}, {"<AS>", ".-..."}, {"<BK>", "-...-.-"}, {"<BT>", "-...-"},
        {"<KN>", "-.--."}, {"<SK>", "...-.-"}, {"<SN>", "...-."}, {"<CT>", "-.-.-"},
    };

private:
    QHash<QString, QString> codes_;
};
