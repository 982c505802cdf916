/*
 * Checks the data holders of the pupil import. The first two tests cover plain lists: CSV columns
 * found by name, and pupils with their address and parent records. The others go through runtime
 * type information to the wide import row, where each value has a Boolean companion with the same
 * name behind "di". The Waarden table drives those tests: it gives the names, kinds and order the
 * class must publish, and from the kind follow both the test value and the value after a reset.
 */
#include "pupils/Importleerlingenuitgebreidcommon.h"
#include "pupils/Meldjeaan.h"

#include "classes/Classes.h"

#include <gtest/gtest.h>

namespace {

// The kind fixes two things for a value: the property type it must be published with, and what a
// reset leaves in it, namely -1, an empty text or 0.
enum Kind { Int, Text, Date };

// The name must match the published property letter for letter, and the place in the table must
// match the order of declaration. A value added to the class needs an entry at the same place
// here; otherwise the count fails, and the entries behind it would be compared with the wrong
// properties.
struct Waarde
{
    const char* naam;
    Kind kind;
};

// The values of an imported row, in the order the import screen knows them.
const Waarde Waarden[] = {
    {"LLID", Int}, {"Voornaam", Text}, {"Naam", Text}, {"Geboortedatum", Date},
    {"GeboortedatumOnbekend", Text}, {"Rijksregisternummer", Text}, {"BisNummer", Text},
    {"NationaliteitFK", Int}, {"Roepnaam", Text}, {"AndereNamen", Text}, {"Geslacht", Text},
    {"GeboortegemeenteFK", Int}, {"LeerlingGSM", Text}, {"LeerlingEmail", Text}, {"Noodtelefoon", Text},
    {"NoodtelefoonBijFKP", Int}, {"WenstElektronischFactuur", Text}, {"BankrekeningnummerLeerling", Text},
    {"RekeninghouderFKP", Int}, {"MoedertaalFKP", Int}, {"ThuistaalFKP", Int}, {"VaderNaam", Text},
    {"VaderVoornaam", Text}, {"VaderWenstEmails", Text}, {"VaderEmailadres", Text}, {"VaderWenstSMS", Text},
    {"VaderGSM", Text}, {"BeroepVaderFKP", Int}, {"NationaliteitVaderFK", Int},
    {"BurgerlijkeStaatVaderFKP", Int}, {"MoederNaam", Text}, {"MoederVoornaam", Text},
    {"MoederWenstEmails", Text}, {"MoederEmailadres", Text}, {"MoederWenstSMS", Text}, {"MoederGSM", Text},
    {"BeroepMoederFKP", Int}, {"NationaliteitMoederFK", Int}, {"BurgerlijkeStaatMoederFKP", Int},
    {"VoogdNaam", Text}, {"VoogdVoornaam", Text}, {"VoogdWenstEmails", Text}, {"VoogdEmailadres", Text},
    {"VoogdWensSMS", Text}, {"VoogdGSM", Text}, {"LeerlingVrijVeld1", Text}, {"LeerlingVrijVeld2", Text},
    {"LeerlingVrijVeld3", Text}, {"LeerlingVrijVeld4", Text}, {"LeerlingVrijVeld5", Text},
    {"LeerlingVrijVeld6", Text}, {"LeerlingVrijVeld7", Text}, {"LeerlingVrijVeld8", Text},
    {"LeerlingVrijVeld9", Text}, {"LeerlingVrijVeld10", Text}, {"LLVrijeParam1FKP", Int},
    {"LLVrijeParam2FKP", Int}, {"LLVrijeParam3FKP", Int}, {"LLVrijeParam4FKP", Int},
    {"LLVrijeParam5FKP", Int}, {"LeerlingVrijVlag1", Text}, {"LeerlingVrijVlag2", Text},
    {"LeerlingVrijVlag3", Text}, {"LeerlingVrijVlag4", Text}, {"LeerlingVrijVlag5", Text},
    {"LeerlingVrijVlag6", Text}, {"LeerlingVrijVlag7", Text}, {"LeerlingVrijVlag8", Text},
    {"LeerlingVrijVlag9", Text}, {"LeerlingVrijVlag10", Text}, {"VaderRijksregisternummer", Text},
    {"MoederRijksregisternummer", Text}, {"VoogdRijksregisternummer", Text}, {"TypeLastendragerFKP", Int},
    {"LastendragerVoornaam", Text}, {"LastendragerNaam", Text}, {"LastendragerRijksregisternummer", Text},
    {"LastendragerCoouderschap", Text}, {"LastendragerCoouderschapPercentage", Text},
    {"OfficieelAdresStraat", Text}, {"OfficieelAdresNummer", Text}, {"OfficieelAdresBus", Text},
    {"OfficieelAdresFK", Int}, {"AansprekingFKP", Int}, {"OfficieelAdresNaam", Text},
    {"OfficieelAdresTelefoon", Text}, {"OfficieelAdresGSM", Text}, {"OfficieelAdresEmail", Text},
    {"OfficieelMailingAdresFacturatie", Text}, {"VaderAdresLeerling", Text}, {"VaderAdresStraat", Text},
    {"VaderAdresNummer", Text}, {"VaderAdresBus", Text}, {"AdresVaderFK", Int},
    {"AdresVaderAansprekingFKP", Int}, {"VaderAdresGSM", Text}, {"VaderAdresEmail", Text},
    {"VaderMailingAdresFacturatie", Text}, {"VaderAdresTelefoon", Text}, {"MoederAdresLeerling", Text},
    {"MoederAdresStraat", Text}, {"MoederAdresNummer", Text}, {"MoederAdresBus", Text},
    {"AdresMoederFK", Int}, {"AdresMoederAansprekingFKP", Int}, {"MoederAdresGSM", Text},
    {"MoederAdresEmail", Text}, {"MoederMailingAdresFacturatie", Text}, {"MoederAdresTelefoon", Text},
    {"VoogdAdresLeerling", Text}, {"VoogdAdresStraat", Text}, {"VoogdAdresNummer", Text},
    {"VoogdAdresBus", Text}, {"AdresVoogdFK", Int}, {"AdresVoogdAansprekingFKP", Int},
    {"VoogdAdresGSM", Text}, {"VoogdAdresEmail", Text}, {"VoogdMailingAdresFacturatie", Text},
    {"VoogdAdresTelefoon", Text}, {"LastendragerAdresStraat", Text}, {"LastendragerAdresNummer", Text},
    {"LastendragerAdresBus", Text}, {"LastendragerAdresFK", Int}, {"LastendragerAansprekingFKP", Int},
    {"LastendragerAdresNaam", Text}, {"LastendragerAdresTelefoon", Text}, {"LastendragerAdresGSM", Text},
    {"LastendragerAdresEmail", Text}, {"LastendragerMailingAdresFacturatie", Text}, {"IUID", Int},
    {"SchoolFK", Int}, {"DatumInschrijving", Date}, {"DatumUitschrijving", Date},
    {"Aanmeldingstijdstip", Date}, {"RedenUitschrijvingFKP", Int}, {"ToestemmingPublicatieBeeld", Text},
    {"Indicatorleerling", Text}, {"AnderstaligeNieuwkomer", Text}, {"InschrijvingVrijVeld1", Text},
    {"InschrijvingVrijVeld2", Text}, {"InschrijvingVrijVeld3", Text}, {"InschrijvingVrijVeld4", Text},
    {"InschrijvingVrijVeld5", Text}, {"InschrijvingVrijVeld6", Text}, {"InschrijvingVrijVeld7", Text},
    {"InschrijvingVrijVeld8", Text}, {"InschrijvingVrijVeld9", Text}, {"InschrijvingVrijVeld10", Text},
    {"IUVrijParam1FKP", Int}, {"IUVrijParam2FKP", Int}, {"IUVrijParam3FKP", Int}, {"IUVrijParam4FKP", Int},
    {"IUVrijParam5FKP", Int}, {"InschrijvingVrijVlag1", Text}, {"InschrijvingVrijVlag2", Text},
    {"InschrijvingVrijVlag3", Text}, {"InschrijvingVrijVlag4", Text}, {"InschrijvingVrijVlag5", Text},
    {"InschrijvingVrijVlag6", Text}, {"InschrijvingVrijVlag7", Text}, {"InschrijvingVrijVlag8", Text},
    {"InschrijvingVrijVlag9", Text}, {"InschrijvingVrijVlag10", Text}, {"LBID", Int}, {"KlasgroepFK", Int},
    {"AdmGroepFK", Int}, {"VakkenPakketFK", Int}, {"LevensbeschouwingFKP", Int}, {"TypeBOFKP", Int},
    {"RegimeFKP", Int}, {"FinancierbaarheidFKP", Int}, {"VerblijfsregelingFKP", Int}, {"Thuisloos", Text},
    {"TrekkendeBevolking", Text}, {"RondtrekkendBeroepFKP", Int}, {"LoopbaanVrijVeld1", Text},
    {"LoopbaanVrijVeld2", Text}, {"LoopbaanVrijVeld3", Text}, {"LoopbaanVrijVeld4", Text},
    {"LoopbaanVrijVeld5", Text}, {"LBVrijParam1FKP", Int}, {"LBVrijParam2FKP", Int}, {"LBVrijParam3FKP", Int},
    {"LBVrijParam4FKP", Int}, {"LBVrijParam5FKP", Int}, {"LBVrijParam6FKP", Int}, {"LBVrijParam7FKP", Int},
    {"LBVrijParam8FKP", Int}, {"LBVrijParam9FKP", Int}, {"LBVrijParam10FKP", Int}, {"LoopbaanVan", Date},
    {"LoopbaanTot", Date},
};

} // namespace

// Names may occur twice, and the lookup by name returns the first: "Naam" gives position 3, not 7.
// Upper and lower case count, and an unknown name gives a null pointer, so callers must test the
// result before using it.
TEST(Meldjeaan, ItemsByExactCsvName)
{
    TMeldJeAanBestand bestand;
    bestand.Add(QStringLiteral("Naam"), 3);
    bestand.Add(QStringLiteral("Voornaam"));
    bestand.Add(QStringLiteral("Naam"), 7);
    ASSERT_EQ(bestand.Count(), 3);
    // A column added without a position gets -1, which keeps it apart from position 0.
    EXPECT_EQ(bestand.GetMeldJeAanItem(1)->CSVPosition(), -1);

    TMeldJeAanItem* naam = bestand.GetMeldJeAanItemByCSVName(QStringLiteral("Naam"));
    ASSERT_NE(naam, nullptr);
    EXPECT_EQ(naam->Index(), 0);
    EXPECT_EQ(naam->CSVPosition(), 3);
    EXPECT_EQ(bestand.GetMeldJeAanItemByCSVName(QStringLiteral("naam")), nullptr);
    EXPECT_EQ(bestand.GetMeldJeAanItemByCSVName(QStringLiteral("VOORNAAM")), nullptr);
    EXPECT_EQ(bestand.GetMeldJeAanItemByCSVName(QStringLiteral("Geslacht")), nullptr);

    TMeldJeAanItem ander;
    ander.SetCSVName(QStringLiteral("Geslacht"));
    ander.SetCSVPosition(4);
    // Replaces both name and position of item 1, so the lookup finds the new name at once.
    bestand.SetMeldJeAanItem(1, ander);
    EXPECT_EQ(bestand.GetMeldJeAanItemByCSVName(QStringLiteral("Geslacht"))->CSVPosition(), 4);
    // An index outside 0 to 2 throws, whereas a name that is not found gives null: the two ways in
    // fail differently.
    EXPECT_THROW(bestand.GetMeldJeAanItem(3), EListError);
}

TEST(Meldjeaan, PupilsKeepTheirRecords)
{
    TMeldJeAanLeerlingen leerlingen;
    // Add creates the pupil inside the list and returns a pointer to fill it in. The pointer is
    // used again after the second Add below, so the list must not move its pupils when it grows.
    TMeldJeAanLeerling* l = leerlingen.Add();
    l->SetNaam(QStringLiteral("Peeters"));
    // Address and parent are plain records that are filled first and then handed over as a whole;
    // a field left alone keeps its default.
    TMeldJeAanAdres adres;
    adres.Straat = QStringLiteral("Kerkstraat");
    adres.GemeenteID = 12;
    l->SetOffAdres(adres);
    TMeldJeAanOuder moeder;
    moeder.Email = QStringLiteral("an@example.be");
    l->SetMoeder(moeder);
    l->SetDBID(44);

    leerlingen.Add();
    // Copies the first pupil over the empty second one. The nested address and mother must come
    // along, and so does the database id, so afterwards two entries carry id 44.
    leerlingen.SetMeldJeAanLeerling(1, *l);
    const TMeldJeAanLeerling* kopie = leerlingen.GetMeldJeAanLeerling(1);
    EXPECT_EQ(kopie->Naam(), QStringLiteral("Peeters"));
    EXPECT_EQ(kopie->OffAdres().Straat, QStringLiteral("Kerkstraat"));
    EXPECT_EQ(kopie->OffAdres().GemeenteID, 12);
    EXPECT_EQ(kopie->Moeder().Email, QStringLiteral("an@example.be"));
    EXPECT_EQ(kopie->DBID(), 44);
}

TEST(Importleerlingenuitgebreidcommon, EveryValueAndCompanionByName)
{
    // The class is looked up by its name as text, so it must be registered under exactly this
    // name; the check for null stops the test before the pointer is used.
    const TClassInfo* info = Classes::FindClass(QStringLiteral("TImportLLUitgebreidCommonClass"));
    ASSERT_NE(info, nullptr);
    const QList<const TPropInfo*>& props = info->Properties();
    const int n = int(std::size(Waarden));
    // The properties come in two blocks: first the n values, then the n companions in the same
    // order, so value i belongs with companion n + i. This is an ASSERT because the loop below
    // indexes both blocks and would run past the end of a shorter list.
    ASSERT_EQ(props.size(), 2 * n);

    TImportLLUitgebreidCommonClass rij;
    // Gives the values contents that tell them apart: whole numbers 1000 + i, texts with their own
    // name, dates 45000.5 + i. Geboortedatum is entry 3 and so gets 45003.5; the half also shows
    // that the time of day survives. Two names bound to one field would overwrite each other and
    // show up in the second loop.
    for (int i = 0; i < n; ++i) {
        const Waarde& w = Waarden[i];
        const QString naam = QString::fromLatin1(w.naam);
        const QString di = QStringLiteral("di") + naam;
        SCOPED_TRACE(w.naam);
        // Published under exactly this name, in declaration order.
        EXPECT_EQ(props.at(i)->Name, naam);
        EXPECT_EQ(props.at(n + i)->Name, di);
        EXPECT_EQ(props.at(n + i)->Kind, TPropKind::Boolean);

        QVariant waarde;
        switch (w.kind) {
        case Int:
            EXPECT_EQ(props.at(i)->Kind, TPropKind::Integer);
            waarde = 1000 + i;
            break;
        case Text:
            EXPECT_EQ(props.at(i)->Kind, TPropKind::String);
            waarde = QStringLiteral("tekst ") + naam;
            break;
        case Date:
            EXPECT_EQ(props.at(i)->Kind, TPropKind::DateTime);
            waarde = 45000.5 + i;
            break;
        }
        Typinfo::SetPropValue(rij, naam, waarde);
        // The companions start as true, so false is the value that proves the setter was reached.
        Typinfo::SetPropValue(rij, di, false);
    }
    // Read back only after all were set: no two names share a value.
    for (int i = 0; i < n; ++i) {
        const Waarde& w = Waarden[i];
        const QString naam = QString::fromLatin1(w.naam);
        SCOPED_TRACE(w.naam);
        const QVariant v = Typinfo::GetPropValue(rij, naam);
        switch (w.kind) {
        case Int: EXPECT_EQ(v.toInt(), 1000 + i); break;
        case Text: EXPECT_EQ(v.toString(), QStringLiteral("tekst ") + naam); break;
        case Date: EXPECT_DOUBLE_EQ(v.toDouble(), 45000.5 + i); break;
        }
        EXPECT_FALSE(Typinfo::GetPropValue(rij, QStringLiteral("di") + naam).toBool());
    }
    // The ordinary getters must see what was set by name, since both ways lead to the same field.
    EXPECT_EQ(rij.VoogdWensSMS(), QStringLiteral("tekst VoogdWensSMS"));
    EXPECT_FALSE(rij.diVoogdWensSMS());

    // The guardian's wish has no t; a misspelt name fails clearly.
    EXPECT_THROW(Typinfo::SetPropValue(rij, QStringLiteral("VoogdWenstSMS"), QStringLiteral("J")), EPropertyError);
    EXPECT_THROW(Typinfo::GetPropValue(rij, QStringLiteral("diVoogdWenstSMS")), EPropertyError);
}

// Checks the empty state twice: once as the constructor leaves it and once after values of the
// three kinds have been changed. The companions go back to true, not to false.
TEST(Importleerlingenuitgebreidcommon, ResetPropertyValues)
{
    TImportLLUitgebreidCommonClass rij;
    // Walks the whole table, so a value forgotten in the reset is found by its name. The row is
    // captured by reference; a copy would keep showing the state from before the changes.
    auto controleer = [&rij] {
        for (const Waarde& w : Waarden) {
            const QString naam = QString::fromLatin1(w.naam);
            SCOPED_TRACE(w.naam);
            const QVariant v = Typinfo::GetPropValue(rij, naam);
            switch (w.kind) {
            case Int: EXPECT_EQ(v.toInt(), -1); break;
            case Text: EXPECT_TRUE(v.toString().isEmpty()); break;
            case Date: EXPECT_EQ(v.toDouble(), 0.0); break;
            }
            EXPECT_TRUE(Typinfo::GetPropValue(rij, QStringLiteral("di") + naam).toBool());
        }
    };
    controleer(); // the constructor resets

    // Changes a few values spread over the row, among them the first and the last entry of the
    // table, and one companion. Without these changes the second check would pass even if the
    // reset did nothing.
    rij.SetLLID(7);
    rij.SetSchoolFK(3);
    rij.SetLBVrijParam10FKP(9);
    rij.SetGeboortedatum(45000);
    rij.SetLoopbaanTot(45100);
    rij.SetLastendragerRijksregisternummer(QStringLiteral("85010112345"));
    rij.SetdiLastendragerRijksregisternummer(false);
    rij.ResetPropertyValues();
    // The ids go back to -1 and not to 0, so code that tests for a missing id must compare with
    // -1.
    EXPECT_EQ(rij.LLID(), -1);
    EXPECT_EQ(rij.SchoolFK(), -1);
    EXPECT_EQ(rij.LBVrijParam10FKP(), -1);
    EXPECT_EQ(rij.Geboortedatum(), 0.0);
    EXPECT_EQ(rij.LoopbaanTot(), 0.0);
    EXPECT_TRUE(rij.LastendragerRijksregisternummer().isEmpty());
    EXPECT_TRUE(rij.diLastendragerRijksregisternummer());
    controleer();
}
