/*
 * Fetches the expense allowances of staff for a school, a governing body or one staff member, and
 * lets the user print them, mark them as paid, export them or mail them. The base form builds the
 * screen; each derived form supplies its selection, its reports and the conditions under which
 * they are offered. Ophalen turns the selection into job data, runs the job and opens the rows
 * stored under FJobID, which the prints, the statements and the payment steps then use. While rows
 * are shown the selection panel is locked, so that selection and rows keep matching until
 * Leegmaken. Changes to the selection or the rows go through UpdateActions, which decides what is
 * enabled.
 */
#include "Frmonkostenvergoeding.h"

#include "Adminprefs.h"
#include "Dlgbelcotax.h"
#include "Frmdocoverzicht.h"
#include "Onkostbetaalopdracht.h"
#include "Schermdelen.h"
#include "net/Massmailer.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cRijenProvider = "DSPOnkostenVergoeding";
// Fetching, cleaning and marking as paid all run under this one job number; the job data tells
// them apart.
constexpr int cJob = Onkostenregels::JobOnkostenvergoeding;

// A null pointer, a closed data set and one without rows all count as empty. The order of the
// tests matters: the pointer is checked before it is used, and IsEmpty is asked of an open data
// set only.
bool IsLeeg(const TDataSet* ds)
{
    return !ds || !ds->Active() || ds->IsEmpty();
}

} // namespace

// --- TOnkostenVergoedingBaseForm

TOnkostenVergoedingBaseForm::TOnkostenVergoedingBaseForm(QWidget* parent, const TSoort& soort)
    : TQumoDBForm(parent), FSoort(soort)
{
    SetGroup(S("Documenten"));
    // The form per staff member takes its person from the master, so CDSSelectie and LESelectie
    // are not created there. Code shared by the three forms has to test them for null.
    if (!soort.PerPersoneel) {
        CDSSelectie = CreateClientDataSet(S(soort.Provider), S("CDSSelectie"));
        CDSSelectie->SetReadOnly(true);
    }
    // The unique_ptr hands the data set over to the form; the cast only gets the parameter type
    // back, because IDFromCode is needed on some of these sets.
    CDSTypes = static_cast<TQumoParamClientDataset*>(
        AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPBZ"))));
    // Opening the types fills the tick list, so LBTypes is empty until InitDataModule has opened
    // this set.
    CDSTypes->AfterOpen = [this](TDataSet&) { TypesGeopend(); };

    CDSRijen = CreateClientDataSet(S(cRijenProvider), S("CDSRijen"));
    CDSRijen->SetReadOnly(true);
    CDSRijen->SetIDField(S("J_ID"));
    // Soort does not come from the provider: it is worked out per row from J_TYPERECORD and
    // whether the form is per staff member. It has to be added before the set opens, since
    // AfterOpen looks it up by name.
    CDSRijen->AddCalcField(S("Soort"), TFieldType::ftString, 35);
    CDSRijen->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("Soort"))->SetAsString(
            Onkostenregels::Soort(ds.FieldByName(S("J_TYPERECORD"))->AsInteger(), FSoort.PerPersoneel));
    };
    // Runs at each fetch, because Ophalen closes and reopens the rows. Column visibility is
    // therefore decided again from the boxes ticked for that fetch.
    CDSRijen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_LONGTEXT1", "Naam"}, {"J_LONGTEXT2", "Voornaam"}, {"J_TEXT1", "Stamboeknummer"},
                             {"J_TEXT2", "Rijksregisternummer"}, {"J_DATE1", "Geboortedatum"},
                             {"J_DATE2", "Eerste datum"}, {"J_DATE3", "Laatste datum"}, {"J_CURRENCY1", "Bedrag"},
                             {"PS_BANKREKENING", "Bankrekening"}, {"PS_BANKREKENINGBIC", "BIC"},
                             {"KEAWGEENERNSTNORM", "KEAW niet ernst. norm."}, {"KEAWERNSTNORM", "KEAW ernst. norm."},
                             {"KEAWBEWIJS", "KEAW bewijsstukken"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "PS_ID", "DV_ID", "SC_ID", "J_CURRENCY2",
                       "J_CURRENCY3", "J_CURRENCY4", "J_CURRENCY5", "PS_EMAIL"});
        ds.FieldByName(S("J_CURRENCY1"))->SetDisplayFormat(S("0.00"));
        // The three KEAW columns appear only when that type exists in the list and is ticked;
        // otherwise they would stand empty of meaning beside the other types.
        const bool keaw = TypeAanwezig(S("KEAW")) && Aangevinkt(S("KEAW"));
        for (const char* name : {"KEAWGEENERNSTNORM", "KEAWERNSTNORM", "KEAWBEWIJS"})
            ds.FieldByName(S(name))->SetVisible(keaw);
        ds.FieldByName(S("Soort"))->SetVisible(CBOpsplitsen->isChecked());
        // The school of each row only where the rows span several schools.
        if (TField* school = ds.FindField(S("School")))
            school->SetVisible(FSoort.Mode == 2);
        UpdateActions();
    };
    // Closing the rows must also switch off the payment and statement actions, which depend on
    // rows being there.
    CDSRijen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    DSRijen = CreateDataSource(CDSRijen);
    SetMainDataSource(DSRijen);
    SetFieldsToParams({S("PS_ID"), S("DV_ID"), S("SC_ID")});
    AddFormLink(S("Fiche personeelslid"), S("Fiche personeelslid"), S("TPersoneelFicheForm"));
    AddFormLink(S("Dienstverbanden personeelslid"), S("Dienstverbanden personeelslid"), S("TDienstVerbandForm"));
    AddFormLink(S("Bezoldigingen personeelslid"), S("Bezoldigingen personeelslid"),
                S("TPersoneelBezoldigingPerSchoolForm"));

    // The selection.
    PNTop = new QWidget(this);
    PNTop->setObjectName(S("PNTop"));
    auto* top = new QFormLayout(PNTop);
    auto* noot = new QLabel(S("<b>Voordelen alle aard</b> moeten doorgestuurd worden via WebZerozu. Agodi plaatst ze "
                              "dan op fiche 281.10"),
                            PNTop);
    noot->setObjectName(S("LBNoot"));
    top->addRow(noot);
    if (!soort.PerPersoneel) {
        LESelectie = Named<TQumoLookupEdit>(S(soort.Mode == 2 ? "LEIM" : "LESchool"), PNTop);
        LESelectie->SetLookupDataSet(CDSSelectie, S(soort.Key), S(soort.Display));
        LESelectie->OnChange = [this] { UpdateActions(); };
        top->addRow(S(soort.Mode == 2 ? "Inrichtende &macht" : "&School"), LESelectie);
    }
    DEBegindatum = new TQumoDBDateEdit(PNTop);
    DEBegindatum->setObjectName(S("DEBegindatum"));
    DEEinddatum = new TQumoDBDateEdit(PNTop);
    DEEinddatum->setObjectName(S("DEEinddatum"));
    const auto periode = Onkostenregels::StandaardPeriode(Adminprefs::WerkDatum().date());
    // The dates are set before textChanged is connected, so filling in the default period does not
    // trigger UpdateActions.
    DEBegindatum->SetDate(periode.first);
    DEEinddatum->SetDate(periode.second);
    connect(DEBegindatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    connect(DEEinddatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    auto* datums = new QHBoxLayout;
    datums->addWidget(DEBegindatum);
    auto* totLabel = new QLabel(S("&tot"), PNTop);
    totLabel->setBuddy(DEEinddatum);
    datums->addWidget(totLabel);
    datums->addWidget(DEEinddatum);
    auto* vanLabel = new QLabel(S("Datum &van"), PNTop);
    vanLabel->setBuddy(DEBegindatum);
    top->addRow(vanLabel, datums);
    LBTypes = new QListWidget(PNTop);
    LBTypes->setObjectName(S("LBTypes"));
    // Ticking a type changes an item, and at least one ticked type is part of what the base form
    // requires before fetching.
    connect(LBTypes, &QListWidget::itemChanged, this, [this] { UpdateActions(); });
    top->addRow(S("&Type bezoldiging"), LBTypes);
    // Creates a tick box, stores it in the member passed by reference and connects it, so that
    // each box leads to a fresh UpdateActions. The pointer has to be a reference, or the member
    // would stay unset.
    const auto box = [&](QCheckBox*& target, const char* name, const char* caption) {
        target = Named<QCheckBox>(S(name), S(caption), PNTop);
        connect(target, &QCheckBox::toggled, this, [this] { UpdateActions(); });
        top->addRow(target);
    };
    box(CBAlleenNietBetaald, "CBAlleenNietBetaald", "Alleen niet betaalde records beschouwen");
    box(CBOpsplitsen, "CBOpsplitsen", "Vervoerskosten en fietsvergoeding &opsplitsen");
    box(CBPlaffoneren, "CBPlaffoneren", "Bedrag &Plaffoneren");
    box(CBAlleenBetaald, "CBAlleenBetaald", "Alleen betaalde records beschouwen");
    box(CBNMBS, "CBNMBS", "Factuur &NMBS");
    box(CBDeLijn, "CBDeLijn", "Factuur de &lijn");
    // The invoices of the railway and bus companies are not passed on.
    CBNMBS->setVisible(false);
    CBDeLijn->setVisible(false);
    // Hidden at first; InitDataModule shows it again when the database has the code for the cap.
    CBPlaffoneren->setVisible(false);
    if (soort.PerPersoneel)
        CBPlaffoneren->setVisible(false);

    AExecute = new QAction(S("&Ophalen"), this);
    AExecute->setObjectName(S("AExecute"));
    connect(AExecute, &QAction::triggered, this, Guarded([this] { Ophalen(); }));
    AClear = new QAction(S("&Leegmaken"), this);
    AClear->setObjectName(S("AClear"));
    connect(AClear, &QAction::triggered, this, Guarded([this] { Leegmaken(); }));
    // One button serves two actions: it starts as Ophalen, becomes Leegmaken after a fetch and
    // changes back when the rows are cleared.
    BExecute = new QToolButton(this);
    BExecute->setObjectName(S("BExecute"));
    BExecute->setDefaultAction(AExecute);

    auto* knoppen = Named<QToolBar>(S("TBOnkosten"), this);
    APay = knoppen->addAction(S("Als betaald aand&uiden op:"));
    APay->setObjectName(S("APay"));
    connect(APay, &QAction::triggered, this, Guarded([this] { AlsBetaald(); }));
    DEBetaaldOP = new TQumoDBDateEdit(this);
    DEBetaaldOP->setObjectName(S("DEBetaaldOP"));
    knoppen->addWidget(DEBetaaldOP);
    // Not connected here: the forms per school and per governing body each attach their own kind
    // of payment order to it.
    ACoda = knoppen->addAction(S("&Betaalopdracht"));
    ACoda->setObjectName(S("ACoda"));
    AEnableFiches28110 = knoppen->addAction(S("Fiches 2&81.10"));
    AEnableFiches28110->setObjectName(S("AEnableFiches28110"));
    auto* fiches = new QMenu(this);
    AFiche28110 = fiches->addAction(S("Bestand voor Belcotax"));
    AFiche28110->setObjectName(S("AFiche28110"));
    connect(AFiche28110, &QAction::triggered, this, Guarded([this] { BelcotaxBestand(); }));
    AMail = fiches->addAction(S("Mailen"));
    AMail->setObjectName(S("AMail"));
    connect(AMail, &QAction::triggered, this, Guarded([this] { Mailen(); }));
    CDSAdresTypes = static_cast<TQumoParamClientDataset*>(
        AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPAD"))));
    CDSFiches = CreateClientDataSet(S("DSPTerugVorderingBelcoTax"), S("CDSFiches"));
    CDSFiches->SetReadOnly(true);
    AEnableFiches28110->setMenu(fiches);
    // Payment orders and tax statements are made for a whole school or governing body, so the form
    // per staff member hides both.
    if (soort.PerPersoneel) {
        ACoda->setVisible(false);
        AEnableFiches28110->setVisible(false);
    }

    DBGRijen = Schermdelen::Grid(this, "DBGRijen", DSRijen);
    PBProgress = new QProgressBar(this);
    PBProgress->setObjectName(S("PBProgress"));
    PBProgress->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PNTop);
    layout->addWidget(BExecute, 0, Qt::AlignLeft);
    layout->addWidget(DBGRijen, 1);
    layout->addWidget(knoppen);
    layout->addWidget(PBProgress);
    resize(900, 640);
}

void TOnkostenVergoedingBaseForm::InitDataModule()
{
    // CDSSelectie is null in the form per staff member, and a set that is already open is left as
    // it is.
    if (CDSSelectie && !CDSSelectie->Active())
        CDSSelectie->Open();
    CDSTypes->Open();
    // The cap only where the database names one ("PLAFONFV").
    if (!FSoort.PerPersoneel) {
        // IDFromCode gives -1 for a code that is not in the list, so the box shows only if the
        // code exists.
        TQumoParamClientDataset* dbpar = DbPar();
        CBPlaffoneren->setVisible(dbpar->IDFromCode(S("PLAFONFV")) != -1);
    }
    UpdateActions();
}

TQumoParamClientDataset* TOnkostenVergoedingBaseForm::DbPar()
{
    // Created at the first call and reused afterwards. The const method Betaalrechten of the form
    // per school cannot call this and reads FDbPar directly, so that member must have been filled
    // before.
    if (!FDbPar)
        FDbPar = static_cast<TQumoParamClientDataset*>(
            AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DBPAR"))));
    FDbPar->Open();
    return FDbPar;
}

void TOnkostenVergoedingBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // A master with the selection's key chooses it.
    if (!LESelectie || !master)
        return;
    // Looks for the selection's own key, SC_ID or IM_ID, in the master. If the key is missing or
    // the master has no rows, the lookup keeps its present choice.
    if (TDataSource* bron = FindDataSourceWithField(master, S(FSoort.Key)))
        if (!IsLeeg(bron->DataSet()))
            LESelectie->SetLookupID(bron->DataSet()->FieldByName(S(FSoort.Key))->AsLargeInt());
}

void TOnkostenVergoedingBaseForm::TypesGeopend()
{
    // LBTypes and SLTypes are parallel lists: row i of the one belongs to entry i of the other.
    // They are cleared and filled together, and sorting or removing rows in only one of them would
    // send the wrong type to the job.
    LBTypes->clear();
    SLTypes.clear();
    CDSTypes->SetIndexFieldNames(S("P_CODE"));
    for (CDSTypes->First(); !CDSTypes->Eof(); CDSTypes->Next()) {
        auto* item = new QListWidgetItem(CDSTypes->FieldByName(S("P_OMSCHRIJVING"))->AsString(), LBTypes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a tick box only for an item that has a check state, so it is set even though
        // unticked is the starting point.
        item->setCheckState(Qt::Unchecked);
        // The item carries the code, which the rules compare, while SLTypes keeps the P_ID, which
        // goes into the job data.
        item->setData(Qt::UserRole, CDSTypes->FieldByName(S("P_CODE"))->AsString());
        SLTypes << CDSTypes->FieldByName(S("P_ID"))->AsString();
    }
    UpdateActions();
}

// Says whether the type exists at all, ticked or not. Aangevinkt gives false both for an unticked
// and for an absent type, so callers that must tell these apart ask both.
bool TOnkostenVergoedingBaseForm::TypeAanwezig(const QString& code) const
{
    for (int i = 0; i < LBTypes->count(); ++i)
        if (LBTypes->item(i)->data(Qt::UserRole).toString().compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TOnkostenVergoedingBaseForm::Aangevinkt(const QString& code) const
{
    // Codes are compared without regard to case, and the first match decides.
    for (int i = 0; i < LBTypes->count(); ++i)
        if (LBTypes->item(i)->data(Qt::UserRole).toString().compare(code, Qt::CaseInsensitive) == 0)
            return LBTypes->item(i)->checkState() == Qt::Checked;
    return false;
}

QStringList TOnkostenVergoedingBaseForm::AangevinkteCodes() const
{
    QStringList codes;
    for (int i = 0; i < LBTypes->count(); ++i)
        if (LBTypes->item(i)->checkState() == Qt::Checked)
            codes << LBTypes->item(i)->data(Qt::UserRole).toString();
    return codes;
}

int TOnkostenVergoedingBaseForm::SelectieID() const
{
    // Without a lookup the answer is -1, which OphalenMogelijk refuses. The form per staff member
    // overrides this and reads its master.
    return LESelectie ? int(LESelectie->GetLookupID()) : -1;
}

// Reads the controls afresh at each call. AlsBetaald relies on this giving the same selection as
// the fetch, which holds because the panel is locked while rows are shown.
Onkostenregels::TSelectie TOnkostenVergoedingBaseForm::Selectie() const
{
    Onkostenregels::TSelectie selectie;
    selectie.ID = SelectieID();
    selectie.Mode = FSoort.Mode;
    for (int i = 0; i < LBTypes->count(); ++i)
        if (LBTypes->item(i)->checkState() == Qt::Checked)
            selectie.Types << SLTypes.value(i);
    selectie.Begin = DEBegindatum->Date();
    selectie.Eind = DEEinddatum->Date();
    selectie.Opsplitsen = CBOpsplitsen->isChecked();
    selectie.AlleenNietBetaald = CBAlleenNietBetaald->isChecked();
    selectie.AlleenBetaald = CBAlleenBetaald->isChecked();
    selectie.Plaffoneren = CBPlaffoneren->isChecked();
    // Tells the rules whether the cap applies to this kind of form at all, separately from whether
    // its box is ticked.
    selectie.MetPlaffoneren = !FSoort.PerPersoneel;
    return selectie;
}

bool TOnkostenVergoedingBaseForm::OphalenMogelijk() const
{
    const Onkostenregels::TSelectie s = Selectie();
    // A period of one day is accepted: from 1 March to 1 March passes, from 2 March to 1 March
    // does not. An ID of -1, meaning nothing chosen, fails the first test.
    return s.ID > 0 && s.Begin.isValid() && s.Eind.isValid() && s.Begin <= s.Eind && !s.Types.isEmpty();
}

Onkostenregels::TBetaalrechten TOnkostenVergoedingBaseForm::Betaalrechten() const
{
    // The base form knows only whether there are rows; the database option, the type codes, BOIM
    // and administrator rights are passed as absent. The form per school fills them in.
    return Onkostenregels::Betaalrechten(false, !IsLeeg(CDSRijen), {}, false, false);
}

void TOnkostenVergoedingBaseForm::UpdateActions()
{
    // Signals can arrive while the constructor is still building the screen, before the actions
    // exist.
    if (!AExecute)
        return;
    AExecute->setEnabled(OphalenMogelijk());
    const bool rijen = !IsLeeg(CDSRijen);
    const Onkostenregels::TBetaalrechten rechten = Betaalrechten();
    APay->setEnabled(rechten.AlsBetaald);
    DEBetaaldOP->setEnabled(rechten.AlsBetaald);
    ACoda->setEnabled(rechten.Betaalopdracht);
    // The menu needs rows and a selection for which the statements are offered, so the form per
    // school or governing body can close it through RapportAangeboden.
    AEnableFiches28110->setEnabled(rijen && RapportAangeboden(S("Loonfiches")));
}

bool TOnkostenVergoedingBaseForm::RapportAangeboden(const QString&) const
{
    return true;
}

void TOnkostenVergoedingBaseForm::Ophalen()
{
    // Checked again here, so the job does not start on an incomplete selection even if the action
    // is triggered some other way.
    if (!OphalenMogelijk())
        return;
    const Onkostenregels::TSelectie selectie = Selectie();
    const QVariantList data = Onkostenregels::JobData(selectie);
    // The first fetch obtains a job id and binds the rows to it. Later fetches keep that id and
    // first clean its previous rows, with the data that produced them; otherwise old and new rows
    // would end up under the same id.
    if (FJobID == -1) {
        FJobID = GetJobID();
        CDSRijen->ParamByName(S("jobid"))->SetValue(FJobID);
    } else {
        CleanJob(cJob, FJobID, CreateJobData(FJobData));
    }
    ExecuteJob(cJob, FJobID, CreateJobData(data));
    // Stored only once the job has run, because the next CleanJob must receive the data of the
    // fetch whose rows are there.
    FJobData = data;
    // Payment rights are judged on the codes that were fetched, and FOpgehaaldID lets the form per
    // staff member notice that its master has moved to someone else.
    FOpgehaaldeCodes = AangevinkteCodes();
    FOpgehaaldID = selectie.ID;
    // The job id parameter stays the same between fetches, so only closing and reopening brings in
    // the new rows.
    CDSRijen->Close();
    CDSRijen->Open();
    FOpgehaald = true;
    // From here until Leegmaken the selection cannot change, which keeps the period, the types and
    // the options in step with the rows on screen.
    PNTop->setEnabled(false);
    BExecute->setDefaultAction(AClear);
    UpdateActions();
}

void TOnkostenVergoedingBaseForm::Leegmaken()
{
    // FJobID and FJobData are kept on purpose: the rows of the job still exist, and the next
    // Ophalen cleans them.
    PNTop->setEnabled(true);
    CDSRijen->Close();
    BExecute->setDefaultAction(AExecute);
    FOpgehaald = false;
    UpdateActions();
}

void TOnkostenVergoedingBaseForm::AlsBetaald()
{
    const QDate datum = DEBetaaldOP->Date();
    if (!datum.isValid())
        Qumoutils::RaiseClientError(S("Gelieve een geldige betaaldatum in te stellen"));
    // Runs the same job id again with the same selection, now with the payment date and the last
    // argument true, which is what sets it apart from a fetch.
    ExecuteJob(cJob, FJobID, CreateJobData(Onkostenregels::JobData(Selectie(), datum, true)));
}

void TOnkostenVergoedingBaseForm::OpenFiches()
{
    CDSAdresTypes->Open();
    // The set is closed before its parameters change and then opened again, so the statements
    // belong to the latest fetch and not to an earlier one.
    CDSFiches->Close();
    CDSFiches->ParamByName(S("Jobid"))->SetValue(FJobID);
    // The address type goes in as the id that belongs to code O, which is why CDSAdresTypes has to
    // be open first.
    CDSFiches->ParamByName(S("TypeAdres"))->SetValue(CDSAdresTypes->IDFromCode(S("O")));
    CDSFiches->Open();
}

void TOnkostenVergoedingBaseForm::BelcotaxBestand()
{
    // No job id means nothing has been fetched yet, so there are no statements to make.
    if (FJobID == -1)
        return;
    OpenBedrijf();
    OpenFiches();
    TBelcoTaxForm dialog(this);
    // The year comes from the start of the period: a period starting on 1 January 2024 gives
    // statements for 2024, whatever its end date.
    dialog.SetJaar(DEBegindatum->Date().year());
    dialog.FBedrijfDataset = CDSBedrijf;
    dialog.FFicheDataset = CDSFiches;
    dialog.FJobID = FJobID;
    dialog.exec();
}

void TOnkostenVergoedingBaseForm::Mailen()
{
    if (FJobID == -1)
        return;
    OpenFiches();
    const std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    // Leaves before StartSending and before the progress bar shows, so there is nothing to undo
    // when a mailing is already running or no suitable mailer is present.
    if (mailer->Sending() || !mailer->HasDirectMailer(S("Mailen in groep kan enkel met volgende types mailers:")))
        return;
    const int jaar = DEBegindatum->Date().year();
    const QString nummer = Instellingsnummer();
    TCursorGuard cursor;
    mailer->StartSending();
    PBProgress->setMaximum(CDSFiches->RecordCount());
    PBProgress->setValue(0);
    PBProgress->show();
    QString onderwerp = Onkostenregels::MailOnderwerp();
    QStringList tekst = Onkostenregels::MailTekst(jaar).split(u'\n');
    // Drops the piece after the last line break: "a", break, "b", break splits into "a", "b" and
    // an empty string, and the empty one goes.
    tekst.removeLast();
    try {
        for (CDSFiches->First(); !CDSFiches->Eof(); CDSFiches->Next()) {
            // Counts before the address test, so people without an address move the bar too. With
            // 40 statements, 3 of them without an address, it still reaches 40.
            PBProgress->setValue(PBProgress->value() + 1);
            // A statement without an address goes to nobody: no mail at all.
            const QString adres = CDSFiches->FieldByName(S("PS_EMAIL"))->AsString().trimmed();
            if (adres.isEmpty())
                continue;
            mailer->Addrecipient(adres, CDSFiches->FieldByName(S("VOORNAAM"))->AsString(),
                                 CDSFiches->FieldByName(S("NAAM"))->AsString(), true);
            mailer->SetSubject(onderwerp);
            mailer->SetBody(tekst);
            // Must be set before CreateAtt: DoBeforePrint and DoOnGetPrintParams use it to limit
            // the attached statement to this person instead of the current row of the grid.
            FMailPS = CDSFiches->FieldByName(S("PS_ID"))->AsInteger();
            mailer->CreateAtt(S("Loonfiche per persoon"), S("PDF"), true, S("pdf"),
                              Onkostenregels::FicheBestand(jaar, nummer));
            // The first mail with an address is shown as an example. Without confirmation the loop
            // stops before SendMail, so nothing goes out; once confirmed, the others follow
            // without asking.
            if (!mailer->ExampleConfirmed()) {
                mailer->ShowExample(true, false);
                if (!mailer->ExampleConfirmed())
                    break;
                // The text as confirmed goes to every following mail.
                onderwerp = mailer->Subject();
                tekst = mailer->Body();
            }
            mailer->SendMail();
            // Lets the window repaint and the progress bar move between two mails.
            QApplication::processEvents();
        }
    } catch (...) {
        // An error while the attachment is being made can skip DoAfterPrint, so the filter on one
        // person is lifted here as well. The result is still shown for the mails handled so far,
        // and the error is then passed on.
        FMailPS = -1;
        ZonderPersoonFilter();
        PBProgress->hide();
        mailer->StopSending();
        mailer->ShowMailResult(Onkostenregels::ResultaatTitel(jaar, nummer));
        throw;
    }
    // Back to -1, or the next print of a personal statement would still be for the last person
    // mailed.
    FMailPS = -1;
    PBProgress->hide();
    mailer->StopSending();
    mailer->ShowMailResult(Onkostenregels::ResultaatTitel(jaar, nummer));
}

void TOnkostenVergoedingBaseForm::DoOnGetPrintParams(QStringList& params)
{
    // With no rows J_ID goes out as -1. Derived forms add their own parameters first and then call
    // this one.
    params << S("JobID=%1").arg(FJobID) << S("jaar=%1").arg(DEBegindatum->Date().year())
           << S("J_ID=%1").arg(IsLeeg(CDSRijen) ? -1 : CDSRijen->FieldByName(S("J_ID"))->AsInteger());
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TOnkostenVergoedingBaseForm::DoBeforePrint(const QString& reportName)
{
    if (!RapportAangeboden(reportName))
        Qumoutils::RaiseClientError(S("Het rapport \"%1\" is bij deze selectie niet beschikbaar.").arg(reportName));
    // Lifts a filter that is still on before the current row is read, so the choice below is made
    // from all rows.
    ZonderPersoonFilter();
    // A personal statement holds that staff member's rows only: the one
    // being mailed, else the current row's.
    if (reportName == QLatin1String("Loonfiche per persoon") && !IsLeeg(CDSRijen)) {
        // When staff member 57 is being mailed the filter becomes PS_ID = 57, even if the grid
        // stands on someone else. Outside a mailing FMailPS is -1 and the current row decides.
        const qint64 ps = FMailPS != -1 ? FMailPS : CDSRijen->FieldByName(S("PS_ID"))->AsLargeInt();
        CDSRijen->SetFilter(S("PS_ID = %1").arg(ps));
        CDSRijen->SetFiltered(true);
        FPersoonFilter = true;
    }
    // If the print does not go ahead the filter is lifted at once, so the grid does not keep
    // showing a single person.
    const bool verder = TQumoDBForm::DoBeforePrint(reportName);
    if (!verder)
        ZonderPersoonFilter();
    return verder;
}

void TOnkostenVergoedingBaseForm::DoAfterPrint(const QString& reportName)
{
    ZonderPersoonFilter();
    TQumoDBForm::DoAfterPrint(reportName);
}

void TOnkostenVergoedingBaseForm::ZonderPersoonFilter()
{
    // The flag makes repeated calls harmless; this is called before a print, after it and when a
    // mailing fails.
    if (!FPersoonFilter)
        return;
    FPersoonFilter = false;
    // Lifting the filter can move the cursor, so the row is remembered by its J_ID and looked up
    // again afterwards.
    const QVariant rij = IsLeeg(CDSRijen) ? QVariant() : CDSRijen->FieldByName(S("J_ID"))->Value();
    CDSRijen->SetFiltered(false);
    CDSRijen->SetFilter(QString());
    if (rij.isValid())
        CDSRijen->Locate(S("J_ID"), rij);
}

QString TOnkostenVergoedingBaseForm::GetReportFileName(const QString& reportName)
{
    return Frmdocoverzicht::ShippedReport(TQumoDBForm::GetReportFileName(reportName));
}

void TOnkostenVergoedingBaseForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // The pay overview opened from here offers no allowance link again.
    if (form.property("AllowOnkostenVergoeding").isValid())
        form.setProperty("AllowOnkostenVergoeding", false);
}

// --- TOnkostenVergoedingPerSchoolForm

TOnkostenVergoedingPerSchoolForm::TOnkostenVergoedingPerSchoolForm(QWidget* parent)
    : TOnkostenVergoedingBaseForm(parent, {"DSPSelectInstellingSchool", "SC_ID", "IS_NAAMGEBRUIKER", 0, false})
{
    SetCaption(S("PS Document Onkostenvergoeding per school"));
    SetDefaultBrowserForm(S("TDocBrowseInstellingenForm"));
    CDSBedrijf = CreateClientDataSet(S("DSPBelcotaxAdresIMFromIS"), S("CDSBedrijf"));
    CDSBedrijf->SetReadOnly(true);
    CDSTveb = static_cast<TQumoParamClientDataset*>(
        AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TVEB"))));
    AddReportDef(S("Terugvordering"), S("terugvordering.arf"));
    AddReportDef(S("Onkostenvergoeding school"), S("onkostenvergoedingperschool.arf"), true);
    AddReportDef(S("Loonfiches"), S("V28110.arf"));
    AddReportDef(S("Uittreksel"), S("obezoldigingschool_uittreksel.arf"));
    AddUnlistedReportDef(S("Detail per school per persoon"), S("odetailterugvordering.arf"));
    AddReportDef(S("Terugvordering onderwijs aan huis (basisonderwijs) "), S("terugvorderingOAH.arf"));
    AddReportDef(S("Terugvordering onderwijs aan huis (secundair onderwijs)"), S("terugvorderingOnderwijsAanHuis.arf"));
    AddReportDef(S("Onkostenvergoeding school opgesplitst"), S("onkostenvergoedingperschoolopgesplitst.arf"));
    AddReportDef(S("Loonfiche per persoon"), S("V28110Ind.arf"));
    connect(ACoda, &QAction::triggered, this, Guarded([this] {
                // The lookup holds a school, but the payment order needs the IS_ID of its row. If
                // the school is not found, -1 is passed.
                const int isID = CDSSelectie->Locate(S("SC_ID"), SelectieID())
                                     ? CDSSelectie->FieldByName(S("IS_ID"))->AsInteger()
                                     : -1;
                Onkostbetaalopdracht::BetaalopdrachtPerSchool(*this, *CDSRijen, FCoda, isID);
            }));
}

bool TOnkostenVergoedingPerSchoolForm::RapportAangeboden(const QString& reportName) const
{
    if (reportName == QLatin1String("Terugvordering"))
        return CBOpsplitsen->isChecked();
    // The rule needs to know whether type MC exists, whether it is ticked and whether the amounts
    // are split. The same answer also governs the menu with the tax statements.
    if (reportName == QLatin1String("Loonfiches"))
        return Onkostenregels::LoonfichesToegestaan(TypeAanwezig(S("MC")), Aangevinkt(S("MC")), CBOpsplitsen->isChecked());
    if (reportName == QLatin1String("Detail per school per persoon"))
        return false;
    // The space at the end belongs to the name as registered in the constructor; without it the
    // comparison would fail and the report would be offered for every selection.
    if (reportName == QLatin1String("Terugvordering onderwijs aan huis (basisonderwijs) "))
        return Aangevinkt(S("OAH"));
    return true;
}

Onkostenregels::TBetaalrechten TOnkostenVergoedingPerSchoolForm::Betaalrechten() const
{
    // The database option "PSONBOA" and the code "BOIM" of "TVEB".
    bool optie = false;
    // UpdateActions asks this at every tick and every change of a date, so the option and the TVEB
    // list are read only when there are rows to pay.
    bool boim = false;
    if (!IsLeeg(CDSRijen)) {
        optie = FDbPar && FDbPar->IDFromCode(S("PSONBOA")) != -1;
        CDSTveb->Open();
        for (CDSTveb->First(); !CDSTveb->Eof(); CDSTveb->Next())
            if (CDSTveb->FieldByName(S("P_CODE"))->AsString().compare(S("BOIM"), Qt::CaseInsensitive) == 0)
                boim = true;
    }
    return Onkostenregels::Betaalrechten(optie, !IsLeeg(CDSRijen), FOpgehaaldeCodes, boim, Fbeheerder);
}

void TOnkostenVergoedingPerSchoolForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("sc_id=%1").arg(SelectieID());
    // The person being mailed goes before the current row, in line with the filter that
    // DoBeforePrint sets.
    if (FMailPS != -1)
        params << S("PS_ID=%1").arg(FMailPS);
    else if (!IsLeeg(CDSRijen))
        params << S("PS_ID=%1").arg(CDSRijen->FieldByName(S("PS_ID"))->AsInteger());
    TOnkostenVergoedingBaseForm::DoOnGetPrintParams(params);
}

void TOnkostenVergoedingPerSchoolForm::InitDataModule()
{
    TOnkostenVergoedingBaseForm::InitDataModule();
    const std::shared_ptr<TCustomQumoConnection> connection = GetConnection();
    // Without a connection the user does not count as an administrator. The base has already
    // updated the actions by now, but with no rows fetched the flag made no difference yet.
    Fbeheerder = connection && connection->IsAdministrator();
    DbPar();
}

void TOnkostenVergoedingPerSchoolForm::OpenBedrijf()
{
    CDSBedrijf->Close();
    // Locate moves CDSSelectie to the chosen school in order to find its IS_ID; a school that is
    // not found gives -1.
    CDSBedrijf->ParamByName(S("IS_ID"))->SetValue(
        CDSSelectie->Locate(S("SC_ID"), SelectieID()) ? CDSSelectie->FieldByName(S("IS_ID"))->AsInteger() : -1);
}

QString TOnkostenVergoedingPerSchoolForm::Instellingsnummer() const
{
    // Ends up in the name of the attached statement and in the title of the mail result; it is
    // empty when the school is not found.
    return CDSSelectie->Locate(S("SC_ID"), SelectieID()) ? CDSSelectie->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString()
                                                          : QString();
}

// --- TOnkostenvergoedingPerIMForm

TOnkostenvergoedingPerIMForm::TOnkostenvergoedingPerIMForm(QWidget* parent)
    : TOnkostenVergoedingBaseForm(parent, {"DSPSelectIM", "IM_ID", "IM_NAAMGEBRUIKER", 2, false})
{
    SetCaption(S("PS Document Onkostenvergoeding per inrichtende macht"));
    SetDefaultBrowserForm(S("TDocBrowseIMForm"));
    DEBetaaldOP->SetDate(Adminprefs::WerkDatum().date());
    CDSBedrijf = CreateClientDataSet(S("DSPBelcotaxAdresIM"), S("CDSBedrijf"));
    CDSBedrijf->SetReadOnly(true);
    CMBType = new QComboBox(this);
    CMBType->setObjectName(S("CMBType"));
    CMBType->addItems({S("Belgische"), S("Europese")});
    // Placed in PNTop, so the kind of payment order is locked together with the selection after a
    // fetch. Index 1, Europese, is passed on as true to the payment order.
    PNTop->layout()->addWidget(CMBType);
    AddReportDef(S("Onkostenvergoeding inrichtende macht"), S("onkostenvergoedingperIM.arf"), true);
    AddReportDef(S("Onkostenvergoeding persoon"), S("onkostenvergoedingpersoonschool.arf"));
    AddReportDef(S("Loonfiches"), S("V28110.arf"));
    AddReportDef(S("Uittreksel"), S("obezoldigingschool_uittreksel.arf"));
    AddUnlistedReportDef(S("Loonfiche per persoon"), S("V28110Ind.Arf"));
    connect(ACoda, &QAction::triggered, this, Guarded([this] {
                Onkostbetaalopdracht::BetaalopdrachtPerIM(*this, *CDSRijen, FCoda, SelectieID(),
                                                         CMBType->currentIndex() == 1);
            }));
}

void TOnkostenvergoedingPerIMForm::OpenBedrijf()
{
    CDSBedrijf->Close();
    // The governing body is itself the selection, so its id can be used directly, without the
    // detour through CDSSelectie that a school needs.
    CDSBedrijf->ParamByName(S("IM_ID"))->SetValue(SelectieID());
}

bool TOnkostenvergoedingPerIMForm::RapportAangeboden(const QString& reportName) const
{
    if (reportName == QLatin1String("Loonfiches"))
        return Onkostenregels::LoonfichesToegestaan(TypeAanwezig(S("MC")), Aangevinkt(S("MC")), CBOpsplitsen->isChecked());
    return true;
}

void TOnkostenvergoedingPerIMForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("im_id=%1").arg(SelectieID()) << S("opsplitsen=") + Onkostenregels::Bool(CBOpsplitsen->isChecked());
    if (!IsLeeg(CDSRijen))
        params << S("ps_id=%1").arg(CDSRijen->FieldByName(S("PS_ID"))->AsInteger());
    if (FMailPS != -1)
        params << S("PS_ID=%1").arg(FMailPS);
    else if (!IsLeeg(CDSRijen))
        params << S("PS_ID=%1").arg(CDSRijen->FieldByName(S("PS_ID"))->AsInteger());
    TOnkostenVergoedingBaseForm::DoOnGetPrintParams(params);
}

// --- TOnkostenvergoedingForm

TOnkostenvergoedingForm::TOnkostenvergoedingForm(QWidget* parent)
    : TOnkostenVergoedingBaseForm(parent, {"", "PS_ID", "", 1, true})
{
    SetCaption(S("PS Document Onkostenvergoeding per personeelslid"));
    SetDefaultBrowserForm(S("TPersoneelBezoldigingPerSchoolForm"));
    AddReportDef(S("Onkostenvergoeding persoon"), S("onkostenvergoedingpersoon.arf"), true);
    AddReportDef(S("Loonfiche"), S("V28110.arf"));
}

bool TOnkostenvergoedingForm::OphalenMogelijk() const
{
    const QDate begin = DEBegindatum->Date();
    const QDate eind = DEEinddatum->Date();
    // Replaces the base test: only the period counts here, and no type has to be ticked.
    return begin.isValid() && eind.isValid() && begin <= eind;
}

int TOnkostenvergoedingForm::SelectieID() const
{
    // Read from the master at each call, so the answer follows its current row. No master, no rows
    // or no PS_ID field gives -1.
    if (!FMaster || IsLeeg(FMaster->DataSet()) || !FMaster->DataSet()->FindField(S("PS_ID")))
        return -1;
    return FMaster->DataSet()->FieldByName(S("PS_ID"))->AsInteger();
}

void TOnkostenvergoedingForm::DoSetMasterBrowser(TDataSource* master)
{
    TOnkostenVergoedingBaseForm::DoSetMasterBrowser(master);
    // The master itself may lack PS_ID, so the data source that has the field is looked up and
    // kept for SelectieID and the scroll hook.
    FMaster = master ? FindDataSourceWithField(master, S("PS_ID")) : nullptr;
    if (!FMaster || !FMaster->DataSet())
        return;
    // Another staff member in the master after a fetch: the rows are his no more.
    FMasterScroll.Hook(FMaster, [this](TDataSet& ds) {
        // Moving to another row of the same person keeps the rows; moving from person 12 to person
        // 15 clears them. Otherwise AlsBetaald would combine the rows of 12 with a selection that
        // already reads 15.
        if (Opgehaald() && ds.FieldByName(S("PS_ID"))->AsInteger() != FOpgehaaldID)
            Leegmaken();
    });
}

bool TOnkostenvergoedingForm::RapportAangeboden(const QString& reportName) const
{
    // The statement is offered only while transport costs and bicycle allowance are not split.
    if (reportName == QLatin1String("Loonfiche"))
        return !CBOpsplitsen->isChecked();
    return true;
}

void TOnkostenvergoedingForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("Opsplitsen=") + Onkostenregels::Bool(CBOpsplitsen->isChecked());
    TOnkostenVergoedingBaseForm::DoOnGetPrintParams(params);
}
