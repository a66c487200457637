#include "core/connection_status.h"

#include "core/deployment.h"
#include "core/json.h"
#include "engine/bridge/bridge.h"

namespace velunar {
using namespace engine;

void ConnectionStatusHelper::defineNativeEntries() {
    bridge::defineNative(host_class::kConnectivityReceiver, "connectEvent", &connectEvent);
    bridge::defineNative(host_class::kConnectivityReceiver, "disconnectEvent", &disconnectEvent);
}

bool ConnectionStatusHelper::isInternetConnected(bool recheck) {
    if (!isConnect && recheck) {
        checkConnection();
    }
    return isConnect;
}

void ConnectionStatusHelper::checkConnection() {
    const std::optional<std::string> answer = bridge::callStatic<std::string>(
        host_class::kConnectivity, "checkConnection", "(Ljava/lang/String;)Ljava/lang/String;",
        kApiBaseUrl + "api/server.php");
    isConnect = answer && JsonDocument(*answer).isValid();
}

bool ConnectionStatusHelper::isWiFi() {
    return bridge::callStatic<bool>(host_class::kConnectivity, "isWiFi", "()Z").value_or(false);
}

std::size_t ConnectionStatusHelper::writer(char* data, std::size_t size, std::size_t count,
                                           std::string* out) {
    if (!out) {
        return 0;
    }
    out->append(data, size * count);
    return size * count;
}

}  // namespace velunar
