/*
 * Shows and edits a participant's single intake row on two tabs, with all editors bound to one
 * data source. The constructor sets up the datasets and their events and then lets BuildControls
 * make the editors; InitDataModule later opens the lookup data and fills the two text combos,
 * which it finds by object name. Those names therefore have to stay the same in both methods. The
 * dataset parameter "LL_ID" carries the participant: it selects the row, and AfterInsert copies it
 * into a new one. Printing passes the participant of the row on show.
 */
#include "Frmcursistmatrix.h"

#include "Adminprefs.h"
#include "Cursrapporten.h"
#include "Fraselectgemeente.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPCursistMatrix";
constexpr auto cLandProvider = "DSPSelectLand";
// One provider serves both text code lists; its parameter "P_TYPE" decides which code table comes
// back.
constexpr auto cCodeProvider = "ParmDropDown";

} // namespace

TCursistMatrixForm::TCursistMatrixForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Curs Cursist M@trix gegevens"));
    SetTabCaption(S("Intake gegevens"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseCursistenOoitInSchoolForm"));
    FMatrix = CreateClientDataSet(S(cProvider), S("CDSMatrix"));
    FMatrix->SetIDField(S("LX_ID"));
    FMatrix->SetChangedByField(S("LX_VERANDERDDOOR"));
    FMatrix->SetChangedOnField(S("LX_VERANDERDOP"));
    FDSMatrix = CreateDataSource(FMatrix);
    SetMainDataSource(FDSMatrix);
    // The parameter filled from the master is also what AfterInsert reads, so renaming the key
    // here means renaming it there.
    SetMasterKey(FMatrix, S("LL_ID"));
    // Runs at every open, so labels, required fields and formats are in place again after each
    // close and reopen.
    FMatrix->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LX_DATUMAANKOMSTBELGIE", "Datum aankomst België"},
                                  {"LX_WERKSITUATIE_FKP", "Werksituatie"},
                                  {"LX_VERWIJZING_FKP", "Verwijzing"},
                                  {"LX_INKOMENSSITUATIE_FKP", "Inkomenssituatie"},
                                  {"LX_VERBLIJFSDOCUMENT_FKP", "Verblijfsdocument"},
                                  {"LX_MATRIXID", "Matrix ID"},
                                  {"LX_MOEDERTAAL_FKP", "Moedertaal"},
                                  {"LX_CONTACTTAAL_FKP", "Contact taal"},
                                  {"LX_DOELGROEP_FKP", "Doelgroep"},
                                  {"LX_KENNISALFABET_FKP", "Kennis alfabet"},
                                  {"LX_AFGELEGDETEST_FKP", "Afgelegde test"},
                                  {"LX_VOORKEURLESMOMENT_FKP", "Voorkeur lesmoment"},
                                  {"LX_INFORMELEKENNISNEDERLANDS", "Informele kennis Nederlands"},
                                  {"LX_NIVEAUTESTDATUM", "Datum niveautest"},
                                  {"LX_NIVEAUTESTRESULTAAT_FKP", "Resultaat niveautest"},
                                  {"LX_ANDERONDERWIJS", "Ander onderwijs"},
                                  {"LX_COVAARDATUM", "COVAAR datum"},
                                  {"LX_COVAARBEHAALDEPUNTEN", "COVAAR behaalde punten"},
                                  {"LX_COVAARMAXPUNTEN", "COVAAR max. punten"},
                                  {"LX_OPLEIDINGSNIVEAU_FKP", "Opleidingsniveau"},
                                  {"LX_LAATSTEDIPLOMA_FKP", "Laatste diploma"},
                                  {"LX_PLAATSDIPLOMA_FK", "Plaats diploma"},
                                  {"LX_TOEKOMSTPERSPECTIEF_FKP", "Toekomstperspectief"},
                                  {"LX_AANTALJARENSCHOLING", "Aantal jaren scholing"},
                                  {"LX_SCHOLINGSGRAAD_FKP", "Scholingsgraad"},
                                  {"LX_VOORKEURPLAATS_FK", "Voorkeur plaats"}});
        // These are the three fields AfterInsert gives a starting value, so a fresh row meets the
        // requirement before the user has touched them.
        for (const char* name : {"LX_INFORMELEKENNISNEDERLANDS", "LX_ANDERONDERWIJS", "LX_AANTALJARENSCHOLING"})
            dataSet.FieldByName(S(name))->SetRequired(true);
        for (const char* name : {"LX_DATUMAANKOMSTBELGIE", "LX_NIVEAUTESTDATUM", "LX_COVAARDATUM"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("LX_MATRIXID"))->SetReadOnly(true);
    };
    FMatrix->AfterInsert = [this](TDataSet& dataSet) { AfterInsert(dataSet); };
    // One intake row per participant, never deleted here.
    OnCanInsert = [this](TQumoDBForm&) { return FMatrix->Active() && FMatrix->IsEmpty(); };
    // Refusing without a condition keeps the row even when it is the only one; clearing intake
    // data is done field by field.
    OnCanDelete = [](TQumoDBForm&) { return false; };
    SetRecordDescriptionEvent(FMatrix, [](TDataSet&) { return S("M@trix gegevens"); });
    FLanden = CreateClientDataSet(S(cLandProvider), S("CDSSelectLand"));
    // Two datasets on the same provider, because each is opened with its own "P_TYPE" in
    // InitDataModule.
    FCodesIS = CreateClientDataSet(S(cCodeProvider), S("CDSInkomenssituatie"));
    FCodesRN = CreateClientDataSet(S(cCodeProvider), S("CDSResultaatNiveautest"));
    AddReportDef(S("M@atrix fiche"), S("fmatrix.arf"), true);
    // Comes last: the editors bind to FDSMatrix and the country editor to FLanden, so both have to
    // exist by now.
    BuildControls();
}

void TCursistMatrixForm::BuildControls()
{
    auto* bar = Named<QToolBar>(S("TBMatrix"), this);
    bar->addActions(RecordActions());

    // One style text for all editors. A white preference colour, for example, gives
    // "background-color: #ffffff;".
    const QString kleur = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::MatrixKleur()).name());
    QList<QWidget*> editors;
    // The label gets no text here, just the field it belongs to; the date and check box helpers
    // take their caption as an argument instead.
    const auto label = [this](const char* field) {
        auto* l = new TQumoFieldLabel(this);
        l->Bind(FDSMatrix, S(field));
        return l;
    };
    const auto datum = [&](QFormLayout* form, const char* field, const char* name, const char* caption) {
        auto* editor = Basescreens::DateBox(this, S(name));
        editor->Bind(FDSMatrix, S(field));
        form->addRow(S(caption), editor);
        editors << editor;
        return editor;
    };
    // Returns the combo so that a caller can still hide it or change its label. The type is the
    // code table the choices come from.
    const auto code = [&](QFormLayout* form, const char* field, const char* type, const char* name) {
        auto* combo = Named<TQumoParamLookupCombo>(S(name), this);
        combo->SetParamType(S(type));
        combo->Bind(FDSMatrix, S(field));
        form->addRow(label(field), combo);
        editors << combo;
        return combo;
    };
    // A code of the table kept as the code itself.
    const auto codeTekst = [&](QFormLayout* form, const char* field, const char* name) {
        // The combo has no choices yet. InitDataModule looks it up by this object name and sets
        // them, and a name it does not know leaves the combo empty.
        auto* combo = Named<TQumoDBComboBox>(S(name), this);
        combo->Bind(FDSMatrix, S(field));
        form->addRow(label(field), combo);
        editors << combo;
        return combo;
    };
    // The field holds "+" or "-" as text, the same two values AfterInsert writes. The colour sits
    // on a panel around the box, and the selector on the panel's object name, as in
    // "#CBInformeleKennisPanel { ... }", keeps the style from spreading to the child widgets. The
    // panel is not added to the editors, since the colour loop at the end would replace this style
    // with the plain one.
    const auto vinkje = [&](QFormLayout* form, const char* field, const char* name, const char* caption) {
        auto* panel = Named<QWidget>(S(name) + S("Panel"), this);
        panel->setAutoFillBackground(true);
        panel->setStyleSheet(S("#%1 { %2 }").arg(panel->objectName(), kleur));
        auto* panelLayout = new QHBoxLayout(panel);
        auto* box = Named<TQumoDBCheckBox>(S(name), panel);
        box->setText(S(caption));
        box->SetValueChecked(S("+"));
        box->SetValueUnchecked(S("-"));
        box->Bind(FDSMatrix, S(field));
        panelLayout->addWidget(box);
        form->addRow(panel);
    };

    auto* pages = Named<QTabWidget>(S("PCMatrix"), this);
    auto* personalia = Named<QWidget>(S("TSPersonalia"), pages);
    auto* fp = new QFormLayout(personalia);
    datum(fp, "LX_DATUMAANKOMSTBELGIE", "EDDatumAankomst", "Datum &aankomst Belgie");
    code(fp, "LX_WERKSITUATIE_FKP", "MXWE", "LCWerksituatie");
    code(fp, "LX_VERWIJZING_FKP", "MXVE", "LCVerwijzing")->setVisible(false);
    auto* inkomen = codeTekst(fp, "LX_INKOMENSSITUATIE_FKP", "CBInkomenssituatie");
    inkomen->setVisible(false);
    code(fp, "LX_VERBLIJFSDOCUMENT_FKP", "MXVD", "LCVerblijfsdocument");
    {
        auto* id = Named<TQumoDBEdit>(S("EDMatrixID"), this);
        id->setReadOnly(true);
        id->Bind(FDSMatrix, S("LX_MATRIXID"));
        fp->addRow(S("M@trix ID"), id);
        editors << id;
    }
    code(fp, "LX_MOEDERTAAL_FKP", "MXTA", "LCMoedertaal");
    {
        // Both language combos draw on code type "MXTA". The row's label is fetched back from the
        // layout to give it another text than the other rows get; the cast yields null if the
        // layout holds no label there.
        auto* contact = code(fp, "LX_CONTACTTAAL_FKP", "MXTA", "LCContacttaal");
        if (auto* l = qobject_cast<QLabel*>(fp->labelForField(contact)))
            l->setText(S("Taal eerste contact"));
    }
    code(fp, "LX_DOELGROEP_FKP", "MXDG", "LCDoelgroep");
    code(fp, "LX_KENNISALFABET_FKP", "MXKA", "LCKennisAlfabet");
    code(fp, "LX_VOORKEURLESMOMENT_FKP", "MXVL", "LCVoorkeurLesmoment");
    vinkje(fp, "LX_INFORMELEKENNISNEDERLANDS", "CBInformeleKennis", "Informele kennis Nederlands");
    {
        auto* plaats = Named<TSelectGemeenteFrame>(S("FraVoorkeurPlaats"), this);
        plaats->Bind(FDSMatrix, S("LX_VOORKEURPLAATS_FK"));
        fp->addRow(S("Voorkeur locatie"), plaats);
        editors << plaats;
    }
    pages->addTab(personalia, S("Personalia"));

    auto* scholing = Named<QWidget>(S("TSScholing"), pages);
    auto* fs = new QFormLayout(scholing);
    code(fs, "LX_AFGELEGDETEST_FKP", "MXTT", "LCAfgelegdeTest")->setVisible(false);
    datum(fs, "LX_NIVEAUTESTDATUM", "EDNiveautestDatum", "Niveautest datum");
    codeTekst(fs, "LX_NIVEAUTESTRESULTAAT_FKP", "CBResultaatNiveautest");
    vinkje(fs, "LX_ANDERONDERWIJS", "CBAnderOnderwijs", "Volgt nog ander onderwijs");
    datum(fs, "LX_COVAARDATUM", "EDCovaarDatum", "COVAAR test datum");
    {
        // Points scored and maximum share one form row, so they need a container; its zero margins
        // keep the row in line with the others.
        auto* box = new QWidget(this);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto* behaald = Named<TQumoDBEdit>(S("EDCovaarBehaald"), box);
        behaald->Bind(FDSMatrix, S("LX_COVAARBEHAALDEPUNTEN"));
        auto* max = Named<TQumoDBEdit>(S("EDCovaarMax"), box);
        max->Bind(FDSMatrix, S("LX_COVAARMAXPUNTEN"));
        boxLayout->addWidget(behaald);
        boxLayout->addWidget(new QLabel(S("/"), box));
        boxLayout->addWidget(max);
        fs->addRow(S("Punten"), box);
        editors << behaald << max;
    }
    code(fs, "LX_OPLEIDINGSNIVEAU_FKP", "MXSN", "LCOpleidingsniveau");
    {
        auto* land = Named<TQumoLookupEdit>(S("LEPlaatsDiploma"), this);
        // The field stores "LN_ID" while the user sees "LN_NAAM". The list stays closed until
        // InitDataModule opens it.
        land->SetLookupDataSet(FLanden, S("LN_ID"), S("LN_NAAM"));
        land->Bind(FDSMatrix, S("LX_PLAATSDIPLOMA_FK"));
        land->SetSearchTitle(S("Selecteer een land"));
        fs->addRow(label("LX_PLAATSDIPLOMA_FK"), land);
        editors << land;
    }
    code(fs, "LX_TOEKOMSTPERSPECTIEF_FKP", "MXTP", "LCToekomstperspectief");
    {
        auto* jaren = Named<TQumoDBEdit>(S("EDAantalJarenScholing"), this);
        jaren->Bind(FDSMatrix, S("LX_AANTALJARENSCHOLING"));
        fs->addRow(label("LX_AANTALJARENSCHOLING"), jaren);
        editors << jaren;
    }
    code(fs, "LX_SCHOLINGSGRAAD_FKP", "MXSG", "LCScholingsgraad");
    pages->addTab(scholing, S("Scholing"));

    // Runs after both tabs are built so that the list is complete; an editor made later would miss
    // the colour.
    for (QWidget* editor : std::as_const(editors))
        editor->setStyleSheet(kleur);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(pages, 1);
}

// Relies on the constructor having built the combos, because they are looked up by name among the
// children.
void TCursistMatrixForm::InitDataModule()
{
    FLanden->Open();
    // The two codes kept as text list the codes of their tables.
    const std::pair<TQumoClientDataSet*, const char*> lijsten[] = {{FCodesIS, "MXIS"}, {FCodesRN, "MXRN"}};
    const char* namen[] = {"CBInkomenssituatie", "CBResultaatNiveautest"};
    for (int i = 0; i < 2; ++i) {
        TQumoClientDataSet* codes = lijsten[i].first;
        // Closed first so that the open below fetches the rows for the type just set, also when
        // this method runs again.
        codes->Close();
        codes->ParamByName(S("P_TYPE"))->SetAsString(S(lijsten[i].second));
        codes->Open();
        // Shown texts and stored values are parallel lists that both start with an empty entry,
        // which lets the user choose no code. A code "A" described as "Werk" shows as "A (Werk)"
        // and is stored as "A".
        QStringList items{QString()};
        QStringList values{QString()};
        for (codes->First(); !codes->Eof(); codes->Next()) {
            const QString code = codes->FieldByName(S("P_CODE"))->AsString();
            items << S("%1 (%2)").arg(code, codes->FieldByName(S("P_OMSCHRIJVING"))->AsString());
            values << code;
        }
        if (auto* combo = findChild<TQumoDBComboBox*>(S(namen[i])))
            combo->SetItems(items, values);
    }
    // Without a master browser there is no participant to wait for, so the dataset is opened here;
    // with one, the opening is left to the master handling.
    if (!FMatrix->Active() && MasterBrowserSource() == nullptr)
        FMatrix->Open();
}

// The participant comes from the dataset parameter, as the new row has no values of its own to
// take it from. The check boxes get a definite "+" or "-", because an untouched box would
// otherwise leave a required field empty.
void TCursistMatrixForm::AfterInsert(TDataSet& dataSet)
{
    // The row belongs to the participant the screen stands on.
    dataSet.FieldByName(S("LX_LEERLING_FK"))->SetValue(FMatrix->ParamByName(S("LL_ID"))->Value());
    dataSet.FieldByName(S("LX_INFORMELEKENNISNEDERLANDS"))->SetAsString(S("+"));
    dataSet.FieldByName(S("LX_ANDERONDERWIJS"))->SetAsString(S("-"));
    // Fills in zero just when nothing is there yet, so a value the row already received is kept.
    if (dataSet.FieldByName(S("LX_AANTALJARENSCHOLING"))->IsNull())
        dataSet.FieldByName(S("LX_AANTALJARENSCHOLING"))->SetAsInteger(0);
}

void TCursistMatrixForm::DoOnGetPrintParams(QStringList& params)
{
    // For participant 42 this adds "LL_ID=42". Without a row the parameter is left out and the
    // base class receives the list as it came.
    if (FMatrix->Active() && !FMatrix->IsEmpty())
        params << S("LL_ID=") + FMatrix->FieldByName(S("LX_LEERLING_FK"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TCursistMatrixForm::GetReportFileName(const QString& reportName)
{
    return Cursrapporten::Bestand(TQumoDBForm::GetReportFileName(reportName));
}
