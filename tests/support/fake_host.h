#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/bridge/bridge.h"

namespace test {

struct HostCall {
    std::string classPath;
    std::string method;
    std::vector<engine::bridge::Value> arguments;

    /// Such as `showLocalNotification("Hello", 60, 42)` or `setRate(7, 0.5)`.
    std::string text() const;
};

struct ShownAlert {
    std::string id;
    std::string title;
    std::string message;
    std::string negative;
    std::string positive;
    std::string neutral;
    bool isAnswered = false;
};

struct ShownMessageBox {
    std::string text;
    std::string title;

    friend bool operator==(const ShownMessageBox&, const ShownMessageBox&) = default;
};

/// Defines every host method and records the calls. It is online and on Wi-Fi, has no other application
/// installed, numbers its video views from 0, and clears and flushes the real cookie jar. An audio player
/// plays from "play" to "pause" and stands where it was last put. To fire any other native entry, use
/// `bridge::callNative`; to make a method missing, `bridge::undefine`.
class FakeHost {
public:
    static constexpr char kVersion[] = "1.2.3";

    FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;
    ~FakeHost();

    std::vector<HostCall> calls;
    std::vector<ShownAlert> alerts;
    std::vector<ShownMessageBox> messageBoxes;
    std::vector<std::string> openedUrls;

    std::vector<HostCall> callsTo(const std::string& method) const;
    /// The `text` of each call on that class, in order.
    std::vector<std::string> callsOn(const std::string& classPath) const;

    /// From now on the method gives `result`, which must be of its type.
    void setResult(const std::string& method, engine::bridge::Value result);

    /// Presses a button of the oldest alert that is still open.
    void answerAlert(engine::AlertButton button);
    void pressBack();

    /// Decides what the probe finds, and raises the event.
    void goOffline();
    void goOnline();

private:
    using Arguments = std::vector<engine::bridge::Value>;
    using Behaviour = std::function<engine::bridge::Value(const Arguments&)>;

    struct AudioState {
        bool isPlaying = false;
        int milliseconds = 0;
    };

    template <typename Result, typename... Parameters>
    void add(const char* classPath, const char* method, Behaviour behaviour = {});
    void addOnInstance(const char* classPath, const char* method, Behaviour behaviour = {});
    void define(engine::bridge::Kind kind, const char* classPath, const char* method, std::string signature,
                Behaviour behaviour);

    void defineActivity();
    void defineNetwork();
    void defineDialogs();
    void defineAudio();
    void defineVideo();

    std::vector<std::pair<std::string, std::string>> defined_;
    std::map<std::string, engine::bridge::Value> results_;
    std::map<engine::bridge::Value, AudioState> audio_;
    int videoViewCount_ = 0;
};

}  // namespace test
