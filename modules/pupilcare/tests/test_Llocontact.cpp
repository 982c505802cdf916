// The contact view of a pupil, opened from Lotte Peeters's careers (a list
// with her pupil and school) on the demo school: her addresses and
// numbers, the parents' e-mail addresses with their check and preferred
// flags, the mail buttons and the print.

#include "Fralloleerlingfiche.h"
#include "Frmllocontact.h"
#include "Pupilcaretest.h"

#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "widgets/Dockform.h"

#include <QAbstractButton>
#include <QAction>
#include <QTemporaryDir>

namespace {

// Each test starts from the same known pupil 1 and address 1, so the expected texts can be plain
// literals. The addresses that the form asks the desktop to open are collected in FGeopend.
class LlocontactTest : public TPupilcareTest
{
protected:
    LlocontactTest() : TPupilcareTest("LlocontactTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        // The mother's address is left NULL and the flags at 0 on purpose: her mail action then
        // starts disabled, and a saved flag can be compared as one exact number.
        Exec(S("UPDATE LEERLING SET LL_EMAIL = 'lotte@thuis.be', LL_GSM = '0470 11 22 33', "
               "LL_VADEREMAIL = 'jan.peeters@thuis.be', LL_MOEDEREMAIL = NULL, LL_FLAGS = 0 WHERE LL_ID = 1"));
        Exec(S("UPDATE LEERLINGADRES SET LA_NAAM = 'Gezin Peeters', LA_TELEFOON = '09 222 33 44', "
               "LA_EMAIL = 'gezin.peeters@thuis.be' WHERE LA_ID = 1"));
        // Returning true reports the address as opened, while the test just records it.
        Desktop::SetOpener([this](const QString& url) {
            FGeopend << url;
            return true;
        });
    }

    void TearDown() override
    {
        // The opener holds a pointer to this fixture, so it has to go before the fixture does.
        Desktop::SetOpener(nullptr);
        TPupilcareTest::TearDown();
    }

    // The pupil list on Lotte, her careers from it, the view from those.
    TLLOContactForm* Open()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLeerlingBrowseForm")));
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        // The careers form takes the list's data source as its master, so the list must stand on
        // Lotte before that form is made.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), Lotte));
        auto* loopbanen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(lijst, S("TLoopbaanForm"), lijst->MainDataSource()));
        EXPECT_NE(loopbanen, nullptr);
        if (loopbanen == nullptr)
            return nullptr;
        // A null result is returned without a failure of its own; the tests assert on it, two of
        // them printing the dialog texts to show why the form did not open.
        auto* form = dynamic_cast<TLLOContactForm*>(
            Mgrdock::NewQumoForm(loopbanen, TLLOContactForm::StaticClassName(), loopbanen->MainDataSource()));
        if (form != nullptr)
            form->show();
        return form;
    }

    QStringList FGeopend;
};

TEST_F(LlocontactTest, TheAddressesAndNumbersOfThePupilAndHerParentsShowAndMailOnlyValidAddresses)
{
    TLLOContactForm* form = Open();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->Caption(), S("LLvolg Contactgegevens"));
    EXPECT_EQ(form->TabCaption(), S("Contact"));
    EXPECT_EQ(form->Group(), S("Leerling"));
    TLLOContactFrame* frame = form->Frame();
    EXPECT_EQ(Waarden(*frame->CDSLLOContactData(), "LA_NAAM"), QStringList{S("Gezin Peeters")});
    EXPECT_EQ(frame->CDSLLOContactData()->FieldByName(S("LA_TYPECODE"))->AsString(), S("O"));
    EXPECT_EQ(frame->CDSLeerlingDataExtra()->FieldByName(S("LL_GSM"))->AsString(), S("0470 11 22 33"));
    EXPECT_EQ(form->LLOleerlingFicheFr()->CDSLLOLeerlingData()->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters"));
    EXPECT_FALSE(form->CanEdit());

    // Valid addresses may be mailed, an empty or malformed one not.
    EXPECT_TRUE(Enabled(form, "AMailAdres"));
    EXPECT_TRUE(Enabled(form, "AMailLeerling"));
    EXPECT_TRUE(Enabled(form, "AMailVader"));
    EXPECT_FALSE(Enabled(form, "AMailMoeder"));
    Trigger(form, "AMailVader");
    EXPECT_EQ(FGeopend, QStringList{S("mailto:jan.peeters@thuis.be")});
    // The action was already off for the empty address. This shows that a filled-in text without a
    // domain after the @ does not switch it on.
    Control<QLineEdit>(form, "EDMoederEmail")->setText(S("an.claes@"));
    EXPECT_FALSE(Enabled(form, "AMailMoeder"));
    // Only the parents' addresses are typed here.
    EXPECT_TRUE(Control<QLineEdit>(form, "EDLeerlingEmail")->isReadOnly());
    EXPECT_FALSE(Control<QLineEdit>(form, "EDVaderEmail")->isReadOnly());
}

TEST_F(LlocontactTest, AParentsAddressIsCheckedAndSavedWithThePreferredFlags)
{
    TLLOContactForm* form = Open();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    TQumoClientDataSet* extra = form->Frame()->CDSLeerlingDataExtra();
    extra->Edit();
    // The check runs on assignment, not on saving: an address whose domain has no dot is refused
    // at once. The dataset stays in edit mode, so the next line can assign the corrected address
    // without a new Edit.
    EXPECT_THROW(extra->FieldByName(S("LL_MOEDEREMAIL"))->SetAsString(S("an.claes@thuis")), EQumoError);
    extra->FieldByName(S("LL_MOEDEREMAIL"))->SetAsString(S("an.claes@thuis.be"));
    Control<QAbstractButton>(form, "CBVoorkeurMoeder")->click();
    Trigger(form, "ABewarenExtra");
    // The flags began at 0, so after the click on the mother's box just bit 26 is set, and the row
    // ends in 67108864.
    EXPECT_EQ(Rows(S("SELECT LL_MOEDEREMAIL, LL_FLAGS FROM LEERLING WHERE LL_ID = 1")),
              QStringList{S("an.claes@thuis.be|%1").arg(1 << 26)});
    EXPECT_TRUE(Enabled(form, "AMailMoeder"));

    // Closing with a changed address asks, and saves on yes.
    extra->Edit();
    // Nothing is posted or saved here; the pending edit alone must make CloseForm ask. The answer
    // is queued first because the question comes up inside that call.
    extra->FieldByName(S("LL_VADEREMAIL"))->SetAsString(S("jan@werk.be"));
    FDialogs.ExpectQuestion(mrYes, S("Wijzigingen bewaren?"));
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Value(S("SELECT LL_VADEREMAIL FROM LEERLING WHERE LL_ID = 1")).toString(), S("jan@werk.be"));
}

TEST_F(LlocontactTest, TheContactPrintShowsThePupilHerNumbersAndAddresses)
{
    TLLOContactForm* form = Open();
    ASSERT_NE(form, nullptr);
    QStringList params;
    // The handler copies the parameters into a local list by reference, which is why it is taken
    // off the form again before the test ends.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("contact.pdf"));
    form->ReportExport(S("Contactgegevens"), S("PDF"), pdf, false);
    const QString t = Pdftext::Text(pdf);
    for (const char* s : {"Contactgegevens", "Lotte Peeters", "Gezin Peeters", "Dorpsstraat", "0470 11 22 33",
                          "jan.peeters@thuis.be"})
        EXPECT_TRUE(t.contains(S(s))) << s << "\n" << t.toStdString();
    form->OnGetPrintParams = nullptr;
    for (const char* p : {"SC_ID=1", "WerkDatum=17/12/2026"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
}

TEST_F(LlocontactTest, AMasterWithoutASchoolDoesNotStartTheView)
{
    // The careers step is skipped: the pupil list itself becomes the master, and it offers no
    // school to the contact view.
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLeerlingBrowseForm")));
    ASSERT_NE(lijst, nullptr);
    QString melding;
    try {
        FormManager().CreateForm(nullptr, TLLOContactForm::StaticClassName(), lijst->MainDataSource(), FServer.Connection());
    } catch (const Exception& e) {
        // Were nothing thrown, melding would stay empty and the comparison below would fail, so no
        // separate check for a missing exception is needed.
        melding = e.Message();
    }
    EXPECT_EQ(melding, S("Geen SCHOOL-ID gevonden"));
}

} // namespace
