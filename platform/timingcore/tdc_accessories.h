// The timing-analysis accessories: build a timing netlist over the atom netlist, compute slacks on it
// and answer whether a netlist change may start and whether it kept timing. The flows use it for the
// slack emulation of the single-command flow and the staged flow's pre- and post-change steps.
//
// The stand-in computes nothing: each call is one line of its call log and answers what a test
// scripted (success and a figure of merit of 0 by default).
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CMP_FACADE;

class PLATFORM_EXPORT TDC_ACCESSORIES {
public:
    // Builds the timing netlist over `netlist`; `settings` is the caller's settings record, read as five
    // 32-bit words ("initialize_netlist <w1> <w2> <w3> <w4> <w5> <mode> <0|1>", the words in hex; the
    // second word's low byte only). False for a null netlist or when scripted to fail.
    bool initialize_netlist(CMP_FACADE* facade, CDB_ATOM_NETLIST* netlist, const void* settings, int mode,
                            bool from_scratch);
    // Computes the slacks ("compute_slack <a> <b> <c> <0|1>").
    bool compute_slack(int from, int to, int corner, bool all_paths);
    // The figure of merit of the last slack computation.
    int get_figure_of_merit() const;
    // Writes the slack results under a name ("write_results <name>").
    void write_results(const char* name);
    // Whether a netlist change may start, and whether a finished change kept timing ("pre_change",
    // "post_change").
    bool is_pre_change_ok(CMP_FACADE* facade);
    bool is_post_change_ok(CMP_FACADE* facade);
};

// The process's accessories; never null unless a test made them absent.
PLATFORM_EXPORT TDC_ACCESSORIES* tdc_get_accessories();

// ---- test hooks ----
PLATFORM_EXPORT const std::vector<std::string>& tdc_get_call_log();
PLATFORM_EXPORT void tdc_script_absent(bool absent);
PLATFORM_EXPORT void tdc_script_netlist_fails(bool fails);
PLATFORM_EXPORT void tdc_script_slack_fails(bool fails);
PLATFORM_EXPORT void tdc_script_figure_of_merit(int value);
PLATFORM_EXPORT void tdc_script_pre_change(bool ok);
PLATFORM_EXPORT void tdc_script_post_change(bool ok);
