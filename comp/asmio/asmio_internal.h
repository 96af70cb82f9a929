// Helpers shared by the pin model's sources.
#pragma once

#include "asmio_pin_model_export.h"
#include "bitsbase/asmdb_die.h"
#include "filecore/fio_output_file.h"
#include "msgcore/msg_internal_error.h"

#include <iosfwd>
#include <memory>
#include <string>

#define ASMIO_TAG "ASMIO"

// Stops the run with `text` as the internal error when `cond` fails.
#define ASMIO_REQUIRE(cond, text)                                                                            \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report((text), ASMIO_TAG, __FILE__, __LINE__);                               \
    } while (0)
#define ASMIO_FAIL(text) MSG_INTERNAL_ERROR::report((text), ASMIO_TAG, __FILE__, __LINE__)

namespace asmio_detail {

using MODEL = ASMIO_MODULAR_IO_PIN_MODEL;
using USAGE = MODEL::ASMIO_IO_USAGE_ENUM;

inline USAGE usage_of(int value) { return static_cast<USAGE>(value); }
inline ASMDB_ARCH_GROUP_BLOCK_TYPE block(int value) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(value); }

// The physical implementation of a location; a failed read stops the run.
long32 read_phys_impl(ulong32 gid);
// "elem_type == <name of the element>".
std::string element_requirement_text(int element);
// The atom-kind tests of the atom netlist.
bool is_ddio_out(const CDB_ATOM_NODE* atom);
bool is_ddio_oe(const CDB_ATOM_NODE* atom);
bool is_half_rate_input(const CDB_ATOM_NODE* atom);
bool is_pseudo_diff_out(const CDB_ATOM_NODE* atom);
bool is_input_phase_alignment(const CDB_ATOM_NODE* atom);
bool is_output_phase_alignment(const CDB_ATOM_NODE* atom);
bool is_output_alignment(const CDB_ATOM_NODE* atom);
bool is_dqs_delay_chain(const CDB_ATOM_NODE* atom);
bool is_dqs_enable(const CDB_ATOM_NODE* atom);
bool is_dqs_enable_ctrl(const CDB_ATOM_NODE* atom);
bool is_io_clock_divider(const CDB_ATOM_NODE* atom);
bool is_duty_cycle_adjustment(const CDB_ATOM_NODE* atom);
bool is_read_fifo(const CDB_ATOM_NODE* atom);
bool is_read_fifo_read_enable(const CDB_ATOM_NODE* atom);
bool is_read_fifo_read_clock_select(const CDB_ATOM_NODE* atom);
bool is_virtual_fifo(const CDB_ATOM_NODE* atom);
bool is_io_config(const CDB_ATOM_NODE* atom);
bool is_dqs_config(const CDB_ATOM_NODE* atom);
bool is_clk_phase_select(const CDB_ATOM_NODE* atom);
bool is_lfifo(const CDB_ATOM_NODE* atom);

// Whether the chip model finds a container of that element kind for the gid.
bool is_inside(ulong32 gid, int container);

// Opens a builder's list of module representatives when asmio_dump_model is on (dump stays null when it
// is off); closing writes it out, or posts why it cannot be written.
void open_representative_dump(std::unique_ptr<FIO_OUTPUT_FILE>& dump, const char* name);
void close_representative_dump(std::unique_ptr<FIO_OUTPUT_FILE>& dump);

} // namespace asmio_detail
