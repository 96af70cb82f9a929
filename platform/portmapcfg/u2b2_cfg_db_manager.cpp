#include "portmapcfg/u2b2_cfg_db_manager.h"
#include "filecore/fio_output_file.h"

#include "filecore/fio_file_system.h"
#include "gencore/gen_env.h"
#include "standin/standin_reset.h"

#include <fstream>
#include <memory>

namespace {

std::unique_ptr<U2B2_CFG_DB_MANAGER>& manager() {
    static std::unique_ptr<U2B2_CFG_DB_MANAGER> s_manager;
    return s_manager;
}

const bool s_reset_registered = standin_register_reset("portmapcfg", [] { manager().reset(); });

} // namespace

U2B2_CFG_DB_MANAGER* U2B2_CFG_DB_MANAGER::get_instance() {
    return manager().get();
}

U2B2_CFG_DB_MANAGER* U2B2_CFG_DB_MANAGER::get_or_create_instance(const std::string& part) {
    if (!manager())
        manager() = std::make_unique<U2B2_CFG_DB_MANAGER>();
    manager()->m_part = part;
    return manager().get();
}

void U2B2_CFG_DB_MANAGER::destroy_instance() {
    manager().reset();
}

bool U2B2_CFG_DB_MANAGER::write_to_pdb(const std::string& revision) const {
    const std::string path = gen_generate_pdb_filename(revision, "pmcfg", nullptr);
    FIO_FILE_SYSTEM::make_parent_folder(path);
    FIO_OUTPUT_FILE file(path);
    file.stream() << "part " << m_part << '\n';
    return file.commit();
}
