/*
 * Enters or shows the results of one test through rows that a server job prepares. The first show
 * opens the test record, whose AfterOpen reads the type of marking, prepares the job and opens the
 * result rows, plus the symbols where the type needs them. Edits stay in the client data set until
 * Verwerken sends them and runs the job that processes them, while Annuleren drops them. Both
 * buttons set FCloseOK, without which the form refuses to close. The marking type, maximum and
 * letters are shared state that must be read before the result rows open, because visible columns
 * and validation depend on them.
 */
#include "Frmtoetsresultaat.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Toetsgroepregels.h"
#include "Toetsregels.h"
#include "db/Booleanfields.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cToetsProvider = "DSPSelectToetsDef";
constexpr auto cResultaatProvider = "DSPToetsIngaveResultaat";
constexpr auto cSymbolenProvider = "DSPSelectToetsSymbool";
constexpr auto cRapport = "Resultaat toets";

constexpr auto cPunten = "J_CURRENCY1";
constexpr auto cLetter = "J_SHORTTEXT1";
constexpr auto cAppreciatie = "J_EXTRALONGTEXT1";
constexpr auto cMasker = "J_INTEGER3";
// Bit 0 is the choice for no symbol and bits 1 to 5 are the symbols, which is why SymbolenGeopend
// counts from 1 to 5.
constexpr int cSymboolBits = 6;

// Gives the field name for one bit: 3 becomes J_BitSymbool3. The same name serves as field and as
// grid column.
QString SymboolVeld(int bit) { return S("J_BitSymbool%1").arg(bit); }

} // namespace

TToetsResultaatForm::TToetsResultaatForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets ingave resultaat toets"));
    SetTabCaption(S("Ingave resultaat toets"));
    SetGroup(S("Toetsen"));
    SetFieldsToParams({S("Appreciatie=ILM_APPRECIATIE"), S("DV_ID=TL_DIENSTVERBAND_FK"), S("IS_ID=ILM_INSTELLING_FK"),
                       S("TypeQuotering=ILM_TYPEQUOTERING")});

    FToetsen = CreateClientDataSet(S(cToetsProvider), S("CDSToetsen"));
    FToetsen->SetReadOnly(true);
    // Opening the test drives the rest of the form: this handler prepares the job and opens the
    // other data sets, and AfterClose undoes that.
    FToetsen->AfterOpen = [this](TDataSet&) { ToetsGeopend(); };
    FToetsen->AfterClose = [this](TDataSet&) { ToetsGesloten(); };
    TDataSource* toetsen = CreateDataSource(FToetsen);
    SetMainDataSource(toetsen);

    FSymbolen = CreateClientDataSet(S(cSymbolenProvider), S("CDSToetsSymbolen"));
    FSymbolen->SetReadOnly(true);
    FSymbolen->AfterOpen = [this](TDataSet&) { SymbolenGeopend(); };

    FResultaat = CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    // Posting a row only records the change locally. That is what lets Verwerken send all changes
    // together and Annuleren discard them.
    FResultaat->SetAutoCommit(false);
    // The symbol check boxes are boolean views on the bits of one integer field, J_INTEGER3.
    // Ticking a box changes that integer and so reaches its OnChange handler below.
    for (int bit = 0; bit < cSymboolBits; ++bit)
        TBitBooleanField::Create(*FResultaat, SymboolVeld(bit), S(cMasker), bit);
    // The job supplies the rows, so the user may only edit them. EAbort stops the insert or delete
    // without an error message, as is usual for this exception.
    FResultaat->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    FResultaat->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    // Remembers the mask as it was when editing began; the OnChange handler of the mask needs the
    // old value to see what the user changed.
    FResultaat->AfterEdit = [this](TDataSet& dataSet) { FBitFlags = dataSet.FieldByName(S(cMasker))->AsLargeInt(); };
    // Letter marks are stored in upper case, so "a" is posted as "A". A null stays null and does
    // not turn into an empty text.
    FResultaat->BeforePost = [this](TDataSet& dataSet) {
        if (FTypeQuotering == Toetsregels::tqLetter) {
            TField* letter = dataSet.FieldByName(S(cLetter));
            if (!letter->IsNull())
                letter->SetAsString(letter->AsString().toUpper());
        }
    };
    FResultaat->AfterPost = [this](TDataSet&) { UpdateActies(); };
    FResultaat->AfterCancel = [this](TDataSet&) { UpdateActies(); };
    // Runs on each open and fits the columns to the marking type. ToetsGeopend has stored that
    // type, the maximum and the letters by then.
    FResultaat->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LB_KLASNUMMER", "Nr"},
                                  {cPunten, "Punten"},
                                  {cLetter, "Letter"},
                                  {"J_BitSymbool0", "Geen symbool"},
                                  {cAppreciatie, "Appreciatie"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "LB_KLASNUMMER"}) {
            dataSet.FieldByName(S(veld))->SetVisible(true);
            dataSet.FieldByName(S(veld))->SetReadOnly(true);
        }
        const bool punten = FTypeQuotering == Toetsregels::tqPunten;
        const bool letter = FTypeQuotering == Toetsregels::tqLetter;
        dataSet.FieldByName(S(cPunten))->SetVisible(punten);
        dataSet.FieldByName(S(cLetter))->SetVisible(letter);
        dataSet.FieldByName(S(cAppreciatie))->SetVisible(FToetsen->FieldByName(S("ILM_APPRECIATIE"))->AsString() == S("+"));
        TField* masker = dataSet.FieldByName(S(cMasker));
        // Writing the corrected mask back fires this handler again. FBitFlags is therefore set
        // before the field: the nested call finds the new value equal to FBitFlags and returns at
        // once. With the two assignments swapped, the nested call would still compare against the
        // old mask.
        masker->OnChange = [this](TField& field) {
            const qint64 nieuw = field.AsLargeInt();
            if (nieuw == FBitFlags)
                return;
            const qint64 verschil = Toetsgroepregels::SymboolMasker(FBitFlags, nieuw);
            FBitFlags = verschil;
            field.SetAsLargeInt(verschil);
            FIngaveChanged = true;
        };
        TField* puntenVeld = dataSet.FieldByName(S(cPunten));
        // Accepts a point or a comma as decimal sign by turning points into commas, so "7.5" is
        // stored from "7,5". Text that is empty after trimming clears the field, which keeps a
        // missing score apart from a score of 0.
        puntenVeld->OnSetText = [](TField& field, const QString& text) {
            const QString tekst = QString(text).replace(u'.', u',').trimmed();
            if (tekst.isEmpty())
                field.Clear();
            else
                field.SetAsString(tekst);
        };
        // A cleared score is not checked, so a pupil can be left without one. The maximum is read
        // at the time of the check and belongs to the test now open.
        puntenVeld->OnValidate = [this](TField& field) {
            if (!field.IsNull())
                Toetsgroepregels::CheckPunten(field.AsFloat(), FMaximum);
        };
        // Drops the characters that are not permitted for this test and keeps the rest in the
        // order typed. If nothing remains, the field becomes null.
        dataSet.FieldByName(S(cLetter))->OnSetText = [this](TField& field, const QString& text) {
            QString letters;
            for (const QChar teken : text)
                if (Toetsgroepregels::LetterToegestaan(teken, FLetters))
                    letters += teken;
            if (letters.isEmpty())
                field.Clear();
            else
                field.SetAsString(letters);
        };
        dataSet.FieldByName(S(cAppreciatie))->OnValidate = [](TField& field) {
            Toetsgroepregels::CheckAppreciatie(field.AsString());
        };
        // Records that the user has entered something; UpdateActies uses the flag together with
        // the change count to enable the process action.
        for (const char* veld : {cPunten, cLetter, cAppreciatie})
            dataSet.FieldByName(S(veld))->OnChange = [this](TField&) { FIngaveChanged = true; };
    };
    FDSResultaat = CreateDataSource(FResultaat);
    AddReportDef(S(cRapport), S("toetsresultaat.arf"), true);

    // --- controls
    auto* kop = new QWidget(this);
    auto* kopLayout = new QFormLayout(kop);
    const auto alleenLezen = [kop](const char* naam) {
        auto* edit = Named<QLineEdit>(S(naam), kop);
        edit->setReadOnly(true);
        return edit;
    };
    FPeriode = alleenLezen("EDPeriode");
    FDomein = alleenLezen("EDLeerdomein");
    FToets = alleenLezen("EDToets");
    FType = alleenLezen("EDTypeQuotering");
    FExtra = alleenLezen("EDExtra");
    FExtraLabel = Named<QLabel>(S("LBExtra"), S("Maximum"), kop);
    kopLayout->addRow(S("Periode"), FPeriode);
    kopLayout->addRow(S("Leerdomein"), FDomein);
    kopLayout->addRow(S("Toets"), FToets);
    kopLayout->addRow(S("Type quotering"), FType);
    kopLayout->addRow(FExtraLabel, FExtra);
    FRichtingLabel = new QLabel(S("Enter"), kop);
    FRichting = Named<QComboBox>(S("CBEnterRichting"), kop);
    FRichting->addItems({S("Van links naar rechts"), S("Van boven naar onder")});
    kopLayout->addRow(FRichtingLabel, FRichting);

    FGrid = Named<TQumoDBgrid>(S("DBGResultaat"), this);
    FGrid->SetDataSource(FDSResultaat);
    FGrid->SetReadOnly(false);
    // The columns named here and in the loop below are the ones registered for input; the pupil's
    // name and number are also read-only as fields.
    for (const char* veld : {cPunten, cLetter, cAppreciatie})
        FGrid->SetEditColumn(S(veld));
    for (int bit = 0; bit < cSymboolBits; ++bit) {
        FGrid->SetCheckBoxColumn(SymboolVeld(bit));
        FGrid->SetEditColumn(SymboolVeld(bit));
    }
    // While a cell is being edited, the keys go to an editor widget inside the grid and not to the
    // grid itself. The filter on the application sees those keys as well.
    FGrid->installEventFilter(this);
    qApp->installEventFilter(this);

    FVerwerken = Basescreens::NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });
    FVerwerken->setToolTip(S("Verwerken resultaten"));
    FVerwerken->setIcon(Basescreens::AdminIcon(abmCheck));
    FAnnuleren = Basescreens::NewAction(this, S("&Annuleren"), S("AAnnuleren"), [this] { Annuleren(); });
    FAnnuleren->setIcon(Basescreens::AdminIcon(abmDelete));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(Basescreens::ActionButton(this, FVerwerken, S("BVerwerken")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAnnuleren, S("BAnnuleren")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kop);
    layout->addWidget(FGrid, 1);
    layout->addLayout(knoppen);
    resize(900, 600);
    UpdateActies();
}

// FTTID changes only if the master has a TT_ID field; otherwise the value already stored is kept.
void TToetsResultaatForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master && master->DataSet() && master->DataSet()->FindField(S("TT_ID")))
        FTTID = master->DataSet()->FieldByName(S("TT_ID"))->AsLargeInt();
}

// A form can receive several show events, but loading belongs to the first one only. The flag is
// set before the action starts, so another show event during loading cannot start it again.
void TToetsResultaatForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    Qumodlg::RunAction([this] { Toon(); });
}

// Fits the form to viewing or entering before any data arrives. FPuntenBekijken makes the grid
// read-only, hides the process button and names the other one for closing.
void TToetsResultaatForm::Toon()
{
    FGrid->SetReadOnly(FPuntenBekijken);
    FVerwerken->setVisible(!FPuntenBekijken);
    FAnnuleren->setText(S(FPuntenBekijken ? "&Afsluiten" : "&Annuleren"));
    // Opens the test with this key and thereby triggers ToetsGeopend, which does the rest of the
    // loading.
    FToetsen->RefreshParam(S("TT_ID"), FTTID);
}

// Order matters here: first the test's settings, then the job, then the result rows, and last the
// symbols and the focus.
void TToetsResultaatForm::ToetsGeopend()
{
    FTypeQuotering = FToetsen->FieldByName(S("ILM_TYPEQUOTERING"))->AsInteger();
    FMaximum = FToetsen->FieldByName(S("TT_INGAVEMAX"))->AsInteger();
    FLetters = FToetsen->FieldByName(S("ILM_LETTERS"))->AsString().trimmed();
    const bool appreciatie = FToetsen->FieldByName(S("ILM_APPRECIATIE"))->AsString() == S("+");
    FPeriode->setText(FToetsen->FieldByName(S("PE_CODE"))->AsString() + S(" - ")
                      + FToetsen->FieldByName(S("PE_OMSCHRIJVING"))->AsString());
    FDomein->setText(FToetsen->FieldByName(S("OLM_CODE"))->AsString() + S(" - ")
                     + FToetsen->FieldByName(S("OLM_OMSCHRIJVING"))->AsString());
    FToets->setText(FToetsen->FieldByName(S("TT_OMSCHRIJVING"))->AsString());
    FType->setText(Toetsregels::TypeQuoteringTekst(FTypeQuotering));
    FExtraLabel->setVisible(true);
    FExtra->setVisible(true);
    if (FTypeQuotering == Toetsregels::tqPunten) {
        FExtraLabel->setText(S("Maximum"));
        FExtra->setText(QString::number(FMaximum));
    } else if (FTypeQuotering == Toetsregels::tqLetter) {
        FExtraLabel->setText(S("Geldige letters"));
        FExtra->setText(FLetters);
    } else {
        FExtraLabel->setVisible(false);
        FExtra->setVisible(false);
    }
    // A choice of direction only makes sense with two input columns, a score or letter beside the
    // appreciation, and only when the user can type.
    const bool richting = appreciatie && FTypeQuotering != Toetsregels::tqSymbool && !FPuntenBekijken;
    FRichting->setVisible(richting);
    FRichtingLabel->setVisible(richting);

    // A job number is requested once and reused when the test is opened again.
    if (FJobID <= 0)
        FJobID = GetJobID();
    // The job must be prepared before the result rows are opened, because those are selected by
    // its number.
    PrepareJob(Toetsgroepregels::JobToetsResultaten, FJobID, CreateJobData({FTTID}));
    FResultaat->Close();
    FResultaat->ParamByName(S("JOBID"))->SetValue(FJobID);
    FResultaat->Open();
    // Comes after the results have opened, since the symbol handler changes the visibility and
    // labels of their fields.
    if (FTypeQuotering == Toetsregels::tqSymbool)
        FSymbolen->RefreshParam(S("TT_ID"), FTTID);
    // Puts the cursor on the first input cell so the user can start typing. Tests marked with
    // symbols are left out, as their input is a row of check boxes.
    const int kolom = FGrid->ColumnByName(S(FTypeQuotering == Toetsregels::tqLetter ? cLetter : cPunten));
    if (kolom >= 0 && FTypeQuotering != Toetsregels::tqSymbool) {
        FGrid->setCurrentIndex(FGrid->model()->index(0, kolom));
        FGrid->setFocus();
    }
    UpdateActies();
}

// Walks the symbols and the numbers 1 to 5 side by side, so the symbols must arrive in ascending
// order of TS_QUOTERING. With symbols 1 and 3, column 1 is shown, column 2 is hidden while the
// cursor waits on 3, column 3 is shown, and 4 and 5 are hidden because the list has ended.
void TToetsResultaatForm::SymbolenGeopend()
{
    FResultaat->FieldByName(S("J_BitSymbool0"))->SetVisible(true);
    FSymbolen->First();
    for (int n = 1; n <= 5; ++n) {
        TField* veld = FResultaat->FieldByName(SymboolVeld(n));
        if (!FSymbolen->Eof() && FSymbolen->FieldByName(S("TS_QUOTERING"))->AsInteger() == n) {
            veld->SetDisplayLabel(S("Symbool %1").arg(n));
            veld->SetVisible(true);
            FGrid->SetHeaderPicture(SymboolVeld(n), QPixmap::fromImage(Toetsregels::SymboolBeeld(
                                                        FSymbolen->FieldByName(S("TS_SYMBOOL"))->AsBytes())));
            FSymbolen->Next();
        } else {
            veld->SetVisible(false);
        }
    }
}

// Cleans up the job on the server and closes what depended on the test. The job number itself is
// kept, and ToetsGeopend prepares it anew if the test is reopened.
void TToetsResultaatForm::ToetsGesloten()
{
    if (FJobID > 0)
        CleanJob(Toetsgroepregels::JobToetsResultaten, FJobID);
    FSymbolen->Close();
    FResultaat->Close();
}

// Sends the input in three steps: post the row still being edited, apply the local changes to the
// server, then run the job that processes them. Without the first step the last row typed would be
// missing from the change log.
void TToetsResultaatForm::Verwerken()
{
    if (FResultaat->State() != dsBrowse)
        FResultaat->Post();
    if (FResultaat->ChangeCount() > 0)
        FResultaat->ApplyUpdates(0);
    ExecuteJob(Toetsgroepregels::JobToetsResultaten, FJobID, CreateJobData({FTTID}));
    // Has to precede close(), because CloseQuery and CanClose both look at this flag.
    FCloseOK = true;
    close();
}

// Ends a running edit before the posted changes are dropped, so neither kind of input is left.
// Results that were never opened are skipped, and the form can still close.
void TToetsResultaatForm::Annuleren()
{
    if (FResultaat->Active()) {
        if (FResultaat->State() != dsBrowse)
            FResultaat->Cancel();
        FResultaat->CancelUpdates();
    }
    FCloseOK = true;
    close();
}

// Data set events can call this while the form is still being built, hence the test on the action.
// Processing becomes possible once a change has been posted or an input field has changed.
void TToetsResultaatForm::UpdateActies()
{
    if (!FVerwerken)
        return;
    FVerwerken->setEnabled(FResultaat->Active() && (FResultaat->ChangeCount() > 0 || FIngaveChanged));
}

// Closing by any way other than the two buttons gives a warning and is cancelled. After a button
// the answer is to discard, because that button has already dealt with the changes.
TCloseQueryResult TToetsResultaatForm::CloseQuery()
{
    if (!FCloseOK) {
        Qumodlg::MessageDlg(Toetsgroepregels::AlleenViaKnoppenTekst(FPuntenBekijken), mtWarning, {mbOK}, 0);
        return TCloseQueryResult::cqCancel;
    }
    return TCloseQueryResult::cqDiscard;
}

bool TToetsResultaatForm::CanClose() { return FCloseOK; }

// Moves the input cell down one row on Enter. True means that the key has been handled, even if
// there was no column to move to; false leaves Enter to its normal handling, as with the
// left-to-right setting, a hidden direction box or an empty list.
bool TToetsResultaatForm::EnterNaarOnder()
{
    // isHidden looks at whether the box itself was hidden, so the answer does not depend on its
    // parent being on screen. Index 1 is the top-to-bottom entry.
    if (FRichting->isHidden() || FRichting->currentIndex() != 1 || !FResultaat->Active() || FResultaat->IsEmpty())
        return false;
    const QString resultaat = FResultaat->FieldByName(S(cPunten))->Visible()   ? S(cPunten)
                              : FResultaat->FieldByName(S(cLetter))->Visible() ? S(cLetter)
                                                                               : QString();
    const QString appreciatie = FResultaat->FieldByName(S(cAppreciatie))->Visible() ? S(cAppreciatie) : QString();
    if (resultaat.isEmpty() && appreciatie.isEmpty())
        return true;
    const QModelIndex huidig = FGrid->currentIndex();
    const TField* veld = huidig.isValid() ? FGrid->Model().ColumnField(huidig.column()) : nullptr;
    QString kolom = veld ? veld->FieldName() : resultaat;
    // From a column without input, such as the pupil's name, the move continues in the score or
    // letter column, or in the appreciation if that is the only one.
    if (kolom != resultaat && kolom != appreciatie)
        kolom = resultaat.isEmpty() ? appreciatie : resultaat;
    int rij = huidig.isValid() ? huidig.row() + 1 : 1;
    // Past the last row the cursor returns to the top and changes column if there are two. With 20
    // pupils, Enter on row 19 of the scores gives 20, so it goes to row 0 of the appreciation;
    // with one input column it goes to row 0 of the same column.
    if (rij >= FResultaat->RecordCount()) {
        rij = 0;
        if (!resultaat.isEmpty() && !appreciatie.isEmpty())
            kolom = kolom == resultaat ? appreciatie : resultaat;
    }
    FGrid->setCurrentIndex(FGrid->model()->index(rij, FGrid->ColumnByName(kolom)));
    return true;
}

// Installed on the whole application, so it sees key presses meant for other widgets too. It acts
// only on Enter or Return in the grid or in a widget inside its viewport, such as a cell editor,
// and passes everything else to the base class.
bool TToetsResultaatForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool inGrid = watched == FGrid || (widget && FGrid->viewport()->isAncestorOf(widget));
        if (enter && inGrid && EnterNaarOnder())
            return true;
    }
    return TQumoDBForm::eventFilter(watched, event);
}

void TToetsResultaatForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("TT_ID=") + QString::number(FTTID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The result rows serve as the data for whichever report is asked for, so the name plays no part.
TDataSet* TToetsResultaatForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return FResultaat;
}
