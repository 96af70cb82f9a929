// The compiler utilities' clock-data-recovery calculators of the Korrin transceivers: the receiver
// (parameters and checks) and the transmitter (checks). Both are made for one family on a memory
// segment. The stand-in logs each call ("rx set_parameters <atom id>", "rx check_parameters <atom id>",
// "tx check_parameters <atom id>") into one log.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_NODE;
class MEM_SEGMENT;

class PLATFORM_EXPORT CUT_ATOM_KRN_CDR_RX {
public:
    CUT_ATOM_KRN_CDR_RX(MEM_SEGMENT* segment, DEV_FAMILY_ENUM family)
        : m_segment(segment), m_family(family) {}

    void set_parameters(CDB_ATOM_NODE* atom);
    // true: every check passed (the stand-in's atoms always pass).
    bool check_parameters(CDB_ATOM_NODE* atom, bool post_messages);

    MEM_SEGMENT* get_segment() const { return m_segment; }
    DEV_FAMILY_ENUM get_family() const { return m_family; }

private:
    MEM_SEGMENT* m_segment;
    DEV_FAMILY_ENUM m_family;
};

class PLATFORM_EXPORT CUT_ATOM_KRN_CDR_TX {
public:
    CUT_ATOM_KRN_CDR_TX(MEM_SEGMENT* segment, DEV_FAMILY_ENUM family)
        : m_segment(segment), m_family(family) {}

    bool check_parameters(CDB_ATOM_NODE* atom, bool post_messages);

    MEM_SEGMENT* get_segment() const { return m_segment; }
    DEV_FAMILY_ENUM get_family() const { return m_family; }

private:
    MEM_SEGMENT* m_segment;
    DEV_FAMILY_ENUM m_family;
};

// The calls of both calculators, in call order.
PLATFORM_EXPORT const std::vector<std::string>& cut_atom_krn_cdr_get_call_log();
