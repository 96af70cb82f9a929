// The block netlist of a fitted project: zen_blocknet <project folder> opens the project the fitter saved
// in <project>/db as the assembler host does, makes its part's device current, opens the project for the
// block importer (bsgi_init_project), imports its atom netlist, runs the tracked hard-block flows when
// asked (bsgi_run_listed_flows, over the chip entry's routing-element networks built from the fitted
// routing), prints the block-connection dump of named blocks, commits the netlist's recipes, tidies it
// (bsgi_optimize_bsg_netlist; with rename_pins also bsgi_rename_pins_to_icd_names), closes the project
// whatever happened (bsgi_unload_project) and writes <project>/output/<revision>.blocks.v and
// <revision>.blocks.json. Either both files are written or neither, and a failed run says why in one line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A driven input of an atom that the block netlist leaves out, named with why (one warning per atom and
// input port).
constexpr unsigned ZEN_BLOCKNET_MSG_CONNECTION_LEFT_OUT = 900510;

struct ZEN_BLOCKNET_IMPORT_OPTIONS {
    bool rename_pins = false;
    // Block types whose blocks are imported, and every block type of the project's block configuration
    // model; "bits" flows instead of "bcm" ones with force_bits.
    std::vector<std::string> flows;
    bool all_flows = false;
    bool force_bits = false;
    // Block instances whose block-connection ports are dumped.
    std::vector<std::string> dump_fcd;
};

struct ZEN_BLOCKNET_PROJECT_RESULT {
    bool ok = false;
    std::string error; // one line, when !ok
    std::string design;
    std::size_t nodes = 0, nets = 0, pins = 0;
    std::string verilog_path, json_path;
};

ZEN_BLOCKNET_PROJECT_RESULT zen_blocknet_from_project(const std::string& project_folder, bool rename_pins);
ZEN_BLOCKNET_PROJECT_RESULT zen_blocknet_from_project(const std::string& project_folder,
                                                      const ZEN_BLOCKNET_IMPORT_OPTIONS& options);

class BSG_NETLIST;

// The same steps up to the files: the project's block netlist into `netlist` (an empty one). "" when it
// was made, else the one line saying why not.
std::string zen_blocknet_import_project(const std::string& project_folder, bool rename_pins,
                                        BSG_NETLIST& netlist);
std::string zen_blocknet_import_project(const std::string& project_folder,
                                        const ZEN_BLOCKNET_IMPORT_OPTIONS& options, BSG_NETLIST& netlist);

// The output file names of a revision.
std::string zen_blocknet_verilog_name(const std::string& revision);
std::string zen_blocknet_json_name(const std::string& revision);
