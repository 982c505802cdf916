# Runs the Pascal programs of the script engine's comparison table through
# Free Pascal in Delphi mode: each file becomes a program (its declarations,
# then a main block that writes Main, or "Exception: " and the message of an
# exception), is compiled and, when it compiles, run. A file that says
# "Whole program" gets no main block. Writes one line per program: its
# name, "run" and what it wrote, or "compile" and the compiler's first
# error, the fields escaped as the other oracle vectors (\\ \t \n \r).
# Called by CTest with FPC, SOURCEDIR, WORKDIR and OUTPUT set.
file(MAKE_DIRECTORY ${WORKDIR})
file(GLOB cases ${SOURCEDIR}/*.pas)
list(SORT cases)
set(main_block [=[
begin
  DefaultFormatSettings.DecimalSeparator := ',';
  DefaultFormatSettings.ThousandSeparator := '.';
  try
    WriteLn(Main);
  except
    on E: Exception do
      WriteLn('Exception: ', E.Message);
  end;
end.
]=])
set(lines "")
foreach(case IN LISTS cases)
    get_filename_component(name ${case} NAME_WE)
    file(READ ${case} body)
    set(program "program case_${name};\n{\$mode delphi}\nuses SysUtils, Variants;\n${body}\n")
    string(FIND "${body}" "Whole program" whole)
    if(whole EQUAL -1)
        string(APPEND program "${main_block}")
    endif()
    file(WRITE ${WORKDIR}/case_${name}.pas "${program}")
    execute_process(
        COMMAND ${FPC} -Mdelphi -O1 -v0e -FU${WORKDIR} -o${WORKDIR}/case_${name} ${WORKDIR}/case_${name}.pas
        WORKING_DIRECTORY ${WORKDIR}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0)
        execute_process(COMMAND ${WORKDIR}/case_${name} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${name} failed (${rc}): ${err}")
        endif()
        string(REGEX REPLACE "\r?\n$" "" text "${text}")
        set(status run)
    else()
        if(NOT "${out}\n${err}" MATCHES "(Error|Fatal): ([^\n]*)")
            message(FATAL_ERROR "fpc failed on ${name} without a message:\n${out}\n${err}")
        endif()
        set(text "${CMAKE_MATCH_2}")
        set(status compile)
    endif()
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(APPEND lines "${name}\t${status}\t${text}\n")
endforeach()
file(WRITE ${OUTPUT}.part "${lines}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
list(LENGTH cases count)
message(STATUS "script programs: ${count} run by Free Pascal")
