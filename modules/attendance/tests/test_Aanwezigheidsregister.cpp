// The monthly attendance registers: the screen of "&Registers" on the demo
// school, server job 12 and the register's layouts.

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Checks the monthly attendance register from the choice of classes to the printed PDF: what the
// lines hold, when they are thrown away, which columns and title a main structure brings, and when
// the class-list job is cleaned. The first fixture writes two half days and sets the main
// structure itself, the second works on the demo data as it stands. A typical test opens the
// register form on the institution list's data source, ticks classes in CDSKlassen, picks a kind
// of codes and presses BAanmaken. It then reads the form's main data set or the exported file.
template <class T>
T* C(QWidget* form, const char* name)
{
    T* child = form->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

constexpr int cSintMichiels = 2;
// The KL_ID of the test's class; the class list holds the same number in J_INTEGER1, while its own
// row key is J_ID.
constexpr int cKlas = 6;

class AanwezigheidsregisterTest : public TModuleTest
{
protected:
    AanwezigheidsregisterTest() : TModuleTest("AanwezigheidsregisterTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
        // The pupil's period has to cover December from the 1st to the 31st, so that no day of the
        // register falls outside it.
        FIU = Value(S("SELECT MIN(LB_INUIT_FK) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                      "WHERE KG_KLAS_FK = %1 AND LB_VAN <= '2026-12-01' AND LB_TOT >= '2026-12-31'")
                      .arg(cKlas))
                  .toInt();
        FLL = Value(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = %1").arg(FIU)).toInt();
        // 15 December: "#" in the morning, "Z" in the afternoon.
        Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, "
               "LAF_CODE, LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES (94001, %1, %2, '2026-12-15', 'V', '#', "
               "'#', ' ', 0), (94002, %1, %2, '2026-12-15', 'N', 'Z', 'ZK', 'Z', 0)")
                 .arg(FLL)
                 .arg(FIU));
        // Gives the tests a known starting point; 311 brings the secondary layout. The layout test
        // replaces it round by round.
        Hoofdstructuur("311");
    }

    // Leaves the institution with this one code, whatever the database held. The code is added to
    // PARMTAB if it is missing, a row is added to INSTELLINGHOOF if the institution has none, and
    // then all its rows are pointed at the code. It can be called again with another code.
    void Hoofdstructuur(const char* code)
    {
        if (Value(S("SELECT COUNT(*) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '%1'").arg(S(code))).toInt() == 0)
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES ((SELECT MAX(P_ID) + 1 FROM "
                   "PARMTAB), 'HOOF', '%1', 'Hoofdstructuur %1')")
                     .arg(S(code)));
        // The fixed key 95001 can be used once. When a later call asks for 221 after 311, the
        // institution already has a row, the insert is skipped and the update below does the work.
        if (Value(S("SELECT COUNT(*) FROM INSTELLINGHOOF WHERE IH_INSTELLING_FK = %1").arg(cSintMichiels)).toInt() == 0)
            Exec(S("INSERT INTO INSTELLINGHOOF (IH_ID, IH_INSTELLING_FK, IH_HOOFDSTRUCTUUR_FKP) VALUES (95001, %1, "
                   "(SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '%2'))")
                     .arg(cSintMichiels)
                     .arg(S(code)));
        // MIN settles on one row should the code occur more than once in PARMTAB.
        Exec(S("UPDATE INSTELLINGHOOF SET IH_HOOFDSTRUCTUUR_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = "
               "'HOOF' AND P_CODE = '%1') WHERE IH_INSTELLING_FK = %2")
                 .arg(S(code))
                 .arg(cSintMichiels));
    }

    // Builds the list at the first call and keeps it, so forms opened later share its current row.
    // A test that changed the main structure sets FLijst to null first, which makes the next call
    // build a new list from the changed data.
    TQumoDBForm* Lijst()
    {
        if (!FLijst) {
            FLijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwBrowseInstellingenForm")));
            EXPECT_NE(FLijst, nullptr);
            if (FLijst) {
                EXPECT_TRUE(FLijst->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
            }
        }
        return FLijst;
    }

    TQumoDBForm* Open()
    {
        TQumoDBForm* lijst = Lijst();
        if (!lijst)
            return nullptr;
        // The list's main data source is the master of the register form, so the row located in
        // Lijst decides whose register is made.
        auto* form = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(lijst, S("TAfwezigheidsRegisterForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Data sets are found by their Name in the form's own list, not with findChild as the widgets
    // are. An unknown name is recorded as a failure.
    static TQumoClientDataSet* DataSet(TQumoDBForm* form, const char* name)
    {
        for (TQumoClientDataSet* dataSet : form->ClientDataSets())
            if (dataSet->Name() == S(name))
                return dataSet;
        ADD_FAILURE() << name;
        return nullptr;
    }

    // Ticks the class of the test and one other.
    void KiesKlassen(TQumoDBForm* form)
    {
        TQumoClientDataSet* klassen = DataSet(form, "CDSKlassen");
        // Clears the ticks the list starts with; without this the register would hold more than
        // the two classes the tests count on.
        C<QPushButton>(form, "BNiets")->click();
        ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), cKlas));
        klassen->Edit();
        // A tick is the text "+" in J_BOOLEAN1.
        klassen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        klassen->Post();
        // The second class is the last row, or the first row when the last one is the test's own
        // class. With two or more classes in the list this ticks two different rows.
        klassen->Last();
        if (klassen->FieldByName(S("J_INTEGER1"))->AsInteger() == cKlas)
            klassen->First();
        klassen->Edit();
        klassen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        klassen->Post();
    }

    void Aanmaken(TQumoDBForm* form, bool eigenCodes)
    {
        // True makes a register with the institution's own codes, false an attendance register
        // with the official letters.
        C<QRadioButton>(form, eigenCodes ? "RBEigen" : "RBAanwezigheid")->setChecked(true);
        auto* aanmaken = C<QPushButton>(form, "BAanmaken");
        // A click on a disabled button does nothing, so the state is asserted before it rather
        // than guessed from missing lines.
        ASSERT_TRUE(aanmaken->isEnabled());
        aanmaken->click();
    }

    // The classes of the shown lines.
    static QStringList Klassen(TDataSet* lijnen)
    {
        // Gives each code once, in the order it is first met. One entry means that the lines are
        // limited to one class. The data set is left behind its last row, so the tests locate the
        // pupil after this call.
        QStringList codes;
        for (lijnen->First(); !lijnen->Eof(); lijnen->Next())
            if (!codes.contains(lijnen->FieldByName(S("KL_CODE"))->AsString()))
                codes << lijnen->FieldByName(S("KL_CODE"))->AsString();
        return codes;
    }

    int FIU = 0;
    int FLL = 0;
    TQumoDBForm* FLijst = nullptr;
};

} // namespace

TEST_F(AanwezigheidsregisterTest, TheRegisterShowsOneClassAtATimeAndHidesTheHashInAnAttendanceRegister)
{
    // A class code with a quote filters on itself.
    Exec(S("UPDATE KLAS SET KL_CODE = 'O''Neil' WHERE KL_ID = %1").arg(cKlas));
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The screen proposes the work date, so a register made without touching this field is that of
    // December 2026.
    EXPECT_EQ(C<TQumoDBDateEdit>(form, "DEMaand")->text(), S("17/12/2026"));
    KiesKlassen(form);
    Aanmaken(form, true);
    // Making the register turns to its tab by itself.
    ASSERT_EQ(C<QTabWidget>(form, "PCRegister")->currentIndex(), 1);
    TDataSet* lijnen = form->MainDataSet();
    ASSERT_TRUE(lijnen->Active());
    const QStringList eerste = Klassen(lijnen);
    // Two classes were ticked, yet the lines of one are shown: the class in LEKlas filters them.
    ASSERT_EQ(eerste.size(), 1);

    // The other ticked class.
    auto* klas = C<TQumoCustomLookupEdit>(form, "LEKlas");
    TQumoClientDataSet* klassen = DataSet(form, "CDSKlassen");
    // On the register tab the class list is narrowed to the ticked classes, the ones that have
    // lines.
    EXPECT_EQ(klassen->RecordCount(), 2);
    ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), cKlas));
    // The lookup goes by J_ID, so the row is first located by its class and its key taken from
    // there.
    klas->SetLookupID(klassen->FieldByName(S("J_ID"))->Value().toLongLong());
    // The code is stored as O'Neil, with one quote. A filter that put it between quotes without
    // doubling it would not be a valid expression.
    EXPECT_EQ(Klassen(lijnen), QStringList{S("O'Neil")});
    ASSERT_TRUE(lijnen->Locate(S("IU_ID"), FIU));
    // A day joins the morning's code, a space and the afternoon's code. In a register of own codes
    // the "#" stays and the afternoon gives LAF_CODEEIGEN: "#", space, "ZK".
    EXPECT_EQ(lijnen->FieldByName(S("AR_DAY15"))->AsString(), S("# ZK"));
    // Without absences both halves are empty and just the separating space is left.
    EXPECT_EQ(lijnen->FieldByName(S("AR_DAY14"))->AsString(), S(" "));
    EXPECT_EQ(lijnen->FieldByName(S("AR_LIJNNUMMER"))->AsInteger(), 1);
    EXPECT_EQ(lijnen->FieldByName(S("AR_PAGINANUMMER"))->AsInteger(), 1);

    // An attendance register: the official letters, "#" counts as empty.
    C<QTabWidget>(form, "PCRegister")->setCurrentIndex(0);
    // Back on the first tab the narrowing is lifted and all classes can be ticked again.
    EXPECT_EQ(klassen->RecordCount(), Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 14")).toInt());
    Aanmaken(form, false);
    ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), cKlas));
    klas->SetLookupID(klassen->FieldByName(S("J_ID"))->Value().toLongLong());
    ASSERT_TRUE(lijnen->Locate(S("IU_ID"), FIU));
    // The same day with official letters: the "#" of the morning drops out, the space stays and
    // the afternoon gives "Z", hence the leading space.
    EXPECT_EQ(lijnen->FieldByName(S("AR_DAY15"))->AsString(), S(" Z"));
}

TEST_F(AanwezigheidsregisterTest, AnotherMonthClosesTheRegisterAnotherYearRebuildsTheClasses)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlassen(form);
    Aanmaken(form, false);
    TDataSet* lijnen = form->MainDataSet();
    ASSERT_TRUE(lijnen->Active());
    TQumoClientDataSet* klassen = DataSet(form, "CDSKlassen");
    auto* maand = C<TQumoDBDateEdit>(form, "DEMaand");

    // Same year, another month: the register goes, the ticks stay.
    C<QTabWidget>(form, "PCRegister")->setCurrentIndex(0);
    maand->setText(S("10/11/2026"));
    // setText does not send editingFinished, the signal a user's leaving the field would give. It
    // is emitted by hand, as the screen acts on the new month at that moment.
    Q_EMIT maand->editingFinished();
    // Lines left open would show December under a date in November.
    EXPECT_FALSE(lijnen->Active());
    ASSERT_TRUE(klassen->Active());
    EXPECT_EQ(klassen->GetCheckedCount(), 2);
    EXPECT_EQ(C<QTabWidget>(form, "PCRegister")->currentIndex(), 0);
    // The register tab waits for a register.
    C<QTabWidget>(form, "PCRegister")->setCurrentIndex(1);
    // The change of tab has no lasting effect: right after it the first tab is current again.
    EXPECT_EQ(C<QTabWidget>(form, "PCRegister")->currentIndex(), 0);

    // Another year: a new class list, all ticked.
    maand->setText(S("10/01/2027"));
    Q_EMIT maand->editingFinished();
    ASSERT_TRUE(klassen->Active());
    // The two ticks are not carried over to the new list. December 2026 and January 2027 share a
    // school year, so it is the calendar year that decides.
    EXPECT_EQ(klassen->GetCheckedCount(), klassen->RecordCount());
}

TEST_F(AanwezigheidsregisterTest, MissingMainStructureAndRegisterTypeAreReported)
{
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = 'VERREG'"));
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    C<QRadioButton>(form, "RBAanwezigheid")->setChecked(true);
    // The form opens without the document type; its absence is reported when the register is made,
    // and then no lines are opened.
    C<QPushButton>(form, "BAanmaken")->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kan ID van document type \"VERREG\" niet vinden.")});
    EXPECT_FALSE(form->MainDataSet()->Active());
    FDialogs.Clear();

    Exec(S("DELETE FROM INSTELLINGHOOF WHERE IH_INSTELLING_FK = %1").arg(cSintMichiels));
    // The next Open needs a new list, as the old one was read while the main structure still
    // existed.
    FLijst = nullptr;
    TQumoDBForm* zonder = Open();
    ASSERT_NE(zonder, nullptr);
    // This lack is reported while the form opens, before a button is pressed, and the form is
    // created all the same.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Instelling heeft geen ingerichte hoofdstructuur.")});
    FDialogs.Clear();
}

TEST_F(AanwezigheidsregisterTest, TheMainStructureChoosesTheRegistersLayout)
{
    const struct
    {
        const char* Code;
        const char* Titel;
        // The columns the kind of school shows: kind of part-time, grade,
        // philosophy of life, date of birth.
        bool Soort, Graad, Levensbeschouwing, Geboortedatum;
    } cases[] = {
        {"221", "Aanwezigheidsregister buitengewoon basisonderwijs", true, false, true, true},
        {"211", "Aanwezigheidsregister basisonderwijs", false, false, true, true},
        {"316", "Aanwezigheidsregister deeltijds onderwijs", true, true, false, true},
        {"311", "Aanwezigheidsregister secundair onderwijs", false, false, true, false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        Hoofdstructuur(c.Code);
        // The main structure was changed just above, so each round starts from a new list and a
        // new form.
        FLijst = nullptr;
        TQumoDBForm* form = Open();
        ASSERT_NE(form, nullptr);
        KiesKlassen(form);
        Aanmaken(form, false);
        // Each layout lists the pupil by name before the days.
        const QStringList kolommen = C<TQumoDBgrid>(form, "GRRegister")->VisibleColumns();
        // The first four columns are the same in the four layouts, so optional columns have to
        // come behind them.
        EXPECT_EQ(kolommen.mid(0, 4), (QStringList{S("AR_PAGINANUMMER"), S("AR_LIJNNUMMER"), S("IU_STAMBOEKNUMMER"),
                                                   S("AR_LEERLING")}))
            << kolommen.join(u',').toStdString();
        EXPECT_LT(kolommen.indexOf(S("AR_LEERLING")), kolommen.indexOf(S("AR_DAY1")));
        EXPECT_EQ(kolommen.contains(S("AR_SOORTDEELTIJDS")), c.Soort);
        EXPECT_EQ(kolommen.contains(S("AR_GRAAD")), c.Graad);
        EXPECT_EQ(kolommen.contains(S("AR_LEVENSBESCHOUWING")), c.Levensbeschouwing);
        EXPECT_EQ(kolommen.contains(S("LL_GEBOORTEDATUM")), c.Geboortedatum);
        const QString pdf = dir.filePath(S(c.Code) + S(".pdf"));
        form->ReportExport(QString(), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        // The line end behind the title asks for the whole title, not for the beginning of a
        // longer one.
        EXPECT_TRUE(tekst.startsWith(S(c.Titel) + S("\n")) || tekst.contains(S(c.Titel) + S("\n")))
            << tekst.toStdString();
        // Only longer titles are looked for, since a shorter one might rightly be found inside the
        // title at hand. The title of 211 is the shortest and is checked against the other three;
        // that of 221 is the longest and is checked against none.
        for (const auto& ander : cases)
            if (S(ander.Titel) != S(c.Titel) && S(ander.Titel).size() > S(c.Titel).size()) {
                EXPECT_FALSE(tekst.contains(S(ander.Titel))) << ander.Titel;
            }
        EXPECT_TRUE(tekst.contains(S("Maand 12/2026"))) << tekst.toStdString();
    }
}

TEST_F(AanwezigheidsregisterTest, TheOtherReportsPrintTheRegisterAndTheRehabilitations)
{
    // A rehabilitation half day in the month of the register.
    Exec(S("UPDATE LEERLINGAFWEZIGHEID SET LAF_CODE = 'H' WHERE LAF_ID = 94002"));
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    KiesKlassen(form);
    Aanmaken(form, false);
    TQumoClientDataSet* klassen = DataSet(form, "CDSKlassen");
    ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), cKlas));
    C<TQumoCustomLookupEdit>(form, "LEKlas")->SetLookupID(klassen->FieldByName(S("J_ID"))->Value().toLongLong());
    // Class and pupil are both chosen before the exports, so that the pupil's name can be expected
    // in the reports.
    ASSERT_TRUE(form->MainDataSet()->Locate(S("IU_ID"), FIU));
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = %1").arg(FLL)).toString();
    QTemporaryDir dir;
    const struct
    {
        // The name a report is asked by and the title it prints are kept apart, as they may differ
        // in capitals: "Basisonderwijs" against "basisonderwijs".
        const char* Rapport;
        const char* Titel;
        bool MetLeerling;
    } cases[] = {
        {"Adres bijlage Basisonderwijs", "Adres bijlage basisonderwijs", true},
        {"Overzicht bijlage Basisonderwijs", "Overzicht bijlage basisonderwijs", true},
        {"Blanco register basisonderwijs", "Blanco register basisonderwijs", true},
        {"Lijst revalidaties leerlingen", "Lijst revalidaties leerlingen", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rapport);
        const QString pdf = dir.filePath(S(c.Rapport) + S(".pdf"));
        form->ReportExport(S(c.Rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S(c.Titel))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("Maand 12/2026"))) << tekst.toStdString();
        EXPECT_EQ(tekst.contains(naam), c.MetLeerling) << tekst.toStdString();
    }

    // Without rehabilitation the list stays empty.
    Exec(S("UPDATE LEERLINGAFWEZIGHEID SET LAF_CODE = 'Z' WHERE LAF_ID = 94002"));
    const QString leeg = dir.filePath(S("leeg.pdf"));
    // The register is not made again after the update, yet the pupil is gone from the list: the
    // report reads the absences at the time of the export.
    form->ReportExport(S("Lijst revalidaties leerlingen"), S("PDF"), leeg, false);
    EXPECT_FALSE(Pdftext::Text(leeg).contains(naam)) << Pdftext::Text(leeg).toStdString();
}

TEST_F(AanwezigheidsregisterTest, TheClassListIsCleanedWithTheDataItWasBuiltWith)
{
    // The class-list job as the server has it, watched when it is cleaned.
    QStringList schoonmaak;
    TServerJobHandler klassen = FServer.Server().JobHandler(14);
    ASSERT_TRUE(klassen.Prepare);
    // The original step is copied first, because klassen.Clean is replaced in the next statement;
    // calling it by that name would make the wrapper call itself.
    const TServerJobHandler::TStep clean = klassen.Clean;
    klassen.Clean = [&schoonmaak, clean](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        QStringList waarden;
        // Dates are written in ISO form, so the expected text does not depend on how a date is
        // converted to text by default.
        for (const QVariant& waarde : jobData.toList())
            waarden << (waarde.metaType().id() == QMetaType::QDate ? waarde.toDate().toString(Qt::ISODate)
                                                                   : waarde.toString());
        schoonmaak << waarden.join(QLatin1Char(','));
        // The watcher only records; the job's own cleaning still runs when there is one.
        if (clean)
            clean(session, jobID, jobData);
    };
    // Has to come before Open, since the form has its class list built while it opens.
    FServer.Server().RegisterJobHandler(14, klassen);

    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* maand = C<TQumoDBDateEdit>(form, "DEMaand");
    maand->setText(S("10/01/2027"));
    Q_EMIT maand->editingFinished();
    // The month field already reads 10 January 2027, but the first list is cleaned with the date
    // it was built with, 2026-12-17.
    EXPECT_EQ(schoonmaak, QStringList{S("2,2026-12-17,1,+,-")});
    ASSERT_TRUE(form->CloseForm());
    // Closing the form cleans the second list, again with its own date. Each list is cleaned once.
    EXPECT_EQ(schoonmaak, (QStringList{S("2,2026-12-17,1,+,-"), S("2,2027-01-10,1,+,-")}));
}

// The plain demo school, untouched by the fixture above: both institutions
// have their main structures, and class 2A's absences of December fill
// Sint-Michiels' attendance register in the secondary layout.
class AanwezigheidsregisterDemoTest : public TModuleTest
{
protected:
    AanwezigheidsregisterDemoTest() : TModuleTest("AanwezigheidsregisterDemoTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
    }

    // Builds a new list at each call, so one test can open several institutions in turn. An
    // institution that is not in the list gives null, which the callers assert on.
    TQumoDBForm* Open(int instelling)
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwBrowseInstellingenForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst || !lijst->MainDataSet()->Locate(S("IS_ID"), instelling))
            return nullptr;
        return dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(lijst, S("TAfwezigheidsRegisterForm"), lijst->MainDataSource()));
    }

    static TQumoClientDataSet* DataSet(TQumoDBForm* form, const char* name)
    {
        for (TQumoClientDataSet* dataSet : form->ClientDataSets())
            if (dataSet->Name() == S(name))
                return dataSet;
        ADD_FAILURE() << name;
        return nullptr;
    }
};

TEST_F(AanwezigheidsregisterDemoTest, BothInstitutionsOpenWithTheirMainStructures)
{
    const struct
    {
        int Instelling;
        QStringList Codes;
    } cases[] = {{1, {S("211"), S("221")}}, {2, {S("311"), S("315")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Instelling);
        TQumoDBForm* form = Open(c.Instelling);
        ASSERT_NE(form, nullptr);
        // A missing main structure would be reported here, while the form opens.
        EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S(" | ")).toStdString();
        QStringList codes;
        TQumoClientDataSet* hoofd = DataSet(form, "CDSHoofd");
        for (hoofd->First(); !hoofd->Eof(); hoofd->Next())
            codes << hoofd->FieldByName(S("IH_HOOFDSTRUCTUUR"))->AsString();
        // The order counts as well: 211 comes before 221.
        EXPECT_EQ(codes, c.Codes);
        TQumoClientDataSet* klassen = DataSet(form, "CDSKlassen");
        ASSERT_TRUE(klassen->Active());
        EXPECT_FALSE(klassen->IsEmpty());
        // Keeps the messages of one institution out of the next round.
        FDialogs.Clear();
    }
}

TEST_F(AanwezigheidsregisterDemoTest, TheRegisterOfClass2AShowsTheDemoAbsencesOfDecember)
{
    constexpr int cKlas2A = 7;
    TQumoDBForm* form = Open(cSintMichiels);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* klassen = DataSet(form, "CDSKlassen");
    C<QPushButton>(form, "BNiets")->click();
    ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), cKlas2A));
    klassen->Edit();
    klassen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    klassen->Post();
    C<QRadioButton>(form, "RBAanwezigheid")->setChecked(true);
    C<QPushButton>(form, "BAanmaken")->click();
    TDataSet* lijnen = form->MainDataSet();
    ASSERT_TRUE(lijnen->Active());
    // Morning and afternoon letter; Wednesday afternoon has no lessons.
    const struct
    {
        int IU;
        const char* Dag;
        // "Z Z" is a whole day, "D " a morning alone and " " a day without absence. The 9th and
        // the 16th of December 2026 are Wednesdays, hence their empty second half.
        const char* Letters;
    } cases[] = {
        {14, "AR_DAY7", "Z Z"}, {16, "AR_DAY9", "D "}, {13, "AR_DAY10", "Z Z"},
        {14, "AR_DAY16", "Z "}, {15, "AR_DAY18", "Z Z"}, {14, "AR_DAY17", " "},
    };
    // Pupil 14 is absent on the 16th and present on the 17th, so lines shifted by a day would be
    // noticed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dag);
        ASSERT_TRUE(lijnen->Locate(S("IU_ID"), c.IU)) << c.IU;
        EXPECT_EQ(lijnen->FieldByName(S(c.Dag))->AsString(), S(c.Letters));
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("2A.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Aanwezigheidsregister secundair onderwijs\n"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Maand 12/2026"))) << tekst.toStdString();
}
