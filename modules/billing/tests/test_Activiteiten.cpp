// The activity flags of pupils and staff on the demo school, from their
// menu entries: the lists of an institution, the flag screen of the current
// person through the link "Activiteiten", the boxes named after the
// institution's parameters and the flags stored on the server.

#include "Moduletest.h"
#include "activities/Frmfactiviteit.h"
#include "rtl/Literal.h"

#include "Iscolor.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The fixture loads both modules after the base set-up and gives the tests three things: a pupils'
// list already placed on a pupil, queries that pick pupils and institutions from the demo data,
// and the expected captions to compare with. The helpers that open forms or run queries report
// through EXPECT, so a test still has to check what it gets back.
class ActiviteitenTest : public TModuleTest
{
protected:
    ActiviteitenTest() : TModuleTest("ActiviteitenTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The pupils' list from its menu entry on the institution of `leerling`,
    // on that pupil.
    ToLeerlingActForm* Leerlingen(qint64 leerling)
    {
        // The form is made from its class name, so the cast gives null both when nothing was made
        // and when another type came back. ASSERT cannot be used in a function that returns a
        // value, hence EXPECT followed by an explicit return of null.
        auto* lijst = dynamic_cast<ToLeerlingActForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToLeerlingActForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        lijst->show();
        auto* instellingen = dynamic_cast<ToInstellingLLForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        // The institution is chosen before the pupil, because the list goes with the current row
        // of its master browser. A failed Locate is reported, but the list is still returned, then
        // possibly on another row.
        EXPECT_TRUE(instellingen->CDSInstellingen->Locate(S("IS_ID"), Instelling(leerling)));
        EXPECT_TRUE(lijst->CDSPersonen->Locate(S("ID_ID"), leerling)) << leerling;
        return lijst;
    }

    // The institution follows from the pupil's career line on the fixed work date, both end dates
    // included. If several lines cover that date, the one that started last comes first. A line
    // without an end date does not match, as a comparison with NULL is not true.
    QVariant Instelling(qint64 leerling)
    {
        return Value(S("SELECT KL_INSTELLING_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                       "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                       "WHERE IU_LEERLING_FK = %1 AND LB_VAN <= '2026-12-17' AND LB_TOT >= '2026-12-17' "
                       "ORDER BY LB_VAN DESC")
                         .arg(leerling));
    }

    // A pupil with a career line on the work date in the institution.
    qint64 LeerlingIn(int instelling)
    {
        // MIN makes the choice repeatable on the same data. Without a matching pupil it still
        // yields one row holding NULL, which toLongLong turns into 0; that is why a caller can
        // test for a number above 0.
        return Value(S("SELECT MIN(IU_LEERLING_FK) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                       "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                       "WHERE KL_INSTELLING_FK = %1 AND LB_VAN <= '2026-12-17' AND LB_TOT >= '2026-12-17'")
                         .arg(instelling))
            .toLongLong();
    }

    // The captions come in the order of CBVlaggen, so index 0 belongs to flag 1 and index 3 to
    // flag 4.
    static QStringList Captions(const TfActiviteitForm* form)
    {
        QStringList captions;
        for (const TQumoDBCheckFlags* box : form->CBVlaggen)
            captions << box->text();
        return captions;
    }

    // These are the captions of flags without a name of their own. A test starts from this list
    // and overwrites just the entries its institution names, so a wrongly renamed box shows up as
    // well.
    static QStringList Standaard()
    {
        QStringList captions;
        for (int i = 1; i <= TfActiviteitForm::AantalVlaggen; ++i)
            captions << S("Vlag ") + QString::number(i);
        return captions;
    }
};

TEST_F(ActiviteitenTest, TheListsOpenFromTheirMenuEntries)
{
    for (const auto& [klasse, pad] : {std::pair{"ToLeerlingActForm", "Basisgegevens|Activiteiten|Leerlingen"},
                                      std::pair{"ToPersoneelActForm", "Basisgegevens|Activiteiten|Personeel"}}) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(klasse));
        ASSERT_NE(def, nullptr) << klasse;
        EXPECT_EQ(def->MenuPath, S(pad));
    }
    // The flag screens must have no menu path of their own: they are reached through the link of a
    // list, which supplies the person.
    for (const char* klasse : {"TfActiviteitForm", "TfActiviteitPSForm"}) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(klasse));
        ASSERT_NE(def, nullptr) << klasse;
        EXPECT_TRUE(def->MenuPath.isEmpty()) << klasse;
    }
    ToLeerlingActForm* lijst = Leerlingen(LeerlingIn(1));
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("Fact : Basisgegevens-Activiteiten-Leerlingen : leerlingen"));
    EXPECT_EQ(lijst->Group(), S("Activiteiten leerlingen"));
    QStringList links;
    // Only the offered links are collected here. The hidden link to the open invoices must stay
    // out of this list, yet still be found by its name below.
    for (const TQumoFormLink* link : lijst->OfferedFormLinks())
        links << link->Name + S(" ") + link->FormClassName;
    EXPECT_EQ(links, QStringList{S("Activiteiten TfActiviteitForm")});
    const TQumoFormLink* open = lijst->FormLinkByName(S("Openstaande facturen"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->FormClassName, S("ToLLFacOpenForm"));
    EXPECT_TRUE(open->ReadOnly);
    EXPECT_TRUE(open->Hidden);
    EXPECT_EQ(lijst->DefaultLink(), S("Activiteiten"));
}

// The extra parameters are stored before the forms open. AVC03 must end up at index 2 of the
// captions, while AVCX has no number after its prefix and so must leave the boxes as they were.
TEST_F(ActiviteitenTest, TheBoxesCarryTheNamesOfThePupilsInstitution)
{
    // Institution 2 names flags 1 and 4 and here flag 3 too; its codes with
    // 0 and 32 name nothing.
    for (const auto& [code, naam] : {std::pair{"AVC03", "Zwemmen"}, std::pair{"AVC00", "Nul"},
                                     std::pair{"AVC32", "Te groot"}, std::pair{"AVCX", "Geen nummer"}})
        Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
               "SELECT MAX(IP_ID) + 1, 2, 'LAVC', '%1', '%2' FROM INSTELLINGPARMTAB")
                 .arg(S(code), S(naam)));
    const qint64 eerste = LeerlingIn(1);
    const qint64 tweede = LeerlingIn(2);
    // LeerlingIn gives 0 when the demo data has no fitting pupil, and the rest of the test would
    // then compare the boxes of nobody.
    ASSERT_GT(eerste, 0);
    ASSERT_GT(tweede, 0);
    ToLeerlingActForm* lijst = Leerlingen(eerste);
    ASSERT_NE(lijst, nullptr);
    auto* vlaggen = dynamic_cast<TfActiviteitForm*>(lijst->OpenFormLink(S("Activiteiten")));
    ASSERT_NE(vlaggen, nullptr);
    EXPECT_EQ(vlaggen->Caption(), S("Fact : Basisgegevens-Activiteiten-Leerlingen : activiteiten"));
    EXPECT_EQ(vlaggen->TabCaption(), S("Activiteiten"));
    EXPECT_EQ(vlaggen->DefaultBrowserForm(), S("ToLeerlingActForm"));
    EXPECT_EQ(vlaggen->LBNota1->text(), S("Omschrijving van de vlagjes is per instelling wijzigbaar via de parameter LAVC."));
    EXPECT_EQ(vlaggen->LBNota2->text(), S("Het veldje Extra bevat de tekst die bovenaan de kolommen zal worden afgedrukt "
                                          "in de lijsten in plaats van een vraagteken."));
    EXPECT_EQ(vlaggen->SavIS_ID(), 1);
    QStringList verwacht = Standaard();
    verwacht[0] = S("Middagmaal");
    verwacht[1] = S("Naschoolse opvang");
    EXPECT_EQ(Captions(vlaggen), verwacht);

    // A pupil of the other institution: flag 2 back to its own caption,
    // flags 1, 3 and 4 named by that institution.
    auto* instellingen = dynamic_cast<ToInstellingLLForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // The flag screen stays open while the master and the list move under it. This checks that it
    // follows the current pupil and renames its boxes without being opened again.
    ASSERT_TRUE(instellingen->CDSInstellingen->Locate(S("IS_ID"), Instelling(tweede)));
    ASSERT_TRUE(lijst->CDSPersonen->Locate(S("ID_ID"), tweede));
    EXPECT_EQ(vlaggen->SavIS_ID(), 2);
    // The expectation is built anew instead of adjusted, so that index 1 is "Vlag 2" again and a
    // name left over from institution 1 makes the comparison fail.
    verwacht = Standaard();
    verwacht[0] = S("Warme maaltijd");
    verwacht[2] = S("Zwemmen");
    verwacht[3] = S("Avondstudie");
    EXPECT_EQ(Captions(vlaggen), verwacht);
    // The data set with the names must not stay open once the captions are set.
    EXPECT_FALSE(vlaggen->CDSNamen->Active());
}

// With 31 boxes, flag n stands for the value 1 shifted left by n - 1. All of them together give
// 2^31 - 1 = 2147483647, the largest signed 32-bit number.
TEST_F(ActiviteitenTest, AllFlagsOnStore2147483647)
{
    const qint64 leerling = LeerlingIn(1);
    ToLeerlingActForm* lijst = Leerlingen(leerling);
    ASSERT_NE(lijst, nullptr);
    // The key is taken from the list, so that the flag screen can be checked to be on the same
    // record and the stored value can be read back by it.
    const qint64 inschrijving = lijst->CDSPersonen->FieldByName(S("IU_ID"))->AsLargeInt();
    auto* vlaggen = dynamic_cast<TfActiviteitForm*>(lijst->OpenFormLink(S("Activiteiten")));
    ASSERT_NE(vlaggen, nullptr);
    ASSERT_EQ(vlaggen->CDSActiviteiten->FieldByName(S("IU_ID"))->AsLargeInt(), inschrijving);
    // A click toggles, so the total is right only if the pupil starts without flags; one that was
    // already set would be cleared here.
    for (TQumoDBCheckFlags* box : vlaggen->CBVlaggen)
        box->click();
    // Post completes the change in the data set and ApplyUpdates sends it to the server. Both must
    // come before the query, which reads the stored value and not that of the form.
    vlaggen->CDSActiviteiten->Post();
    vlaggen->CDSActiviteiten->ApplyUpdates(0);
    EXPECT_EQ(Value(S("SELECT IU_ACTIVITEITEN FROM INUIT WHERE IU_ID = %1").arg(inschrijving)).toLongLong(), 2147483647);
    // Unticking one flag clears its bit only.
    vlaggen->CBVlaggen.at(4)->click();
    vlaggen->CDSActiviteiten->Post();
    vlaggen->CDSActiviteiten->ApplyUpdates(0);
    EXPECT_EQ(Value(S("SELECT IU_ACTIVITEITEN FROM INUIT WHERE IU_ID = %1").arg(inschrijving)).toLongLong(),
              2147483647 - 16);
}

TEST_F(ActiviteitenTest, TheStaffInServiceOpenTheirServiceRelationsFlags)
{
    // Bart De Wilde's service relation at De Zonnebloem ended before the
    // work date.
    Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = '2026-08-31' WHERE DV_ID = 3"));
    // The value 1 sets flag 1 alone. It is stored before the list opens, and the first box must
    // show it as ticked further on.
    Exec(S("UPDATE DIENSTVERBAND SET DV_ACTIVITEITEN = 1 WHERE DV_ID = 1"));
    auto* lijst = dynamic_cast<ToPersoneelActForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToPersoneelActForm")));
    ASSERT_NE(lijst, nullptr);
    lijst->show();
    EXPECT_EQ(lijst->Caption(), S("Fact : Basisgegevens-Activiteiten-Personeel : personeel"));
    EXPECT_EQ(lijst->TabCaption(), S("Personeel"));
    EXPECT_EQ(lijst->DefaultBrowserForm(), S("ToInstellingPSForm"));
    auto* instellingen = dynamic_cast<ToInstellingPSForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->CDSInstellingen->Locate(S("IS_ID"), 1));
    // The expected rows come straight from the tables. An empty start or end date counts as open
    // here, unlike in the queries for pupils. DV_ID closes the sort order, so that two relations
    // of people with the same name keep a fixed place.
    const QStringList verwacht = Rows(S("SELECT PS_NAAM || ' ' || DV_ID FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = "
                                        "DV_PERSONEEL_FK WHERE DV_INSTELLING_FK = 1 AND (DV_VAN IS NULL OR DV_VAN <= "
                                        "'2026-12-17') AND (DV_TOT IS NULL OR DV_TOT >= '2026-12-17') "
                                        "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, DV_ID"));
    // Without this check two empty lists would compare as equal and the test would prove nothing.
    ASSERT_FALSE(verwacht.isEmpty());
    QStringList rijen;
    for (lijst->CDSPersonen->First(); !lijst->CDSPersonen->Eof(); lijst->CDSPersonen->Next()) {
        rijen << lijst->CDSPersonen->FieldByName(S("LL_NAAM"))->AsString() + S(" ")
                     + lijst->CDSPersonen->FieldByName(S("DV_ID"))->AsString();
        EXPECT_EQ(lijst->CDSPersonen->FieldByName(S("DV_ACTIEF"))->DisplayLabel(), S("Actief"));
    }
    EXPECT_EQ(rijen, verwacht);
    EXPECT_FALSE(rijen.join(S(",")).contains(S("De Wilde")));
    EXPECT_EQ(lijst->CDSPersonen->FieldByName(S("DV_ID"))->DisplayLabel(), S("Id Dienstverband"));
    EXPECT_FALSE(lijst->CDSPersonen->FieldByName(S("DV_ID"))->Visible());
    // The rows in their institution's colour (the current row the grid's own).
    if (rijen.size() >= 2) {
        // First makes row 0 the current one, so row 1 shows the institution's colour and not that
        // of the selection. This needs at least two rows.
        lijst->CDSPersonen->First();
        const QColor kleur = Iscolor::ColorToQColor(Iscolor::GetISColorFromID(1));
        EXPECT_EQ(lijst->GRPersonen->model()->data(lijst->GRPersonen->model()->index(1, 0), Qt::BackgroundRole)
                      .value<QColor>(),
                  kleur);
    }

    // The loop and the colour check have moved the cursor, so the wanted relation is looked up
    // again before the link opens the flags of the current row.
    ASSERT_TRUE(lijst->CDSPersonen->Locate(S("DV_ID"), 1));
    auto* vlaggen = dynamic_cast<TfActiviteitPSForm*>(lijst->OpenFormLink(S("Activiteiten")));
    ASSERT_NE(vlaggen, nullptr);
    EXPECT_EQ(vlaggen->Caption(), S("Fact : Basisgegevens-Activiteiten-Personeel : activiteiten"));
    EXPECT_EQ(vlaggen->Group(), S("Activiteiten personeel"));
    EXPECT_EQ(vlaggen->DefaultBrowserForm(), S("ToPersoneelActForm"));
    EXPECT_EQ(vlaggen->LBNota1->text(), S("Omschrijving van de vlagjes is per instelling wijzigbaar via de parameter PAVC."));
    // Staff names come from another parameter than those of pupils: in this same institution flag
    // 2 has a name for pupils, but keeps "Vlag 2" here.
    EXPECT_EQ(vlaggen->CBVlaggen.at(0)->text(), S("Middagmaal"));
    EXPECT_EQ(vlaggen->CBVlaggen.at(1)->text(), S("Vlag 2"));
    EXPECT_TRUE(vlaggen->CBVlaggen.at(0)->isChecked());
    EXPECT_FALSE(vlaggen->CBVlaggen.at(1)->isChecked());
    // Index 30 is flag 31, the highest bit. Together with flag 1, which was already set, the
    // stored value becomes 1 + 1073741824 = 1073741825.
    vlaggen->CBVlaggen.at(30)->click();
    vlaggen->CDSActiviteiten->Post();
    vlaggen->CDSActiviteiten->ApplyUpdates(0);
    EXPECT_EQ(Value(S("SELECT DV_ACTIVITEITEN FROM DIENSTVERBAND WHERE DV_ID = 1")).toLongLong(), 1 + (qint64(1) << 30));
}

} // namespace
