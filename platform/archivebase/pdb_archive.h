// The project archive: a revision's databases kept as segment files beside the archive name
// (gen_generate_pdb_filename), one extension per kind of segment.
#pragma once

#include "platform_export.h"

#include <string>
#include <utility>

// The description of one archive; the name is the archive's path without extension.
class PLATFORM_EXPORT PDB_ARCHIVE {
public:
    explicit PDB_ARCHIVE(std::string name) : m_name(std::move(name)) {}
    const std::string& get_name() const { return m_name; }

private:
    std::string m_name;
};

class PLATFORM_EXPORT PDB_SEGMENT_BASE {
public:
    // <archive>[.<segment>].<extension>. A segment or extension that is not free of path separators is
    // an internal error (tag "PDB").
    static std::string filename(const PDB_ARCHIVE& archive, const std::string& segment,
                                const std::string& extension);
};

// The extensions of the segment kinds.
class PLATFORM_EXPORT PDB_HDB_SEGMENT {
public:
    static const char* get_extension() { return "hdb"; } // hierarchy database
};
class PLATFORM_EXPORT PDB_CDB_SEGMENT {
public:
    static const char* get_extension() { return "cdb"; } // compiler database
};
class PLATFORM_EXPORT PDB_DDB_SEGMENT {
public:
    static const char* get_extension() { return "ddb"; } // device database
};
class PLATFORM_EXPORT PDB_BPM_SEGMENT {
public:
    static const char* get_extension() { return "bpm"; } // boundary ports
};
class PLATFORM_EXPORT PDB_RDB_SEGMENT {
public:
    static const char* get_extension() { return "rdb"; } // report database
};
