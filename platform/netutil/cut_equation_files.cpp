#include "netutil/cut_equation_files.h"

#include "compframe/cmp_facade.h"
#include "filecore/fio_path.h"
#include "standin/standin_call_log.h"

namespace {

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

} // namespace

std::string cut_write_equation_files(CMP_FACADE* facade, bool post_fit) {
    const std::string revision = facade != nullptr ? facade->get_revision_name() : std::string();
    call_log().add("write_equation_files " + revision + " " + (post_fit ? "1" : "0"));
    if (facade == nullptr)
        return std::string();
    FIO_PATH path = facade->get_output_path();
    path.base(revision);
    path.extension("fit", "eqn");
    return path.fullpath();
}

const std::vector<std::string>& cut_equation_files_get_call_log() {
    return call_log().lines();
}
