// The class partitions, their details and the pupils of a class divided
// over the lesson units of a partition, opened from their menu entries on
// the demo school's embedded server (the gender partition with the units
// "M" and "V", here Sint-Michiels' for this year's 1A).

#include "Moduletest.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "partitions/Frmklaspartities.h"
#include "partitions/Frmleerlinginleseenheid.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// These two ids also stand as plain 4 and 6 in the SQL of SetUp, Loopbanen and Eenheden, so a
// change here has to be made there as well.
constexpr int cGeslacht = 4;
constexpr int cKlas1A = 6;

// SetUp gives the gender partition to institution 2 and its units to class 6, and the tests then
// work on that combination. Opgehaald brings the pupils screen to the point where the careers are
// listed. Selectie shows what the screen holds in memory, while Eenheden shows what is stored in
// the database; comparing them tells whether a change has been processed yet. In the partition,
// unit 8 is "M" and unit 9 is "V".
class KlaspartitiesTest : public TModuleTest
{
protected:
    KlaspartitiesTest() : TModuleTest("KlaspartitiesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
        LoadModule("pupiladmin");
        LoadModule(Regtimetabling::ModuleName);
        // De Zonnebloem's gender partition, here Sint-Michiels' for this
        // year's 1A.
        Exec(S("UPDATE KLASPARTITIE SET KR_INSTELLING_FK = 2 WHERE KR_ID = 4"));
        // The units must move along with the partition. Otherwise 1A would have no units in it,
        // and the unit list and the division would have nothing to work with.
        Exec(S("UPDATE LESEENHEID SET LE_KLAS_FK = 6 WHERE LE_KLASPARTITIE_FK = 4"));
    }

    // Opens a form by its class name. A positive instelling is located in the form's browser; 0
    // skips that step, for the pupils screen, which has its own institution look-up. Null is
    // returned after a recorded failure, and the caller has to check it.
    template <class T> T* OpenMenu(const char* naam, int instelling)
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(naam)));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        if (instelling > 0) {
            auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
            EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), instelling));
        }
        form->show();
        // Handles the events that show() left waiting before a test touches the widgets.
        QApplication::processEvents();
        return form;
    }

    // The pupils screen on 1A's gender partition, fetched.
    TLeerlingInLeseenheidForm* Opgehaald()
    {
        auto* form = OpenMenu<TLeerlingInLeseenheidForm>("TLeerlingInLeseenheidForm", 0);
        if (!form)
            return nullptr;
        // The order is fixed: the institution enables the partition, the partition enables the
        // class, and the class enables the button.
        form->LUInstelling->SetLookupID(2);
        form->LUPartitie->SetLookupID(cGeslacht);
        form->LUKlas->SetLookupID(cKlas1A);
        form->BOphalen->click();
        return form;
    }

    // The careers of 1A on the work date with the pupil's gender.
    QStringList Loopbanen()
    {
        // Each row reads as career id, bar, gender, for instance "12|M". COALESCE turns a missing
        // gender into an empty text, so "12|" still splits in two. Both ends of the career's
        // period count as inside it.
        return Rows(S("SELECT LB_ID, COALESCE(LL_GESLACHT, '') FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                      "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                      "WHERE KG_KLAS_FK = 6 AND LB_VAN <= '2026-12-17' AND LB_TOT >= '2026-12-17' ORDER BY LB_ID"));
    }

    QStringList Eenheden()
    {
        // A row such as "12|9" means that career 12 is stored with unit 9 in the gender partition.
        return Rows(S("SELECT LH_LOOPBAAN_FK, LH_LESEENHEID_FK FROM LOOPBAANLESEENHEID WHERE LH_KLASPARTITIE_FK = 4 "
                      "ORDER BY LH_LOOPBAAN_FK"));
    }

    // Maps each career id to its selected flag and unit code. The result is a copy, so it has to
    // be fetched again after every action on the screen. The loop leaves the data set at its end,
    // and a caller that wants to edit a row must locate it first.
    static QMap<int, std::pair<bool, QString>> Selectie(TLeerlingInLeseenheidForm* form)
    {
        QMap<int, std::pair<bool, QString>> rijen;
        TQumoClientDataSet* d = form->CDSSelectie;
        for (d->First(); !d->Eof(); d->Next())
            rijen[d->FieldByName(S("LB_ID"))->AsInteger()] = {d->FieldByName(S("LB_SELECTED"))->AsBoolean(),
                                                               d->FieldByName(S("LB_LESEENHEID"))->AsString()};
        return rijen;
    }
};

TEST_F(KlaspartitiesTest, APartitionOfTheInstitutionWithItsFlagsAndDetails)
{
    auto* form = OpenMenu<TKlasPartitiesForm>("TKlasPartitiesForm", 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc: Klaspartities"));
    TQumoClientDataSet* rijen = form->CDSKlasPartities;
    ASSERT_TRUE(rijen->Active());
    // The count includes the gender partition that SetUp moved to this institution.
    EXPECT_EQ(rijen->RecordCount(), 3);
    ASSERT_TRUE(rijen->Locate(S("KR_ID"), cGeslacht));
    EXPECT_TRUE(rijen->FieldByName(S("KR_GESLACHT"))->AsBoolean());
    EXPECT_FALSE(rijen->FieldByName(S("KR_LEVENSBESCHOUWING"))->AsBoolean());
    ASSERT_TRUE(rijen->Locate(S("KR_ID"), 2));
    EXPECT_TRUE(rijen->FieldByName(S("KR_LEVENSBESCHOUWING"))->AsBoolean());

    rijen->Append();
    // The new row takes its institution from the one selected in the browser, without the test
    // filling it in.
    EXPECT_EQ(rijen->FieldByName(S("KR_INSTELLING_FK"))->AsInteger(), 2);
    EXPECT_EQ(rijen->FieldByName(S("KR_FLAGS"))->AsInteger(), 0);
    rijen->FieldByName(S("KR_CODE"))->SetAsString(S("NIV"));
    rijen->Post();
    // Read from the table itself, which shows that Post stores the row without a separate save.
    EXPECT_EQ(Rows(S("SELECT KR_INSTELLING_FK, KR_FLAGS FROM KLASPARTITIE WHERE KR_CODE = 'NIV'")),
              QStringList{S("2|0")});

    // The appended row is still the current one. Going back to partition 2 makes the details open
    // for a partition that already has some.
    ASSERT_TRUE(rijen->Locate(S("KR_ID"), 2));
    auto* details = dynamic_cast<TKlasPartitieDetailsForm*>(form->OpenFormLink(S("Details klaspartitie")));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->Caption(), S("Struc: Details klaspartitie"));
    EXPECT_EQ(details->CDSDetails->RecordCount(), 2);
    details->CDSDetails->Append();
    // The key of the partition the details were opened for is filled in on a new detail.
    EXPECT_EQ(details->CDSDetails->FieldByName(S("KRD_KLASPARTITIE_FK"))->AsInteger(), 2);
    details->CDSDetails->FieldByName(S("KRD_CODE"))->SetAsString(S("ISL"));
    details->CDSDetails->Post();
    EXPECT_EQ(Value(S("SELECT KRD_KLASPARTITIE_FK FROM KLASPARTITIEDETAIL WHERE KRD_CODE = 'ISL'")).toInt(), 2);
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(KlaspartitiesTest, TheSelectionChainOpensOneLookUpAfterTheOther)
{
    auto* form = OpenMenu<TLeerlingInLeseenheidForm>("TLeerlingInLeseenheidForm", 0);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen Leerlingen over leseenheden verdelen"));
    EXPECT_TRUE(form->LUInstelling->isEnabled());
    EXPECT_FALSE(form->LUPartitie->isEnabled());
    EXPECT_FALSE(form->LUKlas->isEnabled());
    EXPECT_FALSE(form->BOphalen->isEnabled());
    form->LUInstelling->SetLookupID(2);
    EXPECT_TRUE(form->LUPartitie->isEnabled());
    form->LUPartitie->SetLookupID(cGeslacht);
    EXPECT_TRUE(form->LUKlas->isEnabled());
    form->LUKlas->SetLookupID(cKlas1A);
    EXPECT_TRUE(form->BOphalen->isEnabled());
    // The units of the class in the partition only.
    EXPECT_EQ(form->CDSLesEenheden->RecordCount(), 2);
    form->BOphalen->click();
    // The same button has two roles: the first click fetches, and from then on a click processes
    // the changes.
    EXPECT_EQ(form->BOphalen->text(), S("Ver&werken"));
    EXPECT_FALSE(form->LUKlas->isEnabled());
    EXPECT_EQ(form->CDSSelectie->RecordCount(), Loopbanen().size());
    form->BLeegmaken->click();
    EXPECT_EQ(form->BOphalen->text(), S("&Ophalen"));
    EXPECT_EQ(form->CDSSelectie->RecordCount(), 0);
    // Clearing goes back to the partition step and not to the very start: the partition can be
    // chosen again, and the class waits for that choice.
    EXPECT_TRUE(form->LUPartitie->isEnabled());
    EXPECT_FALSE(form->LUKlas->isEnabled());
}

// Three careers play fixed parts: a boy who already has unit V, a boy without a unit, and a pupil
// without a gender. The data is prepared before the screen fetches it.
TEST_F(KlaspartitiesTest, AutomaticDivisionGivesEachSelectedPupilTheUnitOfHisGender)
{
    const QStringList loopbanen = Loopbanen();
    // The first three rows are indexed below, so fewer than three must stop the test here.
    ASSERT_GE(loopbanen.size(), 3);
    const int eerste = loopbanen[0].section(QLatin1Char('|'), 0, 0).toInt();
    const int tweede = loopbanen[1].section(QLatin1Char('|'), 0, 0).toInt();
    const int derde = loopbanen[2].section(QLatin1Char('|'), 0, 0).toInt();
    // The first already has unit V; the third has no gender.
    Exec(S("INSERT INTO LOOPBAANLESEENHEID (LH_ID, LH_LOOPBAAN_FK, LH_KLASPARTITIE_FK, LH_LESEENHEID_FK) "
           "VALUES (900, %1, 4, 9)").arg(eerste));
    // The first pupil is made a boy on purpose. Dividing him by gender would give M, so his V can
    // only remain if he is left alone.
    Exec(S("UPDATE LEERLING SET LL_GESLACHT = 'M' WHERE LL_ID = (SELECT IU_LEERLING_FK FROM INUIT JOIN LOOPBAAN "
           "ON LB_INUIT_FK = IU_ID WHERE LB_ID IN (%1, %2))").arg(eerste).arg(tweede));
    Exec(S("UPDATE LEERLING SET LL_GESLACHT = NULL, LL_LEVENSBESCHOUWING_FKP = NULL WHERE LL_ID = (SELECT "
           "IU_LEERLING_FK FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID WHERE LB_ID = %1)").arg(derde));
    // The belief is cleared on the career as well as on the pupil, leaving neither record with a
    // value to divide by.
    Exec(S("UPDATE LOOPBAAN SET LB_LEVENSBESCHOUWING_FKP = NULL WHERE LB_ID = %1").arg(derde));

    TLeerlingInLeseenheidForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    QMap<int, std::pair<bool, QString>> rijen = Selectie(form);
    // Right after fetching, a career with a unit is unselected and shows its code, while one
    // without a unit is selected and has an empty code.
    EXPECT_EQ(rijen[eerste], std::make_pair(false, S("V")));
    EXPECT_EQ(rijen[tweede], std::make_pair(true, QString()));

    // Choosing unit M selects the boys without a unit.
    form->LULesEenheid->SetLookupID(8);
    rijen = Selectie(form);
    EXPECT_FALSE(rijen[eerste].first);
    EXPECT_TRUE(rijen[tweede].first);
    EXPECT_FALSE(rijen[derde].first);

    // Automatic division of those selected: the first keeps V.
    form->BAllesSelecteren->click();
    // "Select all" included the first pupil too, so he is taken out by hand. Selectie left the
    // data set at its end, hence the Locate before Edit.
    form->CDSSelectie->Locate(S("LB_ID"), eerste);
    form->CDSSelectie->Edit();
    form->CDSSelectie->FieldByName(S("LB_SELECTED"))->SetAsBoolean(false);
    form->CDSSelectie->Post();
    form->BAutomatisch->click();
    rijen = Selectie(form);
    EXPECT_EQ(rijen[eerste].second, S("V"));
    EXPECT_EQ(rijen[tweede].second, S("M"));
    EXPECT_EQ(rijen[derde].second, QString());
    // Nothing reaches the server before "Verwerken".
    EXPECT_EQ(Eenheden(), QStringList{S("%1|9").arg(eerste)});
    ASSERT_TRUE(form->BOphalen->isEnabled());
    // The second click on this button, which now writes the division to the database.
    form->BOphalen->click();
    const QStringList na = Eenheden();
    EXPECT_TRUE(na.contains(S("%1|9").arg(eerste)));
    EXPECT_TRUE(na.contains(S("%1|8").arg(tweede)));
    // The bar belongs to the prefix: without it, career 1 would also match a row of career 12.
    for (const QString& rij : na)
        EXPECT_FALSE(rij.startsWith(S("%1|").arg(derde))) << rij.toStdString();
    // Every other pupil has the unit of his gender.
    for (const QString& loopbaan : loopbanen) {
        const int lb = loopbaan.section(QLatin1Char('|'), 0, 0).toInt();
        // The list was read before the updates above, so for the first two careers its gender may
        // be outdated and M is filled in instead.
        const QString geslacht = lb == eerste || lb == tweede ? S("M") : loopbaan.section(QLatin1Char('|'), 1);
        // The first keeps V although he is a boy, the third must have no row at all, and a pupil
        // without a gender gets no unit to compare.
        if (lb == eerste || lb == derde || geslacht.isEmpty())
            continue;
        EXPECT_TRUE(na.contains(S("%1|%2").arg(lb).arg(geslacht == S("M") ? 8 : 9))) << lb;
    }
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(KlaspartitiesTest, NextClassAsksAndNoDropsTheChanges)
{
    TLeerlingInLeseenheidForm* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    // 1A is the first class of Sint-Michiels this year, 2A the last.
    ASSERT_TRUE(form->BVolgendeKlas->isEnabled());
    form->BAllesSelecteren->click();
    form->LULesEenheid->SetLookupID(9);
    // Choosing a unit resets the selection to the pupils of that gender, so everyone has to be
    // selected again before the unit is given.
    form->BAllesSelecteren->click();
    form->BInEenheid->click();
    // Makes sure there are unprocessed changes, which is what the question below is about.
    EXPECT_GT(form->CDSLoopbaanEenheden->ChangeCount(), 0);
    // The answer has to be ready before the click, because the question appears while the click is
    // being handled.
    FDialogs.ExpectQuestion(mrNo, S("Huidige klas eerst verwerken?"));
    form->BVolgendeKlas->click();
    EXPECT_EQ(form->LUKlas->GetLookupID(), 7);
    EXPECT_EQ(form->CDSLoopbaanEenheden->ChangeCount(), 0);
    // No units were stored for this partition at the start, so an empty list shows that answering
    // no wrote nothing.
    EXPECT_TRUE(Eenheden().isEmpty());
    EXPECT_FALSE(form->BVolgendeKlas->isEnabled());
}

TEST_F(KlaspartitiesTest, ThePrintsShowThePartitions)
{
    auto* form = OpenMenu<TKlasPartitiesForm>("TKlasPartitiesForm", 2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSKlasPartities->Locate(S("KR_ID"), cGeslacht));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("partities.pdf"));
    form->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Klaspartities", "GESL", "Jongens en meisjes", "LB", "TAAL"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // Makes the gender partition the current row again, whatever row the export ended on, since
    // the details open for the current one.
    ASSERT_TRUE(form->CDSKlasPartities->Locate(S("KR_ID"), cGeslacht));
    auto* details = dynamic_cast<TKlasPartitieDetailsForm*>(form->OpenFormLink(S("Details klaspartitie")));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->CDSDetails->RecordCount(), 2);
    const QString fiche = dir.filePath(S("fiche.pdf"));
    details->ReportExport(S("Overzicht"), S("PDF"), fiche, false);
    const QString ficheTekst = Pdftext::Text(fiche);
    for (const char* verwacht : {"Details klaspartitie", "Jongens", "Meisjes"})
        EXPECT_TRUE(ficheTekst.contains(S(verwacht))) << verwacht << ": " << ficheTekst.toStdString();

    TLeerlingInLeseenheidForm* leerlingen = Opgehaald();
    ASSERT_NE(leerlingen, nullptr);
    const QString lijst = dir.filePath(S("leerlingen.pdf"));
    QStringList params;
    // Catches the parameters handed to the report. It has to be set before the export, which is
    // when the handler is called.
    leerlingen->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    leerlingen->ReportExport(S("Overzicht leerlingen per klaspartitie"), S("PDF"), lijst, false);
    // The handler refers to the local params, so it is removed before that list goes out of scope.
    leerlingen->OnGetPrintParams = nullptr;
    // The three ids come from the look-ups that Opgehaald filled in: institution 2, class 6 and
    // partition 4.
    for (const char* param : {"IS_ID=2", "KL_ID=6", "KR_ID=4"})
        EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u',').toStdString();
    const QString leerlingenTekst = Pdftext::Text(lijst);
    EXPECT_TRUE(leerlingenTekst.contains(S("Leerlingen per klaspartitie"))) << leerlingenTekst.toStdString();
}

} // namespace
