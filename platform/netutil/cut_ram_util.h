// The compiler utilities' view of a RAM atom. The stand-in answers from per-atom tables that tests or the
// loader fill; an atom without an entry has the plain defaults given below.
#pragma once

#include "devicebase/dev_enums.h"
#include "netcore/cdb_port_types.h"
#include "netcore/cdb_ram_slice_info.h"
#include "platform_export.h"
#include "zen_long_sys.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_enum_sys.h"

#include <vector>

class CDB_ATOM_NODE;
class DEV_DEVICE;
class CDB_ATOM_OTERM;
class CDB_CONSTRAINED_ROUTING_EC_SUBLOCATION;

// RAM mode flags of an atom port: flag n is bit n.
enum CDB_RAM_FLAG_ENUM : int {};
using CUT_RAM_MODE = ZTL_ENUM_FLAG<CDB_RAM_FLAG_ENUM, 87>;

class PLATFORM_EXPORT CUT_RAM_UTIL {
public:
    // The RAM block type the atom is mapped to; 0 by default.
    static int get_block_type(const CDB_ATOM_NODE* atom);
    // Byte-enable mask width of port 0 (A) or 1 (B); 0 by default.
    static int get_byte_enable_mask_width(const CDB_ATOM_NODE* atom, int port);
    // Address width of port 0 (A) or 1 (B) of a memory atom (RAM or user flash); 0 by default.
    static int get_address_width(const CDB_ATOM_NODE* atom, int port);
    // Whether the atom is a deep RAM (built from several blocks in depth); false by default.
    static bool is_deep_ram(const CDB_ATOM_NODE* atom);

    // Builders.
    static void set_block_type(const CDB_ATOM_NODE* atom, int block_type);
    static void set_byte_enable_mask_width(const CDB_ATOM_NODE* atom, int port, int width);
    static void set_address_width(const CDB_ATOM_NODE* atom, int port, int width);
    static void set_deep_ram(const CDB_ATOM_NODE* atom, bool deep);

    // ---- modes, target block type and port widths (device selection) ----
    // Whether the family's RAM atoms are handled through this utility; true for every valid family
    // unless a test says otherwise.
    static bool family_uses_cut_ram_util(DEV_FAMILY_ENUM family);
    // Whether the atom is a ROM by nature (its write logic is always disabled); false by default.
    static bool is_intrinsic_rom(const CDB_ATOM_NODE* atom);
    // The RAM mode flags of port 0 (A) or 1 (B); none by default.
    static CUT_RAM_MODE get_ram_mode(const CDB_ATOM_NODE* atom, int port);
    static bool ram_mode_is(const CDB_ATOM_NODE* atom, int port, int flag);
    static void set_ram_mode(const CDB_ATOM_NODE* atom, int port, const CUT_RAM_MODE& mode);
    // The block type chosen for the atom in the device; -1 until set.
    static int get_target_block_type(const CDB_ATOM_NODE* atom);
    // A key of the RAM block site the atom is placed in, the same for every slice packed into that site:
    // the site's location index (ZEN_ALL_ONES when the atom is not placed).
    static ulong32 get_ram_uid_location(const DEV_DEVICE* device, const CDB_ATOM_NODE* atom);
    static void set_target_block_type(const CDB_ATOM_NODE* atom, int block_type);
    // The data width of port 0 (A) or 1 (B) in the chosen block; 0 until set.
    static int get_data_width_mode(const CDB_ATOM_NODE* atom, int port);
    static void set_data_width_mode(const CDB_ATOM_NODE* atom, int port, int width);

    // Builders.
    static void set_family_uses_cut_ram_util(DEV_FAMILY_ENUM family, bool uses);
    static void set_intrinsic_rom(const CDB_ATOM_NODE* atom, bool rom);

    // ---- initial content, port address ranges and slices (report) ----
    // The atom's initial content, bit b x D + a for data bit b of word a of D words; empty by default.
    static ZTL_BOOL_VECTOR get_content(const CDB_ATOM_NODE* atom);
    // Which port's shape the content is laid out by (1: port B); 0 by default.
    static int get_content_view(const CDB_ATOM_NODE* atom);
    // First and last address and data width of port 0 (A) or 1 (B); 0 by default.
    static ulong32 get_first_address(const CDB_ATOM_NODE* atom, int port);
    static ulong32 get_last_address(const CDB_ATOM_NODE* atom, int port);
    static ulong32 get_data_width(const CDB_ATOM_NODE* atom, int port);
    // The slice of the logical memory that the output implements; a slice without logical name when
    // none was given.
    static CDB_RAM_SLICE_INFO get_slice_info(const CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* oterm);
    // The mixed-port read-during-write mode (0 old data, 1 new data, 2 and 3 don't care); -1 by default.
    static int get_mixed_port_feed_through_mode(const CDB_ATOM_NODE* atom);

    // Builders.
    static void set_content(const CDB_ATOM_NODE* atom, const ZTL_BOOL_VECTOR& content);
    static void set_content_view(const CDB_ATOM_NODE* atom, int view);
    static void set_port_range(const CDB_ATOM_NODE* atom, int port, ulong32 first, ulong32 last,
                               ulong32 width);
    static void set_slice_info(const CDB_ATOM_OTERM* oterm, const CDB_RAM_SLICE_INFO& slice);
    static void set_mixed_port_feed_through_mode(const CDB_ATOM_NODE* atom, int mode);

    // ---- physical placement of the atom's lines in its block (cut_ram_util_lines.cpp) ----
    // The logical line that physical line `line` of the input port carries; -1 when none (the default).
    static int get_logical_index(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short line);
    // The physical port (0 A, 1 B) the atom occupies in its block; 0 by default.
    static int get_physical_port(const CDB_ATOM_NODE* atom);
    // The physical line of the input port that carries logical line `index`: the line listed for it, the
    // index itself when the port lists no line, -1 when the port lists others only.
    static int get_physical_index(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, int index);

    // Builders.
    static void set_logical_index(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short line,
                                  int logical);
    static void set_physical_port(const CDB_ATOM_NODE* atom, int port);

    // ---- read timing (cut_ram_util_read_timing.cpp) ----
    // Whether the RAM needs the block's slow (extended) read settings: set by the builder, or by the
    // atom's bool setting CGA_BOOL_RAM_SLOW_READ (8890) as a project gives it; false by default.
    static bool ram_requires_slow_read_settings(const CDB_ATOM_NODE* atom);
    // Builder.
    static void set_ram_requires_slow_read_settings(const CDB_ATOM_NODE* atom, bool slow);

    // ---- embedded-cell sublocations of constrained routing (cut_ram_util_ec_sublocs.cpp) ----
    using EC_SUBLOC_LIST = std::vector<const CDB_CONSTRAINED_ROUTING_EC_SUBLOCATION*>;
    using EC_SUBLOC_ITERATOR = EC_SUBLOC_LIST::const_iterator;
    // The atom's sublocations (not owned; entries may be null); none by default.
    static EC_SUBLOC_ITERATOR begin_ec_subloc(const CDB_ATOM_NODE* atom);
    static EC_SUBLOC_ITERATOR end_ec_subloc(const CDB_ATOM_NODE* atom);

    // Builder: the list kept until the stand-in reset (the sublocations stay the caller's).
    static void set_ec_sublocs(const CDB_ATOM_NODE* atom, const EC_SUBLOC_LIST& sublocs);
};
