#pragma once
// The parts the screens make over and over, each with its object name: a
// grid that only shows its rows; a list the screen only reads; check boxes,
// radio buttons, edits, push buttons, combo boxes, group boxes and tab
// widgets. Grids, look-ups and field editors: Schermdelen.
//
//     FGrid = Basescreens::NewReadOnlyGrid(this, "GRKasverslag", FDSKasverslag);
//     FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlasProvider), S("CDSSelectKlas"));

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"
#include "Schermdelen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>

class QWidget;
class TDataSet;
class TDataSource;

namespace Basescreens {

inline TQumoDBgrid* NewReadOnlyGrid(QWidget* owner, const char* name, TDataSource* source)
{
    TQumoDBgrid* grid = Schermdelen::Grid(owner, name, source);
    grid->SetReadOnly(true);
    return grid;
}

// A dataset of the screen on the provider that the screen never changes.
inline TQumoClientDataSet* NewReadOnlyDataSet(TQumoForm& form, const QString& providerName,
                                              const QString& name = QString())
{
    TQumoClientDataSet* dataSet = form.CreateClientDataSet(providerName, name);
    dataSet->SetReadOnly(true);
    return dataSet;
}

inline QCheckBox* NewCheckBox(QWidget* owner, const char* caption, const char* name)
{
    auto* box = Named<QCheckBox>(S(name), S(caption), owner);
    return box;
}

inline QRadioButton* NewRadioButton(QWidget* owner, const char* caption, const char* name)
{
    auto* button = Named<QRadioButton>(S(name), S(caption), owner);
    return button;
}

inline QLineEdit* NewLineEdit(QWidget* owner, const char* name)
{
    auto* edit = Named<QLineEdit>(S(name), owner);
    return edit;
}

inline QPushButton* NewButton(QWidget* owner, const char* caption, const char* name)
{
    auto* button = Named<QPushButton>(S(name), S(caption), owner);
    return button;
}

inline QComboBox* NewComboBox(QWidget* owner, const char* name)
{
    auto* box = Named<QComboBox>(S(name), owner);
    return box;
}

inline QGroupBox* NewGroupBox(QWidget* owner, const char* title, const char* name)
{
    auto* box = Named<QGroupBox>(S(name), S(title), owner);
    return box;
}

inline QTabWidget* NewTabWidget(QWidget* owner, const char* name)
{
    auto* tabs = Named<QTabWidget>(S(name), owner);
    return tabs;
}

} // namespace Basescreens
