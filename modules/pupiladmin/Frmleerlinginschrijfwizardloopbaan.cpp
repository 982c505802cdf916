// The enrolment wizard's career pages: "Vorige loopbanen" (where the pupil
// was earlier this school year and last year) and "Huidige loopbaan" (the
// new career with the fields the department counts), and the register
// options the first page re-reads.

#include "Frmleerlinginschrijfwizard.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Llwizardcomm.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

int IDOf(TField* field)
{
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

QString Tekst(TDataSet& ds, const char* field)
{
    TField* f = ds.FindField(S(field));
    return f == nullptr || f->IsNull() ? QString() : f->AsString();
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption)
{
    auto* box = Named<QCheckBox>(S(name), S(caption), parent);
    return box;
}

TQumoParamLookupCombo* NewCombo(QWidget* parent, const char* name, const char* type)
{
    auto* combo = Named<TQumoParamLookupCombo>(S(name), parent);
    combo->SetParamType(S(type));
    return combo;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* caption)
{
    auto* label = Named<QLabel>(S(name), S(caption), parent);
    return label;
}

} // namespace

// --- page Huidige loopbaan --------------------------------------------------------

QWidget* TInschrijvingsWizardForm::BuildHuidigeLoopbaanPage()
{
    auto* page = Named<QWidget>(S("TSHuidigeLoopbaan"));
    auto* layout = new QVBoxLayout(page);

    // Report and the register marks.
    auto* irInfo = Named<QGroupBox>(S("PLBIRInfo"), page);
    auto* fi = new QFormLayout(irInfo);
    EDatumInschrVerslag = new TQumoDBDateEdit(irInfo);
    EDatumInschrVerslag->setObjectName(S("EDatumInschrVerslag"));
    LEVerslagSoort = NewCombo(irInfo, "LEVerslagSoort", "TLLV");
    LEVerslagSoort->setEnabled(false);
    // The report kind is asked only with a report date.
    connect(EDatumInschrVerslag, &QLineEdit::textChanged, this,
            [this] { LEVerslagSoort->setEnabled(EDatumInschrVerslag->Date().isValid()); });
    auto* verslag = new QHBoxLayout;
    verslag->addWidget(EDatumInschrVerslag);
    verslag->addWidget(LEVerslagSoort, 1);
    fi->addRow(S("Verslag: datum en type"), verslag);
    CBAnderstaligeNieuwkomer = NewCheck(irInfo, "CBAnderstaligeNieuwkomer", "Anderstalige nieuwkomer");
    CBGewezenAN = NewCheck(irInfo, "CBGewezenAN", "Gewezen anderstalige nieuwkomer");
    CBIndicatorLL = NewCheck(irInfo, "CBIndicatorLL", "Indicator leerling");
    fi->addRow(QString(), CBAnderstaligeNieuwkomer);
    fi->addRow(QString(), CBGewezenAN);
    fi->addRow(QString(), CBIndicatorLL);
    // The two newcomer boxes exclude each other.
    const auto nieuwkomer = [this](QCheckBox* dit, QCheckBox* ander) {
        connect(dit, &QCheckBox::toggled, this, [this, ander](bool aan) {
            if (FANChange || !aan)
                return;
            FANChange = true;
            ander->setChecked(false);
            FANChange = false;
        });
    };
    nieuwkomer(CBAnderstaligeNieuwkomer, CBGewezenAN);
    nieuwkomer(CBGewezenAN, CBAnderstaligeNieuwkomer);
    layout->addWidget(irInfo);

    // Group, class and package.
    auto* klasPakket = new QGroupBox(page);
    PKlasVakkenpakket = klasPakket;
    klasPakket->setObjectName(S("PKlasVakkenpakket"));
    auto* fk = new QFormLayout(klasPakket);
    EAdmGroep = new TQumoLookupEdit(klasPakket);
    EAdmGroep->setObjectName(S("EAdmGroep"));
    EAdmGroep->SetLookupDataSet(CDSISAdmGroep, S("AG_ID"), S("AG_CODE"));
    EAdmGroep->Bind(DSData, S("AdmGroepFK"));
    EKlasgroep = new TQumoCustomLookupEdit(klasPakket);
    EKlasgroep->setObjectName(S("EKlasgroep"));
    EKlasgroep->SetLookupDataSet(CDSKlasGroep, S("KG_ID"), S("TetonenCode"));
    LKlasgroep = NewLabel(klasPakket, "LKlasgroep", "Klas");
    EVakkenPakket = new TQumoCustomLookupEdit(klasPakket);
    EVakkenPakket->setObjectName(S("EVakkenPakket"));
    EVakkenPakket->SetLookupDataSet(CDSVakkenPakket, S("VK_ID"), S("VK_CODE"));
    LETypeBO = NewCombo(klasPakket, "LETypeBO", "TPBO");
    LTypeBO = NewLabel(klasPakket, "LTypeBO", "T&ype BO");
    LGetuigschriftBasis = NewLabel(klasPakket, "LGetuigschriftBasis", "Getuigschrift basisonderwijs Nederlands");
    fk->addRow(S("Adm groe&p"), EAdmGroep);
    fk->addRow(LKlasgroep, EKlasgroep);
    fk->addRow(S("Vakkenpakke&t"), EVakkenPakket);
    fk->addRow(LTypeBO, LETypeBO);
    fk->addRow(LGetuigschriftBasis);
    EKlasgroep->OnChange = [this] { CheckKlasGroep(EKlasgroep, EVakkenPakket); };
    EVakkenPakket->OnChange = [this] { CheckAdmGroep(EVakkenPakket, EAdmGroep, FData->FieldByName(S("AdmGroepFK"))); };
    layout->addWidget(klasPakket);

    auto* extra = new QGroupBox(page);
    PExtraLBInfo = extra;
    extra->setObjectName(S("PExtraLBInfo"));
    auto* fe = new QFormLayout(extra);
    ELevensbeschouwing = NewCombo(extra, "ELevensbeschouwing", "LVBS");
    CBPublicatieBeeldmateriaal = NewCheck(extra, "CBPublicatieBeeldmateriaal", "Toestemming publicatie beeldmateriaal");
    cbMeldenBijDisc = NewCheck(extra, "cbMeldenBijDisc", "Melden en stamboeknummer toekennen");
    fe->addRow(S("Levensbeschouwing"), ELevensbeschouwing);
    fe->addRow(QString(), CBPublicatieBeeldmateriaal);
    fe->addRow(QString(), cbMeldenBijDisc);
    layout->addWidget(extra);

    auto* gewoon = new QGroupBox(S("Inschrijving in gewoon onderwijs"), page);
    PSchoolGewoonOnderwijs = gewoon;
    gewoon->setObjectName(S("PSchoolGewoonOnderwijs"));
    auto* fg = new QFormLayout(gewoon);
    ESchoolGewoonOnderwijs = new TQumoCustomLookupEdit(gewoon);
    ESchoolGewoonOnderwijs->setObjectName(S("ESchoolGewoonOnderwijs"));
    ESchoolGewoonOnderwijs->SetLookupDataSet(CDSSchool3, S("SC_ID"), S("SC_INSTELLINGSNUMMER"));
    EAdmgroepGewoonOnderwijs = new TQumoCustomLookupEdit(gewoon);
    EAdmgroepGewoonOnderwijs->setObjectName(S("EAdmgroepGewoonOnderwijs"));
    EAdmgroepGewoonOnderwijs->SetLookupDataSet(CDSAdmgroep2, S("AG_ID"), S("AG_CODE"));
    fg->addRow(S("School"), ESchoolGewoonOnderwijs);
    fg->addRow(S("Adm groe&p"), EAdmgroepGewoonOnderwijs);
    gewoon->hide();
    layout->addWidget(gewoon);

    auto* historiek = new QGroupBox(S("Historiekelementen"), page);
    PHistoriek = historiek;
    historiek->setObjectName(S("PHistoriek"));
    auto* fh = new QFormLayout(historiek);
    LEVerblijfsregeling = NewCombo(historiek, "LEVerblijfsregeling", "VBLR");
    LVerblijfsregeling = NewLabel(historiek, "LVerblijfsregeling", "&Verblijfsregeling");
    LERondtrekkendBeroep = NewCombo(historiek, "LERondtrekkendBeroep", "ROBE");
    LRondtrekkendBeroep = NewLabel(historiek, "LRondtrekkendBeroep", "Ambulant beroep");
    LEFinancierbaarheid = NewCombo(historiek, "LEFinancierbaarheid", "FINB");
    LFinancierbaarheid = NewLabel(historiek, "LFinancierbaarheid", "Financierbaarheid");
    CBThuisloos = NewCheck(historiek, "CBThuisloos", "Thuisloos");
    CBTrekkendeBevolking = NewCheck(historiek, "CBTrekkendeBevolking", "Trekkende bevolking");
    CBAfsprkaderEnOnderstplan = NewCheck(historiek, "CBAfsprkaderEnOnderstplan", "Afsprakenkader en ondersteuningsplan");
    CBAfsprkaderEnOnderstplan->setToolTip(S("Enkel aanvinken indien er een AOP beschikbaar is in het onderwijsinternaat."));
    fh->addRow(LVerblijfsregeling, LEVerblijfsregeling);
    fh->addRow(LRondtrekkendBeroep, LERondtrekkendBeroep);
    fh->addRow(LFinancierbaarheid, LEFinancierbaarheid);
    fh->addRow(QString(), CBThuisloos);
    fh->addRow(QString(), CBTrekkendeBevolking);
    fh->addRow(QString(), CBAfsprkaderEnOnderstplan);
    layout->addWidget(historiek);
    layout->addStretch();
    return page;
}

void TInschrijvingsWizardForm::KlasGroepCalcFields(TDataSet& ds)
{
    const QString klasOmschrijving = Tekst(ds, "KL_OMSCHRIJVING");
    if (Adminprefs::GebruikKlasGroepen()) {
        QString tetonen = Tekst(ds, "KG_OMSCHRIJVING");
        if (!klasOmschrijving.isEmpty())
            tetonen += S(" (") + klasOmschrijving + S(")");
        ds.FieldByName(S("tetonen"))->SetAsString(tetonen);
        ds.FieldByName(S("TetonenCode"))->SetAsString(Tekst(ds, "KL_CODE") + S(" - ") + Tekst(ds, "KG_CODE"));
    } else {
        ds.FieldByName(S("tetonen"))->SetAsString(klasOmschrijving);
        ds.FieldByName(S("TetonenCode"))->SetAsString(Tekst(ds, "KL_CODE"));
    }
}

void TInschrijvingsWizardForm::ClearLoopbanen()
{
    FIdle = false;
    for (TVorigeGroep* g : {&FGroepVorig, &FGroepVorigJaar}) {
        g->Instelling->SetLookupID(-1);
        FData->FieldByName(S(g->SchoolVeld))->Clear();
        FData->FieldByName(S(g->AdmVeld))->Clear();
        g->Klas->SetLookupID(-1);
        g->Pakket->SetLookupID(-1);
        g->Van->SetDate(QDate());
        g->Tot->SetDate(QDate());
        g->SchoolNaam->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{g->Instelling, g->School, g->AdmGroep, g->Klas, g->Pakket,
                                                          g->Van, g->KlasLabel, g->PakketLabel}) {
            w->setEnabled(true);
            w->show();
        }
    }
    CBZelfdeAlsVorigJaar->setChecked(false);
    CBZelfdeAlsVorigJaar->setEnabled(true);
    ToonVorig = true;
    for (TQumoClientDataSet* ds : {CDSKlasGroep, CDSVakkenPakket}) {
        ds->SetFiltered(false);
        ds->OnFilterRecord = nullptr;
    }
    FData->FieldByName(S("AdmGroepFK"))->Clear();
    EAdmGroep->setEnabled(true);
    EKlasgroep->SetLookupID(-1);
    EVakkenPakket->SetLookupID(-1);
    EDatumInschrVerslag->SetDate(QDate());
    LEVerslagSoort->SetLookupID(-1);
    // 11.
    CBAnderstaligeNieuwkomer->setChecked(false);
    CBAnderstaligeNieuwkomer->setEnabled(false);
    CBGewezenAN->setChecked(false);
    CBIndicatorLL->setChecked(false);
    ELevensbeschouwing->setEnabled(true);
    ELevensbeschouwing->SetLookupID(FLevensbeschouwing > 0 ? FLevensbeschouwing : -1);
    cbMeldenBijDisc->setVisible(bShowDiscimus);
    cbMeldenBijDisc->setChecked(bShowDiscimus);
    PExtraLBInfo->show();
    PKlasVakkenpakket->setEnabled(true);
    ESchoolGewoonOnderwijs->setEnabled(true);
    EAdmgroepGewoonOnderwijs->setEnabled(true);
    ESchoolGewoonOnderwijs->SetLookupID(-1);
    EAdmgroepGewoonOnderwijs->SetLookupID(-1);
    PSchoolGewoonOnderwijs->hide();
    CBThuisloos->setChecked(false);
    CBTrekkendeBevolking->setChecked(false);
    CBAfsprkaderEnOnderstplan->setChecked(false);
    IUIDvorigjaar = IUIDvorig = LBIDvorigjaar = LBIDvorig = -1;
    FIdle = true;
}

// --- page Vorige loopbanen --------------------------------------------------------

TInschrijvingsWizardForm::TVorigeGroep& TInschrijvingsWizardForm::Groep(bool vorigJaar)
{
    return vorigJaar ? FGroepVorigJaar : FGroepVorig;
}

void TInschrijvingsWizardForm::PrepareVorigjaar()
{
    PrepareGroep(FGroepVorigJaar);
}

void TInschrijvingsWizardForm::PrepareVorig()
{
    PrepareGroep(FGroepVorig);
}

void TInschrijvingsWizardForm::PrepareGroep(TVorigeGroep& groep)
{
    if (groep.Instelling->isEnabled())
        groep.Instelling->setEnabled(AVI);
    SetParams(groep, groep.Van->Date());
}

void TInschrijvingsWizardForm::SetParams(TVorigeGroep& groep, const QDate& datum)
{
    const qint64 school = groep.Instelling->GetLookupID();
    groep.KlasGroepen->Close();
    groep.Pakketten->Close();
    const bool eigen = school > 0;
    if (eigen) {
        groep.KlasGroepen->ParamByName(S("SC_ID"))->SetValue(school);
        groep.KlasGroepen->ParamByName(S("STARTDAT"))->SetValue(datum.isValid() ? QVariant(datum) : QVariant());
        groep.KlasGroepen->Open();
        groep.Pakketten->ParamByName(S("SC_ID"))->SetValue(school);
        groep.Pakketten->ParamByName(S("Werkdatum"))->SetValue(datum.isValid() ? QVariant(datum) : QVariant());
        groep.Pakketten->Open();
    }
    CheckMogelijkeControls(groep, eigen);
}

void TInschrijvingsWizardForm::CheckMogelijkeControls(TVorigeGroep& groep, bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{groep.Klas, groep.Pakket, groep.KlasLabel, groep.PakketLabel})
        w->setEnabled(enabled);
    groep.Klas->SetLookupID(-1);
    groep.Pakket->SetLookupID(-1);
}

void TInschrijvingsWizardForm::ResetLoopbaanIDs()
{
    IUIDvorigjaar = IUIDvorig = LBIDvorigjaar = LBIDvorig = -1;
    CBZelfdeAlsVorigJaar->setEnabled(true);
}

void TInschrijvingsWizardForm::SearchExistingInschrijving()
{
    const bool idle = FIdle;
    FIdle = false;
    SearchVorigJaar();
    if (ToonVorig) {
        SearchVorig();
    } else {
        IUIDvorig = -1;
        LBIDvorig = -1;
    }
    FIdle = idle;
    CBZelfdeAlsVorigJaar->setEnabled(IUIDvorig <= 0 || IUIDvorigjaar <= 0);
}

void TInschrijvingsWizardForm::SearchVorigJaar()
{
    SearchAVorig(FGroepVorigJaar);
}

void TInschrijvingsWizardForm::SearchVorig()
{
    SearchAVorig(FGroepVorig);
}

void TInschrijvingsWizardForm::SearchAVorig(TVorigeGroep& groep)
{
    int& iuID = groep.VorigJaar ? IUIDvorigjaar : IUIDvorig;
    int& lbID = groep.VorigJaar ? LBIDvorigjaar : LBIDvorig;
    groep.School->setEnabled(true);
    groep.Instelling->setEnabled(AVI);
    for (QWidget* w : std::initializer_list<QWidget*>{groep.Van, groep.AdmGroep, groep.Klas, groep.Pakket})
        w->setEnabled(true);
    iuID = -1;
    lbID = -1;
    if (!SetISOnDate(groep.Tot->Date()))
        return;
    TDataSet& rij = *CDSLBISonDate;
    iuID = rij.FieldByName(S("IU_ID"))->AsInteger();
    const int school = IDOf(rij.FieldByName(S("IU_SCHOOL_FK")));
    FData->FieldByName(S(groep.SchoolVeld))->SetAsInteger(school);
    SetSchoolDisplay(FData->FieldByName(S(groep.SchoolVeld)), groep.SchoolNaam);
    groep.Instelling->SetLookupID(IsInstelling(school) ? school : -1);
    groep.School->setEnabled(false);
    groep.Instelling->setEnabled(false);
    if (rij.FieldByName(S("LB_ID"))->IsNull()) {
        // An enrolment without career: what it lacks stays to be typed.
        SetParams(groep, groep.Van->Date());
        return;
    }
    lbID = rij.FieldByName(S("LB_ID"))->AsInteger();
    const QDate van = rij.FieldByName(S("LB_VAN"))->AsDate();
    const QDate tot = rij.FieldByName(S("LB_TOT"))->AsDate();
    const int admgroep = IDOf(rij.FieldByName(S("LB_ADMGROEP_FK")));
    const int klas = IDOf(rij.FieldByName(S("LB_KLASGROEP_FK")));
    const int pakket = IDOf(rij.FieldByName(S("LB_VAKKENPAKKET_FK")));
    groep.Van->SetDate(van);
    groep.Tot->SetDate(tot);
    SetParams(groep, van);
    if (admgroep > 0) {
        FData->FieldByName(S(groep.AdmVeld))->SetAsInteger(admgroep);
        groep.Klas->SetLookupID(klas);
        groep.Pakket->SetLookupID(pakket);
    } else {
        FData->FieldByName(S(groep.AdmVeld))->Clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{groep.Van, groep.AdmGroep, groep.Klas, groep.Pakket})
        w->setEnabled(false);
}

bool TInschrijvingsWizardForm::IsInstelling(int schoolID) const
{
    return schoolID > 0 && CDSInstellingVorig->Active() && CDSInstellingVorig->Locate(S("SC_ID"), schoolID);
}

void TInschrijvingsWizardForm::SetSchoolDisplay(TField* field, QLabel* label)
{
    const int school = IDOf(field);
    if (school > 0 && CDSSchool->Active() && CDSSchool->Locate(S("SC_ID"), school))
        label->setText(CDSSchool->FieldByName(S("SC_NAAM"))->AsString());
    else
        label->clear();
}

void TInschrijvingsWizardForm::InstellingVorigChange(TVorigeGroep& groep)
{
    if (!FIdle)
        return;
    FIdle = false;
    const qint64 school = groep.Instelling->GetLookupID();
    TField* veld = FData->FieldByName(S(groep.SchoolVeld));
    if (school > 0)
        veld->SetAsInteger(static_cast<int>(school));
    else
        veld->Clear();
    SetSchoolDisplay(veld, groep.SchoolNaam);
    PrepareGroep(groep);
    FIdle = true;
}

void TInschrijvingsWizardForm::SchoolVorigChange(TVorigeGroep& groep)
{
    TField* veld = FData->FieldByName(S(groep.SchoolVeld));
    SetSchoolDisplay(veld, groep.SchoolNaam);
    if (!FIdle)
        return;
    FIdle = false;
    const int school = IDOf(veld);
    if (IsInstelling(school)) {
        groep.Instelling->SetLookupID(school);
    } else {
        groep.Instelling->SetLookupID(-1);
        groep.Klas->SetLookupID(-1);
        groep.Pakket->SetLookupID(-1);
    }
    PrepareGroep(groep);
    FIdle = true;
}

void TInschrijvingsWizardForm::CBZelfdeAlsVorigJaarClick()
{
    FIdle = false;
    if (IUIDvorig > 0) {
        FGroepVorig.School->setEnabled(false);
        FGroepVorig.Instelling->setEnabled(false);
    } else if (CBZelfdeAlsVorigJaar->isChecked()) {
        TField* vorigJaar = FData->FieldByName(S(FGroepVorigJaar.SchoolVeld));
        TField* vorig = FData->FieldByName(S(FGroepVorig.SchoolVeld));
        if (vorigJaar->IsNull())
            vorig->Clear();
        else
            vorig->SetAsInteger(vorigJaar->AsInteger());
        SetSchoolDisplay(vorig, FGroepVorig.SchoolNaam);
        FGroepVorig.Instelling->SetLookupID(IsInstelling(IDOf(vorig)) ? IDOf(vorig) : -1);
        FGroepVorig.School->setEnabled(false);
        FGroepVorig.Instelling->setEnabled(false);
    } else {
        FGroepVorig.School->setEnabled(true);
        FGroepVorig.Instelling->setEnabled(AVI);
    }
    PrepareGroep(FGroepVorig);
    FIdle = true;
}

void TInschrijvingsWizardForm::CheckKlasGroep(TQumoCustomLookupEdit* klas, TQumoCustomLookupEdit* pakket)
{
    // The class group's own list: a previous year's class group is not in
    // this year's list.
    TDataSet* lijst = klas->LookupDataSet();
    const qint64 id = klas->GetLookupID();
    if (id <= 0 || lijst == nullptr || !lijst->Active() || !lijst->Locate(S("KG_ID"), id))
        return;
    const int vakkenpakket = IDOf(lijst->FieldByName(S("KG_VAKKENPAKKET_FK")));
    if (vakkenpakket > 0)
        pakket->SetLookupID(vakkenpakket);
}

void TInschrijvingsWizardForm::CheckAdmGroep(TQumoCustomLookupEdit* pakket, QWidget* groepControl, TField* groepVeld)
{
    TDataSet* lijst = pakket->LookupDataSet();
    const qint64 id = pakket->GetLookupID();
    if (id <= 0 || lijst == nullptr || !lijst->Active() || !lijst->Locate(S("VK_ID"), id)) {
        groepControl->setEnabled(true);
        return;
    }
    const int admgroep = IDOf(lijst->FieldByName(S("VK_ADMGROEP_FK")));
    if (admgroep > 0) {
        groepVeld->SetAsInteger(admgroep);
        groepControl->setEnabled(false);
    } else {
        // No valid group: the page's check then asks for one.
        groepVeld->Clear();
        groepControl->setEnabled(true);
    }
}

// --- preparing the current career -------------------------------------------------

void TInschrijvingsWizardForm::PrepareHuidig()
{
    const QDate datum = DEInschrijfdatum->Date();
    const qint64 klas = EKlasgroep->GetLookupID();
    const qint64 pakket = EVakkenPakket->GetLookupID();
    FIdle = false;
    CDSKlasGroep->Close();
    CDSKlasGroep->ParamByName(S("SC_ID"))->SetValue(FSCID);
    CDSKlasGroep->ParamByName(S("STARTDAT"))->SetValue(datum);
    CDSKlasGroep->Open();
    CDSVakkenPakket->Close();
    CDSVakkenPakket->ParamByName(S("SC_ID"))->SetValue(FSCID);
    CDSVakkenPakket->ParamByName(S("Werkdatum"))->SetValue(datum);
    CDSVakkenPakket->Open();
    EKlasgroep->SetLookupID(klas);
    EVakkenPakket->SetLookupID(pakket);
    FIdle = true;
    LGetuigschriftBasis->setVisible(Adminprefs::TypeSchool() != tsBasisSchool);
    if (HeeftIRInfo()) {
        OvernemenIRInfo();
    } else {
        CBAnderstaligeNieuwkomer->setChecked(false);
        CBGewezenAN->setChecked(false);
        CBIndicatorLL->setChecked(false);
    }
    if (!PSchoolGewoonOnderwijs->isHidden() && LLID > 0 && SetISOnDate(datum)) {
        ESchoolGewoonOnderwijs->SetLookupID(IDOf(CDSLBISonDate->FieldByName(S("IU_SCHOOL_FK"))));
        EAdmgroepGewoonOnderwijs->SetLookupID(IDOf(CDSLBISonDate->FieldByName(S("LB_ADMGROEP_FK"))));
        ESchoolGewoonOnderwijs->setEnabled(false);
        EAdmgroepGewoonOnderwijs->setEnabled(false);
    }
    if (TypeInschrijving() == 3) {
        LETypeBO->SetLookupID(TQumoParamClientDataset(S("TPBO"), GetConnection()).IDFromCode(S("05")));
        LEVerblijfsregeling->SetLookupID(TQumoParamClientDataset(S("VBLR"), GetConnection()).IDFromCode(S("01")));
    } else {
        LETypeBO->SetLookupID(-1);
        LEVerblijfsregeling->SetLookupID(-1);
    }
}

void TInschrijvingsWizardForm::OvernemenIRInfo()
{
    const int agID = FIRInfo->AGID();
    CDSVakkenPakket->OnFilterRecord = [agID](TDataSet& ds, bool& accept) {
        accept = IDOf(ds.FieldByName(S("VK_ADMGROEP_FK"))) == agID;
    };
    CDSVakkenPakket->SetFiltered(true);
    CDSVakkenPakket->RefreshFilter();
    QList<int> pakketten;
    for (CDSVakkenPakket->First(); !CDSVakkenPakket->Eof(); CDSVakkenPakket->Next())
        pakketten << CDSVakkenPakket->FieldByName(S("VK_ID"))->AsInteger();
    FIdle = false;
    if (pakketten.size() == 1)
        EVakkenPakket->SetLookupID(pakketten.first());
    // Only the class groups of these packages; without package none.
    CDSKlasGroep->OnFilterRecord = [pakketten](TDataSet& ds, bool& accept) {
        accept = pakketten.contains(IDOf(ds.FieldByName(S("KG_VAKKENPAKKET_FK"))));
    };
    CDSKlasGroep->SetFiltered(true);
    CDSKlasGroep->RefreshFilter();
    if (agID > 0)
        FData->FieldByName(S("AdmGroepFK"))->SetAsInteger(agID);
    else
        FData->FieldByName(S("AdmGroepFK"))->Clear();
    if (CDSKlasGroep->RecordCount() == 1) {
        CDSKlasGroep->First();
        EKlasgroep->SetLookupID(CDSKlasGroep->FieldByName(S("KG_ID"))->AsInteger());
    }
    FIdle = true;
    CBAnderstaligeNieuwkomer->setChecked(FIRInfo->AnderstaligeNieuwkomer());
    CBGewezenAN->setChecked(FIRInfo->GewezenAnderstaligeNieuwkomer());
    CBIndicatorLL->setChecked(FIRInfo->IndicatorLL());
    if (FIRInfo->DatumInschrijvingsverslag().isValid())
        EDatumInschrVerslag->SetDate(FIRInfo->DatumInschrijvingsverslag().date());
}

// --- the administrative group decides the career fields ---------------------------

void TInschrijvingsWizardForm::AdmGroepFKChange()
{
    if (EAdmGroep == nullptr)
        return;
    const int groepID = IDOf(FData->FieldByName(S("AdmGroepFK")));
    const bool gekozen = groepID > 0 || !FData->FieldByName(S("AdmGroepFK"))->IsNull();
    THoofdStructuur hs = hsOnbekend;
    QString opleidingsvorm = S("NVT");
    QString onderwijsvorm, soortLeerjaar, graad;
    if (CDSISAdmGroep->Active() && groepID > 0 && CDSISAdmGroep->Locate(S("AG_ID"), groepID)) {
        hs = Admtypes::StringToHS(Tekst(*CDSISAdmGroep, "P_CODE"));
        opleidingsvorm = Tekst(*CDSISAdmGroep, "AG_OPLEIDINGSVORM");
        onderwijsvorm = Tekst(*CDSISAdmGroep, "AG_ONDERWIJSVORM");
        soortLeerjaar = Tekst(*CDSISAdmGroep, "AG_SOORTLEERJAAR");
        graad = Tekst(*CDSISAdmGroep, "AG_GRAAD");
    }
    const QDate datum = DEInschrijfdatum->Date();
    ELevensbeschouwing->setEnabled(gekozen);
    const bool thuisloos = gekozen && (!Admtypes::HSBuitengewoonOnderwijs.contains(hs)
                                       || (hs == hs321 && opleidingsvorm.trimmed() == QLatin1String("4")));
    CBThuisloos->setEnabled(thuisloos);
    CBTrekkendeBevolking->setEnabled(thuisloos);
    CBAfsprkaderEnOnderstplan->setEnabled(gekozen && Admtypes::HSInternaat.contains(hs) && datum > QDate(2024, 8, 31));
    if (datum.isValid() && datum < QDate(2021, 9, 1))
        CBAnderstaligeNieuwkomer->setEnabled(hs == hs111 || hs == hs211 || hs == hs312);
    else
        CBAnderstaligeNieuwkomer->setEnabled(Admtypes::HSBaO.contains(hs) || Admtypes::HSBO.contains(hs)
                                             || Admtypes::HSSO.contains(hs) || Admtypes::HSDBSO.contains(hs)
                                             || Admtypes::HSBuso.contains(hs) || Admtypes::HSSyntra.contains(hs));
    CBGewezenAN->setVisible(hs == hs111 || hs == hs211);
    if (!Admtypes::CanEditLevensBeschouwing(hs, onderwijsvorm, soortLeerjaar, graad)) {
        ELevensbeschouwing->setEnabled(false);
        const QString code = hs > hs121 ? S("9999") : S("0000");
        ELevensbeschouwing->SetLookupID(TQumoParamClientDataset(S("LVBS"), GetConnection()).IDFromCode(code));
    }
    const bool typeBO = gekozen && Admtypes::HSBuitengewoonOnderwijs.contains(hs);
    LETypeBO->setEnabled(typeBO);
    LTypeBO->setEnabled(typeBO);
    if (!typeBO)
        LETypeBO->SetLookupID(-1);

    const bool basis = Admtypes::HSBasisOnderwijs.contains(hs);
    const bool secundair = Admtypes::HSSecundair.contains(hs);
    if (basis)
        LEFinancierbaarheid->SetParamType(S("FINB"));
    else if (secundair)
        LEFinancierbaarheid->SetParamType(S("FINS"));
    LEFinancierbaarheid->ReloadItems();
    const bool financierbaar = gekozen && (basis || secundair);
    LEFinancierbaarheid->setEnabled(financierbaar);
    LFinancierbaarheid->setEnabled(financierbaar);
    SetFinancierbaarheidFilters();
    if (financierbaar)
        LEFinancierbaarheid->SetLookupID(TQumoParamClientDataset(LEFinancierbaarheid->ParamType(), GetConnection())
                                             .IDFromCode(basis ? S("01") : S("02")));
    else
        LEFinancierbaarheid->SetLookupID(-1);

    LEVerblijfsregeling->setEnabled(typeBO);
    LVerblijfsregeling->setEnabled(typeBO);
    if (typeBO) {
        const qint64 keuze = LEVerblijfsregeling->GetLookupID();
        LEVerblijfsregeling->SetExcludedCodes({S("?"), S("00")});
        LEVerblijfsregeling->SetLookupID(keuze);
    } else {
        LEVerblijfsregeling->SetExcludedCodes({});
        LEVerblijfsregeling->SetLookupID(TQumoParamClientDataset(S("VBLR"), GetConnection()).IDFromCode(S("00")));
    }
    const bool ambulant = gekozen && Admtypes::HSInternaat.contains(hs);
    LERondtrekkendBeroep->setEnabled(ambulant);
    LRondtrekkendBeroep->setEnabled(ambulant);
    if (!ambulant)
        LERondtrekkendBeroep->SetLookupID(-1);
}

void TInschrijvingsWizardForm::SetFinancierbaarheidFilters()
{
    QStringList verborgen;
    if ((FSCFLAGS & 1) == 0)
        verborgen << S("11") << S("13");
    if (LEFinancierbaarheid->ParamType() == QLatin1String("FINS") && DEInschrijfdatum->Date().isValid()
        && DEInschrijfdatum->Date() >= QDate(2021, 9, 1))
        verborgen << S("99");
    const qint64 keuze = LEFinancierbaarheid->GetLookupID();
    LEFinancierbaarheid->SetExcludedCodes(verborgen);
    LEFinancierbaarheid->SetLookupID(keuze);
}

// --- the register options ---------------------------------------------------------

void TInschrijvingsWizardForm::CheckIROpties()
{
    DEDatumAanmelding->setEnabled(!HeeftIRInfo());
    ETijdstipAanmelding->setEnabled(!HeeftIRInfo());
    BNuAanmelden->setVisible(true);
    fGebruiktInschrijvingsregister = false;
    fUseManueel = false;
    fShowAanmelding = false;
    FSJID = Dbchecks::GetSchooljaarIDFrom(Dbchecks::GetIRDatumInSchooljaarFrom(
        EGeboortedatum->Date(), DEDatumAanmelding->Date(), DEInschrijfdatum->Date()));
    if (FISID > 0 && FSJID > 0) {
        CDSIRSelOpties->Close();
        CDSIRSelOpties->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSIRSelOpties->ParamByName(S("SJ_ID"))->SetValue(FSJID);
        CDSIRSelOpties->Open();
        if (!CDSIRSelOpties->IsEmpty()) {
            const int vlaggen = CDSIRSelOpties->FieldByName(S("IRO_FLAGS"))->AsInteger();
            fGebruiktInschrijvingsregister = true;
            fUseManueel = (vlaggen & 0x2) != 0;
            fShowAanmelding = (vlaggen & 0x1) != 0;
        }
        CDSIRSelOpties->Close();
    }
    // Moments taken at the registration itself: now, and not to be changed.
    if (fGebruiktInschrijvingsregister && !fUseManueel) {
        const QDateTime nu = QDateTime::currentDateTime();
        DEDatumAanmelding->SetDate(nu.date());
        ETijdstipAanmelding->setText(nu.time().toString(S("HH:mm")));
        DEDatumAanmelding->setEnabled(false);
        ETijdstipAanmelding->setEnabled(false);
        BNuAanmelden->hide();
    }
}
