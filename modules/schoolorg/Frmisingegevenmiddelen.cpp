/*
 * Shows, read-only, the resources entered for one institution in a chosen school year, with a grid
 * on top and the details of the current row below. Init stores the date and institution and opens
 * the school years; SchooljaarChanged then reopens the code lists and the resources for the chosen
 * year. Scrolling or closing the resources leads to ShowValues, which fills the detail labels.
 * Those labels are found by object name, both for filling and for reading back through Waarde.
 */
#include "Frmisingegevenmiddelen.h"

#include "Schermdelen.h"
#include "Frmismiddelen.h"
#include "Schoolorgutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>


namespace {

constexpr auto cMiddelenProvider = "DSPMiddelen";
constexpr auto cCodesProvider = "DSPSelMiddelenToegelaten";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";

QString Text(TDataSet* ds, const char* field)
{
    return ds->FieldByName(S(field))->AsString();
}

QString Paar(const QString& code, const QString& naam)
{
    // With both parts empty the result is empty instead of a lone dash. With one part empty the
    // dash stays: code 011 without a name gives "011 - ".
    return code.isEmpty() && naam.isEmpty() ? QString() : S("%1 - %2").arg(code, naam);
}

} // namespace

TISIngegevenMiddelenForm::TISIngegevenMiddelenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Ingegeven middelen"));
    SetReadOnly(true);
    FCDSSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    FCDSCodes->SetReadOnly(true);
    // A second dataset on the same provider, with its own current row; SchooljaarChanged gives
    // both the same reference date.
    FCDSOverdrachtCodes = CreateClientDataSet(S(cCodesProvider), S("CDSOverdrachtCodes"));
    FCDSOverdrachtCodes->SetReadOnly(true);
    FCDSMiddelen = CreateClientDataSet(S(cMiddelenProvider), S("CDSMiddelen"));
    FCDSMiddelen->SetReadOnly(true);
    FCDSMiddelen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"MI_WAARDE", "Waarde"},
                             {"NaarSchooljaar", "Naar schooljaar"},
                             {"NaarToepassing", "Naar toepassing"},
                             {"NaarSchool", "Naar school"}});
        // Hides every field first and then shows the six for the grid. The hidden ones, such as
        // MiddelCode, stay readable for ShowValues. This runs at each open, so also after every
        // change of year.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(false);
        for (const char* name : {"MI_WAARDE", "Middel", "Toepassing", "NaarSchooljaar", "NaarToepassing", "NaarSchool"})
            ds.FieldByName(S(name))->SetVisible(true);
    };
    FCDSMiddelen->AfterScroll = [this](TDataSet&) { ShowValues(); };
    // ShowValues empties the labels when the dataset is not active, so no values of an earlier row
    // stay on screen.
    FCDSMiddelen->AfterClose = [this](TDataSet&) { ShowValues(); };
    auto* bron = CreateDataSource(FCDSMiddelen);
    SetMainDataSource(bron);

    auto* kop = new QWidget(this);
    auto* kopLayout = new QHBoxLayout(kop);
    FLESchooljaar = Schermdelen::Keuze(kop, "LESchooljaar", FCDSSchooljaren, "SJ_ID", "SJ_OMSCHRIJVINGKORT");
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarChanged(); }); };
    FRBAangewend = Named<QRadioButton>(S("RBAangewend"), S("Aangewende middelen en overdrachten"), kop);
    FRBAangewend->setChecked(true);
    FRBPraktischeVakken = Named<QRadioButton>(S("RBPraktischeVakken"),
                                              S("Ingerichte uren praktische vakken op 1 februari"), kop);
    // The two radio buttons share a parent and so exclude each other. This one toggles both when
    // it is chosen and when it is left, so one connection covers both directions.
    connect(FRBPraktischeVakken, &QRadioButton::toggled, this,
            [this] { RunUserAction([this] { SchooljaarChanged(); }); });
    kopLayout->addWidget(new QLabel(S("Schooljaar"), kop));
    kopLayout->addWidget(FLESchooljaar);
    kopLayout->addWidget(FRBAangewend);
    kopLayout->addWidget(FRBPraktischeVakken);
    kopLayout->addStretch();

    auto* grid = Schermdelen::Grid(this, "GMiddelen", bron);

    auto* details = new QWidget(this);
    auto* detailsLayout = new QHBoxLayout(details);
    auto* links = new QFormLayout();
    // The object name is the only tie between a label and its value. ShowValues skips a name it
    // cannot find, so a renamed label stays blank without any error.
    auto label = [](QWidget* parent, const char* name) {
        auto* l = Named<QLabel>(S(name), parent);
        return l;
    };
    links->addRow(S("Toepassing: "), label(details, "LToepassing"));
    links->addRow(S("Code: "), label(details, "LCode"));
    links->addRow(S("Waarde: "), label(details, "LWaarde"));
    detailsLayout->addLayout(links, 1);
    FGBOverdracht = Named<QGroupBox>(S("GBOverdracht"), S("Overdracht naar"), details);
    auto* overdracht = new QFormLayout(FGBOverdracht);
    overdracht->addRow(S("Schooljaar"), label(FGBOverdracht, "LNaarSchooljaar"));
    overdracht->addRow(S("Toepassing"), label(FGBOverdracht, "LNaarToepassing"));
    overdracht->addRow(S("Instelling"), label(FGBOverdracht, "LNaarInstelling"));
    overdracht->addRow(S("Code"), label(FGBOverdracht, "LNaarCode"));
    detailsLayout->addWidget(FGBOverdracht, 1);

    Schoolorgutils::StackLayout(this, {kop, grid, details});
    resize(760, 480);
}

TISIngegevenMiddelenForm::~TISIngegevenMiddelenForm() = default;

QDate TISIngegevenMiddelenForm::DatumInSchooljaar(const QDate& datum, int schooljaar)
{
    // A school year runs from September through August, and schooljaar is the year it starts in.
    // For 2023, 15 October gives 2023-10-15 and 15 March gives 2024-03-15.
    const int jaar = datum.month() < 9 ? schooljaar + 1 : schooljaar;
    QDate result(jaar, datum.month(), 1);
    // Starting from the first of the month keeps the date valid, and the day is cut to the length
    // of that month. So 29 February with school year 2024 becomes 2025-02-28.
    return result.addDays(std::min(datum.day(), result.daysInMonth()) - 1);
}

void TISIngegevenMiddelenForm::Init(const QDate& datum, int sjID, int isID)
{
    // The date and institution must be set before the year is selected, because SchooljaarChanged
    // reads both. The school years must be open as well, or that method returns without loading
    // anything.
    FDatum = datum;
    FISID = isID;
    FCDSSchooljaren->Open();
    FLESchooljaar->SetLookupID(sjID);
    SchooljaarChanged();
}

void TISIngegevenMiddelenForm::SchooljaarChanged()
{
    const qint64 sjID = FLESchooljaar->GetLookupID();
    // Without a chosen year nothing is reloaded, and the grid keeps what it had.
    if (sjID <= 0 || !FCDSSchooljaren->Active())
        return;
    const int code = FCDSSchooljaren->Lookup(S("SJ_ID"), sjID, S("SJ_CODE")).toString().toInt();
    FCodeDatum = DatumInSchooljaar(FDatum, code);
    const bool pv = FRBPraktischeVakken->isChecked();
    // The new reference date reaches the code lists only by reopening them, and this happens
    // before the resources are opened.
    for (TQumoClientDataSet* codes : {FCDSCodes, FCDSOverdrachtCodes}) {
        codes->Close();
        codes->ParamByName(S("werkdatum"))->SetValue(FCodeDatum);
        codes->Open();
    }
    const QString test = S("(MiddelCode in (%1)) AND (ToepassingCode in ('011'))").arg(Frmismiddelen::PVCodes());
    // The second filter is the negation of the first. A practical-subject code with application
    // 011 appears under the practical hours; the same code with another application appears under
    // the applied resources.
    FCDSMiddelen->SetFilter(pv ? test : S("not (%1)").arg(test));
    FCDSMiddelen->SetFiltered(true);
    FCDSMiddelen->Close();
    FCDSMiddelen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FCDSMiddelen->ParamByName(S("SJ_ID"))->SetValue(int(sjID));
    FCDSMiddelen->Open();
    // The transfer details are hidden for the practical hours.
    FGBOverdracht->setVisible(!pv);
    // Called directly, so the labels are also right when the new selection has no rows.
    ShowValues();
}

QString TISIngegevenMiddelenForm::Waarde(const char* labelName) const
{
    // Gives the text as displayed, and an empty string for an unknown label name.
    const auto* label = findChild<QLabel*>(S(labelName));
    return label ? label->text() : QString();
}

void TISIngegevenMiddelenForm::ShowValues()
{
    auto set = [this](const char* name, const QString& text) {
        if (auto* label = findChild<QLabel*>(S(name)))
            label->setText(text);
    };
    TDataSet* ds = FCDSMiddelen;
    // Without a current row there are no field values to read, so all seven labels are cleared and
    // the method stops here.
    if (!ds->Active() || ds->IsEmpty()) {
        for (const char* name : {"LToepassing", "LCode", "LWaarde", "LNaarSchooljaar", "LNaarToepassing",
                                 "LNaarInstelling", "LNaarCode"})
            set(name, QString());
        return;
    }
    set("LToepassing", Paar(Text(ds, "ToepassingCode"), Text(ds, "Toepassing")));
    set("LCode", Paar(Text(ds, "MiddelCode"), Text(ds, "MiddelOmschrijving")));
    set("LWaarde", ds->FieldByName(S("MI_WAARDE"))->DisplayText());
    set("LNaarSchooljaar", Text(ds, "NaarSchooljaar"));
    set("LNaarToepassing", Paar(Text(ds, "NaarToepassingCode"), Text(ds, "NaarToepassing")));
    // Joined without a check, three empty parts would still show " -  - ". The test on NaarSchool
    // therefore leaves the label blank for a row without a receiving school.
    const QStringList instelling = {Text(ds, "NaarInstelling"), Text(ds, "NaarSchoolInstellingsNummer"),
                                    Text(ds, "NaarSchool")};
    set("LNaarInstelling", Text(ds, "NaarSchool").isEmpty() ? QString() : instelling.join(S(" - ")));
    set("LNaarCode", Paar(Text(ds, "OverdrachtCode"), Text(ds, "OverdrachtCodeOmschrijving")));
}
