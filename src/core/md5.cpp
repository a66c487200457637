/*
 * Computes MD5 digests of bytes that may arrive in pieces. `update` gathers them in a 64-byte
 * buffer and passes each full block to `transformBuffer`, which folds it into `state`. `finalize`
 * sends the padding through the same `update` and then fills `digest`, from which `hexdigest`
 * makes its text. To hash another message with the same object, call `init` first.
 */
#include "core/md5.h"

#include <bit>
#include <cmath>
#include <ostream>

#include "engine/base/log.h"

namespace velunar::MD5Namespace {
namespace {

constexpr int kSteps = 64;
constexpr int kStepsPerRound = 16;
constexpr std::size_t kLengthBytes = 8;
constexpr unsigned char kFirstPaddingByte = 0x80;

/// By round; the steps of a round take its four in turn.
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The constant of each step is the first 32 bits of the sine of its number.
const std::array<std::uint32_t, kSteps>& stepConstants() {
    static const auto constants = [] {
        std::array<std::uint32_t, kSteps> sines{};
        for (int step = 0; step < kSteps; ++step) {
            // The angle is in radians: for step 0, sin(1) = 0.84147... times 2^32, cut to an
            // integer, is 0xd76aa478.
            sines[step] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        }
        return sines;
    }();
    return constants;
}

struct Mix {
    std::uint32_t bits;
    int wordIndex;
};

Mix mixOf(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / kStepsPerRound) {
        case 0: return {(b & c) | (~b & d), step};
        // Later rounds read the sixteen words in another order: steps 16, 17 and 18 take words 1,
        // 6 and 11.
        case 1: return {(b & d) | (c & ~d), (5 * step + 1) % kStepsPerRound};
        case 2: return {b ^ c ^ d, (3 * step + 5) % kStepsPerRound};
        default: return {c ^ (b | ~d), (7 * step) % kStepsPerRound};
    }
}

std::uint32_t readLittleEndian(const std::uint8_t* bytes) {
    // The top byte is made unsigned first, as a shift by 24 could reach the sign bit of an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

template <typename Word>
void writeLittleEndian(Word word, std::uint8_t* bytes) {
    for (std::size_t index = 0; index < sizeof(Word); ++index) {
        bytes[index] = static_cast<std::uint8_t>(word >> 8 * index);
    }
}

}  // namespace

MD5::MD5(const std::string& text) : MD5() {
    update(text.data(), static_cast<unsigned>(text.size()));
    finalize();
}

void MD5::init() {
    finalized = false;
    count = 0;
    state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
}

void MD5::update(const unsigned char* input, unsigned length) {
    for (unsigned index = 0; index < length; ++index) {
        // The write position follows from `count`, so the byte must be stored before `count`
        // grows.
        buffer[bufferedBytes()] = input[index];
        count += 8;
        if (bufferedBytes() == 0) {
            transformBuffer();
        }
    }
}

void MD5::update(const char* input, unsigned length) {
    update(reinterpret_cast<const unsigned char*>(input), length);
}

MD5& MD5::finalize() {
    if (finalized) {
        return *this;
    }
    std::array<std::uint8_t, kLengthBytes> length{};
    // Taken before the padding, which `update` adds to `count` as well.
    writeLittleEndian(count, length.data());

    update(&kFirstPaddingByte, 1);
    // Three bytes of text and the 0x80 need 52 zeros to reach byte 56. If the 0x80 lands beyond
    // that, the zeros run on into one more block.
    while (bufferedBytes() != kBlockBytes - kLengthBytes) {
        update("\0", 1);
    }
    // These eight bytes complete the block, so the last transform runs inside this call.
    update(length.data(), length.size());

    for (std::size_t index = 0; index < state.size(); ++index) {
        writeLittleEndian(state[index], &digest[4 * index]);
    }
    buffer = {};
    count = 0;
    finalized = true;
    return *this;
}

std::string MD5::hexdigest() const {
    if (!finalized) {
        return {};
    }
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += engine::formatText("%02x", byte);
    }
    return text;
}

void MD5::transformBuffer() {
    auto [a, b, c, d] = state;
    for (int step = 0; step < kSteps; ++step) {
        const Mix mix = mixOf(step, b, c, d);
        const std::uint32_t word = readLittleEndian(&buffer[sizeof(std::uint32_t) * mix.wordIndex]);
        const std::uint32_t sum = a + mix.bits + word + stepConstants()[step];
        // The registers move on by one; `c` must take the old `b` before the rotated sum is added
        // to it.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[step / kStepsPerRound][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

std::ostream& operator<<(std::ostream& stream, const MD5& digest) {
    return stream << digest.hexdigest();
}

std::string md5(const std::string& text) {
    return MD5(text).hexdigest();
}

}  // namespace velunar::MD5Namespace
