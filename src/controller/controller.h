#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "catalogue/legacy/records.h"
#include "core/error.h"
#include "core/my_word.h"

namespace velunar {

/// What the screens ask about things that outlive any one of them.
class VelunarController {
public:
    static VelunarController* getInstance();

    void setApplicationVersion(const std::string& version);
    std::string getCurrentSlug() const;

    // Words. Any callback may be empty.

    /// To the server for a user who is signed in, else at once to the local store. It is the record's own
    /// translation that is kept.
    void addWordToDictionary(const MyWordStruct& word, const std::string& translation,
                             const std::string& partOfSpeech, const Callback& onOk,
                             const ErrorCallback& onErr);

    /// Compares only the spelling, byte for byte.
    bool isWordInLocalStorage(const MyWordStruct& word);

    /// Uploads the local words, and forgets them once the server has confirmed them all. `onErr` is called
    /// for each word that fails; with no words, neither callback is.
    void synchronizeDictionary(const Callback& onOk, const ErrorCallback& onErr);

    // The reminder that the host shows after two days in the background. At most one is pending.

    void createReminderNotification();
    void cancelReminderNotification();
    void cancelAllNotifications() { cancelReminderNotification(); }

    /// On this platform the reminder cannot be switched off, so no balloon offers to switch it on.
    bool isLocalNotificationsEnabled() const { return true; }
    void setLocalNotificationsEnabled(bool /*enabled*/) {}
    bool isNeedShowBaloonNotification() const { return false; }
    void setBaloonNotificationShowed() {}

    // The rate-us and cross-promotion popups. An answer of true counts as a showing and starts the cool-down.

    bool isNeedShowRateUsBaloon();
    void updateRateUsLastShowedTime();
    void disableRateUsPopup();

    /// Silences the rate-us offer until the application is updated.
    void setDislikeVersion();
    bool isDislikeVersionEqualCurrentVersion() const;

    /// Only the first call of a run can answer true.
    bool isNeedShowCrossPromoBalloon();
    void updateCrossPromoShowedTime();

    // The player sets both flags when the user leaves it, and the screen that comes back clears them.

    void setReturnFromViewFlag(bool returned) { returnedFromView = returned; }
    bool getReturnFromViewFlag() const { return returnedFromView; }
    void setMemberUserReturnedFromViewFlag(bool returned) { memberUserReturnedFromView = returned; }
    bool isMemberUserReturnedFromViewFlag() const { return memberUserReturnedFromView; }

    // The older catalogue, which no screen uses any more. `show…` makes a record current and fills the model.

    void showSerialSeasonsAndEpisodes(const Callback& onOk, const ErrorCallback& onErr,
                                      const std::string& slug);
    void showEpisode(int id, const Callback& onOk, const ErrorCallback& onErr);
    void showAboutSerial(const std::string& slug, const Callback& onOk);
    void setCurrentSlug(const std::string& slug);
    int getCurrentEpisodeId() const;

    /// What the model does not hold comes as a default record; a series is then marked `missing`.
    legacy::Serial getSerial(const std::string& slug) const;
    legacy::SerialDescription getSerialDescription(const std::string& slug) const;
    legacy::Episode getEpisode(int id) const;

    int getVelunarCount() const;
    void for_each_serial_description(const std::function<void(legacy::SerialDescription)>& visit) const;
    std::int64_t getExplanationsCount();
    std::int64_t getExpressionsCount();

    /// In seconds since the Unix epoch; 0 for never.
    std::int64_t getSerialLastViewedTime(const std::string& slug) const;
    void updateSerialLastViewedTime(const std::string& slug);

    /// Fills the model's `dictionaryWords` with a page of the user's dictionary or, when nobody is signed in,
    /// with all local words. Finding no more words is an error.
    void requestMyWords(const Callback& onOk, const ErrorCallback& onErr, int offset, int count);
    void clearDictionaryCache();

private:
    static constexpr int reminderNotificationId = 42;

    bool reminderScheduled = false;
    bool memberUserReturnedFromView = false;
    bool returnedFromView = false;
    bool crossPromoChecked = false;
};

}  // namespace velunar
