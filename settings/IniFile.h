#pragma once

#include <QString>

#include <memory>

class QSettings;

// The settings component: every call names its section first and works on
// the program's one settings key (organization "Pardune Software",
// application "Dorvane Morse Trainer").
class IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    int ReadInteger(const QString& section, const QString& name, int defaultValue);
    void WriteInteger(const QString& section, const QString& name, int value);
    QString ReadString(const QString& section, const QString& name, const QString& defaultValue);
    void WriteString(const QString& section, const QString& name, const QString& value);
    bool ReadBool(const QString& section, const QString& name, bool defaultValue);
    void WriteBool(const QString& section, const QString& name, bool value);
    void EraseSection(const QString& section);

    // Pushes pending writes to the store; false when it cannot be written.
    bool Flush();

    // A store that could not be parsed is moved aside at construction, and
    // the settings start from defaults: where it went ("" when nothing was
    // moved), or why it could not be moved.
    QString SetAsideFile() const { return setAside_; }
    QString SetAsideError() const { return setAsideError_; }

private:
    void setAsideUnreadableStore();

    std::unique_ptr<QSettings> settings_;
    QString setAside_;
    QString setAsideError_;
};
