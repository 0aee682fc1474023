#pragma once
// The course as config.plist describes it: the keys the program reads, the lessons of every
// chapter with their titles in both languages, the tips, and the sounds every lesson plays.

#include "FrameCatalog.h"
#include "Report.h"
#include "ResourceFolder.h"

namespace lint {

class CourseChecker {
public:
    CourseChecker(const ResourceFolder& folder, const FrameCatalog& catalog, Report& report)
        : _folder(folder), _catalog(catalog), _report(report) {}

    /// Checks everything; returns the number of lessons the configuration lists.
    int check();

private:
    const engine::ValueVector* arrayOf(const engine::ValueMap& config, const std::string& key);
    int checkChapter(const engine::ValueMap& config, int chapter, int lessons);
    void checkTitles(const engine::ValueMap& config, const std::string& key, int lessons);
    void checkTips(const engine::ValueMap& config);
    void checkPlayerSounds();

    const ResourceFolder& _folder;
    const FrameCatalog& _catalog;
    Report& _report;
};

}  // namespace lint
