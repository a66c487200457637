#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether `url` starts with `scheme` and "://", in whatever case.
bool hasScheme(std::string_view url, std::string_view scheme);

/// Whether it is http or https in the usual form: the scheme, "://" and a host. libcurl also reads one slash
/// or three as the same scheme, and guesses one where there is none, where other readers see a path or
/// nothing valid; such an address is none of ours.
bool isWebUrl(std::string_view url);

/// `url` with blanks, control characters and bytes beyond ASCII percent-encoded, as a browser would send it.
std::string encodeLooseUrl(std::string_view url);

}  // namespace engine
