#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace velunar::MD5Namespace {

/// The message digest of RFC 1321, with which the server expects social logins to be signed.
class MD5 {
public:
    MD5() { init(); }

    /// The finished digest of `text`.
    explicit MD5(const std::string& text);

    /// Starts over.
    void init();

    void update(const unsigned char* input, unsigned length);
    void update(const char* input, unsigned length);

    /// A second call does nothing.
    MD5& finalize();

    /// 32 digits in lower case; empty before `finalize`.
    std::string hexdigest() const;

private:
    static constexpr std::size_t kBlockBytes = 64;

    std::size_t bufferedBytes() const { return (count / 8) % kBlockBytes; }
    void transformBuffer();

    bool finalized = false;
    std::array<std::uint8_t, kBlockBytes> buffer{};
    std::uint64_t count = 0;  // bits
    std::array<std::uint32_t, 4> state{};
    std::array<std::uint8_t, 16> digest{};
};

std::ostream& operator<<(std::ostream& stream, const MD5& digest);

std::string md5(const std::string& text);

}  // namespace velunar::MD5Namespace
