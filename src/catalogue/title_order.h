#pragma once

#include <vector>

#include "catalogue/filter.h"

namespace velunar {

/// Ties, and titles with an empty name, end up as `selectionSort` leaves them.
void sortTitles(std::vector<const PreviewInfo*>& titles, FilterSort sort);

}  // namespace velunar
