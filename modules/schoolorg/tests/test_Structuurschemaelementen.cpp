// The frames of the structure schemas on the demo school, driven with the
// mouse on the schema's picture: frames built from the elements, selected,
// moved and resized (points stored), drawn for a new element and cancelled
// or posted (only with a linked record) and deleted; the modules of the
// adult-education screen listed by job 386 once a training is placed.

#include "Frmstructuurschemaelementen.h"
#include "Frmstructuurschemas.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Shared fixture: a test opens the schema's form through the overview, drives the editor with
// synthetic mouse events and compares form, dataset and stored rows. The helpers are templated or
// static so that the adult-education fixture below can reuse them.
class StructuurschemaelementenTest : public TModuleTest
{
protected:
    StructuurschemaelementenTest() : TModuleTest("StructuurschemaelementenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    // The frames of a schema, opened through the overview's link.
    template <class TLijst, class TFiche>
    TFiche* OpenFiche(const char* link, const char* code)
    {
        // A helper that returns a value cannot use ASSERT_ macros, so failures here are recorded
        // with EXPECT_ and answered with nullptr. Callers must check the result with ASSERT_NE
        // before using it.
        auto* lijst = dynamic_cast<TLijst*>(FormManager().CreateForm(nullptr, TLijst::StaticClassName()));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        // The overview must stand on the wanted schema before the link is triggered, because the
        // link itself is given no code.
        EXPECT_TRUE(lijst->CDSSchemas->Locate(S("SS_CODE"), QVariant(S(code))));
        // As the user does: the link on the overview's toolbar.
        auto* actie = lijst->template findChild<QAction*>(S("ALink_") + S(link));
        // The action is found by object name, "ALink_" plus the link, and findChild compares names
        // case-sensitively. The two callers differ in the capital of "Opleidingen", so their
        // spelling must stay as it is.
        EXPECT_NE(actie, nullptr) << link;
        if (!actie)
            return nullptr;
        actie->trigger();
        // The action returns no form, so the opened one is picked from the open forms by type. The
        // loop does not stop at a match: with several of the same type the last in the list wins.
        TFiche* fiche = nullptr;
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* gevonden = dynamic_cast<TFiche*>(form))
                fiche = gevonden;
        EXPECT_NE(fiche, nullptr);
        if (fiche)
            fiche->Editor->show();
        return fiche;
    }

    TStructuurSchemaForm* OpenZorg()
    {
        return OpenFiche<TStructuurSchemasForm, TStructuurSchemaForm>("Modules/opleidingen", "ZORG");
    }

    // The mouse on the picture, as the window system hands it to the editor.
    static void Muis(THotSpotEditor* editor, QEvent::Type type, const QPoint& waar, Qt::MouseButton knop,
                     Qt::MouseButtons knoppen)
    {
        QMouseEvent event(type, QPointF(waar), editor->mapToGlobal(QPointF(waar)), knop, knoppen, Qt::NoModifier);
        // sendEvent delivers synchronously and does not take ownership, so the event may live on
        // the stack and the editor's handlers have run when this returns. Tests can check the
        // outcome on the next line.
        QApplication::sendEvent(editor, &event);
    }

    // A drag is one press, one move straight to the end point and one release. A move has no
    // causing button but still reports the left one as held; the release names the left button and
    // reports none held. The distance counts, not the path: 40,10 to 43,13 shifts a frame by 3,3.
    static void Sleep(THotSpotEditor* editor, const QPoint& van, const QPoint& naar)
    {
        Muis(editor, QEvent::MouseButtonPress, van, Qt::LeftButton, Qt::LeftButton);
        Muis(editor, QEvent::MouseMove, naar, Qt::NoButton, Qt::LeftButton);
        Muis(editor, QEvent::MouseButtonRelease, naar, Qt::LeftButton, Qt::NoButton);
    }

    // Press and release fall on the same point without a move between them, so a click can select
    // a frame without shifting it.
    static void Klik(THotSpotEditor* editor, const QPoint& waar)
    {
        Muis(editor, QEvent::MouseButtonPress, waar, Qt::LeftButton, Qt::LeftButton);
        Muis(editor, QEvent::MouseButtonRelease, waar, Qt::LeftButton, Qt::NoButton);
    }

    // The type as the user picks it.
    static void KiesType(TStructuurSchemaForm* form, int index)
    {
        // setCurrentIndex alone does not emit activated, which Qt reserves for a choice by the
        // user, so the signal is emitted by hand. Index 0 is the module and index 1 the training.
        form->CBType->setCurrentIndex(index);
        emit form->CBType->activated(index);
    }

    static QString Pagina(TStructuurSchemaForm* form) { return form->PCElement->currentWidget()->objectName(); }

    // The ids come in the order in which the frames are held, so comparing with this list also
    // fixes that order. An unsaved frame appears as -1.
    static QList<int> Ids(TStructuurSchemaForm* form)
    {
        QList<int> ids;
        for (int i = 0; i < form->Kaders().Count(); ++i)
            ids << form->Kaders().GetKader(i)->SSIID;
        return ids;
    }

    // Reads the stored row and not the form's dataset, so a move that is not yet saved does not
    // show here. The result is x|y|width|height, such as 35|8|24|14.
    QString Positie(int ssiID)
    {
        return Rows(S("SELECT SSI_X, SSI_Y, SSI_BREEDTE, SSI_HOOGTE FROM STRUCTUURSCHEMAITEM WHERE SSI_ID = %1")
                        .arg(ssiID))
            .join(S(";"));
    }
};

TEST_F(StructuurschemaelementenTest, TheFramesAreBuiltFromTheLastElementAndTheFirstIsSelected)
{
    auto* form = OpenZorg();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LTitel->text(), S("ZORG - Structuurschema zorg"));
    EXPECT_EQ(form->Editor->size(), QSize(60, 40));
    // The elements are added from last to first, which leaves element 1 at the end of the list and
    // makes it the current one.
    EXPECT_EQ(Ids(form), (QList<int>{3, 2, 1}));
    ASSERT_NE(form->CurrentKader(), nullptr);
    EXPECT_EQ(form->CurrentKader()->SSIID, 1);
    EXPECT_EQ(form->Editor->Selected(), form->CurrentKader());
    EXPECT_EQ(Pagina(form), S("TSFiche"));
    // Training and modules name their records.
    form->CDSElementen->First();
    EXPECT_EQ(form->CDSElementen->FieldByName(S("Code"))->AsString(), S("ZORG"));
    EXPECT_EQ(form->CDSElementen->FieldByName(S("SSI_TYPE"))->DisplayText(), S("Opleiding"));
    EXPECT_EQ(form->EData->Text(), S("ZORG"));
    EXPECT_EQ(form->LData->text(), S("Zorgkundige"));
    // Changing the type links the element to the modules.
    ASSERT_TRUE(form->EditRecord());
    // The record is already in edit mode here, as choosing a type changes the element's field as
    // well as the list in which EData looks up.
    KiesType(form, 0);
    EXPECT_EQ(form->EData->LookupDataSet(), form->CDSModules);
    EXPECT_EQ(form->CDSElementen->FieldByName(S("SSI_TYPE"))->DisplayText(), S("Module"));
    ASSERT_TRUE(form->EData->LookupText(S("BASZ")));
    EXPECT_EQ(form->CDSElementen->FieldByName(S("Omschrijving"))->AsString(), S("Basiszorg"));
    // Cancelling drops both the new type and the looked-up module, so the demo element stays a
    // training.
    ASSERT_TRUE(form->CancelRecord());
    EXPECT_FALSE(form->Inserting());
}

TEST_F(StructuurschemaelementenTest, AFrameIsSelectedMovedAndResizedAndItsPointsAreStored)
{
    auto* form = OpenZorg();
    ASSERT_NE(form, nullptr);
    // Kader holds the id expected to be selected after the click, with -1 for no selection.
    struct TKlik {
        QPoint Waar;
        int Kader;
        const char* Pagina;
    };
    // Frame 2 stands at 32,5 (24 x 14); the bare picture clears the choice.
    const TKlik kliks[] = {{QPoint(40, 10), 2, "TSFiche"}, {QPoint(50, 35), -1, "TSOverzicht"},
                           {QPoint(10, 25), 3, "TSFiche"}};
    // Frame 2 covers x 32 to 55 and y 5 to 18, so 40,10 lies inside it and 50,35 below it. The
    // third click shows that a frame can be chosen again after the selection was cleared.
    for (const TKlik& k : kliks) {
        Klik(form->Editor, k.Waar);
        EXPECT_EQ(form->CurrentKader() ? form->CurrentKader()->SSIID : -1, k.Kader);
        EXPECT_EQ(Pagina(form), S(k.Pagina));
        // The dataset is compared only when a frame is selected; without a selection the test
        // makes no claim about the current record.
        if (k.Kader > 0) {
            EXPECT_EQ(form->CDSElementen->FieldByName(S("SSI_ID"))->AsInteger(), k.Kader);
        }
    }

    // The loop ended on frame 3, so frame 2 is chosen again before it is dragged.
    Klik(form->Editor, QPoint(40, 10));
    Sleep(form->Editor, QPoint(40, 10), QPoint(43, 13));
    // The drag only puts the new position in the dataset, 32+3 and 5+3; the row changes when the
    // record is saved.
    EXPECT_EQ(form->CDSElementen->State(), dsEdit);
    Trigger(form, "ABewaren");
    EXPECT_EQ(Positie(2), S("35|8|24|14"));
    // The lower right corner resizes.
    Sleep(form->Editor, QPoint(59, 22), QPoint(57, 25));
    Trigger(form, "ABewaren");
    // The corner went from 59,22 to 57,25, so the width becomes 24-2=22 and the height 14+3=17,
    // while the upper left corner stays at 35,8.
    EXPECT_EQ(Positie(2), S("35|8|22|17"));
    // Cancelling puts the frame back where the element stands.
    Sleep(form->Editor, QPoint(40, 12), QPoint(42, 12));
    // The move by 2 is in the dataset, 35+2=37, but has not been saved, which is what the cancel
    // below has to undo.
    EXPECT_EQ(form->CDSElementen->FieldByName(S("SSI_X"))->AsInteger(), 37);
    Trigger(form, "AAnnuleren");
    EXPECT_EQ(form->Kaders().FindKader(2)->Pixels(form->Editor->PixelsPerInch()), QRect(35, 8, 22, 17));
    // Cancelling also clears the selection, so a frame must be clicked again before it can be
    // worked on.
    EXPECT_EQ(form->Editor->Selected(), nullptr);
    EXPECT_EQ(Positie(2), S("35|8|22|17"));
}

TEST_F(StructuurschemaelementenTest, ANewFrameIsCancelledOrPostedOnlyWithItsRecord)
{
    auto* form = OpenZorg();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ANieuw");
    EXPECT_TRUE(form->Inserting());
    EXPECT_TRUE(form->Editor->AddMode());
    EXPECT_EQ(Pagina(form), S("TSToevoegen"));
    // In add mode the drag draws the frame: it starts at 34,24 and measures 54-34=20 by 36-24=12.
    Sleep(form->Editor, QPoint(34, 24), QPoint(54, 36));
    ASSERT_EQ(form->Kaders().Count(), 4);
    ASSERT_NE(form->CurrentKader(), nullptr);
    // A drawn frame has no element id until its record is posted, and carries -1 until then.
    EXPECT_EQ(form->CurrentKader()->SSIID, -1);
    EXPECT_EQ(Pagina(form), S("TSFiche"));
    EXPECT_EQ(form->CDSElementen->FieldByName(S("SSI_X"))->AsInteger(), 34);
    EXPECT_EQ(form->CDSElementen->FieldByName(S("SSI_HOOGTE"))->AsInteger(), 12);

    // Cancelled: the frame leaves the picture.
    Trigger(form, "AAnnuleren");
    EXPECT_EQ(Ids(form), (QList<int>{3, 2, 1}));
    EXPECT_FALSE(form->Editor->AddMode());
    EXPECT_FALSE(form->Inserting());
    EXPECT_EQ(form->CurrentKader(), nullptr);
    EXPECT_EQ(Pagina(form), S("TSOverzicht"));

    // Another frame chosen before the record is named: nothing is saved.
    Trigger(form, "ANieuw");
    Sleep(form->Editor, QPoint(34, 24), QPoint(54, 36));
    // The pointer is kept to show that the same frame object survives the refused choice and later
    // receives the id of its row.
    TKader* nieuw = form->CurrentKader();
    ASSERT_NE(nieuw, nullptr);
    // Choosing another frame first tries to post the open record. Without a linked record that
    // fails, so the insert stays open and the new frame remains current.
    Klik(form->Editor, QPoint(40, 10));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM STRUCTUURSCHEMAITEM")).toInt(), 3);
    EXPECT_EQ(form->CDSElementen->State(), dsInsert);
    EXPECT_EQ(form->CurrentKader(), nieuw);

    // With the module named it is posted before the other frame is chosen.
    KiesType(form, 0);
    ASSERT_TRUE(form->EData->LookupText(S("EHBO")));
    EXPECT_EQ(form->LData->text(), S("EHBO"));
    Klik(form->Editor, QPoint(40, 10));
    EXPECT_EQ(form->CDSElementen->State(), dsBrowse);
    // The columns read schema 1, type 0 for a module, module 4 and then the drawn rectangle. The
    // demo elements have ids 1 to 3, so only the new row passes the filter.
    EXPECT_EQ(Rows(S("SELECT SSI_STRUCTUURSCHEMA_FK, SSI_TYPE, SSI_DATA_FK, SSI_X, SSI_Y, SSI_BREEDTE, SSI_HOOGTE "
                     "FROM STRUCTUURSCHEMAITEM WHERE SSI_ID > 3")),
              QStringList{S("1|0|4|34|24|20|12")});
    const int id = Value(S("SELECT MAX(SSI_ID) FROM STRUCTUURSCHEMAITEM")).toInt();
    EXPECT_EQ(nieuw->SSIID, id);
    // Once the post succeeds the click is carried through: frame 2 becomes current and the dataset
    // moves along to its record.
    EXPECT_EQ(form->CurrentKader()->SSIID, 2);
    EXPECT_EQ(form->CDSElementen->FieldByName(S("SSI_ID"))->AsInteger(), 2);
}

TEST_F(StructuurschemaelementenTest, AnElementIsDeletedFromItsFicheOnly)
{
    auto* form = OpenZorg();
    ASSERT_NE(form, nullptr);
    Klik(form->Editor, QPoint(50, 35));
    ASSERT_EQ(Pagina(form), S("TSOverzicht"));
    // Refused without asking.
    Trigger(form, "AVerwijderen");
    // The single dialog is the message itself; no question was announced, and the row count below
    // shows that nothing was deleted.
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Kies eerst het element"))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM STRUCTUURSCHEMAITEM")).toInt(), 3);

    Klik(form->Editor, QPoint(40, 10));
    // The answer has to be registered before the action is triggered, because the question is
    // asked while the trigger runs.
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(Rows(S("SELECT SSI_ID FROM STRUCTUURSCHEMAITEM ORDER BY SSI_ID")), (QStringList{S("1"), S("3")}));
    EXPECT_EQ(Ids(form), (QList<int>{3, 1}));
    // No neighbouring frame takes over the selection after a delete; the form falls back to its
    // overview page.
    EXPECT_EQ(form->CurrentKader(), nullptr);
    EXPECT_EQ(Pagina(form), S("TSOverzicht"));
}

// Adds trainings, modules and a second schema for the adult-education screen, whose module list
// depends on the trainings placed on the schema.
class VWOStructuurschemaTest : public StructuurschemaelementenTest
{
protected:
    // A training reaches its modules through the official training: 501 points to 901, to which
    // 601 and 602 are linked. Training 502 has no official training and module 603 no link, so
    // neither adds anything to a list. Schema 2 copies its picture from schema 1.
    void PrepareServer() override
    {
        Exec(S("INSERT INTO OSPOFFOPLEIDING (OO_ID, OO_CODE, OO_OMSCHRIJVING) VALUES (901, 'OFF1', 'Officieel')"));
        Exec(S("INSERT INTO VWOOPLEIDING (VO_ID, VO_CODE, VO_OMSCHRIJVING, VO_OSPOFFOPLEIDING_FK) VALUES "
               "(501, 'NT2', 'Nederlands tweede taal', 901), (502, 'BOEK', 'Boekhouden', NULL)"));
        Exec(S("INSERT INTO VWOMODULE (VOM_ID, VOM_CODE, VOM_OMSCHRIJVING) VALUES (601, 'NT2A', 'Richtgraad 1'), "
               "(602, 'NT2B', 'Richtgraad 2'), (603, 'BOEKA', 'Boekhouden 1')"));
        Exec(S("INSERT INTO VWOMODULEOPLEIDING (VMO_ID, VMO_VWOMODULE_FK, VMO_OSPOFFOPLEIDING_FK) VALUES "
               "(701, 601, 901), (702, 602, 901)"));
        Exec(S("INSERT INTO STRUCTUURSCHEMA (SS_ID, SS_CODE, SS_OMSCHRIJVING, SS_TYPE, SS_SCHEMA, SS_SOORTIMAGE) "
               "SELECT 2, 'NT2', 'Taalopleidingen', 1, SS_SCHEMA, SS_SOORTIMAGE FROM STRUCTUURSCHEMA WHERE SS_ID = 1"));
    }

    TVWOStructuurSchemaElementenForm* OpenNT2()
    {
        return OpenFiche<TVWOStructuurSchemasForm, TVWOStructuurSchemaElementenForm>("Modules/Opleidingen", "NT2");
    }

    // Walks the lookup list itself and so moves its cursor to the end. The code is read from
    // VO_CODE even when the list holds modules, so that list must offer the field under this name.
    QStringList Modules(TVWOStructuurSchemaElementenForm* form)
    {
        QStringList codes;
        TDataSet* lijst = form->EData->LookupDataSet();
        EXPECT_NE(lijst, nullptr);
        if (lijst)
            for (lijst->First(); !lijst->Eof(); lijst->Next())
                codes << lijst->FieldByName(S("VO_CODE"))->AsString();
        return codes;
    }
};

TEST_F(VWOStructuurschemaTest, TheModuleListIsEmptyUntilATrainingIsPlaced)
{
    auto* form = OpenNT2();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Kaders().Count(), 0);
    EXPECT_EQ(form->CurrentKader(), nullptr);
    EXPECT_EQ(Pagina(form), S("TSOverzicht"));
    EXPECT_TRUE(form->OplIDS().isEmpty());

    Trigger(form, "ANieuw");
    Sleep(form->Editor, QPoint(5, 5), QPoint(30, 20));
    EXPECT_EQ(form->CBType->currentText(), S("VWO Module"));
    // A new element starts as a module, but with no training on the schema there is nothing to
    // choose from.
    EXPECT_EQ(Modules(form), QStringList());

    // Placing the training lists its modules.
    KiesType(form, 1);
    ASSERT_TRUE(form->EData->LookupText(S("NT2")));
    EXPECT_EQ(form->LData->text(), S("Nederlands tweede taal"));
    Trigger(form, "ABewaren");
    // The ids are those of the trainings behind the elements, not of the elements: 501 is the
    // training and SSI_ID is read separately below.
    EXPECT_EQ(form->OplIDS(), QList<int>{501});
    const int element = Value(S("SELECT SSI_ID FROM STRUCTUURSCHEMAITEM WHERE SSI_STRUCTUURSCHEMA_FK = 2")).toInt();
    EXPECT_EQ(form->Kaders().GetKader(0)->SSIID, element);

    Trigger(form, "ANieuw");
    Sleep(form->Editor, QPoint(35, 5), QPoint(55, 20));
    // Training 501 leads through 901 to modules 601 and 602; BOEKA stays out because it is linked
    // to no official training.
    EXPECT_EQ(Modules(form), (QStringList{S("NT2A"), S("NT2B")}));
    ASSERT_TRUE(form->EData->LookupText(S("NT2B")));
    EXPECT_EQ(form->LData->text(), S("Richtgraad 2"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT SSI_DATA_FK FROM STRUCTUURSCHEMAITEM WHERE SSI_TYPE = 0 "
                     "AND SSI_STRUCTUURSCHEMA_FK = 2")).toInt(), 602);
    EXPECT_EQ(form->CDSElementen->FieldByName(S("Omschrijving"))->AsString(), S("Richtgraad 2"));

    // Deleting the training empties the list again.
    Klik(form->Editor, QPoint(10, 10));
    // The first frame runs from 5,5 over 25 by 15, so the click at 10,10 must land on the training
    // before the delete is triggered.
    ASSERT_EQ(form->CDSElementen->FieldByName(S("SSI_ID"))->AsInteger(), element);
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(form, "AVerwijderen");
    EXPECT_TRUE(form->OplIDS().isEmpty());
    // The list follows the placed trainings only: it becomes empty although the element for module
    // 602 is still on the schema.
    EXPECT_EQ(form->CDSVWOModulesLijst()->RecordCount(), 0);

    // The job's rows go with the screen.
    const int job = form->JobID();
    EXPECT_GT(job, 0);
    form->CDSElementen->Cancel();
    ASSERT_TRUE(form->CloseForm());
    // The job number was read before the form closed, so the rows can still be looked up by it
    // afterwards.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 386 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(VWOStructuurschemaTest, TheJobTakesOnlyAListOfTrainingIds)
{
    auto* form = OpenNT2();
    ASSERT_NE(form, nullptr);
    const int job = form->GetJobID();
    struct TCase {
        const char* Tekst;
        const char* Modules;
    };
    // Semicolon and newline both separate ids, and a repeated 501 does not repeat its modules. The
    // cases share one job number, so each run must replace the rows of the run before: 502 has to
    // end with none after two were written.
    const TCase cases[] = {{"501", "NT2A,NT2B"}, {"502;501\n501", "NT2A,NT2B"}, {"502", ""}, {"", ""}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tekst);
        form->ExecuteJob(386, job, TQumoForm::CreateJobData({S(c.Tekst)}));
        EXPECT_EQ(Rows(S("SELECT J_TEXT1 FROM JOBDATA WHERE J_JOBTYPE = 386 AND J_JOBID = %1 ORDER BY J_TEXT1")
                           .arg(job))
                      .join(S(",")),
                  S(c.Modules));
    }
    // Text that is not a plain list of ids makes the job fail with an exception instead of
    // returning rows.
    EXPECT_THROW(form->ExecuteJob(386, job, TQumoForm::CreateJobData({S("501) OR (1=1")})), std::exception);
}

TEST_F(VWOStructuurschemaTest, TheJobNeedsTheEditRightOfTheSchemas)
{
    FServer.CreateUser(S("kijker"), {{S("TStructuurSchemasForm"), 1}});
    FServer.CreateUser(S("schemabeheer"), {{S("TStructuurSchemasForm"), 7}});
    const auto kijker = FServer.Login(S("kijker"));
    const auto beheerder = FServer.Login(S("schemabeheer"));
    // The job is called directly on the server sessions, without a form, so the right is tested in
    // the job itself and not in the screen.
    const QVariant data = Serverjobs::CreateJobData({S("501")});
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*kijker, 386, Serverjobs::GetJobID(*kijker), data));
    const int job = Serverjobs::GetJobID(*beheerder);
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*beheerder, 386, job, data));
    // The two rows are modules 601 and 602 of training 501, which proves that the permitted call
    // did its work and did not merely avoid an exception.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 386 AND J_JOBID = %1").arg(job)).toInt(), 2);
}

} // namespace
