cmake_policy(VERSION 3.25)

# The members of a D-Bus interface description as one X-macro header, so that the classes which
# declare or forward them (the object behind an adaptor, a client over a proxy, the logic they
# serve) follow the description instead of listing the members again by hand.
#
# In a build: qm_dbus_member_list(<description.xml> <header> <MACRO>) generates <header> (a path
# in the build tree) whenever the description changes. The header defines
#   <MACRO>_MEMBERS(X)   X(result, name, (parameters), (parameters with defaults), (arguments)) for
#                        every method in order, but those annotated org.quillmark.Frame
#   <MACRO>_DECLARE      the declaration of one member, its defaults included
# An in-argument's default is its org.quillmark.Default annotation, as C++ text. The types are
# those of the adaptor and proxy that qdbusxml2cpp generates (n is qint16, s a QString...).
#
# As a script: cmake -DXML=<description> -DOUTPUT=<header> -DMACRO=<MACRO> -P DbusMemberList.cmake

function(qm_dbus_member_list xml header macro)
  get_filename_component(xml ${xml} ABSOLUTE)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DXML=${xml} -DOUTPUT=${header} -DMACRO=${macro} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${xml} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Generating the member list of ${xml}"
    VERBATIM)
endfunction()

# The C++ type of a D-Bus type, as an in-argument (`in` true) or as a result.
function(qm_dbus_cpp_type dbus in out_var)
  set(plain_n qint16)
  set(plain_q quint16)
  set(plain_i int)
  set(plain_u uint)
  set(plain_x qlonglong)
  set(plain_t qulonglong)
  set(plain_b bool)
  set(plain_d double)
  if(DEFINED plain_${dbus})
    set(${out_var} ${plain_${dbus}} PARENT_SCOPE)
  elseif(dbus STREQUAL "s")
    if(in)
      set(${out_var} "const QString&" PARENT_SCOPE)
    else()
      set(${out_var} QString PARENT_SCOPE)
    endif()
  else()
    message(FATAL_ERROR "${XML}: no member-list type for the D-Bus type '${dbus}' of ${member}")
  endif()
endfunction()

# The value of attribute `attr` in the opening tag `tag`, empty when it has none.
function(qm_dbus_attribute tag attr out_var)
  string(REGEX MATCH " ${attr}=\"([^\"]*)\"" found "${tag}")
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# One method's X(...) line from its element, in `out_var`; empty for a frame method.
function(qm_dbus_member_line method out_var)
  string(REGEX MATCH "^<method name=\"([^\"]*)\"" found "${method}")
  set(member ${CMAKE_MATCH_1})
  set(${out_var} "" PARENT_SCOPE)
  if(method MATCHES "<annotation name=\"org\\.quillmark\\.Frame\" value=\"true\"")
    return()
  endif()
  string(REGEX MATCHALL "<arg [^>]*/>|<arg [^>]*[^/]>([^<]|<[^/]|</[^a])*</arg>" args "${method}")
  set(result void)
  set(parameters "")
  set(defaulted "")
  set(arguments "")
  foreach(arg IN LISTS args)
    string(REGEX MATCH "^<arg [^>]*>" tag "${arg}")
    qm_dbus_attribute("${tag}" type type)
    qm_dbus_attribute("${tag}" direction direction)
    qm_dbus_attribute("${tag}" name name)
    if(direction STREQUAL "out")
      if(NOT result STREQUAL "void")
        message(FATAL_ERROR "${XML}: ${member} has more than one result")
      endif()
      qm_dbus_cpp_type("${type}" FALSE result)
      continue()
    endif()
    if(name STREQUAL "")
      message(FATAL_ERROR "${XML}: an argument of ${member} has no name")
    endif()
    qm_dbus_cpp_type("${type}" TRUE cpp)
    set(parameter "${cpp} ${name}")
    set(withDefault "${parameter}")
    if(arg MATCHES "<annotation name=\"org\\.quillmark\\.Default\" value=\"([^\"]*)\"")
      string(APPEND withDefault " = ${CMAKE_MATCH_1}")
    endif()
    if(NOT arguments STREQUAL "")
      string(APPEND parameters ", ")
      string(APPEND defaulted ", ")
      string(APPEND arguments ", ")
    endif()
    string(APPEND parameters "${parameter}")
    string(APPEND defaulted "${withDefault}")
    string(APPEND arguments "${name}")
  endforeach()
  set(${out_var} "    X(${result}, ${member}, (${parameters}), (${defaulted}), (${arguments})) \\\n" PARENT_SCOPE)
endfunction()

function(qm_dbus_write_member_list)
  file(READ ${XML} xml)
  # CMake's lists split at semicolons, which the entities of a description hold.
  string(REPLACE ";" "&#59" xml "${xml}")
  string(REGEX REPLACE "<!--([^-]|-[^-]|--[^>])*-->" "" xml "${xml}")
  string(REGEX REPLACE "<method name=\"([^\"]*)\"[ ]*/>" "<method name=\"\\1\"></method>" xml "${xml}")
  string(REGEX MATCHALL "<method name=\"[^\"]*\">([^<]|<[^/]|</[^m])*</method>" methods "${xml}")
  if(NOT methods)
    message(FATAL_ERROR "${XML}: no methods")
  endif()
  set(lines "")
  foreach(method IN LISTS methods)
    qm_dbus_member_line("${method}" line)
    string(APPEND lines "${line}")
  endforeach()
  string(REPLACE "&#59" ";" lines "${lines}")
  get_filename_component(source ${XML} NAME)
  file(WRITE ${OUTPUT}.new
    "// Generated from ${source} by cmake/DbusMemberList.cmake: change the description, not this.\n"
    "#pragma once\n\n#include <QString>\n#include <QtGlobal>\n\n"
    "// X(result, name, (parameters), (parameters with defaults), (arguments)) for each member in order.\n"
    "#define ${MACRO}_MEMBERS(X) \\\n${lines}\n"
    "#define ${MACRO}_DECLARE(result, name, parameters, defaulted, arguments) result name defaulted;\n")
  file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
  file(REMOVE ${OUTPUT}.new)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  qm_dbus_write_member_list()
endif()
