// The DSP setting groups: the base every DSP setting class derives from, with its three row-index
// helpers and its three walks over the device, and the descriptor rows that describe the control-signal
// classes (input routing, inversion, registers and selects, connections, usage mode, data width).
//
// A control-signal class is one row of asmmac_setting_class_rows(): its arch-group type, its name, the
// walk it makes, the reader that turns one visited block or row into a setting (with the input kind, the
// register field or the connection it reads and the line rule), and the flags of the irregular classes.
// ASM_MAC_SETTING_GROUP runs any row; each class is a one-line subclass of it (ASMMAC_SETTING_CLASS) so
// that the factory and a reader still find it by name.
//
// Adding a class of this kind: give it a row, declare it below with ASMMAC_SETTING_CLASS, define it with
// ASMMAC_DEFINE_SETTING_CLASS in asmmac_legacy_classes_rows.cpp and point its factory row in asmmac.cpp
// at asmmac_make<CLASS>.
#pragma once

#include "asmcc_model_export.h"
#include "asmmac_export.h"
#include "bitsdsp_export.h"
#include "zen_long_sys.h"

#include <functional>
#include <vector>

class ASMDB_ARCH_GROUP_BASE;
class CDB_CHIP_DB_ENTRY;
class FIO_PATH;

// The base of every DSP setting class: the database arch group and the MAC model of the compilation
// (not owned). The classes work at the end of the phase only.
class BITSDSP_EXPORT ASM_MAC_ARCH_GROUP : public ASM_ARCH_GROUP {
public:
    // A null model is the internal error "m_mac_model != NULL".
    ASM_MAC_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model);
    ~ASM_MAC_ARCH_GROUP() override;

protected:
    // Where the per-row caches of a single-MAC model keep a local row's data line `bit_index`, and its
    // slot `sub_index`; the DSP block (setting index) that holds output row `row`. By base family.
    ulong32 get_row_data_index(ulong32 local_row, ulong32 bit_index) const;
    ulong32 get_row_slot_index(ulong32 local_row, ulong32 sub_index) const;
    ulong32 get_mac_index_of_row(ulong32 row) const;

    // The arch group's index as an unsigned 32-bit number (-1 reads as all ones).
    ulong32 group_index() const;

    // The three walks; each skips the models that are not used.
    // Row walk: every DSP output row with its model and local row.
    void walk_rows(const std::function<void(ulong32 row, const ASM_SINGLE_MAC_MODEL& model,
                                            ulong32 local_row)>& visit) const;
    // Model walk: the MAC model's blocks in ascending index; with `test_mode`, only the blocks whose
    // mode matches the database arch group's block type.
    void
    walk_models(bool test_mode,
                const std::function<void(ulong32 block, const ASM_SINGLE_MAC_MODEL& model)>& visit) const;
    // Block walk: every DSP block of the device. A block without a model is the internal error
    // "iter != m_mac_models.end()", except in the families whose models exist only for the blocks that
    // hold atoms (30, 31, 32), where such a block is skipped as an unused one.
    void
    walk_blocks(const std::function<void(ulong32 block, const ASM_SINGLE_MAC_MODEL& model)>& visit) const;

    const ASM_MAC_MODEL* m_mac_model;
};

// How a control-signal class visits the device.
enum ASMMAC_WALK : int {
    ASMMAC_WALK_BLOCK,     // every DSP block, no mode test; setting index = block
    ASMMAC_WALK_MODEL,     // the block map with the mode test; setting index = block
    ASMMAC_WALK_ROW_BLOCK, // every DSP output row; setting index = get_mac_index_of_row(row)
    ASMMAC_WALK_ROW,       // every DSP output row; setting index = row
    ASMMAC_WALK_USED,      // the block map without the mode test; setting index = block
};

// What a control-signal class reads of a visited model and when it writes.
enum ASMMAC_READER : int {
    ASMMAC_READ_PIA,        // the line's routing source: type 191 writes its index, 217/222 nothing
    ASMMAC_READ_FAST_MUX,   // the line's routing source: type 191 writes 0, 217/222 the index + 1
    ASMMAC_READ_INVERSION,  // only when the line is used: its inversion as 0/1
    ASMMAC_READ_REGISTER,   // always: whether the line's register is used, as 0/1
    ASMMAC_READ_SELECT,     // only when the register is used: its clock or clear line
    ASMMAC_READ_CONNECTION, // always: one of the block's four register-bank connections, as 0/1
    ASMMAC_READ_USAGE_MODE, // the mode of the local row that the group names
    ASMMAC_READ_NINE_BIT,   // 1 for base width 9, 0 for 18 (other widths: see ASMMAC_STRICT)
    // The readers of the row-data and block-feature classes (asmmac_legacy_classes_row.cpp):
    // a row-data line's routing source: type 191 writes its index, 1309, 1542, 1543 and 1586 nothing,
    // any other type is "Illegal RE type";
    ASMMAC_READ_ROW_SOURCE,
    // only when the row-data line is used: its inversion as 0/1;
    ASMMAC_READ_ROW_INVERSION,
    // a row slot's register statistics (the register and the ASMMAC_ROW_PART);
    ASMMAC_READ_ROW_REGISTER,
    // the block's register-control choice of a kind, unless all ones;
    ASMMAC_READ_REG_CONTROL,
    // a found-flag look-up of the block model (ASMMAC_FEATURE), written when found;
    ASMMAC_READ_FEATURE,
    // whether the pipeline of half g is reset, as 0/1;
    ASMMAC_READ_RESET_PIPELINE,
    // 1 for every visited (used) block.
    ASMMAC_READ_USED,
};

// Which line of the input kind a class reads.
enum ASMMAC_LINE : int {
    ASMMAC_LINE_G,        // the arch group's index
    ASMMAC_LINE_2G,       // twice the arch group's index
    ASMMAC_LINE_ROW_SLOT, // get_row_slot_index(local row, group index) (row walk)
    ASMMAC_LINE_NONE,     // the reader takes no line
    // Row data: the row-data index get_row_data_index(local row, g); the line within it is g mod c.
    ASMMAC_LINE_ROW_DATA,
    // Row data of the model walk: row-data index g / c, line g mod c.
    ASMMAC_LINE_FX_DATA,
    ASMMAC_LINE_LOCAL_ROW, // the local row itself (the group index is not read)
};

// The part of a row slot's register statistics that ASMMAC_READ_ROW_REGISTER reads: the flag is
// written for every visited unit, a clock or clear only when its register is used.
enum ASMMAC_ROW_PART : int {
    ASMMAC_ROW_FLAG,
    ASMMAC_ROW_CLK,
    ASMMAC_ROW_CLR,
};
// The registers of ASMMAC_READ_ROW_REGISTER: ASM_MAC_ROW_DATA_REG_STATS's register types, then the
// scan-in flags (whose part is always the flag).
enum ASMMAC_ROW_REGISTER : int {
    ASMMAC_ROW_SCAN_IN_LOWER = 5,
    ASMMAC_ROW_SCAN_IN_UPPER = 6,
};

// The found-flag look-ups of ASMMAC_READ_FEATURE.
enum ASMMAC_FEATURE : int {
    ASMMAC_CASCADE,
    ASMMAC_CASCADE_1ST,
    ASMMAC_CASCADE_TAPOUT,
    ASMMAC_ROUND_BIAS,
    ASMMAC_SAT_ASYMMETRIC,
    ASMMAC_FIRST_LEVEL_ADD_SUB,
    ASMMAC_SECOND_LEVEL_ADD_SUB,
    ASMMAC_CHAINOUT,
    ASMMAC_CHAININ_ZERO,
    ASMMAC_LOOPBACK,
    ASMMAC_SWITCH_INPUTS,
};

// The register part that ASMMAC_READ_REGISTER and ASMMAC_READ_SELECT read.
enum ASMMAC_REG_PART : int {
    ASMMAC_IREG,
    ASMMAC_PREG,
    ASMMAC_OREG,
    ASMMAC_IREG_CLK,
    ASMMAC_IREG_CLR,
    ASMMAC_PREG_CLK,
    ASMMAC_PREG_CLR,
};

// The connection that ASMMAC_READ_CONNECTION reads.
enum ASMMAC_CONNECTION : int {
    ASMMAC_GROW_LOWER_TO_GROW_LOWER,
    ASMMAC_GROW_UPPER_TO_HROW_LOWER,
    ASMMAC_HROW_LOWER_TO_GROW_UPPER,
    ASMMAC_HROW_UPPER_TO_HROW_UPPER,
};

// Flags of the irregular classes.
enum ASMMAC_CLASS_FLAG : unsigned {
    ASMMAC_STRICT = 1u,     // PIA: 217 and 222 are "Illegal RE type"; nine-bit: widths but 9 and 18
                            // are "Illegal width"
    ASMMAC_SKIP_UNSET = 2u, // usage mode: the unset mode (6) writes nothing
    // The row-swap rule: on a model with structured-ASIC style shifting the group index must be 0 or 1
    // and is used swapped; 2 or more is the internal error "signal_index < 2" or
    // "model_row_local_index < 2".
    ASMMAC_SWAP_SIGNAL = 4u,
    ASMMAC_SWAP_ROW = 8u,
};

struct ASMMAC_SETTING_CLASS_ROW {
    int type;               // arch-group type
    const char* class_name; // the class that runs the row
    ASMMAC_WALK walk;
    ASMMAC_READER reader;
    // the input kind (MAC_INPUT_PORT_TYPE), connection, row register, register-control kind or
    // feature the reader takes
    int key;
    int part; // the register part of ASMMAC_READ_REGISTER / ASMMAC_READ_SELECT / ASMMAC_READ_ROW_REGISTER,
              // else 0
    ASMMAC_LINE line;
    unsigned flags;
};

// Every control-signal class's row, in ascending type.
BITSDSP_EXPORT const std::vector<ASMMAC_SETTING_CLASS_ROW>& asmmac_setting_class_rows();
// The rows of the row-data and block-feature classes (types 2139 and up), in ascending type; part of
// asmmac_setting_class_rows().
const std::vector<ASMMAC_SETTING_CLASS_ROW>& asmmac_row_class_rows();
// The row of an arch-group type (internal error "Unknown setting class" when there is none).
BITSDSP_EXPORT const ASMMAC_SETTING_CLASS_ROW& asmmac_setting_class_row(int type);

// A control-signal class: the walk and the reader of its row.
class BITSDSP_EXPORT ASM_MAC_SETTING_GROUP : public ASM_MAC_ARCH_GROUP {
public:
    ASM_MAC_SETTING_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model,
                          const ASMMAC_SETTING_CLASS_ROW& row);
    ~ASM_MAC_SETTING_GROUP() override;

    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_end_of_phase() override { return 1; }

    const ASMMAC_SETTING_CLASS_ROW& row() const { return m_row; }

private:
    // The setting of one visited unit: false when it writes nothing.
    bool read(const ASM_SINGLE_MAC_MODEL& model, ulong32 line, ulong32 local_row, ulong32& value) const;
    bool read_routing(const ASM_SINGLE_MAC_MODEL& model, ulong32 line, ulong32& value) const;
    // The readers of the row-data and block-feature rows (asmmac_legacy_classes_row.cpp); `line` is the
    // unit's line after the row's line rule and the row-swap rule.
    bool read_row_feature(const ASM_SINGLE_MAC_MODEL& model, ulong32 line, ulong32& value) const;
    // The group index after the row-swap rule of the row's flags, for one visited model.
    ulong32 swapped_line(const ASM_SINGLE_MAC_MODEL& model, ulong32 line) const;

    const ASMMAC_SETTING_CLASS_ROW& m_row;
};

#define ASMMAC_SETTING_CLASS(NAME)                                                                           \
    class NAME final : public ASM_MAC_SETTING_GROUP {                                                        \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model);                       \
        ~NAME() override;                                                                                    \
    }
#define ASMMAC_DEFINE_SETTING_CLASS(NAME, TYPE)                                                              \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model)                      \
        : ASM_MAC_SETTING_GROUP(arch_group, mac_model, asmmac_setting_class_row(TYPE)) {}                    \
    NAME::~NAME() {}

// ---- Input routing (PIA selection and fast muxes) ----
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_ADD_NSUB);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_CE);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_CLK);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_CLR);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_SIGN);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_ZERO_ACC);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_SMODE);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_SCAN_LOWER);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_SCAN_UPPER);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_ROUNDAC);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_ROUNDRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_SATAC);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_SATRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_ROTATE);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_SHFTR);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_ZERO_CHAINOUT);
ASMMAC_SETTING_CLASS(ASM_MAC_PIA_TO_LOOPZERO);
ASMMAC_SETTING_CLASS(ASM_MAC_ADD_NSUB_FAST_MUX);
ASMMAC_SETTING_CLASS(ASM_MAC_CLK_FAST_MUX);
ASMMAC_SETTING_CLASS(ASM_MAC_CLR_FAST_MUX);
ASMMAC_SETTING_CLASS(ASM_MAC_SIGN_FAST_MUX);
ASMMAC_SETTING_CLASS(ASM_MAC_ZERO_ACC_FAST_MUX);

// ---- Inversion ----
ASMMAC_SETTING_CLASS(ASM_MAC_ADD_NSUB_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_CE_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_CLK_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_CLR_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_SIGN_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_ZERO_ACC_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_LOOPZERO_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_ZERO_CHAINOUT_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_SMODE_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_ROUNDRS_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_ROUNDAC_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_SATRS_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_SATAC_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_ROTATE_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_SHFTR_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_SCAN_UPPER_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_SCAN_LOWER_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_SCAN_LOWER_INVERT_FX);

// ---- Registers ----
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_ADD_NSUB);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_SIGN);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_ZERO_ACC);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_LOOPZERO);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_SMODE);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_SATAC);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_ROUNDAC);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_SATRS);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_ROUNDRS);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_SHFTR);
ASMMAC_SETTING_CLASS(ASM_MAC_IREG_ROTATE);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_ADD_NSUB);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_SIGN);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_ZERO_ACC);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_LOOPZERO);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_SMODE);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_ROUNDAC);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_SATAC);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_ROUNDRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_SATRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_NEG);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_SHFTR);
ASMMAC_SETTING_CLASS(ASM_MAC_PREG_ROTATE);
ASMMAC_SETTING_CLASS(ASM_MAC_OREG_LOOPZERO);
ASMMAC_SETTING_CLASS(ASM_MAC_OREG_ZERO_CHAINOUT);
ASMMAC_SETTING_CLASS(ASM_MAC_OREG_ROUNDAC);
ASMMAC_SETTING_CLASS(ASM_MAC_OREG_SATAC);
ASMMAC_SETTING_CLASS(ASM_MAC_OREG_SHFTR);
ASMMAC_SETTING_CLASS(ASM_MAC_OREG_ROTATE);

// ---- Clock and clear selects ----
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLK_ADD_NSUB);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLK_SIGN);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLK_ZERO_ACC);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLK_SMODE);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLK_SATAC);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLK_ROUNDAC);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLK_SATRS);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLK_ROUNDRS);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLR_ADD_NSUB);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLR_SIGN);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLR_ZERO_ACC);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLR_SMODE);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLR_ROUNDAC);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLR_SATAC);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLR_ROUNDRS);
ASMMAC_SETTING_CLASS(ASM_MAC_ISELECT_CLR_SATRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLK_ADD_NSUB);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLK_SIGN);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLK_ZERO_ACC);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLK_SMODE);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLK_SATAC);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLK_SATRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLK_ROUNDRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLK_NEG);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLR_ADD_NSUB);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLR_SIGN);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLR_ZERO_ACC);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLR_SMODE);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLR_SATAC);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLR_ROUNDRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLR_SATRS);
ASMMAC_SETTING_CLASS(ASM_MAC_PSELECT_CLR_NEG);

// ---- Connections, usage mode and data width ----
ASMMAC_SETTING_CLASS(ASM_MAC_CONNECT_GROW_LOWER_IREG_TO_GROW_LOWER_OUT);
ASMMAC_SETTING_CLASS(ASM_MAC_CONNECT_GROW_UPPER_IREG_TO_HROW_LOWER_OUT);
ASMMAC_SETTING_CLASS(ASM_MAC_CONNECT_HROW_LOWER_IREG_TO_GROW_UPPER_OUT);
ASMMAC_SETTING_CLASS(ASM_MAC_CONNECT_HROW_UPPER_IREG_TO_HROW_UPPER_OUT);
ASMMAC_SETTING_CLASS(ASM_MAC_USAGE_MODE);
ASMMAC_SETTING_CLASS(ASM_MAC_ENCODED_USAGE_MODE);
ASMMAC_SETTING_CLASS(ASM_MAC_USE_NINE_BIT_DATA_WIDTH);
ASMMAC_SETTING_CLASS(ASM_MAC_USE_NINE_BIT_DATA_WIDTH_PER_ROW);
