// The 10G PCS transmit channel's FIFO flag thresholds: an unsigned value written as its map's text.
#include "asmdd_velmorv_hd_pcs10g_maps.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_pcs10g_tx_chnl_uint_auto_generated_asm"

namespace {

const ASMDD_HD_UINT_TABLE TABLE = {
    "ASMDD_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR",
    ASMDD_SOURCE,
    "Failed to get CGA_UINT data from 10G_TX atom.",
    {
        {3836, 524, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PEMPTY", asmdd::PCS10G_PEMPTY},
        {3837, 525, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PFULL", asmdd::PCS10G_PFULL},
        {3838, 526, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_EMPTY", asmdd::PCS10G_EMPTY},
        {3839, 527, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_FULL", asmdd::PCS10G_FULL},
    },
    asmdd::pcs10g_fifo_flag_maps()};

} // namespace

class ASMDD_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR : public ASMDD_HD_UINT_WRITER {
public:
    explicit ASMDD_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_UINT_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR)
