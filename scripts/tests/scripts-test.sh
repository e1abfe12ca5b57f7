#!/usr/bin/env bash
# The run script's own parts: a new site records the engine and credential port it is made
# with, the start meets only its own site's credential service, and the programs' target builds
# no test or benchmark; the money, window, survey, format and function length checks find
# what they are meant to find. Argument: the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
work=$(mktemp -d)
started=() # what the test starts, ended with it
trap 'kill "${started[@]}" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
check() { if [ "$2" != "$3" ]; then echo "FAILED: $1: '$2', expected '$3'"; failed=1; else echo "ok: $1"; fi; }
# each_row NAME CHECK WRITE, rows "expected|text" on stdin: once `WRITE text` has written the tree,
# scripts/CHECK flags it or passes it as the row says.
each_row() {
  local expected text got
  while IFS='|' read -r expected text; do
    "$3" "$text"
    got=clean
    "$root/scripts/$2" "$work/tree" >/dev/null 2>&1 || got=flagged
    check "$1: $text" "$got" "$expected"
  done
}
# in_folders NAME CHECK TEXT, rows "expected|folder" on stdin: TEXT alone in folder/Sample.cpp of
# the tree is flagged or passes by scripts/CHECK as the row says; the folder goes after its row.
in_folders() {
  local expected folder got
  while IFS='|' read -r expected folder; do
    mkdir -p "$work/tree/$folder"
    printf '%s\n' "$3" >"$work/tree/$folder/Sample.cpp"
    got=clean
    "$root/scripts/$2" "$work/tree" >/dev/null 2>&1 || got=flagged
    check "$1 in $folder" "$got" "$expected"
    rm -rf "${work:?}/tree/${folder%%/*}"
  done
}

for row in "sqlite:" "postgresql:postgresql" "postgresql:pg" "sqlite:sqlite"; do
  expected=${row%%:*} given=${row#*:}
  rm -f "$work/site.ini"
  QUILLMARK_ENGINE=$given "$root/scripts/new-site.sh" "$work/site.ini"
  check "engine '$given'" "$(sed -n 's/^engine=//p' "$work/site.ini")" "$expected"
done
check "the site is private" "$(stat -c %a "$work/site.ini")" "600"
QUILLMARK_ENGINE=postgresql "$root/scripts/new-site.sh" "$work/site.ini"
check "an existing site keeps its engine" "$(sed -n 's/^engine=//p' "$work/site.ini")" "sqlite"
if QUILLMARK_ENGINE=oracle "$root/scripts/new-site.sh" "$work/other.ini" 2>/dev/null; then
  check "an unknown engine" "accepted" "refused"
fi
check "a new site's credential port" "$(sed -n 's/^port=//p' "$work/site.ini")" "21002"
rm -f "$work/site.ini"
QUILLMARK_CREDENTIAL_PORT=21234 "$root/scripts/new-site.sh" "$work/site.ini"
check "a credential port of the site's own" "$(sed -n 's/^port=//p' "$work/site.ini")" "21234"
if QUILLMARK_CREDENTIAL_PORT=80 "$root/scripts/new-site.sh" "$work/other.ini" 2>/dev/null; then
  check "a port that needs privileges" "accepted" "refused"
fi

# The credential service a start finds on its site's port: its own is used, another site's or
# another program there stops the start with a message that says which. Two sites of their own
# scrambler keys on one free port.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
for name in mine other; do
  printf '[scrambler]\nkey=key-of-%s\n\n[credential]\nport=%s\n' "$name" "$port" >"$work/$name.ini"
done
. "$root/scripts/credential-service.sh"
credential() { # SITE: whether the site's service started or stopped the start, and why
  said=started
  QUILLMARK_SITE=$work/$1.ini start_credential_service "$build/bin" 2>"$work/said" || said=stopped
  [ -n "$cred_pid" ] && started+=("$cred_pid")
  said="$said $(grep -o 'another site\|another program' "$work/said" | head -1 || true)"
}
credential mine
check "a free port: the service starts" "$said" "started "
service=$cred_pid
credential mine
check "the site's own service on its port: used" "$said${cred_pid:+ and another started}" "started "
credential other
check "another site's service on the port" "$said" "stopped another site"
kill "$service" && wait "$service" 2>/dev/null || true
python3 -c '
import socket, sys
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(); print("held", flush=True)
while True:
    c, _ = s.accept(); c.sendall(b"HTTP/1.0 200 OK\r\n\r\n"); c.close()
' "$port" >"$work/held" &
holder=$!
started+=("$holder")
until grep -q held "$work/held" || ! kill -0 "$holder" 2>/dev/null; do sleep 0.05; done
credential mine
check "another program on the port" "$said" "stopped another program"

# The money check: each line below, alone in a source file, is flagged or passes as its row says.
mkdir -p "$work/tree/core" "$work/tree/accounts" "$work/tree/vouchers" "$work/tree/books" "$work/tree/shell"
money_sample() { printf '%s\n' "$1" >"$work/tree/vouchers/Sample.cpp"; }
each_row "money check" check-money.sh money_sample <<'ROWS'
flagged|    double debitTotal = 0;
flagged|    QVector<double> amounts;
flagged|static double balance(const QString& direction, double opening);
flagged|    total += rs.number(QStringLiteral("Debit_fs"));
flagged|    line.debit = rs.value(QStringLiteral("Debit_fs")).toDouble();
flagged|    if (a.debit.toDouble() == b.credit.toDouble())
flagged|    return amount == 0.0 ? QString() : amount.text();
flagged|    if (std::abs((debit - credit).toDouble()) < 0.005)
flagged|    const bool zero = qFuzzyIsNull(surplus);
clean|    const core::Money total = core::storedAmount(rs, QStringLiteral("Debit_fs"));
clean|    values << line.Debit.toDouble() << line.Credit.toDouble();
clean|    const double share = 0.25;   // of the grid's width
clean|    if (db::RowSet::toNumber(flag) != 0)
clean|    sql += QStringLiteral(" AND sum(abs(Surplus)) > 0");
clean|    // double debit = 0; in a comment
clean|    cells << core::Fixed<2>::quotient(m_balance, m_quantity).toDouble();
ROWS
# Every top folder of the system is scanned, one that is new too; the benchmarks and tests are not.
in_folders "money check" check-money.sh '    double debitTotal = 0;' <<'ROWS'
flagged|newarea
flagged|schema
flagged|builders
clean|bench
clean|build
clean|newarea/tests
ROWS
rm -rf "$work/tree"

# The window check: each line below, alone in a member of a window (a class on a project base
# over QDialog), is flagged or passes as its row says; in a store it always passes.
mkdir -p "$work/tree/vouchers" "$work/tree/core"
printf '%s\n' 'inline std::unique_ptr<db::Connection> gConnWN;' >"$work/tree/core/Shared.h"
printf '%s\n' 'class SampleBase : public QDialog {};' \
  'class SampleWindow final : public SampleBase {' '    db::Connection& m_db;' '};' >"$work/tree/vouchers/SampleWindow.h"
printf '%s\n' 'class SampleStore {' '    db::Connection& m_db;' '};' >"$work/tree/vouchers/SampleStore.h"
while IFS='|' read -r expected line; do
  for kind in Window Store; do
    printf 'void Sample%s::f()\n{\n%s\n}\n' "$kind" "$line" >"$work/tree/vouchers/Sample$kind.cpp"
  done
  got=clean
  "$root/scripts/check-window-sql.py" "$work/tree" >/dev/null || got=flagged
  check "window check: $line" "$got" "$expected"
  rm "$work/tree/vouchers/SampleWindow.cpp"
  got=clean
  "$root/scripts/check-window-sql.py" "$work/tree" >/dev/null || got=flagged
  check "window check in a store: $line" "$got" clean
done <<'ROWS'
flagged|    rows = gConn->query(QStringLiteral("SELECT Name FROM T"));
flagged|    core::SharedConnection().execute(QStringLiteral("DELETE FROM T"));
flagged|    m_db.scalar(QStringLiteral("SELECT 1"));
flagged|    rows = (*gConn).call(QStringLiteral("P"), params);
flagged|    db::Transaction lock(*gConn, db::Transaction::WriteLock);
flagged|    auto& c = *gConn; c.query(QStringLiteral("SELECT 1"));
flagged|    auto* c = gConn; c->execute(QStringLiteral("DELETE FROM T"));
flagged|    const auto& c = core::SharedConnection(); c.scalar(QStringLiteral("SELECT 1"));
flagged|    auto& a = *gConn; auto& b = a; b.query(code);
flagged|    rows = gConn.get()->query(code);
flagged|    gConnWN->execute(QStringLiteral("DELETE FROM T"));
flagged|    using db::Connection; Connection& c = *gConn; c.query(code);
flagged|    db::Connection::open(site.path())->execute(QStringLiteral("DELETE FROM T"));
flagged|    auto c = db::Connection::open(s); c->execute(QStringLiteral("DELETE FROM T"));
flagged|    const int n = 10'000; gConn->query(code);
flagged|    label->setText(R"(say "hi)"); gConn->query(code);
flagged|    label->setText(u8R"x(say "hi)x"); gConn->query(code);
flagged|    const QChar c = '"'; gConn->query(code);
clean|    auto& store = *m_store; store.query(code);
clean|    rows = SampleStore(*gConn).query(code);
clean|    rows = m_store->query(code);
clean|    // gConn->query(QStringLiteral("SELECT 1")); in a comment
clean|    label->setText(QStringLiteral("gConn->query("));
clean|    label->setText(R"(")"); x = 1'000; // gConn->query(code);
clean|    QMetaObject::Connection& c = m_link; c.query(code);
ROWS
# A window's members defined in a file of another name are its sources too.
printf '%s\n' 'void SampleWindow::g()' '{' '    gConn->query(QStringLiteral("SELECT 1"));' '}' >"$work/tree/vouchers/SampleWindowParts.cpp"
got=clean
"$root/scripts/check-window-sql.py" "$work/tree" >/dev/null || got=flagged
check "window check: a member defined in another file" "$got" flagged
rm "$work/tree/vouchers/SampleWindowParts.cpp"
printf '%s\n' 'class SampleInline : public QWidget {' '    void f() { gConn->execute(QStringLiteral("DELETE FROM T")); }' '};' \
  >"$work/tree/vouchers/SampleInline.h"
got=clean
"$root/scripts/check-window-sql.py" "$work/tree" >/dev/null || got=flagged
check "window check: an inline member of a window's header" "$got" flagged
rm -rf "$work/tree"

# The survey check: each line below, alone in a source file the survey of writes does not name, is
# flagged or passes as its row says; in a file the survey names, or in a test, it always passes.
mkdir -p "$work/tree/docs" "$work/tree/vouchers/tests" "$work/tree/schema"
# names_only FILE: a survey whose one row names the file and its function f, a new row that a test
# of its own races.
printf '%s\n' 'TEST(NamedTest, Races) { f(*otherWorkstation()); }' >"$work/tree/vouchers/tests/NamedTest.cpp"
names_only() {
  printf '## Need not compare\n\n| File | Store | Why | Tested in |\n|---|---|---|---|\n| `%s` | `f` | a new row | `NamedTest.Races` |\n' \
    "$1" >"$work/tree/docs/compared-writes.md"
}
names_only vouchers/Named.cpp
while IFS='|' read -r expected line; do
  for name in Unnamed Named tests/SampleTest; do
    printf 'void f()\n{\n%s\n}\n' "$line" >"$work/tree/vouchers/$name.cpp"
  done
  got=clean
  "$root/scripts/check-compared-writes.py" "$work/tree" >/dev/null || got=flagged
  check "survey check: $line" "$got" "$expected"
  rm "$work/tree/vouchers/Unnamed.cpp"
  got=clean
  "$root/scripts/check-compared-writes.py" "$work/tree" >/dev/null || got=flagged
  check "survey check in a named file or a test: $line" "$got" clean
done <<'ROWS'
flagged|    m_db.execute(QStringLiteral("UPDATE T SET A = ? WHERE K = ?"), {a, k});
flagged|    m_db.execute(QStringLiteral("DELETE FROM T WHERE K = ?"), {k});
flagged|    m_db.execute(QStringLiteral("UPDATE %1 SET ").arg(table) + sets);
flagged|    sql = QStringLiteral("INSERT INTO T (K) VALUES (?) ON CONFLICT DO NOTHING");
flagged|    sql = QStringLiteral("INSERT OR REPLACE INTO T (K) VALUES (?)");
flagged|    sql = QStringLiteral("REPLACE INTO T (K) VALUES (?)");
flagged|    sql = QStringLiteral("TRUNCATE TABLE T");
flagged|    const char* sql = R"(UPDATE T SET A = "x")";
flagged|    db::RecordWrite(m_db, QStringLiteral("T"), key).expecting(read).update(values);
flagged|    db::KeyedUpdate rows(m_db, QStringLiteral("T"), keys, expected, assigned);
flagged|    for (const QString& s : db::emptyTables(engine, tables))
flagged|    const int n = 10'000; m_db.execute(QStringLiteral("DELETE FROM T"));
flagged|    s = R"(say "hi)"; m_db.execute(QStringLiteral("DELETE FROM T"));
flagged|    s = u8R"x(say "hi)x"; m_db.execute(QStringLiteral("DELETE FROM T"));
flagged|    const QChar c = '"'; m_db.execute(QStringLiteral("DELETE FROM T"));
flagged|    m_db.execute(QStringLiteral("delete from T where K = ?"), {k});
flagged|    m_db.execute("UPD" "ATE T SET A = 1");
flagged|    m_db.execute(QStringLiteral("ALTER TABLE T DROP COLUMN A"));
clean|    rows = m_db.query(QStringLiteral("SELECT A FROM T WHERE K = ?"), {k});
clean|    m_db.execute(QStringLiteral("INSERT INTO T (K) VALUES (?)"), {k});
clean|    // UPDATE T SET A = 1 in a comment
clean|    /* DELETE FROM T in a comment */
clean|    host = ini.value(QStringLiteral("update/host")).toString();
clean|    sql = QStringLiteral("SELECT replace(Name, ' ', '') FROM T");
clean|    sql = QStringLiteral("CREATE TABLE T (K INTEGER REFERENCES P (K) ON DELETE CASCADE ON UPDATE CASCADE)");
clean|    db::requireRow(m_db, QStringLiteral("T"), key, message);
clean|    const int n = 10'000; const QChar c = '\''; // DELETE FROM T
clean|    s = R"x(a " quoted)x"; // DELETE FROM T
clean|    m_db.execute(QStringLiteral("DROP INDEX T_A"));
clean|    a = QStringLiteral("UP"); b = QStringLiteral("DATE");
ROWS
# The line of the first write stands after digit separators and a raw string over lines.
printf '%s\n' 'const int n = 10'"'"'000;' 'const char* s = R"(one' '"two)";' 'void f()' '{' \
  '    m_db.execute(QStringLiteral("DELETE FROM T"));' '}' >"$work/tree/vouchers/Unnamed.cpp"
said=$("$root/scripts/check-compared-writes.py" "$work/tree" || true)
check "survey check: the line of a write" "$said" 'vouchers/Unnamed.cpp:6: holds a write statement and docs/compared-writes.md does not name the file (under "Compared" or "Need not compare")'
rm "$work/tree/vouchers/Unnamed.cpp"
# Every folder of the system is scanned, one whose name begins with "build" too; the build's own
# folders, the benchmarks and the tests are not.
in_folders "survey check" check-compared-writes.py 'void f() { m_db.execute(QStringLiteral("DELETE FROM T")); }' <<'ROWS'
flagged|builders
flagged|newarea/builders
flagged|newarea
clean|build
clean|build-debug
clean|bench
clean|newarea/tests
ROWS
mkdir -p "$work/tree/out"
touch "$work/tree/out/CMakeCache.txt"
printf '%s\n' 'void f() { m_db.execute(QStringLiteral("DELETE FROM T")); }' >"$work/tree/out/Sample.cpp"
got=clean
"$root/scripts/check-compared-writes.py" "$work/tree" >/dev/null || got=flagged
check "survey check in a build folder of another name" "$got" clean
rm -rf "$work/tree/out"
rm -f "$work/tree/vouchers/Named.cpp" "$work/tree/vouchers/tests/SampleTest.cpp"
printf '%s\n' '# Writes' >"$work/tree/docs/compared-writes.md"
printf '%s\n' 'DELETE FROM T;' >"$work/tree/schema/001_step.sql"
got=clean
"$root/scripts/check-compared-writes.py" "$work/tree" >/dev/null || got=flagged
check "survey check: a schema step that deletes" "$got" flagged
printf '%s\n' '-- DELETE FROM T; once' 'CREATE TABLE T (K INTEGER);' >"$work/tree/schema/001_step.sql"
got=clean
"$root/scripts/check-compared-writes.py" "$work/tree" >/dev/null || got=flagged
check "survey check: a schema step that only creates" "$got" clean
got=clean
names_only vouchers/Gone.cpp
"$root/scripts/check-compared-writes.py" "$work/tree" >/dev/null || got=flagged
check "survey check: the survey names a file that is gone" "$got" flagged
# A file the page's prose mentions, outside its tables, is not named by it.
printf 'void f()\n{\n    m_db.execute(QStringLiteral("DELETE FROM T"));\n}\n' >"$work/tree/vouchers/Named.cpp"
printf '%s\n' 'Such as `vouchers/Named.cpp`.' '' '## Compared' '' '| File | Store |' '|---|---|' >"$work/tree/docs/compared-writes.md"
got=clean
"$root/scripts/check-compared-writes.py" "$work/tree" >/dev/null || got=flagged
check "survey check: a file named in the prose alone" "$got" flagged
# A row under "Need not compare" gives one reason of the page's closed list, or the check fails.
mkdir -p "$work/tree/vouchers/tests"
printf '%s\n' 'void Named::rename()' '{' '    m_db.execute(QStringLiteral("UPDATE T SET A = 1"));' '}' '' 'void Named::write()' '{' \
  '    rename();' '}' >"$work/tree/vouchers/Named.cpp"
printf '%s\n' 'TEST_P(SampleTest, ARealTest)' '{' '    Named named(*otherWorkstation());' '    named.write();' '}' \
  >"$work/tree/vouchers/tests/SampleTest.cpp"
reason_row() {
  printf '%s\n' '## Need not compare' '' '| File | Store | Why | Tested in |' '|---|---|---|---|' \
    "| \`vouchers/Named.cpp\` | a store | $1 | \`SampleTest.ARealTest\` |" >"$work/tree/docs/compared-writes.md"
}
each_row "survey check, a reason" check-compared-writes.py reason_row <<'ROWS'
clean|a new row
clean|a statement that requires the state it changes: a bill still in stock
clean|as the system's rule says: “a tick is based on the value stored at the moment of the double-click”
flagged|as the system's rule says: a tick follows the store
flagged|deletes by key after their question
flagged|a new rows
flagged|a new row, and its lines
ROWS
# A "Tested in" cell names whole cases that the tree holds outside comments and disabled code, each
# related to its row: the code the case runs (its body, or the race table's row or pair, with the
# functions and fixtures of its test file it names) calls the row's class (here Named, of
# vouchers/Named.cpp) and the member the row names; and two at least under "Compared" take the
# other change from a second connection they write through, their own or, for a table's row, the
# runner's (its table's own, or platform/testing/StaleEditsTest), in the row's Meanwhile.
mkdir -p "$work/tree/vouchers/tests" "$work/tree/platform/testing"
printf '%s\n' 'TEST_P(SampleTest, ARealTest)' '{' '    Named named(*otherWorkstation());' '    named.write();' '}' \
  'TEST(OtherTest, Plain) { auto b = site().connect(name); Named(*b).write(); }' \
  '// TEST(SampleTest, InAComment) {}' 'TEST_P(SampleTest, AnotherStore)' '{' '    Other().write(otherWorkstation());' '}' \
  'class FixtureTest : public DbTest {' 'protected:' '    void rename() { Named().rename(*otherWorkstation()); }' '};' \
  'TEST_F(FixtureTest, ThroughItsFixture)' '{' '    rename();' '}' 'TEST_P(SampleTest, OneConnection)' '{' \
  '    QObject::connect(&button, &QPushButton::clicked, [] {});' '    Named().write();' '}' \
  'TEST_P(SampleTest, AnUnusedConnection)' '{' '    const auto other = otherWorkstation();' '    Named().write();' '}' \
  'TEST_P(SampleTest, IntoTheSharedConnection)' '{' '    gConn = site().connect(accountName());' '    Named(*gConn).write();' '}' \
  >"$work/tree/vouchers/tests/SampleTest.cpp"
printf '%s\n' 'TEST(UnrelatedTest, Other) { Other().write(); }' >"$work/tree/vouchers/tests/UnrelatedTest.cpp"
printf '%s\n' 'class NamedWindow {};' >"$work/tree/vouchers/NamedWindow.h"
printf '%s\n' 'void NamedWindow::save() { Named().write(); }' >"$work/tree/vouchers/NamedWindow.cpp"
printf '%s\n' '#include "vouchers/NamedWindow.h"' 'TEST(WindowTest, Through) { NamedWindow(otherWorkstation()).save(); }' \
  >"$work/tree/vouchers/tests/WindowTest.cpp"
printf '%s\n' 'QString namedRename(db::Connection& a, const Meanwhile& meanwhile)' '{' '    meanwhile();' \
  '    return Named(a).rename();' '}' '' 'const StaleCase cases[] = {' '    {"sample: a rename over a rename",' \
  '     {kSample},' '     [](db::Connection& a, const Meanwhile& meanwhile) { meanwhile(); return Named(a).rename(); },' \
  '    },' '    {"sample: a delete of another",' '     {kSample},' \
  '     [](db::Connection& a, const Meanwhile& meanwhile) { meanwhile(); return Other(a).remove(); },' '    },' \
  '    {"sample: through a helper",' '     {"DELETE FROM T", kSample},' '     namedRename,' '    },' \
  '    {"sample: nobody else meanwhile",' '     {kSample},' '     [](db::Connection& a, const Meanwhile&) { return Named(a).rename(); },' \
  '    },' '    // {"sample: a case in a comment",' '    {"sample: a delete before a pair",' '     {kSample},' \
  '     [](db::Connection& a, const Meanwhile& meanwhile) { meanwhile(); return Other(a).remove(); },' '    },' \
  '    changedAndKeyTaken({kSample}, namedRename, kMoved,' '                       {"sample: a pair changed in place", "UPDATE T"},' \
  '                       {"sample: a pair whose key was taken", "DELETE FROM T"}),' '};' '' 'void run(const StaleCase& c)' '{' \
  '    const auto other = otherWorkstation();' '    c.edit(account(), [&] { locked(*other).execute(c.other); });' '}' \
  >"$work/tree/vouchers/tests/SampleStaleEditsTest.cpp"
printf '%s\n' 'class StaleEditsTest {};' >"$work/tree/platform/testing/StaleEditsTest.h"
printf '%s\n' 'void StaleEditsTest::run(const StaleCase& c)' '{' '    const auto other = otherWorkstation();' \
  '    c.edit(account(), [&] { locked(*other).execute(c.other); });' '}' >"$work/tree/platform/testing/StaleEditsTest.cpp"
runner_rows() {
  printf '%s\n' 'const StaleCase cases[] = {' "    {\"$1: a rename\"," \
    '     [](db::Connection& a, const Meanwhile& meanwhile) { meanwhile(); return Named(a).rename(); },' '    },' \
    "    {\"$1: a rename over a key taken\"," \
    '     [](db::Connection& a, const Meanwhile& meanwhile) { meanwhile(); return Named(a).rename(); },' '    },' '};'
}
{ echo '#include "platform/testing/StaleEditsTest.h"'; runner_rows runner; } >"$work/tree/vouchers/tests/RunnerStaleEditsTest.cpp"
runner_rows alone >"$work/tree/vouchers/tests/AloneStaleEditsTest.cpp"
tested_in() { printf '## Compared\n\n| File | Tested in |\n|---|---|\n| `vouchers/Named.cpp` | %s |\n' "$1" >"$work/tree/docs/compared-writes.md"; }
each_row "survey check, tested in" check-compared-writes.py tested_in <<'ROWS'
clean|`SampleTest.ARealTest`, `OtherTest.Plain`
clean|StaleRecordEdits "sample: a rename over a rename"; `SampleTest.ARealTest`
clean|StaleRecordEdits "sample: a rename over a rename", "sample: through a helper"
clean|StaleRecordEdits "sample: a pair changed in place", "sample: a pair whose key was taken"
clean|StaleRecordEdits "runner: a rename", "runner: a rename over a key taken"
flagged|StaleRecordEdits "alone: a rename", "alone: a rename over a key taken"
flagged|StaleRecordEdits "sample: a delete before a pair"; `SampleTest.ARealTest`
flagged|`WindowTest.Through`, `SampleTest.ARealTest`
clean|`FixtureTest.ThroughItsFixture`, `SampleTest.ARealTest`
flagged|`SampleTest.OneConnection`
flagged|`SampleTest.OneConnection`, `SampleTest.ARealTest`
clean|`SampleTest.OneConnection`, `SampleTest.ARealTest`, `OtherTest.Plain`
flagged|`SampleTest.IntoTheSharedConnection`, `SampleTest.ARealTest`
clean|`SampleTest.IntoTheSharedConnection`, `SampleTest.ARealTest`, `OtherTest.Plain`
flagged|`SampleTest.AnUnusedConnection`, `SampleTest.ARealTest`
flagged|StaleRecordEdits "sample: nobody else meanwhile"; `SampleTest.ARealTest`
flagged|`SampleTest.ARealTest`
flagged|`SampleTest.AnotherStore`
flagged|`SampleTest`
flagged|StaleRecordEdits "sample: …"; `SampleTest.ARealTest`
flagged|StaleRecordEdits "…"
flagged|StaleRecordEdits ""
flagged|StaleRecordEdits "sample: a delete …"
flagged|StaleRecordEdits "sample: a rename"
flagged|StaleRecordEdits "sample: …", "other: …"
flagged|StaleRecordEdits "sample: a case in a comment"
flagged|`SampleTest.InAComment`
flagged|StaleRecordEdits "sample: a delete of another"
flagged|`UnrelatedTest.Other`
flagged|StaleRecordEdits "DELETE FROM T"
flagged|`SampleTest.ANameThatIsNoTest`
flagged|`NoSuchTest`
flagged|`ARealTest.SampleTest`
flagged|
flagged|the test of the sample
ROWS
# A row that names its write's member (`Class::member`, or a member after its class) takes a case
# only if the case calls that member of that class.
stored_in() {
  printf '## Compared\n\n| File | Store | Tested in |\n|---|---|---|\n| `vouchers/Named.cpp` | %s | %s |\n' "${1%%/*}" "${1#*/}" \
    >"$work/tree/docs/compared-writes.md"
}
each_row "survey check, a member" check-compared-writes.py stored_in <<'ROWS'
flagged|`vouchers::Named::rename`/`SampleTest.ARealTest`, `OtherTest.Plain`
clean|`vouchers::Named::rename`/StaleRecordEdits "sample: a rename over a rename", "sample: through a helper"
clean|`vouchers::Named::rename`/`FixtureTest.ThroughItsFixture`; StaleRecordEdits "sample: a rename over a rename"
flagged|`vouchers::Named::rename`/`OtherTest.Plain`; StaleRecordEdits "sample: a rename over a rename"
clean|`vouchers::Named::rename`, `write`/`OtherTest.Plain`; StaleRecordEdits "sample: a rename over a rename"
clean|`vouchers::Named`/`OtherTest.Plain`, `SampleTest.ARealTest`
flagged|`vouchers::Named::write`/`OtherTest.Plain`, `SampleTest.ARealTest`
ROWS
# A row of the table of writes that name a record a delete looks for names its cases as the other
# tables' rows do: each calls its delete or one of its writes that add a use, one races at least.
references_row() {
  local delete=${1%%/*} rest=${1#*/}
  printf '## Compared\n\n| File | Tested in |\n|---|---|\n| `vouchers/Named.cpp` | `SampleTest.ARealTest`, `OtherTest.Plain` |\n\n## Writes that name a record a delete looks for\n\n| Record | Delete | Writes that add a use | Tested in |\n|---|---|---|---|\n| a sample | %s | %s | %s |\n' \
    "$delete" "${rest%%/*}" "${rest#*/}" >"$work/tree/docs/compared-writes.md"
}
each_row "survey check, a record a delete looks for" check-compared-writes.py references_row <<'ROWS'
clean|`vouchers::Other::remove`/`vouchers::Named::rename`/StaleRecordEdits "sample: a rename over a rename"
clean|`vouchers::Named::write`/`vouchers::Other::add`/`SampleTest.ARealTest`
flagged|`vouchers::Other::remove`/`vouchers::Named::write`/StaleRecordEdits "sample: a rename over a rename"
flagged|`vouchers::Other::remove`/`vouchers::Named::rename`/`OtherTest.Plain`
flagged|`vouchers::Other::remove`/`vouchers::Named::rename`/`SampleTest.NoSuchCase`, `SampleTest.ARealTest`
flagged|`vouchers::Other::remove`/`vouchers::Named::rename`/
ROWS
# Every row under "Need not compare" names its cases too; a row whose reason no race can test
# names what exempts it: the compared write whose transaction it runs in, a row of the Compared
# table whose files use the row's class, or, in platform/db, the engine layer's class.
mkdir -p "$work/tree/platform/db"
printf '%s\n' 'class Sample {};' >"$work/tree/platform/db/Sample.h"
printf '%s\n' 'void CardStore::save() { Named().write(); m_db.execute(QStringLiteral("UPDATE T SET A = 1")); }' \
  >"$work/tree/vouchers/Card.cpp"
printf '%s\n' 'void OtherStore::save() { m_db.execute(QStringLiteral("UPDATE T SET A = 1")); }' >"$work/tree/vouchers/Other.cpp"
printf '%s\n' 'TEST(CardTest, Saves) { CardStore().save(otherWorkstation()); OtherStore().save(otherWorkstation()); }' \
  'TEST(CardTest, SavesAgain) { CardStore().save(otherWorkstation()); OtherStore().save(otherWorkstation()); }' \
  >"$work/tree/vouchers/tests/CardTest.cpp"
untested_row() {
  local why=${1%%/*} cell=${1#*/}
  printf '%s\n' '## Compared' '' '| File | Store | Tested in |' '|---|---|---|' \
    '| `vouchers/Card.cpp` | `vouchers::CardStore::save` | `CardTest.Saves`, `CardTest.SavesAgain` |' \
    '| `vouchers/Other.cpp` | `vouchers::OtherStore::save` | `CardTest.Saves`, `CardTest.SavesAgain` |' '' \
    '## Need not compare' '' '| File | Store | Why | Tested in |' '|---|---|---|---|' \
    "| \`vouchers/Named.cpp\` | a store | $why | $cell |" >"$work/tree/docs/compared-writes.md"
}
each_row "survey check, a row's test" check-compared-writes.py untested_row <<'ROWS'
clean|a new row/`SampleTest.ARealTest`
clean|a new row/StaleRecordEdits "sample: a rename over a rename"
flagged|a new row/StaleRecordEdits "sample: …"
flagged|a new row/`SampleTest.OneConnection`
flagged|a new row/
flagged|a new row/a race of two workstations
flagged|site set-up and the demo/
flagged|the engine layer/`db::Sample`
flagged|the engine layer/
flagged|the engine layer/`db::Missing`
flagged|the engine layer/`vouchers::CardStore::save`
flagged|a transaction that is always rolled back/`db::Sample`, never committed
clean|a transaction that is always rolled back/`SampleTest.ARealTest`
flagged|a transaction that is always rolled back/
clean|written only inside a compared write's transaction: the card's save/inside `vouchers::CardStore::save`
flagged|written only inside a compared write's transaction: the card's save/
flagged|written only inside a compared write's transaction: the card's save/inside `vouchers::OtherStore::save`
flagged|written only inside a compared write's transaction: the card's save/inside `vouchers::MissingStore::save`
flagged|written only inside a compared write's transaction: the card's save/inside `db::Sample`
ROWS
# The engine layer is the files of platform/db: there its class exempts a row, in an area's file
# (above) it does not.
rm "$work/tree/vouchers/Card.cpp" "$work/tree/vouchers/Other.cpp" "$work/tree/vouchers/Named.cpp"
printf 'void Sample::f()\n{\n    m_db.execute(QStringLiteral("DELETE FROM T"));\n}\n' >"$work/tree/platform/db/Sample.cpp"
printf '%s\n' '## Need not compare' '' '| File | Store | Why | Tested in |' '|---|---|---|---|' \
  '| `platform/db/Sample.cpp` | a store | a transaction that is always rolled back | `db::Sample` |' \
  '| `platform/db/Sample.cpp` | the facility | the engine layer | `db::Sample` |' >"$work/tree/docs/compared-writes.md"
got=clean
"$root/scripts/check-compared-writes.py" "$work/tree" >/dev/null || got=flagged
check "survey check, a row's test: the engine layer in platform/db" "$got" clean
rm -rf "$work/tree"

# The loopholes the survey check closed: a tree whose survey passes, and each row plants one thing
# that a page could pass with before; the check flags each. The tree's writes are the project
# store's edit, delete and attach (a helper of the file alone and a private member write for the
# delete and the attach), its tests take the other workstation's change from a second connection,
# one of them through the fixture's, and the attach's first test skips an engine under an if.
mkdir -p "$work/base/accounts/dimensions" "$work/base/accounts/tests" "$work/base/docs" "$work/base/platform/db"
printf '%s\n' 'class ProjectStore {' 'public:' '    StoreResult edit(int id);' '    StoreResult remove(int id);' \
  '    StoreResult attach(int id);' '' 'private:' '    void lock(int id);' '};' >"$work/base/accounts/dimensions/ProjectStore.h"
printf '%s\n' '#include "accounts/dimensions/ProjectStore.h"' '' 'namespace {' 'void clearPairs(db::Connection& c, int id)' '{' \
  '    c.execute(QStringLiteral("DELETE FROM ItemCate WHERE ItemID = ?"), {id});' '}' '} // namespace' '' \
  'StoreResult ProjectStore::edit(int id)' '{' '    m_db.execute(QStringLiteral("UPDATE XMHS_ID SET Name = ? WHERE ID = ?"), {m_name, id});' \
  '}' '' 'StoreResult ProjectStore::remove(int id)' '{' '    clearPairs(m_db, id);' \
  '    m_db.execute(QStringLiteral("DELETE FROM XMHS_ID WHERE ID = ?"), {id});' '}' '' 'StoreResult ProjectStore::attach(int id)' \
  '{' '    lock(id);' '}' '' 'void ProjectStore::lock(int id)' '{' \
  '    m_db.execute(QStringLiteral("UPDATE XMHS_ID SET Lock = 1 WHERE ID = ?"), {id});' '}' >"$work/base/accounts/dimensions/ProjectStore.cpp"
printf '%s\n' '#include "accounts/dimensions/ProjectStore.h"' '' 'class ProjectStoreTest : public DbTest {' 'protected:' \
  '    void SetUp() override' '    {' '        DbTest::SetUp();' '        m_other = otherWorkstation();' '    }' \
  '    void renamedElsewhere() { locked(*m_other).execute(QStringLiteral("UPDATE XMHS_ID SET Name = '"'B'"'")); }' \
  '    std::unique_ptr<db::Connection> m_other;' '};' '' 'TEST_P(ProjectStoreTest, AnEditOverARename)' '{' \
  '    ProjectStore store(account());' '    renamedElsewhere();' '    store.edit(1);' '}' '' \
  'TEST_P(ProjectStoreTest, ARemoveOverAKeyTaken)' '{' '    ProjectStore store(account());' '    const auto other = otherWorkstation();' \
  '    locked(*other).execute(QStringLiteral("DELETE FROM XMHS_ID"));' '    store.remove(1);' '}' '' \
  'TEST_P(ProjectStoreTest, AnAttachOverARename)' '{' '    if (engine() != db::Engine::Sqlite)' \
  '        GTEST_SKIP() << "a rename of its own on the server";' '    ProjectStore store(account());' \
  '    m_other->execute(QStringLiteral("UPDATE XMHS_ID SET Name = '"'B'"'"));' '    store.attach(1);' '}' '' \
  'TEST_P(ProjectStoreTest, AnAttachOverAKeyTaken)' '{' '    ProjectStore store(account());' \
  '    m_other->execute(QStringLiteral("DELETE FROM XMHS_ID"));' '    store.attach(1);' '}' >"$work/base/accounts/tests/ProjectStoreTest.cpp"
printf '%s\n' '## Compared' '' '| File | Store | Tested in |' '|---|---|---|' \
  '| `accounts/dimensions/ProjectStore.cpp` | `accounts::ProjectStore::edit`, `remove` | `ProjectStoreTest.AnEditOverARename`, `ProjectStoreTest.ARemoveOverAKeyTaken` |' \
  '| `accounts/dimensions/ProjectStore.cpp` | `accounts::ProjectStore::attach` | `ProjectStoreTest.AnAttachOverARename`, `ProjectStoreTest.AnAttachOverAKeyTaken` |' \
  '' '## Need not compare' '' '| File | Store | Why | Tested in |' '|---|---|---|---|' >"$work/base/docs/compared-writes.md"
printf '%s\n' 'class Transaction {};' >"$work/base/platform/db/Transaction.h"
# planted LOOPHOLE: the base tree with that one change.
planted() {
  rm -rf "$work/tree" && cp -r "$work/base" "$work/tree"
  local page=$work/tree/docs/compared-writes.md tests=$work/tree/accounts/tests/ProjectStoreTest.cpp
  local attach='`ProjectStoreTest.AnAttachOverARename`, `ProjectStoreTest.AnAttachOverAKeyTaken`'
  case $1 in
    "an attach row citing only the edit's and the delete's cases")
      sed -i "s/$attach/\`ProjectStoreTest.AnEditOverARename\`, \`ProjectStoreTest.ARemoveOverAKeyTaken\`/" "$page" ;;
    "a compared row cut to one case")
      sed -i "s/$attach/\`ProjectStoreTest.AnAttachOverARename\`/" "$page" ;;
    "a case inside #if 0")
      sed -i 's/^TEST_P(ProjectStoreTest, AnAttachOverAKeyTaken)/#if 0\n&/' "$tests" && echo '#endif' >>"$tests" ;;
    "a DISABLED_ case")
      sed -i 's/AnAttachOverAKeyTaken/DISABLED_AnAttachOverAKeyTaken/' "$tests" "$page" ;;
    "a case that skips before its work")
      sed -i '/AnAttachOverAKeyTaken)$/,/^{$/ s/^{$/{\n    GTEST_SKIP() << "later";/' "$tests" ;;
    "cases that never write through the fixture's second connection")
      sed -i '/^    m_other->execute/d' "$tests" ;;
    "an always rolled back write outside platform/db, exempt by db::Transaction")
      mkdir -p "$work/tree/brenvio"
      printf '%s\n' 'void nullSecrets(db::Connection& c)' '{' '    c.execute(QStringLiteral("UPDATE ACCOUNT SET Password = NULL"));' '}' \
        >"$work/tree/brenvio/SecretColumns.cpp"
      printf '%s\n' '| `brenvio/SecretColumns.cpp` | `nullSecrets` | a transaction that is always rolled back | `db::Transaction`, never committed |' \
        >>"$page" ;;
    "an update in lower case")
      printf '%s\n' 'void rename(db::Connection& c) { c.execute(QStringLiteral("update XMHS_ID set Name = ?")); }' \
        >"$work/tree/accounts/dimensions/Renamer.cpp" ;;
    "a delete split over two literals")
      printf '%s\n' 'void clear(db::Connection& c) { c.execute(QStringLiteral("DELE") + QStringLiteral("TE FROM XMHS_ID")); }' \
        >"$work/tree/accounts/dimensions/Clearer.cpp" ;;
    "a table dropped")
      printf '%s\n' 'void clear(db::Connection& c) { c.execute(QStringLiteral("DROP TABLE XMHS_ID")); }' \
        >"$work/tree/accounts/dimensions/Clearer.cpp" ;;
    "a new write in a member of a file the page names")
      printf '%s\n' '' 'StoreResult ProjectStore::rename(int id)' '{' \
        '    m_db.execute(QStringLiteral("UPDATE XMHS_ID SET Name = ? WHERE ID = ?"), {m_name, id});' '}' \
        >>"$work/tree/accounts/dimensions/ProjectStore.cpp" ;;
  esac
}
each_row "survey check, a loophole" check-compared-writes.py planted <<'ROWS'
clean|nothing
flagged|an attach row citing only the edit's and the delete's cases
flagged|a compared row cut to one case
flagged|a case inside #if 0
flagged|a DISABLED_ case
flagged|a case that skips before its work
flagged|cases that never write through the fixture's second connection
flagged|an always rolled back write outside platform/db, exempt by db::Transaction
flagged|an update in lower case
flagged|a delete split over two literals
flagged|a table dropped
flagged|a new write in a member of a file the page names
ROWS
rm -rf "$work/tree" "$work/base"

# The format check: a source formatted as .clang-format says passes, one that is not is named.
mkdir -p "$work/tree/core"
cp "$root/.clang-format" "$work/tree/"
printf 'int f()\n{\n    return 1;\n}\n' >"$work/tree/core/Sample.cpp"
git -C "$work/tree" init -q && git -C "$work/tree" add .
got=clean
"$root/scripts/check-format.sh" "$work/tree" >/dev/null 2>&1 || got=flagged
check "format check: a formatted source" "$got" clean
printf 'int f() {   return 1; }\n' >"$work/tree/core/Sample.cpp"
said=$("$root/scripts/check-format.sh" "$work/tree" 2>&1 || true)
got=clean
grep -qx 'core/Sample.cpp' <<<"$said" && got=flagged
check "format check: a source not formatted" "$got" flagged
rm -rf "$work/tree"

# The function length check: each sample, the only source of a tree, is flagged or passes as its
# row says. `lines N` prints N statements; a function of N lines has N - 3 of them.
lines() { for ((k = 0; k < $1; ++k)); do echo '    step();'; done; }
sample() {
  case $1 in
    81) printf 'void f()\n{\n'; lines 78; echo '}' ;;
    80) printf 'void f()\n{\n'; lines 77; echo '}' ;;
    constructor) printf 'A::A() : m{1}, n(2)\n{\n'; lines 78; echo '}' ;;
    member) printf 'class A {\npublic:\n    void f() {\n'; lines 79; printf '    }\n};\n' ;;
    braces) printf 'void f()\n{\n    s = "}"; c = \x27}\x27; // }\n'; lines 77; echo '}' ;;
    table) printf 'const Row rows[] = {\n'; lines 90; echo '};' ;;
    lambda) printf 'void f()\n{\n    run([] {\n'; lines 76; printf '    });\n}\n' ;;
    raw) printf 'void f()\n{\n    s = u8R"x(\n}")\n)x";\n'; lines 75; echo '}' ;;
    separator) printf 'void f()\n{\n    n = 0x1\x27F\x270; c = \x27{\x27;\n'; lines 77; echo '}' ;;
    quote) printf 'void f()\n{\n    c = \x27"\x27; s = "{";\n'; lines 77; echo '}' ;;
  esac
}
mkdir -p "$work/tree/core/tests"
while read -r expected name; do
  sample "$name" >"$work/tree/core/Sample.cpp"
  got=clean
  "$root/scripts/check-function-length.py" "$work/tree" >/dev/null 2>&1 || got=flagged
  check "function length check: $name" "$got" "$expected"
done <<'ROWS'
flagged 81
clean 80
flagged constructor
flagged member
flagged braces
clean table
flagged lambda
flagged raw
flagged separator
flagged quote
ROWS
sample 81 >"$work/tree/core/tests/SampleTest.cpp"
sample 80 >"$work/tree/core/Sample.cpp"
got=clean
"$root/scripts/check-function-length.py" "$work/tree" >/dev/null 2>&1 || got=flagged
check "function length check: a test's body" "$got" clean
rm -rf "$work/tree"
# Every top folder of the system is scanned, one that is new too; the build's and the benchmarks'
# are not.
mkdir -p "$work/tree/core"
sample 80 >"$work/tree/core/Sample.cpp"
in_folders "function length check" check-function-length.py "$(sample 81)" <<'ROWS'
flagged|newarea
flagged|builders
clean|build
clean|bench
ROWS
rm -rf "$work/tree"

# The clang-tidy folder makes the moc output without compiling: no moc step waits for a library.
QUILLMARK_TIDY_DIR=$work/tidy "$root/scripts/tidy.sh" --configure
waits=$(ninja -C "$work/tidy" -t targets all | sed -n 's/^\([^:]*_autogen_timestamp_deps\): phony$/\1/p' |
  xargs ninja -C "$work/tidy" -t query | awk '/^  input:/ { on = 1; next } /^  outputs:/ { on = 0 } on' |
  grep -E '\.(a|so)$' || true)
check "the tidy folder's moc steps wait for no library" "$waits" ""

tests=$(ninja -C "$build" -t inputs qm_programs | grep -E '(^|/)(tests|bench)/' || true)
check "the programs' target builds no test or benchmark" "$tests" ""
exit $failed
