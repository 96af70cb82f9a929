// The memory-content registrar's records (see asmram_mem_registrar_export.h).
#pragma once

#include "asmram_mem_registrar_export.h"

#include <map>
#include <memory>
#include <string>

class ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL {
public:
    explicit ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL(CMP_FACADE* facade);

    ASMRAM_MEMORY_CONTENT_REP_IMPL* get_memory_content_rep(const std::string& file_name);
    void log_atom_content_sof_mapping(ulong32 atom_id, ulong32 content_index, int programming_file_bit);
    void dissect_content_of_ram_atom(CDB_ATOM_NODE* atom);

private:
    CMP_FACADE* m_facade; // not owned
    std::map<std::string, std::unique_ptr<ASMRAM_MEMORY_CONTENT_REP_IMPL>> m_content_reps;
    // Content index -> programming-file bit of the atom that logged last.
    std::unique_ptr<std::map<ulong32, ulong32>> m_atom_content_sof_mapping;
    ulong32 m_logged_atom_id = ZEN_ALL_ONES;
};
