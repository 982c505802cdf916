// The administration's report-script functions on the demo school: the
// look-up tables behind the parameter, municipality and adult-education
// functions, the pupil-tracking rights of the signed-in user, the class
// checks of the tables, the registration of the library, and the
// registration information of the enrolment wizard.
#include "Adminfunctions.h"
#include "Dmqumoadmin.h"
#include "Llwizardcomm.h"
#include "pupils/Mijnleerlingen.h"
#include "rtl/Literal.h"

#include "Reportengine.Functionlibs.h"
#include "Scriptrun.h"
#include "Testserver.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptlibs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the report-script functions by evaluating script expressions as text against rows with
// known ids that the fixture seeds in a test server. The look-up tables behind those functions
// outlive a script run, so the fixture frees them before and after a test, and several checks
// depend on a look-up happening before its row is deleted. Library registration, dataset checks,
// argument conversion and the wizard's registration info are tested without that server. Fout
// joins the two outcomes of a call in one comparison: the message of a thrown std::exception, or
// an empty string when nothing is thrown.
QString Fout(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

class AdminFunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The local municipality file is looked for in this fresh folder, so the variable has to
        // be set before the first look-up.
        qputenv("QUMO_DATA_DIR", dataDir.path().toUtf8());
        // Rows cached by an earlier test in the same process would otherwise answer instead of the
        // rows seeded below.
        Adminfunctions::FreeLookupTables();
        server.MakeDefault();
        dm = std::make_unique<TQumoAdminDataModule>(server.Connection());
        dm->StartSession(QString());
        dm->LoadDBParams();
        Exec("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_FUSIEGEMEENTE) "
             "VALUES (9001, '9999', 'Testdorp', 'Testfusie')");
        Exec("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES (8001, 'TYPE', 'VC', "
             "'Volwassen code')");
        // Both rows have type LOK but belong to institutions 1 and 2, which lets the tests tell a
        // look-up for one institution from one over both.
        Exec("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING, IP_EXTRA) "
             "VALUES (7001, 1, 'LOK', 'L1', 'Lokaal 1', 'gelijkvloers'), (7002, 2, 'LOK', 'L2', 'Lokaal 2', '')");
        // Guidance types 1 (teachers) and 2 (titulars), subtype 11 of 1,
        // pupil-information type 21 (teachers); pupil 7 is the user's as a
        // teacher (role 1: bit 2).
        Exec("DELETE FROM LVSTYPE");
        // LVT_ROLLEN is a bit mask that is matched with the pupil row's FA_EXTRADATA. With 2 in
        // that row, types 1, 11 and 21 match (2 & 2 = 2) and type 2 does not (2 & 4 = 0).
        Exec("INSERT INTO LVSTYPE (LVT_ID, LVT_SOORT, LVT_CODE, LVT_PARENT_FK, LVT_ROLLEN) VALUES "
             "(1, 'B', 'BG1', NULL, 2), (2, 'B', 'BG2', NULL, 4), (11, 'S', 'SUB', 1, 2), (21, 'I', 'LI', NULL, 2)");
        // The row must carry the id of the signed-in user, so it can be written only after
        // StartSession.
        Exec(QStringLiteral("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, "
                            "FA_EXTRADATA) VALUES (1, %1, 7, 7, 7, 2)")
                 .arg(dm->GetUserID()));
    }

    // Runs before the members are destroyed, so the tables go while the server and the module
    // still exist.
    void TearDown() override { Adminfunctions::FreeLookupTables(); }

    void Exec(const QString& sql) { server.Session()->Exec(sql); }
    void Exec(const char* sql) { Exec(S(sql)); }

    QTemporaryDir dataDir;
    TTestServer server;
    // Declared after the server and therefore destroyed before it; the module works on the
    // server's connection.
    std::unique_ptr<TQumoAdminDataModule> dm;
};

} // namespace

// The test makes no registering call before its first checks, so they hold only if loading the
// program did it. It registers the library again halfway, which also leaves the functions in place
// for later tests of the process.
TEST(Adminfunctions, TheLibraryIsRegisteredAtLoadAndRemovedWithItsTables)
{
    const QString lib = S(Adminfunctions::LibName);
    const QString module = S(Adminfunctions::ModuleName);
    EXPECT_GE(TAppFunctionLibs::Instance().IndexOfName(lib), 0);
    EXPECT_TRUE(Scriptlibs::ModuleNames().contains(module));

    Adminfunctions::UnRegisterAdminFunctions();
    EXPECT_EQ(TAppFunctionLibs::Instance().IndexOfName(lib), -1);
    EXPECT_FALSE(Scriptlibs::ModuleNames().contains(module));

    Adminfunctions::RegisterAdminFunctions();
    EXPECT_GE(TAppFunctionLibs::Instance().IndexOfName(lib), 0);
    // A new script gets the functions.
    TScriptFunctionTable table;
    // The function table is filled after the second registration; it takes the functions of the
    // modules known at that moment.
    Scriptlibs::FillFunctionTable(table);
    bool found = false;
    for (int i = 0; i < table.Count(); ++i)
        found = found || table.Function(i).Name() == S("BegeleidingRolISOK");
    EXPECT_TRUE(found);
}

// The check sits in the constructors: a null dataset raises there, with the table's own class name
// in the message. A TQumoClientDataSet passes without being opened or having fields.
TEST(Adminfunctions, TablesAcceptOnlyTheFrameworksClientDataset)
{
    EXPECT_EQ(Fout([] { TGemeenteLookupTable t(nullptr); }),
              S("Interne fout: TGemeenteLookupTable.CheckDatasetClass: Dataset moet een Qumoclientdataset zijn"));
    EXPECT_EQ(Fout([] { TVWOParamLookupTable t(nullptr); }),
              S("Interne fout: TVWOParamLookupTable.CheckDatasetClass: Dataset moet een Qumoclientdataset zijn"));
    EXPECT_EQ(Fout([] { TISParamLookupTable t(nullptr); }),
              S("Interne fout: TISParamLookupTable.CheckDatasetClass: Dataset moet een Qumoclientdataset zijn"));
    TQumoClientDataSet ds;
    EXPECT_EQ(Fout([&] { TGemeenteLookupTable t(&ds); }), QString());
}

// An absent value, Null and an empty string become -1, which keeps "not given" apart from a real
// 0. Text with digits is converted: "12" gives 12.
TEST(Adminfunctions, EmptyArgumentsOfTheRightsFunctionsAreMinusOne)
{
    using Adminfunctions::ArgAsInteger;
    EXPECT_EQ(ArgAsInteger(TScriptValue()), -1);
    EXPECT_EQ(ArgAsInteger(TScriptValue::Null()), -1);
    EXPECT_EQ(ArgAsInteger(TScriptValue(QString())), -1);
    EXPECT_EQ(ArgAsInteger(TScriptValue(S("12"))), 12);
    EXPECT_EQ(ArgAsInteger(TScriptValue(0)), 0);
}

TEST_F(AdminFunctionsTest, ParameterAndAdultEducationLookUps)
{
    TScriptRun<TAdminFunctions> run;
    EXPECT_EQ(run.Eval(S("InstellingParameterCode(7001)")), S("L1"));
    EXPECT_EQ(run.Eval(S("InstellingParameterOmschrijving(7002)")), S("Lokaal 2"));
    EXPECT_EQ(run.Eval(S("InstellingParameterExtra(7001)")), S("gelijkvloers"));
    // An id without a row gives an empty string, not an error.
    EXPECT_EQ(run.Eval(S("InstellingParameterCode(-5)")), QString());
    // The result is the number of matching rows: row 7001 alone for institution 1, then 7001 and
    // 7002 when the institution is left out.
    EXPECT_EQ(run.Eval(S("CacheInstellingParameterType(1, 'LOK')")), S("1"));
    EXPECT_EQ(run.Eval(S("CacheInstellingParameterTypeAll('LOK')")), S("2"));
    EXPECT_EQ(run.Eval(S("VWOParameterCode(8001)")), S("VC"));
    EXPECT_EQ(run.Eval(S("VWOParameterOmschrijving(8001)")), S("Volwassen code"));
    // The tables live on for the next script.
    TScriptRun<TAdminFunctions> next;
    // The look-up of 8001 above has put the row in the shared table. After this delete that copy
    // is the one source left, so the second run can answer only from it.
    Exec("DELETE FROM VWOPARAMS WHERE VWA_ID = 8001");
    EXPECT_EQ(next.Eval(S("VWOParameterCode(8001)")), S("VC"));
}

TEST_F(AdminFunctionsTest, MunicipalitiesArePreloadedFromTheLocalFileThenCached)
{
    // The local copy holds a municipality the server does not know, and a
    // row without an id that ends the reading.
    {
        // Builds the local file with the same four columns as the GEMEENTE table; it has to be
        // saved before the first municipality look-up, which reads it.
        TQumoClientDataSet file;
        file.FieldDefs().Add(S("GM_ID"), TFieldType::ftInteger);
        file.FieldDefs().Add(S("GM_POSTNUMMER"), TFieldType::ftString, 10);
        file.FieldDefs().Add(S("GM_DEELGEMEENTE"), TFieldType::ftString, 50);
        file.FieldDefs().Add(S("GM_FUSIEGEMEENTE"), TFieldType::ftString, 50);
        file.CreateDataSet();
        file.Append();
        file.FieldByName(S("GM_ID"))->SetAsInteger(9100);
        file.FieldByName(S("GM_POSTNUMMER"))->SetAsString(S("1234"));
        file.FieldByName(S("GM_DEELGEMEENTE"))->SetAsString(S("Uitbestand"));
        file.FieldByName(S("GM_FUSIEGEMEENTE"))->SetAsString(S("Fusiebestand"));
        file.Post();
        file.SaveToFile(dataDir.filePath(S(Adminfunctions::GemeenteFile)));
    }
    TScriptRun<TAdminFunctions> run;
    EXPECT_EQ(run.Eval(S("GemeentePostCode(9100)")), S("1234"));
    EXPECT_EQ(run.Eval(S("GemeenteDeelgemeente(9100)")), S("Uitbestand"));
    // Id 9001 is not in the file, so this look-up falls through to the server and keeps the row.
    EXPECT_EQ(run.Eval(S("GemeenteFusieGemeente(9001)")), S("Testfusie"));
    // Asked once, kept: the server's row may go.
    Exec("DELETE FROM GEMEENTE WHERE GM_ID = 9001");
    // The postal code was not asked before, yet it is known: the look-up of the merged
    // municipality kept the whole row.
    EXPECT_EQ(run.Eval(S("GemeentePostCode(9001)")), S("9999"));
    EXPECT_EQ(run.Eval(S("GemeentePostCode(-1)")), QString());

    // A broken file only means the server is asked.
    Adminfunctions::FreeLookupTables();
    {
        // Opening with WriteOnly empties the good file first. The enclosing block closes the file,
        // so its bytes are on disk before the next script reads it.
        QFile f(dataDir.filePath(S(Adminfunctions::GemeenteFile)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("QDS1 kapot");
    }
    Exec("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_FUSIEGEMEENTE) "
         "VALUES (9002, '8888', 'Server', 'Server')");
    TScriptRun<TAdminFunctions> again;
    EXPECT_EQ(again.Eval(S("GemeentePostCode(9002)")), S("8888"));
    // Municipality 9100 existed only in the overwritten file. Had the tables not been freed above,
    // the cached row would still answer.
    EXPECT_EQ(again.Eval(S("GemeentePostCode(9100)")), QString());
}

TEST_F(AdminFunctionsTest, RightsFollowTheRolesOfTheUsersOwnPupils)
{
    TScriptRun<TAdminFunctions> run;
    // Pupil 7 has mask 2 and passes for guidance type 1 and information type 21. Pupil 8 has no
    // row for this user, type 2 asks for bit 4 and type 22 does not exist, so those fail. As
    // subtype, -1 and Null both mean that none is given.
    const struct
    {
        const char* Call;
        const char* Result;
    } gevallen[] = {
        {"BegeleidingRolISOK(7, 0, 1, -1)", "True"},
        {"BegeleidingRolISOK(7, 0, 1, 11)", "True"},
        {"BegeleidingRolISOK(7, 0, 1, Null)", "True"},
        {"BegeleidingRolISOK(7, 0, 2, -1)", "False"},
        {"BegeleidingRolISOK(8, 0, 1, -1)", "False"},
        {"InterventieRolISOK(7, 0, 21)", "True"},
        {"InterventieRolISOK(8, 0, 21)", "False"},
        {"InterventieRolISOK(7, 0, 22)", "False"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(run.Eval(S(g.Call)), S(g.Result)) << g.Call;
    // ASSERT ends the test here on null, before the next check follows the pointer.
    ASSERT_NE(run.Functions->Security(), nullptr);
    // Judged last for pupil 7: the teacher's role.
    EXPECT_EQ(run.Functions->Security()->RolFilter(), 2);
}

TEST(Llwizardcomm, RegistrationInfoTravelsInTheIRInfoProperty)
{
    TInschrijfRegInfo info;
    int changes = 0;
    QObject* sender = nullptr;
    // The handler runs inside SetLLID and gets the info object itself as sender.
    info.LLIDChanged = [&](QObject* s) {
        ++changes;
        sender = s;
    };
    info.SetLLID(42);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sender, &info);
    EXPECT_EQ(info.LLID(), 42);

    QObject scherm;
    EXPECT_EQ(Llwizardcomm::GetIRInfoFromWizard(&scherm), nullptr);
    // The property carries a plain QObject pointer and takes no ownership, so the info object must
    // outlive its use through the screen.
    scherm.setProperty(Llwizardcomm::IRInfoProperty, QVariant::fromValue<QObject*>(&info));
    EXPECT_EQ(Llwizardcomm::GetIRInfoFromWizard(&scherm), &info);
    QObject ander;
    scherm.setProperty(Llwizardcomm::IRInfoProperty, QVariant::fromValue<QObject*>(&ander));
    // A missing property gives nullptr, but an object of another class raises; callers have to
    // reckon with both.
    EXPECT_EQ(Fout([&] { Llwizardcomm::GetIRInfoFromWizard(&scherm); }), S("Invalid class typecast"));
}
