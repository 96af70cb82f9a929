# The fitter report agrees with the design it reports: data inputs are no control signals and a clear with
# its documented usage is one; a ROM written as the project format's documentation shows reports its
# name, mode, size and block alike in the usage summary, its RAM row and the RAM Summary; the I/O standard
# a user assigns to an instance reaches its pin and is checked against the part, and the output pins of
# one bank agree on its VCCIO level; every shipped example's summary counts the DSP elements and
# macrocells its panels and netlist hold, its device resource guide the termination blocks and transceiver
# PMAs and PCSs of the netlist, and names every element it lists; its pin tables, .pin file and
# I/O Bank Usage agree, and the .pin file gives VCCINT its voltage; I/O Standard Usage lists each standard
# once, every bank that drives outputs is powered at their level in I/O Bank Usage and the .pin file's
# legend, Yes/No columns hold Yes or No, and a clock pin's fan-out is what it drives; every guide example
# reports its guide, whose design column counts the design's pins, PLLs, RAM blocks and configuration
# blocks (the ASMI and remote-update blocks of a changed copy included); an RLX III design with an M512 RAM
# and the reverse guide on fits; a PMA-direct serializer reads "PMA".
# Usage: tclsh report_agreement.tcl <library folder> <zen_project_info> <zen_gen_project>
source [file join [file dirname [info script]] host_fixture.tcl]
set fit_script [file join $root scripts fit_sample.tcl]
set tclsh [info nameofexecutable]

# Fits a project folder in a tclsh of its own, as a user runs it; {exit status} {console output}.
proc fit {folder} {
    global tclsh fit_script libdir
    return [run_host $tclsh $fit_script $libdir $folder]
}

# The trimmed cells of a text table row, "| a | b |"; a quoted cell ("b0|n1") keeps its bars.
proc split_cells {line} {
    set cells {}
    set cell ""
    set quoted 0
    foreach char [split [string range $line 1 end] ""] {
        if {$char eq "\"" } {
            set quoted [expr {!$quoted}]
        } elseif {$char eq "|" && !$quoted} {
            lappend cells [string trim $cell]
            set cell ""
            continue
        }
        append cell $char
    }
    return $cells
}

# The rows of the report table `name` in a text report: each row a list of its trimmed cells, the header
# row first; empty when the report has no such table.
proc table_rows {report name} {
    set rows {}
    set inside 0
    foreach line [split $report \n] {
        if {[regexp {^--- (.*) ---$} $line -> path]} {
            # The object's name follows the last " / " of its path; a name may hold a bare "/" ("I/O").
            set title [lindex [split [string map [list " / " \x01] $path] \x01] end]
            set inside [expr {$title eq $name}]
            continue
        }
        if {!$inside} {
            continue
        }
        if {![string match "|*" $line]} {
            if {[llength $rows] > 0} {
                break
            }
            continue
        }
        if {[regexp {^\|[-|]+\|$} $line]} {
            continue
        }
        lappend rows [split_cells $line]
    }
    return $rows
}

# The first cell after the row whose first cell is `label`; empty when there is none.
proc row_value {rows label {column 1}} {
    foreach row $rows {
        if {[lindex $row 0] eq $label} {
            return [lindex $row $column]
        }
    }
    return ""
}

# The used count of a usage cell ("3 / 1,000" or "3").
proc used_of {cell} {
    return [string map {, ""} [lindex [split $cell /] 0]]
}

# The cell of the named column in a row of a table whose header is the first row.
proc column_of {rows row column} {
    return [lindex $row [lsearch -exact [lindex $rows 0] $column]]
}

# A Sundra V project on SU10F256C6 with the atoms, connections and instances given (JSON texts).
proc small_project {folder atoms connections {instances ""}} {
    file mkdir $folder
    set name [file tail $folder]
    set text "\{\"format\": 1, \"revision\": \"$name\",
  \"chip\": \{\"name\": \"$name\", \"family\": \"Sundra V\", \"device\": \"SU10F256C6\"\},
  \"options\": \[\{\"var\": \"FAMILY\", \"kind\": \"string\", \"value\": \"Sundra V\"\}\],
  \"sections\": \[\{\"type\": \"CHIP_DEFAULT_SECTION\", \"name\": \"$name\"\},
               \{\"type\": \"DEFAULT_SECTION\", \"name\": \"$name\"\}\],
  \"instances\": \[$instances\],
  \"atoms\": \[$atoms\],
  \"connections\": \[$connections\]\}\n"
    write_file [file join $folder project.json] $text
    return $folder
}

proc pin {id name direction standard} {
    return "\{\"id\": $id, \"type\": \"CDB_ATOM_PIN\", \"name\": \"$name\", \"hpath\": \"top|$name\",
      \"pin\": \"$direction\", \"settings\": \{\"enum\": \{\"CGA_ENUM_IO_STANDARD\": \"$standard\"\}\}\}"
}

# ---- control signals ----

# A logic cell fed on DB_DATAA and DB_DATAB, a register clocked by a global clock and cleared through its
# active-low clear: with the clear's documented usage, and without it.
foreach {case clear_usage} {with_usage {, "usage": "DB_CLEAR"} without_usage {}} {
    set atoms [join [list [pin 1 clk input "2.5 V"] [pin 2 a input "2.5 V"] [pin 3 b input "2.5 V"] \
        [pin 4 rst_n input "2.5 V"] [pin 5 q output "2.5 V"] \
        {{"id": 6, "type": "CDB_ATOM_LCELL_COMB", "name": "comb", "hpath": "top|comb"}} \
        {{"id": 7, "type": "CDB_ATOM_LCELL_FF", "name": "reg", "hpath": "top|reg"}}] ,\n]
    set connections [join [list \
        {{"from": [2, "DB_DATA_OUT", 0], "to": [6, "DB_DATAA", 0]}} \
        {{"from": [3, "DB_DATA_OUT", 0], "to": [6, "DB_DATAB", 0]}} \
        {{"from": [6, "DB_COMB_OUT", 0], "to": [7, "DB_DATA_IN", 0]}} \
        {{"from": [1, "DB_DATA_OUT", 0], "to": [7, "DB_CLK", 0], "global": 4, "usage": "DB_CLOCK"}} \
        "\{\"from\": \[4, \"DB_DATA_OUT\", 0\], \"to\": \[7, \"DB_CLRN\", 0\], \"inverted\": true$clear_usage\}" \
        {{"from": [7, "DB_REG_OUT", 0], "to": [5, "DB_DATA_IN", 0]}}] ,\n]
    set folder [small_project [file join $work control_$case] $atoms $connections]
    lassign [fit $folder] status output
    expect "control signals, $case: the design fits" {$status == 0}
    set rows [table_rows [read_file [file join $folder output control_$case.fit.rpt]] "Control Signals"]
    set usages {}
    foreach row [lrange $rows 1 end] {
        dict set usages [lindex $row 0] [column_of $rows $row Usage]
    }
    expect "control signals, $case: no input is listed as an asynchronous load" \
        {[lsearch -glob [dict values $usages] "*Async. load*"] < 0}
    expect "control signals, $case: the data inputs' drivers are no control signals" \
        {![dict exists $usages a] && ![dict exists $usages b]}
    expect "control signals, $case: the clock is one" {[dict exists $usages clk] && [dict get $usages clk] eq "Clock"}
    if {$case eq "with_usage"} {
        expect "control signals: the active-low clear with its usage is an asynchronous clear" \
            {[dict exists $usages rst_n] && [dict get $usages rst_n] eq "Async. clear"}
    } else {
        expect "control signals: the active-low clear without its usage is no control signal" \
            {![dict exists $usages rst_n]}
    }
}

# ---- the documentation's ROM ----

# The ROM example of docs/project-format.md, taken from the documentation itself, driving two output pins.
set doc [read_file [file join $root docs project-format.md]]
regexp {`(\{"id": 1, "type": "CDB_ATOM_RAM", "name": "rom".*?)`} $doc -> rom
expect "the documentation shows the ROM example" {[info exists rom]}
if {[info exists rom]} {
    set rom [string map {"\n  " " "} $rom]
    set folder [small_project [file join $work rom] [join [list $rom [pin 2 q0 output "2.5 V"] \
        [pin 3 q1 output "2.5 V"]] ,\n] [join [list \
        {{"from": [1, "DB_PORT_A_DATA_OUT", 0], "to": [2, "DB_DATA_IN", 0]}} \
        {{"from": [1, "DB_PORT_A_DATA_OUT", 1], "to": [3, "DB_DATA_IN", 0]}}] ,\n]]
    lassign [fit $folder] status output
    expect "the ROM example fits" {$status == 0}
    set report [read_file [file join $folder output rom.fit.rpt]]
    set summary [table_rows $report "Fitter Resource Usage Summary"]
    expect "the usage summary counts the ROM's M4K block" {[used_of [row_value $summary "M4K blocks"]] == 1}
    expect "the usage summary counts the ROM's 32 bits" {[used_of [row_value $summary "Total memory bits"]] == 32}
    set rams [table_rows $report "Fitter RAM Summary"]
    expect "the RAM Summary has one row for the ROM" {[llength $rams] == 2}
    set row [lindex $rams 1]
    expect "the ROM's row names it" {[string trim [column_of $rams $row Name] \"] eq "rom"}
    expect "the ROM's row gives its mode" {[column_of $rams $row Mode] eq "ROM"}
    expect "the ROM's row gives its size" {[column_of $rams $row Size] == 32}
    expect "the ROM's row gives its shape" {[column_of $rams $row "Port A Depth"] == 16 &&
        [column_of $rams $row "Port A Width"] == 2}
    expect "the ROM's row counts one M4K block" {[column_of $rams $row "M4K blocks"] == 1}
}

# A RAM that gives neither slices nor port A's range is refused naming what it lacks.
set folder [small_project [file join $work ram_unsized] \
    {{"id": 1, "type": "CDB_ATOM_RAM", "name": "ram", "hpath": "top|ram", "ram": {"block": "M4K"}}} ""]
lassign [fit $folder] status output
expect "a RAM without slices or range is refused" {$status == 1 &&
    [string match "*project.json: atoms\\\[0\\\].ram: a RAM without \"slices\" needs the range of port a*" $output]}

# ---- assigned I/O standards ----

# The sample on SU10F256C6 with an instance assignment of the I/O standard of top|dout (at PIN_A8, alone
# in its bank).
proc sample_assigning {folder standard} {
    copy_sample $folder [list {"device": "AUTO"} {"device": "SU10F256C6"} "\"value\": \"PIN_A8\"\}\]" \
        "\"value\": \"PIN_A8\"\}, \{\"var\": \"IO_STANDARD\", \"kind\": \"string\", \"value\": \"$standard\"\}\]"]
    return $folder
}

set folder [sample_assigning [file join $work lvttl] "3.3-V LVTTL"]
lassign [fit $folder] status output
set said "Error (119044): Pin top|dout uses I/O standard 3.3-V LVTTL, which is not available in SU10F256C6"
expect "an assigned standard the part lacks fails the fit" {$status == 1}
expect "the failure names the pin and the standard" {[lsearch -exact [split $output \n] $said] >= 0}
expect "with that error alone" {[string match "*; 1 error, 0 warnings" $output]}
expect "no fitted project is saved" {![file exists [file join $folder db project.json]]}

set folder [sample_assigning [file join $work assigned_1_8] "1.8 V"]
lassign [fit $folder] status output
expect "an assigned standard the part has fits" {$status == 0 && [string match "*; 0 errors, 0 warnings" $output]}
set outputs [table_rows [read_file [file join $folder output sample.fit.rpt]] "Output Pins"]
foreach row [lrange $outputs 1 end] {
    if {[lindex $row 0] eq "dout"} {
        set dout_standard [column_of $outputs $row "I/O Standard"]
    }
}
expect "the assigned standard is the pin's" {[info exists dout_standard] && $dout_standard eq "1.8 V"}

set folder [sample_assigning [file join $work unknown_standard] "4.2-V NONSUCH"]
lassign [fit $folder] status output
expect "an unknown assigned standard is refused where it is written" {$status == 1 &&
    [string match "*project.json: instances\\\[1\\\].options\\\[1\\\].value: unknown I/O standard \"4.2-V NONSUCH\"*" $output]}

# ---- one VCCIO level per bank ----

# Output pins at PIN_A5 and PIN_A6 (the second bank) and an input at PIN_A7, at the standards given.
proc bank_project {folder first second input} {
    set atoms [join [list [pin 1 d input "2.5 V"] [pin 2 o1 output $first] [pin 3 o2 output $second] \
        [pin 4 i1 input $input] [pin 5 o3 output $second]] ,\n]
    set connections [join [list {{"from": [1, "DB_DATA_OUT", 0], "to": [2, "DB_DATA_IN", 0]}} \
        {{"from": [1, "DB_DATA_OUT", 0], "to": [3, "DB_DATA_IN", 0]}} \
        {{"from": [4, "DB_DATA_OUT", 0], "to": [5, "DB_DATA_IN", 0]}}] ,\n]
    set instances [join [list \
        {{"path": "top|d", "options": [{"var": "LOCATION", "kind": "location", "value": "PIN_A1"}]}} \
        {{"path": "top|o1", "options": [{"var": "LOCATION", "kind": "location", "value": "PIN_A5"}]}} \
        {{"path": "top|o2", "options": [{"var": "LOCATION", "kind": "location", "value": "PIN_A6"}]}} \
        {{"path": "top|i1", "options": [{"var": "LOCATION", "kind": "location", "value": "PIN_A7"}]}} \
        {{"path": "top|o3", "options": [{"var": "LOCATION", "kind": "location", "value": "PIN_A2"}]}}] ,\n]
    return [small_project $folder $atoms $connections $instances]
}

lassign [fit [bank_project [file join $work mixed_bank] "1.2 V" "2.5 V" "2.5 V"]] status output
set said "Error (170004): Can't place pins top|o1 (1.2 V) and top|o2 (2.5 V) in I/O bank 2 -- their I/O\
 standards need different VCCIO levels"
expect "1.2 V and 2.5 V outputs in one bank fail the fit" {$status == 1}
expect "the failure names the bank, the pins and their standards" {[lsearch -exact [split $output \n] $said] >= 0}
expect "no fitted project is saved for the mixed bank" {![file exists [file join $work mixed_bank db project.json]]}

lassign [fit [bank_project [file join $work one_level_bank] "1.2 V" "1.2 V" "2.5 V"]] status output
expect "input pins do not set a bank's level: a 2.5 V input beside 1.2 V outputs fits" {$status == 0 &&
    [string match "*; 0 errors, 0 warnings" $output]}

# ---- a generated design ----

# Its logic cells use their data inputs A to D and its RAMs give their ranges: no asynchronous loads, and
# the memory bits of the summary are those of the RAM Summary's rows. Its 241 pins need SU80, the smallest
# Sundra V part with that much I/O, so no smaller device is suggested.
set folder [file join $work generated]
expect "the generator writes a design" {[catch {exec $gen_project $folder 3000 1}] == 0}
lassign [fit $folder] status output
expect "the generated design fits" {$status == 0}
expect "on SU80" {[string match "*Automatically selected device SU80F1152C6*" $output]}
expect "no smaller device is suggested where none holds the pins" {[string first "(119005)" $output] < 0}
set report [read_file [file join $folder output synthetic.fit.rpt]]
set rows [table_rows $report "Control Signals"]
set loads 0
foreach row [lrange $rows 1 end] {
    incr loads [string match "*Async. load*" [column_of $rows $row Usage]]
}
expect "the generated design's Control Signals list no asynchronous load" {$loads == 0}
set bits [used_of [row_value [table_rows $report "Fitter Resource Usage Summary"] "Total memory bits"]]
set rams [table_rows $report "Fitter RAM Summary"]
set sizes 0
foreach row [lrange $rams 1 end] {
    incr sizes [string map {, ""} [column_of $rams $row Size]]
}
expect "the generated design's memory bits ($bits) are its RAM rows' sizes ($sizes)" {$bits > 0 && $bits == $sizes}

# With -lab-share the generator names a part with I/O for its pins.
set folder [file join $work generated_share]
catch {exec $gen_project $folder 3000 1 -lab-share 50} said
expect "-lab-share names a part that holds the pins" {[string match "*for part SU80F1152C6" $said]}
lassign [fit $folder] status output
expect "the design fits the part it names" {$status == 0 && [string match "*; 0 errors, 0 warnings" $output]}

# ---- every shipped example ----

# The I/O rows of a .pin file: a dict from location to {name direction standard voltage bank}; the rows are
# "name : location : dir. : standard : voltage : bank : assignment" below the dashed underline.
proc pin_file_rows {text} {
    set rows {}
    set inside 0
    foreach line [split $text \n] {
        if {[string match "Pin Name/Usage*" $line]} {
            set inside 1
            continue
        }
        if {!$inside || [string match "---*" $line] || [string trim $line] eq ""} {
            continue
        }
        set cells {}
        foreach cell [split $line :] {
            lappend cells [string trim $cell]
        }
        lassign $cells name location direction standard voltage bank
        dict set rows [string toupper $location] [list $name $direction $standard $voltage $bank]
    }
    return $rows
}

# The pin tables, the .pin file and I/O Bank Usage of a fitted example agree: every placed pin is an I/O
# row of the .pin file at its location with its name, direction and standard, and each bank's used count
# is the number of placed pins in it. The .pin file's VCCINT rows give a voltage: the one its legend
# names, where the legend has a VCCINT line.
proc check_pins_agree {example report pin_text} {
    set pin_rows [pin_file_rows $pin_text]
    set in_bank {}
    set placed_at {}
    foreach {table direction} {"Input Pins" input "Output Pins" output "Bidir Pins" bidir} {
        set rows [table_rows $report $table]
        foreach row [lrange $rows 1 end] {
            set name [string trim [column_of $rows $row "Pin Name"] \"]
            set location [column_of $rows $row "Pin #"]
            set bank [column_of $rows $row "I/O Bank"]
            set standard [column_of $rows $row "I/O Standard"]
            dict incr in_bank $bank
            set key [string toupper $location]
            dict set placed_at $key $name
            set found [expr {[dict exists $pin_rows $key] ? [dict get $pin_rows $key] : {}}]
            expect "$example: $name at $location is the .pin file's I/O row there ($found)" \
                {[lrange $found 0 2] eq [list $name $direction $standard] && [lindex $found 4] eq $bank}
        }
    }
    # The other way round: a row with a direction is a placed pin's (a pad no pin uses, a transceiver pad
    # that can carry a user pin among them, reads a word), and each word of the legend's that a row reads
    # has its legend line.
    dict for {location row} $pin_rows {
        lassign $row name direction
        if {$direction in {input output bidir}} {
            expect "$example: the .pin row at $location ($name, $direction) is a placed pin's" \
                {[dict exists $placed_at $location] && [dict get $placed_at $location] eq $name}
        }
        if {$name in {NC GND+ GND* GXB_GND* GXB_NC GXB_VCC*}} {
            expect "$example: the .pin legend explains $name, which $location reads" \
                {[string first "\n -- $name " $pin_text] >= 0}
        }
    }
    set banks [table_rows $report "I/O Bank Usage"]
    set listed {}
    foreach row [lrange $banks 1 end] {
        set bank [lindex $row 0]
        lappend listed $bank
        set placed [expr {[dict exists $in_bank $bank] ? [dict get $in_bank $bank] : 0}]
        set used [string trim [used_of [lindex $row 1]]]
        expect "$example: I/O Bank Usage counts $used in bank $bank, which holds $placed placed pins" \
            {$used == $placed}
    }
    foreach bank [dict keys $in_bank] {
        expect "$example: I/O Bank Usage lists bank $bank of a placed pin" {$bank in $listed}
    }
    # Each standard has one row of I/O Standard Usage, and it is a standard of the placed pins.
    set standards [dict values [dict map {key row} $pin_rows {lindex $row 2}]]
    set usage_rows [lrange [table_rows $report "I/O Standard Usage"] 1 end]
    set listed_standards {}
    foreach row $usage_rows {
        set standard [lindex $row 0]
        expect "$example: I/O Standard Usage lists $standard once" {$standard ni $listed_standards}
        expect "$example: I/O Standard Usage's $standard is a placed pin's" {$standard in $standards}
        lappend listed_standards $standard
    }

    # A bank's VCCIO is the level of the output pins placed in it, in I/O Bank Usage and the legend.
    set levels {}
    set rows [table_rows $report "Output Pins"]
    foreach row [lrange $rows 1 end] {
        if {[regexp {^([0-9.]+)[- ]V} [column_of $rows $row "I/O Standard"] -> level]} {
            dict set levels [column_of $rows $row "I/O Bank"] ${level}V
        }
    }
    foreach row [lrange $banks 1 end] {
        set bank [lindex $row 0]
        set vccio [column_of $banks $row "VCCIO Voltage"]
        if {[dict exists $levels $bank] && $vccio ne ""} {
            expect "$example: bank $bank of [dict get $levels $bank] outputs reads VCCIO $vccio" \
                {$vccio eq [dict get $levels $bank]}
        }
    }
    foreach {-> bank voltage} [regexp -all -inline {\n --\t+Bank ([^:]+):\t+([^\n]*)} $pin_text] {
        if {[dict exists $levels $bank]} {
            expect "$example: the .pin legend powers bank $bank at its outputs' level ($voltage)" \
                {$voltage eq [dict get $levels $bank]}
        }
    }

    # Columns of Yes/No words hold nothing else.
    foreach table {"Input Pins" "Output Pins" "Bidir Pins"} {
        set rows [table_rows $report $table]
        foreach column {"Slow Slew Rate" "Open Drain" "TRI Primitive" "Bus Hold" "Weak Pull Up"} {
            if {[lsearch -exact [lindex $rows 0] $column] < 0} {
                continue
            }
            foreach row [lrange $rows 1 end] {
                set cell [column_of $rows $row $column]
                expect "$example: $table's $column reads Yes or No ($cell)" {$cell in {Yes No}}
            }
        }
    }

    set legend ""
    regexp {VCCINT +: Dedicated power pin, which MUST be connected to VCC +\(([^)]*)\)} $pin_text -> legend
    set supplies 0
    dict for {location row} $pin_rows {
        if {[lindex $row 0] eq "VCCINT"} {
            incr supplies
            expect "$example: VCCINT at $location gives its voltage" {[lindex $row 3] ne ""}
            if {$legend ne ""} {
                expect "$example: VCCINT at $location reads the voltage its legend gives ($legend)" \
                    {[lindex $row 3] eq $legend}
            }
        }
    }
    expect "$example: the .pin file lists VCCINT" {$supplies > 0}
}

# The device resource guides a report can hold; every guide example holds one.
set guide_tables {"Fixara Device Resource Guide" "Fixara II Device Resource Guide" "Tavix Device Resource Guide"
    "Velmor III Device Resource Guide"}

# The count in the design's column of the guide row "-- label" below the section row `section`; "" when
# the guide has no such row.
proc guide_count {rows section label} {
    set inside 0
    foreach row $rows {
        set name [lindex $row 0]
        if {![string match "-- *" $name]} {
            set inside [expr {$name eq $section}]
        } elseif {$inside && [string range $name 3 end] eq $label} {
            set cell [lindex $row 1]
            return [expr {$cell eq "None" ? 0 : [used_of $cell]}]
        }
    }
    return ""
}

# The number of atoms of the type in a project's text.
proc atoms_of {text type} {
    return [regexp -all "\"type\": \"$type\"" $text]
}

# A guide example reports its guide, and the design column of any guide counts what the design holds:
# its pins, PLLs, RAM blocks (one block each in these designs) and configuration blocks.
proc check_guide_counts {example report text} {
    global guide_tables
    set rows {}
    foreach name $guide_tables {
        set found [table_rows $report $name]
        if {[llength $found] > 1} {
            set rows $found
        }
    }
    if {[string match guide_* $example]} {
        expect "$example: the report holds its device resource guide" {[llength $rows] > 1}
    }
    if {[llength $rows] < 2} {
        return
    }
    expect "$example: the guide counts the design's pins" \
        {[guide_count $rows Pins Total] == [atoms_of $text CDB_ATOM_PIN]}
    set plls [expr {[guide_count $rows PLLs Enhanced] + [guide_count $rows PLLs Fast]}]
    expect "$example: the guide counts the design's PLLs ($plls)" {$plls == [atoms_of $text CDB_ATOM_PLL]}
    set blocks 0
    set inside 0
    foreach row $rows {
        set name [lindex $row 0]
        if {![string match "-- *" $name]} {
            set inside [expr {$name eq "Memory blocks"}]
        } elseif {$inside} {
            incr blocks [used_of [lindex $row 1]]
        }
    }
    expect "$example: the guide counts the design's RAM blocks ($blocks)" \
        {$blocks == [atoms_of $text CDB_ATOM_RAM]}
    foreach {label type} {ASMI CDB_ATOM_ASMI "Remote update" CDB_ATOM_REMOTE_UPDATE JTAG CDB_ATOM_JTAG
        CRC CDB_ATOM_CRC} {
        set count [guide_count $rows "Configuration blocks" $label]
        if {$count ne ""} {
            expect "$example: the guide counts the design's $label blocks ($count)" \
                {$count == [atoms_of $text $type]}
        }
    }
}

# Example, whether its summary lists a DSP count, and the usage-summary label of that count.
foreach example [shipped_examples] {
    set folder [fitted_example $example [file join $work example_$example]]
    set reports [glob -nocomplain -directory [file join $folder output] *.fit.rpt]
    expect "$example writes one text report" {[llength $reports] == 1}
    if {[llength $reports] != 1} {
        continue
    }
    set report [read_file [lindex $reports 0]]
    set text [read_file [file join $folder project.json]]
    set summary [table_rows $report "Fitter Resource Usage Summary"]

    # The DSP panel's multipliers are the summary's DSP elements.
    set multipliers 0
    foreach row [lrange [table_rows $report "Fitter DSP Block Usage Summary"] 1 end] {
        if {[lindex $row 0] eq "DSP multiplier"} {
            set multipliers [lindex $row 1]
        }
    }
    set dsp ""
    foreach label {"DSP FXLEs" "DSP block 9-bit elements" "DSP block 18-bit elements"
        "Embedded multiplier 9-bit elements"} {
        if {[row_value $summary $label] ne ""} {
            set dsp [used_of [row_value $summary $label]]
        }
    }
    expect "$example: the summary's DSP count ($dsp) is the DSP panel's multipliers ($multipliers)" \
        {$dsp eq "" ? $multipliers == 0 : $dsp == $multipliers}

    # The macrocells the summary counts are the design's.
    set macrocells [regexp -all {"type": "CDB_ATOM_MCELL"} $text]
    set row [row_value $summary "Macrocells"]
    expect "$example: the summary's macrocells ($row) are the design's ($macrocells)" \
        {$row eq "" ? $macrocells == 0 : [used_of $row] == $macrocells}

    # The device resource guide counts the design's termination blocks and transceiver PMAs and PCSs
    # atom by atom.
    set guide [table_rows $report "Fixara Device Resource Guide"]
    if {[llength $guide] > 0} {
        set oct [regexp -all {"type": "CDB_ATOM_TERMINATION"} $text]
        expect "$example: the guide's termination blocks are the design's ($oct)" \
            {[row_value $guide "Termination control blocks"] == $oct}
        set side ""
        foreach row $guide {
            switch -exact -- [lindex $row 0] {
                "-- Transmitter" { set side TX }
                "-- Receiver" { set side RX }
                "-- PMA" - "-- PCS" {
                    set kind [string range [lindex $row 0] 3 end]
                    set atoms [regexp -all "\"type\": \"CDB_ATOM_HSSI_${side}_$kind\"" $text]
                    expect "$example: the guide's $side $kind count is the design's ($atoms)" \
                        {[lindex $row 1] == $atoms}
                }
            }
        }
    }

    check_guide_counts $example $report $text

    # A serializer whose data pass between the PMA and the core reads so.
    if {[regexp {"CGA_BOOL_PMA_DIRECT_DATAPATH": true} $text]} {
        expect "$example: the PMA-direct serializer's data come from the core" \
            {[regexp {\| +-- Transmitter Data Source +\| Core +\|} $report]}
    }

    expect "$example: every element the report lists has its name" \
        {[string first "<name not available>" $report] < 0}

    set pin_files [glob -nocomplain -directory [file join $folder output] *.pin]
    expect "$example: the fit writes one .pin file" {[llength $pin_files] == 1}
    if {[llength $pin_files] == 1} {
        set pin_text [read_file [lindex $pin_files 0]]
        check_pins_agree $example $report $pin_text
        # SU10's pads at A6 to A8 carry user pins and are transceiver pads as well (a receiver, a
        # transmitter, a receiver): unused, they read the transceiver words of user family 8, GND for a
        # receiver and GXB_NC for a transmitter, as no other user pad does.
        if {[regexp {ASSIGNED TO AN: SU10} $pin_text]} {
            set rows [pin_file_rows $pin_text]
            foreach {location word} {A6 GND A7 GXB_NC A8 GND} {
                set row [dict get $rows $location]
                if {[lindex $row 1] eq ""} {
                    expect "$example: SU10's unused transceiver pad $location reads $word ([lindex $row 0])" \
                        {[lindex $row 0] eq $word}
                }
            }
        }
    }
}

# ---- changed copies of the examples ----

# A copy of an example with its project text changed by the string map; its folder.
proc changed_example {example name map} {
    global root work
    set folder [file join $work $name]
    file copy [file join $root examples $example] $folder
    write_file [file join $folder project.json] \
        [string map $map [read_file [file join $folder project.json]]]
    return $folder
}

# The Velmor IV guide example with an ASMI and a remote-update block: its guide counts both.
set blocks {"atoms": [
    {"id": 900, "type": "CDB_ATOM_ASMI", "name": "asmi", "hpath": "top|asmi"},
    {"id": 901, "type": "CDB_ATOM_REMOTE_UPDATE", "name": "ru", "hpath": "top|ru"},}
set folder [changed_example guide_velmoriv guide_config_blocks [list {"atoms": [} $blocks]]
lassign [fit $folder] status output
expect "guide_velmoriv with configuration blocks fits" {$status == 0}
if {$status == 0} {
    set text [read_file [file join $folder project.json]]
    set report [read_file [file join $folder output guide_velmoriv.fit.rpt]]
    set rows [table_rows $report "Fixara Device Resource Guide"]
    expect "the guide counts the ASMI block" {[guide_count $rows "Configuration blocks" ASMI] == 1}
    expect "the guide counts the remote-update block" \
        {[guide_count $rows "Configuration blocks" "Remote update"] == 1}
    check_guide_counts guide_velmoriv $report $text
} else {
    puts $output
}

# The same example's DSP output with its mode given by CGA_UINT_MAC_MODE alone (no mode bits): the guide
# prices it as it prices the one with the bit.
proc dsp_fxles {folder} {
    lassign [fit_debug $folder] status output
    set fxles ""
    regexp {\*\*\*\*\*\*FXLE Count from DSP: ([0-9]+)} $output -> fxles
    return $fxles
}
proc fit_debug {folder} {
    global tclsh fit_script libdir
    return [run_host $tclsh $fit_script $libdir $folder -debug]
}
set with_bit [dsp_fxles [changed_example guide_velmoriv dsp_with_bit {}]]
set mode_alone [dsp_fxles [changed_example guide_velmoriv dsp_mode_alone [list {"bits": [30],} ""]]]
expect "the guide prices the DSP output with its mode bit ($with_bit FXLEs)" {$with_bit ne "" && $with_bit > 0}
expect "and the same output with its mode given by its setting alone ($mode_alone)" {$mode_alone eq $with_bit}

# The RLX III guide example with an M512 RAM and the reverse guide on: the part has no small blocks, so
# the RAM takes an M4K block, the fit succeeds and the guide counts the block.
set ram {"atoms": [
    {"id": 900, "type": "CDB_ATOM_RAM", "name": "buffer", "hpath": "top|mem|buffer",
     "ram": {"block": "M512", "ports": {"a": {"flags": [4], "first": 0, "last": 31, "width": 4}}}},}
set folder [changed_example guide_rlxiii guide_rlxiii_m512 [list {"atoms": [} $ram]]
lassign [fit $folder] status output
expect "an RLX III design with an M512 RAM and the reverse guide fits" {$status == 0}
if {$status == 0} {
    set report [read_file [file join $folder output guide_rlxiii.fit.rpt]]
    set rows [table_rows $report "Velmor III Device Resource Guide"]
    expect "its guide counts the RAM's M4K block" {[guide_count $rows "Memory blocks" M4K/M9K] == 1}
    check_guide_counts guide_rlxiii $report [read_file [file join $folder project.json]]
    set rams [table_rows $report "Fitter RAM Summary"]
    expect "the RAM Summary gives the RAM the block it takes" \
        {[column_of $rams [lindex $rams 1] Type] eq "M4K block"}
} else {
    puts $output
}

# A clock pin that clocks four registers: four fan-outs, none of them through an input register.
set atoms [list [pin 1 clk input "2.5 V"] [pin 2 d input "2.5 V"]]
set connections {}
foreach n {0 1 2 3} {
    set id [expr {10 + $n}]
    lappend atoms "\{\"id\": $id, \"type\": \"CDB_ATOM_LCELL_FF\", \"name\": \"r$n\", \"hpath\": \"top|r$n\"\}"
    lappend atoms [pin [expr {20 + $n}] q$n output "2.5 V"]
    lappend connections "\{\"from\": \[1, \"DB_DATA_OUT\", 0\], \"to\": \[$id, \"DB_CLK\", 0\]\}"
    lappend connections "\{\"from\": \[2, \"DB_DATA_OUT\", 0\], \"to\": \[$id, \"DB_DATA_IN\", 0\]\}"
    lappend connections "\{\"from\": \[$id, \"DB_REG_OUT\", 0\], \"to\": \[[expr {20 + $n}], \"DB_DATA_IN\", 0\]\}"
}
set folder [small_project [file join $work clock_fanout] [join $atoms ,\n] [join $connections ,\n]]
lassign [fit $folder] status output
expect "the clocked registers fit" {$status == 0}
set rows [table_rows [read_file [file join $folder output clock_fanout.fit.rpt]] "Input Pins"]
foreach row [lrange $rows 1 end] {
    if {[lindex $row 0] eq "clk"} {
        set comb [column_of $rows $row "Combinational Fan-Out"]
        set registered [column_of $rows $row "Registered Fan-Out"]
    }
}
expect "the clock pin's fan-out is the four clocks it drives" {[info exists comb] && $comb == 4}
expect "none of them through an input register" {[info exists registered] && $registered == 0}

file delete -force $work
finish "report agreement"
