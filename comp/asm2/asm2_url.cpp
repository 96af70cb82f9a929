#include "asm2_url.h"

#include "asm2_common.h"

#include "bitsfactory/asmm_type_factory.h"
#include "bitsmodel/asmm_instance.h"

#include <ostream>

namespace {

// The column at which a help line's "- " begins, counted from 0.
constexpr std::size_t HELP_COLUMN = 37;

const char* s(const ASM2_IMATCH& match, std::size_t i) {
    return i < match.strings.size() ? match.strings[i].c_str() : "";
}

int i0(const ASM2_IMATCH& match) {
    return match.integers.empty() ? -1 : match.integers[0];
}

using ACTIONS = ASM2_URL_ACTIONS;
using PRINT = ASM2_IURL_PRINT;
using MATCH = ASM2_IMATCH;

// One query of the grammar: its pattern, its action, the operation the action calls with the captures,
// and its help line (the query's form and what it prints; none for the queries not listed).
struct PATH_ROW {
    const char* pattern;
    ACTIONS::A& (*action)(ACTIONS& actions);
    ACTIONS::OPERATION operation;
    const char* form;
    const char* help;
};

// clang-format off
const PATH_ROW s_paths[] = {
    {"/devices", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a1; },
     [](PRINT& p, const MATCH&) { p.print_devices(); },
     "/devices", "list all available devices"},
    {"/devices/~S", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a2_1; },
     [](PRINT& p, const MATCH& m) { p.print_device(s(m, 0)); },
     "/devices/<device>", "list properties of <device>"},
    {"/devices/~S/blocks", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a2_2; },
     [](PRINT& p, const MATCH& m) { p.print_device_blocks(s(m, 0)); },
     "/devices/<device>/blocks", "list blocks in <device>"},
    {"/devices/~S/dimensions", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a2_3; },
     [](PRINT& p, const MATCH& m) { p.print_device_dimensions(s(m, 0)); },
     "/devices/<device>/dimensions", "list dimensions of <device>"},
    {"/devices/~S/info", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a2_4; },
     [](PRINT& p, const MATCH& m) { p.print_device_info(s(m, 0)); },
     "/devices/<device>/info", "print info for <device>"},
    {"/devices/~S/~S", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a3_1; },
     [](PRINT& p, const MATCH& m) { p.print_block(s(m, 0), s(m, 1)); },
     "/devices/<device>/<block>", "print info for <block>"},
    {"/devices/~S/~S/attributes", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a3_2; },
     [](PRINT& p, const MATCH& m) { p.print_block_attributes(s(m, 0), s(m, 1)); },
     "/devices/<device>/<block>/attributes", "print attribute names in <block>"},
    {"/devices/~S/~S/bits", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a3_3; },
     [](PRINT& p, const MATCH& m) { p.print_block_bits(s(m, 0), s(m, 1)); },
     "/devices/<device>/<block>/bits", "print bit names in <block>"},
    {"/devices/~S/~S/uids", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a3_4; },
     [](PRINT& p, const MATCH& m) { p.print_block_uids(s(m, 0), s(m, 1)); },
     "/devices/<device>/<block>/uids", "print uid names with type <block>"},
    {"/sof/~I", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a4; },
     [](PRINT& p, const MATCH& m) { p.print_sof(i0(m)); },
     "/sof/<index>", "print info about the indexth sof"},
    {"/sof/~I/~S", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a6; },
     [](PRINT& p, const MATCH& m) { p.print_sof_uid(i0(m), s(m, 1)); },
     "/sof/<index>/<uid>", "print info about <uid> in sof"},
    {"/sof/~I/~S/attributes", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a7; },
     [](PRINT& p, const MATCH& m) { p.print_sof_uid_attributes(i0(m), s(m, 1)); },
     nullptr, nullptr},
    {"/sof/~I/~S/bits", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a8; },
     [](PRINT& p, const MATCH& m) { p.print_sof_uid_bits(i0(m), s(m, 1)); },
     "/sof/<index>/<uid>/bits", "print bit values"},
    {"/sof/~I/~S/block", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a9; },
     [](PRINT& p, const MATCH& m) { p.print_sof_uid_block(i0(m), s(m, 1)); },
     nullptr, nullptr},
    {"/sof/~I/~S/bits/~A", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a10; },
     [](PRINT& p, const MATCH& m) { p.print_sof_uid_bit(i0(m), s(m, 1), s(m, 2)); },
     "/sof/<index>/<uid>/bits/<bitname>", "print bit value"},
    {"/sof/~I/~S/attributes/~A", [](ACTIONS& a) -> ACTIONS::A& { return a.m_a11; },
     [](PRINT& p, const MATCH& m) { p.print_sof_uid_attribute(i0(m), s(m, 1), s(m, 2)); },
     nullptr, nullptr},
};
// clang-format on

// The help line of a row: its form padded so that "- " begins at the help column.
std::string help_line(const PATH_ROW& row) {
    std::string line = row.form;
    if (line.size() < HELP_COLUMN)
        line.append(HELP_COLUMN - line.size(), ' ');
    return line + "- " + row.help + "\n";
}

} // namespace

// ---- actions ----

void ASM2_URL_ACTIONS::A::run(ASM2_IMATCH& match) {
    if (m_owner.m_print == nullptr || m_operation == nullptr)
        ASM2_ERROR("m_print != NULL");
    m_operation(*m_owner.m_print, match);
}

// ---- printer ----

ASM2_URL_PRINTER::ASM2_URL_PRINTER(ASM2_ISTATE& state)
    : m_print(&state), m_patterns(asm2_create_pattern_set()) {
    for (const PATH_ROW& row : s_paths) {
        ASM2_URL_ACTIONS::A& action = row.action(m_actions);
        action.bind(row.operation);
        m_patterns->add_pattern(row.pattern, &action);
        if (row.help != nullptr)
            m_help += help_line(row);
    }
    m_actions.m_nm.bind([](PRINT& p, const MATCH&) { p.print_no_match(); });
    m_patterns->set_default_action(&m_actions.m_nm);
    m_print.set_help(m_help.c_str());
}

ASM2_URL_PRINTER::~ASM2_URL_PRINTER() {
    m_patterns.reset();
    m_help.clear();
}

bool ASM2_URL_PRINTER::print(std::ostream& out, const char* query) {
    m_print.set_output(&out, query != nullptr ? query : "");
    m_actions.m_print = &m_print;
    return m_patterns->match(query != nullptr ? query : "");
}

ASM2_IURL_PRINTER* asm2_create_url_printer(ASM2_ISTATE& state) {
    return new ASM2_URL_PRINTER(state);
}

// ---- print operations ----

ASM2_URL_PRINT::ASM2_URL_PRINT(ASM2_ISTATE* state)
    : m_state(state), m_registry(&bitsfactory_get_type_factory_registry()) {}

const ASMM_ITYPE_FACTORY& ASM2_URL_PRINT::factory_for(const char* device) {
    // The registry has a factory only for a registered name; any other is not a device name either.
    ASMM_ITYPE_FACTORY* factory = m_registry->find(device);
    if (factory == nullptr)
        ASM2_ERROR(std::string("Unknown device name: ") + device);
    return *factory;
}

const ASMM_DEVICE_TYPE& ASM2_URL_PRINT::device_type_for(const char* device) {
    const ASMM_ITYPE_FACTORY& factory = factory_for(device);
    const ASMM_SYMBOL symbol = factory.get_symbol_table().lookup(device);
    if (symbol.is_null())
        ASM2_ERROR(std::string("Unknown device name: ") + device);
    const ASMM_DEVICE_TYPE* type = factory.find_device_type(symbol);
    if (type == nullptr)
        ASM2_ERROR(std::string("Unknown device type: ") + device);
    return *type;
}

const ASMM_BLOCK_TYPE& ASM2_URL_PRINT::block_type_for(const ASMM_ITYPE_FACTORY& factory, const char* block) {
    const ASMM_SYMBOL symbol = factory.get_symbol_table().lookup(block);
    if (symbol.is_null())
        ASM2_ERROR(std::string("Unknown block type ") + block);
    return block_type_for(factory, symbol);
}

const ASMM_BLOCK_TYPE& ASM2_URL_PRINT::block_type_for(const ASMM_ITYPE_FACTORY& factory,
                                                      const ASMM_SYMBOL& block) {
    const ASMM_BLOCK_TYPE* type = factory.find_block_type(block);
    if (type == nullptr)
        ASM2_ERROR("Unknown block type " + block.get_name());
    return *type;
}

ASM2_IINSTANCE& ASM2_URL_PRINT::instance() {
    ASM2_IINSTANCE* found = m_state != nullptr ? m_state->get_instance() : nullptr;
    if (found == nullptr || found->get_model_instance() == nullptr)
        ASM2_ERROR("asm2 instance not available");
    return *found;
}

const ASMM_ITYPE_FACTORY& ASM2_URL_PRINT::instance_factory() {
    return instance().get_model_instance()->get_type_library()->get_factory();
}

ASMM_BLOCK_DEVICE& ASM2_URL_PRINT::device_instance(int index) {
    ASM2_IINSTANCE& assembler = instance();
    ASM2_IDEVICE* device = m_state->get_device(index);
    if (device == nullptr)
        ASM2_ERROR("device " + std::to_string(index) + " not opened");
    return *device->get_block_model_device(*assembler.get_model_instance());
}

const ASMM_DEVICE_BLOCK& ASM2_URL_PRINT::block_instance(const ASMM_ITYPE_FACTORY& factory,
                                                        const ASMM_DEVICE_TYPE& type, const char* uid) {
    const ASMM_SYMBOL symbol = factory.get_symbol_table().lookup(uid);
    if (symbol.is_null())
        ASM2_ERROR(std::string("uid ") + uid + " is unknown");
    int index = -1;
    for (std::size_t i = 0; i < type.blocks.size() && index < 0; ++i)
        if (type.blocks[i].uid == symbol)
            index = static_cast<int>(i);
    if (index < 0)
        ASM2_ERROR(std::string("uid ") + uid + " does not name block");
    const ASMM_DEVICE_BLOCK& block = type.blocks[static_cast<std::size_t>(index)];
    if (block.spare_row)
        ASM2_ERROR(std::string("uid ") + uid + " is in a spare row");
    return block;
}

char ASM2_URL_PRINT::bit_value(const ASMM_BLOCK_DEVICE& device, const ASMM_DEVICE_BLOCK& block, int bit) {
    bool value = false;
    if (!device.read_cram_bit(block.get_bit_address(bit), value))
        return 'X';
    return value ? '1' : '0';
}

void ASM2_URL_PRINT::info_lines(const ASMM_DEVICE_TYPE& type) {
    out() << "Name = " << type.name << "\n";
    out() << "Family = " << type.family << "\n";
    out() << "ICD Name = " << type.icd_name << "\n";
}

void ASM2_URL_PRINT::dimension_lines(const ASMM_DEVICE_TYPE& type) {
    out() << "cff_width = " << static_cast<int>(type.image.cff_width) << "\n";
    out() << "cram_data_width = " << static_cast<int>(type.image.cram_data_width) << "\n";
    out() << "cram_add_width = " << static_cast<int>(type.image.cram_address_width) << "\n";
}

void ASM2_URL_PRINT::block_lines(const ASMM_ITYPE_FACTORY& factory) {
    for (const ASMM_BLOCK_TYPE& type : factory.get_block_types())
        out() << type.get_symbol() << "\n";
}

void ASM2_URL_PRINT::print_devices() {
    for (const std::string& name : m_registry->list_names())
        out() << name << "\n";
}

void ASM2_URL_PRINT::print_device(const char* device) {
    const ASMM_DEVICE_TYPE& type = device_type_for(device);
    out() << "Info = {\n";
    info_lines(type);
    out() << "}\n";
    out() << "Dimensions = {\n";
    dimension_lines(type);
    out() << "}\n";
    out() << "Blocks = {\n";
    block_lines(factory_for(device));
    out() << "}\n";
}

void ASM2_URL_PRINT::print_device_blocks(const char* device) {
    block_lines(factory_for(device));
}

void ASM2_URL_PRINT::print_device_dimensions(const char* device) {
    dimension_lines(device_type_for(device));
}

void ASM2_URL_PRINT::print_device_info(const char* device) {
    info_lines(device_type_for(device));
}

void ASM2_URL_PRINT::print_block(const char* device, const char* block) {
    const ASMM_BLOCK_TYPE& type = block_type_for(factory_for(device), block);
    out() << "Number of Attributes = " << static_cast<int>(type.attributes.size()) << "\n";
    out() << "Number of Bits = " << static_cast<int>(type.bits.size()) << "\n";
}

void ASM2_URL_PRINT::print_block_attributes(const char* device, const char* block) {
    for (const ASMM_ATTRIBUTE_DESCRIPTOR& attribute : block_type_for(factory_for(device), block).attributes)
        out() << attribute.get_symbol() << "\n";
}

void ASM2_URL_PRINT::print_block_bits(const char* device, const char* block) {
    for (const ASMM_BIT_DESCRIPTOR& bit : block_type_for(factory_for(device), block).bits)
        out() << bit.get_symbol() << "\n";
}

void ASM2_URL_PRINT::print_block_uids(const char* device, const char* block) {
    const ASMM_DEVICE_TYPE& type = device_type_for(device);
    const ASMM_SYMBOL symbol = factory_for(device).get_symbol_table().lookup(block);
    if (symbol.is_null())
        ASM2_ERROR(std::string("Unknown block type = ") + block);
    for (const ASMM_DEVICE_BLOCK& instance : type.blocks)
        if (instance.type == symbol && !instance.spare_row)
            out() << instance.uid << "\n";
}

void ASM2_URL_PRINT::print_sof(int index) {
    const ASMM_DEVICE_TYPE& type = device_instance(index).get_device_type();
    out() << "Device Info = {\n";
    info_lines(type);
    out() << "}\n";
    out() << "Device Dimensions = {\n";
    dimension_lines(type);
    out() << "}\n";
}

void ASM2_URL_PRINT::print_sof_uid(int index, const char* uid) {
    out() << "Bits = {\n";
    print_sof_uid_bits(index, uid);
    out() << "}\n";
}

void ASM2_URL_PRINT::print_sof_uid_bits(int index, const char* uid) {
    const ASMM_ITYPE_FACTORY& factory = instance_factory();
    const ASMM_BLOCK_DEVICE& device = device_instance(index);
    const ASMM_DEVICE_BLOCK& block = block_instance(factory, device.get_device_type(), uid);
    const ASMM_BLOCK_TYPE& type = block_type_for(factory, block.type);
    for (std::size_t i = 0; i < type.bits.size(); ++i) {
        if (i != 0)
            out() << " ";
        out() << type.bits[i].get_symbol() << " = " << bit_value(device, block, static_cast<int>(i)) << "\n";
    }
}

void ASM2_URL_PRINT::print_sof_uid_bit(int index, const char* uid, const char* bitname) {
    const ASMM_ITYPE_FACTORY& factory = instance_factory();
    const ASMM_BLOCK_DEVICE& device = device_instance(index);
    const ASMM_DEVICE_BLOCK& block = block_instance(factory, device.get_device_type(), uid);
    const ASMM_BLOCK_TYPE& type = block_type_for(factory, block.type);
    const int bit = type.get_bit_index_of(factory.get_symbol_table().lookup(bitname));
    if (bit < 0)
        ASM2_ERROR(std::string("bitname ") + bitname + " unknown");
    out() << bit_value(device, block, bit);
}

void ASM2_URL_PRINT::print_sof_uid_attributes(int, const char*) {
    ASM2_ERROR("Not Yet Implemented");
}

void ASM2_URL_PRINT::print_sof_uid_block(int, const char*) {
    ASM2_ERROR("Not Yet Implemented");
}

void ASM2_URL_PRINT::print_sof_uid_attribute(int, const char*, const char*) {
    ASM2_ERROR("Not Yet Implemented");
}

void ASM2_URL_PRINT::print_no_match() {
    out() << "print(" << m_query << ") failed to find a matching pattern\n";
    out() << "Available Patterns:\n";
    out() << m_help;
    out() << "\n";
}
