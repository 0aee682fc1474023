#pragma once
// The result of a finished group of questions: the percentage answered right, a rating word,
// a ring that fills to the percentage, fireworks from 90 % up, and the way back to the menu or
// on to the next group. Every entry earns the learner one answer view.

#include <string>

#include "engine/nodes/Scene.h"

namespace quiz {

class SceanShuaTiResult : public engine::Scene {
public:
    static constexpr int kBackTag = 1;
    static constexpr int kContinueTag = 2;
    /// The group came from a category, or from the random quiz.
    static constexpr int kCategoryMode = 0;
    static constexpr int kRandomMode = 1;

    /// The rating word of `percentage` in the interface language.
    static const char* ratingFor(int percentage, bool english);
    /// True for the percentages that earn fireworks.
    static bool earnsFireworks(int percentage);

    static SceanShuaTiResult* create();
    bool init() override;
    ~SceanShuaTiResult() override;
    void onEnterTransitionDidFinish() override;

    /// Set by the opener before the scene runs.
    void setPercentage(int percentage) { _percentage = percentage; }
    void setMode(int mode) { _mode = mode; }

private:
    void addButtons();
    void addRing();
    void addTexts();
    void launchFireworks();
    void touchEnded(engine::Vec2 location);
    void backTouched();
    void continueTouched();

    std::string _sheet;
    float _scale = 1;
    float _ratingFont = 0;
    float _textFont = 0;
    int _percentage = 0;
    int _mode = kCategoryMode;
    bool _entered = false;
};

}  // namespace quiz
