# Runs the program's batch modes as a user would and checks what they leave behind.
# Called by ctest with STRATIVA (the program), CASE, DATA (tests/data) and OUT (a scratch path).

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
# The program puts the user's stored preferences into force at start-up: every case starts from
# a settings folder of its own, empty unless the case writes a settings file there.
set(ENV{XDG_CONFIG_HOME} "${OUT}/config")

function(run)
    execute_process(COMMAND "${STRATIVA}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(status "${status}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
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
    # Choosing a filter or a smoothing asks for the readings that pass, with the values shown:
    # the options imply --filtered rather than being dropped from an export of every reading.
    export_matches(implied.txt export_smoothed.txt
        "${DATA}/small.dip" "${OUT}/implied.txt" --smooth mean,point,3)
    export_matches(implied_filter.txt export_filtered_comma.txt
        "${DATA}/small.dip" "${OUT}/implied_filter.txt" --comma
        --quality A,B,D --dip 0.5,12 --azimuth -115,-0.5)
elseif(CASE STREQUAL "export_csv")
    # CSV for spreadsheets: a header row and the numbers as a data frame reads them; with
    # --window-only the readings of the depth window alone.
    run(--export "${DATA}/small.dip" "${OUT}/small.csv" --csv --window 1250,1280 --window-only)
    # Compared as bytes: a text read would drop the carriage returns.
    file(READ "${OUT}/small.csv" csv HEX)
    string(HEX "depth,dip,azimuth,quality\r\n1250.5,12,245,A\r\n1275,0.5,359.9,D\r\n" expected)
    if(NOT status EQUAL 0 OR NOT csv STREQUAL expected)
        message(FATAL_ERROR "--csv gave status ${status}, stderr: ${err}, file: ${csv}")
    endif()
    run(--export "${DATA}/small.dip" "${OUT}/both.csv" --csv --comma)
    if(NOT status EQUAL 2 OR NOT err MATCHES "two layouts" OR EXISTS "${OUT}/both.csv")
        message(FATAL_ERROR "--csv with --comma gave status ${status}, stderr: ${err}")
    endif()
    run(--save-project "${DATA}/small.dip" "${OUT}/a.svp" --csv)
    if(NOT status EQUAL 2 OR NOT err MATCHES "go with --export")
        message(FATAL_ERROR "--csv with --save-project gave status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "export_bad_options")
    # Each bad value is named on stderr, gives status 2 and writes nothing.
    foreach(case
            "--smooth;median,depth,abc;--smooth takes"
            "--smooth;median,depth,0;--smooth takes"
            "--smooth;mean,point,1e300;--smooth takes"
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
    foreach(display dad dva tangent lt stereonet)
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
    # Bitmaps, as Save Bitmap writes them.
    run(--render "${DATA}/small.dip" "${OUT}/bitmaps" --format bmp)
    foreach(display dad dva tangent lt)
        file(READ "${OUT}/bitmaps/${display}.bmp" head LIMIT 2 HEX)
        if(NOT status EQUAL 0 OR NOT head STREQUAL "424d") # "BM"
            message(FATAL_ERROR "--format bmp wrote no bitmap ${display}.bmp (${status}): ${err}")
        endif()
    endforeach()
    # Drawings that scale, as Save as SVG writes them (the app tests compare them with the
    # pictures).
    run(--render "${DATA}/small.dip" "${OUT}/drawings" --fold 30,10,0 --format svg)
    foreach(display dad dva tangent lt)
        file(READ "${OUT}/drawings/${display}.svg" drawing)
        if(NOT status EQUAL 0 OR NOT drawing MATCHES "<svg[^>]* viewBox=\"0 0 [0-9]+ [0-9]+\""
           OR NOT drawing MATCHES "</svg>[ \r\n]*$")
            message(FATAL_ERROR "--format svg wrote no drawing ${display}.svg (${status}): ${err}")
        endif()
    endforeach()
    run(--render "${DATA}/small.dip" "${OUT}/gif" --format gif)
    if(NOT status EQUAL 2 OR NOT err MATCHES "--format takes png, bmp or svg")
        message(FATAL_ERROR "--format gif gave status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "print")
    # The pages of a PDF as Qt writes it: the page contents are compressed, the objects are
    # plain text, so each page is one "/Type /Page" line (the page tree is "/Type /Pages").
    function(expect_pages pdf count)
        if(NOT status EQUAL 0 OR NOT EXISTS "${pdf}")
            message(FATAL_ERROR "print to ${pdf} failed (${status}): ${err}")
        endif()
        file(STRINGS "${pdf}" pages REGEX "^/Type /Page$")
        list(LENGTH pages found)
        if(NOT found EQUAL count)
            message(FATAL_ERROR "${pdf} has ${found} pages, not ${count}")
        endif()
    endfunction()
    run(--print "${DATA}/small.dip" "${OUT}/all.pdf" --fold 30,10,0 --window 1260,1300)
    expect_pages("${OUT}/all.pdf" 5)
    # On the Letter paper the page layouts were made for, 8.5 x 11 inches.
    file(STRINGS "${OUT}/all.pdf" boxes REGEX "^/MediaBox")
    if(NOT boxes MATCHES "^/MediaBox \\[0 0 612[.0]* 792[.0]*\\]")
        message(FATAL_ERROR "all.pdf is not on Letter paper: ${boxes}")
    endif()
    run(--print "${DATA}/small.dip" "${OUT}/two.pdf" --pages tangent,dva)
    expect_pages("${OUT}/two.pdf" 2)

    # An unknown name and an empty list are refused; "--pages=" passes the empty list.
    foreach(pages "dad,section" "" "dad,,lt" "DAD")
        run(--print "${DATA}/small.dip" "${OUT}/result.pdf" "--pages=${pages}")
        if(NOT status EQUAL 2 OR NOT err MATCHES "--pages takes page names"
           OR EXISTS "${OUT}/result.pdf")
            message(FATAL_ERROR "--pages '${pages}' gave status ${status}, stderr: ${err}")
        endif()
    endforeach()
    run(--render "${DATA}/small.dip" "${OUT}/shots" --pages dad)
    if(NOT status EQUAL 2 OR NOT err MATCHES "--pages goes with --print")
        message(FATAL_ERROR "--pages without --print gave status ${status}, stderr: ${err}")
    endif()
    # A PDF that cannot be written is named, with status 1.
    run(--print "${DATA}/small.dip" "${OUT}/gone/out.pdf")
    if(NOT status EQUAL 1 OR NOT err MATCHES "Cannot write .*gone/out.pdf")
        message(FATAL_ERROR "an unwritable PDF gave status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "fit")
    # The four readings of small.dip define a cylinder; the table has a header and a line for
    # each model, eight numbers or dashes after the name.
    string(REPEAT " [-0-9.]+" 7 seven)
    run(--fit "${DATA}/small.dip")
    if(NOT status EQUAL 0 OR NOT out MATCHES
       "^model L P V L95 P95 V95 rms n\ncylindrical${seven} 4\nconical${seven} 4\n$")
        message(FATAL_ERROR "--fit gave status ${status}, stdout: ${out} stderr: ${err}")
    endif()
    # Two readings in the window: no fit, said on standard error.
    run(--fit "${DATA}/small.dip" --window 1250,1275)
    if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "At least three readings")
        message(FATAL_ERROR "--fit of two readings gave status ${status}: ${out} ${err}")
    endif()
    run(--fit "${DATA}/small.dip" "${OUT}/extra")
    if(NOT status EQUAL 2 OR NOT err MATCHES "--fit IN")
        message(FATAL_ERROR "--fit with two files gave status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "zones")
    # One zone of the four readings: the header, then top and bottom at the first and last
    # reading, the model, L P V or dip and azimuth with dashes for the others, rms and n.
    run(--zones "${DATA}/small.dip")
    if(NOT status EQUAL 0 OR NOT out MATCHES
       "^top bottom model L P V dip azimuth rms n\n1200 1300 (cylindrical [-0-9.]+ [-0-9.]+ [-0-9.]+ - -|uniform - - - [0-9.]+ [0-9.]+) [0-9.]+ 4\n$")
        message(FATAL_ERROR "--zones gave status ${status}, stdout: ${out} stderr: ${err}")
    endif()
    foreach(bad 0 17 two)
        run(--zones "${DATA}/small.dip" --max-zones ${bad})
        if(NOT status EQUAL 2 OR NOT err MATCHES "--max-zones takes a whole number from 1 to 16")
            message(FATAL_ERROR "--max-zones ${bad} gave status ${status}, stderr: ${err}")
        endif()
    endforeach()
    run(--fit "${DATA}/small.dip" --max-zones 3)
    if(NOT status EQUAL 2 OR NOT err MATCHES "--max-zones goes with --zones")
        message(FATAL_ERROR "--max-zones without --zones gave status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "stats")
    # The four poles of small.dip, and the two of a narrower window, whose eigenvalue S3 is 0:
    # no shape or strength then. The values were computed separately with numpy.
    set(header "n dip azimuth kappa alpha95 s1 s2 s3 K C beta_trend beta_plunge\n")
    run(--stats "${DATA}/small.dip")
    if(NOT status EQUAL 0 OR NOT out STREQUAL
       "${header}4 9.26 201.49 11.64 28.13 0.8805 0.1137 0.0058 0.69 5.02 268.24 3.68\n")
        message(FATAL_ERROR "--stats gave status ${status}, stdout: ${out} stderr: ${err}")
    endif()
    run(--stats "${DATA}/small.dip" --window 1200,1260)
    if(NOT status EQUAL 0 OR NOT out STREQUAL
       "${header}2 6.18 279.82 54.60 34.47 0.9818 0.0182 0.0000 - - 308.41 5.44\n")
        message(FATAL_ERROR "--stats of two readings gave status ${status}, stdout: ${out}")
    endif()
    run(--stats "${DATA}/small.dip" "${OUT}/extra")
    if(NOT status EQUAL 2 OR NOT err MATCHES "--stats IN")
        message(FATAL_ERROR "--stats with two files gave status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "invalid_input")
    foreach(mode --export --render --print)
        run(${mode} "${DATA}/words.txt" "${OUT}/result")
        if(NOT status EQUAL 1 OR NOT err MATCHES "This is not a valid Strativa data file.")
            message(FATAL_ERROR "${mode} of a bad file: status ${status}, stderr: ${err}")
        endif()
        if(EXISTS "${OUT}/result" AND NOT mode STREQUAL "--render")
            message(FATAL_ERROR "a refused import still wrote its output")
        endif()
    endforeach()
    # A file that cannot be read at all is named with the system's reason, not taken for one of
    # the wrong kind: a missing dip file or project, a folder, a missing horizon file.
    file(MAKE_DIRECTORY "${OUT}/folder.dip")
    foreach(case
            "--export;${OUT}/missing.dip;No such file"
            "--save-project;${OUT}/missing.svp;No such file"
            "--render;${OUT}/missing.dip;No such file"
            "--print;${OUT}/missing.dip;No such file"
            "--export;${OUT}/folder.dip;directory")
        list(GET case 0 mode)
        list(GET case 1 in)
        list(GET case 2 reason)
        run(${mode} "${in}" "${OUT}/result")
        if(NOT status EQUAL 1 OR NOT err MATCHES "Cannot read ${in}: [^\n]*${reason}"
           OR err MATCHES "not a valid")
            message(FATAL_ERROR "${mode} ${in}: status ${status}, stderr: ${err}")
        endif()
        if(EXISTS "${OUT}/result" AND NOT mode STREQUAL "--render")
            message(FATAL_ERROR "${mode} of an unreadable file still wrote its output")
        endif()
    endforeach()
    run(--save-project "${DATA}/small.dip" "${OUT}/result" --horizons "${OUT}/missing.hor")
    if(NOT status EQUAL 1 OR NOT err MATCHES "Cannot read ${OUT}/missing.hor: No such file"
       OR EXISTS "${OUT}/result")
        message(FATAL_ERROR "a missing horizon file gave status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "no_display")
    # Where there is no display at all: the command line is answered all the same, the batch
    # modes run and say nothing on success (no notice of the windowing system's), and the
    # window says in one line that it cannot open.
    unset(ENV{DISPLAY})
    unset(ENV{WAYLAND_DISPLAY})
    unset(ENV{QT_QPA_PLATFORM})
    unset(ENV{XDG_RUNTIME_DIR})
    function(expect expected_status what)
        if(NOT status EQUAL expected_status)
            message(FATAL_ERROR "${what}: status ${status}, stdout: ${stdout}, stderr: ${err}")
        endif()
    endfunction()
    function(run_out)
        execute_process(COMMAND "${STRATIVA}" ${ARGN}
            RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
        foreach(name status stdout err)
            set(${name} "${${name}}" PARENT_SCOPE)
        endforeach()
    endfunction()
    run_out(--help)
    expect(0 "--help")
    if(NOT stdout MATCHES "Usage:.*--export" OR NOT err STREQUAL "")
        message(FATAL_ERROR "--help printed stdout: ${stdout}, stderr: ${err}")
    endif()
    run_out(--version)
    expect(0 "--version")
    if(NOT stdout MATCHES "2.0")
        message(FATAL_ERROR "--version printed ${stdout}")
    endif()
    foreach(arguments "--bogus" "${DATA}/small.dip;--bogus" "--export;--bogus")
        run_out(${arguments})
        expect(2 "${arguments}")
        if(NOT err MATCHES "Unknown option 'bogus'")
            message(FATAL_ERROR "${arguments} gave stderr: ${err}")
        endif()
    endforeach()
    foreach(arguments "" "${DATA}/small.dip")
        run_out(${arguments})
        expect(1 "the window '${arguments}'")
        if(NOT err MATCHES "^Cannot open the window: [^\n]*display[^\n]*\n$")
            message(FATAL_ERROR "the window '${arguments}' without a display said: ${err}")
        endif()
    endforeach()
    foreach(arguments
            "--export;${DATA}/small.dip;${OUT}/small.txt"
            "--save-project;${DATA}/small.dip;${OUT}/small.svp"
            "--render;${DATA}/small.dip;${OUT}/shots;--fold;30,10,0"
            "--print;${DATA}/small.dip;${OUT}/small.pdf;--pages;dad,tangent")
        run_out(${arguments})
        expect(0 "${arguments}")
        if(NOT err STREQUAL "" OR NOT stdout STREQUAL "")
            message(FATAL_ERROR "${arguments} said on success: ${stdout}${err}")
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
    # A horizon file replaces IN's horizons, sorted by depth; one that cannot be read is refused.
    # (file(READ) drops the carriage returns, which the comparisons above check.)
    run(--save-project "${DATA}/small.dip" "${OUT}/tops.svp" --horizons "${DATA}/horizons.hor")
    file(READ "${OUT}/tops.svp" tops)
    if(NOT status EQUAL 0 OR NOT tops MATCHES "\n 6 \nKelly bushing datum\n-3 \n"
       OR NOT tops MATCHES "Heebner Shale\n 1210 \nLansing, upper\n 1281 \n")
        message(FATAL_ERROR "--horizons gave status ${status}, stderr: ${err}")
    endif()
    run(--save-project "${DATA}/small.dip" "${OUT}/result" --horizons "${DATA}/small.dip")
    if(NOT status EQUAL 1 OR NOT err MATCHES "This is not a valid Strativa horizon file."
       OR EXISTS "${OUT}/result")
        message(FATAL_ERROR "a refused horizon file gave status ${status}, stderr: ${err}")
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
elseif(CASE STREQUAL "preferences")
    # The stored preferences are in force in every mode, as in the window: here the filter lets
    # quality A through alone. A value that cannot be used is named, and its default taken.
    set(conf "${OUT}/config/Strativa/Strativa.conf")
    file(WRITE "${conf}" "[Startup]\nQualAll=0\nQualA=1\nNumber of Colors=4\nLimit of DvA=0\n")
    file(READ "${conf}" stored)
    run(--export "${DATA}/small.dip" "${OUT}/stored.txt" --filtered)
    if(NOT status EQUAL 0 OR NOT err MATCHES "Preference \"Limit of DvA\" = \"0\" cannot be used")
        message(FATAL_ERROR "export with stored preferences (${status}), stderr: ${err}")
    endif()
    foreach(mode --save-project --render)
        run(${mode} "${DATA}/small.dip" "${OUT}/result${mode}")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${mode} with stored preferences failed (${status}): ${err}")
        endif()
    endforeach()
    # Opening and saving projects leaves the store as it was.
    file(READ "${conf}" after)
    if(NOT after STREQUAL stored)
        message(FATAL_ERROR "a batch run changed the stored preferences: ${after}")
    endif()

    set(ENV{XDG_CONFIG_HOME} "${OUT}/none")
    run(--export "${DATA}/small.dip" "${OUT}/quality.txt" --filtered --quality A)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${OUT}/stored.txt" "${OUT}/quality.txt" RESULT_VARIABLE differs)
    if(NOT status EQUAL 0 OR differs)
        message(FATAL_ERROR "the stored filter was not the one in force (${status}): ${err}")
    endif()
    run(--export "${DATA}/small.dip" "${OUT}/all.txt" --filtered)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${OUT}/stored.txt" "${OUT}/all.txt" RESULT_VARIABLE differs)
    if(NOT differs)
        message(FATAL_ERROR "without stored preferences the default filter was not in force")
    endif()
elseif(CASE STREQUAL "unusable_fold_preferences")
    # A fold value that is no number in its range is named and its default taken; the project
    # saved with the preferences in force reads back in every mode.
    set(conf "${OUT}/config/Strativa/Strativa.conf")
    foreach(stored "Vertex=" "Plunge=10,5" "Longitudinal Direction=N45E"
            "Plunge=\"12\" deg" "Vertex=1e999")
        string(REGEX REPLACE "=.*" "" key "${stored}")
        file(WRITE "${conf}" "[Startup]\n${stored}\n")
        file(REMOVE "${OUT}/saved.svp" "${OUT}/again.svp" "${OUT}/saved.txt")
        run(--save-project "${DATA}/small.dip" "${OUT}/saved.svp")
        if(NOT status EQUAL 0 OR NOT err MATCHES "Preference \"${key}\" = \".*\" cannot be used")
            message(FATAL_ERROR "${stored}: status ${status}, stderr: ${err}")
        endif()
        run(--save-project "${OUT}/saved.svp" "${OUT}/again.svp")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${stored}: the saved project was refused (${status}): ${err}")
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
            "${OUT}/saved.svp" "${OUT}/again.svp" RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "${stored}: the saved project changed when saved again")
        endif()
        export_matches(saved.txt export_small.txt "${OUT}/saved.svp" "${OUT}/saved.txt")
    endforeach()
elseif(CASE STREQUAL "readings_out_of_order")
    # A project edited by hand with two readings swapped opens with them sorted: saved again, it
    # is the project the program wrote, and it exports as the dip file does.
    run(--save-project "${DATA}/small.dip" "${OUT}/small.svp")
    file(READ "${OUT}/small.svp" whole)
    string(REGEX REPLACE "\n( 1200 [^\r\n]*)(\r?\n)( 1250.5 [^\r\n]*)(\r?\n)" "\n\\3\\2\\1\\4"
        swapped "${whole}")
    if(swapped STREQUAL whole)
        message(FATAL_ERROR "the readings were not swapped")
    endif()
    file(WRITE "${OUT}/swapped.svp" "${swapped}")
    run(--save-project "${OUT}/swapped.svp" "${OUT}/sorted.svp")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${OUT}/small.svp" "${OUT}/sorted.svp" RESULT_VARIABLE differs)
    if(NOT status EQUAL 0 OR differs)
        message(FATAL_ERROR "the swapped readings were not sorted (${status}): ${err}")
    endif()
    export_matches(sorted.txt export_small.txt "${OUT}/swapped.svp" "${OUT}/sorted.txt")
elseif(CASE STREQUAL "import_las")
    # A LAS file of picks, its curves found by their names (DEPT, DPTR, DPAZ, ICCO, DIPTYPE):
    # the row of nulls is left out and, with --types given in any case, the fractures; ICCO's
    # 4 to 1 are the classes A to D, and the export's first line is the well name from ~Well.
    # The expected file is the program's own output, checked by hand; to regenerate after an
    # intended change, run the same command line with OUT replaced by tests/data/NAME.
    export_matches(picks.txt export_picks.txt
        --import "${DATA}/picks.las" "${OUT}/picks.txt" --types Bedding,cross_bedding)
    # Without --types every type is read: seven readings, the fractures among them.
    run(--export --import "${DATA}/picks.las" "${OUT}/all.txt")
    file(STRINGS "${OUT}/all.txt" rows REGEX "^ 12")
    list(LENGTH rows count)
    if(NOT status EQUAL 0 OR NOT count EQUAL 7
       OR NOT rows MATCHES " 1204.41 +63.2 +215.8 +C;")
        message(FATAL_ERROR "an import of every type gave status ${status}: ${rows} ${err}")
    endif()
    # The ~Well section is the project's well: WELL the name, UWI the first location line,
    # PROV and CTRY the second, EKB and EGL the KB and GL, the depth unit M the metric choice
    # (flags Metric, English, General, Township).
    set(options --types BEDDING,CROSS_BEDDING --fold 90,10,0)
    run(--save-project --import "${DATA}/picks.las" "${OUT}/picks.svp" ${options})
    file(READ "${OUT}/picks.svp" saved)
    string(REPEAT "\n" 5 blank_lines)
    if(NOT status EQUAL 0 OR NOT saved MATCHES
       "^STRATIVAV2\nHalden 6-14-47-9\n100061404709W500\nALBERTA, CANADA${blank_lines} 842.6 \n 838.1 \n-1 +0 +-1 +0 \n")
        message(FATAL_ERROR "--save-project of a LAS file gave status ${status}: ${saved} ${err}")
    endif()
    # The window shows the project that --save-project writes (its fold drawn): the same four
    # pictures, the well name above the depth display.
    run(--render --import "${DATA}/picks.las" "${OUT}/imported" ${options})
    run(--render "${OUT}/picks.svp" "${OUT}/saved")
    foreach(display dad dva tangent lt)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
            "${OUT}/imported/${display}.png" "${OUT}/saved/${display}.png" RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "--render --import drew ${display}.png unlike its project")
        endif()
    endforeach()
    # --fit takes every type's readings without --types: all seven.
    run(--fit --import "${DATA}/picks.las")
    if(NOT status EQUAL 0 OR NOT out MATCHES "\ncylindrical [^\n]* 7\n")
        message(FATAL_ERROR "--fit --import gave status ${status}: ${out} ${err}")
    endif()
elseif(CASE STREQUAL "import_csv")
    # Two columns each look like the dip and the azimuth (true and apparent): the import is
    # refused, naming them and every column of the file, and nothing is written.
    run(--export --import "${DATA}/picks.csv" "${OUT}/result")
    if(NOT status EQUAL 1 OR EXISTS "${OUT}/result" OR NOT err MATCHES
       "^Cannot import [^\n]*picks.csv: the columns Dip and Dip_Apparent both look like the dip. The file has the columns MD, Dip, Dip_Apparent, Azimuth, Azimuth_Apparent, Quality, Type. name [^\n]*--columns")
        message(FATAL_ERROR "an ambiguous dip column gave status ${status}, stderr: ${err}")
    endif()
    # --columns names them in any case. Three names read no quality, though a column called
    # Quality is there: every reading is of class A. A fourth reads the qualities.
    foreach(case "md,DIP,azimuth;A,A,A,A,A" "MD,Dip,Azimuth,quality;A,B,C,A,D")
        list(GET case 0 columns)
        list(GET case 1 qualities)
        string(REPLACE "," ";" qualities "${qualities}")
        run(--export --import "${DATA}/picks.csv" "${OUT}/named.txt" --comma --columns ${columns})
        file(STRINGS "${OUT}/named.txt" rows REGEX "^ 21")
        set(expected)
        foreach(row "2130.42 , 24.1 , 305.2" "2131.87 , 26.9 , 311.8" "2133.05 , 78.3 , 41.6"
                "2134.61 , 22.5 , 298.4" "2136.2 , 19.8 , 290.1")
            list(POP_FRONT qualities quality)
            list(APPEND expected " ${row} ,${quality}")
        endforeach()
        if(NOT status EQUAL 0 OR NOT rows STREQUAL expected)
            message(FATAL_ERROR "--columns ${columns} gave status ${status}: ${rows} ${err}")
        endif()
    endforeach()
    # The type column found by its name, or another named: --types keeps the rows of the types
    # given, in any case. A single fracture is too few readings, and the import says so.
    run(--export --import "${DATA}/picks.csv" "${OUT}/qualities.txt" --columns MD,Dip,Azimuth
        --type-column quality --types a,B)
    file(STRINGS "${OUT}/qualities.txt" rows REGEX "^ 21")
    if(NOT status EQUAL 0 OR NOT rows MATCHES "^ 2130.42 [^;]*; 2131.87 [^;]*; 2134.61 [^;]*$")
        message(FATAL_ERROR "--type-column gave status ${status}: ${rows} ${err}")
    endif()
    run(--export --import "${DATA}/picks.csv" "${OUT}/result" --columns MD,Dip,Azimuth
        --types FRACTURE)
    if(NOT status EQUAL 1 OR EXISTS "${OUT}/result"
       OR NOT err MATCHES "^Cannot import [^\n]*picks.csv: fewer than two readings\n$")
        message(FATAL_ERROR "a single reading gave status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "import_errors")
    # A table the import cannot read as asked is refused with what the file has instead: its
    # columns or its types. Status 1, nothing written.
    file(WRITE "${OUT}/nodip.csv" "DEPT,DEVI,DPAZ,ICCO\n1200.5,3.1,40,4\n1201.5,4.2,45,3\n")
    function(refused in message)
        run(--export --import "${in}" "${OUT}/result" ${ARGN})
        if(NOT status EQUAL 1 OR EXISTS "${OUT}/result"
           OR NOT err MATCHES "^Cannot (import|read) ${in}: ${message}")
            message(FATAL_ERROR "${in} ${ARGN}: status ${status}, stderr: ${err}")
        endif()
    endfunction()
    set(nodip_columns "The file has the columns DEPT, DEVI, DPAZ, ICCO")
    refused("${OUT}/nodip.csv" "no dip column found. ${nodip_columns}. name [^\n]*--columns")
    refused("${OUT}/nodip.csv" "no column DIP. ${nodip_columns}.\n$" --columns DEPT,DIP,DPAZ)
    refused("${OUT}/nodip.csv" "no column Kind. ${nodip_columns}.\n$"
        --columns DEPT,DEVI,DPAZ --type-column Kind)
    refused("${OUT}/nodip.csv" "--types needs a type column, and none was found. ${nodip_columns}"
        --columns DEPT,DEVI,DPAZ --types Bedding)
    refused("${DATA}/picks.las"
        "no pick of type Breakout in the column DIPTYPE. The file has the types BEDDING \\(4\\), FRACTURE \\(2\\), CROSS_BEDDING \\(2\\).\n$"
        --types Bedding,Breakout)
    refused("${OUT}/missing.las" "No such file")
    refused("${DATA}/words.txt" "line 2: ")

    # The import's options without --import, --import without a batch mode, and values that
    # cannot name columns or types, are usage errors.
    foreach(case
            "--columns;DEPT,DPTR,DPAZ;go with --import"
            "--type-column;DIPTYPE;go with --import"
            "--types;Bedding;go with --import"
            "--columns;DEPT,DPTR;--columns takes three or four different column names"
            "--columns;DEPT,dept,DPAZ;--columns takes three or four different column names"
            "--columns;A,B,C,D,E;--columns takes three or four different column names"
            "--types;Bedding,,Fracture;--types takes pick types"
            "--type-column; ;--type-column takes a column name")
        list(GET case 0 option)
        list(GET case 1 value)
        list(GET case 2 message)
        if(message STREQUAL "go with --import")
            run(--export "${DATA}/small.dip" "${OUT}/result" ${option} ${value})
        else()
            run(--export --import "${DATA}/picks.las" "${OUT}/result" ${option} ${value})
        endif()
        if(NOT status EQUAL 2 OR EXISTS "${OUT}/result" OR NOT err MATCHES "${message}")
            message(FATAL_ERROR "${option} ${value}: status ${status}, stderr: ${err}")
        endif()
    endforeach()
    run(--import "${DATA}/picks.las")
    if(NOT status EQUAL 2 OR NOT err MATCHES "--import goes with --export")
        message(FATAL_ERROR "--import without a batch mode: status ${status}, stderr: ${err}")
    endif()
elseif(CASE STREQUAL "import_quality")
    # A confidence of 0 to 1 (ICCO), pick types in quotes that hold blanks, a dip of 120 and
    # another program's null -999, in a file of CR line ends: the rows out of range are left
    # out, and 1.0 is class A unless --quality-scale reads the numbers on another scale.
    string(CONCAT las "~Version\r VERS. 2.0 :\r WRAP. NO :\r~Well\r NULL. -999.25 :\r"
        "~Curve\r DEPT.M :\r DPTR.DEG :\r DPAZ.DEG :\r ICCO. :\r DIPTYPE. :\r~A\r"
        "100.5 4.0 35.0 1.0 BEDDING\r"
        "101.0 5.0 40.0 0.4 \"Bed Boundary\"\r"
        "101.5 120 45.0 1.0 BEDDING\r"
        "102.0 6.0 -999 1.0 BEDDING\r"
        "102.5 30.0 60.0 0.7 \"Resistive Nodular Event\"\r")
    file(WRITE "${OUT}/confidences.las" "${las}")
    foreach(case "auto;A,C,B" "0-1;A,C,B" "0-4;D,D,D" "0-100;D,D,D")
        list(GET case 0 scale)
        list(GET case 1 classes)
        string(REPLACE "," ";" classes "${classes}")
        run(--export --import "${OUT}/confidences.las" "${OUT}/${scale}.txt"
            --quality-scale ${scale})
        file(STRINGS "${OUT}/${scale}.txt" rows REGEX "^ 10")
        set(expected)
        foreach(row "100.5 +4 +35" "101 +5 +40" "102.5 +30 +60")
            list(POP_FRONT classes class)
            list(APPEND expected " ${row} +${class}")
        endforeach()
        if(NOT status EQUAL 0 OR NOT rows MATCHES "^${expected}$")
            message(FATAL_ERROR "--quality-scale ${scale} gave status ${status}: ${rows} ${err}")
        endif()
    endforeach()
    # Only the bedding, a pick type with blanks given as the file writes it.
    run(--export --import "${OUT}/confidences.las" "${OUT}/bedding.txt"
        "--types=bedding,Bed Boundary")
    file(STRINGS "${OUT}/bedding.txt" rows REGEX "^ 10")
    if(NOT status EQUAL 0 OR NOT rows MATCHES "^ 100.5 [^;]*; 101 [^;]*$")
        message(FATAL_ERROR "--types with a quoted type gave status ${status}: ${rows} ${err}")
    endif()
    run(--export --import "${OUT}/confidences.las" "${OUT}/result" --quality-scale 0-10)
    if(NOT status EQUAL 2 OR EXISTS "${OUT}/result"
       OR NOT err MATCHES "--quality-scale takes auto, 0-1, 0-4 or 0-100")
        message(FATAL_ERROR "--quality-scale 0-10: status ${status}, stderr: ${err}")
    endif()
    run(--export "${DATA}/small.dip" "${OUT}/result" --quality-scale 0-1)
    if(NOT status EQUAL 2 OR NOT err MATCHES "go with --import")
        message(FATAL_ERROR "--quality-scale without --import: status ${status}, stderr: ${err}")
    endif()

    # A table of 10,000 columns is refused as its header is read, in one short line.
    string(REPEAT "Dip," 9999 header)
    file(WRITE "${OUT}/wide.csv" "${header}Depth\n")
    run(--export --import "${OUT}/wide.csv" "${OUT}/result")
    string(LENGTH "${err}" length)
    if(NOT status EQUAL 1 OR EXISTS "${OUT}/result" OR length GREATER 200 OR NOT err MATCHES
       "^Cannot read [^\n]*wide.csv: line 1: 10000 columns, more than 1000\n$")
        message(FATAL_ERROR "a table of 10000 columns: status ${status}, ${length} characters")
    endif()
    # Of 1,000 columns, read; a message that names them lists the first 20.
    string(REPEAT "Dip," 998 header)
    file(WRITE "${OUT}/broad.csv" "${header}Depth,Azimuth\n")
    run(--export --import "${OUT}/broad.csv" "${OUT}/result")
    string(LENGTH "${err}" length)
    if(NOT status EQUAL 1 OR length GREATER 600 OR NOT err MATCHES
       "the columns Dip, Dip, [^\n]*Dip, and 978 more all look like the dip. The file has the columns Dip, [^\n]*, and 980 more; name")
        message(FATAL_ERROR "a table of 1000 columns: status ${status}, stderr: ${err}")
    endif()
    # LAS 3.0 is refused by name.
    file(WRITE "${OUT}/three.las" "~Version\n VERS. 3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0\n")
    run(--export --import "${OUT}/three.las" "${OUT}/result")
    if(NOT status EQUAL 1 OR NOT err MATCHES "three.las: LAS 3.0 files are not supported\n$")
        message(FATAL_ERROR "a LAS 3.0 file: status ${status}, stderr: ${err}")
    endif()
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
    if(NOT status EQUAL 2 OR NOT err MATCHES "go with --export, --render, --save-project, --print, --fit, --stats or --zones")
        message(FATAL_ERROR "--fold without a batch mode gave status ${status}, stderr: ${err}")
    endif()
    foreach(option --version --help)
        run(${option})
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${option} gave status ${status}")
        endif()
    endforeach()
endif()
