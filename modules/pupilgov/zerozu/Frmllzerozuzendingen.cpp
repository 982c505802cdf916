/*
 * Defines seven pupil submission screens, each a thin layer over TLLZerozuZendingForm. A function
 * in the unnamed namespace fills the options that steer the shared flow; the class adds what
 * options can't express: titles, the values of the create job, print parameters, dates and column
 * captions. Four screens go through TLLSchooljaarZendingForm, where the chosen school year sets
 * FSchooljaar and SchooljaarChanged turns it into the submission date. The internship screen
 * departs furthest: it has no selection step, so its first button creates the shipment directly
 * and VoorAanmaken does the setup that preparing does elsewhere.
 */
#include "Frmllzerozuzendingen.h"

#include "Adminprefs.h"
#include "Zerozuzending.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shared by five of the screens; the nursery screen has a provider of its own and the internship
// screen names none.
constexpr auto cSelectieProvider = "DSPPrepareProbAfwZending";
constexpr auto cKleuterProvider = "DSPPrepareKleuterAanwezighedenTelling";

// Adds a box to the first tab, above its stretch.
void VoegToe(QWidget* tab, QWidget* box)
{
    // The last item of the layout is taken to be the stretch: with three items the box gets index
    // 2 and the stretch moves to 3. A tab without a vertical box layout gets nothing inserted.
    if (auto* layout = qobject_cast<QVBoxLayout*>(tab->layout()))
        layout->insertWidget(layout->count() - 1, box);
}

// The user picks the pupils here, so ZelfKiezen and Toepassen go together: without Toepassen the
// ticks would not reach the server before the create job.
TLLZendingOpties ProbAfw()
{
    TLLZendingOpties o;
    o.Caption = "LL Zerozu Zending tuchtmaatregelen";
    o.Extensie = "paf";
    o.Job = 15;
    o.HoofdStructuurFilter = "(P_CODE <> '121')";
    o.SelectieTitel = "Leerlingen met melding";
    o.SelectieProvider = cSelectieProvider;
    o.ZelfKiezen = true;
    o.Toepassen = true;
    o.EigenTabs = true;
    o.Bestand = true;
    o.Backup = true;
    o.BackupFoutTonen = true;
    o.Opkuisen = true;
    o.Rapport = "TelProb.arf";
    return o;
}

TLLZendingOpties GON()
{
    TLLZendingOpties o;
    o.Caption = "LL Zerozu Telling GON-leerlingen";
    o.Extensie = "tgn";
    o.Job = 133;
    // LIKE without a wildcard matches the whole code, so just 221 and 321 pass.
    o.HoofdStructuurFilter = "(P_CODE LIKE '221') or (P_Code LIKE '321')";
    o.SelectieTitel = "Opgenomen leerlingen";
    o.SelectieProvider = cSelectieProvider;
    // No ZelfKiezen: all prepared pupils go, and the screen shows their number instead of offering
    // ticks.
    o.ToonAantal = true;
    o.Bestand = true;
    o.Zip = true;
    o.Backup = true;
    o.GO = true;
    o.Rapport = "TellingGON.arf";
    return o;
}

// SelectieTitel and SelectieProvider stay empty, which leaves out the selection step.
TLLZendingOpties Stages()
{
    TLLZendingOpties o;
    o.Caption = "LL Zerozu Secundair Telling Stages";
    o.Extensie = "sta";
    o.Job = 149;
    // The same three codes are tested again in TTellingStagesZendingForm::AllowPrepare; change
    // both together.
    o.HoofdStructuurFilter = "P_CODE in ('321','311','312')";
    o.ZipBestand = true;
    o.GO = true;
    o.Rapport = "telstages.arf";
    o.BrowserFilters = {S("SecundairOnly"), S("zerozuschool")};
    return o;
}

TLLZendingOpties OnderwijsAanHuis()
{
    TLLZendingOpties o;
    o.Caption = "LL Zerozu zending onderwijs aan huis";
    o.Extensie = "oah";
    o.Job = 196;
    // Matches on the first digit: 311, 221 and 121 all pass.
    o.HoofdStructuurFilter = "(P_CODE LIKE '3%') OR (P_CODE LIKE '2%') OR (P_CODE LIKE '1%')";
    o.SelectieTitel = "Leerlingen met melding";
    o.SelectieProvider = cSelectieProvider;
    o.ZelfKiezen = true;
    o.Toepassen = true;
    o.EigenTabs = true;
    o.ZipBestand = true;
    o.Opkuisen = true;
    o.Rapport = "ZendingOnderwijsAanHuis.arf";
    o.BrowserFilters = {S("BasisEnSecundair"), S("zerozuschool")};
    return o;
}

TLLZendingOpties Ziekenhuis()
{
    TLLZendingOpties o;
    o.Caption = "LL telling ziekenhuis";
    o.Extensie = "tlb";
    o.Job = 26;
    o.HoofdStructuurFilter = "(P_CODE LIKE '2%') or (P_Code LIKE '1%')";
    o.SelectieTitel = "Opgenomen leerlingen";
    o.SelectieProvider = cSelectieProvider;
    o.ToonAantal = true;
    o.StatusTonen = true;
    o.Bestand = true;
    o.Zip = true;
    o.Backup = true;
    o.GO = true;
    o.Rapport = "TelResBO.arf";
    o.BrowserFilters = {S("zerozuschool")};
    return o;
}

TLLZendingOpties Kleuters()
{
    TLLZendingOpties o;
    o.Caption = "LL Zerozu zending halve dagen aanwezigheid kleuters";
    o.Extensie = "kaz";
    o.Job = 197;
    o.HoofdStructuurFilter = "(P_CODE LIKE '1%') OR (P_CODE LIKE '2%')";
    o.SelectieTitel = "Niet-leerplichtige kleuters";
    o.SelectieProvider = cKleuterProvider;
    // Toepassen without ZelfKiezen: all children are sent, but the absences typed into the grid
    // must still reach the server before the create job.
    o.Toepassen = true;
    o.EigenTabs = true;
    o.Bestand = true;
    o.Backup = true;
    o.BackupFoutTonen = true;
    o.Rapport = "ZendingAanwezighedenKleuters.arf";
    o.BrowserFilters = {S("KleuterOnly"), S("zerozuschool")};
    return o;
}

TLLZendingOpties Studiebewijzen()
{
    TLLZendingOpties o;
    o.Caption = "LL Zerozu zending studiebewijzen";
    o.Extensie = "zsb";
    o.Job = 295;
    o.HoofdStructuurFilter = "(P_CODE LIKE '3%')";
    o.SelectieTitel = "Opgenomen leerlingen";
    o.SelectieProvider = cSelectieProvider;
    o.ToonAantal = true;
    o.StatusTonen = true;
    o.Bestand = true;
    o.Backup = true;
    o.GO = true;
    o.Rapport = "TelOKResSO.arf";
    // The create values of this screen hold no file name, unlike those of the other screens that
    // override CreateData.
    o.BrowserFilters = {S("SecundairOnly")};
    return o;
}

QString Instelling(const TZerozuZendingForm& form)
{
    return form.LEinstelling()->Text();
}

} // namespace

// --- the school year

QGroupBox* TLLSchooljaarZendingForm::MaakSchooljaar()
{
    // Has to run in the constructor of each school year screen, since InitDatums and
    // SchooljaarTekst use FLESchooljaar without a null test. The box is returned so that a screen
    // can add its own rows to the form layout.
    auto* box = Named<QGroupBox>(S("GBTelling"), S("Telling"), TSZending());
    auto* layout = new QFormLayout(box);
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), box);
    FLESchooljaar->SetLookupDataSet(FCDSSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->OnChange = [this] { LESchooljaarChange(); };
    layout->addRow(S("&Schooljaar"), FLESchooljaar);
    VoegToe(TSZending(), box);
    return box;
}

void TLLSchooljaarZendingForm::InitDatums()
{
    // The working year is matched on SJ_CODE as text, while the edit holds the SJ_ID of that row;
    // a null result means the year is not in the list and the edit keeps what it had.
    const QVariant werkjaar =
        FCDSSchooljaren->Lookup(S("SJ_CODE"), QString::number(Adminprefs::WerkJaar()), S("SJ_ID"));
    if (!werkjaar.isNull())
        FLESchooljaar->SetLookupID(werkjaar.toLongLong());
    // Called explicitly so that FSchooljaar, the date and the state of the prepare action are also
    // set when the working year was not found or the edit already held it.
    LESchooljaarChange();
}

void TLLSchooljaarZendingForm::LESchooljaarChange()
{
    const qint64 id = FLESchooljaar->GetLookupID();
    // Zero stands for "no school year": nothing chosen, the list not open, or a code that is not a
    // number. The SchooljaarChanged overrides test for a value above zero before they compute a
    // date.
    FSchooljaar = id <= 0 || !FCDSSchooljaren->Active()
                      ? 0
                      : FCDSSchooljaren->Lookup(S("SJ_ID"), id, S("SJ_CODE")).toString().toInt();
    // Comes before APrepareUpdate, so that the action is judged with the new date in place.
    SchooljaarChanged();
    APrepareUpdate();
}

QString TLLSchooljaarZendingForm::SchooljaarTekst() const
{
    const qint64 id = FLESchooljaar->GetLookupID();
    if (id <= 0)
        return QString();
    const QString tekst = FCDSSchooljaren->Lookup(S("SJ_ID"), id, S("SJ_OMSCHRIJVING")).toString();
    // A year without a description is shown by its number, so a title doesn't end in a gap.
    return tekst.isEmpty() ? QString::number(FSchooljaar) : tekst;
}

// --- problematic absences

TProbAfwZendingForm::TProbAfwZendingForm(QWidget* parent) : TLLZerozuZendingForm(ProbAfw(), parent)
{
}

QString TProbAfwZendingForm::ZendingTitel() const
{
    return S("Telling problematische afwezigheden - Instelling ") + Instelling(*this) + S(", hoofdstructuur ") +
           FHoofdStructuur + S(" voor telling van ");
}

void TProbAfwZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TLLZerozuZendingForm::DoSetMasterBrowser(master);
    // Set after the base call, so the working date is what the screen ends up with.
    DEZending()->SetDate(Adminprefs::WerkDatum().date());
}

void TProbAfwZendingForm::SelectieGeopend(TDataSet& ds)
{
    // J_LONGTEXT3 and J_SHORTTEXT3 are general-purpose columns; their meaning differs per screen,
    // so the captions are set here and not in the base.
    ds.SetDisplayLabels({{"J_LONGTEXT3", "Opmerking"}, {"J_SHORTTEXT3", "Afwezigheidscode"}});
}

// --- integrated education

TTellingGONZendingForm::TTellingGONZendingForm(QWidget* parent) : TLLSchooljaarZendingForm(GON(), parent)
{
    MaakSchooljaar();
    // The user can't type a date: it follows from the school year through SchooljaarChanged.
    DEZending()->setEnabled(false);
}

QString TTellingGONZendingForm::ZendingTitel() const
{
    return S("GON-gegevens - Instelling ") + Instelling(*this) + S(", hoofdstructuur ") + FHoofdStructuur +
           S(" voor telling van schooljaar ") + SchooljaarTekst();
}

QVariantList TTellingGONZendingForm::CreateData()
{
    // The job reads its values by position: the nine of BasisData, then true, then the bare file
    // name. Of a path such as "map/a.tgn" only "a.tgn" is sent.
    return BasisData() << true << QFileInfo(FZendingFilename).fileName();
}

void TTellingGONZendingForm::ExtraPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FISID) << S("telling=O");
}

void TTellingGONZendingForm::SelectieGeopend(TDataSet& ds)
{
    ds.SetDisplayLabels({{"J_SHORTTEXT1", "Instellingsnummer"}, {"J_SHORTTEXT2", "Hoofdstructuur"}});
}

void TTellingGONZendingForm::SchooljaarChanged()
{
    // With no year chosen the previous date stays in the edit.
    if (FSchooljaar > 0)
        DEZending()->SetDate(Datum(FSchooljaar));
}

// --- internships

TTellingStagesZendingForm::TTellingStagesZendingForm(QWidget* parent) : TLLSchooljaarZendingForm(Stages(), parent)
{
    MaakSchooljaar();
    DEZending()->setEnabled(false);
    // The one button makes the shipment: there is nothing to prepare.
    QObject::disconnect(BPrepare(), nullptr, APrepare(), nullptr);
    // The button is cut loose from its action first; otherwise one click would also start the
    // preparation. KnopAanmaken therefore has to test the enabled state itself.
    connect(BPrepare(), &QPushButton::clicked, this, Guarded([this] { KnopAanmaken(); }));
    BPrepare()->setText(S("&Aanmaken"));
    BExecute()->hide();
    // AExecute has no visible button here but its state must still follow APrepare, whose rules
    // (AllowPrepare among them) decide whether a shipment can be made.
    connect(APrepare(), &QAction::changed, this, [this] { AExecute()->setEnabled(APrepare()->isEnabled()); });
    // The result rows carry the findings of their line and the institution.
    TQumoClientDataSet* rows = CDSZending();
    rows->AddCalcField(S("Fouten"), TFieldType::ftInteger);
    rows->AddCalcField(S("Warnings"), TFieldType::ftInteger);
    rows->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    rows->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    // The handler already present is moved into the lambda and runs first, so the computed names
    // of the base keep working and RijVelden only adds to them.
    rows->OnCalcFields = [this, namen = std::move(rows->OnCalcFields)](TDataSet& ds) {
        if (namen)
            namen(ds);
        RijVelden(ds);
    };
    // Chained in the same way: the base captions are set first, then the one for the added column.
    rows->AfterOpen = [labels = std::move(rows->AfterOpen)](TDataSet& ds) {
        if (labels)
            labels(ds);
        ds.SetDisplayLabels({{"Warnings", "Waarschuwingen"}});
    };
}

// Runs for each computed row, so it must cope with rows shown before a shipment exists: the
// institution fields are filled in any case, the counts only when the row's line is found.
void TTellingStagesZendingForm::RijVelden(TDataSet& rows)
{
    rows.FieldByName(S("IS_ID"))->SetValue(FISID);
    rows.FieldByName(S("SC_ID"))->SetValue(FSCID);
    if (!Zending())
        return;
    // The row's line: the shipment's header first, then the lines of its
    // messages in order.
    int volgnummer = rows.FieldByName(S("EZ_VOLGNUMMER"))->AsInteger();
    const TZendingLog* lijn = nullptr;
    if (volgnummer == 0) {
        lijn = Zending()->HeaderLine();
    } else {
        // Number 0 is the header, so line numbers start at 1 and become zero-based here. With a
        // first message of 3 lines, number 5 becomes 4, then 4 - 3 = 1: the second line of the
        // second message.
        --volgnummer;
        for (int b = 0; b < Zending()->GetBerichtCount() && !lijn; ++b) {
            TBericht* bericht = Zending()->GetBericht(b);
            if (volgnummer < bericht->GetLineCount())
                lijn = bericht->GetLine(volgnummer);
            else
                volgnummer -= bericht->GetLineCount();
        }
    }
    // A number beyond the last message finds no line; the counts then stay empty.
    if (!lijn)
        return;
    // Empty when there are none.
    if (lijn->GetErrorCount() > 0)
        rows.FieldByName(S("Fouten"))->SetAsInteger(lijn->GetErrorCount());
    if (lijn->GetWarningCount() > 0)
        rows.FieldByName(S("Warnings"))->SetAsInteger(lijn->GetWarningCount());
}

// RijVelden looks into the shipment that this call is still filling, so the handler is taken off
// for the duration and put back afterwards.
void TTellingStagesZendingForm::LeesUit(TZerozuZending& zending, TDataSet& rows)
{
    // The rows' computed fields are off while the shipment reads them.
    TDataSetNotifyEvent berekening = std::exchange(rows.OnCalcFields, nullptr);
    try {
        zending.ReadFromDataset(rows);
    } catch (...) {
        // Restored on failure as well, before the exception goes on; otherwise the result rows
        // would lose their computed fields for as long as the screen lives.
        rows.OnCalcFields = std::move(berekening);
        throw;
    }
    rows.OnCalcFields = std::move(berekening);
}

void TTellingStagesZendingForm::showEvent(QShowEvent* event)
{
    TLLSchooljaarZendingForm::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they leave the screen as it is.
    if (!event->spontaneous()) {
        BPrepare()->setText(S("&Aanmaken"));
        // Repeated here because the connection in the constructor reacts only to a change of
        // APrepare, and there may have been none before the first show.
        AExecute()->setEnabled(APrepare()->isEnabled());
    }
}

void TTellingStagesZendingForm::KnopAanmaken()
{
    if (APrepare()->isEnabled())
        AExecuteExecute();
}

QString TTellingStagesZendingForm::ZendingTitel() const
{
    return S("Telling stages - Instelling ") + Instelling(*this) + S(", hoofdstructuur ") + FHoofdStructuur;
}

bool TTellingStagesZendingForm::AllowPrepare()
{
    // Replaces the base test instead of adding to it: the main structure alone decides.
    return FHoofdStructuur == S("311") || FHoofdStructuur == S("312") || FHoofdStructuur == S("321");
}

QVariantList TTellingStagesZendingForm::CreateData()
{
    return BasisData() << true << QFileInfo(FZendingFilename).fileName();
}

// Does what a preparation would have done, as this screen has none. The reference comes last, once
// the test flag, document id and date are known.
void TTellingStagesZendingForm::VoorAanmaken()
{
    CheckZerozuMap();
    FTestZending = CBTestZending()->isChecked();
    // An id already held is kept, so creating again without a reset stays within the same
    // document.
    if (FDocID < 1)
        GetDociD();
    // An invalid time next to a valid date gives midnight.
    FZendingDatum = QDateTime(DEZending()->Date(), QTime());
    ToonReferentie();
}

bool TTellingStagesZendingForm::ToonMelding(const QString& text)
{
    // Cancel returns to the first tab and reports false, which keeps the shared flow from opening
    // the result tab.
    if (Qumodlg::MessageDlg(text, mtInformation, mbOKCancel) == mrOk)
        return true;
    ToonTab(TSZending());
    return false;
}

bool TTellingStagesZendingForm::MagTabVerlaten(QWidget*) const
{
    // There is no selection to guard, so switching tabs is free in every direction.
    return true;
}

void TTellingStagesZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    // The institution is the user's choice, not the list's; the result rows
    // follow no master.
    TQumoDBForm::DoSetMasterBrowser(master);
    // Calling TQumoDBForm directly skips the submission screens in between, so the list of
    // institutions is opened here.
    if (!CDSSelectInstelling()->Active())
        CDSSelectInstelling()->Open();
}

void TTellingStagesZendingForm::SchooljaarChanged()
{
    if (FSchooljaar > 0) {
        DEZending()->SetDate(Datum(FSchooljaar));
        // FZendingDatum is set along with the edit, so both agree before the button is pressed;
        // VoorAanmaken takes it from the edit once more.
        FZendingDatum = QDateTime(Datum(FSchooljaar), QTime());
    }
}

// --- home education

TOnderwijsAanHuisZendingForm::TOnderwijsAanHuisZendingForm(QWidget* parent)
    : TLLZerozuZendingForm(OnderwijsAanHuis(), parent)
{
}

QString TOnderwijsAanHuisZendingForm::ZendingTitel() const
{
    return S("Zending onderwijs aan huis - Instelling ") + Instelling(*this) + S(", hoofdstructuur ") +
           FHoofdStructuur;
}

void TOnderwijsAanHuisZendingForm::APrepareExecute()
{
    // Every preparation after a saved submission is a new document.
    if (Bewaard())
        ResetDocID();
    TLLZerozuZendingForm::APrepareExecute();
}

QVariantList TOnderwijsAanHuisZendingForm::CreateData()
{
    return BasisData() << true << QFileInfo(FZendingFilename).fileName();
}

void TOnderwijsAanHuisZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TLLZerozuZendingForm::DoSetMasterBrowser(master);
    DEZending()->SetDate(Adminprefs::WerkDatum().date());
}

// --- the hospital count

TTellingZiekenhuisZendingForm::TTellingZiekenhuisZendingForm(QWidget* parent)
    : TLLSchooljaarZendingForm(Ziekenhuis(), parent)
{
    QGroupBox* box = MaakSchooljaar();
    auto* layout = qobject_cast<QFormLayout*>(box->layout());
    FRBOktober = Named<QRadioButton>(S("RBOktober"), S("Telling 1 oktober"), box);
    FRBFebruari = Named<QRadioButton>(S("RBFebruari"), S("Telling 1 februari"), box);
    FCBZiekenhuistelling = Named<QCheckBox>(S("CBZiekenhuistelling"), S("Ziekenhuistelling"), box);
    layout->addRow(FRBOktober);
    layout->addRow(FRBFebruari);
    layout->addRow(FCBZiekenhuistelling);
    FRBOktober->setChecked(true);
    // Radio buttons with the same parent exclude each other, so every switch toggles the October
    // button and one connection covers both. It is made after the initial setChecked, so
    // construction doesn't trigger it.
    connect(FRBOktober, &QRadioButton::toggled, this, [this] { RunUserAction([this] { SchooljaarChanged(); }); });
    DEZending()->setEnabled(false);
}

QString TTellingZiekenhuisZendingForm::ZendingTitel() const
{
    return S("Late in- / vroege uitschrijvingen Instelling ") + Instelling(*this) + S(", hoofdstructuur ") +
           FHoofdStructuur;
}

QVariantList TTellingZiekenhuisZendingForm::CreateData()
{
    // The tick for the hospital count is the twelfth value, after the nine basic ones, true and
    // the file name.
    return BasisData() << true << QFileInfo(FZendingFilename).fileName() << FCBZiekenhuistelling->isChecked();
}

void TTellingZiekenhuisZendingForm::ExtraPrintParams(QStringList& params)
{
    params << (FRBFebruari->isChecked() ? S("telling=F") : S("telling=O"));
}

void TTellingZiekenhuisZendingForm::InitDatums()
{
    // The count is chosen before the base sets the school year, because SchooljaarChanged reads
    // the February button to compute the date.
    if (FebruariVoor(Adminprefs::WerkDatum().date()))
        FRBFebruari->setChecked(true);
    else
        FRBOktober->setChecked(true);
    TLLSchooljaarZendingForm::InitDatums();
}

void TTellingZiekenhuisZendingForm::SchooljaarChanged()
{
    if (FSchooljaar > 0)
        DEZending()->SetDate(Datum(FSchooljaar, FRBFebruari->isChecked()));
}

// --- nursery attendance

TKleuterAanwezighedenZendingForm::TKleuterAanwezighedenZendingForm(QWidget* parent)
    : TLLZerozuZendingForm(Kleuters(), parent)
{
    // The grid is opened for typing in a single column, J_INTEGER6; J_INTEGER4 is derived from it
    // in SelectieGeopend.
    GRSelectie()->SetReadOnly(false);
    GRSelectie()->SetEditColumn(S("J_INTEGER6"));
    // AllowPrepare depends on the date, so the action is judged again at each change of the text.
    connect(DEZending(), &QLineEdit::textChanged, this, [this] { APrepareUpdate(); });
}

QString TKleuterAanwezighedenZendingForm::ZendingTitel() const
{
    return S("Telling kleuter aanwezigheden - Instelling ") + Instelling(*this) + S(", hoofdstructuur ") +
           FHoofdStructuur;
}

bool TKleuterAanwezighedenZendingForm::AllowPrepare()
{
    const QDate datum = DEZending()->Date();
    // Only 30 June, of whatever year, allows a preparation; an empty or half-typed date is refused
    // by isValid.
    return TLLZerozuZendingForm::AllowPrepare() && datum.isValid() && datum.month() == 6 && datum.day() == 30;
}

void TKleuterAanwezighedenZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TLLZerozuZendingForm::DoSetMasterBrowser(master);
    DEZending()->SetDate(Adminprefs::WerkDatum().date());
}

void TKleuterAanwezighedenZendingForm::showEvent(QShowEvent* event)
{
    TLLZerozuZendingForm::showEvent(event);
    // Replaces the plain working date from DoSetMasterBrowser with the one Datum derives from it;
    // it happens at each real show, so a date typed earlier is overwritten.
    if (!event->spontaneous())
        DEZending()->SetDate(Datum(Adminprefs::WerkDatum().date()));
}

void TKleuterAanwezighedenZendingForm::SelectieGeopend(TDataSet& ds)
{
    ds.SetDisplayLabels({{"J_INTEGER4", "Aantal Aanwezigheden"},
                         {"J_INTEGER5", "Max mogelijk aanwezigheden"},
                         {"J_INTEGER6", "Aantal afwezigheden"}});
    // Keeps attendances equal to the maximum minus the absences while the user types: with a
    // maximum of 100 and 12 absences, J_INTEGER4 becomes 88. Without the column no handler is set.
    if (TField* afwezig = ds.FindField(S("J_INTEGER6")))
        afwezig->OnChange = [](TField& field) {
            TDataSet* rows = field.DataSet();
            rows->FieldByName(S("J_INTEGER4"))
                ->SetAsInteger(rows->FieldByName(S("J_INTEGER5"))->AsInteger() - field.AsInteger());
        };
}

// --- study certificates

TStudiebewijzenZendingForm::TStudiebewijzenZendingForm(QWidget* parent)
    : TLLSchooljaarZendingForm(Studiebewijzen(), parent)
{
    QGroupBox* box = MaakSchooljaar();
    auto* layout = qobject_cast<QFormLayout*>(box->layout());
    FCBSoort = Named<QComboBox>(S("CBSoort"), box);
    // The order is fixed: the index is what Soort returns, what SoortVoor and Datum count with and
    // what goes to the server jobs. Add new kinds at the end.
    FCBSoort->addItems({S("Zending voor einde van schooljaar"), S("Zending Se-n-Se op 31 januari"),
                        S("Zending voor modulair en/of verpleegkunde tijdens het schooljaar"),
                        S("Zending OKAN-leerlingen tijdens schooljaar")});
    auto* soortCaption = new QLabel(S("&Betreft"), box);
    soortCaption->setBuddy(FCBSoort);
    layout->insertRow(0, soortCaption, FCBSoort);
    FCBZonderIsUitgesteld =
        new QCheckBox(S("Leerlingen zonder een attest zijn leerlingen met \"nog geen beslissing\""), box);
    FCBZonderIsUitgesteld->setObjectName(S("CBZonderIsUitgesteld"));
    layout->addRow(FCBZonderIsUitgesteld);
    FBControle = Named<QPushButton>(S("BControle"), S("Doe controle"), box);
    auto* uitleg = new QLabel(
        S("Deze controle zal de velden van de zending nakijken en aanpassen op basis van de toegekende "
          "studiebewijzen en de invulling van het tabblad \"telling studiebewijzen\" in het scherm "
          "Schoolstructuur-Keuzelijsten-Attesten\". Dit gebeurt best nadat alle studiebewijzen zijn toegekend."),
        box);
    uitleg->setObjectName(S("LControle"));
    uitleg->setWordWrap(true);
    layout->addRow(FBControle, uitleg);
    // Connected after the items are added, since filling an empty combo box already changes its
    // index.
    connect(FCBSoort, &QComboBox::currentIndexChanged, this,
            [this] { RunUserAction([this] { SchooljaarChanged(); }); });
    connect(FBControle, &QPushButton::clicked, this, Guarded([this] { DoeControle(); }));
}

// Proposes a kind from the working date. June to September give 0, 16 December up to and including
// 14 January gives 1, all other days 2. Kind 3 is never proposed; the user has to choose it.
int TStudiebewijzenZendingForm::SoortVoor(const QDate& werkdatum, bool* zonderIsUitgesteld)
{
    if (zonderIsUitgesteld)
        *zonderIsUitgesteld = false;
    switch (werkdatum.month()) {
    case 1:
        return werkdatum.day() >= 15 ? 2 : 1;
    case 6:
    case 7:
        // Only June and July preset the tick; August and September give the same kind without it.
        // The pointer may be null when the caller wants just the kind.
        if (zonderIsUitgesteld)
            *zonderIsUitgesteld = true;
        return 0;
    case 8:
    case 9:
        return 0;
    case 12:
        return werkdatum.day() > 15 ? 1 : 2;
    default:
        return 2;
    }
}

// The school year is named by its first calendar year: for 2023, kind 0 gives 30 June 2024 and
// kind 1 gives 31 January 2024. Other kinds have no fixed date and give an invalid one.
QDate TStudiebewijzenZendingForm::Datum(int schooljaar, int soort)
{
    if (soort == 0)
        return QDate(schooljaar + 1, 6, 30);
    if (soort == 1)
        return QDate(schooljaar + 1, 1, 31);
    return QDate();
}

int TStudiebewijzenZendingForm::Soort() const
{
    return FCBSoort->currentIndex();
}

QString TStudiebewijzenZendingForm::ZendingTitel() const
{
    return S("Telling - Instelling ") + Instelling(*this) + S(", hoofdstructuur ") + FHoofdStructuur + S(" voor ") +
           S("zending studiebewijzen");
}

QVariantList TStudiebewijzenZendingForm::CreateData()
{
    return BasisData() << Soort();
}

void TStudiebewijzenZendingForm::InitDatums()
{
    bool zonder = false;
    FCBZonderIsUitgesteld->setChecked(false);
    const int soort = SoortVoor(Adminprefs::WerkDatum().date(), &zonder);
    // Set before the base call, whose SchooljaarChanged needs the kind. When the index doesn't
    // change the combo box sends no signal, but the base call still brings the edits into the
    // right state.
    FCBSoort->setCurrentIndex(soort);
    FCBZonderIsUitgesteld->setChecked(zonder);
    TLLSchooljaarZendingForm::InitDatums();
}

void TStudiebewijzenZendingForm::SchooljaarChanged()
{
    const int soort = Soort();
    // Kinds 0 and 1 derive the date from the school year, so the year is open and the date locked;
    // for 2 and 3 it is the other way round and the date stays as it was.
    const bool vast = soort == 0 || soort == 1;
    DEZending()->setEnabled(!vast);
    FLESchooljaar->setEnabled(vast);
    if (vast && FSchooljaar > 0)
        DEZending()->SetDate(Datum(FSchooljaar, soort));
}

bool TStudiebewijzenZendingForm::MagTabVerlaten(QWidget* from) const
{
    // The result tab can be left only when there are result rows; for the other tabs the base rule
    // holds.
    if (from == TSResultaat())
        return CDSZending()->Active() && !CDSZending()->IsEmpty();
    return TLLSchooljaarZendingForm::MagTabVerlaten(from);
}

void TStudiebewijzenZendingForm::DoeControle()
{
    // Runs apart from preparing and creating and passes no document id of this screen. It takes
    // the date, tick and kind as they stand in the edits at that moment, the tick converted to
    // text by Boolchars.
    ExecuteJob(Frmllzerozuzending::JobControleStudiebewijzen, -1,
               CreateJobData({FISID, DEZending()->Date(), Qumoutils::Boolchars(FCBZonderIsUitgesteld->isChecked()),
                              Soort()}));
}
