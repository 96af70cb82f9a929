#include "netutil/cut_voltage_util.h"

#include "compframe/cmp_facade.h"
#include "hierbase/hdb_option.h"

bool CUT_VOLTAGE_UTIL::read_voltage_options_from_acf(
    CMP_FACADE* facade, ZTL_HASH<DEV_VOLTAGE_OPTION_TYPE_ENUM, DEV_VOLTAGE_OPTION_ENUM>* options) {
    if (facade == nullptr || options == nullptr)
        return false;
    const HDB_OPTION_INTERFACE* action_point = facade->get_action_pt_instance();
    if (action_point == nullptr)
        return false;
    static const struct {
        DEV_VOLTAGE_OPTION_TYPE_ENUM type;
        int variable;
    } SIDES[] = {{DEV_VOLTAGE_OPTION_TYPE_LEFT, 1100}, {DEV_VOLTAGE_OPTION_TYPE_RIGHT, 1101}};
    for (const auto& side : SIDES)
        if (const HDB_INT_OPTION* option = HDB_INT_OPTION::get_int_option(
                action_point, static_cast<ACF_VARIABLE_TYPE_ENUM>(side.variable)))
            (*options)[side.type] = static_cast<DEV_VOLTAGE_OPTION_ENUM>(option->get_value());
    return true;
}
