/*
 * Converts a JSON value into a libplist node tree and turns that tree into XML text; writePlist
 * saves the text to a file. nodeOf builds the tree bottom-up, attaching each child to its parent
 * container, so freeing the root frees the whole tree.
 */
#include "PlistWriter.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace course {

namespace {

plist_t nodeOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            plist_t dict = plist_new_dict();
            // Keys are added in the order nlohmann::json iterates them, which for its default
            // object type is sorted by key.
            for (const auto& [key, item] : value.items()) plist_dict_set_item(dict, key.c_str(), nodeOf(item));
            return dict;
        }
        case nlohmann::json::value_t::array: {
            plist_t array = plist_new_array();
            for (const auto& item : value) plist_array_append_item(array, nodeOf(item));
            return array;
        }
        case nlohmann::json::value_t::boolean: return plist_new_bool(value.get<bool>() ? 1 : 0);
        case nlohmann::json::value_t::number_integer: return plist_new_uint(static_cast<uint64_t>(value.get<int64_t>()));
        case nlohmann::json::value_t::number_unsigned: return plist_new_uint(value.get<uint64_t>());
        case nlohmann::json::value_t::number_float: return plist_new_real(value.get<double>());
        case nlohmann::json::value_t::string: return plist_new_string(value.get<std::string>().c_str());
        default: return plist_new_string("");  // null has no property-list form
    }
}

}  // namespace

std::string plistXml(const nlohmann::json& root) {
    std::unique_ptr<void, void (*)(plist_t)> node(nodeOf(root), plist_free);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node.get(), &xml, &length);
    // When plist_to_xml leaves xml null, the result is an empty string. Otherwise length bounds
    // the copy.
    std::string text = xml ? std::string(xml, length) : std::string();
    plist_to_xml_free(xml);
    return text;
}

bool writePlist(const nlohmann::json& root, const std::string& path, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << plistXml(root);
    // This one check covers both a file that failed to open and a write that failed, because
    // writing to an unopened stream sets its fail bit.
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace course
