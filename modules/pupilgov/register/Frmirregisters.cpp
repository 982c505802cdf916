/*
 * Builds six screens for a school's enrolment registers: the overview of registers, the card of
 * one register, the priority periods, the closing of such a period, the pupils in a register and
 * the update tasks. Each constructor ties client data sets to server providers, a main data source
 * and widgets, and most screens take institution and school year from a master through IS_ID and
 * SJ_ID. The two job screens get a job id, prepare the job under it, open the result by that id
 * and clean the job's rows on clearing or destruction. Saved changes are broadcast as notify
 * events, on which the overview reloads its open capacities.
 */
#include "Frmirregisters.h"

#include "Screenrights.h"
#include "Frmircapaciteiten.h"
#include "Frmirleerlingfiche.h"
#include "Iromschrijving.h"
#include "Irtypes.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

using namespace Irtypes;

namespace {

constexpr auto cGroep = "Inschrijvingsregister";
// Form links find their target by this class name as text, so it has to stay equal to the name of
// the class that GeefInstellingEnJaar casts to.
constexpr auto cFiche = "TIRLeerlingFicheForm";
// A job is prepared and cleaned under the same number. Changing one of the two calls alone would
// leave the rows of the prepared job behind.
constexpr int cJobEindeVoorrangsperiode = 370;
constexpr int cJobInschrijvingsregister = 360;
constexpr int cJobBijwerken = 372;

// Folds a field that does not exist and a field that is null into the same null QVariant, so
// callers need one isNull test and can read columns that a provider may not deliver.
QVariant Waarde(const TDataSet& ds, const char* veld)
{
    const TField* field = ds.FindField(S(veld));
    return field == nullptr || field->IsNull() ? QVariant() : field->Value();
}

// The default of -1 fails the "greater than 0" tests that the screens put on ids. Flags and type
// masks must pass 0 instead: -1 has all bits set, so a null IS_FLAGS read with the default would
// give (-1 & 1) = 1 and count as a set flag.
int Getal(const TDataSet& ds, const char* veld, int leeg = -1)
{
    const QVariant v = Waarde(ds, veld);
    return v.isNull() ? leeg : v.toInt();
}

QString ShippedReport(TQumoDBForm& form, const QString& fileName)
{
    Q_UNUSED(form);
    // Comes before the print manager is asked for, so that printing is initialised also when a
    // report is the first thing the user asks for.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(fileName, S(":/pupilgov/reports"));
}

// A grid under a tool bar of the record actions.
TQumoDBgrid* Lijst(TQumoDBForm* form, TDataSource* bron, const char* naam, QVBoxLayout* layout)
{
    auto* tools = new QToolBar(form);
    tools->addActions(form->RecordActions());
    layout->addWidget(tools);
    auto* grid = Named<TQumoDBgrid>(S(naam), form);
    grid->SetDataSource(bron);
    // The stretch factor gives the grid the spare height; widgets that a caller adds below it keep
    // their own size.
    layout->addWidget(grid, 1);
    return grid;
}

void GeefInstellingEnJaar(TQumoForm& form, int is, int sj)
{
    // Forms of another class pass through untouched, so DoCreateLinkForm can call this for every
    // link of a screen without looking at which link was chosen.
    if (auto* fiche = dynamic_cast<TIRLeerlingFicheForm*>(&form)) {
        fiche->SetISID(is);
        fiche->SetSJID(sj);
    }
}

void RefuseWrites(TQumoDBForm& form)
{
    Screenrights::NoRecordChanges(form);
}

} // namespace

// --- the register overview

TIRBrowseRegistersForm::TIRBrowseRegistersForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Inschrijvingsregister Overzicht registers"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(TIRInstellingenForm::StaticClassName());
    SetDefaultBrowserFilters({S("BasisEnSecundair")});
    RefuseWrites(*this);
    // The data set is read only and record changes are refused above, so editing a register is
    // left to the register card.
    FCDSRegisters = CreateClientDataSet(S("DSPIRBrowseRegisters"), S("CDSRegisters"));
    FCDSRegisters->SetIDField(S("IRO_ID"));
    FCDSRegisters->SetReadOnly(true);
    FCDSRegisters->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"IRO_SCHOOLJAAR", "Schooljaar"},
                           {"IRO_Aanmeldingsregister", "Aanmeldingsregister"},
                           {"IRO_Manueel", "Later en in groep"}});
    };
    TDataSource* bron = CreateDataSource(FCDSRegisters);
    SetMainDataSource(bron);
    // The list follows the institution of the master: its IS_ID fills the parameter of the same
    // name.
    SetMasterKey(FCDSRegisters, S("IS_ID"));
    AddFormLink(S("Adm. groep combinaties"), S("Adm. groep combinaties"), S("TIRAdmGroepCombinatiesForm"));
    AddFormLink(S("Voorrangsperiodes"), S("Voorrangsperiodes"), S("TIRVoorrangsperiodesForm"));
    AddReportDef(S("Capaciteiten"), S("capaciteiten.arf"), true);

    // The capacities of the current register, read for the print.
    FCDSCapaciteiten = CreateClientDataSet(S("DSPIRCapaciteiten"), S("CDSCapaciteiten"));
    FCDSCapaciteiten->SetReadOnly(true);
    FCDSCapaciteiten->AddCalcField(S("IRC_Omschrijving"), TFieldType::ftString, 150);
    // FOmschrijvingen is still empty when this handler is set and is created just below. The
    // capacities must therefore not be opened before that point in the constructor.
    FCDSCapaciteiten->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("IRC_Omschrijving"))->SetAsString(FOmschrijvingen->Van(ds));
    };
    FOmschrijvingen = std::make_unique<TIROmschrijvingen>(
        [this](const QString& provider, const QString& name) { return CreateClientDataSet(provider, name); });

    auto* layout = new QVBoxLayout(this);
    TQumoDBgrid* grid = Lijst(this, bron, "GRRegisters", layout);
    grid->SetEmptyText(S("Geen gegevens beschikbaar"));
    // Guarded wraps the slot, as it does for the other clicks that run user actions here.
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    resize(700, 450);
}

TIRBrowseRegistersForm::~TIRBrowseRegistersForm() = default;

// Closes first, so that an empty or closed register list leaves the capacities closed and not
// filled with those of an earlier register.
void TIRBrowseRegistersForm::OpenCapaciteiten()
{
    FCDSCapaciteiten->Close();
    if (!FCDSRegisters->Active() || FCDSRegisters->IsEmpty())
        return;
    const int is = Getal(*FCDSRegisters, "IS_ID");
    // The describer gets its institution and its data before the capacities open, because their
    // calculated field calls FOmschrijvingen->Van for the rows as they are read. Only bit 0 of
    // IS_FLAGS counts here: 5 & 1 gives 1 and so true, 4 & 1 gives 0 and so false, and a null
    // field reads as 0.
    FOmschrijvingen->SetInstelling(Waarde(*FCDSRegisters, "IS_CODE").toString(),
                                   Waarde(*FCDSRegisters, "IS_NAAMGEBRUIKER").toString(),
                                   (Getal(*FCDSRegisters, "IS_FLAGS", 0) & 1) != 0);
    FOmschrijvingen->Open(is);
    FCDSCapaciteiten->ParamByName(S("IS_ID"))->SetValue(is);
    FCDSCapaciteiten->ParamByName(S("SJ_ID"))->SetValue(Getal(*FCDSRegisters, "SJ_ID"));
    FCDSCapaciteiten->Open();
}

bool TIRBrowseRegistersForm::DoBeforePrint(const QString& reportName)
{
    // Reads the capacities again for each print, as the user may have moved to another register
    // since the last one. This precedes the base class, so the data is in place when its own
    // preparation runs.
    OpenCapaciteiten();
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TIRBrowseRegistersForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Without a current register no parameters are added, which keeps ids of -1 out of the report.
    // With school year 12 and institution 34 the list gains "SJ_ID=12" and "IS_ID=34".
    if (FCDSRegisters->Active() && !FCDSRegisters->IsEmpty())
        params << S("SJ_ID=%1").arg(Getal(*FCDSRegisters, "SJ_ID")) << S("IS_ID=%1").arg(Getal(*FCDSRegisters, "IS_ID"));
}

QString TIRBrowseRegistersForm::GetReportFileName(const QString& reportName)
{
    return ShippedReport(*this, TQumoDBForm::GetReportFileName(reportName));
}

QList<TDataSet*> TIRBrowseRegistersForm::ExtraReportDataSets() const
{
    // Offers the capacities to the report as an extra data set, since the form's main data source
    // holds the registers only.
    return {FCDSCapaciteiten};
}

void TIRBrowseRegistersForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TQumoDBForm::NotifyEvent(event);
    if (event.Type != EventGegevensGewijzigd)
        return;
    // The key holds the provider name of the data set that was saved, the way the screens here
    // send it. Names are compared without regard to case, and changes from other providers are
    // ignored.
    if (event.Key.compare(S("DSPIRCapaciteiten"), Qt::CaseInsensitive) != 0
        && event.Key.compare(S("DSPIRCapaciteitsverandering"), Qt::CaseInsensitive) != 0)
        return;
    // Only capacities that are already open are reloaded. If they were never opened there is
    // nothing stale, and DoBeforePrint opens them when needed.
    if (FCDSCapaciteiten->Active())
        OpenCapaciteiten();
}

// --- the register card

TIRRegisterFicheForm::TIRRegisterFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Inschrijvingsregister Fiche register"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(TIRInstellingenForm::StaticClassName());
    SetDefaultBrowserFilters({S("BasisEnSecundair")});
    AddReportDef(S("Capaciteiten"), S("capaciteiten.arf"), true);

    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSchooljaar"), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSRegisters = CreateClientDataSet(S("DSPIRFicheRegister"), S("CDSRegisters"));
    FCDSRegisters->SetIDField(S("IRO_ID"));
    FCDSRegisters->AddCalcField(S("IRO_Schooljaar"), TFieldType::ftString, 10);
    // The school years are opened on demand, because rows can be calculated before anything else
    // has needed that list. A register without a year gets an empty text and skips the lookup.
    FCDSRegisters->OnCalcFields = [this](TDataSet& ds) {
        const QVariant sj = Waarde(ds, "IRO_SCHOOLJAAR_FK");
        if (!FCDSSchooljaren->Active())
            FCDSSchooljaren->Open();
        ds.FieldByName(S("IRO_Schooljaar"))
            ->SetAsString(sj.isNull() ? QString()
                                      : FCDSSchooljaren->Lookup(S("SJ_ID"), sj, S("SJ_OMSCHRIJVINGKORT")).toString());
    };
    FCDSRegisters->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"IRO_Schooljaar", "Schooljaar"},
                           {"IRO_Aanmeldingsregister", "Aanmeldingsregister"},
                           {"IRO_Manueel", "Later en in groep"}});
        ds.FieldByName(S("IRO_WeigerenOBVCapaciteit"))->SetDisplayLabel(S("Weigeren o.b.v. capaciteit"));
    };
    FCDSRegisters->OnNewRecord = [this](TDataSet& ds) { NieuwRegister(ds); };
    // Runs after changes have been applied to the server. Other screens are told first, with the
    // provider name as key; then this screen reloads itself if the flags were touched or the
    // register is new.
    FCDSRegisters->AddAppliedNotification([this](TQumoClientDataSet& ds) {
        Notifyevents::SendNotifyEvent(EventGegevensGewijzigd, ClassName(), ds.ProvName());
        // The server recomputes what the flags say.
        if (FNeedRefresh) {
            // Cleared before the reload is queued, so one save leads to one reload and a later
            // save starts from a clean state.
            FNeedRefresh = false;
            // The id is copied now because closing the data set loses the current row; after
            // reopening, LocateID uses it to return to the same register.
            const QVariant id = Waarde(ds, "IRO_ID");
            // The reload waits for the event loop: closing the data set here would pull it away
            // while it is still busy reporting its own save. With this as context object, Qt drops
            // the call if the form is destroyed first.
            QTimer::singleShot(0, this, [this, id] {
                RunUserAction([this, id] {
                    FCDSRegisters->Close();
                    FCDSRegisters->Open();
                    if (!id.isNull())
                        FCDSRegisters->LocateID(id.toLongLong());
                });
            });
        }
    });
    TDataSource* bron = CreateDataSource(FCDSRegisters);
    SetMainDataSource(bron);
    SetMasterKey(FCDSRegisters, S("IS_ID"));
    // The school year can be chosen only while a register is being inserted; an existing register
    // keeps its year. The handler uses FLESchooljaar, which is created further down, so the data
    // set must not change state before then.
    bron->OnStateChange = [this](TDataSource&) {
        FLESchooljaar->setEnabled(FCDSRegisters->State() == dsInsert);
    };
    // Marks that the row needs a reload once it is saved. A change that names no single field
    // arrives with a null pointer and is passed over.
    bron->OnDataChange = [this](TDataSource&, TField* field) {
        if (field && field->FieldName().compare(S("IRO_FLAGS"), Qt::CaseInsensitive) == 0)
            FNeedRefresh = true;
    };

    auto* layout = new QVBoxLayout(this);
    Lijst(this, bron, "GRRegisters", layout);
    auto* aanmelding = Named<TQumoDBCheckFlags>(S("CBAanmeldingsregister"), this);
    aanmelding->setText(S("Gebruikt een aanmeldingsregister"));
    aanmelding->setToolTip(
        S("Aanmeldingsnummer laten zien in inschrijfwizard en mee rekening houden in inschrijvingsregister"));
    // This box and the next edit flags 0 and 1 of one stored number, IRO_FLAGS. Changing either
    // one therefore triggers the same reload after saving.
    aanmelding->Bind(bron, S("IRO_FLAGS"), 0);
    auto* manueel = Named<TQumoDBCheckFlags>(S("CBManueel"), this);
    manueel->setText(S("Inschrijvingen worden later en in groep ingebracht "));
    manueel->Bind(bron, S("IRO_FLAGS"), 1);
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), this);
    FLESchooljaar->SetLookupDataSet(FCDSSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->Bind(bron, S("IRO_SCHOOLJAAR_FK"));
    // Starts disabled because the state handler above acts on a change of state only, and the
    // screen does not open in insert state.
    FLESchooljaar->setEnabled(false);
    auto* velden = new QFormLayout();
    velden->addRow(S("Schooljaar"), FLESchooljaar);
    velden->addRow(aanmelding);
    velden->addRow(manueel);
    layout->addLayout(velden);
    resize(700, 450);
}

TIRRegisterFicheForm::~TIRRegisterFicheForm() = default;

// Fills in a new register before the user sees it: institution, empty flags and a proposed school
// year. The year that holds the work date is sought first, then its successor.
void TIRRegisterFicheForm::NieuwRegister(TDataSet& ds)
{
    if (!FCDSSchooljaren->Active())
        FCDSSchooljaren->Open();
    // Taken from the parameter the list was opened with and not from a neighbouring row, so it
    // also works for the first register of an institution.
    ds.FieldByName(S("IRO_INSTELLING_FK"))->SetValue(FCDSRegisters->ParamByName(S("IS_ID"))->Value());
    ds.FieldByName(S("IRO_FLAGS"))->SetAsInteger(0);
    // The register is for the year after the work date's: the school year
    // whose code is one higher.
    QList<Irregister::TSchooljaar> jaren;
    int werkjaar = -1;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The walk moves the cursor of the list that the school year field also uses for its lookups.
    // Each year goes into jaren, even one without valid dates, because it can still be the
    // successor.
    for (FCDSSchooljaren->First(); !FCDSSchooljaren->Eof(); FCDSSchooljaren->Next()) {
        const int id = Getal(*FCDSSchooljaren, "SJ_ID");
        jaren.append({id, Waarde(*FCDSSchooljaren, "SJ_CODE").toString()});
        const QDate van = FCDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        const QDate tot = FCDSSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
        // Both bounds count as inside the year. There is no break, so if two years overlap on the
        // work date the last one read wins.
        if (van.isValid() && tot.isValid() && van <= werkdatum && werkdatum <= tot)
            werkjaar = id;
    }
    // No year has dates around the work date, so the shared school year check decides from the
    // same list.
    if (werkjaar < 0)
        werkjaar = Dbchecks::GetSchooljaarIDFrom(FCDSSchooljaren, werkdatum);
    // If year 7 has code 24 and year 8 has code 25, a work date in year 7 gives 8, whatever the
    // ids are, because the codes decide the order.
    const int volgend = Irregister::VolgendSchooljaar(jaren, werkjaar);
    // Without a following year the field stays empty and the user picks one, which is possible
    // because the field is enabled during an insert.
    if (volgend > 0)
        ds.FieldByName(S("IRO_SCHOOLJAAR_FK"))->SetAsInteger(volgend);
    // A new register is reloaded after saving even if the user never touches the check boxes, as
    // the columns derived from the flags come from the server.
    FNeedRefresh = true;
}

void TIRRegisterFicheForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The report expects the same parameter names as on the overview screen, but here the ids come
    // from the register's own foreign keys.
    if (FCDSRegisters->Active() && !FCDSRegisters->IsEmpty())
        params << S("SJ_ID=%1").arg(Getal(*FCDSRegisters, "IRO_SCHOOLJAAR_FK"))
               << S("IS_ID=%1").arg(Getal(*FCDSRegisters, "IRO_INSTELLING_FK"));
}

QString TIRRegisterFicheForm::GetReportFileName(const QString& reportName)
{
    return ShippedReport(*this, TQumoDBForm::GetReportFileName(reportName));
}

// --- the priority periods

TIRVoorrangsperiodesForm::TIRVoorrangsperiodesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Inschrijvingsregister Voorrangsperiodes"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(TIRBrowseRegistersForm::StaticClassName());

    FCDSSelCapaciteit = CreateClientDataSet(S("DSPIRSelCapaciteit"), S("CDSSelCapaciteit"));
    FCDSSelCapaciteit->SetReadOnly(true);
    FCDSSelCapaciteit->AddCalcField(S("IRC_NIVEAUTYPEOMSCHRIJVING"), TFieldType::ftString, 50);
    // A null type gives an empty text, which keeps it apart from a capacity whose type is stored
    // as 0.
    FCDSSelCapaciteit->OnCalcFields = [](TDataSet& ds) {
        const QVariant type = Waarde(ds, "IRC_NIVEAUTYPE");
        ds.FieldByName(S("IRC_NIVEAUTYPEOMSCHRIJVING"))
            ->SetAsString(type.isNull() ? QString() : StringCapaciteit(MaskType(type.toInt())));
    };
    FCDSPeriodes = CreateClientDataSet(S("DSPIRVoorrangsperiodes"), S("CDSPeriodes"));
    FCDSPeriodes->SetIDField(S("IRP_ID"));
    FCDSPeriodes->AddCalcField(S("IRP_TypeOmschrijving"), TFieldType::ftString, 250);
    FCDSPeriodes->AddCalcField(S("IRP_CapaciteitOmschrijving"), TFieldType::ftString, 250);
    // A null type is described as type 0. The capacity text stays empty while the capacity list is
    // closed, which is why PeriodesGeopend refreshes the periods once that list is open.
    FCDSPeriodes->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("IRP_TypeOmschrijving"))
            ->SetAsString(StringVoorrangsgroep(MaskType(Getal(ds, "IRP_TYPE", 0))));
        const QVariant cap = Waarde(ds, "IRP_CAPACITEIT_FK");
        ds.FieldByName(S("IRP_CapaciteitOmschrijving"))
            ->SetAsString(cap.isNull() || !FCDSSelCapaciteit->Active()
                              ? QString()
                              : FCDSSelCapaciteit->Lookup(S("IRC_ID"), cap, S("IRC_NIVEAUOMSCHRIJVING")).toString());
    };
    // The periods of the whole institution; those of one capacity are the
    // capacity screen's.
    FCDSPeriodes->AddNamedFilter(S("Default periodes"), S("IRP_CAPACITEIT_FK IS NULL"), false, 0, true);
    FCDSPeriodes->AfterOpen = [this](TDataSet&) { PeriodesGeopend(); };
    // Institution and year come from the parameters of the list, so a new period belongs to what
    // is on screen even if the list is empty. The first type is one that the combo box also
    // offers; constFirst needs UitzonderingsTypes to hold at least one entry.
    FCDSPeriodes->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(S("IRP_FLAGS"))->SetAsInteger(0);
        ds.FieldByName(S("IRP_INSTELLING_FK"))->SetValue(FCDSPeriodes->ParamByName(S("IS_ID"))->Value());
        ds.FieldByName(S("IRP_SCHOOLJAAR_FK"))->SetValue(FCDSPeriodes->ParamByName(S("SJ_ID"))->Value());
        ds.FieldByName(S("IRP_TYPE"))->SetAsInteger(UitzonderingsTypes().constFirst());
    };
    FCDSPeriodes->BeforePost = [this](TDataSet& ds) { PeriodeBeforePost(ds); };
    FCDSPeriodes->AddAppliedNotification([this](TQumoClientDataSet& ds) {
        Notifyevents::SendNotifyEvent(EventGegevensGewijzigd, ClassName(), ds.ProvName());
        if (FNeedRefresh) {
            FNeedRefresh = false;
            // Refreshing is put off until the data set has finished its save, as on the register
            // card.
            QTimer::singleShot(0, this, [this] { RunUserAction([this] { FCDSPeriodes->Refresh(); }); });
        }
    });
    TDataSource* bron = CreateDataSource(FCDSPeriodes);
    SetMainDataSource(bron);
    SetMasterKey(FCDSPeriodes, S("IS_ID;SJ_ID"));
    bron->OnDataChange = [this](TDataSource&, TField* field) {
        if (field && field->FieldName().compare(S("IRP_FLAGS"), Qt::CaseInsensitive) == 0)
            FNeedRefresh = true;
    };

    auto* layout = new QVBoxLayout(this);
    // Typing in the list finds a period by its type.
    Lijst(this, bron, "GRPeriodes", layout)->SetSearchField(S("IRP_TypeOmschrijving"));
    auto* type = Named<TQumoDBComboBox>(S("CBTypeVoorrang"), this);
    QStringList teksten, waarden;
    // Texts and values are filled in step: the item at a position shows the text and stores the
    // number at that same position in IRP_TYPE.
    for (const int t : UitzonderingsTypes()) {
        teksten << StringVoorrangsgroep(t);
        waarden << QString::number(t);
    }
    type->SetItems(teksten, waarden);
    type->Bind(bron, S("IRP_TYPE"));
    auto* van = Named<TQumoDBDateEdit>(S("EDVanaf"), this);
    van->Bind(bron, S("IRP_VAN"));
    auto* tot = Named<TQumoDBDateEdit>(S("EDTot"), this);
    tot->Bind(bron, S("IRP_TOT"));
    auto* capaciteit = Named<TQumoLookupEdit>(S("LECapaciteit"), this);
    capaciteit->SetLookupDataSet(FCDSSelCapaciteit, S("IRC_ID"), S("IRC_NIVEAUCODE"));
    capaciteit->SetSearchTitle(S("Capaciteit"));
    capaciteit->Bind(bron, S("IRP_CAPACITEIT_FK"));
    auto* samen = Named<TQumoDBCheckFlags>(S("CBSamengenomen"), this);
    samen->setText(S("Samengenomen"));
    samen->Bind(bron, S("IRP_FLAGS"), 0);
    // This box and the next only display their flag; the user cannot tick them here.
    samen->setEnabled(false);
    auto* vervroegd = Named<TQumoDBCheckFlags>(S("CBVervroegd"), this);
    vervroegd->setText(S("Vervroegd"));
    vervroegd->Bind(bron, S("IRP_FLAGS"), 1);
    vervroegd->setEnabled(false);
    auto* velden = new QFormLayout();
    // The buddy makes the ampersand in a label work as a shortcut that moves the focus to the
    // field: "&Vanaf" answers to Alt+V. A text without an ampersand, such as "Capaciteit", has no
    // shortcut.
    const auto rij = [&](const char* tekst, QWidget* veld) {
        auto* label = new QLabel(S(tekst), this);
        label->setBuddy(veld);
        velden->addRow(label, veld);
    };
    rij("T&ype voorrang", type);
    rij("&Vanaf", van);
    rij("&Tot", tot);
    rij("Capaciteit", capaciteit);
    velden->addRow(samen);
    velden->addRow(vervroegd);
    layout->addLayout(velden);
    resize(750, 500);
}

TIRVoorrangsperiodesForm::~TIRVoorrangsperiodesForm() = default;

void TIRVoorrangsperiodesForm::PeriodesGeopend()
{
    // The refresh below can open the periods again and so lead back to this method. The flag stops
    // that second entry, which would otherwise repeat without end.
    if (FOpening)
        return;
    FOpening = true;
    // Lowers the flag on every way out, also when opening the capacities throws; otherwise later
    // openings of the periods would be skipped.
    const auto klaar = qScopeGuard([this] { FOpening = false; });
    // The capacities of the periods' institution and year, and the periods
    // again so that they describe their capacity.
    FCDSSelCapaciteit->Close();
    // The parameters of this provider are written without an underscore, unlike the SJ_ID and
    // IS_ID they are filled from.
    FCDSSelCapaciteit->ParamByName(S("SJID"))->SetValue(FCDSPeriodes->ParamByName(S("SJ_ID"))->Value());
    FCDSSelCapaciteit->ParamByName(S("ISID"))->SetValue(FCDSPeriodes->ParamByName(S("IS_ID"))->Value());
    FCDSSelCapaciteit->Open();
    FCDSPeriodes->Refresh();
    FCDSPeriodes->ShowOnlyFields({{"IRP_TypeOmschrijving", "Type omschrijving"},
                                  {"IRP_VAN", "Vanaf"},
                                  {"IRP_TOT", "Tot"},
                                  {"IRP_Samengenomen", "Samengenomen"},
                                  {"IRP_Vervroegd", "Vervroegd"},
                                  {"IRP_CapaciteitOmschrijving", "Voor capaciteit"}});
}

void TIRVoorrangsperiodesForm::PeriodeBeforePost(TDataSet& ds)
{
    // A capacity the selection does not know: the period is for the whole
    // institution.
    TField* cap = ds.FieldByName(S("IRP_CAPACITEIT_FK"));
    if (cap->IsNull())
        return;
    // Looking up IRC_ID by IRC_ID is a test for presence: a null result means no such row. If the
    // list holds 11 and 12, a period for 12 keeps it and one for 15 is cleared to null, which is
    // also what the default filter on this screen selects. A closed list counts as not knowing the
    // capacity.
    if (cap->AsString().trimmed().isEmpty() || !FCDSSelCapaciteit->Active()
        || FCDSSelCapaciteit->Lookup(S("IRC_ID"), cap->Value(), S("IRC_ID")).isNull())
        cap->Clear();
}

// --- the end of a priority period

TIREindeVoorrangsperiode::TIREindeVoorrangsperiode(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Inschrijvingsregister Einde voorrangsperiode"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(TIRBrowseRegistersForm::StaticClassName());
    RefuseWrites(*this);

    FCDSPeriodes = CreateClientDataSet(S("DSPIRVoorrangsperiodes"), S("CDSPeriodes"));
    FCDSPeriodes->SetReadOnly(true);
    FCDSPeriodes->AfterOpen = [this](TDataSet&) { PeriodesGeopend(); };
    // The periods follow the master here, not the result that the grid shows. Another institution
    // or year reopens them, and AfterOpen then refills the combo box and clears the old result.
    SetMasterKey(FCDSPeriodes, S("IS_ID;SJ_ID"));

    FCDSResultaat = CreateClientDataSet(S("DSPIREindePeriode"), S("CDSResultaat"));
    FCDSResultaat->SetReadOnly(true);
    // The opposite of J_BOOLEAN1, so the grid can show both outcomes as columns: "+" becomes "-",
    // and anything else, null included, becomes "+".
    FCDSResultaat->AddCalcField(S("J_NietGerealiseerd"), TFieldType::ftString, 1);
    FCDSResultaat->AddCalcField(S("IRI_ID"), TFieldType::ftInteger);
    FCDSResultaat->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("J_NietGerealiseerd"))
            ->SetAsString(Waarde(ds, "J_BOOLEAN1").toString() == S("+") ? S("-") : S("+"));
        // The job delivers its columns under general names; this repeats the enrolment id from
        // J_INTEGER1 as IRI_ID.
        ds.FieldByName(S("IRI_ID"))->SetValue(Waarde(ds, "J_INTEGER1"));
    };
    FCDSResultaat->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"J_TEXT1", "Naam"},
                           {"J_TEXT2", "Voornaam"},
                           {"J_BOOLEAN1", "Wordt Gerealiseerd"},
                           {"J_NietGerealiseerd", "Wordt Niet Gerealiseerd"}});
        // These columns are not in the grid's selection but still get a readable label. FindField
        // skips one that is absent, and strcmp compares the text, as comparing the pointers would
        // compare addresses.
        for (const char* veld : {"J_SHORTTEXT1", "J_INTEGER1", "J_INTEGER2"})
            if (TField* f = ds.FindField(S(veld)))
                f->SetDisplayLabel(S(std::strcmp(veld, "J_SHORTTEXT1") == 0 ? "Status"
                                     : std::strcmp(veld, "J_INTEGER1") == 0 ? "Inschrijving ID"
                                                                           : "Leerling ID"));
    };
    TDataSource* bron = CreateDataSource(FCDSResultaat);
    SetMainDataSource(bron);
    AddFormLink(S("Detail inschrijvingsregister"), S("Detail inschrijvingsregister"), S(cFiche), true);

    FCBPeriode = Named<QComboBox>(S("CBVoorrangsperiode"), this);
    connect(FCBPeriode, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { PeriodeGekozen(); }); });
    FBActie = Named<QPushButton>(S("BActie"), S("Ophalen"), this);
    // One button has two roles, chosen by whether the result is open. UpdateKnoppen uses the same
    // test for its caption, so the two have to change together.
    connect(FBActie, &QPushButton::clicked, this, Guarded([this] {
                if (FCDSResultaat->Active())
                    Uitvoeren();
                else
                    Ophalen();
            }));
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("Leegmaken"), this);
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout();
    auto* label = new QLabel(S("Voorrangsperiode"), this);
    label->setBuddy(FCBPeriode);
    kop->addWidget(label);
    kop->addWidget(FCBPeriode, 1);
    kop->addWidget(FBActie);
    kop->addWidget(FBLeegmaken);
    layout->addLayout(kop);
    auto* grid = Named<TQumoDBgrid>(S("GRResultaat"), this);
    grid->SetDataSource(bron);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    layout->addWidget(grid, 1);
    resize(700, 500);
    // Needs the combo box choice and both buttons to exist, so it comes after they are built.
    UpdateKnoppen();
}

// Owns: job 370's rows, cleaned when the screen goes.
TIREindeVoorrangsperiode::~TIREindeVoorrangsperiode()
{
    SilenceData();
    // A destructor is noexcept by default, so a server error that escaped from it would end the
    // program.
    try {
        if (FJobID > 0)
            CleanJob(cJobEindeVoorrangsperiode, FJobID, 0);
    } catch (...) {
        // The server cleans abandoned jobs itself.
    }
}

void TIREindeVoorrangsperiode::PeriodesGeopend()
{
    // Set before the combo box is filled, because PeriodeGekozen ends in UpdateKnoppen, which
    // tests both ids.
    FISID = FCDSPeriodes->ParamByName(S("IS_ID"))->Value().toInt();
    FSJID = FCDSPeriodes->ParamByName(S("SJ_ID"))->Value().toInt();
    struct TPeriode
    {
        int ID;
        QString Tekst;
        QDate Tot;
    };
    QList<TPeriode> periodes;
    for (FCDSPeriodes->First(); !FCDSPeriodes->Eof(); FCDSPeriodes->Next()) {
        const QDate van = FCDSPeriodes->FieldByName(S("IRP_VAN"))->AsDate();
        const QDate tot = FCDSPeriodes->FieldByName(S("IRP_TOT"))->AsDate();
        periodes.append({Getal(*FCDSPeriodes, "IRP_ID"),
                         S("%1 (%2 - %3)")
                             .arg(StringVoorrangsgroep(MaskType(Getal(*FCDSPeriodes, "IRP_TYPE", 0))),
                                  van.toString(S("dd/MM/yyyy")), tot.toString(S("dd/MM/yyyy"))),
                         tot});
    }
    // Sorts by end date and leaves periods with the same end in the order the server gave. An
    // invalid date sorts before the valid ones.
    std::stable_sort(periodes.begin(), periodes.end(),
                     [](const TPeriode& a, const TPeriode& b) { return a.Tot < b.Tot; });
    QList<QDate> totDatums;
    for (const TPeriode& p : std::as_const(periodes))
        totDatums << p.Tot;
    // The choice is a position in the sorted dates. It fits the combo box because its items are
    // added from the same sorted list.
    const int keuze = Irregister::VoorkeurPeriode(totDatums, Adminprefs::WerkDatum().date());
    {
        // Clearing and filling the box would each report a new index and run PeriodeGekozen, and
        // with it a cleaning of the job, several times over. The signals are held back and the
        // method is called once below, which also covers an index that did not change.
        const QSignalBlocker stil(FCBPeriode);
        FCBPeriode->clear();
        for (const TPeriode& p : std::as_const(periodes))
            FCBPeriode->addItem(p.Tekst, p.ID);
        FCBPeriode->setCurrentIndex(keuze);
    }
    PeriodeGekozen();
}

void TIREindeVoorrangsperiode::PeriodeGekozen()
{
    // The rows on screen belong to the former period, so they go before the new id is taken over.
    // This updates the buttons with the old FIRPID, which is why they are updated once more at the
    // end.
    Leegmaken();
    FIRPID = FCBPeriode->currentIndex() >= 0 ? FCBPeriode->currentData().toInt() : -1;
    UpdateKnoppen();
}

QDate TIREindeVoorrangsperiode::PeriodeTot() const
{
    if (!FCDSPeriodes->Active())
        return {};
    // The end may be delivered as a date or as a date with a time, so both conversions are tried.
    // A period that is not found gives an invalid date.
    const QVariant tot = FCDSPeriodes->Lookup(S("IRP_ID"), FIRPID, S("IRP_TOT"));
    return tot.toDate().isValid() ? tot.toDate() : tot.toDateTime().date();
}

void TIREindeVoorrangsperiode::Ophalen()
{
    if (FISID <= 0 || FSJID <= 0 || FIRPID <= 0)
        return;
    // The job id is requested once and then reused for the life of the screen; clearing removes
    // the rows but keeps the id.
    if (FJobID <= 0)
        FJobID = GetJobID();
    FCDSResultaat->Close();
    FCDSResultaat->ParamByName(S("jobid"))->SetValue(FJobID);
    // The job is prepared before the result opens, since the result is read by this job id and
    // would otherwise have nothing to show.
    PrepareJob(cJobEindeVoorrangsperiode, FJobID, CreateJobData({FISID, FSJID, FIRPID}));
    FCDSResultaat->Open();
    FRijen.clear();
    FUitgevoerd = false;
    UpdateKnoppen();
}

// Sends the rows of the open result to the server for one period end. It runs to completion once
// per fetched result: FUitgevoerd then blocks it until the user fetches again or clears.
void TIREindeVoorrangsperiode::Uitvoeren()
{
    if (!FCDSResultaat->Active() || FUitgevoerd)
        return;
    const QDate tot = PeriodeTot();
    // The rows as the result holds them now; each is marked as it is sent,
    // so after an error a new run sends only the rows not yet done.
    QList<Irregister::TEindePeriodeRij> rijen;
    const TBookmark plaats = FCDSResultaat->GetBookmark();
    // Keeps the grid from following the cursor through all rows; the bookmark brings the user back
    // to the row that was selected.
    FCDSResultaat->DisableControls();
    for (FCDSResultaat->First(); !FCDSResultaat->Eof(); FCDSResultaat->Next()) {
        Irregister::TEindePeriodeRij rij{Getal(*FCDSResultaat, "J_INTEGER1"),
                                        Waarde(*FCDSResultaat, "J_SHORTTEXT1").toString().trimmed()};
        // Carries over the marks of an earlier, broken-off run. If 11 was sent and 12 failed, the
        // rebuilt list has 11 marked as done and the new run continues with 12 and 13.
        for (const Irregister::TEindePeriodeRij& gedaan : std::as_const(FRijen))
            if (gedaan.Inschrijving == rij.Inschrijving && gedaan.Gedaan)
                rij.Gedaan = true;
        rijen.append(rij);
    }
    if (FCDSResultaat->BookmarkValid(plaats))
        FCDSResultaat->GotoBookmark(plaats);
    FCDSResultaat->EnableControls();
    // Stored in the member before the run starts, so marks set along the way survive an exception.
    FRijen = rijen;
    Irregister::VoerEindePeriodeUit(FRijen, FISID, tot, [this](const QVariantList& waarden) {
        ExecuteJob(cJobInschrijvingsregister, 0, CreateJobData(waarden));
    });
    // Reached only if no row threw. After an error it stays false, the button stays enabled and
    // the user can try again.
    FUitgevoerd = true;
    UpdateKnoppen();
}

void TIREindeVoorrangsperiode::Leegmaken()
{
    // The result is closed before its rows are removed on the server. The marks in FRijen go too,
    // so a result fetched later starts with no row done.
    FCDSResultaat->Close();
    if (FJobID > 0)
        CleanJob(cJobEindeVoorrangsperiode, FJobID, 0);
    FRijen.clear();
    FUitgevoerd = false;
    UpdateKnoppen();
}

void TIREindeVoorrangsperiode::UpdateKnoppen()
{
    const bool open = FCDSResultaat->Active();
    FBActie->setText(open ? S("Uitvoeren") : S("Ophalen"));
    // With a closed result, fetching needs institution, year and period, and a missing one is 0 or
    // less. With an open result the button works until the run has finished; after that only
    // clearing is left.
    FBActie->setEnabled(open ? !FUitgevoerd : FISID > 0 && FSJID > 0 && FIRPID > 0);
    FBLeegmaken->setEnabled(open);
}

void TIREindeVoorrangsperiode::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // After the base class has done its part, the pupil card gets the institution and year of the
    // periods, as the job result has no columns for them in view.
    GeefInstellingEnJaar(form, FISID, FSJID);
}

// --- the pupils in the registers

TIRLeerlingenInRegistersForm::TIRLeerlingenInRegistersForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Inschrijvingsregister Leerlingen in registers"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(TIRBrowseRegistersForm::StaticClassName());
    RefuseWrites(*this);
    FCDSLeerlingen = CreateClientDataSet(S("DSPIRLLInInschrijvingsregister"), S("CDSLeerlingen"));
    FCDSLeerlingen->SetReadOnly(true);
    FCDSLeerlingen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"LL_NAAM", "Naam"},
                           {"LL_VOORNAAM", "Voornaam"},
                           {"IRI_INSCHRIJVINGSTIJDSTIP", "Inschrijvingsmoment"},
                           {"IRS_Tijdstip", "Tijdstip status"},
                           {"IRS_StatusOmschrijving", "Status"}});
    };
    FCDSLeerlingen->BeforeClose = [this](TDataSet&) {
        // The card of the list's pupil goes with the list.
        for (TIRLeerlingFicheForm* fiche : findChildren<TIRLeerlingFicheForm*>())
            fiche->close();
    };
    TDataSource* bron = CreateDataSource(FCDSLeerlingen);
    SetMainDataSource(bron);
    SetMasterKey(FCDSLeerlingen, S("SJ_ID;IS_ID"));
    AddFormLink(S("Leerling details"), S("Leerling details"), S(cFiche), true);
    auto* layout = new QVBoxLayout(this);
    TQumoDBgrid* grid = Lijst(this, bron, "GRLeerlingen", layout);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    resize(700, 500);
}

TIRLeerlingenInRegistersForm::~TIRLeerlingenInRegistersForm() = default;

void TIRLeerlingenInRegistersForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // Uses the parameters the list was opened with, which hold for every pupil in it and do not
    // depend on the current row.
    GeefInstellingEnJaar(form, FCDSLeerlingen->ParamByName(S("IS_ID"))->Value().toInt(),
                         FCDSLeerlingen->ParamByName(S("SJ_ID"))->Value().toInt());
}

// --- the register update

QStringList TIRBijwerkenRegistersForm::Taken()
{
    // The position of a text is the task number that Ophalen sends to the server, and position 1
    // is the task that takes a time. Inserting or reordering texts would start a different task.
    return {S("Capaciteiten nakijken en vrije plaatsen tellen"),
            S("Capaciteiten met vrije plaatsen nakijken op niet gerealiseerde leerlingen"),
            S("Gerealiseerde leerlingen die geen inuit record hebben"),
            S("Niet gerealiseerde leerlingen of uitgeschreven leerlingen die een inuit record hebben"),
            S("Leerlingen met meerdere gerealiseerde inschrijvingen"),
            S("Gerealiseerde leerlingen met een verslag"),
            S("Gerealiseerde leerlingen met een gemotiveerd verslag")};
}

TIRBijwerkenRegistersForm::TIRBijwerkenRegistersForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Inschrijvingsregister bijwerken"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(TIRBrowseRegistersForm::StaticClassName());
    RefuseWrites(*this);
    FCDSResultaat = CreateClientDataSet(S("DSPIRBijwerken"), S("CDSResultaat"));
    FCDSResultaat->SetReadOnly(true);
    FCDSResultaat->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"REDEN", "Reden"}});
    };
    TDataSource* bron = CreateDataSource(FCDSResultaat);
    SetMainDataSource(bron);
    AddFormLink(S("Inschrijvingsfiche"), S("Inschrijvingsfiche"), S(cFiche), true);
    AddFormLink(S("In-uitschrijvingen"), S("In-uitschrijvingen"), S("TInUitschrijvingForm"));
    AddFormLink(S("Loopbaan"), S("Loopbaan"), S("TLoopbaanForm"));

    FCBTaak = Named<QComboBox>(S("CBTaak"), this);
    FCBTaak->addItems(Taken());
    // Filling an empty combo box selects its first item, so the choice is undone here. Both happen
    // before the signal is connected, as TaakGekozen uses the time field and buttons that do not
    // exist yet.
    FCBTaak->setCurrentIndex(-1);
    connect(FCBTaak, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { TaakGekozen(); }); });
    FEDTijd = Named<QDateTimeEdit>(S("EDTijd"), this);
    FEDTijd->setDisplayFormat(S("dd/MM/yyyy hh:mm"));
    FEDTijd->setCalendarPopup(true);
    // The minimum stands for "no time filled in": at that value the field shows its special text,
    // a blank. Ophalen compares with the same minimum, so a user cannot send this moment as a real
    // time.
    FEDTijd->setMinimumDateTime(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    FEDTijd->setSpecialValueText(S(" "));
    FEDTijd->setDateTime(FEDTijd->minimumDateTime());
    FEDTijd->setEnabled(false);
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("Ophalen"), this);
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("Leegmaken"), this);
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));

    auto* layout = new QVBoxLayout(this);
    auto* velden = new QFormLayout();
    velden->addRow(S("Uit te voeren taak"), FCBTaak);
    velden->addRow(S("Tijd van verandering"), FEDTijd);
    layout->addLayout(velden);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBOphalen);
    knoppen->addWidget(FBLeegmaken);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    auto* grid = Named<TQumoDBgrid>(S("GRResultaat"), this);
    grid->SetDataSource(bron);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    layout->addWidget(grid, 1);
    resize(750, 500);
    UpdateKnoppen();
}

// Owns: job 372's rows, cleaned when the screen goes.
TIRBijwerkenRegistersForm::~TIRBijwerkenRegistersForm()
{
    SilenceData();
    try {
        if (FJobId > 0)
            CleanJob(cJobBijwerken, FJobId, 0);
    } catch (...) {
        // The server cleans abandoned jobs itself.
    }
}

void TIRBijwerkenRegistersForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The master can have moved to another register while this screen was hidden, so institution
    // and year are read at each show.
    LeesMaster();
}

void TIRBijwerkenRegistersForm::LeesMaster()
{
    TDataSource* master = MasterBrowserSource();
    // The master screen can have several data sources; the one with an SJ_ID field is taken.
    // Without a master, such a source or a current row both ids become -1, which disables
    // fetching.
    TDataSource* bron = master ? FindDataSourceWithField(master, S("SJ_ID")) : nullptr;
    const TDataSet* rij = bron ? bron->DataSet() : nullptr;
    const bool metRij = rij && rij->Active() && !rij->IsEmpty();
    FISID = metRij ? Getal(*rij, "IS_ID") : -1;
    FSJID = metRij ? Getal(*rij, "SJ_ID") : -1;
    UpdateKnoppen();
}

void TIRBijwerkenRegistersForm::TaakGekozen()
{
    // The rows on screen belong to the previous task, so they are closed and cleaned before the
    // new task is set up.
    SluitResultaat();
    const bool metTijd = FCBTaak->currentIndex() == 1;
    FEDTijd->setEnabled(metTijd);
    // Back to the minimum, which shows as blank, so a time entered for task 1 does not linger in
    // the disabled field or return when that task is chosen again.
    if (!metTijd)
        FEDTijd->setDateTime(FEDTijd->minimumDateTime());
    UpdateKnoppen();
}

void TIRBijwerkenRegistersForm::SluitResultaat()
{
    FCDSResultaat->Close();
    // The id stays in FJobId for the next fetch; only its rows are removed.
    if (FJobId > 0)
        CleanJob(cJobBijwerken, FJobId, 0);
    UpdateKnoppen();
}

void TIRBijwerkenRegistersForm::Ophalen()
{
    // Reads the master again, because the user can have chosen another register while this screen
    // stayed visible. The tests below must see these fresh ids.
    LeesMaster();
    const int taak = FCBTaak->currentIndex();
    if (FISID <= 0 || FSJID <= 0 || taak < 0)
        return;
    // Removes the rows of the last fetch first, as the same job id is used again and old rows
    // would otherwise mix with the new ones.
    SluitResultaat();
    if (FJobId <= 0)
        FJobId = GetJobID();
    FCDSResultaat->ParamByName(S("jobid"))->SetValue(FJobId);
    if (taak == 1) {
        // A field left blank is sent as an invalid QDateTime and not as the year 1900. Only task 1
        // sends this fourth value; task 3, for instance, sends just institution, year and 3.
        const QDateTime tijd = FEDTijd->dateTime() == FEDTijd->minimumDateTime() ? QDateTime() : FEDTijd->dateTime();
        PrepareJob(cJobBijwerken, FJobId, CreateJobData({FISID, FSJID, 1, tijd}));
    } else {
        PrepareJob(cJobBijwerken, FJobId, CreateJobData({FISID, FSJID, taak}));
    }
    FCDSResultaat->Open();
    UpdateKnoppen();
}

void TIRBijwerkenRegistersForm::Leegmaken()
{
    SluitResultaat();
}

void TIRBijwerkenRegistersForm::UpdateKnoppen()
{
    // Fetching stays possible while a result is open, since Ophalen closes and cleans the old one
    // itself.
    FBOphalen->setEnabled(FISID > 0 && FSJID > 0 && FCBTaak->currentIndex() >= 0);
    FBLeegmaken->setEnabled(FCDSResultaat->Active());
}

void TIRBijwerkenRegistersForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // Passes on the ids from the last LeesMaster; the links to other forms than the pupil card get
    // nothing extra here.
    GeefInstellingEnJaar(form, FISID, FSJID);
}
