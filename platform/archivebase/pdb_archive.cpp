#include "archivebase/pdb_archive.h"

#include "msgcore/msg_internal_error.h"

namespace {

bool has_separator(const std::string& text) {
    return text.find_first_of(std::string("/\\\0", 3)) != std::string::npos || text == "..";
}

} // namespace

std::string PDB_SEGMENT_BASE::filename(const PDB_ARCHIVE& archive, const std::string& segment,
                                       const std::string& extension) {
    if (has_separator(segment) || has_separator(extension)) {
        std::string text = "Segment file name of \"" + archive.get_name() + "\" is not made of plain names";
        MSG_INTERNAL_ERROR::report(text.c_str(), "PDB", __FILE__, __LINE__);
    }
    std::string name = archive.get_name();
    if (!segment.empty())
        name += "." + segment;
    if (!extension.empty())
        name += "." + extension;
    return name;
}
