#include "Frawebrapcelldetails.h"

#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapTypes.h"
#include "rtl/Datetime.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using enum TWebRapKOLOMSJABLOONType;
using enum TWebRapPunttype;

namespace {

// An enumeration's identifier without its prefix of `prefix` letters.
QString ZonderPrefix(const QStringList& names, int ordinal, int prefix)
{
    return ordinal >= 0 && ordinal < names.size() ? names.at(ordinal).mid(prefix) : QString();
}

QString VaktypeNaam(TWebRapVaktype type)
{
    return ZonderPrefix(WebRapTypes::VaktypeNames(), int(type), 2);
}

QString PunttypeNaam(TWebRapPunttype type)
{
    return ZonderPrefix(WebRapTypes::PunttypeNames(), int(type), 2);
}

QString PositiefOfLeeg(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

bool BerekendOverType(TWebRapPunttype type)
{
    return type == ptKlasgemiddelde || type == ptMediaan;
}

QString BerekendOverTekst(const TWebRapAfdrukPeriodesItem* APeriode)
{
    return QStringLiteral("%1: %2").arg(APeriode->Index() + 1).arg(APeriode->GetCaption());
}

QLabel* ValueLabel(QWidget* parent, const char* name)
{
    auto* label = Named<QLabel>(QString::fromLatin1(name), parent);
    return label;
}

// Digits only: the printed maximum and denominator.
QLineEdit* NumberEdit(QWidget* parent, const char* name)
{
    auto* edit = Named<QLineEdit>(QString::fromLatin1(name), parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QDateTime Moment(TDateTime value)
{
    return Sysutils::DateTimeToQDateTime(value);
}

} // namespace

TWebRapCellDetailsFrame::TWebRapCellDetailsFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TWebRapCellDetailsFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PCCellSettings = new QTabWidget(this);
    PCCellSettings->setObjectName(QStringLiteral("PCCellSettings"));
    layout->addWidget(PCCellSettings);

    TSNoDetails = new QWidget(PCCellSettings);
    TSNoDetails->setObjectName(QStringLiteral("TSNoDetails"));
    auto* noDetails = new QVBoxLayout(TSNoDetails);
    auto* details = new QLabel(QStringLiteral("Details"), TSNoDetails);
    details->setAlignment(Qt::AlignCenter);
    noDetails->addWidget(details);
    PCCellSettings->addTab(TSNoDetails, QStringLiteral("No details"));

    BuildKolomPage();
    BuildVakPage();
    BuildCellPage();
}

TWebRapCellDetailsFrame::~TWebRapCellDetailsFrame() = default;

void TWebRapCellDetailsFrame::BuildKolomPage()
{
    TSKolomDetails = new QWidget(PCCellSettings);
    TSKolomDetails->setObjectName(QStringLiteral("TSKolomDetails"));
    auto* page = new QVBoxLayout(TSKolomDetails);
    auto* group = new QGroupBox(QStringLiteral("Periode eigenschappen"), TSKolomDetails);
    page->addWidget(group);
    page->addStretch();
    FKolomForm = new QFormLayout(group);

    LPeriode = ValueLabel(group, "LPeriode");
    LPeriodeType = ValueLabel(group, "LPeriodeType");
    cbPuntTYpe = new QComboBox(group);
    cbPuntTYpe->setObjectName(QStringLiteral("cbPuntTYpe"));
    CBBerekendOver = new QComboBox(group);
    CBBerekendOver->setObjectName(QStringLiteral("CBBerekendOver"));
    EAfdrukOp = NumberEdit(group, "EAfdrukOp");
    CbRelatief = new QCheckBox(QStringLiteral("Vermenigvuldig met weging vak"), group);
    CbRelatief->setObjectName(QStringLiteral("CbRelatief"));
    cbNoemerWeging = new QCheckBox(QStringLiteral("Wegingen periodetotalen a.d.h.v. noemers"), group);
    cbNoemerWeging->setObjectName(QStringLiteral("cbNoemerWeging"));

    FKolomForm->addRow(QStringLiteral("Periode:"), LPeriode);
    FKolomForm->addRow(QStringLiteral("Periode type:"), LPeriodeType);
    FKolomForm->addRow(QStringLiteral("Punt type:"), cbPuntTYpe);
    FKolomForm->addRow(QStringLiteral("Berekend Over:"), CBBerekendOver);
    FKolomForm->addRow(QStringLiteral("Afdruk op:"), EAfdrukOp);
    FKolomForm->addRow(CbRelatief);
    FKolomForm->addRow(cbNoemerWeging);

    const auto datum = [group](const char* name) {
        auto* edit = Named<QDateEdit>(QString::fromLatin1(name), group);
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        edit->setCalendarPopup(true);
        return edit;
    };
    const auto tijd = [group](const char* name) {
        auto* edit = Named<QTimeEdit>(QString::fromLatin1(name), group);
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        return edit;
    };
    const auto moment = [group](QDateEdit* d, QTimeEdit* t) {
        auto* row = new QWidget(group);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(d);
        h->addWidget(t);
        return row;
    };
    EAPublicerenOudersVan = datum("EAPublicerenOudersVan");
    ETijdstipPublicerenOudersVan = tijd("ETijdstipPublicerenOudersVan");
    EAPublicerenOudersTot = datum("EAPublicerenOudersTot");
    ETijdstipPublicerenOudersTot = tijd("ETijdstipPublicerenOudersTot");
    EAPublicerenLeerlingVan = datum("EAPublicerenLeerlingVan");
    ETijdstipPublicerenLeerlingVan = tijd("ETijdstipPublicerenLeerlingVan");
    EAPublicerenLeerlingTot = datum("EAPublicerenLeerlingTot");
    ETijdstipPublicerenLeerlingTot = tijd("ETijdstipPublicerenLeerlingTot");
    FKolomForm->addRow(new QLabel(QStringLiteral("Website Ouders"), group));
    FKolomForm->addRow(QStringLiteral("Van:"), moment(EAPublicerenOudersVan, ETijdstipPublicerenOudersVan));
    FKolomForm->addRow(QStringLiteral("Tot:"), moment(EAPublicerenOudersTot, ETijdstipPublicerenOudersTot));
    BCopyDates = new QPushButton(QStringLiteral("↓"), group);
    BCopyDates->setObjectName(QStringLiteral("BCopyDates"));
    BCopyDates->setToolTip(QStringLiteral("Website leerlingen gelijk aan website ouders"));
    FKolomForm->addRow(BCopyDates);
    FKolomForm->addRow(new QLabel(QStringLiteral("Website Leerling"), group));
    FKolomForm->addRow(QStringLiteral("Van:"), moment(EAPublicerenLeerlingVan, ETijdstipPublicerenLeerlingVan));
    FKolomForm->addRow(QStringLiteral("Tot:"), moment(EAPublicerenLeerlingTot, ETijdstipPublicerenLeerlingTot));

    connect(cbPuntTYpe, &QComboBox::currentIndexChanged, this, [this] { cbPuntTYpeChange(); });
    connect(CBBerekendOver, &QComboBox::currentIndexChanged, this, [this] { CBBerekendOverChange(); });
    connect(EAfdrukOp, &QLineEdit::textChanged, this, [this] { EAfdrukOpChange(); });
    connect(CbRelatief, &QCheckBox::toggled, this, [this] { CbRelatiefClick(); });
    connect(cbNoemerWeging, &QCheckBox::toggled, this, [this] { cbNoemerWegingClick(); });
    connect(BCopyDates, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { BCopyDatesClick(); }));
    const std::pair<QDateEdit*, QTimeEdit*> momenten[] = {
        {EAPublicerenOudersVan, ETijdstipPublicerenOudersVan},
        {EAPublicerenOudersTot, ETijdstipPublicerenOudersTot},
        {EAPublicerenLeerlingVan, ETijdstipPublicerenLeerlingVan},
        {EAPublicerenLeerlingTot, ETijdstipPublicerenLeerlingTot},
    };
    for (const auto& [d, t] : momenten) {
        connect(d, &QDateEdit::dateChanged, this, [this, d, t] { PublicatieChanged(d, t); });
        connect(t, &QTimeEdit::timeChanged, this, [this, d, t] { PublicatieChanged(d, t); });
    }
    PCCellSettings->addTab(TSKolomDetails, QStringLiteral("Kolom details"));
}

void TWebRapCellDetailsFrame::BuildVakPage()
{
    TSVakDetails = new QWidget(PCCellSettings);
    TSVakDetails->setObjectName(QStringLiteral("TSVakDetails"));
    auto* page = new QVBoxLayout(TSVakDetails);
    auto* group = new QGroupBox(QStringLiteral("Vak eigenschappen"), TSVakDetails);
    page->addWidget(group);
    page->addStretch();
    FVakForm = new QFormLayout(group);
    LVakNaam = ValueLabel(group, "LVakNaam");
    LVakType = ValueLabel(group, "LVakType");
    LWeging = ValueLabel(group, "LWeging");
    LSChooljaarindelingID = ValueLabel(group, "LSChooljaarindelingID");
    FVakForm->addRow(QStringLiteral("Omschrijving:"), LVakNaam);
    FVakForm->addRow(QStringLiteral("Type:"), LVakType);
    FVakForm->addRow(QStringLiteral("Weging:"), LWeging);
    FVakForm->addRow(QStringLiteral("Indeling ID:"), LSChooljaarindelingID);
    PCCellSettings->addTab(TSVakDetails, QStringLiteral("Vak details"));
}

void TWebRapCellDetailsFrame::BuildCellPage()
{
    TSCellDetails = new QWidget(PCCellSettings);
    TSCellDetails->setObjectName(QStringLiteral("TSCellDetails"));
    auto* page = new QVBoxLayout(TSCellDetails);
    const auto group = [this, page](const QString& caption) {
        auto* g = new QGroupBox(caption, TSCellDetails);
        page->addWidget(g);
        return g;
    };

    QGroupBox* periode = group(QStringLiteral("Periode eigenschappen"));
    FCellPeriodeForm = new QFormLayout(periode);
    CDPeriode = ValueLabel(periode, "CDPeriode");
    CDPeriodeType = ValueLabel(periode, "CDPeriodeType");
    CDPuntTYpe = ValueLabel(periode, "CDPuntTYpe");
    CDBerekendOver = ValueLabel(periode, "CDBerekendOver");
    CDAfdrukOP = ValueLabel(periode, "CDAfdrukOP");
    CDRelatief = new QCheckBox(QStringLiteral("Vermenigvuldig met weging vak"), periode);
    CDRelatief->setObjectName(QStringLiteral("CDRelatief"));
    CDRelatief->setEnabled(false);
    FCellPeriodeForm->addRow(QStringLiteral("Periode:"), CDPeriode);
    FCellPeriodeForm->addRow(QStringLiteral("Periode type:"), CDPeriodeType);
    FCellPeriodeForm->addRow(QStringLiteral("Punt type:"), CDPuntTYpe);
    FCellPeriodeForm->addRow(QStringLiteral("Berekend Over:"), CDBerekendOver);
    FCellPeriodeForm->addRow(QStringLiteral("Afdruk op:"), CDAfdrukOP);
    FCellPeriodeForm->addRow(CDRelatief);

    QGroupBox* vak = group(QStringLiteral("Vak eigenschappen"));
    FCellVakForm = new QFormLayout(vak);
    CDVaknaam = ValueLabel(vak, "CDVaknaam");
    CDVaktype = ValueLabel(vak, "CDVaktype");
    CDVakWeging = ValueLabel(vak, "CDVakWeging");
    CDSJID = ValueLabel(vak, "CDSJID");
    FCellVakForm->addRow(QStringLiteral("Omschrijving:"), CDVaknaam);
    FCellVakForm->addRow(QStringLiteral("Type:"), CDVaktype);
    FCellVakForm->addRow(QStringLiteral("Weging:"), CDVakWeging);
    FCellVakForm->addRow(QStringLiteral("Indeling ID:"), CDSJID);

    QGroupBox* cell = group(QStringLiteral("Cell eigenschappen"));
    FCellForm = new QFormLayout(cell);
    CDNoemer = NumberEdit(cell, "CDNoemer");
    CDQuotatieLijstCode = ValueLabel(cell, "CDQuotatieLijstCode");
    CDSchooljaarindelingCode = ValueLabel(cell, "CDSchooljaarindelingCode");
    CDEvaluatieperiodecode = ValueLabel(cell, "CDEvaluatieperiodecode");
    LSynthesePeriodeCOde = ValueLabel(cell, "LSynthesePeriodeCOde");
    CDEvaluatieperiodeID = ValueLabel(cell, "CDEvaluatieperiodeID");
    CDEvaluatieVerwijzingID = ValueLabel(cell, "CDEvaluatieVerwijzingID");
    FCellForm->addRow(QStringLiteral("Noemer:"), CDNoemer);
    FCellForm->addRow(QStringLiteral("Quotatielijst:"), CDQuotatieLijstCode);
    FCellForm->addRow(QStringLiteral("Schooljaarindeling:"), CDSchooljaarindelingCode);
    FCellForm->addRow(QStringLiteral("Evaluatieperiodecode:"), CDEvaluatieperiodecode);
    FCellForm->addRow(QStringLiteral("Syntheseperiodecode:"), LSynthesePeriodeCOde);
    FCellForm->addRow(QStringLiteral("EvaluatieperiodeID:"), CDEvaluatieperiodeID);
    FCellForm->addRow(QStringLiteral("EvaluatieverwijzingID:"), CDEvaluatieVerwijzingID);
    page->addStretch();

    connect(CDNoemer, &QLineEdit::textChanged, this, [this] { CDNoemerChange(); });
    PCCellSettings->addTab(TSCellDetails, QStringLiteral("Cell details"));
}

void TWebRapCellDetailsFrame::Init()
{
    PCCellSettings->tabBar()->hide();
    FInitializing = true;
    cbPuntTYpe->clear();
    for (const QString& naam : WebRapTypes::PunttypeNames())
        cbPuntTYpe->addItem(naam.mid(2));
    FInitializing = false;
}

void TWebRapCellDetailsFrame::SetActiveControl(IARControl* AControl)
{
    TPersistent* object = AControl ? AControl->GetAssociatedObject() : nullptr;
    if (!object) {
        FActiveControl = AControl;
        FACtiveObject = nullptr;
        PCCellSettings->setCurrentIndex(0);
        return;
    }
    if (auto* periode = dynamic_cast<TWebRapAfdrukPeriodesItem*>(object)) {
        FActiveControl = AControl;
        FACtiveObject = object;
        PCCellSettings->setCurrentIndex(1);
        ObjectToPeriodeFrame(periode);
    } else if (auto* cell = dynamic_cast<TWebRapAfdrukPuntenCellItem*>(object)) {
        FActiveControl = AControl;
        FACtiveObject = object;
        PCCellSettings->setCurrentIndex(3);
        ObjectToCellFrame(cell);
    } else if (auto* row = dynamic_cast<TWebRapAfdrukRow*>(object)) {
        FActiveControl = AControl;
        FACtiveObject = object;
        PCCellSettings->setCurrentIndex(2);
        ObjectToVakFrame(row);
    }
}

TWebRapAfdrukPeriodesItem* TWebRapCellDetailsFrame::ActivePeriode() const
{
    return dynamic_cast<TWebRapAfdrukPeriodesItem*>(FACtiveObject);
}

void TWebRapCellDetailsFrame::UpdateCBBerekendOverEnabled()
{
    if (const TWebRapAfdrukPeriodesItem* periode = ActivePeriode())
        CBBerekendOver->setEnabled(BerekendOverType(periode->PuntType()));
}

int TWebRapCellDetailsFrame::GetCBBerekendOverItemIndex(int AColumnIndex) const
{
    return CBBerekendOver->findData(AColumnIndex);
}

void TWebRapCellDetailsFrame::ShowVakPart(const TWebRapAfdrukRow* ARow, QLabel* ANaam, QLabel* AType, QLabel* AWeging,
                                          QLabel* ASJID, QFormLayout* AForm)
{
    ANaam->setText(ARow ? ARow->VakNaam() : QString());
    AType->setText(ARow ? VaktypeNaam(ARow->Vaktype()) : QString());
    AWeging->setText(ARow ? QString::number(ARow->Gewicht()) : QString());
    AForm->setRowVisible(AWeging, !ARow || ARow->Vaktype() != TWebRapVaktype::vtBlokTotaal);
    ASJID->setText(ARow && ARow->Vaktype() == TWebRapVaktype::vtOnderdeel ? PositiefOfLeeg(ARow->SCHOOLJAARINDELINGID())
                                                                          : QString());
}

void TWebRapCellDetailsFrame::ObjectToVakFrame(const TWebRapAfdrukRow* ARow)
{
    FInitializing = true;
    ShowVakPart(ARow, LVakNaam, LVakType, LWeging, LSChooljaarindelingID, FVakForm);
    FInitializing = false;
}

void TWebRapCellDetailsFrame::ObjectToPeriodeFrame(const TWebRapAfdrukPeriodesItem* APeriode)
{
    FInitializing = true;
    LPeriode->setText(QStringLiteral("%1 - %2").arg(APeriode->Code(), APeriode->Omschrijving()));
    LPeriodeType->setText(TWebRapTypes::KolomSjabloonTypeNaam(APeriode->PeriodeType()));
    const bool punt = APeriode->PeriodeType() == rksPunt;
    for (QWidget* w : {static_cast<QWidget*>(cbPuntTYpe), static_cast<QWidget*>(EAfdrukOp),
                       static_cast<QWidget*>(CbRelatief), static_cast<QWidget*>(cbNoemerWeging),
                       static_cast<QWidget*>(CBBerekendOver)})
        FKolomForm->setRowVisible(w, punt);

    CBBerekendOver->clear();
    const TWebRapAfdrukPeriodes* periodes = APeriode->Recept() ? APeriode->Recept()->Periodes() : nullptr;
    for (int i = 0; periodes && i < periodes->Count(); ++i) {
        const TWebRapAfdrukPeriodesItem* ander = periodes->GetItem(i);
        if (ander != APeriode && ander->PeriodeType() == rksPunt)
            CBBerekendOver->addItem(BerekendOverTekst(ander), i);
    }

    const std::pair<QDateEdit*, QTimeEdit*> momenten[] = {
        {EAPublicerenOudersVan, ETijdstipPublicerenOudersVan},
        {EAPublicerenOudersTot, ETijdstipPublicerenOudersTot},
        {EAPublicerenLeerlingVan, ETijdstipPublicerenLeerlingVan},
        {EAPublicerenLeerlingTot, ETijdstipPublicerenLeerlingTot},
    };
    const TDateTime waarden[] = {APeriode->PublicerenOudersVanDate(), APeriode->PublicerenOudersTotDate(),
                                 APeriode->PublicerenLeerlingVanDate(), APeriode->PublicerenLeerlingTotDate()};
    for (int i = 0; i < 4; ++i) {
        const QDateTime moment = Moment(waarden[i]);
        momenten[i].first->setDate(moment.date());
        momenten[i].second->setTime(moment.time());
    }

    if (punt) {
        cbPuntTYpe->setCurrentIndex(int(APeriode->PuntType()));
        UpdateCBBerekendOverEnabled();
        CBBerekendOver->setCurrentIndex(GetCBBerekendOverItemIndex(APeriode->KolomIdxBerekendOver()));
        EAfdrukOp->setText(PositiefOfLeeg(APeriode->Noemer()));
        CbRelatief->setChecked(APeriode->Relatief());
        cbNoemerWeging->setChecked(APeriode->NoemerWegingVoorVertTotalen());
    }
    FInitializing = false;
}

void TWebRapCellDetailsFrame::ObjectToCellFrame(const TWebRapAfdrukPuntenCellItem* ACell)
{
    FInitializing = true;
    ShowVakPart(ACell->Vak(), CDVaknaam, CDVaktype, CDVakWeging, CDSJID, FCellVakForm);

    const TWebRapAfdrukPeriodesItem* periode = ACell->Periode();
    const bool punt = periode && periode->PeriodeType() == rksPunt;
    CDPeriode->setText(periode ? QStringLiteral("%1 - %2").arg(periode->Code(), periode->Omschrijving()) : QString());
    CDPeriodeType->setText(periode ? TWebRapTypes::KolomSjabloonTypeNaam(periode->PeriodeType()) : QString());
    CDPuntTYpe->setText(periode ? PunttypeNaam(periode->PuntType()) : QString());
    const TWebRapAfdrukPeriodesItem* over = nullptr;
    if (periode && BerekendOverType(periode->PuntType()) && periode->Recept()) {
        const TWebRapAfdrukPeriodes* periodes = periode->Recept()->Periodes();
        const int index = periode->KolomIdxBerekendOver();
        if (index >= 0 && index < periodes->Count())
            over = periodes->GetItem(index);
    }
    CDBerekendOver->setText(over ? BerekendOverTekst(over) : QStringLiteral("nvt."));
    CDBerekendOver->setEnabled(over != nullptr);
    CDAfdrukOP->setText(periode ? PositiefOfLeeg(periode->Noemer()) : QString());
    CDRelatief->setChecked(periode && periode->Relatief());
    for (QWidget* w : {static_cast<QWidget*>(CDPuntTYpe), static_cast<QWidget*>(CDAfdrukOP),
                       static_cast<QWidget*>(CDRelatief), static_cast<QWidget*>(CDBerekendOver)})
        FCellPeriodeForm->setRowVisible(w, punt);

    CDNoemer->setText(QString::number(ACell->AfdrukNoemer()));
    FCellForm->setRowVisible(CDNoemer, punt);
    CDQuotatieLijstCode->setText(ACell->QuotatielijstCode());
    FCellForm->setRowVisible(CDQuotatieLijstCode, periode && periode->PeriodeType() == rksAttitude);
    CDSchooljaarindelingCode->setText(ACell->EvaluatiePeriodeSJICode());
    CDEvaluatieperiodecode->setText(ACell->EvaluatiePeriodeCode());
    LSynthesePeriodeCOde->setText(ACell->SynthesePeriodeCode());
    CDEvaluatieperiodeID->setText(PositiefOfLeeg(ACell->EvaluatiePeriodeID()));
    CDEvaluatieVerwijzingID->setText(PositiefOfLeeg(ACell->EvaluatieverwijzingID()));
    FInitializing = false;
}

// ---------------------------------------------------------------------------
// Edits

void TWebRapCellDetailsFrame::cbPuntTYpeChange()
{
    TWebRapAfdrukPeriodesItem* periode = ActivePeriode();
    if (FInitializing || !periode || cbPuntTYpe->currentIndex() < 0)
        return;
    periode->SetPuntType(TWebRapPunttype(cbPuntTYpe->currentIndex()));
    UpdateCBBerekendOverEnabled();
}

void TWebRapCellDetailsFrame::CBBerekendOverChange()
{
    TWebRapAfdrukPeriodesItem* periode = ActivePeriode();
    if (FInitializing || !periode || CBBerekendOver->currentIndex() < 0)
        return;
    periode->SetKolomIdxBerekendOver(CBBerekendOver->currentData().toInt());
}

void TWebRapCellDetailsFrame::EAfdrukOpChange()
{
    TWebRapAfdrukPeriodesItem* periode = ActivePeriode();
    if (FInitializing || !periode)
        return;
    // An emptied field is a number being typed: the column keeps its value.
    bool ok = false;
    const int noemer = EAfdrukOp->text().toInt(&ok);
    if (!ok)
        return;
    periode->SetNoemer(noemer);
    if (periode->Recept())
        periode->Recept()->PuntenCellen()->RecalculateNoemerForPeriode(periode->Index());
}

void TWebRapCellDetailsFrame::CbRelatiefClick()
{
    TWebRapAfdrukPeriodesItem* periode = ActivePeriode();
    if (FInitializing || !periode)
        return;
    periode->SetRelatief(CbRelatief->isChecked());
    if (periode->Recept())
        periode->Recept()->PuntenCellen()->RecalculateNoemerForPeriode(periode->Index());
}

void TWebRapCellDetailsFrame::cbNoemerWegingClick()
{
    TWebRapAfdrukPeriodesItem* periode = ActivePeriode();
    if (FInitializing || !periode)
        return;
    periode->SetNoemerWegingVoorVertTotalen(cbNoemerWeging->isChecked());
}

void TWebRapCellDetailsFrame::PublicatieChanged(QDateEdit* ADate, QTimeEdit* ATime)
{
    TWebRapAfdrukPeriodesItem* periode = ActivePeriode();
    if (FInitializing || !periode)
        return;
    const TDateTime moment = Sysutils::QDateTimeToDateTime(QDateTime(ADate->date(), ATime->time()));
    if (ADate == EAPublicerenOudersVan)
        periode->SetPublicerenOudersVanDate(moment);
    else if (ADate == EAPublicerenOudersTot)
        periode->SetPublicerenOudersTotDate(moment);
    else if (ADate == EAPublicerenLeerlingVan)
        periode->SetPublicerenLeerlingVanDate(moment);
    else if (ADate == EAPublicerenLeerlingTot)
        periode->SetPublicerenLeerlingTotDate(moment);
}

void TWebRapCellDetailsFrame::BCopyDatesClick()
{
    EAPublicerenLeerlingVan->setDate(EAPublicerenOudersVan->date());
    ETijdstipPublicerenLeerlingVan->setTime(ETijdstipPublicerenOudersVan->time());
    EAPublicerenLeerlingTot->setDate(EAPublicerenOudersTot->date());
    ETijdstipPublicerenLeerlingTot->setTime(ETijdstipPublicerenOudersTot->time());
}

void TWebRapCellDetailsFrame::CDNoemerChange()
{
    auto* cell = dynamic_cast<TWebRapAfdrukPuntenCellItem*>(FACtiveObject);
    if (FInitializing || !cell)
        return;
    bool ok = false;
    const int noemer = CDNoemer->text().toInt(&ok);
    if (!ok)
        return;
    cell->SetAfdrukNoemer(noemer);
    cell->RefreshControlCaption();
}
