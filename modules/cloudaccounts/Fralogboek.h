#pragma once
// The "Logboek" page of an Office 365 screen: the Graph calls the server
// logged for one object of a database (provider DSPO365GetLog), newest
// first, and on its "Details" page the request and the answer of the call
// chosen, a password in them masked. The page reads nothing until Show;
// Hide closes both lists.
//
//     FLogboek = new TO365LogboekFrame(*this, pages);
//     pages->addTab(FLogboek, S("Logboek"));
//     FLogboek->Show(offID, 1, O365utils::DatabaseName(*this));

#include <QWidget>

class QTabWidget;
class TJsonViewerFrame;
class TQumoClientDataSet;
class TQumoForm;

class TO365LogboekFrame : public QWidget
{
public:
    // The lists belong to `form` (its connection and lifetime).
    TO365LogboekFrame(TQumoForm& form, QWidget* parent);

    TQumoClientDataSet* CDSLog() const { return FCDSLog; }
    TQumoClientDataSet* CDSLogDet() const { return FCDSLogDet; }

    // Reopens the log of the object: its id, its kind (0 a tenant's domain,
    // 1 an Office object) and the database.
    void Show(qint64 sourceID, int sourceType, const QString& databaseName);
    void Hide();

private:
    void ShowDetails(bool show);

    TQumoClientDataSet* FCDSLog = nullptr;
    TQumoClientDataSet* FCDSLogDet = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSDetails = nullptr;
    TJsonViewerFrame* FFraRequest = nullptr;
    TJsonViewerFrame* FFraResponse = nullptr;
};
