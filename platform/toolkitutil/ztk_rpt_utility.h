// The toolkit's report helper for the region and partition summaries. The stand-in keeps no regions and
// no partitions, so it makes neither table.
#pragma once

#include "platform_export.h"

class CMP_FACADE;
class RDB_OBJECT;

class PLATFORM_EXPORT ZTK_RPT_UTILITY {
public:
    explicit ZTK_RPT_UTILITY(CMP_FACADE* facade) : m_facade(facade) {}

    // A new object the caller owns; null when the compilation has none (always, here).
    RDB_OBJECT* collect_regionfix_region_summary_table(bool fractional);
    RDB_OBJECT* collect_partition_summary_table(bool fractional);

private:
    CMP_FACADE* m_facade;
};
