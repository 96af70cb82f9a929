#include "timingmodel/dtm_node.h"

#include "standin/standin_reset.h"

#include <memory>
#include <utility>

namespace {

std::map<std::pair<int, int>, std::unique_ptr<DTM_NODE>>& roots() {
    static std::map<std::pair<int, int>, std::unique_ptr<DTM_NODE>> s_roots;
    return s_roots;
}

const bool s_reset_registered = standin_register_reset("timingmodel", [] { roots().clear(); });

} // namespace

long32 DTM_NODE::get_delay(const std::vector<int>& path) const {
    auto it = m_delays.find(path);
    return it != m_delays.end() ? it->second : -1;
}

DTM_NODE* dtm_get_root_node(int model, int corner) {
    std::unique_ptr<DTM_NODE>& node = roots()[{model, corner}];
    if (node == nullptr)
        node = std::make_unique<DTM_NODE>();
    return node.get();
}
