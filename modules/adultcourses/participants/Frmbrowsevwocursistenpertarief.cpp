/*
 * Lists the participants on one tariff, which the user chooses in a picker above the grid.
 * InitDataModule reads the tariffs, copies them into the picker and then lets the base class make
 * its first load. From then on KiesTarief stores the chosen id, updates the label and loads the
 * list through Laad, and DoBeforeOpen passes the id to the query. FTariefID ties these steps
 * together: at 0 or below nothing is chosen and the list is kept closed.
 */
#include "Frmbrowsevwocursistenpertarief.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPBrowseVWOCursistPerTarief";
constexpr auto cTarievenProvider = "DSPSelectVWOTarieven";

// The picker's columns and their widths in its drop-down.
const struct
{
    const char* Field;
    const char* Caption;
    int Width;
} cTariefKolommen[] = {
    {"VTA_CODE", "Code", 60},
    {"VTA_NAAM", "Naam", 700},
    {"VTA_BEDRAGVOORCURSISTEN", "Bedrag cursist", 100},
    {"VTA_AANVANGSDATUM", "Aanvangsdatum", 100},
};
// The sum of the column widths above: 60 + 700 + 100 + 100 = 960. Change both together, or the
// drop-down no longer fits its columns.
constexpr int cDropDownWidth = 960;

} // namespace

TBrowseVWOCursistenPerTariefForm::TBrowseVWOCursistenPerTariefForm(QWidget* parent)
    : TBrowseVWOCursistenForm(parent, S(cProvider))
{
    SetCaption(S("VWO: Overzicht cursisten per tarief"));
    SetTabCaption(S("Cursisten per tarief"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));
    ShowSituatie(false);
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("VWK_CODE"), S("Klas")},
                {S("VMV_CODE"), S("Module code")},
                {S("VOM_OMSCHRIJVING"), S("Module")},
                {S("VL_VAN"), S("Van")},
                {S("VL_TOT"), S("Tot")},
                {S("VTA_CODE"), S("Tarief")}});
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("KL_ID"), S("TR_ID"), S("CU_ID")});
    AddReportDef(S("RVA C98"), S("rvac98.arf"));

    FTarieven = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cTarievenProvider)));
    auto* row = new QHBoxLayout();
    auto* caption = new QLabel(S("Tarief"), this);
    FPicker = Named<QComboBox>(S("CBTarief"), this);
    caption->setBuddy(FPicker);
    // VulPicker casts the picker's view back to QTreeView to set the column widths, so this view
    // has to stay of that type.
    auto* view = new QTreeView(FPicker);
    view->setRootIsDecorated(false);
    view->setMinimumWidth(cDropDownWidth);
    FPicker->setView(view);
    FPicker->setMinimumWidth(200);
    FTariefLabel = Named<QLabel>(S("LTarief"), this);
    row->addWidget(caption);
    row->addWidget(FPicker);
    row->addWidget(FTariefLabel, 1);
    MainLayout()->insertLayout(1, row);
    // Qt emits activated only for a choice by the user, so the setCurrentIndex calls in VulPicker
    // and KiesTarief do not come back here.
    connect(FPicker, &QComboBox::activated, this,
            Guarded([this] { KiesTarief(FPicker->currentData(Qt::UserRole).toInt()); }));
}

void TBrowseVWOCursistenPerTariefForm::InitDataModule()
{
    FTarieven->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    FTarieven->ParamByName(S("LEEFTIJD"))->SetValue(-1);
    FTarieven->Open();
    FTarieven->SetDisplayLabels({{"VTA_CODE", "Code"},
                                 {"VTA_NAAM", "Naam"},
                                 {"VTA_BEDRAGVOORCURSISTEN", "Bedrag cursist"},
                                 {"VTA_AANVANGSDATUM", "Aanvangsdatum"}});
    VulPicker();
    TBrowseVWOCursistenForm::InitDataModule();
    // The first load found no tariff: the list stays closed until one is
    // chosen.
    if (FTariefID <= 0)
        CDSBrowse()->Close();
}

void TBrowseVWOCursistenPerTariefForm::VulPicker()
{
    auto* model = new QStandardItemModel(0, int(std::size(cTariefKolommen)), FPicker);
    // Not a dataset: the picker's own copy of the tariffs, titled by the fields.
    for (int c = 0; c < int(std::size(cTariefKolommen)); ++c) {
        // A heading falls back to the fixed caption when the dataset lacks the field.
        TField* field = FTarieven->FindField(S(cTariefKolommen[c].Field));
        model->setHeaderData(c, Qt::Horizontal, field ? field->DisplayLabel() : S(cTariefKolommen[c].Caption));
    }
    for (FTarieven->First(); !FTarieven->Eof(); FTarieven->Next()) {
        QList<QStandardItem*> items;
        for (const auto& kolom : cTariefKolommen)
            items << new QStandardItem(FTarieven->FieldByName(S(kolom.Field))->DisplayText());
        // The id sits on the item of the first column, because that is the column currentData and
        // findData read by default.
        items.first()->setData(FTarieven->FieldByName(S("VTA_ID"))->AsInteger(), Qt::UserRole);
        model->appendRow(items);
    }
    FPicker->setModel(model);
    // Setting a model makes a combo box select its first row. Index -1 undoes that, so the picker
    // agrees with an FTariefID of 0.
    FPicker->setCurrentIndex(-1);
    auto* view = static_cast<QTreeView*>(FPicker->view());
    for (int c = 0; c < int(std::size(cTariefKolommen)); ++c)
        view->setColumnWidth(c, cTariefKolommen[c].Width);
}

void TBrowseVWOCursistenPerTariefForm::KiesTarief(int tariefID)
{
    FTariefID = tariefID;
    // An id that is not in the picker gives index -1, which leaves the picker blank.
    const int index = FPicker->findData(tariefID, Qt::UserRole);
    if (FPicker->currentIndex() != index)
        FPicker->setCurrentIndex(index);
    // Locate moves FTarieven to the tariff's row, and the label then reads its name and amount
    // from that row.
    if (FTarieven->Locate(S("VTA_ID"), tariefID))
        FTariefLabel->setText(FTarieven->FieldByName(S("VTA_NAAM"))->AsString() + S(" - ") +
                              FTarieven->FieldByName(S("VTA_BEDRAGVOORCURSISTEN"))->DisplayText());
    else
        FTariefLabel->clear();
    // Closing comes before the test, so an id of 0 or below also removes the rows of the former
    // tariff.
    CDSBrowse()->Close();
    if (FTariefID > 0)
        Laad();
}

void TBrowseVWOCursistenPerTariefForm::Laad()
{
    CDSBrowse()->Close();
    // Without a tariff the list stays closed.
    if (FTariefID <= 0)
        return;
    CDSBrowse()->Open();
}

void TBrowseVWOCursistenPerTariefForm::SituatieGewijzigd()
{
    // A closed list means that no tariff has been loaded yet, so a change of situation must not
    // open it.
    if (CDSBrowse()->Active())
        Laad();
}

void TBrowseVWOCursistenPerTariefForm::DoBeforeOpen()
{
    TQumoClientDataSet* ds = CDSBrowse();
    // Until a tariff is chosen the list reads nothing.
    ds->ParamByName(S("VTA_ID"))->SetValue(FTariefID > 0 ? FTariefID : -1);
    // Without an open master that has a row, SC_ID keeps the value it already had.
    if (TDataSource* school = MasterMetVeld(S("SC_ID")))
        if (school->DataSet()->Active() && !school->DataSet()->IsEmpty())
            ds->ParamByName(S("SC_ID"))->SetValue(school->DataSet()->FieldByName(S("SC_ID"))->Value());
    TBrowseVWOCursistenForm::DoBeforeOpen();
}
