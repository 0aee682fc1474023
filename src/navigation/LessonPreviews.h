#pragma once
// Which lessons have a preview of their result on the content server, whether it is a picture
// or a video, and where it is.

#include <string>

namespace navigation {

bool hasPreview(int chapter, int lesson);
/// True when the preview is a picture; every other preview is a video.
bool hasPicturePreview(int chapter, int lesson);
/// The address of the preview: the content server's base address of the language, then
/// "githubPreview_m<chapter>l<lesson>" with ".png" or ".mp4".
std::string previewAddress(const std::string& base, int chapter, int lesson);

}  // namespace navigation
