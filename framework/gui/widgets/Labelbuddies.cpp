/*
 * Goes through the labels under a root and gives each plain caption with a mnemonic a focusable
 * control as its buddy. Attach picks the labels, Holder finds the layout and index where a label
 * sits, Beside applies the rule for that kind of layout, and FocusTarget searches the chosen cell.
 * Only layouts are consulted, never positions on screen, so the labels must be laid out before
 * Attach runs; one found in no layout loses its mnemonic.
 */
#include "Labelbuddies.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace {

// Whether the text holds a mnemonic: a "&" that is not one of "&&".
bool HasMnemonic(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // A pair is skipped as a whole: "R&&D" has no mnemonic, "R&&D &plan" has one. A single "&"
        // at the very end marks no letter and does not count.
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else
            return i + 1 < text.size();
    }
    return false;
}

QString WithoutMnemonic(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                // Pairs are kept as they are: "R&&D &plan" becomes "R&&D plan".
                plain += QStringLiteral("&&");
                ++i;
            }
            continue;
        }
        plain += text.at(i);
    }
    return plain;
}

// The first control in the item that takes the focus.
QWidget* FocusTarget(QLayoutItem* item)
{
    // Callers pass the result of a cell lookup straight in, so an empty cell arrives here as null.
    if (!item)
        return nullptr;
    if (QWidget* widget = item->widget()) {
        if (qobject_cast<QLabel*>(widget))
            return nullptr;
        if (widget->focusPolicy() != Qt::NoFocus)
            return widget;
        // A frame or group holding the control.
        for (QWidget* child : widget->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(child))
                return child;
        return nullptr;
    }
    // Nested layouts are searched depth first, in the order of their items.
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* target = FocusTarget(layout->itemAt(i)))
                return target;
    return nullptr;
}

// The layout that holds the widget, looked for from `layout` down.
QLayout* Holder(QLayout* layout, QWidget* widget, int* index)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            *index = i;
            return layout;
        }
        // For a widget or spacer item layout() is null, which ends the recursion at once. The
        // index counts within the layout returned, not within the outermost one.
        if (QLayout* found = Holder(item->layout(), widget, index))
            return found;
    }
    return nullptr;
}

QWidget* Beside(QLabel* label)
{
    QWidget* parent = label->parentWidget();
    if (!parent)
        return nullptr;
    int index = -1;
    QLayout* layout = Holder(parent->layout(), label, &index);
    if (!layout)
        return nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        if (row < 0)
            return nullptr;
        // Only the field of the same row counts. A label that itself sits in the field column gets
        // no buddy.
        if (role == QFormLayout::LabelRole)
            return FocusTarget(form->itemAt(row, QFormLayout::FieldRole));
        // A caption over the whole row names the control of the row below.
        if (role == QFormLayout::SpanningRole && row + 1 < form->rowCount()) {
            if (QWidget* target = FocusTarget(form->itemAt(row + 1, QFormLayout::FieldRole)))
                return target;
            return FocusTarget(form->itemAt(row + 1, QFormLayout::SpanningRole));
        }
        return nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Starts behind the label's own span: a label in column 0 that spans two columns looks
        // from column 2 on. Cells that are empty or hold nothing focusable are passed over.
        for (int c = column + columnSpan; c < grid->columnCount(); ++c)
            if (QWidget* target = FocusTarget(grid->itemAtPosition(row, c)))
                return target;
        // A caption above its control.
        return FocusTarget(grid->itemAtPosition(row + rowSpan, column));
    }
    if (qobject_cast<QBoxLayout*>(layout)) {
        for (int i = index + 1; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->spacerItem())
                continue;
            // Another label ends the search, so a caption does not claim a control that stands
            // behind the next caption. Only the first item that is not a spacer is tried.
            if (qobject_cast<QLabel*>(item->widget()))
                return nullptr;
            return FocusTarget(item);
        }
    }
    return nullptr;
}

} // namespace

namespace Labelbuddies {

void Attach(QWidget* root)
{
    if (!root)
        return;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // In rich text a "&" may begin an entity such as "&lt;", so neither the search nor the
        // removal may touch it.
        if (label->buddy() || label->textFormat() == Qt::RichText || !HasMnemonic(label->text()))
            continue;
        // With AutoText Qt itself decides whether the text is rich, so the same guess is asked for
        // here.
        if (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))
            continue;
        if (QWidget* buddy = Beside(label))
            label->setBuddy(buddy);
        else
            label->setText(WithoutMnemonic(label->text()));
    }
}

} // namespace Labelbuddies
