#pragma once

#include <string>
#include <vector>

namespace velunar {

class TavrikStringUtils {
public:
    /// What ends the address of every request to the content server. `amp` is true when the address already
    /// has a query.
    static std::string statsString(bool amp);

    /// `forms` holds the three Russian forms of a word: those that go with 1, with 2 and with 5.
    static std::string getStringForPlural(int n, const std::vector<std::string>& forms);

    /// One code point to a character. What is not valid becomes U+FFFD, in either direction.
    static std::wstring string2wstring(const std::string& text);
    static std::string wstring2string(const std::wstring& text);

    /// These know the English and the Russian alphabet and no other.
    static void wstring2lower(std::wstring& text);
    static void wstring2lower_en(std::wstring& text);

    /// Only the first character, and only if it is Russian.
    static void wstring2lower_ru(std::wstring& text);

    /// The key under which a word is looked up: in lower case and without ! " , . : ?
    static std::string clearString(const std::string& text);

    /// Drops blanks; other white space stays.
    static std::string clearSpaces(const std::string& text);
};

/// In code points. Throws `std::runtime_error` for text that is not UTF-8.
std::size_t utf8_length(const std::string& text);

/// `start` and `count` are in code points. Empty if any lead byte of the text is invalid. Throws
/// `std::out_of_range` when the text has no code point `start`, unless `count` is 0.
std::string utf8_substr(const std::string& text, unsigned start, unsigned count);

}  // namespace velunar
