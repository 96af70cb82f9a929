// The checks of placed RAMs against what their blocks' models take (see asmram_block_checks.h).
#define ASMRAM_SOURCE "comp/asmram/asmram_block_checks"
#include "asmram_block_checks.h"

#include "asmram_util.h"

#include "asmcc_const_cache_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicectl/dmgr_utility.h"
#include "netutil/cut_ram_util.h"
#include "routenet/cdb_re_netlist.h"
#include "ztl_bool_vector_sys.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace asmram;

namespace {

using SPACE = ASM_RAM_MODEL_SPACE;

// Mode flags (bit n of a port's flag set).
constexpr int ROM = 1;
constexpr int SIMPLE_DUAL_PORT = 3;
constexpr int SINGLE_PORT = 4;
constexpr int TRUE_DUAL_PORT = 29;
constexpr int PACKED = 31;
constexpr int SINGLE_PORT_IN_SIMPLE_DUAL_PORT = 54;

// The block kinds by element: 259 small (block type 38), 260 medium (39), 261 large (40).
constexpr int SMALL = 259;
constexpr int MEDIUM = 260;
constexpr int LARGE = 261;

const char* const WIDTH_FLAGS = "flag 14, 15, 16, 17, 18, 39 or 40 for 1, 2, 4, 8, 16, 9 or 18 bits";

[[noreturn]] void refuse(const CDB_ATOM_NODE* atom, const char* block, const std::string& fault) {
    throw std::runtime_error("RAM atom \"" + atom->get_name() + "\" (id " + std::to_string(atom->get_id()) +
                             ") on an " + block + " block: " + fault);
}

unsigned width_of(const ASMRAM_FLAGS& flags) {
    return SPACE::get_port_width(flags, SPACE::PORT_TYPE_1);
}

bool connected(const CDB_ATOM_NODE* atom, int port, int line) {
    if (line < 0 || line > 0xFFFF)
        return false;
    const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(P(port), static_cast<unsigned short>(line));
    return term != nullptr && term->is_connected();
}

int logical_of(const CDB_ATOM_NODE* atom, int port, ulong32 line) {
    return CUT_RAM_UTIL::get_logical_index(atom, P(port), static_cast<unsigned short>(line));
}

ulong32 constant(int type, int block_type) {
    return ASM_MODEL::s_asm_const_cache->get_constant(DT(type), BT(block_type));
}

// The lines of an input port that the block reads (the first `count`) each carry another logical line,
// and are connected exactly where the line map gives them a logical line; the first line where they
// differ is named.
void check_line_map(const CDB_ATOM_NODE* atom, const char* block, int port, ulong32 count) {
    ulong32 wired = 0, mapped = 0;
    std::map<int, ulong32> carrier; // logical line -> the first physical line that carries it
    for (ulong32 i = 0; i < count; ++i) {
        wired += connected(atom, port, static_cast<int>(i)) ? 1 : 0;
        const int logical = logical_of(atom, port, i);
        if (logical == -1)
            continue;
        ++mapped;
        const auto first = carrier.emplace(logical, i);
        if (!first.second)
            refuse(atom, block,
                   "\"ram.lines\" gives lines " + std::to_string(first.first->second) + " and " +
                       std::to_string(i) + " of input port " + std::to_string(port) +
                       " the same logical line " + std::to_string(logical));
    }
    if (wired == mapped)
        return;
    for (ulong32 i = 0; i < count; ++i) {
        const bool is_wired = connected(atom, port, static_cast<int>(i));
        const bool is_mapped = logical_of(atom, port, i) != -1;
        const std::string line = std::to_string(i);
        if (is_wired && !is_mapped)
            refuse(atom, block,
                   "input port " + std::to_string(port) + " line " + line +
                       " is connected, but \"ram.lines\" gives it no logical line");
        if (!is_wired && is_mapped)
            refuse(atom, block,
                   "\"ram.lines\" gives line " + line + " of input port " + std::to_string(port) +
                       " a logical line, but the line is not connected");
    }
}

// The address lines of a small block's port in use: its lines (of the block's count) whose logical line
// is connected.
ulong32 used_address_lines(const CDB_ATOM_NODE* atom, int port, ulong32 count) {
    ulong32 used = 0;
    for (ulong32 i = 0; i < count; ++i) {
        const int logical = logical_of(atom, port, i);
        used += logical != -1 && connected(atom, port, logical) ? 1 : 0;
    }
    return used;
}

// The address lines a small block's port width takes; -1 for a width the block does not take.
int small_block_address_lines(unsigned width) {
    switch (width) {
    case 0:
        return 0;
    case 1:
        return 9;
    case 2:
        return 8;
    case 4:
        return 7;
    case 8:
    case 9:
        return 6;
    case 16:
    case 18:
        return 5;
    default:
        return -1;
    }
}

void check_small_block(const CDB_ATOM_NODE* atom) {
    const char* block = "M512";
    const ASMRAM_FLAGS a = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    const ASMRAM_FLAGS b = CUT_RAM_UTIL::get_ram_mode(atom, 1);
    const bool rom = !t(a, SINGLE_PORT) && !t(a, SIMPLE_DUAL_PORT) && t(a, ROM);
    if (!t(a, SINGLE_PORT) && !t(a, SIMPLE_DUAL_PORT) && !rom)
        refuse(atom, block,
               "port a's mode flags name none of the modes the block takes (flag 1 a ROM, 3 simple "
               "dual-port or 4 single-port)");
    if (!t(a, SIMPLE_DUAL_PORT) && !t(a, SINGLE_PORT_IN_SIMPLE_DUAL_PORT))
        refuse(atom, block,
               std::string("a ") + (rom ? "ROM" : "single-port RAM") +
                   " in this block runs as a simple dual-port one: port a needs mode flag 54");
    // The block reads through port b; a ROM has no write side.
    const unsigned read_width = width_of(b);
    const unsigned write_width = rom ? 0 : width_of(a);
    if (read_width == 0)
        refuse(
            atom, block,
            std::string("the block reads through port b, but port b's mode flags give it no data width (") +
                WIDTH_FLAGS + ")");
    for (const auto& side : {std::make_pair('a', write_width), std::make_pair('b', read_width)})
        if (small_block_address_lines(side.second) < 0)
            refuse(atom, block,
                   std::string("port ") + side.first + "'s mode flags give it a data width of " +
                       std::to_string(side.second) + " bits, which the block does not take (" + WIDTH_FLAGS +
                       ")");
    check_line_map(atom, block, 81, constant(220, 38));
    check_line_map(atom, block, 107, constant(228, 38));
    check_line_map(atom, block, 108, constant(225, 38));
    // Every address line of the port's width is driven (on Korrin; the earlier generation takes fewer).
    const bool exact = base_family() == 56;
    struct SIDE {
        const char* name;
        unsigned width;
        int port; // the atom port its lines are read from, 0 for none
        ulong32 count;
    };
    // A ROM has no write side; it reads its addresses from port a's lines.
    const SIDE sides[] = {{"write", write_width, rom ? 0 : 107, constant(228, 38)},
                          {"read", read_width, rom ? 107 : 108, constant(225, 38)}};
    for (const SIDE& side : sides) {
        const ulong32 used = side.port == 0 ? 0 : used_address_lines(atom, side.port, side.count);
        const ulong32 lines = static_cast<ulong32>(small_block_address_lines(side.width));
        if (exact ? used == lines : used <= lines)
            continue;
        refuse(atom, block,
               "its " + std::to_string(side.width) + "-bit " + side.name + " port takes " +
                   (exact ? "" : "at most ") + std::to_string(lines) + " address lines (input port " +
                   std::to_string(side.port) + "), but " + std::to_string(used) +
                   " are connected and listed in \"ram.lines\"" +
                   (exact && used < lines ? "; tie the unused ones to gnd" : ""));
    }
}

// Medium and large blocks: the mode, and a data width left on a port once the mode has taken the
// widths its block ignores.
void check_larger_block(const CDB_ATOM_NODE* atom, int element) {
    const char* block = element == MEDIUM ? "M4K" : "M-RAM";
    const ASMRAM_FLAGS a = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    const ASMRAM_FLAGS b = CUT_RAM_UTIL::get_ram_mode(atom, 1);
    if (t(a, PACKED) || t(b, PACKED))
        return;
    if (!any(a, {SINGLE_PORT, SIMPLE_DUAL_PORT, TRUE_DUAL_PORT, ROM}))
        refuse(atom, block,
               "port a's mode flags name none of the modes the block takes (flag 1 a ROM, 3 simple "
               "dual-port, 4 single-port or 29 true dual-port)");
    const bool rom = !any(a, {SINGLE_PORT, SIMPLE_DUAL_PORT, TRUE_DUAL_PORT});
    if (element == LARGE && rom && family_in(base_family(), {6, 15, 56}))
        refuse(atom, block, "the block takes no ROM (mode flag 1 on port a)");
    unsigned width_a = width_of(a);
    unsigned width_b = width_of(b);
    const bool sdp = t(a, SINGLE_PORT_IN_SIMPLE_DUAL_PORT);
    // The mode leaves the width of the port the block reads through.
    const char* read_port = "port a or b";
    if (element == MEDIUM && rom && sdp) {
        width_a = 0;
        read_port = "port b";
    } else if ((element == MEDIUM && (t(a, SINGLE_PORT) || rom) && !sdp) ||
               (element == LARGE && t(a, SINGLE_PORT))) {
        width_b = 0;
        read_port = "port a";
    }
    if (width_a == 0 && width_b == 0)
        refuse(atom, block,
               std::string("the block reads through ") + read_port +
                   ", but its mode flags give it no data width (flag 14, 15, 16, 17, 18, 38, 39, 40 or 41)");
    const int block_type = element == MEDIUM ? 39 : 40;
    for (const auto& row : {std::make_pair(171, 230), std::make_pair(172, 231), std::make_pair(81, 220),
                            std::make_pair(93, 221), std::make_pair(107, 228), std::make_pair(108, 225)})
        check_line_map(atom, block, row.first, constant(row.second, block_type));
    if (element != MEDIUM)
        return;
    // Every address line of each port's width is driven: a ROM in simple dual-port form reads its
    // addresses from port a's lines through port b.
    const bool rom_in_sdp = rom && sdp;
    struct SIDE {
        const char* name;
        unsigned width;
        int port; // the atom port its lines are read from, 0 for none
        ulong32 count;
    };
    const SIDE sides[] = {{"a", width_a, rom_in_sdp ? 0 : 107, constant(228, 39)},
                          {"b", width_b, rom_in_sdp ? 107 : 108, constant(225, 39)}};
    for (const SIDE& side : sides) {
        const int lines = asmram_medium_block_address_lines(side.width);
        if (lines < 0)
            refuse(
                atom, block,
                std::string("port ") + side.name + "'s mode flags give it a data width of " +
                    std::to_string(side.width) +
                    " bits, which the block does not take (1, 2, 4, 5, 8, 9, 10, 16, 18, 20, 32, 36 or 40)");
        const ulong32 used = side.port == 0 ? 0 : used_address_lines(atom, side.port, side.count);
        if (used == static_cast<ulong32>(lines))
            continue;
        refuse(atom, block,
               "its " + std::to_string(side.width) + "-bit port " + side.name + " takes " +
                   std::to_string(lines) + " address lines (input port " + std::to_string(side.port) +
                   "), but " + std::to_string(used) + " are connected and listed in \"ram.lines\"" +
                   (used < static_cast<ulong32>(lines) ? "; tie the unused ones to gnd" : ""));
    }
}

// The content writers of the small and medium blocks take a word's address bits from the lines up to a
// threshold (3 on the small block, 6 on the medium) and from the lines above the mode's column selects
// (the next r lines, r = 0, 1, 2, 3, 4 or 5 in the 1-, 2-, 4-, 8-, 16- and 32-bit modes) up to the block's
// last address line (8 on the small block, 11 on the medium): an address bit the content's words use on
// a column select, on a line above the last, or on no line, would fold those words onto others. The
// first such bit is refused, naming its line.
void check_content_address_bits(const CDB_ATOM_NODE* atom, const char* block, int element, int mode_width) {
    const int threshold = element == SMALL ? 3 : 6;
    const int top = element == SMALL ? 8 : 11;
    const int r = mode_width >= 32   ? 5
                  : mode_width >= 16 ? 4
                  : mode_width >= 8  ? 3
                  : mode_width >= 4  ? 2
                  : mode_width >= 2  ? 1
                                     : 0;
    const int view = CUT_RAM_UTIL::get_content_view(atom);
    const int port = view == 1 ? 108 : 107;
    const ulong32 first = CUT_RAM_UTIL::get_first_address(atom, view);
    const ulong32 last = CUT_RAM_UTIL::get_last_address(atom, view);
    const ulong32 depth = last >= first ? last - first + 1 : 0;
    const int used = CUT_RAM_UTIL::get_address_width(atom, view);
    const std::string lines =
        "its " + std::to_string(mode_width) + "-bit mode reads address bits on lines 0 to " +
        std::to_string(threshold) +
        (threshold + 1 + r <= top ? " and " + std::to_string(threshold + 1 + r) + " to " + std::to_string(top)
                                  : std::string());
    for (int i = 0; i < used && i < 32; ++i) {
        if (((depth - 1) >> i) == 0)
            break; // no word of the range sets this bit or a higher one
        const int line = CUT_RAM_UTIL::get_physical_index(atom, P(port), i);
        const std::string bit =
            "address bit " + std::to_string(i) + ", which its " + std::to_string(depth) + " words use,";
        if (line < 0)
            refuse(atom, block,
                   bit + " is on no line of input port " + std::to_string(port) + " in \"ram.lines\"; " +
                       lines);
        if ((line > threshold && line <= threshold + r) || line > top)
            refuse(atom, block,
                   bit + " is on line " + std::to_string(line) + " of input port " + std::to_string(port) +
                       ", which carries no address in the block: " + lines);
    }
}

// A ROM or a RAM with initial content has its content, laid out in a width the block's content writer
// takes (the port's width in the block, of the port the content is seen from).
void check_content(const CDB_ATOM_NODE* atom, int element) {
    const ASMRAM_FLAGS a = CUT_RAM_UTIL::get_ram_mode(atom, 0);
    if (!t(a, ROM) && !t(a, 2))
        return;
    const char* block = element == SMALL ? "M512" : element == MEDIUM ? "M4K" : "M-RAM";
    if (CUT_RAM_UTIL::get_content(atom).size() == 0)
        refuse(atom, block,
               std::string(t(a, ROM) ? "a ROM (mode flag 1)" : "a RAM with initial content (mode flag 2)") +
                   " needs its content: \"ram.content\" or the \"mif\" files of its slices");
    int port = CUT_RAM_UTIL::get_content_view(atom);
    if (t(a, PACKED) && CUT_RAM_UTIL::get_physical_port(atom) != 0)
        port = 1;
    const int width = CUT_RAM_UTIL::get_data_width_mode(atom, port);
    struct WIDTHS {
        int element;
        std::vector<int> widths;
        const char* text;
    };
    static const WIDTHS TABLE[] = {
        {SMALL, {1, 2, 4, 8, 9, 16, 18}, "1, 2, 4, 8, 9, 16 or 18"},
        {MEDIUM, {1, 2, 4, 8, 9, 16, 18, 32, 36}, "1, 2, 4, 8, 9, 16, 18, 32 or 36"},
        {LARGE, {8, 9, 16, 18, 32, 36, 68, 72}, "8, 9, 16, 18, 32, 36, 68 or 72"}};
    for (const WIDTHS& row : TABLE)
        if (row.element == element &&
            std::find(row.widths.begin(), row.widths.end(), width) == row.widths.end())
            refuse(atom, block,
                   "its content is laid out " + std::to_string(width) + " bits wide (port " +
                       (port == 0 ? "a" : "b") + "'s width in the block), which the block does not take (" +
                       row.text + ")");
    if (element == SMALL || (element == MEDIUM && !t(a, PACKED)))
        check_content_address_bits(atom, block, element, width);
}

// Each data output leaves the block through at most one routing element, an output buffer of the block
// kind (routing types 207, 208 and 209 for the small, medium and large blocks) that the RAM's block holds
// and no other output drives.
void check_output_buffers(const CDB_ATOM_NODE* atom, int element) {
    const char* block = element == SMALL ? "M512" : element == MEDIUM ? "M4K" : "M-RAM";
    const int buffer_type = 207 + (element - SMALL);
    const DEV_DIE_INFO* die =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    std::map<const CDB_RE_NODE*, std::string> driven; // buffer -> the output that drives it
    for (unsigned place = 0; place < atom->get_number_of_oterms(); ++place) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term(place);
        if (oterm == nullptr ||
            (oterm->get_port_type() != DB_PORT_A_DATA_OUT && oterm->get_port_type() != DB_PORT_B_DATA_OUT))
            continue;
        const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
        const unsigned fanout = re_oterm == nullptr ? 0 : re_oterm->get_number_of_fanout();
        if (fanout == 0)
            continue;
        const std::string output = "data output " + std::to_string(static_cast<int>(oterm->get_port_type())) +
                                   " line " + std::to_string(oterm->get_literal_index());
        if (fanout > 1)
            refuse(atom, block,
                   output + " drives " + std::to_string(fanout) +
                       " routing elements; it leaves the block through one output buffer");
        const CDB_RE_NODE* buffer = (*re_oterm->begin_fanout())->get_my_node();
        const int type = buffer == nullptr ? -1 : static_cast<int>(buffer->get_re_type());
        if (type != buffer_type)
            refuse(atom, block,
                   output + " drives a routing element of type " + std::to_string(type) +
                       ", not an output buffer of the block (type " + std::to_string(buffer_type) + ")");
        const ulong32 gid = buffer->get_global_id();
        if (die != nullptr && die->get_container(gid) != atom->get_location_index())
            refuse(atom, block,
                   output + " drives the output buffer at gid " + std::to_string(gid) +
                       ", which is not one of its block's");
        const auto first = driven.emplace(buffer, output);
        if (!first.second)
            refuse(atom, block,
                   first.first->second + " and " + output + " drive one output buffer (gid " +
                       std::to_string(gid) + ")");
    }
}

// The clock, clear and clock-enable inputs come in pairs of atom ports, one per line of the block (clock
// 0 and 1 are ports 33 and 34): the models read each port on one line only, line 0 (but the small block
// reads its clear 1 on line 1 of port 38). A connection on another line would be dropped without a
// trace, so it is refused, naming the port, the line and the one the block reads.
void check_single_line_controls(const CDB_ATOM_NODE* atom, int element) {
    const char* block = element == SMALL ? "M512" : element == MEDIUM ? "M4K" : "M-RAM";
    static const struct {
        int port;
        const char* input;
        int partner;
        const char* partner_input;
    } CONTROLS[] = {{33, "clock 0", 34, "clock 1"},        {34, "clock 1", 33, "clock 0"},
                    {37, "clear 0", 38, "clear 1"},        {38, "clear 1", 37, "clear 0"},
                    {39, "clock enable 0", 40, "clock enable 1"}, {40, "clock enable 1", 39, "clock enable 0"}};
    for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
        const CDB_ATOM_ITERM* term = atom->get_input_term(place);
        if (term == nullptr || !term->is_connected())
            continue;
        const int port = static_cast<int>(term->get_port_type());
        for (const auto& control : CONTROLS) {
            if (control.port != port)
                continue;
            const int read = element == SMALL && port == 38 ? 1 : 0;
            const int line = static_cast<int>(term->get_literal_index());
            if (line == read)
                break;
            refuse(atom, block,
                   "input port " + std::to_string(port) + " line " + std::to_string(line) +
                       " is connected, but the block reads " + control.input + " on line " +
                       std::to_string(read) + " of that port only (" + control.partner_input +
                       " is input port " + std::to_string(control.partner) + ")");
        }
    }
}

// A structured-ASIC RAM block's groups read the atom's own settings: its mode flags (bit vector 0), and
// for a RAM with initial content (flag 2) the content (bit vector 1), its address and data widths and
// its first and last address (unsigned 128, 38, 130 and 131), and the block identity synthesis gave it
// (integer 191). The content lies in one column of 16, 32 or 64 words by the address width, and a RAM of
// one to three address bits sits in a narrow column, which the device's structured-ASIC record of that
// identity must mark (field 10 is 4). The groups stop on anything else, so it is refused here by name.
void check_fx_ram(const CDB_ATOM_NODE* atom) {
    const char* const block = "FXRAM";
    CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    if (cga == nullptr)
        return;
    ZTL_BOOL_VECTOR flags;
    if (!cga->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(0), &flags))
        refuse(atom, block, "its mode flags (bitvec setting 0) are not given");
    if (flags.size() <= 2 || !flags.test(2))
        return;
    ZTL_BOOL_VECTOR content;
    if (!cga->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(1), &content))
        refuse(atom, block,
               "its mode flags give it initial content (flag 2), but its content (bitvec setting 1) is not "
               "given");
    static const struct {
        int id;
        const char* name;
    } SIZES[] = {{128, "address width"}, {38, "data width"}, {130, "first address"}, {131, "last address"}};
    ulong32 value[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (!cga->get_uint_data(atom, CGA_UINT_DATA_ENUM(SIZES[i].id), &value[i]))
            refuse(atom, block,
                   std::string("its mode flags give it initial content (flag 2), but its ") + SIZES[i].name +
                       " (uint setting " + std::to_string(SIZES[i].id) + ") is not given");
    const ulong32 address_width = value[0], data_width = value[1], first = value[2], last = value[3];
    if (last < first)
        refuse(atom, block,
               "its last address " + std::to_string(last) + " lies below its first address " +
                   std::to_string(first));
    const unsigned long long words = static_cast<unsigned long long>(last) - first + 1;
    if (words * data_width != content.size())
        refuse(atom, block,
               "its content holds " + std::to_string(content.size()) + " bits, but " + std::to_string(words) +
                   " words of " + std::to_string(data_width) + " bits take " +
                   std::to_string(words * data_width));
    if (address_width == 0 || address_width > 6)
        refuse(atom, block,
               "its address width is " + std::to_string(address_width) +
                   ", but the block takes 1 to 6 address bits");
    const unsigned long long depth = address_width <= 4 ? 16 : address_width == 5 ? 32 : 64;
    if (words > depth)
        refuse(atom, block,
               "its " + std::to_string(words) + " words do not fit the " + std::to_string(depth) +
                   "-word column of its " + std::to_string(address_width) + "-bit address");
    if (address_width <= 3) {
        const std::string narrow =
            "a RAM of " + std::to_string(address_width) + " address bits takes a narrow column, but ";
        long32 fx_id = 0;
        if (!cga->get_int_data(atom, CGA_INT_DATA_ENUM(191), &fx_id))
            refuse(atom, block, narrow + "its block identity (int setting 191) is not given");
        int field = 0;
        const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        const DEV_FX_INFO* info = device == nullptr ? nullptr : device->get_fx_info();
        if (info == nullptr || !info->get_record_value(static_cast<int>(fx_id), 10, &field) || field != 4)
            refuse(atom, block,
                   narrow + "the device's structured-ASIC record of its block identity (int setting 191, " +
                       std::to_string(fx_id) + ") does not mark one (field 10 is not 4)");
    }
}

} // namespace

// The address lines a medium block's port width takes; -1 for a width the block does not take.
int asmram_medium_block_address_lines(unsigned width) {
    switch (width) {
    case 0:
        return 0;
    case 1:
        return 12;
    case 2:
        return 11;
    case 4:
    case 5:
        return 10;
    case 8:
    case 9:
    case 10:
        return 9;
    case 16:
    case 18:
    case 20:
        return 8;
    case 32:
    case 36:
    case 40:
        return 7;
    default:
        return -1;
    }
}

void asmram_check_placed_rams(const CDB_CHIP_DB_ENTRY* chip) {
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    if (netlist == nullptr || ASM_MODEL::s_asm_const_cache == nullptr)
        return;
    const int family = base_family();
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom != nullptr && atom->is_fx_ram() && atom->get_location_index() != 0xFFFFFFFFu)
            check_fx_ram(atom);
        if (atom == nullptr || !atom->is_ram() || atom->get_location_index() == 0xFFFFFFFFu)
            continue;
        const int element = static_cast<int>(atom->get_location_element());
        if (element == SMALL && family_in(family, {6, 56}))
            check_small_block(atom);
        else if ((element == MEDIUM || element == LARGE) && family == 56)
            check_larger_block(atom, element);
        else
            continue;
        check_single_line_controls(atom, element);
        check_output_buffers(atom, element);
        check_content(atom, element);
    }
}
