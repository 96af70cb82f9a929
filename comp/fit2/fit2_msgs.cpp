#include "fit2_msgs.h"

#include "msg_factory_sys.h"

#include <cstdarg>
#include <iterator>

namespace {

constexpr MSG_POST_TYPE E = MSG_POST_TYPE_ERROR;
constexpr MSG_POST_TYPE I = MSG_POST_TYPE_INFO;
constexpr MSG_POST_TYPE W = MSG_POST_TYPE_WARNING;

const unsigned s_ids[] = {
    11776, 11777, 11778, 11787, 11789, 11785, 11779, 11780, 11781, 11782, 11783,
    11788, 11892, 11893, 11900, 11784, 11775, 11786, 11793, 11908, 11909, 12293,
};

const MSG_POST_TYPE s_types[] = {
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, // 11776 .. 11900
    W,                                           // 11784
    I, I, I, I, I, I,                            // 11775 .. 12293
};

static_assert(std::size(s_ids) == 22 && std::size(s_ids) == std::size(s_types), "one post type per id");

const MSG_ID_REGISTRAR s_registrar(s_ids, s_types, std::size(s_ids));

const char* const FILE_NAME = __FILE__;

const char* const TAG = "FIT2";

MSG_FACTORY_DEFINE_MAKERS(FILE_NAME, TAG)

} // namespace

MSG_E* EFIT2_PARTITION_MERGE_NOT_RUN(const char* top_name) {
    return make_error(11776,
                      "Run Partition Merge (zentor_cdb --merge) with top-level entity name \"%1!s!\" before "
                      "running Fitter (zentor_fit)/EFIT2_PARTITION_MERGE_NOT_RUN",
                      top_name);
}

MSG_E* EFIT2_ZSYN_NOT_RUN(const char* top_name) {
    return make_error(11777,
                      "Run Analysis and Synthesis (zentor_map) with top-level entity name \"%1!s!\" before "
                      "running Fitter (zentor_fit)/EFIT2_ZSYN_NOT_RUN",
                      top_name);
}

MSG_E* EFIT2_PART_NOT_VALID(const char* part_name) {
    return make_error(11778, "Device part \"%1!s!\" is illegal/EFIT2_PART_NOT_VALID", part_name);
}

MSG_E* EFIT2_FAMILY_NOT_VALID(const char* family_name) {
    return make_error(11787, "Family \"%1!s!\" is illegal/EFIT2_FAMILY_NOT_VALID", family_name);
}

MSG_E* EFIT2_DEVICE_NOT_INSTALLED(const char* device_name) {
    return make_error(11789,
                      "The device \"%1!s!\" is not valid as not all the required device files are "
                      "installed/EFIT2_DEVICE_NOT_INSTALLED",
                      device_name);
}

MSG_E* EFIT2_AUTO_PART_NOT_VALID(const char* family_name) {
    return make_error(11785,
                      "Use of the AUTO device part is not supported for family %1!s!. Ensure a valid device "
                      "part is selected before running the Fitter./EFIT2_AUTO_PART_NOT_VALID",
                      family_name);
}

MSG_E* EFIT2_ZSYN_RUN_FOR_ZIC(const char* top_name) {
    return make_error(
        11779,
        "Run Analysis and Synthesis (zentor_map) with Incremental Compilation set to Off for top-level "
        "entity name \"%1!s!\" before running Fitter (zentor_fit)/EFIT2_ZSYN_RUN_FOR_ZIC",
        top_name);
}

MSG_E* EFIT2_MERGE_RUN_FOR_ZIC(const char* top_name) {
    return make_error(
        11780,
        "Run Partition Merge (zentor_cdb --merge) with Incremental Compilation set to incremental synthesis "
        "for top-level entity name \"%1!s!\" before running Fitter (zentor_fit)/EFIT2_MERGE_RUN_FOR_ZIC",
        top_name);
}

MSG_E* EFIT2_ZSYN_NOT_RUN_FOR_ZIC(const char* top_name) {
    return make_error(
        11781,
        "Run Analysis and Synthesis (zentor_map) with Incremental Compilation enabled for top-level entity "
        "name \"%1!s!\" before running Fitter (zentor_fit)/EFIT2_ZSYN_NOT_RUN_FOR_ZIC",
        top_name);
}

MSG_E* EFIT2_RUN_ZSYN_WITH_FAMILY_PART(const char* family_name, const char* part_name) {
    return make_error(
        11782,
        "Analysis and Synthesis (zentor_map) must be run using device family %1!s! before running the Fitter "
        "(zentor_fit) with device part %2!s!/EFIT2_RUN_ZSYN_WITH_FAMILY_PART",
        family_name, part_name);
}

MSG_E* EFIT2_RUN_ZSYN_WITH_FAMILY(const char* family_name) {
    return make_error(11783,
                      "Analysis and Synthesis (zentor_map) must be run using device family %1!s! before "
                      "running the Fitter (zentor_fit)/EFIT2_RUN_ZSYN_WITH_FAMILY",
                      family_name);
}

MSG_E* EFIT2_INTERACTIVE_TCL_FITTER_NOT_SUPPORTED(const char* family_name) {
    return make_error(11788,
                      "Interactive use of the Zentor Fitter (zentor_fit) is not supported using the device "
                      "family %1!s!/EFIT2_INTERACTIVE_TCL_FITTER_NOT_SUPPORTED",
                      family_name);
}

MSG_E* EFIT2_COULD_NOT_CREATE_FITTER_NETLIST() {
    return make_error(11900, "An error has occurred while trying to create the Fitter "
                             "netlist./EFIT2_COULD_NOT_CREATE_FITTER_NETLIST");
}

MSG_POST* WFIT2_NO_CMP_BPM_DATA() {
    return make_warning(11784,
                        "Design partition boundaries were not preserved on a previous compilation - Design "
                        "partitions will not be used for this compilation/WFIT2_NO_CMP_BPM_DATA");
}

MSG_POST* IFIT2_SUCCESSFULLY_CREATED_FITTER_NETLIST(const char* elapsed_time) {
    return make_info(11775,
                     "Created the fitter netlist successfully: elapsed time is "
                     "%1!s!/IFIT2_SUCCESSFULLY_CREATED_FITTER_NETLIST",
                     elapsed_time);
}

MSG_POST* IFIT2_SUCCESSFULLY_DELETED_FITTER_NETLIST() {
    return make_info(11786, "Fitter netlist successfully deleted./IFIT2_SUCCESSFULLY_DELETED_FITTER_NETLIST");
}

MSG_POST* IFIT2_SUCCESSFULLY_SPLIT_FITTER_NETLIST() {
    return make_info(11793, "Fitter netlist successfully split./IFIT2_SUCCESSFULLY_SPLIT_FITTER_NETLIST");
}

MSG_POST* IFIT2_SUCCESSFULLY_CREATED_TIMING_NETLIST(const char* seconds) {
    return make_info(
        11908,
        "Timing netlist sucessfully created in %1!s! seconds./IFIT2_SUCCESSFULLY_CREATED_TIMING_NETLIST",
        seconds);
}

MSG_POST* IFIT2_SUCCESSFULLY_DELETED_TIMING_NETLIST() {
    return make_info(11909, "Timing netlist successfully deleted./IFIT2_SUCCESSFULLY_DELETED_TIMING_NETLIST");
}

MSG_POST* IFIT2_SUCCESSFULLY_ENTERED_INTERACTIVE_PERIPHERY_MODE(const char* elapsed_time) {
    return make_info(12293,
                     "Interactive periphery fitter initialization successful: elapsed time is "
                     "%1!s!/IFIT2_SUCCESSFULLY_ENTERED_INTERACTIVE_PERIPHERY_MODE",
                     elapsed_time);
}
