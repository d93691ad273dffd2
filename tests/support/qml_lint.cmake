# qmllint over every QML file of the app and the tools, one CTest test per file, run against the
# build's QML modules and resources (run_qmllint.cmake). New files join at the next build (CONFIGURE_DEPENDS).
find_program(NORVEK_QMLLINT qmllint HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin)
if(NORVEK_QMLLINT)
  file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/*.qml" "${PROJECT_SOURCE_DIR}/tools/*.qml")
  list(SORT qml_files)
  foreach(qml IN LISTS qml_files)
    file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${qml}")
    add_test(NAME "qmllint:${name}"
      COMMAND "${CMAKE_COMMAND}" -DQMLLINT=${NORVEK_QMLLINT} -DBINARY_DIR=${PROJECT_BINARY_DIR}
              -DQT_QML_DIR=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML} -DFILE=${qml}
              -P "${CMAKE_CURRENT_LIST_DIR}/run_qmllint.cmake")
    set_tests_properties("qmllint:${name}" PROPERTIES LABELS "lint" TIMEOUT 60)
  endforeach()
else()
  message(WARNING "qmllint not found: QML files are not linted")
endif()

# No hex colour, font size or weight number, or shadow numbers in the app's QML: tokens only
# (scripts/qml_token_lint). The second test plants each kind of literal and expects a refusal.
add_test(NAME qml_tokens COMMAND "${PROJECT_SOURCE_DIR}/scripts/qml_token_lint" "${PROJECT_SOURCE_DIR}/src")
add_test(NAME qml_tokens_catches_literals
  COMMAND "${CMAKE_COMMAND}" -DLINT=${PROJECT_SOURCE_DIR}/scripts/qml_token_lint
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qml_token_lint_cases -P "${CMAKE_CURRENT_LIST_DIR}/check_qml_token_lint.cmake")
set_tests_properties(qml_tokens qml_tokens_catches_literals PROPERTIES LABELS "lint" TIMEOUT 60)
