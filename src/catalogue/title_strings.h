#pragma once

#include <string>
#include <vector>

#include "catalogue/records.h"

namespace velunar {

class VelunarStringUtils {
public:
    static std::string getPosterUrl(const PreviewInfo& preview);

    /// Of the title's still number `n`.
    static std::string getScreenUrl(const PreviewInfo& preview, int n);

    /// The Russian names, joined by commas. An unknown genre is left out.
    static std::string getGenreString(const PreviewInfo& preview);
};

/// The number, and straight after it the form that goes with it: that of 1, of 2 or of 5.
std::string countText(int count, const std::vector<std::string>& forms);

}  // namespace velunar
