/*
 * Keeps the exemptions of the participant selected in a master list, with a grid, a detail panel,
 * calls to Davinci and two reports. DoSetMasterBrowser looks up the id fields in the master's
 * datasets and keeps pointers to them; MasterID reads them later for the dialogs, the parameter
 * lists and the reports. Opening, scrolling or inserting in FVrijstellingen runs PasBewerkenAan,
 * which enables the controls according to whether the row belongs to the current enrolment. Edits
 * pass two gates on the dataset: BeforeEdit and BeforeDelete refuse rows of another enrolment, and
 * BeforePost checks rows that are to be reported. The names of the free fields and parameters come
 * from parameter lists loaded per institution.
 */
#include "Frmvwovrijstellingen.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dlgvworaadpleegdavinci.h"
#include "Dlgvwoselectmodulevariant.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwoklashulpregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cVrijstellingenProvider = "DSPVWOVrijstellingen";
constexpr auto cVariantenProvider = "DSPSelectVWOIngOpleidingsVariantCursist";
constexpr auto cDavinciCallsProvider = "DSPDavinciVrijstelling";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistenForm";
constexpr auto cLijst = "Lijst VWO Vrijstellingen";
constexpr auto cBrief = "Brief \"Verklaring Vrijstelling\"";
// Bit 1 of VVS_FLAGS: to be reported to Davinci.
constexpr int cDavinciMelden = 2;

// Turns a missing field and a null value alike into -1, so callers can test an id with "> 0".
int Geheel(const TField* f) { return f && !f->IsNull() ? f->AsInteger() : -1; }

// Finds the field by searching the data sources reachable from the master, and raises the given
// message when there is no master or no source has the field. The result is therefore not checked
// again by the callers.
TField* VeldVan(TQumoDBForm& form, TDataSource* master, const char* naam, const char* fout)
{
    TDataSource* bron = master ? form.FindDataSourceWithField(master, S(naam)) : nullptr;
    if (!bron || !bron->DataSet())
        Qumoutils::RaiseClientError(S(fout));
    return bron->DataSet()->FieldByName(S(naam));
}

} // namespace

TVWOVrijstellingenForm::TVWOVrijstellingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Vrijstellingen"));
    SetTabCaption(S("Vrijstellingen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterBrowser));

    FVrijstellingen = CreateClientDataSet(S(cVrijstellingenProvider), S("CDSVrijstellingen"));
    FVrijstellingen->SetIDField(S("VVS_ID"));
    FVrijstellingen->SetChangedByField(S("VVS_VERANDERDDOOR"));
    FVrijstellingen->SetChangedOnField(S("VVS_VERANDERDOP"));
    FVrijstellingen->SetIndexFieldNames(S("VOM_CODE"));
    // A calculated text column for the grid, as the flags themselves are a number: flags 3 has bit
    // 1 set and shows "+", flags 1 shows "-".
    FVrijstellingen->AddCalcField(S("VVS_DAVINCI"), TFieldType::ftString, 1);
    FVrijstellingen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("VVS_DAVINCI"))
            ->SetAsString(S((ds.FieldByName(S("VVS_FLAGS"))->AsInteger() & cDavinciMelden) != 0 ? "+" : "-"));
    };
    FVrijstellingen->AfterOpen = [this](TDataSet& ds) {
        BindVelden(ds);
        // The lists of the free parameters follow the institution above.
        const int instelling = Geheel(FISID);
        // The lists load on the first open, while FGeladenIS is negative. After that another
        // institution reloads them only if FContinuousParams is set: with 7 loaded and 9 now
        // selected, the lists of 7 stay until the user presses the refresh button, which calls
        // Vernieuwen.
        if (instelling != FGeladenIS && (FGeladenIS < 0 || FContinuousParams)) {
            FGeladenIS = instelling;
            LaadParams();
        }
        PasBewerkenAan();
    };
    FVrijstellingen->AfterScroll = [this](TDataSet&) {
        ToonLabels();
        PasBewerkenAan();
    };
    // A new row starts with no flags and is tied to the master's current enrolment, which is what
    // makes EigenVrijstelling accept it once it has been posted.
    FVrijstellingen->AfterInsert = [this](TDataSet& ds) {
        ds.FieldByName(S("VVS_FLAGS"))->SetAsInteger(0);
        ds.FieldByName(S("VVS_INUIT_FK"))->SetValue(Geheel(FIUID));
        PasBewerkenAan();
    };
    // The real guard against changing another enrolment's exemption. PasBewerkenAan disables a few
    // controls, but the grid and the other bound fields reach the dataset too, and raising here
    // stops those edits as well.
    const auto alleenEigen = [this](TDataSet&) {
        if (!EigenVrijstelling())
            Qumoutils::RaiseClientError(
                S("Deze vrijstelling hoort bij een andere inschrijving van de cursist en kan hier niet gewijzigd worden."));
    };
    FVrijstellingen->BeforeEdit = alleenEigen;
    FVrijstellingen->BeforeDelete = alleenEigen;
    FVrijstellingen->BeforePost = [this](TDataSet& ds) { VrijstellingBeforePost(ds); };
    FDSVrijstellingen = CreateDataSource(FVrijstellingen);
    SetMainDataSource(FDSVrijstellingen);

    FVarianten = CreateClientDataSet(S(cVariantenProvider), S("CDSOpleidingsVarianten"));
    FVarianten->SetReadOnly(true);
    // Both follow the participant's current school enrolment of the list.
    SetMasterKey(FVarianten, S("IU_ID"));
    // The list depends on both the enrolment and the participant, so rows of the same
    // participant's other enrolments can occur in it; EigenVrijstelling tells them apart.
    SetMasterKey(FVrijstellingen, S("IU_ID;LL_ID"));
    FGronden = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S("VWVG")));
    FTalen = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S("VWTA")));
    // Five separate datasets, since each free parameter has its own P_TYPE and all five lists are
    // open at once.
    for (auto*& params : FParams)
        params = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    FLabels = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());

    AddReportDef(S(cLijst), S("VWOCursistVrijstellingen.arf"), true);
    AddReportDef(S(cBrief), S("VWOBriefVerklaringVrijstelling.arf"));

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    FDavinciCommunicatie = Named<QAction>(S("ActDavinciCommunicatie"), S("&Davinci communicatie"), this);
    connect(FDavinciCommunicatie, &QAction::triggered, this, Guarded([this] { DavinciCommunicatie(); }));
    FRaadpleegDavinci = Named<QAction>(S("ActRaadpleegDavinci"), S("Raadpleeg Davinci"), this);
    connect(FRaadpleegDavinci, &QAction::triggered, this, Guarded([this] { RaadpleegDavinci(); }));
    bar->addAction(FDavinciCommunicatie);
    bar->addAction(FRaadpleegDavinci);
    FBVernieuwen = Named<QToolButton>(S("BVernieuwen"), this);
    FBVernieuwen->setText(S("Vernieuwen"));
    FBVernieuwen->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(FBVernieuwen, &QToolButton::clicked, this, Guarded([this] { Vernieuwen(); }));
    bar->addWidget(FBVernieuwen);

    auto* grid = Named<TQumoDBgrid>(S("GRVrijstellingen"), this);
    grid->SetDataSource(FDSVrijstellingen);

    auto* detail = new QWidget(this);
    auto* velden = new QGridLayout(detail);
    using Buddylabel::Label;
    FModuleCode = Named<TQumoDBEdit>(S("EDModule"), detail);
    FModuleCode->setReadOnly(true);
    FModuleCode->Bind(FDSVrijstellingen, S("VOM_OMSCHRIJVING"));
    FBModule = Named<QToolButton>(S("BModule"), detail);
    FBModule->setText(S("..."));
    FBModule->setToolTip(S("Modulevariant kiezen"));
    connect(FBModule, &QToolButton::clicked, this, Guarded([this] { KiesModuleVariant(); }));
    FDatum = Basescreens::DateBox(detail, S("DEDatum"));
    FDatum->Bind(FDSVrijstellingen, S("VVS_DATUM"));
    FReden = Named<TQumoDBEdit>(S("EDReden"), detail);
    FReden->Bind(FDSVrijstellingen, S("VVS_REDEN"));
    FGrond = Named<TQumoLookupEdit>(S("LUVrijstellingsgrond"), detail);
    FGrond->SetLookupDataSet(FGronden, S("P_ID"), S("P_OMSCHRIJVING"));
    FGrond->Bind(FDSVrijstellingen, S("VVS_VRIJSTELLINGSGROND_FKP"));
    FOpleidingsVariant = Named<TQumoLookupEdit>(S("LUOpleidingsVariant"), detail);
    FOpleidingsVariant->SetLookupDataSet(FVarianten, S("CIO_ID"), S("VOO_OMSCHRIJVING"));
    FOpleidingsVariant->Bind(FDSVrijstellingen, S("VVS_VWOINGOPLEIDINGSVARIANT_FK"));
    FTaal = Named<TQumoLookupEdit>(S("LUOnderwijstaal"), detail);
    FTaal->SetLookupDataSet(FTalen, S("P_ID"), S("P_OMSCHRIJVING"));
    FTaal->Bind(FDSVrijstellingen, S("VVS_ONDERWIJSTAAL_FK"));
    FInstelling = Named<TQumoDBEdit>(S("EDInstelling"), detail);
    FInstelling->Bind(FDSVrijstellingen, S("VVS_INSTELLING"));
    FDossier = Named<TQumoDBCheckFlags>(S("CBDossierOntvangen"), detail);
    FDossier->setText(S("Dossier &ontvangen"));
    // The last argument is a bit number, not a mask: this box is bit 0 of VVS_FLAGS and the
    // Davinci box is bit 1, the bit that cDavinciMelden tests with mask 2. Keep the two in step.
    FDossier->Bind(FDSVrijstellingen, S("VVS_FLAGS"), 0);
    FDavinci = Named<TQumoDBCheckFlags>(S("CBDavinciMelden"), detail);
    FDavinci->setText(S("Aan Davinci melden"));
    FDavinci->Bind(FDSVrijstellingen, S("VVS_FLAGS"), 1);
    // The row counter goes up with the last widget of each row, so a widget added to a row must
    // come before the one that has r++.
    int r = 0;
    velden->addWidget(Label(S("Module"), FModuleCode, detail), r, 0);
    velden->addWidget(FModuleCode, r, 1);
    velden->addWidget(FBModule, r++, 2);
    velden->addWidget(Label(S("Datum vrijstelling"), FDatum, detail), r, 0);
    velden->addWidget(FDatum, r++, 1);
    velden->addWidget(Label(S("&Reden vrijstelling"), FReden, detail), r, 0);
    velden->addWidget(FReden, r++, 1);
    velden->addWidget(Label(S("&Vrijstellingsgrond"), FGrond, detail), r, 0);
    velden->addWidget(FGrond, r++, 1);
    velden->addWidget(Label(S("&Opleidingsvariant"), FOpleidingsVariant, detail), r, 0);
    velden->addWidget(FOpleidingsVariant, r++, 1);
    velden->addWidget(Label(S("&Onderwijs&taal"), FTaal, detail), r, 0);
    velden->addWidget(FTaal, r++, 1);
    velden->addWidget(Label(S("I&nstelling"), FInstelling, detail), r, 0);
    velden->addWidget(FInstelling, r++, 1);
    velden->addWidget(FDossier, r, 1);
    velden->addWidget(FDavinci, r++, 2);
    for (int i = 0; i < 2; ++i) {
        FVrijVeld[i] = Named<TQumoDBEdit>(S("EDVrijVeld%1").arg(i + 1), detail);
        FVrijVeld[i]->Bind(FDSVrijstellingen, S("VVS_VRIJVELD%1").arg(i + 1));
        FLabelVeld[i] = Label(S("Vrij veld %1").arg(i + 1), FVrijVeld[i], detail);
        FLabelVeld[i]->setObjectName(S("LBVrijVeld%1").arg(i + 1));
        velden->addWidget(FLabelVeld[i], r, 0);
        velden->addWidget(FVrijVeld[i], r++, 1);
    }
    // The index runs from 0, the names from 1: index 0 is bound to VVS_VRIJPARAM1_FKP and uses the
    // list in FParams[0], which LaadParams fills with type "VVVP1".
    for (int i = 0; i < 5; ++i) {
        FVrijParam[i] = Named<TQumoLookupEdit>(S("LUVrijParam%1").arg(i + 1), detail);
        FVrijParam[i]->SetLookupDataSet(FParams[i], S("P_ID"), S("P_OMSCHRIJVING"));
        FVrijParam[i]->Bind(FDSVrijstellingen, S("VVS_VRIJPARAM%1_FKP").arg(i + 1));
        FLabelParam[i] = Label(S("Vrije parameter %1").arg(i + 1), FVrijParam[i], detail);
        FLabelParam[i]->setObjectName(S("LBVrijParam%1").arg(i + 1));
        velden->addWidget(FLabelParam[i], r, 0);
        velden->addWidget(FVrijParam[i], r++, 1);
    }
    // What travels to Davinci.
    const QString kleur = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name());
    for (QWidget* w : std::initializer_list<QWidget*>{FOpleidingsVariant, FModuleCode, FDatum, FGrond, FDavinci})
        w->setStyleSheet(kleur);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    layout->addWidget(detail);
}

TQumoClientDataSet* TVWOVrijstellingenForm::CDSLabels() const { return FLabels; }

void TVWOVrijstellingenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        TField* overzicht = VeldVan(*this, master, "IS_ID", "Kon overzicht met instelling ID niet vinden");
        // These pointers are set before the base class receives the master, because AfterOpen and
        // AfterInsert read them. The fields belong to the master's datasets, not to this form.
        FIUID = VeldVan(*this, master, "IU_ID", "Kon de inuit niet bepalen.");
        FISID = VeldVan(*this, master, "IS_ID", "Kon de instelling niet bepalen.");
        FLLID = VeldVan(*this, master, "LL_ID", "Kon de leerling niet bepalen.");
        Q_UNUSED(overzicht);
        // The school is optional, unlike the ids above: without it FSCID is null and MasterID
        // gives -1.
        TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
        FSCID = school && school->DataSet() ? school->DataSet()->FieldByName(S("SC_ID")) : nullptr;
        // Needs no null check, because the lookup of LL_ID above has already raised if no source
        // has that field. FindField gives null for an absent column, which Insz allows for.
        TDataSource* cursist = FindDataSourceWithField(master, S("LL_ID"));
        FRijksregister = cursist->DataSet()->FindField(S("LL_RIJKSREGISTERNR"));
        FBisnummer = cursist->DataSet()->FindField(S("LL_BISNUMMER"));
        FGronden->Open();
        FTalen->Open();
    }
    TQumoDBForm::DoSetMasterBrowser(master);
    PasBewerkenAan();
}

// Reads an id from the master's current row. A null pointer, a closed or empty dataset and a null
// value all give -1, so no id is taken from a list without rows.
int TVWOVrijstellingenForm::MasterID(TField* field) const
{
    return field && field->DataSet() && field->DataSet()->Active() && !field->DataSet()->IsEmpty() ? Geheel(field) : -1;
}

void TVWOVrijstellingenForm::BindVelden(TDataSet& ds)
{
    ds.ShowOnlyFields({{"VMV_CODE", "Modulevariant"},
                       {"VOM_CODE", "Module"},
                       {"VOM_OMSCHRIJVING", "Omschrijving"},
                       {"VVS_DATUM", "Datum vrijstelling"},
                       {"VVS_REDEN", "Reden vrijstelling"},
                       {"VVS_DAVINCI", "DaVinci ?"}});
    ds.FieldByName(S("VVS_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    // Makes the date mandatory, so a post without one fails, also in the loop of
    // KiesModuleVariant.
    ds.FieldByName(S("VVS_DATUM"))->SetRequired(true);
}

// An empty or closed list and a row being inserted count as own, so that adding stays possible.
// Otherwise the row's enrolment must equal the master's current one.
bool TVWOVrijstellingenForm::EigenVrijstelling() const
{
    if (!FVrijstellingen->Active() || FVrijstellingen->IsEmpty())
        return true;
    if (FVrijstellingen->State() == dsInsert)
        return true;
    return Geheel(FVrijstellingen->FieldByName(S("VVS_INUIT_FK"))) == MasterID(FIUID);
}

void TVWOVrijstellingenForm::PasBewerkenAan()
{
    if (!FBModule)
        return;
    const bool eigen = EigenVrijstelling();
    FBModule->setEnabled(eigen);
    FReden->setEnabled(eigen);
    FDossier->setEnabled(eigen);
    FOpleidingsVariant->setEnabled(eigen);
    const bool rij = FVrijstellingen->Active() && !FVrijstellingen->IsEmpty();
    // Needs at least one of the bits 1 to 3 in the rights mask (a mask of 1 gives 0, a mask of 4
    // passes), and a current row that has a VVS_DAVINCIID. The row test comes first, so the field
    // is not read from an empty list.
    FDavinciCommunicatie->setEnabled((RightsMask() & 0xE) != 0 && FISID != nullptr && rij
                                     && !FVrijstellingen->FieldByName(S("VVS_DAVINCIID"))->IsNull());
    FRaadpleegDavinci->setEnabled(FLLID != nullptr && FISID != nullptr);
}

// An exemption that is not to be reported is saved without these checks: flags 1 returns at once,
// flags 3 goes on. For the rest DavinciVrijstellingFout returns the reason for refusal, or an
// empty text when the row may be saved.
void TVWOVrijstellingenForm::VrijstellingBeforePost(TDataSet& ds)
{
    if ((ds.FieldByName(S("VVS_FLAGS"))->AsInteger() & cDavinciMelden) == 0)
        return;
    const int cio = Geheel(ds.FieldByName(S("VVS_VWOINGOPLEIDINGSVARIANT_FK")));
    // Both dates stay invalid when no training variant is chosen or it is not in the list; the
    // rule receives them like that.
    QDate van;
    QDate tot;
    if (cio > 0 && FVarianten->Active() && FVarianten->Locate(S("CIO_ID"), cio)) {
        van = FVarianten->FieldByName(S("CIO_VAN"))->AsDate();
        tot = FVarianten->FieldByName(S("CIO_TOT"))->AsDate();
    }
    const QString fout = Vwoklashulpregels::DavinciVrijstellingFout(
        cio > 0, Geheel(ds.FieldByName(S("VVS_VWOMODULEVARIANT_FK"))) > 0, ds.FieldByName(S("VVS_DATUM"))->AsDate(),
        Geheel(ds.FieldByName(S("VVS_VRIJSTELLINGSGROND_FKP"))) > 0, QDate::currentDate(), van, tot);
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
}

// --- module variants

void TVWOVrijstellingenForm::ZetModule(TDataSet& ds, int vmvID, const TVWOSelectModuleVariantForm& dialoog)
{
    ds.FieldByName(S("VVS_VWOMODULEVARIANT_FK"))->SetValue(vmvID);
    TQumoClientDataSet* lijst = dialoog.Getoond();
    if (vmvID == dialoog.VMV_ID) {
        ds.FieldByName(S("VMV_CODE"))->SetAsString(dialoog.VMV_CODE);
        ds.FieldByName(S("VOM_CODE"))->SetAsString(dialoog.VOM_CODE);
        ds.FieldByName(S("VOM_OMSCHRIJVING"))->SetAsString(dialoog.ModuleOmschrijving);
    } else if (lijst && lijst->Active()) {
        for (const char* veld : {"VMV_CODE", "VOM_CODE", "VOM_OMSCHRIJVING"})
            ds.FieldByName(S(veld))->SetValue(lijst->Lookup(S("VMV_ID"), vmvID, S(veld)));
    }
}

void TVWOVrijstellingenForm::KiesModuleVariant()
{
    if (!FISID)
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen."));
    if (!FVrijstellingen->Active())
        return;
    const bool nieuw = FVrijstellingen->State() == dsInsert;
    TVWOSelectModuleVariantForm dialoog(this, nieuw);
    dialoog.InitDataModule(*DMQumo(), MasterID(FISID));
    // With no row at all there is no variant to preselect, so the dialog gets -1 instead of a
    // field read from an empty list.
    dialoog.SetVMVID(FVrijstellingen->IsEmpty() && !nieuw
                         ? -1
                         : Geheel(FVrijstellingen->FieldByName(S("VVS_VWOMODULEVARIANT_FK"))));
    const int cio = Geheel(FVrijstellingen->FieldByName(S("VVS_VWOINGOPLEIDINGSVARIANT_FK")));
    if (cio > 0 && FVarianten->Locate(S("CIO_ID"), cio))
        dialoog.SetOpleiding(FVarianten->FieldByName(S("VOO_OMSCHRIJVING"))->AsString(),
                             FVarianten->FieldByName(S("VOO_ID"))->AsInteger());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    QList<int> ids;
    // A single choice is written into the current row and left unposted, so the user can still
    // complete, save or cancel it. Edit runs the BeforeEdit check, so another enrolment's row is
    // refused here.
    if (!dialoog.GetIsMultiSelection(ids)) {
        if (FVrijstellingen->State() != dsInsert && FVrijstellingen->State() != dsEdit)
            FVrijstellingen->Edit();
        ZetModule(*FVrijstellingen, dialoog.VMV_ID, dialoog);
        FVrijstellingen->FieldByName(S("VVS_REDEN"))->SetAsString(dialoog.RedenVrijstelling);
        if (dialoog.GetDavinciMelden())
            FVrijstellingen->FieldByName(S("VVS_FLAGS"))->SetAsInteger(cDavinciMelden);
        return;
    }
    // One exemption per chosen module variant: the first is the one being
    // inserted, each further one a new insert. They go to the server
    // together, so the list above stays where it is while they are made;
    // each one refused (here or by the server) is reported.
    int dialoogCio = -1;
    // The dialog works with VOO_ID while the exemption stores CIO_ID, so the choice is translated
    // through the participant's variants. Without a match it stays -1 and the loop leaves the
    // field alone.
    if (dialoog.VOO_ID > 0 && FVarianten->Active() && FVarianten->Locate(S("VOO_ID"), dialoog.VOO_ID))
        dialoogCio = FVarianten->FieldByName(S("CIO_ID"))->AsInteger();
    // Read before the loop, as the current row changes with each Append; every new row then gets
    // the enrolment of the first.
    const QVariant verblijf = FVrijstellingen->FieldByName(S("VVS_INUIT_FK"))->Value();
    const bool autoCommit = FVrijstellingen->AutoCommit();
    FVrijstellingen->SetAutoCommit(false);
    // Restores the old commit mode on every way out, including an exception halfway through the
    // loop.
    const auto terug = qScopeGuard([this, autoCommit] { FVrijstellingen->SetAutoCommit(autoCommit); });
    int geweigerd = 0;
    for (int i = 0; i < ids.size(); ++i) {
        if (i > 0)
            FVrijstellingen->Append();
        TQumoClientDataSet& ds = *FVrijstellingen;
        ds.FieldByName(S("VVS_INUIT_FK"))->SetValue(verblijf);
        ZetModule(ds, ids.at(i), dialoog);
        // Date, ground and reason are filled in only where still empty, so what the user had typed
        // in the first row wins over the dialog. The appended rows take the dialog's values.
        if (ds.FieldByName(S("VVS_DATUM"))->IsNull() && dialoog.GetVrijstellingDatum().isValid())
            ds.FieldByName(S("VVS_DATUM"))->SetAsDate(dialoog.GetVrijstellingDatum());
        if (ds.FieldByName(S("VVS_VRIJSTELLINGSGROND_FKP"))->IsNull() && dialoog.GetTypeVrijstelling() > 0)
            ds.FieldByName(S("VVS_VRIJSTELLINGSGROND_FKP"))->SetValue(dialoog.GetTypeVrijstelling());
        if (ds.FieldByName(S("VVS_REDEN"))->AsString().isEmpty())
            ds.FieldByName(S("VVS_REDEN"))->SetAsString(dialoog.RedenVrijstelling);
        if (dialoogCio > 0)
            ds.FieldByName(S("VVS_VWOINGOPLEIDINGSVARIANT_FK"))->SetValue(dialoogCio);
        if (dialoog.GetDavinciMelden())
            ds.FieldByName(S("VVS_FLAGS"))->SetAsInteger(cDavinciMelden);
        try {
            ds.Post();
        } catch (const std::exception&) {
            // A failed post leaves the row in insert state; cancelling removes it, so the next
            // Append does not have to post it again.
            ds.Cancel();
            ++geweigerd;
        }
    }
    // Adds the server's refusals to the local ones. Of four chosen variants, one failing in Post
    // and one refused by the server make two messages and two saved exemptions.
    geweigerd += FVrijstellingen->ApplyUpdates(-1);
    // Drops the refused rows that are still pending before the list is read again; the reopened
    // list then shows what the server holds.
    FVrijstellingen->CancelUpdates();
    for (int i = 0; i < geweigerd; ++i)
        Qumodlg::MessageDlg(S("Fout bij het bewaren van een vrijstelling uit de lijst\r\nVermoedelijk bestaat deze al "
                              "voor de gekozen modulevariant."),
                            mtError, {mbOK});
    FVrijstellingen->Close();
    FVrijstellingen->Open();
}

// --- Davinci

QString TVWOVrijstellingenForm::Insz() const
{
    return Vwoklashulpregels::Insz(FRijksregister ? FRijksregister->AsString() : QString(),
                                   FBisnummer ? FBisnummer->AsString() : QString());
}

void TVWOVrijstellingenForm::DavinciCommunicatie()
{
    // The action is enabled only for a row with a Davinci id, so this test also protects direct
    // calls and the field reads below.
    if (!FDavinciCommunicatie->isEnabled())
        return;
    auto* dialoog = new TDepartementCallsDialog(nullptr);
    // The unique_ptr owns the dialog. Were it also to delete itself on closing, it would be
    // destroyed twice.
    dialoog->setAttribute(Qt::WA_DeleteOnClose, false);
    const std::unique_ptr<TDepartementCallsDialog> weg(dialoog);
    dialoog->SetHeader(S("Davinci communicatie voor vrijstelling %s "),
                       {FVrijstellingen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString()});
    // The key values travel as one comma-separated text, for example "LL_ID=5,SC_ID=3,VVS_ID=9".
    // An unknown school goes along as SC_ID=-1.
    dialoog->InitData(DMQumo(), S(cDavinciCallsProvider),
                      S("LL_ID=") + QString::number(MasterID(FLLID)) + S(",SC_ID=") + QString::number(MasterID(FSCID))
                          + S(",VVS_ID=") + FVrijstellingen->FieldByName(S("VVS_ID"))->AsString());
    dialoog->ShowModal();
}

void TVWOVrijstellingenForm::RaadpleegDavinci()
{
    if (!FLLID || !FISID)
        return;
    TVWORaadpleegVrijstellingenForm dialoog(this);
    dialoog.Init(Insz(), MasterID(FISID), MasterID(FLLID), DMQumo());
    dialoog.ShowModal();
    // The list is read again whatever the user did in the dialog, so changes on the server become
    // visible.
    if (FVrijstellingen->Active()) {
        FVrijstellingen->Close();
        FVrijstellingen->Open();
    }
}

// --- free fields and parameters

void TVWOVrijstellingenForm::LaadParams()
{
    const int instelling = FGeladenIS;
    for (int i = 0; i < 5; ++i) {
        // Closed and reopened because the type and institution are parameters of the query. The
        // types run from "VVVP1" to "VVVP5", in the order of the lookups on the panel.
        FParams[i]->Close();
        FParams[i]->FetchParams();
        FParams[i]->ParamByName(S("P_TYPE"))->SetAsString(S("VVVP%1").arg(i + 1));
        FParams[i]->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
        FParams[i]->Open();
    }
    FLabels->Close();
    FLabels->FetchParams();
    FLabels->ParamByName(S("P_TYPE"))->SetAsString(S("VVVVC"));
    FLabels->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
    FLabels->Open();
    // The new names are shown at once; otherwise they would wait for the next scroll.
    ToonLabels();
}

// Puts the institution's own names on the free fields and parameters. LabelVan splits each code
// into a kind and a number: a field with number 2 goes to FLabelVeld[1], a parameter with number 5
// to FLabelParam[4]. It also runs on each scroll, hence the early return while the names are not
// loaded.
void TVWOVrijstellingenForm::ToonLabels()
{
    if (!FLabels->Active())
        return;
    for (FLabels->First(); !FLabels->Eof(); FLabels->Next()) {
        const QString code = FLabels->FieldByName(S("P_CODE"))->AsString().trimmed();
        const Vwoklashulpregels::TLabel soort = Vwoklashulpregels::LabelVan(code);
        QLabel* label = nullptr;
        if (soort.Veld && soort.Nummer >= 1 && soort.Nummer <= 2)
            label = FLabelVeld[soort.Nummer - 1];
        else if (!soort.Veld && soort.Nummer >= 1 && soort.Nummer <= 5)
            label = FLabelParam[soort.Nummer - 1];
        // A code that fits neither two fields nor five parameters is an error, not a row to skip.
        // More free fields need a larger range here as well as more widgets.
        if (!label)
            Qumoutils::RaiseClientError(S("Interne fout, kan label voor parameter \"%1\" niet vinden.").arg(code));
        label->setText(FLabels->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

void TVWOVrijstellingenForm::Vernieuwen()
{
    // Sets the institution first, as LaadParams reads it from FGeladenIS, and loads without
    // comparing, so renamed parameters of the same institution come in too.
    FGeladenIS = MasterID(FISID);
    LaadParams();
}

// --- printing

bool TVWOVrijstellingenForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Remembered for DoOnGetPrintParams, which is not told the report name. An empty name stands
    // for the list.
    FRapport = reportName.isEmpty() ? S(cLijst) : reportName;
    if (MasterID(FLLID) <= 0)
        Qumoutils::RaiseClientError(S("Kon de leerling niet bepalen."));
    if (MasterID(FISID) <= 0)
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen."));
    // The letter alone needs a signatory. Raising when none is chosen stops the printing before
    // the parameters are made up.
    if (FRapport == QLatin1String(cBrief)) {
        FOndertekenaar.Init();
        FOndertekenaar = GetStudiebewijsOndertekenaar(DMQumo(), MasterID(FISID), false, FOndertekenaar);
        if (FOndertekenaar.FICID <= 0)
            Qumoutils::RaiseClientError(S("Er is geen ondertekenaar. Het afdrukken is geannuleerd"));
    }
    return true;
}

void TVWOVrijstellingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Gives for example "LL_ID=5" and "IS_ID=7", with "IC_ID=3" added for the letter. It relies on
    // DoBeforePrint having set FRapport and the signatory for this same print.
    params << S("LL_ID=%1").arg(MasterID(FLLID)) << S("IS_ID=%1").arg(MasterID(FISID));
    if (FRapport == QLatin1String(cBrief))
        params << S("IC_ID=%1").arg(FOndertekenaar.FICID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOVrijstellingenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // With a print manager the name is resolved against the reports in the Qt resource path given
    // here; without one the base class name is returned unchanged.
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/careers/reports")) : fileName;
}
