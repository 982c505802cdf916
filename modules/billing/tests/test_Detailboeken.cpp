// The detail books on the demo school: the overview opened from its menu
// entry with the fiche through its link (a new book's defaults and stored
// row, the titles and layout of each type, the kengetal rules of the three
// numberings, the duplicate kengetal, the price decimals, the type of a
// book with documents, the mail placeholders and texts per tab), the same
// rules at the server, the entry overviews with and without main groups,
// their print and quick-entry tab, and the POM credentials that no list
// carries.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "books/Frmfdetailboek.h"
#include "books/Frmodbk.h"
#include "books/Frmodetailboek.h"
#include "jobs/Detailboekjobs.h"
#include "net/Secrets.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture for the tests below. Screens are made by class name through the form manager, so a test
// works on the same overview, main group selection and fiche that a menu entry gives, and then
// compares fields, dialogs and stored rows.
class DetailboekenTest : public TModuleTest
{
protected:
    DetailboekenTest() : TModuleTest("DetailboekenTest") {}
    void SetUp() override
    {
        // The base set-up comes first; both modules are loaded here, before a test body asks for
        // one of their screens by name.
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    template <class T>
    T* Open()
    {
        // The form is looked up by the class name of T and comes together with its browser form.
        // The result is null when no form is made or when it is not a T, so callers test it before
        // use.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
        if (form)
            form->show();
        return dynamic_cast<T*>(form);
    }

    // The overview of the menu on main group 1, and its fiche on the book
    // (a new one when code is empty).
    TfDetailboekSCForm* Fiche(const char* code, int hoofdgroep = 1)
    {
        // The checks in this helper are EXPECT and not ASSERT, because ASSERT can only be used in
        // a function that returns void. That is why each null pointer is also handled by hand.
        auto* overzicht = Open<ToDetailboekSCForm>();
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        // The main group is chosen before the book, since the books in the overview are those of
        // the selected group. When the dossier works without main groups there is no master form
        // and this step is skipped.
        if (auto* selectie = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            EXPECT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        if (*code) {
            EXPECT_TRUE(overzicht->CDSDetailboeken->Locate(S("DB_CODE"), S(code))) << code;
        }
        // The link opens the fiche on the overview's current row, so the Locate above decides
        // which book it shows.
        auto* fiche = dynamic_cast<TfDetailboekSCForm*>(overzicht->OpenFormLink(S("Fiche")));
        EXPECT_NE(fiche, nullptr);
        if (fiche)
            fiche->show();
        return fiche;
    }

    QVariant TypeID(const char* code)
    {
        // A book refers to its type by the P_ID of the DBCM parameter and not by the code. This
        // turns a code such as "5" into that id, for the look-up in the fiche as well as for a
        // direct write to DB_TYPE_FKP.
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '%1'").arg(S(code)));
    }

    // A new book typed in the fiche.
    void NieuwBoek(TfDetailboekSCForm* fiche, const char* code, const char* type, const char* kengetal)
    {
        // Leaves the book unsaved in the fiche; the caller ends it with ABewaren or AAnnuleren.
        // The type is set before the kengetal, because choosing a financial type puts the number
        // back to 0. An empty kengetal leaves the default in place.
        Trigger(fiche, "ANieuw");
        Typing::Type(fiche->EDCode, S(code));
        Typing::Type(fiche->EDOmschrijving, S("Boek ") + S(code));
        fiche->CBType->SetLookupID(TypeID(type).toLongLong());
        if (*kengetal)
            Typing::Type(fiche->EDKengetal, S(kengetal));
    }

    static QString Field(TDataSet& dataSet, const char* field) { return dataSet.FieldByName(S(field))->AsString(); }

    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        // Walks the whole dataset and leaves it at the end, so a caller that needs a certain row
        // must locate it again afterwards. The values come in dataset order, which makes a
        // comparison with a list a check on sorting too.
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // A write of the book straight through its provider, as any client can
    // send it; the server's refusal text, empty when accepted.
    QString ServerWrite(int id, const QList<std::pair<const char*, QVariant>>& values)
    {
        // Works without the fiche, so a refusal that comes back from here does not depend on the
        // checks of the screen.
        TQumoClientDataSet boek(S("DSPDetailboek"), FServer.Connection());
        // The parameter is set before Open because it decides which row is fetched. A negative id
        // stands for a new book, which is appended; any other id edits the fetched row.
        boek.ParamByName(S("DB_ID"))->SetValue(id);
        boek.Open();
        if (id < 0)
            boek.Append();
        else
            boek.Edit();
        for (const auto& [field, value] : values)
            boek.FieldByName(S(field))->SetValue(value);
        // Post and ApplyUpdates are both inside the try, so a refusal at either step comes back as
        // text that the test can compare.
        try {
            boek.Post();
            boek.ApplyUpdates(0);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    void CloseAll()
    {
        // The list is copied into guarded pointers first, because deleting a screen can change the
        // manager's list and may take another screen with it. A QPointer turns null when its form
        // is gone, and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* screen : FormManager().OpenForms())
            open << screen;
        for (const QPointer<TQumoForm>& screen : std::as_const(open))
            delete screen.data();
    }
};

// The expected texts are compared in full, so spaces before the line breaks count. This one holds
// the number 12 and the code D1 and therefore fits a clash with that book alone.
const char* const cDubbelD1 =
    "Het nummer 12 dat deel zal uitmaken van het documentnummer is reeds gebruikt in detailboek D1, en wordt daarom "
    "niet aanvaard.\r\nUitleg : OGM-nummers zijn gebaseerd op documentnummers. \r\nDubbele documentnummers leveren "
    "dubbele OGM-nummers op waardoor een betaling \r\nniet aan de juiste factuur kan toegewezen worden.";
// With two digits just the upper limit is refused: 100 gives this text, while 0 and 99 are
// accepted. The three and four digit rules below refuse 0 as well.
const char* const cTweeCijfers =
    "Het kengetal documentnummers is in de voorkeuren \r\nbepaald op 2 cijfers en kan dus niet groter zijn dan 99.";
const char* const cVierCijfers = "Het kengetal documentnummers is in de voorkeuren \r\nbepaald op 4 cijfers en kan "
                                 "slechts een nummer zijn van 1 tot en met 2146";
const char* const cDrieCijfers = "Het kengetal documentnummers is in de voorkeuren \r\nbepaald op 3 cijfers en kan "
                                 "slechts een nummer zijn van 1 tot en met 213";

// Follows a new book from its defaults through the save to the stored row, then changes the type
// of the saved book to see its titles change.
TEST_F(DetailboekenTest, ANewBookStartsWithTheDefaultsAndIsStored)
{
    auto* fiche = Fiche("D1");
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Fact : Organisatie-Detailboeken : fiche"));
    EXPECT_EQ(fiche->TabCaption(), S("Fiche"));
    EXPECT_EQ(fiche->EDCode->text(), S("D1"));
    EXPECT_EQ(fiche->TypeCode(), S("5"));

    // The kengetal is left empty on purpose here, so the DB_NUMBER of "0" in the list below is the
    // default and not something typed.
    NieuwBoek(fiche, "L9", "3", "");
    TDataSet& boek = *fiche->CDSDetailboek;
    // The ids of the transfer and group defaults are looked up by code, so the test does not
    // depend on the key values in the demo data.
    const QVariant trsf = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TRSF' AND P_CODE = '1'"));
    const QVariant grpg = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'GRPG' AND P_CODE = '1'"));
    // Everything is compared as text: yes/no fields hold "+" or "-", and numbers are written as
    // their digits.
    const QList<std::pair<const char*, QString>> defaults = {
        {"DB_PRINTREDUCTION", "+"}, {"DB_PRINTDISCOUNT", "-"}, {"DB_PRINTPRICE", "+"},    {"DB_PRINTDATE", "-"},
        {"DB_SALESPURCH", "C"},     {"DB_MINARTLINE", "10"},   {"DB_MAXARTLINE", "24"},   {"DB_MAINGROUP_FK", "1"},
        {"DB_DECPRICE", "2"},       {"DB_DECQTY", "2"},        {"DB_DOMICIL", "-"},       {"DB_NUMBER", "0"},
        {"DB_PARTACC_FK", "0"},     {"DB_SHAREPAYMENT", "-"},  {"DB_PLANPAYMENT", "-"},   {"DB_SUBTYPE", "0"},
        {"DB_REFERENCEDEFAULT", "-"}, {"DB_TYPEIDEN", "L"},    {"DB_ELECTRONICINVOICE", "-"}};
    for (const auto& [field, value] : defaults)
        EXPECT_EQ(Field(boek, field), value) << field;
    EXPECT_EQ(boek.FieldByName(S("DB_TRANSFER_FKP"))->Value(), trsf);
    EXPECT_EQ(boek.FieldByName(S("DB_GROUP_FKP"))->Value(), grpg);
    // The titles of the type.
    EXPECT_EQ(Field(boek, "DB_CAPTIONN") + S("|") + Field(boek, "DB_CAPTIONF") + S("|") + Field(boek, "DB_CAPTIOND")
                  + S("|") + Field(boek, "DB_CAPTIONE"),
              S("LEVERING|NOTE D'ENVOI|VERSENDUNG|SENDING"));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The CASE reduces DB_CHANGEDBY to filled or not filled, so the closing 1 in the expected row
    // says that a user was recorded without tying the test to which one.
    EXPECT_EQ(Rows(S("SELECT DB_CODE, DB_DESCRIPTION, DB_MAINGROUP_FK, DB_CAPTIONN, DB_MINARTLINE, DB_MAXARTLINE, "
                     "DB_TYPEIDEN, CASE WHEN DB_CHANGEDBY IS NULL THEN 0 ELSE 1 END FROM DETAILBOEK WHERE DB_CODE = 'L9'")),
              QStringList{S("L9|Boek L9|1|LEVERING|10|24|L|1")});

    // The titles follow every type; a credit note's, an invoice's.
    Trigger(fiche, "AWijzigen");
    // The titles change in the edit buffer as soon as the type is chosen, with no save needed. The
    // edit is cancelled afterwards, so L9 stays a delivery book.
    fiche->CBType->SetLookupID(TypeID("6").toLongLong());
    EXPECT_EQ(Field(boek, "DB_CAPTIONE"), S("CREDIT NOTE"));
    fiche->CBType->SetLookupID(TypeID("5").toLongLong());
    EXPECT_EQ(Field(boek, "DB_CAPTIONF"), S("FACTURE"));
    Trigger(fiche, "AAnnuleren");
}

// Compares the layout of an invoice book with that of a financial book by changing the type within
// one unsaved record.
TEST_F(DetailboekenTest, TheTypeListOffersTheFourKindsAndAPaymentBookTakesKengetalZeroAndItsLayout)
{
    auto* fiche = Fiche("D1");
    ASSERT_NE(fiche, nullptr);
    QStringList types;
    // Blank entries of the combo are skipped, so the comparison covers the types with a name and
    // their order.
    for (int i = 0; i < fiche->CBType->count(); ++i)
        if (!fiche->CBType->itemText(i).isEmpty())
            types << fiche->CBType->itemText(i);
    EXPECT_EQ(types, (QStringList{S("Leveringen"), S("Facturen"), S("Creditnota's"), S("Financiële detailboeken")}));

    // Kengetal 40 and target group 1 are filled in first, so that the 0 and the null found after
    // the change to type 9 show a real reset.
    NieuwBoek(fiche, "F9", "5", "40");
    fiche->LUDoelgroepI->SetLookupID(1);
    EXPECT_EQ(Field(*fiche->CDSDetailboek, "DB_TARGETGROUPI_FK"), S("1"));
    // An ordinary book: the print group, pupils' target groups, no payment fields.
    EXPECT_TRUE(fiche->IsShown(S("GBAfdruk")));
    EXPECT_TRUE(fiche->IsShown(S("CBTypeIden")));
    EXPECT_FALSE(fiche->IsShown(S("CBTypeBetaling")));
    EXPECT_FALSE(fiche->IsShown(S("LUDoelgroep3")));
    EXPECT_EQ(fiche->LBLDoelgroepI->text(), S("Doelgroep leerlingen"));
    EXPECT_EQ(fiche->LBLDoelgroepA->text(), S("Doelgroep artikelen"));
    EXPECT_TRUE(fiche->IsShown(S("LUPom")));
    EXPECT_TRUE(fiche->IsShown(S("CBBetalingMeerderen")));

    // This one choice does several things at once: it clears the number and the target group,
    // swaps the groups of fields and points the second target group list at another kind.
    fiche->CBType->SetLookupID(TypeID("9").toLongLong());
    TDataSet& boek = *fiche->CDSDetailboek;
    EXPECT_EQ(Field(boek, "DB_NUMBER"), S("0"));
    EXPECT_TRUE(boek.FieldByName(S("DB_TARGETGROUPI_FK"))->IsNull());
    // A financial book keeps the titles it had.
    EXPECT_EQ(Field(boek, "DB_CAPTIONN"), S("FACTUUR"));
    EXPECT_FALSE(fiche->IsShown(S("GBAfdruk")));
    EXPECT_FALSE(fiche->IsShown(S("CBTypeIden")));
    for (const char* name : {"CBTypeBetaling", "EDTitularis", "EDTitularisStraat", "EDTitularisGemeente",
                             "LUDoelgroep3", "LUDoelgroep4", "LUDoelgroep5", "LUBankAlgemeen"})
        EXPECT_TRUE(fiche->IsShown(S(name))) << name;
    EXPECT_EQ(fiche->LBLDoelgroepI->text(), S("Doelgroep leerlingen"));
    EXPECT_EQ(fiche->LBLDoelgroepA->text(), S("Doelgroep personeel"));
    // Kind 3 is the personnel kind, the same value that identification type P gives in the next
    // test. The list is read as well, to show that it was fetched again with the new parameter.
    EXPECT_EQ(fiche->CDSDoelgroepA->ParamByName(S("GR_TYPE"))->Value().toInt(), 3);
    EXPECT_EQ(Column(*fiche->CDSDoelgroepA, "GR_CODE"), QStringList{S("PERS")});
    EXPECT_FALSE(fiche->IsShown(S("LUPom")));
    EXPECT_FALSE(fiche->IsShown(S("CBMailen")));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Rows(S("SELECT DB_NUMBER FROM DETAILBOEK WHERE DB_CODE = 'F9'")), QStringList{S("0")});
}

// Goes through the identification types on one open edit, so each round starts from the state that
// the round before left behind.
TEST_F(DetailboekenTest, TheIdentificationTypeGivesTheTargetGroupAndThePlaceholders)
{
    auto* fiche = Fiche("D2");
    ASSERT_NE(fiche, nullptr);
    struct TCase
    {
        const char* TypeIden;
        const char* Label;
        int Kind;
        bool Meerderen;
        int Plaatshouders;
    };
    // The expected values per type: label, GR_TYPE of the target group list, whether the two
    // payment boxes show, and the number of placeholders. L is the one type that shows the boxes,
    // and P the one with two placeholders instead of four.
    const TCase cases[] = {{"P", "Doelgroep personeel", 3, false, 2}, {"O", "Doelgroep CVO", 5, false, 4},
                           {"V", "Doelgroep VWO", 6, false, 4},       {"D", "Doelgroep DKO", 7, false, 4},
                           {"L", "Doelgroep leerlingen", 1, true, 4}};
    Trigger(fiche, "AWijzigen");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.TypeIden);
        // Gives the book a target group before the type changes, so the null check further down
        // can show that it was cleared. When the current list has no rows, -1 is set instead.
        fiche->LUDoelgroepI->SetLookupID(fiche->CDSDoelgroepI->IsEmpty() ? -1 : 1);
        // The position in this list must match the order of the combo: "V" gives index 3. An
        // unknown code would give -1, which the assertion stops.
        const int index = int(QStringList{S("L"), S("P"), S("O"), S("V"), S("D")}.indexOf(S(c.TypeIden)));
        ASSERT_GE(index, 0);
        fiche->CBTypeIden->setCurrentIndex(index);
        // Qt sends activated when a user picks an entry, not when setCurrentIndex is called, so
        // the signal is sent by hand to let the form react.
        emit fiche->CBTypeIden->activated(index);
        EXPECT_EQ(Field(*fiche->CDSDetailboek, "DB_TYPEIDEN"), S(c.TypeIden));
        EXPECT_TRUE(fiche->CDSDetailboek->FieldByName(S("DB_TARGETGROUPI_FK"))->IsNull());
        EXPECT_EQ(fiche->LBLDoelgroepI->text(), S(c.Label));
        EXPECT_EQ(fiche->CDSDoelgroepI->ParamByName(S("GR_TYPE"))->Value().toInt(), c.Kind);
        EXPECT_EQ(fiche->IsShown(S("CBBetalingMeerderen")), c.Meerderen);
        EXPECT_EQ(fiche->IsShown(S("CBBetaalplan")), c.Meerderen);
        EXPECT_EQ(fiche->LBPlaatshouders->count(), c.Plaatshouders);
    }
    // The list for reminders is separate from the one for the mail itself. It has two entries and
    // starts with the first name, while the other list starts with the surname.
    EXPECT_EQ(fiche->LBPlaatshoudersAM->count(), 2);
    EXPECT_EQ(fiche->LBPlaatshoudersAM->item(0)->text(), S("[:Voornaam Iden:]"));
    Trigger(fiche, "AAnnuleren");
}

// Tries the limits of the three numberings, first through the fiche and, for a refused number,
// also straight at the server.
TEST_F(DetailboekenTest, TheKengetalOfAnInvoiceBookIsCheckedAgainstTheNumbering)
{
    struct TCase
    {
        const char* Nummering;
        const char* Kengetal;
        const char* Fout;
    };
    // The cases lie on both sides of each limit: 99 and 100 for numbering 0, 2146 and 2147 for
    // numbering 1, 213 and 214 for numbering 2. A null text means that the number is accepted
    // without a dialog.
    const TCase cases[] = {
        {"0", "100", cTweeCijfers}, {"0", "0", nullptr},        {"0", "99", nullptr},
        {"1", "2146", nullptr},     {"1", "2147", cVierCijfers}, {"1", "0", cVierCijfers},
        {"2", "213", nullptr},      {"2", "214", cDrieCijfers},  {"2", "0", cDrieCijfers},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Nummering) + "/" + c.Kengetal);
        // The numbering is changed before the fiche is opened, and the round ends by closing all
        // screens, so each case gets a fiche made under its own setting.
        Exec(S("UPDATE FACTDOSSIER SET DS_TYPENUMBERINVOICE = '%1'").arg(S(c.Nummering)));
        // An accepted case leaves K1 behind. Without this delete the next insert would meet the
        // old row, and the check for an empty result could fail on it.
        Exec(S("DELETE FROM DETAILBOEK WHERE DB_CODE = 'K1'"));
        auto* fiche = Fiche("D1");
        ASSERT_NE(fiche, nullptr);
        // The edit takes as many digits as the numbering.
        NieuwBoek(fiche, "K1", "5", "98765");
        // Typing 98765 is cut off at the width of the field: 98 for numbering 0, 9876 for
        // numbering 1 and 987 for numbering 2.
        EXPECT_EQ(Field(*fiche->CDSDetailboek, "DB_NUMBER"),
                  S(*c.Nummering == '0' ? "98" : *c.Nummering == '1' ? "9876" : "987"));
        // The value goes straight into the dataset because the edit would not let it through: 100
        // typed under the two digit numbering would stop at 10 and never reach the check on
        // saving.
        fiche->CDSDetailboek->FieldByName(S("DB_NUMBER"))->SetValue(QString::fromLatin1(c.Kengetal).toInt());
        FDialogs.Clear();
        Trigger(fiche, "ABewaren");
        const QStringList stored = Rows(S("SELECT DB_NUMBER FROM DETAILBOEK WHERE DB_CODE = 'K1'"));
        if (c.Fout) {
            EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Fout)});
            EXPECT_TRUE(stored.isEmpty());
            // A refused save keeps the record in insert state with its values, so the user can
            // correct it. It is cancelled here before the screens are closed.
            EXPECT_EQ(fiche->CDSDetailboek->State(), dsInsert);
            Trigger(fiche, "AAnnuleren");
        } else {
            EXPECT_EQ(FDialogs.Texts(), QStringList());
            EXPECT_EQ(stored, QStringList{S(c.Kengetal)});
        }
        // The server holds the same rule for any writer.
        if (c.Fout) {
            // The id -1 makes this a new book, K2, with a code of its own, so the refusal can only
            // concern the number.
            EXPECT_EQ(ServerWrite(-1, {{"DB_CODE", S("K2")},
                                       {"DB_DESCRIPTION", S("Van elders")},
                                       {"DB_TYPE_FKP", TypeID("5")},
                                       {"DB_NUMBER", QString::fromLatin1(c.Kengetal).toInt()}}),
                      S(c.Fout));
        }
        CloseAll();
    }
}

// Tries kengetal 12, which D1 already has, on an invoice book and a delivery book, and then a
// shared 0, which warns but does not block.
TEST_F(DetailboekenTest, ASecondInvoiceBookWithAKengetalInUseIsRefusedNamingTheFirst)
{
    auto* fiche = Fiche("D1");
    ASSERT_NE(fiche, nullptr);
    NieuwBoek(fiche, "D7", "5", "12");
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(cDubbelD1)});
    EXPECT_TRUE(Rows(S("SELECT 1 FROM DETAILBOEK WHERE DB_CODE = 'D7'")).isEmpty());
    // The refused book is still being entered, so it is dropped before the next new book is
    // started in the same fiche.
    Trigger(fiche, "AAnnuleren");

    // A delivery book may use it.
    FDialogs.Clear();
    // The same number is accepted here because the duplicate rule is about invoice books; type 3
    // is a delivery book.
    NieuwBoek(fiche, "L7", "3", "12");
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Rows(S("SELECT DB_NUMBER FROM DETAILBOEK WHERE DB_CODE = 'L7'")), QStringList{S("12")});

    // Kengetal 0 used by another invoice book: a warning, and the book is kept.
    Exec(S("UPDATE DETAILBOEK SET DB_NUMBER = 0 WHERE DB_CODE = 'D3'"));
    FDialogs.Clear();
    NieuwBoek(fiche, "D8", "5", "0");
    Trigger(fiche, "ABewaren");
    // Exactly one dialog is expected. Its opening words are compared, with the code D3 in them,
    // and the rest of the explanation is left open.
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Texts().first().startsWith(S("Opgelet : in detailboek D3 is ook reeds cijfer nul gebruikt voor "
                                                      "kengetal. \r\nCijfer nul wil zeggen")));
    EXPECT_EQ(Rows(S("SELECT DB_NUMBER FROM DETAILBOEK WHERE DB_CODE = 'D8'")), QStringList{S("0")});

    // The server refuses the same duplicate from any writer, naming D1.
    EXPECT_EQ(ServerWrite(3, {{"DB_NUMBER", 12}}), S(cDubbelD1));
    EXPECT_EQ(Value(S("SELECT DB_NUMBER FROM DETAILBOEK WHERE DB_ID = 3")).toInt(), 13);
}

// A price may have two or three decimals here, but one is turned down while typing, before any
// save.
TEST_F(DetailboekenTest, OnePriceDecimalIsNotAcceptedAndTwoStay)
{
    auto* fiche = Fiche("L1");
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "AWijzigen");
    Typing::Type(fiche->EDDecPrijs, S("1"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Niet aanvaard")});
    // The refused 1 does not reach the field, which still holds 2. The edit stays open, so 3 can
    // be typed straight after it.
    EXPECT_EQ(fiche->CDSDetailboek->FieldByName(S("DB_DECPRICE"))->AsInteger(), 2);
    Typing::Type(fiche->EDDecPrijs, S("3"));
    EXPECT_EQ(fiche->CDSDetailboek->FieldByName(S("DB_DECPRICE"))->AsInteger(), 3);
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(Value(S("SELECT DB_DECPRICE FROM DETAILBOEK WHERE DB_CODE = 'L1'")).toInt(), 3);
}

// The fiche shows the rule by disabling the two fields; the direct writes show that the server
// applies it without the fiche.
TEST_F(DetailboekenTest, ABookWithADocumentKeepsItsTypeAlsoAtTheServer)
{
    auto* fiche = Fiche("D1");
    ASSERT_NE(fiche, nullptr);
    // D1 holds invoices: its type and identifications stay.
    EXPECT_FALSE(fiche->CBType->isEnabled());
    EXPECT_FALSE(fiche->CBTypeIden->isEnabled());
    // D2 holds none.
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(fiche->GetMasterBrowserForm())->MainDataSet()->Locate(S("DB_CODE"), S("D2")));
    EXPECT_EQ(fiche->EDCode->text(), S("D2"));
    EXPECT_TRUE(fiche->CBType->isEnabled());
    EXPECT_TRUE(fiche->CBTypeIden->isEnabled());

    // Book 2 is D1, which has documents. The type and the identification type are tried in
    // separate writes, because each of them has to be refused on its own.
    EXPECT_EQ(ServerWrite(2, {{"DB_TYPE_FKP", TypeID("6")}}),
              S("Het type van een detailboek met documenten kan niet gewijzigd worden."));
    EXPECT_EQ(ServerWrite(2, {{"DB_TYPEIDEN", S("P")}}),
              S("Het type van een detailboek met documenten kan niet gewijzigd worden."));
    EXPECT_EQ(Rows(S("SELECT DB_TYPEIDEN FROM DETAILBOEK WHERE DB_ID = 2")), QStringList{S("L")});
    // A book without documents changes freely.
    EXPECT_EQ(ServerWrite(3, {{"DB_TYPE_FKP", TypeID("6")}}), QString());
}

// Placeholders go in by double click, and the click itself takes the focus from the field. The
// form therefore has to remember which field was left and where its cursor stood.
TEST_F(DetailboekenTest, MailTabsPlaceholdersAndTextsFollowTheBookAndTheTab)
{
    auto* fiche = Fiche("D1");
    ASSERT_NE(fiche, nullptr);
    // Mailing allowed on an invoice book: both mail tabs.
    EXPECT_TRUE(fiche->IsShown(S("TSMail")));
    EXPECT_TRUE(fiche->IsShown(S("TSMailAanmaning")));
    EXPECT_EQ(fiche->LBLMailen->text(), S("Facturen mailen toestaan"));
    // The look-ups follow the master's main group.
    EXPECT_EQ(fiche->CDSTeksten->ParamByName(S("MG_ID"))->Value().toInt(), 1);
    EXPECT_EQ(fiche->LUTekstHoofding->Text(), S("HOOFD"));
    EXPECT_EQ(fiche->LUTekstHoofding->GetLookupID(), 1);
    EXPECT_EQ(fiche->LUPom->Text(), S("POMBAZ"));
    // Texts per tab: the head's on "Hoofding", the foot's on "Voet".
    fiche->PCAfdruk->setCurrentIndex(0);
    EXPECT_EQ(Column(*fiche->CDSTeksten, "TX_CODE"), QStringList{S("HOOFD")});
    fiche->PCAfdruk->setCurrentIndex(2);
    EXPECT_EQ(Column(*fiche->CDSTeksten, "TX_CODE"), QStringList{S("VOET")});
    // The middle tab offers the head and the foot text together, unlike the tabs on either side of
    // it.
    fiche->PCAfdruk->setCurrentIndex(1);
    EXPECT_EQ(Column(*fiche->CDSTeksten, "TX_CODE"), (QStringList{S("HOOFD"), S("VOET")}));

    // A placeholder goes into the field left last: the subject at the
    // place its cursor had when it was left.
    fiche->PCAfdruk->setCurrentIndex(3);
    // The focus events are sent by hand, so the test does not need an active window. sendEvent
    // does not take ownership, which lets the same two objects serve for all the fields.
    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(fiche->EDMailTitel, &in);
    // Position 8 lies just after "Factuur ", which is eight characters long, so the first name
    // lands before the surname placeholder that was already there.
    fiche->EDMailTitel->setCursorPosition(8);
    QApplication::sendEvent(fiche->EDMailTitel, &out);
    // Moving the cursor after the field was left shows that the remembered position 8 is used; a
    // form that read the current position would insert at the start.
    fiche->EDMailTitel->setCursorPosition(0);
    emit fiche->LBPlaatshouders->itemDoubleClicked(fiche->LBPlaatshouders->item(1));
    EXPECT_EQ(Field(*fiche->CDSDetailboek, "DB_MAILTITEL"), S("Factuur [:Voornaam Iden:][:Naam Iden:]"));
    // The body at its cursor.
    QApplication::sendEvent(fiche->MMMailInhoud, &in);
    // textCursor returns a copy, so the new position has no effect until it is given back with
    // setTextCursor.
    QTextCursor cursor = fiche->MMMailInhoud->textCursor();
    cursor.setPosition(0);
    fiche->MMMailInhoud->setTextCursor(cursor);
    QApplication::sendEvent(fiche->MMMailInhoud, &out);
    emit fiche->LBPlaatshouders->itemDoubleClicked(fiche->LBPlaatshouders->item(0));
    EXPECT_TRUE(Field(*fiche->CDSDetailboek, "DB_MAILINHOUD").startsWith(S("[:Naam Iden:]Beste")));
    // The reminder's subject at its cursor.
    QApplication::sendEvent(fiche->EDMailTitelAM, &in);
    QApplication::sendEvent(fiche->EDMailTitelAM, &out);
    fiche->EDMailTitelAM->setCursorPosition(0);
    emit fiche->LBPlaatshoudersAM->itemDoubleClicked(fiche->LBPlaatshoudersAM->item(0));
    EXPECT_EQ(Field(*fiche->CDSDetailboek, "DB_MAILTITEL_AM"), S("[:Voornaam Iden:]Herinnering factuur"));
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT DB_MAILTITEL FROM DETAILBOEK WHERE DB_ID = 2")),
              QStringList{S("Factuur [:Voornaam Iden:][:Naam Iden:]")});

    // Mailing off: no mail tabs; a delivery book's caption.
    Trigger(fiche, "AWijzigen");
    fiche->CBMailen->click();
    EXPECT_FALSE(fiche->IsShown(S("TSMail")));
    EXPECT_FALSE(fiche->IsShown(S("TSMailAanmaning")));
    // The open edit is dropped before the overview moves to another book. This also leaves mailing
    // switched on for D1.
    Trigger(fiche, "AAnnuleren");
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(fiche->GetMasterBrowserForm())->MainDataSet()->Locate(S("DB_CODE"), S("L1")));
    EXPECT_EQ(fiche->LBLMailen->text(), S("Mailen van tussenstand leveringen toestaan"));
    EXPECT_FALSE(fiche->IsShown(S("LUPom")));
}

// Opens the five overviews twice, first with main groups and then without, and compares the
// complete list of books both times.
TEST_F(DetailboekenTest, TheOverviewsListTheirBooksAndWithoutMainGroupsEveryBookByCode)
{
    struct TCase
    {
        const char* Class;
        QStringList Groep1;
        QStringList Alle;
    };
    // The first class shows books of all types and the other four show one type each. Together
    // those four split its list without overlap: 2, 2, 1 and 1 of the 6 books in main group 1, and
    // 3, 8, 3 and 4 of the 18 in all. Within the main group the order is by type, not by code.
    const TCase cases[] = {
        {"ToDetailboekSCForm", {S("L1"), S("L2"), S("D1"), S("D2"), S("C1"), S("F1")},
         {S("A3"), S("A5"), S("A6"), S("A7"), S("A9"), S("BC1"), S("BD1"), S("BD2"), S("BF1"), S("C1"), S("D1"), S("D2"),
          S("D3"), S("F1"), S("L1"), S("L2"), S("OPB"), S("OPV")}},
        {"ToDBkV3SCForm", {S("L1"), S("L2")}, {S("A3"), S("L1"), S("L2")}},
        {"ToDBkV5SCForm", {S("D1"), S("D2")}, {S("A5"), S("A7"), S("BD1"), S("BD2"), S("D1"), S("D2"), S("D3"), S("OPV")}},
        {"ToDBkV6SCForm", {S("C1")}, {S("A6"), S("BC1"), S("C1")}},
        {"ToDBk9Form", {S("F1")}, {S("A9"), S("BF1"), S("F1"), S("OPB")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Class);
        // The class is known only as text here, so the cast goes to the common base, which gives
        // access to the dataset of all five overviews.
        auto* form = dynamic_cast<ToDetailboekForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(c.Class)));
        ASSERT_NE(form, nullptr);
        form->show();
        auto* selectie = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        ASSERT_NE(selectie, nullptr);
        EXPECT_EQ(selectie->ClassName(), S("ToHoofdGroepSelForm"));
        // The selection takes the overview's group.
        EXPECT_EQ(selectie->Group(), form->Group());
        EXPECT_EQ(form->Group(), S(c.Class) == S("ToDetailboekSCForm") ? S("Detailboeken") : S("Ingave detailboeken"));
        ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 1));
        EXPECT_EQ(Column(*form->CDSDetailboeken, "DB_CODE"), c.Groep1);
        // Sub-dossiers are in use: their column shows.
        EXPECT_TRUE(form->CDSDetailboeken->FieldByName(S("DSA_CODE"))->Visible());
        CloseAll();
    }
    // Two settings go off together: without main groups there is no master form, and without
    // DS_PARTACC the sub-dossier column is hidden. The screens are opened anew afterwards, so they
    // start with the changed settings.
    Exec(S("UPDATE FACTDOSSIER SET DS_USEMAINGROUP = '-', DS_PARTACC = '-'"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Class);
        auto* form = dynamic_cast<ToDetailboekForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(c.Class)));
        ASSERT_NE(form, nullptr);
        form->show();
        EXPECT_EQ(form->GetMasterBrowserForm(), nullptr);
        EXPECT_EQ(Column(*form->CDSDetailboeken, "DB_CODE"), c.Alle);
        EXPECT_FALSE(form->CDSDetailboeken->FieldByName(S("DSA_CODE"))->Visible());
        CloseAll();
    }
}

// Reads the lists and the single book through their providers and looks for the four credential
// fields, then reads them through the one provider meant for sending.
TEST_F(DetailboekenTest, NoListCarriesAPomSecretAndTheSendingReadsThemOpened)
{
    for (const char* provider : {"DSPDetailBoeken", "DSPDetailboekenSel", "DSPDetailboekenSelLL", "DSPDetailboekenSelLL2",
                                 "DSPDetailboekenSelLL3", "DSPPomSenders", "DSPDetailboek"}) {
        SCOPED_TRACE(provider);
        TQumoClientDataSet lijst(S(provider), FServer.Connection());
        // The providers do not share one set of parameters, so a parameter is filled only where
        // the provider has it.
        if (lijst.FindParam(S("MG_ID")))
            lijst.ParamByName(S("MG_ID"))->SetValue(1);
        if (lijst.FindParam(S("DB_ID")))
            lijst.ParamByName(S("DB_ID"))->SetValue(2);
        if (lijst.FindParam(S("TYPEDETAILBOEK1")))
            lijst.ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S("5"));
        lijst.Open();
        // FindField returns null for a column that the result does not have. The check for rows
        // comes first, to show that the provider really delivered books.
        EXPECT_FALSE(lijst.IsEmpty());
        for (const char* secret : {"POM_USERNAME", "POM_PASSWORD", "POM_BUCKETACCESSKEYID", "POM_BUCKETSECRETACCESSKEY"})
            EXPECT_EQ(lijst.FindField(S(secret)), nullptr) << secret;
    }
    // Stored sealed; the one read of the sending opens them.
    Exec(S("UPDATE POMSENDER SET POM_USERNAME = 'zonnebloem', POM_PASSWORD = '%1', POM_BUCKETACCESSKEYID = 'AKIA1', "
           "POM_BUCKETSECRETACCESSKEY = '%2' WHERE POM_ID = 1")
             .arg(Secrets::Seal(S("pom-wachtwoord")), Secrets::Seal(S("geheime-sleutel"))));
    EXPECT_FALSE(Rows(S("SELECT POM_PASSWORD || POM_BUCKETSECRETACCESSKEY FROM POMSENDER")).join(u' ').contains(S("geheim")));
    TQumoClientDataSet toegang(S(Detailboekjobs::PomToegangProvider), FServer.Connection());
    // Book 2 is D1, whose sender is the row that was just filled. The two sealed values must come
    // back readable and the other two unchanged.
    toegang.ParamByName(S("DB_ID"))->SetValue(2);
    toegang.Open();
    ASSERT_FALSE(toegang.IsEmpty());
    EXPECT_EQ(Field(toegang, "POM_USERNAME") + S("|") + Field(toegang, "POM_PASSWORD") + S("|")
                  + Field(toegang, "POM_BUCKETACCESSKEYID") + S("|") + Field(toegang, "POM_BUCKETSECRETACCESSKEY"),
              S("zonnebloem|pom-wachtwoord|AKIA1|geheime-sleutel"));
    // A book without a sender: no row.
    toegang.ParamByName(S("DB_ID"))->SetValue(3);
    // A new parameter value alone does not change the rows already fetched; the dataset has to be
    // opened again.
    toegang.Reopen();
    EXPECT_TRUE(toegang.IsEmpty());
}

// Follows one book from the entry overview to what depends on it: the report title, the values
// handed on to the next screen, the link to the periods and the exported checklist.
TEST_F(DetailboekenTest, TheEntryOverviewPrintsItsChecklistAndHandsItsBookOn)
{
    auto* form = Open<ToDBkV5SCForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Facturen/creditnota's-Per factuur : overzicht detailboeken"));
    EXPECT_EQ(form->Group(), S("Ingave detailboeken"));
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Locate(S("MG_ID"), 1));
    ASSERT_TRUE(form->CDSDetailboeken->Locate(S("DB_CODE"), S("D2")));
    // The doubled quotes are SQL for single ones, so the stored description is Facturen
    // 'personeel'. The title must show them as ´, followed by the book code in brackets.
    Exec(S("UPDATE DETAILBOEK SET DB_DESCRIPTION = 'Facturen ''personeel''' WHERE DB_ID = 3"));
    form->CDSDetailboeken->Reopen();
    // The row is located again after the reopen, because the title and the values handed on are
    // those of the current book.
    ASSERT_TRUE(form->CDSDetailboeken->Locate(S("DB_CODE"), S("D2")));
    EXPECT_EQ(form->RapportTitel(S("Controlelijst betalingen")),
              S("Controlelijst betalingen - Facturen ´personeel´ (D2)"));
    const TDetailboekDoorgave doorgave = form->Doorgave();
    EXPECT_EQ(doorgave.TypeDetailboek, S("5"));
    EXPECT_TRUE(doorgave.OpenAutomatisch);
    EXPECT_TRUE(doorgave.UseTargetGroupIG);
    EXPECT_TRUE(doorgave.UseTargetGroupAR);
    ASSERT_NE(form->FindFormLink(S("Periodes")), nullptr);
    EXPECT_EQ(form->FindFormLink(S("Periodes"))->FormClassName, S("ToDPerV5SCForm"));

    // The directory removes itself with the PDF in it when the test ends, also when a check fails
    // on the way.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("BetaaldIn.pdf"));
    form->ReportExport(S("Controlelijst betalingen"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // The checklist covers the invoice books of the main group, not just the current one. C1 is a
    // credit note book and must stay out of it.
    for (const char* code : {"D1", "D2"})
        EXPECT_TRUE(tekst.contains(S(code))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("C1"))) << tekst.toStdString();
}

// Takes the quick-entry switch through its whole round: from the settings tab to the shared
// variable, out when the overview closes and back in when another one opens.
TEST_F(DetailboekenTest, QuickEntryIsSavedAndRestoredThroughItsTab)
{
    // The switch is shared by the overviews and outlives a form, so it is set to a known value
    // before the first one opens.
    Frmodbk::DetailboekSnelingave = false;
    auto* form = Open<ToDBkV3SCForm>();
    ASSERT_NE(form, nullptr);
    const TSettingsFrameClass frameClass = form->SettingsFrameClass();
    ASSERT_FALSE(frameClass.IsNull());
    std::unique_ptr<TSettingsFrame> frame(frameClass.Create(nullptr));
    auto* prefs = dynamic_cast<TDetailboekPrefsFrame*>(frame.get());
    ASSERT_NE(prefs, nullptr);
    // The frame gets its form first, is then initialised and loads the current value last. After
    // that it counts as unmodified until the box is changed.
    prefs->SetForm(form);
    prefs->Init();
    prefs->Load();
    EXPECT_EQ(prefs->GetTabCaption(), S("Ingave documenten"));
    EXPECT_EQ(prefs->CBSnelingave->text(), S("&Snelingave"));
    EXPECT_FALSE(prefs->CBSnelingave->isChecked());
    EXPECT_FALSE(prefs->Modified());
    prefs->CBSnelingave->setChecked(true);
    EXPECT_TRUE(prefs->Modified());
    prefs->Save();
    // Save puts the value in the shared variable at once, while the form is still open, and the
    // values handed on already carry it.
    EXPECT_TRUE(Frmodbk::DetailboekSnelingave);
    // The delivery overview per identification has a switch of its own.
    EXPECT_FALSE(Frmoidenlevdbk::DetailboekSnelingave);
    EXPECT_TRUE(form->Doorgave().Snelingave);
    // The frame was given the form, so it is destroyed before the form closes.
    frame.reset();
    ASSERT_TRUE(form->close());

    // Closing wrote it; the next overview reads it back.
    Frmodbk::DetailboekSnelingave = false;
    // The variable was set back to false, so true can only come from what was stored. The overview
    // opened here is the one for credit notes, which shows that the entry overviews share one
    // stored setting.
    auto* again = Open<ToDBkV6SCForm>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Frmodbk::DetailboekSnelingave);
}

} // namespace
