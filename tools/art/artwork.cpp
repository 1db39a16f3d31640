/*
 * Draws the artwork in memory, then writes it to a resources folder. DrawArtwork gathers a bitmap
 * set per language, the start sound and the icons; WriteArtwork encodes the pictures as PNG and
 * stops at the first failure, leaving the files already written in place.
 */
#include "artwork.h"
#include "lettering.h"
#include "png.h"
#include "screens/bitmap_sets.h"
#include "words.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace brn::art {

BitmapSet DrawBitmapSet(Language language) {
    const Words& words = WordsOf(language);
    // Unused by name, but it must live until the pictures are drawn: text drawing takes its face
    // from the object in scope.
    const LetteringFace face(words.face);
    // Position is the bitmap number, so DrawRaceClock, fifth here, becomes BITMAP4.
    return {DrawTitle(words),       DrawTileSheet(),
            DrawRaceFrame(words),   DrawRaceMenuBackground(words),
            DrawRaceClock(),        DrawRaceCardBackground(words),
            DrawCardButtons(words), DrawMenuButtons(words),
            DrawCoursePlan(),       DrawMarker()};
}

QString BitmapFile(Language language, int bitmap) {
    const std::string_view subfolder = BitmapSetSubfolder(language);
    // Japanese has no subfolder, so its bitmap 3 is bitmaps/BITMAP3.png, while English gets
    // bitmaps/en/BITMAP3.png.
    const QString folder = subfolder.empty() ? QStringLiteral("bitmaps/")
                                             : QStringLiteral("bitmaps/%1/").arg(QLatin1StringView(subfolder));
    return folder + QStringLiteral("BITMAP%1.png").arg(bitmap);
}

Artwork DrawArtwork() {
    Artwork artwork;
    // Slot n must match kLanguages[n], because ArtIndex looks sets up by that order.
    for (std::size_t n = 0; n < kLanguages.size(); ++n) artwork.sets[n] = DrawBitmapSet(kLanguages[n]);
    artwork.startSound = SynthesizeStartSound();
    artwork.icons = DrawIcons();
    return artwork;
}

namespace {

QString WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed or short write keeps the previous
    // file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

}  // namespace

QString WriteArtwork(const Artwork& artwork, const QString& resourcesDir) {
    QDir root(resourcesDir);
    if (!root.mkpath(QStringLiteral("sound")) || !root.mkpath(QStringLiteral("icons")))
        return QStringLiteral("cannot create the folders under %1").arg(resourcesDir);
    for (Language language : kLanguages) {
        // Bitmap 0 serves only to find the folder, which the whole set shares.
        if (!root.mkpath(QFileInfo(BitmapFile(language, 0)).path()))
            return QStringLiteral("cannot create the folders under %1").arg(resourcesDir);
        for (int i = 0; i < kBitmapCount; ++i) {
            QString failure =
                WriteFile(root.filePath(BitmapFile(language, i)), EncodePng(artwork.bitmaps(language)[i]));
            if (!failure.isEmpty()) return failure;
        }
    }
    for (int i = 0; i < kIconCount; ++i) {
        QString failure = WriteFile(root.filePath(QStringLiteral("icons/icon-%1.png").arg(kIconSizes[i])),
                                    EncodePng(artwork.icons[i]));
        if (!failure.isEmpty()) return failure;
    }
    return WriteFile(root.filePath(QStringLiteral("sound/BRGATE2.WAV")), artwork.startSound);
}

}  // namespace brn::art
