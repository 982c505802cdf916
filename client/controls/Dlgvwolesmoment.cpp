#include "Dlgvwolesmoment.h"

#include "pupils/Vwolesmoment.h"
#include "rtl/Format.h"

#include <QCheckBox>
#include <QFormLayout>

TVWOLesMomentDialoog::TVWOLesMomentDialoog(QWidget* parent)
    : TCustomLesMomentDialoog(parent, QStringLiteral("Les op "), QStringLiteral("&Module"))
{
    CBVervalt = new QCheckBox(QStringLiteral("V&ervalt"), this);
    CBVervalt->setObjectName(QStringLiteral("CBVervalt"));
    Form()->addRow(CBVervalt);
}

TVWOLesMomentDialoog::~TVWOLesMomentDialoog() = default;

void TVWOLesMomentDialoog::ReadLesMoment(const TVWOLesMoment& moment)
{
    CBVervalt->setChecked(moment.Vervalt());
    ReadCommon(moment, moment.IngModuleVarID());
}

void TVWOLesMomentDialoog::WriteLesmoment(TVWOLesMoment& moment) const
{
    int id = -1;
    WriteCommon(moment, id);
    moment.SetVervalt(CBVervalt->isChecked());
    moment.SetIngModuleVarID(id);
}

TVWOLesMomentEditor::TVWOLesMomentEditor() = default;
TVWOLesMomentEditor::~TVWOLesMomentEditor() = default;

TVWOLesMomentDialoog* TVWOLesMomentEditor::Dialoog() const
{
    return static_cast<TVWOLesMomentDialoog*>(FDialog);
}

void TVWOLesMomentEditor::CreateEditor(QWidget* owner)
{
    auto* dialog = new TVWOLesMomentDialoog(owner);
    dialog->SetModules(FChoices);
    FDialog = dialog;
}

void TVWOLesMomentEditor::PlannerItemToEdit(TPlannerItem& item)
{
    Dialoog()->RebuildModules();
    if (auto* moment = static_cast<TVWOLesMoment*>(item.Object))
        Dialoog()->ReadLesMoment(*moment);
}

void TVWOLesMomentEditor::EditToPlannerItem(TPlannerItem& item)
{
    if (auto* moment = static_cast<TVWOLesMoment*>(item.Object)) {
        Dialoog()->WriteLesmoment(*moment);
        SetPlannerItemProps(item);
    }
}

void TVWOLesMomentEditor::SetPlannerItemProps(TPlannerItem& item)
{
    auto* moment = static_cast<TVWOLesMoment*>(item.Object);
    if (!moment)
        return;
    QStringList lines;
    // Without a module variant there is no description to show.
    const QString module = moment->IngModuleVarID() == -1 ? QString() : moment->GetKlasEenheidOmschrijving();
    if (!module.isEmpty())
        lines << Sysutils::Format(QStringLiteral("Modules: %s"), {module});
    lines << Sysutils::Format(QStringLiteral("Lestijden: %.2f"), {moment->Uren().ToDouble()});
    if (moment->Vervalt())
        lines << QStringLiteral("Valt weg");
    DrawItem(item,
             Sysutils::Format(QStringLiteral("%s - %s"), {TimeText(moment->Vanuur()), TimeText(moment->TotUur())}),
             lines, moment->Vervalt(), *moment);
}
