/*
 * Runs GoogleTest cases against the web service call log: choosing a display class and field map
 * by call type, loading a data set into display objects, and reading back their texts, relevant
 * dates and attempt details. The helpers at the top build an in-memory data set, which tests pass
 * to LoadFromDataset before inspecting the resulting objects by index. Rows start from a common
 * set of values and are overlaid with what a case needs. Larger tests are driven by tables, so
 * covering another call type usually means another row, plus a column if the family reads one not
 * yet listed.
 */
#include "exchange/calllog/Webservicecalls.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <QMap>

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

using Rij = QMap<QString, QVariant>;

// A call-log data set with the required columns of every family plus the
// extra columns a test names; rows fill what they name, the rest stays null.
std::unique_ptr<TDataSet> CallLog(const QList<std::pair<QString, TFieldType>>& extra, const QList<Rij>& rijen)
{
    // The data set must outlive whatever reads from it, so the caller receives ownership and
    // passes only the raw pointer on.
    auto ds = std::make_unique<TDataSet>();
    // These 21 columns are present in each data set built here, even if no row fills them. A test
    // about a missing required column therefore can't use this helper and has to build its own.
    const QList<std::pair<QString, TFieldType>> basis = {
        {"WC_SCHOOL_FK", TFieldType::ftInteger},      {"WC_PERSONEEL_FK", TFieldType::ftInteger},
        {"WC_DISCIMUSID_FK", TFieldType::ftLargeint}, {"WC_ID", TFieldType::ftLargeint},
        {"WC_VERANDERDOP", TFieldType::ftDateTime},   {"WC_VERANDERDDOOR", TFieldType::ftInteger},
        {"WC_AANMAAKDOOR", TFieldType::ftInteger},    {"WC_AANMAAKOP", TFieldType::ftDateTime},
        {"WC_EERSTECALL", TFieldType::ftDateTime},    {"WC_LAATSTECALL", TFieldType::ftDateTime},
        {"WC_CALLTYPE", TFieldType::ftInteger},       {"WC_CALLSTATUS", TFieldType::ftString},
        {"WC_CALLFOUTCODE", TFieldType::ftString},    {"WC_FLAGS", TFieldType::ftInteger},
        {"PS_NAAM", TFieldType::ftString},            {"PS_VOORNAAM", TFieldType::ftString},
        {"PS_RIJKSREGISTERNUMMER", TFieldType::ftString}, {"ID_STATUSOBJECT", TFieldType::ftInteger},
        {"ID_ID2", TFieldType::ftInteger},            {"ID_ID3", TFieldType::ftInteger},
        {"ID_DATA_FK", TFieldType::ftInteger},
    };
    // Text columns get a width of 60 and other types get 0, as they take no length. The extra
    // columns follow the base ones, so a name already in the base list must not be passed again as
    // an extra.
    for (const auto& [naam, type] : basis + extra)
        ds->FieldDefs().Add(naam, type, type == TFieldType::ftString ? 60 : 0);
    ds->CreateDataSet();
    for (const Rij& rij : rijen) {
        // Append opens a new row and Post stores it, so the field values have to be set between
        // the two. A key that matches no column is a mistake in the test data, since the value has
        // nowhere to go.
        ds->Append();
        for (auto it = rij.begin(); it != rij.end(); ++it)
            ds->FieldByName(it.key())->SetValue(it.value());
        ds->Post();
    }
    // After the last Post the cursor stands on the row just added. Moving it back lets a reader
    // start at the first row.
    ds->First();
    return ds;
}

// The birth date is a text column here, so a description shows it exactly as the row spells it,
// for example 12/05/2010, without any date formatting.
const QList<std::pair<QString, TFieldType>> cPersoon = {
    {"LL_Geboortedatum", TFieldType::ftString}, {"LL_Rijksregisternr", TFieldType::ftString},
    {"LL_Voornaam", TFieldType::ftString},      {"LL_Naam", TFieldType::ftString},
};

// Gives a row that differs only in call type and id, so a test states just what matters to it. The
// foreign key 5000000000 is deliberately above 2147483647, the highest 32-bit signed value, so a
// reader that narrows it returns a different number.
Rij Basis(int type, int id = 1)
{
    return {{"WC_CALLTYPE", type}, {"WC_ID", id}, {"PS_NAAM", "Peeters"}, {"PS_VOORNAAM", "An"},
            {"PS_RIJKSREGISTERNUMMER", "80010100123"}, {"WC_CALLSTATUS", "OK"}, {"WC_CALLFOUTCODE", ""},
            {"WC_DISCIMUSID_FK", qint64(5000000000)}, {"WC_LAATSTECALL", QDateTime(QDate(2024, 3, 1), QTime(9, 0))}};
}

Rij Met(Rij rij, const Rij& extra)
{
    // The row was passed by value, so the caller's copy is untouched. Inserting an existing key
    // replaces its value, so the extras win over the base row. Keys are case-sensitive in the map,
    // though column lookup is not: spell a key the same way in both rows to replace it.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        rij.insert(it.key(), it.value());
    return rij;
}

} // namespace

TEST(WebserviceCallRegistrations, EachRowAtItsBoundariesAndTheGapsSkipped)
{
    auto& manager = Webservicecalls::WebServiceCallDisplayManager();
    // One row describes a range of call types, both ends included, that must give the same display
    // class and field map. The type_info pointers stay valid because typeid refers to objects that
    // live as long as the program.
    struct Geval {
        int eerste;
        int laatste;
        const std::type_info* klasse;
        const std::type_info* map;
    };
    // Class references are compared by what they make: a function address
    // need not be unique across shared libraries.
    auto leeg = CallLog(cPersoon, {});
// The macro turns two class names into the type_info addresses that the struct stores. It is
// undefined right after the table, so its short name can't affect later code.
#define R(a, b, C, M) {a, b, &typeid(C), &typeid(M)}
    const Geval gevallen[] = {
        R(1, 5, TDSGeregistreerdPersoon, TDSGeregistreerdPersoonFieldmap),
        R(6, 9, TDSInschrijving, TDSInschrijvingFieldmap),
        R(18, 21, TDSHBOInschrijvingAdm, TDSHBOInschrijvingAdmFieldmap),
        R(10, 13, TDSInschrijvingAdm, TDSInschrijvingAdmFieldmap),
        R(14, 14, TDSDumpInstelling, TDSDumpInstellingFieldMap),
        R(100, 102, TDSAanwezigheid, TDSAanwezigheidFieldmap),
        R(200, 204, TDSLLKenmerk, TDSLLKenmerkFieldmap),
        R(500, 502, TDSTuchtmelding, TDSTuchtmeldingFieldMap),
        R(600, 601, TDSLLOndersteuning, TDSLLOndersteuningFieldMap),
        R(700, 701, TDSInschrijvingenInternaat, TDSInschrijvingenInternaatFieldmap),
        R(16, 16, TDSInschrijvingenSchoolloopbaan, TDSInschrijvingenSchoolloopbaanFieldMap),
        R(401, 401, TDSStudieBewijzen, TDSStudieBewijzenFieldMap),
        R(750, 750, TDSCLB, TDSCLBFieldMap),
        R(800, 803, TDSWeigering, TDSWeigeringFieldmap),
        R(1001, 1003, TDVIngerichteOpleidingsVariant, TDVOpleidingsvariantFieldMap),
        R(1004, 1007, TDVIngerichteModuleVariant, TDVModuleVariantFieldMap),
        R(1008, 1011, TDVLes, TDVLesFieldMap),
        R(1012, 1016, TDVGeregistreerdPersoon, TDVGeregistreerdPersoonFieldMap),
        R(1017, 1020, TDVAanmelding, TDVAanmeldingFieldMap),
        R(1021, 1024, TDVPlaatsing, TDVPlaatsingFieldMap),
        R(1032, 1032, TDVPlaatsing, TDVPlaatsingFieldMap),
        R(1025, 1027, TDVParticipatie, TDVParticipatieFieldMap),
        R(1033, 1035, TDVStudieBewijs, TDVStudieBewijsfieldmap),
        R(1036, 1036, TDVRaadpleegStudiebewijs, TDVRaadpleegStudiebewijsFieldmap),
        R(2002, 2002, TKBIDossier, TKBIDossierFieldMap),
        R(2003, 2006, TKBITestResultaat, TKBITestResultaatFieldMap),
        R(3001, 3004, TDSDKOGeregistreerdPersoon, TDSDKOGeregistreerdPersoonFieldmap),
        R(3011, 3013, TDSDKOInschrijving, TDSDKOInschrijvingFieldmap),
        R(1039, 1039, TDVOverdracht, TDVOverdrachtFieldMap),
        R(1040, 1043, TDVVrijstelling, TDVVrijstellingFieldmap),
    };
#undef R
    for (const Geval& g : gevallen) {
        // Only the two ends of a range are tried, so a wrong registration strictly inside it, such
        // as type 3 in 1 to 5, is not noticed here. A range of one number, such as 14 to 14, is
        // simply tried twice.
        for (int type : {g.eerste, g.laatste}) {
            SCOPED_TRACE(type);
            // These two checks are ASSERTs because the results are called as functions just below.
            // A null would crash the test program, whereas ASSERT ends this test with the traced
            // type in the message.
            ASSERT_NE(manager.GetClassForType(type), nullptr);
            ASSERT_NE(manager.GetFieldMapForType(type), nullptr);
            // The factory returns a new object that the caller owns, hence the smart pointer. The
            // field map is built on a data set with only the base and person columns, so creating
            // a map with false as second argument must succeed even where a family's own columns
            // are absent.
            std::unique_ptr<TWebserviceCallDisplay> call(manager.GetClassForType(type)());
            std::unique_ptr<TWebServiceCallFieldMap> map(manager.GetFieldMapForType(type)(leeg.get(), false));
            // Dereferencing first makes typeid report the class that was really created. Comparing
            // the pointers' types would only give the declared base class and match nothing in the
            // table.
            EXPECT_EQ(typeid(*call), *g.klasse);
            EXPECT_EQ(typeid(*map), *g.map);
        }
    }
    // Numbers next to or between the registered ranges, plus 0. For instance 1028 to 1031 lie
    // between the ranges ending at 1027 and starting at 1032. For such a number both lookups must
    // return null, which tells a caller that there is nothing to build.
    for (int type : {15, 17, 1028, 1029, 1030, 1031, 1037, 1038, 2001, 0, 3005, 3010}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(manager.GetClassForType(type), nullptr);
        EXPECT_EQ(manager.GetFieldMapForType(type), nullptr);
    }
    // Registration order: the TKBITestResultaat row lists 2006 first.
    const TWSCDRegistraties& regs = manager.Registraties();
    // The total is the sum of the widths of the 30 ranges above: 5 for 1 to 5, 4 for 6 to 9, 1 for
    // 14 and so on, giving 89. Registering or removing a call type means changing this number as
    // well as the table.
    ASSERT_EQ(regs.Count(), 89);
    EXPECT_EQ(regs.Getregistratie(0)->TheType(), 1);
    // The last registration is 1043 although 3013 is a higher number, so the list follows the
    // order of registering and not numeric order.
    EXPECT_EQ(regs.Getregistratie(regs.Count() - 1)->TheType(), 1043);
}

TEST(WebserviceCallDisplays, LoadsSeveralFamiliesAndSkipsUnregisteredTypes)
{
    // Seven rows go in, and types 15 and 2001 have no registration, so five objects come out. The
    // skipped rows leave no hole: types 1, 6, 2002, 3011 and 2003 end up at index 0 to 4, which is
    // what the index checks below rely on.
    auto ds = CallLog(cPersoon + QList<std::pair<QString, TFieldType>>{
                                     {"IU_DatumInschrijving", TFieldType::ftDate},
                                     {"IU_DatumUitschrijving", TFieldType::ftDate},
                                     {"KBD_INSZ", TFieldType::ftString},
                                     {"SJ_OMSCHRIJVING", TFieldType::ftString},
                                     {"LLK_FORMULIERDATUM", TFieldType::ftDate}},
                      {Met(Basis(1, -5), {{"LL_Naam", "Janssens"}, {"LL_Voornaam", "Els"}, {"LL_Rijksregisternr", "05020300111"}}),
                       Basis(15),
                       Met(Basis(6), {{"IU_DatumInschrijving", QDate(2023, 9, 1)}, {"IU_DatumUitschrijving", QDate(2024, 6, 30)}}),
                       Basis(2001),
                       Met(Basis(2002), {{"KBD_INSZ", "71020312345"}}),
                       Met(Basis(3011), {{"SJ_OMSCHRIJVING", "2023-2024"}}),
                       Basis(2003)});
    TWebserviceCallDisplays lijst;
    lijst.LoadFromDataset(ds.get());
    ASSERT_EQ(lijst.Count(), 5);

    TWebserviceCallDisplay* persoon = lijst.GetWSC(0);
    EXPECT_NE(dynamic_cast<TDSGeregistreerdPersoon*>(persoon), nullptr);
    EXPECT_EQ(persoon->ID(), -5);
    EXPECT_EQ(persoon->DepartementID(), qint64(5000000000));
    // Status and error code are single characters. The text OK is cut to its first letter, and an
    // empty text gives a null character.
    EXPECT_EQ(persoon->CallStatus(), QChar('O'));
    EXPECT_EQ(persoon->CallFoutcode(), QChar());
    EXPECT_EQ(persoon->GestuurdDoor(), QStringLiteral("Peeters An (80010100123)"));
    EXPECT_EQ(persoon->Omschrijving(), QStringLiteral("Janssens Els (05020300111)"));
    EXPECT_EQ(persoon->RecordOmschrijving(), QStringLiteral("Leerling"));
    EXPECT_EQ(persoon->CallOmschrijving(), QStringLiteral("Creeer geregistreerd persoon"));
    EXPECT_FALSE(persoon->IsHvnCall());

    EXPECT_EQ(lijst.GetWSC(1)->RecordOmschrijving(), QStringLiteral("Inschrijving"));
    EXPECT_EQ(lijst.GetWSC(2)->Omschrijving(), QStringLiteral("71020312345"));
    EXPECT_EQ(lijst.GetWSC(2)->CallOmschrijving(), QStringLiteral("Raadpleeg KBI dossier"));
    EXPECT_EQ(lijst.GetWSC(3)->Omschrijving(), QStringLiteral("2023-2024"));
    EXPECT_EQ(lijst.GetWSC(3)->CallOmschrijving(), QStringLiteral("Synchroniseer inschrijving DKO"));
    EXPECT_EQ(lijst.GetWSC(4)->RecordOmschrijving(), QStringLiteral("KBI Testresultaat"));

    // Reloading replaces; an empty data set leaves an empty list.
    auto leeg = CallLog({}, {});
    // The pointers fetched above came from the previous load, so none of them is used from here
    // on.
    lijst.LoadFromDataset(leeg.get());
    EXPECT_EQ(lijst.Count(), 0);
}

TEST(WebserviceCallDisplays, HvnDataSetReadsTheNursingColumns)
{
    // No row fills HA_ID, and the last row fills no HA_ column whatsoever, yet all four calls must
    // count as HVN calls. The recognition therefore has to come from the columns of the data set
    // and not from values in the row. The text "fout" in LL_Naam is bait: it would show up in the
    // description if the person were read from the ordinary pupil columns.
    auto ds = CallLog({{"HA_ID", TFieldType::ftInteger},
                       {"HA_Geboortedatum", TFieldType::ftString},
                       {"HA_RIJKSREGISTERNUMMER", TFieldType::ftString},
                       {"HA_Voornaam", TFieldType::ftString},
                       {"HA_FAMILIENAAM", TFieldType::ftString},
                       {"HA_AANMELDINGSDATUM", TFieldType::ftDate},
                       {"IMV_AFKORTING", TFieldType::ftString},
                       {"VOO_OMSCHRIJVING", TFieldType::ftString},
                       {"LL_Naam", TFieldType::ftString}},
                      {Met(Basis(1017), {{"HA_AANMELDINGSDATUM", QDate(2024, 2, 5)}, {"IMV_AFKORTING", "VPK1"},
                                         {"VOO_OMSCHRIJVING", "Verpleegkunde"}}),
                       Met(Basis(1021), {{"HA_AANMELDINGSDATUM", QDate(2024, 2, 5)}}),
                       Met(Basis(1016), {{"HA_FAMILIENAAM", "Claes"}, {"HA_Voornaam", "Tom"},
                                         {"HA_Geboortedatum", "03/04/2001"}, {"LL_Naam", "fout"}}),
                       Basis(1012)});
    TWebserviceCallDisplays lijst;
    lijst.LoadFromDataset(ds.get());
    ASSERT_EQ(lijst.Count(), 4);
    for (int i = 0; i < lijst.Count(); ++i)
        EXPECT_TRUE(lijst.GetWSC(i)->IsHvnCall());

    TWebserviceCallDisplay* aanmelding = lijst.GetWSC(0);
    // The capital letter matters: type 1017 starts its text with a small a, while type 1021 below
    // starts with a capital A. Both comparisons are case-sensitive.
    EXPECT_EQ(aanmelding->Omschrijving(), QStringLiteral("aanmeldingsdatum 05/02/2024, modulevar VPK1, opleidingsvar Verpleegkunde"));
    // With the HVN columns the call is relevant on dates far before and after its own date. The
    // same type 1017 in the ordinary data set of the next test is bound to the period from VL_VAN
    // to VL_TOT.
    for (QDate d : {QDate(1990, 1, 1), QDate(2024, 2, 5), QDate(2099, 12, 31)})
        EXPECT_TRUE(aanmelding->RelevantOnDate(d));
    EXPECT_TRUE(lijst.GetWSC(1)->Omschrijving().startsWith(QStringLiteral("Aanmeldingsdatum 05/02/2024,")));

    TWebserviceCallDisplay* persoon = lijst.GetWSC(2);
    // No national number is filled in, so the birth date takes its place between the brackets.
    EXPECT_EQ(persoon->Omschrijving(), QStringLiteral("Claes Tom (03/04/2001)"));
    // Type 1016 gives true here and false in the table of the next test, where the data set has no
    // HVN columns.
    EXPECT_TRUE(persoon->RelevantOnDate(QDate(2024, 1, 1)));
}

TEST(WebserviceCallDisplays, DescriptionsAndRelevancePerFamily)
{
    struct Geval {
        const char* naam;
        int type;
        Rij extra;
        // An empty text means that the description is not compared, apart from the case named
        // overdracht, where empty is the expected result.
        QString omschrijving;
        // Pairs of a date and the expected answer, chosen around the edges of a period, whose
        // first and last day both count. School year 2023 runs from 1 September 2023 to 30 June
        // 2024, so 31 August and 1 July give false. Participation on 1 March 2024 stays relevant
        // up to 1 April and no longer on 2 April.
        QList<std::pair<QDate, bool>> relevant;
    };
    // The call type can overrule the dates: types 7 and 9 carry the same enrolment period, but 9
    // is not relevant on a day in the middle of it. A null in the column a family depends on gives
    // "(verwijderd)" in the cases that expect it, such as an enrolment without end date. Type 2
    // without a national number falls back to the birth date, while type 4 shows the number.
    const QList<Geval> gevallen = {
        {"inschrijving zonder Tot", 6, {{"IU_DatumInschrijving", QDate(2023, 9, 1)}}, "(verwijderd)",
         {{QDate(2023, 9, 1), false}, {QDate(2030, 1, 1), false}}},
        {"inschrijving", 7, {{"IU_DatumInschrijving", QDate(2023, 9, 1)}, {"IU_DatumUitschrijving", QDate(2024, 6, 30)}},
         "01/09/2023 - 30/06/2024", {{QDate(2023, 8, 31), false}, {QDate(2023, 9, 1), true}, {QDate(2024, 6, 30), true}, {QDate(2024, 7, 1), false}}},
        {"inschrijving raadplegen", 9, {{"IU_DatumInschrijving", QDate(2023, 9, 1)}, {"IU_DatumUitschrijving", QDate(2024, 6, 30)}},
         "01/09/2023 - 30/06/2024", {{QDate(2024, 1, 1), false}}},
        {"internaat", 700, {{"DII_SCHOOLJAAR", 2023}}, "2023-2024",
         {{QDate(2023, 8, 31), false}, {QDate(2023, 9, 1), true}, {QDate(2024, 6, 30), true}, {QDate(2024, 7, 1), false}}},
        {"internaat 701", 701, {{"DII_SCHOOLJAAR", 2023}}, "2023-2024", {{QDate(2023, 9, 1), false}, {QDate(2024, 1, 1), false}}},
        {"internaat zonder jaar", 700, {}, "(verwijderd)", {{QDate(2023, 9, 1), false}}},
        {"participatie", 1025, {{"VWL_DATUM", QDate(2024, 3, 1)}, {"VAC_CODE", "B"}, {"IMV_AFKORTING", "M1"}, {"LL_NAAM", "Wouters"}, {"LL_VOORNAAM", "Lien"}},
         "Wouters Lien, Datum 01/03/2024,  code B, Ingerichte mod. var. M1",
         {{QDate(2024, 2, 28), false}, {QDate(2024, 3, 1), true}, {QDate(2024, 4, 1), true}, {QDate(2024, 4, 2), false}}},
        {"persoon zonder rijksregisternummer", 2, {{"LL_Naam", "Maes"}, {"LL_Voornaam", "Jan"}, {"LL_Geboortedatum", "12/05/2010"}},
         "Maes Jan (12/05/2010)", {{QDate(2024, 1, 1), true}}},
        {"persoon raadplegen", 4, {{"LL_Naam", "Maes"}, {"LL_Voornaam", "Jan"}, {"LL_Rijksregisternr", "10051200123"}},
         "Maes Jan (10051200123)", {{QDate(2024, 1, 1), false}}},
        {"aanwezigheid", 100, {{"LAF_DATUM", QDate(2024, 1, 8)}, {"LAF_DAGDEEL", "VM"}, {"LAF_CODEDISCIMUS", "Z"}},
         "Datum 08/01/2024, dagdeel VM, code Z", {{QDate(1990, 1, 1), true}}},
        {"aanwezigheid zonder datum", 101, {}, "(verwijderd)", {{QDate(2024, 1, 1), true}}},
        {"kenmerk", 200, {{"LLK_FORMULIERDATUM", QDate(2024, 1, 10)}, {"LL_Naam", "Maes"}, {"LL_Voornaam", "Jan"}, {"LL_Rijksregisternr", "1"}},
         "Maes Jan (1), 5000000000", {{QDate(2024, 1, 9), false}, {QDate(2024, 1, 10), true}}},
        {"kenmerk 203", 203, {{"LLK_FORMULIERDATUM", QDate(2024, 1, 10)}}, "  (), 5000000000", {{QDate(2024, 2, 1), false}}},
        {"weigering", 800, {{"DWE_TIJDSTIP", QDateTime(QDate(2024, 5, 2), QTime(10, 30))}}, "", {{QDate(2024, 1, 1), true}}},
        {"weigering zonder tijdstip", 801, {}, "(verwijderd)", {{QDate(2024, 1, 1), false}}},
        {"les", 1008, {{"VWL_Datum", QDate(2024, 2, 6)}, {"VWL_VANUUR", QDateTime(QDate(1899, 12, 30), QTime(8, 30))},
                       {"VWL_TOTUUR", QDateTime(QDate(1899, 12, 30), QTime(10, 0))}, {"IMV_AFKORTING", "M2"}},
         "06/02/2024 van 08:30:00 tot 10:00:00 module var M2", {{QDate(2024, 1, 1), true}}},
        {"les 1011", 1011, {}, "", {{QDate(2024, 1, 1), false}}},
        {"aanmelding", 1017, {{"VL_VAN", QDate(2024, 1, 1)}, {"VL_TOT", QDate(2024, 6, 30)}, {"IMV_AFKORTING", "M"}, {"VOO_OMSCHRIJVING", "O"}},
         "van 01/01/2024 tot 30/06/2024, modulevar M, opleidingsvar O", {{QDate(2023, 12, 31), false}, {QDate(2024, 6, 30), true}}},
        {"aanmelding 1020", 1020, {{"VL_VAN", QDate(2024, 1, 1)}, {"VL_TOT", QDate(2024, 6, 30)}}, "", {{QDate(2024, 3, 1), false}}},
        {"plaatsing 1024", 1024, {{"VL_VAN", QDate(2024, 1, 1)}, {"VL_TOT", QDate(2024, 6, 30)}}, "", {{QDate(2024, 3, 1), false}}},
        {"dv persoon 1016 zonder hvn", 1016, {}, "  ()", {{QDate(2024, 3, 1), false}}},
        {"dv persoon 1014", 1014, {}, "  ()", {{QDate(2024, 3, 1), true}}},
        {"kbi test", 2006, {{"KBT_CODE", "T1"}, {"KBR_GETESTOP", QDate(2024, 4, 3)}}, "T1 03/04/2024", {{QDate(2024, 1, 1), true}}},
        {"dko inschrijving raadplegen", 3012, {{"SJ_OMSCHRIJVING", "2024-2025"}}, "2024-2025", {{QDate(2024, 1, 1), false}}},
        {"dko persoon 3004", 3004, {}, "  ()", {{QDate(2024, 1, 1), false}}},
        {"overdracht", 1039, {}, "", {{QDate(2024, 1, 1), true}}},
        {"vrijstelling", 1040, {{"LL_NAAM", "A"}, {"LL_VOORNAAM", "B"}, {"VMV_CODE", "C"}, {"VOM_OMSCHRIJVING", "D"}, {"VVS_DATUM", QDate(2024, 1, 2)}},
         "A B C D 02/01/2024", {{QDate(2024, 1, 1), true}}},
        {"dump instelling", 14, {{"IS_Code", "012345"}, {"IS_NAAMGEBRUIKER", "Sint-Jan"}}, "012345 - Sint-Jan", {{QDate(2024, 1, 1), true}}},
    };
    // All cases share one set of columns, so a family sees many columns that are not its own and
    // finds its missing values as null instead of as an absent column.
    const QList<std::pair<QString, TFieldType>> kolommen = cPersoon + QList<std::pair<QString, TFieldType>>{
        {"IU_DatumInschrijving", TFieldType::ftDate}, {"IU_DatumUitschrijving", TFieldType::ftDate},
        {"DII_SCHOOLJAAR", TFieldType::ftInteger}, {"VWL_DATUM", TFieldType::ftDate}, {"VAC_CODE", TFieldType::ftString},
        {"IMV_AFKORTING", TFieldType::ftString}, {"LL_NAAM", TFieldType::ftString}, {"LL_VOORNAAM", TFieldType::ftString},
        {"LAF_DATUM", TFieldType::ftDate}, {"LAF_DAGDEEL", TFieldType::ftString}, {"LAF_CODEDISCIMUS", TFieldType::ftString},
        {"LLK_FORMULIERDATUM", TFieldType::ftDate}, {"DWE_TIJDSTIP", TFieldType::ftDateTime},
        {"VWL_VANUUR", TFieldType::ftDateTime}, {"VWL_TOTUUR", TFieldType::ftDateTime},
        {"VL_VAN", TFieldType::ftDate}, {"VL_TOT", TFieldType::ftDate}, {"VOO_OMSCHRIJVING", TFieldType::ftString},
        {"KBT_CODE", TFieldType::ftString}, {"KBR_GETESTOP", TFieldType::ftDate}, {"SJ_OMSCHRIJVING", TFieldType::ftString},
        {"VMV_CODE", TFieldType::ftString}, {"VOM_OMSCHRIJVING", TFieldType::ftString}, {"VVS_DATUM", TFieldType::ftDate},
        {"IS_Code", TFieldType::ftString}, {"IS_NAAMGEBRUIKER", TFieldType::ftString}};
    // LL_Naam and LL_NAAM name one column when looked up, so the test keeps one.
    QList<std::pair<QString, TFieldType>> uniek;
    QStringList gezien;
    // The first spelling wins, and the person columns come first, so LL_Naam stays and LL_NAAM is
    // dropped. That brings 30 names down to 28. Rows that use the dropped spelling still reach the
    // column, because lookup ignores case.
    for (const auto& k : kolommen)
        if (!gezien.contains(k.first, Qt::CaseInsensitive)) {
            gezien << k.first;
            uniek << k;
        }
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case gets its own data set and list, so no case can depend on what an earlier one
        // loaded.
        auto ds = CallLog(uniek, {Met(Basis(g.type), g.extra)});
        TWebserviceCallDisplays lijst;
        lijst.LoadFromDataset(ds.get());
        ASSERT_EQ(lijst.Count(), 1);
        TWebserviceCallDisplay* call = lijst.GetWSC(0);
        // The name of the case is the switch here, so renaming overdracht in the table would
        // silently stop its description from being compared.
        if (!g.omschrijving.isEmpty() || QString::fromLatin1(g.naam) == QLatin1String("overdracht")) {
            EXPECT_EQ(call->Omschrijving(), g.omschrijving);
        }
        for (const auto& [datum, verwacht] : g.relevant) {
            SCOPED_TRACE(datum.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(call->RelevantOnDate(datum), verwacht);
        }
    }
}

TEST(WebserviceCallDisplays, CallTypeTextsOfKbiAndDko)
{
    using namespace Webservicecalls;
    // Each function answers only for its own family: 3001 is a registered type but not a KBI one,
    // and 2002 is not a DKO one. A null QString equals an empty one in Qt, so either result
    // satisfies these checks.
    EXPECT_EQ(KBICallTypeToString(2001), QString());
    EXPECT_EQ(KBICallTypeToString(2005), QStringLiteral("Annuleer KBI testresultaat"));
    EXPECT_EQ(KBICallTypeToString(3001), QString());
    EXPECT_EQ(DiscimusDKOCallTypeToString(3013), QStringLiteral("Annuleer inschrijvingen DKO"));
    EXPECT_EQ(DiscimusDKOCallTypeToString(3005), QString());
    EXPECT_EQ(DiscimusDKOCallTypeToString(2002), QString());
}

TEST(WebserviceCallDisplays, MissingColumnsAndForeignMaps)
{
    // A required column missing: the map error, nothing added.
    auto zonderDataFk = std::make_unique<TDataSet>();
    // Of the 21 base columns this list and the call type added after it cover 20, leaving out
    // ID_DATA_FK. The call type is an integer column of its own because the loader picks the class
    // by it.
    for (const char* kolom : {"WC_SCHOOL_FK", "WC_PERSONEEL_FK", "WC_DISCIMUSID_FK", "WC_ID", "WC_VERANDERDOP",
                              "WC_VERANDERDDOOR", "WC_AANMAAKDOOR", "WC_AANMAAKOP", "WC_EERSTECALL", "WC_LAATSTECALL",
                              "WC_CALLSTATUS", "WC_CALLFOUTCODE", "WC_FLAGS", "PS_NAAM", "PS_VOORNAAM",
                              "PS_RIJKSREGISTERNUMMER", "ID_STATUSOBJECT", "ID_ID2", "ID_ID3"})
        zonderDataFk->FieldDefs().Add(QString::fromLatin1(kolom), TFieldType::ftString, 20);
    zonderDataFk->FieldDefs().Add(QStringLiteral("WC_CALLTYPE"), TFieldType::ftInteger);
    zonderDataFk->CreateDataSet();
    zonderDataFk->Append();
    // The type has to be a registered one. Rows with an unregistered type are skipped, and the
    // missing column might then never be looked up.
    zonderDataFk->FieldByName(QStringLiteral("WC_CALLTYPE"))->SetAsInteger(1);
    zonderDataFk->Post();
    TWebserviceCallDisplays lijst;
    EXPECT_THROW(lijst.LoadFromDataset(zonderDataFk.get()), EDatabaseError);
    EXPECT_EQ(lijst.Count(), 0);

    // A pupil-characteristics call on a data set without the form date.
    auto ds = CallLog(cPersoon, {Basis(200)});
    // A try block is used instead of EXPECT_THROW because the text shown to the user is checked
    // too. FAIL makes sure that the test doesn't pass when nothing is thrown.
    try {
        lijst.LoadFromDataset(ds.get());
        FAIL() << "geen fout";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Datum veld niet gevonden. Meld dit aan QUMO a.u.b."));
    }

    // A family loader refuses a map of another family.
    TDSInschrijving inschrijving;
    TKBIDossierFieldMap kbi(ds.get());
    // A dynamic_cast to a reference throws std::bad_cast on a mismatch, while one to a pointer
    // would give null. The wrong map must be reported this way and not be read as if it fitted.
    EXPECT_THROW(inschrijving.LoadFromDataset(&kbi), std::bad_cast);
}

TEST(WebserviceCallDisplays, AddKeepsOneEntryPerObject)
{
    TWebserviceCallDisplays lijst;
    // The test never deletes this object after handing it over. Adding the same pointer twice must
    // leave one entry, since a list that frees its contents would otherwise free the object twice.
    auto* call = new TDVOverdracht;
    lijst.Add(call);
    lijst.Add(call);
    EXPECT_EQ(lijst.Count(), 1);
    // With one entry, index 1 is the first one out of range. It has to raise an error instead of
    // returning null.
    EXPECT_THROW(lijst.GetWSC(1), EQumoError);
}

TEST(WebserviceCallDetails, DescriptionsLastAttemptAndLastError)
{
    auto ds = std::make_unique<TDataSet>();
    ds->FieldDefs().Add(QStringLiteral("WCD_FOUTBOODSCHAP"), TFieldType::ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("WCD_COUNT"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("WCD_VERANDERDOP"), TFieldType::ftDateTime);
    ds->FieldDefs().Add(QStringLiteral("WCD_FOUTCODE"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("WCD_ID"), TFieldType::ftLargeint);
    ds->FieldDefs().Add(QStringLiteral("WCD_DETAILS"), TFieldType::ftString, 80);
    ds->CreateDataSet();
    const QDateTime t1(QDate(2024, 3, 1), QTime(9, 0));
    const QDateTime t2(QDate(2024, 3, 2), QTime(9, 0));
    const QDateTime t3(QDate(2024, 3, 3), QTime(9, 0));
    // Listed out of time order: the success comes first, a later failure after an earlier one.
    const struct {
        qint64 id;
        int fout;
        QDateTime moment;
        const char* details;
    } rijen[] = {{1, 0, t3, "gelukt"}, {2, 12, t1, "eerste fout"}, {3, 7, t2, "tweede fout"}, {4, 9, t2, "zelfde moment"},
                 {qint64(4294967295), 0, t3, "zelfde moment als de eerste"}};
    for (const auto& r : rijen) {
        ds->Append();
        ds->FieldByName(QStringLiteral("WCD_ID"))->SetAsLargeInt(r.id);
        ds->FieldByName(QStringLiteral("WCD_FOUTCODE"))->SetAsInteger(r.fout);
        ds->FieldByName(QStringLiteral("WCD_VERANDERDOP"))->SetValue(r.moment);
        ds->FieldByName(QStringLiteral("WCD_DETAILS"))->SetAsString(QString::fromLatin1(r.details));
        ds->FieldByName(QStringLiteral("WCD_COUNT"))->SetAsInteger(1);
        ds->Post();
    }
    TDVOverdracht call;
    // The cursor still stands on the last row after the final Post, so a count of five also shows
    // that the loader begins at the first row by itself.
    call.Details().LoadFromDataset(ds.get());
    ASSERT_EQ(call.Details().Count(), 5);
    EXPECT_EQ(call.Details().GetItem(4)->DetailID(), -1);

    const QString zonderFout = call.Details().GetItem(0)->Omschrijving();
    // Only the end of the text is compared, so what comes before the colon is left open. The error
    // marker appears for a code other than zero, as in "<Fout 12>" for the second row.
    EXPECT_TRUE(zonderFout.endsWith(QStringLiteral(": gelukt"))) << zonderFout.toStdString();
    EXPECT_FALSE(zonderFout.contains(QStringLiteral("<Fout")));
    EXPECT_TRUE(call.Details().GetItem(1)->Omschrijving().endsWith(QStringLiteral(": <Fout 12> eerste fout")));

    EXPECT_EQ(call.GetLastDetail(), call.Details().GetItem(0));  // first of the two at t3
    // Items 1, 2 and 3 have a non-zero code. The two successes at t3 are later but don't count,
    // and of the failures 2 and 3, both at t2, the first one stays because an equal moment doesn't
    // replace it.
    EXPECT_EQ(call.GetLastError(), call.Details().GetItem(2));   // latest failure, first of the two at t2

    TDVOverdracht geslaagd;
    EXPECT_EQ(geslaagd.GetLastDetail(), nullptr);
    EXPECT_EQ(geslaagd.GetLastError(), nullptr);
    // Adding a detail directly also moves the call's own last moment to t2. The detail itself
    // keeps an invalid date, so GetLastDetail must be able to return a single item that has no
    // valid date.
    TWebserviceCallDetail* detail = geslaagd.AddDetail(5, 0, 2, t2, QStringLiteral("kort"), QStringLiteral("lang"));
    EXPECT_EQ(geslaagd.Laatste(), t2);
    EXPECT_FALSE(detail->LaatsteDatum().isValid());
    EXPECT_EQ(detail->FoutKort(), QStringLiteral("kort"));
    EXPECT_EQ(geslaagd.GetLastDetail(), detail);
    EXPECT_EQ(geslaagd.GetLastError(), nullptr);  // a success is no error
}
