#pragma once
// Pictures through SDL2_image: PNG and JPEG in, PNG out.

#include "engine/render/ImageCodec.h"

namespace engine {

class SdlImageCodec : public ImageCodec {
public:
    std::optional<Image> decode(const std::string& bytes, std::string* error) override;
    bool writePng(const Image& image, const std::string& path, std::string* error) override;
    /// On a thread SDL makes: SDL keeps each thread's error message and frees it only there.
    void decodeInBackground(std::function<void()> work) override;
};

}  // namespace engine
