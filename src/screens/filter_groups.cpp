/*
 * Translates between the stored Filter and the groups of choices that the user ticks.
 * createFilterGroups builds the full set of choices and marks those that the filter holds, and
 * applyFilterGroups reads the marks back. Both walk kLists, so its order must match the first four
 * groups in unselectedGroups, and the sort order has to stay the last group, where both look for
 * it.
 */
#include "screens/filter_groups.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace velunar {

namespace {

/// In the order of the groups.
constexpr std::vector<int> Filter::*kLists[] = {&Filter::accents, &Filter::difficulties, &Filter::genres,
                                                &Filter::years};

// Breaks the consecutive numbering: the choice stands at index 4 but stores 9. Code must therefore
// go by a choice's value and not take its index for it.
constexpr int kOtherAccents = 9;

/// The choices stand for 0, 1, 2 and so on.
FilterInfo numberedGroup(const char* title, std::initializer_list<const char*> labels) {
    FilterInfo group{.title = title, .params = {}};
    for (const char* label : labels) {
        // The size is read before the new choice is added, so the first one gets 0.
        group.params.push_back({.label = label, .value = static_cast<int>(group.params.size())});
    }
    return group;
}

std::vector<FilterInfo> unselectedGroups() {
    FilterInfo accents =
        numberedGroup("АКЦЕНТ", {"Любой акцент", "Британский", "Американский", "Австралийский"});
    accents.params.push_back({.label = "Другие акценты", .value = kOtherAccents});
    return {
        accents,
        numberedGroup("СЛОЖНОСТЬ",
                      {"Любая сложность", "Для начинающих", "Средняя сложность", "Очень сложно"}),
        numberedGroup("ЖАНР",
                      {"Любой жанр", "Боевик", "Детектив", "Документальный", "Драма", "История", "Комедия",
                       "Мелодрама", "Музыка", "Спорт", "Телешоу", "Триллер", "Фантастика", "Фэнтези"}),
        numberedGroup("ГОД ВЫПУСКА", {"Все года", "До 1990", "1990-2000", "2000-2010", "2010-сегодня"}),
        numberedGroup("СОРТИРОВКА",
                      {"По умолчанию", "По популярности", "По рейтингу", "Сначала новые", "Сначала старые",
                       "По названию: A-Z", "По названию: Z-A", "По названию: А-Я", "По названию: Я-А",
                       "По дате обновления", "Сначала Premium"}),
    };
}

// Sets every flag in the group, so earlier selections that are not among `values` are cleared.
void selectValues(FilterInfo& group, const std::vector<int>& values) {
    for (FilterParam& param : group.params) {
        param.selected = std::ranges::find(values, param.value) != values.end();
    }
}

}  // namespace

void FilterInfo::choose(std::size_t index, bool multiple) {
    // In a group with a single choice a tap replaces the selection, and a tap on "any" does so in
    // every group. `index` must lie within `params`.
    if (!multiple || index == kAny) {
        selectOnly(index);
        return;
    }
    params[index].selected = !params[index].selected;
    // Has to follow the toggle. With two choices ticked, unticking one leaves "any" off, and
    // unticking the second turns it on.
    params[kAny].selected = selectedValues().empty();
}

// Goes through the value, which works because no two choices of a group share one.
void FilterInfo::selectOnly(std::size_t index) {
    selectValues(*this, {params[index].value});
}

// An empty result means that the group does not narrow the catalogue.
std::vector<int> FilterInfo::selectedValues() const {
    std::vector<int> values;
    for (std::size_t index = kAny + 1; index < params.size(); ++index) {
        if (params[index].selected) {
            values.push_back(params[index].value);
        }
    }
    return values;
}

std::vector<FilterInfo> createFilterGroups(const Filter& filter) {
    std::vector<FilterInfo> groups = unselectedGroups();
    for (std::size_t index = 0; index < std::size(kLists); ++index) {
        const std::vector<int>& values = filter.*kLists[index];
        selectValues(groups[index], values);
        // An empty list in the filter stands for "any", which selectValues cannot tell from the
        // values, so the flag is set separately.
        groups[index].params[FilterInfo::kAny].selected = values.empty();
    }
    // The order is a single value that is always present, so its first choice is matched like the
    // others and needs no special case.
    selectValues(groups.back(), {static_cast<int>(filter.sort)});
    return groups;
}

void applyFilterGroups(const std::vector<FilterInfo>& groups, Filter& filter) {
    for (std::size_t index = 0; index < std::size(kLists); ++index) {
        filter.*kLists[index] = groups[index].selectedValues();
    }
    const std::vector<FilterParam>& orders = groups.back().params;
    // Searches from index 0, because the first order is a real value here. selectedValues would
    // leave it out.
    if (const auto order = std::ranges::find(orders, true, &FilterParam::selected); order != orders.end()) {
        filter.sort = static_cast<FilterSort>(order->value);
    }
}

}  // namespace velunar
