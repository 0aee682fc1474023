#pragma once
// Lesson previews for the lesson list: a picture of the lesson's result, or a short video that
// shows its steps one after another, under the names the list asks the content server for.

#include <filesystem>

#include "CourseOutput.h"
#include "Diagnostics.h"
#include "ResourceFolder.h"

namespace course {

/// Adds a preview picture or video for every compiled lesson that the list offers one for.
void addPreviews(CourseOutput& output);

/// Encodes the videos of `output` from the screenshots already written to `folder` (ffmpeg).
void writePreviewVideos(const CourseOutput& output, ResourceFolder& folder, Diagnostics& problems);

}  // namespace course
