/*
 * Lays out the tag as one zeroed block, with each text copied to its fixed offset and cut to its
 * field's width.
 */
#include "recording/Mp3Tag.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

void putField(std::uint8_t* at, int width, const QByteArray& text)
{
    std::memcpy(at, text.constData(), size_t(std::min<qsizetype>(width, text.size())));
}

}  // namespace

std::array<std::uint8_t, Mp3Tag::Size> Mp3Tag::build(const QString& fileName)
{
    std::array<std::uint8_t, Size> tag{};
    std::uint8_t* t = tag.data();
    std::memcpy(t, "TAG", 3);
    const QString name = QFileInfo(fileName).fileName();
    // The last 4 characters go whatever they are: "lesson.mp3" gives "lesson", and a name of 4 or
    // fewer leaves the title all zeros.
    putField(t + 3, FieldWidth, name.left(qMax(0, int(name.size()) - 4)).toLatin1());
    putField(t + 33, FieldWidth, Artist);
    putField(t + 63, FieldWidth, Album);
    putField(t + 93, 4, Year);
    putField(t + 97, FieldWidth, Comment);
    t[127] = NoGenre;
    return tag;
}
