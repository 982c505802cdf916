// The staff-platform requests: what each one asks of the platform (method,
// api, version, endpoint, answer class), their bodies in both key forms,
// and the checks a request must pass before it may be sent.

#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaVaaAntwoorden.h"
#include "persona/PersonaVaaVragen.h"
#include "persona/PersonaVragen.h"

#include "classes/Classes.h"
#include "comn/Qumoutils.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Has exactly 36 characters, the length that the id checks further down demand, and none that need
// escaping, so it appears unchanged in the expected endpoints.
const QString cUuid = QStringLiteral("3b241101-e2bb-4255-8caf-4136c566a962");

// Gives the day-first form in which the start date error quotes the refused date, so 5 March 2025
// becomes 05/03/2025.
QString Dmy(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Qt returns a null document for malformed text, and its object is empty, so a broken body shows
// up as a mismatch in the key lists rather than a crash. QJsonObject also sorts its keys, which
// means comparisons on keys() say nothing about the order in which members were written.
QJsonObject Parse(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// (identification, diagnose, type) of every error line.
using TLine = std::tuple<QString, QString, QString>;

// Runs the real Validate and flattens its report into tuples, so a whole outcome can be compared
// in one expectation. The order of the report is kept, so tests that use this also pin the order
// in which the checks run.
std::vector<TLine> Lines(TPersonaVraag& vraag)
{
    TQumoCheckVraagResult result;
    vraag.Validate(&result);
    // The tuples hold their own QStrings, so they stay valid after result and the messages in it
    // go out of scope.
    std::vector<TLine> lines;
    for (int i = 0; i < result.fouten()->Count(); ++i) {
        const TFoutBericht* f = result.fouten()->Items(i);
        lines.emplace_back(f->identificatie(), f->diagnose(), f->type());
    }
    return lines;
}

// ------------------------------------------------------------------ the call table

struct TCallCase
{
    // Printed by SCOPED_TRACE when a row fails; it plays no part in the comparison.
    const char* Name;
    // A factory rather than a finished request: the vector copies its rows out of an initializer
    // list, and a unique_ptr member would make a row impossible to copy.
    std::function<std::unique_ptr<TPersonaVraag>()> Make;
    THTTPMethod Method;
    const char* Api;
    const char* Version;
    // Path below api and version, including the query string and any escaping, exactly as
    // Endpoint() must return it.
    const char* Endpoint;
    // Compared by address, so it has to point at the same static class info that the request
    // returns. Null means that the request names no answer class.
    const TClassInfo* Antwoord;
};

// Builds a request of the concrete type T and hands it back as the base type that the table
// stores. T has to be named at each call because it cannot be deduced from a lambda. The id is set
// before fill runs, so fill sees it and may still replace it.
template <class T>
std::unique_ptr<TPersonaVraag> With(const QString& endpointId = QString(),
                                    const std::function<void(T&)>& fill = nullptr)
{
    auto v = std::make_unique<T>();
    v->SetEndpointID(endpointId);
    // The default is an empty std::function, and calling that would throw std::bad_function_call.
    if (fill)
        fill(*v);
    return v;
}

// Deliberately short. Endpoint() does not check lengths, so ID1 is good enough for testing paths,
// although Validate would refuse it as the EndpointID of, for example, the M-kaart request, which
// wants 36 characters.
const QString cId = QStringLiteral("ID1");

// For the benefit kinds the method decides whether the id reaches the path: a POST given ID1 still
// goes to vaa/multimedia, while PUT and DELETE go to vaa/multimedia/ID1. The personal data
// requests put the id in the middle instead, as in persoon/ID1/m_kaart.
TEST(PersonaVragen, EveryRequestKnowsItsCall)
{
    const std::vector<TCallCase> cases = {
        {"GetPersoon", [] { return With<TGetPersoonVraag>(QStringLiteral("85073003328")); }, THTTPMethod::mtGET,
         "personalia", "v3", "persoon/85073003328/id", &TPersoonIdentificatieAntwoord::StaticClassInfo()},
        {"MaakPersoon", [] { return With<TMaakPersoonAanvraag>(); }, THTTPMethod::mtPOST, "personalia", "v3",
         "persoon", &TMaakPersoonAntwoord::StaticClassInfo()},
        {"Verblijfplaats", [] { return With<TPersoonNieuweVerblijfplaatsAanvraag>(cUuid); }, THTTPMethod::mtPUT,
         "personalia", "v3", "persoon/3b241101-e2bb-4255-8caf-4136c566a962/verblijfplaats",
         &TPersoonNieuweVerblijfplaatsAntwoord::StaticClassInfo()},
        {"StopVerblijfplaats", [] { return With<TStopVerblijfplaatsVraag>(cUuid); }, THTTPMethod::mtDELETE,
         "personalia", "v3", "persoon/3b241101-e2bb-4255-8caf-4136c566a962/verblijfplaats",
         &TPersoonZetVerblijfplaatsStopAntwoord::StaticClassInfo()},
        {"Betalingsgegevens", [] { return With<TPersoonNieuweBetalingsgegevensAanvraag>(cId); }, THTTPMethod::mtPUT,
         "personalia", "v3", "persoon/ID1/betalingsgegevens",
         &TPersoonNieuweBetalingsgegevensAntwoord::StaticClassInfo()},
        {"FiscaleToestand", [] { return With<TPersoonNieuweFiscaleToestandAanvraag>(cId); }, THTTPMethod::mtPUT,
         "personalia", "v3", "persoon/ID1/fiscale_toestand", &TPersoonNieuweFiscaleToestandAntwoord::StaticClassInfo()},
        {"MKaart", [] { return With<TMeldingMKaartAanvraag>(cId); }, THTTPMethod::mtPUT, "personalia", "v3",
         "persoon/ID1/m_kaart", &TMeldingMKaartAntwoord::StaticClassInfo()},
        {"Overlijden", [] { return With<TMeldingOverlijdensdatumAanvraag>(cId); }, THTTPMethod::mtPUT, "personalia",
         "v3", "persoon/ID1/overlijdensdatum", &TMeldingOverlijdensdatumAntwoord::StaticClassInfo()},
        {"IGU", [] { return With<TAangifteMeldenIGUAanvraag>(); }, THTTPMethod::mtPOST, "aangifte", "v1", "igu",
         nullptr},
        {"Plage", [] { return With<TAangifteMeldenPlageAanvraag>(); }, THTTPMethod::mtPOST, "aangifte", "v1", "plage",
         &TAangiftePlageMeldingAntwoord::StaticClassInfo()},
        {"PlageDelete", [] { return With<TAangiftePlageDELETE>(cId); }, THTTPMethod::mtDELETE, "aangifte", "v1",
         "plage/ID1", &TAangiftePlageMeldingAntwoord::StaticClassInfo()},
        {"MultimediaPost", [] { return With<TVAAMeldenMultimediaAanvraag>(cId); }, THTTPMethod::mtPOST, "voordeel",
         "v1", "vaa/multimedia", &TVAAMultimediaMeldingAntwoord::StaticClassInfo()},
        {"MultimediaPut", [] { return With<TVAAWijzigenMultimediaAanvraag>(cId); }, THTTPMethod::mtPUT, "voordeel",
         "v1", "vaa/multimedia/ID1", &TVAAMultimediaMeldingAntwoord::StaticClassInfo()},
        {"MultimediaDelete", [] { return With<TVAAMultimediaDELETE>(cId); }, THTTPMethod::mtDELETE, "voordeel", "v1",
         "vaa/multimedia/ID1", nullptr},
        {"WagenPost", [] { return With<TVAAMeldenBedrijfswagenAanvraag>(cId); }, THTTPMethod::mtPOST, "voordeel",
         "v1", "vaa/bedrijfswagen", &TVAABedrijfswagenMeldingAntwoord::StaticClassInfo()},
        {"WagenPut", [] { return With<TVAAWijzigenBedrijfswagenAanvraag>(QStringLiteral("x")); }, THTTPMethod::mtPUT,
         "voordeel", "v1", "vaa/bedrijfswagen/x", &TVAABedrijfswagenMeldingAntwoord::StaticClassInfo()},
        {"WagenDelete", [] { return With<TVAABedrijfswagenDELETE>(cId); }, THTTPMethod::mtDELETE, "voordeel", "v1",
         "vaa/bedrijfswagen/ID1", nullptr},
        {"HuisbewaarderPost", [] { return With<TVAAMeldenHuisbewaarderAanvraag>(cId); }, THTTPMethod::mtPOST,
         "voordeel", "v1", "vaa/huisbewaarder", &TVAAHuisbewaarderMeldingAntwoord::StaticClassInfo()},
        {"HuisbewaarderPut", [] { return With<TVAAWijzigenHuisbewaarderAanvraag>(cId); }, THTTPMethod::mtPUT,
         "voordeel", "v1", "vaa/huisbewaarder/ID1", &TVAAHuisbewaarderMeldingAntwoord::StaticClassInfo()},
        {"HuisbewaarderDelete", [] { return With<TVAAHuisbewaarderDELETE>(cId); }, THTTPMethod::mtDELETE, "voordeel",
         "v1", "vaa/huisbewaarder/ID1", nullptr},
        {"FietsleasePost", [] { return With<TVAAMeldenFietsleaseAanvraag>(cId); }, THTTPMethod::mtPOST, "voordeel",
         "v1", "fietslease", &TVAAFietsleaseMeldingAntwoord::StaticClassInfo()},
        {"FietsleasePut", [] { return With<TVAAWijzigenFietsLeaseAanvraag>(cId); }, THTTPMethod::mtPUT, "voordeel",
         "v1", "fietslease/ID1", &TVAAFietsleaseMeldingAntwoord::StaticClassInfo()},
        {"FietsleaseDelete", [] { return With<TVAAFietsLeaseDELETE>(cId); }, THTTPMethod::mtDELETE, "voordeel", "v1",
         "fietslease/ID1", nullptr},
        // Consultations: a fresh one (size 10, page 0) sends no query.
        {"MultimediaGet", [] { return With<TVAAMultimediaGet>(); }, THTTPMethod::mtGET, "voordeel", "v1",
         "vaa/multimedia", &TVAAGetMultimediaAntwoord::StaticClassInfo()},
        {"WagenGet", [] { return With<TVAABedrijfswagenGet>(); }, THTTPMethod::mtGET, "voordeel", "v1",
         "vaa/bedrijfswagen", &TVAAGetBedrijswagenAntwoord::StaticClassInfo()},
        {"HuisbewaarderGet25",
         [] { return With<TVAAHuisbewaarderGet>(QString(), [](TVAAHuisbewaarderGet& g) { g.Setsize(25); }); },
         THTTPMethod::mtGET, "voordeel", "v1", "vaa/huisbewaarder?size=25",
         &TVAAGetHuisbewaarderAntwoord::StaticClassInfo()},
        {"FietsleaseGet", [] { return With<TVAAFietsLeaseGet>(); }, THTTPMethod::mtGET, "voordeel", "v1",
         "fietslease", &TVAAGetFietsleaseAntwoord::StaticClassInfo()},
        {"MultimediaGetPersonPageMonths",
         [] {
             // Combines several filters to pin their order in the query: person, page, start, end.
             // The size stays at its default of 10 and is therefore missing from the expected
             // text.
             return With<TVAAMultimediaGet>(QString(), [](TVAAMultimediaGet& g) {
                 g.SetpersoonID(cUuid);
                 g.SetPage(2);
                 // Multimedia searches by month, so the day is dropped: 1 March 2024 is sent as
                 // 2024-03 and 31 May 2024 as 2024-05.
                 g.Setzoek_periode_start(QDate(2024, 3, 1));
                 g.Setzoek_periode_einde(QDate(2024, 5, 31));
             });
         },
         THTTPMethod::mtGET, "voordeel", "v1",
         "vaa/multimedia?persoon_id=3b241101-e2bb-4255-8caf-4136c566a962&page=2&zoek_periode_start=2024-03"
         "&zoek_periode_einde=2024-05",
         &TVAAGetMultimediaAntwoord::StaticClassInfo()},
        {"WagenGetDays",
         [] {
             return With<TVAABedrijfswagenGet>(QString(), [](TVAABedrijfswagenGet& g) {
                 // A size of 0 is left out of the query just like the default of 10; the caretaker
                 // row above shows that 25 is sent.
                 g.Setsize(0);
                 // Company cars search by day, so the same date that multimedia cuts to 2024-05 is
                 // sent here as 2024-05-31. Setting the end alone also shows that it does not need
                 // a start, and that the first parameter present gets the question mark.
                 g.Setzoek_periode_einde(QDate(2024, 5, 31));
             });
         },
         THTTPMethod::mtGET, "voordeel", "v1", "vaa/bedrijfswagen?zoek_periode_einde=2024-05-31",
         &TVAAGetBedrijswagenAntwoord::StaticClassInfo()},
    };
    for (const TCallCase& c : cases) {
        // The checks below are EXPECTs, so the loop carries on after a bad row; the trace tells
        // which row each failure belongs to.
        SCOPED_TRACE(c.Name);
        const auto vraag = c.Make();
        EXPECT_EQ(vraag->HttpMethod(), c.Method);
        EXPECT_EQ(vraag->api(), QLatin1String(c.Api));
        EXPECT_EQ(vraag->version(), QLatin1String(c.Version));
        EXPECT_EQ(vraag->Endpoint(), QString::fromUtf8(c.Endpoint));
        // Compares pointers, not class names; for the rows with nullptr the request itself must
        // return null.
        EXPECT_EQ(vraag->AntwoordClass(), c.Antwoord);
    }
}

// Derives straight from the company car kind and claims GET, a combination for which the kind has
// no path. Endpoint() must then throw instead of returning some default path.
TEST(PersonaVragen, ABenefitKindWithoutAPathFormRefusesTheMethod)
{
    // A benefit kind class answers GET only through its consultation class.
    class TGetWagen : public TVAABedrijfswagenAanvraag
    {
    public:
        // The answer class plays no role in this test, so null will do.
        const TClassInfo* AntwoordClass() const override { return nullptr; }
        THTTPMethod HttpMethod() const override { return THTTPMethod::mtGET; }
    };
    TGetWagen vraag;
    // A try block instead of EXPECT_THROW, because the text of the error is checked as well as its
    // type.
    try {
        (void)vraag.Endpoint();
        // Reached only when Endpoint() returns normally; FAIL also leaves the test, so the
        // validation check at the end is then skipped.
        FAIL() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid http method"));
    }
    // Nor does a GET collect any benefit error.
    EXPECT_TRUE(Lines(vraag).empty());
}

// Ids are percent-encoded before they are placed in a path or query, so their characters cannot
// act as separators. Slash becomes %2F, question mark %3F, equals sign %3D and ampersand %26,
// while dots stay as they are.
TEST(PersonaVragen, PathIdsCannotLeaveTheirSegment)
{
    TPersoonNieuweVerblijfplaatsAanvraag vraag;
    vraag.SetEndpointID(QStringLiteral("../../beheer?x=1&y"));
    EXPECT_EQ(vraag.Endpoint(), QStringLiteral("persoon/..%2F..%2Fbeheer%3Fx%3D1%26y/verblijfplaats"));
    TVAAMultimediaGet get;
    // Unescaped, this id would read as two parameters, persoon_id=a and size=1000. Encoded, it
    // remains a single value.
    get.SetpersoonID(QStringLiteral("a&size=1000"));
    EXPECT_EQ(get.Endpoint(), QStringLiteral("vaa/multimedia?persoon_id=a%26size%3D1000"));
}

// Page 0 is the state of a fresh consultation, which sends no page parameter. Both 0 and 1 lead to
// 2, and from there each call adds one, so a caller can start from a fresh request without asking
// for page 1 again.
TEST(PersonaVragen, NextpageSkipsFromZeroToTwo)
{
    TVAAFietsLeaseGet get;
    get.Nextpage();
    EXPECT_EQ(get.Page(), 2);
    get.Nextpage();
    EXPECT_EQ(get.Page(), 3);
    get.SetPage(1);
    get.Nextpage();
    EXPECT_EQ(get.Page(), 2);
    // The page appears as soon as it is set, while the size, still at its default, stays out.
    EXPECT_EQ(get.Endpoint(), QStringLiteral("fietslease?page=2"));
}

// ------------------------------------------------------------------ JSON bodies

TEST(PersonaVragen, CreatePersonBodyInBothKeyFormsReadsBackEqual)
{
    // Fills a request, writes it with full names and with compact keys, reads each text into a new
    // request and writes that one in the opposite form. Equal texts at the end show that neither
    // form loses or mixes up a member that was filled in here.
    TMaakPersoonAanvraag vraag;
    vraag.Setinsz(QStringLiteral("85073003328"));
    vraag.persoonsgegevens()->Setgeslacht(TGeslacht::V);
    vraag.persoonsgegevens()->Setgeboortedatum(QDate(1985, 7, 30));
    vraag.rekeningnummer()->Setiban(QStringLiteral("BE68539007547034"));
    vraag.rekeningnummer()->Setbic(QStringLiteral("GKCCBEBB"));
    vraag.fiscale_toestand()->kinderen_ten_laste()->Setaantal_personen(2);
    vraag.fiscale_toestand()->kinderen_ten_laste()->Setwaarvan_invalide(1);
    vraag.fiscale_toestand()->Setzorgbehoevenden(1);
    // The partner and the residence are optional and their getters can return null, as the next
    // test shows. They are therefore created here and handed over, whereas the bank account,
    // personal data and dependent children are filled directly through their getters.
    auto* partner = new TFiscaleToestandPartner;
    partner->Setpartner_beroepsinkomen(Tpartner_beroepsinkomen::BEPERKT_INKOMEN);
    partner->Setpartner_invalide(true);
    vraag.fiscale_toestand()->Setfiscale_toestand_partner(partner);
    auto* adres = new PersonaVragen::TAdres;
    adres->Setstraatnaam(QStringLiteral("Kerkstraat"));
    adres->Setgemeente(QStringLiteral("Gent"));
    adres->Setlandcode(QStringLiteral("150"));
    vraag.Setverblijfplaats(adres);
    vraag.SetingerichteInstellingsstructuur(QStringLiteral("311"));

    // With true the keys are the full member names; with false they are the compact ones.
    const QString names = vraag.ToJsonString(true);
    const QString compact = vraag.ToJsonString(false);
    const QJsonObject n = Parse(names);
    // The expected names are in alphabetical order because QJsonObject sorts its keys, not because
    // the request writes them that way.
    EXPECT_EQ(n.keys(), (QStringList{"fiscale_toestand", "ingerichteInstellingsstructuur", "insz", "persoonsgegevens",
                                     "rekeningnummer", "verblijfplaats"}));
    EXPECT_EQ(n["persoonsgegevens"].toObject()["geboortedatum"].toString(), QStringLiteral("1985-07-30"));
    EXPECT_EQ(n["persoonsgegevens"].toObject()["geslacht"].toString(), QStringLiteral("V"));
    const QJsonObject c = Parse(compact);
    // The six members written under their names above must come back as six letters, so a member
    // missing from one of the two forms is noticed.
    EXPECT_EQ(c.keys(), (QStringList{"A", "B", "C", "D", "E", "F"}));
    const QJsonObject fiscaal = c["D"].toObject();
    // The partner sits under p5 instead of a letter. It comes last because lower case sorts after
    // upper case.
    EXPECT_EQ(fiscaal.keys(), (QStringList{"A", "B", "C", "D", "E", "p5"}));
    EXPECT_EQ(fiscaal["p5"].toObject()["A"].toString(), QStringLiteral("BEPERKT_INKOMEN"));

    TMaakPersoonAanvraag fromNames;
    // Mind the flag: here true means compact keys, the reverse of ToJsonString, where true means
    // full names. Text written with true must be read with false.
    fromNames.FromJsonString(names, false);
    TMaakPersoonAanvraag fromCompact;
    fromCompact.FromJsonString(compact, true);
    // Each copy is written in the form it was not read from, so the key mapping is tested in both
    // directions.
    EXPECT_EQ(fromNames.ToJsonString(false), compact);
    EXPECT_EQ(fromCompact.ToJsonString(true), names);
    // ASSERT rather than EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(fromCompact.verblijfplaats(), nullptr);
    EXPECT_EQ(fromCompact.verblijfplaats()->gemeente(), QStringLiteral("Gent"));
    ASSERT_NE(fromCompact.fiscale_toestand()->fiscale_toestand_partner(), nullptr);
    EXPECT_TRUE(fromCompact.fiscale_toestand()->fiscale_toestand_partner()->partner_invalide());
}

TEST(PersonaVragen, AbsentPartnerAndResidenceStayAbsent)
{
    TMaakPersoonAanvraag vraag;
    // A minimal compact body: A is the insz, D the fiscal state, and C within D is
    // zorgbehoevenden, which is why 2 is expected there.
    vraag.FromJsonString(QStringLiteral(R"({"A":"85073003328","D":{"C":2}})"), true);
    EXPECT_EQ(vraag.verblijfplaats(), nullptr);
    EXPECT_EQ(vraag.fiscale_toestand()->fiscale_toestand_partner(), nullptr);
    EXPECT_EQ(vraag.fiscale_toestand()->zorgbehoevenden(), 2);
    // The dependent children object exists even when the body has none, so it can be used without
    // a null check, unlike the partner.
    EXPECT_FALSE(vraag.fiscale_toestand()->kinderen_ten_laste()->PersonenTenLaste());
}

// The kind of use is a one-way member: written once it differs from NVT, but ignored when a body
// is read. Code that restores a request from its own JSON must set it again.
TEST(PersonaVragen, KindOfUseIsWrittenOnlyWhenGivenAndNeverRead)
{
    TVAAMeldenMultimediaAanvraag vraag;
    vraag.Setadministratieve_toestand_code(12);
    vraag.Settype(TTypeMultimedia::VAST_INTERNET);
    vraag.Setjaarlijkse_eigen_bijdrage(Currency::FromDouble(120.5));
    vraag.Setpersoon_id(cUuid);
    // Only the month is kept: 17 May 2024 is written as 2024-05 and reads back as 1 May.
    vraag.SetBeginMaand(QDate(2024, 5, 17));

    // NVT, empty end month and empty software id: all three left out.
    QJsonObject n = Parse(vraag.ToJsonString(true));
    // The onderzoeker key is present although this test never sets it, so being unset does not by
    // itself keep a member out of the body.
    EXPECT_EQ(n.keys(), (QStringList{"administratieve_toestand_code", "beginmaand", "jaarlijkse_eigen_bijdrage",
                                     "onderzoeker", "persoon_id", "type"}));
    EXPECT_EQ(n["beginmaand"].toString(), QStringLiteral("2024-05"));
    EXPECT_DOUBLE_EQ(n["jaarlijkse_eigen_bijdrage"].toDouble(), 120.5);

    // Fills the three members that were left out above, which takes the body from six keys to the
    // nine letters A to I.
    vraag.Setsoort_gebruik(TSoortGebruik::SPLIT_BILL);
    vraag.SetEindMaand(QDate(2024, 12, 1));
    vraag.Setschoolsoftware_id(QStringLiteral("QUMO-7"));
    const QString compact = vraag.ToJsonString(false);
    const QJsonObject c = Parse(compact);
    EXPECT_EQ(c.keys(), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I"}));
    EXPECT_EQ(c["E"].toString(), QStringLiteral("SPLIT_BILL"));

    TVAAMeldenMultimediaAanvraag terug;
    terug.FromJsonString(compact, true);
    // The text that was read does hold SPLIT_BILL under E, so NVT here proves that the reader
    // skips it.
    EXPECT_EQ(terug.soort_gebruik(), TSoortGebruik::NVT);
    EXPECT_EQ(terug.eindmaand(), QStringLiteral("2024-12"));
    EXPECT_EQ(terug.schoolsoftware_id(), QStringLiteral("QUMO-7"));
    EXPECT_EQ(terug.jaarlijkse_eigen_bijdrage(), Currency::FromDouble(120.5));
    // Months widen to whole days: the start becomes the first day of its month and the end the
    // last, so 2024-12 gives 31 December 2024.
    EXPECT_EQ(terug.GetBegindatum(), QDate(2024, 5, 1));
    EXPECT_EQ(terug.GetEindDatum(), QDate(2024, 12, 31));
}

TEST(PersonaVragen, BenefitBodiesCarryTheirKeys)
{
    TVAAMeldenBedrijfswagenAanvraag wagen;
    wagen.Setnummerplaat(QStringLiteral("1ABC123"));
    wagen.Setbegindatum(QDate(2025, 1, 1));
    wagen.Seteinddatum(QDate(2025, 12, 31));
    wagen.Settype_gebruik(TTypeGebruikBedrijfswagen::WOON_WERK);
    const QJsonObject w = Parse(wagen.ToJsonString(false));
    // The compact letters are not a plain run: J is absent and the start date sits under K. Take
    // the letters from the request rather than counting members.
    EXPECT_EQ(w.keys(), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "K"}));
    EXPECT_EQ(w["K"].toString(), QStringLiteral("2025-01-01"));
    EXPECT_EQ(w["G"].toString(), QStringLiteral("WOON_WERK"));

    // Left completely unfilled to show which keys a change of a caretaker benefit carries anyway.
    // Its end date key is written even when unset, unlike the end month of multimedia, and there
    // is no key for the person or the start date.
    TVAAWijzigenHuisbewaarderAanvraag huis;
    EXPECT_EQ(Parse(huis.ToJsonString(true)).keys(),
              (QStringList{"administratieve_toestand_code", "einddatum", "jaarlijks_waarde_voordeel",
                           "jaarlijkse_eigen_bijdrage", "onderzoeker", "vergoeding_elektriciteit",
                           "vergoeding_verwarming"}));

    TVAAMeldenFietsleaseAanvraag fiets;
    fiets.Setflexbudget(Currency(500));
    fiets.Setbegindatum_gevorderde_leasekost(QDate(2025, 3, 1));
    const QString compact = fiets.ToJsonString(false);
    EXPECT_EQ(Parse(compact).keys(), (QStringList{"A", "B", "C", "D", "E"}));
    TVAAMeldenFietsleaseAanvraag terug;
    terug.FromJsonString(compact, true);
    // Compares the complete text, so members that were never filled must survive the round trip
    // too.
    EXPECT_EQ(terug.ToJsonString(false), compact);

    // A delete sends no body members.
    TVAAMultimediaDELETE weg;
    // The id is set to show that it does not leak into the body. A delete has the fields of its
    // benefit kind as well, yet writes none of them.
    weg.SetpersonaID(cId);
    EXPECT_EQ(weg.ToJsonString(true), QStringLiteral("{}"));
}

// ------------------------------------------------------------------ validation

struct TValidateCase
{
    // Names the row in the trace of a failure.
    const char* Name;
    std::function<std::unique_ptr<TPersonaVraag>()> Make;
    // The lines in the order in which Validate reports them; an empty list means that the request
    // passes.
    std::vector<TLine> Expected;
};

// A report request of each kind with every field check passing.
template <class T>
std::unique_ptr<T> Valid()
{
    // Gives each kind values that pass, so a row only has to break what it is about. The blocks
    // use if constexpr because the setters differ per kind: with a plain if, all of them would
    // have to compile for each T.
    auto v = std::make_unique<T>();
    if constexpr (std::is_base_of_v<TBaseVoordeelVraag, T>) {
        // Set for the POST requests too, although they do not need it. The rows about a missing id
        // clear it again.
        v->SetpersonaID(cId);
        v->Setpersoon_id(cUuid);
    }
    if constexpr (std::is_base_of_v<TVAAMultimediaAanvraag, T>) {
        v->Setadministratieve_toestand_code(1);
        // A tablet may leave the kind of use at NVT; an internet type would need one and get error
        // 13009.
        v->Settype(TTypeMultimedia::TABLET);
        v->SetBeginMaand(QDate(2024, 5, 1));
    }
    if constexpr (std::is_base_of_v<TVAABedrijfswagenAanvraag, T>) {
        v->Setadministratieve_toestand_code(99);
        v->Setnummerplaat(QStringLiteral("1ABC123"));
        v->Setjaarlijks_waarde_voordeel(Currency(1000));
        // Equal to the yearly value on purpose: the own contribution may reach the value but not
        // exceed it. The row with 1000.01 shows the other side of the limit.
        v->Setjaarlijkse_eigen_bijdrage(Currency(1000));
        v->Setbegindatum(QDate(2025, 1, 1));
    }
    if constexpr (std::is_base_of_v<TVAAHuisbewaarderAanvraag, T>) {
        v->Setadministratieve_toestand_code(5);
        v->Setjaarlijks_waarde_voordeel(Currency(800));
        v->Setjaarlijkse_eigen_bijdrage(Currency(200));
        v->Setbegindatum(QDate(2025, 1, 1));
    }
    if constexpr (std::is_base_of_v<TVAAFietsleaseAanvraag, T>) {
        v->Setflexbudget(Currency(100));
        // Equal to the flexible budget, which is still allowed; 100.01 is refused with 13036.
        v->Setgevorderde_leasekost(Currency(100));
        // Both dates lie in 2025, the first lease year accepted, and in one calendar year, so
        // neither 13037 nor 13040 is raised.
        v->Setbegindatum_gevorderde_leasekost(QDate(2025, 3, 1));
        v->Seteinddatum_gevorderde_leasekost(QDate(2025, 12, 31));
    }
    return v;
}

// Turns a small change into a factory for the table. The change is captured by value because the
// factory runs long after this call has returned, and each run starts from a new valid request, so
// rows cannot influence one another.
template <class T>
std::function<std::unique_ptr<TPersonaVraag>()> Make(std::function<void(T&)> change)
{
    return [change] {
        auto v = Valid<T>();
        change(*v);
        return std::unique_ptr<TPersonaVraag>(std::move(v));
    };
}

// The type on lines from a kind's own checks. Lines from the general field checks, such as length,
// format or required, have an empty type.
const QString F = QStringLiteral("FOUT");
// The trailing space is part of the message; the comparison is exact, so it has to stay.
const QString cMultimediaId = QStringLiteral("MultimediaMeldingID is verplicht in te geven ");
const QString c13005 =
    QStringLiteral("De jaarlijkse eigen bijdrage mag niet groter zijn dan het jaarlijks waarde voordeel.");

TEST(PersonaVragen, ValidateAddsTheKindsOwnChecks)
{
    // Taken from the shared constant instead of being spelled out, so these rows follow a change
    // of its wording; the code w2002 is still fixed here.
    const QString w2002 = PersonaFouten::cWError2002.Fout.toString();
    const std::vector<TValidateCase> cases = {
        // multimedia
        {"MultimediaValid", Make<TVAAMeldenMultimediaAanvraag>([](auto&) {}), {}},
        {"MultimediaLaptopSplitBill", Make<TVAAWijzigenMultimediaAanvraag>([](auto& v) {
             // A laptop is not an internet or telephone type, so any kind of use other than NVT is
             // one too many.
             v.Settype(TTypeMultimedia::PC_LAPTOP);
             v.Setsoort_gebruik(TSoortGebruik::SPLIT_BILL);
         }),
         {{"13008",
           "Soort gebruik mag enkel ingevuld zijn bij multimedia type vast internet, mobiel internet of "
           "telefoonabonnement.",
           F}}},
        {"MultimediaInternetNvt",
         Make<TVAAWijzigenMultimediaAanvraag>([](auto& v) { v.Settype(TTypeMultimedia::VAST_INTERNET); }),
         {{"13009",
           "Soort gebruik moet verplicht ingevuld zijn bij multimedia type vast internet, mobiel internet of "
           "telefoonabonnement.",
           F}}},
        {"MultimediaTabletNvt", Make<TVAAWijzigenMultimediaAanvraag>([](auto& v) {
             v.Settype(TTypeMultimedia::TABLET);
         }),
         {}},
        {"MultimediaEndBeforeStart", Make<TVAAWijzigenMultimediaAanvraag>([](auto& v) {
             // The valid start is May 2024, so an end in April comes before it. The next row shows
             // that ending in the start month itself is fine.
             v.SetEindMaand(QDate(2024, 4, 1));
         }),
         {{"40007", "Begindatum ligt na de einddatum", F}}},
        {"MultimediaEndInStartMonth", Make<TVAAWijzigenMultimediaAanvraag>([](auto& v) {
             v.SetEindMaand(QDate(2024, 5, 1));
         }),
         {}},
        {"MultimediaPutWithoutId", Make<TVAAWijzigenMultimediaAanvraag>([](auto& v) { v.SetpersonaID({}); }),
         {{"0", cMultimediaId, F}}},
        {"MultimediaDeleteWithoutId", Make<TVAAMultimediaDELETE>([](auto& v) {
             // Adds a combination that a PUT would refuse with 13008. The single expected line
             // shows that a delete checks its id and leaves the benefit's contents alone.
             v.SetpersonaID({});
             v.Settype(TTypeMultimedia::PC_LAPTOP);
             v.Setsoort_gebruik(TSoortGebruik::SPLIT_BILL);
         }),
         {{"0", cMultimediaId, F}}},
        {"MultimediaPostFields", Make<TVAAMeldenMultimediaAanvraag>([](auto& v) {
             // A POST has no id to refer to yet, so clearing it adds no line. The lines that do
             // follow come in the order of the checks, with the end month ahead of the start
             // month, not in the order of the setters here.
             v.SetpersonaID({});
             v.Setadministratieve_toestand_code(0);
             v.Setbeginmaand({});
             // This setter takes raw text, whereas SetEindMaand, which differs only in capitals,
             // takes a date and formats it. That is how a one-digit month gets in here and misses
             // the required two digits.
             v.Seteindmaand(QStringLiteral("2024-5"));
         }),
         {{"VAAMeldenMultimediaAanvraag.administratieve_toestand_code", "Waarde 0 moet minimum 1 of maximum 99 zijn",
           ""},
          {"VAAMeldenMultimediaAanvraag.eindmaand", "veld voldoet niet aan tekenreeks formaat ^[0-9]{4}-[0-9]{2}$",
           ""},
          {"VAAMeldenMultimediaAanvraag.beginmaand", "Waarde is verplicht", ""}}},
        // company car
        {"WagenValid", Make<TVAAMeldenBedrijfswagenAanvraag>([](auto&) {}), {}},
        {"WagenOwnAboveValue", Make<TVAAWijzigenBedrijfswagenAanvraag>([](auto& v) {
             v.Setjaarlijkse_eigen_bijdrage(Currency::FromDouble(1000.01));
         }),
         {{"13005", c13005, F}}},
        {"WagenPutWithoutId", Make<TVAAWijzigenBedrijfswagenAanvraag>([](auto& v) { v.SetpersonaID({}); }),
         {{"0", "bedrijfswagen_melding_id is verplicht in te geven ", F}}},
        {"WagenDeleteWithoutId", Make<TVAABedrijfswagenDELETE>([](auto& v) {
             v.SetpersonaID({});
             // Far above the value of 1000, which would give 13005 on a change but goes unreported
             // on a delete.
             v.Setjaarlijkse_eigen_bijdrage(Currency(5000));
         }),
         {{"0", "bedrijfswagen_melding_id is verplicht in te geven ", F}}},
        {"WagenPlate", Make<TVAAMeldenBedrijfswagenAanvraag>([](auto& v) {
             // Fails on two counts, lower case letters and dashes, but the pattern is tested as a
             // whole and gives one line.
             v.Setnummerplaat(QStringLiteral("1-abc-123"));
             v.Setbegindatum({});
         }),
         {{"VAAMeldenBedrijfswagenAanvraag.nummerplaat", "veld voldoet niet aan tekenreeks formaat ^[A-Z0-9]+$", ""},
          {"VAAMeldenBedrijfswagenAanvraag.begindatum", "Waarde is verplicht", ""}}},
        // caretaker
        {"HuisbewaarderValid", Make<TVAAMeldenHuisbewaarderAanvraag>([](auto&) {}), {}},
        {"HuisbewaarderNegative", Make<TVAAWijzigenHuisbewaarderAanvraag>([](auto& v) {
             // One negative value triggers two checks: the contribution of 0 is larger than -1,
             // giving 13005, and -1 is below 0, giving 13019.
             v.Setjaarlijks_waarde_voordeel(Currency(-1));
             v.Setjaarlijkse_eigen_bijdrage(Currency(0));
         }),
         {{"13005", c13005, F}, {"13019", "Het jaarlijkse waarde voordeel mag niet kleiner zijn dan 0.", F}}},
        {"HuisbewaarderDeleteWithoutId", Make<TVAAHuisbewaarderDELETE>([](auto& v) {
             v.SetpersonaID({});
             v.Setjaarlijks_waarde_voordeel(Currency(-1));
         }),
         {{"0", "Huisbewaarder_melding_id is verplicht in te geven ", F}}},
        // bicycle lease
        {"FietsValid", Make<TVAAMeldenFietsleaseAanvraag>([](auto&) {}), {}},
        {"FietsAcrossYears", Make<TVAAWijzigenFietsLeaseAanvraag>([](auto& v) {
             // Starting in 2024 is too early, and ending in 2025 makes the period cross a year
             // boundary, so both errors appear. The period itself runs forward, hence no w1004.
             v.Setbegindatum_gevorderde_leasekost(QDate(2024, 3, 1));
             v.Seteinddatum_gevorderde_leasekost(QDate(2025, 2, 28));
         }),
         {{"13037", "Vroegst mogelijke leasejaar voor een melding is 2025", F},
          {"13040", "De begin- en einddatum van de gevorderde leasekost dienen in hetzelfde kalenderjaar te vallen",
           F}}},
        {"FietsLeaseAboveBudget", Make<TVAAWijzigenFietsLeaseAanvraag>([](auto& v) {
             v.Setgevorderde_leasekost(Currency::FromDouble(100.01));
         }),
         {{"13036", "Het flexbudget is lager dan de gevorderde leasekost", F}}},
        {"FietsEndBeforeStart", Make<TVAAMeldenFietsleaseAanvraag>([](auto& v) {
             // One month before the valid start of 1 March 2025. The text equals that of
             // multimedia error 40007, but the identification is w1004, so match on the code and
             // not on the message.
             v.Seteinddatum_gevorderde_leasekost(QDate(2025, 2, 1));
         }),
         {{"w1004", "Begindatum ligt na de einddatum", F}}},
        {"FietsPutWithoutId", Make<TVAAWijzigenFietsLeaseAanvraag>([](auto& v) { v.SetpersonaID({}); }),
         {{"w2002", w2002, F}}},
        {"FietsDeleteWithoutId", Make<TVAAFietsLeaseDELETE>([](auto& v) {
             v.SetpersonaID({});
             // Above the budget of 100, which a delete does not look at.
             v.Setgevorderde_leasekost(Currency(999));
         }),
         {{"w2002", w2002, F}}},
        // declarations
        {"IguBeforeMinimum",
         [] {
             auto v = std::make_unique<TAangifteMeldenIGUAanvraag>();
             // One day before the limit; the next row uses 1 September 2017 itself and passes, so
             // the limit is inclusive.
             v->Setbegindatum(QDate(2017, 8, 31));
             // Filled in so that only the date can fail. An empty person id gives two lines, one
             // for being required and one for its length, as the plage row below shows.
             v->Setpersoon_id(cUuid);
             return std::unique_ptr<TPersonaVraag>(std::move(v));
         },
         {{"AangifteMeldenIGUAanvraag.begindatum", "Datum moet na 01/09/2017 vallen", ""}}},
        {"IguOnMinimum",
         [] {
             auto v = std::make_unique<TAangifteMeldenIGUAanvraag>();
             v->Setbegindatum(QDate(2017, 9, 1));
             v->Setpersoon_id(cUuid);
             return std::unique_ptr<TPersonaVraag>(std::move(v));
         },
         {}},
        {"PlageWithoutPerson", [] { return std::unique_ptr<TPersonaVraag>(new TAangifteMeldenPlageAanvraag); },
         {{"AangifteMeldenPlageAanvraag.persoon_id", "Waarde is verplicht", ""},
          {"AangifteMeldenPlageAanvraag.persoon_id", "veldlengte moet exact 36 lang zijn", ""}}},
        {"PlageDeleteWithoutId", [] { return std::unique_ptr<TPersonaVraag>(new TAangiftePlageDELETE); },
         {{"0", "plage_melding_id is verplicht in te geven ", F}}},
        // personal data: the person's id in the path
        {"EndpointId35",
         [] {
             auto v = std::make_unique<TMeldingMKaartAanvraag>();
             // One character short of the required 36. The identification in the expected line is
             // the class name without its leading T, followed by the field.
             v->SetEndpointID(QString(35, QLatin1Char('a')));
             return std::unique_ptr<TPersonaVraag>(std::move(v));
         },
         {{"MeldingMKaartAanvraag.EndpointID", "veldlengte moet exact 36 lang zijn", ""}}},
        {"GetPersoonNeeds11",
         [] {
             auto v = std::make_unique<TGetPersoonVraag>();
             // Ten digits. This request looks a person up by an 11-digit number, so its path id
             // has another required length than the 36 of the other personal data requests.
             v->SetEndpointID(QStringLiteral("8507300332"));
             return std::unique_ptr<TPersonaVraag>(std::move(v));
         },
         {{"GetPersoonVraag.EndpointID", "veldlengte moet exact 11 lang zijn", ""}}},
        {"ConsultationHasNoChecks", [] { return std::unique_ptr<TPersonaVraag>(new TVAAMultimediaGet); }, {}},
    };
    for (const TValidateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto vraag = c.Make();
        // Compares the full list, so an extra line, a missing one or a different order fails the
        // row as well.
        EXPECT_EQ(Lines(*vraag), c.Expected);
    }
}

// CheckOpschuivenBegindatum moves a start date of up to seven days ago to today and leaves older
// ones alone, after which Validate refuses them. Seven and eight days back mark the two sides of
// that limit.
TEST(PersonaVragen, RecentStartDatesMoveToTodayOlderOnesAreRefused)
{
    const QDate today = QDate::currentDate();
    auto make = [&](int daysBack) {
        auto v = std::make_unique<TPersoonNieuweVerblijfplaatsAanvraag>();
        v->SetEndpointID(cUuid);
        // The address and the end date are filled in so that the start date is the only thing left
        // that can raise an error.
        v->verblijfplaats()->Setstraatnaam(QStringLiteral("Kerkstraat"));
        v->verblijfplaats()->Sethuisnummer(QStringLiteral("1"));
        v->verblijfplaats()->Setgemeente(QStringLiteral("Gent"));
        v->verblijfplaats()->Setlandcode(QStringLiteral("150"));
        v->Setbegindatum(today.addDays(-daysBack));
        v->Seteinddatum(today.addDays(30));
        // Has to come before Validate, which by itself accepts no start date in the past.
        v->CheckOpschuivenBegindatum();
        return v;
    };
    auto three = make(3);
    EXPECT_EQ(three->begindatum(), today);
    EXPECT_TRUE(Lines(*three).empty());
    auto seven = make(7);
    EXPECT_EQ(seven->begindatum(), today);
    auto eight = make(8);
    EXPECT_EQ(eight->begindatum(), today.addDays(-8));
    // The message quotes the date as it was entered, which confirms that a refused date was not
    // shifted first.
    EXPECT_EQ(Lines(*eight), (std::vector<TLine>{{"PersoonNieuweVerblijfplaatsAanvraag.begindatum",
                                                  "Datum moet vandaag of toekomst zijn (" + Dmy(today.addDays(-8)) + ")",
                                                  ""}}));

    // The payment request shifts too; the date of death never does.
    TPersoonNieuweBetalingsgegevensAanvraag betaling;
    betaling.Setbegindatum(today.addDays(-2));
    betaling.CheckOpschuivenBegindatum();
    EXPECT_EQ(betaling.begindatum(), today);
    // The method can be called on this request too, but a date of death is a fact and must be
    // reported as entered, so two days ago stays two days ago.
    TMeldingOverlijdensdatumAanvraag overlijden;
    overlijden.Setoverlijdensdatum(today.addDays(-2));
    overlijden.CheckOpschuivenBegindatum();
    EXPECT_EQ(overlijden.overlijdensdatum(), today.addDays(-2));
}

} // namespace
