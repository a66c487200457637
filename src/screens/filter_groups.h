#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/filter.h"

// A filter as the user edits it: groups of choices to tick.
namespace velunar {

struct FilterParam {
    std::string label;
    /// What the filter stores for it.
    int value = 0;
    bool selected = false;
};

struct FilterInfo {
    /// The choice with which every group begins, and which narrows nothing.
    static constexpr std::size_t kAny = 0;

    /// A tap on a choice. With `multiple` it toggles that choice, and "any" stands in when none is left.
    void choose(std::size_t index, bool multiple);
    void selectOnly(std::size_t index);

    /// Of the selected choices other than "any", in the order of showing.
    std::vector<int> selectedValues() const;

    std::string title;
    std::vector<FilterParam> params;
};

/// Accents, difficulties, genres and years, and last the order, of which only one can be chosen.
/// A value that no choice carries selects nothing.
std::vector<FilterInfo> createFilterGroups(const Filter& filter);

/// Writes groups from `createFilterGroups` back. The order stays as it is if none is selected.
void applyFilterGroups(const std::vector<FilterInfo>& groups, Filter& filter);

}  // namespace velunar
