#pragma once

#include "engine/app/Desktop.h"

namespace engine {

/// Links and clipboard through SDL (the desktop's default browser and mail client).
class SdlDesktop : public Desktop::Backend {
public:
    bool openURL(const std::string& address) override;
    bool setClipboardText(const std::string& text) override;
};

}  // namespace engine
