// An atom of the atom netlist: its identity, kind, placement, atom bits, input and output terms and the
// per-port answers of its kind.
//
// Ids are unique and never reused until reset_next_id. Kind tests come from the atom type table
// (cdb_atom_types.h). A node may be listed by several netlists at once (the assembler rebuilds the
// netlist from the old one's atoms); deleting it takes it off every list and leaves no term linked to it.
#pragma once

#include "atomnet/cdb_atom_pool.h"
#include "atomnet/cdb_atom_term.h"
#include "atomnet/cdb_atom_types.h"
#include "devicebase/dev_enums.h"
#include "netcore/cdb_net_term.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_RE_NODE;
class CDB_TIMING_MANAGER;
class HDB_INSTANCE_NAME;

// Per-port answers of an atom's kind.
enum CDB_ATOM_PORT_ANSWER : int {
    CDB_ATOM_PORT_DEFAULT_HIGH,        // the port's default level is high
    CDB_ATOM_PORT_ACTIVE_HIGH,         // a constant on the port must be VCC (set by default)
    CDB_ATOM_PORT_FLOAT_INVERTS,       // a floating port has programmable inversion
    CDB_ATOM_PORT_VCC_ILLEGAL,         // VCC is illegal on the port
    CDB_ATOM_PORT_GND_ILLEGAL,         // GND is illegal on the port
    CDB_ATOM_PORT_PROGRAMMABLE_INVERT, // signals on the port may be inverted
    CDB_ATOM_PORT_ANSWER_COUNT
};

class PLATFORM_EXPORT CDB_ATOM_NODE : public CDB_NET_NODE {
public:
    CDB_ATOM_POOLED

    using ITERM_ITERATOR = CDB_ATOM_ITERM* const*;
    using OTERM_ITERATOR = CDB_ATOM_OTERM* const*;

    static constexpr unsigned MAX_ATOM_BITS = 128;

    // Takes the next id. Legal bits start as the type's.
    explicit CDB_ATOM_NODE(CDB_ATOM_TYPE type, const std::string& name = std::string(),
                           const std::string& hpath = std::string());
    // Disconnects and deletes its terms, leaves every netlist and unlinks its routing element.
    ~CDB_ATOM_NODE() override;

    // The netlist that is current for atom nodes (not owned).
    static void set_netlist(CDB_ATOM_NETLIST* netlist);
    static CDB_ATOM_NETLIST* get_netlist();
    // The id the next node takes.
    static void reset_next_id(unsigned next_id);
    static unsigned get_next_id();

    // Deletes this node.
    void delete_node();

    // ---- identity ----
    unsigned get_id() const { return m_id; }
    CDB_ATOM_TYPE get_atom_type() const { return m_type; }
    CDB_ATOM_BASIC_TYPE get_basic_type() const;
    int get_primitive_type() const;
    const std::string& get_name() const { return *m_name; }
    std::string get_string_hpath() const;
    // Owned by the name manager; null when the atom has none. An atom whose instance name spells its
    // hierarchical path keeps no copy of the path, nor of its name when the instance name's own is it.
    const HDB_INSTANCE_NAME* get_instance_name() const { return m_instance_name; }
    void set_instance_name(const HDB_INSTANCE_NAME* name);
    bool is_instance_name_unique() const { return m_instance_name_unique; }
    void set_instance_name_unique(bool unique) { m_instance_name_unique = unique; }
    bool is_user_inserted() const { return m_user_inserted; }
    void set_user_inserted(bool inserted) { m_user_inserted = inserted; }

    // Makes the atom one of another type, as an earlier compile stage does when it maps a pin onto its
    // family's I/O cell: kind tests, ports and the kind's legal bits follow the new type; a bit made legal
    // on the atom itself stays legal, and the stored bit values are kept.
    void set_atom_type(CDB_ATOM_TYPE type);

    // ---- placement ----
    // The location's global id; all-ones while unplaced.
    ulong32 get_location_index() const { return m_location_index; }
    DEV_ELEMENT_ENUM get_location_element() const {
        return static_cast<DEV_ELEMENT_ENUM>(m_location_element);
    }
    void set_location(ulong32 gid, DEV_ELEMENT_ENUM element) {
        m_location_index = gid;
        m_location_element = static_cast<std::int16_t>(element);
    }
    void clear_location() { set_location(ZEN_ALL_ONES, DEV_ELEMENT_INVALID); }
    // The device element the atom needs (placed or not); DEV_ELEMENT_INVALID until set.
    DEV_ELEMENT_ENUM get_device_element() const { return static_cast<DEV_ELEMENT_ENUM>(m_device_element); }
    void set_device_element(DEV_ELEMENT_ENUM element) {
        m_device_element = static_cast<std::int16_t>(element);
    }
    // The atom's routing element (null when none); setting it links the element back to this atom.
    CDB_RE_NODE* get_routing_element() const { return m_routing_element; }
    void set_routing_element(CDB_RE_NODE* re_node);

    // ---- atom bits ----
    bool bit_is_legal(CDB_ATOM_BITS_ENUM bit) const;
    // An illegal bit tests false whatever was stored for it.
    bool test_bit(CDB_ATOM_BITS_ENUM bit) const { return bit_is_legal(bit) && m_bits.test(bit); }
    void set_bit_legal(CDB_ATOM_BITS_ENUM bit, bool legal);
    // Stores the bit's value; a bit beyond MAX_ATOM_BITS is an internal error.
    void set_bit(CDB_ATOM_BITS_ENUM bit, bool value);

    // ---- terms ----
    ITERM_ITERATOR begin_iterm() const { return m_terms.inputs(); }
    ITERM_ITERATOR end_iterm() const { return m_terms.inputs() + m_terms.input_count(); }
    OTERM_ITERATOR begin_oterm() const { return m_terms.outputs(); }
    OTERM_ITERATOR end_oterm() const { return m_terms.outputs() + m_terms.output_count(); }
    unsigned get_number_of_iterms() const { return m_terms.input_count(); }
    unsigned get_number_of_oterms() const { return m_terms.output_count(); }
    // The input at a place of the input list (null when out of range or empty).
    CDB_ATOM_ITERM* get_input_term(unsigned place) const;
    CDB_ATOM_OTERM* get_output_term(unsigned place) const;
    // The term of (port, literal index); index 65535 finds the term that is no bus bit.
    CDB_ATOM_ITERM* get_input_term_by_type(DB_INPUT_PORT_TYPE port, unsigned short index) const;
    CDB_ATOM_OTERM* get_output_term_by_type(DB_OUTPUT_PORT_TYPE port, unsigned short index) const;
    // The first input of the port at any index.
    CDB_ATOM_ITERM* get_any_input_term_at_type(DB_INPUT_PORT_TYPE port) const;
    // The first input term; null when the atom has none.
    CDB_ATOM_ITERM* get_single_iterm() const;
    bool has_registered_oterm() const;

    // The term of (port, index), made and placed last among the ordered inputs when absent.
    CDB_ATOM_ITERM* add_input_term(DB_INPUT_PORT_TYPE port, unsigned short index);
    // The output of (port, index), made and appended when absent.
    CDB_ATOM_OTERM* add_output_term(DB_OUTPUT_PORT_TYPE port, unsigned short index);
    // Attaches iterm (made for this atom) as the input of (port, index): it replaces the term there (which
    // is deleted) or joins the ordered inputs last. The atom owns it afterwards.
    void set_input_term_by_type(CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE port, unsigned short index);
    // Attaches iterm after every other input, outside the ordered inputs.
    void insert_unordered_fanin_term(CDB_ATOM_ITERM* iterm);
    // Deletes the term (disconnecting it) and closes the gap.
    void delete_input_term(CDB_ATOM_ITERM* iterm);
    void delete_output_term(CDB_ATOM_OTERM* oterm);

    unsigned get_ordered_input_count() const override { return m_ordered_input_count; }
    unsigned get_number_of_fanout_nodes() const override;

    // ---- answers of the kind ----
    // Whether the kind has the port; a type listing no ports has every port.
    bool implements(DB_INPUT_PORT_TYPE port) const;
    bool implements(DB_OUTPUT_PORT_TYPE port) const;
    bool get_port_answer(DB_INPUT_PORT_TYPE port, CDB_ATOM_PORT_ANSWER answer) const;
    void set_port_answer(DB_INPUT_PORT_TYPE port, CDB_ATOM_PORT_ANSWER answer, bool value);
    bool is_default_high(DB_INPUT_PORT_TYPE port) const {
        return get_port_answer(port, CDB_ATOM_PORT_DEFAULT_HIGH);
    }
    bool is_active_high(DB_INPUT_PORT_TYPE port) const {
        return get_port_answer(port, CDB_ATOM_PORT_ACTIVE_HIGH);
    }
    bool float_has_programmable_invert(DB_INPUT_PORT_TYPE port) const {
        return get_port_answer(port, CDB_ATOM_PORT_FLOAT_INVERTS);
    }
    bool is_vcc_illegal(DB_INPUT_PORT_TYPE port) const {
        return get_port_answer(port, CDB_ATOM_PORT_VCC_ILLEGAL);
    }
    bool is_gnd_illegal(DB_INPUT_PORT_TYPE port) const {
        return get_port_answer(port, CDB_ATOM_PORT_GND_ILLEGAL);
    }
    bool has_programmable_invert(DB_INPUT_PORT_TYPE port) const {
        return get_port_answer(port, CDB_ATOM_PORT_PROGRAMMABLE_INVERT);
    }

    // ---- the primitive's view (primitiveinfo/wys_info.h) ----
    // Whether the atom has a physical implementation (its mode is set), and which.
    bool has_phys_impl() const { return m_mode >= 0; }
    DEV_PHYS_IMPL_ENUM get_phys_impl_enum() const { return static_cast<DEV_PHYS_IMPL_ENUM>(m_mode); }
    // A port's name as the atom's primitive spells it ("DATAA"); for a port the primitive does not name,
    // the catalogue's name without its "DB_" prefix, else "PORT<n>".
    std::string get_port_name(DB_INPUT_PORT_TYPE port) const;
    std::string get_port_name(DB_OUTPUT_PORT_TYPE port) const;
    // True when the input passes its signal unchanged, false when the port itself inverts.
    bool get_port_polarity(DB_INPUT_PORT_TYPE port) const;
    // True for an output port the atom's kind does not implement: no block port is made for it.
    bool skip_output_port(DB_OUTPUT_PORT_TYPE port) const { return !implements(port); }

    bool powers_up() const { return m_powers_up; }
    void set_powers_up(bool high) { m_powers_up = high; }
    // The physical implementation (a device number); -1 while unset.
    int get_mode() const { return m_mode; }
    void set_mode(int mode) { m_mode = mode; }
    bool is_turbo() const { return m_turbo; }
    void set_turbo(bool turbo) { m_turbo = turbo; }
    bool is_pci_io_enabled() const { return m_pci_io; }
    void set_pci_io_enabled(bool enabled) { m_pci_io = enabled; }
    // Null: the stand-in keeps no timing managers.
    CDB_TIMING_MANAGER* get_timing_manager() const { return nullptr; }

    // ---- kind tests ----
    bool has_role(CDB_ATOM_ROLE role) const { return cdb_atom_type_has_role(m_type, role); }
    bool is_pin() const { return has_role(CDB_ATOM_ROLE_PIN); }
    bool is_io_pad() const { return has_role(CDB_ATOM_ROLE_IO_PAD); }
    bool is_io_ibuf() const { return has_role(CDB_ATOM_ROLE_IO_IBUF); }
    bool is_io_obuf() const { return has_role(CDB_ATOM_ROLE_IO_OBUF); }
    bool is_pll() const { return has_role(CDB_ATOM_ROLE_PLL); }
    bool is_fractional_pll() const { return has_role(CDB_ATOM_ROLE_FRACTIONAL_PLL); }
    bool is_lutram() const { return has_role(CDB_ATOM_ROLE_LUTRAM); }
    bool is_ram() const { return has_role(CDB_ATOM_ROLE_RAM); }
    bool is_lcell() const { return has_role(CDB_ATOM_ROLE_LCELL); }
    bool is_lcell_comb() const { return has_role(CDB_ATOM_ROLE_LCELL_COMB); }
    bool is_lcell_ff() const { return has_role(CDB_ATOM_ROLE_LCELL_FF); }
    bool is_ff() const { return has_role(CDB_ATOM_ROLE_FF); }
    bool is_mac_mult() const { return has_role(CDB_ATOM_ROLE_MAC_MULT); }
    bool is_mac_out() const { return has_role(CDB_ATOM_ROLE_MAC_OUT); }
    bool is_ddio_in() const { return has_role(CDB_ATOM_ROLE_DDIO_IN); }
    bool is_dll() const { return has_role(CDB_ATOM_ROLE_DLL); }
    bool is_delay_chain() const { return has_role(CDB_ATOM_ROLE_DELAY_CHAIN); }
    bool is_serdes_dpa() const { return has_role(CDB_ATOM_ROLE_SERDES_DPA); }
    bool is_clkbuf() const { return has_role(CDB_ATOM_ROLE_CLKBUF); }
    bool is_clksel() const { return has_role(CDB_ATOM_ROLE_CLKSEL); }
    bool is_lvds_rx() const { return has_role(CDB_ATOM_ROLE_LVDS_RX); }
    bool is_lvds_tx() const { return has_role(CDB_ATOM_ROLE_LVDS_TX); }
    bool is_hssi() const { return has_role(CDB_ATOM_ROLE_HSSI); }
    bool is_macrocell() const { return has_role(CDB_ATOM_ROLE_MACROCELL); }
    bool is_shareable_expander() const { return has_role(CDB_ATOM_ROLE_EXPANDER); }
    bool is_ufm() const { return has_role(CDB_ATOM_ROLE_UFM); }
    bool is_generic() const { return has_role(CDB_ATOM_ROLE_GENERIC); }
    bool is_bcm() const { return has_role(CDB_ATOM_ROLE_BCM); }
    bool has_no_bits() const { return has_role(CDB_ATOM_ROLE_NO_BITS); }
    bool takes_sized_image() const { return has_role(CDB_ATOM_ROLE_SIZED_IMAGE); }
    bool is_router_created_wire() const {
        return router_created_wires_exist() && has_role(CDB_ATOM_ROLE_WIRE);
    }
    // Whether any atom of the process is a router-created wire.
    static bool router_created_wires_exist();
    bool is_termination() const { return has_role(CDB_ATOM_ROLE_TERMINATION); }
    bool is_termination_s2p_logic() const { return has_role(CDB_ATOM_ROLE_TERMINATION_S2P); }
    bool is_hssi_refclk_divider() const { return has_role(CDB_ATOM_ROLE_REFCLK_DIVIDER); }
    // The transceiver blocks of the shared transceiver families.
    bool is_hssi_rx_pcs() const { return has_role(CDB_ATOM_ROLE_HSSI_RX_PCS); }
    bool is_hssi_tx_pcs() const { return has_role(CDB_ATOM_ROLE_HSSI_TX_PCS); }
    bool is_hssi_rx_pma() const { return has_role(CDB_ATOM_ROLE_HSSI_RX_PMA); }
    bool is_hssi_tx_pma() const { return has_role(CDB_ATOM_ROLE_HSSI_TX_PMA); }
    bool is_hssi_pcie_hip() const { return has_role(CDB_ATOM_ROLE_HSSI_PCIE_HIP); }
    bool is_hssi_clock_divider() const { return has_role(CDB_ATOM_ROLE_HSSI_CLOCK_DIVIDER); }
    bool is_hssi_pll() const { return has_role(CDB_ATOM_ROLE_HSSI_PLL); }
    bool is_hssi_cmu() const { return has_role(CDB_ATOM_ROLE_HSSI_CMU); }
    bool is_hssi_calibration() const { return has_role(CDB_ATOM_ROLE_HSSI_CALIBRATION); }
    bool is_hssi_pclk() const { return has_role(CDB_ATOM_ROLE_HSSI_PCLK); }
    // The channel and CMU blocks of the oldest transceiver family.
    bool is_hssi_tx() const { return has_role(CDB_ATOM_ROLE_HSSI_TX); }
    bool is_hssi_rx() const { return has_role(CDB_ATOM_ROLE_HSSI_RX); }
    bool is_hssi_cmu_pll() const { return has_role(CDB_ATOM_ROLE_HSSI_CMU_PLL); }
    bool is_hssi_cmu_clock_divider() const { return has_role(CDB_ATOM_ROLE_HSSI_CMU_CLOCK_DIVIDER); }
    bool is_cdr_rx() const { return has_role(CDB_ATOM_ROLE_CDR_RX); }
    bool is_cdr_tx() const { return has_role(CDB_ATOM_ROLE_CDR_TX); }
    bool is_cdr_xgm() const { return has_role(CDB_ATOM_ROLE_CDR_XGM); }
    bool is_pll_lvds_output() const { return has_role(CDB_ATOM_ROLE_PLL_LVDS_OUTPUT); }
    bool is_pll_output_counter() const { return has_role(CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER); }
    bool is_pll_dpa_output() const { return has_role(CDB_ATOM_ROLE_PLL_DPA_OUTPUT); }
    bool is_ir_fifo_userdes() const { return has_role(CDB_ATOM_ROLE_IR_FIFO_USERDES); }
    bool is_clk_delay_ctrl() const { return has_role(CDB_ATOM_ROLE_CLK_DELAY_CTRL); }
    bool is_fx_ram() const { return has_role(CDB_ATOM_ROLE_FX_RAM); }
    bool is_clock_burst() const { return has_role(CDB_ATOM_ROLE_CLOCK_BURST); }
    // An LVDS-clocked atom that takes its clocks on literals 0 to 3 of clock port 69.
    bool is_lvds_four_clock_consumer() const { return has_role(CDB_ATOM_ROLE_LVDS_FOUR_CLOCK); }
    bool is_pll_reconfig() const { return has_role(CDB_ATOM_ROLE_PLL_RECONFIG); }
    bool is_pll_dll_output() const { return has_role(CDB_ATOM_ROLE_PLL_DLL_OUTPUT); }
    bool is_pll_extclk_output() const { return has_role(CDB_ATOM_ROLE_PLL_EXTCLK_OUTPUT); }
    // The 28 nm transceiver blocks. A CDR PLL is the channel PLL that recovers a receiver's clock (the
    // same kind clocks transmitters as a CMU PLL); the second kinds (the ATT deserializer, serializer,
    // buffers and CDR) form a channel of their own, clocked straight by its PLL.
    bool is_cdr_pll() const { return has_role(CDB_ATOM_ROLE_CDR_PLL); }
    bool is_lc_pll() const { return has_role(CDB_ATOM_ROLE_LC_PLL); }
    bool is_pll_refclk_select() const { return has_role(CDB_ATOM_ROLE_REFCLK_SELECT); }
    bool is_hssi_pma_rx_deser() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_RX_DESER); }
    bool is_hssi_pma_tx_ser() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_TX_SER); }
    bool is_hssi_pma_tx_cgb() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_TX_CGB); }
    bool is_hssi_pma_rx_buf() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_RX_BUF); }
    bool is_hssi_pma_tx_buf() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_TX_BUF); }
    bool is_hssi_8g_rx_pcs() const { return has_role(CDB_ATOM_ROLE_HSSI_8G_RX_PCS); }
    bool is_hssi_8g_tx_pcs() const { return has_role(CDB_ATOM_ROLE_HSSI_8G_TX_PCS); }
    bool is_hssi_10g_rx_pcs() const { return has_role(CDB_ATOM_ROLE_HSSI_10G_RX_PCS); }
    bool is_hssi_10g_tx_pcs() const { return has_role(CDB_ATOM_ROLE_HSSI_10G_TX_PCS); }
    bool is_hssi_rx_pcs_pma_interface() const { return has_role(CDB_ATOM_ROLE_HSSI_RX_PCS_PMA_INTERFACE); }
    bool is_hssi_tx_pcs_pma_interface() const { return has_role(CDB_ATOM_ROLE_HSSI_TX_PCS_PMA_INTERFACE); }
    bool is_hssi_common_pcs_pma_interface() const {
        return has_role(CDB_ATOM_ROLE_HSSI_COMMON_PCS_PMA_INTERFACE);
    }
    bool is_hssi_cdr_refclk_select() const { return has_role(CDB_ATOM_ROLE_HSSI_CDR_REFCLK_SELECT); }
    // A fractional PLL that clocks transmitter clock dividers (not every fractional PLL is one).
    bool is_hssi_fpll() const { return has_role(CDB_ATOM_ROLE_HSSI_FPLL); }
    bool is_hssi_pma_cdr_att() const { return has_role(CDB_ATOM_ROLE_ATT); }
    bool is_hssi_pma_att_rx_deser() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_ATT_RX_DESER); }
    bool is_hssi_pma_att_tx_ser() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_ATT_TX_SER); }
    bool is_hssi_pma_att_rx_buf() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_ATT_RX_BUF); }
    bool is_hssi_pma_att_tx_buf() const { return has_role(CDB_ATOM_ROLE_HSSI_PMA_ATT_TX_BUF); }

    // ---- I/O standard of a pin: the settings interface's enum setting 15 ----
    void set_io_standard(DEV_IO_STANDARD_ENUM standard);

    // The netlists that list this node, in listing order (valid until the next call on any node).
    const std::vector<CDB_ATOM_NETLIST*>& get_listing_netlists() const;

    // What few atoms have, kept in a table beside the nodes (defined and used by the node's source only).
    struct RARE;

private:
    friend class CDB_ATOM_NETLIST;

    void attach_iterm(CDB_ATOM_ITERM* iterm, unsigned place);
    void renumber_iterms(unsigned from);
    void note_listed_by(CDB_ATOM_NETLIST* netlist);
    void note_unlisted_by(CDB_ATOM_NETLIST* netlist);
    bool is_listed_by(const CDB_ATOM_NETLIST* netlist) const;

    // The inputs, then the outputs, in one block from the size pools: a word of the two counts, then the
    // terms (no block while the atom has none). A design has a node per atom, and most atoms have a few
    // terms: one block and one pointer instead of two lists.
    class TERM_LISTS {
    public:
        TERM_LISTS() = default;
        TERM_LISTS(const TERM_LISTS&) = delete;
        TERM_LISTS& operator=(const TERM_LISTS&) = delete;
        ~TERM_LISTS() { clear(); }

        unsigned input_count() const { return m_block == nullptr ? 0 : m_block->inputs; }
        unsigned output_count() const { return m_block == nullptr ? 0 : m_block->outputs; }
        CDB_ATOM_ITERM* const* inputs() const {
            return m_block == nullptr ? nullptr : reinterpret_cast<CDB_ATOM_ITERM* const*>(m_block + 1);
        }
        CDB_ATOM_OTERM* const* outputs() const {
            return m_block == nullptr ? nullptr
                                      : reinterpret_cast<CDB_ATOM_OTERM* const*>(slots() + m_block->inputs);
        }
        void set_input(unsigned place, CDB_ATOM_ITERM* iterm) { slots()[place] = iterm; }
        void insert_input(unsigned place, CDB_ATOM_ITERM* iterm);
        void append_output(CDB_ATOM_OTERM* oterm);
        void erase_input(unsigned place);
        void erase_output(unsigned place);
        // Lets the block go (the terms themselves are the caller's).
        void clear();

    private:
        struct HEAD {
            std::uint32_t inputs;
            std::uint32_t outputs;
        };
        void** slots() const { return reinterpret_cast<void**>(m_block + 1); }
        // Makes room for one more term at slot `at` (moving the later ones up), or closes the slot.
        void open_slot(unsigned at);
        void close_slot(unsigned at);

        HEAD* m_block = nullptr;
    };

    struct PORT_ANSWERS {
        DB_INPUT_PORT_TYPE port;
        unsigned char bits;
    };

    // Laid out to take no padding (a design has a node per atom): the words, the pointers and vectors,
    // then the flags.
    unsigned m_id;
    CDB_ATOM_TYPE m_type;
    ulong32 m_location_index = ZEN_ALL_ONES;
    std::int16_t m_location_element = DEV_ELEMENT_INVALID;
    std::int16_t m_device_element = DEV_ELEMENT_INVALID;
    unsigned m_ordered_input_count = 0;
    int m_mode = -1;
    bool m_instance_name_unique : 1;
    bool m_user_inserted : 1;
    bool m_powers_up : 1;
    bool m_turbo : 1;
    bool m_pci_io : 1;
    bool m_own_legal_bits : 1; // the legal bits differ from the kind's and are kept aside
    bool m_has_rare : 1;       // port answers or further netlists are kept aside (RARE)
    bool m_hpath_is_name : 1;  // the path is the instance name's (m_hpath is null)
    bool m_own_name : 1;       // m_name was made for the node (else it is the instance name's or empty)

    // The name: the instance name's own text, a text made for the node, or a shared empty text.
    const std::string* m_name;
    char* m_hpath = nullptr; // null when empty or spelt by the instance name; from the small-text pools
    const HDB_INSTANCE_NAME* m_instance_name = nullptr;
    CDB_RE_NODE* m_routing_element = nullptr;

    std::bitset<MAX_ATOM_BITS> m_bits;

    TERM_LISTS m_terms;
    // The first netlist that lists this node; any further ones are kept aside.
    CDB_ATOM_NETLIST* m_listed_first = nullptr;

    // Ports with answers of their own and the netlists after the first that list the node (RARE).
    const RARE* rare() const; // null when the node has none
    RARE& make_rare();
    void drop_rare_if_empty();
};
