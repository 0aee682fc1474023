#pragma once
// A small resource folder that passes the lint: two lessons of chapter 1 (a tap with a fade,
// a key step with a sound, a drag with picture frames, a closing screen; a double tap with
// media pictures), the player's sheets of every width, the sounds and a question bank. Tests
// break one thing in it, write it to a temporary folder and lint it.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GoodResources {
public:
    GoodResources();
    ~GoodResources();
    GoodResources(const GoodResources&) = delete;
    GoodResources& operator=(const GoodResources&) = delete;

    /// Writes the folder as it now stands and returns the lint's problem lines.
    std::vector<std::string> lint();

    nlohmann::json config;
    std::map<std::string, nlohmann::json> scripts;  // "data_m1l1.plist" -> script
    nlohmann::json quiz;
    /// Sheet file base names ("ani_m1l1", "SceanView1334") -> frame names.
    std::map<std::string, std::set<std::string>> sheets;
    /// Other files by path within the folder: pictures, textures, sounds, media pictures.
    std::set<std::string> files;

    nlohmann::json& step(const std::string& script, const char* array, std::size_t step) {
        return scripts.at(script).at(array).at(step - 1);
    }

private:
    void write() const;
    void writeSheet(const std::string& base, const std::set<std::string>& frames) const;

    std::filesystem::path _folder;
};
