#pragma once
// The committed pictures are written by our own PNG encoder so that drawing the same
// artwork always gives the same bytes: no time stamps, no resolution or gamma chunks, a
// palette in the order the colours first appear, and the one zlib compression level.

#include <QByteArray>
#include <QImage>

namespace brn::art {

// An 8-bit indexed PNG when the picture has at most 256 colours, otherwise 8-bit RGB. A
// picture with transparent pixels keeps its alpha (a tRNS chunk, or RGBA).
QByteArray EncodePng(const QImage& image);

}  // namespace brn::art
