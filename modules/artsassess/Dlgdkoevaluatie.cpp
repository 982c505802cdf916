/*
 * Builds the dialogs in which the evaluation-model screens ask what to copy or enter. Nothing is
 * stored here: a dialog gathers ids, texts or a tick, and the caller reads them after exec()
 * returns, while the dialog still exists. The two shared bases filter a dataset of the caller from
 * their constructor to their destructor, so the dialog has to be gone before the caller relies on
 * that dataset's own rows again. Their derived dialogs supply only texts, field names, the rule
 * for rows left out and sometimes an extra box. The remaining dialogs use no filter and guard
 * their own OK button.
 */
#include "Dlgdkoevaluatie.h"

#include "Dkoevaluatieregels.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts `filter` on the dataset while a dialog is open; the caller keeps
// what was there to put back.
void ZetFilter(TDataSet* dataSet, const std::function<bool(TDataSet&)>& filter, bool& wasFiltered,
               std::function<void(TDataSet&, bool&)>& oud)
{
    // Saved before the early return, because the destructors put both back whether or not a filter
    // was given.
    wasFiltered = dataSet->Filtered();
    oud = dataSet->OnFilterRecord;
    if (!filter)
        return;
    // The handler holds its own copy of the predicate, which therefore outlives the constructor's
    // argument. It takes the place of the caller's handler until HerstelFilter puts that one back.
    dataSet->OnFilterRecord = [filter](TDataSet& rows, bool& accept) { accept = filter(rows); };
    dataSet->SetFiltered(true);
    // On a dataset that was filtered already, the flag does not change, so the rows have to be
    // tested again explicitly.
    dataSet->RefreshFilter();
}

// Counterpart of ZetFilter. The handler goes back first, so that the refresh judges the rows by
// the caller's own rule; when the caller had no filter active, switching the flag off is enough.
void HerstelFilter(TDataSet* dataSet, bool wasFiltered, std::function<void(TDataSet&, bool&)>& oud)
{
    dataSet->OnFilterRecord = oud;
    dataSet->SetFiltered(wasFiltered);
    if (wasFiltered)
        dataSet->RefreshFilter();
}

QLabel* Tekst(QWidget* owner, const QString& tekst)
{
    // Wrapping keeps a long explanation from dictating the width of the dialog.
    auto* label = new QLabel(tekst, owner);
    label->setWordWrap(true);
    return label;
}

} // namespace

// ------------------------------------------------------------ tick list

TDKOAanvinkDialog::TDKOAanvinkDialog(QWidget* parent, const QString& titel, const QString& tekst,
                                     TDataSource* source, const QString& idField,
                                     std::function<bool(TDataSet&)> filter)
    : TQumoDlg(parent), FDataSet(source->DataSet()), FIDField(idField)
{
    setWindowTitle(titel);
    // Done before the grid is made, so that the grid starts on the filtered rows.
    ZetFilter(FDataSet, filter, FWasFiltered, FOudFilter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tekst(this, tekst));
    FGrid = Basescreens::NewReadOnlyGrid(this, "GRSelectie", source);
    // The grid keeps its ticks in FIDs, the same list that Aangevinkt and UpdateKnoppen read.
    FGrid->SetCheckList(&FIDs, idField);
    // A tick set in the grid reaches the buttons along this signal; without it OK would not follow
    // single clicks.
    connect(FGrid->model(), &QAbstractItemModel::dataChanged, this, [this] { UpdateKnoppen(); });
    layout->addWidget(FGrid, 1);
    // An empty place between the grid and the buttons. A derived constructor runs after this one
    // and can still add its own controls there through Inhoud().
    FInhoud = new QVBoxLayout();
    layout->addLayout(FInhoud);
    FAlles = AddButton(S("A&lles selecteren"), S("BAlles"), [this] { SelecteerAlles(true); });
    FNiets = AddButton(S("&Niets selecteren"), S("BNiets"), [this] { SelecteerAlles(false); });
    FOk = AddOkButton(S("&Ok"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    resize(520, 420);
    UpdateKnoppen();
}

// Owns: the filter it put on the caller's rows, which it takes off again.
TDKOAanvinkDialog::~TDKOAanvinkDialog()
{
    HerstelFilter(FDataSet, FWasFiltered, FOudFilter);
}

// Walks the rows instead of the id list, which gives the order shown and passes over ids whose row
// the filter leaves out. Rows 7, 3, 9 with 9 ticked before 7 give 7, 9. A closed dataset gives an
// empty list.
QList<int> TDKOAanvinkDialog::Aangevinkt() const
{
    QList<int> ids;
    if (!FDataSet->Active())
        return ids;
    const int recNo = FDataSet->RecNo();
    // Attached controls would otherwise follow every step of the walk; the old row is put back
    // before they are switched on again.
    FDataSet->DisableControls();
    for (FDataSet->First(); !FDataSet->Eof(); FDataSet->Next()) {
        const int id = FDataSet->FieldByName(FIDField)->AsInteger();
        if (FIDs.Contains(id))
            ids << id;
    }
    // Without a current row there is no position to return to.
    if (recNo > 0)
        FDataSet->SetRecNo(recNo);
    FDataSet->EnableControls();
    return ids;
}

// Goes through the grid's model and not straight to FIDs, so that the marks on screen and the list
// stay equal. Rows the filter hides are not in the model and keep their state.
void TDKOAanvinkDialog::SelecteerAlles(bool aan)
{
    for (int row = 0; row < FGrid->model()->rowCount(); ++row)
        FGrid->Model().SetRowChecked(row, aan);
    UpdateKnoppen();
}

// The select buttons depend on there being rows, OK on there being a ticked id. It uses all three
// buttons, so it can first run once they are made.
void TDKOAanvinkDialog::UpdateKnoppen()
{
    const bool rijen = FDataSet->Active() && !FDataSet->IsEmpty();
    FAlles->setEnabled(rijen);
    FNiets->setEnabled(rijen);
    FOk->setEnabled(FIDs.Count() > 0);
}

// --------------------------------------------------------- one choice

TDKOKeuzeDialog::TDKOKeuzeDialog(QWidget* parent, const QString& titel, const QString& tekst, const QString& label,
                                 TDataSet* dataSet, const QString& idField, const QString& codeField,
                                 const QString& omschrijvingField, std::function<bool(TDataSet&)> filter)
    : TQumoDlg(parent), FDataSet(dataSet)
{
    setWindowTitle(titel);
    // From here on the look-up works on the filtered rows; the destructor ends that.
    ZetFilter(FDataSet, filter, FWasFiltered, FOudFilter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tekst(this, tekst));
    auto* rij = new QHBoxLayout();
    auto* keuzeLabel = new QLabel(label, this);
    FKeuze = Named<TQumoCustomLookupEdit>(S("LUKeuze"), this);
    // The search lists the code and the description.
    Q_UNUSED(omschrijvingField);
    FKeuze->SetLookupDataSet(dataSet, idField, codeField);
    keuzeLabel->setBuddy(FKeuze->Editor());
    rij->addWidget(keuzeLabel);
    rij->addWidget(FKeuze, 1);
    layout->addLayout(rij);
    FOk = AddOkButton(S("&Ok"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    // A positive id counts as a choice, so OK goes off again when the look-up no longer holds one.
    FKeuze->OnChange = [this] { FOk->setEnabled(Gekozen() > 0); };
    FOk->setEnabled(false);
    resize(460, 150);
}

// Owns: the filter it put on the caller's rows, which it takes off again.
TDKOKeuzeDialog::~TDKOKeuzeDialog()
{
    HerstelFilter(FDataSet, FWasFiltered, FOudFilter);
}

// The value of the id field of the chosen row; 0 or less means that nothing is chosen.
qint64 TDKOKeuzeDialog::Gekozen() const
{
    return FKeuze->GetLookupID();
}

// ------------------------------------------------------ the copy of a model

TCopyEvaluatieModelForm::TCopyEvaluatieModelForm(QWidget* parent, TDataSet* modellen)
    : TQumoDlg(parent), FModellen(modellen)
{
    setWindowTitle(S("Evaluatiemodel kopiëren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tekst(this, S("Geef de gegevens van het nieuwe evaluatiemodel")));
    auto* form = new QFormLayout();
    FCode = Named<QLineEdit>(S("EDCode"), this);
    FCode->setMaxLength(5);
    FOmschrijving = Named<QLineEdit>(S("EDOmschrijving"), this);
    FOmschrijving->setMaxLength(80);
    auto* codeLabel = Buddylabel::Label(S("&Code"), FCode, this);
    auto* omschrijvingLabel = Buddylabel::Label(S("&Omschrijving"), FOmschrijving, this);
    form->addRow(codeLabel, FCode);
    form->addRow(omschrijvingLabel, FOmschrijving);
    layout->addLayout(form);
    FOk = AddOkButton(S("&Ok"), S("BOK"), [this] { BOkClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    connect(FCode, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(FOmschrijving, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    UpdateOk();
}

// Trimmed in this one place, so that the OK button, the duplicate check and the caller see the
// same text: " K1 " is "K1", and blanks alone count as empty.
QString TCopyEvaluatieModelForm::Code() const
{
    return FCode->text().trimmed();
}

QString TCopyEvaluatieModelForm::Omschrijving() const
{
    return FOmschrijving->text().trimmed();
}

void TCopyEvaluatieModelForm::UpdateOk()
{
    FOk->setEnabled(!Code().isEmpty() && !Omschrijving().isEmpty());
}

// Takes the place of a plain accept. With "ABC" among the models, "abc" is refused, since the
// search ignores case. A hit also moves the current row of the caller's dataset. RaiseClientError
// has to leave by an exception, or accept() would still close the dialog.
void TCopyEvaluatieModelForm::BOkClick()
{
    if (FModellen->Locate(S("DEM_CODE"), Code(), TLocateOptions{loCaseInsensitive}))
        Qumoutils::RaiseClientError(S("Code bestaat reeds."));
    accept();
}

// ------------------------------------------------- the choices of one row

TCopyUitModelForm::TCopyUitModelForm(QWidget* parent, TDataSet* modellen, qint64 huidigModel)
    : TDKOKeuzeDialog(parent, S("Kopieer uit evaluatiemodel"),
                      S("Selecteer het evaluatiemodel waarvan de vakonderdeel en criteria dienen te worden "
                        "overgenomen."),
                      S("EvaluatieM&odel"), modellen, S("DEM_ID"), S("DEM_CODE"), S("DEM_OMSCHRIJVING"),
                      [huidigModel](TDataSet& rij) {
                          // A model cannot be its own source. The id is captured by value because
                          // the predicate runs long after this constructor's arguments are gone.
                          return rij.FieldByName(S("DEM_ID"))->AsLargeInt() != huidigModel;
                      })
{
}

TCopyVakCriteriaForm::TCopyVakCriteriaForm(QWidget* parent, TDataSet* onderdelen, qint64 doelOnderdeel)
    : TDKOKeuzeDialog(parent, S("Criteria vakonderdeel kopiëren"),
                      S("Selecteer het vakonderdeel waarvan de criteria dienen te worden overgenomen."),
                      S("V&akonderdeel"), onderdelen, S("DEV_ID"), S("DEV_CODE"), S("DEV_OMSCHRIJVING"),
                      [doelOnderdeel](TDataSet& rij) {
                          // Leaves out the target part, whose criteria would otherwise be offered
                          // for copying onto itself.
                          return rij.FieldByName(S("DEV_ID"))->AsLargeInt() != doelOnderdeel;
                      })
{
}

// ------------------------------------------------------- the tick lists

TCopieerCriteriaForm::TCopieerCriteriaForm(QWidget* parent, TDataSource* onderdelen, qint64 huidigOnderdeel)
    : TDKOAanvinkDialog(parent, S("Kopieer criteria"),
                        S("Selecteer de vakonderdelen waarvan de criteria dienen te worden overgenomen"), onderdelen,
                        S("DEV_ID"),
                        [huidigOnderdeel](TDataSet& rij) {
                            return rij.FieldByName(S("DEV_ID"))->AsLargeInt() != huidigOnderdeel;
                        })
{
    FVerwijderen = Named<QCheckBox>(S("CBVerwijderen"), S("Bestaande &criteria verwijderen"), this);
    // Ticked from the start: a user who leaves the box alone asks for the existing criteria to go.
    FVerwijderen->setChecked(true);
    Inhoud()->addWidget(FVerwijderen);
}

TCopyPeriodeForm::TCopyPeriodeForm(QWidget* parent, TDataSource* periodes, qint64 bronPeriode)
    : TDKOAanvinkDialog(parent, S("Kopiëer naar periodes"),
                        S("Selecteer de periodes naar waar het geselecteerde criterium dient te worden gecopiëerd"),
                        periodes, S("P_ID"),
                        [bronPeriode](TDataSet& rij) {
                            // Two kinds of row drop out: the period the criterion already stands
                            // in, and the default code "01", which the period fields do not offer
                            // either.
                            return rij.FieldByName(S("P_ID"))->AsLargeInt() != bronPeriode
                                   && rij.FieldByName(S("P_CODE"))->AsString() != S(Dkoevaluatieregels::StandaardPeriode);
                        })
{
}

// --------------------------------------------------------- quick entry

TSnelleIngaveForm::TSnelleIngaveForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Snelle ingave"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(S("&Omschrijvingen"), this);
    FOmschrijvingen = Named<QPlainTextEdit>(S("MEOmschrijvingen"), this);
    label->setBuddy(FOmschrijvingen);
    FEersteWoord = Named<QCheckBox>(S("CBEersteWoord"), S("Eerste &woord als code gebruiken"), this);
    layout->addWidget(label);
    layout->addWidget(FOmschrijvingen, 1);
    layout->addWidget(FEersteWoord);
    FOk = AddOkButton(S("&Ok"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    // Tests the same list the caller will read, so OK is available exactly when there is a line to
    // make a part of.
    connect(FOmschrijvingen, &QPlainTextEdit::textChanged, this, [this] { FOk->setEnabled(!Lijnen().isEmpty()); });
    FOk->setEnabled(false);
    resize(460, 360);
}

QStringList TSnelleIngaveForm::Lijnen() const
{
    return Dkoevaluatieregels::MemoLijnen(FOmschrijvingen->toPlainText());
}

// ------------------------------------------------ from period to period

TCopyCriteriaVanNaarForm::TCopyCriteriaVanNaarForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Kopieer criteria van periode naar periode"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FVan = Named<TQumoParamLookupCombo>(S("LUVanPeriode"), this);
    FVan->SetParamType(S("DKEP"));
    FNaar = Named<TQumoParamLookupCombo>(S("LUNaarPeriode"), this);
    FNaar->SetParamType(S("DKEP"));
    // Both sides leave out the default period, so criteria can be copied neither from it nor to
    // it.
    for (TQumoParamLookupCombo* periode : {FVan, FNaar})
        periode->SetExcludedCodes({S(Dkoevaluatieregels::StandaardPeriode)});
    auto* vanLabel = Buddylabel::Label(S("&Van periode"), FVan, this);
    auto* naarLabel = Buddylabel::Label(S("&Naar periode"), FNaar, this);
    form->addRow(vanLabel, FVan);
    form->addRow(naarLabel, FNaar);
    layout->addLayout(form);
    FVerwijderen = Named<QCheckBox>(S("CBVerwijderen"), S("Bestaande &criteria verwijderen"), this);
    FVerwijderen->setChecked(true);
    layout->addWidget(FVerwijderen);
    // Here OK stays enabled and the check waits for the click. A missing period on either side
    // raises the error before accept(), so the dialog stays open with what was chosen.
    FOk = AddOkButton(S("&OK"), S("BOK"), [this] {
        if (FVan->GetLookupID() <= 0 || FNaar->GetLookupID() <= 0)
            Qumoutils::RaiseClientError(S("Kies de periode van en naar waar de criteria gekopieerd worden."));
        accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
}
