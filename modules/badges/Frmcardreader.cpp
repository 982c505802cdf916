/*
 * Builds the screen that lists and edits the card readers of one institution. The constructor
 * creates four client data sets, hangs event handlers on them and binds the grid and the edit
 * panel to the readers. The master browser delivers the institution, whose ID selects the rooms
 * whenever the readers open. InitDataModule opens the reader types and the group captions; their
 * AfterOpen handlers fill the combo box and rename the check boxes, so those controls have to
 * exist by then.
 */
#include "Frmcardreader.h"

#include "Kaartregels.h"
#include "Regbadges.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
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

constexpr auto cLezersProvider = "DSPCardReaders";
constexpr auto cLokalenProvider = "DSPSelectLokaalKamerPerIS";
constexpr auto cCodesProvider = "ParmDropDown";
constexpr auto cReaderTypes = "TPKL";
constexpr auto cGroepen = "CRGR";
constexpr auto cRapport = "Overzicht";
constexpr auto cRapportBestand = "carddefs.arf";
// The boxes stand for bits 0 to 9 of RC_VLAGGEN. A group number outside that range finds no box in
// NoemGroepen and raises an error there.
constexpr int cAantalGroepen = 10;

} // namespace

TCardReaderPerISForm::TCardReaderPerISForm(QWidget* parent) : TQumoDBForm(parent)
{
    Regbadges::Toepassen(*this, StaticClassName());
    AddReportDef(S(cRapport), S(cRapportBestand), true);

    FLokalen = CreateClientDataSet(S(cLokalenProvider), S("CDSSelectLokaalKamerPerIS"));
    FLokalen->SetReadOnly(true);
    FLokalen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LK_CODE", "Lokaal"}, {"LK_OMSCHRIJVING", "Omschrijving"}, {"VP_CODE", "Vestiging"}});
        dataSet.HideFields({"LK_ID", "LK_VESTIGINGSPLAATS_FK", "LK_KAMER_FK"});
    };
    FTypes = CreateClientDataSet(S(cCodesProvider), S("CDSSelectReaderType"));
    FTypes->SetReadOnly(true);
    FTypes->ParamByName(S("P_TYPE"))->SetValue(S(cReaderTypes));
    // The handler fills FType, which is created further down. That works because FTypes is opened
    // in InitDataModule, after the constructor has finished.
    FTypes->AfterOpen = [this](TDataSet& dataSet) { VulTypes(dataSet); };
    FGroepen = CreateClientDataSet(S(cCodesProvider), S("CDSCaptions"));
    FGroepen->SetReadOnly(true);
    FGroepen->ParamByName(S("P_TYPE"))->SetValue(S(cGroepen));
    FGroepen->AfterOpen = [this](TDataSet& dataSet) { NoemGroepen(dataSet); };

    FLezers = CreateClientDataSet(S(cLezersProvider), S("CDSCardReaders"));
    FLezers->SetIDField(S("RC_ID"));
    FLezers->SetChangedByField(S("RC_VERANDERDDOOR"));
    FLezers->SetChangedOnField(S("RC_VERANDERDOP"));
    FLezers->Sort(S("RC_CODE"));
    FLezers->ParamByName(S("CardType"))->SetValue(-1);
    // RC_LOKAAL is looked up, not stored: RC_KAMER_FK is matched with LK_KAMER_FK in FLokalen and
    // gives LK_CODE. A reader with RC_KAMER_FK 7 shows the code of the room whose LK_KAMER_FK is
    // 7.
    FLezers->AddLookupField(S("RC_LOKAAL"), TFieldType::ftString, 15, S("RC_KAMER_FK"), FLokalen, S("LK_KAMER_FK"),
                            S("LK_CODE"));
    // The rooms of the institution are there before its readers.
    FLezers->BeforeOpen = [this](TDataSet&) {
        // Closed first, so that the rooms are fetched again with the current IS_ID. Without an
        // institution the parameter becomes -1.
        FLokalen->Close();
        FLokalen->ParamByName(S("IS_ID"))->SetValue(
            FInstelling ? Basescreens::CurrentID(FInstelling->DataSet(), "IS_ID") : qint64(-1));
        FLokalen->Open();
    };
    FLezers->AfterClose = [this](TDataSet&) { FLokalen->Close(); };
    FLezers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RC_CODE", "&Code"},
                                  {"RC_OMSCHRIJVING", "&Omschrijving"},
                                  {"RC_READERID", "&ID lezer"},
                                  {"RC_READERTYPE", "Type ID kaarten"},
                                  {"RC_KAMER_FK", "&Lokaal (kamer)"},
                                  {"RC_LOKAAL", "Lokaal"}});
        // The grid has captions of its own because the ampersands in the display labels are
        // shortcut marks for the edit panel.
        dataSet.SetGridCaptions({{"RC_CODE", "Code"}, {"RC_OMSCHRIJVING", "Omschrijving"}, {"RC_READERID", "ID Kaartlezer"}});
        dataSet.HideFields({"RC_ID", "RC_READERTYPE", "RC_VLAGGEN", "RC_KAMER_FK", "RC_VERANDERDDOOR", "RC_VERANDERDOP"});
        // RC_READERTYPE and RC_VLAGGEN are required too, but OnNewRecord already gives them 0; for
        // the flags that means no group is ticked.
        for (const char* veld : {"RC_CODE", "RC_OMSCHRIJVING", "RC_READERID", "RC_READERTYPE", "RC_VLAGGEN", "RC_KAMER_FK"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("RC_OMSCHRIJVING"))->SetDisplayWidth(30);
    };
    FLezers->OnNewRecord = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("RC_READERTYPE"))->SetAsInteger(0);
        dataSet.FieldByName(S("RC_VLAGGEN"))->SetAsInteger(0);
    };
    TDataSource* bron = CreateDataSource(FLezers);
    SetMainDataSource(bron);
    SetMasterKey(FLezers, S("IS_ID"));
    SetStatusFields({S("RC_CODE"), S("RC_OMSCHRIJVING")});

    auto* grid = Named<TQumoDBgrid>(S("GRCardReaders"), this);
    grid->SetDataSource(bron);
    grid->SetReadOnly(true);
    grid->SetColumnOrder({S("RC_CODE"), S("RC_OMSCHRIJVING"), S("RC_READERID"), S("RC_LOKAAL")});

    auto* paneel = Named<QWidget>(S("PNEdit"), this);
    auto* paneelLayout = new QHBoxLayout(paneel);
    auto* fiche = new QFormLayout;
    Basescreens::FieldEdit(fiche, paneel, bron, "RC_CODE", "EDCode");
    Basescreens::FieldEdit(fiche, paneel, bron, "RC_OMSCHRIJVING", "EDOmschrijving");
    Basescreens::FieldEdit(fiche, paneel, bron, "RC_READERID", "EDReaderID");
    FLokaal = Named<TQumoLookupEdit>(S("LULokaal"), paneel);
    FLokaal->SetLookupDataSet(FLokalen, S("LK_KAMER_FK"), S("LK_CODE"));
    FLokaal->Bind(bron, S("RC_KAMER_FK"));
    Basescreens::FieldRow(fiche, paneel, bron, "RC_KAMER_FK", FLokaal);
    FType = Named<TQumoDBComboBox>(S("CBReaderType"), paneel);
    FType->Bind(bron, S("RC_READERTYPE"));
    Basescreens::FieldRow(fiche, paneel, bron, "RC_READERTYPE", FType);
    paneelLayout->addLayout(fiche, 1);

    FGebruiken = Named<QGroupBox>(S("GBGebruiken"), S("&Gebruiken voor"), paneel);
    auto* groepen = new QGridLayout(FGebruiken);
    // Five boxes to a column: bit 7 lands in row 7 % 5 = 2 and column 7 / 5 = 1. The boxes are
    // appended in bit order, so Groep can use the bit as the list index.
    for (int bit = 0; bit < cAantalGroepen; ++bit) {
        auto* vakje = Named<TQumoDBCheckFlags>(S("CBGroep%1").arg(bit), FGebruiken);
        // This caption stays on a box when the group codes have no row for its bit; otherwise
        // NoemGroepen replaces it.
        vakje->setText(bit == 1 ? S("Groep 2") : S("&Aanwezigheden / te laat"));
        vakje->Bind(bron, S("RC_VLAGGEN"), bit);
        groepen->addWidget(vakje, bit % 5, bit / 5);
        FGroepVakjes << vakje;
    }
    paneelLayout->addWidget(FGebruiken, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBCardReaders")));
    layout->addWidget(grid, 1);
    layout->addWidget(paneel);
    resize(820, 560);
}

void TCardReaderPerISForm::InitDataModule()
{
    // The types are opened outside RunUserAction, so a failure here goes on to the caller and the
    // captions are not opened.
    if (!FTypes->Active())
        FTypes->Open();
    // A wrong group code is shown; the screen stays with the captions it has.
    RunUserAction([this] {
        if (!FGroepen->Active())
            FGroepen->Open();
    });
}

// The institution is the first source up the chain with IS_ID.
void TCardReaderPerISForm::DoSetMasterBrowser(TDataSource* master)
{
    // Set before the base class receives the master, because BeforeOpen of the readers takes the
    // institution from this field. Without a master, or without a source that has IS_ID, the error
    // is raised and the base class is not called.
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Geen instellings-ID gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TCardReaderPerISForm::DoOnGetPrintParams(QStringList& params)
{
    // Taken from the parameters of the list itself, so the report gets the same selection as the
    // grid. Institution 12 gives "IS_ID=12" and, with the value set in the constructor,
    // "CardType=-1".
    params << S("IS_ID=") + FLezers->ParamByName(S("IS_ID"))->Value().toString()
           << S("CardType=") + FLezers->ParamByName(S("CardType"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TCardReaderPerISForm::VulTypes(TDataSet& dataSet)
{
    // Two lists in step: the text at a position belongs to the code at that position. Code "1"
    // with description "Lezer" shows as "1 - Lezer" and stands for "1".
    QStringList teksten;
    QStringList codes;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        codes << dataSet.FieldByName(S("P_CODE"))->AsString();
        teksten << codes.last() + S(" - ") + dataSet.FieldByName(S("P_OMSCHRIJVING"))->AsString();
    }
    FType->SetItems(teksten, codes);
}

void TCardReaderPerISForm::NoemGroepen(TDataSet& dataSet)
{
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        const QString code = dataSet.FieldByName(S("P_CODE"))->AsString().trimmed();
        // The value 99 is how GroepNummer reports a code it does not accept. An error stops the
        // loop, and captions set for earlier rows remain.
        const int nummer = Kaartregels::GroepNummer(code);
        if (nummer == 99)
            Qumoutils::RaiseClientError(S("Ongeldige groep: %s"), {code});
        TQumoDBCheckFlags* vakje = nullptr;
        // The box is found by its own bit number, so the order of the children does not matter.
        for (TQumoDBCheckFlags* kandidaat : FGebruiken->findChildren<TQumoDBCheckFlags*>())
            if (kandidaat->Bit() == nummer)
                vakje = kandidaat;
        if (!vakje)
            Qumoutils::RaiseClientError(S("Geen control voor groep: %s"), {code});
        vakje->setText(dataSet.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}
