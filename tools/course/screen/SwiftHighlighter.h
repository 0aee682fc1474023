#pragma once
// Splits Swift source lines into tokens and classifies them the way the tool colours them.
// Lines are fed in order because a block comment may span several of them.

#include <string_view>
#include <vector>

namespace screens {

enum class CodeKind { Plain, Keyword, Type, String, Number, Comment, Attribute, Call, Member };

/// A token of one line: bytes [begin, end). Spaces belong to no token.
struct CodeToken {
    size_t begin = 0;
    size_t end = 0;
    CodeKind kind = CodeKind::Plain;
};

class SwiftHighlighter {
public:
    /// The tokens of the next line of the file, left to right.
    std::vector<CodeToken> line(std::string_view text);

private:
    bool _inBlockComment = false;
};

}  // namespace screens
