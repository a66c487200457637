#pragma once

#include <functional>
#include <string>

namespace velunar {

struct FeedbackMessage {
    std::string url;
    std::string email;
    std::string text;
    /// Tells the support staff whose account it is.
    std::string data;
};

/// The messages that one user wrote without a connection, in a file of the writable directory. A file that
/// cannot be read is set aside under another name, never overwritten.
class FeedbackQueue {
public:
    explicit FeedbackQueue(int userId);

    /// False if the message could not be stored.
    bool append(const FeedbackMessage& message) const;

    /// Oldest first, until `send` gives false. Each message leaves the file as soon as it has been sent.
    /// True if none was held up.
    bool drain(const std::function<bool(const FeedbackMessage&)>& send) const;

private:
    std::string path_;
};

}  // namespace velunar
