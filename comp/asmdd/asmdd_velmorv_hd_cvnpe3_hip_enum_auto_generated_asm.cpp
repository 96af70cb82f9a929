// The PCI Express hard IP's enum settings: 240 rows, written at the index the shared context holds.
#include "asmdd_writer_kinds.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_cvnpe3_hip_enum_auto_generated_asm"

namespace {

const ASMDD_HD_ENUM_TABLE TABLE = {"ASMDD_HD_CVNPE3_HIP_CGA_ENUM_TO_ENUM_STR",
                                   ASMDD_SOURCE,
                                   ASMDD_SHARED_CONTEXT_INDEX,
                                   {
#include "asmdd_velmorv_hd_cvnpe3_hip_enum_rows.inc"
                                   }};

} // namespace

class ASMDD_HD_CVNPE3_HIP_CGA_ENUM_TO_ENUM_STR : public ASMDD_HD_ENUM_WRITER {
public:
    explicit ASMDD_HD_CVNPE3_HIP_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_HD_ENUM_WRITER(arch_group, TABLE) {}
};

ASMDD_REGISTER_DOMAINS(TABLE)
ASMDD_REGISTER_GROUP(ASMDD_HD_CVNPE3_HIP_CGA_ENUM_TO_ENUM_STR)
