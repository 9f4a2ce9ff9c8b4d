# Sourced by the benchmark scripts, with the build folder as their argument
# (default build/): what they share.
build=${1:-build}
repeats=${REPEATS:-3} # how often each figure is measured
# summary NAME GOAL VALUES...: the values, their smallest and middle one, and the goal.
summary() {
  local name=$1 goal=$2
  shift 2
  printf '%s\n' "$@" | sort -g | awk -v name="$name" -v goal="$goal" '
    function shown(x) { return x >= 1000 ? sprintf("%.0f", x) : sprintf("%.3f", x) }
    { v[NR] = $1; all = all " " shown($1) }
    END { printf "%-58s min %-8s median %-8s (goal %s; runs:%s)\n", name, shown(v[1]), shown(v[int((NR + 1) / 2)]), goal, all }'
}
