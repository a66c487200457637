#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalogue/legacy/records.h"
#include "core/error.h"
#include "core/my_word.h"

namespace velunar {

class JsonView;

/// The client of the server's first catalogue API, which no screen uses any more. A request calls exactly one
/// of its callbacks. The records that it fills must outlive it, and keep their content if it fails.
class VelunarAPI {
public:
    using StringsCallback = std::function<void(const std::vector<std::string>&)>;

    static void getSerial(const std::string& slug, legacy::Serial& serial, Callback onOk,
                          const ErrorCallback& onError);

    /// An episode that the server does not know fails with the code 404.
    static void getEpisode(int id, legacy::Episode& episode, Callback onOk, const ErrorCallback& onError);

    static void requestWordInfo(const std::string& word, StringsCallback onOk, const ErrorCallback& onError);

    /// One page of the user's dictionary. An empty page leaves `total` as it is. When the server has no list
    /// at all, `words` is emptied and the request fails.
    static void requestDictionary(std::vector<MyWordStruct>& words, int& total, int offset, int count,
                                  const Callback& onOk, const ErrorCallback& onError);

    /// Stores each summary under its slug; those of other slugs stay.
    static void getVelunarDescriptionsDEBUG(std::map<std::string, legacy::SerialDescription>& descriptions,
                                            Callback onOk, const ErrorCallback& onError);

    static legacy::EpisodeDescription parseEpisodeDescription(JsonView value);
    static MyWordStruct parseMyWordStruct(JsonView value);
};

}  // namespace velunar
