// Who may change the official rows: the user with id 0, an administrator
// and a plain user against the official ("O", "W") and own ("U") rows of
// offices, groups, subjects, countries, modules and holidays, for edit and
// delete, as the screens answer and as the server refuses.

#include "Frmofftabel.h"
#include "Offtabelfixture.h"
#include "Offtabelregels.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"

#include <memory>

namespace {

using Offtabelregels::TRechtenRegel;

enum class TGebruiker { Nul, Beheerder, Gewoon };

const char* Naam(TGebruiker g)
{
    return g == TGebruiker::Nul ? "nul" : g == TGebruiker::Beheerder ? "beheerder" : "gewoon";
}

const QList<std::pair<QString, int>> cRechten = {
    {S("TAmbtenForm"), 15},  {S("TAdmGroepenForm"), 15}, {S("TOffVakkenForm"), 15},
    {S("TLandenForm"), 15},  {S("TModulesForm"), 15},    {S("TSchoolVakantiesForm"), 15},
};

class OfftabelrechtenTest : public TModuleTest
{
protected:
    OfftabelrechtenTest() : TModuleTest("OfftabelrechtenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("officialtables");
        // The user with id 0: made as any user, then given that id.
        FServer.CreateUser(S("nul"));
        Exec(S("UPDATE GEBRUIKER SET GB_ID = 0 WHERE GB_NAAM = 'nul'"));
        for (const auto& [key, bits] : cRechten)
            FServer.Server().SetUserRights(S("nul"), key, bits);
        FServer.CreateUser(S("gewoon"), cRechten);
        Offtabelfixture::EigenRijen([this](const QString& sql) { Exec(sql); });
        // An official group (the certificate checks, which need its grade,
        // are not part of this test).
        Exec(S("UPDATE ADMGROEP SET AG_RECORDTYPE = 'O' WHERE AG_ID = 7801"));
    }

    std::shared_ptr<TCustomQumoConnection> Verbinding(TGebruiker g)
    {
        return g == TGebruiker::Beheerder ? FServer.Connection() : FServer.Login(S(Naam(g)));
    }

    // The screen on the user's connection (opened from a screen of his).
    TOffTabelForm* Scherm(const char* klasse, const std::shared_ptr<TCustomQumoConnection>& verbinding)
    {
        auto eigenaar = std::make_unique<TQumoForm>();
        eigenaar->SetConnection(verbinding);
        auto* form = dynamic_cast<TOffTabelForm*>(Mgrdock::NewQumoForm(eigenaar.get(), S(klasse)));
        FEigenaars.push_back(std::move(eigenaar));
        return form;
    }

    std::vector<std::unique_ptr<TQumoForm>> FEigenaars;

    void TearDown() override
    {
        FEigenaars.clear();
        TModuleTest::TearDown();
    }
};

struct TRij
{
    const char* Scherm;
    const char* Provider;
    const char* Sleutel;
    int ID;
    const char* Veld; // a text the edit changes
    const char* Tabel;
    const char* Kolom; // the key column of the table
    int Schooljaar;   // the holidays' parameter; 0: none
    // Client and server answers, for the user with id 0, the administrator
    // and the plain user.
    bool Client[3];
    bool Server[3];
};

// The session gives an administrator the user id 0, so rule A lets him
// change official offices. His writes of official subjects pass the server
// although the screen refuses them: the department's import writes them
// through the same provider.
const TRij cRijen[] = {
    {"TAmbtenForm", "DSPAmbt", "AM_ID", 8101, "AM_OMSCHRIJVING", "AMBT", "AM_ID", 0, {true, true, false}, {true, true, false}},
    {"TAmbtenForm", "DSPAmbt", "AM_ID", 332001, "AM_OMSCHRIJVING", "AMBT", "AM_ID", 0, {true, true, true}, {true, true, true}},
    {"TAdmGroepenForm", "DSPAdmGroep", "AG_ID", 7801, "AG_OMSCHRIJVING", "ADMGROEP", "AG_ID", 0, {true, true, false}, {true, true, false}},
    {"TAdmGroepenForm", "DSPAdmGroep", "AG_ID", 332001, "AG_OMSCHRIJVING", "ADMGROEP", "AG_ID", 0, {true, true, true}, {true, true, true}},
    {"TOffVakkenForm", "DSPOffVak", "OV_ID", 7701, "OV_OMSCHRIJVING", "OFFICIEELVAK", "OV_ID", 0, {false, false, false}, {false, true, false}},
    {"TOffVakkenForm", "DSPOffVak", "OV_ID", 332001, "OV_OMSCHRIJVING", "OFFICIEELVAK", "OV_ID", 0, {true, true, true}, {true, true, true}},
    {"TLandenForm", "DSPLanden", "LN_ID", 1, "LN_NAAM", "LANDEN", "LN_ID", 0, {false, true, false}, {false, true, false}},
    {"TLandenForm", "DSPLanden", "LN_ID", 332001, "LN_NAAM", "LANDEN", "LN_ID", 0, {true, true, true}, {true, true, true}},
    {"TModulesForm", "DSPModules", "MO_ID", 2, "MO_AFKORTING", "MODULE", "MO_ID", 0, {false, true, false}, {false, true, false}},
    {"TModulesForm", "DSPModules", "MO_ID", 7802, "MO_AFKORTING", "MODULE", "MO_ID", 0, {false, true, false}, {false, true, false}},
    {"TModulesForm", "DSPModules", "MO_ID", 7806, "MO_AFKORTING", "MODULE", "MO_ID", 0, {true, true, true}, {true, true, true}},
    {"TSchoolVakantiesForm", "DSPSchoolVakantie", "VA_ID", 1, "VA_OMSCHRIJVING", "SCHOOLVAKANTIE", "SVA_ID", 1, {false, true, false}, {false, true, false}},
    {"TSchoolVakantiesForm", "DSPSchoolVakantie", "VA_ID", 332001, "VA_OMSCHRIJVING", "SCHOOLVAKANTIE", "SVA_ID", 2, {true, true, true}, {true, true, true}},
};

TEST_F(OfftabelrechtenTest, TheRulesAnswerEveryRecordTypeForEveryKindOfUser)
{
    // rule, record type, user id, administrator -> may edit and delete
    const struct
    {
        TRechtenRegel Regel;
        const char* Type;
        int UserID;
        bool Beheerder;
        bool Mag;
    } cases[] = {
        {TRechtenRegel::rrA, "O", 0, false, true},   {TRechtenRegel::rrA, "O", 5, true, false},
        {TRechtenRegel::rrA, "U", 5, false, true},   {TRechtenRegel::rrAB, "O", 5, true, true},
        {TRechtenRegel::rrAB, "O", 5, false, false}, {TRechtenRegel::rrAB, "O", 0, false, true},
        {TRechtenRegel::rrB, "O", 0, false, false},  {TRechtenRegel::rrB, "O", 5, true, true},
        {TRechtenRegel::rrB, "W", 5, false, true},   {TRechtenRegel::rrBW, "W", 5, false, false},
        {TRechtenRegel::rrBW, "W", 5, true, true},   {TRechtenRegel::rrBW, "U", 5, false, true},
        {TRechtenRegel::rrC, "O", 0, true, false},   {TRechtenRegel::rrC, "U", 5, false, true},
        {TRechtenRegel::rrD, "O", 5, false, false},  {TRechtenRegel::rrD, "", 5, false, true},
        {TRechtenRegel::rrStandaard, "O", 5, false, true}, {TRechtenRegel::rrAlleenLezen, "U", 0, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Offtabelregels::MagWijzigen(c.Regel, S(c.Type), c.UserID, c.Beheerder), c.Mag)
            << int(c.Regel) << " " << c.Type << " " << c.UserID << " " << c.Beheerder;
}

TEST_F(OfftabelrechtenTest, ScreensAndServerAnswerAlikeForOfficialAndOwnRows)
{
    for (TGebruiker g : {TGebruiker::Nul, TGebruiker::Beheerder, TGebruiker::Gewoon}) {
        const auto verbinding = Verbinding(g);
        if (g == TGebruiker::Nul)
            ASSERT_EQ(verbinding->GetUID(), 0);
        for (const TRij& rij : cRijen) {
            SCOPED_TRACE(std::string(Naam(g)) + " " + rij.Provider + " " + std::to_string(rij.ID));
            const int i = int(g);
            // The screen: edit and delete follow the rule for the row.
            TOffTabelForm* form = Scherm(rij.Scherm, verbinding);
            ASSERT_NE(form, nullptr);
            if (rij.Schooljaar)
                form->CDSTabel()->RefreshParam(S("SJ_ID"), rij.Schooljaar);
            ASSERT_TRUE(form->CDSTabel()->Locate(S(rij.Sleutel), rij.ID));
            EXPECT_EQ(form->CanEdit(), rij.Client[i]);
            EXPECT_EQ(form->CanDelete(), rij.Client[i]);

            // The server: a change through the provider, whatever the screen says.
            const QString controle = S("SELECT %1 FROM %2 WHERE %3 = %4")
                                         .arg(S(rij.Veld).replace(S("VA_"), S("SVA_")), S(rij.Tabel), S(rij.Kolom))
                                         .arg(rij.ID);
            const QString voor = Value(controle).toString();
            TQumoClientDataSet rijen(S(rij.Provider), verbinding);
            if (rij.Schooljaar)
                rijen.ParamByName(S("SJ_ID"))->SetValue(rij.Schooljaar);
            rijen.Open();
            ASSERT_TRUE(rijen.Locate(S(rij.Sleutel), rij.ID));
            rijen.Edit();
            rijen.FieldByName(S(rij.Veld))->SetAsString(voor + S(" (") + S(Naam(g)) + S(")"));
            if (rij.Server[i]) {
                EXPECT_NO_THROW(rijen.Post());
                EXPECT_EQ(Value(controle).toString(), voor + S(" (") + S(Naam(g)) + S(")"));
            } else {
                EXPECT_ANY_THROW(rijen.Post());
                rijen.Cancel();
                EXPECT_EQ(Value(controle).toString(), voor);
                // Nor may it go.
                EXPECT_ANY_THROW(rijen.Delete());
                EXPECT_EQ(Value(S("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(S(rij.Tabel), S(rij.Kolom)).arg(rij.ID))
                              .toInt(),
                          1);
            }
        }
    }
    // A user may delete his own row; nor may he turn it into an official one.
    const auto gewoon = Verbinding(TGebruiker::Gewoon);
    TQumoClientDataSet landen(S("DSPLanden"), gewoon);
    landen.Open();
    ASSERT_TRUE(landen.Locate(S("LN_ID"), 332001));
    landen.Edit();
    landen.FieldByName(S("LN_RECORDTYPE"))->SetAsString(S("O"));
    EXPECT_ANY_THROW(landen.Post());
    landen.Cancel();
    TQumoClientDataSet ambten(S("DSPAmbt"), gewoon);
    ambten.Open();
    ASSERT_TRUE(ambten.Locate(S("AM_ID"), 332001));
    EXPECT_NO_THROW(ambten.Delete());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AMBT WHERE AM_ID = 332001")).toInt(), 0);
    FDialogs.Clear();
}

} // namespace
