/*
 * Shows the pupils in a read-only grid and starts the actions that work on the current row. One
 * dataset feeds the grid, the photo manager and the tool bar actions, so they share the same
 * current pupil. The constructor wires everything while the dataset is still closed;
 * InitDataModule opens it and arranges the columns. Scrolling or closing the dataset refreshes the
 * two photo actions, while the other actions test for a current pupil at the moment they run.
 * Dialogs that pick a pupil hand back an id, which the list then locates.
 */
#include "Frmleerlingbrowse.h"

#include "Dlgdepartementcalls.h"
#include "Dlgeiddetails.h"
#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "Frawscdisplaylist.h"
#include "Frmlloffice365.h"
#include "Leerlingutils.h"
#include "Mgrfoto.h"
#include "Frmovernamebroerzus.h"
#include "Frmvtstatuutbase.h"
#include "Frmzoekleerling.h"
#include "checks/Insz.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cProvider = "DSPLeerlingen";
constexpr auto cRightsKey = "TLeerlingBrowseForm";
constexpr auto cCallsProvider = "DSPDiscimusLL";
constexpr auto cVTStatuutLink = "VT-statuut";

// Puts the middle of the dialog on the middle of the primary screen's available area, thus without
// task bars. With an area of 1920 by 1040 at the origin and a dialog of 800 by 600, the centres
// are (959, 519) and (399, 299), so the dialog moves to (560, 220). Without a primary screen the
// dialog stays where it is. The size counts as it is at the call, so resize first and centre
// afterwards.
void Centre(QWidget* dialog)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

} // namespace

// The dataset comes first because the data source, the photo manager and the handlers all lean on
// it. Nothing is opened here; that waits for InitDataModule, when the grid and the actions exist.
TLeerlingBrowseForm::TLeerlingBrowseForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Leerlingen overzicht"));
    SetRightsKey(QString::fromLatin1(cRightsKey));
    FLeerlingen = CreateClientDataSet(QString::fromLatin1(cProvider));
    FSource = CreateDataSource(FLeerlingen);
    SetMainDataSource(FSource);

    // A list to look at: refreshing and printing, no editing in the grid.
    auto* tools = new QToolBar(this);
    tools->addAction(RecordAction(QStringLiteral("AVernieuwen")));
    tools->addAction(RecordAction(QStringLiteral("AAfdrukken")));
    auto* eid = tools->addAction(QStringLiteral("Details eID"));
    eid->setObjectName(QStringLiteral("ADetailsEID"));
    connect(eid, &QAction::triggered, this, Guarded([this] { ADetailsEIDExecute(); }));
    auto* office365 = tools->addAction(QStringLiteral("Office 365"));
    office365->setObjectName(QStringLiteral("AOffice365"));
    connect(office365, &QAction::triggered, this, Guarded([this] { AOffice365Execute(); }));
    auto* calls = tools->addAction(QStringLiteral("Discimus communicatie"));
    calls->setObjectName(QStringLiteral("ADiscimusCommunicatie"));
    connect(calls, &QAction::triggered, this, Guarded([this] { ADiscimusCommunicatieExecute(); }));
    tools->addSeparator();
    // Finding a pupil, a brother or sister, and the VT status of the pupil.
    auto* zoek = tools->addAction(QStringLiteral("Zoek leerling..."));
    zoek->setObjectName(QStringLiteral("AZoekLeerling"));
    connect(zoek, &QAction::triggered, this, Guarded([this] { AZoekLeerlingExecute(); }));
    auto* broerZus = tools->addAction(QStringLiteral("Broers en zussen..."));
    broerZus->setObjectName(QStringLiteral("ABroerZus"));
    connect(broerZus, &QAction::triggered, this, Guarded([this] { ABroerZusExecute(); }));
    // Registers the target form under the link name. The action below opens it by that same name,
    // so both must keep using the one constant.
    AddFormLink(QString::fromLatin1(cVTStatuutLink), QStringLiteral("VT-statuut"), TVTStatuutBaseform::StaticClassName());
    auto* vt = tools->addAction(QStringLiteral("VT-statuut"));
    vt->setObjectName(QStringLiteral("AVTStatuut"));
    connect(vt, &QAction::triggered, this, Guarded([this] {
                // Tested at the click, since the action itself stays enabled when the list is
                // closed or empty.
                if (FLeerlingen->Active() && !FLeerlingen->IsEmpty())
                    OpenFormLink(QString::fromLatin1(cVTStatuutLink));
            }));
    tools->addSeparator();
    auto* discimus = tools->addAction(QStringLiteral("Discimus live raadplegen"));
    discimus->setObjectName(QStringLiteral("ADiscimusLive"));
    connect(discimus, &QAction::triggered, this, Guarded([this] { DiscimusLiveRaadplegen(false); }));
    auto* internaat = tools->addAction(QStringLiteral("Discimus voor internaten live raadplegen"));
    internaat->setObjectName(QStringLiteral("ADiscimusLiveInternaat"));
    connect(internaat, &QAction::triggered, this, Guarded([this] { DiscimusLiveRaadplegen(true); }));
    tools->addSeparator();
    FADownloadFoto = tools->addAction(QStringLiteral("Foto &van server kopieren"));
    FADownloadFoto->setObjectName(QStringLiteral("ADownloadFoto"));
    connect(FADownloadFoto, &QAction::triggered, this, Guarded([this] { ADownloadFotoExecute(); }));
    FAUploadFoto = tools->addAction(QStringLiteral("Foto &naar server kopieren"));
    FAUploadFoto->setObjectName(QStringLiteral("AUploadFoto"));
    connect(FAUploadFoto, &QAction::triggered, this, Guarded([this] { AUploadFotoExecute(); }));
    // The manager reads the current pupil through the shared data source. It and both photo
    // actions must exist before the handlers below are set, because UpdateFotoActions uses all
    // three without testing the pointers.
    FFotoMgr = new TLeerlingFotoManager(this);
    FFotoMgr->SetDataSource(FSource);
    FLeerlingen->AfterScroll = [this](TDataSet&) { UpdateFotoActions(); };
    // Closing the dataset leaves no current pupil, so the photo actions have to be switched off
    // then as well; a scroll event alone would not cover that.
    FLeerlingen->AfterClose = [this](TDataSet&) { UpdateFotoActions(); };
    FGrid = Named<TQumoDBgrid>(QStringLiteral("GRLeerlingen"), this);
    FGrid->SetDataSource(FSource);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(FGrid);
    resize(900, 520);
}

// Opens the list first; the labels, the hidden fields and the column lookup that follow deal with
// the fields of the opened dataset. The photo actions are set once explicitly, so that they are
// right from the start.
void TLeerlingBrowseForm::InitDataModule()
{
    FLeerlingen->Open();
    FLeerlingen->SetDisplayLabels({
        {"LL_NAAM", "Naam"},         {"LL_VOORNAAM", "Voornaam"},    {"KL_CODE", "Klas"},
        {"LL_GESLACHT", "Geslacht"}, {"LL_GEBOORTEDATUM", "Geboren"}, {"LA_STRAAT", "Straat"},
        {"LA_STRAATNR", "Nr"},     {"LA_POSTNUMMER", "Postnr"},    {"LA_GEMEENTE", "Gemeente"},
        {"LL_EMAIL", "E-mail"},      {"LL_GSM", "GSM"},              {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
    });
    FLeerlingen->HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_FLAGS", "LL_FOTO", "LL_VERANDERDDOOR",
                             "LL_VERANDERDOP", "IS_ID"});
    UpdateFotoActions();
    // The class next to the name, as on a class list.
    const int klas = FGrid->ColumnByName(QStringLiteral("KL_CODE"));
    // ColumnByName gives the column's own index, which does not change when columns are dragged.
    // The header moves sections by their place on screen, hence the translation with visualIndex
    // below. If either column is absent the order is left alone.
    const int voornaam = FGrid->ColumnByName(QStringLiteral("LL_VOORNAAM"));
    if (klas >= 0 && voornaam >= 0) {
        QHeaderView* header = FGrid->horizontalHeader();
        const int from = header->visualIndex(klas);
        const int after = header->visualIndex(voornaam);
        // Taking a section out shifts those to its right one place to the left, so the target
        // depends on the direction. With the class at 5 and the first name at 1, the class moves
        // to 2. With the class at 0 and the first name at 3, the first name slides to 2 and the
        // class goes to 3. Both times it ends directly after the first name.
        header->moveSection(from, from > after ? after + 1 : after);
    }
}

// Runs the search form modally and moves the list to the pupil chosen. Cancelling, or an id of -1
// for no choice, leaves the current row as it was.
void TLeerlingBrowseForm::AZoekLeerlingExecute()
{
    std::unique_ptr<TQumoForm> form(
        FormManager().CreateForm(this, TZoekLeerlingForm::StaticClassName(), nullptr, GetConnection()));
    // The unique_ptr owns the form, and ZfLL_ID is read after it has closed. If closing deleted
    // the form, that read would touch freed memory and the pointer would delete it a second time.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* zoek = dynamic_cast<TZoekLeerlingForm*>(form.get());
    if (zoek && zoek->ShowModal() == mrOk && zoek->ZfLL_ID != -1)
        FLeerlingen->LocateID(zoek->ZfLL_ID, QStringLiteral("LL_ID"));
}

void TLeerlingBrowseForm::ABroerZusExecute()
{
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return;
    std::unique_ptr<TQumoForm> form(
        FormManager().CreateForm(this, TOvernameBroerZusForm::StaticClassName(), nullptr, GetConnection()));
    // As in AZoekLeerlingExecute, the form must outlive its closing, because the chosen id is read
    // from it afterwards.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* broerZus = dynamic_cast<TOvernameBroerZusForm*>(form.get());
    if (!broerZus)
        return;
    // The form needs to know whose brothers and sisters to show, so the id is handed over before
    // it is shown.
    broerZus->SetLLID(FLeerlingen->FieldByName(QStringLiteral("LL_ID"))->AsInteger());
    if (broerZus->ShowModal() == mrOk && broerZus->BroerZusID() != -1)
        FLeerlingen->LocateID(broerZus->BroerZusID(), QStringLiteral("LL_ID"));
}

void TLeerlingBrowseForm::ADetailsEIDExecute()
{
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return;
    const int llID = FLeerlingen->FieldByName(QStringLiteral("LL_ID"))->AsInteger();
    auto* form = dynamic_cast<TEIDDetailsForm*>(
        FormManager().CreateForm(this, TEIDDetailsForm::StaticClassName(), nullptr, GetConnection()));
    if (!form)
        return;
    // Set before the data module is handed over, so the pupil is already known when the form
    // starts working with its data.
    form->fllid = llID;
    try {
        // The session module gives the connection, unless this screen works
        // on another one.
        TDMQumo* session = DMQumo();
        form->SetDataModule(session && session->GetConnection() == GetConnection() ? session : nullptr);
    } catch (...) {
        // The form has not been shown yet when SetDataModule fails. It is removed here, as it
        // would otherwise linger as a child of this screen, and the exception goes on to the
        // caller.
        delete form;
        throw;
    }
    form->ShowModal();
}

// Returns the opened form, or nullptr when no pupil is current. The form receives this list's data
// source instead of a separate pupil id.
TQumoForm* TLeerlingBrowseForm::AOffice365Execute()
{
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return nullptr;
    const TDMQumo* session = DMQumo();
    // Without a session, or without the right to the management form, the choice falls on the
    // ordinary form. The right is asked by class name, so the check and the form created cannot
    // drift apart.
    const QString className = session && session->MayOpen(TLLOffice365BeheerForm::StaticClassName())
                                  ? TLLOffice365BeheerForm::StaticClassName()
                                  : TLLOffice365Form::StaticClassName();
    TQumoForm* form = Mgrdock::NewQumoForm(this, className, FSource);
    Mgrdock::ShowQumoForm(*form);
    return form;
}

void TLeerlingBrowseForm::ADiscimusCommunicatieExecute()
{
    if (FLeerlingen->IsEmpty())
        return;
    // A QPointer turns null by itself when the form is destroyed, which may happen while the modal
    // loop below runs. The test after ShowModal depends on that to avoid using a deleted form.
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(this, TDepartementCallsDialog::StaticClassName());
    auto* dialog = dynamic_cast<TDepartementCallsDialog*>(form.data());
    if (!dialog)
        return;
    dialog->SetHeader(QStringLiteral("Discimus communicatie voor leerling %s %s"),
                      {FLeerlingen->FieldByName(QStringLiteral("LL_NAAM"))->AsString(),
                       FLeerlingen->FieldByName(QStringLiteral("LL_VOORNAAM"))->AsString()});
    dialog->CallsFrame()->SetFilterLeerlingKenmerken(true);
    try {
        // The condition restricts the calls to one pupil; for id 123 it reads "LL_ID=123". The id
        // is formatted from an integer, so no quoting is needed.
        dialog->InitData(DMQumo(), QString::fromLatin1(cCallsProvider),
                         QStringLiteral("LL_ID=%1").arg(FLeerlingen->FieldByName(QStringLiteral("LL_ID"))->AsInteger()));
    } catch (...) {
        // InitData failed before the dialog was shown, so it can be deleted at once and the
        // exception passed on.
        delete dialog;
        throw;
    }
    dialog->ShowModal();
    if (form)
        form->deleteLater();
}

// Trims the stored number and returns it only if the check accepts it; otherwise the result is
// empty. The current row is read without testing that there is one, so callers do that first, as
// DiscimusLiveRaadplegen does.
QString TLeerlingBrowseForm::CurrentINSZ() const
{
    const QString number = FLeerlingen->FieldByName(QStringLiteral("LL_RIJKSREGISTERNR"))->AsString().trimmed();
    return TINSZ::ControleINSZNummer(number).ValidINSZNummer ? number : QString();
}

// Gathers the pupil's id, name, institution and checked register number, and passes them to one of
// two dialogs. Both variants share the base class, so centring and showing are written once.
void TLeerlingBrowseForm::DiscimusLiveRaadplegen(bool internaat)
{
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return;
    const int pupil = FLeerlingen->FieldByName(QStringLiteral("LL_ID"))->AsInteger();
    const QString name = FLeerlingen->FieldByName(QStringLiteral("LL_NAAM"))->AsString() + QStringLiteral(" ")
                         + FLeerlingen->FieldByName(QStringLiteral("LL_VOORNAAM"))->AsString();
    // The institution comes from the dataset's parameter, not from a field of the current row, so
    // it is the same for every pupil in the list. A missing or null parameter is passed on as -1.
    const TParam* institution = FLeerlingen->FindParam(QStringLiteral("IS_ID"));
    const int isid = institution != nullptr && !institution->IsNull() ? institution->AsInteger() : -1;
    TDiscimusLiveDialogBase* dialog = nullptr;
    if (internaat)
        dialog = TRaadPleegDiscimusInternaatDialog::CreateWithINSZ(
            this, pupil, -1, isid, QStringLiteral("Discimus voor internaten live raadplegen - ") + name,
            TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegAlles, CurrentINSZ());
    else
        dialog = TRaadPleegDiscimusDialog::CreateWithINSZ(this, pupil, -1, isid,
                                                          QStringLiteral("Discimus live raadplegen - ") + name,
                                                          TDiscimusLiveCallTaak::DLCTaakDumpLeerling, CurrentINSZ());
    Centre(dialog);
    dialog->ShowModal();
}

// Tests in order, stopping at the first that fails: a current row, a photo name that is not blank,
// the cabinet, then the separate right for each direction. A pupil with an empty LL_FOTO thus
// disables both actions without the cabinet being consulted. This runs on every scroll, so keep
// the cheap tests in front.
void TLeerlingBrowseForm::UpdateFotoActions()
{
    const bool pupil = FLeerlingen->Active() && !FLeerlingen->IsEmpty()
        && !FLeerlingen->FieldByName(QStringLiteral("LL_FOTO"))->AsString().trimmed().isEmpty();
    const bool kast = pupil && FFotoMgr->CheckFotoKast();
    FADownloadFoto->setEnabled(kast && FFotoMgr->AllowDownload());
    FAUploadFoto->setEnabled(kast && FFotoMgr->AllowUpload());
}

void TLeerlingBrowseForm::ADownloadFotoExecute()
{
    // The method is public and can be called without the action, so being disabled there is not
    // enough protection against an empty list.
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return;
    Leerling::Utils::ToonFotoResultaat(FFotoMgr->DownloadFromKast(),
                                       QStringLiteral("De leerling foto werd met succes uit de kast gekopiëerd"), *FFotoMgr);
}

void TLeerlingBrowseForm::AUploadFotoExecute()
{
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return;
    // The copy runs first; its result, the text for success and the manager then go to the shared
    // routine that informs the user.
    Leerling::Utils::ToonFotoResultaat(FFotoMgr->UploadToKast(),
                                       QStringLiteral("De leerling foto werd met succes naar de kast gekopiëerd"), *FFotoMgr);
}
