/*
 * Checks how a subtitle line with markup is split into a tree of tokens. `outline()` turns a tree
 * back into a short text, so that a table of lines and expected outlines covers structure,
 * attributes and words at once. The remaining tests look at what an outline can't show: the
 * pointers from a token to the blocks around it, and lines with a very large number of tags.
 */
#include "vocabulary/subtitle_token.h"

#include <gtest/gtest.h>

namespace test {
using namespace velunar;
namespace {

/// Words as they are, an expression as [base: …] and an explanation as {url: …}, separated by "|".
std::string outline(const SubtitleToken::List& tokens) {
    std::string text;
    for (const auto& token : tokens) {
        text += text.empty() ? "" : "|";
        if (token->type == SubtitleToken::Type::Expression) {
            // Recursion goes as deep as the blocks are nested, so an empty block still shows its
            // brackets, as in "[e: ]".
            text += "[" + token->attribute("base") + ": " + outline(token->children) + "]";
        } else if (token->type == SubtitleToken::Type::Explanation) {
            text += "{" + token->attribute("url") + ": " + outline(token->children) + "}";
        } else {
            text += token->text;
        }
    }
    return text;
}

void expectOutlines(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [line, expected] : cases) {
        // The line is added to the message because all cases of a table fail at the same place in
        // the code.
        EXPECT_EQ(outline(tokenizeSubtitle(line)), expected) << line;
    }
}

TEST(SubtitleTokenTest, ALineBecomesWordsExpressionsAndExplanations) {
    // Unknown tags vanish but still part words: `<b>very</b>good` gives two. An expression with no
    // base, or an empty one, takes its inner text, with tags removed and spaces kept: "take  off".
    // A ">" inside quotes doesn't end a tag.
    expectOutlines({
        {" \t\n\v\f\r", ""},
        {" Well,\tit's  me! ", "Well,|it's|me!"},
        {"<i>so</i> <b>very</b>good", "so|very|good"},
        {R"(I <expr base="give up">gave up</expr> on <explanation url="U">him</explanation>.)",
         "I|[give up: gave|up]|on|{U: him}|."},
        {R"(<expr base="a">x</expr><expr base="b">y</expr>, z)", "[a: x]|[b: y]|,|z"},
        {R"(<expr>take  <i>off</i></expr>)", "[take  off: take|off]"},
        {R"(<expr base="">go on</expr>)", "[go on: go|on]"},
        {R"(<expr>say "hi"</expr>)", R"([say "hi": say|"hi"])"},
        {R"(<explanation url="a>b" x>c</explanation>)", "{a>b: c}"},
        {R"(<expr base="e"></expr>)", "[e: ]"},
    });
}

TEST(SubtitleTokenTest, TheTextOfBrokenMarkupIsKeptAsWords) {
    // A block that is never closed, or an explanation without an address, leaves its words behind
    // as plain ones. An inner `<expr>` is not a new block, so the first `</expr>` closes the outer
    // one and "e" falls outside.
    expectOutlines({
        {R"(a <expr base="b">c d)", "a|c|d"},
        {R"(a <explanation url="u">b <expr base="c">d</expr>)", "a|b|[c: d]"},
        {"1 < 2 always", "1|<|2|always"},
        {"<explanation>no video</explanation> here", "no|video|here"},
        {R"(<explanation>say "hi"</explanation>)", R"(say|"hi")"},
        {R"(<expr base="a">b <expr base="c">d</expr> e</expr>)", "[a: b|d]|e"},
        {"<expr</expr> a", "[: ]|a"},
    });
}

TEST(SubtitleTokenTest, AWordKnowsTheBlocksAroundItWhicheverIsInside) {
    // The same two blocks are nested both ways round, and the loop checks each nesting with the
    // same lines.
    const auto tokens = tokenizeSubtitle(R"(<expr base="e"><explanation url="u">a</explanation></expr>
                                            <explanation url="u"><expr base="e">b</expr></explanation>)");
    ASSERT_EQ(outline(tokens), "[e: {u: a}]|{u: [e: b]}");
    for (const auto& outer : tokens) {
        // Plain pointers into the tree are valid here because `tokens` owns it for the whole test.
        const SubtitleToken* inner = outer->children[0].get();
        const SubtitleToken& word = *inner->children[0];
        const bool expressionIsOuter = outer->type == SubtitleToken::Type::Expression;
        // The parent is the nearest block, while the two other pointers name the expression and
        // the explanation at whatever depth.
        EXPECT_EQ(word.parent, inner);
        EXPECT_EQ(word.expression, expressionIsOuter ? outer.get() : inner);
        EXPECT_EQ(word.explanation, expressionIsOuter ? inner : outer.get());
        // A block doesn't point to itself: the inner one knows the outer, and its pointer for its
        // own kind stays null.
        EXPECT_EQ(inner->expression, expressionIsOuter ? outer.get() : nullptr);
        EXPECT_EQ(inner->explanation, expressionIsOuter ? nullptr : outer.get());
    }
}

TEST(SubtitleTokenTest, AHundredThousandTagsDoNotOverflowTheStack) {
    constexpr std::size_t kCount = 100'000;
    // One tag that is dropped, two blocks left open and one closed each time. Open blocks must not
    // nest, or the tree would be 100,000 levels deep.
    for (const char* piece : {"<i>a", "<expr>a", R"(<explanation url="u">a)", "<expr>a</expr>"}) {
        std::string line;
        for (std::size_t i = 0; i < kCount; ++i) {
            line += piece;
        }
        // The count is that of the top level, so one token per piece proves the tree is flat. The
        // list is also destroyed on this line, which must not overflow the stack either.
        EXPECT_EQ(tokenizeSubtitle(line).size(), kCount) << piece;
    }
}

}  // namespace
}  // namespace test
