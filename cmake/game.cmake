# The game's program. It finds content/ and baked/ beside itself, or in ../share/brassmoor once installed.

find_package(CLI11 REQUIRED)
add_executable(brassmoor src/app/main.cpp)
target_link_libraries(brassmoor PRIVATE app CLI11::CLI11)
target_compile_definitions(brassmoor PRIVATE BRASSMOOR_VERSION="${PROJECT_VERSION}")
set_target_properties(brassmoor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR} LINK_DEPENDS "${BAKED_ART}")
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)

install(TARGETS brassmoor DESTINATION bin)
install(DIRECTORY content ${PROJECT_BINARY_DIR}/baked DESTINATION share/brassmoor PATTERN art EXCLUDE)
