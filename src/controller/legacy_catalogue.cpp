/*
 * Serves the older catalogue and the user's word list out of the model, asking `VelunarAPI` or the
 * local store to fill it. The `show…` methods first note what is current and then request a record
 * straight into the model's maps, from which the getters return copies. Word requests leave a page
 * in `dictionaryWords` and gather the words seen so far in `localWords`. View times are kept in
 * the settings.
 */
#include <algorithm>

#include "catalogue/legacy/velunar_api.h"
#include "controller/controller.h"
#include "controller/model.h"
#include "core/local_storage.h"
#include "core/user_manager.h"
#include "engine/base/log.h"
#include "engine/storage/settings.h"

namespace velunar {

using namespace engine;
using namespace legacy;

namespace {

VelunarModel& model() {
    return *VelunarModel::getInstance();
}

template <typename Key, typename Record>
Record recordOr(const std::map<Key, Record>& records, const Key& key, const Record& fallback = {}) {
    // `find` rather than `operator[]`, which would add an entry for an unknown key just because
    // someone asked.
    const auto found = records.find(key);
    return found == records.end() ? fallback : found->second;
}

// The member pointer picks the counter to add up, so one loop serves both sums.
std::int64_t cachedSum(std::int64_t& sum, int SerialDescription::*counter) {
    // Zero means not worked out yet. Summaries with 3 and 4 give 7, which later calls return
    // without a loop; while there are no summaries the sum stays 0 and the next call tries again.
    if (sum == 0) {
        for (const auto& [slug, summary] : model().serialDescriptions) {
            sum += summary.*counter;
        }
    }
    return sum;
}

std::string lastViewedKey(const std::string& slug) {
    return slug + "_last_viewed_time";
}

void setDictionaryWords(std::vector<MyWordStruct> words) {
    // The size must be read before the move below takes the words away.
    model().dictionaryTotal = static_cast<int>(words.size());
    model().dictionaryWords = std::move(words);
}

// Both callbacks are called directly here, without `notify`, so they have to be set.
void takeDictionaryPage(const Callback& onOk, const ErrorCallback& onErr) {
    const auto& page = model().dictionaryWords;
    if (page.empty()) {
        onErr(TE_Error("no more words", "", 0, ""));
        return;
    }
    // Pages pile up: after two pages of 20 words `localWords` holds 40, while `dictionaryWords`
    // holds the latest 20.
    model().localWords.insert(model().localWords.end(), page.begin(), page.end());
    logLine("_uploaded_size = %lu", static_cast<unsigned long>(page.size()));
    onOk();
}

}  // namespace

void VelunarController::showSerialSeasonsAndEpisodes(const Callback& onOk, const ErrorCallback& onErr,
                                                     const std::string& slug) {
    setCurrentSlug(slug);
    // `operator[]` creates the entry if the slug is new. References into a `std::map` stay valid
    // while other entries are added, so other requests may start before this one is answered.
    VelunarAPI::getSerial(slug, model().seriesRecords[slug], onOk, onErr);
}

void VelunarController::showEpisode(int id, const Callback& onOk, const ErrorCallback& onErr) {
    model().currentEpisodeId = id;
    VelunarAPI::getEpisode(id, model().episodes[id], onOk, onErr);
}

void VelunarController::showAboutSerial(const std::string& slug, const Callback& onOk) {
    setCurrentSlug(slug);
    onOk();
}

void VelunarController::setCurrentSlug(const std::string& slug) {
    model().currentSlug = slug;
}

int VelunarController::getCurrentEpisodeId() const {
    return model().currentEpisodeId;
}

Serial VelunarController::getSerial(const std::string& slug) const {
    return recordOr(model().seriesRecords, slug, Serial{.missing = true});
}

SerialDescription VelunarController::getSerialDescription(const std::string& slug) const {
    return recordOr(model().serialDescriptions, slug);
}

Episode VelunarController::getEpisode(int id) const {
    return recordOr(model().episodes, id);
}

int VelunarController::getVelunarCount() const {
    return static_cast<int>(model().serialDescriptions.size());
}

void VelunarController::for_each_serial_description(
    const std::function<void(SerialDescription)>& visit) const {
    for (const auto& [slug, summary] : model().serialDescriptions) {
        visit(summary);
    }
}

std::int64_t VelunarController::getExplanationsCount() {
    return cachedSum(model().explanationsCount, &SerialDescription::explanations_count);
}

std::int64_t VelunarController::getExpressionsCount() {
    return cachedSum(model().expressionsCount, &SerialDescription::expressions_count);
}

std::int64_t VelunarController::getSerialLastViewedTime(const std::string& slug) const {
    return Settings::getInstance()->getInt64(lastViewedKey(slug));
}

void VelunarController::updateSerialLastViewedTime(const std::string& slug) {
    Settings::getInstance()->setInt(lastViewedKey(slug), model().now());
    Settings::getInstance()->flush();
}

void VelunarController::requestMyWords(const Callback& onOk, const ErrorCallback& onErr, int offset,
                                       int count) {
    if (ZudedeVuvorodAPIManager::getInstance()->isAuthorized()) {
        // Offset 0 starts the list afresh; without the clearing, reopening it would append the
        // first page a second time.
        if (offset == 0) {
            model().localWords.clear();
        }
        // Copies both callbacks, since the reply may come after this method has returned. An empty
        // page is turned into an error before the caller hears of it.
        const auto onPage = [onOk, onErr] { takeDictionaryPage(onOk, onErr); };
        VelunarAPI::requestDictionary(model().dictionaryWords, model().dictionaryTotal, offset, count, onPage,
                                      onErr);
    } else if (!model().localWords.empty()) {
        // The words come from `localWords` itself, so `takeDictionaryPage` is left out here: it
        // would append them again and double the list. Offset and count play no part for a
        // signed-out user.
        setDictionaryWords(model().localWords);
        onOk();
    } else {
        setDictionaryWords(LocalStorage::getWords());
        // Copies the stored words to `localWords`, so the next signed-out request takes the branch
        // above.
        takeDictionaryPage(onOk, onErr);
    }
}

void VelunarController::clearDictionaryCache() {
    // With both lists empty, the next signed-out request reads the store again.
    model().localWords.clear();
    model().dictionaryWords.clear();
}

std::vector<std::pair<std::string, SerialDescription>> VelunarModel::getSerialDescByType(
    SerialType type) const {
    std::vector<std::pair<std::string, SerialDescription>> chosen;
    for (const auto& [slug, summary] : serialDescriptions) {
        // Without `Any`, a summary belongs to `Premium` or `Light` according to `is_premium`
        // alone.
        if (type == SerialType::Any ||
            type == (summary.is_premium ? SerialType::Premium : SerialType::Light)) {
            chosen.emplace_back(slug, summary);
            if (type == SerialType::Premium) {
                logLine("premium serial is %s\n", slug.c_str());
            }
        }
    }
    // Being stable, the sort leaves equal orders in the map's slug order: a, b and c with orders
    // 2, 1 and 2 become b, a, c.
    std::ranges::stable_sort(chosen, {}, [](const auto& entry) { return entry.second.order; });
    for (const auto& [slug, summary] : chosen) {
        logLine("serial number is = %d", summary.order);
    }
    return chosen;
}

}  // namespace velunar
