// The MS input mapper and the MS input classes (see asmram_ms_export.h and asm_ram_ms.h).
#define ASMRAM_SOURCE "comp/asmram/asm_ram_ms"
#include "asm_ram_ms.h"

#include "asmcc_const_cache_export.h"
#include "asmram_util.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"
#include "hierbase/hdb_section.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

using namespace asmram;

namespace {

using SPACE = ASM_RAM_MODEL_SPACE;
using MAPPER = ASM_RAM_MS_INPUT_MAPPER;
using MODES = std::initializer_list<RAM_EXPLICIT_MODE>;

const SPACE::RAM_INPUT_PORT_TYPE DATA = SPACE::DATA, DATA_B = SPACE::DATA_B, ADDRESS = SPACE::ADDRESS,
                                 ADDRESS_B = SPACE::ADDRESS_B, READ_ADDRESS = SPACE::READ_ADDRESS,
                                 WRITE_ADDRESS = SPACE::WRITE_ADDRESS, BYTE_ENABLE = SPACE::BYTE_ENABLE,
                                 BYTE_ENABLE_B = SPACE::BYTE_ENABLE_B, STALL = SPACE::ADDRESS_STALL,
                                 STALL_B = SPACE::ADDRESS_STALL_B;

const RAM_EXPLICIT_MODE X1 = RAM_X1, X2 = RAM_X2, X4 = RAM_X4, X8 = RAM_X8, X9 = RAM_X9, X16 = RAM_X16,
                        X18 = RAM_X18, X32 = RAM_X32, X36 = RAM_X36, M14 = RAM_X72, X144 = RAM_X144,
                        TD1 = RAM_TRUE_DUAL_X1, TD2 = RAM_TRUE_DUAL_X2, TD4 = RAM_TRUE_DUAL_X4,
                        TD8 = RAM_TRUE_DUAL_X8, TD9 = RAM_TRUE_DUAL_X9, TD16 = RAM_TRUE_DUAL_X16,
                        TD18 = RAM_TRUE_DUAL_X18, TD32 = RAM_TRUE_DUAL_X32, TD36 = RAM_TRUE_DUAL_X36,
                        TD72 = RAM_TRUE_DUAL_X72, M22 = RAM_ECC;

// "0-3,5-8": the listed numbers in order.
std::vector<long32> numbers(const char* list) {
    std::vector<long32> out;
    const std::string text(list);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(',', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string item = text.substr(pos, end - pos);
        const std::size_t dash = item.find('-');
        const long32 first = std::stol(item.substr(0, dash));
        const long32 last = dash == std::string::npos ? first : std::stol(item.substr(dash + 1));
        for (long32 v = first; v <= last; ++v)
            out.push_back(v);
        pos = end + 1;
    }
    return out;
}

// Each listed line carries the bit of its own number (plus `offset`) of the port list.
void lines(MAPPER& m, MODES modes, const char* list, SPACE::RAM_INPUT_PORT_TYPE port, long32 offset = 0) {
    for (RAM_EXPLICIT_MODE mode : modes)
        for (long32 line : numbers(list))
            m.set_line(mode, line, port, line + offset);
}

// One line carries one named bit.
void line(MAPPER& m, MODES modes, long32 line, SPACE::RAM_INPUT_PORT_TYPE port, long32 bit) {
    for (RAM_EXPLICIT_MODE mode : modes)
        m.set_line(mode, line, port, bit);
}

// Line `stride` x k carries bit k for every listed k.
void strided(MAPPER& m, MODES modes, long32 stride, const char* bits, SPACE::RAM_INPUT_PORT_TYPE port) {
    for (RAM_EXPLICIT_MODE mode : modes)
        for (long32 k : numbers(bits))
            m.set_line(mode, stride * k, port, k);
}

// Lines 0 to count - 1, line i carrying bit f(i).
void mapped(MAPPER& m, MODES modes, long32 count, SPACE::RAM_INPUT_PORT_TYPE port,
            const std::function<long32(long32)>& f) {
    for (RAM_EXPLICIT_MODE mode : modes)
        for (long32 i = 0; i < count; ++i)
            m.set_line(mode, i, port, f(i));
}

long32 rev2(long32 v) {
    return ((v & 1) << 1) | ((v >> 1) & 1);
}
long32 rev3(long32 v) {
    return ((v & 1) << 2) | (v & 2) | ((v >> 2) & 1);
}

bool fam(int family, std::initializer_list<int> list) {
    return family_in(family, list);
}

// ---- line tables ----

void fill_large_address(MAPPER& m, int family, SPACE::RAM_INPUT_PORT_TYPE p) {
    if (fam(family, {6, 15, 56})) {
        lines(m, {TD8, TD9}, "0-15", p);
        lines(m, {TD16, TD18}, "0-14", p);
        lines(m, {TD32, TD36}, "0-13", p);
        lines(m, {TD72}, "0-12", p);
        lines(m, {X144}, "0-11", p);
    } else {
        lines(m, {TD8, TD9}, "0-13", p);
        lines(m, {TD16, TD18}, "0-12", p);
        lines(m, {TD32, TD36}, "0-11", p);
        lines(m, {M14, TD72, M22}, "0-10", p);
    }
}

void fill_read_address(MAPPER& m, int family, int bt) {
    const SPACE::RAM_INPUT_PORT_TYPE p = fam(family, {6, 15, 56}) ? READ_ADDRESS : ADDRESS_B;
    if (bt == 38) {
        ASMRAM_CHECK(fam(family, {6, 15, 56}), "Unexpected ram mode");
        lines(m, {X1}, "0-8", p);
        lines(m, {X2}, "0-3,5-8", p);
        lines(m, {X4}, "0-3,6-8", p);
        lines(m, {X8, X9}, "0-3,7-8", p);
        line(m, {X9}, 4, DATA, 8);
        lines(m, {X16, X18}, "0-3,8", p);
        line(m, {X18}, 4, DATA, 8);
        if (family == 56)
            line(m, {X18}, 7, DATA, 17);
    } else if (bt == 39) {
        if (fam(family, {6, 15})) {
            lines(m, {X1, X2, X4, TD1, TD2, TD4}, "0-6,9-11", p);
            lines(m, {X8, X9, TD8, TD9}, "0-6,10-11", p);
        }
        if (fam(family, {6, 15, 56})) {
            lines(m, {X16, X18, TD16, TD18}, "0-6,11", p);
            lines(m, {X32, X36}, "0-6", p);
        }
        if (family == 56) {
            lines(m, {X1, TD1}, "0-7,10-11", p);
            lines(m, {X2, X4, X8, X9, TD2, TD4, TD8, TD9}, "0-6,10-11", p);
        }
        if (fam(family, {14, 44}))
            lines(m, {X1, X2, X4, TD1, TD2, TD4}, "0-7,10-12", p);
        if (fam(family, {42, 50, 51})) {
            lines(m, {X1, X2, TD1, TD2}, "0-7,9-12", p);
            lines(m, {X4, TD4}, "0-7,10-12", p);
        }
        if (fam(family, {14, 42, 44, 50, 51})) {
            lines(m, {X8, X9, TD8, TD9}, "0-7,11-12", p);
            lines(m, {X16, X18, TD16, TD18}, "0-7,12", p);
            lines(m, {X32, X36}, "0-7", p);
        }
    } else {
        fill_large_address(m, family, p);
    }
}

void fill_write_address(MAPPER& m, int family, int bt) {
    const SPACE::RAM_INPUT_PORT_TYPE p = fam(family, {6, 15, 56}) ? WRITE_ADDRESS : ADDRESS;
    const MODES narrow = {X1, X2, X4, X8, X9, X16, X18, TD1, TD2, TD4, TD8, TD9, TD16, TD18};
    if (bt == 38) {
        ASMRAM_CHECK(fam(family, {6, 15, 56}), "Unknown mirel, grendal Ram type");
        lines(m, {X1}, "0-8", p);
        lines(m, {X2}, "0-3,5-8", p);
        lines(m, {X4}, "0-3,6-8", p);
        lines(m, {X8, X9}, "0-3,7-8", p);
        lines(m, {X16, X18}, "0-3,8", p);
        line(m, {X16, X18}, 4, DATA, 15);
        line(m, {X16, X18}, 5, DATA, 12);
        line(m, {X16, X18}, 6, DATA, 13);
        line(m, {X16, X18}, 7, DATA, 14);
    } else if (bt == 39) {
        if (fam(family, {6, 15, 56})) {
            lines(m, narrow, "0-6,11", p);
            lines(m, {X32, X36}, "0-6", p);
        }
        if (fam(family, {14, 44}))
            lines(m, narrow, "0-7,12", p);
        if (fam(family, {42, 50, 51})) {
            lines(m, {X1, TD1}, "0-12", p);
            lines(m, {X2, TD2}, "0-7,9-12", p);
            lines(m, {X4, TD4}, "0-7,10-12", p);
            lines(m, {X8, X9, TD8, TD9}, "0-7,11-12", p);
            lines(m, {X16, X18, TD16, TD18}, "0-7,12", p);
        }
        if (fam(family, {14, 42, 44, 50, 51}))
            lines(m, {X32, X36}, "0-7", p);
    } else {
        fill_large_address(m, family, p);
    }
}

void fill_stall(MAPPER& m, int bt, SPACE::RAM_INPUT_PORT_TYPE p) {
    if (bt == 39)
        line(m, {X1, X2, X4, X8, X9, X16, X18, X32, X36, TD1, TD2, TD4, TD8, TD9, TD16, TD18}, 0, p, 0);
    else
        line(m, {X144, M14, TD8, TD9, TD16, TD18, TD32, TD36, TD72, M22}, 0, p, 0);
}

// The data bits of the large block's true-dual modes in families 6, 15 and 56, and the stride of each
// mode's lines in families 6 and 15.
struct LARGE_DATA_MODE {
    RAM_EXPLICIT_MODE mode;
    const char* bits;
    long32 stride;
};
const LARGE_DATA_MODE LARGE_DATA_MODES[] = {
    {TD8, "0-7", 8},
    {TD9, "0-8", 8},
    {TD16, "0-7,9-16", 4},
    {TD18, "0-17", 4},
    {TD32, "0-7,9-16,18-25,27-34", 2},
    {TD36, "0-35", 2},
    {TD72, "0-71", 1},
};

void fill_large_data_by_mode(MAPPER& m, int family, SPACE::RAM_INPUT_PORT_TYPE p) {
    for (const LARGE_DATA_MODE& d : LARGE_DATA_MODES) {
        if (family == 56)
            strided(m, {d.mode}, 1, d.bits, p);
        else
            strided(m, {d.mode}, d.stride, d.bits, p);
    }
}

void fill_data(MAPPER& m, int family, int bt) {
    if (bt == 38) {
        if (!fam(family, {6, 15, 56}))
            return;
        lines(m, {X1}, "0", DATA);
        lines(m, {X2}, "0-1", DATA);
        lines(m, {X4}, "0-3", DATA);
        lines(m, {X8, X9}, "0-7", DATA);
        lines(m, {X16}, "0-7,9-11,16", DATA);
        // In family 56 bit 17 of the small block's X18 mode comes through a read-address line.
        lines(m, {X18}, family == 56 ? "0-7,9-11,16" : "0-7,9-11,16-17", DATA);
    } else if (bt == 39) {
        if (fam(family, {42, 50, 51})) {
            lines(m, {X1, X2, X4, X8, X9, X16, X18, TD1, TD2, TD4, TD8, TD9, TD16, TD18}, "0-17", DATA);
            lines(m, {X32}, "0-25,27-34", DATA);
            lines(m, {X36}, "0-35", DATA);
            return;
        }
        lines(m, {X1, TD1}, "0", DATA);
        lines(m, {X2, TD2}, "0-1", DATA);
        lines(m, {X4, TD4}, "0-3", DATA);
        lines(m, {X8, TD8}, "0-7", DATA);
        lines(m, {X9, TD9}, "0-8", DATA);
        lines(m, {X16, TD16}, "0-7,9-16", DATA);
        lines(m, {X18, TD18}, "0-17", DATA);
        lines(m, {X32}, "0-7,9-25,27-34", DATA);
        lines(m, {X36}, "0-35", DATA);
        // The spare lines of the narrow modes carry the high write-address bits.
        const SPACE::RAM_INPUT_PORT_TYPE p = fam(family, {14, 44}) ? ADDRESS : WRITE_ADDRESS;
        const long32 shift = fam(family, {6, 15}) ? -5 : fam(family, {14, 44}) ? -4 : -3;
        const bool korrin = family == 56;
        lines(m, {X1, TD1}, korrin ? "10-13" : "12-15", p, shift);
        lines(m, {X2, TD2}, korrin ? "11-13" : "13-15", p, shift);
        lines(m, {X4, TD4}, korrin ? "12-13" : "14-15", p, shift);
        lines(m, {X8, X9, TD8, TD9}, korrin ? "13" : "15", p, shift);
    } else {
        if (fam(family, {6, 15, 56})) {
            fill_large_data_by_mode(m, family, DATA);
            lines(m, {X144}, "0-71", DATA);
        } else if (fam(family, {42, 50, 51})) {
            mapped(m, {X8, X9, X16, X18, X32, X36, M14, TD8, TD9, TD16, TD18, TD32, TD36, TD72}, 72, DATA,
                   [](long32 i) { return i / 8 + 9 * rev3(i % 8); });
            lines(m, {M22}, "0-71", DATA);
        }
    }
}

void fill_data_b(MAPPER& m, int family, int bt) {
    if (bt == 39) {
        if (fam(family, {42, 50, 51})) {
            line(m, {X1, TD1}, 8, ADDRESS_B, 8);
            lines(m, {TD1, TD2, TD4}, "0-7,9-17", DATA_B);
            lines(m, {TD8, TD9, TD16, TD18}, "0-17", DATA_B);
            return;
        }
        lines(m, {TD1}, "0", DATA_B);
        lines(m, {TD2}, "0-1", DATA_B);
        lines(m, {TD4}, "0-3", DATA_B);
        lines(m, {TD8}, "0-7", DATA_B);
        lines(m, {TD9}, "0-8", DATA_B);
        lines(m, {TD16}, "0-7,9-16", DATA_B);
        lines(m, {TD18}, "0-17", DATA_B);
        if (family == 56) {
            line(m, {X1, X2, TD1, TD2}, 8, READ_ADDRESS, 8);
            line(m, {X1, X2, X4, TD1, TD2, TD4}, 17, READ_ADDRESS, 9);
        } else {
            // Families 14 and 44 carry the high port-B address bits on ADDRESS_B 8 and 9.
            const bool b = fam(family, {14, 44});
            line(m, {X1, TD1}, 8, b ? ADDRESS_B : READ_ADDRESS, b ? 8 : 7);
            line(m, {X1, X2, TD1, TD2}, 17, b ? ADDRESS_B : READ_ADDRESS, b ? 9 : 8);
        }
    } else {
        if (fam(family, {6, 15, 56})) {
            fill_large_data_by_mode(m, family, DATA_B);
            // The port B lines carry port A's upper data bits in X144.
            lines(m, {X144}, "0-71", DATA, 72);
        } else if (fam(family, {42, 50, 51})) {
            mapped(m, {TD8, TD9, TD16, TD18, TD32, TD36}, 36, DATA_B,
                   [](long32 i) { return i / 4 + 9 * rev2(i % 4); });
        }
    }
}

void fill_byte_enable(MAPPER& m, int family, int bt) {
    if (bt == 38) {
        lines(m, {X1, X2, X4, X8, X9}, "0", BYTE_ENABLE);
        lines(m, {X16, X18}, "0-1", BYTE_ENABLE);
    } else if (bt == 39) {
        if (fam(family, {6, 14, 15, 44})) {
            lines(m, {X1, X2, X4, X8, X9, TD1, TD2, TD4, TD8, TD9}, "0", BYTE_ENABLE);
            lines(m, {X16, X18, TD16, TD18}, "0-1", BYTE_ENABLE);
            lines(m, {X32, X36}, "0-3", BYTE_ENABLE);
        } else if (fam(family, {42, 50, 51})) {
            lines(m, {X1, X2, X4, X8, X9, X16, X18, X32, X36, TD1, TD2, TD4, TD8, TD9, TD16, TD18}, "0-3",
                  BYTE_ENABLE);
        } else {
            lines(m, {X16, X18, TD16, TD18}, "0-1", BYTE_ENABLE);
            lines(m, {X32, X36}, "0-3", BYTE_ENABLE);
        }
    } else {
        ASMRAM_CHECK(family != 42, "Unexpected Family");
        if (fam(family, {6, 14, 15, 44})) {
            line(m, {TD8, TD9}, 4, BYTE_ENABLE, 0);
            line(m, {TD16, TD18}, 3, BYTE_ENABLE, 0);
            line(m, {TD16, TD18}, 4, BYTE_ENABLE, 1);
            strided(m, {TD32, TD36}, 2, "0-3", BYTE_ENABLE);
            lines(m, {X144, TD72}, "0-7", BYTE_ENABLE);
        } else if (fam(family, {50, 51})) {
            lines(m, {X8, X9, TD8, TD9}, "0-7", BYTE_ENABLE);
            mapped(m, {X16, X18, TD16, TD18}, 8, BYTE_ENABLE, [](long32 i) { return 2 * (i % 4) + i / 4; });
            mapped(m, {X36, M14, TD36, TD72}, 8, BYTE_ENABLE, rev3);
        } else {
            lines(m, {TD16, TD18}, "0-1", BYTE_ENABLE);
            lines(m, {TD32, TD36}, "0-3", BYTE_ENABLE);
            lines(m, {X144, TD72}, "0-7", BYTE_ENABLE);
        }
    }
}

void fill_byte_enable_b(MAPPER& m, int family, int bt) {
    if (bt == 39) {
        if (fam(family, {6, 14, 15, 44})) {
            lines(m, {TD1, TD2, TD4, TD8, TD9}, "0", BYTE_ENABLE_B);
            lines(m, {TD16, TD18}, "0-1", BYTE_ENABLE_B);
        } else if (fam(family, {42, 50, 51})) {
            lines(m, {TD1, TD2, TD4, TD8, TD9, TD16, TD18}, "0-1", BYTE_ENABLE_B);
        } else {
            lines(m, {TD16, TD18}, "0-1", BYTE_ENABLE_B);
        }
    } else {
        ASMRAM_CHECK(family != 42, "Unexpected Family");
        if (fam(family, {6, 14, 15, 44})) {
            line(m, {TD8, TD9}, 4, BYTE_ENABLE_B, 0);
            line(m, {TD16, TD18}, 3, BYTE_ENABLE_B, 0);
            line(m, {TD16, TD18}, 4, BYTE_ENABLE_B, 1);
            strided(m, {TD32, TD36}, 2, "0-3", BYTE_ENABLE_B);
            lines(m, {TD72}, "0-7", BYTE_ENABLE_B);
            lines(m, {X144}, "0-7", BYTE_ENABLE, 8);
        } else if (fam(family, {50, 51})) {
            lines(m, {TD8, TD9}, "0-3", BYTE_ENABLE_B);
            mapped(m, {TD16, TD18, TD36}, 4, BYTE_ENABLE_B, rev2);
        } else {
            lines(m, {TD16, TD18}, "0-1", BYTE_ENABLE_B);
            lines(m, {TD32, TD36}, "0-3", BYTE_ENABLE_B);
            lines(m, {TD72}, "0-7", BYTE_ENABLE_B);
            lines(m, {X144}, "0-7", BYTE_ENABLE, 8);
        }
    }
}

// ---- routing-element rules ----

ulong32 pia_lines() {
    return ASM_MODEL::s_ddb_proxy->get_num_pia_lines_per_eab(BT(0));
}

bool in_range(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

ulong32 address_setting(int type, ulong32 mux) {
    if (type == 18 || type == 191 || in_range(type, 110, 113))
        return mux;
    if (in_range(type, 130, 133))
        return mux + pia_lines();
    ASMRAM_ERROR("Illegal RE type");
}

ulong32 lab_line_setting(int type, ulong32 mux) {
    ASMRAM_CHECK(type == 191, "Illegal RE type");
    return mux;
}

ulong32 data_setting(int type, ulong32 mux) {
    if (type == 14 || type == 191 || in_range(type, 110, 113))
        return mux;
    const ulong32 extra =
        ASM_MODEL::s_asm_const_cache->get_constant(DT(215), BT(74)); // extra RAM PIA lines per EAB
    if (type == 43) {
        ASMRAM_CHECK(mux < extra, "line_index < s_asm_const_cache->get_constant("
                                  "ASMDB_DIRT_CONST_NUM_EXTRA_RAMPIA_LINES_PER_EAB, BLOCK_DEVICE)");
        return mux + pia_lines();
    }
    if (type == 12 || in_range(type, 130, 133))
        return mux + pia_lines() + extra;
    ASMRAM_ERROR("Illegal RE type");
}

ulong32 data_b_setting(int type, ulong32 mux) {
    if (type == 191 || in_range(type, 110, 113))
        return mux;
    if (in_range(type, 130, 133))
        return mux + pia_lines();
    ASMRAM_ERROR("Illegal RE type");
}

} // namespace

// ---- the explicit modes and the mapper ----

const char* asmram_explicit_mode_name(RAM_EXPLICIT_MODE mode) {
    static const char* const NAMES[] = {"UNUSED",
                                        "X1",
                                        "X2",
                                        "X4",
                                        "X8",
                                        "X16",
                                        "TRUE_DUAL_X1",
                                        "TRUE_DUAL_X2",
                                        "TRUE_DUAL_X4",
                                        "TRUE_DUAL_X8",
                                        "X9",
                                        "X18",
                                        "X32",
                                        "X36",
                                        "X72",
                                        "X144",
                                        "TRUE_DUAL_X9",
                                        "TRUE_DUAL_X16",
                                        "TRUE_DUAL_X18",
                                        "TRUE_DUAL_X32",
                                        "TRUE_DUAL_X36",
                                        "TRUE_DUAL_X72",
                                        "ECC"};
    const int value = static_cast<int>(mode);
    ASMRAM_CHECK(value >= 0 && value <= 22, "unknown ram explicit mode");
    return NAMES[value];
}

ASM_RAM_MS_INPUT_MAPPER::ASM_RAM_MS_INPUT_MAPPER(const ASM_RAM_MODEL_BASE* ram_model, SPACE::PORT_NAME port,
                                                 SPACE::PORT_TYPE port_type)
    : m_ram_model(ram_model), m_port(port), m_port_type(port_type) {}

ASM_RAM_MS_INPUT_MAPPER::~ASM_RAM_MS_INPUT_MAPPER() {}

unsigned ASM_RAM_MS_INPUT_MAPPER::port_width(ulong32 eab, ASMRAM_FLAGS* flags) const {
    ASMRAM_CHECK(m_ram_model->get_ram_usage(eab) == SPACE::RAM_OR_ROM, "Unsupported RAM usage");
    *flags = m_ram_model->get_ram_mode(eab, m_port);
    return SPACE::get_port_width(*flags, m_port_type);
}

RAM_EXPLICIT_MODE ASM_RAM_MS_INPUT_MAPPER::get_explicit_mode(ulong32 eab) const {
    ASMRAM_FLAGS flags;
    switch (port_width(eab, &flags)) {
    case 1:
        return RAM_X1;
    case 2:
        return RAM_X2;
    case 4:
        return RAM_X4;
    case 8:
        return RAM_X8;
    case 9:
        return RAM_X9;
    case 16:
        return RAM_X16;
    case 18:
        return RAM_X18;
    default:
        return RAM_UNUSED;
    }
}

RAM_EXPLICIT_MODE ASM_RAM_MS_INPUT_MAPPER_KRN::get_explicit_mode(ulong32 eab) const {
    ASMRAM_FLAGS flags;
    const unsigned width = port_width(eab, &flags);
    if (t(flags, 80)) {
        ASMRAM_CHECK(t(flags, 3), "ram_mode.test(CDB_RAM_DUAL_PORT)");
        return RAM_ECC;
    }
    const bool true_dual =
        t(flags, 31) || t(flags, 29) || ((t(flags, 1) || t(flags, 4) || t(flags, 3)) && !t(flags, 54));
    struct WIDTH {
        unsigned width;
        RAM_EXPLICIT_MODE single, dual;
    };
    static const WIDTH WIDTHS[] = {
        {1, RAM_X1, RAM_TRUE_DUAL_X1},    {2, RAM_X2, RAM_TRUE_DUAL_X2},    {4, RAM_X4, RAM_TRUE_DUAL_X4},
        {8, RAM_X8, RAM_TRUE_DUAL_X8},    {9, RAM_X9, RAM_TRUE_DUAL_X9},    {16, RAM_X16, RAM_TRUE_DUAL_X16},
        {18, RAM_X18, RAM_TRUE_DUAL_X18}, {32, RAM_X32, RAM_TRUE_DUAL_X32}, {36, RAM_X36, RAM_TRUE_DUAL_X36},
        {72, RAM_X72, RAM_TRUE_DUAL_X72}, {144, RAM_X144, RAM_UNUSED}};
    for (const WIDTH& w : WIDTHS)
        if (w.width == width)
            return true_dual ? w.dual : w.single;
    return RAM_UNUSED;
}

const CDB_RE_NODE* ASM_RAM_MS_INPUT_MAPPER::look_up_line_source(ulong32 eab, long32 line) const {
    const auto it = m_line_map.find(LINE_KEY(get_explicit_mode(eab), line));
    if (it == m_line_map.end())
        return nullptr;
    return m_ram_model->look_up_port_source(eab, it->second.first, static_cast<ulong32>(it->second.second),
                                            nullptr);
}

void ASM_RAM_MS_INPUT_MAPPER::dump_mappings(const FIO_PATH& path) const {
    // Each input mapper adds its maps to the block type's file, which is written whole again each time.
    std::ostringstream out;
    out << "PORT_" << (m_port == SPACE::PORT_A ? "A" : "B") << " : " << (m_port_type == 0 ? "READ" : "WRITE")
        << "_PORT\n";
    for (const auto& entry : m_line_map)
        out << '\t' << asmram_explicit_mode_name(entry.first.first) << ", " << entry.first.second << " : "
            << asmram_ram_input_port_name(entry.second.first) << ", " << entry.second.second << '\n';
    out << '\n';
    asmram_ms_dump_append(path.fullpath(), out.str());
}

// ---- the MS input classes ----

struct ASMRAM_MS_CLASS {
    SPACE::PORT_NAME port;
    std::vector<int> families;
    bool stall;                          // the block type is checked first ("No support ...")
    std::vector<int> cached_block_types; // the block types with a cache slot
    ASMRAM_MS_CACHE* cache;
    const char* (*refusal)(int family, int bt); // the error text for a block type it does not take
    void (*fill)(MAPPER&, int family, int bt);
    ulong32 (*setting)(int re_type, ulong32 mux);
};

namespace {

std::shared_ptr<const MAPPER>* slot_of(const ASMRAM_MS_CLASS& c, int bt) {
    if (!family_in(bt, {38, 39, 40}) ||
        std::find(c.cached_block_types.begin(), c.cached_block_types.end(), bt) == c.cached_block_types.end())
        return nullptr;
    return bt == 38 ? &c.cache->s_mapper_seab : bt == 39 ? &c.cache->s_mapper_meab : &c.cache->s_mapper_mram;
}

const char* memory_blocks_only(int bt, const char* text) {
    return family_in(bt, {38, 39, 40}) ? nullptr : text;
}
const char* medium_and_large_only(int bt, const char* text) {
    return family_in(bt, {39, 40}) ? nullptr : text;
}
const char* const KORRIN = "Korrin :: Unsupported Ram Type";

ASMRAM_MS_CACHE s_read_address, s_write_address, s_stall, s_stall_b, s_data, s_data_b, s_byte_enable,
    s_byte_enable_b;

const std::vector<int> ALL_FAMILIES = {6, 14, 15, 42, 44, 50, 51, 56};
const std::vector<int> STALL_FAMILIES = {6, 14, 15, 42, 44, 50, 51};

const ASMRAM_MS_CLASS READ_ADDRESS_CLASS = {
    SPACE::PORT_B,     ALL_FAMILIES,    false,
    {38, 39, 40},      &s_read_address, [](int, int bt) { return memory_blocks_only(bt, KORRIN); },
    fill_read_address, address_setting};
const ASMRAM_MS_CLASS WRITE_ADDRESS_CLASS = {
    SPACE::PORT_A,
    ALL_FAMILIES,
    false,
    {38, 39, 40},
    &s_write_address,
    [](int, int bt) { return memory_blocks_only(bt, "Unknown Ram Block type"); },
    fill_write_address,
    address_setting};
const ASMRAM_MS_CLASS STALL_CLASS = {SPACE::PORT_A,
                                     STALL_FAMILIES,
                                     true,
                                     {39, 40},
                                     &s_stall,
                                     [](int, int) -> const char* { return nullptr; },
                                     [](MAPPER& m, int, int bt) { fill_stall(m, bt, STALL); },
                                     lab_line_setting};
const ASMRAM_MS_CLASS STALL_B_CLASS = {SPACE::PORT_B,
                                       STALL_FAMILIES,
                                       true,
                                       {39, 40},
                                       &s_stall_b,
                                       [](int, int) -> const char* { return nullptr; },
                                       [](MAPPER& m, int, int bt) { fill_stall(m, bt, STALL_B); },
                                       lab_line_setting};
const ASMRAM_MS_CLASS DATA_CLASS = {SPACE::PORT_A, ALL_FAMILIES,
                                    false,         {38, 39, 40},
                                    &s_data,       [](int, int bt) { return memory_blocks_only(bt, KORRIN); },
                                    fill_data,     data_setting};
const ASMRAM_MS_CLASS DATA_B_CLASS = {
    SPACE::PORT_B, ALL_FAMILIES,  false,
    {39, 40},      &s_data_b,     [](int, int bt) { return medium_and_large_only(bt, KORRIN); },
    fill_data_b,   data_b_setting};
const ASMRAM_MS_CLASS BYTE_ENABLE_CLASS = {SPACE::PORT_A,
                                           ALL_FAMILIES,
                                           false,
                                           {38, 39, 40},
                                           &s_byte_enable,
                                           [](int family, int bt) {
                                               return family == 56 ? medium_and_large_only(bt, KORRIN)
                                                                   : memory_blocks_only(
                                                                         bt, "Tavix :: Unsupported Ram Type");
                                           },
                                           fill_byte_enable,
                                           lab_line_setting};
const ASMRAM_MS_CLASS BYTE_ENABLE_B_CLASS = {
    SPACE::PORT_B,      ALL_FAMILIES,     false,
    {39, 40},           &s_byte_enable_b, [](int, int bt) { return medium_and_large_only(bt, KORRIN); },
    fill_byte_enable_b, lab_line_setting};

} // namespace

ASMRAM_MS_INPUT_GROUP::ASMRAM_MS_INPUT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                             ASM_RAM_MODEL_BASE* ram_model, const ASMRAM_MS_CLASS& ms_class)
    : ASMRAM_EOP_GROUP(arch_group, ram_model), m_class(ms_class), m_block_type(arch_group->get_block_type()) {
    const int bt = static_cast<int>(m_block_type);
    if (m_class.stall)
        ASMRAM_CHECK(bt == 39 || bt == 40, "No support for this type of RAM");
    std::shared_ptr<const MAPPER>* slot = slot_of(m_class, bt);
    if (slot != nullptr && *slot != nullptr) {
        m_mapper = *slot;
        return;
    }
    const int family = base_family();
    ASMRAM_CHECK(family_in(family, {6, 14, 15, 42, 44, 50, 51, 56}) &&
                     std::find(m_class.families.begin(), m_class.families.end(), family) !=
                         m_class.families.end(),
                 "Unsupported family");
    if (const char* refusal = m_class.refusal(family, bt))
        ASMRAM_ERROR(refusal);
    auto mapper =
        std::make_shared<ASM_RAM_MS_INPUT_MAPPER_KRN>(m_ram_model, m_class.port, SPACE::PORT_TYPE_1);
    m_class.fill(*mapper, family, bt);
    m_mapper = mapper;
    if (SPACE::s_dump_ram_ms_mappings) {
        const HDB_CHIP* hdb_chip = ASM_MODEL::s_chip == nullptr ? nullptr : ASM_MODEL::s_chip->get_chip();
        ASMRAM_CHECK(hdb_chip != nullptr, "hdb_chip != NULL");
        FIO_PATH path(ASM_MODEL::s_project_path);
        path.base(hdb_chip->get_name() + "_ram_ms_dump");
        path.extension("txt");
        m_mapper->dump_mappings(path);
    }
    // Cached only once complete: a construction that stops leaves the cache as it was.
    if (slot != nullptr)
        *slot = m_mapper;
}

ASMRAM_MS_INPUT_GROUP::~ASMRAM_MS_INPUT_GROUP() {
    m_class.cache->s_mapper_seab.reset();
    m_class.cache->s_mapper_meab.reset();
    m_class.cache->s_mapper_mram.reset();
    m_mapper.reset();
}

void ASMRAM_MS_INPUT_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const long32 line = group_index();
    const ulong32 n = ASM_MODEL::s_ddb_proxy->get_num_eab(m_block_type);
    for (ulong32 eab = 0; eab < n; ++eab) {
        if (usage(eab) == 0)
            continue;
        const CDB_RE_NODE* source = m_mapper->look_up_line_source(eab, line);
        if (source == nullptr)
            continue;
        mux_select(eab, m_class.setting(asmram_re_type(source), asmram_re_index(source)), streams);
    }
}

#define ASMRAM_DEFINE_MS_CLASS(NAME, CLASS)                                                                  \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model)                       \
        : ASMRAM_MS_INPUT_GROUP(arch_group, ram_model, CLASS) {}

ASMRAM_DEFINE_MS_CLASS(ASM_RAM_MS_READ_ADDRESS_INPUT, READ_ADDRESS_CLASS)
ASMRAM_DEFINE_MS_CLASS(ASM_RAM_MS_WRITE_ADDRESS_INPUT, WRITE_ADDRESS_CLASS)
ASMRAM_DEFINE_MS_CLASS(ASM_RAM_MS_ADDRESS_STALL_INPUT, STALL_CLASS)
ASMRAM_DEFINE_MS_CLASS(ASM_RAM_MS_ADDRESS_STALL_INPUT_B, STALL_B_CLASS)
ASMRAM_DEFINE_MS_CLASS(ASM_RAM_MS_DATA_INPUT, DATA_CLASS)
ASMRAM_DEFINE_MS_CLASS(ASM_RAM_MS_DATA_INPUT_B, DATA_B_CLASS)
ASMRAM_DEFINE_MS_CLASS(ASM_RAM_MS_BYTE_ENABLE_INPUT, BYTE_ENABLE_CLASS)
ASMRAM_DEFINE_MS_CLASS(ASM_RAM_MS_BYTE_ENABLE_INPUT_B, BYTE_ENABLE_B_CLASS)
