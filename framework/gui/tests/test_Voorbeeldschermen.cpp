// The guide's example screens, driven through their widgets as a user would,
// on the embedded server (the demo school) without a process-wide connection.
#include "examples/Voorbeeldschermen.h"
#include "rtl/Literal.h"

#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "rtl/Inifiles.h"
#include "Modaldialogs.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Testserver.h"
#include "Typing.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Typing::Type;

class VoorbeeldSchermen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No process-wide connection: the screens use the one they are opened on.
        Connection::SetDefault(nullptr);
        FormManager().RegisterForm(FormClass<TVoorbeeldLeerlingenForm>(), S("voorbeelden"), QString());
        FormManager().RegisterForm(FormClass<TVoorbeeldLeerlingForm>(), S("voorbeelden"), QString());
        FormManager().RegisterForm(FormClass<TVoorbeeldKlasJobForm>(), S("voorbeelden"), QString());
        FormManager().RegisterForm(FormClass<TVoorbeeldKlasForm>(), S("voorbeelden"), QString());
        FormManager().RegisterForm(FormClass<TVoorbeeldPersoneelForm>(), S("voorbeelden"), QString());
    }
    void TearDown() override
    {
        // Screens opened from another one are its children: they go with it.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open.prepend(form);
        for (const QPointer<TQumoForm>& form : open)
            delete form.data();
        FormManager().Clear();
        EXPECT_EQ(Dialogs.Verify(), "");
    }

    template <class T>
    T* Open(const std::shared_ptr<TCustomQumoConnection>& connection)
    {
        return static_cast<T*>(FormManager().CreateForm(nullptr, T::StaticClassName(), nullptr, connection));
    }

    // A pupil's field as the server has it.
    QVariant OnServer(qint64 id, const char* field)
    {
        TQumoClientDataSet check(S("DSPLeerlingFiche"), Server.Connection());
        check.RefreshParam(S("LL_ID"), id);
        return check.FieldByName(S(field))->Value();
    }

    TScriptedDialogs Dialogs;
    TTestServer Server;
};

} // namespace

TEST_F(VoorbeeldSchermen, BrowseOpensTheRecordWhoseSavedChangesTheBrowseShows)
{
    auto* browse = Open<TVoorbeeldLeerlingenForm>(Server.Connection());
    ASSERT_TRUE(browse->CDSLeerlingen->Active());
    EXPECT_EQ(browse->GRLeerlingen->Model().headerData(browse->GRLeerlingen->ColumnByName(S("LL_NAAM")),
                                                       Qt::Horizontal).toString(), S("Naam"));
    browse->CDSLeerlingen->Next();
    const qint64 id = browse->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt();

    emit browse->GRLeerlingen->doubleClicked(browse->GRLeerlingen->currentIndex());
    TVoorbeeldLeerlingForm* record = nullptr;
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* found = dynamic_cast<TVoorbeeldLeerlingForm*>(form))
            record = found;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetMasterBrowserForm(), browse);
    ASSERT_TRUE(record->CDSLeerling->Active());
    EXPECT_EQ(record->CDSLeerling->FieldByName(S("LL_ID"))->AsLargeInt(), id);
    EXPECT_EQ(record->CDSLeerling->GetConnection(), Server.Connection());

    auto* naam = record->findChild<TQumoDBEdit*>(S("EDNaam"));
    Type(naam, S("Vandenbroucke"));
    record->findChild<TQumoParamLookupCombo*>(S("LCMoedertaal"))->SetLookupID(102);
    record->findChild<TQumoDBCheckFlags*>(S("CBElektronischeFactuur"))->click();
    record->RecordAction(S("ABewaren"))->trigger();

    EXPECT_EQ(record->CDSLeerling->State(), dsBrowse);
    EXPECT_EQ(OnServer(id, "LL_NAAM").toString(), S("Vandenbroucke"));
    EXPECT_EQ(OnServer(id, "LL_MOEDERTAAL_FKP").toLongLong(), 102);
    EXPECT_NE(OnServer(id, "LL_FLAGS").toLongLong() & (qint64(1) << 28), 0);
    // The browse read its rows again and stayed on the pupil.
    EXPECT_EQ(browse->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt(), id);
    EXPECT_EQ(browse->CDSLeerlingen->FieldByName(S("LL_NAAM"))->AsString(), S("Vandenbroucke"));
}

TEST_F(VoorbeeldSchermen, ARefusedPostKeepsTheTypedRowAndTheServerUnchanged)
{
    auto* browse = Open<TVoorbeeldLeerlingenForm>(Server.Connection());
    const qint64 id = browse->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt();
    const QString naam = OnServer(id, "LL_NAAM").toString();
    auto* record = static_cast<TVoorbeeldLeerlingForm*>(browse->OpenDefaultFormLink());
    auto* edNaam = record->findChild<TQumoDBEdit*>(S("EDNaam"));

    // The screen's own check.
    Type(edNaam, QString());
    record->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(Dialogs.Last().Text, S("De naam van de leerling is verplicht."));
    EXPECT_EQ(record->CDSLeerling->State(), dsEdit);
    Type(record->findChild<TQumoDBDateEdit*>(S("EDGeboortedatum")), QDate::currentDate().addYears(1).toString(S("dd/MM/yyyy")));
    Type(edNaam, S("Later"));
    record->RecordAction(S("ABewaren"))->trigger();
    EXPECT_TRUE(Dialogs.Last().Text.startsWith(S("De geboortedatum ")));
    record->RecordAction(S("AAnnuleren"))->trigger();
    EXPECT_EQ(OnServer(id, "LL_NAAM").toString(), naam);

    // The server's rights: a user who may only read pupils, on a screen
    // that (wrongly) believes it may write.
    Server.CreateUser(S("lezer"), {{S("TLeerlingBrowseForm"), 1}, {S("TLeerlingFicheForm"), 1}});
    auto* fiche = Open<TVoorbeeldLeerlingForm>(Server.Login(S("lezer")));
    fiche->CDSLeerling->RefreshParam(S("LL_ID"), id);
    fiche->SetRightsMask(TQumoDBForm::RightsAll);
    fiche->UpdateRecordActions();
    fiche->RecordAction(S("AWijzigen"))->trigger();
    Type(fiche->findChild<TQumoDBEdit*>(S("EDNaam")), S("Gewijzigd"));
    fiche->RecordAction(S("ABewaren"))->trigger();
    EXPECT_FALSE(Dialogs.Last().Text.isEmpty());
    EXPECT_EQ(fiche->CDSLeerling->State(), dsEdit);
    EXPECT_EQ(fiche->CDSLeerling->FieldByName(S("LL_NAAM"))->AsString(), S("Gewijzigd"));
    EXPECT_EQ(OnServer(id, "LL_NAAM").toString(), naam);

    // With the rights the user has, the screen offers no writing at all.
    fiche->RecordAction(S("AAnnuleren"))->trigger();
    fiche->SetRightsMask(-1);
    fiche->UpdateRecordActions();
    EXPECT_FALSE(fiche->RecordAction(S("AWijzigen"))->isEnabled());
}

TEST_F(VoorbeeldSchermen, ALookupOpensItsRecordScreenOnTheChosenRowAndShowsTheChangeOnReturn)
{
    auto* klassen = Open<TVoorbeeldKlasForm>(Server.Connection());
    klassen->show();
    ASSERT_TRUE(klassen->CDSKlassen->Locate(S("KL_ID"), 4));
    TQumoLookupEdit* titularis = klassen->LUTitularis;
    EXPECT_EQ(titularis->Text(), S("Coppens"));
    ASSERT_FALSE(titularis->RecordButton()->isHidden());

    // Another titular, chosen by typing, and saved.
    klassen->RecordAction(S("AWijzigen"))->trigger();
    titularis->Editor()->setText(S("smets"));
    titularis->Editor()->setModified(true);
    emit titularis->Editor()->editingFinished();
    klassen->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(klassen->CDSKlassen->FieldByName(S("KL_TITULARIS_FK"))->AsLargeInt(), 5);

    // "Fiche" opens the staff member's record screen on the titular; the
    // name changed there shows in the look-up once it is closed.
    qint64 shown = -1;
    Modaldialogs::OnModalWindow<TVoorbeeldPersoneelForm>([&](TVoorbeeldPersoneelForm& fiche) {
        shown = fiche.CDSPersoneel->FieldByName(S("PS_ID"))->AsLargeInt();
        EXPECT_EQ(fiche.CDSPersoneel->GetConnection(), Server.Connection());
        fiche.RecordAction(S("AWijzigen"))->trigger();
        Type(fiche.findChild<TQumoDBEdit*>(S("EDNaam")), S("Smets-Peeters"));
        fiche.RecordAction(S("ABewaren"))->trigger();
        fiche.close();
    });
    titularis->RecordButton()->click();
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(titularis->Text(), S("Smets-Peeters"));
    EXPECT_EQ(titularis->GetLookupID(), 5);
    EXPECT_EQ(klassen->CDSKlassen->State(), dsBrowse) << "opening the fiche changes nothing of the class";
    TQumoClientDataSet personeel(S("DSPPersoneel"), Server.Connection());
    personeel.Open();
    ASSERT_TRUE(personeel.Locate(S("PS_ID"), 5));
    EXPECT_EQ(personeel.FieldByName(S("PS_NAAM"))->AsString(), S("Smets-Peeters"));

    // A double click in the text opens it too; a record screen no module
    // registered offers nothing.
    bool opened = false;
    Modaldialogs::OnModalWindow<TVoorbeeldPersoneelForm>([&](TVoorbeeldPersoneelForm& fiche) {
        opened = true;
        fiche.close();
    });
    QMouseEvent dubbel(QEvent::MouseButtonDblClick, QPointF(2, 2),
                       titularis->Editor()->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(titularis->Editor(), &dubbel);
    EXPECT_TRUE(opened);
    titularis->SetRecordForm(S("TNogNietGebouwdForm"));
    EXPECT_TRUE(titularis->RecordButton()->isHidden());
    EXPECT_FALSE(titularis->OpenRecordForm());
}

// The settings rule: a screen keeps its settings in its own section; what
// an older version kept in a section all screens shared is moved once.
class VoorbeeldInstellingen : public VoorbeeldSchermen
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(S("VoorbeeldInstellingen"));
        VoorbeeldSchermen::SetUp();
    }
    void TearDown() override
    {
        VoorbeeldSchermen::TearDown();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    QString KlasCode(TVoorbeeldKlasForm& form)
    {
        return form.CDSKlassen->FieldByName(S("KL_CODE"))->AsString();
    }

    QTemporaryDir FConfig;
    QString FFormerKey;
};

TEST_F(VoorbeeldInstellingen, AScreenKeepsItsSettingsInItsOwnSectionAndMovesAnOldOne)
{
    {
        // An older version wrote the class in the shared section, beside a
        // setting of another screen.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("Settings"), S("Klas"), S("5A"));
        ini.WriteString(S("Settings"), S("ActieveBedrijven"), S("1"));
        ini.UpdateFile();
    }
    auto* klassen = Open<TVoorbeeldKlasForm>(Server.Connection());
    EXPECT_EQ(KlasCode(*klassen), S("5A"));
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadString(S("TVoorbeeldKlasForm"), S("Klas"), QString()), S("5A"));
        EXPECT_FALSE(ini.ValueExists(S("Settings"), S("Klas"))) << "moved, not copied";
        EXPECT_EQ(ini.ReadString(S("Settings"), S("ActieveBedrijven"), QString()), S("1"))
            << "what is not the screen's stays";
    }

    // Across a restart the screen comes back on the class it showed, read
    // from its own section only.
    ASSERT_TRUE(klassen->CDSKlassen->Locate(S("KL_ID"), 4));
    EXPECT_TRUE(klassen->CloseForm());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("Settings"), S("Klas"), S("6A"));
        ini.UpdateFile();
    }
    auto* again = Open<TVoorbeeldKlasForm>(Server.Connection());
    EXPECT_EQ(KlasCode(*again), S("1B"));
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadString(S("Settings"), S("Klas"), QString()), S("6A"))
        << "the screen has its own already: the shared one is left alone";
}

TEST_F(VoorbeeldSchermen, AJobScreenCleansItsJobOnCloseAlsoAfterAnError)
{
    const auto jobRows = [this](int jobID) {
        TQumoClientDataSet rows(S("DSPKlasSelector"), Server.Connection());
        rows.RefreshParam(S("J_JOBID"), jobID);
        return rows.RecordCount();
    };
    for (const bool failing : {false, true}) {
        auto* form = Open<TVoorbeeldKlasJobForm>(Server.Connection());
        form->findChild<QPushButton*>(S("BVoorbereiden"))->click();
        const int jobID = form->JobID();
        ASSERT_GT(jobID, 0);
        EXPECT_GT(jobRows(jobID), 0);
        if (failing) {
            TServerJobHandler broken;
            broken.RightsKey = S("*");
            broken.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
                Qumoutils::RaiseServerError(QStringLiteral("De klassenlijst kon niet verwerkt worden."));
            };
            Server.Server().RegisterJobHandler(14, broken);
        }
        form->findChild<QPushButton*>(S("BUitvoeren"))->click();
        if (failing)
            EXPECT_EQ(Dialogs.Last().Text, S("De klassenlijst kon niet verwerkt worden."));
        else
            EXPECT_TRUE(form->findChild<QLabel*>(S("LBResultaat"))->text().startsWith(S("Klaar: ")));
        EXPECT_TRUE(form->CloseForm());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(jobRows(jobID), 0) << (failing ? "after an error" : "after a run");
    }
}

TEST_F(VoorbeeldSchermen, AFieldWithTwoCaptionsTitlesItsColumnAndItsLabelEachTheirWay)
{
    FormManager().RegisterForm(FormClass<TVoorbeeldKlasLijstForm>(), S("voorbeelden"), QString());
    auto* form = Open<TVoorbeeldKlasLijstForm>(Server.Connection());
    ASSERT_TRUE(form->CDSLeerlingen->Active());
    ASSERT_GE(form->CDSLeerlingen->RecordCount(), 2);
    TQumoDBgrid* grid = form->GRLeerlingen;
    const auto header = [grid](const char* field) {
        const int column = grid->ColumnByName(S(field));
        return column < 0 ? S("(geen kolom)") : grid->Model().headerData(column, Qt::Horizontal).toString();
    };
    EXPECT_EQ(header("KL_CODE"), S("Klas"));
    EXPECT_EQ(header("LL_NAAM"), S("Naam"));
    // Without a grid caption the column shows the display label.
    EXPECT_EQ(header("LL_VOORNAAM"), S("Voornaam"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LKlas"))->text(), S("Klascode:"));
    EXPECT_EQ(form->findChild<QLabel*>(S("LNaam"))->text(), S("Familienaam:"));

    // The editors follow the row the user picks in the list.
    auto* klas = form->findChild<TQumoDBEdit*>(S("EDKlas"));
    grid->setCurrentIndex(grid->model()->index(1, grid->ColumnByName(S("KL_CODE"))));
    EXPECT_EQ(form->CDSLeerlingen->RecNo(), 2);
    EXPECT_EQ(klas->text(), form->CDSLeerlingen->FieldByName(S("KL_CODE"))->DisplayText());
    EXPECT_EQ(grid->Model().data(grid->currentIndex()).toString(), klas->text());
}

namespace {

// The record screen opened from the list by a double click, on the list's
// current pupil.
TVoorbeeldLeerlingForm* OpenRecordFrom(TVoorbeeldLeerlingenForm* browse)
{
    emit browse->GRLeerlingen->doubleClicked(browse->GRLeerlingen->currentIndex());
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* found = dynamic_cast<TVoorbeeldLeerlingForm*>(form))
            return found;
    return nullptr;
}

} // namespace

TEST_F(VoorbeeldSchermen, ANewRowGoesBackToTheListOnlyWhenTheScreenHandsItBack)
{
    for (const bool handOver : {true, false}) {
        SCOPED_TRACE(handOver ? "hands the new row back" : "keeps it");
        auto* browse = Open<TVoorbeeldLeerlingenForm>(Server.Connection());
        browse->CDSLeerlingen->Next();
        const qint64 before = browse->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt();
        const int rows = browse->CDSLeerlingen->RecordCount();
        TVoorbeeldLeerlingForm* record = OpenRecordFrom(browse);
        ASSERT_NE(record, nullptr);
        record->SetLastInsertIDToMaster(handOver);

        record->RecordAction(S("ANieuw"))->trigger();
        ASSERT_EQ(record->CDSLeerling->State(), dsInsert);
        Type(record->findChild<TQumoDBEdit*>(S("EDNaam")), S("Nieuwelinck"));
        record->CDSLeerling->FieldByName(S("LL_VOORNAAM"))->SetAsString(S("Lotte"));
        record->RecordAction(S("ABewaren"))->trigger();
        ASSERT_EQ(record->CDSLeerling->State(), dsBrowse);
        const qint64 nieuw = record->CDSLeerling->FieldByName(S("LL_ID"))->AsLargeInt();
        ASSERT_NE(nieuw, before);
        EXPECT_EQ(OnServer(nieuw, "LL_NAAM").toString(), S("Nieuwelinck"));
        // The hand-over waits for the apply's own handlers.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        if (handOver) {
            // The list read its rows again, stands on the new pupil, and the
            // record screen still shows him.
            EXPECT_EQ(browse->CDSLeerlingen->RecordCount(), rows + 1);
            EXPECT_EQ(browse->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt(), nieuw);
            EXPECT_EQ(browse->CDSLeerlingen->FieldByName(S("LL_NAAM"))->AsString(), S("Nieuwelinck"));
            EXPECT_EQ(record->CDSLeerling->FieldByName(S("LL_ID"))->AsLargeInt(), nieuw);
        } else {
            EXPECT_EQ(browse->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt(), before);
        }

        // An edit of the row that follows is no new row: the list stays.
        browse->CDSLeerlingen->First();
        const qint64 eerste = browse->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt();
        ASSERT_EQ(record->CDSLeerling->FieldByName(S("LL_ID"))->AsLargeInt(), eerste);
        record->RecordAction(S("AWijzigen"))->trigger();
        record->CDSLeerling->FieldByName(S("LL_ROEPNAAM"))->SetAsString(S("Roep"));
        record->RecordAction(S("ABewaren"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(browse->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt(), eerste);
        delete browse;
    }
}

TEST_F(VoorbeeldSchermen, TheSearchEditOfARecordScreenFindsTheRowInTheListItFollows)
{
    auto* browse = Open<TVoorbeeldLeerlingenForm>(Server.Connection());
    TVoorbeeldLeerlingForm* record = OpenRecordFrom(browse);
    ASSERT_NE(record, nullptr);
    // Without a search field there is nothing to search in.
    EXPECT_EQ(record->SearchDataSet(), nullptr);
    EXPECT_FALSE(record->SearchRecord(S("a")));

    record->SetSearchField(S("LL_NAAM"));
    EXPECT_EQ(record->SearchDataSet(), browse->CDSLeerlingen);
    // The first pupil of the list whose name begins with what the user types,
    // in any case.
    TQumoClientDataSet& lijst = *browse->CDSLeerlingen;
    lijst.Last();
    const QString naam = lijst.FieldByName(S("LL_NAAM"))->AsString();
    const QString begin = naam.left(4).toLower();
    qint64 verwacht = -1;
    for (lijst.First(); !lijst.Eof() && verwacht < 0; lijst.Next())
        if (lijst.FieldByName(S("LL_NAAM"))->AsString().startsWith(begin, Qt::CaseInsensitive))
            verwacht = lijst.FieldByName(S("LL_ID"))->AsLargeInt();
    lijst.First();
    ASSERT_GT(verwacht, 0);

    QLineEdit* zoek = record->CreateSearchEdit(S("EZoeken"));
    Type(zoek, begin);
    EXPECT_EQ(lijst.FieldByName(S("LL_ID"))->AsLargeInt(), verwacht);
    EXPECT_EQ(record->CDSLeerling->FieldByName(S("LL_ID"))->AsLargeInt(), verwacht);

    // A text no name begins with leaves both where they are; so does a
    // search while the record is being edited.
    EXPECT_FALSE(record->SearchRecord(S("zzqq")));
    EXPECT_EQ(lijst.FieldByName(S("LL_ID"))->AsLargeInt(), verwacht);
    record->RecordAction(S("AWijzigen"))->trigger();
    EXPECT_FALSE(record->SearchRecord(begin));
    record->RecordAction(S("AAnnuleren"))->trigger();

    // A screen that follows no list searches its own rows.
    browse->SetSearchField(S("LL_VOORNAAM"));
    EXPECT_EQ(browse->SearchDataSet(), browse->CDSLeerlingen);
    lijst.Last();
    const QString voornaam = lijst.FieldByName(S("LL_VOORNAAM"))->AsString();
    lijst.First();
    EXPECT_TRUE(browse->SearchRecord(voornaam));
    EXPECT_TRUE(lijst.FieldByName(S("LL_VOORNAAM"))->AsString().startsWith(voornaam, Qt::CaseInsensitive));
}
