// The per-pin facts behind CUT_ATOM_IO's pin answers (cut_atom_util.h), one entry per atom id that
// tests and the loader fill through CUT_ATOM_IO::pin_data; an atom without an entry has these defaults.
#pragma once

#include <map>
#include <set>
#include <string>

class CDB_ATOM_NODE;

struct CUT_ATOM_IO_DELAY_SETTING {
    int index = 0;    // index of the pin's value among the setting's values
    std::string text; // the value as the utility writes it
};

struct CUT_ATOM_IO_PIN_DATA {
    bool skipped = false;     // a pin the pin reports leave out
    unsigned pin_classes = 0; // bit c set: the pin is of pin class c
    bool input_register = false;
    bool output_register = false;
    bool oe_register = false;
    bool input_register_powers_up = false;
    bool output_register_powers_up = false;
    bool bus_hold = false;
    bool weak_pull_up = false;
    bool open_drain = false;
    unsigned reserved_kinds = 0; // bit k set: reserved as kind k (is_reserved_pin)
    int oct_impedance_matching = 1; // DEV_OCT_IMPEDANCE_MATCHING_ENUM, 1 off
    int current_strength = 1;       // DEV_CURRENT_STRENGTH_ENUM, 1 default
    int output_duty_cycle = 1;      // DEV_OUTPUT_DUTY_CYCLE_ENUM, 1 off
    int output_duty_cycle_delay = 0;
    bool buffers_shared = false; // the out-flag of the buffer look-ups
    CDB_ATOM_NODE* partner = nullptr;
    CDB_ATOM_NODE* pseudo_diff_output = nullptr; // of an output buffer
    std::set<int> delay_chain_kinds;
    bool one_pad_to_core_chain = false;
    std::map<int, CUT_ATOM_IO_DELAY_SETTING> delay_chain_settings;
    bool alternate_delay_path = false;
    unsigned vref_group = 0; // the pin's VREF group (0 none, 1 VREFA, 2 VREFB)
};
