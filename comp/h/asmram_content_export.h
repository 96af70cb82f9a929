// The memory content writers: setting groups that turn a RAM atom's initial content (or, for a RAM without
// content, the assigned uninitialised-content pattern) into the configuration bits of its block.
//
// ASM_RAM_CONTENT_KRN_SEAB writes the small blocks (block type 38), ASM_RAM_CONTENT_KRN_MEAB the medium
// blocks (39; in base family 48 one group per 80-bit row, with an optional error-correcting code) and
// ASM_RAM_CONTENT_GRENDAL_MRAM the large blocks (40; 72-bit interleave or an error-correcting code). Each
// acts on atoms: for every RAM atom of its block kind it computes the bit index inside the block of every
// (address, data bit) and writes that bit with the bit-valued mux_select, so each content bit is one bit
// setting. Switch asm_dump_ram_content writes one dump file per atom beside the factory's path; the
// medium writer reports every bit to a registered memory-content registrar.
#pragma once

#include "asmram_export.h"
#include "asmram_model_export.h"
#include "filecore/fio_path.h"
#include "ztl_bool_vector_sys.h"

#include <cstdio>
#include <vector>

class CDB_ATOM_NODE;
class FIO_OUTPUT_FILE;

// What the three writers share: the per-atom steps around the block kind's own placement of the bits.
class BITSRAM_EXPORT ASM_RAM_CONTENT_WRITER : public ASM_RAM_ARCH_GROUP {
public:
    ASM_RAM_CONTENT_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                           const FIO_PATH* path);
    ~ASM_RAM_CONTENT_WRITER() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    const FIO_PATH& get_dump_path() const { return m_dump_path; }

protected:
    // What one atom's write works on.
    struct ATOM_CONTENT {
        CDB_ATOM_NODE* atom = nullptr;
        ulong32 eab = 0;
        ASMRAM_FLAGS mode_a;
        int view = 0; // the content view's port, 0 A, 1 B
        ZTL_BOOL_VECTOR content;
        ulong32 depth = 0;         // D
        ulong32 address_width = 0; // used address lines
        ulong32 data_width = 0;
        int mode_width = 0;
        bool packed = false; // A.31
        bool packed_on_port_b = false;
        ulong32 base_address = 0;                // the packed base
        std::vector<long32> logical_to_physical; // per logical data bit, -1 when no line carries it
    };

    // The EAB index static of the writer's block kind.
    virtual long32 eab_index() const = 0;
    // The packed base when the RAM occupies physical port A.
    virtual ulong32 packed_base() const = 0;
    virtual bool uses_data_out_map() const { return true; }
    virtual void write(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) = 0;

    // The column count of the block kind (constant 213).
    ulong32 column_count() const;
    // The value of content bit (b, a): the content's own bit, or the pattern's while one is in force.
    bool content_bit(const ATOM_CONTENT& c, ulong32 bit, ulong32 address);
    // After a written content bit: the pattern phase, the dump line and the regression record.
    void after_bit(const ATOM_CONTENT& c, ulong32 address, ulong32 physical_address, ulong32 logical_bit,
                   ulong32 physical_bit, ulong32 eab_bit, bool value);
    // The mask of tied-high spare address inputs `from` to `to` - 1, each mapped by `map` (-1: none).
    template <class MAP>
    ulong32 spare_address_mask(const ATOM_CONTENT& c, ulong32 from, ulong32 to, MAP map) const;
    // The physical address of word `address`: base with the mapped line of every used address bit set.
    template <class MAP>
    ulong32 physical_address(const ATOM_CONTENT& c, ulong32 base, ulong32 address, MAP map) const;
    // The physical address line of used address bit i.
    int physical_address_line(const ATOM_CONTENT& c, ulong32 i) const;
    bool pattern_in_force() const;

    FIO_PATH m_dump_path;
    bool m_dump_ram_content;

private:
    bool m_phase = false;
    FIO_OUTPUT_FILE* m_dump = nullptr; // owned; open while a dump is written
};

class BITSRAM_EXPORT ASM_RAM_CONTENT_KRN_SEAB : public ASM_RAM_CONTENT_WRITER {
public:
    ASM_RAM_CONTENT_KRN_SEAB(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                             const FIO_PATH* path);

protected:
    long32 eab_index() const override;
    ulong32 packed_base() const override { return 0; }
    void write(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) override;
};

class BITSRAM_EXPORT ASM_RAM_CONTENT_KRN_MEAB : public ASM_RAM_CONTENT_WRITER {
public:
    ASM_RAM_CONTENT_KRN_MEAB(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                             const FIO_PATH* path);

    bool is_8k_block() const { return m_is_8k_block; }
    bool has_80_bit_rows() const { return m_has_80_bit_rows; }

protected:
    long32 eab_index() const override;
    ulong32 packed_base() const override { return m_is_8k_block ? 128 : 64; }
    bool uses_data_out_map() const override { return !m_has_80_bit_rows; }
    void write(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) override;

private:
    void write_columns(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams);
    void write_80_bit_rows(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams);

    bool m_is_8k_block = false;
    bool m_has_80_bit_rows = false;
};

class BITSRAM_EXPORT ASM_RAM_CONTENT_GRENDAL_MRAM : public ASM_RAM_CONTENT_WRITER {
public:
    ASM_RAM_CONTENT_GRENDAL_MRAM(const ASMDB_ARCH_GROUP_BASE* arch_group, ASM_RAM_MODEL_BASE* ram_model,
                                 const FIO_PATH* path);

protected:
    long32 eab_index() const override;
    ulong32 packed_base() const override { return 128; }
    void write(ATOM_CONTENT& c, ASMDB_SETTING_STREAMS& streams) override;
};

// The check bits of the family-48 medium block's code for one 32-bit word, bit c for check bit c.
BITSRAM_EXPORT unsigned asmram_meab_80_bit_check_bits(ulong32 word);
// The large block's code: check bit c of a 64-bit word (the parity of its bits (8c + s) mod 64, s in S).
BITSRAM_EXPORT bool asmram_mram_ecc_check_bit(unsigned long long word, unsigned c);
// The large block's position of interleaved data line j without the code; -1 when j div 9 exceeds 7.
BITSRAM_EXPORT long32 asmram_mram_interleaved_position(ulong32 j);

// The factory's makers of the three writers (arch-group types 644, 645 and 646).
BITSRAM_EXPORT ASM_ARCH_GROUP* asmram_make_content_krn_seab(const ASMRAM_GROUP_PLAN& plan);
BITSRAM_EXPORT ASM_ARCH_GROUP* asmram_make_content_krn_meab(const ASMRAM_GROUP_PLAN& plan);
BITSRAM_EXPORT ASM_ARCH_GROUP* asmram_make_content_grendal_mram(const ASMRAM_GROUP_PLAN& plan);
