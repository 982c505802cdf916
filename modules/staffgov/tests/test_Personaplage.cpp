// The plage notifications of an institution's staff in one run, driven
// through the screen's widgets from its menu entry on the demo school:
// the look-ups' defaults and the signatory rule, job 42's rows with their
// hours, the filter, and the creation run with its skips and messages.

#include "Frmpersonaplage.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class PersonaPlageTest : public TModuleTest
{
protected:
    PersonaPlageTest() : TModuleTest("PersonaPlageTest") {}

    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        FServer.Server().SetServerDateTime(QDateTime(QDate(2025, 10, 6), QTime(9, 0)));
        // Bart De Wilde has a plage assignment of two hours at De Zonnebloem
        // this school year; an older one does not count.
        const QString insert = S(
            "INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, "
            "OP_EINDDATUM, OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK, OP_HOOFDSTRUCTUUR_FKP, "
            "OP_ADMTOESTAND_FKP, OP_BAREMA_FK, OP_PLAGEOPDRACHT) VALUES (%1, 2, 3, 1, '%2', '%3', %4, 240000, 8101, "
            "8201, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '211'), "
            "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '4'), 2, '+')");
        FServer.Session()->Exec(insert.arg(9901).arg(S("2025-09-01"), S("2026-06-30")).arg(20000));
        FServer.Session()->Exec(insert.arg(9902).arg(S("2023-09-01"), S("2024-06-30")).arg(60000));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        LoadModule("staffgov");
    }

    TPersonaPlageMeldingInGroepForm* OpenFromMenu()
    {
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == S("Persona|Aanmaken melding Plage-uren in groep"))
                className = item.FormClassName;
        EXPECT_EQ(className, S("TPersonaPlageMeldingInGroepForm"));
        auto* form = dynamic_cast<TPersonaPlageMeldingInGroepForm*>(Mgrdock::NewQumoForm(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    static QStringList Rows(TQumoClientDataSet* ds)
    {
        QStringList rows;
        for (ds->First(); !ds->Eof(); ds->Next())
            rows << ds->FieldByName(S("J_TEXT2"))->AsString() + S(":") + ds->FieldByName(S("J_INTEGER2"))->AsString();
        ds->First();
        return rows;
    }
    using TModuleTest::Rows;

    static void SetHours(TQumoClientDataSet* ds, const QString& naam, int uren)
    {
        ASSERT_TRUE(ds->Locate(S("J_TEXT2"), naam));
        ds->Edit();
        ds->FieldByName(S("J_INTEGER2"))->SetAsInteger(uren);
        ds->Post();
    }
};

TEST_F(PersonaPlageTest, FromTheMenuThePreparedHoursMakeNotificationsAndAWaitingOneIsSkipped)
{
    Adminprefs::VoorkeurInstelling() = 1;
    TPersonaPlageMeldingInGroepForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Persona Aanmaken melding plage uren in groep"));
    EXPECT_EQ(form->TabCaption(), S("Melding plage uren in groep"));
    // The preferred institution and the server date's school year.
    EXPECT_EQ(form->ISID(), 1);
    EXPECT_EQ(Child<TQumoLookupEdit>(form, "LESchooljaar")->GetLookupID(), 1);
    // Two signatories at De Zonnebloem: none is chosen, nothing to prepare.
    EXPECT_EQ(form->CDSGevolmachtigde()->RecordCount(), 2);
    EXPECT_EQ(form->VIID(), -1);
    EXPECT_FALSE(Enabled(form, "APrepare"));
    Child<TQumoLookupEdit>(form, "LEGevolmachtigde")->SetLookupID(2);
    EXPECT_EQ(form->VIID(), 2);
    auto* prepare = Child<QPushButton>(form, "BPrepare");
    EXPECT_EQ(prepare->text(), S("Voor&bereiden"));
    prepare->click();
    ASSERT_GT(form->JobID(), 0);
    EXPECT_EQ(prepare->text(), S("&Leegmaken"));
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEInstelling")->isEnabled());
    TQumoClientDataSet* rows = form->CDSJobData();
    const QStringList all = Rows(rows);
    EXPECT_TRUE(all.contains(S("De Wilde:2"))) << all.join(S(",")).toStdString();
    EXPECT_TRUE(all.contains(S("Van Acker:0"))) << all.join(S(",")).toStdString();
    // The filter keeps the rows with hours.
    Child<QCheckBox>(form, "CBEnkelPlage")->setChecked(true);
    EXPECT_EQ(Rows(rows), QStringList{S("De Wilde:2")});
    Child<QCheckBox>(form, "CBEnkelPlage")->setChecked(false);
    // Lies Claes gets an hour, but a plage notification of hers waits
    // already: she is passed over without a question.
    SetHours(rows, S("Claes"), 1);
    const int before = Value(S("SELECT COUNT(*) FROM PERSONAMELDING WHERE PEM_TYPEMELDING = 10")).toInt();
    FDialogs.Clear();
    Trigger(form, "ACreate");
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FDialogs.Last().Text, S("Er werden met success 1 meldingen aangemaakt."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONAMELDING WHERE PEM_TYPEMELDING = 10")).toInt(), before + 1);
    EXPECT_EQ(TModuleTest::Rows(S("SELECT PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_STATUS, PEM_HANDTEKENINGVAN_FK "
                                  "FROM PERSONAMELDING WHERE PEM_TYPEMELDING = 10 AND PEM_PERSONEEL_FK = 2")),
              QStringList{S("2|1|0|2")});
    // The edited hours were stored before; the screen is back to choosing.
    EXPECT_FALSE(rows->Active());
    EXPECT_EQ(prepare->text(), S("Voor&bereiden"));
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LEInstelling")->isEnabled());
}

TEST_F(PersonaPlageTest, WithoutHoursNothingIsMade)
{
    Adminprefs::VoorkeurInstelling() = 1;
    TPersonaPlageMeldingInGroepForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LEGevolmachtigde")->SetLookupID(2);
    Child<QPushButton>(form, "BPrepare")->click();
    SetHours(form->CDSJobData(), S("De Wilde"), 0);
    FDialogs.Clear();
    Trigger(form, "ACreate");
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FDialogs.Last().Text, S("Er werden geen meldingen aangemaakt."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONAMELDING WHERE PEM_TYPEMELDING = 10 AND PEM_PERSONEEL_FK = 2"))
                  .toInt(),
              0);
}

TEST_F(PersonaPlageTest, ASingleSignatoryIsChosenAndAChoiceStaysOnlyWhereTheSamePersonIsListed)
{
    TPersonaPlageMeldingInGroepForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ISID(), -1);
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEGevolmachtigde")->isEnabled());
    // Sint-Michiels has one signatory: Pieter Coppens.
    Exec(S("UPDATE INSTELLINGCP SET IC_PERSONEEL_FK = 4 WHERE IC_ID = 4"));
    auto* instelling = Child<TQumoLookupEdit>(form, "LEInstelling");
    instelling->SetLookupID(2);
    EXPECT_EQ(form->VIID(), 4);
    // De Zonnebloem does not list him: the choice goes, and of two none is taken.
    instelling->SetLookupID(1);
    EXPECT_EQ(form->VIID(), -1);
    Child<TQumoLookupEdit>(form, "LEGevolmachtigde")->SetLookupID(2);
    // Once Sint-Michiels lists Bart De Wilde too, he stays chosen there.
    Exec(S("UPDATE INSTELLINGCP SET IC_PERSONEEL_FK = 2 WHERE IC_ID = 4"));
    instelling->SetLookupID(2);
    EXPECT_EQ(form->VIID(), 2);
}

} // namespace
