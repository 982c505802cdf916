// What the mail overview and the POM run read and record on the demo
// school: the prepared rows of a print with their addressee, the mandates
// of a creditor, POM's connection settings and the record of a batch.

#include "Moduletest.h"
#include "Typing.h"
#include "printing/Frmprintdoccsc.h"
#include "rtl/Literal.h"

#include "db/Appserver.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Drives the print form and its server datasets against the demo school and compares the rows that
// come back as plain text. SetUp loads pricelist and billing before a test starts. Open then
// creates the form and puts the main group two levels above it on record 1. From there a test asks
// the form for a client dataset by provider name, sets its parameter where it has one, opens it
// and reads it through Waarden, which turns every record into one line. Changes to the demo data
// are made before the dataset that should show them is opened.
class MailenfacturenTest : public TModuleTest
{
protected:
    MailenfacturenTest() : TModuleTest("MailenfacturenTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // Returns null after a recorded failure, so a caller has to assert on the result before using
    // it.
    TPrintDocCSCForm* Open()
    {
        auto* form = dynamic_cast<TPrintDocCSCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPrintDocCSCForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        // The master of the print form is the book browser, and the master of that one is the main
        // group browser. The conditional keeps a null book browser from being dereferenced.
        if (auto* hoofdgroep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        return form;
    }

    // Keeps the dataset's own order and leaves the cursor at the end. An empty field still takes
    // its place between two bars, so "ZZ-L2|-|2||Janssens" has an empty fourth field. No records
    // give an empty list.
    static QStringList Waarden(TDataSet& ds, const QStringList& velden)
    {
        QStringList rijen;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList w;
            for (const QString& v : velden)
                w << ds.FieldByName(v)->AsString();
            rijen << w.join(QLatin1Char('|'));
        }
        return rijen;
    }
};

TEST_F(MailenfacturenTest, TheOverviewReadsThePreparedRowsInTheOrderOfTheirNumbers)
{
    // The name on the address is made to differ from the surname, so that TN_NAME and
    // TN_ADDITIONALNAME cannot be exchanged unnoticed.
    Exec(S("UPDATE LEERLINGADRES SET LA_NAAM = 'Peeters - Claes' WHERE LA_ID = 1"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUDetailboek->LookupText(S("D1")));
    for (auto [edit, text] : {std::pair{form->EDJaarVan, "2025"}, std::pair{form->EDMaandVan, "11"},
                              std::pair{form->EDJaarTot, "2025"}, std::pair{form->EDMaandTot, "12"}}) {
        // Emptied first, so that the typed digits do not join a text that is already in the edit.
        edit->clear();
        Typing::Type(edit, S(text));
    }
    // The preparation has to succeed before the overview is opened: the query finds the rows under
    // this form's job number.
    ASSERT_TRUE(form->BereidVoor());
    TQumoClientDataSet* overzicht = form->CreateClientDataSet(S("DSPSelectElektrFact"), S("CDSOverzichtTest"));
    overzicht->ParamByName(S("JOBID"))->SetAsInteger(form->JobId());
    overzicht->Open();
    // The second addressee is read from the database instead of spelled out, so the expectation
    // follows the demo address. Document numbers rise from one row to the next, which fixes the
    // order too.
    EXPECT_EQ(Waarden(*overzicht, {S("TN_DOCUMENT"), S("CD_ID"), S("TN_NAME"), S("TN_ADDITIONALNAME"),
                                   S("TN_SUMTOTAL")})
                  .join(S(" / "))
                  .toStdString(),
              "2025120001|1|Peeters|Peeters - Claes|455 / 2025120002|2|Janssens|"
                  + Value(S("SELECT TRIM(LA_NAAM) FROM LEERLINGADRES WHERE LA_ID = 2")).toString().toStdString()
                  + "|320");
    for (const char* veld : {"TN_JOBID", "TN_ID", "TN_MAILRECIPIENT1", "TN_MAILRECIPIENT2", "TN_MAILRECIPIENT3",
                             "TN_EMAIL", "TN_ACCOUNTDESCRIPTION", "TN_DATE", "TN_FIRSTNAME", "TN_TITLE"})
        EXPECT_NE(overzicht->FindField(S(veld)), nullptr) << veld;
}

TEST_F(MailenfacturenTest, TheMandatesOfACreditorSayWhoseTheyAreAndWhetherActive)
{
    // One mandate of each kind for creditor 1: type L refers to LL_ID 2 and is not active, type P
    // refers to PS_ID 1 and is.
    Exec(S("INSERT INTO MANDAAT (MD_ID, MD_SCHULDEISER_FK, MD_TYPEIDEN, MD_IDEN_FK, MD_IDENTIFICATIE, MD_ACTIVE) "
           "VALUES (9001, 1, 'L', 2, 'ZZ-L2', '-'), (9002, 1, 'P', 1, 'ZZ-P1', '+')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* mandaten = form->CreateClientDataSet(S("DSPMandaten"), S("CDSMandatenTest"));
    mandaten->ParamByName(S("SH_ID"))->SetAsInteger(1);
    mandaten->Open();
    const QStringList rijen = Waarden(*mandaten, {S("MD_IDENTIFICATIE"), S("MD_ACTIVE"), S("LL_ID"), S("PS_ID"),
                                                  S("NAAM")});
    // The kind decides which of the two keys is filled: the L row has 2 in LL_ID and nothing in
    // PS_ID, the P row the reverse.
    EXPECT_TRUE(rijen.contains(S("ZZ-L2|-|2||Janssens"))) << rijen.join(S(" / ")).toStdString();
    EXPECT_TRUE(rijen.contains(S("ZZ-P1|+||1|Van Acker"))) << rijen.join(S(" / ")).toStdString();
    // The mandates that were there before are active.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MANDAAT WHERE MD_ID < 9001 AND MD_ACTIVE <> '+'")).toInt(), 0);
    // Closed and opened again so that the new parameter value is used. An unknown creditor must
    // give no rows, not everybody's.
    mandaten->Close();
    mandaten->ParamByName(S("SH_ID"))->SetAsInteger(-1);
    mandaten->Open();
    EXPECT_EQ(mandaten->RecordCount(), 0);
}

TEST_F(MailenfacturenTest, POMsSettingsAreOneRowAndAnAcceptedBatchIsRecordedByTheServersUser)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* pom = form->CreateClientDataSet(S("DSPPomParentSender"), S("CDSPomTest"));
    pom->Open();
    EXPECT_EQ(pom->RecordCount(), 1);
    for (const char* veld : {"PPS_APIURL", "PPS_AUTHTOKENEXPIRESIN", "PPS_PLATFORM", "PPS_APPNAME",
                             "PPS_ENVIRONMENTID", "PPS_SENDERID"})
        EXPECT_NE(pom->FindField(S(veld)), nullptr) << veld;

    const QString batch = S("POMreport_20260105070809_1234567890_0F1E2D3C-4B5A-4968-8776-655443322110");
    // The caller hands in another user and a null date on purpose; the row below must carry
    // neither.
    FServer.Connection()->Server().ExecuteCommand(S("DSPInsPomBatch"), {{S("POB_CHANGEDBY"), S("iemand anders")},
                                                                        {S("POB_CHANGEDON"), QDateTime()},
                                                                        {S("POB_BATCH"), batch},
                                                                        {S("POB_POMSENDER_FK"), 1}});
    // The last column is a test that yields 1 when a date was stored, hence the line has to end in
    // "|1".
    const QStringList rijen = Rows(S("SELECT POB_BATCH, POB_POMSENDER_FK, POB_CHANGEDBY, POB_CHANGEDON IS NOT NULL "
                                     "FROM POMBATCH WHERE POB_BATCH = '%1'").arg(batch));
    ASSERT_EQ(rijen.size(), 1);
    EXPECT_TRUE(rijen.at(0).startsWith(batch + S("|1|"))) << rijen.at(0).toStdString();
    EXPECT_FALSE(rijen.at(0).contains(S("iemand anders")));
    EXPECT_TRUE(rijen.at(0).endsWith(S("|1")));
}

} // namespace
