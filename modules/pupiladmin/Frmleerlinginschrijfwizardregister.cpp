// The enrolment wizard's registration-register page: the location, moment,
// priority type and refusal of the registration, and the capacities the
// pupil counts against as server job 360 prepares them.

#include "Frmleerlinginschrijfwizard.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Llwizardcomm.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QVBoxLayout>

#include <array>

namespace {

// Gives -1 for a missing field as well as for a null one, so callers can test for a usable key
// with a plain "greater than zero". FillVoorrangTypes also leans on it: a period without a
// capacity becomes -1 and does not match a positive capacity id.
int IDOf(TField* field)
{
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

constexpr int cJobInschrijvingsregister = 360;
// These two are row numbers in the CBMotivering list, which is filled in the order of
// cMotiveringen. Row 1 is the exceeded capacity and row 2 the definitive exclusion from the own
// school, so inserting or moving a text there means changing these numbers too.
constexpr int cMotiveringCapaciteit = 1;
constexpr int cMotiveringUitsluiting = 2;
// Serves both as the text shown in the priority list and as the key GetCapaciteitVolzet compares
// with the current choice, so both uses must keep sharing this one constant.
constexpr QStringView cVrijeInschrijvingen = u"Vrije inschrijvingen";

// The order carries meaning, because the page addresses these reasons by row number. New texts are
// best added at the end.
const char* const cMotiveringen[] = {
    "LL voldoet niet aan toelatings-, overgangs-, of instapvoorwaarden",
    "Capaciteit overschreden",
    "LL werd definitief uitgeschreven t.g.v. tuchtmaatregel in eigen school",
    "Inschrijving onder ontbindende voorwaarden kan niet gerealiseerd",
    "LL verandert afwisselend naar verschillende scholen",
    "LL werd elders uitgeschreven door definitieve uitsluiting t.g.v. tuchtmaatregel",
    "Negatieve screening duaal leren",
};

// Tries the formats in turn: "09:05" fits the first, "9:05" needs the second and "09:05:30" the
// third. Text that fits none, empty text included, gives an invalid QTime, and each caller decides
// what that means.
QTime Tijd(const QString& tekst)
{
    const QString t = tekst.trimmed();
    for (const char* formaat : {"HH:mm", "H:mm", "HH:mm:ss"}) {
        const QTime tijd = QTime::fromString(t, S(formaat));
        if (tijd.isValid())
            return tijd;
    }
    return {};
}

} // namespace

// --- the page ---------------------------------------------------------------------

QWidget* TInschrijvingsWizardForm::BuildInschrijvingsregisterPage()
{
    auto* page = new QWidget;
    page->setObjectName(S("TSInschrijvingsregister"));
    auto* layout = new QVBoxLayout(page);
    RBInschrijving = new QRadioButton(S("Leerling is geen zittende leerling"), page);
    RBInschrijving->setObjectName(S("RBInschrijving"));
    // Both radio buttons have the same parent, so Qt makes them mutually exclusive. Setting the
    // default here runs no handler, since the signals are connected at the end of the method.
    RBInschrijving->setChecked(true);
    RBZittend = new QRadioButton(S("Leerling is een zittende leerling (horizontale of verticale doorstroming)"), page);
    RBZittend->setObjectName(S("RBZittend"));
    layout->addWidget(RBInschrijving);
    layout->addWidget(RBZittend);

    auto* f = new QFormLayout;
    EIRVestigingsplaats = new TQumoCustomLookupEdit(page);
    EIRVestigingsplaats->setObjectName(S("EIRVestigingsplaats"));
    // The edit works with the VP_ID as its value and shows VP_NAAM. The rows depend on the
    // institution and are opened by LoadVestigingsplaats when the page is prepared, not while it
    // is built.
    EIRVestigingsplaats->SetLookupDataSet(CDSvestigingsplaats, S("VP_ID"), S("VP_NAAM"));
    LIRVestigingsplaats = new QLabel(S("Vestigingsplaats"), page);
    LIRVestigingsplaats->setObjectName(S("LIRVestigingsplaats"));
    f->addRow(LIRVestigingsplaats, EIRVestigingsplaats);
    EIRDatum = new TQumoDBDateEdit(page);
    EIRDatum->setObjectName(S("EIRDatum"));
    EIRTijd = new QLineEdit(page);
    EIRTijd->setObjectName(S("EIRTijd"));
    auto* moment = new QHBoxLayout;
    moment->addWidget(EIRDatum);
    moment->addWidget(EIRTijd);
    f->addRow(S("Inschrijvings&moment"), moment);
    EIRVolgorde = new QSpinBox(page);
    EIRVolgorde->setObjectName(S("EIRVolgorde"));
    EIRVolgorde->setRange(0, 999999);
    LIRVolgorde = new QLabel(S("Volgorde aanmeldingsregister"), page);
    LIRVolgorde->setObjectName(S("LIRVolgorde"));
    f->addRow(LIRVolgorde, EIRVolgorde);
    CBTypeVoorrang = new QComboBox(page);
    CBTypeVoorrang->setObjectName(S("CBTypeVoorrang"));
    f->addRow(S("Type voorrang"), CBTypeVoorrang);
    CBIRIndicatorLL = new QCheckBox(S("Indicator leerling"), page);
    CBIRIndicatorLL->setObjectName(S("CBIRIndicatorLL"));
    // Copied from the career page, never typed here.
    CBIRIndicatorLL->setAttribute(Qt::WA_TransparentForMouseEvents);
    CBIRIndicatorLL->setFocusPolicy(Qt::NoFocus);
    f->addRow(QString(), CBIRIndicatorLL);
    layout->addLayout(f);

    LTitelRegisters = new QLabel(page);
    LTitelRegisters->setObjectName(S("LTitelRegisters"));
    layout->addWidget(LTitelRegisters);
    GridCapaciteiten = new TQumoDBgrid(page);
    GridCapaciteiten->setObjectName(S("GridCapaciteiten"));
    GridCapaciteiten->SetDataSource(DSIRCapaciteiten);
    layout->addWidget(GridCapaciteiten, 1);
    BToonCapaciteiten = new QPushButton(S("Nakijken capaciteiten"), page);
    BToonCapaciteiten->setObjectName(S("BToonCapaciteiten"));
    layout->addWidget(BToonCapaciteiten);
    LWaarschuwingVrijePlaatsen = new QLabel(
        S("OPGELET: De vrije aantallen zijn berekend tijdens de laatste keer dat het register hermaakt werd. Nieuwe "
          "inschrijvingen die daarna zijn ingebracht zijn nog niet meegerekend."),
        page);
    LWaarschuwingVrijePlaatsen->setObjectName(S("LWaarschuwingVrijePlaatsen"));
    LWaarschuwingVrijePlaatsen->setWordWrap(true);
    layout->addWidget(LWaarschuwingVrijePlaatsen);

    layout->addWidget(new QLabel(S("Motivering niet gerealiseerde inschrijving:"), page));
    CBMotivering = new QListWidget(page);
    CBMotivering->setObjectName(S("CBMotivering"));
    for (const char* regel : cMotiveringen) {
        // Passing the list to the constructor appends the item and hands over its ownership, so
        // item i is the i-th text of cMotiveringen.
        auto* item = new QListWidgetItem(S(regel), CBMotivering);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(CBMotivering);
    auto* f2 = new QFormLayout;
    DEDatumUitsluiting = new TQumoDBDateEdit(page);
    DEDatumUitsluiting->setObjectName(S("DEDatumUitsluiting"));
    LDatumUitsluiting = new QLabel(S("Datum waarop de uitsluiting start: "), page);
    LDatumUitsluiting->setObjectName(S("LDatumUitsluiting"));
    f2->addRow(LDatumUitsluiting, DEDatumUitsluiting);
    CBOvercapaciteit = new QCheckBox(S("LL inschrijven in overcapaciteit"), page);
    CBOvercapaciteit->setObjectName(S("CBOvercapaciteit"));
    f2->addRow(QString(), CBOvercapaciteit);
    EIRVPWeigering = new TQumoCustomLookupEdit(page);
    EIRVPWeigering->setObjectName(S("EIRVPWeigering"));
    EIRVPWeigering->SetLookupDataSet(CDSVPWeigering, S("VP_ID"), S("VP_NAAM"));
    LIRVPWeigering = new QLabel(S("Vestigingsplaats niet gerealiseede inschrijving"), page);
    LIRVPWeigering->setObjectName(S("LIRVPWeigering"));
    f2->addRow(LIRVPWeigering, EIRVPWeigering);
    layout->addLayout(f2);
    // These four belong to particular refusals and stay out of sight until MotiveringClick finds
    // the matching tick.
    DEDatumUitsluiting->hide();
    LDatumUitsluiting->hide();
    EIRVPWeigering->hide();
    LIRVPWeigering->hide();

    // The signals are connected last on purpose. Giving the reasons their check state above
    // already emits itemChanged, and MotiveringClick would then use widgets that had not been
    // created yet. One radio button is enough to listen to, as it toggles whichever of the two is
    // clicked.
    connect(RBInschrijving, &QRadioButton::toggled, this, Guarded([this] { RegisterRadioClick(); }));
    connect(CBMotivering, &QListWidget::itemChanged, this, Guarded([this] { MotiveringClick(); }));
    // The argument is the skip flag: when fUseManueel is set, the button refreshes the capacities
    // but leaves the tick for exceeded capacity as it is.
    connect(BToonCapaciteiten, &QPushButton::clicked, this, Guarded([this] { CheckCapaciteiten(fUseManueel); }));
    EIRVestigingsplaats->OnChange = [this] { EIRVestigingsplaatsChange(); };
    // editingFinished fires on Enter or on leaving the field and not on each keystroke, which
    // matters because IRMomentChange has the server prepare the capacities again.
    connect(EIRDatum, &QLineEdit::editingFinished, this, Guarded([this] { IRMomentChange(); }));
    connect(EIRTijd, &QLineEdit::editingFinished, this, Guarded([this] { IRMomentChange(); }));
    // The box takes no mouse or keyboard input, so a toggle comes from code, such as the copy at
    // the end of FillVoorrangTypes. The busy flag keeps that copy from starting a capacity test
    // while the page is still being prepared.
    connect(CBIRIndicatorLL, &QCheckBox::toggled, this, Guarded([this] {
                if (!FRegisterBezig && ActivePage() == pgInschrijvingsregister)
                    CheckCapaciteitVolzet();
            }));
    return page;
}

void TInschrijvingsWizardForm::ClearInschrijvingsregister()
{
    // The flag makes the change handlers for location, moment and indicator return at once, so
    // emptying the fields does not start new server jobs. It has to stay up until the last field
    // is reset.
    FRegisterBezig = true;
    CDSIRStatus->Close();
    EIRVestigingsplaats->SetLookupID(-1);
    EIRDatum->SetDate(QDate());
    EIRTijd->clear();
    EIRVolgorde->setValue(0);
    // Only the rows of the job are removed. FJobID itself is kept, and the next CheckCapaciteiten
    // uses it again.
    if (FJobID > 0)
        CleanJob(cJobInschrijvingsregister, FJobID);
    CDSIRCapaciteiten->Close();
    CBOvercapaciteit->setChecked(false);
    for (int i = 0; i < CBMotivering->count(); ++i)
        CBMotivering->item(i)->setCheckState(Qt::Unchecked);
    RBInschrijving->setChecked(true);
    CBTypeVoorrang->clear();
    LTitelRegisters->clear();
    FRegisterBezig = false;
}

// Turns a balance into text: 3 gives "3 vrij", 0 gives "volzet" and -2 gives "2 teveel".
// GetCapaciteitVolzet searches this text for "vrij" to decide whether a place is left, so changing
// the wording here changes that decision as well.
QString TInschrijvingsWizardForm::PlaatsenTekst(int plaatsen)
{
    if (plaatsen > 0)
        return S("%1 vrij").arg(plaatsen);
    if (plaatsen == 0)
        return S("volzet");
    return S("%1 teveel").arg(-plaatsen);
}

// Fills the three calculated columns of a capacity row as total minus sitting pupils minus
// registered pupils. With 100 places, 60 sitting and 30 registered, Plaatsen reads "10 vrij".
void TInschrijvingsWizardForm::CapaciteitenCalcFields(TDataSet& ds)
{
    const auto getal = [&ds](int nummer) { return ds.FieldByName(S("J_INTEGER%1").arg(nummer))->AsInteger(); };
    TField* plaatsen = ds.FieldByName(S("Plaatsen"));
    TField* indicator = ds.FieldByName(S("PlaatsenIndikator"));
    TField* nietIndicator = ds.FieldByName(S("PlaatsenNietIndikator"));
    // A row with neither of the two lowest flags set gets no balance at all. GetCapaciteitVolzet
    // passes over such rows too.
    if ((getal(11) & 0x3) == 0) {
        plaatsen->SetAsString(QString());
        indicator->SetAsString(QString());
        nietIndicator->SetAsString(QString());
        return;
    }
    plaatsen->SetAsString(PlaatsenTekst(getal(2) - getal(5) - getal(8)));
    // The split is made only when places are set aside for indicator pupils. Continuing with the
    // 100 places: 20 for indicator pupils, 12 sitting and 8 registered gives "volzet", and the
    // others get (100 - 20) - (60 - 12) - (30 - 8) = 10, so "10 vrij".
    if (getal(3) > 0) {
        indicator->SetAsString(PlaatsenTekst(getal(3) - getal(6) - getal(9)));
        nietIndicator->SetAsString(PlaatsenTekst((getal(2) - getal(3)) - (getal(5) - getal(6)) - (getal(8) - getal(9))));
    } else {
        indicator->SetAsString(QString());
        nietIndicator->SetAsString(QString());
    }
}

// Tests the lowest bit of IS_FLAGS on the institution's row. A closed data set or an institution
// that is not found counts as not virtual. Although the method is const, Locate moves the current
// record of CDSInstellingVorig.
bool TInschrijvingsWizardForm::InstellingIsVirtueel() const
{
    return FISID > 0 && CDSInstellingVorig->Active() && CDSInstellingVorig->Locate(S("IS_ID"), FISID)
           && (CDSInstellingVorig->FieldByName(S("IS_FLAGS"))->AsInteger() & 1) != 0;
}

// One ticked reason, whichever it is, makes the registration a refused one. There is no separate
// field for it on the page.
bool TInschrijvingsWizardForm::InschrijvingWordtGeweigerd() const
{
    for (int i = 0; i < CBMotivering->count(); ++i)
        if (CBMotivering->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

// Used for both location lists. It queries again only when the data set is closed or was opened
// for another institution, so returning to the page within one institution costs no extra query.
void TInschrijvingsWizardForm::LoadVestigingsplaats(TQumoClientDataSet* dataSet)
{
    TParam* param = dataSet->ParamByName(S("IS_ID"));
    if (dataSet->Active() && param->Value().toInt() == FISID)
        return;
    dataSet->Close();
    param->SetValue(FISID);
    dataSet->Open();
}

// Without a valid date the result is an invalid QDateTime. With a date but no readable time it is
// midnight, so a date and an empty time field give 00:00, a value CheckInschrijvingsregister
// refuses for a new registration.
QDateTime TInschrijvingsWizardForm::IRMomentVanPagina() const
{
    const QDate datum = EIRDatum->Date();
    if (!datum.isValid())
        return {};
    const QTime tijd = Tijd(EIRTijd->text());
    return QDateTime(datum, tijd.isValid() ? tijd : QTime(0, 0));
}

// --- preparing the page -----------------------------------------------------------

void TInschrijvingsWizardForm::PrepareInschrijvingsRegister()
{
    FRegisterBezig = true;
    // Lowers the busy flag however the method is left. This is needed because FillVoorrangTypes
    // can raise an error to the user halfway, and a flag left standing would silence the page's
    // change handlers from then on.
    struct TKlaar
    {
        bool& Vlag;
        ~TKlaar() { Vlag = false; }
    } klaar{FRegisterBezig};
    // 1. The location: the class group's, or one of the institution's.
    LoadVestigingsplaats(CDSvestigingsplaats);
    // Tells step 5 whether the location is settled. Without a class group that takes an
    // institution with exactly one location, which is then filled in; with several the user still
    // has to choose. With a class group the location follows from it and the field is hidden.
    bool plaatsBekend = false;
    if (lb.klas <= 0) {
        EIRVestigingsplaats->show();
        LIRVestigingsplaats->show();
        if (CDSvestigingsplaats->RecordCount() == 1) {
            CDSvestigingsplaats->First();
            EIRVestigingsplaats->SetLookupID(CDSvestigingsplaats->FieldByName(S("VP_ID"))->AsInteger());
        }
        plaatsBekend = EIRVestigingsplaats->GetLookupID() > 0 && CDSvestigingsplaats->RecordCount() == 1;
    } else {
        EIRVestigingsplaats->hide();
        LIRVestigingsplaats->hide();
        int plaats = -1;
        if (CDSKlasGroep->Active() && CDSKlasGroep->Locate(S("KG_ID"), lb.klas))
            plaats = IDOf(CDSKlasGroep->FieldByName(S("KL_VESTIGINGSPLAATS_FK")));
        // A class group that is not found, or has no location, leaves -1 here, which
        // CreateIRJobData passes on as "no location".
        EIRVestigingsplaats->SetLookupID(plaats);
        plaatsBekend = true;
    }
    // 2. A virtual institution names the location of a refused registration.
    if (InstellingIsVirtueel()) {
        LoadVestigingsplaats(CDSVPWeigering);
        if (CDSVPWeigering->RecordCount() == 1) {
            CDSVPWeigering->First();
            EIRVPWeigering->SetLookupID(CDSVPWeigering->FieldByName(S("VP_ID"))->AsInteger());
        }
    }
    // 4. The moment of the registration; typed here only when kept by hand.
    EIRDatum->SetDate(DEDatumAanmelding->Date());
    EIRTijd->setText(ETijdstipAanmelding->text());
    inschr.IRMoment = IRMomentVanPagina();
    // 3.
    CheckCapaciteiten(true);
    // 5.
    if (plaatsBekend && !fUseManueel)
        CheckCapaciteitVolzet();
    // 6.
    FillVoorrangTypes();
    // 7.
    BToonCapaciteiten->setVisible(!EIRVestigingsplaats->isHidden() && EIRVestigingsplaats->GetLookupID() <= 0);
    EIRVolgorde->setVisible(fShowAanmelding);
    LIRVolgorde->setVisible(fShowAanmelding);
    LWaarschuwingVrijePlaatsen->setVisible(fUseManueel);
    // Both handlers are called directly, since their signals fire only on a change and the page
    // must also be right when nothing changed.
    RegisterRadioClick();
    MotiveringClick();
}

// Fetches a job id the first time one is needed. Later calls keep it, so repeated preparations
// replace one set of rows.
void TInschrijvingsWizardForm::CheckJobID()
{
    if (FJobID <= 0)
        FJobID = GetJobID();
}

// The values go to the server job by position, without names, so their order and number must stay
// in step with what the job expects. No location is passed as -1.
QVariantList TInschrijvingsWizardForm::CreateIRJobData() const
{
    // The job gets the current time when the page has no valid date, so that the capacities can be
    // prepared before a moment is filled in.
    QDateTime moment = IRMomentVanPagina();
    if (!moment.isValid())
        moment = QDateTime::currentDateTime();
    const int plaats = static_cast<int>(EIRVestigingsplaats->GetLookupID());
    return {FISID,
            moment,
            DEInschrijfdatum->Date(),
            0,
            FIRInschrID,
            plaats > 0 ? plaats : -1,
            lb.klas,
            lb.admgroep,
            LLID,
            EIRVolgorde->text(),
            static_cast<int>(EKlasgroep->GetLookupID()),
            Qumoutils::Boolchars(CBIndicatorLL->isChecked()),
            EGeboortedatum->Date()};
}

// Renews the capacity rows for what is now on the page: old rows out, job prepared, data set
// reopened. With skip set, the rows are only shown, and the tick for exceeded capacity is not
// touched.
void TInschrijvingsWizardForm::CheckCapaciteiten(bool skip)
{
    // The same job id serves every preparation: only its rows are renewed.
    if (FJobID > 0)
        CleanJob(cJobInschrijvingsregister, FJobID);
    CheckJobID();
    PrepareJob(cJobInschrijvingsregister, FJobID, CreateIRJobData());
    // The data set must be closed and reopened after PrepareJob to fetch the new rows, even though
    // the job id in the parameter is usually the same.
    CDSIRCapaciteiten->Close();
    CDSIRCapaciteiten->ParamByName(S("jobid"))->SetValue(FJobID);
    CDSIRCapaciteiten->Open();
    const struct
    {
        const char* Veld;
        const char* Titel;
    } kolommen[] = {
        {"J_INTEGER1", "ID Capaciteit"},    {"J_EXTRALONGTEXT1", "Capaciteit"},
        {"J_INTEGER2", "Aantal"},           {"J_INTEGER3", "Aantal ind"},
        {"J_INTEGER4", "Aantal niet ind"},  {"J_INTEGER5", "# zittend"},
        {"J_INTEGER6", "# zittend ind"},    {"J_INTEGER7", "# zittend niet ind"},
        {"J_INTEGER8", "# ingeschreven"},   {"J_INTEGER9", "# ingeschreven ind"},
        {"J_INTEGER10", "# ingeschreven niet ind"}, {"J_INTEGER11", "Vlaggen"},
        {"J_DATE1", "Datum volzetverklaring"}, {"J_DATE2", "Datum opheffing volzet"},
        {"SJ_CODE", "Schooljaar"},          {"Plaatsen", "Aantal vrij"},
        {"PlaatsenIndikator", "# Ind vrij"}, {"PlaatsenNietIndikator", "# N Ind vrij"},
    };
    for (const auto& k : kolommen)
        if (TField* veld = CDSIRCapaciteiten->FindField(S(k.Veld)))
            veld->SetDisplayLabel(S(k.Titel));
    for (const char* verborgen : {"J_ID", "J_JOBID", "SJ_ID"})
        if (TField* veld = CDSIRCapaciteiten->FindField(S(verborgen)))
            veld->SetVisible(false);
    CDSIRCapaciteiten->First();
    // The school year in the title comes from the first row. Without rows the title is emptied, so
    // that no earlier text stays above an empty grid.
    if (!CDSIRCapaciteiten->IsEmpty())
        LTitelRegisters->setText(
            S("De leerling zal op volgende inschrijvingsregisters van schooljaar %1 toegevoegd worden:")
                .arg(CDSIRCapaciteiten->FieldByName(S("SJ_CODE"))->AsString()));
    else
        LTitelRegisters->clear();
    if (!skip)
        CheckCapaciteitVolzet();
    // CheckCapaciteitVolzet already ends with this call. It is repeated for the case where skip
    // left that test out.
    CheckOvercapaciteitEnabled();
}

// --- full capacities --------------------------------------------------------------

bool TInschrijvingsWizardForm::IsVolzetOpMoment() const
{
    // Judges the current row by its two dates. No declaration means not full, and a declaration
    // that was not lifted means full. A lifting counts only when it is later than the declaration:
    // declared on day 10 and lifted on day 15 is open, lifted on day 10 or earlier is still full.
    TField* verklaard = CDSIRCapaciteiten->FieldByName(S("J_DATE1"));
    TField* opgeheven = CDSIRCapaciteiten->FieldByName(S("J_DATE2"));
    if (verklaard->IsNull())
        return false;
    if (opgeheven->IsNull())
        return true;
    return opgeheven->AsDate() <= verklaard->AsDate();
}

// Returns true as soon as one of the pupil's capacities is full, since the pupil counts against
// all the rows. The show argument affects only the messages. A closed data set gives false.
bool TInschrijvingsWizardForm::GetCapaciteitVolzet(bool show)
{
    TQumoClientDataSet& rows = *CDSIRCapaciteiten;
    if (!rows.Active())
        return false;
    const auto getal = [&rows](int nummer) { return rows.FieldByName(S("J_INTEGER%1").arg(nummer))->AsInteger(); };
    bool volzet = false;
    bool richtaantalBereikt = false;
    bool overRichtaantal = false;
    for (rows.First(); !rows.Eof() && !volzet; rows.Next()) {
        const int vlaggen = getal(11);
        // The lowest flag is tested first, so a row with both flags is judged on its free places
        // and its declaration dates are not looked at.
        if ((vlaggen & 0x1) != 0) {
            // Places are judged separately for indicator and other pupils only when the row sets
            // such places aside and the chosen priority is not the free registration. Otherwise
            // the overall balance decides.
            if (getal(3) != 0 && CBTypeVoorrang->currentText() != cVrijeInschrijvingen) {
                const char* veld = CBIRIndicatorLL->isChecked() ? "PlaatsenIndikator" : "PlaatsenNietIndikator";
                volzet = !rows.FieldByName(S(veld))->AsString().contains(S("vrij"));
            } else {
                volzet = !rows.FieldByName(S("Plaatsen"))->AsString().contains(S("vrij"));
            }
        } else if ((vlaggen & 0x2) != 0) {
            volzet = IsVolzetOpMoment();
            if (!volzet) {
                // For these rows the number is a target and not a limit, so reaching it does not
                // make the row full. With a target of 25, a count of 24 means this pupil reaches
                // it, 25 or more means the pupil goes over it, and 23 gives no message.
                const int geteld = getal(5) + getal(8);
                const int aantal = getal(2);
                if (geteld < aantal && aantal == geteld + 1)
                    richtaantalBereikt = true;
                if (geteld >= aantal)
                    overRichtaantal = true;
            }
        }
    }
    // The messages wait until after the loop, so each appears at most once however many rows call
    // for it, and neither appears when a full capacity was found.
    if (!volzet && show) {
        if (richtaantalBereikt)
            Qumodlg::QumoMessage(S("Met deze inschrijving wordt het richtaantal van een of meerdere groepen leerlingen "
                                   "voor volzet verklaring bereikt.\r\nU kan een volzet verklaring doen na de "
                                   "inschrijving om deze groep leerlingen te beperken."));
        if (overRichtaantal)
            Qumodlg::QumoMessage(S("Met deze inschrijving komt u over het richtaantal van een groep leerlingen voor "
                                   "volzet verklaring.\r\nEr is echter nog geen volzet verklaring voor deze groep "
                                   "gebeurd."));
    }
    // The loop moved the current record of the data set behind the grid, so it is put back on the
    // first row.
    rows.First();
    return volzet;
}

void TInschrijvingsWizardForm::CheckCapaciteitVolzet()
{
    const bool volzet = GetCapaciteitVolzet(true);
    // The tick is set in both directions: a place that is free again also removes a tick the user
    // made on this reason. When the state does change, itemChanged leads on to MotiveringClick.
    CBMotivering->item(cMotiveringCapaciteit)->setCheckState(volzet ? Qt::Checked : Qt::Unchecked);
    CheckOvercapaciteitEnabled();
}

// Overcapacity can be chosen only for a new registration whose reason of exceeded capacity is
// ticked. The box is enabled or disabled here, but its own tick is left alone.
void TInschrijvingsWizardForm::CheckOvercapaciteitEnabled()
{
    CBOvercapaciteit->setEnabled(RBInschrijving->isChecked()
                                 && CBMotivering->item(cMotiveringCapaciteit)->checkState() == Qt::Checked);
}

// --- priority types ---------------------------------------------------------------

void TInschrijvingsWizardForm::FillVoorrangTypes()
{
    // The day comes from inschr.IRMoment and not from the field, so callers must store the moment
    // first, as PrepareInschrijvingsRegister and IRMomentChange do.
    const QDate dag = inschr.IRMoment.date();
    // The school year found here is kept in FSJID, because CheckInschrijvingsregister needs it
    // later to look for a registration with the same moment.
    FSJID = Dbchecks::GetSchooljaarIDFrom(
        Dbchecks::GetIRDatumInSchooljaarFrom(EGeboortedatum->Date(), EIRDatum->Date(), DEInschrijfdatum->Date()));
    CBTypeVoorrang->clear();
    const QString groep = EAdmGroep->Text().trimmed();
    // With FHS equal to hs311 and a group other than these two codes, the free registration is the
    // sole choice and no periods are read.
    if (groep != QLatin1String("006246") && groep != QLatin1String("006247") && FHS == hs311) {
        CBTypeVoorrang->addItem(cVrijeInschrijvingen.toString());
    } else {
        TQumoClientDataSet& perioden = *CDSIRVoorrangsperiodes;
        // The periods are queried again only when the institution or the school year differs from
        // that of the last query, which FVoorrangISID and FVoorrangSJID remember.
        if (!perioden.Active() || FVoorrangISID != FISID || FVoorrangSJID != FSJID) {
            perioden.Close();
            perioden.ParamByName(S("IS_ID"))->SetValue(FISID);
            perioden.ParamByName(S("SJ_ID"))->SetValue(FSJID);
            perioden.Open();
            FVoorrangISID = FISID;
            FVoorrangSJID = FSJID;
        }
        // The slot number is the IRP_TYPE, which also selects the text in StringsVoorrangsgroep.
        // Types outside 0 to 9 are dropped, as they would fall outside the arrays. When a type
        // occurs more than once, the last one read stays.
        std::array<QDate, 10> van{}, tot{};
        const auto zet = [&] {
            const int type = perioden.FieldByName(S("IRP_TYPE"))->AsInteger();
            if (type < 0 || type > 9)
                return;
            van[type] = perioden.FieldByName(S("IRP_VAN"))->AsDate();
            tot[type] = perioden.FieldByName(S("IRP_TOT"))->AsDate();
        };
        // Periods for every capacity first, then those of the pupil's
        // capacities, which override them.
        for (perioden.First(); !perioden.Eof(); perioden.Next())
            if (perioden.FieldByName(S("IRP_CAPACITEIT_FK"))->IsNull())
                zet();
        QList<int> capaciteiten;
        // The capacity ids come from the rows CheckCapaciteiten loaded, so that method has to run
        // before this one for the overriding periods to be found.
        if (CDSIRCapaciteiten->Active())
            for (CDSIRCapaciteiten->First(); !CDSIRCapaciteiten->Eof(); CDSIRCapaciteiten->Next())
                capaciteiten << CDSIRCapaciteiten->FieldByName(S("J_INTEGER1"))->AsInteger();
        if (!capaciteiten.isEmpty()) {
            for (perioden.First(); !perioden.Eof(); perioden.Next())
                if (capaciteiten.contains(IDOf(perioden.FieldByName(S("IRP_CAPACITEIT_FK")))))
                    zet();
            CDSIRCapaciteiten->First();
        }
        QDate laatsteEinde;
        for (int type = 0; type < 10; ++type) {
            if (!van[type].isValid())
                continue;
            // The first and last day both belong to the period. The latest end is tracked over all
            // types, also those not open on this day, for the decision after the loop.
            if (van[type] <= dag && dag <= tot[type])
                CBTypeVoorrang->addItem(Admtypes::StringsVoorrangsgroep[type].toString());
            if (!laatsteEinde.isValid() || tot[type] > laatsteEinde)
                laatsteEinde = tot[type];
        }
        // No open period has two outcomes. With periods on days 1 to 10 and 20 to 30, day 15 is
        // refused because a period is still to come, while day 35 gives the free registration. An
        // institution without periods gets the free registration as well.
        if (CBTypeVoorrang->count() == 0) {
            if (laatsteEinde.isValid() && dag < laatsteEinde)
                Qumoutils::RaiseClientError(
                    S("De aanmelddatum/inschrijvingsmoment ligt niet binnen een geldige voorrangsperiode."));
            CBTypeVoorrang->addItem(cVrijeInschrijvingen.toString());
        }
    }
    // A single choice is selected at once. With more than one nothing is selected, so that the
    // user has to choose; CheckInschrijvingsregister refuses an index below zero.
    CBTypeVoorrang->setCurrentIndex(CBTypeVoorrang->count() == 1 ? 0 : -1);
    CBIRIndicatorLL->setChecked(CBIndicatorLL->isChecked());
}

// --- reactions of the page --------------------------------------------------------

void TInschrijvingsWizardForm::RegisterRadioClick()
{
    // For a sitting pupil the register fields are disabled but keep their values, and
    // CheckInschrijvingsregister does not test them. The moment can be edited only for a new
    // registration in a register kept by hand.
    const bool nieuw = RBInschrijving->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EIRVestigingsplaats, CBTypeVoorrang, EIRVolgorde,
                                                      BToonCapaciteiten, CBMotivering, GridCapaciteiten})
        w->setEnabled(nieuw);
    EIRDatum->setEnabled(nieuw && fUseManueel);
    EIRTijd->setEnabled(nieuw && fUseManueel);
    CheckOvercapaciteitEnabled();
}

void TInschrijvingsWizardForm::MotiveringClick()
{
    CheckOvercapaciteitEnabled();
    const bool uitsluiting = CBMotivering->item(cMotiveringUitsluiting)->checkState() == Qt::Checked;
    DEDatumUitsluiting->setVisible(uitsluiting);
    LDatumUitsluiting->setVisible(uitsluiting);
    // The location of the refusal is asked only when a reason is ticked and the institution is
    // virtual, the same condition under which CheckInschrijvingsregister requires it.
    const bool weigering = InschrijvingWordtGeweigerd() && InstellingIsVirtueel();
    EIRVPWeigering->setVisible(weigering);
    LIRVPWeigering->setVisible(weigering);
}

void TInschrijvingsWizardForm::EIRVestigingsplaatsChange()
{
    // Ignores changes made while the page is being prepared or cleared, and changes that arrive
    // while another page is active.
    if (FRegisterBezig || ActivePage() != pgInschrijvingsregister)
        return;
    CheckCapaciteiten(fUseManueel);
    BToonCapaciteiten->setVisible(!EIRVestigingsplaats->isHidden() && EIRVestigingsplaats->GetLookupID() <= 0);
}

void TInschrijvingsWizardForm::IRMomentChange()
{
    if (FRegisterBezig || ActivePage() != pgInschrijvingsregister)
        return;
    // The order matters: FillVoorrangTypes needs the new moment for its day and the renewed
    // capacity rows for the periods tied to a capacity.
    inschr.IRMoment = IRMomentVanPagina();
    CheckCapaciteiten(fUseManueel);
    FillVoorrangTypes();
}

// --- Next -------------------------------------------------------------------------

void TInschrijvingsWizardForm::CheckInschrijvingsregister()
{
    // The list lets the user tick several reasons, so the limit of one is enforced here, when
    // leaving the page.
    int aangevinkt = 0;
    for (int i = 0; i < CBMotivering->count(); ++i)
        if (CBMotivering->item(i)->checkState() == Qt::Checked)
            ++aangevinkt;
    if (aangevinkt > 1)
        Qumoutils::RaiseClientError(S("Er mag maar 1 'motivering niet gerealiseerde inschrijving' opgegeven worden"));
    if (CBMotivering->item(cMotiveringUitsluiting)->checkState() == Qt::Checked && !DEDatumUitsluiting->Date().isValid())
        Qumoutils::RaiseClientError(S("De startdatum van de uitsluiting moet opgegeven worden"));
    if (RBInschrijving->isChecked()) {
        // A hidden location field means the location comes from the class group, so the user could
        // not fill it in and is not asked to.
        if (!EIRVestigingsplaats->isHidden() && EIRVestigingsplaats->GetLookupID() <= 0)
            Qumoutils::RaiseClientError(S("Vestigingsplaats dient ingevuld te worden"));
        if (!EIRDatum->Date().isValid())
            Qumoutils::RaiseClientError(S("Datum inschrijvingsmoment dient ingevuld te worden"));
        const QTime tijd = Tijd(EIRTijd->text());
        // Midnight is refused along with unreadable text, because IRMomentVanPagina uses 00:00 for
        // a time that is missing.
        if (!tijd.isValid() || tijd == QTime(0, 0))
            Qumoutils::RaiseClientError(S("Tijd inschrijvingsmoment dient ingevuld te worden"));
        if (CBTypeVoorrang->currentIndex() < 0)
            Qumoutils::RaiseClientError(S("Type voorrang dient ingevuld te worden"));
        const int plaats = static_cast<int>(EIRVestigingsplaats->GetLookupID());
        inschr.vestigingsplaats = plaats > 0 ? plaats : -1;
        // For a refused registration at a virtual institution the location of the refusal replaces
        // the one just stored, and it must be filled in.
        if (InschrijvingWordtGeweigerd() && InstellingIsVirtueel()) {
            if (EIRVPWeigering->GetLookupID() <= 0)
                Qumoutils::RaiseClientError(S("De vestigingsplaats van de niet gerealiseerde instelling moet ingevuld zijn."));
            inschr.vestigingsplaats = static_cast<int>(EIRVPWeigering->GetLookupID());
        }
        inschr.IRMoment = IRMomentVanPagina();
    }
    // Looks for a registration with the same moment in this school year and institution. This runs
    // for sitting pupils too, with the moment that was stored when the page was prepared.
    CDSCheckInschrijfmoment->Close();
    CDSCheckInschrijfmoment->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    CDSCheckInschrijfmoment->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSCheckInschrijfmoment->ParamByName(S("IRI_INSCHRIJVINGSTIJDSTIP"))->SetValue(inschr.IRMoment);
    CDSCheckInschrijfmoment->Open();
    const int aantal = CDSCheckInschrijfmoment->FieldByName(S("AANTAL"))->AsInteger();
    CDSCheckInschrijfmoment->Close();
    if (aantal > 0)
        Qumoutils::RaiseClientError(S("Er bestaat reeds een leerling in het inschrijvingsregister met dit inschrijvingsmoment."));
    // Renews the job rows once more, so that they are prepared from the values the page holds when
    // it is left.
    CheckCapaciteiten(fUseManueel);
}

// --- the summary's lines of the register ------------------------------------------

void TInschrijvingsWizardForm::OverzichtInschrijvingsregister()
{
    QStringList regels;
    // A pupil with existing register information gets just the line about the status. The full
    // description is for a new registration in a school that uses the register; in other cases
    // nothing is added.
    if (HeeftIRInfo()) {
        regels << S("Er wordt gezorgd dat de leerling een status GEREALISEERD krijgt.");
    } else if (fGebruiktInschrijvingsregister && RBInschrijving->isChecked()) {
        regels << S("De leerling wordt op het inschrijvingsregister geplaatst voor");
        const QString plaats = EIRVestigingsplaats->GetLookupID() > 0 ? EIRVestigingsplaats->Text() : QString();
        if (!plaats.isEmpty())
            regels << S("  Vestigingsplaats: ") + plaats + S(",");
        if (InschrijvingWordtGeweigerd() && InstellingIsVirtueel() && EIRVPWeigering->GetLookupID() > 0)
            regels << S("  Vestigingsplaats niet gerealiseerde inschrijving: ") + EIRVPWeigering->Text() + S(",");
        const qint64 klas = EKlasgroep->GetLookupID();
        if (klas > 0 && CDSKlasGroep->Active() && CDSKlasGroep->Locate(S("KG_ID"), klas))
            regels << S("  %1: %2 - %3")
                          .arg(Adminprefs::GebruikKlasGroepen() ? S("Klasgroep") : S("Klas"),
                               CDSKlasGroep->FieldByName(S("TetonenCode"))->AsString(),
                               CDSKlasGroep->FieldByName(S("tetonen"))->AsString());
        QString code, omschrijving;
        const int groep = IDOf(FData->FieldByName(S("AdmGroepFK")));
        // The group is looked up first in CDSISAdmGroep and then in CDSAdmGroep. If neither has
        // it, the line below is still written, with an empty code and description.
        if (groep > 0 && CDSISAdmGroep->Active() && CDSISAdmGroep->Locate(S("AG_ID"), groep)) {
            code = CDSISAdmGroep->FieldByName(S("AG_CODE"))->AsString();
            omschrijving = CDSISAdmGroep->FieldByName(S("AG_OMSCHRIJVING"))->AsString();
        } else if (groep > 0 && CDSAdmGroep->Active() && CDSAdmGroep->Locate(S("AG_ID"), groep)) {
            code = CDSAdmGroep->FieldByName(S("AG_CODE"))->AsString();
            omschrijving = CDSAdmGroep->FieldByName(S("AG_OMSCHRIJVING"))->AsString();
        }
        regels << S("  Administratieve groep: ") + code + S(" ") + omschrijving + S(",");
        regels << S("  Ingeschreven op ") + EIRDatum->text() + S(" ") + EIRTijd->text() + S(".");
    }
    if (regels.isEmpty())
        return;
    // The empty line sets this block apart from what the summary already holds, which is why the
    // method returns earlier when there is nothing to add.
    Overzicht->appendPlainText(QString());
    for (const QString& regel : std::as_const(regels))
        Overzicht->appendPlainText(regel);
}
