# Many wells in one run (--batch), run as a user runs it. Called by ctest as batch_test.cmake
# is, whose set-up and helpers it takes (that file runs no case of these names).
include("${CMAKE_CURRENT_LIST_DIR}/batch_test.cmake")

# A folder of wells of every kind the run takes, with two that cannot be read: a dip file that
# is no dip file and a LAS file whose dip column cannot be found.
function(make_wells folder)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY "${DATA}/small.dip" DESTINATION "${folder}")
    file(COPY_FILE "${DATA}/project_small.svp" "${folder}/project.svp")
    file(COPY_FILE "${DATA}/picks.las" "${folder}/picks.las")
    file(WRITE "${folder}/table.csv"
        "DEPT,DPTR,DPAZ,ICCO\n1200.5,3.1,40,4\n1201.5,14.2,95,3\n1203,8,150,4\n1204,20,210,2\n")
    file(WRITE "${folder}/broken.dip" "not a dip file\n")
    file(WRITE "${folder}/nodip.las"
        "~Version\n VERS. 2.0 :\n WRAP. NO :\n~Curve\n DEPT.M :\n DEVI.DEG :\n DPAZ.DEG :\n"
        "~A\n1200.5 3.1 40\n1201.5 4.2 45\n")
    # Not a well: taken neither from the folder nor from its subfolders.
    file(WRITE "${folder}/notes.txt" "well notes\n")
    file(MAKE_DIRECTORY "${folder}/old")
    file(COPY "${DATA}/small.dip" DESTINATION "${folder}/old")
endfunction()

# The summary's lines, without the header (checked), as a CMake list (a semicolon in a message
# read as a comma).
function(read_summary dir)
    file(READ "${dir}/summary.csv" text)
    string(REPLACE ";" "," text "${text}")
    string(REGEX REPLACE "\r?\n$" "" text "${text}")
    string(REGEX REPLACE "\r?\n" ";" lines "${text}")
    list(POP_FRONT lines header)
    if(NOT header STREQUAL "file,status,readings,top,bottom,cyl_L,cyl_P,cyl_rms,cone_L,cone_P,cone_V,cone_rms,message")
        message(FATAL_ERROR "summary header: ${header}")
    endif()
    set(rows "${lines}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "wells")
    make_wells("${OUT}/in")
    run(--batch "${OUT}/out" "${OUT}/in" "${DATA}/small.dip" --jobs 2 --fold 30,10,0)
    if(NOT status EQUAL 1)
        message(FATAL_ERROR "a run with failed wells gave status ${status}: ${err}")
    endif()
    set(progress "${err}")
    read_summary("${OUT}/out")
    # In input order: the folder's wells in name order, then the second small.dip under a name
    # of its own.
    set(expected
        "${OUT}/in/broken.dip,failed,,,,,,,,,,,This is not a valid Strativa data file."
        "${OUT}/in/nodip.las,failed,.*Cannot import ${OUT}/in/nodip.las: no dip column found"
        "${OUT}/in/picks.las,ok,7,1201.52,1215.905,64.54,10.82,22.22,70.57,11.71,17.16,18.61,$"
        "${OUT}/in/project.svp,ok,"
        "${OUT}/in/small.dip,ok,4,1200,1300,268.36,3.24,4.39,,,,,conical: No conical fold fits"
        "${OUT}/in/table.csv,ok,4,1200.5,1204,"
        "${DATA}/small.dip,ok,4,1200,1300,268.36,")
    list(LENGTH rows found)
    list(LENGTH expected wanted)
    if(NOT found EQUAL wanted)
        message(FATAL_ERROR "summary has ${found} wells, not ${wanted}: ${rows}")
    endif()
    foreach(row pattern IN ZIP_LISTS rows expected)
        if(NOT row MATCHES "^${pattern}")
            message(FATAL_ERROR "summary line '${row}' is not '${pattern}'")
        endif()
    endforeach()
    # Every well that ran has a project that opens, a PDF of five pages and the tables of its
    # zones and its statistics; the second small.dip did not overwrite the first.
    foreach(name picks project small table small_2)
        run(--save-project "${OUT}/out/${name}.svp" "${OUT}/again.svp")
        file(STRINGS "${OUT}/out/${name}.pdf" pages REGEX "^/Type /Page$")
        list(LENGTH pages count)
        if(NOT status EQUAL 0 OR NOT count EQUAL 5)
            message(FATAL_ERROR "${name}: project (${status}) ${err}, ${count} pages")
        endif()
        file(READ "${OUT}/out/${name}.zones.txt" zones)
        file(READ "${OUT}/out/${name}.stats.txt" stats)
        if(NOT zones MATCHES "^top bottom model L P V dip azimuth rms n\n[0-9]"
           OR NOT stats MATCHES "^n dip azimuth kappa alpha95 [^\n]*\n[0-9]+ ")
            message(FATAL_ERROR "${name}: zones '${zones}', statistics '${stats}'")
        endif()
    endforeach()
    # The project is the one --save-project saves with the same settings.
    run(--save-project "${DATA}/small.dip" "${OUT}/single.svp" --fold 30,10,0)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${OUT}/single.svp" "${OUT}/out/small.svp" RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "the run's small.svp differs from --save-project's")
    endif()
    foreach(name broken nodip old notes)
        if(EXISTS "${OUT}/out/${name}.svp" OR EXISTS "${OUT}/out/${name}.pdf")
            message(FATAL_ERROR "${name} left outputs")
        endif()
    endforeach()
    # A progress line per update, the last with the totals.
    if(NOT progress MATCHES "7 of 7 wells done, 2 failed, [0-9]+:[0-9][0-9] elapsed\n$")
        message(FATAL_ERROR "progress: ${progress}")
    endif()
    # --quiet: nothing on standard error; only the pages asked for.
    run(--batch "${OUT}/quiet" "${DATA}/small.dip" --quiet --pages dad)
    file(STRINGS "${OUT}/quiet/small.pdf" pages REGEX "^/Type /Page$")
    list(LENGTH pages count)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT count EQUAL 1)
        message(FATAL_ERROR "--quiet --pages dad: status ${status}, ${count} pages, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "jobs")
    # One job or two: the same projects and the same summary.
    make_wells("${OUT}/in")
    foreach(jobs 1 2)
        run(--batch "${OUT}/jobs${jobs}" "${OUT}/in" --jobs ${jobs} --quiet)
        if(NOT status EQUAL 1)
            message(FATAL_ERROR "--jobs ${jobs}: status ${status}, stderr: ${err}")
        endif()
    endforeach()
    foreach(name summary.csv picks.svp project.svp small.svp table.svp)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
            "${OUT}/jobs1/${name}" "${OUT}/jobs2/${name}" RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "${name} differs between one job and two")
        endif()
    endforeach()
elseif(CASE STREQUAL "resume")
    make_wells("${OUT}/in")
    run(--batch "${OUT}/out" "${OUT}/in" --quiet)
    file(READ "${OUT}/out/summary.csv" first)
    file(TIMESTAMP "${OUT}/out/small.pdf" small_before "%s")
    file(TIMESTAMP "${OUT}/out/picks.pdf" picks_before "%s")
    execute_process(COMMAND sleep 1.1)
    # A well whose input changed runs again; the others are taken as they were, and the failed
    # ones are tried again.
    file(TOUCH "${OUT}/in/picks.las")
    run(--batch "${OUT}/out" "${OUT}/in" --resume)
    file(READ "${OUT}/out/summary.csv" second)
    file(TIMESTAMP "${OUT}/out/small.pdf" small_after "%s")
    file(TIMESTAMP "${OUT}/out/picks.pdf" picks_after "%s")
    if(NOT status EQUAL 1 OR NOT first STREQUAL second OR NOT small_before STREQUAL small_after
       OR picks_before STREQUAL picks_after)
        message(FATAL_ERROR "--resume: status ${status}, stderr: ${err}, summary: ${second}")
    endif()
    if(NOT err MATCHES "6 of 6 wells done \\(3 from before\\), 2 failed")
        message(FATAL_ERROR "--resume progress: ${err}")
    endif()
elseif(CASE STREQUAL "worker_faults")
    # A well whose worker hangs (its input a FIFO nobody writes) is stopped at the time limit,
    # and one whose worker is killed fails; the other wells are done and the run ends.
    file(MAKE_DIRECTORY "${OUT}/in")
    file(COPY "${DATA}/small.dip" DESTINATION "${OUT}/in")
    execute_process(COMMAND mkfifo "${OUT}/in/hang.dip" "${OUT}/in/killed.dip")
    execute_process(COMMAND sh -c
        "\"$0\" --batch \"$1/out\" \"$1/in/hang.dip\" \"$1/in/killed.dip\" \"$1/in/small.dip\" --jobs 3 --time-limit 4 & run=$!
         for i in $(seq 100); do
             worker=$(pgrep -f -P $run -- 'killed.dip') && break
             sleep 0.1
         done
         kill -KILL $worker
         wait $run"
        "${STRATIVA}" "${OUT}"
        TIMEOUT 60 RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL 1)
        message(FATAL_ERROR "faulty workers: status ${status}, stderr: ${err}")
    endif()
    read_summary("${OUT}/out")
    set(expected "hang.dip,failed,.*time limit of 4 s" "killed.dip,failed,.*crashed"
        "small.dip,ok,4,")
    foreach(row pattern IN ZIP_LISTS rows expected)
        if(NOT row MATCHES "${pattern}")
            message(FATAL_ERROR "summary line '${row}' is not '${pattern}'")
        endif()
    endforeach()
elseif(CASE STREQUAL "wells_usage")
    # Usage errors give status 2 and run nothing.
    foreach(case
            "--batch;${OUT}/out;Usage:"
            "--batch;${OUT}/out;${DATA}/small.dip;--jobs;0;--jobs takes"
            "--batch;${OUT}/out;${DATA}/small.dip;--time-limit;soon;--time-limit takes"
            "--batch;${OUT}/out;${DATA}/small.dip;--export;Usage:"
            "--batch;${OUT}/out;-;IN cannot be -"
            "--export;${DATA}/small.dip;${OUT}/out.txt;--jobs;2;go with --batch"
            "--batch;${OUT}/out;${DATA}/small.dip;--pages;none;--pages takes"
            "--batch;${OUT}/out;${DATA}/small.dip;--fold;1,2;--fold takes")
        list(POP_BACK case message)
        run(${case})
        if(NOT status EQUAL 2 OR NOT err MATCHES "${message}" OR EXISTS "${OUT}/out")
            message(FATAL_ERROR "${case}: status ${status}, stderr: ${err}")
        endif()
    endforeach()
endif()
