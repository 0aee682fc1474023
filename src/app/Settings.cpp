#include "app/Settings.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/data/FileUtils.h"

namespace app {

namespace {

constexpr const char* kFileName = "settings.plist";

// Pairs a plist key with the Settings member it fills, so one loop in applyMap handles every text
// key; a new text setting needs a member and a row in kTextSettings.
struct TextSetting {
    const char* key;
    std::string Settings::*field;
};

constexpr TextSetting kTextSettings[] = {
    {"previewBase", &Settings::previewBase}, {"previewBaseEn", &Settings::previewBaseEn},
    {"newsPage", &Settings::newsPage},       {"storePage", &Settings::storePage},
    {"storePageEn", &Settings::storePageEn}, {"reviewPage", &Settings::reviewPage},
    {"mailRecipient", &Settings::mailRecipient},
};

std::vector<ProductLink> readProducts(const engine::ValueVector& list) {
    std::vector<ProductLink> products;
    for (const engine::Value& entry : list) {
        // Entries that are not maps are skipped without a warning.
        if (entry.type() != engine::Value::Type::Map) continue;
        const engine::ValueMap& map = entry.asValueMap();
        auto text = [&](const char* key) {
            auto it = map.find(key);
            return it == map.end() ? std::string() : it->second.asString();
        };
        ProductLink product{text("name"), text("nameEn"), text("address")};
        // The fallback runs before the check, so an entry missing only its English name is kept
        // with the Chinese one; one without name or address is dropped.
        if (product.nameEn.empty()) product.nameEn = product.name;
        if (!product.name.empty() && !product.address.empty()) products.push_back(std::move(product));
    }
    return products;
}

void applyMap(Settings& settings, const engine::ValueMap& map) {
    for (const TextSetting& setting : kTextSettings)
        if (auto it = map.find(setting.key); it != map.end()) settings.*setting.field = it->second.asString();
    if (auto it = map.find("products"); it != map.end() && it->second.type() == engine::Value::Type::Vector)
        settings.products = readProducts(it->second.asValueVector());
    // A value that is zero or negative keeps the earlier one, so the defaults survive a bad entry.
    if (auto it = map.find("previewTimeLimit"); it != map.end() && it->second.asDouble() > 0)
        settings.previewTimeLimit = it->second.asDouble();
    if (auto it = map.find("previewSizeLimit"); it != map.end() && it->second.asInt() > 0)
        settings.previewSizeLimit = it->second.asInt();
}

Settings readSettings() {
    Settings settings;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string shipped = files->fullPathForFilename(kFileName);
    // Without the shipped file the settings keep their defaults with empty addresses, and the
    // override below is still read.
    if (shipped.empty())
        engine::log::warning(std::string(kFileName) + " is missing from the resources; no address can be opened");
    else
        applyMap(settings, files->getValueMapFromFile(shipped));
    const std::filesystem::path override = std::filesystem::path(files->getWritablePath()) / kFileName;
    std::error_code ignored;
    // An empty writable path is skipped, for it would turn the path into a bare relative
    // "settings.plist"; a filesystem error counts as no file.
    if (!files->getWritablePath().empty() && std::filesystem::is_regular_file(override, ignored))
        applyMap(settings, files->getValueMapFromFile(override.string()));
    return settings;
}

Settings& current() {
    // Read on first use; reload assigns into this object, so references returned by get stay valid
    // and see the new values.
    static Settings settings = readSettings();
    return settings;
}

bool isAddress(const std::string& text) {
    const auto colon = text.find(':');
    return colon != std::string::npos && colon > 1 && text.find('/') > colon;
}

}  // namespace

const Settings& Settings::get() { return current(); }

void Settings::reload() { current() = readSettings(); }

std::string Settings::previewBaseFor(bool english) const {
    const std::string& base = english ? previewBaseEn : previewBase;
    // Empty bases and addresses pass through unchanged.
    if (base.empty() || isAddress(base)) return base;
    if (!engine::FileUtils::staysInside(base)) {
        engine::log::warning("the preview folder " + base + " lies outside the resources; no preview is shown");
        return {};
    }
    std::error_code ignored;
    // The first search path holding a folder of that name wins, so the order of the search paths
    // decides.
    for (const std::string& dir : engine::FileUtils::getInstance()->getSearchPaths()) {
        const std::filesystem::path folder = std::filesystem::path(dir) / base;
        if (std::filesystem::is_directory(folder, ignored)) {
            const std::string path = folder.lexically_normal().string();
            return "file://" + path + (path.back() == '/' ? "" : "/");
        }
    }
    engine::log::warning("the preview folder " + base + " is not among the resources");
    // When no search path holds the folder the base is still returned unchanged, as a relative
    // name.
    return base;
}

}  // namespace app
