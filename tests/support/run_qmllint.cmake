# Lints one QML file the way its module sees it: the build's QML modules and Qt's on the import
# path, and every resource file of the build, so types of the same module in other folders
# resolve. Run with -DQMLLINT=... -DBINARY_DIR=... -DQT_QML_DIR=... -DFILE=...
file(GLOB_RECURSE resources "${BINARY_DIR}/src/*.qrc" "${BINARY_DIR}/tools/*.qrc")
set(resource_args "")
foreach(qrc IN LISTS resources)
  list(APPEND resource_args --resource "${qrc}")
endforeach()
execute_process(
  COMMAND "${QMLLINT}" --bare -I "${BINARY_DIR}/qml" -I "${QT_QML_DIR}" ${resource_args} "${FILE}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qmllint found problems in ${FILE}")
endif()
