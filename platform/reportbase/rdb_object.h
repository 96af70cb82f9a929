// Report database objects: the common base, folders, text, embedded-file, memory-content and report-link
// objects. Tables and charts are in rdb_table.h, reports in rdb_report.h.
//
// Object kinds (get_type): 1 folder (also a report link), 2 text (also the legal notice), 3 table (also a
// chart), 4 embedded file reference, 5 memory content, 7 summary.
//
// Ownership: a folder owns what is added to it and deletes it with itself; remove_object_from_list
// deletes the object. An object belongs to at most one folder.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <cstddef>
#include <list>
#include <string>
#include <vector>

class MEM_SEGMENT;
class RDB_FOLDER_OBJECT;
class RDB_REPORT;
class RDB_TABLE_OBJECT;

class PLATFORM_EXPORT RDB_OBJECT {
public:
    explicit RDB_OBJECT(std::string name);
    virtual ~RDB_OBJECT();
    RDB_OBJECT(const RDB_OBJECT&) = delete;
    RDB_OBJECT& operator=(const RDB_OBJECT&) = delete;

    virtual int get_type() const = 0;
    // This object as a table (charts and summaries included), or null.
    virtual RDB_TABLE_OBJECT* dynamic_cast_to_RDB_TABLE_OBJECT() { return nullptr; }
    virtual const RDB_TABLE_OBJECT* dynamic_cast_to_RDB_TABLE_OBJECT() const { return nullptr; }

    const std::string& get_name() const { return m_name; }
    void set_name(const std::string& name) { m_name = name; }
    const std::string& get_creator_module() const { return m_creator_module; }
    void set_creator_module(const std::string& module) { m_creator_module = module; }
    // Texts shown above and below the object's content.
    const std::string& get_header() const { return m_header; }
    void set_header(const std::string& text) { m_header = text; }
    const std::string& get_footer() const { return m_footer; }
    void set_footer(const std::string& text) { m_footer = text; }
    // The folder that holds the object, or null.
    RDB_FOLDER_OBJECT* get_parent() const { return m_parent; }

private:
    friend class RDB_FOLDER_OBJECT;

    std::string m_name;
    std::string m_creator_module;
    std::string m_header;
    std::string m_footer;
    RDB_FOLDER_OBJECT* m_parent = nullptr;
};

using RDB_OBJECT_LIST = std::list<RDB_OBJECT*>;

// A folder: an ordered list of objects, kept in insertion order. Names need not be unique; lookups by
// name find the first object of that name.
class PLATFORM_EXPORT RDB_FOLDER_OBJECT : public RDB_OBJECT {
public:
    explicit RDB_FOLDER_OBJECT(std::string name);
    ~RDB_FOLDER_OBJECT() override;

    int get_type() const override { return 1; }

    // The list itself: a caller may delete an object and erase its entry.
    RDB_OBJECT_LIST* get_object_list();
    const RDB_OBJECT_LIST* get_object_list() const;

    // Append (or put first) and take ownership. A null object, an object that already belongs to a folder
    // and a folder added into itself or below itself are internal errors.
    void add_object_to_list(RDB_OBJECT* object);
    void add_object_to_list_top(RDB_OBJECT* object);
    // Remove and delete the object, or the first object of that name; false (nothing deleted) when it is
    // not in this folder.
    bool remove_object_from_list(RDB_OBJECT* object);
    bool remove_object_from_list(const std::string& name);
    // Moves the object to the end of the list; false when it is not in this folder.
    bool move_object_to_end(RDB_OBJECT* object);

    // The first object of that name directly in this folder, or null.
    RDB_OBJECT* find_object(const std::string& name) const;
    // The object at a "||"-separated path of names below this folder ("a||b"), or null.
    RDB_OBJECT* find_object_by_path(const std::string& path) const;

    // The folder whose list the operations above use: the folder itself, or for a report link the linked
    // report's main folder.
    virtual RDB_FOLDER_OBJECT* get_contents_folder() { return this; }
    virtual const RDB_FOLDER_OBJECT* get_contents_folder() const { return this; }

private:
    void insert_object(RDB_OBJECT* object, bool at_top);

    RDB_OBJECT_LIST m_objects;
};

// A text panel (plain text, or HTML when marked so).
class PLATFORM_EXPORT RDB_TEXT_OBJECT : public RDB_OBJECT {
public:
    RDB_TEXT_OBJECT(std::string name, std::string text);

    int get_type() const override { return 2; }

    const std::string& get_text() const { return m_text; }
    void set_text(const std::string& text) { m_text = text; }
    bool is_html() const { return m_is_html; }
    void set_is_html(bool is_html) { m_is_html = is_html; }

private:
    std::string m_text;
    bool m_is_html = false;
};

// The legal notice at the top of a report: a text object named "Legal Notice".
class PLATFORM_EXPORT RDB_LEGAL_OBJECT : public RDB_TEXT_OBJECT {
public:
    explicit RDB_LEGAL_OBJECT(const char* text);
};

// Embedded-file kinds are the callers' numbers (6 the equation file, 7 the pin-out file).
using RDB_EMBEDDED_OBJECT_EMBEDDED_TYPE_ENUM = int;

// A reference to a file written beside the report; the information string is the file's path.
class PLATFORM_EXPORT RDB_EMBEDDED_OBJECT : public RDB_OBJECT {
public:
    RDB_EMBEDDED_OBJECT(std::string name, RDB_EMBEDDED_OBJECT_EMBEDDED_TYPE_ENUM embedded_type);

    int get_type() const override { return 4; }

    RDB_EMBEDDED_OBJECT_EMBEDDED_TYPE_ENUM get_embedded_type() const { return m_embedded_type; }
    const std::string& get_info_str() const { return m_info; }
    void set_info_str(const std::string& info) { m_info = info; }

private:
    RDB_EMBEDDED_OBJECT_EMBEDDED_TYPE_ENUM m_embedded_type;
    std::string m_info;
};

// The initial content of one logical memory: depth words of width cells, each a content value (the
// callers' cell enumeration: 0, 1, ...), all 0 at construction.
class PLATFORM_EXPORT RDB_MEMORY_OBJECT : public RDB_OBJECT {
public:
    // At most 2^28 cells; a larger memory is an internal error. The segment may be null.
    RDB_MEMORY_OBJECT(std::string name, std::string logical_name, ulong32 depth, ulong32 width,
                      ulong32 address_width, MEM_SEGMENT* segment);

    int get_type() const override { return 5; }

    const std::string& get_logical_name() const { return m_logical_name; }
    ulong32 get_depth() const { return m_depth; }
    ulong32 get_width() const { return m_width; }
    ulong32 get_address_width() const { return m_address_width; }

    // An address or bit out of range is an internal error.
    void set_value_at(ulong32 address, ulong32 bit, int value);
    int get_value_at(ulong32 address, ulong32 bit) const;

private:
    std::size_t cell_index(ulong32 address, ulong32 bit) const;

    std::string m_logical_name;
    ulong32 m_depth;
    ulong32 m_width;
    ulong32 m_address_width;
    std::vector<int> m_cells;
};

// A folder that stands for another report (addressed by revision and report type name): once linked,
// its folder operations work on that report's main folder, so what is filed here goes into the linked
// report. Deleting the link leaves the linked report alone.
class PLATFORM_EXPORT RDB_LINK_RPT_OBJECT : public RDB_FOLDER_OBJECT {
public:
    explicit RDB_LINK_RPT_OBJECT(std::string name);

    // The flag is accepted for the callers' form; every report is in memory, so there is nothing to load.
    void set_rev_name_and_rpt_type(const std::string& rev_name, const std::string& type_name, bool flag);
    const std::string& get_rev_name() const { return m_rev_name; }
    const std::string& get_rpt_type_name() const { return m_type_name; }
    // The linked report while it is registered, else null (also before the link is set).
    RDB_REPORT* get_link_rpt() const;

    RDB_FOLDER_OBJECT* get_contents_folder() override;
    const RDB_FOLDER_OBJECT* get_contents_folder() const override;

private:
    std::string m_rev_name;
    std::string m_type_name;
};

// The sub-folder at a name, or a "||"-separated path of names, below parent; with create, missing
// folders are made (and appended). Null for a null parent, an empty name or path element, or a path
// element that names an object that is not a folder.
PLATFORM_EXPORT RDB_FOLDER_OBJECT* rdb_get_folder_by_name(RDB_FOLDER_OBJECT* parent, const std::string& name,
                                                          bool create);
// True when the folder holds an object of the same name as the given one.
PLATFORM_EXPORT bool rdb_object_exists_in_folder(const RDB_FOLDER_OBJECT* folder, const RDB_OBJECT* object);
// The link object of that name directly in the folder; with create, a new unset link is appended when
// there is no object of that name. Null when the name belongs to an object that is not a link.
PLATFORM_EXPORT RDB_LINK_RPT_OBJECT* rdb_get_link_rpt_obj_by_name(RDB_FOLDER_OBJECT* folder,
                                                                  const std::string& name, bool create);
