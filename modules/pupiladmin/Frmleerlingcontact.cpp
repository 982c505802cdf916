/*
 * Gathers what is needed to reach a pupil around one contact dataset, with addresses, career lines
 * and the family memo as details linked by LL_ID. Opening the contact opens the details; opening
 * or scrolling it also refreshes the photo and the mail actions through LeerlingGewijzigd.
 * Combined texts such as names and address lines are calculated fields, so the bound controls can
 * show them like stored ones. A photo that cannot be loaded starts a timer, whose handler tries
 * the cabinet and then shows the photo again. The two derived forms differ only in captions and
 * default browser form.
 */
#include "Frmleerlingcontact.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Mgrfoto.h"
#include "comn/Contactvalidation.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Notifyevents.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cContactProvider = "DSPLLContact";
constexpr auto cAdressenProvider = "DSPSelectAdressenExtra";
constexpr auto cLoopbaanProvider = "DSPLoopbaan";
constexpr auto cMemoProvider = "DSPLLMemoViaCode";
constexpr auto cGezinMemo = "W_GEZIN";
// The photo cabinet of the screen (one for every variant of it).
constexpr auto cFotoScherm = "TLeerlingContactForm";
// The wait also serves as a brake: FotoTonen stops the timer for each new pupil, so paging quickly
// through the list does not query the cabinet for every pupil passed.
constexpr int cFotoUitKastMs = 5000;

// "first name name", the first name left out when empty; between brackets
// for a deceased parent ("+").
QString Ouder(const TDataSet& dataSet, const QString& wie)
{
    // The field names are put together from the parent's part: "VADER" reads LL_VADERNAAM,
    // LL_VADERVOORNAAM and LL_VADEROVERLEDEN. With "Peeters", "Jan" and "+" the result is "(Jan
    // Peeters)"; without a first name and without "+" it is just "Peeters".
    const QString naam = dataSet.FieldByName(S("LL_") + wie + S("NAAM"))->AsString();
    const QString voornaam = dataSet.FieldByName(S("LL_") + wie + S("VOORNAAM"))->AsString();
    QString text = voornaam.isEmpty() ? naam : voornaam + S(" ") + naam;
    if (dataSet.FieldByName(S("LL_") + wie + S("OVERLEDEN"))->AsString() == QLatin1String("+"))
        text = S("(") + text + S(")");
    return text;
}

// Makes a read-only edit for one field, named after it with an E in front, so LL_GSM gives
// "ELL_GSM". Renaming a field therefore also renames its control.
TQumoDBEdit* Veld(QWidget* parent, TDataSource* source, const char* field)
{
    auto* edit = Named<TQumoDBEdit>(S("E") + S(field), parent);
    edit->Bind(source, S(field));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// Builds the datasets from master to detail, because each detail is linked to FDSContact. The
// handlers mention details and controls that are created further down; that works because they run
// only once data is opened, after the constructor. BuildControls comes last, as it binds to the
// data sources made here.
TLeerlingContactForm::TLeerlingContactForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden Leerling contact gegevens"));
    SetTabCaption(S("Contactgegevens"));
    SetGroup(S("Leerlingen"));

    FContact = CreateClientDataSet(S(cContactProvider), S("CDSLLContact"));
    FContact->SetIDField(S("LL_ID"));
    FContact->SetReadOnly(true);
    // These fields do not come from the provider; ContactCalcFields fills them for each record. A
    // name added here needs a value there too.
    for (const char* name : {"LL_OMSCHRIJVING", "LL_DATUMOMSCHRIJVING", "LL_VADER", "LL_MOEDER"})
        FContact->AddCalcField(S(name), TFieldType::ftString, 120);
    FContact->AddCalcField(S("LL_NOODTELEFOONBIJ"), TFieldType::ftString, 80);
    FContact->OnCalcFields = [this](TDataSet& dataSet) { ContactCalcFields(dataSet); };
    // Details that are already open are skipped, so reopening the contact does not open them
    // twice. The photo and mail actions are refreshed here as well, for the first pupil.
    FContact->AfterOpen = [this](TDataSet&) {
        // The pupil's addresses, career lines and family memo follow him.
        for (TQumoClientDataSet* detail : {FAdressen, FLoopbaan, FGezinMemo})
            if (!detail->Active())
                detail->Open();
        LeerlingGewijzigd();
    };
    FContact->AfterScroll = [this](TDataSet&) { LeerlingGewijzigd(); };
    FDSContact = CreateDataSource(FContact);
    SetMainDataSource(FDSContact);
    SetMasterKey(FContact, S("LL_ID"));

    FAdressen = CreateClientDataSet(S(cAdressenProvider), S("CDSSelectAdressen"));
    FAdressen->SetIDField(S("LA_ID"));
    FAdressen->SetReadOnly(true);
    FAdressen->AddCalcField(S("LA_ADRES"), TFieldType::ftString, 120);
    // Joins street, number and box into one column and leaves out empty parts. "Kerkstraat", "12"
    // and "3" give "Kerkstraat 12 bus 3"; without a box it is "Kerkstraat 12".
    FAdressen->OnCalcFields = [](TDataSet& dataSet) {
        QString adres = dataSet.FieldByName(S("LA_STRAAT"))->AsString();
        const QString nummer = dataSet.FieldByName(S("LA_STRAATNR"))->AsString();
        const QString bus = dataSet.FieldByName(S("LA_STRAATBUS"))->AsString();
        if (!nummer.isEmpty())
            adres += S(" ") + nummer;
        if (!bus.isEmpty())
            adres += S(" bus ") + bus;
        dataSet.FieldByName(S("LA_ADRES"))->SetAsString(adres);
    };
    FAdressen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LA_TYPEADROMSCH", "Type adres"},
                                  {"LA_NAAM", "Naam"},
                                  {"LA_ADRES", "Adres"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"GM_DEELGEMEENTE", "Gemeente"},
                                  {"LA_TELEFOON", "Telefoon"},
                                  {"LA_GSM", "GSM"},
                                  {"LA_FAX", "Fax"},
                                  {"LA_EMAIL", "E-mail"}});
        // The separate street fields stay in the dataset, since LA_ADRES is calculated from them,
        // but are hidden because the grid shows the combined column.
        dataSet.HideFields({"LA_ID", "LA_LEERLING_FK", "LA_TYPEADRES_FKP", "LA_TYPEADRES", "LA_STRAAT", "LA_STRAATNR",
                            "LA_STRAATBUS"});
        FGrid->SetColumnOrder({S("LA_TYPEADROMSCH"), S("LA_NAAM"), S("LA_ADRES"), S("GM_POSTNUMMER"),
                               S("GM_DEELGEMEENTE"), S("LA_TELEFOON"), S("LA_GSM"), S("LA_FAX"), S("LA_EMAIL")});
        UpdateMailActions();
    };
    // The button for the address mails to the current row of the grid, so it has to be judged
    // again whenever that row changes.
    FAdressen->AfterScroll = [this](TDataSet&) { UpdateMailActions(); };
    FDSAdressen = CreateDataSource(FAdressen);
    FAdressen->SetMasterdataSource(FDSContact, S("LL_ID"));

    FLoopbaan = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbaan"));
    FLoopbaan->SetReadOnly(true);
    FLoopbaan->AfterOpen = [this](TDataSet&) { LoopbaanGeopend(); };
    FLoopbaan->SetMasterdataSource(FDSContact, S("LL_ID"));

    FGezinMemo = CreateClientDataSet(S(cMemoProvider), S("CDSGezinMemo"));
    FGezinMemo->SetReadOnly(true);
    // The code is a fixed parameter that picks the family memo; the pupil comes from the master
    // link two lines down.
    FGezinMemo->ParamByName(S("CODE"))->SetValue(S(cGezinMemo));
    FDSGezinMemo = CreateDataSource(FGezinMemo);
    FGezinMemo->SetMasterdataSource(FDSContact, S("LL_ID"));

    // Supplies the descriptions for the emergency phone that ContactCalcFields looks up by id.
    FPLAA = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("PLAA")));
    FTPAD = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPAD")));

    AddReportDef(S("Contactgegevens"), S("llcontact.arf"), true);
    SetSaveOnPrint(true);
    // Passes the selection to the report as name=value lines: the type of the current address and
    // the pupil's id. Without an address the first is "TPAD=" with nothing after it; without a
    // pupil the second is "LL_ID=-1".
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        const bool adres = FAdressen->Active() && !FAdressen->IsEmpty();
        params << S("TPAD=") + (adres ? FAdressen->FieldByName(S("LA_TYPEADRES"))->AsString() : QString())
               << S("LL_ID=") + (FContact->Active() && !FContact->IsEmpty()
                                     ? FContact->FieldByName(S("LL_ID"))->AsString()
                                     : S("-1"));
    };

    FFotoTimer = new QTimer(this);
    // One shot per start: after firing, the timer rests until FotoTonen starts it again.
    FFotoTimer->setSingleShot(true);
    FFotoTimer->setInterval(cFotoUitKastMs);
    connect(FFotoTimer, &QTimer::timeout, this, [this] { RunUserAction([this] { FotoTimerTimer(); }); });
    BuildControls();
}

TLeerlingContactForm::~TLeerlingContactForm() = default;

// Creates the controls once and binds them to the data sources, so following another pupil needs
// no code here. Box titles and mail icons are left to showEvent.
void TLeerlingContactForm::BuildControls()
{
    auto* tools = new QToolBar(this);
    tools->addAction(RecordAction(S("AVernieuwen")));
    tools->addAction(RecordAction(S("AAfdrukken")));
    // All mail actions share this handler. The object name is the key by which MailAdres finds the
    // address at the moment of the click, so a new action needs a matching branch there. Actions
    // start disabled until UpdateMailActions finds a valid address.
    const auto mailAction = [this](const char* name, const QString& tip) {
        auto* action = Named<QAction>(S(name), tip, this);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, Guarded([this, action] {
                    const QString adres = MailAdres(action->objectName());
                    // Checked again at the click, so that the address opened is one that is valid
                    // in the data of that moment.
                    if (TQumoEmail::ValidEmail(adres))
                        Desktop::OpenMail(adres);
                }));
        // The list is what UpdateMailActions, MailAction and showEvent walk through; an action
        // left out would keep its disabled state and get no icon.
        FMailActions << action;
        return action;
    };
    // The button is made without a parent; the layout gives it one when it is placed in a widget,
    // and that widget then owns it. The button takes its enabled state and icon from the action.
    const auto mailButton = [](QAction* action) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        return button;
    };

    FFoto = Named<QLabel>(S("IMFoto"), this);
    FFoto->setFixedSize(120, 150);
    FFoto->setAlignment(Qt::AlignCenter);
    FFoto->setFrameShape(QFrame::Box);

    auto* leerling = new QFormLayout;
    leerling->addRow(Veld(this, FDSContact, "LL_OMSCHRIJVING"));
    leerling->addRow(Veld(this, FDSContact, "LL_DATUMOMSCHRIJVING"));
    FKlasCaption = Named<QLabel>(S("LBKlas"), S("Klas:"), this);
    FKlas = Named<QLabel>(S("LBKlasCode"), this);
    leerling->addRow(FKlasCaption, FKlas);
    leerling->addRow(S("GSM:"), Veld(this, FDSContact, "LL_GSM"));
    auto* nood = new QHBoxLayout;
    nood->addWidget(Veld(this, FDSContact, "LL_NOODTELEFOON"));
    nood->addWidget(Veld(this, FDSContact, "LL_NOODTELEFOONBIJ"));
    leerling->addRow(S("Noodtelefoon:"), nood);
    auto* mail = new QHBoxLayout;
    mail->addWidget(Veld(this, FDSContact, "LL_EMAIL"));
    mail->addWidget(mailButton(mailAction("AMailLeerling", S("Mail naar de leerling"))));
    leerling->addRow(S("E-mail:"), mail);

    // Builds the same box for either parent from the field prefix. "VADER" binds the calculated
    // LL_VADER and the stored LL_VADERGSM and LL_VADEREMAIL. The temporary byte arrays live until
    // the end of each statement, so the pointer is valid throughout the call to Veld.
    const auto ouderBox = [&](const char* wie, const char* actie, const QString& tip) {
        auto* box = new QGroupBox(this);
        auto* form = new QFormLayout(box);
        form->addRow(Veld(box, FDSContact, (S("LL_") + S(wie)).toLatin1().constData()));
        form->addRow(S("GSM:"), Veld(box, FDSContact, (S("LL_") + S(wie) + S("GSM")).toLatin1().constData()));
        auto* row = new QHBoxLayout;
        row->addWidget(Veld(box, FDSContact, (S("LL_") + S(wie) + S("EMAIL")).toLatin1().constData()));
        row->addWidget(mailButton(mailAction(actie, tip)));
        form->addRow(S("E-mail:"), row);
        return box;
    };
    FVaderBox = ouderBox("VADER", "AMailVader", S("Mail naar de vader"));
    FVaderBox->setObjectName(S("GBVader"));
    FMoederBox = ouderBox("MOEDER", "AMailMoeder", S("Mail naar de moeder"));
    FMoederBox->setObjectName(S("GBMoeder"));
    // The boxes share a container of their own, because resizeEvent takes its width to divide the
    // space.
    FOuders = new QWidget(this);
    auto* ouders = new QHBoxLayout(FOuders);
    ouders->setContentsMargins(0, 0, 0, 0);
    ouders->addWidget(FVaderBox);
    ouders->addWidget(FMoederBox);

    auto* memo = Named<TQumoDBMemo>(S("MMGezin"), this);
    memo->Bind(FDSGezinMemo, S("LM_MEMO"));
    memo->setReadOnly(true);
    memo->setMaximumHeight(60);

    FGrid = Named<TQumoDBgrid>(S("GRAdressen"), this);
    FGrid->SetDataSource(FDSAdressen);
    FGrid->SetReadOnly(true);
    auto* adresMail = new QToolBar(this);
    adresMail->addAction(mailAction("AMailAdres", S("Mail naar het adres")));

    auto* boven = new QHBoxLayout;
    boven->addWidget(FFoto, 0, Qt::AlignTop);
    boven->addLayout(leerling, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addLayout(boven);
    layout->addWidget(FOuders);
    layout->addWidget(new QLabel(S("Extra informatie over de ouders:"), this));
    layout->addWidget(memo);
    layout->addWidget(adresMail);
    layout->addWidget(FGrid, 1);
    resize(720, 600);
}

// Runs for each record and may use only that record and lookups that are already open. It fills
// all the calculated fields, with an empty text where there is nothing to show, so no value is
// left to chance.
void TLeerlingContactForm::ContactCalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LL_OMSCHRIJVING"))
        ->SetAsString(dataSet.FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ")
                      + dataSet.FieldByName(S("LL_NAAM"))->AsString());
    // An invalid date gives an empty text instead of a caption without a date. In a Dutch locale 3
    // May 2012 becomes "Geb. datum 03 mei 2012".
    const QDate geboren = dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
    dataSet.FieldByName(S("LL_DATUMOMSCHRIJVING"))
        ->SetAsString(geboren.isValid() ? S("Geb. datum ") + QLocale().toString(geboren, S("dd MMMM yyyy")) : QString());
    dataSet.FieldByName(S("LL_VADER"))->SetAsString(Ouder(dataSet, S("VADER")));
    dataSet.FieldByName(S("LL_MOEDER"))->SetAsString(Ouder(dataSet, S("MOEDER")));
    // Only a positive key is looked up; zero or less means that no owner of the emergency number
    // is recorded.
    const qint64 bij = dataSet.FieldByName(S("LL_NOODTELEFOONBIJ_FKP"))->AsInteger();
    dataSet.FieldByName(S("LL_NOODTELEFOONBIJ"))->SetAsString(bij > 0 ? FPLAA->DescriptionFromID(bij) : QString());
}

void TLeerlingContactForm::InitDataModule()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FDoFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    // Opened before the contact, because calculating its fields asks this lookup for descriptions.
    FPLAA->Open();
    FTPAD->Open();
    // Opened with a pupil's id but without a list to follow.
    if (!FContact->Active() && MasterBrowserSource() == nullptr && !FContact->ParamByName(S("LL_ID"))->IsNull())
        FContact->Open();
}

// Titles and icons are set at every showing. The session supplies its own words for father and
// mother; if the data module is not the admin one, the fixed titles are used.
void TLeerlingContactForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    if (session != nullptr) {
        FVaderBox->setTitle(session->GetVaderCaption());
        FMoederBox->setTitle(session->GetMoederCaption());
    } else {
        FVaderBox->setTitle(S("Vader"));
        FMoederBox->setTitle(S("Moeder"));
    }
    const QIcon mail(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmMail)));
    for (QAction* action : std::as_const(FMailActions))
        action->setIcon(mail);
}

void TLeerlingContactForm::resizeEvent(QResizeEvent* event)
{
    TQumoDBForm::resizeEvent(event);
    // The father's box keeps half the width of the parents.
    FVaderBox->setFixedWidth(FOuders->width() / 2);
}

// The single place for what must be redone by hand for another pupil. The bound edits follow the
// data source themselves; the photo label and the enabled state of the actions do not.
void TLeerlingContactForm::LeerlingGewijzigd()
{
    FotoTonen();
    UpdateMailActions();
}

// Sets the caption and looks for the class on the work date, not on today's date. Both limits are
// inclusive: with work date 15/01/2024, a line from 01/09/2023 to 30/06/2024 qualifies if its
// IU_CARRIERE is 1. The first such line wins, and the walk leaves the dataset on that line.
void TLeerlingContactForm::LoopbaanGeopend()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FKlasCaption->setText(S("Klas op %1:").arg(werkdatum.toString(S("dd/MM/yyyy"))));
    // Stays empty when no line qualifies, which also clears the class shown for the previous
    // pupil.
    QString klas;
    for (FLoopbaan->First(); !FLoopbaan->Eof(); FLoopbaan->Next()) {
        const QDate van = FLoopbaan->FieldByName(S("LB_VAN"))->AsDate();
        const QDate tot = FLoopbaan->FieldByName(S("LB_TOT"))->AsDate();
        if (van <= werkdatum && tot >= werkdatum && FLoopbaan->FieldByName(S("IU_CARRIERE"))->AsInteger() == 1) {
            klas = FLoopbaan->FieldByName(S("KL_CODE"))->AsString();
            break;
        }
    }
    FKlas->setText(klas);
}

QString TLeerlingContactForm::KlasLabel() const
{
    return FKlasCaption->text();
}

QString TLeerlingContactForm::Klas() const
{
    return FKlas->text();
}

// After a change of the work date the career lines are closed and reopened, so that AfterOpen runs
// LoopbaanGeopend and both the caption and the class follow the new date. Lines that are not open
// are left closed; they pick up the date when they are opened.
void TLeerlingContactForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TQumoDBForm::NotifyEvent(event);
    if (event.Matches(Notifyevents::WerkDatum()) && FLoopbaan->Active()) {
        FLoopbaan->Close();
        FLoopbaan->Open();
    }
}

// First drops everything of the previous pupil: a waiting fetch, the flag and the picture. Only
// then may it return early, so a pupil without a photo name never shows someone else's photo and
// starts no fetch.
void TLeerlingContactForm::FotoTonen()
{
    FFotoTimer->stop();
    FFotoGetoond = false;
    FFoto->setPixmap(QPixmap());
    FFoto->setText(S("Geen foto"));
    if (!FContact->Active() || FContact->IsEmpty())
        return;
    const QString naam = FContact->FieldByName(S("LL_FOTO"))->AsString().trimmed();
    if (naam.isEmpty())
        return;
    // An absolute name is used as it stands; any other is glued directly behind the photo folder,
    // which therefore has to end in a separator.
    const QString pad = QDir::isAbsolutePath(naam) ? naam : Adminprefs::FotoMap() + naam;
    QImage foto;
    if (foto.load(QDir::fromNativeSeparators(pad))) {
        // Scaled to fit within the 120 by 150 label without distortion: a photo of 600 by 600
        // becomes 120 by 120.
        FFoto->setPixmap(QPixmap::fromImage(foto).scaled(FFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        FFotoGetoond = true;
        return;
    }
    // Reached when there is a name but the file did not load, whether missing or unreadable.
    FFotoTimer->start();
}

// Tries the cabinet for the pupil current now. DownloadFromKast is called only if the cabinet has
// the photo, and FotoTonen only if the copy succeeded; otherwise the text "Geen foto" simply
// stays.
void TLeerlingContactForm::FotoTimerTimer()
{
    FFotoTimer->stop();
    TLeerlingFotoManager manager(this);
    manager.SetFormName(S(cFotoScherm));
    manager.SetDataSource(FDSContact);
    if (manager.HaveFotoInKast() && manager.DownloadFromKast())
        FotoTonen();
}

// Translates an action's name into an address from the current data, or an empty text when the
// dataset concerned is closed or empty. The address action reads the address list, the others the
// contact. Any name not recognised, like "AMailLeerling", ends at the pupil's own e-mail.
QString TLeerlingContactForm::MailAdres(const QString& objectName) const
{
    if (objectName == QLatin1String("AMailAdres"))
        return FAdressen->Active() && !FAdressen->IsEmpty() ? FAdressen->FieldByName(S("LA_EMAIL"))->AsString()
                                                            : QString();
    if (!FContact->Active() || FContact->IsEmpty())
        return QString();
    if (objectName == QLatin1String("AMailVader"))
        return FContact->FieldByName(S("LL_VADEREMAIL"))->AsString();
    if (objectName == QLatin1String("AMailMoeder"))
        return FContact->FieldByName(S("LL_MOEDEREMAIL"))->AsString();
    return FContact->FieldByName(S("LL_EMAIL"))->AsString();
}

// Finds an action by its object name; the result is nullptr for an unknown name, so callers must
// test it.
QAction* TLeerlingContactForm::MailAction(const QString& objectName) const
{
    for (QAction* action : FMailActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

// Uses the same lookup and the same check as the click handler, so an enabled button and a working
// click agree.
void TLeerlingContactForm::UpdateMailActions()
{
    for (QAction* action : std::as_const(FMailActions))
        action->setEnabled(TQumoEmail::ValidEmail(MailAdres(action->objectName())));
}

// Sets the list form used by default for choosing the pupil; the content and behaviour come from
// the base class.
TLeerlingFicheContactForm::TLeerlingFicheContactForm(QWidget* parent) : TLeerlingContactForm(parent)
{
    SetCaption(S("LL Steekkaart Contact"));
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));
}

TSearchLeerlingContactForm::TSearchLeerlingContactForm(QWidget* parent) : TLeerlingContactForm(parent)
{
    SetCaption(S("Zoeken Leerling Contactgegevens"));
}
