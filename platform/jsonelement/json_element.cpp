#include "jsonelement/json_element.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace json {

namespace {

using Value = UnknownElement::Value;

[[noreturn]] void bad_cast() {
    throw Exception("Bad cast");
}

} // namespace

const char* kind_name(Kind kind) {
    switch (kind) {
    case Kind::Null:
        return "json::Null";
    case Kind::Boolean:
        return "json::Boolean";
    case Kind::Number:
        return "json::Number";
    case Kind::String:
        return "json::String";
    case Kind::Array:
        return "json::Array";
    case Kind::Object:
        return "json::Object";
    }
    return "json::Unknown";
}

bool number_fits_int32(double value) {
    // Truncation toward zero lands in [-2^31, 2^31 - 1] exactly for these; NaN fails both tests.
    return value > -2147483649.0 && value < 2147483648.0;
}

UnknownElement::UnknownElement() : m_owned(std::make_unique<Value>()), m_value(m_owned.get()) {}

UnknownElement::UnknownElement(Value value)
    : m_owned(std::make_unique<Value>(std::move(value))), m_value(m_owned.get()) {}

UnknownElement UnknownElement::view(Value& value) {
    return UnknownElement(VIEW{}, &value);
}

UnknownElement::UnknownElement(const UnknownElement& other)
    : m_owned(std::make_unique<Value>(*other.m_value)), m_value(m_owned.get()) {}

UnknownElement::UnknownElement(UnknownElement&& other) noexcept
    : m_owned(std::move(other.m_owned)), m_value(other.m_value) {
    // The moved-from owner keeps a null of its own, so it stays usable.
    if (m_owned) {
        other.m_owned = std::unique_ptr<Value>(new (std::nothrow) Value());
        other.m_value = other.m_owned.get();
    }
}

UnknownElement& UnknownElement::operator=(const UnknownElement& other) {
    if (m_value != other.m_value)
        *m_value = *other.m_value;
    return *this;
}

UnknownElement& UnknownElement::operator=(UnknownElement&& other) {
    if (m_value == other.m_value)
        return *this;
    if (other.m_owned)
        *m_value = std::move(*other.m_value);
    else
        *m_value = *other.m_value;
    return *this;
}

UnknownElement::~UnknownElement() = default;

Kind UnknownElement::kind() const {
    switch (m_value->type()) {
    case Value::value_t::null:
    case Value::value_t::discarded:
        return Kind::Null;
    case Value::value_t::boolean:
        return Kind::Boolean;
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned:
    case Value::value_t::number_float:
        return Kind::Number;
    case Value::value_t::string:
        return Kind::String;
    case Value::value_t::array:
    case Value::value_t::binary:
        return m_value->is_array() ? Kind::Array : Kind::Null;
    case Value::value_t::object:
        return Kind::Object;
    }
    return Kind::Null;
}

UnknownElement& UnknownElement::operator=(Null) {
    *m_value = nullptr;
    return *this;
}

UnknownElement& UnknownElement::operator=(bool value) {
    *m_value = value;
    return *this;
}

UnknownElement& UnknownElement::operator=(std::int32_t value) {
    *m_value = static_cast<std::int64_t>(value);
    return *this;
}

UnknownElement& UnknownElement::operator=(const std::string& value) {
    *m_value = value;
    return *this;
}

UnknownElement& UnknownElement::operator=(const char* value) {
    if (value == nullptr)
        *m_value = nullptr;
    else
        *m_value = std::string(value);
    return *this;
}

void UnknownElement::make_object() {
    if (!m_value->is_object())
        *m_value = Value::object();
}

void UnknownElement::make_array() {
    if (!m_value->is_array())
        *m_value = Value::array();
}

UnknownElement UnknownElement::operator[](const std::string& key) {
    make_object();
    // ordered_json's operator[] appends a null member when the key is absent.
    return UnknownElement(VIEW{}, &(*m_value)[key]);
}

bool UnknownElement::has_member(const std::string& key) const {
    return m_value->is_object() && m_value->contains(key);
}

std::size_t UnknownElement::member_count() {
    make_object();
    return m_value->size();
}

const std::string& UnknownElement::member_name(std::size_t index) {
    make_object();
    if (index >= m_value->size())
        throw Exception("Member index out of range");
    return (m_value->get_ref<Value::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->first;
}

UnknownElement UnknownElement::member_value(std::size_t index) {
    make_object();
    if (index >= m_value->size())
        throw Exception("Member index out of range");
    return UnknownElement(
        VIEW{}, &(m_value->get_ref<Value::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->second);
}

std::size_t UnknownElement::member_count() const {
    return m_value->is_object() ? m_value->size() : 0;
}

const std::string& UnknownElement::member_name(std::size_t index) const {
    if (!m_value->is_object() || index >= m_value->size())
        bad_cast();
    return (m_value->get_ref<const Value::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->first;
}

const UnknownElement UnknownElement::member_value(std::size_t index) const {
    if (!m_value->is_object() || index >= m_value->size())
        bad_cast();
    // A read-only view: the element is handed out const.
    const Value& member =
        (m_value->get_ref<const Value::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->second;
    return UnknownElement(VIEW{}, const_cast<Value*>(&member));
}

std::size_t UnknownElement::array_size() {
    make_array();
    return m_value->size();
}

UnknownElement UnknownElement::element(std::size_t index) {
    make_array();
    // Assigning beyond the end extends the array with nulls.
    return UnknownElement(VIEW{}, &(*m_value)[index]);
}

UnknownElement UnknownElement::append() {
    make_array();
    m_value->push_back(nullptr);
    return UnknownElement(VIEW{}, &m_value->back());
}

std::string& UnknownElement::as_string() {
    if (!m_value->is_string())
        *m_value = std::string();
    return m_value->get_ref<std::string&>();
}

double UnknownElement::as_number() {
    if (!m_value->is_number())
        *m_value = static_cast<std::int64_t>(0);
    return m_value->get<double>();
}

std::int32_t UnknownElement::as_int32(const std::string& what) {
    if (!m_value->is_number())
        *m_value = static_cast<std::int64_t>(0);
    // Integers are checked as integers, so a large one is not rounded into range first.
    if (m_value->is_number_unsigned()) {
        const std::uint64_t value = m_value->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(INT32_MAX))
            return static_cast<std::int32_t>(value);
    } else if (m_value->is_number_integer()) {
        const std::int64_t value = m_value->get<std::int64_t>();
        if (value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<std::int32_t>(value);
    } else {
        const double value = m_value->get<double>();
        if (number_fits_int32(value))
            return static_cast<std::int32_t>(std::trunc(value));
    }
    throw Exception(what + ": number " + m_value->dump() + " is beyond the 32-bit integer range");
}

const std::string& UnknownElement::get_string() const {
    if (!m_value->is_string())
        bad_cast();
    return m_value->get_ref<const std::string&>();
}

double UnknownElement::get_number() const {
    if (!m_value->is_number())
        bad_cast();
    return m_value->get<double>();
}

bool UnknownElement::get_boolean() const {
    if (!m_value->is_boolean())
        bad_cast();
    return m_value->get<bool>();
}

void UnknownElement::accept(ConstVisitor& visitor) const {
    switch (kind()) {
    case Kind::Null:
        visitor.visit_null();
        break;
    case Kind::Boolean:
        visitor.visit_boolean(m_value->get<bool>());
        break;
    case Kind::Number:
        visitor.visit_number(*this);
        break;
    case Kind::String:
        visitor.visit_string(m_value->get_ref<const std::string&>());
        break;
    case Kind::Array:
        visitor.visit_array(*this);
        break;
    case Kind::Object:
        visitor.visit_object(*this);
        break;
    }
}

} // namespace json
