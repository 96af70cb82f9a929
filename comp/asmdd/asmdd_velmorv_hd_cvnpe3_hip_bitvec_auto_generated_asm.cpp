// The PCI Express hard IP's bit-vector settings: 281 rows, written at the index the shared context holds.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_cvnpe3_hip_bitvec_auto_generated_asm"

namespace {

const ASMDD_HD_BITVEC_TABLE TABLE = {"ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC",
                                     ASMDD_SOURCE,
                                     ASMDD_SHARED_CONTEXT_INDEX,
                                     {
#include "asmdd_velmorv_hd_cvnpe3_hip_bitvec_rows.inc"
                                     }};

} // namespace

class ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC : public ASMDD_HD_BITVEC_WRITER {
public:
    explicit ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_BITVEC_WRITER(arch_group, TABLE) {}
};

// The one device that lists the rows is of base family 48.
ASMDD_REGISTER_FAMILY_DOMAINS(TABLE, 48)
ASMDD_REGISTER_GROUP(ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC)
