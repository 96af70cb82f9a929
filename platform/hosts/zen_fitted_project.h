// The fitted project of a project folder, opened as the hosts that read a fit take it: a fit killed while
// it put its files in place is completed first; the project must have been fitted (<project>/db), its
// fit must name a part and be of the project as it is now (the fit stamp), and its revision name must be
// a plain file name, since it names the output files.
#pragma once

#include "compframe/cmp_project.h"

#include <memory>
#include <string>

// Null with *error set to one line saying why when the fitted project cannot be taken.
std::unique_ptr<CMP_PROJECT> zen_open_fitted_project(const std::string& folder, std::string* error);
