// The RAM module's user message.
#pragma once

class MSG_POST;

// Warning 118000: the duty-cycle-dependency mode is forced on. An empty warning when the message index
// suppresses the id. The caller posts it and deletes it with asmram_delete_message.
MSG_POST* WASMRAM_ASMRAM_DCD_ON();
void asmram_delete_message(MSG_POST* msg);
