# Shows that the QML token lint catches each kind of literal: one planted file per kind in a
# temporary folder must fail it, and a file that names tokens must pass.
# Run with -DLINT=<scripts/qml_token_lint> -DWORK=<empty folder>.
set(cases
  "color: \"#FF2563EB\""
  "border.color: '#fff'"
  "font.pixelSize: 13"
  "font.pixelSize: wide ? 16 : 13.5"
  "font.weight: 600"
  "shadows: [{ color: c, x: 0, y: 4, blur: 14, spread: 0 }]")
set(index 0)
foreach(line IN LISTS cases)
  set(dir "${WORK}/case${index}")
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/Planted.qml" "import QtQuick\nText {\n    ${line}\n}\n")
  execute_process(COMMAND "${LINT}" "${dir}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    message(FATAL_ERROR "the token lint let through: ${line}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
set(dir "${WORK}/clean")
file(REMOVE_RECURSE "${dir}")
file(WRITE "${dir}/Clean.qml"
  "import QtQuick\nText {\n    color: PosColors.palette.text\n    font: PosColors.theme.font(\"dialogTitle\")\n    width: 120\n}\n")
execute_process(COMMAND "${LINT}" "${dir}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the token lint refused a file that only names tokens")
endif()
