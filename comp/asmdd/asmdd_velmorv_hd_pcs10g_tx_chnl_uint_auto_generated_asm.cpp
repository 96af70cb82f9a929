// The 10G PCS transmit channel's FIFO flag thresholds: an unsigned value written as its map's text.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_pcs10g_tx_chnl_uint_auto_generated_asm"

namespace {

// The value maps, in their declaration order: m_pempty_map, m_pfull_map, m_empty_map, m_full_map.
enum : int { PEMPTY = 0, PFULL = 1, EMPTY = 2, FULL = 3 };

const ASMDD_HD_UINT_TABLE TABLE = {"ASMDD_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR",
                                   ASMDD_SOURCE,
                                   "Failed to get CGA_UINT data from 10G_TX atom.",
                                   {
                                       {3836, 524, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PEMPTY", PEMPTY},
                                       {3837, 525, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PFULL", PFULL},
                                       {3838, 526, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_EMPTY", EMPTY},
                                       {3839, 527, "CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_FULL", FULL},
                                   },
                                   {
                                       {{1, "pempty1"},
                                        {2, "pempty2"},
                                        {3, "pempty3"},
                                        {4, "pempty4"},
                                        {5, "pempty5"},
                                        {6, "pempty6"},
                                        {7, "pempty7"},
                                        {8, "pempty8"},
                                        {9, "pempty9"},
                                        {10, "pempty10"}},
                                       {{23, "pfull23"},
                                        {24, "pfull24"},
                                        {25, "pfull25"},
                                        {26, "pfull26"},
                                        {27, "pfull27"},
                                        {28, "pfull28"}},
                                       {{0, "empty_default"}},
                                       {{31, "full_default"}},
                                   }};

} // namespace

class ASMDD_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR : public ASMDD_HD_UINT_WRITER {
public:
    explicit ASMDD_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_UINT_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_GROUP(ASMDD_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR)
