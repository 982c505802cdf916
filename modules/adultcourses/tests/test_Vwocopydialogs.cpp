// The dialogs that settle the differences with the unique-person register
// and with an identity card, group by group.

#include "Dlgvwocopyidcard.h"
#include "Dlgvwocopyuniekpersoon.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The fixture owns two small lookup datasets that the unique-person tests hand to Init by address.
// The card tests leave them alone, because that dialog compares plain values set on its own
// fields. Both kinds of test drive the dialogs through their child widgets and read the outcome
// from the public members.
class VwocopydialogsTest : public TModuleTest
{
protected:
    VwocopydialogsTest() : TModuleTest("VwocopydialogsTest") {}

    // GoogleTest builds a new fixture object for each test, so the datasets start empty here and
    // are filled again. The field definitions have to be complete before CreateDataSet, which
    // builds the dataset from them.
    void SetUp() override
    {
        TModuleTest::SetUp();
        FNationaliteiten.FieldDefs().Add(S("NA_ID"), TFieldType::ftInteger);
        FNationaliteiten.FieldDefs().Add(S("NA_OMSCHRIJVING"), TFieldType::ftString, 50);
        FNationaliteiten.CreateDataSet();
        Voegtoe(FNationaliteiten, {1, S("Belg")});
        Voegtoe(FNationaliteiten, {2, S("Nederlander")});
        FGemeenten.FieldDefs().Add(S("GM_ID"), TFieldType::ftInteger);
        FGemeenten.FieldDefs().Add(S("GM_POSTNUMMER"), TFieldType::ftString, 10);
        FGemeenten.FieldDefs().Add(S("GM_DEELGEMEENTE"), TFieldType::ftString, 50);
        FGemeenten.FieldDefs().Add(S("LN_ID"), TFieldType::ftInteger);
        FGemeenten.CreateDataSet();
        // Both municipalities lie in country 1 and differ in post code and name. The record below
        // belongs to the second row, so an expected GemeenteID of 11 also shows that the lookup
        // does not simply stop at the first row.
        Voegtoe(FGemeenten, {10, S("9000"), S("Gent"), 1});
        Voegtoe(FGemeenten, {11, S("9050"), S("Gentbrugge"), 1});
    }

    // Values are matched to fields by position, so a list must follow the order in which SetUp
    // added the definitions and may not be longer than that. Append and Post enclose the
    // assignments, which makes each call one complete row.
    static void Voegtoe(TDataSet& ds, const QVariantList& values)
    {
        ds.Append();
        for (int i = 0; i < values.size(); ++i)
            ds.Fields(i)->SetValue(values.at(i));
        ds.Post();
    }

    // A complete record in which everything can be copied. It is returned by value, so a test case
    // can spoil one field of its copy without affecting the next case.
    static THVNRecord Record()
    {
        THVNRecord r;
        r.Naam = S("Aydin");
        r.Voornaam = S("Sofie");
        // The first six digits, 850412, agree with the birth date of 12 April 1985 further down.
        // Keep the two in step when changing either.
        r.RRNR = S("85041210092");
        r.Geslacht = S("V");
        // Post code, municipality and country together lead to row 11 of FGemeenten. The name is
        // in capitals here and in mixed case in the table, so the match depends on ignoring case.
        r.Postcode = S("9050");
        r.AdresGemeente = S("GENTBRUGGE");
        r.AdresLandID = 1;
        r.Straat = S("Kerkstraat");
        r.Straatnr = S("12");
        r.StraatBus = S("b");
        r.GeboortePlaats = S("Gent");
        r.GeboorteDatum = QDate(1985, 4, 12);
        r.Telefoon = S("0470001020");
        r.Email = S("sofie@example.be");
        r.Nationaliteit = 2;
        return r;
    }

    // Looks a widget up by its object name, which reaches children that the dialog does not expose
    // as members. EXPECT is used because ASSERT cannot stand in a function that returns a value; a
    // failed lookup is reported by name and yields null.
    template <class T>
    static T* Child(QWidget& parent, const char* name)
    {
        auto* child = parent.findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The dialogs receive pointers to these two. As members of the fixture they outlive the
    // dialogs, which are locals of the test bodies.
    TDataSet FNationaliteiten;
    TDataSet FGemeenten;
};

TEST_F(VwocopydialogsTest, TheUniquePersonOffersOnlyWhatCanBeCopied)
{
    struct
    {
        const char* Geval;
        // Changes the fresh copy of the record before the dialog sees it. Each case touches at
        // most one field, so a changed expectation can be traced to that field.
        std::function<void(THVNRecord&)> Wijzig;
        bool Nationaliteit, Telefoon, Email, Gemeente;
        // The expected id is 0 when no municipality matches. The box for the municipality is
        // disabled in those same cases.
        int GemeenteID;
    } const cases[] = {
        {"everything there, the municipality ignoring case", [](THVNRecord&) {}, true, true, true, true, 11},
        {"no phone", [](THVNRecord& r) { r.Telefoon.clear(); }, true, false, true, true, 11},
        {"no e-mail", [](THVNRecord& r) { r.Email.clear(); }, true, true, false, true, 11},
        {"an unknown nationality", [](THVNRecord& r) { r.Nationaliteit = 99; }, false, true, true, true, 11},
        {"another country", [](THVNRecord& r) { r.AdresLandID = 2; }, true, true, true, false, 0},
        {"an unknown post code", [](THVNRecord& r) { r.Postcode = S("1000"); }, true, true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Geval);
        THVNRecord record = Record();
        // This has to come before Init, which is given the record and sets up the boxes and labels
        // from it.
        c.Wijzig(record);
        TTVWOCopyUniekPersoonDlg dialog;
        dialog.Init(record, &FNationaliteiten, &FGemeenten);
        EXPECT_EQ(dialog.windowTitle(), S("Uniek persoon"));
        EXPECT_EQ(dialog.CBCopyNationaliteit->isEnabled(), c.Nationaliteit);
        // An unknown nationality such as 99 has no row in the lookup dataset, so the label is
        // expected to be empty and the box disabled.
        EXPECT_EQ(Child<QLabel>(dialog, "LBNationaliteit")->text(), c.Nationaliteit ? S("Nederlander") : QString());
        EXPECT_EQ(dialog.cbCopyTelefoon->isEnabled(), c.Telefoon);
        // The record has one telephone number and the dialog two targets for it, so both boxes
        // follow the same expectation.
        EXPECT_EQ(dialog.cbCopyGSM->isEnabled(), c.Telefoon);
        EXPECT_EQ(dialog.cbCopyEmail->isEnabled(), c.Email);
        EXPECT_EQ(dialog.cbCopyGemeente->isEnabled(), c.Gemeente);
        EXPECT_EQ(dialog.GemeenteID(), c.GemeenteID);
        // Shown whether or not it can be copied.
        EXPECT_EQ(Child<QLabel>(dialog, "LBPostcode")->text(), record.Postcode);
        // The text is the record's own spelling in capitals, not the "Gentbrugge" of the lookup
        // table, even when the match succeeded.
        EXPECT_EQ(Child<QLabel>(dialog, "LBGemeente")->text(), S("GENTBRUGGE"));
        EXPECT_EQ(Child<QLabel>(dialog, "LBGeboortedatum")->text(), S("12/04/1985"));
        // Enabled boxes start unticked too, so the user chooses what to take over. The card dialog
        // below works the other way round and ticks the differences in advance.
        for (QCheckBox* box : {dialog.cbCopyNaam, dialog.CBCopyVoornaam, dialog.cbCopyINSZ, dialog.cbCopyGeslacht,
                               dialog.cbCopyGebDat, dialog.CBCopyNationaliteit, dialog.cbCopyStraat,
                               dialog.cbCopyGemeente, dialog.cbCopyEmail, dialog.cbCopyTelefoon, dialog.cbCopyGSM})
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
}

TEST_F(VwocopydialogsTest, TheUniquePersonClosesWithOkOnlyByCopying)
{
    TTVWOCopyUniekPersoonDlg kopieer;
    kopieer.Init(Record(), &FNationaliteiten, &FGemeenten);
    kopieer.cbCopyStraat->setChecked(true);
    // The click runs the connected slots before it returns, so the dialog needs no event loop and
    // its result can be read on the next line.
    Child<QPushButton>(kopieer, "BKopieren")->click();
    EXPECT_EQ(kopieer.result(), QDialog::Accepted);
    EXPECT_EQ(kopieer.HVNRecord().Straat, S("Kerkstraat"));
    TTVWOCopyUniekPersoonDlg sluit;
    sluit.Init(Record(), &FNationaliteiten, &FGemeenten);
    Child<QPushButton>(sluit, "BSluiten")->click();
    EXPECT_NE(sluit.result(), QDialog::Accepted);
}

// Each case starts from equal values on both sides and changes at most one. "Maria" against
// "maria" counts as a difference, so this comparison heeds case, unlike the municipality lookup of
// the other dialog.
TEST_F(VwocopydialogsTest, TheCardDialogTicksExactlyTheGroupsThatDiffer)
{
    // Gives the database side and the card side of each pair the same value in one chained
    // assignment. Any difference after that comes from the case itself.
    const auto gelijk = [](TVWOCopyIDCardDialog& d) {
        d.DBNaamVoornaam = d.IDNaamVoornaam = S("Aydin Sofie");
        d.DBandereVoornamen = d.IDandereVoornamen = S("Maria");
        d.DBGeboortePlaats = d.IDGeboortePlaats = S("Gent");
        d.DBGeboorteDatum = d.IDGeboorteDatum = QDate(1985, 4, 12);
        d.DBRijksregisternr = d.IDRijksregisternr = S("85041210092");
        d.DBNationaliteit = d.IDNationaliteit = S("Belg");
        d.DBAdreslijn1 = d.IDAdreslijn1 = S("Kerkstraat 12");
        d.DBAdreslijn2 = d.IDAdreslijn2 = S("9000 Gent");
        d.DBGeslacht = d.IDGeslacht = S("V");
    };
    const char* const boxes[] = {"cbCopyNamen", "cbCopyGeboorte", "cbCopyRijksregisternr", "cbCopyNationaliteit",
                                 "cbCopyAdres", "cbCopyGeslacht"};
    struct
    {
        const char* Geval;
        std::function<void(TVWOCopyIDCardDialog&)> Wijzig;
        const char* Verschil; // the one box ticked, or none
    } const cases[] = {
        {"equal in every group", [](TVWOCopyIDCardDialog&) {}, nullptr},
        {"the nationality alone", [](TVWOCopyIDCardDialog& d) { d.IDNationaliteit = S("Nederlander"); },
         "cbCopyNationaliteit"},
        {"the birth date with the same place", [](TVWOCopyIDCardDialog& d) { d.IDGeboorteDatum = QDate(1985, 4, 13); },
         "cbCopyGeboorte"},
        {"another first name only in case", [](TVWOCopyIDCardDialog& d) { d.IDandereVoornamen = S("maria"); },
         "cbCopyNamen"},
        {"the second address line", [](TVWOCopyIDCardDialog& d) { d.IDAdreslijn2 = S("9050 Gentbrugge"); },
         "cbCopyAdres"},
        {"the national number", [](TVWOCopyIDCardDialog& d) { d.IDRijksregisternr = S("85041210093"); },
         "cbCopyRijksregisternr"},
        {"the gender", [](TVWOCopyIDCardDialog& d) { d.IDGeslacht = S("M"); }, "cbCopyGeslacht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Geval);
        TVWOCopyIDCardDialog dialog;
        gelijk(dialog);
        c.Wijzig(dialog);
        // The differences are worked out from the fields as they stand now, so equal values and
        // the change of the case must both be in place before this call.
        dialog.Init();
        EXPECT_EQ(dialog.windowTitle(), S("Gegevens EID kopiëren"));
        for (const char* box : boxes) {
            // A null name stands for no difference and gives false for all six boxes. In the
            // nationality case the value is true for cbCopyNationaliteit and false for the other
            // five, which also shows that a difference does not spill into another group.
            const bool verschil = c.Verschil && qstrcmp(box, c.Verschil) == 0;
            auto* check = Child<QCheckBox>(dialog, box);
            EXPECT_EQ(check->isEnabled(), verschil) << box;
            EXPECT_EQ(check->isChecked(), verschil) << box;
        }
        // With nothing ticked there is nothing to copy, so the copy button is off in the equal
        // case and on in the rest.
        EXPECT_EQ(Child<QPushButton>(dialog, "BKopieren")->isEnabled(), c.Verschil != nullptr);
        EXPECT_TRUE(Child<QPushButton>(dialog, "BSluiten")->isEnabled());
    }
}

TEST_F(VwocopydialogsTest, CopyingKeepsTheTicksAndClosingCopiesNothing)
{
    // Makes three groups differ: names, nationality and address. The other fields keep their
    // initial values on both sides and are expected to count as equal. Init is part of this
    // helper, so the boxes are already ticked when it returns.
    const auto verschillend = [](TVWOCopyIDCardDialog& d) {
        d.DBNaamVoornaam = S("Aydin Sofie");
        // The card spells the surname with a dotless i, a different character from the one in the
        // database. That single letter is enough to tick the names.
        d.IDNaamVoornaam = S("Aydın Sofie");
        d.DBNationaliteit = S("Belg");
        d.IDNationaliteit = S("Turk");
        d.DBAdreslijn1 = S("Kerkstraat 12");
        d.IDAdreslijn1 = S("Molenstraat 3");
        d.Init();
    };
    TVWOCopyIDCardDialog kopieer;
    verschillend(kopieer);
    // One of the three ticked boxes is cleared, so the getters must reflect the user's choice and
    // not merely the differences that Init found.
    Child<QCheckBox>(kopieer, "cbCopyAdres")->setChecked(false);
    Child<QPushButton>(kopieer, "BKopieren")->click();
    EXPECT_EQ(kopieer.result(), QDialog::Accepted);
    EXPECT_TRUE(kopieer.CopyNamen());
    EXPECT_TRUE(kopieer.CopyNationaliteit());
    EXPECT_FALSE(kopieer.CopyAdres());
    EXPECT_FALSE(kopieer.CopyGeboorte());
    // Unticking all disables "Kopiëren".
    TVWOCopyIDCardDialog leeg;
    verschillend(leeg);
    for (const char* box : {"cbCopyNamen", "cbCopyNationaliteit", "cbCopyAdres"})
        Child<QCheckBox>(leeg, box)->setChecked(false);
    EXPECT_FALSE(Child<QPushButton>(leeg, "BKopieren")->isEnabled());

    TVWOCopyIDCardDialog sluit;
    verschillend(sluit);
    Child<QPushButton>(sluit, "BSluiten")->click();
    EXPECT_NE(sluit.result(), QDialog::Accepted);
    // Three boxes were still ticked when the dialog was closed, yet all six getters must answer
    // false. A caller that reads them without looking at the result therefore copies nothing.
    for (bool copy : {sluit.CopyNamen(), sluit.CopyGeboorte(), sluit.CopyNationaliteit(), sluit.CopyRijksregisternr(),
                      sluit.CopyAdres(), sluit.CopyGeslacht()})
        EXPECT_FALSE(copy);
}

} // namespace
