// What the tests of the assembler's block modules share: a device of the chosen family built in memory
// with the element kinds the assembler's device proxy counts for every family, its basic and die
// information and the device proxy over them, a block type's constants as a DIRT table, the atom and
// routing netlists with their builders, and the registration of that context with the models (and its
// release). Header-only, for test folders that link bitscore.
#pragma once

#include "asmcc_const_cache_export.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device_data.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "zen_test.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zen_test {

class ASM_MODULE_TEST : public STANDIN_TEST {
protected:
    // A new device of the family named `name`: every element kind the device proxy counts (integers 1
    // and 13 set), with `count_of(element)` instances each (default one). With `into`, the device's data
    // are those (a device of the device database, which a test makes the current device).
    void make_device(int family, const char* name, const std::function<ulong32(int)>& count_of = nullptr,
                     std::shared_ptr<DEV_DEVICE_DATA> into = nullptr) {
        data = into ? std::move(into)
                    : std::make_shared<DEV_DEVICE_DATA>(DEV_DEVICE_ENUM(7), DEV_FAMILY_ENUM(family), name);
        for (int element : {7, 15, 50, 163, 190, 227, 259, 260, 261, 398, 508, 509, 597}) {
            DEV_ELEMENT_DESC& desc = data->add_element(DEV_ELEMENT_ENUM(element));
            desc.set_int_data(1, 1);
            desc.set_int_data(13, 12);
            const ulong32 count = count_of ? count_of(element) : 1;
            for (ulong32 i = 0; i < count; ++i)
                data->add_gid(m_next_gid++, DEV_ELEMENT_ENUM(element));
        }
        data->m_basic.set_int_data(23, 10);
    }

    // The basic and die information of the device made, and the device proxy over them.
    void open_device(int family) {
        basic =
            std::make_unique<DEV_BASIC_INFO>(DEV_FAMILY_ENUM(family), data->m_device, DEV_PART_INVALID, data);
        die = std::make_unique<DEV_DIE_INFO>(data);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die.get(), nullptr, nullptr, DEV_SPEED_ENUM(6));
    }

    // The constants (type -> value) as the children of a block table (DIRT type 27).
    static std::string block_table_json(const std::map<int, ulong32>& constants) {
        std::string values;
        for (const auto& c : constants)
            values += std::string(values.empty() ? "" : ",") + "{\"type\": " + std::to_string(c.first) +
                      ", \"integers\": [" + std::to_string(c.second) + "]}";
        return "{\"type\": 27, \"children\": [" + values + "]}";
    }

    // The device's DIRT tables from their node form (a fatal failure when it does not read).
    void load_dirt(const std::string& json) {
        std::string error;
        dirt = ASMDB_DIRT::from_json_text(json, &error);
        ASSERT_NE(dirt, nullptr) << error;
    }

    // The models' context: the base family, the device proxy, the constants, the routing proxy and the
    // settings interface.
    void register_context(int family) {
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(family));
        ASM_MODEL::register_ddb_proxy(proxy.get());
        ASM_MODEL::register_const_cache(new ASM_CONST_CACHE(basic.get(), dirt.get()));
        ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(family), die.get());
        ASM_MODEL::register_cga_interface(DEV_FAMILY_ENUM(family));
    }

    void release_context() {
        ASM_MODEL::unregister_const_cache();
        ASM_MODEL::unregister_re_proxy();
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
    }

    ulong32 m_next_gid = 1000;
    std::shared_ptr<DEV_DEVICE_DATA> data;
    std::unique_ptr<DEV_BASIC_INFO> basic;
    std::unique_ptr<DEV_DIE_INFO> die;
    std::unique_ptr<ASM_DDB_PROXY> proxy;
    std::unique_ptr<ASMDB_DIRT> dirt;
    CDB_ATOM_NETLIST atom_netlist;
    CDB_ATOM_NETLIST_BUILDER atoms{atom_netlist};
    CDB_RE_NETLIST re_netlist;
    CDB_RE_NETLIST_BUILDER re{re_netlist};
    ASMDB_SETTING_STREAMS streams;
};

} // namespace zen_test
