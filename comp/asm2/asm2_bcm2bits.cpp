#include "asm2_bcm2bits.h"

#include "asm2_common.h"

#include "msgcore/msg_post.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <cctype>

namespace {

// The notice of the family rename, once per process (a test's cases start without it shown).
bool s_hack_notice_shown = false;
const bool s_notice_reset_registered =
    standin_register_reset("asm2 rename notice", [] { s_hack_notice_shown = false; });

const char* const VALUE_WORDS[] = {"ON", "OFF", "TRUE", "FALSE", "ENABLE", "DISABLE"};

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The bit written for an image verdict.
bool bit_of_verdict(int verdict) {
    switch (verdict) {
    case 1:
        return true;
    case 0:
    case 2:
    case 3:
    case 4:
        return false;
    default:
        ASM2_ERROR("Illegal BCM2BITS type: " + std::to_string(verdict));
    }
}

} // namespace

std::string asm2_block_value(const std::string& block_name, const std::string& value_text) {
    for (const char* word : VALUE_WORDS)
        if (value_text == word)
            return value_text;
    const std::size_t last = block_name.rfind("__");
    if (last == std::string::npos)
        return value_text;
    std::string prefix = block_name.substr(0, last);
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return prefix + "__" + value_text;
}

ASM2_BCM2BITS::ASM2_BCM2BITS() : m_manager(std::make_unique<BCM2BITS_FACTORY_MANAGER>()) {}

ASM2_BCM2BITS::~ASM2_BCM2BITS() = default;

const ASMM_SYMBOL_TABLE* ASM2_BCM2BITS::attach(ASMM_IINSTANCE& instance) {
    m_instance = &instance;
    m_symbols = instance.get_type_library()->get_symbol_table();
    return m_symbols;
}

void ASM2_BCM2BITS::convert(const ASMM_ATTRIBUTE_SET& attributes, ASMM_BIT_RECORD& bits) {
    if (m_instance == nullptr || m_symbols == nullptr)
        ASM2_ERROR("m_instance != NULL");
    if (!m_converter)
        m_converter = m_manager->create_converter();
    const ASMM_ATTRIBUTE_SET_TYPE& type = attributes.get_type();
    const ASMM_SYMBOL& block_type_symbol = type.get_block_type_symbol();
    if (block_type_symbol.is_null())
        ASM2_ERROR("!sblock_type.is_null()");
    const std::string block_type = m_symbols->get_name(block_type_symbol);
    if (!(block_type.size() > 0))
        ASM2_ERROR("block_type.size() > 0");
    std::string family = m_symbols->get_name(m_instance->get_type_library()->get_family_symbol());

    if (!s_hack_notice_shown) {
        s_hack_notice_shown = true;
        msg_local_debug(ASM2_TAG, 2, "%s", "****** HACK WARNING ******");
        msg_local_debug(ASM2_TAG, 2, "\t%s(%d) contains a hack by %s and is tracked by case %d", __FILE__, __LINE__,
                        "bitsnext", 78004);
        msg_local_debug(ASM2_TAG, 2, "\tDescription: %s.", "bcm2bits cannot use the ombrex family name");
        msg_local_debug(ASM2_TAG, 2, "%s", "**** END HACK WARNING ****");
    }
    if (family == "ombrex")
        family = "20nm";

    std::unique_ptr<BCM2BITS_BIT_IMAGE> image = m_manager->create_bit_image();
    std::unique_ptr<BCM2BITS_BCM_INSTANCE> block = m_manager->create_bcm_instance("foo", block_type, family);
    for (int i = 0; i < type.get_attribute_count(); ++i) {
        const ASMM_ATTRIBUTE_DESCRIPTOR& descriptor = type.get_attribute_descriptor(i);
        const std::string name = m_symbols->get_name(descriptor.get_name());
        const std::string block_name = replace_all(name, "/", "__");
        const int id = descriptor.get_attribute_id();
        if (descriptor.get_value_kind() == ASMM_ATTRIBUTE_DESCRIPTOR::BIT_VECTOR) {
            block->set_attribute(id, attributes.get_bitvec(i));
        } else if (descriptor.get_value_kind() == ASMM_ATTRIBUTE_DESCRIPTOR::SYMBOL) {
            const ASMM_SYMBOL value = attributes.get_symbol_value(i);
            if (value.is_null())
                ASM2_ERROR(" " + block_type + " : " + name + " has <NULL> value");
            block->set_attribute(id, asm2_block_value(block_name, m_symbols->get_name(value)));
        } else {
            ASM2_ERROR("Unknown AVALUE Type");
        }
    }
    if (!m_converter->convert(*block, *image))
        ASM2_ERROR(m_converter->get_last_error());

    const ASMM_BIT_RECORD_DESCRIPTION& description = bits.get_description();
    for (int j = 0; j < description.get_bit_count(); ++j) {
        const int index = description.get_bit_descriptor(j).get_image_index();
        if (index != -1)
            bits.set_bit(j, bit_of_verdict(image->get_bit_type(static_cast<unsigned>(index))));
    }
}

ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS* bitsnext_create_bcm2bits() {
    return new ASM2_BCM2BITS();
}
