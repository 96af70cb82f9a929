// ::zentor::host::freeze_clock, the test hook that holds the general library's clock (gencore/gen_time.h)
// so that a run's dates and elapsed times, and with them its reports, are the same on every run:
//   ::zentor::host::freeze_clock <seconds since 1970>   holds the clock there
//   ::zentor::host::freeze_clock off                     lets it run again
#include "gencore/gen_time.h"
#include "tclglue/ktcl_internal.h"
#include "tclglue/ktcl_package.h"

#include <cstring>

namespace {

int host_freeze_clock(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
    KTCL_ARGS args;
    bool help = false;
    if (ktcl_parse_host_arguments("freeze_clock", args, &help, objc, objv) != TCL_OK || help)
        return help ? TCL_OK : TCL_ERROR;
    const char* word = args.get_one_arg_pos_option(0);
    if (std::strcmp(word, "off") == 0) {
        gen_unfreeze_clock();
        return TCL_OK;
    }
    Tcl_Obj* value = Tcl_NewStringObj(word, -1);
    Tcl_IncrRefCount(value);
    Tcl_WideInt seconds = 0;
    const bool number = Tcl_GetWideIntFromObj(nullptr, value, &seconds) == TCL_OK;
    Tcl_DecrRefCount(value);
    if (!number || seconds < 0) {
        ktcl_error_msg(interp, "ERROR: ::zentor::host::freeze_clock needs seconds since 1970 or off");
        return TCL_ERROR;
    }
    gen_freeze_clock(static_cast<std::time_t>(seconds));
    return TCL_OK;
}

} // namespace

bool ktcl_create_host_clock_commands(Tcl_Interp* interp) {
    return ktcl_create_host_command(interp, "freeze_clock", host_freeze_clock, true);
}
