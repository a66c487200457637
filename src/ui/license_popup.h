#pragma once

#include "ui/sheet_popup.h"

namespace velunar {

/// The user agreement, in a panel that scrolls if the text is long.
class LicensePopup : public SheetPopup {
public:
    static LicensePopup* create() { return engine::makeAndInit<LicensePopup>(); }

    bool init() override;
};

}  // namespace velunar
