#pragma once
// The controls the accounting exports share: a choice of a few items shown
// as radio buttons (its index as stored in the settings), the folder the
// files go to, and the completion of that folder before the file names are
// added.

#include <QGroupBox>
#include <QWidget>

#include <QDate>
#include <QFile>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QXmlStreamWriter;
class TDataSet;
class TQumoClientDataSet;

class TExpKeuze : public QGroupBox
{
public:
    TExpKeuze(QWidget* parent, const char* name, const QString& caption, const QStringList& items);

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const { return int(FItems.size()); }

private:
    QButtonGroup* FGroep = nullptr;
    QList<QRadioButton*> FItems;
};

// A folder typed or picked with its button "...".
class TExpMap : public QWidget
{
public:
    explicit TExpMap(QWidget* parent);
    QLineEdit* Edit() const { return FEdit; }

private:
    QLineEdit* FEdit = nullptr;
};

namespace Expvelden {

// A line edit of at most `lengte` characters (0: any), digits only when
// `cijfers`.
QLineEdit* Edit(QWidget* parent, const char* name, int lengte, bool cijfers);

// The folder with exactly one separator (the platform's) at its end, written
// back into the control; an empty folder stays empty.
QString VolledigeMap(QLineEdit* edit);

// An export file in the folder, overwritten; opening and writing raise the
// file system's error as a client error.
class TBestand
{
public:
    TBestand(const QString& map, const QString& naam);
    void Schrijf(const QByteArray& bytes);
    QString FileName() const { return FFile.fileName(); }

private:
    QFile FFile;
};

// Ends the XML document; a failure of the writer is raised as a client
// error and no file is made.
void EindeXml(QXmlStreamWriter& xml);
// Writes the whole file at once, or leaves the old one as it was and raises.
void SchrijfBestand(const QString& fileName, const QByteArray& inhoud);

// The values of one field of the current row; a missing field (and, but for
// the text, an empty one) gives 0, the raw currency 0 or no date.
QString Tekst(TDataSet& ds, const char* naam);
qint64 Getal(TDataSet& ds, const char* naam);
qint64 Raw(TDataSet& ds, const char* naam);
QDate Dag(TDataSet& ds, const char* naam);

// Runs `einde` when the export leaves its scope, also after a failure: it
// closes the files and gives the cursor back before the closing message.
class TExportEinde
{
public:
    explicit TExportEinde(std::function<void()> einde)
        : FEinde(std::move(einde))
    {
    }
    ~TExportEinde() { FEinde(); }
    TExportEinde(const TExportEinde&) = delete;
    TExportEinde& operator=(const TExportEinde&) = delete;

private:
    std::function<void()> FEinde;
};

// Walks the rows with their controls quiet; on leaving the scope the rows
// are back on their first row (when open) and their controls follow again.
class TRijenTerug
{
public:
    explicit TRijenTerug(TQumoClientDataSet* rijen);
    ~TRijenTerug();
    TRijenTerug(const TRijenTerug&) = delete;
    TRijenTerug& operator=(const TRijenTerug&) = delete;

private:
    TQumoClientDataSet* FRijen;
};

} // namespace Expvelden
