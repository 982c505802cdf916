/*
 * Small helpers for printing, for laying out a selection and for cleaning up a job when a screen
 * closes; apart from the flag that RuimEenmaalOp receives, they keep no state.
 */
#include "Afwscherm.h"

#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace Afwscherm {

namespace {

constexpr auto cShippedReports = ":/attendance/reports";

} // namespace

// Without a print manager the name comes back unchanged.
QString RapportOfMeegeleverd(const QString& fileName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, QString::fromLatin1(cShippedReports)) : fileName;
}

// The argument's type picks the overload: a null QVariant becomes "-1", whereas an empty QString
// takes the version below and stays empty.
void ZetParam(QStringList& params, const QString& naam, const QVariant& waarde)
{
    TDMQumo::SetParamLine(params, naam, waarde.isNull() ? QStringLiteral("-1") : waarde.toString());
}

void ZetParam(QStringList& params, const QString& naam, const QString& waarde)
{
    TDMQumo::SetParamLine(params, naam, waarde);
}

QString KorteDatum(const QDate& datum)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(datum));
}

void AddRij(QFormLayout* form, QWidget* owner, const char* caption, QWidget* editor, QWidget* buddy,
            QWidget* naast)
{
    auto* label = new QLabel(S(caption), owner);
    label->setBuddy(buddy);
    auto* regel = new QHBoxLayout();
    regel->addWidget(editor);
    if (naast)
        regel->addWidget(naast, 1);
    form->addRow(label, regel);
}

// The flag is set before the cleaning starts, so a close request arriving meanwhile returns at
// once. It is also set without a job, after which later calls do nothing.
void RuimEenmaalOp(bool& gesloten, bool heeftJob, const std::function<void()>& opruimen)
{
    if (gesloten)
        return;
    gesloten = true;
    if (heeftJob)
        TQumoForm::RunUserAction(opruimen);
}

} // namespace Afwscherm
