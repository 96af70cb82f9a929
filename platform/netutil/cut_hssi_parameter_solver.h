// The compiler utilities' transceiver parameter solver: made for a chip entry, run once, destroyed. The
// stand-in logs "create_solver", "solve <mode>" and "destroy_solver".
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CDB_CHIP_DB_ENTRY;

class PLATFORM_EXPORT CUT_HSSI_PARAMETER_SOLVER {
public:
    // A new solver (destroy it with destroy_solver); null for a null chip entry.
    static CUT_HSSI_PARAMETER_SOLVER* create_solver(CDB_CHIP_DB_ENTRY* chip);
    static void destroy_solver(CUT_HSSI_PARAMETER_SOLVER* solver);

    // Solves the parameters of the chip's transceiver atoms; true when solved.
    virtual bool solve(int mode);
    virtual ~CUT_HSSI_PARAMETER_SOLVER();

    CUT_HSSI_PARAMETER_SOLVER(const CUT_HSSI_PARAMETER_SOLVER&) = delete;
    CUT_HSSI_PARAMETER_SOLVER& operator=(const CUT_HSSI_PARAMETER_SOLVER&) = delete;

    static const std::vector<std::string>& get_call_log();

private:
    explicit CUT_HSSI_PARAMETER_SOLVER(CDB_CHIP_DB_ENTRY* chip) : m_chip(chip) {}

    CDB_CHIP_DB_ENTRY* m_chip;
};
