// The activity counts on the demo school, from the menu entry: job 221's
// institutions, the flag names of the first ticked institution, the checks
// before the print in their order, job 221's values and the counts the
// print shows, and the choices kept by position.

#include "Moduletest.h"
#include "Pdftext.h"
#include "activities/Frmactiviteiten.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture runs the count form against a test server that knows the school jobs. Its helpers
// set the choices as a user would, print to a PDF and read back the count rows in JOBDATA, so a
// test can compare the job's result with the printed text.
class ActiviteitentellingenTest : public TModuleTest
{
protected:
    ActiviteitentellingenTest() : TModuleTest("ActiviteitentellingenTest") {}
    // The form gets its institutions and counts from job 221, so the school jobs have to be
    // registered on the server.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    TActiviteitenForm* Open()
    {
        auto* form = dynamic_cast<TActiviteitenForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TActiviteitenForm")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // The codes are the complete selection: a row whose code is not in the list is unticked. A
    // code that matches no row is passed over without a message. Afterwards the cursor is at the
    // end of the data set.
    static void Vink(TActiviteitenForm* form, const QStringList& codes)
    {
        TQumoClientDataSet* rijen = form->CDSInstellingen;
        for (rijen->First(); !rijen->Eof(); rijen->Next()) {
            const QString waarde = codes.contains(rijen->FieldByName(S("IS_CODE"))->AsString()) ? S("+") : S("-");
            // A row that already has the wanted value is not edited, so only real changes are
            // posted.
            if (rijen->FieldByName(S("J_BOOLEAN1"))->AsString() == waarde)
                continue;
            rijen->Edit();
            rijen->FieldByName(S("J_BOOLEAN1"))->SetValue(waarde);
            rijen->Post();
        }
    }

    // Flags are numbered from 1 and the boxes from 0, hence the i + 1. Boxes outside the list are
    // unticked, so an empty list clears them all.
    static void Vlaggen(TActiviteitenForm* form, const QList<int>& vlaggen)
    {
        for (int i = 0; i < form->CBVlaggen.size(); ++i)
            form->CBVlaggen.at(i)->setChecked(vlaggen.contains(i + 1));
    }

    static QStringList Captions(TActiviteitenForm* form)
    {
        QStringList captions;
        for (const QCheckBox* box : form->CBVlaggen)
            captions << box->text();
        return captions;
    }

    static QStringList Standaard()
    {
        QStringList captions;
        for (int i = 1; i <= TActiviteitenForm::AantalVlaggen; ++i)
            captions << S("Vlag ") + QString::number(i);
        return captions;
    }

    // An empty result means that no file was written, which is how the tests recognise a refused
    // print.
    QString Pdf(TActiviteitenForm* form)
    {
        const QString pdf = FDir.filePath(S("activiteiten.pdf"));
        // The file name is the same for each print, so an earlier PDF is removed first; otherwise
        // a refused print would seem to have succeeded.
        QFile::remove(pdf);
        form->ReportExport(S("Totalen per activiteit"), S("PDF"), pdf, false);
        return QFile::exists(pdf) ? Pdftext::Text(pdf) : QString();
    }

    // Each count row of the form's current job becomes one text, such as "BAZ|Personeel|||5|1|0"
    // for five persons with the counts 1 and 0. COALESCE keeps an empty field from making the
    // whole text NULL, and -1 tells a missing count from a count of 0.
    QStringList Telrijen(TActiviteitenForm* form)
    {
        return Rows(S("SELECT J_SHORTTEXT1 || '|' || J_TEXT1 || '|' || COALESCE(J_TEXT2, '') || '|' || "
                      "COALESCE(J_TEXT3, '') || '|' || J_BIGINT5 || '|' || COALESCE(J_INTEGER1, -1) || '|' || "
                      "COALESCE(J_INTEGER2, -1) FROM JOBDATA WHERE J_JOBTYPE = 221 AND J_TYPERECORD = 2 "
                      "AND J_JOBID = %1 ORDER BY J_ID")
                        .arg(form->JobId()));
    }

    // The directory lives as long as the fixture object, which GoogleTest makes anew for each
    // test, and is removed with it.
    QTemporaryDir FDir;
};

TEST_F(ActiviteitentellingenTest, OpensFromItsMenuWithTheInstitutionsOfJob221)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TActiviteitenForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Afdruk|Activiteiten|Aantallen per activiteit"));
    TActiviteitenForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Afdruk-Activiteiten-Aantallen per activiteit"));
    EXPECT_EQ(form->Group(), S("Activiteiten"));
    EXPECT_EQ(form->TabCaption(), S("Aantallen per activiteit"));
    EXPECT_GT(form->JobId(), 0);
    ASSERT_EQ(form->JobData().size(), 36);
    // The last of the 36 values is the mode: 1 after opening, when the job delivers the
    // institutions, and 2 once a print has asked for the counts.
    EXPECT_EQ(form->JobData().at(35).toInt(), 1);
    QStringList codes;
    for (form->CDSInstellingen->First(); !form->CDSInstellingen->Eof(); form->CDSInstellingen->Next()) {
        codes << form->CDSInstellingen->FieldByName(S("IS_CODE"))->AsString();
        EXPECT_EQ(form->CDSInstellingen->FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));
    }
    // The record with IS_ID 0 is not offered, and the order by code matters: it decides which
    // ticked institution is the first.
    EXPECT_EQ(codes, Rows(S("SELECT IS_CODE FROM INSTELLING WHERE IS_ID <> 0 ORDER BY IS_CODE")));
    EXPECT_TRUE(codes.contains(S("BAZ")) && codes.contains(S("SMZ")));
    EXPECT_EQ(form->CDSInstellingen->FieldByName(S("IS_NAAMGEBRUIKER"))->DisplayLabel(), S("Gebruikersnaam"));
    // The defaults of the settings.
    EXPECT_EQ(form->EDTitel->text(), S("Overzicht middagmaal"));
    EXPECT_EQ(form->CBRegime->currentText(), S("2 = Detaillering per regime met totaal"));
    EXPECT_EQ(form->CBLeerjaar->currentText(), S("2 = Detaillering per leerjaar"));
    EXPECT_EQ(form->CBDoelgroep->currentText(), S("2 = Personeel"));
    EXPECT_FALSE(form->EDDatumAfdruk->text().isEmpty());
    // Ticks are saved at once.
    Vink(form, {S("SMZ")});
    // The ticks are counted on the server straight after Vink, which posts the rows but does not
    // send them itself.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 221 AND J_JOBID = %1 AND J_BOOLEAN1 = '+'")
                        .arg(form->JobId()))
                  .toInt(),
              1);
    // The job number is kept before closing, since the form should not be used after that.
    const int job = form->JobId();
    EXPECT_TRUE(form->close());
    // Closing the form must clear its job's rows from JOBDATA.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 221 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(ActiviteitentellingenTest, TheNamesComeFromTheFirstTickedInstitution)
{
    TActiviteitenForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->PCMain->setCurrentIndex(TActiviteitenForm::pAndereSelecties);
    // Without a ticked institution the form holds -1, and the boxes keep their general captions.
    EXPECT_EQ(form->SavIS_ID(), -1);
    EXPECT_EQ(Captions(form), Standaard());

    // The ticks are changed on the tab of the institutions and the names are read after going to
    // the other tab, so each round passes through both.
    form->PCMain->setCurrentIndex(TActiviteitenForm::pInstellingen);
    Vink(form, {S("SMZ")});
    form->PCMain->setCurrentIndex(TActiviteitenForm::pAndereSelecties);
    EXPECT_EQ(form->SavIS_ID(), 2);
    QStringList verwacht = Standaard();
    verwacht[0] = S("Warme maaltijd");
    verwacht[3] = S("Avondstudie");
    EXPECT_EQ(Captions(form), verwacht);

    // Both ticked: De Zonnebloem comes first in the list.
    form->PCMain->setCurrentIndex(TActiviteitenForm::pInstellingen);
    // The order of the codes given here has no influence, because Vink walks the rows of the data
    // set. BAZ comes before SMZ there, so institution 1 must supply the names.
    Vink(form, {S("SMZ"), S("BAZ")});
    form->PCMain->setCurrentIndex(TActiviteitenForm::pAndereSelecties);
    EXPECT_EQ(form->SavIS_ID(), 1);
    verwacht = Standaard();
    verwacht[0] = S("Middagmaal");
    verwacht[1] = S("Naschoolse opvang");
    EXPECT_EQ(Captions(form), verwacht);
}

// Each step breaks one condition and expects exactly one message and no PDF. The flag is set
// first, so that the missing institution is the only thing wrong in the first attempt.
TEST_F(ActiviteitentellingenTest, ThePrintChecksComeInOrder)
{
    TActiviteitenForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vlaggen(form, {1});
    EXPECT_TRUE(Pdf(form).isEmpty());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve minstens één instelling te selecteren")});

    Vink(form, {S("BAZ")});
    QList<int> vijfentwintig;
    for (int i = 1; i <= 25; ++i)
        vijfentwintig << i;
    // Twenty-five flags are one more than the columns allow, while the institution and the title
    // are in order.
    Vlaggen(form, vijfentwintig);
    // The messages pile up in FDialogs, so they are cleared before each attempt to see just the
    // new one.
    FDialogs.Clear();
    EXPECT_TRUE(Pdf(form).isEmpty());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Meer dan 24 kolommen geselecteerd")});

    FDialogs.Clear();
    // A print without any flag gives the same message as one without a title, so the two are tried
    // separately.
    Vlaggen(form, {});
    EXPECT_TRUE(Pdf(form).isEmpty());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de verplichte velden in te vullen")});
    FDialogs.Clear();
    Vlaggen(form, {1});
    form->EDTitel->clear();
    EXPECT_TRUE(Pdf(form).isEmpty());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de verplichte velden in te vullen")});
    // No count rows may exist for any job number: the refused prints must have stopped before the
    // job counted.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 221 AND J_TYPERECORD = 2")).toInt(), 0);

    // Exactly 24 columns print.
    FDialogs.Clear();
    form->EDTitel->setText(S("Alle vlaggen"));
    // This drops flag 25 and leaves 1 to 24, the largest selection that may be printed.
    vijfentwintig.removeLast();
    Vlaggen(form, vijfentwintig);
    const QString tekst = Pdf(form);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_TRUE(tekst.contains(S("Alle vlaggen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Middagmaal"))) << tekst.toStdString();
    // The last column has no name in this institution, so it must be printed with its general
    // caption.
    EXPECT_TRUE(tekst.contains(S("Vlag 24"))) << tekst.toStdString();
}

TEST_F(ActiviteitentellingenTest, Job221CountsThePupilsAndStaffOfTheTickedInstitutions)
{
    // Two pupils of De Zonnebloem have the noon meal, one of them the care
    // too; Katrien Van Acker has the noon meal.
    const QStringList inschrijvingen = Rows(
        S("SELECT IU_ID FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE KL_INSTELLING_FK = 1 AND LB_VAN <= '2026-12-17' AND LB_TOT >= "
          "'2026-12-17' ORDER BY IU_ID"));
    // The next steps use the first two enrolments, so fewer than two would read past the end of
    // the list.
    ASSERT_GE(inschrijvingen.size(), 2);
    // The value 3 is flag 1 (1) plus flag 2 (2), and the other pupil gets flag 1 alone. The counts
    // must therefore be 2 for flag 1 and 1 for flag 2.
    Exec(S("UPDATE INUIT SET IU_ACTIVITEITEN = 3 WHERE IU_ID = %1").arg(inschrijvingen.at(0)));
    Exec(S("UPDATE INUIT SET IU_ACTIVITEITEN = 1 WHERE IU_ID = %1").arg(inschrijvingen.at(1)));
    Exec(S("UPDATE DIENSTVERBAND SET DV_ACTIVITEITEN = 1 WHERE DV_ID = 1"));
    // This counts the staff in service with or without flags, because the report also gives the
    // number of persons in a group. An empty start or end date counts as open.
    const int personeel = Value(S("SELECT COUNT(*) FROM DIENSTVERBAND WHERE DV_INSTELLING_FK = 1 AND "
                                  "(DV_VAN IS NULL OR DV_VAN <= '2026-12-17') AND (DV_TOT IS NULL OR DV_TOT >= '2026-12-17')"))
                              .toInt();
    TActiviteitenForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vink(form, {S("BAZ")});
    Vlaggen(form, {1, 2});
    // The choices are set by index, but the job receives the index plus one: 2 here becomes the 3
    // that is expected at positions 0, 32 and 33.
    form->CBRegime->setCurrentIndex(2);
    form->CBLeerjaar->setCurrentIndex(2);
    form->CBDoelgroep->setCurrentIndex(2);
    form->EDTitel->setText(S("Middagmalen december"));
    const QString tekst = Pdf(form);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("; ")).toStdString();
    // The values of the job: detail choices, the flags, the work date, mode 2.
    const QVariantList& data = form->JobData();
    ASSERT_EQ(data.size(), 36);
    EXPECT_EQ(data.at(0).toInt(), 3);
    EXPECT_EQ(data.at(32).toInt(), 3);
    EXPECT_EQ(data.at(33).toInt(), 3);
    EXPECT_EQ(data.at(34).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(data.at(35).toInt(), 2);
    // Positions 1 to 31 hold the flags under their own number, so only 1 and 2 may be on.
    for (int vlag = 1; vlag <= 31; ++vlag)
        EXPECT_EQ(data.at(vlag).toBool(), vlag <= 2) << vlag;
    // The first number is the size of the group and the next two are the counts of the chosen
    // flags. The fields for the details stay empty, as this choice splits nothing up.
    EXPECT_EQ(Telrijen(form),
              (QStringList{S("BAZ|Leerlingen|||%1|2|1").arg(inschrijvingen.size()),
                           S("BAZ|Personeel|||%1|1|0").arg(personeel)}));
    EXPECT_TRUE(tekst.contains(S("Middagmalen december"))) << tekst.toStdString();
    // The captions of the first ticked institution over the columns (a long
    // one wraps), then a line per group with its persons and counts.
    const QString regels = tekst.simplified();
    EXPECT_TRUE(regels.contains(S("Middagmaal Naschoolse"))) << tekst.toStdString();
    EXPECT_TRUE(regels.contains(S("BAZ Leerlingen %1 2 1").arg(inschrijvingen.size()))) << tekst.toStdString();
    EXPECT_TRUE(regels.contains(S("BAZ Personeel %1 1 0").arg(personeel))) << tekst.toStdString();

    // Per regime with a total: the pupils without regime, then the total.
    form->CBRegime->setCurrentIndex(1);
    form->CBDoelgroep->setCurrentIndex(0);
    EXPECT_FALSE(Pdf(form).isEmpty());
    EXPECT_EQ(Telrijen(form), (QStringList{S("BAZ|Leerlingen|||%1|2|1").arg(inschrijvingen.size()),
                                           S("BAZ|Leerlingen|Totaal||%1|2|1").arg(inschrijvingen.size())}));
}

TEST_F(ActiviteitentellingenTest, TheTicksAreKeptByPosition)
{
    {
        TActiviteitenForm* form = Open();
        ASSERT_NE(form, nullptr);
        Vlaggen(form, {1, 5, 31});
        form->EDTitel->setText(S("Opvang"));
        form->CBDoelgroep->setCurrentIndex(0);
        form->SaveFormSettings();
        // The file is read separately from the form, so the test sees what was really stored. A
        // box has the key CB followed by its flag number plus 10: flag 1 is CB11, flag 5 is CB15
        // and flag 31 is CB41.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadString(S("Activiteit"), S("CB11"), QString()), S("+"));
        EXPECT_EQ(ini.ReadString(S("Activiteit"), S("CB12"), QString()), S("-"));
        EXPECT_EQ(ini.ReadString(S("Activiteit"), S("CB15"), QString()), S("+"));
        EXPECT_EQ(ini.ReadString(S("Activiteit"), S("CB41"), QString()), S("+"));
        EXPECT_EQ(ini.ReadString(S("Activiteit"), S("Titel"), QString()), S("Opvang"));
        // A choice is stored as its index plus one, so index 0 is written as 1. Regime was not
        // touched and keeps its default, 2.
        EXPECT_EQ(ini.ReadString(S("Activiteit"), S("Doelgroep"), QString()), S("1"));
        EXPECT_EQ(ini.ReadString(S("Activiteit"), S("Regime"), QString()), S("2"));
        // The first form is deleted before the second opens, so the choices found there must come
        // from the saved settings.
        delete form;
    }
    TActiviteitenForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The ticked boxes are gathered as flag numbers, so that one tick too many fails the test just
    // as a missing one does.
    QList<int> aan;
    for (int i = 0; i < form->CBVlaggen.size(); ++i)
        if (form->CBVlaggen.at(i)->isChecked())
            aan << i + 1;
    EXPECT_EQ(aan, (QList<int>{1, 5, 31}));
    EXPECT_EQ(form->EDTitel->text(), S("Opvang"));
    EXPECT_EQ(form->CBDoelgroep->currentIndex(), 0);
}

} // namespace
