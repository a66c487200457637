#pragma once

#include <string>

#include "ui/sheet_popup.h"

namespace velunar {

/// Advertises the maker's two other applications in turn, each until the user has gone to install it.
class CrossPromoPopup : public SheetPopup {
public:
    struct TavrikPromo {
        std::string title;
        std::string description;
        std::string storeAddress;
        std::string picture;
        /// The setting that is cleared when the user goes to the store.
        std::string enabledKey;
        std::string eventName;
    };

    static CrossPromoPopup* create() { return engine::makeAndInit<CrossPromoPopup>(); }

    /// Whether there is anything left to advertise.
    static bool isNeedShow();

    /// Takes the promotion whose turn it is, and passes the turn on, also for later runs.
    static TavrikPromo selectPromo();

    bool init() override;
    void setupPromo(const TavrikPromo& promo);

private:
    static TavrikPromo nextMainPromo();
    static TavrikPromo siblingPromo();

    void install(const TavrikPromo& promo);
};

}  // namespace velunar
