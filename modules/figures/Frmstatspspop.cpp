/*
 * Counts the staff rows of one institution on one date in the client and draws them as three bar
 * charts. The constructor builds the pages and the box for the bracket width. Fetch opens the
 * dataset for the institution and date and then calls DrawCharts, which hands the rows to
 * Statpopulatie::Tel and turns the three lists it returns into bars. A change of the width enters
 * at DrawCharts too, so it counts the rows already loaded without opening the dataset again.
 */
#include "Frmstatspspop.h"

#include "Statpopulatie.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Qumoctrls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr auto cPopulatie = "DSPStatPSPopulatie";

} // namespace

TStatsPSPopulatieForm::TStatsPSPopulatieForm(QWidget* parent) : TStatBasisForm(parent)
{
    SetCaption(S("Stat Personeel populatie"));
    SetTabCaption(S("Personeelspopulatie"));

    CDSPopulatie = CreateClientDataSet(S(cPopulatie), S("CDSPopulatie"));
    CDSPopulatie->SetReadOnly(true);
    CDSPopulatie->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"PS_GEBOORTEDATUM", "Geborrtedatum"}, {"PS_GESLACHT", "Geslacht"}});
    };
    AddGridPage(S("Ruwe data"), CDSPopulatie, S("GRPopulatie"));
    AddGrouping(CDSPopulatie,
                AddChartPage(S("leeftijd"), S("Personeelsleden in leeftijdscategorie"), S("BCLeeftijd")), QString());
    AddGrouping(nullptr, AddChartPage(S("Geslachten"), S("Per geslacht"), S("BCGeslacht")), QString());
    AddGrouping(nullptr, AddChartPage(S("Geslacht/Leeftijd"), S("Per geslacht/leeftijd"), S("BCGeslachtLeeftijd")),
                QString());

    SEGranulariteit = new QSpinBox(this);
    SEGranulariteit->setObjectName(S("SEGranulariteit"));
    SEGranulariteit->setRange(1, 10);
    SEGranulariteit->setValue(5);
    // Connected after setValue(5), so setting the start value does not draw yet.
    connect(SEGranulariteit, &QSpinBox::valueChanged, this, [this](int) { RunUserAction([this] { DrawCharts(); }); });
    auto* label = new QLabel(S("Granulariteit"), this);
    label->setBuddy(SEGranulariteit);
    auto* breedte = new QHBoxLayout;
    breedte->addWidget(SEGranulariteit);
    breedte->addStretch(1);
    SelectieLayout()->addRow(label, breedte);
    ShowView(true);
}

TStatsPSPopulatieForm::~TStatsPSPopulatieForm() = default;

void TStatsPSPopulatieForm::Fetch()
{
    OpenDatasets({{S("IS_ID"), FISID}, {S("WerkDatum"), FDate}});
    DrawCharts();
}

void TStatsPSPopulatieForm::DrawCharts()
{
    // Before the first fetch there are no rows to count.
    if (!CDSPopulatie->Active() || !FDate.isValid())
        return;
    RedrawCharts([this] {
        QList<Statpopulatie::TPopulatieRij> rijen;
        TField* geboortedatum = CDSPopulatie->FieldByName(S("PS_GEBOORTEDATUM"));
        TField* geslacht = CDSPopulatie->FieldByName(S("PS_GESLACHT"));
        for (CDSPopulatie->First(); !CDSPopulatie->Eof(); CDSPopulatie->Next())
            rijen.append({geboortedatum->AsDate(), geslacht->AsString()});
        // The loop ends past the last row; this puts the dataset, and with it the grid of raw
        // data, back on the first one.
        CDSPopulatie->First();
        const Statpopulatie::TPopulatieTelling telling =
            Statpopulatie::Tel(rijen, FDate.year(), SEGranulariteit->value());
        // In the order in which the constructor adds the chart pages: age, sex, sex within age.
        // FBarCharts[i] gets lijsten[i], so a page that moves there has to move here too.
        const QList<Statpopulatie::TTelling>* lijsten[] = {&telling.PerLeeftijd, &telling.PerGeslacht,
                                                           &telling.PerGeslachtLeeftijd};
        for (int i = 0; i < 3; ++i)
            for (const Statpopulatie::TTelling& t : *lijsten[i])
                FBarCharts[i]->AddBar(t.Key, t.Count, BarColor());
    });
}
