/*
 * Converts between a property-list dictionary and a SpriteSheet in both directions. Reading walks
 * the "frames" dictionary and builds each SheetFrame through frameFrom, which parses the text
 * fields with the shared string parsers and drops or repairs entries that cannot be drawn; it then
 * takes the texture name and size from "metadata". Writing builds a libplist tree of the same
 * shape, one frame at a time through frameToPlist, and turns it into XML text.
 */
#include "engine/sprites/SpriteSheet.h"

#include <plist/plist.h>

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/sprites/SpriteSheetStrings.h"

namespace engine {

namespace {

constexpr int kFormatVersion = 3;
// No picture of the program is larger than a texture can be; a frame claiming more (or an
// offset that far) would be drawn out of sight or blow up the quads made from it.
constexpr float kLargestExtent = 16384;

/// The pair under `key`: `fallback` when the key is missing, and also, with a warning, when
/// its text is malformed.
Vec2 pairAt(const ValueMap& entry, const std::string& key, Vec2 fallback, const std::string& where) {
    // A missing key gives a null value and the fallback, with no warning; only text that is
    // present but does not parse gives a warning.
    const Value& value = valueAt(entry, key);
    if (value.isNull()) return fallback;
    if (const auto pair = parsePair(value.asString())) return *pair;
    log::warning(where + ": malformed \"" + key + "\" \"" + value.asString() + "\"; using " +
                 pairToString(fallback.x, fallback.y));
    return fallback;
}

/// True when the frame's trimmed box can lie inside its whole picture, and that picture is no
/// larger than a texture.
bool plausibleTrim(const SheetFrame& frame) {
    // Example: for a 40x30 source, an offset of (-40, 12) passes and (41, 0) fails; a zero or
    // negative source width or height always fails.
    const Size& source = frame.sourceSize;
    const bool sizeFits = source.width > 0 && source.height > 0 && source.width <= kLargestExtent &&
                          source.height <= kLargestExtent;
    return sizeFits && std::abs(frame.offset.x) <= source.width && std::abs(frame.offset.y) <= source.height;
}

std::optional<SheetFrame> frameFrom(const std::string& name, const Value& value, const std::string& sheetName) {
    const std::string where = "frame \"" + name + "\" of sheet \"" + sheetName + "\"";
    const ValueMap& entry = value.asValueMap();
    const std::string rectText = valueAt(entry, "frame").asString();
    const std::optional<Rect> rect = parseRect(rectText);
    // Zero or negative width or height is reported as empty, and text that does not parse as
    // malformed; in both cases the frame is left out of the sheet.
    if (!rect || rect->size.width <= 0 || rect->size.height <= 0) {
        log::warning(where + ": " + (rect ? "empty" : "malformed") + " rectangle \"" + rectText + "\"; skipped");
        return std::nullopt;
    }
    SheetFrame frame;
    frame.name = name;
    frame.rect = *rect;
    frame.rotated = valueAt(entry, "rotated").asBool();
    frame.offset = pairAt(entry, "offset", {}, where);
    // The fallback is the rectangle's own size, so an untrimmed frame needs no "sourceSize": frame
    // {{0,0},{20,10}} without it gets 20x10.
    const Vec2 source = pairAt(entry, "sourceSize", {rect->size.width, rect->size.height}, where);
    frame.sourceSize = {source.x, source.y};
    // The offset and source size are reset together, so the frame is drawn at its stored size with
    // no shift; resetting only one would leave a mismatched pair.
    if (!plausibleTrim(frame)) {
        log::warning(where + ": impossible offset " + pairToString(frame.offset.x, frame.offset.y) + " or size " +
                     pairToString(source.x, source.y) + "; drawn untrimmed");
        frame.offset = {};
        frame.sourceSize = rect->size;
    }
    return frame;
}

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};

// Writes the four keys that frameFrom reads, in the text forms that its parsers accept.
plist_t frameToPlist(const SheetFrame& frame) {
    plist_t entry = plist_new_dict();
    plist_dict_set_item(entry, "frame", plist_new_string(rectToString(frame.rect).c_str()));
    plist_dict_set_item(entry, "offset", plist_new_string(pairToString(frame.offset.x, frame.offset.y).c_str()));
    plist_dict_set_item(entry, "rotated", plist_new_bool(frame.rotated ? 1 : 0));
    plist_dict_set_item(entry, "sourceSize",
                        plist_new_string(pairToString(frame.sourceSize.width, frame.sourceSize.height).c_str()));
    return entry;
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::fromValueMap(const ValueMap& root, const std::string& sheetName) {
    const Value& frames = valueAt(root, "frames");
    // Only a missing or non-dictionary "frames" fails the whole sheet; bad frames are skipped one
    // by one, so a sheet can come back with no frames.
    if (frames.type() != Value::Type::Map) {
        log::warning("sheet \"" + sheetName + "\" has no \"frames\" dictionary; no frames");
        return std::nullopt;
    }
    SpriteSheet sheet;
    for (const auto& [name, value] : frames.asValueMap()) {
        if (auto frame = frameFrom(name, value, sheetName)) sheet.frames.push_back(std::move(*frame));
    }
    const ValueMap& metadata = valueAt(root, "metadata").asValueMap();
    sheet.textureFileName = valueAt(metadata, "textureFileName").asString();
    // Size text that parsePair rejects gives a zero texture size, with no warning.
    const Vec2 size = parsePair(valueAt(metadata, "size").asString()).value_or(Vec2{});
    sheet.textureSize = {size.x, size.y};
    return sheet;
}

std::string SpriteSheet::toXml() const {
    // plist_dict_set_item hands each child node to its parent, so freeing the root through
    // PlistDeleter releases the whole tree, including the frames and metadata dictionaries added
    // below.
    std::unique_ptr<void, PlistDeleter> root(plist_new_dict());
    plist_t framesNode = plist_new_dict();
    for (const SheetFrame& frame : frames) plist_dict_set_item(framesNode, frame.name.c_str(), frameToPlist(frame));
    plist_dict_set_item(root.get(), "frames", framesNode);

    plist_t metadata = plist_new_dict();
    // Written as an unsigned integer; fromValueMap does not read it back.
    plist_dict_set_item(metadata, "format", plist_new_uint(kFormatVersion));
    plist_dict_set_item(metadata, "size",
                        plist_new_string(pairToString(textureSize.width, textureSize.height).c_str()));
    plist_dict_set_item(metadata, "textureFileName", plist_new_string(textureFileName.c_str()));
    plist_dict_set_item(root.get(), "metadata", metadata);

    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    // A null buffer gives an empty string; plist_to_xml_free runs in both cases.
    std::string text = xml ? std::string(xml, length) : std::string();
    plist_to_xml_free(xml);
    return text;
}

}  // namespace engine
