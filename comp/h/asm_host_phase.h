// One phase of an assembly, as the assembler host drives it.
//
// Every model is asked its four query_* operations (in model order: beginning of phase, atom, routing
// element, end of phase); then the models that answered 1 get process_beginning_of_phase, then for each
// atom of the netlist the preprocessor (when given) runs and every subscribed model gets process_atom,
// then every subscribed model gets process_routing_element for each routing node, and last
// process_end_of_phase. Null entries of the netlists are skipped. Header-only, so that the host and the
// test folders that link bitscore drive phases the same way.
#pragma once

#include "asmcc_model_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "bitsbase/asmdb_types.h"
#include "routenet/cdb_re_netlist.h"

#include <vector>

inline void asm_host_run_phase(const std::vector<ASM_MODEL*>& models, ASM_ATOM_PREPROCESSOR* preprocessor,
                               const CDB_ATOM_NETLIST& atoms, const CDB_RE_NETLIST* re_netlist,
                               ASMDB_SETTING_STREAMS& streams) {
    struct SUBSCRIPTION {
        ASM_MODEL* model;
        bool beginning, atom, re, end;
    };
    std::vector<SUBSCRIPTION> subscriptions;
    subscriptions.reserve(models.size());
    for (ASM_MODEL* model : models) {
        SUBSCRIPTION s{model, false, false, false, false};
        s.beginning = model->query_beginning_of_phase() == 1;
        s.atom = model->query_atom() == 1;
        s.re = model->query_routing_element() == 1;
        s.end = model->query_end_of_phase() == 1;
        subscriptions.push_back(s);
    }
    for (const SUBSCRIPTION& s : subscriptions)
        if (s.beginning)
            s.model->process_beginning_of_phase(streams);
    for (CDB_ATOM_NODE* atom : atoms.get_node_list()) {
        if (atom == nullptr)
            continue;
        if (preprocessor != nullptr)
            preprocessor->pre_process_atom(atom);
        for (const SUBSCRIPTION& s : subscriptions)
            if (s.atom)
                s.model->process_atom(atom, streams);
    }
    if (re_netlist != nullptr) {
        for (CDB_RE_NODE* re_node : re_netlist->get_node_list()) {
            if (re_node == nullptr)
                continue;
            for (const SUBSCRIPTION& s : subscriptions)
                if (s.re)
                    s.model->process_routing_element(re_node, streams);
        }
    }
    for (const SUBSCRIPTION& s : subscriptions)
        if (s.end)
            s.model->process_end_of_phase(streams);
}
