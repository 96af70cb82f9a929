// The 10G PCS transmit channel's bit-vector settings.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_pcs10g_tx_chnl_bitvec_auto_generated_asm"

namespace {

const ASMDD_HD_BITVEC_TABLE TABLE = {"ASMDD_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC",
                                     ASMDD_SOURCE,
                                     ASMDD_RESOLVED_INDEX,
                                     {
                                         {3848, 3592},
                                         {3857, 3593},
                                         {3858, 3594},
                                     }};

} // namespace

class ASMDD_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC : public ASMDD_HD_BITVEC_WRITER {
public:
    explicit ASMDD_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_BITVEC_WRITER(arch_group, TABLE) {}
};

// The one device that lists the rows is of base family 48.
ASMDD_REGISTER_FAMILY_DOMAINS(TABLE, 48)
ASMDD_REGISTER_GROUP(ASMDD_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC)
