#pragma once
// A few animations read pictures from the lesson's media folder in the data directory (the
// place where pictures made on the device would be kept). The course ships those pictures
// with the resources; before a lesson plays, the ones missing from the data directory are
// copied there.

namespace lesson {

class LessonMedia {
public:
    /// Copies the shipped media of the current lesson into the data directory, leaving pictures
    /// already there as they are. Returns false (after logging why) when a copy failed; the
    /// lesson still plays, without those pictures.
    static bool provide();
};

}  // namespace lesson
