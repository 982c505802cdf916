// The domain switch of the demo tenant's pupils, opened from the menu over
// the tenant overview, against the loopback Graph peer: the date locked
// outside July and August, job 505's values, one tick per pupil, the switch
// in the tenant and its result rows with their colours, and the job cleaned
// at close.

#include "Frmo365domeinswitch.h"
#include "Gebruikersbeheerregels.h"
#include "Tenantpeertest.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QApplication>
#include <QJsonDocument>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace Gebruikersbeheerregels;

// Takes the domain switch from the menu to its coloured result rows, with the peer of the base
// fixture answering the Graph calls. PrepareServer fixes the server's clock, on which the screen's
// date field depends, and wraps job 505 so that a call is noted in FOntvangen before the real
// handler runs. A test prepares, ticks rows in CDSSwitch, executes, and then compares
// CDSResultaat, the OFFICEID rows, the grid's colours and the PATCH calls the peer received. The
// colour rule also has a test of its own that needs neither server nor form.
class DomeinswitchTest : public TTenantPeerTest
{
protected:
    DomeinswitchTest() : TTenantPeerTest("DomeinswitchTest") {}

    void PrepareServer() override
    {
        // The base registers the jobs and stores the client secret; without it there would be no
        // handler of job 505 to fetch below.
        TTenantPeerTest::PrepareServer();
        // A fixed day in October, outside the two months in which the date may change, also keeps
        // the dates in the expected texts constant.
        FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 10, 14), QTime(9, 0)));
        TServerJobHandler echt = FServer.Server().JobHandler(505);
        TServerJobHandler opgenomen = echt;
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOntvangen << S("prepare ") + Tekst(data);
            echt.Prepare(session, jobID, data);
        };
        // The result of the real handler has to be returned, as the recording must not change what
        // the screen gets to see.
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOntvangen << S("execute ") + Tekst(data);
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(505, std::move(opgenomen));
        // Looked up through account row 10, so the tests do not depend on the pupil's number in
        // the demo data.
        FLeerling = Value(S("SELECT OFF_SOURCE_FK FROM OFFICEID WHERE OFF_ID = 10")).toInt();
    }

    // Date-times are cut down to their ISO date, so 14 October 2026 at 9:00 becomes "2026-10-14"
    // and the time of day stays out of the comparison. Other values keep their plain text.
    static QString Tekst(const QVariant& data)
    {
        QStringList waarden;
        for (const QVariant& v : data.toList())
            waarden << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date().toString(Qt::ISODate)
                                                                  : v.toString());
        return waarden.join(S(","));
    }

    TO365DomeinSwitchLLForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365DomeinSwitchLLForm>();
    }

    // A missing widget is reported by name and null is returned, on which Klik stops.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static void Klik(QWidget* form, const char* name)
    {
        auto* button = Child<QPushButton>(form, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    // Edits the current row, so the caller must have placed the cursor. When the tick is refused
    // the exception leaves this method before the edit is completed, and the caller has to Cancel
    // it.
    static void Vink(TQumoClientDataSet* ds, bool aan)
    {
        ds->Edit();
        ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(aan ? S("+") : S("-"));
        ds->Post();
    }

    QStringList FOntvangen;
    int FLeerling = 0;
};

// Lime means the wanted domain with the local part kept, orange the wanted domain with another
// local part (noor.maes became noor.maes1), and red a new name that is empty or not in the wanted
// domain.
TEST(DomeinswitchRegels, TheResultColourComparesDomainAndLocalPart)
{
    struct TGeval
    {
        const char* Nieuw;
        const char* Domein;
        const char* Huidig;
        TSwitchKleur Kleur;
    };
    // The second case differs from the first in capitals and outer spaces only and must give the
    // same colour, so neither may count in the comparison.
    const TGeval gevallen[] = {
        {"noor.maes@leerling.zonnedal.be", "leerling.zonnedal.be", "noor.maes@zonnedal.be", TSwitchKleur::skLime},
        {" Noor.Maes@Leerling.Zonnedal.be ", "leerling.zonnedal.be ", "noor.maes@zonnedal.be", TSwitchKleur::skLime},
        {"noor.maes1@leerling.zonnedal.be", "leerling.zonnedal.be", "noor.maes@zonnedal.be", TSwitchKleur::skOranje},
        {"noor.maes@zonnedal.be", "leerling.zonnedal.be", "noor.maes@zonnedal.be", TSwitchKleur::skRood},
        {"", "leerling.zonnedal.be", "noor.maes@zonnedal.be", TSwitchKleur::skRood},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(SwitchKleur(S(g.Nieuw), S(g.Domein), S(g.Huidig)), g.Kleur) << g.Nieuw;
}

TEST_F(DomeinswitchTest, OutsideJulyAndAugustTheDateIsTheServersAndCannotChange)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* datum = Child<TQumoDBDateEdit>(form, "EDDatum");
    EXPECT_EQ(datum->Date(), QDate(2026, 10, 14));
    EXPECT_FALSE(datum->isEnabled());
    Klik(form, "BVoorbereiden");
    ASSERT_EQ(FOntvangen.size(), 1);
    // The last value is the date, here the server's own, since the field was locked.
    EXPECT_EQ(FOntvangen.at(0), S("prepare 1,5,QUMO,35,0,-1,2026-10-14"));
    TQumoClientDataSet* rijen = form->CDSSwitch();
    ASSERT_EQ(rijen->RecordCount(), 1);
    // section with index 1 takes the part after the "@", which leaves the domain of the current
    // account.
    EXPECT_EQ(rijen->FieldByName(S("HUIDIGACCOUNT"))->AsString().section(u'@', 1), S("zonnedal.be"));
    EXPECT_EQ(rijen->FieldByName(S("NIEUWDOMEIN"))->AsString(), S("leerling.zonnedal.be"));
    EXPECT_EQ(rijen->FieldByName(S("LL_ID"))->AsInteger(), FLeerling);
    EXPECT_EQ(Child<QPushButton>(form, "BVoorbereiden")->text(), S("&Leegmaken"));
    const TQumoFormLink* link = form->FindFormLink(S("Inschrijving"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->FormClassName, S("TInUitschrijvingForm"));
    EXPECT_TRUE(link->Modal);
    EXPECT_TRUE(link->ReadOnly);
    // The first form goes before the clock changes: its cleaning is checked here, and the form
    // opened next has to read the new date.
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 505")).toInt(), 0) << "cleaned at close";

    // In July the field is open, and the job must then receive the date typed in, 1 September, and
    // not the server's 3 July.
    FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 7, 3), QTime(9, 0)));
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Child<TQumoDBDateEdit>(form, "EDDatum")->isEnabled());
    Child<TQumoDBDateEdit>(form, "EDDatum")->SetDate(QDate(2026, 9, 1));
    Klik(form, "BVoorbereiden");
    EXPECT_EQ(FOntvangen.last(), S("prepare 1,5,QUMO,35,0,-1,2026-09-01"));
}

TEST_F(DomeinswitchTest, APupilGetsOneTickAndTheSwitchedAccountsShowTheirColours)
{
    // The pupil with the demo's old account has a second registration in
    // De Zonnebloem; Noor Maes has an account in the archive domain too,
    // and the new domain has her name already.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (9501, %1, 1, '2026-09-01', '2999-06-30')")
             .arg(FLeerling));
    // Class 5 is turned into its class group by the SELECT. The fixed id 9501 counts on that class
    // having one group.
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_KLASGROEP_FK) "
           "SELECT 9501, 9501, '2026-09-01', '2027-06-30', KG_ID FROM KLASGROEP WHERE KG_KLAS_FK = 5"));
    // Account 9502 occupies noor.maes in the new domain, which forces 9501 to become noor.maes1.
    // Account 9503 is the one whose switch is refused.
    Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN, "
           "OFF_STATUSOBJECT, OFF_FLAGS, OFF_GUID) VALUES (9501, 3, 0, 2, 'noor.maes', 'zonnedal.be', 3, 0, 'noor-id'), "
           "(9502, 4, 0, 1, 'noor.maes', 'leerling.zonnedal.be', 3, 0, NULL), "
           "(9503, 5, 0, 2, 'jan.geweigerd', 'zonnedal.be', 3, 0, 'geweigerd-id')"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Klik(form, "BVoorbereiden");
    TQumoClientDataSet* rijen = form->CDSSwitch();
    int rijenVanLeerling = 0;
    // J_INTEGER2 holds the pupil, so each row of this pupil adds 1 and any other row adds 0.
    for (rijen->First(); !rijen->Eof(); rijen->Next())
        rijenVanLeerling += rijen->FieldByName(S("J_INTEGER2"))->AsInteger() == FLeerling ? 1 : 0;
    EXPECT_EQ(rijenVanLeerling, 2) << "two registrations";

    Klik(form, "BSelecteerAlles");
    QStringList aangevinkt;
    for (rijen->First(); !rijen->Eof(); rijen->Next())
        if (rijen->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+"))
            aangevinkt << rijen->FieldByName(S("J_INTEGER2"))->AsString();
    // One less than the number of rows: the pupil with two registrations has two rows but may have
    // one tick.
    EXPECT_EQ(aangevinkt.size(), rijen->RecordCount() - 1);
    EXPECT_EQ(aangevinkt.count(QString::number(FLeerling)), 1) << "one row per pupil";

    // The pupil's other row by hand is refused and stays unticked.
    for (rijen->First(); !rijen->Eof(); rijen->Next())
        if (rijen->FieldByName(S("J_INTEGER2"))->AsInteger() == FLeerling
            && rijen->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("-"))
            break;
    // The loop stops on the pupil's unticked row and leaves the cursor there for Vink; reaching
    // the end would mean no such row was found.
    ASSERT_FALSE(rijen->Eof());
    EXPECT_THROW(Vink(rijen, true), EQumoError);
    // The refusal comes as an exception to the caller, so no dialog may have appeared.
    EXPECT_EQ(FDialogs.Count(), 0);
    // Drops the refused edit, so that the dataset is no longer in edit state when the test goes
    // on.
    rijen->Cancel();
    // Compares with the server's own rows: the ticks of "select all" were stored there, and the
    // refused one was not.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 505 AND J_BOOLEAN1 = '+'")).toInt(),
              aangevinkt.size());

    Klik(form, "BUitvoeren");
    EXPECT_EQ(FOntvangen.last(), S("execute 1,5,QUMO,35,0,-1,2026-10-14"));
    // One switch was refused: no success message, the results all the same.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("De domein switch lukte niet voor:"))) << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(form->ToontResultaat());
    TQumoClientDataSet* resultaat = form->CDSResultaat();
    // Maps the current account to the new user name, so the checks do not depend on the order of
    // the result rows.
    QHash<QString, QString> nieuw;
    for (resultaat->First(); !resultaat->Eof(); resultaat->Next())
        nieuw.insert(resultaat->FieldByName(S("HUIDIGACCOUNT"))->AsString(),
                     resultaat->FieldByName(S("NIEUWUSERNAME"))->AsString());
    EXPECT_EQ(nieuw.value(S("noor.maes@zonnedal.be")), S("noor.maes1@leerling.zonnedal.be"));
    EXPECT_EQ(nieuw.value(S("jan.geweigerd@zonnedal.be")), QString());
    // The switched account moves to entity 1 together with its new name and domain; the refused
    // one keeps its name, domain and entity 2.
    EXPECT_EQ(Rows(S("SELECT OFF_USERNAME, OFF_DOMAIN, OFF_OFFICECOMMENTITEIT_FK FROM OFFICEID WHERE OFF_ID IN (9501, 9503) "
                     "ORDER BY OFF_ID")),
              (QStringList{S("noor.maes1|leerling.zonnedal.be|1"), S("jan.geweigerd|zonnedal.be|2")}));

    // The colours of the result rows.
    TQumoDBGridModel& model = form->GRResultaat()->Model();
    QHash<QString, QColor> kleuren;
    // Finds the column by its caption, so the test does not rely on the order of the grid's
    // columns.
    const int kolom = [&] {
        for (int c = 0; c < model.columnCount(); ++c)
            if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QLatin1String("Huidig account"))
                return c;
        return 0;
    }();
    // Asks the model for the background role, the way a view does when it paints a cell.
    for (int r = 0; r < model.rowCount(); ++r)
        kleuren.insert(model.data(model.index(r, kolom), Qt::DisplayRole).toString(),
                       model.data(model.index(r, kolom), Qt::BackgroundRole).value<QColor>());
    EXPECT_EQ(kleuren.value(S("noor.maes@zonnedal.be")), QColor(255, 165, 0));
    EXPECT_EQ(kleuren.value(S("jan.geweigerd@zonnedal.be")), QColor(Qt::red));
    // Read after the switch; it can still be used to find the old account, because this pupil kept
    // the local part.
    const QString huidig = Value(S("SELECT OFF_USERNAME FROM OFFICEID WHERE OFF_ID = 10")).toString();

    // Graph got the new names of the accounts, by their Graph ids.
    QStringList patches;
    // The peer keeps the body as text, so it is parsed here to get at userPrincipalName. Calls
    // with another method are passed over.
    for (const QJsonObject& call : GraphCalls())
        if (call.value(S("method")).toString() == QLatin1String("PATCH"))
            patches << call.value(S("path")).toString() + S(" ")
                           + QJsonDocument::fromJson(call.value(S("body")).toString().toUtf8())
                                 .object()
                                 .value(S("userPrincipalName"))
                                 .toString();
    EXPECT_TRUE(patches.contains(S("/v1.0/users/noor-id noor.maes1@leerling.zonnedal.be"))) << patches.join(u'|').toStdString();
    EXPECT_TRUE(patches.contains(S("/v1.0/users/0b7f3c21-5d8e-4a6f-9c2b-1e4d7a8f9b30 %1@leerling.zonnedal.be").arg(huidig)))
        << patches.join(u'|').toStdString();
    bool lime = false;
    // The "@" in the prefix keeps a longer name that starts with the same letters from matching,
    // and the old domain need not be known. Qt::green is the full green (0, 255, 0).
    for (auto it = kleuren.constBegin(); it != kleuren.constEnd(); ++it)
        if (it.key().startsWith(huidig + QLatin1Char('@')))
            lime = it.value() == QColor(Qt::green);
    EXPECT_TRUE(lime) << "the account kept its name";

    // With results on screen this button empties them and gets its first caption back.
    Klik(form, "BVoorbereiden");
    EXPECT_FALSE(form->ToontResultaat());
    EXPECT_EQ(Child<QPushButton>(form, "BVoorbereiden")->text(), S("&Voorbereiden"));
}

TEST_F(DomeinswitchTest, TheLinkOpensThePupilsRegistrationModallyAndReadOnly)
{
    LoadModule("pupiladmin");
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Klik(form, "BVoorbereiden");
    ASSERT_FALSE(form->CDSSwitch()->IsEmpty());
    QString geopend;
    bool alleenLezen = false;
    // The link opens modally, so OpenFormLink does not return while the form is up. The check is
    // planned beforehand and runs inside the modal event loop, where it notes what it needs and
    // hides the form so that the call can return.
    QTimer::singleShot(50, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* inschrijving = dynamic_cast<TQumoDBForm*>(widget);
                inschrijving && inschrijving->ClassName() == QLatin1String("TInUitschrijvingForm")) {
                geopend = inschrijving->ClassName();
                alleenLezen = inschrijving->ReadOnly();
                inschrijving->hide();
            }
    });
    form->OpenFormLink(S("Inschrijving"));
    // If the timer found no such form, geopend is still empty, and the dialog texts in the message
    // help to show what happened instead.
    EXPECT_EQ(geopend, S("TInUitschrijvingForm")) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_TRUE(alleenLezen);
}

} // namespace
