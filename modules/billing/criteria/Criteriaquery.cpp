/*
 * Turns the rows of a criterion into condition text and names the operators and tables a row
 * chooses from. BouwQuery walks the dataset and takes the value of a row from Waarde, unless its
 * operator is "leeg". TabelNamen and DatabaseTabel both read cTabellen, so a display name and its
 * table stay together.
 */
#include "criteria/Criteriaquery.h"

#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <array>
#include <utility>

namespace Criteriaquery {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 4> cTabellen{{
    {"Leerling Fiche", "leerling"},
    {"Leerling Inschrijving", "Inuit"},
    {"Leerling loopbaan", "Loopbaan"},
    {"Personeel Fiche", "Personeel"},
}};

// CID_TYPE decides which column holds the value. Numbers, codes and amounts stay bare, the rest
// goes between single quotes: kind 2 with 5 March 2024 gives '03/05/2024'.
QString Waarde(TDataSet& rows)
{
    switch (rows.FieldByName(S("CID_TYPE"))->AsInteger()) {
    case wsParameter:
    case wsVerwijzing:
    case wsGetal:
    case wsInstellingParameter:
        return rows.FieldByName(S("CID_INTEGER"))->AsString();
    case wsDatum:
        return QLatin1Char('\'') + rows.FieldByName(S("CID_DATE"))->AsDate().toString(S("MM/dd/yyyy"))
            + QLatin1Char('\'');
    case wsBedrag:
        return Sysutils::CurrToStr(rows.FieldByName(S("CID_AMOUNT"))->AsCurrency());
    case wsJaNee:
        return QLatin1Char('\'') + rows.FieldByName(S("CID_BOOLEAN"))->AsString() + QLatin1Char('\'');
    default:
        return QLatin1Char('\'') + rows.FieldByName(S("CID_VALUE"))->AsString() + QLatin1Char('\'');
    }
}

} // namespace

QStringList Operatoren()
{
    return {S("="), S("<="), S(">="), S(">"), S("<"), S("zoals"), S("leeg")};
}

QStringList TabelNamen()
{
    QStringList names;
    for (const auto& [display, table] : cTabellen)
        names << QString::fromUtf8(display);
    return names;
}

QString DatabaseTabel(const QString& displayName)
{
    for (const auto& [display, table] : cTabellen)
        if (displayName.trimmed() == QString::fromUtf8(display))
            return QString::fromUtf8(table);
    return QString();
}

// An "EN" row continues the open group and another closes it and opens the next: a = 1, EN b = 2,
// OF c = 3 gives "((a = 1) and (b = 2)) or ((c = 3))". The join of the first row is ignored.
QString BouwQuery(TDataSet& rows)
{
    if (!rows.Active() || rows.IsEmpty())
        return QString();
    const TBookmark plek = rows.GetBookmark();
    QString text;
    bool eerste = true;
    rows.DisableControls();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (eerste)
            text += QLatin1Char('(');
        else if (rows.FieldByName(S("CID_ANDOR"))->AsString() == QLatin1String("+"))
            text += S(" and ");
        else
            text += S(") or (");
        eerste = false;
        if (rows.FieldByName(S("CID_NOT"))->AsString() == QLatin1String("+"))
            text += S("not ");
        text += QLatin1Char('(') + rows.FieldByName(S("CID_FIELDNAME"))->AsString() + QLatin1Char(' ');
        const QString op = rows.FieldByName(S("CID_OPERATOR"))->AsString();
        if (op.compare(S("leeg"), Qt::CaseInsensitive) == 0) {
            text += S("is null)");
            continue;
        }
        text += (op.compare(S("zoals"), Qt::CaseInsensitive) == 0 ? S("like") : op) + QLatin1Char(' ')
            + Waarde(rows) + QLatin1Char(')');
    }
    text += QLatin1Char(')');
    // The cursor returns before the controls are enabled, so the grid does not show the walk.
    rows.GotoBookmark(plek);
    rows.EnableControls();
    return text;
}

} // namespace Criteriaquery
