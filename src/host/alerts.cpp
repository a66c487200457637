/*
 * Turns alert, message box and link calls of the application into entries of the shared dialog
 * queue or a request to the system to open a URL. An alert returns its id at once, and its answer
 * follows through a native callback with the same id; a message box reports no answer. Both
 * classes keep a reference to the queue, which has to outlive them.
 */
#include "host/alerts.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/net/url.h"

namespace host {
using namespace engine;

namespace {

DialogButton okButton() {
    return {AlertButton::Positive, "OK"};
}

bool openLink(const std::string& url) {
    if (!isWebUrl(url) && !hasScheme(url, "market")) {
        logLine("host: refused a link that is not http, https or market");
        return false;
    }
    if (SDL_OpenURL(encodeLooseUrl(url).c_str()) != 0) {
        logLine("host: cannot open a link: %s", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

Alerts::Alerts(DialogQueue& dialogs) : HostClass(host_class::kAlert), dialogs_(dialogs) {
    define("showNativeAlert",
           [this](const std::string& title, const std::string& message, const std::string& negative,
                  const std::string& positive, const std::string& neutral) {
               return show({title,
                            message,
                            {{AlertButton::Neutral, neutral},
                             {AlertButton::Negative, negative},
                             {AlertButton::Positive, positive}}});
           });
}

std::string Alerts::show(Dialog dialog) {
    std::string id = std::to_string(++count_);
    // An empty label means a button is not wanted: with only the positive label set to Yes, one
    // button stays. With no label at all, OK is put in, as a dialog needs at least one button.
    std::erase_if(dialog.buttons, [](const DialogButton& button) { return button.label.empty(); });
    if (dialog.buttons.empty()) {
        dialog.buttons.push_back(okButton());
    }
    dialog.onAnswer = [id](AlertButton button) {
        bridge::callNative(host_class::kAlert, "alertDidDismiss", id, static_cast<int>(button));
    };
    dialogs_.show(std::move(dialog));
    return id;
}

Platform::Platform(DialogQueue& dialogs) : HostClass(host_class::kPlatform) {
    define("showMessageBox", [&dialogs](const std::string& text, const std::string& title) {
        dialogs.show({.title = title, .message = text, .buttons = {okButton()}});
    });
    define("openURL", openLink);
}

}  // namespace host
