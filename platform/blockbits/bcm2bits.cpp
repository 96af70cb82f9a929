#include "blockbits/bcm2bits.h"

#include "bitsfactory/asmm_type_factory.h"
#include "msgcore/msg_internal_error.h"

namespace {

class CONVERTER final : public BCM2BITS_CONVERTER_INTERFACE {
public:
    bool convert(const BCM2BITS_BCM_INSTANCE& instance, BCM2BITS_BIT_IMAGE& image) override;
    const std::string& get_last_error() const override { return m_error; }

private:
    std::string m_error;
};

const ASMM_BLOCK_TYPE* find_rules(const std::string& family, const std::string& block_type) {
    for (const ASMM_ITYPE_FACTORY* factory : bitsfactory_get_type_factory_registry().loaded_factories()) {
        if (factory->get_bcm2bits_family() != family)
            continue;
        const ASMM_SYMBOL symbol = factory->get_symbol_table().lookup(block_type);
        if (const ASMM_BLOCK_TYPE* type = symbol.is_null() ? nullptr : factory->find_block_type(symbol))
            return type;
    }
    return nullptr;
}

bool CONVERTER::convert(const BCM2BITS_BCM_INSTANCE& instance, BCM2BITS_BIT_IMAGE& image) {
    const ASMM_BLOCK_TYPE* type = find_rules(instance.get_family(), instance.get_block_type());
    if (!type) {
        m_error = "no rules for block type \"" + instance.get_block_type() + "\" of family \"" +
                  instance.get_family() + "\"";
        return false;
    }
    // Every rule's value must be known before the image is touched.
    for (const auto& text : instance.get_text_values()) {
        bool known = text.second == "ON" || text.second == "OFF" || text.second == "TRUE" ||
                     text.second == "FALSE" || text.second == "ENABLE" || text.second == "DISABLE";
        bool has_rules = false;
        for (const ASMM_IMAGE_RULE& rule : type->image_rules)
            if (rule.attribute_id == text.first && rule.vector_base < 0) {
                has_rules = true;
                known = known || rule.value == text.second;
            }
        if (has_rules && !known) {
            m_error = "block type \"" + instance.get_block_type() + "\": attribute " + std::to_string(text.first) +
                      " has no rule for value \"" + text.second + "\"";
            return false;
        }
    }
    image.resize(type->image_size, type->default_verdict);
    for (const ASMM_IMAGE_RULE& rule : type->image_rules) {
        if (rule.vector_base >= 0) {
            auto found = instance.get_vector_values().find(rule.attribute_id);
            if (found == instance.get_vector_values().end())
                continue;
            for (unsigned i = 0; i < found->second.size(); ++i)
                image.set_bit_type(static_cast<unsigned>(rule.vector_base) + i, found->second.test(i) ? 1 : 0);
            continue;
        }
        auto found = instance.get_text_values().find(rule.attribute_id);
        if (found == instance.get_text_values().end() || found->second != rule.value)
            continue;
        for (unsigned bit : rule.bits)
            image.set_bit_type(bit, 1);
    }
    m_error.clear();
    return true;
}

} // namespace

void BCM2BITS_BIT_IMAGE::set_bit_type(unsigned index, int verdict) {
    if (index >= m_types.size())
        MSG_INTERNAL_ERROR::report(("image bit " + std::to_string(index) + " is beyond the image's " +
                                    std::to_string(m_types.size()) + " bits")
                                       .c_str(),
                                   "BCM2BITS", __FILE__, __LINE__);
    m_types[index] = static_cast<unsigned char>(verdict);
}

BCM2BITS_FACTORY_MANAGER::BCM2BITS_FACTORY_MANAGER() = default;
BCM2BITS_FACTORY_MANAGER::~BCM2BITS_FACTORY_MANAGER() = default;

std::unique_ptr<BCM2BITS_CONVERTER_INTERFACE> BCM2BITS_FACTORY_MANAGER::create_converter() {
    return std::make_unique<CONVERTER>();
}

std::unique_ptr<BCM2BITS_BIT_IMAGE> BCM2BITS_FACTORY_MANAGER::create_bit_image() {
    return std::make_unique<BCM2BITS_BIT_IMAGE>();
}

std::unique_ptr<BCM2BITS_BCM_INSTANCE> BCM2BITS_FACTORY_MANAGER::create_bcm_instance(const std::string& name,
                                                                                     const std::string& block_type,
                                                                                     const std::string& family) {
    return std::make_unique<BCM2BITS_BCM_INSTANCE>(name, block_type, family);
}
