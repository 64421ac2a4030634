// Helpers that make painted pictures look photographed: grain, vignetting, soft shadows,
// shaded tubes, and the JPEG writer settings.
#pragma once

#include "rng.hpp"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

class QPainter;

namespace pictures {

// Blurs a premultiplied ARGB image with box passes of the given radius (three passes come
// close to a Gaussian; one pass of radius 1 just softens).
QImage blurred(const QImage& image, int boxRadius, int passes = 3);

// Darkens `target` under the blurred silhouette of `layer` shifted by (dx, dy).
void castShadow(QImage& target, const QImage& layer, int dx, int dy, int blur, double opacity);

// Adds sensor grain: luminance noise of the given deviation plus weaker colour noise.
void addGrain(QImage& image, Rng& rng, double luma, double chroma);

// Darkens the corners: 0 leaves the image alone, 0.3 darkens the corners by about 30 %.
void vignette(QImage& image, double strength);

// Multiplies each pixel by a smooth, blotchy factor between 1 - amount and 1 + amount.
void mottle(QImage& image, const ValueNoise& noise, double scale, double amount);

// Relief lighting: treats `height` (grey levels, brighter is higher) as the shape of the scene
// and shades `image` by the slope towards `light` (x right, y down, z towards the viewer),
// with a soft specular sheen; flat areas keep their colour.
void reliefLight(QImage& image, const QImage& height, double depth, double lx, double ly, double lz,
                 double sheen);

// Mixes in a blurred copy where weight(x, y) (0..1) is high: parts out of focus.
void defocus(QImage& image, int boxRadius, double (*weight)(double x, double y));

// Photographic tone: a gentle S-curve, warmer highlights and slightly cooler shadows.
void filmTone(QImage& image, double warmth);

// Lateral colour of a simple lens: red and blue drift apart towards the corners.
void lateralColour(QImage& image, double pixelsAtCorner);

// Strokes `path` as a round tube of the given width lit from `light` (a unit-ish offset in
// the painter's coordinates), darker at its edges and with a soft highlight.
void drawTube(QPainter& p, const QPainterPath& path, double width, QColor color, QPointF light);

// Saves a baseline (not progressive) JPEG; returns false on failure.
bool saveJpeg(const QImage& image, const QString& path, int quality);

} // namespace pictures
