# The batch modes' input and output as the system sees them: pipes, FIFOs, standard input and
# output, what stands at OUT, a file size limit, option values at the edge of the possible and
# file names that are no UTF-8. Called by ctest as batch_test.cmake is, whose set-up and helpers
# it takes (that file runs no case of these names).
include("${CMAKE_CURRENT_LIST_DIR}/batch_test.cmake")

if(CASE STREQUAL "streams")
    # IN is read once, so that a pipe or a FIFO reads as a file does; "-" is standard input
    # and OUT "-" standard output.
    # Runs the program with the file IN piped into it and compares OUT with tests/data/EXPECTED.
    function(piped in expected out what)
        execute_process(COMMAND cat "${in}" COMMAND "${STRATIVA}" ${ARGN}
            RESULT_VARIABLE status ERROR_VARIABLE err)
        same_as("${out}" "${expected}" "${what}")
    endfunction()
    function(same_as file expected what)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${file}"
            "${DATA}/${expected}" RESULT_VARIABLE differs)
        if(NOT status EQUAL 0 OR differs)
            message(FATAL_ERROR "${what}: status ${status}, stderr: ${err}")
        endif()
    endfunction()
    execute_process(COMMAND "${STRATIVA}" --export "${DATA}/small.dip" -
        OUTPUT_FILE "${OUT}/stdout.txt" RESULT_VARIABLE status ERROR_VARIABLE err)
    same_as("${OUT}/stdout.txt" export_small.txt "--export to -")
    piped("${DATA}/small.dip" export_small.txt "${OUT}/stdin.txt" "--export from -"
        --export - "${OUT}/stdin.txt")
    # A pipe under a name of its own: every byte read by the reader, none by a look before.
    piped("${DATA}/small.dip" export_small.txt "${OUT}/pipe.txt" "--export from a pipe"
        --export /dev/stdin "${OUT}/pipe.txt")
    piped("${DATA}/project_small.svp" project_small.svp "${OUT}/piped.svp" "a project from a pipe"
        --save-project /dev/stdin "${OUT}/piped.svp")
    piped("${DATA}/picks.las" export_picks.txt "${OUT}/picks.txt" "--import from -"
        --export --import - "${OUT}/picks.txt" --types Bedding,cross_bedding)
    # A FIFO that a writer fills once; the old reading hung on it.
    execute_process(COMMAND sh -c
        "mkfifo \"$1/in.fifo\" && { cat \"$2\" > \"$1/in.fifo\" & } && \"$0\" --export \"$1/in.fifo\" \"$1/fifo.txt\""
        "${STRATIVA}" "${OUT}" "${DATA}/small.dip"
        TIMEOUT 60 RESULT_VARIABLE status ERROR_VARIABLE err)
    same_as("${OUT}/fifo.txt" export_small.txt "--export from a FIFO")
    run(--export - "${OUT}/x.txt" --horizons -)
    if(NOT status EQUAL 2 OR NOT err MATCHES "standard input")
        message(FATAL_ERROR "IN and --horizons both -: status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "special_outputs")
    # What stands at OUT and is no file, a device or a FIFO, is written to and stays what it
    # was (a FIFO here stands for /dev/null or /dev/full). Each mode's output goes to the FIFO's
    # reader.
    foreach(case "--export;${DATA}/small.dip;depth" "--save-project;${DATA}/small.dip;STRATIVAV2"
            "--print;${DATA}/small.dip;%PDF")
        list(GET case 0 mode)
        list(GET case 1 in)
        list(GET case 2 head)
        file(REMOVE "${OUT}/out.fifo" "${OUT}/got")
        execute_process(COMMAND sh -c
            "mkfifo \"$1/out.fifo\" || exit 98; cat \"$1/out.fifo\" > \"$1/got\" & \"$0\" $2 \"$3\" \"$1/out.fifo\"; s=$?; test -p \"$1/out.fifo\" || { kill $!; exit 99; }; wait; exit $s"
            "${STRATIVA}" "${OUT}" "${mode}" "${in}"
            TIMEOUT 120 RESULT_VARIABLE status ERROR_VARIABLE err)
        file(READ "${OUT}/got" got)
        if(NOT status EQUAL 0 OR NOT got MATCHES "${head}")
            message(FATAL_ERROR "${mode} to a FIFO: status ${status} (99: replaced), stderr: ${err}")
        endif()
    endforeach()
    # A folder, and a link that leads nowhere, are refused as before, and stay as they were.
    file(MAKE_DIRECTORY "${OUT}/folder.txt")
    file(CREATE_LINK "${OUT}/nowhere/x.txt" "${OUT}/dangling.txt" SYMBOLIC)
    foreach(target folder.txt dangling.txt)
        run(--export "${DATA}/small.dip" "${OUT}/${target}")
        if(NOT status EQUAL 1 OR NOT err MATCHES "^Cannot write ${OUT}/${target}: ")
            message(FATAL_ERROR "--export to ${target}: status ${status}, stderr: ${err}")
        endif()
    endforeach()
    if(NOT IS_DIRECTORY "${OUT}/folder.txt" OR NOT IS_SYMLINK "${OUT}/dangling.txt"
       OR EXISTS "${OUT}/nowhere")
        message(FATAL_ERROR "a refused save changed what stood at OUT")
    endif()
    # A file size limit (ulimit -f, in blocks of 512 bytes) makes the save fail, with its
    # reason and status 1, instead of ending the program by a signal; the file there stays.
    file(WRITE "${OUT}/kept.svp" "what the user had\n")
    execute_process(COMMAND sh -c "ulimit -f 1 && exec \"$0\" --save-project \"$1\" \"$2\""
        "${STRATIVA}" "${DATA}/project_small.svp" "${OUT}/kept.svp"
        RESULT_VARIABLE status ERROR_VARIABLE err)
    file(READ "${OUT}/kept.svp" kept)
    if(NOT status EQUAL 1 OR NOT err MATCHES "^Cannot write ${OUT}/kept.svp: File too large\n$"
       OR NOT kept STREQUAL "what the user had\n")
        message(FATAL_ERROR "a save past the size limit: status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "option_ranges")
    # The values of the options are held to what a project file may hold; no message shows a
    # number with more than 15 significant digits.
    string(REPEAT "[0-9]" 16 too_long)
    function(no_long_numbers text what)
        string(REPLACE "." "" digits "${text}")
        if(digits MATCHES "${too_long}")
            message(FATAL_ERROR "${what} printed a number past 15 digits: ${text}")
        endif()
    endfunction()
    foreach(window "-1e300,1e300" "0,1e308" "-1.7976931348623157e308,0")
        run(--print "${DATA}/small.dip" "${OUT}/result.pdf" "--window=${window}")
        if(NOT status EQUAL 2 OR NOT err MATCHES "--window takes two depths"
           OR EXISTS "${OUT}/result.pdf")
            message(FATAL_ERROR "--window ${window}: status ${status}, stderr: ${err}")
        endif()
        no_long_numbers("${err}" "--window ${window}")
    endforeach()
    # A depth too deep to be one in a table of picks is named in short numbers.
    file(WRITE "${OUT}/deep.csv" "DEPTH,DIP,AZIMUTH\n1200,10,45\n1e308,12,50\n")
    run(--export --import "${OUT}/deep.csv" "${OUT}/result")
    if(NOT status EQUAL 1 OR NOT err MATCHES "a depth of 1e\\+308 is not a depth")
        message(FATAL_ERROR "a well 1e308 deep: status ${status}, stderr: ${err}")
    endif()
    no_long_numbers("${err}" "a well 1e308 deep")
elseif(CASE STREQUAL "byte_names")
    # File names are the bytes given, UTF-8 or not (here Latin-1 e-acute, byte 351 octal): IN is
    # opened by them and OUT written under them, and a message names them as given.
    execute_process(COMMAND sh -c [=[
        in=$(printf '%s/caf\351.dip' "$1"); out=$(printf '%s/r\351sultat.txt' "$1")
        cp "$2" "$in" || exit 90
        "$0" --export "$in" "$out" || exit 91
        cmp -s "$out" "$3" || exit 92
        [ "$(ls "$1" | wc -l)" = 2 ] || exit 93
        "$0" --render "$in" "$(printf '%s/\351' "$1")" || exit 94
        [ -f "$(printf '%s/\351/dad.png' "$1")" ] || exit 95
        "$0" --export "$(printf '%s/manqu\351.dip' "$1")" "$out" 2> "$1/err"
        [ $? = 1 ] || exit 96
        printf 'Cannot read %s/manqu\351.dip: No such file or directory\n' "$1" | cmp -s - "$1/err" || exit 97
        ]=] "${STRATIVA}" "${OUT}" "${DATA}/small.dip" "${DATA}/export_small.txt"
        RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "a name that is no UTF-8: step ${status}, stderr: ${err}")
    endif()
endif()
