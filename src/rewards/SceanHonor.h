#pragma once
// The score screen: the total score, the number of rivals it defeats, the scoring rules, and an
// apple tree that bears one apple per thousand points, up to nine, with a golden apple and a
// rain of apples above 9,999 points. The top bar's back button leads home.

#include <string>

#include "engine/nodes/Scene.h"
#include "rewards/HonorLayout.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace rewards {

class SceanHonor : public engine::Scene {
public:
    /// Seconds after the scene is built when the golden apple shows and the apples start to rain.
    static constexpr float kGoldenAppleWait = 6.0f;

    static SceanHonor* create();
    bool init() override;
    ~SceanHonor() override;

    nlohmann::json appState() const override;

private:
    void loadSheet();
    void addTree();
    void addApples(engine::Node* tree);
    void addRules();
    void addScoreTexts();
    /// A grey label that rises 100 × scale units into `place` while it fades in.
    void addRisingLabel(const std::string& text, const std::string& font, float fontSize, engine::Vec2 place,
                        engine::Size dimensions = {}, int z = 0);
    void startAppleRain();

    HonorLayout _layout;
    std::string _sheet;
    int _score = 0;
    int _rivals = 0;
};

}  // namespace rewards
