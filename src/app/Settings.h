#pragma once
// The addresses the program opens or downloads from: the content server of the lesson
// previews, the news page, the store pages, the review page, the question-mail recipient and
// the other products of the showcase. They come from "settings.plist" among the resources; a
// "settings.plist" in the data directory overrides any of its keys.

#include <string>
#include <vector>

namespace app {

struct ProductLink {
    std::string name;
    std::string nameEn;
    std::string address;
};

struct Settings {
    std::string previewBase;    ///< content server of the Chinese previews
    std::string previewBaseEn;  ///< content server of the English previews
    std::string newsPage;
    std::string storePage;      ///< the application's store page, Chinese store
    std::string storePageEn;
    std::string reviewPage;
    std::string mailRecipient;
    std::vector<ProductLink> products;
    /// Longest a preview download may take, in seconds.
    double previewTimeLimit = 20;
    /// Largest preview picture accepted, in bytes.
    long previewSizeLimit = 16L * 1024 * 1024;

    /// The settings in use, read on first call.
    static const Settings& get();
    /// Reads them again (tests, and after the data directory changed).
    static void reload();

    /// The preview base of the language. A base that is not an address (no "scheme:") names a
    /// folder of the resources, so previews work without a server.
    std::string previewBaseFor(bool english) const;
    const std::string& storePageFor(bool english) const { return english ? storePageEn : storePage; }
};

}  // namespace app
