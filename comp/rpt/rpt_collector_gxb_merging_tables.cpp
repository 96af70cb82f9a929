// Transceiver element merging tables: the elements that earlier stages merged away (log entries of kind
// 10: type text, number, kept name, removed name), grouped by element type and, within a type, by the
// element that stays.
//
// One engine serves the three panels. The second-generation panel (49) lists five fixed element types,
// empty ones included, and groups by the entry's number; the others (50, 43) open a group per type text
// met in the log and group by the kept name. Members are grouped in one pass, in log order: a key's rows
// follow its first entry.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_log_entries.h"
#include "rpt_manager.h"

#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "reportbase/rdb_texts.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int RPT_LOG_MERGED_GXB_ELEMENT = 10;
// The label of the transmitter output clock elements.
const char* const TX_OUTPUT_CLOCK_LABEL = "GXB TX Output Clock";
// The element types of the second-generation panel, in their order; 191 is the transmitter output clock.
constexpr int VELMORIIGX_MERGED_ELEMENTS[] = {587, 588, 1725, 589, 191};

struct MERGED_ELEMENT {
    std::string kept;
    std::string removed;
};

// The members of one key, in log order.
struct MERGED_GROUP {
    std::string kept; // of the first member
    std::vector<std::string> removed;
};

// One type: its label and its keys in the order they were first met.
struct MERGED_TYPE {
    std::string text;  // the type text entries are matched against; empty matches nothing
    std::string label; // without its "s"
    std::vector<MERGED_GROUP> groups;
    std::map<std::string, std::size_t> group_of_key;
    unsigned count = 0;

    void add(const std::string& key, const MERGED_ELEMENT& element) {
        auto found = group_of_key.emplace(key, groups.size());
        if (found.second)
            groups.push_back(MERGED_GROUP{element.kept, {}});
        groups[found.first->second].removed.push_back(element.removed);
        ++count;
    }
};

// The text of a device element type on the current device (its string data 2); empty when the device
// has no such element or text.
std::string element_type_text(const DEV_DEVICE* device, int element) {
    const DEV_BASIC_INFO* basic = device != nullptr ? device->get_basic_info() : nullptr;
    const DEV_ELEMENT_DESC* desc = basic != nullptr ? basic->get_element_by_enum(element) : nullptr;
    return desc != nullptr && desc->is_valid_string_enum(2) ? desc->get_string_data(2) : std::string();
}

// The number of a merged entry as the standard conversion reads it ("12ab" is 12, "ab" 0), as the key.
std::string number_key(const std::string& text) {
    return std::to_string(std::atoi(text.c_str()));
}

enum class MERGE_KEY { NUMBER, KEPT_NAME };

// Fills the types from the log and builds the table; null when nothing was merged. Given types are fixed:
// the entries of no listed type are dropped. Without them a type opens for each new type text, labelled
// "GXB TX Output Clock" when it is the transmitter output clock's text (if not empty).
RDB_TABLE_OBJECT* build_merging_table(RPT_COLLECTOR& collector, std::vector<MERGED_TYPE> types,
                                      const std::string& tx_clock_text, MERGE_KEY key) {
    const bool fixed = !types.empty();
    LOGDB_DATABASE* db = rpt_load_log_database();
    if (db == nullptr)
        rpt_debug("Could not open logdb.");
    std::map<std::string, std::size_t> type_of_text;
    for (std::size_t t = 0; t < types.size(); ++t)
        if (!types[t].text.empty())
            type_of_text.emplace(types[t].text, t); // the first type of a text takes its entries
    rpt_for_each_log_entry(db, RPT_LOG_MERGED_GXB_ELEMENT, [&](const LOGDB_DATABASE_ENTRY& entry) {
        const std::string& type_text = entry.get_value(0);
        auto found = type_of_text.find(type_text);
        if (found == type_of_text.end()) {
            if (fixed)
                return;
            found = type_of_text.emplace(type_text, types.size()).first;
            const bool tx_clock = !tx_clock_text.empty() && type_text == tx_clock_text;
            types.push_back(MERGED_TYPE{type_text, tx_clock ? TX_OUTPUT_CLOCK_LABEL : type_text, {}, {}, 0});
        }
        const MERGED_ELEMENT element{entry.get_value(2), entry.get_value(3)};
        types[found->second].add(key == MERGE_KEY::NUMBER ? number_key(entry.get_value(1)) : element.kept,
                                 element);
    });
    unsigned count = 0;
    for (const MERGED_TYPE& type : types)
        count += type.count;
    rpt_debug("number of merged gxb elements == %d", static_cast<int>(count));
    if (count == 0)
        return nullptr;

    RDB_TABLE_OBJECT* table = collector.create_table_object(RDB_GXB_MERGING_TABLE_NAME);
    RPT_CHECK(table != NULL);
    table->add_row(rpt_create_string_row({RDB_TBLE_HDR_GXB_TYPE, RDB_TBLE_HDR_NAME_REMOVED}));
    for (const MERGED_TYPE& type : types) {
        table->add_row(rpt_create_name_value_row(type.label + "s", ""));
        for (const MERGED_GROUP& group : type.groups) {
            table->add_row(rpt_create_name_value_row(" " + group.kept, ""));
            for (const std::string& removed : group.removed)
                table->add_row(rpt_create_name_value_row("  -- ", removed));
        }
    }
    return table;
}

// Panels 50 and 43: a type per type text, the transmitter output clock's text (when the family has one)
// labelled as such.
RDB_TABLE_OBJECT* build_merging_table_by_kept_name(RPT_COLLECTOR& collector) {
    const int tx_clock = collector.get_device_info()->gxb_tx_output_clock_element();
    const std::string tx_clock_text =
        tx_clock != 0 ? element_type_text(collector.get_dev_device(), tx_clock) : std::string();
    return build_merging_table(collector, {}, tx_clock_text, MERGE_KEY::KEPT_NAME);
}

bool is_velmoriigx(DEV_FAMILY_ENUM family) {
    return family == 46 || family == 47;
}
bool is_28nm_merging_family(DEV_FAMILY_ENUM family) {
    return family == 48 || family == 8 || family == 9;
}

} // namespace

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmorv_gxb_merging_table() {
    rpt_debug("Entering VLV GXB Element Merging info");
    if (!is_28nm_merging_family(m_internal_device_family))
        return nullptr;
    return build_merging_table_by_kept_name(*this);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_velmoriigx_gxb_merging_table() {
    rpt_debug("Entering Velmor II GX GXB Element Merging info");
    if (!is_velmoriigx(m_internal_device_family))
        return nullptr;
    std::vector<MERGED_TYPE> types;
    for (int element : VELMORIIGX_MERGED_ELEMENTS)
        types.push_back(MERGED_TYPE{element_type_text(m_dev_device, element),
                                    element == 191
                                        ? std::string(TX_OUTPUT_CLOCK_LABEL)
                                        : rpt_get_element_name(static_cast<DEV_ELEMENT_ENUM>(element)),
                                    {},
                                    {},
                                    0});
    return build_merging_table(*this, types, "", MERGE_KEY::NUMBER);
}

RDB_TABLE_OBJECT* RPT_COLLECTOR::collect_gxb_merging_table() {
    rpt_debug("Entering GXB Element Merging info");
    if (is_velmoriigx(m_internal_device_family) || is_28nm_merging_family(m_internal_device_family))
        return nullptr;
    return build_merging_table_by_kept_name(*this);
}
