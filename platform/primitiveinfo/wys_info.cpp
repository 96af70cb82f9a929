#include "primitiveinfo/wys_info.h"

#include "standin/standin_reset.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<int, int>, bool>& table() {
    static std::map<std::pair<int, int>, bool> s_table;
    return s_table;
}

const bool s_reset_registered = standin_register_reset("primitiveinfo.wys_info", [] { table().clear(); });

} // namespace

bool WYS_INFO::get_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                      unsigned short) {
    auto found = table().find({static_cast<int>(type), static_cast<int>(port)});
    return found != table().end() && found->second;
}

void WYS_INFO::set_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                      bool value) {
    table()[{static_cast<int>(type), static_cast<int>(port)}] = value;
}
