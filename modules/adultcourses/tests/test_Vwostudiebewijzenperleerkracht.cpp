// The award of study certificates per teacher at the demo centre "CVO
// Heuvelland" (work date 17/12/2026): Sofie Martens, the logged-in user in
// these tests, teaches NT2-A1-MA (97311), whose three participants passed.
// Job 334's values from prepare to clean with the per-teacher flag, the
// rows awarded before (also provisional ones) that take no tick, the print
// of the ticked rows with the print dialog for the first only, and the job
// cleaned when the screen closes.

#include "Frmbrowsevwoklasstudiebewijzenleerkracht.h"
#include "Frmvwostudiebewijzenperleerkracht.h"
#include "Regadultcourses.h"
#include "Studiebewijzenfixture.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "adultcourses/Vwogetuiginggroepjobs.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using TForm = TVWOStudiebewijzenToekennenPerLeerkrachtForm;

// These ids must match the rows that the fixture and the demo data load. Open() looks up the
// centre and class by them, and Ga() finds a row by participant and certificate.
constexpr int cCentrum = 95301;
constexpr int cKlas = 97311;
constexpr int cPeeters1 = 97391;
constexpr int cPeeters2 = 97392;
constexpr int cWouters = 97393;
constexpr int cAttest = 97302;
constexpr int cDeelcert = 97303;

// Takes the place of the real devices during a test. Nothing reaches a printer, and what stays
// behind is whether each print asked for the print dialog.
class TPrinter : public TReportDevices
{
public:
    // Returning true reports a successful print, so the award code goes on as it would after real
    // output.
    bool Print(const TPreparedReport&, const TPrintOptions& options) override
    {
        Dialoog << options.ShowPrinterSetup;
        return true;
    }
    QWidget* Preview(const TPreparedReport&, QWidget*) override { return nullptr; }
    QString DefaultPrinterName() const override { return QStringLiteral("Testprinter"); }
    QStringList PrinterNames() const override { return {QStringLiteral("Testprinter")}; }
    // One entry per Print call, in call order, so both the number of prints and their dialog
    // choice can be compared at once.
    QList<bool> Dialoog;
};

// Flattens job values to one comparable line, with dates in ISO form: 95301, 97311, -1, 17
// December 2026, 1 and true become "95301,97311,-1,2026-12-17,1,true".
QString Tekst(const QVariantList& values)
{
    QStringList t;
    for (const QVariant& v : values)
        t << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
    return t.join(u',');
}

class VwostudiebewijzenPerLeerkrachtTest : public TModuleTest
{
protected:
    VwostudiebewijzenPerLeerkrachtTest() : TModuleTest("VwostudiebewijzenPerLeerkrachtTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The real handler has to be registered first, because the next statement fetches it to
        // wrap it.
        Vwogetuiginggroepjobs::RegisterVwogetuiginggroepJobs(FServer.Server());
        const TServerJobHandler echt = FServer.Server().JobHandler(Vwogetuiginggroepjobs::JobGetuigschriftenInGroep);
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value because this lambda outlives SetUp. The step is
        // noted before the call, so a prepare that throws is recorded too.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare:") + Tekst(data.toList());
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute:") + Tekst(data.toList());
            return echt.Execute(session, jobID, data);
        };
        // Clean can arrive with a null value, which is noted as "clean:" with nothing behind it.
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean:") + (data.isNull() ? QString() : Tekst(data.toList()));
            echt.Clean(session, jobID, data);
        };
        // Registered under the same job number, so the screen runs the recording version without
        // knowing it.
        FServer.Server().RegisterJobHandler(Vwogetuiginggroepjobs::JobGetuigschriftenInGroep, opgenomen);
        Regadultcourses::RegisterForms(FormManager());
        ASSERT_TRUE(Studiebewijzenfixture::Laad([this](const QString& sql) { Exec(sql); }));
        const int gebruiker = FServer.Connection()->UserID();
        // Any staff record already tied to the logged-in user is released first, so that staff
        // member 3 is the single one linked to that user afterwards.
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_USER_FK = %1").arg(gebruiker));
        Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 3").arg(gebruiker));
        Appqumoglue::MaybeInitAppPrint();
        // Kept so that TearDown can put back the devices that were active after the print
        // initialisation.
        FVorige = Reportoutput::Devices();
        Reportoutput::SetDevices(&FPrinter);
    }

    void TearDown() override
    {
        // The open forms are copied before any is deleted, since closing a form can change the
        // list. QPointer turns null when a form goes down with another one, and deleting null does
        // nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        Reportoutput::SetDevices(FVorige);
        TModuleTest::TearDown();
    }

    // Opens the screen from the menu and walks up its chain of master browsers to select the
    // centre first and then the class. Returns null when the form or its class browser is not
    // there, so callers must assert on the result.
    TForm* Open()
    {
        auto* form = OpenFromMenu<TForm>();
        if (!form)
            return nullptr;
        auto* klassen = dynamic_cast<TBrowseVWOKlasStudiebewijzenLeerkrachtForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(klassen, nullptr);
        if (!klassen)
            return nullptr;
        if (auto* instellingen = dynamic_cast<TQumoDBForm*>(klassen->GetMasterBrowserForm())) {
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        }
        EXPECT_TRUE(klassen->MainDataSet()->Locate(S("VWK_ID"), cKlas));
        return form;
    }

    // Scans the rows from the first and leaves the cursor on the match, which Vink() then edits.
    // On false the cursor stands at the end.
    static bool Ga(TForm* form, int leerling, int soort)
    {
        TQumoClientDataSet* ds = form->CDSRijen();
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName(S("J_INTEGER1"))->AsInteger() == leerling
                && ds->FieldByName(S("J_INTEGER4"))->AsInteger() == soort)
                return true;
        return false;
    }

    // Tries to tick one row and tells whether the dataset accepted it. A refusal comes as an
    // exception from the edit, the assignment or the post, and is turned into false.
    bool Vink(TForm* form, int leerling, int soort)
    {
        EXPECT_TRUE(Ga(form, leerling, soort)) << leerling << "/" << soort;
        TQumoClientDataSet* ds = form->CDSRijen();
        try {
            ds->Edit();
            ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
            ds->Post();
        } catch (const Exception&) {
            return false;
        }
        return true;
    }

    // The job calls in the order the server received them, written as "name:values".
    QStringList FStappen;
    TPrinter FPrinter;
    TReportDevices* FVorige = nullptr;
};

TEST_F(VwostudiebewijzenPerLeerkrachtTest, TheTeachersClassIsAwardedWithThePerTeacherFlagAndEarlierAwardsStayUntickable)
{
    // Peeters holds a provisional attest of the line, Wouters a partial certificate.
    Exec(S("INSERT INTO VWOGETUIGSCHRIFT (VGT_ID, VGT_INUIT_FK, VGT_DATUM, VGT_VWOATTEST_FK, VGT_VWOLOOPBAAN_FK, "
           "VGT_DAVINCIVWOLOOPBAAN_FK, VGT_FLAGS) VALUES (97391, 97321, '2027-01-25', 97302, 97321, 97321, 1), "
           "(97392, 97323, '2027-01-25', 97303, 97323, 97323, 0)"));
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal studiebewijzen toekennen per leerkracht"));
    EXPECT_EQ(form->findChild<TQumoLookupEdit*>(S("LUKlas"))->GetLookupID(), cKlas);
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBAndere"))->text(), S("Gec&ombineerde deelcertificaten/attesten"));
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBVoorlopig"))->isHidden());
    form->findChild<QRadioButton*>(S("RBNa1"))->setChecked(true);
    EXPECT_EQ(form->findChild<QRadioButton*>(S("RBNa1"))->text(), S("Net toegekende studiebewijzen afdrukken"));
    Trigger(form, "AVoorbereiden");
    ASSERT_EQ(FStappen.size(), 1);
    // The centre and class are those chosen in Open(), the date is the work date, and the closing
    // true is the per-teacher flag.
    EXPECT_EQ(FStappen[0], S("prepare:95301,97311,-1,2026-12-17,1,true"));
    // Three participants times two kinds, the attest and the partial certificate, give 6 rows.
    // Rows awarded before are listed as well.
    EXPECT_EQ(form->CDSRijen()->RecordCount(), 6);
    EXPECT_FALSE(Vink(form, cPeeters1, cAttest)) << "provisional, awarded before";
    EXPECT_FALSE(Vink(form, cWouters, cDeelcert)) << "awarded before";
    EXPECT_TRUE(Vink(form, cPeeters2, cAttest));
    EXPECT_TRUE(Vink(form, cPeeters2, cDeelcert));
    Trigger(form, "AToekennen");
    EXPECT_EQ(FDialogs.Texts().join(u'|'), QString());
    ASSERT_EQ(FStappen.size(), 2);
    // Execute must get exactly the values of prepare. The size of 2 also shows that awarding does
    // not clean the job yet.
    EXPECT_EQ(FStappen[1], S("execute:95301,97311,-1,2026-12-17,1,true"));
    // Flag value 8 must be set on both new rows of enrolment 97322, which belong to the two ticked
    // lines.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOGETUIGSCHRIFT WHERE VGT_INUIT_FK = 97322 AND (VGT_FLAGS & 8) = 8 "
                      "AND VGT_VWOATTEST_FK IN (97302, 97303)"))
                  .toInt(),
              2)
        << "printed and marked";
    EXPECT_EQ(FPrinter.Dialoog, (QList<bool>{true, false})) << "the print dialog for the first certificate only";
    // The earlier provisional award keeps flags 1, so neither the award nor the print run touched
    // it.
    EXPECT_EQ(Value(S("SELECT VGT_FLAGS FROM VWOGETUIGSCHRIFT WHERE VGT_ID = 97391")).toInt(), 1);
    // Closing the screen cleans its job.
    delete form;
    // The third step comes from deleting the form, so the count must be read after the delete.
    ASSERT_EQ(FStappen.size(), 3);
    EXPECT_EQ(FStappen[2], S("clean:")) << "a null value";
}

TEST_F(VwostudiebewijzenPerLeerkrachtTest, TheServerRefusesAClassTheUserDoesNotTeach)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The teacher is removed after Open(), which still has to find the class in the list. The
    // refusal therefore has to come from the check made during prepare.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESGEVER_FK = NULL WHERE IMV_VWOKLAS_FK = 97311"));
    Trigger(form, "AVoorbereiden");
    EXPECT_TRUE(FDialogs.Texts().join(u'|').contains(S("Je geeft geen les in deze klas")))
        << FDialogs.Texts().join(u'|').toStdString();
}

} // namespace
