#include "chipentry/cdb_chip_unused_pads.h"

#include "standin/standin_reset.h"

#include <map>

namespace {

std::map<const CDB_CHIP_DB_ENTRY*, std::map<ulong32, int>>& configs() {
    static std::map<const CDB_CHIP_DB_ENTRY*, std::map<ulong32, int>> s_configs;
    return s_configs;
}

const bool s_reset_registered = standin_register_reset("chipentry_unused_pads", [] { configs().clear(); });

} // namespace

int cdb_get_config_at_unused_pad(const CDB_CHIP_DB_ENTRY* chip, ulong32 pad_id) {
    auto chip_it = configs().find(chip);
    if (chip_it == configs().end())
        return 0;
    auto it = chip_it->second.find(pad_id);
    return it != chip_it->second.end() ? it->second : 0;
}

void cdb_set_config_at_unused_pad(const CDB_CHIP_DB_ENTRY* chip, ulong32 pad_id, int config) {
    configs()[chip][pad_id] = config;
}

void cdb_clear_config_at_unused_pads(const CDB_CHIP_DB_ENTRY* chip) {
    configs().erase(chip);
}
