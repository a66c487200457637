/*
 * Stands in for the host behind the bridge: the constructor defines its methods there, and the
 * body they share records the call, runs the method's behaviour if it has one, and returns either
 * that result or one that was set beforehand. Tests read the recorded calls, alerts, message boxes
 * and addresses, and choose answers with setResult. In the other direction, answerAlert,
 * pressBack, goOffline and goOnline call the engine's native entries. The bodies point back to
 * this object, so it must outlive their use, and the destructor takes them out of the bridge.
 */
#include "support/fake_host.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/net/cookie_jar.h"

namespace test {
using namespace engine;
using namespace engine::host_class;
using bridge::Value;

namespace {

using Text = std::string;
using Handle = std::int64_t;

const Text& textAt(const std::vector<Value>& arguments, std::size_t index) {
    return std::get<Text>(arguments[index]);
}

// Visits one argument. Texts are quoted and an empty value prints nothing; the last overload takes
// the numbers, among them bool, which prints as a word.
struct ValuePrinter {
    std::ostream& stream;

    void operator()(std::monostate) const {}
    void operator()(const Text& text) const { stream << '"' << text << '"'; }
    void operator()(auto number) const { stream << std::boolalpha << number; }
};

/// The behaviour of a method without a result.
auto doing(auto action) {
    return [action](const std::vector<Value>& arguments) {
        action(arguments);
        return Value();
    };
}

}  // namespace

std::string HostCall::text() const {
    std::ostringstream stream;
    stream << method << '(';
    for (const Value& argument : arguments) {
        // The loop variable is a reference, so its address tells the first argument, which gets no
        // comma before it.
        stream << (&argument == arguments.data() ? "" : ", ");
        std::visit(ValuePrinter{stream}, argument);
    }
    stream << ')';
    return stream.str();
}

FakeHost::FakeHost() {
    defineActivity();
    defineNetwork();
    defineDialogs();
    defineAudio();
    defineVideo();
}

FakeHost::~FakeHost() {
    // The bodies captured `this`, so none may stay callable once the object is gone.
    for (const auto& [classPath, method] : defined_) {
        bridge::undefine(classPath, method);
    }
}

// Derives the signature from the template arguments. A method with a result but no behaviour gets
// a default one, so openApp gives false and getDurationInMilliseconds gives 0. With a behaviour
// nothing is stored, as a stored result would take precedence over what the behaviour returns. A
// result set earlier is kept.
template <typename Result, typename... Parameters>
void FakeHost::add(const char* classPath, const char* method, Behaviour behaviour) {
    if constexpr (!std::is_void_v<Result>) {
        if (!behaviour) {
            results_.try_emplace(method, Result());
        }
    }
    define(bridge::Kind::Static, classPath, method, bridge::signatureOf<Result, Parameters...>(),
           std::move(behaviour));
}

void FakeHost::addOnInstance(const char* classPath, const char* method, Behaviour behaviour) {
    define(bridge::Kind::Instance, classPath, method, "()V", std::move(behaviour));
}

void FakeHost::define(bridge::Kind kind, const char* classPath, const char* method, std::string signature,
                      Behaviour behaviour) {
    defined_.emplace_back(classPath, method);
    auto body = [this, classPath, method, behaviour = std::move(behaviour)](const Arguments& arguments) {
        calls.push_back({classPath, method, arguments});
        // The behaviour runs even when a result was set, so its side effects remain: after
        // setResult("openURL", false) the address is still noted, but the caller gets false.
        // Results are found by method name alone, whatever the class.
        const Value result = behaviour ? behaviour(arguments) : Value();
        return results_.contains(method) ? results_.at(method) : result;
    };
    bridge::define(kind, classPath, method, {std::move(signature), std::move(body)});
}

void FakeHost::defineActivity() {
    add<Text>(kActivity, "getVersion");
    setResult("getVersion", kVersion);
    add<void, Text, int, int>(kActivity, "showLocalNotification");
    add<void, int>(kActivity, "cancelLocalNotification");
    add<bool, Text>(kActivity, "openApp");
    for (const char* method : {"showHomescreen", "enableSleep", "disableSleep"}) {
        add<void>(kActivity, method);
    }
    for (const char* login : {kFacebookLogin, kGoogleLogin, kVkLogin}) {
        addOnInstance(login, "startLogin");
        addOnInstance(login, "logout");
    }
}

void FakeHost::defineNetwork() {
    add<Text, Text>(kConnectivity, "checkConnection");
    // This text stands for being online and an empty one for being offline, as in goOnline and
    // goOffline.
    setResult("checkConnection", "{}");
    add<bool>(kConnectivity, "isWiFi");
    setResult("isWiFi", true);
    addOnInstance(kCookies, "flushCookies",
                  doing([](const Arguments&) { CookieJar::getInstance()->flush(); }));
    addOnInstance(kCookies, "clearCookies",
                  doing([](const Arguments&) { CookieJar::getInstance()->clear(); }));
}

void FakeHost::defineDialogs() {
    add<Text, Text, Text, Text, Text, Text>(kAlert, "showNativeAlert", [this](const Arguments& texts) {
        // The number is taken before the alert is added, so the first is "alert-1". The ids stay
        // distinct as long as a test does not remove entries from the list.
        alerts.push_back({"alert-" + std::to_string(alerts.size() + 1), textAt(texts, 0), textAt(texts, 1),
                          textAt(texts, 2), textAt(texts, 3), textAt(texts, 4)});
        return alerts.back().id;
    });
    add<void, Text, Text>(kPlatform, "showMessageBox", doing([this](const Arguments& texts) {
                              messageBoxes.push_back({textAt(texts, 0), textAt(texts, 1)});
                          }));
    add<bool, Text>(kPlatform, "openURL", [this](const Arguments& texts) {
        openedUrls.push_back(textAt(texts, 0));
        return true;
    });
}

// The state of a player is made when its handle is first looked up, so one that was never played
// reads as stopped at 0. Time does not move the position; only setCurrentTime does, and dealloc
// forgets it.
void FakeHost::defineAudio() {
    add<void, Handle, Text>(kAudioPlayer, "createWithURL");
    add<void, Handle, float>(kAudioPlayer, "setRate");
    add<void, Handle, bool>(kAudioPlayer, "setLoop");
    add<void, Handle>(kAudioPlayer, "play",
                      doing([this](const Arguments& a) { audio_[a[0]].isPlaying = true; }));
    add<void, Handle>(kAudioPlayer, "pause",
                      doing([this](const Arguments& a) { audio_[a[0]].isPlaying = false; }));
    add<void, Handle>(kAudioPlayer, "dealloc", doing([this](const Arguments& a) { audio_.erase(a[0]); }));
    add<void, Handle, int>(kAudioPlayer, "setCurrentTime", doing([this](const Arguments& a) {
                               audio_[a[0]].milliseconds = std::get<int>(a[1]);
                           }));
    add<int, Handle>(kAudioPlayer, "getCurrentPlayback",
                     [this](const Arguments& a) { return audio_[a[0]].milliseconds; });
    add<bool, Handle>(kAudioPlayer, "isPlaying",
                      [this](const Arguments& a) { return audio_[a[0]].isPlaying; });
}

void FakeHost::defineVideo() {
    add<int>(kVideo, "createVideoWidget", [this](const Arguments&) { return videoViewCount_++; });
    for (const char* method :
         {"removeVideoWidget", "startVideo", "pauseVideo", "resumeVideo", "stopVideo", "setUpper"}) {
        add<void, int>(kVideo, method);
    }
    // Without a behaviour these give 0 until setResult changes them, and then the same value for
    // every view.
    for (const char* method : {"getDurationInMilliseconds", "getCurrentPlaybackTimeInMilliseconds",
                               "getPlayableDurationInMilliseconds"}) {
        add<int, int>(kVideo, method);
    }
    add<void, int, int, int, int, int>(kVideo, "setVideoRect");
    add<void, int, bool, int, int>(kVideo, "setFullScreenEnabled");
    add<void, int, int, Text>(kVideo, "setVideoUrl");
    add<void, int, int>(kVideo, "seekVideoTo");
    add<void, int, bool>(kVideo, "setVideoVisible");
    add<void, int, bool>(kVideo, "setVideoKeepRatioEnabled");
}

// Compares the method name alone, so "logout" finds the calls on all three login classes. The
// copies are unaffected by later calls.
std::vector<HostCall> FakeHost::callsTo(const std::string& method) const {
    std::vector<HostCall> matching;
    std::ranges::copy_if(calls, std::back_inserter(matching),
                         [&](const HostCall& call) { return call.method == method; });
    return matching;
}

std::vector<std::string> FakeHost::callsOn(const std::string& classPath) const {
    std::vector<std::string> texts;
    for (const HostCall& call : calls) {
        if (call.classPath == classPath) {
            texts.push_back(call.text());
        }
    }
    return texts;
}

void FakeHost::setResult(const std::string& method, Value result) {
    results_[method] = std::move(result);
}

void FakeHost::answerAlert(AlertButton button) {
    const auto open = std::ranges::find(alerts, false, &ShownAlert::isAnswered);
    ASSERT_TRUE(open != alerts.end()) << "no alert is open";
    // Marked before the engine is told, so that a handler which answers another alert in turn does
    // not find this one again.
    open->isAnswered = true;
    bridge::callNative(kAlert, "alertDidDismiss", open->id, static_cast<int>(button));
}

void FakeHost::pressBack() {
    bridge::callNative(kActivity, "backKeyPressed");
}

void FakeHost::goOffline() {
    // The result is set before the event, so that a probe made while handling it finds the new
    // state.
    setResult("checkConnection", "");
    bridge::callNative(kConnectivityReceiver, "disconnectEvent");
}

void FakeHost::goOnline() {
    setResult("checkConnection", "{}");
    bridge::callNative(kConnectivityReceiver, "connectEvent");
}

}  // namespace test
