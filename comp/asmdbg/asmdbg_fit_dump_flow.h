// The flow "fit_dump": writes the pin assignment of the compiled design as a FIT file (option "fit") and
// a full-chip FFIT file (option "ffit") into the output folder, named after the chip. Each file is
// written whole through the project's output writer, and the two are put in place as one unit of the
// project's output set: a run that stops or is killed leaves the earlier files or the new ones.
#pragma once

#include "asmdbg_debug_flow.h"

#include "filecore/fio_path.h"

#include <iosfwd>
#include <memory>
#include <string>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class DEV_PAD_INFO;
class DEV_PKG_INFO;
class FIO_OUTPUT_FILE;

class BITSDEBUG_EXPORT ASMDBG_FIT_DUMP_FLOW final : public ASMDBG_DEBUG_FLOW {
public:
    ASMDBG_FIT_DUMP_FLOW();
    explicit ASMDBG_FIT_DUMP_FLOW(std::list<const char*>* args);
    ~ASMDBG_FIT_DUMP_FLOW() override;

    void reset() override;
    void initialize() override;
    void run() override;
    void finalize() override {}
    void dump_atoms(std::ostream& fit, std::ostream& ffit);
    void dump_pin(CDB_ATOM_NODE* atom, std::ostream& fit, std::ostream& ffit);

private:
    // Opens the file of the extension, with its header written; "Unable to open ... file!" when it
    // cannot be made.
    std::unique_ptr<FIO_OUTPUT_FILE> open(const char* extension, const char* error);
    // Renames the finished file over its name; a write that failed is posted and ends the run.
    void commit(std::unique_ptr<FIO_OUTPUT_FILE>& file);

    bool m_write_ffit = false;
    bool m_write_fit = false;
    CDB_ATOM_NETLIST* m_atom_netlist = nullptr;
    DEV_PAD_INFO* m_pad_info = nullptr;
    DEV_PKG_INFO* m_pkg_info = nullptr;
    FIO_PATH m_output_path;
    std::string m_part_name;
    std::unique_ptr<FIO_OUTPUT_FILE> m_fit;
    std::unique_ptr<FIO_OUTPUT_FILE> m_ffit;
};

class BITSDEBUG_EXPORT ASMDBG_FIT_DUMP_FLOW_FACTORY final : public ASMDBG_DEBUG_FLOW_FACTORY {
public:
    ASMDBG_DEBUG_FLOW* create_flow(std::list<const char*>* args) override {
        return new ASMDBG_FIT_DUMP_FLOW(args);
    }
    ASMDBG_DEBUG_FLOW* create_flow() override { return new ASMDBG_FIT_DUMP_FLOW(); }
};
