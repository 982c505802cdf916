#pragma once
// The caption of a control: a label whose mnemonic ("&Periode") moves the
// focus to the control it names.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace Buddylabel {

// On `parent`, or beside the control (on its own parent) when none is given.
inline QLabel* Label(const QString& text, QWidget* buddy, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent ? parent : buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

} // namespace Buddylabel
