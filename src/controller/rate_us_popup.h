#pragma once

#include "ui/sheet_popup.h"

namespace velunar {

/// Asks for a rating in the store, and tells the controller what the user chose.
class RateUsPopup : public SheetPopup {
public:
    static RateUsPopup* create() { return engine::makeAndInit<RateUsPopup>(); }

    bool init() override;

private:
    void rate();
    void dislike();
};

}  // namespace velunar
