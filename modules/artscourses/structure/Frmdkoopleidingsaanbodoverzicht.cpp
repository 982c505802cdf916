/*
 * Shows an institution's programmes, their years and the subjects of those years in one read-only
 * tree. The master browser supplies the institution through its IS_ID field; Open then loads the
 * code lists, the subjects, the years and the programmes, and PasFilterToe filters the programmes
 * and lets VulBoom rebuild the tree from the three datasets. A change of a filter control takes
 * that same path. Selecting a node moves the programme dataset to the top-level row above it, and
 * the prints start from that row. FWissen holds back refills while the filters are being cleared,
 * and FAfTeDrukken carries the programme's id from before a print until after it.
 */
#include "Frmdkoopleidingsaanbodoverzicht.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cProgrammaProvider = "DSPDKOINgStudieAanbodOverzicht";
constexpr auto cJarenProvider = "DSPDKOINgStudieAanbodOverzichtAG";
constexpr auto cVakkenProvider = "DSPDKOSelectIngStudieAanbodVakken";
constexpr auto cCodesProvider = "ParmDropDown";
constexpr auto cBrowser = "TDKOStructBrowseInstellingenForm";
constexpr auto cShipped = ":/artscourses/structure/reports";
constexpr auto cGeenGegevens = "Geen gegevens beschikbaar";

namespace R = Dkouurroosterregels;

// The columns of each level, in their order.
const QList<const char*> cProgrammaKolommen = {"DIS_NAAM", "DOMEIN", "GRAAD", "LEERTRAJECT", "OPTIE",
                                               "STUDIERICHTING", "SECTIE", "Actief", "ShowOnWeb", "DIS_BEGINDATUM"};
// The tree has one header, taken from the programme columns, so the columns of the lower levels
// land under those titles by position. The LJ of a year stands under the title of DIS_NAAM and its
// AG_OMSCHRIJVING under that of DOMEIN. Reordering a list moves the cells, not the titles.
const QList<const char*> cJaarKolommen = {"LJ", "AG_OMSCHRIJVING", "Actief", "Web"};
const QList<const char*> cVakKolommen = {"DOD_VOLGORDE", "DOD_OMSCHRIJVING", "DOD_TYPE", "WLT", "CDSVerplKeuzevak"};

// Reads the current row of the dataset, so the caller has to position it first. The texts come
// from DisplayText and thus follow a field's own display formatting rather than its raw value.
QStringList Teksten(TDataSet& rij, const QList<const char*>& kolommen)
{
    QStringList teksten;
    for (const char* kolom : kolommen)
        teksten << rij.FieldByName(S(kolom))->DisplayText();
    return teksten;
}

} // namespace

TDKOIngerichtOpleidingsAanbodOverzichtForm::TDKOIngerichtOpleidingsAanbodOverzichtForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Struc DKO: Ingericht opleidingsaanbodaanbod overzicht"));
    SetTabCaption(S("Overzicht opleidingsaanbod"));
    SetGroup(S("Structuur"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cBrowser));
    SetShippedReportFolder(S(cShipped));
    // DoBeforePrint compares the report name with this literal text to decide whether the subjects
    // are filtered, so the two must stay equal.
    AddReportDef(S("Lessenrooster promonaam"), S("DKOopleidingsaanbod.arf"), true);
    AddReportDef(S("Lessenroosters overzicht"), S("DKOoplaanbodOverz.arf"));

    FProgrammas = Basescreens::NewReadOnlyDataSet(*this, S(cProgrammaProvider), S("CDSProgrammas"));
    FProgrammas->AddCalcField(S("Actief"), TFieldType::ftString, 10);
    FProgrammas->AddCalcField(S("ShowOnWeb"), TFieldType::ftString, 10);
    // Both texts are derived from the one DIS_FLAGS value. They exist only as calculated fields,
    // which lets the tree and the prints read them like ordinary columns.
    FProgrammas->OnCalcFields = [](TDataSet& rij) {
        const int flags = rij.FieldByName(S("DIS_FLAGS"))->AsInteger();
        rij.FieldByName(S("Actief"))->SetAsString(R::ProgrammaActief(flags));
        rij.FieldByName(S("ShowOnWeb"))->SetAsString(R::ProgrammaOpWeb(flags));
    };
    // The controls are read again through Filter() for each row tested, so no copy of the filter
    // can go stale. A changed control has no effect on rows already tested until PasFilterToe has
    // them tested again.
    FProgrammas->OnFilterRecord = [this](TDataSet& rij, bool& accept) {
        R::TProgramma programma;
        programma.Domein = rij.FieldByName(S("DIS_DKODOMEIN_FKP"))->Value();
        programma.Optie = rij.FieldByName(S("DIS_DKOOPTIE_FKP"))->Value();
        programma.Studierichting = rij.FieldByName(S("DIS_DKOSTUDIERICHTING_FKP"))->Value();
        programma.Graad = rij.FieldByName(S("DIS_DKOGRAAD_FKP"))->Value();
        programma.Leertraject = rij.FieldByName(S("DIS_DKOLEERTRAJECT_FKP"))->Value();
        programma.Flags = rij.FieldByName(S("DIS_FLAGS"))->AsInteger();
        programma.Naam = rij.FieldByName(S("DIS_NAAM"))->AsString();
        accept = R::ToontProgramma(Filter(), programma);
    };
    // These labels also become the column titles of the tree, because VulBoom reads DisplayLabel
    // from the programme fields. They are set at opening, before the first filling asks for them.
    FProgrammas->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DIS_NAAM", "Promonaam"}, {"DOMEIN", "Domein"}, {"GRAAD", "Graad"},
                                  {"LEERTRAJECT", "Leertraject"}, {"OPTIE", "Optie"},
                                  {"STUDIERICHTING", "Studierichting"}, {"SECTIE", "Sectie"}, {"Actief", "Actief"},
                                  {"ShowOnWeb", "Tonen op website"}, {"DIS_BEGINDATUM", "Begindatum"}});
    };
    TDataSource* programmas = CreateDataSource(FProgrammas);
    SetMainDataSource(programmas);
    Screenrights::NoInsertOrDelete(*this);

    FJaren = Basescreens::NewReadOnlyDataSet(*this, S(cJarenProvider), S("CDSJaren"));
    FJaren->AddCalcField(S("LJ"), TFieldType::ftString, 30);
    FJaren->AddCalcField(S("Actief"), TFieldType::ftString, 10);
    FJaren->AddCalcField(S("Web"), TFieldType::ftString, 10);
    FJaren->OnCalcFields = [](TDataSet& rij) {
        const int flags = rij.FieldByName(S("DOA_FLAGS"))->AsInteger();
        rij.FieldByName(S("LJ"))->SetAsString(R::Leerjaar(rij.FieldByName(S("LEERJAAR"))->AsString()));
        rij.FieldByName(S("Actief"))->SetAsString(R::JaarActief(flags));
        rij.FieldByName(S("Web"))->SetAsString(R::JaarWeb(flags));
    };
    // VulBoom walks this dataset from top to bottom for each programme, so the index alone gives
    // the years of a programme their order in the tree.
    FJaren->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetIndexFieldNames(S("DOA_DKOINGOPLEIDINGSAANBOD_FK;LEERJAAR"));
    };

    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakkenProvider), S("CDSVakken"));
    FVakken->AddCalcField(S("DOD_OMSCHRIJVING"), TFieldType::ftString, 80);
    FVakken->AddCalcField(S("DOD_TYPE"), TFieldType::ftString, 20);
    FVakken->AddCalcField(S("WLT"), TFieldType::ftString, 30);
    FVakken->AddCalcField(S("CDSVerplKeuzevak"), TFieldType::ftString, 30);
    // The year of a subject, for the print of one programme.
    FVakken->AddCalcField(S("LJ"), TFieldType::ftString, 30);
    FVakken->AddCalcField(S("AG_OMSCHRIJVING"), TFieldType::ftString, 120);
    // A subject row holds the id of its year, not the year's texts. Those are looked up in FJaren,
    // while the description, type, lesson hours and choice text come from the subject row itself.
    FVakken->OnCalcFields = [this](TDataSet& rij) {
        const QVariant jaar = rij.FieldByName(S("DOD_DKOINGOPLEIDINGSAANBODAG_FK"))->Value();
        // Open loads the subjects before the years, so rows can be calculated while the years are
        // still closed. The two year texts are then left unset, and the other fields are filled as
        // usual.
        if (FJaren->Active()) {
            rij.FieldByName(S("LJ"))->SetAsString(R::Leerjaar(FJaren->Lookup(S("DOA_ID"), jaar, S("LEERJAAR")).toString()));
            rij.FieldByName(S("AG_OMSCHRIJVING"))
                ->SetAsString(FJaren->Lookup(S("DOA_ID"), jaar, S("AG_OMSCHRIJVING")).toString());
        }
        const R::TVakRij vak = R::VakRij(rij.FieldByName(S("DIVG_OMSCHRIJVING"))->AsString(),
                                         rij.FieldByName(S("IV_NAAMGEBRUIKER"))->AsString());
        rij.FieldByName(S("DOD_OMSCHRIJVING"))->SetAsString(vak.Omschrijving);
        rij.FieldByName(S("DOD_TYPE"))->SetAsString(vak.Type);
        rij.FieldByName(S("WLT"))->SetAsString(R::Lestijden(rij.FieldByName(S("DOD_LESTIJDEN"))->AsCurrency()));
        rij.FieldByName(S("CDSVerplKeuzevak"))
            ->SetAsString(R::VerplichtKeuzevak(rij.FieldByName(S("DOD_FLAGS"))->AsInteger()));
    };
    // A subject knows its year but not its programme, so the filter goes through FJaren. With
    // FAfTeDrukken 3, a subject of year 7 passes if the row with DOA_ID 7 has 3 as its programme.
    // A year that is not found reads as 0. The filter is off except during the print of one
    // programme.
    FVakken->OnFilterRecord = [this](TDataSet& rij, bool& accept) {
        const QVariant jaar = rij.FieldByName(S("DOD_DKOINGOPLEIDINGSAANBODAG_FK"))->Value();
        accept = FJaren->Lookup(S("DOA_ID"), jaar, S("DOA_DKOINGOPLEIDINGSAANBOD_FK")).toLongLong() == FAfTeDrukken;
    };
    // Keeps the subjects of a year together and in the order of DOD_VOLGORDE, for the tree as well
    // as for the prints.
    FVakken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetIndexFieldNames(S("DOD_DKOINGOPLEIDINGSAANBODAG_FK;DOD_VOLGORDE"));
        dataSet.FieldByName(S("DOD_VOLGORDE"))->SetDisplayLabel(S("Volgorde"));
        dataSet.FieldByName(S("CDSVerplKeuzevak"))->SetDisplayLabel(S("Verplicht keuzevak"));
    };

    // The domain list is the one that is not restricted to codes still valid. The grade list
    // differs in its sort field, P_EXTRA instead of P_CODE.
    FDomein = CodeLijst("CDSDomein", "DKDO", "P_CODE", false);
    FOptie = CodeLijst("CDSOptie", "DKOA", "P_CODE", true);
    FStudierichting = CodeLijst("CDSStudierichting", "DKRI", "P_CODE", true);
    FGraad = CodeLijst("CDSGraad", "DKGR", "P_EXTRA", true);
    FLeertraject = CodeLijst("CDSLeertraject", "DKLT", "P_CODE", true);
    // This replaces the AfterOpen handler that CodeLijst installed, so it has to repeat the
    // sorting and the switching on of the validity filter. The filter test itself, set in
    // OnFilterRecord, stays in place.
    FGraad->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetIndexFieldNames(S("P_EXTRA"));
        dataSet.FieldByName(S("P_EXTRA"))->SetDisplayLabel(S("Graad"));
        FGraad->SetFiltered(true);
    };

    auto* filters = Named<QGroupBox>(S("GBFilters"), S("Filters"), this);
    auto* rooster = new QGridLayout(filters);
    FEPromonaam = Named<QLineEdit>(S("EPromonaam"), filters);
    // The look-ups share P_ID as their key and differ in the text they show. GetLookupID therefore
    // yields a P_ID, which the programme filter receives next to the programme's own code ids.
    const auto lookup = [filters](const char* naam, TDataSet* lijst, const char* toon) {
        return Schermdelen::Keuze(filters, naam, lijst, "P_ID", toon);
    };
    FLEDomein = lookup("LEDomein", FDomein, "P_EXTRA");
    FLEOptie = lookup("LEOptie", FOptie, "P_OMSCHRIJVING");
    FLEStudierichting = lookup("LEStudierichting", FStudierichting, "P_OMSCHRIJVING");
    FLEGraad = lookup("LEGraad", FGraad, "P_OMSCHRIJVING");
    FLELeertraject = lookup("LELeertraject", FLeertraject, "P_OMSCHRIJVING");
    FCBActief = Named<QCheckBox>(S("CBActief"), S("Actief"), filters);
    // Set before the toggled signal is connected, so that the starting value does not ask for a
    // filling.
    FCBActief->setChecked(true);
    FBLeeg = Named<QPushButton>(S("BFilterLeegMaken"), S("Filter leeg maken"), filters);
    const QList<std::pair<const char*, QWidget*>> velden = {
        {"Promonaam", FEPromonaam}, {"Domein", FLEDomein}, {"Optie", FLEOptie},
        {"Studierichting", FLEStudierichting}, {"Graad", FLEGraad}, {"Leertraject", FLELeertraject}};
    int plaats = 0;
    for (const auto& [caption, veld] : velden) {
        auto* label = Buddylabel::Label(S(caption), veld, filters);
        // Three fields fit on a row, and each takes a grid column for its label and one for
        // itself. Graad is number 4, so it goes to row 1 with its label in column 2 and its field
        // in column 3.
        rooster->addWidget(label, plaats / 3, (plaats % 3) * 2);
        rooster->addWidget(veld, plaats / 3, (plaats % 3) * 2 + 1);
        ++plaats;
    }
    // The six fields above fill rows 0 and 1, which makes row 2 the first free one. Adding a
    // seventh field would put it in this row too.
    rooster->addWidget(FCBActief, 2, 1);
    rooster->addWidget(FBLeeg, 2, 5);
    for (TQumoLookupEdit* edit : {FLEDomein, FLEOptie, FLEStudierichting, FLEGraad, FLELeertraject})
        edit->OnChange = [this] { PasFilterToe(); };
    connect(FEPromonaam, &QLineEdit::textChanged, this, [this](const QString&) { RunUserAction([this] { PasFilterToe(); }); });
    connect(FCBActief, &QCheckBox::toggled, this, [this](bool) { RunUserAction([this] { PasFilterToe(); }); });
    connect(FBLeeg, &QPushButton::clicked, this, Guarded([this] { FilterLeegMaken(); }));

    FBoom = Named<QTreeWidget>(S("TVAanbod"), this);
    FBoom->setColumnCount(int(cProgrammaKolommen.size()));
    FBoom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FBoom->setSelectionMode(QAbstractItemView::SingleSelection);
    // The current programme is the one printed.
    connect(FBoom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        // Year nodes carry an id as well, but a DOA_ID. Climbing to the top-level node first keeps
        // such an id from being searched for among the programmes. From a subject this takes two
        // steps, from a year one.
        while (item && item->parent())
            item = item->parent();
        // The id is invalid when no node is current and for the row that reports that there are no
        // data. The dataset then keeps its position.
        const QVariant id = item ? item->data(0, Qt::UserRole) : QVariant();
        if (id.isValid() && FProgrammas->Active())
            FProgrammas->LocateID(id.toLongLong(), S("DIS_ID"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addWidget(FBoom, 1);
    resize(1100, 650);
}

// Prepares a code list on the shared provider, told apart by P_TYPE, but does not open it; Open
// does that once the institution is known. With geldigheid the list gets a validity test, which is
// switched on at opening.
TQumoClientDataSet* TDKOIngerichtOpleidingsAanbodOverzichtForm::CodeLijst(const char* naam, const char* type,
                                                                          const char* sortering, bool geldigheid)
{
    TQumoClientDataSet* lijst = Basescreens::NewReadOnlyDataSet(*this, S(cCodesProvider), S(naam));
    lijst->ParamByName(S("P_TYPE"))->SetAsString(S(type));
    // The handler below runs at opening, after this method has returned, so it captures its own
    // copy of the sort text.
    const QString sorteer = S(sortering);
    lijst->AfterOpen = [lijst, sorteer, geldigheid](TDataSet& dataSet) {
        dataSet.SetIndexFieldNames(sorteer);
        if (geldigheid)
            lijst->SetFiltered(true);
    };
    if (geldigheid)
        // Only the codes still valid under the new decree; a list without
        // its validity field offers nothing.
        lijst->OnFilterRecord = [](TDataSet& rij, bool& accept) {
            const TField* tot = rij.FindField(S("P_GELDIGTOT"));
            accept = tot && R::CodeGeldig(tot->Value());
        };
    return lijst;
}

void TDKOIngerichtOpleidingsAanbodOverzichtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The pointer refers to a field in the dataset of the previous browser. It is dropped before
    // anything can fail or return, so a null master or a browser without IS_ID leaves no old
    // pointer behind.
    FISIDField = nullptr;
    if (!master)
        return;
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Interne fout: Instelling id niet gevonden."));
    FISIDField = instelling->DataSet()->FieldByName(S("IS_ID"));
    Open();
}

// Loads everything for the current institution and fills the tree. It can be run again for another
// institution: the institution's three datasets are then closed and reopened with the new id.
void TDKOIngerichtOpleidingsAanbodOverzichtForm::Open()
{
    // Without an institution, or with a null one, the parameter becomes -1, so the queries still
    // get a value. DoOnGetPrintParams uses the same number.
    const QVariant isID = FISIDField && !FISIDField->IsNull() ? FISIDField->Value() : QVariant(-1);
    // The code lists do not depend on the institution, so they are opened once and kept open when
    // another one is chosen.
    for (TQumoClientDataSet* lijst : {FDomein, FOptie, FStudierichting, FGraad, FLeertraject})
        if (!lijst->Active())
            lijst->Open();
    // The subjects first, then the years, then the programmes.
    for (TQumoClientDataSet* lijst : {FVakken, FJaren}) {
        // A parameter counts at the next opening, hence the close before it and the open after it.
        lijst->Close();
        lijst->ParamByName(S("IS_ID"))->SetValue(isID);
        lijst->Open();
    }
    FProgrammas->Close();
    FProgrammas->ParamByName(S("IS_ID"))->SetValue(isID);
    FProgrammas->Open();
    PasFilterToe();
}

// Takes the filter from the controls as they stand now. The row test and the print parameters both
// use it, so a print describes the selection that the tree shows.
R::TAanbodFilter TDKOIngerichtOpleidingsAanbodOverzichtForm::Filter() const
{
    R::TAanbodFilter filter;
    filter.Domein = FLEDomein->GetLookupID();
    filter.Optie = FLEOptie->GetLookupID();
    filter.Studierichting = FLEStudierichting->GetLookupID();
    filter.Graad = FLEGraad->GetLookupID();
    filter.Leertraject = FLELeertraject->GetLookupID();
    filter.Actief = FCBActief->isChecked();
    filter.Promonaam = FEPromonaam->text();
    return filter;
}

void TDKOIngerichtOpleidingsAanbodOverzichtForm::PasFilterToe()
{
    // Controls can signal a change before the programmes are loaded, or while FilterLeegMaken is
    // emptying them. Neither case should fill the tree.
    if (FWissen || !FProgrammas->Active())
        return;
    // Painting stops while the tree is emptied and rebuilt, and the scope guard turns it on again
    // even if the filling throws.
    FBoom->setUpdatesEnabled(false);
    const auto klaar = qScopeGuard([this] { FBoom->setUpdatesEnabled(true); });
    // The filter is usually on already. Switching it off first makes the next line a real change,
    // so the rows are tested again with the present values of the controls.
    FProgrammas->SetFiltered(false);
    FProgrammas->SetFiltered(true);
    VulBoom();
}

void TDKOIngerichtOpleidingsAanbodOverzichtForm::FilterLeegMaken()
{
    {
        // Clearing touches seven controls, and a change of one would normally refill the tree. The
        // flag swallows those signals. The block ends before PasFilterToe is called, because with
        // the flag still set that call would return at once and the tree would keep its old rows.
        FWissen = true;
        const auto klaar = qScopeGuard([this] { FWissen = false; });
        FEPromonaam->clear();
        for (TQumoLookupEdit* edit : {FLEDomein, FLEOptie, FLEStudierichting, FLEGraad, FLELeertraject})
            edit->SetLookupID(-1);
        FCBActief->setChecked(true);
    }
    PasFilterToe();
}

void TDKOIngerichtOpleidingsAanbodOverzichtForm::VulBoom()
{
    // Counted before the test for an empty result, so a filling that ends in the single message
    // row counts too.
    ++FVullingen;
    FBoom->clear();
    // The titles are the programme fields'.
    QStringList titels;
    for (const char* kolom : cProgrammaKolommen)
        titels << FProgrammas->FieldByName(S(kolom))->DisplayLabel();
    // Not a dataset: one tree of the rows of three datasets, a level each.
    FBoom->setHeaderLabels(titels);
    // The message row gets no id, which is how the selection handler tells it from a programme.
    // The titles are already set here, so the header stays the same with or without rows.
    if (FProgrammas->IsEmpty()) {
        FBoom->addTopLevelItem(new QTreeWidgetItem(QStringList{S(cGeenGegevens)}));
        return;
    }
    // The walk below leaves the programmes at their end, so the id of the current row is kept to
    // return to it.
    const QVariant huidig = FProgrammas->FieldByName(S("DIS_ID"))->Value();
    // Bound controls would otherwise follow the three nested walks row by row. The guard enables
    // them again in reverse order on leaving, also after an exception.
    FProgrammas->DisableControls();
    FJaren->DisableControls();
    FVakken->DisableControls();
    const auto klaar = qScopeGuard([this] {
        FVakken->EnableControls();
        FJaren->EnableControls();
        FProgrammas->EnableControls();
    });
    // The levels are joined by comparing ids rather than by detail filters. For programme 5 all
    // years are walked and those with 5 as their programme are added, and for each of these all
    // subjects are walked in the same way. The subject filter has to be off here, or subjects of
    // other programmes would be missing.
    for (FProgrammas->First(); !FProgrammas->Eof(); FProgrammas->Next()) {
        const qint64 programma = FProgrammas->FieldByName(S("DIS_ID"))->AsLargeInt();
        auto* item = new QTreeWidgetItem(Teksten(*FProgrammas, cProgrammaKolommen));
        // The selection handler reads this id back from column 0 under the same role.
        item->setData(0, Qt::UserRole, programma);
        FBoom->addTopLevelItem(item);
        for (FJaren->First(); !FJaren->Eof(); FJaren->Next()) {
            if (FJaren->FieldByName(S("DOA_DKOINGOPLEIDINGSAANBOD_FK"))->AsLargeInt() != programma)
                continue;
            const qint64 jaar = FJaren->FieldByName(S("DOA_ID"))->AsLargeInt();
            auto* jaarItem = new QTreeWidgetItem(item, Teksten(*FJaren, cJaarKolommen));
            jaarItem->setData(0, Qt::UserRole, jaar);
            // A subject node needs no id, as the selection handler climbs to the programme. Its
            // parent item owns it, so clearing the tree deletes it.
            for (FVakken->First(); !FVakken->Eof(); FVakken->Next())
                if (FVakken->FieldByName(S("DOD_DKOINGOPLEIDINGSAANBODAG_FK"))->AsLargeInt() == jaar)
                    new QTreeWidgetItem(jaarItem, Teksten(*FVakken, cVakKolommen));
        }
    }
    if (!huidig.isNull())
        FProgrammas->LocateID(huidig.toLongLong(), S("DIS_ID"));
    else
        FProgrammas->First();
    // Expanded first, so that the width of column 0 also takes the indented years and subjects
    // into account.
    FBoom->expandAll();
    FBoom->resizeColumnToContents(0);
}

void TDKOIngerichtOpleidingsAanbodOverzichtForm::DoOnGetPrintParams(QStringList& params)
{
    const int isID = FISIDField && !FISIDField->IsNull() ? FISIDField->AsInteger() : -1;
    // An invalid variant tells AanbodPrintParams that there is no current programme, either
    // because nothing is loaded or because the filter left no rows.
    const QVariant programma =
        FProgrammas->Active() && !FProgrammas->IsEmpty() ? FProgrammas->FieldByName(S("DIS_ID"))->Value() : QVariant();
    params << R::AanbodPrintParams(isID, Filter(), programma);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Refuses a print without programmes before any state is changed. Otherwise it records the current
// programme, which DoAfterPrint needs to undo what the print did to the datasets.
bool TDKOIngerichtOpleidingsAanbodOverzichtForm::DoBeforePrint(const QString& reportName)
{
    if (!FProgrammas->Active() || FProgrammas->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen gegevens beschikbaar"));
    // The promo print lists the years and subjects of the current programme.
    FAfTeDrukken = FProgrammas->FieldByName(S("DIS_ID"))->AsLargeInt();
    // Only this report is limited to one programme; the other one needs the subjects of them all.
    // FAfTeDrukken is set above, because the filter compares with it as soon as it is switched on.
    if (reportName == S("Lessenrooster promonaam")) {
        FVakken->SetFiltered(true);
        FVakken->RefreshFilter();
        FVakken->First();
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TDKOIngerichtOpleidingsAanbodOverzichtForm::DoAfterPrint(const QString& reportName)
{
    // Switched off whichever report ran, so that the next filling of the tree finds the subjects
    // of all programmes again.
    FVakken->SetFiltered(false);
    // The overview print went through the programmes: back on the current one.
    if (FAfTeDrukken >= 0 && FProgrammas->Active())
        FProgrammas->LocateID(FAfTeDrukken, S("DIS_ID"));
    // Reset only after the programme has been located again with it. The value -1 means that no
    // print is running.
    FAfTeDrukken = -1;
    TQumoDBForm::DoAfterPrint(reportName);
}

QList<TDataSet*> TDKOIngerichtOpleidingsAanbodOverzichtForm::ExtraReportDataSets() const
{
    // The prints list the years and their subjects too.
    return {FJaren, FVakken};
}
