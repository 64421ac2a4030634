#include "pictures.hpp"
namespace pictures {
QImage engineBayPhoto() {
    QImage i(640, 480, QImage::Format_RGB32);
    i.fill(Qt::red);
    return i;
}
} // namespace pictures
