/*
 * Extends the general enrolment wizard with an HBO5 enrolment for one semester, optionally with a
 * standard trajectory. CheckInschrijving is the hinge: it picks the semester from the enrolment
 * date and opens CDSOLODs, and both the summary and AanmakenHBO5 read those results, so it has to
 * run before them. AanmakenHBO5 writes one enrolment row and, for a standard trajectory, one
 * career row per course component. Its database errors are collected in Errors and the log rather
 * than thrown. The new row's id is kept in FCreatedHBIID for the print parameters.
 */
#include "Frmhboinschrijfwizard.h"

#include "Fraiwprintreports.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// HBO5 enrolment flag: enrolled with a standard trajectory.
constexpr int cFlagStandaardtraject = 1;
// The study points a standard trajectory takes up for one semester.
constexpr int cStudiepuntenStandaardtraject = 30;

} // namespace

THBOInschrijfWizardForm::THBOInschrijfWizardForm(QWidget* parent)
    : TInschrijvingsWizardForm(parent)
{
    // HBO5 mode before anything else reads it: the base skips the sibling
    // check, the Office 365 link and the career pages.
    FHBO5 = true;
    SetCaption(S("BVPK Hulpschermen Inschrijfwizard"));

    CDSTrajectDeel = CreateClientDataSet(S("DSPSelectHBOTrajectDeel"), S("CDSTrajectDeel"));
    CDSOLODs = CreateClientDataSet(S("DSPSelectOLODSInschijfWizard"), S("CDSOLODs"));
    CDSHBOINSCHRIJVINGInsert = CreateClientDataSet(S("DSPHBOINSCHRIJVING"), S("CDSHBOINSCHRIJVINGInsert"));
    CDSHBOINSCHRIJVINGInsert->SetIDField(S("HBI_ID"));
    CDSHBOLOOPBAANInsert = CreateClientDataSet(S("DSPHBOLOOPBAAN"), S("CDSHBOLOOPBAANInsert"));
    CDSHBOLOOPBAANInsert->SetIDField(S("HLB_ID"));
    // Two datasets share the provider ParmDropDown and differ only in P_TYPE. The type is set once
    // here, and the later Close and Open calls rely on it.
    CDSSemesterDatums = CreateClientDataSet(S("ParmDropDown"), S("CDSSemesterDatums"));
    CDSSemesterDatums->ParamByName(S("P_TYPE"))->SetValue(S("HBOSM"));
    CDSResultaten = CreateClientDataSet(S("ParmDropDown"), S("CDSResultaten"));
    CDSResultaten->ParamByName(S("P_TYPE"))->SetValue(S("ORES"));

    // The links of the HBO5 wizard: the ordinary ones it has no use for are
    // not offered.
    const QStringList eigen = {S("Fiche"), S("Adres"), S("Vrije velden"), S("Memo")};
    // Walks a copy, because the loop changes links of the list itself. It must run before the two
    // AddFormLink calls below: their names are not in eigen, so they would be hidden too.
    for (const TQumoFormLink& link : QList<TQumoFormLink>(FormLinks()))
        if (!eigen.contains(link.Name))
            FindFormLink(link.Name)->Hidden = true;
    AddFormLink(S("Inschrijving"), S("Inschrijving"), S("TInUitschrijvingForm"));
    AddFormLink(S("Inschrijvingsmomenten"), S("Inschrijvingsmomenten"), S("THBOInschrijvingForm"));
    for (const QString& naam : {S("Fiche"), S("Adres"), S("Inschrijving"), S("Inschrijvingsmomenten"),
                                S("Vrije velden"), S("Memo")})
        FindFormLink(naam)->MasterSource = DSInsertedLeerling;

    // "Standaardtraject" and the trajectory part in the group "Inschrijving".
    auto* inschrijving = qobject_cast<QGroupBox*>(DEInschrijfdatum->parentWidget());
    // The group box is found through the parent of the date field. If that is not a group box with
    // a grid layout, both controls are still created, with the form or the box as parent, and are
    // merely not placed in a grid; the rest of the code can therefore use them without null
    // checks.
    auto* grid = inschrijving != nullptr ? qobject_cast<QGridLayout*>(inschrijving->layout()) : nullptr;
    QWidget* ouder = inschrijving != nullptr ? static_cast<QWidget*>(inschrijving) : this;
    CBStandaardTraject = new QCheckBox(S("Standaardtraject"), ouder);
    CBStandaardTraject->setObjectName(S("CBStandaardTraject"));
    connect(CBStandaardTraject, &QCheckBox::toggled, this, Guarded([this] { CBStandaardTrajectPropertiesChange(); }));
    LCTrajectDelen = new TQumoLookupEdit(ouder);
    LCTrajectDelen->setObjectName(S("LCTrajectDelen"));
    LCTrajectDelen->SetLookupDataSet(CDSTrajectDeel, S("HTD_ID"), S("HTD_CODE"));
    // The chosen part lives in the field TrajectDeelFK, which the checks and the summary read
    // instead of asking the control.
    LCTrajectDelen->Bind(DSData, S("TrajectDeelFK"));
    LCTrajectDelen->setEnabled(false);
    if (grid != nullptr) {
        // rowCount() is the first row below the existing ones. The check box takes column 0 and
        // the lookup columns 1 to 3.
        const int rij = grid->rowCount();
        grid->addWidget(CBStandaardTraject, rij, 0);
        grid->addWidget(LCTrajectDelen, rij, 1, 1, 3);
    }

    // What the nursing school does not use.
    for (QWidget* w : std::initializer_list<QWidget*>{EBroerZus, BDeleteBroerZus, GBGezinsgegevens, LEMoedertaal,
                                                      LEThuistaal})
        w->hide();
    if (auto* knop = findChild<QPushButton*>(S("BAddBroerZus")))
        knop->hide();
    // The label is recognised by its exact text, so it would reappear if the base form's caption
    // changed. The same holds for the tab titles below, where the two spaces in "Andere  adressen"
    // are part of the match.
    for (QLabel* label : PLeerlingContact->findChildren<QLabel*>())
        if (label->text() == QLatin1String("Broer/zus"))
            label->hide();
    // Counts from 0, so the first two documents stay on offer and the rest are hidden.
    for (int document = 2; document < int(CFormulieren.size()); ++document)
        if (QCheckBox* box = fraPrintIWReports->CheckBox(document))
            box->hide();
    for (int i = 0; i < GezinPages->count(); ++i) {
        const QString tab = GezinPages->tabText(i);
        if (tab == QLatin1String("Andere  adressen") || tab == QLatin1String("Lastendrager (attest kinderopvang)"))
            GezinPages->setTabVisible(i, false);
    }
}

// --- ClearWizard ------------------------------------------------------------------

void THBOInschrijfWizardForm::ClearWizard(bool full)
{
    // The base clears first, so that the values set below, the salutation among them, are the ones
    // that remain.
    TInschrijvingsWizardForm::ClearWizard(full);
    FCreatedHBIID = -1;
    // toggled is emitted only when the state really changes. If the box was already off, its
    // handler does not run, which is why the field, the lookup and the flag are also reset
    // explicitly.
    CBStandaardTraject->setChecked(false);
    FData->FieldByName(S("TrajectDeelFK"))->Clear();
    LCTrajectDelen->setEnabled(false);
    FHBO5Standaardtraject = false;
    // The type is fixed on the first entry and locked, so the user cannot pick another one.
    CBTypeInschrijving->setCurrentIndex(0);
    CBTypeInschrijving->setEnabled(false);
    ZetAanspreking();
}

void THBOInschrijfWizardForm::ZetAanspreking()
{
    // "Niet van toepassing", else the unknown salutation, else the list's
    // default.
    TQumoParamClientDataset aansprekingen(S("AANS"), GetConnection());
    // An id of 0 or less counts as not found and moves the search to the next fallback.
    qint64 id = aansprekingen.IDFromCode(S("NVT"));
    if (id <= 0)
        id = aansprekingen.IDFromCode(S("?"));
    if (id <= 0) {
        // Takes the first row marked "+" and stops. The column is looked up with FindField, so a
        // list without P_STANDAARD simply yields no default, and the salutation is then cleared
        // below.
        for (aansprekingen.First(); !aansprekingen.Eof(); aansprekingen.Next())
            if (TField* standaard = aansprekingen.FindField(S("P_STANDAARD"));
                standaard != nullptr && standaard->AsString().trimmed() == QLatin1String("+")) {
                id = aansprekingen.FieldByName(S("P_ID"))->AsInteger();
                break;
            }
    }
    TField* veld = FData->FieldByName(S("AansprekingLeerling"));
    if (id > 0)
        veld->SetAsInteger(int(id));
    else
        veld->Clear();
}

// Keeps the box, the lookup and the flag in step. Switching off also empties the chosen part,
// because CheckInschrijving passes that field to its query even without a standard trajectory. The
// list of parts is opened only when first needed.
void THBOInschrijfWizardForm::CBStandaardTrajectPropertiesChange()
{
    const bool aan = CBStandaardTraject->isChecked();
    if (!aan && FData->Active())
        FData->FieldByName(S("TrajectDeelFK"))->Clear();
    LCTrajectDelen->setEnabled(aan);
    if (aan && !CDSTrajectDeel->Active())
        CDSTrajectDeel->Open();
    FHBO5Standaardtraject = aan;
}

// --- CheckInschrijving ------------------------------------------------------------

void THBOInschrijfWizardForm::KiesSemester(const QDate& datum)
{
    // The first semester that holds the date, else the first that starts
    // after it. A date after the last semester has none: the HBO5 enrolment
    // would get a semester that does not hold it.
    FSemesterVan = QDate();
    // Both dates are emptied first, so a failed search does not leave the semester of an earlier
    // date behind.
    FSemesterTot = QDate();
    CDSSemesterDatums->Close();
    CDSSemesterDatums->Open();
    // The first match wins, so the rows have to come in order of date. With semesters from 1
    // September to 31 January and 1 February to 30 June, 15 October falls in the first, 20 August
    // before them also gets the first because it starts later, and 10 July after them matches
    // neither and ends in the error. Rows lacking a valid start or end are passed over.
    for (CDSSemesterDatums->First(); !CDSSemesterDatums->Eof(); CDSSemesterDatums->Next()) {
        const QDate van = CDSSemesterDatums->FieldByName(S("P_GELDIGVAN"))->AsDate();
        const QDate tot = CDSSemesterDatums->FieldByName(S("P_GELDIGTOT"))->AsDate();
        if (!van.isValid() || !tot.isValid())
            continue;
        if ((van <= datum && datum <= tot) || van > datum) {
            FSemesterVan = van;
            FSemesterTot = tot;
            return;
        }
    }
    Qumoutils::RaiseClientError(
        S("Er is geen semester dat de inschrijvingsdatum %1 bevat of erna begint.").arg(Datum(datum)));
}

void THBOInschrijfWizardForm::CheckInschrijving()
{
    // The order matters: the general checks come first, then the trajectory part, then the
    // semester, whose dates the query for the course components needs.
    TInschrijvingsWizardForm::CheckInschrijving();
    TField* deel = FData->FieldByName(S("TrajectDeelFK"));
    if (FHBO5Standaardtraject && (deel->IsNull() || deel->AsInteger() <= 0))
        Qumoutils::RaiseClientError(S("Indien Standaardtraject aangeduid is moet een trajectdeel gekozen zijn."));
    KiesSemester(DEInschrijfdatum->Date());
    CDSOLODs->Close();
    CDSOLODs->ParamByName(S("IS_ID"))->SetValue(FISID);
    // -1 stands for no part chosen.
    CDSOLODs->ParamByName(S("HTD_ID"))->SetValue(deel->IsNull() ? -1 : deel->AsInteger());
    CDSOLODs->ParamByName(S("STARTDATUM"))->SetValue(FSemesterVan);
    CDSOLODs->ParamByName(S("EINDDATUM"))->SetValue(FSemesterTot);
    CDSOLODs->Open();
    // Without a standard trajectory the components are settled later, so an empty list is no
    // obstacle.
    if (!FHBO5Standaardtraject)
        return;
    if (CDSOLODs->IsEmpty())
        Qumoutils::RaiseClientError(S("Dit standaardtraject heeft nog geen opleidingsonderdelen."));
    // HIO_ID becomes the foreign key of each career row in AanmakenHBO5, so one component without
    // a positive id stops the enrolment before anything is written.
    for (CDSOLODs->First(); !CDSOLODs->Eof(); CDSOLODs->Next())
        if (CDSOLODs->FieldByName(S("HIO_ID"))->AsInteger() <= 0)
            Qumoutils::RaiseClientError(S("Niet alle opleidingsonderdelen van het standaardtraject zijn reeds ingericht."));
}

// --- the summary ------------------------------------------------------------------

QString THBOInschrijfWizardForm::TrajectDeelOmschrijving() const
{
    // Gives an empty text when no part is chosen or the part is not in the list. Locate moves the
    // cursor of the dataset that also feeds LCTrajectDelen.
    TField* deel = FData->FieldByName(S("TrajectDeelFK"));
    if (deel->IsNull())
        return QString();
    if (!CDSTrajectDeel->Active())
        CDSTrajectDeel->Open();
    if (!CDSTrajectDeel->Locate(S("HTD_ID"), deel->AsInteger()))
        return QString();
    return CDSTrajectDeel->FieldByName(S("HTD_OMSCHRIJVING"))->AsString();
}

void THBOInschrijfWizardForm::OverzichtHBO5()
{
    if (FHBO5Standaardtraject) {
        Overzicht->appendPlainText(S("Leerling wordt ingeschreven voor het trajectdeel") + S(" ")
                                   + TrajectDeelOmschrijving());
        // Raised before use, so the numbering starts at 1: "OLOD 1: ...", "OLOD 2: ...". The
        // description is filled in last, so a percent sign in it cannot be taken for a
        // placeholder.
        int nummer = 0;
        for (CDSOLODs->First(); !CDSOLODs->Eof(); CDSOLODs->Next())
            Overzicht->appendPlainText(S("%1 %2: %3")
                                           .arg(S("OLOD"))
                                           .arg(++nummer)
                                           .arg(CDSOLODs->FieldByName(S("HO_BESCHRIJVING"))->AsString()));
    } else {
        Overzicht->appendPlainText(
            S("Leerling wordt ingeschreven zonder OLODs, deze moeten nog bepaald worden door de trajectcoördinator"));
    }
    Overzicht->appendPlainText(QString());
}

// --- creating ---------------------------------------------------------------------

int THBOInschrijfWizardForm::AanmakenHBO5(int iuID)
{
    // Returns the id of the new enrolment row, or -1 when that row could not be stored. The
    // semester dates must already have been set by KiesSemester.
    const QString van = Datum(FSemesterVan);
    const QString tot = Datum(FSemesterTot);
    Log(S("Aanmaken BVPK inschrijving van %1 tot %2").arg(van, tot));
    int result = -1;
    TDataSet& hbi = *CDSHBOINSCHRIJVINGInsert;
    try {
        CDSHBOINSCHRIJVINGInsert->Close();
        CDSHBOINSCHRIJVINGInsert->ParamByName(S("IU_ID"))->SetValue(iuID);
        CDSHBOINSCHRIJVINGInsert->Open();
        hbi.Insert();
        hbi.FieldByName(S("HBI_INUIT_FK"))->SetAsInteger(iuID);
        hbi.FieldByName(S("HBI_DATUMINSCHRIJVING"))->SetValue(FSemesterVan);
        hbi.FieldByName(S("HBI_DATUMUITSCHRIJVING"))->SetValue(FSemesterTot);
        hbi.FieldByName(S("HBI_REEDSVERWORVENSTUDIEPUNTEN"))->SetAsInteger(0);
        hbi.FieldByName(S("HBI_BEHAALDESTUDIEPUNTEN"))->SetAsInteger(0);
        hbi.FieldByName(S("HBI_KLASCOHESIECODE"))->SetAsString(QString());
        // The flag and the study points go together: 1 and 30 with a standard trajectory, 0 and 0
        // without.
        hbi.FieldByName(S("HBI_FLAGS"))->SetAsInteger(FHBO5Standaardtraject ? cFlagStandaardtraject : 0);
        hbi.FieldByName(S("HBI_OPGENOMENSTUDIEPUNTEN"))
            ->SetAsInteger(FHBO5Standaardtraject ? cStudiepuntenStandaardtraject : 0);
        hbi.Post();
        // Read only after Post, once the row has been accepted; the career rows below refer to
        // this id.
        result = hbi.FieldByName(S("HBI_ID"))->AsInteger();
        FCreatedHBIID = result;
    } catch (const Exception& e) {
        // A failed Post can leave the row in insert or edit state; Cancel drops the half-filled
        // row so that the dataset can be used again.
        if (hbi.State() == dsInsert || hbi.State() == dsEdit)
            hbi.Cancel();
        const QString fout = S("Fout bij BVPK inschrijving van %1 tot %2: %3").arg(van, tot, e.Message());
        Errors << fout;
        Log(fout);
        return -1;
    }
    // Without a standard trajectory there are no components to record, and the enrolment row is
    // all that is made.
    if (!FHBO5Standaardtraject)
        return result;

    Log(S("Aanmaken BVPK loopbanen voor opleidingsonderdelen"));
    CDSResultaten->Close();
    CDSResultaten->Open();
    // Stays an empty QVariant when the code "?" is missing. That is reported as an error, but the
    // career rows are still made, without a final result.
    QVariant resultaat;
    if (CDSResultaten->Locate(S("P_CODE"), S("?")))
        resultaat = CDSResultaten->FieldByName(S("P_ID"))->AsInteger();
    else {
        const QString fout = S("Resultaat code ORES niet beschikbaar in PARMTAB");
        Errors << fout;
        Log(fout);
    }
    TDataSet& hlb = *CDSHBOLOOPBAANInsert;
    CDSHBOLOOPBAANInsert->Close();
    CDSHBOLOOPBAANInsert->ParamByName(S("INSCHRIJVING"))->SetValue(result);
    CDSHBOLOOPBAANInsert->Open();
    // Makes one career row per component, all with the dates of the chosen semester. The first
    // failure ends the loop; rows posted before it are not undone here, and the enrolment's id is
    // still returned, so the caller learns of the problem through Errors.
    for (CDSOLODs->First(); !CDSOLODs->Eof(); CDSOLODs->Next()) {
        try {
            hlb.Insert();
            hlb.FieldByName(S("HLB_HBOINSCHRIJVING_FK"))->SetAsInteger(result);
            hlb.FieldByName(S("HLB_HBOINGOPLONDERDEEL_FK"))->SetAsInteger(CDSOLODs->FieldByName(S("HIO_ID"))->AsInteger());
            hlb.FieldByName(S("HLB_PUNTEN"))->SetAsInteger(0);
            hlb.FieldByName(S("HLB_STAGEPUNTEN"))->SetAsInteger(0);
            hlb.FieldByName(S("HLB_TOLERANTIEPUNTEN"))->SetAsInteger(0);
            hlb.FieldByName(S("HLB_VAN"))->SetValue(FSemesterVan);
            hlb.FieldByName(S("HLB_TOT"))->SetValue(FSemesterTot);
            hlb.FieldByName(S("HLB_EINDRESULTAAT_FKP"))->SetValue(resultaat);
            hlb.FieldByName(S("HLB_FLAGS"))->SetAsInteger(1);
            hlb.Post();
        } catch (const Exception& e) {
            if (hlb.State() == dsInsert || hlb.State() == dsEdit)
                hlb.Cancel();
            const QString fout = S("Fout bij BVPK loopbanen voor opleidingsonderdelen: %1").arg(e.Message());
            Errors << fout;
            Log(fout);
            break;
        }
    }
    return result;
}

void THBOInschrijfWizardForm::DoOnGetPrintParams(QStringList& params)
{
    TInschrijvingsWizardForm::DoOnGetPrintParams(params);
    // Added to the parameters of the base. The value is -1 as long as no HBO5 enrolment has been
    // stored since the wizard was last cleared.
    params << S("HBI_ID=%1").arg(FCreatedHBIID);
}

namespace Frmhboinschrijfwizard {

void Register(TFormManager& manager, const QString& module)
{
    manager.RegisterModuleForm(FormClass<THBOInschrijfWizardForm>(), module, S(MenuPath), S(TopMenu));
}

} // namespace Frmhboinschrijfwizard
