#include "Freeselect.h"

#include "comn/Qumoutils.h"

#include <sqlite3.h>

#include <cstring>

namespace {

const QString NotASelect = QStringLiteral("Alleen één SELECT-opdracht is toegelaten");

// Tables a free select may never read.
bool IsProtectedTable(const char* table)
{
    return table != nullptr
        && (sqlite3_stricmp(table, "GEBRUIKER") == 0 || sqlite3_stricmp(table, "GEBRUIKERRECHT") == 0);
}

int Authorize(void*, int action, const char* arg1, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
        return IsProtectedTable(arg1) ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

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
    if (firstWord.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0
        && firstWord.compare(QLatin1String("WITH"), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseServerError(NotASelect);
    return end < 0 ? text.trimmed() : text.left(end).trimmed();
}

TSelectGuard::TSelectGuard(sqlite3* db, std::chrono::milliseconds limit)
    : FDb(db)
    , FDeadline(std::chrono::steady_clock::now() + limit)
{
    sqlite3_set_authorizer(FDb, &Authorize, nullptr);
    sqlite3_progress_handler(FDb, 1000, &TSelectGuard::Progress, this);
}

TSelectGuard::~TSelectGuard()
{
    sqlite3_progress_handler(FDb, 0, nullptr, nullptr);
    sqlite3_set_authorizer(FDb, nullptr, nullptr);
}

int TSelectGuard::Progress(void* self)
{
    auto* guard = static_cast<TSelectGuard*>(self);
    if (std::chrono::steady_clock::now() < guard->FDeadline)
        return 0;
    guard->FTimedOut = true;
    return 1;
}

} // namespace Freeselect
