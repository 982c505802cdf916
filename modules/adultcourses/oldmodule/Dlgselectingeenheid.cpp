#include "Dlgselectingeenheid.h"

#include "Dlgselectklaseenheid.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Dlgselectklaseenheid;

TSelectIngEenheidForm::TSelectIngEenheidForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("SelectIngEenheidForm"));
    setWindowTitle(S("Selecteer een ingerichte eenheid/cursus"));
    const auto lijst = [this](const char* provider, const char* naam, const char* id) {
        auto* l = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(provider)));
        l->SetName(S(naam));
        l->SetIDField(S(id));
        return l;
    };
    FOpleidingen = lijst("DSPSelectIngerichteOpleiding", "CDSOpleidingen", "IO_ID");
    FGroepen = lijst("DSPBrowseIngerichteAdmGroep", "CDSGroepen", "AG_ID");
    FGroepenKopie = lijst("DSPBrowseIngerichteAdmGroep", "CDSGroepenKopie", "AG_ID");
    FEenheden = lijst("DSPSelectIngEenheid", "CDSEenheden", "EE_ID");
    FEenheden->AddCalcField(S("AG_CODE"), TFieldType::ftString, 6);
    FEenheden->AddCalcField(S("AG_OMSCHRIJVING"), TFieldType::ftString, 200);
    FEenheden->OnCalcFields = [this](TDataSet& d) {
        const TField* groep = d.FieldByName(S("AG_ID"));
        QString code;
        QString omschrijving;
        if (!groep->IsNull() && FGroepenKopie->Active()) {
            const QVariantList waarden =
                FGroepenKopie->Lookup(S("AG_ID"), groep->AsInteger(), S("AG_CODE;AG_OMSCHRIJVING")).toList();
            if (waarden.size() == 2) {
                code = waarden.at(0).toString();
                omschrijving = waarden.at(1).toString();
            }
        }
        d.FieldByName(S("AG_CODE"))->SetAsString(code);
        d.FieldByName(S("AG_OMSCHRIJVING"))->SetAsString(omschrijving);
    };
    FEenheden->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"EE_CODE", "Eenheid"},
                            {"EE_NAAMGEBRUIKER", "Naam eenheid"},
                            {"EE_OPTIE", "Optie"},
                            {"OE_CODE", "Off. eenheid"},
                            {"OE_NAAM", "Naam off. eenheid"},
                            {"EE_LESTIJDEN", "Lestijden"}});
    };

    auto* layout = new QVBoxLayout(this);
    auto* filterBox = new QGroupBox(S("Filter"), this);
    auto* filters = new QFormLayout(filterBox);
    const auto opzoeking = [filterBox, filters](const char* label, const char* naam, TDataSet* l,
                                                const char* id, const char* tekst) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), filterBox);
        edit->SetLookupDataSet(l, S(id), S(tekst));
        auto* caption = Buddylabel::Label(S(label), edit->Editor(), filterBox);
        filters->addRow(caption, edit);
        return edit;
    };
    FOpleiding = opzoeking("Opleiding", "LUOpleiding", FOpleidingen, "IO_ID", "IO_CODE");
    FGroep = opzoeking("Adm. groep", "LUAdmGroep", FGroepen, "AG_ID", "AG_CODE");
    FOpleiding->OnChange = [this] {
        const qint64 io = FOpleiding->GetLookupID();
        FIOID = io <= 0 ? -1 : int(io);
        FOOID = -1;
        if (FIOID != -1) {
            const QVariant oo = FOpleidingen->Lookup(S("IO_ID"), FIOID, S("OO_ID"));
            FOOID = oo.isValid() && !oo.isNull() ? oo.toInt() : -1;
        }
        Filter();
    };
    FGroep->OnChange = [this] {
        const qint64 ag = FGroep->GetLookupID();
        FAGID = ag <= 0 ? -1 : int(ag);
        Filter();
    };
    layout->addWidget(filterBox);
    FGrid = Named<TQumoDBgrid>(S("GREenheden"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FData.CreateDataSource(FEenheden));
    FGrid->OnDblClick = Guarded([this] { Ok(); });
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&OK"), S("BOK"), [this] { Ok(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

void TSelectIngEenheidForm::InitDataModule(TDMQumo& session)
{
    FData.SetConnection(session.GetConnection());
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets())
        dataSet->FetchParams();
}

void TSelectIngEenheidForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    if (!event->spontaneous() && !FGeopend)
        Qumodlg::RunAction([this] { Openen(); });
}

void TSelectIngEenheidForm::Openen()
{
    FGeopend = true;
    for (TQumoCachedClientDataSet* l : {FOpleidingen, FGroepen, FGroepenKopie, FEenheden})
        l->Close();
    FOpleidingen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FOpleidingen->ParamByName(S("Begindatum"))->SetValue(QDate(1900, 9, 1));
    FOpleidingen->ParamByName(S("Einddatum"))->SetValue(QDate(2099, 6, 30));
    for (TQumoCachedClientDataSet* l : {FGroepen, FGroepenKopie, FEenheden})
        l->ParamByName(S("IS_ID"))->SetValue(FISID);
    FOpleidingen->Open();
    FGroepen->Open();
    FGroepenKopie->Open();
    FEenheden->Open();
    FGrid->SetColumnOrder({S("EE_CODE"), S("EE_NAAMGEBRUIKER"), S("EE_OPTIE"), S("OE_CODE"), S("OE_NAAM"),
                           S("EE_LESTIJDEN")});
    if (FEEID > 0) {
        if (!FEenheden->Locate(S("EE_ID"), FEEID))
            Qumoutils::RaiseClientError(S("Klaseenheid met ID %1 niet gevonden in de lijst!").arg(FEEID));
        const TField* opleiding = FEenheden->FieldByName(S("AG_OFFOSPOPLEIDING_FK"));
        FOOID = opleiding->IsNull() ? -1 : opleiding->AsInteger();
    }
    // The training look-up shows the first organised training of the
    // official training; its change filters groups and units.
    int io = -1;
    if (FOOID > 0)
        for (FOpleidingen->First(); !FOpleidingen->Eof(); FOpleidingen->Next())
            if (FOpleidingen->FieldByName(S("OO_ID"))->AsInteger() == FOOID) {
                io = FOpleidingen->FieldByName(S("IO_ID"))->AsInteger();
                break;
            }
    const int oo = FOOID;
    FOpleiding->SetLookupID(io);
    FIOID = io;
    FOOID = oo;
    Filter();
    if (FEEID > 0)
        FEenheden->Locate(S("EE_ID"), FEEID);
}

void TSelectIngEenheidForm::Filter()
{
    const QString opleiding = IDFilter("AG_OFFOSPOPLEIDING_FK", FOOID);
    ZetFilter(*FGroepen, opleiding);
    ZetFilter(*FEenheden, FAGID != -1 ? IDFilter("AG_ID", FAGID) : opleiding);
}

void TSelectIngEenheidForm::Ok()
{
    if (!FEenheden->Active() || FEenheden->IsEmpty())
        Qumoutils::RaiseClientError(S("Gelieve een eenheid/cursus te selecteren."));
    TDataSet& d = *FEenheden;
    const auto getal = [&d](const char* veld) {
        const TField* field = d.FieldByName(S(veld));
        return field->IsNull() ? -1 : field->AsInteger();
    };
    FAGID = getal("AG_ID");
    FOEID = getal("OE_ID");
    FEEID = getal("EE_ID");
    FAGCode = d.FieldByName(S("AG_CODE"))->AsString();
    FAGOmschrijving = d.FieldByName(S("AG_OMSCHRIJVING"))->AsString();
    FEECode = d.FieldByName(S("EE_CODE"))->AsString();
    FEENaam = d.FieldByName(S("EE_NAAMGEBRUIKER"))->AsString();
    OfficieleEenheid(*FEenheden, FOEID, FOECode, FOENaam);
    accept();
}
