// PIA interconnect, macrocell and LAB charts, and the LAB list they share with the logic blocks.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_manager.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_types.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicectl/dmgr_utility.h"
#include "gencore/gen_string.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>

namespace {

// Device database numbers.
constexpr int ELEMENT_LAB = 227;
constexpr int ELEMENT_ALE = 508;
constexpr int ELEMENT_GRENDAL_ALE = 597;
constexpr int ELEMENT_LE = 7;
constexpr int ELEMENT_MACROCELL = 250;
constexpr int ELEMENT_PIA = 251;
constexpr int ELEMENT_SHAREABLE_EXPANDER = 253;
constexpr int BASIC_ALES_PER_LAB = 23;
constexpr int BASIC_GROUP_WIDTH = 31;
constexpr int BASIC_THIRD_COORD = 50;
constexpr int LOCATION_LAB = 16;
constexpr int DATUM_COUNT = 2;
constexpr int DATUM_SIZE = 1;
constexpr int PLACE_DATA = 4;
constexpr int RE_TYPE_PIA = 14;
constexpr int MODE_LAB_FF_A = 390;
constexpr int MODE_LAB_FF_B = 392;
constexpr int OUTPUT_USED_A = 9;
constexpr int OUTPUT_USED_B = 10;

// A dense grid of LAB numbers is used up to this many positions; beyond it (a die whose axis sizes had to
// be guessed) the positions that hold logic are kept in a hash map instead.
constexpr std::uint64_t DENSE_GRID_LIMIT = std::uint64_t(1) << 26;

struct FAMILY_FLAGS {
    bool tavix, grendal, pellixii, mirel;
    bool flagged() const { return tavix || grendal || pellixii || mirel; }
};

FAMILY_FLAGS family_flags(const RPT_DEVICE_INFO* info) {
    return {info->is_tavix(), info->is_grendal(), info->is_pellixii(), info->is_mirel()};
}

// The atom class's logic-cell query: an atom of one of the logic-cell kinds.
bool is_logic_cell(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff();
}

bool is_lab_ff(const CDB_ATOM_NODE* atom) {
    return atom->is_ff() && (atom->get_mode() == MODE_LAB_FF_A || atom->get_mode() == MODE_LAB_FF_B);
}

// Whether the placement check counts the atom.
bool counts_for_placement(const CDB_ATOM_NODE* atom, const FAMILY_FLAGS& f) {
    if (f.tavix || f.pellixii)
        return atom->is_lcell_comb() || atom->is_lcell_ff();
    if (f.grendal)
        return atom->is_lcell_comb() || atom->is_ff() || atom->is_lutram();
    if (f.mirel)
        return atom->is_lcell_comb() || atom->is_ff();
    return is_logic_cell(atom);
}

// Whether the atom joins the LAB list.
bool joins_lab(const CDB_ATOM_NODE* atom, const FAMILY_FLAGS& f) {
    if (f.tavix || f.pellixii)
        return atom->is_lcell_comb() || atom->is_lcell_ff();
    if (f.grendal)
        return atom->is_lcell() || atom->is_lcell_comb() || is_lab_ff(atom) || atom->is_lutram();
    if (f.mirel)
        return atom->is_lcell() || atom->is_lcell_comb() || is_lab_ff(atom);
    return is_logic_cell(atom);
}

int logic_element_of(const FAMILY_FLAGS& f) {
    if (f.tavix || f.pellixii || f.mirel)
        return ELEMENT_ALE;
    if (f.grendal)
        return ELEMENT_GRENDAL_ALE;
    return ELEMENT_LE;
}

bool has_count(const DEV_ELEMENT_DESC* desc) {
    return desc != nullptr && desc->is_valid_int_enum(DATUM_COUNT) && desc->get_int_data(DATUM_COUNT) >= 1;
}

// The location kind that orders atoms inside a LAB: basic integer 50 when valid (17 or 15), else 17.
int third_coord_kind(const DEV_BASIC_INFO* basic_info) {
    if (!basic_info->is_valid_int_enum(BASIC_THIRD_COORD))
        return DEV_LOCATION_SUB_LOC;
    const int third_coord_enum = basic_info->get_int_data(BASIC_THIRD_COORD);
    RPT_CHECK(third_coord_enum == DEV_LOCATION_SUB_LOC || third_coord_enum == DEV_LOCATION_Z);
    return third_coord_enum;
}

std::string average_text(double average) {
    return stl_sprintf(" (Average = %.2f)", average);
}

std::string total_text(int total) {
    return stl_sprintf(" (Total = %d)", total);
}

// A constant's text, one space, then a value text that starts with its own space.
std::string titled(const char* constant, const std::string& value) {
    return std::string(constant) + " " + value;
}

std::string decimal(int n) {
    return stl_sprintf("%d", n);
}

// A set of pointers for the terms of one LAB: few enough that a sorted vector beats a node set, and it
// keeps its storage from LAB to LAB.
template <typename T> class SMALL_SET {
public:
    void clear() { m_items.clear(); }
    // True when the item was new.
    bool insert(T item) {
        auto it = std::lower_bound(m_items.begin(), m_items.end(), item);
        if (it != m_items.end() && *it == item)
            return false;
        m_items.insert(it, item);
        return true;
    }
    bool contains(T item) const { return std::binary_search(m_items.begin(), m_items.end(), item); }

private:
    std::vector<T> m_items;
};

// LAB numbers by grid position.
class LAB_GRID {
public:
    LAB_GRID(long32 size_x, long32 size_y)
        : m_columns(static_cast<std::uint64_t>(size_y) + 1),
          m_dense(static_cast<std::uint64_t>(size_x + 1) * m_columns <= DENSE_GRID_LIMIT) {
        if (m_dense)
            m_cells.assign(static_cast<std::size_t>(static_cast<std::uint64_t>(size_x + 1) * m_columns), -1);
    }
    int& at(long32 x, long32 y) {
        const std::uint64_t key = static_cast<std::uint64_t>(x) * m_columns + static_cast<std::uint64_t>(y);
        if (m_dense)
            return m_cells[static_cast<std::size_t>(key)];
        return m_sparse.emplace(key, -1).first->second;
    }

private:
    std::uint64_t m_columns;
    bool m_dense;
    std::vector<int> m_cells;
    std::unordered_map<std::uint64_t, int> m_sparse;
};

// Per-LAB counts of the device's LABs for the macrocell, expander and PIA charts: one value per LAB
// index, the average over every LAB and the number of LABs in use.
RDB_CHART_TABLE_OBJECT* per_lab_histogram(const std::vector<int>& counts, const char* name,
                                          const char* x_name) {
    if (counts.empty())
        return nullptr;
    int sum = 0, used = 0;
    for (int c : counts) {
        sum += c;
        used += c > 0 ? 1 : 0;
    }
    const double average = static_cast<double>(sum) / static_cast<double>(counts.size());
    std::unique_ptr<RPT_HISTOGRAM_CHART> chart(new (std::nothrow) RPT_HISTOGRAM_CHART(
        name, titled(x_name, average_text(average)), titled(RDB_LAB_CHART_Y_NAME, total_text(used)), 10));
    RPT_CHECK(chart != NULL);
    for (int c : counts)
        chart->add_value(static_cast<unsigned>(c));
    return chart->fill_bins();
}

// The device's LAB count (location kind 16, datum 1) when the gate element has a count of at least 1;
// -1 when either is missing.
long32 gated_lab_count(const DEV_BASIC_INFO* basic_info, int gate_element) {
    const DEV_LOCATION_DESC* lab_loc = basic_info->get_location_by_enum(LOCATION_LAB);
    if (lab_loc == nullptr || !lab_loc->is_valid_int_enum(DATUM_SIZE))
        return -1;
    const DEV_ELEMENT_DESC* gate = basic_info->get_element_by_enum(gate_element);
    if (gate == nullptr || !gate->is_valid_int_enum(DATUM_SIZE) || gate->get_int_data(DATUM_SIZE) < 1)
        return -1;
    return lab_loc->get_int_data(DATUM_SIZE);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// LAB list

int RPT_COLLECTOR::build_lab_vector() {
    DEV_DEVICE* device = m_dev_device;
    if (device == nullptr || device->get_die_info() == nullptr)
        return -1;
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    RPT_CHECK(basic_info != NULL);
    RPT_CHECK(m_atom_netlist != NULL);
    const FAMILY_FLAGS flags = family_flags(m_device_info);

    const DEV_ELEMENT_DESC* lab_desc = basic_info->get_element_by_enum(ELEMENT_LAB);
    const DEV_ELEMENT_DESC* le_desc = basic_info->get_element_by_enum(logic_element_of(flags));
    if (m_atom_netlist->empty())
        return -1;

    // Pass 1: every logic atom must be placed.
    std::size_t placed = 0, unplaced = 0;
    for (const CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        if (!counts_for_placement(atom, flags))
            continue;
        if (atom->get_location_index() != ZEN_ALL_ONES)
            ++placed;
        else
            ++unplaced;
    }
    if (placed == 0 || unplaced != 0 || !has_count(lab_desc) || !has_count(le_desc))
        return -1;

    const long32 lab_count = lab_desc->get_int_data(DATUM_COUNT);
    int capacity = 0;
    if (flags.flagged()) {
        RPT_CHECK(basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_ALES_PER_LAB));
        capacity = basic_info->get_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB);
    } else if (le_desc->is_valid_int_enum(DATUM_SIZE)) {
        capacity = le_desc->get_int_data(DATUM_SIZE);
    } else {
        const long32 total = le_desc->get_int_data(DATUM_COUNT);
        if (total % lab_count != 0)
            RPT_FAIL("Inconsistent LE vs LAB count!");
        capacity = total / lab_count;
    }

    if (m_lab_vector == nullptr) {
        DEV_DIE_INFO* die_info = device->get_die_info();
        RPT_CHECK(die_info != NULL);
        if (!die_info->is_data_loaded(PLACE_DATA)) {
            rpt_debug("Loading PLACE_INFO data...");
            die_info->load_data(PLACE_DATA);
        }
        std::unique_ptr<RPT_LAB_VECTOR> labs(new RPT_LAB_VECTOR);
        std::vector<std::unique_ptr<RPT_LAB>> owned;
        labs->reserve(static_cast<std::size_t>(lab_count) + 1);

        // Grid axes from the LAB element's location descriptors.
        const std::vector<const DEV_LOCATION_DESC*> lab_locs = lab_desc->get_location_descs();
        RPT_CHECK(lab_locs.size() >= 2);
        int x_kind = DEV_LOCATION_X, y_kind = DEV_LOCATION_Y;
        std::vector<long32> xy_size;
        for (std::size_t i = 0; i < lab_locs.size(); ++i) {
            const int lab_loc_enum = lab_locs[i]->get_location_enum();
            RPT_CHECK(lab_loc_enum != DEV_LOCATION_SUB_LOC);
            if (i == 0)
                x_kind = lab_loc_enum;
            else if (i == 1)
                y_kind = lab_loc_enum;
            else {
                const bool grendal_family = flags.grendal, mirel_family = flags.mirel;
                RPT_CHECK(grendal_family || mirel_family);
                RPT_CHECK(lab_loc_enum == DEV_LOCATION_Z);
            }
            long32 size = lab_count;
            if (lab_locs[i]->is_valid_int_enum(DATUM_SIZE))
                size = lab_locs[i]->get_int_data(DATUM_SIZE);
            else
                rpt_debug("WARNING: location size unavailable guessing by the # LABs - not reliable!");
            if (size != -1)
                xy_size.push_back(size);
        }
        RPT_CHECK(xy_size.size() == 2);

        LAB_GRID grid(xy_size[0], xy_size[1]);
        // Pass 2: group the logic atoms by the LAB position they sit at.
        for (CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
            RPT_CHECK(atom != NULL);
            if (!joins_lab(atom, flags))
                continue;
            DEV_LOCATION loc;
            die_info->get_location(atom->get_location_index(), loc);
            const long32 x = loc[x_kind];
            const long32 y = loc[y_kind];
            // A position off the grid (negative included) is refused, never used as an index.
            RPT_CHECK(x >= 0);
            RPT_CHECK(y >= 0);
            RPT_CHECK(x <= xy_size[0]);
            RPT_CHECK(y <= xy_size[1]);
            third_coord_kind(basic_info);
            int& cell = grid.at(x, y);
            RPT_LAB* lab = nullptr;
            if (cell == -1) {
                owned.emplace_back(new RPT_LAB);
                lab = owned.back().get();
                lab->reserve(static_cast<std::size_t>(std::max(capacity, 0)));
                labs->push_back(lab);
                cell = static_cast<int>(labs->size() - 1);
            } else {
                lab = labs->at(static_cast<std::size_t>(cell));
            }
            lab->push_back(atom);
        }
        if (flags.flagged())
            for (RPT_LAB* lab : *labs) {
                RPT_CHECK((lab) != NULL);
                std::sort(lab->begin(), lab->end(), rpt_lab_atom_greater);
            }
        for (std::unique_ptr<RPT_LAB>& lab : owned)
            lab.release();
        m_lab_vector = labs.release();
    }
    return m_lab_vector->empty() ? -1 : capacity;
}

bool rpt_lab_atom_greater(const CDB_ATOM_NODE* a, const CDB_ATOM_NODE* b) {
    RPT_CHECK(a != NULL);
    RPT_CHECK(b != NULL);
    RPT_CHECK((a->is_lcell_comb()) || (a->is_lcell_ff()) || (a->is_ff()) || (a->is_lutram()));
    RPT_CHECK((b->is_lcell_comb()) || (b->is_lcell_ff()) || (b->is_ff()) || (b->is_lutram()));
    DEV_DEVICE* dev_device = DMGR_UTILITY::get_current_device();
    RPT_CHECK(dev_device != 0);
    const DEV_DIE_INFO* dev_die_info = dev_device->get_die_info();
    RPT_CHECK(dev_die_info != 0);
    const DEV_BASIC_INFO* basic_info = dev_device->get_basic_info();
    RPT_CHECK(basic_info != 0);
    const int third = third_coord_kind(basic_info);
    DEV_LOCATION la, lb;
    dev_die_info->get_location(a->get_location_index(), la);
    dev_die_info->get_location(b->get_location_index(), lb);
    const long32 x1 = la[DEV_LOCATION_X], x2 = lb[DEV_LOCATION_X];
    const long32 y1 = la[DEV_LOCATION_Y], y2 = lb[DEV_LOCATION_Y];
    RPT_CHECK((x1 == x2) && (y1 == y2));
    return la[third] > lb[third];
}

// ---------------------------------------------------------------------------------------------------------
// Panel 94: logic elements per LAB

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_le_per_lab_chart() {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO* dev_die_info = device != nullptr ? device->get_die_info() : nullptr;
    RPT_CHECK(dev_die_info != NULL);
    const DEV_BASIC_INFO* dev_basic_info = device->get_basic_info();
    RPT_CHECK(dev_basic_info != NULL);
    const FAMILY_FLAGS flags = family_flags(m_device_info);

    const int max_le_per_lab = build_lab_vector();
    if (max_le_per_lab < 1)
        return nullptr;
    rpt_debug("Starting LE per LAB chart: max_le_per_lab = %d.", max_le_per_lab);

    std::vector<int> counts(static_cast<std::size_t>(max_le_per_lab) + 1, 0);
    int walked = 0;
    for (const RPT_LAB* lab : *m_lab_vector) {
        RPT_CHECK((lab) != NULL);
        int n_le_per_lab = 0;
        if (flags.flagged()) {
            // A group width below 1 would divide by zero.
            const long32 group_width = dev_basic_info->is_valid_int_enum(BASIC_GROUP_WIDTH)
                                           ? dev_basic_info->get_int_data(BASIC_GROUP_WIDTH)
                                           : 0;
            RPT_CHECK(group_width >= 1);
            long32 previous_group = 0;
            for (std::size_t i = 0; i < lab->size(); ++i) {
                const CDB_ATOM_NODE* le = (*lab)[i];
                RPT_CHECK((le) != NULL);
                ++walked;
                const int third = third_coord_kind(dev_basic_info);
                DEV_LOCATION loc;
                dev_die_info->get_location(le->get_location_index(), loc);
                const long32 group = loc[third] / group_width;
                if (i == 0)
                    n_le_per_lab = 1;
                else if (group != previous_group)
                    ++n_le_per_lab;
                previous_group = group;
            }
        } else {
            for (const CDB_ATOM_NODE* le : *lab) {
                RPT_CHECK((le) != NULL);
                ++walked;
            }
            n_le_per_lab = static_cast<int>(lab->size());
        }
        RPT_CHECK(n_le_per_lab >= 0);
        RPT_CHECK(n_le_per_lab <= max_le_per_lab);
        ++counts[static_cast<std::size_t>(n_le_per_lab)];
    }
    rpt_debug("Confirmation Sum (LE in LAB) = %d, must be equal to the total LEs.", walked);

    long long weighted = 0;
    for (int i = 1; i <= max_le_per_lab; ++i)
        weighted += static_cast<long long>(i) * counts[static_cast<std::size_t>(i)];
    const int labs = static_cast<int>(m_lab_vector->size());
    const double average = static_cast<double>(weighted) / static_cast<double>(labs);
    const char* x_name = flags.tavix || flags.grendal ? RDB_LAB_CHART_X_NAME_TAVIX : RDB_LAB_CHART_X_NAME;
    RDB_CHART_TABLE_OBJECT* chart = create_chart_object(
        std::string(RDB_LAB_CHART_NAME) + " " + RDB_LCELL_COUNT, titled(x_name, average_text(average)),
        titled(RDB_LAB_CHART_Y_NAME, total_text(labs)), max_le_per_lab);
    for (int i = 1; i <= max_le_per_lab; ++i)
        chart->add_row(decimal(i), counts[static_cast<std::size_t>(i)]);
    rpt_debug("Done LE per LAB chart");
    return chart;
}

// ---------------------------------------------------------------------------------------------------------
// Panels 96 and 97: signals sourced per LAB

int rpt_count_lab_signals_sourced(const RPT_LAB_VECTOR* m_lab_vector, std::vector<int>* output_counts,
                                  bool out_of_lab_only) {
    RPT_CHECK(m_lab_vector != NULL);
    RPT_CHECK(output_counts != NULL);
    RPT_CHECK(output_counts->size() > 1);
    int top = 0;
    SMALL_SET<const CDB_ATOM_ITERM*> lab_inputs;
    for (const RPT_LAB* lab : *m_lab_vector) {
        RPT_CHECK((lab) != NULL);
        int n = 0;
        lab_inputs.clear();
        if (out_of_lab_only)
            for (const CDB_ATOM_NODE* atom : *lab) {
                RPT_CHECK(atom != NULL);
                for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
                    if (*it != nullptr)
                        lab_inputs.insert(*it);
            }
        for (const CDB_ATOM_NODE* atom : *lab) {
            RPT_CHECK(atom != NULL);
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
                const CDB_ATOM_OTERM* oterm = *it;
                if (oterm == nullptr || oterm->begin_iterm_fanout() == oterm->end_iterm_fanout())
                    continue;
                if (!oterm->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(OUTPUT_USED_A)) &&
                    !oterm->is_used_as(static_cast<DB_OUTPUT_PORT_TYPE>(OUTPUT_USED_B)))
                    continue;
                bool counts = true;
                if (out_of_lab_only) {
                    counts = false;
                    for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout())
                        if (fanout != nullptr && !lab_inputs.contains(fanout)) {
                            counts = true;
                            break;
                        }
                }
                if (counts)
                    ++n;
            }
        }
        ++output_counts->at(static_cast<std::size_t>(n));
        top = std::max(top, n);
    }
    return top;
}

namespace {

// The atom class's output count: the outputs of the atom's kind, or the output terms it has when more.
unsigned atom_output_count(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom->get_atom_type());
    const unsigned kind_outputs = info != nullptr ? static_cast<unsigned>(info->outputs.size()) : 0;
    return std::max(kind_outputs, atom->get_number_of_oterms());
}

struct SOURCED_TEXTS {
    const char* first_debug;
    const char* last_debug;
    const char* name;
    const char* x_name;
};

} // namespace

static RDB_CHART_TABLE_OBJECT* collect_signals_sourced(RPT_COLLECTOR& collector, const RPT_LAB_VECTOR* labs,
                                                       int cap, const FAMILY_FLAGS& flags,
                                                       bool out_of_lab_only, const SOURCED_TEXTS& texts) {
    rpt_debug("%s", texts.first_debug);
    // Sized from the atom with the most outputs, so that no LAB can count past the end. Logic without
    // any output sources nothing: no chart.
    unsigned most_outputs = 0;
    for (const RPT_LAB* lab : *labs)
        for (const CDB_ATOM_NODE* atom : *lab)
            most_outputs = std::max(most_outputs, atom_output_count(atom));
    if (most_outputs == 0) {
        rpt_debug("%s", texts.last_debug);
        return nullptr;
    }
    const int factor = flags.tavix || flags.grendal ? 4 : flags.pellixii || flags.mirel ? 2 : 1;
    const long long max_outputs_per_le = static_cast<long long>(most_outputs) * factor;
    RPT_CHECK(max_outputs_per_le > 0);
    std::vector<int> output_counts(static_cast<std::size_t>(max_outputs_per_le * cap + 1), 0);
    const int top = rpt_count_lab_signals_sourced(labs, &output_counts, out_of_lab_only);
    RDB_CHART_TABLE_OBJECT* chart = nullptr;
    if (top > 0) {
        long long weighted = 0;
        for (int i = 1; i <= top; ++i)
            weighted += static_cast<long long>(i) * output_counts[static_cast<std::size_t>(i)];
        const int total = static_cast<int>(labs->size());
        const double average = static_cast<double>(weighted) / static_cast<double>(total);
        chart = collector.create_chart_object(texts.name, titled(texts.x_name, average_text(average)),
                                              titled(RDB_LAB_CHART_Y_NAME, total_text(total)), top + 1);
        for (int i = 0; i <= top; ++i)
            chart->add_row(decimal(i), output_counts[static_cast<std::size_t>(i)]);
    }
    rpt_debug("%s", texts.last_debug);
    return chart;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_signals_sourced_chart() {
    const FAMILY_FLAGS flags = family_flags(m_device_info);
    const int cap = build_lab_vector();
    if (cap < 1)
        return nullptr;
    return collect_signals_sourced(*this, m_lab_vector, cap, flags, false,
                                   {"Starting Signals Sourced per LAB chart",
                                    "Done Signals Sourced per LAB chart", RDB_LAB_SIGNALS_SOURCED_CHART_NAME,
                                    RDB_NUM_SIGNALS_SOURCED});
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_signals_sourced_out_chart() {
    const FAMILY_FLAGS flags = family_flags(m_device_info);
    const int cap = build_lab_vector();
    if (cap < 1)
        return nullptr;
    return collect_signals_sourced(*this, m_lab_vector, cap, flags, true,
                                   {"Starting Signals Sourced out LAB chart",
                                    "Done Signals Sourced out LAB chart",
                                    RDB_LAB_SIGNALS_SOURCED_OUT_CHART_NAME, RDB_NUM_SIGNALS_SOURCED_OUT});
}

// ---------------------------------------------------------------------------------------------------------
// Panels 95 and 98: signals entering the LABs

int RPT_COLLECTOR::count_lab_input_sources(std::map<std::string, int>* result, bool with_kinds) {
    RPT_CHECK(m_lab_vector != NULL);
    SMALL_SET<const CDB_ATOM_OTERM*> sources;
    std::map<std::string, int> kinds;
    std::string usage;
    int top = 0;
    for (const RPT_LAB* lab : *m_lab_vector) {
        RPT_CHECK((lab) != NULL);
        sources.clear();
        int n = 0;
        for (const CDB_ATOM_NODE* atom : *lab) {
            RPT_CHECK(atom != NULL);
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
                if (*it != nullptr)
                    sources.insert(*it);
        }
        for (const CDB_ATOM_NODE* atom : *lab)
            for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
                CDB_ATOM_ITERM* iterm = *it;
                if (iterm == nullptr || !iterm->is_connected())
                    continue;
                const CDB_ATOM_OTERM* src = iterm->get_source();
                const bool is_new = sources.insert(src);
                usage = with_kinds ? rpt_get_iterm_usage_string(iterm) : "Just a counter!";
                if (is_new && usage != RDB_NONE && src != nullptr) {
                    ++n;
                    ++kinds[usage];
                }
            }
        for (auto& kind : kinds) {
            if (kind.second < 1)
                continue;
            std::string label;
            if (with_kinds) {
                label = stl_sprintf("%d %s", kind.second, kind.first.c_str());
                if (kind.second > 1)
                    label += "s";
            } else {
                label = decimal(kind.second);
            }
            ++(*result)[label];
            kind.second = 0;
        }
        top = std::max(top, n);
    }
    return top;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_wide_signals_chart() {
    if (build_lab_vector() < 1)
        return nullptr;
    rpt_debug("Starting LAB-wide Signals chart");
    std::map<std::string, int> result;
    const int top = count_lab_input_sources(&result, true);
    RDB_CHART_TABLE_OBJECT* chart = nullptr;
    if (top > 0) {
        long long sum = 0;
        for (const auto& entry : result)
            sum += entry.second;
        const int total = static_cast<int>(m_lab_vector->size());
        const double average = static_cast<double>(sum) / static_cast<double>(total);
        rpt_debug("lab_signals = %d, max_n_sources = %d.", static_cast<int>(result.size()), top);
        chart = create_chart_object(
            RDB_LAB_WIDE_SIGNALS_CHART_NAME, titled(RDB_LAB_WIDE_SIGNALS_CHART_NAME, average_text(average)),
            titled(RDB_LAB_CHART_Y_NAME, total_text(total)), static_cast<int>(result.size()));
        for (const auto& entry : result)
            chart->add_row(entry.first, entry.second);
    }
    rpt_debug("Done LAB-wide Signals chart");
    return chart;
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_distinct_inputs_chart() {
    if (build_lab_vector() < 1)
        return nullptr;
    rpt_debug("Starting Distinct Inputs per LAB chart");
    std::map<std::string, int> result;
    const int top = count_lab_input_sources(&result, false);
    if (top < 1) {
        rpt_debug("Done Distinct Inputs per LAB chart");
        return nullptr;
    }
    long long weighted = 0;
    for (int i = 1; i <= top; ++i)
        weighted += static_cast<long long>(i) * result[decimal(i)];
    const int total = static_cast<int>(m_lab_vector->size());
    const double average = static_cast<double>(weighted) / static_cast<double>(total);
    RDB_CHART_TABLE_OBJECT* chart = create_chart_object(
        RDB_LAB_DISTINCT_INPUTS_CHART_NAME, titled(RDB_NUM_DISTINCT_INPUTS, average_text(average)),
        titled(RDB_LAB_CHART_Y_NAME, total_text(total)), top + 1);
    for (int i = 0; i <= top; ++i) {
        auto it = result.find(decimal(i));
        chart->add_row(decimal(i), it != result.end() ? it->second : 0);
    }
    rpt_debug("Done Distinct Inputs per LAB chart");
    return chart;
}

// ---------------------------------------------------------------------------------------------------------
// Panels 92 and 93: PIA interconnect and macrocells per LAB of the device

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_pia_interconnect_chart() {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO* die_info = device != nullptr ? device->get_die_info() : nullptr;
    if (die_info == nullptr)
        return nullptr;
    const DEV_BASIC_INFO* dev_basic_info = device->get_basic_info();
    RPT_CHECK(dev_basic_info != NULL);
    RPT_CHECK(m_cdb_chip != NULL);
    const long32 lab_count = gated_lab_count(dev_basic_info, ELEMENT_PIA);
    const CDB_RE_NETLIST* re_netlist = m_cdb_chip->get_re_netlist();
    if (lab_count < 0 || re_netlist == nullptr || !re_netlist->has_nodes())
        return nullptr;
    std::vector<int> counts(static_cast<std::size_t>(lab_count), 0);
    for (auto it = re_netlist->begin_node(); it != re_netlist->end_node(); ++it) {
        const CDB_RE_NODE* re_node = *it;
        RPT_CHECK(re_node != NULL);
        if (re_node->get_re_type() != RE_TYPE_PIA)
            continue;
        DEV_LOCATION loc;
        die_info->get_location(re_node->get_global_id(), loc);
        const long32 lab = loc[LOCATION_LAB];
        RPT_CHECK(lab >= 0);
        RPT_CHECK(lab < lab_count);
        ++counts[static_cast<std::size_t>(lab)];
    }
    return per_lab_histogram(counts, RDB_PIA_INTERCONNECT_CHART_NAME, RDB_PIA_INTERCONNECT_CHART_X_NAME);
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_lab_macrocell_chart() {
    RPT_CHECK(m_atom_netlist != NULL);
    return rpt_collect_placed_atoms_per_lab_chart(m_atom_netlist, &CDB_ATOM_NODE::is_macrocell,
                                                  ELEMENT_MACROCELL, "lab_location < lab_count",
                                                  RDB_LAB_MC_CHART_NAME, RDB_LAB_MC_CHART_X_NAME);
}

RDB_CHART_TABLE_OBJECT* rpt_collect_placed_atoms_per_lab_chart(const CDB_ATOM_NETLIST* netlist,
                                                               bool (CDB_ATOM_NODE::*is_counted)() const,
                                                               int gate_element, const char* range_check,
                                                               const char* name, const char* x_name) {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        return nullptr;
    const DEV_BASIC_INFO* dev_basic_info = device->get_basic_info();
    RPT_CHECK(dev_basic_info != NULL);
    const long32 lab_count = gated_lab_count(dev_basic_info, gate_element);
    if (lab_count < 0)
        return nullptr;
    std::vector<int> counts(static_cast<std::size_t>(lab_count), 0);
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        if (!(atom->*is_counted)() || atom->get_location_index() == ZEN_ALL_ONES)
            continue;
        const long32 lab_location = rpt_get_atom_lab_location(atom);
        RPT_CHECK(lab_location >= 0);
        if (lab_location >= lab_count)
            RPT_FAIL(range_check);
        ++counts[static_cast<std::size_t>(lab_location)];
    }
    return per_lab_histogram(counts, name, x_name);
}

// The LAB index of a placed atom: the LAB coordinate (location kind 16) of its location; -1 when the
// location has none.
long32 rpt_get_atom_lab_location(const CDB_ATOM_NODE* atom) {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO* die_info = device != nullptr ? device->get_die_info() : nullptr;
    DEV_LOCATION loc;
    if (atom == nullptr || die_info == nullptr || !die_info->get_location(atom->get_location_index(), loc))
        return -1;
    return loc[LOCATION_LAB];
}
