// The text model of one flat structural Verilog module: the block netlist's Verilog writer fills it with
// plain text pieces (names, expressions, constants) and prints it in one pass. The model knows nothing of
// the netlist; every character of the module's layout comes from here.
#pragma once

#include "blocknet_export.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text written in blocks: pieces are copied into a buffer of its own, which goes to the stream (or is
// appended to the string) whenever it is full and at flush(). Nothing reaches the target before that.
class BLOCKNET_EXPORT BSG_VERILOG_OUTPUT {
public:
    explicit BSG_VERILOG_OUTPUT(std::ostream& os);
    explicit BSG_VERILOG_OUTPUT(std::string& target);
    BSG_VERILOG_OUTPUT(const BSG_VERILOG_OUTPUT&) = delete;
    BSG_VERILOG_OUTPUT& operator=(const BSG_VERILOG_OUTPUT&) = delete;
    // What is still buffered is handed over.
    ~BSG_VERILOG_OUTPUT() { flush(); }

    [[gnu::always_inline]] void put(std::string_view text) {
        if (text.size() <= static_cast<std::size_t>(m_end - m_pos)) {
            copy(m_pos, text.data(), text.size());
            m_pos += text.size();
        } else {
            put_long(text);
        }
    }
    void put(char c) {
        if (m_pos == m_end)
            drain();
        *m_pos++ = c;
    }
    // The texts (views or characters) one after another, with one test for room.
    template <class... TEXTS> [[gnu::always_inline]] void put_all(const TEXTS&... texts) {
        const std::size_t size = (size_of(texts) + ...);
        if (size > static_cast<std::size_t>(m_end - m_pos)) {
            (put(texts), ...);
            return;
        }
        (append(texts), ...);
    }
    // The number in decimal.
    void put_int(long long value);
    void flush() { drain(); }

private:
    void drain();
    void put_long(std::string_view text);
    static std::size_t size_of(std::string_view text) { return text.size(); }
    static std::size_t size_of(char) { return 1; }
    [[gnu::always_inline]] void append(std::string_view text) {
        copy(m_pos, text.data(), text.size());
        m_pos += text.size();
    }
    void append(char c) { *m_pos++ = c; }
    // Copies size bytes; most texts are names of a few bytes, copied in two loads that may overlap
    // (and never read beyond the text) instead of a call.
    [[gnu::always_inline]] static void copy(char* to, const char* from, std::size_t size) {
        if (size >= 8 && size <= 16) {
            copy_ends<std::uint64_t>(to, from, size);
        } else if (size >= 4 && size < 8) {
            copy_ends<std::uint32_t>(to, from, size);
        } else if (size != 0 && size < 4) {
            // An empty view may have no data at all.
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        } else if (size > 16) {
            std::memcpy(to, from, size);
        }
    }
    // The first and the last word of a text of one to two words.
    template <class WORD>
    [[gnu::always_inline]] static void copy_ends(char* to, const char* from, std::size_t size) {
        WORD first;
        WORD last;
        std::memcpy(&first, from, sizeof(WORD));
        std::memcpy(&last, from + size - sizeof(WORD), sizeof(WORD));
        std::memcpy(to, &first, sizeof(WORD));
        std::memcpy(to + size - sizeof(WORD), &last, sizeof(WORD));
    }

    std::ostream* m_os = nullptr;
    std::string* m_target = nullptr;
    std::unique_ptr<char[]> m_data;
    char* m_pos;
    char* m_end;
};

// One bit of a connection as the writer gives it: a text, written behind "! " when inverted.
struct BSG_VERILOG_BIT {
    std::string_view text;
    bool inverted = false;
};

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
    // The same expression of bits given as BSG_VERILOG_BITs (an inverted empty bit counts as set).
    static void put_expression(BSG_VERILOG_OUTPUT& out, const BSG_VERILOG_BIT* bits, std::size_t count);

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

    // The instance's layout in parts, for a writer that prints instances without this model: the
    // header, "  <type> <name> (" and what ends that line; then per connection put_connection_start, its
    // expression and put_connection_end; then put_end with the defparams ((name, value) pairs).
    static void put_start(BSG_VERILOG_OUTPUT& out, std::string_view header, std::string_view type,
                          std::string_view name, bool has_connections);
    static void put_connection_start(BSG_VERILOG_OUTPUT& out, std::string_view port_name);
    static void put_connection_end(BSG_VERILOG_OUTPUT& out, bool last);
    static void put_defparam(BSG_VERILOG_OUTPUT& out, std::string_view instance_name, std::string_view name,
                             std::string_view value);
    // "  );" when the instance has connections; the defparams follow, then put_end.
    static void put_connections_end(BSG_VERILOG_OUTPUT& out, bool has_connections);
    static void put_end(BSG_VERILOG_OUTPUT& out);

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
    // The same two straight into an output, for a writer that streams its module.
    static void put_comment(BSG_VERILOG_OUTPUT& out, std::string_view text, int level);
    static void put_comment_text(BSG_VERILOG_OUTPUT& out, std::string_view text, int level);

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

    // The module's layout in parts, for a writer that streams its module: put_start (the header, the
    // port list and declarations), put_wire per wire, put_wires_end, put_assign per assignment,
    // put_assigns_end, the instances, put_end.
    static void put_start(BSG_VERILOG_OUTPUT& out, std::string_view header, std::string_view name,
                          const TEXT_PAIRS& port_decls);
    static void put_wire(BSG_VERILOG_OUTPUT& out, std::string_view keyword, std::string_view name);
    static void put_wires_end(BSG_VERILOG_OUTPUT& out, bool any);
    static void put_assign(BSG_VERILOG_OUTPUT& out, std::string_view lhs, std::string_view rhs);
    static void put_assigns_end(BSG_VERILOG_OUTPUT& out, bool any);
    static void put_end(BSG_VERILOG_OUTPUT& out);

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

// ---- the layout pieces, inline: the streaming writer prints every port through them ----

inline void BSG_VERILOG_PORT_CONNECTION::put_expression(BSG_VERILOG_OUTPUT& out, const BSG_VERILOG_BIT* bits,
                                                        std::size_t count) {
    auto put_bit = [&out](const BSG_VERILOG_BIT& bit) {
        if (bit.inverted)
            out.put("! ");
        out.put(bit.text);
    };
    if (count == 0)
        return;
    if (count == 1) {
        // A blank after the bit ends an escaped name.
        if (bits[0].inverted)
            out.put_all("! ", bits[0].text, ' ');
        else if (!bits[0].text.empty())
            out.put_all(bits[0].text, ' ');
        return;
    }
    out.put('{');
    for (std::size_t i = count; i-- > 0;) {
        put_bit(bits[i]);
        if (i != 0)
            out.put(" , ");
    }
    out.put(" }");
}

inline void BSG_VERILOG_MODULE_INSTANCE::put_start(BSG_VERILOG_OUTPUT& out, std::string_view header,
                                                   std::string_view type, std::string_view name,
                                                   bool has_connections) {
    out.put(header);
    if (has_connections)
        out.put_all("  ", type, ' ', name, " (\n");
    else
        out.put_all("  ", type, ' ', name, " ();\n");
}

inline void BSG_VERILOG_MODULE_INSTANCE::put_connection_start(BSG_VERILOG_OUTPUT& out,
                                                              std::string_view port_name) {
    out.put_all("    .", port_name, '(');
}

inline void BSG_VERILOG_MODULE_INSTANCE::put_connection_end(BSG_VERILOG_OUTPUT& out, bool last) {
    if (last)
        out.put(")\n");
    else
        out.put("),\n");
}

inline void BSG_VERILOG_MODULE_INSTANCE::put_connections_end(BSG_VERILOG_OUTPUT& out, bool has_connections) {
    if (has_connections)
        out.put("  );\n");
}

inline void BSG_VERILOG_MODULE_INSTANCE::put_defparam(BSG_VERILOG_OUTPUT& out, std::string_view instance_name,
                                                      std::string_view name, std::string_view value) {
    out.put_all("  defparam ", instance_name, " .", name, " = ", value, " ;\n");
}

inline void BSG_VERILOG_MODULE_INSTANCE::put_end(BSG_VERILOG_OUTPUT& out) {
    out.put('\n');
}

inline void BSG_VERILOG_MODULE::put_wire(BSG_VERILOG_OUTPUT& out, std::string_view keyword,
                                         std::string_view name) {
    out.put_all("  ", keyword, ' ', name, " ;\n");
}

inline void BSG_VERILOG_MODULE::put_wires_end(BSG_VERILOG_OUTPUT& out, bool any) {
    if (any)
        out.put('\n');
}

inline void BSG_VERILOG_MODULE::put_assign(BSG_VERILOG_OUTPUT& out, std::string_view lhs,
                                           std::string_view rhs) {
    out.put_all("  assign ", lhs, " = ", rhs, " ;\n");
}

inline void BSG_VERILOG_MODULE::put_assigns_end(BSG_VERILOG_OUTPUT& out, bool any) {
    if (any)
        out.put('\n');
}

inline void BSG_VERILOG_MODULE::put_end(BSG_VERILOG_OUTPUT& out) {
    out.put("endmodule\n");
}
