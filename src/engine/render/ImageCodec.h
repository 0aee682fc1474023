#pragma once
// Decoding pictures (PNG, JPEG) and writing PNG. The platform layer installs the codec; the
// engine only sees this interface.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    static void install(std::unique_ptr<ImageCodec> codec);
    /// The installed codec, or nullptr.
    static ImageCodec* get();

    /// Decodes a picture held in memory; on failure nothing, and why in `error`.
    virtual std::optional<Image> decode(const std::string& bytes, std::string* error) = 0;
    virtual bool writePng(const Image& image, const std::string& path, std::string* error) = 0;
    /// Runs `work`, which decodes, on a thread of its own that nothing waits for. A library may
    /// keep state for each thread that decodes and free it only on threads it made itself, so
    /// the codec makes the thread; a plain detached thread by default.
    virtual void decodeInBackground(std::function<void()> work);
};

}  // namespace engine
