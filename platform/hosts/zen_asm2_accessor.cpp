// The host's side of ::zentor::asm2: loaded by the package right after libbitsnext, it installs the
// accessor through which open_project_data, assemble_project and dump_re_network reach a project.
//   open_project_data <folder>  opens the project and keeps its block configuration; the SOF goes to
//                               <folder>/output/<revision>.sof
//   assemble_project            assembles it with the scripting state and writes the SOF
//   dump_re_network <names>     one line per routing element name: its gid on the current device
#include "msgcore/msg_user_error.h"
#include "asm2_export.h"

#include "blockcfgbase/dbcm_db_manager.h"
#include "blockcfgbase/dbcm_model.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicectl/dmgr_utility.h"
#include "diegraph/dkrn_die_info.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"

#include <tcl.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

class PROJECT_DATA final : public ASM2_PROJECT_DATA {
public:
    PROJECT_DATA(std::unique_ptr<CMP_PROJECT> project, DBCM_CHIP* chip)
        : m_project(std::move(project)), m_chip(chip), m_output(m_project->get_output_folder()) {
        m_output.base(m_project->get_revision_name());
        m_output.extension("sof");
    }
    std::string get_device_name() const override { return m_chip->get_device()->get_device_name(); }
    DBCM_CHIP* get_bcm_chip() const override { return m_chip; }
    DBCM_DEVICE* get_bcm_device() const override { return m_chip->get_device(); }
    const FIO_PATH* get_output_path() const override { return &m_output; }
    const CMP_PROJECT& project() const { return *m_project; }

private:
    std::unique_ptr<CMP_PROJECT> m_project;
    DBCM_CHIP* m_chip;
    FIO_PATH m_output;
};

class ZEN_ASM2_ACCESSOR final : public ZASM_ACCESSOR_PROXY {
public:
    void open_project_data(const char* name) override {
        m_data.reset(); // the project before goes first: one project is open at a time
        std::string error;
        std::unique_ptr<CMP_PROJECT> project = cmp_open_project(name, &error);
        if (!project)
            throw MSG_USER_ERROR_EXCEPTION(error);
        DBCM_CHIP* chip = DBCM_DB_MANAGER::get_or_create_instance()->read_chip();
        if (chip == nullptr)
            throw MSG_USER_ERROR_EXCEPTION(std::string(name) + "/" + CMP_PROJECT_FILE_NAME +
                                     ": the project has no block configuration (\"block_configuration\")");
        m_data = std::make_unique<PROJECT_DATA>(std::move(project), chip);
    }

    void assemble_project() override {
        if (!m_data)
            throw MSG_USER_ERROR_EXCEPTION("assemble_project: no project is open (open_project_data first)");
        FIO_PROJECT_LOCK lock;
        std::string refusal;
        if (!lock.acquire(m_data->project().get_folder(), 0, &refusal))
            throw MSG_USER_ERROR_EXCEPTION(refusal);
        const std::string output = m_data->get_output_path()->fullpath();
        if (!FIO_FILE_SYSTEM::make_parent_folder(output))
            throw MSG_USER_ERROR_EXCEPTION(output + ": the output folder cannot be made");
        bitsnext_get_iscripting0().assemble_project(m_data.get());
    }

    void dump_re_network(const std::vector<const char*>& names) override {
        const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        const DEV_DIE_INFO* die = device != nullptr ? device->get_die_info() : nullptr;
        const DKRN_DIE_INFO* krn = die != nullptr ? die->get_krn_die_info() : nullptr;
        for (const char* name : names) {
            const ulong32 gid = krn != nullptr ? krn->get_route_info()->get_global_id(name) : DEV_ILLEGAL_GLOBAL_ID;
            std::cout << name << " = ";
            if (gid == DEV_ILLEGAL_GLOBAL_ID)
                std::cout << "none";
            else
                std::cout << gid;
            std::cout << '\n';
        }
        std::cout.flush();
    }

private:
    std::unique_ptr<PROJECT_DATA> m_data;
};

} // namespace

extern "C" __attribute__((visibility("default"))) int Asm2host_Init(Tcl_Interp*) {
    set_and_get_asm2_zasm_accessor(new ZEN_ASM2_ACCESSOR, true);
    return TCL_OK;
}
