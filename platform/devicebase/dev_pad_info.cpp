#include "devicebase/dev_pad_info.h"

#include <algorithm>

DEV_PAD::DEV_PAD(const DEV_PAD_RECORD& record, const DEV_DEVICE_DATA& data)
    : DEV_DATA(record.data), m_id(record.id), m_gid(record.gid), m_record(record), m_data(data) {}

const DEV_IO_STANDARD_DESC* DEV_PAD::get_io_standard_desc_by_enum(int standard) const {
    if (!m_record.all_standards &&
        std::find(m_record.standards.begin(), m_record.standards.end(), standard) == m_record.standards.end())
        return nullptr;
    return m_data.find_io_standard(standard);
}

DEV_PAD_INFO::DEV_PAD_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data, const DEV_PACKAGE_RECORD* package)
    : m_data(std::move(data)) {
    set_view(&m_data->m_pad_info);
    for (const DEV_PAD_RECORD& record : m_data->m_pads) {
        m_pads.emplace_back(record, *m_data);
        if (record.gid != DEV_ILLEGAL_GLOBAL_ID)
            m_pad_by_gid.emplace(record.gid, record.id);
    }
    // A pad bonded to a pin of the part's package takes that pin's id unless its data give one.
    if (package == nullptr)
        return;
    for (std::size_t pin = 0; pin < package->pins.size(); ++pin)
        for (ulong32 pad : package->pins[pin].pads)
            if (pad < m_pads.size() && !m_pads[pad].is_valid_int_enum(DEV_PAD_INT_PIN_ID))
                m_pads[pad].set_int_data(DEV_PAD_INT_PIN_ID, static_cast<long32>(pin));
}

const DEV_PAD* DEV_PAD_INFO::get_pad(ulong32 id) const {
    return id < m_pads.size() ? &m_pads[id] : nullptr;
}

const DEV_PAD* DEV_PAD_INFO::get_pad_by_global_id(ulong32 gid) const {
    ulong32 id = get_pad_id_by_global_id(gid);
    return id == DEV_ILLEGAL_PAD_ID ? nullptr : get_pad(id);
}

ulong32 DEV_PAD_INFO::get_pad_id_by_global_id(ulong32 gid) const {
    auto it = m_pad_by_gid.find(gid);
    return it == m_pad_by_gid.end() ? DEV_ILLEGAL_PAD_ID : it->second;
}

const DEV_IO_STANDARD_DESC* DEV_PAD_INFO::get_default_desc_for_io_standard(int standard) const {
    return m_data->find_io_standard(standard);
}

DEV_IO_STANDARD_ENUM DEV_PAD_INFO::get_default_io_standard_enum() const {
    if (!is_valid_int_enum(DEV_PAD_INFO_INT_DEFAULT_IO_STANDARD))
        return DEV_IO_STANDARD_NONE;
    return static_cast<DEV_IO_STANDARD_ENUM>(get_int_data(DEV_PAD_INFO_INT_DEFAULT_IO_STANDARD));
}

std::vector<DEV_IO_STANDARD_ENUM> DEV_PAD_INFO::get_io_standard_enums() const {
    std::vector<DEV_IO_STANDARD_ENUM> standards;
    for (const DEV_IO_STANDARD_DESC& desc : m_data->m_io_standards)
        standards.push_back(desc.get_io_standard_enum());
    return standards;
}

std::vector<const DEV_IO_STANDARD_DESC*> DEV_PAD_INFO::get_io_standard_descs() const {
    std::vector<const DEV_IO_STANDARD_DESC*> descs;
    for (const DEV_IO_STANDARD_DESC& desc : m_data->m_io_standards)
        descs.push_back(&desc);
    return descs;
}

std::vector<const DEV_IO_RULE*> DEV_PAD_INFO::get_io_rules() const {
    std::vector<const DEV_IO_RULE*> rules;
    for (const DEV_IO_RULE& rule : m_data->m_io_rules)
        rules.push_back(&rule);
    return rules;
}

DEV_PKG_INFO::DEV_PKG_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data, const DEV_PACKAGE_RECORD& package)
    : m_data(std::move(data)), m_package(package) {
    set_view(&m_package.data);
    index_pin_names();
}

DEV_PKG_INFO::DEV_PKG_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data,
                           std::shared_ptr<const DEV_PACKAGE_RECORD> package)
    : m_data(std::move(data)), m_owned(std::move(package)), m_package(*m_owned) {
    set_view(&m_package.data);
    index_pin_names();
}

void DEV_PKG_INFO::index_pin_names() {
    m_pin_by_name.reserve(m_package.pins.size());
    for (std::size_t pin = 0; pin < m_package.pins.size(); ++pin)
        m_pin_by_name.emplace(m_package.pins[pin].name, static_cast<ulong32>(pin));
}

const DEV_DATA* DEV_PKG_INFO::pin_data(ulong32 pin) const {
    return pin < m_package.pins.size() ? &m_package.pins[pin].data : nullptr;
}

const std::vector<ulong32>& DEV_PKG_INFO::get_list_of_pad_ids(ulong32 pin) const {
    static const std::vector<ulong32> s_none;
    return pin < m_package.pins.size() ? m_package.pins[pin].pads : s_none;
}

ulong32 DEV_PKG_INFO::get_pin_id_by_string(const std::string& name) const {
    auto it = m_pin_by_name.find(name);
    return it == m_pin_by_name.end() ? DEV_ILLEGAL_PIN_ID : it->second;
}

const std::string& DEV_PKG_INFO::get_pin_name(ulong32 pin) const {
    static const std::string s_none;
    return pin < m_package.pins.size() ? m_package.pins[pin].name : s_none;
}

bool DEV_PKG_INFO::is_valid_pin_int_enum(ulong32 pin, int id) const {
    const DEV_DATA* data = pin_data(pin);
    return data != nullptr && data->is_valid_int_enum(id);
}

bool DEV_PKG_INFO::is_valid_pin_bool_enum(ulong32 pin, int id) const {
    const DEV_DATA* data = pin_data(pin);
    return data != nullptr && data->is_valid_bool_enum(id);
}

bool DEV_PKG_INFO::is_valid_pin_string_enum(ulong32 pin, int id) const {
    const DEV_DATA* data = pin_data(pin);
    return data != nullptr && data->is_valid_string_enum(id);
}

long32 DEV_PKG_INFO::get_pin_int_data(ulong32 pin, int id) const {
    const DEV_DATA* data = pin_data(pin);
    return data == nullptr ? 0 : data->get_int_data(id);
}

bool DEV_PKG_INFO::get_pin_bool_data(ulong32 pin, int id) const {
    const DEV_DATA* data = pin_data(pin);
    return data != nullptr && data->get_bool_data(id);
}

const std::string& DEV_PKG_INFO::get_pin_string_data(ulong32 pin, int id) const {
    static const std::string s_none;
    const DEV_DATA* data = pin_data(pin);
    return data == nullptr ? s_none : data->get_string_data(id);
}
