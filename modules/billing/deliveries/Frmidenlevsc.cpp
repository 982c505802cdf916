/*
 * Shows and edits the delivery lines of one identification under one account period, working on
 * job rows: step 1 of job 211 fills them, the grid and the editor panel change them, and step 2
 * hands them back to the job. A scroll in the master browser or another account period first asks
 * to save and then reloads through InitIden. Editing needs both FBewerken and a positive
 * FSavRekId, which the dataset events, the button states and the record actions check alike.
 * FJobData keeps describing the loaded identification and account until the next load, so a save
 * has to run before FIdenId or FSavRekId lead to a new one. FLijnBezig stops the field handler
 * from reacting to values the form writes itself.
 */
#include "deliveries/Frmidenlevsc.h"
#include "books/Rekeningperiodes.h"
#include "deliveries/Leveringkeuze.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cLijnenProvider = "DSPJBIdenLev";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cRubriekenProvider = "DSPRubrieken";
constexpr auto cTekstenProvider = "DSPTextInvoices";
constexpr auto cLijnTypesProvider = "ParmDropDown";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cArtikelProvider = "DSPSelArtikel";
constexpr auto cArtikelProvider2 = "DSPSelArtikel2";
constexpr auto cTotaalProvider = "DSPJBTotaal";
// The same number goes to ExecuteJob and CleanJob, so loading, saving and cleaning up concern the
// same job rows.
constexpr int cJobLeveringen = 211;
// The J_TYPERECORD value of a delivery line. The line query, the total query and NieuweLijn share
// it, so a new line turns up in both the grid and the total.
constexpr int cRecordLijn = 1;
// The step goes into the last slot of FJobData just before ExecuteJob: 1 in InitIden, 2 in
// GegevensBewaren.
constexpr int cStapLaden = 1;
constexpr int cStapBewaren = 2;
constexpr auto cVraagBewaren = "Wenst u niet eerst de gegevens te bewaren ?";

// True while a row is open in edit or insert state, so that a Post or Cancel has something to work
// on. A closed dataset gives false.
bool Bewerkt(const TDataSet* dataSet)
{
    return dataSet->Active()
           && (dataSet->State() == TDataSetState::dsEdit || dataSet->State() == TDataSetState::dsInsert);
}

using Leveringkeuze::IdOf;

// Line types that start with quantity 0 in NieuweLijn; other codes, the empty one included, start
// with 1.
bool IsNulcode(const QString& code)
{
    return code == QLatin1String("3") || code == QLatin1String("4") || code == QLatin1String("5");
}

// The line types whose quantity the user gives.
bool AantalAan(const QString& code)
{
    return code == QLatin1String("2") || code == QLatin1String("6") || code == QLatin1String("7");
}

// Line types with a price and a discount. Code "1" has them but not a free quantity: AantalAan is
// false for it and LijnGewijzigd fixes its quantity at 1.
bool BedragenAan(const QString& code)
{
    return code == QLatin1String("1") || AantalAan(code);
}

} // namespace

// Creates the datasets before the widgets, because the lookups and the editor fields bind to them.
// No lines are read here: the job id and the first load come with the first showEvent.
TIdenLevSCForm::TIdenLevSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Leveringen-Per identificatie : leveringen"));
    SetTabCaption(S("Leveringen"));
    SetGroup(S("Leveringen per leerling"));
    SetDefaultBrowserForm(S("ToIdenLevSCForm"));
    FDatum = Adminprefs::WerkDatum().date();

    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSRubrieken = CreateClientDataSet(S(cRubriekenProvider), S("CDSRubrieken"));
    CDSRubrieken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"}, {"AG_DESCRIPTION", "Omschrijving"}});
    };
    CDSTeksten = CreateClientDataSet(S(cTekstenProvider), S("CDSTeksten"));
    CDSLijnTypes = CreateClientDataSet(S(cLijnTypesProvider), S("CDSLijnTypes"));
    CDSLijnTypes->ParamByName(S("P_TYPE"))->SetValue(S("DTPE"));
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    // The check on LURekeningperiode is needed because this dataset exists before the lookup is
    // created further down.
    CDSRekeningen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"}});
        // A list read again has no choice.
        if (LURekeningperiode)
            LURekeningperiode->SetLookupID(-1);
    };
    CDSArtikelenDoelgroep = CreateClientDataSet(S(cArtikelProvider), S("CDSArtikelenDoelgroep"));
    CDSArtikelenAlle = CreateClientDataSet(S(cArtikelProvider2), S("CDSArtikelenAlle"));
    CDSArtikelenAlle->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(-1);
    for (TQumoClientDataSet* ds : {CDSArtikelenDoelgroep, CDSArtikelenAlle})
        ds->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"AR_CODE", "Code"}, {"AR_DESCRIPTION", "Omschrijving"}});
        };
    CDSTotaal = CreateClientDataSet(S(cTotaalProvider), S("CDSTotaal"));
    CDSTotaal->ParamByName(S("J_TYPERECORD"))->SetValue(cRecordLijn);
    for (TQumoClientDataSet* ds : {CDSDossier, CDSRubrieken, CDSTeksten, CDSLijnTypes, CDSRekeningen,
                                   CDSArtikelenDoelgroep, CDSArtikelenAlle, CDSTotaal})
        ds->SetReadOnly(true);

    // The rows of the job itself, the one dataset here that is not made read-only. Its events
    // below enforce the editing rules even when an action comes from the grid instead of a button.
    CDSLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLijnen"));
    CDSLijnen->SetIDField(S("J_ID"));
    CDSLijnen->ParamByName(S("J_TYPERECORD"))->SetValue(cRecordLijn);
    CDSLijnen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_INTEGER1", "Id CommDetail"},
                                  {"J_INTEGER2", "Id CommDocument"},
                                  {"J_INTEGER3", "Id Detailtype"},
                                  {"TYPE", "Type"},
                                  {"J_INTEGER6", "Id Artikelgroep"},
                                  {"CDD_ARTICLE_FK", "Id Artikel"},
                                  {"ARTIKELCODE", "Code artikel"},
                                  {"ARTIKELNAAM", "Omschrijving artikel"},
                                  {"J_CURRENCY4", "Aantal"},
                                  {"J_CURRENCY2", "Prijs"},
                                  {"J_CURRENCY3", "Korting"},
                                  {"J_CURRENCY1", "Bedrag"},
                                  {"J_DATE1", "Leveringsdatum"},
                                  {"J_INTEGER5", "Id Tekst"},
                                  {"J_LONGTEXT1", "Omschrijving"},
                                  {"J_INTEGER17", "Kenmerk"},
                                  {"J_BOOLEAN1", "Gefactureerd"},
                                  {"J_BOOLEAN3", "Afgesloten"}});
        dataSet.SetGridCaptions({{"TYPE", "T"},
                                 {"ARTIKELNAAM", "Omschrijving"},
                                 {"J_LONGTEXT1", "Bijkomende omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                            "J_INTEGER6", "CDD_ARTICLE_FK", "J_DATE1", "J_INTEGER5", "J_INTEGER17", "J_BOOLEAN3"});
        // Quantity and price show up to four decimals and drop trailing zeros, while discount and
        // amount show two: 2.5 reads as 2.5 in the first pair and as 2.50 in the second.
        for (const char* veld : {"J_CURRENCY4", "J_CURRENCY2"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S(",0.####"));
        for (const char* veld : {"J_CURRENCY3", "J_CURRENCY1"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
        // Attached in AfterOpen, so that the close and open in InitIden sets the handlers again.
        // TYPE, the article texts and J_CURRENCY1 have none, since LijnGewijzigd derives them.
        for (const char* veld : {"J_INTEGER3", "CDD_ARTICLE_FK", "J_INTEGER6", "J_CURRENCY4", "J_CURRENCY2",
                                 "J_CURRENCY3"})
            dataSet.FieldByName(S(veld))->OnChange = [this](TField& field) { LijnGewijzigd(field); };
    };
    CDSLijnen->OnNewRecord = [this](TDataSet& dataSet) { NieuweLijn(dataSet); };
    // A new line needs edit mode and an account period. EAbort stops the insert silently, without
    // an error message.
    CDSLijnen->BeforeInsert = [this](TDataSet&) {
        if (!FBewerken || FSavRekId <= 0)
            throw EAbort();
    };
    CDSLijnen->BeforeEdit = [this](TDataSet&) {
        if (!MagLijnWijzigen())
            throw EAbort();
    };
    // This copies the handler as it is now, so BeforeEdit has to be assigned first. The same goes
    // for AfterDelete after AfterPost and OnCanDelete after OnCanEdit.
    CDSLijnen->BeforeDelete = CDSLijnen->BeforeEdit;
    CDSLijnen->BeforePost = [this](TDataSet& dataSet) {
        // An enabled quantity is never 0.
        if (AantalAan(LijnCode()) && dataSet.FieldByName(S("J_CURRENCY4"))->AsCurrency() == Currency()) {
            // With the flag set, LijnGewijzigd ignores this write, so the amount is recalculated
            // explicitly. A line of type "2" posted with quantity 0 is thus stored with quantity 1
            // and a matching amount.
            const QScopedValueRollback<bool> bezig(FLijnBezig, true);
            dataSet.FieldByName(S("J_CURRENCY4"))->SetAsCurrency(Currency(1));
            Herbereken();
        }
    };
    CDSLijnen->AfterPost = [this](TDataSet&) { ToonTotaal(); };
    CDSLijnen->AfterDelete = CDSLijnen->AfterPost;
    // Another current line can have another article group and another type, so both the article
    // filter and the enabled fields follow the scroll.
    CDSLijnen->AfterScroll = [this](TDataSet&) {
        FilterArtikelen();
        ToonLijnRegels();
    };
    auto* lijnenBron = CreateDataSource(CDSLijnen);
    SetMainDataSource(lijnenBron);
    OnCanInsert = [this](TQumoDBForm&) { return FBewerken && FSavRekId > 0; };
    OnCanEdit = [this](TQumoDBForm&) { return MagLijnWijzigen(); };
    OnCanDelete = OnCanEdit;

    GRLijnen = new TQumoDBgrid(this);
    GRLijnen->setObjectName(S("GRLijnen"));
    GRLijnen->SetDataSource(lijnenBron);

    auto* editor = Named<QWidget>(S("PNEditor"), this);
    auto* form = new QFormLayout(editor);
    CBTypeLijn = new TQumoParamLookupCombo(editor);
    CBTypeLijn->setObjectName(S("CBTypeLijn"));
    CBTypeLijn->SetParamType(S("DTPE"));
    CBTypeLijn->Bind(lijnenBron, S("J_INTEGER3"));
    form->addRow(S("Type lijn"), CBTypeLijn);
    LURubriek = new TQumoLookupEdit(editor);
    LURubriek->setObjectName(S("LURubriek"));
    LURubriek->SetLookupDataSet(CDSRubrieken, S("AG_ID"), S("AG_CODE"));
    LURubriek->Bind(lijnenBron, S("J_INTEGER6"));
    LURubriek->SetRecordForm(S("TfRubriekSCForm"));
    form->addRow(S("Rubriek"), LURubriek);
    auto* artikelRij = new QWidget(editor);
    auto* artikelLayout = new QHBoxLayout(artikelRij);
    artikelLayout->setContentsMargins(0, 0, 0, 0);
    LUArtikel = new TQumoLookupEdit(artikelRij);
    LUArtikel->setObjectName(S("LUArtikel"));
    // A starting choice: LaadArtikelen points the lookup at the list that FUseTargetGroupAR
    // selects.
    LUArtikel->SetLookupDataSet(CDSArtikelenAlle, S("AR_ID"), S("AR_CODE"));
    LUArtikel->Bind(lijnenBron, S("CDD_ARTICLE_FK"));
    LUArtikel->SetRecordForm(S("TfArtikelForm"));
    LBArtikel = new QLabel(artikelRij);
    LBArtikel->setObjectName(S("LBArtikel"));
    artikelLayout->addWidget(LUArtikel);
    artikelLayout->addWidget(LBArtikel, 1);
    form->addRow(S("Artikel"), artikelRij);
    auto bewerk = [editor, lijnenBron](const char* name, const char* field) {
        auto* edit = Named<TQumoDBEdit>(S(name), editor);
        edit->Bind(lijnenBron, S(field));
        return edit;
    };
    EDAantal = bewerk("EDAantal", "J_CURRENCY4");
    form->addRow(S("Aantal"), EDAantal);
    EDPrijs = bewerk("EDPrijs", "J_CURRENCY2");
    form->addRow(S("Prijs"), EDPrijs);
    EDKorting = bewerk("EDKorting", "J_CURRENCY3");
    form->addRow(S("Korting"), EDKorting);
    LUTekst = new TQumoLookupEdit(editor);
    LUTekst->setObjectName(S("LUTekst"));
    LUTekst->SetLookupDataSet(CDSTeksten, S("TX_ID"), S("TX_CODE"));
    LUTekst->Bind(lijnenBron, S("J_INTEGER5"));
    LUTekst->SetRecordForm(S("TfTextInvoiceForm"));
    form->addRow(S("Tekst"), LUTekst);
    EDOmschrijving = bewerk("EDOmschrijving", "J_LONGTEXT1");
    form->addRow(S("&Omschrijving"), EDOmschrijving);
    DELevering = new TQumoDBDateEdit(editor);
    DELevering->setObjectName(S("DELevering"));
    DELevering->Bind(lijnenBron, S("J_DATE1"));
    form->addRow(S("Datum levering"), DELevering);
    EDLijnTotaal = bewerk("EDLijnTotaal", "J_CURRENCY1");
    // The amount comes from Herbereken, so typing in it would be overwritten at the next change of
    // quantity, price or discount.
    EDLijnTotaal->setReadOnly(true);
    form->addRow(S("Totaal"), EDLijnTotaal);
    LBStatus = new QLabel(editor);
    LBStatus->setObjectName(S("LBStatus"));
    form->addRow(LBStatus);
    auto* lijnKnoppen = new QHBoxLayout;
    BTNieuw = new QPushButton(S("Nieuw"), editor);
    BTNieuw->setObjectName(S("BTNieuw"));
    BTVerwijderen = new QPushButton(S("Verwijderen"), editor);
    BTVerwijderen->setObjectName(S("BTVerwijderen"));
    lijnKnoppen->addWidget(BTNieuw);
    lijnKnoppen->addWidget(BTVerwijderen);
    lijnKnoppen->addStretch(1);
    form->addRow(lijnKnoppen);

    auto* totaalRij = new QHBoxLayout;
    auto* totaalTitel = new QLabel(S("Totaal"), this);
    LBTotaal = new QLabel(this);
    LBTotaal->setObjectName(S("LBTotaal"));
    LBTotaal->setMinimumWidth(120);
    totaalRij->addWidget(totaalTitel);
    totaalRij->addWidget(LBTotaal);
    totaalRij->addStretch(1);
    auto* onder = new QHBoxLayout;
    auto* jaarTitel = new QLabel(S("Schooljaar"), this);
    EDSchooljaar = new QLineEdit(this);
    EDSchooljaar->setObjectName(S("EDSchooljaar"));
    EDSchooljaar->setMaximumWidth(70);
    // Allows an empty text or at most four digits. Partial years such as "20" still reach
    // SchooljaarGewijzigd, because textChanged fires while the user types.
    EDSchooljaar->setValidator(new QRegularExpressionValidator(QRegularExpression(S("\\d{0,4}")), EDSchooljaar));
    auto* rekeningTitel = new QLabel(S("Rekeningperiode"), this);
    LURekeningperiode = new TQumoLookupEdit(this);
    LURekeningperiode->setObjectName(S("LURekeningperiode"));
    LURekeningperiode->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
    LURekeningperiode->SetRecordForm(S("TfRekeningForm"));
    BTBewerken = new QPushButton(S("Bewerken"), this);
    BTBewerken->setObjectName(S("BTBewerken"));
    // Keeps the original caption, because ZetBewerken replaces it with "Bewaren" during editing
    // and has to put it back afterwards.
    FSavBewerken = BTBewerken->text();
    BTAnnuleren = new QPushButton(S("Annuleren"), this);
    BTAnnuleren->setObjectName(S("BTAnnuleren"));
    BTAnnuleren->setVisible(false);
    onder->addWidget(jaarTitel);
    onder->addWidget(EDSchooljaar);
    onder->addWidget(rekeningTitel);
    onder->addWidget(LURekeningperiode, 1);
    onder->addWidget(BTBewerken);
    onder->addWidget(BTAnnuleren);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GRLijnen, 1);
    layout->addWidget(editor);
    layout->addLayout(totaalRij);
    layout->addLayout(onder);

    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] { SchooljaarGewijzigd(); }));
    LURekeningperiode->OnChange = [this] { RunUserAction([this] { RekeningGekozen(); }); };
    connect(BTBewerken, &QPushButton::clicked, this, Guarded([this] { Bewerken(); }));
    connect(BTAnnuleren, &QPushButton::clicked, this, Guarded([this] { Annuleren(); }));
    // An open line is posted first, so its quantity check and the new total run before the next
    // line starts. Outside edit mode BeforeInsert aborts the Append, and the focus change after it
    // is skipped.
    connect(BTNieuw, &QPushButton::clicked, this, Guarded([this] {
                if (Bewerkt(CDSLijnen))
                    CDSLijnen->Post();
                CDSLijnen->Append();
                CBTypeLijn->setFocus();
            }));
    // A line still being inserted has not been posted, so it is cancelled instead of deleted. A
    // posted line goes through Delete, where BeforeDelete refuses an invoiced or closed one.
    connect(BTVerwijderen, &QPushButton::clicked, this, Guarded([this] {
                if (Bewerkt(CDSLijnen) && CDSLijnen->State() == TDataSetState::dsInsert) {
                    CDSLijnen->Cancel();
                    return;
                }
                if (CDSLijnen->Active() && !CDSLijnen->IsEmpty())
                    CDSLijnen->Delete();
            }));
    // Has to come after the last widget is created, since it sets the state of nearly the whole
    // editor panel and of the buttons.
    ToonLijnRegels();
}

QString TIdenLevSCForm::StatusTekst(bool gefactureerd, bool afgesloten)
{
    if (gefactureerd && afgesloten)
        return S("GEFACTUREERD EN AFGESLOTEN");
    if (gefactureerd)
        return S("GEFACTUREERD");
    if (afgesloten)
        return S("AFGESLOTEN");
    return {};
}

// Reads one field of the first dossier row, opening the dataset at the first request. It gives an
// empty string when there is no row or no such field, so a caller cannot tell these from an empty
// value.
QString TIdenLevSCForm::DossierVeld(const char* field)
{
    if (!CDSDossier->Active())
        CDSDossier->Open();
    CDSDossier->First();
    const TField* veld = CDSDossier->Eof() ? nullptr : CDSDossier->FindField(S(field));
    return veld ? veld->AsString().trimmed() : QString();
}

// Follows two sources in the master's chain: the identifications through FIdenWatch, whose scroll
// reloads the lines, and the book, found by its DB_TARGETGROUPA_FK field, which InitIden and
// LaadArtikelen read when they need it.
void TIdenLevSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FIdenWatch.Hook(master, [this](TDataSet&) { RunUserAction([this] { IdenGescrold(); }); });
    FBoekWatch.SetSource(master ? FindDataSourceWithField(master, S("DB_TARGETGROUPA_FK")) : nullptr);
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    for (TQumoClientDataSet* dataSet : {CDSRekeningen, CDSRubrieken, CDSTeksten, CDSArtikelenDoelgroep,
                                        CDSArtikelenAlle}) {
        if (hoofdgroep) {
            dataSet->SetMasterdataSource(hoofdgroep, S("MG_ID"));
        } else {
            // Without a source that has MG_ID the old link is removed and the parameter gets the
            // fixed value 0, so the queries do not keep the main group of a previous master.
            dataSet->SetMasterdataSource(nullptr, QString());
            dataSet->ParamByName(S("MG_ID"))->SetValue(0);
        }
    }
}

// Sets which article list applies and reads the lists again. If it runs before the form is shown,
// showEvent finds them open and leaves them as they are.
void TIdenLevSCForm::ZetVariabelen(bool useTargetGroupAR)
{
    FUseTargetGroupAR = useTargetGroupAR;
    for (TQumoClientDataSet* dataSet : {CDSRekeningen, CDSRubrieken, CDSTeksten}) {
        dataSet->Close();
        dataSet->Open();
    }
    LaadArtikelen();
}

// Closes both article lists but opens just the one in use, then points the lookup at it.
// Artikelen() makes the same choice from FUseTargetGroupAR, so the flag should not change without
// a call to this method.
void TIdenLevSCForm::LaadArtikelen()
{
    CDSArtikelenDoelgroep->Close();
    CDSArtikelenAlle->Close();
    if (FUseTargetGroupAR) {
        const TDataSet* boek = FBoekWatch.DataSet();
        // Without an open, filled book the target group is -1.
        const qint64 doelgroep = boek && boek->Active() && !boek->IsEmpty() ? IdOf(*boek, "DB_TARGETGROUPA_FK") : -1;
        CDSArtikelenDoelgroep->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(doelgroep);
        CDSArtikelenDoelgroep->Open();
        LUArtikel->SetLookupDataSet(CDSArtikelenDoelgroep, S("AR_ID"), S("AR_CODE"));
    } else {
        CDSArtikelenAlle->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(-1);
        CDSArtikelenAlle->Open();
        LUArtikel->SetLookupDataSet(CDSArtikelenAlle, S("AR_ID"), S("AR_CODE"));
    }
}

TQumoClientDataSet* TIdenLevSCForm::Artikelen() const
{
    return FUseTargetGroupAR ? CDSArtikelenDoelgroep : CDSArtikelenAlle;
}

// The first show does the one-time work in a fixed order: the line types, the lookup lists, the
// school year, the job id and then the first load. Later shows leave the lines and the edit mode
// alone.
void TIdenLevSCForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    FLijnCodes.clear();
    CDSLijnTypes->Close();
    CDSLijnTypes->Open();
    for (CDSLijnTypes->First(); !CDSLijnTypes->Eof(); CDSLijnTypes->Next()) {
        const qint64 id = CDSLijnTypes->FieldByName(S("P_ID"))->AsLargeInt();
        const QString code = CDSLijnTypes->FieldByName(S("P_CODE"))->AsString().trimmed();
        // The codes are stored trimmed because the rules compare them with one-character strings;
        // a padded "6 " would match none of them.
        FLijnCodes.insert(id, code);
        // Type "6" is the preset for new lines until the user picks another type, which
        // LijnGewijzigd then remembers.
        if (code == QLatin1String("6"))
            FSavTypeLijn = id;
    }
    for (TQumoClientDataSet* ds : {CDSRekeningen, CDSRubrieken, CDSTeksten})
        if (!ds->Active())
            ds->Open();
    if (!CDSArtikelenAlle->Active() && !CDSArtikelenDoelgroep->Active())
        LaadArtikelen();
    // Set before the job id is fetched, so if this change leads to InitIden, that returns at once
    // on the negative FJobId.
    EDSchooljaar->setText(QString::number(Omrekening::ZoekSchooljaar(FDatum)));
    // The lines are opened the first time: a job of its own.
    FJobId = GetJobID();
    // Six slots, filled by InitIden: identification, identification type, book, account period,
    // date and step.
    FJobData = QVariantList(6);
    CDSTotaal->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    const TDataSet* idens = FIdenWatch.DataSet();
    FIdenId = idens && idens->Active() && !idens->IsEmpty() ? IdOf(*idens, "ID_ID") : -1;
    InitIden();
}

// Runs at a scroll in the identification browser. A scroll that stays on the same identification,
// such as after a refresh, does nothing, so it neither asks to save nor reloads.
void TIdenLevSCForm::IdenGescrold()
{
    if (FJobId < 0)
        return;
    const TDataSet* idens = FIdenWatch.DataSet();
    const qint64 id = idens && idens->Active() && !idens->IsEmpty() ? IdOf(*idens, "ID_ID") : -1;
    if (id == FIdenId)
        return;
    // Has to precede the change of FIdenId and the reload: the job rows and FJobData still belong
    // to the previous identification, and that is where the edits must go.
    VraagBewaren();
    FIdenId = id;
    InitIden();
}

void TIdenLevSCForm::AnnuleerLijn()
{
    if (Bewerkt(CDSLijnen))
        CDSLijnen->Cancel();
}

// Reloads the lines: cancels an open one, clears the job rows, runs the load step and opens the
// dataset again under the same job id. Without an identification or an account period the load is
// skipped, which leaves the list empty after the cleaning.
void TIdenLevSCForm::InitIden()
{
    if (FJobId < 0)
        return;
    AnnuleerLijn();
    CleanJob(cJobLeveringen, FJobId, CreateJobData(FJobData));
    if (FIdenId >= 0 && FSavRekId > 0) {
        const TDataSet* boek = FBoekWatch.DataSet();
        const bool heeftBoek = boek && boek->Active() && !boek->IsEmpty();
        const QString type = heeftBoek ? boek->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
        FJobData[0] = FIdenId;
        // The types "O", "V" and "D" go to the job as "L"; other values pass unchanged. A book of
        // type "V" is thus loaded as "L", and without a book row the type is empty and the book id
        // -1.
        FJobData[1] = type == QLatin1String("O") || type == QLatin1String("V") || type == QLatin1String("D")
                          ? S("L")
                          : type;
        FJobData[2] = heeftBoek ? IdOf(*boek, "DB_ID") : -1;
        FJobData[3] = FSavRekId;
        FJobData[4] = FDatum;
        FJobData[5] = cStapLaden;
        ExecuteJob(cJobLeveringen, FJobId, CreateJobData(FJobData));
    }
    CDSLijnen->Close();
    CDSLijnen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSLijnen->Open();
    FilterArtikelen();
    ToonLijnRegels();
    ToonTotaal();
}

// Reads the sum through its own query instead of adding up the grid, so a line still being typed
// does not count until it is posted; AfterPost and AfterDelete call this again. A query without a
// row shows as 0.
void TIdenLevSCForm::ToonTotaal()
{
    if (FJobId < 0) {
        LBTotaal->clear();
        return;
    }
    CDSTotaal->Close();
    CDSTotaal->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSTotaal->Open();
    const Currency totaal = CDSTotaal->IsEmpty() ? Currency() : CDSTotaal->FieldByName(S("BEDRAG"))->AsCurrency();
    LBTotaal->setText(Sysutils::CurrToStrF(totaal, Sysutils::ffCurrency, 2));
}

void TIdenLevSCForm::SchooljaarGewijzigd()
{
    Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, EDSchooljaar->text());
}

// An empty choice counts as 0, so -1 and 0 are the same "no account", and choosing the current
// account again does nothing.
void TIdenLevSCForm::RekeningGekozen()
{
    const qint64 id = LURekeningperiode->GetLookupID();
    const qint64 nieuw = id > 0 ? id : 0;
    if (nieuw == FSavRekId)
        return;
    // A new account asks to save while FJobData still holds the old one. Clearing the account ends
    // edit mode without that question, and InitIden then leaves an empty list.
    if (nieuw > 0)
        VraagBewaren();
    else
        ZetBewerken(false);
    FSavRekId = nieuw;
    InitIden();
}

// Switches edit mode and everything that shows it. FBewerken is set first, because ToonLijnRegels
// and the record actions read it.
void TIdenLevSCForm::ZetBewerken(bool aan)
{
    FBewerken = aan;
    BTBewerken->setText(aan ? S("Bewaren") : FSavBewerken);
    BTAnnuleren->setVisible(aan);
    ToonLijnRegels();
    UpdateRecordActions();
}

// One button with two roles: the first click starts editing, the next one saves, reloads and
// stops. If saving throws, the steps after it are skipped and edit mode stays on, so the user can
// correct the line and try again.
void TIdenLevSCForm::Bewerken()
{
    if (FSavRekId <= 0)
        return;
    if (!FBewerken) {
        ZetBewerken(true);
        CBTypeLijn->setFocus();
        return;
    }
    GegevensBewaren();
    LURekeningperiode->setFocus();
    InitIden();
    ZetBewerken(false);
}

void TIdenLevSCForm::Annuleren()
{
    AnnuleerLijn();
    ZetBewerken(false);
    // Cancelling the open line does not undo lines posted earlier in this session; cleaning and
    // reloading the job rows does.
    InitIden();
    LURekeningperiode->setFocus();
}

// Posts the open line first, because the job works from the rows and would miss an edit that is
// still pending. Just the step changes in FJobData, so the save concerns the identification and
// account of the last load.
void TIdenLevSCForm::GegevensBewaren()
{
    if (Bewerkt(CDSLijnen))
        CDSLijnen->Post();
    ToonTotaal();
    FJobData[5] = cStapBewaren;
    ExecuteJob(cJobLeveringen, FJobId, CreateJobData(FJobData));
}

// Asks whether to save, in edit mode only, and leaves that mode whatever the answer. "No" cancels
// just the open line; posted lines disappear when the caller goes on to clean the job rows.
void TIdenLevSCForm::VraagBewaren()
{
    if (!FBewerken)
        return;
    const TModalResult antwoord = Qumodlg::MessageDlg(S(cVraagBewaren), mtWarning, mbYesNo, 0);
    try {
        if (antwoord == mrYes)
            GegevensBewaren();
        else
            AnnuleerLijn();
    } catch (...) {
        // Edit mode also ends when saving fails. The exception goes on to the caller, so a scroll
        // or account change stops before it reloads.
        ZetBewerken(false);
        throw;
    }
    ZetBewerken(false);
}

TCloseQueryResult TIdenLevSCForm::CloseQuery()
{
    // Closing is never refused: the question saves or drops the edits.
    try {
        VraagBewaren();
    } catch (const std::exception& e) {
        Qumodlg::ShowException(e);
    }
    // A Post that failed during the save can leave the line open; cancelling it here lets the form
    // close without a pending edit.
    AnnuleerLijn();
    return TCloseQueryResult::cqDiscard;
}

// Removes the job rows and stops following the identifications. A failing clean-up is reported but
// does not keep the form open, and a form that was not shown has no job id and nothing to clean.
bool TIdenLevSCForm::CanClose()
{
    if (FJobId >= 0) {
        try {
            CleanJob(cJobLeveringen, FJobId, CreateJobData(FJobData));
        } catch (const std::exception& e) {
            Qumodlg::ShowException(e);
        }
    }
    FIdenWatch.Release();
    return true;
}

// Translates the type id of the current line into its code. The result is empty for a closed
// dataset, an empty type or an id that showEvent did not load, and the rules then treat the line
// as one without quantity or amounts.
QString TIdenLevSCForm::LijnCode() const
{
    if (!CDSLijnen->Active())
        return {};
    const TField* type = CDSLijnen->FindField(S("J_INTEGER3"));
    return type && !type->IsNull() ? FLijnCodes.value(type->AsLargeInt()) : QString();
}

// Existing lines are locked once J_BOOLEAN1 (invoiced) or J_BOOLEAN3 (closed) holds "+". The
// insert state is tested before these marks, so a line being added stays editable.
bool TIdenLevSCForm::MagLijnWijzigen() const
{
    if (!FBewerken || FSavRekId <= 0 || !CDSLijnen->Active() || CDSLijnen->IsEmpty())
        return false;
    if (CDSLijnen->State() == TDataSetState::dsInsert)
        return true;
    return CDSLijnen->FieldByName(S("J_BOOLEAN1"))->AsString() != QLatin1String("+")
           && CDSLijnen->FieldByName(S("J_BOOLEAN3"))->AsString() != QLatin1String("+");
}

void TIdenLevSCForm::NieuweLijn(TDataSet& dataSet)
{
    // Without this flag the first assignments would call LijnGewijzigd on a half-filled line. TYPE
    // is therefore written here by hand.
    const QScopedValueRollback<bool> bezig(FLijnBezig, true);
    dataSet.FieldByName(S("J_JOBID"))->SetValue(FJobId);
    dataSet.FieldByName(S("J_JOBTYPE"))->SetValue(0);
    dataSet.FieldByName(S("J_TYPERECORD"))->SetValue(cRecordLijn);
    dataSet.FieldByName(S("J_DATE1"))->SetValue(FDatum);
    if (FSavTypeLijn >= 0)
        dataSet.FieldByName(S("J_INTEGER3"))->SetValue(FSavTypeLijn);
    const QString code = FSavTypeLijn >= 0 ? FLijnCodes.value(FSavTypeLijn) : QString();
    dataSet.FieldByName(S("TYPE"))->SetValue(code);
    // After a last choice of type "3" the new line starts with quantity 0, after "6" with 1.
    dataSet.FieldByName(S("J_CURRENCY4"))->SetAsCurrency(IsNulcode(code) ? Currency() : Currency(1));
    dataSet.FieldByName(S("J_CURRENCY2"))->SetAsCurrency(Currency());
    dataSet.FieldByName(S("J_CURRENCY3"))->SetAsCurrency(Documentregels::NieuweKorting(code, FKorting));
    dataSet.FieldByName(S("J_CURRENCY1"))->SetAsCurrency(Currency());
    dataSet.FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    dataSet.FieldByName(S("J_BOOLEAN3"))->SetValue(S("-"));
}

void TIdenLevSCForm::Herbereken()
{
    TDataSet& lijn = *CDSLijnen;
    lijn.FieldByName(S("J_CURRENCY1"))
        ->SetAsCurrency(Documentregels::Lijnbedrag(lijn.FieldByName(S("J_CURRENCY4"))->AsCurrency(),
                                                   lijn.FieldByName(S("J_CURRENCY2"))->AsCurrency(),
                                                   lijn.FieldByName(S("J_CURRENCY3"))->AsCurrency()));
}

// Keeps a line consistent when its type, article group, article, quantity, price or discount
// changes. The flag makes the writes below return at once instead of calling this again, so each
// branch has to do its own recalculation.
void TIdenLevSCForm::LijnGewijzigd(TField& field)
{
    if (FLijnBezig)
        return;
    const QScopedValueRollback<bool> bezig(FLijnBezig, true);
    TDataSet& lijn = *CDSLijnen;
    const QString naam = field.FieldName().toUpper();
    if (naam == QLatin1String("J_INTEGER3")) {
        if (!field.IsNull())
            FSavTypeLijn = field.AsLargeInt();
        const QString code = LijnCode();
        lijn.FieldByName(S("TYPE"))->SetValue(code);
        // A field the type switches off is emptied or set as the type says.
        if (!Documentregels::HeeftArtikel(code)) {
            for (const char* veld : {"J_INTEGER6", "CDD_ARTICLE_FK", "ARTIKELCODE", "ARTIKELNAAM"})
                lijn.FieldByName(S(veld))->Clear();
        }
        if (!Documentregels::HeeftOmschrijving(code))
            lijn.FieldByName(S("J_LONGTEXT1"))->Clear();
        // Type "1" replaces the existing quantity: going from "6" with quantity 5 to "1" gives 1.
        // Going to "3" instead sets quantity, price and discount to 0, and going back to "6" turns
        // that 0 into 1 but leaves the price at 0.
        if (code == QLatin1String("1"))
            lijn.FieldByName(S("J_CURRENCY4"))->SetAsCurrency(Currency(1));
        if (!BedragenAan(code)) {
            for (const char* veld : {"J_CURRENCY4", "J_CURRENCY2", "J_CURRENCY3"})
                lijn.FieldByName(S(veld))->SetAsCurrency(Currency());
        } else if (AantalAan(code) && lijn.FieldByName(S("J_CURRENCY4"))->AsCurrency() == Currency()) {
            lijn.FieldByName(S("J_CURRENCY4"))->SetAsCurrency(Currency(1));
        }
        Herbereken();
        ToonLijnRegels();
        return;
    }
    if (naam == QLatin1String("J_INTEGER6")) {
        FilterArtikelen();
        return;
    }
    if (naam == QLatin1String("CDD_ARTICLE_FK")) {
        TQumoClientDataSet* artikelen = Artikelen();
        // The article is looked up in the list in use. If it is empty or not found there, the
        // copied code, description and group are cleared, so no texts of a previous article
        // remain.
        if (!field.IsNull() && artikelen->Active() && artikelen->LocateID(field.AsLargeInt(), S("AR_ID"))) {
            // The code is cut to 17 characters and the description on the next line to 50.
            lijn.FieldByName(S("ARTIKELCODE"))->SetValue(artikelen->FieldByName(S("AR_CODE"))->AsString().left(17));
            lijn.FieldByName(S("ARTIKELNAAM"))->SetValue(artikelen->FieldByName(S("AR_DESCRIPTION"))->AsString().left(50));
            lijn.FieldByName(S("J_INTEGER6"))->SetValue(artikelen->FieldByName(S("AR_ARTICLEGROUP_FK"))->Value());
            const QString code = LijnCode();
            // Only types "6" and "7" take over the price of the article; with another type the
            // price stays as it was.
            if (code == QLatin1String("6") || code == QLatin1String("7"))
                lijn.FieldByName(S("J_CURRENCY2"))->SetAsCurrency(artikelen->FieldByName(S("AR_PRICE"))->AsCurrency());
        } else {
            for (const char* veld : {"ARTIKELCODE", "ARTIKELNAAM", "J_INTEGER6"})
                lijn.FieldByName(S(veld))->Clear();
        }
        Herbereken();
        ToonLijnRegels();
        return;
    }
    if (naam == QLatin1String("J_CURRENCY4") && AantalAan(LijnCode()) && field.AsCurrency() == Currency())
        field.SetAsCurrency(Currency(1));
    // Remembers the discount the user gave, as input for NieuweKorting on the next new line. A
    // discount set to 0 by a type change does not come here, because the flag is on then.
    if (naam == QLatin1String("J_CURRENCY3"))
        FKorting = field.AsCurrency();
    Herbereken();
}

// Limits the article list to the group of the current line: group 12 gives the filter
// "AR_ARTICLEGROUP_FK = 12". Without a line or a positive group the old filter is just removed and
// the whole list can be chosen.
void TIdenLevSCForm::FilterArtikelen()
{
    TQumoClientDataSet* artikelen = Artikelen();
    const qint64 rubriek = CDSLijnen->Active() && !CDSLijnen->IsEmpty() ? IdOf(*CDSLijnen, "J_INTEGER6") : -1;
    artikelen->SetFiltered(false);
    artikelen->SetFilter(QString());
    if (rubriek > 0) {
        artikelen->SetFilter(S("AR_ARTICLEGROUP_FK = %1").arg(rubriek));
        artikelen->SetFiltered(true);
    }
}

// Derives the whole state of the editor from the dataset, the edit mode and the type code, so it
// can be called again at any moment after the widgets exist. A field is enabled when the line may
// change and its type uses that field; for type "1" that means price and discount but not
// quantity.
void TIdenLevSCForm::ToonLijnRegels()
{
    const bool lijn = CDSLijnen->Active() && (!CDSLijnen->IsEmpty() || Bewerkt(CDSLijnen));
    const bool wijzigbaar = lijn && (MagLijnWijzigen() || CDSLijnen->State() == TDataSetState::dsInsert);
    const QString code = lijn ? LijnCode() : QString();
    const bool artikel = Documentregels::HeeftArtikel(code);
    CBTypeLijn->setEnabled(wijzigbaar);
    LURubriek->setEnabled(wijzigbaar && artikel);
    LUArtikel->setEnabled(wijzigbaar && artikel);
    EDOmschrijving->setEnabled(wijzigbaar && Documentregels::HeeftOmschrijving(code));
    EDAantal->setEnabled(wijzigbaar && AantalAan(code));
    EDPrijs->setEnabled(wijzigbaar && BedragenAan(code));
    EDKorting->setEnabled(wijzigbaar && BedragenAan(code));
    LUTekst->setEnabled(wijzigbaar);
    DELevering->setEnabled(wijzigbaar);
    LBArtikel->setText(lijn ? CDSLijnen->FieldByName(S("ARTIKELNAAM"))->AsString() : QString());
    LBStatus->setText(lijn ? StatusTekst(CDSLijnen->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+"),
                                         CDSLijnen->FieldByName(S("J_BOOLEAN3"))->AsString() == QLatin1String("+"))
                           : QString());
    // Depends on the account period alone, so editing can start on an empty list and the first
    // line can be added there.
    BTBewerken->setEnabled(FSavRekId > 0);
    BTNieuw->setEnabled(FBewerken && FSavRekId > 0);
    BTVerwijderen->setEnabled(wijzigbaar);
}
