// The lists of staff documents on the demo school: the documents of an
// institution from their menu entry and of a staff member from the staff
// list's link, the screen "Details" opens per type, the type filters, the
// wizard started from each list and the list that follows its creations,
// the governing bodies and their prints.

#include "Frmdocoverzicht.h"
#include "Frmdocumentwizard.h"
#include "Imrapporten.h"
#include "Psdocforms.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "widgets/Mainform.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "db/Qumoclientdataset.h"
#include "staffdocs/Psdocumentjobs.h"
#include "widgets/Dockform.h"
#include "widgets/Filterbar.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// These are the demo school's keys for the institution (IS_ID) and the staff member (PS_ID) that
// the tests below select.
constexpr int Zonnebloem = 1;
constexpr int Bart = 2;

class DocoverzichtenTest : public TModuleTest
{
protected:
    DocoverzichtenTest() : TModuleTest("DocoverzichtenTest") {}

    // The wizard is started from the lists and makes real documents, so its jobs have to be known
    // to the embedded server.
    void PrepareServer() override { Psdocumentjobs::RegisterPsdocumentJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The tests open both the staff screens and the document lists that hang under them, so
        // both modules are loaded after the base class has set up its part.
        LoadModule("staffadmin");
        LoadModule("staffdocs");
    }

    // The documents of De Zonnebloem from the menu, under its institution list.
    TDocumentenPerInstellingForm* PerInstelling()
    {
        // The entry opens the list under its institution list, which
        // comes to the front.
        if (!FMain) {
            // The main window is built at the first call and reused by later calls in the same
            // test. Its menu is made from the registered items, so the modules must be loaded by
            // then.
            FMain = std::make_unique<TQumoMainForm>();
            FMain->SetConnection(FServer.Connection());
            FMain->ConstructMenu(FormManager().CreateMenuItems());
        }
        QAction* entry = FMain->FindScreenAction(TDocumentenPerInstellingForm::StaticClassName());
        // An ASSERT can be used only in functions that return nothing. This helper reports with
        // EXPECT and then returns null by hand, which the calling tests check with their own
        // ASSERT.
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        TDocumentenPerInstellingForm* lijst = nullptr;
        // Triggering the menu action returns nothing, so the new list is looked up among the open
        // forms by its type. If there were several, the last one found would be used.
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* found = dynamic_cast<TDocumentenPerInstellingForm*>(form))
                lijst = found;
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        EXPECT_EQ(instellingen->ClassName(), S("TDocBrowseInstellingenForm"));
        // The list follows the current row of its institution list. Moving that one to De
        // Zonnebloem decides which documents are shown.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), Zonnebloem));
        return lijst;
    }

    // The documents of Bart from the link "Andere documenten" of the staff
    // list (of all staff: no institution), as the user opens them.
    TDocPerPersoneelForm* PerPersoneel()
    {
        auto* staff = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(staff, nullptr);
        if (!staff)
            return nullptr;
        Mgrdock::ShowQumoForm(*staff);
        // The link opens the documents of the current staff member, so the row has to be chosen
        // before the link is followed.
        EXPECT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), Bart));
        return dynamic_cast<TDocPerPersoneelForm*>(staff->OpenFormLink(S("Andere documenten")));
    }

    // The walk leaves the dataset past its last row. A caller that needs a current row afterwards
    // has to move to one itself, as the test of the status text does with First.
    static QStringList Column(TDataSet* dataSet, const char* field)
    {
        QStringList values;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            values << dataSet->FieldByName(S(field))->AsString();
        return values;
    }

    static QString Pdf(TQumoForm* screen, const char* rapport)
    {
        // The folder with the exported file is removed when this variable goes out of scope. The
        // text is read before that and returned as a string.
        QTemporaryDir dir;
        const QString file = dir.filePath(S("rapport.pdf"));
        screen->ReportExport(S(rapport), S("PDF"), file, false);
        return Pdftext::Text(file);
    }
};

TEST_F(DocoverzichtenTest, TheDocumentsOfAnInstitutionOpenFromTheMenuNewestFirst)
{
    auto* lijst = PerInstelling();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("PS Document Overzicht per instelling"));
    EXPECT_EQ(lijst->CDSDocumenten->ParamByName(S("IS_ID"))->AsInteger(), Zonnebloem);
    // The demo's letter of November and AL3 of October come before the older ones.
    EXPECT_EQ(Column(lijst->CDSDocumenten, "DC_OMSCHRIJVING").mid(0, 2),
              (QStringList{S("Pensioenaanvraag - Brief aan Inrichtende macht"), S("AL3")}));
    // The AL3 is made without a staff member, so the second name is empty. The row must still
    // appear in the list.
    EXPECT_EQ(Column(lijst->CDSDocumenten, "PS_NAAM").mid(0, 2), (QStringList{S("De Wilde"), QString()}));
    // Reading the columns above ran to the end of the dataset; the status text describes the
    // current row, so the first one is selected again.
    lijst->CDSDocumenten->First();
    EXPECT_EQ(lijst->StatusText(), S("Pensioenaanvraag - Brief aan Inrichtende macht De Wilde Bart"));
    const QString pdf = Pdf(lijst, "Overzicht alle documenten");
    EXPECT_TRUE(pdf.contains(S("Overzicht alle documenten"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Pensioenaanvraag - Brief aan"))) << pdf.toStdString();
    // This print takes its type from the current row, so a document of the wanted type is selected
    // first.
    ASSERT_TRUE(lijst->CDSDocumenten->Locate(S("P_CODE"), S("PENSAS")));
    EXPECT_TRUE(Pdf(lijst, "Overzicht alle documenten van dit type").contains(S("Type PENSAS")));
}

// The screen behind "Details" is chosen by the type code of the current row. The test covers codes
// with a screen, codes without one, and a screen name that no loaded module knows.
TEST_F(DocoverzichtenTest, DetailsFollowsTheTypeOfTheCurrentRow)
{
    auto* lijst = PerInstelling();
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->CDSDocumenten->Locate(S("P_CODE"), S("AL3")));
    EXPECT_EQ(lijst->DetailsClass(), S("TAL3Form"));
    ASSERT_TRUE(lijst->CDSDocumenten->Locate(S("P_CODE"), S("PENSAS")));
    EXPECT_EQ(lijst->DetailsClass(), S("TPensioenBriefSchoolForm"));
    // Types without a screen of their own.
    Exec(S("UPDATE PERSONEELDOCUMENT SET PU_DOCCODE = 'BEZO' WHERE PU_ID = 178002"));
    // An empty code and "AOP" give no screen. "AL3Bis" is written with a capital B in the code but
    // gives TAL3bisForm with a small one, so the class name is not simply the code with something
    // around it.
    const struct
    {
        const char* Code;
        const char* Class;
    } gevallen[] = {{"BEZO", "TPersoneelBezoldigingForm"}, {"", ""}, {"AOP", ""}, {"AL3Bis", "TAL3bisForm"}};
    for (const auto& geval : gevallen)
        EXPECT_EQ(Psdocforms::DocCodeToForm(S(geval.Code), QString()), S(geval.Class)) << geval.Code;
    // The type code was changed directly in the table. The rows already fetched still hold the old
    // code until the dataset is closed and opened again.
    lijst->CDSDocumenten->Close();
    lijst->CDSDocumenten->Open();
    ASSERT_TRUE(lijst->CDSDocumenten->Locate(S("P_CODE"), S("BEZO")));
    // No module registers the pay screen: the link offers nothing.
    const TQumoFormLink* details = lijst->FormLinkByName(S("Details"));
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(TQumoDBForm::IsLinkVisible(*details));
    // The default link must quietly give null here, and not fail because the screen is unknown.
    EXPECT_EQ(lijst->OpenDefaultFormLink(), nullptr);
}

// The filters exclude one another: choosing a second type switches the first one off.
TEST_F(DocoverzichtenTest, ATypeFilterShowsOnlyThatType)
{
    auto* lijst = PerInstelling();
    ASSERT_NE(lijst, nullptr);
    QStringList namen;
    for (const auto& [name, code] : Frmdocoverzicht::TypeFilters())
        namen << name;
    EXPECT_EQ(namen.size(), 9);
    QAction* al3 = lijst->FilterBar->FilterAction(S("AL3"));
    ASSERT_NE(al3, nullptr);
    al3->trigger();
    EXPECT_EQ(Column(lijst->CDSDocumenten, "P_CODE"), QStringList{S("AL3")});
    lijst->FilterBar->FilterAction(S("Dienstattest"))->trigger();
    EXPECT_FALSE(lijst->CDSDocumenten->NamedFilterActive(S("AL3")));
    // The list has no service certificate, so it becomes empty. Had the AL3 filter stayed on, the
    // list would be empty as well, which is why its state is checked separately above.
    EXPECT_TRUE(Column(lijst->CDSDocumenten, "P_CODE").isEmpty());
}

TEST_F(DocoverzichtenTest, TheWizardOfTheInstitutionListKeepsItsInstitutionAndReloadsAfterEachDocument)
{
    auto* lijst = PerInstelling();
    ASSERT_NE(lijst, nullptr);
    int geopend = 0;
    // The list's own handler is kept and called from the counting one below. Replacing it outright
    // would take away what the list does after opening.
    const auto open = lijst->CDSDocumenten->AfterOpen;
    lijst->CDSDocumenten->AfterOpen = [&geopend, open](TDataSet& ds) {
        ++geopend;
        open(ds);
    };
    qint64 sourceID = 0;
    // The steps are registered before the link is followed, because the wizard is modal:
    // OpenFormLink does not return until the wizard has been closed.
    Modaldialogs::OnModalWindow<TDocumentWizardForm>([&](TDocumentWizardForm& wizard) {
        sourceID = wizard.SourceID();
        wizard.CBType->setCurrentIndex(wizard.CBType->findText(S("AL3")));
        wizard.BAanmaken->click();
        wizard.BAanmaken->click();
        // Closing the wizard ends the modal window. Without it the call to OpenFormLink below
        // would not return.
        wizard.BAfsluiten->click();
    });
    lijst->OpenFormLink(S("Nieuw document"));
    EXPECT_EQ(sourceID, Zonnebloem);
    // Two documents were made in one wizard session, and the list was reopened once for each. It
    // does not wait for the wizard to close.
    EXPECT_EQ(geopend, 2);
    // The demo school has one AL3 for this institution, and two were added: 1 + 2 = 3.
    EXPECT_EQ(Column(lijst->CDSDocumenten, "P_CODE").count(S("AL3")), 3);
}

TEST_F(DocoverzichtenTest, TheStaffListsLinkOpensTheStaffMembersDocumentsAndItsWizardHasNoInstitution)
{
    auto* lijst = PerPersoneel();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->CDSDocumenten->ParamByName(S("PS_ID"))->AsInteger(), Bart);
    EXPECT_EQ(Column(lijst->CDSDocumenten, "DC_OMSCHRIJVING").value(0), S("Pensioenaanvraag - Brief aan Inrichtende macht"));
    EXPECT_FALSE(Column(lijst->CDSDocumenten, "DC_OMSCHRIJVING").contains(S("Uitgestelde bezoldiging")));
    // The count is taken before the wizard starts, so the check afterwards does not depend on how
    // many documents the demo school has.
    const int voor = lijst->CDSDocumenten->RecordCount();
    int geopend = 0;
    const auto open = lijst->CDSDocumenten->AfterOpen;
    lijst->CDSDocumenten->AfterOpen = [&geopend, open](TDataSet& ds) {
        ++geopend;
        open(ds);
    };
    qint64 bron = 0, ps = 0, laatste = 0;
    bool personeelVast = true;
    Modaldialogs::OnModalWindow<TDocumentWizardForm>([&](TDocumentWizardForm& wizard) {
        bron = wizard.SourceID();
        ps = wizard.PSID();
        // The institution is the user's to choose; the staff member is fixed.
        wizard.LUInstelling->SetLookupID(Zonnebloem);
        // The values are copied out inside the callback and checked after it, since the wizard is
        // there only while it is open.
        personeelVast = !wizard.LUPersoneel->isEnabled();
        wizard.CBType->setCurrentIndex(wizard.CBType->findText(S("AL3")));
        wizard.BAanmaken->click();
        wizard.BAanmaken->click();
        // Read after the second click, this is the id of the newest document.
        laatste = wizard.DocID();
        wizard.BAfsluiten->click();
    });
    lijst->OpenFormLink(S("Nieuw document"));
    // The list of all staff knows no institution, which the wizard shows as source -1. The staff
    // member is passed on all the same.
    EXPECT_EQ(bron, -1);
    EXPECT_EQ(ps, Bart);
    EXPECT_TRUE(personeelVast);
    EXPECT_EQ(geopend, 2);
    EXPECT_EQ(lijst->CDSDocumenten->RecordCount(), voor + 2);
    // After reloading, the list stands on the document made last and not on its first row.
    EXPECT_EQ(lijst->CDSDocumenten->FieldByName(S("DC_ID"))->AsLargeInt(), laatste);
}

TEST_F(DocoverzichtenTest, TheStaffListOfAnInstitutionFixesTheWizardsInstitution)
{
    auto* staff = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelPerInstellingForm")));
    ASSERT_NE(staff, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(staff->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // The staff list shows the people of the current institution. The institution is therefore
    // chosen first, and Bart is looked up in the rows that result.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), Zonnebloem));
    ASSERT_TRUE(staff->MainDataSet()->Locate(S("PS_ID"), Bart));
    auto* lijst = dynamic_cast<TDocPerPersoneelForm*>(staff->OpenFormLink(S("Andere documenten")));
    ASSERT_NE(lijst, nullptr);
    qint64 bron = 0;
    Modaldialogs::OnModalWindow<TDocumentWizardForm>([&](TDocumentWizardForm& wizard) {
        bron = wizard.SourceID();
        wizard.BAfsluiten->click();
    });
    lijst->OpenFormLink(S("Nieuw document"));
    // Here the staff list hangs under an institution, and that institution is passed on through
    // two links: to the documents and then to the wizard. Compare the -1 in the test above.
    EXPECT_EQ(bron, Zonnebloem);
}

TEST_F(DocoverzichtenTest, TheGoverningBodiesLeaveTheUnknownOneOutAndPrintTheActiveState)
{
    auto* im = dynamic_cast<TDocBrowseIMForm*>(Mgrdock::NewQumoForm(nullptr, S("TDocBrowseIMForm")));
    ASSERT_NE(im, nullptr);
    Mgrdock::ShowQumoForm(*im);
    // The filter is already on when the screen opens. It hides the row with key 0, and the count
    // below makes sure that other rows remain.
    EXPECT_TRUE(im->CDSBrowse()->NamedFilterActive(S("Geen onbekende inrichtende macht")));
    EXPECT_FALSE(im->CDSBrowse()->Locate(S("IM_ID"), 0));
    EXPECT_GT(im->CDSBrowse()->RecordCount(), 0);
    // The parameter is derived from the name of the report: "Actieve" gives "+", "Niet-Actieve"
    // gives "-", and a name with neither gives an empty text.
    EXPECT_EQ(Imrapporten::ActiefParam(S("Lijst van Actieve Personeelsleden per IM/SB")), S("PS_Actief=+"));
    EXPECT_EQ(Imrapporten::ActiefParam(S("Lijst van Niet-Actieve Personeelsleden per IM/SB")),
              S("PS_Actief=-"));
    EXPECT_EQ(Imrapporten::ActiefParam(S("Lijst van IM/SB")), QString());
    EXPECT_TRUE(Pdf(im, "Lijst van Actieve Personeelsleden per IM/SB").contains(S("Actief: +")));
    // The parameter as the report gets it (a bare "-" prints as nothing).
    QStringList params;
    // The handler replaces the earlier contents of params at each print, so the variable holds the
    // parameters of the latest one.
    im->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    Pdf(im, "Lijst van Niet-Actieve Personeelsleden per IM/SB");
    EXPECT_TRUE(params.contains(S("PS_Actief=-"))) << params.join(u';').toStdString();
    const QString lijst = Pdf(im, "Lijst van IM/SB");
    EXPECT_TRUE(lijst.contains(S("Lijst van IM/SB"))) << lijst.toStdString();
    EXPECT_FALSE(lijst.contains(S("Actief:"))) << lijst.toStdString();
    // The last print was the plain list, so params now describes that one. The setting of the
    // print before it must not linger.
    EXPECT_FALSE(params.join(u';').contains(S("PS_Actief"))) << params.join(u';').toStdString();
}

} // namespace
