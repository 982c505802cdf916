// My pupils with a care file, the synchronisation of my pupils and the
// settings of the unread-interventions job, opened from the "Leerlingen"
// menu (the job dialog as the scheduler opens it) on the demo school.

#include "Frmllozorgfiche.h"
#include "Frmsynchroniseermijnleerlingen.h"
#include "Pupilcaretest.h"

#include "Pdftext.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// Fixture for the care list, the synchronisation and the job dialog, with one helper that fills
// the table of my pupils.
class LlomijnleerlingenTest : public TPupilcareTest
{
protected:
    LlomijnleerlingenTest() : TPupilcareTest("LlomijnleerlingenTest") {}

    // Adds one row to the user's pupils. The caller picks the id, which must still be free. A null
    // loopbaan becomes the SQL word NULL, for a pupil without a career. Each arg() call fills the
    // lowest marker left, so the chain follows the column order, where the enrolment comes before
    // the pupil, and not the order of the parameters.
    void MijnLeerling(int gebruiker, int leerling, int inuit, const QVariant& loopbaan, int id)
    {
        Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
               "VALUES (%1, %2, %3, %4, %5, 2)")
                 .arg(id)
                 .arg(gebruiker)
                 .arg(inuit)
                 .arg(leerling)
                 .arg(loopbaan.isNull() ? S("NULL") : loopbaan.toString()));
    }
};

// Goes from kind to item to print on one form. Choosing a kind fills the items at once, while the
// pupils are fetched when the apply button is clicked.
TEST_F(LlomijnleerlingenTest, ACareKindListsMyPupilsWithAnEntryOfItsAreaAndAnItemNarrowsIt)
{
    auto* form = OpenFromMenu<TLLOLeerlingMetZorgficheForm>(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LLvolg Overzicht leerlingen met zorgfiche"));
    const int ik = form->GetConnection()->UserID();
    MijnLeerling(ik, 1, 1, 21, 13390);
    MijnLeerling(ik, 2, 2, QVariant(), 13391);
    // Pupil 2 has a social item, Lotte a medical and a learning one.
    Exec(S("INSERT INTO LEERLINGZORG (LZ_ID, LZ_LEERLING_FK, LZ_GEBIED, LZ_TYPE_FKP) "
           "SELECT 90, 2, 3, P_ID FROM PARMTAB WHERE P_TYPE = 'TLZS' AND P_CODE = 'PES'"));
    // Nothing is chosen yet, so there is nothing to apply; the same holds again after clearing at
    // the end.
    EXPECT_FALSE(Control<QAbstractButton>(form, "BToepassen")->isEnabled());
    // The ids are looked up by type and code, so the test does not depend on the numbers the demo
    // data gives them.
    const qint64 medisch = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TLZF' AND P_CODE = 'TLZM'")).toLongLong();
    const qint64 sociaal = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TLZF' AND P_CODE = 'TLZS'")).toLongLong();
    // Setting the id is followed by a call of the handler, which works out the care area and
    // narrows the items to it.
    const auto kies = [&](qint64 soort) {
        Control<TQumoLookupEdit>(form, "LUSoort")->SetLookupID(soort);
        Control<TQumoLookupEdit>(form, "LUSoort")->OnChange();
    };
    kies(medisch);
    EXPECT_EQ(form->Zorggebied(), 1);
    EXPECT_EQ(Waarden(*form->CDSItems(), "P_CODE"), (QStringList{S("ALL"), S("AST")}));
    Control<QAbstractButton>(form, "BToepassen")->click();
    // Both pupils are in the user's list, so it is the care area that leaves one of them out each
    // time.
    EXPECT_EQ(Waarden(*form->CDSLeerlingen(), "LL_ID"), QStringList{S("1")});
    kies(sociaal);
    Control<QAbstractButton>(form, "BToepassen")->click();
    EXPECT_EQ(Waarden(*form->CDSLeerlingen(), "LL_ID"), QStringList{S("2")});
    // An item of the area that nobody has lists nobody.
    kies(medisch);
    // No OnChange is called for the item: the apply button reads the widget itself.
    Control<TQumoLookupEdit>(form, "LUItem")
        ->SetLookupID(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TLZM' AND P_CODE = 'AST'")).toLongLong());
    Control<QAbstractButton>(form, "BToepassen")->click();
    EXPECT_TRUE(Waarden(*form->CDSLeerlingen(), "LL_ID").isEmpty());

    // The print of the list, with its parameters.
    Control<TQumoLookupEdit>(form, "LUItem")->SetLookupID(-1);
    // The item was set back to -1, so the medical list has Lotte again. The same -1 goes to the
    // report as TYPEZORG and means that no item narrows it.
    Control<QAbstractButton>(form, "BToepassen")->click();
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("zorg.pdf"));
    form->ReportExport(S("Leerlingen met zorgfiche"), S("PDF"), pdf, false);
    const QString t = Pdftext::Text(pdf);
    EXPECT_TRUE(t.contains(S("Leerlingen met zorgfiche")) && t.contains(S("Peeters Lotte"))) << t.toStdString();
    // The hook refers to the local params, so it is removed before the test leaves that variable
    // behind.
    form->OnGetPrintParams = nullptr;
    for (const char* p : {"Zorggebied=1", "TYPEZORG=-1"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
    EXPECT_NE(form->OpenFormLink(S("Zorg")), nullptr) << FDialogs.Texts().join(S("|")).toStdString();

    Control<QAbstractButton>(form, "BLeegmaken")->click();
    // Clearing closes the dataset instead of showing an empty list.
    EXPECT_FALSE(form->CDSLeerlingen()->Active());
    EXPECT_FALSE(Control<QAbstractButton>(form, "BToepassen")->isEnabled());
}

// The same button gives two messages: one with counts when the pupils had been fetched, and a
// plain one when they had not.
TEST_F(LlomijnleerlingenTest, SynchronisingTellsTheCountsOnlyWhenThePupilsWereFetched)
{
    auto* form = OpenFromMenu<TSynchroniseerMijnLeerlingenForm>(true);
    ASSERT_NE(form, nullptr);
    const int ik = form->GetConnection()->UserID();
    // Adds the class of career 21 as a group of the user. The nested selects find the class
    // through its class group, so its id is not written here; type 2 is what the list later shows
    // as "Klas".
    Exec(S("INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
           "SELECT 13395, %1, 2, KL_ID, 1, 0, 2 FROM KLAS WHERE KL_ID = (SELECT KG_KLAS_FK FROM KLASGROEP WHERE KG_ID = "
           "(SELECT LB_KLASGROEP_FK FROM LOOPBAAN WHERE LB_ID = 21))")
             .arg(ik));
    MijnLeerling(ik, 1, 1, 21, 13390);
    form->CDSInstellingen()->Close();
    // The form was opened before these rows existed. Reopening the institutions makes it see the
    // one that now applies, choose it and fetch its pupils and groups.
    form->CDSInstellingen()->Open();
    EXPECT_EQ(form->InstellingID(), 1) << "one institution is chosen and fetched";
    EXPECT_TRUE(form->CDSLeerlingen()->Active());
    // The description goes on after the name, so just its first 13 characters are compared: 5 + 1
    // + 7 for "Lotte Peeters". On an empty list value(0) gives an empty string, so the check fails
    // without a crash.
    EXPECT_EQ(Waarden(*form->CDSLeerlingen(), "LL_OMSCHRIJVING").value(0).left(13), S("Lotte Peeters"));
    EXPECT_EQ(Waarden(*form->CDSGroepen(), "FA_TYPEOmschrijving"), QStringList{S("Klas")});

    // Job 180 with its nine values: the class's pupils come in.
    Control<QAbstractButton>(form, "BSynchroniseren")->click();
    const QStringList teksten = FDialogs.Texts();
    // last() needs a list with at least one entry, so an empty one stops the test here.
    ASSERT_FALSE(teksten.isEmpty());
    // The count before is 1, the one row added above. The count after depends on the pupils of the
    // class, so the comparison stops in front of it.
    EXPECT_TRUE(teksten.last().startsWith(S("Mijn leerlingen bijgewerkt. Aantal leerlingen :\nVoor bijwerken: 1\nNa bijwerken: ")))
        << teksten.join(S("|")).toStdString();

    // Before fetching: the text without counts.
    form->KiesInstelling(1);
    // KiesInstelling chose the institution again without fetching its pupils, so there is no count
    // to report.
    Control<QAbstractButton>(form, "BSynchroniseren")->click();
    EXPECT_EQ(FDialogs.Texts().last(), S("Mijn leerlingen werden bijgewerkt")) << FDialogs.Texts().join(S("|")).toStdString();
}

// The dialog is created without a parent and so belongs to the test, which deletes it at the end.
TEST_F(LlomijnleerlingenTest, TheUnreadInterventionsJobKeepsItsDaysItsChoiceAndTheTickedTypes)
{
    auto* dialog = dynamic_cast<TLLOMijnUnreadLeerlingConfigDialog*>(
        FormManager().CreateForm(nullptr, TLLOMijnUnreadLeerlingConfigDialog::StaticClassName(), nullptr,
                                 FServer.Connection()));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->JobNumber(), 471);
    EXPECT_EQ(dialog->SEDagen->value(), 30);
    // QSpinBox limits a value to its range, so 75 becomes the maximum of 60.
    dialog->SEDagen->setValue(75);
    EXPECT_EQ(dialog->SEDagen->value(), 60);
    // Only chosen types, none ticked: an empty id text.
    dialog->RBGeselecteerd->setChecked(true);
    // The settings come as a list in a fixed order: the days, the flag for all types and the text
    // with the ticked ids. With no type ticked the text is empty, but it is still in the list.
    QVariantList waarden = dialog->GetExecuteConfigData().toList();
    EXPECT_EQ(waarden, (QVariantList{60, false, QString()}));

    // A stored choice comes back with its ticks.
    dialog->SetExecuteConfigData(TQumoForm::CreateJobData({12, false, S("13341")}));
    EXPECT_EQ(dialog->SEDagen->value(), 12);
    EXPECT_TRUE(dialog->RBGeselecteerd->isChecked());
    QStringList aangevinkt;
    // The stored id 13341 must tick its own type and no other, so the ticked texts are collected
    // from the whole list.
    for (int i = 0; i < dialog->CLTypes->count(); ++i)
        if (dialog->CLTypes->item(i)->checkState() == Qt::Checked)
            aangevinkt << dialog->CLTypes->item(i)->text();
    EXPECT_EQ(aangevinkt, QStringList{S("Observatie in de klas")});
    waarden = dialog->GetExecuteConfigData().toList();
    // Reading the settings back gives the id text that was stored, so loading and saving agree.
    EXPECT_EQ(waarden.value(2).toString(), S("13341"));
    delete dialog;
}

} // namespace
