#pragma once

#include <optional>
#include <string>

namespace velunar {

struct FeedbackMessage {
    std::string url;
    std::string email;
    std::string text;
    /// Tells the support staff whose account it is.
    std::string data;

    bool operator==(const FeedbackMessage&) const = default;
};

/// The messages that one user wrote without a connection, in a file of the writable directory. A file that
/// cannot be read is set aside under another name, never overwritten.
class FeedbackQueue {
public:
    explicit FeedbackQueue(int userId);

    /// False if the message could not be stored.
    bool append(const FeedbackMessage& message) const;

    /// The oldest message that can be sent at all; nothing if there is none. One that names no web address
    /// stays in the file, but must not hold up the others for good.
    std::optional<FeedbackMessage> nextToSend() const;

    /// Takes the oldest copy of `message` out of the file, where others may have been added meanwhile. False
    /// if the file could not be rewritten.
    bool remove(const FeedbackMessage& message) const;

private:
    std::string path_;
};

}  // namespace velunar
