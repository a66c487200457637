#pragma once

#include <functional>
#include <string>

#include "core/error.h"

namespace velunar {

/// The host's own dialog. An empty text leaves that part out.
class NativeAlert {
public:
    enum class ButtonType { Negative = -1, Other = 0, Positive = 1 };
    using AnswerCallback = std::function<void(int tag, ButtonType button)>;

    /// Calls back once, or never if the host has no dialogs. The answer can come after the screen that asked
    /// is gone: wrap a callback that reaches it in `engine::whileAlive`.
    static void showWithCallback(const std::string& title, const std::string& message,
                                 const std::string& negativeLabel, const std::string& positiveLabel,
                                 const std::string& neutralLabel, int tag, AnswerCallback callback);

    static void show(const std::string& title, const std::string& message, const std::string& negativeLabel);

    /// The host's answer, with the host's code for the button. Showing an alert makes it a native entry.
    static void alertDidDismiss(const std::string& alertId, int button);
};

void MessageBox(const TE_Error& error);

}  // namespace velunar
