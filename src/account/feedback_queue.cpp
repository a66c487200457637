#include "account/feedback_queue.h"

#include <optional>
#include <vector>

#include "core/json.h"
#include "engine/base/log.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace velunar {
using namespace engine;
namespace {

using Messages = std::vector<FeedbackMessage>;

bool setAside(const std::string& path) {
    std::string freePath = path + ".damaged";
    for (int number = 2; files::exists(freePath); ++number) {
        freePath = path + ".damaged" + std::to_string(number);
    }
    logLine("feedback queue cannot be read, setting it aside as %s", freePath.c_str());
    return files::rename(path, freePath);
}

/// Nothing if an unreadable file is still in the way.
std::optional<Messages> load(const std::string& path) {
    if (!files::exists(path)) {
        return Messages();
    }
    const JsonDocument document(files::read(path).value_or(""));
    if (!document.root().isArray()) {
        return setAside(path) ? std::optional(Messages()) : std::nullopt;
    }
    Messages messages;
    for (const JsonView entry : document.root().items()) {
        messages.push_back({.url = entry["url"].asString(),
                            .email = entry["email"].asString(),
                            .text = entry["text"].asString(),
                            .data = entry["data"].asString()});
    }
    return messages;
}

bool save(const std::string& path, const Messages& messages) {
    if (messages.empty()) {
        return files::remove(path);
    }
    JsonDocument document = JsonDocument::emptyArray();
    for (const FeedbackMessage& message : messages) {
        JsonEditor entry = document.edit().appendObject();
        entry.add("url", message.url);
        entry.add("email", message.email);
        entry.add("text", message.text);
        entry.add("data", message.data);
    }
    return files::write(path, document.toText());
}

}  // namespace

FeedbackQueue::FeedbackQueue(int userId)
    : path_(files::writableDirectory() + "unsendedFeedback" + std::to_string(userId)) {}

bool FeedbackQueue::append(const FeedbackMessage& message) const {
    std::optional<Messages> messages = load(path_);
    if (!messages) {
        return false;
    }
    messages->push_back(message);
    return save(path_, *messages);
}

bool FeedbackQueue::drain(const std::function<bool(const FeedbackMessage&)>& send) const {
    Messages messages = load(path_).value_or(Messages());
    for (auto next = messages.begin(); next != messages.end();) {
        if (!isWebUrl(next->url)) {
            // It can never be sent, and must not hold up the others for good.
            ++next;
            continue;
        }
        if (!send(*next)) {
            return false;
        }
        next = messages.erase(next);
        if (!save(path_, messages)) {
            return false;
        }
    }
    return true;
}

}  // namespace velunar
