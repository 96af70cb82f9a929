#include "rpt_memory.h"
#include "rpt_check.h"

#include "hierbase/hdb_instance_name.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

RPT_LOGICAL_MEMORY::RPT_LOGICAL_MEMORY(HDB_INSTANCE_NAME* name)
    : m_logical_iname(name), m_logical_iname_id(HDB_NAME_MGR::get_iname_id(name)) {}

RPT_LOGICAL_MEMORY::~RPT_LOGICAL_MEMORY() {
    if (m_data == nullptr)
        return;
    for (ulong32 address = 0; address < m_depth && address < m_data->size(); ++address)
        mem_delete_wrapper((*m_data)[address], "RPT_LOGICAL_MEMORY", __FILE__);
    mem_delete_wrapper(m_data, "RPT_LOGICAL_MEMORY", __FILE__);
}

HDB_INSTANCE_NAME* RPT_LOGICAL_MEMORY::get_logical_iname() {
    if (m_logical_iname == nullptr)
        m_logical_iname = HDB_NAME_MGR::get_iname(m_logical_iname_id);
    return m_logical_iname;
}

std::string RPT_LOGICAL_MEMORY::get_logical_name() {
    const HDB_INSTANCE_NAME* name = get_logical_iname();
    return name != nullptr ? name->get_hierarchy_path() : "NO_NAME";
}

void RPT_LOGICAL_MEMORY::allocate_memory_content(ulong32 width, ulong32 depth) {
    if (m_data == nullptr) {
        m_data_width = width;
        m_depth = depth;
        m_data = mem_new_wrapper<std::vector<ROW*>>("RPT_LOGICAL_MEMORY", __FILE__, depth, nullptr);
        RPT_CHECK(m_data != 0);
    } else if (width != m_data_width || depth != m_depth) {
        RPT_FAIL("Logical memory map is messed up!");
    }
    for (ulong32 d = 0; d < depth; ++d) {
        if (m_data->at(d) == nullptr)
            m_data->at(d) = mem_new_wrapper<ROW>("RPT_LOGICAL_MEMORY", __FILE__, width,
                                                 static_cast<CDB_CAM_DATA_ENUM>(0));
        RPT_CHECK(m_data->at(d) != 0);
    }
}

const RPT_LOGICAL_MEMORY::ROW& RPT_LOGICAL_MEMORY::row_at(ulong32 address, ulong32 bit_number) const {
    RPT_CHECK(m_data != 0);
    RPT_CHECK(address < m_depth);
    RPT_CHECK(bit_number < m_data_width);
    RPT_CHECK(m_data->at(address) != 0);
    return *m_data->at(address);
}

CDB_CAM_DATA_ENUM RPT_LOGICAL_MEMORY::get_value_at(ulong32 address, ulong32 bit_number) const {
    return row_at(address, bit_number)[bit_number];
}

void RPT_LOGICAL_MEMORY::set_value_at(ulong32 address, ulong32 bit_number, CDB_CAM_DATA_ENUM value) {
    const_cast<ROW&>(row_at(address, bit_number))[bit_number] = value;
}
