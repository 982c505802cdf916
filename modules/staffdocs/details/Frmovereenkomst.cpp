/*
 * Builds and runs two screens for a staff member's agreement document, one for ordinary agreements
 * and one for service interruptions, both on the common document base. Each constructor creates
 * the datasets, pages and editors once. When the base has opened the agreement row, MemberOpened
 * loads the look-ups and assignment rows and lets ToonType fit the pages to the type. The type's
 * code, held in FNameOK, is the shared state: it decides which pages and panels show and later
 * which report layout prints. The first screen also supplies the names and ids for digital
 * signing, with -1 for an id that is absent.
 */
#include "Frmovereenkomst.h"

#include "Docdetailrules.h"
#include "Docsignutils.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cOvereenkomstProvider = "DSPOvereenkomst";
constexpr auto cDOOvereenkomstProvider = "DSPDOOvereenkomst";
constexpr auto cOvereenkomstDProvider = "DSPOvereenkomstD";
constexpr auto cInstellingenSGProvider = "DSPISOverzichtSG";
constexpr auto cTitularissenProvider = "DSPSelectPersoneelIndienst";
constexpr auto cNaamIMProvider = "DSPIMNaamOfficieelSchool";
constexpr auto cAmbtenProvider = "DSPSelectAmbt";
constexpr auto cVakkenProvider = "DSPSelectOffVak";
// These report names are keys as well as titles: they are registered with the report definitions
// and compared literally in GetReportFileName and SignType, so a changed text must stay the same
// in all those places.
constexpr auto cOvereenkomst = "Overeenkomst";
constexpr auto cBijvoegsel = "Bijvoegsel";
constexpr auto cAddendum = "Addendum arbeidsovereenkomst";
constexpr auto cSignOvereenkomst = "PSOVEREENK";
constexpr auto cSignAddendum = "ADDENDUMOK";
constexpr auto cShipped = ":/staffdocs/reports";

QString Text(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

// Turns a layout file name into the one to print with. The print layer is initialised before its
// manager is asked for; without a manager the bare name goes back unchanged.
QString Shipped(const QString& file)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShipped)) : file;
}

// A labelled editor of a field on a grid row.
template <class T>
T* Editor(QGridLayout* grid, int row, int column, TDataSource* source, const char* field, const char* caption,
          QLabel** label = nullptr)
{
    // The parent is taken from the grid, so the grid must already be installed on its widget when
    // an editor is added.
    QWidget* parent = grid->parentWidget();
    auto* edit = Named<T>(S("ED") + S(field), parent);
    edit->Bind(source, S(field));
    auto* text = new QLabel(S(caption), parent);
    text->setBuddy(edit);
    // One logical column takes two grid columns, label then editor: column 0 fills grid columns 0
    // and 1, column 1 fills 2 and 3.
    grid->addWidget(text, row, column * 2);
    grid->addWidget(edit, row, column * 2 + 1);
    // The label is handed back only to callers that hide it or change its text later, as ToonType
    // does.
    if (label)
        *label = text;
    return edit;
}

// A look-up on an id field of a detail row.
TQumoLookupEdit* Keuze(QGridLayout* grid, int row, int column, TDataSource* source, const char* field,
                       const char* caption, TDataSet* lijst, const char* key, const char* display)
{
    QWidget* parent = grid->parentWidget();
    auto* edit = Named<TQumoLookupEdit>(S("LU") + S(field), parent);
    // The list may still be closed at this point, since only its key and display fields are named
    // here; MemberOpened opens the lists once a document is there.
    edit->SetLookupDataSet(lijst, S(key), S(display));
    edit->Bind(source, S(field));
    grid->addWidget(new QLabel(S(caption), parent), row, column * 2);
    grid->addWidget(edit, row, column * 2 + 1);
    return edit;
}

// An editor whose choices come from the code table named by type, for instance "HOOF" for the
// Hoofdstructuur field. The field itself is bound like that of a plain editor.
TQumoParamLookupCombo* Code(QGridLayout* grid, int row, int column, TDataSource* source, const char* field,
                            const char* caption, const char* type)
{
    auto* combo = Editor<TQumoParamLookupCombo>(grid, row, column, source, field, caption);
    combo->SetParamType(S(type));
    return combo;
}

// A check box on a text field that holds a sign: ticked is kept as "+", unticked as "-". Rules and
// layouts that read such a field have to compare with these signs, not with 0 and 1.
TQumoDBCheckBox* Teken(QWidget* parent, QLayout* layout, TDataSource* source, const char* field, const char* caption)
{
    auto* box = Named<TQumoDBCheckBox>(S("CB") + S(field), parent);
    box->setText(S(caption));
    box->SetValueChecked(S("+"));
    box->SetValueUnchecked(S("-"));
    box->Bind(source, S(field));
    layout->addWidget(box);
    return box;
}

// A check box on one bit of the number in OK_FLAGS. Several boxes share that field, so each needs
// its own bit number; the two "Ten laste van werkingsbudget" boxes on the extra pages use bit 1 on
// purpose of showing the same choice.
TQumoDBCheckFlags* Vlag(QWidget* parent, QLayout* layout, TDataSource* source, int bit, const char* name,
                        const char* caption)
{
    auto* box = Named<TQumoDBCheckFlags>(S(name), parent);
    box->setText(S(caption));
    box->Bind(source, S("OK_FLAGS"), bit);
    layout->addWidget(box);
    return box;
}

// A page is hidden, not removed, so its index, its editors and its bindings stay in place for the
// next document. The page must have been added to the tabs before.
void ToonPagina(QTabWidget* tabs, QWidget* page, bool visible)
{
    tabs->setTabVisible(tabs->indexOf(page), visible);
}

// Goes to the first visible page, so that a page left open for an earlier type doesn't decide
// where the user starts. With no visible page the current one is left alone.
void KiesEerstePagina(QTabWidget* tabs)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) {
            tabs->setCurrentIndex(i);
            return;
        }
}

// The box with the agreement type. It isn't bound to a field, because the row holds only the
// type's id; the description is written into it each time the type is looked up.
QLineEdit* TypeEdit(QVBoxLayout* body, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    auto* grid = new QGridLayout(box);
    auto* edit = Named<QLineEdit>(S("EDOvereenkomst"), box);
    edit->setReadOnly(true);
    grid->addWidget(new QLabel(S("Overeenkomst"), box), 0, 0);
    grid->addWidget(edit, 0, 1, 1, 3);
    body->addWidget(box);
    return edit;
}

} // namespace

// --- TOvereenkomstForm

TOvereenkomstForm::TOvereenkomstForm(QWidget* parent) : TDocDetailsForm(parent)
{
    SetCaption(S("PS Document Overeenkomst"));
    CDSOK = CreateClientDataSet(S(cOvereenkomstProvider), S("CDSOK"));
    // Has to come before the editors are made: they bind to MemberSource(), which is null until a
    // member dataset is set.
    SetMemberDataSet(CDSOK);
    // Without its agreement the document has nothing left to show.
    CDSOK->AfterDelete = [this](TDataSet&) { CloseForm(); };
    // The files named here are defaults. GetReportFileName chooses the agreement's and the
    // supplement's layout by type, while the addendum keeps its fixed one.
    AddReportDef(S(cOvereenkomst), S(Docdetailrules::OvereenkomstStandaard), true);
    AddUnlistedReportDef(S(cBijvoegsel), S("RP4Bis.arf"));
    AddReportDef(S(cAddendum), S("AddendumOvereenkomst.arf"));

    CDSOKD = CreateClientDataSet(S(cOvereenkomstDProvider), S("CDSOKD"));
    DSOKD = CreateDataSource(CDSOKD);
    // Links a new assignment to the agreement on screen. It reads OK_ID of the current row, so an
    // agreement must be present; KanOpdrachtToevoegen checks that before a row is appended.
    CDSOKD->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OKD_OVEREENKOMST_FK"))->SetValue(CDSOK->FieldByName(S("OK_ID"))->Value());
    };
    CDSOKD->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OKD_UREN", "Aantal uren"},
                                  {"OKD_URENBESCHIKBAAR", "Noemer"},
                                  {"OKD_REDENAFWEZIG", "Reden afwezig"},
                                  {"OKD_INSTELLING_FK", "Instelling"}});
    };
    CDSTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPOK")));
    CDSRedenen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPDO")));
    // The look-up datasets are read-only and aren't opened here. Jobs and subjects are read once
    // per screen, the titulars again for each document, the institutions only for a school
    // community, and the official name only when an addendum needs its package name.
    CDSInstellingen = CreateClientDataSet(S(cInstellingenSGProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSTitularissen = CreateClientDataSet(S(cTitularissenProvider), S("CDSTitularissen"));
    CDSTitularissen->SetReadOnly(true);
    CDSNaamIM = CreateClientDataSet(S(cNaamIMProvider), S("CDSNaamIM"));
    CDSNaamIM->SetReadOnly(true);
    CDSAmbten = CreateClientDataSet(S(cAmbtenProvider), S("CDSAmbten"));
    CDSAmbten->SetReadOnly(true);
    CDSVakken = CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    CDSVakken->SetReadOnly(true);

    EDOvereenkomst = TypeEdit(Body(), this);
    auto* kop = new QGroupBox(this);
    auto* kopGrid = new QGridLayout(kop);
    Editor<TQumoDBDateEdit>(kopGrid, 0, 0, MemberSource(), "OK_DATUMOVEREENKOMST", "Datum Overeenkomst");
    Editor<TQumoDBDateEdit>(kopGrid, 0, 1, MemberSource(), "OK_DATUMONDERTEKENING", "Datum ondertekening");
    Editor<TQumoDBEdit>(kopGrid, 1, 0, MemberSource(), "OK_CONTACTPERSOON", "Contactpersoon")->setMaxLength(80);
    Body()->addWidget(kop);

    PCPaginas = new QTabWidget(this);
    PCPaginas->setObjectName(S("PCPaginas"));
    Body()->addWidget(PCPaginas, 1);

    // The details of the W types: the assignment rows.
    TSDetailsW = new QWidget(PCPaginas);
    TSDetailsW->setObjectName(S("TSDetailsW"));
    {
        auto* layout = new QVBoxLayout(TSDetailsW);
        // The condition is tested again on the click itself, because the button's enabled state is
        // refreshed only when the page changes or a document opens, not on each change of the
        // datasets.
        const TDetailRijen rijen = AddDetailRijen(layout, CDSOKD, DSOKD, "Opdracht", "GROpdrachten", [this] {
            if (KanOpdrachtToevoegen())
                CDSOKD->Append();
        });
        GROpdrachten = rijen.Grid;
        BNieuweOpdracht = rijen.Nieuw;
        BBewaarOpdracht = rijen.Bewaren;
        BVerwijderOpdracht = rijen.Verwijderen;
        auto* velden = new QWidget(TSDetailsW);
        auto* grid = new QGridLayout(velden);
        Editor<TQumoDBEdit>(grid, 0, 0, DSOKD, "OKD_UREN", "Aantal uren");
        Editor<TQumoDBEdit>(grid, 0, 1, DSOKD, "OKD_URENBESCHIKBAAR", "Noemer");
        Keuze(grid, 8, 0, DSOKD, "OKD_AMBT_FK", "Ambt", CDSAmbten, "AM_ID", "AM_OMSCHRIJVING");
        Keuze(grid, 8, 1, DSOKD, "OKD_VAK_FK", "Vak", CDSVakken, "OV_ID", "OV_OMSCHRIJVING");
        Code(grid, 1, 0, DSOKD, "OKD_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur", "HOOF");
        Code(grid, 1, 1, DSOKD, "OKD_ONDERWIJSNIVEAU_FKP", "Onderwijsniveau", "ONDN");
        Code(grid, 2, 0, DSOKD, "OKD_ONDERWIJSVORM_FKP", "Onderwijsvorm", "ONDV");
        Code(grid, 2, 1, DSOKD, "OKD_GRAAD_FKP", "Graad", "KGGR");
        Code(grid, 3, 0, DSOKD, "OKD_LEERJAARINGRAAD_FKP", "Leerjaar in graad", "KGLG");
        Code(grid, 3, 1, DSOKD, "OKD_CYCLUS_FKP", "Cyclus", "KGCY");
        LUTitularis = Schermdelen::Keuze(velden, "LUTitularis", CDSTitularissen, "PS_ID", "PS_OMSCHRIJVING");
        LUTitularis->Bind(DSOKD, S("OKD_TITULARIS_FK"));
        grid->addWidget(new QLabel(S("&Titularis"), velden), 4, 0);
        grid->addWidget(LUTitularis, 4, 1);
        // The reason of absence is chosen from its code table; its text is kept.
        LURedenAfwezig = Schermdelen::Keuze(velden, "LURedenAfwezig", CDSRedenen, "P_ID", "P_OMSCHRIJVING");
        LURedenAfwezig->OnChange = [this] { RedenGekozen(); };
        grid->addWidget(new QLabel(S("Reden a&fwezig"), velden), 4, 2);
        grid->addWidget(LURedenAfwezig, 4, 3);
        // The stored text of the reason. The look-up beside it only fills this field, so the text
        // can still be edited by hand afterwards and needn't match an entry of the code table.
        Editor<TQumoDBEdit>(grid, 5, 1, DSOKD, "OKD_REDENAFWEZIG", "");
        LUInstelling =
            Schermdelen::Keuze(velden, "LUInstelling", CDSInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
        LUInstelling->Bind(DSOKD, S("OKD_INSTELLING_FK"));
        LBInstelling = new QLabel(S("Instelling"), velden);
        grid->addWidget(LBInstelling, 6, 0);
        grid->addWidget(LUInstelling, 6, 1);
        // Shares row 6 with the institution look-up without overlap: that one sits in grid columns
        // 0 and 1, and logical column 1 puts this label and editor in 2 and 3. The label is kept
        // because ToonType hides it together with the editor.
        EDBekwaamheidsbewijs =
            Editor<TQumoDBEdit>(grid, 6, 1, DSOKD, "OKD_BEKWAAMHEIDSBEWIJZEN", "Bekwaamheidsbewijs", &LBBekwaamheidsbewijs);
        EDBekwaamheidsbewijs->setObjectName(S("EDBekwaamheidsbewijs"));
        EDBekwaamheidsbewijs->setToolTip(S("Voldoende geachte bekwaamheidsbewijzen"));
        Editor<TQumoDBMemo>(grid, 7, 0, DSOKD, "OKD_MEMO", "Memo");
        layout->addWidget(velden);
    }
    PCPaginas->addTab(TSDetailsW, S("Details"));

    // The details of the V and L types.
    TSDetailsVL = new QWidget(PCPaginas);
    TSDetailsVL->setObjectName(S("TSDetailsVL"));
    {
        // This page works on the same assignment rows as the W page, but has no grid and no button
        // to add one: its editors show the current row of CDSOKD.
        auto* grid = new QGridLayout(TSDetailsVL);
        Code(grid, 0, 0, DSOKD, "OKD_HOOFDSTRUCTUUR_FKP", "Hoof&dstructuur", "HOOF");
        // Renamed because the helper derives the name from the field, which would give this
        // look-up the same name as the one on the W page.
        Keuze(grid, 1, 0, DSOKD, "OKD_AMBT_FK", "&Ambtscode", CDSAmbten, "AM_ID", "AM_OMSCHRIJVING")
            ->setObjectName(S("LUAmbtVL"));
        Editor<TQumoDBEdit>(grid, 2, 0, DSOKD, "OKD_VOLUME", "V&olume (uren)", &LBVolume);
        auto* titularis =
            Schermdelen::Keuze(TSDetailsVL, "LUTitularisVL", CDSTitularissen, "PS_ID", "PS_OMSCHRIJVING");
        titularis->Bind(DSOKD, S("OKD_TITULARIS_FK"));
        grid->addWidget(new QLabel(S("&Titularis"), TSDetailsVL), 3, 0);
        grid->addWidget(titularis, 3, 1);
        Editor<TQumoDBEdit>(grid, 4, 0, DSOKD, "OKD_VOLUMETITULARIS", "Tit&ularis  volume (uren)", &LBTitularisVolume);
        Editor<TQumoDBDateEdit>(grid, 5, 0, DSOKD, "OKD_BENOEMINGSDATUM", "Bij be&noeming van");
        Editor<TQumoDBEdit>(grid, 6, 0, DSOKD, "OKD_BEKWAAMHEIDSBEWIJZEN",
                            "Vol&doende geacht(e) bekwaamheidsbewij(s)(zen) voor de vakken ");
        grid->setRowStretch(7, 1);
    }
    PCPaginas->addTab(TSDetailsVL, S("Details"));

    TSExtra1 = new QWidget(PCPaginas);
    TSExtra1->setObjectName(S("TSExtra1"));
    {
        auto* layout = new QVBoxLayout(TSExtra1);
        Teken(TSExtra1, layout, MemberSource(), "OK_TIJDELIJKVACANTEBETREKKING", "Tijdelijk vacante betrekking");
        Teken(TSExtra1, layout, MemberSource(), "OK_VERVANGINGVASTBENOEMDE", "Vervanging vast benoemde");
        Teken(TSExtra1, layout, MemberSource(), "OK_VERVANGINGTIJDELIJKBENOEMDE", "Vervanging tijdelijke");
        Vlag(TSExtra1, layout, MemberSource(), 1, "CBExtraWerkingsbudget", "Ten laste van werkingsbudget");
        layout->addStretch();
    }
    PCPaginas->addTab(TSExtra1, S("Extra"));

    TSExtra2 = new QWidget(PCPaginas);
    TSExtra2->setObjectName(S("TSExtra2"));
    {
        auto* layout = new QVBoxLayout(TSExtra2);
        CBWerkingsbudget = Vlag(TSExtra2, layout, MemberSource(), 1, "CBWerkingsbudget", "Ten laste van werkingsbudget");
        CBVervangingseenheden =
            Vlag(TSExtra2, layout, MemberSource(), 2, "CBVervangingseenheden", "Aangesteld in vervangingseenheden");
        CBMandaat = Vlag(TSExtra2, layout, MemberSource(), 3, "CBMandaat", "Mandaat");
        CBVoorwaardelijkMandaat =
            Vlag(TSExtra2, layout, MemberSource(), 4, "CBVoorwaardelijkMandaat", "Voorwaardelijk mandaat");
        Teken(TSExtra2, layout, MemberSource(), "OK_VRIJVELD1", "Aangesteld op diplomaniveau");
        auto* datums = new QWidget(TSExtra2);
        auto* grid = new QGridLayout(datums);
        // Both date editors keep their label, since ToonType shows or hides each pair on its own.
        EDDatum1 = Editor<TQumoDBDateEdit>(grid, 0, 0, MemberSource(), "OK_DATUM1", "Werkingsbudget tot", &LBDatum1);
        EDDatum2 = Editor<TQumoDBDateEdit>(grid, 1, 0, MemberSource(), "OK_DATUM2", "Vervangingseenheden tot", &LBDatum2);
        layout->addWidget(datums);
        auto* memo = Named<TQumoDBMemo>(S("EDOK_MEMO"), TSExtra2);
        memo->Bind(MemberSource(), S("OK_MEMO"));
        layout->addWidget(memo, 1);
    }
    PCPaginas->addTab(TSExtra2, S("Extra"));
    // Connected after the last page is added, so that the page changes caused by building the tabs
    // don't reach UpdateKnoppen.
    connect(PCPaginas, &QTabWidget::currentChanged, this, Guarded([this] { UpdateKnoppen(); }));
}

TOvereenkomstForm::~TOvereenkomstForm() = default;

// True when the header belongs to a school community, which it marks with SG = 1. A header without
// that field or without a row counts as a single institution.
bool TOvereenkomstForm::Scholengemeenschap() const
{
    TField* sg = HeaderField("SG");
    return sg && !CDSHoofding->IsEmpty() && sg->AsInteger() == 1;
}

// An assignment can be added only if the detail rows are open, there is an agreement to link them
// to, and the W page is in front. The V and L types never get there, because their W page is
// hidden.
bool TOvereenkomstForm::KanOpdrachtToevoegen() const
{
    return CDSOKD->Active() && !CDSOK->IsEmpty() && PCPaginas->currentWidget() == TSDetailsW;
}

void TOvereenkomstForm::UpdateKnoppen()
{
    BNieuweOpdracht->setEnabled(KanOpdrachtToevoegen());
}

// Runs for each document that opens, so everything that depends on the header or the agreement is
// closed, given its new parameter and opened again. The type is applied after the assignment rows
// are open.
void TOvereenkomstForm::MemberOpened()
{
    // A school community's agreement names the institution of each row.
    const bool sg = Scholengemeenschap();
    if (sg) {
        CDSInstellingen->Close();
        CDSInstellingen->ParamByName(S("SG_ID"))->SetValue(HeaderField("ID")->Value());
        CDSInstellingen->Open();
        LUInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    }
    LUInstelling->setVisible(sg);
    LBInstelling->setVisible(sg);
    // The code table, the jobs and the subjects don't depend on the document and stay open once
    // read.
    if (!CDSRedenen->Active())
        CDSRedenen->Open();
    for (TQumoClientDataSet* lijst : {CDSAmbten, CDSVakken})
        if (!lijst->Active())
            lijst->Open();
    LURedenAfwezig->SetLookupDataSet(CDSRedenen, S("P_ID"), S("P_OMSCHRIJVING"));
    CDSTitularissen->Close();
    TField* id = HeaderField("ID");
    // Without a header id the list is asked for -1, so the parameter has a definite value and
    // doesn't keep the id of the previous document.
    CDSTitularissen->ParamByName(S("IS_ID"))->SetValue(id && !id->IsNull() ? id->Value() : QVariant(-1));
    CDSTitularissen->Open();
    CDSOKD->Close();
    CDSOKD->ParamByName(S("OK_ID"))->SetValue(CDSOK->IsEmpty() ? QVariant(-1) : CDSOK->FieldByName(S("OK_ID"))->Value());
    CDSOKD->Open();
    // ToonType reads the type from the current row, so it is skipped for an empty agreement; the
    // pages then stay as they were.
    if (!CDSOK->IsEmpty())
        ToonType();
    // Called explicitly, since the tab signal doesn't fire when the new document starts on the
    // page that was already in front.
    UpdateKnoppen();
}

// Fits the screen to the agreement type. The id is translated to an upper-case code, and that
// code, not the id, is what the rule functions take; it stays in FNameOK for the choice of layout
// when printing.
void TOvereenkomstForm::ToonType()
{
    const qint64 type = CDSOK->FieldByName(S("OK_TYPE_FKP"))->IsNull()
                            ? -1
                            : CDSOK->FieldByName(S("OK_TYPE_FKP"))->AsLargeInt();
    FNameOK = CDSTypes->CodeFromID(type).toUpper();
    EDOvereenkomst->setText(CDSTypes->DescriptionFromID(type));
    const Docdetailrules::TOvereenkomstDetails details = Docdetailrules::OvereenkomstDetails(FNameOK);
    const bool w = details == Docdetailrules::TOvereenkomstDetails::W;
    // Exactly one of the two detail pages is visible: the W page for the W types, and the other
    // for every remaining outcome, including a type without a known code.
    ToonPagina(PCPaginas, TSDetailsW, w);
    ToonPagina(PCPaginas, TSDetailsVL, !w);
    const Docdetailrules::TOvereenkomstVelden velden = Docdetailrules::OvereenkomstVelden(FNameOK);
    ToonPagina(PCPaginas, TSExtra1, velden.ExtraPagina1);
    ToonPagina(PCPaginas, TSExtra2, velden.ExtraPagina2);
    // Each editor is hidden together with its label. Hiding changes nothing in the row, so a value
    // entered earlier stays in its field.
    EDDatum1->setVisible(velden.DatumWerkingsbudget);
    LBDatum1->setVisible(velden.DatumWerkingsbudget);
    EDDatum2->setVisible(velden.DatumVervangingseenheden);
    LBDatum2->setVisible(velden.DatumVervangingseenheden);
    CBVervangingseenheden->setVisible(velden.Vervangingseenheden);
    CBMandaat->setVisible(velden.Mandaten);
    CBVoorwaardelijkMandaat->setVisible(velden.Mandaten);
    EDBekwaamheidsbewijs->setVisible(velden.Bekwaamheidsbewijs);
    LBBekwaamheidsbewijs->setVisible(velden.Bekwaamheidsbewijs);
    LBVolume->setText(velden.VolumeOpschrift);
    LBTitularisVolume->setText(velden.TitularisVolumeOpschrift);
    KiesEerstePagina(PCPaginas);
}

// Copies the description of the chosen reason into the assignment, so the row keeps the words even
// if the code table changes later. A negative id means nothing was chosen, and without a current
// row there is nothing to write to.
void TOvereenkomstForm::RedenGekozen()
{
    const qint64 id = LURedenAfwezig->GetLookupID();
    if (id < 0 || !CDSOKD->Active() || CDSOKD->IsEmpty())
        return;
    // Only a row being browsed has to be put in edit mode; a row already being edited or inserted
    // keeps its state. The change isn't posted here, so the user still saves it with the row.
    if (CDSOKD->State() == dsBrowse)
        CDSOKD->Edit();
    CDSOKD->FieldByName(S("OKD_REDENAFWEZIG"))->SetAsString(CDSRedenen->DescriptionFromID(id));
}

// Chooses the layout from the type's code and from whether a school community is involved, so a
// document must have been shown before. A supplement for which the rules give no file falls
// through to the base, as does the addendum.
QString TOvereenkomstForm::GetReportFileName(const QString& reportName)
{
    if (reportName == QLatin1String(cOvereenkomst))
        return Shipped(Docdetailrules::OvereenkomstSjabloon(FNameOK, Scholengemeenschap()));
    if (reportName == QLatin1String(cBijvoegsel)) {
        const QString file = Docdetailrules::BijvoegselSjabloon(FNameOK, Scholengemeenschap());
        if (!file.isEmpty())
            return Shipped(file);
    }
    return TDocDetailsForm::GetReportFileName(reportName);
}

void TOvereenkomstForm::DoOnGetPrintParams(QStringList& params)
{
    TDocDetailsForm::DoOnGetPrintParams(params);
    AddSignParams(params);
}

void TOvereenkomstForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                const QString& fileName)
{
    // Recorded before the base starts printing, so that SignRapport() already names this report
    // while the print parameters are gathered.
    SetSignRapport(reportName);
    TDocDetailsForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TOvereenkomstForm::ExtraReportDataSets() const
{
    return {CDSHoofding, CDSOKD};
}

// Only the agreement and the addendum can be signed. The supplement gets an empty type, which the
// base takes as not signable.
QString TOvereenkomstForm::SignType(const QString& reportName) const
{
    if (reportName == QLatin1String(cOvereenkomst))
        return S(cSignOvereenkomst);
    if (reportName == QLatin1String(cAddendum))
        return S(cSignAddendum);
    return QString();
}

QString TOvereenkomstForm::DocumentName(const QString& reportDefinition)
{
    const QString type = SignTypeOrRaise(reportDefinition);
    if (type == QLatin1String(cSignOvereenkomst))
        return TQumoDocsignUtils::PersoneelDocDocumentName(CDSHoofding, S("Overeenkomst"));
    if (type == QLatin1String(cSignAddendum))
        return S(cAddendum);
    // Nothing is returned after this call, so it must raise. The message gets the sign type, or
    // the report name when the type is empty.
    Docdetailrules::DocumentTypeNietOndersteund(type.isEmpty() ? reportDefinition : type);
}

// Looks up the official name that belongs to the header's school. The dataset is closed first, so
// each call reads with the current SC_ID; a missing or null school is asked for as -1, and no row
// gives an empty name.
QString TOvereenkomstForm::NaamOfficieelIM()
{
    // Read through its own read-only provider for the header's school.
    TField* school = HeaderField("SC_ID");
    CDSNaamIM->Close();
    CDSNaamIM->ParamByName(S("SC_ID"))->SetValue(school && !school->IsNull() ? school->AsInteger() : -1);
    CDSNaamIM->Open();
    return CDSNaamIM->IsEmpty() ? QString() : Text(CDSNaamIM, "IM_NAAMOFFICIEEL");
}

// An addendum builds its package name from the official name and the staff member's surname and
// first name. The agreement itself uses the description that the header already has.
QString TOvereenkomstForm::PackageName(const QString& reportDefinition)
{
    const QString type = SignTypeOrRaise(reportDefinition);
    if (type == QLatin1String(cSignAddendum))
        return Docdetailrules::AddendumPackageName(NaamOfficieelIM(), Text(CDSHoofding, "PS_NAAM"),
                                                   Text(CDSHoofding, "PS_VOORNAAM"));
    return HeaderPackageName();
}

int TOvereenkomstForm::GetPersoonID()
{
    TField* field = HeaderField("PU_PERSONEEL_FK");
    return field && !field->IsNull() ? field->AsInteger() : -1;
}

int TOvereenkomstForm::GetDocumentSourceType()
{
    return SignTypeID();
}

// The signed source is the agreement row, not the document header: OK_ID is returned, and -1 when
// the dataset is closed or empty.
int TOvereenkomstForm::GetDocumentSourceId()
{
    return CDSOK->Active() && !CDSOK->IsEmpty() ? CDSOK->FieldByName(S("OK_ID"))->AsInteger() : -1;
}

TField* TOvereenkomstForm::GetInstellingIDField()
{
    return HeaderField("ID");
}

// The staff member whose signature the agreement names in OK_HANDTEKENINGVAN_FK; -1 when there is
// no agreement or no one was filled in.
int TOvereenkomstForm::GetStafPsID()
{
    if (!CDSOK->Active() || CDSOK->IsEmpty())
        return -1;
    TField* field = CDSOK->FieldByName(S("OK_HANDTEKENINGVAN_FK"));
    return field->IsNull() ? -1 : field->AsInteger();
}

// --- TDOOvereenkomstForm

TDOOvereenkomstForm::TDOOvereenkomstForm(QWidget* parent) : TDocDetailsForm(parent)
{
    SetCaption(S("PS Document Overeenkomst dienstonderbreking"));
    CDSOK = CreateClientDataSet(S(cDOOvereenkomstProvider), S("CDSOK"));
    // A calculated field that isn't stored: it follows OK_VRIJVELD3 with the opposite sign.
    // ToonWijziging reads it to set the check box, so it must exist before the dataset opens.
    CDSOK->AddCalcField(S("OK_InverseVrijVeld"), TFieldType::ftString, 1);
    CDSOK->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("OK_InverseVrijVeld"))
            ->SetAsString(Docdetailrules::DOInverseVrijVeld(dataSet.FieldByName(S("OK_VRIJVELD3"))->AsString()));
    };
    SetMemberDataSet(CDSOK);
    // Without its agreement the document has nothing left to show; the
    // header's own delete closes the screen by itself.
    CDSOK->AfterDelete = [this](TDataSet&) {
        if (!HoofdingWordtVerwijderd())
            CloseForm();
    };
    // The check box for the change isn't bound to a field, so it has to be set again by hand
    // whenever another row becomes current.
    CDSOK->AfterScroll = [this](TDataSet&) { ToonWijziging(); };
    AddReportDef(S(cOvereenkomst), S("okdo.arf"), true);

    CDSOKD = CreateClientDataSet(S(cOvereenkomstDProvider), S("CDSOKD"));
    DSOKD = CreateDataSource(CDSOKD);
    CDSOKD->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OKD_OVEREENKOMST_FK"))->SetValue(CDSOK->FieldByName(S("OK_ID"))->Value());
        // The kind comes from the tab in front. The rows are filtered on that kind, so a new row
        // needs it to belong to the tab on which it was added.
        const int soort = HuidigeSoort();
        dataSet.FieldByName(S("OKD_TYPEDETAIL"))->SetAsInteger(soort);
        // The panel for kind 4 offers only Van and Tot and no job, so the job is filled in here
        // with -1.
        if (soort == 4)
            dataSet.FieldByName(S("OKD_AMBT_FK"))->SetAsInteger(-1);
    };
    CDSOKD->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OKD_UREN", "Aantal uren"},
                                  {"OKD_URENBESCHIKBAAR", "Noemer"},
                                  {"OKD_RESERVE1", "Van"},
                                  {"OKD_RESERVE2", "Tot"}});
    };
    CDSTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPOK")));
    CDSAmbten = CreateClientDataSet(S(cAmbtenProvider), S("CDSAmbten"));
    CDSAmbten->SetReadOnly(true);
    CDSVakken = CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    CDSVakken->SetReadOnly(true);

    EDOvereenkomst = TypeEdit(Body(), this);
    PCPaginas = new QTabWidget(this);
    PCPaginas->setObjectName(S("PCPaginas"));
    Body()->addWidget(PCPaginas, 1);
    const auto pagina = [this](const char* name, const char* caption) {
        auto* page = Named<QWidget>(S(name), PCPaginas);
        PCPaginas->addTab(page, S(caption));
        return page;
    };

    // OK_VAN and OK_TOT have editors on four pages with different captions, and the free fields
    // change meaning with the page: OK_VRIJVELD2 is a function on one, and a child's birth date or
    // name on another. Only the page that fits the type is shown, so code that reads these fields
    // must take the type into account.
    TSOuderschapsverlof = pagina("TSOuderschapsverlof", "Ouderschapsverlof");
    {
        auto* grid = new QGridLayout(TSOuderschapsverlof);
        Editor<TQumoDBDateEdit>(grid, 0, 0, MemberSource(), "OK_VAN", "&Ingang verlof");
        Editor<TQumoDBDateEdit>(grid, 1, 0, MemberSource(), "OK_TOT", "Tot");
        grid->setRowStretch(2, 1);
    }
    TSLoopbaanonderbreking = pagina("TSLoopbaanonderbreking", "Volledige loopbaanonderbreking");
    {
        auto* grid = new QGridLayout(TSLoopbaanonderbreking);
        Editor<TQumoDBDateEdit>(grid, 0, 0, MemberSource(), "OK_VAN", "&Ingang schorsing");
        Editor<TQumoDBDateEdit>(grid, 1, 0, MemberSource(), "OK_TOT", "&Einde schorsing");
        grid->setRowStretch(2, 1);
    }
    TSAlgemeen2 = pagina("TSAlgemeen2", "Algemeen");
    {
        auto* grid = new QGridLayout(TSAlgemeen2);
        Editor<TQumoDBDateEdit>(grid, 0, 0, MemberSource(), "OK_VAN", "&Begin overeenkomst");
        Editor<TQumoDBDateEdit>(grid, 1, 0, MemberSource(), "OK_TOT", "Einde overeenko&mst");
        Editor<TQumoDBEdit>(grid, 2, 0, MemberSource(), "OK_VRIJVELD2", "&Functie");
        Editor<TQumoDBEdit>(grid, 3, 0, MemberSource(), "OK_VRIJVELD4", "Uitgeoefende &taken");
        Editor<TQumoDBEdit>(grid, 4, 0, MemberSource(), "OK_VRIJVELD5", "Maatregelen omtrent de verwijdering");
        Editor<TQumoDBEdit>(grid, 5, 0, MemberSource(), "OK_VRIJVELD3", "Stopzetting Opdracht");
        // An ordinary check box without a binding. It shows the opposite of OK_VRIJVELD3, so
        // ToonWijziging sets it from the row and WijzigingGewijzigd writes it back.
        CBWijzigingOpdracht = new QCheckBox(S("Wijziging Opdracht"), TSAlgemeen2);
        CBWijzigingOpdracht->setObjectName(S("CBWijzigingOpdracht"));
        connect(CBWijzigingOpdracht, &QCheckBox::toggled, this,
                Guarded([this] { WijzigingGewijzigd(CBWijzigingOpdracht->isChecked()); }));
        grid->addWidget(CBWijzigingOpdracht, 6, 1);
        Editor<TQumoDBEdit>(grid, 7, 0, MemberSource(), "OK_VRIJVELD1", "Verwijdering uit functie vanaf");
        grid->setRowStretch(8, 1);
    }
    TSAlgemeen = pagina("TSAlgemeen", "&Algemeen");
    {
        auto* layout = new QVBoxLayout(TSAlgemeen);
        auto* velden = new QWidget(TSAlgemeen);
        auto* grid = new QGridLayout(velden);
        Editor<TQumoDBDateEdit>(grid, 0, 0, MemberSource(), "OK_VAN", "&Ingang verlof");
        Editor<TQumoDBDateEdit>(grid, 1, 0, MemberSource(), "OK_TOT", "Einde ver&lof");
        // The choice is kept as its number (0 or 1).
        auto* status = Editor<TQumoDBComboBox>(grid, 2, 0, MemberSource(), "OK_VERVANGINGVASTBENOEMDE", "Personeelslid i&s ");
        status->SetStoreIndex(true);
        status->SetItems({S("Vast benoemd op"), S("Tijdelijk aangesteld vanaf")});
        Editor<TQumoDBEdit>(grid, 3, 0, MemberSource(), "OK_VRIJVELD1", "Vana&f");
        layout->addWidget(velden);
        PNKinderen = new QWidget(TSAlgemeen);
        PNKinderen->setObjectName(S("PNKinderen"));
        auto* kinderen = new QGridLayout(PNKinderen);
        Editor<TQumoDBEdit>(kinderen, 0, 0, MemberSource(), "OK_VRIJVELD2", "Geboortedatum kind &1");
        Editor<TQumoDBEdit>(kinderen, 1, 0, MemberSource(), "OK_VRIJVELD3", "Geboortedatum kind &2");
        layout->addWidget(PNKinderen);
        PNKinderenNamen = new QWidget(TSAlgemeen);
        PNKinderenNamen->setObjectName(S("PNKinderenNamen"));
        auto* namen = new QGridLayout(PNKinderenNamen);
        Editor<TQumoDBEdit>(namen, 0, 0, MemberSource(), "OK_VRIJVELD2", "Naam kind 1");
        Editor<TQumoDBEdit>(namen, 0, 1, MemberSource(), "OK_VRIJVELD3", "Geboortedatum");
        Editor<TQumoDBEdit>(namen, 1, 0, MemberSource(), "OK_VRIJVELD4", "Naam kind 2");
        Editor<TQumoDBEdit>(namen, 1, 1, MemberSource(), "OK_VRIJVELD5", "Geboortedatum");
        layout->addWidget(PNKinderenNamen);
        layout->addStretch();
    }
    TSDetails = pagina("TSDetails", "Details opdrachten");
    {
        auto* layout = new QVBoxLayout(TSDetails);
        // A bare tab bar without pages: the tabs share one grid and one dataset, and choosing a
        // tab only changes the filter and the panel below.
        TBDetails = new QTabBar(TSDetails);
        TBDetails->setObjectName(S("TBDetails"));
        layout->addWidget(TBDetails);
        connect(TBDetails, &QTabBar::currentChanged, this, Guarded([this] { TabGewijzigd(); }));
        const TDetailRijen rijen =
            AddDetailRijen(layout, CDSOKD, DSOKD, "Opdracht", "GROpdrachten", [this] { CDSOKD->Append(); });
        GROpdrachten = rijen.Grid;
        BNieuweOpdracht = rijen.Nieuw;
        BBewaarOpdracht = rijen.Bewaren;
        BVerwijderOpdracht = rijen.Verwijderen;
        PNOpdracht = new QWidget(TSDetails);
        PNOpdracht->setObjectName(S("PNOpdracht"));
        auto* grid = new QGridLayout(PNOpdracht);
        Keuze(grid, 0, 0, DSOKD, "OKD_AMBT_FK", "&Ambtscode", CDSAmbten, "AM_ID", "AM_OMSCHRIJVING");
        Code(grid, 0, 1, DSOKD, "OKD_ONDERWIJSVORM_FKP", "Onder&wijsvorm", "ONDV");
        Keuze(grid, 1, 0, DSOKD, "OKD_VAK_FK", "&Ingericht vak", CDSVakken, "OV_ID", "OV_OMSCHRIJVING");
        Editor<TQumoDBEdit>(grid, 1, 1, DSOKD, "OKD_UREN", "Aantal &uren");
        Editor<TQumoDBEdit>(grid, 2, 0, DSOKD, "OKD_URENBESCHIKBAAR", "&Noemer");
        Code(grid, 2, 1, DSOKD, "OKD_GRAAD_FKP", "&Graad", "KGGR");
        Code(grid, 3, 0, DSOKD, "OKD_LEERJAARINGRAAD_FKP", "&Leerjaar in graad", "KGLG");
        layout->addWidget(PNOpdracht);
        PNVVP = new QWidget(TSDetails);
        PNVVP->setObjectName(S("PNVVP"));
        auto* vvp = new QGridLayout(PNVVP);
        Editor<TQumoDBEdit>(vvp, 0, 0, DSOKD, "OKD_RESERVE1", "V&an");
        Editor<TQumoDBEdit>(vvp, 0, 1, DSOKD, "OKD_RESERVE2", "&Tot");
        layout->addWidget(PNVVP);
    }
}

TDOOvereenkomstForm::~TDOOvereenkomstForm() = default;

// The kind travels as data on the tab, so the order and the captions of the tabs are free to
// differ per type. Without tabs the answer is 0, which means no particular kind.
int TDOOvereenkomstForm::HuidigeSoort() const
{
    const int index = TBDetails->currentIndex();
    return index < 0 ? 0 : TBDetails->tabData(index).toInt();
}

// Gives the captions as they were set, including the shortcut mark: the page TSAlgemeen appears as
// "&Algemeen" and TSAlgemeen2 as "Algemeen".
QStringList TDOOvereenkomstForm::Paginas() const
{
    QStringList paginas;
    for (int i = 0; i < PCPaginas->count(); ++i)
        if (PCPaginas->isTabVisible(i))
            paginas << PCPaginas->tabText(i);
    return paginas;
}

QStringList TDOOvereenkomstForm::DetailTabs() const
{
    QStringList tabs;
    for (int i = 0; i < TBDetails->count(); ++i)
        tabs << TBDetails->tabText(i);
    return tabs;
}

// Finds the code and description of the type, or raises. A row without a type is searched as -1
// and ends in the same error if the table has no such id.
void TDOOvereenkomstForm::ZoekType()
{
    const qint64 type = CDSOK->FieldByName(S("OK_TYPE_FKP"))->IsNull()
                            ? -1
                            : CDSOK->FieldByName(S("OK_TYPE_FKP"))->AsLargeInt();
    // Only the types of the service interruptions; a type added since the
    // table was read is found after one refresh.
    CDSTypes->SetFilter(S("(P_EXTRA='3')"));
    CDSTypes->SetFiltered(true);
    // The first round uses the table as it is and opens it if needed; the second re-reads it and
    // searches once more. The filter stays on, so an id outside this group of types isn't found in
    // either round.
    for (int poging = 0; poging < 2; ++poging) {
        if (poging == 1)
            CDSTypes->RefreshCache();
        else if (!CDSTypes->Active())
            CDSTypes->Open();
        if (CDSTypes->Locate(S("P_ID"), type)) {
            FNameOK = CDSTypes->FieldByName(S("P_CODE"))->AsString().toUpper();
            EDOvereenkomst->setText(CDSTypes->FieldByName(S("P_OMSCHRIJVING"))->AsString());
            return;
        }
    }
    Qumoutils::RaiseClientError(
        QStringLiteral("Het type overeenkomst (ID=%1) werd niet gevonden in de parametertabel").arg(type));
}

void TDOOvereenkomstForm::MemberOpened()
{
    for (TQumoClientDataSet* lijst : {CDSAmbten, CDSVakken})
        if (!lijst->Active())
            lijst->Open();
    // Cleared first, so that an empty agreement or a failed search doesn't leave the code of the
    // previous document behind for printing.
    FNameOK.clear();
    // The type is looked up before the assignments open: an unknown type raises here, and the rest
    // of the screen isn't filled.
    if (!CDSOK->IsEmpty())
        ZoekType();
    CDSOKD->Close();
    CDSOKD->ParamByName(S("OK_ID"))->SetValue(CDSOK->IsEmpty() ? QVariant(-1) : CDSOK->FieldByName(S("OK_ID"))->Value());
    CDSOKD->Open();
    if (!CDSOK->IsEmpty())
        ToonType();
    // Also called without an agreement, in which case it clears the check box.
    ToonWijziging();
}

// Shows the page that the rules give for the type. Only the Algemeen page brings the assignments
// page with it; the other types have no detail tabs.
void TDOOvereenkomstForm::ToonType()
{
    const Docdetailrules::TDOPagina pagina = Docdetailrules::DOPagina(FNameOK);
    ToonPagina(PCPaginas, TSOuderschapsverlof, pagina == Docdetailrules::TDOPagina::Ouderschapsverlof);
    ToonPagina(PCPaginas, TSLoopbaanonderbreking, pagina == Docdetailrules::TDOPagina::Loopbaanonderbreking);
    ToonPagina(PCPaginas, TSAlgemeen2, pagina == Docdetailrules::TDOPagina::Algemeen2);
    const bool algemeen = pagina == Docdetailrules::TDOPagina::Algemeen;
    ToonPagina(PCPaginas, TSAlgemeen, algemeen);
    ToonPagina(PCPaginas, TSDetails, algemeen);
    PNKinderen->setVisible(Docdetailrules::DOKinderenPaneel(FNameOK));
    PNKinderenNamen->setVisible(Docdetailrules::DOKinderenNamenPaneel(FNameOK));
    {
        // Removing and adding tabs changes the current tab several times. The signals are held
        // back so the rows aren't filtered on a half-built bar; TabGewijzigd is called once at the
        // end instead.
        const QSignalBlocker blocker(TBDetails);
        while (TBDetails->count() > 0)
            TBDetails->removeTab(0);
        if (algemeen)
            for (const Docdetailrules::TDOTab& tab : Docdetailrules::DODetailTabs(FNameOK)) {
                const int index = TBDetails->addTab(tab.Opschrift);
                TBDetails->setTabData(index, tab.Soort);
            }
        if (TBDetails->count() > 0)
            TBDetails->setCurrentIndex(0);
    }
    KiesEerstePagina(PCPaginas);
    TabGewijzigd();
}

// Limits the rows to the kind of the current tab and shows the panel with its fields: kinds 1 to 3
// share the assignment panel, kind 4 has the period panel. With kind 0 the filter is off and both
// panels are hidden.
void TDOOvereenkomstForm::TabGewijzigd()
{
    const int soort = HuidigeSoort();
    if (soort > 0) {
        CDSOKD->SetFilter(Docdetailrules::DODetailFilter(soort));
        CDSOKD->SetFiltered(true);
    } else {
        CDSOKD->SetFiltered(false);
    }
    PNOpdracht->setVisible(soort >= 1 && soort <= 3);
    PNVVP->setVisible(soort == 4);
}

// Sets the check box from the row. setChecked emits the same signal as a click, so FWijzigt is
// raised meanwhile to keep WijzigingGewijzigd from writing the value back; it also ends a call
// that comes in during such a write.
void TDOOvereenkomstForm::ToonWijziging()
{
    if (FWijzigt)
        return;
    FWijzigt = true;
    CBWijzigingOpdracht->setChecked(CDSOK->Active() && !CDSOK->IsEmpty() &&
                                    CDSOK->FieldByName(S("OK_InverseVrijVeld"))->AsString() == QLatin1String("+"));
    FWijzigt = false;
}

void TDOOvereenkomstForm::WijzigingGewijzigd(bool checked)
{
    if (FWijzigt || !CDSOK->Active() || CDSOK->IsEmpty())
        return;
    // The box can be clicked while the row isn't being edited. The click is then undone by showing
    // the row's value again, so the box doesn't suggest a change that was never made.
    if (CDSOK->State() != dsEdit && CDSOK->State() != dsInsert) {
        ToonWijziging();
        return;
    }
    FWijzigt = true;
    // The guard lowers the flag on every way out, also when setting a field raises; otherwise the
    // check box would no longer react.
    const auto klaar = qScopeGuard([this] { FWijzigt = false; });
    // The stored sign is the reverse of the box: ticked writes "-" to OK_VRIJVELD3, whose inverse
    // "+" shows as ticked again. Unticking writes "+" and also empties OK_VRIJVELD5.
    if (checked) {
        CDSOK->FieldByName(S("OK_VRIJVELD3"))->SetAsString(S("-"));
    } else {
        CDSOK->FieldByName(S("OK_VRIJVELD3"))->SetAsString(S("+"));
        CDSOK->FieldByName(S("OK_VRIJVELD5"))->SetAsString(QString());
    }
}

// The layout follows from the type's code alone; unlike the ordinary agreement, a school community
// makes no difference here.
QString TDOOvereenkomstForm::GetReportFileName(const QString& reportName)
{
    if (reportName == QLatin1String(cOvereenkomst))
        return Shipped(Docdetailrules::DOSjabloon(FNameOK));
    return TDocDetailsForm::GetReportFileName(reportName);
}

void TDOOvereenkomstForm::DoOnGetPrintParams(QStringList& params)
{
    TDocDetailsForm::DoOnGetPrintParams(params);
    // Without an agreement the report still gets both parameters, as OK_ID=-1 and an empty
    // DO_CODE_FKP. With a row whose id is 57 and whose OK_VRIJVELD2 is "A" they become OK_ID=57
    // and DO_CODE_FKP=A.
    const bool rij = CDSOK->Active() && !CDSOK->IsEmpty();
    params << S("OK_ID=%1").arg(rij ? CDSOK->FieldByName(S("OK_ID"))->AsString() : S("-1"))
           << S("DO_CODE_FKP=%1").arg(rij ? CDSOK->FieldByName(S("OK_VRIJVELD2"))->AsString() : QString());
}

QList<TDataSet*> TDOOvereenkomstForm::ExtraReportDataSets() const
{
    return {CDSHoofding, CDSOKD};
}
