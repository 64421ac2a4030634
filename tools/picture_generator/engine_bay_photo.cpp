// The engine bay of a red Z32 with the bonnet open, photographed from above the front left:
// the radiator runs across the lower left, the windscreen cowl across the top right, the
// engine lies between, and the data plate on the red panel at the left edge is circled.
//
// Everything is drawn in the car's own coordinates (u across the car, negative on the left;
// v along it, negative towards the windscreen) and mapped onto the frame with a perspective
// transform. Raised parts are drawn in layers that cast soft shadows on what lies below.
#include "canvas.hpp"
#include "pictures.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Where the plate's centre lies in the frame: at the left edge, a little below the middle.
constexpr QPointF kPlateCentre(40.0, 290.0);

const QColor kPaint(158, 18, 24);  // Aztec red
const QColor kBlack(22, 22, 24);   // plastics and rubber
const QColor kCast(150, 152, 150); // cast aluminium

struct View {
    QTransform toScreen;

    QPointF screen(double u, double v) const { return toScreen.map(QPointF(u, v)); }
    QPointF car(QPointF screenPoint) const { return toScreen.inverted().map(screenPoint); }
};

View makeView() {
    constexpr double theta = 36.0 * std::numbers::pi / 180.0;
    constexpr double scale = 0.60;
    const QPointF centre(325, 246);
    auto affine = [&](double u, double v) {
        return centre + scale * QPointF(u * std::cos(theta) - v * std::sin(theta),
                                        u * std::sin(theta) + v * std::cos(theta));
    };
    const QRectF car(-600, -500, 1200, 1000);
    QPointF rearLeft = affine(car.left(), car.top());
    QPointF rearRight = affine(car.right(), car.top());
    const QPointF frontRight = affine(car.right(), car.bottom());
    const QPointF frontLeft = affine(car.left(), car.bottom());
    // Things further from the camera look smaller.
    const QPointF rearMid = (rearLeft + rearRight) / 2.0;
    rearLeft = rearMid + (rearLeft - rearMid) * 0.84;
    rearRight = rearMid + (rearRight - rearMid) * 0.84;
    View view;
    QTransform::quadToQuad(
        QPolygonF({car.topLeft(), car.topRight(), car.bottomRight(), car.bottomLeft()}),
        QPolygonF({rearLeft, rearRight, frontRight, frontLeft}), view.toScreen);
    return view;
}

QPainterPath rounded(double u0, double v0, double u1, double v1, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(u0, v0), QPointF(u1, v1)), r, r);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Fills a shape lit from the car's left (negative u): lighter on that side.
void fillLit(QPainter& p, const QPainterPath& path, QColor base, double contrast = 1.0) {
    const QRectF box = path.boundingRect();
    QLinearGradient g(box.left(), box.top(), box.right(), box.bottom());
    g.setColorAt(0.0, base.lighter(static_cast<int>(100 + 45 * contrast)));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, base.darker(static_cast<int>(100 + 70 * contrast)));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void edgeLine(QPainter& p, const QPainterPath& path, QColor color, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void bolt(QPainter& p, double u, double v, double r) {
    QRadialGradient g(QPointF(u - r * 0.4, v - r * 0.4), r * 1.4);
    g.setColorAt(0.0, QColor(230, 230, 225));
    g.setColorAt(0.5, QColor(130, 130, 128));
    g.setColorAt(1.0, QColor(45, 45, 45));
    p.setPen(QPen(QColor(15, 15, 15, 180), r * 0.25));
    p.setBrush(g);
    p.drawEllipse(QPointF(u, v), r, r);
}

QPainterPath curve(std::initializer_list<QPointF> points) {
    const QList<QPointF> pts(points);
    QPainterPath path(pts.front());
    for (qsizetype i = 1; i + 2 < pts.size() + 1; i += 3) {
        if (i + 2 < pts.size()) {
            path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
        }
    }
    return path;
}

// ---- Body, bay floor, cowl and windscreen --------------------------------------------

void paintBody(QPainter& p, const ValueNoise& noise) {
    // The dark floor of the bay, where the ground shows through the suspension.
    p.fillRect(QRectF(-1000, -1000, 2000, 2000), QColor(30, 30, 32));
    // Frame rails and the suspension crossmember, dimly lit.
    fillLit(p, rounded(-380, -300, -300, 300, 10), QColor(48, 44, 44));
    fillLit(p, rounded(300, -300, 380, 300, 10), QColor(48, 44, 44));
    fillLit(p, rounded(-380, 120, 380, 175, 12), QColor(44, 42, 42));
    for (int i = 0; i < 90; ++i) {
        const double u = -420 + 840 * noise.at(i * 1.7, 3.3);
        const double v = -320 + 600 * noise.at(i * 1.3, 9.1);
        const int grey = 34 + static_cast<int>(40 * noise.at(i * 2.1, 5.5));
        p.setPen(QPen(QColor(grey, grey, grey), 3 + 10 * noise.at(i * 0.7, 1.1), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(u, v),
                   QPointF(u + 60 * (noise.at(i, 7.0) - 0.5), v + 60 * (noise.at(i, 8.0) - 0.5)));
    }

    // Inner walls of the wheel aprons: the left one in shade, the right one lit.
    QLinearGradient leftWall(-470, 0, -400, 0);
    leftWall.setColorAt(0.0, QColor(120, 14, 18));
    leftWall.setColorAt(1.0, QColor(50, 6, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(leftWall);
    p.drawPath(polygon({{-480, -520}, {-405, -520}, {-400, 330}, {-480, 330}}));
    QLinearGradient rightWall(400, 0, 470, 0);
    rightWall.setColorAt(0.0, QColor(95, 12, 16));
    rightWall.setColorAt(1.0, QColor(170, 24, 30));
    p.setBrush(rightWall);
    p.drawPath(polygon({{400, -520}, {480, -520}, {480, 330}, {405, 330}}));

    // Fender tops, glossy, with the sky reflected in a broad streak.
    for (const double side : {-1.0, 1.0}) {
        const double inner = side * 470;
        const double outer = side * 1000;
        const QPainterPath fender =
            polygon({{inner, -520}, {outer, -520}, {outer, 520}, {inner, 520}});
        QLinearGradient g(inner, 0, outer, 0);
        g.setColorAt(0.0, kPaint.darker(160));
        g.setColorAt(0.06, kPaint.lighter(120));
        g.setColorAt(0.25, kPaint);
        g.setColorAt(0.5, kPaint.lighter(side < 0 ? 150 : 125));
        g.setColorAt(0.62, kPaint);
        g.setColorAt(1.0, kPaint.darker(130));
        p.setBrush(g);
        p.drawPath(fender);
        // Rain gutter line where the bonnet sits.
        p.setPen(QPen(QColor(40, 4, 6), 5));
        p.drawLine(QPointF(inner + side * 22, -520), QPointF(inner + side * 22, 520));
        p.setPen(QPen(QColor(255, 190, 190, 70), 3));
        p.drawLine(QPointF(inner + side * 28, -520), QPointF(inner + side * 28, 520));
        p.setPen(Qt::NoPen);
    }

    // The upper front panel with the radiator support, body colour, in front of the radiator.
    QLinearGradient front(0, 285, 0, 520);
    front.setColorAt(0.0, kPaint.darker(170));
    front.setColorAt(0.12, kPaint.lighter(115));
    front.setColorAt(0.5, kPaint);
    front.setColorAt(1.0, kPaint.darker(120));
    p.setBrush(front);
    p.drawPath(polygon({{-1000, 285}, {1000, 285}, {1000, 560}, {-1000, 560}}));
    // A pressed rib across the panel and the bonnet latch in the middle.
    p.setPen(QPen(kPaint.darker(190), 6));
    p.drawLine(QPointF(-650, 372), QPointF(650, 372));
    p.setPen(QPen(kPaint.lighter(150), 2.5));
    p.drawLine(QPointF(-650, 377), QPointF(650, 377));
    fillLit(p, rounded(-40, 300, 40, 350, 8), QColor(120, 122, 124));
    fillLit(p, rounded(-14, 290, 14, 315, 5), QColor(70, 70, 72));
    // Rubber bump stops for the bonnet, and the grille opening at the very front.
    for (const double u : {-300.0, 300.0}) {
        QRadialGradient stop(QPointF(u - 5, 325), 18);
        stop.setColorAt(0.0, QColor(70, 70, 70));
        stop.setColorAt(1.0, QColor(12, 12, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(stop);
        p.drawEllipse(QPointF(u, 330), 16, 12);
    }
    p.setBrush(QColor(14, 14, 15));
    p.drawPath(rounded(-520, 470, 520, 540, 30));
    p.setPen(QPen(QColor(40, 40, 42), 3));
    for (double u = -500; u < 520; u += 26) {
        p.drawLine(QPointF(u, 478), QPointF(u, 532));
    }
    p.setPen(Qt::NoPen);

    // Firewall: a dark vertical wall below the cowl.
    QLinearGradient wall(0, -350, 0, -300);
    wall.setColorAt(0.0, QColor(30, 8, 9));
    wall.setColorAt(1.0, QColor(62, 12, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawPath(polygon({{-1000, -360}, {1000, -360}, {1000, -300}, {-1000, -300}}));

    // Cowl: black plastic with rows of air slots.
    QLinearGradient cowl(0, -420, 0, -355);
    cowl.setColorAt(0.0, QColor(42, 42, 44));
    cowl.setColorAt(0.6, QColor(28, 28, 30));
    cowl.setColorAt(1.0, QColor(12, 12, 13));
    p.setBrush(cowl);
    p.drawPath(polygon({{-1000, -425}, {1000, -425}, {1000, -355}, {-1000, -355}}));
    p.setPen(QPen(QColor(5, 5, 6), 4, Qt::SolidLine, Qt::RoundCap));
    for (double u = -640; u < 640; u += 18) {
        p.drawLine(QPointF(u, -410), QPointF(u, -392));
        p.drawLine(QPointF(u + 9, -384), QPointF(u + 9, -366));
    }
    p.setPen(QPen(QColor(90, 90, 95, 120), 2));
    p.drawLine(QPointF(-1000, -423), QPointF(1000, -423));

    // Windscreen: dark glass reflecting the sky, with the wiper arms resting on the cowl.
    QLinearGradient glass(0, -700, 0, -425);
    glass.setColorAt(0.0, QColor(150, 170, 190));
    glass.setColorAt(0.5, QColor(70, 84, 98));
    glass.setColorAt(1.0, QColor(30, 34, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPath(polygon({{-1000, -760}, {1000, -760}, {1000, -425}, {-1000, -425}}));
    p.setPen(QPen(QColor(10, 10, 10), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-60, -428), QPointF(260, -445));
    p.drawLine(QPointF(300, -428), QPointF(620, -450));
    p.setPen(QPen(QColor(8, 8, 8), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-160, -432), QPointF(200, -452));
    p.drawLine(QPointF(200, -432), QPointF(560, -455));
}

// ---- Parts low in the bay ------------------------------------------------------------

void paintRadiator(QPainter& p) {
    // Core face: aluminium tubes and fins seen from above the front.
    const QPainterPath core = rounded(-400, 238, 400, 285, 4);
    fillLit(p, core, QColor(64, 66, 66), 0.6);
    p.save();
    p.setClipPath(core);
    for (double v = 240; v < 286; v += 3.2) {
        p.setPen(QPen(QColor(105, 108, 108, 150), 1.1));
        p.drawLine(QPointF(-400, v), QPointF(400, v));
    }
    for (double u = -398; u < 400; u += 11) {
        p.setPen(QPen(QColor(25, 25, 25, 200), 2.5));
        p.drawLine(QPointF(u, 238), QPointF(u, 285));
    }
    p.restore();
    // Upper tank, black plastic with moulded ribs, and the filler neck.
    const QPainterPath tank = rounded(-410, 212, 410, 242, 10);
    fillLit(p, tank, QColor(34, 34, 36));
    p.setPen(QPen(QColor(70, 70, 74), 2));
    for (double u = -380; u < 400; u += 40) {
        p.drawLine(QPointF(u, 216), QPointF(u, 238));
    }
    edgeLine(p, tank, QColor(80, 80, 84, 160), 1.5);
    // Radiator support brackets at both ends (black), bolted to the front panel.
    for (const double u : {-420.0, 420.0}) {
        fillLit(p, rounded(u - 28, 200, u + 28, 300, 6), QColor(30, 30, 32));
        bolt(p, u, 286, 8);
    }
    // Radiator cap on the right end of the tank.
    QRadialGradient cap(QPointF(282, 220), 26);
    cap.setColorAt(0.0, QColor(235, 235, 230));
    cap.setColorAt(0.6, QColor(150, 150, 148));
    cap.setColorAt(1.0, QColor(60, 60, 60));
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(cap);
    p.drawEllipse(QPointF(290, 226), 24, 18);
}

void paintShroud(QPainter& p) {
    const QPainterPath shroud = rounded(-390, 150, 390, 214, 14);
    fillLit(p, shroud, QColor(40, 40, 42));
    p.setPen(QPen(QColor(58, 58, 62), 2.5));
    for (double u = -360; u < 380; u += 60) {
        p.drawLine(QPointF(u, 156), QPointF(u + 6, 208));
    }
    // The fan motors show through the openings.
    for (const double u : {-190.0, 170.0}) {
        QRadialGradient hub(QPointF(u - 8, 178), 34);
        hub.setColorAt(0.0, QColor(90, 90, 92));
        hub.setColorAt(1.0, QColor(12, 12, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(hub);
        p.drawEllipse(QPointF(u, 182), 36, 24);
    }
}

void paintAirBox(QPainter& p) {
    const QPainterPath box = rounded(-385, -40, -250, 150, 18);
    fillLit(p, box, QColor(36, 36, 38));
    const QPainterPath lid = rounded(-378, -30, -258, 140, 14);
    fillLit(p, lid, QColor(44, 44, 46), 0.7);
    for (const double v : {-20.0, 130.0}) {
        for (const double u : {-370.0, -266.0}) {
            p.setPen(QPen(QColor(150, 150, 150), 3));
            p.setBrush(QColor(90, 90, 90));
            p.drawRect(QRectF(u - 6, v - 4, 12, 8)); // clips
        }
    }
    // Air flow meter, silver, on the outlet.
    fillLit(p, rounded(-262, 30, -210, 70, 8), QColor(165, 165, 160));
}

void paintBattery(QPainter& p) {
    const QPainterPath body = rounded(255, 15, 395, 195, 8);
    fillLit(p, body, QColor(30, 30, 33));
    const QPainterPath top = rounded(262, 22, 388, 188, 6);
    fillLit(p, top, QColor(52, 52, 56), 0.5);
    // Cell caps and the two terminals with their covers.
    for (double v = 45; v < 180; v += 24) {
        p.setPen(QPen(QColor(20, 20, 20), 1.5));
        p.setBrush(QColor(70, 70, 74));
        p.drawEllipse(QPointF(325, v), 9, 7);
    }
    p.setPen(QPen(QColor(40, 0, 0), 1.5));
    p.setBrush(QColor(175, 20, 20));
    p.drawRoundedRect(QRectF(270, 30, 30, 26), 5, 5);
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(QRectF(270, 152, 30, 26), 5, 5);
    // Hold-down bar.
    p.setPen(QPen(QColor(80, 80, 80), 7));
    p.drawLine(QPointF(250, 105), QPointF(400, 105));
}

void paintStrutTowers(QPainter& p) {
    for (const double side : {-1.0, 1.0}) {
        const QPointF c(side * 410, -215);
        QRadialGradient dome(c + QPointF(-25, -20), 95);
        dome.setColorAt(0.0, kPaint.lighter(150));
        dome.setColorAt(0.5, kPaint);
        dome.setColorAt(1.0, kPaint.darker(220));
        p.setPen(Qt::NoPen);
        p.setBrush(dome);
        p.drawEllipse(c, 78, 70);
        QRadialGradient cap(c + QPointF(-8, -6), 36);
        cap.setColorAt(0.0, QColor(80, 80, 82));
        cap.setColorAt(1.0, QColor(10, 10, 10));
        p.setBrush(cap);
        p.drawEllipse(c, 30, 27);
        for (int k = 0; k < 3; ++k) {
            const double a = (90.0 + 120.0 * k) * std::numbers::pi / 180.0;
            bolt(p, c.x() + 50 * std::cos(a), c.y() + 46 * std::sin(a), 8);
        }
    }
}

void paintBrakes(QPainter& p) {
    // Booster against the firewall, master cylinder and fluid reservoir in front of it.
    QRadialGradient booster(QPointF(-300, -300), 110, QPointF(-330, -330));
    booster.setColorAt(0.0, QColor(75, 75, 78));
    booster.setColorAt(0.8, QColor(26, 26, 28));
    booster.setColorAt(1.0, QColor(10, 10, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(booster);
    p.drawEllipse(QPointF(-300, -310), 100, 52);
    fillLit(p, rounded(-330, -280, -272, -170, 10), QColor(140, 142, 140));
    const QPainterPath reservoir = rounded(-345, -262, -258, -205, 9);
    QLinearGradient g(-345, 0, -258, 0);
    g.setColorAt(0.0, QColor(222, 220, 205));
    g.setColorAt(1.0, QColor(150, 146, 130));
    p.setBrush(g);
    p.drawPath(reservoir);
    p.setPen(QPen(QColor(90, 80, 55, 140), 2));
    p.drawLine(QPointF(-340, -236), QPointF(-262, -236)); // fluid level
    p.setPen(QPen(QColor(15, 15, 15), 1.5));
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(QPointF(-300, -234), 16, 13);
}

void paintCoolantBottle(QPainter& p) {
    const QPainterPath bottle = rounded(300, -140, 392, -20, 14);
    QLinearGradient g(300, 0, 392, 0);
    g.setColorAt(0.0, QColor(225, 225, 215));
    g.setColorAt(1.0, QColor(150, 150, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(bottle);
    p.setBrush(QColor(60, 150, 70, 110));
    p.drawPath(rounded(302, -70, 390, -22, 12));
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(QPointF(346, -118), 14, 12);
}

void paintEngineLow(QPainter& p, const ValueNoise& noise) {
    // Cylinder block and heads deep in the bay.
    fillLit(p, rounded(-250, -270, 250, 140, 30), QColor(52, 52, 52));
    // Valve covers: black wrinkle finish with polished ribs.
    for (const double side : {-1.0, 1.0}) {
        const double u0 = side < 0 ? -238 : 118;
        const double u1 = side < 0 ? -118 : 238;
        const QPainterPath cover = rounded(u0, -262, u1, 118, 26);
        fillLit(p, cover, QColor(34, 34, 36));
        p.save();
        p.setClipPath(cover);
        for (double v = -240; v < 110; v += 4) {
            for (double u = u0; u < u1; u += 4) {
                const int a = static_cast<int>(60 * noise.at(u * 0.4, v * 0.4));
                p.fillRect(QRectF(u, v, 4, 4), QColor(0, 0, 0, a));
            }
        }
        for (double v = -220; v < 100; v += 36) {
            p.setPen(QPen(QColor(140, 140, 138, 170), 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(u0 + 16, v), QPointF(u1 - 16, v));
            p.setPen(QPen(QColor(10, 10, 10, 160), 2));
            p.drawLine(QPointF(u0 + 16, v + 4), QPointF(u1 - 16, v + 4));
        }
        p.restore();
        edgeLine(p, cover, QColor(85, 85, 88), 2.5);
        for (double v = -240; v < 110; v += 58) {
            bolt(p, u0 + 10, v, 6);
            bolt(p, u1 - 10, v, 6);
        }
    }
}

// Front of the engine between the fan shroud and the heads: the timing belt cover, the
// pulleys with their drive belts, the alternator and the air-conditioning compressor.
void paintFrontOfEngine(QPainter& p) {
    const QPainterPath cover = polygon({{-205, 95},
                                        {-60, 95},
                                        {-30, 130},
                                        {30, 130},
                                        {60, 95},
                                        {205, 95},
                                        {215, 140},
                                        {-215, 140}});
    fillLit(p, cover, QColor(30, 30, 32));
    p.setPen(QPen(QColor(60, 60, 64), 2));
    for (double u = -190; u < 200; u += 28) {
        p.drawLine(QPointF(u, 104), QPointF(u, 134));
    }
    // Pulleys seen from above: narrow ellipses, with the belts running between them.
    const QPointF pulleys[] = {{0, 150}, {-235, 132}, {235, 140}, {-120, 158}, {120, 156}};
    const double radii[] = {42, 26, 36, 22, 24};
    QPainterPath belt(pulleys[1]);
    belt.lineTo(pulleys[3]);
    belt.lineTo(pulleys[0]);
    belt.lineTo(pulleys[4]);
    belt.lineTo(pulleys[2]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(12, 12, 12), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(belt);
    for (int i = 0; i < 5; ++i) {
        QLinearGradient g(pulleys[i].x() - radii[i], 0, pulleys[i].x() + radii[i], 0);
        g.setColorAt(0.0, QColor(170, 170, 168));
        g.setColorAt(0.5, QColor(95, 95, 95));
        g.setColorAt(1.0, QColor(40, 40, 40));
        p.setPen(QPen(QColor(15, 15, 15), 2));
        p.setBrush(g);
        p.drawEllipse(pulleys[i], radii[i], radii[i] * 0.35);
    }
    p.setPen(QPen(QColor(12, 12, 12), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(belt.translated(0, 4));
    // Alternator (left) and compressor (right): silver cylinders with cooling slots.
    for (const double side : {-1.0, 1.0}) {
        const double u = side * 245;
        const QPainterPath body = rounded(u - 45, 40, u + 45, 125, 30);
        fillLit(p, body, QColor(side < 0 ? 150 : 120, side < 0 ? 150 : 122, side < 0 ? 146 : 124));
        p.setPen(QPen(QColor(35, 35, 35, 200), 2.5));
        for (double v = 55; v < 115; v += 10) {
            p.drawLine(QPointF(u - 30, v), QPointF(u + 30, v));
        }
        edgeLine(p, body, QColor(40, 40, 40, 200), 2);
    }
}

// Odds and ends that make a real engine bay look busy: thin wires and small hoses with
// clips, a label on the fan shroud, fuel lines.
void paintClutter(QPainter& p, Rng& rng) {
    const QPointF light(-1.0, -0.4);
    for (int i = 0; i < 16; ++i) {
        const QPointF a(rng.uniform(-330, 330), rng.uniform(-300, 120));
        const QPointF b = a + QPointF(rng.uniform(-160, 160), rng.uniform(-120, 120));
        const QPointF c1 = a + QPointF(rng.uniform(-80, 80), rng.uniform(-80, 80));
        const QPointF c2 = b + QPointF(rng.uniform(-80, 80), rng.uniform(-80, 80));
        QPainterPath wire(a);
        wire.cubicTo(c1, c2, b);
        const int grey = static_cast<int>(rng.uniform(14, 40));
        drawTube(p, wire, rng.uniform(5, 10), QColor(grey, grey, grey + 2), light);
        if (i % 3 == 0) {
            const QPointF m = wire.pointAtPercent(0.5);
            fillLit(p, rounded(m.x() - 7, m.y() - 5, m.x() + 7, m.y() + 5, 2), QColor(70, 70, 72));
        }
    }
    // Fuel lines along the right side of the plenum: two metal pipes.
    for (const double du : {0.0, 12.0}) {
        drawTube(p, curve({{140 + du, -260}, {150 + du, -120}, {135 + du, 0}, {150 + du, 90}}), 7,
                 QColor(150, 150, 145), light);
    }
    // Caution label on the fan shroud, too small to read.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 212, 200));
    p.drawRect(QRectF(40, 168, 70, 32));
    p.setPen(QPen(QColor(60, 60, 60, 180), 2));
    for (double v = 176; v < 198; v += 6) {
        p.drawLine(QPointF(46, v), QPointF(104 - (v - 176), v));
    }
}

// ---- Parts high in the bay -----------------------------------------------------------

void paintEngineHigh(QPainter& p) {
    const QPointF light(-1.0, -0.4);
    // Intake runners from the plenum down to each cylinder head.
    for (const double v : {-200.0, -85.0, 30.0}) {
        for (const double side : {-1.0, 1.0}) {
            QPainterPath runner(QPointF(side * 95, v));
            runner.cubicTo(QPointF(side * 140, v - 10), QPointF(side * 160, v + 10),
                           QPointF(side * 185, v + 20));
            drawTube(p, runner, 44, kCast.darker(115), light);
        }
    }
    // Plenum: cast aluminium box with a raised ribbed top.
    const QPainterPath plenum = rounded(-120, -250, 120, 110, 40);
    fillLit(p, plenum, kCast, 1.2);
    const QPainterPath top = rounded(-84, -225, 84, 80, 26);
    fillLit(p, top, kCast.lighter(112), 0.9);
    edgeLine(p, top, QColor(70, 70, 70, 200), 2.5);
    for (const double u : {-40.0, 40.0}) {
        p.setPen(QPen(QColor(200, 200, 196, 120), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(u - 2, -180), QPointF(u - 2, 35));
        p.setPen(QPen(QColor(60, 60, 60, 120), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(u + 3, -180), QPointF(u + 3, 35));
    }
    for (const double v : {-235.0, -80.0, 95.0}) {
        bolt(p, -105, v, 7);
        bolt(p, 105, v, 7);
    }
    // The sky's soft reflection on the plenum top.
    QRadialGradient sheen(QPointF(-40, -120), 120);
    sheen.setColorAt(0.0, QColor(255, 255, 250, 70));
    sheen.setColorAt(1.0, QColor(255, 255, 250, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawPath(top);
    // Throttle body at the front of the plenum.
    fillLit(p, rounded(-55, 100, 55, 150, 18), kCast.darker(105));
    bolt(p, -40, 125, 5);
    bolt(p, 40, 125, 5);

    // Intake duct: a large corrugated rubber hose from the throttle body to the air box.
    QPainterPath duct(QPointF(0, 160));
    duct.cubicTo(QPointF(-60, 205), QPointF(-170, 150), QPointF(-225, 55));
    drawTube(p, duct, 78, QColor(36, 36, 38), light);
    p.setPen(QPen(QColor(10, 10, 10, 200), 3));
    for (double t = 0.15; t < 0.85; t += 0.07) {
        const QPointF a = duct.pointAtPercent(t);
        const double angle = duct.angleAtPercent(t) * std::numbers::pi / 180.0;
        const QPointF n(std::sin(angle), std::cos(angle));
        p.drawLine(a - n * 34, a + n * 34);
    }

    // Upper radiator hose from the thermostat housing to the radiator tank.
    drawTube(p, curve({{150, 120}, {210, 150}, {200, 200}, {250, 222}}), 34, QColor(30, 30, 32),
             light);
    fillLit(p, rounded(125, 100, 175, 140, 10), kCast.darker(110));
    // Heater and vacuum hoses.
    drawTube(p, curve({{120, -250}, {180, -290}, {260, -280}, {330, -330}}), 18, QColor(28, 28, 30),
             light);
    drawTube(p, curve({{125, -220}, {200, -250}, {230, -240}, {300, -320}}), 16, QColor(28, 28, 30),
             light);
    drawTube(p, curve({{-110, -150}, {-200, -160}, {-260, -120}, {-330, -130}}), 8,
             QColor(24, 24, 26), light);
    drawTube(p, curve({{60, 110}, {120, 170}, {200, 90}, {260, 60}}), 9, QColor(24, 24, 26), light);
    // Wiring harness along the left apron, with clips.
    const QPainterPath harness = curve({{-380, -330}, {-385, -180}, {-360, -60}, {-380, 200}});
    drawTube(p, harness, 16, QColor(20, 20, 22), light);
    for (double t = 0.1; t < 1.0; t += 0.2) {
        const QPointF a = harness.pointAtPercent(t);
        fillLit(p, rounded(a.x() - 10, a.y() - 7, a.x() + 10, a.y() + 7, 3), QColor(60, 60, 62));
    }
    // Battery cables.
    drawTube(p, curve({{285, 40}, {250, 0}, {230, -40}, {200, -60}}), 14, QColor(120, 18, 18),
             light);
    drawTube(p, curve({{285, 165}, {240, 200}, {220, 230}, {200, 240}}), 14, QColor(26, 26, 26),
             light);
}

// ---- The data plate ------------------------------------------------------------------

// The plate in car coordinates around `centre`: light aluminium with stamped lines, two
// rivets, a small shadow on the paint.
void paintPlate(QPainter& p, QPointF centre) {
    const QRectF plate(centre.x() - 46, centre.y() - 26, 92, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(plate.translated(5, 6), 4, 4);
    QLinearGradient g(plate.topLeft(), plate.bottomRight());
    g.setColorAt(0.0, QColor(236, 234, 226));
    g.setColorAt(0.5, QColor(205, 204, 198));
    g.setColorAt(1.0, QColor(165, 164, 160));
    p.setBrush(g);
    p.drawRoundedRect(plate, 4, 4);
    p.setPen(QPen(QColor(90, 90, 90, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate, 4, 4);
    // Stamped lines, too small to read at this distance.
    p.setPen(QPen(QColor(70, 70, 72, 170), 2.6));
    const double rows[] = {-17, -9, -1, 7, 15};
    const double lengths[] = {44, 26, 60, 54, 38};
    for (int i = 0; i < 5; ++i) {
        const double half = lengths[i] / 2;
        p.drawLine(QPointF(centre.x() - half, centre.y() + rows[i]),
                   QPointF(centre.x() + half, centre.y() + rows[i]));
    }
    bolt(p, plate.left() + 6, centre.y(), 4);
    bolt(p, plate.right() - 6, centre.y(), 4);
}

// Soft reflections of the sky on the glossy paint: pale streaks, blurred, added to the image.
void paintReflections(QImage& image, const View& view) {
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(view.toScreen);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 225, 220, 120));
        p.drawPath(polygon({{-560, -520}, {-520, -520}, {-540, 520}, {-600, 520}}));
        p.setBrush(QColor(255, 225, 220, 60));
        p.drawPath(polygon({{540, -520}, {565, -520}, {590, 520}, {550, 520}}));
        p.setBrush(QColor(255, 230, 225, 70));
        p.drawPath(polygon({{-700, 395}, {700, 405}, {700, 440}, {-700, 425}}));
        p.setBrush(QColor(255, 235, 230, 35));
        p.drawPath(polygon({{-700, 455}, {700, 470}, {700, 520}, {-700, 500}}));
    }
    // Trees and clouds reflected in the paint: soft irregular patches on the body panels.
    const ValueNoise sky(0xBA1006);
    QImage patches(image.size(), QImage::Format_ARGB32_Premultiplied);
    patches.fill(Qt::transparent);
    for (int y = 0; y < patches.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(patches.scanLine(y));
        for (int x = 0; x < patches.width(); ++x) {
            const double n = sky.fbm(x / 70.0, y / 45.0, 3);
            const int a = std::clamp(static_cast<int>((n - 0.55) * 260.0), 0, 38);
            row[x] = qRgba(a, a, a, a);
        }
    }
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath paint;
        paint.addPath(polygon({{-1000, -520}, {-470, -520}, {-470, 520}, {-1000, 520}}));
        paint.addPath(polygon({{470, -520}, {1000, -520}, {1000, 520}, {470, 520}}));
        paint.addPath(polygon({{-1000, 290}, {1000, 290}, {1000, 560}, {-1000, 560}}));
        p.setClipPath(view.toScreen.map(paint));
        p.drawImage(0, 0, patches);
    }
    const QImage soft = blurred(layer, 6);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, soft);
}

// Dust on the paint and in the bay: fine pale specks.
void paintDust(QImage& image, Rng& rng) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2600; ++i) {
        const QPointF at(rng.uniform(0, kWidth), rng.uniform(0, kHeight));
        const int a = static_cast<int>(rng.uniform(20, 70));
        p.setBrush(QColor(225, 215, 200, a));
        p.drawEllipse(at, rng.uniform(0.3, 1.0), rng.uniform(0.3, 1.0));
    }
}

// How far a point of the frame lies from the plane in focus (the engine): the windscreen
// at the top right is furthest.
double outOfFocus(double x, double y) {
    const double d = (x / kWidth) - (y / kHeight); // 1 at the top right, -1 at the bottom left
    return std::max(0.0, (d - 0.35) * 1.6);
}

// The rough shape of the body for the relief lighting: fender tops and the front panel stand
// high, the bay floor is low, the walls between them slope.
void paintBodyHeight(QPainter& p) {
    p.fillRect(QRectF(-1000, -1000, 2000, 2000), QColor(20, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    p.drawPath(polygon({{-1000, -520}, {-470, -520}, {-470, 560}, {-1000, 560}}));
    p.drawPath(polygon({{470, -520}, {1000, -520}, {1000, 560}, {470, 560}}));
    p.drawPath(polygon({{-1000, 285}, {1000, 285}, {1000, 560}, {-1000, 560}}));
    p.setBrush(QColor(150, 150, 150));
    p.drawPath(polygon({{-1000, -760}, {1000, -760}, {1000, -355}, {-1000, -355}}));
    p.setBrush(QColor(120, 120, 120));
    p.drawPath(polygon({{-480, -520}, {-405, -520}, {-400, 285}, {-480, 285}}));
    p.drawPath(polygon({{400, -520}, {480, -520}, {480, 285}, {405, 285}}));
    // The pressed rib across the front panel and the gutters along the fenders.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 170, 170), 8));
    p.drawLine(QPointF(-650, 372), QPointF(650, 372));
    p.drawLine(QPointF(-492, -520), QPointF(-492, 520));
    p.drawLine(QPointF(492, -520), QPointF(492, 520));
}

// Height of everything for the relief lighting: the body, then each layer of parts raised by
// its blurred silhouette, plus a little of the parts' own brightness as fine relief.
QImage heightMap(const View& view, const QImage& low, const QImage& high) {
    QImage body(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(view.toScreen);
        paintBodyHeight(p);
    }
    body = blurred(body, 3);
    const QImage lowSoft = blurred(low, 2);
    const QImage highSoft = blurred(high, 3);
    QImage height(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double b = qRed(body.pixel(x, y));
            const QRgb l = lowSoft.pixel(x, y);
            const QRgb hi = highSoft.pixel(x, y);
            const QRgb sharpLow = low.pixel(x, y);
            const QRgb sharpHigh = high.pixel(x, y);
            const double detail = 0.12 * (qGray(sharpLow) + qGray(sharpHigh));
            const double v = std::min(255.0, 0.55 * b * (1.0 - qAlpha(l) / 255.0) +
                                                 0.35 * qAlpha(l) + 0.45 * qAlpha(hi) + detail);
            const int g = static_cast<int>(v);
            height.setPixel(x, y, qRgb(g, g, g));
        }
    }
    return height;
}

QImage newLayer() {
    QImage layer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

} // namespace

QImage engineBayPhoto() {
    const View view = makeView();
    const ValueNoise noise(0xBA1001);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 30, 32));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(view.toScreen);
        paintBody(p, noise);
    }
    paintReflections(image, view);
    Rng dust(0xBA1007);
    paintDust(image, dust);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(view.toScreen);
        paintPlate(p, view.car(kPlateCentre));
    }

    // Low parts, then high parts, each casting a soft shadow down and to the right.
    QImage low = newLayer();
    {
        QPainter p(&low);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(view.toScreen);
        paintStrutTowers(p);
        paintBrakes(p);
        paintCoolantBottle(p);
        paintShroud(p);
        paintRadiator(p);
        paintAirBox(p);
        paintBattery(p);
        paintFrontOfEngine(p);
        paintEngineLow(p, noise);
    }
    mottle(low, ValueNoise(0xBA1008), 2.0, 0.12);
    mottle(low, ValueNoise(0xBA1009), 30.0, 0.15);
    castShadow(image, low, 7, 9, 12, 0.75);
    {
        QPainter p(&image);
        p.drawImage(0, 0, low);
    }
    QImage high = newLayer();
    {
        QPainter p(&high);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(view.toScreen);
        Rng clutter(0xBA1005);
        paintClutter(p, clutter);
        paintEngineHigh(p);
    }
    mottle(high, ValueNoise(0xBA100A), 1.5, 0.10);
    mottle(high, ValueNoise(0xBA100B), 25.0, 0.12);
    castShadow(image, high, 9, 12, 14, 0.7);
    {
        QPainter p(&image);
        p.drawImage(0, 0, high);
    }
    // Light from the upper left, a little from the front, over the whole scene.
    reliefLight(image, heightMap(view, low, high), 9.0, -0.55, -0.6, 0.6, 0.55);

    // Photographic finish: grime, uneven light, darker corners, a slightly soft lens, grain.
    mottle(image, ValueNoise(0xBA1002), 3.0, 0.06);
    mottle(image, ValueNoise(0xBA1003), 90.0, 0.10);
    image = blurred(image, 1, 1);
    defocus(image, 2, outOfFocus);
    lateralColour(image, 1.2);
    filmTone(image, 0.06);
    vignette(image, 0.45);
    Rng grain(0xBA1004);
    addGrain(image, grain, 4.2, 1.6);

    // The yellow ellipse drawn around the plate afterwards.
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kPlateCentre);
        p.rotate(36.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 224, 0), 3.2));
        p.drawEllipse(QPointF(0, 0), 46, 30);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace pictures
