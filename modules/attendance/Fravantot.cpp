/*
 * Lets the user enter a period as two dates with a half-day box beside each, and hands it over as
 * dates plus half numbers 1 or 2. The date edits report to DateChanged, which keeps the dates in
 * order, and the half boxes report to UpperCase. SetRange and DateChanged share FSwapping, so that
 * date signals they cause themselves do not start another swap.
 */
#include "Fravantot.h"

#include "types/Rangemanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

QComboBox* HalfChoice(QWidget* parent, const char* name)
{
    auto* box = Named<QComboBox>(S(name), parent);
    box->setEditable(true);
    box->addItems({S("VM"), S("NM")});
    // Typed text must not become a third item, because SetRange selects the halves by index: 0 for
    // VM, 1 for NM.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QDateEdit* DateEdit(QWidget* parent, const char* name)
{
    auto* edit = Named<QDateEdit>(S(name), parent);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

TVanTotFrame::TVanTotFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("TVanTotFrame"));
    EVan = DateEdit(this, "EVan");
    ETot = DateEdit(this, "ETot");
    EVanUur = HalfChoice(this, "EVanUur");
    ETotUur = HalfChoice(this, "ETotUur");
    // An untouched frame covers whole days: it starts in the morning and ends in the afternoon.
    ETotUur->setCurrentIndex(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* van = new QLabel(S("Van"), this);
    van->setBuddy(EVan);
    auto* tot = new QLabel(S("Tot"), this);
    tot->setBuddy(ETot);
    layout->addWidget(van);
    layout->addWidget(EVan);
    layout->addWidget(EVanUur);
    layout->addSpacing(12);
    layout->addWidget(tot);
    layout->addWidget(ETot);
    layout->addWidget(ETotUur);
    layout->addStretch(1);
    connect(EVan, &QDateEdit::dateChanged, this, [this] { DateChanged(); });
    connect(ETot, &QDateEdit::dateChanged, this, [this] { DateChanged(); });
    connect(EVanUur, &QComboBox::editTextChanged, this, [this] { UpperCase(EVanUur); });
    connect(ETotUur, &QComboBox::editTextChanged, this, [this] { UpperCase(ETotUur); });
}

TVanTotFrame::~TVanTotFrame() = default;

void TVanTotFrame::GetRange(TDateHourRange& range) const
{
    range.StartDate = EVan->date();
    // Unfinished text such as "N" falls back to the wider period: 1 for the start and, below, 2
    // for the end.
    range.StartHour = EVanUur->currentText() == S("NM") ? 2 : 1;
    range.EndDate = ETot->date();
    range.EndHour = ETotUur->currentText() == S("VM") ? 1 : 2;
}

void TVanTotFrame::SetRange(const QDate& van, int vanUur, const QDate& tot, int totUur)
{
    {
        // Without the guard, going from 1-5 March to 10-12 March would swap as soon as EVan became
        // the 10th, while ETot still read the 5th.
        const QScopedValueRollback<bool> guard(FSwapping, true);
        if (EVan->date() != van)
            EVan->setDate(van);
        if (ETot->date() != tot)
            ETot->setDate(tot);
    }
    EVanUur->setCurrentIndex(vanUur == 2 ? 1 : 0);
    ETotUur->setCurrentIndex(totUur == 1 ? 0 : 1);
    // The guard has ended here, so a reversed pair of dates passed in is swapped now; the halves
    // stay on their own side.
    DateChanged();
}

void TVanTotFrame::SetReadOnly(bool value)
{
    for (QDateEdit* edit : {EVan, ETot})
        edit->setReadOnly(value);
    for (QComboBox* box : {EVanUur, ETotUur})
        box->setEnabled(!value);
    setEnabled(!value);
}

void TVanTotFrame::DateChanged()
{
    if (FSwapping || ETot->date() >= EVan->date())
        return;
    // The setDate calls below re-enter DateChanged, which returns at once while FSwapping is set.
    const QScopedValueRollback<bool> guard(FSwapping, true);
    const QDate van = EVan->date();
    EVan->setDate(ETot->date());
    ETot->setDate(van);
}

void TVanTotFrame::UpperCase(QComboBox* box)
{
    const QString text = box->currentText();
    if (text != text.toUpper()) {
        const int cursor = box->lineEdit() ? box->lineEdit()->cursorPosition() : -1;
        // This fires editTextChanged and so calls UpperCase again; that pass finds the text
        // already in upper case and stops. Setting the text also moves the cursor to the end,
        // hence the restore below.
        box->setEditText(text.toUpper());
        if (cursor >= 0)
            box->lineEdit()->setCursorPosition(cursor);
    }
}
