/*
 * Fetches today's pupil counts from a server job into a read-only grid and passes them on once.
 * Ophalen runs the job and opens the dataset on its job number; Doorsturen turns those rows into
 * text with ComposeText and tries the channels until one does not raise. The channels share one
 * settings section, and a setting left empty raises just like a failed transfer, which moves
 * Doorsturen on to the next channel. FJobID ties the job, the dataset and the report parameters
 * together, and FVerstuurd closes the forwarding action after a success.
 */
#include "Frmgetleerlingaantal.h"

#include "Schermdelen.h"
#include "exchange/eventservice/Qumoevent_intf.h"
#include "Schoolorgutils.h"
#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Mailer.h"
#include "net/Restclient.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

using namespace Qumoevent_intf;

namespace {

constexpr auto cAantallenProvider = "DSPGetLlnAantallen";
constexpr int cJobLeerlingAantallen = 107;
constexpr auto cSection = "LeerlingenAantallen";
constexpr auto cPasswordKey = "LeerlingenAantallen";

std::unique_ptr<TMemIniFile> Settings()
{
    return Cliconf::CreateIniFile(QString(), false);
}

// Trimmed, so a value of blanks counts as not set and the isEmpty tests of the callers catch it.
QString Setting(const char* key)
{
    return Settings()->ReadString(S(cSection), S(key), QString()).trimmed();
}

// The school year of a date: the year of its September.
int SchooljaarVan(const QDate& date)
{
    // 31 August 2024 gives 2023, 1 September 2024 gives 2024.
    return date.month() >= 9 ? date.year() : date.year() - 1;
}

} // namespace

TGetLeerlingAantalForm::TGetLeerlingAantalForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra Aantal leerlingen"));
    SetTabCaption(S("Leerlingen aantallen"));
    FCDSLLnAantal = CreateClientDataSet(S(cAantallenProvider), S("CDSLLnAantal"));
    FCDSLLnAantal->SetReadOnly(true);
    // The columns have generic names, so their meaning lies in these labels. ComposeText and
    // SendRemote read the same columns by name and must keep the same reading: J_INTEGER2 is the
    // count, J_LONGTEXT2 the official name.
    FCDSLLnAantal->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_ID", "ID"}, {"J_DATE1", "Teldatum"}, {"J_TEXT1", "Databank naam"},
                             {"J_INTEGER1", "No. Databank"}, {"J_SHORTTEXT1", "Instellingsnummer"},
                             {"J_SHORTTEXT2", "Hoofdstructuur"}, {"J_INTEGER2", "Aantal leerlingen"},
                             {"J_LONGTEXT1", "Gebruikersnaam"}, {"J_LONGTEXT2", "Officiële naam"},
                             {"J_LONGTEXT3", "Email adres"}});
        ds.HideFields({"J_ID", "J_DATE1", "J_INTEGER1"});
    };
    auto* bron = CreateDataSource(FCDSLLnAantal);
    SetMainDataSource(bron);
    AddReportDef(S("Fax voor QUMO"), S("FaxVoorQumo.arf"), true);

    FAOphalen = Schermdelen::Actie(this, S("&Ophalen"), "AOphalen", [this] { Ophalen(); });
    FADoorsturen = Schermdelen::Actie(this, S("Doorsturen aan &QUMO"), "ADoorsturen", [this] { Doorsturen(); });

    auto* grid = Schermdelen::Grid(this, "GRAantallen", bron);
    auto* knoppen = new QWidget(this);
    auto* knoppenLayout = new QHBoxLayout(knoppen);
    knoppenLayout->addStretch(1);
    for (QAction* action : {FAOphalen, FADoorsturen}) {
        // The button name is the action name with its first letter swapped: AOphalen gives
        // BOphalen.
        auto* knop = Named<QPushButton>(S("B") + action->objectName().mid(1), action->text(), knoppen);
        connect(knop, &QPushButton::clicked, action, &QAction::trigger);
        // A QPushButton does not follow a QAction by itself, so the enabled state is copied at
        // each change; the text was taken once, at creation.
        connect(action, &QAction::changed, knop, [knop, action] { knop->setEnabled(action->isEnabled()); });
        knoppenLayout->addWidget(knop);
    }
    Schoolorgutils::StackLayout(this, {grid, knoppen});
    UpdateActions();
}

TGetLeerlingAantalForm::~TGetLeerlingAantalForm() = default;

void TGetLeerlingAantalForm::InitDataModule()
{
    UpdateActions();
}

void TGetLeerlingAantalForm::GetGlobalParams(QStringList& params)
{
    TQumoDBForm::GetGlobalParams(params);
    // Before the first Ophalen this gives JobID=-1.
    params << S("JobID=%1").arg(FJobID);
}

void TGetLeerlingAantalForm::UpdateActions()
{
    // Forwarding needs open, non-empty rows that were not sent before. Nothing in this form resets
    // FVerstuurd, so after a success a new Ophalen does not enable the action again.
    FADoorsturen->setEnabled(FCDSLLnAantal->Active() && !FCDSLLnAantal->IsEmpty() && !FVerstuurd);
}

void TGetLeerlingAantalForm::Ophalen()
{
    TCursorGuard wait;
    // The first fetch asks for a job number; a later one cleans up that number and uses it again,
    // so the form keeps one number.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobLeerlingAantallen, FJobID, false);
    ExecuteJob(cJobLeerlingAantallen, FJobID, CreateJobData({QDate::currentDate()}));
    // Closed and opened again after the job has run, so that the dataset reads the new result for
    // this job number and not the rows of an earlier fetch.
    FCDSLLnAantal->Close();
    FCDSLLnAantal->ParamByName(S("JobID"))->SetValue(FJobID);
    FCDSLLnAantal->Open();
    UpdateActions();
}

// Walks the dataset itself, so the cursor moves; it is put back on the first row at the end. With
// no rows the result is the date line without a date, followed by an empty line.
QStringList TGetLeerlingAantalForm::ComposeText(TDataSet& rows)
{
    QStringList text;
    rows.First();
    text << S("Tellinggegevens aangemaakt op: ") + (rows.Eof() ? QString() : rows.FieldByName(S("J_DATE1"))->AsString());
    text << QString();
    QString vorige;
    bool eerste = true;
    for (; !rows.Eof(); rows.Next()) {
        const QString databank = rows.FieldByName(S("J_TEXT1"))->AsString();
        // A heading comes at each change of database name, so the row order matters: names A, A, B
        // give two headings, A, B, A give three. The first row has no predecessor and gets a
        // heading unless its name is empty.
        if (eerste ? !databank.isEmpty() : databank != vorige) {
            const QString kop = S("Databank: ") + databank;
            // The underline is as long as the heading: "Databank: Noord" gets 15 dashes.
            text << QString() << kop << QString(kop.size(), QLatin1Char('-'));
        }
        eerste = false;
        vorige = databank;
        text << S("School: %1 (%2) Aantal: %3 ")
                    .arg(rows.FieldByName(S("J_SHORTTEXT1"))->AsString(), rows.FieldByName(S("J_SHORTTEXT2"))->AsString())
                    .arg(rows.FieldByName(S("J_INTEGER2"))->AsInteger());
        text << S("Naam  : %1 (%2) ")
                    .arg(rows.FieldByName(S("J_LONGTEXT2"))->AsString(), rows.FieldByName(S("J_LONGTEXT1"))->AsString());
        const QString mail = rows.FieldByName(S("J_LONGTEXT3"))->AsString();
        if (!mail.isEmpty())
            text << S("Email : ") + mail;
        text << QString();
    }
    rows.First();
    return text;
}

// The text is not used here: the service gets the rows as separate objects. The cursor of the
// shown dataset moves along and is set back before the call, so a call that raises leaves it on
// the first row too.
void TGetLeerlingAantalForm::SendRemote(const QStringList&)
{
    const QString url = Setting("RemoteURL");
    if (url.isEmpty())
        Qumoutils::RaiseClientError(S("Geen adres voor de dienst leerlingenaantallen ingesteld"));
    TLeerlingenAantallenArray aantallen;
    QString databank;
    for (FCDSLLnAantal->First(); !FCDSLLnAantal->Eof(); FCDSLLnAantal->Next()) {
        auto* item = new TLeerlingenAantal;
        item->SetInstellingsNummer(FCDSLLnAantal->FieldByName(S("J_SHORTTEXT1"))->AsString());
        item->SetHoofdStructuur(FCDSLLnAantal->FieldByName(S("J_SHORTTEXT2"))->AsString());
        item->SetAantal(FCDSLLnAantal->FieldByName(S("J_INTEGER2"))->AsInteger());
        item->SetNaam(FCDSLLnAantal->FieldByName(S("J_LONGTEXT2"))->AsString());
        item->SetEmail(FCDSLLnAantal->FieldByName(S("J_LONGTEXT3"))->AsString());
        aantallen.Add(item);
        // Overwritten at each row: the report carries one database name, that of the last row.
        databank = FCDSLLnAantal->FieldByName(S("J_TEXT1"))->AsString();
    }
    FCDSLLnAantal->First();
    CoSvcLeerlingenAantallen::Create(url, QString())
        ->ReportleerlingenAantallen(SchooljaarVan(QDate::currentDate()), databank, &aantallen);
}

void TGetLeerlingAantalForm::SendHttp(const QStringList& text)
{
    const QString base = Setting("HttpURL");
    if (base.isEmpty())
        Qumoutils::RaiseClientError(S("Geen webadres voor de leerlingenaantallen ingesteld"));
    // The count password travels in the query: only over an encrypted connection.
    if (!base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        Qumoutils::RaiseClientError(S("Het webadres voor de leerlingenaantallen moet met https:// beginnen"));
    auto ini = Settings();
    const QString password = Mailer::LoadPassword(*ini, S(cSection), S("TellingPwd"), S(cPasswordKey));
    if (password.isEmpty())
        Qumoutils::RaiseClientError(S("Geen wachtwoord voor de leerlingenaantallen ingesteld"));
    QUrl url(base);
    // Replaces any path in the setting, and setQuery below replaces its query, so the setting
    // serves to supply the scheme and host.
    url.setPath(S("/download/llntelling.php"));
    QUrlQuery query;
    // QUrlQuery leaves a plus sign as it is, and a server commonly reads that as a space. Encoding
    // the values first prevents this and keeps an ampersand from splitting them: "a+b&c" becomes
    // "a%2Bb%26c".
    query.addQueryItem(S("TELLINGPWD"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
    query.addQueryItem(S("MAILBODY"), QString::fromLatin1(QUrl::toPercentEncoding(text.join(S("\r\n")))));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    TQumoRestClient client;
    client.AddSecretValue(password);
    client.SetConnectTimeout(10000);
    client.Get(url.toString(QUrl::FullyEncoded));
}

void TGetLeerlingAantalForm::SendMail(const QStringList& text)
{
    auto ini = Settings();
    TSMTPSettings smtp;
    Mailer::LoadSMTPConfig(*ini, S(cSection), S(cPasswordKey), smtp);
    const QString to = ini->ReadString(S(cSection), S("MailTo"), QString()).trimmed();
    // A server, a recipient and a sender are all required. The test comes before the mail is
    // built, so an incomplete configuration counts as a failed channel.
    if (!smtp.IsConfigured() || to.isEmpty() || smtp.EffectiveSender().isEmpty())
        Qumoutils::RaiseClientError(S("Geen mailserver of adres voor de leerlingenaantallen ingesteld"));
    TMailMessage mail;
    mail.From = {smtp.EffectiveSender(), smtp.DisplayName};
    mail.To << TMailAddress{to, QString()};
    mail.Subject = S("Leerlingenaantallen");
    mail.PlainBody = text.join(S("\r\n"));
    Mailer::SendMail(smtp, mail);
}

void TGetLeerlingAantalForm::Doorsturen()
{
    // The method is public and can be called without the button, so the state of the action is
    // tested here too.
    if (!FADoorsturen->isEnabled())
        return;
    // Composed anew for every attempt: a second attempt never sends the text twice.
    const QStringList text = ComposeText(*FCDSLLnAantal);
    // One entry per call, recorded before a channel is tried, so a call in which each channel
    // fails is kept as well.
    FAttempts << text;
    bool gelukt = false;
    {
        TCursorGuard wait;
        // The order is the preference: the first channel that returns without an exception ends
        // the loop. The inner block ends the wait cursor before a message is shown.
        for (auto channel : {&TGetLeerlingAantalForm::SendRemote, &TGetLeerlingAantalForm::SendHttp,
                             &TGetLeerlingAantalForm::SendMail}) {
            try {
                (this->*channel)(text);
                gelukt = true;
                break;
            } catch (const std::exception&) {
                // The next channel.
            }
        }
    }
    // FVerstuurd is still false here, so the user can try again.
    if (!gelukt)
        Qumoutils::RaiseClientError(
            S("Kon de leerlingenaantallen niet doorsturen.\r\nIndien het probleem zich blijft voordoen, gelieve de "
              "gegevens af te drukken\r\nen op te sturen per fax met het daartoe bestemde formulier."));
    // Set before UpdateActions, which reads the flag to disable the action.
    FVerstuurd = true;
    CleanJob(cJobLeerlingAantallen, FJobID, true);
    UpdateActions();
    Qumodlg::MessageDlg(S("De gegevens werden met succes doorgestuurd."), mtInformation, {mbOK}, 0);
}
