/*
 * Keeps the user accounts and their sessions: registers, signs in by password or social network,
 * signs out, and finds the user behind a request. The browser holds a random token in a cookie,
 * while the user record holds only its SHA-256 hash, so each request is matched by hashing its
 * cookie again. Changes to the users go through transact, which edits a copy under the lock,
 * writes it to the state file if there is one, and only then puts it in place. Readers get copies
 * of a user, never a pointer into the shared list.
 */
#include "sample_server/accounts.h"

#include <algorithm>

#include "sample_server/content/table.h"
#include "sample_server/json.h"
#include "sample_server/secrets.h"

namespace sample_server {
namespace {

constexpr std::string_view kCookiePrefix = "session=";
constexpr int kCookieSeconds = 365 * 24 * 60 * 60;
constexpr std::size_t kSessionBytes = 24;
constexpr std::size_t kPasswordBytes = 6;
// Thrown by signedIn and change, while userInfo puts only its reason into an ordinary reply.
constexpr Refusal kNotSignedIn{status::kUnauthorized, "not_authorized"};

std::string sessionCookie(const std::string& token, int seconds) {
    return concat(kCookiePrefix, token, "; Path=/; HttpOnly; Max-Age=", seconds);
}

/// In the form that users keep it.
std::string sessionOf(const Request& request) {
    for (const std::string& cookie : split(request.cookies, ';')) {
        if (cookie.starts_with(kCookiePrefix)) {
            return sha256Hex(cookie.substr(kCookiePrefix.size()));
        }
    }
    return {};
}

// The auto parameter lets one search serve both the const list in visitor and the editable copy in
// transact. The pointer leads into the list that was passed, so it must not be kept after the lock
// is released.
auto* findUser(auto& users, const auto& matches) {
    const auto found = std::ranges::find_if(users, matches);
    return found == users.end() ? nullptr : &*found;
}

auto* findSender(auto& users, const Request& request) {
    return findUser(
        users, [session = sessionOf(request)](const User& user) { return user.sessions.contains(session); });
}

/// Nobody has checked the address that a social account gives, so it claims none.
User* findByEmail(Users& users, const std::string& email) {
    return findUser(users, [&](const User& user) { return user.socialId.empty() && user.email == email; });
}

// Ids count up from 1, which leaves 0 to mean nobody. They stay unique only as long as users are
// never removed from the list.
User& addUser(Users& users, User user) {
    user.id = static_cast<int>(users.size()) + 1;
    return users.emplace_back(std::move(user));
}

// Must run inside a transact edit, or the new session is not saved. The plain token leaves in the
// cookie and is kept nowhere else.
Reply startSession(User& user) {
    const std::string token = randomHex(kSessionBytes);
    user.sessions.insert(sha256Hex(token));
    Reply reply = objectReply({{"id", user.id}});
    reply.setCookie = sessionCookie(token, kCookieSeconds);
    return reply;
}

/// A refused form is still a reply with status 200.
Reply rejection(const char* code) {
    return objectReply({{"error_code", code}});
}

// Exactly one @ may split the text, so a@b@c fails with three parts. The bytes are compared as
// unsigned because the bytes of non-ASCII letters could otherwise be negative and be taken for
// control characters.
bool looksLikeEmail(const std::string& text) {
    return split(text, '@').size() == 2 &&
           std::ranges::none_of(text, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

// The first user in the list is the sample account, created if the state file gave no users. Its
// password is set from the options at every start, replacing the stored one.
Accounts::Accounts(const Options& options) : options_(options), users_(readStateFile(options.stateFile)) {
    transact([&](Users& users) {
        User& sample =
            users.empty() ? addUser(users, {.name = kSampleName, .email = kSampleEmail}) : users.front();
        sample.passwordHash = options.samplePassword.empty() ? "" : hashPassword(options.samplePassword);
    });
}

// Returns a copy, since a pointer into users_ could go stale once the lock is released. An id of 0
// tells the caller that no session matched.
User Accounts::visitor(const Request& request) const {
    const std::lock_guard lock(mutex_);
    const User* user = findSender(users_, request);
    return user != nullptr ? *user : User();
}

User Accounts::signedIn(const Request& request) const {
    User user = visitor(request);
    if (user.id == 0) {
        throw kNotSignedIn;
    }
    return user;
}

User Accounts::change(const Request& request, const std::function<void(User&)>& edit) {
    User changed;
    transact([&](Users& users) {
        User* user = findSender(users, request);
        if (user == nullptr) {
            // Leaves transact before anything is written, so both the file and users_ stay as they
            // were.
            throw kNotSignedIn;
        }
        edit(*user);
        changed = *user;
    });
    return changed;
}

// A network parameter decides first, even if a captcha is also present; a captcha without it means
// a new account.
Reply Accounts::authenticate(const Request& request) {
    if (request.parameters.contains("network")) {
        return signInBySocialNetwork(request);
    }
    return request.parameters.contains("captcha") ? registerAccount(request) : signInByPassword(request);
}

Reply Accounts::userInfo(const Request& request) const {
    const User user = visitor(request);
    if (user.id == 0) {
        return objectReply({{"error", kNotSignedIn.reason}});
    }
    const int wordCount = static_cast<int>(user.words.size());
    return objectReply({{"id", user.id},
                        {"level", 1},
                        {"name", user.name},
                        {"email", user.email},
                        {"vocabulary_count", wordCount},
                        {"user_dictionary", wordCount}});
}

// Ends only the session of this request; the user's other sessions go on. The reply is the same if
// no session was found, and Max-Age=0 makes the browser drop its cookie.
Reply Accounts::signOut(const Request& request) {
    transact([&](Users& users) {
        if (User* user = findSender(users, request)) {
            user->sessions.erase(sessionOf(request));
        }
    });
    return {.body = "{}", .setCookie = sessionCookie("", 0)};
}

Reply Accounts::signInByPassword(const Request& request) {
    // An unknown address and a wrong password both leave this reply in place, so the answer
    // doesn't tell which it was.
    Reply reply = rejection("bad_credentials");
    transact([&](Users& users) {
        User* user = findByEmail(users, lowerCased(request.text("email")));
        if (user != nullptr && isPassword(request.text("password"), user->passwordHash)) {
            reply = startSession(*user);
        }
    });
    return reply;
}

Reply Accounts::signInBySocialNetwork(const Request& request) {
    static const std::map<std::string, std::string> kNetworks{
        {"fb", "Facebook"}, {"vk", "VK"}, {"google", "Google"}};
    const std::string network = request.text("network");
    const std::string token = request.text(network == "google" ? "code" : "access_token");
    const std::string id = request.text("soc_user_id");
    const std::string email = request.text("email");
    // The signature covers token, id, email and salt, joined in that order with no separators.
    // Without a configured salt every social sign-in is refused.
    if (options_.signingSalt.empty() ||
        !matchesSecret(request.text("sig"), md5Hex(token + id + email + options_.signingSalt))) {
        return rejection("bad_signature");
    }
    if (!kNetworks.contains(network) || !matchesSecret(token, options_.socialToken)) {
        return rejection("bad_token");
    }

    // The network is part of the key, so id 17 gives vk:17 or fb:17, two different users. The
    // lookup of the name can't fail here, as unknown networks were refused above.
    const User newcomer{
        .name = "Гость из " + kNetworks.at(network), .email = email, .socialId = network + ':' + id};
    Reply reply;
    transact([&](Users& users) {
        User* known = findUser(users, [&](const User& user) { return user.socialId == newcomer.socialId; });
        // A returning user keeps the stored name and email; newcomer is used only when the key is
        // new.
        reply = startSession(known != nullptr ? *known : addUser(users, newcomer));
    });
    return reply;
}

Reply Accounts::registerAccount(const Request& request) {
    const std::string email = lowerCased(request.text("email"));
    if (!matchesSecret(request.text("captcha"), options_.captchaAnswer)) {
        return rejection("bad_captcha");
    }
    if (!looksLikeEmail(email)) {
        return rejection("bad_email");
    }

    const std::string password = randomHex(kPasswordBytes);
    const User newcomer{
        .name = split(email, '@').front(), .email = email, .passwordHash = hashPassword(password)};
    // Stays as it is if the address is taken. The check and the adding share one transact, so two
    // requests can't both register the same address.
    Reply reply = rejection("email_used");
    transact([&](Users& users) {
        if (findByEmail(users, email) == nullptr) {
            reply = startSession(addUser(users, newcomer));
        }
    });
    // Only startSession sets a cookie, so a filled one means that the account was made. The mail
    // goes out after the lock is released, and the password is stored only as a hash.
    if (!reply.setCookie.empty() && options_.sendMail) {
        options_.sendMail(email, "Your password: " + password);
    }
    return reply;
}

// If edit or the writing throws, users_ keeps its old value. An edit must not call visitor or
// transact, which take the same lock.
void Accounts::transact(const std::function<void(Users&)>& edit) {
    const std::lock_guard lock(mutex_);
    Users users = users_;
    edit(users);
    if (!options_.stateFile.empty()) {
        writeStateFile(options_.stateFile, users);
    }
    users_ = std::move(users);
}

}  // namespace sample_server
