// Property lists written by Python's plistlib (tests/fixtures/engine/plist/make_fixtures.py),
// read through FileUtils as the application reads its lesson scripts and configuration.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistReader.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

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

TEST(PlistReader, NestingDeeperThanTheLimitIsRejected) {
    auto nested = [](int depth) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
        for (int i = 0; i < depth; ++i) xml += "<array>";
        for (int i = 0; i < depth; ++i) xml += "</array>";
        return xml + "</plist>";
    };
    std::string error;
    EXPECT_EQ(engine::parsePlist(nested(engine::kMaxPlistDepth), &error).type(), Value::Type::Vector);
    EXPECT_TRUE(engine::parsePlist(nested(engine::kMaxPlistDepth + 2), &error).isNull());
    EXPECT_FALSE(error.empty());
}
