#include "compframe/cmp_test_project.h"

#include "msgcore/msg_internal_error.h"

namespace {

std::unique_ptr<CMP_PROJECT> create(DEV_FAMILY_ENUM family, const std::string& device,
                                    const std::string& revision, const std::string& folder) {
    std::string error;
    std::unique_ptr<CMP_PROJECT> project =
        cmp_create_project(revision, revision, family, device, folder, &error);
    if (!project)
        MSG_INTERNAL_ERROR::report(error.c_str(), "CMP", __FILE__, __LINE__);
    return project;
}

} // namespace

CMP_TEST_PROJECT::CMP_TEST_PROJECT(DEV_FAMILY_ENUM family, const std::string& device,
                                   const std::string& revision, const std::string& folder)
    : m_project(create(family, device, revision, folder)), m_builder(*m_project->get_atom_netlist()) {}

CMP_TEST_PROJECT::~CMP_TEST_PROJECT() = default;

void CMP_TEST_PROJECT::add_five_atom_design() {
    m_builder.add_pin(5, "a", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|a");
    m_builder.add_pin(5, "b", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|b");
    m_builder.add_atom(2, "comb", "top|comb");
    m_builder.add_atom(3, "reg", "top|reg");
    m_builder.add_pin(5, "q", CDB_ATOM_NETLIST_BUILDER::PIN_OUTPUT, "top|q");
    m_builder.connect("a", DB_DATA_OUT, 0, "comb", DB_INPUT_PORT_TYPE(0), 0);
    m_builder.connect("b", DB_DATA_OUT, 0, "comb", DB_INPUT_PORT_TYPE(4), 0);
    m_builder.connect("comb", DB_COMB_OUT, 0, "reg", DB_DATA_IN, 0);
    m_builder.connect("reg", DB_REG_OUT, 0, "q", DB_DATA_IN, 0);
}
