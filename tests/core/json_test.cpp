/*
 * Checks the JSON reader, writer and editor by passing text in and comparing what comes out. The
 * cases centre on the edges: malformed text, embedded zero bytes, very deep nesting, numbers too
 * large for their type and repeated member names. A document that fails to parse is still usable,
 * but its root does not exist.
 */
#include "core/json.h"

#include <cmath>

#include <gmock/gmock.h>

namespace test {
using namespace velunar;

namespace {

TEST(JsonTest, WhatIsNotJsonHasNoRoot) {
    for (const std::string& text :
         std::vector<std::string>{"", " ", "[1", "[1,]", "{},", "1 2", R"({"a")", "-", "1.", "1e", "01",
                                  "1,2", "\"a\":1", "]", "\xFF", std::string(100'000, '[')}) {
        const JsonDocument document(text);
        EXPECT_FALSE(document.isValid() || document.root().exists()) << text.substr(0, 20);
    }
}

TEST(JsonTest, OnlyWhitespaceMayFollowTheValue) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the strings. Without it the second text would end after
    // the brace and be valid.
    for (const std::string& text : {R"({"id":5} x)"s, "{\"id\":5}\0garbage"s, "{\"id\":5} \0"s, "\0{}"s}) {
        EXPECT_FALSE(JsonDocument(text).isValid()) << text;
    }
    const JsonDocument document("{\"id\":5} \n\r\t");
    EXPECT_TRUE(document.isValid());
    EXPECT_EQ(document.root()["id"].asInt(), 5);
}

TEST(JsonTest, TextIsWrittenBackUnchangedAtAnyDepth) {
    std::string deep;
    for (int level = 0; level < 100'000; ++level) {
        deep += R"([{"a":)";
    }
    deep += "1";
    for (int level = 0; level < 100'000; ++level) {
        deep += "}]";
    }
    for (const std::string& text : std::vector<std::string>{
             R"({"b":[1,-2,0.1,-7.25,3.0,9007199254740993,true,null,{},[]],"a":"я\"\u0000x"})", "\"\xFF\"",
             "5", "[-9223372036854775808,18446744073709551615]", deep}) {
        EXPECT_TRUE(JsonDocument(text).toText() == text) << text.substr(0, 80);
    }
}

TEST(JsonTest, NumbersBeyondEveryTypeReadAsFiniteAndCanBeWrittenBack) {
    const JsonDocument numbers(
        "[0.000000000000000000001e-2147483639,123456e308,1e300,-1e300,99999999999999999999]");

    ASSERT_EQ(numbers.root().items().size(), 5);
    for (const JsonView number : numbers.root().items()) {
        // 123456e308 is beyond a double and 1e300 beyond a float, yet neither may read as
        // infinity.
        EXPECT_TRUE(std::isfinite(number.asFloat()));
        EXPECT_FALSE(number.isInt());
    }
    // Too large a value must not wrap round to a negative one.
    EXPECT_GT(numbers.root().item(2).asTruncatedInt(), 0);
    EXPECT_TRUE(JsonDocument(numbers.toText()).isValid());
}

TEST(JsonTest, EditsKeepTheOrderOfTheMembers) {
    JsonDocument document(R"({"secret":1,"a":2,"secret":3,"b":4})");
    // Removing a name takes out every member that bears it, here both the first and the third.
    document.edit().remove("secret");
    document.edit(document["a"]).set(0);
    JsonEditor list = document.edit().addArray("list");
    list.append("");
    list.appendObject().add("c", "d");

    EXPECT_EQ(document.toText(), R"({"a":0,"b":4,"list":["",{"c":"d"}]})");
}

}  // namespace
}  // namespace test
