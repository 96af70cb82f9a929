// The conversion maps of user family 17 of base family 8, copied from the database's named relations.
#include "asmio_internal.h"

#include "asmcc_proxy_export.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"

#include <fstream>

using namespace asmio_detail;

void ASMIO_MODULAR_IO_PIN_MODEL::build_conversion_maps_for_pellix5() {
    const DEV_BASIC_INFO* basic = s_ddb_proxy != nullptr ? s_ddb_proxy->get_basic_info() : nullptr;
    ASMIO_REQUIRE(basic != nullptr, "basic_info != NULL");
    const DEV_DIE_INFO* die = s_ddb_proxy->get_die_info();
    ASMIO_REQUIRE(die != nullptr, "die_info != NULL");
    const DEV_PAD_INFO* pads = s_ddb_proxy->get_pad_info();
    const bool has_1129 = basic->get_element_by_enum(1129) != nullptr;

    // Register blocks enumerated from the device.
    auto element_walk = [&](int from, int kind, const char* relation) {
        INDEX_MAP* map = create_conversion_map(block(from), block(52));
        const DEV_ELEMENT_DESC* elem_desc = basic->get_element_by_enum(kind);
        ASMIO_REQUIRE(elem_desc != nullptr, "elem_desc != NULL");
        for (ulong32 i = 0; i < die->get_number_of_elements(elem_desc); ++i)
            add_conversion_index(relation, i, map);
    };
    element_walk(472, 1764, "ir_ioregdqs16_to_dqs_index");
    element_walk(474, 1765, "h_px5_ir_ioregdqs16_to_dqs_index");
    if (has_1129)
        element_walk(476, 1674, "h_ir_ioregdqs16_to_dqs_index");

    struct RELATION {
        const char* name;
        int to;
        bool needs_1129;
    };
    auto fill = [&](int from, const GID_MAP& walk, std::initializer_list<RELATION> relations, bool check_pads) {
        std::vector<INDEX_MAP*> maps;
        for (const RELATION& r : relations)
            maps.push_back(create_conversion_map(block(from), block(r.to)));
        for (const auto& entry : walk) {
            if (check_pads)
                ASMIO_REQUIRE(pads != nullptr && pads->get_pad_by_global_id(entry.first) != nullptr, "dev_pad != NULL");
            std::size_t k = 0;
            for (const RELATION& r : relations) {
                INDEX_MAP* map = maps[k++];
                if (!r.needs_1129 || has_1129)
                    add_conversion_index(r.name, entry.second, map);
            }
        }
    };
    fill(52, advanced_cache_entry(block(52), "dqs_map != NULL", __LINE__),
         {{"dqs_to_gpio_reverse_index", 134, false},
          {"dqs_to_ir_ioregdqs16_index", 472, false},
          {"dqs_to_h_px5_ir_ioregdqs16_index", 474, false},
          {"dqs_to_ir_ioregdqs16_h_index", 476, true},
          {"dqs_to_ir_lvl_top_index", 267, false},
          {"dqs_to_dev_io_index", 62, false}},
         false);
    fill(134, gid_cache_entry(block(134), "gpio_map != NULL", __LINE__),
         {{"gpio_to_io_4iomodule", 468, false},
          {"gpio_to_group_index", 469, false},
          {"gpio_to_io_4iomodule_h_px5", 470, false},
          {"gpio_to_h_px5_group_index", 471, false},
          {"gpio_h_to_io_4iomodule_h", 271, true},
          {"gpio_h_to_group_index", 272, true},
          {"gpio_a_to_io_4iomodule", 269, true},
          {"gpio_a_to_group_index", 270, true},
          {"gpio_vref_h_to_io_4iomodule_vref_h", 275, true},
          {"gpio_vref_h_to_group_index", 276, true},
          {"gpio_to_ir_ioregdqs16_h_block_index", 476, true},
          {"gpio_to_ir_ioregdqs16_h_group_index", 477, true},
          {"gpio_to_ir_ioregdqs16_block_index", 472, false},
          {"gpio_to_ir_ioregdqs16_group_index", 473, false},
          {"gpio_to_h_px5_ir_ioregdqs16_block_index", 474, false},
          {"gpio_to_h_px5_ir_ioregdqs16_group_index", 475, false},
          {"gpio_to_dqs_index", 52, false}},
         true);

    for (int outer : {468, 470, 269, 271, 275})
        create_conversion_outer(block(outer));
    std::unique_ptr<FIO_OUTPUT_FILE> dump;
    open_representative_dump(dump, "px5_pin_model_dump.txt");
    const GID_MAP& gpio_map = gid_cache_entry(block(134), "gpio_map != NULL", __LINE__);
    const ulong32 num_gpio = static_cast<ulong32>(gpio_map.size());
    INDEX_MAP* module_map = create_conversion_map(block(468), block(134));
    INDEX_MAP* h_px5_map = create_conversion_map(block(470), block(134));
    INDEX_MAP* h_map = has_1129 ? create_conversion_map(block(271), block(134)) : nullptr;
    INDEX_MAP* a_map = has_1129 ? create_conversion_map(block(269), block(134)) : nullptr;
    INDEX_MAP* vref_h_map = has_1129 ? create_conversion_map(block(275), block(134)) : nullptr;
    ulong32 num_io_4iomodule = 0;
    auto represent = [&](INDEX_MAP* map, long32 module, long32 gpio, const char* label) {
        (*map)[module] = gpio;
        ++num_io_4iomodule;
        if (dump != nullptr)
            dump->stream() << label << module << "gpio_index: " << gpio << "\n";
    };
    for (const auto& entry : gpio_map) {
        ASMIO_REQUIRE(pads != nullptr && pads->get_pad_by_global_id(entry.first) != nullptr, "dev_pad != NULL");
        const long32 g = static_cast<long32>(entry.second);
        const long32 m = convert_index("gpio_to_io_4iomodule", entry.second);
        const long32 p = convert_index("gpio_to_group_index", entry.second);
        const long32 mh5 = convert_index("gpio_to_io_4iomodule_h_px5", entry.second);
        const long32 ph5 = convert_index("gpio_to_h_px5_group_index", entry.second);
        if (p == 0 && m >= 0)
            represent(module_map, m, g, "io_4iomodule_px5_index: ");
        else if (ph5 == 0 && mh5 >= 0)
            represent(h_px5_map, mh5, g, "io_4iomodule_h_px5_index: ");
        if (has_1129) {
            const long32 mh = convert_index("gpio_h_to_io_4iomodule_h", entry.second);
            const long32 ph = convert_index("gpio_h_to_group_index", entry.second);
            const long32 ma = convert_index("gpio_a_to_io_4iomodule", entry.second);
            const long32 pa = convert_index("gpio_a_to_group_index", entry.second);
            const long32 mvh = convert_index("gpio_vref_h_to_io_4iomodule_vref_h", entry.second);
            const long32 pvh = convert_index("gpio_vref_h_to_group_index", entry.second);
            if (ph == 0 && mh >= 0)
                represent(h_map, mh, g, "io_4iomodule_h_index: ");
            else if (pa == 0 && ma >= 0)
                represent(a_map, ma, g, "io_4iomodule_a_index: ");
            else if (pvh == 0 && mvh >= 0)
                represent(vref_h_map, mvh, g, "io_4iomodule_vref_h_index: ");
        }
    }
    if (!has_1129)
        ASMIO_REQUIRE(num_io_4iomodule == num_gpio / 4, "num_io_4iomodule == num_gpio/4");
    close_representative_dump(dump);
    write_builder_dump();
}
