/*
 * Checks how SafeJsonElement values are read, converted, logged and refused, with one small
 * document that the fixture parses for each test. Elements are reached by name from the root and
 * carry the path they were reached by, so that warnings and exceptions can name them. A tolerated
 * problem yields a default and a log line, a refused one throws a JsonException. The last two
 * tests cover the order of visits and extreme nesting.
 */
#include "core/safe_json.h"

#include "support/service_test.h"

namespace test {
using namespace testing;
using namespace velunar;

namespace {

using IntRange = SafeJsonElement::Range<int>;
using FloatRange = SafeJsonElement::Range<float>;

// Names for the argument that says whether a value must be present. The other bools differ by
// getter: in getString the first refuses an empty string, elsewhere they permit conversion, in
// getBool from a string and then from an int.
constexpr bool kRequired = true;
constexpr bool kOptional = false;

/// The code and the message of what `action` throws.
std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const JsonException& exception) {
        return std::to_string(exception.code) + " " + exception.message;
    }
    return "nothing thrown";
}

class SafeJsonTest : public ServiceTest {
public:
    // Declared before `root`, which is taken from it, because members are initialised in the order
    // of declaration. The object lists b before a, so that document order can be told from sorted
    // order.
    const SafeJsonParser parser{
        R"({"null":null,"int":7,"negative":-3,"big":4294967296,"digits":"12.5","empty":"",
                                    "true":true,"word":"false","list":[10,20],"object":{"b":1,"a":2}})"};
    const SafeJsonElement root = parser.getDocumentElement();
};

TEST_F(SafeJsonTest, ValuesAreReadAndConvertedOnRequest) {
    EXPECT_EQ(root["digits"].getString(true, kRequired), "12.5");
    // A value that is present comes back as it is, though 7 lies outside 10 to 20.
    // FailuresNameThePath shows the range applied to the 0 that stands in for an absent or null
    // value.
    EXPECT_EQ(root["int"].getInt(IntRange{10, 20}, kRequired, false), 7);
    EXPECT_EQ(root["big"].getFloat(kRequired, false), 4294967296.0F);
    EXPECT_TRUE(root["true"].getBool(kRequired, false, false));
    EXPECT_EQ(logText(), "");

    // The fraction is cut off, 12.5 to 12, and the conversion leaves a warning, unlike the reads
    // above.
    EXPECT_EQ(root["digits"].getInt(kRequired, true), 12);
    EXPECT_EQ(logText(), "SafeJsonParser warning: convert element root->digits from string to int\n");
    EXPECT_EQ(root["digits"].getFloat(kRequired, true), 12.5F);
    EXPECT_FALSE(root["word"].getBool(kRequired, true, false));
    EXPECT_TRUE(root["int"].getBool(kRequired, false, true));
    // -3 reads as false where 7 reads as true, so being non-zero is not enough.
    EXPECT_FALSE(root["negative"].getBool(kRequired, false, true));
}

TEST_F(SafeJsonTest, WhatIsNullOrMissingIsLoggedAndReadsAsTheDefault) {
    // The default 0 passes because it lies within -5 to 5.
    EXPECT_EQ(root["null"].getInt(IntRange{-5, 5}, kOptional, false), 0);
    EXPECT_EQ(root["gone"]["int"].getInt(kOptional, false), 0);

    EXPECT_EQ(logText(),
              "SafeJsonParser warning: element root->null is null!\n"
              "SafeJsonParser warning: element root->gone doesn't exists!\n"
              "SafeJsonParser warning: element root->gone->int doesn't exists!\n"
              "SafeJsonParser warning: element root->gone->int doesn't exists!\n");
}

TEST_F(SafeJsonTest, FailuresNameThePath) {
    const auto ignore = [](const SafeJsonElement&) {};
    // The leading number is the exception's code: 0 for unparsable text, then 1 missing, 2 null, 3
    // empty, 4 wrong type, 5 out of range. Being optional excuses no wrong type, and 4294967296 is
    // refused rather than wrapped to fit an int.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { SafeJsonParser("[1"); }, "0 json parse error"},
        {[&] { root["gone"].getString(false, kRequired); }, "1 element root->gone doesn't exists"},
        {[&] { root["gone"].parseObject(ignore); }, "1 element root->gone doesn't exists"},
        {[&] { root["null"].getBool(kRequired, true, true); }, "2 element root->null is null!"},
        {[&] { root["empty"].getString(true, kOptional); }, "3 element root->empty is empty!"},
        {[&] { root["int"].getString(false, kOptional); }, "4 element root->int is not string!"},
        {[&] { root["digits"].getInt(kOptional, false); }, "4 element root->digits is not int"},
        {[&] { root["big"].getInt(kOptional, true); }, "4 element root->big is not int"},
        {[&] { root["true"].getFloat(kOptional, true); }, "4 element root->true is not float"},
        {[&] { root["digits"].getBool(kOptional, true, true); }, "4 element root->digits is not bool"},
        {[&] { root["gone"].getArraySize(); }, "4 element root->gone is not array"},
        {[&] { root["list"].parseObject(ignore); }, "4 element root->list is not object"},
        {[&] {
             root["gone"].getInt(IntRange{10, 20}, kOptional, false);
         },
         "5 element root->gone is 0.000000, not in range [10.000000 ; 20.000000] !"},
        {[&] {
             root["null"].getFloat(FloatRange{-2, -0.5}, kOptional, false);
         },
         "5 element root->null is 0.000000, not in range [-2.000000 ; -0.500000] !"},
    };
    for (const auto& [action, expected] : cases) {
        EXPECT_EQ(failureOf(action), expected);
    }
}

TEST_F(SafeJsonTest, ItemsAndMembersAreVisitedInOrder) {
    std::vector<std::string> visited;
    const auto note = [&](const SafeJsonElement& element) {
        // The path ends in the index of an array item or the key of a member, both in brackets.
        visited.push_back(element.path + "=" + std::to_string(element.getInt(kRequired, false)));
    };
    root["list"].parseArray(note);
    root["object"].parseObject(note);

    EXPECT_THAT(visited, ElementsAre("root->list[0]=10", "root->list[1]=20", "root->object[b]=1",
                                     "root->object[a]=2"));
}

TEST_F(SafeJsonTest, DeepNestingDoesNotOverflowTheStack) {
    // A million arrays inside one another: code that recursed once per level would run out of
    // stack.
    SafeJsonParser deep(std::string(1'000'000, '[') + std::string(1'000'000, ']'));
    deep.parse();

    EXPECT_EQ(deep.getDocumentElement().getArraySize(), 1);
}

}  // namespace
}  // namespace test
