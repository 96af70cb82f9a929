// A logical memory of the design (a RAM or ROM with initial content), reassembled from the RAM blocks
// that the fitter split it into. The collector's memory list owns these objects.
#pragma once

#include "placereport_export.h"

#include "netcore/cdb_cam_data.h"
#include "zen_long_sys.h"

#include <string>
#include <vector>

class HDB_INSTANCE_NAME;

class PLACEREPORT_EXPORT RPT_LOGICAL_MEMORY {
public:
    // Stores the name and its id; no content yet.
    explicit RPT_LOGICAL_MEMORY(HDB_INSTANCE_NAME* name);
    // Deletes every content row, then the row vector.
    ~RPT_LOGICAL_MEMORY();
    RPT_LOGICAL_MEMORY(const RPT_LOGICAL_MEMORY&) = delete;
    RPT_LOGICAL_MEMORY& operator=(const RPT_LOGICAL_MEMORY&) = delete;

    // The stored name, looked up again from its id when it was dropped.
    HDB_INSTANCE_NAME* get_logical_iname();
    // The name's full hierarchy path; "NO_NAME" when the name is gone.
    std::string get_logical_name();

    ulong32 get_depth() const { return m_depth; }
    ulong32 get_width() const { return m_data_width; }
    ulong32 get_address_width() const { return m_address_width; }
    void set_address_width(ulong32 address_width) { m_address_width = address_width; }

    // The first call fixes the shape and makes every word, all cells 0; later calls must give the same
    // shape ("Logical memory map is messed up!" otherwise) and keep what was written.
    void allocate_memory_content(ulong32 width, ulong32 depth);
    // One cell; the content must exist and the address and bit lie inside it.
    CDB_CAM_DATA_ENUM get_value_at(ulong32 address, ulong32 bit_number) const;
    void set_value_at(ulong32 address, ulong32 bit_number, CDB_CAM_DATA_ENUM value);

private:
    using ROW = std::vector<CDB_CAM_DATA_ENUM>;

    const ROW& row_at(ulong32 address, ulong32 bit_number) const;

    HDB_INSTANCE_NAME* m_logical_iname;
    ulong32 m_logical_iname_id;
    std::vector<ROW*>* m_data = nullptr;
    ulong32 m_address_width = 0;
    ulong32 m_data_width = 0;
    ulong32 m_depth = 0;
};
