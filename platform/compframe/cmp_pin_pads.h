// Pins as the compile stages before the fitter leave them for a family whose I/O is a pad with buffers.
//
// A design may give its pins as pin atoms (CDB_ATOM_PIN). On a family whose devices take user I/O on pad
// cells with buffer cells beside them, the earlier stages map each such pin onto the family's I/O atoms:
// the pin becomes its pad (CDB_ATOM_IO_PAD, same id, name, path, bits, location and settings), an input
// pin gets an input buffer "<name>~ibuf" between the pad and the inputs it fed, an output pin an output
// buffer "<name>~obuf" between its driver and the pad (a bidirectional pin both). The settings that belong
// to a buffer (termination, bus hold, drive, slew, duty cycle) go from the pin to its buffers. An atom of
// the buffer's name and type already in the design and connected to nothing (as a saved fitted project
// lists it) is taken as the pin's buffer; when another atom has the name, the buffer is named
// "<name>~ibuf~1" (~2, ...) instead.
//
// The project opening does this once, before anything else reads the netlist, so the fitter, the reports
// and the assembler see the same atoms. Families whose I/O is a pin atom keep their pins.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>

class CDB_ATOM_NETLIST;
class CGA_SETTING_STORE;

// Whether the family's I/O is a pad with buffers: one of its devices has pad cells (element 602) and no
// plain user I/O sites (element 163) on its die.
PLATFORM_EXPORT bool cmp_family_has_pad_cells(DEV_FAMILY_ENUM family);

// The names a pin's buffers take when the design leaves them free.
PLATFORM_EXPORT std::string cmp_pin_input_buffer_name(const std::string& pin_name);
PLATFORM_EXPORT std::string cmp_pin_output_buffer_name(const std::string& pin_name);

// Maps every pin atom of the netlist onto a pad and its buffers, as described above.
PLATFORM_EXPORT void cmp_map_pins_to_pads(CDB_ATOM_NETLIST& netlist, CGA_SETTING_STORE& store);
