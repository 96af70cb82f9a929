// Full Verilog netlist for design "chip"
//
// Date Created   = "01/01/2026 00:00:00"
// Program        = "Zentor II"
// Full Version   = "Version 1.0.0 Build 100"
// Version Number = "1.0.0"
// Build Number   = "100"
// Build Date     = "12/01/2026"
// Version Index  = 10
module chip(
    clk,
    d,
    q
  );
  input clk;
  input [1:0]  d;
  output q;

  wire \u1_w0 ;
  wire \u1|q ;
  wire \dummy_wire_0 ;
  wire \d1 ;
  wire \d0 ;
  wire \clk_w0 ;
  wire \bidir_vcc0 ;
  wire \bidir_gnd0 ;

  assign \clk_w0 = clk ;
  assign \d1 = d[1] ;
  assign \d0 = d[0] ;
  assign q = \u1|q ;
  assign bidir_gnd0 = 1'b0 ;
  assign bidir_vcc0 = 1'b1 ;

  dff \u1 (
    .D({\d1 , \d0 }),
    .CLK(! \clk_w0 ),
    .EN(1'b1 ),
    .Q({dummy_wire_0 , \u1|q }),
    .IO(bidir_gnd0 ),
    .T()
  );
  defparam \u1 .WIDTH = 2 ;

endmodule
