#include "ui/custom_video_player_jni.h"

#include "engine/bridge/bridge.h"

namespace velunar {
using namespace engine;
using host_class::kVideo;

namespace {

float askForSeconds(int index, std::string_view method) {
    // A call that yields no value counts as 0. The conversion to float comes before the division,
    // so 1500 milliseconds give 1.5 and not 1.
    return static_cast<float>(bridge::callStatic<int>(kVideo, method, "(I)I", index).value_or(0)) / 1000;
}

}  // namespace

int CustomVideoPlayerJNI::createVideoWidgetJNI() {
    // The host hands out the index that the other calls take; kNoWidget stands in when the call
    // yields nothing.
    return bridge::callStatic<int>(kVideo, "createVideoWidget", "()I").value_or(kNoWidget);
}

void CustomVideoPlayerJNI::setVideoRectJNI(int index, int left, int top, int width, int height) {
    bridge::callStatic(kVideo, "setVideoRect", "(IIIII)V", index, left, top, width, height);
}

void CustomVideoPlayerJNI::setFullScreenEnabledJni(int index, bool enabled, int frameWidth, int frameHeight) {
    bridge::callStatic(kVideo, "setFullScreenEnabled", "(IZII)V", index, enabled, frameWidth, frameHeight);
}

void CustomVideoPlayerJNI::setVideoVisible(int index, bool visible) {
    bridge::callStatic(kVideo, "setVideoVisible", "(IZ)V", index, visible);
}

void CustomVideoPlayerJNI::setVideoKeepRatioEnabled(int index, bool enabled) {
    bridge::callStatic(kVideo, "setVideoKeepRatioEnabled", "(IZ)V", index, enabled);
}

void CustomVideoPlayerJNI::setVideoURLJNI(int index, Source kind, const std::string& source) {
    // The kind crosses as its number, so renumbering the enum would change what the host receives.
    bridge::callStatic(kVideo, "setVideoUrl", "(IILjava/lang/String;)V", index, static_cast<int>(kind),
                       source);
}

void CustomVideoPlayerJNI::seekVideoToJNI(int index, int milliseconds) {
    bridge::callStatic(kVideo, "seekVideoTo", "(II)V", index, milliseconds);
}

float CustomVideoPlayerJNI::getDurationInMillisecondsJNI(int index) {
    return askForSeconds(index, "getDurationInMilliseconds");
}

float CustomVideoPlayerJNI::getCurrentPlaybackTimeInMillisecondsJNI(int index) {
    return askForSeconds(index, "getCurrentPlaybackTimeInMilliseconds");
}

float CustomVideoPlayerJNI::getPlayableDurationInMillisecondsJNI(int index) {
    return askForSeconds(index, "getPlayableDurationInMilliseconds");
}

// Suits only methods that take the index alone and return nothing, as the signature is fixed. The
// compiler cannot check the name.
void CustomVideoPlayerJNI::callVideoNonParameterFun(int index, const std::string& method) {
    bridge::callStatic(kVideo, method, "(I)V", index);
}

}  // namespace velunar
