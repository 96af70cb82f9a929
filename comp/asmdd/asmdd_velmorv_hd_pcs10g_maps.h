// The value maps the 10G PCS writers of both directions share: the gearbox width texts written to the
// IDWIDTH and ODWIDTH settings, and the FIFO flag thresholds.
#pragma once

#include "asmdd_writer_kinds.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace asmdd {

// Text map 0 (IDWIDTH) and 1 (ODWIDTH) of a side whose width enum type is `width_enum`: each of the seven
// gearbox widths "width_<w>" to "idwidth_<w>" or "odwidth_<w>".
inline std::vector<ASMDD_HD_TEXT_MAP_DEF> pcs10g_width_maps(const char* idwidth_failure,
                                                            const char* odwidth_failure) {
    static const char* const WIDTHS[] = {"32", "32_default", "40", "50", "64", "66", "67"};
    // The texts live as long as the tables that point at them (a deque keeps them in place).
    static std::deque<std::string> texts;
    std::vector<ASMDD_HD_TEXT_MAP_DEF> maps = {{idwidth_failure, {}}, {odwidth_failure, {}}};
    for (int m = 0; m < 2; ++m)
        for (const char* w : WIDTHS) {
            texts.push_back(std::string("width_") + w);
            const char* key = texts.back().c_str();
            texts.push_back(std::string(m == 0 ? "idwidth_" : "odwidth_") + w);
            maps[m].pairs.emplace_back(key, texts.back().c_str());
        }
    return maps;
}

// The FIFO flag maps in their declaration order: m_pempty_map (1 to 10 to "pempty<n>"), m_pfull_map
// (23 to 28 to "pfull<n>"), m_empty_map (0 to "empty_default") and m_full_map (31 to "full_default").
enum : int { PCS10G_PEMPTY = 0, PCS10G_PFULL = 1, PCS10G_EMPTY = 2, PCS10G_FULL = 3 };
inline std::vector<std::vector<std::pair<unsigned, const char*>>> pcs10g_fifo_flag_maps() {
    return {
        {{1, "pempty1"},
         {2, "pempty2"},
         {3, "pempty3"},
         {4, "pempty4"},
         {5, "pempty5"},
         {6, "pempty6"},
         {7, "pempty7"},
         {8, "pempty8"},
         {9, "pempty9"},
         {10, "pempty10"}},
        {{23, "pfull23"},
         {24, "pfull24"},
         {25, "pfull25"},
         {26, "pfull26"},
         {27, "pfull27"},
         {28, "pfull28"}},
        {{0, "empty_default"}},
        {{31, "full_default"}},
    };
}

} // namespace asmdd
