// The assigned pupils of a teacher's login on the demo school: adding with
// the chosen roles, adding again, removing and adding back before the
// save, the save itself, removing all with and without the question, the
// role captions, and the institution's role map.

#include "assigned/Framijnleerlingopties.h"
#include "assigned/Dlgsyncmijngroepen.h"
#include "assigned/Frmmijngroepen.h"
#include "assigned/Frmmijnleerlingen.h"
#include "assigned/Frmtoewijzeningroep.h"
#include "rtl/Literal.h"

#include "Fraselectlvsrollen.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Mijnleerlingen.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scheduledjobform.h"
#include "comn/Qumoutils.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Simplelookupfilter.h"
#include "Modaldialogs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A null, closed or empty dataset gives false. The order of the tests matters, since the rows are
// only asked for once the dataset is known to be there and open.
bool HeeftRij(TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && !dataSet->IsEmpty();
}

// Fixture for the screens that belong to one login. It adds login 900, opens a screen through its
// parent forms and reads the server with SQL next to the screen's own datasets. That difference
// matters throughout: adding and removing change the local dataset, and the table follows at the
// save.
class MijnLeerlingenTest : public TStaffModuleTest
{
protected:
    MijnLeerlingenTest() : TStaffModuleTest("MijnLeerlingenTest") {}

    // A login for Katrien Van Acker (staff member 1, in both schools); no
    // password opens it.
    void ModuleLoaded() override
    {
        Exec(S("INSERT INTO GEBRUIKER (GB_ID, GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES) "
               "VALUES (900, 'kva', X'00', X'00', 1)"));
        // Ties the login to staff member 1, the row OpenLijst locates. The pupil and group tables
        // carry the login's id 900 in FA_GB_FK, not the staff id 1, which is why the queries
        // filter on 900.
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = 900 WHERE PS_ID = 1"));
    }

    // Opens the chain a user goes through: institutions, staff with a login, then the screen
    // itself. Each form gets the data source of the one before as its master. Null comes back when
    // a form in the chain is not of the expected type, so callers assert first, and they delete
    // the form when done.
    template <class T = TMijnLeerlingenForm>
    T* OpenLijst(const char* className = "TMijnLeerlingenForm")
    {
        auto* scholen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPSBrowseInstellingenForm")));
        if (!scholen)
            return nullptr;
        // The next form takes its institution from the current row here, so the row must be
        // located before that form is created.
        EXPECT_TRUE(scholen->MainDataSet()->Locate(S("IS_ID"), 1));
        auto* login = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(scholen, S("TPersoneelMetLoginForm"), scholen->MainDataSource()));
        if (!login)
            return nullptr;
        EXPECT_TRUE(login->MainDataSet()->Locate(S("PS_ID"), 1));
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(login, S(className), login->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // The rows of the login on the server: pupil, enrolment and mask.
    QStringList Server()
    {
        // Each row comes back as one text with its columns joined by a bar, for example
        // pupil|enrolment|10.
        return Rows(S("SELECT FA_SOURCE2_FK, FA_SOURCE_FK, FA_EXTRADATA FROM MIJNLEERLING WHERE FA_GB_FK = 900 "
                      "ORDER BY FA_SOURCE2_FK"));
    }

    // Role n has the value 1 shifted left by n in the mask: role 1 is 2, role 2 is 4, role 3 is 8.
    static void Rollen(TMijnLeerlingenForm* form, int mask) { form->FraRollen->SetSelected(mask); }

    // The enrolled pupil with the id becomes the current row.
    static void Kies(TMijnLeerlingenForm* form, int leerling)
    {
        // A failed assertion in a helper leaves only the helper; the test itself goes on with
        // whatever row is current.
        ASSERT_TRUE(form->CDSLLPerInstelling->Locate(S("LL_ID"), leerling));
    }
};

// Follows three pupils through the list and compares the dataset before the save with the table
// after it. The masks differ at each step, so a row that kept or merged the wrong roles shows up.
TEST_F(MijnLeerlingenTest, AddingRemovingAndSavingKeepTheRowsAndTheirRoles)
{
    TMijnLeerlingenForm* form = OpenLijst();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSMijnLeerlingen;
    TQumoClientDataSet* ll = form->CDSLLPerInstelling;
    ASSERT_TRUE(lijst->Active());
    ASSERT_TRUE(ll->Active());
    ASSERT_GE(ll->RecordCount(), 3);
    EXPECT_EQ(lijst->RecordCount(), 0);

    // The walk leaves the cursor beyond the third pupil, so a row has to be chosen again before
    // anything is added.
    QList<int> leerlingen;
    for (ll->First(); !ll->Eof() && leerlingen.size() < 3; ll->Next())
        leerlingen << ll->FieldByName(S("LL_ID"))->AsInteger();
    const int a = leerlingen[0], b = leerlingen[1], c = leerlingen[2];

    // Roles 1 and 3 (bits 1 and 3).
    Rollen(form, 2 | 8);
    Kies(form, a);
    Trigger(form, "AAdd");
    ASSERT_EQ(lijst->RecordCount(), 1);
    // 2 + 8 = 10. The FA_ROL fields are read from this mask: the values 2 and 8 are in it, so
    // roles 1 and 3 are true, and the value 4 is not, so role 2 is false.
    EXPECT_EQ(lijst->FieldByName(S("FA_EXTRADATA"))->AsInteger(), 10);
    EXPECT_TRUE(lijst->FieldByName(S("FA_ROL1"))->AsBoolean());
    EXPECT_FALSE(lijst->FieldByName(S("FA_ROL2"))->AsBoolean());
    EXPECT_TRUE(lijst->FieldByName(S("FA_ROL3"))->AsBoolean());
    EXPECT_EQ(lijst->FieldByName(S("FA_ROL3"))->DisplayText(), S("X"));
    EXPECT_EQ(lijst->FieldByName(S("FA_TYPE"))->AsInteger(), 1);
    EXPECT_EQ(lijst->FieldByName(S("FA_USER_FK"))->AsInteger(), 900);
    // The row keeps two keys: the enrolment in FA_SOURCE_FK and the pupil in FA_SOURCE2_FK. IDs()
    // below is asked for the pupil.
    EXPECT_EQ(lijst->FieldByName(S("FA_SOURCE_FK"))->AsInteger(), ll->FieldByName(S("IU_ID"))->AsInteger());
    EXPECT_EQ(lijst->FieldByName(S("LL_NAAM"))->AsString(), ll->FieldByName(S("LL_NAAM"))->AsString());
    EXPECT_TRUE(form->IDs().Contains(a));

    // The same pupil with roles it already holds: nothing changes.
    const int changes = lijst->ChangeCount();
    Rollen(form, 8);
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->ChangeCount(), changes);
    EXPECT_EQ(lijst->RecordCount(), 1);

    // An empty selection adds with mask 0; a ticked pair is added together.
    Rollen(form, 0);
    // Ticks are enrolment ids, not pupil ids. Locating a pupil makes him current, and his
    // enrolment is then read from that row. The -1 stands in when he is not found, and the count
    // of 3 below would then fail.
    form->FTickLeerlingen.Add(ll->Locate(S("LL_ID"), b) ? ll->FieldByName(S("IU_ID"))->AsInteger() : -1);
    form->FTickLeerlingen.Add(ll->Locate(S("LL_ID"), c) ? ll->FieldByName(S("IU_ID"))->AsInteger() : -1);
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 3);
    // The ticks are used up by the adding, so the next one starts from the current row again.
    EXPECT_TRUE(form->FTickLeerlingen.IsEmpty());
    form->Save();
    EXPECT_EQ(Server().size(), 3);
    EXPECT_TRUE(Server().contains(QStringLiteral("%1|%2|10").arg(a).arg(Value(
        QStringLiteral("SELECT FA_SOURCE_FK FROM MIJNLEERLING WHERE FA_GB_FK = 900 AND FA_SOURCE2_FK = %1").arg(a)).toInt())));

    // Removed and added back before the save: the same row, only the roles
    // chosen now.
    ASSERT_TRUE(lijst->Locate(S("FA_SOURCE2_FK"), a));
    // The id is kept to show that adding back revives the removed row. A new row with a new id
    // would mean a delete and an insert on the server.
    const int rij = lijst->FieldByName(S("FA_ID"))->AsInteger();
    Trigger(form, "ADelete");
    EXPECT_EQ(lijst->RecordCount(), 2);
    // Until the save, a removed pupil is remembered here by his pupil id, which is how adding him
    // again can find the old row.
    EXPECT_TRUE(form->Verwijderd().Contains(a));
    Rollen(form, 4);
    Kies(form, a);
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 3);
    ASSERT_TRUE(lijst->Locate(S("FA_SOURCE2_FK"), a));
    EXPECT_EQ(lijst->FieldByName(S("FA_ID"))->AsInteger(), rij);
    // The mask is 4, not 10 | 4 = 14. Roles merge for a pupil who is still in the list, but a
    // removed one comes back with only the roles chosen now.
    EXPECT_EQ(lijst->FieldByName(S("FA_EXTRADATA"))->AsInteger(), 4);

    // Removed and saved: deleted on the server.
    ASSERT_TRUE(lijst->Locate(S("FA_SOURCE2_FK"), b));
    Trigger(form, "ADelete");
    form->Save();
    // The pupils were taken in the order of the screen, which need not be the order of their ids.
    // The rows are sorted by pupil id, so the expected order depends on whether a or c is lower.
    EXPECT_EQ(Rows(S("SELECT FA_SOURCE2_FK, FA_EXTRADATA FROM MIJNLEERLING WHERE FA_GB_FK = 900 ORDER BY 1")),
              a < c ? (QStringList{QStringLiteral("%1|4").arg(a), QStringLiteral("%1|0").arg(c)})
                    : (QStringList{QStringLiteral("%1|0").arg(c), QStringLiteral("%1|4").arg(a)}));
    EXPECT_EQ(Value(S("SELECT FA_ID FROM MIJNLEERLING WHERE FA_GB_FK = 900 AND FA_SOURCE2_FK = ")
                    + QString::number(a)).toInt(),
              rij);
    delete form;
}

// Covers a row that was stored earlier and lacks its career line. Adding the pupil again has to
// complete that row in place and not create a second one.
TEST_F(MijnLeerlingenTest, AnOlderEnrolmentIsUpdatedAndKeepsItsRoles)
{
    TMijnLeerlingenForm* form = OpenLijst();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ll = form->CDSLLPerInstelling;
    ll->First();
    // The ids are read from a first form, which is then deleted. The row must be in the table
    // before the second form opens, because that is when the list is read.
    const int leerling = ll->FieldByName(S("LL_ID"))->AsInteger();
    const int inschrijving = ll->FieldByName(S("IU_ID"))->AsInteger();
    delete form;
    // A row of the pupil that points at no career line and has role 2.
    Exec(QStringLiteral("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, "
                        "FA_EXTRADATA) VALUES (7001, 900, %1, %2, NULL, 4)")
             .arg(inschrijving)
             .arg(leerling));
    form = OpenLijst();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSMijnLeerlingen;
    ASSERT_EQ(lijst->RecordCount(), 1);
    Rollen(form, 2);
    Kies(form, leerling);
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 1);
    // The stored role 2 and the chosen role 1 merge: 4 | 2 = 6.
    EXPECT_EQ(lijst->FieldByName(S("FA_EXTRADATA"))->AsInteger(), 6);
    // The reference to the career line was NULL and now equals that of the pupil's current row, so
    // the adding brings the row up to date as well as its roles.
    EXPECT_EQ(lijst->FieldByName(S("FA_SOURCE3_FK"))->Value(), form->CDSLLPerInstelling->FieldByName(S("LB_ID"))->Value());
    form->Save();
    // Asked by the id given at the insert, so this also shows that the save updated that row.
    EXPECT_EQ(Value(S("SELECT FA_EXTRADATA FROM MIJNLEERLING WHERE FA_ID = 7001")).toInt(), 6);
    delete form;
}

TEST_F(MijnLeerlingenTest, RemovingAllAsksOnlyWhenDeletionsAreConfirmed)
{
    for (const bool bevestigen : {true, false}) {
        SCOPED_TRACE(bevestigen);
        // Empties the table for all logins at the start of each round, because the counts below
        // are taken over the whole table.
        Exec(S("DELETE FROM MIJNLEERLING"));
        TMijnLeerlingenForm* form = OpenLijst();
        ASSERT_NE(form, nullptr);
        TQumoClientDataSet* lijst = form->CDSMijnLeerlingen;
        Trigger(form, "AAddAll");
        const int alle = form->CDSLLPerInstelling->RecordCount();
        ASSERT_EQ(lijst->RecordCount(), alle);
        // The rows have to be on the server first. Only then can the test see that removing them
        // from the list leaves the table alone until the form closes.
        form->Save();
        // A setting shared by the whole program, so it outlives this form and is put back after
        // the loop.
        Qumoclientdataset::ConfirmDeletion() = bevestigen;
        if (bevestigen) {
            // "No" keeps them; "Yes" removes them.
            FDialogs.ExpectQuestion(mrNo, S("Alle leerlingen uit de groep halen, bent U zeker ?"));
            Trigger(form, "ADeleteAll");
            EXPECT_EQ(lijst->RecordCount(), alle);
            FDialogs.ExpectQuestion(mrYes, S("Alle leerlingen uit de groep halen"));
        }
        Trigger(form, "ADeleteAll");
        EXPECT_EQ(lijst->RecordCount(), 0);
        // The list is already empty while the table still holds every row of the round: the
        // deletion is pending.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING")).toInt(), alle);
        // Closing may already destroy the form. The guarded pointer becomes null in that case, so
        // the delete below either frees a form that is still there or does nothing.
        QPointer<TMijnLeerlingenForm> venster(form);
        form->close(); // closing saves
        delete venster.data();
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING")).toInt(), 0);
        EXPECT_EQ(FDialogs.Verify(), std::string());
    }
    // Restores the value the other tests start from, since the last round left it off.
    Qumoclientdataset::ConfirmDeletion() = true;
}

TEST_F(MijnLeerlingenTest, RoleCaptionsComeFromTheRolesAndTheOthersKeepTheirDefaults)
{
    // A school with roles 1 to 4 only.
    Exec(S("DELETE FROM LVSROL WHERE LVR_ID > 4"));
    TMijnLeerlingenForm* form = OpenLijst();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Child<QCheckBox>(form, "CBRol2")->text(), S("Klastitularis"));
    EXPECT_EQ(Child<QCheckBox>(form, "CBRol5")->text(), S("Rol 5"));
    EXPECT_EQ(Child<QCheckBox>(form, "CBRol16")->text(), S("Rol 16"));
    EXPECT_EQ(form->FraRollen->Box(1)->text(), S("Leerkracht"));
    // The list's role columns: the role's code, else the default.
    EXPECT_EQ(form->CDSMijnLeerlingen->FieldByName(S("FA_ROL2"))->DisplayLabel(), S("TIT"));
    EXPECT_EQ(form->CDSMijnLeerlingen->FieldByName(S("FA_ROL16"))->DisplayLabel(), S("Rol 16"));
    delete form;
}

// An adding that the server's rules refuse for one pupil still adds the
// others and names the one left out.
TEST_F(MijnLeerlingenTest, APupilThatCannotBeAddedIsNamedAndTheOthersAreAdded)
{
    TMijnLeerlingenForm* form = OpenLijst();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSMijnLeerlingen;
    TQumoClientDataSet* ll = form->CDSLLPerInstelling;
    ll->First();
    const QString naam = ll->FieldByName(S("LL_NAAM"))->AsString();
    const int eerste = ll->FieldByName(S("IU_ID"))->AsInteger();
    // Throwing before the post keeps this one row out of the dataset, which stands for a refusal
    // by the rules. The enrolment id is captured by value, as the handler runs later, once for
    // each row that is posted.
    lijst->BeforePost = [eerste](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("FA_SOURCE_FK"))->AsInteger() == eerste)
            throw EClientError(S("Geweigerd"));
    };
    Trigger(form, "AAddAll");
    // One refusal must not end the run: with N pupils, N - 1 rows are added.
    EXPECT_EQ(lijst->RecordCount(), ll->RecordCount() - 1);
    ASSERT_GE(FDialogs.Count(), 1);
    // The message has to carry both the pupil's name and the text of the exception, so the user
    // knows who is missing and why.
    EXPECT_TRUE(FDialogs.Last().Text.contains(naam)) << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Geweigerd")));
    // Drops the added rows, so that nothing is left to be sent when the form goes.
    lijst->CancelUpdates();
    delete form;
}

// Tests the options frame and its map without the screens around them. A map is a list of lines
// "type id=role number", kept per institution. New frames are used to read it back, so the value
// comes from the database and not from what an earlier frame remembers.
class RolMapTest : public MijnLeerlingenTest
{
protected:
    // The frame on the test server, for an institution.
    std::unique_ptr<TMyLeerlingOptionsFrame> Frame(int isID)
    {
        auto frame = std::make_unique<TMyLeerlingOptionsFrame>();
        frame->InitDataModule(FServer.Connection());
        frame->SetISID(isID);
        return frame;
    }
    // The id of the titular type in institution 1. Institution 2 has no such type, and the test of
    // the default map relies on that.
    QString Titu() { return Value(S("SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_CODE = 'TITU' AND IP_INSTELLING_FK = 1")).toString(); }
};

TEST_F(RolMapTest, WithoutAStoredMapTheTitularGetsRoleOne)
{
    auto frame = Frame(1);
    // The default map is one line that gives the titular type role 1, for example "6100=1" when
    // the type's id is 6100.
    EXPECT_EQ(frame->GetMap(), QStringList{Titu() + S("=1")});
    // A stored but empty map is no map.
    Exec(S("INSERT INTO INSTELLINGMEMO (IE_ID, IE_INSTELLING_FK, IE_TYPE_FKP, IE_OMSCHRIJVING, IE_MEMO) "
           "VALUES (800, 1, 9482, 'x', '')"));
    EXPECT_EQ(Frame(1)->GetMap(), QStringList{Titu() + S("=1")});
    // The secondary school has no titular type.
    EXPECT_THROW(Frame(2)->GetMap(), EClientError);
    try {
        Frame(2)->GetMap();
    } catch (const EClientError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), S("Kon type klas contactpersoon \"TITU\" niet bepalen"));
    }
}

// Three rows each show one outcome: the titular row cannot be edited, a role above 16 is accepted
// by the row but not saved, and a cleared role disappears from the map.
TEST_F(RolMapTest, TheDialogWritesOnlyRolesOneToSixteenAndRefusesTheTitular)
{
    auto frame = Frame(1);
    QStringList map = frame->GetMap();
    // Adds a line for the type with code ZORG, which gives the dialog a second mapped row that can
    // be changed, unlike the titular one.
    map << S("2102=3");
    TMapRolKlasCPForm dialog;
    // Types, roles and map must be set before Initialize, which makes the dialog's rows from them.
    // The map is passed by address and SaveMap writes into it, so it has to live as long as the
    // dialog is used.
    dialog.SetTypes(frame->CDSTypeKlasCP);
    dialog.SetRollen(frame->CDSSelectRollen);
    dialog.SetMap(&map);
    dialog.Initialize();
    TQumoClientDataSet* rows = dialog.MDMap();
    ASSERT_TRUE(rows->Locate(S("TypeCode"), S("ZORG")));
    EXPECT_EQ(rows->FieldByName(S("RolID"))->AsInteger(), 3);
    EXPECT_EQ(rows->FieldByName(S("RolDescription"))->AsString(), S("Zorgcoördinator"));
    ASSERT_TRUE(rows->Locate(S("TypeCode"), S("TITU")));
    // Refused as soon as editing starts, so the titular's role cannot be changed even for a
    // moment.
    EXPECT_THROW(rows->Edit(), EClientError);
    ASSERT_TRUE(rows->Locate(S("TypeCode"), S("?")));
    rows->Edit();
    // One above the highest role. The post goes through; the value is only left out when the map
    // is saved.
    rows->FieldByName(S("RolID"))->SetValue(17);
    rows->Post();
    // Delete clears the role of the current row.
    ASSERT_TRUE(rows->Locate(S("TypeCode"), S("ZORG")));
    // The key goes straight to the dialog, so the test needs no keyboard focus. The dialog then
    // clears the role in whichever row is current, hence the locate just before.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &del);
    EXPECT_TRUE(rows->FieldByName(S("RolID"))->IsNull());
    dialog.SaveMap();
    // Role 17 and the cleared role have both gone, which leaves the titular's line. The line that
    // was added before the dialog is gone too, so SaveMap replaces the list and does not add to
    // it.
    EXPECT_EQ(map, QStringList{Titu() + S("=1")});

    // Saved as the institution's memo and read back.
    map << S("2102=4");
    frame->SetMap(map);
    // The lines are stored in one memo, separated by carriage return and line feed. Reading it
    // back with a new frame must give the same lines in the same order.
    EXPECT_EQ(Rows(S("SELECT IE_TYPE_FKP, IE_OMSCHRIJVING, IE_MEMO FROM INSTELLINGMEMO WHERE IE_INSTELLING_FK = 1 "
                     "AND IE_TYPE_FKP = 9482")),
              QStringList{S("9482|Map klas contactpersoon op LVS rollen|") + Titu() + S("=1\r\n2102=4")});
    EXPECT_EQ(Frame(1)->GetMap(), map);
}

TEST_F(RolMapTest, TheOptionsFollowTheirBitsAndClearingOnlyDisablesTheOthers)
{
    auto frame = Frame(1);
    // The options are bits of one number: 2 for the class titular, 16 for the work date, 32 for
    // the own groups. Together they make 50, which GetOperatie must return unchanged.
    frame->SetOperatie(2 | 16 | 32);
    EXPECT_TRUE(frame->CBKlastitularis->isChecked());
    EXPECT_TRUE(frame->CBWerkdatum->isChecked());
    EXPECT_FALSE(frame->CBClear->isChecked());
    EXPECT_EQ(frame->GetOperatie(), 50);
    EXPECT_TRUE(frame->SBMap->isEnabled());
    // In this mode only the clearing option, bit 1, can still count. The value 50 does not contain
    // it, so the result is 0.
    frame->SetAlleenLijstLeegmaken(true);
    EXPECT_EQ(frame->GetOperatie(), 0);
    EXPECT_TRUE(frame->CBClear->isEnabled());
    EXPECT_FALSE(frame->CBMijnGroepen->isEnabled());
    EXPECT_FALSE(frame->SBMap->isEnabled());
    // Leaving the mode makes the other options available again.
    frame->SetAlleenLijstLeegmaken(false);
    EXPECT_TRUE(frame->CBRapporten->isEnabled());
    // An institution of -1 means none is chosen, and a map belongs to an institution, so the
    // button stays off.
    EXPECT_FALSE(Frame(-1)->SBMap->isEnabled());
}

} // namespace

namespace {

// The fill job on the server, as the screen sends it: clearing, the
// classes where the teacher is a contact person with the role of his
// type, and his own groups with their roles.
TEST_F(MijnLeerlingenTest, TheFillJobTakesTheContactClassesAndTheGroupsWithTheirRoles)
{
    // The form is opened only to build the job's data and to supply a class and a pupil. The job
    // writes on the server, so the results are read with SQL and not from the form's list.
    TMijnLeerlingenForm* form = OpenLijst();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ll = form->CDSLLPerInstelling;
    ll->First();
    const int klas = ll->FieldByName(S("KL_ID"))->AsInteger();
    // Works out the expected number independently of the job: pupils with a career line in a group
    // of the class that covers 17 December 2026. DISTINCT is needed because one pupil can have
    // several such lines.
    const int inKlas = Value(QStringLiteral("SELECT COUNT(DISTINCT IU_LEERLING_FK) FROM LOOPBAAN JOIN KLASGROEP ON "
                                            "KG_ID = LB_KLASGROEP_FK JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE KG_KLAS_FK = %1 "
                                            "AND LB_VAN <= '2026-12-17' AND LB_TOT >= '2026-12-17'")
                                 .arg(klas))
                           .toInt();
    ASSERT_GE(inKlas, 1);
    // The contact type 6100 is the one the map below translates to role 1, so the pupils of this
    // class should get the mask 2.
    Exec(QStringLiteral("INSERT INTO KLASCP (KC_ID, KC_KLAS_FK, KC_PERSONEEL_FK, KC_TYPE_FKP) VALUES (9001, %1, 1, 6100)")
             .arg(klas));
    // A pupil of the class as a group of his own, with role 3: he holds
    // both roles.
    ll->First();
    const QString ander = ll->FieldByName(S("LL_ID"))->AsString();
    const int anderIU = ll->FieldByName(S("IU_ID"))->AsInteger();
    // Group type 4 is a single pupil, and FA_SOURCE_FK then holds his enrolment. FA_SOURCE2_FK is
    // the institution, and the mask 8 is role 3.
    Exec(QStringLiteral("INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
                        "VALUES (1, 900, %1, 1, 4, 8)")
             .arg(anderIU));
    // An earlier row that clearing takes away.
    Exec(QStringLiteral("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_EXTRADATA) "
                        "VALUES (7002, 900, %1, %2, 16)")
             .arg(anderIU)
             .arg(ander));

    // 1 clears, 2 takes the contact classes and 32 the own groups. The second line of the map
    // names role 17, outside 1 to 16, and must not disturb the fill.
    form->ExecuteJob(180, -1, form->JobData(1 | 2 | 32, QStringLiteral("6100=1\r\n2102=17")));
    // One pupil less than the class holds, because the pupil who is also a group of his own has
    // the mask 2 | 8 = 10 and is checked on the next line.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 900 AND FA_EXTRADATA = 2")).toInt(), inKlas - 1);
    EXPECT_EQ(Rows(S("SELECT FA_SOURCE2_FK, FA_EXTRADATA FROM MIJNLEERLING WHERE FA_GB_FK = 900 AND FA_EXTRADATA <> 2")),
              QStringList{ander + S("|10")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_ID = 7002")).toInt(), 0);
    delete form;
}

} // namespace

namespace {

// The groups list: a group already there, a removed row taken over by the
// next group, the save that deletes what was not taken over.
TEST_F(MijnLeerlingenTest, GroupsReuseRemovedRowsAndDeleteTheRestAtTheSave)
{
    auto* form = OpenLijst<TMijnGroepenForm>("TMijnGroepenForm");
    ASSERT_NE(form, nullptr);
    TMijnGroepenFrame* frame = form->Frame();
    TQumoClientDataSet* lijst = frame->CDSMijnGroepen;
    ASSERT_TRUE(lijst->Active());
    // The type value does three jobs: it picks the list, it is the index of the tab, and it is
    // stored in FA_SOURCE3_FK. Class is 0, lesson unit 2, pupil group 3 and pupil 4.
    TQumoClientDataSet* klassen = frame->Lijst(Mijngroepen::gtKlas);
    TQumoClientDataSet* groepen = frame->Lijst(Mijngroepen::gtLeerlinggroep);
    TQumoClientDataSet* leerlingen = frame->Lijst(Mijngroepen::gtLeerling);
    ASSERT_TRUE(HeeftRij(klassen) && HeeftRij(groepen) && HeeftRij(leerlingen));

    frame->FraRollen->SetSelected(2);
    // The add action takes the current row of the tab that is showing, so the tab is set before
    // the row is chosen and the action triggered.
    frame->PCGroepen->setCurrentIndex(Mijngroepen::gtKlas);
    klassen->First();
    Trigger(form, "AAdd");
    ASSERT_EQ(lijst->RecordCount(), 1);
    EXPECT_EQ(lijst->FieldByName(S("KL_CODE"))->AsString(), klassen->FieldByName(S("KL_CODE"))->AsString());
    EXPECT_EQ(lijst->FieldByName(S("CODE"))->AsString(), QString());
    EXPECT_EQ(lijst->FieldByName(S("SCHOOLJAAR"))->AsString(), S("2026"));
    // The same class again, with other roles: nothing happens.
    frame->FraRollen->SetSelected(8);
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->RecordCount(), 1);
    // The mask is still 2 and not 2 | 8 = 10. A group that is already there is left alone, whereas
    // the pupils' list merges the roles.
    ASSERT_TRUE(lijst->Locate(S("FA_SOURCE3_FK"), 0));
    EXPECT_EQ(lijst->FieldByName(S("FA_EXTRADATA"))->AsInteger(), 2);
    // A pupil group and a pupil: no school year; the pupil group no class.
    frame->PCGroepen->setCurrentIndex(Mijngroepen::gtLeerlinggroep);
    groepen->First();
    Trigger(form, "AAdd");
    // Read straight after the action, without a locate: the row just added is the current one.
    EXPECT_EQ(lijst->FieldByName(S("SCHOOLJAAR"))->AsString(), QString());
    EXPECT_EQ(lijst->FieldByName(S("KL_CODE"))->AsString(), QString());
    EXPECT_EQ(lijst->FieldByName(S("CODE"))->AsString(), groepen->FieldByName(S("LLG_CODE"))->AsString());
    frame->PCGroepen->setCurrentIndex(Mijngroepen::gtLeerling);
    leerlingen->First();
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->FieldByName(S("SCHOOLJAAR"))->AsString(), QString());
    frame->Save();
    // FA_SOURCE2_FK is the institution here, not a pupil as in the pupils' table. All three groups
    // must carry institution 1.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_GB_FK = 900 AND FA_SOURCE2_FK = 1")).toInt(), 3);

    // One removed, another added: the same FA_ID, no delete.
    ASSERT_TRUE(lijst->Locate(S("FA_SOURCE3_FK"), 3));
    const int groepRij = lijst->FieldByName(S("FA_ID"))->AsInteger();
    Trigger(form, "ADelete");
    EXPECT_EQ(lijst->RecordCount(), 2);
    frame->PCGroepen->setCurrentIndex(Mijngroepen::gtLeerling);
    // The first pupil is already a group, and adding him again would do nothing. The last one
    // gives a row that really is new.
    leerlingen->Last();
    const int leerling = leerlingen->FieldByName(S("IU_ID"))->AsInteger();
    Trigger(form, "AAdd");
    // The new group takes over the id of the removed one, so the save has a row to update and
    // nothing to delete or insert.
    EXPECT_EQ(lijst->FieldByName(S("FA_ID"))->AsInteger(), groepRij);
    frame->Save();
    // The same id went from type 3 with a pupil group to type 4 with an enrolment, and the total
    // stays at 3.
    EXPECT_EQ(Rows(QStringLiteral("SELECT FA_SOURCE3_FK, FA_SOURCE_FK FROM MIJNGROEP WHERE FA_ID = %1").arg(groepRij)),
              QStringList{QStringLiteral("4|%1").arg(leerling)});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_GB_FK = 900")).toInt(), 3);

    // Two removed, one added: the last removed is taken over, the first is
    // deleted at the save.
    ASSERT_TRUE(lijst->Locate(S("FA_SOURCE3_FK"), 0));
    // The order of the two removals matters: the class goes first and the other row second, so the
    // test can tell which of them is reused.
    const int klasRij = lijst->FieldByName(S("FA_ID"))->AsInteger();
    Trigger(form, "ADelete");
    ASSERT_TRUE(lijst->Locate(S("FA_ID"), groepRij));
    Trigger(form, "ADelete");
    frame->PCGroepen->setCurrentIndex(Mijngroepen::gtLeerlinggroep);
    groepen->First();
    Trigger(form, "AAdd");
    EXPECT_EQ(lijst->FieldByName(S("FA_ID"))->AsInteger(), groepRij);
    frame->Save();
    // Of the three rows, two were removed and one came back in place of the second. The class row
    // was not reused and is deleted, which leaves 2.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_ID = %1").arg(klasRij)).toInt(), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT FA_SOURCE3_FK FROM MIJNGROEP WHERE FA_ID = %1").arg(groepRij)).toInt(), 3);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_GB_FK = 900")).toInt(), 2);
    delete form;
}

TEST_F(MijnLeerlingenTest, TheAllInstitutionsScreenLoadsOnlyAfterFetching)
{
    auto* form = OpenLijst<TMijnGroepenAlleScholenForm>("TMijnGroepenAlleScholenForm");
    ASSERT_NE(form, nullptr);
    TMijnGroepenFrame* frame = form->Frame();
    // Nothing is open yet because this screen has no institution of its own. Choosing one only
    // enables the fetch; the fetch opens the lists.
    EXPECT_FALSE(frame->CDSMijnGroepen->Active());
    EXPECT_FALSE(frame->Lijst(Mijngroepen::gtKlas)->Active());
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
    ASSERT_TRUE(Enabled(form, "AOphalen"));
    Trigger(form, "AOphalen");
    EXPECT_TRUE(frame->CDSMijnGroepen->Active());
    ASSERT_TRUE(frame->Lijst(Mijngroepen::gtKlas)->Active());
    EXPECT_EQ(frame->ISID(), 2);
    frame->Lijst(Mijngroepen::gtKlas)->First();
    Trigger(form, "AAdd");
    frame->Save();
    // The stored institution is the one chosen on the screen, 2, although the parent forms stand
    // on institution 1.
    EXPECT_EQ(Value(S("SELECT FA_SOURCE2_FK FROM MIJNGROEP WHERE FA_GB_FK = 900")).toInt(), 2);
    delete form;
}

} // namespace

namespace {

TEST_F(MijnLeerlingenTest, TheScheduledFillsWriteAndReadBackTheirConfiguration)
{
    // Keeps the configurations between the dialogs. Each dialog lives in its own scope, so a later
    // one can only know an earlier choice through this list.
    TScheduledJobList jobs;
    {
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 180));
        // The job number decides which dialog is made: 180 gives the one for pupils, 448 the one
        // for groups from the distribution.
        auto* sync = dynamic_cast<TSyncLeerlingenMijnGroepenForm*>(dialog.get());
        ASSERT_NE(sync, nullptr);
        // "Alleen instelling" without an institution: no OK.
        EXPECT_TRUE(sync->RBAlleen->isChecked());
        EXPECT_FALSE(sync->BOK->isEnabled());
        sync->LEInstelling->SetLookupID(1);
        EXPECT_TRUE(sync->BOK->isEnabled());
        // "Alle instellingen" clears the institution and allows OK; back to
        // one institution, OK waits for a choice.
        sync->RBAlle->click();
        EXPECT_EQ(sync->GekozenIS(), -1);
        EXPECT_TRUE(sync->BOK->isEnabled());
        EXPECT_FALSE(sync->LEInstelling->isEnabled());
        // In these ten values, position 1 is the institution, with -1 for none in particular, and
        // position 5 the options: 16 + 32 = 48. The last value says that all institutions are
        // meant, which tells this -1 apart from an unfinished choice.
        EXPECT_EQ(sync->OnGetExecuteConfig(*sync).toList(),
                  (QVariantList{-1, -1, -1, -1, -1, 48, 0, QString(), QString(), true}));
        sync->RBAlleen->click();
        // The earlier institution does not come back with the radio button, so there is nothing to
        // run for until one is chosen.
        EXPECT_FALSE(sync->BOK->isEnabled());
        sync->LEInstelling->SetLookupID(1);
        sync->CBClear->setChecked(true);
        const QVariant config = sync->OnGetExecuteConfig(*sync);
        // Now the institution is filled in, clearing adds 1 to the options, 48 + 1 = 49, and the
        // last value is false.
        EXPECT_EQ(config.toList(), (QVariantList{-1, 1, 1, -1, -1, 49, 0, QString(), QString(), false}));
        jobs.SetConfig(180, config);
    }
    {
        // Shown again: the institution, the radio buttons and the clearing.
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 180));
        auto* sync = dynamic_cast<TSyncLeerlingenMijnGroepenForm*>(dialog.get());
        ASSERT_NE(sync, nullptr);
        EXPECT_EQ(sync->GekozenIS(), 1);
        EXPECT_TRUE(sync->RBAlleen->isChecked());
        EXPECT_TRUE(sync->CBClear->isChecked());
        EXPECT_TRUE(sync->BOK->isEnabled());
    }
    {
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 448));
        auto* sync = dynamic_cast<TSyncMijnGroepenUitLesverdelingForm*>(dialog.get());
        ASSERT_NE(sync, nullptr);
        sync->LEInstelling->SetLookupID(2);
        jobs.SetConfig(448, sync->OnGetExecuteConfig(*sync));
        // This job stores just two values: the institution and whether all institutions are meant.
        EXPECT_EQ(jobs.Config(448).toList(), (QVariantList{2, false}));
    }
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 448));
    auto* sync = dynamic_cast<TSyncMijnGroepenUitLesverdelingForm*>(dialog.get());
    ASSERT_NE(sync, nullptr);
    // Read from a new dialog, so the choice comes from the stored configuration.
    EXPECT_EQ(sync->GekozenIS(), 2);
    EXPECT_FALSE(sync->RBAlle->isChecked());
}

} // namespace

namespace {

// Needs no server or form, because the work date and the limits of the school year are passed in.
TEST(ToewijzenInGroep, TheDateToUseFollowsTheSchoolYearAndTheSummerMonths)
{
    const QDate van(2026, 9, 1), ext(2027, 8, 31);
    struct TCase
    {
        QDate Werkdatum, Van, Ext, Verwacht;
    };
    // The month decides before the limits do. 10 August 2027 still lies within the year that ends
    // on 31 August, yet gives 1 September 2027, and 10 July goes back to 30 June. Other dates
    // within the year are kept, and those outside it, on either side, give its first day.
    const TCase cases[] = {
        {QDate(2026, 12, 17), van, ext, QDate(2026, 12, 17)},        // in the year
        {QDate(2026, 12, 17), QDate(), QDate(), QDate(2026, 12, 17)}, // no year chosen
        {QDate(2027, 7, 10), van, ext, QDate(2027, 6, 30)},          // July: the end of its year
        {QDate(2027, 8, 10), van, ext, QDate(2027, 9, 1)},           // August: the next year's start
        {QDate(2026, 3, 2), van, ext, van},                          // before the year: its start
        {QDate(2027, 12, 1), van, ext, van},                         // after it
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Werkdatum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Frmtoewijzeningroep::DatumTeGebruiken(c.Werkdatum, c.Van, c.Ext), c.Verwacht);
    }
}

// Fixture for the screens that work on several staff members at once. They hang directly under the
// institutions form, so the chain is one form shorter than that of a single login.
class ToewijzenInGroepTest : public MijnLeerlingenTest
{
protected:
    void SetUp() override
    {
        // The base has to go first, since the update below needs the database to be there.
        MijnLeerlingenTest::SetUp();
        // Katrien's, the test's own, is the primary school's only login: the
        // demo's login of Lies Claes aside.
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_ID = 6"));
    }

    // Locates institution 1 before creating the screen, as OpenLijst does. The user still has to
    // choose an institution on the screen itself, and that choice is what ISID() returns.
    template <class T>
    T* OpenInGroep(const char* className)
    {
        auto* scholen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPSBrowseInstellingenForm")));
        if (!scholen)
            return nullptr;
        EXPECT_TRUE(scholen->MainDataSet()->Locate(S("IS_ID"), 1));
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(scholen, S(className), scholen->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }
};

TEST_F(ToewijzenInGroepTest, PupilsInGroepSendOneJobPerTickedStaffMember)
{
    auto* form = OpenInGroep<TMijnLeerlingenInGroepForm>("TMijnLeerlingenInGroepForm");
    ASSERT_NE(form, nullptr);
    // Without an institution there is no staff to fetch, so the action is off.
    EXPECT_FALSE(Enabled(form, "AActie"));
    form->LEInstelling->SetLookupID(1);
    EXPECT_EQ(form->ISID(), 1);
    // The work year is chosen: the work date is the date to use.
    EXPECT_EQ(form->DatumTeGebruiken(), QDate(2026, 12, 17));
    // One action, two stages. The first time it fetches the staff and locks the institution; after
    // that it sends the jobs for the ticked members.
    Trigger(form, "AActie");
    ASSERT_TRUE(form->CDSPersoneel->Active());
    EXPECT_FALSE(form->LEInstelling->isEnabled());
    // The ticks are kept by login id, so the count below depends on who has a login.
    ASSERT_TRUE(form->CDSPersoneel->Locate(S("U_ID"), 900));
    Trigger(form, "ASelectAll");
    EXPECT_EQ(form->FSelected.Count(), 1); // only Katrien has a login
    Trigger(form, "ASelectNone");
    EXPECT_TRUE(form->FSelected.IsEmpty());
    Trigger(form, "ASelectActive");
    EXPECT_EQ(form->FSelected.Count(), 1);

    // Without an active distribution nothing is sent.
    Exec(S("UPDATE LESVERDELING SET LT_ACTIEF = '-', LT_INAGENDA = '-'"));
    form->FOptions->SetOperatie(1 | 8);
    // Forgets earlier messages, so that the count and the last text belong to this action.
    FDialogs.Clear();
    Trigger(form, "AActie");
    // Bit 1 was chosen too, yet nothing at all was sent: the missing distribution stops the whole
    // action, not just its own option.
    EXPECT_TRUE(form->FVerzonden.isEmpty());
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Geen actieve lesverdeling voor de gekozen school en jaar")));

    // Puts a row in the list so that the clearing has something to remove. Any enrolment in
    // institution 1 will do.
    Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_EXTRADATA) "
           "SELECT 7003, 900, IU_ID, IU_LEERLING_FK, 2 FROM INUIT WHERE IU_SCHOOL_FK = 1 LIMIT 1"));
    // Clearing alone needs no distribution, so it works even though they are all still inactive.
    form->FOptions->SetOperatie(1);
    Trigger(form, "AActie");
    ASSERT_EQ(form->FVerzonden.size(), 1);
    const QVariantList data = form->FVerzonden.at(0).toList();
    // The same ten positions as in the scheduled job, but with the login at position 0, where the
    // scheduled fill has -1. Position 5 is the options, 6 the date, 7 the distributions, 8 the
    // role map and 9 the flag for all institutions.
    ASSERT_EQ(data.size(), 10);
    EXPECT_EQ(data.at(0).toInt(), 900);
    EXPECT_EQ(data.at(1).toInt(), 1);
    EXPECT_EQ(data.at(2).toInt(), 1);
    EXPECT_EQ(data.at(3).toInt(), 1);
    EXPECT_EQ(data.at(5).toInt(), 1);
    EXPECT_EQ(data.at(6).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(data.at(7).toString(), QString());
    EXPECT_FALSE(data.at(9).toBool());
    // The list was cleared on the server.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 900")).toInt(), 0);

    // Brings the screen back to its first stage: staff closed, no institution and the choice
    // unlocked.
    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(form->CDSPersoneel->Active());
    EXPECT_EQ(form->ISID(), -1);
    EXPECT_TRUE(form->LEInstelling->isEnabled());
    delete form;
}

TEST_F(ToewijzenInGroepTest, AnotherSchoolYearAllowsOnlyClearing)
{
    auto* form = OpenInGroep<TMijnLeerlingenInGroepForm>("TMijnLeerlingenInGroepForm");
    ASSERT_NE(form, nullptr);
    // 1 + 16 = 17 is set before the year changes, so the test can see that the change itself drops
    // the 16.
    form->FOptions->SetOperatie(1 | 16);
    form->LESchooljaar->SetLookupID(1); // 2025-2026
    // 17 December 2026 lies outside 2025-2026 and not in July or August, so the first day of that
    // year is used.
    EXPECT_EQ(form->DatumTeGebruiken(), QDate(2025, 9, 1));
    // The work date option is gone from the result, while clearing does not depend on a year and
    // stays.
    EXPECT_EQ(form->FOptions->GetOperatie(), 1);
    EXPECT_FALSE(form->FOptions->CBWerkdatum->isEnabled());
    EXPECT_TRUE(form->FOptions->CBClear->isEnabled());
    // Back in the year of the work date, the options can be used again.
    form->LESchooljaar->SetLookupID(2);
    EXPECT_TRUE(form->FOptions->CBWerkdatum->isEnabled());
    delete form;
}

TEST_F(ToewijzenInGroepTest, GroupsInGroepSendEightValues)
{
    auto* form = OpenInGroep<TMijnGroepenInGroepForm>("TMijnGroepenInGroepForm");
    ASSERT_NE(form, nullptr);
    // This screen does not offer the selection by leaving in the school year, so there is no such
    // action to find.
    EXPECT_EQ(form->findChild<QAction*>(S("ASelectUitDienstInSchooljaar")), nullptr);
    form->LEInstelling->SetLookupID(1);
    Trigger(form, "AActie");
    Trigger(form, "ASelectVandaagIndienst");
    ASSERT_EQ(form->FSelected.Count(), 1);
    form->FOptions->SetOperatie(1);
    Trigger(form, "AActie");
    ASSERT_EQ(form->FVerzonden.size(), 1);
    const QVariantList data = form->FVerzonden.at(0).toList();
    // Two values fewer than for the pupils. The login at position 0 and the date at position 6
    // keep their places, so whoever reads the data must know which of the two jobs it has.
    EXPECT_EQ(data.size(), 8);
    EXPECT_EQ(data.at(0).toInt(), 900);
    EXPECT_EQ(data.at(6).toDate(), QDate(2026, 12, 17));
    delete form;
}

} // namespace

namespace {

TEST_F(MijnLeerlingenTest, TheFillJobTakesThePupilsOfTheActiveDistribution)
{
    TMijnLeerlingenForm* form = OpenLijst();
    ASSERT_NE(form, nullptr);
    // Only the distributions given count.
    QVariantList data = form->JobData(8, QString()).toList();
    // The list mixes an id with something that is no number. The job must get through it without
    // adding a row.
    data[7] = S("1, x");
    form->ExecuteJob(180, -1, TQumoForm::CreateJobData(data));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 900")).toInt(), 0);
    data[7] = S("3");
    form->ExecuteJob(180, -1, TQumoForm::CreateJobData(data));
    // Katrien teaches pupils of the primary school's distribution (3).
    const int les = Value(S("SELECT COUNT(DISTINCT LVL_LEERLING_FK) FROM LESVERDELINGLEERLING JOIN LESVERDELINGDETAIL "
                            "ON LTD_ID = LVL_LESVERDELINGDETAIL_FK WHERE LTD_LESVERDELING_FK = 3 AND LTD_PERSONEEL_FK = 1"))
                        .toInt();
    ASSERT_GE(les, 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 900 AND FA_EXTRADATA = 2")).toInt(), les);
    // Each row points at the pupil's enrolment in the school.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING JOIN INUIT ON IU_ID = FA_SOURCE_FK AND IU_LEERLING_FK = "
                      "FA_SOURCE2_FK WHERE FA_GB_FK = 900 AND IU_SCHOOL_FK = 1"))
                  .toInt(),
              les);
    delete form;
}

} // namespace

namespace {

// The role map goes with the titulars' option only: the secondary school
// has no titular type, and its lists are filled all the same.
TEST_F(ToewijzenInGroepTest, TheRoleMapIsSentOnlyWithTheTitularsOption)
{
    // Only the test's own login in the secondary school: the demo school's
    // logins of Sofie Martens and of the administrator (Ann Smets) aside.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_ID IN (3, 5)"));
    // Selecting everyone has to give exactly one member here, which is why the other logins of
    // this institution were taken away first.
    auto* form = OpenInGroep<TMijnLeerlingenInGroepForm>("TMijnLeerlingenInGroepForm");
    ASSERT_NE(form, nullptr);
    form->LEInstelling->SetLookupID(2);
    ASSERT_EQ(form->ISID(), 2);
    Trigger(form, "AActie");
    Trigger(form, "ASelectAll");
    ASSERT_EQ(form->FSelected.Count(), 1);
    // Without bit 2 no map may be asked for. In institution 2 that would throw, because the type
    // TITU is missing there, and nothing would be sent.
    form->FOptions->SetOperatie(1 | 32);
    Trigger(form, "AActie");
    ASSERT_EQ(form->FVerzonden.size(), 1);
    EXPECT_EQ(form->FVerzonden.at(0).toList().at(8).toString(), QString());
    // The institution is locked once the staff is fetched, so the screen must be emptied before
    // another can be chosen.
    Trigger(form, "ALeegmaken");
    form->LEInstelling->SetLookupID(1);
    Trigger(form, "AActie");
    Trigger(form, "ASelectAll");
    form->FOptions->SetOperatie(2);
    Trigger(form, "AActie");
    // Again 1 and not 2: the list of what was sent starts afresh with each sending.
    ASSERT_EQ(form->FVerzonden.size(), 1);
    // No map was stored, so the default is sent: the titular type 6100 with role 1.
    EXPECT_EQ(form->FVerzonden.at(0).toList().at(8).toString(), S("6100=1"));
    delete form;
}

} // namespace

namespace {

TEST_F(MijnLeerlingenTest, TheGroupsFillTakesTheClassesOfTheDistributionOnce)
{
    auto* form = OpenLijst<TMijnGroepenForm>("TMijnGroepenForm");
    ASSERT_NE(form, nullptr);
    // Several pupils and lessons can point at the same class, hence the DISTINCT; the job should
    // make one group for it.
    const int klassen = Value(S("SELECT COUNT(DISTINCT LVL_KLAS_FK) FROM LESVERDELINGLEERLING JOIN LESVERDELINGDETAIL "
                                "ON LTD_ID = LVL_LESVERDELINGDETAIL_FK WHERE LTD_LESVERDELING_FK = 3 AND LTD_PERSONEEL_FK = 1"))
                            .toInt();
    ASSERT_GE(klassen, 1);
    // Runs twice without the clearing bit. The second run finds the groups in place and must not
    // add them again.
    for (int keer = 0; keer < 2; ++keer)
        form->ExecuteJob(300, -1, form->Frame()->JobData(8));
    // Type 0 is a class, the mask 2 is role 1, and FA_SOURCE2_FK is the institution.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_GB_FK = 900 AND FA_SOURCE3_FK = 0 AND FA_EXTRADATA = 2 "
                      "AND FA_SOURCE2_FK = 1")).toInt(),
              klassen);
    // Bit 1 alone empties the list and fills nothing in its place.
    form->ExecuteJob(300, -1, form->Frame()->JobData(1));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_GB_FK = 900")).toInt(), 0);
    delete form;
}

} // namespace

namespace {

// Ticks exactly the options in the options dialog that the next action
// shows, then closes it with OK or Annuleren.
void KiesOpties(int opties, bool ok)
{
    // Only registers what to do; the dialog appears with the next action, so this must be called
    // before that action is triggered. The values are captured by copy, because the handler runs
    // after this function has returned.
    Modaldialogs::OnModal<TMijnLeerlingOptiesDialog>([opties, ok](TMijnLeerlingOptiesDialog& dialog) {
        const std::pair<const char*, int> boxes[] = {{"CBClear", 1},         {"CBKlastitularis", 2}, {"CBRapporten", 4},
                                                     {"CBlesverdeling", 8}, {"CBWerkdatum", 16},    {"CBMijnGroepen", 32}};
        // Boxes that are absent or hidden are passed over, so the same helper works for the
        // pupils' and the groups' dialog. The visible ones are also unticked where the bit is
        // missing, so an earlier choice does not linger.
        for (const auto& [naam, bit] : boxes)
            if (auto* box = dialog.findChild<QCheckBox*>(S(naam)); box && box->isVisible())
                box->setChecked((opties & bit) != 0);
        dialog.findChild<QPushButton*>(S(ok ? "BOK" : "BAnnuleren"))->click();
    });
}

// Generation as the user runs it: the dialog's options decide the fill.
// Katrien is subject titular of 6A; one pupil left 6A a week before the
// work date, so he counts for the school year but not on the work date.
TEST_F(MijnLeerlingenTest, GenererenFillsWithTheOptionsChosenInTheDialog)
{
    Exec(S("INSERT INTO KLASVAKONDERDEEL (KV_ID, KV_KLAS_FK, KV_VAKONDERDEEL_ID, KV_VAK_ID, KV_TITULARIS_FK) "
           "VALUES (9100, 5, 1, 1, 1)"));
    // The line ends on 10 December, seven days before the work date. It overlaps the school year
    // but does not cover 17 December, so this pupil separates the two ways of counting.
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) "
           "VALUES (9200, 8, '2026-09-01', '2026-12-10', '-', 5)"));
    // Two periods overlap when each starts no later than the other ends. The line up to 10
    // December counts from 1 September, but not from 17 December. Passing the same date twice asks
    // for that single day.
    const auto inKlas = [this](const char* van, const char* tot) {
        return Value(QStringLiteral("SELECT COUNT(DISTINCT IU_LEERLING_FK) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                    "WHERE LB_KLASGROEP_FK = 5 AND LB_VAN <= '%2' AND LB_TOT >= '%1'")
                         .arg(S(van), S(tot)))
            .toInt();
    };
    const int opWerkdatum = inKlas("2026-12-17", "2026-12-17");
    const int inSchooljaar = inKlas("2026-09-01", "2027-06-30");
    ASSERT_GE(opWerkdatum, 1);
    // Exactly one more: the added line must make the difference, or the two fills below could not
    // be told apart.
    ASSERT_EQ(inSchooljaar, opWerkdatum + 1);

    TMijnLeerlingenForm* form = OpenLijst();
    ASSERT_NE(form, nullptr);
    const QString mijn = S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 900 AND FA_EXTRADATA = 2");

    // 1 clears, 4 takes the subject titular's classes and 16 limits them to the work date.
    KiesOpties(1 | 4 | 16, true);
    Trigger(form, "AModify");
    EXPECT_EQ(Value(mijn).toInt(), opWerkdatum);
    EXPECT_EQ(form->CDSMijnLeerlingen->RecordCount(), opWerkdatum) << "the list is read again";

    // Cancelling runs nothing, and keeps the last options.
    Exec(S("DELETE FROM MIJNLEERLING"));
    KiesOpties(1 | 4, false);
    Trigger(form, "AModify");
    EXPECT_EQ(Value(mijn).toInt(), 0);

    // Without 16 the whole school year counts, so the pupil who left is included.
    KiesOpties(1 | 4, true);
    Trigger(form, "AModify");
    EXPECT_EQ(Value(mijn).toInt(), inSchooljaar);

    // Without the subject titulars' option nothing of the sort is added.
    KiesOpties(1, true);
    Trigger(form, "AModify");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 900")).toInt(), 0);
    delete form;
}

// A lesson unit is picked from the school year of the work date, stored as
// group type 2 with its class, code and school year, and filling the
// pupils from "my groups" takes its pupils.
TEST_F(MijnLeerlingenTest, ALessonUnitIsAGroupWhosePupilsFillTheList)
{
    auto* form = OpenLijst<TMijnGroepenForm>("TMijnGroepenForm");
    ASSERT_NE(form, nullptr);
    TMijnGroepenFrame* frame = form->Frame();
    TQumoClientDataSet* lijst = frame->CDSMijnGroepen;
    TQumoClientDataSet* leseenheden = frame->Lijst(Mijngroepen::gtLeseenheid);
    ASSERT_NE(leseenheden, nullptr);
    ASSERT_TRUE(leseenheden->Active());
    // Only this school year's units: FR1 and FR2 of 6A.
    EXPECT_EQ(leseenheden->RecordCount(), 2);
    EXPECT_EQ(leseenheden->FieldByName(S("KR_CODE"))->DisplayLabel(), S("Klaspartitie"));
    EXPECT_EQ(leseenheden->FieldByName(S("KL_CODE"))->DisplayLabel(), S("Klascode"));
    EXPECT_EQ(leseenheden->FieldByName(S("LE_CODE"))->DisplayLabel(), S("Leseenheidcode"));

    // The search follows the tab: on the lesson units it finds a code.
    frame->PCGroepen->setCurrentIndex(Mijngroepen::gtLeseenheid);
    leseenheden->First();
    // Typed in small letters, the text finds the code FR2, so case does not matter.
    frame->findChild<QLineEdit*>(S("EZoeken"))->setText(S("fr2"));
    EXPECT_EQ(leseenheden->FieldByName(S("LE_CODE"))->AsString(), S("FR2"));
    // Matches the description and not a code. It also leaves FR1 as the current row, and that is
    // the row added below.
    frame->findChild<QLineEdit*>(S("EZoeken"))->setText(S("groep 1"));
    EXPECT_EQ(leseenheden->FieldByName(S("LE_CODE"))->AsString(), S("FR1"));

    frame->FraRollen->SetSelected(8);
    Trigger(form, "AAdd");
    ASSERT_EQ(lijst->RecordCount(), 1);
    EXPECT_EQ(lijst->FieldByName(S("KL_CODE"))->AsString(), S("6A"));
    EXPECT_EQ(lijst->FieldByName(S("CODE"))->AsString(), S("FR1"));
    EXPECT_EQ(lijst->FieldByName(S("OMSCHRIJVING"))->AsString(), S("Frans groep 1"));
    EXPECT_EQ(lijst->FieldByName(S("SCHOOLJAAR"))->AsString(), S("2026"));
    EXPECT_TRUE(lijst->FieldByName(S("FA_ROL3"))->AsBoolean());
    frame->Save();
    // Type 2, the lesson unit's own id 5 and the mask 8 for role 3.
    EXPECT_EQ(Rows(S("SELECT FA_SOURCE3_FK, FA_SOURCE_FK, FA_EXTRADATA FROM MIJNGROEP WHERE FA_GB_FK = 900")),
              QStringList{S("2|5|8")});
    // Read back from the server with the same class, code and school year.
    lijst->Close();
    lijst->Open();
    ASSERT_EQ(lijst->RecordCount(), 1);
    EXPECT_EQ(lijst->FieldByName(S("CODE"))->AsString(), S("FR1"));
    EXPECT_EQ(lijst->FieldByName(S("SCHOOLJAAR"))->AsString(), S("2026"));
    delete form;

    TMijnLeerlingenForm* leerlingen = OpenLijst();
    ASSERT_NE(leerlingen, nullptr);
    // Only 32, so nothing is cleared and the own groups are the single source. The role map plays
    // no part in it.
    leerlingen->ExecuteJob(180, -1, leerlingen->JobData(32, QString()));
    // The pupils of the unit take over the mask of the group, 8, and not the role 1 that the other
    // sources give.
    EXPECT_EQ(Rows(S("SELECT FA_SOURCE_FK, FA_EXTRADATA FROM MIJNLEERLING WHERE FA_GB_FK = 900 ORDER BY FA_SOURCE_FK")),
              (QStringList{S("1|8"), S("2|8"), S("3|8")}));
    delete leerlingen;
}

// The groups' generation: the subject titulars' classes, once; the
// scheduled fill 448 gives every teacher of the institution the classes of
// the active distribution.
TEST_F(MijnLeerlingenTest, TheGroupsTakeTheSubjectTitularsClassesAndTheScheduledDistributionFill)
{
    // Two subjects in class 5 and one in class 1. The two must give a single group, and the one of
    // last year none.
    Exec(S("INSERT INTO KLASVAKONDERDEEL (KV_ID, KV_KLAS_FK, KV_VAKONDERDEEL_ID, KV_VAK_ID, KV_TITULARIS_FK) "
           "VALUES (9100, 5, 1, 1, 1), (9101, 5, 2, 2, 1), (9102, 1, 1, 1, 1)"));
    auto* form = OpenLijst<TMijnGroepenForm>("TMijnGroepenForm");
    ASSERT_NE(form, nullptr);
    KiesOpties(1 | 4, true);
    Trigger(form, "AModify");
    // 5 is this school year's 6A; 1 is last year's class.
    EXPECT_EQ(Rows(S("SELECT FA_SOURCE3_FK, FA_SOURCE_FK, FA_SOURCE2_FK FROM MIJNGROEP WHERE FA_GB_FK = 900")),
              QStringList{S("0|5|1")});
    EXPECT_EQ(form->Frame()->CDSMijnGroepen->RecordCount(), 1);
    // The form remembers the options last confirmed: 1 + 4 = 5.
    EXPECT_EQ(form->Frame()->Operatie(), 1 | 4);

    Exec(S("DELETE FROM MIJNGROEP"));
    // The configuration of job 448 holds no date, so the expected number is worked out for today
    // and not for the work date.
    const QString vandaag = QDate::currentDate().toString(Qt::ISODate);
    // Counts the classes of the active distribution whose lessons run today. A missing start or
    // end leaves that side open.
    const int klassen = Value(QStringLiteral("SELECT COUNT(DISTINCT LVL_KLAS_FK) FROM LESVERDELINGLEERLING "
                                             "JOIN LESVERDELINGDETAIL ON LTD_ID = LVL_LESVERDELINGDETAIL_FK "
                                             "JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
                                             "WHERE LT_INSTELLING_FK = 1 AND LT_ACTIEF = '+' AND LTD_PERSONEEL_FK = 1 "
                                             "AND (LTD_VAN IS NULL OR LTD_VAN <= '%1') AND (LTD_TOT IS NULL OR LTD_TOT >= '%1')")
                                  .arg(vandaag))
                            .toInt();
    ASSERT_GE(klassen, 1);
    // Nothing chosen: nothing done.
    form->ExecuteJob(448, -1, TQumoForm::CreateJobData(QVariantList{-1, false}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP")).toInt(), 0);
    // The second run must find the groups of the first and leave the count as it is.
    for (int keer = 0; keer < 2; ++keer)
        form->ExecuteJob(448, -1, TQumoForm::CreateJobData(QVariantList{1, false}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_GB_FK = 900 AND FA_SOURCE3_FK = 0 AND FA_SOURCE2_FK = 1 "
                      "AND FA_EXTRADATA = 2")).toInt(),
              klassen);
    // The fill was asked for institution 1, so the other schools may not have gained any groups.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_SOURCE2_FK <> 1")).toInt(), 0);
    delete form;
}

} // namespace
