/*
 * Keeps one process-wide codec that install replaces and get returns, and by default runs
 * background decoding on a detached thread.
 */
#include "engine/render/ImageCodec.h"

#include <thread>

namespace engine {

namespace {
std::unique_ptr<ImageCodec>& installed() {
    static std::unique_ptr<ImageCodec> codec;
    return codec;
}
}  // namespace

void ImageCodec::install(std::unique_ptr<ImageCodec> codec) { installed() = std::move(codec); }

ImageCodec* ImageCodec::get() { return installed().get(); }

void ImageCodec::decodeInBackground(std::function<void()> work) { std::thread(std::move(work)).detach(); }

}  // namespace engine
