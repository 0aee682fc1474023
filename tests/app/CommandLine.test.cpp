/*
 * Tests the command-line parser, the start-target parser, the device table and the help text, and
 * runs the built program to check what it prints. Each parse returns an optional options value; on
 * failure it writes a message into the error string. Some calls pass a null error pointer, which
 * the parser accepts. Error checks match substrings, so a message may carry more text around the
 * quoted part.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "app/CommandLine.h"

using app::parseCommandLine;
using app::StartTarget;

TEST(CommandLine, EveryOptionIsRead) {
    std::string error;
    // "--lang=ja" uses the equals form while the others take a separate value, so the parser
    // accepts both forms.
    const auto options = parseCommandLine({"--headless", "--size", "2436x1125", "--lang=ja", "--data-dir", "/tmp/d",
                                           "--resources", "/r", "--script", "s.txt", "--events", "e.jsonl", "--seed",
                                           "42", "--start", "lesson:3:12"},
                                          &error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    // "2436x1125" is read as width then height.
    EXPECT_EQ(options->frameSize, engine::Size(2436, 1125));
    EXPECT_EQ(options->language, "ja");
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->resourcesDir, "/r");
    EXPECT_EQ(options->scriptPath, "s.txt");
    EXPECT_EQ(options->eventsPath, "e.jsonl");
    // The seed is optional, and here it is set to 42.
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->start.kind, StartTarget::Kind::Lesson);
    EXPECT_EQ(options->start.chapter, 3);
    EXPECT_EQ(options->start.lesson, 12);
}

TEST(CommandLine, DefaultsWithoutOptions) {
    // No arguments at all is a valid command line, and a null error pointer is accepted.
    const auto options = parseCommandLine({}, nullptr);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    // Without --size or --device the frame is 1334x750.
    EXPECT_EQ(options->frameSize, engine::Size(1334, 750));
    EXPECT_EQ(options->start.kind, StartTarget::Kind::Home);
    EXPECT_FALSE(options->seed.has_value());
}

TEST(CommandLine, StartTargets) {
    struct Case {
        const char* text;
        bool valid;
        StartTarget::Kind kind;
        int chapter, lesson;
    };
    // The valid forms are lesson:C:L, list:C and the bare words. The invalid ones are a missing
    // lesson number, chapter 0, a non-numeric chapter, an argument after "quiz", an unknown word
    // and empty text.
    const Case cases[] = {
        {"lesson:1:2", true, StartTarget::Kind::Lesson, 1, 2}, {"list:9", true, StartTarget::Kind::List, 9, 0},
        {"quiz", true, StartTarget::Kind::Quiz, 0, 0},         {"honor", true, StartTarget::Kind::Honor, 0, 0},
        {"tips", true, StartTarget::Kind::Tips, 0, 0},         {"home", true, StartTarget::Kind::Home, 0, 0},
        {"lesson:1", false, {}, 0, 0},                         {"lesson:0:1", false, {}, 0, 0},
        {"list:x", false, {}, 0, 0},                           {"quiz:1", false, {}, 0, 0},
        {"shop", false, {}, 0, 0},                             {"", false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto target = app::parseStartTarget(c.text);
        // The test stops on a mismatch, so the fields below are never read from an empty result.
        ASSERT_EQ(target.has_value(), c.valid) << c.text;
        // The fields of invalid cases are placeholders and are not compared.
        if (!c.valid) continue;
        EXPECT_EQ(target->kind, c.kind) << c.text;
        EXPECT_EQ(target->chapter, c.chapter) << c.text;
        EXPECT_EQ(target->lesson, c.lesson) << c.text;
    }
}

TEST(CommandLine, MistakesAreNamed) {
    // Each message is matched as a substring of the error. The option-specific messages name the
    // expected form: WxH, N or WHERE.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--size"}, "--size needs a value WxH"},
        {{"--size", "0x0"}, "\"0x0\" is not a valid WxH"},
        {{"--seed", "-3"}, "\"-3\" is not a valid N"},
        {{"--start", "lesson:a:b"}, "is not a valid WHERE"},
    };
    for (const auto& [args, says] : cases) {
        std::string error;
        EXPECT_FALSE(parseCommandLine(args, &error)) << says;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

TEST(CommandLine, DevicesNameTheirFrameSizes) {
    const std::pair<const char*, engine::Size> cases[] = {
        {"iphone-4", {960, 640}},       {"iphone-se", {1136, 640}},     {"iphone-8", {1334, 750}},
        {"iphone-x", {2436, 1125}},     {"iphone-xr", {1792, 828}},     {"iphone-xs-max", {2688, 1242}},
        {"iphone-8-plus", {2208, 1242}}, {"ipad", {2048, 1536}},        {"ipad-pro-10", {2224, 1668}},
        {"ipad-pro-11", {2388, 1668}},
    };
    for (const auto& [name, size] : cases) {
        std::string error;
        const auto options = parseCommandLine({"--device", name}, &error);
        ASSERT_TRUE(options) << name << ": " << error;
        EXPECT_EQ(options->frameSize, size) << name;
        // The trailing space keeps "iphone-8" from being found as the start of "iphone-8-plus".
        const std::string line = std::string(name) + " ";
        EXPECT_NE(app::deviceListText().find(line), std::string::npos) << name << " is listed";
    }
    std::string error;
    EXPECT_FALSE(parseCommandLine({"--device", "nokia-3310"}, &error));
    // An unknown device name is rejected, and the message names both the value and the option.
    EXPECT_NE(error.find("\"nokia-3310\" is not a valid NAME for --device"), std::string::npos) << error;
    // The later of --device and --size wins, like any repeated setting.
    EXPECT_EQ(parseCommandLine({"--device", "ipad", "--size", "1000x700"}, nullptr)->frameSize, engine::Size(1000, 700));
}

TEST(CommandLine, FlagsOfInformation) {
    // The result is dereferenced directly, so each of these parses must succeed.
    EXPECT_TRUE(parseCommandLine({"--list-devices"}, nullptr)->listDevices);
    EXPECT_TRUE(parseCommandLine({"--help"}, nullptr)->showHelp);
    EXPECT_TRUE(parseCommandLine({"-h"}, nullptr)->showHelp);
    EXPECT_FALSE(parseCommandLine({}, nullptr)->listDevices);
}

TEST(CommandLine, HelpListsEveryOptionOnALineOfItsOwn) {
    const std::string help = app::usageText();
    for (const char* option : {"--headless", "--size WxH", "--device NAME", "--lang CODE", "--data-dir DIR",
                               "--resources DIR", "--script FILE", "--events FILE", "--seed N", "--start WHERE",
                               "--list-devices", "--help"}) {
        // Each option must start its own line after a two-space indent and be followed by a space.
        // For example, "\n  --seed N " matches, but "--seed" inside other text does not.
        EXPECT_NE(help.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    }
}

TEST(CommandLine, TheProgramPrintsHelpAndDevices) {
    struct Case {
        const char* argument;
        const char* says;
    };
    // The device list is checked for its column layout, with a name padded before the size.
    const Case cases[] = {{"--help", "--device NAME"}, {"--list-devices", "iphone-xs-max   2688x1242"}};
    for (const Case& c : cases) {
        // The binary path is quoted for the shell, and stderr is merged into the pipe, so text on
        // either stream is seen.
        const std::string command = std::string("'" VELOCADE_BINARY "' ") + c.argument + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // pclose returns the exit status, and both flags must exit with 0.
        EXPECT_EQ(pclose(pipe), 0) << c.argument;
        EXPECT_NE(output.find(c.says), std::string::npos) << c.argument << ":\n" << output;
    }
}
