# Turns the id-based messages of a .ts file into context-less messages whose source text is the id.
# Our .ts files hold both the string table (ids, looked up with qtTrId) and the windows' tr() texts;
# lrelease keys a file by ids or by source texts, never both, while a .qm holds both kinds of
# entries: qtTrId(id) looks up the id as a source text without context.
# Usage: cmake -DIN=<ts> -DOUT=<ts> -P tsidstosource.cmake
file(READ "${IN}" ts)
string(REGEX REPLACE
    "<message id=\"([^\"]+)\">([ \t\r\n]*)<source>[^<]*</source>"
    "<message>\\2<source>\\1</source>" ts "${ts}")
file(WRITE "${OUT}" "${ts}")
