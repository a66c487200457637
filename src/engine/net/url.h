#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether `url` starts with `scheme` and "://", in whatever case.
bool hasScheme(std::string_view url, std::string_view scheme);

/// Whether it is http or https.
bool isWebUrl(std::string_view url);

/// `url` with blanks, control characters and bytes beyond ASCII percent-encoded, as a browser would send it.
std::string encodeLooseUrl(std::string_view url);

}  // namespace engine
