#include "Frmstudiebewijscombinaties.h"

#include "Dmqumoadmin.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Studiebewijzen.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr auto cGroepProvider = "DSPOffStudiebewijsCombinatieGroep";
constexpr auto cCombinatieProvider = "DSPOffStudiebewijsCombinatie";

TQumoDBForm* OwnerForm(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return dynamic_cast<TQumoDBForm*>(form);
    return nullptr;
}

void SetGroepKolommen(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"SCG_CODE", "Code"}, {"SCG_ID", "ID"}, {"SCG_OMSCHRIJVING", "Omschrijving"}});
    dataSet.HideFields({"SCG_ID"});
    dataSet.FieldByName(QStringLiteral("SCG_OMSCHRIJVING"))->SetDisplayWidth(60);
}

} // namespace

namespace Frmstudiebewijscombinaties {

int CombinatieGroepVanAG(TQumoAdminDataModule& dataModule, int agID)
{
    TStudiebewijsControleData* controle = dataModule.GetStudiebewijsControleData();
    if (!controle)
        return -1;
    const TAdmgroep* groep = controle->GetAdmGroepen()->GetAGByID(agID);
    return groep ? groep->StudiebewijsCombinatieGroepID() : -1;
}

} // namespace Frmstudiebewijscombinaties

// --- the frame

TStudiebewijsCombinatieFrame::TStudiebewijsCombinatieFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FraStudiebewijsCombinatie"));
    FTop = new QWidget(this);
    FTop->setObjectName(QStringLiteral("PTop"));
    auto* top = new QHBoxLayout(FTop);
    top->addWidget(new QLabel(QStringLiteral("Combinatie"), FTop));
    FGroep = new QLabel(FTop);
    FGroep->setObjectName(QStringLiteral("LGroep"));
    top->addWidget(FGroep, 1);
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(QStringLiteral("DBGCombinaties"));
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("MemoDetails"));
    FMemo->setReadOnly(true);
    auto* body = new QHBoxLayout();
    body->addWidget(FGrid, 1);
    body->addWidget(FMemo, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTop);
    layout->addLayout(body, 1);
}

TStudiebewijsCombinatieFrame::~TStudiebewijsCombinatieFrame() = default;

void TStudiebewijsCombinatieFrame::InitFrame(bool showTopPanel)
{
    if (FInitialized)
        return;
    FTop->setVisible(showTopPanel);
    TQumoDBForm* owner = OwnerForm(this);
    if (!owner)
        Qumoutils::RaiseClientError(QStringLiteral(
            "Interne fout: StudiebewijsCombinatieFrame kan enkel gebruikt worden op een Qumoform"));
    TDMQumo* dm = DMQumo();
    if (!dm)
        Qumoutils::RaiseClientError(
            QStringLiteral("Interne fout: StudiebewijsCombinatieFrame heeft datamodule nodig"));
    auto* admin = dynamic_cast<TQumoAdminDataModule*>(dm);
    if (!admin)
        Qumoutils::RaiseClientError(
            QStringLiteral("Interne fout: StudiebewijsCombinatieFrame heeft QumoAdminDataModule nodig"));
    if (!owner->MainDataSource())
        Qumoutils::RaiseClientError(
            QStringLiteral("Interne fout: StudiebewijsCombinatieFrame maindatsource nodig"));
    FDataModule = admin;
    if (!FGroepen) {
        FGroepen =
            owner->CreateClientDataSet(QString::fromLatin1(cGroepProvider), QStringLiteral("CDSFraGroepen"));
        FGroepen->SetIDField(QStringLiteral("SCG_ID"));
        FGroepen->SetReadOnly(true);
        FCombinaties = owner->CreateClientDataSet(QString::fromLatin1(cCombinatieProvider),
                                                  QStringLiteral("CDSFraCombinaties"));
        FCombinaties->SetIDField(QStringLiteral("SBC_ID"));
        FCombinaties->SetReadOnly(true);
        FCombinaties->AfterOpen = [](TDataSet& dataSet) {
            for (int i = 0; i < dataSet.FieldCount(); ++i)
                dataSet.Fields(i)->SetVisible(false);
            TField* datum = dataSet.FieldByName(QStringLiteral("UITREIKDATUM"));
            datum->SetVisible(true);
            datum->SetDisplayLabel(QStringLiteral("Uitreikdatum"));
        };
        FCombinaties->AfterScroll = [this](TDataSet&) { CombinatieScrolled(); };
        FGrid->SetDataSource(owner->CreateDataSource(FCombinaties));
    }
    FGroepen->Open();
    // No group yet: no combination.
    FCombinaties->MaybeApplyFilter(QStringLiteral("SBC_STUDIEBEWIJSCOMBGROEP_FK = %1").arg(FSCGID));
    FCombinaties->Open();
    FInitialized = true;
}

void TStudiebewijsCombinatieFrame::SetSCGID(int id)
{
    if (id == FSCGID)
        return;
    FSCGID = id;
    FGroep->clear();
    FMemo->clear();
    if (!FGroepen || !FCombinaties)
        return;
    if (id > 0 && FGroepen->Active() && FGroepen->Locate(QStringLiteral("SCG_ID"), QVariant(id)))
        FGroep->setText(QStringLiteral("%1 - %2").arg(
            FGroepen->FieldByName(QStringLiteral("SCG_CODE"))->AsString(),
            FGroepen->FieldByName(QStringLiteral("SCG_OMSCHRIJVING"))->AsString()));
    FCombinaties->DisableControls();
    try {
        FCombinaties->MaybeApplyFilter(QStringLiteral("SBC_STUDIEBEWIJSCOMBGROEP_FK = %1").arg(id));
    } catch (...) {
        FCombinaties->EnableControls();
        throw;
    }
    FCombinaties->EnableControls();
    CombinatieScrolled();
}

void TStudiebewijsCombinatieFrame::SetAGID(int id)
{
    FAGID = id;
    int groep = -1;
    if (FDataModule) {
        try {
            groep = Frmstudiebewijscombinaties::CombinatieGroepVanAG(*FDataModule, id);
        } catch (const Exception&) {
            groep = -1;
        }
    }
    SetSCGID(groep);
}

void TStudiebewijsCombinatieFrame::CombinatieScrolled()
{
    if (!FCombinaties || !FCombinaties->Active() || FCombinaties->IsEmpty() || !FDataModule) {
        FMemo->clear();
        return;
    }
    TStudiebewijsControleData* controle = FDataModule->GetStudiebewijsControleData();
    const int id = FCombinaties->FieldByName(QStringLiteral("SBC_ID"))->AsInteger();
    FMemo->setPlainText(controle ? controle->GetCombinatieTekst(id) : QString());
}

// --- the screen

TStudieBewijsCombinatiesForm::TStudieBewijsCombinatiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Extra Off tabellen studiebewijs combinaties"));
    SetTabCaption(QStringLiteral("Studiebewijs combinaties"));
    SetGroup(QStringLiteral("Officiële tabellen"));
    FGroepen = CreateClientDataSet(QString::fromLatin1(cGroepProvider), QStringLiteral("CDSGroepen"));
    FGroepen->SetIDField(QStringLiteral("SCG_ID"));
    FGroepen->SetReadOnly(true);
    FGroepen->AfterOpen = [](TDataSet& dataSet) { SetGroepKolommen(dataSet); };
    FGroepen->AfterScroll = [this](TDataSet&) { RunUserAction([this] { GroupScrolled(); }); };
    SetMainDataSource(CreateDataSource(FGroepen));
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(QStringLiteral("DBGGroepen"));
    FGrid->SetDataSource(MainDataSource());
    FFrame = new TStudiebewijsCombinatieFrame(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(FGrid);
    splitter->addWidget(FFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(720, 520);
}

TStudieBewijsCombinatiesForm::~TStudieBewijsCombinatiesForm() = default;

void TStudieBewijsCombinatiesForm::InitDataModule()
{
    FGroepen->Sort(QStringLiteral("SCG_ID"));
    FGroepen->Open();
    GroupScrolled();
}

void TStudieBewijsCombinatiesForm::GroupScrolled()
{
    if (!FGroepen->Active())
        return;
    if (FGroepen->IsEmpty()) {
        // No group listed: no combination either.
        if (FFrame->Initialized())
            FFrame->SetSCGID(0);
        return;
    }
    FFrame->InitFrame(true);
    FFrame->SetSCGID(FGroepen->FieldByName(QStringLiteral("SCG_ID"))->AsInteger());
}

void TStudieBewijsCombinatiesForm::SetAGID(int id)
{
    if (id == FAGID)
        return;
    FAGID = id;
    auto filter = [this] {
        FGroepen->DisableControls();
        FGroepen->MaybeApplyFilter(QStringLiteral("SCG_ID = %1").arg(FSCGID));
        FGroepen->EnableControls();
        GroupScrolled();
    };
    try {
        auto* admin = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
        FSCGID = admin ? Frmstudiebewijscombinaties::CombinatieGroepVanAG(*admin, id) : -1;
    } catch (...) {
        FSCGID = -1;
        filter();
        throw;
    }
    filter();
}

void TStudieBewijsCombinatiesForm::closeEvent(QCloseEvent* event)
{
    if (FASDialog) {
        event->ignore();
        hide();
        return;
    }
    TQumoDBForm::closeEvent(event);
}
