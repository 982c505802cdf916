/*
 * Shows the scores of one class in an editable grid and keeps the changes locally until Verwerken
 * applies them. The functions in Vwopunten convert between the stored percentage and the scale the
 * user works in, and derive result code and date. Choosing a class runs through KlasGewijzigd,
 * which settles pending changes before it loads the module variants and opens the points. A
 * changed score passes through ScoreUitTekst and ScoreGewijzigd, and VoorPost completes the row.
 * InitDataModule must have looked up the result ids before rows are edited. FKlasID, FIMVID and
 * FPuntScale hold the current choices for loading, filtering, display and printing.
 */
#include "Frmvwopunten.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwoloopbaan.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"
#include "widgets/Sluitvraag.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cModVarProvider = "DSPSelectVWOKlasIngModVar";
constexpr auto cEvaluatieType = "VWER";
constexpr auto cShippedReports = ":/adultcourses/results/reports";
constexpr auto cSettings = ".Settings";
constexpr auto cOldSettings = "Settings";

// InitDataModule looks up the id of each of these four codes and raises an error when one is
// missing, so the rest of the form can use the ids without testing them.
constexpr auto cGeslaagd = "GESLAAGD";
constexpr auto cNietGeslaagd = "NT_GESLAAGD";
constexpr auto cOnbekend = "?";
constexpr auto cNietDeelgenomen = "NT_DEELGENOMEN";

constexpr auto cOnbekendVraag = "Er zijn nog evaluatieresultaten met een onbekende waarde. Wilt u deze "
                                "evaluatieresultaten automatisch opvullen als \"Niet deelgenomen\"?";
constexpr auto cSluitVraag = "Er zijn nog wijzigingen die niet zijn verwerkt. \r\nWenst u deze te verwerken "
                             "alvorens het scherm te sluiten?";

// The effective score of the current row: the second sitting when it is
// filled, else the first.
QVariant EffectieveScore(TDataSet& ds)
{
    // Only an empty second score falls back to the first. A second score of 0 is filled in, so 0
    // after a first score of 60 counts as 0.
    TField* tweede = ds.FieldByName(S("VL_SCORETWEEDEZIT"));
    return tweede->IsNull() ? ds.FieldByName(S("VL_SCORE"))->Value() : tweede->Value();
}

} // namespace

namespace Vwopunten {

// Limits a combo box index to a known scale. Everything other than the two special scales,
// including the -1 of a combo box without a selection, becomes the percentage scale.
int Schaal(int index)
{
    return index == SchaalLestijden || index == SchaalAangepast ? index : SchaalProcent;
}

// Gives the highest score that can be typed in this scale. A row with 40 lesson periods has
// maximum 40 in the periods scale; in the custom scale the text "20" gives 20, and text that is no
// whole number falls back to 100.
double Maximum(int schaal, int lestijden, const QString& maximumTekst)
{
    switch (Schaal(schaal)) {
    case SchaalLestijden:
        return lestijden;
    case SchaalAangepast: {
        bool ok = false;
        const int maximum = maximumTekst.trimmed().toInt(&ok);
        return ok ? maximum : 100;
    }
    default:
        return 100;
    }
}

// Turns a stored percentage into the text of the chosen scale: 75 with maximum 20 becomes 75 * 20
// / 100 = 15. An empty score stays empty text and does not become 0.
QString ToonScore(const QVariant& opgeslagen, int schaal, double maximum, int decimalen, bool leerkracht)
{
    if (opgeslagen.isNull())
        return QString();
    double waarde = opgeslagen.toDouble();
    if (Schaal(schaal) != SchaalProcent)
        waarde = waarde * maximum / 100.0;
    // A 0 in the pattern forces a digit and a # shows one only when it is there. With two
    // decimals, 15 therefore gets trailing zeros in the class list but appears as plain 15 for a
    // teacher.
    static const char* const klas[] = {"##0", "##0.0", "##0.00"};
    static const char* const leraar[] = {"###", "###.#", "###.##"};
    // The number of decimals is used as an array index, so it is held between 0 and 2.
    const int d = std::clamp(decimalen, 0, 2);
    return Sysutils::FormatFloat(S(leerkracht ? leraar[d] : klas[d]), waarde);
}

// The reverse of ToonScore: reads typed text in the current scale and returns the percentage to
// store. Empty text gives a null value, which clears the score.
QVariant ScoreUitTekst(const QString& tekst, int schaal, double maximum)
{
    QString getypt = tekst.trimmed();
    if (getypt.isEmpty())
        return QVariant();
    // Both keys stand for the decimal separator.
    const QChar scheiding = DefaultFormatSettings().DecimalSeparator;
    getypt.replace(QLatin1Char(','), scheiding).replace(QLatin1Char('.'), scheiding);
    double waarde = 0;
    if (!Sysutils::TryStrToFloat(getypt, waarde))
        Qumoutils::RaiseClientError(S("'%s' is geen geldige score."), {tekst});
    // Compared in the typed scale, before conversion. With maximum 20, a typed 20 is accepted and
    // stored as 100, while 21 is refused.
    if (waarde > maximum)
        Qumoutils::RaiseClientError(S("Waarde is groter dan de max. toegelaten waarde."));
    // Rounds to three decimals: 7 out of 30 is 23.3333... and is stored as 23.333. Shown again,
    // that is 6.9999, which rounds back to 7 at two decimals at most. The test on 0 prevents a
    // division by zero.
    if (Schaal(schaal) != SchaalProcent && maximum != 0)
        return std::round(waarde * 100.0 / maximum * 1000.0) / 1000.0;
    return waarde;
}

// Expects the stored percentage, not the score as typed. The pass mark is 50 itself: 10 out of 20
// is stored as 50 and passes, 9.5 out of 20 is stored as 47.5 and does not.
QString EvaluatieCode(const QVariant& score)
{
    if (score.isNull())
        return S(cOnbekend);
    return score.toDouble() < 50 ? S(cNietGeslaagd) : S(cGeslaagd);
}

// Takes the earlier of today and the end date. With an end of 30 June, saving on 5 July gives 30
// June and saving on 20 June gives 20 June; without a valid end date it is today.
QDate EvaluatieDatum(const QDate& vandaag, const QDate& einde)
{
    return einde.isValid() && einde < vandaag ? einde : vandaag;
}

} // namespace Vwopunten

using namespace Vwopunten;

// --- the screen

TVWOPuntenForm::TVWOPuntenForm(QWidget* parent, const char* klassenProvider, const char* puntenProvider)
    : TQumoDBForm(parent)
{
    FKlassen = CreateClientDataSet(S(klassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FKlassen->SetIndexFieldNames(S("VWK_CODE"));
    // A new list (another institution or teacher) without the chosen class
    // lets the class go.
    FKlassen->AfterOpen = [this](TDataSet& ds) {
        // While OpenKlassen reloads the list, FKlasTerug is set and this handler stays out of the
        // way, because OpenKlassen puts the choice back and checks it itself.
        if (FKlasTerug || FKlasID <= 0 || !ds.Lookup(S("VWK_ID"), QVariant(FKlasID), S("VWK_ID")).isNull())
            return;
        RunUserAction([this] { FLUKlas->SetLookupID(-1); });
    };
    FModVars = CreateClientDataSet(S(cModVarProvider), S("CDSModVars"));
    FModVars->SetReadOnly(true);
    FModVars->SetIndexFieldNames(S("VOM_CODE"));
    // The cast keeps the derived type, which ZoekCode needs for IDFromCode.
    FEvaluaties = static_cast<TVWOParamsClientDataset*>(
        AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cEvaluatieType))));
    FEvaluaties->SetName(S("CDSEvaluaties"));

    FPunten = CreateClientDataSet(S(puntenProvider), S("CDSPunten"));
    FPunten->SetIDField(S("VL_ID"));
    // Posted rows stay in the client dataset until Verwerken calls ApplyUpdates. HeeftWijzigingen
    // relies on this when it reads ChangeCount.
    FPunten->SetAutoCommit(false);
    FPunten->SetChangedByField(S("VL_VERANDERDDOOR"));
    FPunten->SetChangedOnField(S("VL_VERANDERDOP"));
    FPunten->AddCalcField(S("VL_MAX"), TFieldType::ftFloat);
    FPunten->AddCalcField(S("HEEFT2DEZIT"), TFieldType::ftString, 1);
    FPunten->AddCalcField(S("GEDELIBEREERD"), TFieldType::ftString, 1);
    // The two scores as shown, for the prints.
    FPunten->AddCalcField(S("SCORE_TOON"), TFieldType::ftString, 20);
    FPunten->AddCalcField(S("SCORETWEEDEZIT_TOON"), TFieldType::ftString, 20);
    FPunten->AddLookupField(S("EVALUATIERESULTAAT"), TFieldType::ftString, 255, S("VL_EVALUATIERESULTAAT_FK"),
                            FEvaluaties, S("P_ID"), S("P_OMSCHRIJVING"));
    // Uses FSEDecimalen and, through RijMaximum, FEDMaximum. Both are created further down, so
    // FPunten must not be opened before the constructor has finished.
    FPunten->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("VL_MAX"))->SetAsFloat(RijMaximum(ds));
        const int vlaggen = ds.FieldByName(S("VL_FLAGS"))->AsInteger();
        ds.FieldByName(S("HEEFT2DEZIT"))->SetAsString(Qumoutils::Boolchars(Vwoloopbaan::HeeftTweedeZit(vlaggen)));
        ds.FieldByName(S("GEDELIBEREERD"))
            ->SetAsString(Qumoutils::Boolchars((vlaggen & Vwoloopbaan::VlagGedelibereerd) != 0));
        const double maximum = RijMaximum(ds);
        // Uses the same conversion as the OnGetText handlers set in PuntenGeopend, so a print
        // shows the scores exactly as the grid does.
        ds.FieldByName(S("SCORE_TOON"))
            ->SetAsString(ToonScore(ds.FieldByName(S("VL_SCORE"))->Value(), FPuntScale, maximum, FSEDecimalen->value(),
                                    Leerkracht()));
        ds.FieldByName(S("SCORETWEEDEZIT_TOON"))
            ->SetAsString(ToonScore(ds.FieldByName(S("VL_SCORETWEEDEZIT"))->Value(), FPuntScale, maximum,
                                    FSEDecimalen->value(), Leerkracht()));
    };
    FPunten->AfterOpen = [this](TDataSet& ds) { PuntenGeopend(ds); };
    FPunten->BeforePost = [this](TDataSet& ds) { VoorPost(ds); };
    FPunten->AfterPost = [this](TDataSet&) { UpdateActions(); };
    FPunten->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSPunten = CreateDataSource(FPunten);
    // Catches the moment a row goes into edit, before anything is posted, so that processing is
    // available from the first change.
    FDSPunten->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSPunten);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    Screenrights::NoInsertOrDelete(*this);

    FAProcess = Basescreens::NewAction(this, S("Verwer&ken"), S("AProcess"), [this] { Verwerken(); });

    auto* layout = new QVBoxLayout(this);
    FBoven = new QVBoxLayout();
    layout->addLayout(FBoven);
    using Buddylabel::Label;

    auto* klasRij = new QHBoxLayout();
    FLUKlas = Named<TQumoLookupEdit>(S("LUKlas"), this);
    FLUKlas->SetLookupDataSet(FKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLUKlas->OnChange = [this] { KlasGewijzigd(); };
    klasRij->addWidget(Label(S("&Klas"), FLUKlas->Editor(), this));
    klasRij->addWidget(FLUKlas, 1);
    FLUModVar = Named<TQumoLookupEdit>(S("LUModVar"), this);
    FLUModVar->SetLookupDataSet(FModVars, S("IMV_ID"), S("VOM_CODE"));
    FLUModVar->OnChange = [this] { ModVarGewijzigd(); };
    klasRij->addWidget(Label(S("&Ing. mod. var."), FLUModVar->Editor(), this));
    klasRij->addWidget(FLUModVar, 1);
    FBoven->addLayout(klasRij);

    auto* schaalRij = new QHBoxLayout();
    FCBSchaling = Named<QComboBox>(S("CBSchaling"), this);
    FCBSchaling->addItems({S("100 (Procent)"), S("Aantal uren eenheid"), S("Aangepast")});
    // Set before the signal is connected, so SchaalGewijzigd does not run while the rest of the
    // form is still being built.
    FCBSchaling->setCurrentIndex(SchaalProcent);
    connect(FCBSchaling, &QComboBox::currentIndexChanged, this,
            [this](int) { RunUserAction([this] { SchaalGewijzigd(); }); });
    FEDMaximum = Named<QLineEdit>(S("EDMaximum"), this);
    // In a Qt input mask a 9 demands a digit, so a two-digit maximum such as 20 is not acceptable
    // input and sends no editingFinished. The textEdited handler below is what picks it up.
    FEDMaximum->setInputMask(S("999"));
    FEDMaximum->setMaximumWidth(60);
    FEDMaximum->setEnabled(false);
    connect(FEDMaximum, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { HerberekenMaximum(); }); });
    connect(FEDMaximum, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        bool ok = false;
        // Redraws only above 10, so the first digit of a longer number does not yet rescale the
        // grid: typing 150 does nothing at 1 and redraws at 15 and at 150. Text that is no number
        // converts to 0 and is ignored.
        if (tekst.trimmed().toInt(&ok) > 10 && ok)
            RunUserAction([this] { HerberekenMaximum(); });
    });
    FSEDecimalen = Named<QSpinBox>(S("SEDecimalen"), this);
    FSEDecimalen->setRange(0, 2);
    FSEDecimalen->setValue(2);
    // Decimals affect only how scores are shown, so repainting is enough and no row is changed.
    connect(FSEDecimalen, &QSpinBox::valueChanged, this, [this](int) {
        if (FGrid)
            FGrid->Model().Invalidate();
    });
    FCBUitgeschreven =
        Named<QCheckBox>(S("CBUitgeschreven"), S("Voortijdig uitgeschreven cursisten ook tonen"), this);
    FCBUitgeschreven->setChecked(true);
    // The clicked signal comes from the user only, not from setChecked. DoRestoreQumoFormSettings
    // therefore applies the filter itself after restoring the box.
    connect(FCBUitgeschreven, &QCheckBox::clicked, this, [this] { RunUserAction([this] { PasFilterToe(); }); });
    schaalRij->addWidget(Label(S("Schaling"), FCBSchaling, this));
    schaalRij->addWidget(FCBSchaling);
    schaalRij->addWidget(Label(S("Maximum"), FEDMaximum, this));
    schaalRij->addWidget(FEDMaximum);
    schaalRij->addWidget(Label(S("Decimalen"), FSEDecimalen, this));
    schaalRij->addWidget(FSEDecimalen);
    schaalRij->addWidget(FCBUitgeschreven);
    schaalRij->addStretch(1);
    layout->addLayout(schaalRij);

    auto* tools = Named<QToolBar>(S("TBActies"), this);
    tools->addWidget(Basescreens::ActionButton(this, FAProcess, S("BProcess")));
    layout->addWidget(tools);

    FGrid = Named<TQumoDBgrid>(S("GRPunten"), this);
    FGrid->SetDataSource(FDSPunten);
    FGrid->SetReadOnly(false);
    FGrid->SetEditColumn(S("VL_SCORE"));
    FGrid->SetEditColumn(S("VL_SCORETWEEDEZIT"));
    FGrid->SetEditColumn(S("VL_SCORETEKST"));
    // Picking a description stores that row's P_ID in VL_EVALUATIERESULTAAT_FK; the shown column
    // is itself only a lookup on that key.
    FGrid->SetLookupColumn(S("EVALUATIERESULTAAT"), FEvaluaties, {S("P_OMSCHRIJVING"), S("P_CODE")},
                           {{S("VL_EVALUATIERESULTAAT_FK"), S("P_ID")}});
    FGrid->SetCheckBoxColumn(S("HEEFT2DEZIT"));
    FGrid->SetCheckBoxColumn(S("GEDELIBEREERD"));
    // The name columns sort on their sort forms.
    FGrid->OnGetSortField = [](QString& veld) {
        if (veld == QLatin1String("LL_NAAM") || veld == QLatin1String("LL_VOORNAAM"))
            veld += S("SORT");
    };
    // Enter while editing goes on to the same column of the next row.
    connect(FGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's delegates close with this hint after Enter. Tab and Escape use other hints
                // and keep their normal behaviour.
                if (hint != QAbstractItemDelegate::SubmitModelCache)
                    return;
                const QModelIndex huidig = FGrid->currentIndex();
                const QModelIndex volgende = huidig.sibling(huidig.row() + 1, huidig.column());
                // On the last row there is no next index, so the cursor stays where it is.
                if (volgende.isValid())
                    RunUserAction([this, volgende] { FGrid->setCurrentIndex(volgende); });
            });
    layout->addWidget(FGrid, 1);

    auto* vlaggen = new QHBoxLayout();
    FCFTweedeZit = Named<TQumoDBCheckFlags>(S("CFTweedeZit"), this);
    FCFTweedeZit->setText(S("Heeft 2de zit?"));
    // This box and the next are bound to VL_FLAGS, the field from which OnCalcFields derives the
    // HEEFT2DEZIT and GEDELIBEREERD columns. The flags are thus edited here and only displayed in
    // the grid.
    FCFTweedeZit->Bind(FDSPunten, S("VL_FLAGS"), 6);
    FCFGedelibereerd = Named<TQumoDBCheckFlags>(S("CFGedelibereerd"), this);
    FCFGedelibereerd->setText(S("Gedelibereerd"));
    FCFGedelibereerd->Bind(FDSPunten, S("VL_FLAGS"), 7);
    vlaggen->addWidget(FCFTweedeZit);
    vlaggen->addWidget(FCFGedelibereerd);
    vlaggen->addStretch(1);
    layout->addLayout(vlaggen);
    UpdateActions();

    // The lists of both screens; the class screen adds its own after them.
    AddReportDef(S("Puntenlijst"), S("VWOpuntenlijst.arf"), true);
    AddReportDef(S("Deliberatielijst"), S("VWOdeliberatielijst.arf"));
    AddReportDef(S("Proces verbaal"), S("VWOpv.arf"));
}

// Turns a result code into its id and stops with an error when there is none, so a negative id
// never reaches the rows.
int TVWOPuntenForm::ZoekCode(const char* code)
{
    const qint64 id = FEvaluaties->IDFromCode(S(code));
    if (id < 0)
        Qumoutils::RaiseClientError(S("Geen evaluatieresultaat voor code ") + S(code));
    return int(id);
}

void TVWOPuntenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // Has to be open before the lookups below. ScoreGewijzigd, VoorPost and Verwerken all compare
    // against the ids found here.
    FEvaluaties->Open();
    FGeslaagd = ZoekCode(cGeslaagd);
    FNietGeslaagd = ZoekCode(cNietGeslaagd);
    FOnbekend = ZoekCode(cOnbekend);
    FNietDeelgenomen = ZoekCode(cNietDeelgenomen);
    FSJID = Adminprefs::WerkJaarID();
}

QString TVWOPuntenForm::SluitVraag() const { return S(cSluitVraag); }

QString TVWOPuntenForm::ScoreTekst(const QVariant& score) const
{
    return score.isNull() ? QString() : Admtypes::GetScoreOmschrijving(float(score.toDouble()));
}

// Worked out per row, because the number of lesson periods can differ between the modules in one
// class.
double TVWOPuntenForm::RijMaximum(TDataSet& ds) const
{
    return Maximum(FPuntScale, ds.FieldByName(S("VMV_LESTIJDENORGANISATIE"))->AsInteger(), FEDMaximum->text());
}

// An edit that has not been posted is not yet in ChangeCount, so the edit state is tested as well.
// Otherwise closing during an edit would skip the question.
bool TVWOPuntenForm::HeeftWijzigingen() const
{
    return FPunten->Active() && (FPunten->ChangeCount() > 0 || FPunten->State() == dsEdit);
}

void TVWOPuntenForm::UpdateActions()
{
    if (FAProcess)
        FAProcess->setEnabled(HeeftWijzigingen());
}

// --- the classes and their points

void TVWOPuntenForm::OpenKlassen()
{
    // Remembered before the list is closed, so that the same class can be chosen again after
    // reloading with new parameters.
    const qint64 klas = FLUKlas->GetLookupID();
    FKlassen->Close();
    ZetKlasParams();
    FKlasTerug = true;
    try {
        FKlassen->Open();
    } catch (...) {
        // The flag must go down on failure too. If it stayed up, KlasGewijzigd would return at
        // once for every later choice of class.
        FKlasTerug = false;
        throw;
    }
    FLUKlas->SetLookupID(klas);
    FKlasTerug = false;
    // Differs only when the old class could not be put back. The change handling that was held off
    // during the reload then runs after all.
    if (FLUKlas->GetLookupID() != FKlasID)
        KlasGewijzigd();
}

void TVWOPuntenForm::KiesKlas(qint64 klas) { FLUKlas->SetLookupID(klas); }

// Handles a new class in a fixed order: pending changes are saved, dropped or kept first, and only
// then are FKlasID and the data replaced. Reloading first would lose the edits the question is
// about.
void TVWOPuntenForm::KlasGewijzigd()
{
    if (FKlasTerug)
        return;
    const int nieuw = int(FLUKlas->GetLookupID());
    if (nieuw == FKlasID)
        return;
    if (HeeftWijzigingen()) {
        switch (Qumodlg::MessageDlg(SluitVraag(), mtWarning, {mbYes, mbNo, mbCancel})) {
        case mrYes:
            // Saves without the question about unknown results. If saving raises an error, the
            // lines below are not reached and the points of the old class stay loaded.
            Verwerken(false);
            break;
        case mrNo:
            DiscardChanges();
            break;
        default:
            // The points of the previous class stay loaded.
            FKlasTerug = true;
            FLUKlas->SetLookupID(FKlasID);
            FKlasTerug = false;
            return;
        }
    }
    FKlasID = nieuw;
    // The module variant belongs to the previous class. Kept in the filter, it could hide the rows
    // of the new one.
    FIMVID = -1;
    FLUModVar->SetLookupID(-1);
    FEDMaximum->setText(S("100"));
    FModVars->Close();
    FModVars->ParamByName(S("VWK_ID"))->SetValue(FKlasID);
    FModVars->Open();
    OpenPunten();
}

void TVWOPuntenForm::OpenPunten()
{
    FPunten->Close();
    FPunten->ParamByName(S("VWK_ID"))->SetValue(FKlasID);
    // Not every points provider has this parameter, hence FindParam. Its value comes from the
    // current master row, or is -1 when there is no master or it lacks the field.
    if (TParam* ps = FPunten->FindParam(S("PS_ID")))
        ps->SetValue(MasterBrowserSource() && MasterBrowserSource()->DataSet()
                             && MasterBrowserSource()->DataSet()->FindField(S("PS_ID"))
                         ? MasterBrowserSource()->DataSet()->FieldByName(S("PS_ID"))->Value()
                         : QVariant(-1));
    FPunten->Open();
    UpdateActions();
}

void TVWOPuntenForm::PuntenGeopend(TDataSet& ds)
{
    ds.SetDisplayLabels({{"LL_NAAM", "Naam "},
                         {"LL_VOORNAAM", "Voornaam "},
                         {"VL_SCORE", "Score "},
                         {"VL_SCORETWEEDEZIT", "Score tweede zit"},
                         {"VL_MAX", "Max"},
                         {"VL_SCORETEKST", "Scoretekst "},
                         {"EVALUATIERESULTAAT", "Evaluatieresultaat"},
                         {"HEEFT2DEZIT", "Heeft 2de zit?"},
                         {"VOM_OMSCHRIJVING", "Module"},
                         {"GEDELIBEREERD", "Gedelibereerd"},
                         {"VL_STOPZETTINGSDATUM", "Stopzettingsdatum"}});
    ds.HideFields({"VL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "VL_EVALUATIERESULTAAT_FK", "VL_EVALUATIERESULTAATDATUM",
                   "VL_TOT", "VL_FLAGS", "VL_INGVWOMODULEVARIANT_FK", "VMV_LESTIJDENORGANISATIE", "IMV_TOT",
                   "IMV_LESTOT", "VL_VERANDERDDOOR", "VL_VERANDERDOP", "SCORE_TOON", "SCORETWEEDEZIT_TOON"});
    ds.FieldByName(S("VL_STOPZETTINGSDATUM"))->SetVisible(Leerkracht());
    ds.FieldByName(S("VL_MAX"))->SetVisible(FPuntScale == SchaalLestijden);
    for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "VL_MAX", "VOM_OMSCHRIJVING", "VL_STOPZETTINGSDATUM"})
        ds.FieldByName(S(veld))->SetReadOnly(true);
    for (const char* veld : {"VL_SCORE", "VL_SCORETWEEDEZIT"}) {
        TField* score = ds.FieldByName(S(veld));
        // Display and input use the same scale and row maximum, so they mirror each other: with
        // maximum 20, typing 15 stores 75, and 75 is shown as 15.
        score->OnGetText = [this](TField& field, QString& tekst, bool) {
            tekst = ToonScore(field.Value(), FPuntScale, RijMaximum(*field.DataSet()), FSEDecimalen->value(),
                              Leerkracht());
        };
        score->OnSetText = [this](TField& field, const QString& tekst) {
            field.SetValue(ScoreUitTekst(tekst, FPuntScale, RijMaximum(*field.DataSet())));
        };
        // Set on both score fields, because a change in either can alter the effective score and
        // with it the text and the result.
        score->OnChange = [this](TField& field) { ScoreGewijzigd(*field.DataSet()); };
    }
    ZetKolomVolgorde();
    PasFilterToe();
    UpdateActions();
}

void TVWOPuntenForm::ZetKolomVolgorde()
{
    // The looked-up result and the two flags come after the read columns
    // unless placed.
    FGrid->SetColumnOrder({S("LL_NAAM"), S("LL_VOORNAAM"), S("VL_SCORE"), S("VL_SCORETWEEDEZIT"), S("VL_MAX"),
                           S("VL_SCORETEKST"), S("EVALUATIERESULTAAT"), S("HEEFT2DEZIT"), S("VOM_OMSCHRIJVING"),
                           S("GEDELIBEREERD"), S("VL_STOPZETTINGSDATUM")});
}

// Derives score text and result from the effective score: a first score of 40 with a second of 60
// gives passed. This happens at every score change, so a result picked by hand earlier is
// overwritten. FScoreBezig stops a nested call while the fields are being set.
void TVWOPuntenForm::ScoreGewijzigd(TDataSet& ds)
{
    if (FScoreBezig)
        return;
    FScoreBezig = true;
    try {
        const QVariant score = EffectieveScore(ds);
        ds.FieldByName(S("VL_SCORETEKST"))->SetAsString(ScoreTekst(score));
        const QString code = EvaluatieCode(score);
        const int id = code == QLatin1String(cGeslaagd) ? FGeslaagd
                       : code == QLatin1String(cNietGeslaagd) ? FNietGeslaagd
                                                              : FOnbekend;
        ds.FieldByName(S("VL_EVALUATIERESULTAAT_FK"))->SetAsInteger(id);
    } catch (...) {
        FScoreBezig = false;
        throw;
    }
    FScoreBezig = false;
    UpdateActions();
}

void TVWOPuntenForm::VoorPost(TDataSet& ds)
{
    TField* resultaat = ds.FieldByName(S("VL_EVALUATIERESULTAAT_FK"));
    // A row without a score is not posted as unknown. Clearing a score first makes ScoreGewijzigd
    // set unknown, and posting then turns that into not participated.
    if (EffectieveScore(ds).isNull() && resultaat->AsInteger() == FOnbekend)
        resultaat->SetAsInteger(FNietDeelgenomen);
    // Comes after the replacement above, so a row that has just become not participated gets a
    // date too. A row that is still unknown keeps the date it had.
    if (!resultaat->IsNull() && resultaat->AsInteger() != FOnbekend)
        ds.FieldByName(S("VL_EVALUATIERESULTAATDATUM"))
            ->SetAsDate(EvaluatieDatum(QDate::currentDate(), ds.FieldByName(S("IMV_TOT"))->AsDate()));
}

// Joins only the conditions that apply. With early leavers hidden and module variant 12 chosen it
// gives "(VL_STOPZETTINGSDATUM IS NULL) AND (VL_INGVWOMODULEVARIANT_FK=12)"; with neither, the
// text is empty.
QString TVWOPuntenForm::PuntenFilter() const
{
    QStringList delen;
    if (!FCBUitgeschreven->isChecked())
        delen << S("(VL_STOPZETTINGSDATUM IS NULL)");
    if (FIMVID > 0)
        delen << S("(VL_INGVWOMODULEVARIANT_FK=%1)").arg(FIMVID);
    return delen.join(S(" AND "));
}

void TVWOPuntenForm::PasFilterToe()
{
    if (FPunten->Active())
        FPunten->MaybeApplyFilter(PuntenFilter());
}

void TVWOPuntenForm::ModVarGewijzigd()
{
    FIMVID = FLUModVar->GetLookupID() > 0 ? int(FLUModVar->GetLookupID()) : -1;
    PasFilterToe();
}

void TVWOPuntenForm::SchaalGewijzigd()
{
    FPuntScale = Schaal(FCBSchaling->currentIndex());
    const bool aangepast = FPuntScale == SchaalAangepast;
    // The enabled state still reflects the previous scale here. The maximum is thus reset to 100
    // only on entering the custom scale, not when that scale was already active.
    if (aangepast && !FEDMaximum->isEnabled())
        FEDMaximum->setText(S("100"));
    FEDMaximum->setEnabled(aangepast);
    HerberekenMaximum();
}

// Changes the display only; stored percentages stay as they are. A stored 75 reads as 15 with
// maximum 20 and as 30 with maximum 40.
void TVWOPuntenForm::HerberekenMaximum()
{
    if (!FPunten->Active())
        return;
    FPunten->FieldByName(S("VL_MAX"))->SetVisible(FPuntScale == SchaalLestijden);
    ZetKolomVolgorde();
    // VL_MAX is calculated from the scale whenever a row is read.
    FGrid->Model().Invalidate();
    FGrid->viewport()->update();
}

// --- processing

void TVWOPuntenForm::Verwerken(bool vraag)
{
    if (!FPunten->Active())
        return;
    // Posting first runs VoorPost on the open row and brings its edit into the change count that
    // is tested at the end.
    if (FPunten->State() == dsEdit)
        FPunten->Post();
    bool onbekend = false;
    {
        FPunten->DisableControls();
        // The search for an unknown result moves the cursor, so the user's row is remembered and
        // restored. The controls are off meanwhile to keep the grid from following along.
        const TBookmark plaats = FPunten->GetBookmark();
        for (FPunten->First(); !FPunten->Eof() && !onbekend; FPunten->Next())
            onbekend = FPunten->FieldByName(S("VL_EVALUATIERESULTAAT_FK"))->AsInteger() == FOnbekend;
        if (FPunten->BookmarkValid(plaats))
            FPunten->GotoBookmark(plaats);
        FPunten->EnableControls();
    }
    if (onbekend) {
        // The answer is kept in FVerwerkAntwoord, so the question is put once and a later run
        // reuses the reply. With vraag false nothing is asked, but an earlier yes still counts.
        if (FVerwerkAntwoord == 0 && vraag)
            FVerwerkAntwoord = Qumodlg::MessageDlg(S(cOnbekendVraag), mtConfirmation, {mbYes, mbNo});
        if (FVerwerkAntwoord == mrYes) {
            FPunten->DisableControls();
            const TBookmark plaats = FPunten->GetBookmark();
            try {
                for (FPunten->First(); !FPunten->Eof(); FPunten->Next()) {
                    if (FPunten->FieldByName(S("VL_EVALUATIERESULTAAT_FK"))->AsInteger() != FOnbekend)
                        continue;
                    FPunten->Edit();
                    FPunten->FieldByName(S("VL_EVALUATIERESULTAAT_FK"))->SetAsInteger(FNietDeelgenomen);
                    // The Post below runs VoorPost, which sets the date again through
                    // EvaluatieDatum, so a module variant that has already ended gets its end date
                    // instead of today.
                    FPunten->FieldByName(S("VL_EVALUATIERESULTAATDATUM"))->SetAsDate(QDate::currentDate());
                    FPunten->Post();
                }
            } catch (...) {
                // Switches the controls back on before the error goes further, as the grid would
                // otherwise stay frozen.
                FPunten->EnableControls();
                throw;
            }
            if (FPunten->BookmarkValid(plaats))
                FPunten->GotoBookmark(plaats);
            FPunten->EnableControls();
        }
    }
    // Any row that fails to apply raises an error carrying the first message, which also stops
    // callers such as KlasGewijzigd from moving on to other data.
    if (FPunten->ChangeCount() > 0 && FPunten->ApplyUpdates(0) > 0) {
        const auto& fouten = FPunten->LastApplyErrors();
        Qumoutils::RaiseClientError(fouten.isEmpty() ? S("De wijzigingen konden niet bewaard worden")
                                                     : fouten.first().Message);
    }
    UpdateActions();
}

// Without changes the form closes without a question. Otherwise the answer is translated into a
// close result, and saving is done by SaveChanges.
TCloseQueryResult TVWOPuntenForm::CloseQuery()
{
    if (!HeeftWijzigingen())
        return TCloseQueryResult::cqDiscard;
    return Sluitvraag::Antwoord(Qumodlg::MessageDlg(SluitVraag(), mtWarning, {mbYes, mbNo, mbCancel}));
}

void TVWOPuntenForm::SaveChanges() { Verwerken(false); }

void TVWOPuntenForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TQumoDBForm::NotifyEvent(event);
    if (!event.Matches(Notifyevents::WerkDatum()))
        return;
    RunUserAction([this] {
        FSJID = Adminprefs::WerkJaarID();
        if (FSJID < 0)
            Qumoutils::RaiseClientError(S("Kon de ID van schooljaar %s niet bepalen"), {Adminprefs::WerkJaarAsString()});
        // The class list is reloaded only if it was already open, and through OpenKlassen, so the
        // chosen class survives when it also occurs in the new list.
        if (FKlassen->Active())
            OpenKlassen();
    });
}

// --- printing and settings

void TVWOPuntenForm::DoOnGetPrintParams(QStringList& params)
{
    // Tells the report the scale: 100 for percentages, the typed maximum for the custom scale, and
    // -1 for lesson periods, where each row has its own maximum and no single number fits.
    QString maxpunt = S("100");
    if (FPuntScale == SchaalLestijden)
        maxpunt = S("-1");
    else if (FPuntScale == SchaalAangepast)
        maxpunt = FEDMaximum->text().trimmed();
    // A class or module variant that has not been chosen is passed as -1, whatever value the field
    // holds.
    params << S("VWK_ID=%1").arg(FKlasID > 0 ? FKlasID : -1) << S("IMV_ID=%1").arg(FIMVID > 0 ? FIMVID : -1)
           << S("IS_ID=%1").arg(InstellingID()) << S("MAXPUNT=") + maxpunt
           << S("UitgeschrevenTonen=") + (FCBUitgeschreven->isChecked() ? S("+") : S("-"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TVWOPuntenForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    SaveFormSettings();
    return true;
}

QString TVWOPuntenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // The print manager is requested only after this initialisation. If there is still none, the
    // plain file name is returned without looking among the shipped reports.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(cShippedReports)) : fileName;
}

void TVWOPuntenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString sectie = section + S(cSettings);
    ini.WriteInteger(sectie, S("Decimals"), FSEDecimalen->value());
    ini.WriteBool(sectie, S("ShowUnsub"), FCBUitgeschreven->isChecked());
}

void TVWOPuntenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString sectie = section + S(cSettings);
    // Moves values from the old section first, so that the reads below find them in the new one.
    MoveOldSettings(ini, S(cOldSettings), sectie, {S("Decimals"), S("ShowUnsub")});
    // The current value serves as the default, so a missing setting changes nothing. The spin box
    // range limits a stored number outside 0 to 2.
    FSEDecimalen->setValue(ini.ReadInteger(sectie, S("Decimals"), FSEDecimalen->value()));
    FCBUitgeschreven->setChecked(ini.ReadBool(sectie, S("ShowUnsub"), FCBUitgeschreven->isChecked()));
    // Ticking the box from code does not send the clicked signal, so the filter is applied here by
    // hand.
    PasFilterToe();
}
