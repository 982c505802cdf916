#pragma once
// The lines of a read CODA statement, field by field, in TCodaTaForm and
// its three views. The views show the lines of the current movement, the
// header lines or every line; they are links of the CODA screen, whose
// result rows are their master. Each line is padded to its 80 + 48 characters, and the tab of its
// record type shows its fields; a line of another type leaves the tabs as
// they were.

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QLineEdit;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;

namespace Codatechniek {

struct TVeld
{
    const char* Caption;
    int Van;
    int Breedte;
    int Van2 = 0; // a second part under the same caption
    int Breedte2 = 0;
};

struct TTab
{
    const char* Caption;
    QList<TVeld> Velden;
};

// The tabs, in their order.
const QList<TTab>& Tabs();

// The record of a technical row: characters 1-80 and 81-128, each padded
// with blanks and cut to its length.
QString Record(const QString& deel1, const QString& deel2);

// The tab of a record by its type and article; -1 for none.
int Tab(const QString& record);

} // namespace Codatechniek

class TCodaTaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCodaTaForm)
public:
    explicit TCodaTaForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCodaTechV = nullptr;
    TQumoDBgrid* GRLijnen = nullptr;
    QTabWidget* PCRecords = nullptr;

    // The edit of a tab's field (second part: deel 1).
    QLineEdit* Veld(int tab, int veld, int deel = 0) const;

protected:
    TCodaTaForm(QWidget* parent, const char* provider, bool perBeweging);

private:
    void Bouw(const char* provider, bool perBeweging);
    void LijnGekozen();

    QList<QList<QList<QLineEdit*>>> FVelden;
};

class TCodaTaDForm : public TCodaTaForm
{
    QUMO_FORM_CLASS(TCodaTaDForm)
public:
    explicit TCodaTaDForm(QWidget* parent = nullptr);
};

class TCodaTaHForm : public TCodaTaForm
{
    QUMO_FORM_CLASS(TCodaTaHForm)
public:
    explicit TCodaTaHForm(QWidget* parent = nullptr);
};

class TCodaTaVForm : public TCodaTaForm
{
    QUMO_FORM_CLASS(TCodaTaVForm)
public:
    explicit TCodaTaVForm(QWidget* parent = nullptr);
};
