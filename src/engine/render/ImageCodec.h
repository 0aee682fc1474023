#pragma once
// Decoding pictures (PNG, JPEG) and writing PNG. The platform layer installs the codec; the
// engine only sees this interface.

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
};

}  // namespace engine
