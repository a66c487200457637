#pragma once

#include <functional>
#include <mutex>

#include "sample_server/server.h"
#include "sample_server/user.h"

namespace sample_server {

/// The users, and who a request comes from. Any thread may call it.
class Accounts {
public:
    /// Reads the state file, and gives the sample account the password of the options.
    explicit Accounts(const Options& options);

    /// A copy of the user whose cookie the request carries; an empty record for a visitor.
    User visitor(const Request& request) const;
    /// The same, but refuses a visitor.
    User signedIn(const Request& request) const;
    /// Changes the signed-in user and returns the result. If it cannot be saved, nothing changes.
    User change(const Request& request, const std::function<void(User&)>& edit);

    /// Signs in by password or social network, or registers, by the fields of the form.
    Reply authenticate(const Request& request);
    Reply userInfo(const Request& request) const;
    Reply signOut(const Request& request);

private:
    Reply signInByPassword(const Request& request);
    Reply signInBySocialNetwork(const Request& request);
    Reply registerAccount(const Request& request);
    /// Runs `edit` on a copy of the users, which replaces them once it is on disk.
    void transact(const std::function<void(Users&)>& edit);

    const Options& options_;
    mutable std::mutex mutex_;
    Users users_;
};

}  // namespace sample_server
