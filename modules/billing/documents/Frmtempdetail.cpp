/*
 * Builds the list and the single-record screen for the temporary detail book rows, each as a plain
 * form and as an SC variant that only hands other texts, and for the list another fiche form, to a
 * shared protected constructor. The list opens its data in InitDataModule and reaches the fiche
 * through a link by form name; the fiche is tied to its record by CDDI_COMMDOCUMENT_FK. All four
 * screens use one rights key and one set of column labels, and rows can't be entered or changed in
 * any of them.
 */
#include "documents/Frmtempdetail.h"

#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cLijstProvider = "DSPTempDetails";
constexpr auto cFicheProvider = "DSPTempDetail";
constexpr auto cRechten = "TfTempDetailSCForm";

// Runs from the AfterOpen handlers of both data sets, when the fields of the opened data are there
// to be labelled. A column added to the providers needs its label here once for list and fiche
// alike.
void Titels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"CDDI_COMMDOCUMENT_FK", "Id CommDocumentImport"},
                              {"DB_CODE", "Detailboek"},
                              {"CD_YEAR", "Jaar"},
                              {"CD_MONTH", "Maand"},
                              {"CD_DOCUMENT", "Document"},
                              {"CD_DATE", "Datum"},
                              {"U_NAAM", "Gebruiker"}});
}

} // namespace

ToTempDetailForm::ToTempDetailForm(QWidget* parent)
    : ToTempDetailForm(parent, S("Extra : Onderhoud data : Herstel tijdelijke tabel detailboeken : overzicht"),
                       S("Tijdelijke tabel"), S("TfTempDetailForm"))
{
}

// The variants differ in `ficheForm` as well as in their texts: the name must be that of the fiche
// belonging to the same variant, or the list would open a fiche with the other variant's caption
// and group.
ToTempDetailForm::ToTempDetailForm(QWidget* parent, const QString& caption, const QString& group,
                                   const QString& ficheForm)
    : TQumoDBForm(parent)
{
    SetCaption(caption);
    SetGroup(group);
    SetRightsKey(S(cRechten));
    CDSTempDetails = CreateClientDataSet(S(cLijstProvider), S("CDSTempDetails"));
    CDSTempDetails->SetReadOnly(true);
    CDSTempDetails->AfterOpen = [](TDataSet& dataSet) {
        Titels(dataSet);
        dataSet.HideFields({"CDDI_COMMDOCUMENT_FK"});
    };
    GRTempDetails = Ficheoverzicht::Lijst(*this, CDSTempDetails, S("GRTempDetails"));
    SetStatusFields({S("DB_CODE"), S("CD_YEAR"), S("CD_MONTH"), S("CD_DOCUMENT")});
    AddFormLink(S("Fiche"), S("&Fiche"), ficheForm, true);
}

void ToTempDetailForm::InitDataModule()
{
    CDSTempDetails->Open();
}

ToTempDetailSCForm::ToTempDetailSCForm(QWidget* parent)
    : ToTempDetailForm(parent, S("Fact : Extra-Herstel tijdelijke tabel detailboeken : overzicht"),
                       S("Herstel tijdelijke tabel detailboeken"), S("TfTempDetailSCForm"))
{
}

TfTempDetailForm::TfTempDetailForm(QWidget* parent)
    : TfTempDetailForm(parent, S("Extra : Onderhoud data : Herstel tijdelijke tabel detailboeken : fiche"),
                       S("Tijdelijke tabel"))
{
}

TfTempDetailForm::TfTempDetailForm(QWidget* parent, const QString& caption, const QString& group)
    : TQumoDBForm(parent)
{
    SetCaption(caption);
    SetGroup(group);
    SetRightsKey(S(cRechten));
    CDSTempDetail = CreateClientDataSet(S(cFicheProvider), S("CDSTempDetail"));
    CDSTempDetail->AfterOpen = [](TDataSet& dataSet) { Titels(dataSet); };
    // The source is tied to the document id, the same field that the list keeps hidden among its
    // columns.
    auto* source = Ficheoverzicht::FicheBron(*this, CDSTempDetail, S("CDDI_COMMDOCUMENT_FK"));
    // Only the removal of the batch.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* form = new QFormLayout;
    // The field name serves three times: as the edit's object name behind "ED" (DB_CODE gives
    // EDDB_CODE), as the bound field and as the key of the form row. Renaming a field therefore
    // renames its edit too.
    for (const char* field : {"CDDI_COMMDOCUMENT_FK", "DB_CODE", "CD_YEAR", "CD_MONTH", "CD_DOCUMENT", "CD_DATE", "U_NAAM"}) {
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(field), this);
        edit->Bind(source, S(field));
        edit->setReadOnly(true);
        Veldrijen::Rij(*form, this, source, field, edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form, 1);
}

TfTempDetailSCForm::TfTempDetailSCForm(QWidget* parent)
    : TfTempDetailForm(parent, S("Fact : Extra-Herstel tijdelijke tabel detailboeken : fiche"),
                       S("Herstel tijdelijke tabel detailboeken"))
{
}
