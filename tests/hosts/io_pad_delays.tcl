# The pad delay example end to end: the fitter flow places its four pins on the pads their assignments
# name, and the assembler host writes each pad's delay-chain settings into the binary fields of VF10's I/O
# blocks (the reviewed listing): the deskew settings split into their two fields and whole, the static
# delay that takes uint 299 where the pad has it and uint 153 where it has not, and zeros for a pad that
# sets none of them. The atoms in reverse order give the same rows.
# Usage: tclsh io_pad_delays.tcl <library folder> <zen_project_info> <zen_gen_project> <zen_assemble>
source [file join [file dirname [info script]] host_fixture.tcl]
set assemble [lindex $argv 3]
set golden [file join $root tests golden hosts]

# The value of a binary field of `bits` bits at block `index` of the arch group at `base`, read from the
# listing's rows ("block_type index bit value address"); -1 when the listing writes none of its bits.
proc field_value {rows base bits index} {
    set first [expr {$base + $index * $bits}]
    set value 0
    set seen 0
    foreach row $rows {
        lassign $row - - - bit address
        if {$address >= $first && $address < $first + $bits} {
            incr seen
            set value [expr {$value | ($bit << ($address - $first))}]
        }
    }
    return [expr {$seen == $bits ? $value : -1}]
}

set folder [fitted_example io_pad_delays]
lassign [run_host $assemble $folder] status output
expect "the example assembles" {$status == 0}
set listing [file join $folder output io_pad_delays.bits.txt]
expect "the listing is the reviewed one" \
    {[file isfile $listing] && [read_bytes $listing] eq [read_bytes [file join $golden io_pad_delays.bits.txt]]}
set rows [lrange [split [string trimright [read_file $listing] \n] \n] 3 end]

# Arch group (its base and bits), the I/O block (pads 0 and 1 take din0 and din1, pads 2 and 4 dout0 and
# dout1) and the value the field holds (-1: the listing writes none of its bits).
foreach {what base bits index value} {
    "din0's deskew setting 144 whole (group 199)"            2048 6 0 45
    "din0's deskew setting 144, low field (group 2620)"      2584 2 0 1
    "din0's deskew setting 144, high field (group 2621)"     2600 4 0 11
    "din1's deskew setting 144, low field (group 2620)"      2584 2 1 2
    "din1's deskew setting 144, high field (group 2621)"     2600 4 1 1
    "dout0's deskew setting 152 whole (group 217)"           2352 6 2 58
    "dout0's deskew setting 152, low field (group 2628)"     2712 2 2 2
    "dout0's deskew setting 152, high field (group 2629)"    2728 4 2 14
    "din0's static delay 213 falls back to its uint 153"     2288 4 0 7
    "din1's static delay 213 takes its uint 299"             2288 4 1 9
    "din0's static delay 2606 is its uint 153"               2528 4 0 7
    "din1's T8 delay for the negative clock (group 2624)"   2648 4 1 13
    "din1's T8 delay for the positive clock (group 2625)"    2680 4 1 12
    "din0's data-in delays: group 313 index 0 reads uint 12" 2776 4 0 3
    "din0's data-in delays: group 313 index 1 reads uint 13" 2808 4 0 5
    "the rise/fall delay of 2618 is fixed at 3"              2560 2 4 3
    "dout1 sets no delay: its deskew field is 0"             2048 6 4 0
    "dout1 sets no delay: its static delay 2606 is 0"        2528 4 4 0
    "dout1 sets no delay: its static delay 224 is 0"         2496 4 4 0
    "dout0's slew rate (group 227)"                          2840 2 2 3
    "dout1's slew rate is the default (group 228)"           2856 2 4 2
    "an input pin has no slew rate"                          2840 2 0 -1
    "dout0's output buffer is enabled (group 2545)"          2872 1 2 1
    "an input pin's output buffer is not"                    2872 1 0 -1
    "dout0, a single-ended pin of a pair, is no differential output (group 232)" 2880 1 2 0
} {
    check $what [list field_value $rows $base $bits $index] $value
}

check_reversed io_pad_delays rows

finish io_pad_delays
