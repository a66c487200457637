#pragma once

#include <string>

namespace velunar {

/// Takes the user's messages to the service. The user's own upload blocks until the server has answered.
class FeedbackHelper {
public:
    /// Uploads the message and tells the user so or, without a connection, queues it silently. False if it is
    /// neither uploaded nor queued, of which the user has been told.
    static bool sendFeedback(const std::string& url, const std::string& email, const std::string& text,
                             const std::string& extra);

    /// Silently uploads what the signed-in user has queued, and then what was written without an account, one
    /// message after the other in the background. It stops at the first failure, and at a sign-out or a
    /// change of user, so that no message goes out in another user's session; the rest waits for the next
    /// call. A call while an earlier one is still sending does nothing.
    static void sendUnsendedFeedback();
};

}  // namespace velunar
