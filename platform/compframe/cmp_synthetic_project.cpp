#include "compframe/cmp_synthetic_project.h"

#include "compframe/cmp_project.h"
#include "compframe/cmp_setting_domains.h"
#include "filecore/fio_output_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Atom types of the table (platform/data/atom_types.json) and ports the generator uses.
constexpr int TYPE_LCELL_COMB = 2;
constexpr int TYPE_LCELL_FF = 3;
constexpr int TYPE_PIN = 5;
constexpr int TYPE_PLL = 8;
constexpr int TYPE_RAM = 10;
constexpr int TYPE_MAC_MULT = 12;
constexpr int TYPE_MAC_OUT = 13;
constexpr int TYPE_CLKBUF = 14;
constexpr int TYPE_CLKSEL = 15;
constexpr int TYPE_FRACTIONAL_PLL = 184; // CDB_ATOM_SUNDRAV_FRACTIONAL_PLL
// The transceiver blocks: receiver and transmitter PCS and PMA, the quad's CMU.
constexpr int TYPE_HSSI_RX_PCS = 150;
constexpr int TYPE_HSSI_TX_PCS = 151;
constexpr int TYPE_HSSI_RX_PMA = 152;
constexpr int TYPE_HSSI_TX_PMA = 153;
constexpr int TYPE_HSSI_CMU = 156;
constexpr int PORT_DATA_OUT = 3;
constexpr int PORT_COMB_OUT = 9;
constexpr int PORT_REG_OUT = 10;
constexpr int PORT_DATA_IN = 19;
// The data inputs of a logic cell, A to D (DB_DATAA, DB_DATAB, DB_DATAC, DB_DATAD); with the port-1
// feed the second input is port 1 instead of DATAB.
constexpr int PORT_LUT_INPUTS[] = {0, 4, 2, 3};
constexpr int PORT_LUT_INPUTS_PORT1[] = {0, 1, 2, 3};
constexpr int PORT_CLOCK = 22;
constexpr int PORT_RAM_OUT = 41;
// Input and output pins each, besides the clock pin (on the Korrin parts of the DSP designs, fewer).
constexpr unsigned long MAX_PINS_EACH = 240;
constexpr unsigned long MAX_DSP_DESIGN_PINS_EACH = 5;
// Input and output pins each of a transceiver design, besides the clock pin (the GX part has 8 I/O).
constexpr unsigned long MAX_XCVR_DESIGN_PINS_EACH = 3;
// The DSP ports: data inputs A and B, clear, clock, clock enable, the signs, the mac_out's add/subtract;
// the one-adder mode bit of a mac_out.
constexpr int PORT_MAC_A = 12;
constexpr int PORT_MAC_B = 13;
constexpr int PORT_MAC_CONTROLS[] = {6, 7, 8};
constexpr int PORT_MAC_CONSTANTS[] = {169, 170};
constexpr int PORT_MAC_ADD_NSUB = 281;
constexpr int MAC_ONE_ADDER_BIT = 33;
// Result bits of a DSP group that later atoms take.
constexpr int DSP_RESULT_BITS = 4;
// The clock inputs of a clock buffer and a clock select, a fractional PLL's feedback input and its
// clock output.
constexpr int PORT_CLKBUF_IN = 69;
constexpr int PORT_FPLL_FEEDBACK = 3308;
constexpr int PORT_CLOCK_OUT = 22;
// Atoms per clock-network group: a fed and a tied clock buffer, a clock select and a fractional PLL.
constexpr unsigned long PLL_GROUP_ATOMS = 4;
// A transceiver channel's atoms in their order: the receiver PMA into the receiver PCS, the transmitter
// PCS into the transmitter PMA; the PMA's parallel output and the PCS's serial output (DB_DATAOUT, port 5
// and 3) into the other block's data input (port 19).
constexpr int XCVR_CHANNEL_TYPES[] = {TYPE_HSSI_RX_PMA, TYPE_HSSI_RX_PCS, TYPE_HSSI_TX_PCS, TYPE_HSSI_TX_PMA};
constexpr unsigned long XCVR_CHANNEL_ATOMS = 4;
// The channels of one of the GX part's quads.
constexpr unsigned long XCVR_CHANNELS_PER_QUAD = 2;
constexpr int PORT_RX_PMA_OUT = 5;
// The settings of a transceiver channel's atoms and of the CMU, as the project's "settings" member.
const char* xcvr_settings(int type) {
    switch (type) {
    case TYPE_HSSI_RX_PMA:
        return "\"settings\": {\"uint\": {\"CGA_UINT_DESERIALIZATION_FACTOR\": 10}}";
    case TYPE_HSSI_RX_PCS:
        return "\"settings\": {\"uint\": {\"CGA_UINT_DATA_WIDTH\": 10}, "
               "\"enum\": {\"CGA_ENUM_RX_CHANNEL_MODE\": 1}}";
    case TYPE_HSSI_TX_PCS:
        return "\"settings\": {\"uint\": {\"CGA_UINT_DATA_WIDTH\": 10}, "
               "\"enum\": {\"CGA_ENUM_TX_CHANNEL_MODE\": 1}}";
    case TYPE_HSSI_TX_PMA:
        return "\"settings\": {\"uint\": {\"CGA_UINT_SERIALIZATION_FACTOR\": 10}}";
    default: // the CMU
        return "\"settings\": {\"uint\": {\"CGA_UINT_CMU_REFCLK_DIVIDER\": 4}, "
               "\"enum_vec\": {\"CGA_ENUM_VEC_CMU_PLL_LOGICAL_TO_PHYSICAL\": "
               "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9]}}";
    }
}
// A 28 nm bank channel: a TX CGB, a channel PLL and a PCS (CDB_ATOM_VELMORV_HSSI_PMA_TX_CGB,
// CDB_ATOM_VELMORV_CDR_PLL, CDB_ATOM_VELMORV_HSSI_PCS), the XN line into the PLL's input 3167 (bus index 1,
// not the IQTXRX feedback at index 0) and the H line into the PCS.
constexpr int TYPE_BANK_TX_CGB = 705;
constexpr int TYPE_BANK_CHANNEL_PLL = 673;
constexpr int TYPE_BANK_PCS = 703;
constexpr int BANK_CHANNEL_TYPES[] = {TYPE_BANK_TX_CGB, TYPE_BANK_CHANNEL_PLL, TYPE_BANK_PCS};
constexpr unsigned long BANK_CHANNEL_ATOMS = 3;
constexpr int PORT_XN_LINE = 7738;
constexpr int PORT_H_LINE = 6858;
constexpr int PORT_CHANNEL_PLL_CLOCK_IN = 3167;
constexpr int PORT_PCS_CLOCK_IN = 3259;
constexpr int BANK_BASE_FAMILY = 48; // Velmor V

// The settings the block modules require of an atom of the type in the bank's family (they read them and
// know no default), each at its domain's first value (0 where the domain takes it; a vector of zeros as
// long as the domain asks), merged with the atom's own `fixed` settings ("enum": {"35": 9}): the members of
// a "settings" object, or "" for none.
std::string required_settings(int atom_type, const std::vector<std::pair<std::string, std::string>>& fixed) {
    cmp_load_domain_libraries();
    std::vector<std::pair<std::string, std::string>> kinds = fixed; // kind key -> members
    auto members = [&](const std::string& kind) -> std::string& {
        for (auto& k : kinds)
            if (k.first == kind)
                return k.second;
        kinds.push_back({kind, ""});
        return kinds.back().second;
    };
    for (const CMP_SETTING_DOMAIN& d : cmp_setting_domains()) {
        if (!d.required || d.values.empty() ||
            !cmp_domain_holds_for(d, static_cast<CDB_ATOM_TYPE>(atom_type), BANK_BASE_FAMILY))
            continue;
        const long long first = cmp_in_ranges(0, d.values) ? 0 : d.values.front().first;
        std::string value;
        if (d.measure == CMP_DOMAIN_MEASURE::LENGTH)
            value = "\"" + std::string(static_cast<std::size_t>(first), '0') + "\"";
        else if (d.kind == CGA_KIND_BOOL)
            value = first != 0 ? "true" : "false";
        else
            value = std::to_string(first);
        std::string& list = members(cmp_setting_kind_key(d.kind));
        list += (list.empty() ? "" : ", ") + ("\"" + std::to_string(d.id) + "\": " + value);
    }
    std::string text;
    for (const auto& k : kinds)
        text += (text.empty() ? "" : ", ") + ("\"" + k.first + "\": {" + k.second + "}");
    return text;
}

struct SOURCE {
    unsigned long id;
    int port;
    int index = 0;
};

// An input tied to a constant.
struct CONSTANT {
    bool vcc;
    unsigned long to;
    int port;
    int index;
};

struct CONNECTION {
    SOURCE from;
    unsigned long to;
    int port;
    int index;
};

// One formatted piece of the generated project.
void out_printf(FIO_OUTPUT_FILE& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    char small[512];
    const int length = std::vsnprintf(small, sizeof(small), format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof(small)) {
        out.write(small, static_cast<std::size_t>(length));
    } else {
        std::string large(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(&large[0], large.size(), format, again);
        out.write(large.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
}

class GENERATOR {
public:
    GENERATOR(FIO_OUTPUT_FILE& out, unsigned long atoms, unsigned long seed, unsigned dsp_groups,
              unsigned pll_groups, unsigned xcvr_channels, unsigned bank_channels, bool lut_port1)
        : m_out(out), m_atoms(atoms), m_random(seed), m_dsp_groups(dsp_groups), m_pll_groups(pll_groups),
          m_xcvr_channels(xcvr_channels), m_bank_channels(bank_channels),
          m_lut_inputs(lut_port1 ? PORT_LUT_INPUTS_PORT1 : PORT_LUT_INPUTS) {}

    void write() {
        out_printf(m_out, "{\n  \"format\": 1,\n  \"revision\": \"synthetic\",\n");
        const char* family = m_dsp_groups != 0      ? "Korrin"
                             : m_xcvr_channels != 0 ? "Velmor IV"
                             : m_bank_channels != 0 ? "Velmor V"
                                                    : "Sundra V";
        const char* device = m_pll_groups != 0      ? "SU80F1152C6"
                             : m_xcvr_channels != 0 ? CMP_SYNTHETIC_XCVR_PART
                             : m_bank_channels != 0 ? CMP_SYNTHETIC_BANK_PART
                                                    : "AUTO";
        out_printf(m_out, "  \"chip\": {\"name\": \"synthetic\", \"family\": \"%s\", \"device\": \"%s\"},\n",
                   family, device);
        // The head by names, the bulk by numbers (both forms are the format's).
        out_printf(m_out,
                   "  \"options\": [{\"var\": \"FAMILY\", \"kind\": \"string\", \"value\": \"%s\"}],\n",
                   family);
        // The chip's default section and the default section, which every flow run reads.
        out_printf(m_out,
                   "  \"sections\": [\n"
                   "    {\"type\": \"CHIP_DEFAULT_SECTION\", \"name\": \"synthetic\", \"options\": [\n"
                   "      {\"var\": \"POWER_DELIVERY_SETTING\", \"kind\": \"enum\", \"value\": 79}]},\n"
                   "    {\"type\": \"DEFAULT_SECTION\", \"name\": \"synthetic\", \"options\": [\n"
                   "      {\"var\": \"ALLOW_SMALL_RAM_BLOCKS\", \"kind\": \"bool\", \"value\": true}]}\n"
                   "  ],\n");
        out_printf(m_out, "  \"atoms\": [\n");
        plan();
        for (unsigned long i = 0; i < m_atoms; ++i)
            write_atom(i);
        out_printf(m_out, "\n  ],\n  \"connections\": [\n");
        for (std::size_t i = 0; i < m_connections.size(); ++i) {
            const CONNECTION& c = m_connections[i];
            out_printf(m_out, "%s    {\"from\": [%lu, %d, %d], \"to\": [%lu, %d, %d]}", i == 0 ? "" : ",\n",
                       c.from.id, c.from.port, c.from.index, c.to, c.port, c.index);
        }
        for (const CONSTANT& c : m_constants)
            out_printf(m_out, ",\n    {\"const\": \"%s\", \"to\": [%lu, %d, %d]}", c.vcc ? "vcc" : "gnd",
                       c.to, c.port, c.index);
        out_printf(m_out, "\n  ]\n}\n");
    }

private:
    unsigned long pick(unsigned long n) { return static_cast<unsigned long>(m_random() % n); }

    // Kinds by position: atom 0 the clock pin, atom 1 the PLL, then about 4% input pins, 4% output pins
    // (at most MAX_PINS_EACH of each, so that the design fits a part; further picks become logic cells),
    // 1% RAMs, 45% logic cells and the rest registers. A DSP or transceiver design has no RAMs.
    void plan() {
        unsigned long inputs = 0, outputs = 0;
        const unsigned long max_pins = m_dsp_groups != 0 ? MAX_DSP_DESIGN_PINS_EACH
                                       : m_xcvr_channels != 0 || m_bank_channels != 0
                                           ? MAX_XCVR_DESIGN_PINS_EACH
                                           : MAX_PINS_EACH;
        const bool rams = m_dsp_groups == 0 && m_xcvr_channels == 0 && m_bank_channels == 0;
        m_types.resize(m_atoms);
        for (unsigned long i = 0; i < m_atoms; ++i) {
            if (i == 0) {
                m_types[i] = TYPE_PIN;
                continue;
            }
            if (i == 1) {
                m_types[i] = TYPE_PLL;
                continue;
            }
            unsigned long r = pick(100);
            m_types[i] = r < 4    ? (inputs++ < max_pins ? TYPE_PIN : TYPE_LCELL_COMB)
                         : r < 8  ? (outputs++ < max_pins ? -TYPE_PIN : TYPE_LCELL_COMB)
                         : r < 9  ? (rams ? TYPE_RAM : TYPE_LCELL_COMB)
                         : r < 54 ? TYPE_LCELL_COMB
                                  : TYPE_LCELL_FF;
        }
        // The DSP groups from the middle on, three atoms each: two multipliers, then their mac_out.
        const unsigned long first = std::max(2UL, m_atoms / 2);
        for (unsigned long g = 0; g < m_dsp_groups && first + 3 * g + 2 < m_atoms; ++g)
            for (unsigned long k = 0; k < 3; ++k)
                m_types[first + 3 * g + k] = k < 2 ? TYPE_MAC_MULT : TYPE_MAC_OUT;
        // The clock network from the middle on, kind by kind (the fed clock buffers before the tied ones,
        // so that the fed ones take the global clock buffers in the clusters).
        const unsigned long groups = first + PLL_GROUP_ATOMS * m_pll_groups <= m_atoms ? m_pll_groups : 0;
        const int kinds[PLL_GROUP_ATOMS] = {TYPE_CLKBUF, -TYPE_CLKBUF, TYPE_CLKSEL, TYPE_FRACTIONAL_PLL};
        for (unsigned long k = 0; k < PLL_GROUP_ATOMS; ++k)
            for (unsigned long g = 0; g < groups; ++g)
                m_types[first + k * groups + g] = kinds[k];
        // The transceiver channels from the middle on, four atoms each, then one CMU per quad they fill
        // (a channel's settings are its quad's CMU's).
        const unsigned long cmus = (m_xcvr_channels + XCVR_CHANNELS_PER_QUAD - 1) / XCVR_CHANNELS_PER_QUAD;
        if (m_xcvr_channels != 0 && first + XCVR_CHANNEL_ATOMS * m_xcvr_channels + cmus <= m_atoms) {
            for (unsigned long c = 0; c < m_xcvr_channels; ++c)
                for (unsigned long k = 0; k < XCVR_CHANNEL_ATOMS; ++k)
                    m_types[first + XCVR_CHANNEL_ATOMS * c + k] = XCVR_CHANNEL_TYPES[k];
            for (unsigned long q = 0; q < cmus; ++q)
                m_types[first + XCVR_CHANNEL_ATOMS * m_xcvr_channels + q] = TYPE_HSSI_CMU;
        }
        // The 28 nm bank's channels from the middle on, three atoms each.
        if (first + BANK_CHANNEL_ATOMS * m_bank_channels <= m_atoms)
            for (unsigned long c = 0; c < m_bank_channels; ++c)
                for (unsigned long k = 0; k < BANK_CHANNEL_ATOMS; ++k)
                    m_types[first + BANK_CHANNEL_ATOMS * c + k] = BANK_CHANNEL_TYPES[k];
    }

    SOURCE random_source() {
        if (m_sources.empty())
            return SOURCE{1, PORT_DATA_OUT};
        return m_sources[pick(m_sources.size())];
    }

    void connect(const SOURCE& from, unsigned long to, int port, int index) {
        m_connections.push_back(CONNECTION{from, to, port, index});
    }

    // A DSP atom's clock from the PLL, its clock enable at VCC, its clear, signs and add/subtract at GND.
    void connect_dsp_controls(unsigned long id, bool mac_out) {
        const SOURCE clock{2, PORT_DATA_OUT};
        connect(clock, id, PORT_MAC_CONTROLS[1], 0);
        m_constants.push_back(CONSTANT{true, id, PORT_MAC_CONTROLS[2], 0});
        m_constants.push_back(CONSTANT{false, id, PORT_MAC_CONTROLS[0], 0});
        for (int port : PORT_MAC_CONSTANTS)
            m_constants.push_back(CONSTANT{false, id, port, 65535});
        if (mac_out)
            m_constants.push_back(CONSTANT{false, id, PORT_MAC_ADD_NSUB, 65535});
    }

    void write_atom(unsigned long i) {
        unsigned long id = i + 1;
        int type = m_types[i];
        std::string name = "n" + std::to_string(id);
        std::string hpath = "top|b" + std::to_string(i / 1000) + "|" + name;
        const char* sep = i == 0 ? "" : ",\n";
        const SOURCE clock{2, PORT_DATA_OUT};
        switch (type) {
        case TYPE_PIN:
            out_printf(m_out,
                       "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                       "\"pin\": \"input\", \"settings\": {\"enum\": {\"15\": 7}}}",
                       sep, id, TYPE_PIN, name.c_str(), hpath.c_str());
            if (i != 0)
                m_sources.push_back(SOURCE{id, PORT_DATA_OUT});
            break;
        case -TYPE_PIN:
            out_printf(m_out,
                       "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                       "\"pin\": \"output\", \"settings\": {\"enum\": {\"15\": 7}}}",
                       sep, id, TYPE_PIN, name.c_str(), hpath.c_str());
            connect(random_source(), id, PORT_DATA_IN, 0);
            break;
        case TYPE_PLL:
            out_printf(m_out,
                       "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                       "\"settings\": {\"enum\": {\"35\": 2}}}",
                       sep, id, TYPE_PLL, name.c_str(), hpath.c_str());
            connect(SOURCE{1, PORT_DATA_OUT}, id, PORT_CLOCK, 0);
            break;
        case TYPE_RAM: {
            // A single-port RAM (flag 4) of the logical depth and width, port A's range giving its size.
            const int width = 1 << pick(6);
            const int depth = 64 << pick(5);
            // The smallest block kind that takes the shape: an M512 up to 512 bits of at most 16 bits
            // wide, an M4K up to 4096 bits, an M-RAM beyond.
            const int bits = width * depth;
            const char* block = bits <= 512 && width <= 16 ? "M512" : bits <= 4096 ? "M4K" : "M-RAM";
            out_printf(m_out,
                       "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                       "\"settings\": {\"uint\": {\"126\": %d, \"127\": %d}}, "
                       "\"ram\": {\"block\": \"%s\", "
                       "\"ports\": {\"a\": {\"flags\": [4], \"first\": 0, \"last\": %d, \"width\": %d}}}}",
                       sep, id, TYPE_RAM, name.c_str(), hpath.c_str(), depth, width, block, depth - 1, width);
            connect(clock, id, PORT_CLOCK, 0);
            for (int k = 0; k < 2; ++k)
                connect(random_source(), id, PORT_DATA_IN, k);
            m_sources.push_back(SOURCE{id, PORT_RAM_OUT});
            break;
        }
        case TYPE_MAC_MULT: {
            // Registered data inputs A and B of 18-bit multiplication, two bits of each used.
            out_printf(m_out,
                       "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", "
                       "\"settings\": {\"uint\": {\"CGA_UINT_MAC_BASE_WIDTH\": 18}, "
                       "\"uint_vec\": {\"CGA_UINT_VEC_MAC_INPUT_REGISTERS\": [%d, 0, 0, %d, 0, 0]}}}",
                       sep, id, TYPE_MAC_MULT, name.c_str(), hpath.c_str(), PORT_MAC_A, PORT_MAC_B);
            for (int port : {PORT_MAC_A, PORT_MAC_B})
                for (int k = 0; k < 2; ++k)
                    connect(random_source(), id, port, k);
            connect_dsp_controls(id, false);
            break;
        }
        case TYPE_MAC_OUT: {
            // The two multipliers before it into one adder, its result registered.
            out_printf(
                m_out,
                "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", \"bits\": [%d], "
                "\"settings\": {\"uint_vec\": {\"CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS\": [%d, 0, 0]}}}",
                sep, id, TYPE_MAC_OUT, name.c_str(), hpath.c_str(), MAC_ONE_ADDER_BIT, PORT_DATA_OUT);
            for (int k = 0; k < 2; ++k)
                connect(SOURCE{id - 2 + static_cast<unsigned long>(k), PORT_DATA_OUT}, id, PORT_MAC_A, k);
            connect_dsp_controls(id, true);
            for (int b = 0; b < DSP_RESULT_BITS; ++b)
                m_sources.push_back(SOURCE{id, PORT_DATA_OUT, b});
            break;
        }
        case TYPE_CLKBUF:
        case -TYPE_CLKBUF:
        case TYPE_CLKSEL:
        case TYPE_FRACTIONAL_PLL:
            // The PLL's clock into the clock buffers and clock selects, the tied clock buffer at VCC, the
            // fractional PLL's clock output back into its feedback input.
            out_printf(m_out, "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\"}", sep,
                       id, type < 0 ? -type : type, name.c_str(), hpath.c_str());
            if (type == TYPE_FRACTIONAL_PLL)
                connect(SOURCE{id, PORT_CLOCK_OUT}, id, PORT_FPLL_FEEDBACK, 0);
            else if (type == -TYPE_CLKBUF)
                m_constants.push_back(CONSTANT{true, id, PORT_CLKBUF_IN, 0});
            else
                connect(clock, id, PORT_CLKBUF_IN, 0);
            break;
        case TYPE_HSSI_RX_PMA:
        case TYPE_HSSI_TX_PCS:
        case TYPE_HSSI_CMU:
        case TYPE_HSSI_RX_PCS:
        case TYPE_HSSI_TX_PMA:
            // A 10-bit channel (the PCSs' width the PMAs' factor) in the basic mode of both directions; the
            // CMU maps its quad's logical channels and PLLs one to one.
            out_printf(m_out, "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\", %s}",
                       sep, id, type, name.c_str(), hpath.c_str(), xcvr_settings(type));
            // The PCS and the transmitter PMA are fed by the channel's atom before them.
            if (type == TYPE_HSSI_RX_PCS || type == TYPE_HSSI_TX_PMA)
                connect(SOURCE{id - 1, type == TYPE_HSSI_RX_PCS ? PORT_RX_PMA_OUT : PORT_DATA_OUT}, id,
                        PORT_DATA_IN, 0);
            break;
        case TYPE_BANK_TX_CGB:
        case TYPE_BANK_PCS:
        case TYPE_BANK_CHANNEL_PLL: {
            // The channel PLL is a CMU PLL, its channel's TX CGB before it; each atom carries the settings
            // the bank's groups require of it.
            const std::string settings = required_settings(
                type, type == TYPE_BANK_CHANNEL_PLL
                          ? std::vector<std::pair<std::string, std::string>>{{"enum", "\"35\": 9"}}
                          : std::vector<std::pair<std::string, std::string>>{});
            out_printf(m_out, "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\"%s%s%s}",
                       sep, id, type, name.c_str(), hpath.c_str(),
                       settings.empty() ? "" : ", \"settings\": {", settings.c_str(),
                       settings.empty() ? "" : "}");
            if (type == TYPE_BANK_PCS)
                connect(SOURCE{id - 1, PORT_H_LINE}, id, PORT_PCS_CLOCK_IN, 0);
            else if (type == TYPE_BANK_CHANNEL_PLL)
                connect(SOURCE{id - 1, PORT_XN_LINE}, id, PORT_CHANNEL_PLL_CLOCK_IN, 1);
            break;
        }
        case TYPE_LCELL_COMB: {
            out_printf(m_out, "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\"}", sep,
                       id, TYPE_LCELL_COMB, name.c_str(), hpath.c_str());
            int inputs = 2 + static_cast<int>(pick(3));
            for (int k = 0; k < inputs; ++k)
                connect(random_source(), id, m_lut_inputs[k], 0);
            m_sources.push_back(SOURCE{id, PORT_COMB_OUT});
            break;
        }
        default:
            out_printf(m_out, "%s    {\"id\": %lu, \"type\": %d, \"name\": \"%s\", \"hpath\": \"%s\"}", sep,
                       id, TYPE_LCELL_FF, name.c_str(), hpath.c_str());
            connect(clock, id, PORT_CLOCK, 0);
            connect(random_source(), id, PORT_DATA_IN, 0);
            m_sources.push_back(SOURCE{id, PORT_REG_OUT});
            break;
        }
    }

    FIO_OUTPUT_FILE& m_out;
    unsigned long m_atoms;
    std::mt19937 m_random;
    unsigned m_dsp_groups;
    unsigned m_pll_groups;
    unsigned m_xcvr_channels;
    unsigned m_bank_channels;
    const int* m_lut_inputs;
    std::vector<int> m_types;
    std::vector<SOURCE> m_sources;
    std::vector<CONNECTION> m_connections;
    std::vector<CONSTANT> m_constants;
};

} // namespace

bool cmp_write_synthetic_project(const std::string& folder, unsigned long atoms, unsigned long seed,
                                 std::string* error, unsigned dsp_groups, unsigned pll_groups,
                                 unsigned xcvr_channels, unsigned bank_channels, bool lut_port1) {
    auto fail = [&](const std::string& text) {
        if (error != nullptr)
            *error = text;
        return false;
    };
    if (atoms < 2)
        return fail("a synthetic project has at least 2 atoms");
    if (dsp_groups > CMP_SYNTHETIC_MAX_DSP_GROUPS)
        return fail("a synthetic project has at most " + std::to_string(CMP_SYNTHETIC_MAX_DSP_GROUPS) +
                    " DSP groups");
    if (pll_groups > CMP_SYNTHETIC_MAX_PLL_GROUPS)
        return fail("a synthetic project has at most " + std::to_string(CMP_SYNTHETIC_MAX_PLL_GROUPS) +
                    " clock-network groups");
    if (xcvr_channels > CMP_SYNTHETIC_MAX_XCVR_CHANNELS)
        return fail("a synthetic project has at most " + std::to_string(CMP_SYNTHETIC_MAX_XCVR_CHANNELS) +
                    " transceiver channels");
    if (bank_channels > CMP_SYNTHETIC_MAX_BANK_CHANNELS)
        return fail("a synthetic project has at most " + std::to_string(CMP_SYNTHETIC_MAX_BANK_CHANNELS) +
                    " 28 nm transceiver bank channels");
    if ((dsp_groups != 0) + (pll_groups != 0) + (xcvr_channels != 0) + (bank_channels != 0) > 1)
        return fail(
            "a synthetic project holds DSP groups, clock-network groups, transceiver channels or 28 nm "
            "bank channels, one kind only");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail("cannot create " + folder + ": " + ec.message());
    std::string project = folder + "/" + CMP_PROJECT_FILE_NAME;
    FIO_OUTPUT_FILE out(project);
    GENERATOR(out, atoms, seed, dsp_groups, pll_groups, xcvr_channels, bank_channels, lut_port1).write();
    if (!out.commit())
        return fail("cannot write " + project + ": " + out.reason());
    std::string settings = folder + "/" + CMP_SETTINGS_FILE_NAME;
    std::string reason;
    if (!fio_write_output_file(settings, "# Named switches of the synthetic project.\nuse_new_rpt=on\n",
                               &reason))
        return fail("cannot write " + settings + ": " + reason);
    return true;
}
