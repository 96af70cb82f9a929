// Full Verilog netlist for design "block features"
//
// Date Created   = "01/01/2026 00:00:00"
// Program        = "Zentor II"
// Full Version   = "Version 1.0.0 Build 100"
// Version Number = "1.0.0"
// Build Number   = "100"
// Build Date     = "12/01/2026"
// Version Index  = 10
//block features properties
//revision = 3
//tool = hand-written
//example with comments
module \block_features (
    clk,
    din,
    addr,
    dout,
    pad,
    \a+b ,
    \wire ,
    \q_out ,
    unused
  );
  input clk;
  input [7:0]  din;
  input [3:0]  addr;
  output [7:0]  dout;
  inout pad;
  input \a+b ;
  output \wire ;
  output \q_out ;
  output unused;

  wire \q ;
  wire \q_w0 ;
  wire \we_w0 ;
  wire \din|d[7] ;
  wire \din|d[6] ;
  wire \din|d[5] ;
  wire \din|d[4] ;
  wire \din|d[3] ;
  wire \din|d[2] ;
  wire \din|d[1] ;
  wire \din|d[0] ;
  wire \u_ram|q[7] ;
  wire \u_ram|q[6] ;
  wire \u_ram|q[4] ;
  wire \u_ram|q[3] ;
  wire \u_ram|q[1] ;
  wire \u_ram|q[0] ;
  wire \pad_net ;
  wire \io_in ;
  wire \dummy_wire_2 ;
  wire \dummy_wire_1 ;
  wire \dummy_wire_0 ;
  wire \clk_w0 ;
  wire \bidir_vcc1 ;
  wire \bidir_vcc0 ;
  wire \bidir_gnd1 ;
  wire \bidir_gnd0 ;
  wire \addr3 ;
  wire \addr1 ;
  wire \addr0 ;
  wire \a+b_w0 ;

  assign \clk_w0 = clk ;
  assign \din|d[0] = din[0] ;
  assign \din|d[1] = din[1] ;
  assign \din|d[2] = din[2] ;
  assign \din|d[3] = din[3] ;
  assign \din|d[4] = din[4] ;
  assign \din|d[5] = din[5] ;
  assign \din|d[6] = din[6] ;
  assign \din|d[7] = din[7] ;
  assign \addr0 = addr[0] ;
  assign \addr1 = addr[1] ;
  assign \addr3 = addr[3] ;
  assign dout[0] = \u_ram|q[0] ;
  assign dout[1] = \u_ram|q[1] ;
  assign dout[3] = \u_ram|q[3] ;
  assign dout[4] = \u_ram|q[4] ;
  assign dout[6] = \u_ram|q[6] ;
  assign dout[7] = \u_ram|q[7] ;
  assign pad = \pad_net ;
  assign \a+b_w0 = \a+b  ;
  assign \wire  = \q_w0 ;
  assign \q_out  = \q ;
  assign bidir_gnd0 = 1'b0 ;
  assign bidir_gnd1 = 1'b0 ;
  assign bidir_vcc0 = 1'b1 ;
  assign bidir_vcc1 = 1'b1 ;

  and2 \we (
    .A(\addr0 ),
    .B(\io_in ),
    .Y(\we_w0 )
  );

  //top:u_ram|ram block properties
  //line = 12
  //source = ram.v
  //instance of a RAM block
  ram_block \u_ram|ram_block (
    .DATA({\din|d[7] , \din|d[6] , \din|d[5] , \din|d[4] , \din|d[3] , \din|d[2] , \din|d[1] , \din|d[0] }),
    .ADDR({\addr3 , dummy_wire_2 , \addr1 , \addr0 }),
    .Q({\u_ram|q[7] , \u_ram|q[6] , dummy_wire_1 , \u_ram|q[4] , \u_ram|q[3] , dummy_wire_0 , \u_ram|q[1] , \u_ram|q[0] }),
    .CLK(\clk_w0 ),
    .WE(! \we_w0 ),
    .CLR(1'b0 ),
    .SCAN(bidir_vcc0 ),
    .BYPASS(1'bz ),
    .TEST(1'bx ),
    .SPARE()
  );
  defparam \u_ram|ram_block .WIDTH = 8 ;
  defparam \u_ram|ram_block .INIT_FILE = "ram.hex" ;

  io_buf \io|buf (
    .PAD(\pad_net ),
    .OE(bidir_vcc1 ),
    .PULL(bidir_gnd1 ),
    .KEEP(bidir_gnd0 ),
    .O(\io_in ),
    .I(\u_ram|q[0] )
  );

  \cell-x  \reg (
    .\in_put (\a+b_w0 ),
    .out(\q_w0 ),
    .out2(\q )
  );
  defparam \reg .MODE = "fast" ;

endmodule
