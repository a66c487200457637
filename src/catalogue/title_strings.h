#pragma once

#include <string>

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

}  // namespace velunar
