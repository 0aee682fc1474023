/*
 * Keeps sprite frames by name, each tagged with the key of the sheet it came from. Loading a sheet
 * reads its file, takes its texture through the texture cache and adds each frame that fits inside
 * that texture, recording how many were added for the sheet. Names share one map, so a later sheet
 * replaces frames of the same name. Sheets marked kept survive removeUnusedSpriteFrames;
 * hasSpriteFramesFromFile compares the recorded count with the frames still tagged for the sheet.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteSheet.h"

namespace engine {

namespace {

/// A frame list is known by its normalised full path, so that two names of one file agree.
std::string sheetKey(const std::string& plist) {
    // An empty full path falls back to the name as given, so a missing file still gets a key.
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : std::filesystem::path(full).lexically_normal().string();
}

bool fitsInside(const Rect& stored, const Texture2D& texture) {
    return stored.minX() >= 0 && stored.minY() >= 0 && stored.maxX() <= texture.getContentSize().width &&
           stored.maxY() <= texture.getContentSize().height;
}

std::optional<SpriteSheet> readSheet(const std::string& plist) {
    if (!FileUtils::getInstance()->isFileExist(plist)) {
        log::warning("sheet \"" + plist + "\" not found; no frames");
        return std::nullopt;
    }
    return SpriteSheet::fromValueMap(FileUtils::getInstance()->getValueMapFromFile(plist), plist);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    const std::optional<SpriteSheet> sheet = readSheet(plist);
    return sheet && addSheet(*sheet, plist, textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::optional<SpriteSheet> sheet = readSheet(plist);
    if (!sheet) return false;
    if (sheet->textureFileName.empty()) {
        log::warning("sheet \"" + plist + "\" names no texture file; no frames");
        return false;
    }
    // The texture named by the sheet is looked for beside the sheet file, e.g. ui/hud.plist naming
    // hud.png gives ui/hud.png.
    const std::filesystem::path beside = std::filesystem::path(plist).parent_path() / sheet->textureFileName;
    return addSheet(*sheet, plist, beside.string());
}

bool SpriteFrameCache::keepSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // Loads only when the sheet is not fully present, then marks it kept even if it had been
    // loaded before.
    if (!hasSpriteFramesFromFile(plist) && !addSpriteFramesWithFile(plist, textureFile)) return false;
    _keptSheets.insert(sheetKey(plist));
    return true;
}

bool SpriteFrameCache::hasSpriteFramesFromFile(const std::string& plist) const {
    const std::string key = sheetKey(plist);
    const auto size = _sheetSizes.find(key);
    if (size == _sheetSizes.end()) return false;
    const auto own =
        std::count_if(_frames.begin(), _frames.end(), [&key](const auto& named) { return named.second.sheet == key; });
    // E.g. a sheet of 12 frames with one removed by name, or replaced by another sheet, counts 11
    // against 12, so it reads as not loaded and keepSpriteFramesWithFile loads it again.
    return static_cast<std::size_t>(own) == size->second;
}

bool SpriteFrameCache::addSheet(const SpriteSheet& sheet, const std::string& plist, const std::string& textureFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        log::warning("sheet \"" + plist + "\" has no texture; no frames");
        return false;
    }
    const std::string key = sheetKey(plist);
    std::size_t added = 0;
    for (const SheetFrame& frame : sheet.frames) {
        if (!fitsInside(frame.storedRect(), *texture)) {
            log::warning("frame \"" + frame.name + "\" of sheet \"" + plist + "\" lies outside its " +
                         std::to_string(texture->getPixelsWide()) + "x" + std::to_string(texture->getPixelsHigh()) +
                         " texture; skipped");
            continue;
        }
        // Made without autorelease: the cache holds the only reference, so "unused" is exact at once.
        auto* made = new SpriteFrame(frame.name, texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize);
        // A frame already under this name, from any sheet, is replaced and takes this sheet's tag.
        _frames[frame.name] = Entry{made, key};
        made->release();
        ++added;
    }
    // The count of frames added, not of frames listed, so frames skipped for lying outside the
    // texture do not make the sheet read as not loaded.
    _sheetSizes[key] = added;
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A frame added by hand gets an empty sheet tag; the map shares it with the caller rather than
    // holding its only reference.
    if (frame) _frames[name] = Entry{frame, {}};
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string key = sheetKey(plist);
    // Only frames still tagged with this sheet go; frames of the same name that a later sheet
    // replaced carry that sheet's tag and stay.
    std::erase_if(_frames, [&key](const auto& named) { return named.second.sheet == key; });
    _sheetSizes.erase(key);
    _keptSheets.erase(key);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::erase_if(_frames, [this](const auto& named) {
        // A count of 1 means only this map holds the frame: no sprite or animation uses it.
        return named.second.frame->referenceCount() == 1 && !_keptSheets.contains(named.second.sheet);
    });
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

// Clears the counts and the kept marks too, so each sheet reads as not loaded afterwards.
void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _sheetSizes.clear();
    _keptSheets.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.frame.get();
}

}  // namespace engine
