#include "qt/program_resource.hpp"

#include <array>

namespace platewise {

namespace {

struct ResourceFile {
    ProgramResource resource;
    const char* path;
    // For a window icon: its full-colour images of the same drawing at the large sizes,
    // with %1 for the size.
    const char* large_images = nullptr;
};

constexpr std::array<ResourceFile, 6> files{{
    {ProgramResource::japan_flag_icon, ":/icons/japan_flag.ico", ":/icons/platewise-%1.png"},
    {ProgramResource::about_icon, ":/icons/about.ico", ":/icons/about-%1.png"},
    {ProgramResource::data_plate_icon, ":/icons/data_plate.ico", ":/icons/data_plate-%1.png"},
    {ProgramResource::globe_pointer, ":/icons/globe.ico"},
    {ProgramResource::engine_bay_photo, ":/photos/engine_bay.jpg"},
    {ProgramResource::data_plate_photo, ":/photos/data_plate.jpg"},
}};

// The sizes above the icon files' 16 and 32 pixels that high scale factors ask for.
constexpr std::array<int, 4> large_icon_sizes{48, 64, 128, 256};

const ResourceFile* file_of(ProgramResource resource) {
    for (const ResourceFile& file : files) {
        if (file.resource == resource)
            return &file;
    }
    return nullptr;
}

} // namespace

QString resource_path(ProgramResource resource) {
    const ResourceFile* file = file_of(resource);
    return file ? QString::fromUtf8(file->path) : QString();
}

QIcon window_icon(ProgramResource icon) {
    const ResourceFile* file = file_of(icon);
    if (!file)
        return {};
    QIcon images(QString::fromUtf8(file->path));
    if (file->large_images) {
        for (const int size : large_icon_sizes)
            images.addFile(QString::fromUtf8(file->large_images).arg(size));
    }
    return images;
}

} // namespace platewise
