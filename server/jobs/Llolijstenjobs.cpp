/*
 * Composes and runs the pupil lists behind four computed providers. For three of them Lijst turns
 * the parameters into a filter, StelLijstSamen writes the query from one or two branches, and
 * Rijen reads the result into a packet; the care list goes from Zorgfiche through ZorgficheQuery
 * to the same Rijen. Every query selects cKolommen, whose order has to match the fields in
 * Kolommen because values are read by position. The texts are put together from fixed names only,
 * and the values of the request travel as parameters.
 */
#include "Llolijstenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace Llolijstenjobs {

namespace {

using Builtinjobs::PacketField;
using Builtinjobs::ParamValue;

// No column of a guidance or intervention is selected, so DISTINCT folds a pupil with several of
// them into one row. Adding or moving a column here also means changing Kolommen and the positions
// in cVolgorde.
constexpr auto cKolommen =
    "SELECT DISTINCT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID, IU_STAMBOEKNUMMER, "
    "IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, IS_ID, IS_CODE, "
    "IS_NAAMGEBRUIKER, LB_ID, LB_VAN, LB_TOT, KG_ID, KG_CODE, KL_ID, KL_CODE, KL_OMSCHRIJVING ";

// The enrolment, school, institution and career of the pupil on the work
// date, after the pupil's join.
constexpr auto cOpWerkdatum =
    "LEFT JOIN INUIT ON IU_LEERLING_FK = LL_ID AND IU_DATUMINSCHRIJVING <= :WERKDATUM "
    "AND IU_DATUMUITSCHRIJVING >= :WERKDATUM "
    "LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK "
    "LEFT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
    "LEFT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= :WERKDATUM AND LB_TOT >= :WERKDATUM "
    "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
    "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK ";

// Given as positions because the order applies to a whole UNION: 4 and 5 are the sort forms of
// name and first name.
constexpr auto cVolgorde = " ORDER BY 4, 5";

// The guidance or intervention conditions of a branch.
struct TTak
{
    const char* Naam;
    const char* Tabel;
    const char* Leerling;
    const char* Maker;
    const char* Datum;
    const char* School;
    // Column and parameter name, the latter without its colon. The order of the pairs is that of
    // the values Criteria returns.
    std::pair<const char*, const char*> Criteria[3];
};

const TTak cBegeleiding{"begeleiding", "LEERLINGBEGELEIDING", "BG_LEERLING_FK", "BG_AANGEMAAKTDOOR", "BG_DATUM",
                        "BG_SCHOOL_FK",
                        {{"BG_TYPE_FK", "TYPEBEGELEIDING"}, {"BG_SUBTYPE_FK", "SUBTYPEBEGELEIDING"},
                         {"BG_STATUS_FKP", "STATUSBEGELEIDING"}}};
const TTak cInterventie{"interventie", "LEERLINGINTERVENTIE", "LI_LEERLING_FK", "LI_AANGEMAAKTDOOR", "LI_DATUM",
                        "LI_SCHOOL_FK",
                        {{"LI_TYPE_FK", "TYPEINTERVENTIE"}, {"LI_MOTIEF_FKP", "MOTIEFINTERVENTIE"},
                         {"LI_STATUS_FKP", "STATUSINTERVENTIE"}}};

// The branch is recognised by its address, so callers have to pass cBegeleiding or cInterventie
// itself; a copy of cBegeleiding would get the values of the interventions.
QList<int> Criteria(const TTak& tak, const TLijstFilter& filter)
{
    if (&tak == &cBegeleiding)
        return {filter.TypeBegeleiding, filter.SubTypeBegeleiding, filter.StatusBegeleiding};
    return {filter.TypeInterventie, filter.MotiefInterventie, filter.StatusInterventie};
}

// The conditions of the branch's criteria that are set, and the period.
QString Voorwaarden(const TTak& tak, const TLijstFilter& filter, bool metDatum)
{
    QString tekst;
    // Every piece starts with AND, so the text it is added to must already have a WHERE.
    if (metDatum)
        tekst += S(" AND %1 >= :VANAFDATUM AND %1 <= :TOTDATUM").arg(S(tak.Datum));
    const QList<int> waarden = Criteria(tak, filter);
    // A criterion counts as set from 0 up, and -1 leaves it out. With type 3 and the other two at
    // -1, a guidance branch gets only " AND BG_TYPE_FK = :TYPEBEGELEIDING". Lijst applies the same
    // test when it collects the values.
    for (int i = 0; i < 3; ++i)
        if (waarden.at(i) >= 0)
            tekst += S(" AND %1 = :%2").arg(S(tak.Criteria[i].first), S(tak.Criteria[i].second));
    return tekst;
}

// The my-pupils rows of the login with their enrolment, school,
// institution and career; `tak` adds its table after the pupil.
QString MijnLeerlingenFrom(bool perSchool, const TTak* tak)
{
    QString tekst = S("FROM MIJNLEERLING "
                      "LEFT JOIN INUIT ON IU_ID = FA_SOURCE_FK");
    // This still belongs to the ON of the enrolment: another school leaves the enrolment empty and
    // does not yet remove the row.
    if (perSchool)
        tekst += S(" AND IU_SCHOOL_FK = :SC_ID");
    tekst += S(" LEFT JOIN LEERLING ON LL_ID = FA_SOURCE2_FK ");
    // Placed after LEERLING because its condition refers to LL_ID.
    if (tak != nullptr)
        tekst += S("LEFT JOIN %1 ON %2 = LL_ID ").arg(S(tak->Tabel), S(tak->Leerling));
    tekst += S("LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK "
               "LEFT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
               "LEFT JOIN LOOPBAAN ON LB_ID = FA_SOURCE3_FK "
               "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
               "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
               "WHERE FA_GB_FK = :QUMO_USERID");
    // Removes the rows whose enrolment stayed empty in the join above, which leaves the pupils of
    // the asked school.
    if (perSchool)
        tekst += S(" AND SC_ID = :SC_ID");
    return tekst;
}

// Starts from the records made by the login, whether or not the pupil is among the login's own
// pupils. The joins on the work date are left joins, so a pupil who is not enrolled that day stays
// in the list with empty school and class columns.
QString EigenTak(const TTak& tak, const TLijstFilter& filter, bool metDatum)
{
    return S(cKolommen) + S("FROM %1 LEFT JOIN LEERLING ON LL_ID = %2 ").arg(S(tak.Tabel), S(tak.Leerling))
           + S(cOpWerkdatum) + S("WHERE %1 = :QUMO_USERID").arg(S(tak.Maker)) + Voorwaarden(tak, filter, metDatum);
}

// Starts from the my-pupils rows. Enrolment and career are the ones those rows point to, so the
// work date plays no part here.
QString MijnTak(const TTak& tak, const TLijstFilter& filter, bool perSchool, bool metDatum)
{
    QString tekst = S(cKolommen) + MijnLeerlingenFrom(perSchool, &tak);
    // MijnLeerlingenFrom limits the school of the enrolment; this limits the school where the
    // guidance or intervention was recorded.
    if (perSchool)
        tekst += S(" AND %1 = :SC_ID").arg(S(tak.School));
    return tekst + Voorwaarden(tak, filter, metDatum);
}

// Built on first use and shared by all the lists afterwards. Names and order repeat those of
// cKolommen.
const QList<TPacketField>& Kolommen()
{
    static const QList<TPacketField> kolommen = [] {
        QList<TPacketField> velden{PacketField("LL_ID", TFieldType::ftInteger),
                                   PacketField("LL_NAAM", TFieldType::ftString, 50),
                                   PacketField("LL_VOORNAAM", TFieldType::ftString, 30),
                                   PacketField("LL_NAAMSORT", TFieldType::ftString, 50),
                                   PacketField("LL_VOORNAAMSORT", TFieldType::ftString, 30),
                                   PacketField("IU_ID", TFieldType::ftInteger),
                                   PacketField("IU_STAMBOEKNUMMER", TFieldType::ftString, 7),
                                   PacketField("IU_DATUMINSCHRIJVING", TFieldType::ftDate),
                                   PacketField("IU_DATUMUITSCHRIJVING", TFieldType::ftDate),
                                   PacketField("SC_ID", TFieldType::ftInteger),
                                   PacketField("SC_INSTELLINGSNUMMER", TFieldType::ftString, 6),
                                   PacketField("SC_NAAM", TFieldType::ftString, 125),
                                   PacketField("IS_ID", TFieldType::ftInteger),
                                   PacketField("IS_CODE", TFieldType::ftString, 5),
                                   PacketField("IS_NAAMGEBRUIKER", TFieldType::ftString, 80),
                                   PacketField("LB_ID", TFieldType::ftInteger),
                                   PacketField("LB_VAN", TFieldType::ftDate),
                                   PacketField("LB_TOT", TFieldType::ftDate),
                                   PacketField("KG_ID", TFieldType::ftInteger),
                                   PacketField("KG_CODE", TFieldType::ftString, 5),
                                   PacketField("KL_ID", TFieldType::ftInteger),
                                   PacketField("KL_CODE", TFieldType::ftString, 10),
                                   PacketField("KL_OMSCHRIJVING", TFieldType::ftString, 80)};
        velden[0].InKey = true;
        return velden;
    }();
    return kolommen;
}

// Pairs column i of the query with field i of Kolommen, so the SQL given must select at least
// those columns in that order.
TDataPacket Rijen(TEmbeddedSession& session, const QString& sql, const TParamValues& waarden)
{
    TDataPacket packet;
    packet.Fields = Kolommen();
    QSqlQuery q = session.Exec(sql, waarden);
    while (q.next()) {
        QList<QVariant> rij;
        for (int i = 0; i < packet.Fields.size(); ++i) {
            const QVariant waarde = q.value(i);
            // Date columns are turned into real dates, except that a null stays null; other types
            // pass as they came.
            rij << (packet.Fields.at(i).DataType == TFieldType::ftDate && !waarde.isNull()
                        ? QVariant(Builtinjobs::DateOf(waarde))
                        : waarde);
        }
        packet.Rows.append(rij);
    }
    return packet;
}

// A parameter that is missing, null or not a number gives the default, so callers need not tell
// these cases apart.
int Geheel(const TParamValues& params, const char* naam, int standaard)
{
    const QVariant waarde = ParamValue(params, naam);
    bool ok = false;
    const int getal = waarde.toInt(&ok);
    return waarde.isNull() || !ok ? standaard : getal;
}

// With -1 as the default, an absent criterion reads as not set. The default 2 for FilterIndex puts
// the period on both branches of the per-school list.
TLijstFilter FilterUit(const TParamValues& params)
{
    TLijstFilter filter;
    filter.VanafDatum = Builtinjobs::DateOf(ParamValue(params, "VANAFDATUM"));
    filter.TotDatum = Builtinjobs::DateOf(ParamValue(params, "TOTDATUM"));
    filter.FilterBegeleiding = Geheel(params, "FILTERBEGELEIDING", 0) != 0;
    filter.FilterInterventie = Geheel(params, "FILTERINTERVENTIE", 0) != 0;
    filter.FilterIndex = Geheel(params, "FILTERINDEX", 2);
    filter.TypeBegeleiding = Geheel(params, "TYPEBEGELEIDING", -1);
    filter.SubTypeBegeleiding = Geheel(params, "SUBTYPEBEGELEIDING", -1);
    filter.StatusBegeleiding = Geheel(params, "STATUSBEGELEIDING", -1);
    filter.TypeInterventie = Geheel(params, "TYPEINTERVENTIE", -1);
    filter.MotiefInterventie = Geheel(params, "MOTIEFINTERVENTIE", -1);
    filter.StatusInterventie = Geheel(params, "STATUSINTERVENTIE", -1);
    return filter;
}

// Parameters are collected in the same way as the text: the period only when a branch uses it, a
// criterion only when it is set.
TDataPacket Lijst(TLijst lijst, TEmbeddedSession& session, const TParamValues& params)
{
    const TLijstFilter filter = FilterUit(params);
    const TLijstQuery query = StelLijstSamen(lijst, filter);
    QDate werkdatum = Builtinjobs::DateOf(ParamValue(params, "WERKDATUM"));
    // Without a usable work date the list is drawn up for today.
    if (!werkdatum.isValid())
        werkdatum = QDate::currentDate();
    TParamValues waarden{{S("WERKDATUM"), werkdatum}, {S("SC_ID"), Geheel(params, "SC_ID", -1)}};
    if (!query.DatumTakken.isEmpty())
        waarden << TParamValue{S("VANAFDATUM"), filter.VanafDatum} << TParamValue{S("TOTDATUM"), filter.TotDatum};
    const std::pair<const char*, int> criteria[] = {
        {"TYPEBEGELEIDING", filter.TypeBegeleiding}, {"SUBTYPEBEGELEIDING", filter.SubTypeBegeleiding},
        {"STATUSBEGELEIDING", filter.StatusBegeleiding}, {"TYPEINTERVENTIE", filter.TypeInterventie},
        {"MOTIEFINTERVENTIE", filter.MotiefInterventie}, {"STATUSINTERVENTIE", filter.StatusInterventie}};
    for (const auto& [naam, waarde] : criteria)
        if (waarde >= 0)
            waarden << TParamValue{S(naam), waarde};
    // Only the names the text uses are bound.
    TParamValues gebruikt;
    // The colon in the search matters: ":TYPEBEGELEIDING" does not occur in ":SUBTYPEBEGELEIDING",
    // while the bare name does. The filter is needed because WERKDATUM and SC_ID are always
    // collected, although a list of own records has no SC_ID and a my-pupils list has no
    // WERKDATUM.
    for (const TParamValue& waarde : waarden)
        if (query.Sql.contains(u':' + waarde.Name))
            gebruikt << waarde;
    return Rijen(session, query.Sql, gebruikt);
}

// The same test on the type decides both the extra condition in the text and the extra value, so
// the two cannot drift apart. An absent care area is bound as -1.
TDataPacket Zorgfiche(TEmbeddedSession& session, const TParamValues& params)
{
    const int type = Geheel(params, "TYPEZORG", -1);
    TParamValues waarden{{S("ZORGGEBIED"), Geheel(params, "ZORGGEBIED", -1)}};
    if (type >= 0)
        waarden << TParamValue{S("TYPEZORG"), type};
    return Rijen(session, ZorgficheQuery(type >= 0), waarden);
}

} // namespace

// Works without a session and gives back the SQL with the names of the branches in it and of those
// limited by the period. Lijst relies on the latter to know whether the dates have to be supplied.
TLijstQuery StelLijstSamen(TLijst lijst, const TLijstFilter& filter)
{
    TLijstQuery query;
    const bool periode = filter.VanafDatum.isValid() || filter.TotDatum.isValid();
    const bool geenVlag = !filter.FilterBegeleiding && !filter.FilterInterventie;
    QStringList delen;
    // Adds name, period mark and text of a branch in one go, so that the three lists stay in step.
    const auto tak = [&](const TTak& t, bool metDatum, const QString& tekst) {
        query.Takken << S(t.Naam);
        if (metDatum)
            query.DatumTakken << S(t.Naam);
        delen << tekst;
    };
    switch (lijst) {
    // With neither flag set both branches are taken, as when both are set.
    case TLijst::EigenInterventies:
        if (filter.FilterBegeleiding || geenVlag)
            tak(cBegeleiding, periode, EigenTak(cBegeleiding, filter, periode));
        if (filter.FilterInterventie || geenVlag)
            tak(cInterventie, periode, EigenTak(cInterventie, filter, periode));
        break;
    case TLijst::MijnLeerlingen:
    case TLijst::MijnLeerlingenPerIS: {
        const bool perSchool = lijst == TLijst::MijnLeerlingenPerIS;
        // Nothing to select on, so the my-pupils rows are listed without a table of guidance or
        // interventions; any criteria in the filter have no effect then.
        if (!periode && geenVlag) {
            query.Takken << S("mijnleerlingen");
            delen << S(cKolommen) + MijnLeerlingenFrom(perSchool, nullptr);
            break;
        }
        // In the per-school list FilterIndex says where the period applies: 0 to guidance only, 1
        // to interventions only, any other value to both. With index 0 and both flags set,
        // guidance is limited to the dates and interventions of every date count. The list over
        // all schools ignores the index.
        const bool begeleidingDatum = periode && (!perSchool || filter.FilterIndex != 1);
        const bool interventieDatum = periode && (!perSchool || filter.FilterIndex != 0);
        // When a period is given without a flag, the list over all schools takes guidance alone
        // and the per-school list takes both.
        if (filter.FilterBegeleiding || geenVlag)
            tak(cBegeleiding, begeleidingDatum, MijnTak(cBegeleiding, filter, perSchool, begeleidingDatum));
        if (filter.FilterInterventie || (perSchool && geenVlag))
            tak(cInterventie, interventieDatum, MijnTak(cInterventie, filter, perSchool, interventieDatum));
        break;
    }
    }
    // UNION drops equal rows, so a pupil found by both branches with the same enrolment, school
    // and career appears once.
    query.Sql = delen.join(S(" UNION ")) + S(cVolgorde);
    return query;
}

// The inner joins keep only pupils with a care row in the asked area. metType must be true exactly
// when a value for TYPEZORG is supplied.
QString ZorgficheQuery(bool metType)
{
    QString tekst = S(cKolommen)
                    + S("FROM MIJNLEERLING "
                        "LEFT JOIN INUIT ON IU_ID = FA_SOURCE_FK "
                        "JOIN LEERLING ON LL_ID = FA_SOURCE2_FK "
                        "JOIN LEERLINGZORG ON LZ_LEERLING_FK = LL_ID AND LZ_GEBIED = :ZORGGEBIED ");
    // Has to be added at this point, directly behind the join on LEERLINGZORG, as it extends that
    // join's condition.
    if (metType)
        tekst += S("AND LZ_TYPE_FKP = :TYPEZORG ");
    tekst += S("LEFT JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK "
               "LEFT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
               "LEFT JOIN LOOPBAAN ON LB_ID = FA_SOURCE3_FK "
               "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
               "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
               "WHERE FA_GB_FK = :QUMO_USERID");
    return tekst + S(cVolgorde);
}

// The three filtered lists share one set of parameters, and each has its own key for the rights. A
// parameter that a list does not use is dropped later by Lijst.
void RegisterLlolijstenJobs(TEmbeddedServer& server)
{
    QList<TPacketField> params;
    // ReadOnly is switched off because these fields carry values that the caller fills in.
    for (const char* naam : {"VANAFDATUM", "TOTDATUM", "WERKDATUM"}) {
        TPacketField veld = PacketField(naam, TFieldType::ftDate);
        veld.ReadOnly = false;
        params << veld;
    }
    for (const char* naam : {"FILTERBEGELEIDING", "FILTERINTERVENTIE", "FILTERINDEX", "TYPEBEGELEIDING",
                             "SUBTYPEBEGELEIDING", "STATUSBEGELEIDING", "TYPEINTERVENTIE", "MOTIEFINTERVENTIE",
                             "STATUSINTERVENTIE", "SC_ID"}) {
        TPacketField veld = PacketField(naam, TFieldType::ftInteger);
        veld.ReadOnly = false;
        params << veld;
    }
    const std::tuple<const char*, TLijst, const char*> lijsten[] = {
        {"DSPLLOEigenInterventies", TLijst::EigenInterventies, "TLLOEigenInterventiesForm"},
        {"DSPLLOMijnLeerlingen", TLijst::MijnLeerlingen, "TLLOKlasBegeleiderLeerlingen"},
        {"DSPLLOMijnLeerlingenPerIS", TLijst::MijnLeerlingenPerIS, "TLLOKlasBegeleiderLeerlingenPerIS"}};
    for (const auto& [naam, lijst, rechten] : lijsten) {
        // Copied into a plain variable and captured by value, since the handler is called after
        // the loop and its variables are gone.
        const TLijst soort = lijst;
        server.RegisterComputedProvider(
            S(naam), {params, [soort](TEmbeddedSession& session, const TParamValues& waarden) {
                          return Lijst(soort, session, waarden);
                      },
                      S(rechten)});
    }
    // The care list takes just these two parameters; its enrolment and career come from the
    // my-pupils rows, so no work date is needed.
    QList<TPacketField> zorg;
    for (const char* naam : {"ZORGGEBIED", "TYPEZORG"}) {
        TPacketField veld = PacketField(naam, TFieldType::ftInteger);
        veld.ReadOnly = false;
        zorg << veld;
    }
    server.RegisterComputedProvider(S("DSPLLOLeerlingenMetZorgfiche"),
                                    {zorg, &Zorgfiche, S("TLLOLeerlingMetZorgficheForm")});
}

} // namespace Llolijstenjobs
