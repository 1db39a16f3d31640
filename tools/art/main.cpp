// brn-art: redraws the game's artwork.
//   brn-art <resources folder> [contact sheet .png]
// writes bitmaps/BITMAP0.png .. BITMAP9.png and sound/BRGATE2.WAV under the resources
// folder and, when asked, a contact sheet of everything for review.

#include "artwork.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: brn-art <resources folder> [contact sheet .png]\n");
        return 2;
    }
    // The generator draws into images only; it needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        brn::art::Artwork artwork = brn::art::DrawArtwork();
        QString failure = brn::art::WriteArtwork(artwork, QString::fromLocal8Bit(argv[1]));
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "brn-art: %s\n", qPrintable(failure));
            return 1;
        }
        if (argc == 3 && !brn::art::ContactSheet(artwork).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "brn-art: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brn-art: %s\n", error.what());
        return 1;
    }
    return 0;
}
