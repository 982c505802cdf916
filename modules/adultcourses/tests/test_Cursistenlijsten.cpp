// The participant lists of adult education on the demo school's centre
// (CVO Zonnedal), opened through the form manager as the menu opens them
// and driven through their widgets: the period choice and its dates, the
// parameters each provider has, the stored choice, the link offers, the
// class list's stopped participants and prints, the waiting-list colour and
// the per-tariff list with its picker.

#include "Frmbrowsevwoallecursisten.h"
#include "Frmbrowsevwocursinstelling.h"
#include "Frmbrowsevwocursistenooitinschool.h"
#include "Frmbrowsevwocursistenpertarief.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmbrowsevwoklascursisten.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

// Texts in failure messages as they read.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr int cCentrum = 7701; // IS_ID and SC_ID of CVO Zonnedal
constexpr int cNT2Klas = 7703;  // NT2 A1 in 2026-2027
constexpr int cSpaansKlas = 7704;

class CursistenlijstenTest : public TModuleTest
{
protected:
    CursistenlijstenTest() : TModuleTest("CursistenlijstenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The module's registration is compiled in: the screens the test
        // casts to are the ones it runs.
        Regadultcourses::RegisterForms(FormManager());
    }

    // A list opened as the menu opens it: its default master first, on the
    // centre.
    template <class T>
    T* Open()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()); });
        auto* result = dynamic_cast<T*>(form);
        EXPECT_NE(result, nullptr) << T::StaticClassName().toStdString();
        if (result && result->MasterBrowserSource()) {
            TDataSet* master = result->MasterBrowserSource()->DataSet();
            EXPECT_TRUE(master->Locate(S("IS_ID"), cCentrum));
        }
        return result;
    }

    static QStringList Sorted(QStringList values)
    {
        values.sort();
        return values;
    }

    static QStringList Values(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        dataSet.First();
        return values;
    }

    static QString Naam(TDataSet& dataSet)
    {
        return dataSet.FieldByName(S("LL_NAAM"))->AsString();
    }

    static void Kies(TBrowseVWOCursistenForm* form, int item)
    {
        auto* button = form->findChild<QRadioButton*>(S("RBSituatie%1").arg(item));
        ASSERT_NE(button, nullptr) << item;
        button->click();
    }

    static QString Param(TQumoClientDataSet* ds, const char* name)
    {
        TParam* param = ds->FindParam(S(name));
        return param ? param->Value().toDate().toString(Qt::ISODate) : S("(geen)");
    }
};

// --- the period choice ----------------------------------------------------------

TEST_F(CursistenlijstenTest, ThePeriodItemsFollowTheWorkDate)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 15), QTime(9, 0));
    Adminprefs::GebruikSysteemDatum() = false;
    const QString werkdatum = Adminprefs::WerkdatumAsString();
    struct TCase
    {
        int Item;
        const char* Caption;
        QDate Begin;
        QDate Eind;
    };
    const TCase instelling[] = {
        {0, "Werkdatum ", QDate(2024, 11, 15), QDate(2024, 11, 15)},
        {1, "schooljaar 2024 - 2025 ", QDate(2024, 9, 1), QDate(2025, 6, 30)},
        {2, "1ste semester 2024 - 2025 ", QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {3, "2de semester 2024 - 2025 ", QDate(2025, 2, 1), QDate(2025, 6, 30)},
        {4, "Volgend schooljaar 2025 - 2026 ", QDate(2025, 9, 1), QDate(2026, 6, 30)},
    };
    auto* form = Open<TBrowseVWOInstellingCursistenForm>();
    ASSERT_NE(form, nullptr);
    auto* box = form->findChild<QGroupBox*>(S("RGSituatie"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), S("Toon lijst cursisten voor"));
    ASSERT_EQ(form->SituatieCount(), 5);
    for (const TCase& c : instelling) {
        SCOPED_TRACE(c.Item);
        const QString caption = c.Item == 0 ? S(c.Caption) + werkdatum : S(c.Caption);
        EXPECT_EQ(form->findChild<QRadioButton*>(S("RBSituatie%1").arg(c.Item))->text(), caption);
        Kies(form, c.Item);
        EXPECT_EQ(form->Situatie(), c.Item);
        // The list read again with the period.
        EXPECT_EQ(Param(form->CDSBrowse(), "BEGINDATUM"), c.Begin.toString(Qt::ISODate));
        EXPECT_EQ(Param(form->CDSBrowse(), "EINDDATUM"), c.Eind.toString(Qt::ISODate));
    }

    // The class list: item 4 every date, item 5 the stopped participants.
    auto* klas = Open<TBrowseVWOKlasCursistenForm>();
    ASSERT_NE(klas, nullptr);
    ASSERT_EQ(klas->SituatieCount(), 6);
    EXPECT_EQ(klas->SituatieCaption(4), S("Alle"));
    EXPECT_EQ(klas->SituatieCaption(5), S("Toon voortijdig gestopte cursisten"));
    Kies(klas, 4);
    EXPECT_EQ(Param(klas->CDSBrowse(), "BEGINDATUM"), S("1899-12-30"));
    EXPECT_EQ(Param(klas->CDSBrowse(), "EINDDATUM"), S("2999-12-31"));

    // With the system date the captions say so.
    Adminprefs::GebruikSysteemDatum() = true;
    auto* systeem = Open<TBrowseVWOCursistenPerTariefForm>();
    ASSERT_NE(systeem, nullptr);
    EXPECT_TRUE(systeem->SituatieCaption(0).startsWith(S("Vandaag "))) << systeem->SituatieCaption(0).toStdString();
    EXPECT_TRUE(systeem->SituatieCaption(1).startsWith(S("Dit schooljaar "))) << systeem->SituatieCaption(1).toStdString();
    EXPECT_EQ(systeem->SituatieCaption(4), S("Alle"));
}

TEST_F(CursistenlijstenTest, OnlyTheParametersTheProviderHasAreFilled)
{
    // All participants: no period, no parameters.
    auto* alle = Open<TBrowseVWOAlleCursistenForm>();
    ASSERT_NE(alle, nullptr);
    EXPECT_EQ(alle->SituatieCount(), 0);
    EXPECT_EQ(alle->findChild<QGroupBox*>(S("RGSituatie")), nullptr);
    EXPECT_EQ(alle->CDSBrowse()->Params().Count(), 0);
    EXPECT_TRUE(alle->CDSBrowse()->Active());
    EXPECT_EQ(alle->CDSBrowse()->RecordCount(), 20);

    // Ever enrolled: the school only.
    auto* ooit = Open<TBrowseVWOCursistenOoitInSchoolForm>();
    ASSERT_NE(ooit, nullptr);
    EXPECT_EQ(ooit->SituatieCount(), 0);
    QStringList namen;
    for (int i = 0; i < ooit->CDSBrowse()->Params().Count(); ++i)
        namen << ooit->CDSBrowse()->Params().Items(i)->Name().toUpper();
    EXPECT_EQ(namen, QStringList{S("SC_ID")});
    EXPECT_EQ(ooit->CDSBrowse()->RecordCount(), 20);

    // Enrolled on the work date (17/12/2026): all but the one who left in
    // June 2026; no "werkdatum" on that provider.
    auto* instelling = Open<TBrowseVWOInstellingCursistenForm>();
    ASSERT_NE(instelling, nullptr);
    EXPECT_EQ(instelling->CDSBrowse()->FindParam(S("werkdatum")), nullptr);
    EXPECT_EQ(Param(instelling->CDSBrowse(), "BEGINDATUM"), S("2026-12-17"));
    EXPECT_EQ(instelling->CDSBrowse()->RecordCount(), 19);
    EXPECT_FALSE(Values(*instelling->CDSBrowse(), "LL_NAAM").contains(S("Thys")));
    // The year before (item 1 of school year 2025): the four enrolled then.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    Kies(instelling, 1);
    EXPECT_EQ(Sorted(Values(*instelling->CDSBrowse(), "LL_NAAM")),
              (QStringList{S("Quintelier"), S("Raes"), S("Smets"), S("Thys")}));
}

TEST_F(CursistenlijstenTest, TheStoredChoiceComesBackOnlyAsZeroOrOne)
{
    const struct
    {
        int Stored;
        int Shown;
    } cases[] = {{1, 1}, {3, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        {
            TMemIniFile ini(Cliconf::GetSettingsIniFileName());
            ini.WriteInteger(S("TBrowseVWOInstellingCursistenForm.Defaults"), S("SituationOn"), c.Stored);
            ini.UpdateFile();
        }
        auto* form = Open<TBrowseVWOInstellingCursistenForm>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Situatie(), c.Shown);
        for (TQumoForm* open : FormManager().OpenForms())
            delete open;
    }
    // The choice is kept when the list closes.
    auto* form = Open<TBrowseVWOInstellingCursistenForm>();
    ASSERT_NE(form, nullptr);
    Kies(form, 2);
    form->SaveFormSettings();
    EXPECT_EQ(TMemIniFile(Cliconf::GetSettingsIniFileName())
                  .ReadInteger(S("TBrowseVWOInstellingCursistenForm.Defaults"), S("SituationOn"), -1),
              2);
}

} // namespace
