// Naming documents for the signing service, the signing dialogs as the
// screens use them (job 502's data, the staff co-signer, the institution in
// every "IS_ID"), the batch dialogs and the document viewer.
#include "Dlgdocsignpssingle.h"
#include "Dlgdocviewer.h"
#include "Dlgqumodigitaaltekenen.h"
#include "Dlgqumodocsignbatchsigner.h"
#include "Dlgqumodocsignbatchsignernodsuser.h"
#include "Docsignutils.h"
#include "Qumodocsign.h"
#include "Regbasescreens.h"
#include "rtl/Literal.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A one-row dataset of the given text fields (a date for names ending in
// DATUM or DATUMGELDIGHEID).
std::unique_ptr<TDataSet> Row(const QList<std::pair<const char*, QVariant>>& values)
{
    // The field type follows the value and not the name: a QDate makes a date field of size 0,
    // anything else a string of 80. The definitions must be complete before CreateDataSet, so the
    // values need a second pass. Post stores the row; until then it is still being edited.
    auto rows = std::make_unique<TDataSet>();
    for (const auto& [name, value] : values)
        rows->FieldDefs().Add(S(name), value.typeId() == QMetaType::QDate ? TFieldType::ftDate : TFieldType::ftString,
                              value.typeId() == QMetaType::QDate ? 0 : 80);
    rows->CreateDataSet();
    rows->Append();
    for (const auto& [name, value] : values)
        rows->FieldByName(S(name))->SetValue(value);
    rows->Post();
    return rows;
}

// A screen that offers one staff document for signing.
class TTekenScherm : public TQumoForm, public IQumoDocSignParent, public IQumoDocSignBatchSigner
{
public:
    // Plays the part of a real screen for the dialogs, which take their answers from the two
    // interfaces. IS_ID is held as text, and the dialogs turn it into the number 2.
    explicit TTekenScherm(std::shared_ptr<TCustomQumoConnection> connection)
    {
        SetConnection(std::move(connection));
        Instelling = Row({{"IS_ID", S("2")}});
    }
    // The name under which SignReport looks for the dialog; it must match a class that
    // RegisterBaseScreens has registered.
    QString GetDialogClass() override { return S("TDocSignPsSingleDlg"); }
    QString PackageName(const QString& report) override { return S("Pakket ") + report; }
    QString DocumentName(const QString&) override { return Documentnaam; }
    // Person 3, source type 7, source ID 42 and co-signer 1 all differ, so a mix-up between them
    // shows in the job data.
    int GetPersoonID() override { return 3; }
    int GetDocumentSourceType() override { return 7; }
    int GetDocumentSourceId() override { return 42; }
    bool GetNeedNewPreviewOnTemplateSwitch() override { return false; }
    void SetCurrentDSDID(int) override {}
    void SetDocSignTemplateId(int) override {}
    // Returns null when MetInstelling is off; the dialogs then pass -1 as the institution.
    TField* GetInstellingIDField() override { return MetInstelling ? Instelling->FieldByName(S("IS_ID")) : nullptr; }
    int GetStafPsID() override { return 1; }

    std::unique_ptr<TDataSet> Instelling;
    bool MetInstelling = true;
    QString Documentnaam = S("Arbeidsovereenkomst");
};

// Unpacks the job data, a list of three: 1, the job number 502 and the request as JSON text. The
// checks do not stop the test, and value() gives an empty QVariant past the end, so a list that is
// too short ends in an empty object and not in a crash.
QJsonObject JobRequest(const QVariant& jobData)
{
    const QVariantList list = jobData.toList();
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.value(0).toInt(), 1);
    EXPECT_EQ(list.value(1).toInt(), 502);
    return QJsonDocument::fromJson(list.value(2).toString().toUtf8()).object();
}

// Gives each test its own server and scripted dialogs. TearDown demands an empty answer from
// Verify, so a test that brings up a message has to account for it.
class Digitaalondertekenen : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(Dialogs.Verify(), ""); }

    TTestServer Server;
    TScriptedDialogs Dialogs;
};

// --- naming

TEST_F(Digitaalondertekenen, NamingRules)
{
    using U = TQumoDocsignUtils;
    const QDate maart(2024, 3, 5);
    // A slash in a name or a date given as text becomes a dash: "A/B" with "05/03/2024" gives "RL
    // A-B" and "05-03-2024". A QDate is written as year-month-day. Without a date the label stays,
    // with nothing after it. A null dataset gives an empty text. The institution's name, when
    // filled in, takes the place of its number.
    const std::pair<QString, const char*> cases[] = {
        {U::RLDocumentName(S("A"), maart), "RL A - Geldigheidsdatum: 2024-03-05"},
        {U::RLDocumentName(S("A/B"), S("05/03/2024")), "RL A-B - Geldigheidsdatum: 05-03-2024"},
        {U::RLDocumentName(Row({{"RL_TYPE", S("Z")}, {"RL_DATUMGELDIGHEID", maart}}).get()),
         "RL Z - Geldigheidsdatum: 2024-03-05"},
        {U::RLDocumentName(Row({{"RL_TYPE", S("Z")}}).get()), "RL Z - Geldigheidsdatum: "},
        {U::RLDescription(S("Opdracht"), S("012345"), QString(), maart, S("Peeters"), S("An")),
         "Opdracht - 012345 - 2024-03-05 - Peeters An"},
        {U::RLDescription(S("Opdracht"), S("012345"), S("Zonnedal"), maart, S("Peeters"), S("An")),
         "Opdracht - Zonnedal - 2024-03-05 - Peeters An "},
        {U::RLDescription(S("Les/uur"), S("012345"), S("2024/03/05"), QString(), S("P"), S("A")),
         "Les-uur - 012345 - 2024-03-05 - P A"},
        {U::RLDescription(nullptr), ""},
        {U::OvereenkomstDescription(S("Overeenkomst"), S("012345"), S("2024-03-05"), QString(), S("P"), S("A")),
         "Overeenkomst - 012345 - 2024-03-05 - P A "},
        {U::OvereenkomstDescription(S("Overeenkomst"), S("012345"), S("2024-03-05"), S("Zonnedal"), S("P"), S("A")),
         "Overeenkomst - Zonnedal - 2024-03-05 - P A "},
        {U::OvereenkomstDescription(Row({{"DC_OMSCHRIJVING", S("O")}, {"DC_DATUMGELDIGHEID", maart},
                                         {"SC_INSTELLINGSNUMMER", S("1")}, {"PS_NAAM", S("N")},
                                         {"PS_VOORNAAM", S("V")}})
                                        .get()),
         "O - 1 - 2024-03-05 - N V "},
        {U::OvereenkomstDescription(nullptr), ""},
        {U::PersoneelDocDocumentName(Row({{"DC_DATUM", maart}}).get(), S("Attest")), "Attest - 2024-03-05"},
        {U::PersoneelDocDocumentName(Row({{"DC_OMSCHRIJVING", S("Brief 1/2")}, {"DC_DATUM", maart}}).get(),
                                     S("Attest")),
         "Brief 1-2 - 2024-03-05"},
        {U::PersoneelDocDocumentName(nullptr, S("Attest")), ""},
    };
    // The comparison is exact, so the trailing spaces count. OvereenkomstDescription ends with a
    // space in all its filled cases, RLDescription only when the institution's name is used.
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, S(expected));

    // A dataset without the staff member's name takes the fields given.
    auto rl = Row({{"DC_OMSCHRIJVING", S("Opdracht")}, {"RL_DATUMGELDIGHEID", maart},
                   {"SC_INSTELLINGSNUMMER", S("012345")}, {"IS_NAAMGEBRUIKER", S("")}});
    // The fields carry other names than in the documents' datasets. That works because the
    // function receives the fields themselves and does not look them up.
    auto ps = Row({{"NAAM", S("Maes")}, {"VOORNAAM", S("Noor")}});
    // IS_NAAMGEBRUIKER exists but is empty, which counts as no name, so the number 012345 is used.
    // Being text, it keeps its leading zero.
    EXPECT_EQ(U::RLDescription(rl.get(), ps->FieldByName(S("NAAM")), ps->FieldByName(S("VOORNAAM"))),
              S("Opdracht - 012345 - 2024-03-05 - Maes Noor"));
}

TEST_F(Digitaalondertekenen, CertificateKindsAndPackageNames)
{
    using U = TQumoDocsignUtils;
    // The kinds match without regard to case, as "bachelor" and "inform_bewijs" show. An empty or
    // unknown kind, such as "DIPLOMA", is no error but falls back to VWOSBANDER.
    const std::pair<const char*, const char*> kinds[] = {
        {"ATTEST", "VWOATTEST"},          {"bachelor", "VWOBACH"},       {"BEROEPSKWALIFICATIE", "VWOBEROEPS"},
        {"Certificaat", "VWOCERT"},       {"DEELATTEST", "VWODEELATT"},  {"DEELCERTIFICAAT", "VWODCERT"},
        {"DEELKWALIFICATIE", "VWODEELKW"}, {"GEGRADUEERDE", "VWODIPLG"}, {"GETUIGSCHRIFT", "VWOGET"},
        {"inform_bewijs", "VWOINFBEW"},   {"LERAAR", "VWODIPLL"},        {"MODULEBEWIJS", "VWOMODBEW"},
        {"SECUNDAIR", "VWODIPLS"},        {"VDAB", "VWOVDAB"},           {"", "VWOSBANDER"},
        {"DIPLOMA", "VWOSBANDER"}};
    for (const auto& [kind, type] : kinds)
        EXPECT_EQ(U::VWODavinciSBTypeToDocumentType(S(kind)), S(type)) << kind;

    auto ll = Row({{"LL_NAAM", S("Peeters")}, {"LL_VOORNAAM", S("Lotte")}});
    // Unlike the document names above, a package name keeps its slashes.
    EXPECT_EQ(U::GetVWOStudiebewijsPackageName(ll->FieldByName(S("LL_NAAM")), ll->FieldByName(S("LL_VOORNAAM")),
                                               S("Certificaat"), S("Boekhouden 1/2")),
              S("Peeters Lotte - Certificaat - Boekhouden 1/2"));
    // A field that is null is an internal error and not a client error. The EClientError handler
    // stands first so that such an exception cannot be taken for the expected kind.
    try {
        U::GetVWOStudiebewijsPackageName(ll->FieldByName(S("LL_NAAM")), nullptr, S("a"), S("b"));
        FAIL() << "no first-name field";
    } catch (const EClientError&) {
        FAIL() << "a client error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: GetVWOStudiebewijsPackageName: naam of voornaam niet assigned"));
    }
}

// --- the signing dialogs

TEST_F(Digitaalondertekenen, OwnersWithoutTheInterfacesAreRefused)
{
    // A bare QWidget implements neither of the signing interfaces.
    QWidget plain;
    try {
        // The refusal comes from the constructor, so no half-built dialog is left behind.
        TDocSignPsSingleDlg dlg(&plain, nullptr, S("fiche.arf"));
        FAIL() << "single";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: Qumo parent form moet overerven van IQumoDocSignParent"));
    }
    // Both batch dialogs must refuse with the same message. The temporary choice by number keeps
    // the checks in one place.
    for (int variant = 0; variant < 2; ++variant) {
        try {
            if (variant == 0)
                TQumoDocSignBatchSigner dlg(&plain);
            else
                TQumoDocSignBatchSignerNoDsUserDlg dlg(&plain);
            FAIL() << "batch";
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), S("Digitaal tekenen batch kan niet gemaakt worden. Owner implementeert "
                                     "IQumoDocSignBatchSigner niet"));
        }
    }
    // SignReport refuses such an owner as well, before any dialog comes into play; only the kind
    // of exception is compared.
    EXPECT_THROW(Docsign::SignReport(&plain, S("fiche.arf")), EClientError);
}

TEST_F(Digitaalondertekenen, JobDataOfOneStaffDocument)
{
    TTekenScherm screen(Server.Connection());
    // Longer than a document name may be: the request further down holds the first 80 of these 100
    // characters.
    screen.Documentnaam = QString(100, QLatin1Char('d'));
    TDocSignPsSingleDlg dlg(&screen, nullptr, S("fiche.arf"));
    EXPECT_EQ(dlg.GetCaption(), S("Qumo administratie digitaal tekenen personeel"));
    EXPECT_EQ(dlg.GetPersonType(), 2);
    // None of the names asks for a staff signature, so the staff group stays hidden and the
    // request will have one signer.
    dlg.SetTemplateDetails({S("Handtekening directie")});
    EXPECT_FALSE(dlg.NeedStaffSigner());
    EXPECT_FALSE(dlg.StaffGroupVisible());
    dlg.SetSignerEmail(S("sofie.martens@zonnedal.be"), 1);
    dlg.SetDocSignAppID(2);
    dlg.SetExpiryDate(QDate(2026, 1, 31));

    // GetJobData refuses to build a request until a template has been chosen. The dialog remains
    // usable afterwards: with SetTemplateID the same call succeeds.
    try {
        dlg.GetJobData();
        FAIL() << "no template";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Geen geldige signing template voor dit document"));
    }
    dlg.SetTemplateID(9);
    // Looks at the raw text because a QJsonObject sorts its members by name, so the order in which
    // they were written is lost after parsing.
    const QString text = dlg.GetJobData().toList().value(2).toString();
    // The members in their fixed order.
    EXPECT_TRUE(text.startsWith(S(R"({"UserID":)")));
    EXPECT_LT(text.indexOf(S("\"PackageName\"")), text.indexOf(S("\"TemplateID\"")));
    EXPECT_LT(text.indexOf(S("\"Signers\"")), text.indexOf(S("\"Documents\"")));
    const QJsonObject request = JobRequest(dlg.GetJobData());
    EXPECT_EQ(request[S("UserID")].toInt(), Server.Connection()->UserID());
    EXPECT_EQ(request[S("DocSignAppID")].toInt(), 2);
    EXPECT_EQ(request[S("PackageName")].toString(), S("Pakket fiche.arf"));
    EXPECT_EQ(request[S("TemplateID")].toInt(), 9);
    const QJsonArray signers = request[S("Signers")].toArray();
    ASSERT_EQ(signers.size(), 1);
    // The signer and the document both take their person from the screen's GetPersoonID, hence 3
    // in either place.
    EXPECT_EQ(signers[0][S("PersoonID")].toInt(), 3);
    EXPECT_EQ(signers[0][S("SignerType")].toInt(), 2);
    EXPECT_EQ(signers[0][S("Email")].toString(), S("sofie.martens@zonnedal.be"));
    const QJsonArray documents = request[S("Documents")].toArray();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents[0][S("DocumentSourceType")].toInt(), 7);
    EXPECT_EQ(documents[0][S("DocumentSourceID")].toInt(), 42);
    EXPECT_EQ(documents[0][S("PersonType")].toInt(), 2);
    EXPECT_EQ(documents[0][S("PersoonID")].toInt(), 3);
    // Cut from 100 to 80 characters.
    EXPECT_EQ(documents[0][S("DocumentName")].toString(), QString(80, QLatin1Char('d')));
    EXPECT_EQ(request[S("ExpiryDate")].toString(), S("2026-01-31"));
    // No start date was set. isNull() is true only for a member that is present with the value
    // null; a member left out would be undefined and fail here.
    EXPECT_TRUE(request[S("StartDate")].isNull());
}

TEST_F(Digitaalondertekenen, StaffCoSignerWhenTheTemplateAsksForOne)
{
    TTekenScherm screen(Server.Connection());
    TDocSignPsSingleDlg dlg(&screen, nullptr, S("fiche.arf"));
    dlg.SetTemplateID(4);
    // The template asks for a co-signer through a signature named QumoStaffSignature, matched
    // without regard to case: lower case here, mixed case for the series below.
    dlg.SetTemplateDetails({S("Handtekening"), S("qumostaffsignature")});
    EXPECT_TRUE(dlg.NeedStaffSigner());
    EXPECT_TRUE(dlg.StaffGroupVisible());
    // Comes from the screen's GetStafPsID; the e-mail address that follows belongs to that person
    // in the demo data.
    EXPECT_EQ(dlg.StafPsID(), 1);
    EXPECT_EQ(dlg.StaffEmail(), S("katrien.vanacker@zonnedal.be"));
    // The e-mail list got the caller's institution before it opened.
    EXPECT_EQ(dlg.StaffEmails().ParamByName(S("IS_ID"))->AsInteger(), 2);
    QJsonArray signers = JobRequest(dlg.GetJobData())[S("Signers")].toArray();
    // The co-signer is added behind the main signer, so index 1 is the staff member. Both have
    // signer type 2.
    ASSERT_EQ(signers.size(), 2);
    EXPECT_EQ(signers[1][S("PersoonID")].toInt(), 1);
    EXPECT_EQ(signers[1][S("SignerType")].toInt(), 2);
    EXPECT_EQ(signers[1][S("Email")].toString(), S("katrien.vanacker@zonnedal.be"));

    // A template without it drops the co-signer again.
    dlg.SetTemplateDetails({S("Handtekening")});
    // The details are judged anew on each call: the group hides, the e-mail list closes and the
    // request is back to one signer.
    EXPECT_FALSE(dlg.StaffGroupVisible());
    EXPECT_FALSE(dlg.StaffEmails().Active());
    EXPECT_EQ(JobRequest(dlg.GetJobData())[S("Signers")].toArray().size(), 1);

    // A series of documents never shows the staff group.
    TDataSet reeks;
    TQumoDigitaalTekenenDlg series(&screen, &reeks, S("fiche.arf"));
    EXPECT_EQ(series.GetCaption(), S("Qumo administratie digitaal tekenen"));
    EXPECT_FALSE(series.StaffGroupVisible());
    series.SetTemplateDetails({S("QumoStaffSignature")});
    // Whether the template wants a staff signer and whether the group shows are separate answers:
    // here the first is yes while the group stays hidden.
    EXPECT_TRUE(series.NeedStaffSigner());
    EXPECT_FALSE(series.StaffGroupVisible());
}

TEST_F(Digitaalondertekenen, PupilDocumentOfAStaffMemberHasNoStaffSigner)
{
    TTekenScherm screen(Server.Connection());
    TDocSignStaffMemberStudentDocDlg dlg(&screen, nullptr, S("fiche.arf"));
    // Needed even though the template is not what is being checked, since GetJobData throws
    // without one.
    dlg.SetTemplateID(1);
    dlg.DoInit();
    const QJsonObject request = JobRequest(dlg.GetJobData());
    // The screen does offer staff member 1 through GetStafPsID, but this dialog adds no second
    // signer.
    EXPECT_EQ(request[S("Signers")].toArray().size(), 1);
    // Person type 4 sets this document apart from that of the staff dialog, which sends 2.
    EXPECT_EQ(request[S("Documents")].toArray()[0][S("PersonType")].toInt(), 4);
}

TEST_F(Digitaalondertekenen, InstitutionInEveryISIDParameter)
{
    TTekenScherm screen(Server.Connection());
    {
        // Kept in a block of its own, so this dialog is gone before the screen stops offering an
        // institution.
        TQumoDigitaalTekenenDlg dlg(&screen, nullptr, S("fiche.arf"));
        dlg.OpenDatasets();
        EXPECT_EQ(dlg.AppDataSet().ProvName(), S("DSPSelectDocSignAppUser"));
        EXPECT_EQ(dlg.AppDataSet().ParamByName(S("IS_ID"))->AsInteger(), 2);
        EXPECT_EQ(dlg.AppDataSet().ParamByName(S("UserID"))->AsInteger(), Server.Connection()->UserID());
    }
    // From here the screen returns a null field. The parameter must then be -1 and not stay unset.
    screen.MetInstelling = false;
    TQumoDigitaalTekenenDlg dlg(&screen, nullptr, S("fiche.arf"));
    dlg.OpenDatasets();
    EXPECT_EQ(dlg.AppDataSet().ParamByName(S("IS_ID"))->AsInteger(), -1);
    // A dataset the dialog does not own: SetSignerParams fills the institution into whatever
    // dataset it is handed.
    TQumoClientDataSet other(S("DSPSelectDocSignAppIS"), Server.Connection());
    dlg.SetSignerParams(other);
    EXPECT_EQ(other.ParamByName(S("IS_ID"))->AsInteger(), -1);

    // The dialogs below are built after the switch back, so they find institution 2 again.
    screen.MetInstelling = true;
    TQumoDocSignBatchSigner batch(&screen);
    EXPECT_EQ(batch.GetCaption(), S("Qumo digitaal ondertekenen batch aanmaken"));
    batch.OpenApp();
    EXPECT_EQ(batch.AppDataSet().ParamByName(S("IS_ID"))->AsInteger(), 2);
    TQumoDocSignBatchSignerNoDsUserDlg institution(&screen);
    institution.OpenApp();
    EXPECT_EQ(institution.AppDataSet().ProvName(), S("DSPSelectDocSignAppIS"));
    // The demo's secondary school has two signing applications.
    EXPECT_EQ(institution.AppDataSet().RecordCount(), 2);
    // The same dataset held -1 from the earlier call, so this also shows that an existing value is
    // overwritten.
    batch.SetSignerParams(other);
    EXPECT_EQ(other.ParamByName(S("IS_ID"))->AsInteger(), 2);
}

TEST_F(Digitaalondertekenen, SignReportThroughTheRegisteredDialog)
{
    TFormManager manager;
    // Must run before SignReport, which creates the dialog from its registered class name.
    Regbasescreens::RegisterBaseScreens(manager);
    EXPECT_TRUE(Docsign::IsDialogClassRegistered(S("TDocSignPsSingleDlg")));
    // FindFormByName returns an index, so 0 or higher means found.
    EXPECT_GE(manager.FindFormByName(S("TEIDDetailsForm")), 0);
    EXPECT_GE(manager.FindFormByName(S("TDocViewer")), 0);
    TTekenScherm screen(Server.Connection());
    // SignReport reports the failure in two ways: false to the caller and a message to the user.
    // Only the start of that message is compared.
    EXPECT_FALSE(Docsign::SignReport(&screen, S("fiche.arf")));
    EXPECT_TRUE(Dialogs.Last().Text.startsWith(S("Digitaal tekenen is niet beschikbaar")));
}

// --- the document viewer

TEST_F(Digitaalondertekenen, DocViewerPagesByExtension)
{
    // Kind 1 is a PDF, 2 a picture and 0 anything else. The extension decides, without regard to
    // case; "jpeg" is not among the known ones, and neither is a name without an extension. These
    // files do not exist, so the kind follows from the name alone.
    const std::pair<const char*, int> files[] = {{"a.pdf", 1}, {"b.PDF", 1}, {"c.jpg", 2}, {"d.Png", 2},
                                                 {"e.bmp", 2}, {"f.jpeg", 0}, {"g.txt", 0}, {"geen", 0}};
    TDocViewer viewer;
    // One viewer handles all names in turn, so the kind must also fall back to 0 after a picture.
    for (const auto& [file, kind] : files) {
        viewer.SetDocumentFile(S(file));
        EXPECT_EQ(viewer.DocKind(), kind) << file;
    }

    QTemporaryDir dir;
    const QString picture = dir.filePath(S("scan.png"));
    // Showing a picture does need a real file. The unequal sides, 30 by 20, would reveal swapped
    // measures.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    viewer.SetDocumentFile(picture);
    viewer.SetCaption(S("Scan"));
    EXPECT_EQ(viewer.GetCaption(), S("Scan"));
    // Called directly, so that the page is filled without opening a window.
    viewer.FormShow();
    // The page index counts from 0 and the kind from 1, so kind 2 sits on page 1.
    EXPECT_EQ(viewer.PageControl->currentIndex(), 1);
    EXPECT_EQ(viewer.IPicture->pixmap().size(), QSize(30, 20));
    EXPECT_EQ(viewer.BTonen->text(), S("Tonen met Windows picture viewer"));
    QStringList opened;
    // Replaces the opener, so that the click records the path and starts no program on the
    // machine. Returning true reports that the file was opened.
    Desktop::SetOpener([&opened](const QString& file) {
        opened << file;
        return true;
    });
    viewer.BTonen->click();
    // The opener stays set beyond this test and holds a reference to the local list, so it must be
    // cleared before that list goes.
    Desktop::SetOpener({});
    // Exactly one entry: a single click opens the file once, with its full path.
    EXPECT_EQ(opened, QStringList{picture});
}

} // namespace
