// The text model of one flat structural Verilog module: the block netlist's Verilog writer fills it with
// plain text pieces (names, expressions, constants) and prints it in one pass. The model knows nothing of
// the netlist; every character of the module's layout comes from here.
#pragma once

#include "blocknet_export.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// One port of an instance: the texts of its bits by position (0 the least significant); a slot that was
// never set holds "".
class BLOCKNET_EXPORT BSG_VERILOG_PORT_CONNECTION {
public:
    explicit BSG_VERILOG_PORT_CONNECTION(std::string port_name = std::string())
        : m_port_name(std::move(port_name)) {}

    const std::string& get_port_name() const { return m_port_name; }
    const std::vector<std::string>& get_bits() const { return m_bits; }
    // Sets the bit of that position, growing the list with empty slots as needed.
    void set_bit(std::size_t index, std::string text);
    // The connection expression: "" without bits; one bit followed by a blank when it is not empty;
    // "{" bits from the highest down to 0 separated by " , " " }" for two or more.
    void append_expression(std::string& out) const;

private:
    friend class BSG_VERILOG_MODULE_INSTANCE;
    std::string m_port_name;
    std::vector<std::string> m_bits;
};

// One module instance: its comment header, name, type, port connections and defparams.
class BLOCKNET_EXPORT BSG_VERILOG_MODULE_INSTANCE {
public:
    BSG_VERILOG_MODULE_INSTANCE() = default;
    virtual ~BSG_VERILOG_MODULE_INSTANCE() = default;
    BSG_VERILOG_MODULE_INSTANCE(const BSG_VERILOG_MODULE_INSTANCE&) = default;
    BSG_VERILOG_MODULE_INSTANCE& operator=(const BSG_VERILOG_MODULE_INSTANCE&) = default;

    void set_name(const std::string& name) { m_name = name; }
    const std::string& get_name() const { return m_name; }
    void set_type(const std::string& type) { m_type = type; }
    const std::string& get_type() const { return m_type; }
    const std::string& get_header() const { return m_header; }

    // Appends the comment block of the text at level 1 to the header.
    void add_comment(const std::string& text);
    // Sets bit `index` of the connection of that port, which is added at the end when no connection has
    // the name yet (so a port keeps the place where it was first added).
    void add_port_connection(const std::string& port_name, const std::string& text, int index);
    // Appends a connection without looking for one of the same name: for a caller that gives each port
    // name once. The reference stays valid until the next connection is added or the instance is reset.
    BSG_VERILOG_PORT_CONNECTION& append_port_connection(const std::string& port_name);
    std::size_t get_num_connections() const { return m_num_connections; }
    const BSG_VERILOG_PORT_CONNECTION& get_connection(std::size_t i) const { return m_connections[i]; }
    BSG_VERILOG_PORT_CONNECTION& get_connection(std::size_t i) { return m_connections[i]; }
    void add_defparam(const std::string& name, const std::string& value);
    const std::vector<std::pair<std::string, std::string>>& get_defparams() const { return m_defparams; }

    // Empties the instance for the next one; the storage is kept for reuse.
    void reset();

    // Prints the instance; internal error when the name or the type is not set.
    void write(std::ostream& os) const;
    // The same text, appended to out.
    void append_text(std::string& out) const;

private:
    std::string m_header;
    std::string m_name;
    std::string m_type;
    // The first m_num_connections entries are the instance's; the rest are kept storage.
    std::vector<BSG_VERILOG_PORT_CONNECTION> m_connections;
    std::size_t m_num_connections = 0;
    std::vector<std::pair<std::string, std::string>> m_defparams;
};

// One Verilog module.
class BLOCKNET_EXPORT BSG_VERILOG_MODULE {
public:
    using TEXT_PAIRS = std::vector<std::pair<std::string, std::string>>;

    // `level` copies of two blanks.
    static std::string indent(int level);
    // The comment block of a text at an indentation level: trailing white space dropped, every line of
    // the text behind the level's indentation and "//", one line feed at the end. A line may end in a
    // line feed, a carriage return or both: each line end is followed by the indentation and "//", so
    // that no text can end its comment and go on as Verilog, however a reader splits lines.
    static std::string format_comment(std::string text, int level);
    // Appends text to out with every line end continued as a comment, as format_comment does.
    static void append_comment_text(std::string& out, const std::string& text, int level);

    BSG_VERILOG_MODULE() = default;
    virtual ~BSG_VERILOG_MODULE() = default;

    void set_name(const std::string& name) { m_name = name; }
    const std::string& get_name() const { return m_name; }
    const std::string& get_header() const { return m_header; }
    // Appends the comment block of the text at level 0 to the header.
    void add_comment(const std::string& text);

    // (declaration text, port name): the declaration is the direction with an optional range ending in
    // a blank ("input [3:0] ").
    TEXT_PAIRS& port_decls() { return m_port_decls; }
    // (keyword, net name).
    TEXT_PAIRS& wires() { return m_wires; }
    // (left-hand side, right-hand side).
    TEXT_PAIRS& assigns() { return m_assigns; }

    // Appends a copy of the instance. The copy is kept as its text, made here: an instance without a
    // name or a type is refused at once, before anything of the module is printed.
    void add_instance(const BSG_VERILOG_MODULE_INSTANCE& instance);
    std::size_t get_num_instances() const { return m_num_instances; }

    // Prints the module; internal error "module_name is not set" when it has no name (nothing is
    // printed then).
    void write(std::ostream& os) const;

private:
    std::string m_name;
    std::string m_header;
    TEXT_PAIRS m_port_decls;
    TEXT_PAIRS m_wires;
    TEXT_PAIRS m_assigns;
    // The text of the instances in the order added.
    std::string m_instance_text;
    std::size_t m_num_instances = 0;
};
