// Netlist files: a block netlist read from and written as JSON text (the element tree of
// BSG_NETLIST::dump_json_obj, two blanks of indentation, one line feed at the end).
#pragma once

#include "blocknet_export.h"

#include <ostream>
#include <string>

class BSG_NETLIST;

// Reads the netlist file into a netlist that has no nodes yet. The text is read strictly: text that is not
// JSON (a truncated file), a key given twice in one object, a number beyond the 32-bit range, a key or a
// value that the layout does not have, a node name given twice. On a fault the netlist is left
// as it was and the result is the one line "<file>: <place>: <fault>" (without the place when the fault
// is the whole file's); "" on success.
BLOCKNET_EXPORT std::string bsg_read_netlist_json_file(const std::string& path, BSG_NETLIST& netlist);

// The same for a text in memory; file_label stands for the file in the fault line.
BLOCKNET_EXPORT std::string bsg_read_netlist_json_text(const std::string& text, const std::string& file_label,
                                                       BSG_NETLIST& netlist);

// Writes the netlist's JSON text to the stream as it is made, holding no more than one node's part of it
// at a time. A name that is not valid UTF-8 cannot be written as JSON: json::Exception with the fault
// (the stream may have taken part of the text by then).
BLOCKNET_EXPORT void bsg_write_netlist_json(std::ostream& os, BSG_NETLIST& netlist);

// The netlist's JSON text in memory, as bsg_write_netlist_json writes it.
BLOCKNET_EXPORT std::string bsg_write_netlist_json_text(BSG_NETLIST& netlist);
