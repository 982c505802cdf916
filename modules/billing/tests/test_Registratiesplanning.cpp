// The registrations versus the planning on the demo school, from the menu
// entry: the activities offered per group and institution, the checks
// before the print, job 219's values in mode 2, the comparison of the
// refectory reader's registrations with the planned pupils, and the
// choices kept.

#include "Moduletest.h"
#include "Pdftext.h"
#include "activities/Frmactiviteitenaanwezig.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the print form as a user would: the tests open it by its class name, fill in the choices,
// export to PDF and then read either the PDF text, the JOBDATA rows of job 219 or the dialogs
// shown. School jobs run on the fixture's own server unless VangJob has put a capturing handler in
// place of job 219. Open, Vul and Pdf belong in that order, and VangJob has to come before the
// first Pdf that should be captured.
class RegistratiesplanningTest : public TModuleTest
{
protected:
    RegistratiesplanningTest() : TModuleTest("RegistratiesplanningTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    TActiviteitenAanwezigForm* Open()
    {
        // The form is made from its registered class name, and the cast gives null for another
        // type. A function that returns a value cannot use ASSERT, so the failure is recorded here
        // and the callers stop on their own null check.
        auto* form = dynamic_cast<TActiviteitenAanwezigForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, S("TActiviteitenAanwezigForm")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Makes the ticked institutions equal to the given codes: rows outside the list are set to
    // "-", so an earlier tick does not survive. The cursor is left at the end of the dataset.
    static void Vink(TActiviteitenAanwezigForm* form, const QStringList& codes)
    {
        TQumoClientDataSet* rijen = form->CDSInstellingen;
        for (rijen->First(); !rijen->Eof(); rijen->Next()) {
            const QString waarde = codes.contains(rijen->FieldByName(S("IS_CODE"))->AsString()) ? S("+") : S("-");
            // A row that already has the wanted mark is skipped, so Edit and Post run for real
            // changes alone.
            if (rijen->FieldByName(S("J_BOOLEAN1"))->AsString() == waarde)
                continue;
            rijen->Edit();
            rijen->FieldByName(S("J_BOOLEAN1"))->SetValue(waarde);
            rijen->Post();
        }
    }

    // The refectory reader, 7 December 12:00 to 8 December 13:30, the
    // pupils of De Zonnebloem and their noon meal.
    static void Vul(TActiviteitenAanwezigForm* form)
    {
        Vink(form, {S("BAZ")});
        ASSERT_TRUE(form->LUKaartlezer->LookupText(S("REFTER")));
        form->DEVanaf->setDate(QDate(2026, 12, 7));
        form->EDVanafTijd->setText(S("12:00"));
        form->DETot->setDate(QDate(2026, 12, 8));
        form->EDTotTijd->setText(S("13:30"));
        // The group is set before the institution and the activity, because a change of group
        // empties the chosen activity.
        form->CBGroep->setCurrentIndex(0);
        ASSERT_TRUE(form->LUInstelling->LookupText(S("BAZ")));
        ASSERT_TRUE(form->LUActiviteit->LookupText(S("Middagmaal")));
    }

    // Returns the descriptions in the dataset's own order, which the tests compare as it stands;
    // the walk moves the cursor of the form's dataset.
    static QStringList Activiteiten(TActiviteitenAanwezigForm* form)
    {
        QStringList rijen;
        for (form->CDSActiviteiten->First(); !form->CDSActiviteiten->Eof(); form->CDSActiviteiten->Next())
            rijen << form->CDSActiviteiten->FieldByName(S("IP_OMSCHRIJVING"))->AsString();
        return rijen;
    }

    QString Pdf(TActiviteitenAanwezigForm* form)
    {
        const QString pdf = FDir.filePath(S("planning.pdf"));
        // The name is the same for every run, so the previous PDF is removed first. Otherwise a
        // refused print would return the text of an earlier one instead of an empty string.
        QFile::remove(pdf);
        // Run as a user action, so that an error raised during the export turns up in FDialogs and
        // does not end the test.
        TQumoForm::RunUserAction([&] { form->ReportExport(S("Registraties versus planning"), S("PDF"), pdf, false); });
        return QFile::exists(pdf) ? Pdftext::Text(pdf) : QString();
    }

    QStringList Vergelijking(TActiviteitenAanwezigForm* form)
    {
        // Restricted to the form's current job, so rows of other runs stay out. The sort groups
        // the three outcomes and ends on J_ID to fix the order of ties. In SQL a null in one
        // joined column would make the whole joined text null.
        return Rows(S("SELECT J_TEXT2 || '|' || J_LONGTEXT1 || '|' || J_LONGTEXT2 || '|' || J_INTEGER2 FROM JOBDATA "
                      "WHERE J_JOBTYPE = 219 AND J_TYPERECORD = 4 AND J_JOBID = %1 "
                      "ORDER BY J_BOOLEAN2 DESC, J_BOOLEAN1, J_TEXT1, J_LONGTEXT1, J_LONGTEXT2, J_ID")
                        .arg(form->JobId()));
    }

    void VangJob()
    {
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        // Keeps the values of the latest call and counts the calls. The empty result means that no
        // comparison rows are made, so a test using this can check what was sent but not what is
        // printed.
        handler.Execute = [this](TEmbeddedSession&, int, const QVariant& data) {
            FJobData = data.toList();
            ++FJobs;
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(219, std::move(handler));
    }

    QTemporaryDir FDir;
    QVariantList FJobData;
    int FJobs = 0;
};

TEST_F(RegistratiesplanningTest, TheActivitiesFollowTheGroupAndTheInstitution)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TActiviteitenAanwezigForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Afdruk|Activiteiten|Registraties versus planning"));
    TActiviteitenAanwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Afdruk-Activiteiten-Registraties versus planning"));
    EXPECT_EQ(form->Group(), S("Activiteiten"));
    EXPECT_EQ(form->TabCaption(), S("Registraties versus planning"));
    // The row with IS_ID 0 is not offered as an institution.
    EXPECT_EQ(form->CDSInstellingen->RecordCount(),
              Value(S("SELECT COUNT(*) FROM INSTELLING WHERE IS_ID <> 0")).toInt());
    EXPECT_TRUE(form->CDSKaartlezers->Active());
    EXPECT_EQ(form->CBGroep->currentText(), S("2 = Personeel"));
    // -1 stands for no choice; as long as no institution is chosen the activity list stays empty.
    EXPECT_EQ(form->InstellingId(), -1);
    EXPECT_TRUE(Activiteiten(form).isEmpty());

    ASSERT_TRUE(form->LUInstelling->LookupText(S("BAZ")));
    EXPECT_EQ(form->InstellingId(), 1);
    EXPECT_EQ(form->LBInstelling->text(), S("De Zonnebloem"));
    EXPECT_EQ(Activiteiten(form), QStringList{S("Middagmaal")});
    ASSERT_TRUE(form->LUActiviteit->LookupText(S("Middagmaal")));
    EXPECT_EQ(form->LBActiviteit->text(), S("AVC01"));
    // Pupils and staff together offer the pupils' activities; the chosen
    // one is emptied.
    form->CBGroep->setCurrentIndex(2);
    EXPECT_EQ(form->Groep(), 2);
    EXPECT_EQ(form->LUActiviteit->GetLookupID(), -1);
    EXPECT_EQ(Activiteiten(form), (QStringList{S("Middagmaal"), S("Naschoolse opvang")}));
    // Changing the institution alone also refills the list; the group stays at index 2.
    ASSERT_TRUE(form->LUInstelling->LookupText(S("SMZ")));
    EXPECT_EQ(Activiteiten(form), (QStringList{S("Avondstudie"), S("Warme maaltijd")}));
}

TEST_F(RegistratiesplanningTest, TheChecksStopThePrintBeforeJob219)
{
    VangJob();
    TActiviteitenAanwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUKaartlezer->LookupText(S("REFTER")));
    // Only the reader is filled in here, yet one message appears, about the institutions: that
    // check comes before the one on the required fields.
    EXPECT_TRUE(Pdf(form).isEmpty());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve minstens één instelling te selecteren")});
    Vink(form, {S("BAZ")});
    FDialogs.Clear();
    EXPECT_TRUE(Pdf(form).isEmpty());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de verplichte velden in te vullen")});
    Vul(form);
    // Vul has filled everything, so emptying the reader alone shows that it is one of the required
    // fields.
    form->LUKaartlezer->SetLookupID(-1);
    FDialogs.Clear();
    EXPECT_TRUE(Pdf(form).isEmpty());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de verplichte velden in te vullen")});
    // An empty time is no moment: the conversion's error stops the print.
    Vul(form);
    form->EDVanafTijd->setText(S("  :  "));
    FDialogs.Clear();
    EXPECT_TRUE(Pdf(form).isEmpty());
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Texts().value(0).contains(S("geen geldige datum en tijd")))
        << FDialogs.Texts().value(0).toStdString();
    // None of the four refused prints above reached the server.
    EXPECT_EQ(FJobs, 0);

    // 08:15 to 12:00 is sent as 08:15:00 to 12:00:59.
    form->EDVanafTijd->setText(S("08:15"));
    form->EDTotTijd->setText(S("12:00"));
    FDialogs.Clear();
    Pdf(form);
    ASSERT_EQ(FJobs, 1);
    ASSERT_EQ(FJobData.size(), 13);
    EXPECT_EQ(FJobData.at(0).toLongLong(), 1);
    EXPECT_EQ(FJobData.at(1).toDateTime(), QDateTime(QDate(2026, 12, 7), QTime(8, 15, 0)));
    EXPECT_EQ(FJobData.at(2).toDateTime(), QDateTime(QDate(2026, 12, 8), QTime(12, 0, 59)));
    EXPECT_EQ(FJobData.at(8).toInt(), 0);
    EXPECT_EQ(FJobData.at(9).toInt(), 1);
    EXPECT_EQ(FJobData.at(12).toInt(), 2);
    EXPECT_EQ(form->JobData().at(35).toInt(), 2);
}

TEST_F(RegistratiesplanningTest, ThePrintComparesTheRegisteredWithThePlanned)
{
    // Wout and Seppe have the noon meal planned; Wout, Noor and Lotte came.
    Exec(S("UPDATE INUIT SET IU_ACTIVITEITEN = 1 WHERE IU_ID IN (2, 6)"));
    TActiviteitenAanwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form);
    const QString tekst = Pdf(form);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(form->Titel(), S("BAZ"));
    // The last part is the number of registrations in the period: 0 for Seppe, who was planned but
    // did not come, and 3 for Wout over the two days.
    EXPECT_EQ(Vergelijking(form), (QStringList{S("Gepland, niet geregistreerd|Willems|Seppe|0"),
                                               S("Gepland en geregistreerd|Janssens|Wout|3"),
                                               S("Geregistreerd, niet gepland|Maes|Noor|1"),
                                               S("Geregistreerd, niet gepland|Peeters|Lotte|1")}));
    // Line breaks and runs of blanks from the PDF layout become single blanks, so a phrase is
    // found wherever the columns fall.
    const QString regels = tekst.simplified();
    EXPECT_TRUE(regels.contains(S("Registraties versus planning 07/12/2026 12:00 - 08/12/2026 13:30 (BAZ) Middagmaal")))
        << tekst.toStdString();
    EXPECT_TRUE(regels.contains(S("Gepland, niet geregistreerd Leerling Willems Seppe 0"))) << tekst.toStdString();
    EXPECT_TRUE(regels.contains(S("Gepland en geregistreerd Leerling Janssens Wout 3"))) << tekst.toStdString();

    // A second run holds only its own rows: Tuesday alone.
    form->DEVanaf->setDate(QDate(2026, 12, 8));
    EXPECT_FALSE(Pdf(form).isEmpty());
    // Leaving out the 7th takes Wout from 3 to 1 and removes Noor, whose one registration was that
    // day. Seppe stays with 0, as his row comes from the planning.
    EXPECT_EQ(Vergelijking(form), (QStringList{S("Gepland, niet geregistreerd|Willems|Seppe|0"),
                                               S("Gepland en geregistreerd|Janssens|Wout|1"),
                                               S("Geregistreerd, niet gepland|Peeters|Lotte|1")}));
    // The id is read before the close, since the form should not be used afterwards; closing also
    // clears the job's rows from JOBDATA.
    const int job = form->JobId();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(RegistratiesplanningTest, TheChoicesAreKeptUnderActAanwezigheid)
{
    {
        TActiviteitenAanwezigForm* form = Open();
        ASSERT_NE(form, nullptr);
        Vul(form);
        form->SaveFormSettings();
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        // The "?" default tells a missing key apart from one stored empty.
        const auto lees = [&ini](const char* key) { return ini.ReadString(S("ActAanwezigheid"), S(key), S("?")); };
        EXPECT_EQ(lees("Kaartlezer"), S("1"));
        EXPECT_EQ(lees("VanafDatum"), S("07/12/2026"));
        EXPECT_EQ(lees("TotDatum"), S("08/12/2026"));
        EXPECT_EQ(lees("VanafTijd"), S("12:00"));
        EXPECT_EQ(lees("TotTijd"), S("13:30"));
        // Index 0 of the box is stored as 1, and comes back as index 0 when the form is opened
        // again below.
        EXPECT_EQ(lees("Groep"), S("1"));
        EXPECT_EQ(lees("Instelling"), S("1"));
        // The first form is destroyed so that the next one has to take its choices from the
        // settings file.
        delete form;
    }
    TActiviteitenAanwezigForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LUKaartlezer->GetLookupID(), 1);
    EXPECT_EQ(form->DETot->date(), QDate(2026, 12, 8));
    EXPECT_EQ(form->EDVanafTijd->text(), S("12:00"));
    EXPECT_EQ(form->CBGroep->currentIndex(), 0);
    EXPECT_EQ(form->LUInstelling->GetLookupID(), 1);
    // The kept group and institution already fill the activity list on opening, without a new
    // choice by the user.
    EXPECT_EQ(Activiteiten(form), (QStringList{S("Middagmaal"), S("Naschoolse opvang")}));
}

} // namespace
