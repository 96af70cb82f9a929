// The TRMM base addresses of the 28 nm transceiver channels, from the device data.
#define ASMGX_SOURCE "comp/asmgx/asmgx_trmm"
#include "asmgx_28nm_util.h"
#include "asmgx_groups.h"
#include "asmgx_pm_pma3_sel.h"

#include "asmcc_util_export.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "memcore/mem_core.h"

#include <array>

using namespace asmgx;

namespace {

class ASMGX_TRMM_BASE_ADDR : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    explicit ASMGX_TRMM_BASE_ADDR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMGX_PM_PMA3_SEL_GROUP(arch_group) {
        switch (static_cast<int>(ASM_MODEL::s_base_family)) {
        case 8:
        case 17:
            m_family_flag = 1;
            break;
        case 48:
            m_family_flag = 0;
            break;
        default:
            ASMGX_ERROR("unknown family for HSSI TRMM");
        }
    }
    ~ASMGX_TRMM_BASE_ADDR() override = default;

    int query_end_of_phase() override { return subscription_rule(); }

    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        const int own = own_block_type();
        if (own_type() == 3194) {
            const std::array<ulong32, 3> table = read_table(321);
            require_elements(ELEMENT_PMA_RX_BUF);
            asmgx_for_each_block_of_type(
                ELEMENT_PMA_RX_BUF, own, "ch_elem_desc != NULL", [&](unsigned gid, long32 index) {
                    const unsigned c = gx_model()->get_28nm_base_model()->get_hssi_channel_index(gid);
                    if (c >= 3)
                        ASMGX_ERROR("Incorrect channel number of PMA_RX_BUF in PMA triplet");
                    write(index, table[c], streams);
                });
            return;
        }
        const std::array<ulong32, 3> table = read_table(own);
        require_elements(1716);
        const int container_kind = m_family_flag == 1 ? 820 : own == 414 ? 1138 : 821;
        long32 running = 0;
        ulong32 i = 0;
        asmgx_for_each_element(1716, "ch_elem_desc != NULL", [&](unsigned gid) {
            if (chip_model_28nm()->get_container_device_gid(gid, DEV_ELEMENT_ENUM(container_kind), -1,
                                                            true) != DEV_ILLEGAL_GLOBAL_ID)
                write(running++, table[i % 3], streams);
            ++i;
        });
    }

private:
    static void require_elements(int kind) {
        const ASM_DDB_PROXY* proxy = proxy_28nm();
        const DEV_ELEMENT_DESC* ch_elem_desc = proxy->get_basic_info()->get_element_by_enum(kind);
        ASMGX_CHECK(ch_elem_desc != NULL);
        if (proxy->get_die_info()->get_number_of_elements(ch_elem_desc) == 0)
            ASMGX_ERROR("Incorrect number of HSSI channels in the DDB");
    }

    // The three base addresses, channels 0, 1 and 2 in this order.
    std::array<ulong32, 3> read_table(int block_type) const {
        const ASMDB_DIRT* dirt_ag = asm_get_dirt_for_arch_group(
            ASM_MODEL::s_dirt, ASMDB_ARCH_GROUP_TYPE(own_type()), -1, BT(block_type));
        ASMGX_CHECK((dirt_ag != NULL) && dirt_ag->is_inner_node());
        std::array<ulong32, 3> table = {0, 0, 0};
        std::vector<const ASMDB_DIRT*> children;
        dirt_ag->get_children(children);
        ulong32 count = 0;
        for (const ASMDB_DIRT* temp_dirt : children) {
            ASMGX_CHECK((temp_dirt != NULL) && temp_dirt->is_inner_node());
            const ASMDB_DIRT* name_dirt = temp_dirt->get_child(ASMDB_DIRT_TYPE(4));
            ASMGX_CHECK((name_dirt != NULL) && name_dirt->is_integer_node());
            const long32 channel = name_dirt->get_num_elements() > 0 ? name_dirt->get_integer(0) : -1;
            if (channel < 0 || channel >= 3)
                ASMGX_ERROR("Incorrect channel number of TRMM_BASE_ADDR in the DDB");
            if (static_cast<ulong32>(channel) != count)
                ASMGX_ERROR("Incorrect channel number order of TRMM_BASE_ADDR in the DDB");
            const ASMDB_DIRT* settings_dirt = temp_dirt->get_child(ASMDB_DIRT_TYPE(24));
            ASMGX_CHECK((settings_dirt != NULL) && settings_dirt->is_integer_node());
            if (settings_dirt->get_num_elements() == 0)
                ASMGX_ERROR("Incorrect number of base addresses in the DDB");
            table[count++] = settings_dirt->get_element(0);
        }
        if (count != 3)
            ASMGX_ERROR("Incorrect number of base addresses in the DDB");
        return table;
    }

    int m_family_flag = 0;
};

} // namespace

ASM_ARCH_GROUP* asmgx_make_trmm_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    const int type = static_cast<int>(arch_group->get_type());
    if (type != 3194 && (type < 3467 || type > 3471))
        return nullptr;
    ASMGX_TRMM_BASE_ADDR* group = mem_new_wrapper<ASMGX_TRMM_BASE_ADDR>(tracker, ASMGX_SOURCE, arch_group);
    if (group == nullptr)
        ASMGX_ERROR("out of memory: the transceiver setting group cannot be allocated");
    return group;
}
