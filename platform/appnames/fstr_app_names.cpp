#include "appnames/fstr_app_names.h"

std::string fstr_get_app_name(int executable) {
    switch (executable) {
    case FSTR_EXECUTABLE_FITTER:
        return "Fitter";
    case FSTR_EXECUTABLE_TIMING_ANALYZER:
        return "Timing Analyzer";
    default:
        return std::string();
    }
}
