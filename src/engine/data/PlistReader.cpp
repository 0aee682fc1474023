/*
 * Turns property list bytes into engine Values through libplist. Before libplist runs, cheap
 * checks refuse empty or oversized data, a text file with a NUL byte, and shapes too deep or too
 * large according to `plistShapeProblem`. `convert` then walks the libplist tree recursively,
 * checking depth again as it goes, and maps booleans, integers, reals and strings to Values. Other
 * node types become null.
 */
#include "engine/data/PlistReader.h"

#include <plist/plist.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/data/PlistShape.h"

namespace engine {

namespace {

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// For example, 5000000000 becomes INT_MAX and -5000000000 becomes INT_MIN instead of wrapping.
int clampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::string stringOf(plist_t node) {
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    // A node that is not a string gives a null pointer and so an empty string. Passing the length
    // keeps the text from being cut at a NUL.
    return text ? std::string(text, length) : std::string();
}

constexpr std::string_view kBinaryMagic = "bplist00";

/// NOTE: libplist stops the program (an assertion) when it hands out a key holding a NUL
/// byte, and XML forbids the byte anyway: a text file holding one is refused before parsing.
bool isTextWithNul(std::string_view bytes) {
    // A binary file starts with the magic and may hold zero bytes, so only other input is scanned.
    return bytes.substr(0, kBinaryMagic.size()) != kBinaryMagic && bytes.find('\0') != std::string_view::npos;
}

bool convert(plist_t node, int depth, Value& out, std::string* error);

bool convertDict(plist_t node, int depth, Value& out, std::string* error) {
    ValueMap& map = out.makeMap();
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(node, &it);
    bool ok = true;
    while (ok) {
        char* key = nullptr;
        plist_t item = nullptr;
        // A null item marks the end of the dictionary. A key allocated along with it is freed
        // before the loop ends.
        plist_dict_next_item(node, it, &key, &item);
        if (!item) {
            free(key);  // NOLINT(cppcoreguidelines-no-malloc)
            break;
        }
        Value v;
        // A child that fails to convert is still stored, then the loop ends and false reaches the
        // caller.
        ok = convert(item, depth + 1, v, error);
        map[key ? key : ""] = std::move(v);
        free(key);  // NOLINT(cppcoreguidelines-no-malloc)
    }
    free(it);  // NOLINT(cppcoreguidelines-no-malloc)
    return ok;
}

bool convert(plist_t node, int depth, Value& out, std::string* error) {
    const plist_type type = plist_get_node_type(node);
    // Depth counts containers from 0 at the root. With a limit of 64, a container at depth 64 is
    // refused, while scalars at any depth pass.
    if ((type == PLIST_ARRAY || type == PLIST_DICT) && depth >= kMaxPlistDepth) {
        if (error) *error = "arrays and dictionaries nested deeper than " + std::to_string(kMaxPlistDepth) + " levels";
        return false;
    }
    switch (type) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            out = Value(b != 0);
            return true;
        }
        case PLIST_UINT: {
            uint64_t u = 0;
            plist_get_uint_val(node, &u);
            // libplist keeps negative integers as their two's complement bits.
            out = Value(clampToInt(static_cast<int64_t>(u)));
            return true;
        }
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(node, &d);
            out = Value(d);
            return true;
        }
        case PLIST_STRING:
        case PLIST_KEY: out = Value(stringOf(node)); return true;
        case PLIST_ARRAY: {
            ValueVector& list = out.makeVector();
            const uint32_t n = plist_array_get_size(node);
            list.reserve(n);
            for (uint32_t i = 0; i < n; ++i) {
                Value v;
                if (!convert(plist_array_get_item(node, i), depth + 1, v, error)) return false;
                list.push_back(std::move(v));
            }
            return true;
        }
        case PLIST_DICT: return convertDict(node, depth, out, error);
        default: out = Value(); return true;  // dates, data and uids carry nothing we read
    }
}

}  // namespace

Value parsePlist(const std::string& bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "the file is empty";
        return {};
    }
    if (bytes.size() > kMaxPlistBytes) {
        if (error) *error = "the file is larger than " + std::to_string(kMaxPlistBytes >> 20) + " MiB";
        return {};
    }
    if (isTextWithNul(bytes)) {
        if (error) *error = "a text property list holds a NUL byte";
        return {};
    }
    if (std::string problem = plistShapeProblem(bytes, kMaxPlistDepth, kMaxPlistValues); !problem.empty()) {
        if (error) *error = problem;
        return {};
    }
    plist_t raw = nullptr;
    // The size was already held to 16 MiB, so the cast to uint32_t cannot truncate it.
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &raw);
    PlistPtr root(raw);
    if (!root) {
        if (error) *error = "not a property list";
        return {};
    }
    Value result;
    if (!convert(root.get(), 0, result, error)) return {};
    // A root of an unread type converts to null without failing. It is told apart only by the
    // message, since the null Value is returned either way.
    if (result.isNull() && error) *error = "the root is a date, data or an identifier, nothing that is read";
    return result;
}

}  // namespace engine
