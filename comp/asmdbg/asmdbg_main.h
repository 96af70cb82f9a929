// The debug executable's framework: opens the compiled project through the compiler framework the way
// an executable would (facade, databases, action point, families and part checked against the
// assignment), writes no reports and no databases.
#pragma once

#include "bitsdebug_export.h"

#include "compframe/zcu_framework.h"
#include "devicebase/dev_enums.h"

#include <string>

class BITSDEBUG_EXPORT ZASMDBG_FRAMEWORK final : public ZCU_FRAMEWORK {
public:
    // The framework of the process's debug runs, made on the first call.
    static ZASMDBG_FRAMEWORK& instance();
    ~ZASMDBG_FRAMEWORK() override;

    bool post_check_arguments() override;
    bool create_facade() override;
    bool initialize_databases() override;
    bool execute() override;
    bool write_reports(bool ok, const char* command_line) override;
    bool write_databases(bool ok) override;
    bool release_databases() override;

    // The part and family check: the device assigned to the chip against the compiled one (family
    // and device name read from the chip entry); gives the family to the facade and the chip entry.
    bool check_part_and_family(CMP_FACADE* facade, DEV_FAMILY_ENUM family, const std::string& device_name);

private:
    ZASMDBG_FRAMEWORK();
    // The name manager holds the action point's instance.
    void check_name_manager(HDB_CMP_ACTION_PT_INSTANCE* cap, CDB_CHIP_DB_ENTRY* chip_entry);
    void process_ini_vars(CMP_FACADE* facade);
};
