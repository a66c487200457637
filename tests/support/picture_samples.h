#pragma once

#include <string>
#include <vector>

#include "engine/graphics/image.h"

namespace test {

/// A picture file in one of the forms that servers send, made by libpng's or libjpeg's own encoder, with
/// the pixels that reading it must give.
struct GoodPicture {
    std::string name;
    std::string bytes;
    engine::Image pixels;
    /// Of each channel: none for a PNG, a little for what a JPEG loses.
    int tolerance = 0;
    bool isJpeg = false;
};

/// Each kind of PNG (palette, grey of 1 to 16 bits, 16-bit colour, alpha, tRNS, interlaced) and of JPEG
/// (baseline, progressive, grey, with restart markers, Adobe CMYK).
std::vector<GoodPicture> goodPictures();

struct BadPicture {
    std::string name;
    std::string bytes;
};

/// Small files that lie about their structure or end too soon, each made from a good one, and one that
/// would keep a decoder busy out of all proportion to its size. None of them may be taken for a picture.
/// The first, of 62 bytes, is one that a reader which takes stale bytes for new ones never gets through.
std::vector<BadPicture> lyingPictures();

}  // namespace test
