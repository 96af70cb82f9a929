# The road check (scripts/road-check.sh) as CI runs it: a fixed seed and a budget that reaches every kind
# of variant on every example and generated design. A fault fails the test, but for those of the open
# list (open_faults.txt, each waiting on an open issue), which are counted apart; the faulting variants are
# kept in the test's folder.
add_test(NAME road.check
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/road-check.sh --build ${CMAKE_BINARY_DIR} --seed 76
        --count 1000 --jobs 6 --keep ${CMAKE_CURRENT_BINARY_DIR}/road_check_faults
        --open-faults ${CMAKE_CURRENT_LIST_DIR}/open_faults.txt)
set_tests_properties(road.check PROPERTIES LABELS road TIMEOUT 1800 PROCESSORS 6
    PASS_REGULAR_EXPRESSION "road-check: seed 76, 1000 variants of [0-9]+ projects, 0 faults")

# A planted project that reaches an internal error: the check fails, names it and keeps the project.
add_test(NAME road.planted_fault
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/road_planted_test.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
        ${CMAKE_CURRENT_BINARY_DIR}/road_planted_work)
set_tests_properties(road.planted_fault PROPERTIES LABELS road TIMEOUT 300)

# Designs the road once stopped on with an internal error: each ends in an image or a one-line refusal.
add_test(NAME road.cases
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/road_cases_test.py ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
        ${CMAKE_CURRENT_BINARY_DIR}/road_cases_work)
set_tests_properties(road.cases PROPERTIES LABELS road TIMEOUT 300)
if(ZEN_TCL_TEST_ENVIRONMENT)
    set_tests_properties(road.cases PROPERTIES ENVIRONMENT "${ZEN_TCL_TEST_ENVIRONMENT}")
endif()
