#include "devicebase/dev_data_check.h"

#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

namespace {

// Package pins: 0 an I/O pin (bonded to pads), 4 a power pin, 6 a ground pin; string 1 the pin's usage
// ("VCCINT", "GND"), integer 3 a supply pin's voltage.
constexpr int PIN_IO = 0;
constexpr int PIN_POWER = 4;
constexpr int PIN_GROUND = 6;
constexpr int PIN_USAGE = 1;
constexpr int PIN_VOLTAGE = 3;
const char* const CORE_SUPPLY = "VCCINT";
// Pads: 0 bonded, 7 a user I/O pad (68 and 69: the other pads the bank panel counts), integer 2 the
// pad's I/O bank; pad information integer 4 the bank count.
constexpr int PAD_BONDED = 0;
constexpr int PAD_USER_IO[] = {7, 68, 69};
constexpr int PAD_BANK = 2;
constexpr int PAD_INFO_BANK_COUNT = 4;
// Elements: string 2 the name the report shows (string 0 the short name it falls back on), integer 2
// the instance count; location descriptors: string 2 the title of the pin tables' column.
constexpr int ELEMENT_USER_IO = 163;
constexpr int ELEMENT_LC_PLL = 697;
constexpr int NAME = 2;
constexpr int SHORT_NAME = 0;
constexpr int COUNT = 2;
constexpr int FAMILY_VELMOR_III = 51;
// DSP blocks, their multiplier sites and output rows; the DSP block type of the assembler database and
// the DIRT table of its constants (its constants under a node of type 27).
constexpr int ELEMENT_DSP_BLOCK = 262;
constexpr int ELEMENT_DSP_MULT = 281;
constexpr int ELEMENT_DSP_OUT = 282;
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BLOCK_TYPE_DSP = ASMDB_ARCH_GROUP_BLOCK_TYPE(41);
constexpr int ARCH_GROUP_DSP_POWER = 2200; // the DSP blocks' high-speed/low-power setting
// The base families whose DSP models read a multiplier's place in its block, and a mac_out's, by Z.
constexpr int DSP_BY_Z_FAMILIES[] = {14, 31, 32, 42, 44, 50, 51};
constexpr int DIRT_DSP_CONSTANTS = 57;
constexpr int FAMILY_CALVEX = 30;
// The VL5 DSP hard block's routing groups (LEIM 2748, row clock 77): the routing types a path into a DSP
// block passes before the element at the group's index, the types that element has, and the type of the
// element whose index the group selects (a row clock may pass one 601 element on the way).
constexpr int ARCH_GROUP_DSP_LEIM = 2748;
constexpr int ARCH_GROUP_DSP_ROWCLK = 77;
constexpr int DSP_INPUT_PASS_TYPES[] = {598, 602, 1282, 1482};
constexpr int RE_DSP_LEIM_STOPS[] = {445, 608};
constexpr int RE_DSP_ROWCLK_STOP = 600;
constexpr int RE_DSP_ROWCLK_PASS = 601;
constexpr int RE_LAB_LINE = 191;
constexpr int RE_BLOCK_CLOCK_BUFFER = 222;
constexpr int DIRT_CONSTANTS = 27;
// The clock network: the sites of the clock buffers, clock selects, clock bursts, the PLLs' LVDS and
// DPA outputs, output counters and external clock outputs, the clock-buffer clusters (1021) and the PLL
// containers (811); the routing elements the PLL module reads by their block-connection names (795 in the
// clusters, 816 the IM system clocks, 635 the DPA clock lines); the clock-buffer block types of the
// assembler database.
constexpr int CLOCK_SITES[] = {1016, 1017, 1018, 1019, 1020, 1022, 1023, 1024, 1026, 1685, 1786};
constexpr int CLOCK_BUFFER_BLOCKS[] = {1016, 1017, 1018, 1019, 1020, 1026}; // the kinds with a block type
constexpr int ELEMENT_CLKBUF_LR = 1019;
constexpr int ELEMENT_CLKBUF_CLUSTER = 1021;
constexpr int ELEMENT_PLL = 50;
constexpr int ELEMENT_PLL_CONTAINER = 811;
constexpr int PLL_PARTS[] = {ELEMENT_PLL, 1022, 1023, 1684, 1685, 1786};
// The fractional PLLs (1684, parts of the PLL block 50 in the assembler's chip model), their output
// counters (1685) and external clock outputs (1786); the block types the PLL module converts them from,
// the FFPLL block they share (368 on Pellix V, family 17) and the IM system-clock block (293).
constexpr int ELEMENT_FPLL = 1684;
constexpr int ELEMENT_PL_AUX = 1678;
constexpr int FAMILY_PELLIX_V = 17;
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BLOCK_TYPE_FPLL = ASMDB_ARCH_GROUP_BLOCK_TYPE(371);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BLOCK_TYPE_COUNTER = ASMDB_ARCH_GROUP_BLOCK_TYPE(375);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BLOCK_TYPE_SYSCLK = ASMDB_ARCH_GROUP_BLOCK_TYPE(293);
const struct {
    int element;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
    const char* group_relation; // the relation to the element's group within its FFPLL; null: none
    long32 groups;
} FPLL_PARTS[] = {
    {ELEMENT_FPLL, BLOCK_TYPE_FPLL, "pl_fpll_to_pl_fpll_group_index", 2},
    {1685, BLOCK_TYPE_COUNTER, "pl_ccnt_to_pl_ccnt_group_index", 18},
    {1786, ASMDB_ARCH_GROUP_BLOCK_TYPE(372), nullptr, 0},
    {1022, ASMDB_ARCH_GROUP_BLOCK_TYPE(374), nullptr, 0},
    {1023, ASMDB_ARCH_GROUP_BLOCK_TYPE(377), nullptr, 0},
};
constexpr int NAMED_ROUTING[] = {795, 816, 635};
constexpr int RE_CLKBUF_CLUSTER = 795;
// The block types of the blocks a transceiver quad of the shared families holds (its CMU, reference-clock
// divider, PCSs, PMAs, PLLs and clock dividers).
constexpr int QUAD_BLOCK_TYPES[] = {69, 73, 218, 219, 220, 221, 222, 223, 230, 234, 239, 240, 241};

bool flag(const DEV_DATA& data, int id) {
    return data.is_valid_bool_enum(id) && data.get_bool_data(id);
}

// Whether the numbers, in any order, are 0 to their count less one, each once.
bool numbered_from_zero(std::vector<long32> numbers) {
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] != static_cast<long32>(i))
            return false;
    return true;
}

class CHECK {
public:
    CHECK(const DEV_DATABASE& db, const DEV_DATA_CHECK_OPTIONS& options) : m_db(db), m_options(options) {}

    void device(const std::shared_ptr<const DEV_DEVICE_DATA>& data);
    void part(const DEV_PART_RECORD& part);
    std::vector<std::string> take() { return std::move(m_faults); }

private:
    void fault(const std::string& where, const std::string& what) { m_faults.push_back(where + ": " + what); }
    long32 instances(const DEV_DEVICE_DATA& data, int element) const;
    void elements(const DEV_DEVICE_DATA& data);
    void package(const DEV_DEVICE_DATA& data, const DEV_PACKAGE_RECORD& package);
    void assembler(const std::shared_ptr<const DEV_DEVICE_DATA>& data);
    void dsp_blocks(const DEV_DEVICE_DATA& data);
    void rlx_dsp_sites(const DEV_DEVICE_DATA& data);
    void grendal_dsp_sites(const DEV_DEVICE_DATA& data, long32 rows);
    void calvex_dsp_blocks(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db);
    void dsp_input_routing(const DEV_DEVICE_DATA& data);
    void transceiver_quads(const DEV_DEVICE_DATA& data);
    void transceiver_clock_lines(const DEV_DEVICE_DATA& data);
    void bank_fields(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db);
    void transceiver_fields(const DEV_DEVICE_DATA& data, int base_family, const ASMDB_DEVICE_DB& db,
                            const std::vector<const ASMDB_DIRT*>& lists);
    void transceiver_lc_plls(const DEV_DEVICE_DATA& data, bool bandgap);
    void rlxiv_lc_tank_relations(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db,
                                 const std::vector<const ASMDB_DIRT*>& lists, const ASMDB_DIRT* tanks);
    void transceiver_banks(const DEV_DEVICE_DATA& data);
    void clock_network(const DEV_DEVICE_DATA& data);
    void fractional_plls(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db);
    void arch_group_fields(const DEV_DEVICE_DATA& data);
    bool known_voltage(long32 voltage) const { return m_db.voltage_mv(static_cast<int>(voltage)) > 0; }
    std::string voltage_text(long32 voltage) const {
        const char* text = m_db.texts(DEV_TEXT_KIND::VOLTAGE).user_string(static_cast<int>(voltage));
        return text != nullptr ? text : std::to_string(voltage);
    }

    const ASMDB_DEVICE_DB* asmdb(int family, const std::string& device, std::string* error);

    const DEV_DATABASE& m_db;
    const DEV_DATA_CHECK_OPTIONS& m_options;
    std::vector<std::string> m_faults;
    // The assembler database of each device (family, name) and the reason it could not be read: several
    // checks of a device read it, and the folder does not change during a check. The databases are
    // shared with the checks before and after this one that read the same files (read_folder_shared).
    std::map<std::pair<int, std::string>, std::pair<std::shared_ptr<const ASMDB_DEVICE_DB>, std::string>>
        m_asmdbs;
};

const ASMDB_DEVICE_DB* CHECK::asmdb(int family, const std::string& device, std::string* error) {
    auto found = m_asmdbs.find({family, device});
    if (found == m_asmdbs.end()) {
        const std::string folder =
            m_options.asmdb_folder.empty() ? asmdb_default_folder() : m_options.asmdb_folder;
        std::string reason;
        std::shared_ptr<const ASMDB_DEVICE_DB> db =
            ASMDB_DEVICE_DB::read_folder_shared(folder, family, device, &reason);
        found = m_asmdbs.emplace(std::make_pair(family, device), std::make_pair(std::move(db), reason)).first;
    }
    if (error != nullptr)
        *error = found->second.second;
    return found->second.first.get();
}

long32 CHECK::instances(const DEV_DEVICE_DATA& data, int element) const {
    const DEV_ELEMENT_DESC* desc = data.find_element(element);
    if (desc == nullptr)
        return 0;
    if (desc->is_valid_int_enum(COUNT))
        return desc->get_int_data(COUNT);
    return static_cast<long32>(data.gids_of(element).size());
}

void CHECK::elements(const DEV_DEVICE_DATA& data) {
    const std::string& device = data.m_name;
    std::set<int> untitled;
    for (DEV_ELEMENT_ENUM element : data.element_order()) {
        const DEV_ELEMENT_DESC* desc = data.find_element(element);
        if (!desc->is_valid_string_enum(NAME) && !desc->is_valid_string_enum(SHORT_NAME))
            fault(device, "element " + std::to_string(element) + " has no name (string 2)");
        for (DEV_LOCATION_ENUM location : desc->get_location_enums()) {
            auto it = data.m_locations.find(location);
            if ((it == data.m_locations.end() || !it->second.is_valid_string_enum(NAME)) &&
                untitled.insert(location).second)
                fault(device, "location " + std::to_string(location) + ", which element " +
                                  std::to_string(element) +
                                  " is placed by, has no title (string 2) for the pin tables' column");
        }
    }
    if (data.find_element(ELEMENT_USER_IO) == nullptr)
        fault(device, "lacks element 163 (user I/O), which the summary and the pin tables read");
    const int clock = dev_global_clock_element_of(data.m_family);
    if (instances(data, clock) <= 0)
        fault(device, "lacks element " + std::to_string(clock) +
                          " (global clock) with its instance count (integer 2), which the summary reads");
}

void CHECK::package(const DEV_DEVICE_DATA& data, const DEV_PACKAGE_RECORD& package) {
    const DEV_FAMILY_RECORD* family = m_db.find_family(data.m_family);
    const DEV_VOLTAGE_ENUM core = family != nullptr ? family->default_voltage : DEV_VOLTAGE_INVALID;
    const long32 banks = data.m_pad_info.is_valid_int_enum(PAD_INFO_BANK_COUNT)
                             ? data.m_pad_info.get_int_data(PAD_INFO_BANK_COUNT)
                             : 0;
    for (const DEV_PIN_RECORD& pin : package.pins) {
        const std::string where =
            data.m_name + ": package " + std::to_string(package.package) + " pin " + pin.name;
        if (!pin.pads.empty()) {
            if (!flag(pin.data, PIN_IO))
                fault(where, "is bonded to a pad but not marked an I/O pin (boolean 0)");
            for (ulong32 id : pin.pads) {
                if (id >= data.m_pads.size()) {
                    fault(where, "names pad " + std::to_string(id) + ", which the device lacks");
                    continue;
                }
                const DEV_DATA& pad = data.m_pads[id].data;
                const std::string pad_text = "pad " + std::to_string(id);
                if (!flag(pad, PAD_BONDED))
                    fault(where, pad_text + " is not marked bonded (boolean 0)");
                if (std::none_of(std::begin(PAD_USER_IO), std::end(PAD_USER_IO),
                                 [&](int id) { return flag(pad, id); }))
                    fault(where, pad_text + " is not marked a user I/O pad (boolean 7)");
                if (!pad.is_valid_int_enum(PAD_BANK) || pad.get_int_data(PAD_BANK) < 0 ||
                    pad.get_int_data(PAD_BANK) >= banks)
                    fault(where, pad_text + " has no I/O bank (integer 2) below the device's bank count " +
                                     std::to_string(banks) + " (pad information integer 4)");
            }
            continue;
        }
        if (flag(pin.data, PIN_IO))
            fault(where, "is marked an I/O pin (boolean 0) but bonded to no pad");
        const bool power = flag(pin.data, PIN_POWER), ground = flag(pin.data, PIN_GROUND);
        if (!power && !ground)
            fault(where, "is a supply pin marked neither power (boolean 4) nor ground (boolean 6)");
        if (!pin.data.is_valid_string_enum(PIN_USAGE))
            fault(where, "is a supply pin without its usage name (string 1)");
        if (power &&
            (!pin.data.is_valid_int_enum(PIN_VOLTAGE) || !known_voltage(pin.data.get_int_data(PIN_VOLTAGE))))
            fault(where, "is a power pin without its voltage (integer 3, a voltage of the catalogue)");
        else if (power && core != DEV_VOLTAGE_INVALID && pin.data.is_valid_string_enum(PIN_USAGE) &&
                 pin.data.get_string_data(PIN_USAGE) == CORE_SUPPLY &&
                 pin.data.get_int_data(PIN_VOLTAGE) != core)
            fault(where,
                  "gives VCCINT " + voltage_text(pin.data.get_int_data(PIN_VOLTAGE)) +
                      " (integer 3), but the pin-out file's legend shows the family's default voltage " +
                      voltage_text(core));
    }
}

// The I/O pins of a package: pins bonded to a pad.
// The constant of a DIRT table of the device (node type, then its constants node, type 27); -1 when absent.
long long dirt_constant(const ASMDB_DIRT* root, int node_type, int constant) {
    std::vector<const ASMDB_DIRT*> tables;
    if (root != nullptr)
        root->get_children(tables);
    for (const ASMDB_DIRT* table : tables) {
        if (table == nullptr || static_cast<int>(table->get_dirt_type()) != node_type)
            continue;
        std::vector<const ASMDB_DIRT*> groups;
        table->get_children(groups);
        for (const ASMDB_DIRT* group : groups) {
            std::vector<const ASMDB_DIRT*> constants;
            if (group == nullptr || static_cast<int>(group->get_dirt_type()) != DIRT_CONSTANTS)
                continue;
            group->get_children(constants);
            for (const ASMDB_DIRT* value : constants)
                if (value != nullptr && value->is_integer_node() &&
                    static_cast<int>(value->get_dirt_type()) == constant)
                    return value->get_element(0);
        }
    }
    return -1;
}

// A Calvex DSP block (family 30) as the placer and the Calvex models take it: one output site (282) at
// the block's own place, its multiplier sites on the four rows above, the output sites given block type
// 41 (the block index of a mac_out), the mode heights 188 to 192 of the placer's four rows, and the
// constants the five mode models index (data rows of 187, control lines 195 to 197, lists 194, 198, 199,
// 203 to 206, 18 lines a data row).
void CHECK::calvex_dsp_blocks(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db) {
    const std::vector<ulong32> blocks = data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_BLOCK));
    if (data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_OUT)).size() != blocks.size())
        fault(data.m_name,
              "a Calvex DSP block has one output site (element 282), but the die has " +
                  std::to_string(data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_OUT)).size()) +
                  " for " + std::to_string(blocks.size()) + " blocks");
    for (int element : {ELEMENT_DSP_MULT, ELEMENT_DSP_OUT})
        for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element))) {
            const DEV_GID_RECORD* site = data.find_gid(gid);
            const DEV_GID_RECORD* block = site != nullptr ? data.find_gid(site->container) : nullptr;
            if (block == nullptr)
                continue;
            const long32 rise = site->location[DEV_LOCATION_Y] - block->location[DEV_LOCATION_Y];
            const bool placed = site->location[DEV_LOCATION_X] == block->location[DEV_LOCATION_X] &&
                                (element == ELEMENT_DSP_OUT ? rise == 0 : rise >= 1 && rise <= 4);
            if (!placed) {
                fault(data.m_name, "gid " + std::to_string(gid) + " (element " + std::to_string(element) +
                                       ") lies off its Calvex DSP block's column or rows (output site at the "
                                       "block's place, multipliers 1 to 4 rows above)");
                return;
            }
        }
    if (std::none_of(db.get_element_blocks().begin(), db.get_element_blocks().end(),
                     [](const ASMDB_ELEMENT_BLOCK& b) {
                         return b.element == ELEMENT_DSP_OUT && b.block_type == BLOCK_TYPE_DSP;
                     }))
        fault(data.m_name,
              "has Calvex DSP blocks, but the assembler database gives their output sites (element "
              "282) no block type 41");
    struct WANTED {
        int constant;
        long long least;
        long long most;
    };
    const WANTED wanted[] = {{187, 4, 1 << 20}, {188, 4, 4},       {189, 4, 4},       {190, 4, 4},
                             {191, 4, 4},       {192, 4, 4},       {194, 2, 1 << 20}, {195, 4, 4},
                             {196, 4, 4},       {197, 4, 4},       {198, 2, 1 << 20}, {199, 1, 1 << 20},
                             {203, 2, 1 << 20}, {204, 2, 1 << 20}, {205, 2, 1 << 20}, {206, 1, 1 << 20},
                             {207, 18, 1 << 20}};
    for (const WANTED& w : wanted) {
        const long long value = dirt_constant(db.get_dirt(), DIRT_DSP_CONSTANTS, w.constant);
        if (value < w.least || value > w.most)
            fault(data.m_name,
                  "its Calvex DSP constant " + std::to_string(w.constant) + " is " + std::to_string(value) +
                      (w.least == w.most ? "; the block takes " + std::to_string(w.least)
                                         : "; the block needs at least " + std::to_string(w.least)) +
                      " (DIRT table 57)");
    }
}

// DSP blocks (262) with their multiplier sites (281) and output rows (282): the three together, as many
// sites on the die as their descriptors count, each site inside a block; a device the assembler database
// gives a space has the DSP constants (DIRT table 57: 187 the rows of a block, 207 the lines of a row) and
// arch groups of block type 41.
void CHECK::dsp_blocks(const DEV_DEVICE_DATA& data) {
    const int kinds[] = {ELEMENT_DSP_BLOCK, ELEMENT_DSP_MULT, ELEMENT_DSP_OUT};
    // A structured-ASIC part may describe element 282 by its DSP cost table alone (no instance count, no
    // sites): that is no DSP site.
    const DEV_ELEMENT_DESC* out = data.find_element(ELEMENT_DSP_OUT);
    const bool out_sites =
        out != nullptr &&
        (out->is_valid_int_enum(2) || !data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_OUT)).empty());
    if (data.find_element(ELEMENT_DSP_MULT) == nullptr && !out_sites)
        return;
    for (int element : kinds)
        if (data.find_element(element) == nullptr) {
            fault(data.m_name, "lists DSP sites but lacks element " + std::to_string(element) +
                                   " (DSP blocks 262, multiplier sites 281, output rows 282)");
            return;
        }
    for (int element : kinds) {
        const long32 placed =
            static_cast<long32>(data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element)).size());
        if (placed != instances(data, element))
            fault(data.m_name, "element " + std::to_string(element) + " counts " +
                                   std::to_string(instances(data, element)) +
                                   " instances (integer 2), but the die has " + std::to_string(placed));
    }
    for (int element : {ELEMENT_DSP_MULT, ELEMENT_DSP_OUT})
        for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element))) {
            const DEV_GID_RECORD* site = data.find_gid(gid);
            const DEV_GID_RECORD* block = site != nullptr ? data.find_gid(site->container) : nullptr;
            if (block == nullptr || block->element != ELEMENT_DSP_BLOCK) {
                fault(data.m_name, "gid " + std::to_string(gid) + " (element " + std::to_string(element) +
                                       ") lies in no DSP block (element 262)");
                break;
            }
        }
    if (static_cast<int>(data.m_family) == 31 || static_cast<int>(data.m_family) == 32)
        rlx_dsp_sites(data);
    // The DSP models of these base families place a multiplier within its block, and find the block of
    // a mac_out, by Z: the blocks and their sites must carry one.
    const DEV_FAMILY_RECORD* family = m_db.find_family(data.m_family);
    const int base = static_cast<int>(
        family != nullptr && family->base_family != DEV_FAMILY_INVALID ? family->base_family : data.m_family);
    if (std::find(std::begin(DSP_BY_Z_FAMILIES), std::end(DSP_BY_Z_FAMILIES), base) !=
        std::end(DSP_BY_Z_FAMILIES))
        for (int element : kinds)
            for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element)))
                if (!data.find_gid(gid)->location.location_exists(DEV_LOCATION_Z)) {
                    fault(data.m_name, "gid " + std::to_string(gid) + " (element " + std::to_string(element) +
                                           ") has no Z (location 15), by which its family's DSP blocks "
                                           "place their atoms");
                    return;
                }
    std::string error;
    const ASMDB_DEVICE_DB* db = asmdb(static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    for (int constant : {187, 207})
        if (dirt_constant(db->get_dirt(), DIRT_DSP_CONSTANTS, constant) <= 0)
            fault(data.m_name, "has DSP blocks, but the assembler database gives no DSP constant " +
                                   std::to_string(constant) + " (DIRT table 57, a number above 0)");
    if (base == 42 || base == 50 || base == 51)
        grendal_dsp_sites(data, dirt_constant(db->get_dirt(), DIRT_DSP_CONSTANTS, 187));
    const auto& groups = db->get_arch_groups();
    if (std::none_of(groups.begin(), groups.end(),
                     [](const ASMDB_ARCH_GROUP_RECORD& g) { return g.block_type == BLOCK_TYPE_DSP; }))
        fault(data.m_name, "has DSP blocks, but the assembler database gives no arch group of block type 41");
    if (static_cast<int>(data.m_family) == FAMILY_CALVEX)
        calvex_dsp_blocks(data, *db);
    // The high-speed/low-power group reads the power tile of every DSP block: the tile of its column.
    if (std::none_of(groups.begin(), groups.end(), [](const ASMDB_ARCH_GROUP_RECORD& g) {
            return g.block_type == BLOCK_TYPE_DSP && static_cast<int>(g.type) == ARCH_GROUP_DSP_POWER;
        }))
        return;
    const std::vector<ulong32> blocks = data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_BLOCK));
    const std::size_t tiles = data.m_power_tiles.size();
    if (tiles < blocks.size()) {
        fault(data.m_name,
              "its DSP blocks take power settings (arch group 2200), but die.power_tiles lists " +
                  std::to_string(tiles) + " tiles for " + std::to_string(blocks.size()) + " DSP blocks");
        return;
    }
    for (ulong32 gid : blocks) {
        const long32 x = data.find_gid(gid)->location[DEV_LOCATION_X];
        if (x < 0 || static_cast<std::size_t>(x) >= tiles) {
            fault(data.m_name, "gid " + std::to_string(gid) + " (DSP block, X " + std::to_string(x) +
                                   "): die.power_tiles has no tile for its column (" + std::to_string(tiles) +
                                   " tiles)");
            return;
        }
    }
}

// The Grendal families' DSP model finds the block of an output row at the row's X and Y or, when there is
// none, Y - 2 (Z 0), numbers the row by its Z (2 to 5) and places a multiplier by its Z (0 or 1) on one of
// the block's rows above its Y: each site must lie so in its own block.
void CHECK::grendal_dsp_sites(const DEV_DEVICE_DATA& data, long32 rows) {
    auto coord = [](const DEV_GID_RECORD* r, int which) {
        return r->location.location_exists(which) ? static_cast<long32>(r->location[which]) : -1;
    };
    auto words = [&](ulong32 gid, const DEV_GID_RECORD* r, const char* kind) {
        return "gid " + std::to_string(gid) + " (" + kind + ", X " +
               std::to_string(coord(r, DEV_LOCATION_X)) + ", Y " + std::to_string(coord(r, DEV_LOCATION_Y)) +
               ", Z " + std::to_string(coord(r, DEV_LOCATION_Z)) + ")";
    };
    auto block_at = [&](long32 x, long32 y) {
        for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_BLOCK))) {
            const DEV_GID_RECORD* b = data.find_gid(gid);
            if (coord(b, DEV_LOCATION_X) == x && coord(b, DEV_LOCATION_Y) == y &&
                coord(b, DEV_LOCATION_Z) == 0)
                return gid;
        }
        return DEV_ILLEGAL_GLOBAL_ID;
    };
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_OUT))) {
        const DEV_GID_RECORD* site = data.find_gid(gid);
        const long32 x = coord(site, DEV_LOCATION_X), y = coord(site, DEV_LOCATION_Y),
                     z = coord(site, DEV_LOCATION_Z);
        ulong32 found = block_at(x, y);
        if (found == DEV_ILLEGAL_GLOBAL_ID)
            found = block_at(x, y - 2);
        if (z < 2 || z > 5 || found != site->container) {
            fault(data.m_name,
                  words(gid, site, "DSP output row") +
                      " is no output row of a Grendal DSP block: it needs Z 2 to 5 at its block's X "
                      "and Y or Y + 2, with no other block at its own Y, the block at Z 0");
            return;
        }
    }
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_MULT))) {
        const DEV_GID_RECORD* site = data.find_gid(gid);
        const DEV_GID_RECORD* block = data.find_gid(site->container);
        const long32 z = coord(site, DEV_LOCATION_Z);
        const long32 rise = coord(site, DEV_LOCATION_Y) - coord(block, DEV_LOCATION_Y);
        if (z < 0 || z > 1 || coord(site, DEV_LOCATION_X) != coord(block, DEV_LOCATION_X) || rise < 0 ||
            rise >= rows) {
            fault(data.m_name,
                  words(gid, site, "DSP multiplier site") +
                      " is no multiplier site of a Grendal DSP block: it needs Z 0 or 1 on one of "
                      "the " +
                      std::to_string(rows) + " rows of its block at the block's X");
            return;
        }
    }
}

// The RLX DSP model finds a mac_out's block at the output row's own X and Y (Z 0) and takes its
// multipliers at Z 0 only: every block has Z 0 and one output row at its place, every multiplier site
// Z 0.
void CHECK::rlx_dsp_sites(const DEV_DEVICE_DATA& data) {
    auto z_of = [](const DEV_GID_RECORD* record) {
        return record->location.location_exists(DEV_LOCATION_Z) ? record->location[DEV_LOCATION_Z] : -1;
    };
    for (int element : {ELEMENT_DSP_BLOCK, ELEMENT_DSP_MULT})
        for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element)))
            if (z_of(data.find_gid(gid)) != 0) {
                fault(data.m_name, "gid " + std::to_string(gid) + " (element " + std::to_string(element) +
                                       ") has no Z 0 (location 15), which the RLX DSP model reads");
                return;
            }
    std::map<ulong32, int> rows; // output rows by block
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_OUT))) {
        const DEV_GID_RECORD* row = data.find_gid(gid);
        const DEV_GID_RECORD* block = data.find_gid(row->container);
        if (block == nullptr || block->element != ELEMENT_DSP_BLOCK)
            continue;
        ++rows[block->gid];
        if (row->location[DEV_LOCATION_X] != block->location[DEV_LOCATION_X] ||
            row->location[DEV_LOCATION_Y] != block->location[DEV_LOCATION_Y]) {
            fault(data.m_name, "gid " + std::to_string(gid) +
                                   " (element 282) is not at its DSP block's X and Y, "
                                   "where the RLX DSP model looks for the block of a mac_out");
            return;
        }
    }
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_BLOCK)))
        if (rows[gid] != 1) {
            fault(data.m_name, "DSP block gid " + std::to_string(gid) + " has " + std::to_string(rows[gid]) +
                                   " output rows (element 282); an RLX DSP block has one");
            return;
        }
}

// A device with clock-network sites: as many sites on the die as their descriptors count; every left/right
// clock buffer and every cluster routing element inside a clock-buffer cluster (the fractional PLL's
// feedback finds its cluster there); every PLL and PLL output inside a PLL container named with "pll_l"
// or "pll_r" (the LVDS clock side rule reads it); every routing element the PLL module reads by name with
// its block-connection name; and, where the assembler database gives the device a space, a block type
// for each kind of clock-buffer block.
void CHECK::clock_network(const DEV_DEVICE_DATA& data) {
    const std::string& device = data.m_name;
    std::vector<int> kinds;
    for (int element : CLOCK_SITES)
        if (data.find_element(element) != nullptr)
            kinds.push_back(element);
    if (kinds.empty())
        return;
    for (int element : kinds) {
        const long32 placed = static_cast<long32>(data.gids_of(element).size());
        if (placed != instances(data, element))
            fault(device, "element " + std::to_string(element) + " counts " +
                              std::to_string(instances(data, element)) +
                              " instances (integer 2), but the die has " + std::to_string(placed));
    }
    auto container_of = [&](ulong32 gid) -> const DEV_GID_RECORD* {
        const DEV_GID_RECORD* site = data.find_gid(gid);
        return site != nullptr ? data.find_gid(site->container) : nullptr;
    };
    for (int element : {ELEMENT_CLKBUF_LR, RE_CLKBUF_CLUSTER})
        for (ulong32 gid : data.gids_of(element)) {
            const DEV_GID_RECORD* cluster = container_of(gid);
            if (cluster == nullptr || cluster->element != ELEMENT_CLKBUF_CLUSTER)
                fault(device, "gid " + std::to_string(gid) + " (element " + std::to_string(element) +
                                  ") lies in no clock-buffer cluster (element 1021)");
        }
    for (int element : PLL_PARTS)
        for (ulong32 gid : data.gids_of(element)) {
            const DEV_GID_RECORD* pll = container_of(gid);
            if (pll == nullptr || pll->element != ELEMENT_PLL_CONTAINER ||
                (pll->name.find("pll_l") == std::string::npos &&
                 pll->name.find("pll_r") == std::string::npos))
                fault(device,
                      "gid " + std::to_string(gid) + " (element " + std::to_string(element) +
                          ") lies in no PLL container (element 811) named with \"pll_l\" or \"pll_r\"");
        }
    for (int element : NAMED_ROUTING)
        for (ulong32 gid : data.gids_of(element)) {
            const DEV_GID_RECORD* re = data.find_gid(gid);
            const ulong32 index = static_cast<ulong32>(re->location.get_location(DEV_LOCATION_INDEX));
            if (std::none_of(data.m_blc.begin(), data.m_blc.end(), [&](const DEV_BLC_RECORD& b) {
                    return static_cast<int>(b.element) == element && b.index == index;
                }))
                fault(device, "gid " + std::to_string(gid) + " (routing element " + std::to_string(element) +
                                  ") has no block-connection name (die blc)");
        }
    std::string error;
    const ASMDB_DEVICE_DB* db = asmdb(static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    for (int element : CLOCK_BUFFER_BLOCKS)
        if (data.find_element(element) != nullptr &&
            std::none_of(db->get_element_blocks().begin(), db->get_element_blocks().end(),
                         [element](const ASMDB_ELEMENT_BLOCK& b) { return b.element == element; }))
            fault(device, "has clock-network sites of element " + std::to_string(element) +
                              ", but the assembler database gives that element no block type");
    fractional_plls(data, *db);
}

// A device whose die has fractional PLLs (element 1684): one for each PLL (element 50), whose block the
// assembler's chip model shares with it; and, where the assembler database covers it, a block type for
// the fractional PLLs, output counters, external clock outputs and LVDS and DPA outputs, each one's IM
// system-clock block, each FPLL's and counter's group within its FFPLL (0 to 1, 0 to 17) and its FFPLL
// block; on Pellix V, whose PL_AUX groups take one PL_AUX block, exactly one of those.
void CHECK::fractional_plls(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db) {
    if (data.find_element(ELEMENT_FPLL) == nullptr)
        return;
    const std::string& device = data.m_name;
    const std::size_t fplls = data.gids_of(ELEMENT_FPLL).size();
    // The relations below are read by the fractional PLLs' indexes, which follow the PLLs'.
    if (fplls != data.gids_of(ELEMENT_PLL).size()) {
        fault(device, "has " + std::to_string(fplls) + " fractional PLLs (element 1684), but " +
                          std::to_string(data.gids_of(ELEMENT_PLL).size()) + " PLLs (element 50)");
        return;
    }
    const ASMDB_ARCH_GROUP_BLOCK_TYPE ffpll =
        ASMDB_ARCH_GROUP_BLOCK_TYPE(static_cast<int>(data.m_family) == FAMILY_PELLIX_V ? 368 : 369);
    const std::vector<ASMDB_BLOCK_CONVERSION>& conversions = db.get_block_conversions();
    auto conversion_of = [&](ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE to) -> const ASMDB_BLOCK_CONVERSION* {
        for (const ASMDB_BLOCK_CONVERSION& c : conversions)
            if (c.from == from && c.to == to)
                return &c;
        return nullptr;
    };
    const ASMDB_DIE* die = db.get_die();
    for (const auto& part : FPLL_PARTS) {
        const std::size_t count = data.gids_of(part.element).size();
        if (count == 0)
            continue;
        const std::string what = "element " + std::to_string(part.element);
        if (std::none_of(db.get_element_blocks().begin(), db.get_element_blocks().end(),
                         [&](const ASMDB_ELEMENT_BLOCK& b) {
                             return b.element == part.element && b.block_type == part.block_type;
                         })) {
            fault(device, "has sites of " + what + ", but the assembler database gives it no block type " +
                              std::to_string(static_cast<int>(part.block_type)));
            continue;
        }
        std::vector<ASMDB_ARCH_GROUP_BLOCK_TYPE> targets = {BLOCK_TYPE_SYSCLK};
        if (part.group_relation != nullptr)
            targets.push_back(ffpll);
        for (ASMDB_ARCH_GROUP_BLOCK_TYPE to : targets) {
            const ASMDB_BLOCK_CONVERSION* c = conversion_of(part.block_type, to);
            for (std::size_t i = 0; i < count; ++i)
                if (c == nullptr || die == nullptr ||
                    die->convert_index(static_cast<long32>(i), &c->relation) < 0) {
                    fault(device, what + " index " + std::to_string(i) + " (block type " +
                                      std::to_string(static_cast<int>(part.block_type)) +
                                      ") has no block of type " + std::to_string(static_cast<int>(to)) +
                                      " (a relation with from_block and to_block)");
                    break;
                }
        }
        if (part.group_relation == nullptr)
            continue;
        const std::string relation = part.group_relation;
        for (std::size_t i = 0; i < count; ++i) {
            const long32 group = die == nullptr ? -1 : die->convert_index(static_cast<long32>(i), &relation);
            if (group < 0 || group >= part.groups) {
                fault(device, what + " index " + std::to_string(i) + " has no group from 0 to " +
                                  std::to_string(part.groups - 1) + " in relation \"" + relation + "\"");
                break;
            }
        }
    }
    // The PL_AUX groups (4444 to 4457) of Pellix V take the die's one PL_AUX block (element 1678).
    const auto& groups = db.get_arch_groups();
    const bool pl_aux_groups =
        std::any_of(groups.begin(), groups.end(), [](const ASMDB_ARCH_GROUP_RECORD& g) {
            return static_cast<int>(g.type) >= 4444 && static_cast<int>(g.type) <= 4457;
        });
    const std::size_t pl_aux = data.gids_of(ELEMENT_PL_AUX).size();
    if (pl_aux_groups && static_cast<int>(data.m_family) == FAMILY_PELLIX_V &&
        (data.find_element(ELEMENT_PL_AUX) == nullptr || pl_aux != 1))
        fault(device,
              "has " + std::to_string(pl_aux) +
                  " PL_AUX blocks (element 1678), but the PL_AUX groups of Pellix V take exactly one");
}

long32 io_pins_of(const DEV_PACKAGE_RECORD& package) {
    return static_cast<long32>(std::count_if(package.pins.begin(), package.pins.end(),
                                             [](const DEV_PIN_RECORD& pin) { return !pin.pads.empty(); }));
}

// A device whose assembler database gives the VL5 DSP routing groups (2748, 77 of block type 41): its DSP
// blocks (262) on the die, as many as counted, and every routing path into a DSP block as the groups walk
// it: from the block's input upstream over the pass types to a LEIM (445, 608) or row-clock (600)
// element whose index a group of that kind has, driven (for a row clock through at most one 601 element)
// by a LAB line (191) or a block clock buffer (222) whose index is a setting of the group.
void CHECK::dsp_input_routing(const DEV_DEVICE_DATA& data) {
    std::string error;
    const ASMDB_DEVICE_DB* db = asmdb(static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    // The settings of each group by its kind and index.
    std::map<std::pair<int, long32>, ulong32> groups;
    for (const ASMDB_ARCH_GROUP_RECORD& g : db->get_arch_groups())
        if (g.block_type == BLOCK_TYPE_DSP && (static_cast<int>(g.type) == ARCH_GROUP_DSP_LEIM ||
                                               static_cast<int>(g.type) == ARCH_GROUP_DSP_ROWCLK))
            groups[{static_cast<int>(g.type), g.index}] = g.bits_per_index;
    if (groups.empty())
        return;
    const long32 blocks =
        static_cast<long32>(data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_DSP_BLOCK)).size());
    if (blocks == 0 || blocks != instances(data, ELEMENT_DSP_BLOCK)) {
        fault(data.m_name, "its assembler database gives DSP routing groups (2748, 77), but the die has " +
                               std::to_string(blocks) + " of the " +
                               std::to_string(instances(data, ELEMENT_DSP_BLOCK)) +
                               " DSP blocks (element 262) it counts");
        return;
    }
    const auto in = [](const auto& list, int type) {
        return std::find(std::begin(list), std::end(list), type) != std::end(list);
    };
    const auto index_of = [&](ulong32 gid, long32* index) {
        const DEV_GID_RECORD* record = data.find_gid(gid);
        if (record == nullptr || !record->location.location_exists(DEV_LOCATION_INDEX))
            return false;
        *index = record->location[DEV_LOCATION_INDEX];
        return true;
    };
    for (const DEV_ROUTING_PATH_RECORD& path : data.m_routing_paths) {
        const DEV_GID_RECORD* sink = data.find_gid(path.sink);
        if (sink == nullptr || sink->element != ELEMENT_DSP_BLOCK)
            continue;
        const std::string where = "the routing path from gid " + std::to_string(path.source) + " to input " +
                                  std::to_string(path.input_port) + " of DSP block gid " +
                                  std::to_string(path.sink);
        std::size_t at = path.through.size();
        while (at > 0 && in(DSP_INPUT_PASS_TYPES, data.routing_type_of(path.through[at - 1])))
            --at;
        const int stop = at > 0 ? data.routing_type_of(path.through[at - 1]) : -1;
        const bool leim = in(RE_DSP_LEIM_STOPS, stop);
        if (!leim && stop != RE_DSP_ROWCLK_STOP) {
            fault(data.m_name, where + " reaches no LEIM (routing type 445, 608) or row-clock (600) element");
            continue;
        }
        const int kind = leim ? ARCH_GROUP_DSP_LEIM : ARCH_GROUP_DSP_ROWCLK;
        long32 g = -1;
        const ulong32 stop_gid = path.through[at - 1];
        if (!index_of(stop_gid, &g) || groups.count({kind, g}) == 0) {
            fault(data.m_name, where + ": its element gid " + std::to_string(stop_gid) +
                                   " has no index (location 1) of an arch group " + std::to_string(kind));
            continue;
        }
        std::size_t driver = at - 1;
        if (!leim && driver > 0 && data.routing_type_of(path.through[driver - 1]) == RE_DSP_ROWCLK_PASS)
            --driver;
        const int wanted = leim ? RE_LAB_LINE : RE_BLOCK_CLOCK_BUFFER;
        long32 setting = -1;
        if (driver == 0 || data.routing_type_of(path.through[driver - 1]) != wanted ||
            !index_of(path.through[driver - 1], &setting) || setting < 0 ||
            static_cast<ulong32>(setting) >= groups[{kind, g}])
            fault(data.m_name, where + " is driven by no element of routing type " + std::to_string(wanted) +
                                   " whose index is a setting of arch group " + std::to_string(kind) +
                                   " index " + std::to_string(g));
    }
}

// Transceiver quads (397). The shared families' model reads the inter-quad clock segments (700) and the
// quads' control blocks (767), and every transceiver block (the reference-clock dividers, 783, included)
// lies inside a quad with its channel number (integer 14). The oldest family's model (base family 6)
// sizes its lists by its block kinds (191 the transmitter channels, which also count the receivers, 587
// the CMUs, 588 their PLLs, 586 their clock dividers, 589 the calibration blocks), every channel, CMU, CMU
// PLL and clock divider lies in a quad, and the assembler's host gives each of its atoms its block indexes
// from the database's block types of those kinds (and of the receivers, 190). For a device the assembler
// database gives a space, the gid list of every quad (DIRT 23, block type 66).
void CHECK::transceiver_quads(const DEV_DEVICE_DATA& data) {
    const int ELEMENT_QUAD = 397;
    if (data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_QUAD)).empty())
        return;
    const DEV_FAMILY_RECORD* family = m_db.find_family(data.m_family);
    const int base_family = family != nullptr ? static_cast<int>(family->base_family) : -1;
    const bool oldest = base_family == 6;
    // The oldest family's block kinds and their block types.
    static const std::pair<int, int> OLDEST_BLOCKS[] = {{191, 68}, {190, 67}, {587, 69},
                                                        {588, 70}, {586, 71}, {589, 72}};
    if (oldest) {
        for (const auto& kind : OLDEST_BLOCKS)
            if (data.find_element(static_cast<DEV_ELEMENT_ENUM>(kind.first)) == nullptr)
                fault(data.m_name, "has transceiver quads of base family 6 but no descriptor of element " +
                                       std::to_string(kind.first) +
                                       " (channels 191 and 190, CMUs 587, CMU PLLs 588, clock dividers 586, "
                                       "calibration blocks 589)");
    } else {
        for (int element : {700, 767})
            if (data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element)).empty())
                fault(data.m_name, "has transceiver quads (element 397) but no instance of element " +
                                       std::to_string(element) +
                                       " (inter-quad clock segments 700, control blocks 767)");
    }
    if (!oldest) {
        transceiver_clock_lines(data);
        transceiver_lc_plls(data, base_family == 50);
    }
    // The RLX IV model reads a quad's physical implementation (integer 0) wherever a group asks which
    // instances serve the quad, and its kind (integer 20) tells an up quad (16) from a down quad (17).
    if (base_family == 32)
        for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_QUAD))) {
            const DEV_DATA& quad = data.find_gid(gid)->data;
            const long32 kind = quad.get_int_data(20);
            if (!quad.is_valid_int_enum(0))
                fault(data.m_name, "quad gid " + std::to_string(gid) +
                                       " has no physical implementation (integer 0), which the RLX IV model "
                                       "reads of its quads");
            else if (quad.is_valid_int_enum(20) && kind != 16 && kind != 17)
                fault(data.m_name, "quad gid " + std::to_string(gid) + " has the kind " +
                                       std::to_string(kind) +
                                       " (integer 20), neither an up quad (16) nor a down quad (17)");
        }
    const std::vector<int> members = oldest ? std::vector<int>{191, 190, 587, 588, 586}
                                            : std::vector<int>{194, 691, 692, 693, 694, 781, 783};
    for (int element : members)
        for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element))) {
            const DEV_GID_RECORD* site = data.find_gid(gid);
            const DEV_GID_RECORD* quad = site != nullptr ? data.find_gid(site->container) : nullptr;
            // The sites of an LC PLL (its PLL site, LC clock divider and LC) lie in the LC PLL instead.
            if (!oldest && quad != nullptr && quad->element == ELEMENT_LC_PLL)
                continue;
            if (quad == nullptr || quad->element != ELEMENT_QUAD ||
                (!oldest && !site->data.is_valid_int_enum(14))) {
                fault(data.m_name, "gid " + std::to_string(gid) + " (element " + std::to_string(element) +
                                       ") lies in no transceiver quad (element 397)" +
                                       (oldest ? "" : " or has no channel number (integer 14)"));
                break;
            }
        }
    std::string error;
    const ASMDB_DEVICE_DB* db = asmdb(static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    if (oldest)
        for (const auto& kind : OLDEST_BLOCKS) {
            const std::vector<ASMDB_ELEMENT_BLOCK>& blocks = db->get_element_blocks();
            if (std::none_of(blocks.begin(), blocks.end(), [&](const ASMDB_ELEMENT_BLOCK& block) {
                    return block.element == kind.first && static_cast<int>(block.block_type) == kind.second;
                }))
                fault(data.m_name, "has transceiver quads of base family 6, but the assembler database gives "
                                   "element " +
                                       std::to_string(kind.first) + " no block type " +
                                       std::to_string(kind.second) + " (element_blocks)");
        }
    const ASMDB_DIRT* lists =
        db->get_dirt() != nullptr ? db->get_dirt()->get_child(ASMDB_DIRT_TYPE(23)) : nullptr;
    std::vector<const ASMDB_DIRT*> children;
    if (lists != nullptr)
        lists->get_children(children);
    const ASMDB_DIRT* quads = nullptr;
    for (const ASMDB_DIRT* child : children)
        if (child->get_index() == 66)
            quads = child;
    if (quads == nullptr ||
        quads->get_num_elements() != data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_QUAD)).size())
        fault(data.m_name, "has transceiver quads, but the assembler database's gid list of block type 66 "
                           "(DIRT 23) does not name each of them");
    if (!oldest)
        transceiver_fields(data, base_family, *db, children);
    // The clock chains and the bandgap group index the LC PLLs in the LC tanks' gid list.
    const std::vector<ulong32> lc_plls = data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_LC_PLL));
    if (!oldest && !lc_plls.empty()) {
        const ASMDB_DIRT* tanks = nullptr;
        for (const ASMDB_DIRT* child : children)
            if (child->get_index() == 231)
                tanks = child;
        std::set<ulong32> listed;
        for (ulong32 i = 0; tanks != nullptr && i < tanks->get_num_elements(); ++i)
            listed.insert(static_cast<ulong32>(tanks->get_integer(i)));
        if (std::any_of(lc_plls.begin(), lc_plls.end(), [&](ulong32 gid) { return listed.count(gid) == 0; }))
            fault(data.m_name, "has LC PLLs (element 697), but the assembler database's gid list of block "
                               "type 231 (DIRT 23, the LC tanks) does not name each of them");
        if (base_family == 32)
            rlxiv_lc_tank_relations(data, *db, children, tanks);
    }
}

// The shared families' transceiver arch groups of an assembler database: a group writes one field of
// bits_per_index bits per block of its block type, the blocks its gid list (DIRT 23) names, so a field
// (every quad, every hard IP adds its own block) that reaches past another field's base overwrites that
// group's bits once a block beyond the first is used. Base family 50 writes the quads' blocks into each
// quad's subspace, a block index per channel, so only its other blocks (the hard IPs, the quads' own
// groups, the calibration block, the LC PLLs) have fields in the image;
// the calibration buffers (1169) measure every receive channel against the die's one calibration block;
// in base family 42 the central clock dividers (781 of implementation 465 on a quad's CMU channel 0) are
// the positions of the quads' clock chain, numbered by their quads (integer 15) from 0 without gaps.
void CHECK::transceiver_fields(const DEV_DEVICE_DATA& data, int base_family, const ASMDB_DEVICE_DB& db,
                               const std::vector<const ASMDB_DIRT*>& lists) {
    std::map<long32, ulong32> blocks;
    for (const ASMDB_DIRT* list : lists)
        blocks[list->get_index()] = list->get_num_elements();
    struct FIELD {
        ulong32 first, end;
        const ASMDB_ARCH_GROUP_RECORD* group;
    };
    const auto in_image = [&](const ASMDB_ARCH_GROUP_RECORD& g) {
        return base_family != 50 || std::find(std::begin(QUAD_BLOCK_TYPES), std::end(QUAD_BLOCK_TYPES),
                                              static_cast<int>(g.block_type)) == std::end(QUAD_BLOCK_TYPES);
    };
    std::vector<FIELD> fields;
    for (const ASMDB_ARCH_GROUP_RECORD& g : db.get_arch_groups()) {
        auto count = blocks.find(static_cast<long32>(g.block_type));
        if (g.binary && count != blocks.end() && count->second > 0 && in_image(g))
            fields.push_back({g.base, g.base + g.bits_per_index * count->second, &g});
    }
    std::sort(fields.begin(), fields.end(), [](const FIELD& a, const FIELD& b) { return a.first < b.first; });
    const auto name = [](const ASMDB_ARCH_GROUP_RECORD& g) {
        return "arch group " + std::to_string(static_cast<int>(g.type)) + " (block type " +
               std::to_string(static_cast<int>(g.block_type)) + ", index " + std::to_string(g.index) + ")";
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (const FIELD& other : fields)
            if (&other != &fields[i] && other.first >= fields[i].first && other.first < fields[i].end) {
                fault(data.m_name, "the assembler database's " + name(*fields[i].group) + " at bit " +
                                       std::to_string(fields[i].first) + " reaches bit " +
                                       std::to_string(other.first) + " of " + name(*other.group) +
                                       ": its field of bits_per_index bits per block of its gid list "
                                       "(DIRT 23) overlaps the other's");
                break;
            }
    }
    const bool buffers = std::any_of(db.get_arch_groups().begin(), db.get_arch_groups().end(),
                                     [](const ASMDB_ARCH_GROUP_RECORD& g) { return g.type == 1169; });
    const std::size_t calibration_blocks = data.gids_of(static_cast<DEV_ELEMENT_ENUM>(589)).size();
    if (buffers && calibration_blocks != 1)
        fault(data.m_name, "the assembler database lists the calibration buffers (arch group 1169), which "
                           "need exactly one calibration block (element 589), but the die has " +
                               std::to_string(calibration_blocks));
    if (base_family != 42)
        return;
    std::vector<long32> numbers;
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(781))) {
        const DEV_GID_RECORD* site = data.find_gid(gid);
        if (!site->data.is_valid_int_enum(0) || site->data.get_int_data(0) != 465 || !flag(site->data, 16) ||
            site->data.get_int_data(14) != 0)
            continue;
        const DEV_GID_RECORD* quad = data.find_gid(site->container);
        numbers.push_back(quad != nullptr && quad->data.is_valid_int_enum(15) ? quad->data.get_int_data(15)
                                                                              : -1);
    }
    if (!numbered_from_zero(numbers))
        fault(data.m_name, "its central clock dividers (element 781, implementation 465, channel 0 of a "
                           "CMU channel) stand in quads not numbered 0 to " +
                               std::to_string(numbers.size() - 1) +
                               " (integer 15), the positions of the quads' clock chain");
}

// The RLX IV model finds the LC tank of an LC PLL's block (and so the LC atom that serves it) through the
// database's relations: the n-th entry of the LC PLLs' (232), LCs' (233) and LC clock dividers' (243) gid
// lists goes by "lc_pll_to_lc_tank", "lc_cmu_to_lc_tank" and "lc_clkdiv_to_lc_tank" to the entry of the LC
// tanks' list (231) that names the block's LC PLL.
void CHECK::rlxiv_lc_tank_relations(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db,
                                    const std::vector<const ASMDB_DIRT*>& lists, const ASMDB_DIRT* tanks) {
    static const struct {
        int block_type;
        const char* relation;
    } BLOCKS[] = {{232, "lc_pll_to_lc_tank"}, {233, "lc_cmu_to_lc_tank"}, {243, "lc_clkdiv_to_lc_tank"}};
    const ASMDB_DIE* die = db.get_die();
    for (const auto& block : BLOCKS) {
        const std::string relation = block.relation;
        for (const ASMDB_DIRT* list : lists) {
            if (list->get_index() != block.block_type)
                continue;
            for (ulong32 i = 0; i < list->get_num_elements(); ++i) {
                const ulong32 gid = static_cast<ulong32>(list->get_integer(i));
                const DEV_GID_RECORD* site = data.find_gid(gid);
                const long32 tank =
                    die != nullptr ? die->convert_index(static_cast<long32>(i), &relation) : -1;
                if (site == nullptr || tanks == nullptr || tank < 0 ||
                    static_cast<ulong32>(tank) >= tanks->get_num_elements() ||
                    static_cast<ulong32>(tanks->get_integer(static_cast<ulong32>(tank))) != site->container)
                    fault(data.m_name, "gid " + std::to_string(gid) + " (entry " + std::to_string(i) +
                                           " of block type " + std::to_string(block.block_type) +
                                           "'s gid list) goes by the relation \"" + relation +
                                           "\" to no LC tank (block type 231) that names its LC PLL");
            }
        }
    }
}

// The LC PLLs (697) of the shared families: each holds a PLL site (194), the site an LC PLL atom takes, and
// carries its number (integer 22) and, in base family 50, whose bandgap group reads them, its kind (string
// 9, "REGULAR_6G" or "REGULAR_10G") and its associated calibration block (integer 18, one that a
// calibration block numbers). They stand in one or two columns,
// the clock chains' two sides; each column numbers its LC PLLs from 0 without gaps, and two columns hold
// as many each, since the chains put the second column's LC PLLs after the first one's half. A clock
// divider (696) lies in a quad or an LC PLL.
void CHECK::transceiver_lc_plls(const DEV_DEVICE_DATA& data, bool bandgap) {
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(696))) {
        const DEV_GID_RECORD* container = data.find_gid(data.find_gid(gid)->container);
        if (container == nullptr || (container->element != 397 && container->element != ELEMENT_LC_PLL))
            fault(data.m_name, "gid " + std::to_string(gid) +
                                   " (element 696, a clock divider) lies in no transceiver quad (397) or LC "
                                   "PLL (697)");
    }
    const std::vector<ulong32> lc_plls = data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_LC_PLL));
    if (lc_plls.empty())
        return;
    std::set<long32> calibration;
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(589)))
        calibration.insert(data.find_gid(gid)->data.get_int_data(22));
    std::set<ulong32> holding_a_site;
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(194)))
        holding_a_site.insert(data.find_gid(gid)->container);
    std::map<long32, std::vector<long32>> columns; // X -> the numbers of the LC PLLs there
    for (ulong32 gid : lc_plls) {
        const DEV_GID_RECORD* lc = data.find_gid(gid);
        const std::string where = "LC PLL gid " + std::to_string(gid);
        if (holding_a_site.count(gid) == 0)
            fault(data.m_name, where + " holds no PLL site (element 194)");
        const std::string kind = lc->data.is_valid_string_enum(9) ? lc->data.get_string_data(9) : "";
        if (bandgap && kind != "REGULAR_6G" && kind != "REGULAR_10G")
            fault(data.m_name, where + " has no kind (string 9, \"REGULAR_6G\" or \"REGULAR_10G\")");
        if (bandgap && (!lc->data.is_valid_int_enum(18) || calibration.count(lc->data.get_int_data(18)) == 0))
            fault(data.m_name, where + " names no associated calibration block (integer 18) that a "
                                       "calibration block (element 589) numbers");
        if (!lc->data.is_valid_int_enum(22))
            fault(data.m_name, where + " has no number (integer 22)");
        else
            columns[lc->location[DEV_LOCATION_X]].push_back(lc->data.get_int_data(22));
    }
    if (columns.size() > 2)
        fault(data.m_name, "has LC PLLs in " + std::to_string(columns.size()) +
                               " columns, where the clock chains have two sides");
    for (const auto& column : columns) {
        const std::vector<long32>& numbers = column.second;
        if (!numbered_from_zero(numbers) || (columns.size() == 2 && numbers.size() * 2 != lc_plls.size()))
            fault(data.m_name, "the LC PLLs at X " + std::to_string(column.first) +
                                   " are not numbered 0 to n - 1 (integer 22), n being the device's LC PLLs "
                                   "or, in two columns, half of them");
    }
}

// The shared families' clock lines between quads: a routing path's inter-quad TX/RX line (routing type
// 548) is one of the quads' line segments (element 700), which the segment records of its quad are kept
// for, and its first two stand in the quad of the path's source, which the selects record them in; a GPLL
// line segment (element 550) stands in a quad's column within its rows, the quad whose buffers it counts for;
// a calibration block (589) carries its number (integer 22), and a quad's associated calibration block
// (integer 18), where given, names one of them.
void CHECK::transceiver_clock_lines(const DEV_DEVICE_DATA& data) {
    const std::vector<ulong32> quads = data.gids_of(static_cast<DEV_ELEMENT_ENUM>(397));
    // Whether an element stands in the quad's column within its rows.
    const auto stands_in = [&](const DEV_GID_RECORD* element, ulong32 quad_gid) {
        const DEV_GID_RECORD* quad = data.find_gid(quad_gid);
        if (element == nullptr || quad == nullptr)
            return false;
        const DEV_LOCATION& at = element->location;
        const DEV_LOCATION& q = quad->location;
        return at[DEV_LOCATION_X] == q[DEV_LOCATION_X] && at[DEV_LOCATION_Y] >= q[DEV_LOCATION_Y] &&
               at[DEV_LOCATION_Y] <= q[DEV_LOCATION_Y] + quad->height;
    };
    for (const DEV_ROUTING_PATH_RECORD& path : data.m_routing_paths) {
        const std::string where = "the routing path from gid " + std::to_string(path.source) + " to gid " +
                                  std::to_string(path.sink);
        // The selects record the first two line segments of the path in the source's quad.
        const DEV_GID_RECORD* source = data.find_gid(path.source);
        const ulong32 source_quad = source != nullptr ? source->container : DEV_ILLEGAL_GLOBAL_ID;
        int lines = 0;
        for (ulong32 gid : path.through) {
            if (data.routing_type_of(gid) != 548)
                continue;
            const DEV_GID_RECORD* element = data.find_gid(gid);
            if (element == nullptr || element->element != 700)
                fault(data.m_name, where + " takes gid " + std::to_string(gid) +
                                       " as an inter-quad TX/RX line (routing type 548), which is no "
                                       "inter-quad line segment (element 700)");
            else if (lines++ < 2 && !stands_in(element, source_quad))
                fault(data.m_name, where + ": its inter-quad line segment gid " + std::to_string(gid) +
                                       " stands outside the quad of the source, where the line's first two "
                                       "segments are recorded");
        }
    }
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(550))) {
        const DEV_GID_RECORD* segment = data.find_gid(gid);
        const bool in_a_quad = std::any_of(quads.begin(), quads.end(),
                                           [&](ulong32 quad_gid) { return stands_in(segment, quad_gid); });
        if (!in_a_quad)
            fault(data.m_name, "gid " + std::to_string(gid) +
                                   " (element 550, a GPLL line segment) stands in no transceiver quad's "
                                   "column and rows");
    }
    std::set<long32> numbers;
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(589))) {
        const DEV_DATA& block = data.find_gid(gid)->data;
        if (!block.is_valid_int_enum(22))
            fault(data.m_name, "gid " + std::to_string(gid) +
                                   " (element 589, a calibration block) has no number (integer 22)");
        numbers.insert(block.get_int_data(22));
    }
    for (ulong32 gid : quads) {
        const DEV_DATA& quad = data.find_gid(gid)->data;
        const long32 number = quad.get_int_data(18);
        if (quad.is_valid_int_enum(18) && numbers.count(number) == 0)
            fault(data.m_name, "quad gid " + std::to_string(gid) + " names calibration block " +
                                   std::to_string(number) +
                                   " (integer 18), which no calibration block (element 589) numbers");
    }
}

// The 28 nm transceiver banks: PMA triplets (819) holding three PMA channels (822) and three PCS
// channels (823) each; in a PMA channel its sites (receiver buffer 1720, receiver 1721, channel PLL 1722,
// TX CGB 1723, transmitter 1724, LC PLL 1682), each channel named by a sub-block ending in its channel
// number, and the transmitter buffer (1730) and CDR reference-clock select (1731); in a PCS channel its PCS
// site (1727) and its standard and 10G PCSs and PCS-PMA interfaces (1732 to 1738); in a triplet its ATT
// sites (1796, 1798, 1800), ATT buffers (1739, 1740) and reference-clock site (1729). Element 1796
// is the receive ATT site on every device (a PLL's external clock output is element 1786), so a 1796
// outside a triplet is a fault even without a bank. A bank needs a fractional-PLL block of type 1 or 2
// (integer 30 of element 811) and, where the assembler database covers the device, block types that list
// every triplet once. Each binary arch group of a block type with listed sites writes one field of
// bits_per_index bits per listed site, which lies inside the CRAM and overlaps no other such field (the
// groups of the two columns' blocks lie one after another, so a field sized for the wrong column
// overwrites its neighbour's bits).
void CHECK::transceiver_banks(const DEV_DEVICE_DATA& data) {
    const int TRIPLET = 819, PMA_CHANNEL = 822, PCS_CHANNEL = 823;
    const auto container_kind = [&](ulong32 gid) {
        const DEV_GID_RECORD* site = data.find_gid(gid);
        const DEV_GID_RECORD* holder = site != nullptr ? data.find_gid(site->container) : nullptr;
        return holder != nullptr ? static_cast<int>(holder->element) : -1;
    };
    const struct {
        int element;
        int container;
        const char* what;
    } SITES[] = {{1796, TRIPLET, "receive ATT site"},
                 {1798, TRIPLET, "receive ATT site"},
                 {1800, TRIPLET, "transmit ATT site"},
                 {PMA_CHANNEL, TRIPLET, "PMA channel"},
                 {PCS_CHANNEL, TRIPLET, "PCS channel"},
                 {1720, PMA_CHANNEL, "PMA receiver buffer"},
                 {1721, PMA_CHANNEL, "PMA receiver"},
                 {1722, PMA_CHANNEL, "channel PLL site"},
                 {1723, PMA_CHANNEL, "TX CGB"},
                 {1724, PMA_CHANNEL, "PMA transmitter"},
                 {1682, PMA_CHANNEL, "LC PLL site"},
                 {1727, PCS_CHANNEL, "PCS site"},
                 // The sites of the report's channel atoms.
                 {1730, PMA_CHANNEL, "PMA transmitter buffer"},
                 {1731, PMA_CHANNEL, "CDR reference-clock select"},
                 {1732, PCS_CHANNEL, "standard receiver PCS"},
                 {1733, PCS_CHANNEL, "standard transmitter PCS"},
                 {1734, PCS_CHANNEL, "10G receiver PCS"},
                 {1735, PCS_CHANNEL, "10G transmitter PCS"},
                 {1736, PCS_CHANNEL, "receiver PCS-PMA interface"},
                 {1737, PCS_CHANNEL, "transmitter PCS-PMA interface"},
                 {1738, PCS_CHANNEL, "common PCS-PMA interface"},
                 {1739, TRIPLET, "receive ATT buffer"},
                 {1740, TRIPLET, "transmit ATT buffer"},
                 {1729, TRIPLET, "triplet reference-clock site"}};
    const bool bank = !data.gids_of(static_cast<DEV_ELEMENT_ENUM>(TRIPLET)).empty();
    for (const auto& kind : SITES) {
        if (!bank && kind.element != 1796)
            continue;
        for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(kind.element)))
            if (container_kind(gid) != kind.container) {
                fault(data.m_name,
                      "gid " + std::to_string(gid) + " (element " + std::to_string(kind.element) + ", a " +
                          kind.what + " of a 28 nm transceiver bank) lies in no element " +
                          std::to_string(kind.container) +
                          (kind.element == 1796 ? " (a PLL's external clock output is element 1786)" : ""));
                break;
            }
    }
    if (!bank)
        return;
    std::map<ulong32, int> pma, pcs;
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(PMA_CHANNEL)))
        ++pma[data.find_gid(gid)->container];
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(PMA_CHANNEL))) {
        const std::string& name = data.find_gid(gid)->subblock;
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) {
            fault(data.m_name, "PMA channel gid " + std::to_string(gid) +
                                   " has no sub-block name ending in its channel number (subblock)");
            break;
        }
    }
    for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(PCS_CHANNEL)))
        ++pcs[data.find_gid(gid)->container];
    for (ulong32 triplet : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(TRIPLET)))
        if (pma[triplet] != 3 || pcs[triplet] != 3) {
            fault(data.m_name, "PMA triplet gid " + std::to_string(triplet) + " holds " +
                                   std::to_string(pma[triplet]) + " PMA and " + std::to_string(pcs[triplet]) +
                                   " PCS channels, not three of each");
            break;
        }
    const std::vector<ulong32>& blocks = data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_PLL_CONTAINER));
    if (std::none_of(blocks.begin(), blocks.end(), [&](ulong32 gid) {
            const DEV_DATA& d = data.find_gid(gid)->data;
            return d.is_valid_int_enum(DEV_DIE_INFO_INT_FF_PLL_TYPE) &&
                   (d.get_int_data(DEV_DIE_INFO_INT_FF_PLL_TYPE) == 1 ||
                    d.get_int_data(DEV_DIE_INFO_INT_FF_PLL_TYPE) == 2);
        }))
        fault(data.m_name, "has a 28 nm transceiver bank but no PLL block (element 811) of fractional-PLL "
                           "type 1 or 2 (integer 30), which the bank's fractional-PLL network lays out");
    std::string error;
    const ASMDB_DEVICE_DB* db = asmdb(static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    std::map<ulong32, int> listed;
    for (const ASMDB_ELEMENT_BLOCK& block : db->get_element_blocks())
        if (block.element == TRIPLET)
            for (ulong32 gid : block.gids)
                ++listed[gid];
    for (ulong32 triplet : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(TRIPLET)))
        if (listed[triplet] != 1) {
            fault(data.m_name, "PMA triplet gid " + std::to_string(triplet) + " is listed " +
                                   std::to_string(listed[triplet]) +
                                   " times by the assembler database's block types of element 819 "
                                   "(element_blocks with gids), not once");
            break;
        }
    bank_fields(data, *db);
}

// The blocks of each block type, as the assembler host lays them out: the sites the first entry giving the
// type lists, else every site of its element kind (a later kind given the same type holds parts of the
// same blocks).
std::map<int, std::size_t> block_counts(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db) {
    std::map<int, std::size_t> blocks;
    for (const ASMDB_ELEMENT_BLOCK& block : db.get_element_blocks())
        blocks.emplace(static_cast<int>(block.block_type),
                       block.gids.empty() ? data.gids_of(block.element).size() : block.gids.size());
    return blocks;
}

// A bank's arch groups write one field of bits_per_index bits per block of their block type, and every
// site of the element kind the database first gives the type to is a block (or each site its gid list
// names), numbered in die order. A field that reaches the base of another group's field writes that
// group's bits once an atom stands on a later site: the placer may put a channel's PCS on any of them.
void CHECK::bank_fields(const DEV_DEVICE_DATA& data, const ASMDB_DEVICE_DB& db) {
    const std::map<int, std::size_t> blocks = block_counts(data, db);
    struct FIELD {
        unsigned long long first, end;
        const ASMDB_ARCH_GROUP_RECORD* group;
    };
    std::vector<FIELD> fields;
    for (const ASMDB_ARCH_GROUP_RECORD& g : db.get_arch_groups()) {
        auto count = blocks.find(static_cast<int>(g.block_type));
        if (g.index == -1 && count != blocks.end() && count->second > 0)
            fields.push_back(
                {g.base, g.base + static_cast<unsigned long long>(g.bits_per_index) * count->second, &g});
    }
    std::sort(fields.begin(), fields.end(), [](const FIELD& a, const FIELD& b) {
        return a.first != b.first ? a.first < b.first : a.end < b.end;
    });
    const auto name = [](const ASMDB_ARCH_GROUP_RECORD& g) {
        return "arch group " + std::to_string(static_cast<int>(g.type)) + " (block type " +
               std::to_string(static_cast<int>(g.block_type)) + ")";
    };
    // Sorted by their first bit, a field overlaps another exactly when it reaches the next one's base.
    // (A field past the CRAM is named by the check of every arch group's field.)
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i + 1].first < fields[i].end) {
            fault(data.m_name, "the assembler database's " + name(*fields[i].group) + " at bit " +
                                   std::to_string(fields[i].first) + " reaches bit " +
                                   std::to_string(fields[i + 1].first) + " of " + name(*fields[i + 1].group) +
                                   ": its field of bits_per_index bits for each of the " +
                                   std::to_string((fields[i].end - fields[i].first) /
                                                  std::max<ulong32>(1, fields[i].group->bits_per_index)) +
                                   " sites of its block type overlaps the other's");
            break;
        }
}

// The CFF addresses of the subspace-assembled blocks begin here; every lower base is a CRAM bit.
constexpr ulong32 FIRST_CFF_ADDRESS = 2684354560u;

// An installed device whose assembler database gives it a CRAM: every arch group's field of a CRAM base,
// one field of bits_per_index bits for each block of its block type (the sites of the elements the
// database gives the type, else one), lies inside the CRAM, so that a group never writes past the image.
void CHECK::arch_group_fields(const DEV_DEVICE_DATA& data) {
    if (!data.m_installed)
        return;
    std::string error;
    const ASMDB_DEVICE_DB* db = asmdb(static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    const std::map<int, std::size_t> blocks = block_counts(data, *db);
    const unsigned long long cram = db->get_space_sizes().cram;
    for (const ASMDB_ARCH_GROUP_RECORD& group : db->get_arch_groups()) {
        if (group.base >= FIRST_CFF_ADDRESS)
            continue;
        const auto found = blocks.find(static_cast<int>(group.block_type));
        const unsigned long long count = found == blocks.end() || found->second == 0 ? 1 : found->second;
        const unsigned long long end = group.base + count * group.bits_per_index;
        if (end > cram) {
            fault(data.m_name, "arch group " + std::to_string(static_cast<int>(group.type)) +
                                   " (block type " + std::to_string(static_cast<int>(group.block_type)) +
                                   ") takes CRAM bits " + std::to_string(group.base) + " to " +
                                   std::to_string(end - 1) + ", beyond the " + std::to_string(cram) +
                                   " bits of its CRAM (space cram)");
            return;
        }
    }
}

void CHECK::assembler(const std::shared_ptr<const DEV_DEVICE_DATA>& data) {
    if (!m_options.proxy_gap || (m_options.proxy_covers && !m_options.proxy_covers(data->m_family)))
        return;
    std::string error;
    const ASMDB_DEVICE_DB* db = asmdb(static_cast<int>(data->m_family), data->m_name, &error);
    if (!db) {
        fault(data->m_name, "the assembler database cannot be read: " + error);
        return;
    }
    // The assembler host lays out the blocks of every element kind the database gives a block type; a
    // kind the die lacks stops every assembly on the device, whatever the design holds.
    for (const ASMDB_ELEMENT_BLOCK& block : db->get_element_blocks())
        if (data->find_element(block.element) == nullptr) {
            fault(data->m_name, "the assembler database gives element " + std::to_string(block.element) +
                                    " block type " + std::to_string(block.block_type) +
                                    ", but the device has no such element");
            break;
        }
    if (!db->has_spaces())
        return;
    const DEV_BASIC_INFO basic(data->m_family, data->m_device, DEV_PART_INVALID, data);
    std::unique_ptr<DEV_DIE_INFO> die = data->m_has_die ? std::make_unique<DEV_DIE_INFO>(data) : nullptr;
    const std::string gap = m_options.proxy_gap(&basic, die.get());
    if (!gap.empty())
        fault(data->m_name,
              "the assembler database covers it, but the assembler's device proxy lacks " + gap);
}

void CHECK::device(const std::shared_ptr<const DEV_DEVICE_DATA>& data) {
    elements(*data);
    const DEV_FAMILY_RECORD* family = m_db.find_family(data->m_family);
    if (family == nullptr || !known_voltage(family->default_voltage))
        fault(data->m_name,
              "its family " + (family != nullptr ? family->name : std::to_string(data->m_family)) +
                  " gives no default voltage (default_voltage, a voltage of the catalogue), which "
                  "the pin-out file's VCCINT legend reads");
    for (const DEV_IO_STANDARD_DESC& standard : data->m_io_standards)
        if (!standard.is_valid_int_enum(DEV_IO_STANDARD_DESC_INT_VOLTAGE_TYPE) ||
            !known_voltage(standard.get_int_data(DEV_IO_STANDARD_DESC_INT_VOLTAGE_TYPE)))
            fault(data->m_name, "I/O standard " + std::to_string(standard.get_io_standard_enum()) +
                                    " has no voltage (integer 0, a voltage of the catalogue)");
    // The report lists PLLs and fractional PLLs (elements 50 and 1684) for the families with trait 10 only:
    // a device with PLL sites of a family without it has no PLL rows in its usage summary, nor a PLL
    // figure in the fit's utilisation line.
    for (const int pll_element : {ELEMENT_PLL, ELEMENT_FPLL}) {
        const DEV_ELEMENT_DESC* pll = data->find_element(pll_element);
        if (pll != nullptr && pll->is_valid_int_enum(2) && pll->get_int_data(2) > 0 &&
            (family == nullptr || family->traits.count(10) == 0)) {
            fault(data->m_name, "has " +
                                    std::string(pll_element == ELEMENT_PLL ? "PLLs" : "fractional PLLs") +
                                    " (element " + std::to_string(pll_element) + "), but its family " +
                                    (family != nullptr ? family->name : std::to_string(data->m_family)) +
                                    " lacks trait 10, under which the report's resource usage summary "
                                    "lists them");
            break;
        }
    }
    // The report counts the logic of the structured families (30 to 32) in FXLEs (element 547): without
    // them the summary has no logic row, nor the fit's utilisation line a logic figure.
    constexpr int FXLE_FAMILIES[] = {30, 31, 32};
    constexpr int ELEMENT_FXLE = 547;
    if (std::find(std::begin(FXLE_FAMILIES), std::end(FXLE_FAMILIES), static_cast<int>(data->m_family)) !=
        std::end(FXLE_FAMILIES)) {
        const DEV_ELEMENT_DESC* fxle = data->find_element(ELEMENT_FXLE);
        if (fxle == nullptr || !fxle->is_valid_int_enum(2) || fxle->get_int_data(2) <= 0)
            fault(data->m_name,
                  "gives no FXLEs (element 547), which the report's resource usage summary counts "
                  "the logic of its family in");
    }
    // The report counts the logic of the ALM families in ALMs (LABs times basic integer 23) and their
    // registers as so many per ALM (basic integer 33): without either, the summary's logic or register
    // rows have no "/ available", and neither has the fit's utilisation line.
    constexpr int ALM_FAMILIES[] = {8, 9, 17, 41, 48};
    constexpr int BASIC_LAB_SIZE = 23, BASIC_REGISTERS_PER_ALM = 33;
    if (std::find(std::begin(ALM_FAMILIES), std::end(ALM_FAMILIES), static_cast<int>(data->m_family)) !=
        std::end(ALM_FAMILIES))
        for (const auto& basic : {std::make_pair(BASIC_LAB_SIZE, "ALMs per LAB"),
                                  std::make_pair(BASIC_REGISTERS_PER_ALM, "registers per ALM")})
            if (!data->m_basic.is_valid_int_enum(basic.first) || data->m_basic.get_int_data(basic.first) <= 0)
                fault(data->m_name, std::string("gives no ") + basic.second + " (basic integer " +
                                        std::to_string(basic.first) +
                                        "), which the report's resource usage summary reads");
    long32 most_io = 0;
    for (const auto& entry : data->m_packages) {
        package(*data, entry.second);
        most_io = std::max(most_io, io_pins_of(entry.second));
    }
    const long32 user_io = instances(*data, ELEMENT_USER_IO);
    if (!data->m_packages.empty() && user_io != most_io)
        fault(data->m_name, "element 163 counts " + std::to_string(user_io) +
                                " user I/O pins (integer 2), but its largest package has " +
                                std::to_string(most_io) + " I/O pins");
    dsp_blocks(*data);
    dsp_input_routing(*data);
    transceiver_quads(*data);
    transceiver_banks(*data);
    clock_network(*data);
    arch_group_fields(*data);
    assembler(data);
}

void CHECK::part(const DEV_PART_RECORD& part) {
    const std::shared_ptr<const DEV_DEVICE_DATA> data = m_db.find_device(part.device);
    if (!data)
        return;
    auto it = data->m_packages.find(part.package);
    if (it == data->m_packages.end()) {
        fault(part.name,
              "its device " + data->m_name + " gives no pins of package " + std::to_string(part.package));
        return;
    }
    const long32 io = io_pins_of(it->second);
    if (part.io != io)
        fault(part.name, "counts " + std::to_string(part.io) + " user I/O pins (io), but package " +
                             std::to_string(part.package) + " of " + data->m_name + " has " +
                             std::to_string(io) + " I/O pins");
}

} // namespace

int dev_global_clock_element_of(int family) {
    return family == FAMILY_VELMOR_III ? 609 : 292;
}

std::vector<std::string> dev_check_device_data(const DEV_DATABASE& db,
                                               const DEV_DATA_CHECK_OPTIONS& options) {
    CHECK check(db, options);
    for (const auto& entry : db.devices())
        check.device(entry.second);
    for (const auto& entry : db.parts())
        check.part(entry.second);
    return check.take();
}
