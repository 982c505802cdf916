#include "Dbzerozull.h"

#include "Bericht0131.h"
#include "Bericht0140.h"
#include "Bericht0260.h"
#include "Bericht0280.h"
#include "Bericht0330.h"
#include "Tellingtestdata.h"

#include "db/Db.h"

#include <QMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

using namespace Tellingtest;

namespace {

using TRij = QMap<QString, QVariant>;

TFieldType TypeVan(const QVariant& waarde)
{
    switch (waarde.typeId()) {
    case QMetaType::Int:
        return TFieldType::ftInteger;
    case QMetaType::Double:
        return TFieldType::ftFloat;
    case QMetaType::QDate:
        return TFieldType::ftDate;
    default:
        return TFieldType::ftString;
    }
}

// A dataset of the rows, with the fields of the first; a null value leaves
// its field empty, so give the first row a typed value for every field.
std::unique_ptr<TDataSet> Dataset(const QList<TRij>& rijen)
{
    auto dataset = std::make_unique<TDataSet>();
    const TRij& eerste = rijen.first();
    for (auto it = eerste.begin(); it != eerste.end(); ++it) {
        const TFieldType type = TypeVan(it.value());
        dataset->FieldDefs().Add(it.key(), type, type == TFieldType::ftString ? 60 : 0);
    }
    dataset->CreateDataSet();
    for (const TRij& rij : rijen) {
        dataset->Append();
        for (auto it = rij.begin(); it != rij.end(); ++it) {
            if (!it.value().isNull())
                dataset->FieldByName(it.key())->SetValue(it.value());
        }
        dataset->Post();
    }
    dataset->First();
    return dataset;
}

TRij Met(TRij rij, std::initializer_list<std::pair<const char*, QVariant>> wijzigingen)
{
    for (const auto& [naam, waarde] : wijzigingen)
        rij[QString::fromLatin1(naam)] = waarde;
    return rij;
}

TRij Zonder(TRij rij, std::initializer_list<const char*> namen)
{
    for (const char* naam : namen)
        rij.remove(QString::fromLatin1(naam));
    return rij;
}

// The head of every pupil row.
TRij Leerling(const char* hoofdstructuur = "311")
{
    return TRij{
        {QStringLiteral("SC_INSTELLINGSNUMMER"), Instelling},
        {QStringLiteral("AG_HOOFDSTRUCTUUR"), QString::fromLatin1(hoofdstructuur)},
        {QStringLiteral("IU_STAMBOEKNUMMER"), QStringLiteral("1512345")},
        {QStringLiteral("LL_ID"), 501},
        {QStringLiteral("IU_ID"), 601},
        {QStringLiteral("LB_ID"), 701},
    };
}

// The course unit of the adult-education fixture: modular, 40 periods, form
// 1, registered on 1 October 2015.
TRij Cursus()
{
    return TRij{
        {QStringLiteral("SC_INSTELLINGSNUMMER"), Instelling},
        {QStringLiteral("AG_Hoofdstructuur"), QStringLiteral("317")},
        {QStringLiteral("AG_Code"), 3001},
        {QStringLiteral("OE_Code"), 123456},
        {QStringLiteral("OLP_Nummer"), 1},
        {QStringLiteral("KH_ID"), 255},
        {QStringLiteral("KH_ContractOnderwijs"), QStringLiteral("-")},
        {QStringLiteral("EE_Lestijden"), 40},
        {QStringLiteral("KH_ZEROZUVAN"), QDate(2015, 9, 15)},
        {QStringLiteral("KH_ZEROZUTOT"), QDate(2016, 1, 30)},
        {QStringLiteral("KH_REGISTRATIEMOMENT"), QDate(2015, 10, 1)},
        {QStringLiteral("KH_LESMOMENT"), 2},
        {QStringLiteral("KH_Financieringsbron"), 3},
        {QStringLiteral("KH_ORGANISATIEVORM"), 1},
        {QStringLiteral("KH_Contactlestijden"), 12},
        {QStringLiteral("KH_Samenwerkingsverband"), 2},
        {QStringLiteral("KH_PARTNER1"), 7},
        {QStringLiteral("KH_PARTNER2"), 0},
        {QStringLiteral("KH_PARTNER3"), 0},
        {QStringLiteral("KH_PARTNER4"), 0},
        {QStringLiteral("KH_PARTNER5"), 0},
        {QStringLiteral("KH_SAMENWERKINGSPARTNER1"), 123456},
        {QStringLiteral("KH_SAMENWERKINGSPARTNER2"), 0},
        {QStringLiteral("KH_SAMENWERKINGSPARTNER3"), 0},
        {QStringLiteral("KH_SAMENWERKINGSPARTNER4"), 0},
        {QStringLiteral("KH_SAMENWERKINGSPARTNER5"), 0},
        {QStringLiteral("KH_NIETVERMELDEPARTNERS"), 0},
    };
}

// A participant of the course: identification, enrolment and result.
TRij Cursist()
{
    return Met(Leerling("317"), {
                                    {"CU_ID", 801},
                                    {"LL_Rijksregisternr", QStringLiteral("85061200111")},
                                    {"LL_Naam", QStringLiteral("Peeters")},
                                    {"LL_VoorNaam", QStringLiteral("Jan")},
                                    {"LL_Voornaam2", QStringLiteral("Piet")},
                                    {"LA_STRAAT", QStringLiteral(" Kerkstraat ")},
                                    {"LA_STRAATNR", QStringLiteral("12")},
                                    {"LA_STRAATBUS", QStringLiteral("b")},
                                    {"LA_GEMEENTE", QStringLiteral("9000")},
                                    {"LA_Land", 150},
                                    {"LL_Nationaliteit", 150},
                                    {"LL_Geboortedatum", QDate(1985, 6, 12)},
                                    {"LL_GeboorteDatumOngekend", QStringLiteral("-")},
                                    {"LL_Geslacht", QStringLiteral("M")},
                                    {"CU_FINANCIERBAARHEID", 11},
                                    {"VP_Code", 1},
                                    {"CLL_OpleidingsNiveau", 3},
                                    {"CU_AanvraagKredieturen", QStringLiteral("+")},
                                    {"CLL_SocEcStatuut", 1},
                                    {"CU_UrenVrijstelling", 0},
                                    {"CU_LESDAG1AANWEZIG", 1},
                                    {"CU_CREATIEDATUM", QDate(2015, 9, 1)},
                                    {"CU_ZEROZUBEDRAG", 120.5},
                                    {"OVI_Code", 3},
                                    {"OI_INSCHRIJVINGOP", QDate(2015, 9, 10)},
                                    {"CU_EvaluatieResultaat", 4},
                                    {"CU_Studiebewijs", 1},
                                });
}

// A message of the class counted on the date, with its header.
struct TBerichtOpbouw
{
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;

    TBerichtOpbouw(const QDate& datum, THoofdStructuur hs,
                   const TBerichtClass& klasse = BerichtClass<TLeerlingTellingSoBericht>())
    {
        Zending.SetInstellingsNummer(Instelling);
        Zending.SetReferentieNummer(QStringLiteral("20150402000000001"));
        Zending.SetTestZending(true);
        Zending.OnGetAdmGroepInfo = [](TAdmgroepInfo& info) {
            if (info.AdmGroepCode == 3001) {
                info.hoofdstr = hs317;
                info.ospopleiding = 500;
            }
        };
        Bericht = dynamic_cast<TZerozuBericht*>(klasse.Create(&Zending));
        MaakHeader(Bericht, hs, datum);
    }

    // A new line of class T filled from the rows' current records.
    template<class T>
    T* Vul(TLijnVuller& vuller, std::initializer_list<TDataSet*> datasets)
    {
        std::vector<std::unique_ptr<TDataSource>> bronnen;
        int slot = 1;
        for (TDataSet* dataset : datasets) {
            bronnen.push_back(std::make_unique<TDataSource>(dataset));
            vuller.SetDataSource(slot++, bronnen.back().get());
        }
        T* lijn = TZendingLijn::Create<T>(&Zending, Bericht);
        vuller.VulLijn(*lijn);
        for (int i = 1; i < slot; ++i)
            vuller.SetDataSource(i, nullptr);
        return lijn;
    }

    template<class T>
    T* Vul(TLijnVuller& vuller, const TRij& rij)
    {
        auto dataset = Dataset({rij});
        return Vul<T>(vuller, {dataset.get()});
    }
};

TBerichtOpbouw CursusBericht(const QDate& telling = QDate(2015, 4, 1))
{
    return TBerichtOpbouw(telling, hs317, BerichtClass<TCVOCursistenBericht>());
}

} // namespace

// ------------------------------------------------------------ adult education

TEST(TRecord140Vuller, FillsTheCourseUnitInTheVersionOfItsSchoolYear)
{
    // School year 2008: version 2 although a new line holds 1, and the line
    // passes its own check.
    TBerichtOpbouw opbouw = CursusBericht(QDate(2008, 2, 1));
    TRecord140Vuller vuller;
    auto* lijn = opbouw.Vul<TOSPIngEenheidLijn>(
        vuller, Met(Cursus(), {{"KH_ZEROZUVAN", QDate(2008, 9, 15)},
                               {"KH_ZEROZUTOT", QDate(2009, 1, 30)},
                               {"KH_REGISTRATIEMOMENT", QDate(2008, 10, 1)},
                               {"KH_ORGANISATIEVORM", 3}}));
    EXPECT_EQ(lijn->VersieNummer(), 2);
    EXPECT_EQ(lijn->InstellingsNummer(), Instelling);
    EXPECT_EQ(lijn->HoofdStructuur(), hs317);
    EXPECT_EQ(lijn->CursusCode(), QStringLiteral("00000000FF"));
    EXPECT_EQ(lijn->LineairModulair(), 2);
    EXPECT_EQ(lijn->Financieringsbron(), 3);
    EXPECT_EQ(lijn->AantalLestijden(), 40);
    EXPECT_EQ(lijn->AangewendeLestijden(), 40);
    EXPECT_EQ(lijn->OrganisatieVorm(), 3);
    EXPECT_EQ(lijn->AantalContactUren(), 12);
    EXPECT_EQ(lijn->IndicatieLesmoment(), 2);
    EXPECT_EQ(lijn->SoortPartner1(), 7);
    EXPECT_EQ(lijn->Partner1(), 123456);
    EXPECT_EQ(lijn->AantalNietVermeldePartners(), 0);
    EXPECT_EQ(opbouw.Bericht->HuidigSchooljaar(), 2008);
    lijn->Check();
    EXPECT_EQ(lijn->Errors(), QStringList());

    // School year 2006: version 1, without the later fields.
    TBerichtOpbouw oud = CursusBericht(QDate(2006, 2, 1));
    auto* v1 = oud.Vul<TOSPIngEenheidLijn>(
        vuller, Met(Cursus(), {{"OE_Code", 999999},
                               {"KH_ZEROZUVAN", QDate(2006, 2, 15)},
                               {"KH_ZEROZUTOT", QDate(2006, 6, 20)},
                               {"KH_REGISTRATIEMOMENT", QDate(2006, 3, 1)}}));
    EXPECT_EQ(v1->VersieNummer(), 1);
    EXPECT_EQ(v1->LineairModulair(), 1);
    EXPECT_EQ(v1->OrganisatieVorm(), -1);
    EXPECT_EQ(v1->SoortPartner1(), -1);
    EXPECT_EQ(v1->NormaalContract(), -1);
}

TEST(TRecord140Vuller, ContactPeriodsFollowTheFormAndTheStart)
{
    const struct
    {
        QDate Begin;
        int Vorm;
        int Contact;
    } gevallen[] = {
        {QDate(2009, 9, 1), 1, 40},  {QDate(2009, 9, 1), 2, 0},   {QDate(2009, 9, 1), 3, 12},
        {QDate(2009, 9, 1), 5, -1},  {QDate(2009, 8, 31), 1, 0},  {QDate(2009, 8, 31), 2, 0},
        {QDate(2009, 8, 31), 3, 12}, {QDate(2009, 8, 31), 4, 12},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Begin.toString().toStdString() + " vorm " + std::to_string(g.Vorm));
        TBerichtOpbouw opbouw = CursusBericht();
        TRecord140Vuller vuller;
        auto* lijn = opbouw.Vul<TOSPIngEenheidLijn>(
            vuller, Met(Cursus(), {{"KH_ZEROZUVAN", g.Begin}, {"KH_ORGANISATIEVORM", g.Vorm}}));
        EXPECT_EQ(lijn->AantalContactUren(), g.Contact);
    }
}

TEST(TRecord141Vuller, FillsTheParticipant)
{
    TBerichtOpbouw opbouw = CursusBericht();
    TRecord141Vuller vuller;
    EXPECT_TRUE(vuller.UseCurriculum());
    auto* lijn = opbouw.Vul<TOSPIdentificatieLijn>(vuller, Cursist());
    EXPECT_EQ(lijn->IdentificatieNummer(), 85061200111LL);
    EXPECT_EQ(lijn->StamboekNummer(), 1512345);
    EXPECT_EQ(lijn->Private3(), 801);
    EXPECT_EQ(lijn->FamilieNaam(), QStringLiteral("Peeters"));
    EXPECT_EQ(lijn->AndereVoorNamen(), QStringLiteral("Piet"));
    EXPECT_EQ(lijn->Adres(), QStringLiteral("Kerkstraat 12 b"));
    EXPECT_EQ(lijn->Postcode(), QStringLiteral("9000"));
    EXPECT_EQ(lijn->Land(), 150);
    EXPECT_EQ(lijn->Geboortedatum(), QDate(1985, 6, 12));
    EXPECT_FALSE(lijn->GeboorteDatumOnbekend());
    EXPECT_EQ(lijn->Geslacht(), QLatin1Char('M'));

    // No national number, a first name of two words, only the birth year.
    for (const QVariant& geen : {QVariant(), QVariant(QString())}) {
        auto* zonder = opbouw.Vul<TOSPIdentificatieLijn>(
            vuller, Met(Cursist(), {{"LL_Rijksregisternr", geen},
                                    {"LL_VoorNaam", QStringLiteral("Jan Piet")},
                                    {"LL_GeboorteDatumOngekend", QStringLiteral("+")}}));
        EXPECT_EQ(zonder->IdentificatieNummer(), 99999999998LL);
        EXPECT_EQ(zonder->VoorNaam(), QStringLiteral("Jan-Piet"));
        EXPECT_TRUE(zonder->GeboorteDatumOnbekend());
    }
}

TEST(TRecord142Vuller, FillsTheEnrolment)
{
    TBerichtOpbouw opbouw = CursusBericht();
    TRecord142Vuller vuller;
    auto cursus = Dataset({Cursus()});
    auto cursist = Dataset({Cursist()});
    auto* lijn = opbouw.Vul<TOSPInschrijvingsLijn>(vuller, {cursus.get(), cursist.get()});
    EXPECT_EQ(lijn->CursusCode(), QStringLiteral("00000000FF"));
    EXPECT_EQ(lijn->vestigingsplaats(), 1);
    EXPECT_EQ(lijn->AdmGroep(), 3001);
    EXPECT_EQ(lijn->Eenheid(), 123456);
    EXPECT_EQ(lijn->Private3(), 801);
    EXPECT_EQ(lijn->SocEcStatuut(), 1);
    EXPECT_EQ(lijn->OpleidingsNiveau(), 3);
    EXPECT_EQ(lijn->Financierbaarheid(), 11);
    EXPECT_EQ(lijn->VrijstellingInschrGeld(), 3);
    EXPECT_EQ(lijn->UrenVrijstelling(), 0);
    EXPECT_EQ(lijn->EersteLesAanwezig(), 1);
    EXPECT_EQ(lijn->Kredieturen(), QLatin1Char('J'));
    EXPECT_FLOAT_EQ(lijn->Inschrijvingsbedrag(), 120.5f);
    EXPECT_EQ(lijn->Inschrijvingsdatum(), QDate(2015, 9, 10));
    EXPECT_EQ(lijn->Geboorteland(), -1);
    EXPECT_EQ(lijn->Wervingskanaal(), -1);
    EXPECT_EQ(lijn->GetLine().mid(79, 7), QStringLiteral("0120.50"));

    // No enrolment date, or none in the sources: the creation date.
    for (const TRij& rij : {Met(Cursist(), {{"OI_INSCHRIJVINGOP", QVariant()}}), Zonder(Cursist(), {"OI_INSCHRIJVINGOP"})}) {
        TRecord142Vuller ander;
        auto zonderDatum = Dataset(
            {Met(rij, {{"CU_AanvraagKredieturen", QStringLiteral("-")}, {"CU_ZEROZUBEDRAG", QVariant()}})});
        auto* zonder = opbouw.Vul<TOSPInschrijvingsLijn>(ander, {cursus.get(), zonderDatum.get()});
        EXPECT_EQ(zonder->Inschrijvingsdatum(), QDate(2015, 9, 1));
        EXPECT_EQ(zonder->Kredieturen(), QLatin1Char('N'));
        // No amount reads as the unset -1, written as zero.
        EXPECT_EQ(zonder->GetLine().mid(79, 7), QStringLiteral("0000.00"));
    }
}

TEST(TRecord143Vuller, FillsTheResult)
{
    TBerichtOpbouw opbouw = CursusBericht();
    TRecord143Vuller vuller;
    auto* lijn = opbouw.Vul<TOSPStudiebewijsLijn>(vuller, Met(Cursist(), {{"KH_ID", 255},
                                                                          {"OLP_Nummer", 2},
                                                                          {"OE_Code", 999999},
                                                                          {"AG_Code", 3001},
                                                                          {"CU_Studiebewijs", 7}}));
    EXPECT_EQ(lijn->CursusCode(), QStringLiteral("00000000FF"));
    EXPECT_EQ(lijn->vestigingsplaats(), 2);
    EXPECT_EQ(lijn->Eenheid(), 999999);
    EXPECT_EQ(lijn->EvaluatieResultaat(), 4);
    EXPECT_EQ(lijn->Studiebewijs(), 7);

    EXPECT_EQ(TCursistVuller::CursusCodeVan(0x1A2B3C4D), QStringLiteral("001A2B3C4D"));
    // A required field none of the sources has.
    TRecord143Vuller ander;
    EXPECT_THROW(opbouw.Vul<TOSPStudiebewijsLijn>(ander, Zonder(Cursist(), {"CU_Studiebewijs"})), ELineVuller);
}

// An adult-education message of two participants built as the server's rows
// give them, checked, saved and read back unchanged.
TEST(Volwassenenonderwijs, AMessageIsBuiltFromTheRowsCheckedAndReadBack)
{
    TBerichtOpbouw opbouw = CursusBericht();
    auto cursus = Dataset({Cursus()});
    auto cursisten = Dataset({Cursist(), Met(Cursist(), {{"IU_STAMBOEKNUMMER", QStringLiteral("1512346")},
                                                         {"LL_ID", 502},
                                                         {"CU_ID", 802},
                                                         {"LL_Rijksregisternr", QStringLiteral("90110300232")},
                                                         {"LL_Naam", QStringLiteral("Janssens")},
                                                         {"LL_VoorNaam", QStringLiteral("Ann Marie")},
                                                         {"LL_Geboortedatum", QDate(1990, 11, 3)},
                                                         {"LL_Geslacht", QStringLiteral("V")},
                                                         {"CU_EvaluatieResultaat", 1},
                                                         {"CU_Studiebewijs", 7}})});
    TRecord140Vuller eenheid;
    TRecord141Vuller identificatie;
    TRecord142Vuller inschrijving;
    TRecord143Vuller studiebewijs;
    opbouw.Vul<TOSPIngEenheidLijn>(eenheid, {cursus.get()});
    for (cursisten->First(); !cursisten->Eof(); cursisten->Next()) {
        opbouw.Vul<TOSPIdentificatieLijn>(identificatie, {cursus.get(), cursisten.get()});
        opbouw.Vul<TOSPInschrijvingsLijn>(inschrijving, {cursus.get(), cursisten.get()});
        opbouw.Vul<TOSPStudiebewijsLijn>(studiebewijs, {cursus.get(), cursisten.get()});
    }
    SluitAf(opbouw.Bericht);
    ASSERT_EQ(opbouw.Bericht->GetLineCount(), 9);

    EXPECT_EQ(opbouw.Zending.Check(), 0);
    for (int i = 0; i < opbouw.Bericht->GetLineCount(); ++i) {
        const TZendingLijn* lijn = opbouw.Bericht->GetLine(i);
        EXPECT_TRUE(lijn->Errors().isEmpty()) << i << ": " << lijn->Errors().join(QLatin1Char('|')).toStdString();
    }

    const QByteArray bytes = Bewaar(opbouw.Zending);
    TZerozuZending terug;
    Laad(terug, bytes);
    EXPECT_EQ(terug.GetErrorCount(), 0) << terug.Errors().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(terug.GetBerichtCount(), 1);
    const TBericht* bericht = terug.GetBericht(0);
    EXPECT_NE(dynamic_cast<const TCVOCursistenBericht*>(bericht), nullptr);
    ASSERT_EQ(bericht->GetLineCount(), 9);
    EXPECT_NE(dynamic_cast<TOSPIngEenheidLijn*>(bericht->GetLine(1)), nullptr);
    EXPECT_NE(dynamic_cast<TOSPIdentificatieLijn*>(bericht->GetLine(5)), nullptr);
    EXPECT_NE(dynamic_cast<TOSPInschrijvingsLijn*>(bericht->GetLine(6)), nullptr);
    EXPECT_NE(dynamic_cast<TOSPStudiebewijsLijn*>(bericht->GetLine(7)), nullptr);
    for (int i = 0; i < bericht->GetLineCount(); ++i) {
        EXPECT_TRUE(bericht->GetLine(i)->Errors().isEmpty()) << i;
        EXPECT_EQ(bericht->GetLine(i)->GetLine(), opbouw.Bericht->GetLine(i)->GetLine()) << i;
    }
    EXPECT_EQ(Bewaar(terug), bytes);

    // The second participant's first name carries the hyphen.
    const auto* tweede = dynamic_cast<const TOSPIdentificatieLijn*>(bericht->GetLine(5));
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->VoorNaam(), QStringLiteral("Ann-Marie"));
}

// ------------------------------------------------------------ other records

TEST(TRecord131Vuller, FillsThePartTimeArtsEnrolment)
{
    const TRij rij = Met(Leerling("316"), {{"AG_CODE", QStringLiteral("4711")},
                                           {"DKV_TOELATINGSVOORWAARDE", QStringLiteral("2")},
                                           {"DKV_FINANCIERBAARHEID", QStringLiteral("x")},
                                           {"DKV_VERIFICATIEOP", QDate(2020, 9, 20)},
                                           {"DKV_REDENWIJZIGING", QStringLiteral("11")},
                                           {"DKV_FLAGS", 1}});
    TBerichtOpbouw opbouw(QDate(2020, 10, 1), hs316, BerichtClass<TDKOTellingBericht>());
    TRecord131Vuller vuller;
    auto* lijn = opbouw.Vul<TDKOInschrijvingsLijn>(vuller, rij);
    EXPECT_EQ(lijn->AdmGroep(), 4711);
    EXPECT_EQ(lijn->ToelatingsVoorwaarde(), 2);
    EXPECT_EQ(lijn->Financierbaarheid(), 0);
    EXPECT_EQ(lijn->Geverifieerd(), 1);
    EXPECT_EQ(lijn->Redenwijziging(), 11);
    EXPECT_EQ(lijn->EersteOptie(), ebFalse);

    auto* nieuw = opbouw.Vul<TDKOInschrijvingsLijn>(
        vuller, Met(rij, {{"DKV_VERIFICATIEOP", QVariant()}, {"DKV_FLAGS", QVariant()}}));
    EXPECT_EQ(nieuw->Geverifieerd(), 0);
    EXPECT_EQ(nieuw->Redenwijziging(), 0);
    EXPECT_EQ(nieuw->EersteOptie(), ebTrue);
}

TEST(TRecord260Vuller, FillsTheCertificates)
{
    const TRij rij = Met(Leerling(), {{"AG_Code", 15000},
                                      {"VP_Code", 2},
                                      {"LB_Financierbaarheid", 2},
                                      {"LB_Orienteringsattest", 1},
                                      {"LB_Studiebewijs", QStringLiteral("?")},
                                      {"LB_DiplomaVerpleegkunde", QStringLiteral("Nee")},
                                      {"LB_Certificaat", QStringLiteral("M")},
                                      {"LB_StudiebewijsAB", QStringLiteral("X")},
                                      {"LB_GetuigschriftBB", QStringLiteral("J")}});
    TBerichtOpbouw opbouw(QDate(2020, 6, 30), hs311, BerichtClass<TLeerlingStudiebewijzenBericht>());
    TRecord260Vuller vuller;
    auto* lijn = opbouw.Vul<TStudiebewijzenLijn>(vuller, rij);
    EXPECT_EQ(lijn->HuidigeAdmGroep(), 15000);
    EXPECT_EQ(lijn->VestigingsPlaats(), 2);
    EXPECT_EQ(lijn->FinancierBaarheid(), 2);
    EXPECT_EQ(lijn->Taalregime(), 1);
    EXPECT_EQ(lijn->OrienteringsAttest(), 1);
    EXPECT_EQ(lijn->StudieBewijs(), 99);
    EXPECT_EQ(lijn->DiplomaVerpleegkunde(), QLatin1Char('N'));
    EXPECT_EQ(lijn->Certificaat(), QLatin1Char('M'));
    EXPECT_EQ(lijn->StudiebewijsAB(), QLatin1Char(' '));
    EXPECT_EQ(lijn->GetuigSchriftBB(), QLatin1Char('J'));

    auto* ander = opbouw.Vul<TStudiebewijzenLijn>(
        vuller, Met(rij, {{"LB_Studiebewijs", QStringLiteral("12")}, {"LB_Certificaat", QStringLiteral("d")}}));
    EXPECT_EQ(ander->StudieBewijs(), 12);
    EXPECT_EQ(ander->Certificaat(), QLatin1Char(' '));
}

TEST(TRecord280Vuller, FillsTheNursingModule)
{
    const TRij rij{{QStringLiteral("SC_INSTELLINGSNUMMER"), Instelling},
                   {QStringLiteral("AG_Hoofdstructuur"), QStringLiteral("311")},
                   {QStringLiteral("VP_Code"), 3},
                   {QStringLiteral("AG_Code"), 37001},
                   {QStringLiteral("VK_GeldigVan"), QDate(2020, 10, 1)},
                   {QStringLiteral("VK_GeldigTot"), QDate(2021, 6, 30)}};
    TBerichtOpbouw opbouw(QDate(2020, 10, 1), hs311, BerichtClass<TLeerlingModuleVerplTellingBericht>());
    TRecord280Vuller vuller;
    auto* lijn = opbouw.Vul<TModuleLijn>(vuller, rij);
    EXPECT_EQ(lijn->InstellingsNummer(), Instelling);
    EXPECT_EQ(lijn->HoofdStructuur(), hs311);
    EXPECT_EQ(lijn->Vestigingsplaats(), 3);
    EXPECT_EQ(lijn->AdmGroep(), 37001);
    EXPECT_EQ(lijn->Begindatum(), QDate(2020, 10, 1));
    EXPECT_EQ(lijn->Einddatum(), QDate(2021, 6, 30));
    EXPECT_EQ(lijn->Taalregime(), 1);
    EXPECT_EQ(lijn->TypeBuitengOnderwijs(), 0);

    // A line of another class is the caller's mistake.
    EXPECT_THROW(opbouw.Vul<TKleuterAanwezigheidLijn>(vuller, rij), ELineVuller);
}

TEST(TRecord330Vuller, FillsTheWorkPlacement)
{
    const TRij rij = Met(Leerling(), {{"AG_Code", 4001},
                                      {"LB_Financierbaarheid", 2},
                                      {"BD_Ondernemingsnummer", QStringLiteral("0412345678")},
                                      {"BD_Naam", QStringLiteral("Bakkerij Peeters")},
                                      {"BD_Straat", QStringLiteral("Kerkstraat")},
                                      {"BD_StraatNR", QStringLiteral("5")},
                                      {"BD_StraatBus", QStringLiteral("b2")},
                                      {"GM_Postnummer", QStringLiteral("9000")},
                                      {"LN_NISCode", 150},
                                      {"LC_Paritaircomitee", QStringLiteral("118")},
                                      {"LC_NACE", 10711},
                                      {"LC_RSZKENGETAL", 0},
                                      {"LC_Van", QDate(2020, 3, 1)},
                                      {"LC_Tot", QDate(2020, 3, 10)},
                                      {"LC_SoortStage", QStringLiteral("B")},
                                      {"LC_AantalHalveDagen", 20},
                                      {"LC_Voortijdigeinde", QVariant()},
                                      {"LC_Gezondheidstoezicht", QStringLiteral("Geen")},
                                      {"LC_PERMANENTEAANWEZIGHEID", QStringLiteral("Ja")}});
    TBerichtOpbouw opbouw(QDate(2020, 8, 31), hs311, BerichtClass<TLeerlingStagesZendingBericht>());
    TRecord330Vuller vuller;
    auto* lijn = opbouw.Vul<TLeerlingStagesLijn>(vuller, rij);
    EXPECT_EQ(lijn->AdmGroep(), 4001);
    EXPECT_EQ(lijn->StagegeverNummer(), 412345678LL);
    EXPECT_EQ(lijn->StagegeverNaam(), QStringLiteral("Bakkerij Peeters"));
    EXPECT_EQ(lijn->StagegeverHuisnummer(), 5);
    EXPECT_EQ(lijn->StagegeverBusnummer(), QStringLiteral("b2"));
    EXPECT_EQ(lijn->StagegeverPostcode(), QStringLiteral("9000"));
    EXPECT_EQ(lijn->ParitairComite(), QStringLiteral("118"));
    EXPECT_EQ(lijn->Nace(), -1);
    EXPECT_EQ(lijn->Begindatum(), QDate(2020, 3, 1));
    EXPECT_EQ(lijn->Stagesoort(), QLatin1Char('B'));
    EXPECT_EQ(lijn->AantalHalveDagen(), 20);
    EXPECT_EQ(lijn->Gezondheidstoezicht(), QLatin1Char('G'));
    EXPECT_EQ(lijn->VersieNummer(), 3);
    EXPECT_EQ(lijn->PermanenteAanw(), QStringLiteral("Ja"));

    auto* nvt = opbouw.Vul<TLeerlingStagesLijn>(vuller, Met(rij, {{"LC_PERMANENTEAANWEZIGHEID", QStringLiteral("NVT")}}));
    EXPECT_EQ(nvt->PermanenteAanw(), QString());

    // Version 2 (before September 2012) has no such field.
    TBerichtOpbouw oud(QDate(2011, 8, 31), hs311, BerichtClass<TLeerlingStagesZendingBericht>());
    auto* v2 = oud.Vul<TLeerlingStagesLijn>(vuller, rij);
    EXPECT_EQ(v2->VersieNummer(), 2);
    EXPECT_EQ(v2->PermanenteAanw(), QString());
}

TEST(TRecord330Vuller, PostcodesAndActivityCodes)
{
    const struct
    {
        int Land;
        const char* Postnummer;
        const char* Verwacht;
    } postcodes[] = {
        {150, "9000", "9000"},   {150, "9000 Gent", "9000"}, {129, "1234ab", "1234 AB"}, {129, "1234", "1234"},
        {111, "L-1234", "1234"}, {103, "D 10115", "10115"},  {113, "F75001", "75001"},   {4, "1000", ""},
    };
    for (const auto& g : postcodes) {
        SCOPED_TRACE(std::to_string(g.Land) + " " + g.Postnummer);
        EXPECT_EQ(TRecord330Vuller::PostcodeVoorLand(QString::fromLatin1(g.Postnummer), g.Land),
                  QString::fromLatin1(g.Verwacht));
    }

    const struct
    {
        const char* Comite;
        QVariant Kengetal;
        int Nace;
    } naces[] = {
        {"999", 5, 10711}, {"999", QVariant(), 10711}, {"118", QVariant(), -1},
        {"", 5, -1},       {"", QVariant(), 10711},    {"", 0, 10711},
    };
    for (const auto& g : naces) {
        SCOPED_TRACE(std::string(g.Comite) + " " + g.Kengetal.toString().toStdString());
        TBerichtOpbouw opbouw(QDate(2020, 8, 31), hs311, BerichtClass<TLeerlingStagesZendingBericht>());
        TRecord330Vuller vuller;
        const TRij rij = Met(Leerling(), {{"AG_Code", 4001},
                                          {"LB_Financierbaarheid", 2},
                                          {"BD_Ondernemingsnummer", QStringLiteral("0412345678")},
                                          {"BD_Naam", QStringLiteral("Bakkerij Peeters")},
                                          {"BD_Straat", QStringLiteral("Kerkstraat")},
                                          {"BD_StraatNR", QStringLiteral("5")},
                                          {"BD_StraatBus", QString()},
                                          {"GM_Postnummer", QStringLiteral("1234ab")},
                                          {"LN_NISCode", 129},
                                          {"LC_Paritaircomitee", QString::fromLatin1(g.Comite)},
                                          {"LC_NACE", 10711},
                                          {"LC_RSZKENGETAL", g.Kengetal.isNull() ? QVariant(QString()) : g.Kengetal},
                                          {"LC_Van", QDate(2020, 3, 1)},
                                          {"LC_Tot", QDate(2020, 3, 10)},
                                          {"LC_SoortStage", QStringLiteral("B")},
                                          {"LC_AantalHalveDagen", 20},
                                          {"LC_Voortijdigeinde", QVariant()},
                                          {"LC_Gezondheidstoezicht", QStringLiteral("G")},
                                          {"LC_PERMANENTEAANWEZIGHEID", QStringLiteral("NVT")}});
        auto* lijn = opbouw.Vul<TLeerlingStagesLijn>(vuller, rij);
        EXPECT_EQ(lijn->Nace(), g.Nace);
        EXPECT_EQ(lijn->StagegeverPostcode(), QStringLiteral("1234 AB"));
    }
}

TEST(TRecord350en500Vuller, FillTheirCounts)
{
    TBerichtOpbouw kleuters(QDate(2021, 6, 30), hs111, BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>());
    TRecord350Vuller aanwezig;
    auto* k = kleuters.Vul<TKleuterAanwezigheidLijn>(aanwezig, Met(Leerling("111"), {{"LB_AANWEZIGHEDEN", 290}}));
    EXPECT_EQ(k->AantalHalveDagen(), 290);
    EXPECT_EQ(k->HoofdStructuur(), hs111);

    TBerichtOpbouw engagement(QDate(2021, 6, 30), hs312, BerichtClass<TLeerlingVoltijdsEngagementBericht>());
    TRecord500Vuller codes;
    auto* v = engagement.Vul<TVoltijdsEngagementLijn>(
        codes, Met(Leerling("312"), {{"KCodes", QStringLiteral("12")}, {"MCodes", 3}}));
    EXPECT_EQ(v->KCodes(), 12);
    EXPECT_EQ(v->MCodes(), 3);
}

TEST(TRecord400Vuller, TheAddressOnlyWhenNotAtTheResidence)
{
    const TRij rij = Met(Leerling("211"), {{"LOH_VAN", QDate(2020, 10, 5)},
                                           {"LOH_TOT", QDate(2020, 12, 18)},
                                           {"LOH_VERVOLG", QStringLiteral("Nieuw")},
                                           {"LOH_SOORT", QStringLiteral("CZ")},
                                           {"LOH_UREN", 4},
                                           {"LOH_VERBLIJFPLAATS", 1},
                                           {"LA_STRAAT", QStringLiteral("Ziekenhuislaan")},
                                           {"LA_STRAATNR", QStringLiteral("3")},
                                           {"LA_STRAATBUS", QStringLiteral("A")},
                                           {"GM_POSTNUMMER", QStringLiteral("9000")},
                                           {"LN_NISCODE", 150},
                                           {"LOH_AFSTAND", 12}});
    TBerichtOpbouw opbouw(QDate(2021, 1, 15), hs211, BerichtClass<TLeerlingTellingOnderwijsAanHuisBericht>());
    TRecord400Vuller vuller;
    auto* thuis = opbouw.Vul<TLeerlingOnderwijsAanhuisLijn>(vuller, rij);
    EXPECT_EQ(thuis->BeginDatum(), QDate(2020, 10, 5));
    EXPECT_EQ(thuis->Vervolg(), QLatin1Char('N'));
    EXPECT_EQ(thuis->Soort(), QStringLiteral("CZ"));
    EXPECT_EQ(thuis->Uren(), 4);
    EXPECT_EQ(thuis->VerblijfPlaats(), 1);
    EXPECT_EQ(thuis->Straat(), QString());
    EXPECT_EQ(thuis->HuisNummer(), -1);
    EXPECT_EQ(thuis->PostCode(), QString());
    EXPECT_EQ(thuis->LandCode(), -1);
    EXPECT_EQ(thuis->Afstand(), 12);

    auto* elders = opbouw.Vul<TLeerlingOnderwijsAanhuisLijn>(vuller, Met(rij, {{"LOH_VERBLIJFPLAATS", 2}}));
    EXPECT_EQ(elders->Straat(), QStringLiteral("Ziekenhuislaan"));
    EXPECT_EQ(elders->HuisNummer(), 3);
    EXPECT_EQ(elders->BusNummer(), QStringLiteral("A"));
    EXPECT_EQ(elders->PostCode(), QStringLiteral("9000"));
    EXPECT_EQ(elders->LandCode(), 150);
}

TEST(TRecord410Vuller, AnyGroupIsWrittenAs0)
{
    const struct
    {
        QVariant Groep;
        int Verwacht;
    } gevallen[] = {
        {QStringLiteral("999999"), 0},
        {QStringLiteral("15000"), 15000},
        {QStringLiteral("geen"), 0},
        {QVariant(), 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Groep.toString().toStdString());
        TBerichtOpbouw opbouw(QDate(2020, 6, 30), hs311, BerichtClass<TLeerlingStudiebewijzenBericht>());
        TRecord410Vuller vuller;
        auto* lijn = opbouw.Vul<TLeerlingClausuleringLijn>(
            vuller, Met(Leerling(), {{"LBC_ADMGROEP", g.Groep.isNull() ? QVariant(QString()) : g.Groep},
                                     {"LBC_ONDERWIJSVORM", QStringLiteral("ASO")}}));
        EXPECT_EQ(lijn->AdmGroep(), g.Verwacht);
        EXPECT_EQ(lijn->OnderwijsVorm(), QStringLiteral("ASO"));
        EXPECT_EQ(lijn->GetLine().mid(33, 6), QStringLiteral("%1").arg(g.Verwacht, 6, 10, QLatin1Char('0')));
    }
}
