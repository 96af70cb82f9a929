// The project's block configuration held against the device type's library before either pass writes a
// bit: every block type, custom attribute, attribute value and routing mux and signal that the passes
// look up must be in the library. What is not is the user's mistake, refused in one line naming the
// block, the attribute or port and the value, instead of stopping a pass halfway.
#pragma once

class ASMM_TYPE_LIBRARY;
class DBCM_CHIP;
class DBCM_DEVICE;

// Throws MSG_USER_ERROR_EXCEPTION for the first name the library lacks; returns when all are there.
void asm2_check_project_data(const ASMM_TYPE_LIBRARY& library, const DBCM_CHIP& chip, const DBCM_DEVICE& device);
