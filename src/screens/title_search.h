#pragma once

#include <string>
#include <vector>

#include "catalogue/records.h"

namespace velunar {

/// Finds titles by a piece of their names, whatever its case. The names are prepared once, so that a query
/// costs only the comparisons.
class TitleSearch {
public:
    explicit TitleSearch(std::vector<PreviewInfo> titles = {});

    /// In the order of the list. The Russian name counts as following the English one directly.
    std::vector<PreviewInfo> find(const std::string& query) const;

private:
    std::vector<PreviewInfo> titles_;
    std::vector<std::wstring> names_;
};

}  // namespace velunar
