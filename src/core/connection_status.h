#pragma once

#include <cstddef>
#include <string>

namespace velunar {

/// Whether the content server can be reached, as far as the last probe or event of the host told.
class ConnectionStatusHelper {
public:
    /// Lets the host report changes.
    static void defineNativeEntries();

    /// With `recheck`, a state of "offline" is probed again before it is given.
    static bool isInternetConnected(bool recheck = true);

    /// Blocks while the host fetches the server information. Only an answer in JSON counts, so the login
    /// page of a hotspot does not.
    static void checkConnection();

    static bool isWiFi();

    static void connectEvent() { checkConnection(); }
    static void disconnectEvent() { setDisconnectState(); }
    static void connectEventInner() { isConnect = true; }
    static void setDisconnectState() { isConnect = false; }

    /// A write callback for libcurl that appends to `out`.
    static std::size_t writer(char* data, std::size_t size, std::size_t count, std::string* out);

private:
    static inline bool isConnect = false;
};

}  // namespace velunar
