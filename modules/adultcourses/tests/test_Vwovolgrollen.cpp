// The roles and guidance types of the adult-education follow-up on the
// demo centre, opened through the form manager: roles only edited, an
// official code kept, the level columns by the database option, the
// picker's masks, the guidance types' captions from the roles, a new type,
// the motive and status choice and the allowed combinations, and the two
// prints.

#include "Fraselectvworollen.h"
#include "Frmvwobegeleidingtypes.h"
#include "Frmvworollen.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Mijnvwoleerlingen.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tests share this fixture and open their forms anew. What they write goes to the tables that
// Rows and Value read back, so a check on the form and a check on the table are two different
// proofs.
class VwovolgrollenTest : public TModuleTest
{
protected:
    VwovolgrollenTest() : TModuleTest("VwovolgrollenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Open finds a form by its class name, so the forms must be registered before a test body
        // runs.
        Regadultcourses::RegisterForms(FormManager());
    }

    // Makes the form by its class name and casts it to T. The check is an EXPECT because a
    // function that returns a value cannot hold an ASSERT. A failed cast therefore returns null,
    // and the caller has to assert on the pointer before using it.
    template <class T>
    T* Open()
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(nullptr, T::StaticClassName()));
        EXPECT_NE(form, nullptr) << T::StaticClassName().toStdString();
        return form;
    }
};

TEST_F(VwovolgrollenTest, RolesAreOnlyEditedAndAnOfficialCodeStays)
{
    auto* form = Open<TVWORollenForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rollen = form->CDSRollen;
    ASSERT_EQ(rollen->RecordCount(), 16);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: VWO Rollen"));
    EXPECT_EQ(form->Group(), S("Officiele tabellen"));
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    EXPECT_TRUE(form->CanEdit());
    // Sorted on the code.
    rollen->First();
    EXPECT_EQ(rollen->FieldByName(S("VLR_CODE"))->AsString(), S("ADM"));

    auto* code = form->findChild<TQumoDBEdit*>(S("EDCode"));
    ASSERT_NE(code, nullptr);
    // Official: the editor is read-only and a change is refused with its text.
    ASSERT_TRUE(rollen->Locate(S("VLR_ID"), 2));
    EXPECT_TRUE(code->Link().ReadOnly());
    // The editor must stay read-only in edit mode as well, not just while browsing.
    rollen->Edit();
    EXPECT_TRUE(code->Link().ReadOnly());
    // The call stands in a try block because the text of the error is compared, which EXPECT_THROW
    // cannot do. ADD_FAILURE is reached only when SetValue returns normally.
    try {
        rollen->FieldByName(S("VLR_CODE"))->SetValue(S("BEGL"));
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), S("De code van een officieel record mag niet gewijzigd worden"));
    }
    // The refused value did not get into the field, and the record is still being edited, so the
    // change of the description below needs no new Edit.
    EXPECT_EQ(rollen->FieldByName(S("VLR_CODE"))->AsString(), S("TRAJ"));
    // Its description may change.
    rollen->FieldByName(S("VLR_OMSCHRIJVING"))->SetValue(S("Trajectbegeleiding"));
    rollen->Post();
    EXPECT_EQ(Rows(S("SELECT VLR_CODE, VLR_OMSCHRIJVING FROM VWOLVSROLLEN WHERE VLR_ID = 2")),
              QStringList{S("TRAJ|Trajectbegeleiding")});

    // Not official: the code is stored.
    ASSERT_TRUE(rollen->Locate(S("VLR_ID"), 5));
    // The read-only state follows the current record: role 2 locked the editor, and moving to role
    // 5 unlocks it before any Edit.
    EXPECT_FALSE(code->Link().ReadOnly());
    rollen->Edit();
    rollen->FieldByName(S("VLR_CODE"))->SetValue(S("ZORGC"));
    rollen->Post();
    EXPECT_EQ(Value(S("SELECT VLR_CODE FROM VWOLVSROLLEN WHERE VLR_ID = 5")).toString(), S("ZORGC"));
    // Still 16 rows, so both posts updated a role and added none.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLVSROLLEN")).toInt(), 16);
}

TEST_F(VwovolgrollenTest, TheLevelColumnsShowOnlyWithTheDatabaseOption)
{
    // The option is taken off first in both passes, so the false pass does not depend on what the
    // demo data holds and the true pass does not insert a second row.
    for (const bool niveau : {false, true}) {
        SCOPED_TRACE(niveau);
        Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LVSNIV'"));
        if (niveau)
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_EXTRA) VALUES (98199, 'DBPAR', 'LVSNIV', '1')"));
        // The parameters are held in FDM, so a change of PARMTAB counts only after they are loaded
        // again, and that must happen before the form is opened.
        FDM->LoadDBParams();
        ASSERT_EQ(FDM->GetDBParams().LVSUseNiveau(), niveau);
        auto* form = Open<TVWORollenForm>();
        ASSERT_NE(form, nullptr);
        for (const char* veld : {"VLR_USERNIVEAU", "VLR_READONLY"}) {
            TField* field = form->CDSRollen->FieldByName(S(veld));
            EXPECT_EQ(field->Visible(), niveau) << veld;
            // Read-only is expected in both passes: the option decides whether the columns are
            // seen, not whether they can be edited.
            EXPECT_TRUE(field->ReadOnly()) << veld;
        }
        EXPECT_EQ(form->CDSRollen->FieldByName(S("VLR_USERNIVEAU"))->DisplayLabel(), S("MachtigingsNiveau"));
        EXPECT_EQ(form->CDSRollen->FieldByName(S("VLR_READONLY"))->DisplayLabel(), S("InzageNiveau"));
        // The form of this pass goes before the next pass changes the option and opens another
        // one.
        delete form;
    }
}

TEST_F(VwovolgrollenTest, ThePickerGivesOneBitPerRole)
{
    // The picker works without the roles form: a dataset fills a TVWORollen list, and the list
    // gives the boxes their captions.
    auto cds = std::make_unique<TQumoClientDataSet>(S("DSPVWOSelectRol"), FServer.Connection());
    cds->Open();
    TVWORollen rollen;
    rollen.LoadFromDataset(cds.get());
    ASSERT_EQ(rollen.Count(), 16);

    TSelectVWORollenForm dialog;
    dialog.InitRollen(&rollen);
    EXPECT_EQ(dialog.Frame()->Box(2)->text(), S("Trajectbegeleider"));
    EXPECT_EQ(dialog.Frame()->Box(16)->text(), S("Vrije rol 2"));
    EXPECT_EQ(dialog.R(), 0);
    dialog.Frame()->Box(16)->setChecked(true);
    // The bit number is the role id, so role 16 is 1 << 16 = 0x10000 and bit 0 belongs to no role.
    EXPECT_EQ(dialog.R(), 0x10000);
    // Roles 1 to 16 together are bits 1 to 16: 0x1FFFF without bit 0 is 0x1FFFE.
    dialog.SetR(0x1FFFE);
    for (int rol = 1; rol <= 16; ++rol)
        EXPECT_TRUE(dialog.Frame()->Box(rol)->isChecked()) << rol;
    EXPECT_EQ(dialog.R(), 0x1FFFE);
    // Roles 2 (1 << 2 = 4) and 16. SetR replaces the whole choice, so box 1, ticked by the mask
    // before, must be cleared again.
    dialog.SetR(4 | 0x10000);
    EXPECT_FALSE(dialog.Frame()->Box(1)->isChecked());
    EXPECT_TRUE(dialog.Frame()->Box(2)->isChecked());
    EXPECT_EQ(dialog.R(), 4 | 0x10000);
    dialog.SetT(S("Kies de rollen"));
    EXPECT_EQ(dialog.T(), S("Kies de rollen"));

    // Boxes of ids without a role keep their captions.
    TVWORollen twee;
    cds->First();
    cds->Locate(S("VLR_ID"), 15);
    // The load starts at the cursor and does not go back to the first record. From role 15 it
    // takes 15 and 16 only, which leaves box 1 with its own caption.
    twee.LoadFromDataset(cds.get());
    TSelectVWORollenFrame frame;
    frame.InitRollen(&twee);
    EXPECT_EQ(frame.Box(1)->text(), S("Rol 1"));
    EXPECT_EQ(frame.Box(15)->text(), S("Vrije rol 1"));
    EXPECT_EQ(frame.Box(16)->text(), S("Vrije rol 2"));
}

TEST_F(VwovolgrollenTest, GuidanceTypesTakeTheRoleCaptionsAndStartWithTheirDefaults)
{
    auto* form = Open<TVWOBegeleidingTypesForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* types = form->CDSTypes;
    ASSERT_EQ(types->RecordCount(), 3);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: VWO Begeleidingstypes"));
    // The grid column of a role is its code; the role's row of boxes is
    // labelled once, at its right end.
    EXPECT_EQ(types->FieldByName(S("VLT_ROLLEN2"))->DisplayLabel(), S("TRAJ"));
    EXPECT_EQ(types->FieldByName(S("VLT_ROLLEN16"))->DisplayLabel(), S("VRIJ2"));
    EXPECT_EQ(types->FieldByName(S("VLT_ACTIEF"))->DisplayLabel(), S("Actief"));
    // The role name stands at the box for writing of the interventions, so the box for writing of
    // the guidance has an empty text.
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBBegSchrijven2"))->text(), QString());
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBIntSchrijven2"))->text(), S("Trajectbegeleider"));
    auto* grid = form->findChild<TQumoDBgrid*>(S("GRTypes"));
    ASSERT_NE(grid, nullptr);
    const QStringList kolommen = grid->VisibleColumns();
    // Code and description, 16 roles and three more columns make 21. The first role is at index 2,
    // so role 16 is at 17, where the second list starts.
    ASSERT_EQ(kolommen.size(), 21);
    EXPECT_EQ(kolommen.mid(0, 3), (QStringList{S("VLT_CODE"), S("VLT_OMSCHRIJVING"), S("VLT_ROLLEN1")}));
    EXPECT_EQ(kolommen.mid(17), (QStringList{S("VLT_ROLLEN16"), S("VLT_ACTIEF"), S("VLT_ALTMOTIEF"), S("VLT_ALTSTATUS")}));
    // The pages of the motives and statuses are made, not shown.
    EXPECT_EQ(form->Pages()->count(), 3);
    EXPECT_FALSE(form->Pages()->isTabVisible(1));
    EXPECT_FALSE(form->Pages()->isTabVisible(2));
    EXPECT_EQ(form->Pages()->tabText(1), S("Toegelaten Motieven"));

    // Each box is one bit of its mask: TRAJECT writes with roles 2 and 10.
    ASSERT_TRUE(types->Locate(S("VLT_CODE"), S("TRAJECT")));
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBBegSchrijven2"))->isChecked());
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBBegSchrijven10"))->isChecked());
    // Role 3 may read but not write. The same role number has a bit in two separate masks, so one
    // box says nothing about the other.
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBBegSchrijven3"))->isChecked());
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBBegLezen3"))->isChecked());
    EXPECT_TRUE(types->FieldByName(S("VLT_ROLLEN10"))->AsBoolean());
    EXPECT_TRUE(types->FieldByName(S("VLT_ACTIEF"))->AsBoolean());

    // A new type: four empty masks and 146.
    ASSERT_TRUE(form->InsertRecord());
    types->FieldByName(S("VLT_CODE"))->SetValue(S("NIEUW"));
    // Posting fills in the masks that the test did not set; the row is then read from the table,
    // not from the form.
    ASSERT_TRUE(form->PostRecord());
    // 146 is 128 + 16 + 2, so bits 7, 4 and 1. Bits 4 and 7 are the first motive item and the
    // first status item, which gives a new type a valid choice in both lists.
    EXPECT_EQ(Rows(S("SELECT VLT_ROLLEN, VLT_LEESROLLEN, VLT_ROLLENINTERVENTIE, VLT_LEESROLLENINTERVENTIE, "
                     "VLT_COMBINATIES FROM VWOLVSTYPES WHERE VLT_CODE = 'NIEUW'")),
              QStringList{S("0|0|0|0|146")});
    // TRAJECT has 147 and is active, the new type has 146 and is not: the two values differ in bit
    // 0 alone.
    EXPECT_FALSE(types->FieldByName(S("VLT_ACTIEF"))->AsBoolean());
    // A tick of a box sets its bit.
    types->Edit();
    form->findChild<QCheckBox*>(S("CBIntLezen16"))->click();
    types->Post();
    // Role 16 is 1 << 16 = 65536. The mask was 0 before the click, so the stored value is exactly
    // that bit.
    EXPECT_EQ(Value(S("SELECT VLT_LEESROLLENINTERVENTIE FROM VWOLVSTYPES WHERE VLT_CODE = 'NIEUW'")).toInt(), 0x10000);
}

TEST_F(VwovolgrollenTest, TheMotiveAndStatusChoiceSetsOneBitOfThree)
{
    auto* form = Open<TVWOBegeleidingTypesForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* types = form->CDSTypes;
    auto* motief = form->findChild<QComboBox*>(S("RGMotief"));
    auto* status = form->findChild<QComboBox*>(S("RGStatus"));
    ASSERT_NE(motief, nullptr);
    ASSERT_NE(status, nullptr);
    // The expected item of both lists for the three types of the demo data. The items are counted
    // from 0.
    const struct
    {
        const char* Code;
        int Motief;
        int Status;
    } cases[] = {{"AFWEZIG", 2, 0}, {"TAAL", 0, 1}, {"TRAJECT", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        // The two lists follow the current record, so Locate is enough to change them.
        ASSERT_TRUE(types->Locate(S("VLT_CODE"), S(c.Code)));
        EXPECT_EQ(motief->currentIndex(), c.Motief);
        EXPECT_EQ(status->currentIndex(), c.Status);
    }
    // TRAJECT (147): the chosen item leaves the record alone.
    form->KiesMotief(0);
    form->KiesStatus(0);
    // Choosing the item that is already set must not start an edit, or merely showing a record
    // would leave it changed.
    EXPECT_EQ(types->State(), dsBrowse);
    // Another item: one of bits 4-6, the rest stays.
    form->KiesMotief(1);
    EXPECT_EQ(types->State(), dsEdit);
    // 147 is 128 + 16 + 2 + 1. Item 1 takes 16 (bit 4) away and sets 32 (bit 5), which gives 163.
    // Bits 0, 1 and 7 are not touched.
    EXPECT_EQ(types->FieldByName(S("VLT_COMBINATIES"))->AsInteger(), 147 - 16 + 32);
    form->KiesStatus(2);
    // Status items start at bit 7, so item 2 is bit 9: 163 - 128 + 512 = 547. The motive bit 32
    // chosen before stays.
    EXPECT_EQ(types->FieldByName(S("VLT_COMBINATIES"))->AsInteger(), 147 - 16 + 32 - 128 + 512);
    types->Post();
    // The same 547 written as its bits, now read from the table after the post.
    EXPECT_EQ(Value(S("SELECT VLT_COMBINATIES FROM VWOLVSTYPES WHERE VLT_ID = 98101")).toInt(), 1 + 2 + 32 + 512);
}

TEST_F(VwovolgrollenTest, AnAllowedMotiveIsAddedOnceAndRemoved)
{
    auto* form = Open<TVWOBegeleidingTypesForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* types = form->CDSTypes;
    ASSERT_TRUE(types->Locate(S("VLT_CODE"), S("AFWEZIG")));
    TQumoClientDataSet* motieven = form->CDSMotieven;
    // The motives are a detail list of the current type: two for AFWEZIG, none once the cursor is
    // on TAAL.
    ASSERT_EQ(motieven->RecordCount(), 2);
    EXPECT_TRUE(motieven->Locate(S("LVC_CODE"), S("AFWEZIG")));
    ASSERT_TRUE(types->Locate(S("VLT_CODE"), S("TAAL")));
    EXPECT_EQ(motieven->RecordCount(), 0);

    // The action adds the current record of the list of available motives, so the cursor must be
    // put on it first.
    ASSERT_TRUE(form->CDSTPMI->Locate(S("P_CODE"), S("TAAL")));
    Trigger(form, "AToevoegenMotieven");
    ASSERT_EQ(motieven->RecordCount(), 1);
    EXPECT_EQ(motieven->FieldByName(S("LVC_CODE"))->AsString(), S("TAAL"));
    EXPECT_EQ(motieven->FieldByName(S("LVC_OMSCHRIJVING"))->AsString(), S("Taalachterstand"));
    // The same motive once only.
    EXPECT_FALSE(Enabled(form, "AToevoegenMotieven"));
    // The rule is kept in two places: the action is disabled, and SelectCurrent itself answers
    // false, so a call that does not go through the action adds no duplicate either.
    EXPECT_FALSE(form->MotiefSelectie().SelectCurrent());
    // One row: type 98103 (TAAL), motive 98102 and record type 1. Statuses are stored in the same
    // table with record type 2.
    EXPECT_EQ(Rows(S("SELECT LVC_PARENT_FK, LVC_CHILD_FK, LVC_TYPERECORD FROM VWOLVSCOMBINATIE WHERE LVC_PARENT_FK = 98103")),
              QStringList{S("98103|98102|1")});
    // A status of the same type is a list of its own.
    ASSERT_TRUE(form->CDSLIST->Locate(S("P_CODE"), S("OPEN")));
    Trigger(form, "AToevoegenStatussen");
    // Adding a status leaves the count of motives at 1, so both lists filter on their record type.
    EXPECT_EQ(form->CDSStatussen->RecordCount(), 1);
    EXPECT_EQ(motieven->RecordCount(), 1);

    Trigger(form, "AVerwijderenMotieven");
    EXPECT_EQ(motieven->RecordCount(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLVSCOMBINATIE WHERE LVC_PARENT_FK = 98103 AND LVC_TYPERECORD = 1")).toInt(), 0);
    // The removal took the motive row only; the status row of the same parent is still there.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLVSCOMBINATIE WHERE LVC_PARENT_FK = 98103 AND LVC_TYPERECORD = 2")).toInt(), 1);
}

TEST_F(VwovolgrollenTest, BothPrintsListTheirRows)
{
    // The directory and the two PDF files in it are removed when this object goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto* rollen = Open<TVWORollenForm>();
    ASSERT_NE(rollen, nullptr);
    rollen->ReportExport(S("Overzicht rollen"), S("PDF"), dir.filePath(S("rollen.pdf")), false);
    const QString tekst = Pdftext::Text(dir.filePath(S("rollen.pdf")));
    // The title in the print is longer than the name handed to ReportExport, so the text comes
    // from the report itself. The other words are data of the rows.
    for (const char* verwacht : {"Overzicht rollen cursisten volgsysteem", "Trajectbegeleider", "LKR", "Vrije rol 2"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    auto* types = Open<TVWOBegeleidingTypesForm>();
    ASSERT_NE(types, nullptr);
    types->ReportExport(S("Overzicht interventietypes"), S("PDF"), dir.filePath(S("types.pdf")), false);
    const QString typesTekst = Pdftext::Text(dir.filePath(S("types.pdf")));
    for (const char* verwacht : {"Overzicht begeleidings- en interventietypes", "Trajectbegeleiding",
                                 "Opvolging afwezigheden", "Stand van zaken", "TAAL"})
        EXPECT_TRUE(typesTekst.contains(S(verwacht))) << verwacht << ": " << typesTekst.toStdString();
}

} // namespace
