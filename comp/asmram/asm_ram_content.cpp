// The memory content writers of the small, medium and large RAM blocks.
#define ASMRAM_SOURCE "comp/asmram/asm_ram_content"
#include "asmram_util.h"

#include "asmcc_const_cache_export.h"
#include "asmram_content_export.h"
#include "asmram_mem_registrar_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "filecore/fio_output_file.h"
#include "gencore/gen_core.h"
#include "memcore/mem_core.h"
#include "netutil/cut_ram_util.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <string>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_dump_ram_content"};
} // namespace

using namespace asmram;

namespace {

const char* const REGTEST_SECTION = "General Section";
const char* const REGTEST_KEY = "DUMP_CHECKERBOARD_PATTERN_BIT";

bool is_pattern_value(int value) {
    return value == 2 || (value >= 286 && value <= 290);
}

// Restores the group's uninitialised-content value when the atom's write ends, however it ends.
class PATTERN_SCOPE {
public:
    explicit PATTERN_SCOPE(ASM_RAM_ARCH_GROUP& group)
        : m_group(group), m_saved(group.get_uninitialized_content_pattern()) {}
    PATTERN_SCOPE(const PATTERN_SCOPE&) = delete;
    PATTERN_SCOPE& operator=(const PATTERN_SCOPE&) = delete;
    ~PATTERN_SCOPE() { m_group.set_uninitialized_content_pattern(m_saved); }
    int saved() const { return m_saved; }

private:
    ASM_RAM_ARCH_GROUP& m_group;
    int m_saved;
};

// Maps a physical address line: p <= threshold to bit p, the next r lines (column selects) to none, the
// lines above to p - r.
long32 map_address_line(int p, int threshold, int r) {
    if (p < 0)
        return -1;
    if (p <= threshold)
        return p;
    if (p <= threshold + r)
        return -1;
    return p - r;
}

ulong32 bit_of(long32 position) {
    return position < 0 ? 0u : (1u << static_cast<unsigned>(position));
}

} // namespace

namespace {

// One formatted line of the content dump.
void dump_printf(FIO_OUTPUT_FILE& file, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (length > 0)
        file.write(line, std::min(static_cast<std::size_t>(length), sizeof(line) - 1));
}

} // namespace

// ---- the shared steps ----

ASM_RAM_CONTENT_WRITER::ASM_RAM_CONTENT_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               ASM_RAM_MODEL_BASE* ram_model, const FIO_PATH* path)
    : ASM_RAM_ARCH_GROUP(arch_group, ram_model),
      m_dump_ram_content(cfg_is_on("asm_dump_ram_content", false)) {
    if (path != nullptr)
        m_dump_path = *path;
}

ASM_RAM_CONTENT_WRITER::~ASM_RAM_CONTENT_WRITER() {
    delete m_dump;
}

ulong32 ASM_RAM_CONTENT_WRITER::column_count() const {
    ASMRAM_CHECK(ASM_MODEL::s_asm_const_cache != nullptr, "s_asm_const_cache != NULL");
    return static_cast<ulong32>(
        ASM_MODEL::s_asm_const_cache->get_constant(DT(213), m_ram_model->get_ram_block_type()));
}

bool ASM_RAM_CONTENT_WRITER::pattern_in_force() const {
    return is_pattern_value(m_uninitialized_content_pattern);
}

bool ASM_RAM_CONTENT_WRITER::content_bit(const ATOM_CONTENT& c, ulong32 bit, ulong32 address) {
    // A RAM filled with a pattern has no content of its own to index.
    if (pattern_in_force())
        return get_uninitialized_content_bit(m_phase);
    const unsigned long long index = static_cast<unsigned long long>(bit) * c.depth + address;
    ASMRAM_CHECK(index < c.content.size(), "ram_content_index < ram_content.size()");
    return c.content.test(static_cast<unsigned>(index));
}

void ASM_RAM_CONTENT_WRITER::after_bit(const ATOM_CONTENT&, ulong32 address, ulong32 physical_address,
                                       ulong32 logical_bit, ulong32 physical_bit, ulong32 eab_bit,
                                       bool value) {
    if (pattern_in_force())
        m_phase = !m_phase;
    if (m_dump != nullptr)
        dump_printf(*m_dump, "0x%x\t0x%x\t%u\t%u\t%u\t%d\n", static_cast<unsigned>(address),
                    static_cast<unsigned>(physical_address), static_cast<unsigned>(logical_bit),
                    static_cast<unsigned>(physical_bit), static_cast<unsigned>(eab_bit), value ? 1 : 0);
    if (tst_is_regtest_mode()) {
        std::string setting;
        if (tst_get_value(REGTEST_SECTION, REGTEST_KEY, setting) && gen_stricmp(setting.c_str(), "ON") == 0)
            tst_set_value(REGTEST_SECTION, REGTEST_KEY, value ? "bit_value : 1" : "bit_value : 0");
    }
}

int ASM_RAM_CONTENT_WRITER::physical_address_line(const ATOM_CONTENT& c, ulong32 i) const {
    return CUT_RAM_UTIL::get_physical_index(c.atom, P(c.view == 1 ? 108 : 107), static_cast<int>(i));
}

template <class MAP>
ulong32 ASM_RAM_CONTENT_WRITER::physical_address(const ATOM_CONTENT& c, ulong32 base, ulong32 address,
                                                 MAP map) const {
    ulong32 physical = base;
    for (ulong32 i = 0; i < c.address_width && i < 32; ++i)
        if ((address >> i) & 1u)
            physical |= bit_of(map(physical_address_line(c, i)));
    return physical;
}

template <class MAP>
ulong32 ASM_RAM_CONTENT_WRITER::spare_address_mask(const ATOM_CONTENT& c, ulong32 from, ulong32 to,
                                                   MAP map) const {
    const int port = c.view == 1 ? 108 : 107;
    ulong32 mask = 0;
    for (ulong32 i = from; i < to; ++i) {
        const CDB_ATOM_ITERM* iterm = c.atom->get_input_term_by_type(P(port), static_cast<unsigned short>(i));
        ASMRAM_CHECK(iterm != nullptr, "atom_iterm != NULL");
        if (iterm->is_vcc())
            mask |= bit_of(map(physical_address_line(c, i)));
    }
    return mask;
}

void ASM_RAM_CONTENT_WRITER::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 eab = eab_index();
    if (eab == -1 || atom == nullptr || !atom->is_ram())
        return;
    ATOM_CONTENT c;
    c.atom = atom;
    c.eab = static_cast<ulong32>(eab);
    c.mode_a = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    if (m_dump_ram_content) {
        m_dump_path.base("asm_ram" + std::to_string(eab));
        m_dump_path.extension("dmp");
    }
    PATTERN_SCOPE pattern(*this);
    if (t(c.mode_a, 1) || t(c.mode_a, 2))
        m_uninitialized_content_pattern = 3;
    else if (!is_pattern_value(pattern.saved()))
        return;
    m_phase = false;

    c.view = CUT_RAM_UTIL::get_content_view(atom);
    c.content = CUT_RAM_UTIL::get_content(atom);
    const ulong32 first = CUT_RAM_UTIL::get_first_address(atom, c.view);
    const ulong32 last = CUT_RAM_UTIL::get_last_address(atom, c.view);
    c.depth = last >= first ? last - first + 1 : 0;
    c.address_width = static_cast<ulong32>(CUT_RAM_UTIL::get_address_width(atom, c.view));
    c.data_width = CUT_RAM_UTIL::get_data_width(atom, c.view);
    c.mode_width = CUT_RAM_UTIL::get_data_width_mode(atom, c.view);

    int port = 0;
    c.packed = t(c.mode_a, 31);
    if (c.packed && packed_base() != 0) {
        if (CUT_RAM_UTIL::get_physical_port(atom) != 0) {
            c.packed_on_port_b = true;
            port = 1;
            c.mode_width = CUT_RAM_UTIL::get_data_width_mode(atom, 1);
        } else {
            c.base_address = packed_base();
        }
    }
    if (uses_data_out_map()) {
        // Invert the data-out map: one physical line per logical data bit.
        const std::vector<long32>& map = m_ram_model->get_data_out_physical_to_logical_map(
            c.eab, port == 0 ? ASM_RAM_MODEL_SPACE::PORT_A : ASM_RAM_MODEL_SPACE::PORT_B);
        c.logical_to_physical.assign(c.data_width, -1);
        for (std::size_t p = 0; p < map.size(); ++p) {
            const long32 logical = map[p];
            if (logical < 0 || static_cast<ulong32>(logical) >= c.data_width)
                continue;
            ASMRAM_CHECK(c.logical_to_physical[static_cast<std::size_t>(logical)] == -1,
                         "data_out_logical_to_physical_map[logical_index] == -1");
            c.logical_to_physical[static_cast<std::size_t>(logical)] = static_cast<long32>(p);
        }
    }
    if (m_dump_ram_content) {
        m_dump = new FIO_OUTPUT_FILE(m_dump_path.fullpath());
        dump_printf(*m_dump, "Port A\nMode width = %d\n%s : %u - %u\n", c.mode_width,
                    atom->get_name().c_str(), static_cast<unsigned>(first), static_cast<unsigned>(last));
        dump_printf(*m_dump, "   \t   \tDat\tDat\t   \t   \t   \n");
        dump_printf(*m_dump, "EAB\tPhy\tLog\tPhy\tASM\tBit\n");
        dump_printf(*m_dump, "Add\tAdd\tbit\tbit\tbit\tVal\n");
    }
    // The dump is written out when the content is; a content write that stops leaves no dump.
    struct CLOSE_DUMP {
        FIO_OUTPUT_FILE*& file;
        int exceptions = std::uncaught_exceptions();
        ~CLOSE_DUMP() {
            if (file != nullptr && std::uncaught_exceptions() == exceptions && !file->commit())
                fio_post_cannot_write(file->path(), file->reason());
            delete file;
            file = nullptr;
        }
    } close_dump{m_dump};
    write(c, streams);
}

// ---- small blocks ----

ASM_RAM_CONTENT_KRN_SEAB::ASM_RAM_CONTENT_KRN_SEAB(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                   ASM_RAM_MODEL_BASE* ram_model, const FIO_PATH* path)
    : ASM_RAM_CONTENT_WRITER(arch_group, ram_model, path) {}

long32 ASM_RAM_CONTENT_KRN_SEAB::eab_index() const {
    return ASM_MODEL::s_eab_index_seab;
}

void ASM_RAM_CONTENT_KRN_SEAB::write(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) {
    const int mode = c.mode_width;
    const bool parity = mode == 9 || mode == 18;
    int r = 0;
    switch (mode) {
    case 1:
        r = 0;
        break;
    case 2:
        r = 1;
        break;
    case 4:
        r = 2;
        break;
    case 8:
    case 9:
        r = 3;
        break;
    case 16:
    case 18:
        r = 4;
        break;
    default:
        ASMRAM_ERROR("Unsupported address width");
    }
    const ulong32 columns = column_count();
    ASMRAM_CHECK(columns != 0, "column_count != 0");
    auto map = [r](int p) { return map_address_line(p, 3, r); };
    // Spare inputs up to the block's full address width for the mode (512 data bits).
    ulong32 full_width = 0;
    while ((1u << full_width) * static_cast<unsigned>(mode) < 512u)
        ++full_width;
    const ulong32 base =
        c.address_width < full_width ? spare_address_mask(c, c.address_width, full_width, map) : 0;
    for (ulong32 a = 0; a < c.depth; ++a) {
        const ulong32 physical = physical_address(c, base, a, map);
        const ulong32 row = physical / columns;
        const ulong32 column = physical % columns;
        for (ulong32 b = 0; b < c.data_width; ++b) {
            const bool value = content_bit(c, b, a);
            const long32 phys = c.logical_to_physical[b];
            if (phys == -1)
                continue;
            ulong32 e = (row * static_cast<ulong32>(mode) + static_cast<ulong32>(phys)) * columns + column;
            if (!parity) {
                if (mode == 16) {
                    if (row == 1)
                        e += 32;
                } else {
                    ASMRAM_CHECK(e <= 512, "eab_bit_index <= 512");
                    // Bit 512 is where bit 464 moves: each content bit keeps a configuration bit of its own.
                    ASMRAM_CHECK(e < 512, "eab_bit_index < 512");
                    if (e >= 384)
                        e += 48;
                    else if (e >= 256)
                        e += 32;
                    else if (e >= 128)
                        e += 16;
                }
            }
            mux_select(c.eab, e, value, streams);
            after_bit(c, a, physical, b, static_cast<ulong32>(phys), e, value);
        }
    }
}

// ---- medium blocks ----

ASM_RAM_CONTENT_KRN_MEAB::ASM_RAM_CONTENT_KRN_MEAB(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                   ASM_RAM_MODEL_BASE* ram_model, const FIO_PATH* path)
    : ASM_RAM_CONTENT_WRITER(arch_group, ram_model, path) {
    const int family = base_family();
    if (family_in(family, {6, 15, 30, 56})) {
    } else if (family_in(family, {14, 31, 32, 42, 44, 50, 51})) {
        m_is_8k_block = true;
    } else if (family == 48) {
        m_has_80_bit_rows = true;
    } else {
        ASMRAM_ERROR("Unexpected family");
    }
}

long32 ASM_RAM_CONTENT_KRN_MEAB::eab_index() const {
    return ASM_MODEL::s_eab_index_meab;
}

void ASM_RAM_CONTENT_KRN_MEAB::write(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) {
    if (m_has_80_bit_rows)
        write_80_bit_rows(c, streams);
    else
        write_columns(c, streams);
}

void ASM_RAM_CONTENT_KRN_MEAB::write_columns(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) {
    const int mode = c.mode_width;
    const bool parity = mode == 9 || mode == 18 || mode == 36;
    const bool packed = t(c.mode_a, 31);
    int r = 0;
    ulong32 full = 0;
    switch (mode) {
    case 1:
        r = 0, full = packed ? 11 : 12;
        break;
    case 2:
        r = 1, full = packed ? 10 : 11;
        break;
    case 4:
        r = 2, full = packed ? 9 : 10;
        break;
    case 8:
    case 9:
        r = 3, full = packed ? 8 : 9;
        break;
    case 16:
    case 18:
        r = 4, full = packed ? 7 : 8;
        break;
    case 32:
    case 36:
        r = 5, full = 7;
        break;
    default:
        ASMRAM_ERROR("Unsupported address width");
    }
    int threshold = 6;
    if (m_is_8k_block) {
        threshold = 7;
        ++full;
    }
    const ulong32 columns = column_count();
    ASMRAM_CHECK(columns != 0, "column_count != 0");
    auto map = [threshold, r](int p) { return map_address_line(p, threshold, r); };
    const ulong32 base = c.base_address + spare_address_mask(c, c.address_width, full, map);

    ASMRAM_MEMORY_CONTENT_REGISTRAR* registrar = ASM_MODEL::s_memory_content_registrar;
    const std::vector<DB_BIT_SETTING>& written = streams.get_bit_settings();
    bool logged = false;
    for (ulong32 a = 0; a < c.depth; ++a) {
        const ulong32 physical = physical_address(c, base, a, map);
        const ulong32 row = physical / columns;
        const ulong32 column = physical % columns;
        for (ulong32 b = 0; b < c.data_width; ++b) {
            const bool value = content_bit(c, b, a);
            const long32 phys = c.logical_to_physical[b];
            if (phys == -1)
                continue;
            ulong32 e = (row * static_cast<ulong32>(mode) + static_cast<ulong32>(phys)) * columns + column;
            if (!parity) {
                if (mode == 16) {
                    if (row == 1)
                        e += m_is_8k_block ? 512 : 256;
                } else if (mode != 32) {
                    const ulong32 limit = m_is_8k_block ? 8192 : 4096;
                    const ulong32 step = limit / 4;
                    if (m_is_8k_block)
                        ASMRAM_CHECK(e < limit, "eab_bit_index < 8192");
                    else
                        ASMRAM_CHECK(e < limit, "eab_bit_index < 4096");
                    e += (e / step) * (step / 8);
                }
            }
            // The bit is written once; the registrar reads its programming-file bit from that write.
            const std::size_t before = written.size();
            mux_select(c.eab, e, value, streams);
            after_bit(c, a, physical, b, static_cast<ulong32>(phys), e, value);
            if (registrar != nullptr) {
                ASMRAM_CHECK(written.size() == before + 1, "bit_setting_array.size() == 1");
                registrar->log_atom_content_sof_mapping(c.atom->get_id(), b * c.depth + a,
                                                        static_cast<int>(written[before].addr));
                logged = true;
            }
        }
    }
    // Only a RAM whose content comes from a memory-initialisation file is dissected.
    if (registrar != nullptr && logged && !pattern_in_force() && asmram_ram_has_content_file(c.atom))
        registrar->dissect_content_of_ram_atom(c.atom);
}

namespace {

// Bit-select remap of the 80-bit rows.
const unsigned BIT_SELECT_REMAP[8] = {0, 4, 1, 5, 2, 6, 3, 7};

// Mask rows of the 80-bit rows' code over the 40 codeword positions, without their own check position.
const unsigned char CHECK_POSITIONS[8][24] = {
    {0, 2, 4, 5, 14, 17, 20, 22, 25, 27, 31, 32, 34, 36, 39, 255},
    {1, 6, 9, 10, 14, 16, 19, 20, 21, 22, 25, 27, 30, 31, 34, 39, 255},
    {2, 4, 7, 9, 10, 12, 17, 19, 21, 24, 25, 29, 30, 31, 32, 34, 255},
    {0, 1, 2, 4, 6, 9, 11, 14, 15, 16, 19, 20, 21, 24, 25, 26, 30, 31, 32, 34, 36, 37, 39, 255},
    {0, 1, 2, 5, 7, 10, 11, 12, 14, 15, 19, 20, 22, 24, 25, 29, 30, 31, 34, 35, 39, 255},
    {0, 1, 4, 5, 6, 7, 9, 15, 19, 24, 26, 29, 31, 32, 35, 36, 39, 255},
    {0, 5, 10, 11, 12, 15, 16, 20, 22, 24, 25, 30, 31, 32, 34, 35, 37, 39, 255},
    {1, 2, 9, 10, 11, 14, 15, 16, 17, 19, 20, 21, 25, 26, 29, 30, 32, 35, 37, 255},
};

} // namespace

unsigned asmram_meab_80_bit_check_bits(ulong32 word) {
    bool codeword[40] = {};
    for (unsigned k = 0; k < 32; ++k)
        codeword[k + (k + 1) / 4] = ((word >> k) & 1u) != 0;
    unsigned checks = 0;
    for (unsigned c = 0; c < 8; ++c) {
        bool parity = false;
        for (const unsigned char* p = CHECK_POSITIONS[c]; *p != 255; ++p)
            parity ^= codeword[*p];
        codeword[3 + 5 * c] = parity;
        if (parity)
            checks |= 1u << c;
    }
    return checks;
}

void ASM_RAM_CONTENT_KRN_MEAB::write_80_bit_rows(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) {
    const int mode = c.mode_width;
    int k = 0, u = 0, g = 0, w = 0;
    bool wide = false;
    switch (mode) {
    case 1:
        k = 3, u = 3, g = 8, w = 14;
        break;
    case 2:
        k = 2, u = 3, g = 8, w = 13;
        break;
    case 4:
    case 5:
        k = 1, u = 3, g = 8, w = 12;
        break;
    case 8:
    case 10:
        k = 0, u = 3, g = 8, w = 11;
        break;
    case 16:
    case 20:
        k = 0, u = 3, g = 8, w = 10, wide = true;
        break;
    case 32:
    case 40:
        k = 0, u = 2, g = 4, w = 9, wide = true;
        break;
    default:
        ASMRAM_ERROR("Unsupported ram mode width");
    }
    const bool ecc = t(c.mode_a, 80);
    const long32 group_row = m_asmdb_arch_group->get_index();
    const bool upper = group_row >= 128;
    const ulong32 row = static_cast<ulong32>(upper ? group_row - 128 : group_row);
    const int port = c.view == 1 ? 108 : 107;

    // Spare address inputs: a missing term counts as tied high.
    ulong32 spare = 16383;
    for (ulong32 i = c.address_width; i < static_cast<ulong32>(w); ++i) {
        const CDB_ATOM_ITERM* iterm = c.atom->get_input_term_by_type(P(port), static_cast<unsigned short>(i));
        if (iterm != nullptr && !iterm->is_vcc())
            spare &= ~(1u << i);
        else
            spare |= 1u << i;
    }
    if (c.address_width < 32)
        spare &= ~((1u << c.address_width) - 1u);

    const ulong32 low_bits = static_cast<ulong32>(w - 7);
    for (ulong32 a = 0; a < c.depth; ++a) {
        const ulong32 used = c.address_width >= 32 ? a : (a & ((1u << c.address_width) - 1u));
        const ulong32 address = used | spare;
        ulong32 v = (address % (1u << low_bits)) * 128 + ((address >> low_bits) % 128);
        if (c.packed && !c.packed_on_port_b)
            v |= 64;
        else if (c.packed_on_port_b)
            v &= ~64u;
        if (v % 128 != row)
            continue;
        const ulong32 offset = ((v / 128) % (1u << k)) * static_cast<ulong32>(g * mode);
        ulong32 select = 0;
        ulong32 first_slot = 0, end_slot = static_cast<ulong32>(mode);
        if (!wide) {
            const bool half = ((v >> (k + 7)) & 1u) != 0;
            if (half != upper)
                continue;
            select = (v >> (k + 8)) % (1u << u);
        } else {
            select = (v / 128) % (1u << u);
            first_slot = upper ? static_cast<ulong32>(mode / 2) : 0;
            end_slot = upper ? static_cast<ulong32>(mode) : static_cast<ulong32>(mode / 2);
        }
        if (u == 3)
            select = BIT_SELECT_REMAP[select];
        for (ulong32 d = first_slot; d < end_slot; ++d) {
            ulong32 bit = d;
            if ((mode == 32 || mode == 40) && !ecc)
                bit = d / 2 + (d % 2 == 1 ? static_cast<ulong32>(mode / 2) : 0);
            const unsigned long long index = static_cast<unsigned long long>(bit) * c.depth + a;
            ASMRAM_CHECK(index < c.content.size(), "ram_content_index < ram_content.size()");
            const ulong32 place =
                wide && d >= static_cast<ulong32>(mode / 2) ? d - static_cast<ulong32>(mode / 2) : d;
            ulong32 position = place * static_cast<ulong32>(g) + offset + select;
            if (ecc) {
                for (ulong32 limit : {12u, 32u, 52u, 72u})
                    if (position >= limit)
                        position += 4;
            } else if (position >= 32 && mode != 5 && mode != 10 && mode != 20 && mode != 40) {
                position += 8;
            }
            ASMRAM_CHECK(position <= 79, "eab_bit_index < 80");
            mux_select(c.eab, position, c.content.test(static_cast<unsigned>(index)), streams);
        }
    }
    if (!ecc)
        return;
    // Four words per row: each group writes its half of every word's check bits, 0 and 1 alike.
    for (ulong32 q = 0; q < 4; ++q) {
        const ulong32 word_address = 4 * row + q;
        ulong32 word = 0;
        for (ulong32 bit = 0; bit < 32; ++bit) {
            const unsigned long long index = static_cast<unsigned long long>(bit) * c.depth + word_address;
            // The word must lie in the content; a RAM shallower than the row's words stops here.
            ASMRAM_CHECK(word_address < c.depth && index < c.content.size(),
                         "ram_content_index < ram_content.size()");
            if (c.content.test(static_cast<unsigned>(index)))
                word |= 1u << bit;
        }
        const unsigned checks = asmram_meab_80_bit_check_bits(word);
        for (unsigned check = upper ? 4u : 0u; check < (upper ? 8u : 4u); ++check)
            mux_select(c.eab, 12 + q + 20 * (check % 4), ((checks >> check) & 1u) != 0, streams);
    }
}

// ---- large blocks ----

namespace {

const unsigned ECC_SET[] = {0,  1,  2,  3,  4,  5,  6,  7,  10, 13, 14, 17, 20,
                            23, 24, 27, 35, 43, 46, 47, 51, 52, 53, 56, 57, 58};

} // namespace

bool asmram_mram_ecc_check_bit(unsigned long long word, unsigned c) {
    bool parity = false;
    for (unsigned s : ECC_SET)
        parity ^= ((word >> ((8 * c + s) % 64)) & 1ull) != 0;
    return parity;
}

long32 asmram_mram_interleaved_position(ulong32 j) {
    const ulong32 q = j / 9;
    if (q > 7)
        return -1;
    const ulong32 reversed = ((q & 1u) << 2) | (q & 2u) | ((q >> 2) & 1u);
    return static_cast<long32>(8 * (j % 9) + reversed);
}

ASM_RAM_CONTENT_GRENDAL_MRAM::ASM_RAM_CONTENT_GRENDAL_MRAM(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                           ASM_RAM_MODEL_BASE* ram_model,
                                                           const FIO_PATH* path)
    : ASM_RAM_CONTENT_WRITER(arch_group, ram_model, path) {}

long32 ASM_RAM_CONTENT_GRENDAL_MRAM::eab_index() const {
    return ASM_MODEL::s_eab_index_mram;
}

void ASM_RAM_CONTENT_GRENDAL_MRAM::write(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) {
    const bool ecc = t(c.mode_a, 80);
    const bool packed = t(c.mode_a, 31);
    ulong32 full = 0;
    switch (c.mode_width) {
    case 8:
    case 9:
        full = packed ? 13 : 14;
        break;
    case 16:
    case 18:
        full = packed ? 12 : 13;
        break;
    case 32:
    case 36:
        full = packed ? 11 : 12;
        break;
    case 68:
    case 72:
        full = 11;
        break;
    default:
        ASMRAM_ERROR("Unsupported address width");
    }
    const ulong32 columns = column_count();
    ASMRAM_CHECK(columns != 0, "column_count != 0");
    auto map = [](int p) { return static_cast<long32>(p); };
    const ulong32 base = c.base_address + spare_address_mask(c, c.address_width, full, map);
    for (ulong32 a = 0; a < c.depth; ++a) {
        const ulong32 physical = physical_address(c, base, a, map);
        const ulong32 row = physical / columns;
        const ulong32 column = physical % columns;
        const ulong32 group = 4 * ((row >> 3) & 1u) + 2 * ((row >> 4) & 1u) + ((row >> 5) & 1u);
        unsigned long long word = 0;
        for (ulong32 b = 0; b < c.data_width; ++b) {
            const bool value = content_bit(c, b, a);
            const long32 phys = c.logical_to_physical[b];
            if (phys == -1)
                continue;
            const ulong32 j = static_cast<ulong32>(phys) + 9 * group;
            ulong32 position = j;
            if (!ecc) {
                const long32 interleaved = asmram_mram_interleaved_position(j);
                ASMRAM_CHECK(interleaved >= 0, "Unexpected width");
                position = static_cast<ulong32>(interleaved);
            } else if (value) {
                word |= 1ull << ((j - j / 9) % 64);
            }
            const ulong32 e = (position + 72 * (row % 8)) * columns + column;
            mux_select(c.eab, e, value, streams);
            after_bit(c, a, physical, b, position, e, value);
        }
        if (!ecc)
            continue;
        for (unsigned check = 0; check < 8; ++check)
            if (asmram_mram_ecc_check_bit(word, check))
                mux_select(c.eab, ((check + 8 * (row % 8)) * 9 + 8) * columns + column, true, streams);
    }
}

// ---- factory makers ----

ASM_ARCH_GROUP* asmram_make_content_krn_seab(const ASMRAM_GROUP_PLAN& plan) {
    return mem_new_wrapper<ASM_RAM_CONTENT_KRN_SEAB>(plan.row->class_name, ASMRAM_SOURCE, plan.arch_group,
                                                     plan.ram_model, plan.path);
}

ASM_ARCH_GROUP* asmram_make_content_krn_meab(const ASMRAM_GROUP_PLAN& plan) {
    return mem_new_wrapper<ASM_RAM_CONTENT_KRN_MEAB>(plan.row->class_name, ASMRAM_SOURCE, plan.arch_group,
                                                     plan.ram_model, plan.path);
}

ASM_ARCH_GROUP* asmram_make_content_grendal_mram(const ASMRAM_GROUP_PLAN& plan) {
    return mem_new_wrapper<ASM_RAM_CONTENT_GRENDAL_MRAM>(plan.row->class_name, ASMRAM_SOURCE, plan.arch_group,
                                                         plan.ram_model, plan.path);
}
