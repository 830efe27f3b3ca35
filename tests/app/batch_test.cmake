# Runs the program's batch modes as a user would and checks what they leave behind.
# Called by ctest with STRATIVA (the program), CASE, DATA (tests/data) and OUT (a scratch path).

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

function(run)
    execute_process(COMMAND "${STRATIVA}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(status "${status}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

# Runs an export (the arguments after the expected file) into OUT/NAME and compares what it
# wrote with tests/data/EXPECTED.
function(export_matches name expected)
    run(--export ${ARGN})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "export to ${name} failed (${status}): ${err}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${OUT}/${name}" "${DATA}/${expected}" RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${name} differs from tests/data/${expected}")
    endif()
endfunction()

if(CASE STREQUAL "export_all")
    export_matches(small.txt export_small.txt "${DATA}/small.dip" "${OUT}/small.txt")
elseif(CASE STREQUAL "export_filtered")
    # The expected files are the program's own output, checked by hand; to regenerate after an
    # intended change, run the same command lines with OUT replaced by tests/data/NAME.
    # The filter keeps A, B and D, dips 0.5 to 12 and azimuths -115 to -0.5, ends included:
    # 245 folds to -115 and passes, 359.9 folds to -0.1 and does not.
    export_matches(filtered.txt export_filtered_comma.txt
        "${DATA}/small.dip" "${OUT}/filtered.txt" --filtered --comma
        --quality A,B,D --dip 0.5,12 --azimuth -115,-0.5)
elseif(CASE STREQUAL "export_smoothed")
    # The filtered rows carry the smoothed values; every reading keeps the values as read.
    export_matches(smoothed.txt export_smoothed.txt
        "${DATA}/small.dip" "${OUT}/smoothed.txt" --filtered --smooth mean,point,3)
    export_matches(all.txt export_small.txt
        "${DATA}/small.dip" "${OUT}/all.txt" --smooth median,depth,100)
elseif(CASE STREQUAL "export_bad_options")
    # Each bad value is named on stderr, gives status 2 and writes nothing.
    foreach(case
            "--smooth;median,depth,abc;--smooth takes"
            "--smooth;median,depth,0;--smooth takes"
            "--smooth;mode,point,5;--smooth takes"
            "--quality;a,C;--quality takes"
            "--quality;All,A;--quality takes"
            "--dip;10;--dip takes"
            "--dip;60,10;--dip takes"
            "--azimuth;150,-150;--azimuth takes"
            "--azimuth;x,30;--azimuth takes")
        list(GET case 0 option)
        list(GET case 1 value)
        list(GET case 2 message)
        run(--export "${DATA}/small.dip" "${OUT}/result" "${option}" "${value}")
        if(NOT status EQUAL 2 OR NOT err MATCHES "${message}")
            message(FATAL_ERROR "${option} ${value}: status ${status}, stderr: ${err}")
        endif()
        if(EXISTS "${OUT}/result")
            message(FATAL_ERROR "${option} ${value} still wrote its output")
        endif()
    endforeach()
    run(--render "${DATA}/small.dip" "${OUT}/shots" --filtered)
    if(NOT status EQUAL 2 OR NOT err MATCHES "go with --export")
        message(FATAL_ERROR "--filtered without --export: status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "render")
    run(--render "${DATA}/small.dip" "${OUT}/shots" --fold 30,10,0)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "render failed (${status}): ${err}")
    endif()
    foreach(display dad dva tangent lt)
        if(NOT EXISTS "${OUT}/shots/${display}.png")
            message(FATAL_ERROR "render wrote no ${display}.png")
        endif()
    endforeach()
    # A narrower depth window changes every depth display.
    run(--render "${DATA}/small.dip" "${OUT}/window" --fold 30,10,0 --window 1260,1300)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "render with --window failed (${status}): ${err}")
    endif()
    foreach(display dad dva tangent lt)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
            "${OUT}/shots/${display}.png" "${OUT}/window/${display}.png" RESULT_VARIABLE differs)
        if(NOT differs)
            message(FATAL_ERROR "--window left ${display}.png as it was")
        endif()
    endforeach()
elseif(CASE STREQUAL "invalid_input")
    foreach(mode --export --render)
        run(${mode} "${DATA}/words.txt" "${OUT}/result")
        if(NOT status EQUAL 1 OR NOT err MATCHES "This is not a valid Strativa data file.")
            message(FATAL_ERROR "${mode} of a bad file: status ${status}, stderr: ${err}")
        endif()
        if(EXISTS "${OUT}/result" AND mode STREQUAL "--export")
            message(FATAL_ERROR "a refused import still wrote its output")
        endif()
    endforeach()
elseif(CASE STREQUAL "save_project")
    # A dip file saved as a project, as after New with the options in force. The expected file
    # is the program's own output, checked by hand; to regenerate after an intended change, run
    # the same command line with OUT replaced by tests/data.
    set(options --fold 30,10,0 --quality A,B --dip 5,60 --smooth median,depth,10)
    run(--save-project "${DATA}/small.dip" "${OUT}/small.svp" ${options})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "--save-project of a dip file failed (${status}): ${err}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${OUT}/small.svp" "${DATA}/project_fresh.svp" RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "small.svp differs from tests/data/project_fresh.svp")
    endif()
    # A project saved again as it was read is the same file; its readings export as the dip
    # file's do, and it renders.
    run(--save-project "${OUT}/small.svp" "${OUT}/again.svp")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${OUT}/small.svp" "${OUT}/again.svp" RESULT_VARIABLE differs)
    if(NOT status EQUAL 0 OR differs)
        message(FATAL_ERROR "a project saved again changed (${status}): ${err}")
    endif()
    export_matches(project.txt export_small.txt "${OUT}/small.svp" "${OUT}/project.txt")
    run(--render "${OUT}/small.svp" "${OUT}/shots")
    if(NOT status EQUAL 0 OR NOT EXISTS "${OUT}/shots/dad.png")
        message(FATAL_ERROR "render of a project failed (${status}): ${err}")
    endif()
    # An older project is known by its extension.
    run(--export "${DATA}/project_older.svp" "${OUT}/older.txt")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "export of an older project failed (${status}): ${err}")
    endif()
    # A project that cannot be read is refused, whether known by its first line or by its
    # extension, and nothing is written.
    file(READ "${DATA}/project_fresh.svp" whole)
    string(SUBSTRING "${whole}" 0 400 head)
    file(WRITE "${OUT}/cut.txt" "${head}")
    file(WRITE "${OUT}/words.svp" "Depth Dip Azimuth Quality\r\n")
    foreach(bad cut.txt words.svp)
        foreach(mode --save-project --export --render)
            run(${mode} "${OUT}/${bad}" "${OUT}/result")
            if(NOT status EQUAL 1 OR NOT err MATCHES "This is not a valid Strativa project file.")
                message(FATAL_ERROR "${mode} of ${bad}: status ${status}, stderr: ${err}")
            endif()
            if(EXISTS "${OUT}/result")
                message(FATAL_ERROR "${mode} of ${bad} still wrote its output")
            endif()
        endforeach()
    endforeach()
elseif(CASE STREQUAL "usage")
    run(--export "${DATA}/small.dip")
    if(NOT status EQUAL 2)
        message(FATAL_ERROR "a missing argument gave status ${status}")
    endif()
    run(--render "${DATA}/small.dip" "${OUT}/shots" --fold 30,ten,0)
    if(NOT status EQUAL 2 OR NOT err MATCHES "--fold takes three numbers")
        message(FATAL_ERROR "a bad --fold gave status ${status}, stderr: ${err}")
    endif()
    foreach(window 1300 1300,1200 1200,deep)
        run(--render "${DATA}/small.dip" "${OUT}/shots" --window ${window})
        if(NOT status EQUAL 2 OR NOT err MATCHES "--window takes two depths")
            message(FATAL_ERROR "--window ${window} gave status ${status}, stderr: ${err}")
        endif()
    endforeach()
    run(--save-project "${DATA}/small.dip" "${OUT}/a.svp" "${OUT}/b.svp")
    if(NOT status EQUAL 2 OR EXISTS "${OUT}/a.svp")
        message(FATAL_ERROR "--save-project with three files gave status ${status}")
    endif()
    run(--save-project "${DATA}/small.dip" "${OUT}/a.svp" --comma)
    if(NOT status EQUAL 2 OR NOT err MATCHES "go with --export")
        message(FATAL_ERROR "--comma with --save-project gave status ${status}, stderr: ${err}")
    endif()
    run("${DATA}/small.dip" --fold 30,10,0)
    if(NOT status EQUAL 2 OR NOT err MATCHES "go with --export, --render or --save-project")
        message(FATAL_ERROR "--fold without a batch mode gave status ${status}, stderr: ${err}")
    endif()
    foreach(option --version --help)
        run(${option})
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${option} gave status ${status}")
        endif()
    endforeach()
endif()
