// The element model of the JSON library that the block netlist's element trees are written in, over
// nlohmann::ordered_json (members kept in the order they were added).
//
// An UnknownElement is either the owner of a value (constructed, or copied from another element) or a view
// of a value inside a tree (what member and element access return). Copying an element copies the value;
// moving keeps what it is, so a view returned by a function stays a view, also where it initialises a
// variable (`UnknownElement e(tree["k"])` is that view): copy() makes an owned copy. Assigning always
// writes the value into the element's place in its tree.
//
// What the netlist's code relies on:
// - operator[] on a key uses the element as an object and appends a null member when the key is absent;
// - the as_* reads replace a value of another kind by the empty value of their kind, in place;
// - get_string() (read-only) throws json::Exception "Bad cast" for any other kind;
// - element(i) beyond the end of an array first extends it with nulls;
// - numbers are written as integers only; as_int32 truncates toward zero and refuses a value outside the
//   32-bit range before converting it.
//
// A view stays valid while no member or element is added to the container that holds it: take a view,
// finish with it, then take the next.
#pragma once

#include "platform_export.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace json {

// The library's exception ("Bad cast" and the faults of number reads).
class PLATFORM_EXPORT Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& text) : std::runtime_error(text) {}
};

enum class Kind { Null, Boolean, Number, String, Array, Object };

// "json::Null", "json::Boolean", ... : the kind as the library names its classes.
PLATFORM_EXPORT const char* kind_name(Kind kind);

// Compares equal to a null element: element == json::Null().
struct Null {};

class UnknownElement;

// Read-only visitor over the value kinds; UnknownElement::accept calls the operation of the element's kind.
class PLATFORM_EXPORT ConstVisitor {
public:
    virtual ~ConstVisitor() = default;
    virtual void visit_null() = 0;
    virtual void visit_boolean(bool value) = 0;
    virtual void visit_number(const UnknownElement& number) = 0;
    virtual void visit_string(const std::string& value) = 0;
    virtual void visit_array(const UnknownElement& array) = 0;
    virtual void visit_object(const UnknownElement& object) = 0;
};

class PLATFORM_EXPORT UnknownElement {
public:
    using Value = nlohmann::ordered_json;

    // An owned null.
    UnknownElement();
    // An owned value.
    explicit UnknownElement(Value value);
    // A view of a value that the caller keeps alive.
    static UnknownElement view(Value& value);

    UnknownElement(const UnknownElement& other);     // copies the value (an owned element)
    UnknownElement(UnknownElement&& other) noexcept; // an owner stays an owner, a view a view
    UnknownElement& operator=(const UnknownElement& other); // writes the value into this element's place
    UnknownElement& operator=(UnknownElement&& other);      // the same, moving the value when it is owned
    ~UnknownElement();

    // An owned copy of the value.
    UnknownElement copy() const { return UnknownElement(*m_value); }

    Kind kind() const;
    bool is_null() const { return kind() == Kind::Null; }
    bool operator==(Null) const { return is_null(); }
    bool operator!=(Null) const { return !is_null(); }

    // The value written: numbers only as integers.
    UnknownElement& operator=(Null);
    UnknownElement& operator=(bool value);
    UnknownElement& operator=(std::int32_t value);
    UnknownElement& operator=(const std::string& value);
    UnknownElement& operator=(const char* value);

    // Objects. The element becomes an object when it holds another kind; an absent member is appended
    // as null. The result is a view of the member.
    UnknownElement operator[](const std::string& key);
    // Read-only: whether the element is an object with that member.
    bool has_member(const std::string& key) const;
    // Members in order (the element becomes an object when it holds another kind).
    std::size_t member_count();
    const std::string& member_name(std::size_t index);
    UnknownElement member_value(std::size_t index);
    // Read-only members, for the visitors (0 and a throw of "Bad cast" for an element that is no object).
    std::size_t member_count() const;
    const std::string& member_name(std::size_t index) const;
    const UnknownElement member_value(std::size_t index) const;

    // Arrays. The element becomes an array when it holds another kind.
    std::size_t array_size();
    // The element at the index, the array extended with nulls when the index is beyond its end.
    UnknownElement element(std::size_t index);
    // Appends a null element and returns a view of it.
    UnknownElement append();

    // Kind reads that replace another kind by the empty value of theirs ({} , [], "", 0), in place.
    void make_object();
    void make_array();
    std::string& as_string();
    double as_number();
    // as_number truncated toward zero; a value outside the 32-bit range throws Exception with what it
    // is ("m_bus_index") in the text, before any conversion.
    std::int32_t as_int32(const std::string& what);

    // Read-only string: Exception "Bad cast" for any other kind.
    const std::string& get_string() const;
    // Read-only number: Exception "Bad cast" for any other kind.
    double get_number() const;
    // Read-only boolean: Exception "Bad cast" for any other kind.
    bool get_boolean() const;

    // Calls the visitor's operation for the element's kind.
    void accept(ConstVisitor& visitor) const;

    // The underlying value.
    Value& value() { return *m_value; }
    const Value& value() const { return *m_value; }

private:
    struct VIEW {};
    UnknownElement(VIEW, Value* value) : m_value(value) {}

    std::unique_ptr<Value> m_owned; // set for an owner
    Value* m_value;                 // the value: m_owned's, or one inside a tree
};

// The number's value is an integer within the 32-bit range after truncation toward zero.
PLATFORM_EXPORT bool number_fits_int32(double value);

} // namespace json
