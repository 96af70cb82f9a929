// Delay-chain control of the I/O register: dynamic control from I/O configuration atoms, the T10 output
// chain shared with the output enable, the T4 delay, power saving and compensation, and the Sundra V
// deskew and bypass settings.
#pragma once

#include "asmio_reg_common.h"

// Whether a delay chain is controlled at run time (general families), by arch-group type.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL);

// 1 when the T10 output chain shares its settings with the output-enable chain.
class ASMIO_MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS : public ASMIO_IO_GROUP {
public:
    explicit ASMIO_MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    // The shared chains' fine settings and fine control must agree.
    bool m_check_shared_fine_settings;
};

// The T4 output delay, and whether the output-enable path uses it.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_SET_T4_DELAY_CHAIN);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_USE_T4_DELAY_OE);

// VL5: dynamic control, compensation and power saving of the paired delay chains.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_DELAY_CHAIN_DYNAMIC_CONTROL);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_PVT_DELAY_SETTING);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_VL5_DELAY_CHAIN_POWER_SAVING);

// Sundra V: power saving, dynamic control enable and deskew settings of the register's delay chains.
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_SUNDRAV_IOREG_DELAY_CHAIN_POWER_SAVING);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_DELAY_CHAIN_IPSC_CONTROL_ENABLE);
ASMIO_DECLARE_ATOM_GROUP(ASMIO_MIO_DESKEW_DELAY_CHAIN_CFF_SETTING);

// 1 when a deserialiser's data bypasses the T1 and T3 chains (no DPA in use); Sundra V user family only.
class ASMIO_MIO_RB_IREG_T1T3_BYPASS : public ASMIO_IO_GROUP {
public:
    ASMIO_MIO_RB_IREG_T1T3_BYPASS(const ASMDB_ARCH_GROUP_BASE* arch_group, bool is_sundrav_user_family)
        : ASMIO_IO_GROUP(arch_group), m_is_sundrav_user_family(is_sundrav_user_family) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_is_sundrav_user_family;
};
