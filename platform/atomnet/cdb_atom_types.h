// Atom types, atom bits and the kind table.
//
// Atom types are bare numbers. Every kind test of an atom (is it a pin, a PLL, a logic cell ...) is
// answered from one table, platform/data/atom_types.json, that maps a type number to its names, its
// roles, its basic and primitive types, its legal atom bits and, where given, its ports.
#pragma once

#include "netcore/cdb_port_types.h"
#include "platform_export.h"

#include <atomic>
#include <string>
#include <vector>

enum CDB_ATOM_TYPE : int { CDB_ATOM_TYPE_INVALID = -1 };
enum CDB_ATOM_BASIC_TYPE : int { CDB_ATOM_BASIC_TYPE_INVALID = -1 };
enum CDB_ATOM_BITS_ENUM : int {};

// What a kind of atom is; one role answers one kind test for every library that asks it.
enum CDB_ATOM_ROLE : int {
    CDB_ATOM_ROLE_PIN,
    CDB_ATOM_ROLE_IO_PAD,
    CDB_ATOM_ROLE_IO_IBUF,
    CDB_ATOM_ROLE_IO_OBUF,
    CDB_ATOM_ROLE_PLL,
    CDB_ATOM_ROLE_FRACTIONAL_PLL,
    CDB_ATOM_ROLE_LUTRAM,
    CDB_ATOM_ROLE_RAM,
    CDB_ATOM_ROLE_LCELL,
    CDB_ATOM_ROLE_LCELL_COMB,
    CDB_ATOM_ROLE_LCELL_FF,
    CDB_ATOM_ROLE_FF,
    CDB_ATOM_ROLE_MAC_MULT,
    CDB_ATOM_ROLE_MAC_OUT,
    CDB_ATOM_ROLE_DDIO_IN,
    CDB_ATOM_ROLE_DLL,
    CDB_ATOM_ROLE_DELAY_CHAIN,
    CDB_ATOM_ROLE_SERDES_DPA,
    CDB_ATOM_ROLE_CLKBUF,
    CDB_ATOM_ROLE_CLKSEL,
    CDB_ATOM_ROLE_CLOCK_DIVIDER,
    CDB_ATOM_ROLE_LVDS_RX,
    CDB_ATOM_ROLE_LVDS_TX,
    CDB_ATOM_ROLE_CMU_PLL,
    CDB_ATOM_ROLE_LC_PLL,
    CDB_ATOM_ROLE_CDR_PLL,
    CDB_ATOM_ROLE_ATT,
    CDB_ATOM_ROLE_REFCLK_SELECT,
    CDB_ATOM_ROLE_HSSI,
    CDB_ATOM_ROLE_HPS,
    CDB_ATOM_ROLE_MACROCELL,
    CDB_ATOM_ROLE_EXPANDER,
    CDB_ATOM_ROLE_UFM,
    CDB_ATOM_ROLE_CRC,
    CDB_ATOM_ROLE_JTAG,
    CDB_ATOM_ROLE_GENERIC,
    CDB_ATOM_ROLE_BCM,
    CDB_ATOM_ROLE_NO_BITS,
    CDB_ATOM_ROLE_WIRE,
    CDB_ATOM_ROLE_TERMINATION,
    CDB_ATOM_ROLE_CDR_RX,          // transceiver clock-data-recovery receiver
    CDB_ATOM_ROLE_CDR_TX,          // transceiver clock-data-recovery transmitter
    CDB_ATOM_ROLE_TERMINATION_S2P, // series-to-parallel logic of a termination block
    CDB_ATOM_ROLE_REFCLK_DIVIDER,  // transceiver reference-clock divider
    CDB_ATOM_ROLE_SIZED_IMAGE,     // takes its configuration image with a leading size word

    // PLL clock-output blocks and the FIFO and (de)serializer block of an LVDS channel
    CDB_ATOM_ROLE_PLL_LVDS_OUTPUT,
    CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER,
    CDB_ATOM_ROLE_PLL_DPA_OUTPUT,
    CDB_ATOM_ROLE_IR_FIFO_USERDES,
    CDB_ATOM_ROLE_CLK_DELAY_CTRL, // delays a clock that comes from an input pin
    CDB_ATOM_ROLE_FX_RAM,         // a RAM block of the structured-ASIC families
    CDB_ATOM_ROLE_CLOCK_BURST,    // carries the clock-burst attributes of a clock buffer
    // takes LVDS clocks on the four literals of its clock port (69)
    CDB_ATOM_ROLE_LVDS_FOUR_CLOCK,
    // a PLL's reconfiguration block, and the PLL outputs to a DLL and to an external clock pin
    CDB_ATOM_ROLE_PLL_RECONFIG,
    CDB_ATOM_ROLE_PLL_DLL_OUTPUT,
    CDB_ATOM_ROLE_PLL_EXTCLK_OUTPUT,
    // the transceiver blocks of the shared transceiver families
    CDB_ATOM_ROLE_HSSI_RX_PCS,
    CDB_ATOM_ROLE_HSSI_TX_PCS,
    CDB_ATOM_ROLE_HSSI_RX_PMA,
    CDB_ATOM_ROLE_HSSI_TX_PMA,
    CDB_ATOM_ROLE_HSSI_PCIE_HIP,
    CDB_ATOM_ROLE_HSSI_CLOCK_DIVIDER,
    CDB_ATOM_ROLE_HSSI_PLL,
    CDB_ATOM_ROLE_HSSI_CMU,
    CDB_ATOM_ROLE_HSSI_CALIBRATION,
    CDB_ATOM_ROLE_HSSI_PCLK,
    // the transmitter, receiver, CMU PLL and CMU clock divider of the oldest transceiver family
    CDB_ATOM_ROLE_HSSI_TX,
    CDB_ATOM_ROLE_HSSI_RX,
    CDB_ATOM_ROLE_HSSI_CMU_PLL,
    CDB_ATOM_ROLE_HSSI_CMU_CLOCK_DIVIDER,
    // the active-serial memory interface and remote-update configuration blocks
    CDB_ATOM_ROLE_ASMI,
    CDB_ATOM_ROLE_REMOTE_UPDATE,
    // the 28 nm transceiver blocks: PMA deserializer, serializer and clock divider (CGB), the receiver and
    // transmitter buffers, the standard (8G) and 10G PCS of each direction, the PCS-PMA interfaces, the
    // CDR reference-clock select, the transceiver fractional PLL, and the second kinds of deserializer,
    // serializer, buffers and CDR PLL
    CDB_ATOM_ROLE_HSSI_PMA_RX_DESER,
    CDB_ATOM_ROLE_HSSI_PMA_TX_SER,
    CDB_ATOM_ROLE_HSSI_PMA_TX_CGB,
    CDB_ATOM_ROLE_HSSI_PMA_RX_BUF,
    CDB_ATOM_ROLE_HSSI_PMA_TX_BUF,
    CDB_ATOM_ROLE_HSSI_8G_RX_PCS,
    CDB_ATOM_ROLE_HSSI_8G_TX_PCS,
    CDB_ATOM_ROLE_HSSI_10G_RX_PCS,
    CDB_ATOM_ROLE_HSSI_10G_TX_PCS,
    CDB_ATOM_ROLE_HSSI_RX_PCS_PMA_INTERFACE,
    CDB_ATOM_ROLE_HSSI_TX_PCS_PMA_INTERFACE,
    CDB_ATOM_ROLE_HSSI_COMMON_PCS_PMA_INTERFACE,
    CDB_ATOM_ROLE_HSSI_CDR_REFCLK_SELECT,
    CDB_ATOM_ROLE_HSSI_FPLL,
    CDB_ATOM_ROLE_HSSI_PMA_ATT_RX_DESER,
    CDB_ATOM_ROLE_HSSI_PMA_ATT_TX_SER,
    CDB_ATOM_ROLE_HSSI_PMA_ATT_RX_BUF,
    CDB_ATOM_ROLE_HSSI_PMA_ATT_TX_BUF,
    // the first transceiver generation's XGM block (calibration and PPM selection of its channels)
    CDB_ATOM_ROLE_CDR_XGM,
    // the 28 nm transceiver blocks of the PCIe Gen3 path and the core side: the Gen3 PCS receiver and
    // transmitter and its PIPE interface, the receiver, transmitter and common PCS-to-core (PLD)
    // interfaces, the standard PCS's PIPE interface and its aggregate (the bonding block of a quad)
    CDB_ATOM_ROLE_HSSI_GEN3_RX_PCS,
    CDB_ATOM_ROLE_HSSI_GEN3_TX_PCS,
    CDB_ATOM_ROLE_HSSI_PIPE_GEN3,
    CDB_ATOM_ROLE_HSSI_RX_PLD_PCS_INTERFACE,
    CDB_ATOM_ROLE_HSSI_TX_PLD_PCS_INTERFACE,
    CDB_ATOM_ROLE_HSSI_COMMON_PLD_PCS_INTERFACE,
    CDB_ATOM_ROLE_HSSI_PIPE_GEN1_2,
    CDB_ATOM_ROLE_HSSI_8G_PCS_AGGREGATE,
    CDB_ATOM_ROLE_COUNT
};

// A set of roles, one bit per role.
struct CDB_ATOM_ROLE_SET {
    static constexpr int WORDS = 2;
    unsigned long long words[WORDS] = {};

    bool test(int role) const { return (words[role >> 6] >> (role & 63)) & 1u; }
    void set(int role) { words[role >> 6] |= 1ull << (role & 63); }
    bool operator==(const CDB_ATOM_ROLE_SET& other) const {
        return words[0] == other.words[0] && words[1] == other.words[1];
    }
};

// One row of the kind table.
struct CDB_ATOM_TYPE_INFO {
    CDB_ATOM_TYPE type = CDB_ATOM_TYPE_INVALID;
    std::string name; // debug text, e.g. "CDB_ATOM_PIN"
    std::string user; // user text, e.g. "I/O pin"
    CDB_ATOM_BASIC_TYPE basic_type = CDB_ATOM_BASIC_TYPE_INVALID;
    int primitive_type = -1;
    CDB_ATOM_ROLE_SET roles; // bit r set: role r
    std::vector<int> legal_bits;
    // Ports the kind implements; empty means any port.
    std::vector<int> inputs;
    std::vector<int> outputs;
    // Inputs of the kind with programmable inversion, a floating one included ("inverting_inputs"), and
    // those whose default level is high ("default_high_inputs"); an atom's own answers come first.
    std::vector<int> inverting_inputs;
    std::vector<int> default_high_inputs;
    // The device elements one atom of the kind uses, one instance each, placed or not ("elements"); an
    // empty list uses none (its elements are another atom's). Without the list the kind uses the element
    // it is placed on.
    bool lists_elements = false;
    std::vector<int> elements;

    bool has_role(CDB_ATOM_ROLE role) const { return roles.test(role); }
};

// The table row of a type; null for a type the table does not list. The table is read from the data
// file on first use; a bad file is an internal error naming the file and the fault.
PLATFORM_EXPORT const CDB_ATOM_TYPE_INFO* cdb_find_atom_type_info(CDB_ATOM_TYPE type);
// False for a type the table does not list. Answered from the table row (a look-up); the kind tests
// below go through cdb_atom_type_has_role, which answers from the role sets built from this.
PLATFORM_EXPORT bool cdb_atom_type_row_has_role(CDB_ATOM_TYPE type, CDB_ATOM_ROLE role);
// Every listed type, in file order.
PLATFORM_EXPORT const std::vector<CDB_ATOM_TYPE_INFO>& cdb_get_atom_type_table();
// The table's name of a role ("pin", "lcell_comb", ...).
PLATFORM_EXPORT const char* cdb_get_atom_role_name(CDB_ATOM_ROLE role);

// The roles of every type below TYPES as one bit set a type (bit r: role r), filled from the rows by
// cdb_atom_type_row_has_role whenever a table is put in place; `s_ready` is set once they match the
// current table. A kind test is then one load and a mask.
class PLATFORM_EXPORT CDB_ATOM_ROLE_SETS {
public:
    static constexpr int TYPES = 4096;
    static std::atomic<bool> s_ready;
    static CDB_ATOM_ROLE_SET s_roles[TYPES];
};
static_assert(CDB_ATOM_ROLE_COUNT <= 64 * CDB_ATOM_ROLE_SET::WORDS, "a role set holds 128 roles");

// Reads the table on first use (thread-safe) and answers from the row, for a type outside the sets.
PLATFORM_EXPORT bool cdb_atom_type_has_role_slow(CDB_ATOM_TYPE type, CDB_ATOM_ROLE role);

// False for a type the table does not list; the same answer as cdb_atom_type_row_has_role.
inline bool cdb_atom_type_has_role(CDB_ATOM_TYPE type, CDB_ATOM_ROLE role) {
    if (static_cast<unsigned>(type) < static_cast<unsigned>(CDB_ATOM_ROLE_SETS::TYPES) &&
        CDB_ATOM_ROLE_SETS::s_ready.load(std::memory_order_acquire))
        return CDB_ATOM_ROLE_SETS::s_roles[type].test(role);
    return cdb_atom_type_has_role_slow(type, role);
}

// Reads the table from text instead of the data file (the default path's loader uses it too); false
// with error set when the text is malformed, leaving the table as it was.
PLATFORM_EXPORT bool cdb_load_atom_type_table(const std::string& text, const std::string& source,
                                              std::string* error);
