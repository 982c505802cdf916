#include "Dlgosplesmoment.h"

#include "pupils/Osplesmoment.h"
#include "rtl/Format.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

bool Lapses(QChar code)
{
    return !code.isNull() && code != QLatin1Char(' ');
}

} // namespace

TOSPLesMomentDialoog::TOSPLesMomentDialoog(QWidget* parent)
    : TCustomLesMomentDialoog(parent, QStringLiteral("Lesmoment op "), QStringLiteral("&Eenheid"))
{
    ELesmoment = new QLineEdit(this);
    ELesmoment->setObjectName(QStringLiteral("ELesmoment"));
    FilterKeys(ELesmoment);
    Form()->insertRow(1, QStringLiteral("&Lesmoment"), ELesmoment);
    EVervalt = new QLineEdit(this);
    EVervalt->setObjectName(QStringLiteral("EVervalt"));
    EVervalt->setMaxLength(1);
    Form()->addRow(QStringLiteral("V&ervalt"), EVervalt);
    connect(ELesmoment, &QLineEdit::textChanged, this, [this] { AOkUpdate(); });
}

TOSPLesMomentDialoog::~TOSPLesMomentDialoog() = default;

bool TOSPLesMomentDialoog::ExtraValid() const
{
    bool ok = false;
    ELesmoment->text().trimmed().toInt(&ok);
    return ok;
}

void TOSPLesMomentDialoog::ReadLesMoment(const TOSPLesMoment& moment)
{
    ELesmoment->setText(QString::number(moment.Lesmoment()));
    EVervalt->setText(Lapses(moment.Vervalt()) ? QString(moment.Vervalt()) : QString());
    ReadCommon(moment, moment.KlaseenheidID());
}

void TOSPLesMomentDialoog::WriteLesmoment(TOSPLesMoment& moment) const
{
    int id = -1;
    WriteCommon(moment, id);
    moment.SetLesmoment(ELesmoment->text().trimmed().toInt());
    const QString code = EVervalt->text();
    moment.SetVervalt(code.isEmpty() ? QLatin1Char(' ') : code.at(0));
    moment.SetKlaseenheidID(id);
}

TOSPLesMomentEditor::TOSPLesMomentEditor() = default;
TOSPLesMomentEditor::~TOSPLesMomentEditor() = default;

TOSPLesMomentDialoog* TOSPLesMomentEditor::Dialoog() const
{
    return static_cast<TOSPLesMomentDialoog*>(FDialog);
}

void TOSPLesMomentEditor::CreateEditor(QWidget* owner)
{
    auto* dialog = new TOSPLesMomentDialoog(owner);
    dialog->SetEenheden(FChoices);
    FDialog = dialog;
}

void TOSPLesMomentEditor::PlannerItemToEdit(TPlannerItem& item)
{
    Dialoog()->RebuildEenheden();
    if (auto* moment = static_cast<TOSPLesMoment*>(item.Object))
        Dialoog()->ReadLesMoment(*moment);
}

void TOSPLesMomentEditor::EditToPlannerItem(TPlannerItem& item)
{
    if (auto* moment = static_cast<TOSPLesMoment*>(item.Object)) {
        Dialoog()->WriteLesmoment(*moment);
        SetPlannerItemProps(item);
    }
}

void TOSPLesMomentEditor::SetPlannerItemProps(TPlannerItem& item)
{
    auto* moment = static_cast<TOSPLesMoment*>(item.Object);
    if (!moment)
        return;
    QStringList lines;
    const QString eenheid = moment->KlaseenheidID() == -1 ? QString() : moment->GetKlasEenheidOmschrijving();
    if (!eenheid.isEmpty())
        lines << Sysutils::Format(QStringLiteral("Eenheid: %s"), {eenheid});
    lines << Sysutils::Format(QStringLiteral("Lesuren: %.2f"), {moment->Uren().ToDouble()});
    const bool lapses = Lapses(moment->Vervalt());
    if (lapses)
        lines << QStringLiteral("Valt weg code: ") + QString(moment->Vervalt());
    DrawItem(item,
             Sysutils::Format(QStringLiteral("%d:  %s - %s"),
                              {moment->Lesmoment(), TimeText(moment->Vanuur()), TimeText(moment->TotUur())}),
             lines, lapses, *moment);
}
