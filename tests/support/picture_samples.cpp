/*
 * Makes PNG and JPEG files in memory for tests of picture decoding. Good files come with the
 * pixels that reading them must give: a PNG plan holds one function for the samples in the file
 * and one for the expected pixels, while a JPEG is written from an image that is compared within a
 * tolerance. The bad files mostly start as good ones and are then cut, or given false lengths,
 * checksums or row counts. Everything is computed from the coordinates, so each run makes the same
 * pictures.
 */
#include "support/picture_samples.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>

#include <jpeglib.h>
#include <png.h>

namespace test {
namespace {
using namespace engine;

// Odd sides leave some of the seven passes of an interlaced PNG short.
constexpr int kWidth = 13;
constexpr int kHeight = 11;

/// Every channel differs from pixel to pixel, so that a pixel in the wrong place shows.
Color4B patternAt(int x, int y) {
    // The casts wrap at 256, which is intended. At x = 12, y = 10 the blue is 12 * 10 * 7 + 50 =
    // 890, stored as 122.
    return {static_cast<std::uint8_t>(x * 19), static_cast<std::uint8_t>(y * 23),
            static_cast<std::uint8_t>(x * y * 7 + 50), static_cast<std::uint8_t>((x + y) * 11 + 30)};
}

/// JPEG keeps smooth pictures best.
Color4B gradientAt(int x, int y) {
    // Nothing may wrap here, since a jump from 255 to 0 would be a sharp edge that JPEG blurs. At
    // 32 by 24 the red ends at 40 + 4 * 31 = 164, the green at 155 and the blue at 92. Larger
    // pictures need the ranges checked again.
    return {static_cast<std::uint8_t>(40 + 4 * x), static_cast<std::uint8_t>(40 + 5 * y),
            static_cast<std::uint8_t>(200 - 2 * (x + y)), 255};
}

Image imageOf(int width, int height, const std::function<Color4B(int, int)>& pixelAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.row(y)[x] = pixelAt(x, y);
        }
    }
    return image;
}

// `samplesAt` and `pixelAt` describe the same picture twice, before and after decoding, so a
// change to one needs the matching change to the other.
struct PngPlan {
    const char* name;
    int colorType;
    int bitDepth;
    /// The samples of a pixel at the bit depth, as the file holds them.
    std::function<std::vector<int>(int x, int y)> samplesAt;
    /// What reading them must give.
    std::function<Color4B(int x, int y)> pixelAt;
    bool isInterlaced = false;
    std::vector<png_color> palette = {};
    // May be shorter than the palette; the PNG format takes the entries beyond it as opaque.
    std::vector<png_byte> paletteAlpha = {};
    // In the units of the file's samples, not of the decoded pixel: 5 for a grey of 4 bits that is
    // read as 85.
    std::optional<png_color_16> transparentSample = {};
};

/// Samples packed as the PNG format has them: big-endian, and several to a byte below eight bits.
std::vector<png_byte> packedRow(const PngPlan& plan, int y) {
    std::vector<png_byte> row;
    // Counts from the start of the row, so every row begins on a fresh byte, as PNG demands. With
    // 13 pixels of 1 bit a row takes two bytes, and the last three bits stay zero.
    int bit = 0;
    for (int x = 0; x < kWidth; ++x) {
        for (const int sample : plan.samplesAt(x, y)) {
            if (plan.bitDepth == 16) {
                row.push_back(static_cast<png_byte>(sample >> 8));
                row.push_back(static_cast<png_byte>(sample));
            } else if (plan.bitDepth == 8) {
                row.push_back(static_cast<png_byte>(sample));
            } else {
                if (bit % 8 == 0) {
                    row.push_back(0);
                }
                // The first sample goes into the highest bits. At 4 bits, the samples 3 and 9 are
                // shifted by 4 and by 0, which gives 0x39. Depths of 1, 2 and 4 divide eight, so
                // no sample is split between two bytes.
                row.back() |= static_cast<png_byte>(sample << (8 - plan.bitDepth - bit % 8));
                bit += plan.bitDepth;
            }
        }
    }
    return row;
}

void append(png_structp png, png_bytep data, std::size_t length) {
    // The pointer is the string that `writePng` gave to `png_set_write_fn`.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Nothing is buffered here, but the function has to exist: given null, libpng would use its
// default, which takes the pointer for a C file.
void flush(png_structp /*png*/) {}

/// libpng's own handler ends the test program if the plan is wrong.
std::string writePng(const PngPlan& plan) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, flush);
    // The header comes first, as libpng checks the palette and the transparency against its colour
    // type.
    png_set_IHDR(png, info, kWidth, kHeight, plan.bitDepth, plan.colorType,
                 plan.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!plan.palette.empty()) {
        png_set_PLTE(png, info, plan.palette.data(), static_cast<int>(plan.palette.size()));
    }
    // One call serves both kinds of transparency: alpha values for a palette, or a single
    // transparent sample for grey and RGB.
    if (!plan.paletteAlpha.empty() || plan.transparentSample) {
        png_set_tRNS(png, info, plan.paletteAlpha.data(), static_cast<int>(plan.paletteAlpha.size()),
                     plan.transparentSample ? &*plan.transparentSample : nullptr);
    }
    png_write_info(png, info);
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < kHeight; ++y) {
        // The pointers stay valid while `rows` grows, because moving a vector keeps its buffer
        // where it is.
        rowPointers.push_back(rows.emplace_back(packedRow(plan, y)).data());
    }
    // All rows are handed over at once, since an interlaced file goes through them seven times.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::vector<PngPlan> pngPlans() {
    const auto rgba = [](int x, int y) {
        const Color4B pixel = patternAt(x, y);
        return std::vector<int>{pixel.r, pixel.g, pixel.b, pixel.a};
    };
    const auto opaque = [](int x, int y) { return Color4B(patternAt(x, y).rgb()); };
    const auto grey = [](int x, int y) { return patternAt(x, y).r; };
    // The plans stretch low bit depths to the full range before they call this. A 4-bit level is
    // multiplied by 17, so 15 becomes 255 and 5 becomes 85; a single bit becomes 0 or 255.
    const auto greyPixel = [](int value, int alpha) {
        const auto level = static_cast<std::uint8_t>(value);
        return Color4B(level, level, level, static_cast<std::uint8_t>(alpha));
    };
    // The low byte differs from the high one, and is dropped.
    const auto wide = [](int sample) { return sample << 8 | (255 - sample); };

    // The pattern itself does not make this colour: its reds are multiples of 19 from 0 to 228,
    // and 10 is not among them. So just the pixels chosen by `isKey` turn transparent.
    constexpr Color3B kKey{10, 20, 30};
    const auto isKey = [](int x, int y) { return (x + y) % 3 == 0; };

    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    for (int index = 0; index < 16; ++index) {
        palette.push_back({static_cast<png_byte>(index * 16), static_cast<png_byte>(255 - index * 9),
                           static_cast<png_byte>(index * 5)});
        // Half of the 16 entries get an alpha, from 0 to 7 * 32 = 224. `fromPalette` must expect
        // 255 for the others.
        if (index < 8) {
            paletteAlpha.push_back(static_cast<png_byte>(index * 32));
        }
    }
    // Over the whole picture the sum runs from 0 to 32, so all 16 entries are used.
    const auto paletteIndex = [](int x, int y) { return (x + 2 * y) % 16; };
    // Captures by value, as do the plans below that use local variables, because the plans are
    // called after this function has returned.
    const auto fromPalette = [=](int x, int y) {
        const int index = paletteIndex(x, y);
        const png_color entry = palette[index];
        return Color4B(entry.red, entry.green, entry.blue, index < 8 ? paletteAlpha[index] : 255);
    };

    return {
        {"RGBA of 8 bits", PNG_COLOR_TYPE_RGBA, 8, rgba, patternAt},
        {"RGB of 8 bits, one colour transparent",
         PNG_COLOR_TYPE_RGB,
         8,
         [=](int x, int y) {
             const Color3B pixel = isKey(x, y) ? kKey : patternAt(x, y).rgb();
             return std::vector<int>{pixel.r, pixel.g, pixel.b};
         },
         [=](int x, int y) { return isKey(x, y) ? Color4B(kKey, 0) : Color4B(patternAt(x, y).rgb()); },
         false,
         {},
         {},
         png_color_16{.red = kKey.r, .green = kKey.g, .blue = kKey.b}},
        {"palette of 8 bits with alpha", PNG_COLOR_TYPE_PALETTE, 8,
         [=](int x, int y) { return std::vector<int>{paletteIndex(x, y)}; }, fromPalette, false, palette,
         paletteAlpha},
        {"palette of 2 bits", PNG_COLOR_TYPE_PALETTE, 2,
         [](int x, int y) { return std::vector<int>{(x + y) % 4}; },
         [=](int x, int y) {
             // The file holds just the first four entries and no alpha for them, so they read as
             // opaque although `paletteAlpha` has values for the same indices.
             const png_color entry = palette[(x + y) % 4];
             return Color4B(entry.red, entry.green, entry.blue, 255);
         },
         false, std::vector(palette.begin(), palette.begin() + 4)},
        {"grey of 1 bit", PNG_COLOR_TYPE_GRAY, 1, [](int x, int y) { return std::vector<int>{(x ^ y) & 1}; },
         [=](int x, int y) { return greyPixel(((x ^ y) & 1) * 255, 255); }},
        {"grey of 4 bits, one level transparent",
         PNG_COLOR_TYPE_GRAY,
         4,
         [](int x, int y) { return std::vector<int>{(x + y) % 16}; },
         [=](int x, int y) { return greyPixel((x + y) % 16 * 17, (x + y) % 16 == 5 ? 0 : 255); },
         false,
         {},
         {},
         png_color_16{.gray = 5}},
        {"grey of 8 bits", PNG_COLOR_TYPE_GRAY, 8, [=](int x, int y) { return std::vector<int>{grey(x, y)}; },
         [=](int x, int y) { return greyPixel(grey(x, y), 255); }},
        {"grey with alpha of 8 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 8,
         [=](int x, int y) {
             return std::vector<int>{grey(x, y), patternAt(x, y).a};
         },
         [=](int x, int y) { return greyPixel(grey(x, y), patternAt(x, y).a); }},
        {"RGB of 16 bits", PNG_COLOR_TYPE_RGB, 16,
         [=](int x, int y) {
             const Color4B pixel = patternAt(x, y);
             return std::vector<int>{wide(pixel.r), wide(pixel.g), wide(pixel.b)};
         },
         opaque},
        {"RGBA of 16 bits", PNG_COLOR_TYPE_RGBA, 16,
         [=](int x, int y) {
             std::vector<int> samples = rgba(x, y);
             // Widens the alpha along with the colours, so that its low byte has to be dropped
             // too.
             std::ranges::transform(samples, samples.begin(), wide);
             return samples;
         },
         patternAt},
        {"grey of 16 bits", PNG_COLOR_TYPE_GRAY, 16,
         [=](int x, int y) { return std::vector<int>{wide(grey(x, y))}; },
         [=](int x, int y) { return greyPixel(grey(x, y), 255); }},
        {"RGBA of 8 bits, interlaced", PNG_COLOR_TYPE_RGBA, 8, rgba, patternAt, true},
        {"palette of 8 bits with alpha, interlaced", PNG_COLOR_TYPE_PALETTE, 8,
         [=](int x, int y) { return std::vector<int>{paletteIndex(x, y)}; }, fromPalette, true, palette,
         paletteAlpha},
        {"grey with alpha of 16 bits, interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 16,
         [=](int x, int y) {
             return std::vector<int>{wide(grey(x, y)), wide(patternAt(x, y).a)};
         },
         [=](int x, int y) { return greyPixel(grey(x, y), patternAt(x, y).a); }, true},
    };
}

enum class JpegKind { Baseline, Progressive, Grey, Restarts, Cmyk, ManyScans };

/// A progressive script of one scan for the DC of all components and then one for each other coefficient
/// of each component: valid, and many times the ten scans that encoders write.
std::vector<jpeg_scan_info> scanOfEachCoefficient() {
    // `Ss` and `Se` stay zero in the first scan, which selects the DC coefficient. A progressive
    // JPEG may put several components into such a scan, but just one into a scan of other
    // coefficients.
    std::vector<jpeg_scan_info> scans{{.comps_in_scan = 3, .component_index = {0, 1, 2}}};
    for (int component = 0; component < 3; ++component) {
        // With 64 coefficients in a block this makes 63 scans per component, so 1 + 3 * 63 = 190
        // in all.
        for (int coefficient = 1; coefficient < DCTSIZE2; ++coefficient) {
            scans.push_back(
                {.comps_in_scan = 1, .component_index = {component}, .Ss = coefficient, .Se = coefficient});
        }
    }
    return scans;
}

/// The red, green, blue and alpha of `image` stand for cyan, magenta, yellow and black in a CMYK one.
std::string writeJpeg(const Image& image, JpegKind kind) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Has to be set before `jpeg_create_compress`, which may already report errors through it. The
    // standard handler ends the program on an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it by a larger one. The pointer and the size
    // are final only after `jpeg_finish_compress`, and the buffer is then ours to free.
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = image.width();
    info.image_height = image.height();
    const bool isGrey = kind == JpegKind::Grey;
    info.input_components = isGrey ? 1 : kind == JpegKind::Cmyk ? 4 : 3;
    info.in_color_space = isGrey ? JCS_GRAYSCALE : kind == JpegKind::Cmyk ? JCS_CMYK : JCS_RGB;
    // Chooses the colour space of the file from `in_color_space`, so that has to be set before.
    // The changes below come after it, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // `info.scan_info` points into this vector, so it is declared out here, where it lives until
    // compression is finished.
    const std::vector<jpeg_scan_info> scans = scanOfEachCoefficient();
    if (kind == JpegKind::Progressive) {
        jpeg_simple_progression(&info);
    } else if (kind == JpegKind::Restarts) {
        // A restart marker after every row of blocks.
        info.restart_in_rows = 1;
    } else if (kind == JpegKind::ManyScans) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }

    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    for (int y = 0; y < image.height(); ++y) {
        row.clear();
        for (int x = 0; x < image.width(); ++x) {
            const Color4B pixel = image.at(x, y);
            const std::array<JSAMPLE, 4> samples{pixel.r, pixel.g, pixel.b, pixel.a};
            // Takes as many channels as the format has: red alone for grey, three for RGB, and all
            // four for CMYK.
            row.insert(row.end(), samples.begin(), samples.begin() + info.input_components);
        }
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    // The bytes have been copied by now. The buffer came from `malloc` within libjpeg, so it goes
    // back with `free`.
    std::free(buffer);
    return bytes;
}

std::vector<GoodPicture> jpegs() {
    constexpr int kJpegWidth = 32;
    constexpr int kJpegHeight = 24;
    constexpr int kTolerance = 6;
    const Image gradient = imageOf(kJpegWidth, kJpegHeight, gradientAt);
    const Image grey = imageOf(kJpegWidth, kJpegHeight, [](int x, int y) {
        // The three channels are equal, so the one that `writeJpeg` takes for a grey file stands
        // for all.
        const std::uint8_t level = gradientAt(x, y).r;
        return Color4B(level, level, level, 255);
    });
    // These too stay below 256 at 32 by 24: at most 224, 215 and 250, and the black falls to 142
    // at the far corner.
    const auto inks = [](int x, int y) {
        return Color4B(static_cast<std::uint8_t>(100 + 4 * x), static_cast<std::uint8_t>(100 + 5 * y), 200,
                       static_cast<std::uint8_t>(250 - 2 * (x + y)));
    };
    // libjpeg writes CMYK with Adobe's marker, so it is read back as inverted: 255 is no ink.
    const Image fromInks = imageOf(kJpegWidth, kJpegHeight, [&](int x, int y) {
        const Color4B ink = inks(x, y);
        const auto channel = [&](int value) {
            // Scales the ink by the black; adding 127 rounds to the nearest value. At the first
            // pixel, 100 with a black of 250 gives (25000 + 127) / 255 = 98.
            return static_cast<std::uint8_t>((value * ink.a + 127) / 255);
        };
        return Color4B(channel(ink.r), channel(ink.g), channel(ink.b), 255);
    });

    std::vector<GoodPicture> pictures;
    for (const auto& [name, kind] : {std::pair{"baseline JPEG", JpegKind::Baseline},
                                     {"progressive JPEG", JpegKind::Progressive},
                                     {"JPEG with restart markers", JpegKind::Restarts}}) {
        pictures.push_back({name, writeJpeg(gradient, kind), gradient, kTolerance, true});
    }
    pictures.push_back({"grey JPEG", writeJpeg(grey, JpegKind::Grey), grey, kTolerance, true});
    pictures.push_back({"CMYK JPEG", writeJpeg(imageOf(kJpegWidth, kJpegHeight, inks), JpegKind::Cmyk),
                        fromInks, kTolerance, true});
    return pictures;
}

// Lying files are made by editing good ones, which needs the chunks of a PNG and their checksums.

std::uint32_t crc32Of(std::string_view bytes) {
    // The CRC-32 of the PNG format: it starts with all bits set and is inverted at the end. For
    // "IEND" alone it gives 0xAE426082.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Without the cast a byte above 127 could be extended with ones and spoil the upper 24
        // bits.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // `0 - (crc & 1)` is all ones if the bit shifted out was 1 and zero otherwise, so the
            // polynomial is applied without a branch.
            crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

std::string bigEndian32(std::uint32_t value) {
    // The highest byte comes first: 1000, or 0x3E8, becomes the bytes 00 00 03 E8.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The checksum covers the type and the data but not the length. A chunk is 12 bytes longer than
// its data.
std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + type + data +
           bigEndian32(crc32Of(type + data));
}

/// Where the chunk of that type starts, at its length field.
std::size_t chunkAt(const std::string& png, const std::string& type) {
    // The type has to occur in the file, and its first occurrence counts. IHDR is found at 12, so
    // its chunk starts at 8, right after the signature.
    return png.find(type) - 4;
}

std::uint32_t chunkLength(const std::string& png, const std::string& type) {
    const std::size_t at = chunkAt(png, type);
    std::uint32_t length = 0;
    for (std::size_t offset = at; offset < at + 4; ++offset) {
        length = length << 8 | static_cast<unsigned char>(png[offset]);
    }
    return length;
}

std::string withLength(std::string png, const std::string& type, std::uint32_t length) {
    // The checksum stays correct, because it leaves out the length; the length field is the one
    // thing that is false.
    return png.replace(chunkAt(png, type), 4, bigEndian32(length));
}

std::string withBadCrc(std::string png, const std::string& type) {
    // Eight bytes of length and type and then the data lie before the checksum. For IHDR, with 13
    // bytes of data, the changed byte is at 8 + 8 + 13 = 29.
    png[chunkAt(png, type) + 8 + chunkLength(png, type)] ^= 0x01;
    return png;
}

std::string ihdr(std::uint32_t width, std::uint32_t height) {
    // Needs the explicit size, as the literal contains zero bytes. With the two sides the data
    // comes to 13 bytes.
    const std::string bitDepthAndColour("\x08\x06\x00\x00\x00", 5);
    return chunk("IHDR", bigEndian32(width) + bigEndian32(height) + bitDepthAndColour);
}

std::vector<BadPicture> lyingPngs() {
    // The first plan has to keep the format that `ihdr` writes, because `tooFewRows` joins the
    // IDAT of this file to such a header. It announces 16 rows where the data has 11.
    const std::string png = writePng(pngPlans().front());
    // The small file below adds up to 62 bytes: 8 of signature, 25 of IHDR, 17 of the text chunk
    // and 12 of IEND.
    const std::string signature = png.substr(0, 8);
    const std::size_t idatData = chunkAt(png, "IDAT") + 8;

    // A text chunk whose length field claims a gigabyte, in a file of 62 bytes.
    const std::string claimsAGigabyte = signature + ihdr(1, 1) + bigEndian32(0x3ffffff0) + "tEXt" +
                                        std::string("Comment\0x", 9) + chunk("IEND", "");
    // The rows that IHDR announces are more than IDAT holds.
    const std::string tooFewRows = signature + ihdr(kWidth, kHeight + 5) + png.substr(chunkAt(png, "IDAT"));
    return {
        {"PNG of 62 bytes whose text chunk claims a gigabyte", claimsAGigabyte},
        {"PNG whose IDAT claims to be longer than the file", withLength(png, "IDAT", 0x00100000)},
        {"PNG with a bad IHDR checksum", withBadCrc(png, "IHDR")},
        {"PNG with a bad IDAT checksum", withBadCrc(png, "IDAT")},
        {"PNG cut in its IDAT", png.substr(0, idatData + chunkLength(png, "IDAT") / 2)},
        {"PNG without IEND", png.substr(0, chunkAt(png, "IEND"))},
        {"PNG with fewer rows than it announces", tooFewRows},
    };
}

/// Past the length field and the data of the first segment that starts with `marker`.
std::size_t segmentEnd(const std::string& jpeg, const char* marker) {
    // Skips the two bytes of the marker. The length that follows counts its own two bytes as well,
    // so adding it to their position leads just past the segment: a field at 102 that says 12
    // gives 114. The marker has to be in the file.
    const std::size_t at = jpeg.find(marker) + 2;
    return at + (static_cast<unsigned char>(jpeg[at]) << 8 | static_cast<unsigned char>(jpeg[at + 1]));
}

std::vector<BadPicture> lyingJpegs() {
    // Busy enough that the scan takes up most of the file, as in a photograph.
    const std::string jpeg = writeJpeg(imageOf(64, 48, patternAt), JpegKind::Baseline);
    const std::string endMarker = "\xFF\xD9";
    // The compressed data lies between `scanData` and `scanEnd`. The broken-off file keeps three
    // fifths of it, say 600 bytes of 1000, and still closes with a proper end marker.
    const std::size_t scanData = segmentEnd(jpeg, "\xFF\xDA");
    const std::size_t scanEnd = jpeg.size() - endMarker.size();

    std::string longFirstSegment = jpeg;
    // The start marker takes bytes 0 and 1, and the marker of the segment bytes 2 and 3. The new
    // length is 65520.
    longFirstSegment.replace(4, 2, "\xFF\xF0");  // the length of APP0, which comes first
    std::string longSegmentAfterFrame = jpeg;
    // The comment segment claims 32752 bytes and is followed by nine, after which the rest of the
    // real file goes on. Since it sits behind the frame header, a reader knows the size of the
    // picture before it meets the false length.
    longSegmentAfterFrame.insert(segmentEnd(jpeg, "\xFF\xC0"),
                                 std::string("\xFF\xFE\x7F\xF0", 4) + "a comment");
    return {
        {"first half of a JPEG", jpeg.substr(0, jpeg.size() / 2)},
        {"JPEG without its end marker", jpeg.substr(0, scanEnd)},
        {"JPEG whose scan breaks off before the end marker",
         jpeg.substr(0, scanData + (scanEnd - scanData) * 3 / 5) + endMarker},
        {"JPEG whose first segment claims to be longer than the file", longFirstSegment},
        {"JPEG with a comment after the frame header longer than the file", longSegmentAfterFrame},
        {"progressive JPEG of 190 scans", writeJpeg(imageOf(32, 24, gradientAt), JpegKind::ManyScans)},
    };
}

}  // namespace

std::vector<GoodPicture> goodPictures() {
    std::vector<GoodPicture> pictures;
    for (const PngPlan& plan : pngPlans()) {
        // PNG loses nothing, so no tolerance is given here, unlike for the JPEGs.
        pictures.push_back({plan.name, writePng(plan), imageOf(kWidth, kHeight, plan.pixelAt)});
    }
    std::ranges::move(jpegs(), std::back_inserter(pictures));
    return pictures;
}

std::vector<BadPicture> lyingPictures() {
    std::vector<BadPicture> pictures = lyingPngs();
    // Moved rather than copied, since the returned list is a temporary that nobody else uses.
    std::ranges::move(lyingJpegs(), std::back_inserter(pictures));
    return pictures;
}

}  // namespace test
