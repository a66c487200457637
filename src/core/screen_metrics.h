#pragma once

namespace velunar {

class ScreenSizeManager {
public:
    /// Whether the shorter side of the screen is longer than four inches.
    static bool isTablet();
    static bool isIPhoneX() { return false; }
};

/// What the device covers at each edge of the screen, in points. No device of this platform covers anything.
class SafeAreaInsetsHelper {
public:
    static float getTop() { return 0; }
    static float getBottom() { return 0; }
    static float getLeft() { return 0; }
    static float getRight() { return 0; }
};

}  // namespace velunar
