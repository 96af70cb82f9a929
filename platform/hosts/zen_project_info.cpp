// Prints what the stand-ins read of a project: for now its settings file.
#include "msgcore/msg_internal_error.h"
#include "settingsfile/cfg_settings.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <settings file>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!cfg_load_settings_file(argv[1], &error)) {
        std::fprintf(stderr, "Error: %s\n", error.c_str());
        return 1;
    }
    std::printf("Settings file %s loaded\n", argv[1]);
    std::printf("use_new_rpt is %s\n", cfg_is_on("use_new_rpt", false) ? "on" : "off");
    std::printf("rpt_non_global_high_fanout_signals_max_rows = %d\n",
                cfg_get_int_value("rpt_non_global_high_fanout_signals_max_rows", 1000));
    return 0;
}
