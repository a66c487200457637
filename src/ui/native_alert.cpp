/*
 * Shows the host's alert and brings its answer back to the caller. `showWithCallback` keeps the
 * callback and its tag under the id that the host returns. The host later passes an id to
 * `alertDidDismiss`, which takes out the matching entry and runs its callback with the tag and the
 * button.
 */
#include "ui/native_alert.h"

#include <unordered_map>

#include "engine/base/immortal.h"
#include "engine/bridge/bridge.h"
#include "engine/bridge/platform.h"

namespace velunar {
using namespace engine;
namespace {

struct WaitingAlert {
    int tag;
    NativeAlert::AnswerCallback callback;
};

/// By the ids that the host gave them.
std::unordered_map<std::string, WaitingAlert>& waitingAlerts() {
    static Immortal<std::unordered_map<std::string, WaitingAlert>> alerts;
    return *alerts;
}

NativeAlert::ButtonType toButtonType(int hostCode) {
    switch (static_cast<AlertButton>(hostCode)) {
        case AlertButton::Positive: return NativeAlert::ButtonType::Positive;
        case AlertButton::Negative: return NativeAlert::ButtonType::Negative;
        default: return NativeAlert::ButtonType::Other;
    }
}

}  // namespace

void NativeAlert::showWithCallback(const std::string& title, const std::string& message,
                                   const std::string& negativeLabel, const std::string& positiveLabel,
                                   const std::string& neutralLabel, int tag, AnswerCallback callback) {
    // Registered before the alert is shown, so that the host can report its dismissal.
    bridge::defineNative(host_class::kAlert, "alertDidDismiss", &alertDidDismiss);
    // The signature must match the arguments in number and order: five strings in, one string out.
    const std::optional<std::string> id = bridge::callStatic<std::string>(
        host_class::kAlert, "showNativeAlert",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)"
        "Ljava/lang/String;",
        title, message, negativeLabel, positiveLabel, neutralLabel);
    // Without an id or a callback nothing is kept, and the dismissal then finds no entry.
    if (id && callback) {
        waitingAlerts().insert_or_assign(*id, WaitingAlert{tag, std::move(callback)});
    }
}

void NativeAlert::show(const std::string& title, const std::string& message,
                       const std::string& negativeLabel) {
    showWithCallback(title, message, negativeLabel, "", "", 0, {});
}

void NativeAlert::alertDidDismiss(const std::string& alertId, int button) {
    // Taken out first, because the callback may show the next alert.
    if (const auto entry = waitingAlerts().extract(alertId)) {
        // The extracted entry keeps the callback alive while it runs, whatever happens to the map
        // meanwhile.
        entry.mapped().callback(entry.mapped().tag, toButtonType(button));
    }
}

void MessageBox(const TE_Error& error) {
    showMessageBox(error.message, error.title);
}

}  // namespace velunar
