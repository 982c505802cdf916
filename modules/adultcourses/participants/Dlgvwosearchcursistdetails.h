#pragma once
// The courses a candidate of the participant search followed before
// ("Details cursist"), so that namesakes can be told apart. Shows the data
// source it is given; "&Sluiten" closes it.

#include "widgets/Qumodlg.h"

#include <QString>

class TDataSource;
class TQumoDBgrid;

class TVWOSearchCursistDetailsForm : public TQumoDlg
{
public:
    explicit TVWOSearchCursistDetailsForm(QWidget* parent = nullptr);

    // The person's display name; the caption follows it.
    const QString& Cursist() const { return FCursist; }
    void SetCursist(const QString& value);
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);

    // The columns the grid shows, in order.
    static const QStringList& Kolommen();

private:
    QString FCursist;
    TDataSource* FDataSource = nullptr;
    TQumoDBgrid* GRCurricula = nullptr;
};
