#pragma once

#include <string>

namespace sample_server {

/// Twice as many hexadecimal digits as `byteCount`.
std::string randomHex(std::size_t byteCount);

std::string md5Hex(const std::string& text);
std::string sha256Hex(const std::string& text);

/// "SALT:HASH", with a new salt each time.
std::string hashPassword(const std::string& password);
bool isPassword(const std::string& password, const std::string& saltedHash);

/// Compares in constant time. An empty secret, which is one that was never set, matches nothing.
bool matchesSecret(const std::string& given, const std::string& secret);

}  // namespace sample_server
