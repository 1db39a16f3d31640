/*
 * Gathers the pictures, sound and icons into one Artwork, then encodes and writes them under a
 * resources folder. Writing stops at the first failure and returns its message; files already
 * written stay replaced.
 */
#include "artwork.h"
#include "png.h"

#include <QDir>
#include <QSaveFile>

namespace brn::art {

Artwork DrawArtwork() {
    Artwork artwork;
    // Position sets the file number: DrawRaceFrame() is third, so it becomes bitmaps[2] and
    // BITMAP2.png.
    artwork.bitmaps = {DrawTitle(),       DrawTileSheet(),
                       DrawRaceFrame(),   DrawRaceMenuBackground(),
                       DrawRaceClock(),   DrawRaceCardBackground(),
                       DrawCardButtons(), DrawMenuButtons(),
                       DrawCoursePlan(),  DrawMarker()};
    artwork.startSound = SynthesizeStartSound();
    artwork.icons = DrawIcons();
    return artwork;
}

namespace {

QString WriteFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile replaces the target only in commit(), so a failed open or short write leaves the
    // old file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

}  // namespace

QString WriteArtwork(const Artwork& artwork, const QString& resourcesDir) {
    QDir root(resourcesDir);
    // mkpath also succeeds on existing folders, so repeated runs pass.
    if (!root.mkpath(QStringLiteral("bitmaps")) || !root.mkpath(QStringLiteral("sound")) ||
        !root.mkpath(QStringLiteral("icons")))
        return QStringLiteral("cannot create the folders under %1").arg(resourcesDir);
    for (int i = 0; i < kBitmapCount; ++i) {
        QString failure =
            WriteFile(root.filePath(QStringLiteral("bitmaps/BITMAP%1.png").arg(i)), EncodePng(artwork.bitmaps[i]));
        if (!failure.isEmpty()) return failure;
    }
    // Icons are named by pixel size, not index: i = 3 gives icon-48.png.
    for (int i = 0; i < kIconCount; ++i) {
        QString failure = WriteFile(root.filePath(QStringLiteral("icons/icon-%1.png").arg(kIconSizes[i])),
                                    EncodePng(artwork.icons[i]));
        if (!failure.isEmpty()) return failure;
    }
    return WriteFile(root.filePath(QStringLiteral("sound/BRGATE2.WAV")), artwork.startSound);
}

}  // namespace brn::art
