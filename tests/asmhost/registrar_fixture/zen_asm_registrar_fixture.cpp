// A block module library for the host's tests that offers a memory-content registrar: it logs what the
// host does with it, and can offer an entry without its destroy function.
#include "asm_host_module.h"
#include "asmcc_model_export.h"

#include <string>
#include <vector>

namespace {

std::string s_log;
bool s_incomplete = false;

void note(const std::string& event) {
    s_log += s_log.empty() ? event : ";" + event;
}

ASMRAM_MEMORY_CONTENT_REGISTRAR* create(CMP_FACADE* facade) {
    note(facade != nullptr ? "create over the facade" : "create without a facade");
    return reinterpret_cast<ASMRAM_MEMORY_CONTENT_REGISTRAR*>(new int(0));
}

void destroy(ASMRAM_MEMORY_CONTENT_REGISTRAR* registrar) {
    note(ASM_MODEL::s_memory_content_registrar == nullptr ? "destroy after unregistering"
                                                          : "destroy while registered");
    delete reinterpret_cast<int*>(registrar);
}

void create_models(const CDB_CHIP_DB_ENTRY*, std::vector<ASM_MODEL*>&) {
    note(ASM_MODEL::s_memory_content_registrar != nullptr ? "models see it registered" : "models see none");
}

const ASM_HOST_MODULE MODULE = {"zen_asm_registrar_fixture", create_models, nullptr};
const ASM_HOST_REGISTRAR_ENTRY ENTRY = {create, destroy};
const ASM_HOST_REGISTRAR_ENTRY INCOMPLETE_ENTRY = {create, nullptr};

} // namespace

extern "C" __attribute__((visibility("default"))) const ASM_HOST_MODULE* zen_asm_host_module() {
    return &MODULE;
}

extern "C" __attribute__((visibility("default"))) const ASM_HOST_REGISTRAR_ENTRY*
zen_asm_host_memory_content_registrar() {
    return s_incomplete ? &INCOMPLETE_ENTRY : &ENTRY;
}

// The test's handles: the events so far (emptied by the call) and the entry's form.
extern "C" __attribute__((visibility("default"))) void zen_asm_registrar_fixture_take_log(std::string* log) {
    *log = s_log;
    s_log.clear();
}

extern "C" __attribute__((visibility("default"))) void zen_asm_registrar_fixture_set_incomplete(bool on) {
    s_incomplete = on;
}
