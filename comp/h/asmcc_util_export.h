// Services the block assembler modules share: the power and power-tile utilities, the module's debug
// line and soft assertion, option look-ups, numbers in names, atom tests, the device-data record of an
// arch group, the structured-ASIC tie-off, and the walks over the routing netlist.
#pragma once

#include "asmcc_model_export.h"
#include "assignbase/acf_enums.h"
#include "atomnet/cdb_atom_types.h"
#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "chipentry/cdb_pwr_tile_setting_info.h"
#include "devicebase/dev_enums.h"
#include "netcore/cdb_port_types.h"
#include "routenet/cdb_re_netlist.h"
#include "zen_long_sys.h"

#include <string>
#include <vector>

class ASMDB_ARCH_GROUP_BASE;
class ASMDB_DIRT;
class CDB_ATOM_GENERIC;
class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CMP_FACADE;
class DEV_BASIC_INFO;
class DEV_DIE_INFO;
class FIO_PATH;
class HDB_BOOL_OPTION;
class HDB_CHIP;
class HDB_CMP_ACTION_PT_INSTANCE;
class HDB_ENUM_OPTION;
class HDB_INT_OPTION;
class HDB_STRING_OPTION;
class PAN_UTILITY;
class PUTIL_SA_DATA;

// ---- power ----

// The signal activity of atom outputs and the PDC setting of the compile. One per run, made by
// ASM_MODEL::register_pwr_util; it ends the power-analysis instance when deleted.
class BITSCORE_EXPORT ASM_PWR_UTIL {
public:
    enum PDC_SETTING : int {
        PDC_SETTING_0 = 0,
        PDC_SETTING_1 = 1,
        PDC_SETTING_2 = 2,
        PDC_SETTING_UNKNOWN = 3
    };

    explicit ASM_PWR_UTIL(CMP_FACADE* cmp);
    virtual ~ASM_PWR_UTIL();
    ASM_PWR_UTIL(const ASM_PWR_UTIL&) = delete;
    ASM_PWR_UTIL& operator=(const ASM_PWR_UTIL&) = delete;

    virtual float get_toggle_rate(CDB_ATOM_OTERM* oterm) const;
    virtual float get_static_probability(CDB_ATOM_OTERM* oterm) const;

    // From enum option 635 of the compile action point (none 1, value 3 -> 0, 79 -> 1, 80 -> 2), kept
    // for the life of the library once determined; any other value gives 3 and is read again next time.
    static PDC_SETTING get_pdc_setting(CMP_FACADE* cmp);
    static PDC_SETTING s_pdc_setting;

private:
    CMP_FACADE* m_cmp;
    PAN_UTILITY* m_pan_util;
    PUTIL_SA_DATA* m_sa_data;
};

// The power setting of the back-bias tile at a location, from the chip entry's power-tile settings.
class BITSCORE_EXPORT ASM_HSLP_UTIL : public ASM_MODEL {
public:
    ASM_HSLP_UTIL();
    unsigned long get_num_tiles() const;
    CDB_PWR_TILE_SETTING_ENUM get_tile_setting(int x, int y);

private:
    const CDB_PWR_TILE_SETTING_INFO* s_tile_setting_info;
};

// ---- diagnostics ----

// The module's debug line (module "ASMCC", level 2).
BITSCORE_EXPORT void asmcc_debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Nothing when the condition holds; otherwise an internal error when the switch asmcc_korvane_assert is
// on, else only the debug line "ASSERT: ..." and the caller goes on.
BITSCORE_EXPORT void asmcc_korvane_assert(bool condition, const char* expression, const char* module,
                                          const char* file, int line);

// ---- option look-ups: the chip's option, else the one in the action point's section of type 21 ----

BITSCORE_EXPORT const HDB_BOOL_OPTION* asmcc_get_bool_option(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                             const HDB_CHIP* chip, ACF_VARIABLE_TYPE_ENUM v);
BITSCORE_EXPORT const HDB_ENUM_OPTION* asmcc_get_enum_option(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                             const HDB_CHIP* chip, ACF_VARIABLE_TYPE_ENUM v);
BITSCORE_EXPORT const HDB_STRING_OPTION* asmcc_get_string_option(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                                 const HDB_CHIP* chip,
                                                                 ACF_VARIABLE_TYPE_ENUM v);
BITSCORE_EXPORT const HDB_INT_OPTION* asmcc_get_int_option(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                           const HDB_CHIP* chip, ACF_VARIABLE_TYPE_ENUM v);
// The option in the action point's section of type s; null when there is no such section or option.
BITSCORE_EXPORT const HDB_BOOL_OPTION*
asmcc_get_bool_option_from_section(const HDB_CMP_ACTION_PT_INSTANCE* cap, const HDB_CHIP* chip,
                                   ACF_VARIABLE_TYPE_ENUM v, ACF_SECTION_TYPE_ENUM s);
// Scan of the variable's sections in order: the last existing scope decides, even when it holds no
// option; no option gives the default.
BITSCORE_EXPORT bool asmcc_get_bool_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, ACF_VARIABLE_TYPE_ENUM v,
                                           bool default_value);
BITSCORE_EXPORT ACF_ENUM_VALUE_ENUM asmcc_get_enum_option(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                          ACF_VARIABLE_TYPE_ENUM v,
                                                          ACF_ENUM_VALUE_ENUM default_value);

// ---- numbers in names ----

// All digits in order (ab1c2 -> 12); 0 without digits.
BITSCORE_EXPORT long32 asm_get_index_from_string(const char* s);
// The digits after the last non-digit (x12y34 -> 34); 0 when s is empty or ends in a non-digit.
BITSCORE_EXPORT long32 asm_get_index_from_string_at_end(const char* s);
// All digits in order; -1 without digits. Every non-digit is appended to *rest when rest is not null.
BITSCORE_EXPORT long32 asmcc_get_index_from_string2(const char* s, std::string* rest);

// ---- device ----

// Writes one line per instance of the element (position, gid, X, Y, S, Z, tab-separated) to the file.
BITSCORE_EXPORT void asm_dump_element(DEV_ELEMENT_ENUM element, const DEV_BASIC_INFO* basic_info,
                                      const DEV_DIE_INFO* die_info, const FIO_PATH& path);

// ---- atom tests ----

// The bit is legal for the atom and set.
BITSCORE_EXPORT bool asm_test_atom_bit(CDB_ATOM_NODE* atom, CDB_ATOM_BITS_ENUM bit);
// Whether a floating input of the port can be inverted (the physical-port table for atom types 112 to
// 115, the atom's own answer otherwise).
BITSCORE_EXPORT bool asmcc_float_has_programmable_invert(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                         unsigned short index);
// Stops with "Illegal inversion" or "Illegal connection" unless the input's constant or inversion is
// legal for the port; the inversion is checked first.
BITSCORE_EXPORT void asm_validate_port_polarity(CDB_ATOM_NODE* atom, CDB_ATOM_ITERM* iterm,
                                                DB_INPUT_PORT_TYPE port);
// Whether the atom belongs to the hard processor system, and the block type it configures (0 for none);
// *block_type is written only when the pointer is not null.
BITSCORE_EXPORT bool asmcc_atom_is_hps_atom(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type);
// Whether a logic cell's register is in use: a register atom always; a whole cell with a registered
// output or with atom bit 3 or 7 set; in PE test mode (base family 56 only) a cell whose connected inputs
// use one of the register-feeding ports.
BITSCORE_EXPORT bool asm_lcell_register_is_used(CDB_ATOM_NODE* atom, bool pe_test_mode,
                                                DEV_FAMILY_ENUM base_family);

// ---- device-data tree ----

// The data record of the arch group (type, index, block type) in the tree's arch-group table; null when
// the table has none. Index -1 matches an entry without an index.
BITSCORE_EXPORT const ASMDB_DIRT* asm_get_dirt_for_arch_group(const ASMDB_DIRT* root,
                                                              ASMDB_ARCH_GROUP_TYPE type, long32 index,
                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
BITSCORE_EXPORT const ASMDB_DIRT* asm_get_dirt_for_arch_group(const ASMDB_DIRT* root,
                                                              const ASMDB_ARCH_GROUP_BASE* arch_group);

// ---- structured-ASIC tie-off ----

// Makes the atom's input (port, literal index) a constant VCC or GND; with `routing` the routing
// netlist's copy of the input gets the same constant. An input already tied to the other level stops.
BITSCORE_EXPORT void asmcc_fxu_tie_iterm_to_vcc_or_gnd(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                       unsigned short index, bool vcc, bool routing);

// ---- routing connectivity ----
//
// Every walk over routing elements visits each element once: a loop in the routing netlist ends the
// walk where it comes back, as a source node would.

BITSCORE_EXPORT bool asm_is_connected(const CDB_ATOM_OTERM* oterm);
BITSCORE_EXPORT bool asm_is_connected(const CDB_RE_OBJECT* re_object);
// Whether the input's driver node belongs to an atom; the first atom above the input must be `atom`.
BITSCORE_EXPORT bool asm_is_direct_connection(CDB_ATOM_NODE* atom, CDB_ATOM_ITERM* iterm);
// Whether exactly two block-local routing elements lie between source_atom and the input.
BITSCORE_EXPORT bool asm_two_atoms_connected_via_blc(CDB_ATOM_NODE* source_atom, CDB_ATOM_ITERM* iterm);
// Whether the node is a block-local routing element, with its identifiers ("name[index]" split).
BITSCORE_EXPORT bool asmcc_get_blc_re_string_name(const CDB_RE_NODE* node, DEV_ELEMENT_ENUM& block,
                                                  std::string& direction, std::string& name,
                                                  unsigned long& index);
// Whether an element of the type, block-local name and index (-1: any) lies on the path into the input;
// the input's driver node is never compared.
BITSCORE_EXPORT bool asmcc_check_for_specific_re_on_input_path(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                               unsigned short port_index, CDB_RE_TYPE re_type,
                                                               std::string name, long32 index,
                                                               bool stop_at_boundary,
                                                               unsigned long* found_index);
// Whether such an element lies in the fan-out of the output (depth first).
BITSCORE_EXPORT bool asmcc_check_for_specific_re_on_output_path(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                                                unsigned short port_index,
                                                                CDB_RE_TYPE re_type, std::string name,
                                                                long32 index, unsigned long& found_index,
                                                                CDB_RE_NODE** found_node,
                                                                DEV_ELEMENT_ENUM& found_block);
BITSCORE_EXPORT bool asmcc_trace_fanout(CDB_RE_OBJECT* re_oterm, CDB_RE_TYPE re_type, std::string name,
                                        long32 index, unsigned long& found_index, CDB_RE_NODE** found_node,
                                        DEV_ELEMENT_ENUM& found_block);
// Whether a core boundary element lies on the path into the input; re_s (empty on entry) receives the
// node just below the first one.
BITSCORE_EXPORT bool asmcc_find_core_res_to_input(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                  unsigned short port_index, std::vector<CDB_RE_NODE*>& re_s);
// The atom output that drives the routing object, past structured-ASIC pass-through cells; null when
// none.
BITSCORE_EXPORT CDB_ATOM_OTERM* asmcc_get_source_atom_oterm(const CDB_RE_OBJECT* re_object);
