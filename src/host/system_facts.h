#pragma once

#include <string>

#include "engine/bridge/platform.h"

namespace host {

inline constexpr char kProductName[] = "Tavrik Dedoda";

std::string applicationVersion();

/// Empty if it is not set.
std::string environmentVariable(const char* name);

/// Empty if the user has no home.
std::string defaultDataDirectory();

engine::DeviceInfo describeDevice(int dpi);

bool isOnWirelessNetwork();

}  // namespace host
