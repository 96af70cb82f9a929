#include "fit2_database_expert.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

#include <memory>
#include <string>

namespace {

const char* const FILE_NAME = __FILE__;

// The database work of the staged flow. The steps are not built yet: each answers false (nothing done),
// so a creation stops at its first database step and tears down.
class FIT2_DATABASE_EXPERT_IMPL : public FIT2_DATABASE_EXPERT {
public:
    CDB_CHIP_DB_ENTRY* get_chip_entry() override { return m_chip_entry; }
    CMP_FACADE* get_facade() override { return m_facade; }
    bool is_facade_created() override { return m_facade_created; }
    bool create_compiler_facade() override { return false; }
    bool load_databases(CMP_FACADE*) override { return false; }
    bool initialize_databases(CMP_FACADE*) override { return false; }
    bool check_family_and_part(CMP_FACADE*, const std::string&) override { return false; }
    bool read_settings(CMP_FACADE*, bool, const std::string&) override { return false; }
    bool set_part(CMP_FACADE*, const std::string&) override { return false; }
    bool check_synthesis_family(CMP_FACADE*, const std::string&) override { return false; }
    bool create_reports() override { return false; }
    bool process_ini_variables() override { return false; }
    bool initialize_wildcards() override { return false; }
    bool check_incremental_compilation(CMP_FACADE*) override { return false; }
    bool dump_fit_entry_netlist() override { return false; }
    bool check_atom_netlist() override { return false; }
    void reinitialize_name_manager() override {}
    bool write_port_map_database() override { return false; }
    bool create_fitter_reports() override { return false; }
    bool write_fitter_reports(const char*) override { return false; }
    bool process_partitions(FIT2_PARTITION_SOURCE_MAP* partition_sources, bool) override {
        std::unique_ptr<FIT2_PARTITION_SOURCE_MAP> owned(partition_sources);
        return false;
    }
    bool run_device_selection(CMP_FACADE*) override { return false; }
    bool annotate_atoms() override { return false; }
    bool write_fitter_databases(bool) override { return false; }
    bool annotate_hdb_chip() override { return false; }
    bool split_fitter_netlist() override { return false; }
    bool delete_fitter_netlist() override { return true; }
    bool send_usage_data() override { return true; }
    bool do_all_initialization(const std::string&, bool) override { return false; }

private:
    CMP_FACADE* m_facade = nullptr;
    CDB_CHIP_DB_ENTRY* m_chip_entry = nullptr;
    std::string m_part_name;
    bool m_facade_created = false;
};

} // namespace

FIT2_DATABASE_EXPERT* fit2_new_database_expert() {
    FIT2_DATABASE_EXPERT* database_expert =
        mem_new_wrapper<FIT2_DATABASE_EXPERT_IMPL>("FIT2_DATABASE_EXPERT_IMPL", FILE_NAME);
    if (database_expert == nullptr)
        MSG_INTERNAL_ERROR::report("database_expert != NULL", "FIT2", FILE_NAME, __LINE__);
    return database_expert;
}
