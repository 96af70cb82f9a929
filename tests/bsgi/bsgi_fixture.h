// A project opened for the block importer: the project text's atoms on the sample's part, its device
// current, the name manager on its action point and, when asked, the fit's compile status 14.
#pragma once

#include "bsg_netlist_export.h"
#include "bsgi_atom_importer_export.h"
#include "bsgi_compiler_proxy_export.h"

#include "compframe/cmp_project.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"

#include "zen_test.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

class BSGI_TEST : public zen_test::STANDIN_TEST {
protected:
    void TearDown() override {
        if (BSGI_COMPILER_PROXY::s_instance != nullptr)
            bsgi_unload_project();
        if (HDB_NAME_MGR::is_initialized())
            HDB_NAME_MGR::uninit();
        m_project.reset();
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
        STANDIN_TEST::TearDown();
    }

    // Opens the project of these atoms and connections (JSON array bodies) on SU10F256C6; `extra` holds
    // further members of the project file (such as its "block_configuration").
    void open(const std::string& atoms, const std::string& connections, bool fitted = true,
              const std::string& extra = "") {
        const std::string text =
            R"J({"format": 1, "revision": "r", "chip": {"name": "chip", "family": "Sundra V",
            "device": "SU10F256C6"}, "atoms": [)J" +
            atoms + "], \"connections\": [" + connections + "]" + (extra.empty() ? "" : ", " + extra) + "}";
        std::string error;
        // A folder of the test's own: what a run writes into its db folder is gone with it.
        if (m_folder.empty())
            m_folder =
                (std::filesystem::temp_directory_path() / ("bsgi_test_" + std::to_string(getpid()))).string();
        m_project = cmp_open_project_text(text, "", m_folder, &error);
        ASSERT_TRUE(m_project) << error;
        ASSERT_TRUE(DMGR_UTILITY::create_device(m_project->get_assigned_part()));
        if (fitted)
            m_project->get_cap()->set_compile_status(14);
        HDB_NAME_MGR::init(m_project->get_cap());
    }

    // Opens the project and imports its atom netlist.
    void import(const std::string& atoms, const std::string& connections, bool fitted = true) {
        open(atoms, connections, fitted);
        if (HasFatalFailure())
            return;
        bsgi_init_project();
        bsgi_import_atom_netlist(&m_netlist);
    }

    BSG_PORT* port(const std::string& node, const std::string& name, int bus_index = 0) {
        BSG_NODE* found = m_netlist.lookup_node(node);
        return found == nullptr ? nullptr : found->lookup_port(name, bus_index);
    }

    std::string m_folder;
    std::unique_ptr<CMP_PROJECT> m_project;
    BSG_NETLIST m_netlist;
};
