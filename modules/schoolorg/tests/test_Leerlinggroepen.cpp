// The pupil groups of an institution on the demo school: the labels named
// by the institution's code table "LGVVC" (numbers, blanks, the last label
// of a number, the two errors in their order), a new group in the
// institution, and the printed overview.

#include "Frmleerlinggroepen.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opens the group screen for a chosen institution, rewrites that institution's LGVVC codes and
// reads the five labels back as one list, so a test can compare the whole set at once.
class LeerlinggroepenTest : public TModuleTest
{
protected:
    LeerlinggroepenTest() : TModuleTest("LeerlinggroepenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    TLeerlingGroepenForm* OpenVoor(int instelling)
    {
        return OpenFromList<TLeerlingGroepenForm>("TISOrganisatieForm", "IS_ID", instelling);
    }

    // A label that is not found reads as "?", so a renamed widget shows up as a difference in the
    // list and not as a crash on a null pointer.
    static QString Label(QWidget* form, const char* name)
    {
        auto* label = form->findChild<QLabel*>(S(name));
        return label ? label->text() : S("?");
    }

    // The order of the names here is the order of every expected label list in the tests below.
    static QStringList Labels(QWidget* form)
    {
        QStringList texts;
        for (const char* name : {"LCode", "LOmschrijving", "LVrijVeld1", "LVrijVeld2", "LVrijVeld3"})
            texts << Label(form, name);
        return texts;
    }

    // Replaces the institution's LGVVC codes by the given ones; an empty list just removes them.
    // The code is stored with its blanks while the description uses the trimmed form, so " 2 " is
    // stored as it is and described as "Tekst 2".
    void SetCodes(int instelling, const QStringList& codes)
    {
        Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'LGVVC' AND IP_INSTELLING_FK = %1").arg(instelling));
        // The ids start at 9800 on each call. That works because the rows of the previous call,
        // made for the same institution, were deleted just before.
        int id = 9800;
        for (const QString& code : codes)
            Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
                   "VALUES (%1, %2, 'LGVVC', '%3', 'Tekst %4')")
                     .arg(id++)
                     .arg(instelling)
                     .arg(code, code.trimmed()));
    }
};

TEST_F(LeerlinggroepenTest, TheMenuOpensTheGroupsOfTheDemoInstitutionWithItsLabels)
{
    // The form is opened without a list to take an institution from, so the preferred institution
    // has to be set first.
    Adminprefs::VoorkeurInstelling() = 2;
    auto* form = dynamic_cast<TLeerlingGroepenForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLeerlingGroepenForm")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Labels(form), (QStringList{"&Code", "&Omschrijving", "Begeleider", "Lokaal", "Moment"}));
    QStringList codes;
    // Walks the rows in the dataset's own order, so the comparison below checks the sorting as
    // well as the contents.
    for (form->CDSLeerlingGroepen->First(); !form->CDSLeerlingGroepen->Eof(); form->CDSLeerlingGroepen->Next())
        codes << form->CDSLeerlingGroepen->FieldByName(S("LLG_CODE"))->AsString() + S("/")
                     + form->CDSLeerlingGroepen->FieldByName(S("LLG_VRIJVELD2"))->AsString();
    EXPECT_EQ(codes, (QStringList{"KOOR/Aula", "SPORT/Turnzaal"}));
}

TEST_F(LeerlinggroepenTest, LabelCodesNameTheirLabelsAndStopAtTheFirstBadOne)
{
    struct TCase {
        QStringList Codes;
        QStringList Labels;
        const char* Error;
    };
    // The case 1, 7, 8 shows that reading stops: label 1 has its new text, and the last dialog
    // names 7. Had reading gone on, the error about 8 would have been the last.
    const TCase cases[] = {
        {{"1", " 2 ", "3"}, {"&Code", "&Omschrijving", "Tekst 1", "Tekst 2", "Tekst 3"}, ""},
        // Code 0 names the last label numbered 0: the description's.
        {{"0"}, {"&Code", "Tekst 0", "Vrij veld &1", "Vrij veld &2", "Vrij veld &3"}, ""},
        // Codes are read in their order ("1" < "2" < "A"): the labels named
        // before A keep their new texts.
        {{"A", "1", "2"}, {"&Code", "&Omschrijving", "Tekst 1", "Tekst 2", "Vrij veld &3"},
         "Ongekende label parameter \"A\" gekregen."},
        {{"1", "7", "8"}, {"&Code", "&Omschrijving", "Tekst 1", "Vrij veld &2", "Vrij veld &3"},
         "Interne fout, kan label voor parameter \"7\" niet vinden."},
        // A code 99 is as unknown as one that is no number.
        {{"99"}, {"&Code", "&Omschrijving", "Vrij veld &1", "Vrij veld &2", "Vrij veld &3"},
         "Ongekende label parameter \"99\" gekregen."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Codes.join(S(",")).toStdString());
        // The codes are removed before the form opens, so it starts with its default labels. The
        // codes under test arrive afterwards and take effect through the refresh button.
        SetCodes(1, {});
        TLeerlingGroepenForm* form = OpenVoor(1);
        ASSERT_NE(form, nullptr);
        SetCodes(1, c.Codes);
        form->findChild<QAbstractButton*>(S("BRefreshLabels"))->click();
        EXPECT_EQ(Labels(form), c.Labels);
        // Last is asked for only when there is a dialog; a case without an error compares with an
        // empty text.
        EXPECT_EQ(FDialogs.Count() > 0 ? FDialogs.Last().Text : QString(), S(c.Error));
        FDialogs.Clear();
        // Each case gets a new form, so label texts of one case cannot carry over into the next.
        delete form;
    }
}

TEST_F(LeerlinggroepenTest, ANewGroupBelongsToTheInstitutionAndCodeAndDescriptionAreRequired)
{
    TLeerlingGroepenForm* form = OpenVoor(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    TDataSet* groep = form->CDSLeerlingGroepen;
    groep->FieldByName(S("LLG_CODE"))->SetAsString(S("SCHAAK"));
    // Posting on the dataset itself lets the error reach the test as an exception. The new record
    // stays open after it, so the missing description can be filled in and the same record saved.
    try {
        groep->Post();
        ADD_FAILURE() << "bewaard zonder omschrijving";
    } catch (const std::exception&) {
    }
    groep->FieldByName(S("LLG_OMSCHRIJVING"))->SetAsString(S("Schaakclub"));
    groep->FieldByName(S("LLG_VRIJVELD3"))->SetAsString(S("Maandag"));
    ASSERT_TRUE(form->PostRecord());
    // The test never set the institution, so the leading 1 proves that the form took it from the
    // list it was opened from.
    EXPECT_EQ(Rows(S("SELECT LLG_INSTELLING_FK, LLG_OMSCHRIJVING, LLG_VRIJVELD3 FROM LEERLINGGROEP "
                     "WHERE LLG_CODE = 'SCHAAK'")),
              QStringList{S("1|Schaakclub|Maandag")});
}

TEST_F(LeerlinggroepenTest, TheOverviewPrintsTheInstitutionsGroups)
{
    TLeerlingGroepenForm* form = OpenVoor(2);
    ASSERT_NE(form, nullptr);
    // Makes SPORT the current row, which is the group that the LLG_ID parameter must name below.
    ASSERT_TRUE(form->CDSLeerlingGroepen->Locate(S("LLG_CODE"), QVariant(S("SPORT"))));
    QStringList params;
    // Keeps a copy of the parameters as they stand when the handler is called. The handler refers
    // to a local variable, so the export has to take place within this test.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir dir;
    const QString file = dir.filePath(S("groepen.pdf"));
    form->ReportExport(S("Overzicht groepen"), S("PDF"), file, false);
    const QString tekst = Pdftext::Text(file);
    // Both groups must be in the print although one row is current: the overview covers the
    // institution, not the selected group.
    EXPECT_TRUE(tekst.contains(S("Sportklas"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Schoolkoor"))) << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
    EXPECT_TRUE(params.contains(S("LLG_ID=2")));
}

} // namespace
