/*
 * Writes a compiled course's plists, pictures and sprite sheets into the resource folder. Each
 * file first goes to a numbered ".partN" file beside its target and is then renamed over the
 * target; commit records the relative path in _written. Any failure removes the part, leaves the
 * target as it was, and is reported under the file's name without stopping the other files. The
 * frame-list writeSheet packs first and hands the result to the packed overload.
 */
#include "ResourceFolder.h"

#include <atomic>
#include <fstream>

#include "PlistWriter.h"
#include "engine/render/ImageCodec.h"

namespace course {

namespace fs = std::filesystem;

// One error string is shared by every write and is read only right after a failed one.
void ResourceFolder::write(const CourseOutput& output, Diagnostics& problems) {
    std::string error;
    for (const auto& [name, contents] : output.plists)
        if (!writeText(name, plistXml(contents), &error)) problems.error(name, error);
    for (const auto& [name, image] : output.pictures)
        if (!writePicture(name, image, &error)) problems.error(name, error);
    for (const auto& [name, frames] : output.sheets) writeSheet(name, frames, problems);
}

void ResourceFolder::writeSheet(const std::string& name, const std::vector<engine::SheetPicture>& frames,
                                Diagnostics& problems) {
    std::string error;
    auto packed = engine::packSpriteSheet(frames, {}, &error);
    // A sheet that cannot be packed writes neither its plist nor its PNG.
    if (!packed) return problems.error(name, error);
    writeSheet(name, *packed, problems);
}

void ResourceFolder::writeSheet(const std::string& name, engine::PackedSheet& packed, Diagnostics& problems) {
    std::string error;
    // The plist names its texture, so this must be set before toXml serialises it; `packed` is
    // changed in place.
    packed.sheet.textureFileName = name + ".png";
    if (!writeText(name + ".plist", packed.sheet.toXml(), &error)) problems.error(name, error);
    if (!writePicture(name + ".png", packed.texture, &error)) problems.error(name, error);
}

bool ResourceFolder::writePicture(const std::string& path, const engine::Image& image, std::string* error) {
    const fs::path part = partOf(path);
    if (!engine::ImageCodec::get()->writePng(image, part.string(), error)) {
        std::error_code ignored;
        fs::remove(part, ignored);
        return false;
    }
    return commit(part, path, error);
}

bool ResourceFolder::writeText(const std::string& path, const std::string& text, std::string* error) {
    const fs::path part = partOf(path);
    {
        // The inner scope closes the stream before commit, so the rename moves a flushed file;
        // `!out` catches a failed open as well as a failed write.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            if (error) *error = "cannot write " + part.string();
            return false;
        }
    }
    return commit(part, path, error);
}

fs::path ResourceFolder::partOf(const std::string& path) {
    // Numbered across the whole process: two lessons writing the same name never share a part.
    static std::atomic<unsigned> parts{0};
    const fs::path full = _root / path;
    std::error_code ignored;
    fs::create_directories(full.parent_path(), ignored);
    // For example, "ui/a.plist" becomes ROOT/ui/a.plist.part7. A folder that cannot be made shows
    // up later as a failed write.
    return full.string() + ".part" + std::to_string(parts++);
}

bool ResourceFolder::commit(const fs::path& part, const std::string& path, std::string* error) {
    std::error_code ec;
    fs::rename(part, _root / path, ec);
    if (ec) {
        if (error) *error = "cannot move " + part.string() + " into place: " + ec.message();
        fs::remove(part, ec);
        return false;
    }
    // Only paths that reached their place are recorded.
    _written.push_back(path);
    return true;
}

}  // namespace course
