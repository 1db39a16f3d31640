// brn-art: redraws the game's artwork.
//   brn-art <resources folder> [contact sheet .png]
// writes bitmaps/BITMAP0.png .. BITMAP9.png, bitmaps/en/BITMAP0.png .. BITMAP9.png,
// bitmaps/zh-Hans/..., sound/BRGATE2.WAV and the icons under the resources folder and,
// when asked, a contact sheet of the Japanese set for review, with the English and the
// Chinese sets' beside it (the same name with "_en" or "_zh-Hans" before ".png").

#include "artwork.h"

#include <QGuiApplication>

#include <utility>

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
        if (argc == 3) {
            const QString japanese = QString::fromLocal8Bit(argv[2]);
            auto besideIt = [&japanese](const char* suffix) {
                QString file = japanese;
                file.insert(file.endsWith(QStringLiteral(".png")) ? file.size() - 4 : file.size(),
                            QString::fromLatin1(suffix));
                return file;
            };
            for (auto [language, file] : {std::pair{brn::Language::Japanese, japanese},
                                          {brn::Language::English, besideIt("_en")},
                                          {brn::Language::ChineseSimplified, besideIt("_zh-Hans")}})
                if (!brn::art::ContactSheet(artwork, language).save(file, "PNG")) {
                    std::fprintf(stderr, "brn-art: cannot write %s\n", qPrintable(file));
                    return 1;
                }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brn-art: %s\n", error.what());
        return 1;
    }
    return 0;
}
