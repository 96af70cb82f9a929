// The toolkit's partial-reconfiguration utility: one instance per process when a test or flow made one.
// The report asks it whether a clock-buffer output must be reported although it feeds nothing (it
// crosses a partition boundary); the stand-in answers from a set of outputs that tests fill.
#pragma once

#include "platform_export.h"

#include <set>

class CDB_ATOM_OTERM;

class PLATFORM_EXPORT ZTK_PR_UTILITY {
public:
    // The instance; with create, one is made when there is none. Null without one.
    static ZTK_PR_UTILITY* get_instance(bool create);
    // Deletes the instance (the reset does too).
    static void destroy();

    bool is_clkbuf_output_kept(const CDB_ATOM_OTERM* oterm) const { return m_kept.count(oterm) != 0; }
    void set_clkbuf_output_kept(const CDB_ATOM_OTERM* oterm) { m_kept.insert(oterm); }

private:
    std::set<const CDB_ATOM_OTERM*> m_kept;
};
