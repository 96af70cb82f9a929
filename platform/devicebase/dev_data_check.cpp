#include "devicebase/dev_data_check.h"

#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"

#include <algorithm>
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
constexpr int DIRT_DSP_CONSTANTS = 57;
constexpr int DIRT_CONSTANTS = 27;
// The clock network: the sites of the clock buffers, clock selects, clock bursts and the PLLs' LVDS and
// DPA outputs, the clock-buffer clusters (1021) and the PLL containers (811); the routing elements the PLL
// module reads by their block-connection names (795 in the clusters, 816 the IM system clocks, 635 the DPA
// clock lines); the clock-buffer block types of the assembler database.
constexpr int CLOCK_SITES[] = {1016, 1017, 1018, 1019, 1020, 1022, 1023, 1024, 1026};
constexpr int CLOCK_BUFFER_BLOCKS[] = {1016, 1017, 1018, 1019, 1020, 1026}; // the kinds with a block type
constexpr int ELEMENT_CLKBUF_LR = 1019;
constexpr int ELEMENT_CLKBUF_CLUSTER = 1021;
constexpr int ELEMENT_PLL = 50;
constexpr int ELEMENT_PLL_CONTAINER = 811;
constexpr int PLL_PARTS[] = {ELEMENT_PLL, 1022, 1023};
constexpr int NAMED_ROUTING[] = {795, 816, 635};
constexpr int RE_CLKBUF_CLUSTER = 795;

bool flag(const DEV_DATA& data, int id) {
    return data.is_valid_bool_enum(id) && data.get_bool_data(id);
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
    void transceiver_quads(const DEV_DEVICE_DATA& data);
    void clock_network(const DEV_DEVICE_DATA& data);
    bool known_voltage(long32 voltage) const { return m_db.voltage_mv(static_cast<int>(voltage)) > 0; }
    std::string voltage_text(long32 voltage) const {
        const char* text = m_db.texts(DEV_TEXT_KIND::VOLTAGE).user_string(static_cast<int>(voltage));
        return text != nullptr ? text : std::to_string(voltage);
    }

    const DEV_DATABASE& m_db;
    const DEV_DATA_CHECK_OPTIONS& m_options;
    std::vector<std::string> m_faults;
};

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

// DSP blocks (262) with their multiplier sites (281) and output rows (282): the three together, as many
// sites on the die as their descriptors count, each site inside a block; a device the assembler database
// gives a space has the DSP constants (DIRT table 57: 187 the rows of a block, 207 the lines of a row) and
// arch groups of block type 41.
void CHECK::dsp_blocks(const DEV_DEVICE_DATA& data) {
    const int kinds[] = {ELEMENT_DSP_BLOCK, ELEMENT_DSP_MULT, ELEMENT_DSP_OUT};
    if (data.find_element(ELEMENT_DSP_MULT) == nullptr && data.find_element(ELEMENT_DSP_OUT) == nullptr)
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
    std::string error;
    const std::string folder =
        m_options.asmdb_folder.empty() ? asmdb_default_folder() : m_options.asmdb_folder;
    std::unique_ptr<ASMDB_DEVICE_DB> db =
        ASMDB_DEVICE_DB::read_folder(folder, static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    for (int constant : {187, 207})
        if (dirt_constant(db->get_dirt(), DIRT_DSP_CONSTANTS, constant) <= 0)
            fault(data.m_name, "has DSP blocks, but the assembler database gives no DSP constant " +
                                   std::to_string(constant) + " (DIRT table 57, a number above 0)");
    const auto& groups = db->get_arch_groups();
    if (std::none_of(groups.begin(), groups.end(),
                     [](const ASMDB_ARCH_GROUP_RECORD& g) { return g.block_type == BLOCK_TYPE_DSP; }))
        fault(data.m_name, "has DSP blocks, but the assembler database gives no arch group of block type 41");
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
    const std::string folder =
        m_options.asmdb_folder.empty() ? asmdb_default_folder() : m_options.asmdb_folder;
    std::unique_ptr<ASMDB_DEVICE_DB> db =
        ASMDB_DEVICE_DB::read_folder(folder, static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    for (int element : CLOCK_BUFFER_BLOCKS)
        if (data.find_element(element) != nullptr &&
            std::none_of(db->get_element_blocks().begin(), db->get_element_blocks().end(),
                         [element](const ASMDB_ELEMENT_BLOCK& b) { return b.element == element; }))
            fault(device, "has clock-network sites of element " + std::to_string(element) +
                              ", but the assembler database gives that element no block type");
}

long32 io_pins_of(const DEV_PACKAGE_RECORD& package) {
    return static_cast<long32>(std::count_if(package.pins.begin(), package.pins.end(),
                                             [](const DEV_PIN_RECORD& pin) { return !pin.pads.empty(); }));
}

// Transceiver quads (397): the inter-quad clock segments (700) and the quads' control blocks (767) that
// the transceiver model reads, every transceiver block inside a quad with its channel number (integer 14),
// and, for a device the assembler database gives a space, the gid list of every quad (DIRT 23, block
// type 66).
void CHECK::transceiver_quads(const DEV_DEVICE_DATA& data) {
    const int ELEMENT_QUAD = 397;
    if (data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_QUAD)).empty())
        return;
    for (int element : {700, 767})
        if (data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element)).empty())
            fault(data.m_name, "has transceiver quads (element 397) but no instance of element " +
                                   std::to_string(element) + " (inter-quad clock segments 700, control blocks 767)");
    for (int element : {194, 691, 692, 693, 694, 781})
        for (ulong32 gid : data.gids_of(static_cast<DEV_ELEMENT_ENUM>(element))) {
            const DEV_GID_RECORD* site = data.find_gid(gid);
            const DEV_GID_RECORD* quad = site != nullptr ? data.find_gid(site->container) : nullptr;
            if (quad == nullptr || quad->element != ELEMENT_QUAD || !site->data.is_valid_int_enum(14)) {
                fault(data.m_name, "gid " + std::to_string(gid) + " (element " + std::to_string(element) +
                                       ") lies in no transceiver quad (element 397) or has no channel number "
                                       "(integer 14)");
                break;
            }
        }
    std::string error;
    const std::string folder =
        m_options.asmdb_folder.empty() ? asmdb_default_folder() : m_options.asmdb_folder;
    std::unique_ptr<ASMDB_DEVICE_DB> db =
        ASMDB_DEVICE_DB::read_folder(folder, static_cast<int>(data.m_family), data.m_name, &error);
    if (!db || !db->has_spaces())
        return;
    const ASMDB_DIRT* lists = db->get_dirt() != nullptr ? db->get_dirt()->get_child(ASMDB_DIRT_TYPE(23)) : nullptr;
    std::vector<const ASMDB_DIRT*> children;
    if (lists != nullptr)
        lists->get_children(children);
    const ASMDB_DIRT* quads = nullptr;
    for (const ASMDB_DIRT* child : children)
        if (child->get_index() == 66)
            quads = child;
    if (quads == nullptr || quads->get_num_elements() !=
                                data.gids_of(static_cast<DEV_ELEMENT_ENUM>(ELEMENT_QUAD)).size())
        fault(data.m_name, "has transceiver quads, but the assembler database's gid list of block type 66 "
                           "(DIRT 23) does not name each of them");
}

void CHECK::assembler(const std::shared_ptr<const DEV_DEVICE_DATA>& data) {
    if (!m_options.proxy_gap || (m_options.proxy_covers && !m_options.proxy_covers(data->m_family)))
        return;
    std::string error;
    const std::string folder =
        m_options.asmdb_folder.empty() ? asmdb_default_folder() : m_options.asmdb_folder;
    std::unique_ptr<ASMDB_DEVICE_DB> db =
        ASMDB_DEVICE_DB::read_folder(folder, static_cast<int>(data->m_family), data->m_name, &error);
    if (!db) {
        fault(data->m_name, "the assembler database cannot be read: " + error);
        return;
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
    transceiver_quads(*data);
    clock_network(*data);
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
