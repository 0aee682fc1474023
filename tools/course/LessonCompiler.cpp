/*
 * Turns one lesson's JSON into a step-script plist, screenshots and animation pictures, all
 * collected in a CourseOutput. compile paints every step's screen first and keeps each step's
 * merged state and element boxes in _screens, because script entries and images resolve element
 * names and step numbers against those screens. Problems go through fail, which reports them with
 * the lesson file and sets _failed. Checking continues after a failure, so one lesson can report
 * several problems, but the plist and the summary are stored only when no failure occurred.
 */
#include "LessonCompiler.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <regex>

#include "DesignPoints.h"
#include "KeyNames.h"

namespace course {

namespace {

constexpr std::size_t kMostPathPoints = 10;
constexpr std::size_t kMostKeys = 4;
constexpr int kStarWidth = 20;

// The pattern has already passed hasOneNumberSlot. %i is rewritten to %d before the number is
// filled in, so "f%i.png" with 3 gives "f3.png".
std::string formatName(const std::string& pattern, std::size_t number) {
    char text[256];
    std::snprintf(text, sizeof text, std::regex_replace(pattern, std::regex("%i"), "%d").c_str(),
                  static_cast<int>(number));
    return text;
}

// Map values read the way the player reads them: strings like atoi, "0" and "false" are false.
bool isTrue(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Any nonzero number, fractions included, is true.
    if (value.is_number()) return value.get<double>() != 0;
    // Every other string is true, "yes" and "1" alike.
    if (value.is_string()) return value != "0" && value != "false";
    return false;
}

int countOf(const nlohmann::json& map) {
    // count may be a number, which is truncated to int, or a string read with atoi, so "3x" gives
    // 3. Anything else, or no count at all, gives 0.
    const nlohmann::json count = map.value("count", nlohmann::json(0));
    if (count.is_number()) return static_cast<int>(count.get<double>());
    if (count.is_string()) return std::atoi(count.get<std::string>().c_str());
    return 0;
}

bool hasOneNumberSlot(const std::string& pattern) {
    // The whole name must hold exactly one %, followed by d or i. "f%d.png" matches, while
    // "f%d_%d.png" and "100%.png" do not.
    static const std::regex kSlot(R"(^[^%]*%[di][^%]*$)");
    return std::regex_match(pattern, kSlot);
}

// Clips the box to the image and rounds outward: x 10.5 with width 20 covers columns 10 up to
// ceil(30.5) = 31, which is 21 pixels. Without overlay the result is just that area. With overlay
// it keeps the full image size and is transparent outside the box, so the crop stays in its screen
// position. A box lying wholly outside the image gives zero width or height without overlay.
engine::Image cropped(const engine::Image& image, const ScreenBox& box, bool overlay) {
    const int left = std::max(0, static_cast<int>(std::floor(box.x)));
    const int top = std::max(0, static_cast<int>(std::floor(box.y)));
    const int right = std::min(image.width, static_cast<int>(std::ceil(box.x + box.width)));
    const int bottom = std::min(image.height, static_cast<int>(std::ceil(box.y + box.height)));
    engine::Image out;
    out.width = overlay ? image.width : std::max(0, right - left);
    out.height = overlay ? image.height : std::max(0, bottom - top);
    // Zero-filled, so every pixel that is not copied stays transparent.
    out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const int tx = overlay ? x : x - left, ty = overlay ? y : y - top;
            const auto from = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                               static_cast<std::size_t>(x)) * 4;
            const auto to = (static_cast<std::size_t>(ty) * static_cast<std::size_t>(out.width) +
                             static_cast<std::size_t>(tx)) * 4;
            std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        out.rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
    return out;
}

}  // namespace

void LessonCompiler::fail(const std::string& where, const std::string& message) {
    _problems.error(_file, where, message);
    // The flag lets compile stop at fixed points while every check in between still reports.
    _failed = true;
}

std::string LessonCompiler::mediaFolder() const {
    return "xcode9_m" + std::to_string(_chapter) + "_l" + std::to_string(_lesson);
}

std::string LessonCompiler::screenshotName(std::size_t index) const {
    // Screenshots are numbered from 1: step index 0 of chapter 2, lesson 3 is
    // "menu2lesson3_1.png". LessonBuilder removes stale screenshots by this same prefix.
    return "menu" + std::to_string(_chapter) + "lesson" + std::to_string(_lesson) + "_" + std::to_string(index + 1) +
           ".png";
}

bool LessonCompiler::compile(int chapter, int lesson, const nlohmann::json& source, const std::string& file) {
    _chapter = chapter;
    _lesson = lesson;
    _file = file;
    // All per-lesson state is reset on each call, so nothing from an earlier lesson carries over.
    _failed = false;
    _screens.clear();
    // All seven lists start empty, so the plist always has every key.
    _script = {{"location", nlohmann::json::array()}, {"width", nlohmann::json::array()},
               {"audio", nlohmann::json::array()},    {"tip", nlohmann::json::array()},
               {"tip-en", nlohmann::json::array()},   {"animation", nlohmann::json::array()},
               {"hasCombine", nlohmann::json::array()}};

    const nlohmann::json title = source.value("title", nlohmann::json::object());
    const std::string titleChinese = title.value("zh", ""), titleEnglish = title.value("en", "");
    // A title problem is reported but does not return, so step problems are reported too.
    if (titleChinese.empty() || titleEnglish.empty()) fail("", "the title needs \"zh\" and \"en\"");
    const nlohmann::json steps = source.value("steps", nlohmann::json::array());
    // This check returns at once, because painting and the closing-step rule need a real list of
    // steps.
    if (!steps.is_array() || steps.size() < 2) {
        fail("", "a lesson needs at least two steps (the last is the closing screen)");
        return false;
    }

    // The lesson's own screen is the base that step 0 patches. It is never painted, so it has no
    // elements.
    _screens.push_back({source.value("screen", nlohmann::json::object()), {}});
    paintSteps(steps);
    // At this point only a title problem can stop the build; it stops before script entries are
    // made.
    if (_failed) return false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool closing = i + 1 == steps.size();
        addScriptEntry(i, steps[i], closing);
    }
    makeImages(source.value("images", nlohmann::json::array()));
    keepSheetRule(steps);
    if (_failed) return false;

    // For example, "data_m2l3.plist".
    _output.plists["data_m" + std::to_string(chapter) + "l" + std::to_string(lesson) + ".plist"] = _script;
    // The step count includes the closing screen.
    _output.lessons.push_back({chapter, lesson, static_cast<int>(steps.size()), titleChinese, titleEnglish});
    return true;
}

// Each step's screen is the one before with the step's changes; the lesson's own is step 0.
void LessonCompiler::paintSteps(const nlohmann::json& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Copied, not referenced: it is patched and moved into a new entry, while the previous
        // step's state stays intact for images that pick it by "step".
        nlohmann::json state = _screens.back().state;
        // This is a JSON merge patch: null removes a key, and objects merge member by member.
        if (steps[i].contains("screen")) state.merge_patch(steps[i]["screen"]);
        ScreenPicture picture = _painter.paint(state);
        _output.pictures[screenshotName(i)] = std::move(picture.image);
        _screens.push_back({std::move(state), std::move(picture.elements)});
    }
    // After the erase there is one entry per step, indexed the same way as steps, which
    // elementBox, addTargetHeight and pictureOf rely on.
    _screens.erase(_screens.begin());  // from here on, entry i is step i + 1
}

void LessonCompiler::addScriptEntry(std::size_t index, const nlohmann::json& step, bool closing) {
    // hasCombine gets an entry for every step, including a closing one. The other lists skip a
    // closing step without a gesture, so hasCombine can be one entry longer.
    _script["hasCombine"].push_back(combineOf(index, step));
    // A closing screen without a gesture only shows its pictures.
    if (closing && !step.contains("gesture")) return;
    if (!step.contains("gesture")) {
        fail(stepName(index), "a gesture step needs \"gesture\"");
        return;
    }
    _script["location"].push_back(locationOf(index, step["gesture"]));
    _script["width"].push_back(widthOf(index, step));
    // audio is 0 when absent.
    _script["audio"].push_back(step.value("audio", 0));
    _script["tip"].push_back(tipOf(index, step, "zh"));
    _script["tip-en"].push_back(tipOf(index, step, "en"));
    _script["animation"].push_back(animationOf(index, step));
}

nlohmann::json LessonCompiler::locationOf(std::size_t index, const nlohmann::json& gesture) {
    nlohmann::json location = nlohmann::json::array();
    // An empty object, a non-object, or two or more members all fail with the same message.
    if (!gesture.is_object() || gesture.size() != 1) {
        fail(stepName(index), "\"gesture\" must hold exactly one of tap, long, double, path, keys, subtitle");
        return location;
    }
    // The one member, copied out: a binding into `items()` would outlive the proxy it points into.
    const std::string kind = gesture.begin().key();
    const nlohmann::json& value = gesture.begin().value();
    auto add = [&](const nlohmann::json& target, const std::string& what) {
        if (auto point = targetPoint(index, target, what)) location.push_back(*point);
    };
    if (kind == "tap" || kind == "subtitle") {
        add(value, kind);
    } else if (kind == "long" || kind == "double") {
        // long and double put the kind before the point, e.g. ["long", "{100,200}"].
        location.push_back(kind);
        add(value, kind);
    } else if (kind == "path") {
        // A point that fails to resolve is reported and skipped, so the list can end up shorter
        // than the authored path.
        if (!value.is_array() || value.size() < 2 || value.size() > kMostPathPoints)
            fail(stepName(index), "a path has 2 to 10 points");
        else
            for (const auto& target : value) add(target, "path point");
    } else if (kind == "keys") {
        if (!value.is_array() || value.empty() || value.size() > kMostKeys) {
            fail(stepName(index), "a key step presses 1 to 4 keys");
            return location;
        }
        for (const auto& key : value) {
            // A non-string key becomes an empty name, which isKeyName rejects. The name is pushed
            // anyway.
            const std::string name = key.is_string() ? key.get<std::string>() : "";
            if (!isKeyName(name))
                fail(stepName(index), (key.is_string() ? "\"" + name + "\"" : key.dump()) + " is not a key name");
            location.push_back(name);
        }
    } else {
        fail(stepName(index), "unknown gesture \"" + kind + "\"");
    }
    return location;
}

int LessonCompiler::widthOf(std::size_t index, const nlohmann::json& step) {
    // The width is kStarWidth when absent.
    const nlohmann::json width = step.value("width", nlohmann::json(kStarWidth));
    if (width.is_number_integer()) return width.get<int>();
    if (width == "fit") {
        // gesture is present here, because addScriptEntry returns before this when it is missing.
        const nlohmann::json& gesture = step["gesture"];
        const nlohmann::json target = gesture.contains("tap") ? gesture["tap"] : nlohmann::json();
        if (target.is_string())
            if (auto box = elementBox(index, target.get<std::string>(), "\"width\": \"fit\""))
                return std::max(21, static_cast<int>(std::lround(box->width)));
        fail(stepName(index), "\"width\": \"fit\" needs a tap on a named element");
        return kStarWidth;
    }
    fail(stepName(index), "\"width\" must be a whole number or \"fit\"");
    return kStarWidth;
}

nlohmann::json LessonCompiler::tipOf(std::size_t index, const nlohmann::json& step, const char* language) {
    const nlohmann::json tip = step.value("tip", nlohmann::json::object());
    // Each gesture step needs both languages. A missing one is reported, and the entry gets "0".
    if (!tip.contains(language) || !tip[language].is_string()) {
        fail(stepName(index), std::string("the subtitle needs \"") + language + "\" (\"0\" for none)");
        return "0";
    }
    return tip[language];
}

nlohmann::json LessonCompiler::animationOf(std::size_t index, const nlohmann::json& step) {
    nlohmann::json map = nlohmann::json::object();
    if (step.contains("animation")) {
        if (!step["animation"].is_object()) {
            fail(stepName(index), "\"animation\" must be an object");
            return map;
        }
        // Each authored value passes through resolveMapValue, so points and "@name" references
        // become point strings.
        for (const auto& [key, value] : step["animation"].items()) map[key] = resolveMapValue(index, value, key);
    }
    if (step["gesture"].contains("subtitle")) map["isTip"] = true;
    // Runs after the authored keys, so a targetHeight the author wrote is kept as it is.
    addTargetHeight(index, step, map);
    addExplained(index, step, map);
    return map;
}

// What the subtitle talks about (elements or design rectangles) stays in sight: the bubble keeps
// clear of it as it keeps clear of the target.
void LessonCompiler::addExplained(std::size_t index, const nlohmann::json& step, nlohmann::json& map) {
    if (!step.contains("explains")) return;
    const nlohmann::json& explains = step["explains"];
    // A lone [x, y, w, h] would otherwise be read as four separate items, so an array that reads
    // as a rectangle is wrapped, as is a lone name. Any other array is taken as a list of items.
    const nlohmann::json items = explains.is_array() && !boxFromDesignRect(explains) ? explains : nlohmann::json::array({explains});
    nlohmann::json rects = nlohmann::json::array();
    for (const auto& item : items) {
        std::optional<ScreenBox> box =
            item.is_string() ? elementBox(index, item.get<std::string>(), "\"explains\"") : boxFromDesignRect(item);
        if (!box) {
            // A missing element name has already been reported by elementBox, so only non-string
            // items get this message.
            if (!item.is_string()) fail(stepName(index), "\"explains\" takes element names or [x, y, w, h]");
            continue;
        }
        // Back to a bottom-left origin: a box at y 100 with height 50 has its bottom at 750 - 150
        // = 600.
        const float bottom = static_cast<float>(kScreenHeight) - (box->y + box->height);
        char text[96];
        // Whole numbers in the form "{{x,y},{w,h}}", e.g. "{{10,600},{200,50}}".
        std::snprintf(text, sizeof text, "{{%g,%g},{%g,%g}}", std::round(box->x), std::round(bottom), std::round(box->width),
                      std::round(box->height));
        rects.push_back(text);
    }
    // The key is left out when nothing resolved.
    if (!rects.empty()) map["keepClear"] = rects;
}

// A wide tap target on a named element gets a bar as tall as the element's row, so the marker
// shows that row and not its neighbours.
void LessonCompiler::addTargetHeight(std::size_t index, const nlohmann::json& step, nlohmann::json& map) {
    const nlohmann::json& gesture = step["gesture"];
    // No bar is added when the author set targetHeight or when the tap target is not a name.
    if (!gesture.contains("tap") || !gesture["tap"].is_string() || map.contains("targetHeight")) return;
    const nlohmann::json width = step.value("width", nlohmann::json(kStarWidth));
    // Only integer widths above kStarWidth count as wide; "fit" and other non-integers go on.
    if (width.is_number_integer() && width.get<int>() <= kStarWidth) return;
    std::string name = gesture["tap"].get<std::string>();
    if (name.find('#') != std::string::npos) return;  // a point beside the element, not the element
    const auto& elements = _screens[index].elements;
    // An unknown name is passed over silently here, because locationOf already reports it.
    if (const auto it = elements.find(name); it != elements.end())
        map["targetHeight"] = static_cast<int>(std::lround(it->second.height));
}

nlohmann::json LessonCompiler::combineOf(std::size_t index, const nlohmann::json& step) {
    // Both images default to "0".
    std::string back = step.value("backImage", "0");
    const std::string front = step.value("frontImage", "0");
    // Without a name of its own, the first step would show a shared start picture.
    if (index == 0 && back == "0") back = screenshotName(0);
    return {{"backImage", back}, {"frontImage", front}};
}

nlohmann::json LessonCompiler::resolveMapValue(std::size_t index, const nlohmann::json& value,
                                               const std::string& key) {
    // A two-number list becomes a point string before the array case applies, so [10, 20] gives
    // "{10,20}" and not a list.
    if (auto point = pointFromJson(value)) return pointString(*point);
    if (value.is_array()) {
        nlohmann::json list = nlohmann::json::array();
        // Nested lists recurse, and the key is passed along for messages.
        for (const auto& item : value) list.push_back(resolveMapValue(index, item, key));
        return list;
    }
    if (value.is_string() && value.get<std::string>().starts_with("@")) {
        if (auto point = targetPoint(index, value, "\"" + key + "\"")) return *point;
        // The failure is already reported; "{0,0}" keeps the entry's place.
        return "{0,0}";
    }
    return value;
}

std::optional<std::string> LessonCompiler::targetPoint(std::size_t index, const nlohmann::json& target,
                                                       const std::string& what) {
    if (auto point = pointFromJson(target)) {
        // A point outside the screen is reported but still returned, so the list keeps its length.
        if (!insideDesignSpace(*point)) fail(stepName(index), what + " " + target.dump() + " is outside 1334 x 750");
        return pointString(*point);
    }
    if (!target.is_string()) {
        fail(stepName(index), what + " must be [x, y] or an element name");
        return std::nullopt;
    }
    // "@name" and "@name#dx,dy" in maps; plain names in gestures.
    std::string name = target.get<std::string>();
    // The "@" is stripped, so maps and gestures share the same lookup.
    if (name.starts_with("@")) name.erase(0, 1);
    float dx = 0, dy = 0;
    if (const auto hash = name.find('#'); hash != std::string::npos) {
        // The offset is in design points and is added to the centre, so "@ok#10,-5" is 10 right of
        // and 5 below the centre.
        if (std::sscanf(name.c_str() + hash + 1, "%f,%f", &dx, &dy) != 2)
            fail(stepName(index), what + " \"" + name + "\": the offset after # must be dx,dy");
        name.erase(hash);
    }
    const auto box = elementBox(index, name, what);
    if (!box) return std::nullopt;
    const DesignPoint centre = centreOf(*box);
    return pointString({centre.x + dx, centre.y + dy});
}

std::optional<ScreenBox> LessonCompiler::elementBox(std::size_t index, const std::string& name,
                                                    const std::string& what) {
    // Names are looked up on this step's own painted screen, after the step's changes.
    const auto& elements = _screens[index].elements;
    const auto it = elements.find(name);
    if (it == elements.end()) {
        fail(stepName(index), what + ": the screen has no element \"" + name + "\"");
        return std::nullopt;
    }
    return it->second;
}

// The player loads the lesson's own sheet whenever a step plays frames from sheets, even when
// all of them are shared ones: give such a lesson a sheet, so that nothing is missing.
void LessonCompiler::keepSheetRule(const nlohmann::json& steps) {
    const std::string sheet = "ani_m" + std::to_string(_chapter) + "l" + std::to_string(_lesson);
    // A lesson that already has frames of its own already has its sheet.
    if (_output.sheets.count(sheet)) return;
    for (const auto& step : steps) {
        const nlohmann::json map = step.value("animation", nlohmann::json::object());
        // A step counts when its count is above zero and its isPng is false as the player reads
        // it.
        if (countOf(map) > 0 && !isTrue(map.value("isPng", nlohmann::json(false)))) {
            // One transparent 1 x 1 frame is enough, so the loop stops after adding it.
            engine::Image blank{1, 1, {0, 0, 0, 0}};
            _output.sheets[sheet].push_back({sheet + "_blank.png", std::move(blank)});
            return;
        }
    }
}

// ---- pictures for animations ------------------------------------------------------------

void LessonCompiler::makeImages(const nlohmann::json& images) {
    if (!images.is_array()) {
        fail("images", "must be a list");
        return;
    }
    // A missing "images" defaults to an empty list, which adds nothing.
    for (std::size_t i = 0; i < images.size(); ++i) makeImage(images[i], i);
}

void LessonCompiler::makeImage(const nlohmann::json& definition, std::size_t number) {
    // Images are numbered from 1 in messages.
    const std::string where = "image " + std::to_string(number + 1);
    const std::string name = definition.value("name", "");
    const std::string destination = definition.value("in", "");
    const int count = definition.value("count", 0);
    if (name.empty() || !name.ends_with(".png")) return fail(where, "\"name\" must end in .png");
    if (destination != "sheet" && destination != "common" && destination != "file" && destination != "media")
        return fail(where, "\"in\" must be sheet, common, file or media");
    if (count > 0 && !hasOneNumberSlot(name)) return fail(where, "with \"count\", the name needs one %d");
    // Without count, one picture is made under the name as given.
    const std::size_t pictures = count > 0 ? static_cast<std::size_t>(count) : 1;
    for (std::size_t i = 0; i < pictures; ++i)
        if (auto image = pictureOf(definition, i, where))
            store(destination, count > 0 ? formatName(name, i + 1) : name, std::move(*image), where);
}

std::optional<engine::Image> LessonCompiler::pictureOf(const nlohmann::json& definition, std::size_t which,
                                                       const std::string& where) {
    // A shape is painted on its own, without using any step's screen.
    if (definition.contains("shape")) {
        std::string error;
        auto image = _painter.paintShape(definition["shape"], &error);
        if (!image) fail(where, "\"shape\": " + error);
        return image;
    }
    const int step = definition.value("step", 1);
    // step is numbered from 1 and checked against the painted steps.
    if (step < 1 || static_cast<std::size_t>(step) > _screens.size()) {
        fail(where, "\"step\" " + std::to_string(step) + " is not a step of this lesson");
        return std::nullopt;
    }
    nlohmann::json state = _screens[static_cast<std::size_t>(step - 1)].state;
    if (definition.contains("screens")) {
        const nlohmann::json& patches = definition["screens"];
        // With "screens", picture `which` uses patch `which`, so the list must be at least as long
        // as count.
        if (!patches.is_array() || which >= patches.size()) {
            fail(where, "\"screens\" needs one change per picture");
            return std::nullopt;
        }
        state.merge_patch(patches[which]);
    } else if (definition.contains("screen")) {
        state.merge_patch(definition["screen"]);
    }
    ScreenPicture picture = _painter.paint(state);
    // Without "crop" the whole painted screen is the picture.
    if (!definition.contains("crop")) return std::move(picture.image);
    std::optional<ScreenBox> box;
    const nlohmann::json& crop = definition["crop"];
    if (crop.is_string()) {
        // An element name is looked up on this picture's own patched screen, not on the step's.
        const auto it = picture.elements.find(crop.get<std::string>());
        if (it != picture.elements.end()) box = it->second;
    } else {
        box = boxFromDesignRect(crop);
    }
    if (!box) {
        fail(where, "\"crop\" " + crop.dump() + " is neither an element of the screen nor [x, y, w, h]");
        return std::nullopt;
    }
    // overlay defaults to false, which gives a tight crop.
    return cropped(picture.image, *box, definition.value("overlay", false));
}

void LessonCompiler::store(const std::string& destination, const std::string& name, engine::Image image,
                           const std::string& where) {
    // An empty picture is reported and not stored.
    if (image.empty()) return fail(where, name + " is an empty picture");
    if (destination == "file") {
        _output.pictures[name] = std::move(image);
    } else if (destination == "media") {
        _output.pictures[mediaFolder() + "/" + name] = std::move(image);
    } else {
        // "common" frames go to the shared sheet and "sheet" frames to the lesson's own sheet,
        // whose name keepSheetRule also uses.
        const std::string sheet = destination == "common"
                                      ? "ani_common"
                                      : "ani_m" + std::to_string(_chapter) + "l" + std::to_string(_lesson);
        auto& frames = _output.sheets[sheet];
        // A repeated frame name in the same sheet is reported, and the first frame stays.
        for (const auto& frame : frames)
            if (frame.name == name) return fail(where, "the frame " + name + " is made twice in " + sheet);
        frames.push_back({name, std::move(image)});
    }
}

}  // namespace course
