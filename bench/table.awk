# The benchmark table: reads the goals (bench/goals.tsv) and then the figures the benchmarks
# reported (work, size, engine, seconds; tab-separated), and prints one Markdown row per work and
# size: the median of each engine's figures, the ratio, the goals that apply and whether each is
# met. Exits 1 when a goal is missed or cannot be checked. The "*" goal applies to every work
# with a figure on both engines but those an "over" or "plus" goal compares, on either side (they
# measure one engine's work against other work of that engine), and those a "noratio" row names
# (their goals are their own times).
BEGIN { FS = "\t" }
FNR == NR {
    if ($0 ~ /^#/ || NF < 3) next
    if ($2 == "noratio") { compared[$1] = 1; next }
    goals++; goalWork[goals] = $1; goalCheck[goals] = $2; goalLimit[goals] = $3 + 0; goalBase[goals] = $4
    if ($2 == "over" || $2 == "plus") { compared[$1] = 1; compared[$4] = 1 }
    next
}
NF >= 4 {
    key = $1 FS $2
    if (!(key in seen)) { seen[key] = 1; order[++rows] = key }
    n = ++count[key, $3]; value[key, $3, n] = $4 + 0
}
function median(key, engine,    n, i, j, t, v) {
    n = count[key, engine]
    if (!n) return ""
    for (i = 1; i <= n; i++) v[i] = value[key, engine, i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function seconds(s) { return s == "" ? "-" : s < 0.1 ? sprintf("%.1f ms", s * 1000) : sprintf("%.3f s", s) }
# A memory figure ("/memory" in its work) is in megabytes.
function shown(work, s) { return work ~ /\/memory/ ? (s == "" ? "-" : sprintf("%.0f MB", s)) : seconds(s) }
function under(s, limit) { return s == "" ? "?" : s < limit ? "yes" : "no" }
function within(s, base, limit) { return s == "" || base == "" || base <= 0 ? "?" : s <= limit * base ? "yes" : "no" }
function beyond(s, base, limit) { return s == "" || base == "" ? "?" : s <= base + limit ? "yes" : "no" }
END {
    print "| work | size | SQLite | PostgreSQL | PG / SQLite | goal | met |"
    print "|---|---|---|---|---|---|---|"
    failed = 0
    for (r = 1; r <= rows; r++) {
        key = order[r]; split(key, part, FS)
        sqlite = median(key, "sqlite"); pg = median(key, "postgresql"); none = median(key, "-")
        if (none != "") sqlite = none
        ratio = (none == "" && sqlite != "" && pg != "" && sqlite > 0) ? pg / sqlite : ""
        goalText = ""; metText = ""
        for (g = 1; g <= goals; g++) {
            if (goalWork[g] != part[1] && !(goalWork[g] == "*" && none == "" && !(part[1] in compared))) continue
            c = goalCheck[g]; l = goalLimit[g]
            if (c == "ratio") { text = "PG ≤ " l "× SQLite"; met = ratio == "" ? "?" : ratio <= l ? "yes" : "no" }
            else if (c == "both") {
                text = "< " l " s on both"; met = under(sqlite, l)
                if (met == "yes") met = under(pg, l)
            }
            else if (c == "sqlite") { text = "< " l " s on SQLite"; met = under(sqlite, l) }
            else if (c == "postgresql") { text = "< " l " s on PostgreSQL"; met = under(pg, l) }
            else if (c == "alone") { text = "< " l " s"; met = under(none, l) }
            else if (c == "over") {
                base = goalBase[g] FS part[2]
                text = "≤ " l "× " goalBase[g] " on both"
                met = within(sqlite, median(base, "sqlite"), l)
                if (met == "yes") met = within(pg, median(base, "postgresql"), l)
            }
            else if (c == "plus") {
                base = goalBase[g] FS part[2]
                text = "≤ " goalBase[g] " + " l " s on both"
                met = beyond(sqlite, median(base, "sqlite"), l)
                if (met == "yes") met = beyond(pg, median(base, "postgresql"), l)
            }
            else { text = "unknown check " c; met = "?" }
            if (met != "yes") failed = 1
            goalText = goalText (goalText == "" ? "" : "; ") text
            metText = metText (metText == "" ? "" : "; ") met
        }
        printf "| %s | %s | %s | %s | %s | %s | %s |\n", part[1], part[2], shown(part[1], sqlite),
               none != "" ? "(no database)" : shown(part[1], pg), ratio == "" ? "-" : sprintf("%.2f", ratio),
               goalText == "" ? "-" : goalText, metText == "" ? "-" : metText
    }
    exit failed
}
