/*
 * Pairs the region names that players see with the codes that are stored, and offers the two
 * lookups a drop-down needs.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

namespace Quorvane::Vantrel {

// Both members are views, so the text behind them must outlive the entry, as string literals do.
struct Region {
    std::string_view label;
    std::string_view code;  // empty: the best
};

inline constexpr Region kSessionRegions[] = {
    {"Best", ""},
    {"Asia", "asia"},
    {"Australia", "au"},
    {"Canada, East", "cae"},
    {"Europe", "eu"},
    {"Hong Kong", "hk"},
    {"India", "au"},
    {"Japan", "jp"},
    {"South America", "sa"},
    {"South Korea", "kr"},
    {"Turkey", "tr"},
    {"United Arab Emirates", "uae"},
    {"USA, East", "us"},
    {"USA, West", "usw"},
    {"USA, South Central", "ussc"},
};

// Keeps the order of the regions, so an option's index is also the index of its region.
inline std::vector<std::string> LabelsOf(std::span<const Region> regions) {
    std::vector<std::string> labels;
    for (const Region& region : regions) labels.emplace_back(region.label);
    return labels;
}

// The label must match exactly, and the first match wins: "Europe" gives "eu". An unknown label
// gives an empty code.
inline std::string_view CodeOf(std::span<const Region> regions, std::string_view label) {
    for (const Region& region : regions) {
        if (region.label == label) return region.code;
    }
    return {};
}

}  // namespace Quorvane::Vantrel
