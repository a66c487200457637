#pragma once

#include <functional>
#include <string>

#include "engine/base/color.h"

namespace velunar {

/// A failure that the user should hear of, worded for a message box.
struct TE_Error {
    /// The message comes first here, unlike in the record.
    TE_Error(const std::string& message, const std::string& title, int code, const std::string& extra)
        : code(code), title(title), message(message), extra(extra) {}

    /// 1 for no connection, 2 for an unavailable server, 0 for a text of the server or of a client's check.
    int code;
    std::string title;
    std::string message;
    std::string extra;

    friend bool operator==(const TE_Error&, const TE_Error&) = default;
};

using Callback = std::function<void()>;
using ErrorCallback = std::function<void(const TE_Error&)>;

inline const TE_Error kNoConnectionError("Пожалуйста, проверьте соединение с интернетом.",
                                         "Соединение отсутствует", 1, "");
inline const TE_Error kServerUnavailableError(
    "Сервер временно недоступен. Пожалуйста, повторите попытку позже.", "Сервер недоступен", 2, "");

inline constexpr engine::Color3B kPaletteColor1{60, 79, 95};
inline constexpr engine::Color3B kPaletteColor2{149, 165, 178};
inline constexpr engine::Color3B kPaletteColor3{240, 246, 250};
inline constexpr engine::Color3B kPaletteColor4{204, 222, 235};

}  // namespace velunar
