#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/filter.h"
#include "catalogue/records.h"
#include "core/error.h"
#include "engine/base/immortal.h"

namespace engine {
struct HttpResponse;
}

namespace velunar {

class JsonView;

/// The client of the catalogue: it fetches and caches titles, holds the lists and what the screens have
/// chosen, and tells the server of likes and progress. A request calls exactly one of its two callbacks,
/// once. UI thread only, except where noted.
class VelunarApiManager {
public:
    using MediaType = velunar::MediaType;
    using FilterCategoryType = velunar::FilterCategoryType;
    using FilterSort = velunar::FilterSort;
    using Filter = velunar::Filter;
    using CatalogueSnapshot = velunar::CatalogueSnapshot;
    using PreviewInfo = velunar::PreviewInfo;
    using FullInfo = velunar::FullInfo;
    using SerialInfo = velunar::SerialInfo;
    using SerialSeasonInfo = velunar::SerialSeasonInfo;
    using SerialSeasonEpisodeInfo = velunar::SerialSeasonEpisodeInfo;
    using EpisodeFullInfo = velunar::EpisodeFullInfo;
    using SubtitleInfo = velunar::SubtitleInfo;
    using HeroInfo = velunar::HeroInfo;

    using FullInfoCallback = std::function<void(FullInfo)>;
    using SimilarCallback = std::function<void(std::vector<PreviewInfo>)>;
    using EpisodeCallback = std::function<void(EpisodeFullInfo)>;
    using LikeCallback = std::function<void(bool isFavorite)>;
    using VideoUrlCallback = std::function<void(const std::string& videoUrl, const std::string& audioUrl,
                                                const std::string& hlsUrl)>;

    /// From its first use on, every sign-out empties the cached catalogue.
    static VelunarApiManager* getInstance();

    /// Reads the filter and the static prefix from the settings, as a new run does.
    void initManager();

    /// Every title, in the server's order.
    std::vector<PreviewInfo> previews;
    std::vector<PreviewInfo> history;
    std::vector<PreviewInfo> favorites;

    /// What one screen has chosen for the next.
    PreviewInfo current_preview;
    FullInfo current_full_info;
    SerialSeasonEpisodeInfo current_episode;

    /// Change it through `setCurrentFilter`, which also saves it.
    Filter current_filter;

    // Lists and titles.

    /// Fills `favorites`, `history` or, for any other category, `previews`. A cached catalogue answers before
    /// this returns and is refreshed in silence. A reply that a sign-out has overtaken fails.
    void requestList(FilterCategoryType category, const Callback& onOk, const Callback& onFail);

    /// Always asks the server. With `save`, the reply is kept for `getFullInfo`. One that a sign-out has
    /// overtaken fails, and is not kept.
    void requestFullInfo(const std::string& slug, bool save, const FullInfoCallback& onOk,
                         const Callback& onFail);

    /// From the cache alone; not valid if the title is not there.
    FullInfo getFullInfo(const std::string& slug) const;

    /// Finding none is a failure, as is a reply that a sign-out has overtaken.
    void requestSimilar(const std::string& slug, int count, const SimilarCallback& onOk,
                        const Callback& onFail);

    /// Learns the static prefix, and keeps it for later runs.
    void requestServerInfo();

    /// Where pictures are served from; paths that begin with "/" are appended to it.
    static std::string get_static_url_prefix();

    // Watching.

    /// A cached episode answers before this returns and is refreshed in silence. One without subtitles fails.
    void requestEpisode(int movieId, int postId, MediaType mediaType, const std::string& slug, bool save,
                        const EpisodeCallback& onOk, const Callback& onFail);

    /// The season and the episode count only when `isSeries` is 1. Any of the three URLs may be empty.
    void requestVideoUrl(const std::string& slug, int movieId, int isSeries, int season, int episode,
                         const VideoUrlCallback& onOk, const Callback& onFail);

    /// `episodeId` is `kNoId` for a film.
    void requestSendProgress(int movieId, int episodeId, int seconds);

    void sendSeriesViewEvent(int postId, int isLight, const std::string& uri);

    // Likes and watched marks. What the server confirms is corrected in `previews` and in the caches, unless
    // a sign-out came first: the confirmation is then the former user's, and a like fails.

    /// Also corrects `current_preview`.
    void requestToggleLike(int movieId, const LikeCallback& onOk, const Callback& onFail);

    /// `postId` is `kNoId` for a film.
    void requestToggleWatched(const std::string& slug, int movieId, int postId, int watched);

    void setFavoriteInPreviewCache(int movieId, bool isFavorite);
    void setWatchedInCache(const std::string& slug, int movieId, bool isWatched, int postId,
                           bool isPostWatched);

    /// Leaves the lists in memory as they are.
    void resetPreviewsCache();

    /// Drops from memory what only the user who signs out may see: likes, watched marks, the places to go
    /// on watching, the favourites and the history. The catalogue's titles stay, being everyone's.
    void forgetPersonalMarks();

    /// Replaces the file in one step. A failure keeps the old content, for the next reply to try again.
    static void saveData(const std::string& data, const std::string& path);

    // Filtering and choosing.

    /// The titles of `category` that pass the current filter, in its order.
    std::vector<PreviewInfo> getPreviewsWithCategory(FilterCategoryType category) const;

    /// Any thread may call it.
    static std::vector<PreviewInfo> getPreviewsWithCategory(FilterCategoryType category,
                                                            const CatalogueSnapshot& snapshot);
    CatalogueSnapshot getCatalogueSnapshot() const;

    void setCurrentFilter(Filter filter);
    void resetFilters() { setCurrentFilter({}); }

    /// The order is not looked at.
    bool isFilterDefault() const;

    /// Prefers the catalogue's entry, whose marks are the freshest, and keeps the place in history of `info`.
    void setCurrentPreviewInfo(const PreviewInfo& info);

    /// Not valid if the title is not in `previews`.
    PreviewInfo getPreviewInfo(int movieId) const;

    // Readers of replies and cache files. What they cannot use leaves the default; lists hold valid titles
    // only.

    static PreviewInfo parsePreviewInfo(JsonView value);
    /// A title that was watched to its end is not marked `in_history`.
    static PreviewInfo parseHistoryPreviewInfo(JsonView value);
    static SerialInfo parseSerialInfo(JsonView value);
    static std::vector<SubtitleInfo> parseSubtitles(JsonView value);

    static std::vector<PreviewInfo> parsePreviewInfoList(const std::string& text);
    static std::vector<PreviewInfo> parseHistoryPreviewInfoList(const std::string& text);
    static std::vector<PreviewInfo> parseFavoritePreviewInfoList(const std::string& text);
    static std::vector<PreviewInfo> parseSimilarList(const std::string& text);
    static FullInfo parseFullInfo(const std::string& text);
    static EpisodeFullInfo parseEpisodeFullInfo(const std::string& text);

private:
    friend class engine::Immortal<VelunarApiManager>;
    using Response = engine::HttpResponse;
    using ListHandler = void (VelunarApiManager::*)(const Response&, const Callback&, const Callback&);

    VelunarApiManager();

    void fetchList(const std::string& url, ListHandler handler, const Callback& onOk, const Callback& onFail);
    bool adoptCatalogue(const std::string& text);
    PreviewInfo* findPreview(int movieId);
    /// For a mark that the server has confirmed; `previews` no longer holds what its text says.
    PreviewInfo* findPreviewToMark(int movieId);

    void onHttpRequestList(const Response& response, const Callback& onOk, const Callback& onFail);
    void onHttpRequestHistoryList(const Response& response, const Callback& onOk, const Callback& onFail);
    void onHttpRequestFavoriteList(const Response& response, const Callback& onOk, const Callback& onFail);
    void onHttpRequestFullInfo(const Response& response, bool save, const FullInfoCallback& onOk,
                               const Callback& onFail);
    void onHttpRequestSimilar(const Response& response, const SimilarCallback& onOk, const Callback& onFail);
    void onHttpRequestEpisode(const Response& response, int postId, bool save, const EpisodeCallback& onOk,
                              const Callback& onFail);
    void onHttpRequestVideoUrl(const Response& response, const VideoUrlCallback& onOk,
                               const Callback& onFail);
    void onHttpRequestToggleLike(const Response& response, const LikeCallback& onOk, const Callback& onFail);
    void onHttpRequestToggleWatched(const Response& response, const std::string& slug, int movieId,
                                    int postId);

    static inline std::string static_url_prefix;

    /// The hash of the catalogue text that `previews` holds as it is, so that a refresh that brings the same
    /// need not read it again. Nothing after a mark has changed an entry.
    std::optional<std::uint64_t> previewsText_;
};

}  // namespace velunar
