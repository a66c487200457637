#pragma once

#include "catalogue/filter.h"

namespace velunar {

/// The default filter if none was saved.
Filter loadFilter();

void saveFilter(const Filter& filter);

}  // namespace velunar
