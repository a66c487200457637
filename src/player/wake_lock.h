#pragma once

#include "core/host_services.h"

namespace velunar {

/// Keeps the display on for as long as any lock lives.
class WakeLock {
public:
    WakeLock() {
        ++count_;
        SleepHelper::disableSleep();
    }
    WakeLock(const WakeLock&) = delete;
    WakeLock& operator=(const WakeLock&) = delete;
    ~WakeLock() {
        if (--count_ == 0) {
            SleepHelper::enableSleep();
        }
    }

private:
    static inline int count_ = 0;
};

}  // namespace velunar
