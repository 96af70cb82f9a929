// The memory-content registrar: which programming-file bit received each bit of a memory-initialisation
// file of the medium RAM blocks.
//
// The assembler host builds it over the compiler facade and registers it in
// ASM_MODEL::s_memory_content_registrar before the phases. The medium-block content writer logs every bit
// it writes for an atom (atom id, content index, programming-file bit) and then asks for the atom to be
// dissected: each slice's file is read again, checked against the atom's content, and for the files the
// registrar keeps a record of ("meabrom00.mif" only), every (address, bit number) of the file gets the
// programming-file bits written for it. The host asks for a file's record after the run.
#pragma once

#include "bitsram_export.h"
#include "zen_long_sys.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class CDB_ATOM_NODE;
class CMP_FACADE;
class ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL;

// The record of one file: the programming-file bits of every (address, bit number) of the file.
class BITSRAM_EXPORT ASMRAM_MEMORY_CONTENT_REP_IMPL {
public:
    using KEY = std::pair<ulong32, ulong32>; // (address, bit number)
    using BITS = std::set<ulong32>;

    void add(ulong32 address, ulong32 bit_number, ulong32 programming_file_bit);
    // Null when the pair has no bit.
    const BITS* find(ulong32 address, ulong32 bit_number) const;
    const std::map<KEY, std::unique_ptr<BITS>>& entries() const { return m_entries; }

private:
    std::map<KEY, std::unique_ptr<BITS>> m_entries;
};

class BITSRAM_EXPORT ASMRAM_MEMORY_CONTENT_REGISTRAR {
public:
    explicit ASMRAM_MEMORY_CONTENT_REGISTRAR(CMP_FACADE* facade);
    ~ASMRAM_MEMORY_CONTENT_REGISTRAR();
    // One registrar owns its records; copies would share or lose them.
    ASMRAM_MEMORY_CONTENT_REGISTRAR(const ASMRAM_MEMORY_CONTENT_REGISTRAR&) = delete;
    ASMRAM_MEMORY_CONTENT_REGISTRAR& operator=(const ASMRAM_MEMORY_CONTENT_REGISTRAR&) = delete;

    // The record kept for exactly that file name; null when none is kept.
    ASMRAM_MEMORY_CONTENT_REP_IMPL* get_memory_content_rep(std::string& file_name);
    // One written bit of the atom; a bit of another atom first drops what the previous atom logged.
    void log_atom_content_sof_mapping(ulong32 atom_id, ulong32 content_index, int programming_file_bit);
    // Checks the atom's slices against their files and records their bits (the atom must be the one
    // that logged last).
    void dissect_content_of_ram_atom(CDB_ATOM_NODE* atom);

private:
    ASMRAM_MEMORY_CONTENT_REGISTRAR_IMPL* m_impl;
};

// Whether a slice of one of the atom's data outputs names a memory-initialisation file.
BITSRAM_EXPORT bool asmram_ram_has_content_file(const CDB_ATOM_NODE* atom);
