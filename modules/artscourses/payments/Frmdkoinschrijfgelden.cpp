/*
 * Builds an edit screen on one dataset of fee rows: the grid and the fields under it share one
 * data source, so the fields show and change the row selected in the grid. The tables of amounts
 * at the top drive the display formats as well as the editors, which keeps field, caption and
 * object name in one place. The constructor prepares and binds but opens nothing. The rows are
 * read in DoSetMasterBrowser, once a master with an institution is known, and new rows take their
 * institution from the parameter set there.
 */
#include "Frmdkoinschrijfgelden.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cGeldenProvider = "DSPDKOInschrijfgelden";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";

// The eight amounts of adults and youths: official and extra, full and
// reduced, as the rows and columns of their boxes.
struct TBedrag
{
    // Veld is the dataset field, Label the caption with & before its shortcut letter, and Naam the
    // object name by which the editor is found again.
    const char* Veld;
    const char* Label;
    const char* Naam;
};
// The order counts, because the position decides the cell in the box: 0 official full, 1 official
// reduced, 2 extra full, 3 extra reduced.
constexpr TBedrag cVolwassenen[] = {
    {"DKG_BEDRAGVOLWASSENVOLLEDIG", "Volledig", "EDVolwassenVolledig"},
    {"DKG_BEDRAGVOLWASSENREDUCTIE", "Red&uctie", "EDVolwassenReductie"},
    {"DKG_BEDRAGVOLWASSENEXTRA", "Extra volledig", "EDVolwassenExtra"},
    {"DKG_BEDRAGVOLWASSENEXTRARED", "Extra reductie", "EDVolwassenExtraRed"},
};
// Same order and same length as the table of adults, since both go through the same loops. The
// shortcut letter in "Reductie" differs from that of the adults, so that each box can be reached
// on its own.
constexpr TBedrag cJongeren[] = {
    {"DKG_BEDRAGJEUGDVOLLEDIG", "Volledig", "EDJeugdVolledig"},
    {"DKG_BEDRAGJEUGDREDUCTIE", "Reduc&tie ", "EDJeugdReductie"},
    {"DKG_BEDRAGJEUGDEXTRA", "Extra volledig", "EDJeugdExtra"},
    {"DKG_BEDRAGJEUGDEXTRARED", "Extra reductie", "EDJeugdExtraRed"},
};
constexpr TBedrag cDomeinen[] = {
    {"DKG_BEDRAGEXTRAMUZIEK", "Extra bedrag mu&ziek", "EDExtraMuziek"},
    {"DKG_BEDRAGEXTRADANS", "Extr&a bedrag dans", "EDExtraDans"},
    {"DKG_BEDRAGEXTRAWOORD", "Extra bedrag &woord", "EDExtraWoord"},
};

} // namespace

TDKOInschrijfgeldenForm::TDKOInschrijfgeldenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Inschrijvingsgelden"));
    SetTabCaption(S("Inschrijvingsgelden"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));

    FGelden = CreateClientDataSet(S(cGeldenProvider), S("CDSGelden"));
    FGelden->SetIDField(S("DKG_ID"));
    FGelden->SetChangedByField(S("DKG_VERANDERDDOOR"));
    FGelden->SetChangedOnField(S("DKG_VERANDERDOP"));
    // The institution is the one the rows were read for, taken from the query parameter, because
    // the user has no field to enter it. The school year is just a first value, which can be
    // changed in the lookup.
    FGelden->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKG_INSTELLING_FK"))->SetValue(FGelden->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DKG_SCHOOLJAAR_FK"))->SetValue(Adminprefs::WerkJaarID());
    };
    FGelden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DKG_SCHOOLJAAR_FK", "&Schooljaar"},
                                  {"SJ_CODE", "Schooljaar"},
                                  {"SJ_OMSCHRIJVING", "Omschrijving"},
                                  {"DKG_BEDRAGVOLWASSENVOLLEDIG", "Volwassenen volledig"},
                                  {"DKG_BEDRAGVOLWASSENREDUCTIE", "Volwassenen reductie"},
                                  {"DKG_BEDRAGVOLWASSENEXTRA", "Volwassenen extra"},
                                  {"DKG_BEDRAGVOLWASSENEXTRARED", "Volwassenen extra reductie"},
                                  {"DKG_BEDRAGJEUGDVOLLEDIG", "Jongeren volledig"},
                                  {"DKG_BEDRAGJEUGDREDUCTIE", "Jongeren reductie"},
                                  {"DKG_BEDRAGJEUGDEXTRA", "Jongeren extra"},
                                  {"DKG_BEDRAGJEUGDEXTRARED", "Jongeren extra reductie"},
                                  {"DKG_BEDRAGEXTRAMUZIEK", "Extra bedrag muziek"},
                                  {"DKG_BEDRAGEXTRADANS", "Extra bedrag dans"},
                                  {"DKG_BEDRAGEXTRAWOORD", "Extra bedrag woord"}});
        // The grid shows the school year by its code and description; the key behind it is hidden
        // here but stays bound to the lookup.
        dataSet.HideFields({"DKG_ID", "DKG_INSTELLING_FK", "DKG_SCHOOLJAAR_FK", "DKG_VERANDERDDOOR",
                            "DKG_VERANDERDOP"});
        // Inside the braces the arrays become plain pointers and lose their length, hence the
        // fixed count of 4. A fifth entry would get no format, and a shorter table would be read
        // past its end.
        for (const auto* groep : {cVolwassenen, cJongeren})
            for (int i = 0; i < 4; ++i)
                dataSet.FieldByName(S(groep[i].Veld))->SetDisplayFormat(S("0.00"));
        for (const TBedrag& b : cDomeinen)
            dataSet.FieldByName(S(b.Veld))->SetDisplayFormat(S("0.00"));
        dataSet.FieldByName(S("DKG_SCHOOLJAAR_FK"))->SetRequired(true);
    };
    TDataSource* bron = CreateDataSource(FGelden);
    SetMainDataSource(bron);

    // This just creates the list of school years; it is opened in DoSetMasterBrowser.
    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljarenProvider), S("CDSSchooljaren"));

    auto* grid = Schermdelen::Grid(this, "GRGelden", bron);

    auto* fiche = new QWidget(this);
    auto* ficheLayout = new QVBoxLayout(fiche);
    auto* jaarRij = new QFormLayout;
    // The user picks by SJ_CODE, while SJ_ID is what ends up in DKG_SCHOOLJAAR_FK.
    auto* schooljaar = Schermdelen::Keuze(fiche, "LUSchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    schooljaar->SetDropDownColumnWidths({60, 200});
    schooljaar->Bind(bron, S("DKG_SCHOOLJAAR_FK"));
    auto* jaarLabel = Buddylabel::Label(S("&Schooljaar"), schooljaar, fiche);
    jaarRij->addRow(jaarLabel, schooljaar);
    ficheLayout->addLayout(jaarRij);

    // Makes one box of two by two editors with shared row and column headings. The table passed in
    // must hold at least four entries in the order of cVolwassenen, and the object names in it
    // must be unique within the box, as the buddies are found by name.
    const auto groepBox = [&](const char* titel, const char* naam, const TBedrag* bedragen) {
        auto* box = Named<QGroupBox>(S(naam), S(titel), fiche);
        auto* raster = new QGridLayout(box);
        raster->addWidget(new QLabel(S("Officieel"), box), 0, 1);
        raster->addWidget(new QLabel(S("Extra"), box), 0, 2);
        raster->addWidget(new QLabel(S("Volledig"), box), 1, 0);
        raster->addWidget(new QLabel(S("Reductie"), box), 2, 0);
        for (int i = 0; i < 4; ++i) {
            auto* ed = Named<TQumoDBEdit>(S(bedragen[i].Naam), box);
            // The headings are shared, so an editor has no label that describes it alone; the
            // accessible name fills that gap. "Reduc&tie " becomes "Reductie".
            ed->setAccessibleName(S(bedragen[i].Label).remove(QLatin1Char('&')).trimmed());
            ed->Bind(bron, S(bedragen[i].Veld));
            // Turns the position into a cell, after the heading row and column: entry 1 goes to
            // row 2, column 1 (official, reduced) and entry 2 to row 1, column 2 (extra, full).
            raster->addWidget(ed, 1 + i % 2, 1 + i / 2);
        }
        // The mnemonics of the official amounts.
        auto* volledig = qobject_cast<QLabel*>(raster->itemAtPosition(1, 0)->widget());
        // The search by name succeeds because the loop above made the editors as children of this
        // box.
        volledig->setBuddy(box->findChild<QWidget*>(S(bedragen[0].Naam)));
        auto* reductie = qobject_cast<QLabel*>(raster->itemAtPosition(2, 0)->widget());
        // Replaces the plain heading with the text from the table, which carries the shortcut
        // letter of this box. The trim drops the space at the end of the youths' text.
        reductie->setText(S(bedragen[1].Label).trimmed());
        reductie->setBuddy(box->findChild<QWidget*>(S(bedragen[1].Naam)));
        return box;
    };
    auto* bedragen = new QHBoxLayout;
    bedragen->addWidget(groepBox("Volwassenen", "GBVolwassenen", cVolwassenen));
    bedragen->addWidget(groepBox("Jongeren", "GBJongeren", cJongeren));
    ficheLayout->addLayout(bedragen);
    auto* domeinen = new QFormLayout;
    // These amounts stand alone, so here each Label from the table becomes a visible label with
    // its own shortcut.
    for (const TBedrag& b : cDomeinen) {
        auto* ed = Schermdelen::Veld<TQumoDBEdit>(fiche, b.Naam, bron, b.Veld);
        auto* label = Buddylabel::Label(S(b.Label), ed, fiche);
        domeinen->addRow(label, ed);
    }
    ficheLayout->addLayout(domeinen);
    ficheLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBRecord")));
    // The grid takes the spare height; the fields below keep the height they need.
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
}

void TDKOInschrijfgeldenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master there is no institution to read for, so both datasets are left as they are.
    if (!master)
        return;
    // The check comes before anything is opened: a master without IS_ID ends in an error message,
    // not in a list without an institution.
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Instelling niet gevonden"));
    // The school years are opened first, so that the lookup has its list when the first fee row
    // appears.
    FSchooljaren->Open();
    // The link must be there before Open, because it supplies the IS_ID for which the rows are
    // read and which OnNewRecord reads back.
    FGelden->SetMasterdataSource(instelling, S("IS_ID"));
    FGelden->Open();
}
