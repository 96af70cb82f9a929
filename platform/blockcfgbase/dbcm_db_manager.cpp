#include "blockcfgbase/dbcm_db_manager.h"
#include "filecore/fio_output_file.h"

#include "filecore/fio_file_system.h"
#include "gencore/gen_env.h"
#include "standin/standin_reset.h"

#include <fstream>

namespace {

std::unique_ptr<DBCM_DB_MANAGER>& manager() {
    static std::unique_ptr<DBCM_DB_MANAGER> s_manager;
    return s_manager;
}

std::unique_ptr<DBCM_BUNDLE>& bundle() {
    static std::unique_ptr<DBCM_BUNDLE> s_bundle;
    return s_bundle;
}

const bool s_reset_registered = standin_register_reset("blockcfgbase", [] {
    manager().reset();
    bundle().reset();
});

} // namespace

DBCM_DB_MANAGER* DBCM_DB_MANAGER::get_instance() {
    return manager().get();
}

DBCM_DB_MANAGER* DBCM_DB_MANAGER::get_or_create_instance() {
    if (!manager())
        manager() = std::make_unique<DBCM_DB_MANAGER>();
    return manager().get();
}

void DBCM_DB_MANAGER::destroy_instance() {
    manager().reset();
}

void DBCM_DB_MANAGER::set_chip(std::unique_ptr<DBCM_CHIP> chip) {
    m_chip = std::move(chip);
}

bool DBCM_DB_MANAGER::write_bcm_db_manager(const std::string& revision) {
    ++m_writes;
    const std::string path = gen_generate_pdb_filename(revision, "bcm", nullptr);
    FIO_FILE_SYSTEM::make_parent_folder(path);
    FIO_OUTPUT_FILE file(path);
    file.stream() << "writes " << m_writes << '\n';
    return file.commit();
}

DBCM_BUNDLE::DBCM_BUNDLE() : m_port_map_db(std::make_unique<U2B2_PORT_MAP_DB>()) {}

DBCM_BUNDLE* DBCM_BUNDLE_SINGLETON::get_bundle() {
    return bundle().get();
}

DBCM_BUNDLE* DBCM_BUNDLE_SINGLETON::create_bundle() {
    if (!bundle())
        bundle() = std::make_unique<DBCM_BUNDLE>();
    return bundle().get();
}

void DBCM_BUNDLE_SINGLETON::destroy_instance() {
    bundle().reset();
}
