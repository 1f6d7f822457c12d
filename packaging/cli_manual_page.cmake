# Writes the manual page of digit_compass_cli from its --help, so the page never drifts from
# the usage the program prints: the usage lines become the synopsis, the rest the
# description, both as printed (no filling).
#   cmake -DCLI=<executable> -DVERSION=<x.y> -DOUTPUT=<file> -P cli_manual_page.cmake

execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE usage ENCODING UTF-8 COMMAND_ERROR_IS_FATAL ANY)

# Text as roff prints it: backslashes and minus signs escaped, and a line that starts with
# a control character kept as text.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  # An empty line inside a no-fill block would be a roff blank line request all the same;
  # ".sp" says so plainly.
  string(REGEX REPLACE "\n\n" "\n.sp\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REGEX REPLACE "\n+$" "" usage "${usage}")
# "usage:", the usage lines up to the first empty line, then the rest.
string(FIND "${usage}" "\n\n" blank)
if(usage MATCHES "^usage:\n" AND blank GREATER 7)
  math(EXPR synopsis_length "${blank} - 7")
  math(EXPR rest_start "${blank} + 2")
  string(SUBSTRING "${usage}" 7 ${synopsis_length} synopsis)
  string(SUBSTRING "${usage}" ${rest_start} -1 description)
else()
  set(synopsis "digit_compass_cli --help")
  set(description "${usage}")
endif()
roff_text("${synopsis}" synopsis)
roff_text("${description}" description)

# The first line tells man-db the page's encoding, so the Chinese words come out whole
# whatever the reader's locale.
file(WRITE ${OUTPUT} "'\\\" -*- coding: UTF-8 -*-
.TH DIGIT_COMPASS_CLI 1 \"December 2026\" \"digit_compass_cli ${VERSION}\" \"User Commands\"
.SH NAME
digit_compass_cli \\- statistics and back\\-tests of 数位罗盘 (Digit Compass) from the command line
.SH SYNOPSIS
.nf
${synopsis}
.fi
.SH DESCRIPTION
.nf
${description}
.fi
.SH FILES
.TP
.I ~/.config/digit\\-compass/digit\\-compass.conf
The settings file that
.B config
lists and writes.
.SH SEE ALSO
.BR digit_compass (1)
")
