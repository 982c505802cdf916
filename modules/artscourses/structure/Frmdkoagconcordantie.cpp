/*
 * Read-only screen with one grid on one data set: the constructor builds the data set, its
 * captions and the grid, and InitDataModule loads the rows. Nothing is fetched before
 * InitDataModule runs.
 */
#include "Frmdkoagconcordantie.h"

#include "Schermdelen.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QVBoxLayout>

namespace {

constexpr auto cConcordantieProvider = "DKOSelectAGConcordantie";

} // namespace

TDKOAGConcordantieForm::TDKOAGConcordantieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO administratieve groepen concordantie"));
    SetTabCaption(S("Adm. groep concordantie"));
    SetGroup(S("DKO Structuur"));
    FConcordantie = Basescreens::NewReadOnlyDataSet(*this, S(cConcordantieProvider), S("CDSConcordantie"));
    // Captions and hidden columns are set again at every opening, so they also hold after the data
    // set has been closed and reopened.
    FConcordantie->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OLDCODE", "Oude code"},
                                  {"OLDOMSCHRIJVING", "Oude omschrijving"},
                                  {"OLDGRAAD", "Oude graad"},
                                  {"OLDOPTIE", "Oude optie"},
                                  {"NEWCODE", "Nieuwe code"},
                                  {"NEWOMSCHRIJVING", "Nieuwe omschrijving"},
                                  {"NEWGRAAD", "Nieuwe graad"},
                                  {"NEWOPTIE", "Nieuwe optie"}});
        // The id fields are only hidden from view; they stay in the data set and code can still
        // read them by name.
        dataSet.HideFields({"DAC_ID", "OLDGRAADID", "OLDOPTIEID", "NEWGRAADID", "NEWOPTIEID"});
    };
    TDataSource* bron = CreateDataSource(FConcordantie);
    SetMainDataSource(bron);
    SetReadOnly(true);

    auto* grid = Schermdelen::Grid(this, "DBGConcordantie", bron);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
}

void TDKOAGConcordantieForm::InitDataModule()
{
    // The provider gets no parameters from this form, so the list does not depend on an
    // institution or work date set here.
    FConcordantie->Open();
}
