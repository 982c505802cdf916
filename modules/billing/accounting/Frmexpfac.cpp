/*
 * Runs the export of invoices and credit notes for one detail book and account period: it checks
 * the input, starts job 213 and opens the rows found under JobId. BExportClick calls
 * GenereerJobData and, unless that returns -1, HaalFacturenOp; no file is written here. ResVeld
 * reads the current row of CDSRes, from which getFiscaleLastendrager fills the name, address and
 * debtor fields of the payer. JobId and JobData are set up at the first show and shared by later
 * runs and by the cleaning on close. Toepassing names the ini section of the settings and helps
 * decide whether the customer-code row shows.
 */
#include "accounting/Frmexpfac.h"
#include "Screenrights.h"
#include "accounting/Expvelden.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Velden.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cBoekenProvider = "DSPDetailboekenSel";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cResProvider = "DSPFacExport";
constexpr auto cLijstProvider = "DSPFacLijst";
constexpr auto cAdresProvider = "DSPAdresLastendrager";
constexpr int cJobExportFacturen = 213;

constexpr auto cVerplicht = "Gelieve de verplichte velden in te vullen";
constexpr auto cGeenFacturen = "Geen facturen of creditnota's gevonden";

// The detailed exports keep the customer-code choice whatever the kind of
// customer.
bool CodeKlantAltijd(const QString& toepassing)
{
    static const QStringList keys{S("ExportFacRemmicom"), S("ExportFacSchaubroeck"), S("ExportFacCevi"),
                                  S("ExportFacCIPAL"), S("ExportFacExact")};
    return keys.contains(toepassing);
}

using Expvelden::Edit;

using Velden::Paar;

// QString::remove changes the string in place, so the text comes in by value and the caller's copy
// stays whole.
QString Zonder(QString tekst, QChar teken)
{
    return tekst.remove(teken);
}

} // namespace

// Makes the data sets first and the controls after them, because the look-ups are bound to those
// sets as they are built. Nothing is opened here, and MG_ID starts at 0; DoSetMasterBrowser later
// ties the books and account periods to the main group of the browse.
TExpFacForm::TExpFacForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetDefaultBrowserForm(ToDetailboekSelFacExpForm::StaticClassName());
    Screenrights::NoInsertOrDelete(*this);

    CDSDetailboeken = CreateClientDataSet(S(cBoekenProvider), S("CDSDetailboeken"));
    CDSDetailboeken->SetReadOnly(true);
    CDSDetailboeken->ParamByName(S("MG_ID"))->SetValue(0);
    CDSDetailboeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    // Two kinds of book fill three parameters, so 6 is given twice. ToDetailboekSelFacExpForm sets
    // the same values: SEDetailboekChange looks up in this set an ID that may come from the
    // browse, so both must hold the same kinds of book.
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S("5"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S("6"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S("6"));
    CDSDetailboeken->Sort(S("TYPEDETAILBOEK;DB_CODE"));
    DSDetailboeken = CreateDataSource(CDSDetailboeken);
    CDSRekening = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekening"));
    CDSRekening->SetReadOnly(true);
    CDSRekening->ParamByName(S("MG_ID"))->SetValue(0);
    CDSRekening->Sort(S("AC_YEAR;AC_CODE"));
    CDSRekening->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"}});
    };
    DSRekening = CreateDataSource(CDSRekening);
    CDSRes = CreateClientDataSet(S(cResProvider), S("CDSRes"));
    CDSRes->SetIDField(S("J_ID"));
    CDSRes->SetReadOnly(true);
    // The job's rows have general-purpose columns, and these captions tell what each one holds:
    // J_INTEGER5, for instance, is the ID of the document and J_CURRENCY2 the total.
    CDSRes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_ID", "Id Jobdata"},
                                  {"J_INTEGER1", "Jaar"},
                                  {"J_INTEGER2", "Maand"},
                                  {"J_INTEGER3", "Document"},
                                  {"J_INTEGER4", "Tegenboeking"},
                                  {"J_INTEGER5", "Id CommDocument"},
                                  {"J_INTEGER6", "Id Personeel"},
                                  {"J_DATE1", "Datum"},
                                  {"J_DATE2", "Vervaldatum"},
                                  {"J_DATE3", "Leveringsdatum"},
                                  {"J_TEXT1", "Gestructureerde mededeling"},
                                  {"J_SHORTTEXT1", "Code identificatie"},
                                  {"J_CURRENCY1", "Bedrag"},
                                  {"J_CURRENCY2", "Totaal"},
                                  {"J_CURRENCY3", "Aantal"},
                                  {"J_CURRENCY4", "Korting"},
                                  {"J_CURRENCY5", "Totaal artikellijn"},
                                  {"J_TEXT2", "Naam"},
                                  {"J_TEXT7", "Voornaam"},
                                  {"J_TEXT3", "Straat"},
                                  {"J_SHORTTEXT2", "Nr"},
                                  {"J_SHORTTEXT3", "Bus"},
                                  {"J_SHORTTEXT5", "Postnummer"},
                                  {"J_TEXT4", "Gemeente"},
                                  {"J_SHORTTEXT4", "Land"},
                                  {"J_TEXT5", "Land omschrijving"},
                                  {"J_TEXT6", "Rubriek"},
                                  {"J_TEXT8", "Omschrijving"},
                                  {"J_TEXT9", "Interne groepering"},
                                  {"J_TEXT10", "Klasgroep"},
                                  {"J_LONGTEXT1", "Rijksregister"},
                                  {"J_LONGTEXT2", "Analytische code"},
                                  {"J_LONGTEXT3", "Domicilieringsnummer"},
                                  {"J_BOOLEAN5", "Mandaat"}});
    };
    // Unlike the other sets this one is not made read-only, as RECORDSELECTED carries the ticks.
    // HaalGeselecteerdeDocumentIDsOp later collects J_INTEGER5 from it, although that column is
    // hidden from view.
    CDSFactuurLijst = CreateClientDataSet(S(cLijstProvider), S("CDSFactuurLijst"));
    CDSFactuurLijst->SetIDField(S("J_ID"));
    CDSFactuurLijst->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_INTEGER1", "Jaar"},
                                  {"J_INTEGER2", "Maand"},
                                  {"J_INTEGER3", "Documentnummer"},
                                  {"J_TEXT2", "Naam"},
                                  {"J_TEXT7", "Voornaam"},
                                  {"J_CURRENCY2", "Totaal"},
                                  {"RECORDSELECTED", "Selectie"}});
        dataSet.HideFields({"J_ID", "J_INTEGER5"});
    };
    CDSAdresLastendrager = CreateClientDataSet(S(cAdresProvider), S("CDSAdresLastendrager"));
    CDSAdresLastendrager->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    FForm = new QFormLayout;
    Map = new TExpMap(this);
    EDirectory = Map->Edit();
    FForm->addRow(S("Map export"), Map);
    SEDetailboek = new TQumoLookupEdit(this);
    SEDetailboek->setObjectName(S("SEDetailboek"));
    SEDetailboek->SetLookupDataSet(CDSDetailboeken, S("DB_ID"), S("DB_CODE"));
    SEDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    LBDetailboek = new QLabel(this);
    LBDetailboek->setObjectName(S("LBDetailboek"));
    SEDetailboek->OnChange = [this] { SEDetailboekChange(); };
    FForm->addRow(S("Detailboek"), Paar(this, SEDetailboek, LBDetailboek));
    ESchooljaar = Edit(this, "ESchooljaar", 4, false);
    connect(ESchooljaar, &QLineEdit::textChanged, this, Guarded([this] { ESchooljaarChange(); }));
    FForm->addRow(S("Schooljaar"), ESchooljaar);
    SERekening = new TQumoLookupEdit(this);
    SERekening->setObjectName(S("SERekening"));
    SERekening->SetLookupDataSet(CDSRekening, S("AC_ID"), S("AC_CODE"));
    SERekening->SetRecordForm(S("TfRekeningForm"));
    LBRekening = new QLabel(this);
    LBRekening->setObjectName(S("LBRekening"));
    SERekening->OnChange = [this] {
        const qint64 id = SERekening->GetLookupID();
        LBRekening->setText(id != -1 && CDSRekening->Active() && CDSRekening->LocateID(id, S("AC_ID"))
                                ? CDSRekening->FieldByName(S("AC_DESCRIPTION"))->AsString()
                                : QString());
    };
    FForm->addRow(S("Rekeningperiode"), Paar(this, SERekening, LBRekening));
    RGIdenCode = new TExpKeuze(this, "RGIdenCode", QString(), {S("Code"), S("Stamboeknummer")});
    LIdenCode = new QLabel(S("Code klant"), this);
    LIdenCode->setObjectName(S("LIdenCode"));
    FForm->addRow(LIdenCode, RGIdenCode);
    EKenmerk = Edit(this, "EKenmerk", 0, false);
    FForm->addRow(S("Kenmerk bij code klant"), EKenmerk);
    RGKenmerkBijCodeKlant = new TExpKeuze(this, "RGKenmerkBijCodeKlant", QString(),
                                          {S("Toevoegen vóór \"Code klant\""), S("Toevoegen achter \"Code klant\"")});
    // Before or behind only matters once there is a mark to add, so the choice starts disabled and
    // follows whether EKenmerk has text. Its index goes to the job either way.
    RGKenmerkBijCodeKlant->setEnabled(false);
    FForm->addRow(QString(), RGKenmerkBijCodeKlant);
    connect(EKenmerk, &QLineEdit::textChanged, this,
            [this] { RGKenmerkBijCodeKlant->setEnabled(!EKenmerk->text().isEmpty()); });
    EDagboek = Edit(this, "EDagboek", 0, false);
    FForm->addRow(S("Code dagboek boekhouding"), EDagboek);
    RGTegenboeking = new TExpKeuze(this, "RGTegenboeking", S("Tegenboeking"),
                                   {S("Een tegenboeking per rubriek"), S("Eén enkele tegenboeking voor totaal")});
    FForm->addRow(QString(), RGTegenboeking);
    EStandaard = Edit(this, "EStandaard", 8, true);
    EStandaard->setToolTip(S("(Tegenboekrekening voor totaal of diversen)"));
    FForm->addRow(S("Standaard 7-rekening"), EStandaard);
    EKlanten = Edit(this, "EKlanten", 8, true);
    EKlanten->setToolTip(S("(Centralisatierekening klanten : zie definitie in boekhouding)"));
    FForm->addRow(S("Standaard 4-rekening"), EKlanten);
    EAnalytisch = Edit(this, "EAnalytisch", 100, false);
    FForm->addRow(S("Standaard analytische rekening"), EAnalytisch);
    // Comes after addRow, since a row must be in the layout before it can be hidden. The text of
    // the field still goes into JobData and the settings.
    ToonRij(EAnalytisch, false);
    layout->addLayout(FForm);
    Export = new QAction(S("Exp&ort"), this);
    Export->setObjectName(S("Export"));
    connect(Export, &QAction::triggered, this, Guarded([this] { BExportClick(); }));
    BExport = new QPushButton(S("Exp&ort"), this);
    BExport->setObjectName(S("BExport"));
    connect(BExport, &QPushButton::clicked, Export, &QAction::trigger);
    layout->addWidget(BExport, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

void TExpFacForm::ToonRij(QWidget* control, bool zichtbaar)
{
    FForm->setRowVisible(control, zichtbaar);
}

bool TExpFacForm::RijZichtbaar(QWidget* control) const
{
    // isHidden is true for a field that was hidden explicitly, while isVisible would also be false
    // for every field as long as the form itself is not on screen.
    return !control->isHidden();
}

void TExpFacForm::InitDataModule()
{
    QumoDBFormCreate();
}

void TExpFacForm::QumoDBFormCreate()
{
    // With false the choice in RGTegenboeking reaches the job as JobData[5]; true makes
    // GenereerJobData send 2 in its place.
    Gedetailleerd = false;
}

void TExpFacForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    // One job ID serves every run of this screen. JobData gets its 13 empty slots now because the
    // first export, or a close without any export, already hands it to CleanJob.
    JobId = GetJobID();
    JobData = QVariantList(13);
    if (!CDSRekening->Active())
        CDSRekening->Open();
    if (!CDSDetailboeken->Active())
        CDSDetailboeken->Open();
    // The account periods are opened before this, as the change of text calls ESchooljaarChange,
    // which works on CDSRekening.
    ESchooljaar->setText(QString::number(Omrekening::ZoekSchooljaar(Adminprefs::WerkDatum().date())));
    ExportUpdate();
}

void TExpFacForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    // The look-up moves to the browse's own books only if they have a DB_ID; otherwise it stays on
    // the set it had. master may be null, and then DSMainGroup becomes null and is passed on that
    // way.
    if (boeken && boeken->FindField(S("DB_ID")))
        SEDetailboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    // The browse's handler runs first, then the look-ups read the books and
    // the account periods again.
    FBoeken.Hook(master, [this](TDataSet& dataSet) { DetailBoekenAfterOpen(dataSet); });
    DSMainGroup = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(DSMainGroup, {CDSRekening, CDSDetailboeken});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
}

void TExpFacForm::DetailBoekenAfterOpen(TDataSet& dataSet)
{
    SEDetailboek->SetLookupDataSet(&dataSet, S("DB_ID"), S("DB_CODE"));
    SERekening->SetLookupDataSet(CDSRekening, S("AC_ID"), S("AC_CODE"));
}

// Runs at each change of the text, so it also gets half-typed years, such as 20 on the way to
// 2024.
void TExpFacForm::ESchooljaarChange()
{
    Rekeningperiodes::VolgSchooljaar(*CDSRekening, SERekening, ESchooljaar->text());
}

// The chosen ID is looked up in CDSDetailboeken even when the look-up itself shows the browse's
// books, so that set is opened here if needed. Without a match only the label changes; for an ID
// of -1 GenereerJobData refuses the export.
void TExpFacForm::SEDetailboekChange()
{
    const qint64 id = SEDetailboek->GetLookupID();
    if (!CDSDetailboeken->Active())
        CDSDetailboeken->Open();
    const bool gevonden = id != -1 && CDSDetailboeken->LocateID(id, S("DB_ID"));
    LBDetailboek->setText(gevonden ? CDSDetailboeken->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    if (!gevonden)
        return;
    TypeDetailboek = CDSDetailboeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed();
    TypeIden = CDSDetailboeken->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed();
    // O, V and D count as L from here on, both in ExportUpdate and in JobData[8]. A book with V
    // thus shows the customer-code choice, while a code outside these four is kept and hides it,
    // unless CodeKlantAltijd applies.
    if (TypeIden == QLatin1String("O") || TypeIden == QLatin1String("V") || TypeIden == QLatin1String("D"))
        TypeIden = S("L");
    gDB_cntr = CDSDetailboeken->FieldByName(S("CNTR"))->AsString().trimmed();
    gDB_Domicil = CDSDetailboeken->FieldByName(S("DB_DOMICIL"))->AsString() == QLatin1String("+");
    ExportUpdate();
}

void TExpFacForm::ExportUpdate()
{
    // For these exports the row keeps the state the constructor gave it, which is visible. For the
    // others only L shows it, so an empty TypeIden hides it.
    if (CodeKlantAltijd(Toepassing))
        return;
    ToonRij(RGIdenCode, TypeIden == QLatin1String("L"));
}

// Returns JobId after running the job, or -1 when a required field is empty. The checks only
// gather their result in BVerder, so the user gets one message however many fields are missing.
int TExpFacForm::GenereerJobData()
{
    BVerder = true;
    if (SEDetailboek->GetLookupID() == -1 || SERekening->GetLookupID() == -1 || EDirectory->text().trimmed().isEmpty())
        BVerder = false;
    // A field in a hidden row is not required, since the user has no way to fill it in.
    for (QLineEdit* edit : {EDagboek, EStandaard, EKlanten})
        if (RijZichtbaar(edit) && edit->text().trimmed().isEmpty())
            BVerder = false;
    if (!BVerder) {
        Qumodlg::ShowMessage(S(cVerplicht));
        return -1;
    }
    // Has to come before JobData is rebuilt and the job runs: it cleans up the previous run with
    // that run's own data, and the new run uses the same JobId.
    CleanJob(cJobExportFacturen, JobId, CreateJobData(JobData));
    const QString standaard = EStandaard->text().trimmed();
    JobData = QVariantList(13);
    JobData[0] = QString::number(SEDetailboek->GetLookupID());
    JobData[1] = QString::number(SERekening->GetLookupID());
    JobData[2] = RGIdenCode->ItemIndex();
    JobData[3] = EKenmerk->text().trimmed();
    JobData[4] = EDagboek->text().trimmed();
    JobData[5] = Gedetailleerd ? 2 : RGTegenboeking->ItemIndex();
    // Empty text gets this far only when the row is hidden, as the check above stops a visible
    // one. It is sent as -1, while 700000 goes out as that number.
    JobData[6] = standaard.isEmpty() ? -1 : standaard.toInt();
    JobData[7] = EAnalytisch->text();
    JobData[8] = TypeIden;
    JobData[9] = TypeDetailboek;
    JobData[10] = Adminprefs::WerkDatum();
    JobData[11] = 1;
    JobData[12] = RGKenmerkBijCodeKlant->ItemIndex();
    ExecuteJob(cJobExportFacturen, JobId, CreateJobData(JobData));
    return JobId;
}

int TExpFacForm::HaalFacturenOp()
{
    // Closed and opened again so that J_JOBID takes effect and no rows of an earlier run stay in
    // view. The count goes back to the caller, 0 after the message, so that it can stop there.
    if (CDSRes->Active())
        CDSRes->Close();
    CDSRes->ParamByName(S("J_JOBID"))->SetValue(JobId);
    CDSRes->Open();
    CDSRes->First();
    const int aantal = CDSRes->RecordCount();
    if (aantal == 0)
        Qumodlg::ShowMessage(S(cGeenFacturen));
    return aantal;
}

// Works as HaalFacturenOp does, but on the list to tick from and with the caller's job ID instead
// of the member.
int TExpFacForm::HaalFactuurLijstOp(int jobId)
{
    if (CDSFactuurLijst->Active())
        CDSFactuurLijst->Close();
    CDSFactuurLijst->ParamByName(S("J_JOBID"))->SetValue(jobId);
    CDSFactuurLijst->Open();
    CDSFactuurLijst->First();
    const int aantal = CDSFactuurLijst->RecordCount();
    if (aantal == 0)
        Qumodlg::ShowMessage(S(cGeenFacturen));
    return aantal;
}

void TExpFacForm::HaalGeselecteerdeDocumentIDsOp()
{
    Expvelden::TRijenTerug terug(CDSFactuurLijst);
    // Emptied before the test, so a closed list gives an empty selection and not the previous one.
    fGeselecteerdeDocumenten.clear();
    if (!CDSFactuurLijst->Active())
        return;
    // A tick that is still being edited is posted first, so that it is part of the row when the
    // walk reads it.
    if (CDSFactuurLijst->State() != TDataSetState::dsBrowse)
        CDSFactuurLijst->Post();
    for (CDSFactuurLijst->First(); !CDSFactuurLijst->Eof(); CDSFactuurLijst->Next())
        if (CDSFactuurLijst->FieldByName(S("RECORDSELECTED"))->AsString() == QLatin1String("+"))
            fGeselecteerdeDocumenten << CDSFactuurLijst->FieldByName(S("J_INTEGER5"))->AsLargeInt();
}

void TExpFacForm::MaybeShowErrorMessage(bool toon, const QString& tekst)
{
    if (toon)
        Qumodlg::MessageDlg(tekst, mtError, {mbOK}, 0);
}

void TExpFacForm::BExportClick()
{
    if (GenereerJobData() == -1)
        return;
    HaalFacturenOp();
}

QString TExpFacForm::ResVeld(const char* field) const
{
    // A closed set, or a field the rows don't have, reads as empty text, so callers need no test
    // of their own. If both names of a payer come back empty this way,
    // getGegevensFiscaleLastendrager raises the error.
    if (!CDSRes->Active())
        return {};
    TField* veld = CDSRes->FindField(S(field));
    return veld ? veld->AsString() : QString();
}

// The code tells who pays: 1 the father, 2 the mother, 3 the guardian, 4 the payer recorded
// separately. The address is cleared first, so a code without a case, such as 7 or text that toInt
// turns into 0, leaves no address of an earlier payer behind.
void TExpFacForm::getFiscaleLastendrager(const QString& code)
{
    straatLastendrager.clear();
    straatNrLastendrager.clear();
    straatBusLastendrager.clear();
    gemeenteLastendrager.clear();
    gemeentePostnummerLastendrager.clear();
    // Tested on the text, because toInt would turn the question mark into 0 and the switch would
    // pass it by.
    if (code.trimmed() == QLatin1String("?"))
        Qumoutils::RaiseClientError(S("De fiscale lastendrager mag niet onbekend zijn."));
    // An empty address key becomes -1. The query still runs with it, and getAdresLastendrager
    // raises an error if street, town or postcode comes back empty.
    auto adres = [this](const char* veld) {
        const QString id = ResVeld(veld).trimmed();
        return id.isEmpty() ? qint64(-1) : id.toLongLong();
    };
    switch (code.trimmed().toInt()) {
    case 1:
        getGegevensFiscaleLastendrager(ResVeld("LL_VADERNAAM"), ResVeld("LL_VADERVOORNAAM"),
                                       ResVeld("LL_RIJKSREGISTERNRVADER"), ResVeld("LL_VADERGSM"),
                                       ResVeld("LL_VADEREMAIL"));
        getAdresLastendrager(adres("LL_VADERADRES_FK"), false);
        break;
    case 2:
        getGegevensFiscaleLastendrager(ResVeld("LL_MOEDERNAAM"), ResVeld("LL_MOEDERVOORNAAM"),
                                       ResVeld("LL_RIJKSREGISTERNRMOEDER"), ResVeld("LL_MOEDERGSM"),
                                       ResVeld("LL_MOEDEREMAIL"));
        getAdresLastendrager(adres("LL_MOEDERADRES_FK"), false);
        break;
    case 3:
        getGegevensFiscaleLastendrager(ResVeld("LL_VOOGDNAAM"), ResVeld("LL_VOOGDVOORNAAM"),
                                       ResVeld("LL_RIJKSREGISTERNRVOOGD"), ResVeld("LL_VOOGDGSM"),
                                       ResVeld("LL_VOOGDEMAIL"));
        getAdresLastendrager(adres("LL_VOOGDADRES_FK"), false);
        break;
    case 4:
        // No mobile number or e-mail is read for this payer; the empty strings overwrite those of
        // an earlier one.
        getGegevensFiscaleLastendrager(ResVeld("LL_LASTENDRAGER"), ResVeld("LL_LASTENDRAGERVOORNAAM"),
                                       ResVeld("LL_RIJKSREGISTERNRLASTENDRAGER"), QString(), QString());
        getAdresLastendrager(adres("LL_LASTENDRAGERADRES_FK"), false);
        break;
    default:
        break;
    }
}

void TExpFacForm::getGegevensFiscaleLastendrager(const QString& naam, const QString& voornaam,
                                                 const QString& rijksRegNr, const QString& gsm, const QString& email)
{
    if (naam.isEmpty() && voornaam.isEmpty())
        Qumoutils::RaiseClientError(S("De naam van de ficale lastendrager is verplicht."));
    naamFiscaleLastendrager = naam + S(" ") + voornaam;
    // The spaces go before the cut, so the limits count only characters that stay: VAN X with A B
    // gives VANX_AB. The result is at most 26 characters, being 15, the underscore and 10.
    nummerDebLastendrager = Zonder(naam, QLatin1Char(' ')).left(15) + S("_") + Zonder(voornaam, QLatin1Char(' ')).left(10);
    emailFiscaleLastendrager = email;
    gsmnrFiscaleLasterdrager = gsm;
    rijksRegNrFiscaleLastendrager = rijksRegNr;
}

void TExpFacForm::getAdresLastendrager(qint64 adresId, bool deelbetaler)
{
    landCodeBet.clear();
    // Closes the address set on every way out, also when the test below raises an error.
    struct TSluit
    {
        TQumoClientDataSet* Adres;
        ~TSluit() { Adres->Close(); }
    } sluit{CDSAdresLastendrager};
    CDSAdresLastendrager->Close();
    CDSAdresLastendrager->ParamByName(S("LA_ID"))->SetValue(adresId);
    CDSAdresLastendrager->Open();
    auto veld = [this](const char* naam) { return CDSAdresLastendrager->FieldByName(S(naam))->AsString(); };
    straatLastendrager = veld("LA_STRAAT");
    straatNrLastendrager = veld("LA_STRAATNR");
    straatBusLastendrager = veld("LA_STRAATBUS");
    gemeenteLastendrager = veld("GM_DEELGEMEENTE");
    gemeentePostnummerLastendrager = veld("GM_POSTNUMMER");
    // House number, box and country may stay empty, but these three may not. landCodeBet is read
    // after the test, so a refused address leaves it empty.
    if (straatLastendrager.isEmpty() || gemeenteLastendrager.isEmpty() || gemeentePostnummerLastendrager.isEmpty())
        Qumoutils::RaiseClientError(S("Het adres van de lastendrager is verplicht."));
    landCodeBet = veld("LN_ISOCODE");
    // A part payer's name comes from the address record, and the contact data of an earlier payer
    // is wiped. Here the cut to 15 comes first and spaces become underscores: VAN X A B gives
    // VAN_X_A_B.
    if (deelbetaler) {
        naamFiscaleLastendrager = veld("LA_NAAM");
        nummerDebLastendrager = veld("LA_NAAM").left(15).replace(QLatin1Char(' '), QLatin1Char('_'));
        emailFiscaleLastendrager.clear();
        gsmnrFiscaleLasterdrager.clear();
        rijksRegNrFiscaleLastendrager.clear();
    }
}

void TExpFacForm::GetDeelbetalerdata(qint64 adresId)
{
    getAdresLastendrager(adresId, true);
}

bool TExpFacForm::CanClose()
{
    // The rows of the last run go with the screen; closing is never refused.
    if (JobId != 0)
        RunUserAction([this] { CleanJob(cJobExportFacturen, JobId, CreateJobData(JobData)); });
    return TQumoDBForm::CanClose();
}

void TExpFacForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // These settings go to a section named after Toepassing, not to the one passed in, so without
    // that name they are skipped. Restoring follows the same rule.
    if (!Toepassing.isEmpty())
        QumoDBFormSaveSettings(ini);
}

void TExpFacForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    if (!Toepassing.isEmpty())
        QumoDBFormRestoreSettings(ini);
}

void TExpFacForm::QumoDBFormSaveSettings(TCustomIniFile& ini)
{
    // The path is written only if it differs from the one last restored, which FExportDirectory
    // holds.
    if (EDirectory->text() != FExportDirectory)
        ini.WriteString(Toepassing, S("ExportPath"), EDirectory->text());
    ini.WriteInteger(Toepassing, S("Code"), RGIdenCode->ItemIndex());
    ini.WriteString(Toepassing, S("Kenmerk"), EKenmerk->text());
    // The keys differ from the control names: Centralisatie holds EKlanten, Tegenboeking holds
    // EStandaard and KeuzeTegenboeking the index of RGTegenboeking. QumoDBFormRestoreSettings has
    // to read the same keys, or saved values are lost.
    ini.WriteString(Toepassing, S("Centralisatie"), EKlanten->text());
    ini.WriteString(Toepassing, S("Dagboek"), EDagboek->text());
    ini.WriteInteger(Toepassing, S("KeuzeTegenboeking"), RGTegenboeking->ItemIndex());
    ini.WriteString(Toepassing, S("Tegenboeking"), EStandaard->text());
    ini.WriteString(Toepassing, S("Analytisch"), EAnalytisch->text());
}

void TExpFacForm::QumoDBFormRestoreSettings(TCustomIniFile& ini)
{
    EDirectory->setText(ini.ReadString(Toepassing, S("ExportPath"), QString()));
    RGIdenCode->SetItemIndex(ini.ReadInteger(Toepassing, S("Code"), 0));
    // Filling in the text also enables RGKenmerkBijCodeKlant through textChanged if a mark was
    // saved.
    EKenmerk->setText(ini.ReadString(Toepassing, S("Kenmerk"), QString()));
    EKlanten->setText(ini.ReadString(Toepassing, S("Centralisatie"), QString()));
    EDagboek->setText(ini.ReadString(Toepassing, S("Dagboek"), QString()));
    RGTegenboeking->SetItemIndex(ini.ReadInteger(Toepassing, S("KeuzeTegenboeking"), 0));
    EStandaard->setText(ini.ReadString(Toepassing, S("Tegenboeking"), QString()));
    EAnalytisch->setText(ini.ReadString(Toepassing, S("Analytisch"), QString()));
    FExportDirectory = EDirectory->text();
}

// The browse that TExpFacForm uses by default. The base class has already made CDSDetailboeken
// when this body runs, so the parameters set here replace any values given there.
ToDetailboekSelFacExpForm::ToDetailboekSelFacExpForm(QWidget* parent)
    : ToDetailboekSelFacForm(parent)
{
    SetCaption(S("Fact : Extra-Export-Facturen : detailboeken"));
    SetTabCaption(S("Detailboeken"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S("5"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S("6"));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S("6"));
}
