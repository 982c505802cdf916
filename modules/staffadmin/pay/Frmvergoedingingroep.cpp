#include "pay/Frmvergoedingingroep.h"

#include "pay/Frmpersoneelbezoldiging.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Pstabs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr auto cJobProvider = "DSPVergoedingInGroep";
constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cParmProvider = "ParmDropDown";

double Getal(const QLineEdit* edit)
{
    QString text = edit->text().trimmed();
    text.remove(u' ');
    if (text.contains(u','))
        text = text.remove(u'.').replace(u',', u'.');
    return text.toDouble();
}

void ZetGetal(QLineEdit* edit, double value)
{
    edit->setText(QString::number(value, 'f', 2).replace(u'.', u','));
}

bool Gevuld(const TQumoDBDateEdit* date)
{
    return date->Date().isValid();
}

QString Datum(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TVergoedingInGroepForm::TVergoedingInGroepForm(QWidget* parent)
    : TGroepJobForm(JobVergoedingInGroep, parent)
{
    SetCaption(S("PS Document Vergoeding aanmaken in groep"));
    SetTabCaption(S("Vergoeding in groep"));
    SetGroup(S("Personeel"));
    SetRightsKey(S("TVergoedingInGroepForm"));

    TDataSource* source = MaakJobLijst(S(cJobProvider), S("CDSJob"));
    FJob->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_ID", "ID"},
                                  {"J_BOOLEAN1", "Aanmaken"},
                                  {"J_SHORTTEXT1", "Code"},
                                  {"J_LONGTEXT1", "Naam"},
                                  {"J_LONGTEXT2", "Voornaam"},
                                  {"J_TEXT1", "Stamboeknummer"},
                                  {"J_FLOAT3", "Eenheidsprijs"},
                                  {"J_FLOAT2", "Eenheden"},
                                  {"J_INTEGER5", "Aantal dagen"},
                                  {"J_FLOAT1", "Bedrag"},
                                  {"J_FLOAT4", "Bedrag (volgens ernstige en met elkaar overeenstemmende normen)"},
                                  {"J_FLOAT5", "Bedrag (op basis van bewijsstukken)"},
                                  {"J_DATE1", "Datum"},
                                  {"J_LONGTEXT3", "Opmerking"},
                                  {"J_DATE2", "Begin periode"},
                                  {"J_DATE3", "Einde periode"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE"});
        for (const char* name : {"J_SHORTTEXT1", "J_LONGTEXT1", "J_LONGTEXT2", "J_TEXT1"})
            dataSet.FieldByName(S(name))->SetReadOnly(true);
        dataSet.FieldByName(S("J_FLOAT3"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("J_FLOAT2"))->SetDisplayFormat(S("0.0000"));
        for (const char* name : {"J_FLOAT1", "J_FLOAT4", "J_FLOAT5"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("0.00"));
        for (const char* name : {"J_INTEGER5", "J_FLOAT2", "J_FLOAT3"})
            dataSet.FieldByName(S(name))->OnChange = [this](TField&) { RijBedragBerekenen(); };
        const bool keaw = KEAWPaneel();
        for (const char* name : {"J_FLOAT3", "J_FLOAT2", "J_INTEGER5"})
            dataSet.FieldByName(S(name))->SetVisible(!keaw);
        for (const char* name : {"J_FLOAT4", "J_FLOAT5"})
            dataSet.FieldByName(S(name))->SetVisible(keaw);
        dataSet.FieldByName(S("J_FLOAT1"))->SetDisplayLabel(keaw ? S("Bedrag (niet volgens ernstige normen)") : S("Bedrag"));
        dataSet.FieldByName(S("J_FLOAT1"))->SetDisplayWidth(keaw ? 28 : 9);
    };

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FTypes = CreateClientDataSet(S(cParmProvider), S("CDSTypes"));
    FTypes->SetReadOnly(true);
    FLimieten = CreateClientDataSet(S(cParmProvider), S("CDSLimieten"));
    FLimieten->SetReadOnly(true);

    // --- institution and type
    auto* top = Named<QWidget>(S("PTop"), this);
    auto* topLayout = new QVBoxLayout(top);
    auto* instellingRij = new QHBoxLayout;
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(top, FInstellingen, [this] {
        FKeuze->ToonNaam();
        UpdateActions();
    });
    FLEInstelling = FKeuze->Lookup();
    instellingRij->addWidget(FKeuze->Caption());
    instellingRij->addLayout(FKeuze->Row(), 1);
    topLayout->addLayout(instellingRij);
    auto* typeRij = new QHBoxLayout;
    auto* typeLabel = new QLabel(S("&Vergoeding"), top);
    FLEVergoeding = Named<TQumoCustomLookupEdit>(S("LEVergoeding"), top);
    typeLabel->setBuddy(FLEVergoeding->Editor());
    FLVergoeding = Named<QLabel>(S("LVergoeding"), top);
    FCBOudeKEAWVelden = Named<QCheckBox>(S("cbOudeKEAWVelden"), S("Toon oude KEAW velden"), top);
    FCBOudeKEAWVelden->setVisible(false);
    typeRij->addWidget(typeLabel);
    typeRij->addWidget(FLEVergoeding);
    typeRij->addWidget(FLVergoeding, 1);
    typeRij->addWidget(FCBOudeKEAWVelden);
    topLayout->addLayout(typeRij);
    FLEVergoeding->OnChange = [this] { RunUserAction([this] { TypeChanged(); }); };
    connect(FCBOudeKEAWVelden, &QCheckBox::toggled, this, [this] { RunUserAction([this] { TypeChanged(); }); });

    const auto edit = [](QWidget* parent, const char* name) {
        auto* e = Named<QLineEdit>(S(name), parent);
        return e;
    };

    // --- general panel
    FPGeneral = Named<QWidget>(S("PTopMiddleGeneral"), top);
    auto* general = new QFormLayout(FPGeneral);
    FCEEP = edit(FPGeneral, "CEEP");
    FSEEenheden = edit(FPGeneral, "SEEenheden");
    FSEDagen = edit(FPGeneral, "SEDagen");
    FCEBedrag = edit(FPGeneral, "CEBedrag");
    FEOpmerking = edit(FPGeneral, "EOpmerking");
    FEOpmerking->setMaxLength(80);
    FDEBegindatum = Basescreens::DateBox(FPGeneral, S("DEBegindatum"));
    FDEEinddatum = Basescreens::DateBox(FPGeneral, S("DEEinddatum"));
    FDEDatum = Basescreens::DateBox(FPGeneral, S("DEDatum"));
    FCBVorigeMaand = Named<QCheckBox>(S("cbvorigemaand"), S("vorige maand"), FPGeneral);
    FCBVorigeMaand->setChecked(true);
    general->addRow(S("Eenheids&prijs"), FCEEP);
    general->addRow(S("Ee&nheden"), FSEEenheden);
    general->addRow(S("Aantal &dagen"), FSEDagen);
    general->addRow(S("&Bedrag"), FCEBedrag);
    general->addRow(S("&Opmerking"), FEOpmerking);
    general->addRow(S("Be&gindatum"), FDEBegindatum);
    general->addRow(S("&Einddatum"), FDEEinddatum);
    general->addRow(FCBVorigeMaand);
    general->addRow(S("Betaald op"), FDEDatum);
    for (QLineEdit* e : {FCEEP, FSEEenheden, FSEDagen})
        connect(e, &QLineEdit::textChanged, this, [this] { BedragBerekenen(); });
    connect(FCBVorigeMaand, &QCheckBox::clicked, this,
            [this] { RunUserAction([this] { VorigeMaand(FCBVorigeMaand, FDEBegindatum, FDEEinddatum); }); });

    // --- expense panel from 2022
    FPKEAW = Named<QWidget>(S("PTopMiddleKEAW"), top);
    auto* keaw = new QFormLayout(FPKEAW);
    FCEBedragNietErnstigeNormen = edit(FPKEAW, "CEBedragNietErnstigeNormen");
    FCEBedragErnstigeNormen = edit(FPKEAW, "CEBedragErnstigeNormen");
    FCEBedragBewijsstukken = edit(FPKEAW, "CEBedragBewijsstukken");
    FDEBegindatumKEAW = Basescreens::DateBox(FPKEAW, S("DEBegindatumKEAW"));
    FDEEinddatumKEAW = Basescreens::DateBox(FPKEAW, S("DEEinddatumKEAW"));
    FDEDatumKEAW = Basescreens::DateBox(FPKEAW, S("DEDatumKEAW"));
    FEOpmerkingKEAW = edit(FPKEAW, "EOpmerkingKEAW");
    FEOpmerkingKEAW->setMaxLength(80);
    FCBVorigeMaandKEAW = Named<QCheckBox>(S("cbVorigeMaandKEAW"), S("vorige maand"), FPKEAW);
    FCBVorigeMaandKEAW->setChecked(true);
    keaw->addRow(S("Forfaitaire vergoeding niet volgens ernstige normen"), FCEBedragNietErnstigeNormen);
    keaw->addRow(S("Forfaitaire vergoedingen volgens ernstige en met elkaar overeenstemmende normen"),
                 FCEBedragErnstigeNormen);
    keaw->addRow(S("Vergoedingen op basis van bewijsstukken"), FCEBedragBewijsstukken);
    keaw->addRow(S("Be&gindatum"), FDEBegindatumKEAW);
    keaw->addRow(S("&Einddatum"), FDEEinddatumKEAW);
    keaw->addRow(FCBVorigeMaandKEAW);
    keaw->addRow(S("Betaald op"), FDEDatumKEAW);
    keaw->addRow(S("&Opmerking"), FEOpmerkingKEAW);
    connect(FCBVorigeMaandKEAW, &QCheckBox::clicked, this,
            [this] { RunUserAction([this] { VorigeMaand(FCBVorigeMaandKEAW, FDEBegindatumKEAW, FDEEinddatumKEAW); }); });
    FPKEAW->setVisible(false);
    topLayout->addWidget(FPGeneral);
    topLayout->addWidget(FPKEAW);

    for (QLineEdit* e : {static_cast<QLineEdit*>(FDEBegindatum), static_cast<QLineEdit*>(FDEEinddatum),
                         static_cast<QLineEdit*>(FDEDatum), static_cast<QLineEdit*>(FDEBegindatumKEAW),
                         static_cast<QLineEdit*>(FDEEinddatumKEAW), static_cast<QLineEdit*>(FDEDatumKEAW), FCEBedrag})
        connect(e, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    // --- actions
    MaakKnoppen(topLayout);
    MaakRaster(top, source);

    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    FDEDatumKEAW->SetDate(Adminprefs::WerkDatum().date());
    KeuzesLeegmaken();
    UpdateActions();
}

TVergoedingInGroepForm::~TVergoedingInGroepForm() = default;

void TVergoedingInGroepForm::InitDataModule()
{
    FInstellingen->Open();
    FTypes->ParamByName(S("P_TYPE"))->SetValue(S("TPBZ"));
    FTypes->SetFilter(S("P_CODE <> 'OAH'"));
    FTypes->SetFiltered(true);
    FTypes->Open();
    FLEVergoeding->SetLookupDataSet(FTypes, S("P_ID"), S("P_CODE"));
    FLimieten->ParamByName(S("P_TYPE"))->SetValue(S("TVEB"));
    FLimieten->Open();
    const auto connection = GetConnection();
    FBeheerder = connection && connection->IsAdministrator();
    if (!FBeheerder && FLimieten->Locate(S("P_CODE"), S("BOIM"))) {
        FDEDatum->setReadOnly(true);
        FDEDatum->setEnabled(false);
    }
    UpdateActions();
}

void TVergoedingInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FKeuze->ToonNaam();
    UpdateActions();
}

TCloseQueryResult TVergoedingInGroepForm::CloseQuery()
{
    // The ticks are the job's, never saved on their own; a prepared job is
    // cleaned (the framework also drops the job's rows when the screen goes).
    try {
        Leegmaken();
    } catch (const std::exception&) {
        // The screen closes all the same.
    }
    return TCloseQueryResult::cqDiscard;
}

QString TVergoedingInGroepForm::TypeCode() const
{
    if (FLEVergoeding->GetLookupID() == -1 || !FTypes->Active())
        return {};
    const QVariant code = FTypes->Lookup(S("P_ID"), FLEVergoeding->GetLookupID(), S("P_CODE"));
    return code.isNull() ? QString() : code.toString().trimmed();
}

bool TVergoedingInGroepForm::KEAWPaneel() const
{
    return TypeCode() == S("KEAW") && !FCBOudeKEAWVelden->isChecked();
}

void TVergoedingInGroepForm::TypeChanged()
{
    FLVergoeding->setText(FLEVergoeding->GetLookupID() == -1
                              ? QString()
                              : FTypes->Lookup(S("P_ID"), FLEVergoeding->GetLookupID(), S("P_OMSCHRIJVING")).toString());
    const bool keaw = KEAWPaneel();
    FPGeneral->setVisible(!keaw);
    FPKEAW->setVisible(keaw);
    if (FJob->Active())
        FJob->AfterOpen(*FJob);
    UpdateActions();
}

void TVergoedingInGroepForm::KeuzesLeegmaken()
{
    FLEVergoeding->SetLookupID(-1);
    for (QLineEdit* e : {FCEBedrag, FSEDagen, FSEEenheden, FCEEP, FCEBedragNietErnstigeNormen, FCEBedragErnstigeNormen,
                         FCEBedragBewijsstukken})
        e->setText(S("0"));
    FEOpmerking->clear();
    FEOpmerkingKEAW->clear();
    for (TQumoDBDateEdit* d : {FDEBegindatum, FDEEinddatum, FDEBegindatumKEAW, FDEEinddatumKEAW})
        d->SetDate(QDate());
}

void TVergoedingInGroepForm::VorigeMaand(QCheckBox* box, TQumoDBDateEdit* begin, TQumoDBDateEdit* einde)
{
    const QDate werk = Adminprefs::WerkDatum().date();
    QDate eerste(werk.year(), werk.month(), 1);
    if (box->isChecked())
        eerste = eerste.addMonths(-1);
    begin->SetDate(eerste);
    einde->SetDate(eerste.addMonths(1).addDays(-1));
    UpdateActions();
}

void TVergoedingInGroepForm::BedragBerekenen()
{
    if (FInBedrag)
        return;
    Currency bedrag;
    if (Admtypes::CalcVergoeding(Currency::FromDouble(Getal(FCEEP)), Currency::FromDouble(Getal(FSEEenheden)),
                                 int(Getal(FSEDagen)), bedrag)) {
        FInBedrag = true;
        ZetGetal(FCEBedrag, bedrag.ToDouble());
        FInBedrag = false;
    }
}

void TVergoedingInGroepForm::RijBedragBerekenen()
{
    if (FInBedrag || !(FJob->State() == dsEdit || FJob->State() == dsInsert))
        return;
    Currency bedrag;
    if (Admtypes::CalcVergoeding(Currency::FromDouble(FJob->FieldByName(S("J_FLOAT3"))->AsFloat()),
                                 Currency::FromDouble(FJob->FieldByName(S("J_FLOAT2"))->AsFloat()),
                                 FJob->FieldByName(S("J_INTEGER5"))->AsInteger(), bedrag)) {
        FInBedrag = true;
        FJob->FieldByName(S("J_FLOAT1"))->SetAsFloat(bedrag.ToDouble());
        FInBedrag = false;
    }
}

void TVergoedingInGroepForm::UpdateActions()
{
    if (!FAPrepare)
        return;
    const bool keaw = KEAWPaneel();
    TQumoDBDateEdit* betaald = keaw ? FDEDatumKEAW : FDEDatum;
    TQumoDBDateEdit* begin = keaw ? FDEBegindatumKEAW : FDEBegindatum;
    TQumoDBDateEdit* einde = keaw ? FDEEinddatumKEAW : FDEEinddatum;
    const bool gevuld = Gevuld(betaald) || (Gevuld(begin) && Gevuld(einde));
    FAPrepare->setEnabled(FJobID == -1 && FLEInstelling->GetLookupID() != -1 && gevuld
                          && FLEVergoeding->GetLookupID() != -1 && (Getal(FCEBedrag) != 0 || TypeCode() == S("KEAW")));
    JobActiesBijwerken();
}

void TVergoedingInGroepForm::KeuzesInschakelen(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{FLEInstelling, FLEVergoeding, FCEBedrag, FSEDagen, FSEEenheden,
                                                      FCEEP, FEOpmerking, FDEBegindatum, FDEEinddatum})
        w->setEnabled(enabled);
    FDEDatum->setEnabled(enabled && !FDEDatum->isReadOnly());
}

void TVergoedingInGroepForm::Voorbereiden()
{
    const bool keaw = KEAWPaneel();
    TQumoDBDateEdit* beginEdit = keaw ? FDEBegindatumKEAW : FDEBegindatum;
    TQumoDBDateEdit* eindeEdit = keaw ? FDEEinddatumKEAW : FDEEinddatum;
    const QDate begin = beginEdit->Date();
    const QDate einde = eindeEdit->Date();
    if (begin.isValid() && einde.isValid() && einde < begin)
        Qumoutils::RaiseClientError(S("de \"Van\" datum (%1) moet voor de \"Tot\" datum (%2) liggen.")
                                        .arg(beginEdit->text(), eindeEdit->text()));
    if (!FBeheerder) {
        const QString code = TypeCode();
        for (FLimieten->First(); !FLimieten->Eof(); FLimieten->Next()) {
            const QString limiet = FLimieten->FieldByName(S("P_CODE"))->AsString().trimmed();
            const QDate datum = Bezoldiging::LimietDatum(FLimieten->FieldByName(S("P_EXTRA"))->AsString());
            if (!datum.isValid())
                continue;
            if (limiet.compare(S("MI") + code, Qt::CaseInsensitive) == 0 && begin.isValid() && begin < datum)
                Qumoutils::RaiseClientError(S("Voor vergoedingen van type \"%1\" moet de \"Van\" datum minimaal %2 zijn.")
                                                .arg(code, Datum(datum)));
            if (limiet.compare(S("MA") + code, Qt::CaseInsensitive) == 0 && einde.isValid() && einde > datum)
                Qumoutils::RaiseClientError(S("Voor vergoedingen van type \"%1\" mag de \"Tot\" datum maximaal %2 zijn.")
                                                .arg(code, Datum(datum)));
        }
    }
    const int instelling = int(FLEInstelling->GetLookupID());
    const auto datum = [](TQumoDBDateEdit* edit) { return edit->Date().isValid() ? QVariant(edit->Date()) : QVariant(); };
    FJobData = QVariantList(20);
    FJobData[0] = instelling;
    FJobData[1] = -1;
    FJobData[2] = 16;
    FJobData[4] = datum(FDEDatum);
    FJobData[6] = instelling;
    FJobData[7] = FLEVergoeding->GetLookupID();
    FJobData[8] = datum(keaw ? FDEDatumKEAW : FDEDatum);
    FJobData[10] = Getal(keaw ? FCEBedragNietErnstigeNormen : FCEBedrag);
    FJobData[11] = Getal(FSEEenheden);
    FJobData[12] = int(Getal(FSEDagen));
    FJobData[13] = Getal(FCEEP);
    FJobData[14] = (keaw ? FEOpmerkingKEAW : FEOpmerking)->text();
    FJobData[15] = begin.isValid() ? QVariant(begin) : QVariant(0);
    // An empty end date is sent as 0 itself, whatever the begin date.
    FJobData[16] = einde.isValid() ? QVariant(einde) : QVariant(0);
    FJobData[17] = Getal(FCEBedragErnstigeNormen);
    FJobData[18] = Getal(FCEBedragBewijsstukken);
    FJobID = GetJobID();
    PrepareJob(JobVergoedingInGroep, FJobID, CreateJobData(FJobData));
    KeuzesInschakelen(false);
    OpenJob();
    Basescreens::SwitchAction(FBPrepare, FAExecute);
    UpdateActions();
}

void TVergoedingInGroepForm::Aanmaken()
{
    if (FJobID == -1)
        return;
    WijzigingenBewaren();
    ExecuteJob(JobVergoedingInGroep, FJobID, CreateJobData(FJobData));
    Leegmaken();
}
