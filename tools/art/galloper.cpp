// The side view is drawn from simple shapes (barrel, croup, chest, neck, head, legs as
// thick strokes through hip or shoulder, knee and hoof) rendered without smoothing into
// masks, then coloured flat: the far legs in the coat's shade, the near ones in its base
// colour, a lit back, a dark mane and tail, and one ink outline round horse and rider.

#include "galloper.h"

#include "pixels.h"

#include <QPainter>
#include <QPolygon>

#include <array>
#include <functional>

namespace brn::art {
namespace {

struct Leg {
    QPoint top;
    QPoint joint;
    QPoint hoof;
};

struct Pose {
    Leg nearFore;
    Leg farFore;
    Leg nearHind;
    Leg farHind;
};

// Stretched: forelegs reaching, hind legs pushed out behind. Gathered: all four under
// the body. Landing: the leading foreleg planted, the hind legs swinging forward.
constexpr std::array<Pose, kGallopPoses> kPoses{{
    {{{37, 28}, {43, 33}, {50, 33}},
     {{35, 28}, {40, 35}, {44, 39}},
     {{15, 28}, {8, 33}, {2, 37}},
     {{17, 28}, {11, 34}, {6, 39}}},
    {{{37, 29}, {35, 35}, {30, 36}},
     {{35, 29}, {38, 35}, {35, 39}},
     {{15, 29}, {22, 34}, {26, 38}},
     {{17, 29}, {19, 35}, {23, 39}}},
    {{{37, 29}, {40, 34}, {40, 39}},
     {{35, 29}, {33, 34}, {28, 35}},
     {{15, 29}, {12, 34}, {16, 39}},
     {{17, 29}, {14, 35}, {10, 38}}},
}};

// Renders `draw` into a one-bit mask the size of the runner.
Mask Shape(const std::function<void(QPainter&)>& draw) {
    QImage canvas(kGalloperWidth, kGalloperHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        draw(painter);
    }
    Mask mask(kGalloperWidth, kGalloperHeight);
    for (int y = 0; y < kGalloperHeight; ++y)
        for (int x = 0; x < kGalloperWidth; ++x)
            if (qGray(canvas.pixel(x, y)) < 128) mask.Set(x, y);
    return mask;
}

Mask LegShape(const Leg& leg) {
    return Shape([&](QPainter& p) {
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(leg.top, leg.joint);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(leg.joint, leg.hoof);
    });
}

Mask Union(const Mask& a, const Mask& b) {
    Mask joined = a;
    for (size_t i = 0; i < joined.bits.size(); ++i) joined.bits[i] |= b.bits[i];
    return joined;
}

Mask BodyShape() {
    return Shape([](QPainter& p) {
        p.drawEllipse(QRect(13, 19, 27, 12));                                                  // barrel
        p.drawEllipse(QRect(8, 17, 16, 14));                                                   // croup and quarters
        p.drawEllipse(QRect(31, 17, 12, 13));                                                  // chest and shoulder
        p.drawPolygon(QPolygon({{35, 21}, {40, 12}, {44, 8}, {48, 10}, {44, 18}, {41, 25}}));  // neck
        p.drawPolygon(QPolygon({{43, 7}, {46, 5}, {51, 10}, {53, 14}, {51, 16}, {47, 14}, {44, 11}}));  // head
        p.drawRect(QRect(45, 3, 1, 3));                                                                 // ear
    });
}

Mask TailShape(int pose) {
    return Shape([&](QPainter& p) {
        int lift = pose == 1 ? 2 : 0;
        p.drawPolygon(QPolygon({{11, 20}, {5, 19 - lift}, {0, 23 - lift}, {2, 25 - lift}, {6, 23}, {11, 23}}));
    });
}

struct Rider {
    Mask silks;
    Mask cap;
    Mask face;
    Mask breeches;
    Mask boot;
    Mask cloth;
};

Rider RiderShapes() {
    Rider rider;
    rider.cloth = Shape([](QPainter& p) { p.drawRect(QRect(21, 18, 9, 6)); });
    rider.silks = Shape([](QPainter& p) {
        p.drawPolygon(QPolygon({{25, 15}, {28, 10}, {35, 8}, {37, 11}, {32, 15}}));  // crouched back
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPoint(35, 11), QPoint(41, 15));  // arm to the reins
    });
    rider.cap = Shape([](QPainter& p) {
        p.drawRect(QRect(36, 3, 5, 4));
        p.drawRect(QRect(40, 5, 2, 1));
    });
    rider.face = Shape([](QPainter& p) { p.drawRect(QRect(38, 7, 3, 2)); });
    rider.breeches = Shape([](QPainter& p) {
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPoint(27, 15), QPoint(32, 17));
    });
    rider.boot = Shape([](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPoint(32, 18), QPoint(30, 22));
    });
    return rider;
}

// Shade under the barrel and down the far side of the neck; light along the back.
void ShadeBody(QImage& image, int x, int y, const Mask& body, const Coat& coat) {
    for (int my = 0; my < kGalloperHeight; ++my)
        for (int mx = 0; mx < kGalloperWidth; ++mx) {
            if (!body.At(mx, my)) continue;
            if (!body.At(mx, my + 2) || my >= 28)
                Put(image, x + mx, y + my, coat.shade);
            else if (!body.At(mx, my - 1) || !body.At(mx, my - 2))
                Put(image, x + mx, y + my, coat.light);
        }
}

// Mane along the crest of the neck: the top pixel of each column over the withers.
void DrawMane(QImage& image, int x, int y, const Mask& body, const Coat& coat) {
    for (int mx = 38; mx <= 46; ++mx)
        for (int my = 0; my < kGalloperHeight; ++my)
            if (body.At(mx, my)) {
                Put(image, x + mx, y + my, coat.mane);
                break;
            }
}

void DrawRider(QImage& image, int x, int y, const Rider& rider, const Silks& silks) {
    Stamp(image, x, y, rider.cloth, kWhite);
    Stamp(image, x, y, rider.silks, silks.jacket);
    Stamp(image, x, y, rider.breeches, kWhite);
    Stamp(image, x, y, rider.boot, kInk);
    Stamp(image, x, y, rider.face, 0xFFE8B890);
    Stamp(image, x, y, rider.cap, silks.cap);
    for (int mx = 0; mx < kGalloperWidth; ++mx)  // the shaded underside of the jacket
        for (int my = 0; my < kGalloperHeight; ++my)
            if (rider.silks.At(mx, my) && !rider.silks.At(mx, my + 1)) Put(image, x + mx, y + my, silks.shade);
}

}  // namespace

void DrawGalloper(QImage& image, int x, int y, int pose, const Coat& coat, const Silks& silks) {
    const Pose& legs = kPoses[pose];
    const Mask body = BodyShape();
    const Mask tail = TailShape(pose);
    const Mask farLegs = Union(LegShape(legs.farFore), LegShape(legs.farHind));
    const Mask nearLegs = Union(LegShape(legs.nearFore), LegShape(legs.nearHind));
    const Rider rider = RiderShapes();

    Mask whole = Union(Union(body, tail), Union(farLegs, nearLegs));
    for (const Mask* part : {&rider.silks, &rider.cap, &rider.face, &rider.breeches, &rider.boot})
        whole = Union(whole, *part);
    Stamp(image, x, y, Ring(whole, false), kInk);

    Stamp(image, x, y, farLegs, coat.shade);
    Stamp(image, x, y, body, coat.base);
    Stamp(image, x, y, nearLegs, coat.base);
    ShadeBody(image, x, y, body, coat);
    // The mane, the tail, dark hooves.
    DrawMane(image, x, y, body, coat);
    Stamp(image, x, y, tail, coat.mane);
    for (const Leg* leg : {&legs.nearFore, &legs.farFore, &legs.nearHind, &legs.farHind})
        Put(image, x + leg->hoof.x(), y + leg->hoof.y(), kInk);
    Put(image, x + 50, y + 11, kInk);  // eye

    DrawRider(image, x, y, rider, silks);
}

}  // namespace brn::art
