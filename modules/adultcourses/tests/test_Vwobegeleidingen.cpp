// A participant's guidance records and their interventions, opened through
// the form manager under the participant list of the demo school's centre
// (CVO Zonnedal), and the list of the participants with guidance: the
// creator and changer lines, the privacy choice, the intervention line,
// the free-field captions, new records, the server's role checks, the
// list's filter and print parameters, and the prints.

#include "Frmbrowsevwocursistenbegeleidingen.h"
#include "Frmbrowsevwocursinstelling.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwocursistbegeleidingen.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Ids of rows that the tests expect to find in the test database. They are used for locating
// records and in expected values, so they must match that data.
constexpr int cCentrum = 7701;
constexpr int cAydin = 97401;
constexpr int cCeulemans = 97403;
constexpr int cIntake = 99601;      // by the system, two interventions
constexpr int cTaal = 99602;        // by Sofie Martens, changed by her only
constexpr int cAfwezigheid = 99603; // by Sofie Martens, changed by the secretariat

// Fixture that opens the screens through the form manager instead of constructing them, so that
// each comes with its master lists. Its helpers check with EXPECT and may return null, which is
// why the tests follow them with ASSERT_NE before using the form.
class VwobegeleidingenTest : public TModuleTest
{
protected:
    VwobegeleidingenTest() : TModuleTest("VwobegeleidingenTest") {}

    void SetUp() override
    {
        // The base class sets up first; the registration after it makes the class names known by
        // which the tests ask for their forms.
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // The open forms are copied into guarded pointers first. Deleting one form may destroy
        // another along with it; its QPointer then turns null and deleting null does nothing,
        // where a bare pointer would be deleted twice.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The base class comes last, after the forms that use its database and form manager are
        // gone.
        TModuleTest::TearDown();
    }

    // The head of a screen's chain of master lists.
    static TQumoForm* Hoofd(TQumoForm* form)
    {
        TQumoForm* master = form ? form->GetMasterBrowserForm() : nullptr;
        while (master && master->GetMasterBrowserForm())
            master = master->GetMasterBrowserForm();
        return master;
    }

    // The guidance screen as the participant list's tab opens it, on the
    // participant.
    TVWOCursistBegeleidingenForm* OpenBegeleidingen(int leerling)
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction(
            [&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, TVWOCursistBegeleidingenForm::StaticClassName()); });
        auto* result = dynamic_cast<TVWOCursistBegeleidingenForm*>(form);
        EXPECT_NE(result, nullptr);
        // An ASSERT macro cannot be used here, since it returns without a value and this method
        // returns a pointer. Hence EXPECT with an explicit return.
        if (!result)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(Hoofd(result));
        EXPECT_NE(instellingen, nullptr);
        if (instellingen) {
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(result->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        if (lijst) {
            EXPECT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), leerling));
        }
        return result;
    }

    // Moves the screen's dataset to the record and reads the label straight after, so the label
    // has to follow the scroll at once. The cursor stays on that record for the caller.
    static QString Info(TVWOCursistBegeleidingenForm* form, int begeleiding)
    {
        EXPECT_TRUE(form->CDSBegeleidingen()->Locate(S("VBG_ID"), begeleiding));
        return form->InterventieInfo()->text();
    }

    // Adds the parameter row and reloads the parameters, because a row written by SQL is not seen
    // by what FDM loaded earlier. Call it before opening the form under test. The id is MAX + 1,
    // so the table must hold at least one row: over an empty one MAX gives NULL.
    void ZetMaatwerk()
    {
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
               "SELECT MAX(P_ID) + 1, 'DBPAR', 'MTWRK', 'CLASS' FROM PARMTAB"));
        FDM->LoadDBParams();
    }
};

// Covers three cases of the changer line: no changer shown for a system record, none when the
// creator changed it herself, and a line with name and date when someone else did.
TEST_F(VwobegeleidingenTest, TheCreatorAndChangerLinesNameTheSystemAndOnlyAnotherChanger)
{
    auto* form = OpenBegeleidingen(cAydin);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSBegeleidingen();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(ds->RecordCount(), 2);
    // The dataset's institution parameter has to equal the record located in the head list, which
    // shows that the choice reached the screen through the whole chain.
    EXPECT_EQ(ds->ParamByName(S("IS_ID"))->Value().toInt(), cCentrum);

    ASSERT_TRUE(ds->Locate(S("VBG_ID"), cIntake));
    EXPECT_EQ(form->AangemaaktLabel()->text(), S("Aangemaakt door: QUMOSOFT"));
    EXPECT_EQ(form->VeranderdLabel()->text(), QString());
    ASSERT_TRUE(ds->Locate(S("VBG_ID"), cTaal));
    EXPECT_EQ(form->AangemaaktLabel()->text(), S("Aangemaakt door: Sofie Martens"));
    EXPECT_EQ(form->VeranderdLabel()->text(), QString());
    // The record's name: participant, date, creator and description.
    EXPECT_EQ(form->RecordDescription(*ds), S("Aydin Sofie : 05/10/2026 - smartens - Taalondersteuning lezen"));

    // The second screen opens beside the first, which stays open until TearDown. Each has its own
    // dataset, so locating in one leaves the other where it was.
    auto* ander = OpenBegeleidingen(cCeulemans);
    ASSERT_NE(ander, nullptr);
    ASSERT_TRUE(ander->CDSBegeleidingen()->Locate(S("VBG_ID"), cAfwezigheid));
    EXPECT_EQ(ander->VeranderdLabel()->text(), S("Veranderd door: Tweede secretariaat op 20/11/2026"));

    // The helpers themselves.
    EXPECT_EQ(Vwobegeleiding::AangemaaktDoor(0, S("wie dan ook")), S("Aangemaakt door: QUMOSOFT"));
    // Creator and changer are both 7, so the result is empty and the name and date passed along do
    // not matter. In the same way creator 0 above gives the system's name whatever name comes with
    // it.
    EXPECT_EQ(Vwobegeleiding::VeranderdDoor(7, 7, S("Jan"), 46000.5), QString());
}

// The three wordings: several interventions give a count with the first and last date, one gives
// the singular with its date, and none gives a fixed text without a date.
TEST_F(VwobegeleidingenTest, TheInterventionLineCountsTheInterventionsWithTheirDates)
{
    auto* form = OpenBegeleidingen(cAydin);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Info(form, cIntake), S("2 interventies tussen 14/09/2026 en 19/10/2026"));
    EXPECT_EQ(Info(form, cTaal), S("1 interventie op 12/10/2026"));
    auto* ander = OpenBegeleidingen(cCeulemans);
    ASSERT_NE(ander, nullptr);
    EXPECT_EQ(Info(ander, cAfwezigheid), S("Geen interventies"));
}

TEST_F(VwobegeleidingenTest, ThePrivacyChoiceIsHiddenOutsideTheCityAndEditsOnTheUsersChoiceOnly)
{
    {
        // The first form is opened before the extra parameter exists and deleted at the end of the
        // block, so the second one is built with the parameter in place.
        auto* form = OpenBegeleidingen(cAydin);
        ASSERT_NE(form, nullptr);
        // isHidden reads the widget's own hidden state. isVisible would also be false when merely
        // the parent is not shown, and so could not tell the two cases apart.
        EXPECT_TRUE(form->Privacy()->isHidden());
        EXPECT_EQ(form->Opmerking()->height(), 140);
        delete form;
    }
    ZetMaatwerk();
    auto* form = OpenBegeleidingen(cAydin);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Privacy()->isHidden());
    TQumoClientDataSet* ds = form->CDSBegeleidingen();
    // The display follows the scroll without editing: 32 is confidential,
    // 16 + 2 invisible.
    ASSERT_TRUE(ds->Locate(S("VBG_ID"), cIntake));
    EXPECT_EQ(form->Privacy()->currentText(), S("vertrouwelijk"));
    ASSERT_TRUE(ds->Locate(S("VBG_ID"), cTaal));
    EXPECT_EQ(form->Privacy()->currentText(), S("onzichtbaar"));
    // Showing another choice on each scroll must not touch the record. Without this check, a combo
    // box that wrote back while following the cursor would go unnoticed.
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);

    // The user chooses "gedeeld": the record is edited, bits 16 and 32 go,
    // 64 comes, the free flag stays.
    form->Privacy()->setCurrentIndex(2);
    // Qt emits activated when a user picks an item, not on setCurrentIndex, so the test emits it
    // itself. The index is set first so that box and signal agree on 2.
    emit form->Privacy()->activated(2);
    EXPECT_EQ(ds->State(), TDataSetState::dsEdit);
    // The record held 16 + 2 = 18. Clearing 16 and 32 leaves 2, and adding 64 gives 66.
    EXPECT_EQ(ds->FieldByName(S("VBG_FLAGS"))->AsInteger(), 64 | 2);
    ds->Post();
    // Post stores the change in the client dataset; ApplyUpdates sends it to the server. The query
    // below reads the database and would still find 18 without this call.
    ds->ApplyUpdates(0);
    EXPECT_EQ(Value(S("SELECT VBG_FLAGS FROM VWOCURSISTBEGELEIDING WHERE VBG_ID = %1").arg(cTaal)).toInt(), 66);
}

TEST_F(VwobegeleidingenTest, ANewRecordStartsTodayWithoutFlagsByTheUser)
{
    auto* form = OpenBegeleidingen(cAydin);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSBegeleidingen();
    // Append fills in the defaults checked below. The participant and institution keys come from
    // the positioned master lists, so this also depends on OpenBegeleidingen having located both.
    ds->Append();
    EXPECT_EQ(ds->FieldByName(S("VBG_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(S("VBG_AANGEMAAKTDOOR"))->AsInteger(), DMQumo()->GetUserID());
    EXPECT_EQ(ds->FieldByName(S("VBG_DATUM"))->AsDate(), QDate::currentDate());
    EXPECT_EQ(ds->FieldByName(S("VBG_LEERLING_FK"))->AsInteger(), cAydin);
    EXPECT_EQ(ds->FieldByName(S("VBG_INSTELLING_FK"))->AsInteger(), cCentrum);
    // The participant's own education area.
    ASSERT_TRUE(form->CDSOpleidingsGebieden()->Active());
    // Area 97501 must be in the participant's list of areas before it can serve as the key of the
    // new record.
    EXPECT_TRUE(form->CDSOpleidingsGebieden()->Locate(S("VOG_ID"), 97501));
    ds->FieldByName(S("VBG_OPLEIDINGSGEBIED_FK"))->SetAsInteger(97501);
    ds->FieldByName(S("VBG_OMSCHRIJVING"))->SetAsString(S("Nieuwe begeleiding"));
    ds->Post();
    ds->ApplyUpdates(0);
    // Rows gives one string per row with the columns joined by a bar, so comparing with a list of
    // one string also proves that one row was stored.
    EXPECT_EQ(Rows(S("SELECT VBG_FLAGS, VBG_AANGEMAAKTDOOR, VBG_LEERLING_FK FROM VWOCURSISTBEGELEIDING "
                     "WHERE VBG_OMSCHRIJVING = 'Nieuwe begeleiding'")),
              QStringList{S("0|%1|%2").arg(DMQumo()->GetUserID()).arg(cAydin)});

    // A new intervention from the link.
    ASSERT_TRUE(ds->Locate(S("VBG_ID"), cIntake));
    // The intervention screen gets the guidance datasource as its master. The Locate on cIntake
    // just before therefore decides which interventions it shows and to which record a new one is
    // linked.
    auto* interventies = dynamic_cast<TVWOCursistInterventiesForm*>(
        Mgrdock::NewQumoForm(form, TVWOCursistInterventiesForm::StaticClassName(), form->DSBegeleidingen()));
    ASSERT_NE(interventies, nullptr);
    TQumoClientDataSet* lijst = interventies->CDSInterventies();
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(lijst->RecordCount(), 2);
    // Here 99601 is an intervention's key; that it equals cIntake, a guidance key, means nothing,
    // as the two come from different tables.
    ASSERT_TRUE(lijst->Locate(S("VLI_ID"), 99601));
    EXPECT_EQ(interventies->AangemaaktLabel()->text(), S("Aangemaakt door: QUMOSOFT"));
    ASSERT_TRUE(lijst->Locate(S("VLI_ID"), 99602));
    EXPECT_EQ(interventies->AangemaaktLabel()->text(), S("Aangemaakt door: Sofie Martens"));
    EXPECT_EQ(interventies->VeranderdLabel()->text(), QString());
    {
        // The print is made before Append, while the list stands on stored rows. The temporary
        // directory removes itself and the PDF at the end of the block, so the text is read inside
        // it.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("interventie.pdf"));
        interventies->ReportExport(S("Fiche interventie"), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const char* verwacht : {"Fiche interventie", "Intakegesprek", "Opvolging na zes weken"})
            EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    }
    lijst->Append();
    EXPECT_EQ(lijst->FieldByName(S("VLI_FLAGS"))->AsInteger(), 0);
    EXPECT_EQ(lijst->FieldByName(S("VLI_DATUM"))->AsDate(), QDate::currentDate());
    EXPECT_EQ(lijst->FieldByName(S("VLI_VWOCURSISTBEGELEIDING_FK"))->AsInteger(), cIntake);
    // The type is the one field filled in by hand; flags, date and the link to cIntake are
    // defaults already checked above.
    lijst->FieldByName(S("VLI_TYPE_FKP"))->SetAsInteger(99603);
    lijst->Post();
    lijst->ApplyUpdates(0);
    // The two interventions the record started with plus the new one, counted in the database
    // rather than in the client dataset.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOCURSISTINTERVENTIE WHERE VLI_VWOCURSISTBEGELEIDING_FK = %1").arg(cIntake))
                  .toInt(),
              3);
}

TEST_F(VwobegeleidingenTest, TheFreeFieldsTakeTheirCaptionsAndARowWithoutLabelIsReportedOnce)
{
    // One row has a code that matches no label and one has a code that does, so the same run shows
    // the report for the first and the caption for the second. Both go in before the form opens.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
           "(99690, 'VBVVC', 'ONBEKEND', 'Nergens'), (99691, 'VBVVC', 'LLVP2', 'Naast twee')"));
    auto* form = OpenBegeleidingen(cAydin);
    ASSERT_NE(form, nullptr);
    // Emptied so that the list compared below holds just what the click reports; a message given
    // twice would then fail the comparison.
    FDialogs.Clear();
    form->findChild<QPushButton*>(S("BBenamingen"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon het label niet vinden voor parameter \"ONBEKEND\"")});
    FDialogs.Clear();
    EXPECT_EQ(form->findChild<QLabel*>(S("LEVRIJVELD1"))->text(), S("Doorverwezen door"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LPEVRIJPARM1"))->text(), S("Bron"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LA_LLVP2"))->text(), S("Naast twee"));
    // A label without a parameter row keeps its own caption, including the ampersand by which Qt
    // marks the shortcut key.
    EXPECT_EQ(form->findChild<QLabel*>(S("LEVRIJVELD2"))->text(), S("Vrij veld &2"));
    // VLAG1: the box of bit 1.
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBVlag1"))->text(), S("Dossier volledig"));
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBVlag2"))->text(), S("Vlag &2"));
}

TEST_F(VwobegeleidingenTest, TheServerKeepsGuidanceFromAUserWithoutTheTypesRoles)
{
    // Both users get the same rights on the two forms, so any difference in what they see below
    // comes from the role given to the second one.
    const QList<std::pair<QString, int>> rechten{{S("TVWOCursistBegeleidingenForm"), 15},
                                                 {S("TVWOCursistInterventiesForm"), 15}};
    const int zonder = FServer.CreateUser(S("zonderrol"), rechten);
    const int met = FServer.CreateUser(S("trajectrol"), rechten);
    ASSERT_GT(zonder, 0);
    // Role 2 (trajectory counsellor) on Sofie Aydin: the trajectory and the
    // language types read it, the absence type too (30), but only the
    // language type (2050) and the trajectory type (1028) let it write...
    Exec(S("INSERT INTO VWOLVSFAVOURITES (VLF_ID, VLF_USER_FK, VLF_TYPE, VLF_SOURCE_FK, VLF_SOURCE2_FK, "
           "VLF_SOURCE3_FK, VLF_ROLLEN) VALUES (99690, %1, 1, %2, %3, 97401, 4)")
             .arg(met)
             .arg(cAydin)
             .arg(cAydin));
    // Reads through a connection logged in as the given user, without any form, so that what is
    // left out is left out by the server. The parameters have to be set before Open.
    const auto lees = [this](const QString& gebruiker) {
        TQumoClientDataSet ds(S("DSPVWOCursistBegeleidingen"), FServer.Login(gebruiker));
        ds.ParamByName(S("LL_ID"))->SetValue(cAydin);
        ds.ParamByName(S("IS_ID"))->SetValue(cCentrum);
        ds.Open();
        QStringList ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            ids << ds.FieldByName(S("VBG_ID"))->AsString();
        return ids;
    };
    // Without a role the query succeeds with no rows; it does not raise an error. The same
    // participant gives the other user two records.
    EXPECT_EQ(lees(S("zonderrol")), QStringList());
    EXPECT_EQ(lees(S("trajectrol")), (QStringList{S("99601"), S("99602")}));

    // Writing a typed record without the type's write role is refused.
    TQumoClientDataSet ds(S("DSPVWOCursistBegeleidingen"), FServer.Login(S("zonderrol")));
    ds.ParamByName(S("LL_ID"))->SetValue(cAydin);
    ds.ParamByName(S("IS_ID"))->SetValue(cCentrum);
    ds.Open();
    ds.Append();
    // A bare dataset has no screen to supply defaults, so the keys, date, flags and creator are
    // filled in here. That way the refusal is not caused by an empty field.
    ds.FieldByName(S("VBG_LEERLING_FK"))->SetAsInteger(cAydin);
    ds.FieldByName(S("VBG_INSTELLING_FK"))->SetAsInteger(cCentrum);
    ds.FieldByName(S("VBG_DATUM"))->SetAsDate(QDate(2026, 12, 1));
    ds.FieldByName(S("VBG_OPLEIDINGSGEBIED_FK"))->SetAsInteger(97501);
    ds.FieldByName(S("VBG_VWOLVSTYPES_FK"))->SetAsInteger(98101);
    ds.FieldByName(S("VBG_FLAGS"))->SetAsInteger(0);
    ds.FieldByName(S("VBG_AANGEMAAKTDOOR"))->SetAsInteger(zonder);
    // Post and ApplyUpdates stand together in the block, so the test accepts a refusal at either
    // step.
    EXPECT_ANY_THROW({
        ds.Post();
        ds.ApplyUpdates(0);
    });
    // The user was created in this test, so a count on its id finds nothing but what this attempt
    // could have stored.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOCURSISTBEGELEIDING WHERE VBG_AANGEMAAKTDOOR = %1").arg(zonder)).toInt(), 0);

    // Nor does the list of the interventions' dates show them.
    TQumoClientDataSet data(S("DSPSelectVWOInterventiesBegeleiding"), FServer.Login(S("zonderrol")));
    data.ParamByName(S("VBG_ID"))->SetValue(cIntake);
    data.Open();
    // cIntake has two interventions, as the line test shows, so zero rows here means they were
    // withheld and not that there were none.
    EXPECT_EQ(data.RecordCount(), 0);
}

TEST_F(VwobegeleidingenTest, TheListFiltersOnTypeAndAreaAndPrintsTheChosenIds)
{
    // The form comes back through the captured variable, because the call runs inside the lambda
    // given to RunAction.
    TQumoForm* made = nullptr;
    Qumodlg::RunAction([&] {
        made = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseVWOCursistenBegeleidingenForm::StaticClassName());
    });
    auto* lijst = dynamic_cast<TBrowseVWOCursistenBegeleidingenForm*>(made);
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(Hoofd(lijst));
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    // The institution is chosen in the head list before this call, so that the three records
    // expected below are those of the demo centre.
    lijst->SetSituatie(1);
    ASSERT_TRUE(lijst->CDSBrowse()->Active());
    EXPECT_EQ(lijst->CDSBrowse()->RecordCount(), 3);
    EXPECT_EQ(lijst->FilterTekst(), QString());

    QTemporaryDir dir;
    // Exports the list and returns the print parameters that the hook caught on the way. The hook
    // holds a reference to the local result, so it is cleared before the lambda returns; left in
    // place, a later print would write to a dead variable. Each call overwrites the same PDF.
    const auto params = [&] {
        QStringList result;
        lijst->OnGetPrintParams = [&result](TQumoForm&, QStringList& list) { result = list; };
        lijst->ReportExport(QString(), S("PDF"), dir.filePath(S("lijst.pdf")), false);
        lijst->OnGetPrintParams = nullptr;
        return result;
    };
    QStringList p = params();
    // Minus one stands for no filter. The parameters are passed in that case too, so the report
    // always receives both.
    EXPECT_TRUE(p.contains(S("VBG_Type_fkp=-1"))) << p.join(u',').toStdString();
    EXPECT_TRUE(p.contains(S("VBG_opleidingsgebied_fk=-1"))) << p.join(u',').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("lijst.pdf")));
    for (const char* verwacht : {"Cursisten met begeleiding", "Ceulemans", "Opvolging afwezigheden november"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // The type alone, both, the area alone.
    lijst->TypeFilter()->SetLookupID(98101);
    EXPECT_EQ(lijst->FilterTekst(), S("(VBG_TYPE_FKP = 98101)"));
    EXPECT_EQ(lijst->CDSBrowse()->RecordCount(), 1);
    lijst->GebiedFilter()->SetLookupID(97501);
    // Each chosen lookup adds a condition in brackets, joined by "and", with the type first
    // whatever the order of choosing.
    EXPECT_EQ(lijst->FilterTekst(), S("(VBG_TYPE_FKP = 98101) and (VBG_OPLEIDINGSGEBIED_FK = 97501)"));
    EXPECT_TRUE(lijst->CDSBrowse()->Filtered());
    p = params();
    EXPECT_TRUE(p.contains(S("VBG_Type_fkp=98101"))) << p.join(u',').toStdString();
    EXPECT_TRUE(p.contains(S("VBG_opleidingsgebied_fk=97501"))) << p.join(u',').toStdString();
    // Minus one clears a lookup, and its condition leaves the text together with the "and". The
    // area alone keeps the three records, so all of them lie in area 97501.
    lijst->TypeFilter()->SetLookupID(-1);
    EXPECT_EQ(lijst->FilterTekst(), S("(VBG_OPLEIDINGSGEBIED_FK = 97501)"));
    EXPECT_EQ(lijst->CDSBrowse()->RecordCount(), 3);
}

TEST_F(VwobegeleidingenTest, TheGuidancePrintsCarryTheParticipantAndInstitution)
{
    auto* form = OpenBegeleidingen(cAydin);
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    // Each name is used both for the report and for its file, which gives the prints separate PDFs
    // in the temporary directory.
    for (const char* rapport : {"Interventies begeleiding", "Cursist interventies begeleidiing", "Fiche begeleiding"}) {
        QStringList params;
        // The hook writes into a variable of this loop pass, so it is cleared after the export,
        // before that variable goes out of scope.
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        const QString pdf = dir.filePath(S("%1.pdf").arg(S(rapport)));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        form->OnGetPrintParams = nullptr;
        EXPECT_TRUE(params.contains(S("LL_ID=%1").arg(cAydin))) << rapport;
        EXPECT_TRUE(params.contains(S("IS_ID=%1").arg(cCentrum))) << rapport;
        const QString tekst = Pdftext::Text(pdf);
        for (const char* verwacht : {"Intake trajectbegeleiding", "Sofie Martens"})
            EXPECT_TRUE(tekst.contains(S(verwacht))) << rapport << ": " << tekst.toStdString();
    }
}

} // namespace
