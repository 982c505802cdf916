/*
 * Shows and edits evaluation criteria in one base screen with two forms: the criteria of one
 * subject part, or those of a whole model (FPerModel). The master screen supplies the model,
 * institution and school year; the model decides which parts FVakken holds, and the criteria
 * dataset carries the part or model as its parameter. The dataset's handlers keep the rules: they
 * fill the readable columns, refuse or tidy a row before it is posted and read the rows again when
 * a finished-mark may have changed. Copying runs either as a server job, from another part, or as
 * local inserts, to other periods.
 */
#include "Frmdkoevaluatiecriteria.h"

#include "Schermdelen.h"
#include "Dkoevaluatieregels.h"
#include "Dlgdkoevaluatie.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace Dkoevaluatieregels;

constexpr auto cCriteriaProvider = "DSPDKOEvaluatieCriteria";
constexpr auto cModelCriteriaProvider = "DSPDKOEvaluatieModelCriteria";
constexpr auto cVakkenProvider = "DSPDKOSelectEvaluatieVakUitModel";
constexpr auto cGroep = "DKO Evaluatie";
// The number ExecuteJob gets in KopieerUitVak; the order of the job data there belongs to it.
constexpr int cJobKopieerCriteria = 285;

// The Bit constants are positions, not masks: positions 1 and 2 give 2 | 4 = 6. Flags 14 without
// these bits leave 8, the bit of BitAfgewerktIndienIngevuld.
constexpr int TotaalBits = (1 << BitTotaalLeerkracht) | (1 << BitTotaalJury);

// Looks for the field along the chain of data sources that starts at `source`. Nothing found, a
// closed dataset and an empty one all give an invalid QVariant, which callers test with isNull().
QVariant KetenWaarde(const TQumoDBForm& form, TDataSource* source, const char* field)
{
    TDataSource* found = form.FindDataSourceWithField(source, S(field));
    if (!found || !found->DataSet() || !found->DataSet()->Active() || found->DataSet()->IsEmpty())
        return {};
    return found->DataSet()->FieldByName(S(field))->Value();
}

} // namespace

TDKOEvaluatieCriteriaBasisForm::TDKOEvaluatieCriteriaBasisForm(QWidget* parent, const QString& provider, bool perModel)
    : TQumoDBForm(parent), FPerModel(perModel)
{
    SetGroup(S(cGroep));
    SetTabCaption(S("Criteria"));

    // Made here but opened in InitDataModule, which also fills the names shown in the criteria
    // list.
    FPeriodes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKEP")));
    FPeriodes->SetName(S("CDSPeriodes"));
    FDSPeriodes = CreateDataSource(FPeriodes);
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakkenProvider), S("CDSVakken"));
    // OpenVakken closes and opens this dataset time and again, so the captions and hidden fields
    // are set at each opening.
    FVakken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DEV_CODE", "Code"}, {"DEV_OMSCHRIJVING", "Omschrijving"}, {"DEV_VOLGORDE", "Volgorde"}});
        dataSet.HideFields({"DEV_ID", "DEV_SELECTED"});
    };

    FCriteria = CreateClientDataSet(provider, S("CDSCriteria"));
    FCriteria->SetIDField(S("DEC_ID"));
    FCriteria->SetChangedByField(S("DEC_VERANDERDDOOR"));
    FCriteria->SetChangedOnField(S("DEC_VERANDERDOP"));
    // These five columns exist only on the client. They turn the type, the flags and the period id
    // into text for the grid, and OnCalcFields below fills them.
    FCriteria->AddCalcField(S("DEC_TYPE_OMSCHRIJVING"), TFieldType::ftString, 20);
    FCriteria->AddCalcField(S("DEC_OPNEMENTOTLK"), TFieldType::ftString, 1);
    FCriteria->AddCalcField(S("DEC_OPNEMENTOTJURY"), TFieldType::ftString, 1);
    FCriteria->AddCalcField(S("DEC_AFGEWERKTINGEVULD"), TFieldType::ftString, 1);
    FCriteria->AddCalcField(S("DEC_PERIODE_OMSCHRIJVING"), TFieldType::ftString, 1024);
    FCriteria->OnCalcFields = [this](TDataSet& dataSet) {
        const QVariant flags = dataSet.FieldByName(S("DEC_FLAGS"))->Value();
        dataSet.FieldByName(S("DEC_TYPE_OMSCHRIJVING"))->SetAsString(TypeOmschrijving(dataSet.FieldByName(S("DEC_TYPE"))->Value()));
        dataSet.FieldByName(S("DEC_OPNEMENTOTLK"))->SetAsString(FlagChar(flags, BitTotaalLeerkracht));
        dataSet.FieldByName(S("DEC_OPNEMENTOTJURY"))->SetAsString(FlagChar(flags, BitTotaalJury));
        dataSet.FieldByName(S("DEC_AFGEWERKTINGEVULD"))->SetAsString(FlagChar(flags, BitAfgewerktIndienIngevuld));
        // A period that is not in FPeriodeNamen gives an empty text, no error.
        dataSet.FieldByName(S("DEC_PERIODE_OMSCHRIJVING"))
            ->SetAsString(FPeriodeNamen.value(dataSet.FieldByName(S("DEC_PERIODE_FKP"))->AsLargeInt()));
    };
    FCriteria->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DEC_CODE", "&Code"},
                                  {"DEC_GEWICHT", "&Gewicht"},
                                  {"DEC_OMSCHRIJVING", "&Omschrijving"},
                                  {"DEC_PERIODE_FKP", "&Periode"},
                                  {"DEC_VOLGORDE", "Vo&lgorde"},
                                  {"DEC_TYPE", "&Type"},
                                  {"DEC_VAK_FK", "V&akonderdeel"},
                                  {"DEC_PERIODE_OMSCHRIJVING", "Periode"},
                                  {"DEC_TYPE_OMSCHRIJVING", "Type"},
                                  {"DEC_AFGEWERKTINGEVULD", "Afgewerkt indien ingevuld"},
                                  {"DEC_OPNEMENTOTLK", "Opnemen totaal LK"},
                                  {"DEC_OPNEMENTOTJURY", "Opnemen totaal JURY"}});
        dataSet.SetGridCaptions({{"DEC_CODE", "Code"},
                                 {"DEC_GEWICHT", "Gewicht"},
                                 {"DEC_OMSCHRIJVING", "Omschrijving"},
                                 {"DEC_VOLGORDE", "Volgorde"}});
        dataSet.HideFields({"DEC_ID", "DEC_VAK_FK", "DEC_PERIODE_FKP", "DEC_TYPE", "DEC_FLAGS", "DEC_VERANDERDDOOR",
                            "DEC_VERANDERDOP"});
        // The model-wide rows also carry the code and order of their part. They sort by part first
        // and by the criterion's order within it; the rows of a single part sort by code.
        if (FPerModel) {
            dataSet.SetDisplayLabels({{"DEV_CODE", "Vakonderdeel"}, {"DEV_VOLGORDE", "Volgnummer"}});
            dataSet.SetIndexFieldNames(S("DEV_CODE;DEC_VOLGORDE"));
        } else {
            dataSet.SetIndexFieldNames(S("DEC_CODE"));
        }
        // The type and the weight are not in this list: BeforePost checks them through
        // CriteriumFout, because whether a weight is needed depends on the type.
        for (const char* veld : {"DEC_CODE", "DEC_OMSCHRIJVING", "DEC_PERIODE_FKP", "DEC_VOLGORDE", "DEC_VAK_FK"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("DEC_OMSCHRIJVING"))->SetDisplayWidth(40);
        dataSet.FieldByName(S("DEC_PERIODE_OMSCHRIJVING"))->SetDisplayWidth(20);
        dataSet.FieldByName(S("DEC_TYPE_OMSCHRIJVING"))->SetDisplayWidth(14);
        dataSet.FieldByName(S("DEC_TYPE"))->OnChange = [this](TField&) { TypeGewijzigd(); };
        if (FPerModel) {
            // The part's code and order follow the chosen part.
            dataSet.FieldByName(S("DEC_VAK_FK"))->OnChange = [this](TField& vak) {
                // Locate moves the current row of FVakken, from which the next lines copy. An
                // unknown part, or a closed list, empties both fields, so that no code of an
                // earlier part stays behind.
                const bool gevonden = FVakken->Active() && FVakken->Locate(S("DEV_ID"), vak.Value());
                vak.DataSet()->FieldByName(S("DEV_CODE"))->SetValue(gevonden ? FVakken->FieldByName(S("DEV_CODE"))->Value() : QVariant());
                vak.DataSet()->FieldByName(S("DEV_VOLGORDE"))
                    ->SetValue(gevonden ? FVakken->FieldByName(S("DEV_VOLGORDE"))->Value() : QVariant());
            };
        }
        // Per part, the model is read from the master chain at this point. The model-wide screen
        // has already opened its parts in DoSetMasterBrowser.
        if (!FPerModel)
            OpenVakken();
        ToonType();
    };
    // Flags start at 0, so a new row has no mark set. Per part, the row gets the part the list was
    // opened for; in the model-wide screen the part is left for the user, or for
    // KopieerNaarPeriodes, to fill in.
    FCriteria->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DEC_FLAGS"))->SetAsInteger(0);
        if (!FPerModel)
            dataSet.FieldByName(S("DEC_VAK_FK"))->SetValue(FCriteria->ParamByName(S("DEV_ID"))->Value());
    };
    // First refuses, then tidies. An error raised here stops the post, so the row stays open for
    // correction.
    FCriteria->BeforePost = [this](TDataSet& dataSet) {
        const QVariant type = dataSet.FieldByName(S("DEC_TYPE"))->Value();
        TField* flags = dataSet.FieldByName(S("DEC_FLAGS"));
        const QString fout = CriteriumFout(type, flags->AsInteger(), dataSet.FieldByName(S("DEC_GEWICHT"))->Value());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
        // Repeats what TypeGewijzigd does at a change of type, for values that came into the row
        // in another way. With flags 14 a text criterion is stored with 8 and no weight.
        if (!HeeftGewicht(type)) {
            dataSet.FieldByName(S("DEC_GEWICHT"))->Clear();
            if ((flags->AsInteger() & TotaalBits) != 0)
                flags->SetAsInteger(flags->AsInteger() & ~TotaalBits);
        }
        // Only noted here; the rows are read again after the change has been applied, in the
        // notification below.
        FVernieuwen = (flags->AsInteger() & (1 << BitAfgewerktIndienIngevuld)) != 0;
    };
    // Whether a sheet is finished follows these criteria: the server's rows
    // are read again.
    FCriteria->AddAppliedNotification([this](TQumoClientDataSet& dataSet) {
        if (!FVernieuwen)
            return;
        // Reset before the refresh, so that a notification during it, or a later one for an
        // unrelated change, does not refresh again.
        FVernieuwen = false;
        dataSet.Refresh();
    });
    FDSCriteria = CreateDataSource(FCriteria);
    // Without a field the whole record changed, for instance by moving to another row. A change of
    // the type itself reaches ToonType through TypeGewijzigd.
    FDSCriteria->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            ToonType();
    };
    SetMainDataSource(FDSCriteria);
    SetStatusFields({S("DEC_CODE"), S("DEC_OMSCHRIJVING")});
    AddReportDef(S("Details geselecteerd model"), S("dkoevmodelf.arf"), true);

    auto* tools = CreateRecordToolBar(S("TBCriteria"));
    auto* menu = new QMenu(this);
    menu->addAction(Basescreens::NewAction(this, S("Kopieer uit vakonderdeel"), S("AKopieerUitVak"),
                                           [this] { KopieerUitVak(); }));
    menu->addAction(Basescreens::NewAction(this, S("Kopieer naar periodes"), S("AKopieerNaarPeriodes"),
                                           [this] { KopieerNaarPeriodes(); }));
    auto* acties = Named<QToolButton>(S("BActies"), this);
    acties->setText(S("Acties"));
    acties->setMenu(menu);
    acties->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(acties);

    auto* grid = Basescreens::NewReadOnlyGrid(this, "GRCriteria", FDSCriteria);
    // The field typed text is searched in; it need not be the field the list is sorted by.
    grid->SetSearchField(S(FPerModel ? "DEC_OMSCHRIJVING" : "DEC_CODE"));

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    if (FPerModel) {
        // The constructor of TDKOEvaluatieModelCriteriaForm finds this look-up by its name, so
        // both names have to change together.
        auto* vak = Schermdelen::Keuze(fiche, "LUVakonderdeel", FVakken, "DEV_ID", "DEV_CODE");
        vak->Bind(FDSCriteria, S("DEC_VAK_FK"));
        Basescreens::FieldRow(form, fiche, FDSCriteria, "DEC_VAK_FK", vak);
    }
    Basescreens::FieldEdit(form, fiche, FDSCriteria, "DEC_CODE", "EDCode");
    FGewicht = Basescreens::FieldEdit(form, fiche, FDSCriteria, "DEC_GEWICHT", "EDGewicht");
    Basescreens::FieldEdit(form, fiche, FDSCriteria, "DEC_OMSCHRIJVING", "EDOmschrijving");
    auto* periode = Named<TQumoParamLookupCombo>(S("CBPeriode"), fiche);
    periode->Bind(FDSCriteria, S("DEC_PERIODE_FKP"));
    periode->SetParamType(S("DKEP"));
    periode->SetExcludedCodes({S(StandaardPeriode)});
    Basescreens::FieldRow(form, fiche, FDSCriteria, "DEC_PERIODE_FKP", periode);
    Basescreens::FieldEdit(form, fiche, FDSCriteria, "DEC_VOLGORDE", "EDVolgorde");
    FType = Named<TQumoDBComboBox>(S("CBType"), fiche);
    // Two parallel lists: the text shown and the value stored in DEC_TYPE. The first entry stores
    // "0", the second "1", the third "2".
    FType->SetItems({S("Numeriek punt"), S("Lijst"), S("Tekst")},
                    {QString::number(ctNumeriek), QString::number(ctLijst), QString::number(ctTekst)});
    FType->Bind(FDSCriteria, S("DEC_TYPE"));
    Basescreens::FieldRow(form, fiche, FDSCriteria, "DEC_TYPE", FType);
    // Each box edits one bit of the same DEC_FLAGS field. It gets the position of the bit, not the
    // mask: position 3 stands for the value 8.
    const auto vlag = [&](const char* tekst, const char* naam, int bit) {
        auto* box = Named<TQumoDBCheckFlags>(S(naam), fiche);
        box->setText(S(tekst));
        box->Bind(FDSCriteria, S("DEC_FLAGS"), bit);
        form->addRow(QString(), box);
        return box;
    };
    FTotaalLeerkracht = vlag("Op&nemen in totaal &leerkracht", "CBTotaalLeerkracht", BitTotaalLeerkracht);
    FTotaalJury = vlag("Opnemen in totaal &jury", "CBTotaalJury", BitTotaalJury);
    vlag("A&fgewerkt indien ingevuld", "CBAfgewerkt", BitAfgewerktIndienIngevuld);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(820, 600);
}

// Loads the period names once, so that the calculated period column needs no search per row.
// Clearing first keeps names of an earlier load out; the walk ends on the first row again.
void TDKOEvaluatieCriteriaBasisForm::InitDataModule()
{
    FPeriodes->Open();
    FPeriodes->SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
    FPeriodes->HideFields({"P_ID", "P_TYPE", "P_EXTRA", "P_RECORDTYPE", "P_GELDIGVAN", "P_GELDIGTOT", "P_STANDAARD",
                           "P_VERANDERDDOOR", "P_VERANDERDOP"});
    FPeriodeNamen.clear();
    for (FPeriodes->First(); !FPeriodes->Eof(); FPeriodes->Next())
        FPeriodeNamen.insert(FPeriodes->FieldByName(S("P_ID"))->AsLargeInt(),
                             FPeriodes->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    FPeriodes->First();
}

// Reads the keys from the chain before the base class takes over the master. The model id has
// another name per screen: DEM_ID on a model row, DEV_MODEL_FK on a part row.
void TDKOEvaluatieCriteriaBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = KetenWaarde(*this, master, "DEM_INSTELLING_FK");
    FSchooljaarID = KetenWaarde(*this, master, "DEM_SCHOOLJAAR_FK");
    FModel = KetenWaarde(*this, master, FPerModel ? "DEM_ID" : "DEV_MODEL_FK");
    // The model-wide list shows its parts before its criteria.
    if (FPerModel)
        OpenVakken();
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Opens the parts of the current model afresh. Model-wide, the parameter of the open criteria list
// decides; before that list is open, the value from DoSetMasterBrowser does. Per part, the master
// row decides. An empty result keeps the model known before, so FModel, which the print parameters
// use too, is not lost.
void TDKOEvaluatieCriteriaBasisForm::OpenVakken()
{
    QVariant model = FModel;
    if (FPerModel && FCriteria->Active())
        model = FCriteria->ParamByName(S("DEM_ID"))->Value();
    else if (!FPerModel)
        model = KetenWaarde(*this, MasterBrowserSource(), "DEV_MODEL_FK");
    if (!model.isNull())
        FModel = model;
    FVakken->Close();
    // With no model known, -1 is passed, so the dataset still opens and the look-up and Locate
    // have something to work on.
    FVakken->ParamByName(S("DEM_ID"))->SetValue(FModel.isNull() ? QVariant(-1) : FModel);
    FVakken->Open();
}

// Counts by walking the rows, although it is const: the current row of FCriteria moves and is put
// back afterwards. Call it before an Insert and not while a row is being edited, since the walk
// leaves that row.
int TDKOEvaluatieCriteriaBasisForm::TelRijen(const char* field, qint64 value) const
{
    int aantal = 0;
    const int recNo = FCriteria->RecNo();
    FCriteria->DisableControls();
    for (FCriteria->First(); !FCriteria->Eof(); FCriteria->Next())
        if (FCriteria->FieldByName(S(field))->AsLargeInt() == value)
            ++aantal;
    if (recNo > 0)
        FCriteria->SetRecNo(recNo);
    FCriteria->EnableControls();
    return aantal;
}

// Runs at a change of DEC_TYPE. In browse state there is no row to edit, so it does nothing.
// Otherwise a type without weight loses its weight and total bits at once, and the user sees what
// will be stored: flags 10 (2 + 8) become 8.
void TDKOEvaluatieCriteriaBasisForm::TypeGewijzigd()
{
    if (FCriteria->State() == dsBrowse)
        return;
    if (!HeeftGewicht(FCriteria->FieldByName(S("DEC_TYPE"))->Value())) {
        FCriteria->FieldByName(S("DEC_GEWICHT"))->Clear();
        TField* flags = FCriteria->FieldByName(S("DEC_FLAGS"));
        if ((flags->AsInteger() & TotaalBits) != 0)
            flags->SetAsInteger(flags->AsInteger() & ~TotaalBits);
    }
    ToonType();
}

// Enables the weight and the two total boxes for a numeric criterion. The dataset's handlers are
// attached before the fields are made, hence the test on FGewicht. A first row being inserted
// counts as a row, even if the dataset still calls itself empty.
void TDKOEvaluatieCriteriaBasisForm::ToonType()
{
    if (!FGewicht)
        return;
    const bool numeriek = FCriteria->Active() && (FCriteria->State() == dsInsert || !FCriteria->IsEmpty())
                          && HeeftGewicht(FCriteria->FieldByName(S("DEC_TYPE"))->Value());
    FGewicht->setEnabled(numeriek);
    FTotaalLeerkracht->setEnabled(numeriek);
    FTotaalJury->setEnabled(numeriek);
}

// An id that is not known goes out as an empty value, for example "SJ_ID=". The base class adds
// its own parameters after these.
void TDKOEvaluatieCriteriaBasisForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("DEM_ID=") + FModel.toString() << S("IS_ID=") + FInstelling.toString()
           << S("SJ_ID=") + FSchooljaarID.toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Copies on the server, so the list has to be read again afterwards. The target is fixed before
// the dialog opens and is left out of the choice there.
void TDKOEvaluatieCriteriaBasisForm::KopieerUitVak()
{
    const qint64 doel = DoelOnderdeel();
    if (doel <= 0)
        Qumoutils::RaiseClientError(S("Er is geen vakonderdeel gekozen."));
    OpenVakken();
    qint64 bron = -1;
    {
        // The block destroys the dialog, and with it the filter on FVakken, before the job runs;
        // the choice is read just before that.
        TCopyVakCriteriaForm dialoog(this, FVakken, doel);
        if (dialoog.exec() != QDialog::Accepted)
            return;
        bron = dialoog.Gekozen();
    }
    ExecuteJob(cJobKopieerCriteria, -1, CreateJobData({bron, doel, false}));
    FCriteria->Refresh();
}

// Copies the current criterion to each ticked period by local inserts, one post per period.
void TDKOEvaluatieCriteriaBasisForm::KopieerNaarPeriodes()
{
    if (!FCriteria->Active() || FCriteria->IsEmpty())
        Qumoutils::RaiseClientError(S("Er is geen criterium gekozen."));
    // Reads from the current row. The values are taken before the loop because after Insert the
    // new row is the current one.
    const auto waarde = [this](const char* veld) { return FCriteria->FieldByName(S(veld))->Value(); };
    const qint64 vak = waarde("DEC_VAK_FK").toLongLong();
    const QVariant code = waarde("DEC_CODE");
    const QVariant omschrijving = waarde("DEC_OMSCHRIJVING");
    const QVariant flags = waarde("DEC_FLAGS");
    const QVariant gewicht = waarde("DEC_GEWICHT");
    const QVariant type = waarde("DEC_TYPE");
    // Also counted before the first Insert, as the model-wide count walks the rows.
    int aantal = AantalCriteria(vak);
    QList<int> periodes;
    {
        // The period of the criterion itself is passed along to be left out. The ticked ids are
        // read while the dialog and its filter still exist.
        TCopyPeriodeForm dialoog(this, FDSPeriodes, waarde("DEC_PERIODE_FKP").toLongLong());
        if (dialoog.exec() != QDialog::Accepted)
            return;
        periodes = dialoog.Aangevinkt();
    }
    for (const int periode : std::as_const(periodes)) {
        FCriteria->Insert();
        // In the model-wide screen this also fills the part's code and order, through the field's
        // change handler.
        FCriteria->FieldByName(S("DEC_VAK_FK"))->SetValue(vak);
        FCriteria->FieldByName(S("DEC_CODE"))->SetValue(code);
        FCriteria->FieldByName(S("DEC_OMSCHRIJVING"))->SetValue(omschrijving);
        FCriteria->FieldByName(S("DEC_FLAGS"))->SetValue(flags);
        if (gewicht.toInt() != 0)
            FCriteria->FieldByName(S("DEC_GEWICHT"))->SetValue(gewicht);
        // Comes after the weight and the flags, so that the change handler can still take away
        // what a non-numeric type may not have.
        FCriteria->FieldByName(S("DEC_TYPE"))->SetValue(type);
        FCriteria->FieldByName(S("DEC_PERIODE_FKP"))->SetValue(periode);
        // The count grows with each posted copy: with 3 criteria and two periods the orders are
        // KopieVolgorde(3) and KopieVolgorde(4).
        FCriteria->FieldByName(S("DEC_VOLGORDE"))->SetAsInteger(KopieVolgorde(aantal));
        // A refused copy would leave its row open for input. Cancel drops it and the error travels
        // on, so the remaining periods are not tried.
        try {
            FCriteria->Post();
        } catch (...) {
            // The copies posted before it stay.
            FCriteria->Cancel();
            throw;
        }
        ++aantal;
    }
    FCriteria->Refresh();
}

// ------------------------------------------------------------ per part

TDKOEvaluatieCriteriaForm::TDKOEvaluatieCriteriaForm(QWidget* parent)
    : TDKOEvaluatieCriteriaBasisForm(parent, S(cCriteriaProvider), false)
{
    SetCaption(S("DKO Evaluatie criteria"));
    SetDefaultBrowserForm(S("TDKOEvaluatieModelOnderdelenForm"));
    // The part is the parameter of the list; DoelOnderdeel and OnNewRecord read it from there.
    SetMasterKey(CDSCriteria(), S("DEV_ID"));
}

// Taken from the parameter and not from a row, so criteria can also be copied into a part that has
// none yet.
qint64 TDKOEvaluatieCriteriaForm::DoelOnderdeel() const
{
    return CDSCriteria()->ParamByName(S("DEV_ID"))->AsLargeInt();
}

// The list holds one part, so its row count is the answer and the argument is not needed.
int TDKOEvaluatieCriteriaForm::AantalCriteria(qint64) const
{
    return CDSCriteria()->RecordCount();
}

// ----------------------------------------------------------- per model

TDKOEvaluatieModelCriteriaForm::TDKOEvaluatieModelCriteriaForm(QWidget* parent)
    : TDKOEvaluatieCriteriaBasisForm(parent, S(cModelCriteriaProvider), true)
{
    SetCaption(S("DKO Evaluatie model criteria  "));
    SetDefaultBrowserForm(S("TDKOEvaluatieModelForm"));
    SetMasterKey(CDSCriteria(), S("DEM_ID"));
    FVakonderdeel = findChild<TQumoLookupEdit*>(S("LUVakonderdeel"));
}

// The list covers several parts, so the part of the current row is the target; KopieerUitVak
// refuses when that gives no positive id.
qint64 TDKOEvaluatieModelCriteriaForm::DoelOnderdeel() const
{
    return Basescreens::CurrentID(CDSCriteria(), "DEC_VAK_FK");
}

// Here the rows of other parts have to be left out of the count.
int TDKOEvaluatieModelCriteriaForm::AantalCriteria(qint64 onderdeel) const
{
    return TelRijen("DEC_VAK_FK", onderdeel);
}

// Reads the parts again when the window becomes active, since they may have been changed in
// another screen meanwhile. The same event comes when the window loses activation, hence
// isActiveWindow(); the criteria have to be open because OpenVakken takes the model from their
// parameter.
void TDKOEvaluatieModelCriteriaForm::changeEvent(QEvent* event)
{
    TDKOEvaluatieCriteriaBasisForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && CDSCriteria()->Active())
        RunUserAction([this] { OpenVakken(); });
}
