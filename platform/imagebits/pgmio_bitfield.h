// The programming-file bit image: the bytes of up to four bit spaces (CRAM, CFF, UNVM, option
// register), an option-register shadow, the option-register value and the JTAG user code.
//
// Bit k of a space is bit k % 8 of byte k / 8 (least significant bit first); a space of n bits has
// (n + 7) / 8 bytes, all 0 at construction. A space of 0 bits is absent: its base address is null.
// The CRAM space always exists (a non-null base address, even for 0 bits). The option-register shadow
// has the size of the option-register space. Each space's flag is kept as given.
//
// Bit image file (written by pgmio_write_bitfield_file, read by pgmio_read_bitfield_file):
//     ZENBITS 1\n
//     name <text>\n                      the name, without line breaks
//     cram <bits> <flag>\n               the same for cff, unvm and option_reg, in this order
//     option_reg_value <decimal>\n
//     jtag_user_code <decimal>\n
//     data\n
// then the bytes of CRAM, CFF, UNVM, the option register and its shadow, in this order, and nothing
// after them. Bits and flags are decimal; a flag is 0 or 1.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class PLATFORM_EXPORT PGMIO_BITFIELD {
public:
    PGMIO_BITFIELD(const std::string& name, ulong32 cram_bits, bool cram_flag, ulong32 cff_bits,
                   bool cff_flag, ulong32 unvm_bits, bool unvm_flag, ulong32 option_reg_bits,
                   bool option_reg_flag);
    virtual ~PGMIO_BITFIELD();
    PGMIO_BITFIELD(const PGMIO_BITFIELD&) = delete;
    PGMIO_BITFIELD& operator=(const PGMIO_BITFIELD&) = delete;

    const std::string& get_name() const { return m_name; }

    ulong32 get_bit_size() const { return m_cram.bits; } // CRAM
    ulong32 get_byte_size() const { return byte_size(m_cram.bits); }
    ulong32 get_cff_bit_size() const { return m_cff.bits; }
    ulong32 get_unvm_bit_size() const { return m_unvm.bits; }
    ulong32 get_option_reg_bit_size() const { return m_option_reg.bits; }

    bool get_cram_flag() const { return m_cram.flag; }
    bool get_cff_flag() const { return m_cff.flag; }
    bool get_unvm_flag() const { return m_unvm.flag; }
    bool get_option_reg_flag() const { return m_option_reg.flag; }

    // The bytes of each space; null for an absent space (never for CRAM).
    unsigned char* get_base_address() { return m_cram.bytes.data(); }
    const unsigned char* get_base_address() const { return m_cram.bytes.data(); }
    unsigned char* get_cff_base_address() { return base_of(m_cff); }
    const unsigned char* get_cff_base_address() const { return base_of(m_cff); }
    unsigned char* get_unvm_base_address() { return base_of(m_unvm); }
    const unsigned char* get_unvm_base_address() const { return base_of(m_unvm); }
    unsigned char* get_option_reg_base_address() { return base_of(m_option_reg); }
    const unsigned char* get_option_reg_base_address() const { return base_of(m_option_reg); }
    unsigned char* get_option_reg_shadow_base_address() { return base_of(m_option_reg, m_option_reg_shadow); }
    const unsigned char* get_option_reg_shadow_base_address() const {
        return base_of(m_option_reg, m_option_reg_shadow);
    }

    void set_option_reg(ulong32 value) { m_option_reg_value = value; }
    ulong32 get_option_reg() const { return m_option_reg_value; }
    void set_jtag_user_code(ulong32 code) { m_jtag_user_code = code; }
    ulong32 get_jtag_user_code() const { return m_jtag_user_code; }

    static ulong32 byte_size(ulong32 bits) { return static_cast<ulong32>((std::uint64_t(bits) + 7) / 8); }

private:
    struct SPACE {
        ulong32 bits = 0;
        bool flag = false;
        std::vector<unsigned char> bytes;
    };

    static void size_space(SPACE& space, ulong32 bits, bool flag, bool always);
    static unsigned char* base_of(SPACE& space) { return space.bits ? space.bytes.data() : nullptr; }
    static const unsigned char* base_of(const SPACE& space) {
        return space.bits ? space.bytes.data() : nullptr;
    }
    static unsigned char* base_of(const SPACE& space, std::vector<unsigned char>& bytes) {
        return space.bits ? bytes.data() : nullptr;
    }
    static const unsigned char* base_of(const SPACE& space, const std::vector<unsigned char>& bytes) {
        return space.bits ? bytes.data() : nullptr;
    }

    std::string m_name;
    SPACE m_cram;
    SPACE m_cff;
    SPACE m_unvm;
    SPACE m_option_reg;
    std::vector<unsigned char> m_option_reg_shadow;
    ulong32 m_option_reg_value = 0;
    ulong32 m_jtag_user_code = 0;
};

// Writes the image into a stream; false (nothing written) when the image name holds a line break.
PLATFORM_EXPORT bool pgmio_write_bitfield(const PGMIO_BITFIELD& image, std::ostream& out, std::string* error);
// Writes the image as a file through the output writer; false with the fault in *error (the file named).
PLATFORM_EXPORT bool pgmio_write_bitfield_file(const PGMIO_BITFIELD& image, const std::string& path,
                                               std::string* error);
// Reads an image; null with the fault in *error (the file named) on a missing or malformed file.
PLATFORM_EXPORT std::unique_ptr<PGMIO_BITFIELD> pgmio_read_bitfield_file(const std::string& path,
                                                                         std::string* error);
