#pragma once
// What every list base of the screens library shares: one read-only client
// dataset on the base's provider (marked as the browser dataset: the main
// data source), a grid that opens the default link on a double click, a
// filter bar for the dataset's visible named filters and the refresh and
// print actions.
//
//     TBrowseKlassenForm::TBrowseKlassenForm(QWidget* parent)
//         : TBrowseBasisForm(parent, "DSPBrowseKlassen", "KL_ID")
//     {
//         SetCaption("Overzicht klassen per instelling");
//         SetColumns({{"IS_CODE", "Instelling"}, {"KL_CODE", "Code"}});
//         SetSortField("KL_CODE");
//     }
//
// The datasets open in InitDataModule, once the screen has its connection;
// a derived screen adds its links, caption and parameter values in its
// constructor.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class QToolBar;
class QVBoxLayout;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoFilterBar;

class BASESCREENS_EXPORT TBrowseBasisForm : public TQumoDBForm
{
public:
    TBrowseBasisForm(QWidget* parent, const QString& providerName, const QString& keyField);
    ~TBrowseBasisForm() override;

    TQumoClientDataSet* CDSBrowse() const { return FBrowse; }
    TDataSource* DSBrowse() const { return FSource; }
    TQumoDBgrid* DBGBrowse() const { return FGrid; }
    TQumoFilterBar* FilterBar() const { return FFilterBar; }
    // The bar of link buttons (ShowLinkBar); nullptr without one.
    QToolBar* LinkBar() const { return FLinkBar; }

    // The fields shown, in this order, with their titles (an empty title
    // keeps the field's name); every other field is hidden.
    void SetColumns(const QList<std::pair<QString, QString>>& columns);
    const QList<std::pair<QString, QString>>& Columns() const { return FColumns; }
    // The field the list is sorted on and searched in.
    const QString& SortField() const { return FSortField; }
    void SetSortField(const QString& field) { FSortField = field; }
    // A parameter value of the list, given before it opens (the form
    // definition's value: "IG_TYPE" = 2); set on every opening.
    void SetParamValue(const QString& name, const QVariant& value);

    // Switches a named filter of the list on or off (screens that open the
    // list switch hidden ones on by name).
    void SetNamedFilter(const QString& name, bool active);

    // Whether the link bar opens the link also while the list is empty.
    bool LinkWithoutRecords(const QString& linkName) const { return FLinksWithoutRecords.contains(linkName); }
    void SetLinkWithoutRecords(const QString& linkName) { FLinksWithoutRecords.append(linkName); }

protected:
    void InitDataModule() override;
    // After the list opened (and after every reopening).
    virtual void DoAfterOpen() {}
    // Before the list opens: parameter values.
    virtual void DoBeforeOpen() {}
    // Parameter "WerkDatum" := the work date (Adminprefs), when the
    // provider has the parameter.
    void SetWerkdatumParam();
    // A bar below the grid with a button per visible link (its caption;
    // object name "ALink_" + the link's name), made when the screen's data
    // module starts; links to classes no loaded module registered get none.
    // A button opens its link only while the list has a current row, unless
    // the link was named with SetLinkWithoutRecords (it opens on an empty
    // list too, to add the first row there).
    void ShowLinkBar();
    QVBoxLayout* MainLayout() const { return FLayout; }

private:
    void ApplyColumns();

    TQumoClientDataSet* FBrowse = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoFilterBar* FFilterBar = nullptr;
    QVBoxLayout* FLayout = nullptr;
    QToolBar* FLinkBar = nullptr;
    QList<std::pair<QString, QString>> FColumns;
    QList<std::pair<QString, QVariant>> FParamValues;
    QString FSortField;
    QStringList FLinksWithoutRecords;
};
