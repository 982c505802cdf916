// The SEPA creditors on the demo school, driven from their menu entry: the
// reference pattern of a new creditor, the identifier and name locked
// behind their "Wijzig" questions and again after every save, the
// information text after saving a new creditor, and the blank mandate
// print with and without a saved creditor.

#include "Pricelisttest.h"

#include "Frmschuldeiser.h"
#include "Pdftext.h"
#include "Typing.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"

#include <QTemporaryDir>

namespace {

const QString cInfo = S("INFO : vanaf er invorderingen zijn gebeurd, is het goed het schuldeiseridentificatienummer "
                        "en de naam niet meer zomaar te wijzigen.");

class SchuldeisersTest : public TPricelistTest
{
protected:
    // Opens the creditors from the menu. ASSERT_* needs a void function, so a failure is only
    // recorded here and the caller must still stop on a null form before using it.
    TfSchuldeiserForm* Scherm()
    {
        auto* form = OpenFromMenu<TfSchuldeiserForm>();
        EXPECT_NE(form, nullptr);
        return form;
    }

    static bool Open(TfSchuldeiserForm* form)
    {
        return form->EDSchuldeiseridentificatie->isEnabled() || form->EDNaam->isEnabled();
    }

    // Locked means that both edits are disabled and both buttons are there to ask. isHidden()
    // looks at the widget's own state; isVisible() would also be false when the window itself is
    // not shown.
    static void ExpectLocked(TfSchuldeiserForm* form)
    {
        EXPECT_FALSE(form->EDSchuldeiseridentificatie->isEnabled());
        EXPECT_FALSE(form->EDNaam->isEnabled());
        EXPECT_FALSE(form->BSchuldeiseridentificatie->isHidden());
        EXPECT_FALSE(form->BNaam->isHidden());
    }

    // Counts the collected messages that equal the whole information text. The number adds up
    // during a test, so a later save that shows nothing leaves it as it was.
    int Infos() const { return int(FDialogs.Texts().count(cInfo)); }
};

TEST_F(SchuldeisersTest, ANewCreditorGetsThePatternAndIsLockedAfterItsSaveWithTheInformationOnce)
{
    TfSchuldeiserForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Basisgevens-Mandaten Europese domiciliëring : schuldeisers"));
    EXPECT_TRUE(Column(*form->CDSSchuldeiser, "SH_IDENTIFICATIE").contains(S("BE12ZZZ0123456789")));
    // Opening the list locks both fields.
    ExpectLocked(form);

    Trigger(form, "ANieuw");
    // The pattern is only a proposal: the test types its own reference over it, and the saved row
    // must hold ZD-SB-000001.
    EXPECT_EQ(form->CDSSchuldeiser->FieldByName(S("SH_EERSTEMANDAAT"))->AsString(), S("xxxxxx000001"));
    EXPECT_TRUE(form->EDSchuldeiseridentificatie->isEnabled());
    EXPECT_TRUE(form->EDNaam->isEnabled());
    EXPECT_TRUE(form->BSchuldeiseridentificatie->isHidden());
    Typing::Type(form->EDSchuldeiseridentificatie, S("BE98ZZZ0999999999"));
    Typing::Type(form->EDNaam, S("Schoolbestuur Zonnedal"));
    Typing::Type(C<QLineEdit>(form, "EDEersteMandaat"), S("ZD-SB-000001"));
    Trigger(form, "ABewaren");

    EXPECT_EQ(Infos(), 1);
    ExpectLocked(form);
    // The query joins the columns with '|' so that one string shows the row, and the list equality
    // also proves that exactly one creditor has the identifier.
    EXPECT_EQ(Rows(S("SELECT SH_NAAM || '|' || SH_EERSTEMANDAAT FROM SCHULDEISER WHERE SH_IDENTIFICATIE = 'BE98ZZZ0999999999'")),
              QStringList{S("Schoolbestuur Zonnedal|ZD-SB-000001")});

    // A later change of the same creditor shows no information.
    Trigger(form, "AWijzigen");
    Typing::Type(C<QLineEdit>(form, "EDStraat"), S("Kerkstraat"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Infos(), 1);
    ExpectLocked(form);
}

// Goes through the answers in turn: No on both questions, Yes on the name alone, then Yes on the
// identifier followed by a refresh in place of a save.
TEST_F(SchuldeisersTest, WijzigUnlocksOnYesOnlyAndEverySaveLocksAgain)
{
    TfSchuldeiserForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSSchuldeiser->Locate(S("SH_IDENTIFICATIE"), S("BE12ZZZ0123456789")));
    ExpectLocked(form);

    // The answer has to be ready before the click, because the question comes up inside click().
    // The text given is a fragment, enough to tell the two questions apart.
    FDialogs.ExpectQuestion(mrNo, S("het nieuwe als het oorspronkelijke schuldeiseridentificatienummer"));
    form->BSchuldeiseridentificatie->click();
    FDialogs.ExpectQuestion(mrNo, S("de nieuwe als de oorspronkelijke naam"));
    form->BNaam->click();
    ExpectLocked(form);
    // Record 0 is the first question, the one on the identifier, even though the name has been
    // asked about since.
    EXPECT_EQ(FDialogs.Records().at(0).Text,
              S("Bij de eerstvolgende invorderingen zal zowel het nieuwe als het oorspronkelijke "
                "schuldeiseridentificatienummer worden meegegeven, tenzij er in het geheel nog geen invorderingen "
                "zijn gebeurd. Verder ?"));

    FDialogs.ExpectQuestion(mrYes, S("de nieuwe als de oorspronkelijke naam"));
    form->BNaam->click();
    EXPECT_TRUE(form->EDNaam->isEnabled());
    EXPECT_TRUE(form->BNaam->isHidden());
    // Each button opens its own field, so Yes on the name leaves the identifier locked.
    EXPECT_FALSE(form->EDSchuldeiseridentificatie->isEnabled());
    Typing::Type(form->EDNaam, S("Ouderraad Zonnedal"));
    Trigger(form, "ABewaren");
    ExpectLocked(form);
    // The name of an existing creditor was changed, which gives no information text; that belongs
    // to a new one.
    EXPECT_EQ(Infos(), 0);
    EXPECT_EQ(Rows(S("SELECT SH_NAAM FROM SCHULDEISER WHERE SH_IDENTIFICATIE = 'BE12ZZZ0123456789'")),
              QStringList{S("Ouderraad Zonnedal")});

    // Unlocked, then the list read again: locked.
    FDialogs.ExpectQuestion(mrYes, S("schuldeiseridentificatienummer"));
    form->BSchuldeiseridentificatie->click();
    EXPECT_TRUE(form->EDSchuldeiseridentificatie->isEnabled());
    Trigger(form, "AVernieuwen");
    ExpectLocked(form);
}

TEST_F(SchuldeisersTest, TheBlankMandatePrintsTheCreditorAndIsRefusedWithoutOne)
{
    QTemporaryDir dir;
    {
        TfSchuldeiserForm* form = Scherm();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->CDSSchuldeiser->Locate(S("SH_IDENTIFICATIE"), S("BE12ZZZ0123456789")));
        QStringList params;
        // The callback copies the print parameters into a local of this block. The form is deleted
        // before the block ends, so it does not outlive params.
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        const QString pdf = dir.filePath(S("blanco.pdf"));
        form->ReportExport(S("Blanco mandaat"), S("PDF"), pdf, false);
        const QString id = Rows(S("SELECT SH_ID FROM SCHULDEISER WHERE SH_IDENTIFICATIE = 'BE12ZZZ0123456789'")).value(0);
        EXPECT_TRUE(params.contains(S("SH_ID=") + id)) << params.join(S("\n")).toStdString();
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S("BE12ZZZ0123456789"))) << tekst.toStdString();
        delete form;
    }

    // Whatever refers to a creditor goes first and SCHULDEISER last. The detail books stay and
    // only lose their reference.
    Exec(S("DELETE FROM MANDAAT"));
    Exec(S("DELETE FROM SCHULDEISERNAAM"));
    Exec(S("UPDATE DETAILBOEK SET DB_SCHULDEISER_FK = NULL"));
    Exec(S("DELETE FROM SCHULDEISER"));
    TfSchuldeiserForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->CDSSchuldeiser->IsEmpty());
    const QString pdf = dir.filePath(S("leeg.pdf"));
    form->ReportExport(S("Blanco mandaat"), S("PDF"), pdf, false);
    // Equality with a one-item list means this is the only message of the whole test, so the print
    // with a creditor raised none.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve eerst een schuldeiser aan te maken")});
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

} // namespace
