/*
 * Paints a source editor from a JSON "editor" object. CodeView lays out and highlights each
 * visible line once in its constructor, stopping at the first line that would overflow the body.
 * It then paints in layers: line tints, selection, gutter, coloured text, caret, issue pills and
 * debugger label. While painting it marks named canvas regions for lines, gutters, tokens, issues
 * and completion rows. Each entry point builds a fresh CodeView, so the completion list lays the
 * code out again on its own.
 */
#include "CodeEditor.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "Editor.h"
#include "Icons.h"
#include "IdeLayout.h"
#include "Json.h"
#include "Palette.h"
#include "SwiftHighlighter.h"

namespace screens {

using namespace palette;
using geometry::kCodeLineHeight;
using geometry::kGutterWidth;

namespace {

constexpr double kTopPadding = 6;
constexpr double kTextGap = 10;  // between the gutter and the code
constexpr double kCompletionWidth = 340;
constexpr double kCompletionRow = 21;
// The completion list shows at most this many rows; later items are not drawn.
constexpr size_t kCompletionMaxRows = 9;

struct KindColour {
    CodeKind kind;
    Colour colour;
    bool bold;
};

constexpr KindColour kSyntaxColours[]{
    {CodeKind::Plain, kCodePlain, false},         {CodeKind::Keyword, kCodeKeyword, true},
    {CodeKind::Type, kCodeType, false},           {CodeKind::String, kCodeString, false},
    {CodeKind::Number, kCodeNumber, false},       {CodeKind::Comment, kCodeComment, false},
    {CodeKind::Attribute, kCodeAttribute, false}, {CodeKind::Call, kCodeCall, false},
    {CodeKind::Member, kCodeMember, false},
};

// A kind missing from the table falls back to the first entry, plain unbolded text.
const KindColour& syntaxColour(CodeKind kind) {
    for (const KindColour& entry : kSyntaxColours)
        if (entry.kind == kind) return entry;
    return kSyntaxColours[0];
}

/// A code position: 1-based line number (as shown) and column.
struct Position {
    int line = 0;
    int column = 1;
};

Position positionOf(const json::json& value) {
    if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number()) return {};
    return {value[0].get<int>(), value[1].get<int>()};
}

bool before(const Position& a, const Position& b) {
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// Non-numeric entries are skipped, and duplicate numbers collapse.
std::set<int> lineSet(const json::json& value) {
    std::set<int> lines;
    if (value.is_array())
        for (const json::json& entry : value)
            if (entry.is_number()) lines.insert(entry.get<int>());
    return lines;
}

/// Everything drawn about one visible line.
struct CodeLine {
    int number;
    std::string text;
    Box row;  ///< the whole line across the body
    std::unique_ptr<TextLayout> layout;
    std::vector<CodeToken> tokens;
};

class CodeView {
public:
    CodeView(ScreenCanvas& canvas, const json::json& editor, const Box& body)
        : _canvas(canvas),
          _painter(canvas.painter()),
          _editor(editor),
          _body(body),
          _textX(body.x + kGutterWidth + kTextGap) {
        const json::json& code = json::at(editor, "code");
        // The "code" key must hold an array for its lines to be used; otherwise defaultCode()
        // supplies the text.
        const std::vector<std::string> lines = code.is_array() ? json::texts(editor, "code") : defaultCode();
        const int first = json::integer(editor, "firstLine", 1);
        SwiftHighlighter highlighter;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Rows start kTopPadding below the body and are kCodeLineHeight apart. Line numbering
            // starts at "firstLine", so index 0 is shown as that number.
            const Box row{body.x, body.y + kTopPadding + kCodeLineHeight * static_cast<double>(i), body.w,
                          kCodeLineHeight};
            if (row.bottom() > body.bottom()) break;
            auto layout = std::make_unique<TextLayout>(_painter, lines[i], fonts::kCode);
            auto tokens = highlighter.line(lines[i]);
            _lines.push_back({first + static_cast<int>(i), lines[i], row, std::move(layout), std::move(tokens)});
        }
        _cursor = positionOf(json::at(editor, "cursor"));
        _debugLine = json::integer(editor, "currentLine", 0);
    }

    // The order is the stacking order: backgrounds and selection sit under the text, and caret,
    // issue pills and debugger label sit over it. The clip scope keeps everything inside the body.
    void paint() {
        _painter.fill(_body, kEditor);
        auto scope = _painter.scope();
        _painter.clip(_body);
        for (const CodeLine& line : _lines) lineBackground(line);
        selection();
        for (const CodeLine& line : _lines) {
            gutter(line);
            text(line);
            markLine(line);
        }
        caret();
        issues();
        debuggerLabel();
    }

    void paintCompletion() const;

private:
    const CodeLine* lineNumbered(int number) const {
        for (const CodeLine& line : _lines)
            if (line.number == number) return &line;
        return nullptr;
    }

    // Columns are 1-based characters, turned into a byte offset so the layout can measure to that
    // point.
    double xOf(const CodeLine& line, int column) const {
        return _textX + line.layout->xAt(byteOfColumn(line.text, column));
    }

    // The debugger's line tint wins over the current-line tint. Each issue on the line then adds a
    // translucent wash on top, so two issues darken it twice.
    void lineBackground(const CodeLine& line) const {
        if (line.number == _debugLine)
            _painter.fill(line.row, kDebugLine);
        else if (line.number == _cursor.line)
            _painter.fill(line.row, kEditorCurrentLine);
        for (const json::json& issue : json::at(_editor, "issues")) {
            if (json::integer(issue, "line") != line.number) continue;
            const bool error = json::text(issue, "kind", "error") == "error";
            _painter.fill(line.row, (error ? kIssueError : kIssueWarning).withAlpha(0.16));
        }
    }

    void selection() const {
        const json::json& selection = json::at(_editor, "selection");
        Position from = positionOf(json::at(selection, "from"));
        Position to = positionOf(json::at(selection, "to"));
        // A selection with either end missing or unreadable is not drawn.
        if (from.line == 0 || to.line == 0) return;
        // Endpoints may come in either order; swapping lets "from" always be the earlier one.
        if (before(to, from)) std::swap(from, to);
        for (const CodeLine& line : _lines) {
            if (line.number < from.line || line.number > to.line) continue;
            const double left = line.number == from.line ? xOf(line, from.column) : _textX;
            // The first line starts at the "from" column and the last ends at the "to" column.
            // Lines in between run from the text start to 6 pixels past their text.
            const double right = line.number == to.line ? xOf(line, to.column) : _textX + line.layout->width() + 6;
            _painter.fill(Box{left, line.row.y, right - left, line.row.h}, kEditorSelection);
        }
    }

    void gutter(const CodeLine& line) const {
        const Box number{_body.x, line.row.y, kGutterWidth - 8, line.row.h};
        // A breakpoint turns the gutter number into an arrow-shaped flag whose right tip points at
        // the code. It also brightens the number more than the cursor line does.
        const bool breakpoint = lineSet(json::at(_editor, "breakpoints")).contains(line.number);
        if (breakpoint) {
            const Box marker{_body.x + 4, line.row.y + 1, kGutterWidth - 2, line.row.h - 2};
            _painter.polygon({{marker.x, marker.y},
                              {marker.right() - 7, marker.y},
                              {marker.right(), marker.centreY()},
                              {marker.right() - 7, marker.bottom()},
                              {marker.x, marker.bottom()}},
                             kBreakpoint);
        }
        if (line.number == _debugLine) {
            const double y = line.row.centreY();
            const double x = _body.x + kGutterWidth - 2;
            _painter.polygon({{x - 10, y - 6}, {x, y}, {x - 10, y + 6}}, kDebugLineLabel);
        }
        const bool current = line.number == _cursor.line || breakpoint;
        _painter.textIn(number, std::to_string(line.number), fonts::kGutter,
                        breakpoint ? kTextStrong
                        : current  ? kText
                                   : kGutterText,
                        Align::Right);
        // The whole gutter width is marked, including where the breakpoint flag sits, under
        // "editor.gutter:<number>".
        _canvas.mark("editor.gutter:" + std::to_string(line.number),
                     Box{_body.x, line.row.y, kGutterWidth, line.row.h});
    }

    void text(const CodeLine& line) const {
        std::vector<ColourSpan> spans;
        for (const CodeToken& token : line.tokens) {
            const KindColour& style = syntaxColour(token.kind);
            spans.push_back({token.begin, token.end, style.colour, style.bold});
        }
        line.layout->colour(spans);
        // Colour spans are applied to the layout before drawing, and kCodePlain is passed to the
        // draw call alongside them.
        line.layout->draw(_textX, line.row.centreY(), kCodePlain);
    }

    void markLine(const CodeLine& line) const {
        const std::string number = std::to_string(line.number);
        _canvas.mark("editor.line:" + number, Box{_textX - 4, line.row.y, _body.right() - _textX + 4, line.row.h});
        for (const CodeToken& token : line.tokens) {
            markToken(line, number, token.begin, token.end);
            // A string is also reachable by its text without the quotes.
            if (token.kind == CodeKind::String && token.end - token.begin > 2 && line.text[token.begin] == '"')
                markToken(line, number, token.begin + 1, line.text[token.end - 1] == '"' ? token.end - 1 : token.end);
        }
    }

    // Token regions are named "editor.token:<line>:<text>". When the same text occurs twice on a
    // line, the first occurrence keeps the name.
    void markToken(const CodeLine& line, const std::string& number, size_t begin, size_t end) const {
        const std::string name = "editor.token:" + number + ":" + line.text.substr(begin, end - begin);
        if (!_canvas.find(name).empty()) return;
        const double left = _textX + line.layout->xAt(begin);
        const double right = _textX + line.layout->xAt(end);
        const Box box{left, line.row.y, right - left, line.row.h};
        // A token running past the body, such as text clipped at the right edge, gets no mark.
        if (_body.contains(box)) _canvas.mark(name, box);
    }

    void caret() const {
        const CodeLine* line = lineNumbered(_cursor.line);
        if (line == nullptr) return;
        const double x = xOf(*line, _cursor.column);
        _painter.fill(Box{x - 0.5, line->row.y + 1, 2, line->row.h - 2}, kCaret);
    }

    /// A message pill at the right end of a line, not covering the line's own text when there is
    /// room; a long message is cut to the space left.
    Box rightPill(const CodeLine& line, double width) const {
        // The pill starts 24 pixels after the text, or right-aligned when that is further right,
        // but never further right than 160 pixels from the body's end. Its width is cut to end 10
        // pixels short of that end. With body.right 1000 and width 200: short text ending at 400
        // gives x = 790 and w = 200. Text ending at 900 gives x = 840 and w = 150.
        const double textEnd = _textX + line.layout->width() + 24;
        const double x = std::min(std::max(textEnd, _body.right() - width - 10), _body.right() - 160);
        return Box{x, line.row.y + 1, std::min(width, _body.right() - 10 - x), line.row.h - 2};
    }

    void issues() const {
        for (const json::json& issue : json::at(_editor, "issues")) {
            const CodeLine* line = lineNumbered(json::integer(issue, "line"));
            if (line == nullptr) continue;
            const bool error = json::text(issue, "kind", "error") == "error";
            const Colour colour = error ? kIssueError : kIssueWarning;
            const std::string message = json::text(issue, "message");
            // The extra 30 pixels leave room for the 22-pixel glyph strip and padding before the
            // message.
            const Box pill = rightPill(*line, _painter.textWidth(message, fonts::kSmall) + 30);
            _painter.fillRound(pill, 4, colour.shaded(-0.45));
            _painter.fillRound(Box{pill.x, pill.y, 22, pill.h}, 4, colour.shaded(-0.2));
            drawGlyph(_painter, error ? Glyph::Error : Glyph::Warning, pill.x + 11, pill.centreY(), 12,
                      error ? rgb(0xffffff) : colour);
            _painter.textIn(Box{pill.x + 27, pill.y, pill.w - 30, pill.h}, message, fonts::kSmall, kTextStrong);
            _canvas.mark("editor.issue:" + std::to_string(line->number), pill);
        }
    }

    void debuggerLabel() const {
        const CodeLine* line = lineNumbered(_debugLine);
        if (line == nullptr) return;
        // Without "currentLineLabel" a fixed breakpoint label is shown.
        const std::string label = json::text(_editor, "currentLineLabel", "Thread 1: breakpoint 1.1");
        const Box pill = rightPill(*line, _painter.textWidth(label, fonts::kSmall) + 16);
        _painter.fillRound(pill, 4, kDebugLineLabel);
        _painter.textIn(pill.inset(8, 0), label, fonts::kSmall, kTextStrong);
    }

    // References into the canvas, painter and JSON: a CodeView must not outlive the objects it was
    // built from.
    ScreenCanvas& _canvas;
    const Painter& _painter;
    const json::json& _editor;
    Box _body;
    double _textX;
    std::vector<CodeLine> _lines;
    Position _cursor;
    int _debugLine = 0;
};

struct CompletionBadge {
    char letter;
    Colour colour;
};

/// Methods "M", types "T", everything else a property "V", as the list marks them.
CompletionBadge badgeOf(const std::string& item) {
    // The empty-item case is only reached after find('(') returns npos, so front() is not called
    // on an empty string there. Names such as "Text(" count as types because an uppercase start is
    // checked first.
    if (item.find('(') != std::string::npos && !std::isupper(static_cast<unsigned char>(item.front())))
        return {'M', kCodeCall.shaded(-0.2)};
    if (!item.empty() && std::isupper(static_cast<unsigned char>(item.front()))) return {'T', kCodeType.shaded(-0.3)};
    return {'V', kCodeMember.shaded(-0.25)};
}

void CodeView::paintCompletion() const {
    const json::json& completion = json::at(_editor, "completion");
    const std::vector<std::string> items = json::texts(completion, "items");
    if (items.empty()) return;
    // The list anchors to its own "line" and "column" if given, else to the cursor. With no
    // visible anchor line, nothing is drawn.
    const CodeLine* line = lineNumbered(json::integer(completion, "line", _cursor.line));
    if (line == nullptr) return;
    const int selected = json::integer(completion, "selected", 0);
    const size_t rows = std::min(items.size(), kCompletionMaxRows);
    // Shifted 28 pixels left so the item text, which starts 30 pixels into the row after the
    // badge, lines up roughly with the typed column.
    const double x = xOf(*line, json::integer(completion, "column", _cursor.column)) - 28;
    const double height = kCompletionRow * static_cast<double>(rows) + 8;
    // Below the line when it fits on the screen, else above it.
    const double below = line->row.bottom() + 2;
    // The fit test uses the whole screen's height, not the body's, so the list may hang below the
    // editor over other panels.
    const double y = below + height <= geometry::kScreenHeight - 4 ? below : line->row.y - 2 - height;
    // Clamped so the list's right edge stays 4 pixels inside the screen width.
    const Box box{std::min(x, geometry::kScreenWidth - kCompletionWidth - 4), y, kCompletionWidth, height};
    _painter.shadow(box, 6, 10);
    _painter.fillRound(box, 6, kPopup);
    _painter.strokeRound(box, 6, 1, kHairline.withAlpha(0.16));
    for (size_t i = 0; i < rows; ++i) {
        const Box row{box.x + 4, box.y + 4 + kCompletionRow * static_cast<double>(i), box.w - 8, kCompletionRow};
        // A "selected" index of 9 or more, or a negative one, highlights no row.
        const bool isSelected = static_cast<int>(i) == selected;
        if (isSelected) _painter.fillRound(row, 4, kAccent);
        const CompletionBadge badge = badgeOf(items[i]);
        const Box badgeBox{row.x + 6, row.centreY() - 8, 16, 16};
        _painter.fillRound(badgeBox, 4, badge.colour);
        _painter.textIn(badgeBox, std::string(1, badge.letter), fonts::kSmallBold, kTextStrong, Align::Centre);
        _painter.textIn(Box{row.x + 30, row.y, row.w - 36, row.h}, items[i], fonts::kCodeSmall,
                        isSelected ? kTextStrong : kText);
        _canvas.mark("editor.completion:" + std::to_string(i), row);
    }
}

}  // namespace

// Each step moves past one lead byte and its 10xxxxxx continuation bytes. In "héllo", column 3
// skips "h" (1 byte) and "é" (2 bytes) and returns 3. Column 1 or less returns 0, and a column
// past the end returns the line's size.
size_t byteOfColumn(std::string_view line, int column) {
    size_t index = 0;
    for (int c = 1; c < column && index < line.size(); ++c) {
        ++index;
        while (index < line.size() && (static_cast<unsigned char>(line[index]) & 0xC0) == 0x80) ++index;
    }
    return index;
}

void paintCodeEditor(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body, const std::string&) {
    CodeView(canvas, editor, body).paint();
}

void paintCodeCompletion(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body) {
    CodeView(canvas, editor, body).paintCompletion();
}

}  // namespace screens
