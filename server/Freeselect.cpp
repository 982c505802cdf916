/*
 * Vets a user's query text and then fences its execution. CheckSelect scans the text and hands
 * back the one statement to run. A TSelectGuard has to exist before that statement is prepared,
 * because SQLite calls Authorize while it compiles and Progress while it runs. Both callbacks
 * reach the guard through the pointer registered on the connection, and leave the reason for
 * stopping in FRefusal or FTimedOut for the caller to read.
 */
#include "Freeselect.h"

#include "comn/Qumoutils.h"

#include <sqlite3.h>

#include <cstring>

namespace {

const QString NotASelect = QStringLiteral("Alleen één SELECT-opdracht is toegelaten");

// The ordinary functions of SQL: text, numbers, dates, aggregates and
// windows. Left out on purpose: anything that loads code, reaches the file
// system or the engine's insides, or makes large blobs on request.
const char* const Functions[] = {
    "abs", "acos", "asin", "atan", "atan2", "avg", "ceil", "ceiling", "char", "coalesce", "cos", "count",
    "cume_dist", "date", "datetime", "degrees", "dense_rank", "exp", "first_value", "floor", "format", "glob",
    "group_concat", "hex", "ifnull", "iif", "instr", "julianday", "lag", "last_value", "lead", "length", "like",
    "likelihood", "likely", "ln", "log", "log10", "log2", "lower", "ltrim", "max", "min", "mod", "nth_value",
    "ntile", "nullif", "percent_rank", "pi", "pow", "power", "printf", "quote", "radians", "rank", "replace",
    "round", "row_number", "rtrim", "sign", "sin", "sqrt", "strftime", "substr", "substring", "sum", "tan", "time",
    "total", "trim", "trunc", "typeof", "unicode", "unixepoch", "unlikely", "upper",
};

} // namespace

namespace Freeselect {

QString CheckSelect(const QString& text)
{
    // Walk the text once, skipping literals and comments, to find the first
    // word and any statement separator.
    const int n = text.size();
    QString firstWord;
    int end = -1; // position of the first top-level ';'
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            // A doubled quote needs no case of its own: 'a'';b' reads as the literal 'a' directly
            // followed by the literal ';b', so its semicolon is never taken for a separator.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            while (j < n && text.at(j) != close)
                ++j;
            if (j >= n)
                Qumoutils::RaiseServerError(NotASelect);
            if (end >= 0)
                Qumoutils::RaiseServerError(NotASelect);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && text.at(i + 1) == QLatin1Char('-')) {
            const int j = text.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j + 1;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            const int j = text.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
            continue;
        }
        if (c == QLatin1Char(';')) {
            // The first separator is kept, so "SELECT 1;;" ends at 8 and both semicolons are
            // dropped.
            if (end < 0)
                end = i;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Anything else after a separator is a second statement.
        if (end >= 0)
            Qumoutils::RaiseServerError(NotASelect);
        if (firstWord.isEmpty()) {
            // "SELECT*" gives SELECT, since the word stops at the first other character. A text
            // that opens with a parenthesis or a digit gives an empty word and is refused.
            int j = i;
            while (j < n && (text.at(j).isLetter() || text.at(j) == QLatin1Char('_')))
                ++j;
            firstWord = text.mid(i, j - i);
            if (firstWord.isEmpty())
                Qumoutils::RaiseServerError(NotASelect);
            i = j;
            continue;
        }
        ++i;
    }
    // Text that is empty or holds only comments still has an empty word and fails here. WITH can
    // also lead an INSERT or DELETE; those get past this test and are refused by the default case
    // of Authorize.
    if (firstWord.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0
        && firstWord.compare(QLatin1String("WITH"), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseServerError(NotASelect);
    // For "SELECT 1; -- x" end is 8 and the result is "SELECT 1". Without a separator a trailing
    // comment stays in the result.
    return end < 0 ? text.trimmed() : text.left(end).trimmed();
}

bool AllowedFunction(const QString& name)
{
    const QByteArray lower = name.toLower().toLatin1();
    for (const char* function : Functions) {
        if (lower == function)
            return true;
    }
    return false;
}

// The time limit counts from construction, so preparing the statement uses up part of it too.
TSelectGuard::TSelectGuard(sqlite3* db, std::chrono::milliseconds limit, QSet<QString> tables, QSet<QString> known)
    : FDb(db)
    , FDeadline(std::chrono::steady_clock::now() + limit)
    , FTables(std::move(tables))
    , FKnown(std::move(known))
{
    // A connection has one authorizer and one progress handler, so these replace any set before.
    // Both keep this object's address, which a copied guard would not share.
    sqlite3_set_authorizer(FDb, &TSelectGuard::Authorize, this);
    sqlite3_progress_handler(FDb, 1000, &TSelectGuard::Progress, this);
}

TSelectGuard::~TSelectGuard()
{
    // The connection may outlive the guard, so both callbacks are removed before their pointer
    // dangles. Earlier handlers are not put back.
    sqlite3_progress_handler(FDb, 0, nullptr, nullptr);
    sqlite3_set_authorizer(FDb, nullptr, nullptr);
}

int TSelectGuard::Authorize(void* self, int action, const char* arg1, const char* arg2, const char*, const char*)
{
    auto* guard = static_cast<TSelectGuard*>(self);
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ: {
        // For a read, arg1 is the table and arg2 the column. The name is put in upper case because
        // both sets hold upper-case names.
        const QString table = QString::fromUtf8(arg1 ? arg1 : "").toUpper();
        if (guard->FTables.contains(table))
            return SQLITE_OK;
        // No column read (COUNT(*)) of a name that is no table: a common
        // table expression or a sub-select.
        if ((arg2 == nullptr || *arg2 == '\0') && !guard->FKnown.contains(table)
            && !table.startsWith(QLatin1String("SQLITE_")))
            return SQLITE_OK;
        // The first refusal is kept, so a later one cannot overwrite it. SQLite itself reports
        // only a general authorization error, without this text.
        if (guard->FRefusal.isEmpty())
            guard->FRefusal = QStringLiteral("Onvoldoende rechten: een opvraging mag de tabel %1 niet lezen").arg(table);
        return SQLITE_DENY;
    }
    case SQLITE_FUNCTION: {
        // SQLite passes the function name in the second argument here, not the first.
        const QString function = QString::fromUtf8(arg2 ? arg2 : "");
        if (AllowedFunction(function))
            return SQLITE_OK;
        if (guard->FRefusal.isEmpty())
            guard->FRefusal = QStringLiteral("Een opvraging mag de functie %1 niet gebruiken").arg(function);
        return SQLITE_DENY;
    }
    default:
        if (guard->FRefusal.isEmpty())
            guard->FRefusal = QStringLiteral("Een opvraging mag alleen gegevens lezen");
        return SQLITE_DENY;
    }
}

int TSelectGuard::Progress(void* self)
{
    auto* guard = static_cast<TSelectGuard*>(self);
    if (std::chrono::steady_clock::now() < guard->FDeadline)
        return 0;
    // A non-zero return makes the running statement fail as interrupted; the flag lets the caller
    // tell a timeout from another error.
    guard->FTimedOut = true;
    return 1;
}

} // namespace Freeselect
