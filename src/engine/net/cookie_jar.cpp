/*
 * Keeps the cookies in memory as lines of text, backed by one file. A request works on a snapshot,
 * and merge then applies only what its reply changed, so that overlapping requests do not undo
 * each other's cookies. Both clear and reload raise the generation, which makes merge ignore
 * snapshots taken before them. New cookies reach the file only through flush.
 */
#include "engine/net/cookie_jar.h"

#include <algorithm>
#include <sstream>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

enum Field { kDomain, kIncludesSubdomains, kPath, kIsSecure, kExpiry, kName, kFieldsBeforeValue };

std::string filePath() {
    return files::writableDirectory() + "cookies";
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

/// What makes two lines the same cookie; empty for a line that is no cookie.
std::string identityOf(std::string cookie) {
    constexpr std::string_view kHttpOnlyMark = "#HttpOnly_";
    if (cookie.starts_with(kHttpOnlyMark)) {
        cookie.erase(0, kHttpOnlyMark.size());
    }
    const std::vector<std::string> fields = split(cookie, '\t');
    // A cookie with an empty value ends in a tab, after which getline yields no further piece: it
    // splits into six fields, not seven, and still counts as a cookie.
    return fields.size() < kFieldsBeforeValue ? ""
                                              : fields[kDomain] + '\t' + fields[kPath] + '\t' + fields[kName];
}

bool contains(const std::vector<std::string>& cookies, const std::string& cookie) {
    return std::ranges::find(cookies, cookie) != cookies.end();
}

}  // namespace

CookieJar* CookieJar::getInstance() {
    static Immortal<CookieJar> instance;
    return instance.get();
}

void CookieJar::merge(const Snapshot& before, const std::vector<std::string>& after) {
    if (before.generation != contents_.generation) {
        return;
    }
    for (const std::string& cookie : before.cookies) {
        if (!contains(after, cookie)) {
            // Compares the whole line, so a cookie that another reply has meanwhile given a new
            // value stays.
            changed_ |= std::erase(contents_.cookies, cookie) > 0;
        }
    }
    for (const std::string& cookie : after) {
        if (!contains(before.cookies, cookie)) {
            const std::string identity = identityOf(cookie);
            // The jar may hold this cookie with another value or expiry, which a comparison of
            // whole lines would miss.
            std::erase_if(contents_.cookies,
                          [&](const std::string& old) { return identityOf(old) == identity; });
            contents_.cookies.push_back(cookie);
            changed_ = true;
        }
    }
}

bool CookieJar::flush() {
    if (!changed_) {
        return true;
    }
    std::string text;
    for (const std::string& cookie : contents_.cookies) {
        text += cookie + '\n';
    }
    // A failed write leaves the flag set, so the next flush tries again.
    changed_ = !files::write(filePath(), text);
    if (changed_) {
        logLine("cookies: cannot write %s", filePath().c_str());
    }
    return !changed_;
}

bool CookieJar::clear() {
    contents_.cookies.clear();
    ++contents_.generation;
    // If the file stays, the flag makes a later flush overwrite it with the empty jar.
    changed_ = !files::remove(filePath());
    if (changed_) {
        logLine("cookies: cannot remove %s", filePath().c_str());
    }
    return !changed_;
}

void CookieJar::reload() {
    contents_.cookies = split(files::read(filePath()).value_or(""), '\n');
    std::erase_if(contents_.cookies, [](const std::string& line) { return identityOf(line).empty(); });
    ++contents_.generation;
    changed_ = false;
}

}  // namespace engine
