// The assembler database of one device, read from the JSON files of an asmdb folder.
//
// Every *.json file of the folder is read, in name order; each is one object of optional lists:
//     {"arch_groups": [{"family": 8, "device": "SU10", "type": 2754, "block_type": 1, "index": 0,
//                       "base": 0, "bits_per_index": 2}],
//      "spaces": [{"family": 8, "device": "SU10", "name": "cram", "bits": 8192}],
//      "element_blocks": [{"family": 8, "device": "SU10", "element": 7, "block_type": 1}],
//      "dirt": [{"family": 8, "device": "SU10", "node": {"type": 50, "children": []}}],
//      "relations": [{"family": 8, "device": "SU10", "name": "gpio_to_dqs_index", "pairs": [[0, 0]]}],
//      "default_bits": [{"family": 50, "device": "VF30GX", "block_type": 218, "bits": [[2684354560, 1]]}]}
// "device" is optional everywhere (a name, or a list of the names of devices that share the entry): an
// entry without it holds for every device of the family, and for
// a space, an element block, a DIRT table or a relation of the same key an entry that names the device
// wins.
// arch_groups: the assembler's arch groups in file order ("index" -1 or absent: none; "base" and
//     "bits_per_index" the group's bit layout, 0 and 32 when absent; "encoding" how a setting takes
//     the bits of a block: "one_hot" (the default, one bit per setting value) or "binary" (the setting
//     written as a number over the block's bits, at most 32); "setting" the name of the setting it
//     holds for every block, as a hard-block group reads it; "names" the settings that texts select,
//     {"text": setting}, each setting below bits_per_index). Two groups of one device with the same
//     type, block type and index are a fault.
// spaces: bit counts of the bit image's spaces "cram", "cff", "unvm" and "option_reg".
// element_blocks: the block types of the atoms placed on a device element kind, for the chip model; the
//     first listed for an element kind is the atoms' block, each further one another index kind of it.
// dirt: device-data tables (ASMDB_DIRT's node form), the children of one inner root in file order;
//     two tables of one DIRT type are a fault.
// relations: the die's named index relations (ASMDB_DIE), each a list of [from, to] index pairs (from
//     -2: -1 is no index, -2 an index outside every block of the kind); a later pair for the same
//     "from" index replaces the earlier one. With "from_block" and "to_block" a relation is also the chip
//     model's index conversion between those block types
//     (ASMCC_CHIP_MODEL::import_mkbitsbase_conversion_map).
// default_bits: the die's default bits of a block type that is assembled in a subspace of its own
//     (ASMDB_DIE::get_local_block_default_bits), each [address, value] with the address inside the
//     subspace (a CFF address); a device's own list replaces the family's.
// Unknown members are faults, so a misspelt key is not silently ignored.
#pragma once

#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "bitsbase/asmdb_types.h"
#include "platform_export.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ASMDB_ARCH_GROUP_BASE;

struct ASMDB_ARCH_GROUP_RECORD {
    ASMDB_ARCH_GROUP_TYPE type = ASMDB_ARCH_GROUP_TYPE(0);
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    long32 index = -1;
    ulong32 base = 0;
    ulong32 bits_per_index = 32;
    bool binary = false; // the setting is written in binary over the block's bits
    std::string setting; // the name of the setting the group holds for every block; empty: none
    // setting texts -> settings (a select by text takes them); a list in the file names settings 0, 1, ...
    std::vector<std::pair<std::string, ulong32>> names;
};

struct ASMDB_SPACE_SIZES {
    ulong32 cram = 0;
    ulong32 cff = 0;
    ulong32 unvm = 0;
    ulong32 option_reg = 0;
};

// The block type of an element kind's sites. Without gids every instance of the kind is a block of the
// type, numbered in die order; with gids only those sites are, numbered in the order listed (a kind whose
// sites are blocks of different types, as the top and bottom PMA triplets of a transceiver bank).
struct ASMDB_ELEMENT_BLOCK {
    int element = 0;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
    std::vector<ulong32> gids;
};

// A relation of the die that converts the indexes of one block type into those of another.
struct ASMDB_BLOCK_CONVERSION {
    ASMDB_ARCH_GROUP_BLOCK_TYPE from = BLOCK_NO_TYPE;
    ASMDB_ARCH_GROUP_BLOCK_TYPE to = BLOCK_NO_TYPE;
    std::string relation;
};

class PLATFORM_EXPORT ASMDB_DEVICE_DB {
public:
    // The entries of the folder for the device (its family number and device name). Null with the
    // fault in *error (file, place, what) when a file cannot be read or is malformed, or the folder is
    // missing. A device the files do not mention gives a database without spaces.
    static std::unique_ptr<ASMDB_DEVICE_DB> read_folder(const std::string& folder, int family,
                                                        const std::string& device, std::string* error);
    // read_folder's answer, shared: the database read for the same folder, device and file texts before
    // in this process is given again (the files are read each time and compared), so that checks over
    // many devices, run again and again, read each device's database once.
    static std::shared_ptr<const ASMDB_DEVICE_DB>
    read_folder_shared(const std::string& folder, int family, const std::string& device, std::string* error);

    // False when no file gives the device a space: there is nothing to assemble into.
    bool has_spaces() const { return m_has_spaces; }
    const ASMDB_SPACE_SIZES& get_space_sizes() const { return m_spaces; }
    const std::vector<ASMDB_ARCH_GROUP_RECORD>& get_arch_groups() const { return m_arch_groups; }
    const std::vector<ASMDB_ELEMENT_BLOCK>& get_element_blocks() const { return m_element_blocks; }
    // The relations that give block-type conversions, in name order.
    const std::vector<ASMDB_BLOCK_CONVERSION>& get_block_conversions() const { return m_block_conversions; }
    // The root of the device's DIRT tables (an inner node of type 0, possibly without children).
    const ASMDB_DIRT* get_dirt() const { return m_dirt.get(); }
    // The die's index relations (possibly none).
    const ASMDB_DIE* get_die() const { return m_die.get(); }

private:
    friend class ASMDB_DEVICE_DB_READER;

    bool m_has_spaces = false;
    ASMDB_SPACE_SIZES m_spaces;
    std::vector<ASMDB_ARCH_GROUP_RECORD> m_arch_groups;
    std::vector<ASMDB_ELEMENT_BLOCK> m_element_blocks;
    std::vector<ASMDB_BLOCK_CONVERSION> m_block_conversions;
    std::unique_ptr<ASMDB_DIRT> m_dirt;
    std::unique_ptr<ASMDB_DIE> m_die;
};

// The build's asmdb folder (the device data folder's "asmdb").
PLATFORM_EXPORT std::string asmdb_default_folder();

// Gives a database arch group the record's bit layout.
PLATFORM_EXPORT void asmdb_apply_layout(ASMDB_ARCH_GROUP_BASE& group, const ASMDB_ARCH_GROUP_RECORD& record);
