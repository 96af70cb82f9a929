// Register, reset and leveling-clock modes of an I/O atom, numbered as the settings interface numbers
// them.
#pragma once

enum CDB_IO_REGISTER_MODE_ENUM : int {};
enum CDB_IO_RESET_MODE_ENUM : int {};
enum CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_ENUM : int {};
