#pragma once

#include <functional>
#include <string>

#include "engine/graphics/picture_loading.h"
#include "engine/net/http_request.h"

namespace engine {

/// Fetches a picture file, side by side with others and with nothing else. `timeoutSeconds` stay in force
/// for the shared client's later requests.
void requestPicture(const std::string& url, int timeoutSeconds, HttpCallback onReply);

/// What came of fetching a picture.
struct FetchedPicture {
    /// False if the reply failed; `decoded` is empty then.
    bool isDownloaded = false;
    /// Without a texture if the bytes are no picture.
    DecodedPicture decoded;
};

/// How many pictures may be between their request and their texture at once: more than the connections that
/// they share, so that the network never waits for the workers, and few enough that downloads which come
/// faster than workers decode them do not pile up in memory, as a hundred large posters would.
constexpr int kPicturesInFlight = 12;

/// `requestPicture`, and a worker decodes the body for at most `most` pixels (see `decodePicture`);
/// `onFetched` follows on the UI thread. A picture beyond `kPicturesInFlight` waits to be asked for, in
/// order.
void fetchPicture(const std::string& url, int timeoutSeconds, Size most,
                  std::function<void(FetchedPicture)> onFetched);

}  // namespace engine
