// The Gen3 PCS PIPE interface's bit-vector settings (3727 and 3728 read 3899 and 3898, in that crossed
// order).
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_g3pcs_pipe_intf_bitvec_auto_generated_asm"

namespace {

const ASMDD_HD_BITVEC_TABLE TABLE = {"ASMDD_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC",
                                     ASMDD_SOURCE,
                                     ASMDD_RESOLVED_INDEX,
                                     {
                                         {3707, 3886},
                                         {3708, 3887},
                                         {3709, 3888},
                                         {3710, 3889},
                                         {3711, 3890},
                                         {3712, 3891},
                                         {3713, 3892},
                                         {3714, 3893},
                                         {3715, 3894},
                                         {3720, 3895},
                                         {3721, 3896},
                                         {3722, 3897},
                                         {3727, 3899},
                                         {3728, 3898},
                                     }};

} // namespace

class ASMDD_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC : public ASMDD_HD_BITVEC_WRITER {
public:
    explicit ASMDD_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_BITVEC_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_GROUP(ASMDD_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC)
