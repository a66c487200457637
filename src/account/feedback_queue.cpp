/*
 * Keeps unsent messages as a JSON array in one file per user id. Nothing is held in memory between
 * calls: each method loads the whole file, and those that change the list write it back, so
 * separate objects for the same user see each other's changes.
 */
#include "account/feedback_queue.h"

#include <algorithm>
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

// Tries ".damaged", then ".damaged2", ".damaged3" and so on until a name is free, so files set
// aside earlier survive.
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
    // A failed read becomes empty text, which is no array, and so takes the same path as damaged
    // content.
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
    // An empty list is stored as no file at all, which load reads back as an empty list.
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
    // Saving now would overwrite the file that could not be moved away.
    if (!messages) {
        return false;
    }
    messages->push_back(message);
    return save(path_, *messages);
}

std::optional<FeedbackMessage> FeedbackQueue::nextToSend() const {
    const Messages messages = load(path_).value_or(Messages());
    const auto next =
        std::ranges::find_if(messages, [](const FeedbackMessage& message) { return isWebUrl(message.url); });
    return next == messages.end() ? std::nullopt : std::optional(*next);
}

// A message that is no longer in the file counts as removed, so true also lets the caller go on to
// the next one. The list is loaded afresh to keep what was appended during the upload.
bool FeedbackQueue::remove(const FeedbackMessage& message) const {
    std::optional<Messages> messages = load(path_);
    if (!messages) {
        return false;
    }
    if (const auto sent = std::ranges::find(*messages, message); sent != messages->end()) {
        messages->erase(sent);
        return save(path_, *messages);
    }
    return true;
}

}  // namespace velunar
