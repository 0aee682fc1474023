// Swift lines split into tokens and coloured by kind, as the code editor shows them.

#include "screen/SwiftHighlighter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using screens::CodeKind;
using screens::SwiftHighlighter;

namespace {

// One case: a source line, the exact text of one token in it, and the kind that token must get.
struct Expected {
    const char* line;
    const char* token;
    CodeKind kind;
};

/// The kind of the first token whose text is `token`.
std::optional<CodeKind> kindOf(const std::string& line, const std::string& token) {
    // A new highlighter for each lookup keeps an open block comment from one case from spilling
    // into the next.
    SwiftHighlighter highlighter;
    for (const auto& found : highlighter.line(line))
        if (line.substr(found.begin, found.end - found.begin) == token) return found.kind;
    return std::nullopt;
}

// Among these rules: a capitalised name is a Type, a name before ( is a Call, a name after . is a
// Member, the name after func is Plain, and true, nil and #Preview are keywords. An interpolated
// string splits into the string part before \(, the expression's own tokens, and the closing
// quote. Offsets are bytes, so the Chinese lines test multi-byte text.
const std::vector<Expected> kTokens{
    {"import SwiftUI", "import", CodeKind::Keyword},
    {"import SwiftUI", "SwiftUI", CodeKind::Type},
    {"struct ContentView: View {", "struct", CodeKind::Keyword},
    {"struct ContentView: View {", "View", CodeKind::Type},
    {"    @State private var count = 0", "@State", CodeKind::Attribute},
    {"    @State private var count = 0", "private", CodeKind::Keyword},
    {"    @State private var count = 0", "count", CodeKind::Plain},
    {"    @State private var count = 0", "0", CodeKind::Number},
    {"let ratio = 0.75", "0.75", CodeKind::Number},
    {"let hex = 0xff", "0xff", CodeKind::Number},
    {"Text(\"Hello, world!\")", "Text", CodeKind::Type},
    {"Text(\"Hello, world!\")", "\"Hello, world!\"", CodeKind::String},
    {"print(\"a \\\"quoted\\\" word\")", "\"a \\\"quoted\\\" word\"", CodeKind::String},
    {"print(total)", "print", CodeKind::Call},
    {"print(total)", "total", CodeKind::Plain},
    {"    .padding()", "padding", CodeKind::Member},
    {"    .foregroundColor(.blue)", "blue", CodeKind::Member},
    {"func greet(name: String) -> String {", "greet", CodeKind::Plain},
    {"func greet(name: String) -> String {", "String", CodeKind::Type},
    {"let x = 1 // the answer", "// the answer", CodeKind::Comment},
    {"let x = /* inline */ 2", "/* inline */", CodeKind::Comment},
    {"let x = /* inline */ 2", "2", CodeKind::Number},
    {"#Preview {", "#Preview", CodeKind::Keyword},
    {"if flag == true { return nil }", "true", CodeKind::Keyword},
    {"if flag == true { return nil }", "nil", CodeKind::Keyword},
    {"Text(\"Count: \\(count + 1)\")", "count", CodeKind::Plain},
    {"Text(\"Count: \\(count + 1)\")", "1", CodeKind::Number},
    {"Text(\"Count: \\(count + 1)\")", "\"Count: ", CodeKind::String},
    {"Text(\"Count: \\(count + 1)\")", "\"", CodeKind::String},
    {"Text(\"你好\") // 中文", "\"你好\"", CodeKind::String},
    {"Text(\"你好\") // 中文", "// 中文", CodeKind::Comment},
};

TEST(SwiftHighlighter, ClassifiesTokensByKind) {
    for (const Expected& expected : kTokens) {
        const auto kind = kindOf(expected.line, expected.token);
        ASSERT_TRUE(kind.has_value()) << "no token \"" << expected.token << "\" in: " << expected.line;
        EXPECT_EQ(*kind, expected.kind) << "\"" << expected.token << "\" in: " << expected.line;
    }
}

TEST(SwiftHighlighter, ABlockCommentRunsOnToTheLinesAfterIt) {
    // The same highlighter is used for all three lines, because the open comment carries across
    // calls.
    SwiftHighlighter highlighter;
    highlighter.line("/* first");
    const auto middle = highlighter.line("still a comment");
    // A line wholly inside a block comment yields exactly one Comment token.
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(middle[0].kind, CodeKind::Comment);
    const auto last = highlighter.line("end */ let x = 1");
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[0].kind, CodeKind::Comment);
    EXPECT_EQ(last[1].kind, CodeKind::Keyword);
}

TEST(SwiftHighlighter, TokensCoverTheLineWithoutItsSpaces) {
    const std::string line = "    let total = price * 2 // sum";
    SwiftHighlighter highlighter;
    std::string joined;
    size_t previousEnd = 0;
    // Tokens must come in order, without overlaps, and never be empty.
    for (const auto& token : highlighter.line(line)) {
        EXPECT_GE(token.begin, previousEnd);
        EXPECT_LT(token.begin, token.end);
        joined += line.substr(token.begin, token.end - token.begin);
        previousEnd = token.end;
    }
    std::string withoutSpaces = line;
    std::erase(withoutSpaces, ' ');
    std::string joinedWithoutSpaces = joined;
    // Spaces are removed from both sides because tokens such as // sum keep their inner space.
    // Only the spaces between tokens may be left out of the tokens.
    std::erase(joinedWithoutSpaces, ' ');
    EXPECT_EQ(joinedWithoutSpaces, withoutSpaces);
}

}  // namespace
