#pragma once

namespace engine {

/// How the player asks a server for a source, which whatever looks at the source before it asks alike: a
/// host may serve only the players that it knows, and sign a link for one kind of request only.
inline constexpr char kPlayerUserAgent[] = "libmpv";
/// ffmpeg opens every address with this range, which tells it whether the server can seek.
inline constexpr char kPlayersFirstRange[] = "bytes=0-";

}  // namespace engine
