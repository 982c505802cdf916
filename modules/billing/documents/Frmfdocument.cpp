/*
 * Edits one billing document as a fiche and hangs its side data on the dataset events of
 * CDSDocument. Opening or scrolling refreshes the identifications, status, print lines, part
 * payments and pupil data; posting runs the checks of VoorBewaren first and realigns the lists
 * above in NaBewaren afterwards. The book above (FBoekBron) and the values handed over in FWaarden
 * steer providers, defaults and visibility, so they must be set before the methods that read them.
 * Deleting and printing go through server jobs that share one job id. What may be edited follows
 * from a single snapshot, Toestand, which also feeds the status text and the lines screen.
 */
#include "documents/Frmfdocument.h"

#include "books/Boekafsluiting.h"
#include "Ficheoverzicht.h"
#include "documents/Documentperiode.h"
#include "Veldrijen.h"
#include "documents/Frmfdetaillijnen.h"

#include "checks/Controles.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Adminprefs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr auto cDocumentProvider = "DSPCOMMDOC";
// Replaces cDocumentProvider when the kind of identification is "P"; both ZetTypeIden and
// DoSetMasterBrowser make that choice.
constexpr auto cPersoneelProvider = "DSPCOMMDOCPS";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cLaatsteProvider = "DSPDetLast2";
constexpr auto cDubbelProvider = "DSPTstFacNr";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cBoekSelProvider = "DSPDetailboekSel";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cSchooljaarProvider = "DSPSchooljaarId";
// One rights key for the general fiche and its three variants, because the shared constructor sets
// it.
constexpr auto cRechten = "TfDDocSCvForm";
// Used here to remove a whole document together with its lines; see VoorVerwijderen.
constexpr int cJobDetaillijnen = 199;
// Runs once for each print, and a second time when NaAfdrukPom says so.
constexpr int cJobAfdruk = 200;
constexpr auto cAfdrukDocument = "Afdruk document";
constexpr auto cAfdrukDetail = "Afdruk detail";
constexpr auto cMeegeleverd = ":/billing/reports";
constexpr auto cRekeningVergrendeld =
    "De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden.";
constexpr auto cAndereLeerling =
    "Opgelet, u staat op het punt om de factuur te koppelen aan een andere leerling, wilt u doorgaan?";

// Reads a field as text and answers an empty string for a null, closed or empty dataset and for an
// unknown field. Callers therefore need no checks of their own, but cannot tell a missing field
// from an empty one.
QString Veld(TDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    TField* veld = dataSet->FindField(S(field));
    return veld ? veld->AsString() : QString();
}

// A field that does not exist counts as not filled, just like null or empty text, so both document
// providers can be asked the same question.
bool Gevuld(TDataSet& dataSet, const char* field)
{
    TField* veld = dataSet.FindField(S(field));
    return veld && !veld->IsNull() && !veld->AsString().isEmpty();
}

} // namespace

TfDDocSCvForm::TfDDocSCvForm(QWidget* parent)
    : TfDDocSCvForm(parent, S("Fiche document detailboek"), S("Ingave detailboeken"), false)
{
}

// Creates the datasets and their events first and the editors after them, since the editors bind
// to the source and the lookups made earlier. The flag vervaldatum decides whether a due date
// editor exists at all. FDatum keeps the moment of creation and goes into the print job later.
TfDDocSCvForm::TfDDocSCvForm(QWidget* parent, const QString& caption, const QString& group, bool vervaldatum)
    : TQumoDBForm(parent)
    , FDatum(QDateTime::currentDateTime())
{
    SetCaption(caption);
    SetTabCaption(S("Fiche"));
    SetGroup(group);
    SetRightsKey(S(cRechten));
    SetDefaultBrowserForm(S("ToDDocSCvForm"));

    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSLaatste = CreateClientDataSet(S(cLaatsteProvider), S("CDSLaatste"));
    CDSDubbel = CreateClientDataSet(S(cDubbelProvider), S("CDSDubbel"));
    CDSBoekSel = CreateClientDataSet(S(cBoekSelProvider), S("CDSBoekSel"));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSDeelbetaling = CreateClientDataSet(S("DSPDeelbetaling"), S("CDSDeelbetaling"));
    CDSDeelbetaling->SetReadOnly(true);
    // The sub-dossier column is of use when the dossier works with sub-dossiers, so DS_PARTACC is
    // asked at each opening.
    CDSDeelbetaling->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"BT_SERIAL", "Volgnr"}, {"DSA_CODE", "Deeldossier"}});
        dataSet.FieldByName(S("DSA_CODE"))->SetVisible(DossierWaarde("DS_PARTACC") == QLatin1String("+"));
    };
    // A second dataset on the same provider: VoorBewaren reads the unrestricted part payments into
    // it without disturbing the list behind the lookup.
    CDSDeelbetalingAlle = CreateClientDataSet(S("DSPDeelbetaling"), S("CDSDeelbetalingAlle"));
    CDSDeelbetalingAlle->SetReadOnly(true);
    CDSAfdrukLijnen = CreateClientDataSet(S("DSPCommDet"), S("CDSAfdrukLijnen"));
    CDSAfdrukLijnen->SetReadOnly(true);
    CDSAfdrukLijnen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CDD_QTY"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("CDD_PRICE"))->SetDisplayFormat(S(",0.00##"));
        dataSet.FieldByName(S("CDD_AMOUNT"))->SetDisplayFormat(S("0.00"));
    };
    CDSIdentificaties = CreateClientDataSet(S("DSPAIdenDoc"), S("CDSIdentificaties"));
    CDSIdentificaties->SetReadOnly(true);
    // Keeps a row when the work date lies between LB_VAN and LB_TOT, both ends included: with 1
    // September to 30 June, a work date of 30 June still passes and 1 July does not. It takes
    // effect while the dataset is filtered, which the check box and OpenIdentificaties decide.
    CDSIdentificaties->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        accept = dataSet.FieldByName(S("LB_VAN"))->AsDate() <= werkdatum
                 && dataSet.FieldByName(S("LB_TOT"))->AsDate() >= werkdatum;
    };

    CDSDocument = CreateClientDataSet(S(cDocumentProvider), S("CDSDocument"));
    CDSDocument->SetIDField(S("CD_ID"));
    // The lock of the book is read before ToonDocument, because the status and the read-only state
    // shown there depend on FAfsluiting.
    CDSDocument->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CD_YEAR", "Jaar en maand"},
                                  {"CD_DOCUMENT", "Document"},
                                  {"CD_DATE", "Datum"},
                                  {"CD_DUEDATE", "Vervaldatum"},
                                  {"CD_SUMTOTAL", "Eindtotaal"},
                                  {"CD_IDEN_FK", "Identificatie"},
                                  {"CD_ACCOUNT_FK", "Rekening"},
                                  {"CD_DELIVERYADDRESS_FK", "Adres deelbetaling"},
                                  {"CD_STATUS", "Status"},
                                  {"CD_MEMO", "Memo"}});
        dataSet.FieldByName(S("CD_SUMTOTAL"))->SetDisplayFormat(S("0.00"));
        VolgBoek();
        LeesAfsluiting();
        ToonDocument(dataSet);
    };
    CDSDocument->AfterScroll = [this](TDataSet& dataSet) {
        // Remembers the identification as stored. During an edit the field may already hold the
        // new choice, and VoorBewaren needs the old one to notice a change of pupil.
        if (dataSet.State() == dsBrowse)
            FIdenSav = dataSet.FieldByName(S("CD_IDEN_FK"))->AsLargeInt();
        VolgBoek();
        ToonDocument(dataSet);
    };
    CDSDocument->OnNewRecord = [this](TDataSet& dataSet) { NieuwDocument(dataSet); };
    CDSDocument->BeforePost = [this](TDataSet& dataSet) { VoorBewaren(dataSet); };
    CDSDocument->BeforeDelete = [this](TDataSet& dataSet) { VoorVerwijderen(dataSet); };
    // Starting another document withdraws the mark that the previous one was just made, so the
    // lines screen does not take it over.
    CDSDocument->BeforeInsert = [this](TDataSet&) { FNieuwGemaakt = false; };
    CDSDocument->AfterPost = [this](TDataSet& dataSet) {
        // A document counts as just made when it has a real id, its number was set or typed, and
        // its total is still zero. This must be worked out before FNummerGewijzigd is cleared
        // below. DoCreateLinkForm passes the mark on to the lines screen.
        FNieuwGemaakt = dataSet.FieldByName(S("CD_ID"))->AsLargeInt() > 0 && FNummerGewijzigd
                        && dataSet.FieldByName(S("CD_SUMTOTAL"))->AsCurrency() == Currency();
        FIdenSav = dataSet.FieldByName(S("CD_IDEN_FK"))->AsLargeInt();
        FNummerGewijzigd = false;
        NaBewaren(dataSet);
        WerkStatusBij();
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSDocument, S("CD_ID"));
    // Editing and deleting follow the same rule, so a document that is locked for one is locked
    // for the other.
    OnCanEdit = [this](TQumoDBForm&) { return MagBewerken(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagBewerken(); };
    // The class named here is a starting value; KiesDetailKlasse replaces it once the type of the
    // book is known.
    AddFormLink(S("Detail"), S("&Detail"), S("TfDDetSCv6Form"));
    AddReportDef(S(cAfdrukDocument), S("RekIban.arf"), true);
    AddReportDef(S(cAfdrukDetail), S("DocDet.arf"));

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* form = new QFormLayout;
    const auto rij = [this, form](QWidget* editor, const char* field) {
        Veldrijen::Rij(*form, this, MainDataSource(), field, editor);
    };
    QWidget* periodeRij = Documentperiode::Rij(this, source, "CD_YEAR", "CD_MONTH", EDJaar, EDMaand);
    rij(periodeRij, "CD_YEAR");
    EDDocument = new TQumoDBEdit(this);
    EDDocument->setObjectName(S("EDDocument"));
    EDDocument->Bind(source, S("CD_DOCUMENT"));
    // textEdited fires for typing by the user and not when the program fills the editor, so
    // scrolling through documents does not mark the number as changed. NieuwDocument sets the flag
    // itself for the number it proposes.
    connect(EDDocument, &QLineEdit::textEdited, this, [this] { FNummerGewijzigd = true; });
    rij(EDDocument, "CD_DOCUMENT");
    EDDatum = new TQumoDBDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    EDDatum->Bind(source, S("CD_DATE"));
    // Runs on Enter or when the editor loses the focus, not at each keystroke, so a half-typed
    // date does not shift the due date.
    connect(EDDatum, &QLineEdit::editingFinished, this, Guarded([this] { DatumGewijzigd(); }));
    LBStatus = new QLabel(this);
    LBStatus->setObjectName(S("LBStatus"));
    auto* datum = new QHBoxLayout;
    datum->setContentsMargins(0, 0, 0, 0);
    datum->addWidget(EDDatum);
    datum->addWidget(LBStatus, 1);
    auto* datumRij = new QWidget(this);
    datumRij->setLayout(datum);
    rij(datumRij, "CD_DATE");
    // Without this editor EDVervaldatum stays unset, which is why WerkStatusBij tests it.
    // CD_DUEDATE is still filled for such a document.
    if (vervaldatum) {
        EDVervaldatum = new TQumoDBDateEdit(this);
        EDVervaldatum->setObjectName(S("EDVervaldatum"));
        EDVervaldatum->Bind(source, S("CD_DUEDATE"));
        rij(EDVervaldatum, "CD_DUEDATE");
    }
    LUIdentificatie = new TQumoLookupEdit(this);
    LUIdentificatie->setObjectName(S("LUIdentificatie"));
    LUIdentificatie->SetLookupDataSet(CDSIdentificaties, S("ID_ID"), S("ID_NAME"));
    LUIdentificatie->Bind(source, S("CD_IDEN_FK"));
    // The lookup stores the key; IdentificatieGekozen copies the name and the other fields that
    // belong to it.
    LUIdentificatie->OnChange = [this] { IdentificatieGekozen(); };
    rij(LUIdentificatie, "CD_IDEN_FK");
    // The name as the document keeps it, also of one no longer listed.
    EDNaam = new TQumoDBEdit(this);
    EDNaam->setObjectName(S("EDNaam"));
    EDNaam->Bind(source, S("ID_NAME"));
    EDNaam->setReadOnly(true);
    EDVoornaam = new TQumoDBEdit(this);
    EDVoornaam->setObjectName(S("EDVoornaam"));
    EDVoornaam->Bind(source, S("ID_FIRSTNAME"));
    EDVoornaam->setReadOnly(true);
    auto* naam = new QHBoxLayout;
    naam->setContentsMargins(0, 0, 0, 0);
    naam->addWidget(EDNaam);
    naam->addWidget(EDVoornaam);
    auto* naamRij = new QWidget(this);
    naamRij->setLayout(naam);
    form->addRow(QString(), naamRij);
    CBWerkdatum = new QCheckBox(S("Leerlingen op werkdatum"), this);
    CBWerkdatum->setObjectName(S("CBWerkdatum"));
    CBWerkdatum->setChecked(true);
    // The filter applies when the box is both ticked and shown. isVisibleTo answers for the box
    // within this form, also while the form itself is not on screen, where isVisible would answer
    // false.
    connect(CBWerkdatum, &QCheckBox::toggled, this, Guarded([this] {
                if (CDSIdentificaties->Active())
                    CDSIdentificaties->SetFiltered(CBWerkdatum->isChecked() && CBWerkdatum->isVisibleTo(this));
            }));
    form->addRow(QString(), CBWerkdatum);
    LURekening = new TQumoLookupEdit(this);
    LURekening->setObjectName(S("LURekening"));
    LURekening->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
    LURekening->Bind(source, S("CD_ACCOUNT_FK"));
    LURekening->OnChange = [this] { RekeningGekozen(); };
    LURekening->SetRecordForm(S("TfRekeningForm"));
    rij(LURekening, "CD_ACCOUNT_FK");
    LUDeelbetaling = new TQumoLookupEdit(this);
    LUDeelbetaling->setObjectName(S("LUDeelbetaling"));
    LUDeelbetaling->SetLookupDataSet(CDSDeelbetaling, S("BT_ID"), S("BT_SERIAL"));
    LUDeelbetaling->Bind(source, S("CD_DELIVERYADDRESS_FK"));
    rij(LUDeelbetaling, "CD_DELIVERYADDRESS_FK");
    // Kept so that ToonDeelbetaling can hide the label together with its editor; hiding the editor
    // alone would leave a loose caption in the form.
    FDeelbetalingLabel = form->labelForField(LUDeelbetaling);
    CBStatus = new TQumoDBComboBox(this);
    CBStatus->setObjectName(S("CBStatus"));
    // The first list is what the user sees and the second what CD_STATUS stores, matched by
    // position: "Behandeld" is stored as "2". A new document starts on "1".
    CBStatus->SetItems({S("Aangemaakt"), S("Behandeld"), S("In wacht")}, {S("1"), S("2"), S("3")});
    CBStatus->Bind(source, S("CD_STATUS"));
    rij(CBStatus, "CD_STATUS");
    MEMemo = new TQumoDBMemo(this);
    MEMemo->setObjectName(S("MEMemo"));
    MEMemo->Bind(source, S("CD_MEMO"));
    rij(MEMemo, "CD_MEMO");
    CDSFamilie = CreateClientDataSet(S("DSPFicheIden"), S("CDSFamilie"));
    CDSFamilie->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Broer of zus"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"RELATIE", "Ouder of jonger"},
                                  {"KINDPERSONEELSLID", "Kind van personeelslid"},
                                  {"MOEDER", "Moeder"}});
        if (TField* id = dataSet.FindField(S("LL_ID")))
            id->SetVisible(false);
    };
    CDSLoopbaan = CreateClientDataSet(S("DSPDLoopbaan"), S("CDSLoopbaan"));
    CDSKlasgroep = CreateClientDataSet(S("DSPDKlasgroep"), S("CDSKlasgroep"));
    GBGegevens = new QGroupBox(S("Gegevens"), this);
    GBGegevens->setObjectName(S("GBGegevens"));
    auto* gegevens = new QVBoxLayout(GBGegevens);
    BTGegevens = new QPushButton(S("&Toon gegevens"), GBGegevens);
    BTGegevens->setObjectName(S("BTGegevens"));
    connect(BTGegevens, &QPushButton::clicked, this, Guarded([this] { ToonGegevens(!FGegevens); }));
    gegevens->addWidget(BTGegevens);
    // The grid takes its name from the dataset without the first three letters: CDSFamilie gives
    // GRFamilie. The grids start hidden and their datasets closed until ToonGegevens opens them.
    for (TQumoClientDataSet* set : {CDSFamilie, CDSLoopbaan, CDSKlasgroep}) {
        set->SetReadOnly(true);
        auto* grid = Named<TQumoDBgrid>(S("GR") + set->Name().mid(3), GBGegevens);
        grid->SetDataSource(CreateDataSource(set));
        grid->setVisible(false);
        gegevens->addWidget(grid);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form, 1);
    layout->addWidget(GBGegevens);
}

// Shows or hides the extra pupil data and doubles as its refresh: other methods call it with true
// to read the three sets again for the current document. A request to show is dropped while the
// group box is hidden, as it is for identifications other than pupils.
void TfDDocSCvForm::ToonGegevens(bool tonen)
{
    FGegevens = tonen && GBGegevens->isVisibleTo(this);
    BTGegevens->setText(FGegevens ? S("Terug naar &snelingave") : S("&Toon gegevens"));
    for (QWidget* grid : GBGegevens->findChildren<TQumoDBgrid*>())
        grid->setVisible(FGegevens);
    // Each set is closed first, so old rows never stay behind a new document. When the data is
    // hidden or there is no document, the sets simply remain closed and cost no query.
    for (TQumoClientDataSet* set : {CDSFamilie, CDSLoopbaan, CDSKlasgroep}) {
        set->Close();
        if (!FGegevens || !CDSDocument->Active() || CDSDocument->IsEmpty())
            continue;
        set->ParamByName(S("ID_ID"))->SetValue(CDSDocument->FieldByName(S("CD_IDEN_FK"))->AsLargeInt());
        // The family list is asked by identification alone; the other two also depend on the date
        // of the document.
        if (set != CDSFamilie)
            set->ParamByName(S("DATUM"))->SetValue(CDSDocument->FieldByName(S("CD_DATE"))->AsDate());
        set->Open();
    }
}

// FWaarden has to be stored first: the choice of the lines screen reads its book type, and the
// identifications read its target group and Snelingave settings.
void TfDDocSCvForm::ZetDocumentWaarden(const TDocumentDoorgave& waarden)
{
    FWaarden = waarden;
    KiesDetailKlasse();
    OpenIdentificaties();
}

// Chooses the provider for a fiche without a book above it. With a book, DoSetMasterBrowser
// derives the provider from that book and this call does nothing.
void TfDDocSCvForm::ZetTypeIden(const QString& typeIden)
{
    if (FBoekBron)
        return;
    const QString provider = typeIden == QLatin1String("P") ? S(cPersoneelProvider) : S(cDocumentProvider);
    if (provider.compare(CDSDocument->ProvName(), Qt::CaseInsensitive) == 0)
        return;
    // Changing the provider requires closing the dataset, which loses the position. The id is
    // therefore read beforehand, and the same document is looked up again after reopening. An
    // empty or closed dataset leaves the id invalid, and then nothing is searched.
    const bool open = CDSDocument->Active();
    const QVariant id = open && !CDSDocument->IsEmpty() ? CDSDocument->FieldByName(S("CD_ID"))->Value() : QVariant();
    CDSDocument->Close();
    CDSDocument->SetProvName(provider);
    if (open) {
        CDSDocument->Open();
        if (id.isValid())
            CDSDocument->Locate(S("CD_ID"), id);
    }
}

// The type handed over wins over the one of the book above. With neither, the answer is empty,
// which KiesDetailKlasse treats like a credit note.
QString TfDDocSCvForm::TypeDetailboek() const
{
    if (!FWaarden.Boek.TypeDetailboek.isEmpty())
        return FWaarden.Boek.TypeDetailboek;
    return FBoekBron ? Veld(FBoekBron->DataSet(), "TYPEDETAILBOEK").trimmed() : QString();
}

// Reads a field of the document's book from the book list above when that has the field, and
// otherwise from CDSBoekSel, looked up by CD_DETAILBOOK_FK. A document without a book gives an
// empty string.
QString TfDDocSCvForm::BoekWaarde(const char* field)
{
    if (FBoekBron && FBoekBron->DataSet() && FBoekBron->DataSet()->FindField(S(field)))
        return Veld(FBoekBron->DataSet(), field);
    const QString boek = Veld(CDSDocument, "CD_DETAILBOOK_FK");
    if (boek.isEmpty())
        return {};
    // The selected book is kept between calls and is queried again when the document belongs to
    // another one. Reading ten fields of the same book in a row, as the print parameters do, thus
    // takes one query.
    if (!CDSBoekSel->Active() || CDSBoekSel->FieldByName(S("DB_ID"))->AsString() != boek) {
        CDSBoekSel->Close();
        CDSBoekSel->ParamByName(S("DB_ID"))->SetValue(boek.toLongLong());
        CDSBoekSel->Open();
    }
    return Veld(CDSBoekSel, field);
}

// Opens the dossier at first use and leaves it open, so later calls read the same record without a
// query. It takes the first row; an empty result gives an empty string.
QString TfDDocSCvForm::DossierWaarde(const char* field)
{
    if (!CDSDossier->Active())
        CDSDossier->Open();
    CDSDossier->First();
    return Veld(CDSDossier, field);
}

void TfDDocSCvForm::DoSetMasterBrowser(TDataSource* master)
{
    // The book list is recognised by a field it carries, not by its name. FBoekBron stays null
    // when there is no such source above, and many methods use that to tell a fiche opened on its
    // own.
    FBoekBron = master ? FindDataSourceWithField(master, S("DB_TargetGroupI_FK")) : nullptr;
    const QString typeIden = FBoekBron ? Veld(FBoekBron->DataSet(), "DB_TYPEIDEN").trimmed() : QString();
    const QString provider = typeIden == QLatin1String("P") ? S(cPersoneelProvider) : S(cDocumentProvider);
    if (provider.compare(CDSDocument->ProvName(), Qt::CaseInsensitive) != 0)
        CDSDocument->SetProvName(provider);
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    // Without a main group above, the accounts are asked with 0 as group.
    CDSRekeningen->ParamByName(S("MG_ID"))->SetValue(hoofdgroep ? Veld(hoofdgroep->DataSet(), "MG_ID").toInt() : 0);
    CDSRekeningen->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
    // Done again here because the type of the book can come from the source that was just set.
    KiesDetailKlasse();
}

// The job id is fetched at the first show and kept for the life of the form; 0 means none yet.
// Printing and deleting make the same test, so they also work when they come first.
void TfDDocSCvForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FJobID == 0)
        FJobID = GetJobID();
    if (!CDSIdentificaties->Active())
        OpenIdentificaties();
    WerkStatusBij();
}

// The key joins kind and target group, such as "L|12". Moving from one book to another with the
// same key keeps the list, while "L|12" to "P|12" reads it again. OpenIdentificaties builds the
// same key, untrimmed as well; if the two expressions differed, the list would be reread at every
// scroll.
void TfDDocSCvForm::VolgBoek()
{
    // The book above moved to one of another kind or target group: the
    // identifications are read anew.
    if (FBoekBron && CDSIdentificaties->Active()
        && Veld(FBoekBron->DataSet(), "DB_TYPEIDEN") + S("|") + Veld(FBoekBron->DataSet(), "DB_TARGETGROUPI_FK")
               != FIdentificatieBoek)
        OpenIdentificaties();
}

// Loads the identifications that fit the book above and adapts the screen to their kind: columns,
// record screen, work-date box and pupil data. Without a book it leaves the list as it is.
void TfDDocSCvForm::OpenIdentificaties()
{
    if (!FBoekBron)
        return;
    const QString typeIden = Veld(FBoekBron->DataSet(), "DB_TYPEIDEN").trimmed();
    FIdentificatieBoek = Veld(FBoekBron->DataSet(), "DB_TYPEIDEN") + S("|") + Veld(FBoekBron->DataSet(), "DB_TARGETGROUPI_FK");
    const bool doelgroepen = FWaarden.Boek.UseTargetGroupIG;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The school year is looked up once, for the work date at that moment, and reused by later
    // calls. When no school year is found, -1 goes into the parameters.
    if (!CDSSchooljaar->Active()) {
        CDSSchooljaar->ParamByName(S("DATUM"))->SetValue(werkdatum);
        CDSSchooljaar->Open();
    }
    const int schooljaar = CDSSchooljaar->IsEmpty() ? -1 : CDSSchooljaar->FieldByName(S("SJ_ID"))->AsInteger();
    const QString boekDoelgroep = Veld(FBoekBron->DataSet(), "DB_TARGETGROUPI_FK");
    const Documentregels::IdentificatieParameters params = Documentregels::IdentificatieParametersVoor(
        typeIden, doelgroepen, boekDoelgroep.isEmpty() ? -1 : boekDoelgroep.toInt(), schooljaar, werkdatum,
        QDateTime::currentDateTime());
    // Another kind of identification can need another provider, so the set is closed, given its
    // provider, then its parameters, and opened last.
    CDSIdentificaties->Close();
    CDSIdentificaties->SetProvName(Documentregels::IdentificatieProvider(typeIden, doelgroepen, FWaarden.Boek.Snelingave));
    CDSIdentificaties->ParamByName(S("DB_TARGETGROUPI_FK"))->SetValue(params.Doelgroep);
    CDSIdentificaties->ParamByName(S("KL_SCHOOLJAAR_FK"))->SetValue(params.Schooljaar);
    CDSIdentificaties->ParamByName(S("WERKDATUM1"))->SetValue(params.Werkdatum1.date());
    CDSIdentificaties->ParamByName(S("WERKDATUM2"))->SetValue(params.Werkdatum2.date());
    CDSIdentificaties->Open();
    // Labels and visible columns are set after each opening and not once in the constructor, since
    // the provider may have changed and the columns to show depend on the kind.
    CDSIdentificaties->SetDisplayLabels({{"ID_NAME", "Naam"},
                                         {"ID_FIRSTNAME", "Voornaam"},
                                         {"ID_CODE", "CompNr"},
                                         {"IG_CODE", "Klasgroep"},
                                         {"LL_MOEDERNAAM", "Moeder"},
                                         {"LB_VAN", "Vanaf"},
                                         {"LB_TOT", "Tot"}});
    const Documentregels::IdentificatieKolommen kolommen =
        Documentregels::IdentificatieKolommenVoor(typeIden, FWaarden.Boek.Snelingave);
    for (const char* adres : {"AD_STREET", "AD_NR", "AD_BOX", "TW_POSTNR", "TW_MUNICIPALITY"})
        CDSIdentificaties->FieldByName(S(adres))->SetVisible(kolommen.Adres);
    CDSIdentificaties->FieldByName(S("IG_CODE"))->SetVisible(kolommen.Klasgroep);
    CDSIdentificaties->FieldByName(S("LL_MOEDERNAAM"))->SetVisible(kolommen.Moeder);
    CDSIdentificaties->FieldByName(S("LB_VAN"))->SetVisible(kolommen.Inschrijving);
    CDSIdentificaties->FieldByName(S("LB_TOT"))->SetVisible(kolommen.Inschrijving);
    CDSIdentificaties->HideFields({"ID_ID", "IU_ID"});
    // The record screen of the identification, by its kind.
    const QString fiche = typeIden == QLatin1String("P")   ? S("TPERSONEELFICHEFORM")
                          : typeIden == QLatin1String("O") ? S("TBROWSEALLECURSISTENFORM")
                          : typeIden == QLatin1String("V") ? S("TBROWSEVWOALLECURSISTENFORM")
                          : typeIden == QLatin1String("D") ? S("TDKOINGESCHREVENLEERLINGENFORM")
                                                           : S("TLEERLINGFICHEFORM");
    LUIdentificatie->SetRecordForm(fiche);
    // The work-date filter is for pupils; the other kinds keep the box's state.
    const bool leerlingen = typeIden.isEmpty() || typeIden == QLatin1String("L");
    // An empty kind counts as pupils. The visibility is set before ToonGegevens and SetFiltered
    // are reached, because the handler of the check box and ToonGegevens both look at what is
    // visible.
    CBWerkdatum->setVisible(leerlingen);
    GBGegevens->setVisible(leerlingen);
    if (!leerlingen)
        ToonGegevens(false);
    // For other kinds the filter goes off even when the hidden box is still ticked; otherwise rows
    // could vanish without a visible reason.
    CDSIdentificaties->SetFiltered(leerlingen && CBWerkdatum->isChecked());
}

// Keeps in FAfsluiting the last closed period of the document's book. It is queried when the book
// differs from the one read before, and -1 stands for no document or no book.
void TfDDocSCvForm::LeesAfsluiting()
{
    const QString boek = Veld(CDSDocument, "CD_DETAILBOOK_FK");
    const qint64 id = boek.isEmpty() ? -1 : boek.toLongLong();
    if (id == FAfsluitingBoek)
        return;
    FAfsluitingBoek = id;
    CDSSlot->Close();
    CDSSlot->ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(id);
    CDSSlot->Open();
    FAfsluiting = Boekafsluiting::Laatste(*CDSSlot);
}

// Gathers everything the rules need to judge the current document into one value. Status text,
// edit rights, locked editors and the lines screen all start from it, so a new condition belongs
// here and in Documentregels, not in each of them. Without a document it holds just the type of
// the book and the defaults.
Documentregels::DocumentToestand TfDDocSCvForm::Toestand()
{
    Documentregels::DocumentToestand doc;
    doc.TypeDetailboek = TypeDetailboek();
    if (!CDSDocument->Active() || CDSDocument->IsEmpty())
        return doc;
    TDataSet& d = *CDSDocument;
    doc.Verwerkt = Gevuld(d, "VERWIJZING");
    // Whether the period is closed is judged on the stored period. During an edit the fields hold
    // what the user is typing, and locking the editors halfway would be wrong; VoorBewaren tests
    // the new period instead.
    if (d.State() == dsBrowse)
        doc.Afgesloten = Documentregels::IsAfgesloten(d.FieldByName(S("CD_YEAR"))->AsInteger(),
                                                      d.FieldByName(S("CD_MONTH"))->AsInteger(), FAfsluiting);
    doc.FactuurBoek = Veld(&d, "FDB_CODE");
    doc.FactuurJaar = d.FieldByName(S("FJAAR"))->AsInteger();
    doc.FactuurMaand = d.FieldByName(S("FMAAND"))->AsInteger();
    doc.FactuurDocument = d.FieldByName(S("FDOCUMENT"))->AsLargeInt();
    doc.HeeftVsNo = Gevuld(d, "VS_NO");
    doc.VsNo = d.FieldByName(S("VS_NO"))->AsInteger();
    doc.Registratie = d.FieldByName(S("CD_REGISTRATION"))->AsLargeInt();
    doc.GekoppeldeLevering = Gevuld(d, "GEKOPPELDELEVERING");
    // Locate moves the current record of the account list, which the lookup editor also uses, so
    // it is left alone while the document is being edited.
    if (d.State() == dsBrowse && CDSRekeningen->Active()
        && CDSRekeningen->Locate(S("AC_ID"), d.FieldByName(S("CD_ACCOUNT_FK"))->Value()))
        doc.RekeningVergrendeld = CDSRekeningen->FieldByName(S("AC_LOCKED"))->AsString() == QLatin1String("+");
    return doc;
}

QString TfDDocSCvForm::StatusTekst()
{
    return Documentregels::StatusTekst(Toestand());
}

// Asks the same rule that WerkStatusBij uses to lock the editors, so the record actions and the
// editors agree.
bool TfDDocSCvForm::MagBewerken()
{
    return Documentregels::MagBewerken(Toestand());
}

// What shows with the current document: its status and print lines and,
// while it is not being edited, its partial payments and data.
void TfDDocSCvForm::ToonDocument(TDataSet& dataSet)
{
    // LeesAfdrukLijnen tests the state itself. The part payments are skipped during an edit
    // because IdentificatieGekozen reads them when the choice changes.
    WerkStatusBij();
    LeesAfdrukLijnen();
    if (dataSet.State() == dsBrowse) {
        LeesDeelbetalingen(*CDSDeelbetaling, false);
        if (FGegevens)
            ToonGegevens(true);
    }
}

// Brings the status label, the editors and the record actions in line with the current document.
void TfDDocSCvForm::WerkStatusBij()
{
    // Dataset events reach this method through ToonDocument, so it has to cope with editors that
    // do not exist yet.
    if (!LBStatus)
        return;
    const Documentregels::DocumentToestand doc = Toestand();
    LBStatus->setText(Documentregels::StatusTekst(doc));
    const bool vast = !Documentregels::MagBewerken(doc);
    // The element type is spelled out because the editors are of different classes; the compiler
    // could not deduce a common one from the bare list.
    for (QLineEdit* editor : std::initializer_list<QLineEdit*>{EDDatum, EDDocument, EDJaar, EDMaand})
        editor->setReadOnly(vast);
    CBStatus->setEnabled(!vast);
    if (EDVervaldatum)
        EDVervaldatum->setReadOnly(vast);
    MEMemo->setReadOnly(vast);
    LURekening->SetReadOnly(vast);
    // The identification can be fixed while the rest is still open to editing, so it needs the
    // permission of both rules.
    LUIdentificatie->SetReadOnly(vast || !Documentregels::MagIdentificatieWijzigen(doc));
    UpdateRecordActions();
}

// Fills a new record with proposals: book, period, number, dates, status, account and kind. The
// order matters, because the number needs the period and the book, and the due date needs the
// date.
void TfDDocSCvForm::NieuwDocument(TDataSet& dataSet)
{
    dataSet.FieldByName(S("CD_DOMICIL"))->SetValue(S("-"));
    dataSet.FieldByName(S("CD_SUMTOTAL"))->SetValue(0);
    int jaar = 0;
    int maand = 0;
    qint64 boek = -1;
    // A failure here is shown and not passed on, so the insert continues with whatever was found;
    // a period that could not be read is replaced by today's further down.
    try {
        // The period list handed over by the opener goes first; otherwise the source above that
        // has a month field is used.
        TDataSet* periodes = FWaarden.DataPer;
        if (!periodes && MasterBrowserSource())
            if (TDataSource* bron = FindDataSourceWithField(MasterBrowserSource(), S("CD_MONTH")))
                periodes = bron->DataSet();
        if (periodes && periodes->Active() && !periodes->IsEmpty()) {
            jaar = periodes->FieldByName(S("CD_YEAR"))->AsInteger();
            maand = periodes->FieldByName(S("CD_MONTH"))->AsInteger();
        }
        if (FBoekBron)
            boek = Veld(FBoekBron->DataSet(), "DB_ID").toLongLong();
        // Set early: when no book list stands above, BoekWaarde finds the book through this field
        // of the new record.
        dataSet.FieldByName(S("CD_DETAILBOOK_FK"))->SetValue(boek);
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(e.Message());
    }
    // The highest number stays 0 when there is no period, or when the query fails after its
    // message. NieuwDocumentNr then starts from 0.
    qint64 hoogste = 0;
    if (jaar > 0) {
        try {
            CDSLaatste->Close();
            CDSLaatste->ParamByName(S("DB_ID"))->SetValue(boek);
            CDSLaatste->ParamByName(S("CD_YEAR"))->SetValue(jaar);
            CDSLaatste->Open();
            hoogste = CDSLaatste->FieldByName(S("CD_DOCUMENT"))->AsLargeInt();
        } catch (const Exception& e) {
            Qumodlg::ShowMessage(e.Message());
        }
    }
    const QDate vandaag = QDate::currentDate();
    // Reached when no period was found. Year and month are replaced together, so the two cannot
    // come from different sources.
    if (jaar <= 0) {
        jaar = vandaag.year();
        maand = vandaag.month();
    }
    const qint64 nummer = Documentregels::NieuwDocumentNr(BoekWaarde("DB_NUMBER").toInt(), hoogste, jaar,
                                                          DossierWaarde("DS_TYPENUMBERINVOICE"));
    dataSet.FieldByName(S("CD_DOCUMENT"))->SetValue(nummer);
    // Filling the field does not fire textEdited, so the flag is set by hand. It makes VoorBewaren
    // test the proposed number, and lets AfterPost recognise the document as just made.
    FNummerGewijzigd = true;
    dataSet.FieldByName(S("CD_YEAR"))->SetValue(jaar);
    dataSet.FieldByName(S("CD_MONTH"))->SetValue(maand);
    const QDate datum = Documentregels::NieuweDocumentDatum(jaar, maand, vandaag);
    dataSet.FieldByName(S("CD_DATE"))->SetValue(datum);
    // The last argument is the present due date. A new document has none yet, so its own date
    // stands in for it; DatumGewijzigd passes the field's value there.
    dataSet.FieldByName(S("CD_DUEDATE"))->SetValue(Documentregels::VervaldatumNaDatum(
        TypeDetailboek(), BoekWaarde("TYPETERM"), BoekWaarde("TO_DUEDATEDAYS").toInt(),
        BoekWaarde("TO_DUEDATEMONTHS").toInt(), datum, datum));
    dataSet.FieldByName(S("CD_STATUS"))->SetValue(S("1"));
    // The last account accepted in this fiche is proposed again, which spares choosing it for each
    // document in a series. RekeningGekozen maintains it.
    if (FSavRekening > 0)
        dataSet.FieldByName(S("CD_ACCOUNT_FK"))->SetValue(FSavRekening);
    // Two kinds are stored: a book of kind "P" gives "P", and any other, such as "O" or an empty
    // one, gives "L".
    dataSet.FieldByName(S("CD_TYPEIDEN"))->SetValue(BoekWaarde("DB_TYPEIDEN").trimmed() == QLatin1String("P") ? S("P")
                                                                                                            : S("L"));
}

// Works out the due date again from the new date and the payment term of the book. In browse state
// nothing may be written to the record, so it stops there, as it does on an invalid date.
void TfDDocSCvForm::DatumGewijzigd()
{
    if (CDSDocument->State() == dsBrowse || CDSDocument->IsEmpty())
        return;
    const QDate datum = CDSDocument->FieldByName(S("CD_DATE"))->AsDate();
    if (!datum.isValid())
        return;
    CDSDocument->FieldByName(S("CD_DUEDATE"))->SetValue(Documentregels::VervaldatumNaDatum(
        TypeDetailboek(), BoekWaarde("TYPETERM"), BoekWaarde("TO_DUEDATEDAYS").toInt(),
        BoekWaarde("TO_DUEDATEMONTHS").toInt(), datum, CDSDocument->FieldByName(S("CD_DUEDATE"))->AsDate()));
    // This is a warning and does not hold back the save: a document dated 2 March may stand in the
    // period of February.
    if (Documentregels::DatumVerschiltVanPeriode(datum, CDSDocument->FieldByName(S("CD_YEAR"))->AsInteger(),
                                                 CDSDocument->FieldByName(S("CD_MONTH"))->AsInteger()))
        Qumodlg::ShowMessage(S("Opgelet, datum verschilt van periode"));
}

// Refuses a locked account by putting the previous one back, and remembers an accepted one for the
// next new document.
void TfDDocSCvForm::RekeningGekozen()
{
    // FCorrectie is set while this method itself writes the account, so a change raised by that
    // write does not start the check, and its message, a second time.
    if (FCorrectie || CDSDocument->State() == dsBrowse)
        return;
    // CD_NO does not survive a change of account.
    CDSDocument->FieldByName(S("CD_NO"))->Clear();
    const qint64 id = LURekening->GetLookupID();
    // No choice, or an account missing from the list, is treated as locked. The order of the tests
    // matters: AC_LOCKED is read after Locate has moved to the chosen account.
    const bool vergrendeld = id < 0 || !CDSRekeningen->Locate(S("AC_ID"), id)
                             || CDSRekeningen->FieldByName(S("AC_LOCKED"))->AsString() == QLatin1String("+");
    if (!vergrendeld) {
        FSavRekening = id;
        return;
    }
    Qumodlg::ShowMessage(S(cRekeningVergrendeld));
    FCorrectie = true;
    // A record being inserted has no stored account to return to, so the field is cleared. In an
    // edit OldValue gives the account from before the change, which may itself be null.
    const QVariant vorige = CDSDocument->State() == dsInsert
                                ? QVariant()
                                : CDSDocument->FieldByName(S("CD_ACCOUNT_FK"))->OldValue();
    if (vorige.isNull() || !vorige.isValid())
        CDSDocument->FieldByName(S("CD_ACCOUNT_FK"))->Clear();
    else
        CDSDocument->FieldByName(S("CD_ACCOUNT_FK"))->SetValue(vorige);
    FCorrectie = false;
}

// Copies into the document what hangs on the chosen identification, so the name editors show it
// before the save. The rest of the screen that depends on the person is then read again.
void TfDDocSCvForm::IdentificatieGekozen()
{
    if (CDSDocument->State() == dsBrowse)
        return;
    const qint64 id = LUIdentificatie->GetLookupID();
    if (id < 0 || !CDSIdentificaties->Locate(S("ID_ID"), id))
        return;
    for (const char* veld : {"ID_ID", "ID_NAME", "ID_CODE", "ID_FIRSTNAME"})
        CDSDocument->FieldByName(S(veld))->SetValue(CDSIdentificaties->FieldByName(S(veld))->Value());
    // Both an empty value and -1 mean there is nothing to refer to, and the field is then cleared
    // so that -1 is not stored as a key.
    const QString inschrijving = CDSIdentificaties->FieldByName(S("IU_ID"))->AsString();
    if (inschrijving.isEmpty() || inschrijving == QLatin1String("-1"))
        CDSDocument->FieldByName(S("CD_INUIT_FK"))->Clear();
    else
        CDSDocument->FieldByName(S("CD_INUIT_FK"))->SetValue(inschrijving.toLongLong());
    LeesDeelbetalingen(*CDSDeelbetaling, false);
    if (FGegevens)
        ToonGegevens(true);
}

// Reads the part payments of the document's identification. They are narrowed to the main group of
// the book and, when the dossier works with sub-dossiers, to its sub-dossier; alleDeeldossiers
// lifts both limits. Where a value is absent or lifted, -1 is passed.
void TfDDocSCvForm::LeesDeelbetalingen(TQumoClientDataSet& dataSet, bool alleDeeldossiers)
{
    const QString iden = Veld(CDSDocument, "CD_IDEN_FK");
    const QString hoofdgroep = FBoekBron && !alleDeeldossiers ? BoekWaarde("DB_MAINGROUP_FK") : QString();
    const QString deeldossier = FBoekBron && !alleDeeldossiers && DossierWaarde("DS_PARTACC") == QLatin1String("+")
                                    ? BoekWaarde("DB_PARTACC_FK")
                                    : QString();
    dataSet.Close();
    dataSet.ParamByName(S("ID_ID"))->SetValue(iden.isEmpty() ? -1 : iden.toLongLong());
    // The query has two parameters for the same value, here and for the sub-dossier below. Both
    // must be set alike.
    for (const char* param : {"DB_MAINGROUP_FK", "DB_MAINGROUP_FK2"})
        dataSet.ParamByName(S(param))->SetValue(hoofdgroep.isEmpty() ? -1 : hoofdgroep.toInt());
    for (const char* param : {"DB_PARTACC_FK", "DB_PARTACC_FK2"})
        dataSet.ParamByName(S(param))->SetValue(deeldossier.isEmpty() ? -1 : deeldossier.toInt());
    dataSet.Open();
    // The second dataset serves a check during the save and must not change what is on screen.
    if (&dataSet == CDSDeelbetaling)
        ToonDeelbetaling();
}

// A document that already has a part payment shows it in every case. Otherwise the book must allow
// sharing and be of type 5 or 6: type "3" with an empty field hides the editor, and type "3" with
// a filled field shows it. Without a book above, sharing counts as allowed.
void TfDDocSCvForm::ToonDeelbetaling()
{
    const QString type = TypeDetailboek();
    const bool boekLaatToe = !FBoekBron || BoekWaarde("DB_SHAREPAYMENT") == QLatin1String("+");
    const bool heeftEen = CDSDocument->Active() && !CDSDocument->IsEmpty()
                          && !CDSDocument->FieldByName(S("CD_DELIVERYADDRESS_FK"))->IsNull();
    const bool tonen = heeftEen || (boekLaatToe && (type == QLatin1String("5") || type == QLatin1String("6")));
    LUDeelbetaling->setVisible(tonen);
    if (FDeelbetalingLabel)
        FDeelbetalingLabel->setVisible(tonen);
}

// Runs the checks in a fixed order before the record goes to the server. A raised error or EAbort
// stops the post and leaves the record in edit, so the user can correct it.
void TfDDocSCvForm::VoorBewaren(TDataSet& dataSet)
{
    const int jaar = dataSet.FieldByName(S("CD_YEAR"))->AsInteger();
    const int maand = dataSet.FieldByName(S("CD_MONTH"))->AsInteger();
    // The lock is read for the book of this record, so that the test below does not use the one of
    // a book shown earlier. A year or month of zero skips that test.
    LeesAfsluiting();
    // 1. the book's lock
    if (jaar > 0 && maand > 0 && Documentregels::IsAfgesloten(jaar, maand, FAfsluiting))
        Qumoutils::RaiseClientError(Documentregels::VergrendeldePeriodeMelding(EDMaand->text(), EDJaar->text()));
    // 2. another pupil
    if (dataSet.State() == dsEdit && dataSet.FieldByName(S("CD_IDEN_FK"))->AsLargeInt() != FIdenSav) {
        // Asked for an existing document alone, since a new one has no earlier pupil. Any answer
        // but "Ja", closing the dialog included, ends the save with EAbort and no further message.
        if (Qumodlg::QuestionDlg(S("Bevestiging"), S(cAndereLeerling), mtWarning, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
            != mrYes)
            throw EAbort();
    }
    const QString nummer = dataSet.FieldByName(S("CD_DOCUMENT"))->AsString();
    // 3. the number's kengetal and year
    if (FNummerGewijzigd && FBoekBron) {
        // The year is taken from the editor as typed; text that is not a number counts as 0. An
        // existing document whose number was not touched skips this test, so older numbers are not
        // judged again at each save.
        bool ok = false;
        const int jaarEdit = EDJaar->text().toInt(&ok);
        Controles::TestDocumentNr(BoekWaarde("DB_NUMBER").toInt(), ok ? jaarEdit : 0, nummer,
                                  DossierWaarde("DS_TYPENUMBERINVOICE"), true);
    }
    // 4. another invoice with the number
    if (TypeDetailboek() == QLatin1String("5")) {
        // Searches for the same number under another id, so that saving an invoice again does not
        // find itself. A new invoice has no id yet and passes -1.
        CDSDubbel->Close();
        CDSDubbel->ParamByName(S("CD_DOCUMENT"))->SetValue(nummer.toLongLong());
        CDSDubbel->ParamByName(S("CD_ID"))->SetValue(dataSet.FieldByName(S("CD_ID"))->IsNull()
                                                         ? -1
                                                         : dataSet.FieldByName(S("CD_ID"))->AsLargeInt());
        CDSDubbel->Open();
        if (!CDSDubbel->IsEmpty())
            Qumoutils::RaiseClientError(Documentregels::DubbeleFactuurMelding(
                DossierWaarde("DS_USEMAINGROUP") == QLatin1String("+"), Veld(CDSDubbel, "MG_CODE"),
                Veld(CDSDubbel, "DB_CODE"), CDSDubbel->FieldByName(S("CD_YEAR"))->AsInteger(),
                CDSDubbel->FieldByName(S("CD_MONTH"))->AsInteger(), CDSDubbel->FieldByName(S("CD_DOCUMENT"))->AsLargeInt()));
    }
    // 5. the payment message
    dataSet.FieldByName(S("CD_OGM"))->SetValue(Documentregels::DocumentOgm(nummer.toLongLong()));
    // 6. a part payment of another sub-dossier
    if (!dataSet.FieldByName(S("CD_DELIVERYADDRESS_FK"))->IsNull() && FBoekBron) {
        // Read without the limits of the book, because a payment of another sub-dossier would be
        // missing from the narrowed list and could not be recognised as such.
        LeesDeelbetalingen(*CDSDeelbetalingAlle, true);
        if (CDSDeelbetalingAlle->Locate(S("BT_ID"), dataSet.FieldByName(S("CD_DELIVERYADDRESS_FK"))->Value())) {
            const QString vanDeelbetaling = Veld(CDSDeelbetalingAlle, "DSA_CODE");
            const QString vanBoek = BoekWaarde("DSA_CODE");
            if (vanDeelbetaling != vanBoek)
                Qumoutils::RaiseClientError(Documentregels::DeelbetalingMelding(vanDeelbetaling, vanBoek));
        }
    }
}

void TfDDocSCvForm::NaBewaren(TDataSet& dataSet)
{
    // A document of another period than the list's current one: the periods
    // are read again and stand on its period, the documents on it.
    TQumoClientDataSet* periodes = FWaarden.DataPer;
    // Without an open period list above there is nothing to realign.
    if (!periodes || !periodes->Active())
        return;
    // Period and id are copied before any list is read again, because reopening the lists may move
    // the current record and the comparison must keep to the saved document.
    const int jaar = dataSet.FieldByName(S("CD_YEAR"))->AsInteger();
    const int maand = dataSet.FieldByName(S("CD_MONTH"))->AsInteger();
    const qint64 id = dataSet.FieldByName(S("CD_ID"))->AsLargeInt();
    const auto opPeriode = [&] {
        return !periodes->IsEmpty() && periodes->FieldByName(S("CD_YEAR"))->AsInteger() == jaar
               && periodes->FieldByName(S("CD_MONTH"))->AsInteger() == maand;
    };
    // The list already stands on the right period, so the reread and the jump it causes are
    // avoided.
    if (opPeriode())
        return;
    // The save may have created the first document of a period, which the old rows do not contain;
    // hence the reread before the search.
    periodes->Reopen();
    // The loop has no body because its condition does the searching: it stops on the matching
    // period, or at the end when there is none.
    for (periodes->First(); !periodes->Eof() && !opPeriode(); periodes->Next()) {
    }
    // Comes after the period is found, since the documents listed are those of the current period.
    if (FWaarden.DataDocs && FWaarden.DataDocs->Active())
        FWaarden.DataDocs->LocateID(id);
}

// Lets the server remove the document through the job, identified by book, year, month, number and
// type, in place of the dataset's own delete. An error raised by the job leaves through here
// before the lists are read again.
void TfDDocSCvForm::VoorVerwijderen(TDataSet& dataSet)
{
    if (FJobID == 0)
        FJobID = GetJobID();
    ExecuteJob(cJobDetaillijnen, FJobID,
               CreateJobData(Documentregels::VerwijderJobWaarden(
                   dataSet.FieldByName(S("CD_DETAILBOOK_FK"))->AsInteger(), dataSet.FieldByName(S("CD_YEAR"))->AsInteger(),
                   dataSet.FieldByName(S("CD_MONTH"))->AsInteger(), dataSet.FieldByName(S("CD_DOCUMENT"))->AsLargeInt(),
                   TypeDetailboek())));
    // The job removed the document: the lists above read their rows again.
    if (FWaarden.DataDocs)
        FWaarden.DataDocs->Reopen();
    if (FWaarden.DataPer && FWaarden.DataPer->Active())
        FWaarden.DataPer->Reopen();
    // EAbort cancels the delete that was about to follow. Without it the dataset would try to
    // remove a record the job has already removed.
    throw EAbort();
}

// Loads the lines that the reports print for the current document. An empty document set asks for
// id -1, so the report gets a dataset that is open.
void TfDDocSCvForm::LeesAfdrukLijnen()
{
    if (CDSDocument->State() != dsBrowse)
        return;
    const qint64 id = CDSDocument->IsEmpty() ? -1 : CDSDocument->FieldByName(S("CD_ID"))->AsLargeInt();
    // Open and scroll events can both arrive for one document; comparing the id of the last query
    // avoids reading the same lines twice.
    if (CDSAfdrukLijnen->Active() && CDSAfdrukLijnen->ParamByName(S("CD_ID"))->Value().toLongLong() == id)
        return;
    CDSAfdrukLijnen->Close();
    CDSAfdrukLijnen->ParamByName(S("CD_ID"))->SetValue(id);
    CDSAfdrukLijnen->Open();
}

// Prepares the server data of a report under the form's job id. Where the book calls for it, the
// job runs a second time with adapted values, and FAfdrukWaarden ends up holding the values of the
// last run.
void TfDDocSCvForm::BereidAfdrukVoor(const QString& reportName)
{
    if (FJobID == 0)
        FJobID = GetJobID();
    const bool boekBoven = FBoekBron != nullptr;
    const QString type = Documentregels::AfdrukType(TypeDetailboek(), boekBoven,
                                                    CDSDocument->FieldByName(S("CD_SUMTOTAL"))->AsCurrency());
    // A year that is not a number goes to the job as 0; the month needs no such test, because
    // toInt gives 0 by itself.
    bool ok = false;
    const int jaar = EDJaar->text().toInt(&ok);
    const int maand = EDMaand->text().toInt();
    QVariantList waarden = Documentregels::AfdrukJobWaarden(
        type, BoekWaarde("DB_ID").toInt(), ok ? jaar : 0, maand, CDSDocument->FieldByName(S("CD_ID"))->AsInteger(),
        FDatum, QDateTime::currentDateTime(), reportName);
    LeesAfdrukLijnen();
    // The same job id serves each print from this form, so what an earlier print left is removed
    // before the job fills it again.
    CleanJob(cJobAfdruk, FJobID, CreateJobData(waarden));
    ExecuteJob(cJobAfdruk, FJobID, CreateJobData(waarden));
    FAfdrukWaarden = waarden;
    // Judged on the values after the first run, together with the book's sender and creditor.
    if (Documentregels::NaAfdrukPom(waarden, BoekWaarde("DB_SALESPURCH"), BoekWaarde("DB_POMSENDER_FK").toInt() != 0,
                                    BoekWaarde("DB_CREDITOR"))) {
        waarden = Documentregels::PomJobWaarden(waarden);
        ExecuteJob(cJobAfdruk, FJobID, CreateJobData(waarden));
        FAfdrukWaarden = waarden;
    }
}

// The base class may refuse the print, and then no job is run. Otherwise the job data must be
// ready before the report starts reading it.
bool TfDDocSCvForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    BereidAfdrukVoor(reportName);
    return true;
}

// For the document report a book can name its own file, which replaces the standard one; the
// detail report keeps the standard name. A name of blanks counts as none.
QString TfDDocSCvForm::GetReportFileName(const QString& reportName)
{
    QString bestand = TQumoDBForm::GetReportFileName(reportName);
    if (reportName == QLatin1String(cAfdrukDocument)) {
        const QString eigen = BoekWaarde("DB_NAMEWRP").trimmed();
        if (!eigen.isEmpty())
            bestand = eigen;
    }
    // Must come before the print manager is asked for. If there is still no manager, the plain
    // file name is returned.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

// Hands the report the document lines, loaded by LeesAfdrukLijnen.
QList<TDataSet*> TfDDocSCvForm::ExtraReportDataSets() const
{
    return {CDSAfdrukLijnen};
}

// Adds the settings of book and document to those of the base class, each as a "name=value" text
// that the report looks up by name; renaming one here requires the same change in the reports.
void TfDDocSCvForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const Documentregels::Bankteksten bank = Documentregels::BanktekstenVan(BoekWaarde("BF_ACCOUNT"));
    // Points the report to the data that BereidAfdrukVoor prepared under this id.
    params << S("JOBID=") + QString::number(FJobID);
    // Price and quantity follow the decimals set on the book, while amounts have a fixed format
    // with two decimals.
    params << S("FrmPrc=") + Documentregels::GetalFormaat(BoekWaarde("DB_DECPRICE").toInt());
    params << S("FrmQty=") + Documentregels::GetalFormaat(BoekWaarde("DB_DECQTY").toInt());
    params << S("FrmAmt=##,###,###,##0.00");
    // Derived in the same way as in BereidAfdrukVoor, so that the report and the job data speak of
    // the same type.
    params << S("TypeDetailboek=") + Documentregels::AfdrukType(TypeDetailboek(), FBoekBron != nullptr,
                                                                CDSDocument->FieldByName(S("CD_SUMTOTAL"))->AsCurrency());
    params << S("VerkoopAankoop=C");
    params << S("PrintPrice=") + BoekWaarde("DB_PRINTPRICE");
    params << S("PrintReduction=") + BoekWaarde("DB_PRINTREDUCTION");
    params << S("PrintDate=") + BoekWaarde("DB_PRINTDATE");
    params << S("Overschrijving=") + BoekWaarde("OVERSCHRIJVING");
    params << S("Bankrekening=") + bank.Bankrekening;
    params << S("Bic=") + bank.Bic;
    params << S("Iban=") + bank.Iban;
    // The space at the end keeps the value from being empty when the book has no creditor; the two
    // address parameters below do the same.
    params << S("Begunstigde=") + BoekWaarde("DB_CREDITOR") + S(" ");
    params << S("BegunstigdeAdres=") + BoekWaarde("DB_CREDITORSTREET") + S(" ");
    params << S("BegunstigdeGemeente=") + BoekWaarde("DB_CREDITORTOWN") + S(" ");
    params << S("TN_CommDocument_FK=") + Veld(CDSDocument, "CD_ID");
    // A condition that holds for every row, so the report is not narrowed further.
    params << S("RapportFilter= AND 1=1");
    params << S("db_typeiden=") + BoekWaarde("DB_TYPEIDEN");
}

// Points the detail link to the lines screen that fits the type of book. It must run before the
// link is opened, so both places that can change the type call it. Any type other than 3 or 5, an
// empty one included, gets the credit note screen.
void TfDDocSCvForm::KiesDetailKlasse()
{
    if (TQumoFormLink* detail = FindFormLink(S("Detail"))) {
        const QString type = TypeDetailboek();
        detail->FormClassName = type == QLatin1String("3")   ? S("TfDDetSCv3Form")
                                : type == QLatin1String("5") ? S("TfDDetSCv5Form")
                                                             : S("TfDDetSCv6Form");
    }
}

// Passes the state of the current document to the lines screen as it is created. Forms of other
// links fail the cast and are left to the base class.
void TfDDocSCvForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    auto* detail = dynamic_cast<TfDDetSCvForm*>(&form);
    if (!detail)
        return;
    const Documentregels::DocumentToestand doc = Toestand();
    TDetailWaarden waarden;
    waarden.TypeDetailboek = TypeDetailboek();
    waarden.UseTargetGroupIG = FWaarden.Boek.UseTargetGroupIG;
    waarden.UseTargetGroupAR = FWaarden.Boek.UseTargetGroupAR;
    // The lines screen expects "+" or "-" here, so the yes-or-no answers of the snapshot are
    // translated; for the registration any number but 0 counts as "+".
    waarden.Verwijzing = doc.Verwerkt ? S("+") : S("-");
    waarden.VsNo = doc.HeeftVsNo ? S("+") : S("-");
    waarden.Registratie = doc.Registratie != 0 ? S("+") : S("-");
    waarden.JaarAfs = FAfsluiting.Jaar;
    waarden.MaandAfs = FAfsluiting.Maand;
    waarden.RekeningVergrendeld = doc.RekeningVergrendeld;
    // The mark is used up by the first opening: the lines screen starts a batch at once for a
    // document just made, and opening it again later behaves normally.
    waarden.NieuwDocument = FNieuwGemaakt;
    FNieuwGemaakt = false;
    detail->ZetDetailWaarden(waarden);
}

// The variants differ in captions and in the due date editor; a delivery has none. Behaviour that
// depends on the type comes from TypeDetailboek, not from the class.
TfDDocSCv3Form::TfDDocSCv3Form(QWidget* parent)
    : TfDDocSCvForm(parent, S("Fact : Leveringen-Per levering : fiche"), S("Per levering"), false)
{
}

// Invoices get an editor for the due date. The test for a number already in use depends on type 5
// of the book, not on this class.
TfDDocSCv5Form::TfDDocSCv5Form(QWidget* parent)
    : TfDDocSCvForm(parent, S("Fact : Facturen/creditnota's-Per factuur : fiche"), S("Per factuur"), true)
{
}

TfDDocSCv6Form::TfDDocSCv6Form(QWidget* parent)
    : TfDDocSCvForm(parent, S("Fact : Facturen/creditnota's-Per creditnota : fiche"), S("Per creditnota"), true)
{
}
