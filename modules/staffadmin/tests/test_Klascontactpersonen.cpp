// The staff member as contact person of classes and of adult-education
// classes, driven through the tabs on the demo school.

#include "Frmpersoneelklascontactpersoon.h"
#include "rtl/Literal.h"

#include "Pdftext.h"
#include "Staffmoduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Fixture that builds a one-row staff dataset by hand, opens a tab on it through the form manager
// and compares the tab's datasets with what plain SQL finds on the server. The row belongs to the
// fixture, not to the helper that makes it, because an open tab goes on using it as its master
// until the forms are closed.
class KlasContactTest : public TStaffModuleTest
{
protected:
    KlasContactTest() : TStaffModuleTest("KlasContactTest") {}

    // A master row of the staff file: the institution, the member and (when
    // asked) the member's name and first name.
    TDataSource* Master(int isID, int psID, bool naam = true, bool voornaam = true)
    {
        // A second call destroys the dataset of the first, so forms opened on that one must be
        // closed before Master is called again.
        FMaster = std::make_unique<TDataSet>();
        FMaster->FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
        FMaster->FieldDefs().Add(S("PS_ID"), TFieldType::ftInteger);
        // The column itself is left out, not just its value. The form therefore meets a missing
        // field, which is a different case from a blank name.
        if (naam)
            FMaster->FieldDefs().Add(S("PS_NAAM"), TFieldType::ftString, 50);
        if (voornaam)
            FMaster->FieldDefs().Add(S("PS_VOORNAAM"), TFieldType::ftString, 50);
        FMaster->CreateDataSet();
        FMaster->Append();
        FMaster->FieldByName(S("IS_ID"))->SetAsInteger(isID);
        FMaster->FieldByName(S("PS_ID"))->SetAsInteger(psID);
        if (naam)
            FMaster->FieldByName(S("PS_NAAM"))->SetAsString(S("Van Acker"));
        if (voornaam)
            FMaster->FieldByName(S("PS_VOORNAAM"))->SetAsString(S("Katrien"));
        FMaster->Post();
        FMasterSource = std::make_unique<TDataSource>(FMaster.get());
        return FMasterSource.get();
    }

    // The class name picks the form to create and T is the type the test expects. The cast gives
    // null when nothing or another type comes back. That is recorded without stopping, so callers
    // assert on the result before they use it.
    template <class T>
    T* OpenTab(const char* className, TDataSource* master)
    {
        auto* tab = dynamic_cast<T*>(Mgrdock::NewQumoForm(nullptr, S(className), master));
        EXPECT_NE(tab, nullptr) << className;
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    // Looks the id up by code within one institution. Tests pass the institution they opened the
    // tab for, so that a kind of another school is not compared with the tab's own.
    qint64 TypeID(int isID, const char* code)
    {
        return Value(S("SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'TPKP' AND IP_INSTELLING_FK = %1 "
                       "AND IP_CODE = '%2'")
                         .arg(isID)
                         .arg(S(code)))
            .toLongLong();
    }

    // Walks the dataset itself, in its current order, and leaves the cursor past the last row. A
    // caller that needs a particular current row has to position it again. An empty dataset gives
    // an empty list.
    static QStringList Codes(TDataSet& ds, const char* field)
    {
        QStringList codes;
        for (ds.First(); !ds.Eof(); ds.Next())
            codes << ds.FieldByName(S(field))->AsString();
        return codes;
    }

    // Declared before the source that points at it, so the source is destroyed first and does not
    // outlive its dataset.
    std::unique_ptr<TDataSet> FMaster;
    std::unique_ptr<TDataSource> FMasterSource;
};

} // namespace

TEST_F(KlasContactTest, AMasterWithoutInstitutionNameOrFirstNameIsRefused)
{
    // Each case drops exactly one field, so the message tells which check refused the master.
    const struct
    {
        bool Naam;
        bool Voornaam;
        const char* Error;
    } cases[] = {
        {false, true, "Geen NAAM personeelslid gevonden"},
        {true, false, "Geen VOORNAAM personeelslid gevonden"},
    };
    for (const auto& c : cases) {
        QString error;
        // Creating and showing both sit inside the try, as the refusal may come from either step.
        // A form that opens normally leaves the error blank and fails the comparison.
        try {
            auto* tab = Mgrdock::NewQumoForm(nullptr, S("TPersoneelKlasContactPersoonForm"), Master(1, 1, c.Naam, c.Voornaam));
            if (tab)
                Mgrdock::ShowQumoForm(*tab);
        } catch (const Exception& e) {
            error = e.Message();
        }
        EXPECT_EQ(error, S(c.Error));
        // Has to happen before the next round, where Master replaces the dataset the form was
        // opened on.
        CloseForms();
    }
    // Without an institution in the master chain.
    auto master = std::make_unique<TDataSet>();
    // Both name fields are absent here as well, so the expected message also fixes that the
    // institution is looked for before the names. The form is only created, not shown, so the
    // error must come from its creation.
    master->FieldDefs().Add(S("PS_ID"), TFieldType::ftInteger);
    master->CreateDataSet();
    master->Append();
    master->FieldByName(S("PS_ID"))->SetAsInteger(1);
    master->Post();
    TDataSource source(master.get());
    QString error;
    try {
        Mgrdock::NewQumoForm(nullptr, S("TPersoneelKlasContactPersoonForm"), &source);
    } catch (const Exception& e) {
        error = e.Message();
    }
    EXPECT_EQ(error, S("Geen INSTELLING-ID gevonden"));
    CloseForms();
}

TEST_F(KlasContactTest, AllClassesAddedPerTypeWithTheFullNameAndTypesSwitched)
{
    // This date falls in 2026-2027, the school year with id 2 in the queries below.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    auto* tab = OpenTab<TPersoneelKlasContactPersoonForm>("TPersoneelKlasContactPersoonForm", Master(1, 1));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("PS Steekkaart Contactpersoon voor klassen"));
    EXPECT_EQ(tab->TabCaption(), S("Contactpersoon voor klassen"));
    const qint64 gewoon = TypeID(1, "?");
    const qint64 zorg = TypeID(1, "ZORG");
    // The first kind is chosen; Katrien has no class of 2026-2027 yet.
    EXPECT_EQ(tab->LCBType()->GetLookupID(), gewoon);
    EXPECT_EQ(tab->CDSToegekend()->RecordCount(), 0);
    const QStringList available = Codes(*tab->CDSBeschikbaar(), "KL_CODE");
    // The SQL is sorted by code, so the comparison checks the order of the available classes as
    // well as their presence.
    EXPECT_EQ(available,
              Rows(S("SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = 1 AND KL_SCHOOLJAAR_FK = 2 ORDER BY KL_CODE")));
    // With no classes, the counts compared after adding would be 0 on both sides and would prove
    // nothing.
    ASSERT_FALSE(available.isEmpty());

    ASSERT_TRUE(tab->AAllesToevoegen()->isEnabled());
    tab->AAllesToevoegen()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(tab->CDSToegekend()->RecordCount(), available.size());
    // Again: every class is there already.
    tab->AAllesToevoegen()->trigger();
    EXPECT_EQ(tab->CDSToegekend()->RecordCount(), available.size());
    // What the server holds: one row per class, the kind and the full name.
    const QString held = S("SELECT COUNT(*) FROM KLASCP JOIN KLAS ON KL_ID = KC_KLAS_FK WHERE KC_PERSONEEL_FK = 1 "
                           "AND KL_SCHOOLJAAR_FK = 2 AND KC_TYPE_FKP = %1 AND KC_PERSOON = 'Van Acker Katrien'");
    EXPECT_EQ(Value(held.arg(gewoon)).toInt(), available.size());

    // The other kind shows none of them; a class added there is its own.
    tab->LCBType()->SetLookupID(zorg);
    EXPECT_EQ(tab->CDSToegekend()->RecordCount(), 0);
    ASSERT_TRUE(tab->AToevoegen()->isEnabled());
    tab->AToevoegen()->trigger();
    // The class taken here was already assigned under the first kind. It is added all the same, so
    // being assigned already is judged per kind.
    EXPECT_EQ(tab->CDSToegekend()->RecordCount(), 1);
    EXPECT_EQ(Value(held.arg(zorg)).toInt(), 1);
    tab->LCBType()->SetLookupID(gewoon);
    EXPECT_EQ(tab->CDSToegekend()->RecordCount(), available.size());

    // The report, a list where no layout ships, with its parameters.
    QStringList sent;
    // Copies the parameters when the export asks for them and leaves them as they are. The handler
    // writes to a local of this test, so the export must run while the test is still in scope.
    tab->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    const QString pdf = FConfig.filePath(S("klascp.pdf"));
    tab->ReportExport(S("Overzicht contactpersoon binnen klassen"), S("PDF"), pdf, false);
    EXPECT_TRUE(sent.contains(S("sj_id=%1").arg(Adminprefs::WerkJaarID())) && sent.contains(S("is_id=1"))
                && sent.contains(S("ps_id=1")))
        << sent.join(S(", ")).toStdString();
    EXPECT_FALSE(Pdftext::Text(pdf).isEmpty());

    // Removing all of one kind leaves the other.
    tab->AAllesVerwijderen()->trigger();
    // The deletion is checked on the server per kind: nothing is left of the first, while the
    // single row of the second stays.
    EXPECT_EQ(Value(held.arg(gewoon)).toInt(), 0);
    EXPECT_EQ(Value(held.arg(zorg)).toInt(), 1);
}

TEST_F(KlasContactTest, TheAdultEducationTitlesCountTheRows)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    auto* tab = OpenTab<TPersoneelVWOKlasContactPersoonForm>("TPersoneelVWOKlasContactPersoonForm", Master(7701, 1));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("PS Steekkaart Contactpersoon voor VWO klassen"));
    // The classes of 2026-2027; the demo's contact of the first kind.
    EXPECT_EQ(tab->LCBType()->GetLookupID(), TypeID(7701, "?"));
    EXPECT_EQ(Codes(*tab->CDSBeschikbaar(), "VWK_ID"), (QStringList{"7703", "7704"}));
    // This class is also among the two available ones: adding all of them later brings the total
    // to 2, not 3. The available list thus keeps classes that are already assigned.
    EXPECT_EQ(Codes(*tab->CDSToegekend(), "VWK_CODE"), QStringList{"NT2-A1-MA"});
    EXPECT_EQ(tab->LToegekend()->text(), S("Toegekend aan klassen (1)"));
    EXPECT_EQ(tab->LBeschikbaar()->text(), S("Beschikbare klassen (2)"));

    // The filter box finds a class by its description or its code.
    tab->EFilter()->setText(S("spaans"));
    // Reads the current row, so typing in the box has to leave the cursor on a match.
    EXPECT_EQ(tab->CDSBeschikbaar()->FieldByName(S("VWK_ID"))->AsInteger(), 7704);
    tab->EFilter()->setText(S("NT2"));
    EXPECT_EQ(tab->CDSBeschikbaar()->FieldByName(S("VWK_ID"))->AsInteger(), 7703);

    tab->AAllesToevoegen()->trigger();
    EXPECT_EQ(tab->LToegekend()->text(), S("Toegekend aan klassen (2)"));
    // The count of 2 includes the contact that existed before the click; adding all must not give
    // that class a second row.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLASCP WHERE VKC_PERSONEEL_FK = 1 AND VKC_TYPE_FKP = %1 "
                      "AND VKC_PERSOON = 'Van Acker Katrien'")
                        .arg(TypeID(7701, "?")))
                  .toInt(),
              2);
    // Changing the kind reloads the assigned rows, and the number in the title has to follow: from
    // 2 back to 1.
    tab->LCBType()->SetLookupID(TypeID(7701, "TRAJ"));
    EXPECT_EQ(Codes(*tab->CDSToegekend(), "VWK_CODE"), QStringList{"SPA-1-DI"});
    EXPECT_EQ(tab->LToegekend()->text(), S("Toegekend aan klassen (1)"));
}
