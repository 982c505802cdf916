/*
 * Prepares and executes two Office 365 management jobs. Each job has a prepare step that writes
 * proposals as job rows and an execute step that reads back the rows marked '+' under the same job
 * id, so both must agree on record type and columns. The user job selects pupils or staff by their
 * periods and accounts and puts one action per marked person in OFFICEQUEUE. The group job
 * compares the school structure with the defined groups and adds groups or their details; removing
 * details needs no prepared rows.
 */
#include "O365beheerjobs.h"

#include "CommunicatieEntiteit.h"
#include "Embeddedserver.h"
#include "MSGraphTypes.h"
#include "comn/Qumoutils.h"
#include "db/Serverjobs.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using namespace O365beheerjobs;

// The end of an open career or service relation.
const QDate cOpen(2999, 12, 31);

// Reads a date whatever way the driver hands it over: as a date, or else as the date part of a
// moment. Null gives whenNull, so callers pass cOpen for an end date and nothing where a missing
// date must stay invalid.
QDate Datum(const QVariant& value, const QDate& whenNull = QDate())
{
    if (value.isNull())
        return whenNull;
    const QDate date = value.toDate();
    return date.isValid() ? date : value.toDateTime().date();
}

void Melding(TEmbeddedSession& session, int jobType, int jobID, const QString& text)
{
    session.InsertJobRow(jobType, jobID, Serverjobs::MessageRecordType, {{S("J_MEMO"), text}});
}

// --- job 424 -----------------------------------------------------------------

struct TBeheerData
{
    int Instelling = -1;
    int Entiteit = -1;
    int Actie = 0;
    // 0 takes people with a period on the date, 1 also those whose period starts later, 2 those
    // whose periods have all ended before it.
    int Selectie = 0;
    QDate Datum;
    // When true, people with a later period are not held back from the action.
    bool Toekomst = false;
    int Profiel = -1;
};

// Turns the positional job data into fields and refuses what the steps cannot handle. At least 7
// values are needed and extra ones are ignored; both steps call it, so an invalid action,
// selection or date stops the job before anything is written.
TBeheerData BeheerData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 7)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobGebruikersbeheer});
    TBeheerData result;
    result.Instelling = data.at(0).toInt();
    result.Entiteit = data.at(1).isNull() ? -1 : data.at(1).toInt();
    result.Actie = data.at(2).toInt();
    result.Selectie = data.at(3).toInt();
    result.Datum = Datum(data.at(4));
    result.Toekomst = data.at(5).toBool();
    result.Profiel = data.at(6).isNull() ? -1 : data.at(6).toInt();
    if (!MSGraphTypes::OfficeUserGroupCalls.containsOrdinal(result.Actie))
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende actie %d"), {JobGebruikersbeheer, result.Actie});
    if (result.Selectie < 0 || result.Selectie > 2)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende selectie %d"), {JobGebruikersbeheer, result.Selectie});
    if (!result.Datum.isValid())
        Qumoutils::RaiseServerError(S("Serverjob %d: geen datum"), {JobGebruikersbeheer});
    return result;
}

// The population of the entity (0 pupils, 1 staff), after checking that it
// is the institution's entity of that population.
int Populatie(TEmbeddedSession& session, const TBeheerData& data)
{
    QSqlQuery q = session.Exec(S("SELECT IS_OFFICECOMMENTITEITLL_FK, IS_OFFICECOMMENTITEITPS_FK FROM INSTELLING "
                                 "WHERE IS_ID = :IS_ID"),
                               {{S("IS_ID"), data.Instelling}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Instelling %d niet gevonden"), {data.Instelling});
    // The null test comes first because a null column reads as 0. When both columns name the same
    // entity, the pupils win.
    if (!q.value(0).isNull() && q.value(0).toInt() == data.Entiteit)
        return RecordLeerling;
    if (!q.value(1).isNull() && q.value(1).toInt() == data.Entiteit)
        return RecordPersoneel;
    Qumoutils::RaiseServerError(S("Communicatie entiteit %d is geen entiteit van instelling %d"),
                                {data.Entiteit, data.Instelling});
}

// The population's screen gives the right: pupils' accounts need the
// pupils' user management, staff accounts the staff one.
int PopulatieMetRecht(TEmbeddedSession& session, const TBeheerData& data)
{
    // The entity must be known first, since the right to ask for depends on its population. Both
    // steps come through here, so the right is asked for again when the job is executed.
    const int populatie = Populatie(session, data);
    session.RequireRight(populatie == RecordLeerling ? S("TO365LLUserBeheerForm") : S("TO365PSUserBeheerForm"), urEdit);
    return populatie;
}

struct TAccount
{
    int ID = -1;
    QString Username;
    QString Domain;
    int Flags = 0;
    int Status = 0;
};

// The accounts of the population in the entity by person, the live one
// first (an older, deleted account stays behind it).
QHash<int, TAccount> Accounts(TEmbeddedSession& session, int entiteit, int populatie)
{
    QHash<int, TAccount> result;
    // The type is part of the filter because OFF_SOURCE_FK holds a pupil or a staff id, and those
    // come from different tables and may be equal.
    QSqlQuery q = session.Exec(S("SELECT OFF_ID, OFF_SOURCE_FK, OFF_USERNAME, OFF_DOMAIN, OFF_FLAGS, OFF_STATUSOBJECT "
                                 "FROM OFFICEID WHERE OFF_OFFICECOMMENTITEIT_FK = :OCE_ID AND OFF_TYPE = :TYPE "
                                 "ORDER BY OFF_ID"),
                               {{S("OCE_ID"), entiteit}, {S("TYPE"), populatie}});
    while (q.next()) {
        TAccount account{q.value(0).toInt(), q.value(2).toString(), q.value(3).toString(), q.value(4).toInt(),
                         q.value(5).toInt()};
        const int person = q.value(1).toInt();
        const auto found = result.constFind(person);
        const bool live = MSGraphTypes::CreatedStatus.contains(static_cast<TOfficeIDStatusObject>(account.Status));
        // The first row is kept until a live one replaces it. With rows 10 deleted, 20 live and 30
        // deleted the person ends with 20; with two live rows the higher id wins.
        if (found == result.constEnd() || live)
            result.insert(person, account);
    }
    return result;
}

// Whether a person counts as having an account: for a creation also one
// whose creation is planned.
bool HeeftAccount(const QHash<int, TAccount>& accounts, int person, bool voorCreatie)
{
    const auto found = accounts.constFind(person);
    if (found == accounts.constEnd())
        return false;
    const auto status = static_cast<TOfficeIDStatusObject>(found->Status);
    // A planned creation counts only when creating, so no second creation is proposed; for other
    // actions an account that is merely planned is not there yet.
    return MSGraphTypes::CreatedStatus.contains(status)
           || (voorCreatie && status == TOfficeIDStatusObject::OSOSchCreate);
}

// One period (career or service relation) of a person, the latest first.
struct TPeriode
{
    QDate Van;
    // Set to cOpen when the period has no end, so that comparisons need no case for null.
    QDate Tot;
    // Extra columns for the proposal row, by position: eight for a pupil, one for a staff member.
    QVariantList Velden;
};

// The period the selection takes of a person's periods at the institution
// (the latest first), or -1.
int GekozenPeriode(const QList<TPeriode>& periodes, int selectie, const QDate& datum, const QDate& uitschrijving)
{
    // The latest period comes first, so the first match is the most recent. On 1 September, with
    // one period from 1 October and one running until 30 September, selection 0 skips the first
    // and returns 1, while selection 1 returns 0.
    for (int i = 0; i < periodes.size(); ++i) {
        const TPeriode& p = periodes.at(i);
        if (selectie == 0 && p.Van <= datum && p.Tot >= datum)
            return i;
        if (selectie == 1 && p.Tot >= datum)
            return i;
    }
    if (selectie != 2 || periodes.isEmpty())
        return -1;
    // Selection 2 wants people who have left: one period that ends on or after the date, even a
    // future one, rules the person out.
    for (const TPeriode& p : periodes)
        if (p.Tot >= datum)
            return -1;
    // A pupil whose deregistration falls on or after the date still counts as present. Staff have
    // no such date here, so for them the latest period is returned.
    return uitschrijving.isValid() && uitschrijving >= datum ? -1 : 0;
}

// The people of the entity's institutions with a period starting after the date.
QSet<int> InDeToekomst(TEmbeddedSession& session, int populatie, int entiteit, const QDate& datum)
{
    // Looks across all institutions that share the entity, not just the one of the job, so a
    // person who moves to another of them is found too.
    const QString sql =
        populatie == RecordLeerling
            ? S("SELECT IU_LEERLING_FK, LB_VAN FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                "JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK WHERE IS_OFFICECOMMENTITEITLL_FK = :OCE_ID")
            : S("SELECT DV_PERSONEEL_FK, DV_VAN FROM DIENSTVERBAND JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK "
                "WHERE IS_OFFICECOMMENTITEITPS_FK = :OCE_ID");
    QSet<int> result;
    QSqlQuery q = session.Exec(sql, {{S("OCE_ID"), entiteit}});
    while (q.next())
        if (Datum(q.value(1)) > datum)
            result.insert(q.value(0).toInt());
    return result;
}

// Proposes the people an action can be applied to. It reads all periods at the institution grouped
// per person, lets GekozenPeriode pick one, drops those whose account situation does not fit the
// action, and writes one row for each person left.
void PrepareGebruikersbeheer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TBeheerData data = BeheerData(jobData);
    const int populatie = PopulatieMetRecht(session, data);
    // Creation turns the account test round: it needs people without an account, every other
    // action people with one.
    const bool creatie = data.Actie == int(TMSGraphCalltype::mgctCreateUser);
    const QHash<int, TAccount> accounts = Accounts(session, data.Entiteit, populatie);
    // A later period matters when users are deleted and when people who have left are selected;
    // otherwise the query is spared and the set stays empty.
    const bool toekomstTellen = data.Selectie == 2 || data.Actie == int(TMSGraphCalltype::mgctDeleteUser);
    const QSet<int> toekomst =
        toekomstTellen ? InDeToekomst(session, populatie, data.Entiteit, data.Datum) : QSet<int>();

    // Per person: name fields, then the periods at the institution.
    struct TPersoon
    {
        QVariantList Naam;
        int User = 0;
        QDate Uitschrijving;
        QList<TPeriode> Periodes;
    };
    // A QHash has no order, so the ids are kept apart in the order of the query.
    QList<int> volgorde;
    QHash<int, TPersoon> personen;
    if (populatie == RecordLeerling) {
        // The order matters: per person the latest period must come first, as GekozenPeriode
        // relies on it. ADMGROEP is joined with LEFT JOIN, so a career without one is kept.
        QSqlQuery q = session.Exec(
            S("SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_USER_FK, KL_CODE, LB_VAN, LB_TOT, LB_GRAADCODE, LB_LJINGRAADCODE, "
              "IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, AG_CODE, AG_OMSCHRIJVING "
              "FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
              "LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK WHERE KL_INSTELLING_FK = :IS_ID ORDER BY LL_ID, LB_VAN DESC, LB_ID"),
            {{S("IS_ID"), data.Instelling}});
        while (q.next()) {
            const int id = q.value(0).toInt();
            TPersoon& persoon = personen[id];
            // An empty list marks the first row of a person; afterwards it holds two entries, even
            // when both names are empty. The deregistration date therefore comes from the latest
            // career.
            if (persoon.Naam.isEmpty()) {
                volgorde << id;
                persoon.Naam = {q.value(1).toString().left(50), q.value(2).toString().left(50)};
                persoon.User = q.value(3).toInt();
                persoon.Uitschrijving = Datum(q.value(11));
            }
            // The position of these values matters: the proposal row below reads them back by
            // index.
            persoon.Periodes << TPeriode{Datum(q.value(5)), Datum(q.value(6), cOpen),
                                         {q.value(4).toString().left(10), q.value(7).toString().left(10),
                                          q.value(8).toString().left(10), q.value(9).toString().left(10),
                                          q.value(10), q.value(11), q.value(12).toString().left(10),
                                          q.value(13).toString().left(50)}};
        }
    } else {
        QSqlQuery q = session.Exec(S("SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_USER_FK, PS_STAMBOEKNUMMER, DV_VAN, DV_TOT "
                                     "FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
                                     "WHERE DV_INSTELLING_FK = :IS_ID ORDER BY PS_ID, DV_VAN DESC, DV_ID"),
                                   {{S("IS_ID"), data.Instelling}});
        while (q.next()) {
            const int id = q.value(0).toInt();
            TPersoon& persoon = personen[id];
            if (persoon.Naam.isEmpty()) {
                volgorde << id;
                persoon.Naam = {q.value(1).toString().left(50), q.value(2).toString().left(50)};
                persoon.User = q.value(3).toInt();
            }
            persoon.Periodes << TPeriode{Datum(q.value(5)), Datum(q.value(6), cOpen),
                                         {q.value(4).toString().left(10)}};
        }
    }

    for (int id : std::as_const(volgorde)) {
        const TPersoon& persoon = personen.value(id);
        const int gekozen = GekozenPeriode(persoon.Periodes, data.Selectie, data.Datum, persoon.Uitschrijving);
        if (gekozen < 0)
            continue;
        // True equals true skips a person who already has an account when creating; false equals
        // false skips one who has none for any other action.
        if (HeeftAccount(accounts, id, creatie) == creatie)
            continue;
        const TPeriode& periode = persoon.Periodes.at(gekozen);
        const TAccount account = accounts.value(id);
        // The row starts unmarked, so nobody is queued until the row is set to '+'. The sentinel
        // for an open end goes back to null, because it is no real date to show.
        TParamValues velden{{S("J_BOOLEAN1"), S("-")},
                            {S("J_INTEGER1"), id},
                            {S("J_TEXT1"), persoon.Naam.at(0)},
                            {S("J_TEXT2"), persoon.Naam.at(1)},
                            {S("J_DATE1"), periode.Van},
                            {S("J_DATE2"), periode.Tot == cOpen ? QVariant() : QVariant(periode.Tot)},
                            {S("J_INTEGER2"), persoon.User},
                            {S("J_INTEGER3"), account.Flags},
                            {S("J_INTEGER4"), account.ID < 0 ? QVariant() : QVariant(account.ID)},
                            {S("J_TEXT4"), account.Username.left(50)},
                            {S("J_EXTRALONGTEXT1"), account.Domain.left(150)}};
        // Execution passes over rows with this mark, even when they are ticked. It is set only
        // when the job data does not allow people with a later period.
        if (toekomst.contains(id) && !data.Toekomst)
            velden.append({S("J_BOOLEAN2"), S("+")});
        if (populatie == RecordLeerling) {
            const QVariantList& v = periode.Velden;
            velden.append({{S("J_SHORTTEXT1"), v.at(0)},
                           {S("J_SHORTTEXT2"), v.at(1)},
                           {S("J_SHORTTEXT3"), v.at(2)},
                           {S("J_SHORTTEXT4"), v.at(3)},
                           {S("J_DATE3"), v.at(4)},
                           {S("J_DATE4"), v.at(5)},
                           {S("J_SHORTTEXT5"), v.at(6)},
                           {S("J_TEXT3"), v.at(7)}});
        } else {
            // PS_STAMBOEKNUMMER goes to the same column as the IU_STAMBOEKNUMMER of a pupil.
            velden.append({S("J_SHORTTEXT4"), periode.Velden.at(0)});
        }
        session.InsertJobRow(JobGebruikersbeheer, jobID, populatie, velden);
    }
}

// Puts the action in the queue for each marked person; no call to Graph is made here. A missing
// profile or an empty selection gives a text as result instead of an error, and then nothing is
// queued.
TJobResult ExecuteGebruikersbeheer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TBeheerData data = BeheerData(jobData);
    const int populatie = PopulatieMetRecht(session, data);
    QVariant profiel;
    // The profile must belong to this very entity; with a profile of another entity the query
    // finds nothing.
    if (data.Actie == int(TMSGraphCalltype::mgctAssignLicense)) {
        QSqlQuery q = session.Exec(S("SELECT OLP_ID FROM OFFICELICPROF WHERE OLP_ID = :OLP_ID "
                                     "AND OLP_OFFICECOMMENTITEIT_FK = :OCE_ID"),
                                   {{S("OLP_ID"), data.Profiel}, {S("OCE_ID"), data.Entiteit}});
        if (!q.next())
            return TJobResult{S("Kies een licentieprofiel van de communicatie entiteit."), 0};
        profiel = data.Profiel;
    }
    // Both marks count: J_BOOLEAN1 must be '+', and J_BOOLEAN2 must not be. The null test is
    // needed because in SQL null <> '+' is not true, and ordinary rows have no J_BOOLEAN2.
    QSqlQuery rows = session.Exec(S("SELECT J_INTEGER1, J_INTEGER4 FROM JOBDATA WHERE J_JOBID = :J_JOBID "
                                    "AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = :TYPE AND J_BOOLEAN1 = '+' "
                                    "AND (J_BOOLEAN2 IS NULL OR J_BOOLEAN2 <> '+') ORDER BY J_ID"),
                                  {{S("J_JOBID"), jobID}, {S("J_JOBTYPE"), JobGebruikersbeheer}, {S("TYPE"), populatie}});
    QList<QPair<int, QVariant>> personen;
    while (rows.next())
        personen.append({rows.value(0).toInt(), rows.value(1)});
    if (personen.isEmpty())
        return TJobResult{S("Er is niemand aangevinkt: er werden geen acties in de wachtrij geplaatst."), 0};
    for (const auto& [persoon, account] : std::as_const(personen))
        session.Exec(S("INSERT INTO OFFICEQUEUE (OQ_ID, OQ_CALLTYPE, OQ_SOURCETYPE, OQ_SOURCE_FK, OQ_OFFICEID_FK, "
                       "OQ_OFFICECOMMENTITEIT_FK, OQ_INSTELLING_FK, OQ_OFFICELICPROF_FK, OQ_AANGEMAAKTOP, "
                       "OQ_VERANDERDDOOR, OQ_VERANDERDOP) VALUES (:OQ_ID, :CALL, :BRON, :PERSOON, :ACCOUNT, :OCE_ID, "
                       ":IS_ID, :OLP_ID, :QUMO_NOW, :QUMO_USER, :QUMO_NOW)"),
                     {{S("OQ_ID"), session.NextGeneratorValue(S("GEN_OFFICEQUEUE"))},
                      {S("CALL"), data.Actie},
                      {S("BRON"), populatie},
                      {S("PERSOON"), persoon},
                      {S("ACCOUNT"), account},
                      {S("OCE_ID"), data.Entiteit},
                      {S("IS_ID"), data.Instelling},
                      {S("OLP_ID"), profiel}});
    return TJobResult{};
}

// --- job 423 -----------------------------------------------------------------

struct TGroepenData
{
    int Instelling = -1;
    int Entiteit = -1;
    // With -1 the run takes every kind the entity allows.
    int Groeptype = -1;
    // With -1 there is no year: removal then covers all years and new details are stored without
    // one.
    int Schooljaar = -1;
    int Actie = GeenActie;
};

TGroepenData GroepenData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 5)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobStandaardGroepen});
    const auto number = [](const QVariant& value) { return value.isNull() ? -1 : value.toInt(); };
    return TGroepenData{number(data.at(0)), number(data.at(1)), number(data.at(2)), number(data.at(3)),
                        number(data.at(4))};
}

struct TEntiteit
{
    TCommunicatieEntiteitType Type = TCommunicatieEntiteitType::cetLeerling;
    int Flags = 0;
    QString Code;
    QString Domein;
    TOpbouwGroepsNaam Opbouw = TOpbouwGroepsNaam::ogrCodeinstellingCodeGroep;
    QString Scheiding;
};

TEntiteit LeesEntiteit(TEmbeddedSession& session, int entiteit)
{
    QSqlQuery q = session.Exec(S("SELECT OCE_TYPE, OCE_FLAGS, OCE_CODE, ES_DOMAIN, OCE_OPBOUWGROEPSNAAM, "
                                 "OCE_SCHEIDINGGROEPEN FROM OFFICECOMMENTITEIT "
                                 "LEFT JOIN EXTERNSYSTEEM ON ES_ID = OCE_EXTERNSYSTEEM_FK WHERE OCE_ID = :OCE_ID"),
                               {{S("OCE_ID"), entiteit}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Communicatie entiteit %d niet gevonden"), {entiteit});
    TEntiteit result;
    // Only 1 means staff; any other number and null give pupils.
    result.Type = q.value(0).toInt() == 1 ? TCommunicatieEntiteitType::cetPersoneel : TCommunicatieEntiteitType::cetLeerling;
    result.Flags = q.value(1).toInt();
    result.Code = q.value(2).toString();
    result.Domein = q.value(3).toString();
    const int opbouw = q.value(4).toInt();
    // Checked before the cast, since the number comes from the database; outside the range the
    // default of the struct stays.
    if (opbouw >= 0 && opbouw <= int(TOpbouwGroepsNaam::ogrCode))
        result.Opbouw = static_cast<TOpbouwGroepsNaam>(opbouw);
    result.Scheiding = q.value(5).toString();
    return result;
}

// The kinds the run takes: the given one when the entity allows it, else
// every allowed kind.
QList<TOfficeGroeptype> Groeptypes(const TEntiteit& entiteit, int gevraagd)
{
    // The request is a filter, not an override: a kind the entity does not allow gives an empty
    // list, which the prepare step reports.
    const QList<TOfficeGroeptype> toegelaten = CommunicatieEntiteit::ToegelatenGroeptypes(entiteit.Type, entiteit.Flags);
    if (gevraagd < 0)
        return toegelaten;
    QList<TOfficeGroeptype> result;
    for (TOfficeGroeptype type : toegelaten)
        if (int(type) == gevraagd)
            result << type;
    return result;
}

QString GroeptypeTekst(TOfficeGroeptype type)
{
    return MSGraphTypes::cOfficeGroeptype[int(type)].toString();
}

// The level of the structure a kind's groups are made for.
TOffice365GroepDetailtype Niveau(TOfficeGroeptype type)
{
    using namespace MSGraphTypes;
    // The sets are tried from class downwards and the first match wins; a kind in none of them is
    // made for the institution as a whole.
    if (OfficeGroepenklas.contains(type))
        return TOffice365GroepDetailtype::gdtKlas;
    if (OfficeGroepenKlasgroep.contains(type))
        return TOffice365GroepDetailtype::gdtKlasgroep;
    if (OfficeGroepenLesEenheid.contains(type))
        return TOffice365GroepDetailtype::gdtLeseenheid;
    if (OfficeGroepenLeerlinggroep.contains(type))
        return TOffice365GroepDetailtype::gdtLeerlinggroep;
    return TOffice365GroepDetailtype::gdtInstelling;
}

// A structure entry of a level: its id, its code as group names use it and
// the parts the names are built from.
struct TStructuur
{
    int ID = 0;
    QString Code;
    TO365GroupData Groep;
};

// Lists the entries of one level with the code that definitions are matched on and the name parts
// for CreateGroepNames. Each entry starts as a copy of basis, so the institution's codes are in
// all of them.
QList<TStructuur> Structuur(TEmbeddedSession& session, TOffice365GroepDetailtype niveau, int instelling,
                            int schooljaar, const QString& scheiding)
{
    QSqlQuery is = session.Exec(S("SELECT IS_CODE, IS_OFFICECODE FROM INSTELLING WHERE IS_ID = :IS_ID"),
                                {{S("IS_ID"), instelling}});
    if (!is.next())
        Qumoutils::RaiseServerError(S("Instelling %d niet gevonden"), {instelling});
    TO365GroupData basis;
    basis.Instelling = is.value(0).toString();
    basis.InstellingOfficeCode = is.value(1).toString();
    QList<TStructuur> result;
    const TParamValues params{{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}};
    switch (niveau) {
    case TOffice365GroepDetailtype::gdtInstelling:
        result << TStructuur{instelling, basis.Instelling, basis};
        break;
    case TOffice365GroepDetailtype::gdtKlas: {
        QSqlQuery q = session.Exec(S("SELECT KL_ID, KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID "
                                     "ORDER BY KL_CODE"),
                                   params);
        while (q.next()) {
            TStructuur entry{q.value(0).toInt(), q.value(1).toString(), basis};
            entry.Groep.Klascode = entry.Code;
            result << entry;
        }
        break;
    }
    case TOffice365GroepDetailtype::gdtKlasgroep: {
        QSqlQuery q = session.Exec(S("SELECT KG_ID, KL_CODE, KG_CODE FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                     "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID ORDER BY KL_CODE, KG_CODE"),
                                   params);
        while (q.next()) {
            // With separator "-", class 1A and group 2 give the code 1A-2. The code is compared
            // later with ODG_CODE, so a changed separator makes stored definitions stop matching.
            TStructuur entry{q.value(0).toInt(), q.value(1).toString() + scheiding + q.value(2).toString(), basis};
            entry.Groep.Klascode = q.value(1).toString();
            entry.Groep.Klasgroep = q.value(2).toString();
            result << entry;
        }
        break;
    }
    case TOffice365GroepDetailtype::gdtLeseenheid: {
        QSqlQuery q = session.Exec(S("SELECT LE_ID, KL_CODE, KR_CODE, LE_CODE FROM LESEENHEID "
                                     "JOIN KLAS ON KL_ID = LE_KLAS_FK JOIN KLASPARTITIE ON KR_ID = LE_KLASPARTITIE_FK "
                                     "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID ORDER BY KL_CODE, KR_CODE, LE_CODE"),
                                   params);
        while (q.next()) {
            TStructuur entry{q.value(0).toInt(),
                             q.value(1).toString() + scheiding + q.value(2).toString() + scheiding
                                 + q.value(3).toString(),
                             basis};
            entry.Groep.Klascode = q.value(1).toString();
            entry.Groep.Partitie = q.value(2).toString();
            entry.Groep.Leseenheid = q.value(3).toString();
            result << entry;
        }
        break;
    }
    case TOffice365GroepDetailtype::gdtLeerlinggroep: {
        // Pupil groups are not bound to a school year in this query, so the year is not used.
        QSqlQuery q = session.Exec(S("SELECT LLG_ID, LLG_CODE FROM LEERLINGGROEP WHERE LLG_INSTELLING_FK = :IS_ID "
                                     "ORDER BY LLG_CODE"),
                                   {{S("IS_ID"), instelling}});
        while (q.next()) {
            TStructuur entry{q.value(0).toInt(), q.value(1).toString(), basis};
            entry.Groep.LeerlingGroep = entry.Code;
            result << entry;
        }
        break;
    }
    default:
        break;
    }
    return result;
}

// A group definition as stored. Code is the structure code it was made for and serves as the link
// to the structure of another year.
struct TDefinitie
{
    int ID = 0;
    int Groeptype = 0;
    int Detailtype = 0;
    QString Code;
    QString Omschrijving;
    QString Nickname;
};

QList<TDefinitie> Definities(TEmbeddedSession& session, const TGroepenData& data)
{
    QList<TDefinitie> result;
    QSqlQuery q = session.Exec(S("SELECT ODG_ID, ODG_GROEPTYPE, ODG_DETAILTYPE, ODG_CODE, ODG_OMSCHRIJVING, ODG_NICKNAME "
                                 "FROM OFFICEDEFGROEP WHERE ODG_INSTELLING_FK = :IS_ID "
                                 "AND ODG_OFFICECOMMENTITEIT_FK = :OCE_ID ORDER BY ODG_GROEPTYPE, ODG_CODE, ODG_ID"),
                               {{S("IS_ID"), data.Instelling}, {S("OCE_ID"), data.Entiteit}});
    while (q.next())
        result << TDefinitie{q.value(0).toInt(),     q.value(1).toInt(),     q.value(2).toInt(),
                             q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
    return result;
}

// Writes proposals for the group job. Creation proposes a group for each structure entry that has
// none of that kind yet; adding details links existing definitions to the entries of the chosen
// year. When there is nothing to propose, a message row says so.
void PrepareStandaardGroepen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TGroepenData data = GroepenData(jobData);
    // Comes before the entity is read, so a job without an action does not need a valid one.
    if (data.Actie == GeenActie)
        return;
    const auto melding = [&session, jobID](const QString& text) {
        Melding(session, JobStandaardGroepen, jobID, text);
    };
    const TEntiteit entiteit = LeesEntiteit(session, data.Entiteit);
    const QList<TOfficeGroeptype> types = Groeptypes(entiteit, data.Groeptype);
    if (types.isEmpty()) {
        melding(S("Communicatie entiteit %1 laat geen standaard groepen van dit type toe.").arg(entiteit.Code));
        return;
    }
    const QList<TDefinitie> definities = Definities(session, data);
    int voorgesteld = 0;
    if (data.Actie == int(TjtO365GroepenActies::gaCreateDefGroups)) {
        // Keys of kind and code in lower case, such as "3|1a" for kind 3 and code 1A, so that a
        // difference in case does not lead to a second group.
        QSet<QString> bestaand;
        for (const TDefinitie& d : definities)
            bestaand.insert(QString::number(d.Groeptype) + QLatin1Char('|') + d.Code.toLower());
        for (TOfficeGroeptype type : types) {
            const TOffice365GroepDetailtype niveau = Niveau(type);
            for (const TStructuur& entry :
                 Structuur(session, niveau, data.Instelling, data.Schooljaar, entiteit.Scheiding)) {
                if (bestaand.contains(QString::number(int(type)) + QLatin1Char('|') + entry.Code.toLower()))
                    continue;
                TGroupName naam;
                // A name that cannot be built costs only this entry: the reason becomes a message
                // and the loop goes on.
                try {
                    naam = MSGraphTypes::CreateGroepNames(entry.Groep, entiteit.Opbouw, entiteit.Scheiding,
                                                          entiteit.Domein, type);
                } catch (const Exception& error) {
                    melding(S("%1 %2: %3").arg(GroeptypeTekst(type), entry.Code, error.Message()));
                    continue;
                }
                // New groups start marked, unlike the people of the user job, so execution takes
                // them unless the mark is removed. J_TEXT3 carries the code that becomes ODG_CODE.
                session.InsertJobRow(JobStandaardGroepen, jobID, RecordNieuweGroep,
                                     {{S("J_BOOLEAN1"), S("+")},
                                      {S("J_TEXT1"), naam.DisplayName.left(50)},
                                      {S("J_TEXT2"), naam.MailNickName.left(50)},
                                      {S("J_INTEGER1"), int(type)},
                                      {S("J_INTEGER2"), int(niveau)},
                                      {S("J_INTEGER3"), entry.ID},
                                      {S("J_TEXT3"), entry.Code.left(50)}});
                ++voorgesteld;
            }
        }
        if (voorgesteld == 0)
            melding(S("Er zijn geen nieuwe standaard groepen aan te maken."));
    } else if (data.Actie == int(TjtO365GroepenActies::gaAddDetails)) {
        for (const TDefinitie& d : definities) {
            if (!types.contains(static_cast<TOfficeGroeptype>(d.Groeptype)))
                continue;
            // The entries already linked to this definition, of its own level only, because the
            // ids of different levels come from different tables.
            QSet<int> details;
            QSqlQuery q = session.Exec(S("SELECT ODGD_SOURCE_FK FROM OFFICEDEFGROEPDET WHERE ODGD_OFFICEDEFGROEP_FK = :ODG_ID "
                                         "AND ODGD_DETAILTYPE = :TYPE"),
                                       {{S("ODG_ID"), d.ID}, {S("TYPE"), d.Detailtype}});
            while (q.next())
                details.insert(q.value(0).toInt());
            bool gevonden = false;
            for (const TStructuur& entry : Structuur(session, static_cast<TOffice365GroepDetailtype>(d.Detailtype),
                                                     data.Instelling, data.Schooljaar, entiteit.Scheiding)) {
                // The code finds the counterpart in the chosen year: a definition 1A made from an
                // earlier class 1A matches this year's 1A, which has another id.
                if (entry.Code.compare(d.Code, Qt::CaseInsensitive) != 0)
                    continue;
                // Set before the test on existing links, so the message below appears only when
                // the year has no such entry, not when it is linked already.
                gevonden = true;
                if (details.contains(entry.ID))
                    continue;
                session.InsertJobRow(JobStandaardGroepen, jobID, RecordGroepDetail,
                                     {{S("J_BOOLEAN1"), S("+")},
                                      {S("J_TEXT1"), d.Omschrijving.left(50)},
                                      {S("J_TEXT2"), d.Nickname.left(50)},
                                      {S("J_INTEGER1"), d.Groeptype},
                                      {S("J_INTEGER2"), d.Detailtype},
                                      {S("J_INTEGER3"), entry.ID},
                                      {S("J_INTEGER4"), d.ID},
                                      {S("J_TEXT3"), entry.Code.left(50)}});
                ++voorgesteld;
            }
            if (!gevonden)
                melding(S("Groep %1: geen %2 %3 in het gekozen schooljaar.")
                            .arg(d.Omschrijving,
                                 MSGraphTypes::cOffice365GroepDetailType[d.Detailtype].toString().toLower(), d.Code));
        }
        if (voorgesteld == 0)
            melding(S("Er zijn geen groepdetails op te vullen."));
    } else {
        // Removal needs no proposals, so it ends up here like an unknown action.
        Qumoutils::RaiseServerError(S("Serverjob %d: actie %d wordt niet voorbereid"), {JobStandaardGroepen, data.Actie});
    }
}

// Carries out the group job. Removal works directly on the definitions; the other two actions
// insert what is marked in the rows of the prepare step. A group that already exists gives a
// warning in the result and the rest is still made.
TJobResult ExecuteStandaardGroepen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TGroepenData data = GroepenData(jobData);
    const TEntiteit entiteit = LeesEntiteit(session, data.Entiteit);
    const QList<TOfficeGroeptype> types = Groeptypes(entiteit, data.Groeptype);
    QStringList waarschuwingen;
    if (data.Actie == int(TjtO365GroepenActies::gaRemoveGroupdetails)) {
        for (const TDefinitie& d : Definities(session, data)) {
            if (!types.contains(static_cast<TOfficeGroeptype>(d.Groeptype)))
                continue;
            // Only details are deleted, the definitions stay. Year -1 deletes those of all years;
            // with a given year, details stored without a year stay, because a comparison with
            // null is not true.
            session.Exec(S("DELETE FROM OFFICEDEFGROEPDET WHERE ODGD_OFFICEDEFGROEP_FK = :ODG_ID "
                           "AND (:SJ_ID = -1 OR ODGD_SCHOOLJAAR_FK = :SJ_ID)"),
                         {{S("ODG_ID"), d.ID}, {S("SJ_ID"), data.Schooljaar}});
        }
        return TJobResult{};
    }
    // The record type ties each action to its own proposals, so rows of the other kind under the
    // same job id are not taken.
    const int record = data.Actie == int(TjtO365GroepenActies::gaCreateDefGroups)   ? RecordNieuweGroep
                       : data.Actie == int(TjtO365GroepenActies::gaAddDetails) ? RecordGroepDetail
                                                                                 : -1;
    if (record < 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende actie %d"), {JobStandaardGroepen, data.Actie});
    QSqlQuery rows = session.Exec(S("SELECT J_TEXT1, J_TEXT2, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_TEXT3 "
                                    "FROM JOBDATA WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE "
                                    "AND J_TYPERECORD = :TYPE AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                  {{S("J_JOBID"), jobID}, {S("J_JOBTYPE"), JobStandaardGroepen}, {S("TYPE"), record}});
    QList<QVariantList> voorstellen;
    // The positions are used below: 0 and 1 the names, 2 the kind, 3 the level, 4 the structure
    // id, 5 the definition id, 6 the code.
    while (rows.next())
        voorstellen << QVariantList{rows.value(0), rows.value(1), rows.value(2), rows.value(3),
                                    rows.value(4), rows.value(5), rows.value(6)};
    for (const QVariantList& v : std::as_const(voorstellen)) {
        if (record == RecordNieuweGroep) {
            // The nickname must be unique within the entity without regard to case. The prepare
            // step looked only at kind and code within one institution, so another institution's
            // group or an earlier row of this loop can still clash.
            QSqlQuery dubbel = session.Exec(S("SELECT COUNT(*) FROM OFFICEDEFGROEP WHERE ODG_OFFICECOMMENTITEIT_FK = :OCE_ID "
                                              "AND LOWER(ODG_NICKNAME) = LOWER(:NICK)"),
                                            {{S("OCE_ID"), data.Entiteit}, {S("NICK"), v.at(1)}});
            if (dubbel.next() && dubbel.value(0).toInt() > 0) {
                waarschuwingen << S("De groep %1 bestaat al in de communicatie entiteit: niet aangemaakt.")
                                      .arg(v.at(1).toString());
                continue;
            }
            session.Exec(S("INSERT INTO OFFICEDEFGROEP (ODG_ID, ODG_INSTELLING_FK, ODG_OFFICECOMMENTITEIT_FK, "
                           "ODG_GROEPTYPE, ODG_DETAILTYPE, ODG_CODE, ODG_OMSCHRIJVING, ODG_NICKNAME, ODG_VERANDERDDOOR, "
                           "ODG_VERANDERDOP) VALUES (:ODG_ID, :IS_ID, :OCE_ID, :GROEPTYPE, :DETAILTYPE, :CODE, "
                           ":OMSCHRIJVING, :NICK, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ODG_ID"), session.NextGeneratorValue(S("GEN_OFFICEDEFGROEP"))},
                          {S("IS_ID"), data.Instelling},
                          {S("OCE_ID"), data.Entiteit},
                          {S("GROEPTYPE"), v.at(2)},
                          {S("DETAILTYPE"), v.at(3)},
                          {S("CODE"), v.at(6)},
                          {S("OMSCHRIJVING"), v.at(0)},
                          {S("NICK"), v.at(1)}});
        } else {
            // The definition id comes from the proposal; without a school year the detail is
            // stored with null, not -1.
            session.Exec(S("INSERT INTO OFFICEDEFGROEPDET (ODGD_ID, ODGD_OFFICEDEFGROEP_FK, ODGD_DETAILTYPE, "
                           "ODGD_SOURCE_FK, ODGD_SCHOOLJAAR_FK, ODGD_VERANDERDDOOR, ODGD_VERANDERDOP) VALUES (:ODGD_ID, "
                           ":ODG_ID, :DETAILTYPE, :BRON, :SJ_ID, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ODGD_ID"), session.NextGeneratorValue(S("GEN_OFFICEDEFGROEPDET"))},
                          {S("ODG_ID"), v.at(5)},
                          {S("DETAILTYPE"), v.at(3)},
                          {S("BRON"), v.at(4)},
                          {S("SJ_ID"), data.Schooljaar < 0 ? QVariant() : QVariant(data.Schooljaar)}});
        }
    }
    // The warnings are joined one per line. They do not undo the groups already inserted.
    if (waarschuwingen.isEmpty())
        return TJobResult{};
    return TJobResult{waarschuwingen.join(QLatin1Char('\n')), 1};
}

} // namespace

namespace O365beheerjobs {

void RegisterO365beheerJobs(TEmbeddedServer& server)
{
    // Each run checks the right of its population's screen.
    server.RegisterJobHandler(
        JobGebruikersbeheer,
        {.Prepare = &PrepareGebruikersbeheer, .Execute = &ExecuteGebruikersbeheer, .RightsKey = S("*")});

    // One right covers both populations here, so the steps of this job do no right check of their
    // own.
    server.RegisterJobHandler(JobStandaardGroepen, {
                                                       .Prepare = &PrepareStandaardGroepen,
                                                       .Execute = &ExecuteStandaardGroepen,
                                                       .RightsKey = S("TO365StandaardGroepsDefinitiesForm"),
                                                   });
}

} // namespace O365beheerjobs
