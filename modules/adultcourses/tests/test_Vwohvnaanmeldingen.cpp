// The HVN registration record filled from the registrations, placements and
// enrolments HVN passed to the centre, opened through their three
// providers: the applicant's and the module's members, the running maxima
// over the elements, the placement's members and the check of its
// organised module variant.

#include "Vwohvnaanmeldingen.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

// The tests fill a THVNRecord from rows of HVNAANMELDING and compare its members with what the
// database holds. Fiche opens one row by its HA_ID on a client data set, and Vul passes such data
// sets to the fill functions: InitHVNRecord first, then FillAlgemeen for the first row and
// FillAanmelding, with FillPlaatsing if wanted, for the element of that row. A test that needs
// another column value writes it by SQL before it calls Vul, which reads the row anew. What
// CheckRecord reports arrives in FDialogs, and the last test swaps the connection to try the
// rights.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// HA_ID keys of HVNAANMELDING. The first two rows share an applicant, and each holds one of the
// two latest dates: 97501 has the later desired start, 97502 the later registration date, so
// neither row alone gives both maxima.
constexpr int cTweeModulesMaart = 97501;   // Benali, desired start 1 March 2027
constexpr int cTweeModulesFebruari = 97502; // Benali, desired start 1 February 2027
constexpr int cGeplaatst = 97503;          // Nowak, placed in NT2 2026-2027
constexpr int cIngeschreven = 97504;       // Aydin, enrolled in Spanish
constexpr int cZonderIMV = 97505;          // Nowak, placement without organised variant

class VwohvnaanmeldingenTest : public TModuleTest
{
protected:
    VwohvnaanmeldingenTest() : TModuleTest("VwohvnaanmeldingenTest") {}

    // The registration's row through the provider of its screen.
    std::unique_ptr<TQumoClientDataSet> Fiche(const char* provider, int haID)
    {
        auto ds = std::make_unique<TQumoClientDataSet>(S(provider));
        ds->ParamByName(S("HA_ID"))->SetValue(haID);
        // A provider need not have a Datum parameter, so it is looked up with FindParam and set if
        // present. The fixed day decides which training counts as valid, and keeps the outcome
        // free of the clock.
        if (TParam* datum = ds->FindParam(S("Datum")))
            datum->SetValue(QDate(2026, 12, 17));
        ds->Open();
        // An EXPECT, since googletest's ASSERT macros return without a value and do not compile in
        // a method that returns one. After a wrong count the data set is still handed back and the
        // test runs on.
        EXPECT_EQ(ds->RecordCount(), 1) << provider << " " << haID;
        return ds;
    }

    // A record of the rows in this order, each an element, as the HVN
    // screens fill it.
    THVNRecord Vul(const char* provider, const QList<int>& rows, bool plaatsing)
    {
        THVNRecord record;
        Vwohvnaanmeldingen::InitHVNRecord(record);
        // The elements must exist before the loop, as FillAanmelding and FillPlaatsing write to an
        // index. The resize comes after InitHVNRecord, which empties the list.
        record.AanmeldRecords.resize(rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            auto ds = Fiche(provider, rows[i]);
            // The applicant's members are taken once, from row 0; later rows add their own element
            // and can raise the latest dates.
            if (i == 0)
                Vwohvnaanmeldingen::FillAlgemeen(record, *ds);
            Vwohvnaanmeldingen::FillAanmelding(record, i, *ds);
            if (plaatsing)
                Vwohvnaanmeldingen::FillPlaatsing(record, i, *ds);
        }
        return record;
    }
};

TEST_F(VwohvnaanmeldingenTest, AnInitialisedRecordIsEmpty)
{
    // A filled record goes in, so that the test shows old values being cleared and not just the
    // defaults of a new record. VWKID is set by hand because the fill functions leave it at -1.
    THVNRecord record = Vul("DSPSelectHVNPlaatsingsFiche", {cGeplaatst}, true);
    record.VWKID = 7703;
    Vwohvnaanmeldingen::InitHVNRecord(record);
    EXPECT_EQ((QList<int>{record.ISID, record.SCID, record.VWKID, record.AantalRecords, record.LeerlingID,
                          record.Nationaliteit, record.GeboorteLand, record.AdresLandID, record.DiplomaLand,
                          record.HoogstBehaaldDiploma}),
              QList<int>(10, -1));
    EXPECT_FALSE(record.IsPlaatsing);
    EXPECT_FALSE(record.IsInschrijving);
    EXPECT_FALSE(record.GeboorteDatumOnGekend);
    for (const QString* text : {&record.Naam, &record.Voornaam, &record.RRNR, &record.Geslacht, &record.Postcode,
                                &record.Straat, &record.Straatnr, &record.StraatBus, &record.GeboortePlaats,
                                &record.AdresGemeente, &record.Telefoon, &record.Email})
        EXPECT_TRUE(text->isEmpty()) << text->toStdString();
    for (const QDate* date : {&record.GeboorteDatum, &record.HoogsteGewensteStartDatum, &record.HoogsteAanmelddatum,
                              &record.HoogsteReservatiedatum, &record.HoogsteToewijzingsdatum,
                              &record.HoogsteInschrijvingsDatum})
        EXPECT_FALSE(date->isValid());
    EXPECT_TRUE(record.WerkSituaties.isEmpty());
    EXPECT_TRUE(record.AanmeldRecords.isEmpty());
    Vwohvnaanmeldingen::PrintRecord(record);
}

TEST_F(VwohvnaanmeldingenTest, TheApplicantComesFromTheFirstRow)
{
    const THVNRecord record = Vul("DSPSelectHVNAanmeldingsFiche", {cTweeModulesMaart}, false);
    EXPECT_EQ(record.Naam, S("Benali"));
    EXPECT_EQ(record.Voornaam, S("Amira"));
    EXPECT_EQ(record.RRNR, S("91.04.12-386.27"));
    EXPECT_EQ(record.Geslacht, S("V"));
    EXPECT_EQ(record.Straat + S(" ") + record.Straatnr + S(", ") + record.Postcode + S(" ") + record.AdresGemeente,
              S("Kouter 12, 9000 Gent"));
    EXPECT_TRUE(record.StraatBus.isEmpty());
    EXPECT_EQ(record.GeboortePlaats, S("Casablanca"));
    EXPECT_EQ(record.GeboorteDatum, QDate(1991, 4, 12));
    // The contact data of the KBI dossier, the institution of the school.
    EXPECT_EQ(record.Telefoon, S("0485 11 22 33"));
    EXPECT_EQ(record.Email, S("amira.benali@voorbeeld.be"));
    EXPECT_EQ(record.SCID, 7701);
    EXPECT_EQ(record.ISID, 7701);
    // Null integer columns read as 0.
    EXPECT_EQ(record.Nationaliteit, 0);
    EXPECT_EQ(record.DiplomaLand, 0);
    // The members the HVN screens set stay as they were.
    EXPECT_EQ(record.VWKID, -1);
    EXPECT_EQ(record.AantalRecords, -1);
    const THVNAanmeldrecord& module = record.AanmeldRecords.at(0);
    EXPECT_EQ(module.ModuleVariant, 97401);
    EXPECT_EQ(module.OpleidingsVariant, 97401);
    EXPECT_EQ(module.LessenPerweek, 2);
    EXPECT_EQ(module.GewenstCentrum, S("CVO Zonnedal"));
    EXPECT_EQ(module.GewensteLesmomentenVlag, 16384);
    EXPECT_EQ(module.AanmeldingIDID, Q_INT64_C(4200000000101));
    EXPECT_EQ(module.Aanmelddatum, QDate(2026, 11, 3));
    EXPECT_FALSE(module.Conclusiedatum.isValid());
    // The training area of the training valid on the date.
    EXPECT_EQ(module.Opleidingsgebied, 97501);
    // The fill does not put the row's HA_ID, 97501, in HVNID; code that needs the key there has to
    // set it itself.
    EXPECT_EQ(module.HVNID, 0);
}

TEST_F(VwohvnaanmeldingenTest, EachRuleOfTheRowsAsATableOfCases)
{
    // The pupil: null, 0 and a participant.
    const struct
    {
        int Row;
        int LeerlingID;
    } leerlingen[] = {{cTweeModulesMaart, -1}, {cGeplaatst, -1}, {cIngeschreven, 97401}};
    for (const auto& c : leerlingen) {
        SCOPED_TRACE(c.Row);
        // A null and a 0 in the row both give -1, so a caller can test for a known participant
        // without treating 0 as a special case.
        EXPECT_EQ(Vul("DSPSelectHVNPlaatsingsFiche", {c.Row}, true).LeerlingID, c.LeerlingID);
    }

    // The birth date unknown: only "+"; an unknown date keeps the member.
    const struct
    {
        const char* Waarde;
        bool Ongekend;
    } ongekend[] = {{"'+'", true}, {"'-'", false}, {"''", false}, {"NULL", false}};
    for (const auto& c : ongekend) {
        SCOPED_TRACE(c.Waarde);
        // Waarde is an SQL literal with its own quotes, so that NULL can go into the same
        // statement without them.
        Exec(S("UPDATE HVNAANMELDING SET HA_GEBOORTEDATUMONGEKEND = %1 WHERE HA_ID = %2").arg(S(c.Waarde)).arg(cIngeschreven));
        EXPECT_EQ(Vul("DSPSelectHVNInschrijfFiche", {cIngeschreven}, true).GeboorteDatumOnGekend, c.Ongekend);
    }
    THVNRecord record;
    Vwohvnaanmeldingen::InitHVNRecord(record);
    record.GeboorteDatum = QDate(1985, 4, 12);
    // The temporary data set lives to the end of the full expression, so it is open for the whole
    // call. The date was set after InitHVNRecord, which would have cleared it.
    Vwohvnaanmeldingen::FillAlgemeen(record, *Fiche("DSPSelectHVNInschrijfFiche", cIngeschreven));
    EXPECT_EQ(record.GeboorteDatum, QDate(1985, 4, 12));

    // Educational leave and fundable from bits 5 and 6 of the flags.
    const struct
    {
        int Flags;
        bool Verlof;
        bool Financierbaar;
    } vlaggen[] = {{0, false, false}, {32, true, false}, {96, true, true}, {64, false, true}};
    for (const auto& c : vlaggen) {
        SCOPED_TRACE(c.Flags);
        Exec(S("UPDATE HVNAANMELDING SET HA_FLAGS = %1 WHERE HA_ID = %2").arg(c.Flags).arg(cGeplaatst));
        // The element is copied, as Vul returns a temporary record and a reference into it would
        // dangle after this line. With flags 96, which is 32 + 64, both booleans are true; 64
        // alone gives just Financierbaar.
        const THVNAanmeldrecord module = Vul("DSPSelectHVNPlaatsingsFiche", {cGeplaatst}, true).AanmeldRecords.at(0);
        EXPECT_EQ(module.Vlaggen, c.Flags);
        EXPECT_EQ(module.EducatiefVerlof, c.Verlof);
        EXPECT_EQ(module.Financierbaar, c.Financierbaar);
    }

    // The work situations without blanks, split at commas.
    const struct
    {
        const char* Waarde;
        QList<int> Codes;
    } situaties[] = {{"' 12 , 7 ,3'", {12, 7, 3}}, {"'4'", {4}}, {"''", {}}, {"NULL", {}}};
    for (const auto& c : situaties) {
        SCOPED_TRACE(c.Waarde);
        Exec(S("UPDATE HVNAANMELDING SET HA_WERKSITUATIES = %1 WHERE HA_ID = %2").arg(S(c.Waarde)).arg(cGeplaatst));
        // For ' 12 , 7 ,3' the blanks are dropped and the split gives 12, 7, 3 in the order of the
        // text; an empty text and NULL give an empty list, not a 0.
        const THVNRecord gevuld = Vul("DSPSelectHVNPlaatsingsFiche", {cGeplaatst}, true);
        EXPECT_EQ(gevuld.WerkSituaties, c.Codes);
        EXPECT_EQ(gevuld.AanmeldRecords.at(0).WerkSituaties, c.Codes);
    }
}

TEST_F(VwohvnaanmeldingenTest, TheLatestDatesAreTheLatestOverTheModulesInEitherOrder)
{
    // With 97501 first, the start date must survive a lower second one and the registration date
    // must rise to a higher second one; with 97502 first it is the other way round. Taking the
    // first or the last row instead of the maximum would fail.
    for (const QList<int>& rows : {QList<int>{cTweeModulesMaart, cTweeModulesFebruari},
                                   QList<int>{cTweeModulesFebruari, cTweeModulesMaart}}) {
        SCOPED_TRACE(rows.first());
        const THVNRecord record = Vul("DSPSelectHVNAanmeldingsFiche", rows, false);
        ASSERT_EQ(record.AanmeldRecords.size(), 2);
        EXPECT_EQ(record.HoogsteGewensteStartDatum, QDate(2027, 3, 1));
        EXPECT_EQ(record.HoogsteAanmelddatum, QDate(2026, 11, 5));
        // Without placements the placement dates stay 0.
        EXPECT_FALSE(record.HoogsteReservatiedatum.isValid());
    }
    // A placement and an enrolment: the latest reservation, assignment and
    // enrolment dates, a null one leaving the other.
    THVNRecord record;
    Vwohvnaanmeldingen::InitHVNRecord(record);
    record.AanmeldRecords.resize(2);
    auto geplaatst = Fiche("DSPSelectHVNPlaatsingsFiche", cGeplaatst);
    auto zonder = Fiche("DSPSelectHVNPlaatsingsFiche", cZonderIMV);
    Vwohvnaanmeldingen::FillAlgemeen(record, *geplaatst);
    Vwohvnaanmeldingen::FillAanmelding(record, 0, *geplaatst);
    Vwohvnaanmeldingen::FillPlaatsing(record, 0, *geplaatst);
    Vwohvnaanmeldingen::FillAanmelding(record, 1, *zonder);
    Vwohvnaanmeldingen::FillPlaatsing(record, 1, *zonder);
    // The reservation date comes from the second row, as the first one's is earlier; the
    // assignment date comes from the first, because the null of the second does not reset it.
    EXPECT_EQ(record.HoogsteReservatiedatum, QDate(2026, 12, 5));
    EXPECT_EQ(record.HoogsteToewijzingsdatum, QDate(2026, 7, 1));
    EXPECT_FALSE(record.HoogsteInschrijvingsDatum.isValid());
    EXPECT_FALSE(record.AanmeldRecords.at(1).Toewijzingsdatum.isValid());
}

TEST_F(VwohvnaanmeldingenTest, APlacementCarriesItsOrganisedVariantOrAWarning)
{
    THVNRecord record = Vul("DSPSelectHVNPlaatsingsFiche", {cGeplaatst}, true);
    // The reference points into record, which is assigned again at the end of the test; it must
    // not be used after that.
    const THVNAanmeldrecord& geplaatst = record.AanmeldRecords.at(0);
    EXPECT_EQ(geplaatst.INGModuleVariant, 97403);
    EXPECT_EQ(geplaatst.INGOplVariant, 97403);
    EXPECT_EQ(geplaatst.PlaatsingIDID, Q_INT64_C(5200000000103));
    EXPECT_EQ(geplaatst.Tarief, 97402);
    EXPECT_EQ(geplaatst.Reservatiedatum, QDate(2026, 6, 25));
    EXPECT_EQ(geplaatst.Toewijzingsdatum, QDate(2026, 7, 1));
    EXPECT_EQ(geplaatst.ExtraInfo, S("Avondles gewenst"));
    EXPECT_DOUBLE_EQ(geplaatst.InschrijvingsGeld, 0);
    EXPECT_EQ(geplaatst.Opleidingsgebied, 97501);
    Vwohvnaanmeldingen::CheckRecord(record, 0);
    EXPECT_EQ(FDialogs.Count(), 0);

    // HVN's enrolment: the fee and the enrolment date.
    const THVNAanmeldrecord ingeschreven =
        Vul("DSPSelectHVNInschrijfFiche", {cIngeschreven}, true).AanmeldRecords.at(0);
    EXPECT_EQ(ingeschreven.INGModuleVariant, 97404);
    EXPECT_EQ(ingeschreven.InschrijvingsDatum, QDate(2026, 9, 1));
    EXPECT_DOUBLE_EQ(ingeschreven.InschrijvingsGeld, 1.5);
    EXPECT_EQ(ingeschreven.Opleidingsgebied, 97502);

    // Without an organised module variant: 0, and the user is warned.
    record = Vul("DSPSelectHVNPlaatsingsFiche", {cZonderIMV}, true);
    EXPECT_EQ(record.AanmeldRecords.at(0).INGModuleVariant, 0);
    const THVNRecord voor = record;
    Vwohvnaanmeldingen::CheckRecord(record, 0);
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("De ingerichte modulevariant werd niet gevonden.\r\n"
                                      "Er kan nog wel ingeschreven worden voor een andere IMV."));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 1);
    EXPECT_EQ(record.AanmeldRecords.at(0).INGModuleVariant, voor.AanmeldRecords.at(0).INGModuleVariant);
    FDialogs.Clear();
}

TEST_F(VwohvnaanmeldingenTest, EachFicheIsReadWithTheRightsOfItsScreen)
{
    const struct
    {
        const char* Provider;
        const char* Scherm;
    } cases[] = {
        {"DSPSelectHVNAanmeldingsFiche", "TVWOHVNAanmeldingenForm"},
        {"DSPSelectHVNPlaatsingsFiche", "TVWOHVNPlaatsingenForm"},
        {"DSPSelectHVNInschrijfFiche", "TVWOHVNInschrijvingenForm"},
    };
    FServer.CreateUser(S("zonder"));
    const auto zonder = FServer.Login(S("zonder"));
    int gebruiker = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Provider);
        const QString naam = S("hvn%1").arg(++gebruiker);
        // A new user per case, hvn1 to hvn3, holds the read right on one screen, so that a right
        // from an earlier case cannot let a later provider through.
        FServer.CreateUser(naam, {{S(c.Scherm), TQumoDBForm::RightRead}});
        TQumoClientDataSet refused(S(c.Provider));
        refused.SetConnection(zonder);
        EXPECT_THROW(refused.Open(), Exception);
        TQumoClientDataSet read(S(c.Provider));
        read.SetConnection(FServer.Login(naam));
        EXPECT_NO_THROW(read.Open());
    }
}

} // namespace
