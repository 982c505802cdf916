/*
 * Turns one JSON request into a stored notification that waits to be sent. MaakMelding parses the
 * request and collects what is wrong with it in the check object inside its result; with errors it
 * answers them before anything is written. Otherwise BuildVraag fills the platform's request from
 * the staff record, PersonaIDRecord finds or makes the id row, and the notification row is
 * inserted last. That order is needed: the notification points at the id row and stores the HTTP
 * method that the built request settles. Unreadable job data and a second waiting plage
 * notification are raised as server errors instead of being answered.
 */
#include "persona/Personajobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaJobdata.h"
#include "persona/PersonaUtils.h"
#include "persona/PersonaVaaVragen.h"
#include "persona/PersonaVragen.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

#include <memory>

using Builtinjobs::DateOf;
using Qumoutils::RaiseServerError;

namespace {

using namespace Personajobs;

constexpr auto cRightsKey = "TPersonaMeldingForm";
// Bit 24 of PS_FLAGS: the staff member has an M-card.
constexpr int cMKaartBit = 24;

// The columns of one PERSONEEL row that BuildVraag draws on. When the staff member does not exist
// the fields keep these defaults, and MaakMelding stops on the recorded error before they are
// used.
struct TPersoneel
{
    QString Naam;
    QString Insz;
    // The platform's own id of the person. It can be empty: the sending job writes PS_PERSONAID
    // only after a successful GetPersoon consultation.
    QString PersonaID;
    QString Geslacht;
    QDate Geboortedatum;
    QDate Overlijdensdatum;
    QString Iban;
    QString Bic;
    int Flags = 0;
};

// Returns false and leaves ps untouched when there is no such staff member, so the caller can
// report that as one error among others.
bool ReadPersoneel(TEmbeddedSession& session, int psID, TPersoneel& ps)
{
    QSqlQuery q = session.Exec(S("SELECT PS_NAAM, PS_RIJKSREGISTERNUMMER, PS_PERSONAID, PS_GESLACHT, PS_GEBOORTEDATUM, "
                                 "PS_OVERLIJDENSDATUM, PS_BANKREKENING, PS_BANKREKENINGBIC, PS_FLAGS "
                                 "FROM PERSONEEL WHERE PS_ID = :PS_ID"),
                               {{S("PS_ID"), psID}});
    if (!q.next())
        return false;
    ps.Naam = q.value(0).toString();
    ps.Insz = q.value(1).toString();
    ps.PersonaID = q.value(2).toString();
    // Upper case because BuildVraag looks this text up as an enumeration name: a stored "m" has to
    // match as "M".
    ps.Geslacht = q.value(3).toString().toUpper();
    ps.Geboortedatum = DateOf(q.value(4));
    ps.Overlijdensdatum = DateOf(q.value(5));
    // An account number typed in groups is joined, and one of spaces only becomes empty, which
    // BuildVraag takes as "no account" when a person is created.
    ps.Iban = q.value(6).toString().remove(QLatin1Char(' '));
    ps.Bic = q.value(7).toString();
    // NULL reads as 0, so a staff member without flags counts as having no M-card.
    ps.Flags = q.value(8).toInt();
    return true;
}

// The platform's request for the record, filled from the staff member's data
// where this database holds it; nullptr for a type and method the platform
// has no request for.
std::unique_ptr<TPersonaVraag> BuildVraag(TPersonaMeldingTypes type, THTTPMethod method, const TPersoneel& ps,
                                          const QDate& begindatum)
{
    // GetVraagClass throws for a combination it has no request for. The exception is turned into
    // nullptr here, and MaakMelding then stores the notification with a NULL PEM_REQUESTDATA.
    const TClassInfo* cls = nullptr;
    try {
        cls = &TPersonaUtils::GetVraagClass(type, method);
    } catch (const EQumoError&) {
        return nullptr;
    }
    // created owns the new object from the start, so it is still deleted when the cast on the next
    // line fails.
    std::unique_ptr<TPersistent> created(cls->Create());
    std::unique_ptr<TPersonaVraag> vraag(dynamic_cast<TPersonaVraag*>(created.get()));
    if (!vraag)
        return nullptr;
    // From the cast up to here both pointers hold the same object; without the release it would be
    // deleted twice.
    created.release();
    if (dynamic_cast<TPersonaPersoonVraag*>(vraag.get()))
        vraag->SetEndpointID(ps.PersonaID);
    // The type checks in this method are separate ifs, not a chain, so an object that matches
    // several is filled by each. This one comes after the general person check so that the
    // national number wins if a TGetPersoonVraag is also a TPersonaPersoonVraag.
    if (auto* v = dynamic_cast<TGetPersoonVraag*>(vraag.get()))
        v->SetEndpointID(ps.Insz);
    if (auto* v = dynamic_cast<TMaakPersoonAanvraag*>(vraag.get())) {
        v->Setinsz(ps.Insz);
        // A text that matches no TGeslacht value leaves the gender unset rather than guessed.
        if (const auto g = PersonaTypes::EnumValue<TGeslacht>(ps.Geslacht))
            v->persoonsgegevens()->Setgeslacht(*g);
        v->persoonsgegevens()->Setgeboortedatum(ps.Geboortedatum);
        // Without an IBAN the BIC is left out too, so a new person never gets half an account.
        if (!ps.Iban.isEmpty()) {
            v->rekeningnummer()->Setiban(ps.Iban);
            v->rekeningnummer()->Setbic(ps.Bic);
        }
    }
    if (auto* v = dynamic_cast<TPersoonNieuweVerblijfplaatsAanvraag*>(vraag.get()))
        v->Setbegindatum(begindatum);
    if (auto* v = dynamic_cast<TPersoonNieuweBetalingsgegevensAanvraag*>(vraag.get())) {
        v->rekeningnummer()->Setiban(ps.Iban);
        v->rekeningnummer()->Setbic(ps.Bic);
        v->Setbegindatum(begindatum);
    }
    if (auto* v = dynamic_cast<TPersoonNieuweFiscaleToestandAanvraag*>(vraag.get()))
        v->Setbegindatum(begindatum);
    // Bit 24 has the value 16777216: PS_FLAGS 16777217 gives true, PS_FLAGS 1 gives false.
    if (auto* v = dynamic_cast<TMeldingMKaartAanvraag*>(vraag.get()))
        v->Setm_kaart((ps.Flags & (1 << cMKaartBit)) != 0);
    if (auto* v = dynamic_cast<TMeldingOverlijdensdatumAanvraag*>(vraag.get()))
        v->Setoverlijdensdatum(ps.Overlijdensdatum);
    // Here the person's platform id is a field of the request itself, whereas SetEndpointID above
    // puts an id in the path.
    if (auto* v = dynamic_cast<TBaseAangifteVraag*>(vraag.get()))
        v->Setpersoon_id(ps.PersonaID);
    if (auto* v = dynamic_cast<TAangifteMeldenIGUAanvraag*>(vraag.get()))
        v->Setbegindatum(begindatum);
    if (auto* v = dynamic_cast<TBaseVoordeelVraag*>(vraag.get()))
        v->Setpersoon_id(ps.PersonaID);
    return vraag;
}

// Whether the user may send a notification of the type at once for the
// institution.
bool MagMeteenVerzenden(TEmbeddedSession& session, TPersonaMeldingTypes type, int isID)
{
    // The period alone decides for this type: neither the institution's live-call bits nor a right
    // on a sending screen is looked at.
    if (type == TPersonaMeldingTypes::PlageMelding)
        return TPersonaUtils::PlagePeriodeOpen(session.UserID(), session.GetServerDateTime());
    QSqlQuery q = session.Exec(S("SELECT IS_PERSONALIVECALL FROM INSTELLING WHERE IS_ID = :IS_ID"),
                               {{S("IS_ID"), isID}});
    // LiveCallVlag is a mask, not a bit number. An unknown institution or a NULL column has no
    // bits set and falls through to the user's screen rights.
    if (q.next() && (q.value(0).toInt() & PersonaTypes::cPersonaMeldingTypes[type].LiveCallVlag) != 0)
        return true;
    for (const char* scherm : PersonaTypes::cVerzendSchermen) {
        if (session.UserRights(S(scherm)) & 1)
            return true;
    }
    return false;
}

// The platform id record of the record the notification is about, made
// when there is none yet.
qint64 PersonaIDRecord(TEmbeddedSession& session, const TPersonaMeldingJobdataRequest& request)
{
    // Kinds in InstellingsgebondenIDS have a record per institution, the others share one over all
    // institutions. For those IS_ID is bound as NULL, which switches off the institution test in
    // the SELECT and leaves PID_INSTELLING_FK empty in the INSERT.
    const bool perInstelling = PersonaTypes::InstellingsgebondenIDS.contains(request.PersonaIDType());
    const TParamValues keys{{S("PS_ID"), request.PSID()},
                            {S("TYPE"), int(request.PersonaIDType())},
                            {S("DATA_FK"), request.DataFk()},
                            {S("IS_ID"), perInstelling ? QVariant(request.ISID()) : QVariant()}};
    QSqlQuery q = session.Exec(S("SELECT PID_ID FROM PERSONAID WHERE PID_PERSONEEL_FK = :PS_ID AND PID_TYPE = :TYPE "
                                 "AND PID_DATA_FK = :DATA_FK "
                                 "AND (CAST(:IS_ID AS INTEGER) IS NULL OR PID_INSTELLING_FK = CAST(:IS_ID AS INTEGER)) "
                                 "ORDER BY PID_ID"),
                               keys);
    // An existing record is returned as it is, with its status unchanged. When several match, the
    // one with the lowest id is taken.
    if (q.next())
        return q.value(0).toLongLong();
    const qint64 id = session.NextGeneratorValue(S("GEN_PERSONAID"));
    // The INSERT reuses the bindings of the lookup, so the next notification about the same record
    // finds this row instead of making another.
    TParamValues values = keys;
    values.append({S("PID_ID"), id});
    values.append({S("STATUS"), int(TPersonaIDStatus::isTeVerzenden)});
    session.Exec(S("INSERT INTO PERSONAID (PID_ID, PID_PERSONEEL_FK, PID_INSTELLING_FK, PID_TYPE, PID_DATA_FK, "
                   "PID_STATUS, PID_VERANDERDDOOR, PID_VERANDERDOP) "
                   "VALUES (:PID_ID, :PS_ID, :IS_ID, :TYPE, :DATA_FK, :STATUS, :QUMO_USER, :QUMO_NOW)"),
                 values);
    return id;
}

// The checks after parsing do not stop at the first failure: one answer can name, for instance,
// both an unknown staff member and a missing begin date.
TJobResult MaakMelding(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const QString json = data.isEmpty() ? jobData.toString() : data.at(0).toString();
    TPersonaMeldingJobdataRequest request;
    try {
        // Blank text is thrown into the same catch as malformed JSON, so both raise the same
        // error.
        if (json.trimmed().isEmpty())
            throw EQumoError(QString());
        request.FromJsonString(json, false);
    } catch (const Exception&) {
        RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobPersonaMeldingMaken});
    }

    TQumoCreateMeldingResult result;
    // Points into result, so every error added through it is part of result.ToJsonString() without
    // copying.
    TQumoCheckVraagResult* fouten = result.VraagErrors();
    request.Validate(fouten);
    auto fout = [&](const QString& identificatie, const QString& diagnose) {
        fouten->fouten()->AddFoutBericht(identificatie, diagnose, S("FOUT"));
    };

    const TPersonaMeldingTypes type = request.MeldingType();
    const TPersonaMeldingType& soort = PersonaTypes::cPersonaMeldingTypes[type];
    // Consultations have their own table of allowed combinations of id kind and notification type.
    const bool geldig = request.Raadpleging()
                            ? TPersonaUtils::ValidGetMeldingPersonaIDCombincatie(request.PersonaIDType(), type)
                            : TPersonaUtils::ValidMeldingPersonaIDCombincatie(request.PersonaIDType(), type);
    if (!geldig)
        fout(S("PersonaIDType"), QStringLiteral("Ongeldige combinatie van PersonaID-type en meldingtype"));
    TPersoneel ps;
    if (!ReadPersoneel(session, request.PSID(), ps))
        fout(S("PSID"), QStringLiteral("Personeelslid %1 bestaat niet").arg(request.PSID()));
    // The dates of the service relation are not tested, so one that has ended also counts.
    QSqlQuery dv = session.Exec(S("SELECT 1 FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = :PS_ID "
                                  "AND DV_INSTELLING_FK = :IS_ID"),
                                {{S("PS_ID"), request.PSID()}, {S("IS_ID"), request.ISID()}});
    if (!dv.next())
        fout(S("ISID"), QStringLiteral("Het personeelslid heeft geen dienstverband in de gekozen instelling"));
    const QDate begindatum = request.BeginDatum().isValid() ? request.BeginDatum().date() : QDate();
    if (soort.NeedBegindatum && !request.Raadpleging() && !begindatum.isValid())
        fout(S("BeginDatum"),
             QStringLiteral("Een begindatum is verplicht voor de melding '%1'").arg(soort.Omschrijving.toString()));
    // A consultation changes nothing at the platform: it is always asked at once.
    if (request.DirectSend() && !request.Raadpleging() && !MagMeteenVerzenden(session, type, request.ISID()))
        fout(S("DirectSend"), QStringLiteral("U mag deze melding niet meteen verzenden"));
    // Up to here nothing has been written, so a refused request leaves no id row and no
    // notification behind.
    if (fouten->HasErrors())
        return TJobResult{result.ToJsonString()};
    // A plage notification waits at most once per staff member and
    // institution.
    if (type == TPersonaMeldingTypes::PlageMelding && !request.Raadpleging()) {
        // Status 0 and 1 are the ones the sending job lists as waiting. A notification with a
        // communication error (5) therefore does not block a new one.
        QSqlQuery wacht = session.Exec(S("SELECT 1 FROM PERSONAMELDING WHERE PEM_PERSONEEL_FK = :PS_ID "
                                         "AND PEM_INSTELLING_FK = :IS_ID AND PEM_TYPEMELDING = :TYPE "
                                         "AND PEM_STATUS IN (0, 1)"),
                                       {{S("PS_ID"), request.PSID()}, {S("IS_ID"), request.ISID()}, {S("TYPE"), int(type)}});
        if (wacht.next())
            RaiseServerError(QStringLiteral("Er zijn nog te verzenden meldingen van dit type voor dit personeelslid."));
    }

    // A consultation is a GET, whatever method the request names.
    THTTPMethod method = request.Raadpleging() ? THTTPMethod::mtGET : request.Method();
    const std::unique_ptr<TPersonaVraag> vraag = BuildVraag(type, method, ps, begindatum);
    // Outside MethodMeldingen the built request decides the method. It must be the stored one,
    // because sending looks the request class up again by type and method.
    if (vraag && !PersonaTypes::MethodMeldingen.contains(type))
        method = vraag->HttpMethod();

    const qint64 pid = PersonaIDRecord(session, request);
    QSqlQuery omgeving = session.Exec(S("SELECT DBP_PERSONAOMGEVING FROM DBPARAMS WHERE DBP_CODE = 'DBPAR'"));
    // The environment is fixed in the notification: changing DBPARAMS later does not redirect
    // those already made. A missing row or NULL gives environment 0.
    const int env = omgeving.next() ? omgeving.value(0).toInt() : 0;
    const qint64 pemID = session.NextGeneratorValue(S("GEN_PERSONAMELDING"));
    // PEM_FLAGS starts at 0, so the bit for short keys is clear and sending reads PEM_REQUESTDATA
    // with the long keys. That is why the request is written with ToJsonString(true) below; the
    // two have to change together.
    session.Exec(
        S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_METHOD, "
          "PEM_STATUS, PEM_FLAGS, PEM_OMGEVING, PEM_BEGINDATUM, PEM_HANDTEKENINGVAN_FK, PEM_AANGEMAAKTOP, "
          "PEM_AANGEMAAKTDOOR_FK, PEM_REQUESTDATA, PEM_PERSONAID_FK, PEM_VERANDERDDOOR, PEM_VERANDERDOP) "
          "VALUES (:PEM_ID, :PS_ID, :IS_ID, :TYPE, :METHOD, 0, 0, :OMGEVING, :BEGINDATUM, :HANDTEKENING, :QUMO_NOW, "
          ":QUMO_USERID, :REQUEST, :PID, :QUMO_USER, :QUMO_NOW)"),
        {{S("PEM_ID"), pemID},
         {S("PS_ID"), request.PSID()},
         {S("IS_ID"), request.ISID()},
         {S("TYPE"), int(type)},
         {S("METHOD"), int(method)},
         {S("OMGEVING"), env},
         {S("BEGINDATUM"), begindatum.isValid() ? QVariant(begindatum) : QVariant()},
         {S("HANDTEKENING"), request.HandtekeningVanPSID() > 0 ? QVariant(request.HandtekeningVanPSID()) : QVariant()},
         {S("REQUEST"), vraag ? QVariant(vraag->ToJsonString(true)) : QVariant()},
         {S("PID"), pid}});
    result.SetPEMID(int(pemID));
    result.SetSuccesSend(false);
    return TJobResult{result.ToJsonString()};
}

} // namespace

namespace Personajobs {

void RegisterPersonaJobs(TEmbeddedServer& server)
{
    // There is no Prepare step and Clean has nothing to do, because the job works from its data
    // alone and writes no job rows.
    server.RegisterJobHandler(JobPersonaMeldingMaken,
                              {
                                  .Execute = &MaakMelding,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = QString::fromLatin1(cRightsKey),
                              });
}

} // namespace Personajobs
