/*
 * Turns a stored criterion into one SQL condition and runs it for each identification, keeping
 * those for which it holds. Filter checks that the criterion exists, BouwConditie builds the text
 * from the detail rows, and Voldoet is Filter for a single id. Table and field names from the rows
 * decide the SQL text, so VindTabel and Aangeboden check them first; the values to compare with
 * stay in CRITERIADETAIL and are fetched by subquery. The condition is complete before the first
 * id is tested, so a refused row stops the run without a partial result.
 */
#include "jobs/Criteriafilter.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <array>

namespace {

// One kind of record a criterion row can test. Leerling and Personeel go inside an EXISTS on
// Tabel; an empty one makes the row fail for that kind of person. It must be "" and not null,
// since BouwConditie reads its first character.
struct TTabel
{
    const char* Naam;     // as the rows name it
    const char* Tabel;    // the database table
    const char* Leerling; // how it meets a pupil :ID, empty: never
    const char* Personeel; // how it meets a staff member :ID, empty: never
};

constexpr std::array<TTabel, 4> cTabellen{{
    {"Leerling Fiche", "LEERLING", "LL_ID = :ID", ""},
    {"Leerling Inschrijving", "INUIT", "IU_LEERLING_FK = :ID", ""},
    {"Leerling loopbaan", "LOOPBAAN", "LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = :ID)", ""},
    {"Personeel Fiche", "PERSONEEL", "", "PS_ID = :ID"},
}};

constexpr std::array<const char*, 18> cNooitAangeboden{{
    "LL_ID", "LL_VERANDERDDOOR", "LL_VERANDERDOP", "LB_ID", "LB_VERANDERDDOOR", "LB_VERANDERDOP", "IU_ID",
    "IU_VERANDERDOP", "IU_VERANDERDDOOR", "LB_RESERVED1", "LB_RESERVED2", "LB_RESERVED3", "LB_RESERVED4",
    "LB_RESERVED5", "PS_ID", "PS_VERANDERDDOOR", "PS_VERANDERDOP", "PS_USER_FK",
}};

// The fields ending in _FK that may be used; another one is refused even when the data dictionary
// lists it.
constexpr std::array<const char*, 6> cVerwijzingen{{
    "LL_VADERNATIONALITEIT_FK", "LL_MOEDERNATIONALITEIT_FK", "LL_GEBOORTEGEMEENTE_FK", "LB_ADMGROEP_FK",
    "PS_NATIONALITEIT_FK", "PS_GEBOORTEGEMEENTE_FK",
}};

const TTabel* VindTabel(const QString& naam)
{
    for (const TTabel& tabel : cTabellen)
        if (naam.trimmed().compare(QString::fromLatin1(tabel.Naam), Qt::CaseInsensitive) == 0)
            return &tabel;
    return nullptr;
}

template <std::size_t N>
bool InLijst(const std::array<const char*, N>& lijst, const QString& veld)
{
    for (const char* naam : lijst)
        if (veld.compare(QString::fromLatin1(naam), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Whether the criteria offer the field of the table: what the detail
// screen of the criteria lists.
bool Aangeboden(TEmbeddedSession& session, const QString& tabel, const QString& veld)
{
    static const QRegularExpression naam(S("^[A-Z][A-Z0-9_]*$"));
    // The name becomes a column in the SQL text, which cannot be bound as a parameter, so only a
    // plain identifier in capitals passes. The caller has to uppercase it first: "ll_naam" would
    // fail here.
    if (!naam.match(veld).hasMatch() || InLijst(cNooitAangeboden, veld))
        return false;
    QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM DATADICTIONARY WHERE UPPER(DD_TABEL) = :TABEL AND "
                                 "UPPER(DD_NAAM) = :VELD AND DD_SOORT IN ('V', 'T', 'C')"),
                               {{S("TABEL"), tabel}, {S("VELD"), veld}});
    if (!q.next() || q.value(0).toInt() == 0)
        return false;
    // A code field also needs a dictionary row of kind T with a value filled in. "_FKP" does not
    // end in "_FK", so the next test does not catch these fields.
    if (veld.endsWith(S("_FKP"))) {
        QSqlQuery type = session.Exec(S("SELECT COUNT(*) FROM DATADICTIONARY WHERE DD_SOORT = 'T' AND "
                                        "UPPER(DD_NAAM) = :VELD AND DD_WAARDE IS NOT NULL AND DD_WAARDE <> ''"),
                                      {{S("VELD"), veld}});
        return type.next() && type.value(0).toInt() > 0;
    }
    if (veld.endsWith(S("_FK")))
        return InLijst(cVerwijzingen, veld);
    return true;
}

// The column of the row that holds its value, by the value kind.
QString WaardeKolom(int soort)
{
    // A kind without a case of its own reads CID_VALUE instead of being refused.
    switch (soort) {
    case 1:
    case 4:
    case 5:
    case 11:
        return S("CID_INTEGER");
    case 2:
        return S("CID_DATE");
    case 3:
        return S("CID_AMOUNT");
    case 6:
        return S("CID_BOOLEAN");
    default:
        return S("CID_VALUE");
    }
}

// The condition of the criterion on one identification: SQL over the
// criterion's own rows (the values are read from them, never written in
// the text) and :ID; empty when the criterion has no rows.
QString BouwConditie(TEmbeddedSession& session, int criteriumID, bool personeel)
{
    // The order is part of the meaning: each row joins or closes the group of the rows before it,
    // so another order would give other groups.
    QSqlQuery rows = session.Exec(S("SELECT CID_ID, CID_ANDOR, CID_NOT, CID_TABLENAME, CID_FIELDNAME, CID_OPERATOR, "
                                    "CID_TYPE FROM CRITERIADETAIL WHERE CID_CRITERIA_FK = :CI_ID ORDER BY CID_ID"),
                                  {{S("CI_ID"), criteriumID}});
    QStringList groepen;
    QStringList groep;
    while (rows.next()) {
        const qint64 rij = rows.value(0).toLongLong();
        const QString veld = rows.value(4).toString().trimmed().toUpper();
        const TTabel* tabel = VindTabel(rows.value(3).toString());
        if (!tabel || !Aangeboden(session, QString::fromLatin1(tabel->Tabel), veld))
            Qumoutils::RaiseServerError(
                S("Het criterium %1 gebruikt het veld \"%2\" van \"%3\", dat niet aangeboden wordt.")
                    .arg(criteriumID)
                    .arg(rows.value(4).toString(), rows.value(3).toString()));
        const QString op = rows.value(5).toString().trimmed().toLower();
        QString vergelijking;
        // The test runs on existing records inside the EXISTS, so a pupil without any career line
        // does not count as having an empty career field.
        if (op == QLatin1String("leeg"))
            vergelijking = veld + S(" IS NULL");
        else {
            static const QStringList operatoren{S("="), S("<="), S(">="), S(">"), S("<")};
            QString sqlOp;
            if (op == QLatin1String("zoals"))
                sqlOp = S("LIKE");
            else if (operatoren.contains(op))
                sqlOp = op;
            else
                Qumoutils::RaiseServerError(S("Het criterium %1 gebruikt de onbekende operator \"%2\".")
                                                .arg(criteriumID)
                                                .arg(rows.value(5).toString()));
            // Only the row id enters the text, as in "(SELECT CID_INTEGER FROM CRITERIADETAIL
            // WHERE CID_ID = 81)". If that column is null the comparison is unknown and matches no
            // record.
            vergelijking = S("%1 %2 (SELECT %3 FROM CRITERIADETAIL WHERE CID_ID = %4)")
                               .arg(veld, sqlOp, WaardeKolom(rows.value(6).toInt()))
                               .arg(rij);
        }
        const char* koppeling = personeel ? tabel->Personeel : tabel->Leerling;
        QString conditie = *koppeling ? S("EXISTS (SELECT 1 FROM %1 WHERE %2 AND %3)")
                                            .arg(QString::fromLatin1(tabel->Tabel), QString::fromLatin1(koppeling),
                                                 vergelijking)
                                      : S("1 = 0");
        // NOT goes before EXISTS and so means that no record matches: a pupil with two enrolments,
        // one of them matching, fails. "1 = 0" is left alone, since its negation would let every
        // pupil meet a staff row.
        if (*koppeling && rows.value(2).toString() == QLatin1String("+"))
            conditie = S("NOT ") + conditie;
        // The first row has no group to close, so its CID_ANDOR has no effect. Rows A "-", B "+",
        // C "-" give ((A) AND (B)) OR ((C)).
        if (!groep.isEmpty() && rows.value(1).toString() != QLatin1String("+")) {
            groepen << S("(") + groep.join(S(" AND ")) + S(")");
            groep.clear();
        }
        groep << S("(") + conditie + S(")");
    }
    if (!groep.isEmpty())
        groepen << S("(") + groep.join(S(" AND ")) + S(")");
    return groepen.join(S(" OR "));
}

} // namespace

namespace Criteriafilter {

QList<qint64> Filter(TEmbeddedSession& session, int criteriumID, const QString& typeIden, const QList<qint64>& ids)
{
    // Comes before the existence check, so an empty list is returned even for a criterion that
    // does not exist.
    if (criteriumID <= 0 || ids.isEmpty())
        return ids;
    QSqlQuery bestaat = session.Exec(S("SELECT COUNT(*) FROM CRITERIA WHERE CI_ID = :CI_ID"), {{S("CI_ID"), criteriumID}});
    if (!bestaat.next() || bestaat.value(0).toInt() == 0)
        Qumoutils::RaiseServerError(S("Het criterium %1 bestaat niet.").arg(criteriumID));
    const QString conditie = BouwConditie(session, criteriumID, typeIden.trimmed().toUpper() == QLatin1String("P"));
    // An existing criterion without rows sets no condition and lets all ids through.
    if (conditie.isEmpty())
        return ids;
    const QString sql = S("SELECT CASE WHEN ") + conditie + S(" THEN 1 ELSE 0 END");
    QList<qint64> result;
    for (const qint64 id : ids) {
        QSqlQuery q = session.Exec(sql, {{S("ID"), id}});
        if (q.next() && q.value(0).toInt() == 1)
            result << id;
    }
    return result;
}

bool Voldoet(TEmbeddedSession& session, int criteriumID, const QString& typeIden, qint64 id)
{
    return !Filter(session, criteriumID, typeIden, {id}).isEmpty();
}

} // namespace Criteriafilter
