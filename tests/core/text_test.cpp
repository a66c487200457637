/*
 * Checks the text helpers of TavrikStringUtils and Utils, the UTF-8 functions and the MD5 class.
 * No engine fixture is needed: inputs go in and results are compared, often from a table whose
 * failing entry is printed. Many inputs are broken or borderline on purpose, to fix what happens
 * to them.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "core/md5.h"
#include "core/string_utils.h"
#include "core/utils.h"
#include "engine/bridge/platform.h"

namespace velunar {
namespace {

using namespace testing;
using Strings = TavrikStringUtils;
using Words = std::vector<std::string>;

// The lowering functions change a wide string in place, so the text is converted to wide
// characters and back around the call.
std::string lowered(const std::string& text, void (*lower)(std::wstring&)) {
    std::wstring wide = Strings::string2wstring(text);
    lower(wide);
    return Strings::wstring2string(wide);
}

TEST(TextTest, StatisticsSuffixCarriesThePlatformsVersionTwice) {
    engine::setDeviceInfo({.applicationVersion = "2.3.1"});
    EXPECT_EQ(Strings::statsString(false),
              "?app_id=velunar&platform=android&app_version=2.3.1&app=velunar&version=2.3.1");
    // The flag chooses the first separator: & continues an existing query, ? starts one.
    EXPECT_THAT(Strings::statsString(true), StartsWith("&app_id="));
}

TEST(TextTest, UrlEncodingSparesOnlyUnreservedCharacters) {
    EXPECT_EQ(Utils::getURLEncoded("aZ9-._~ /&=ä"), "aZ9-._~%20%2F%26%3D%C3%A4");
    EXPECT_EQ(Utils::getURLEncoded(""), "");
    // Hex digits count in either case, a plus stays a plus, and a percent sign without two hex
    // digits after it is kept as it stands.
    EXPECT_EQ(Utils::getURLDecoded("%C3%a4%20+%zz%"), "ä +%zz%");
}

TEST(TextTest, PluralsFollowTheRussianRule) {
    const Words forms{"серия", "серии", "серий"};
    // Row n holds numbers that take form n. The last digit decides, 1 or 2 to 4 or the rest,
    // except that 11 to 14 take the third form, also in 111 and 112, as do the negative numbers.
    const std::vector<int> numbersByForm[] = {
        {1, 21, 101}, {2, 22, 34}, {0, 5, 11, 12, 14, 25, 111, 112, -1, -2}};
    for (std::size_t form = 0; form < forms.size(); ++form) {
        for (const int number : numbersByForm[form]) {
            EXPECT_EQ(Strings::getStringForPlural(number, forms), forms[form]) << number;
        }
    }
}

TEST(TextTest, WideConversionsReplaceWhatIsInvalid) {
    EXPECT_EQ(Strings::string2wstring("aЯ😀"), L"aЯ😀");
    // \xFF cannot start a character and \xD0 lacks its second byte; each becomes one replacement
    // character and the z between them survives.
    EXPECT_EQ(Strings::string2wstring("a\xFFz\xD0"), L"a\uFFFDz\uFFFD");
    // A surrogate, a value past the last code point 0x10FFFF and a negative one are each replaced.
    // The emoji as a single wchar_t needs a 32-bit type.
    EXPECT_EQ(Strings::wstring2string({L'😀', 0xD800, 0x110000, -1}), "😀\uFFFD\uFFFD\uFFFD");
}

TEST(TextTest, LowerCasingKnowsEnglishAndRussianOnly) {
    EXPECT_EQ(lowered("АЛИСА ЁЯ AZ Ї É", Strings::wstring2lower), "алиса ёя az Ї É");
    EXPECT_EQ(lowered("ЯAZ", Strings::wstring2lower_en), "Яaz");
    // The Russian variant changes the first character alone.
    EXPECT_EQ(lowered("ЁЛКА", Strings::wstring2lower_ru), "ёЛКА");
    EXPECT_EQ(lowered("Zoo", Strings::wstring2lower_ru), "Zoo");
    EXPECT_EQ(lowered("", Strings::wstring2lower_ru), "");
}

TEST(TextTest, CleaningDropsWhatIsNoPartOfAWord) {
    EXPECT_EQ(Strings::clearString("\"Hello, World!\" Привет: it's me.?"), "hello world Привет it's me");
    EXPECT_EQ(Strings::clearSpaces(" a b\tc "), "ab\tc");
    EXPECT_EQ(Utils::clearString("Don't GO-2, é–!"), "don't go-2 ");
    // A dash that is the whole text becomes a hyphen, while the one among other characters above
    // is dropped.
    EXPECT_EQ(Utils::clearString("–"), "-");
}

TEST(TextTest, Utf8LengthNamesWhatIsBroken) {
    // Code points are counted, not bytes: six letters, a control character and an emoji take 17
    // bytes and give 8.
    EXPECT_EQ(utf8_length("Привет\x7F😀"), 8U);
    const std::pair<std::string, std::string> cases[] = {
        {"a\x80", "invalid UTF-8"}, {"a\xD0", "string too short"}, {"\xD0z", "expected continuation byte"}};
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { utf8_length(broken.first); },
                    ThrowsMessage<std::runtime_error>("utf8_length: " + broken.second));
    }
}

TEST(TextTest, Utf8SubstringCountsCodePoints) {
    EXPECT_EQ(utf8_substr("Привет", 0, 3), "При");
    EXPECT_EQ(utf8_substr("Привет", 2, 2), "ив");
    // 4 + UINT_MAX would wrap round to 3, yet the rest of the word must come back.
    EXPECT_EQ(utf8_substr("Привет", 4, UINT_MAX), "ет");
    EXPECT_EQ(utf8_substr("", 0, 0), "");
    // A broken byte behind the requested part still empties the result.
    EXPECT_EQ(utf8_substr("good\xFF", 0, 2), "");
    EXPECT_THROW(utf8_substr("да", 2, 1), std::out_of_range);
}

TEST(TextTest, EmailNeedsADomainWithAnEndingAndNoBlanks) {
    for (const char* good : {"a@b.com", "@b.ru", "a@b@c.ru", "a@b.co.x"}) {
        EXPECT_TRUE(Utils::isEmailFormat(good)) << good;
    }
    for (const char* bad : {"", "a.com", "a@", "a@.", "a.bc@d", "a@b.c", "a@b.c@", "a b@c.com", "a@b.com "}) {
        EXPECT_FALSE(Utils::isEmailFormat(bad)) << bad;
    }
}

TEST(TextTest, VersionsCompareByTheNumbersOfTheirParts) {
    // Parts compare as numbers, so 9 is below 10. A version that merely has more parts is newer,
    // even if the extra one is 0, and a part may exceed 32 bits.
    const std::pair<std::string, std::string> olderAndNewer[] = {
        {"1.9", "1.10"}, {"1.9", "2.0"}, {"1.2", "1.2.0"}, {"", "0"}, {"1.x", "1.1b"}, {"1", "99999999999"}};
    for (const auto& [older, newer] : olderAndNewer) {
        EXPECT_TRUE(Utils::isVersionNewer(older, newer)) << newer;
        EXPECT_FALSE(Utils::isVersionNewer(newer, older)) << newer;
        EXPECT_FALSE(Utils::isVersionNewer(newer, newer)) << newer;
    }
}

TEST(TextTest, SplittingKeepsEmptyPartsButALastOne) {
    EXPECT_EQ(Utils::getPartedStringBy(",a,,b,", ","), (Words{"", "a", "", "b"}));
    EXPECT_EQ(Utils::getPartedStringBy("a, b", ", "), Words{"a, b"});
    EXPECT_EQ(Utils::getPartedStringBy("ab", ""), Words{"ab"});
}

TEST(TextTest, MarkedTextOfASubtitleStaysInOneWordEvenIfUnclosed) {
    // Tags and the explanation label vanish, while the spaces inside the marks do not split: "give
    // up" stays whole and takes the following "!". Two spaces in a row give an empty word. An
    // opening tag without its > is plain text.
    const std::pair<std::string, Words> cases[] = {
        {R"(I <expr id="7">give up</expr>!  {a b} [explanation: c d] )", {"I", "give up!", "", "a b", "c d"}},
        {"a <expr>b c", {"a", "b c"}},
        {"a {b c", {"a", "b c"}},
        {"a [explanation: ", {"a"}},
        {"a <expr b", {"a", "<expr", "b"}},
    };
    for (const auto& [line, words] : cases) {
        EXPECT_EQ(Utils::getWordsFromSubtitle(line), words) << line;
    }
}

TEST(TextTest, RoundingTakesHalvesUpAndNegativesTowardsZero) {
    EXPECT_EQ(Utils::getRoundedNumber(0.49F), 0);
    EXPECT_EQ(Utils::getRoundedNumber(2.5F), 3);
    // The same as adding 0.5 and cutting the fraction: -2.7 becomes -2.2, then -2.
    EXPECT_EQ(Utils::getRoundedNumber(-2.7F), -2);
}

TEST(Md5Test, GivesThePublishedDigests) {
    // Lengths matter here: 62 bytes leave no room for MD5's 8-byte length in the first 64-byte
    // block, and a million bytes fill exactly 15625 blocks, so the padding needs a block of its
    // own.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(MD5Namespace::md5(text), digest);
    }
}

TEST(Md5Test, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
    const std::string text = std::string(100, 'x') + std::string(93, '\xD0');
    MD5Namespace::MD5 digest;
    const char* next = text.data();
    // The sizes add up to the 193 bytes of the text. They leave a block partly filled, complete
    // it, add nothing, pass one whole block, and pass a block and one byte more.
    for (const unsigned size : {1, 63, 0, 64, 65}) {
        digest.update(std::exchange(next, next + size), size);
    }
    EXPECT_EQ(digest.hexdigest(), "");

    std::ostringstream out;
    // Finalizing twice must not alter the digest, which is empty text until the first time.
    out << digest.finalize().finalize();
    EXPECT_EQ(out.str(), MD5Namespace::md5(text));
}

}  // namespace
}  // namespace velunar
