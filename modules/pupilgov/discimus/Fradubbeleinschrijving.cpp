/*
 * Builds and reads the input panel for the query with call type 14. DoInitDataModule fills the
 * school years and birth years and DoSelectInstelling sets the institution; both end in
 * KiesSchooljaar, which clears the narrowing boxes, looks up the id of the year and reloads the
 * administrative groups. Each narrowing box enables its own input and empties it again when
 * unticked, so a clear box leaves no old choice behind. DoJobdataReady checks the choices,
 * DoGetJobParams writes them as name=value lines and DoGetExtraJobInfo sums them up in a short
 * text.
 */
#include "discimus/Fradubbeleinschrijving.h"

#include "Adminprefs.h"
#include "discimus/Discimusschooljaren.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int cCallDubbeleInschrijvingen = 14;
constexpr int cMaxExtraInfo = 125;
constexpr int cGeboortejaren = 25;

// Fixed notation for the dates in the job parameters: 1 September 2024 becomes 2024-09-01.
QString IsoDatum(const QDate& d)
{
    return d.toString(S("yyyy-MM-dd"));
}

} // namespace

namespace Fradubbeleinschrijving {

// Work year 2024 gives 2023 down to 1999; the work year itself is not offered.
QStringList Geboortejaren(int werkjaar)
{
    QStringList jaren;
    for (int i = 1; i <= cGeboortejaren; ++i)
        jaren << QString::number(werkjaar - i);
    return jaren;
}

// Van is settled first, because tot is then measured against it. For 2024 two empty dates both
// become 2024-09-01, and a tot of 2025-08-15 is cut back to 2025-06-30. A date that already fits
// is kept.
void StelPeriodeVoor(int schooljaar, QDate& van, QDate& tot)
{
    const QDate begin(schooljaar, 9, 1);
    const QDate einde(schooljaar + 1, 6, 30);
    if (!van.isValid() || van < begin)
        van = begin;
    if (!tot.isValid() || tot < van)
        tot = van;
    if (tot > einde)
        tot = einde;
}

} // namespace Fradubbeleinschrijving

TDubbeleInschrijvingParamsFrame::TDubbeleInschrijvingParamsFrame(QWidget* owner)
    : TDiscimusJobParamsFrame(owner)
{
    setObjectName(S("DubbeleInschrijvingParamsFrame"));
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"));
    FCDSHoofdstructuren = CreateClientDataSet(S("DSPSelectISHoof"));
    FCDSAdmGroepen = CreateClientDataSet(S("DSPSelectSOIngAdmGroep"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    FCBSchooljaar = Named<QComboBox>(S("CBSchooljaar"), this);
    top->addRow(S("Inschrijvingen voor schooljaar:"), FCBSchooljaar);
    layout->addLayout(top);

    auto* beperk = Named<QGroupBox>(S("GBBeperk"), S("Beperk leerlingen tot"), this);
    auto* form = new QFormLayout(beperk);
    layout->addWidget(beperk);

    FCBPeriode = Named<QCheckBox>(S("CBPeriode"), S("Periode"), beperk);
    auto* periode = new QHBoxLayout();
    FDEVan = Named<TQumoDBDateEdit>(S("DEVan"), beperk);
    FDETot = Named<TQumoDBDateEdit>(S("DETot"), beperk);
    periode->addWidget(new QLabel(S("Van"), beperk));
    periode->addWidget(FDEVan);
    periode->addWidget(new QLabel(S("Tot"), beperk));
    periode->addWidget(FDETot);
    form->addRow(FCBPeriode, periode);

    FCBHoofdstructuur = Named<QCheckBox>(S("CBHoofdstructuur"), S("Hoofdstructuur"), beperk);
    FLEHoofdstructuur = Named<TQumoLookupEdit>(S("LEHoofdstructuur"), beperk);
    FLEHoofdstructuur->SetLookupDataSet(FCDSHoofdstructuren, S("P_ID"), S("P_CODE"));
    form->addRow(FCBHoofdstructuur, FLEHoofdstructuur);

    FCBGeboortejaar = Named<QCheckBox>(S("CBGeboortejaar"), S("Geboortejaar"), beperk);
    FCBGeboortejaren = Named<QComboBox>(S("CBGeboortejaren"), beperk);
    form->addRow(FCBGeboortejaar, FCBGeboortejaren);

    FCBAdmGroep = Named<QCheckBox>(S("CBAdmGroep"), S("Adm. groep"), beperk);
    FLEAdmGroep = Named<TQumoLookupEdit>(S("LEAdmGroep"), beperk);
    FLEAdmGroep->SetLookupDataSet(FCDSAdmGroepen, S("AG_ID"), S("AG_CODE"));
    form->addRow(FCBAdmGroep, FLEAdmGroep);
    layout->addStretch(1);

    // The inputs start disabled to match the unticked boxes. The handlers below run only when a
    // box changes, so they would not do this at the start.
    for (QWidget* w : {static_cast<QWidget*>(FDEVan), static_cast<QWidget*>(FDETot),
                       static_cast<QWidget*>(FLEHoofdstructuur), static_cast<QWidget*>(FCBGeboortejaren),
                       static_cast<QWidget*>(FLEAdmGroep)})
        w->setEnabled(false);

    connect(FCBPeriode, &QCheckBox::toggled, this, TQumoForm::Guarded([this] { PeriodeGekozen(); }));
    connect(FCBHoofdstructuur, &QCheckBox::toggled, this, TQumoForm::Guarded([this] {
                FLEHoofdstructuur->setEnabled(FCBHoofdstructuur->isChecked());
                // Resets the look-up to -1, which DoJobdataReady and Waarde both treat as nothing
                // chosen.
                if (!FCBHoofdstructuur->isChecked())
                    FLEHoofdstructuur->SetLookupID(-1);
            }));
    connect(FCBGeboortejaar, &QCheckBox::toggled, this, TQumoForm::Guarded([this] {
                FCBGeboortejaren->setEnabled(FCBGeboortejaar->isChecked());
                // Index -1 leaves the current text empty, which DoJobdataReady reads as 0 and
                // refuses.
                if (!FCBGeboortejaar->isChecked())
                    FCBGeboortejaren->setCurrentIndex(-1);
            }));
    connect(FCBAdmGroep, &QCheckBox::toggled, this, TQumoForm::Guarded([this] {
                FLEAdmGroep->setEnabled(FCBAdmGroep->isChecked());
                if (!FCBAdmGroep->isChecked())
                    FLEAdmGroep->SetLookupID(-1);
            }));
    connect(FCBSchooljaar, &QComboBox::currentIndexChanged, this, TQumoForm::Guarded([this] { KiesSchooljaar(); }));
}

void TDubbeleInschrijvingParamsFrame::DoInitDataModule(TDMQumo&)
{
    FCDSSchooljaren->Open();
    // Filling the combo box can emit currentIndexChanged. While FBezig is set KiesSchooljaar
    // returns at once, so no groups are fetched for a list that is still being filled.
    FBezig = true;
    const int werkjaar =
        Discimusschooljaren::Vul(*FCDSSchooljaren, *FCBSchooljaar, Discimusschooljaren::TJaarWaarde::Jaar);
    FBezig = false;
    FCBGeboortejaren->clear();
    FCBGeboortejaren->addItems(Fradubbeleinschrijving::Geboortejaren(Adminprefs::WerkJaar()));
    // Adding items to an empty combo box makes the first one current; this undoes it, so that no
    // birth year is chosen until the user picks one.
    FCBGeboortejaren->setCurrentIndex(-1);
    FCBSchooljaar->setCurrentIndex(werkjaar);
    // The line above signals only if the index really changes, so the year is applied here as well
    // in case the box already stood on it.
    KiesSchooljaar();
}

// Takes over the year from the combo box; an item without data gives -1, which DoJobdataReady
// refuses. The groups depend on the year, so the old list is closed and the boxes are cleared
// before the new list is fetched.
void TDubbeleInschrijvingParamsFrame::KiesSchooljaar()
{
    if (FBezig)
        return;
    if (FCDSAdmGroepen->Active())
        FCDSAdmGroepen->Close();
    VinkUit();
    FSJ = FCBSchooljaar->currentData().isValid() ? FCBSchooljaar->currentData().toInt() : -1;
    FSJ_ID = -1;
    // The combo box holds a plain year, so it is compared with the first four characters of
    // SJ_CODE: a code that begins with 2024 matches 2024. FSJ_ID stays -1 when no row matches, and
    // without a year the loop is not entered.
    for (FCDSSchooljaren->First(); FSJ >= 0 && !FCDSSchooljaren->Eof(); FCDSSchooljaren->Next())
        if (FCDSSchooljaren->FieldByName(S("SJ_CODE"))->AsString().left(4).toInt() == FSJ) {
            FSJ_ID = FCDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger();
            break;
        }
    OpenAdmGroepen();
}

// Needs FISID and FSJ_ID to be up to date. It passes the id of the year, not the year number held
// in FSJ.
void TDubbeleInschrijvingParamsFrame::OpenAdmGroepen()
{
    FCDSAdmGroepen->RefreshParamPair(S("IS_ID"), FISID, S("SJ_ID"), FSJ_ID);
}

// Only a box that was ticked emits toggled here; its handler then disables and empties the input.
void TDubbeleInschrijvingParamsFrame::VinkUit()
{
    FCBPeriode->setChecked(false);
    FCBHoofdstructuur->setChecked(false);
    FCBGeboortejaar->setChecked(false);
    FCBAdmGroep->setChecked(false);
}

void TDubbeleInschrijvingParamsFrame::PeriodeGekozen()
{
    const bool aan = FCBPeriode->isChecked();
    FDEVan->setEnabled(aan);
    FDETot->setEnabled(aan);
    if (!aan) {
        FDEVan->SetDate(QDate());
        FDETot->SetDate(QDate());
        return;
    }
    if (FSJ <= 0)
        return;
    QDate van = FDEVan->Date();
    QDate tot = FDETot->Date();
    Fradubbeleinschrijving::StelPeriodeVoor(FSJ, van, tot);
    FDEVan->SetDate(van);
    FDETot->SetDate(tot);
}

// Unticking comes first, so the look-ups are emptied while their old lists are still in place.
// FISID must be set before KiesSchooljaar, which fetches the groups with it.
void TDubbeleInschrijvingParamsFrame::DoSelectInstelling(int ISID, int)
{
    VinkUit();
    FISID = ISID;
    FCDSHoofdstructuren->RefreshParam(S("IS_ID"), ISID);
    KiesSchooljaar();
}

// A ticked box needs a usable value behind it, while an unticked one is not looked at. A period of
// one day passes, since only a van later than tot is refused.
bool TDubbeleInschrijvingParamsFrame::DoJobdataReady()
{
    if (FSJ < 0)
        return false;
    if (FCBPeriode->isChecked()) {
        const QDate van = FDEVan->Date();
        if (!van.isValid() || !FDETot->Date().isValid() || van > FDETot->Date())
            return false;
    }
    if (FCBHoofdstructuur->isChecked() && FLEHoofdstructuur->GetLookupID() <= 0)
        return false;
    if (FCBGeboortejaar->isChecked() && FCBGeboortejaren->currentText().toInt() <= 0)
        return false;
    if (FCBAdmGroep->isChecked() && FLEAdmGroep->GetLookupID() <= 0)
        return false;
    return true;
}

int TDubbeleInschrijvingParamsFrame::GetWebserviceCalltype()
{
    return cCallDubbeleInschrijvingen;
}

// Moves ds to the chosen row and reads a field that need not be the one the look-up displays.
// Empty when nothing is chosen, the list is closed or the id is not in it.
QString TDubbeleInschrijvingParamsFrame::Waarde(TQumoLookupEdit* le, TQumoClientDataSet* ds, const char* key,
                                                const char* field) const
{
    const qint64 id = le->GetLookupID();
    if (id <= 0 || !ds->Active() || !ds->LocateID(id, S(key)))
        return QString();
    return ds->FieldByName(S(field))->AsString();
}

void TDubbeleInschrijvingParamsFrame::DoGetJobParams(QStringList& list)
{
    list.clear();
    list << S("Schooljaar=%1").arg(FSJ);
    if (FCBPeriode->isChecked()) {
        list << S("PeriodeVan=") + IsoDatum(FDEVan->Date());
        list << S("PeriodeTot=") + IsoDatum(FDETot->Date());
    }
    if (FCBHoofdstructuur->isChecked())
        list << S("Hoofdstructuur=") + Waarde(FLEHoofdstructuur, FCDSHoofdstructuren, "P_ID", "P_CODE");
    if (FCBGeboortejaar->isChecked())
        list << S("GeboorteJaar=") + FCBGeboortejaren->currentText();
    if (FCBAdmGroep->isChecked()) {
        list << S("AdmGroep=") + Waarde(FLEAdmGroep, FCDSAdmGroepen, "AG_ID", "AG_CODE");
        list << S("AdmGroepOmschrijving=") + Waarde(FLEAdmGroep, FCDSAdmGroepen, "AG_ID", "AG_OMSCHRIJVING");
    }
}

// For 2024 with only birth year 2010 ticked this gives "2024 Geb. jaar: 2010". The period is left
// out, and a long text is cut at 125 characters.
QString TDubbeleInschrijvingParamsFrame::DoGetExtraJobInfo()
{
    QString info = QString::number(FSJ).left(4);
    if (FCBHoofdstructuur->isChecked())
        info += S(" HS: ") + Waarde(FLEHoofdstructuur, FCDSHoofdstructuren, "P_ID", "P_CODE");
    if (FCBGeboortejaar->isChecked())
        info += S(" Geb. jaar: ") + FCBGeboortejaren->currentText();
    if (FCBAdmGroep->isChecked())
        info += S(" AG: ") + Waarde(FLEAdmGroep, FCDSAdmGroepen, "AG_ID", "AG_OMSCHRIJVING");
    return info.left(cMaxExtraInfo);
}
