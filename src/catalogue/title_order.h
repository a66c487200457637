#pragma once

#include <vector>

#include "catalogue/filter.h"

namespace velunar {

/// Gives exactly the result of a selection sort, ties included, but in n log n. That sort fills each place
/// with the earliest of the best titles that are left and swaps out the one that was there, so it is not
/// stable. A title with no key to compare (an empty name, a NaN) stays where it is.
void sortTitles(std::vector<const PreviewInfo*>& titles, FilterSort sort);

}  // namespace velunar
