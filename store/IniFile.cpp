#include "store/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace {

std::atomic<bool> readOnlyStore{false};
std::mutex overlayMutex;

// Writes of a read-only process, by key.
QHash<QString, QVariant>& overlay()
{
    static QHash<QString, QVariant> values;
    return values;
}

QString keyOf(const QString& section, const QString& name)
{
    return section + QLatin1Char('/') + name;
}

// Bool and floating types do not count, so ReadInteger answers those with its default.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<QSettings> openStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Pardune Software"),
                                       QStringLiteral("Dorvane Morse Trainer"));
}

// Why the store at path is not used, "" when it is: it is a regular file,
// or nothing yet (exists() and isFile() follow links to their end).
QString refusalOf(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isFile())
        return {};
    return QCoreApplication::translate("IniFile", "%1 is not a regular file")
        .arg(info.isSymLink() ? info.canonicalFilePath() : path);
}

}  // namespace

QString IniFile::StorePath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Where QSettings keeps the native user store here; known before it is
    // opened, as opening it reads it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Pardune Software/Dorvane Morse Trainer.conf");
#else
    return {};
#endif
}

QString IniFile::PeekString(const QString& section, const QString& name)
{
    const QString path = StorePath();
    if (path.isEmpty()) {
        // The registry keeps no parsed copy behind.
        const auto settings = openStore();
        return settings->value(section + QLatin1Char('/') + name).toString();
    }
    if (!refusalOf(path).isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The settings store is small; a huge file is not one of ours.
    const QList<QByteArray> lines = file.read(1 << 20).split('\n');
    bool inSection = false;
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inSection = line == '[' + section.toUtf8() + ']';
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSection || equals < 0 || line.left(equals).trimmed() != name.toUtf8())
            continue;
        QByteArray value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return QString::fromUtf8(value);
    }
    return {};
}

IniFile::IniFile() : storeRefusal_(refusalOf(StorePath()))
{
    if (!storeRefusal_.isEmpty())
        return;
    settings_ = openStore();
    if (settings_->status() == QSettings::FormatError && !readOnlyStore.load())
        setAsideUnreadableStore();
}

void IniFile::setAsideUnreadableStore()
{
    // Writing to it would keep what could be parsed and lose the rest; the
    // file is kept as it is for the user to look at.
    const QString path = settings_->fileName();
    settings_.reset();
    QString backup = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".unreadable.%1").arg(n);
    QFile file(path);
    if (file.rename(backup))
        setAside_ = backup;
    else
        setAsideError_ = QCoreApplication::translate("IniFile", "%1 cannot be parsed and cannot be moved aside: %2")
                             .arg(path, file.errorString());
    settings_ = openStore();
}

IniFile::~IniFile() = default;

// Leaving read-only mode discards the overlay's values; they are not carried over to the
// persistent store.
void IniFile::SetReadOnly(bool readOnly)
{
    readOnlyStore.store(readOnly);
    if (!readOnly) {
        std::lock_guard lock(overlayMutex);
        overlay().clear();
    }
}

bool IniFile::IsReadOnly()
{
    return readOnlyStore.load();
}

bool IniFile::keptInMemory() const
{
    return readOnlyStore.load() || !settings_;
}

QVariant IniFile::lookUp(const QString& key) const
{
    if (keptInMemory()) {
        std::lock_guard lock(overlayMutex);
        const auto kept = overlay().constFind(key);
        if (kept != overlay().constEnd())
            return kept.value();
    }
    return settings_ ? settings_->value(key) : QVariant();
}

void IniFile::store(const QString& key, const QVariant& value)
{
    if (keptInMemory()) {
        std::lock_guard lock(overlayMutex);
        overlay().insert(key, value);
        return;
    }
    settings_->setValue(key, value);
}

// A stored 4294967295 comes back as -1 and the text 12 as 12; text that is not a decimal number in
// int range gives the default.
int IniFile::ReadInteger(const QString& section, const QString& name, int defaultValue)
{
    const QVariant value = lookUp(keyOf(section, name));
    if (!value.isValid())
        return defaultValue;
    // A stored 32-bit word reads back as a signed integer.
    if (isNumber(value))
        return qint32(quint32(value.toULongLong()));
    if (value.typeId() != QMetaType::QString)
        return defaultValue;
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : defaultValue;
}

void IniFile::WriteInteger(const QString& section, const QString& name, int value)
{
    // The lookup includes the overlay, so a key that WriteBool has just stored as text also stays
    // text in a read-only process.
    const QString key = keyOf(section, name);
    // A value that already exists as text stays text.
    if (lookUp(key).typeId() == QMetaType::QString)
        store(key, QString::number(value));
    else
        store(key, value);
}

QString IniFile::ReadString(const QString& section, const QString& name, const QString& defaultValue)
{
    const QVariant value = lookUp(keyOf(section, name));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited line with unquoted commas is read back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void IniFile::WriteString(const QString& section, const QString& name, const QString& value)
{
    store(keyOf(section, name), value);
}

bool IniFile::ReadBool(const QString& section, const QString& name, bool defaultValue)
{
    // Any nonzero number counts as true, while a word such as yes fails to parse and gives the
    // default.
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteBool(const QString& section, const QString& name, bool value)
{
    store(keyOf(section, name), value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::EraseSection(const QString& section)
{
    // An empty group name would remove every setting.
    if (section.isEmpty())
        return;
    if (keptInMemory())
        return;
    settings_->remove(section);
}

bool IniFile::Flush()
{
    if (readOnlyStore.load())
        return true;
    if (!settings_)
        return false;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
