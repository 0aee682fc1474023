#pragma once
// The sprite frames the lesson player always has: its own sheets, in the variant of every
// screen width and with the top-bar sheet of either language.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Report.h"
#include "ResourceFolder.h"

namespace lint {

using FrameNames = std::set<std::string>;

class FrameCatalog {
public:
    /// Reads the player's sheets; one that is missing or unreadable is reported and leaves
    /// out the screens that load it.
    FrameCatalog(const ResourceFolder& folder, Report& report);

    /// The frame names of a sheet: its frame list `listName` and its texture `textureName`
    /// must both be there. Nothing, reported, when they are not.
    static std::optional<FrameNames> readSheet(const ResourceFolder& folder, const std::string& listName,
                                               const std::string& textureName, Report& report);

    /// The player's sheets that lack `frame`: the sheet of a width when it lacks it in both
    /// languages, else the sheet with the top-bar sheet of the language that lacks it.
    std::vector<std::string> playerSheetsWithout(const std::string& frame) const;
    /// Some screen width and language has `frame` among the player's sheets.
    bool inSomePlayerSheets(const std::string& frame) const;

private:
    struct SheetSet {
        std::string playerSheet;
        std::string topBarSheet;
        FrameNames frames;
    };
    std::vector<SheetSet> _playerSheets;
};

}  // namespace lint
