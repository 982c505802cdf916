/*
 * Shows one department call in read-only fields, with a list of its attempts below them. SetCall
 * copies the texts from the call but also keeps a pointer to it, because a double click goes back
 * to the call for the attempt behind the line. Each line carries the attempt's index, and that
 * index is the only link between the list and the call's details. The static entry point wraps
 * this in a modal run, during which the caller's call object has to stay alive.
 */
#include "Dlgdepartementcallinfo.h"

#include "Dlgdepartementcalldetailinfo.h"
#include "Sluitknop.h"

#include "exchange/calllog/Webservicecalls.h"
#include "types/Departementutils.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cMomentFormaat = "dd/MM/yyyy HH:mm";

// An invalid moment gives an empty text, so a call without such a date leaves its field blank.
QString Moment(const QDateTime& moment)
{
    return moment.isValid() ? moment.toString(QString::fromLatin1(cMomentFormaat)) : QString();
}

} // namespace

TDepartementCallInfo::TDepartementCallInfo(QWidget* parent)
    : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Communicatie details "));
    auto* layout = new QVBoxLayout(this);
    FFields = new QFormLayout;
    layout->addLayout(FFields);
    EDCallID = AddField(QStringLiteral("EDCallID"), QStringLiteral("Call ID"));
    EDDiscimusID = AddField(QStringLiteral("EDDiscimusID"), QStringLiteral("Discimus ID"));
    EDStatus = AddField(QStringLiteral("EDStatus"), QStringLiteral("Status"));
    EDFoutStatus = AddField(QStringLiteral("EDFoutStatus"), QStringLiteral("Fout status"));
    EDEerste = AddField(QStringLiteral("EDEerste"), QStringLiteral("Eerste keer verstuurd op"));
    EDLaatste = AddField(QStringLiteral("EDLaatste"), QStringLiteral("Laatste keer verstuurd op"));
    EDGestuurdDoor = AddField(QStringLiteral("EDGestuurdDoor"), QStringLiteral("Laatste keer verstuurd door"));
    EDOmschrijving = AddField(QStringLiteral("EDOmschrijving"), QStringLiteral("Omschrijving"));

    auto* box = new QGroupBox(QStringLiteral("Antwoorden van verzendingen"), this);
    auto* boxLayout = new QVBoxLayout(box);
    FAntwoorden = Named<QTreeWidget>(QStringLiteral("LVAntwoorden"), box);
    FAntwoorden->setRootIsDecorated(false);
    FAntwoorden->setHeaderLabels(
        {QStringLiteral("Laatst gekregen op"), QStringLiteral("Aantal"), QStringLiteral("Fout")});
    FAntwoorden->setColumnWidth(0, 130);
    FAntwoorden->setColumnWidth(1, 60);
    boxLayout->addWidget(FAntwoorden);
    layout->addWidget(box, 1);

    Sluitknop::Voeg(*this, layout);
    // The column is ignored: a double click anywhere on a line opens the same attempt.
    connect(FAntwoorden, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        RunUserAction([this, item] { AntwoordDblClick(item); });
    });
    resize(620, 480);
}

TDepartementCallInfo::~TDepartementCallInfo() = default;

// Adds a read-only edit as the next row of FFields, which must therefore exist before the first
// call. The rows appear in the order of the calls in the constructor.
QLineEdit* TDepartementCallInfo::AddField(const QString& objectName, const QString& caption)
{
    auto* edit = Named<QLineEdit>(objectName, this);
    edit->setReadOnly(true);
    FFields->addRow(caption, edit);
    return edit;
}

void TDepartementCallInfo::ShowDepartementCallInfo(TWebserviceCallDisplay& call, QWidget* owner)
{
    auto dialog = std::make_unique<TDepartementCallInfo>(owner);
    // The unique_ptr deletes the dialog when this function ends, so closing it may not delete it
    // too.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->SetCall(call);
    dialog->ShowModal();
}

void TDepartementCallInfo::SetCall(TWebserviceCallDisplay& call)
{
    // Not owned. The call must outlive the dialog's use of it, and its details must keep their
    // order, as AntwoordDblClick looks them up by index.
    FCall = &call;
    EDCallID->setText(QString::number(call.ID()));
    EDDiscimusID->setText(QString::number(call.DepartementID()));
    EDStatus->setText(TDepUtils::StatusString(QString(call.CallStatus())));
    EDFoutStatus->setText(TDepUtils::FoutcodeString(QString(call.CallFoutcode())));
    EDEerste->setText(Moment(call.Eerste()));
    EDLaatste->setText(Moment(call.Laatste()));
    // The sender without his national number (or any other part in brackets).
    static const QRegularExpression haakjes(QStringLiteral("\\([^\\(\\)]*\\)"));
    // The pattern takes a bracket pair with no brackets inside it, so two separate pairs are both
    // removed and the text between them stays. The removal works on a QString of its own, which
    // leaves the call's text as it was.
    EDGestuurdDoor->setText(QString(call.GestuurdDoor()).remove(haakjes));
    EDOmschrijving->setText(call.GetCallOmschrijving() + QLatin1Char(' ') + call.GetOmschrijving());
    // Emptied first, so that a second SetCall doesn't add its attempts below those of the previous
    // call.
    FAntwoorden->clear();
    for (int i = 0; i < call.Details().Count(); ++i) {
        const TWebserviceCallDetail* detail = call.Details().GetItem(i);
        auto* line = new QTreeWidgetItem(FAntwoorden);
        line->setText(0, detail->LaatsteDatum().date().toString(QStringLiteral("dd/MM/yyyy")));
        line->setText(1, QString::number(detail->Count()));
        line->setText(2, detail->FoutKort());
        // The index sits in the item's data and not in a visible column, so the lookup doesn't
        // depend on the texts or on the line's place in the list.
        line->setData(0, Qt::UserRole, i);
    }
}

void TDepartementCallInfo::AntwoordDblClick(QTreeWidgetItem* item)
{
    if (!FCall || !item)
        return;
    // An item without stored data would read as 0; the range test below covers an index that the
    // call's details no longer have.
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index >= 0 && index < FCall->Details().Count())
        TWebserviceCallDetailInfoDialog::ShowDepartementCallDetail(*FCall->Details().GetItem(index), this);
}
