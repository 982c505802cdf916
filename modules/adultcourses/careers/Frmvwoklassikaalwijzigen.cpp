/*
 * Drives one server job in two phases from a single screen. Preparing sends institution and date
 * and reads back the job's class rows; executing sends table, field, value and record choice for
 * the rows the user ticked. FVoorbereid tells the phases apart and FJobID ties the rows, the runs
 * and the final clean-up together. KiesVeld is the hub of the second phase: from the name of the
 * chosen field it derives the editor page and the code list, and Waarde later reads the value back
 * from that same page for JobData. UpdateControls must run after any change of phase, job, rows,
 * table or field, since the buttons are derived from those.
 */
#include "Frmvwoklassikaalwijzigen.h"

#include "Adminprefs.h"
#include "Frmbrowsevwoklashulpschermen.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Datadictionary.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Vwoklassikaalvelden.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cSelectISProvider = "DSPSelectIS";
constexpr auto cKlassenProvider = "DSPVWOKlasSelector";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingKlasHulpschermenForm";
// Two captions of one and the same action; ZetVoorbereid swaps them when the phase changes, and
// both keep V as their shortcut letter.
constexpr auto cVoorbereiden = "&Voorbereiden";
constexpr auto cVerwerken = "&Verwerken";

} // namespace

// The order counts: datasets first, then the actions, then the editors, and the default choices
// last. UpdateControls and KeuzeGewijzigd return early as long as the action or the radio button
// they test does not exist yet.
TVWOKlassikaalWijzigenForm::TVWOKlassikaalWijzigenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal gegevens wijzigen"));
    SetTabCaption(S("Klassikaal wijzigen"));
    SetGroup(S("Cursist"));
    SetHelpContext(600120);
    SetDefaultBrowserForm(S(cMasterBrowser));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSelectIS = CreateClientDataSet(S(cSelectISProvider), S("CDSSelectIS"));
    FSelectIS->SetReadOnly(true);
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetIDField(S("J_ID"));
    // The tick is an ordinary field of the job's row. Ticking a class is therefore an edit of
    // FKlassen, which Verwerken has to post and apply before the job can see it.
    FKlassen->SetCheckField(S("J_BOOLEAN1"));
    FKlassen->SetIndexFieldNames(S("J_SHORTTEXT1"));
    FKlassen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                             {"J_TEXT1", "Code klas"},
                             {"J_EXTRALONGTEXT1", "Klas"},
                             {"J_SHORTTEXT2", "Code module"},
                             {"J_EXTRALONGTEXT2", "Module"}});
        const QStringList zichtbaar{S("J_BOOLEAN1"), S("J_TEXT1"), S("J_EXTRALONGTEXT1"), S("J_SHORTTEXT2"),
                                    S("J_EXTRALONGTEXT2")};
        // Runs at each open. Fields outside the list are hidden, and every field but the tick is
        // read-only, so a user can choose classes but not alter their codes or names.
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* f = ds.Fields(i);
            f->SetVisible(zichtbaar.contains(f->FieldName()));
            f->SetReadOnly(f->FieldName() != QLatin1String("J_BOOLEAN1"));
        }
        UpdateControls();
    };
    FKlassen->AfterClose = [this](TDataSet&) { UpdateControls(); };
    FDSKlassen = CreateDataSource(FKlassen);
    SetMainDataSource(FDSKlassen);
    // The class rows are the job's: they are neither added nor removed.
    FKlassen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    FKlassen->BeforeDelete = [](TDataSet&) { throw EAbort(); };

    FVWOCodes = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>());
    FParmCodes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>());
    FISCodes = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    // Has no provider yet: KiesVeld gives it one for each foreign-key field that is chosen.
    FLookup = CreateClientDataSet(QString(), S("CDSLookup"));

    using Basescreens::NewAction;
    FAVoorbereiden = NewAction(this, S(cVoorbereiden), S("AVoorbereiden"), [this] { VoorbereidenVerwerken(); });
    FAAnnuleren = NewAction(this, S("&Annuleren"), S("AAnnuleren"), [this] { Annuleren(); });
    FAAlles = NewAction(this, S("&Alles"), S("AAlles"), [this] { SelecteerAlles(true); });
    FANiets = NewAction(this, S("&Niets"), S("ANiets"), [this] { SelecteerAlles(false); });
    auto* bar = new QToolBar(this);
    bar->addActions({FAVoorbereiden, FAAnnuleren, FAAlles, FANiets});

    FLUInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FLUInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FLUInstelling->OnChange = [this] { InstellingGekozen(); };
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    FCBTabel = Named<QComboBox>(S("CBTabel"), this);
    for (const auto& [caption, table] : Vwoklassikaalvelden::Tabellen())
        FCBTabel->addItem(caption, table);
    // The first item added to an empty combo box becomes current by itself. Setting -1 takes that
    // back so the user has to pick a table, and because the signal is connected afterwards
    // TabelGekozen does not run here.
    FCBTabel->setCurrentIndex(-1);
    connect(FCBTabel, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { TabelGekozen(); }); });
    FCBVeld = Named<QComboBox>(S("CBVeld"), this);
    connect(FCBVeld, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { VeldGekozen(); }); });

    // Makes a button in the given group. Switching within a group fires toggled twice, once for
    // the button that goes off and once for the one that goes on, so KeuzeGewijzigd must give the
    // same result however often it runs.
    const auto radio = [this](const char* caption, const char* name, QButtonGroup* groep) {
        auto* button = Named<QRadioButton>(S(name), S(caption), this);
        groep->addButton(button);
        connect(button, &QRadioButton::toggled, this, [this] { KeuzeGewijzigd(); });
        return button;
    };
    // Two groups keep the choice of the new value independent of the choice of records; one group
    // would allow a single tick over all five buttons.
    auto* waardeGroep = new QButtonGroup(this);
    FRBWaarde = radio("Deze &waarde:", "RBWaarde", waardeGroep);
    FRBLeegmaken = radio("&Leegmaken", "RBLeegmaken", waardeGroep);
    auto* recordGroep = new QButtonGroup(this);
    FRBAlle = radio("A&lle records aanpassen", "RBAlle", recordGroep);
    FRBLeeg = radio("Alleen le&ge velden opvullen", "RBLeeg", recordGroep);
    FRBMetWaarde = radio("Alleen records met &waarde:", "RBMetWaarde", recordGroep);
    // Index 0 is the editor of the new value and index 1 that of the value to select records by.
    // The suffix goes into the object names, for example ETeksWaarde is not formed but
    // ETekstWaarde for 0 and ETekstSelectie for 1.
    const char* const achtervoegsel[2] = {"Waarde", "Selectie"};
    for (int i = 0; i < 2; ++i) {
        const QString suffix = S(achtervoegsel[i]);
        FEditor[i] = Named<QStackedWidget>(S("PC") + suffix, this);
        FETekst[i] = Named<QLineEdit>(S("ETekst") + suffix, FEditor[i]);
        FLUCode[i] = Named<TQumoLookupEdit>(S("LUCode") + suffix, FEditor[i]);
        FDEWaarde[i] = Basescreens::DateBox(FEditor[i], S("DE") + suffix);
        FSEGetal[i] = Named<QDoubleSpinBox>(S("SEGetal") + suffix, FEditor[i]);
        FSEGetal[i]->setRange(-999.0, 999.0);
        // The pages go in by ascending TPagina value. An empty stack numbers them as they come, so
        // this order makes the page index equal to the enum value that KiesVeld sets and Waarde
        // switches on.
        FEditor[i]->insertWidget(pgTekst, FETekst[i]);
        FEditor[i]->insertWidget(pgCode, FLUCode[i]);
        FEditor[i]->insertWidget(pgDatum, FDEWaarde[i]);
        FEditor[i]->insertWidget(pgGetal, FSEGetal[i]);
    }
    auto* tabs = Named<QTabWidget>(S("PCKeuze"), this);
    auto* waarde = new QWidget(tabs);
    auto* waardeLayout = new QGridLayout(waarde);
    waardeLayout->addWidget(FRBWaarde, 0, 0);
    waardeLayout->addWidget(FEditor[0], 0, 1);
    waardeLayout->addWidget(FRBLeegmaken, 1, 0);
    tabs->addTab(waarde, S("&Nieuwe veldwaarde"));
    auto* records = new QWidget(tabs);
    auto* recordsLayout = new QGridLayout(records);
    recordsLayout->addWidget(FRBAlle, 0, 0);
    recordsLayout->addWidget(FRBLeeg, 1, 0);
    recordsLayout->addWidget(FRBMetWaarde, 2, 0);
    recordsLayout->addWidget(FEditor[1], 2, 1);
    tabs->addTab(records, S("Vo&or records"));

    FGrid = Named<TQumoDBgrid>(S("GRKlassen"), this);
    FGrid->SetDataSource(FDSKlassen);
    FGrid->SetCheckField(S("J_BOOLEAN1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    auto* boven = new QFormLayout();
    const auto rij = [this, boven](const char* tekst, QWidget* veld) {
        auto* l = Buddylabel::Label(S(tekst), veld, this);
        boven->addRow(l, veld);
    };
    rij("&Instelling", FLUInstelling);
    rij("Op &datum:", FDEDatum);
    rij("Gegevens &uit", FCBTabel);
    rij("&Veld", FCBVeld);
    layout->addLayout(boven);
    layout->addWidget(tabs);
    layout->addWidget(FGrid, 1);
    // Checking a button runs KeuzeGewijzigd, which touches both editors and the other buttons.
    // That is why the defaults are set after all of them have been made.
    FRBWaarde->setChecked(true);
    FRBAlle->setChecked(true);
    KiesVeld(QString());
    UpdateControls();
}

// Follows the selection in the browser until a job is prepared. From then on the institution is
// fixed, because the job's rows were made for it and JobData sends it again when executing.
void TVWOKlassikaalWijzigenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (FVoorbereid)
        return;
    // Read anew before InstellingGekozen runs, which looks up the institution's code in it.
    FSelectIS->Close();
    FSelectIS->Open();
    Frmbrowsevwoklashulpschermen::KiesInstellingVanLijst(*FInstellingen, *FLUInstelling, master);
    InstellingGekozen();
}

// Takes over the chosen institution; no choice becomes 0, which blocks preparing. The code for
// FHoofdstructuur comes from SC_HOOFDSTRUCTUUR, if that is blank from IS_HOOFDSTRUCTUUR, and stays
// 999 if both are blank or the institution is not found. KiesVeld uses it to work out the type of
// a shared code list.
void TVWOKlassikaalWijzigenForm::InstellingGekozen()
{
    const qint64 id = FLUInstelling->GetLookupID();
    FInstellingID = id > 0 ? int(id) : 0;
    FHoofdstructuur = S("999");
    if (FInstellingID > 0 && FSelectIS->Active() && FSelectIS->Locate(S("IS_ID"), FInstellingID)) {
        // The institution's own code until the official table is loaded.
        QString code = FSelectIS->FieldByName(S("SC_HOOFDSTRUCTUUR"))->AsString().trimmed();
        if (code.isEmpty())
            code = FSelectIS->FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString().trimmed();
        if (!code.isEmpty())
            FHoofdstructuur = code;
    }
    UpdateControls();
}

// Filters the dictionary's fields once for each table and keeps the result, an empty list
// included. The reference points into the hash and a later insertion may move the entry, so use it
// before asking for another table.
const QStringList& TVWOKlassikaalWijzigenForm::Velden(const QString& table)
{
    auto it = FVelden.find(table);
    if (it != FVelden.end())
        return *it;
    QStringList velden;
    for (const QString& veld : Datadictionary::GetTableFieldList(table))
        if (Vwoklassikaalvelden::VeldAangeboden(table, veld, Datadictionary::FindParamType(veld)))
            velden << veld;
    return *FVelden.insert(table, velden);
}

// Refills the field list for the new table. Nothing is selected afterwards and FVeld is empty, so
// Verwerken stays blocked until a field is picked.
void TVWOKlassikaalWijzigenForm::TabelGekozen()
{
    FTabel = FCBTabel->currentData().toString();
    // Clearing and filling the combo box would otherwise run VeldGekozen for fields nobody chose.
    // The closing call of KiesVeld does the reset once instead.
    const QSignalBlocker blok(FCBVeld);
    FCBVeld->clear();
    if (!FTabel.isEmpty())
        FCBVeld->addItems(Velden(FTabel));
    FCBVeld->setCurrentIndex(-1);
    KiesVeld(QString());
}

void TVWOKlassikaalWijzigenForm::VeldGekozen()
{
    KiesVeld(FCBVeld->currentIndex() >= 0 ? FCBVeld->currentText() : QString());
}

// Chooses page and code list by the first test that fits: a known code type, the suffix _FKP, the
// suffix _FK, and else the contents type in the dictionary. FVeld is cleared first and set again
// after the list has opened, so an error on the way leaves no field chosen and Verwerken does
// nothing.
void TVWOKlassikaalWijzigenForm::KiesVeld(const QString& naam)
{
    const QString veld = naam.trimmed().toUpper();
    FVeld.clear();
    FCodeType.clear();
    FCodes = nullptr;
    int pagina = pgTekst;
    if (!veld.isEmpty()) {
        const QString codeType = Vwoklassikaalvelden::CodeType(veld);
        if (!codeType.isEmpty()) {
            pagina = pgCode;
            FVWOCodes->SetParamType(codeType);
            FCodes = FVWOCodes;
            FCodeType = codeType;
        } else if (veld.endsWith(QLatin1String("_FKP"))) {
            pagina = pgCode;
            const QString type = Datadictionary::FindParamType(veld);
            // Parameters of class INST are kept by institution and need its id; the others come
            // from a shared list whose type may depend on FHoofdstructuur.
            if (Datadictionary::GetParamClass(type) == QLatin1String("INST")) {
                FISCodes->Close();
                FISCodes->FetchParams();
                FISCodes->ParamByName(S("P_TYPE"))->SetAsString(type);
                FISCodes->ParamByName(S("IS_ID"))->SetAsInteger(FInstellingID);
                FCodes = FISCodes;
                FCodeType = type;
            } else {
                FCodeType = Vwoklassikaalvelden::ParmType(type, FHoofdstructuur);
                FParmCodes->SetParamType(FCodeType);
                FCodes = FParmCodes;
            }
        } else if (veld.endsWith(QLatin1String("_FK"))) {
            // The entry reads provider, key field and, as its last part, the field to show. With
            // "PROV,KEY,X,NAME" the list comes from PROV, is keyed on KEY and shows NAME. Fewer
            // than three parts leave no way to select, hence the error.
            const QStringList entry = Vwoklassikaalvelden::ForeignKeyEntry(veld).split(QLatin1Char(','));
            if (entry.size() < 3)
                Qumoutils::RaiseClientError(S("Kan niet beslissen hoe veld \"%1\" te selecteren.").arg(naam));
            pagina = pgCode;
            FLookup->Close();
            FLookup->SetProvName(entry.at(0));
            FCodes = FLookup;
        } else {
            switch (Datadictionary::GetFieldContentsType(FTabel + S(".") + veld)) {
            case Datadictionary::fcInteger:
            case Datadictionary::fcDecimal:
                pagina = pgGetal;
                break;
            case Datadictionary::fcDate:
                pagina = pgDatum;
                break;
            default:
                pagina = pgTekst;
                break;
            }
        }
        if (FCodes) {
            FCodes->Open();
            const QStringList entry = Vwoklassikaalvelden::ForeignKeyEntry(veld).split(QLatin1Char(','));
            // The parts of the entry are used for FLookup alone, whose branch has checked that
            // there are at least three. For the parameter lists the entry may be shorter, and P_ID
            // and P_CODE serve instead.
            const bool sleutel = FCodes == FLookup;
            for (TQumoLookupEdit* edit : FLUCode) {
                edit->SetLookupDataSet(FCodes, sleutel ? entry.at(1) : S("P_ID"), sleutel ? entry.constLast() : S("P_CODE"));
                // Both editors share one dataset but each keeps its own choice. -1 means nothing
                // chosen, which Waarde turns into a null value.
                edit->SetLookupID(-1);
            }
        }
        FVeld = veld;
    }
    // Decimal fields get two decimals and steps of 0.1, whole numbers no decimals and steps of 1.
    // Waarde looks at the number of decimals again to decide between an int and a double.
    const bool decimaal = pagina == pgGetal
                          && Datadictionary::GetFieldContentsType(FTabel + S(".") + veld) == Datadictionary::fcDecimal;
    for (int i = 0; i < 2; ++i) {
        FEditor[i]->setCurrentIndex(pagina);
        FETekst[i]->clear();
        FDEWaarde[i]->SetDate(QDate::currentDate());
        // "###" or "###.##".
        FSEGetal[i]->setDecimals(decimaal ? 2 : 0);
        FSEGetal[i]->setSingleStep(decimaal ? 0.1 : 1);
        FSEGetal[i]->setValue(0);
    }
    FRBWaarde->setChecked(true);
    FRBAlle->setChecked(true);
    // Called explicitly, because setChecked on a button that is already checked emits no signal.
    KeuzeGewijzigd();
    UpdateControls();
}

// Enables what fits the two choices. Filling only empty fields makes no sense when the new value
// is empty, so with Leegmaken that option is disabled and, if it was chosen, replaced by FRBAlle.
// Checking FRBAlle enters this method again; FRBLeeg is unchecked by then, so it goes no deeper.
void TVWOKlassikaalWijzigenForm::KeuzeGewijzigd()
{
    if (!FRBLeeg)
        return;
    const bool leegmaken = FRBLeegmaken->isChecked();
    FEditor[0]->setEnabled(!leegmaken);
    FRBLeeg->setEnabled(!leegmaken);
    if (leegmaken && FRBLeeg->isChecked())
        FRBAlle->setChecked(true);
    FEditor[1]->setEnabled(FRBMetWaarde->isChecked());
}

// Reads the visible page of editor i. A code that was not chosen and an invalid date give null;
// the number page yields a number in every case, also 0, as an int without decimals (12) and as a
// double with them (12.5).
QVariant TVWOKlassikaalWijzigenForm::Waarde(int i) const
{
    switch (FEditor[i]->currentIndex()) {
    case pgCode: {
        const qint64 id = FLUCode[i]->GetLookupID();
        return id > 0 ? QVariant(id) : QVariant();
    }
    case pgDatum: {
        const QDate datum = FDEWaarde[i]->Date();
        return datum.isValid() ? QVariant(datum) : QVariant();
    }
    case pgGetal:
        return FSEGetal[i]->decimals() == 0 ? QVariant(int(FSEGetal[i]->value())) : QVariant(FSEGetal[i]->value());
    default:
        return FETekst[i]->text();
    }
}

// Packs seven values whose positions are the same in both phases: institution, date, table, field,
// new value, record choice and selection value. Preparing fills just the first two and puts "-" in
// the fifth.
QVariant TVWOKlassikaalWijzigenForm::JobData(bool uitvoeren) const
{
    const QDate datum = FDEDatum->Date();
    if (!uitvoeren)
        return CreateJobData({FInstellingID, datum, QVariant(), QVariant(), S("-"), QVariant(), QVariant()});
    // 0 changes all records, 1 those where the field is empty, 2 those with the value of the
    // second editor. That value goes along with 2 and is null otherwise; Leegmaken sends null as
    // the new value.
    const int keuze = FRBLeeg->isChecked() ? 1 : FRBMetWaarde->isChecked() ? 2 : 0;
    return CreateJobData({FInstellingID, datum, FTabel, FVeld, FRBLeegmaken->isChecked() ? QVariant() : Waarde(0), keuze,
                          keuze == 2 ? Waarde(1) : QVariant()});
}

// Switches between the phases. Institution and date are locked while prepared, since JobData(true)
// sends them again and they have to match the rows listed for this job.
void TVWOKlassikaalWijzigenForm::ZetVoorbereid(bool voorbereid)
{
    FVoorbereid = voorbereid;
    FAVoorbereiden->setText(S(voorbereid ? cVerwerken : cVoorbereiden));
    FLUInstelling->SetReadOnly(voorbereid);
    FDEDatum->setReadOnly(voorbereid);
    UpdateControls();
}

void TVWOKlassikaalWijzigenForm::UpdateControls()
{
    if (!FAVoorbereiden)
        return;
    const bool rijen = FKlassen->Active() && !FKlassen->IsEmpty();
    // Executing needs a job, at least one class row, a table and a field. Preparing needs just an
    // institution and a valid date.
    if (FVoorbereid)
        FAVoorbereiden->setEnabled(FJobID > 0 && rijen && !FTabel.isEmpty() && !FVeld.isEmpty());
    else
        FAVoorbereiden->setEnabled(FInstellingID != 0 && FDEDatum->Date().isValid());
    FAAnnuleren->setEnabled(FJobID > 0);
    FAAlles->setEnabled(rijen);
    FANiets->setEnabled(rijen);
}

void TVWOKlassikaalWijzigenForm::VoorbereidenVerwerken()
{
    if (FVoorbereid)
        Verwerken();
    else
        Voorbereiden();
}

void TVWOKlassikaalWijzigenForm::Voorbereiden()
{
    if (FInstellingID == 0 || !FDEDatum->Date().isValid())
        return;
    // The number is stored before the job is prepared, so Annuleren still knows which job to clean
    // if one of the next steps fails.
    FJobID = GetJobID();
    PrepareJob(JobKlassikaalWijzigen, FJobID, JobData(false));
    // The rows exist once the job has been prepared, and the job number in the parameter selects
    // them. Opening earlier would find none for this number.
    FKlassen->Close();
    FKlassen->FetchParams();
    FKlassen->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FKlassen->Open();
    ZetVoorbereid(true);
}

// Can be repeated with another field or value: the job and the prepared state stay as they are
// until Annuleren.
void TVWOKlassikaalWijzigenForm::Verwerken()
{
    if (FJobID <= 0 || FTabel.isEmpty() || FVeld.isEmpty())
        return;
    // A tick just set may still be in the edit buffer, where it does not count as a change. It is
    // posted first, then applied, because JobData names no classes: the job learns of them through
    // the ticks in its rows.
    if (FKlassen->State() == dsEdit)
        FKlassen->Post();
    if (FKlassen->ChangeCount() > 0)
        FKlassen->ApplyUpdates(0);
    ExecuteJob(JobKlassikaalWijzigen, FJobID, JobData(true));
    Qumodlg::MessageDlg(S("De leerlingrecords werden zonder fouten aangepast."), mtInformation, {mbOK});
    // The rows are read again under the same job number, so the grid shows what the server holds
    // after the run.
    FKlassen->Close();
    FKlassen->Open();
    UpdateControls();
}

void TVWOKlassikaalWijzigenForm::Annuleren()
{
    if (FJobID > 0)
        CleanJob(JobKlassikaalWijzigen, FJobID);
    // Reset before the rows close, because closing runs UpdateControls, which then already sees
    // that there is no job left to cancel.
    FJobID = -1;
    FKlassen->Close();
    ZetVoorbereid(false);
}

// Both toolbar actions end here, one with true and one with false. Without open rows there is
// nothing to tick and the call does nothing.
void TVWOKlassikaalWijzigenForm::SelecteerAlles(bool aan)
{
    if (!FKlassen->Active())
        return;
    FKlassen->SetSelectedField(S("J_BOOLEAN1"), aan);
}
