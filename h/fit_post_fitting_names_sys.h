// The marking of hierarchy names as post-fitting names after a fit, shared by both fitter flows: every
// atom and output-term name of the fitted netlist, the logical names of RAM slices, the names of
// embedded-cell sublocations and the active boundary-port manager's port names. Each flow wraps these
// with its own module tag, source file and compile-flag step (FIT_POST_FITTING_FLOW).
#pragma once

#include "atomfam_rlx/cdb_atom_rlx_lutram.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/zcu_framework.h"
#include "dynload/thr_drl.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_util.h"
#include "routenet/cdb_constrained_routing_ec_sublocation.h"

#include <algorithm>
#include <iterator>

struct FIT_POST_FITTING_FLOW {
    const char* tag;
    const char* file;
    // The flow's compile-flag step, called for the output terms of RAM and LUT-RAM atoms.
    void (*compile_flags)(DEV_FAMILY_ENUM family, CDB_ATOM_NODE* atom, CDB_ATOM_OTERM* oterm, bool use_cut);
    // Whether a LUT-RAM slice behind output port type 42 is marked through the family LUT-RAM view.
    bool mark_lutram_view_slices;
};

namespace fit_post_fitting {

// Name flag words added after a fit.
constexpr ulong32 POST_FITTING = HDB_INSTANCE_NAME_FLAG::POST_FITTING;
constexpr ulong32 FLAG_RAM_NAME = 0x20;
constexpr ulong32 FLAG_LOGIC_NAME = 0x4000000;
constexpr ulong32 FLAG_REGISTERED = 0x40;
constexpr ulong32 FLAG_REGISTERED_KINDS = 0x40 | 0x4 | 0x8;
constexpr ulong32 FLAG_EC_SUBLOCATION = 0x1;

// RAM data outputs whose slices are marked.
inline const DB_OUTPUT_PORT_TYPE RAM_DATA_OUT_A = static_cast<DB_OUTPUT_PORT_TYPE>(41);
inline const DB_OUTPUT_PORT_TYPE RAM_DATA_OUT_B = static_cast<DB_OUTPUT_PORT_TYPE>(42);

// LUT-RAM handling of the compile-flag step, by family.
constexpr int LUTRAM_UNMARKED_FAMILIES[] = {7, 8, 9, 10, 17, 41, 42, 48, 50, 51};
constexpr int LUTRAM_RLX_VIEW_FAMILIES[] = {31, 32};

template <std::size_t N> bool listed(const int (&families)[N], int family) {
    return std::find(std::begin(families), std::end(families), family) != std::end(families);
}

[[noreturn]] inline void fail(const FIT_POST_FITTING_FLOW& flow, const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, flow.tag, flow.file, line);
}

inline void add_flags(const HDB_INSTANCE_NAME* name, ulong32 mask) {
    HDB_INSTANCE_NAME_FLAG flag = *name->get_flag();
    flag.set_flag(mask);
    name->set_flag(flag);
}

inline void check_group_marked(const FIT_POST_FITTING_FLOW& flow, const HDB_INSTANCE_NAME* name,
                               const char* text, int line) {
    const HDB_INSTANCE_NAME* group = name->get_group();
    if (group != nullptr && !group->get_flag()->test_flag(POST_FITTING))
        fail(flow, text, line);
}

// The flags of one output term's name after a fit.
inline void mark_oterm_name(const FIT_POST_FITTING_FLOW& flow, const CDB_ATOM_OTERM* oterm, ulong32 kind) {
    const HDB_INSTANCE_NAME* name = oterm->get_instance_name();
    if (name == nullptr)
        return;
    HDB_INSTANCE_NAME_FLAG flag = *name->get_flag();
    if (!flag.test_flag(POST_FITTING))
        fail(flow, "flag.test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING)", __LINE__);
    flag.set_flag(kind);
    if (oterm->is_registered() && (flag.get_word() & FLAG_REGISTERED_KINDS) == 0)
        flag.set_flag(FLAG_REGISTERED);
    name->set_flag(flag);
    check_group_marked(flow, name, "group_flag->test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING)", __LINE__);
}

inline void mark_port_names(BPM_BOUNDARY_PORT_MANAGER* manager, ulong32 count,
                            ulong32 (BPM_BOUNDARY_PORT_MANAGER::*hdbid_of)(ulong32) const) {
    for (ulong32 i = 0; i < count; ++i) {
        ulong32 id = (manager->*hdbid_of)(i);
        if (id == 0)
            continue;
        if (const HDB_INSTANCE_NAME* name = HDB_NAME_MGR::get_iname(id))
            add_flags(name, POST_FITTING);
    }
}

// Marks the logical memory name of the RAM slice behind a RAM or LUT-RAM output.
inline void set_compile_flags(const FIT_POST_FITTING_FLOW& flow, DEV_FAMILY_ENUM family, CDB_ATOM_NODE* atom,
                              CDB_ATOM_OTERM* oterm, bool use_cut) {
    const CDB_ATOM_RLX_LUTRAM* lutram_view = nullptr;
    if (atom->is_lutram()) {
        if (listed(LUTRAM_UNMARKED_FAMILIES, family))
            return;
        if (!listed(LUTRAM_RLX_VIEW_FAMILIES, family))
            fail(flow, "New family that support LUTRAM not handled in zfit_set_compile_flags()", __LINE__);
        lutram_view = CDB_ATOM_RLX_LUTRAM::cast(atom);
    }

    CDB_RAM_SLICE_INFO slice;
    if (oterm->is_used_as(RAM_DATA_OUT_A)) {
        if (!use_cut)
            return;
        slice = CUT_RAM_UTIL::get_slice_info(atom, oterm);
    } else if (oterm->is_used_as(RAM_DATA_OUT_B)) {
        if (use_cut)
            slice = CUT_RAM_UTIL::get_slice_info(atom, oterm);
        else if (lutram_view != nullptr && !flow.mark_lutram_view_slices)
            return;
        else if (lutram_view != nullptr)
            slice = lutram_view->get_slice_info(oterm);
        else
            fail(flow, "Unrecognized ram", __LINE__);
    } else {
        return;
    }
    if (const HDB_INSTANCE_NAME* logical_name = slice.get_logical_name())
        add_flags(logical_name, POST_FITTING);
}

inline void mark_ec_sublocation_names(CDB_ATOM_NODE* atom, bool use_cut) {
    if (!use_cut)
        return;
    for (auto it = CUT_RAM_UTIL::begin_ec_subloc(atom); it != CUT_RAM_UTIL::end_ec_subloc(atom); ++it) {
        if (*it == nullptr)
            continue;
        HDB_INSTANCE_NAME* name = HDB_NAME_MGR::get_iname((*it)->get_node_name_hdbid());
        // Written in place: the word is the name's own.
        if (name != nullptr && !name->get_flag()->test_flag(POST_FITTING))
            name->get_flag()->set_flag(FLAG_EC_SUBLOCATION);
    }
}

inline void mark_boundary_port_names(const FIT_POST_FITTING_FLOW& flow) {
    // The library stays loaded: the release step deals with the manager.
    THR_DRL_HANDLE handle = thr_drl_load("portbounds");
    THR_DRL_FUNCTION function =
        handle != nullptr ? thr_drl_find_function(handle, "bpm_drl_get_active_boundary_port_manager")
                          : nullptr;
    if (function == nullptr)
        fail(flow, thr_drl_get_error().c_str(), __LINE__);
    using GET_MANAGER = BPM_BOUNDARY_PORT_MANAGER* (*)();
    BPM_BOUNDARY_PORT_MANAGER* manager = reinterpret_cast<GET_MANAGER>(function)();
    if (manager == nullptr || !manager->is_active())
        return;
    mark_port_names(manager, manager->get_number_of_input_ports(),
                    &BPM_BOUNDARY_PORT_MANAGER::get_input_port_hdbid);
    mark_port_names(manager, manager->get_number_of_output_ports(),
                    &BPM_BOUNDARY_PORT_MANAGER::get_output_port_hdbid);
}

inline void annotate_post_fitting_names(const FIT_POST_FITTING_FLOW& flow, CMP_FACADE* facade) {
    CDB_CHIP_DB_ENTRY* chip_entry = zcu_get_chip_entry(facade);
    if (chip_entry == nullptr)
        fail(flow, "chip_entry != 0", __LINE__);
    CDB_ATOM_NETLIST* netlist = chip_entry->get_atom_netlist();
    if (netlist == nullptr)
        fail(flow, "atom_netlist != 0", __LINE__);
    const DEV_FAMILY_ENUM family = facade->get_family();
    const bool use_cut = CUT_RAM_UTIL::family_uses_cut_ram_util(family);

    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            fail(flow, "atom != 0", __LINE__);
        CUT_UTIL::add_flag_to_all_atom_names(atom, POST_FITTING);
        const ulong32 kind = atom->is_ram() ? FLAG_RAM_NAME : FLAG_LOGIC_NAME;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            CDB_ATOM_OTERM* oterm = *it;
            if (oterm == nullptr)
                continue;
            mark_oterm_name(flow, oterm, kind);
            if (atom->is_ram())
                flow.compile_flags(family, atom, oterm, use_cut);
            else if (atom->is_lutram())
                flow.compile_flags(family, atom, oterm, false);
        }
        const HDB_INSTANCE_NAME* name = atom->get_instance_name();
        if (atom->is_instance_name_unique() && name != nullptr) {
            add_flags(name, POST_FITTING | kind);
            check_group_marked(flow, name, "flag.test_flag(HDB_INSTANCE_NAME_FLAG::POST_FITTING)", __LINE__);
        }
    }
    for (CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom->is_ram())
            mark_ec_sublocation_names(atom, use_cut);
    mark_boundary_port_names(flow);
}

} // namespace fit_post_fitting
