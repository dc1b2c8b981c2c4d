# Holds the #include lines of the given files to the two tables of scripts/lint.

BEGIN {
  layerCount = split(ENVIRON["LAYERS"], layers, " ")
  rowCount = split(ENVIRON["LIBRARIES"], rows, "\n")
}

function complain(text) {
  print FILENAME ":" FNR ": " text > "/dev/stderr"
  failed = 1
}

function isBelow(path, folder) {
  return index(path, folder "/") == 1
}

# The place of a path's folder in the order; 0 when it has none.
function rankOf(path,    i) {
  for (i = 1; i <= layerCount; i++) if (isBelow(path, layers[i])) return i
  return 0
}

function checkOrder(header, quoted,    headerRank) {
  headerRank = rankOf(header)
  if (header ~ /\.\.\// || (quoted && inSrc && !headerRank)) {
    complain(header " must be named by its path below src/")
  } else if (headerRank && headerRank < rank) {
    complain(layers[rank] " may not include " header ", which is in a layer above it")
  }
}

function checkLibrary(header,    i, j, count, row) {
  if (header ~ /json\.hpp$/ && file ~ /\.h$/) complain("json.hpp is too slow to stand in a header")
  for (i = 1; i <= rowCount; i++) {
    count = split(rows[i], row, " ")
    if (!count || header !~ "^(" row[1] ")$") continue
    for (j = 2; j <= count; j++) if (isBelow(file, row[j])) return
    complain(header " belongs to a library that this folder does not wrap")
  }
}

FNR == 1 {
  file = FILENAME
  inSrc = sub(/^src\//, "", file)
  rank = rankOf(file)
  if (inSrc && !rank) complain("this folder has no place among the layers in scripts/lint")
}

/^[ \t]*#[ \t]*include[ \t]*["<]/ {
  split($0, parts, /["<>]/)
  checkOrder(parts[2], $0 ~ /include[ \t]*"/)
  checkLibrary(parts[2])
}

END { exit failed }
