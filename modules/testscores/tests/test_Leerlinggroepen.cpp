// A teacher's pupil groups on the demo school, opened from their menu
// entries: the school years of the teacher's contract, standard groups per
// class with their grade, groups made and changed in the dialog, pupils
// added once, groups moved and copied between two teachers with job 184
// (asking a free code), and the prints of a group.

#include "Frmleerlinggroepen.h"
#include "Toetsgroepregels.h"
#include "Adminprefs.h"
#include "jobs/Toetsgroepjobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// IDs come back as text too, which is why the expectations compare with strings such as "27".
const auto Column = Datasetkolom::Waarden;

constexpr int cSintMichiels = 2;
// This is a row ID, not a year: ID 2 is school year 2026 and ID 1 is 2025.
constexpr int cSchooljaar2026 = 2;
// The teacher lookups take the staff member (5 or 3), while groups, job data and print parameters
// carry the contract (6 or 4). Mixing the two up would point to other rows.
constexpr int cAnnSmets = 5;     // the administrator's staff member, contract 6
constexpr int cSofieMartens = 3; // contract 4

// Besides loading the module, the fixture puts a recorder around the copy job. Tests can then
// check both what the form sent and what the server made of it.
class LeerlinggroepenTest : public TModuleTest
{
protected:
    LeerlinggroepenTest() : TModuleTest("LeerlinggroepenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
        // A copy of the real handler, taken before the recorder is registered under the same job.
        // The lambda holds this copy by value, so it calls the real work and not itself.
        const TServerJobHandler echt = FServer.Server().JobHandler(Toetsgroepjobs::JobKopieerLeerlingGroep);
        // Starts as a full copy, so only Execute is replaced and the other settings of the handler
        // stay as they were.
        TServerJobHandler opgenomen = echt;
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Noted before the real handler runs, so a call that fails there is recorded as well.
            FJobIDs << jobID;
            FJobData << data.toList();
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Toetsgroepjobs::JobKopieerLeerlingGroep, opgenomen);
    }

    // The administrator's "my pupils": two pupils of 1A (grade 1) and two
    // of a class 2B whose grade reads "NVT", all of Sint-Michiels in 2026.
    void MijnLeerlingen()
    {
        // Careers point to a grade by row ID, so these two rows come before the updates below.
        // Code 1 reads as a number; NVT does not and leaves a standard group without a grade.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (94701, 'LJ', '1', 'Eerste leerjaar'), "
               "(94702, 'LJ', 'NVT', 'Niet van toepassing')"));
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING) "
               "VALUES (94701, 2, 2, '2B', 'Tweede jaar B')"));
        Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES (94701, 94701, '2B', '2B')"));
        // Moves two careers to the new class 2B, so the four pupils fall into two classes, each
        // with its own grade.
        Exec(S("UPDATE LOOPBAAN SET LB_KLASGROEP_FK = 94701, LB_LEERJAAR_FKP = 94702 WHERE LB_ID IN (35, 36)"));
        Exec(S("UPDATE LOOPBAAN SET LB_LEERJAAR_FKP = 94701 WHERE LB_ID IN (27, 28)"));
        // Gives each pupil a class number of their own, equal to the career ID.
        Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = LB_ID WHERE LB_ID IN (27, 28, 35, 36)"));
        // Comes last, since it builds the list from the careers changed above. The rows belong to
        // the session's user, and their keys are 94700 plus the career ID, so career 27 gives
        // 94727.
        Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
               "SELECT 94700 + LB_ID, %1, IU_ID, IU_LEERLING_FK, LB_ID, 0 FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
               "WHERE LB_ID IN (27, 28, 35, 36)")
                 .arg(FServer.Session()->UserID()));
    }

    // Chooses the institution only when the form did not already do so, which avoids a needless
    // second change. Returns null when the form does not open.
    TMijnleerlingGroepenForm* OpenMijnGroepen()
    {
        auto* form = OpenFromMenu<TMijnleerlingGroepenForm>();
        if (form && form->LUInstelling()->GetLookupID() != cSintMichiels)
            form->LUInstelling()->SetLookupID(cSintMichiels);
        return form;
    }

    // Makes a group of grade 3 in school year 2026. The second argument is the contract, not the
    // staff member: Groep(94720, 6, "3A") gives Ann Smets a group 3A described as "Groep 3A".
    void Groep(int id, int contract, const char* code)
    {
        Exec(S("INSERT INTO TOETSLEERLINGGROEP (TL_ID, TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR, TL_DIENSTVERBAND_FK, "
               "TL_SCHOOLJAAR_FK) VALUES (%1, '%2', 'Groep %2', 3, %3, 2)")
                 .arg(id)
                 .arg(S(code))
                 .arg(contract));
    }

    // Filled by the recorder in SetUp, one entry per call and at the same index as FJobData. It
    // holds the ID passed with the call, not the job's number 184.
    QList<int> FJobIDs;
    QList<QVariantList> FJobData;
    QTemporaryDir FDir;
};

TEST_F(LeerlinggroepenTest, StandardGroupsPerClassTakeTheClassGradeAndTheirPupils)
{
    MijnLeerlingen();
    auto* form = OpenMijnGroepen();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Mijn leerlinggroepen"));
    // The test never sets the school year; the form chose it on opening.
    EXPECT_EQ(form->LUSchooljaar()->GetLookupID(), cSchooljaar2026);
    EXPECT_TRUE(form->CDSGroepen()->Active());
    EXPECT_EQ(Column(*form->CDSMijnLeerlingen(), "LB_ID"), (QStringList{S("27"), S("28"), S("35"), S("36")}));
    // No group exists yet, so there is none to change.
    EXPECT_FALSE(Enabled(form, "AGroepWijzigen"));

    Trigger(form, "AStandaardGroepen");
    // An empty grade is written as 'leeg', which keeps it apart from a stored 0. Class 1A takes
    // grade 1, and 2B, whose grade reads NVT, stays empty.
    EXPECT_EQ(Rows(S("SELECT TL_CODE, TL_OMSCHRIJVING, COALESCE(CAST(TL_LEERJAAR AS VARCHAR(5)), 'leeg'), "
                     "TL_DIENSTVERBAND_FK, TL_SCHOOLJAAR_FK FROM TOETSLEERLINGGROEP WHERE TL_SCHOOLJAAR_FK = 2 ORDER BY TL_CODE")),
              (QStringList{S("T Klas 1A|T Klas 1A|1|6|2"), S("T Klas 2B|T Klas 2B|leeg|6|2")}));
    // Each pupil must land in the group of their own class: careers 27 and 28 in 1A, 35 and 36 in
    // 2B.
    EXPECT_EQ(Rows(S("SELECT TL_CODE, TLD_INUIT_FK, TLD_LOOPBAAN_FK FROM TOETSLEERLINGGROEPDETAIL "
                     "JOIN TOETSLEERLINGGROEP ON TL_ID = TLD_TOETSLEERLINGGROEP_FK WHERE TL_SCHOOLJAAR_FK = 2 ORDER BY TLD_LOOPBAAN_FK")),
              (QStringList{S("T Klas 1A|21|27"), S("T Klas 1A|22|28"), S("T Klas 2B|15|35"), S("T Klas 2B|16|36")}));
    // Two groups: none chosen, and the action is done once a group exists.
    EXPECT_EQ(form->LUGroep()->GetLookupID(), -1);
    EXPECT_FALSE(form->CDSLeden()->Active());
    EXPECT_FALSE(Enabled(form, "AStandaardGroepen"));
    // Making the standard groups asks nothing and reports nothing.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(LeerlinggroepenTest, AStandardGroupOfALongClassCodeIsCalledByTheClassCode)
{
    // A group code holds at most 10 characters. "T Klas 1A" has 9 and fits; "T Klas 3ABC" would
    // have 11, so the bare class code is used. The spaces around the class code are trimmed first.
    EXPECT_EQ(Toetsgroepregels::StandaardGroepCode(S(" 1A ")), S("T Klas 1A"));
    EXPECT_EQ(Toetsgroepregels::StandaardGroepCode(S("3ABC")), S("3ABC"));
    // The description is not bound to those 10 characters and keeps the prefix.
    EXPECT_EQ(Toetsgroepregels::StandaardGroepOmschrijving(S("3ABC")), S("T Klas 3ABC"));
    // Only a grade that was found and reads as a number gives a value, here 4. The others give an
    // empty QVariant, which is stored as no grade and not as 0.
    const struct
    {
        bool Gevonden;
        const char* Code;
        QVariant Leerjaar;
    } cases[] = {{false, "", QVariant()}, {true, "NVT", QVariant()}, {true, "?", QVariant()}, {true, "4", QVariant(4)},
                 {true, "x", QVariant()}};
    for (const auto& c : cases)
        EXPECT_EQ(Toetsgroepregels::StandaardGroepLeerjaar(c.Gevonden, S(c.Code)), c.Leerjaar) << c.Code;

    // On the screen: a class 10ABCDEF gives the group 10ABCDEF.
    MijnLeerlingen();
    // Eight characters by itself, but 15 with the prefix, so the short form is needed here as
    // well.
    Exec(S("UPDATE KLAS SET KL_CODE = '10ABCDEF' WHERE KL_ID = 94701"));
    auto* form = OpenMijnGroepen();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AStandaardGroepen");
    // Sorted by ID to show the order in which the groups were made: 10ABCDEF before 1A, as text
    // order puts it.
    EXPECT_EQ(Rows(S("SELECT TL_CODE, TL_OMSCHRIJVING FROM TOETSLEERLINGGROEP WHERE TL_SCHOOLJAAR_FK = 2 ORDER BY TL_ID")),
              (QStringList{S("10ABCDEF|T Klas 10ABCDEF"), S("T Klas 1A|T Klas 1A")}));
}

TEST_F(LeerlinggroepenTest, OnlySchoolYearsOfTheContractAndAWarningForPupilsOfAnotherYear)
{
    MijnLeerlingen();
    // Ann Smets's contract starts in 2026: school year 2025 is not offered.
    Exec(S("UPDATE DIENSTVERBAND SET DV_VAN = '2026-09-01' WHERE DV_ID = 6"));
    auto* form = OpenMijnGroepen();
    ASSERT_NE(form, nullptr);
    // The list keeps years 2026 and 2027 by their IDs 2 and 3; ID 1 ends before the contract
    // starts.
    EXPECT_EQ(Column(*form->CDSSchooljaren(), "SJ_ID"), (QStringList{S("2"), S("3")}));
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    // One that ended in June 2026 has 2025 only.
    Exec(S("UPDATE DIENSTVERBAND SET DV_VAN = '2020-09-01', DV_TOT = '2026-06-30' WHERE DV_ID = 6"));
    // Contract 92901 is ended in 2020 as well, so that it cannot bring later years into the list.
    Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = '2020-06-30' WHERE DV_ID = 92901"));
    // Moves the working date into school year 2025, inside the shortened contract, before the form
    // is opened again.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    // The open form already has its list of years, so it is thrown away and a new one is opened on
    // the changed contract.
    delete form;
    form = OpenMijnGroepen();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(*form->CDSSchooljaren(), "SJ_ID"), QStringList{S("1")});
    // 2025 warns once that the pupils' classes are of another year.
    EXPECT_EQ(form->LUSchooljaar()->GetLookupID(), 1);
    // The whole list is compared, so a second warning would fail too. The pupils' classes are of
    // 2026, while the only year offered is 2025.
    EXPECT_EQ(FDialogs.Texts(), QStringList{Toetsgroepregels::KlassenSchooljaarTekst()});
    EXPECT_EQ(Toetsgroepregels::KlassenSchooljaarTekst(),
              S("Opgelet! De klassen in 'Mijn Leerlingen' komen niet overeen met het gekozen schooljaar."));
}

TEST_F(LeerlinggroepenTest, TheDialogMakesAndChangesAGroupAndPupilsAreAddedOnce)
{
    MijnLeerlingen();
    // The grade is NULL on purpose: the last part of this test opens the dialog on this group.
    Exec(S("INSERT INTO TOETSLEERLINGGROEP (TL_ID, TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR, TL_DIENSTVERBAND_FK, "
           "TL_SCHOOLJAAR_FK) VALUES (94710, 'OUD', 'Zonder leerjaar', NULL, 6, 2)"));
    auto* form = OpenMijnGroepen();
    ASSERT_NE(form, nullptr);

    // A new group without touching the grade: grade 0; it becomes the chosen one.
    Modaldialogs::OnModal<TLeerlingGroepDialog>([](TLeerlingGroepDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Groep leerlingen: Nieuwe groep aanmaken"));
        EXPECT_EQ(d.CBLeerjaar()->currentText(), S("0"));
        // The list of grades is fixed in length; its first choice, 0, stands for a grade left
        // alone.
        EXPECT_EQ(d.CBLeerjaar()->count(), 14);
        // The same limit of 10 that the server puts on a code in the copy job.
        EXPECT_EQ(d.EDCode()->maxLength(), 10);
        d.EDCode()->setText(S("LEES"));
        d.EDOmschrijving()->setText(S("Leesgroep"));
        d.accept();
    });
    // The handler for the dialog is set before this trigger, because the trigger returns only once
    // the dialog is closed.
    Trigger(form, "ANieuweGroep");
    // The key is given out on insert, so it is looked up by code. It is kept as text to be pasted
    // into the queries below.
    const QString nieuw = Value(S("SELECT TL_ID FROM TOETSLEERLINGGROEP WHERE TL_CODE = 'LEES'")).toString();
    // A grade left alone in the dialog is stored as 0, unlike a standard group without a grade,
    // which stays empty.
    EXPECT_EQ(Rows(S("SELECT TL_OMSCHRIJVING, TL_LEERJAAR, TL_DIENSTVERBAND_FK FROM TOETSLEERLINGGROEP WHERE TL_CODE = 'LEES'")),
              QStringList{S("Leesgroep|0|6")});
    EXPECT_EQ(QString::number(form->LUGroep()->GetLookupID()), nieuw);
    EXPECT_TRUE(form->CDSLeden()->Active());

    // Pupils are added once: the current one, then all others.
    Trigger(form, "AToevoegen");
    // Adding works on the current pupil, who is a member by now, so the action is switched off to
    // prevent a double.
    EXPECT_FALSE(Enabled(form, "AToevoegen")) << "the current pupil is in the group";
    Trigger(form, "AAllesToevoegen");
    // Four rows and not five: adding all takes the three pupils still missing and passes over the
    // one already in the group.
    EXPECT_EQ(Rows(S("SELECT TLD_INUIT_FK, TLD_LOOPBAAN_FK FROM TOETSLEERLINGGROEPDETAIL WHERE TLD_TOETSLEERLINGGROEP_FK = ")
                   + nieuw + S(" ORDER BY TLD_LOOPBAAN_FK")),
              (QStringList{S("21|27"), S("22|28"), S("15|35"), S("16|36")}));
    EXPECT_EQ(Column(*form->CDSLeden(), "LL_NAAM").size(), 4);
    Trigger(form, "AAllesVerwijderen");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TOETSLEERLINGGROEPDETAIL WHERE TLD_TOETSLEERLINGGROEP_FK = ") + nieuw).toInt(), 0);

    // A group whose grade is empty shows 0 and stores 0.
    form->LUGroep()->SetLookupID(94710);
    // Accepted without a change, so what is stored afterwards comes from how the dialog shows an
    // empty grade.
    Modaldialogs::OnModal<TLeerlingGroepDialog>([](TLeerlingGroepDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Groep leerlingen: Bestaande groep wijzigen"));
        EXPECT_EQ(d.EDCode()->text(), S("OUD"));
        EXPECT_EQ(d.CBLeerjaar()->currentText(), S("0"));
        d.accept();
    });
    Trigger(form, "AGroepWijzigen");
    // Compared as text, because an empty field would also give 0 as a number and the difference
    // would be lost.
    EXPECT_EQ(Value(S("SELECT TL_LEERJAAR FROM TOETSLEERLINGGROEP WHERE TL_ID = 94710")).toString(), S("0"));

    // Deleting empties the choice.
    Trigger(form, "AGroepVerwijderen");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TOETSLEERLINGGROEP WHERE TL_ID = 94710")).toInt(), 0);
    // With the group gone the choice falls back to none, and the list of members closes with it.
    EXPECT_EQ(form->LUGroep()->GetLookupID(), -1);
    EXPECT_FALSE(form->CDSLeden()->Active());
}

TEST_F(LeerlinggroepenTest, TheGroupPrintListsItsPupils)
{
    MijnLeerlingen();
    auto* form = OpenMijnGroepen();
    ASSERT_NE(form, nullptr);
    // Makes the groups through the form itself, so the print has a group with real members.
    Trigger(form, "AStandaardGroepen");
    // The group's key is not known beforehand, so it is fetched by its code.
    form->LUGroep()->SetLookupID(Value(S("SELECT TL_ID FROM TOETSLEERLINGGROEP WHERE TL_CODE = 'T Klas 2B'")).toLongLong());
    QStringList params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& lines) { params = lines; };
    // Both reports write to the same file, and the text is read right after each export, before
    // the next one replaces it.
    for (const char* rapport : {"Overzicht leerlinggroep", "Overzicht leerlinggroep met vakje punten"}) {
        const QString pdf = FDir.filePath(S("groep.pdf"));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const char* naam : {"2B"})
            EXPECT_TRUE(tekst.contains(S(naam))) << rapport << ": " << tekst.toStdString();
        // Enrolment 15 is one of the two pupils moved to class 2B, so the name has to be on this
        // group's print.
        const QString leerling = Value(S("SELECT LL_NAAM FROM LEERLING JOIN INUIT ON IU_LEERLING_FK = LL_ID WHERE IU_ID = 15")).toString();
        EXPECT_TRUE(tekst.contains(leerling)) << rapport << ": " << tekst.toStdString();
    }
    // The hook overwrites the list at each print, so these are the parameters of the second
    // report.
    EXPECT_TRUE(params.contains(S("DV_ID=6"))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("SJ_ID=2")));
    const QString pdf = FDir.filePath(S("alle.pdf"));
    form->ReportExport(S("Overzicht leerlinggroep voor alle groepen in een schooljaar"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // Group 2B is still the chosen one; finding 1A as well shows that this report covers the whole
    // year.
    EXPECT_TRUE(tekst.contains(S("T Klas 1A")) && tekst.contains(S("T Klas 2B"))) << tekst.toStdString();
}

// ---------------------------------------------------------------- two teachers

class CopyLeerlinggroepenTest : public LeerlinggroepenTest
{
protected:
    // Leaves the form ready for copying: side 1, the left, holds Ann Smets with contract 6, and
    // side 2, the right, Sofie Martens with contract 4. Returns null when the form does not open.
    TCopyLeerlingGroepenForm* Open()
    {
        auto* form = OpenFromMenu<TCopyLeerlingGroepenForm>();
        if (!form)
            return nullptr;
        form->LUInstelling()->SetLookupID(cSintMichiels);
        EXPECT_EQ(form->LUSchooljaar()->GetLookupID(), cSchooljaar2026);
        EXPECT_TRUE(form->AOphalen()->isEnabled());
        // The fetch opens the list of teachers, so the teachers on both sides are chosen after it.
        form->AOphalen()->trigger();
        EXPECT_TRUE(form->CDSLeerkrachten()->Active());
        form->Zijde(1).Leerkracht->SetLookupID(cAnnSmets);
        form->Zijde(2).Leerkracht->SetLookupID(cSofieMartens);
        return form;
    }
};

TEST_F(CopyLeerlinggroepenTest, MovingAGroupAsksForAFreeCodeAndRunsJob184)
{
    // Both teachers get a 3A, so the move has to ask for another code. The 3B on the right makes
    // the first answer fail as well.
    Groep(94720, 6, "3A");
    Groep(94721, 4, "3A");
    Groep(94722, 4, "3B");
    Exec(S("INSERT INTO TOETSLEERLINGGROEPDETAIL (TLD_ID, TLD_TOETSLEERLINGGROEP_FK, TLD_INUIT_FK, TLD_LOOPBAAN_FK) "
           "VALUES (94720, 94720, 21, 27)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Beheer leerlinggroepen leerkrachten"));
    EXPECT_EQ(Column(*form->Zijde(1).Groepen, "TL_CODE"), QStringList{S("3A")});
    EXPECT_EQ(Column(*form->Zijde(2).Groepen, "TL_CODE"), (QStringList{S("3A"), S("3B")}));

    // Asked until the code is free; cancelling changes nothing.
    FDialogs.ExpectInputCancel(S("Nieuwe code"));
    Trigger(form, "AVerplaatsenRechts");
    // Cancelling the question ends the action before anything goes to the server.
    EXPECT_TRUE(FJobIDs.isEmpty());
    // The answers are used in order, one per question. 3B is taken on the right, so the form asks
    // again and gets 3C, which is free.
    FDialogs.ExpectInput(S("3B"), S("Nieuwe code"));
    FDialogs.ExpectInput(S("3C"), S("Nieuwe code"));
    Trigger(form, "AVerplaatsenRechts");
    // One call only: the code 3B was turned down by the form and never sent.
    ASSERT_EQ(FJobIDs, QList<int>{-1});
    // The data in order: source contract, group, target contract, 0 for a move or 1 for a copy,
    // and the code to use.
    EXPECT_EQ(FJobData.first(), (QVariantList{6, 94720, 4, 0, S("3C")}));
    QStringList vragen;
    for (int i = 0; i < FDialogs.Count(); ++i)
        vragen << FDialogs.Records().at(i).Caption;
    // Three questions in all, the cancelled one included. Each names the code that clashed, so the
    // last one mentions the 3B just typed.
    EXPECT_EQ(vragen, (QStringList{S("Leerlinggroep <3A> bestaat reeds!!!"), S("Leerlinggroep <3A> bestaat reeds!!!"),
                                   S("Leerlinggroep <3B> bestaat reeds!!!")}));
    // Contract 4 and code 3C joined as one text. The row keeps its ID 94720, so a move changes the
    // group itself and makes no new one.
    EXPECT_EQ(Value(S("SELECT TL_DIENSTVERBAND_FK || TL_CODE FROM TOETSLEERLINGGROEP WHERE TL_ID = 94720")).toString(),
              S("43C"));
    // Both sides read again after a move.
    EXPECT_TRUE(form->Zijde(1).Groepen->IsEmpty());
    EXPECT_EQ(Column(*form->Zijde(2).Groepen, "TL_CODE"), (QStringList{S("3A"), S("3B"), S("3C")}));
    // Nothing is left on the left side, so there is nothing to move.
    EXPECT_FALSE(Enabled(form, "AVerplaatsenRechts"));

    // A copy to the left keeps the right side and copies the members.
    form->Zijde(2).Groepen->Locate(S("TL_CODE"), S("3C"));
    Trigger(form, "ACopierenLinks");
    // No code is asked for this time, because the left side has no 3C; the group goes under its
    // own code.
    EXPECT_EQ(FJobData.last(), (QVariantList{4, 94720, 6, 1, S("3C")}));
    EXPECT_EQ(Column(*form->Zijde(1).Groepen, "TL_CODE"), QStringList{S("3C")});
    // The original is now under contract 4, so the members found under contract 6 in this year
    // belong to the copy.
    EXPECT_EQ(Rows(S("SELECT TLD_INUIT_FK FROM TOETSLEERLINGGROEPDETAIL JOIN TOETSLEERLINGGROEP ON TL_ID = "
                     "TLD_TOETSLEERLINGGROEP_FK WHERE TL_DIENSTVERBAND_FK = 6 AND TL_SCHOOLJAAR_FK = 2")),
              QStringList{S("21")});
    EXPECT_EQ(Column(*form->Zijde(2).Groepen, "TL_CODE").size(), 3);
}

TEST_F(CopyLeerlinggroepenTest, TheServerRefusesAGroupOfAnotherTeacherOrATakenCode)
{
    Groep(94720, 6, "3A");
    Groep(94721, 4, "3A");
    // The data goes straight to the server without the form, so these are the server's own checks.
    // Each case has one thing wrong: group 94720 is not of contract 4, code 3A is taken at
    // contract 4, and the last code has 11 characters.
    for (const auto& [data, tekst] :
         {std::pair{QVariantList{4, 94720, 6, 0, S("X")}, "hoort niet bij"},
          std::pair{QVariantList{6, 94720, 4, 0, S("3A")}, "Leerlinggroep <3A> bestaat reeds!!!"},
          std::pair{QVariantList{6, 94720, 4, 1, S("12345678901")}, "1 tot 10 tekens"}}) {
        try {
            FServer.Session()->ExecuteJob(184, -1, QVariant(data));
            // Reached only when the job did not throw, which is itself a failure.
            ADD_FAILURE() << tekst;
        } catch (const std::exception& e) {
            // Only a part of the text is looked for, so wording around it does not matter.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S(tekst))) << e.what();
        }
    }
    // Two refused moves and one refused copy must leave both groups as they were, with no third
    // row.
    EXPECT_EQ(Rows(S("SELECT TL_ID, TL_DIENSTVERBAND_FK, TL_CODE FROM TOETSLEERLINGGROEP WHERE TL_SCHOOLJAAR_FK = 2 ORDER BY TL_ID")),
              (QStringList{S("94720|6|3A"), S("94721|4|3A")}));
}

TEST_F(CopyLeerlinggroepenTest, ThePrintIsForTheTeacherChosenInTheDialog)
{
    Groep(94721, 4, "3A");
    Exec(S("INSERT INTO TOETSLEERLINGGROEPDETAIL (TLD_ID, TLD_TOETSLEERLINGGROEP_FK, TLD_INUIT_FK, TLD_LOOPBAAN_FK) "
           "VALUES (94721, 94721, 22, 28)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QStringList params;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& lines) { params = lines; };
    // The print itself opens this dialog, so the handler has to be in place before the export
    // starts.
    Modaldialogs::OnModal<TCopyLeerlingGroepenDialog>([](TCopyLeerlingGroepenDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Keuze leerkracht tbv afdruk"));
        EXPECT_TRUE(d.RBLeerkracht1()->isEnabled());
        d.RBLeerkracht2()->setChecked(true);
        d.accept();
    });
    const QString pdf = FDir.filePath(S("lk.pdf"));
    form->ReportExport(S("Overzicht leerlinggroep"), S("PDF"), pdf, false);
    EXPECT_EQ(form->AfdrukLeerkracht(), 2);
    // The choice in the dialog decides both parameters: the group of the right side and the
    // contract that goes with it.
    EXPECT_TRUE(params.contains(S("TL_ID=94721"))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("DV_ID=4")));
    const QString leerling = Value(S("SELECT LL_NAAM FROM LEERLING JOIN INUIT ON IU_LEERLING_FK = LL_ID WHERE IU_ID = 22")).toString();
    EXPECT_TRUE(Pdftext::Text(pdf).contains(leerling));

    // Without a teacher on the first side it reads N/A and is disabled.
    form->Zijde(1).Leerkracht->SetLookupID(-1);
    // The expectations of this part sit in the handler and run when the export below opens the
    // dialog.
    Modaldialogs::OnModal<TCopyLeerlingGroepenDialog>([](TCopyLeerlingGroepenDialog& d) {
        EXPECT_EQ(d.RBLeerkracht1()->text(), S("N/A"));
        EXPECT_FALSE(d.RBLeerkracht1()->isEnabled());
        d.reject();
    });
    form->ReportExport(S("Overzicht leerlinggroep"), S("PDF"), FDir.filePath(S("geen.pdf")), false);
}

} // namespace

namespace {

TEST_F(LeerlinggroepenTest, MyPupilsAreTheSessionsWhateverUserIsSent)
{
    MijnLeerlingen();
    // Sofie Martens's login has pupils of her own in the demo.
    TQumoClientDataSet lijst(S("DSPBrowseMijnLeerlingen"));
    // The query is opened directly on the connection, without a form, so the user ID can be set to
    // something the form would not send.
    lijst.SetConnection(FServer.Connection());
    lijst.ParamByName(S("U_ID"))->SetValue(901);
    lijst.Open();
    // These are the pupils that MijnLeerlingen gave to the session's user, although user 901 was
    // asked for.
    EXPECT_EQ(Column(lijst, "LB_ID"), (QStringList{S("27"), S("28"), S("35"), S("36")}));
    // User 901 must have pupils too, otherwise the result above would not show that the ID sent
    // was set aside.
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 901")).toInt(), 0);
}

} // namespace
