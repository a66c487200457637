/*
 * Wraps OpenSSL to make random tokens, digests and salted password hashes, all as lower-case
 * hexadecimal text. hashPassword draws a salt and stores it in front of the hash; isPassword cuts
 * it out again, repeats the derivation and compares the two whole strings. The calls that fill a
 * buffer go through check, so a failure throws instead of passing on unfilled bytes.
 */
#include "sample_server/secrets.h"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace sample_server {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr int kHashBytes = 32;
/// Low for a real server, but every test that signs in pays for it.
constexpr int kHashRounds = 10000;

using Bytes = std::vector<unsigned char>;

void check(int result) {
    if (result != 1) {
        throw std::runtime_error("OpenSSL failed");
    }
}

std::string toHex(const Bytes& bytes) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        // The high digit comes first: byte 47 gives digits 2 and 15, "2f".
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return text;
}

std::string digestHex(const std::string& text, const EVP_MD* kind) {
    Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(kind)));
    check(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, kind, nullptr));
    return toHex(digest);
}

// The salt enters the derivation as its hexadecimal text, not decoded, so 16 random bytes count as
// 32 salt bytes. Changing that, the rounds or the hash length would make every stored hash fail to
// match.
std::string hashWithSalt(const std::string& password, const std::string& salt) {
    const Bytes saltBytes(salt.begin(), salt.end());
    Bytes hash(kHashBytes);
    check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), saltBytes.data(),
                            static_cast<int>(saltBytes.size()), kHashRounds, EVP_sha256(), kHashBytes,
                            hash.data()));
    return salt + ':' + toHex(hash);
}

}  // namespace

std::string randomHex(std::size_t byteCount) {
    Bytes bytes(byteCount);
    check(RAND_bytes(bytes.data(), static_cast<int>(byteCount)));
    return toHex(bytes);
}

std::string md5Hex(const std::string& text) {
    return digestHex(text, EVP_md5());
}

std::string sha256Hex(const std::string& text) {
    return digestHex(text, EVP_sha256());
}

std::string hashPassword(const std::string& password) {
    return hashWithSalt(password, randomHex(kSaltBytes));
}

bool isPassword(const std::string& password, const std::string& saltedHash) {
    return !saltedHash.empty() &&
           matchesSecret(hashWithSalt(password, saltedHash.substr(0, saltedHash.find(':'))), saltedHash);
}

bool matchesSecret(const std::string& given, const std::string& secret) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes have to be equal
    // before it runs.
    return !secret.empty() && given.size() == secret.size() &&
           CRYPTO_memcmp(given.data(), secret.data(), secret.size()) == 0;
}

}  // namespace sample_server
