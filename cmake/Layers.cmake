cmake_policy(VERSION 3.25)

# The layers of the code. Libraries and includes depend downward only:
#   programs and tools → areas → common → core → schema → platform.
# Inside an area, sub-folders are ranked too: a sub-folder may include its own files and those of
# a lower rank; folders of one rank do not include each other; files at the area's root (its
# window openers and registrations) may include every sub-folder. Tests and test helpers are left
# out: they may reach whatever they exercise.
#
# Run as a script (cmake -DROOT=<source dir> -P cmake/Layers.cmake), it checks the includes of
# every source file; qm_check_library_layers() checks the links of the project's libraries.

# Each top folder with the top folders it may include besides itself.
set(QM_LAYER_platform "")
set(QM_LAYER_schema platform)
set(QM_LAYER_core platform schema)
# What several areas share that belongs to none of them: the areas include it, it includes no area.
set(QM_LAYER_common platform schema core)
set(QM_LAYER_accounts platform schema core common accounts/common sumcraft/client)
# The rules of account codes and the conditions on them: for what reads or writes accounts. The
# documents reach the accounts only through their windows and pickers.
set(QM_LAYER_accounts/common platform schema core common)
set(QM_LAYER_vouchers platform schema core common accounts accounts/common sumcraft/client)
set(QM_LAYER_closing platform schema core common accounts accounts/common vouchers books)
set(QM_LAYER_documents platform schema core common accounts)
# Vouchers from documents: over the documents and the voucher area, which the rest of documents
# never reaches.
set(QM_LAYER_documents/docvouchers platform schema core common accounts accounts/common vouchers documents)
set(QM_LAYER_brenvio platform schema core)
set(QM_LAYER_renovix platform)
# The report-function server; its client part (sumcraft/client) stands lower, beside the platform,
# so that an area that computes report formulas may call the server without reaching into it.
set(QM_LAYER_sumcraft platform schema core sumcraft/client)
set(QM_LAYER_sumcraft/client platform)
set(QM_LAYER_books platform schema core common accounts accounts/common vouchers)
# The statistical ledger: over the accounts, never the vouchers; beside the documents, whose entry
# and audit forms it shares through common/entry.
set(QM_LAYER_statistics platform schema core common accounts accounts/common)
set(QM_LAYER_assets platform schema core common accounts accounts/common vouchers)
# The report manager: the formula wizard of the voucher area is its formula editor.
set(QM_LAYER_reports platform schema core common vouchers)
set(QM_LAYER_shell platform schema core common accounts accounts/common vouchers books closing documents documents/docvouchers statistics assets reports brenvio sumcraft/client)
set(QM_LAYER_tools platform schema core common accounts accounts/common vouchers books closing documents documents/docvouchers statistics assets reports brenvio)
set(QM_LAYER_bench platform schema core common accounts accounts/common vouchers books closing documents documents/docvouchers statistics assets reports sumcraft sumcraft/client)

# A top folder may expose one sub-folder as a layer of its own (QM_LAYER_<top>/<sub>): files in
# it include only what that layer allows, and others may include it by naming "<top>/<sub>".

# Sub-folder ranks inside an area.
set(QM_RANKS_common "text=0;widgets=0;export=0;lists=1;entry=2;pickers=2;masters=2")
set(QM_RANKS_accounts "common=0;chart=1;dimensions=2;opening=3;partners=3")
set(QM_RANKS_vouchers "common=0;formula=0;wizard=1;sheet=1;posting=2;query=3;templates=3;entry=4;audit=4;print=4;autovouchers=5")
set(QM_RANKS_books "ledger=0;conditions=1;pages=1;summary=1;printing=1;detail=2;general=2;balance=2;cash=2")
set(QM_RANKS_closing "rights=1;period=1;yearend=2")
set(QM_RANKS_assets "common=0;setup=1;register=2;depreciation=2;movement=3")
set(QM_RANKS_documents "common=0;billtypes=1;goods=1;dialogs=1;control=2;drafts=1;acceptance=1;receipts=2;settlement=3;coal=3")
set(QM_RANKS_statistics "common=0;indicators=1;types=2;templates=3;sheet=4;entry=5;audit=6")
set(QM_RANKS_reports "common=0;units=1;books=1;fill=1;viewer=1;clipboard=1;generate=2;consolidate=2;manager=3")

# The library of each top folder, for the link check.
set(QM_LIBRARY_LAYER
    qm_db=platform qm_bus=platform qm_log=platform qm_settings=platform qm_ui=platform qm_office=platform
    qm_net=platform qm_schema=schema qm_operations_schema=schema qm_core=core qm_common=common qm_accounts=accounts qm_vouchers=vouchers
    qm_formula=vouchers qm_books=books qm_closing=closing qm_documents=documents
    qm_docvouchers=documents/docvouchers qm_statistics=statistics qm_assets=assets qm_reports=reports qm_brenvio=brenvio qm_renovix=renovix qm_shell=shell qm_sitebuilder=tools qm_credential=platform
    qm_sumcraft=sumcraft qm_sumcraft_client=sumcraft/client)

function(_qm_sub_rank area sub out)
    set(rank "")
    foreach(pair IN LISTS QM_RANKS_${area})
        string(REPLACE "=" ";" kv "${pair}")
        list(GET kv 0 k)
        list(GET kv 1 v)
        if(k STREQUAL sub)
            set(rank ${v})
        endif()
    endforeach()
    set(${out} "${rank}" PARENT_SCOPE)
endfunction()

# Sets `out` to an error text when `file` (relative to the root) may not include `target`.
function(_qm_include_fault file target out)
    set(${out} "" PARENT_SCOPE)
    string(REPLACE "/" ";" fparts "${file}")
    string(REPLACE "/" ";" tparts "${target}")
    list(GET fparts 0 ftop)
    list(LENGTH tparts tlen)
    if(tlen LESS 2)
        return()
    endif()
    list(GET tparts 0 ttop)
    if(NOT DEFINED QM_LAYER_${ttop} OR ftop STREQUAL "")
        return()   # a system or generated header
    endif()
    # The layers of the including file and of the included one, a sub-folder layer where one is set.
    set(flayer ${ftop})
    list(LENGTH fparts flen)
    if(flen GREATER 2)
        list(GET fparts 1 fsub)
        if(DEFINED QM_LAYER_${ftop}/${fsub})
            set(flayer ${ftop}/${fsub})
        endif()
    endif()
    set(tlayer ${ttop})
    if(tlen GREATER 2)
        list(GET tparts 1 tsubl)
        if(DEFINED QM_LAYER_${ttop}/${tsubl})
            set(tlayer ${ttop}/${tsubl})
        endif()
    endif()
    if(NOT flayer STREQUAL ftop OR NOT tlayer STREQUAL ttop)
        if(NOT flayer STREQUAL tlayer AND NOT tlayer IN_LIST QM_LAYER_${flayer})
            set(${out} "${file} includes ${target}: ${flayer} may not depend on ${tlayer}" PARENT_SCOPE)
        endif()
        return()
    endif()
    if(NOT ttop STREQUAL ftop)
        if(NOT ttop IN_LIST QM_LAYER_${ftop})
            set(${out} "${file} includes ${target}: ${ftop} may not depend on ${ttop}" PARENT_SCOPE)
        endif()
        return()
    endif()
    if(NOT DEFINED QM_RANKS_${ftop})
        return()
    endif()
    list(LENGTH fparts flen)
    if(flen LESS 3 OR tlen LESS 3)
        if(tlen LESS 3 AND flen GREATER_EQUAL 3)
            set(${out} "${file} includes ${target}: a sub-folder may not include the area's root" PARENT_SCOPE)
        endif()
        return()   # the area's root sees every sub-folder
    endif()
    list(GET fparts 1 fsub)
    list(GET tparts 1 tsub)
    if(fsub STREQUAL tsub)
        return()
    endif()
    _qm_sub_rank(${ftop} ${fsub} frank)
    _qm_sub_rank(${ftop} ${tsub} trank)
    if(frank STREQUAL "" OR trank STREQUAL "")
        set(${out} "${file} includes ${target}: give ${ftop}/${fsub} and ${ftop}/${tsub} a rank in cmake/Layers.cmake" PARENT_SCOPE)
    elseif(NOT trank LESS frank)
        set(${out} "${file} includes ${target}: ${ftop}/${fsub} may not depend on ${ftop}/${tsub}" PARENT_SCOPE)
    endif()
endfunction()

function(qm_check_include_layers root)
    set(faults "")
    foreach(top IN ITEMS platform schema core common accounts vouchers books closing documents statistics assets reports brenvio renovix sumcraft shell tools bench)
        file(GLOB_RECURSE sources RELATIVE ${root} ${root}/${top}/*.h ${root}/${top}/*.cpp)
        foreach(file IN LISTS sources)
            if(file MATCHES "/tests/|/testing/")
                continue()
            endif()
            file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
            foreach(line IN LISTS lines)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" target "${line}")
                _qm_include_fault(${file} ${target} fault)
                if(fault)
                    list(APPEND faults "${fault}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    # A top folder that holds code but has no place in the table is a fault too.
    file(GLOB tops RELATIVE ${root} ${root}/*)
    foreach(top IN LISTS tops)
        if(IS_DIRECTORY ${root}/${top} AND EXISTS ${root}/${top}/CMakeLists.txt
           AND NOT DEFINED QM_LAYER_${top} AND NOT top MATCHES "^(cmake|data|build.*)$")
            list(APPEND faults "${top}/ has no layer in cmake/Layers.cmake")
        endif()
    endforeach()
    if(faults)
        list(JOIN faults "\n" text)
        message(FATAL_ERROR "Includes against the layers:\n${text}")
    endif()
endfunction()

function(_qm_layer_of library out)
    set(layer "")
    foreach(pair IN LISTS QM_LIBRARY_LAYER)
        string(REPLACE "=" ";" kv "${pair}")
        list(GET kv 0 k)
        list(GET kv 1 v)
        if(k STREQUAL library)
            set(layer ${v})
        endif()
    endforeach()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# Fails the configuration when one of the project's libraries links a library of a layer above it.
function(qm_check_library_layers)
    foreach(pair IN LISTS QM_LIBRARY_LAYER)
        string(REPLACE "=" ";" kv "${pair}")
        list(GET kv 0 library)
        list(GET kv 1 layer)
        if(NOT TARGET ${library})
            continue()
        endif()
        get_target_property(deps ${library} LINK_LIBRARIES)
        foreach(dep IN LISTS deps)
            _qm_layer_of(${dep} deplayer)
            if(deplayer AND NOT deplayer STREQUAL layer AND NOT deplayer IN_LIST QM_LAYER_${layer})
                message(FATAL_ERROR "${library} (${layer}) links ${dep} (${deplayer}), a layer above it")
            endif()
        endforeach()
    endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND ROOT)
    qm_check_include_layers(${ROOT})
endif()
