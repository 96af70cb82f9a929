// The core PLL clock-output select groups: an output pin carries a PLL clock over the dedicated path when
// its output buffer is fed, directly or through one external clock buffer, by a PLL of the dedicated
// clock-output kind. Their factory rows are here too.
#include "asmio_termination.h"

#include "bitsbase/asmdb_arch_group.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_pad_info.h"

#include "asmio_buffer.h"

using namespace asmio_buffer;

namespace {

const DB_INPUT_PORT_TYPE OBUF_DATA_IN = DB_INPUT_PORT_TYPE(9);
const DB_INPUT_PORT_TYPE CLKBUF_IN = DB_INPUT_PORT_TYPE(10);
const int DEDICATED_CLOCK_OUTPUT = 47;
const int ATOM_TYPE_EXTERNAL_CLKBUF = 286;
const int ATOM_TYPE_PLL = 280;
enum : int { PAD_PLL_CLOCK_OUT = 10, PAD_PAIR_PIN = 66, PAD_COMPLEMENT = 6, STD_DIFFERENTIAL = 11 };

// The source node of a connected, untied input; null otherwise.
CDB_ATOM_NODE* driven_source(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(port, 0);
    if (!cdb_is_connected(term) || term->is_vcc_or_gnd() || term->get_source() == nullptr)
        return nullptr;
    return term->get_source()->get_my_node();
}

bool dedicated(const CDB_ATOM_NODE* pll) {
    long32 value = 0;
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMIO_GROUP_CHECK(proxy != nullptr && proxy->get_die_info() != nullptr &&
                          proxy->get_die_info()->get_int_data(static_cast<ulong32>(pll->get_location_index()), 0,
                                                              &value),
                      "s_ddb_proxy->get_die_info()->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &int_data)");
    return value == DEDICATED_CLOCK_OUTPUT;
}

// The PLL walk with the atom-kind tests: the data input's source, through one clock buffer to its source
// when that buffer's input is driven.
CDB_ATOM_NODE* walk_to_pll(const CDB_ATOM_NODE* obuf) {
    CDB_ATOM_NODE* node = driven_source(obuf, OBUF_DATA_IN);
    if (node != nullptr && node->is_clkbuf())
        if (CDB_ATOM_NODE* feed = driven_source(node, CLKBUF_IN))
            node = feed;
    return node;
}

bool is_dedicated_pll(const CDB_ATOM_NODE* node) { return node != nullptr && node->is_pll() && dedicated(node); }

// The pad atom the pin model records for the group's I/O, and its pad.
CDB_ATOM_NODE* recorded_pad_atom(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 index) {
    CDB_ATOM_NODE* pad_atom = ASM_MODEL::s_modular_io_pin_model->get_io_pad_pointer(arch_group->get_block_type(), index);
    ASMIO_GROUP_CHECK(pad_atom != nullptr, "Illegal I/O Standard");
    return pad_atom;
}

const DEV_PAD* pad_of(const CDB_ATOM_NODE* atom) { return pad_at(static_cast<ulong32>(atom->get_location_index())); }

// The differential check of a PLL clock-output pin that is not fed over the dedicated path.
void check_not_differential_clock_out(const ASMDB_ARCH_GROUP_BASE* arch_group, long32 index) {
    CDB_ATOM_NODE* pad_atom = recorded_pad_atom(arch_group, index);
    const int standard = read_io_standard(pad_atom);
    const DEV_PAD* pad = pad_of(pad_atom);
    if (pad_flag(pad, PAD_PLL_CLOCK_OUT) && standard_flag(standard_at(pad, standard), STD_DIFFERENTIAL))
        ASMIO_GROUP_FAIL("You can't use differential IO on PLL clock out pin that is not connected directly to an "
                         "external clock buffer connected to the counter 0 output of a PLL.");
}

// Whether the output buffer's data input is driven (the groups look at nothing else).
bool data_driven(const CDB_ATOM_NODE* atom) {
    return atom->is_io_obuf() && driven_source(atom, OBUF_DATA_IN) != nullptr;
}

void require_user_family(std::initializer_list<int> families) {
    const int family = static_cast<int>(ASM_MODEL::s_user_family);
    for (int f : families)
        if (f == family)
            return;
    ASMIO_GROUP_FAIL("Unexpected Family for IO archgroup");
}

} // namespace

ASMIO_MIO_CORE_PLL_SELECT::ASMIO_MIO_CORE_PLL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    require_user_family({14, 16, 44, 49});
}

void ASMIO_MIO_CORE_PLL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !data_driven(atom))
        return;
    CDB_ATOM_NODE* src = driven_source(atom, OBUF_DATA_IN);
    bool through_clkbuf = true;
    if (static_cast<int>(src->get_atom_type()) == ATOM_TYPE_EXTERNAL_CLKBUF) {
        CDB_ATOM_NODE* feed = driven_source(src, CLKBUF_IN);
        through_clkbuf = feed != nullptr;
        if (feed != nullptr)
            src = feed;
    }
    if (through_clkbuf && static_cast<int>(src->get_atom_type()) == ATOM_TYPE_PLL && dedicated(src)) {
        mux_select(static_cast<ulong32>(index), 1, streams);
        return;
    }
    check_not_differential_clock_out(m_asmdb_arch_group, index);
}

ASMIO_MIO_ZARVID_CORE_PLL_SELECT::ASMIO_MIO_ZARVID_CORE_PLL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    require_user_family({42});
}

void ASMIO_MIO_ZARVID_CORE_PLL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !data_driven(atom))
        return;
    if (is_dedicated_pll(walk_to_pll(atom))) {
        mux_select(static_cast<ulong32>(index), 1, streams);
        return;
    }
    check_not_differential_clock_out(m_asmdb_arch_group, index);
}

ASMIO_MIO_GRENDAL_CORE_PLL_SELECT::ASMIO_MIO_GRENDAL_CORE_PLL_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    require_user_family({7, 8, 9, 17, 48, 50, 51});
}

void ASMIO_MIO_GRENDAL_CORE_PLL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !data_driven(atom))
        return;
    const bool select = is_dedicated_pll(walk_to_pll(atom));
    CDB_ATOM_NODE* pad_atom = recorded_pad_atom(m_asmdb_arch_group, index);
    const int standard = read_io_standard(pad_atom);
    const DEV_PAD* pad = pad_of(pad_atom);
    const bool positive = pad_flag(pad, PAD_PAIR_PIN);
    if (select && (!standard_flag(standard_at(pad, standard), STD_DIFFERENTIAL) || positive))
        mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_RLX_CORE_PLL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_obuf())
        return;
    const long32 group = m_asmdb_arch_group->get_index();
    bool match = false;
    if (driven_source(atom, OBUF_DATA_IN) != nullptr) {
        CDB_ATOM_NODE* node = walk_to_pll(atom);
        if (is_dedicated_pll(node)) {
            DEV_LOCATION location;
            ASM_MODEL::s_ddb_proxy->get_die_info()->get_location(static_cast<ulong32>(node->get_location_index()),
                                                                 location);
            const int component = static_cast<unsigned short>(location.get_location(15));
            match = (component - 1) % 2 == group;
        }
    }
    CDB_ATOM_NODE* pad_atom = recorded_pad_atom(m_asmdb_arch_group, index);
    read_io_standard(pad_atom);
    const DEV_PAD* pad = pad_of(pad_atom);
    if (!match)
        return;
    if (!pad_flag(pad, PAD_PAIR_PIN)) {
        // The negative pin writes at its complementary pad's index; a pad without one has nothing to write.
        index = -1;
        const DEV_PAD_INFO* pads = ASM_MODEL::s_ddb_proxy->get_pad_info();
        const DEV_PAD* complement = pad != nullptr && pad->is_valid_int_enum(PAD_COMPLEMENT) && pads != nullptr
                                        ? pads->get_pad(static_cast<ulong32>(pad->get_int_data(PAD_COMPLEMENT)))
                                        : nullptr;
        if (complement != nullptr && complement->is_valid_int_enum(0)) {
            ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
            index = static_cast<long32>(ASM_MODEL::s_modular_io_pin_model->look_up_io_block_type_and_index(
                static_cast<unsigned int>(complement->get_int_data(0)), type));
        }
        if (index < 0)
            return;
    }
    mux_select(static_cast<ulong32>(index), 1, streams);
}

namespace {

const ASMIO_FACTORY_ROW k_mio_rows[] = {
    ASMIO_ROW(149, 149, ASMIO_MIO_CORE_PLL_SELECT),
    ASMIO_ROW(150, 150, ASMIO_MIO_GRENDAL_CORE_PLL_SELECT),
    ASMIO_ROW(151, 151, ASMIO_MIO_ZARVID_CORE_PLL_SELECT),
    ASMIO_ROW(2458, 2458, ASMIO_MIO_RLX_CORE_PLL_SELECT),
};
const ASMIO_FACTORY_ROWS k_mio_registered(ASMIO_FACTORY_MIO, k_mio_rows);

const ASMIO_FACTORY_ROW k_sundrav_rows[] = {
    ASMIO_ROW(150, 150, ASMIO_MIO_GRENDAL_CORE_PLL_SELECT),
};
const ASMIO_FACTORY_ROWS k_sundrav_registered(ASMIO_FACTORY_SUNDRAV_MIO, k_sundrav_rows);

} // namespace
