#include "app/ImageOverlay.h"

#include "app/PreviewContainer.h"
#include "app/ScreenOverlay.h"
#include "app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"

namespace app {

namespace {

constexpr const char* kContainerName = "previewContainer";

engine::Rect pictureBox() {
    const engine::Size screen = screenBoundsInPoints();
    return rectFromTopLeftPoints(30, 10, screen.width - 60, screen.height - 20);
}

}  // namespace

ImageOverlay::ImageOverlay() : _self(std::make_shared<ImageOverlay*>(this)) {}

ImageOverlay::~ImageOverlay() {
    _download.reset();
    // The container's touch listener calls back into this object.
    if (_container) {
        engine::Director::getInstance()->getEventDispatcher().removeEventListenersForTarget(_container.get());
        _container->removeFromParent();
    }
}

void ImageOverlay::show(const std::string& address) {
    if (_container)
        removePicture();
    else
        build();
    showOverRunningScene(_container.get());
    _awaited = address;
    const Settings& settings = Settings::get();
    // Replacing the download cancels the one for an earlier picture.
    _download = engine::HttpDownload::start(
        address, {settings.previewTimeLimit, settings.previewSizeLimit},
        [this, address](const engine::HttpDownload::Result& result) { onDownloaded(address, result); });
}

void ImageOverlay::clear() {
    if (_container) _container->setVisible(false);
}

bool ImageOverlay::isShown() const { return _container && _container->isVisible() && _container->isRunning(); }

void ImageOverlay::build() { _container = preview::makeContainer(kContainerName, [this] { clear(); }); }

void ImageOverlay::removePicture() {
    if (_picture) _picture->removeFromParent();
    _picture.reset();
}

void ImageOverlay::onDownloaded(const std::string& address, const engine::HttpDownload::Result& result) {
    // A failed download has been reported by the download itself; "Loading..." stays.
    if (address != _awaited || !result.ok) return;
    decodeOffTheFrame(address, result.bytes);
}

void ImageOverlay::decodeOffTheFrame(const std::string& address, std::string bytes) {
    engine::ImageCodec* codec = engine::ImageCodec::get();
    if (!codec) {
        engine::log::warning("preview picture " + address + " cannot be decoded: no picture decoder");
        return;
    }
    // A large picture takes a while to decode, too long for a frame. The overlay may be gone
    // when it is done: the result then finds no owner and is dropped.
    std::weak_ptr<ImageOverlay*> owner = _self;
    auto job = std::make_shared<engine::MainThread::BackgroundJob>();
    codec->decodeInBackground([codec, owner, address, bytes = std::move(bytes), job]() mutable {
        auto decoded = std::make_shared<Decoded>();
        decoded->image = codec->decode(bytes, &decoded->error);
        engine::MainThread::post([owner, address, decoded] {
            if (const auto overlay = owner.lock()) (*overlay)->showPicture(address, std::move(*decoded));
        });
        job.reset();
    });
}

void ImageOverlay::showPicture(const std::string& address, Decoded decoded) {
    if (address != _awaited) return;  // another picture was asked for meanwhile
    std::optional<engine::Image>& image = decoded.image;
    if (!image || image->empty()) {
        engine::log::warning("preview picture " + address + " cannot be decoded: " + decoded.error);
        return;
    }
    _awaited.clear();
    engine::Texture2D* texture = engine::Texture2D::create(std::move(*image));
    texture->setSourceName(address);  // dumps name the picture by its address
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
    picture->setName(address);
    const engine::Rect box = pictureBox();
    picture->setScale(preview::fitScale(picture->getContentSize(), box.size));
    picture->setPosition(preview::centreOf(box));
    _container->addChild(picture, preview::kPictureZ);
    _picture = picture;
}

}  // namespace app
