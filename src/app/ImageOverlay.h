#pragma once
// The preview picture over the running scene: "Loading..." on a dark veil until the picture
// has been downloaded and decoded (on a thread of its own), then the picture fitted in the
// screen's middle. A touch anywhere hides it. The nodes are made on first use and kept, hidden,
// for the next preview.

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpDownload.h"
#include "engine/render/Image.h"

namespace engine {
class Node;
}

namespace app {

class ImageOverlay {
public:
    ImageOverlay();
    ~ImageOverlay();
    ImageOverlay(const ImageOverlay&) = delete;
    ImageOverlay& operator=(const ImageOverlay&) = delete;

    /// Shows the overlay over the running scene without the previous picture, and downloads
    /// the picture at `address` (within the settings' preview limits) to show it there.
    void show(const std::string& address);
    /// Hides the overlay.
    void clear();
    bool isShown() const;

private:
    void build();
    void removePicture();
    /// A picture decoded, or why not.
    struct Decoded {
        std::optional<engine::Image> image;
        std::string error;
    };
    void onDownloaded(const std::string& address, const engine::HttpDownload::Result& result);
    /// Decodes on a thread of its own, then shows the picture in a later frame, if still awaited.
    void decodeOffTheFrame(const std::string& address, std::string bytes);
    void showPicture(const std::string& address, Decoded decoded);

    engine::RefPtr<engine::Node> _container;
    engine::RefPtr<engine::Node> _picture;
    // The address whose picture the overlay waits for; empty once it is shown.
    std::string _awaited;
    std::unique_ptr<engine::HttpDownload> _download;
    // What a decoding thread's result asks for on the main thread: gone with the overlay.
    std::shared_ptr<ImageOverlay*> _self;
};

}  // namespace app
