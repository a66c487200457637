#pragma once

#include <string>
#include <string_view>

#include "core/deployment.h"
#include "core/error.h"
#include "engine/net/http_request.h"

namespace velunar {

/// An address of the content server or the body of a form, built field by field with the right separators:
/// `Query::api("api/find.php").add("word", word).addStats()`.
class Query {
public:
    /// `path` under `baseUrl`; it may hold fields already.
    static Query api(std::string_view path, const std::string& baseUrl = kApiBaseUrl);
    static Query form() { return {"", ""}; }

    /// Percent-encodes `value`.
    Query& add(std::string_view key, const std::string& value);
    Query& add(std::string_view key, int value);
    /// For what the server expects unencoded.
    Query& addRaw(std::string_view key, std::string_view value);
    /// Leaves the field out for the id -1.
    Query& addId(std::string_view key, int id);
    /// The fields that name the application and its version.
    Query& addStats();

    const std::string& text() const { return text_; }
    operator const std::string&() const { return text_; }

private:
    Query(std::string text, std::string_view separator) : text_(std::move(text)), separator_(separator) {}

    std::string text_;
    /// What goes before the next field.
    std::string_view separator_;
};

enum class Dispatch { Queued, Immediate };

/// How a client sends its requests; each keeps one as a constant.
struct RequestPolicy {
    /// For connecting, and for the server's silence. It stays in force for requests that set none.
    int timeoutSeconds;
    Dispatch dispatch;
};

/// In all three, a request without a callback has its reply ignored.
void sendRequest(engine::HttpRequest request, RequestPolicy policy);
void sendGet(const std::string& url, RequestPolicy policy, engine::HttpCallback onReply = {});
void sendForm(const std::string& url, const std::string& form, RequestPolicy policy,
              engine::HttpCallback onReply = {});

/// Whether the status is exactly 200, where `succeeded` takes any 2xx.
bool isStatusOk(const engine::HttpResponse& response);

/// For a reply that is of no use: no connection if the transfer failed, else an unavailable server.
const TE_Error& errorOf(const engine::HttpResponse& response);

}  // namespace velunar
