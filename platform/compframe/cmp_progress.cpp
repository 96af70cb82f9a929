#include "compframe/cmp_progress.h"

#include "atomnet/cdb_atom_netlist.h"
#include "compframe/cmp_project.h"
#include "gencore/gen_time.h"
#include "msgcore/msg_post.h"

#include <cstdio>
#include <iterator>

namespace {

const unsigned s_message_ids[] = {CMP_MSG_STAGE_TOOK, CMP_MSG_PROJECT_LOADED, CMP_MSG_ATOMS_PLACED};
const MSG_POST_TYPE s_message_types[] = {MSG_POST_TYPE_INFO, MSG_POST_TYPE_INFO, MSG_POST_TYPE_INFO};
static_assert(std::size(s_message_ids) == std::size(s_message_types), "one post type per id");
const MSG_ID_REGISTRAR s_registrar(s_message_ids, s_message_types, std::size(s_message_ids));

} // namespace

std::string cmp_format_stage_seconds(double seconds) {
    char text[48];
    std::snprintf(text, sizeof(text), "%.2f s", seconds > 0.0 ? seconds : 0.0);
    return text;
}

CMP_STAGE_TIMER::CMP_STAGE_TIMER(const char* stage)
    : m_stage(stage != nullptr ? stage : ""), m_start(gen_get_sec_wallclock()) {}

double CMP_STAGE_TIMER::elapsed() const {
    return gen_get_sec_wallclock() - m_start;
}

bool CMP_STAGE_TIMER::done(bool ok) {
    if (!ok || m_posted)
        return ok;
    m_posted = true;
    MSG_I msg;
    msg.fill_args("%1!s! took %2!s!/ICMP_STAGE_TOOK", m_stage.c_str(),
                  cmp_format_stage_seconds(elapsed()).c_str());
    msg.set_id(CMP_MSG_STAGE_TOOK);
    msg.post();
    return ok;
}

std::unique_ptr<CMP_PROJECT> cmp_open_project_with_progress(const std::string& folder, std::string* error) {
    const double start = gen_get_sec_wallclock();
    std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder, error);
    if (project == nullptr)
        return project;
    const CDB_ATOM_NETLIST* netlist = project->get_atom_netlist();
    const int atoms = netlist != nullptr ? static_cast<int>(netlist->get_number_of_nodes()) : 0;
    const std::string file = project->get_folder() + "/" + CMP_PROJECT_FILE_NAME;
    MSG_I msg;
    msg.fill_args("Loaded %1!d! atoms from %2!s! in %3!s!/ICMP_PROJECT_LOADED", atoms, file.c_str(),
                  cmp_format_stage_seconds(gen_get_sec_wallclock() - start).c_str());
    msg.set_id(CMP_MSG_PROJECT_LOADED);
    msg.post();
    return project;
}

void cmp_post_atoms_placed(unsigned atoms, double seconds) {
    MSG_I msg;
    msg.fill_args("Placed %1!d! atoms in %2!s!/ICMP_ATOMS_PLACED", static_cast<int>(atoms),
                  cmp_format_stage_seconds(seconds).c_str());
    msg.set_id(CMP_MSG_ATOMS_PLACED);
    msg.post();
}
