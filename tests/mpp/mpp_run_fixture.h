// A compilation in memory for the selection-run tests: a project of one family with a user part (no
// resource tests), run through MPP_ROOT::start with the logs cleared first.
#pragma once

#include "mpp_main.h"

#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_test_project.h"
#include "containers/ztl_enum_base.h"
#include "hierbase/hdb_section.h"
#include "zen_test.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mpp_test {

constexpr DEV_FAMILY_ENUM SUNDRA_V = DEV_FAMILY_ENUM(8);
constexpr DEV_PART_ENUM SU10F256C6 = DEV_PART_ENUM(18);
constexpr DEV_PART_ENUM SU20F256C6 = DEV_PART_ENUM(19);
constexpr DEV_PART_ENUM SU20H484I6 = DEV_PART_ENUM(20);

inline ACF_VARIABLE_TYPE_ENUM var(int n) {
    return static_cast<ACF_VARIABLE_TYPE_ENUM>(n);
}

// The entries of the log that are among the names, in log order.
inline std::vector<std::string> among(const std::vector<std::string>& log,
                                      const std::set<std::string>& names) {
    std::vector<std::string> picked;
    for (const std::string& line : log)
        if (names.count(line) != 0)
            picked.push_back(line);
    return picked;
}

inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::vector<unsigned> ids_of(const std::vector<MSG_LOG_ENTRY>& posts) {
    std::vector<unsigned> ids;
    for (const MSG_LOG_ENTRY& post : posts)
        ids.push_back(post.id);
    return ids;
}

// The I/O standard the atom settings hold for a pin atom.
inline int pin_io_standard(const CDB_ATOM_NODE* atom) {
    ZTL_ENUM_BASE value;
    cga_current_interface()->get_enum_data(atom, CGA_ENUM_DATA_ENUM(15), &value);
    return value.get_int_value();
}

class RUN_TEST : public zen_test::STANDIN_TEST {
protected:
    void TearDown() override {
        m_project.reset();
        zen_test::STANDIN_TEST::TearDown();
    }

    CMP_TEST_PROJECT& make_project(DEV_FAMILY_ENUM family = SUNDRA_V,
                                   const std::string& device = "SU20F256C6",
                                   const std::string& folder = ".") {
        m_project = std::make_unique<CMP_TEST_PROJECT>(family, device, "test", folder);
        return *m_project;
    }

    CMP_FACADE& facade() { return m_project->facade(); }
    CDB_CHIP_DB_ENTRY& chip() { return m_project->chip_entry(); }
    HDB_CHIP& hdb_chip() { return m_project->chip(); }
    HDB_CMP_ACTION_PT_INSTANCE& cap() { return m_project->cap(); }
    // The action point's section 21, made on first use.
    HDB_SECTION& section_21() {
        HDB_SECTION* section = cap().find_section(static_cast<ACF_SECTION_TYPE_ENUM>(21));
        return section != nullptr ? *section
                                  : *cap().add_section(static_cast<ACF_SECTION_TYPE_ENUM>(21), "test");
    }

    // One run with the chip entry's setter log, the facade's call log and the message log cleared.
    bool run(bool silent = false) {
        chip().clear_setter_log();
        facade().clear_call_log();
        MSG_LOG::clear();
        return MPP_ROOT().start(&facade(), silent);
    }

    std::unique_ptr<CMP_TEST_PROJECT> m_project;
};

} // namespace mpp_test
