#include "engine/platform/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/PictureHeader.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Says why (with SDL's own reason) and gives the value of a failed decode.
std::nullopt_t noPicture(std::string* error, const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    return std::nullopt;
}

bool writeFailed(std::string* error, const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    return false;
}

Image copyPixels(const SDL_Surface& surface) {
    Image image;
    image.width = surface.w;
    image.height = surface.h;
    const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(surface.h));
    const auto* source = static_cast<const uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    source + static_cast<std::ptrdiff_t>(y) * surface.pitch, rowBytes);
    return image;
}

}  // namespace

std::optional<Image> SdlImageCodec::decode(const std::string& bytes, std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        if (error) *error = bytes.empty() ? "the file is empty" : "the file is too large";
        return std::nullopt;
    }
    // Only a kind whose header tells its size is decoded: a few bytes can declare gigabytes of
    // pixels, and that must be seen before anything is allocated for them.
    const std::optional<PictureKind> kind = pictureKind(bytes);
    const std::optional<DeclaredSize> sides = declaredPictureSize(bytes);
    if (!kind || !sides) {
        if (error) *error = kind ? "the picture's header is cut short or damaged" : "not a PNG or JPEG picture";
        return std::nullopt;
    }
    if (const std::string problem = pictureSizeProblem(sides->width, sides->height); !problem.empty()) {
        if (error) *error = "the picture declares " + problem;
        return std::nullopt;
    }
    if (*kind == PictureKind::Png && !pngChunksWhole(bytes)) {
        if (error) *error = "the picture is cut short or a part of it is damaged";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return noPicture(error, "cannot read the bytes");
    SurfacePtr loaded(IMG_LoadTyped_RW(stream, 1, *kind == PictureKind::Png ? "PNG" : "JPG"));
    if (!loaded) return noPicture(error, "not a picture SDL_image can decode");
    const auto width = static_cast<uint32_t>(loaded->w), height = static_cast<uint32_t>(loaded->h);
    if (const std::string problem = pictureSizeProblem(width, height); !problem.empty()) {
        if (error) *error = "the picture is " + problem;
        return std::nullopt;
    }
    // RGBA32 is the byte order R, G, B, A on every machine, which is what Image holds.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return noPicture(error, "cannot convert the picture to RGBA");
    if (SDL_MUSTLOCK(rgba.get()) && SDL_LockSurface(rgba.get()) != 0)
        return noPicture(error, "cannot lock the picture");
    Image image = copyPixels(*rgba);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return image;
}

bool SdlImageCodec::writePng(const Image& image, const std::string& path, std::string* error) {
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        if (error) *error = "the picture is empty or its pixels do not match its size";
        return false;
    }
    // SDL only reads these pixels while saving; the surface does not outlive this call.
    void* pixels = const_cast<uint8_t*>(image.rgba.data());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) return writeFailed(error, "cannot wrap the pixels");
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return writeFailed(error, "cannot write " + path);
    return true;
}

void SdlImageCodec::decodeInBackground(std::function<void()> work) {
    auto* handed = new std::function<void()>(std::move(work));
    auto run = [](void* data) -> int {
        std::unique_ptr<std::function<void()>> job(static_cast<std::function<void()>*>(data));
        (*job)();
        return 0;
    };
    SDL_Thread* thread = SDL_CreateThread(run, "decoding", handed);
    if (!thread) {
        // Without a thread the picture is decoded here, as if it had not been asked for early.
        run(handed);
        return;
    }
    SDL_DetachThread(thread);
}

}  // namespace engine
