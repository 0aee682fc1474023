#pragma once
// The home screen: the nine chapters of the course as icons in two rows, each with a ring
// that fills with the share of its lessons completed, and the top bar. A chapter icon opens
// that chapter's lesson list. Completing the course (or chapter 3) asks once for a rating.

#include <array>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/nodes/Scene.h"
#include "navigation/KeyFocus.h"

namespace navigation {

class SceanIndex : public engine::Scene {
public:
    static constexpr int kChapters = 9;

    static SceanIndex* create();
    bool init() override;
    ~SceanIndex() override;

    nlohmann::json appState() const override;

    /// Where the icons go, by screen.
    struct Layout {
        float rowStartX = 0;
        float topRowY = 0;
        float bottomRowY = 0;
        float iconSpacing = 0;
        float ringOffsetY = 0;
    };
    static Layout layoutFor(int screenClass, float visibleWidth);
    /// Where chapter `chapter` (1-based) sits in `layout`.
    static engine::Vec2 iconPosition(const Layout& layout, int chapter);

private:
    void loadSheets();
    void measureProgress();
    void askForReviewWhenDue();
    void addChapterIcons();
    void addProgressRings();
    void chapterTouched(const engine::Vec2& location);
    bool keyPressed(const std::string& key);
    void openChapter(int chapter);

    Layout _layout;
    std::string _indexSheet;
    std::array<int, kChapters> _percentages{};
    KeyFocus _focus;
};

}  // namespace navigation
