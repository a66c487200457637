#pragma once

#include <string>

namespace velunar {

/// The calls on the host's video views, each of which is known by its index. A method that the host lacks
/// does nothing.
class CustomVideoPlayerJNI {
public:
    enum class Source { FileName = 0, Url = 1 };
    static constexpr int kNoWidget = -1;

    /// The new view's index, or `kNoWidget`.
    static int createVideoWidgetJNI();
    static void removeVideoWidgetJNI(int index) { callVideoNonParameterFun(index, "removeVideoWidget"); }

    /// In pixels of the frame buffer, from its top-left corner.
    static void setVideoRectJNI(int index, int left, int top, int width, int height);
    static void setFullScreenEnabledJni(int index, bool enabled, int frameWidth, int frameHeight);
    static void setVideoVisible(int index, bool visible);
    static void setVideoKeepRatioEnabled(int index, bool enabled);
    static void setUpperJNI(int index) { callVideoNonParameterFun(index, "setUpper"); }

    static void setVideoURLJNI(int index, Source kind, const std::string& source);
    static void startVideoJNI(int index) { callVideoNonParameterFun(index, "startVideo"); }
    static void pauseVideoJNI(int index) { callVideoNonParameterFun(index, "pauseVideo"); }
    static void resumeVideoJNI(int index) { callVideoNonParameterFun(index, "resumeVideo"); }
    static void stopVideoJNI(int index) { callVideoNonParameterFun(index, "stopVideo"); }
    static void seekVideoToJNI(int index, int milliseconds);

    // The host counts in milliseconds, but these give seconds; 0 if it has no answer.
    static float getDurationInMillisecondsJNI(int index);
    static float getCurrentPlaybackTimeInMillisecondsJNI(int index);
    static float getPlayableDurationInMillisecondsJNI(int index);

    /// Calls any method that takes the index alone and gives nothing.
    static void callVideoNonParameterFun(int index, const std::string& method);
};

}  // namespace velunar
