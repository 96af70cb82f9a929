// The store of configuration bits that the setting streams are finally applied to.
//
// ASM_BITFIELD wraps a programming-file bit image (CRAM, CFF, UNVM and option-register spaces) and keeps,
// per space, a set array of the bits already assigned, so that two settings that want one bit with
// different values are caught. A DB_BIT_SETTING address selects its space by its top bits:
//     bit 31 clear                  CRAM, offset = address
//     a & 0xC0000000 = 0xC0000000   virtual addresses of bits that must never be written
//     a & 0xA0000000 = 0xA0000000   CFF, offset = a & 0x5FFFFFFF
//     a & 0x90000000 = 0x90000000   UNVM, offset = a & 0x6FFFFFFF
//     a & 0x88000000 = 0x88000000   option register, offset = a & 0x77FFFFFF
//     a & 0x84000000 = 0x84000000   DPRIO, offset = a & 0x7BFFFFFF (shares the CFF image and set array)
// Bit k of a space is bit k % 8 of byte k / 8, in the image as in the set arrays. Every failure is an
// internal error that ends the run.
#pragma once

#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "zen_long_sys.h"

#include <string>
#include <vector>

class PGMIO_BITFIELD;

// The virtual addresses of the assembler database.
constexpr ulong32 DB_IGNORED_ADDRESS = 0xFFFFFFFBu;
constexpr ulong32 DB_ILLEGAL_ALWAYS_ADDRESS = 0xFFFFFFFEu;
constexpr ulong32 DB_ILLEGAL_HIGH_ADDRESS = 0xFFFFFFFDu;
constexpr ulong32 DB_ILLEGAL_LOW_ADDRESS = 0xFFFFFFFCu;
constexpr ulong32 DB_MCF_ILLEGAL_ALWAYS_ADDRESS = 0xFFFFFFFAu;

class BITSCORE_EXPORT ASM_BITFIELD {
public:
    // A new image of the four spaces (a count of 0 leaves CFF, UNVM or the option register absent); the
    // flag goes to the image once per space.
    ASM_BITFIELD(ulong32 cram_bits, ulong32 cff_bits, ulong32 unvm_bits, ulong32 option_reg_bits, bool flag,
                 const std::string& name);
    // Adopts the image; the set arrays take its space sizes.
    explicit ASM_BITFIELD(PGMIO_BITFIELD* image);
    virtual ~ASM_BITFIELD();

    // Applies every setting, last first, with conflict detection; the vector ends empty. On a failure
    // the failing setting and those before it stay in the vector.
    void set_bits(std::vector<DB_BIT_SETTING>& settings);
    // The same without conflict detection: values overwrite the image, nothing is marked.
    void silent_set_bits(std::vector<DB_BIT_SETTING>& settings);
    // The CRAM image bit at the address.
    bool get_bit(int address) const;

    // Zeroes the four set arrays; the image is unchanged.
    void clear_set_arrays();
    // Hands the CRAM set array to the caller (who owns it) and installs a fresh all-zero one.
    std::vector<unsigned char>* cache_cram_set_array();
    // Hands the CRAM set array to the caller and leaves none.
    std::vector<unsigned char>* extract_cram_set_array();
    // Takes over `cached` as the CRAM set array; with merge, the current array's bits are OR-ed into it.
    void restore_cram_set_array(std::vector<unsigned char>* cached, bool merge);

    // Hands the image to the caller and leaves none.
    PGMIO_BITFIELD* extract_pgmio_bitfield();
    PGMIO_BITFIELD* get_pgmio_bitfield() { return m_pgmio_bitfield; }
    const PGMIO_BITFIELD* get_pgmio_bitfield() const { return m_pgmio_bitfield; }

    // Forwarded to the image.
    unsigned char* get_base_address();
    const unsigned char* get_base_address() const;
    unsigned char* get_cff_base_address();
    const unsigned char* get_cff_base_address() const;
    unsigned char* get_unvm_base_address();
    const unsigned char* get_unvm_base_address() const;
    unsigned char* get_option_reg_base_address();
    const unsigned char* get_option_reg_base_address() const;
    void set_option_reg(ulong32 value);
    ulong32 get_option_reg() const;
    void set_jtag_user_code(ulong32 code);
    ulong32 get_jtag_user_code() const;

private:
    ASM_BITFIELD(const ASM_BITFIELD&) = delete;
    ASM_BITFIELD& operator=(const ASM_BITFIELD&) = delete;

    void apply_bits(std::vector<DB_BIT_SETTING>& settings, bool silent);
    PGMIO_BITFIELD& image() const;
    // "Assembler bitfield error: <message>; address = <address>", with the database's last arch group
    // under the switch asm_prevent_caching_settings.
    [[noreturn]] static void report_error(const std::string& message, long32 address);

    PGMIO_BITFIELD* m_pgmio_bitfield;
    std::vector<unsigned char>* m_cram_set_array;
    std::vector<unsigned char> m_cff_set_array;
    std::vector<unsigned char> m_option_reg_set_array;
    std::vector<unsigned char> m_unvm_set_array;
    bool m_bypass_mcf_bit_error_check;
};
