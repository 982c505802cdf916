/*
 * Shows the combinations of one combination group in a grid, with the text of the current row in a
 * memo. InitFrame comes first, on a frame already placed: it finds the data form and the session
 * module, then creates and opens both datasets. From there SetAGID translates an administrative
 * group into a combination group for SetSCGID, which filters the combinations and ends in
 * CombinatieScrolled. The same method runs when the dataset scrolls, so the memo follows the
 * current row.
 */
#include "Frastudiebewijscombinatie.h"

#include "Dmqumoadmin.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Studiebewijzen.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodbform.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr auto cGroepProvider = "DSPOffStudiebewijsCombinatieGroep";
constexpr auto cCombinatieProvider = "DSPOffStudiebewijsCombinatie";

// The search stops at the nearest TQumoForm above the widget. If that one is no TQumoDBForm the
// result is null, even when a data form sits further up.
TQumoDBForm* OwnerForm(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return dynamic_cast<TQumoDBForm*>(form);
    return nullptr;
}

} // namespace

namespace Frastudiebewijscombinatie {

// Gives -1 without control data or when the lookup returns null; an exception from GetAGByID
// passes through to the caller.
int CombinatieGroepVanAG(TQumoAdminDataModule& dataModule, int agID)
{
    TStudiebewijsControleData* controle = dataModule.GetStudiebewijsControleData();
    if (!controle)
        return -1;
    const TAdmgroep* groep = controle->GetAdmGroepen()->GetAGByID(agID);
    return groep ? groep->StudiebewijsCombinatieGroepID() : -1;
}

} // namespace Frastudiebewijscombinatie

TStudiebewijsCombinatieFrame::TStudiebewijsCombinatieFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FraStudiebewijsCombinatie"));
    FTop = Named<QWidget>(QStringLiteral("PTop"), this);
    auto* top = new QHBoxLayout(FTop);
    top->addWidget(new QLabel(QStringLiteral("Combinatie"), FTop));
    FGroep = Named<QLabel>(QStringLiteral("LGroep"), FTop);
    top->addWidget(FGroep, 1);
    FGrid = Named<TQumoDBgrid>(QStringLiteral("DBGCombinaties"), this);
    FMemo = Named<QPlainTextEdit>(QStringLiteral("MemoDetails"), this);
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

// FInitialized is set on the last line, so a call that raises halfway can be repeated. After a
// success, further calls return at once and ignore showTopPanel.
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
    // A repeated call after a failing Open finds the datasets already made and goes straight on to
    // opening them.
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
    // The filter below uses the FSCGID held by now: -1 by default, or an id that SetSCGID stored
    // before the datasets existed.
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
    // An id that is not found, or is 0 or less, leaves the label empty. Both texts go into one arg
    // call, which fills the places in a single pass: code "A%2" and description "B" give "A%2 -
    // B".
    if (id > 0 && FGroepen->Active() && FGroepen->Locate(QStringLiteral("SCG_ID"), QVariant(id)))
        FGroep->setText(QStringLiteral("%1 - %2").arg(
            FGroepen->FieldByName(QStringLiteral("SCG_CODE"))->AsString(),
            FGroepen->FieldByName(QStringLiteral("SCG_OMSCHRIJVING"))->AsString()));
    FCombinaties->DisableControls();
    // EnableControls has to follow DisableControls on both paths, or the controls would stay
    // disabled after a failing filter.
    try {
        FCombinaties->MaybeApplyFilter(QStringLiteral("SBC_STUDIEBEWIJSCOMBGROEP_FK = %1").arg(id));
    } catch (...) {
        FCombinaties->EnableControls();
        throw;
    }
    FCombinaties->EnableControls();
    // Called directly because the memo was emptied above and must be filled whether or not the
    // filter change caused a scroll event.
    CombinatieScrolled();
}

void TStudiebewijsCombinatieFrame::SetAGID(int id)
{
    FAGID = id;
    int groep = -1;
    if (FDataModule) {
        // An Exception from the lookup counts as "no group" and becomes -1 instead of reaching the
        // screen. Before InitFrame there is no data module, which also gives -1.
        try {
            groep = Frastudiebewijscombinatie::CombinatieGroepVanAG(*FDataModule, id);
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
