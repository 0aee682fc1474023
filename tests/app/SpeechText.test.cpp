// The text a tip is spoken as.

#include <gtest/gtest.h>

#include "app/SpeechText.h"

namespace {

// With false the tip is respelled for the voice. The part after "||" holds the author's
// "written,spoken" pairs, split by "|". These pairs are applied before the fixed respellings, and
// the part itself never reaches the voice. In "半对不算||UI" the pair has no comma, and only the
// removal happens.
TEST(SpeechText, ChineseTipsAreRespelledForTheVoice) {
    struct Case {
        const char* tip;
        const char* spoken;
    };
    const Case cases[] = {
        {"按 Command+S 保存", "按 Command加S 保存"},
        {"点击[运行]按钮", "点击,运行按钮"},
        {"在[编辑器]里重命名", "在编辑器里崇命名"},
        {"删除这一行代码", "删除这一航代码"},
        {"打开/关闭", "打开或关闭"},
        {"用QQ分享", "用抠抠分享"},
        // The author's pairs come first, then the fixed list.
        {"点击 Xcode 图标||Xcode,叉扣的", "点击 叉扣的 图标"},
        {"读 UI 和 API||UI,优爱|API,诶屁爱", "读 优爱 和 诶屁爱"},
        {"半对不算||UI", "半对不算"},
    };
    for (const Case& c : cases) EXPECT_EQ(app::spokenText(c.tip, false), c.spoken) << c.tip;
}

// With true nothing is respelled, so "+" and the brackets stay as written; only the part from "||"
// on is cut away.
TEST(SpeechText, EnglishTipsAreSpokenAsWrittenWithoutTheAuthorsPart) {
    EXPECT_EQ(app::spokenText("Press Command+S to save", true), "Press Command+S to save");
    EXPECT_EQ(app::spokenText("Tap [Run]||Run,Ran", true), "Tap [Run]");
}

}  // namespace
