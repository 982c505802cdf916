/*
 * Shows the detail lines of the document chosen in the master screen and edits them as one batch.
 * StartBewerking runs the prepare job and reopens CDSLijnen on the batch provider; Bewaren then
 * runs the save job or Annuleren the clean job, and both return to the stored lines, read-only.
 * FInBewerking tells which of the two states holds, and the document's data source is disabled
 * during a batch. Each posted or deleted line moves the running total FSavBedrag, which Bewaren
 * tests before it saves. The line type's code, looked up in FTypes, decides which editors are open
 * and what is posted. The derived forms differ only in captions, group and default browser.
 */
#include "documents/Frmfdetaillijnen.h"

#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "documents/Documentregels.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The stored lines. OpenLijnen switches CDSLijnen between this provider and cBatchProvider.
constexpr auto cLijnenProvider = "DSPCommDet";
constexpr auto cBatchProvider = "DSPCommDetImport";
constexpr auto cTypesProvider = "ParmDropDown";
constexpr auto cMaxSerialProvider = "DSPMaxSerial";
constexpr auto cBasisProvider = "DSPCalcBasis";
// Articles by the target group of the book; cArtikelProvider2, set in the constructor, selects
// them by main group.
constexpr auto cArtikelProvider = "DSPSelArtikel";
constexpr auto cArtikelProvider2 = "DSPSelArtikel2";
// The derived forms share this key, since only the base constructor sets it.
constexpr auto cLijnRechten = "TfDDetSCvForm";
constexpr int cJobDetaillijnen = 199;
// Goes into the last of the job's eight values; preparing and cleaning call JobWaarden with 0
// instead.
constexpr int cActieBewaren = 1;
constexpr auto cVraagBewaren = "Document is in bewerking. Bewaren ?";

QString Bedragtekst(Currency bedrag)
{
    return Sysutils::FormatCurr(S("0.00"), bedrag);
}

} // namespace

TfDDetSCvForm::TfDDetSCvForm(QWidget* parent)
    : TfDDetSCvForm(parent, S("Ingave detaillijnen"), S("Ingave detaillijnen"), S("TfDDocSCvForm"))
{
}

// The look-up lists are only created here: articles, headings and texts open in
// DoSetMasterBrowser, the line types in showEvent. The data set events are attached before the
// buttons and editors exist, which is why WerkActiesBij and LeesVerwijzing first test for their
// widgets.
TfDDetSCvForm::TfDDetSCvForm(QWidget* parent, const QString& caption, const QString& group, const QString& browser)
    : TQumoDBForm(parent)
    , FJobData(8)
{
    SetCaption(caption);
    SetTabCaption(S("Detail"));
    SetGroup(group);
    SetRightsKey(S(cLijnRechten));
    SetDefaultBrowserForm(browser);

    CDSTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    CDSMaxSerial = CreateClientDataSet(S(cMaxSerialProvider), S("CDSMaxSerial"));
    CDSBasis = CreateClientDataSet(S(cBasisProvider), S("CDSBasis"));
    CDSVerwijzing = CreateClientDataSet(S("DSPCommDetLink"), S("CDSVerwijzing"));
    CDSArtikelen = CreateClientDataSet(S(cArtikelProvider2), S("CDSArtikelen"));
    CDSArtikelen->SetReadOnly(true);
    // The filter reads the heading of the current line at the moment it runs. A change of line or
    // heading therefore shows only after BeperkArtikelen has applied it again. A line without a
    // heading accepts all articles.
    CDSArtikelen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const QString rubriek = CDSLijnen->Active() && !CDSLijnen->IsEmpty()
                                    ? CDSLijnen->FieldByName(S("ARTIKELGROEP_ID"))->AsString()
                                    : QString();
        accept = rubriek.isEmpty() || dataSet.FieldByName(S("AR_ARTICLEGROUP_FK"))->AsString() == rubriek;
    };
    CDSRubrieken = CreateClientDataSet(S("DSPRubrieken"), S("CDSRubrieken"));
    CDSRubrieken->SetReadOnly(true);
    CDSTeksten = CreateClientDataSet(S("DSPTextInvoices"), S("CDSTeksten"));
    CDSTeksten->SetReadOnly(true);

    CDSLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLijnen"));
    CDSLijnen->SetIDField(S("CDD_ID"));
    CDSLijnen->SetReadOnly(true);
    // Runs on every open, so the labels and formats hold for the stored lines as well as for the
    // batch.
    CDSLijnen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CDD_SERIAL", "Volgnummer"},
                                  {"CDD_DETAILTYPE_FKP", "Type lijn"},
                                  {"CDD_ARTICLE_FK", "Artikel"},
                                  {"AR_CODE", "Artikelcode"},
                                  {"AR_DESCRIPTION", "Benaming"},
                                  {"CDD_QTY", "Aantal"},
                                  {"CDD_PRICE", "Prijs"},
                                  {"CDD_REDUCTION", "Korting"},
                                  {"CDD_AMOUNT", "Totaal"},
                                  {"CDT_DESCRIPTION", "Omschrijving"},
                                  {"CDD_TEXTINVOICE_FK", "Tekst"},
                                  {"CDD_DATEDELIVERY", "Leveringsdatum"},
                                  {"CDD_COMMDOCUMENT2_FK", "Id Levering"}});
        dataSet.SetGridCaptions({{"CDT_DESCRIPTION", "Bijkomende omschrijving"}});
        dataSet.HideFields({"CDD_ID", "CDD_COMMDOCUMENT_FK", "CDD_DETAILTYPE_FKP", "CDD_ARTICLE_FK", "ARTIKELGROEP_ID",
                            "CDD_TEXTINVOICE_FK", "CDD_COMMDOCUMENT2_FK", "CDD_CHANGEDBY", "CDD_CHANGEDON"});
        dataSet.FieldByName(S("CDD_QTY"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("CDD_PRICE"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("CDD_REDUCTION"))->SetDisplayFormat(S(",0.##"));
        // The three sections are for positive, negative and zero amounts: 5 shows as 5.00, -5 as
        // -5.00 and zero as a single 0.
        dataSet.FieldByName(S("CDD_AMOUNT"))->SetDisplayFormat(S("0.00;'-'0.00;0"));
        // The server fills who changed the line and when.
        for (const char* audit : {"CDD_CHANGEDBY", "CDD_CHANGEDON"})
            dataSet.FieldByName(S(audit))->SetRequired(false);
    };
    CDSLijnen->OnNewRecord = [this](TDataSet& dataSet) { NieuweLijn(dataSet); };
    CDSLijnen->BeforePost = [this](TDataSet& dataSet) { VoorBewaren(dataSet); };
    CDSLijnen->AfterPost = [this](TDataSet& dataSet) { NaBewaren(dataSet); };
    // Remembers what the line counted for in the total before it changes. NaBewaren and
    // AfterDelete take this amount off again; afterwards the old value can no longer be read from
    // the line.
    const auto bewaarVorig = [this](TDataSet& dataSet) {
        FVorigBedrag = dataSet.FieldByName(S("CDD_AMOUNT"))->AsCurrency();
        FVorigGezet = true;
    };
    CDSLijnen->BeforeEdit = bewaarVorig;
    CDSLijnen->BeforeDelete = bewaarVorig;
    // A new line has not counted yet, so the remembered amount must be zero and not that of the
    // line edited before.
    CDSLijnen->BeforeInsert = [this](TDataSet&) {
        FVorigBedrag = Currency();
        FVorigGezet = true;
    };
    // The record is already gone here, so the amount comes from BeforeDelete.
    CDSLijnen->AfterDelete = [this](TDataSet&) {
        FSavBedrag = FSavBedrag - FVorigBedrag;
        FVorigGezet = false;
        LBBasistotaal->setText(Bedragtekst(FSavBedrag));
    };
    // A cancelled change leaves the total as it was; only the remembered amount is dropped.
    CDSLijnen->AfterCancel = [this](TDataSet&) { FVorigGezet = false; };
    // The reference text, the article filter and the enabled editors all depend on the current
    // line, so each move to another line refreshes them.
    CDSLijnen->AfterScroll = [this](TDataSet&) {
        LeesVerwijzing();
        BeperkArtikelen();
        WerkActiesBij();
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSLijnen, S("CD_ID"));
    // Lines can be added, changed and deleted only within a batch; these three callbacks guard
    // that apart from the state of the editors.
    OnCanInsert = [this](TQumoDBForm&) { return FInBewerking; };
    OnCanEdit = [this](TQumoDBForm&) { return FInBewerking; };
    OnCanDelete = [this](TQumoDBForm&) { return FInBewerking; };

    ABewerken = new QAction(S("Be&werken"), this);
    ABewerken->setObjectName(S("ABewerken"));
    // One button starts and saves the batch; WerkActiesBij changes its caption along with
    // FInBewerking.
    connect(ABewerken, &QAction::triggered, this, Guarded([this] {
                if (FInBewerking)
                    Bewaren();
                else
                    StartBewerking();
            }));
    AAnnulerenBewerking = new QAction(S("&Annuleren"), this);
    AAnnulerenBewerking->setObjectName(S("AAnnulerenBewerking"));
    connect(AAnnulerenBewerking, &QAction::triggered, this, Guarded([this] { Annuleren(); }));

    auto* tools = new QToolBar(this);
    tools->addAction(ABewerken);
    tools->addAction(AAnnulerenBewerking);
    tools->addActions(RecordActions());

    GRLijnen = new TQumoDBgrid(this);
    GRLijnen->setObjectName(S("GRLijnen"));
    GRLijnen->SetDataSource(source);
    // The grid stays read-only within a batch too: lines are changed in the editors below it.
    GRLijnen->SetReadOnly(true);

    auto* form = new QFormLayout;
    const auto rij = [this, form, source](QWidget* editor, const char* field) {
        Veldrijen::Rij(*form, this, source, field, editor);
    };
    CBTypeLijn = new TQumoParamLookupCombo(this);
    CBTypeLijn->setObjectName(S("CBTypeLijn"));
    CBTypeLijn->SetParamType(S("DTPE"));
    CBTypeLijn->Bind(source, S("CDD_DETAILTYPE_FKP"));
    rij(CBTypeLijn, "CDD_DETAILTYPE_FKP");
    LURubriek = new TQumoLookupEdit(this);
    LURubriek->setObjectName(S("LURubriek"));
    LURubriek->SetLookupDataSet(CDSRubrieken, S("AG_ID"), S("AG_CODE"));
    LURubriek->Bind(source, S("ARTIKELGROEP_ID"));
    // Another heading must narrow the article list at once, before an article is chosen.
    LURubriek->OnChange = [this] { BeperkArtikelen(); };
    form->addRow(S("Rubriek"), LURubriek);
    LUArtikel = new TQumoLookupEdit(this);
    LUArtikel->setObjectName(S("LUArtikel"));
    LUArtikel->SetLookupDataSet(CDSArtikelen, S("AR_ID"), S("AR_CODE"));
    LUArtikel->Bind(source, S("CDD_ARTICLE_FK"));
    LUArtikel->OnChange = [this] { ArtikelGekozen(); };
    rij(LUArtikel, "CDD_ARTICLE_FK");
    EDOmschrijving = new TQumoDBEdit(this);
    EDOmschrijving->setObjectName(S("EDOmschrijving"));
    EDOmschrijving->Bind(source, S("CDT_DESCRIPTION"));
    rij(EDOmschrijving, "CDT_DESCRIPTION");
    LUTekst = new TQumoLookupEdit(this);
    LUTekst->setObjectName(S("LUTekst"));
    LUTekst->SetLookupDataSet(CDSTeksten, S("TX_ID"), S("TX_DESCRIPTION"));
    LUTekst->Bind(source, S("CDD_TEXTINVOICE_FK"));
    rij(LUTekst, "CDD_TEXTINVOICE_FK");
    EDAantal = new TQumoDBEdit(this);
    EDAantal->setObjectName(S("EDAantal"));
    EDAantal->Bind(source, S("CDD_QTY"));
    rij(EDAantal, "CDD_QTY");
    EDPrijs = new TQumoDBEdit(this);
    EDPrijs->setObjectName(S("EDPrijs"));
    EDPrijs->Bind(source, S("CDD_PRICE"));
    rij(EDPrijs, "CDD_PRICE");
    EDKorting = new TQumoDBEdit(this);
    EDKorting->setObjectName(S("EDKorting"));
    EDKorting->Bind(source, S("CDD_REDUCTION"));
    rij(EDKorting, "CDD_REDUCTION");
    EDBedrag = new TQumoDBEdit(this);
    EDBedrag->setObjectName(S("EDBedrag"));
    EDBedrag->Bind(source, S("CDD_AMOUNT"));
    // The amount is calculated by Herbereken from quantity, price and discount and is not typed.
    EDBedrag->setReadOnly(true);
    rij(EDBedrag, "CDD_AMOUNT");
    EDLeveringsdatum = new TQumoDBDateEdit(this);
    EDLeveringsdatum->setObjectName(S("EDLeveringsdatum"));
    EDLeveringsdatum->Bind(source, S("CDD_DATEDELIVERY"));
    rij(EDLeveringsdatum, "CDD_DATEDELIVERY");
    LBBasistotaal = new QLabel(this);
    LBBasistotaal->setObjectName(S("LBBasistotaal"));
    form->addRow(S("Basistotaal"), LBBasistotaal);
    GBVerwijzing = new QGroupBox(S("Detaillijn gebaseerd op"), this);
    GBVerwijzing->setObjectName(S("GBVerwijzing"));
    LBVerwijzing = new QLabel(GBVerwijzing);
    LBVerwijzing->setObjectName(S("LBVerwijzing"));
    auto* verwijzing = new QVBoxLayout(GBVerwijzing);
    verwijzing->addWidget(LBVerwijzing);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(GRLijnen, 1);
    // The line on the general tab, the delivery it came from on "Verwijzing".
    TCPagina = new QTabWidget(this);
    TCPagina->setObjectName(S("TCPagina"));
    auto* algemeen = new QWidget(TCPagina);
    algemeen->setLayout(form);
    TCPagina->addTab(algemeen, S("Algemeen"));
    auto* verwijzingPagina = new QWidget(TCPagina);
    auto* verwijzingLayout = new QVBoxLayout(verwijzingPagina);
    verwijzingLayout->addWidget(GBVerwijzing);
    verwijzingLayout->addStretch(1);
    TCPagina->addTab(verwijzingPagina, S("Verwijzing"));
    connect(TCPagina, &QTabWidget::currentChanged, this, Guarded([this] { PaginaGewisseld(); }));
    layout->addWidget(TCPagina);
    WerkActiesBij();
}

// Brings in what this screen does not read itself: the book's type, the lock and the marks that
// KanBewerken tests. UseTargetGroupAR is read in DoSetMasterBrowser, so it works only for a master
// that is set after this call.
void TfDDetSCvForm::ZetDetailWaarden(const TDetailWaarden& waarden)
{
    FWaarden = waarden;
    // Only the starting value: once the user changes a discount, later lines take that one.
    FKorting = waarden.Korting;
    // Lines of a type "3" book show no delivery they are based on. Hiding the tab also spares the
    // query, because LeesVerwijzing tests whether the tab is visible.
    GBVerwijzing->setVisible(waarden.TypeDetailboek != QLatin1String("3"));
    TCPagina->setTabVisible(1, waarden.TypeDetailboek != QLatin1String("3"));
    WerkActiesBij();
}

qint64 TfDDetSCvForm::DocumentID() const
{
    // A missing source, a closed data set and an empty one all give -1, which KanBewerken reads as
    // no document.
    TDataSet* document = FDocumentBron ? FDocumentBron->DataSet() : nullptr;
    if (!document || !document->Active() || document->IsEmpty())
        return -1;
    return document->FieldByName(S("CD_ID"))->AsLargeInt();
}

void TfDDetSCvForm::DoSetMasterBrowser(TDataSource* master)
{
    // The sources are recognised by a field they hold and not by name, so the master may be any
    // screen that has such a source in reach.
    FDocumentBron = master ? FindDataSourceWithField(master, S("CD_SUMTOTAL")) : nullptr;
    TDataSource* boek = master ? FindDataSourceWithField(master, S("DB_TargetGroupA_FK")) : nullptr;
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    // Without an open main group the lists are asked for main group 0.
    const int mg = hoofdgroep && hoofdgroep->DataSet()->Active() && !hoofdgroep->DataSet()->IsEmpty()
                       ? hoofdgroep->DataSet()->FieldByName(S("MG_ID"))->AsInteger()
                       : 0;
    // The list is closed before its parameters change and opened again after that, so it reads
    // with the new values.
    CDSArtikelen->Close();
    if (FWaarden.UseTargetGroupAR && boek) {
        CDSArtikelen->SetProvName(S(cArtikelProvider));
        CDSArtikelen->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(
            boek->DataSet()->FieldByName(S("DB_TARGETGROUPA_FK"))->AsInteger());
        CDSArtikelen->ParamByName(S("MG_ID"))->SetValue(0);
    } else {
        CDSArtikelen->ParamByName(S("MG_ID"))->SetValue(mg);
        CDSArtikelen->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(-1);
    }
    CDSArtikelen->Open();
    for (TQumoClientDataSet* lijst : {CDSRubrieken, CDSTeksten}) {
        lijst->Close();
        lijst->ParamByName(S("MG_ID"))->SetValue(mg);
        lijst->Open();
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TfDDetSCvForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The job id is fetched once and kept for all batches of this screen. It must be there before
    // the end of this method, where StartBewerking may already use it.
    if (FJobID == 0)
        FJobID = GetJobID();
    // The types are read at the first show only. A line stores the id of its type while the rules
    // in Documentregels work with the code, so FTypes translates the one into the other.
    if (!CDSTypes->Active()) {
        CDSTypes->ParamByName(S("P_TYPE"))->SetValue(S("DTPE"));
        CDSTypes->Open();
        for (CDSTypes->First(); !CDSTypes->Eof(); CDSTypes->Next()) {
            const qint64 id = CDSTypes->FieldByName(S("P_ID"))->AsLargeInt();
            const QString code = CDSTypes->FieldByName(S("P_CODE"))->AsString().trimmed();
            FTypes.insert(id, code);
            // New lines start as code "6", an article line, until the user picks another type.
            if (code == QLatin1String("6"))
                FSavTypeLijn = id;
        }
    }
    LeesBasistotaal();
    WerkActiesBij();
    // A document just made without lines is edited at once.
    if (FWaarden.NieuwDocument && CDSLijnen->Active() && CDSLijnen->IsEmpty() && KanBewerken())
        StartBewerking();
}

void TfDDetSCvForm::LeesVerwijzing()
{
    if (!LBVerwijzing || !TCPagina->isTabVisible(1))
        return;
    TField* levering = CDSLijnen->Active() && !CDSLijnen->IsEmpty() ? CDSLijnen->FindField(S("CDD_COMMDOCUMENT2_FK"))
                                                                     : nullptr;
    // Without a linked delivery the old text must go, otherwise it would seem to belong to this
    // line.
    if (!levering || levering->IsNull()) {
        LBVerwijzing->clear();
        return;
    }
    CDSVerwijzing->Close();
    CDSVerwijzing->ParamByName(S("CDD_COMMDOCUMENT2_FK"))->SetValue(levering->AsLargeInt());
    CDSVerwijzing->Open();
    // For example "L1 2025-03 17": book, year and month, document number. A delivery that is not
    // found leaves the label empty.
    LBVerwijzing->setText(CDSVerwijzing->IsEmpty()
                              ? QString()
                              : CDSVerwijzing->FieldByName(S("DB_CODE"))->AsString() + S(" ")
                                    + CDSVerwijzing->FieldByName(S("CD_YEAR"))->AsString() + S("-")
                                    + CDSVerwijzing->FieldByName(S("CD_MONTH"))->AsString().rightJustified(2, QLatin1Char('0'))
                                    + S(" ") + CDSVerwijzing->FieldByName(S("CD_DOCUMENT"))->AsString());
}

void TfDDetSCvForm::BeperkArtikelen()
{
    if (!CDSArtikelen->Active())
        return;
    const bool beperkt = CDSLijnen->Active() && !CDSLijnen->IsEmpty()
                         && !CDSLijnen->FieldByName(S("ARTIKELGROEP_ID"))->IsNull();
    // Switching the filter on or off applies it. When it was on already, the heading may still
    // differ from that of the previous line, so it has to be evaluated again.
    if (CDSArtikelen->Filtered() != beperkt)
        CDSArtikelen->SetFiltered(beperkt);
    else if (beperkt)
        CDSArtikelen->RefreshFilter();
}

void TfDDetSCvForm::LeesBasistotaal()
{
    const qint64 document = DocumentID();
    CDSBasis->Close();
    // The query has two parameters for the same document, so both get its id.
    CDSBasis->ParamByName(S("CD_ID"))->SetValue(document);
    CDSBasis->ParamByName(S("CD_ID2"))->SetValue(document);
    CDSBasis->Open();
    // The stored total is the base from which NaBewaren and AfterDelete count on.
    FSavBedrag = CDSBasis->FieldByName(S("TOTAAL"))->AsCurrency();
    LBBasistotaal->setText(Bedragtekst(FSavBedrag));
}

QString TfDDetSCvForm::TypeCode(TDataSet& dataSet) const
{
    // An id that is not in FTypes gives an empty code. By the rules such a line has a description
    // and editable amounts but no article.
    return FTypes.value(dataSet.FieldByName(S("CDD_DETAILTYPE_FKP"))->AsLargeInt());
}

bool TfDDetSCvForm::KanBewerken()
{
    // DocumentID also proves that FDocumentBron and its record exist, so the lines below can read
    // them without another test.
    if (ReadOnly() || DocumentID() < 0)
        return false;
    TDataSet* document = FDocumentBron->DataSet();
    const int jaar = document->FieldByName(S("CD_YEAR"))->AsInteger();
    const int maand = document->FieldByName(S("CD_MONTH"))->AsInteger();
    // A "+" stands for a filled mark. One mark, a locked account period or a year of 0 is enough
    // to keep the lines closed.
    if (jaar == 0 || FWaarden.Verwijzing == QLatin1String("+") || FWaarden.VsNo == QLatin1String("+")
        || FWaarden.Registratie == QLatin1String("+") || FWaarden.RekeningVergrendeld)
        return false;
    // The locked month itself counts as closed too.
    return !Documentregels::IsAfgesloten(jaar, maand, {FWaarden.JaarAfs, FWaarden.MaandAfs});
}

void TfDDetSCvForm::WerkActiesBij()
{
    if (!ABewerken)
        return;
    const bool bewerkt = CDSLijnen->State() == dsEdit || CDSLijnen->State() == dsInsert;
    ABewerken->setText(FInBewerking ? S("Be&waren") : S("Be&werken"));
    // Saving waits until the current line is posted or cancelled; starting needs open lines and a
    // document that may be edited.
    ABewerken->setEnabled(FInBewerking ? !bewerkt : (CDSLijnen->Active() && KanBewerken()));
    AAnnulerenBewerking->setEnabled(FInBewerking);
    // In a batch the line type decides what the line has.
    const QString code = CDSLijnen->Active() && !CDSLijnen->IsEmpty() ? TypeCode(*CDSLijnen) : QString();
    for (QWidget* editor : std::initializer_list<QWidget*>{CBTypeLijn, EDLeveringsdatum, LUTekst})
        editor->setEnabled(FInBewerking);
    EDOmschrijving->setEnabled(FInBewerking && Documentregels::HeeftOmschrijving(code));
    for (QWidget* editor : std::initializer_list<QWidget*>{EDAantal, EDPrijs, EDKorting})
        editor->setEnabled(FInBewerking && Documentregels::BedragenBewerkbaar(code));
    // An article and its heading go together: only codes "6" and "7" open them, and only in a
    // batch.
    LUArtikel->setEnabled(FInBewerking && Documentregels::HeeftArtikel(code));
    LURubriek->setEnabled(FInBewerking && Documentregels::HeeftArtikel(code));
    UpdateRecordActions();
}

QVariantList TfDDetSCvForm::JobWaarden(int actie) const
{
    FJobData[5] = DocumentID();
    // When saving, the document is named by its id in slot 5 alone, so the five slots for book,
    // period and number hold -1.
    if (actie == cActieBewaren) {
        for (int i = 0; i < 5; ++i)
            FJobData[i] = -1;
        FJobData[6] = FWaarden.TypeDetailboek;
        FJobData[7] = actie;
    }
    return FJobData;
}

// The provider, the read-only state and the document are set while the lines are closed. Only the
// batch accepts changes; the stored lines are always opened read-only.
void TfDDetSCvForm::OpenLijnen(bool batch)
{
    const qint64 document = DocumentID();
    CDSLijnen->Close();
    CDSLijnen->SetProvName(batch ? S(cBatchProvider) : S(cLijnenProvider));
    CDSLijnen->SetReadOnly(!batch);
    CDSLijnen->ParamByName(S("CD_ID"))->SetValue(document);
    CDSLijnen->Open();
}

bool TfDDetSCvForm::StartBewerking()
{
    if (FInBewerking || !KanBewerken())
        return false;
    const qint64 document = DocumentID();
    CDSMaxSerial->Close();
    CDSMaxSerial->ParamByName(S("CD_ID"))->SetValue(document);
    CDSMaxSerial->Open();
    // The first new line comes after the highest serial of the document: with 250 as highest it
    // gets 300.
    FSavSerial = Documentregels::VolgendVolgnummer(CDSMaxSerial->FieldByName(S("CDD_SERIAL"))->AsInteger());
    CDSLijnen->Close();
    try {
        PrepareJob(cJobDetaillijnen, FJobID, CreateJobData(JobWaarden(0)));
    } catch (const Exception& e) {
        // If the prepare job fails, the stored lines come back and FInBewerking was never set, so
        // the screen is as it was before.
        OpenLijnen(false);
        Qumodlg::ShowMessage(S("Fout bij het ontgrendelen van het document:\r%1").arg(e.Message()));
        WerkActiesBij();
        return false;
    }
    // Set before the lines open, because opening can cause a scroll and WerkActiesBij must then
    // see the batch.
    FInBewerking = true;
    OpenLijnen(true);
    // While the batch runs the document's source stays disabled; Bewaren, Annuleren and a discard
    // on closing enable it again.
    if (FDocumentBron)
        FDocumentBron->SetEnabled(false);
    WerkActiesBij();
    // Changing the tab in code also fires currentChanged. FWisselen keeps PaginaGewisseld from
    // asking to save the batch that has only just begun.
    FWisselen = true;
    TCPagina->setCurrentIndex(0);
    FPagina = 0;
    FWisselen = false;
    CBTypeLijn->setFocus();
    return true;
}

bool TfDDetSCvForm::Bewaren()
{
    if (!FInBewerking)
        return false;
    // The line being typed is posted first, so that its amount is part of the total tested below.
    // If VoorBewaren refuses the line, the exception ends this method and the batch stays open.
    if (CDSLijnen->State() == dsEdit || CDSLijnen->State() == dsInsert)
        CDSLijnen->Post();
    // A refused total or a failed job returns false with FInBewerking still set, so the user can
    // correct the lines and save again.
    const QString weigering = Documentregels::TotaalWeigering(FWaarden.TypeDetailboek, FSavBedrag);
    if (!weigering.isEmpty()) {
        Qumodlg::ShowMessage(weigering);
        return false;
    }
    try {
        ExecuteJob(cJobDetaillijnen, FJobID, CreateJobData(JobWaarden(cActieBewaren)));
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(S("Fout bij het bewaren van het document:\r%1").arg(e.Message()));
        return false;
    }
    // Cleared before the stored lines open, so the actions refreshed during opening already show
    // the normal state.
    FInBewerking = false;
    OpenLijnen(false);
    if (FDocumentBron) {
        FDocumentBron->SetEnabled(true);
        if (auto* document = dynamic_cast<TQumoClientDataSet*>(FDocumentBron->DataSet())) {
            // The id is read before the reopen, since the current record can be another one
            // afterwards. LocateID then returns to the same document with its new values.
            const qint64 id = DocumentID();
            document->Reopen();
            document->LocateID(id);
        }
    }
    // After saving, the total is read again and the running one is dropped.
    LeesBasistotaal();
    WerkActiesBij();
    // After the first save of a new document the fiche comes to the front. Clearing the flag keeps
    // later saves from doing so and showEvent from starting a batch again.
    if (FWaarden.NieuwDocument) {
        FWaarden.NieuwDocument = false;
        if (TQumoForm* fiche = GetMasterBrowserForm())
            fiche->activateWindow();
    }
    return true;
}

bool TfDDetSCvForm::Annuleren()
{
    if (!FInBewerking)
        return false;
    if (CDSLijnen->State() == dsEdit || CDSLijnen->State() == dsInsert)
        CDSLijnen->Cancel();
    CDSLijnen->Close();
    try {
        CleanJob(cJobDetaillijnen, FJobID, CreateJobData(JobWaarden(0)));
    } catch (const Exception& e) {
        // A failed clean job is only reported: the screen leaves the batch all the same and the
        // result is true.
        Qumodlg::ShowMessage(S("Fout bij het annuleren van het bewerken:\r%1").arg(e.Message()));
    }
    FInBewerking = false;
    // Without this, showing the screen again would start a new batch at once for a document that
    // still has no lines.
    FWaarden.NieuwDocument = false;
    OpenLijnen(false);
    if (FDocumentBron)
        FDocumentBron->SetEnabled(true);
    LeesBasistotaal();
    WerkActiesBij();
    return true;
}

// Returns true when the user may leave. "Yes" counts only if Bewaren succeeds, so a refused total
// keeps the user on the batch.
bool TfDDetSCvForm::VraagBijVerlaten(bool sluiten)
{
    switch (Qumodlg::MessageDlg(S(cVraagBewaren), mtWarning, mbYesNoCancel)) {
    case mrYes:
        return Bewaren();
    case mrNo:
        if (sluiten) {
            // Closing: the batch goes, the lines need not open again.
            if (CDSLijnen->State() == dsEdit || CDSLijnen->State() == dsInsert)
                CDSLijnen->Cancel();
            CleanJob(cJobDetaillijnen, FJobID, CreateJobData(JobWaarden(0)));
            FInBewerking = false;
            if (FDocumentBron)
                FDocumentBron->SetEnabled(true);
            return true;
        }
        return Annuleren();
    default:
        return false;
    }
}

// The tab has already changed when this signal arrives, so refusing means going back. FPagina
// holds the last accepted tab. Leaving a tab during a batch ends the batch, by saving or by
// discarding.
void TfDDetSCvForm::PaginaGewisseld()
{
    const int nieuw = TCPagina->currentIndex();
    if (FWisselen || !FInBewerking) {
        FPagina = nieuw;
        return;
    }
    if (!VraagBijVerlaten(false)) {
        // Staying: back on the tab the user came from.
        FWisselen = true;
        TCPagina->setCurrentIndex(FPagina);
        FWisselen = false;
        return;
    }
    FPagina = nieuw;
}

TCloseQueryResult TfDDetSCvForm::CloseQuery()
{
    if (!FInBewerking)
        return TQumoDBForm::CloseQuery();
    // By now the batch has been saved or thrown away, so nothing is left for the base class to ask
    // about; it is consulted only outside a batch.
    return VraagBijVerlaten(true) ? TCloseQueryResult::cqDiscard : TCloseQueryResult::cqCancel;
}

void TfDDetSCvForm::NieuweLijn(TDataSet& dataSet)
{
    // After the first new line the fields have their OnChange handlers. Without this flag the
    // defaults below would pass for user input and overwrite the remembered discount and line
    // type.
    FLaden = true;
    dataSet.FieldByName(S("CDD_COMMDOCUMENT_FK"))->SetValue(DocumentID());
    dataSet.FieldByName(S("CDD_SERIAL"))->SetValue(FSavSerial);
    dataSet.FieldByName(S("CDD_AMOUNT"))->SetAsCurrency(Currency());
    // The type is filled in before its code is read, because the default quantity and discount
    // depend on it. A new line in a credit-note book starts at -1, for instance.
    if (FSavTypeLijn >= 0)
        dataSet.FieldByName(S("CDD_DETAILTYPE_FKP"))->SetValue(FSavTypeLijn);
    const QString code = TypeCode(dataSet);
    dataSet.FieldByName(S("CDD_QTY"))->SetAsCurrency(Documentregels::NieuwAantal(code, FWaarden.TypeDetailboek));
    dataSet.FieldByName(S("CDD_PRICE"))->SetAsCurrency(Currency());
    dataSet.FieldByName(S("CDD_REDUCTION"))->SetAsCurrency(Documentregels::NieuweKorting(code, FKorting));
    QDate datum = FDocumentBron ? FDocumentBron->DataSet()->FieldByName(S("CD_DATE"))->AsDate() : QDate();
    // The delivery date is that of the document, or today when the document has none.
    dataSet.FieldByName(S("CDD_DATEDELIVERY"))->SetValue(datum.isValid() ? datum : QDate::currentDate());
    FLaden = false;
    // The amount follows quantity, price and discount; a chosen line type
    // is the type of later lines; a changed discount the later discount.
    dataSet.FieldByName(S("CDD_QTY"))->OnChange = [this](TField&) { Herbereken(); };
    dataSet.FieldByName(S("CDD_PRICE"))->OnChange = [this](TField&) { Herbereken(); };
    dataSet.FieldByName(S("CDD_REDUCTION"))->OnChange = [this](TField& field) {
        if (!FLaden)
            FKorting = field.AsCurrency();
        Herbereken();
    };
    dataSet.FieldByName(S("CDD_DETAILTYPE_FKP"))->OnChange = [this](TField& field) {
        if (!FLaden)
            FSavTypeLijn = field.AsLargeInt();
        WerkActiesBij();
    };
}

void TfDDetSCvForm::Herbereken()
{
    // Fields may be written only while a line is being edited or inserted. During the defaults of
    // NieuweLijn the amount stays at the zero set there.
    if (FLaden || CDSLijnen->State() == dsBrowse)
        return;
    CDSLijnen->FieldByName(S("CDD_AMOUNT"))->SetAsCurrency(
        Documentregels::Lijnbedrag(CDSLijnen->FieldByName(S("CDD_QTY"))->AsCurrency(),
                                   CDSLijnen->FieldByName(S("CDD_PRICE"))->AsCurrency(),
                                   CDSLijnen->FieldByName(S("CDD_REDUCTION"))->AsCurrency()));
}

void TfDDetSCvForm::ArtikelGekozen()
{
    if (CDSLijnen->State() == dsBrowse)
        return;
    const qint64 id = LUArtikel->GetLookupID();
    // Without a choice, or with an article outside the filtered list, the copied article data go.
    // The price is left as it is.
    if (id < 0 || !CDSArtikelen->Locate(S("AR_ID"), id)) {
        for (const char* veld : {"AR_CODE", "AR_DESCRIPTION", "ARTIKELGROEP_ID"})
            CDSLijnen->FieldByName(S(veld))->Clear();
        return;
    }
    // Code, description and heading are copied into the line so that the grid shows them before
    // anything is saved.
    CDSLijnen->FieldByName(S("AR_CODE"))->SetValue(CDSArtikelen->FieldByName(S("AR_CODE"))->Value());
    CDSLijnen->FieldByName(S("AR_DESCRIPTION"))->SetValue(CDSArtikelen->FieldByName(S("AR_DESCRIPTION"))->Value());
    CDSLijnen->FieldByName(S("ARTIKELGROEP_ID"))->SetValue(CDSArtikelen->FieldByName(S("AR_ARTICLEGROUP_FK"))->Value());
    // The article's price replaces the one in the line, after which the amount is worked out
    // again: 4 at 2.50 with 10 % discount gives 9.00.
    CDSLijnen->FieldByName(S("CDD_PRICE"))->SetAsCurrency(CDSArtikelen->FieldByName(S("AR_PRICE"))->AsCurrency());
    Herbereken();
}

void TfDDetSCvForm::VoorBewaren(TDataSet& dataSet)
{
    const QString code = TypeCode(dataSet);
    // The exception stops the post, so the line stays in edit state with what was typed.
    if (Documentregels::HeeftArtikel(code) && dataSet.FieldByName(S("CDD_ARTICLE_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Veld 'Artikel' moet een waarde hebben"));
    // An article line has no free description; text left from an earlier type of the line is
    // removed.
    if (!Documentregels::HeeftOmschrijving(code))
        dataSet.FieldByName(S("CDT_DESCRIPTION"))->Clear();
    // Amounts typed before the line got code "3", "4" or "5" must not count, so they are set to
    // zero here.
    if (!Documentregels::BedragenBewerkbaar(code)) {
        dataSet.FieldByName(S("CDD_QTY"))->SetAsCurrency(Currency());
        dataSet.FieldByName(S("CDD_PRICE"))->SetAsCurrency(Currency());
        dataSet.FieldByName(S("CDD_REDUCTION"))->SetAsCurrency(Currency());
    }
    // Code "1" is forced to a single piece here, whatever quantity was typed.
    dataSet.FieldByName(S("CDD_QTY"))->SetAsCurrency(
        Documentregels::AantalBijBewaren(code, dataSet.FieldByName(S("CDD_QTY"))->AsCurrency(), FWaarden.TypeDetailboek));
    // Comes last, because the steps above may have changed the quantity, price or discount that
    // the amount rests on.
    Herbereken();
}

void TfDDetSCvForm::NaBewaren(TDataSet& dataSet)
{
    const Currency bedrag = dataSet.FieldByName(S("CDD_AMOUNT"))->AsCurrency();
    // A line changed from 10.00 to 12.50 moves a total of 100.00 to 102.50. For a new line the
    // remembered amount is zero, so its whole amount is added.
    FSavBedrag = FSavBedrag + bedrag - (FVorigGezet ? FVorigBedrag : Currency());
    FVorigGezet = false;
    const int serial = dataSet.FieldByName(S("CDD_SERIAL"))->AsInteger();
    // Posting serial 300 makes 400 the next one, and a typed 350 does so too. A lower serial, put
    // between existing lines, leaves the next one alone.
    if (serial >= FSavSerial)
        FSavSerial = Documentregels::VolgendVolgnummer(serial);
    LBBasistotaal->setText(Bedragtekst(FSavBedrag));
    WerkActiesBij();
}

TfDDetSCv3Form::TfDDetSCv3Form(QWidget* parent)
    : TfDDetSCvForm(parent, S("Fact : Leveringen-Per levering : detail"), S("Per levering"), S("TfDDocSCvForm"))
{
}

// Passes its titles to the constructor below, which the credit-note form also uses with its own;
// both thus keep the same default browser.
TfDDetSCv5Form::TfDDetSCv5Form(QWidget* parent)
    : TfDDetSCv5Form(parent, S("Fact : Facturen/creditnota's-Per factuur : detail"), S("Per factuur"))
{
}

TfDDetSCv5Form::TfDDetSCv5Form(QWidget* parent, const QString& caption, const QString& group)
    : TfDDetSCvForm(parent, caption, group, S("TfDDocSCv5Form"))
{
}

TfDDetSCv6Form::TfDDetSCv6Form(QWidget* parent)
    : TfDDetSCv5Form(parent, S("Fact : Facturen/creditnota's-Per creditnota : detail"), S("Per creditnota"))
{
}
