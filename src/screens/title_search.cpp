/*
 * Keeps a lower-cased copy of the names beside the titles, the same index in both lists meaning
 * the same title, and looks for the lower-cased query in it.
 */
#include "screens/title_search.h"

#include "core/string_utils.h"

namespace velunar {

namespace {

std::wstring folded(const std::string& text) {
    std::wstring wide = TavrikStringUtils::string2wstring(text);
    TavrikStringUtils::wstring2lower(wide);
    return wide;
}

}  // namespace

TitleSearch::TitleSearch(std::vector<PreviewInfo> titles) : titles_(std::move(titles)) {
    names_.reserve(titles_.size());
    // Reads the member, since the parameter has been moved from.
    for (const PreviewInfo& title : titles_) {
        names_.push_back(folded(title.title_en + title.title_ru));
    }
}

std::vector<PreviewInfo> TitleSearch::find(const std::string& query) const {
    const std::wstring wanted = folded(query);
    std::vector<PreviewInfo> found;
    for (std::size_t index = 0; index < titles_.size(); ++index) {
        // An empty query is found in every name, so it returns the whole list.
        if (names_[index].find(wanted) != std::wstring::npos) {
            found.push_back(titles_[index]);
        }
    }
    return found;
}

}  // namespace velunar
