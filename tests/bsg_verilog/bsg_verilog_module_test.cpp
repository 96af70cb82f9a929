// The Verilog module text model: layout, connection expressions, comment blocks and its three refusals.
#include "bsg_verilog_export.h"

#include "zen_test.h"

#include <sstream>

namespace {

std::string text_of(const BSG_VERILOG_MODULE& module) {
    std::ostringstream os;
    module.write(os);
    return os.str();
}

std::string text_of(const BSG_VERILOG_MODULE_INSTANCE& inst) {
    std::ostringstream os;
    inst.write(os);
    return os.str();
}

std::string expression_of(const BSG_VERILOG_PORT_CONNECTION& connection) {
    std::string text;
    connection.append_expression(text);
    return text;
}

TEST(BsgVerilogModule, ConnectionExpressions) {
    struct CASE {
        std::vector<std::pair<int, std::string>> bits;
        std::string expected;
    };
    const CASE cases[] = {
        {{}, ""},
        {{{0, ""}}, ""},
        {{{0, "1'b1"}}, "1'b1 "},
        {{{0, "\\n1"}}, "\\n1 "},
        {{{0, "a"}, {1, "b"}}, "{b , a }"},
        // The text model prints what it holds: a slot never set is empty between its separators.
        {{{2, "c"}}, "{c ,  ,  }"},
        // A later bit of the same index overwrites.
        {{{1, "x"}, {0, "y"}, {1, "z"}}, "{z , y }"},
    };
    for (const CASE& c : cases) {
        BSG_VERILOG_MODULE_INSTANCE inst;
        for (const auto& bit : c.bits)
            inst.add_port_connection("P", bit.second, bit.first);
        ASSERT_LE(inst.get_num_connections(), 1u);
        EXPECT_EQ(inst.get_num_connections() == 0 ? "" : expression_of(inst.get_connection(0)), c.expected)
            << c.expected;
    }
}

TEST(BsgVerilogModule, CommentBlocks) {
    struct CASE {
        std::string text;
        int level;
        std::string expected;
    };
    const CASE cases[] = {
        {"", 0, "//\n"},
        {"a\nb\n", 1, "  //a\n  //b\n"},
        {"a\n\nb \n\n \t", 0, "//a\n//\n//b\n"},
        // Every line end continues the comment, a carriage return too, and CR LF counts once.
        {"a\rb\r\nc", 1, "  //a\r  //b\r\n  //c\n"},
        {"x\nendmodule", 0, "//x\n//endmodule\n"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(BSG_VERILOG_MODULE::format_comment(c.text, c.level), c.expected);
    EXPECT_EQ(BSG_VERILOG_MODULE::indent(0), "");
    EXPECT_EQ(BSG_VERILOG_MODULE::indent(2), "    ");
}

TEST(BsgVerilogModule, ModuleLayout) {
    BSG_VERILOG_MODULE module;
    module.set_name("top");
    module.add_comment("top properties");
    module.port_decls().emplace_back("input", "a");
    module.port_decls().emplace_back("output [3:0] ", "y");
    module.wires().emplace_back("wire", "\\n1");
    module.assigns().emplace_back("y[0]", "\\n1");
    BSG_VERILOG_MODULE_INSTANCE inst;
    inst.set_name("\\u1");
    inst.set_type("cell");
    inst.add_comment("u1 properties");
    inst.add_port_connection("A", "\\n1", 0);
    inst.add_port_connection("B", "1'b0", 1);
    // A port added again keeps its first place.
    inst.add_port_connection("A", "\\n2", 1);
    inst.add_defparam("W", "4");
    module.add_instance(inst);
    BSG_VERILOG_MODULE_INSTANCE bare;
    bare.set_name("u2");
    bare.set_type("cell");
    module.add_instance(bare);
    EXPECT_EQ(text_of(module), "//top properties\n"
                               "module top(\n"
                               "    a,\n"
                               "    y\n"
                               "  );\n"
                               "  input a;\n"
                               "  output [3:0]  y;\n"
                               "\n"
                               "  wire \\n1 ;\n"
                               "\n"
                               "  assign y[0] = \\n1 ;\n"
                               "\n"
                               "  //u1 properties\n"
                               "  cell \\u1 (\n"
                               "    .A({\\n2 , \\n1 }),\n"
                               "    .B({1'b0 ,  })\n"
                               "  );\n"
                               "  defparam \\u1 .W = 4 ;\n"
                               "\n"
                               "  cell u2 ();\n"
                               "\n"
                               "endmodule\n");
}

TEST(BsgVerilogModule, EmptyModuleHasNoPortListAndNoBlankLines) {
    BSG_VERILOG_MODULE module;
    module.set_name("x");
    EXPECT_EQ(text_of(module), "module x();\nendmodule\n");
    module.wires().emplace_back("wire", "\\w");
    EXPECT_EQ(text_of(module), "module x();\n  wire \\w ;\n\nendmodule\n");
}

TEST(BsgVerilogModule, RefusalsPrintNothing) {
    BSG_VERILOG_MODULE module;
    std::ostringstream os;
    EXPECT_INTERNAL_ERROR(module.write(os), "module_name is not set", "BSG");
    EXPECT_EQ(os.str(), "");
    BSG_VERILOG_MODULE_INSTANCE inst;
    EXPECT_INTERNAL_ERROR(text_of(inst), "m_name is not set", "BSG");
    inst.set_name("u");
    EXPECT_INTERNAL_ERROR(text_of(inst), "m_type is not set", "BSG");
    // The module keeps its instances as text made when they are added: an unnamed one is refused there.
    BSG_VERILOG_MODULE_INSTANCE unnamed;
    unnamed.set_type("cell");
    EXPECT_INTERNAL_ERROR(module.add_instance(unnamed), "m_name is not set", "BSG");
}

TEST(BsgVerilogModule, ResetInstanceStartsAfresh) {
    BSG_VERILOG_MODULE_INSTANCE inst;
    inst.set_name("a");
    inst.set_type("t");
    inst.add_port_connection("P", "x", 2);
    inst.add_defparam("K", "1");
    inst.add_comment("c");
    inst.reset();
    inst.set_name("b");
    inst.set_type("t");
    inst.add_port_connection("Q", "y", 0);
    EXPECT_EQ(text_of(inst), "  t b (\n    .Q(y )\n  );\n\n");
}

} // namespace
