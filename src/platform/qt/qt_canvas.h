#pragma once
// The game's picture on the Qt side. The screens draw into the game's own picture (a
// PixelCanvas, text included); the window only shows it, every pixel an N x N block.
// The face is still Qt's for the menu bar and the dialogs.

#include <QFont>
#include <QImage>
#include <QString>

#include "screens/pixel_canvas.h"
#include "world/language.h"

namespace brn {

// The embedded face (`:/fonts/unifont_jp.otf`), or the installed one when the program
// was built without it; 16 pixels unless told, no antialiasing. The menus and dialogs
// use it; the game's picture does not.
QFont GameFont(int pixelSize = 16);

// The game's pictures BITMAP0.png to BITMAP9.png of a folder, decoded into plain pixels;
// one that cannot be read stays empty and draws nothing.
GameBitmaps LoadGameBitmaps(const QString& folder);
// The set of pictures built into the program that `language` draws with (both sets are
// built in: `:/bitmaps` and `:/bitmaps/en`), each decoded once for the run.
const GameBitmaps& EmbeddedBitmaps(Language language);
// Where the set of `language` lies among the program's resources.
QString EmbeddedBitmapFolder(Language language);

// Copies `area` of the picture into `shown`, an image of the picture's size times `zoom`
// in QImage::Format_RGB32, every pixel a zoom x zoom block.
void ShowPicture(const PixelImage& picture, const PixelArea& area, int zoom, QImage& shown);
// The whole picture as an image at zoom 1.
QImage ImageOf(const PixelImage& picture);

}  // namespace brn
