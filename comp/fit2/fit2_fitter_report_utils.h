// What the two sources of the staged flow's report manager share inside the library.
#pragma once

// The module's debug line (tag "FIT2_RPT", through the memory library's debug call).
void fit2_rpt_debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The module's internal error (tag "FIT2_RPT"); never returns.
[[noreturn]] void fit2_rpt_internal_error(const char* text, const char* file, int line);
