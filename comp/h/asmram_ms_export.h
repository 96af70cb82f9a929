// The MS input lines of the RAM blocks: physical input lines that carry a different logical port bit by
// the block's configuration. ASM_RAM_MS_INPUT_MAPPER classifies an EAB's port into an explicit mode and
// holds the line map (explicit mode, line) -> (port list, bit) of one MS input class and block type.
//
// The eight MS input classes (address, stall, data and byte-enable lines; comp/asmram/asm_ram_ms.*) are
// setting groups of one line each; the groups of a class share one mapper per block type. The mapper is
// held in shared ownership: destroying a group empties its class's cache, so the next group built
// rebuilds the map, while the other groups keep theirs.
#pragma once

#include "asmram_model_export.h"
#include "bitsram_export.h"

#include <map>
#include <utility>

class FIO_PATH;

enum RAM_EXPLICIT_MODE : int {
    RAM_UNUSED = 0,
    RAM_X1 = 1,
    RAM_X2 = 2,
    RAM_X4 = 3,
    RAM_X8 = 4,
    RAM_X16 = 5,
    RAM_TRUE_DUAL_X1 = 6,
    RAM_TRUE_DUAL_X2 = 7,
    RAM_TRUE_DUAL_X4 = 8,
    RAM_TRUE_DUAL_X8 = 9,
    RAM_X9 = 10,
    RAM_X18 = 11,
    RAM_X32 = 12,
    RAM_X36 = 13,
    RAM_X72 = 14, // the single-port width 72
    RAM_X144 = 15,
    RAM_TRUE_DUAL_X9 = 16,
    RAM_TRUE_DUAL_X16 = 17,
    RAM_TRUE_DUAL_X18 = 18,
    RAM_TRUE_DUAL_X32 = 19,
    RAM_TRUE_DUAL_X36 = 20,
    RAM_TRUE_DUAL_X72 = 21,
    RAM_ECC = 22 // a port with error correction, whatever its width
};

// The mode's text; a value outside 0 to 22 is the internal error "unknown ram explicit mode".
BITSRAM_EXPORT const char* asmram_explicit_mode_name(RAM_EXPLICIT_MODE mode);

class BITSRAM_EXPORT ASM_RAM_MS_INPUT_MAPPER {
public:
    using LINE_KEY = std::pair<RAM_EXPLICIT_MODE, long32>;
    using PORT_BIT = std::pair<ASM_RAM_MODEL_SPACE::RAM_INPUT_PORT_TYPE, long32>;
    using LINE_MAP = std::map<LINE_KEY, PORT_BIT>;

    ASM_RAM_MS_INPUT_MAPPER(const ASM_RAM_MODEL_BASE* ram_model, ASM_RAM_MODEL_SPACE::PORT_NAME port,
                            ASM_RAM_MODEL_SPACE::PORT_TYPE port_type);
    virtual ~ASM_RAM_MS_INPUT_MAPPER();
    ASM_RAM_MS_INPUT_MAPPER(const ASM_RAM_MS_INPUT_MAPPER&) = delete;
    ASM_RAM_MS_INPUT_MAPPER& operator=(const ASM_RAM_MS_INPUT_MAPPER&) = delete;

    // The mode of the EAB's port; usage other than 1 is the internal error "Unsupported RAM usage".
    virtual RAM_EXPLICIT_MODE get_explicit_mode(ulong32 eab) const;
    // The routing node that drives the bit the line carries in the EAB's mode; null when the mode has no
    // entry for the line or the bit has no source.
    const CDB_RE_NODE* look_up_line_source(ulong32 eab, long32 line) const;
    // Appends the line map to the text file (nothing when it cannot be opened).
    void dump_mappings(const FIO_PATH& path) const;

    // Entries are added with assignment semantics: a later entry for a key replaces the earlier.
    void set_line(RAM_EXPLICIT_MODE mode, long32 line, ASM_RAM_MODEL_SPACE::RAM_INPUT_PORT_TYPE port,
                  long32 bit) {
        m_line_map[LINE_KEY(mode, line)] = PORT_BIT(port, bit);
    }
    const LINE_MAP& get_line_map() const { return m_line_map; }
    const ASM_RAM_MODEL_BASE* get_ram_model() const { return m_ram_model; }

protected:
    // The usage check and the port's width.
    unsigned port_width(ulong32 eab, ASMRAM_FLAGS* flags) const;

    LINE_MAP m_line_map;
    const ASM_RAM_MODEL_BASE* m_ram_model;
    ASM_RAM_MODEL_SPACE::PORT_NAME m_port;
    ASM_RAM_MODEL_SPACE::PORT_TYPE m_port_type;
};

// The classification of the current block generation: error-correcting and true-dual-port modes too.
class BITSRAM_EXPORT ASM_RAM_MS_INPUT_MAPPER_KRN : public ASM_RAM_MS_INPUT_MAPPER {
public:
    using ASM_RAM_MS_INPUT_MAPPER::ASM_RAM_MS_INPUT_MAPPER;
    RAM_EXPLICIT_MODE get_explicit_mode(ulong32 eab) const override;
};
