// The port-map configuration database manager of the compile (one per process): which configuration the
// port map was built for. The core placer makes it for the families that keep a port map; the fitter's
// commit writes it into the project's database folder as "<revision>.pmcfg".
#pragma once

#include "platform_export.h"

#include <string>

class PLATFORM_EXPORT U2B2_CFG_DB_MANAGER {
public:
    // Null until made.
    static U2B2_CFG_DB_MANAGER* get_instance();
    static U2B2_CFG_DB_MANAGER* get_or_create_instance(const std::string& part);
    static void destroy_instance();

    const std::string& get_part() const { return m_part; }
    // Writes the part, one line; false when the file cannot be written.
    bool write_to_pdb(const std::string& revision) const;

private:
    std::string m_part;
};
