#pragma once

#include <QString>
#include <QVariant>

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

    // The store is only ever read from and written to a regular file (or a
    // new one), whatever a symbolic link in its place leads to: a FIFO would
    // hold the first read up for ever, and the first write would replace a
    // FIFO or a device. Anything else there is neither read nor written;
    // the settings start from defaults, writes are kept in memory for this
    // process and Flush() fails. Why, naming what is there ("<path> is not a
    // regular file"), or "" when the store is used.
    QString StoreRefusal() const { return storeRefusal_; }

    // The user's store on this system, "" where it is not a file.
    static QString StorePath();

    // One plain value of the store, read without opening it as the settings
    // do: nothing is written, moved aside or cached for a later IniFile (an
    // unreadable store is still found unreadable by the one that follows).
    static QString PeekString(const QString& section, const QString& name);

    // Process-wide: from now on writes are kept in memory for this process
    // and read back from there; the store itself is left as it is, an
    // unreadable one included. For runs that must not disturb the trainer's
    // settings (a lesson rendered to a file). Ending it drops what was kept.
    static void SetReadOnly(bool readOnly);
    static bool IsReadOnly();

private:
    void setAsideUnreadableStore();
    QVariant lookUp(const QString& key) const;
    void store(const QString& key, const QVariant& value);
    // Writes go to memory only: a read-only process, or a refused store.
    bool keptInMemory() const;

    QString storeRefusal_;
    std::unique_ptr<QSettings> settings_;  // null when the store is refused
    QString setAside_;
    QString setAsideError_;
};
