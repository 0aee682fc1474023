/*
 * Builds, once, the set of frame names the lesson player has for each screen width and language.
 * For every width variant it pairs the player sheet with each top-bar sheet and merges their frame
 * names, and it reads each sheet only once through a cache. Lessons then ask which of these sets
 * lack a frame, or whether any set has it. The pairs are stored in width order, Chinese top bar
 * before English, and `playerSheetsWithout` relies on that order.
 */
#include "FrameCatalog.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "engine/sprites/SpriteSheet.h"

namespace lint {

namespace {

// The player picks one variant by screen width, and the top-bar sheet by language.
constexpr std::array<std::string_view, 4> kWidthSuffixes{"-hd", "1792", "1334", ""};
// The empty suffix above gives the base variant, so names run "SceanView-hd", "SceanView1792" and
// so on to "SceanView", giving at most eight sets.
constexpr std::string_view kPlayerSheet = "SceanView";
constexpr std::array<std::string_view, 2> kTopBarSheets{"SceanViewTop", "EnSceanViewTop"};

}  // namespace

std::optional<FrameNames> FrameCatalog::readSheet(const ResourceFolder& folder, const std::string& listName,
                                                  const std::string& textureName, Report& report) {
    const auto root = folder.readDictionary(listName, report);
    if (!root) return std::nullopt;
    // A missing texture is reported but still returns the names, so the frames keep counting for
    // the check.
    if (!folder.hasFile(textureName)) report.add(textureName, "the texture of " + listName + " is missing");
    const auto sheet = engine::SpriteSheet::fromValueMap(*root, listName);
    if (!sheet) {
        report.add(listName, "not a frame list: it has no \"frames\" dictionary");
        return std::nullopt;
    }
    FrameNames names;
    for (const engine::SheetFrame& frame : sheet->frames) names.insert(frame.name);
    return names;
}

FrameCatalog::FrameCatalog(const ResourceFolder& folder, Report& report) {
    std::map<std::string, std::optional<FrameNames>> sheets;
    // The cache makes each sheet read and reported once, although every player sheet is paired
    // with two top-bar sheets. References into the `std::map` stay valid as later sheets are
    // added.
    auto sheetNamed = [&](const std::string& base) -> const std::optional<FrameNames>& {
        auto found = sheets.find(base);
        if (found == sheets.end())
            found = sheets.emplace(base, readSheet(folder, base + ".pv.plist", base + ".pvr.ccz", report)).first;
        return found->second;
    };
    for (std::string_view suffix : kWidthSuffixes)
        for (std::string_view topBar : kTopBarSheets) {
            const std::string player = std::string(kPlayerSheet) + std::string(suffix);
            const std::string top = std::string(topBar) + std::string(suffix);
            const auto& playerFrames = sheetNamed(player);
            const auto& topFrames = sheetNamed(top);
            // A pair whose player sheet or top-bar sheet could not be read is left out, so that
            // width and language is not checked.
            if (!playerFrames || !topFrames) continue;
            SheetSet set{player + ".pv.plist", top + ".pv.plist", *playerFrames};
            set.frames.insert(topFrames->begin(), topFrames->end());
            _playerSheets.push_back(std::move(set));
        }
}

std::vector<std::string> FrameCatalog::playerSheetsWithout(const std::string& frame) const {
    std::vector<std::string> lacking;
    for (std::size_t i = 0; i < _playerSheets.size(); ++i) {
        const SheetSet& set = _playerSheets[i];
        if (set.frames.contains(frame)) continue;
        // The sets of one width follow each other, Chinese top bar first.
        const SheetSet* next = i + 1 < _playerSheets.size() ? &_playerSheets[i + 1] : nullptr;
        // Pairs a set only with the next set for the same player sheet. When both lack the frame,
        // the player sheet is named alone and both sets are consumed. For example,
        // "SceanView-hd.pv.plist" appears once for both languages, and "SceanView-hd.pv.plist +
        // EnSceanViewTop-hd.pv.plist" appears when only English lacks the frame.
        if (next && next->playerSheet == set.playerSheet && !next->frames.contains(frame)) {
            lacking.push_back(set.playerSheet);
            ++i;
        } else {
            // Also reached when the other language's set of this width was left out, so a lone set
            // is named together with its top bar.
            lacking.push_back(set.playerSheet + " + " + set.topBarSheet);
        }
    }
    return lacking;
}

bool FrameCatalog::inSomePlayerSheets(const std::string& frame) const {
    // False when no set could be built at all.
    return std::any_of(_playerSheets.begin(), _playerSheets.end(),
                       [&](const SheetSet& set) { return set.frames.contains(frame); });
}

}  // namespace lint
