#include "bsg_recipe_export.h"

#include "bsg_net_export.h"
#include "bsg_node_export.h"
#include "bsg_recipe_internal.h"

#include <sstream>

// ---- operations ----

void BSG_CREATE_NET_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}
void BSG_CHANGE_NODE_TYPE_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}
void BSG_TIE_OFF_UNCONNECTED_PORT_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}
void BSG_INVERT_PORT_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}
void BSG_DELETE_NODE_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}
void BSG_DISCONNECT_END_POINT_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}
void BSG_EDGE_PORT_MAP_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}
void BSG_SIMPLE_PORT_MAP_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}
void BSG_PIN_PORT_MAP_OP::accept(BSG_RECIPE_VISITOR* visitor) const {
    visitor->visit(*this);
}

BSG_SIMPLE_PORT_MAP_OP::BSG_SIMPLE_PORT_MAP_OP(BSG_PORT* src, BSG_PORT* new_port)
    : m_src_port(src), m_new_port(new_port) {
    BSG_RECIPE_CHECK(m_src_port != nullptr, "m_src_port");
    BSG_RECIPE_CHECK(m_new_port != nullptr, "m_new_port");
}

BSG_PIN_PORT_MAP_OP::BSG_PIN_PORT_MAP_OP(BSG_PORT* src, BSG_PORT* new_port)
    : m_src_port(src), m_new_port(new_port) {
    BSG_RECIPE_CHECK(m_src_port != nullptr, "m_src_port");
    BSG_RECIPE_CHECK(m_new_port != nullptr, "m_new_port");
    BSG_NET* net = m_src_port->get_net();
    if (net == nullptr)
        bsg_recipe_error("Source port %s has no connection to a net", m_src_port, __LINE__);
    if (net->get_connections().size() != 2)
        bsg_recipe_error("unexpected number of end point on port %s", m_src_port, __LINE__);
    m_pin = find_connected_pin(m_src_port);
    if (m_pin == nullptr)
        bsg_recipe_error("Source port %s has no connection to a pin", m_src_port, __LINE__);
}

BSG_PIN* BSG_PIN_PORT_MAP_OP::find_connected_pin(BSG_PORT* port) {
    BSG_NET* net = port->get_net();
    if (net == nullptr)
        bsg_recipe_error("Source port %s has no connection to a net", port, __LINE__);
    BSG_PIN* pin = nullptr;
    for (BSG_END_POINT* ep : net->get_connections()) {
        BSG_PIN* candidate = ep->cast_to_pin();
        if (candidate == nullptr)
            continue;
        BSG_RECIPE_CHECK(pin == nullptr, "!pin");
        pin = candidate;
    }
    return pin;
}

[[noreturn]] void bsg_recipe_error(const std::string& format, BSG_END_POINT* ep, int line) {
    std::string text = format;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, ep->debug_str());
    MSG_INTERNAL_ERROR::report(text.c_str(), BSG_RECIPE_TAG, __FILE__, line);
}

// ---- recipes ----

BSG_RECIPE_VISITOR::~BSG_RECIPE_VISITOR() = default;

BSG_RECIPE::~BSG_RECIPE() = default;

void BSG_RECIPE::add_recipe(const BSG_RECIPE& other) {
    if (&other == this) {
        // The lists must not be walked while they grow.
        const BSG_RECIPE copy(other);
        add_recipe(copy);
        return;
    }
    BSG_APPEND_RECIPE_VISITOR append(this);
    other.accept(&append);
}

void BSG_RECIPE::accept(BSG_RECIPE_VISITOR* visitor) const {
    auto each = [visitor](const auto& list) {
        for (const auto& op : list)
            op.accept(visitor);
    };
    each(m_edge_port_maps);
    each(m_simple_port_maps);
    each(m_disconnections);
    each(m_pin_port_maps);
    each(m_node_deletions);
    each(m_net_creations);
    each(m_tie_offs);
    each(m_port_inversions);
    each(m_node_type_changes);
}

std::size_t BSG_RECIPE::size() const {
    return m_pin_port_maps.size() + m_simple_port_maps.size() + m_edge_port_maps.size() +
           m_disconnections.size() + m_node_deletions.size() + m_tie_offs.size() + m_port_inversions.size() +
           m_node_type_changes.size() + m_net_creations.size();
}

namespace {

// One line per operation.
class BSG_RECIPE_OP_STRING_VISITOR : public BSG_RECIPE_VISITOR {
public:
    std::string str() const { return m_out.str(); }

    void visit(const BSG_CREATE_NET_OP& op) override {
        BSG_RECIPE_CHECK(op.get_endpoints().size() > 0, "op.get_endpoints().size() > 0");
        m_out << "CREATE_NET_OP ";
        for (BSG_END_POINT* ep : op.get_endpoints())
            m_out << ep->debug_str() << ' ';
        m_out << '\n';
    }
    void visit(const BSG_CHANGE_NODE_TYPE_OP& op) override {
        m_out << "CHANGE_NODE_TYPE_OP " << node_text(op.get_node()) << " --> " << op.get_node_type() << '\n';
    }
    void visit(const BSG_TIE_OFF_UNCONNECTED_PORT_OP& op) override {
        m_out << "TIE_OFF_OP " << op.get_dst_port()->debug_str() << ' '
              << BSG_PORT::connection_type_to_str(op.get_tie_off_setting()) << '\n';
    }
    void visit(const BSG_INVERT_PORT_OP& op) override {
        m_out << "INVERT_PORT_OP " << op.get_dst_port()->debug_str() << '\n';
    }
    void visit(const BSG_DELETE_NODE_OP& op) override {
        m_out << "DELETE_NODE_OP " << node_text(op.get_node()) << '\n';
    }
    void visit(const BSG_DISCONNECT_END_POINT_OP& op) override {
        m_out << "DISCONNECT_OP " << op.get_dst_port()->debug_str() << '\n';
    }
    void visit(const BSG_EDGE_PORT_MAP_OP& op) override {
        m_out << "EDGE_PORT_MAP_OP " << op.get_src_port()->debug_str() << ", "
              << op.get_dst_port()->debug_str() << " --> " << op.get_new_port()->debug_str() << '\n';
    }
    void visit(const BSG_SIMPLE_PORT_MAP_OP& op) override {
        m_out << "SIMPLE_PORT_MAP " << op.get_src_port()->debug_str() << " --> "
              << op.get_new_port()->debug_str() << '\n';
    }
    void visit(const BSG_PIN_PORT_MAP_OP& op) override {
        m_out << "PIN_PORT_MAP " << op.get_src_port()->debug_str() << " --> "
              << op.get_new_port()->debug_str() << '\n';
    }

private:
    static std::string node_text(const BSG_NODE* node) {
        return node->get_node_type() + ":" + node->get_name();
    }

    std::ostringstream m_out;
};

} // namespace

std::string BSG_RECIPE::to_string() const {
    BSG_RECIPE_OP_STRING_VISITOR text;
    accept(&text);
    return text.str();
}

// ---- the recipe vector ----

BSG_RECIPE_VECTOR::~BSG_RECIPE_VECTOR() {
    clear();
}

void BSG_RECIPE_VECTOR::add_recipe(BSG_RECIPE* recipe) {
    m_recipes.push_back(recipe);
}

void BSG_RECIPE_VECTOR::clear() {
    for (BSG_RECIPE* recipe : m_recipes)
        delete recipe;
    m_recipes.clear();
}

void BSG_RECIPE_VECTOR::accept(BSG_RECIPE_VISITOR* visitor) const {
    BSG_RECIPE merged;
    for (const BSG_RECIPE* recipe : m_recipes)
        merged.add_recipe(*recipe);
    merged.accept(visitor);
}
