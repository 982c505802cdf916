// The staff-platform utilities: request classes per notification type and
// method, a stored request as a report record, the code maps, the study
// leave period and the fiscal family count.

#include "persona/PersonaUtils.h"
#include "persona/PersonaVaaVragen.h"
#include "persona/PersonaVragen.h"

#include "classes/Classes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

using MT = TPersonaMeldingTypes;
using HM = THTTPMethod;

// Reduces the class info to its name, so that a failed comparison prints two readable class names.
QString ClassOf(MT type, HM method)
{
    return TPersonaUtils::GetVraagClass(type, method).ClassName();
}

TEST(PersonaUtils, GetVraagClassFollowsTheTable)
{
    // The method does not always take part in the choice: CreatePersoon asked with GET still gives
    // the create request, and GetPersoon asked with DELETE the get request. For study leave and
    // the benefits the method does pick the class.
    EXPECT_EQ(ClassOf(MT::CreatePersoon, HM::mtGET), QStringLiteral("TMaakPersoonAanvraag"));
    EXPECT_EQ(ClassOf(MT::GetPersoon, HM::mtDELETE), QStringLiteral("TGetPersoonVraag"));
    EXPECT_EQ(ClassOf(MT::DeleteVerblijfplaats, HM::mtPOST), QStringLiteral("TStopVerblijfplaatsVraag"));
    EXPECT_EQ(ClassOf(MT::CreateIGU, HM::mtPUT), QStringLiteral("TAangifteMeldenIGUAanvraag"));
    EXPECT_EQ(ClassOf(MT::PlageMelding, HM::mtPOST), QStringLiteral("TAangifteMeldenPlageAanvraag"));
    EXPECT_EQ(ClassOf(MT::PlageMelding, HM::mtDELETE), QStringLiteral("TAangiftePlageDELETE"));
    EXPECT_EQ(ClassOf(MT::MultimediaMelding, HM::mtGET), QStringLiteral("TVAAMultimediaGet"));
    EXPECT_EQ(ClassOf(MT::BedrijfsWagenMelding, HM::mtPUT), QStringLiteral("TVAAWijzigenBedrijfswagenAanvraag"));
    EXPECT_EQ(ClassOf(MT::HuisbewaarderMelding, HM::mtDELETE), QStringLiteral("TVAAHuisbewaarderDELETE"));
    EXPECT_EQ(ClassOf(MT::FietsLeaseMelding, HM::mtPOST), QStringLiteral("TVAAMeldenFietsleaseAanvraag"));

    // Study leave can be reported and deleted but neither changed nor fetched, and a change of
    // personal data knows no POST or GET. Such pairs must raise an error, not fall back to a
    // related class.
    const std::pair<MT, HM> unsupported[] = {{MT::UpdatePersoonsGegevens, HM::mtPOST},
                                             {MT::UpdatePersoonsGegevens, HM::mtGET},
                                             {MT::PlageMelding, HM::mtPUT},
                                             {MT::PlageMelding, HM::mtGET}};
    for (const auto& [type, method] : unsupported) {
        try {
            (void)TPersonaUtils::GetVraagClass(type, method);
            // Reached only when the call returns normally. The try block is used in place of
            // EXPECT_THROW because the message is checked too.
            ADD_FAILURE() << "no error";
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("GetVraagClass: Unsupported meldingtype"));
        }
    }
}

QStringList FieldNames(const TDataSet& ds)
{
    // Keeps the order of the definitions, so comparing the result with a list checks the order of
    // the report fields as well as their names.
    QStringList names;
    for (const TFieldDef& def : ds.FieldDefs().List())
        names << def.Name;
    return names;
}

TEST(PersonaUtils, ResidenceChangeBecomesOneRecord)
{
    TPersoonNieuweVerblijfplaatsAanvraag vraag;
    vraag.verblijfplaats()->Setstraatnaam(QStringLiteral("Kerkstraat"));
    vraag.verblijfplaats()->Sethuisnummer(QStringLiteral("12"));
    vraag.verblijfplaats()->Setgemeente(QStringLiteral("Gent"));
    vraag.Setbegindatum(QDate(2025, 3, 1));

    TQumoClientDataSet ds;
    // The text form and the last argument go together in these tests: text from
    // ToJsonString(false) is read with true, text from ToJsonString(true) with false. Changing one
    // without the other would make the reader look for the wrong keys.
    TPersonaUtils::PersonaVraagToDataset(MT::UpdateVerblijfPlaats, HM::mtPUT, &ds, vraag.ToJsonString(false), true);
    // The fields follow from the request class, not from what was filled in: busnummer, postcode
    // and landcode were never set but still have their field. A nested object puts its property
    // name and a dot before its own fields.
    EXPECT_EQ(FieldNames(ds), (QStringList{"verblijfplaats.straatnaam", "verblijfplaats.huisnummer",
                                           "verblijfplaats.busnummer", "verblijfplaats.postcode",
                                           "verblijfplaats.gemeente", "verblijfplaats.landcode", "begindatum",
                                           "einddatum"}));
    // ASSERT and not EXPECT, since the reads below need a current record.
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("verblijfplaats.straatnaam"))->AsString(), QStringLiteral("Kerkstraat"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("verblijfplaats.gemeente"))->AsString(), QStringLiteral("Gent"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("begindatum"))->AsDate(), QDate(2025, 3, 1));
    // A date that was not set stays null, so a report can tell "no end date" from a real day.
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("einddatum"))->IsNull());
    // Item 0 is verblijfplaats.straatnaam, so this pins the width of the street name.
    EXPECT_EQ(ds.FieldDefs().Items(0).Size, 50);
}

TEST(PersonaUtils, CreatePersonRecordHasNestedPrefixesAndValuesByType)
{
    TMaakPersoonAanvraag vraag;
    vraag.Setinsz(QStringLiteral("85073003328"));
    vraag.persoonsgegevens()->Setgeslacht(TGeslacht::X);
    vraag.persoonsgegevens()->Setgeboortedatum(QDate(1985, 7, 30));
    vraag.rekeningnummer()->Setiban(QStringLiteral("BE68539007547034"));
    // Two levels deep, to show that prefixes add up: the value must land in
    // fiscale_toestand.kinderen_ten_laste.aantal_personen.
    vraag.fiscale_toestand()->kinderen_ten_laste()->Setaantal_personen(3);
    vraag.fiscale_toestand()->Setinvalide(true);

    TQumoClientDataSet ds;
    TPersonaUtils::PersonaVraagToDataset(MT::CreatePersoon, HM::mtPOST, &ds, vraag.ToJsonString(true), false);
    const QStringList names = FieldNames(ds);
    // Only the presence of these names is checked, so the order of the fields in this larger
    // record is left free.
    for (const char* name : {"insz", "persoonsgegevens.geslacht", "persoonsgegevens.geboortedatum",
                             "rekeningnummer.iban", "rekeningnummer.bic", "fiscale_toestand.zorgbehoevenden",
                             "fiscale_toestand.kinderen_ten_laste.aantal_personen",
                             "fiscale_toestand.andere_personen_ten_laste.waarvan_invalide",
                             "fiscale_toestand.invalide", "fiscale_toestand.feitelijk_gescheiden"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // The institution structure has no report field; the absent residence
    // and partner still get their fields, left empty.
    EXPECT_FALSE(names.contains(QStringLiteral("ingerichteInstellingsstructuur")));
    EXPECT_TRUE(names.contains(QStringLiteral("verblijfplaats.straatnaam")));
    EXPECT_TRUE(names.contains(QStringLiteral("fiscale_toestand.fiscale_toestand_partner.partner_invalide")));

    // An enumeration reaches the record as its member name, while the date, number and boolean
    // below are read back through typed fields.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("persoonsgegevens.geslacht"))->AsString(), QStringLiteral("X"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("persoonsgegevens.geboortedatum"))->AsDate(), QDate(1985, 7, 30));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("fiscale_toestand.kinderen_ten_laste.aantal_personen"))->AsInteger(), 3);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("fiscale_toestand.invalide"))->AsBoolean());
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("verblijfplaats.straatnaam"))->IsNull());

    // A request without report fields leaves the data set closed.
    TQumoClientDataSet leeg;
    // Callers cannot count on an open data set after the call: with no fields to define there is
    // no record either, so Active has to be checked before reading.
    TPersonaUtils::PersonaVraagToDataset(MT::DeleteVerblijfplaats, HM::mtDELETE, &leeg, QStringLiteral("{}"), true);
    EXPECT_FALSE(leeg.Active());
    EXPECT_EQ(leeg.FieldDefs().Count(), 0);

    // Nothing for an empty text; a missing data set is an internal error.
    TPersonaUtils::PersonaVraagToDataset(MT::CreatePersoon, HM::mtPOST, nullptr, QString(), false);
    // The same null data set is accepted above with an empty text but not here, so the empty text
    // is dealt with before the data set is looked at.
    EXPECT_THROW(TPersonaUtils::PersonaVraagToDataset(MT::CreatePersoon, HM::mtPOST, nullptr, QStringLiteral("{}"), false),
                 EQumoError);
}

TEST(PersonaUtils, ChangeClassesAddTheirStartFieldOnce)
{
    TFieldDefs defs;
    // A change request gets a begindatum of type ftDateTime through its definitions, which sets it
    // apart from the ftDate field of the report request below.
    TPersonaUtils::GetDatasetFieldDefs(&TVAAWijzigenBedrijfswagenAanvraag::StaticClassInfo(), &defs, QString(), true);
    // Guards the Find below, whose result is used straight away.
    ASSERT_GE(defs.IndexOf(QStringLiteral("begindatum")), 0);
    EXPECT_EQ(defs.Find(QStringLiteral("begindatum"))->DataType, TFieldType::ftDateTime);
    // The report class sends the start itself: its own date field wins.
    TPersonaUtils::GetDatasetFieldDefs(&TVAAMeldenBedrijfswagenAanvraag::StaticClassInfo(), &defs, QString(), true);
    // The same defs object is filled again, and begindatum now reads ftDate where it was
    // ftDateTime, so the definitions of the earlier class do not linger.
    EXPECT_EQ(defs.Find(QStringLiteral("begindatum"))->DataType, TFieldType::ftDate);
    TPersonaUtils::GetDatasetFieldDefs(&TVAAWijzigenMultimediaAanvraag::StaticClassInfo(), &defs,
                                       QStringLiteral("mm."), true);
    // The prefix passed in also goes before top-level fields, and the seven characters fit a month
    // written as "2024-01".
    EXPECT_EQ(defs.Find(QStringLiteral("mm.beginmaand"))->Size, 7);
    EXPECT_EQ(defs.Find(QStringLiteral("mm.jaarlijkse_eigen_bijdrage"))->DataType, TFieldType::ftFloat);

    TVAAMeldenMultimediaAanvraag vraag;
    // The amount starts as Currency and ends in a float field, matching the ftFloat definition
    // above, hence the comparison as doubles.
    vraag.Setjaarlijkse_eigen_bijdrage(Currency::FromDouble(12.34));
    vraag.Settype(TTypeMultimedia::MOBIEL_INTERNET);
    TQumoClientDataSet ds;
    TPersonaUtils::PersonaVraagToDataset(MT::MultimediaMelding, HM::mtPOST, &ds, vraag.ToJsonString(false), true);
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("jaarlijkse_eigen_bijdrage"))->AsFloat(), 12.34);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("type"))->AsString(), QStringLiteral("MOBIEL_INTERNET"));
    // soort_gebruik was never set, yet the record holds the text NVT and not null: an unset
    // enumeration here shows its default member.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("soort_gebruik"))->AsString(), QStringLiteral("NVT"));
}

TEST(PersonaUtils, ReportDatasetsBelongToTheirType)
{
    // The data set name is matched without regard to letter case; the three accepted names are in
    // lower, upper and mixed case.
    EXPECT_TRUE(TPersonaUtils::EnableReportDataset(QStringLiteral("personeeldossier"), MT::CreatePersoon));
    EXPECT_TRUE(TPersonaUtils::EnableReportDataset(QStringLiteral("FIETSLEASE"), MT::FietsLeaseMelding));
    EXPECT_TRUE(TPersonaUtils::EnableReportDataset(QStringLiteral("Bedrijfswagen"), MT::BedrijfsWagenMelding));
    EXPECT_FALSE(TPersonaUtils::EnableReportDataset(QStringLiteral("MULTIMEDIA"), MT::HuisbewaarderMelding));
    // Fetching a person does not open the personal data set, although the notification concerns a
    // person.
    EXPECT_FALSE(TPersonaUtils::EnableReportDataset(QStringLiteral("PersoonsGegevens"), MT::GetPersoon));
}

TEST(PersonaUtils, StudyLeavePeriodIsTheSameForEveryUser)
{
    const struct
    {
        QDateTime At;
        bool Open;
    } cases[] = {
        {QDateTime(QDate(2025, 8, 31), QTime(23, 59)), false}, {QDateTime(QDate(2025, 9, 1), QTime(0, 0)), true},
        {QDateTime(QDate(2025, 11, 15), QTime(0, 0)), true},   {QDateTime(QDate(2025, 11, 15), QTime(12, 0)), false},
        {QDateTime(QDate(2025, 11, 16), QTime(0, 0)), false},  {QDateTime(QDate(2026, 10, 1), QTime(8, 0)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.At.toString(Qt::ISODate).toStdString());
        // The moment is passed in, so the outcome does not depend on the day the tests run.
        EXPECT_EQ(TPersonaUtils::PlagePeriodeOpen(5, c.At), c.Open);
        // User 0 is not let through outside the period.
        EXPECT_EQ(TPersonaUtils::PlagePeriodeOpen(0, c.At), c.Open);
    }
}

TEST(PersonaUtils, DatesAndDeprecatedPayrollTypes)
{
    // Month and day are padded with zeros. An invalid date gives an empty string, which callers
    // can leave out, and not a made-up day.
    EXPECT_EQ(TPersonaUtils::GetPersonaDate(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(TPersonaUtils::GetPersonaDate(QDate()), QString());
    EXPECT_EQ(TPersonaUtils::PersonaVAAIpsDatum(), QDate(2025, 2, 13));

    // The day before and the day of the change: on 22 April 2025 itself the second group of types
    // is already deprecated.
    const QDate before(2025, 4, 21);
    const QDate on(2025, 4, 22);
    // These types are deprecated even before the change date, and also when no date is given.
    for (int type : {5, 6, 7, 9, 14}) {
        EXPECT_TRUE(TPersonaUtils::DeprecatedRl(type, before)) << type;
        EXPECT_TRUE(TPersonaUtils::DeprecatedRl(type)) << type;
    }
    // These depend on the date: still valid on 21 April 2025, deprecated from the 22nd.
    for (int type : {10, 13, 16, 17, 18}) {
        EXPECT_FALSE(TPersonaUtils::DeprecatedRl(type, before)) << type;
        EXPECT_TRUE(TPersonaUtils::DeprecatedRl(type, on)) << type;
    }
    // Numbers between and around the two groups, so that a range test such as "5 up to 18" in
    // place of the separate values would fail.
    for (int type : {0, 8, 11, 15, 19})
        EXPECT_FALSE(TPersonaUtils::DeprecatedRl(type, on)) << type;
}

TEST(PersonaUtils, DepartmentCodesMapToThePlatformsWords)
{
    MT type = MT::GetPersoon;
    TPersonaIDType id = TPersonaIDType::Persoon;
    for (const char* code : {"0001", "0002", "0003", "0004", "0005", "0010"}) {
        // Reset in each round, otherwise the type left by the previous code would hide a code that
        // sets nothing.
        type = MT::GetPersoon;
        TPersonaUtils::VaaCodeToPersonaType(QLatin1String(code), type, id);
        EXPECT_EQ(type, MT::MultimediaMelding) << code;
        EXPECT_EQ(id, TPersonaIDType::Multimedia) << code;
    }
    TPersonaUtils::VaaCodeToPersonaType(QStringLiteral("0006"), type, id);
    EXPECT_EQ(type, MT::HuisbewaarderMelding);
    EXPECT_EQ(id, TPersonaIDType::Huisbewaarder);
    TPersonaUtils::VaaCodeToPersonaType(QStringLiteral("0009"), type, id);
    EXPECT_EQ(type, MT::BedrijfsWagenMelding);
    EXPECT_EQ(id, TPersonaIDType::BedrijfsWagen);
    // An empty code is no error but only half an answer: the id becomes Onbekend while the type
    // keeps what the caller had, here the company car of the call before. The id has to be checked
    // before the type is used.
    TPersonaUtils::VaaCodeToPersonaType(QString(), type, id);
    EXPECT_EQ(type, MT::BedrijfsWagenMelding);
    EXPECT_EQ(id, TPersonaIDType::Onbekend);
    try {
        // Unlike an empty code, an unknown one is refused, and with EClientError where the class
        // lookup uses EQumoError.
        TPersonaUtils::VaaCodeToPersonaType(QStringLiteral("0007"), type, id);
        ADD_FAILURE() << "no error";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("VaaCodeToPersonaType: ongeldige Vaa code"));
    }

    TTypeMultimedia mm = TTypeMultimedia::PC_LAPTOP;
    EXPECT_TRUE(TPersonaUtils::ZerozuCodeToTypeMultimedia(QStringLiteral("0010"), mm));
    EXPECT_EQ(mm, TTypeMultimedia::MOBIEL_INTERNET);
    EXPECT_TRUE(TPersonaUtils::ZerozuCodeToTypeMultimedia(QStringLiteral("0004"), mm));
    EXPECT_EQ(mm, TTypeMultimedia::TELEFOONABONNEMENT);
    // Code 0006 is the caretaker's, as mapped above, and has no multimedia type. The function
    // returns false and leaves the variable alone, so mm still holds the result for 0004.
    EXPECT_FALSE(TPersonaUtils::ZerozuCodeToTypeMultimedia(QStringLiteral("0006"), mm));
    EXPECT_EQ(mm, TTypeMultimedia::TELEFOONABONNEMENT);

    // Lower and upper case letters are both accepted. An unknown letter gives NVT without an
    // error, so a caller cannot tell a wrong code from "not applicable".
    EXPECT_EQ(TPersonaUtils::ZerozuCodeToSoortGebruik(QStringLiteral("w")), TSoortGebruik::TERUGBETALING_AAN_WERKGEVER);
    EXPECT_EQ(TPersonaUtils::ZerozuCodeToSoortGebruik(QStringLiteral("N")), TSoortGebruik::GEEN_TERUGBETALING);
    EXPECT_EQ(TPersonaUtils::ZerozuCodeToSoortGebruik(QStringLiteral("s")), TSoortGebruik::SPLIT_BILL);
    EXPECT_EQ(TPersonaUtils::ZerozuCodeToSoortGebruik(QStringLiteral("X")), TSoortGebruik::NVT);

    TTypeGebruikBedrijfswagen wagen = TTypeGebruikBedrijfswagen::PRIVE;
    EXPECT_TRUE(TPersonaUtils::ZerozuCodeToTypeGebruikWagen(QStringLiteral("03"), wagen));
    EXPECT_EQ(wagen, TTypeGebruikBedrijfswagen::GEMENGD);
    // The code must have its leading zero: "3" is not read as "03", and the variable keeps its
    // earlier value.
    EXPECT_FALSE(TPersonaUtils::ZerozuCodeToTypeGebruikWagen(QStringLiteral("3"), wagen));
    EXPECT_EQ(wagen, TTypeGebruikBedrijfswagen::GEMENGD);
}

TEST(PersonaUtils, IdKindsFitTheirNotificationTypes)
{
    using IT = TPersonaIDType;
    // Counting over the full grid of 13 id kinds and 15 types catches a pair allowed by mistake,
    // which the few named pairs below could miss.
    int fits = 0;
    for (int i = 0; i < PersonaTypes::EnumCount<IT>; ++i) {
        for (int t = 0; t < PersonaTypes::EnumCount<MT>; ++t) {
            if (TPersonaUtils::ValidMeldingPersonaIDCombincatie(IT(i), MT(t)))
                ++fits;
        }
    }
    // Persoon three types, Verblijfplaats two, the eleven others one each.
    EXPECT_EQ(fits, 3 + 2 + 10);
    EXPECT_TRUE(TPersonaUtils::ValidMeldingPersonaIDCombincatie(IT::Persoon, MT::UpdatePersoonsGegevens));
    EXPECT_TRUE(TPersonaUtils::ValidMeldingPersonaIDCombincatie(IT::Verblijfplaats, MT::DeleteVerblijfplaats));
    EXPECT_TRUE(TPersonaUtils::ValidMeldingPersonaIDCombincatie(IT::FietsLease, MT::FietsLeaseMelding));
    // The ordinary check refuses a person's id for a multimedia notification; the check for
    // fetching, further down, accepts this very pair.
    EXPECT_FALSE(TPersonaUtils::ValidMeldingPersonaIDCombincatie(IT::Persoon, MT::MultimediaMelding));
    EXPECT_FALSE(TPersonaUtils::ValidMeldingPersonaIDCombincatie(IT::Onbekend, MT::GetPersoon));

    // Benefits are fetched by the person they belong to, so here the person's id fits and the
    // benefit's own id does not. Study leave cannot be fetched, in line with GetVraagClass raising
    // an error for it.
    EXPECT_TRUE(TPersonaUtils::ValidGetMeldingPersonaIDCombincatie(IT::Persoon, MT::FietsLeaseMelding));
    EXPECT_TRUE(TPersonaUtils::ValidGetMeldingPersonaIDCombincatie(IT::Persoon, MT::MultimediaMelding));
    EXPECT_FALSE(TPersonaUtils::ValidGetMeldingPersonaIDCombincatie(IT::Multimedia, MT::MultimediaMelding));
    EXPECT_FALSE(TPersonaUtils::ValidGetMeldingPersonaIDCombincatie(IT::Persoon, MT::PlageMelding));
}

// ------------------------------------------------------------------ fiscal family

struct TLid
{
    // "+" marks a child, "-" another member of the family.
    const char* Kind;
    // "+" marks a dependent member, "-" one who is not.
    const char* TenLaste;
    // Bits: 1 is disabled, 2 is in need of care, so 3 is both.
    int Flags;
    // "1" marks a relative who may count as 65 or older; with "0" the age plays no part.
    const char* Verwantschap;
    // An invalid date stands for an unknown birth date and leaves the field null.
    QDate Geboorte;
};

// Builds the family in memory, one record per member in the order given, so that a record number
// in a test is the place in its list.
void OpenGezin(TQumoClientDataSet& ds, std::initializer_list<TLid> leden)
{
    ds.FieldDefs().Add(QStringLiteral("PG_NAAM"), TFieldType::ftString, 20);
    ds.FieldDefs().Add(QStringLiteral("PG_KIND"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("PG_TENLASTE"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("PG_FLAGS"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("PG_VerwantschapExtra"), TFieldType::ftString, 2);
    ds.FieldDefs().Add(QStringLiteral("PG_GEBOORTEDATUM"), TFieldType::ftDate);
    // The fields have to be defined before this call, which creates the data set from them;
    // records can be added only afterwards.
    ds.CreateDataSet();
    int n = 0;
    for (const TLid& lid : leden) {
        ds.Append();
        ds.FieldByName(QStringLiteral("PG_NAAM"))->SetAsString(QStringLiteral("lid%1").arg(++n));
        ds.FieldByName(QStringLiteral("PG_KIND"))->SetAsString(QLatin1String(lid.Kind));
        ds.FieldByName(QStringLiteral("PG_TENLASTE"))->SetAsString(QLatin1String(lid.TenLaste));
        ds.FieldByName(QStringLiteral("PG_FLAGS"))->SetAsInteger(lid.Flags);
        ds.FieldByName(QStringLiteral("PG_VerwantschapExtra"))->SetAsString(QLatin1String(lid.Verwantschap));
        if (lid.Geboorte.isValid())
            ds.FieldByName(QStringLiteral("PG_GEBOORTEDATUM"))->SetAsDate(lid.Geboorte);
        ds.Post();
    }
}

TEST(PersonaUtils, FiscalFamilyCountsEachMemberOnce)
{
    const QDate systeem(2025, 6, 10);
    TQumoClientDataSet ds;
    OpenGezin(ds, {
                      {"+", "+", 1, "0", QDate(2015, 1, 1)},  // dependent disabled child
                      {"+", "-", 0, "0", QDate(2010, 1, 1)},  // child, not dependent
                      {"-", "+", 0, "1", QDate(1960, 6, 10)}, // grandparent, 65 today
                  });
    // Starts from a middle record, so the check on RecNo at the end can tell a restored position
    // from one left at the first or last record.
    ds.SetRecNo(2);
    const TPersoneelGezinFiscaal f = TPersonaUtils::CalculateFiscaal(&ds, systeem);
    // Both children count here, dependent or not. Only the first goes into the dependent counts,
    // as disabled because its flags are 1.
    EXPECT_EQ(f.AantalKinderen, 2);
    EXPECT_EQ(f.AantalMinderValideKinderenTenLaste, 1);
    EXPECT_EQ(f.AantalValideKinderenTenlaste, 0);
    // The grandparent turns 65 on the reference date itself, so the birthday already counts.
    EXPECT_EQ(f.Aantal65, 1);
    EXPECT_EQ(f.Aantal65Valide, 1);
    // The grandparent is the one able dependant and the disabled child the other, so the totals
    // are 1 and 1 and nobody is added twice.
    EXPECT_EQ(f.TotaalValidenTenLaste, 1);
    EXPECT_EQ(f.TotaalMinderValidenTenlaste, 1);
    EXPECT_EQ(f.GetAantalkinderenTenLaste(), 1);
    EXPECT_EQ(f.GetAantalZijverwantenTenLaste(), 1);
    // The caller gets the data set back as it was: on its own record and with its controls
    // enabled.
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_FALSE(ds.ControlsDisabled());
}

TEST(PersonaUtils, FiscalFamilyRulesInOrder)
{
    const QDate systeem(2025, 6, 10);
    TQumoClientDataSet ds;
    OpenGezin(ds, {
                      {"-", "+", 2, "0", QDate(1990, 1, 1)},  // in need of care, dependent
                      {"-", "+", 3, "1", QDate(1950, 1, 1)},  // care and disabled, dependent: care wins over 65
                      {"-", "-", 2, "1", QDate(1950, 1, 1)},  // care but not dependent: counted as 65
                      {"-", "+", 1, "1", QDate(1960, 6, 11)}, // 65 tomorrow: other dependant, disabled
                      {"-", "+", 0, "0", QDate(1940, 1, 1)},  // relation "0": never a 65 relative
                      {"-", "-", 0, "1", QDate(1970, 1, 1)},  // not dependent, young: not counted
                      {"-", "+", 0, "1", QDate()},            // no birth date: other dependant
                  });
    const TPersoneelGezinFiscaal f = TPersonaUtils::CalculateFiscaal(&ds, systeem);
    EXPECT_EQ(f.AantalKinderen, 0);
    // The first two members. The second is also over 65 and a relative, but the need of care is
    // judged first, so that member is missing from Aantal65.
    EXPECT_EQ(f.ZorgbehoevendTenLaste, 2);
    EXPECT_EQ(f.ZorgBehoevendValide, 1);
    EXPECT_EQ(f.ZorgBehoevendMinderValide, 1);
    // The third member only: care counts just for dependants, so the age rule gets its turn. The
    // two counts below stay 0 because they split the dependent ones alone.
    EXPECT_EQ(f.Aantal65, 1);
    EXPECT_EQ(f.Aantal65Valide, 0);
    EXPECT_EQ(f.Aantal65Mindervalide, 0);
    // Members 4, 5 and 7: not yet 65, no qualifying relation, and no known birth date. Only member
    // 4 has the disabled bit, which gives 1 disabled and 2 able.
    EXPECT_EQ(f.AantalAndereTenlaste, 3);
    EXPECT_EQ(f.AantalAndereMinderValiden, 1);
    EXPECT_EQ(f.AantalAndereValiden, 2);
    // One able member in need of care plus two able others make 3; one disabled in care plus one
    // disabled other make 2. Aantal65 adds nothing, since that member is not dependent.
    EXPECT_EQ(f.TotaalValidenTenLaste, 3);
    EXPECT_EQ(f.TotaalMinderValidenTenlaste, 2);
}

TEST(PersonaUtils, FiscalFamilyNeedsAnOpenDatasetWithItsFields)
{
    TQumoClientDataSet closed;
    try {
        TPersonaUtils::CalculateFiscaal(&closed, QDate(2025, 1, 1));
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Fiscale gezinsberekening heeft actieve dataset nodig"));
    }
    // A missing data set raises the same kind of error as a closed one, so callers need to handle
    // only one exception class.
    EXPECT_THROW(TPersonaUtils::CalculateFiscaal(nullptr, QDate(2025, 1, 1)), EQumoError);

    TQumoClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("PG_KIND"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("PG_TENLASTE"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("PG_VerwantschapExtra"), TFieldType::ftString, 2);
    ds.CreateDataSet();
    try {
        // The data set is open but has no records, so the fields are checked up front and not when
        // the first record is read. The message names the missing field.
        TPersonaUtils::CalculateFiscaal(&ds, QDate(2025, 1, 1));
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Fiscale gezinsberekening heeft veld PG_FLAGS nodig"));
    }
}

} // namespace
