// Fixara compiles (base family 45): the run's state record and the checks of preparation. The record
// follows the same per-run life as the Pinwatch record (zfit_pinwatch.h); its flags start clear in
// every run.
#pragma once

#include "classicflow_export.h"

class CMP_FACADE;
class ZFIT_FRAMEWORK;

struct ZFIT_FIXARA_STATE {
    bool m_fixara_compile = false;
    // The netlist came from an imported prototype project.
    bool m_prototype_import_compile = false;
    bool m_globals_file_found = false;
    bool m_region_file_found = false;
    CMP_FACADE* m_facade = nullptr;
};

CLASSICFLOW_EXPORT ZFIT_FIXARA_STATE* zfit_get_fixara_state();
CLASSICFLOW_EXPORT void zfit_reset_fixara_state();

CLASSICFLOW_EXPORT bool zfit_check_fixara(ZFIT_FIXARA_STATE* state, ZFIT_FRAMEWORK* framework);
CLASSICFLOW_EXPORT bool zfit_check_fixara_files(ZFIT_FIXARA_STATE* state);
// The revision (the framework's compile-action-point text) names an exported prototype project in the
// working folder. A revision that is not a plain file name never matches.
CLASSICFLOW_EXPORT bool zfit_is_fixara_prototype_project(const char* revision);
