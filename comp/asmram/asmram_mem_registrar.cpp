// The memory-content registrar's public face: it owns its implementation.
#define ASMRAM_SOURCE "comp/asmram/asmram_mem_registrar"
#include "asmram_util.h"

#include "asmram_mem_registrar_impl.h"

ASMRAM_MEMORY_CONTENT_REGISTRAR::ASMRAM_MEMORY_CONTENT_REGISTRAR(CMP_FACADE* facade)
    : m_impl(new ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL(facade)) {}

ASMRAM_MEMORY_CONTENT_REGISTRAR::~ASMRAM_MEMORY_CONTENT_REGISTRAR() {
    delete m_impl;
}

ASMRAM_MEMORY_CONTENT_REP_IMPL*
ASMRAM_MEMORY_CONTENT_REGISTRAR::get_memory_content_rep(std::string& file_name) {
    return m_impl->get_memory_content_rep(file_name);
}

void ASMRAM_MEMORY_CONTENT_REGISTRAR::log_atom_content_sof_mapping(ulong32 atom_id, ulong32 content_index,
                                                                   int programming_file_bit) {
    m_impl->log_atom_content_sof_mapping(atom_id, content_index, programming_file_bit);
}

void ASMRAM_MEMORY_CONTENT_REGISTRAR::dissect_content_of_ram_atom(CDB_ATOM_NODE* atom) {
    m_impl->dissect_content_of_ram_atom(atom);
}
