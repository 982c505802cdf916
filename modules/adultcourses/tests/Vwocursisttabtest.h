#pragma once
// What the tests of a participant's career tabs (the career screen, the
// enrolments tab) and of the Davinci consultations share: opening a tab of
// the participants of a centre as the program opens it, answering the
// career manager, checking the manager's preference page and the wizard of
// a class change, a user kept to Zonnedal, a consultation job the test
// answers itself, and working a consultation dialog once its worker thread
// has answered.

#include "Dlgvwoloopbaanbeheerder.h"
#include "Dlgvworaadpleegtarief.h"
#include "Frmbrowsevwoinstelling.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwoinschrijfwizard.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scripteddialogs.h"

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace Vwocursisttabtest {

// The tab `link` of the participants enrolled in centre `centrum`, on
// participant `leerling`, shown; the list goes into `lijst`.
template <class TScherm>
TScherm* OpenTab(const char* link, int centrum, int leerling, QPointer<TQumoDBForm>& lijstVan,
                 const TScriptedDialogs& dialogs)
{
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseVWOInstellingCursistenForm")); });
    auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(form);
    EXPECT_NE(lijst, nullptr);
    if (!lijst)
        return nullptr;
    if (auto* instellingen = dynamic_cast<TBrowseVWOInstellingForm*>(lijst->GetMasterBrowserForm())) {
        EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), centrum));
    }
    EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), leerling));
    lijstVan = lijst;
    TQumoForm* tab = nullptr;
    Qumodlg::RunAction([&] { tab = lijst->OpenFormLink(S(link)); });
    auto* scherm = dynamic_cast<TScherm*>(tab);
    EXPECT_NE(scherm, nullptr) << dialogs.Texts().join(S("; ")).toStdString();
    if (scherm)
        scherm->show();
    return scherm;
}

// The career manager's next run: on `datum`, payment method 97901 and, when
// given, motivation `motivatie`; a manager that stays open fails the test.
inline void BeantwoordBeheerder(const TScriptedDialogs& dialogs, const QDate& datum, int motivatie = -1)
{
    Modaldialogs::OnModal<TVWOLoopbaanBeheerderForm>([&dialogs, datum, motivatie](TVWOLoopbaanBeheerderForm& d) {
        d.Datum()->SetDate(datum);
        emit d.Datum()->editingFinished();
        d.Betaalwijze()->SetLookupID(97901);
        if (motivatie >= 0)
            d.Motivatie()->SetLookupID(motivatie);
        d.UpdateUitvoeren();
        d.Uitvoeren()->click();
        if (d.isVisible()) {
            ADD_FAILURE() << d.Uitvoeren()->isEnabled() << " " << dialogs.Texts().join(S("; ")).toStdString();
            d.reject();
        }
    });
}

// The page "Klaswissel - uitschrijvingen" of a screen with the manager's
// defaults: it shows them, and what it saves they become.
template <class TFrame, class TScherm>
void ControleerVoorkeurenPagina(TScherm* scherm)
{
    EXPECT_TRUE(scherm->AddbetalingUitschrijving);
    EXPECT_EQ(scherm->BWKlaswissel, -1);
    TFrame frame;
    frame.SetForm(scherm);
    EXPECT_EQ(frame.GetTabCaption(), S("Klaswissel - uitschrijvingen"));
    frame.Load();
    EXPECT_FALSE(frame.Modified());
    frame.CBAddBetalingKlaswissel->setChecked(false);
    frame.LUBWKlaswissel->SetLookupID(97901);
    frame.LUVPUitschrijving->SetLookupID(97401);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_FALSE(frame.Modified());
    EXPECT_FALSE(scherm->AddbetalingKlaswissel);
    EXPECT_EQ(scherm->BWKlaswissel, 97901);
    EXPECT_EQ(scherm->VPUitschrijving, 97401);
}

// The enrolment wizard among the open screens (the last one), nullptr when
// none is open.
inline TVWOInschrijfWizardForm* OpenWizard(TFormManager& forms)
{
    TVWOInschrijfWizardForm* wizard = nullptr;
    for (TQumoForm* form : forms.OpenForms())
        if (auto* w = dynamic_cast<TVWOInschrijfWizardForm*>(form))
            wizard = w;
    return wizard;
}

// The wizard of the demo class change: in class-change mode on the
// manager's job, from the enrolment of 1 September 2026 on 1 December 2026.
inline void ControleerKlaswisselWizard(const TVWOInschrijfWizardForm& wizard, int job)
{
    EXPECT_TRUE(wizard.CallFromKlaswissel());
    EXPECT_EQ(wizard.JobID, job);
    EXPECT_EQ(wizard.Inschrijfdatum, QDate(2026, 9, 1));
    EXPECT_EQ(wizard.KlaswisselDatum, QDate(2026, 12, 1));
}

// Counts in `geopend` every opening of the dataset from now on.
inline void TelOpeningen(TQumoClientDataSet& ds, int& geopend)
{
    ds.AfterOpen = [old = ds.AfterOpen, &geopend](TDataSet& d) {
        old(d);
        ++geopend;
    };
}

// A session of the user "zonnedal" with `rechten`, whose database keeps
// users to the participants of their own institutions and who works in
// Zonnedal only (service record `dienstverband`).
inline std::shared_ptr<TCustomQumoConnection> LoginZonnedal(TTestServer& server,
                                                            const QList<std::pair<QString, int>>& rechten,
                                                            int dienstverband)
{
    server.Session()->Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    server.CreateUser(S("zonnedal"), rechten);
    QSqlQuery q = server.Session()->Exec(S("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = 'zonnedal'"));
    const int gebruiker = q.next() ? q.value(0).toInt() : 0;
    server.Session()->Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 3").arg(gebruiker));
    server.Session()->Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN) "
                             "VALUES (%1, 3, 7701, 7701, '2020-09-01')")
                               .arg(dienstverband));
    return server.Login(S("zonnedal"));
}

// Job `jobType` answered by `antwoord` (its rows), for any user, with
// nothing to clean.
inline void BeantwoordJob(TTestServer& server, int jobType,
                          std::function<void(TEmbeddedSession&, int jobID, const QVariant& data)> antwoord)
{
    TServerJobHandler handler;
    handler.RightsKey = S("*");
    handler.Execute = [antwoord = std::move(antwoord)](TEmbeddedSession& session, int jobID, const QVariant& data) {
        antwoord(session, jobID, data);
        return TJobResult{};
    };
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    server.Server().RegisterJobHandler(jobType, handler);
}

// Runs `start`; the consultation dialog TDialog it shows is worked by `doe`
// once its worker thread has answered (from a timer, without a nested event
// loop inside it). False when the dialog never came that far.
template <class TDialog>
bool WerkConsultatie(const std::function<void()>& start, const std::function<void(TDialog&)>& doe)
{
    bool getoond = false;
    QTimer kijk;
    kijk.setInterval(20);
    QObject::connect(&kijk, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<TDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->Started() || dialog->Running() || getoond)
            return;
        getoond = true;
        kijk.stop();
        doe(*dialog);
    });
    kijk.start();
    start();
    kijk.stop();
    return getoond;
}

// The tariff suggestion's choice: the first suggestion ticked and taken.
inline void KiesEersteSuggestie(TVWORaadpleegTariefForm& dialog)
{
    TQumoClientDataSet& volledig = *dialog.CDSTariefSuggestiesVolledig();
    volledig.First();
    volledig.Edit();
    volledig.FieldByName(S("J_SELECTED"))->SetAsString(S("+"));
    volledig.Post();
    dialog.findChild<QPushButton*>(S("BVerwerken"))->click();
}

} // namespace Vwocursisttabtest
