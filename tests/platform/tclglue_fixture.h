// An interpreter as the host gives it to the packages: created for each test with ::zentor::host loaded,
// so the glue records it as the current interpreter.
#pragma once

#include "zen_test.h"

#include "tclglue/ktcl_package.h"

#include <tcl.h>

#include <string>

class KTCL_HOST_TEST : public zen_test::STANDIN_TEST {
protected:
    static void SetUpTestSuite() { Tcl_FindExecutable(nullptr); }

    void SetUp() override {
        STANDIN_TEST::SetUp();
        m_interp = Tcl_CreateInterp();
        ASSERT_EQ(Zentor_host_Init(m_interp), TCL_OK);
    }

    void TearDown() override {
        if (m_interp != nullptr)
            Tcl_DeleteInterp(m_interp);
        STANDIN_TEST::TearDown();
    }

    int eval(const std::string& script) { return Tcl_EvalEx(m_interp, script.c_str(), -1, TCL_EVAL_GLOBAL); }
    std::string result() const { return Tcl_GetStringResult(m_interp); }

    Tcl_Interp* m_interp = nullptr;
};
