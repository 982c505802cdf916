/*
 * Builds the screen in one constructor: a client dataset with its field rules, a read-only grid of
 * the rights and two bound edit fields below it. Grid, edits and labels share one data source, so
 * the row chosen in the grid is the row the edits change. A new row takes its account period from
 * the dataset's AC_ID parameter, and the cursor then goes to the internal number.
 */
#include "documents/Frmfvastgrecht.h"

#include "Ficheoverzicht.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPVastgRechten";

} // namespace

TfVastgRechtForm::TfVastgRechtForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Rekeningperiodes : vastgestelde rechten"));
    SetTabCaption(S("Vastgestelde rechten"));
    SetGroup(S("Rekeningen"));
    CDSVastgRechten = CreateClientDataSet(S(cProvider), S("CDSVastgRechten"));
    CDSVastgRechten->SetIDField(S("VS_ID"));
    // Runs at every open, because the labels, hidden columns and required flags are set on fields
    // looked up in the opened dataset.
    CDSVastgRechten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VS_ID", "Id Vastgesteld recht"},
                                  {"VS_ACCOUNT_FK", "Id Rekeningperiode"},
                                  {"VS_INTERNNO", "Intern nummer"},
                                  {"VS_NO", "Vastgesteld recht"},
                                  {"VS_CHANGEDBY", "Gewijzigd door"},
                                  {"VS_CHANGEDON", "Gewijzigd op"}});
        dataSet.HideFields({"VS_ID", "VS_ACCOUNT_FK", "VS_CHANGEDBY", "VS_CHANGEDON"});
        // Both visible numbers must be filled in; the two audit fields are released below, since
        // the user has no edit for them.
        for (const char* verplicht : {"VS_INTERNNO", "VS_NO"})
            dataSet.FieldByName(S(verplicht))->SetRequired(true);
        // The server fills who changed the row and when.
        for (const char* audit : {"VS_CHANGEDBY", "VS_CHANGEDON"})
            dataSet.FieldByName(S(audit))->SetRequired(false);
    };
    // The cast relies on this handler being attached to CDSVastgRechten only, which is a
    // TQumoClientDataSet.
    CDSVastgRechten->OnNewRecord = [](TDataSet& dataSet) {
        TQumoClientDataSet& rechten = static_cast<TQumoClientDataSet&>(dataSet);
        // The key comes from the parameter the rights are read with, not from a neighbouring row,
        // so the first right of a period gets it too.
        dataSet.FieldByName(S("VS_ACCOUNT_FK"))->SetValue(rechten.ParamByName(S("AC_ID"))->Value());
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSVastgRechten, S("AC_ID"));

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    GRVastgRechten = new TQumoDBgrid(this);
    GRVastgRechten->setObjectName(S("GRVastgRechten"));
    GRVastgRechten->SetDataSource(source);
    // Changes go through the two edits below; the grid only selects the row.
    GRVastgRechten->SetReadOnly(true);
    EDInternNr = new TQumoDBEdit(this);
    EDInternNr->setObjectName(S("EDInternNr"));
    EDInternNr->Bind(source, S("VS_INTERNNO"));
    EDVastgRecht = new TQumoDBEdit(this);
    EDVastgRecht->setObjectName(S("EDVastgRecht"));
    EDVastgRecht->Bind(source, S("VS_NO"));
    // Set after EDInternNr exists, since the handler uses that pointer.
    CDSVastgRechten->AfterInsert = [this](TDataSet&) { EDInternNr->setFocus(); };
    auto* form = new QFormLayout;
    for (TQumoDBEdit* edit : {EDInternNr, EDVastgRecht}) {
        auto* label = new TQumoFieldLabel(this);
        label->Bind(source, edit == EDInternNr ? S("VS_INTERNNO") : S("VS_NO"));
        form->addRow(label, edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    // Stretch 1 gives the grid the spare height; the toolbar and form keep theirs.
    layout->addWidget(GRVastgRechten, 1);
    layout->addLayout(form);
}
