#include "bsg_verilog_export.h"

#include "msgcore/msg_internal_error.h"

namespace {

const char* const MODULE_TAG = "BSG";

// Text is gathered in a buffer and handed to the stream in pieces of about this size.
constexpr std::size_t FLUSH_SIZE = 1 << 16;

void flush_if_full(std::string& buffer, std::ostream& os) {
    if (buffer.size() >= FLUSH_SIZE) {
        os.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    }
}

void flush(std::string& buffer, std::ostream& os) {
    os.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    buffer.clear();
}

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

// ---- comments and indentation ----

std::string BSG_VERILOG_MODULE::indent(int level) {
    std::string text;
    for (int i = 0; i < level; ++i)
        text += "  ";
    return text;
}

void BSG_VERILOG_MODULE::append_comment_text(std::string& out, const std::string& text, int level) {
    const std::string continuation = indent(level) + "//";
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        char c = text[i];
        out += c;
        // A carriage return directly followed by a line feed is one line end, continued after the feed.
        if (c == '\n' || (c == '\r' && (i + 1 == size || text[i + 1] != '\n')))
            out += continuation;
    }
}

std::string BSG_VERILOG_MODULE::format_comment(std::string text, int level) {
    while (!text.empty() && is_white_space(text.back()))
        text.pop_back();
    std::string block = indent(level) + "//";
    append_comment_text(block, text, level);
    block += '\n';
    return block;
}

// ---- port connections ----

void BSG_VERILOG_PORT_CONNECTION::set_bit(std::size_t index, std::string text) {
    if (index >= m_bits.size())
        m_bits.resize(index + 1);
    m_bits[index] = std::move(text);
}

void BSG_VERILOG_PORT_CONNECTION::append_expression(std::string& out) const {
    if (m_bits.empty())
        return;
    if (m_bits.size() == 1) {
        out += m_bits[0];
        // A blank after the bit ends an escaped name.
        if (!m_bits[0].empty())
            out += ' ';
        return;
    }
    out += '{';
    for (std::size_t i = m_bits.size(); i-- > 0;) {
        out += m_bits[i];
        if (i != 0)
            out += " , ";
    }
    out += " }";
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
    out += m_header;
    out += "  ";
    out += m_type;
    out += ' ';
    out += m_name;
    out += ' ';
    if (m_num_connections == 0) {
        out += "();\n";
    } else {
        out += "(\n";
        for (std::size_t i = 0; i < m_num_connections; ++i) {
            out += "    .";
            out += m_connections[i].m_port_name;
            out += '(';
            m_connections[i].append_expression(out);
            out += i + 1 < m_num_connections ? "),\n" : ")\n";
        }
        out += "  );\n";
    }
    for (const auto& defparam : m_defparams) {
        out += "  defparam ";
        out += m_name;
        out += " .";
        out += defparam.first;
        out += " = ";
        out += defparam.second;
        out += " ;\n";
    }
    out += '\n';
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

void BSG_VERILOG_MODULE::write(std::ostream& os) const {
    if (m_name.empty())
        ZEN_INTERNAL_ERROR("module_name is not set", MODULE_TAG);
    std::string out;
    out.reserve(FLUSH_SIZE * 2);
    out += m_header;
    out += "module ";
    out += m_name;
    if (m_port_decls.empty()) {
        out += "();\n";
    } else {
        out += "(\n";
        for (std::size_t i = 0; i < m_port_decls.size(); ++i) {
            out += "    ";
            out += m_port_decls[i].second;
            out += i + 1 < m_port_decls.size() ? ",\n" : "\n";
            flush_if_full(out, os);
        }
        out += "  );\n";
        for (const auto& decl : m_port_decls) {
            out += "  ";
            out += decl.first;
            out += ' ';
            out += decl.second;
            out += ";\n";
            flush_if_full(out, os);
        }
        out += '\n';
    }
    for (const auto& wire : m_wires) {
        out += "  ";
        out += wire.first;
        out += ' ';
        out += wire.second;
        out += " ;\n";
        flush_if_full(out, os);
    }
    if (!m_wires.empty())
        out += '\n';
    for (const auto& assign : m_assigns) {
        out += "  assign ";
        out += assign.first;
        out += " = ";
        out += assign.second;
        out += " ;\n";
        flush_if_full(out, os);
    }
    if (!m_assigns.empty())
        out += '\n';
    flush(out, os);
    os.write(m_instance_text.data(), static_cast<std::streamsize>(m_instance_text.size()));
    os << "endmodule\n";
}
