// The RAM models of the assembler: the shared vocabulary (ASM_RAM_MODEL_SPACE), the block-type model
// that holds one single-block model per embedded array block (EAB) of its block type, and the
// single-block model that caches what the RAM atoms of one EAB use.
//
// The host builds the block-kind models (asmram_model_krn_export.h) before the phases; each hands the
// RAM atoms of its kind to the single model of the atom's EAB. After the phase the RAM setting groups
// read the caches EAB by EAB through the block-type model's queries.
#pragma once

#include "asmcc_model_export.h"
#include "bitsram_export.h"
#include "netcore/cdb_port_types.h"
#include "netutil/cut_ram_util.h"
#include "zen_long_sys.h"

#include <initializer_list>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;
class CDB_RE_NODE;
class CDB_RE_OBJECT;
class ASM_SINGLE_RAM_MODEL_BASE;

// Mode flags of one port of one RAM atom; flag n is bit n.
using ASMRAM_FLAGS = ZTL_ENUM_FLAG<CDB_RAM_FLAG_ENUM, 87>;

class BITSRAM_EXPORT ASM_RAM_MODEL_SPACE : public ASM_MODEL {
public:
    enum RAM_USAGE_TYPE : int { NOT_USED = 0, RAM_OR_ROM = 1 };
    enum PORT_NAME : int { PORT_A = 0, PORT_B = 1 };
    enum PORT_TYPE : int { PORT_TYPE_0 = 0, PORT_TYPE_1 = 1 };
    enum RAM_INPUT_PORT_TYPE : int {
        CLEAR = 0,
        CLOCK = 1,
        CLOCK_ENABLE = 2,
        DATA = 3,
        DATA_B = 4,
        ADDRESS = 5,
        ADDRESS_B = 6,
        READ_ADDRESS = 7,
        READ_ENABLE = 8,
        READ_ENABLE_B = 9,
        WRITE_ADDRESS = 10,
        WRITE_ENABLE = 11,
        WRITE_ENABLE_B = 12,
        BYTE_ENABLE = 13,
        BYTE_ENABLE_B = 14,
        ADDRESS_STALL = 15,
        ADDRESS_STALL_B = 16,
        RAM_INPUT_PORT_TYPE_COUNT = 17
    };

    // One bit per PIA line of a block.
    static const ulong32 PIA0, PIA1, PIA2, PIA3, PIA4, PIA5, PIA6, PIA7, PIA8, PIA9, PIA10, PIA11;
    static const ulong32 LPIA0, LPIA1, LPIA2, RPIA0, RPIA1, RPIA2;
    static const ulong32 LPIA_MASK, RPIA_MASK, MAX_PIA_MASK;

    // Dump and data-input switches; they only ever turn on during a run (s_ram_append_data_inputs is
    // rewritten by every atom of the block kinds: the last atom's choice; each single model keeps its own).
    static bool s_dump_ram_routing;
    static bool s_dump_ram_ms_mappings;
    static bool s_default_on_ram_append_data_inputs;
    static bool s_ram_append_data_inputs;
    static bool s_dump_ram_flags_in_short_form;
    static bool s_dump_ram_data_logical_to_physical_maps;

    explicit ASM_RAM_MODEL_SPACE(bool dump_routing = false, bool dump_ms_mappings = false);
    ~ASM_RAM_MODEL_SPACE() override;

    // Width in bits of the first width flag that the class knows; 0 when none matches.
    static unsigned get_port_width(const ASMRAM_FLAGS& flags, PORT_TYPE type);
};

// The MS mapping dump file at path: each block-type model empties it, each MS input group adds its maps,
// and the file is written whole each time. Its text is kept here, not read back from the file, which the
// run's output set may put in place only when the run ends. A write that fails is posted.
BITSRAM_EXPORT void asmram_ms_dump_start(const std::string& path);
BITSRAM_EXPORT void asmram_ms_dump_append(const std::string& path, const std::string& text);

// Writes n tabs (nothing for n <= 0).
BITSRAM_EXPORT void asmram_print_tabs(std::ostream& out, int n);
// The name of a RAM input port kind; another value is an internal error.
BITSRAM_EXPORT const char* asmram_ram_input_port_name(ASM_RAM_MODEL_SPACE::RAM_INPUT_PORT_TYPE type);
// The set flags by name (short form), or every flag with 1 or 0.
BITSRAM_EXPORT void asmram_print_ram_flags(ASMRAM_FLAGS flags, std::ostream& out, int indent,
                                           bool short_form);

// All EABs of one block type: one single-block model per EAB, index = EAB index.
class BITSRAM_EXPORT ASM_RAM_MODEL_BASE : public ASM_RAM_MODEL_SPACE {
public:
    using PORT_TRANSLATION_MAP = std::map<RAM_INPUT_PORT_TYPE, DB_INPUT_PORT_TYPE>;
    using PORT_FLAG_MAP = std::map<RAM_INPUT_PORT_TYPE, bool>;
    using PORT_TO_PIA_MAP = std::map<DB_INPUT_PORT_TYPE, ulong32>;

    explicit ASM_RAM_MODEL_BASE(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    ASM_RAM_MODEL_BASE(const ASM_RAM_MODEL_BASE&) = delete;
    ASM_RAM_MODEL_BASE& operator=(const ASM_RAM_MODEL_BASE&) = delete;
    ~ASM_RAM_MODEL_BASE() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_beginning_of_phase() override { return 0; }
    int query_atom() override { return 1; }
    int query_routing_element() override { return 0; }
    int query_end_of_phase() override { return 1; }

    virtual const std::vector<DB_BIT_SETTING>& get_content(ulong32 eab) const;
    virtual const std::vector<long32>& get_data_out_physical_to_logical_map(ulong32 eab,
                                                                            PORT_NAME port) const;
    virtual ASMRAM_FLAGS get_ram_mode(ulong32 eab, PORT_NAME port) const;
    virtual RAM_USAGE_TYPE get_ram_usage(ulong32 eab) const;
    virtual const CDB_RE_NODE* look_up_left_pia_connection(ulong32 eab, unsigned k) const;
    virtual const CDB_RE_NODE* look_up_right_pia_connection(ulong32 eab, unsigned k) const;
    virtual const CDB_RE_NODE* look_up_pia_connection(ulong32 eab, ulong32 line) const;
    virtual long32 look_up_port_index(ulong32 eab, DB_INPUT_PORT_TYPE port, RAM_INPUT_PORT_TYPE type,
                                      CDB_ATOM_NODE* atom) const;
    virtual const CDB_RE_NODE* look_up_port_source(ulong32 eab, RAM_INPUT_PORT_TYPE type, ulong32 index,
                                                   ulong32* pia_position) const;
    virtual bool port_is_inverted(ulong32 eab, RAM_INPUT_PORT_TYPE type, ulong32 index) const;
    virtual bool port_is_used(ulong32 eab, RAM_INPUT_PORT_TYPE type, ulong32 index) const;
    virtual void print(std::ostream& out, int indent, ulong32 eab) const;
    virtual void print(std::ostream& out, int indent) const;

    ulong32 get_rowclk_line(ulong32 eab, ulong32 index) const;
    ulong32 get_leim_lab_line(ulong32 eab, ulong32 index) const;
    CDB_ATOM_ITERM* look_up_physical_iterm(ulong32 eab, DB_INPUT_PORT_TYPE port, ulong32 index,
                                           RAM_INPUT_PORT_TYPE type, CDB_ATOM_NODE* atom) const;

    ASMDB_ARCH_GROUP_BLOCK_TYPE get_ram_block_type() const { return m_block_type; }
    ulong32 get_num_models() const { return static_cast<ulong32>(m_ram_model_list.size()); }
    // The single model of an EAB (guarded).
    const ASM_SINGLE_RAM_MODEL_BASE* get_single_model(ulong32 eab) const;

protected:
    const ASM_SINGLE_RAM_MODEL_BASE& model(ulong32 eab) const;
    ASM_SINGLE_RAM_MODEL_BASE& model(ulong32 eab);
    // Hands the atom to the model of `index` (-1: nothing); `text` is the range check's error.
    void forward_atom(long32 index, const char* text, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    // The model dump into <project folder>/<chip name><suffix>.txt.
    void write_dump_file(const char* suffix) const;
    // The block kinds' end of phase: every single model's checks, then the dump when it is asked for.
    void finish_phase_and_dump(ASMDB_SETTING_STREAMS& streams, const char* suffix);
    // The PIA connection of line number `line` (its one-bit mask) of an EAB.
    const CDB_RE_NODE* pia_connection_of_line(ulong32 eab_index, ulong32 line) const;
    // One single model of the kind on this model's port tables in every slot.
    template <typename SINGLE> void create_single_models() {
        for (ASM_SINGLE_RAM_MODEL_BASE*& slot : m_ram_model_list)
            slot = new SINGLE(m_port_translation_map, m_port_is_invertible_map, m_ram_port_usage_map,
                              m_port_to_pia_map);
    }
    // The PIA masks of one row of a kind's table (a zero mask enters nothing).
    void set_pia_mask(int port, ulong32 mask) {
        if (mask != 0)
            m_port_to_pia_map[static_cast<DB_INPUT_PORT_TYPE>(port)] = mask;
    }

    std::vector<ASM_SINGLE_RAM_MODEL_BASE*> m_ram_model_list;
    PORT_TRANSLATION_MAP m_port_translation_map;
    PORT_FLAG_MAP m_port_is_invertible_map;
    PORT_FLAG_MAP m_ram_port_usage_map;
    PORT_TO_PIA_MAP m_port_to_pia_map;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
};

// One EAB: its mode flags, the source of every input line, the PIA lines its control ports use and
// the data physical-to-logical maps.
class BITSRAM_EXPORT ASM_SINGLE_RAM_MODEL_BASE : public ASM_RAM_MODEL_SPACE {
public:
    struct RAM_SOURCE_SIGNAL_DATA {
        const CDB_RE_OBJECT* source_oterm = nullptr;
        bool is_inverted = false;
        bool is_locked = false;
        bool is_used = false;
        bool is_pia = false;
        const RAM_SOURCE_SIGNAL_DATA* clock_enable_signal = nullptr;
        // is_locked is not compared.
        bool operator==(const RAM_SOURCE_SIGNAL_DATA& other) const {
            return source_oterm == other.source_oterm && is_inverted == other.is_inverted &&
                   is_used == other.is_used && is_pia == other.is_pia &&
                   clock_enable_signal == other.clock_enable_signal;
        }
    };
    using PIA_HOLDER = std::pair<DB_INPUT_PORT_TYPE, const RAM_SOURCE_SIGNAL_DATA*>;
    using SOURCE_LINES = std::vector<RAM_SOURCE_SIGNAL_DATA>;
    using PIA_CACHE = std::map<ulong32, PIA_HOLDER>;

    static const PIA_HOLDER BLOCKED_PORT;
    static const PIA_HOLDER UNUSED_PORT;

    ASM_SINGLE_RAM_MODEL_BASE(const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& port_translation,
                              const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& port_is_invertible,
                              const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& ram_port_usage,
                              const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& port_to_pia,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    ASM_SINGLE_RAM_MODEL_BASE(const ASM_SINGLE_RAM_MODEL_BASE& other);
    ASM_SINGLE_RAM_MODEL_BASE& operator=(const ASM_SINGLE_RAM_MODEL_BASE&) = delete;
    ~ASM_SINGLE_RAM_MODEL_BASE() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

    virtual void print(std::ostream& out, int indent, unsigned int gid, int assembler_index) const;
    static void print_source_signal_data(const RAM_SOURCE_SIGNAL_DATA* signal, std::ostream& out, int indent);

    const std::vector<DB_BIT_SETTING>& get_content() const;
    RAM_USAGE_TYPE get_ram_usage() const { return m_ram_usage; }
    ASMRAM_FLAGS get_ram_mode(PORT_NAME port) const;
    const std::vector<long32>& get_data_out_physical_to_logical_map(PORT_NAME port) const;
    const std::vector<long32>& get_data_in_physical_to_logical_map(PORT_NAME port) const;
    const CDB_RE_NODE* look_up_pia_connection(ulong32 pia_bit) const;
    long32 look_up_port_index(DB_INPUT_PORT_TYPE port, RAM_INPUT_PORT_TYPE type, CDB_ATOM_NODE* atom) const;
    const CDB_RE_NODE* look_up_port_source(RAM_INPUT_PORT_TYPE type, ulong32 line_index,
                                           ulong32* pia_position) const;
    bool port_is_inverted(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const;
    bool port_is_used(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const;
    CDB_ATOM_ITERM* look_up_physical_iterm(DB_INPUT_PORT_TYPE port, ulong32 line_index,
                                           RAM_INPUT_PORT_TYPE type, CDB_ATOM_NODE* atom) const;
    ulong32 get_rowclk_line(ulong32 rowclk_index) const;
    ulong32 get_leim_lab_line(ulong32 leim_index) const;

    // Read-only views for checks and dumps.
    const SOURCE_LINES& get_lines(RAM_INPUT_PORT_TYPE type) const { return m_lines[type]; }
    const PIA_CACHE& get_pia_cache() const { return m_pia_to_db_port_data_pair_map; }
    bool has_port_address_inputs() const { return m_has_port_address_inputs; }
    // Whether this block's atom appends its data inputs (decided when its mode is cached).
    bool appends_data_inputs() const { return m_append_data_inputs; }
    // A level the block cannot make: an input of the atom inverted, or tied to the level opposite its
    // port's default, on a port the block gives no inversion. Refused before any model reads the atom:
    // a std::runtime_error whose one line names the atom, its block (`block`), the port and the line.
    void refuse_levels_it_cannot_make(const CDB_ATOM_NODE* atom, const char* block) const;
    // The block's clears 0 and 1 and clocks 0 and 1 as its registers use them after the mode flags are
    // aligned (`used`) against the atom's connected lines (`connected`): a line the registers use and the
    // atom leaves unconnected, or the reverse, is refused in one line naming the atom, its block
    // (`block`), the line and its input port (a std::runtime_error), before the end of the phase checks
    // that the two agree.
    void refuse_controls_unlike_the_flags(const char* block, const bool (&used)[4],
                                          const bool (&connected)[4]) const;

protected:
    virtual bool add_port_to_pia_cache(DB_INPUT_PORT_TYPE port, const RAM_SOURCE_SIGNAL_DATA* signal);
    virtual bool cache_pia_usage(DB_INPUT_PORT_TYPE port, const RAM_SOURCE_SIGNAL_DATA* signal);
    virtual void cache_ram_input(RAM_SOURCE_SIGNAL_DATA* signal, CDB_ATOM_NODE* atom,
                                 RAM_INPUT_PORT_TYPE type, ulong32 line_index);
    virtual void cache_ram_mode(CDB_ATOM_NODE* atom) = 0;
    virtual int calculate_side(const CDB_RE_OBJECT* re_oterm) const;
    virtual bool jiggle_port_into_pia_cache(DB_INPUT_PORT_TYPE port, const RAM_SOURCE_SIGNAL_DATA* signal);
    virtual void build_data_physical_to_logical_maps(CDB_ATOM_NODE* atom) = 0;
    virtual void process_ram_atom(CDB_ATOM_NODE* atom);
    virtual bool probe_db_input(RAM_SOURCE_SIGNAL_DATA* probe, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                ulong32 line_index, RAM_INPUT_PORT_TYPE type) const;
    virtual CDB_ATOM_ITERM* probe_iterm(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                        ulong32 line_index) const;

    // The list of a port kind that the model caches (internal error when it has none), and one line.
    const SOURCE_LINES& input_list(RAM_INPUT_PORT_TYPE type) const;
    const RAM_SOURCE_SIGNAL_DATA& input_line(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const;
    // Whether a line exists, is used and has a source (false when the kind or the line is absent).
    bool line_has_source(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const;
    bool line_is_used(RAM_INPUT_PORT_TYPE type, ulong32 line_index) const;
    // Marks a line used and not inverted when it exists and is unused.
    void mark_line_used(RAM_INPUT_PORT_TYPE type, ulong32 line_index);
    // Whether some PIA line holds this atom port.
    bool pia_cache_holds_port(DB_INPUT_PORT_TYPE port) const;
    // Records the PIA line that the routing gives (line bit, routing index of the signal's source): the
    // line is taken when the port may use it and it is free, else it must be shared with an earlier
    // signal of the same routing index.
    bool record_routed_pia_line(DB_INPUT_PORT_TYPE port, const RAM_SOURCE_SIGNAL_DATA* signal,
                                ulong32 pia_bit, ulong32 index);
    // Whether a data line belongs to another slice atom of the block.
    bool data_line_of_other_slice(ulong32 line) const;
    // Probes the line into `signal`: a line cached earlier must be probed identically, a new one is stored
    // and a PIA-driven one placed in the PIA cache. False when the probe found no driver.
    bool store_probed_line(RAM_SOURCE_SIGNAL_DATA* signal, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                           ulong32 line, RAM_INPUT_PORT_TYPE type);
    // The connected atom terms of each port must be as many as its lines with a logical index (over the
    // count of the device-data constant of the port, block type `block_type`).
    static void check_logical_counts(const CDB_ATOM_NODE* atom,
                                     std::initializer_list<std::pair<int, int>> ports, int block_type);

    SOURCE_LINES m_lines[RAM_INPUT_PORT_TYPE_COUNT];
    std::map<RAM_INPUT_PORT_TYPE, SOURCE_LINES*> m_ram_input_lists;
    const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& m_port_translation_map;
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& m_port_is_invertible_map;
    const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& m_ram_port_usage_map;
    const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& m_port_to_pia_map;
    PIA_CACHE m_pia_to_db_port_data_pair_map;
    std::vector<DB_BIT_SETTING> m_content;
    RAM_USAGE_TYPE m_ram_usage = NOT_USED;
    ASMRAM_FLAGS m_ram_mode_a;
    ASMRAM_FLAGS m_ram_mode_b;
    std::vector<long32> m_data_ina_physical_to_logical_map;
    std::vector<long32> m_data_inb_physical_to_logical_map;
    std::vector<long32> m_data_outa_physical_to_logical_map;
    std::vector<long32> m_data_outb_physical_to_logical_map;
    bool m_drives_fx_output_buffers = false;
    bool m_has_port_address_inputs = false;
    bool m_uses_float_inverts = false;
    bool m_tracks_leim_and_rowclk_lines = false;
    bool m_append_data_inputs = false;
    // The atom whose mode the block holds (the last one cached), for the refusals that name it.
    const CDB_ATOM_NODE* m_mode_atom = nullptr;
    std::map<long32, ulong32> m_leim_lab_lines;
    std::map<long32, ulong32> m_rowclk_lines;

private:
    void rebind_input_lists();
    void record_leim_and_rowclk_lines(CDB_ATOM_NODE* atom);
};
