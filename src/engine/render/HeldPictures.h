#pragma once
// Pictures held in the texture cache for as long as this lives (TextureCache::holdImage): asked
// for ahead of a scene that opens later, decoded in the background, and kept through the purges
// of the scene changes in between. Moving hands the hold over; destroying or replacing it lets
// the pictures go, at once for those that nothing uses.

#include <string>
#include <vector>

namespace engine {

class HeldPictures {
public:
    HeldPictures() = default;
    /// Starts decoding `paths` and holds them.
    explicit HeldPictures(std::vector<std::string> paths);
    ~HeldPictures();
    HeldPictures(HeldPictures&& other) noexcept;
    /// Holds what `other` held, then lets go of what this held, so that a picture of both
    /// stays.
    HeldPictures& operator=(HeldPictures&& other) noexcept;
    HeldPictures(const HeldPictures&) = delete;
    HeldPictures& operator=(const HeldPictures&) = delete;

    const std::vector<std::string>& paths() const { return _paths; }

private:
    void release();

    std::vector<std::string> _paths;
};

}  // namespace engine
