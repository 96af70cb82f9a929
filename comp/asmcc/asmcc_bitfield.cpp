#include "asmcc_bitfield.h"

#include "asmcc_u2b_model_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_translator.h"
#include "imagebits/pgmio_bitfield.h"
#include "msgcore/msg_internal_error.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_bypass_mcf_bit_error_check", "asm_prevent_caching_settings"};
} // namespace

namespace {

const char* const MODULE_TAG = "ASMCC";

enum BIT_SPACE {
    SPACE_CRAM,
    SPACE_CFF,
    SPACE_UNVM,
    SPACE_OPTION_REG,
    SPACE_DPRIO,
    SPACE_VIRTUAL,
    SPACE_ILLEGAL
};

// The address kinds after CRAM (bit 31 clear), tested in this order.
struct ADDRESS_KIND {
    ulong32 tag;
    BIT_SPACE space;
    ulong32 offset_mask;
};

const ADDRESS_KIND ADDRESS_KINDS[] = {
    {0xC0000000u, SPACE_VIRTUAL, 0xFFFFFFFFu}, {0xA0000000u, SPACE_CFF, 0x5FFFFFFFu},
    {0x90000000u, SPACE_UNVM, 0x6FFFFFFFu},    {0x88000000u, SPACE_OPTION_REG, 0x77FFFFFFu},
    {0x84000000u, SPACE_DPRIO, 0x7BFFFFFFu},
};

struct DECODED_ADDRESS {
    BIT_SPACE space;
    ulong32 offset;
};

DECODED_ADDRESS decode_address(ulong32 address) {
    if ((address & 0x80000000u) == 0)
        return {SPACE_CRAM, address};
    for (const ADDRESS_KIND& kind : ADDRESS_KINDS) {
        if ((address & kind.tag) == kind.tag)
            return {kind.space, address & kind.offset_mask};
    }
    return {SPACE_ILLEGAL, address};
}

struct SPACE_TEXTS {
    const char* missing;
    const char* out_of_bounds;
    const char* conflict;
};

// Indexed by BIT_SPACE; CRAM is always present.
const SPACE_TEXTS SPACE_ERROR_TEXTS[] = {
    {nullptr, "Specified CRAM address is out of bounds", "Found conflicting assignments for CRAM address"},
    {"CFF bits don't exist for this device family", "Specified CFF address is out of bounds",
     "Found conflicting assignments for CFF address"},
    {"UNVM bits don't exist for this device family", "Specified UNVM address is out of bounds",
     "Found conflicting assignments for UNVM address"},
    {"Option Register bits don't exist for this device family",
     "Specified Option Register address is out of bounds",
     "Found conflicting assignments for Option Register address"},
    {"DPRIO bits don't exist for this device family", "Specified DPRIO address is out of bounds",
     "Found conflicting assignments for DPRIO address"},
};

// silent_set_bits spells the option register's texts in another case.
const SPACE_TEXTS SILENT_OPTION_REG_TEXTS = {"Option register bits don't exist for this device family",
                                             "Specified Option register address is out of bounds", nullptr};

const char* const ILLEGAL_ADDRESS_TEXT = "Illegal address";

// The generic hard-block groups, whose last setting name the error text adds.
constexpr int FIRST_U2B_ARCH_GROUP_TYPE = 2745;
constexpr int LAST_U2B_ARCH_GROUP_TYPE = 2747;

bool bit_of(const unsigned char* bytes, ulong32 offset) {
    return (bytes[offset >> 3] >> (offset & 7)) & 1;
}

void set_bit_of(unsigned char* bytes, ulong32 offset, bool value) {
    const unsigned char mask = static_cast<unsigned char>(1u << (offset & 7));
    if (value)
        bytes[offset >> 3] |= mask;
    else
        bytes[offset >> 3] &= static_cast<unsigned char>(~mask);
}

std::vector<unsigned char>* new_set_array(ulong32 bits) {
    return new std::vector<unsigned char>(PGMIO_BITFIELD::byte_size(bits), 0);
}

} // namespace

ASM_BITFIELD::ASM_BITFIELD(ulong32 cram_bits, ulong32 cff_bits, ulong32 unvm_bits, ulong32 option_reg_bits,
                           bool flag, const std::string& name)
    : m_pgmio_bitfield(nullptr), m_cram_set_array(new_set_array(cram_bits)),
      m_cff_set_array(PGMIO_BITFIELD::byte_size(cff_bits), 0),
      m_option_reg_set_array(PGMIO_BITFIELD::byte_size(option_reg_bits), 0),
      m_unvm_set_array(PGMIO_BITFIELD::byte_size(unvm_bits), 0),
      m_bypass_mcf_bit_error_check(cfg_is_on("asm_bypass_mcf_bit_error_check", false)) {
    m_pgmio_bitfield =
        new PGMIO_BITFIELD(name, cram_bits, flag, cff_bits, flag, unvm_bits, flag, option_reg_bits, flag);
}

ASM_BITFIELD::ASM_BITFIELD(PGMIO_BITFIELD* image) : m_pgmio_bitfield(image), m_cram_set_array(nullptr) {
    if (image == nullptr)
        MSG_INTERNAL_ERROR::report("image != NULL", MODULE_TAG, __FILE__, __LINE__);
    m_cram_set_array = new_set_array(image->get_bit_size());
    m_cff_set_array.assign(PGMIO_BITFIELD::byte_size(image->get_cff_bit_size()), 0);
    m_option_reg_set_array.assign(PGMIO_BITFIELD::byte_size(image->get_option_reg_bit_size()), 0);
    m_unvm_set_array.assign(PGMIO_BITFIELD::byte_size(image->get_unvm_bit_size()), 0);
    m_bypass_mcf_bit_error_check = cfg_is_on("asm_bypass_mcf_bit_error_check", false);
}

ASM_BITFIELD::~ASM_BITFIELD() {
    delete m_cram_set_array;
    delete m_pgmio_bitfield;
}

PGMIO_BITFIELD& ASM_BITFIELD::image() const {
    // An extracted image is never given back: using the bitfield afterwards is a fault of the caller.
    if (m_pgmio_bitfield == nullptr)
        MSG_INTERNAL_ERROR::report("m_pgmio_bitfield != NULL", MODULE_TAG, __FILE__, __LINE__);
    return *m_pgmio_bitfield;
}

void ASM_BITFIELD::report_error(const std::string& message, long32 address) {
    std::string text = "Assembler bitfield error: " + message + "; address = " + std::to_string(address);
    if (cfg_is_on("asm_prevent_caching_settings", false)) {
        long32 index = -1;
        ASMDB_ARCH_GROUP_TYPE type = ASMDB_ARCH_GROUP_TYPE(0);
        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
        ASMDB_ARCH_GROUP_BASE::get_current_arch_data(&index, &type, &block_type);
        text += "; last archgroup encountered: type = " + asmdb_get_user_string(type);
        if (index != -1)
            text += ", index = " + std::to_string(index);
        if (block_type != BLOCK_NO_TYPE)
            text += ", block_type = " + asmdb_get_user_string(block_type);
        if (type >= FIRST_U2B_ARCH_GROUP_TYPE && type <= LAST_U2B_ARCH_GROUP_TYPE) {
            std::string attribute;
            ASM_GENERIC_U2B_ARCH_GROUP::get_bcm_debug_info(attribute);
            text += ", u2b_attribute = " + attribute;
        }
    }
    MSG_INTERNAL_ERROR::report(text.c_str(), MODULE_TAG, __FILE__, __LINE__);
}

void ASM_BITFIELD::set_bits(std::vector<DB_BIT_SETTING>& settings) {
    apply_bits(settings, false);
}

void ASM_BITFIELD::silent_set_bits(std::vector<DB_BIT_SETTING>& settings) {
    apply_bits(settings, true);
}

void ASM_BITFIELD::apply_bits(std::vector<DB_BIT_SETTING>& settings, bool silent) {
    PGMIO_BITFIELD& pgmio = image();
    if (m_cram_set_array == nullptr)
        MSG_INTERNAL_ERROR::report("m_cram_set_array != NULL", MODULE_TAG, __FILE__, __LINE__);

    unsigned char* const bases[] = {pgmio.get_base_address(), pgmio.get_cff_base_address(),
                                    pgmio.get_unvm_base_address(), pgmio.get_option_reg_base_address(),
                                    pgmio.get_cff_base_address()};
    std::vector<unsigned char>* const set_arrays[] = {m_cram_set_array, &m_cff_set_array, &m_unvm_set_array,
                                                      &m_option_reg_set_array, &m_cff_set_array};
    unsigned char* const option_reg_shadow = pgmio.get_option_reg_shadow_base_address();
    const ulong32 option_reg_bits = pgmio.get_option_reg_bit_size();

    // Last first; a setting leaves the vector only once it is applied.
    while (!settings.empty()) {
        const DB_BIT_SETTING& setting = settings.back();
        const bool value = setting.value != 0;
        const DECODED_ADDRESS decoded = decode_address(setting.addr);

        if (decoded.space == SPACE_ILLEGAL)
            report_error(ILLEGAL_ADDRESS_TEXT, static_cast<long32>(setting.addr));
        if (decoded.space == SPACE_VIRTUAL) {
            const long32 shown = static_cast<long32>(setting.addr);
            switch (setting.addr) {
            case DB_IGNORED_ADDRESS:
                break;
            case DB_ILLEGAL_ALWAYS_ADDRESS:
                report_error("Writing to DB_ILLEGAL_ALWAYS_ADDRESS", shown);
            case DB_ILLEGAL_HIGH_ADDRESS:
                if (value)
                    report_error("Writing high to DB_ILLEGAL_HIGH_ADDRESS", shown);
                break;
            case DB_ILLEGAL_LOW_ADDRESS:
                if (!value)
                    report_error("Writing low to DB_ILLEGAL_LOW_ADDRESS", shown);
                break;
            case DB_MCF_ILLEGAL_ALWAYS_ADDRESS:
                if (!m_bypass_mcf_bit_error_check)
                    report_error("Writing to DB_MCF_ILLEGAL_ALWAYS_ADDRESS", shown);
                break;
            default:
                report_error("Writing to unknown virtual address", shown);
            }
            settings.pop_back();
            continue;
        }

        const BIT_SPACE space = decoded.space;
        const ulong32 offset = decoded.offset;
        const long32 shown = static_cast<long32>(offset);
        const SPACE_TEXTS& texts =
            silent && space == SPACE_OPTION_REG ? SILENT_OPTION_REG_TEXTS : SPACE_ERROR_TEXTS[space];
        unsigned char* const base = bases[space];
        std::vector<unsigned char>& set_array = *set_arrays[space];

        if (base == nullptr)
            report_error(texts.missing, shown);
        const bool in_bounds =
            space == SPACE_OPTION_REG ? offset < option_reg_bits : (offset >> 3) < set_array.size();
        if (!in_bounds)
            report_error(texts.out_of_bounds, shown);

        if (silent) {
            set_bit_of(base, offset, value);
        } else if (bit_of(set_array.data(), offset)) {
            if (bit_of(base, offset) != value)
                report_error(texts.conflict, shown);
        } else {
            set_bit_of(base, offset, value);
            set_bit_of(set_array.data(), offset, true);
            if (space == SPACE_OPTION_REG)
                set_bit_of(option_reg_shadow, offset, true);
        }
        settings.pop_back();
    }
}

bool ASM_BITFIELD::get_bit(int address) const {
    if (address < 0)
        report_error(ILLEGAL_ADDRESS_TEXT, address);
    const PGMIO_BITFIELD& pgmio = image();
    if (m_cram_set_array == nullptr)
        MSG_INTERNAL_ERROR::report("m_cram_set_array != NULL", MODULE_TAG, __FILE__, __LINE__);
    const ulong32 offset = static_cast<ulong32>(address);
    if ((offset >> 3) >= m_cram_set_array->size())
        report_error(SPACE_ERROR_TEXTS[SPACE_CRAM].out_of_bounds, address);
    return bit_of(pgmio.get_base_address(), offset);
}

void ASM_BITFIELD::clear_set_arrays() {
    if (m_cram_set_array != nullptr)
        std::fill(m_cram_set_array->begin(), m_cram_set_array->end(), 0);
    std::fill(m_cff_set_array.begin(), m_cff_set_array.end(), 0);
    std::fill(m_option_reg_set_array.begin(), m_option_reg_set_array.end(), 0);
    std::fill(m_unvm_set_array.begin(), m_unvm_set_array.end(), 0);
}

std::vector<unsigned char>* ASM_BITFIELD::cache_cram_set_array() {
    std::vector<unsigned char>* fresh = new_set_array(image().get_bit_size());
    std::vector<unsigned char>* cached = m_cram_set_array;
    m_cram_set_array = fresh;
    return cached;
}

std::vector<unsigned char>* ASM_BITFIELD::extract_cram_set_array() {
    std::vector<unsigned char>* extracted = m_cram_set_array;
    m_cram_set_array = nullptr;
    return extracted;
}

void ASM_BITFIELD::restore_cram_set_array(std::vector<unsigned char>* cached, bool merge) {
    if (cached == nullptr)
        MSG_INTERNAL_ERROR::report(
            "Unable to restore CRAM set bit information from cache: invalid cached data", MODULE_TAG,
            __FILE__, __LINE__);
    if (cached == m_cram_set_array)
        return; // already installed: freeing the current array would free `cached`
    // set_bits and get_bit bound CRAM addresses by the set array: it must cover the image exactly.
    const bool size_differs =
        (merge && m_cram_set_array != nullptr && cached->size() != m_cram_set_array->size()) ||
        (m_pgmio_bitfield != nullptr &&
         cached->size() != PGMIO_BITFIELD::byte_size(m_pgmio_bitfield->get_bit_size()));
    if (size_differs)
        MSG_INTERNAL_ERROR::report(
            "Unable to restore CRAM set bit information from cache: invalid cached data size", MODULE_TAG,
            __FILE__, __LINE__);
    if (merge && m_cram_set_array != nullptr) {
        for (std::size_t i = 0; i < cached->size(); ++i)
            (*cached)[i] |= (*m_cram_set_array)[i];
    }
    delete m_cram_set_array;
    m_cram_set_array = cached;
}

PGMIO_BITFIELD* ASM_BITFIELD::extract_pgmio_bitfield() {
    PGMIO_BITFIELD* extracted = m_pgmio_bitfield;
    m_pgmio_bitfield = nullptr;
    return extracted;
}

unsigned char* ASM_BITFIELD::get_base_address() {
    return image().get_base_address();
}
const unsigned char* ASM_BITFIELD::get_base_address() const {
    return image().get_base_address();
}
unsigned char* ASM_BITFIELD::get_cff_base_address() {
    return image().get_cff_base_address();
}
const unsigned char* ASM_BITFIELD::get_cff_base_address() const {
    return image().get_cff_base_address();
}
unsigned char* ASM_BITFIELD::get_unvm_base_address() {
    return image().get_unvm_base_address();
}
const unsigned char* ASM_BITFIELD::get_unvm_base_address() const {
    return image().get_unvm_base_address();
}
unsigned char* ASM_BITFIELD::get_option_reg_base_address() {
    return image().get_option_reg_base_address();
}
const unsigned char* ASM_BITFIELD::get_option_reg_base_address() const {
    return image().get_option_reg_base_address();
}
void ASM_BITFIELD::set_option_reg(ulong32 value) {
    image().set_option_reg(value);
}
ulong32 ASM_BITFIELD::get_option_reg() const {
    return image().get_option_reg();
}
void ASM_BITFIELD::set_jtag_user_code(ulong32 code) {
    image().set_jtag_user_code(code);
}
ulong32 ASM_BITFIELD::get_jtag_user_code() const {
    return image().get_jtag_user_code();
}
