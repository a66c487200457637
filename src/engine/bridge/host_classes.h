#pragma once

/// The classes through which the application and its host talk, each with the native entries that the host
/// calls on it.
namespace engine::host_class {

/// `backKeyPressed()`
inline constexpr char kActivity[] = "com/zudedevuvorod/velunar/AppActivity";

inline constexpr char kConnectivity[] = "com/zudedevuvorod/shared/ConnectionStatus";

/// `connectEvent()`, `disconnectEvent()`
inline constexpr char kConnectivityReceiver[] = "com/zudedevuvorod/shared/ConnectionReceiver";

inline constexpr char kCookies[] = "com/zudedevuvorod/shared/Cookies";

/// `alertDidDismiss(string id, int button)`
inline constexpr char kAlert[] = "com/zudedevuvorod/shared/NativeAlert";

/// `endPlayEvent(int64 handle)`
inline constexpr char kAudioPlayer[] = "com/zudedevuvorod/shared/AudioPlayer";

/// `nativeExecuteVideoCallback(int index, int event)`
inline constexpr char kVideo[] = "com/zudedevuvorod/shared/VideoViews";

/// `onLoginSuccess(string token, string userId)`, `onLoginError()`, `onLoginCancel()`
inline constexpr char kFacebookLogin[] = "com/zudedevuvorod/shared/FacebookLogin";

/// `onLoginSuccess(string code)`, `onLoginError()`
inline constexpr char kGoogleLogin[] = "com/zudedevuvorod/shared/GoogleLogin";

/// `onLoginSuccess(string token, string userId, string email)`, `onLoginError()`, `onLoginCancel()`
inline constexpr char kVkLogin[] = "com/zudedevuvorod/shared/VkLogin";

/// What the engine itself asks of the host; see platform.h.
inline constexpr char kPlatform[] = "com/zudedevuvorod/shared/Platform";

}  // namespace engine::host_class

namespace engine {

/// The values are those that `alertDidDismiss` reports.
enum class AlertButton { Positive = -1, Negative = -2, Neutral = -3 };

}  // namespace engine
