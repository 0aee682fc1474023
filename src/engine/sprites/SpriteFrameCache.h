#pragma once
// Sprite frames by name, added and removed a sheet at a time.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

struct SpriteSheet;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Makes every frame of the frame list `plist` (a ".pv.plist") available by name, on the
    /// texture `textureFile` loaded through the texture cache. A frame whose rectangle lies
    /// outside the texture is skipped with a warning. A frame of the same name is replaced.
    /// False, with a warning, when the list or the texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    /// The same, with the texture its frame list names, beside the list.
    bool addSpriteFramesWithFile(const std::string& plist);
    /// Adds the sheet for the rest of the run, for sheets that scene after scene uses: its
    /// frames outlive removeUnusedSpriteFrames, and while every frame it added is still there,
    /// a later call reads nothing again. Removing the sheet by name ends that.
    bool keepSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    /// True when the sheet `plist` was added and every frame it added is still its own (none
    /// removed, none replaced by another sheet's frame of the same name).
    bool hasSpriteFramesFromFile(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Removes the frames that the sheet `plist` added. Sprites that show them keep them.
    void removeSpriteFramesFromFile(const std::string& plist);
    /// Removes every frame that nothing but the cache holds, except those of kept sheets.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    /// The frame `name`, or nullptr.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    bool addSheet(const SpriteSheet& sheet, const std::string& plist, const std::string& textureFile);

    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;  // the cache key of the frame list that added it; empty for single frames
    };
    std::unordered_map<std::string, Entry> _frames;
    std::unordered_map<std::string, std::size_t> _sheetSizes;  // frames each sheet added, by its key
    std::unordered_set<std::string> _keptSheets;              // keys of the sheets kept for the run
};

}  // namespace engine
