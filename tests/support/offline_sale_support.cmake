# The offline sale builder, shared by the offline tests, the durability writer and the commit
# benchmark; included from each, defined once.
include_guard(GLOBAL)
add_library(norvek_offline_sale_support STATIC "${CMAKE_CURRENT_LIST_DIR}/offline_sale_intent.cpp"
                                               "${CMAKE_CURRENT_LIST_DIR}/offline_sale_intent.h")
target_include_directories(norvek_offline_sale_support PUBLIC "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(norvek_offline_sale_support PUBLIC core_offline)
