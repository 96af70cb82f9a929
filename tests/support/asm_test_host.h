// A small assembler host for tests: drives phases over the models and setting groups it is given, in
// the order they were added, through the host's own phase driver (asm_host_phase.h). Header-only, for
// test folders that link bitscore.
#pragma once

#include "asm_host_phase.h"
#include "asmcc_model_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "bitsbase/asmdb_types.h"
#include "routenet/cdb_re_netlist.h"

#include <vector>

namespace zen_test {

class ASM_TEST_HOST {
public:
    // Not owned; driven in the order added.
    void add_model(ASM_MODEL* model) { m_models.push_back(model); }
    void set_preprocessor(ASM_ATOM_PREPROCESSOR* preprocessor) { m_preprocessor = preprocessor; }

    void run_phase(const CDB_ATOM_NETLIST& atoms, const CDB_RE_NETLIST* re_netlist,
                   ASMDB_SETTING_STREAMS& streams) const {
        asm_host_run_phase(m_models, m_preprocessor, atoms, re_netlist, streams);
    }

private:
    std::vector<ASM_MODEL*> m_models;
    ASM_ATOM_PREPROCESSOR* m_preprocessor = nullptr;
};

} // namespace zen_test
