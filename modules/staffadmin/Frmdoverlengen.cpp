/*
 * Extends an interruption of service to a later end date in two steps on one job: preparing fills
 * the rows the user can tick, and executing carries out the extension. The base form keeps the job
 * number, the button that serves both steps and the cleaning after a cancel or close. The derived
 * screens supply the conditions, the job data and the choices for the RLs, one for a single
 * institution and the other with a row of choices for each institution. SetOpenValues must be
 * called before the screen is first shown, because the dates are filled in at that moment.
 */
#include "Frmdoverlengen.h"

#include "Adminprefs.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QVBoxLayout>

namespace {

// The first job number serves for preparing, cleaning and executing the extension; the other two
// are used by MaakRL, according to its typeRL.
constexpr int cJobVerlengen = 83;
constexpr int cJobRL1 = 31;
constexpr int cJobRL2 = 32;
constexpr auto cVerlengenProvider = "DSPDOVerlengen";
constexpr auto cVerlengenISProvider = "DSPDOVerlengenIS";
constexpr auto cSelectISProvider = "DSPSelectIS";
constexpr auto cISHoofProvider = "DSPSelectISHoof";
constexpr auto cInstellingCPProvider = "DSPSelectInstellingCP";
constexpr auto cRLGenerator = "DSPRLPerPersoneel";
constexpr auto cSettingsSection = "Defaults";

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// A list of contact persons of one kind of an institution.
TQumoClientDataSet* ContactList(TQumoDBForm& form, TQumoClientDataSet* list, const char* name)
{
    list->SetName(S(name));
    // The look-ups for contact person and signatory show this calculated field, which joins first
    // name and surname with a blank.
    list->AddCalcField(S("IC_OMSCHRIJVING"), TFieldType::ftString, 101);
    list->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("IC_OMSCHRIJVING"))
            ->SetAsString(dataSet.FieldByName(S("IC_VOORNAAM"))->AsString() + u' '
                          + dataSet.FieldByName(S("IC_NAAM"))->AsString());
    };
    Q_UNUSED(form);
    return list;
}

// Refreshes a look-up list for an institution and chooses in the look-up:
// the only row, else `preferred` when the list has it, else nothing. A
// failed refresh chooses nothing. Answers whether the refresh worked.
bool ReloadLookup(TQumoClientDataSet* list, TQumoLookupEdit* lookup, int isID, qint64 preferred)
{
    // The parameter counts for the next opening, so the list is closed before it gets another
    // institution.
    list->Close();
    list->ParamByName(S("IS_ID"))->SetAsInteger(isID);
    try {
        list->Open();
    } catch (const std::exception&) {
        // The error goes no further than here. The choice is cleared so that no contact of the
        // previous institution stays selected, and the answer false lets the caller clear what it
        // had copied from it.
        lookup->SetLookupID(-1);
        return false;
    }
    const QString idField = lookup->IDField();
    // A single row wins even over the preferred id. With preferred 9, a list of only 7 chooses 7,
    // a list of 7 and 9 chooses 9, and a list of 7 and 8 chooses nothing.
    if (list->RecordCount() == 1) {
        list->First();
        lookup->SetLookupID(list->FieldByName(idField)->AsLargeInt());
    } else if (preferred != -1 && list->Locate(idField, QVariant(preferred))) {
        lookup->SetLookupID(preferred);
    } else {
        lookup->SetLookupID(-1);
    }
    return true;
}

TQumoLookupEdit* NewLookup(QWidget* parent, const char* name, TQumoClientDataSet* list, const char* id,
                           const char* display)
{
    auto* lookup = Named<TQumoLookupEdit>(S(name), parent);
    lookup->SetLookupDataSet(list, S(id), S(display));
    return lookup;
}

// A null field becomes -1, the value the look-ups use for no choice, so a test for zero or less
// covers both an empty and a zero id.
qint64 IDOf(const TField* field)
{
    return field->IsNull() ? -1 : field->AsLargeInt();
}

} // namespace

// --- TDOVerlengenBaseForm

TDOVerlengenBaseForm::TDOVerlengenBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Dienstonderbrekingen verlengen"));
    SetGroup(S("Personeel"));
    FRows = CreateClientDataSet(S(cVerlengenProvider), S("CDSDOVerlengen"));
    FRows->SetIDField(S("J_ID"));
    FRows->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                  {"J_LONGTEXT1", "Personeelslid"},
                                  {"J_DATE1", "Begindatum"},
                                  {"J_DATE2", "Eind"},
                                  {"J_DATE3", "Verlengen"},
                                  {"J_FLOAT1", "Uren"},
                                  {"J_SHORTTEXT2", "Graad"},
                                  {"J_SHORTTEXT1", "HOOF"},
                                  {"J_SHORTTEXT3", "ONDV"},
                                  {"J_LONGTEXT2", "Ambt"},
                                  {"J_SHORTTEXT4", "RU."},
                                  {"J_LONGTEXT3", "Vak"},
                                  {"J_LONGTEXT4", "School"},
                                  {"J_INTEGER1", "Opdracht ID"},
                                  {"J_INTEGER2", "Personeel ID"},
                                  {"J_INTEGER3", "Instelling ID"}});
        // The tick shows in the grid's check column.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_BOOLEAN1"});
        // Everything but the tick is read-only: the user decides which rows take part, not what is
        // in them.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"))
                dataSet.Fields(i)->SetReadOnly(true);
        for (const char* name : {"J_DATE1", "J_DATE2", "J_DATE3"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // A tick goes to the server at once.
    FRows->SetCheckField(S("J_BOOLEAN1"));
    FDSRows = CreateDataSource(FRows);
    SetMainDataSource(FDSRows);

    // The shared controls are created here without a layout. Each derived constructor places them,
    // so a new screen must do that too.
    FVorigeEinddatum = Named<QLabel>(S("LVorigeEinddatum"), this);
    FEinddatum = Named<TQumoDBDateEdit>(S("EDEinddatum"), this);
    FGeldigheid = Named<TQumoDBDateEdit>(S("EDGeldigheidsdatum"), this);
    FRLsAanmaken = Named<QCheckBox>(S("CBRLsAanmaken"), this);
    FRLPanel = Named<QWidget>(S("PRL"), this);
    FGrid = Schermdelen::Grid(this, "GRVerlengen", FDSRows);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FBUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("&Voorbereiden"), this);
    FBAnnuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(FBUitvoeren, &QPushButton::clicked, this, Guarded([this] { BUitvoerenClick(); }));
    connect(FBAnnuleren, &QPushButton::clicked, this, Guarded([this] { BAnnulerenClick(); }));
    // The button conditions depend on both dates, so they are judged again at every change of the
    // text, not only when the editor is left.
    for (TQumoDBDateEdit* edit : {FEinddatum, FGeldigheid})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    resize(900, 600);
}

TDOVerlengenBaseForm::~TDOVerlengenBaseForm() = default;

// Only stores the values. Later calls do not change a screen that was already shown, since
// showEvent fills in the dates once.
void TDOVerlengenBaseForm::SetOpenValues(const TOpenValues& values)
{
    FDOID = values.DOID;
    FDOCode = values.DOCode;
    FDOTYpe = values.DOType;
    FPSID = values.PSID;
    FOLDDate = values.OldDate;
    FNewDate = values.NewDate;
}

QString TDOVerlengenBaseForm::VorigeEinddatumText() const
{
    return FVorigeEinddatum->text();
}

void TDOVerlengenBaseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Qt sends a show event again when a window is restored, and a second pass would overwrite the
    // date the user typed.
    if (FOpened)
        return;
    FOpened = true;
    FVorigeEinddatum->setText(S("Vorige einddatum: %1").arg(Datum(FOLDDate)));
    // Without a proposed date the day after the old end is used, the first one the screens accept:
    // an old end of 30 June gives 1 July.
    FEinddatum->SetDate(FNewDate.isValid() ? FNewDate : FOLDDate.addDays(1));
    // Opening fills in choices and dates that the conditions read, so the buttons are updated
    // after it.
    Opening();
    UpdateButtons();
}

void TDOVerlengenBaseForm::UpdateButtons()
{
    // One button serves both steps, and FPrepared selects whose condition counts. While a step
    // runs neither button can be used, so a job is not started twice or cancelled halfway.
    FBUitvoeren->setEnabled(!FExecuting && (FPrepared ? VerlengenEnabled() : VoorbereidenEnabled()));
    FBAnnuleren->setEnabled(!FExecuting);
}

bool TDOVerlengenBaseForm::MakeRLs() const
{
    return FRLsAanmaken->isChecked();
}

// The date must fall in the added period, after the old end and up to the new end included. For an
// extension from 30 June to 31 August, 1 July and 31 August are accepted and 30 June is not.
bool TDOVerlengenBaseForm::GeldigheidBinnenVerlenging() const
{
    const QDate geldig = FGeldigheid->Date();
    return geldig.isValid() && FOLDDate < geldig && geldig <= FEinddatum->Date();
}

void TDOVerlengenBaseForm::BUitvoerenClick()
{
    // The conditions are enforced through the button's state, so a call that does not come from a
    // click is held to them as well.
    if (!FBUitvoeren->isEnabled())
        return;
    FExecuting = true;
    UpdateButtons();
    // The guard also runs when a step raises an error; without it FExecuting would stay set and
    // both buttons would remain disabled. After a successful execution the screen may be hidden
    // already, and then the buttons are left alone.
    const auto done = qScopeGuard([this] {
        FExecuting = false;
        if (isVisible())
            UpdateButtons();
    });
    if (FPrepared)
        Verlengen();
    else
        Voorbereiden();
}

void TDOVerlengenBaseForm::Voorbereiden()
{
    // The job number is asked for once and kept. When it exists already, an earlier attempt did
    // not get through preparing, and what it left behind is cleaned before the same number is used
    // again.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobVerlengen, FJobID, QVariant());
    PrepareJob(cJobVerlengen, FJobID, CreateJobData(JobData()));
    // Set only after PrepareJob has returned, so after a failure the button still prepares.
    FPrepared = true;
    FBUitvoeren->setText(S("&Verlengen"));
    // The rows are read again for this job number, as they exist only after the preparation.
    FRows->Close();
    FRows->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FRows->Open();
    // Comes last, so the screen locks its input only when the rows have been loaded.
    AfterPrepare();
}

void TDOVerlengenBaseForm::CleanVerlengJob()
{
    if (FJobID == -1)
        return;
    // The member is cleared before the call, so the job is cleaned at most once, even when
    // cancelling is followed by a close event or the cleaning fails.
    const int jobID = FJobID;
    FJobID = -1;
    CleanJob(cJobVerlengen, jobID, QVariant());
}

void TDOVerlengenBaseForm::BAnnulerenClick()
{
    if (FExecuting)
        return;
    CleanVerlengJob();
    SetModalResult(mrCancel);
}

void TDOVerlengenBaseForm::closeEvent(QCloseEvent* event)
{
    // The base class may refuse the close. The job is cleaned only when it is accepted, because
    // otherwise the screen stays open and still needs its rows.
    TQumoDBForm::closeEvent(event);
    if (event->isAccepted())
        RunUserAction([this] { CleanVerlengJob(); });
}

void TDOVerlengenBaseForm::PostRows()
{
    // A row that is still being edited is posted first, so the job works with the tick the user
    // sees. In any other state there is nothing to post.
    if (FRows->Active() && (FRows->State() == dsEdit || FRows->State() == dsInsert))
        FRows->Post();
}

void TDOVerlengenBaseForm::MaakRL(int typeRL, int isID, qint64 hsID, int psID, qint64 cpID, int viPSID,
                                  const QString& naam, const QString& voornaam)
{
    const std::shared_ptr<TCustomQumoConnection> connection = GetConnection();
    // A new RL needs an id from the connection's generator, so without a connection nothing can be
    // made.
    if (!connection)
        Qumoutils::RaiseClientError(S("Geen connectie gevonden, kan geen RL ID ophalen"));
    const qint64 rlID = connection->GetNewID(S(cRLGenerator));
    // The job reads its data by position: 15 values for type 1 and 17 for the other type.
    // Positions that are not assigned below stay empty, such as 12 for both types, and the order
    // must not change.
    QVariantList data(typeRL == 1 ? 15 : 17);
    data[0] = isID;
    // The explicit types matter: a plain number would travel as an int instead of the narrower
    // type.
    data[1] = QVariant::fromValue<qint8>(-1);
    data[2] = rlID;
    data[3] = QVariant::fromValue<quint8>(typeRL == 1 ? 1 : 2);
    // Type 1 has a fixed code, while the other type derives it from the interruption's code: an
    // FDOCode of 5 gives 23005.
    data[4] = typeRL == 1 ? QVariant::fromValue<quint16>(22001) : QVariant(23000 + FDOCode);
    data[5] = hsID;
    data[6] = psID;
    data[7] = cpID;
    data[8] = viPSID;
    data[9] = naam;
    data[10] = voornaam;
    data[11] = FGeldigheid->Date();
    // Only the type that is not 1 refers to the interruption itself, through FDOID at position 15.
    if (typeRL == 1) {
        data[13] = QVariant::fromValue<quint8>(0);
    } else {
        data[14] = S("X");
        data[15] = FDOID;
        data[16] = false;
    }
    // The RL jobs have no prepared rows, so -1 is passed where the extension passes its job
    // number.
    ExecuteJob(typeRL == 1 ? cJobRL1 : cJobRL2, -1, CreateJobData(data));
}

void TDOVerlengenBaseForm::MaakVervangerRLs(bool perInstelling, const std::function<bool(int isID)>& details,
                                            const std::function<void(int psID, int isID)>& maak)
{
    // Remembers for whom an RL was already handled, as a person can have several ticked rows.
    // Person 40 with two rows at institution 3 and one at 5 gives the keys 40/3 and 40/5 per
    // institution, so two RLs, and otherwise the single key 40, so one.
    QSet<QString> gedaan;
    for (FRows->First(); !FRows->Eof(); FRows->Next()) {
        // A ticked row holds a plus sign; the others are skipped before their key is noted, so
        // they do not hold back a later ticked row of the same person.
        if (FRows->FieldByName(S("J_BOOLEAN1"))->AsString() != S("+"))
            continue;
        const int psID = FRows->FieldByName(S("J_INTEGER2"))->AsInteger();
        const int isID = FRows->FieldByName(S("J_INTEGER3"))->AsInteger();
        const QString sleutel = perInstelling ? S("%1/%2").arg(psID).arg(isID) : QString::number(psID);
        if (gedaan.contains(sleutel))
            continue;
        // Noted before the RL is made, so a person whose RL fails or is skipped is not tried again
        // at a later row with the same key.
        gedaan.insert(sleutel);
        // Lets the caller look up what it needs for this institution, and skips the row when that
        // is not found.
        if (!details(isID))
            continue;
        try {
            maak(psID, isID);
        } catch (const EAbort&) {
            // An EAbort ends the whole run without the question below, so it must be caught before
            // the general case.
            throw;
        } catch (const std::exception& e) {
            // The program's own exceptions carry their message as a QString; for others the text
            // of what() is read as UTF-8.
            const QString fout = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                     : QString::fromUtf8(e.what());
            // The extension has been executed by now, so one failing RL does not undo it. Yes goes
            // on with the next row; any other answer returns normally and the caller finishes as
            // usual.
            if (Qumodlg::MessageDlg(S("Bij het aanmaken van een RL-1 voor %1 trad de volgende fout op:\r\n%2\r\n"
                                      "Wenst u de eventueel resterende RL-1 nog aan te maken ?")
                                        .arg(FRows->FieldByName(S("J_LONGTEXT1"))->AsString(), fout),
                                    mtWarning, mbYesNo)
                != mrYes)
                return;
        }
    }
}

// --- TDOVerlengenForm

TDOVerlengenForm::TDOVerlengenForm(QWidget* parent) : TDOVerlengenBaseForm(parent)
{
    FInstellingen = CreateClientDataSet(S(cSelectISProvider), S("CDSSelectIS"));
    FHoofdstructuren = CreateClientDataSet(S(cISHoofProvider), S("CDSSelectISHoof"));
    FContactpersonen = ContactList(*this, CreateClientDataSet(S(cInstellingCPProvider)), "CDSContactpersonen");
    // Both contact lists come from the same provider and differ only in TypeCP. It is set once
    // here, and later reloads change only the institution.
    FContactpersonen->ParamByName(S("TypeCP"))->SetAsString(S("EDIS"));
    FHandtekeningen = ContactList(*this, CreateClientDataSet(S(cInstellingCPProvider)), "CDSHandtekeningen");
    FHandtekeningen->ParamByName(S("TypeCP"))->SetAsString(S("VOLMIM"));

    FTop = Named<QWidget>(S("PTop"), this);
    auto* top = new QFormLayout(FTop);
    FLUInstelling = NewLookup(FTop, "LUInstelling", FInstellingen, "IS_ID", "IS_CODE");
    top->addRow(S("&Instelling"), FLUInstelling);
    top->addRow(FVorigeEinddatum);
    top->addRow(S("&Einddatum"), FEinddatum);
    FRLsAanmaken->setText(S("&RLs Aanmaken"));
    auto* rl = new QFormLayout(FRLPanel);
    FLUHoofdstructuur = NewLookup(FRLPanel, "LUHoofdstructuur", FHoofdstructuren, "P_ID", "P_CODE");
    FLUContactpersoon = NewLookup(FRLPanel, "LUContactpersoon", FContactpersonen, "IC_ID", "IC_OMSCHRIJVING");
    FLUHandtekening = NewLookup(FRLPanel, "LUHandtekening", FHandtekeningen, "IC_ID", "IC_OMSCHRIJVING");
    rl->addRow(S("&Geldigheidsdatum"), FGeldigheid);
    rl->addRow(S("&Hoofdstructuur"), FLUHoofdstructuur);
    rl->addRow(S("&Contactpersoon"), FLUContactpersoon);
    rl->addRow(S("Handte&kening van"), FLUHandtekening);
    FRLPanel->setVisible(false);
    FLUHoofdstructuur->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FBUitvoeren);
    buttons->addWidget(FBAnnuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTop);
    layout->addWidget(FRLsAanmaken);
    layout->addWidget(FRLPanel);
    layout->addWidget(FGrid, 1);
    layout->addLayout(buttons);

    // The handlers copy the choices into members. The button conditions and the jobs read those
    // members and not the look-ups, so a new look-up needs a handler of this kind.
    FLUInstelling->OnChange = [this] { RunUserAction([this] { InstellingChanged(); }); };
    FLUHoofdstructuur->OnChange = [this] {
        FHSID = FLUHoofdstructuur->GetLookupID();
        UpdateButtons();
    };
    FLUContactpersoon->OnChange = [this] {
        FCPID = FLUContactpersoon->GetLookupID();
        UpdateButtons();
    };
    FLUHandtekening->OnChange = [this] { HandtekeningChanged(); };
    connect(FRLsAanmaken, &QCheckBox::toggled, this, [this] { RunUserAction([this] { RLChecked(); }); });
}

TDOVerlengenForm::~TDOVerlengenForm() = default;

void TDOVerlengenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDOVerlengenBaseForm::DoRestoreQumoFormSettings(ini, section);
    // Old values are moved to the screen's own section before they are read from it; in the other
    // order they would be missed at the first opening. A missing value is read as -1, no choice.
    MoveOldSettings(
        ini, S(cSettingsSection), section + S(".Defaults"),
        {S("InstellingID"), S("HoofdstructuurID"), S("ContactPersoonID"), S("HandtekeningVanID")});
    FDefaultISID = ini.ReadInteger(section + S(".Defaults"), S("InstellingID"), -1);
    FDefaultHSID = ini.ReadInteger(section + S(".Defaults"), S("HoofdstructuurID"), -1);
    FDefaultCPID = ini.ReadInteger(section + S(".Defaults"), S("ContactPersoonID"), -1);
    FDefaultVIID = ini.ReadInteger(section + S(".Defaults"), S("HandtekeningVanID"), -1);
}

void TDOVerlengenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDOVerlengenBaseForm::DoSaveQumoFormSettings(ini, section);
    // The current choices are written, not the defaults that were read; one that was not made goes
    // in as -1.
    ini.WriteInteger(section + S(".Defaults"), S("InstellingID"), FISID);
    ini.WriteInteger(section + S(".Defaults"), S("HoofdstructuurID"), int(FHSID));
    ini.WriteInteger(section + S(".Defaults"), S("ContactPersoonID"), int(FCPID));
    ini.WriteInteger(section + S(".Defaults"), S("HandtekeningVanID"), int(FVIID));
}

void TDOVerlengenForm::Opening()
{
    FInstellingen->Open();
    // The institution last used comes first, then the preferred one, and each counts only when the
    // list has it. With 12 saved but absent and 7 preferred and present, 7 is chosen; if neither
    // is found the user must choose.
    for (const int isID : {FDefaultISID, Adminprefs::VoorkeurInstelling()})
        if (isID != -1 && FInstellingen->Locate(S("IS_ID"), QVariant(isID))) {
            FLUInstelling->SetLookupID(isID);
            break;
        }
}

void TDOVerlengenForm::InstellingChanged()
{
    const int isID = int(FLUInstelling->GetLookupID());
    // Choosing the same institution again does nothing, so the contacts already picked are not
    // replaced by the defaults.
    if (isID == FISID)
        return;
    FISID = isID;
    FLUHoofdstructuur->setEnabled(FISID != -1);
    // The three lists are loaded only when RLs are wanted; if the box is ticked later, RLChecked
    // loads them.
    if (MakeRLs())
        ReloadRLLookups();
    UpdateButtons();
}

void TDOVerlengenForm::ReloadRLLookups()
{
    // When a list cannot be loaded its member is cleared here as well, so the conditions and
    // MaakRL do not work with an id of the previous institution.
    if (!ReloadLookup(FContactpersonen, FLUContactpersoon, FISID, FDefaultCPID))
        FCPID = -1;
    if (!ReloadLookup(FHandtekeningen, FLUHandtekening, FISID, FDefaultVIID)) {
        FVIID = -1;
        FVIPSID = -1;
        FVINaam.clear();
        FVIVoornaam.clear();
    }
    if (!ReloadLookup(FHoofdstructuren, FLUHoofdstructuur, FISID, FDefaultHSID))
        FHSID = -1;
    FLUHoofdstructuur->setEnabled(FISID != -1);
}

// Copies the signatory's staff id and names while the list stands on his row; MaakRL passes them
// on with each RL.
void TDOVerlengenForm::HandtekeningChanged()
{
    FVIID = FLUHandtekening->GetLookupID();
    if (FVIID != -1 && FHandtekeningen->Locate(S("IC_ID"), QVariant(FVIID))) {
        bool ok = false;
        const int psID = FHandtekeningen->FieldByName(S("IC_PERSONEEL_FK"))->AsString().toInt(&ok);
        // The link to the staff is read as text, and one that is no number, such as an empty one,
        // gives -1. The names are kept all the same.
        FVIPSID = ok ? psID : -1;
        FVINaam = FHandtekeningen->FieldByName(S("IC_NAAM"))->AsString();
        FVIVoornaam = FHandtekeningen->FieldByName(S("IC_VOORNAAM"))->AsString();
    } else {
        FVIID = -1;
        FVIPSID = -1;
        FVINaam.clear();
        FVIVoornaam.clear();
    }
    UpdateButtons();
}

void TDOVerlengenForm::RLChecked()
{
    // Proposes the first day of the extension, so an old end of 31 August gives 1 September.
    // Without RLs the date is emptied, as nothing in this screen needs it then.
    FGeldigheid->SetDate(MakeRLs() ? FOLDDate.addDays(1) : QDate());
    FRLPanel->setVisible(MakeRLs());
    if (MakeRLs())
        ReloadRLLookups();
    UpdateButtons();
}

bool TDOVerlengenForm::VoorbereidenEnabled() const
{
    // The new end must lie after the old one; the same day is no extension.
    return FDOID != -1 && FISID != -1 && FEinddatum->Date().isValid() && FEinddatum->Date() > FOLDDate;
}

bool TDOVerlengenForm::VerlengenEnabled() const
{
    // The extra conditions count only when RLs are wanted. The signatory is not among them:
    // without one, MaakRL gets -1 and empty names.
    return VoorbereidenEnabled() && (!MakeRLs() || (FHSID != -1 && FCPID != -1 && GeldigheidBinnenVerlenging()));
}

QVariantList TDOVerlengenForm::JobData() const
{
    // Read by position, and used both for preparing and for executing, so a change here affects
    // both steps.
    return {FDOID, FEinddatum->Date(), FOLDDate, FISID};
}

void TDOVerlengenForm::AfterPrepare()
{
    // The prepared rows belong to this institution and end date, so these are locked and the
    // execution sends the same values. The RL choices lie outside this panel and remain open.
    FTop->setEnabled(false);
}

void TDOVerlengenForm::Verlengen()
{
    // The order matters: pending ticks first, then the extension, and only then the RLs, so that
    // no RL is made for an extension that failed.
    PostRows();
    ExecuteJob(cJobVerlengen, FJobID, CreateJobData(JobData()));
    if (MakeRLs()) {
        // The interrupted member's own RL is not guarded: its failure ends
        // the execution.
        MaakRL(FDOTYpe == 1 ? 1 : 2, FISID, FHSID, FPSID, FCPID, FVIPSID, FVINaam, FVIVoornaam);
        // All RLs here are for the one chosen institution, so a replacement gets a single RL
        // however many ticked rows he has, and there is nothing to look up per row.
        MaakVervangerRLs(
            false, [](int) { return true; },
            [this](int psID, int) { MaakRL(1, FISID, FHSID, psID, FCPID, FVIPSID, FVINaam, FVIVoornaam); });
    }
    // Reached only after a complete execution: the choices become the defaults and are saved
    // before the screen ends with mrOk.
    FDefaultISID = FISID;
    FDefaultHSID = FHSID;
    FDefaultCPID = FCPID;
    FDefaultVIID = FVIID;
    SaveFormSettings();
    SetModalResult(mrOk);
}

// --- TDOVerlengenAlleInstellingenForm

TDOVerlengenAlleInstellingenForm::TDOVerlengenAlleInstellingenForm(QWidget* parent) : TDOVerlengenBaseForm(parent)
{
    FInstellingen = CreateClientDataSet(S(cVerlengenISProvider), S("CDSDOVerlengenIS"));
    FInstellingen->SetIDField(S("J_ID"));
    FInstellingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                  {"IS_CODE", "Code"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"IS_NAAMGEBRUIKER", "Instelling"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_BOOLEAN1", "J_INTEGER1", "IS_ID", "J_INTEGER2",
                            "J_INTEGER3", "J_INTEGER4", "J_INTEGER5", "J_LONGTEXT1", "J_LONGTEXT2"});
        for (const char* name : {"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"})
            dataSet.FieldByName(S(name))->SetReadOnly(true);
    };
    // Each institution has its own contacts and main structures, so moving to another row makes
    // the lists follow, but only while RLs are wanted.
    FInstellingen->AfterScroll = [this](TDataSet&) {
        if (MakeRLs())
            RunUserAction([this] { ReloadRLLookups(); });
    };
    FDSInstellingen = CreateDataSource(FInstellingen);
    FHoofdstructuren = CreateClientDataSet(S(cISHoofProvider), S("CDSSelectISHoof"));
    FContactpersonen = ContactList(*this, CreateClientDataSet(S(cInstellingCPProvider)), "CDSContactpersonen");
    FContactpersonen->ParamByName(S("TypeCP"))->SetAsString(S("EDIS"));
    FHandtekeningen = ContactList(*this, CreateClientDataSet(S(cInstellingCPProvider)), "CDSHandtekeningen");
    FHandtekeningen->ParamByName(S("TypeCP"))->SetAsString(S("VOLMIM"));

    auto* top = new QFormLayout;
    top->addRow(FVorigeEinddatum);
    top->addRow(S("&Einddatum"), FEinddatum);
    top->addRow(S("&Geldigheidsdatum"), FGeldigheid);
    FRLsAanmaken->setText(S("RL's aanmaken"));
    // The institutions are listed per job, so the choice for RLs appears only after the
    // preparation.
    FRLsAanmaken->setVisible(false);
    auto* instellingen = Schermdelen::Grid(FRLPanel, "GRInstellingen", FDSInstellingen);
    instellingen->SetCheckField(S("J_BOOLEAN1"));
    auto* rl = new QFormLayout;
    FLUHoofdstructuur = NewLookup(FRLPanel, "LUHoofdstructuur", FHoofdstructuren, "P_ID", "P_CODE");
    FLUContactpersoon = NewLookup(FRLPanel, "LUContactpersoon", FContactpersonen, "IC_ID", "IC_OMSCHRIJVING");
    FLUHandtekening = NewLookup(FRLPanel, "LUHandtekening", FHandtekeningen, "IC_ID", "IC_OMSCHRIJVING");
    // The look-ups are bound to the institution's row: each row keeps its own main structure,
    // contact person and signatory, where the other screen keeps one of each in members.
    FLUHoofdstructuur->Bind(FDSInstellingen, S("J_INTEGER2"));
    FLUContactpersoon->Bind(FDSInstellingen, S("J_INTEGER3"));
    FLUHandtekening->Bind(FDSInstellingen, S("J_INTEGER4"));
    rl->addRow(S("Hoofdstrucuur"), FLUHoofdstructuur);
    rl->addRow(S("&Contactpersoon"), FLUContactpersoon);
    rl->addRow(S("Handte&kening van"), FLUHandtekening);
    auto* rlLayout = new QVBoxLayout(FRLPanel);
    rlLayout->addWidget(instellingen);
    rlLayout->addLayout(rl);
    FRLPanel->setVisible(false);
    FLUHandtekening->OnChange = [this] { RunUserAction([this] { StoreHandtekening(); }); };
    for (TQumoLookupEdit* lookup : {FLUHoofdstructuur, FLUContactpersoon})
        lookup->OnChange = [this] { UpdateButtons(); };

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FBUitvoeren);
    buttons->addWidget(FBAnnuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FRLsAanmaken);
    layout->addWidget(FRLPanel);
    layout->addWidget(FGrid, 1);
    layout->addLayout(buttons);
    connect(FRLsAanmaken, &QCheckBox::toggled, this, [this] { RunUserAction([this] { RLChecked(); }); });
}

TDOVerlengenAlleInstellingenForm::~TDOVerlengenAlleInstellingenForm() = default;

void TDOVerlengenAlleInstellingenForm::Opening()
{
    // This screen sends the validity date along with the preparation and requires it there, so it
    // is proposed at once and not only when RLs are chosen.
    FGeldigheid->SetDate(FOLDDate.addDays(1));
}

void TDOVerlengenAlleInstellingenForm::ReloadRLLookups()
{
    if (!FInstellingen->Active() || FInstellingen->IsEmpty())
        return;
    const int isID = FInstellingen->FieldByName(S("J_INTEGER1"))->AsInteger();
    // Scroll events can come again for the same institution; then the three lists are already
    // right and are not opened anew.
    if (isID == FReloadedISID)
        return;
    FReloadedISID = isID;
    // The row keeps its own choices: the lists only follow the institution.
    for (auto [list, lookup] : {std::pair{FContactpersonen, FLUContactpersoon},
                                std::pair{FHandtekeningen, FLUHandtekening},
                                std::pair{FHoofdstructuren, FLUHoofdstructuur}}) {
        list->Close();
        list->ParamByName(S("IS_ID"))->SetAsInteger(isID);
        RunUserAction([list] { list->Open(); });
        // The list has changed under the bound look-up, so it is refreshed to show the row's
        // stored choice from the new list.
        lookup->Link().Refresh();
    }
}

void TDOVerlengenAlleInstellingenForm::StoreHandtekening()
{
    // The row's signatory is stored with his staff id and names at once,
    // so that every ticked institution carries its own.
    if (!FInstellingen->Active() || FInstellingen->State() == dsBrowse)
        return;
    // A signatory that is not in the list counts as none: the staff id becomes -1 and both names
    // are emptied, so nothing of an earlier choice stays in the row.
    const qint64 viID = FLUHandtekening->GetLookupID();
    const bool gevonden = viID != -1 && FHandtekeningen->Active() && FHandtekeningen->Locate(S("IC_ID"), QVariant(viID));
    bool ok = false;
    const int psID = gevonden ? FHandtekeningen->FieldByName(S("IC_PERSONEEL_FK"))->AsString().toInt(&ok) : -1;
    FInstellingen->FieldByName(S("J_INTEGER5"))->SetAsInteger(ok ? psID : -1);
    FInstellingen->FieldByName(S("J_LONGTEXT1"))
        ->SetAsString(gevonden ? FHandtekeningen->FieldByName(S("IC_NAAM"))->AsString() : QString());
    FInstellingen->FieldByName(S("J_LONGTEXT2"))
        ->SetAsString(gevonden ? FHandtekeningen->FieldByName(S("IC_VOORNAAM"))->AsString() : QString());
    UpdateButtons();
}

void TDOVerlengenAlleInstellingenForm::RLChecked()
{
    FGeldigheid->SetDate(MakeRLs() ? FOLDDate.addDays(1) : QDate());
    FRLPanel->setVisible(MakeRLs());
    // Makes the comparison in ReloadRLLookups fail, so the lists are loaded for the current row
    // even if it is the one they were last loaded for.
    FReloadedISID = -2;
    if (MakeRLs())
        ReloadRLLookups();
    UpdateButtons();
}

bool TDOVerlengenAlleInstellingenForm::VoorbereidenEnabled() const
{
    // Unlike the screen for one institution, preparing needs a validity date here, because JobData
    // includes it, but no chosen institution.
    return FDOID != -1 && FEinddatum->Date().isValid() && FEinddatum->Date() > FOLDDate && FGeldigheid->Date().isValid();
}

bool TDOVerlengenAlleInstellingenForm::VerlengenEnabled() const
{
    // Without RLs the validity date no longer counts for the execution; with them it must lie
    // within the added period.
    return FDOID != -1 && FEinddatum->Date().isValid() && FEinddatum->Date() > FOLDDate
           && (!MakeRLs() || GeldigheidBinnenVerlenging());
}

QVariantList TDOVerlengenAlleInstellingenForm::JobData() const
{
    return {FDOID, FEinddatum->Date(), FOLDDate, FISID, FPSID, FGeldigheid->Date()};
}

void TDOVerlengenAlleInstellingenForm::AfterPrepare()
{
    // Both dates were used for the preparation, so the user may no longer change them; another
    // date requires a new screen.
    FEinddatum->setEnabled(false);
    FGeldigheid->setEnabled(false);
    FRLsAanmaken->setVisible(true);
    FInstellingen->Close();
    FInstellingen->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    // Reset before the opening, because the scroll event of the new rows may already ask for the
    // lists.
    FReloadedISID = -2;
    FInstellingen->Open();
}

void TDOVerlengenAlleInstellingenForm::Verlengen()
{
    if (FInstellingen->Active() && (FInstellingen->State() == dsEdit || FInstellingen->State() == dsInsert)) {
        // Must come before the post: once the row is back in browse state, StoreHandtekening
        // returns without storing anything.
        StoreHandtekening();
        FInstellingen->Post();
    }
    PostRows();
    if (MakeRLs()) {
        // Every ticked institution is checked before the extension is executed, so an incomplete
        // row stops the work while nothing has been carried out. An empty choice comes out as -1
        // and is refused just like 0; rows without a tick may stay incomplete.
        for (FInstellingen->First(); !FInstellingen->Eof(); FInstellingen->Next()) {
            if (FInstellingen->FieldByName(S("J_BOOLEAN1"))->AsString() != S("+"))
                continue;
            if (IDOf(FInstellingen->FieldByName(S("J_INTEGER2"))) <= 0
                || IDOf(FInstellingen->FieldByName(S("J_INTEGER3"))) <= 0
                || IDOf(FInstellingen->FieldByName(S("J_INTEGER4"))) <= 0)
                Qumoutils::RaiseClientError(
                    S("Gelieve eerst de hoofdstructuur, contactpersoon en handtekening van aan te vullen voor instelling %1")
                        .arg(FInstellingen->FieldByName(S("IS_CODE"))->AsString()));
        }
    }
    ExecuteJob(cJobVerlengen, FJobID, CreateJobData(JobData()));
    if (MakeRLs()) {
        // Takes everything but the type and the person from the current institution row, so the
        // caller must first put the dataset on the right row.
        const auto maak = [this](int typeRL, int psID) {
            MaakRL(typeRL, FInstellingen->FieldByName(S("J_INTEGER1"))->AsInteger(),
                   IDOf(FInstellingen->FieldByName(S("J_INTEGER2"))), psID,
                   IDOf(FInstellingen->FieldByName(S("J_INTEGER3"))),
                   int(IDOf(FInstellingen->FieldByName(S("J_INTEGER5")))),
                   FInstellingen->FieldByName(S("J_LONGTEXT1"))->AsString(),
                   FInstellingen->FieldByName(S("J_LONGTEXT2"))->AsString());
        };
        // The loops below move through the institutions only to read them; with the handler in
        // place each step would load the look-up lists again.
        FInstellingen->AfterScroll = nullptr;
        // The interrupted member gets an RL at every ticked institution. Errors are not caught
        // here, so the first failure ends the execution before the replacements' turn.
        for (FInstellingen->First(); !FInstellingen->Eof(); FInstellingen->Next())
            if (FInstellingen->FieldByName(S("J_BOOLEAN1"))->AsString() == S("+"))
                maak(FDOTYpe == 1 ? 1 : 2, FPSID);
        // A replacement gets one RL per institution where he has a ticked row. Locate puts the
        // institution's row in place for maak, and rows of an institution that is not in the list
        // are skipped.
        MaakVervangerRLs(
            true, [this](int isID) { return FInstellingen->Locate(S("J_INTEGER1"), QVariant(isID)); },
            [maak](int psID, int) { maak(1, psID); });
    }
    SetModalResult(mrOk);
}
