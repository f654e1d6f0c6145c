/*
 * Checks the JSON layer from number text up to whole records. Records declare their fields once,
 * through a macro or a hand-written visitor, and the same list drives writing and reading. Writing
 * is held to exact text: shortest floats, declaration order and indent style. Reading is lenient
 * per field: a bad value leaves the default and adds a line to the ReadReport, while text that
 * does not parse or is not an object makes the whole read fail. The record types have defaults
 * that differ from the values read, so an untouched field can be recognised.
 */
#include "engine/util/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using engine::json::Indent;

enum class Hand { Left, Right, Both };
// The list gives Hand its text form. Reading accepts a name in any case and also the integer, so
// "left" gives Left and 2 gives Both.
ORVEX_JSON_ENUM_AS_TEXT(Hand, Left, Right, Both)

enum class Level : int { Easy = 0, Hard = 3 };

// The defaulted comparison lets the round-trip test compare whole vectors of records and the
// pointed-to value.
struct Inner {
    int a = 1;
    std::string b = "x";
    bool operator==(const Inner&) const = default;
    ORVEX_JSON_FIELDS(a, b)
};

// Holds one field for each kind of value tested. A new kind needs a member, an entry in the field
// list, and a value and a comparison in the round-trip test. The unique_ptr makes the record
// move-only, and with no operator== it has to be compared field by field.
struct Everything {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint16_t port = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float speed = 0.9f;
    double precise = 0.0;
    std::string name;
    Hand hand = Hand::Left;
    Level level = Level::Easy;
    std::vector<int> ids;
    // vector<bool> packs its elements and hands out proxies, not bool references, so it cannot be
    // filled by the same reference-taking code as other vectors.
    std::vector<bool> switches;
    std::vector<Inner> inners;
    std::array<float, 3> position{};
    std::map<std::string, int> counts;
    std::unordered_map<std::string, std::string> tags;
    std::optional<std::string> note;
    std::unique_ptr<Inner> extra;
    nlohmann::json freeForm;
    ORVEX_JSON_FIELDS(flag, tiny, port, big, huge, speed, precise, name, hand, level, ids, switches, inners, position,
                      counts, tags, note, extra, freeForm)
};

TEST(JsonFloatText, ShortestRoundTripTextTable)
{
    // Expected text is the shortest that reads back to the same float: 0.9f is "0.9", not the
    // longer decimal expansion of its bits. Whole numbers keep ".0", negative zero keeps its sign,
    // and exponents use a capital E, a sign and at least two digits.
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.9f, "0.9"},
        {1.68f, "1.68"},
        {1.0f, "1.0"},
        {100.0f, "100.0"},
        {-0.5f, "-0.5"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {1e20f, "1E+20"},
        {16777216.0f, "16777216.0"},
        {123.456f, "123.456"},
        {-0.0f, "-0.0"},
        {3.4028235e38f, "3.4028235E+38"},
        {0.0f, "0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::json::formatFloat(c.value), c.text) << c.text;

    // Doubles need more digits than floats: 0.1 + 0.2 takes 17 to differ from its neighbour 0.3,
    // where a float third needs only eight.
    struct DoubleCase {
        double value;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},    {1.0 / 3.0, "0.3333333333333333"},  {0.1 + 0.2, "0.30000000000000004"},
        {1e15, "1E+15"}, {123456789012.0, "123456789012.0"}, {2.5e-7, "2.5E-07"},
    };
    for (const auto& c : doubles) EXPECT_EQ(engine::json::formatDouble(c.value), c.text) << c.text;
}

TEST(JsonFloatText, EveryWrittenFloatReadsBackToTheSameBits)
{
    // The fixed seed makes a failure repeat on the next run.
    std::mt19937 gen(1234);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns spread the values over all exponents and both signs, including very
        // small numbers that an even spread over a range would hardly reach.
        std::uint32_t bits = gen();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // NaN and the infinities are written as strings and have their own test.
        if (!std::isfinite(value)) continue;
        std::string text = engine::json::write(value);
        float back = 0;
        ASSERT_TRUE(engine::json::read(text, back)) << text;
        // Comparing the bytes tells -0.0 from 0.0, which == would treat as equal.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

TEST(JsonWriter, NonFiniteFloatsBecomeStringsThatReadBack)
{
    std::vector<float> values{std::nanf(""), INFINITY, -INFINITY};
    std::string text = engine::json::write(values, Indent::Compact);
    EXPECT_EQ(text, R"(["NaN","Infinity","-Infinity"])");
    std::vector<float> back;
    ASSERT_TRUE(engine::json::read(text, back));
    ASSERT_EQ(back.size(), 3u);
    // NaN is not equal even to itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(back[0]));
    EXPECT_EQ(back[1], INFINITY);
    EXPECT_EQ(back[2], -INFINITY);
}

// The names are deliberately out of alphabetical order in the declaration, so a writer that sorted
// record keys would put alpha before zeta and fail.
struct Ordered {
    int zeta = 1;
    float alpha = 2.5f;
    std::vector<int> list{1, 2};
    std::vector<int> empty;
    Inner inner;
    std::map<std::string, int> map{{"b", 2}, {"a", 1}};
    ORVEX_JSON_FIELDS(zeta, alpha, list, empty, inner, map)
};

TEST(JsonWriter, IndentStylesKeepDeclarationOrder)
{
    Ordered rec;
    // An empty list stays on one line even when indented. The map comes out as a, b although it
    // was filled as b, a, because std::map iterates in key order; only record fields follow the
    // declaration.
    EXPECT_EQ(engine::json::write(rec, Indent::Two), "{\n"
                                                     "  \"zeta\": 1,\n"
                                                     "  \"alpha\": 2.5,\n"
                                                     "  \"list\": [\n"
                                                     "    1,\n"
                                                     "    2\n"
                                                     "  ],\n"
                                                     "  \"empty\": [],\n"
                                                     "  \"inner\": {\n"
                                                     "    \"a\": 1,\n"
                                                     "    \"b\": \"x\"\n"
                                                     "  },\n"
                                                     "  \"map\": {\n"
                                                     "    \"a\": 1,\n"
                                                     "    \"b\": 2\n"
                                                     "  }\n"
                                                     "}");
    EXPECT_EQ(engine::json::write(rec, Indent::Four), "{\n"
                                                      "    \"zeta\": 1,\n"
                                                      "    \"alpha\": 2.5,\n"
                                                      "    \"list\": [\n"
                                                      "        1,\n"
                                                      "        2\n"
                                                      "    ],\n"
                                                      "    \"empty\": [],\n"
                                                      "    \"inner\": {\n"
                                                      "        \"a\": 1,\n"
                                                      "        \"b\": \"x\"\n"
                                                      "    },\n"
                                                      "    \"map\": {\n"
                                                      "        \"a\": 1,\n"
                                                      "        \"b\": 2\n"
                                                      "    }\n"
                                                      "}");
    EXPECT_EQ(engine::json::write(rec, Indent::Compact),
              R"({"zeta":1,"alpha":2.5,"list":[1,2],"empty":[],"inner":{"a":1,"b":"x"},"map":{"a":1,"b":2}})");
}

TEST(JsonWriter, StringsAreEscapedAndInvalidUtf8Replaced)
{
    std::string text = engine::json::write(std::string("q\"\\\n\x01 é \xFF"), Indent::Compact);
    EXPECT_EQ(text, "\"q\\\"\\\\\\n\\u0001 é \xEF\xBF\xBD\"");
    EXPECT_TRUE(engine::json::parse(text).has_value());
}

TEST(JsonRoundTrip, EveryKindOfFieldReadsBackEqual)
{
    Everything out;
    out.flag = true;
    // Integers sit at the limits of their types. The largest uint64 does not fit in a signed
    // 64-bit integer, and neither a double nor any path through one can hold it exactly.
    out.tiny = -128;
    out.port = 65535;
    out.big = std::numeric_limits<std::int64_t>::min();
    out.huge = std::numeric_limits<std::uint64_t>::max();
    out.speed = 1.68f;
    out.precise = 0.1 + 0.2;
    out.name = "Ünïcødé \"quoted\"";
    out.hand = Hand::Both;
    out.level = Level::Hard;
    out.ids = {3, 1, 2};
    out.switches = {true, false, true};
    out.inners = {{5, "five"}, {6, "six"}};
    out.position = {1.5f, -2.0f, 0.25f};
    out.counts = {{"z", 1}, {"a", 2}};
    out.tags = {{"beta", "b"}, {"alpha", "a"}, {"gamma", "g"}};
    out.note = "a note";
    out.extra = std::make_unique<Inner>(Inner{9, "nine"});
    out.freeForm = nlohmann::json::parse(R"({"k":[1,2.5,"s",null,true]})");

    // The searches below include a space after the colon, so they rely on the default style not
    // being Compact.
    std::string text = engine::json::write(out);
    // Enums named by text are written as text, others as their integer.
    EXPECT_NE(text.find("\"hand\": \"Both\""), std::string::npos);
    EXPECT_NE(text.find("\"level\": 3"), std::string::npos);
    // Unordered maps are written in key order so files do not churn.
    EXPECT_LT(text.find("\"alpha\""), text.find("\"beta\""));
    EXPECT_LT(text.find("\"beta\""), text.find("\"gamma\""));

    Everything in;
    engine::json::ReadReport report;
    ASSERT_TRUE(engine::json::read(text, in, &report));
    // read returns true even when single fields were rejected, so the report must be checked as
    // well.
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(in.flag, out.flag);
    EXPECT_EQ(in.tiny, out.tiny);
    EXPECT_EQ(in.port, out.port);
    EXPECT_EQ(in.big, out.big);
    EXPECT_EQ(in.huge, out.huge);
    EXPECT_EQ(in.speed, out.speed);
    EXPECT_EQ(in.precise, out.precise);
    EXPECT_EQ(in.name, out.name);
    EXPECT_EQ(in.hand, out.hand);
    EXPECT_EQ(in.level, out.level);
    EXPECT_EQ(in.ids, out.ids);
    EXPECT_EQ(in.switches, out.switches);
    EXPECT_EQ(in.inners, out.inners);
    EXPECT_EQ(in.position, out.position);
    EXPECT_EQ(in.counts, out.counts);
    EXPECT_EQ(in.tags, out.tags);
    EXPECT_EQ(in.note, out.note);
    // Must stop the test on null, because the next line dereferences the pointer. That line
    // compares the values, as the two pointers always differ.
    ASSERT_TRUE(in.extra);
    EXPECT_EQ(*in.extra, *out.extra);
    EXPECT_EQ(in.freeForm, out.freeForm);
    // And writing again gives the same text.
    EXPECT_EQ(engine::json::write(in), text);
}

struct Keys {
    int level = -1;
    std::string name = "default";
    ORVEX_JSON_FIELDS(level, name)
};

TEST(JsonReader, ExactKeyWinsOverCaseInsensitiveMatch)
{
    struct Case {
        const char* json;
        int level;
    } cases[] = {
        {R"({"Level": 7, "level": 5})", 5},                            // exact wins whatever the order
        {R"({"level": 5, "LEVEL": 7})", 5}, {R"({"LEVEL": 7})", 7},    // no exact key: fold case
        {R"({"lEvEl": 8, "other": 1})", 8}, {R"({"levels": 9})", -1},  // no match at all: default kept
    };
    // A fresh record per row keeps one row's value from passing for the next one's. The "levels"
    // row shows that a key which merely starts with the field name is no match.
    for (const auto& c : cases) {
        Keys k;
        ASSERT_TRUE(engine::json::read(c.json, k)) << c.json;
        EXPECT_EQ(k.level, c.level) << c.json;
    }
}

TEST(JsonReader, CaseFoldingCoversNonAsciiKeys)
{
    // Greek needs real case folding: the final letter of the searched word is the final sigma,
    // while lowercasing the capital one gives the ordinary sigma, so both must fold to the same
    // letter. Accents are not folded away, so "ecole" finds nothing.
    auto j = nlohmann::json::parse(R"({"ÉCOLE": 1, "ΣΊΣΥΦΟΣ": 2})");
    ASSERT_NE(engine::json::findMember(j, "école"), nullptr);
    EXPECT_EQ(*engine::json::findMember(j, "école"), 1);
    ASSERT_NE(engine::json::findMember(j, "σίσυφος"), nullptr);
    EXPECT_EQ(engine::json::findMember(j, "ecole"), nullptr);
}

TEST(JsonReader, UnknownKeysIgnoredMissingAndNullKeepDefaults)
{
    // The fields start with values other than their defaults, which separates "left alone" from
    // "reset". Null clears the optional and the unique_ptr, which have an empty state, and leaves
    // the string and the vector as they were.
    Everything rec;
    rec.name = "kept";
    rec.inners = {{1, "one"}};
    rec.note = "will be cleared";
    rec.extra = std::make_unique<Inner>();
    const char* text = R"({
        "unknown": {"deep": [1, 2, 3]},
        "name": null,
        "inners": null,
        "note": null,
        "extra": null,
        "ids": [4, 5] // comments are fine
    })";
    engine::json::ReadReport report;
    ASSERT_TRUE(engine::json::read(text, rec, &report));
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(rec.name, "kept");
    ASSERT_EQ(rec.inners.size(), 1u);
    EXPECT_FALSE(rec.note.has_value());
    EXPECT_FALSE(rec.extra);
    EXPECT_EQ(rec.ids, (std::vector<int>{4, 5}));
    EXPECT_EQ(rec.speed, 0.9f);  // missing
}

struct Numbers {
    int count = -1;
    std::uint8_t small = 7;
    float ratio = -1.0f;
    Hand hand = Hand::Right;
    bool on = true;
    ORVEX_JSON_FIELDS(count, small, ratio, hand, on)
};

TEST(JsonReader, NumberLeniencyAndFieldLevelErrors)
{
    // Expected field values after reading, and how many problems were reported. A rejected field
    // does not stop the others or fail the read: in the third row 256 exceeds a uint8 and 1e10
    // exceeds an int, so both defaults stay and two problems are counted. Null is not a problem.
    struct Case {
        const char* json;
        int count;
        int small;
        float ratio;
        Hand hand;
        bool on;
        size_t problems;
    } cases[] = {
        {R"({"count": 3.0, "ratio": 2})", 3, 7, 2.0f, Hand::Right, true, 0},       // int<->float where exact
        {R"({"count": 3.5})", -1, 7, -1.0f, Hand::Right, true, 1},                 // fraction into int: default
        {R"({"small": 256, "count": 1e10})", -1, 7, -1.0f, Hand::Right, true, 2},  // out of range
        {R"({"small": -1})", -1, 7, -1.0f, Hand::Right, true, 1},
        {R"({"count": "3", "on": 1})", -1, 7, -1.0f, Hand::Right, true, 2},     // wrong kinds
        {R"({"ratio": 1e60})", -1, 7, -1.0f, Hand::Right, true, 1},             // beyond float range
        {R"({"hand": "left", "count": 2})", 2, 7, -1.0f, Hand::Left, true, 0},  // enum name folds case
        {R"({"hand": 2})", -1, 7, -1.0f, Hand::Both, true, 0},                  // enum integer still read
        {R"({"hand": "Up"})", -1, 7, -1.0f, Hand::Right, true, 1},
        {R"({"count": null, "on": false})", -1, 7, -1.0f, Hand::Right, false, 0},
    };
    for (const auto& c : cases) {
        Numbers n;
        engine::json::ReadReport report;
        ASSERT_TRUE(engine::json::read(c.json, n, &report)) << c.json;
        EXPECT_EQ(n.count, c.count) << c.json;
        EXPECT_EQ(n.small, c.small) << c.json;
        EXPECT_EQ(n.ratio, c.ratio) << c.json;
        EXPECT_EQ(n.hand, c.hand) << c.json;
        EXPECT_EQ(n.on, c.on) << c.json;
        EXPECT_EQ(report.problems.size(), c.problems) << c.json;
    }
}

TEST(JsonReader, ProblemsNameTheirPathAndListsKeepTheirLength)
{
    Everything rec;
    engine::json::ReadReport report;
    ASSERT_TRUE(engine::json::read(R"({"ids": [1, "two", 3], "inners": [{"a": "bad"}, {"a": 4}]})", rec, &report));
    // A bad element keeps its place, so later indexes do not shift: "two" becomes 0, the value of
    // a fresh int, and the bad record below keeps Inner's default of 1.
    EXPECT_EQ(rec.ids, (std::vector<int>{1, 0, 3}));
    ASSERT_EQ(rec.inners.size(), 2u);
    EXPECT_EQ(rec.inners[0].a, 1);
    EXPECT_EQ(rec.inners[1].a, 4);
    ASSERT_EQ(report.problems.size(), 2u);
    // rfind with position 0 tests for a prefix, so only the path is fixed and the wording after it
    // may change.
    EXPECT_EQ(report.problems[0].rfind("ids[1]", 0), 0u) << report.problems[0];
    EXPECT_EQ(report.problems[1].rfind("inners[0].a", 0), 0u) << report.problems[1];
}

TEST(JsonReader, UnparsableTextOrNonObjectLeavesRecordUntouched)
{
    // Covers text that does not parse, including a valid object with something after it, and valid
    // JSON whose root is not an object. The cut-off text already contains a level, so assigning
    // fields before the parse had finished would overwrite the 42.
    for (const char* text : {"", "{\"level\": 3", "[1, 2]", "null", "\"text\"", "{\"level\": 3} trailing"}) {
        Keys k;
        k.level = 42;
        EXPECT_FALSE(engine::json::read(text, k)) << text;
        EXPECT_EQ(k.level, 42) << text;
    }
}

// doubled is missing from the field list, so only the hook can set it. Had the hook run before
// value was read, it would have stored 0 and not 42.
struct WithHook {
    int value = 0;
    int doubled = 0;
    Inner inner;
    void afterRead() { doubled = value * 2; }
    ORVEX_JSON_FIELDS(value, inner)
};

TEST(JsonReader, AfterReadRunsOnceFieldsAreIn)
{
    WithHook h;
    ASSERT_TRUE(engine::json::read(R"({"value": 21})", h));
    EXPECT_EQ(h.doubled, 42);
}

// Writes out the visitor by hand because its keys are not the member names, and one has a space,
// which no member name can. Self is a template parameter so that one list can serve both const and
// mutable records.
struct Renamed {
    int level = 0;
    std::string title;
    template <class Self, class V>
    static void orvexJsonFields(Self& self, V& visit)
    {
        visit("_level", self.level);
        visit("Song Title", self.title);
    }
};

struct Vec2 {
    float x = 0, y = 0;
};

}  // namespace

// Used at global scope, so the unnamed namespace is closed before it and reopened after. Vec2 can
// still be named here, as members of an unnamed namespace are visible in the scope around it.
ORVEX_JSON_EXTERNAL_FIELDS(Vec2, x, y)

namespace {

TEST(JsonRecords, HandWrittenKeysAndExternalFieldLists)
{
    Renamed r{3, "Song"};
    EXPECT_EQ(engine::json::write(r, Indent::Compact), R"({"_level":3,"Song Title":"Song"})");
    Renamed back;
    // Hand-written keys get the same case folding as generated ones.
    ASSERT_TRUE(engine::json::read(R"({"_LEVEL":4,"song title":"x"})", back));
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.title, "x");

    std::vector<Vec2> points{{1, 2}, {0.5f, -1}};
    // The whole numbers are stored as floats, so they are written with ".0".
    EXPECT_EQ(engine::json::write(points, Indent::Compact), R"([{"x":1.0,"y":2.0},{"x":0.5,"y":-1.0}])");
}

}  // namespace
