// The value of one memory-content cell (0, 1, or the content library's other cell states).
#pragma once

enum CDB_CAM_DATA_ENUM : int {};
