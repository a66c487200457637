/*
 * Spoils a share of the sample server's replies through a hook that the server calls for each
 * request. `answer` draws a fault, gets the real reply and then delays, damages or replaces it.
 * Replies may be in the hook while the test changes the mood or counts steps, so `mutex_` guards
 * the mood, the dice and the counters. Delayed replies wait on `changed_`, which each step and
 * each new mood notifies.
 */
#include "journeys/saboteur.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/ui_thread.h"

namespace test {
using namespace sample_server;

namespace {

using Fault = Saboteur::Fault;

/// A fault that is listed several times is so much the likelier.
constexpr std::array kFaults{Fault::Delay,  Fault::Delay,  Fault::Delay,     Fault::Delay,
                             Fault::Garble, Fault::Garble, Fault::Garble,    Fault::Garble,
                             Fault::Drop,   Fault::CutOff, Fault::ErrorPage, Fault::SignedOut};

constexpr std::size_t kMostStepsOfDelay = 12;

/// An upload or a probe holds up the user, who then takes no steps.
constexpr std::chrono::milliseconds kLongestDelay{250};

/// As JSON. None of the texts is the name of a host, so no request leaves the machine.
const std::vector<std::string> kOddValues{"null",
                                          "true",
                                          "0",
                                          "-1",
                                          "1",
                                          "2",
                                          "7",
                                          "0.5",
                                          "1000",
                                          "2147483647",
                                          "-2147483648",
                                          "99999999999",
                                          "1e300",
                                          "-1e300",
                                          "[]",
                                          "{}",
                                          "[null,[{}]]",
                                          R"("")",
                                          R"("%s %n")",
                                          R"(" ../../up")",
                                          R"("две\nстроки\u0000 😀")",
                                          R"("<expr base=\"never closed\">open <explanation url=>")",
                                          '"' + std::string(3000, 'W') + " \""};

// A container is listed before its contents: `{"a":[1,2]}` gives the object, the array, 1 and 2.
// The first entry is therefore the whole document, and the list is never empty.
void collectValues(rapidjson::Value& value, std::vector<rapidjson::Value*>& found) {
    found.push_back(&value);
    if (value.IsArray()) {
        for (rapidjson::Value& item : value.GetArray()) {
            collectValues(item, found);
        }
    } else if (value.IsObject()) {
        for (auto& member : value.GetObject()) {
            collectValues(member.value, found);
        }
    }
}

/// The reply stays well-formed, so that its nonsense gets past the parser and into the screens.
std::string withOddValues(rapidjson::Document& document, Dice& dice) {
    const double shareOfValues = dice.oneOf(std::array{0.01, 0.05, 0.2});
    std::vector<rapidjson::Value*> values;
    collectValues(document, values);
    // Backwards, so that what a value holds is changed before the value itself is.
    const std::size_t certain = dice.below(values.size());
    // In the example above the order is 2, 1, the array, the object. Replacing the array first
    // would leave the pointers to 1 and 2 aimed at values it no longer holds. One index is certain
    // to change, so the reply never passes untouched by chance, and the whole document is replaced
    // only when it is that index.
    for (std::size_t index = values.size(); index-- > 0;) {
        if (index == certain || (index > 0 && dice.chance(shareOfValues))) {
            rapidjson::Document odd;
            odd.Parse(dice.oneOf(kOddValues).c_str());
            // Copied with the document's allocator, because `odd` and its memory are gone at the
            // end of this block.
            values[index]->CopyFrom(odd, document.GetAllocator());
        }
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    document.Accept(writer);
    return text.GetString();
}

std::string garbled(std::string body, Dice& dice) {
    constexpr int kChangedBytes = 8;
    // Cuts the body to between none and all of its bytes. Adding 1 makes the full length possible
    // and keeps the bound above 0 for an empty body, which also must not reach the byte changes
    // below.
    if (body.empty() || dice.chance(0.15)) {
        return body.substr(0, dice.below(body.size() + 1));
    }
    if (rapidjson::Document document; !document.Parse(body.c_str()).HasParseError()) {
        return withOddValues(document, dice);
    }
    // A body that is not JSON has random bytes overwritten. The same place may be hit twice, so 8
    // is the most that change.
    for (int count = 0; count < kChangedBytes; ++count) {
        body[dice.below(body.size())] = static_cast<char>(dice.seed());
    }
    return body;
}

}  // namespace

Saboteur::Saboteur(Server& site, unsigned seed) : site_(site), dice_(seed) {
    // The hook keeps a pointer to this object, so it has to be removed before the object goes
    // away.
    site_.setHook([this](const Request& /*request*/, const auto& realAnswer) { return answer(realAnswer); });
}

/// Stopping the server waits for the replies that are still in the hook.
Saboteur::~Saboteur() {
    setOutage(true);
    site_.setHook({});
}

void Saboteur::setMood(Mood mood) {
    const std::scoped_lock lock(mutex_);
    mood_ = mood;
    // Replies being delayed check the mood again, and a share of 0 lets them go at once.
    changed_.notify_all();
}

void Saboteur::countStep() {
    const std::scoped_lock lock(mutex_);
    ++steps_;
    changed_.notify_all();
}

bool Saboteur::isDelaying() const {
    const std::scoped_lock lock(mutex_);
    return delayed_ > 0;
}

void Saboteur::setOutage(bool isDown) {
    // The server is stopped or started only on a real change, so repeated requests for the same
    // state do nothing. `mutex_` is not held here: stopping waits for replies in the hook, and
    // those need it to finish.
    if (std::exchange(isDown_, isDown) != isDown) {
        isDown ? site_.stop() : site_.start();
    }
}

void Saboteur::behave() {
    setMood({});
    setOutage(false);
}

Reply Saboteur::answer(const std::function<Reply()>& realAnswer) {
    std::unique_lock lock(mutex_);
    // All draws from the shared dice happen under the lock. A fault is drawn even if the mood
    // prescribes one, so each reply takes the same draws. The reply then gets dice of its own,
    // which lets the slow work below run without the lock.
    const bool spoils = dice_.chance(mood_.share);
    const Fault fault = mood_.onlyFault.value_or(dice_.oneOf(kFaults));
    Dice dice(dice_.seed());
    lock.unlock();

    // The real answer is computed even if it is then thrown away, so the server may have carried
    // out a request whose reply reports an error.
    Reply reply = realAnswer();
    if (!spoils) {
        return reply;
    }
    switch (fault) {
        // Between 1 and 12 steps.
        case Fault::Delay: delay(1 + dice.below(kMostStepsOfDelay)); break;
        case Fault::Drop: reply.delivery = Delivery::Dropped; break;
        case Fault::CutOff: reply.delivery = Delivery::CutOff; break;
        case Fault::Garble: reply.body = garbled(std::move(reply.body), dice); break;
        case Fault::ErrorPage:
            return {.status = dice.chance(0.5) ? status::kOk : status::kServerError,
                    .body = "<html><body>Back soon</body></html>",
                    .contentType = "text/html"};
        case Fault::SignedOut:
            return {.status = dice.chance(0.5) ? status::kOk : status::kUnauthorized,
                    .body = R"({"error":"not_signed_in"})"};
    }
    return reply;
}

void Saboteur::delay(std::size_t steps) {
    std::unique_lock lock(mutex_);
    // Counted before the wake-up, so that a user who checks `isDelaying` on waking finds this
    // reply and stops waiting for it.
    ++delayed_;
    engine::UiThread::post([] {});  // wakes a user who waits for this reply
    // A delay of 3 that begins at step 40 ends at step 43, or sooner if time runs out or the
    // mood's share drops to 0. The lock is released during the wait, without which no step could
    // be counted.
    changed_.wait_for(lock, kLongestDelay,
                      [this, due = steps_ + steps] { return steps_ >= due || mood_.share == 0; });
    --delayed_;
}

}  // namespace test
