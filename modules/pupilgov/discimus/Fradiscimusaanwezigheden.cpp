/*
 * Turns the choices on three query screens into "name=value" job lines and a call type. Two frames
 * build on the pupil selection and number the ticked pupils they get from GekozenLeerlingen. The
 * third keeps its own state: a school year and a school together decide which pupils are loaded,
 * the search control picks one enrolment from them, and the labels, the job lines and the
 * readiness check follow from that pick. Its search field travels through the settings list.
 */
#include "discimus/Fradiscimusaanwezigheden.h"

#include "Adminprefs.h"
#include "discimus/Discimusschooljaren.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int cCallAanwezigheden = 103;
constexpr int cCallTotalen = 105;
constexpr int cCallTotalenOverzicht = 106;
constexpr int cCallKleuters = 108;
constexpr auto cLeerlingenProvider = "DSPSelectLeerlingIngeschrevenInJaar";
constexpr auto cSearchFieldSetting = "fraDRTASearchfield";

// Pads to at least three digits: 7 gives "007", 12 gives "012", and 1000 stays "1000".
QString Teller(int n)
{
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

} // namespace

namespace Fradiscimusaanwezigheden {

QList<TGekozenLeerling> GekozenLeerlingen(TQumoClientDataSet* leerlingen)
{
    QList<TGekozenLeerling> gekozen;
    if (!leerlingen->Active())
        return gekozen;
    // A tick may still sit in the edit buffer of the current row; posting it first makes it count
    // and ends the edit before the loop moves the cursor.
    if (leerlingen->State() == dsEdit || leerlingen->State() == dsInsert)
        leerlingen->Post();
    // The loop leaves the cursor at the end, so the row is remembered here and put back
    // afterwards; an empty list has no row to return to.
    const int rij = leerlingen->RecNo();
    for (leerlingen->First(); !leerlingen->Eof(); leerlingen->Next()) {
        if (leerlingen->FieldByName(S("J_BOOLEAN1"))->AsString() != S("+"))
            continue;
        gekozen.append({leerlingen->FieldByName(S("LL_ID"))->AsInteger(),
                        leerlingen->FieldByName(S("IU_ID"))->AsInteger(),
                        leerlingen->FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ") +
                            leerlingen->FieldByName(S("LL_NAAM"))->AsString()});
    }
    if (rij > 0)
        leerlingen->SetRecNo(rij);
    // Sorting by LL_ID makes the numbering of the job lines independent of the order of the list.
    // The stable sort keeps several enrolments of one pupil in their list order.
    std::stable_sort(gekozen.begin(), gekozen.end(),
                     [](const TGekozenLeerling& a, const TGekozenLeerling& b) { return a.LLID < b.LLID; });
    return gekozen;
}

QString OverzichtTekst(int schooljaar)
{
    return schooljaar < 2019 ? S("Overzicht afwezigheden met codes B, F, K, C of S in alle scholen")
                             : S("Overzicht problematische afwezigheden in alle scholen");
}

QString ExtraInfo(const QString& leerling, bool overzicht)
{
    // Each comma becomes a space, so "An,Bo" with the overview gives "An Bo [overzicht]".
    QString info = leerling;
    info.replace(QLatin1Char(','), QLatin1Char(' '));
    if (overzicht)
        info += S(" [overzicht]");
    return info;
}

} // namespace Fradiscimusaanwezigheden

// --- a pupil's attendance records

TDiscimusRaadpleegAanwezighedenFrame::TDiscimusRaadpleegAanwezighedenFrame(QWidget* owner)
    : TDiscimusLLSelectieParamsFrame(owner)
{
    setObjectName(S("DiscimusRaadpleegAanwezighedenFrame"));
}

int TDiscimusRaadpleegAanwezighedenFrame::GetWebserviceCalltype()
{
    return cCallAanwezigheden;
}

void TDiscimusRaadpleegAanwezighedenFrame::DoGetJobParams(QStringList& list)
{
    // The selection writes "Schooljaar" (and refuses an empty choice).
    TDiscimusLLSelectieParamsFrame::DoGetJobParams(list);
    const QList<Fradiscimusaanwezigheden::TGekozenLeerling> gekozen =
        Fradiscimusaanwezigheden::GekozenLeerlingen(CDSLeerlingen());
    // The counter starts at 1 while the list starts at 0. A first pupil with IU_ID 4711 gives
    // "InuitID001=4711" and a "Leerling001=" line with his name; the shared number ties the two
    // together.
    for (int n = 1; n <= gekozen.size(); ++n) {
        list << S("InuitID%1=%2").arg(Teller(n)).arg(gekozen.at(n - 1).IUID);
        list << S("Leerling%1=%2").arg(Teller(n), gekozen.at(n - 1).Naam);
    }
}

// --- the nursery pupils' half days present

TRaadpleegAanwezighedenKleutersParamsFrame::TRaadpleegAanwezighedenKleutersParamsFrame(QWidget* owner)
    : TDiscimusLLSelectieParamsFrame(owner)
{
    setObjectName(S("RaadpleegAanwezighedenKleutersParamsFrame"));
}

int TRaadpleegAanwezighedenKleutersParamsFrame::GetWebserviceCalltype()
{
    return cCallKleuters;
}

// Numbers the pupils as the attendance frame does, but sends only the enrolment ids, without name
// lines.
void TRaadpleegAanwezighedenKleutersParamsFrame::DoGetJobParams(QStringList& list)
{
    TDiscimusLLSelectieParamsFrame::DoGetJobParams(list);
    const QList<Fradiscimusaanwezigheden::TGekozenLeerling> gekozen =
        Fradiscimusaanwezigheden::GekozenLeerlingen(CDSLeerlingen());
    for (int n = 1; n <= gekozen.size(); ++n)
        list << S("InuitID%1=%2").arg(Teller(n)).arg(gekozen.at(n - 1).IUID);
}

// --- the counts per attendance code of one pupil

TDiscimusRaadpleegTotalenAanwezighedenFrame::TDiscimusRaadpleegTotalenAanwezighedenFrame(QWidget* owner)
    : TDiscimusJobParamsFrame(owner)
{
    setObjectName(S("DiscimusRaadpleegTotalenAanwezighedenFrame"));
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"));
    FCDSLeerlingen = CreateClientDataSet(S(cLeerlingenProvider));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FCBSchooljaar = Named<QComboBox>(S("CBSchooljaar"), this);
    form->addRow(S("Schooljaar:"), FCBSchooljaar);
    FSCLeerling = Named<TCustomSearchControl>(S("fraDRTASearch"), this);
    FSCLeerling->SetSearchTitle(S("Selecteer een leerling"));
    FSCLeerling->SetLookupDataSet(FCDSLeerlingen, S("IU_ID"), FSearchField);
    form->addRow(S("Leerling:"), FSCLeerling);
    FLVoornaam = Named<QLabel>(S("LVoornaam"), this);
    FLNaam = Named<QLabel>(S("LNaam"), this);
    form->addRow(S("Voornaam:"), FLVoornaam);
    form->addRow(S("Naam:"), FLNaam);
    layout->addLayout(form);
    auto* soort = new QGroupBox(S("Soort overzicht"), this);
    auto* soortLayout = new QVBoxLayout(soort);
    FRBEigen = Named<QRadioButton>(S("RBEigenSchool"), S("Afwezigheden in eigen school"), soort);
    FRBEigen->setChecked(true);
    // The working year gives the first caption; KiesSchooljaar replaces it once a year is chosen.
    FRBOverzicht = Named<QRadioButton>(
        S("RBOverzicht"), Fradiscimusaanwezigheden::OverzichtTekst(Adminprefs::WerkJaar()), soort);
    soortLayout->addWidget(FRBEigen);
    soortLayout->addWidget(FRBOverzicht);
    layout->addWidget(soort);
    layout->addStretch(1);

    FSCLeerling->OnChange = [this] { ToonLeerling(); };
    connect(FCBSchooljaar, &QComboBox::currentIndexChanged, this, TQumoForm::Guarded([this] { KiesSchooljaar(); }));
    resize(414, 303);
}

// An empty field falls back to LL_NAAM. The lookup has to be set again because the control was
// given the previous field; the key stays IU_ID.
void TDiscimusRaadpleegTotalenAanwezighedenFrame::SetSearchField(const QString& field)
{
    FSearchField = field.isEmpty() ? S("LL_NAAM") : field;
    FSCLeerling->SetLookupDataSet(FCDSLeerlingen, S("IU_ID"), FSearchField);
}

int TDiscimusRaadpleegTotalenAanwezighedenFrame::InuitID() const
{
    return static_cast<int>(FSCLeerling->GetLookupID());
}

QString TDiscimusRaadpleegTotalenAanwezighedenFrame::LeerlingTekst() const
{
    return (FLVoornaam->text() + S(" ") + FLNaam->text()).trimmed();
}

void TDiscimusRaadpleegTotalenAanwezighedenFrame::DoInitDataModule(TDMQumo&)
{
    FCDSSchooljaren->Open();
    // While the flag is up KiesSchooljaar returns at once, so index changes during the filling of
    // the combo box do not load pupils.
    FBezig = true;
    const int werkjaar =
        Discimusschooljaren::Vul(*FCDSSchooljaren, *FCBSchooljaar, Discimusschooljaren::TJaarWaarde::Jaar);
    FBezig = false;
    FCBSchooljaar->setCurrentIndex(werkjaar);
    // With no year to select, the handler is called directly so that FSJ becomes -1 even if the
    // index did not change.
    if (werkjaar < 0)
        KiesSchooljaar();
}

void TDiscimusRaadpleegTotalenAanwezighedenFrame::KiesSchooljaar()
{
    if (FBezig)
        return;
    // An item without data counts as no year, and -1 keeps both the loading and the job from going
    // ahead.
    FSJ = FCBSchooljaar->currentData().isValid() ? FCBSchooljaar->currentData().toInt() : -1;
    if (FSJ >= 0)
        FRBOverzicht->setText(Fradiscimusaanwezigheden::OverzichtTekst(FSJ));
    LaadLeerlingen();
}

void TDiscimusRaadpleegTotalenAanwezighedenFrame::DoSelectInstelling(int, int SCID)
{
    FSCID = SCID;
    LaadLeerlingen();
}

// Runs after a change of year and after a change of school, and does nothing until both are known,
// so either may come first.
void TDiscimusRaadpleegTotalenAanwezighedenFrame::LaadLeerlingen()
{
    if (FSCID <= 0 || FSJ <= 0)
        return;
    // The old pick belongs to the previous list. Resetting it to -1 also makes DoJobdataReady fail
    // until a pupil is chosen again.
    FSCLeerling->SetLookupID(-1);
    FSCLeerling->Editor()->clear();
    FLVoornaam->clear();
    FLNaam->clear();
    if (FCDSLeerlingen->Active())
        FCDSLeerlingen->Close();
    FCDSLeerlingen->ParamByName(S("SC_ID"))->SetValue(FSCID);
    // The period runs from 1 September to 30 June of the next year: FSJ 2023 gives 2023-09-01 to
    // 2024-06-30.
    FCDSLeerlingen->ParamByName(S("BeginDatum"))->SetValue(QDate(FSJ, 9, 1));
    FCDSLeerlingen->ParamByName(S("EindDatum"))->SetValue(QDate(FSJ + 1, 6, 30));
    FCDSLeerlingen->Open();
}

void TDiscimusRaadpleegTotalenAanwezighedenFrame::ToonLeerling()
{
    // LocateID moves the cursor to the chosen enrolment, so the fields read below are those of
    // that row. When nothing is chosen or found the labels are emptied, and LeerlingTekst with
    // them.
    if (InuitID() > 0 && FCDSLeerlingen->Active() && FCDSLeerlingen->LocateID(InuitID(), S("IU_ID"))) {
        FLVoornaam->setText(FCDSLeerlingen->FieldByName(S("LL_VOORNAAM"))->AsString());
        FLNaam->setText(FCDSLeerlingen->FieldByName(S("LL_NAAM"))->AsString());
    } else {
        FLVoornaam->clear();
        FLNaam->clear();
    }
}

bool TDiscimusRaadpleegTotalenAanwezighedenFrame::DoJobdataReady()
{
    return FSJ >= 0 && InuitID() > 0 && (FRBEigen->isChecked() || FRBOverzicht->isChecked());
}

void TDiscimusRaadpleegTotalenAanwezighedenFrame::DoGetJobParams(QStringList& list)
{
    list << S("Schooljaar=%1").arg(FSJ);
    list << S("InuitID=%1").arg(InuitID());
    list << S("Overzicht=%1").arg(FRBOverzicht->isChecked() ? 1 : 0);
    list << S("Leerling=") + LeerlingTekst();
}

// Reads the same button as the "Overzicht" line, so the two agree: 106 goes with "Overzicht=1",
// 105 with "Overzicht=0".
int TDiscimusRaadpleegTotalenAanwezighedenFrame::GetWebserviceCalltype()
{
    return FRBOverzicht->isChecked() ? cCallTotalenOverzicht : cCallTotalen;
}

QString TDiscimusRaadpleegTotalenAanwezighedenFrame::DoGetExtraJobInfo()
{
    return Fradiscimusaanwezigheden::ExtraInfo(LeerlingTekst(), FRBOverzicht->isChecked());
}

void TDiscimusRaadpleegTotalenAanwezighedenFrame::RestoreSettings(QStringList& ASettingsList)
{
    QString field;
    // Names are compared without regard to case and the last match wins.
    // "fraDRTASearchfield=LL_VOORNAAM" gives LL_VOORNAAM; without such a line the field stays
    // empty and SetSearchField takes its default.
    for (const QString& line : std::as_const(ASettingsList))
        if (line.section(QLatin1Char('='), 0, 0).compare(S(cSearchFieldSetting), Qt::CaseInsensitive) == 0)
            field = line.section(QLatin1Char('='), 1);
    SetSearchField(field);
}

void TDiscimusRaadpleegTotalenAanwezighedenFrame::SaveSettings(QStringList& ASettingsList)
{
    // Goes backwards because removeAt shifts the later entries. Every earlier line for this
    // setting is dropped, so exactly one remains after the append.
    for (int i = ASettingsList.size() - 1; i >= 0; --i)
        if (ASettingsList.at(i).section(QLatin1Char('='), 0, 0).compare(S(cSearchFieldSetting), Qt::CaseInsensitive) ==
            0)
            ASettingsList.removeAt(i);
    ASettingsList << S(cSearchFieldSetting) + S("=") + FSearchField;
}
