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
