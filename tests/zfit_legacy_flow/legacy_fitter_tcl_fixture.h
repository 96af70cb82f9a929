// An interpreter with the host package and ::zentor::legacy_fitter loaded as the host loads it: the
// static package "Legacy_fitter" that the library declared at load. Its commands are imported into the
// global namespace, as a script does.
#pragma once

#include "../platform/tclglue_fixture.h"

class LEGACY_FITTER_TCL_TEST : public KTCL_HOST_TEST {
protected:
    void SetUp() override {
        KTCL_HOST_TEST::SetUp();
        if (HasFatalFailure())
            return;
        if (load_package()) {
            ASSERT_EQ(eval("load {} Legacy_fitter"), TCL_OK) << result();
            ASSERT_EQ(eval("namespace import ::zentor::legacy_fitter::*"), TCL_OK) << result();
        }
    }

    virtual bool load_package() const { return true; }
};
