// Property lists written by Python's plistlib (tests/fixtures/engine/plist/make_fixtures.py),
// read through FileUtils as the application reads its lesson scripts and configuration.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistReader.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using namespace std::string_view_literals;

namespace {

const std::string kDir = VELOCADE_FIXTURES "/engine/plist/";

ValueMap expectedSample() {
    return {
        {"name", Value("Velocade")},
        {"title", Value("第一章：认识界面")},
        {"count", Value(3)},
        {"negative", Value(-42)},
        {"ratio", Value(0.75)},
        {"negativeReal", Value(-2.5)},
        {"enabled", Value(true)},
        {"disabled", Value(false)},
        {"steps", Value(ValueVector{
                      Value(ValueMap{{"aniType", Value("move")}, {"position", Value("{0,80}")},
                                     {"duration", Value(1.5)}}),
                      Value(ValueMap{{"aniType", Value("fade")}, {"repeatTime", Value(2)},
                                     {"subtitle", Value("点击“运行”按钮")}}),
                  })},
        {"nested", Value(ValueMap{{"inner", Value(ValueMap{{"list", Value(ValueVector{
                                                                        Value(1), Value("two"), Value(3.5),
                                                                        Value(false), Value(ValueVector{})})}})}})},
        {"emptyList", Value(ValueVector{})},
        {"emptyDict", Value(ValueMap{})},
        {"blob", Value()},  // binary data carries nothing the application reads
    };
}

}  // namespace

TEST(PlistReader, XmlAndBinaryFilesFromAnotherWriterReadTheSame) {
    const ValueMap expected = expectedSample();
    for (const char* file : {"sample-xml.plist", "sample-binary.plist"}) {
        SCOPED_TRACE(file);
        const int problems = engine::log::problemCount();
        const ValueMap read = engine::FileUtils::getInstance()->getValueMapFromFile(kDir + file);
        EXPECT_EQ(engine::log::problemCount(), problems);
        ASSERT_EQ(read.size(), expected.size());
        for (const auto& [key, value] : expected) {
            SCOPED_TRACE(key);
            EXPECT_EQ(engine::valueAt(read, key), value);
        }
    }
}

TEST(PlistReader, UnreadableOrMissingFilesGiveAnEmptyMapAndAWarning) {
    for (const char* file : {"truncated-xml.plist", "truncated-binary.plist", "garbage.plist",
                             "root-array.plist", "no-such-file.plist"}) {
        SCOPED_TRACE(file);
        const int problems = engine::log::problemCount();
        EXPECT_TRUE(engine::FileUtils::getInstance()->getValueMapFromFile(kDir + file).empty());
        EXPECT_EQ(engine::log::problemCount(), problems + 1);
    }
}

TEST(PlistReader, FilesAreFoundThroughTheSearchPaths) {
    auto* files = engine::FileUtils::getInstance();
    const auto saved = files->getSearchPaths();
    files->setSearchPaths({VELOCADE_FIXTURES "/engine/no-such-folder", kDir});
    EXPECT_EQ(engine::valueAt(files->getValueMapFromFile("sample-xml.plist"), "count").asInt(), 3);
    files->setSearchPaths(saved);
}

namespace {

/// Writes binary property lists object by object: each object is its encoded bytes, and
/// containers refer to other objects by index (references and offsets 4 bytes wide).
class BinaryPlistWriter {
public:
    /// Adds an array of the objects `items` and gives its index.
    uint32_t array(const std::vector<uint32_t>& items) {
        std::string object(1, static_cast<char>(0xa0 | std::min<std::size_t>(items.size(), 0xf)));
        if (items.size() >= 0xf) object += std::string("\x12", 1) + bigEndian(static_cast<uint32_t>(items.size()), 4);
        for (uint32_t item : items) object += bigEndian(item, 4);
        return add(object);
    }
    /// Adds a dictionary of the keys `keys` and the values `values` and gives its index.
    uint32_t dict(const std::vector<uint32_t>& keys, const std::vector<uint32_t>& values) {
        std::string object(1, static_cast<char>(0xd0 | keys.size()));
        for (uint32_t key : keys) object += bigEndian(key, 4);
        for (uint32_t value : values) object += bigEndian(value, 4);
        return add(object);
    }
    /// Adds a text of fewer than 15 characters, ASCII or (when `utf16`) UTF-16 of the same
    /// characters, and gives its index.
    uint32_t text(std::string_view characters, bool utf16 = false) {
        std::string object(1, static_cast<char>((utf16 ? 0x60 : 0x50) | characters.size()));
        for (char c : characters) object += utf16 ? std::string(1, '\0') + c : std::string(1, c);
        return add(object);
    }
    /// Adds the integer 1 and gives its index.
    uint32_t one() { return add(std::string("\x10\x01", 2)); }
    /// The file, with `top` as its root.
    std::string file(uint32_t top) const {
        std::string out = "bplist00";
        std::vector<uint32_t> offsets;
        for (const std::string& object : _objects) {
            offsets.push_back(static_cast<uint32_t>(out.size()));
            out += object;
        }
        const auto table = static_cast<uint32_t>(out.size());
        for (uint32_t offset : offsets) out += bigEndian(offset, 4);
        out += std::string(6, '\0') + "\x04\x04";
        out += bigEndian(0, 4) + bigEndian(static_cast<uint32_t>(_objects.size()), 4);
        out += bigEndian(0, 4) + bigEndian(top, 4);
        out += bigEndian(0, 4) + bigEndian(table, 4);
        return out;
    }

private:
    static std::string bigEndian(uint32_t value, int bytes) {
        std::string out;
        for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        return out;
    }
    uint32_t add(std::string object) {
        _objects.push_back(std::move(object));
        return static_cast<uint32_t>(_objects.size() - 1);
    }
    std::vector<std::string> _objects;
};

/// `depth` arrays, each in the one around it, the innermost holding 1; the outermost also
/// holds two empty containers written self-closed.
std::string nestedXml(int depth) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) xml += i == 1 ? "<dict/><array /><array>" : "<array>";
    xml += "<integer>1</integer>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return xml + "</plist>";
}

std::string nestedBinary(int depth) {
    BinaryPlistWriter writer;
    uint32_t inner = writer.one();
    for (int i = 0; i < depth; ++i) inner = writer.array({inner});
    return writer.file(inner);
}

/// A binary file of few bytes whose shared objects expand to `values` values: levels of
/// arrays that refer twice to the level below make 2^(k+1) - 1 values from k + 1 objects.
std::string expandingBinary(std::size_t values) {
    BinaryPlistWriter writer;
    std::vector<uint32_t> parts;
    uint32_t level = writer.one();
    std::size_t levelValues = 1;
    std::size_t counted = 1;  // the root array
    for (std::size_t bit = 0; (std::size_t{1} << bit) <= values; ++bit) {
        if (counted + levelValues <= values && (values - counted) & levelValues) {
            parts.push_back(level);
            counted += levelValues;
        }
        level = writer.array({level, level});
        levelValues = 2 * levelValues + 1;
    }
    while (counted < values) {
        parts.push_back(writer.one());
        ++counted;
    }
    return writer.file(writer.array(parts));
}

}  // namespace

TEST(PlistReader, NestingUpToTheLimitIsReadAndOneLevelMoreIsRejected) {
    struct Case {
        const char* what;
        std::string (*make)(int depth);
    };
    for (const Case& c : {Case{"XML", nestedXml}, Case{"binary", nestedBinary}}) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(engine::parsePlist(c.make(engine::kMaxPlistDepth), &error).type(), Value::Type::Vector) << error;
        EXPECT_TRUE(engine::parsePlist(c.make(engine::kMaxPlistDepth + 1), &error).isNull());
        EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
        // Far deeper than any stack holds: refused before it is parsed, not a crash.
        error.clear();
        EXPECT_TRUE(engine::parsePlist(c.make(200000), &error).isNull());
        EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    }
}

TEST(PlistReader, NestingInCommentsAndSelfClosedContainersDoesNotCount) {
    std::string xml = nestedXml(engine::kMaxPlistDepth);
    xml.insert(xml.find("<array>") + 7, "<!-- <array><array><dict> --><string><![CDATA[<array>]]></string>");
    std::string error;
    EXPECT_EQ(engine::parsePlist(xml, &error).type(), Value::Type::Vector) << error;
}

TEST(PlistReader, BinaryFilesExpandingPastTheLimitAreRejected) {
    std::string error;
    const std::string atTheLimit = expandingBinary(engine::kMaxPlistValues);
    EXPECT_LT(atTheLimit.size(), 1000u) << "shared objects make a small file";
    EXPECT_EQ(engine::parsePlist(atTheLimit, &error).type(), Value::Type::Vector) << error;
    EXPECT_TRUE(engine::parsePlist(expandingBinary(engine::kMaxPlistValues + 1), &error).isNull());
    EXPECT_NE(error.find("expands to more than 262144 values"), std::string::npos) << error;
}

TEST(PlistReader, BrokenFilesAreRejectedWithTheReason) {
    BinaryPlistWriter selfReferring;
    selfReferring.one();
    const std::string loop = selfReferring.file(selfReferring.array({0, 0}));
    std::string loopFile = loop;
    loopFile[loopFile.find('\xa2') + 8] = 1;  // the array's second item: itself
    std::string badReference = loop;
    badReference[badReference.find('\xa2') + 8] = 7;  // an object the file does not have

    const auto dictWithKey = [](std::string_view key, bool utf16) {
        BinaryPlistWriter writer;
        const uint32_t keyIndex = writer.text(key, utf16);
        return writer.file(writer.dict({keyIndex}, {writer.one()}));
    };

    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"a NUL character in a binary key", dictWithKey("a\0"sv, false), "key holding a NUL character"},
        {"a NUL character in a UTF-16 binary key", dictWithKey("\0b"sv, true), "key holding a NUL character"},
        // libplist stops the program on a text holding a NUL byte, so it never sees one.
        {"a NUL byte in a string", std::string("<plist><array><string>a\0b</string></array></plist>"sv), "NUL byte"},
        {"a NUL byte in a key", std::string("<plist><dict><key>a\0</key><true/></dict></plist>"sv), "NUL byte"},
        {"a binary file containing itself", loopFile, "contains itself"},
        {"a reference past the objects", badReference, "cannot be read"},
        {"a binary trailer cut short", loop.substr(0, loop.size() - 1), "cannot be read"},
        {"a file just over 16 MiB", std::string((16u << 20) + 1, ' '), "larger than 16 MiB"},
        {"a root that is a date", "<plist><date>2020-01-01T00:00:00Z</date></plist>", "root is a date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_TRUE(engine::parsePlist(c.bytes, &error).isNull());
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
    }
    // The sources of the broken files are sound.
    std::string error;
    EXPECT_EQ(engine::parsePlist(loop, &error).type(), Value::Type::Vector) << error;
    for (const bool utf16 : {false, true}) {
        const Value map = engine::parsePlist(dictWithKey("ab", utf16), &error);
        EXPECT_EQ(engine::valueAt(map.asValueMap(), "ab").asInt(), 1) << error;
    }
}
