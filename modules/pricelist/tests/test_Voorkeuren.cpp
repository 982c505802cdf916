// The invoicing preferences, part accounts and main groups on the demo
// school: the dossier is only edited, the built-in main group and part
// account stay, on the screen and at the server; "Beperkt tot instelling"
// belongs to adult education; the overviews follow the main-group
// selection, or open on group 0 in their own order without main groups;
// the dossier's check list prints.

#include "Pricelisttest.h"

#include "Frmdoelgroep.h"
#include "Frmdossier.h"
#include "Frmhoofdgroep.h"
#include "Pdftext.h"

#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

using VoorkeurenTest = TPricelistTest;

// Edits through the controls first, then goes to the server with datasets of its own, where no
// disabled action stands in the way. After both refusals one dossier must remain.
TEST_F(VoorkeurenTest, TheDossierIsEditedButNeverAddedNorDeleted)
{
    auto* form = OpenFromMenu<TfDossierSCForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Organisatie-Voorkeuren : algemeen"));
    EXPECT_EQ(C<QLabel>(form, "LBHerstarten")->text(),
              S("Na wijziging van volgende voorkeursinstellingen, de lopende modules afsluiten en heropstarten :"));
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    // The place in this list matters: the second layout, index 1, is chosen below and saved as 1.
    EXPECT_EQ(TfDossierSCForm::NumberLayouts(),
              (QStringList{S("Maximum twee cijfers (1 tot en met 99) (JJJJXX0001)"),
                           S("Maximum vier cijfers (1 tot en met 2146) (XXXXJJ0001)"),
                           S("Maximum drie cijfers (1 tot en met 213) (XXXJJ00001)")}));

    // Switched off and a four-digit kengetal, through the controls.
    Trigger(form, "AWijzigen");
    // click() toggles, so this turns main groups off only because they start switched on. The
    // saved row reads "-|+|1": main groups off, part accounts untouched and on, layout index 1.
    C<TQumoDBCheckBox>(form, "CBHoofdgroepen")->click();
    auto* nummering = C<TQumoDBComboBox>(form, "CBNummering");
    nummering->setCurrentIndex(1);
    // setCurrentIndex() from code does not emit activated(), which Qt sends only when the user
    // picks an item. It is emitted by hand so that whatever listens to it runs as for a user's
    // choice.
    emit nummering->activated(1);
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT DS_USEMAINGROUP, DS_PARTACC, DS_TYPENUMBERINVOICE FROM FACTDOSSIER")),
              QStringList{S("-|+|1")});

    // The server refuses what the screen does not offer.
    TQumoClientDataSet dossier(S("DSPADossier"));
    dossier.SetConnection(FServer.Connection());
    dossier.Open();
    // Turns the confirmation question off, so that the exception comes from the delete itself.
    dossier.SetConfirmDelete(false);
    EXPECT_THROW(dossier.Delete(), EQumoError);
    TQumoClientDataSet tweede(S("DSPADossier"));
    tweede.SetConnection(FServer.Connection());
    tweede.Open();
    tweede.Append();
    // A key of its own, so the refusal cannot come from a duplicate DS_ID.
    tweede.FieldByName(S("DS_ID"))->SetValue(2);
    tweede.FieldByName(S("DS_NAME"))->SetAsString(S("Tweede"));
    // A try block instead of EXPECT_THROW, because the message is checked too: some other
    // EQumoError would not prove the rule.
    try {
        tweede.Post();
        ADD_FAILURE() << "a second dossier was accepted";
    } catch (const EQumoError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(S("enkel gewijzigd"))) << e.what();
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM FACTDOSSIER")).toInt(), 1);
}

// Number 0 is the built-in record in both tables. Each overview is checked on record 0, where
// deleting is off, and on another one, where it is on; the loop at the end tries the delete at the
// server.
TEST_F(VoorkeurenTest, MainGroupAndPartAccountZeroCannotBeDeleted)
{
    // A group nothing refers to yet.
    Exec(S("INSERT INTO HOOFDGROEP (MG_ID, MG_CODE, MG_DESCRIPTION) VALUES (3, 'NIEUW', 'Nieuwe groep')"));
    auto* overzicht = OpenFromMenu<ToHoofdGroepSCForm>();
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(Column(*overzicht->CDSHoofdgroepen, "MG_CODE"), (QStringList{S("0"), S("BAZ"), S("NIEUW"), S("SMZ")}));
    // Locate makes record 0 the current one. The delete action follows the current record, so the
    // same action is enabled a few lines on for group 3.
    ASSERT_TRUE(overzicht->CDSHoofdgroepen->Locate(S("MG_ID"), 0));
    EXPECT_FALSE(Enabled(overzicht, "AVerwijderen"));
    ASSERT_TRUE(overzicht->CDSHoofdgroepen->Locate(S("MG_ID"), 3));
    EXPECT_TRUE(Enabled(overzicht, "AVerwijderen"));
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(overzicht, "AVerwijderen");
    EXPECT_EQ(Rows(S("SELECT MG_ID FROM HOOFDGROEP ORDER BY MG_ID")), (QStringList{S("0"), S("1"), S("2")}));

    auto* dossier = OpenFromMenu<TfDossierSCForm>();
    auto* deeldossiers = dynamic_cast<TfAPartAccForm*>(dossier->OpenFormLink(S("Deeldossiers")));
    ASSERT_NE(deeldossiers, nullptr);
    EXPECT_EQ(deeldossiers->Caption(), S("Fact : Organisatie-Voorkeuren : deeldossiers"));
    EXPECT_EQ(Column(*deeldossiers->CDSPartAcc, "DSA_CODE"), (QStringList{S("0"), S("BAO"), S("SO")}));
    ASSERT_TRUE(deeldossiers->CDSPartAcc->Locate(S("DSA_ID"), 0));
    EXPECT_FALSE(Enabled(deeldossiers, "AVerwijderen"));
    ASSERT_TRUE(deeldossiers->CDSPartAcc->Locate(S("DSA_ID"), 1));
    EXPECT_TRUE(Enabled(deeldossiers, "AVerwijderen"));
    // A new account belongs to the dossier.
    Trigger(deeldossiers, "ANieuw");
    Typing::Type(C<QLineEdit>(deeldossiers, "EDCode"), S("KO"));
    Typing::Type(C<QLineEdit>(deeldossiers, "EDOmschrijving"), S("Kleuteronderwijs"));
    Trigger(deeldossiers, "ABewaren");
    // The test typed no dossier: the 1 in DSA_DOSSIER_FK was filled in for the new account.
    EXPECT_EQ(Rows(S("SELECT DSA_DOSSIER_FK, DSA_NAME FROM FACTDEELDOSSIER WHERE DSA_CODE = 'KO'")),
              QStringList{S("1|Kleuteronderwijs")});

    // The server refuses both, whoever asks.
    for (const auto& [provider, key] : {std::pair{"DSPMainGroups", "MG_ID"}, std::pair{"DSPAPartAcc", "DSA_ID"}}) {
        SCOPED_TRACE(provider);
        TQumoClientDataSet rijen(S(provider));
        rijen.SetConnection(FServer.Connection());
        // The parameter is set only where the provider has one, and before Open(), so that the
        // rows are read with it.
        if (rijen.FindParam(S("DS_ID")))
            rijen.ParamByName(S("DS_ID"))->SetValue(1);
        rijen.Open();
        ASSERT_TRUE(rijen.Locate(S(key), 0));
        rijen.SetConfirmDelete(false);
        EXPECT_THROW(rijen.Delete(), EQumoError);
    }
    // An exception alone does not show that the record survived, so both tables are counted once
    // more.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HOOFDGROEP WHERE MG_ID = 0")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM FACTDEELDOSSIER WHERE DSA_ID = 0")).toInt(), 1);
}

// Opens main group 1 once per school type. The type is set before the fiche opens, and the forms
// are removed after each round so that the next one starts anew.
TEST_F(VoorkeurenTest, OnlyAdultEducationLimitsAMainGroupToAnInstitution)
{
    for (const TTypeSchool type : {tsBasisSchool, tsSecundaireSchool, tsSocialePromotie, tsDKO}) {
        SCOPED_TRACE(int(type));
        Adminprefs::TypeSchool() = type;
        auto* fiche = OpenFromList<TfHoofdGroepFormSC>("ToHoofdGroepSCForm", "MG_ID", 1);
        ASSERT_NE(fiche, nullptr);
        // isVisible() is false for a widget in a window that is not shown, so without show() the
        // check for tsSocialePromotie would fail.
        fiche->show();
        EXPECT_EQ(fiche->LEInstelling->isVisible(), type == tsSocialePromotie);
        EXPECT_EQ(fiche->LBInstelling->isVisible(), type == tsSocialePromotie);
        EXPECT_EQ(fiche->LEInstelling->GetLookupID(), 1);
        // Deleting one form can take others with it. The copy keeps the loop apart from the
        // manager's changing list, and a QPointer turns null when its form is gone, so a second
        // delete does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
    }
}

TEST_F(VoorkeurenTest, WithoutMainGroupsEveryOverviewOpensOnGroupZeroInItsOwnOrder)
{
    // A second group of main group 0, to show the order.
    Exec(S("INSERT INTO DOELGROEP (GR_ID, GR_CODE, GR_DESCRIPTION, GR_MAINGROUP_FK, GR_TYPE) VALUES "
           "(20, 'B', 'Tweede', 0, 1), (21, 'A', 'Eerste', 0, 1), (22, 'C', 'Derde', 0, 4)"));
    UseMainGroups(false);
    struct TCase
    {
        const char* ClassName;
        QStringList Codes;
    };
    const TCase cases[] = {
        {"ToDoelgroep1SCForm", {S("A"), S("B")}}, {"ToDoelgroep3SCForm", {}}, {"ToDoelgroep4SCForm", {S("C")}},
        {"ToDoelgroep5SCForm", {}},              {"ToDoelgroep6SCForm", {}}, {"ToDoelgroep7SCForm", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassName);
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S(c.ClassName));
        auto* overzicht = dynamic_cast<ToDoelgroepForm*>(form);
        ASSERT_NE(overzicht, nullptr);
        // No browser source, no default browser and one open form together show that no main-group
        // selection came along.
        EXPECT_EQ(overzicht->MasterBrowserSource(), nullptr);
        EXPECT_EQ(overzicht->DefaultBrowserForm(), QString());
        EXPECT_EQ(FormManager().OpenForms().size(), 1);
        EXPECT_EQ(overzicht->CDSDoelgroepen->ParamByName(S("MG_ID"))->Value().toInt(), 0);
        EXPECT_EQ(Column(*overzicht->CDSDoelgroepen, "GR_CODE"), c.Codes);
        // Must go before the next case, which again expects exactly one open form.
        delete form;
    }
}

// The selection is the master and the overview its detail: moving the current record in one
// refreshes the other without reopening. Group 1 gives DERDE, group 2 EERSTE.
TEST_F(VoorkeurenTest, WithMainGroupsTheOverviewFollowsTheSelection)
{
    auto* overzicht = OpenFromMenu<ToDoelgroep1SCForm>();
    ASSERT_NE(overzicht, nullptr);
    auto* selectie = dynamic_cast<ToHoofdGroepSelForm*>(overzicht->GetMasterBrowserForm());
    ASSERT_NE(selectie, nullptr);
    EXPECT_EQ(selectie->Caption(), S("Overzicht hoofdgroepen"));
    EXPECT_EQ(selectie->Group(), overzicht->Group());
    ASSERT_TRUE(selectie->CDSHoofdgroepen->Locate(S("MG_ID"), 1));
    EXPECT_EQ(Column(*overzicht->CDSDoelgroepen, "GR_CODE"), QStringList{S("DERDE")});
    ASSERT_TRUE(selectie->CDSHoofdgroepen->Locate(S("MG_ID"), 2));
    EXPECT_EQ(Column(*overzicht->CDSDoelgroepen, "GR_CODE"), QStringList{S("EERSTE")});
}

TEST_F(VoorkeurenTest, TheCheckListPrintsTheDossierAndItsSwitches)
{
    auto* form = OpenFromMenu<TfDossierSCForm>();
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("BkhDetFac.pdf"));
    form->ReportExport(S("Controlelijst totaal commerciële documenten"), S("PDF"), pdf, false);
    // Captions may wrap within their columns.
    const QString tekst = Pdftext::Text(pdf).simplified();
    EXPECT_TRUE(tekst.contains(S("Facturatie Zonnedal"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("hoofdgroepen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Lengte kengetal nummering"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Aantal documenten"))) << tekst.toStdString();
    // Per detail book the count and total of its documents, on the book's
    // line (D1: invoices of 455.00 and 320.00 and December 2026's three of
    // 20.50, 16.40 and 8.20; L1: a delivery of 125.00 and December 2026's
    // four of 12.60, 8.20, 4.10 and 4.10; D2: none).
    const auto regel = [&](const char* code) {
        // Gives the words of the first line that holds the code as a word of its own, so D1 does
        // not match inside a longer code. No match gives an empty list, and the checks then fail.
        for (const TPdfLine& line : Pdftext::Lines(pdf))
            if (line.Text.split(QLatin1Char(' ')).contains(S(code)))
                return line.Text.split(QLatin1Char(' '));
        return QStringList();
    };
    // Five documents: 455.00 + 320.00 + 20.50 + 16.40 + 8.20 = 820.10, printed with a decimal
    // comma.
    EXPECT_TRUE(regel("D1").contains(S("5")) && regel("D1").contains(S("820,10"))) << regel("D1").join(u' ').toStdString();
    // Again five documents: 125.00 + 12.60 + 8.20 + 4.10 + 4.10 = 154.00.
    EXPECT_TRUE(regel("L1").contains(S("5")) && regel("L1").contains(S("154,00"))) << regel("L1").join(u' ').toStdString();
    // A book without documents still gets its line. Whole words are compared, so "0,00" does not
    // satisfy the check for "0".
    EXPECT_TRUE(regel("D2").contains(S("0")) && regel("D2").contains(S("0,00"))) << regel("D2").join(u' ').toStdString();
}

} // namespace
