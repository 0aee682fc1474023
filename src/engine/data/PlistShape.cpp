#include "engine/data/PlistShape.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kBinaryMagic = "bplist00";

std::string tooDeep(int maxDepth) {
    return "arrays and dictionaries nested deeper than " + std::to_string(maxDepth) + " levels";
}

// --- XML ---------------------------------------------------------------------------------

/// True when the tag opening at `at` ("<array" or "<dict") is written "<.../>".
bool selfClosing(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at);
    return close != std::string_view::npos && text[close - 1] == '/';
}

/// True when `text` at `at` holds `name` followed by the end of a tag name.
bool tagNamed(std::string_view text, std::size_t at, std::string_view name) {
    if (text.substr(at, name.size()) != name) return false;
    const std::size_t after = at + name.size();
    return after < text.size() && (text[after] == '>' || text[after] == '/' || text[after] == ' ' ||
                                   text[after] == '\t' || text[after] == '\n' || text[after] == '\r');
}

std::string xmlProblem(std::string_view text, int maxDepth) {
    int depth = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        // Comments and character data may hold anything that looks like a tag.
        for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"<!--", "-->"},
                                          {"<![CDATA[", "]]>"}}) {
            if (text.substr(at, open.size()) != open) continue;
            at = text.find(close, at + open.size());
            if (at == std::string_view::npos) return {};
        }
        if (at + 1 >= text.size()) break;
        if (text[at + 1] == '/') {
            if (tagNamed(text, at + 2, "array") || tagNamed(text, at + 2, "dict")) --depth;
        } else if ((tagNamed(text, at + 1, "array") || tagNamed(text, at + 1, "dict")) && !selfClosing(text, at)) {
            if (++depth > maxDepth) return tooDeep(maxDepth);
        }
    }
    return {};
}

// --- Binary ------------------------------------------------------------------------------

/// A binary property list's object table, read just far enough to follow its references.
class BinaryObjects {
public:
    /// Nothing when the trailer or the offset table cannot be read.
    static std::optional<BinaryObjects> read(std::string_view bytes) {
        constexpr std::size_t kTrailer = 32;
        if (bytes.size() < kBinaryMagic.size() + kTrailer) return std::nullopt;
        BinaryObjects objects(bytes);
        const std::size_t trailer = bytes.size() - kTrailer;
        objects._offsetSize = static_cast<uint8_t>(bytes[trailer + 6]);
        objects._refSize = static_cast<uint8_t>(bytes[trailer + 7]);
        const uint64_t count = objects.number(trailer + 8, 8).value_or(0);
        objects._top = objects.number(trailer + 16, 8).value_or(UINT64_MAX);
        const uint64_t table = objects.number(trailer + 24, 8).value_or(UINT64_MAX);
        if (objects._offsetSize < 1 || objects._offsetSize > 8 || objects._refSize < 1 || objects._refSize > 8)
            return std::nullopt;
        // Each object takes at least one byte and one table entry, so the file bounds the count.
        if (count == 0 || count > bytes.size() || objects._top >= count || table > trailer ||
            (trailer - table) / objects._offsetSize < count)
            return std::nullopt;
        objects._count = static_cast<std::size_t>(count);
        objects._table = static_cast<std::size_t>(table);
        return objects;
    }

    std::size_t count() const { return _count; }
    std::size_t top() const { return static_cast<std::size_t>(_top); }

    struct Object {
        bool container = false;
        std::vector<std::size_t> children;  ///< the objects it refers to
        bool keyWithNul = false;            ///< a dictionary with a key holding a NUL character
    };

    /// Object `index` as far as nesting goes; nothing when it cannot be read.
    std::optional<Object> object(std::size_t index) const {
        const auto start = offsetOf(index);
        if (!start) return std::nullopt;
        const unsigned kind = static_cast<uint8_t>(_bytes[*start]) >> 4;
        constexpr unsigned kArray = 0xA, kSet = 0xC, kDict = 0xD;
        if (kind != kArray && kind != kSet && kind != kDict) return Object{};
        const auto counted = countAfterMarker(*start);
        if (!counted) return std::nullopt;
        auto [at, length] = *counted;
        const uint64_t refs = kind == kDict ? length * 2 : length;
        if (refs > (_bytes.size() - at) / _refSize) return std::nullopt;
        Object result{true, {}, false};
        result.children.reserve(static_cast<std::size_t>(refs));
        for (uint64_t i = 0; i < refs; ++i, at += _refSize) {
            const auto ref = number(at, _refSize);
            if (!ref || *ref >= _count) return std::nullopt;
            result.children.push_back(static_cast<std::size_t>(*ref));
            if (kind == kDict && i < length && holdsNul(result.children.back())) result.keyWithNul = true;
        }
        return result;
    }

private:
    explicit BinaryObjects(std::string_view bytes) : _bytes(bytes) {}

    std::optional<std::size_t> offsetOf(std::size_t index) const {
        const auto offset = number(_table + index * _offsetSize, _offsetSize);
        if (!offset || *offset >= _bytes.size()) return std::nullopt;
        return static_cast<std::size_t>(*offset);
    }

    /// Where the content of the object at `start` begins and its count of items, bytes or
    /// characters: the marker's low half, or when that is 15 an integer object after it.
    std::optional<std::pair<std::size_t, uint64_t>> countAfterMarker(std::size_t start) const {
        std::size_t at = start + 1;
        uint64_t count = static_cast<uint8_t>(_bytes[start]) & 0xf;
        if (count == 0xf) {
            // Marker 0x1n, then 2^n bytes.
            if (at >= _bytes.size()) return std::nullopt;
            const auto marker = static_cast<uint8_t>(_bytes[at++]);
            if (marker >> 4 != 0x1 || (marker & 0xf) > 3) return std::nullopt;
            const std::size_t width = std::size_t{1} << (marker & 0xf);
            const auto read = number(at, width);
            if (!read) return std::nullopt;
            count = *read;
            at += width;
        }
        if (count > _bytes.size()) return std::nullopt;
        return std::pair{at, count};
    }

    /// True when object `index` is a text (ASCII or UTF-16) holding a NUL character.
    bool holdsNul(std::size_t index) const {
        const auto start = offsetOf(index);
        if (!start) return false;
        const unsigned kind = static_cast<uint8_t>(_bytes[*start]) >> 4;
        constexpr unsigned kAscii = 0x5, kUtf16 = 0x6;
        if (kind != kAscii && kind != kUtf16) return false;
        const auto counted = countAfterMarker(*start);
        if (!counted) return false;
        const std::size_t unit = kind == kUtf16 ? 2 : 1;
        const std::string_view text = _bytes.substr(counted->first, static_cast<std::size_t>(counted->second) * unit);
        for (std::size_t i = 0; i + unit <= text.size(); i += unit)
            if (text.substr(i, unit).find_first_not_of('\0') == std::string_view::npos) return true;
        return false;
    }

    /// The big-endian number of `width` bytes at `at`, or nothing past the end.
    std::optional<uint64_t> number(std::size_t at, std::size_t width) const {
        if (at > _bytes.size() || width > _bytes.size() - at) return std::nullopt;
        uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(_bytes[at + i]);
        return value;
    }

    std::string_view _bytes;
    uint8_t _offsetSize = 0;
    uint8_t _refSize = 0;
    std::size_t _count = 0;
    uint64_t _top = 0;
    std::size_t _table = 0;
};

std::string binaryProblem(std::string_view bytes, int maxDepth, std::size_t maxValues) {
    const std::optional<BinaryObjects> objects = BinaryObjects::read(bytes);
    if (!objects) return "a binary property list whose object table cannot be read";

    // Post-order walk with an explicit stack of the open containers; each object's expanded
    // size is kept, so a shared object is measured once however often it is referred to.
    enum class State : uint8_t { Unseen, Open, Measured };
    std::vector<State> state(objects->count(), State::Unseen);
    std::vector<uint64_t> expanded(objects->count(), 1);
    struct Frame {
        std::size_t index;
        std::vector<std::size_t> children;
        std::size_t next = 0;
        uint64_t total = 1;  ///< values so far: itself and its measured children
    };
    std::vector<Frame> stack;
    const std::string tooMany =
        "a binary property list that expands to more than " + std::to_string(maxValues) + " values";
    // Opens a container (scalars are measured at once); a problem, or empty.
    const auto visit = [&](std::size_t index) -> std::string {
        std::optional<BinaryObjects::Object> read = objects->object(index);
        if (!read) return "a binary property list with an object that cannot be read";
        // NOTE: libplist stops the program when it hands out such a key.
        if (read->keyWithNul) return "a binary property list with a key holding a NUL character";
        if (!read->container) {
            state[index] = State::Measured;
            return {};
        }
        if (stack.size() >= static_cast<std::size_t>(maxDepth)) return tooDeep(maxDepth);
        state[index] = State::Open;
        stack.push_back({index, std::move(read->children)});
        return {};
    };
    if (std::string problem = visit(objects->top()); !problem.empty()) return problem;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.children.size()) {
            expanded[frame.index] = frame.total;
            state[frame.index] = State::Measured;
            const uint64_t total = frame.total;
            stack.pop_back();
            if (!stack.empty() && (stack.back().total += total) > maxValues) return tooMany;
            continue;
        }
        const std::size_t child = frame.children[frame.next++];
        if (state[child] == State::Open) return "a binary property list that contains itself";
        if (state[child] == State::Unseen) {
            if (std::string problem = visit(child); !problem.empty()) return problem;
            // A container was opened: it is added to its parent when it is measured.
            if (state[child] == State::Open) continue;
        }
        if ((frame.total += expanded[child]) > maxValues) return tooMany;
    }
    return {};
}

}  // namespace

std::string plistShapeProblem(std::string_view bytes, int maxDepth, std::size_t maxValues) {
    if (bytes.substr(0, kBinaryMagic.size()) == kBinaryMagic) return binaryProblem(bytes, maxDepth, maxValues);
    return xmlProblem(bytes, maxDepth);
}

}  // namespace engine
