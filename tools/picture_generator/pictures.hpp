// The pictures of Platewise and the generator's entry points.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// Font families, loaded from files by the caller so that the pictures depend on no font
// configuration of the machine.
struct Fonts {
    QString latin;
    QString latinBold;
    QString japanese;
};

// Writes japan_flag.ico, about.ico, data_plate.ico, globe.ico, the program file's icon
// platewise.ico, the desktop icon platewise-{16,32,48,64,128,256}.png and platewise.svg, and the
// About and data plate icons' large images {about,data_plate}-{48,64,128,256}.png into the
// directory; returns false if a file cannot be written.
bool writeIcons(const QString& directory);

// The engine bay of a red 300ZX seen from above the front, the data plate circled: 640 x 480.
QImage engineBayPhoto();

// The data plate square-on, VIN and model number outlined: 320 x 240.
QImage dataPlatePhoto(const Fonts& fonts);

} // namespace pictures
