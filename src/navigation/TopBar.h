#pragma once
// The icon bar along the top of the home screen and the lesson list, and the back buttons of
// the scenes that have only a way back. One instance for the whole program; its layout is
// fixed by the visible width when it is first used.

#include <vector>

#include "navigation/TopBarLayout.h"

namespace engine {
class MenuItemSprite;
class Sprite;
class Scene;
}  // namespace engine

namespace navigation {

class TopBar {
public:
    // Tags of the bar's items; each names what the item opens.
    static constexpr int kBlogs = 1;
    static constexpr int kApps = 2;
    static constexpr int kQuiz = 3;
    static constexpr int kScore = 5;
    static constexpr int kRate = 6;
    static constexpr int kTips = 7;
    static constexpr int kBack = 10;
    /// The bar's menu, a child of the scene.
    static constexpr int kMenuTag = 889;
    /// The lesson list's table, hidden with the bar when the list is left.
    static constexpr int kTableTag = 888;

    static TopBar* getInstance();
    /// Forgets the instance so that the next `getInstance` measures the screen again. Tests only.
    static void destroyInstance();

    /// The Chinese bar: tips, news, other products, rate; score and quiz on the right.
    void buildIndexBar(engine::Scene* scene, bool withPictureBack);
    /// The English bar: tips, rate (where the news icon is in Chinese); score and quiz.
    void buildIndexBarEnglish(engine::Scene* scene, bool withPictureBack);
    /// The "back.png" button of the score screen and the showcase.
    void addBackButton(engine::Scene* scene);
    /// The back button of the tips scene.
    void addTipsBackButton(engine::Scene* scene);
    /// What every item of these menus does when tapped.
    void onTopBarItem(engine::MenuItemSprite* item);

    const TopBarLayout& layout() const { return _layout; }

private:
    struct Placement;

    TopBar();
    void buildBar(engine::Scene* scene, const std::vector<Placement>& icons, bool withPictureBack);
    engine::MenuItemSprite* pictureBackItem();
    engine::MenuItemSprite* backItem(engine::Sprite* picture, engine::Vec2 target);
    void addAlone(engine::Scene* scene, engine::MenuItemSprite* item);

    TopBarLayout _layout;
};

}  // namespace navigation
