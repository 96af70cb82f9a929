// The RAM model space, the block-type model and the single-block model.
#define ASMRAM_SOURCE "comp/asmram/asm_ram_model_base"
#include "asmram_util.h"

#include "asmcc_const_cache_export.h"
#include "asmcc_proxy_export.h"
#include "asmram_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "standin/standin_reset.h"
#include "devicebase/dev_die_info.h"
#include "filecore/fio_output_file.h"
#include "hierbase/hdb_section.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <map>
#include <fstream>
#include <stdexcept>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_dump_ram_model",
                                          "asm_dump_ram_model_data_maps",
                                          "asm_dump_ram_model_full_ram_flags",
                                          "asm_dump_ram_model_global_data",
                                          "asm_dump_ram_ms_mappings",
                                          "asm_dump_ram_routing",
                                          "asm_ram_append_data_inputs"};
} // namespace

using namespace asmram;
using RAM_SPACE = ASM_RAM_MODEL_SPACE;
using SIGNAL = ASM_SINGLE_RAM_MODEL_BASE::RAM_SOURCE_SIGNAL_DATA;

// ---- model space ----

const ulong32 ASM_RAM_MODEL_SPACE::PIA0 = 1u << 0;
const ulong32 ASM_RAM_MODEL_SPACE::PIA1 = 1u << 1;
const ulong32 ASM_RAM_MODEL_SPACE::PIA2 = 1u << 2;
const ulong32 ASM_RAM_MODEL_SPACE::PIA3 = 1u << 3;
const ulong32 ASM_RAM_MODEL_SPACE::PIA4 = 1u << 4;
const ulong32 ASM_RAM_MODEL_SPACE::PIA5 = 1u << 5;
const ulong32 ASM_RAM_MODEL_SPACE::PIA6 = 1u << 6;
const ulong32 ASM_RAM_MODEL_SPACE::PIA7 = 1u << 7;
const ulong32 ASM_RAM_MODEL_SPACE::PIA8 = 1u << 8;
const ulong32 ASM_RAM_MODEL_SPACE::PIA9 = 1u << 9;
const ulong32 ASM_RAM_MODEL_SPACE::PIA10 = 1u << 10;
const ulong32 ASM_RAM_MODEL_SPACE::PIA11 = 1u << 11;
const ulong32 ASM_RAM_MODEL_SPACE::LPIA0 = 0x01;
const ulong32 ASM_RAM_MODEL_SPACE::LPIA1 = 0x02;
const ulong32 ASM_RAM_MODEL_SPACE::LPIA2 = 0x04;
const ulong32 ASM_RAM_MODEL_SPACE::RPIA0 = 0x08;
const ulong32 ASM_RAM_MODEL_SPACE::RPIA1 = 0x10;
const ulong32 ASM_RAM_MODEL_SPACE::RPIA2 = 0x20;
const ulong32 ASM_RAM_MODEL_SPACE::LPIA_MASK = 0x07;
const ulong32 ASM_RAM_MODEL_SPACE::RPIA_MASK = 0x38;
const ulong32 ASM_RAM_MODEL_SPACE::MAX_PIA_MASK = 0x20;

bool ASM_RAM_MODEL_SPACE::s_dump_ram_routing = false;
bool ASM_RAM_MODEL_SPACE::s_dump_ram_ms_mappings = false;
bool ASM_RAM_MODEL_SPACE::s_default_on_ram_append_data_inputs = false;
bool ASM_RAM_MODEL_SPACE::s_ram_append_data_inputs = false;
bool ASM_RAM_MODEL_SPACE::s_dump_ram_flags_in_short_form = true;
bool ASM_RAM_MODEL_SPACE::s_dump_ram_data_logical_to_physical_maps = false;

namespace {
// The MS mapping dumps' texts of the run, by path.
std::map<std::string, std::string>& ms_dump_texts() {
    static std::map<std::string, std::string> s_texts;
    return s_texts;
}

void write_ms_dump(const std::string& path) {
    std::string reason;
    if (!fio_write_output_file(path, ms_dump_texts()[path], &reason))
        fio_post_cannot_write(path, reason);
}

// The switches as a process starts with them: a test's cases each start so. The library is loaded and let
// go of by the assembler host, so its reset goes with it.
const STANDIN_RESET_REGISTRATION s_switches_reset("asmram switches", [] {
    ms_dump_texts().clear();
    ASM_RAM_MODEL_SPACE::s_dump_ram_routing = false;
    ASM_RAM_MODEL_SPACE::s_dump_ram_ms_mappings = false;
    ASM_RAM_MODEL_SPACE::s_default_on_ram_append_data_inputs = false;
    ASM_RAM_MODEL_SPACE::s_ram_append_data_inputs = false;
    ASM_RAM_MODEL_SPACE::s_dump_ram_flags_in_short_form = true;
    ASM_RAM_MODEL_SPACE::s_dump_ram_data_logical_to_physical_maps = false;
});
} // namespace

namespace {

// The hierarchy chip that names the dump files.
const HDB_CHIP* dump_chip() {
    const HDB_CHIP* hdb_chip = ASM_MODEL::s_chip == nullptr ? nullptr : ASM_MODEL::s_chip->get_chip();
    ASMRAM_CHECK(hdb_chip != nullptr, "hdb_chip != NULL");
    return hdb_chip;
}

// <project folder>/<chip name><suffix>.txt; a chip name that would leave the folder stops the run.
FIO_PATH dump_path(const char* suffix) {
    const HDB_CHIP* hdb_chip = dump_chip();
    FIO_PATH path(ASM_MODEL::s_project_path);
    path.base(hdb_chip->get_name() + suffix);
    path.extension("txt");
    return path;
}

} // namespace

ASM_RAM_MODEL_SPACE::ASM_RAM_MODEL_SPACE(bool dump_routing, bool dump_ms_mappings) {
    const bool append = family_in(base_family(), {31, 32}) || cfg_is_on("asm_ram_append_data_inputs", false);
    if (dump_routing)
        s_dump_ram_routing = true;
    if (append)
        s_default_on_ram_append_data_inputs = true;
    if (dump_ms_mappings) {
        s_dump_ram_ms_mappings = true;
        // The MS input groups append their maps to this file; each block-type model empties it.
        asmram_ms_dump_start(dump_path("_ram_ms_dump").fullpath());
    }
}

void asmram_ms_dump_start(const std::string& path) {
    ms_dump_texts()[path].clear();
    write_ms_dump(path);
}

void asmram_ms_dump_append(const std::string& path, const std::string& text) {
    ms_dump_texts()[path] += text;
    write_ms_dump(path);
}

ASM_RAM_MODEL_SPACE::~ASM_RAM_MODEL_SPACE() {}

unsigned ASM_RAM_MODEL_SPACE::get_port_width(const ASMRAM_FLAGS& flags, PORT_TYPE type) {
    struct WIDTH {
        int flag;
        unsigned width;
    };
    static const WIDTH TYPE_1[] = {{14, 1},  {15, 2},  {16, 4},  {17, 8},  {18, 16}, {39, 9},
                                   {40, 18}, {38, 32}, {41, 36}, {42, 72}, {43, 144}};
    static const WIDTH TYPE_0[] = {{32, 1}, {33, 2}, {34, 4}, {35, 8}, {36, 16}, {38, 32}};
    static const WIDTH TAIL[] = {{83, 5}, {84, 10}, {85, 20}, {86, 40}};
    if (type == PORT_TYPE_1) {
        for (const WIDTH& w : TYPE_1)
            if (t(flags, w.flag))
                return w.width;
    } else if (type == PORT_TYPE_0) {
        for (const WIDTH& w : TYPE_0)
            if (t(flags, w.flag))
                return w.width;
    } else {
        return 0;
    }
    for (const WIDTH& w : TAIL)
        if (t(flags, w.flag))
            return w.width;
    return 0;
}

void asmram_print_tabs(std::ostream& out, int n) {
    for (int i = 0; i < n; ++i)
        out << '\t';
}

const char* asmram_ram_input_port_name(ASM_RAM_MODEL_SPACE::RAM_INPUT_PORT_TYPE type) {
    static const char* const NAMES[] = {
        "CLEAR",          "CLOCK",        "CLOCK_ENABLE",  "DATA",          "DATA_B",         "ADDRESS",
        "ADDRESS_B",      "READ_ADDRESS", "READ_ENABLE",   "READ_ENABLE_B", "WRITE_ADDRESS",  "WRITE_ENABLE",
        "WRITE_ENABLE_B", "BYTE_ENABLE",  "BYTE_ENABLE_B", "ADDRESS_STALL", "ADDRESS_STALL_B"};
    const int n = static_cast<int>(type);
    ASMRAM_CHECK(n >= 0 && n < RAM_SPACE::RAM_INPUT_PORT_TYPE_COUNT, "unknown ram port type");
    return NAMES[n];
}

// ---- block-type model ----

ASM_RAM_MODEL_BASE::ASM_RAM_MODEL_BASE(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : ASM_RAM_MODEL_SPACE(cfg_is_on("asm_dump_ram_routing", false),
                          cfg_is_on("asm_dump_ram_ms_mappings", false)),
      m_block_type(block_type) {
    const ulong32 n = ASM_MODEL::s_ddb_proxy->get_num_eab(block_type);
    m_ram_model_list.assign(n, nullptr);
    s_dump_ram_flags_in_short_form = !cfg_is_on("asm_dump_ram_model_full_ram_flags", false);
    s_dump_ram_data_logical_to_physical_maps = cfg_is_on("asm_dump_ram_model_data_maps", false);
}

ASM_RAM_MODEL_BASE::~ASM_RAM_MODEL_BASE() {
    for (ASM_SINGLE_RAM_MODEL_BASE* single : m_ram_model_list)
        delete single;
}

const ASM_SINGLE_RAM_MODEL_BASE& ASM_RAM_MODEL_BASE::model(ulong32 eab_index) const {
    ASMRAM_CHECK(eab_index < m_ram_model_list.size(), "eab_index < m_ram_model_list.size()");
    return *m_ram_model_list[eab_index];
}

ASM_SINGLE_RAM_MODEL_BASE& ASM_RAM_MODEL_BASE::model(ulong32 eab_index) {
    ASMRAM_CHECK(eab_index < m_ram_model_list.size(), "eab_index < m_ram_model_list.size()");
    return *m_ram_model_list[eab_index];
}

const ASM_SINGLE_RAM_MODEL_BASE* ASM_RAM_MODEL_BASE::get_single_model(ulong32 eab) const {
    return &model(eab);
}

void ASM_RAM_MODEL_BASE::forward_atom(long32 index, const char* text, CDB_ATOM_NODE* atom,
                                      ASMDB_SETTING_STREAMS& streams) {
    if (index == -1)
        return;
    ASMRAM_CHECK(static_cast<ulong32>(index) < m_ram_model_list.size(), text);
    m_ram_model_list[static_cast<ulong32>(index)]->process_atom(atom, streams);
}

void ASM_RAM_MODEL_BASE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    forward_atom(ASM_MODEL::s_eab_index, "static_cast<DWORD>(s_eab_index) < m_ram_model_list.size()", atom,
                 streams);
}

void ASM_RAM_MODEL_BASE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    for (ASM_SINGLE_RAM_MODEL_BASE* single : m_ram_model_list)
        single->process_end_of_phase(streams);
}

const std::vector<DB_BIT_SETTING>& ASM_RAM_MODEL_BASE::get_content(ulong32 eab) const {
    return model(eab).get_content();
}

const std::vector<long32>& ASM_RAM_MODEL_BASE::get_data_out_physical_to_logical_map(ulong32 eab,
                                                                                    PORT_NAME port) const {
    return model(eab).get_data_out_physical_to_logical_map(port);
}

ASMRAM_FLAGS ASM_RAM_MODEL_BASE::get_ram_mode(ulong32 eab, PORT_NAME port) const {
    return model(eab).get_ram_mode(port);
}

ASM_RAM_MODEL_SPACE::RAM_USAGE_TYPE ASM_RAM_MODEL_BASE::get_ram_usage(ulong32 eab) const {
    return model(eab).get_ram_usage();
}

const CDB_RE_NODE* ASM_RAM_MODEL_BASE::look_up_left_pia_connection(ulong32 eab, unsigned k) const {
    const ASM_SINGLE_RAM_MODEL_BASE& single = model(eab);
    static const ulong32 LINES[] = {LPIA0, LPIA1, LPIA2};
    ASMRAM_CHECK(k < 3, "Illegal connection");
    return single.look_up_pia_connection(LINES[k]);
}

const CDB_RE_NODE* ASM_RAM_MODEL_BASE::look_up_right_pia_connection(ulong32 eab, unsigned k) const {
    const ASM_SINGLE_RAM_MODEL_BASE& single = model(eab);
    static const ulong32 LINES[] = {RPIA0, RPIA1, RPIA2};
    ASMRAM_CHECK(k < 3, "Illegal connection");
    return single.look_up_pia_connection(LINES[k]);
}

const CDB_RE_NODE* ASM_RAM_MODEL_BASE::look_up_pia_connection(ulong32, ulong32) const {
    ASMRAM_ERROR("Illegal call to base class function");
}

long32 ASM_RAM_MODEL_BASE::look_up_port_index(ulong32 eab, DB_INPUT_PORT_TYPE port, RAM_INPUT_PORT_TYPE type,
                                              CDB_ATOM_NODE* atom) const {
    return model(eab).look_up_port_index(port, type, atom);
}

const CDB_RE_NODE* ASM_RAM_MODEL_BASE::look_up_port_source(ulong32 eab, RAM_INPUT_PORT_TYPE type,
                                                           ulong32 index, ulong32* pia_position) const {
    return model(eab).look_up_port_source(type, index, pia_position);
}

bool ASM_RAM_MODEL_BASE::port_is_inverted(ulong32 eab, RAM_INPUT_PORT_TYPE type, ulong32 index) const {
    return model(eab).port_is_inverted(type, index);
}

bool ASM_RAM_MODEL_BASE::port_is_used(ulong32 eab, RAM_INPUT_PORT_TYPE type, ulong32 index) const {
    return model(eab).port_is_used(type, index);
}

void ASM_RAM_MODEL_BASE::print(std::ostream& out, int indent, ulong32 eab) const {
    model(eab).print(out, indent, 0xFFFFFFFFu, static_cast<int>(eab));
}

ulong32 ASM_RAM_MODEL_BASE::get_rowclk_line(ulong32 eab, ulong32 index) const {
    return model(eab).get_rowclk_line(index);
}

ulong32 ASM_RAM_MODEL_BASE::get_leim_lab_line(ulong32 eab, ulong32 index) const {
    return model(eab).get_leim_lab_line(index);
}

CDB_ATOM_ITERM* ASM_RAM_MODEL_BASE::look_up_physical_iterm(ulong32 eab, DB_INPUT_PORT_TYPE port,
                                                           ulong32 index, RAM_INPUT_PORT_TYPE type,
                                                           CDB_ATOM_NODE* atom) const {
    return model(eab).look_up_physical_iterm(port, index, type, atom);
}

void ASM_RAM_MODEL_BASE::finish_phase_and_dump(ASMDB_SETTING_STREAMS& streams, const char* suffix) {
    ASM_RAM_MODEL_BASE::process_end_of_phase(streams);
    if (cfg_is_on("asm_dump_ram_model", false))
        write_dump_file(suffix);
}

const CDB_RE_NODE* ASM_RAM_MODEL_BASE::pia_connection_of_line(ulong32 eab_index, ulong32 line) const {
    return model(eab_index).look_up_pia_connection(static_cast<ulong32>(1u << line));
}

void ASM_RAM_MODEL_BASE::write_dump_file(const char* suffix) const {
    const FIO_PATH path = dump_path(suffix);
    FIO_OUTPUT_FILE file(path.fullpath());
    print(file.stream(), 0);
    if (!file.commit())
        fio_post_cannot_write(path.fullpath(), file.reason());
}

// ---- single-block model ----

const ASM_SINGLE_RAM_MODEL_BASE::PIA_HOLDER ASM_SINGLE_RAM_MODEL_BASE::BLOCKED_PORT(P(-2), nullptr);
const ASM_SINGLE_RAM_MODEL_BASE::PIA_HOLDER ASM_SINGLE_RAM_MODEL_BASE::UNUSED_PORT(P(-1), nullptr);

ASM_SINGLE_RAM_MODEL_BASE::ASM_SINGLE_RAM_MODEL_BASE(
    const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& port_translation,
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& port_is_invertible,
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& ram_port_usage,
    const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& port_to_pia, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : ASM_RAM_MODEL_SPACE(false, false), m_port_translation_map(port_translation),
      m_port_is_invertible_map(port_is_invertible), m_ram_port_usage_map(ram_port_usage),
      m_port_to_pia_map(port_to_pia) {
    const ASM_CONST_CACHE* cache = ASM_MODEL::s_asm_const_cache;
    auto constant = [&](int type) { return cache->get_constant(DT(type), block_type); };
    struct SIZE {
        RAM_INPUT_PORT_TYPE type;
        int constant;
    };
    static const SIZE SIZES[] = {{CLEAR, 217},          {CLOCK, 218},         {CLOCK_ENABLE, 219},
                                 {DATA, 220},           {DATA_B, 221},        {READ_ADDRESS, 225},
                                 {READ_ENABLE, 222},    {WRITE_ADDRESS, 228}, {WRITE_ENABLE, 227},
                                 {BYTE_ENABLE, 230},    {BYTE_ENABLE_B, 231}, {ADDRESS_STALL, 232},
                                 {ADDRESS_STALL_B, 233}};
    for (const SIZE& size : SIZES)
        m_lines[size.type].assign(constant(size.constant), SIGNAL());
    m_data_ina_physical_to_logical_map.assign(constant(220), -1);
    m_data_inb_physical_to_logical_map.assign(constant(221), -1);
    m_data_outa_physical_to_logical_map.assign(constant(220), -1);
    m_data_outb_physical_to_logical_map.assign(constant(220), -1);

    const int family = base_family();
    if (family_in(family, {6, 15, 56})) {
    } else if (family_in(family, {14, 42, 44, 50, 51})) {
        m_has_port_address_inputs = true;
    } else if (family == 30) {
        m_drives_fx_output_buffers = true;
    } else if (family_in(family, {31, 32})) {
        m_drives_fx_output_buffers = true;
        m_has_port_address_inputs = true;
        m_uses_float_inverts = true;
    } else if (family == 48) {
        m_has_port_address_inputs = true;
        m_tracks_leim_and_rowclk_lines = true;
    } else {
        ASMRAM_ERROR("Unexpected Family");
    }
    if (m_has_port_address_inputs) {
        m_lines[ADDRESS].assign(constant(223), SIGNAL());
        m_lines[ADDRESS_B].assign(constant(224), SIGNAL());
    }
    rebind_input_lists();
}

ASM_SINGLE_RAM_MODEL_BASE::ASM_SINGLE_RAM_MODEL_BASE(const ASM_SINGLE_RAM_MODEL_BASE& other)
    : ASM_RAM_MODEL_SPACE(other), m_port_translation_map(other.m_port_translation_map),
      m_port_is_invertible_map(other.m_port_is_invertible_map),
      m_ram_port_usage_map(other.m_ram_port_usage_map), m_port_to_pia_map(other.m_port_to_pia_map),
      m_content(other.m_content), m_ram_usage(other.m_ram_usage), m_ram_mode_a(other.m_ram_mode_a),
      m_ram_mode_b(other.m_ram_mode_b),
      m_data_ina_physical_to_logical_map(other.m_data_ina_physical_to_logical_map),
      m_data_inb_physical_to_logical_map(other.m_data_inb_physical_to_logical_map),
      m_data_outa_physical_to_logical_map(other.m_data_outa_physical_to_logical_map),
      m_data_outb_physical_to_logical_map(other.m_data_outb_physical_to_logical_map),
      m_drives_fx_output_buffers(other.m_drives_fx_output_buffers),
      m_has_port_address_inputs(other.m_has_port_address_inputs),
      m_uses_float_inverts(other.m_uses_float_inverts),
      m_tracks_leim_and_rowclk_lines(other.m_tracks_leim_and_rowclk_lines),
      m_append_data_inputs(other.m_append_data_inputs),
      m_leim_lab_lines(other.m_leim_lab_lines), m_rowclk_lines(other.m_rowclk_lines) {
    for (int i = 0; i < RAM_INPUT_PORT_TYPE_COUNT; ++i)
        m_lines[i] = other.m_lines[i];
    rebind_input_lists();
    // The copy's PIA cache points into the copy's own lines.
    for (const auto& entry : other.m_pia_to_db_port_data_pair_map) {
        PIA_HOLDER holder = entry.second;
        for (int i = 0; i < RAM_INPUT_PORT_TYPE_COUNT && holder.second != nullptr; ++i) {
            const SOURCE_LINES& lines = other.m_lines[i];
            if (!lines.empty() && holder.second >= lines.data() &&
                holder.second < lines.data() + lines.size()) {
                holder.second = m_lines[i].data() + (holder.second - lines.data());
                break;
            }
        }
        m_pia_to_db_port_data_pair_map[entry.first] = holder;
    }
}

ASM_SINGLE_RAM_MODEL_BASE::~ASM_SINGLE_RAM_MODEL_BASE() {}

void ASM_SINGLE_RAM_MODEL_BASE::rebind_input_lists() {
    m_ram_input_lists.clear();
    for (int i = 0; i < RAM_INPUT_PORT_TYPE_COUNT; ++i)
        if (!m_lines[i].empty())
            m_ram_input_lists[static_cast<RAM_INPUT_PORT_TYPE>(i)] = &m_lines[i];
}

void ASM_SINGLE_RAM_MODEL_BASE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    ASMRAM_CHECK(atom != nullptr && atom->is_ram(), "Unsupported atom type");
    process_ram_atom(atom);
}

void ASM_SINGLE_RAM_MODEL_BASE::process_end_of_phase(ASMDB_SETTING_STREAMS&) {
    ASMRAM_ERROR("Implement function in derived class");
}

void ASM_SINGLE_RAM_MODEL_BASE::process_ram_atom(CDB_ATOM_NODE* atom) {
    m_mode_atom = atom;
    cache_ram_mode(atom);
    build_data_physical_to_logical_maps(atom);
    for (auto& entry : m_ram_input_lists) {
        const auto j = m_ram_port_usage_map.find(entry.first);
        ASMRAM_CHECK(j != m_ram_port_usage_map.end(), "j != m_ram_port_usage_map.end()");
        if (!j->second)
            continue;
        SOURCE_LINES& lines = *entry.second;
        for (ulong32 i = 0; i < lines.size(); ++i)
            cache_ram_input(&lines[i], atom, entry.first, i);
    }
    if (m_tracks_leim_and_rowclk_lines)
        record_leim_and_rowclk_lines(atom);
}

namespace {

// One step upstream: node -> single input -> its driver -> the driver's node (null where the chain ends).
CDB_RE_NODE* step_back(CDB_RE_NODE* node) {
    CDB_RE_OBJECT* iterm = node == nullptr ? nullptr : node->get_single_iterm();
    CDB_RE_OBJECT* oterm = iterm == nullptr ? nullptr : iterm->get_source();
    return oterm == nullptr ? nullptr : oterm->get_my_node();
}

int re_type(const CDB_RE_NODE* node) {
    return node == nullptr ? -1 : static_cast<int>(node->get_re_type());
}

const CDB_RE_NODE* source_node(const SIGNAL* signal) {
    return signal == nullptr || signal->source_oterm == nullptr ? nullptr
                                                                : signal->source_oterm->get_my_node();
}

} // namespace

void ASM_SINGLE_RAM_MODEL_BASE::record_leim_and_rowclk_lines(CDB_ATOM_NODE* atom) {
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        CDB_ATOM_ITERM* iterm = *it;
        if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd())
            continue;
        CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
        CDB_RE_OBJECT* driver = re_iterm == nullptr ? nullptr : re_iterm->get_source();
        CDB_RE_NODE* node = driver == nullptr ? nullptr : driver->get_my_node();
        if (re_type(node) == 599)
            node = step_back(node);
        if (re_type(node) == 603 || re_type(node) == 602)
            node = step_back(node);
        if (re_type(node) == 603)
            node = step_back(node);
        if (re_type(node) == 600) {
            const long32 rowclk_index = static_cast<long32>(ASM_MODEL::s_re_proxy->get_index(node));
            node = step_back(node);
            if (re_type(node) == 601)
                node = step_back(node);
            ASMRAM_CHECK(re_type(node) == 222, "previous_re_type == CDB_RE_BLK_CLK_BUF_ENUM");
            m_rowclk_lines[rowclk_index] = static_cast<ulong32>(ASM_MODEL::s_re_proxy->get_index(node));
            continue;
        }
        ASMRAM_CHECK(re_type(node) == 445 || re_type(node) == 608,
                     "previous_re_type==CDB_RE_LEIM_ENUM || previous_re_type==CDB_RE_LEIM_INPUT_ENUM");
        const ulong32 leim_index = static_cast<ulong32>(ASM_MODEL::s_re_proxy->get_index(node));
        ASMRAM_CHECK(leim_index <= 87, "(leim_index >=0) && (leim_index<=87)");
        node = step_back(node);
        ASMRAM_CHECK(re_type(node) == 191, "previous_re_type == CDB_RE_KRN_LAB_LINE_ENUM");
        m_leim_lab_lines[static_cast<long32>(leim_index)] =
            static_cast<ulong32>(ASM_MODEL::s_re_proxy->get_index(node));
    }
}

void ASM_SINGLE_RAM_MODEL_BASE::cache_ram_input(RAM_SOURCE_SIGNAL_DATA* signal, CDB_ATOM_NODE* atom,
                                                RAM_INPUT_PORT_TYPE type, ulong32 line) {
    const auto map_iter = m_port_translation_map.find(type);
    ASMRAM_CHECK(map_iter != m_port_translation_map.end(), "map_iter != m_port_translation_map.end()");
    const int base = static_cast<int>(map_iter->second);
    int port = base;
    switch (type) {
    case CLEAR:
    case CLOCK:
    case CLOCK_ENABLE:
        if (line < 2 || m_has_port_address_inputs)
            port = base + static_cast<int>(line);
        else
            port = (type == CLEAR ? 371 : type == CLOCK ? 363 : 365) + static_cast<int>(line);
        break;
    case DATA:
    case DATA_B:
        if (data_line_of_other_slice(line))
            return;
        break;
    case READ_ENABLE:
        port = m_has_port_address_inputs && line == 1 ? 101 : base + static_cast<int>(line);
        break;
    case WRITE_ENABLE:
        port = m_has_port_address_inputs && line == 1 ? 100 : base + static_cast<int>(line);
        break;
    case READ_ENABLE_B:
    case WRITE_ENABLE_B:
        port = base + static_cast<int>(line);
        break;
    default:
        break;
    }
    store_probed_line(signal, atom, P(port), line, type);
}

bool ASM_SINGLE_RAM_MODEL_BASE::data_line_of_other_slice(ulong32 line) const {
    if (!ASM_MODEL::s_ddb_proxy->ram_atom_is_per_slice())
        return false;
    const ulong32 slices = ASM_MODEL::s_asm_const_cache->get_constant(DT(211), BLOCK_DEVICE);
    // A device without slices per block cannot place a slice atom.
    ASMRAM_CHECK(slices != 0, "slices_per_block != 0");
    return line != static_cast<ulong32>(ASM_MODEL::s_eab_cell_index) % slices;
}

bool ASM_SINGLE_RAM_MODEL_BASE::store_probed_line(RAM_SOURCE_SIGNAL_DATA* signal, CDB_ATOM_NODE* atom,
                                                  DB_INPUT_PORT_TYPE port, ulong32 line,
                                                  RAM_INPUT_PORT_TYPE type) {
    RAM_SOURCE_SIGNAL_DATA probe;
    if (!probe_db_input(&probe, atom, port, line, type))
        return false;
    if (signal->is_used) {
        ASMRAM_CHECK(*signal == probe, "*source_signal == probe_data");
        return false;
    }
    *signal = probe;
    if (signal->is_pia && m_port_to_pia_map.count(port) != 0)
        ASMRAM_CHECK(this->cache_pia_usage(port, signal),
                     "this->cache_pia_usage(db_input_port, source_signal)");
    return true;
}

bool ASM_SINGLE_RAM_MODEL_BASE::record_routed_pia_line(DB_INPUT_PORT_TYPE port,
                                                       const RAM_SOURCE_SIGNAL_DATA* signal, ulong32 pia_bit,
                                                       ulong32 index) {
    const auto map_iter = m_port_to_pia_map.find(port);
    ASMRAM_CHECK(map_iter != m_port_to_pia_map.end(), "map_iter != m_port_to_pia_map.end()");
    PIA_HOLDER& holder = m_pia_to_db_port_data_pair_map[pia_bit];
    if ((map_iter->second & pia_bit) != 0 && holder == UNUSED_PORT) {
        holder = PIA_HOLDER(port, signal);
        return true;
    }
    // A shared line needs an earlier signal to compare with.
    ASMRAM_CHECK(holder.second != nullptr && source_node(holder.second) != nullptr,
                 "previous_source != NULL");
    ASMRAM_CHECK(ASM_MODEL::s_re_proxy->get_index(source_node(holder.second)) == index,
                 "index == previous_index");
    return true;
}

void ASM_SINGLE_RAM_MODEL_BASE::refuse_levels_it_cannot_make(const CDB_ATOM_NODE* atom, const char* block) const {
    // A port is refused only when no input kind the block reads on it can be inverted.
    std::map<DB_INPUT_PORT_TYPE, bool> invertible;
    for (const auto& entry : m_port_translation_map) {
        const auto flag = m_port_is_invertible_map.find(entry.first);
        invertible[entry.second] = invertible[entry.second] || flag == m_port_is_invertible_map.end() || flag->second;
    }
    for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
        const CDB_ATOM_ITERM* term = atom->get_input_term(place);
        if (term == nullptr || !term->is_connected())
            continue;
        const auto port = invertible.find(term->get_port_type());
        if (port == invertible.end() || port->second)
            continue;
        std::string how;
        if (term->is_vcc_or_gnd()) {
            // A block with programmable inversions on its constant inputs checks those itself.
            if (!m_uses_float_inverts && term->is_vcc() != atom->is_default_high(port->first))
                how = term->is_vcc() ? "is tied to VCC" : "is tied to GND";
        } else if (term->is_inverted()) {
            how = "is inverted";
        }
        if (!how.empty())
            throw std::runtime_error("RAM atom \"" + atom->get_name() + "\" (id " + std::to_string(atom->get_id()) +
                                     ") on an " + block + " block: input port " +
                                     std::to_string(static_cast<int>(port->first)) + " line " +
                                     std::to_string(term->get_literal_index()) + " " + how +
                                     ", but the block cannot invert that port");
    }
}

void ASM_SINGLE_RAM_MODEL_BASE::refuse_controls_unlike_the_flags(const char* block, const bool (&used)[4],
                                                                 const bool (&connected)[4]) const {
    if (m_mode_atom == nullptr)
        return;
    static const struct {
        RAM_INPUT_PORT_TYPE type;
        const char* name;
        ulong32 line;
    } LINES[] = {{CLEAR, "clear", 0}, {CLEAR, "clear", 1}, {CLOCK, "clock", 0}, {CLOCK, "clock", 1}};
    for (int i = 0; i < 4; ++i) {
        if (used[i] == connected[i])
            continue;
        const auto port = m_port_translation_map.find(LINES[i].type);
        const std::string line = std::string(LINES[i].name) + " " + std::to_string(LINES[i].line);
        const std::string input =
            port == m_port_translation_map.end()
                ? line
                : "input port " +
                      std::to_string(static_cast<int>(port->second) + static_cast<int>(LINES[i].line)) +
                      " (" + line + ")";
        const std::string what =
            used[i] ? "its mode flags put a register on " + line + ", but " + input + " is not connected"
                    : input + " is connected, but its mode flags put no register on " + line;
        throw std::runtime_error("RAM atom \"" + m_mode_atom->get_name() + "\" (id " +
                                 std::to_string(m_mode_atom->get_id()) + ") on an " + block +
                                 " block: " + what);
    }
}

void ASM_SINGLE_RAM_MODEL_BASE::check_logical_counts(const CDB_ATOM_NODE* atom,
                                                     std::initializer_list<std::pair<int, int>> ports,
                                                     int block_type) {
    for (const auto& port : ports) {
        const ulong32 count = ASM_MODEL::s_asm_const_cache->get_constant(DT(port.second), BT(block_type));
        ulong32 connected = 0, with_logical = 0;
        for (ulong32 i = 0; i < count; ++i) {
            const auto line = static_cast<unsigned short>(i);
            const CDB_ATOM_ITERM* term = atom->get_input_term_by_type(P(port.first), line);
            if (term != nullptr && term->is_connected())
                ++connected;
            if (CUT_RAM_UTIL::get_logical_index(atom, P(port.first), line) != -1)
                ++with_logical;
        }
        ASMRAM_CHECK(connected == with_logical, "Problem in atom physical to logical mappings");
    }
}

bool ASM_SINGLE_RAM_MODEL_BASE::probe_db_input(RAM_SOURCE_SIGNAL_DATA* probe, CDB_ATOM_NODE* atom,
                                               DB_INPUT_PORT_TYPE port, ulong32 line,
                                               RAM_INPUT_PORT_TYPE type) const {
    CDB_ATOM_ITERM* term = probe_iterm(atom, port, line);
    if (term == nullptr || !term->is_connected())
        return false;
    auto require_invertible = [&]() {
        const auto i = m_port_is_invertible_map.find(type);
        ASMRAM_CHECK(i != m_port_is_invertible_map.end(), "i != m_port_is_invertible_map.end()");
        ASMRAM_CHECK(i->second, "(*i).second");
    };
    if (term->is_vcc_or_gnd()) {
        *probe = RAM_SOURCE_SIGNAL_DATA();
        probe->is_used = true;
        if (term->is_vcc() != atom->is_default_high(port)) {
            if (m_uses_float_inverts)
                ASMRAM_CHECK(atom->float_has_programmable_invert(port), "float_inverts");
            else
                require_invertible();
            probe->is_inverted = true;
        }
        ASMRAM_CHECK(static_cast<int>(port) != 8, "db_input_port != DB_CLOCK_ENABLE");
        return true;
    }
    CDB_RE_OBJECT* re_iterm = term->get_equivalent_re_iterm();
    const CDB_RE_OBJECT* source = re_iterm == nullptr ? nullptr : re_iterm->get_source();
    if (term->is_inverted())
        require_invertible();
    *probe = RAM_SOURCE_SIGNAL_DATA();
    probe->source_oterm = source;
    probe->is_inverted = term->is_inverted();
    probe->is_used = true;
    static const int PIA_TYPES[] = {8,   9,   10,  11,  12,  14,  18,  43,  110, 111,
                                    112, 113, 130, 131, 132, 133, 297, 298, 299, 300};
    const int source_type = re_type(source_node(probe));
    for (int pia_type : PIA_TYPES)
        if (source_type == pia_type)
            probe->is_pia = true;
    if (RAM_SPACE::s_dump_ram_routing && source != nullptr) {
        const int p = static_cast<int>(port);
        int index = static_cast<int>(ASM_MODEL::s_re_proxy->get_index(source_node(probe)));
        const bool control = family_in(p, {33, 34, 37, 38, 39, 40, 88, 101});
        if (control && source_type == 299)
            index += 4;
        const int pia = probe->is_pia ? 1 : 0;
        const int l = static_cast<int>(line);
        switch (p) {
        case 33:
            asmram_debug("CLOCK 0 : Global/Sec Index = %d , PIA = %d", index, pia);
            break;
        case 34:
            asmram_debug("CLOCK 1 : Global/Sec Index = %d , PIA = %d", index, pia);
            break;
        case 37:
            asmram_debug("CLEAR 0 : Global/Sec Index = %d , PIA = %d", index, pia);
            break;
        case 38:
            asmram_debug("CLEAR 1 : Global/Sec Index = %d , PIA = %d", index, pia);
            break;
        case 39:
            asmram_debug("CLOCK ENABLE0 : Sec Index = %d , PIA = %d", index, pia);
            break;
        case 40:
            asmram_debug("CLOCK ENABLE1 : Sec Index = %d , PIA = %d", index, pia);
            break;
        case 88:
            asmram_debug("WE : Global/Sec Index = %d , PIA = %d", index, pia);
            break;
        case 101:
            asmram_debug("RE : Global/Sec Index = %d , PIA = %d", index, pia);
            break;
        case 81:
            asmram_debug("Port A Data Input: Physical index = %d , Lab Line = %d", l, index);
            break;
        case 93:
            asmram_debug("Port B Data Input: Physical index = %d , Lab Line = %d", l, index);
            break;
        case 107:
            asmram_debug("Port A Address: Physical index = %d , Lab Line = %d", l, index);
            break;
        case 108:
            asmram_debug("Port B Address: Physical index = %d , Lab Line = %d", l, index);
            break;
        case 171:
            asmram_debug("Port A BE: Physical index = %d , Lab Line = %d", l, index);
            break;
        case 172:
            asmram_debug("Port B BE: Physical index = %d , Lab Line = %d", l, index);
            break;
        case 92:
            asmram_debug("Port A Address Stall: Physical index = %d , Lab Line = %d", l, index);
            break;
        case 104:
            asmram_debug("Port B Address Stall: Physical index = %d , Lab Line = %d", l, index);
            break;
        default:
            break;
        }
    }
    return true;
}

CDB_ATOM_ITERM* ASM_SINGLE_RAM_MODEL_BASE::probe_iterm(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                       ulong32 line) const {
    return atom->get_input_term_by_type(port, static_cast<unsigned short>(line));
}

// ---- the PIA cache ----

bool ASM_SINGLE_RAM_MODEL_BASE::pia_cache_holds_port(DB_INPUT_PORT_TYPE port) const {
    for (const auto& entry : m_pia_to_db_port_data_pair_map)
        if (entry.second.first == port)
            return true;
    return false;
}

bool ASM_SINGLE_RAM_MODEL_BASE::cache_pia_usage(DB_INPUT_PORT_TYPE port,
                                                const RAM_SOURCE_SIGNAL_DATA* signal) {
    if (pia_cache_holds_port(port))
        return true;
    if (add_port_to_pia_cache(port, signal))
        return true;
    return jiggle_port_into_pia_cache(port, signal);
}

bool ASM_SINGLE_RAM_MODEL_BASE::add_port_to_pia_cache(DB_INPUT_PORT_TYPE port,
                                                      const RAM_SOURCE_SIGNAL_DATA* signal) {
    for (ulong32 bit = 1; bit <= MAX_PIA_MASK; bit <<= 1) {
        const auto map_iter = m_port_to_pia_map.find(port);
        ASMRAM_CHECK(map_iter != m_port_to_pia_map.end(), "map_iter != m_port_to_pia_map.end()");
        PIA_HOLDER& holder = m_pia_to_db_port_data_pair_map[bit];
        if ((map_iter->second & bit) != 0 && holder == UNUSED_PORT) {
            holder = PIA_HOLDER(port, signal);
            return true;
        }
    }
    return false;
}

bool ASM_SINGLE_RAM_MODEL_BASE::jiggle_port_into_pia_cache(DB_INPUT_PORT_TYPE port,
                                                           const RAM_SOURCE_SIGNAL_DATA* signal) {
    for (ulong32 bit = 1; bit <= MAX_PIA_MASK; bit <<= 1) {
        const auto map_iter = m_port_to_pia_map.find(port);
        ASMRAM_CHECK(map_iter != m_port_to_pia_map.end(), "map_iter != m_port_to_pia_map.end()");
        if ((map_iter->second & bit) == 0 || m_pia_to_db_port_data_pair_map[bit] == BLOCKED_PORT)
            continue;
        const PIA_HOLDER blocking_port_data = m_pia_to_db_port_data_pair_map[bit];
        ASMRAM_CHECK(blocking_port_data != UNUSED_PORT, "blocking_port_data != UNUSED_PORT");
        bool moved = add_port_to_pia_cache(blocking_port_data.first, blocking_port_data.second);
        if (!moved) {
            m_pia_to_db_port_data_pair_map[bit] = BLOCKED_PORT;
            moved = jiggle_port_into_pia_cache(blocking_port_data.first, blocking_port_data.second);
        }
        m_pia_to_db_port_data_pair_map[bit] = UNUSED_PORT;
        if (moved) {
            ASMRAM_CHECK(this->add_port_to_pia_cache(port, signal),
                         "this->add_port_to_pia_cache(db_input_port, signal_data)");
            return true;
        }
        if (!add_port_to_pia_cache(blocking_port_data.first, blocking_port_data.second))
            ASMRAM_CHECK(
                this->jiggle_port_into_pia_cache(blocking_port_data.first, blocking_port_data.second),
                "this->jiggle_port_into_pia_cache(blocking_port_data.first, blocking_port_data.second)");
    }
    return false;
}

const CDB_RE_NODE* ASM_SINGLE_RAM_MODEL_BASE::look_up_pia_connection(ulong32 pia_bit) const {
    const auto i = m_pia_to_db_port_data_pair_map.find(pia_bit);
    ASMRAM_CHECK(i != m_pia_to_db_port_data_pair_map.end(), "i != m_pia_to_db_port_data_pair_map.end()");
    const PIA_HOLDER& match = i->second;
    ASMRAM_CHECK(match != BLOCKED_PORT, "match != BLOCKED_PORT");
    if (match == UNUSED_PORT)
        return nullptr;
    ASMRAM_CHECK(match.second != nullptr && match.second->source_oterm != nullptr, "source_oterm != NULL");
    return match.second->source_oterm->get_my_node();
}

// ---- look-ups of cached lines ----

const ASM_SINGLE_RAM_MODEL_BASE::SOURCE_LINES&
ASM_SINGLE_RAM_MODEL_BASE::input_list(RAM_INPUT_PORT_TYPE type) const {
    const auto rilm_iter = m_ram_input_lists.find(type);
    ASMRAM_CHECK(rilm_iter != m_ram_input_lists.end(), "rilm_iter != m_ram_input_lists.end()");
    return *rilm_iter->second;
}

const SIGNAL& ASM_SINGLE_RAM_MODEL_BASE::input_line(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const {
    const SOURCE_LINES& source_lines = input_list(type);
    ASMRAM_CHECK(line_index < source_lines.size(), "line_index < source_lines.size()");
    return source_lines[line_index];
}

bool ASM_SINGLE_RAM_MODEL_BASE::line_is_used(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const {
    return line_index < m_lines[type].size() && m_lines[type][line_index].is_used;
}

bool ASM_SINGLE_RAM_MODEL_BASE::line_has_source(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const {
    return line_is_used(type, line_index) && m_lines[type][line_index].source_oterm != nullptr;
}

void ASM_SINGLE_RAM_MODEL_BASE::mark_line_used(RAM_INPUT_PORT_TYPE type, ulong32 line_index) {
    if (line_index < m_lines[type].size() && !m_lines[type][line_index].is_used) {
        m_lines[type][line_index].is_used = true;
        m_lines[type][line_index].is_inverted = false;
    }
}

bool ASM_SINGLE_RAM_MODEL_BASE::port_is_inverted(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const {
    return input_line(type, line_index).is_inverted;
}

bool ASM_SINGLE_RAM_MODEL_BASE::port_is_used(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const {
    return input_line(type, line_index).is_used;
}

const CDB_RE_NODE* ASM_SINGLE_RAM_MODEL_BASE::look_up_port_source(RAM_INPUT_PORT_TYPE type,
                                                                  ulong32 line_index,
                                                                  ulong32* pia_position) const {
    const SIGNAL& line = input_line(type, line_index);
    if (line.source_oterm == nullptr)
        return nullptr;
    if (pia_position != nullptr) {
        *pia_position = 0xFFFFFFFFu;
        bool found = false;
        for (const auto& entry : m_pia_to_db_port_data_pair_map) {
            if (entry.second.second != &line)
                continue;
            switch (entry.first) {
            case 1:
            case 8:
                *pia_position = 0;
                break;
            case 2:
            case 16:
                *pia_position = 1;
                break;
            case 4:
            case 32:
                *pia_position = 2;
                break;
            default:
                ASMRAM_ERROR("Illegal PIA port");
            }
            found = true;
            break;
        }
        const auto map_iter = m_port_translation_map.find(type);
        ASMRAM_CHECK(map_iter != m_port_translation_map.end(), "map_iter != m_port_translation_map.end()");
        if (m_port_to_pia_map.count(map_iter->second) == 0) {
            ASMRAM_CHECK(!found, "!found");
            *pia_position = 0;
        }
    }
    return line.source_oterm->get_my_node();
}

long32 ASM_SINGLE_RAM_MODEL_BASE::look_up_port_index(DB_INPUT_PORT_TYPE port, RAM_INPUT_PORT_TYPE type,
                                                     CDB_ATOM_NODE* atom) const {
    RAM_SOURCE_SIGNAL_DATA probe;
    if (!probe_db_input(&probe, atom, port, 0xFFFFFFFFu, type))
        return -1;
    const SOURCE_LINES& lines = input_list(type);
    for (ulong32 i = 0; i < lines.size(); ++i)
        if (lines[i] == probe)
            return static_cast<long32>(i);
    ASMRAM_ERROR("found");
}

CDB_ATOM_ITERM* ASM_SINGLE_RAM_MODEL_BASE::look_up_physical_iterm(DB_INPUT_PORT_TYPE port, ulong32 line_index,
                                                                  RAM_INPUT_PORT_TYPE,
                                                                  CDB_ATOM_NODE* atom) const {
    return probe_iterm(atom, port, line_index);
}

int ASM_SINGLE_RAM_MODEL_BASE::calculate_side(const CDB_RE_OBJECT* re_oterm) const {
    ASMRAM_CHECK(re_oterm != nullptr, "re_oterm != NULL");
    return re_type(re_oterm->get_my_node()) == 18 ? 1 : 0;
}

const std::vector<DB_BIT_SETTING>& ASM_SINGLE_RAM_MODEL_BASE::get_content() const {
    return m_content;
}

ASMRAM_FLAGS ASM_SINGLE_RAM_MODEL_BASE::get_ram_mode(PORT_NAME port) const {
    if (port == PORT_A)
        return m_ram_mode_a;
    ASMRAM_CHECK(port == PORT_B, "Illegal port");
    return m_ram_mode_b;
}

const std::vector<long32>&
ASM_SINGLE_RAM_MODEL_BASE::get_data_out_physical_to_logical_map(PORT_NAME port) const {
    if (port == PORT_A)
        return m_data_outa_physical_to_logical_map;
    ASMRAM_CHECK(port == PORT_B, "Illegal port");
    return m_data_outb_physical_to_logical_map;
}

const std::vector<long32>&
ASM_SINGLE_RAM_MODEL_BASE::get_data_in_physical_to_logical_map(PORT_NAME port) const {
    if (port == PORT_A)
        return m_data_ina_physical_to_logical_map;
    ASMRAM_CHECK(port == PORT_B, "Illegal port");
    return m_data_inb_physical_to_logical_map;
}

ulong32 ASM_SINGLE_RAM_MODEL_BASE::get_rowclk_line(ulong32 rowclk_index) const {
    const auto i = m_rowclk_lines.find(static_cast<long32>(rowclk_index));
    return i == m_rowclk_lines.end() ? 0xFFFFFFFFu : i->second;
}

ulong32 ASM_SINGLE_RAM_MODEL_BASE::get_leim_lab_line(ulong32 leim_index) const {
    const auto i = m_leim_lab_lines.find(static_cast<long32>(leim_index));
    return i == m_leim_lab_lines.end() ? 0xFFFFFFFFu : i->second;
}

// ---- dumps ----

#include "asmcc_util_export.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_translator.h"
#include "buildinfo/ver_info.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device_data.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_instance_name.h"
#include "netcore/dbs_translator.h"

void asmram_print_ram_flags(ASMRAM_FLAGS flags, std::ostream& out, int indent, bool short_form) {
    for (int n = 0; n < 87; ++n) {
        const bool set = t(flags, n);
        if (short_form && !set)
            continue;
        asmram_print_tabs(out, indent);
        out << astr_get_debug_string(F(n));
        if (!short_form)
            out << '\t' << (set ? "1" : "0");
        out << "\n";
    }
}

void ASM_RAM_MODEL_BASE::print(std::ostream& out, int indent) const {
    const HDB_CHIP* hdb_chip = dump_chip();
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy->get_basic_info();
    auto line = [&](const std::string& text) {
        asmram_print_tabs(out, indent);
        out << text;
    };
    line("-- Assembler RAM modeling debug information\n");
    if (basic != nullptr)
        line("-- Device: " + (basic->get_device_data() ? basic->get_device_data()->m_name : std::string()) +
             "\n");
    line("-- Design Name: " + hdb_chip->get_name() + "\n");
    line("-- Generated on: " + gen_get_current_date_and_time() + "\n");
    line("-- " + ver_get_full_version(true) + "\n");
    line("--\n");
    for (const char* guide :
         {"-- \"PHYSICAL RAM PORT MAPPING\" Guide:\n", "-- IND:  physical index\n", "-- INV:  is inverted\n",
          "-- LOCK:  sometimes used to tie down clocks and clock enables\n", "-- USED:  port is utilized\n",
          "-- PIA:  sometimes used to mean signal comes from LAB line and not global line\n",
          "-- CE:  sometimes used as placeholder for a clock enable signal\n",
          "-- NAME:  name of port's immediate routing resource\n", "-- SRC:  name of port's logical source\n",
          "--\n", "-- \"SECONDARY MUX PORT MAP\" Guide:\n",
          "-- PIAI:  physical id for secondary mux lab line input\n", "-- PORT:  input port type\n\n\n"})
        line(guide);
    int element = -1;
    if (m_block_type != 0) {
        line("RAM BLOCK TYPE: " + asmdb_get_user_string(m_block_type) + "\n");
        if (basic != nullptr && family_in(m_block_type, {38, 39, 40}))
            element = 221 + static_cast<int>(m_block_type);
    }
    out << "\n";
    if (cfg_is_on("asm_dump_ram_model_global_data", false)) {
        auto title = [&](const char* text) { line(text); };
        if (!m_port_translation_map.empty()) {
            title("RAM PORT TRANSLATIONS:\n");
            for (const auto& e : m_port_translation_map) {
                asmram_print_tabs(out, indent + 1);
                out << asmram_ram_input_port_name(e.first) << "\t"
                    << DBS_TRANSLATOR::get_debug_string_name(e.second) << "\n";
            }
        }
        for (const auto& named : {std::make_pair("RAM PORT IS INVERTIBLE:\n", &m_port_is_invertible_map),
                                  std::make_pair("RAM PORT IS USED:\n", &m_ram_port_usage_map)}) {
            if (named.second->empty())
                continue;
            title(named.first);
            for (const auto& e : *named.second) {
                asmram_print_tabs(out, indent + 1);
                out << asmram_ram_input_port_name(e.first) << "\t" << (e.second ? "true" : "false") << "\n";
            }
        }
        if (!m_port_to_pia_map.empty()) {
            title("RAM PORT TO PIA MAP:\n");
            for (const auto& e : m_port_to_pia_map) {
                asmram_print_tabs(out, indent + 1);
                out << DBS_TRANSLATOR::get_debug_string_name(e.first) << "\t" << e.second << "\n";
            }
        }
    }
    if (m_ram_model_list.empty())
        return;
    line("PRINTING ALL SINGLE RAM MODELS:\n\n\n");
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
    for (ulong32 i = 0; i < m_ram_model_list.size(); ++i) {
        if (m_ram_model_list[i] == nullptr)
            continue;
        ulong32 gid = 0xFFFFFFFFu;
        if (die != nullptr && element != -1)
            gid = die->get_global_id(static_cast<DEV_ELEMENT_ENUM>(element), i);
        m_ram_model_list[i]->print(out, indent + 1, gid, static_cast<int>(i));
    }
}

void ASM_SINGLE_RAM_MODEL_BASE::print(std::ostream& out, int indent, unsigned int gid,
                                      int assembler_index) const {
    if (m_ram_usage == NOT_USED)
        return;
    auto line = [&](const std::string& text) {
        asmram_print_tabs(out, indent);
        out << text;
    };
    line("******** SINGLE RAM MODEL ***********\n");
    ASMRAM_CHECK(m_ram_usage == RAM_OR_ROM, "unknown RAM usage");
    line("USAGE:\tRAM_OR_ROM\n");
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
    if (gid != 0xFFFFFFFFu && die != nullptr)
        line("LOCATION:\t" + die->get_location_name(gid) + ", GID:\t" + std::to_string(gid) + "\n");
    line("ASSEMBLER INDEX:\t" + std::to_string(assembler_index) + "\n");
    const char* short_note = RAM_SPACE::s_dump_ram_flags_in_short_form ? " (view set HIGH flags only)" : "";
    line(std::string("PORT A RAM FLAGS") + short_note + "\n");
    asmram_print_ram_flags(m_ram_mode_a, out, indent + 1, RAM_SPACE::s_dump_ram_flags_in_short_form);
    line(std::string("PORT B RAM FLAGS") + short_note + "\n");
    asmram_print_ram_flags(m_ram_mode_b, out, indent + 1, RAM_SPACE::s_dump_ram_flags_in_short_form);
    for (const auto& entry : m_ram_input_lists) {
        line(std::string("PHYSICAL RAM PORT MAPPING: ") + asmram_ram_input_port_name(entry.first) + "\n");
        asmram_print_tabs(out, indent + 1);
        out << "IND\tINV\tLOCK\tUSED\tPIA\tCE\tNAME\tPORT\tSRC\n";
        for (ulong32 i = 0; i < entry.second->size(); ++i) {
            asmram_print_tabs(out, indent + 1);
            out << i;
            print_source_signal_data(&(*entry.second)[i], out, 1);
            out << "\n";
        }
    }
    if (!m_pia_to_db_port_data_pair_map.empty()) {
        line("SECONDARY MUX PORT MAP:\n");
        asmram_print_tabs(out, indent + 1);
        out << "PIAI\tPORT\tINV\tLOCK\tUSED\tPIA\tCE\tNAME\tSRC\n";
        for (const auto& entry : m_pia_to_db_port_data_pair_map) {
            asmram_print_tabs(out, indent + 1);
            out << entry.first << "\t"
                << (static_cast<int>(entry.second.first) < 0
                        ? std::string("ILLEGAL_PORT")
                        : DBS_TRANSLATOR::get_debug_string_name(entry.second.first))
                << "\t";
            if (entry.second.second == nullptr)
                out << "NULL";
            else
                print_source_signal_data(entry.second.second, out, 0);
            out << "\n";
        }
    }
    const std::pair<const char*, const std::vector<long32>*> maps[] = {
        {"INPUT A", &m_data_ina_physical_to_logical_map},
        {"INPUT B", &m_data_inb_physical_to_logical_map},
        {"OUTPUT A", &m_data_outa_physical_to_logical_map},
        {"OUTPUT B", &m_data_outb_physical_to_logical_map}};
    for (const auto& map : maps) {
        if (map.second->empty() || !RAM_SPACE::s_dump_ram_data_logical_to_physical_maps)
            continue;
        line(std::string("DATA ") + map.first + " PHYSICAL TO LOGICAL MAP\n");
        for (ulong32 i = 0; i < map.second->size(); ++i) {
            asmram_print_tabs(out, indent + 1);
            out << i << "\t" << (*map.second)[i] << "\n";
        }
    }
    out << "\n\n";
}

void ASM_SINGLE_RAM_MODEL_BASE::print_source_signal_data(const RAM_SOURCE_SIGNAL_DATA* signal,
                                                         std::ostream& out, int indent) {
    ASMRAM_CHECK(signal != nullptr, "source_signal != NULL");
    asmram_print_tabs(out, indent);
    for (bool flag : {signal->is_inverted, signal->is_locked, signal->is_used, signal->is_pia,
                      signal->clock_enable_signal != nullptr})
        out << (flag ? "1" : "0") << "\t";
    if (signal->source_oterm == nullptr) {
        out << "NULL";
        return;
    }
    const CDB_RE_NODE* node = signal->source_oterm->get_my_node();
    ASMRAM_CHECK(node != nullptr, "re_node != NULL");
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
    if (die != nullptr) {
        ASMRAM_CHECK(node->get_global_id() != 0xFFFFFFFFu, "bad RE type found in RAM model dumper");
        out << die->get_location_name(node->get_global_id());
    } else {
        out << "RE_TYPE_" << static_cast<int>(node->get_re_type());
    }
    out << "\t";
    // Forward along single fan-outs to the atom input that the line ends at.
    const CDB_RE_OBJECT* oterm = signal->source_oterm;
    for (;;) {
        if (oterm->get_number_of_fanout() != 1) {
            out << "MULTI\t";
            break;
        }
        const CDB_RE_OBJECT* re_iterm = *oterm->begin_fanout();
        ASMRAM_CHECK(re_iterm != nullptr, "re_iterm != NULL");
        const CDB_RE_NODE* temp_re_node = re_iterm->get_my_node();
        ASMRAM_CHECK(temp_re_node != nullptr, "temp_re_node != NULL");
        if (temp_re_node->is_an_atom()) {
            out << DBS_TRANSLATOR::get_debug_string_name(re_iterm->get_port_type()) << "\t";
            break;
        }
        oterm = temp_re_node->get_single_oterm();
        ASMRAM_CHECK(oterm != nullptr, "re_oterm != NULL");
    }
    const CDB_ATOM_OTERM* atom_oterm = asmcc_get_source_atom_oterm(signal->source_oterm);
    ASMRAM_CHECK(atom_oterm != nullptr, "atom_oterm != NULL");
    const CDB_ATOM_NODE* atom = atom_oterm->get_my_node();
    const HDB_INSTANCE_NAME* hdb_instance_name = atom == nullptr ? nullptr : atom->get_instance_name();
    if (hdb_instance_name != nullptr)
        out << hdb_instance_name->get_short_hpath();
    else
        out << (atom == nullptr ? std::string() : atom->get_name());
    if (signal->clock_enable_signal != nullptr) {
        out << "\tClock Enable Signal:";
        print_source_signal_data(signal->clock_enable_signal, out, 1);
    }
}
