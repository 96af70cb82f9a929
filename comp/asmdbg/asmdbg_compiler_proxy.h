// The compiler's objects the debug set-up finds: the chip entry of the open project and the current
// device with its die information, each fetched once.
#pragma once

#include "bitsdebug_export.h"

class CDB_CHIP_DB_ENTRY;
class DEV_DEVICE;
class DEV_DIE_INFO;

class BITSDEBUG_EXPORT ASMDBG_COMPILER_PROXY {
public:
    // Made on first use; lives until the process ends.
    static ASMDBG_COMPILER_PROXY* instance();

    CDB_CHIP_DB_ENTRY* get_chip_entry() const { return m_chip_entry; }
    void set_chip_entry(CDB_CHIP_DB_ENTRY* chip) { m_chip_entry = chip; }
    // The current device; none is an internal error. The device and its die are kept while the device
    // manager keeps that device current.
    DEV_DEVICE* get_device();
    // The device's die information; none is an internal error.
    DEV_DIE_INFO* get_die_info();

private:
    ASMDBG_COMPILER_PROXY() = default;
    CDB_CHIP_DB_ENTRY* m_chip_entry = nullptr;
    DEV_DEVICE* m_device = nullptr;
    DEV_DIE_INFO* m_die_info = nullptr;
};
