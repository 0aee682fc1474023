#pragma once

#include "engine/app/Desktop.h"

namespace engine {

/// Links through the desktop's opener, `xdg-open` (the default browser and mail client), and
/// the clipboard through SDL. A link is only said to open when the opener is there to take it;
/// when the opener fails later (no browser set up), the log says so.
class SdlDesktop : public Desktop::Backend {
public:
    bool openURL(const std::string& address) override;
    bool setClipboardText(const std::string& text) override;

    /// The full path of `program` on the PATH, or "" when it is not there.
    static std::string findOnPath(const std::string& program);
};

}  // namespace engine
