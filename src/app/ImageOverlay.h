#pragma once
// The preview picture over the running scene: "Loading..." on a dark veil until the picture
// has been downloaded, then the picture fitted in the screen's middle. A touch anywhere hides
// it. The nodes are made on first use and kept, hidden, for the next preview.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpDownload.h"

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
    void onDownloaded(const std::string& address, const engine::HttpDownload::Result& result);
    void showPicture(const std::string& address, const std::string& bytes);

    engine::RefPtr<engine::Node> _container;
    engine::RefPtr<engine::Node> _picture;
    // The address whose picture the overlay waits for; empty once it is shown.
    std::string _awaited;
    std::unique_ptr<engine::HttpDownload> _download;
};

}  // namespace app
