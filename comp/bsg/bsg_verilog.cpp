#include "bsg_verilog_export.h"

#include "msgcore/msg_internal_error.h"

namespace {

const char* const MODULE_TAG = "BSG";

// The size of the output's buffer.
constexpr std::size_t BUFFER_SIZE = 1 << 16;

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

// ---- buffered output ----

BSG_VERILOG_OUTPUT::BSG_VERILOG_OUTPUT(std::ostream& os)
    : m_os(&os), m_data(new char[BUFFER_SIZE]), m_pos(m_data.get()), m_end(m_data.get() + BUFFER_SIZE) {}

BSG_VERILOG_OUTPUT::BSG_VERILOG_OUTPUT(std::string& target)
    : m_target(&target), m_data(new char[BUFFER_SIZE]), m_pos(m_data.get()), m_end(m_data.get() + BUFFER_SIZE) {}

void BSG_VERILOG_OUTPUT::drain() {
    const std::size_t size = static_cast<std::size_t>(m_pos - m_data.get());
    if (size != 0) {
        if (m_os != nullptr)
            m_os->write(m_data.get(), static_cast<std::streamsize>(size));
        else
            m_target->append(m_data.get(), size);
    }
    m_pos = m_data.get();
}

void BSG_VERILOG_OUTPUT::put_long(std::string_view text) {
    drain();
    if (text.size() <= BUFFER_SIZE) {
        std::memcpy(m_pos, text.data(), text.size());
        m_pos += text.size();
    } else if (m_os != nullptr) {
        m_os->write(text.data(), static_cast<std::streamsize>(text.size()));
    } else {
        m_target->append(text.data(), text.size());
    }
}

void BSG_VERILOG_OUTPUT::put_int(long long value) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    put(std::string_view(p, static_cast<std::size_t>(end - p)));
}

// ---- comments and indentation ----

std::string BSG_VERILOG_MODULE::indent(int level) {
    std::string text;
    for (int i = 0; i < level; ++i)
        text += "  ";
    return text;
}

void BSG_VERILOG_MODULE::put_comment_text(BSG_VERILOG_OUTPUT& out, std::string_view text, int level) {
    // A carriage return directly followed by a line feed is one line end, continued after the feed.
    const std::size_t size = text.size();
    std::size_t from = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] != '\n' && (text[i] != '\r' || (i + 1 < size && text[i + 1] == '\n')))
            continue;
        out.put(text.substr(from, i + 1 - from));
        for (int l = 0; l < level; ++l)
            out.put("  ");
        out.put("//");
        from = i + 1;
    }
    out.put(text.substr(from));
}

void BSG_VERILOG_MODULE::put_comment(BSG_VERILOG_OUTPUT& out, std::string_view text, int level) {
    while (!text.empty() && is_white_space(text.back()))
        text.remove_suffix(1);
    for (int l = 0; l < level; ++l)
        out.put("  ");
    out.put("//");
    put_comment_text(out, text, level);
    out.put('\n');
}

void BSG_VERILOG_MODULE::append_comment_text(std::string& out, const std::string& text, int level) {
    BSG_VERILOG_OUTPUT output(out);
    put_comment_text(output, text, level);
}

std::string BSG_VERILOG_MODULE::format_comment(std::string text, int level) {
    std::string block;
    {
        BSG_VERILOG_OUTPUT output(block);
        put_comment(output, text, level);
    }
    return block;
}

// ---- port connections ----

void BSG_VERILOG_PORT_CONNECTION::set_bit(std::size_t index, std::string text) {
    if (index >= m_bits.size())
        m_bits.resize(index + 1);
    m_bits[index] = std::move(text);
}

void BSG_VERILOG_PORT_CONNECTION::append_expression(std::string& out) const {
    std::vector<BSG_VERILOG_BIT> bits(m_bits.size());
    for (std::size_t i = 0; i < m_bits.size(); ++i)
        bits[i].text = m_bits[i];
    BSG_VERILOG_OUTPUT output(out);
    put_expression(output, bits.data(), bits.size());
}

// ---- instances ----

void BSG_VERILOG_MODULE_INSTANCE::add_comment(const std::string& text) {
    m_header += BSG_VERILOG_MODULE::format_comment(text, 1);
}

BSG_VERILOG_PORT_CONNECTION&
BSG_VERILOG_MODULE_INSTANCE::append_port_connection(const std::string& port_name) {
    if (m_num_connections == m_connections.size())
        m_connections.emplace_back();
    BSG_VERILOG_PORT_CONNECTION& connection = m_connections[m_num_connections++];
    connection.m_port_name = port_name;
    connection.m_bits.clear();
    return connection;
}

void BSG_VERILOG_MODULE_INSTANCE::add_port_connection(const std::string& port_name, const std::string& text,
                                                      int index) {
    BSG_VERILOG_PORT_CONNECTION* connection = nullptr;
    for (std::size_t i = 0; i < m_num_connections && connection == nullptr; ++i)
        if (m_connections[i].m_port_name == port_name)
            connection = &m_connections[i];
    if (connection == nullptr)
        connection = &append_port_connection(port_name);
    connection->set_bit(static_cast<std::size_t>(index), text);
}

void BSG_VERILOG_MODULE_INSTANCE::add_defparam(const std::string& name, const std::string& value) {
    m_defparams.emplace_back(name, value);
}

void BSG_VERILOG_MODULE_INSTANCE::reset() {
    m_header.clear();
    m_name.clear();
    m_type.clear();
    m_num_connections = 0;
    m_defparams.clear();
}

void BSG_VERILOG_MODULE_INSTANCE::append_text(std::string& out) const {
    if (m_name.empty())
        ZEN_INTERNAL_ERROR("m_name is not set", MODULE_TAG);
    if (m_type.empty())
        ZEN_INTERNAL_ERROR("m_type is not set", MODULE_TAG);
    BSG_VERILOG_OUTPUT output(out);
    const bool has_connections = m_num_connections != 0;
    put_start(output, m_header, m_type, m_name, has_connections);
    std::vector<BSG_VERILOG_BIT> bits;
    for (std::size_t i = 0; i < m_num_connections; ++i) {
        const BSG_VERILOG_PORT_CONNECTION& connection = m_connections[i];
        put_connection_start(output, connection.m_port_name);
        bits.assign(connection.m_bits.size(), BSG_VERILOG_BIT());
        for (std::size_t b = 0; b < bits.size(); ++b)
            bits[b].text = connection.m_bits[b];
        BSG_VERILOG_PORT_CONNECTION::put_expression(output, bits.data(), bits.size());
        put_connection_end(output, i + 1 == m_num_connections);
    }
    put_connections_end(output, has_connections);
    for (const auto& defparam : m_defparams)
        put_defparam(output, m_name, defparam.first, defparam.second);
    put_end(output);
}

void BSG_VERILOG_MODULE_INSTANCE::write(std::ostream& os) const {
    std::string text;
    append_text(text);
    os << text;
}

// ---- the module ----

void BSG_VERILOG_MODULE::add_comment(const std::string& text) {
    m_header += format_comment(text, 0);
}

void BSG_VERILOG_MODULE::add_instance(const BSG_VERILOG_MODULE_INSTANCE& instance) {
    instance.append_text(m_instance_text);
    ++m_num_instances;
}

void BSG_VERILOG_MODULE::put_start(BSG_VERILOG_OUTPUT& out, std::string_view header, std::string_view name,
                                   const TEXT_PAIRS& port_decls) {
    out.put(header);
    out.put("module ");
    out.put(name);
    if (port_decls.empty()) {
        out.put("();\n");
        return;
    }
    out.put("(\n");
    for (std::size_t i = 0; i < port_decls.size(); ++i) {
        out.put("    ");
        out.put(port_decls[i].second);
        if (i + 1 < port_decls.size())
            out.put(",\n");
        else
            out.put('\n');
    }
    out.put("  );\n");
    for (const auto& decl : port_decls) {
        out.put("  ");
        out.put(decl.first);
        out.put(' ');
        out.put(decl.second);
        out.put(";\n");
    }
    out.put('\n');
}

void BSG_VERILOG_MODULE::write(std::ostream& os) const {
    if (m_name.empty())
        ZEN_INTERNAL_ERROR("module_name is not set", MODULE_TAG);
    BSG_VERILOG_OUTPUT out(os);
    put_start(out, m_header, m_name, m_port_decls);
    for (const auto& wire : m_wires)
        put_wire(out, wire.first, wire.second);
    put_wires_end(out, !m_wires.empty());
    for (const auto& assign : m_assigns)
        put_assign(out, assign.first, assign.second);
    put_assigns_end(out, !m_assigns.empty());
    out.put(m_instance_text);
    put_end(out);
}
