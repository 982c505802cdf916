/*
 * Turns database rows of half-day ranges into flat lists of day codes, indexed by slot: month
 * offset times 31 plus day minus 1. TDagcodes holds the known codes and maps rows; KalenderJaar
 * and LeerlingJaar load the codes before they map the rows that use them. LeerlingJaar lines up a
 * pupil's absences, the class calendar and the career lines on the same slots. It loads all codes
 * into the caller's TDagcodes, which must therefore be the one handed to Dag afterwards, because
 * the merge by priority needs the codes of both sides.
 */
#include "attendance/Afwezigheidskalender.h"

#include "Embeddedserver.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSqlQuery>

namespace Afwezigheidskalender {

using namespace Rangemanager;

// Yields an invalid QDate for null, for the number 0 and for text that is no date, so callers have
// to test isValid() where that matters.
QDate AsDate(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate || value.metaType().id() == QMetaType::QDateTime)
        return value.toDate();
    // Cutting to ten characters drops a time part: "2024-09-01T08:00" becomes "2024-09-01", which
    // ISODate can parse.
    if (value.metaType().id() == QMetaType::QString)
        return QDate::fromString(value.toString().left(10), Qt::ISODate);
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Zero stands for "no date" here and must not turn into the first day of the date-time count.
    return ok && number != 0 ? Sysutils::DateTimeToQDate(number) : QDate();
}

TDagcodes::TDagcodes(TEmbeddedSession& session) : FSession(session)
{
    FManager.SetWeekendCode(S("WE"));
}

// May be called repeatedly on one object, as LeerlingJaar does for the absences and then for each
// calendar; codes known from an earlier call are skipped. Values are copied by position, so the
// query has to select its columns in the order of the field definitions.
void TDagcodes::LaadCodes(const QString& sql, const TParamValues& params)
{
    TDataSet codes;
    codes.FieldDefs().Add(S("AC_ID"), TFieldType::ftInteger);
    codes.FieldDefs().Add(S("AC_CODE"), TFieldType::ftString, 5);
    codes.FieldDefs().Add(S("AC_ZEROZU"), TFieldType::ftString, 5);
    codes.FieldDefs().Add(S("AC_DISCIMUS"), TFieldType::ftString, 5);
    codes.FieldDefs().Add(S("AC_VOORRANG"), TFieldType::ftInteger);
    codes.CreateDataSet();
    QSqlQuery c = FSession.Exec(sql, params);
    while (c.next()) {
        if (FManager.LookupList().FindID(c.value(0).toInt()))
            continue;
        codes.Append();
        // Columns 0 and 4 are the integers (id and priority), the rest is text. A null stays null
        // instead of becoming 0 or an empty text.
        for (int i = 0; i < 5; ++i)
            codes.Fields(i)->SetValue(c.value(i).isNull() ? QVariant()
                                      : i == 0 || i == 4 ? QVariant(c.value(i).toInt())
                                                         : QVariant(c.value(i).toString()));
        codes.Post();
    }
    FManager.InitLookupList(&codes, false);
}

QStringList TDagcodes::MapJaar(const QString& prefix, const QString& sql, const TParamValues& params,
                               const QDate& start)
{
    TDataSet rows;
    const char* const names[] = {"ID", "VAN", "VANUUR", "TOT", "TOTUUR", "VANWEEKDAG", "TOTWEEKDAG", "CODE_FKP"};
    for (int i = 0; i < 8; ++i)
        rows.FieldDefs().Add(prefix + S(names[i]), i == 1 || i == 3 ? TFieldType::ftDate : TFieldType::ftInteger);
    rows.CreateDataSet();
    QSqlQuery r = FSession.Exec(sql, params);
    while (r.next()) {
        rows.Append();
        // Positions 1 and 3 are the dates and go through AsDate. The other columns become
        // integers, so a null hour, weekday or code arrives as 0, unlike in LaadCodes.
        for (int i = 0; i < 8; ++i)
            rows.Fields(i)->SetValue(i == 1 || i == 3 ? QVariant(AsDate(r.value(i))) : QVariant(r.value(i).toInt()));
        rows.Post();
    }
    TDataSource source(&rows);
    FManager.SetDataSource(&source);
    FManager.SetID(prefix + S("ID"));
    FManager.SetStartDate(prefix + S("VAN"));
    FManager.SetEndDate(prefix + S("TOT"));
    FManager.SetStartWeekDay(prefix + S("VANWEEKDAG"));
    FManager.SetEndWeekDay(prefix + S("TOTWEEKDAG"));
    FManager.SetStartHour(prefix + S("VANUUR"));
    FManager.SetEndHour(prefix + S("TOTUUR"));
    FManager.SetCode(prefix + S("CODE_FKP"));
    QStringList year;
    FManager.MapYear(start, year);
    // rows and source are locals while FManager lives on, so the pointer must be dropped before
    // they are destroyed.
    FManager.SetDataSource(nullptr);
    return year;
}

QString TDagcodes::Merge(const QString& first, const QString& second) const
{
    return FManager.MergeCodes(first, second);
}

TCodeData* TDagcodes::Code(const QString& code) const
{
    // The cast lets this const method reach LookupList(). A negative index means the text is
    // unknown, and callers must be ready for the nullptr.
    TRangeManager& manager = const_cast<TRangeManager&>(FManager);
    const int index = manager.LookupList().IndexOf(code);
    return index < 0 ? nullptr : manager.LookupList().GetCodeData(index);
}

// Uses a TDagcodes of its own that ends with the call, so the result is plain text; merging it by
// priority needs another TDagcodes with the same codes loaded.
QStringList KalenderJaar(TEmbeddedSession& session, int kalender, const QDate& start)
{
    TDagcodes dagcodes(session);
    dagcodes.LaadCodes(S("SELECT AC_ID, AC_CODE, AC_ZEROZU, AC_DISCIMUS, AC_VOORRANG FROM ABSENTIECODE "
                         "JOIN SCHOOLKALENDER ON AK_INSTELLING_FK = AC_INSTELLING_FK WHERE AK_ID = :AK_ID"),
                       {{S("AK_ID"), kalender}});
    return dagcodes.MapJaar(S("KD_"),
                            S("SELECT KD_ID, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR, KD_VANWEEKDAG, KD_TOTWEEKDAG, "
                              "KD_CODE_FKP FROM KALENDERDETAIL WHERE KD_KALENDER_FK = :AK_ID ORDER BY KD_VAN, KD_ID"),
                            {{S("AK_ID"), kalender}}, start);
}

// With Start in September, slot 138 gives 138 / 31 = 4, so January, and 138 % 31 + 1 = 15, so the
// 15th. Slot 185 would be 31 February and gives an invalid date.
QDate TLeerlingJaar::Datum(int slot) const
{
    const QDate month = Start.addMonths(slot / 31);
    const int day = slot % 31 + 1;
    return day <= month.daysInMonth() ? QDate(month.year(), month.month(), day) : QDate();
}

QString TLeerlingJaar::Dag(const TDagcodes& codes, int slot) const
{
    const QString afwezig = Afwezig.value(slot, S("@"));
    if (!Loopbaan.value(slot, false)) {
        QString vm;
        QString nm;
        GetDayCodes(afwezig, vm, nm);
        // LeerlingJaar leaves Loopbaan false for slots past a month's end, so they also land in
        // this branch and keep their mapped text without "_".
        if (!Datum(slot).isValid())
            return afwezig;
        return MakeDayCode(vm.trimmed().isEmpty() ? S("_") : vm, nm.trimmed().isEmpty() ? S("_") : nm);
    }
    // The absence goes first, so it wins a tie: priorities 5 and 5 keep the absence, 5 and 6 give
    // the calendar's code.
    return codes.Merge(afwezig, Kalender.value(slot, S("@")));
}

TLeerlingJaar LeerlingJaar(TEmbeddedSession& session, TDagcodes& codes, int iuID, const QDate& start)
{
    TLeerlingJaar jaar;
    // Slot 0 must be the first of a month, or Datum and MapJaar would not agree. A start in
    // September 2024 makes einde 31 August 2025.
    jaar.Start = QDate(start.year(), start.month(), 1);
    const QDate einde = jaar.Start.addMonths(12).addDays(-1);
    codes.LaadCodes(S("SELECT AC_ID, AC_CODE, AC_ZEROZU, AC_DISCIMUS, AC_VOORRANG FROM ABSENTIECODE "
                      "WHERE AC_ID IN (SELECT AF_CODE_FKP FROM AFWEZIGHEID WHERE AF_INUIT_FK = :IU_ID)"),
                    {{S("IU_ID"), iuID}});
    jaar.Afwezig = codes.MapJaar(S("AF_"),
                                 S("SELECT AF_ID, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AF_VANWEEKDAG, AF_TOTWEEKDAG, "
                                   "AF_CODE_FKP FROM AFWEZIGHEID WHERE AF_INUIT_FK = :IU_ID AND AF_CODE_FKP IS NOT NULL "
                                   "AND AF_TOT >= :START AND AF_VAN <= :EINDE ORDER BY AF_VAN, AF_ID"),
                                 {{S("IU_ID"), iuID}, {S("START"), jaar.Start}, {S("EINDE"), einde}}, jaar.Start);
    // Both lists get the length of Afwezig, so that one slot number is valid in all three.
    for (int i = 0; i < jaar.Afwezig.size(); ++i) {
        jaar.Kalender.append(S("@"));
        jaar.Loopbaan.append(false);
    }
    QSqlQuery q = session.Exec(S("SELECT LB_VAN, LB_TOT, KL_KALENDER_FK FROM LOOPBAAN "
                                 "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                 "WHERE LB_INUIT_FK = :IU_ID AND LB_VAN <= :EINDE AND LB_TOT >= :START "
                                 "ORDER BY LB_VAN, LB_ID"),
                               {{S("IU_ID"), iuID}, {S("START"), jaar.Start}, {S("EINDE"), einde}});
    struct TPeriode
    {
        QDate Van;
        QDate Tot;
        int Kalender;
    };
    QList<TPeriode> perioden;
    // A class without a calendar is stored as 0, which the loops below read as "no calendar".
    while (q.next())
        perioden.append({AsDate(q.value(0)), AsDate(q.value(1)), q.value(2).isNull() ? 0 : q.value(2).toInt()});
    // Each calendar is mapped once, however many career lines share it. Passing jaar.Start gives
    // its lists the same slots as the absences.
    QHash<int, QStringList> kalenders;
    for (const TPeriode& periode : perioden) {
        if (periode.Kalender <= 0 || kalenders.contains(periode.Kalender))
            continue;
        codes.LaadCodes(S("SELECT AC_ID, AC_CODE, AC_ZEROZU, AC_DISCIMUS, AC_VOORRANG FROM ABSENTIECODE "
                          "JOIN SCHOOLKALENDER ON AK_INSTELLING_FK = AC_INSTELLING_FK WHERE AK_ID = :AK_ID"),
                        {{S("AK_ID"), periode.Kalender}});
        kalenders.insert(periode.Kalender,
                         codes.MapJaar(S("KD_"),
                                       S("SELECT KD_ID, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR, KD_VANWEEKDAG, "
                                         "KD_TOTWEEKDAG, KD_CODE_FKP FROM KALENDERDETAIL WHERE KD_KALENDER_FK = :AK_ID "
                                         "ORDER BY KD_VAN, KD_ID"),
                                       {{S("AK_ID"), periode.Kalender}}, jaar.Start));
    }
    for (int slot = 0; slot < jaar.Afwezig.size(); ++slot) {
        const QDate datum = jaar.Datum(slot);
        if (!datum.isValid())
            continue;
        for (const TPeriode& periode : perioden) {
            if (periode.Van > datum || periode.Tot < datum)
                continue;
            jaar.Loopbaan[slot] = true;
            if (periode.Kalender > 0)
                jaar.Kalender[slot] = kalenders.value(periode.Kalender).value(slot, S("@"));
            break;
        }
    }
    return jaar;
}

} // namespace Afwezigheidskalender
