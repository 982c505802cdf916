#include "staffforms/Persjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

#include <QDate>
#include <QPair>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace {

using namespace Persjobs;
using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

constexpr auto cRightsWizard = "TPersWizardForm";

using TKolommen = QList<QPair<QString, QVariant>>;

// One row into a table of this unit; the column names are the unit's own.
void Insert(TEmbeddedSession& session, const QString& table, const QString& prefix, const TKolommen& kolommen)
{
    QStringList namen;
    QStringList waarden;
    TParamValues params;
    for (int i = 0; i < kolommen.size(); ++i) {
        namen << kolommen.at(i).first;
        waarden << S(":V%1").arg(i);
        params.append({S("V%1").arg(i), kolommen.at(i).second});
    }
    namen << prefix + S("VERANDERDDOOR") << prefix + S("VERANDERDOP");
    waarden << S(":QUMO_USER") << S(":QUMO_NOW");
    session.Exec(S("INSERT INTO %1 (%2) VALUES (%3)").arg(table, namen.join(S(", ")), waarden.join(S(", "))), params);
}

// A new row of a table with its generator GEN_<table>; its id.
qint64 NieuweRij(TEmbeddedSession& session, const char* table, const char* prefix, TKolommen kolommen)
{
    const qint64 id = session.NextGeneratorValue(S("GEN_") + S(table));
    kolommen.prepend({S(prefix) + S("ID"), id});
    Insert(session, S(table), S(prefix), kolommen);
    return id;
}

QVariant DatumOfNull(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

// An id of the job data: null for -1, 0 or nothing.
QVariant IdOfNull(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok && id > 0 ? QVariant(id) : QVariant();
}

bool JobBool(const QVariantList& data, int index, int job)
{
    const QVariant& value = data.at(index);
    if (!value.isValid() || value.isNull())
        RaiseBadJobData(job);
    return value.toBool();
}

// The type ordinal a job makes; -1 for no PERS job.
int TypeVanJob(int job)
{
    if (job >= JobPers1 && job <= JobPers1 + 15)
        return job - JobPers1;
    switch (job) {
    case JobPers17:
        return int(TPersType::ptPers17);
    case JobPers18:
        return int(TPersType::ptPers18);
    case JobPers16bis:
        return int(TPersType::ptPers16bis);
    case JobPers19bis:
        return int(TPersType::ptPers19bis);
    case JobPers16tris:
        return int(TPersType::ptPers16);
    default:
        return -1;
    }
}

// The number of values of a type's own (n); the data hold n + 7.
int EigenWaarden(TPersType type)
{
    using enum TPersType;
    switch (type) {
    case ptPers2:
    case ptPers4:
    case ptPers9:
    case ptPers10:
        return 5;
    case ptPers3:
    case ptPers6:
    case ptPers13:
    case ptPers14:
    case ptPers18:
    case ptPers19bis:
        return 2;
    case ptPers5:
        return 6;
    case ptPers7:
    case ptPers8:
    case ptPers12:
        return 1;
    default:
        return 0;
    }
}

// What every PERS job is given, with the institution's school.
struct TKop
{
    int Job = 0;
    qint64 PersID = 0;
    TPersType Type = TPersType::ptPers1;
    int ISID = -1;
    int SCID = -1;
    int PSID = -1;
    QString Gemandateerde;
    QDate Datum;
};

TKop LeesKop(TEmbeddedSession& session, const QVariantList& data, int job)
{
    const int type = TypeVanJob(job);
    if (type < 0 || data.size() != EigenWaarden(TPersType(type)) + 7 || JobInt(data, 3, job) != type)
        RaiseBadJobData(job);
    TKop kop;
    kop.Job = job;
    kop.Type = TPersType(type);
    kop.ISID = JobInt(data, 0, job);
    kop.PersID = JobInt(data, 2, job);
    kop.PSID = JobInt(data, 4, job);
    kop.Gemandateerde = data.at(5).toString().trimmed().left(30);
    kop.Datum = DateOf(data.at(6));
    if (kop.PersID <= 0 || kop.PSID <= 0 || !kop.Datum.isValid())
        RaiseBadJobData(job);
    QSqlQuery is = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :ID AND IS_ID <> 0"),
                                {{S("ID"), kop.ISID}});
    if (!is.next())
        RaiseBadJobData(job);
    kop.SCID = is.value(0).isNull() ? -1 : is.value(0).toInt();
    is.finish();
    QSqlQuery ps = session.Exec(S("SELECT PS_ID FROM PERSONEEL WHERE PS_ID = :PS"), {{S("PS"), kop.PSID}});
    if (!ps.next())
        RaiseBadJobData(job);
    ps.finish();
    QSqlQuery bestaat = session.Exec(S("SELECT PR_ID FROM PERS WHERE PR_ID = :PR"), {{S("PR"), kop.PersID}});
    if (bestaat.next())
        Qumoutils::RaiseServerError(S("Pers %d bestaat al"), {kop.PersID});
    return kop;
}

// The header and its document row.
void MaakHoofding(TEmbeddedSession& session, const TKop& kop)
{
    const qint64 dcID = session.NextGeneratorValue(S("GEN_DOCUMENT"));
    session.Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_OMSCHRIJVING, DC_MAGBEWERKT, "
                   "DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC, :IS, :DATUM, :OMSCHRIJVING, '+', :QUMO_USER, :QUMO_NOW)"),
                 {{S("DC"), dcID},
                  {S("IS"), kop.ISID},
                  {S("DATUM"), kop.Datum},
                  {S("OMSCHRIJVING"), Admtypes::PersTypeToString(kop.Type)}});
    Insert(session, S("PERS"), S("PR_"),
           {{S("PR_ID"), kop.PersID},
            {S("PR_TYPE"), int(kop.Type)},
            {S("PR_DATUMGELDIGHEID"), kop.Datum},
            {S("PR_CONTACT"), kop.Gemandateerde.isEmpty() ? QVariant() : QVariant(kop.Gemandateerde)},
            {S("PR_PERSONEEL_FK"), kop.PSID},
            {S("PR_INSTELLING_FK"), kop.ISID},
            {S("PR_DOCUMENT_FK"), dcID}});
}

// An assignment to report on PERS forms.
struct TOpdracht
{
    QDate Begin;
    QDate Eind;
    QVariant Uren, Volledig, Ambt, AmbtOmschrijving, Vak, VakOmschrijving, Adm, Graad, Leerjaar, Onderwijsvorm, TbsOb,
        Personeel, Code, Naam, Voornaam, Stamboeknummer;
};

// The assignments in the institution's school that run between the dates
// (an invalid date: no bound), of the staff member, or of everyone.
QList<TOpdracht> Opdrachten(TEmbeddedSession& session, const TKop& kop, const QDate& van, const QDate& tot,
                            bool iedereen = false, const QVariant& ambt = QVariant())
{
    QSqlQuery q = session.Exec(
        S("SELECT COALESCE(OP_BEGINDATUM, OP_VAN), COALESCE(OP_EINDDATUM, OP_TOT), OP_AANTALUREN, OP_VOLLEDIGEUREN, "
          "OP_AMBT_FK, AM_OMSCHRIJVING, OP_VAK_FK, OV_OMSCHRIJVING, OP_ADMTOESTAND_FKP, OP_GRAAD_FKP, OP_LEERJAAR_FKP, "
          "OP_ONDERWIJSVORM_FKP, OP_TBSOB, OP_PERSONEEL_FK, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER "
          "FROM OPDRACHT "
          "JOIN PERSONEEL ON PS_ID = OP_PERSONEEL_FK "
          "LEFT JOIN AMBT ON AM_ID = OP_AMBT_FK "
          "LEFT JOIN OFFICIEELVAK ON OV_ID = OP_VAK_FK "
          "WHERE (:ALLE = 1 OR OP_PERSONEEL_FK = :PS) AND OP_SCHOOL_FK = :SC AND OP_INPERS = '+' "
          "AND (:AMBT = -1 OR OP_AMBT_FK = :AMBT) "
          "AND (:TOT IS NULL OR COALESCE(OP_BEGINDATUM, OP_VAN) IS NULL OR COALESCE(OP_BEGINDATUM, OP_VAN) <= :TOT) "
          "AND (:VAN IS NULL OR COALESCE(OP_EINDDATUM, OP_TOT) IS NULL OR COALESCE(OP_EINDDATUM, OP_TOT) >= :VAN) "
          "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, OP_PERSONEEL_FK, COALESCE(OP_BEGINDATUM, OP_VAN), OP_ID"),
        {{S("ALLE"), iedereen ? 1 : 0},
         {S("PS"), kop.PSID},
         {S("SC"), kop.SCID},
         {S("AMBT"), ambt.isNull() ? QVariant(-1) : ambt},
         {S("VAN"), DatumOfNull(van)},
         {S("TOT"), DatumOfNull(tot)}});
    QList<TOpdracht> lijst;
    while (q.next()) {
        TOpdracht o;
        o.Begin = DateOf(q.value(0));
        o.Eind = DateOf(q.value(1));
        o.Uren = q.value(2);
        o.Volledig = q.value(3);
        o.Ambt = q.value(4);
        o.AmbtOmschrijving = q.value(5);
        o.Vak = q.value(6);
        o.VakOmschrijving = q.value(7);
        o.Adm = q.value(8);
        o.Graad = q.value(9);
        o.Leerjaar = q.value(10);
        o.Onderwijsvorm = q.value(11);
        o.TbsOb = q.value(12);
        o.Personeel = q.value(13);
        o.Code = q.value(14);
        o.Naam = q.value(15);
        o.Voornaam = q.value(16);
        o.Stamboeknummer = q.value(17);
        lijst << o;
    }
    return lijst;
}

// A staff line as the lists describe it: code, name and first name, then
// the register number in brackets, at most 120 characters.
QString PersoneelOmschrijving(const TOpdracht& o)
{
    return (o.Code.toString().trimmed() + u' ' + o.Naam.toString().trimmed() + u' ' + o.Voornaam.toString().trimmed()
            + S(" (") + o.Stamboeknummer.toString().trimmed() + u')')
        .left(120);
}

// The interruptions to report on PERS forms that overlap the dates.
struct TOnderbreking
{
    qint64 ID = 0;
    QDate Begin;
    QDate Eind;
    QString Omschrijving;
};

QList<TOnderbreking> Onderbrekingen(TEmbeddedSession& session, int psID, const QDate& van, const QDate& tot)
{
    QSqlQuery q = session.Exec(S("SELECT DO_ID, DO_BEGINDATUM, DO_EINDDATUM, P_OMSCHRIJVING FROM DIENSTONDERBREKING "
                                 "LEFT JOIN PARMTAB ON P_ID = DO_CODE_FKP "
                                 "WHERE DO_PERSONEEL_FK = :PS AND DO_INPERS = '+' "
                                 "AND DO_BEGINDATUM <= :TOT AND DO_EINDDATUM >= :VAN "
                                 "ORDER BY DO_BEGINDATUM, DO_ID"),
                               {{S("PS"), psID}, {S("VAN"), van}, {S("TOT"), tot}});
    QList<TOnderbreking> lijst;
    while (q.next())
        lijst << TOnderbreking{q.value(0).toLongLong(), DateOf(q.value(1)), DateOf(q.value(2)), q.value(3).toString()};
    return lijst;
}

QString Naam(TEmbeddedSession& session, const QVariant& psID)
{
    if (IdOfNull(psID).isNull())
        return QString();
    QSqlQuery q = session.Exec(S("SELECT PS_NAAM, PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = :PS"), {{S("PS"), psID}});
    return q.next() ? (q.value(0).toString().trimmed() + u' ' + q.value(1).toString().trimmed()).left(101) : QString();
}

// --- the forms

void MaakPers1(TEmbeddedSession& session, const TKop& kop)
{
    QSqlQuery ps = session.Exec(S("SELECT PS_GEBOORTEDATUM, PS_BURGERLIJKESTAAT_FKP, PS_NATIONALITEIT_FK, PS_BANKREKENING, "
                                  "PS_BANKREKENINGBIC FROM PERSONEEL WHERE PS_ID = :PS"),
                                {{S("PS"), kop.PSID}});
    ps.next();
    const qint64 id = NieuweRij(session, "PERS01", "PS1_",
                                {{S("PS1_PERS_FK"), kop.PersID},
                                 {S("PS1_GEBOORTEDATUM"), ps.value(0)},
                                 {S("PS1_BURGERLIJKESTAAT_FKP"), ps.value(1)},
                                 {S("PS1_NATIONALITEIT_FK"), ps.value(2)},
                                 {S("PS1_BANKREKENING"), ps.value(3)},
                                 {S("PS1_BANKREKENINGBIC"), ps.value(4)},
                                 {S("PS1_KINDERENTENLASTE"), 0},
                                 {S("PS1_MINDERVALIDEKINDEREN"), 0},
                                 {S("PS1_EXTRATENLASTE"), 0},
                                 {S("PS1_MINDERVALIDEN"), 0},
                                 {S("PS1_AANTALASCENDENTEN"), 0},
                                 {S("PS1_MINDERVALIDEASCENDENTEN"), 0}});
    ps.finish();
    QSqlQuery is = session.Exec(S("SELECT IS_NAAMGEBRUIKER FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), kop.ISID}});
    const QString instelling = is.next() ? is.value(0).toString().left(80) : QString();
    is.finish();
    for (const TOpdracht& o : Opdrachten(session, kop, QDate(), kop.Datum))
        NieuweRij(session, "PERS01D2", "PS1D2_",
                  {{S("PS1D2_PERS01_FK"), id},
                   {S("PS1D2_BEGINDATUM"), DatumOfNull(o.Begin)},
                   {S("PS1D2_EINDDATUM"), DatumOfNull(o.Eind)},
                   {S("PS1D2_INSTELLING"), instelling},
                   {S("PS1D2_AMBT"), o.AmbtOmschrijving.toString().left(80)},
                   {S("PS1D2_UREN"), o.Uren},
                   {S("PS1D2_TOTAALUREN"), o.Volledig}});
}

void Opdrachtlijnen(TEmbeddedSession& session, const TKop& kop, const char* table, const char* prefix,
                    const char* fk, qint64 id, bool met2)
{
    for (const TOpdracht& o : Opdrachten(session, kop, kop.Datum, kop.Datum)) {
        TKolommen k{{S(fk), id},
                    {S(prefix) + S("BEGINDATUM"), DatumOfNull(o.Begin)},
                    {S(prefix) + S("EINDDATUM"), DatumOfNull(o.Eind)},
                    {S(prefix) + S("AMBT_FK"), o.Ambt},
                    {S(prefix) + S("VAK_FK"), o.Vak},
                    {S(prefix) + S("UREN"), o.Uren},
                    {S(prefix) + S("TOTAALUREN"), o.Volledig},
                    {S(prefix) + S("ONDERWIJSVORM_FKP"), o.Onderwijsvorm}};
        if (met2)
            k << QPair<QString, QVariant>{S("PS2D_ADMTOESTAND_FKP"), o.Adm}
              << QPair<QString, QVariant>{S("PS2D_GRAAD_FKP"), o.Graad}
              << QPair<QString, QVariant>{S("PS2D_LEERJAAR_FKP"), o.Leerjaar}
              << QPair<QString, QVariant>{S("PS2D_RES1_FK"), 1};
        NieuweRij(session, table, prefix, k);
    }
}

void MaakPers2(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const bool geenLijnen = JobBool(data, 9, kop.Job);
    const qint64 id = NieuweRij(session, "PERS02", "PS2_",
                                {{S("PS2_PERS_FK"), kop.PersID},
                                 {S("PS2_DATUMVORIGE"), DatumOfNull(DateOf(data.at(7)))},
                                 {S("PS2_WEKEN"), data.at(8).toInt()},
                                 {S("PS2_GEENOPDRACHTLIJN"), geenLijnen ? S("+") : S("-")},
                                 {S("PS2_HOOFDSTRUCTUUR_FKP"), IdOfNull(data.at(10))},
                                 {S("PS2_VERMELD"), data.at(11).toInt() & 3}});
    if (!geenLijnen)
        Opdrachtlijnen(session, kop, "PERS02D", "PS2D_", "PS2D_PERS02_FK", id, true);
}

void MaakPers3(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const QDate eind = DateOf(data.at(7));
    if (!eind.isValid())
        RaiseBadJobData(kop.Job);
    NieuweRij(session, "PERS03", "PS3_",
              {{S("PS3_PERS_FK"), kop.PersID},
               {S("PS3_BEGINDATUM"), kop.Datum},
               {S("PS3_EINDDATUM"), eind},
               {S("PS3_ADMTOESTAND_FKP"), IdOfNull(data.at(8))}});
}

void MaakPers4(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const QDate begin = DateOf(data.at(7));
    const QDate eind = DateOf(data.at(8));
    if (!begin.isValid() || !eind.isValid() || eind < begin)
        RaiseBadJobData(kop.Job);
    const bool geenDetails = JobBool(data, 11, kop.Job);
    const qint64 id = NieuweRij(session, "PERS04", "PS4_",
                                {{S("PS4_PERS_FK"), kop.PersID},
                                 {S("PS4_BEGINPERIODE"), begin},
                                 {S("PS4_EINDPERIODE"), eind},
                                 {S("PS4_VORIGEPERIODE"), DatumOfNull(DateOf(data.at(9)))},
                                 {S("PS4_TOTAALVORIGE"), data.at(10).toInt()}});
    if (geenDetails)
        return;
    for (const TOnderbreking& o : Onderbrekingen(session, kop.PSID, begin, eind)) {
        const QDate van = std::max(o.Begin, begin);
        const QDate tot = std::min(o.Eind, eind);
        NieuweRij(session, "PERS04D", "PS4D_",
                  {{S("PS4D_PERS04_FK"), id},
                   {S("PS4D_BEGINDATUM"), van},
                   {S("PS4D_EINDDATUM"), tot},
                   {S("PS4D_DAGEN"), van.daysTo(tot) + 1},
                   {S("PS4D_DIENSTONDERBREKING_FK"), o.ID},
                   {S("PS4D_OMSCHRIJVING"), o.Omschrijving.left(80)}});
    }
}

void MaakPers5(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const bool overslaan = JobBool(data, 7, kop.Job);
    const qint64 id = NieuweRij(session, "PERS05", "PS5_",
                                {{S("PS5_PERS_FK"), kop.PersID},
                                 {S("PS5_DETAILSOVERSLAAN"), overslaan ? S("+") : S("-")},
                                 {S("PS5_VERVANGING1_FK"), IdOfNull(data.at(8))},
                                 {S("PS5_VERVANGING2_FK"), IdOfNull(data.at(9))},
                                 {S("PS5_PERSONEELSLID1"), Naam(session, data.at(8))},
                                 {S("PS5_PERSONEELSLID2"), Naam(session, data.at(9))},
                                 {S("PS5_ADMTOESTAND_FKP"), IdOfNull(data.at(10))},
                                 {S("PS5_HOOFDSTRUCTUUR_FKP"), IdOfNull(data.at(11))},
                                 {S("PS5_VERMELD"), data.at(12).toInt() & 3},
                                 {S("PS5_BEGINDATUM"), kop.Datum}});
    if (!overslaan)
        Opdrachtlijnen(session, kop, "PERS05D", "PS5D_", "PS5D_PERS05_FK", id, false);
}

void MaakPers6(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const int wijzigingen = JobInt(data, 7, kop.Job);
    if (wijzigingen < 0 || wijzigingen > 2047)
        RaiseBadJobData(kop.Job);
    QSqlQuery ps = session.Exec(
        S("SELECT PS_BANKREKENING, PS_BURGERLIJKESTAAT_FKP, "
          "(SELECT PA_STRAAT || ' ' || COALESCE(PA_STRAATNR, '') || ', ' || COALESCE(GM_POSTNUMMER, '') || ' ' || "
          "COALESCE(GM_DEELGEMEENTE, '') FROM PERSONEELADRES LEFT JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK "
          "WHERE PA_PERSONEEL_FK = PS_ID ORDER BY PA_ID LIMIT 1) "
          "FROM PERSONEEL WHERE PS_ID = :PS"),
        {{S("PS"), kop.PSID}});
    ps.next();
    NieuweRij(session, "PERS06", "PS6_",
              {{S("PS6_PERS_FK"), kop.PersID},
               {S("PS6_WIJZIGINGEN"), wijzigingen},
               {S("PS6_ADMTOESTAND_FKP"), IdOfNull(data.at(8))},
               {S("PS6_REKENINGNUMMER"), ps.value(0)},
               {S("PS6_BURGERLIJKESTAAT_FKP"), ps.value(1)},
               {S("PS6_WOONPLAATS"), ps.value(2).toString().left(120)}});
}

void MaakPers7(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const bool geenDetails = JobBool(data, 7, kop.Job);
    const qint64 id = NieuweRij(session, "PERS07", "PS7_",
                                {{S("PS7_PERS_FK"), kop.PersID}, {S("PS7_GEENDETAILS"), geenDetails ? S("+") : S("-")}});
    if (geenDetails)
        return;
    int volgnummer = 0;
    for (const TOpdracht& o : Opdrachten(session, kop, kop.Datum, kop.Datum, true))
        if (o.TbsOb.toLongLong() > 0)
            NieuweRij(session, "PERS07D", "PS7D_",
                      {{S("PS7D_PERS07_FK"), id},
                       {S("PS7D_PERSONEEL_FK"), o.Personeel},
                       {S("PS7D_PERSONEEL"), PersoneelOmschrijving(o)},
                       {S("PS7D_VOLGNUMMER"), ++volgnummer},
                       {S("PS7D_AANVRAAG"), S("+")},
                       {S("PS7D_AMBT_FK"), o.Ambt},
                       {S("PS7D_UREN"), o.TbsOb}});
}

void MaakPers8(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const bool geenDetails = JobBool(data, 7, kop.Job);
    const qint64 id = NieuweRij(session, "PERS08", "PS8_",
                                {{S("PS8_PERS_FK"), kop.PersID}, {S("PS8_GEENDETAILS"), geenDetails ? S("+") : S("-")}});
    if (geenDetails)
        return;
    QSqlQuery sc = session.Exec(S("SELECT SC_NAAM, SC_STRAAT || ' ' || COALESCE(SC_STRAATNR, '') FROM SCHOOL "
                                  "WHERE SC_ID = :SC"),
                                {{S("SC"), kop.SCID}});
    const bool school = sc.next();
    const QString naam = school ? sc.value(0).toString().left(80) : QString();
    const QString adres = school ? sc.value(1).toString().left(120) : QString();
    sc.finish();
    for (const TOpdracht& o : Opdrachten(session, kop, kop.Datum, kop.Datum))
        NieuweRij(session, "PERS08D", "PS8D_",
                  {{S("PS8D_PERS08_FK"), id},
                   {S("PS8D_TYPEDETAIL"), 2},
                   {S("PS8D_SCHOOLNAAM"), naam},
                   {S("PS8D_SCHOOLADRES"), adres},
                   {S("PS8D_VAK"), (o.VakOmschrijving.isNull() ? o.AmbtOmschrijving : o.VakOmschrijving).toString().left(80)},
                   {S("PS8D_EINDDATUM"), DatumOfNull(o.Eind)}});
}

void MaakPersV(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const bool geenDetails = JobBool(data, 7, kop.Job);
    const QVariant ambt = IdOfNull(data.at(8));
    const qint64 id = NieuweRij(session, "PERSV", "PSV_",
                                {{S("PSV_PERS_FK"), kop.PersID},
                                 {S("PSV_GEENDETAILS"), geenDetails ? S("+") : S("-")},
                                 {S("PSV_AMBT_FK"), ambt},
                                 {S("PSV_VAK_FK"), IdOfNull(data.at(9))},
                                 {S("PSV_DATUMORIGINEEL"), DatumOfNull(DateOf(data.at(10)))}});
    if (geenDetails)
        return;
    for (const TOpdracht& o : Opdrachten(session, kop, kop.Datum, kop.Datum, false, ambt))
        NieuweRij(session, "PERSVD", "PSVD_",
                  {{S("PSVD_PERSV_FK"), id},
                   {S("PSVD_PERSONEEL_FK"), o.Personeel},
                   {S("PSVD_AMBT_FK"), o.Ambt},
                   {S("PSVD_VAK_FK"), o.Vak},
                   {S("PSVD_BEGINDATUM"), DatumOfNull(o.Begin)},
                   {S("PSVD_UREN"), o.Uren},
                   {S("PSVD_TOTAALUREN"), o.Volledig}});
}

void MaakPers11(TEmbeddedSession& session, const TKop& kop)
{
    QSqlQuery ps = session.Exec(S("SELECT PS_GESLACHT, PS_GEBOORTEDATUM, PS_NATIONALITEIT_FK, PS_RIJKSREGISTERNUMMER "
                                  "FROM PERSONEEL WHERE PS_ID = :PS"),
                                {{S("PS"), kop.PSID}});
    ps.next();
    NieuweRij(session, "PERS11", "PS11_",
              {{S("PS11_PERS_FK"), kop.PersID},
               {S("PS11_GESLACHT"), ps.value(0).toString().left(1)},
               {S("PS11_GEBOORTEDATUM"), DatumOfNull(DateOf(ps.value(1)))},
               {S("PS11_GEBOORTEDATUMONBEKEND"), ps.value(1).isNull() ? S("+") : S("-")},
               {S("PS11_NATIONALITEIT_FK"), ps.value(2)},
               {S("PS11_RIJKSREGISTERNUMMER"), ps.value(3).toString().left(15)}});
}

void MaakPers12(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const bool geenDetails = JobBool(data, 7, kop.Job);
    QSqlQuery sc = session.Exec(S("SELECT SC_NAAM FROM SCHOOL WHERE SC_ID = :SC"), {{S("SC"), kop.SCID}});
    const QString plaats = sc.next() ? sc.value(0).toString().left(80) : QString();
    sc.finish();
    for (int sectie = 1; sectie <= 8; ++sectie) {
        const qint64 blok =
            NieuweRij(session, "PERS12BLOK", "PS12B_", {{S("PS12B_PERS_FK"), kop.PersID}, {S("PS12B_SECTIE"), sectie}});
        if (sectie != 1 || geenDetails)
            continue;
        for (const TOpdracht& o : Opdrachten(session, kop, kop.Datum, kop.Datum))
            NieuweRij(session, "PERS12FUNCTIE", "PS12D_",
                      {{S("PS12D_PERS12BLOK_FK"), blok},
                       {S("PS12D_PLAATS"), plaats},
                       {S("PS12D_BEGINDATUM"), DatumOfNull(o.Begin)},
                       {S("PS12D_EINDDATUM"), DatumOfNull(o.Eind)},
                       {S("PS12D_FUNCTIE"), o.AmbtOmschrijving.toString().left(80)}});
    }
}

void MaakPersVB(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const bool geenDetails = JobBool(data, 7, kop.Job);
    const QVariant ambt = IdOfNull(data.at(8));
    if (ambt.isNull())
        RaiseBadJobData(kop.Job);
    const qint64 id = NieuweRij(session, "PERSVB", "PV_",
                                {{S("PV_PERS_FK"), kop.PersID},
                                 {S("PV_AMBT_FK"), ambt},
                                 {S("PV_GEENDETAILS"), geenDetails ? S("+") : S("-")}});
    if (geenDetails)
        return;
    QSqlQuery is = session.Exec(S("SELECT IS_NAAMGEBRUIKER FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), kop.ISID}});
    const QString instelling = is.next() ? is.value(0).toString().left(80) : QString();
    is.finish();
    for (const TOpdracht& o : Opdrachten(session, kop, kop.Datum, QDate(), false, ambt))
        NieuweRij(session, "PERSVBDETAIL", "PVD_",
                  {{S("PVD_PERSVB_FK"), id},
                   {S("PVD_INSTELLING"), instelling},
                   {S("PVD_BEGINDATUM"), DatumOfNull(o.Begin)},
                   {S("PVD_EINDDATUM"), DatumOfNull(o.Eind)},
                   {S("PVD_AANTALDAGEN"), o.Begin.isValid() && o.Eind.isValid() ? o.Begin.daysTo(o.Eind) + 1 : 0},
                   {S("PVD_UREN"), o.Uren}});
}

void MaakPers16(TEmbeddedSession& session, const TKop& kop)
{
    const QList<TOnderbreking> lopend = Onderbrekingen(session, kop.PSID, kop.Datum, kop.Datum);
    const TOnderbreking onderbreking = lopend.isEmpty() ? TOnderbreking{} : lopend.constFirst();
    NieuweRij(session, "PERS16", "PS16_",
              {{S("PS16_PERS_FK"), kop.PersID},
               {S("PS16_DIENSTONDERBREKING_FK"), onderbreking.ID > 0 ? QVariant(onderbreking.ID) : QVariant()},
               {S("PS16_BEGINDATUM"), DatumOfNull(onderbreking.Begin)},
               {S("PS16_EINDDATUM"), DatumOfNull(onderbreking.Eind)}});
}

void MaakPers18(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    if (JobBool(data, 7, kop.Job))
        return;
    const QDate vanaf = DateOf(data.at(8));
    QSqlQuery q = session.Exec(S("SELECT PR_ID, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PR_DATUMGELDIGHEID FROM PERS "
                                 "JOIN PERSONEEL ON PS_ID = PR_PERSONEEL_FK "
                                 "WHERE PR_INSTELLING_FK = :IS AND PR_TYPE = :TYPE AND PR_ID <> :PR "
                                 "AND (:VANAF IS NULL OR PR_DATUMGELDIGHEID >= :VANAF) "
                                 "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PR_ID"),
                               {{S("IS"), kop.ISID},
                                {S("TYPE"), int(TPersType::ptPers8)},
                                {S("PR"), kop.PersID},
                                {S("VANAF"), DatumOfNull(vanaf)}});
    QList<TKolommen> rijen;
    while (q.next())
        rijen << TKolommen{{S("PS18_PERS_FK"), kop.PersID},
                           {S("PS18_PERS08_FK"), q.value(0)},
                           {S("PS18_BEGINPERIODE"), DatumOfNull(vanaf)},
                           {S("PS18_NAAM"), (q.value(1).toString().trimmed() + u' ' + q.value(2).toString().trimmed()).left(101)},
                           {S("PS18_STAMBOEKNUMMER"), q.value(3)},
                           {S("PS18_DATUM"), q.value(4)}};
    q.finish();
    for (const TKolommen& rij : std::as_const(rijen))
        NieuweRij(session, "PERS18", "PS18_", rij);
}

void MaakPers19bis(TEmbeddedSession& session, const TKop& kop, const QVariantList& data)
{
    const bool geenDetails = JobBool(data, 7, kop.Job);
    const QDate vanaf = DateOf(data.at(8));
    const qint64 id = NieuweRij(session, "PERS19BIS", "P19B_",
                                {{S("P19B_PERS_FK"), kop.PersID},
                                 {S("P19B_GEENDETAILS"), geenDetails ? S("+") : S("-")},
                                 {S("P19B_OPDRACHTENVANAF"), DatumOfNull(vanaf)}});
    if (geenDetails)
        return;
    for (const TOpdracht& o : Opdrachten(session, kop, vanaf.isValid() ? vanaf : kop.Datum, QDate(), true))
        NieuweRij(session, "PERS19BISDETAIL", "P19BD_",
                  {{S("P19BD_PERS19BIS_FK"), id},
                   {S("P19BD_PERSONEEL_FK"), o.Personeel},
                   {S("P19BD_PERSONEELDESCRIPTION"), PersoneelOmschrijving(o)},
                   {S("P19BD_AMBT_FK"), o.Ambt},
                   {S("P19BD_UREN"), o.Uren},
                   {S("P19BD_BEGINDATUM"), DatumOfNull(o.Begin)}});
}

TJobResult MaakPers(TEmbeddedSession& session, int job, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const TKop kop = LeesKop(session, data, job);
    MaakHoofding(session, kop);
    using enum TPersType;
    switch (kop.Type) {
    case ptPers1:
        MaakPers1(session, kop);
        break;
    case ptPers2:
        MaakPers2(session, kop, data);
        break;
    case ptPers3:
        MaakPers3(session, kop, data);
        break;
    case ptPers4:
        MaakPers4(session, kop, data);
        break;
    case ptPers5:
        MaakPers5(session, kop, data);
        break;
    case ptPers6:
        MaakPers6(session, kop, data);
        break;
    case ptPers7:
        MaakPers7(session, kop, data);
        break;
    case ptPers8:
        MaakPers8(session, kop, data);
        break;
    case ptPers9:
    case ptPers10:
        MaakPersV(session, kop, data);
        break;
    case ptPers11:
        MaakPers11(session, kop);
        break;
    case ptPers12:
        MaakPers12(session, kop, data);
        break;
    case ptPers13:
    case ptPers14:
        MaakPersVB(session, kop, data);
        break;
    case ptPers15:
        NieuweRij(session, "PERS15", "PS15_", {{S("PS15_PERS_FK"), kop.PersID}});
        break;
    case ptPers16:
    case ptPers16bis:
        MaakPers16(session, kop);
        break;
    case ptPers18:
        MaakPers18(session, kop, data);
        break;
    case ptPers19bis:
        MaakPers19bis(session, kop, data);
        break;
    default:
        // Pers 17 has no record of its own.
        break;
    }
    if (job == JobPers16tris) {
        if (jobID <= 0)
            RaiseBadJobData(job);
        session.InsertJobRow(job, jobID, 0, {{S("J_INTEGER1"), kop.PersID}, {S("J_INTEGER2"), kop.PSID}});
    }
    return {};
}

} // namespace

namespace Persjobs {

void RegisterPersJobs(TEmbeddedServer& server)
{
    QList<int> jobs;
    for (int job = JobPers1; job <= JobPers18; ++job)
        jobs << job;
    jobs << JobPers16bis << JobPers19bis << JobPers16tris;
    for (int job : std::as_const(jobs)) {
        TServerJobHandler handler;
        handler.Execute = [job](TEmbeddedSession& session, int jobID, const QVariant& data) {
            return MaakPers(session, job, jobID, data);
        };
        // The group screens make Pers 4 and Pers 5 forms with the wizard's jobs.
        handler.RightsKey = job == JobPers4   ? S("TPersWizardForm|TPers04InGroepForm")
                            : job == JobPers5 ? S("TPersWizardForm|TPers05InGroepForm")
                                              : S(cRightsWizard);
        server.RegisterJobHandler(job, std::move(handler));
    }
}

} // namespace Persjobs
