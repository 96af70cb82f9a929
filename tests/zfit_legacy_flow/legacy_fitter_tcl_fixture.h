// An interpreter with the host package and ::zentor::legacy_fitter loaded as the host loads it: the
// static package "Legacy_fitter" that the library declared at load.
#pragma once

#include "zen_test.h"

#include "tclglue/ktcl_package.h"

#include <tcl.h>

#include <string>

class LEGACY_FITTER_TCL_TEST : public zen_test::STANDIN_TEST {
protected:
    static void SetUpTestSuite() { Tcl_FindExecutable(nullptr); }

    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_interp = Tcl_CreateInterp();
        ASSERT_EQ(Zentor_host_Init(m_interp), TCL_OK);
        if (load_package()) {
            ASSERT_EQ(eval("load {} Legacy_fitter"), TCL_OK) << result();
        }
    }

    void TearDown() override {
        Tcl_DeleteInterp(m_interp);
        STANDIN_TEST::TearDown();
    }

    virtual bool load_package() const { return true; }

    int eval(const std::string& script) { return Tcl_EvalEx(m_interp, script.c_str(), -1, TCL_EVAL_GLOBAL); }
    std::string result() const { return Tcl_GetStringResult(m_interp); }

    Tcl_Interp* m_interp = nullptr;
};
