// The structured-ASIC RAM settings (see asmram_fxram.h).
#define ASMRAM_SOURCE "comp/asmram/asmram_fxram"
#include "asmram_fxram.h"

#include "asmram_util.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "ztl_bool_vector_sys.h"

using namespace asmram;

void ASMRAM_FXRAM_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (atom != nullptr && atom->is_fx_ram())
        process_fx_ram(atom, streams);
}

ulong32 ASMRAM_FXRAM_GROUP::mode_flags(const CDB_ATOM_NODE* atom) {
    // The RAM flags bit set (setting 0); its first 32-bit word holds the flags used here.
    ZTL_BOOL_VECTOR bits;
    ASMRAM_CHECK(ASM_MODEL::s_cga_interface->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(0), &bits),
                 "Illegal access");
    ulong32 flags = 0;
    for (unsigned n = 0; n < 32 && n < bits.size(); ++n)
        if (bits.test(n))
            flags |= 1u << n;
    return flags;
}

void ASMRAM_FXRAM_INVERT_PORT::process_fx_ram(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(m_port), 0);
    if (iterm == nullptr || !iterm->is_connected())
        return;
    bool value = iterm->is_inverted();
    if (iterm->is_vcc_or_gnd())
        value = iterm->is_vcc() != atom->is_default_high(P(m_port));
    mux_select(fx_index(), value ? 1 : 0, streams);
}

void ASMRAM_FXRAM_FLAG_GROUP::process_fx_ram(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const ulong32 flags = mode_flags(atom);
    if (m_when < 0 || flag(flags, m_when))
        mux_select(fx_index(), flag(flags, m_flag) ? 1 : 0, streams);
}

void ASMRAM_RAM_CONTENT_RLX_FXRAM::process_fx_ram(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!flag(mode_flags(atom), 2))
        return;
    CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    ZTL_BOOL_VECTOR content;
    // The content has a bit vector of its own (setting 1): setting 0 holds the flags.
    ASMRAM_CHECK(cga->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(1), &content), "Illegal atom");
    ulong32 address_width = 0, data_width = 0, first_address = 0, last_address = 0;
    ASMRAM_CHECK(cga->get_uint_data(atom, CGA_UINT_DATA_ENUM(128), &address_width),
                 "s_cga_interface->get_uint_data(atom, CGA_UINT_ADDRESS_WIDTH, &address_width)");
    ASMRAM_CHECK(cga->get_uint_data(atom, CGA_UINT_DATA_ENUM(38), &data_width),
                 "s_cga_interface->get_uint_data(atom, CGA_UINT_DATA_WIDTH, &data_width)");
    ASMRAM_CHECK(cga->get_uint_data(atom, CGA_UINT_DATA_ENUM(130), &first_address),
                 "s_cga_interface->get_uint_data(atom, CGA_UINT_FIRST_ADDRESS, &first_address)");
    ASMRAM_CHECK(cga->get_uint_data(atom, CGA_UINT_DATA_ENUM(131), &last_address),
                 "s_cga_interface->get_uint_data(atom, CGA_UINT_LAST_ADDRESS, &last_address)");
    // 64-bit products: a bad address range must not wrap into a plausible size.
    const long long num_addresses = static_cast<long long>(last_address) - first_address + 1;
    ASMRAM_CHECK(num_addresses > 0 &&
                     static_cast<unsigned long long>(num_addresses) * data_width == content.size(),
                 "num_addresses * data_width == content_size");

    // The block identity that synthesis assigned and field 10 of its record; an identity or a field that
    // cannot be read counts as invalid (it never stands for record 0).
    long32 fx_id = 0;
    int record_field = 0;
    bool record_read = cga->get_int_data(atom, CGA_INT_DATA_ENUM(191), &fx_id);
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_FX_INFO* fx_info = device == nullptr ? nullptr : device->get_fx_info();
    record_read = record_read && fx_info != nullptr &&
                  fx_info->get_record_value(static_cast<int>(fx_id), 10, &record_field);

    ulong32 max_depth = 0, offset = 0;
    switch (address_width) {
    case 1:
    case 2:
    case 3:
        max_depth = 16;
        offset = address_width == 1 ? 14 : address_width == 2 ? 12 : 8;
        ASMRAM_CHECK(record_read && record_field == 4, "invalid fx_id has been assigned during synthesis");
        break;
    case 4:
        max_depth = 16;
        break;
    case 5:
        max_depth = 32;
        break;
    case 6:
        max_depth = 64;
        break;
    default:
        ASMRAM_ERROR("Unexpected address width");
    }
    const ulong32 n = static_cast<ulong32>(num_addresses);
    // The words start at the offset within each data bit's column: they must all fit below the depth.
    ASMRAM_CHECK(static_cast<unsigned long long>(offset) + n <= max_depth, "max_depth >= num_addresses");
    for (ulong32 a = 0; a < n; ++a) {
        for (ulong32 b = 0; b < data_width; ++b) {
            const ulong32 position = a + b * max_depth + offset;
            const bool value = content.test(b * n + a);
            mux_select(fx_index(), position, value, streams);
            asmram_debug("%d -> %d", static_cast<int>(position), value ? 1 : 0);
        }
    }
}
