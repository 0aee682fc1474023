#include "SwiftHighlighter.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace screens {

namespace {

// Kept sorted: looked up with binary search.
constexpr std::string_view kKeywords[]{
    "Any",       "Self",        "actor",   "any",      "as",        "associatedtype",
    "async",     "await",       "break",   "case",     "catch",     "class",
    "continue",  "convenience", "default", "defer",    "deinit",    "didSet",
    "do",        "dynamic",     "else",    "enum",     "extension", "fallthrough",
    "false",     "fileprivate", "final",   "for",      "func",      "get",
    "guard",     "if",          "import",  "in",       "indirect",  "init",
    "inout",     "internal",    "is",      "lazy",     "let",       "mutating",
    "nil",       "nonisolated", "open",    "operator", "override",  "private",
    "protocol",  "public",      "repeat",  "required", "rethrows",  "return",
    "self",      "set",         "some",    "static",   "struct",    "subscript",
    "super",     "switch",      "throw",   "throws",   "true",      "try",
    "typealias", "var",         "weak",    "where",    "while",
};
// An out-of-order keyword fails the build instead of making binary_search miss words; ordering is
// by byte, which is why "Any" and "Self" come first.
static_assert(std::is_sorted(std::begin(kKeywords), std::end(kKeywords)), "kKeywords must stay sorted");

/// Keywords after which a name is being declared, not used: it stays plain.
constexpr std::array<std::string_view, 3> kDeclaring{"func", "let", "var"};

bool isKeyword(std::string_view word) { return std::binary_search(std::begin(kKeywords), std::end(kKeywords), word); }

// Bytes with the high bit set count as identifier characters, so UTF-8 letters stay inside a word
// instead of becoming separate one-byte tokens.
bool isIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }
bool isIdentifierPart(char c) { return isIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c)); }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

/// Lexes one line (or the inside of a string interpolation) into tokens.
class LineLexer {
public:
    LineLexer(std::string_view text, size_t offset, bool& inBlockComment, std::vector<CodeToken>& out)
        : _text(text), _offset(offset), _inBlockComment(inBlockComment), _out(out) {}

    void run() {
        // A line that continues a block comment is treated as comment from its first byte.
        if (_inBlockComment) blockComment(0);
        while (_at < _text.size()) next();
    }

private:
    void next() {
        const char c = _text[_at];
        if (c == ' ' || c == '\t') {
            ++_at;
        } else if (startsWith("//")) {
            emit(_at, _text.size(), CodeKind::Comment);
        } else if (startsWith("/*")) {
            _inBlockComment = true;
            blockComment(_at);
        } else if (c == '"') {
            string();
        } else if (isDigit(c)) {
            number();
        } else if ((c == '@' || c == '#') && _at + 1 < _text.size() && isIdentifierStart(_text[_at + 1])) {
            const size_t start = _at++;
            skipIdentifier();
            emit(start, _at, c == '@' ? CodeKind::Attribute : CodeKind::Keyword);
        } else if (isIdentifierStart(c)) {
            identifier();
        } else {
            // Operators and brackets become one-byte Plain tokens.
            emit(_at, _at + 1, CodeKind::Plain);
        }
    }

    bool startsWith(std::string_view prefix) const { return _text.substr(_at, prefix.size()) == prefix; }

    // Setting _at to the end is how handlers advance; a handler that emits nothing must move _at
    // itself.
    void emit(size_t begin, size_t end, CodeKind kind) {
        _out.push_back({_offset + begin, _offset + end, kind});
        _at = end;
    }

    void blockComment(size_t start) {
        const size_t close = _text.find("*/", std::max(start + 2, _at));
        if (close == std::string_view::npos) {
            emit(start, _text.size(), CodeKind::Comment);
            return;
        }
        // The flag is cleared only when the comment closes; an unclosed one leaves it set for the
        // next line.
        _inBlockComment = false;
        emit(start, close + 2, CodeKind::Comment);
    }

    void skipIdentifier() {
        while (_at < _text.size() && isIdentifierPart(_text[_at])) ++_at;
    }

    void number() {
        const size_t start = _at;
        // Identifier characters are taken so "0x1F", "1_000" and "1e5" stay single tokens; a dot
        // joins only before a digit, so "3.14" is one token while "1..5" and "1.description" stop
        // at the dot.
        while (_at < _text.size() && (isIdentifierPart(_text[_at]) ||
                                      (_text[_at] == '.' && _at + 1 < _text.size() && isDigit(_text[_at + 1]))))
            ++_at;
        emit(start, _at, CodeKind::Number);
    }

    void identifier() {
        const size_t start = _at;
        skipIdentifier();
        const std::string_view word = _text.substr(start, _at - start);
        emit(start, _at, classify(word, start));
        _previousWord = word;
        // Stores the token count after this word, so declaredHere can tell that the next
        // identifier follows it with no token in between.
        _previousWordToken = _out.size();
    }

    CodeKind classify(std::string_view word, size_t start) const {
        if (isKeyword(word)) return CodeKind::Keyword;
        // Keywords are tested before the declaration check, so "func init" keeps init a keyword,
        // while "let Foo" stays Plain rather than Type.
        if (declaredHere()) return CodeKind::Plain;
        const bool afterDot = start > 0 && _text[start - 1] == '.';
        if (afterDot) return CodeKind::Member;
        if (std::isupper(static_cast<unsigned char>(word.front()))) return CodeKind::Type;
        // _at is already past the word: "print(" is a Call, "print (" stays Plain.
        if (_at < _text.size() && _text[_at] == '(') return CodeKind::Call;
        return CodeKind::Plain;
    }

    /// True right after "func", "let" or "var" with nothing but spaces between.
    bool declaredHere() const {
        return _previousWordToken == _out.size() &&
               std::find(kDeclaring.begin(), kDeclaring.end(), _previousWord) != kDeclaring.end();
    }

    void string() {
        size_t start = _at++;
        while (_at < _text.size()) {
            const char c = _text[_at];
            // At "\(" the string so far is emitted, and start is reset to wherever the
            // interpolation ends.
            if (c == '\\' && _at + 1 < _text.size() && _text[_at + 1] == '(') {
                interpolation(start);
                start = _at;
                continue;
            }
            if (c == '\\') {
                // Any other escape skips two bytes, so \" does not end the string; this can step
                // past the end, which the clamp below undoes.
                _at += 2;
                continue;
            }
            ++_at;
            if (c == '"') break;
        }
        _at = std::min(_at, _text.size());
        // An unterminated string runs to the end of the line.
        if (_at > start) emit(start, _at, CodeKind::String);
    }

    /// "\( … )" inside a string: the expression is code, its brackets plain.
    void interpolation(size_t stringStart) {
        if (_at > stringStart) emit(stringStart, _at, CodeKind::String);
        emit(_at, _at + 2, CodeKind::Plain);
        const size_t inner = _at;
        // Counting depth makes "\(f(x))" end at the ")" that matches the opening one, not at the
        // first ")".
        int depth = 1;
        while (_at < _text.size() && depth > 0) {
            if (_text[_at] == '(') ++depth;
            if (_text[_at] == ')') --depth;
            // Stops on the matching ")" rather than past it, so it can be emitted as a bracket.
            if (depth > 0) ++_at;
        }
        bool noComment = false;
        LineLexer(_text.substr(inner, _at - inner), _offset + inner, noComment, _out).run();
        // Without a closing ")" the interpolation runs to the end of the line and no bracket is
        // emitted.
        if (_at < _text.size()) emit(_at, _at + 1, CodeKind::Plain);
    }

    std::string_view _text;
    size_t _offset;
    size_t _at = 0;
    bool& _inBlockComment;
    std::vector<CodeToken>& _out;
    std::string_view _previousWord;
    size_t _previousWordToken = 0;  ///< the token count right after the previous word
};

}  // namespace

std::vector<CodeToken> SwiftHighlighter::line(std::string_view text) {
    std::vector<CodeToken> tokens;
    // Each call starts a fresh token list; the only state kept between lines is the block-comment
    // flag.
    LineLexer(text, 0, _inBlockComment, tokens).run();
    return tokens;
}

}  // namespace screens
