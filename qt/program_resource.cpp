#include "qt/program_resource.hpp"

#include <array>
#include <utility>

namespace platewise {

namespace {

constexpr std::array<std::pair<ProgramResource, const char*>, 6> paths{{
    {ProgramResource::japan_flag_icon, ":/icons/japan_flag.ico"},
    {ProgramResource::about_icon, ":/icons/about.ico"},
    {ProgramResource::data_plate_icon, ":/icons/data_plate.ico"},
    {ProgramResource::globe_pointer, ":/icons/globe.ico"},
    {ProgramResource::engine_bay_photo, ":/photos/engine_bay.jpg"},
    {ProgramResource::data_plate_photo, ":/photos/data_plate.jpg"},
}};

} // namespace

QString resource_path(ProgramResource resource) {
    for (const auto& [which, path] : paths) {
        if (which == resource)
            return QString::fromUtf8(path);
    }
    return {};
}

QIcon window_icon(ProgramResource icon) {
    QIcon images(resource_path(icon));
    if (icon == ProgramResource::japan_flag_icon) {
        for (const int size : {48, 64, 128, 256})
            images.addFile(QStringLiteral(":/icons/platewise-%1.png").arg(size));
    }
    return images;
}

} // namespace platewise
