#include "bsg_netlist_export.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* TAG = "BSG";

// The library's memory-tracking tag.
const MEM_INITIALIZER s_mem_initializer(TAG);

// Nodes, nets and the recipe vector are counted by the memory library, one tracker per class.
template <typename T>
T* tracked(T* object, const char* tracker) {
    mem_note_allocation(tracker, __FILE__, sizeof(T));
    return object;
}

template <typename T>
void delete_tracked(T* object, const char* tracker) {
    if (object == nullptr)
        return;
    mem_note_free(tracker, __FILE__);
    delete object;
}

// The objects of an index in descending name order. A walk from one element of a tree to the next
// waits for each element's links before it can read the next one's, which at a large netlist means one
// memory wait per element; so a large index is cut into subtrees that are walked side by side, each
// step asking for the element that the subtree's next step reads. The cut goes down the tree's own links
// (those of the standard library's red-black tree); elsewhere the index is walked as it is.
template <class MAP> std::vector<typename MAP::mapped_type> descending(const MAP& map) {
    using VALUE = typename MAP::mapped_type;
    std::vector<VALUE> objects;
    objects.reserve(map.size());
    constexpr std::size_t WALKED_ALONE = 4096;
#if defined(__GLIBCXX__)
    if (map.size() >= WALKED_ALONE) {
        using NODE = const std::_Rb_tree_node_base*;
        auto value_of = [](NODE node) { return typename MAP::const_iterator(node)->second; };
        // The subtrees 7 levels down and the elements above them, in descending order.
        constexpr int CUT_DEPTH = 7;
        struct PART {
            NODE node;
            bool subtree;
        };
        std::vector<PART> parts;
        auto cut = [&parts](auto& self, NODE node, int depth) -> void {
            if (node == nullptr)
                return;
            if (depth == CUT_DEPTH) {
                parts.push_back({node, true});
                return;
            }
            self(self, node->_M_right, depth + 1);
            parts.push_back({node, false});
            self(self, node->_M_left, depth + 1);
        };
        cut(cut, map.end()._M_node->_M_parent, 0);
        // Each subtree is walked right to left with a stack of its own, one step per round.
        struct WALK {
            NODE next;
            std::vector<NODE> stack;
            std::vector<VALUE> objects;
        };
        std::vector<WALK> walks;
        for (const PART& part : parts)
            if (part.subtree)
                walks.push_back({part.node, {}, {}});
        for (WALK& walk : walks)
            walk.objects.reserve(2 * map.size() / (walks.size() + 1));
        // The walks not done yet, by index; a finished one leaves the round.
        std::vector<std::size_t> going(walks.size());
        for (std::size_t w = 0; w < walks.size(); ++w)
            going[w] = w;
        while (!going.empty()) {
            for (std::size_t k = 0; k < going.size();) {
                WALK& walk = walks[going[k]];
                if (walk.next != nullptr) {
                    walk.stack.push_back(walk.next);
                    walk.next = walk.next->_M_right;
                } else {
                    NODE node = walk.stack.back();
                    walk.stack.pop_back();
                    walk.objects.push_back(value_of(node));
                    walk.next = node->_M_left;
                    if (walk.next == nullptr && walk.stack.empty()) {
                        going[k] = going.back();
                        going.pop_back();
                        continue;
                    }
                }
                // An element's links and its object's address lie in two cache lines.
                if (walk.next != nullptr) {
                    __builtin_prefetch(walk.next);
                    __builtin_prefetch(reinterpret_cast<const char*>(walk.next) + 64);
                }
                ++k;
            }
        }
        std::size_t w = 0;
        for (const PART& part : parts) {
            if (!part.subtree) {
                objects.push_back(value_of(part.node));
                continue;
            }
            const std::vector<VALUE>& walked = walks[w++].objects;
            objects.insert(objects.end(), walked.begin(), walked.end());
        }
        return objects;
    }
#endif
    for (auto it = map.rbegin(); it != map.rend(); ++it)
        objects.push_back(it->second);
    return objects;
}

} // namespace

BSG_NETLIST::BSG_NETLIST()
    : m_recipe_vector(tracked(new BSG_RECIPE_VECTOR(), "BSG_RECIPE_VECTOR")), m_design_name("bsg_netlist") {}

BSG_NETLIST::~BSG_NETLIST() {
    // Everything goes, so no port or pin needs to leave its net first.
    for (auto& [name, node] : m_str_node_map)
        delete_tracked(node, "BSG_NODE");
    for (auto& [name, net] : m_str_net_map)
        delete_tracked(net, "BSG_NET");
    for (BSG_PIN* pin : m_pins)
        delete pin;
    delete_tracked(m_recipe_vector, "BSG_RECIPE_VECTOR");
}

BSG_NODE* BSG_NETLIST::lookup_node(const std::string& name) const {
    auto found = m_str_node_map.find(name);
    return found == m_str_node_map.end() ? nullptr : found->second;
}

BSG_NODE* BSG_NETLIST::create_node(const std::string& name) {
    auto [it, inserted] = m_str_node_map.try_emplace(name, nullptr);
    if (inserted) {
        it->second = tracked(new BSG_NODE(this), "BSG_NODE");
        it->second->set_name(name);
    }
    return it->second;
}

void BSG_NETLIST::rename_node(const std::string& old_name, const std::string& new_name) {
    auto found = m_str_node_map.find(old_name);
    if (found == m_str_node_map.end())
        MSG_INTERNAL_ERROR::report("node != NULL", TAG, __FILE__, __LINE__);
    if (new_name == old_name)
        return;
    // Filing the node over another one would leave that one unreachable and never deleted.
    if (m_str_node_map.count(new_name) != 0)
        MSG_INTERNAL_ERROR::report("lookup_node(new_name) == NULL", TAG, __FILE__, __LINE__);
    BSG_NODE* node = found->second;
    m_str_node_map.erase(found);
    m_str_node_map.emplace(new_name, node);
    node->set_name(new_name);
}

void BSG_NETLIST::release_node(BSG_NODE* node) {
    node->disconnect_ports();
    delete_tracked(node, "BSG_NODE");
}

void BSG_NETLIST::delete_node(const std::string& name) {
    auto found = m_str_node_map.find(name);
    if (found == m_str_node_map.end())
        MSG_INTERNAL_ERROR::report("node != NULL", TAG, __FILE__, __LINE__);
    BSG_NODE* node = found->second;
    m_str_node_map.erase(found);
    release_node(node);
}

std::vector<BSG_NODE*> BSG_NETLIST::get_nodes() const {
    return descending(m_str_node_map);
}

BSG_NET* BSG_NETLIST::lookup_net(const std::string& name) const {
    auto found = m_str_net_map.find(name);
    return found == m_str_net_map.end() ? nullptr : found->second;
}

BSG_NET* BSG_NETLIST::create_net(const std::string& name) {
    auto [it, inserted] = m_str_net_map.try_emplace(name, nullptr);
    if (inserted)
        it->second = tracked(new BSG_NET(name), "BSG_NET");
    return it->second;
}

void BSG_NETLIST::rename_net(const std::string& old_name, const std::string& new_name) {
    auto found = m_str_net_map.find(old_name);
    if (found == m_str_net_map.end())
        MSG_INTERNAL_ERROR::report("net != NULL", TAG, __FILE__, __LINE__);
    if (new_name == old_name)
        return;
    // Filing the net over another one would leave that one unreachable, its end points pointing at it.
    if (m_str_net_map.count(new_name) != 0)
        MSG_INTERNAL_ERROR::report("lookup_net(new_name) == NULL", TAG, __FILE__, __LINE__);
    BSG_NET* net = found->second;
    m_str_net_map.erase(found);
    m_str_net_map.emplace(new_name, net);
    net->set_name(new_name);
}

void BSG_NETLIST::delete_net(const std::string& name) {
    auto found = m_str_net_map.find(name);
    if (found == m_str_net_map.end())
        MSG_INTERNAL_ERROR::report("net", TAG, __FILE__, __LINE__);
    BSG_NET* net = found->second;
    while (!net->get_connections().empty()) {
        BSG_END_POINT* ep = *net->get_connections().begin();
        BSG_PIN* pin = ep->cast_to_pin();
        if (ep->get_net() == net)
            ep->disconnect_net();
        else if (pin != nullptr && pin->get_bidir_net() == net)
            pin->disconnect_bidir_net(); // a pin on the net by its bidirectional side
        else
            MSG_INTERNAL_ERROR::report("ep->get_net() == net", TAG, __FILE__, __LINE__);
    }
    m_str_net_map.erase(found);
    delete_tracked(net, "BSG_NET");
}

std::vector<BSG_NET*> BSG_NETLIST::get_nets() const {
    return descending(m_str_net_map);
}

void BSG_NETLIST::add_pin(BSG_PIN* pin) {
    m_pins.push_back(pin);
}

int BSG_NETLIST::get_max_bus_index_for_pin(const std::string& name) const {
    int largest = 0;
    for (const BSG_PIN* pin : m_pins)
        if (pin->get_name() == name)
            largest = std::max(largest, pin->get_bus_index());
    return largest;
}

void BSG_NETLIST::release_pins() {
    for (BSG_PIN* pin : m_pins) {
        if (pin->get_net() != nullptr)
            pin->disconnect_net();
        if (pin->get_bidir_net() != nullptr)
            pin->disconnect_bidir_net();
        delete pin;
    }
    m_pins.clear();
}

void BSG_NETLIST::dump_json_obj(json::UnknownElement& json_element) {
    json::UnknownElement object;
    object.make_object();
    object["m_design_name"] = m_design_name;
    if (!m_str_node_map.empty()) {
        json::UnknownElement nodes;
        nodes.make_array();
        for (auto it = m_str_node_map.rbegin(); it != m_str_node_map.rend(); ++it) {
            json::UnknownElement element = nodes.append();
            it->second->dump_json_obj(element);
        }
        object["m_nodes"] = std::move(nodes);
    }
    if (!m_pins.empty()) {
        json::UnknownElement pins;
        pins.make_array();
        for (BSG_PIN* pin : m_pins) {
            json::UnknownElement element = pins.append();
            pin->dump_json_obj(element);
        }
        object["m_pins"] = std::move(pins);
    }
    m_properties.dump_json_obj(object);
    json_element = std::move(object);
}

void BSG_NETLIST::load_json_obj(json::UnknownElement& json_element) {
    json_element.make_object();
    m_properties.load_json_obj(json_element);

    json::UnknownElement design_name = json_element["m_design_name"];
    m_design_name = design_name.is_null() ? std::string() : design_name.as_string();

    if (!m_str_node_map.empty())
        MSG_INTERNAL_ERROR::report("m_str_node_map.size() == 0", TAG, __FILE__, __LINE__);

    {
        json::UnknownElement nodes = json_element["m_nodes"].copy();
        const std::size_t count = nodes.array_size();
        for (std::size_t i = 0; i < count; ++i) {
            // A node that fails to read is not filed: it goes, off its nets.
            std::unique_ptr<BSG_NODE, void (*)(BSG_NODE*)> node(tracked(new BSG_NODE(this), "BSG_NODE"),
                                                                [](BSG_NODE* n) {
                                                                    n->disconnect_ports();
                                                                    delete_tracked(n, "BSG_NODE");
                                                                });
            json::UnknownElement element = nodes.element(i);
            node->load_json_obj(element);
            BSG_NODE*& slot = m_str_node_map[node->get_name()];
            // A later node of the same name replaces the earlier one, which goes with its connections.
            if (slot != nullptr)
                release_node(slot);
            slot = node.release();
        }
    }

    // Emptying the pin list deletes the pins it held, off their nets first.
    release_pins();
    json::UnknownElement pins = json_element["m_pins"].copy();
    const std::size_t count = pins.array_size();
    m_pins.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<BSG_PIN, void (*)(BSG_PIN*)> pin(new BSG_PIN(this), [](BSG_PIN* p) {
            if (p->get_net() != nullptr)
                p->disconnect_net();
            delete p;
        });
        json::UnknownElement element = pins.element(i);
        pin->load_json_obj(element);
        add_pin(pin.release());
    }
}
