// The reach report: for every setting class of the block modules' factories, the devices whose assembler
// databases list its arch-group types and the shipped examples whose listings hold rows it wrote.
#pragma once

#include <string>

// Prints the report of the modules that are built: one tab-separated line per class (module, type ids,
// class, devices, examples, the reason where the class stands in the documented list), then one totals
// line per module and one for all. `listings` is the folder of the examples' reviewed listings
// (<example>.bits.txt); `documented` the document whose table "Classes no device or example reaches"
// gives the classes that cannot be reached, each with its reason (a type "*": every type of the class).
// False with a message on standard error when either cannot be read.
bool zen_print_reach(const std::string& listings, const std::string& documented);
