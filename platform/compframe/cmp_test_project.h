// A compilation built in memory for tests, set up as opening a project sets one up (cmp_project.h):
//
//     CMP_TEST_PROJECT project(DEV_FAMILY_ENUM(8));       // device "AUTO", revision "test"
//     project.add_five_atom_design();                       // or build atoms with project.builder()
//     MPP_ROOT().start(&project.facade(), false);
//
// The facade, the action point with its chip, chip entry 0 with its atom and routing netlists, the
// settings interface and the reports are installed into the stand-ins; a test resets them afterwards
// (zen_test::STANDIN_TEST). An unknown family or device is an internal error (tag "CMP").
#pragma once

#include "atomnet/cdb_atom_netlist_builder.h"
#include "compframe/cmp_project.h"
#include "platform_export.h"

#include <memory>
#include <string>

class PLATFORM_EXPORT CMP_TEST_PROJECT {
public:
    explicit CMP_TEST_PROJECT(DEV_FAMILY_ENUM family, const std::string& device = "AUTO",
                              const std::string& revision = "test", const std::string& folder = ".");
    ~CMP_TEST_PROJECT();
    CMP_TEST_PROJECT(const CMP_TEST_PROJECT&) = delete;
    CMP_TEST_PROJECT& operator=(const CMP_TEST_PROJECT&) = delete;

    CMP_PROJECT& project() { return *m_project; }
    CMP_FACADE& facade() { return *m_project->get_facade(); }
    CDB_CHIP_DB_ENTRY& chip_entry() { return *m_project->get_chip_entry(); }
    HDB_CMP_ACTION_PT_INSTANCE& cap() { return *m_project->get_cap(); }
    HDB_CHIP& chip() { return *m_project->get_hdb_chip(); }
    CDB_ATOM_NETLIST& netlist() { return *m_project->get_atom_netlist(); }
    // Adds atoms to the chip entry's atom netlist (without hierarchy names, which the loader makes).
    CDB_ATOM_NETLIST_BUILDER& builder() { return m_builder; }

    // Input pins "a" and "b" feeding the logic cell "comb" (ports 0 and 1), whose output (9) feeds the
    // register "reg" (port 19), whose output (10) drives the output pin "q" (port 19); paths "top|<name>".
    // Types: pins 5, logic cell 2, register 3.
    void add_five_atom_design();

private:
    std::unique_ptr<CMP_PROJECT> m_project;
    CDB_ATOM_NETLIST_BUILDER m_builder;
};
