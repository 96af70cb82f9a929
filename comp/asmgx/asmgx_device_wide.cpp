// The die walks and checked reads of the device-wide transceiver groups.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pma"
#include "asmgx_device_wide.h"
#include "asmgx_groups.h"

#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist.h"

namespace asmgx {

const DEV_DIE_INFO* asmgx_die_info() {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMGX_CHECK(proxy != NULL);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    ASMGX_CHECK(die_info != NULL);
    return die_info;
}

std::vector<unsigned int> asmgx_die_elements(int element, const char* missing, const char* illegal) {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMGX_CHECK(proxy != NULL);
    const DEV_BASIC_INFO* basic = proxy->get_basic_info();
    const DEV_ELEMENT_DESC* desc = basic != nullptr ? basic->get_element_by_enum(element) : nullptr;
    if (desc == nullptr)
        ASMGX_ERROR(missing);
    const DEV_DIE_INFO* die_info = asmgx_die_info();
    const ulong32 count = die_info->get_number_of_elements(desc);
    std::vector<unsigned int> gids;
    gids.reserve(count);
    for (ulong32 i = 0; i < count; ++i) {
        const unsigned int gid = static_cast<unsigned int>(die_info->get_global_id(desc, i));
        if (gid == ILLEGAL_GID)
            ASMGX_ERROR(illegal);
        gids.push_back(gid);
    }
    return gids;
}

DEV_LOCATION asmgx_location_of(unsigned int gid, const char* illegal) {
    if (gid == ILLEGAL_GID)
        ASMGX_ERROR(illegal);
    DEV_LOCATION location;
    asmgx_die_info()->get_location(gid, location);
    return location;
}

long32 asmgx_coordinate(const DEV_LOCATION& location, int coordinate, const char* missing) {
    if (!location.location_exists(coordinate))
        ASMGX_ERROR(missing);
    return location[coordinate];
}

long32 asmgx_int_data(unsigned int gid, int id, const char* failure) {
    long32 value = 0;
    if (gid == ILLEGAL_GID || !asmgx_die_info()->get_int_data(gid, id, &value))
        ASMGX_ERROR(failure);
    return value;
}

bool asmgx_bool_data(unsigned int gid, int id, const char* failure) {
    bool value = false;
    if (gid == ILLEGAL_GID || !asmgx_die_info()->get_bool_data(gid, id, &value))
        ASMGX_ERROR(failure);
    return value;
}

unsigned int asmgx_container_of(unsigned int gid, int element, const char* illegal) {
    if (gid == ILLEGAL_GID)
        ASMGX_ERROR(illegal);
    return gx_model()->get_container_device_gid(gid, static_cast<DEV_ELEMENT_ENUM>(element));
}

ASMGX_MODEL_BASE_SHARED* asmgx_shared_model() {
    ASMGX_MODEL_BASE_SHARED* shared_model = gx_model()->get_base_shared_model();
    ASMGX_CHECK(shared_model != NULL);
    return shared_model;
}

bool asmgx_is_output_port_driving_re_type(const CDB_ATOM_NODE* atom, int output_port, int re_type,
                                          unsigned short literal) {
    // The port and the routing type past the ends of their enumerations stand for "none".
    if (output_port == 9983)
        ASMGX_ERROR("output_port_type != DB_MAX_OUTPUT_PORT_TYPE");
    if (re_type == 1997)
        ASMGX_ERROR("dest_re_type != CDB_RE_ILLEGAL_TYPE");
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(output_port), literal);
    if (oterm == nullptr || !oterm->has_fanout())
        return false;
    const CDB_RE_OBJECT* re_oterm = oterm->get_equivalent_re_oterm();
    ASMGX_CHECK(re_oterm != NULL);
    for (const CDB_RE_OBJECT* edge : re_oterm->get_fanout()) {
        const CDB_RE_NODE* node = edge != nullptr ? edge->get_my_node() : nullptr;
        if (node != nullptr && static_cast<int>(node->get_re_type()) == re_type)
            return true;
    }
    return false;
}

} // namespace asmgx
