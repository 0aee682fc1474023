/*
 * Two tables list, per chapter, the inclusive lesson ranges that have a preview and those whose
 * preview is a picture; one linear scan answers both questions. previewAddress reads only the
 * picture table to choose between ".png" and ".mp4", so it builds an address for any lesson; the
 * lesson list shows its preview button only where hasPreview holds.
 */
#include "navigation/LessonPreviews.h"

#include <initializer_list>
#include <utility>

#include "state/Format.h"

namespace navigation {

namespace {

using Lessons = std::initializer_list<std::pair<int, int>>;  // inclusive ranges of lessons

struct ChapterLessons {
    int chapter;
    Lessons lessons;
};

// An empty range list, as for chapter 4 here, gives no previews in that chapter; a chapter absent
// from a table likewise gives none.
const ChapterLessons kWithPreview[] = {
    {1, {{1, 2}, {4, 18}, {20, 20}, {22, 23}}},
    {2, {{1, 2}, {4, 7}, {9, 9}, {11, 11}, {13, 15}, {20, 28}}},
    {3, {{2, 16}}},
    {4, {}},
    {5, {{4, 6}, {26, 26}}},
    {6, {{1, 11}, {24, 27}}},
    {7, {{2, 21}, {23, 31}}},
    {8, {{25, 25}, {39, 39}, {41, 41}}},
    {9, {{4, 6}, {9, 11}, {14, 15}, {17, 17}, {19, 19}, {22, 22}, {25, 27}, {29, 31}, {34, 34}, {36, 36}, {40, 40}}},
};

const ChapterLessons kPicturePreviews[] = {
    {1, {{1, 1}, {4, 5}, {23, 23}}},
    {2, {{1, 1}, {4, 4}, {11, 11}, {14, 14}}},
    {3, {{6, 12}}},
    {4, {{13, 14}}},
    {5, {{4, 6}}},
    {6, {{1, 11}}},
    {7, {{4, 7}, {26, 30}}},
    {8, {}},
    {9, {{2, 2}, {4, 5}}},
};

// Every entry is scanned, so a chapter listed twice has all its ranges checked; e.g. chapter 2,
// lesson 14 falls in {13, 15} and gives true.
template <std::size_t N>
bool listed(const ChapterLessons (&table)[N], int chapter, int lesson) {
    for (const ChapterLessons& entry : table) {
        if (entry.chapter != chapter) continue;
        for (auto [first, last] : entry.lessons)
            if (lesson >= first && lesson <= last) return true;
    }
    return false;
}

}  // namespace

bool hasPreview(int chapter, int lesson) { return listed(kWithPreview, chapter, lesson); }

bool hasPicturePreview(int chapter, int lesson) { return listed(kPicturePreviews, chapter, lesson); }

// Picture previews get ".png" and all others ".mp4", after the base and a fixed prefix; e.g.
// chapter 3, lesson 7 lies in the picture range {6, 12}, so its address ends in
// "Preview_m3l7.png".
std::string previewAddress(const std::string& base, int chapter, int lesson) {
    if (hasPicturePreview(chapter, lesson))
        return base + state::formatText("%sPreview_m%dl%d.png", "github", chapter, lesson);
    return base + state::formatText("%sPreview_m%dl%d.mp4", "github", chapter, lesson);
}

}  // namespace navigation
